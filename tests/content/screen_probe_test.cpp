// The screen report's layout faults on a small screen: what the player cannot see (a picture
// waiting beside its mask to slide in, a faded one) is no fault, the part of a clipped picture
// that shows is judged, and a widget really out of the window is one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "content/harness/ScreenProbe.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/Screen.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/ui_screen_builder.h"

namespace {

namespace fs = std::filesystem;

struct ProbeRun {
    engine::testing::TestEngine te;
    fs::path report = fs::temp_directory_path() / ("ringside-probe-" + std::to_string(::getpid()) + ".json");
    ProbeRun() {
        engine::Application::ResetForTests();
        engine::Screen::width = 1280;
        engine::Screen::height = 720;
        te.engine().AddSystem<engine::UISystem>();
    }
    ~ProbeRun() {
        fs::remove(report);
        engine::Application::ResetForTests();
    }
    nlohmann::json faults() {
        te.engine().AddSystem<content::ScreenProbe>(std::vector<std::string>{}, report.string());
        for (int i = 0; i < 600 && !engine::Application::quitRequested(); ++i) te.step();
        std::ifstream in(report);
        nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        return j.is_object() ? j["faults"] : nlohmann::json();
    }
};

TEST(ScreenProbe, hiddenBesideItsMask_orFaded_isNoFault_aWidgetOutOfTheWindowIs) {
    ProbeRun run;
    engine::GameObject* canvas = uitest::makeCanvas();
    // A mask at the right edge with the next picture beside it, outside the window.
    engine::Image* mask = uitest::makeImage(canvas, "IconMask", {1200, 600}, {130, 130});
    mask->gameObject().AddComponent<engine::RectMask>();
    uitest::makeImage(&mask->gameObject(), "Next", {65 + 130, 65}, {130, 130});
    // Half out of its mask and the window: only its shown half is judged, and it is inside.
    uitest::makeImage(&mask->gameObject(), "Sliding", {65 + 65, 65}, {130, 130});
    uitest::makeImage(canvas, "Faded", {1300, 100}, {100, 100}, {1, 1, 1, 0});
    uitest::makeImage(canvas, "Overhang", {1270, 300}, {100, 100});
    int clicks = 0;
    uitest::makeButton(canvas, "Play", {640, 360}, {200, 80}, &clicks);  // the screen settles on its buttons
    const nlohmann::json faults = run.faults();
    ASSERT_TRUE(faults.is_array());
    ASSERT_EQ(faults.size(), 1u) << faults.dump();
    EXPECT_EQ(faults[0]["kind"], "outside the window");
    EXPECT_EQ(faults[0]["widget"], "Canvas/Overhang");
}

}  // namespace
