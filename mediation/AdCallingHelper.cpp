/*
 * Turns a request for a named placement into an interstitial load after a configured wait. ShowAd
 * starts the AdCalled routine, which parses the delay text, waits in real time, then holds on
 * until FullScreenAdUp reports that no full-screen ad is open. Only then does it send the
 * analytics event and pick the manager's load call by placement name. Delay text that is not a
 * number ends the request with an error in the log.
 */
#include "mediation/AdCallingHelper.h"

#include <charconv>

#include "adsdk/AdIDs.h"
#include "adsdk/AnalyticsEvent.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/LogText.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "services/TestAdOverlay.h"

namespace mediation {

using engine::Debug;

namespace {
// The delay is decimal text with a point, whatever the device's language.
std::optional<float> parseSeconds(const std::string& text) {
    float value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    while (begin < end && *begin == ' ') ++begin;
    // from_chars ignores the locale and stops at the first character it cannot use, leaving ptr
    // there for the check below.
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr == begin) return std::nullopt;
    while (ptr < end && *ptr == ' ') ++ptr;
    // Anything left over refuses the whole text: "2.5 " gives 2.5, but "2,5" stops after the 2 and
    // is rejected. The self-comparison is false only for NaN, which could not serve as a wait.
    if (ptr != end || !(value == value)) return std::nullopt;
    return value;
}

// The house GIF and full-screen picture scenes, opened additively over the screen that asked.
constexpr int kHouseGifScene = 2;
// Both numbers are build indices compared with the loaded scenes, so they must follow the build's
// scene order.
constexpr int kHouseFullScreenScene = 3;
}  // namespace

bool AdCallingHelper::FullScreenAdUp() {
    if (services::TestAdOverlay::IsOpen()) return true;
    for (const engine::Scene& scene : engine::SceneManager::loadedScenes())
        if (scene.buildIndex == kHouseGifScene || scene.buildIndex == kHouseFullScreenScene) return true;
    return false;
}

void AdCallingHelper::Start() { AdCallingHelper_ins = engine::Ref<AdCallingHelper>(this); }

void AdCallingHelper::ShowAd(const std::string& placement) {
    Debug::Log("*************ShowAd**************");
    StartCoroutine(AdCalled(placement), "AdCalled");
}

void AdCallingHelper::HideBigBanner() {
    // The banner is hidden only when both its view and the manager exist; PanelActivate is cleared
    // either way.
    if (AdsManagerMainMenu::big_bannerView)
        if (auto* admob = AdsManagerMainMenu::instance.get()) admob->hide_Big_banner();
    PanelActivate = false;
}

// The placement is taken by value, so the routine keeps its own copy across the waits after the
// caller's string is gone.
engine::Routine AdCallingHelper::AdCalled(std::string placement) {
    Debug::Log("*************AdCalled**************");
    // An unset delay becomes empty text, which parseSeconds refuses, so no ad is requested.
    const std::string text = ZelAdSdk::AdIDs::AdDelayValue.value_or("");
    auto seconds = parseSeconds(text);
    if (!seconds) {
        Debug::LogError("AdCalled: the ad delay \"" + engine::LogText(text, 40) + "\" is not a number of seconds");
        co_return;
    }
    if (*seconds < 0) {
        Debug::LogWarning("AdCalled: the ad delay \"" + engine::LogText(text, 40) +
                          "\" is negative; the ad is requested without a delay");
        seconds = 0.0f;
    }
    co_await engine::WaitForSecondsRealtime{*seconds};
    // One full-screen ad at a time: the next one waits until the one up has closed.
    if (FullScreenAdUp())
        Debug::Log("AdCalled: a full-screen ad is up; the " + engine::LogText(placement, 40) +
                   " interstitial waits for it to close");
    // Looked at again after each wake: another request may have opened its ad in the same frame.
    while (FullScreenAdUp()) co_await engine::WaitUntil{[] { return !FullScreenAdUp(); }};
    Debug::Log("*************Real time wait for the ad completed**************");
    ZelAdSdk::AnalyticsEvent::Send("Direct Ad Calling Without Mopub");
    Debug::Log("*************Load_Instertitial from Helper**************");
    // Fetched after the waits, since the manager may have come or gone in the meantime.
    auto* manager = AdsMainManagerController::instance.get();
    if (!manager) co_return;
    // A placement other than these three matches no branch and loads nothing.
    if (placement == "exit")
        manager->Load_Instertitial();
    else if (placement == "selection")
        manager->Load_Instertitial_Selection_Ad();
    else if (placement == "gp")
        manager->Load_Instertitial_GP_Ad();
}

}  // namespace mediation
