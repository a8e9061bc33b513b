// Stand-in for the StartApp client library: full-page and rewarded-video ads loaded with an
// ad-event listener and shown with or without a display listener, the video listener, and the
// splash ad. Outcomes come from the ad sandbox ("startapp").
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace services {

enum class StartAppAdMode { FullPage, RewardedVideo };

struct StartAppAdEventListener {
    std::function<void()> onReceiveAd;
    std::function<void()> onFailedToReceiveAd;
};
struct StartAppVideoListener {
    std::function<void()> onVideoCompleted;
};
struct StartAppDisplayListener {
    std::function<void()> adHidden;
    std::function<void()> adDisplayed;
    std::function<void()> adClicked;
};

struct StartAppClient {
    static void loadAd(StartAppAdMode mode, std::shared_ptr<StartAppAdEventListener> listener);
    // Shows the last ad received (of either mode); false when none is waiting.
    static bool showAd(std::shared_ptr<StartAppDisplayListener> listener = nullptr);
    static void setVideoListener(std::shared_ptr<StartAppVideoListener> listener);
    static void showSplash();
};

}  // namespace services
