// Real screens laid out in a real window (text measured) at the shapes of landscape phones and
// tablets, judged as the screen crawler judges them: every visible widget inside the window and
// the safe area, no two reachable buttons overlapping, no text larger than its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "content/BuildList.h"
#include "content/harness/ScreenProbe.h"
#include "engine/core/SceneManager.h"
#include "engine/core/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/sdl/WindowSystem.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/TestWindowScale.h"
#include "engine/ui/UI.h"
#include "tests/support/GameWindow.h"

namespace {

struct LayoutCase {
    const char* name;
    const char* scene;
    const char* openWith;  // a button pressed on the scene first (empty: none)
    const char* shows;     // a widget of the screen judged, visible when it is up
    int width, height;
    engine::SafeInsets safe;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

class ScreenLayout : public ::testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override {
        ASSERT_STREQ(std::getenv("SDL_VIDEODRIVER"), "offscreen");
        engine::Input::Reset();
        engine::Screen::safeInsets = GetParam().safe;
    }
    void TearDown() override {
        engine::Screen::safeInsets = {};
        engine::Input::Reset();
    }

    engine::testing::TestEngine te;
    engine::sdl::WindowSystem* window = nullptr;
};

TEST_P(ScreenLayout, everyWidgetInside_noButtonsOverlap_noTextLargerThanItsBox) {
    const LayoutCase& c = GetParam();
    ASSERT_TRUE(testsupport::AddGameSystemsWithWindow(te.engine(), window, c.width, c.height))
        << (window ? window->error() : "");
    ASSERT_EQ(engine::Screen::width, engine::testing::Scaled(c.width));
    ASSERT_EQ(engine::Screen::height, engine::testing::Scaled(c.height));
    content::InstallBuildList();
    te.loadScene(c.scene);
    te.advance(2.0);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, c.scene);
    if (*c.openWith) {
        ASSERT_TRUE(engine::UI::Tap(c.openWith)) << c.openWith;
        te.advance(1.0);
    }
    ASSERT_TRUE(engine::UI::IsVisible(c.shows)) << c.shows;
    const nlohmann::json faults = content::ScreenLayoutFaults();
    ASSERT_TRUE(faults.is_array());
    EXPECT_TRUE(faults.empty()) << faults.dump(1);
}

constexpr engine::SafeInsets kNone{};
// A cut-out on each long side and a gesture bar below, as on a 20:9 phone.
constexpr engine::SafeInsets kCutOuts{100, 0, 100, 40};

const LayoutCase kCases[] = {
    {"consent_16x9", "Consent", "", "ConsentOkButton", 1280, 720, kNone},
    {"consent_20x9", "Consent", "", "ConsentOkButton", 2400, 1080, kNone},
    {"consent_4x3", "Consent", "", "ConsentOkButton", 2048, 1536, kNone},
    {"consent_20x9_cutOuts", "Consent", "", "ConsentOkButton", 2400, 1080, kCutOuts},
    {"mainMenu_16x9", "Main_Menu_myown", "", "Play", 1280, 720, kNone},
    {"mainMenu_20x9", "Main_Menu_myown", "", "Play", 2400, 1080, kNone},
    {"mainMenu_4x3", "Main_Menu_myown", "", "Play", 2048, 1536, kNone},
    {"mainMenu_20x9_cutOuts", "Main_Menu_myown", "", "Play", 2400, 1080, kCutOuts},
    {"settings_16x9", "Main_Menu_myown", "SettingsButton", "SettingsClose", 1280, 720, kNone},
    {"settings_20x9", "Main_Menu_myown", "SettingsButton", "SettingsClose", 2400, 1080, kNone},
    {"settings_4x3", "Main_Menu_myown", "SettingsButton", "SettingsClose", 2048, 1536, kNone},
    {"selection_16x9", "Character_Selection", "HelpClose", "SuperHeroes", 1280, 720, kNone},
    {"selection_20x9", "Character_Selection", "HelpClose", "SuperHeroes", 2400, 1080, kNone},
    {"selection_4x3", "Character_Selection", "HelpClose", "SuperHeroes", 2048, 1536, kNone},
};

INSTANTIATE_TEST_SUITE_P(Screens, ScreenLayout, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
