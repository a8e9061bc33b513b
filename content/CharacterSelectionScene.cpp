// The selection screen: a stand with the chosen fighter turning on it (the 3D view, upper
// middle), the line-up choice as two big buttons, then a row of four portraits per line-up,
// Back, Continue and a loading panel. The camera frames the stand above the portrait row, so
// the preview is never covered by the buttons on a wide phone screen.
#include "content/CharacterSelectionScene.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "content/FightScene.h"
#include "content/FighterBlueprints.h"
#include "content/FighterPortraits.h"
#include "content/Fighters.h"
#include "content/HouseAdPanels.h"
#include "content/detail/ScreenKit.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/Difficulty.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/Rotate.h"
#include "kit/InputManager.h"
#include "kit/PortraitButton.h"
#include "kit/UIManager.h"
#include "menus/CharSelection_myown.h"
#include "menus/My_Image_Indicate.h"

namespace content {

using namespace screens;

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

void buildStage() {
    GameObject* sun = GameObject::Create("Key Light");
    sun->transform().SetRotation(engine::Quaternion::Euler(40, 150, 0));
    sun->AddComponent<engine::Light>()->intensity = 1.1f;
    engine::RenderSettings::ambientLight = {0.42f, 0.42f, 0.5f, 1};

    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    // The fighter on the stand fills the space between the title bar and the portrait cards: its
    // head under the title, the stand's front edge above the cards' top on a 20:9 phone too.
    cam->transform().SetPosition({0, 1.2f, 6.8f});
    cam->transform().SetRotation(engine::Quaternion::Euler(9.5f, 180, 0));
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->fieldOfView = 44;
    camera->clearColor = {0.06f, 0.07f, 0.13f, 1};
    cam->AddComponent<engine::AudioListener>();

    auto shape = [](const std::string& name, engine::PrimitiveType type, Vector3 at, Vector3 scale, Color c) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->transform().SetLocalScale(scale);
        go->AddComponent<engine::MeshRenderer>(type, engine::Material::Colored(c));
        return go;
    };
    shape("Stand", engine::PrimitiveType::Cylinder, {0, -0.1f, 0}, {2.2f, 0.1f, 2.2f}, {0.75f, 0.55f, 0.15f});
    shape("Stand Rim", engine::PrimitiveType::Cylinder, {0, -0.16f, 0}, {2.5f, 0.08f, 2.5f}, {0.2f, 0.2f, 0.26f});
    shape("Floor", engine::PrimitiveType::Box, {0, -0.7f, 0}, {30, 1, 30}, {0.12f, 0.12f, 0.18f});
    GameObject* back = shape("Backdrop", engine::PrimitiveType::Box, {0, 3, -5}, {30, 10, 0.5f}, {0.1f, 0.12f, 0.25f});
    back->GetComponent<engine::MeshRenderer>()->castShadows = false;
}

// One preview per fighter, hidden until its portrait is chosen.
std::vector<engine::Ref<GameObject>> buildPreviews() {
    std::vector<engine::Ref<GameObject>> previews;
    for (const FighterDefinition& f : Fighters()) {
        GameObject* root = GameObject::Create("Preview " + f.id);
        BuildFighterModel(f, *root, FighterRole::Player);
        root->AddComponent<game::Rotate>();
        root->SetActive(false);
        previews.emplace_back(root);
    }
    return previews;
}

// A card per fighter: the border (its colour shows default, hover or chosen) round the rendered
// picture, and the name on a dark strip under it, so it stays readable on the chosen gold.
GameObject* portraitRow(GameObject* canvas, const std::string& name, LineUp lineUp, menus::CharSelection_myown& screen,
                        int firstPreview, float bottom) {
    GameObject* row = MakeAnchoredRect(canvas, name, {0.5f, 0}, {1000, 250}, {0, bottom + 125});
    std::vector<const FighterDefinition*> fighters = FightersOf(lineUp);
    std::vector<engine::BlueprintRef> blueprints = PlayerBlueprints(lineUp);
    for (std::size_t i = 0; i < fighters.size(); ++i) {
        const FighterDefinition& f = *fighters[i];
        float x = (static_cast<float>(i) - 1.5f) * 240.0f;
        GameObject* slot = MakeAnchoredRect(row, "Portrait " + f.id, {0.5f, 0.5f}, {214, 250}, {x, 0});
        auto* border = slot->AddComponent<engine::Image>();
        auto* portrait = slot->AddComponent<kit::PortraitButton>();
        portrait->border = border;
        portrait->fighter = i < blueprints.size() ? blueprints[i] : nullptr;
        portrait->hudPortrait = FighterHudPortrait(f);
        GameObject* picture = MakeAnchoredRect(slot, "Picture", {0.5f, 1}, {194, 194}, {0, -107});
        auto* image = picture->AddComponent<engine::Image>();
        image->sprite = FighterPortrait(f);
        image->raycastTarget = false;
        GameObject* caption = MakeAnchoredRect(slot, "Name", {0.5f, 0}, {194, 42}, {0, 31});
        AddPanel(caption, engine::Color(0.05f, 0.06f, 0.11f, 0.92f));
        MakeCaption(caption, "Text", f.displayName, 24);
        int preview = firstPreview + static_cast<int>(i);
        engine::Ref<menus::CharSelection_myown> owner = &screen;
        portrait->onPicked.AddListener([owner, preview](engine::BlueprintRef, std::shared_ptr<engine::Sprite>) {
            if (owner) owner->Opponentselection(preview);
        });
    }
    row->SetActive(false);
    return row;
}

