// Consent to personalised advertising: the first-run consent screen (two panels, consent not
// given / given, with pictures from the app's data folder) that records the answer in "ConsentAd"
// (1 only when the player ticked consent) and that the question was answered, and opens the
// start-up scene; and the main menu's withdraw / consent-again buttons. The launch check runs once
// per process, at the first start of any copy.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace ZelAdSdk {

class AdsConsentFirstController : public engine::MonoBehaviour {
public:
    // Launch checks run in this process (0 or 1).
    static inline std::int32_t firstcount = 0;
    // Stored 1 once the player answered the consent question, whatever the answer, so a player
    // who declined is not asked again at every launch ("ConsentAd" keeps the answer itself).
    static constexpr const char* kConsentAnsweredKey = "ConsentAnswered";

    engine::Ref<engine::GameObject> consentad_untickpanel;
    engine::Ref<engine::GameObject> consenttad_tickpanel;
    std::string imagePath1;
    std::string imagePath2;
    // The consent panel is showing (the player ticked the box); OK records exactly this.
    bool consentTicked = false;

    void Start() override;

    void On_tickbutton();
    void On_Untickbutton();
    void On_consentokbutton();
    void On_withdraw();
    void On_consentokMainbutton();

    // What the game records now: consent given ("ConsentAd" 1) or not.
    static bool ConsentGiven();
};

}  // namespace ZelAdSdk
