// The fight hash of one headless run pinned to its value, the way a physics engine's determinism
// test pins its own: `ringside --headless --scene Game_myown --autopilot --seconds 120 --seed 1`,
// built here the way the entry point builds it. Any change to what the fighters do, or to the
// order in which the random numbers are drawn, moves the hash.
//
// When a change to the fight is meant: run the command above with the new build, check that the
// fight still plays as intended (the other seeds' hashes move too; `scripts/test-arm64` shows
// that arm64 still agrees with the host), and write its "fight hash:" line's value into
// kSeedOneHash below in the same commit, saying in the message why the fight changed.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "content/BuildList.h"
#include "content/GameSystems.h"
#include "content/harness/Autopilot.h"
#include "content/harness/FightHash.h"
#include "content/harness/FlowAutopilot.h"
#include "content/harness/SelectionAutopilot.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/testing/TestEngine.h"
#include "mediation/AdsManagerMainMenu.h"
#include "services/AdSandbox.h"

namespace {

constexpr std::uint32_t kSeed = 1;
constexpr double kSeconds = 120.0;
constexpr std::uint64_t kSeedOneHash = 0x2e3fd900fd7a1c51ull;

std::string hex(std::uint64_t v) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(v));
    return text;
}

TEST(PinnedFightHash, seedOneHeadlessFor120s_givesThePinnedHash) {
    engine::testing::TestEngine te;
    engine::Input::Reset();
    engine::Random::InitState(kSeed);
    services::AdSandbox::Seed(kSeed);
    ASSERT_TRUE(content::AddGameSystems(te.engine()));
    // The same systems in the same order as `--autopilot` adds them, then the run's hash.
    te.engine().AddSystem<content::Autopilot>(kSeed);
    te.engine().AddSystem<content::SelectionAutopilot>(kSeed);
    te.engine().AddSystem<content::FlowAutopilot>();
    auto* hash = te.engine().AddSystem<content::FightHash>();
    content::InstallBuildList();
    engine::SceneManager::LoadScene(engine::SceneManager::BuildIndexOf("Game_myown"));
    te.engine().scenes().applyPending();

    engine::VirtualClock clock;
    te.engine().RunFor(kSeconds, clock);

    EXPECT_GT(hash->frames(), 0u) << "no fighter was ever in the scene";
    EXPECT_EQ(hex(hash->value()), hex(kSeedOneHash))
        << "the fight of seed 1 changed; if that is meant, see the top of this file";

    engine::Input::Reset();
    // The banner views are class-level and would outlive the banner stand-in at exit.
    mediation::AdsManagerMainMenu::nml_bannerView.reset();
    mediation::AdsManagerMainMenu::bannerView.reset();
    mediation::AdsManagerMainMenu::big_bannerView.reset();
}

}  // namespace