// The help pages over the selection: open on a first visit, turned by NEXT (DONE on the last
// page closes them), closed by GOT IT at any page; the HELP button in the title bar brings them
// back at the first page.
void buildHelp(GameObject* canvas, GameObject* titleBar, const std::vector<engine::Ref<GameObject>>& previews) {
    GameObject* help = MakeStretchedRect(canvas, "Help_Scree");
    // The shade catches the pointer, so nothing under the help is pressed through it.
    AddPanel(help, kDeepShade)->raycastTarget = true;
    auto* indicate = help->AddComponent<menus::My_Image_Indicate>();
    indicate->Help_Scree = help;
    GameObject* box = MakeAnchoredRect(help, "HelpBox", {0.5f, 0.5f}, {900, 460}, {0, -10});
    AddPanel(box, engine::Color(0.11f, 0.13f, 0.22f, 0.97f));
    GameObject* heading = MakeAnchoredRect(box, "HelpTitle", {0.5f, 1}, {860, 70}, {0, -50});
    MakeCaption(heading, "Text", "HOW TO PLAY", 44, engine::TextAnchor::MiddleCenter, kAccent);
    const char* pages[] = {
        "Choose a line-up, SUPER HEROES or ROBOTS, then tap a portrait to see your fighter on the stand.",
        "Tap FIGHT! to enter the arena. Punch, kick and block to win two rounds before the clock runs out.",
        "Stand on a weapon and PUNCH to pick it up. Tap HELP above to read these pages again.",
    };
    for (std::size_t i = 0; i < std::size(pages); ++i) {
        GameObject* page = MakeAnchoredRect(box, "HelpPage" + std::to_string(i + 1), {0.5f, 0.5f}, {800, 200}, {0, 10});
        MakeCaption(page, "Text", pages[i], 32);
        page->SetActive(i == 0);
        indicate->Images.emplace_back(page);
    }
    GameObject* ribbon = MakeAnchoredRect(box, "HelpNew", {0, 1}, {180, 44}, {110, -30});
    AddPanel(ribbon, kDanger);
    MakeCaption(ribbon, "Text", "NEW HERE?", 24);
    GameObject* hint = MakeAnchoredRect(box, "HelpHint", {0.5f, 0}, {600, 40}, {0, 130});
    MakeCaption(hint, "Text", "Tap NEXT to read on", 24);
    indicate->B1 = ribbon;
    indicate->B2 = hint;
    engine::Ref<menus::My_Image_Indicate> pager = indicate;
    auto turn = [pager] {
        if (pager) pager->ImageChange();
    };
    indicate->Nxt_Button =
        &MakeAnchoredButton(box, "HelpNext", "NEXT  >", {1, 0}, {200, 70}, {-130, 60}, kCalm, turn)->gameObject();
    indicate->Nxt_Button2 =
        &MakeAnchoredButton(box, "HelpNext2", "NEXT  >", {1, 0}, {200, 70}, {-130, 60}, kCalm, turn)->gameObject();
    indicate->Nxt_Button2->SetActive(false);
    // The fighters on the stand when HELP was pressed, back on the stand when the help closes.
    auto hidden = std::make_shared<std::vector<engine::Ref<GameObject>>>();
    indicate->onClosed = [hidden] {
        for (auto& preview : *hidden)
            if (preview) preview->SetActive(true);
        hidden->clear();
    };
    MakeAnchoredButton(box, "HelpClose", "GOT IT", {0, 0}, {200, 70}, {130, 60}, kGood, [pager] {
        if (pager) pager->Close();
    });
    // At the left end of the title bar: the opponent's level holds the right end.
    MakeAnchoredButton(titleBar, "HelpButton", "? HELP", {0, 0.5f}, {160, 64}, {100, 0},
                       engine::Color(0.25f, 0.27f, 0.35f, 1), [pager, previews, hidden] {
                           if (!pager) return;
                           hidden->clear();
                           for (const auto& preview : previews)
                               if (preview && preview->activeSelf()) hidden->push_back(preview);
                           pager->HelpScreen_Active();
                       });
}

}  // namespace

