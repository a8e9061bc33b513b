// The ring's mat, apron and floor lie on the "Environment" layer (ground for the fighters' probes);
// invisible walls there keep both fighters inside the ropes. The camera looks at the ring from the
// front (world +z), a little above the fighters' heads, tilted down, so the fight line runs across
// the screen with screen right towards world -x.
#include "content/FightScene.h"

#include <memory>
#include <string>

#include "content/ArenaDressing.h"
#include "content/FightAdRoutes.h"
#include "content/FightFeedback.h"
#include "content/FightHud.h"
#include "content/FightHudBinding.h"
#include "content/FighterBlueprints.h"
#include "content/Fighters.h"
#include "content/HitSparks.h"
#include "content/OpponentArms.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Resources.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/CameraFollow.h"
#include "game/ChangeCamera.h"
#include "game/FPSReader.h"
#include "game/GameDialogs.h"
#include "game/HealthOffer.h"
#include "game/My_LevelInit.h"
#include "game/Opponentspawnpoint_myown.h"
#include "game/PlayerSpawnPoint_myown.h"
#include "game/PlayersFight.h"
#include "game/TimeController.h"
#include "game/Weapon.h"
#include "game/WeaponPickup.h"
#include "game/WeaponRules.h"
#include "game/randomrope.h"
#include "kit/CamShake.h"
#include "kit/KitResources.h"

