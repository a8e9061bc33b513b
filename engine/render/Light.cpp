#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace engine {

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::active() {
    if (!Engine::exists()) return nullptr;
    for (Component* c : Engine::current().components())
        if (auto* l = dynamic_cast<Light*>(c); l && !c->destroyPending_ && l->isActiveAndEnabled()) return l;
    return nullptr;
}

}  // namespace engine
