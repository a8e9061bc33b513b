// The ad, store and analytics calls the fight's screens make (the "selection" interstitial, the
// AdMob large and smart banners, the store page, the Next event), in one place so that every
// screen asks the same way. Each call is recorded in the order made; the record is what a
// reader of a run (and the tests) can check. No call here draws an ad of its own: interstitials
// and banners come from the mediation layer, which shows one only when a network has it ready.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace game {

class FightAdCalls {
public:
    // Where the calls go: the mediation layer's placement entry point and AdMob adapter, and the
    // game's store link. The app wires them at start (the fight sits below the ad layers); an
    // unwired entry records the call and goes no further.
    struct Routes {
        std::function<void(const std::string&)> showAd;
        std::function<bool()> bigBannerShown;
        std::function<void()> hide_Big_banner;
        std::function<void()> request_smart_banner;
        std::function<void()> rateUsLink;
    };
    static void SetRoutes(Routes routes);

    // Requests the placement's interstitial; returns at once.
    static void showAd(const std::string& placement);
    // Hides the AdMob large banner, only while one is up.
    static void hide_Big_banner();
    static void request_smart_banner();
    // Opens the game's store page.
    static void rateUsLink();
    // A Flurry event by name.
    static void FlurryEvent(const std::string& name);

    // Every call so far: "showAd selection", "hide_Big_banner", "request_smart_banner",
    // "rateUsLink", "Flurry RateUs Complete".
    static const std::vector<std::string>& calls();
    static int countOf(const std::string& call);
    static void ClearCalls();
};

}  // namespace game
