// The portrait buttons of a selection row: one selected at a time with the highlight border,
// hover colours only on the ones not selected, and a click handing on the fighter and picture
// and logging the picture's name.
#include "kit/PortraitButton.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Debug.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Image.h"

namespace {

// Builds three portrait buttons, clicks and hovers them, and compares their border colours. Each
// has its own border image and a picture whose texture is named after it, so a test can tell which
// one reacted. The fixture does not link the buttons to each other; clearing the previous choice
// is left to their own code. SetUp runs one frame, after which all borders show the default
// colour.
struct PortraitRow : ::testing::Test {
    engine::testing::TestEngine te;
    std::vector<kit::PortraitButton*> buttons;

    void SetUp() override {
        for (const char* name : {"Left", "Middle", "Right"}) {
            engine::GameObject* go = engine::GameObject::Create(name);
            auto* p = go->AddComponent<kit::PortraitButton>();
            p->border = go->AddComponent<engine::Image>();
            auto texture = std::make_shared<engine::Texture2D>(4, 4);
            // This name ends up in the log line, so the middle button logs "hud: FaceMiddle".
            texture->name = std::string("Face") + name;
            p->hudPortrait = engine::Sprite::Create(texture, {0, 0, 4, 4}, {0.5f, 0.5f});
            buttons.push_back(p);
        }
        te.step();
    }
    engine::Color border(int i) const { return buttons[static_cast<std::size_t>(i)]->border->color; }
};

TEST_F(PortraitRow, Click_selectsOnlyItself_handsOnItsPicture_hoverNeverRepaintsTheSelectedOne) {
    kit::PortraitButton& middle = *buttons[1];
    for (int i = 0; i < 3; ++i) EXPECT_EQ(border(i), middle.defaultColor);
    std::shared_ptr<engine::Sprite> handed;
    // Only the middle button is listened to, so the click on the left one cannot fill this.
    middle.onPicked.AddListener([&](engine::BlueprintRef, std::shared_ptr<engine::Sprite> s) { handed = s; });

    // The left one is chosen first to give the middle click a selection to clear.
    buttons[0]->Click();
    middle.Click();
    EXPECT_FALSE(buttons[0]->selected);
    EXPECT_TRUE(middle.selected);
    EXPECT_EQ(border(0), middle.defaultColor);
    EXPECT_EQ(border(1), middle.highlightColor);
    EXPECT_EQ(handed, middle.hudPortrait);
    EXPECT_TRUE(engine::Debug::Contains("hud: FaceMiddle"));

    engine::PointerEventData pointer;
    middle.OnPointerEnter(pointer);
    // Leaving normally restores the default colour, so both enter and exit have to spare the
    // selected button.
    middle.OnPointerExit(pointer);
    EXPECT_EQ(border(1), middle.highlightColor) << "the chosen one keeps its highlight under the pointer";
    buttons[2]->OnPointerEnter(pointer);
    EXPECT_EQ(border(2), middle.hoverColor);
    buttons[2]->OnPointerExit(pointer);
    EXPECT_EQ(border(2), middle.defaultColor);
}

}  // namespace
