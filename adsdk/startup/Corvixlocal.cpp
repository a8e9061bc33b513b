/*
 * Runs the loading scene as one-shot steps polled from Update, while coroutines read files, probe
 * the network and fetch icons. Start reads the local document; xmltype and the CorvixAds fields
 * then tell Update which fetch to start, and the two NetworkCall methods hand the outcome to
 * CorvixAds::init. When isadIDS_loadcounter moves or the scene clock runs out, loadstart_upads
 * brings up the ad manager and picks a start-up ad. Static flags outlive the scene while instance
 * flags start afresh with it, so check which kind a flag is before changing it.
 */
#include "adsdk/startup/Corvixlocal.h"

#include <memory>

#include "adsdk/AGameUtils.h"
#include "adsdk/AdIDs.h"
#include "adsdk/BuildSettings.h"
#include "adsdk/CorvixAds.h"
#include "adsdk/NetworkHandler.h"
#include "adsdk/startup/PopupView.h"
#include "adsdk/startup/PrivacyTextGetter.h"
#include "adsdk/startup/detail/LocalData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/LogText.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/core/platform/Screen.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/ui/Text.h"
#include "houseads/HouseAdCache.h"
#include "houseads/ScreenHouseAdCalls.h"
#include "mediation/ScreenAdCalls.h"
#include "services/FacebookAppEvents.h"
#include "services/Flurry.h"