namespace content {

namespace {

using engine::Color;
using engine::GameObject;
using engine::PrimitiveType;
using engine::Vector3;

// The ring: the fighters stay within |x| < kRingHalfWidth and |z| < kRingHalfDepth.
constexpr float kRingHalfWidth = 5.5f;
constexpr float kRingHalfDepth = 2.2f;
constexpr float kWallThickness = 3.0f;
constexpr float kSpawnX = 1.8f;  // the player at +x (screen left), the opponent at -x

// Camera: 7.5 units in front of the fight line, 3.1 above the fighters' feet, looking 18.9
// degrees down (a view angle of -30: the half turn about (0, 180, -30) pitches by
// 2 atan(30 / 180)), so the fighters stand in the upper middle of the screen, clear of the
// on-screen pads in the bottom corners, under the HUD bars. Kept within 3 units of the ring's
// centre, the view shows the opponent at the start and fighters right up to the ropes.
constexpr float kCameraDistance = 7.5f;
constexpr float kCameraHeight = 3.1f;
constexpr float kCameraViewAngle = -30.0f;
constexpr float kCameraLimit = 3.0f;
constexpr float kCameraFieldOfView = 45.0f;

std::shared_ptr<engine::Material> lit(Color c) { return engine::Material::Colored(c); }

engine::MeshRenderer* addShape(const std::string& name, PrimitiveType type, Vector3 position, Vector3 scale,
                               Color colour, bool castShadows = true) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->transform().SetLocalScale(scale);
    auto* renderer = go->AddComponent<engine::MeshRenderer>(type, lit(colour));
    renderer->castShadows = castShadows;
    return renderer;
}

// A collider on the "Environment" layer; drawn when a colour is given.
GameObject* addEnvironmentBox(const std::string& name, Vector3 centre, Vector3 size, const Color* colour) {
    GameObject* go = GameObject::Create(name);
    go->layer = engine::LayerMask::NameToLayer("Environment");
    go->transform().SetPosition(centre);
    go->AddComponent<engine::BoxCollider>()->size = size;
    if (colour) {
        GameObject* look = GameObject::Create(name + " Surface", go);
        look->transform().SetLocalScale(size);
        look->AddComponent<engine::MeshRenderer>(PrimitiveType::Box, lit(*colour))->castShadows = false;
    }
    return go;
}

void buildArena() {
    // Ground: the arena floor reaches well past the ring, so no probe ever finds a pitfall.
    const Color floor{0.16f, 0.15f, 0.18f};
    addEnvironmentBox("Arena Floor", {0, -0.7f, 0}, {40, 1, 24}, &floor);
    const Color mat{0.24f, 0.36f, 0.62f};  // blue canvas: fighters and pads stand out on it
    addEnvironmentBox("Ring Mat", {0, -0.05f, 0}, {2 * kRingHalfWidth + 1.0f, 0.1f, 2 * kRingHalfDepth + 1.0f}, &mat);
    const Color apron{0.62f, 0.10f, 0.12f};
    addShape("Ring Apron", PrimitiveType::Box, {0, -0.35f, 0},
             {2 * kRingHalfWidth + 1.3f, 0.5f, 2 * kRingHalfDepth + 1.3f}, apron, false);

    // Walls at the ropes, left and right and behind and in front of the fight line. Bodies
    // collide with the walls themselves, which lie on "Default": on the ground layer, a wall
    // touching an opponent's ground probe kept it "grounded" while a knock-down launch pushed it
    // up the wall and over it. Thin slabs on "Environment" start just beyond each wall face,
    // where the player's look-ahead (0.2) finds them and no ground probe reaches.
    const float height = 6.0f, thick = kWallThickness, gap = 0.05f;
    const int wallLayer = engine::LayerMask::NameToLayer("Default");
    for (float side : {-1.0f, 1.0f}) {
        const float x = side * (kRingHalfWidth + thick / 2), z = side * (kRingHalfDepth + thick / 2);
        const float spanX = 2 * kRingHalfWidth + 2 * thick;
        addEnvironmentBox("Wall Side", {x, height / 2, 0}, {thick, height, 12}, nullptr)->layer = wallLayer;
        addEnvironmentBox("Wall Depth", {0, height / 2, z}, {spanX, height, thick}, nullptr)->layer = wallLayer;
        addEnvironmentBox("Wall Side Face", {x + side * gap, height / 2, 0}, {thick, height, 12}, nullptr);
        addEnvironmentBox("Wall Depth Face", {0, height / 2, z + side * gap}, {spanX, height, thick}, nullptr);
    }

    // Corner posts (red and blue corners) at the far side; the near ones fade when the camera
    // comes close (arena dressing). The side facing the camera has no ropes.
    const float cx = kRingHalfWidth + 0.2f, cz = kRingHalfDepth + 0.2f;
    const Color red{0.85f, 0.16f, 0.14f}, blue{0.16f, 0.30f, 0.82f};
    for (float x : {-cx, cx})
        addShape("Corner Post", PrimitiveType::Cylinder, {x, 0.75f, -cz}, {0.2f, 0.75f, 0.2f}, x > 0 ? red : blue);
}

// Two weapons lie in the ring: a bat that wears with every swing and a steel pipe that wears
// with every hit; each leaves broken pieces.
GameObject* weaponModel(const std::string& name, Vector3 size, Color colour) {
    GameObject* go = GameObject::Create(name);
    GameObject* look = GameObject::Create("Look", go);
    look->transform().SetLocalPosition({0, 0, size.z * 0.5f});
    look->transform().SetLocalScale(size);
    look->AddComponent<engine::MeshRenderer>(PrimitiveType::Box, lit(colour))->castShadows = false;
    return go;
}

void registerWeaponResources() {
    auto once = [](const std::string& name, std::function<GameObject*()> build) {
        if (!engine::Resources::LoadBlueprint(name)) engine::Resources::RegisterBlueprint(name, std::move(build));
    };
    once("BatModel", [] { return weaponModel("BatModel", {0.09f, 0.09f, 0.8f}, {0.62f, 0.42f, 0.2f}); });
    once("PipeModel", [] { return weaponModel("PipeModel", {0.07f, 0.07f, 0.9f}, {0.7f, 0.72f, 0.78f}); });
    once("BrokenBat", [] {
        GameObject* go = weaponModel("BrokenBat", {0.09f, 0.09f, 0.35f}, {0.5f, 0.33f, 0.15f});
        engine::Destroy(go, 3.0f);
        return go;
    });
    once("BentPipe", [] {
        GameObject* go = weaponModel("BentPipe", {0.07f, 0.07f, 0.4f}, {0.55f, 0.56f, 0.6f});
        engine::Destroy(go, 3.0f);
        return go;
    });
}

void pickup(const std::string& name, Vector3 at, std::shared_ptr<game::Weapon> weapon, const char* model) {
    GameObject* item = GameObject::Create(name);
    item->transform().SetPosition(at);
    GameObject* look = engine::Instantiate(engine::Resources::LoadBlueprint(model), at + Vector3{0, 0.06f, 0},
                                           engine::Quaternion::Euler(0, 90, 90));
    look->transform().SetParent(&item->transform());
    auto* p = item->AddComponent<game::WeaponPickup>();
    p->weapon = std::move(weapon);
    p->pickupSFX = "Whoosh";
}

void buildWeapons() {
    registerWeaponResources();
    auto attack = [](int damage, const char* sfx) {
        auto d = std::make_shared<game::DamageObject>();
        d->animTrigger = "WeaponAttack";
        d->damage = damage;
        d->duration = 0.5f;
        d->hitSFX = sfx;
        d->CollSize = 0.9f;
        d->collDistance = 1.1f;
        d->collHeight = 1.2f;
        return d;
    };
    auto bat = std::make_shared<game::Weapon>();
    bat->weaponName = "Bat";
    bat->handModelPrefab = engine::Resources::LoadBlueprint("BatModel");
    bat->brokenRemains = engine::Resources::LoadBlueprint("BrokenBat");
    bat->usesLeft = 4;
    bat->degenerateType = game::DEGENERATETYPE::DEGENERATEONUSE;
    bat->attack = attack(12, "HeavyPunchHit");
    bat->useSound = "Whoosh";
    bat->breakSound = "Drop";
    pickup("Bat Pickup", {3.6f, 0, 0.6f}, bat, "BatModel");

    auto pipe = std::make_shared<game::Weapon>();
    pipe->weaponName = "Steel Pipe";
    pipe->handModelPrefab = engine::Resources::LoadBlueprint("PipeModel");
    pipe->brokenRemains = engine::Resources::LoadBlueprint("BentPipe");
    pipe->usesLeft = 3;
    pipe->degenerateType = game::DEGENERATETYPE::DEGENERATEONHIT;
    pipe->attack = attack(14, "MetalHit");
    pipe->useSound = "Whoosh";
    pipe->breakSound = "MetalHit";
    pickup("Pipe Pickup", {-3.6f, 0, -0.6f}, pipe, "PipeModel");
}

void buildLight() {
    GameObject* sun = GameObject::Create("Arena Light");
    // From above the camera's shoulder, down onto the ring.
    sun->transform().SetRotation(engine::Quaternion::Euler(55, 160, 0));
    auto* light = sun->AddComponent<engine::Light>();
    light->color = {1.0f, 0.96f, 0.9f, 1};
    light->intensity = 1.1f;
    engine::RenderSettings::ambientLight = {0.46f, 0.46f, 0.52f, 1};
}

GameObject* buildGameCamera() {
    GameObject* go = GameObject::Create("GameCamera");
    go->tag = "MainCamera";
    auto* camera = go->AddComponent<engine::Camera>();
    camera->fieldOfView = kCameraFieldOfView;
    camera->clearColor = {0.05f, 0.05f, 0.08f, 1};
    go->AddComponent<engine::AudioListener>();
    go->AddComponent<kit::CamShake>();
    auto* follow = go->AddComponent<game::CameraFollow>();
    follow->distanceToTarget = kCameraDistance;
    follow->heightOffset = -kCameraHeight;
    follow->viewAngle = kCameraViewAngle;
    follow->MinLeft = kCameraLimit;
    follow->MaxRight = -kCameraLimit;
    return go;
}

// The opponent spawn point creates no opponent unless a line-up is stored. A fight reached
// without character selection's Continue (a direct start, or the timed level after a visit of
// the selection screen that picked a fighter but no line-up) plays as Continue leaves it: the
// player's side is the super-heroes. A line-up already stored is kept.
void defaultLineUpForDirectStart() {
    int superheros = engine::PlayerPrefs::GetInt("Superheros");
    int robot = engine::PlayerPrefs::GetInt("Robot");
    bool chosen = (superheros == 1 && robot == 0) || (superheros == 0 && robot == 1);
    if (chosen) return;
    engine::PlayerPrefs::SetInt("Superheros", 1);
    engine::PlayerPrefs::SetInt("Robot", 0);
}

}  // namespace

