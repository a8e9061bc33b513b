// Each streak is a thin unlit box pointing away from the centre; the burst moves them outwards
// and thins them on game time, so slow motion and pauses hold the spark too.
#include "content/HitSparks.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"

namespace content {

namespace {

using engine::Vector3;

class SparkBurst : public engine::MonoBehaviour {
public:
    static constexpr float kLife = 0.18f;
    struct Streak {
        engine::Ref<engine::GameObject> go;
        Vector3 direction;
        float length;
    };
    std::vector<Streak> streaks;
    engine::Ref<engine::GameObject> core;

    // Position and size both follow t, the share of kLife used up, held at 1 so a long frame
    // cannot push a size below zero. Halfway through (t = 0.5) a 0.42 streak sits about 0.305 from
    // the centre, is 0.252 long and 0.0275 thick.
    void Update() override {
        age_ += engine::Time::deltaTime;
        float t = std::min(1.0f, age_ / kLife);
        for (Streak& s : streaks) {
            if (!s.go) continue;
            float out = 0.08f + 0.45f * t;
            float len = s.length * (1.0f - t * 0.8f);
            s.go->transform().SetLocalPosition(s.direction * out);
            s.go->transform().SetLocalScale({0.035f * (1.0f - t) + 0.01f, 0.035f * (1.0f - t) + 0.01f, len});
        }
        if (core) {
            float r = 0.22f * (1.0f - t);
            core->transform().SetLocalScale({r, r, r});
        }
        // The burst sits on the root that buildSpark makes, so it ends the effect itself and
        // whoever created the effect need not keep hold of it.
        if (age_ >= kLife) engine::Destroy(&gameObject());
    }

private:
    float age_ = 0.0f;
};

engine::GameObject* buildSpark() {
    engine::GameObject* root = engine::GameObject::Create("HitEffect");
    auto* burst = root->AddComponent<SparkBurst>();
    // Each call makes a separate material, so changing one part's colour leaves the others alone.
    auto glow = [](engine::Color c) {
        auto m = engine::Material::Colored(c);
        m->unlit = true;
        return m;
    };
    // Eight streaks in the plane the camera sees, each a little off the last, two longer ones.
    for (int i = 0; i < 8; ++i) {
        // The step is an eighth of a turn, and odd streaks get 0.3 rad more, so i = 1 lies at
        // about 1.085 rad. The z part stays within 0.25 either way, for a little depth.
        float a = static_cast<float>(i) * 0.785398f + 0.3f * static_cast<float>(i % 2);
        Vector3 dir{std::cos(a), std::sin(a), 0.25f * std::sin(a * 3.0f)};
        engine::GameObject* streak = engine::GameObject::Create("Streak", root);
        // Turns the box's z axis along its direction, which is why Update puts the length into the
        // z scale.
        streak->transform().SetLocalRotation(engine::Quaternion::LookRotation(dir));
        auto* r = streak->AddComponent<engine::MeshRenderer>(
            engine::PrimitiveType::Box, glow(i % 3 == 0 ? engine::Color(1, 1, 0.85f) : engine::Color(1, 0.78f, 0.2f)));
        r->castShadows = false;
        r->receiveShadows = false;
        // Update works from this stored length and not from the current scale, so the shrinking
        // does not compound.
        burst->streaks.push_back({streak, dir, i % 4 == 0 ? 0.42f : 0.28f});
    }
    engine::GameObject* core = engine::GameObject::Create("Core", root);
    auto* r = core->AddComponent<engine::MeshRenderer>(engine::PrimitiveType::Sphere, glow({1, 1, 0.9f}));
    r->castShadows = false;
    burst->core = core;
    return root;
}

}  // namespace

void RegisterHitSparks() {
    // A "HitEffect" blueprint that is already there is kept, so a repeated call does not register
    // it twice.
    if (!engine::Resources::LoadBlueprint("HitEffect")) engine::Resources::RegisterBlueprint("HitEffect", buildSpark);
}

}  // namespace content
