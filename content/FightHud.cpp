// Buttons of the surviving user interface reach the scene's components (the clock and dialogs
// on the main camera) when clicked, so one interface serves every load of the fight scene.
#include "content/FightHud.h"

#include <memory>
#include <string>

#include "content/ArenaDressing.h"
#include "content/CoinShop.h"
#include "content/FighterBlueprints.h"
#include "content/FighterPortraits.h"
#include "content/Fighters.h"
#include "content/HealthDrain.h"
#include "content/HouseAdPanels.h"
#include "content/PlayerSettings.h"
#include "content/RewardedVideoButton.h"
#include "content/SettingsPanel.h"
#include "content/detail/PauseOpponentCard.h"
#include "content/detail/ScreenKit.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIRect.h"
#include "game/BackgroundPause.h"
#include "game/GameDialogs.h"
#include "game/GameOverScrn_myown.h"
#include "game/HUDPlayerPortrait.h"
#include "game/HealthBar.h"
#include "game/HealthOffer.h"
#include "game/SelectedFighter.h"
#include "game/TimeController.h"
#include "game/enemyDisableAccess_myown.h"
#include "game/exaple.h"
#include "kit/KitResources.h"
#include "kit/PortraitButton.h"
#include "kit/UIManager.h"
#include "mediation/AdsMainManagerController.h"

