#include "adsdk/Corvixlocal.h"

#include "adsdk/CorvixAds.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"

namespace ZelAdSdk {

// The scene's own steps (document sequence, clock, start-up ad) arrive with the start-up scene;
// until then the behaviour only answers the calls other components make.
void Corvixlocal::Awake() {}
void Corvixlocal::Start() {}
void Corvixlocal::Update() {}

// Extends the limit instead of replacing it: a limit of 10 and a call with 5 give 15. It has no
// effect once the timer has fired.
void Corvixlocal::setnextscentimer(float settime) { scenetime += settime; }

void Corvixlocal::on_secondsplash() {
    if (fbnativesmall) fbnativesmall->SetActive(true);
}

void Corvixlocal::laodfbantivead() {
    fbNativeCalled = true;
    engine::Debug::Log("loading Native called . . . . . . . . .");
    if (disclamerText) disclamerText->SetActive(false);
    if (fbnativemedium) fbnativemedium->SetActive(true);
}

void Corvixlocal::ShowStartFun() {
    Invoke("ShowStartApp", 1.5f, [this] { ShowStartApp(); });
}

void Corvixlocal::ShowStartApp() { StartAppCalled = true; }
void Corvixlocal::FullAd() {}
void Corvixlocal::loadstart_upads() {}
void Corvixlocal::loadAddsicon() {}
void Corvixlocal::loadstrings() {}
void Corvixlocal::CacheAds() {}

void Corvixlocal::loadnextscene() {
    engine::Debug::Log("loadnextscene");
    engine::SceneManager::LoadScene(4);
}

// The failure text is dropped: unset data is what tells init that the fetch failed.
void Corvixlocal::NetworkCallFailure(const std::string&) { CorvixAds::init(std::nullopt); }

void Corvixlocal::NetworkCallSuccess(const std::string& data) { CorvixAds::init(data); }

}  // namespace ZelAdSdk