void RegisterFightResources() {
    RegisterFightHud();
    InstallFightAdRoutes();
    game::HealthOffer::Install();
    kit::RegisterResources();
    game::WeaponRules::Install();
    RegisterHitSparks();
    RegisterFighterBlueprints();
    if (!engine::Resources::LoadBlueprint("GameCamera"))
        engine::Resources::RegisterBlueprint("GameCamera", buildGameCamera);
}

void BuildFightScene() {
    buildLight();
    buildArena();

    auto* init = GameObject::Create("LevelInit")->AddComponent<game::My_LevelInit>();
    init->createUI = true;
    init->createInputManager = true;
    init->createAudioPlayer = true;
    init->createGameCamera = true;
    init->showMenuAtStart = kHudScreen;

    // The follow camera under the name the dialogs look it up by, carrying the round clock and
    // the dialogs; a high wide view is the pause panel's alternative camera.
    GameObject* camera = engine::Instantiate(engine::Resources::LoadBlueprint("GameCamera"), Vector3::zero(),
                                             engine::Quaternion::identity());
    camera->name = "Main Camera";
    camera->AddComponent<engine::AudioSource>()->playOnAwake = false;
    camera->AddComponent<game::GameDialogs>();
    camera->AddComponent<game::TimeController>();
    GameObject* wide = GameObject::Create("Wide Camera");
    wide->transform().SetPosition({0, 6.5f, 9.5f});
    wide->transform().SetRotation(engine::Quaternion::Euler(30, 180, 0));
    wide->AddComponent<engine::Camera>()->fieldOfView = 50;
    wide->SetActive(false);
    auto* switcher = GameObject::Create("CameraSwitch")->AddComponent<game::ChangeCamera>();
    switcher->camera2 = wide;
    GameObject::Create("HudBinding")->AddComponent<FightHudBinding>()->mainCamera = camera;
    BuildArenaDressing({kRingHalfWidth, kRingHalfDepth});
    BuildWeaponSounds();
    buildWeapons();

    defaultLineUpForDirectStart();

    GameObject* playerSpot = GameObject::Create("PlayerSpawnPoint");
    playerSpot->transform().SetPosition({kSpawnX, 0, 0});
    GameObject* swapMarker = GameObject::Create("PlayerPosition");
    swapMarker->transform().SetPosition({kSpawnX, 0, 0});
    auto* playerSpawn = playerSpot->AddComponent<game::PlayerSpawnPoint_myown>();
    if (const FighterDefinition* f = FindFighter(kDefaultPlayerFighter))
        playerSpawn->defaultPlayerPrefab = engine::Resources::LoadBlueprint(PlayerBlueprintName(*f));
    playerSpawn->plyrPosition = swapMarker;

    GameObject* opponentSpot = GameObject::Create("Opponentspawnpoint");
    opponentSpot->transform().SetPosition({-kSpawnX, 0, 0});
    auto* opponentSpawn = opponentSpot->AddComponent<game::Opponentspawnpoint_myown>();
    opponentSpawn->Heros = OpponentBlueprints(LineUp::SuperHeroes);
    opponentSpawn->Robot = OpponentBlueprints(LineUp::Robots);
    opponentSpawn->mirrorsPlayer = [](const engine::Blueprint& opponent, const GameObject& player) {
        const FighterDefinition* mine = FighterOfObjectName(player.name);
        return mine && mine == FighterOfObjectName(opponent.name);
    };

    GameObject::Create("PlayersFight")->AddComponent<game::PlayersFight>();
    GameObject::Create("FightFeedback")->AddComponent<FightFeedback>();
}

}  // namespace content
