// The start-up scene's behaviour: the loading screen where the ad system comes up. It reads the
// local configuration document, fetches the account and online ones in turn, creates the ad
// manager once per process, pre-loads interstitials and cross-promotion icons, shows one start-up
// ad and hands over to the main menu on its own clock (25 s, lengthened by the native panel).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "adsdk/DocumentKind.h"
#include "adsdk/ZELNetworkHandlerDelegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"

namespace engine {
class Text;
}

namespace ZelAdSdk {

class Corvixlocal : public ZELNetworkHandlerDelegate {
public:
    // Class-level state: one copy per process, kept across scene reloads.
    // Type of the next configuration document (kept by the configuration floor).
    static inline XML& xmltype = DocumentKind::xmltype;
    static inline engine::Ref<Corvixlocal> Corvixlocal_ins;
    // The document sequence has not run yet in this process.
    static inline bool onetimecall = true;
    // The scene clock has not fired yet.
    static inline bool onetimetimer = true;
    // loadstart_upads may run; the pop-up view's cross button sets it again.
    static inline bool fourthcheck = false;
    static inline bool admanagercreated = false;
    // The start-up native panel has been requested.
    static inline bool fbNativeCalled = false;
    // The StartApp splash step has run.
    static inline bool StartAppCalled = false;
    // Address of the connectivity probe; empty: the build's setting.
    static inline std::string connectivityProbe;

    // Wired with the scene.
    engine::BlueprintRef admanagerprefab = nullptr;
    engine::Ref<engine::GameObject> fbnativemedium;
    engine::Ref<engine::GameObject> fbnativesmall;
    // Its animator has the float parameter "Barspeed".
    engine::Ref<engine::GameObject> LoadingBar;
    engine::Ref<engine::GameObject> GifHandlerObj;
    engine::Ref<engine::GameObject> disclamerText;
    engine::Ref<engine::GameObject> NativePopup;
    // Hidden when there is no network.
    engine::Ref<engine::GameObject> panelhomead;
    engine::Ref<engine::Text> load_Text;

    // Per-visit state.
    std::string filePath;
    std::string imagePath;
    std::string loadtextPath;
    std::string result;
    std::vector<std::string> loading_Words;
    float time = 0.0f;
    float scenetime = 25.0f;
    bool firstcheck = false;
    bool secondcheck = false;
    bool thirdcheck = false;
    std::int32_t iterateicon = 0;
    std::string url;
    std::string tempaddpackage;
    bool NetConnected = false;

    void Awake() override;
    void Start() override;
    void Update() override;

    // Keeps the scene up longer (the native panel adds its display time).
    void setnextscentimer(float settime);
    // Shows the small native-ad object (the native panel's fallback when its start-up ad fails).
    void on_secondsplash();
    // Requests the start-up native panel.
    void laodfbantivead();
    // ShowStartApp 1.5 s later.
    void ShowStartFun();
    // The StartApp splash step.
    void ShowStartApp();
    void FullAd();
    void loadstart_upads();
    void loadAddsicon();
    void loadstrings();
    void CacheAds();
    void loadnextscene();

    void NetworkCallFailure(const std::string& errorMsg) override;
    void NetworkCallSuccess(const std::string& data) override;

private:
    engine::Routine ReadLocalDocument();
    void readLocalDocumentNow();
    void parseLocalDocument(const std::string& body);
    engine::Routine LoadWords();
    engine::Routine ProbeConnectivity();
    engine::Routine NextUpdateNativePanel();
    engine::Routine Temp_atbackend_GetAddPackage();
    // The account or online fetch, whichever document type is current.
    void fetchNextDocument();
};

}  // namespace ZelAdSdk
