#include "services/EngineSystems.h"

#include "engine/core/Engine.h"
#include "services/detail/AdSandboxPump.h"
#include "services/detail/GifDecodeWorker.h"
#include "services/detail/RealTimeQueue.h"

namespace services {

// Each system is added only if absent, so a repeated call adds no second copy. The order of these
// lines is the order in which missing systems join the engine.
void AddEngineSystems(engine::Engine& engine) {
    if (!engine.GetSystem<detail::AdSandboxPump>()) engine.AddSystem<detail::AdSandboxPump>();
    if (!engine.GetSystem<detail::GifDecodeWorker>()) engine.AddSystem<detail::GifDecodeWorker>();
    if (!engine.GetSystem<detail::RealTimeQueue>()) engine.AddSystem<detail::RealTimeQueue>();
}

}  // namespace services