namespace content {

using namespace screens;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

// Looked up at every click and not kept: the interface outlives the scene that owns the camera, so
// a stored pointer would dangle after a reload. Null without a tagged camera or without the
// component on it, which is why callers test the result.
game::GameDialogs* dialogs() {
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    return camera ? camera->GetComponent<game::GameDialogs>() : nullptr;
}
// Searched for at each click for the same reason as the dialogs; null when the loaded scene has no
// clock.
game::TimeController* clock() { return engine::FindObjectOfType<game::TimeController>(); }

// The two bars mirror each other about the clock and stop short of it, so no part of either
// bar (where a hit shows first) is hidden under the clock: at 1280 wide the player's bar runs
// from 152 to 548 and the opponent's from 732 to 1128, the clock from 555 to 725.
constexpr float kBarWidth = 396;
constexpr float kBarHolderWidth = 420;
// Measured to the holder's centre, and the bar is centred in its holder: 350 - 198 = 152 and 350 +
// 198 = 548. That leaves 7 units before the clock at 555, so widening the bar by 14 or more, half
// of it on each side, brings it up against the clock.
constexpr float kBarCentreFromEdge = 350;
// Unlike the dialogs and the clock, this handler sits on the interface's own root (buildInterface
// adds it last), so it lasts as long as the buttons that call it.
game::enemyDisableAccess_myown* panels() { return game::enemyDisableAccess_myown::instance.get(); }

// A health bar: a dark frame, a pale drain under the fill, and the fill in the side's colour,
// emptying towards the bar's outer edge (the opponent's bar, on the right, from the right).
engine::Slider* healthSlider(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 position, Color fill,
                             bool fromRight) {
    GameObject* go = MakeAnchoredRect(parent, name, anchor, {kBarWidth, 38}, position);
    AddPanel(go, Color(0.05f, 0.05f, 0.08f, 0.85f));
    auto* slider = go->AddComponent<engine::Slider>();
    // The bar only displays health; it must not be draggable by the player.
    slider->interactable = false;
    GameObject* area = MakeStretchedRect(go, "Fill Area");
    area->GetComponent<engine::UIRect>()->SetStretched({0, 0}, {1, 1}, {4, 4}, {4, 4});
    // The drain: a pale bar behind the fill that follows it down a moment later.
    GameObject* drain = MakeStretchedRect(area, "Drain");
    // The drain is created before the fill because later siblings draw on top: in the other order
    // the pale bar would cover the health colour.
    AddPanel(drain, Color(1.0f, 0.9f, 0.6f, 0.85f));
    GameObject* bar = MakeStretchedRect(area, "Fill");
    AddPanel(bar, fill);
    slider->SetValueWithoutNotify(1.0f);
    // The slider holds just the value and is given no rectangle here. The drainer gets that
    // value's source, both bars and the side, so a new bar needs all four fields set.
    auto* drainer = go->AddComponent<HealthDrain>();
    drainer->slider = slider;
    drainer->fill = bar->GetComponent<engine::UIRect>();
    drainer->drain = drain->GetComponent<engine::UIRect>();
    drainer->fromRight = fromRight;
    return slider;
}

// Returns the full-screen shade, not the card. Callers reach the card as child 0, so it has to
// stay the first child of the screen: anything else put on the screen must be added after it.
GameObject* dialog(GameObject* root, kit::UIManager& screens, const std::string& name, const std::string& title,
                   Color titleColour) {
    GameObject* screen = MakeStretchedRect(root, name);
    // The shade takes the taps around the card: nothing beneath it (the pads, another card) is
    // pressed through it.
    AddPanel(screen, Color(0.02f, 0.02f, 0.05f, 0.72f))->raycastTarget = true;
    GameObject* card = MakeAnchoredRect(screen, "Card", {0.5f, 0.5f}, {640, 520});
    AddPanel(card, Color(0.1f, 0.11f, 0.17f, 0.96f));
    GameObject* head = MakeAnchoredRect(card, "Title", {0.5f, 1}, {640, 110}, {0, -60});
    MakeCaption(head, "Text", title, 58, engine::TextAnchor::MiddleCenter, titleColour);
    // Listing the screen under its name is what lets FindMenu return it later, both when the
    // handlers are wired and when a new scene binds to the interface.
    screens.AddMenu(screen);
    return screen;
}

// y is the button's centre measured from the card's top edge, so it is negative. At 74 high, a
// button at -170 covers 133 to 207 below the top and the next at -255 covers 218 to 292, leaving
// 11 between them. The lowest one in use, -430, ends at 467 of the card's 520.
void button(GameObject* card, const std::string& name, const std::string& caption, float y, Color colour,
            std::function<void()> onClick) {
    MakeAnchoredButton(card, name, caption, {0.5f, 1}, {420, 74}, {0, y}, colour, std::move(onClick), 32);
}

// Returns the opponent's bar, the round keeper, because one of its labels lies on the pause card,
// which is built afterwards.
game::HealthBar* buildHud(GameObject* root, kit::UIManager& screens) {
    GameObject* hud = MakeStretchedRect(root, kHudScreen);
    screens.AddMenu(hud);
    // A shade behind the bars keeps them readable over the bright crowd.
    GameObject* shade = MakeAnchoredRect(hud, "TopShade", {0.5f, 1}, {1280, 165}, {0, -82});
    // Replaces the fixed 1280 width with anchors on both sides of the top edge, so the shade spans
    // the whole screen at other widths too and stays 165 high.
    shade->GetComponent<engine::UIRect>()->SetStretched({0, 1}, {1, 1}, {0, -165}, {0, 0});
    AddPanel(shade, Color(0.02f, 0.02f, 0.06f, 0.6f));

    // Player, top left: portrait, name, bar. Opponent, top right: the mirror image.
    GameObject* portrait = MakeAnchoredRect(hud, "PlayerPortrait", {0, 1}, {110, 110}, {75, -75});
    AddPanel(portrait, Color(1, 0.78f, 0.15f, 1));
    GameObject* picture = MakeAnchoredRect(portrait, "Picture", {0.5f, 0.5f}, {100, 100});
    auto* face = picture->AddComponent<engine::Image>();
    face->raycastTarget = false;
    face->color = Color(0.3f, 0.3f, 0.4f, 1);
    hud->AddComponent<game::HUDPlayerPortrait>()->playerPortrait = face;

    GameObject* playerBarObject =
        MakeAnchoredRect(hud, "PlayerBar", {0, 1}, {kBarHolderWidth, 100}, {kBarCentreFromEdge, -70});
    auto* playerBar = playerBarObject->AddComponent<game::HealthBar>();
    playerBar->isPlayer = true;
    // The 12 unit drop makes room for the name: in holder coordinates the bar covers 43 to 81
    // below the top, while the name label ends at 30.
    playerBar->HpSlider = healthSlider(playerBarObject, "PlayerHealth", {0.5f, 0.5f}, {0, -12}, kGood, false);
    // "YOU" stands until BindFightHud finds the fighter's name. It reaches the label by the path
    // PlayerBar/PlayerName/Text, so renaming any of these three objects breaks that lookup.
    GameObject* you = MakeAnchoredRect(playerBarObject, "PlayerName", {0, 1}, {300, 40}, {150, -10});
    MakeCaption(you, "Text", "YOU", 28, engine::TextAnchor::MiddleLeft);

    // BindFightHud finds this object and its "Clock" child by name to hand them to each new
    // scene's clock; keep both names.
    GameObject* clockBg = MakeAnchoredRect(hud, "ClockBackground", {0.5f, 1}, {170, 92}, {0, -62});
    AddPanel(clockBg, Color(0.05f, 0.05f, 0.09f, 0.85f));
    MakeCaption(clockBg, "Clock", "05:00", 44, engine::TextAnchor::MiddleCenter, Color(1, 0.92f, 0.5f, 1));

    GameObject* pause = &MakeAnchoredButton(
                             hud, "PauseButton", "II", {1, 1}, {84, 84}, {-60, -170}, Color(0.2f, 0.22f, 0.3f, 0.9f),
                             [] {
                                 // Two separate owners have to hear of the pause: the panel
                                 // handler on the interface and the clock in the scene. Each is
                                 // tested on its own, so a missing one does not stop the other.
                                 if (auto* p = panels()) p->onClickPause();
                                 if (auto* c = clock()) c->Pasue();
                             },
                             40)
                             ->gameObject();
    // Sent to the background, the fight pauses as this button would, without its ad request.
    pause->AddComponent<game::BackgroundPause>()->pauseButton = pause;

    // The opponent's bar carries the round banners and scores: it keeps the rounds.
    GameObject* enemyBarObject =
        MakeAnchoredRect(hud, "OpponentBar", {1, 1}, {kBarHolderWidth, 100}, {-kBarCentreFromEdge, -70});
    auto* keeper = enemyBarObject->AddComponent<game::HealthBar>();
    keeper->HpSlider = healthSlider(enemyBarObject, "OpponentHealth", {0.5f, 0.5f}, {0, -12}, kDanger, true);
    GameObject* name = MakeAnchoredRect(enemyBarObject, "OpponentName", {1, 1}, {400, 40}, {-210, -10});
    keeper->nameField = MakeCaption(name, "Text", "", 28, engine::TextAnchor::MiddleRight);

    GameObject* scores = MakeAnchoredRect(hud, "Scores", {0.5f, 1}, {300, 50}, {0, -132});
    // The player's wins (the opponent's falls) on the player's side, the opponent's on its side.
    GameObject* ps = MakeAnchoredRect(scores, "PlayerWins", {0, 0.5f}, {60, 50}, {60, 0});
    // The keeper's field names go by who fell, not by who won. Pairing them with the like-named
    // objects instead would put each score on the wrong side.
    keeper->Opponent = MakeCaption(ps, "Text", "0", 36, engine::TextAnchor::MiddleCenter, kGood);
    GameObject* es = MakeAnchoredRect(scores, "OpponentWins", {1, 0.5f}, {60, 50}, {-60, 0});
    keeper->player = MakeCaption(es, "Text", "0", 36, engine::TextAnchor::MiddleCenter, kDanger);
    MakeCaption(scores, "Wins", "WINS", 22);

    keeper->Rounds = MakeBanner(hud, "Round1Banner", "ROUND 1", Color(1, 1, 1, 1));
    keeper->Round2 = MakeBanner(hud, "Round2Banner", "ROUND 2", Color(1, 1, 1, 1));
    keeper->Round3 = MakeBanner(hud, "Round3Banner", "FINAL ROUND", Color(1, 0.85f, 0.3f, 1));
    keeper->Fight = MakeBanner(hud, "FightBanner", "FIGHT!", kAccent);
    keeper->KO = MakeBanner(hud, "KOBanner", "K.O.", Color(1, 0.25f, 0.2f, 1), 190);
    keeper->win = MakeBanner(hud, "WinBanner", "YOU WIN!", Color(0.45f, 1, 0.5f, 1));
    keeper->lose = MakeBanner(hud, "LoseBanner", "YOU LOSE", Color(1, 0.35f, 0.3f, 1));
    return keeper;
}

// The health offer: a video for a full bar when the player is about to lose the fight.
void buildHealthOffer(GameObject* root, kit::UIManager& screens) {
    GameObject* offer = dialog(root, screens, kGetHealthScreen, "LAST CHANCE!", kAccent);
    // Child 0 is the card that dialog() made.
    GameObject* card = &offer->transform().GetChild(0)->gameObject();
    GameObject* line = MakeAnchoredRect(card, "Line", {0.5f, 1}, {600, 90}, {0, -170});
    MakeCaption(line, "Text", "Watch a video for a full health bar\nand fight on.", 28);
    engine::Button* watch = MakeAnchoredButton(
        card, "WatchVideo", RewardedVideoButton::kNoVideo, {0.5f, 1}, {420, 74}, {0, -280}, kGood, [] {
            // Clears the reward handlers left by earlier requests before adding this one.
            // Otherwise a second click would leave two subscriptions and one finished video would
            // grant the reward twice, or also pay out a reward asked for elsewhere.
            mediation::AdsMainManagerController::removeall_rewardevent();
            // Subscribed before the video is requested, so that its completion cannot come before
            // there is a listener.
            mediation::AdsMainManagerController::videocomplete.Subscribe(
                [](const void*, const mediation::EventArgs&) { game::HealthOffer::Rewarded(); });
            if (auto* m = mediation::AdsMainManagerController::instance.get()) m->loadReward_VideoAd();
        });
    auto* video = watch->gameObject().AddComponent<RewardedVideoButton>();
    video->button = watch;
    video->caption = watch->GetComponentInChildren<engine::Text>(true);
    video->readyCaption = "WATCH VIDEO - FULL HEALTH";
    button(card, "NoThanks", "NO THANKS", -380, Color(0.3f, 0.32f, 0.4f, 1), [] {
        if (auto* d = dialogs()) d->cross();
    });
}

void buildPlayerSelect(GameObject* root, kit::UIManager& screens) {
    GameObject* screen = dialog(root, screens, kPlayerSelectScreen, "CHANGE FIGHTER", kAccent);
    GameObject* card = &screen->transform().GetChild(0)->gameObject();
    // Widened after dialog() has built it; the title is anchored to the top centre and so stays in
    // the middle.
    card->GetComponent<engine::UIRect>()->SetSize({1160, 560});
    int i = 0;
    for (const FighterDefinition& f : Fighters()) {
        // Four columns centred on the card, 270 apart: index 0 gives -1.5 * 270 = -405, index 3
        // gives 405, and index 5 falls in column 1 at -135 in the second row. Slots are 250 wide,
        // which leaves 20 between them. The two rows hold eight fighters; an index of 8 would land
        // on the slot of index 4.
        float x = (static_cast<float>(i % 4) - 1.5f) * 270.0f;
        float y = i < 4 ? -205.0f : -385.0f;
        GameObject* slot = MakeAnchoredRect(card, "Pick " + f.id, {0.5f, 1}, {250, 160}, {x, y});
        auto* border = slot->AddComponent<engine::Image>();
        auto* p = slot->AddComponent<kit::PortraitButton>();
        p->border = border;
        p->fighter = engine::Resources::LoadBlueprint(PlayerBlueprintName(f));
        p->hudPortrait = FighterHudPortrait(f);
        // A pick is only recorded here, so the player can change it freely; the panel handler is
        // told when CONTINUE is pressed.
        p->onPicked.AddListener([](engine::BlueprintRef fighter, std::shared_ptr<engine::Sprite> picture) {
            game::SelectedFighter::fighterTemplate = fighter;
            game::SelectedFighter::hudPortrait = std::move(picture);
        });
        GameObject* pic = MakeAnchoredRect(slot, "Picture", {0, 0.5f}, {130, 130}, {75, 0});
        auto* image = pic->AddComponent<engine::Image>();
        image->sprite = p->hudPortrait;
        // Lets a tap on the picture through to the slot behind it, which carries the button.
        image->raycastTarget = false;
        GameObject* label = MakeAnchoredRect(slot, "Name", {1, 0.5f}, {110, 140}, {-60, 0});
        MakeCaption(label, "Text", f.displayName, 20);
        ++i;
    }
    MakeAnchoredButton(card, "Continue", "CONTINUE", {0.5f, 0}, {360, 70}, {0, 50}, kGood, [] {
        if (auto* p = panels()) p->onClickContinue();
    });
}

GameObject* buildInterface() {
    GameObject* root = kit::BuildUserInterface();
    auto* screens = root->GetComponent<kit::UIManager>();
    // Screens draw under the fader: move the fader to the end of the list after building them.
    GameObject* fader = screens->fader ? &screens->fader->gameObject() : nullptr;
    // The HUD comes first because the pause card below adds its opponent label to the keeper.
    game::HealthBar* keeper = buildHud(root, *screens);

    GameObject* paused = dialog(root, *screens, kPausedScreen, "PAUSED", Color(1, 1, 1, 1));
    GameObject* card = &paused->transform().GetChild(0)->gameObject();
    button(card, "Resume", "RESUME", -170, kGood, [] {
        if (auto* d = dialogs()) d->Btn_Resume();
        if (auto* p = panels()) p->onClickResume();
    });
    button(card, "Restart", "RESTART ROUND", -255, kCalm, [] {
        if (auto* d = dialogs()) d->Btn_Resume();
        if (auto* p = panels()) p->onClickRestart();
    });
    // The only one of these four actions that does not call Btn_Resume on the dialogs first.
    button(card, "ChangeFighter", "CHANGE FIGHTER", -340, Color(0.45f, 0.3f, 0.7f, 1), [] {
        if (auto* p = panels()) p->SelectPlayerOnRuntime();
    });
    button(card, "Home", "MAIN MENU", -425, Color(0.3f, 0.32f, 0.4f, 1), [] {
        if (auto* d = dialogs()) d->Btn_Resume();
        if (auto* p = panels()) p->onClickHome();
    });
    // The crowd cam: holding Space (jump) flips through the fighters' pictures.
    GameObject* cam = MakeAnchoredRect(card, "CrowdCam", {0, 0}, {96, 96}, {62, 62});
    auto* camImage = cam->AddComponent<engine::Image>();
    camImage->raycastTarget = false;
    auto* cycler = cam->AddComponent<game::exaple>();
    cycler->m_image = camImage;
    for (const FighterDefinition& f : Fighters()) cycler->m_Sprite.push_back(FighterPortrait(f));
    auto crowd = CrowdSheet();
    // Added whatever the roster holds, so the list is never empty when front() is read on the next
    // line.
    cycler->m_Sprite.push_back(engine::Sprite::Create(crowd, {0, 0, 256, 128}, {0.5f, 0.5f}));
    camImage->sprite = cycler->m_Sprite.front();
    GameObject* against = MakeAnchoredRect(card, "Against", {0.5f, 1}, {560, 40}, {0, -112});
    MakeCaption(against, "Label", "OPPONENT", 20, engine::TextAnchor::MiddleLeft, Color(0.7f, 0.72f, 0.8f, 1));
    keeper->Opponentname = MakeCaption(against, "Name", "", 24, engine::TextAnchor::MiddleRight, kAccent);
    // Set after the round keeper's object name, every time the card opens.
    auto* opponentLine = paused->AddComponent<PauseOpponentCard>();
    opponentLine->name = keeper->Opponentname;
    // This is the image the crowd cam cycles through, so the two components share one picture.
    opponentLine->portrait = camImage;
    MakeAnchoredButton(
        card, "Settings", "SETTINGS", {0, 1}, {150, 60}, {95, -45}, Color(0.25f, 0.27f, 0.35f, 1),
        [] { OpenSettingsPanel(); }, 22);
    MakeAnchoredButton(
        card, "Camera", "VIEW", {1, 1}, {110, 60}, {-70, -45}, Color(0.25f, 0.27f, 0.35f, 1),
        [] {
            if (auto* p = panels()) p->camera();
        },
        24);

    GameObject* timesUp = dialog(root, *screens, kTimesUpScreen, "TIME'S UP", kAccent);
    GameObject* tcard = &timesUp->transform().GetChild(0)->gameObject();
    GameObject* tline = MakeAnchoredRect(tcard, "Line", {0.5f, 1}, {600, 60}, {0, -160});
    MakeCaption(tline, "Text", "The round clock ran out.", 30);
    // These buttons go to the dialogs on the scene's camera, while those of the two result screens
    // go to the panel handler on the interface.
    button(tcard, "Restart", "FIGHT AGAIN", -280, kGood, [] {
        if (auto* d = dialogs()) d->Btn_Restart();
    });
    button(tcard, "Home", "MAIN MENU", -370, Color(0.3f, 0.32f, 0.4f, 1), [] {
        if (auto* d = dialogs()) d->Btn_Main();
    });

    GameObject* complete = dialog(root, *screens, "LevelComplete", "YOU WIN!", Color(0.45f, 1, 0.5f, 1));
    GameObject* ccard = &complete->transform().GetChild(0)->gameObject();
    GameObject* cline = MakeAnchoredRect(ccard, "Line", {0.5f, 1}, {600, 60}, {0, -160});
    MakeCaption(cline, "Text", "Two rounds won. Ready for the next one?", 28);
    button(ccard, "Next", "NEXT FIGHT", -260, kGood, [] {
        if (auto* p = panels()) p->next();
    });
    button(ccard, "Restart", "REMATCH", -345, kCalm, [] {
        if (auto* p = panels()) p->onClickRestart();
    });
    button(ccard, "Home", "MAIN MENU", -430, Color(0.3f, 0.32f, 0.4f, 1), [] {
        if (auto* p = panels()) p->onClickHome();
    });

    GameObject* over = dialog(root, *screens, "GameOver", "YOU LOST", Color(1, 0.35f, 0.3f, 1));
    GameObject* ocard = &over->transform().GetChild(0)->gameObject();
    GameObject* oline = MakeAnchoredRect(ocard, "Line", {0.5f, 0.5f}, {600, 120}, {0, -40});
    MakeCaption(oline, "Text", "Tap anywhere to fight again", 34, engine::TextAnchor::MiddleCenter, kAccent);
    auto* restart = over->AddComponent<game::GameOverScrn_myown>();
    restart->fader = screens->fader;
    auto toMenu = [] {
        if (auto* p = panels()) p->onClickHome();
    };
    engine::Button* overHome = MakeAnchoredButton(ocard, "Home", "MAIN MENU", {0.5f, 0}, {420, 74}, {0, 60},
                                                  Color(0.3f, 0.32f, 0.4f, 1), toMenu, 32);
    // The loss screen restarts on a tap anywhere, so the menu button has to be exempt or pressing
    // it would count as a restart as well.
    restart->keepOut.push_back(&overHome->gameObject());
    restart->onBack = toMenu;

    // House ads: a native panel and a mini icon beside each result and pause card.
    AddDialogHouseAds(paused, "Pause", houseads::NativeAdtype::Pause, houseads::Adplacementtype::Pause);
    AddDialogHouseAds(complete, "Success", houseads::NativeAdtype::Success, houseads::Adplacementtype::Success);
    // Has to run before the loop below, which exempts whatever this call has placed beside the
    // card. The card itself is skipped there, so a tap on it still restarts.
    AddDialogHouseAds(over, "Fail", houseads::NativeAdtype::Fail, houseads::Adplacementtype::Fail);
    // A tap on the loss screen's ad panels opens the ad, not a restart.
    for (GameObject* child : over->children())
        if (child != ocard) restart->keepOut.push_back(child);

    buildHealthOffer(root, *screens);
    buildPlayerSelect(root, *screens);

    // Added once the screens exist, since its fields point at them. The buttons built earlier can
    // already refer to it because they ask panels() at click time, not while being built.
    auto* handlers = root->AddComponent<game::enemyDisableAccess_myown>();
    handlers->pausePanel = paused;
    handlers->sucessPanel = complete;
    handlers->failPanel = over;
    handlers->PlayerSelectPanel = screens->FindMenu(kPlayerSelectScreen);
    handlers->hood = screens->FindMenu(kHudScreen);
    handlers->buttonPause = screens->FindMenu(kHudScreen)->transform().Find("PauseButton")
                                ? &screens->FindMenu(kHudScreen)->transform().Find("PauseButton")->gameObject()
                                : nullptr;
    // Without on-screen controls under the root, the field keeps its default.
    if (GameObject* controls =
            root->transform().Find("GameControls") ? &root->transform().Find("GameControls")->gameObject() : nullptr)
        handlers->touchscreen = controls;
    handlers->Script = restart;
    // Must follow the last screen added: a screen created after this would draw over the fader.
    if (fader) fader->transform().SetAsLastSibling();
    return root;
}

}  // namespace

