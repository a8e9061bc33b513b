// The component set and settings every player fighter shares; see PlayerFighter.h.
#include "game/PlayerFighter.h"

#include "engine/core/LayerMask.h"
#include "game/My_PlayerCombat.h"
#include "game/My_PlayerMovement.h"
#include "game/detail/FighterBody.h"

namespace game {

// Assembles a player fighter by putting movement and combat on a shared fighter body, then adding
// the animated model, and returns plain pointers to the parts for further setup.
PlayerFighter PlayerFighter::Build(const std::string& name,
                                   std::shared_ptr<const engine::AnimatorController> controller) {
    detail::FighterBody body = detail::FighterBody::Build(name, "Player");
    PlayerFighter f;
    f.root = body.root;
    f.movement = f.root->AddComponent<My_PlayerMovement>();
    // The ground and wall probes test only this mask; geometry on other layers neither supports
    // nor blocks the fighter.
    f.movement->CollisionLayer.value = engine::LayerMask::GetMask({"Environment"});
    f.combat = f.root->AddComponent<My_PlayerCombat>();

    body.AddModel(std::move(controller));
    f.model = body.model;
    f.unitAnimator = body.unitAnimator;
    return f;
}

}  // namespace game
