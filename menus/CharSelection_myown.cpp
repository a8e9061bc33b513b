// Continue stores the super-hero line-up whatever was chosen, so the opponent always comes from
// the robot list. The fight loads ten seconds after the loading panel shows.
#include "menus/CharSelection_myown.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "game/SelectedFighter.h"
#include "game/SoundEffects.h"
#include "kit/InputManager.h"
#include "kit/UIManager.h"

namespace menus {

namespace {

// An unset reference is skipped, so a scene may leave out any of the panels and buttons.
void show(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace

void CharSelection_myown::OnEnable() {
    // Both handlers capture this object, so the connection lasts only while the screen is enabled;
    // OnDisable has to undo it.
    input_.Connect([this](float x, float y) { InputEvent(x, y); },
                   [this](game::INPUTACTION a) { CombatInputEvent(a); });
    // Hidden again on every enable; choosing an opponent brings it back.
    show(ContinueButton, false);
}

void CharSelection_myown::OnDisable() { input_.Disconnect(); }

void CharSelection_myown::Start() {
    ins_char = this;
    show(backbtn1, false);
    show(backbtn2, true);
    portraits.clear();
    // The argument true includes inactive children, so portraits in a line-up panel that is still
    // hidden are found too. The order found here is the order in which left and right move.
    for (kit::PortraitButton* p : gameObject().GetComponentsInChildren<kit::PortraitButton>(true)) {
        portraits.emplace_back(p);
        // Runs for taps and for the clicks made in code alike, so the fighter and the picture for
        // the fight's display are replaced together.
        p->onPicked.AddListener([this](engine::BlueprintRef fighter, std::shared_ptr<engine::Sprite> picture) {
            SelectPlayer(fighter);
            game::SelectedFighter::hudPortrait = std::move(picture);
        });
    }
    kit::InputManager* input = game::FighterInput::Find();
    // Comes after the listeners are added, so that this first click already stores a fighter for
    // players on keyboard or pad. Touch players start with nothing picked.
    if (input && input->IsKeyboardOrJoypad() && !portraits.empty() && portraits.front()) portraits.front()->Click();
}

void CharSelection_myown::Update() {
    input_.Refresh();
    if (engine::Input::GetKeyDown(engine::KeyCode::Return)) OnContinueButtonClick();
}

void CharSelection_myown::SuperHeroselection() {
    // The back buttons swap roles: backbtn1 is shown inside a line-up, backbtn2 on the choice
    // between line-ups.
    show(backbtn2, false);
    show(backbtn1, true);
    show(selectionpanel, false);
    show(RobotPanel, false);
    show(superheroPanel, true);
    // The two keys are written as a pair, one set and the other cleared, so that a former choice
    // of robots does not linger. Robotselection writes the opposite pair.
    engine::PlayerPrefs::SetInt("Superheros", 1);
    engine::PlayerPrefs::SetInt("Robot", 0);
}

void CharSelection_myown::Robotselection() {
    show(backbtn2, false);
    show(backbtn1, true);
    show(selectionpanel, false);
    show(superheroPanel, false);
    show(RobotPanel, true);
    engine::PlayerPrefs::SetInt("Superheros", 0);
    engine::PlayerPrefs::SetInt("Robot", 1);
}

void CharSelection_myown::SelectPlayer(engine::BlueprintRef playerPrefab) {
    game::SelectedFighter::fighterTemplate = playerPrefab;
}

void CharSelection_myown::Opponentselection(int value) {
    show(ContinueButton, true);
    engine::Debug::Log("Opponent" + std::to_string(value));
    // All previews go off before one comes on, so at most one shows. The value counts from 0: with
    // three entries in Players, 1 shows the second, while 3 or -1 shows none.
    PlayersOff();
    if (value >= 0 && value < static_cast<int>(Players.size())) show(Players[static_cast<std::size_t>(value)], true);
}

void CharSelection_myown::PlayersOff() {
    for (auto& p : Players) show(p, false);
}

void CharSelection_myown::setContinueButtonVisible() { show(ContinueButton, true); }
void CharSelection_myown::setContinueButtonInVisible() { show(ContinueButton, false); }

// Resets the panels from either line-up without asking which was open. The stored line-up keys and
// the chosen fighter stay as they were.
void CharSelection_myown::onBackBtn() {
    show(backbtn2, true);
    show(backbtn1, false);
    show(selectionpanel, true);
    show(super, true);
    show(robo, true);
    show(RobotPanel, false);
    show(superheroPanel, false);
    show(ContinueButton, false);
}

void CharSelection_myown::onBackBtn1() { engine::SceneManager::LoadScene("Main_Menu_myown"); }

void CharSelection_myown::OnContinueButtonClick() {
    engine::PlayerPrefs::SetInt("image", 1);
    if (!ContinueButtonSFXOnClick.empty()) game::PlaySfxAt(ContinueButtonSFXOnClick, engine::Vector3::zero());
    if (auto* screens = engine::FindObjectOfType<kit::UIManager>()) screens->Fade(kit::UIFadeType::FadeOut, 0.3f, 0.0f);
    // Once: later presses while the level is being loaded change nothing.
    if (!continuing_) {
        continuing_ = true;
        // First of two delays: loadLevel runs after 0.5 seconds and then waits 10 more, so the
        // fight scene is asked for about 10.5 seconds after the press.
        Invoke("loadLevel", 0.5f, [this] { loadLevel(); });
    }
    engine::PlayerPrefs::SetInt("Superheros", 1);
    engine::PlayerPrefs::SetInt("Robot", 0);
    PlayersOff();
}

void CharSelection_myown::loadLevel() {
    if (loadLevelOnExit.empty()) {
        engine::Debug::Log("please define a level to load on character selection screen exit");
        // Nothing was scheduled on this path, so the flag is cleared to let a later press try
        // again.
        continuing_ = false;
        return;
    }
    show(loadingPanel, true);
    Invoke("load", 10.0f, [this] { load(); });
}

void CharSelection_myown::load() {
    show(loadingPanel, false);
    engine::SceneManager::LoadScene("Game_myown");
}

// Gives the first selected portrait, skipping destroyed ones, or -1 when none is selected.
int CharSelection_myown::selectedIndex() const {
    for (std::size_t i = 0; i < portraits.size(); ++i)
        if (portraits[i] && portraits[i]->selected) return static_cast<int>(i);
    return -1;
}

void CharSelection_myown::OnLeftButtonDown() {
    // Set before the early return below, so that holding left at the first portrait counts as
    // handled until the stick returns to zero.
    leftButtonDown = true;
    int i = selectedIndex();
    // Covers both no selection (-1) and the first portrait (0).
    if (i < 1) return;
    for (auto& p : portraits)
        if (p) p->selected = false;
    if (portraits[static_cast<std::size_t>(i - 1)]) portraits[static_cast<std::size_t>(i - 1)]->Click();
}

void CharSelection_myown::OnRightButtonDown() {
    rightButtonDown = true;
    int i = selectedIndex();
    // The row does not wrap round: with four portraits, index 2 moves to 3 and index 3 stays.
    if (i < 0 || i >= static_cast<int>(portraits.size()) - 1) return;
    // All marks are cleared before the click because selectedIndex returns the lowest marked one:
    // moving from 1 to 2 with the old mark left would still answer 1.
    for (auto& p : portraits)
        if (p) p->selected = false;
    if (portraits[static_cast<std::size_t>(i + 1)]) portraits[static_cast<std::size_t>(i + 1)]->Click();
}

// Turns a held direction into single steps, with zero as the release. The inputs -1, -1, 0, -1
// move left twice, not three times.
void CharSelection_myown::InputEvent(float x, float /*y*/) {
    if (x == 0.0f) {
        rightButtonDown = false;
        leftButtonDown = false;
    } else if (x < 0.0f && !leftButtonDown) {
        OnLeftButtonDown();
    } else if (x > 0.0f && !rightButtonDown) {
        OnRightButtonDown();
    }
}

// Every combat action counts as Continue; which one was pressed is not looked at.
void CharSelection_myown::CombatInputEvent(game::INPUTACTION /*action*/) { OnContinueButtonClick(); }

}  // namespace menus
