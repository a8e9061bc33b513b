/*
 * Loads and shows ads through the ad sandbox and the test overlay, with one waiting slot shared by
 * both ad modes. A filled load sets the slot, showAd empties it and opens the overlay, and closing
 * the overlay calls the listeners. The video listener is kept apart from the slot and stays until
 * replaced. The splash does not use the slot at all.
 */
#include "services/StartAppClient.h"

#include "services/AdSandbox.h"
#include "services/TestAdOverlay.h"

namespace services {

namespace {
constexpr const char* kNet = "startapp";

struct StartAppState {
    // The last ad received, of either mode; a later load replaces it.
    bool waiting = false;
    // Has meaning only while waiting is true.
    StartAppAdMode waitingMode = StartAppAdMode::FullPage;
    std::shared_ptr<StartAppVideoListener> videoListener;
};
StartAppState& state() {
    static StartAppState s;
    return s;
}
}  // namespace

void StartAppClient::loadAd(StartAppAdMode mode, std::shared_ptr<StartAppAdEventListener> listener) {
    const bool video = mode == StartAppAdMode::RewardedVideo;
    // The callback holds its own share of the listener, so the listener lives until the load is
    // answered.
    AdSandbox::Load(kNet, video ? AdKind::Rewarded : AdKind::Interstitial, video ? "rewarded_video" : "full_page",
                    [mode, listener](bool filled, const std::string&) {
                        if (filled) {
                            // The slot is set before the listener is told, so onReceiveAd may call
                            // showAd at once.
                            state().waiting = true;
                            state().waitingMode = mode;
                            if (listener && listener->onReceiveAd) listener->onReceiveAd();
                        } else if (listener && listener->onFailedToReceiveAd) {
                            listener->onFailedToReceiveAd();
                        }
                    });
}

bool StartAppClient::showAd(std::shared_ptr<StartAppDisplayListener> listener) {
    AdSandbox::Call(kNet, "showAd", listener ? "with display listener" : "");
    StartAppState& s = state();
    if (!s.waiting) return false;
    // Emptied before the overlay opens, so a second showAd needs another load.
    s.waiting = false;
    // Kept in a local, since a load that finishes while the ad is open may change waitingMode.
    const bool video = s.waitingMode == StartAppAdMode::RewardedVideo;
    if (listener && listener->adDisplayed) AdSandbox::Post(0, listener->adDisplayed);
    TestAdOverlay::OpenFullScreen(kNet, video ? AdKind::Rewarded : AdKind::Interstitial,
                                  [listener, video](bool completed) {
                                      if (video && completed) {
                                          // Looked up when the ad closes, so a listener set while
                                          // it was open is the one told. The local copy keeps it
                                          // alive even if its callback sets another. This runs
                                          // before adHidden, so a completed video is reported
                                          // ahead of the closing.
                                          auto vl = state().videoListener;
                                          if (vl && vl->onVideoCompleted) vl->onVideoCompleted();
                                      }
                                      if (listener && listener->adHidden) listener->adHidden();
                                  });
    return true;
}

void StartAppClient::setVideoListener(std::shared_ptr<StartAppVideoListener> listener) {
    AdSandbox::Call(kNet, "setVideoListener");
    state().videoListener = std::move(listener);
}

void StartAppClient::showSplash() {
    AdSandbox::Call(kNet, "showSplash");
    TestAdOverlay::OpenFullScreen(kNet, AdKind::Splash, {});
}

}  // namespace services
