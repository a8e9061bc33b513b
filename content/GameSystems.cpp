// The screens go after the input system and the window, whose input step they read.
#include "content/GameSystems.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/ui/UISystem.h"

namespace content {

bool AddGameSystems(engine::Engine& engine, const GameSystemsSetup& setup) {
    engine.AddSystem<engine::InputSystem>();
    if (setup.addDisplay && !setup.addDisplay(engine)) return false;
    engine.AddSystem<engine::UISystem>();
    engine.AddSystem<engine::PhysicsSystem>();
    engine.AddSystem<engine::AnimationSystem>();
    engine.AddSystem<engine::AudioSystem>(setup.audio);
    return true;
}

}  // namespace content
