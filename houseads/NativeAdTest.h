// A native ad panel on loading screens, the start-up splash and in-game panels. It asks the
// mediation manager which network comes first for its kind of panel, then shows the AdMob large
// banner in its place or loads an Audience Network native ad (up to three identifier sets), and
// falls back to the house GIF (its child "GifSplash"). While an ad is up it can lock every
// button of the screen for a few seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace engine {
class Text;
class Button;
}  // namespace engine

namespace services::AudienceNetwork {
class NativeAd;
class AdChoices;
}  // namespace services::AudienceNetwork

namespace houseads {

enum class NativeAdtype : std::int32_t {
    Simple = 0,
    Splashloading = 1,
    Panel = 2,
    StartSplash = 3,
    Levelloading = 4,
    Exit = 5,
    Success = 6,
    Fail = 7,
    Pause = 8,
    FullScreen = 9,
};

enum class Adplacementtype : std::int32_t {
    SplashLeft = 0,
    SplashRight = 1,
    LoadingLeft = 2,
    LoadingRight = 3,
    Pause = 4,
    Success = 5,
    Fail = 6,
    Exit = 7,
    CommericalBreak = 8,
    TimeUp = 9,
    FullScreen = 10,
};

class NativeAdTest : public engine::MonoBehaviour {
public:
    // The panel that woke last.
    static inline engine::Ref<NativeAdTest> native_ins;
    // Panels may load (set by the main menu and the start-up scene's native call).
    static inline bool native_Start = false;
    static inline bool IsPanelShowing = false;
    // A panel waits for the house full-screen picture to close; never cleared once set.
    static inline bool nativeShowing = false;
    // Some native ad has loaded.
    static inline bool NativeLoaded = false;

    // Set in the scene.
    NativeAdtype nativetype = NativeAdtype::Simple;
    Adplacementtype Adplace = Adplacementtype::SplashLeft;
    engine::Ref<engine::Text> socialContext;
    engine::Ref<engine::Text> advertiserName;
    engine::Ref<engine::Text> body;
    engine::Ref<engine::Text> sponsored;
    engine::Ref<engine::GameObject> mediaView;
    engine::Ref<engine::GameObject> iconImage;
    engine::Ref<engine::Button> callToActionButton;
    engine::Ref<services::AudienceNetwork::AdChoices> adChoices;

    std::shared_ptr<services::AudienceNetwork::NativeAd> nativeAd;
    std::string nativeID;
    bool check1 = false;
    bool check2 = false;
    bool admobFail = false;
    bool fbFail = false;
    bool is_curr_panel = false;
    std::int32_t count_coverdelaytime = 0;
    bool reload = false;
    std::vector<engine::Ref<engine::Button>> btn_Array;

    NativeAdTest();
    ~NativeAdTest() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void showfbNative();
    void showGif();
    // The panel's answer to a failed AdMob big banner (on `native_ins`, if there is one):
    // `admobFail` true, then `showGif` when `fbFail` is set, otherwise `ReadyToNative` on the
    // panel, started from a routine hosted by `host`.
    static void BigBannerFailed(engine::Behaviour& host);
    engine::Routine ReadyToNative();
    void event_failnativeAD(const std::string& error);
    void event_sucessnativeAD();
    void openAdchoicelink();
    void on_smartbanner();

    void LoadAd();
    void off_childgameobject();
    void on_childgameobject();

private:
    void setUp();
    void startReadyToNative();
    void firstAttempt();
    void lockButtons();
    void unlockButtonsAfter(float seconds);
    engine::Routine unlockAfter(float seconds);
    void makeButtonsInteractable();
    // The large-banner switch of this panel type, or nothing for types that never show one.
    std::optional<bool> bigBannerFlag() const;
    void onAdLoaded();
    engine::Routine coverDelay();
    void disposeAd();
    engine::GameObject* gifSplash() const;
    bool inStartupScene() const;
};

}  // namespace houseads
