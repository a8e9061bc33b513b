// The first-run help pages over character selection: one page turn on the first opening, a turn
// per press after the help button, never past the last page, and nothing to turn once seen.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/testing/TestEngine.h"
#include "menus/My_Image_Indicate.h"

namespace {

using menus::My_Image_Indicate;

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
        te.step();
    }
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
    help->ImageChange();
    EXPECT_EQ(shownPage(), 1);
    help->HelpScreen_Active();
    help->ImageChange();
    EXPECT_EQ(shownPage(), 2);
    help->ImageChange();
    EXPECT_EQ(shownPage(), 2);
    EXPECT_EQ(help->Count, 2);
}

TEST_F(HelpScreen, alreadySeen_hiddenAndSecondNextButtonShown) {
    engine::PlayerPrefs::SetInt("image", 1);
    build();
    EXPECT_FALSE(help->gameObject().activeSelf());
    EXPECT_FALSE(next->activeSelf());
    EXPECT_TRUE(next2->activeSelf());
    help->HelpScreen_Active();
    help->ImageChange();
    EXPECT_EQ(shownPage(), 0);
}

}  // namespace
