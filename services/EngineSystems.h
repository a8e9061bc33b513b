// The engine systems the service stand-ins run on. Whoever makes an engine that runs them (the
// app, the tools, the tests) adds them once at start-up, after its own systems, so they always run
// in this order: the ad sandbox's pump (before Update), then at the end of a frame the GIF decode
// worker's hand-back, then the real-time queue some stand-ins answer through. Nothing adds them on
// first use.
#pragma once

namespace engine {
class Engine;
}

namespace services {

// Adds those of them the engine does not have yet.
void AddEngineSystems(engine::Engine& engine);

}  // namespace services
