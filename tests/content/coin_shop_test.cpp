// The main menu's coins on the real menu scene: a reward carries "TotalEarning" on from its stored
// value and adds to the balance; the balance buys the gold gloves once, through the button, and
// the fighter wears them in the fight.
#include <gtest/gtest.h>

#include "content/BuildList.h"
#include "content/CoinShop.h"
#include "content/CoinWallet.h"
#include "content/GameSystems.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/UI.h"
#include "mediation/WatchVideoCaller.h"

namespace {

class CoinShopMenu : public ::testing::Test {
protected:
    CoinShopMenu() {
        engine::Input::Reset();
        content::AddGameSystems(te.engine());
        content::InstallBuildList();
    }
    void openMenu() {
        te.loadScene("Main_Menu_myown");
        te.step(3);
    }
    engine::testing::TestEngine te;
};

TEST_F(CoinShopMenu, AReward_carriesTotalEarningOnFromTheStoredValue_andAddsToTheBalance) {
    engine::PlayerPrefs::SetInt("TotalEarning", 300);  // a run before this one
    openMenu();
    auto* caller = engine::FindObjectOfType<mediation::WatchVideoCaller>();
    ASSERT_NE(caller, nullptr);
    caller->increasetext(nullptr, {});
    EXPECT_EQ(engine::PlayerPrefs::GetInt("TotalEarning"), 400);
    EXPECT_EQ(content::CoinWallet::Balance(), 100);
    te.step(1);
    EXPECT_EQ(engine::UI::TextOf("CoinBalance"), "COINS: 100");
}

TEST_F(CoinShopMenu, GoldGloves_boughtOnceThroughTheButton_areWornInTheFight) {
    content::CoinWallet::Add(250);
    openMenu();
    EXPECT_EQ(engine::UI::Click("BuyGoldGloves"), engine::ClickOutcome::NotInteractable) << "50 coins short";
    content::CoinWallet::Add(100);
    te.step(1);
    ASSERT_TRUE(engine::UI::Tap("BuyGoldGloves"));
    te.step(3);
    EXPECT_EQ(content::CoinWallet::Balance(), 50);
    EXPECT_TRUE(content::CoinWallet::Owns(content::CoinShop::kGoldGlovesKey));
    EXPECT_EQ(engine::UI::TextOf("BuyGoldGloves"), "GOLD GLOVES: OWNED");
    EXPECT_EQ(engine::UI::Click("BuyGoldGloves"), engine::ClickOutcome::NotInteractable);

    te.loadScene("Game_myown");
    te.step(3);
    engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    int gold = 0;
    for (auto* r : player->GetComponentsInChildren<engine::MeshRenderer>(true))
        gold += r->material && r->material->color == engine::Color(1.0f, 0.78f, 0.12f, 1);  // the shop's gold
    EXPECT_GE(gold, 2) << "both gloves";
}

}  // namespace
