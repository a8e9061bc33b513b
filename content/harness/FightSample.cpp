/*
 * Turns the live fighters into plain value records, found through their role component and put in
 * a repeatable order, so that readers need not touch the game objects themselves.
 */
#include "content/harness/FightSample.h"

#include <algorithm>

#include "content/harness/Autopilot.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/IFighterRole.h"
#include "game/UnitAnimator.h"
#include "kit/HealthSystem.h"

namespace content {

const char* UnitStateName(game::UNITSTATE state) {
    // Indexed by the enumeration's numeric value, so the names must stay in its order; a value
    // past the end gives "UNKNOWN".
    static const char* const kNames[] = {"IDLE",        "WALK",       "JUMPING",    "LAND",      "JUMPKICK",
                                         "PUNCH",       "KICK",       "ATTACK",     "DEFEND",    "HIT",
                                         "DEATH",       "THROW",      "PICKUPITEM", "KNOCKDOWN", "KNOCKDOWNGROUNDED",
                                         "GROUNDPUNCH", "GROUNDKICK", "GROUNDHIT",  "STANDUP",   "USEWEAPON"};
    auto i = static_cast<std::size_t>(state);
    return i < std::size(kNames) ? kNames[i] : "UNKNOWN";
}

std::vector<FighterSample> SampleFighters() {
    std::vector<FighterSample> out;
    for (game::IFighterRole* role : engine::FindObjectsOfType<game::IFighterRole>()) {
        // The role is only an interface; the cast reaches the component behind it, and through
        // that the object. A role that is no component is skipped.
        auto* component = dynamic_cast<engine::Component*>(role);
        if (!component) continue;
        engine::GameObject& root = component->gameObject();
        FighterSample s;
        s.name = Autopilot::DisplayNameOf(root);
        s.player = root.CompareTag("Player");
        s.state = role->CurrentState();
        s.facing = game::ToInt(role->Facing());
        s.position = root.transform().position();
        // Without a HealthSystem hp stays 0, and without an animator anim stays empty and clipTime
        // 0.
        if (auto* health = root.GetComponent<kit::HealthSystem>()) s.hp = health->CurrentHp;
        if (auto* unit = root.GetComponentInChildren<game::UnitAnimator>(); unit && unit->animator) {
            engine::AnimatorStateInfo info = unit->animator->GetCurrentAnimatorStateInfo();
            s.anim = info.name;
            // Normalized time counts whole loops too: 2.5 on a clip of 0.8 seconds gives 2.0
            // seconds.
            s.clipTime = static_cast<double>(info.normalizedTime) * static_cast<double>(info.length);
        }
        out.push_back(std::move(s));
    }
    // The fight hash depends on this order. Fighters on the same side with equal names keep the
    // order in which they were found.
    std::stable_sort(out.begin(), out.end(), [](const FighterSample& a, const FighterSample& b) {
        if (a.player != b.player) return a.player;
        return a.name < b.name;
    });
    return out;
}

}  // namespace content
