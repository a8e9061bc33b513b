// The help pages over character selection: NEXT turns every page and closes the help on the last
// one, seen or not; on the real screen, open over a first visit and back through the HELP button.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "menus/CharSelection_myown.h"
#include "menus/My_Image_Indicate.h"
#include "tests/menus/MenuFixture.h"

namespace {

using menus::My_Image_Indicate;

// Exercises the help component in two settings: assembled by hand from bare objects and called
// directly, and on the loaded Character_Selection scene, where taps go through the UI. In both,
// the stored "image" value decides whether the help starts open, so a test that needs a value sets
// it before build() or open(). Page turns are then followed through which page objects are active
// or visible.
class HelpScreen : public ::testing::Test {
protected:
    engine::testing::TestEngine te;
    My_Image_Indicate* help = nullptr;
    std::vector<engine::GameObject*> pages;
    engine::GameObject* next = nullptr;
    engine::GameObject* next2 = nullptr;

    // Set "image" before calling this, since its effect is already checked right after it returns.
    // The new pages are appended to the list, so a second call in one test needs pages.clear()
    // first.
    void build() {
        engine::GameObject* screen = engine::GameObject::Create("Help_Scree");
        help = screen->AddComponent<My_Image_Indicate>();
        // The component sits on the very object it closes, which is why the tests read
        // help->gameObject() to see whether the help is open.
        help->Help_Scree = screen;
        for (int i = 0; i < 3; ++i) {
            pages.push_back(engine::GameObject::Create("Page" + std::to_string(i), screen));
            pages.back()->SetActive(i == 0);
            help->Images.push_back(pages.back());
        }
        next = engine::GameObject::Create("Nxt_Button");
        next2 = engine::GameObject::Create("Nxt_Button2");
        // The buttons start as first shown, second hidden, so the seen case can only pass if the
        // component itself swaps them.
        next2->SetActive(false);
        help->Nxt_Button = next;
        help->Nxt_Button2 = next2;
        te.step();
    }
    // Returns the lowest active page, so a page left on behind a later one shows up as the wrong
    // number: with pages 0 and 1 both active the answer is 0. It reads each page's own flag, not
    // the parent's, and gives -1 when no page is active.
    int shownPage() const {
        for (std::size_t i = 0; i < pages.size(); ++i)
            if (pages[i]->activeSelf()) return static_cast<int>(i);
        return -1;
    }
};

// Whether or not the help was seen before, NEXT shows every page in turn and on the last page
// closes the help; HELP opens it again at the first page.
TEST_F(HelpScreen, nextTurnsEveryPage_theLastNextCloses_helpReopensAtTheFirstPage) {
    for (int seen : {0, 1}) {
        SCOPED_TRACE("image = " + std::to_string(seen));
        engine::PlayerPrefs::SetInt("image", seen);
        // Without this the second pass would search six pages and find the old three first.
        pages.clear();
        build();
        int closed = 0;
        help->onClosed = [&closed] { ++closed; };
        // With "image" at 1 the help starts hidden, so this call brings both passes to the same
        // starting point, open at page 0.
        help->HelpScreen_Active();
        for (int page = 0; page < 3; ++page) {
            EXPECT_EQ(shownPage(), page);
            EXPECT_TRUE(help->gameObject().activeSelf());
            // The first two calls turn 0 to 1 and 1 to 2; the third, made on page 2, closes the
            // help.
            help->ImageChange();
        }
        EXPECT_FALSE(help->gameObject().activeSelf()) << "NEXT on the last page closes the help";
        EXPECT_EQ(closed, 1);
        help->HelpScreen_Active();
        EXPECT_TRUE(help->gameObject().activeSelf());
        EXPECT_EQ(shownPage(), 0);
    }
}

TEST_F(HelpScreen, alreadySeen_hiddenAndSecondNextButtonShown) {
    engine::PlayerPrefs::SetInt("image", 1);
    build();
    EXPECT_FALSE(help->gameObject().activeSelf());
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(next2->activeSelf());
}

// The help pages on the real selection screen.
class HelpOverSelection : public menus_test::MenuFixture {
protected:
    // Needs Character_Selection to be open, and takes the first entry of Players without checking
    // that there is one.
    static engine::GameObject* firstPreview() { return menus::CharSelection_myown::ins_char->Players.front().get(); }
};

TEST_F(HelpOverSelection, firstVisit_nextReadsAllThreePages_doneOnTheLastClosesTheHelp) {
    open("Character_Selection");
    EXPECT_TRUE(visible("HelpPage1"));
    EXPECT_TRUE(visible("HelpNew"));
    EXPECT_TRUE(visible("HelpNext"));
    EXPECT_FALSE(visible("HelpNext2"));
    // Clicks directly because tap() accepts nothing but Clicked, and here the help has to block
    // the button under it.
    EXPECT_EQ(engine::UI::Click("SuperHeroes"), engine::ClickOutcome::Covered);
    tap("HelpNext");
    EXPECT_FALSE(visible("HelpPage1"));
    EXPECT_TRUE(visible("HelpPage2"));
    EXPECT_TRUE(visible("HelpHint"));
    tap("HelpNext");
    EXPECT_TRUE(visible("HelpPage3"));
    EXPECT_FALSE(visible("HelpHint")) << "no 'Tap NEXT to read on' on the last page";
    EXPECT_EQ(engine::UI::TextOf("HelpNext"), "DONE");
    tap("HelpNext");
    EXPECT_FALSE(visible("Help_Scree"));
    tap("SuperHeroes");
    EXPECT_TRUE(visible("SuperheroPanel"));
}

TEST_F(HelpOverSelection, firstVisit_gotItClosesAtAnyPage) {
    open("Character_Selection");
    tap("HelpNext");
    tap("HelpClose");
    EXPECT_FALSE(visible("Help_Scree"));
    tap("SuperHeroes");
    EXPECT_TRUE(visible("SuperheroPanel"));
}

TEST_F(HelpOverSelection, seen_helpStaysClosed_helpButtonReopensItAndItsPagesTurn) {
    engine::PlayerPrefs::SetInt("image", 1);
    open("Character_Selection");
    EXPECT_FALSE(visible("Help_Scree"));
    tap("SuperHeroes");
    menus::CharSelection_myown::ins_char->Opponentselection(0);
    // The preview must be up before the help opens, or the check that it is hidden would prove
    // nothing.
    ASSERT_TRUE(firstPreview()->activeSelf());
    tap("HelpButton");
    EXPECT_TRUE(visible("HelpPage1"));
    EXPECT_FALSE(visible("HelpNew"));
    EXPECT_TRUE(visible("HelpNext2"));
    EXPECT_FALSE(firstPreview()->activeSelf()) << "the fighter leaves the stand while the help is up";
    tap("HelpNext2");
    EXPECT_TRUE(visible("HelpPage2"));
    // Two taps in a row: page 2 to 3, then from 3 to closed.
    tap("HelpNext2");
    tap("HelpNext2");
    EXPECT_FALSE(visible("Help_Scree"));
    EXPECT_TRUE(firstPreview()->activeSelf()) << "DONE brings the fighter back as GOT IT does";
    tap("HelpButton");
    EXPECT_TRUE(visible("HelpPage1"));
    tap("HelpClose");
    EXPECT_TRUE(firstPreview()->activeSelf());
}

}  // namespace
