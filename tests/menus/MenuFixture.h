// The game's screens loaded from the build list on the headless engine, with taps through the
// real pointer path.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "engine/core/SceneManager.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/UI.h"

namespace menus_test {

class MenuFixture : public ::testing::Test {
protected:
    engine::testing::TestEngine te;
    MenuFixture() {
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
    }
    std::string active() const { return engine::SceneManager::GetActiveScene().name; }
    void open(const std::string& scene) {
        te.loadScene(scene);
        te.step();
    }
    void tap(const std::string& name) {
        ASSERT_EQ(engine::UI::Click(name), engine::ClickOutcome::Clicked) << name;
        te.step();
    }
    static bool visible(const std::string& name) { return engine::UI::IsVisible(name); }
};

}  // namespace menus_test
