// The roster: four super-heroes and four robots, each with its own figure, health and moves.
#include "content/Fighters.h"

#include "content/FighterAnimations.h"
#include "content/FighterFigures.h"
#include "content/FighterMoves.h"
#include "engine/math/Quaternion.h"

namespace content {

namespace {

using engine::Color;

// How a line-up's blows sound and how far a fighter of that build reaches.
struct Style {
    // Used for the first two punches and the ground punch; the third punch takes the heavy sound
    // instead.
    std::string punchHit;
    std::string heavyPunchHit;
    std::string kickHit;
    // Shared by the third kick and the jump kick.
    std::string heavyKickHit;
    // Added to the distance of every hit box centre and to nothing else, so a bonus moves the box
    // forward without making it larger: with 0.08 a punch centred at 0.85 lands at 0.93.
    float reachBonus = 0.0f;  // bulky fighters reach a little further
};

// Damage per move; a 0 in kick3 gives a two-kick chain.
struct MoveDamage {
    // The roster fills these nine numbers by position. All are ints, so swapping two fields here
    // still compiles and quietly hands each fighter the wrong damage.
    int punch1, punch2, punch3;
    int kick1, kick2, kick3;
    int jumpKick, groundPunch, groundKick;
};

// Leaves defenceOverride at its default of false; a move that needs it gets the flag in the
// roster, after the fighter is built.
MoveEffect effect(int damage, const std::string& sfx, float reach, float height, float size, bool knockDown = false) {
    MoveEffect e;
    e.damage = damage;
    e.hitSFX = sfx;
    e.reach = reach;
    e.height = height;
    e.size = size;
    e.knockDown = knockDown;
    return e;
}
// The box is 0.7 high around 1.25, so it covers heights from 0.9 to 1.6 above the feet.
MoveEffect punch(int damage, const std::string& sfx, const Style& s) {
    return effect(damage, sfx, 0.85f + s.reachBonus, 1.25f, 0.7f);
}
// At the default height the box covers 0.525 to 1.275; the third kick passes 1.2 and so covers
// 0.825 to 1.575.
MoveEffect kick(int damage, const std::string& sfx, const Style& s, float height = 0.9f) {
    return effect(damage, sfx, 1.0f + s.reachBonus, height, 0.75f);
}

// Fills the moves and a first attack list; the roster below sets knock-downs and overrides.
void addMoves(FighterDefinition& f, const MoveDamage& d, const Style& s) {
    // The strings are animator triggers by which the shared timing is looked up, so a misspelt one
    // still compiles but leaves the move with the default duration.
    f.PunchCombo = {MakeMove("Punch1", punch(d.punch1, s.punchHit, s)),
                    MakeMove("Punch2", punch(d.punch2, s.punchHit, s)),
                    MakeMove("Punch3", effect(d.punch3, s.heavyPunchHit, 0.8f + s.reachBonus, 1.35f, 0.8f))};
    f.KickCombo = {MakeMove("Kick1", kick(d.kick1, s.kickHit, s)), MakeMove("Kick2", kick(d.kick2, s.kickHit, s))};
    // KickCombo has a third entry only when kick3 is above 0. Roster code may index KickCombo[2]
    // only for such fighters; for the others that would read past the end.
    if (d.kick3 > 0) f.KickCombo.push_back(MakeMove("Kick3", kick(d.kick3, s.heavyKickHit, s, 1.2f)));
    // The one move that knocks down for every fighter; the roster switches the others on one by
    // one.
    f.JumpKickData = MakeMove("JumpKick", effect(d.jumpKick, s.heavyKickHit, 0.9f + s.reachBonus, 0.9f, 0.9f, true));
    // Both ground boxes are centred at 0.25 with an edge of 0.8, so they run from below the floor
    // up to 0.65, low enough for a fighter who is lying down.
    f.GroundPunchData = MakeMove("GroundPunch", effect(d.groundPunch, s.punchHit, 0.9f + s.reachBonus, 0.25f, 0.8f));
    f.GroundKickData = MakeMove("GroundKick", effect(d.groundKick, s.kickHit, 0.7f + s.reachBonus, 0.25f, 0.8f));
    // These are copies, so a flag set on a combo move later does not reach the list. A fighter
    // that changes a listed move has to assign its list again afterwards. Captain Volt is the one
    // fighter that keeps this list.
    f.AttackList = {f.PunchCombo[0], f.PunchCombo[1], f.KickCombo[0]};
}

void heroVoices(FighterDefinition& f) {
    f.hitVoiceSFX = "HeroHitVoice";
    f.knockdownVoiceSFX = "HeroKnockdownVoice";
    f.DeathVoiceSFX = "HeroDeathVoice";
    f.jumpUpVoice = "HeroJumpVoice";
}

void robotVoices(FighterDefinition& f) {
    f.hitVoiceSFX = "RobotHitVoice";
    f.knockdownVoiceSFX = "RobotKnockdownVoice";
    f.DeathVoiceSFX = "RobotDeathVoice";
    f.jumpUpVoice = "RobotJumpVoice";
}

FighterDefinition hero(std::string id, std::string name, int hp, float speed, const HeroLook& look,
                       const MoveDamage& damage, float reachBonus = 0.0f) {
    FighterDefinition f;
    f.id = std::move(id);
    f.displayName = std::move(name);
    f.lineUp = LineUp::SuperHeroes;
    f.maxHp = hp;
    f.walkSpeedFactor = speed;
    // The sounds go in by position, in the order of Style's fields.
    addMoves(f, damage, {"PunchHit", "HeavyPunchHit", "KickHit", "HeavyKickHit", reachBonus});
    heroVoices(f);
    // Reads f.id because the parameter id was moved from above and no longer holds the name.
    f.figure = HeroFigure(f.id, look);
    return f;
}

FighterDefinition robot(std::string id, std::string name, int hp, float speed, const RobotLook& look,
                        const MoveDamage& damage, float reachBonus = 0.0f) {
    FighterDefinition f;
    f.id = std::move(id);
    f.displayName = std::move(name);
    f.lineUp = LineUp::Robots;
    f.maxHp = hp;
    f.walkSpeedFactor = speed;
    // Light punches and light kicks share one metallic sound here, while the heavy blows sound the
    // same as the heroes'.
    addMoves(f, damage, {"MetalHit", "HeavyPunchHit", "MetalHit", "HeavyKickHit", reachBonus});
    robotVoices(f);
    f.figure = RobotFigure(f.id, look);
    return f;
}

// Each fighter is pushed first and then adjusted through r.back(), so its adjustments must stand
// before the next push. The push order is also the order in which Fighters and FightersOf hand the
// roster out.
std::vector<FighterDefinition> buildRoster() {
    std::vector<FighterDefinition> r;

    // Super-heroes.
    HeroLook volt{.suit = {0.12f, 0.25f, 0.75f},
                  .trim = {0.95f, 0.8f, 0.1f},
                  .accent = {1.0f, 0.9f, 0.2f},
                  .cape = {0.8f, 0.1f, 0.1f},
                  .emblem = EmblemShape::Disc,
                  .bulk = 1.05f};
    r.push_back(hero("CaptainVolt", "Captain Volt", 100, 1.0f, volt, {9, 10, 16, 11, 15, 0, 13, 10, 12}));
    r.back().defendChance = 40;

    // Designated initialisers must follow the order of the fields in HeroLook. A field left out
    // keeps its default, here the skin colour.
    HeroLook hawk{.suit = {0.75f, 0.08f, 0.1f},
                  .trim = {0.85f, 0.65f, 0.2f},
                  .accent = {0.08f, 0.08f, 0.08f},
                  .cape = {0.45f, 0.03f, 0.05f},
                  .mask = true,
                  .emblem = EmblemShape::Diamond,
                  .bulk = 0.9f,
                  .height = 1.03f};
    r.push_back(hero("CrimsonHawk", "Crimson Hawk", 105, 1.15f, hawk, {7, 8, 12, 8, 10, 14, 12, 9, 11}));
    // Index 2 exists because this fighter's kick3 damage is 14, not 0.
    r.back().KickCombo[2].knockDown = true;
    r.back().AttackList = {r.back().KickCombo[0], r.back().PunchCombo[0], r.back().KickCombo[1]};
    r.back().defendChance = 35;

    // No cape is given, so the transparent default stands and the figure goes without one.
    HeroLook titan{.suit = {0.15f, 0.5f, 0.2f},
                   .trim = {0.75f, 0.77f, 0.8f},
                   .accent = {0.95f, 0.95f, 0.95f},
                   .skin = {0.62f, 0.45f, 0.33f},
                   .emblem = EmblemShape::Bar,
                   .bulk = 1.25f,
                   .height = 1.06f};
    r.push_back(hero("TitanShield", "Titan Shield", 85, 0.85f, titan, {9, 11, 14, 11, 13, 0, 14, 11, 13}, 0.05f));
    r.back().PunchCombo[2].knockDown = true;
    r.back().KickCombo[1].knockDown = true;
    // Assigned after the flags above, so the copied third punch knocks down in this list too.
    r.back().AttackList = {r.back().PunchCombo[0], r.back().PunchCombo[2], r.back().KickCombo[0]};
    r.back().defendChance = 55;

    HeroLook shade{.suit = {0.35f, 0.12f, 0.5f},
                   .trim = {0.1f, 0.08f, 0.12f},
                   .accent = {0.75f, 0.7f, 0.9f},
                   .skin = {0.85f, 0.7f, 0.58f},
                   .cape = {0.08f, 0.06f, 0.1f},
                   .mask = true,
                   .emblem = EmblemShape::Disc,
                   .bulk = 0.95f,
                   .height = 0.98f};
    r.push_back(hero("NightShade", "Night Shade", 90, 1.05f, shade, {7, 9, 13, 9, 11, 14, 12, 9, 11}));
    r.back().KickCombo[2].knockDown = true;
    r.back().KickCombo[2].DefenceOverride = true;  // the spinning kick breaks a guard
    // Copies the third kick with both flags already set, so the listed one also knocks down and
    // overrides a defence.
    r.back().AttackList = {r.back().PunchCombo[0], r.back().KickCombo[1], r.back().KickCombo[2]};
    r.back().defendChance = 45;

    // Robots.
    RobotLook bolt{.armour = {0.55f, 0.58f, 0.62f},
                   .frame = {0.25f, 0.27f, 0.3f},
                   .visor = {1.0f, 0.15f, 0.1f},
                   .face = {0.4f, 0.42f, 0.46f},
                   .bulk = 1.05f};
    r.push_back(robot("IronBolt", "Iron Bolt", 105, 1.0f, bolt, {10, 12, 16, 13, 15, 0, 13, 10, 12}));
    r.back().PunchCombo[2].knockDown = true;
    // A long list: the gun (added by the armoury, after these) aims for 1.5 s, a free moment for
    // a fighter close by, so it comes only after six blows.
    r.back().AttackList = {r.back().PunchCombo[0], r.back().KickCombo[0], r.back().PunchCombo[2],
                           r.back().PunchCombo[1], r.back().KickCombo[0], r.back().PunchCombo[2]};
    r.back().defendChance = 60;

    RobotLook crusher{.armour = {0.95f, 0.75f, 0.1f},
                      .frame = {0.12f, 0.12f, 0.12f},
                      .visor = {1.0f, 0.5f, 0.0f},
                      .face = {0.3f, 0.3f, 0.3f},
                      .antenna = false,
                      .bulk = 1.35f,
                      .height = 1.05f};
    r.push_back(robot("CrusherX", "Crusher X", 90, 0.8f, crusher, {7, 8, 11, 9, 10, 0, 12, 9, 11}, 0.08f));
    r.back().PunchCombo[2].knockDown = true;
    r.back().KickCombo[1].knockDown = true;
    // Holds neither of the two moves flagged above, so no blow in this list knocks down.
    r.back().AttackList = {r.back().PunchCombo[0], r.back().KickCombo[0], r.back().PunchCombo[1]};
    r.back().defendChance = 55;

    RobotLook ninja{.armour = {0.1f, 0.1f, 0.12f},
                    .frame = {0.1f, 0.35f, 0.2f},
                    .visor = {0.2f, 1.0f, 0.4f},
                    .face = {0.15f, 0.16f, 0.18f},
                    .head = RobotHead::Dome,
                    .shoulderPlates = false,
                    .bulk = 0.85f,
                    .height = 1.02f};
    r.push_back(robot("CircuitNinja", "Circuit Ninja", 100, 1.2f, ninja, {9, 10, 13, 11, 13, 16, 12, 9, 11}));
    r.back().KickCombo[2].knockDown = true;
    // Six blows before each knife throw (added by the armoury), as for the gun.
    r.back().AttackList = {r.back().KickCombo[0],  r.back().KickCombo[1], r.back().KickCombo[2],
                           r.back().PunchCombo[0], r.back().KickCombo[1], r.back().KickCombo[2]};
    r.back().defendChance = 65;

    RobotLook omega{.armour = {0.55f, 0.1f, 0.12f},
                    .frame = {0.7f, 0.72f, 0.75f},
                    .visor = {0.2f, 0.9f, 1.0f},
                    .face = {0.6f, 0.62f, 0.66f},
                    .head = RobotHead::Dome,
                    .antenna = false,
                    .bulk = 1.1f,
                    .height = 1.08f};
    // The bonus of 0.03 puts the first two punches at 0.88, the third at 0.83 and the kicks at
    // 1.03.
    r.push_back(robot("OmegaCore", "Omega Core", 115, 0.95f, omega, {8, 10, 14, 10, 13, 0, 12, 9, 11}, 0.03f));
    r.back().PunchCombo[2].knockDown = true;
    r.back().AttackList = {r.back().PunchCombo[0], r.back().PunchCombo[1], r.back().KickCombo[0],
                           r.back().PunchCombo[2]};
    r.back().defendChance = 45;
    return r;
}

}  // namespace

const std::vector<FighterDefinition>& Fighters() {
    // Built on the first call and const from then on, so the pointers returned by FightersOf and
    // FindFighter stay valid until the program shuts down.
    static const std::vector<FighterDefinition> roster = buildRoster();
    return roster;
}

// The pointers refer to entries of the shared roster, so callers must not delete them.
std::vector<const FighterDefinition*> FightersOf(LineUp lineUp) {
    std::vector<const FighterDefinition*> out;
    for (const FighterDefinition& f : Fighters())
        if (f.lineUp == lineUp) out.push_back(&f);
    return out;
}

// Compares the whole id, case included: "IronBolt" is found, while the display name "Iron Bolt"
// gives null.
const FighterDefinition* FindFighter(const std::string& id) {
    for (const FighterDefinition& f : Fighters())
        if (f.id == id) return &f;
    return nullptr;
}

// For a player facing d = 1 the root looks along -forward, so its local right points to world
// left; turning the figure by -90 towards local left makes it face world right.
float ModelYaw(FighterRole role) { return role == FighterRole::Player ? -90.0f : 90.0f; }

FighterModel DressFighterModel(const FighterDefinition& fighter, engine::GameObject& model, FighterRole role) {
    FighterModel m;
    m.object = &model;
    model.transform().SetLocalRotation(engine::Quaternion::Euler(0, ModelYaw(role), 0));
    m.rig = engine::Rig::Build(model, fighter.figure);
    // Without a rig there is no hand joint, so weaponBone stays null as well and callers must
    // check it before use.
    if (m.rig) m.weaponBone = m.rig->GetJoint(joint::kHandR);
    // Null when the object has no animator yet, as when BuildFighterModel calls this. The role's
    // controller is not assigned here; that is left to whoever made the object.
    m.animator = model.GetComponent<engine::Animator>();
    return m;
}

FighterModel BuildFighterModel(const FighterDefinition& fighter, engine::GameObject& root, FighterRole role) {
    engine::GameObject* object = engine::GameObject::Create("Model", &root);
    // Copied once, so changing the root's layer afterwards does not change the model's.
    object->layer = root.layer;
    object->transform().SetLocalPosition({0, 0, 0});
    FighterModel m = DressFighterModel(fighter, *object, role);
    // Replaces the null that DressFighterModel found on the new object. The animator is added only
    // once the rig's joints are in place.
    m.animator = object->AddComponent<engine::Animator>();
    m.animator->runtimeAnimatorController = FighterController(role);
    return m;
}

std::shared_ptr<game::DamageObject> SharedMove(const game::DamageObject& move) {
    // A new object for each call, so an inflictor written to it never reaches the roster or
    // another fighter using the same definition.
    return std::make_shared<game::DamageObject>(move);
}

std::vector<std::shared_ptr<game::DamageObject>> SharedMoves(const std::vector<game::DamageObject>& moves) {
    std::vector<std::shared_ptr<game::DamageObject>> out;
    out.reserve(moves.size());
    // Keeps the order and makes one object per entry, even for repeats: Iron Bolt's first kick
    // stands twice in its attack list and becomes two independent moves.
    for (const game::DamageObject& m : moves) out.push_back(SharedMove(m));
    return out;
}

}  // namespace content
