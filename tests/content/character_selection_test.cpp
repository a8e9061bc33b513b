// The real character selection scene, driven by keys and clicks as a player would: browsing the
// portraits with the stick held and released, the picked fighter and picture, and Continue
// storing the super-hero line-up and loading the fight after the loading panel.
#include <gtest/gtest.h>

#include "content/BuildList.h"
#include "content/FighterPortraits.h"
#include "content/Fighters.h"
#include "content/GameSystems.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRect.h"
#include "game/HUDPlayerPortrait.h"
#include "game/SelectedFighter.h"
#include "kit/InputManager.h"
#include "kit/PortraitButton.h"
#include "menus/CharSelection_myown.h"

namespace {

// Drives the real selection scene in a test engine and checks what a choice leaves behind. The
// fixture registers the game's systems and the build list, loads the scene by name, runs two
// frames and then fetches the screen object through its static handle. Tests act on it with a
// virtual stick, injected taps and keys, or direct calls, and run frames so the game can respond.
// Results are read from the portraits, from the static SelectedFighter fields and from
// PlayerPrefs. Input is global, so it is reset before and after each test.
class CharacterSelection : public ::testing::Test {
protected:
    CharacterSelection() {
        engine::Input::Reset();
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
        te.loadScene("Character_Selection");
        te.step(2);
        screen = menus::CharSelection_myown::ins_char.get();
    }
    ~CharacterSelection() override { engine::Input::Reset(); }
    // Index of the first portrait marked selected, or -1 when none is. If two were marked at once,
    // only the lower index would be reported.
    int selected() const {
        for (std::size_t i = 0; i < screen->portraits.size(); ++i)
            if (screen->portraits[i]->selected) return static_cast<int>(i);
        return -1;
    }
    // The axis is set once and stays there while the frames run, so a push needs a later stick(0)
    // to count as released.
    void stick(float x, int frames = 3) {
        engine::Input::SetVirtualAxis(kit::InputManager::kHorizontalAxis, x);
        te.step(frames);
    }

    engine::testing::TestEngine te;
    // Not owned: it belongs to the loaded scene, so the Continue test stops using it once the
    // fight has replaced that scene.
    menus::CharSelection_myown* screen = nullptr;
};

TEST_F(CharacterSelection, Keyboard_holdingRightMovesOnePortrait_releaseAndPushAgainForTheNext) {
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(screen->portraits.size(), 8u);
    EXPECT_EQ(selected(), 0) << "keyboard play starts with the first portrait selected";
    EXPECT_TRUE(engine::Debug::Contains("hud: CaptainVolt"));

    // Ten frames of holding must count as a single push, moving the selection from 0 to 1 and no
    // further.
    stick(1, 10);
    EXPECT_EQ(selected(), 1);
    // The release arms the next push; without it the stick would still count as held and the
    // selection would stay at 1.
    stick(0);
    stick(1);
    EXPECT_EQ(selected(), 2);
    EXPECT_EQ(game::SelectedFighter::fighterTemplate, screen->portraits[2]->fighter);
    EXPECT_EQ(game::SelectedFighter::hudPortrait, screen->portraits[2]->hudPortrait);

    // The stick is still at the right from the last push, so it is released first. Three pushes
    // left then go 2 to 1, 1 to 0, and the third finds no portrait to move to.
    stick(0);
    stick(-1);
    stick(0);
    stick(-1);
    stick(0);
    stick(-1);
    EXPECT_EQ(selected(), 0) << "left at the first portrait changes nothing";
    // Seven pushes are enough to get from 0 to 7, so the spare ones prove that the end neither
    // wraps nor overruns. The first push follows a left one with no release between them; even if
    // it did not count, eight would remain.
    for (int i = 0; i < 9; ++i) {
        stick(1);
        stick(0);
    }
    EXPECT_EQ(selected(), 7) << "right at the last portrait changes nothing";
}

TEST_F(CharacterSelection, Cards_showTheirFightersRenderedPortrait_whichBecomesTheHudPicture) {
    ASSERT_EQ(screen->portraits.size(), content::Fighters().size());
    for (const auto& portrait : screen->portraits) {
        // The fighter's id is what follows the nine characters of "Portrait " in the object's
        // name, so renaming the cards breaks this lookup.
        const std::string id = portrait->gameObject().name.substr(std::string("Portrait ").size());
        SCOPED_TRACE(id);
        const content::FighterDefinition* f = content::FindFighter(id);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(portrait->hudPortrait, content::FighterHudPortrait(*f));
        // The HUD picture and the card picture come from separate calls, but both must draw from
        // the same texture.
        EXPECT_EQ(portrait->hudPortrait->texture, content::FighterPortrait(*f)->texture);
        auto* picture = portrait->gameObject().transform().Find("Picture");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->gameObject().GetComponent<engine::Image>()->sprite, content::FighterPortrait(*f));
    }
    EXPECT_FALSE(engine::Debug::ContainsSubstring("the painted bust stands in"));
    screen->Robotselection();
    auto robots = screen->RobotPanel->GetComponentsInChildren<kit::PortraitButton>();
    ASSERT_EQ(robots.size(), 4u);
    // Robots are picked by their place in the panel: index 2 is CircuitNinja here, and index 1 is
    // CrusherX in the Continue test. Reordering the cards changes both expectations.
    robots[2]->Click();
    EXPECT_EQ(game::SelectedFighter::hudPortrait, content::FighterHudPortrait(*content::FindFighter("CircuitNinja")));
    EXPECT_TRUE(engine::Debug::Contains("hud: CircuitNinja"));
}

