// The ad manager blueprint "AdManager": one object carrying the mediation manager, every network
// adapter, the placement helper, the banner positions and the debugger overlay. It survives scene
// loads; the start-up scene instantiates it once per process.
#pragma once

namespace engine {
class GameObject;
}

namespace mediation {

constexpr const char* kAdManagerBlueprint = "AdManager";

// Registers the blueprint with Resources (idempotent).
void RegisterAdManagerBlueprint();
// The live ad manager object, created from the blueprint when there is none yet.
engine::GameObject* EnsureAdManager();

}  // namespace mediation
