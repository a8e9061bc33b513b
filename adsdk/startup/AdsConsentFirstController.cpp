#include "adsdk/startup/AdsConsentFirstController.h"

#include "adsdk/AnalyticsEvent.h"
#include "adsdk/startup/detail/LocalData.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/PlayerPrefs.h"

namespace ZelAdSdk {

namespace {
constexpr int kStartupScene = 1;
}

void AdsConsentFirstController::Start() {
    if (firstcount == 0) {
        firstcount = 1;
        if (engine::PlayerPrefs::GetInt("ConsentAd") != 0) engine::SceneManager::LoadScene(kStartupScene);
    }
    imagePath1 = detail::LocalDataPath("ConsentS1.jpg");
    imagePath2 = detail::LocalDataPath("ConsentS2.jpg");
    StartCoroutine(
        detail::LoadPicture(imagePath1, consentad_untickpanel,
                            [this](bool ok) {
                                if (ok && engine::PlayerPrefs::GetInt("ConsentAd") == 0 && consentad_untickpanel)
                                    consentad_untickpanel->SetActive(true);
                            }),
        "LoadConsentS1");
    StartCoroutine(detail::LoadPicture(imagePath2, consenttad_tickpanel, {}), "LoadConsentS2");
}

void AdsConsentFirstController::On_tickbutton() {
    if (consenttad_tickpanel) consenttad_tickpanel->SetActive(true);
    if (consentad_untickpanel) consentad_untickpanel->SetActive(false);
}

void AdsConsentFirstController::On_Untickbutton() {
    if (consenttad_tickpanel) consenttad_tickpanel->SetActive(false);
    if (consentad_untickpanel) consentad_untickpanel->SetActive(true);
}

void AdsConsentFirstController::On_consentokbutton() {
    engine::PlayerPrefs::SetInt("ConsentAd", 1);
    engine::SceneManager::LoadScene(kStartupScene);
}

void AdsConsentFirstController::On_withdraw() {
    engine::PlayerPrefs::SetInt("ConsentAd", 0);
    AnalyticsEvent::Send("Main Menu Consent UnCheck");
}

void AdsConsentFirstController::On_consentokMainbutton() {
    engine::PlayerPrefs::SetInt("ConsentAd", 1);
    AnalyticsEvent::Send("Main Menu Consent Check");
}

}  // namespace ZelAdSdk
