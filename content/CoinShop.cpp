/*
 * Builds the coin controls on a menu canvas and gilds a fighter's hands once the gloves are owned.
 * Coins and ownership stay in CoinWallet: the video's reward adds to it, the buy button spends
 * from it, and the view reads it again on each Update, so neither button has to tell the view
 * about a change. AddTo and DressFighter share nothing but the stored ownership key.
 */
#include "content/CoinShop.h"

#include <string>

#include "content/CoinWallet.h"
#include "content/FighterFigures.h"
#include "content/RewardedVideoButton.h"
#include "content/detail/ScreenKit.h"
#include "engine/core/Debug.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "mediation/WatchVideoCaller.h"

namespace content {

using namespace screens;

namespace {

const engine::Color kGoldGloves{1.0f, 0.78f, 0.12f, 1};

// Keeps the balance and the shop's button true to the stored values.
class CoinShopView : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> balance;
    engine::Ref<engine::Button> buy;
    engine::Ref<engine::Text> buyCaption;

    void Update() override {
        if (balance) balance->text = "COINS: " + std::to_string(CoinWallet::Balance());
        const bool owned = CoinWallet::Owns(CoinShop::kGoldGlovesKey);
        if (buyCaption)
            buyCaption->text =
                owned ? "GOLD GLOVES: OWNED" : "GOLD GLOVES: " + std::to_string(CoinShop::kGoldGlovesPrice);
        // With a price of 300, a balance of 299 leaves the button disabled and 300 enables it;
        // once the gloves are owned it stays disabled whatever the balance.
        if (buy) buy->interactable = !owned && CoinWallet::Balance() >= CoinShop::kGoldGlovesPrice;
    }
};

engine::Text* captionOf(engine::Button* button) { return button->GetComponentInChildren<engine::Text>(true); }

// Searches depth first for the named joint and stops descending there, so only the joint and its
// direct children turn gold. Each renderer gets a new material instead of a recoloured one, which
// leaves other users of the old material unchanged.
void gild(engine::Transform& t, const std::string& hand) {
    if (t.gameObject().name == hand) {
        if (auto* r = t.gameObject().GetComponent<engine::MeshRenderer>())
            r->material = engine::Material::Colored(kGoldGloves);
        for (engine::Transform* part : t.children())
            if (auto* r = part->gameObject().GetComponent<engine::MeshRenderer>())
                r->material = engine::Material::Colored(kGoldGloves);
        return;
    }
    for (engine::Transform* child : t.children()) gild(*child, hand);
}

}  // namespace

void CoinShop::AddTo(engine::GameObject* canvas) {
    auto* view = canvas->AddComponent<CoinShopView>();
    view->balance =
        MakeLabel(canvas, "CoinBalance", "", 32, {170, 665}, {300, 50}, engine::TextAnchor::MiddleLeft, kGold);

    auto* caller = canvas->AddComponent<mediation::WatchVideoCaller>();
    caller->rewarded = [](int coins) { CoinWallet::Add(coins); };
    engine::Button* watch = MakeButton(canvas, "WatchVideoButton", RewardedVideoButton::kNoVideo, {190, 590}, {340, 64},
                                       kGreen, [caller] { caller->showvideo(); });
    auto* video = watch->gameObject().AddComponent<RewardedVideoButton>();
    video->button = watch;
    video->caption = captionOf(watch);
    video->readyCaption = "WATCH VIDEO +" + std::to_string(mediation::WatchVideoCaller::kReward);

    engine::Button* buy = MakeButton(canvas, "BuyGoldGloves", "GOLD GLOVES", {190, 515}, {340, 64}, kBlue, [] {
        // Buy checks ownership and balance itself, so a press that arrives before the view has
        // disabled the button cannot charge twice.
        if (CoinWallet::Buy(kGoldGlovesPrice, kGoldGlovesKey)) engine::Debug::Log("Coin shop: gold gloves bought");
    });
    view->buy = buy;
    view->buyCaption = captionOf(buy);
}

// The fighter's joints must exist before this call, since the hands are found by name; a hand that
// is not found is skipped silently.
void CoinShop::DressFighter(engine::GameObject& fighter) {
    if (!CoinWallet::Owns(kGoldGlovesKey)) return;
    gild(fighter.transform(), joint::kHandL);
    gild(fighter.transform(), joint::kHandR);
}

}  // namespace content
