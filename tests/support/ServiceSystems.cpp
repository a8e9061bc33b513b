// Linked into every test and benchmark program that has the service stand-ins: each test engine
// gets their engine systems at start-up, as the app's engine does (services::AddEngineSystems).
#include "engine/testing/TestEngine.h"
#include "services/EngineSystems.h"

namespace {
[[maybe_unused]] const bool registered = [] {
    engine::testing::TestEngine::AddToEveryEngine([](engine::Engine& e) { services::AddEngineSystems(e); });
    return true;
}();
}  // namespace
