/*
 * Picks the scene's light by stopping at the first registered one that is enabled, active and not
 * waiting to be destroyed, so toggling lights can change the answer between calls.
 */
#include "engine/render/Light.h"

#include "engine/core/Engine.h"

namespace engine {

Vector3 Light::direction() const { return transform().forward(); }

Light* Light::active() {
    if (!Engine::exists()) return nullptr;
    const ComponentList& lights = Engine::current().componentsOfType<Light>();
    for (std::size_t i = 0; i < lights.size(); ++i) {
        Component* c = lights[i].component;
        if (c && !c->destroyPending_ && c->isActiveAndEnabled()) return static_cast<Light*>(lights[i].typed);
    }
    return nullptr;
}

}  // namespace engine
