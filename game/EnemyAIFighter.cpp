// The component set and settings every opponent shares; see EnemyAIFighter.h.
#include "game/EnemyAIFighter.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/EnemyAI.h"
#include "game/UnitAnimator.h"
#include "game/detail/FighterBody.h"

namespace game {

EnemyAIFighter EnemyAIFighter::Build(const std::string& name,
                                     std::shared_ptr<const engine::AnimatorController> controller) {
    detail::FighterBody body = detail::FighterBody::Build(name, "Enemy");
    EnemyAIFighter f;
    f.root = body.root;
    f.ai = f.root->AddComponent<EnemyAI>();
    // The AI is switched on here; callers that want a waiting opponent clear enableAI again on the
    // returned struct.
    f.ai->enableAI = true;
    f.ai->CollisionLayer.value = engine::LayerMask::GetMask({"Environment"});
    // Start looks up a component just where its reference is still empty, so handing over the
    // body's own parts here spares that search.
    f.ai->rb = body.rigidbody;
    f.ai->capsule = body.capsule;

    // The model fields of body are read after this call, and controller is moved from, so it can't
    // be used below.
    body.AddModel(std::move(controller));
    f.model = body.model;
    f.unitAnimator = body.unitAnimator;
    f.ai->animator = f.unitAnimator;
    f.ai->GFX = f.model;
    return f;
}

}  // namespace game
