// The service stand-ins' engine systems: added at start-up by whoever makes the engine, never as a
// side effect of first use.
#include "services/EngineSystems.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "services/AdSandbox.h"
#include "services/GifDecoder.h"
#include "services/detail/AdSandboxPump.h"
#include "services/detail/GifDecodeWorker.h"
#include "services/detail/RealTimeQueue.h"

using services::AdSandbox;
using services::GifDecoder;

// A bare engine (not the test harness, which adds them to every engine it makes).
TEST(ServiceEngineSystems, notAddedOnFirstUse_theUseFailsAndSaysWhy_untilAddedAtStart) {
    engine::Debug::StartCapture();
    engine::Engine e;
    bool posted = false;
    int decoded = 0;
    auto countDecode = [&](std::optional<std::vector<services::GifFrame>>, int, int, int) { ++decoded; };
    AdSandbox::Post(0, [&] { posted = true; });
    GifDecoder::GetTextureList({1, 2, 3}, countDecode);
    for (int i = 0; i < 3; ++i) e.RunFrame(0.1);
    EXPECT_FALSE(posted);
    EXPECT_EQ(decoded, 0);
    EXPECT_EQ(e.GetSystem<services::detail::AdSandboxPump>(), nullptr);
    EXPECT_EQ(e.GetSystem<services::detail::GifDecodeWorker>(), nullptr);
    EXPECT_EQ(e.GetSystem<services::detail::RealTimeQueue>(), nullptr);
    EXPECT_TRUE(engine::Debug::ContainsSubstring("ad sandbox: this engine has no pump"));
    EXPECT_TRUE(engine::Debug::ContainsSubstring("GIF decode: no decode worker"));

    services::AddEngineSystems(e);
    EXPECT_NE(e.GetSystem<services::detail::AdSandboxPump>(), nullptr);
    EXPECT_NE(e.GetSystem<services::detail::GifDecodeWorker>(), nullptr);
    EXPECT_NE(e.GetSystem<services::detail::RealTimeQueue>(), nullptr);
    AdSandbox::Post(0, [&] { posted = true; });
    GifDecoder::GetTextureList({1, 2, 3}, countDecode);
    // The decode runs on the worker's thread: wait for it in real time.
    for (int i = 0; i < 2000 && (!posted || decoded == 0); ++i) {
        e.RunFrame(0.1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(posted);
    EXPECT_EQ(decoded, 1);
    engine::Debug::StopCapture();
}