namespace ZelAdSdk {

namespace {

bool isAndroid() { return engine::Application::platform == engine::RuntimePlatform::Android; }

bool hasText(const std::string& s) { return !s.empty(); }

const char* TrueFalse(bool b) { return b ? "True" : "False"; }

void SetBarSpeed(const engine::Ref<engine::GameObject>& bar, float speed) {
    if (!bar) return;
    if (auto* animator = bar->GetComponent<engine::Animator>()) animator->SetFloat("Barspeed", speed);
}

// Accepts an unwired object, so a scene may leave out optional panels without a test at each call.
void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// Null until a PopupView has started, so callers test the result.
menus::PopupView* Popup() { return menus::PopupView::PopupView_ins.get(); }

std::string ProbeAddress() {
    return Corvixlocal::connectivityProbe.empty() ? BuildSettings::ConnectivityProbe() : Corvixlocal::connectivityProbe;
}

}  // namespace

void Corvixlocal::Awake() {
    SetBarSpeed(LoadingBar, 0.2f);
    iterateicon = 0;
    // Must be done before Start, which reads filePath. With xmltype at Local both document
    // branches of Update stay idle until the type moves on.
    if (onetimecall) {
        filePath = detail::LocalDataPath("UserDetails.xml");
        xmltype = XML::Local;
    }
}

void Corvixlocal::Start() {
    Corvixlocal_ins = this;
    engine::Time::timeScale = 1.0f;
    time = 0.0f;
    if (onetimecall) {
        // Android reads through a request that may finish after Start has returned; elsewhere the
        // document is parsed before the next line runs.
        if (isAndroid()) {
            StartCoroutine(ReadLocalDocument(), "ReadLocalDocument");
        } else {
            readLocalDocumentNow();
        }
        // Arms the one-shot steps: firstcheck guards the AGlobal fetch, thirdcheck the Global
        // fetch, secondcheck the reaction to the load counter and fourthcheck loadstart_upads. On
        // a visit with onetimecall already false the first three keep their default of false, so
        // the document sequence is not repeated.
        firstcheck = secondcheck = thirdcheck = true;
        onetimecall = true;
        fourthcheck = true;
    }
    loadtextPath = detail::LocalDataPath("LoadText.txt");
    imagePath = detail::LocalDataPath("Disclaimer.png");
    StartCoroutine(LoadWords(), "LoadWords");
    StartCoroutine(detail::LoadPicture(imagePath, disclamerText,
                                       [this](bool ok) {
                                           // The disclaimer appears once its picture has loaded,
                                           // so a missing file leaves it as the scene set it.
                                           if (ok) SetActive(disclamerText, true);
                                       }),
                   "LoadDisclaimer");
    StartCoroutine(ProbeConnectivity(), "ProbeConnectivity");
}

engine::Routine Corvixlocal::ReadLocalDocument() {
    auto request = detail::ReadLocalDataLater(filePath);
    co_await *request;
    if (!request->error().empty()) {
        engine::Debug::Log("filenotfound");
        co_return;
    }
    // Tested before deciphering and parsing, so an oversized file costs no more than the read.
    if (request->data().size() > detail::kMaxLocalFileBytes) {
        engine::Debug::LogError("the local configuration document is too large to be one");
        co_return;
    }
    parseLocalDocument(request->text());
}

void Corvixlocal::readLocalDocumentNow() {
    std::optional<std::string> body = detail::ReadWholeFile(filePath);
    if (!body) {
        engine::Debug::LogError("the local configuration document cannot be read: " + engine::LogText(filePath));
        return;
    }
    result = *body;
    parseLocalDocument(result);
}

void Corvixlocal::parseLocalDocument(const std::string& body) {
    std::optional<std::string> plain = detail::DecipherLocalText(body, "the local configuration document");
    if (!plain) return;
    // When called from readLocalDocumentNow, body is a reference to result itself, so body must
    // not be read after this assignment.
    result = *plain;
    ParseResult parsed = CorvixAds::temp_parsingxml(result);
    if (!parsed.ok())
        engine::Debug::LogError("the local configuration document does not parse: " + engine::LogText(parsed.error));
}

engine::Routine Corvixlocal::LoadWords() {
    auto request = detail::ReadLocalDataLater(loadtextPath);
    co_await *request;
    if (!request->error().empty()) {
        engine::Debug::Log("filenotfound" + request->error());
        co_return;
    }
    std::optional<std::string> plain = detail::DecipherLocalText(request->text(), "the loading words");
    if (!plain) co_return;
    loading_Words.clear();
    std::size_t begin = 0;
    // The test is <= so that the text after the last line break counts as well: "a\nb" gives "a"
    // and "b", while "a\n" gives "a" and an empty entry. Setting begin to end + 1 takes it past
    // the size after the last piece, which ends the loop.
    while (begin <= plain->size()) {
        std::size_t end = plain->find('\n', begin);
        if (end == std::string::npos) end = plain->size();
        loading_Words.push_back(plain->substr(begin, end - begin));
        begin = end + 1;
    }
    // Started after the list is filled: the first words appear after 1 s and change every 2 s.
    InvokeRepeating("loadstrings", 1.0f, 2.0f, [this] { loadstrings(); });
}

void Corvixlocal::loadstrings() {
    if (loading_Words.empty() || !load_Text) return;
    // Relies on the upper bound being left out: with 3 entries the pick is 0, 1 or 2, which are
    // the valid indexes.
    const int pick = engine::Random::Range(0, static_cast<int>(loading_Words.size()));
    load_Text->text = loading_Words[static_cast<std::size_t>(pick)] + "...";
}

engine::Routine Corvixlocal::ProbeConnectivity() {
    auto request = engine::WebRequest::Get(ProbeAddress());
    co_await *request;
    // A probe of the app's own file folder answers without a network; the device's
    // reachability tells the two apart.
    const bool connected = request->error().empty() &&
                           engine::Application::internetReachability != engine::NetworkReachability::NotReachable;
    engine::Debug::Log(std::string("NET (((((((((((((((((((((((((    = ") + TrueFalse(connected));
    // Until the probe ends this keeps its default of false, which loadstart_upads reads as no
    // network.
    NetConnected = connected;
    if (!connected)
        if (Corvixlocal* live = Corvixlocal_ins.get()) SetActive(live->panelhomead, false);
}

void Corvixlocal::Update() {
    // The clock is the fallback that leaves the scene even if no document arrives. With scenetime
    // at 25, a call of setnextscentimer(5) moves the hand-over to just after 30 s. onetimetimer
    // stops it from firing again on the following frames.
    if (time > scenetime && onetimetimer) {
        onetimetimer = false;
        // Closes both document branches below, so a late answer cannot start the ads a second
        // time. The call after it does nothing if a document already led to loadstart_upads,
        // because fourthcheck is then down.
        onetimecall = false;
        loadstart_upads();
        engine::Debug::Log("nextscene");
        SetBarSpeed(LoadingBar, 30.0f);
        if (houseads::screen::NativeLoaded()) houseads::screen::DisableNativePanel();
        Invoke("loadnextscene", 1.0f, [this] { loadnextscene(); });
    } else {
        time += engine::Time::deltaTime;
    }

    if (onetimecall && xmltype == XML::Global) {
        // The type may change before the address is known, so the fetch waits for UR; thirdcheck
        // then keeps later frames from sending it again.
        if (hasText(CorvixAds::UR) && thirdcheck) {
            thirdcheck = false;
            engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
            fetchNextDocument();
        }
        // Counter 1 starts the ads alone, counter 2 starts the icon downloads as well. secondcheck
        // lets just the first of these reactions through, and clearing onetimecall ends the
        // polling.
        if (CorvixAds::isadIDS_loadcounter == 1 && secondcheck) {
            engine::Debug::Log("L");
            onetimecall = false;
            secondcheck = false;
            loadstart_upads();
        } else if (CorvixAds::isadIDS_loadcounter == 2 && secondcheck) {
            engine::Debug::Log("G");
            onetimecall = false;
            secondcheck = false;
            loadAddsicon();
            loadstart_upads();
        }
        return;
    }

    if (onetimecall && xmltype == XML::AGlobal && hasText(CorvixAds::AUR)) {
        if (firstcheck) {
            if (auto* privacy = GetComponent<PrivacyTextGetter>()) privacy->onloadprivacycontent();
            firstcheck = false;
            engine::Screen::sleepTimeout = engine::Screen::NeverSleep;
            fetchNextDocument();
        } else if (CorvixAds::isadIDS_loadcounter == 1 && secondcheck) {
            engine::Debug::Log("L");
            onetimecall = false;
            secondcheck = false;
            loadstart_upads();
            SetBarSpeed(LoadingBar, 10.0f);
            Invoke("loadnextscene", 3.0f, [this] { loadnextscene(); });
        }
    }
}

void Corvixlocal::fetchNextDocument() {
    CorvixAds::setConfig(false, AGameUtils::PACKAGE_NAME, AGameUtils::PRODUCT_NAME, "1",
                         std::make_shared<NetworkHandler>(this), CorvixAds::ScreenOrientation_Landscape);
}

void Corvixlocal::setnextscentimer(float settime) { scenetime += settime; }

void Corvixlocal::on_secondsplash() { SetActive(fbnativesmall, true); }

void Corvixlocal::loadstart_upads() {
    // Update can reach this method from the document branches and from the clock; the flag lets
    // the first one through. The cross button of the pop-up view raises it for another run.
    if (!fourthcheck) return;
    fourthcheck = false;

    auto& ids = services::FacebookAppEvents::AppIds;
    // Gives the list a first slot, since ids[0] on an empty list would be out of bounds. The id is
    // in place before the analytics start.
    if (ids.empty()) ids.emplace_back();
    ids[0] = AdIDs::FBAnalyticID.value_or("");
    AGameUtils::initAnalytics();

    // A blueprint wired in the scene takes precedence over the mediation layer's own. If neither
    // exists no manager is created, yet the steps below still run.
    if (!admanagerprefab) admanagerprefab = mediation::screen::AdManagerBlueprint();
    if (admanagerprefab) engine::Instantiate(admanagerprefab, transform().position(), engine::Quaternion::identity());
    CacheAds();
    // Acts as the permit for a full-screen house ad: FullAd requires it, and the paths that open
    // such an ad take it back first.
    admanagercreated = true;
    SetActive(GifHandlerObj, true);

    if (NetConnected) {
        // The order sets the priority: native dialog, full-screen house ad, then StartApp or the
        // native panel. With both flags on, the dialog comes first and PopupView::cross tests the
        // house ad again once the player has answered.
        if (CorvixAds::AD_NativePopupFlag) {
            SetActive(NativePopup, true);
            if (auto* popup = Popup()) popup->OnDialogPopUp();
            engine::Debug::Log(" native true");
            engine::Time::timeScale = 0.0f;
        } else if (CorvixAds::AD_FullScreenHomeFlag && houseads::screen::FirstFullScreenAvailable()) {
            engine::Debug::Log("FULL HOME ADD =============================");
            engine::Time::timeScale = 1.0f;
            SetActive(panelhomead, false);
            admanagercreated = false;
            houseads::screen::SetFullScreenLoadingScene(true);
            if (auto* popup = Popup()) popup->FullScreenAd();
            engine::Time::timeScale = 0.0f;
        } else {
            engine::Debug::Log("startApp in else =============================");
            SetActive(panelhomead, false);
            engine::Time::timeScale = 1.0f;
            if (CorvixAds::AD_DisableStartApp) {
                engine::Debug::Log("fbnative =============================");
                // Skips the request if the panel has been asked for already, as laodfbantivead
                // sets this flag.
                if (!fbNativeCalled) laodfbantivead();
            } else {
                engine::Debug::Log("startApp =============================");
                ShowStartApp();
            }
        }
    }

    if (services::FacebookAppEvents::IsInitialized()) {
        services::FacebookAppEvents::ActivateApp();
    } else {
        // Activation waits for the callback, because Init may finish later than this method.
        services::FacebookAppEvents::Init([] {
            services::FacebookAppEvents::ActivateApp();
            services::FacebookAppEvents::LogAppEvent("fb_mobile_level_achieved", 1.0f);
        });
    }
    // Asked again because Init may have finished in the meantime. If it has not, this event is
    // skipped for Facebook while Flurry still gets it.
    if (services::FacebookAppEvents::IsInitialized()) services::FacebookAppEvents::LogAppEvent("Consent Check", 1.0f);
    services::Flurry::LogEvent("Consent Check");
}

void Corvixlocal::CacheAds() { mediation::screen::CacheInterstitials(); }

void Corvixlocal::ShowStartFun() {
    Invoke("ShowStartApp", 1.5f, [this] { ShowStartApp(); });
}

void Corvixlocal::ShowStartApp() {
    StartAppCalled = true;
    engine::Debug::Log("ShowStartApp FuctionCalled*****************");
    engine::PlayerPrefs::SetString("StartAppID", AdIDs::StartAppID.value_or(""));
    if (isAndroid()) {
        engine::Debug::Log("ShowStartApp*****************");
        if (!CorvixAds::AD_DisableStartApp) mediation::screen::LoadSplashAd();
    }
    engine::Debug::Log(std::string(TrueFalse(CorvixAds::AD_FullScreenHomeFlag)) +
                       "CorvixAds.AD_FullScreenHomeFlag==========================");
    engine::Debug::Log(std::string(TrueFalse(admanagercreated)) +
                       "Corvixlocal.admanagercreated==========================");
    engine::Debug::Log(std::string(TrueFalse(houseads::screen::FirstFullScreenAvailable())) +
                       " FuLLInster_ImageSaver.instance.is_firstAvailable==========================");
    // Scheduled on all platforms, even when the splash ad was not loaded; FullAd then decides what
    // follows.
    Invoke("FullAd", 1.0f, [this] { FullAd(); });
}

void Corvixlocal::FullAd() {
    // Opening the ad clears admanagercreated, so a second call finds the permit gone and falls
    // through to the native panel.
    if (CorvixAds::AD_FullScreenHomeFlag && admanagercreated && houseads::screen::FirstFullScreenAvailable()) {
        admanagercreated = false;
        houseads::screen::SetFullScreenLoadingScene(true);
        engine::Debug::Log("HomeAd Called");
        if (auto* popup = Popup()) popup->HomeAd();
    } else {
        StartCoroutine(NextUpdateNativePanel(), "laodfbantivead");
    }
}

engine::Routine Corvixlocal::NextUpdateNativePanel() {
    co_await engine::NextFrame{};
    laodfbantivead();
}

void Corvixlocal::laodfbantivead() {
    fbNativeCalled = true;
    engine::Debug::Log("loading Native called . . . . . . . . .");
    houseads::screen::SetNativeStart(true);
    SetActive(disclamerText, false);
    SetActive(fbnativemedium, true);
}

void Corvixlocal::loadnextscene() {
    engine::Debug::Log("loadnextscene");
    engine::SceneManager::LoadScene(4);
}

// Walks the icon list one entry at a time together with Temp_atbackend_GetAddPackage, which calls
// back here after raising iterateicon. With three entries of which the second is unusable, 0 is
// handled, 1 is skipped by the recursion, 2 is handled, and index 3 ends the walk.
void Corvixlocal::loadAddsicon() {
    std::string entry;
    if (isAndroid()) {
        if (!CorvixAds::isBackFilledEnabled || CorvixAds::arlist.empty()) return;
        // The sign is tested first, since a negative index cast to size_t would become a huge
        // number.
        if (iterateicon < 0 || static_cast<std::size_t>(iterateicon) >= CorvixAds::arlist.size()) return;
        entry = CorvixAds::arlist[static_cast<std::size_t>(iterateicon)];
    } else {
        if (iterateicon < 0 || static_cast<std::size_t>(iterateicon) >= CorvixAds::arrpackages.size()) return;
        entry = CorvixAds::arrpackages[static_cast<std::size_t>(iterateicon)].value_or("");
    }
    url = entry;
    std::optional<std::string> product = CorvixAds::GetProductName(url);
    if (!product || !houseads::HouseAdCache::FilePath(*product, ".png")) {
        // An address not named after a package cannot name a cache file; the next one may.
        ++iterateicon;
        loadAddsicon();
        return;
    }
    tempaddpackage = *product;
    StartCoroutine(Temp_atbackend_GetAddPackage(), "Temp_atbackend_GetAddPackage");
}

engine::Routine Corvixlocal::Temp_atbackend_GetAddPackage() {
    const auto file = houseads::HouseAdCache::FilePath(tempaddpackage, ".png");
    if (!file) co_return;
    if (houseads::HouseAdCache::Holds(*file)) {
        // Spreads a run of icons already in the cache over several frames.
        co_await engine::NextFrame{};
        ++iterateicon;
        loadAddsicon();
        co_return;
    }
    // Only a picture is kept: an error page stored as the icon would count as cached for good.
    houseads::HouseAdCache::Fetched fetched;
    co_await houseads::HouseAdCache::FetchPicture(url, *file, fetched);
    // A failed download ends the walk: iterateicon stays where it is and the remaining icons are
    // not requested.
    if (!fetched.picture) {
        engine::Debug::Log("Internet not connected-- couldnot find icon");
        co_return;
    }
    if (!fetched.stored) {
        engine::Debug::LogError("the icon cannot be stored: " + engine::LogText(file->string()));
        co_return;
    }
    // The next icon may start only now, because loadAddsicon overwrites url and tempaddpackage,
    // which this download was using.
    ++iterateicon;
    loadAddsicon();
}

// Drops the message and passes no document, so CorvixAds::init handles failure and success alike.
void Corvixlocal::NetworkCallFailure(const std::string&) { CorvixAds::init(std::nullopt); }

void Corvixlocal::NetworkCallSuccess(const std::string& data) { CorvixAds::init(data); }

}  // namespace ZelAdSdk
