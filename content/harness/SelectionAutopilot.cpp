// Steps on the selection screen are a second apart on real time, so a reader of a run sees
// each choice in the log in order. Result screens are left by tapping through the pointer, as a
// player's finger would, after a look at the screen.
#include "content/harness/SelectionAutopilot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "content/Fighters.h"
#include "content/harness/Autopilot.h"
#include "content/harness/detail/SeededRandom.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/UI.h"
#include "kit/HealthSystem.h"
#include "kit/PortraitButton.h"
#include "kit/UIManager.h"
#include "menus/CharSelection_myown.h"

namespace content {

namespace {

constexpr const char* kSuccessScreen = "LevelComplete";
constexpr const char* kFailureScreen = "GameOver";
constexpr const char* kNextButton = "Next";
constexpr const char* kHelpScreen = "Help_Scree";
constexpr const char* kHelpClose = "HelpClose";
constexpr const char* kHeroesButton = "SuperHeroes";
constexpr const char* kRobotsButton = "Robots";
constexpr const char* kContinueButton = "Continue";
// Seconds on real time: a look at the result before the tap, and the wait before a tap that
// did not take is tried again.
constexpr float kLookAtResult = 2.5f;
constexpr float kTapAgainAfter = 1.5f;

bool screenShown(const kit::UIManager& screens, const char* name) {
    engine::GameObject* screen = screens.FindMenu(name);
    return screen && screen->activeSelf();
}

}  // namespace

SelectionAutopilot::SelectionAutopilot(unsigned seed, std::string fighter)
    : random_(detail::SeededRandom(seed)), fighter_(std::move(fighter)) {
    listener_ = kit::HealthSystem::onHealthChange.AddListener(
        [this](float fraction, engine::GameObject* fighter) { onHealthChange(fraction, fighter); });
}

SelectionAutopilot::~SelectionAutopilot() { kit::HealthSystem::onHealthChange.RemoveListener(listener_); }

void SelectionAutopilot::onHealthChange(float fraction, engine::GameObject* fighter) {
    if (fraction != 0.0f || !fighter) return;
    if (fighter->CompareTag("Enemy")) ++won_;
    if (fighter->CompareTag("Player")) ++lost_;
    if (engine::GameObject* opponent = engine::GameObject::FindWithTag("Enemy"))
        opponentName_ = Autopilot::DisplayNameOf(*opponent);
    reported_ = false;
}

void SelectionAutopilot::EndFrame() {
    if (engine::SceneManager::GetActiveScene().name == "Character_Selection") onSelectionScreen();
    watchResult();
    leaveResult();
}

// Each step is a tap through the pointer, taken only when the screen shows what it needs: the
// help is closed first (it covers the screen on a first visit), then a line-up, a portrait and
// FIGHT!. A tap that did not take is tried again a second later.
void SelectionAutopilot::onSelectionScreen() {
    menus::CharSelection_myown* screen = menus::CharSelection_myown::ins_char.get();
    if (!screen) return;
    const float now = engine::Time::unscaledTime;
    if (nextActionAt_ < 0.0f) nextActionAt_ = now + 1.0f;
    if (now < nextActionAt_ || step_ > 2) return;
    nextActionAt_ = now + 1.0f;
    if (engine::UI::IsVisible(kHelpScreen)) {
        if (engine::UI::Tap(kHelpClose)) engine::Debug::Log("autopilot: closes the help");
        return;
    }
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go && engine::UI::IsVisible(go.get()); };
    engine::GameObject* row = shown(screen->superheroPanel) ? screen->superheroPanel.get()
                              : shown(screen->RobotPanel)   ? screen->RobotPanel.get()
                                                            : nullptr;
    if (step_ == 0 || !row) {
        if (row) {
            step_ = 1;
        } else {
            if (!heroes_) {
                heroes_ = std::uniform_int_distribution<int>(0, 1)(random_) == 0;
                if (const FighterDefinition* chosen = fighter_.empty() ? nullptr : FindFighter(fighter_))
                    heroes_ = chosen->lineUp == LineUp::SuperHeroes;
            }
            if (engine::UI::Tap(*heroes_ ? kHeroesButton : kRobotsButton))
                engine::Debug::Log(std::string("autopilot: picks the ") + (*heroes_ ? "super-heroes" : "robots"));
            return;
        }
    }
    if (step_ == 1) {
        const bool onTheStand =
            std::any_of(screen->Players.begin(), screen->Players.end(),
                        [](const engine::Ref<engine::GameObject>& p) { return p && p->activeSelf(); });
        if (!pick_.empty() && onTheStand && shown(screen->ContinueButton)) {
            step_ = 2;
        } else {
            auto portraits = row->GetComponentsInChildren<kit::PortraitButton>();
            if (portraits.empty()) return;
            if (pick_.empty()) {
                pick_ = portraits[std::uniform_int_distribution<std::size_t>(0, portraits.size() - 1)(random_)]
                            ->gameObject()
                            .name;
                for (kit::PortraitButton* portrait : portraits)
                    if (!fighter_.empty() && portrait->gameObject().name == "Portrait " + fighter_)
                        pick_ = portrait->gameObject().name;
            }
            if (engine::UI::Tap(pick_)) engine::Debug::Log("autopilot: picks " + pick_);
            return;
        }
    }
    if (engine::UI::Tap(kContinueButton)) {
        engine::Debug::Log("autopilot: continues");
        step_ = 3;
        heroes_.reset();
        pick_.clear();
    }
}

void SelectionAutopilot::watchResult() {
    auto* screens = engine::FindObjectOfType<kit::UIManager>();
    if (!screens || reported_ || (won_ < 2 && lost_ < 2)) return;
    bool won = screenShown(*screens, kSuccessScreen);
    bool lost = screenShown(*screens, kFailureScreen);
    if (!won && !lost) return;
    engine::Debug::Log(std::string("autopilot: fight ") + (won ? "won " : "lost ") + std::to_string(won_) + "-" +
                       std::to_string(lost_) + (opponentName_.empty() ? "" : " against " + opponentName_));
    reported_ = true;
    won_ = 0;
    lost_ = 0;
    step_ = 0;
    nextActionAt_ = -1.0f;
    leave_ = won ? kSuccessScreen : kFailureScreen;
    leaveAt_ = engine::Time::unscaledTime + kLookAtResult;
}

void SelectionAutopilot::leaveResult() {
    if (!leave_ || engine::Time::unscaledTime < leaveAt_) return;
    auto* screens = engine::FindObjectOfType<kit::UIManager>();
    if (!screens || !screenShown(*screens, leave_)) {
        leave_ = nullptr;  // left (or taken away by something else)
        return;
    }
    // Next on the success screen; anywhere on the failure screen.
    const char* target = leave_ == kSuccessScreen ? kNextButton : kFailureScreen;
    if (engine::UI::Tap(target)) engine::Debug::Log(std::string("autopilot: taps ") + target);
    leaveAt_ = engine::Time::unscaledTime + kTapAgainAfter;
}

}  // namespace content
