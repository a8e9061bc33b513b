/*
 * Keeps the player's consent in two stored numbers, the answer and the fact that it was given, and
 * keeps the two panels in line with consentTicked. The tick buttons change just the screen; the OK
 * button and the two main menu buttons write to PlayerPrefs.
 */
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
    // A copy that starts later in the process skips this check, or a stored answer would send the
    // player back to the start-up scene.
    if (firstcount == 0) {
        firstcount = 1;
        if (ConsentGiven() || engine::PlayerPrefs::GetInt(kConsentAnsweredKey) != 0)
            engine::SceneManager::LoadScene(kStartupScene);
    }
    imagePath1 = detail::LocalDataPath("ConsentS1.jpg");
    imagePath2 = detail::LocalDataPath("ConsentS2.jpg");
    StartCoroutine(
        detail::LoadPicture(imagePath1, consentad_untickpanel,
                            [this](bool ok) {
                                // The picture may arrive after the player has ticked the box;
                                // showing this panel then would contradict what OK is about to
                                // record.
                                if (ok && !consentTicked && !ConsentGiven() && consentad_untickpanel)
                                    consentad_untickpanel->SetActive(true);
                            }),
        "LoadConsentS1");
    // Needs no callback, since On_tickbutton shows this panel.
    StartCoroutine(detail::LoadPicture(imagePath2, consenttad_tickpanel, {}), "LoadConsentS2");
}

void AdsConsentFirstController::On_tickbutton() {
    consentTicked = true;
    if (consenttad_tickpanel) consenttad_tickpanel->SetActive(true);
    if (consentad_untickpanel) consentad_untickpanel->SetActive(false);
}

void AdsConsentFirstController::On_Untickbutton() {
    consentTicked = false;
    if (consenttad_tickpanel) consenttad_tickpanel->SetActive(false);
    if (consentad_untickpanel) consentad_untickpanel->SetActive(true);
}

// OK records the answer the screen shows: consent only when the player ticked it.
void AdsConsentFirstController::On_consentokbutton() {
    engine::PlayerPrefs::SetInt("ConsentAd", consentTicked ? 1 : 0);
    engine::PlayerPrefs::SetInt(kConsentAnsweredKey, 1);
    engine::SceneManager::LoadScene(kStartupScene);
}

// A withdrawal asks the question again at the next launch.
void AdsConsentFirstController::On_withdraw() {
    // Both values have to go to 0: with either left at 1, the launch check in Start would skip the
    // question.
    engine::PlayerPrefs::SetInt("ConsentAd", 0);
    engine::PlayerPrefs::SetInt(kConsentAnsweredKey, 0);
    AnalyticsEvent::Send("Main Menu Consent UnCheck");
}

void AdsConsentFirstController::On_consentokMainbutton() {
    engine::PlayerPrefs::SetInt("ConsentAd", 1);
    engine::PlayerPrefs::SetInt(kConsentAnsweredKey, 1);
    AnalyticsEvent::Send("Main Menu Consent Check");
}

bool AdsConsentFirstController::ConsentGiven() { return engine::PlayerPrefs::GetInt("ConsentAd") == 1; }

}  // namespace ZelAdSdk