void BuildCharacterSelectionScene() {
    RegisterFightResources();
    // A fight's interface still alive (the selection reached without the main menu, which removes
    // it) goes now: the next fight starts with fresh round counters and no screen over this one.
    if (auto* fightInterface = engine::FindObjectOfType<kit::UIManager>(true))
        engine::Destroy(&fightInterface->gameObject());
    // A fight begins from here: its opponent is drawn anew, whatever an abandoned fight left.
    game::Opponentspawnpoint_myown::isGameOver = true;
    buildStage();
    if (!engine::FindObjectOfType<kit::InputManager>(true))
        engine::Instantiate(engine::Resources::LoadBlueprint("InputManager"));

    GameObject* canvas = MakeStretchedRect(nullptr, "Selection");
    canvas->AddComponent<engine::Canvas>();
    auto* screen = canvas->AddComponent<menus::CharSelection_myown>();
    engine::Ref<menus::CharSelection_myown> self = screen;

    GameObject* top = MakeAnchoredRect(canvas, "Title Bar", {0.5f, 1}, {1280, 90}, {0, -45});
    top->GetComponent<engine::UIRect>()->SetStretched({0, 1}, {1, 1}, {0, -90}, {0, 0});
    AddPanel(top, kDeepShade);
    MakeCaption(top, "Title", "CHOOSE YOUR FIGHTER", 44, engine::TextAnchor::MiddleCenter, kAccent);
    // The opponent's level, in the title bar's right end; a tap moves to the next level.
    auto difficultyCaption = [] { return "LEVEL: " + game::Difficulty::UpperName(game::Difficulty::Get()); };
    engine::Button* level = MakeAnchoredButton(
        top, "Difficulty", difficultyCaption(), {1, 0.5f}, {250, 60}, {-145, 0}, kCalm, [] {}, 26);
    engine::Ref<engine::Text> levelText = level->GetComponentInChildren<engine::Text>();
    level->onClick.AddListener([levelText, difficultyCaption] {
        const int next =
            (static_cast<int>(game::Difficulty::Get()) + 1) % static_cast<int>(game::Difficulty::kLevels.size());
        game::Difficulty::Set(game::Difficulty::kLevels[static_cast<std::size_t>(next)]);
        if (levelText) levelText->text = difficultyCaption();
    });

    // The portraits' names and the line-up buttons stay clear of a banner along the bottom.
    const float clearOfBanner = BottomBannerUnits(canvas) + 10;
    // The line-up choice: two big buttons low on the screen, under the empty stand.
    GameObject* choice =
        MakeAnchoredRect(canvas, "LineUpChoice", {0.5f, 0}, {1000, 220}, {0, std::max(60.0f, clearOfBanner) + 110});
    screen->selectionpanel = choice;
    screen->super = &MakeAnchoredButton(
                         choice, "SuperHeroes", "SUPER HEROES", {0.5f, 0.5f}, {460, 180}, {-250, 0}, kCalm,
                         [self] {
                             if (self) self->SuperHeroselection();
                         },
                         44)
                         ->gameObject();
    screen->robo = &MakeAnchoredButton(
                        choice, "Robots", "ROBOTS", {0.5f, 0.5f}, {460, 180}, {250, 0}, kDanger,
                        [self] {
                            if (self) self->Robotselection();
                        },
                        44)
                        ->gameObject();

    std::vector<engine::Ref<GameObject>> previews = buildPreviews();
    screen->Players = previews;
    screen->superheroPanel = portraitRow(canvas, "SuperheroPanel", LineUp::SuperHeroes, *screen, 0, clearOfBanner);
    screen->RobotPanel = portraitRow(canvas, "RobotPanel", LineUp::Robots, *screen,
                                     static_cast<int>(FightersOf(LineUp::SuperHeroes).size()), clearOfBanner);

    screen->backbtn1 = &MakeAnchoredButton(canvas, "BackToLineUps", "< BACK", {0, 1}, {220, 70}, {130, -140},
                                           engine::Color(0.25f, 0.27f, 0.35f, 1),
                                           [self] {
                                               if (self) self->onBackBtn();
                                           })
                            ->gameObject();
    screen->backbtn2 = &MakeAnchoredButton(canvas, "BackToMenu", "< MENU", {0, 1}, {220, 70}, {130, -140},
                                           engine::Color(0.25f, 0.27f, 0.35f, 1),
                                           [self] {
                                               if (self) self->onBackBtn1();
                                           })
                            ->gameObject();
    screen->ContinueButton = &MakeAnchoredButton(
                                  canvas, "Continue", "FIGHT!  >", {1, 1}, {280, 90}, {-170, -150}, kGood,
                                  [self] {
                                      if (self) self->OnContinueButtonClick();
                                  },
                                  38)
                                  ->gameObject();
    screen->ContinueButtonSFXOnClick = "ButtonStart";

    buildHelp(canvas, top, previews);

    GameObject* loading = MakeStretchedRect(canvas, "LoadingPanel");
    // The loading screen takes the taps: BACK or FIGHT! beneath it would leave or start again
    // while the arena loads.
    AddPanel(loading, engine::Color(0.02f, 0.02f, 0.05f, 0.94f))->raycastTarget = true;
    MakeCaption(loading, "Loading", "LOADING THE ARENA...", 56, engine::TextAnchor::MiddleCenter, kAccent);
    GameObject* tip = MakeAnchoredRect(loading, "Tip", {0.5f, 0}, {1100, 80}, {0, 120});
    MakeCaption(tip, "Text", "Tip: pick up a weapon with PUNCH when you stand on it", 28);
    AddLoadingNative(loading, "LoadingNative");  // house ads: the level-loading native panel
    loading->SetActive(false);
    screen->loadingPanel = loading;
}

}  // namespace content