void RegisterFightHud() {
    // Only the builder is registered; nothing is built yet. That matters because
    // RegisterFightResources calls this before it registers the fighter blueprints that the
    // selection panel loads. An existing "UI" is kept, so calling again changes nothing.
    if (!engine::Resources::LoadBlueprint("UI")) engine::Resources::RegisterBlueprint("UI", buildInterface);
}

void BindFightHud(GameObject& mainCamera) {
    // The argument includes inactive objects in the search. With no interface there is nothing to
    // bind, and the scene's components stay as they are.
    auto* screens = engine::FindObjectOfType<kit::UIManager>(true);
    if (!screens) return;
    GameObject* root = &screens->gameObject();
    GameObject* hud = screens->FindMenu(kHudScreen);
    // Accepts a null parent, so lookups can be chained: with no HUD screen, the pause button, the
    // clock background and the clock label all come out null instead of crashing.
    auto find = [](GameObject* under, const std::string& path) -> GameObject* {
        if (!under) return nullptr;
        engine::Transform* t = under->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    };
    GameObject* controls = find(root, "GameControls");
    GameObject* pause = find(hud, "PauseButton");
    GameObject* clockBg = find(hud, "ClockBackground");
    // The dialogs and the clock are new with each scene load while the screens are not, so these
    // pointers have to be set again every time.
    if (auto* d = mainCamera.GetComponent<game::GameDialogs>()) {
        d->paused = screens->FindMenu(kPausedScreen);
        d->timesup = screens->FindMenu(kTimesUpScreen);
        d->DiagetHealth = screens->FindMenu(kGetHealthScreen);
        d->GameControls = controls;
        d->btn_Paused = pause;
        d->timebg = clockBg;
        d->lvlComplete = engine::AudioClip::Load("LevelComplete");
        d->lvlfail = engine::AudioClip::Load("LevelFail");
        d->buttonSound = engine::AudioClip::Load("ButtonClick");
    }
    if (auto* c = mainCamera.GetComponent<game::TimeController>()) {
        GameObject* label = find(clockBg, "Clock");
        c->timeTM = label ? label->GetComponent<engine::Text>() : nullptr;
        c->buttonPaused = pause;
        c->GameControls = controls;
    }
    // The interface keeps its state between scenes, so anything the last round hid is still hidden
    // and must be switched on again.
    if (controls) controls->SetActive(true);
    PlayerSettings::ApplyPads(controls);
    if (clockBg) clockBg->SetActive(true);
    // The timed level hides the scores; a fight shows them again.
    if (GameObject* scores = find(hud, "Scores")) scores->SetActive(true);
    // The fighter's name over its bar, and its picture when none was picked (a direct start).
    if (GameObject* fighter = GameObject::FindWithTag("Player")) {
        // Null when the object's name matches no known fighter; the label then keeps its previous
        // text, but the fighter is still dressed below.
        if (const FighterDefinition* f = FighterOfObjectName(fighter->name)) {
            if (GameObject* label = find(hud, "PlayerBar/PlayerName/Text"))
                label->GetComponent<engine::Text>()->text = f->displayName;
            // Filled only when empty, so a picture chosen on a selection screen is not
            // overwritten.
            if (!game::SelectedFighter::hudPortrait) game::SelectedFighter::hudPortrait = FighterHudPortrait(*f);
        }
        CoinShop::DressFighter(*fighter);
    }
    // Called by hand because the handler wakes once with the interface, not with each scene. It
    // comes last, after the controls, clock and scores have been shown again.
    if (auto* p = game::enemyDisableAccess_myown::instance.get()) p->Onwake();
}

}  // namespace content
