// The first-run help pages over character selection: one page turn on the first opening, a turn
// per press after the help button, never past the last page, and nothing to turn once seen; on the
// real screen, open over a first visit and back through the HELP button.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "menus/CharSelection_myown.h"
#include "menus/My_Image_Indicate.h"
#include "tests/menus/MenuFixture.h"

namespace {

using menus::My_Image_Indicate;

// Help pages turn through ImageChange(), while HelpScreen_Active() lifts the one-turn limit of the
// first opening. The "image" preference marks the help as seen and is read when the screen starts,
// so tests store it before building or opening anything. The first fixture wires the component to
// bare objects and checks its page logic; the second taps through the real selection screen to
// check covering, reopening and the fighter preview.
class HelpScreen : public ::testing::Test {
protected:
    engine::testing::TestEngine te;
    My_Image_Indicate* help = nullptr;
    std::vector<engine::GameObject*> pages;
    engine::GameObject* next = nullptr;
    engine::GameObject* next2 = nullptr;

    void build() {
        engine::GameObject* screen = engine::GameObject::Create("Help_Scree");
        help = screen->AddComponent<My_Image_Indicate>();
        // The component sits on the very object it hides, so hiding the help also deactivates the
        // component's own object.
        help->Help_Scree = screen;
        for (int i = 0; i < 3; ++i) {
            pages.push_back(engine::GameObject::Create("Page" + std::to_string(i), screen));
            pages.back()->SetActive(i == 0);
            help->Images.push_back(pages.back());
        }
        next = engine::GameObject::Create("Nxt_Button");
        next2 = engine::GameObject::Create("Nxt_Button2");
        next2->SetActive(false);
        help->Nxt_Button = next;
        help->Nxt_Button2 = next2;
        // The component starts in this frame, after its pages and buttons are wired; stepping
        // earlier would start it with empty fields.
        te.step();
    }
    // Gives the index of the first active page, or -1 when none is active. It reads each page's
    // own flag, so a hidden parent screen does not change the answer.
    int shownPage() const {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
};

TEST_F(HelpScreen, firstOpening_turnsOnePageThenStops_helpButtonTurnsEveryPressUpToTheLast) {
    build();
    help->ImageChange();
    EXPECT_EQ(shownPage(), 1);
    // The first opening allows a single turn, so this press leaves page 1 in place.
    help->ImageChange();
    EXPECT_EQ(shownPage(), 1);
    help->HelpScreen_Active();
    help->ImageChange();
    EXPECT_EQ(shownPage(), 2);
    help->ImageChange();
    EXPECT_EQ(shownPage(), 2);
    // Count stops at the last index, 2 for three pages, however often the button is pressed.
    EXPECT_EQ(help->Count, 2);
}

TEST_F(HelpScreen, alreadySeen_hiddenAndSecondNextButtonShown) {
    engine::PlayerPrefs::SetInt("image", 1);
    build();
    EXPECT_FALSE(help->gameObject().activeSelf());
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(next2->activeSelf());
    // Once the help is seen, the help button does not unlock turning, so the following press stays
    // on page 0.
    help->HelpScreen_Active();
    help->ImageChange();
    EXPECT_EQ(shownPage(), 0);
}

// The help pages on the real selection screen.
class HelpOverSelection : public menus_test::MenuFixture {
protected:
    static engine::GameObject* firstPreview() { return menus::CharSelection_myown::ins_char->Players.front().get(); }
};

TEST_F(HelpOverSelection, firstVisit_helpCoversTheScreen_nextTurnsAPage_gotItUncovers) {
    open("Character_Selection");
    EXPECT_TRUE(visible("HelpPage1"));
    EXPECT_TRUE(visible("HelpNew"));
    EXPECT_TRUE(visible("HelpNext"));
    EXPECT_FALSE(visible("HelpNext2"));
    // The button exists but the help takes the pointer. The same button works after closing, which
    // shows that nothing else blocked it.
    EXPECT_EQ(engine::UI::Click("SuperHeroes"), engine::ClickOutcome::Covered);
    tap("HelpNext");
    EXPECT_FALSE(visible("HelpPage1"));
    EXPECT_TRUE(visible("HelpPage2"));
    tap("HelpClose");
    EXPECT_FALSE(visible("Help_Scree"));
    tap("SuperHeroes");
    EXPECT_TRUE(visible("SuperheroPanel"));
}

TEST_F(HelpOverSelection, seen_helpStaysClosed_helpButtonReopensItAndGotItBringsTheFighterBack) {
    engine::PlayerPrefs::SetInt("image", 1);
    open("Character_Selection");
    EXPECT_FALSE(visible("Help_Scree"));
    tap("SuperHeroes");
    menus::CharSelection_myown::ins_char->Opponentselection(0);
    // Without a fighter on the stand first, the later check that it left would pass for no reason.
    ASSERT_TRUE(firstPreview()->activeSelf());
    tap("HelpButton");
    EXPECT_TRUE(visible("HelpPage1"));
    EXPECT_FALSE(visible("HelpNew"));
    EXPECT_TRUE(visible("HelpNext2"));
    EXPECT_FALSE(firstPreview()->activeSelf()) << "the fighter leaves the stand while the help is up";
    tap("HelpNext2");
    EXPECT_TRUE(visible("HelpPage1")) << "seen help does not turn";
    tap("HelpClose");
    EXPECT_FALSE(visible("Help_Scree"));
    EXPECT_TRUE(firstPreview()->activeSelf());
}

}  // namespace