TEST_F(CharacterSelection, Pointer_tapsALineUpAndACard_hoverLightsOnlyTheOthers) {
    // Middle of an element in screen coordinates: a left edge at 100 with a width of 40 gives x =
    // 120.
    auto centreOf = [](engine::GameObject& go) {
        engine::Rect r = go.GetComponent<engine::UIRect>()->screenRect();
        return engine::Vector2{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    };
    // A first visit opens the help over the screen; GOT IT closes it.
    engine::GameObject* help = engine::GameObject::Find("Help_Scree");
    ASSERT_TRUE(help && help->activeSelf());
    engine::Input::InjectPointerTap(centreOf(*engine::GameObject::Find("HelpClose")));
    te.step(2);
    ASSERT_FALSE(help->activeSelf());
    // This tap has to wait until the help is closed, since the help lies over the line-up buttons.
    engine::Input::InjectPointerTap(centreOf(*screen->super));
    te.step(2);
    ASSERT_TRUE(screen->superheroPanel->activeSelf());
    // Searching below the panel limits the result to this line-up's four cards instead of all
    // eight.
    auto cards = screen->superheroPanel->GetComponentsInChildren<kit::PortraitButton>();
    ASSERT_EQ(cards.size(), 4u);
    engine::Input::InjectPointerTap(centreOf(cards[3]->gameObject()));
    te.step(2);
    EXPECT_TRUE(cards[3]->selected);
    EXPECT_EQ(cards[3]->border->color, cards[3]->highlightColor);
    EXPECT_EQ(game::SelectedFighter::hudPortrait, cards[3]->hudPortrait);
    engine::Input::InjectPointerMove(centreOf(cards[1]->gameObject()));
    te.step(2);
    EXPECT_EQ(cards[1]->border->color, cards[1]->hoverColor);
    EXPECT_EQ(cards[3]->border->color, cards[3]->highlightColor);
}

TEST_F(CharacterSelection, Continue_afterChoosingRobots_storesHeroesShowsLoadingThenLoadsTheFight) {
    screen->Robotselection();
    // Choosing the robots sets this flag, and Continue must then clear it and set "Superheros"
    // instead, whichever line-up was chosen.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Robot"), 1);
    screen->RobotPanel->GetComponentsInChildren<kit::PortraitButton>()[1]->Click();
    EXPECT_TRUE(screen->ContinueButton->activeSelf());
    engine::Input::InjectKeyTap(engine::KeyCode::Return);
    // Long enough for the choice to be stored and the loading panel to show, but short of the
    // scene change, so the screen can still be read.
    te.advance(0.7);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Superheros"), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("Robot"), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("image"), 1);
    EXPECT_TRUE(screen->loadingPanel->activeSelf());
    te.advance(10.0);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Game_myown");

    // The fight's HUD shows the picked fighter's picture untinted.
    te.step(2);
    auto* hud = engine::FindObjectOfType<game::HUDPlayerPortrait>();
    ASSERT_TRUE(hud && hud->playerPortrait);
    EXPECT_EQ(hud->playerPortrait->sprite, content::FighterHudPortrait(*content::FindFighter("CrusherX")));
    EXPECT_EQ(hud->playerPortrait->color, engine::Color::white());
}

}  // namespace
