// A loopback server with the house-ad pictures the build ships in its "server" folder, and a
// look at what the cache left in the persistent folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <thread>

#include "engine/core/Time.h"
#include "engine/core/platform/WebRequest.h"
#include "engine/testing/TestEngine.h"
#include "engine/testing/TestHttpServer.h"
#include "houseads/detail/GifFrameStore.h"
#include "houseads/detail/PictureDecode.h"
#include "services/GifDecoder.h"

namespace housetest {

inline std::filesystem::path ServerDir() {
    return std::filesystem::path(std::getenv("RINGSIDE_ASSETS")) / ".." / "server";
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Serves every shipped picture at /icons/..., /gif/..., /fullscreen/...
inline void ServeShipped(engine::testing::TestHttpServer& server) {
    for (const char* folder : {"icons", "gif", "fullscreen"})
        for (const auto& e : std::filesystem::directory_iterator(ServerDir() / folder)) {
            const std::string type = e.path().extension() == ".gif" ? "image/gif" : "image/png";
            server.Serve("/" + std::string(folder) + "/" + e.path().filename().string(), ReadFile(e.path()), 200, type);
        }
}

// Every file of the persistent folder but the preferences, with its last write time.
inline std::map<std::string, std::filesystem::file_time_type> CacheFiles(const std::filesystem::path& dir) {
    std::map<std::string, std::filesystem::file_time_type> out;
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
        const auto name = e.path().filename().string();
        if (name.rfind("prefs.sqlite", 0) != 0) out[name] = e.last_write_time();
    }
    return out;
}

// Steps frames (giving the decoders' threads time) until `done` or about 10 s of wall time.
template <class Done>
bool StepUntil(engine::testing::TestEngine& engine, Done done) {
    for (int i = 0; i < 5000; ++i) {
        if (done()) return true;
        engine.step();
        // Downloads and decodes run on other threads in real time while the frames run on the
        // virtual clock: give them real time whenever something is in flight.
        if (services::GifDecoder::pendingCount() > 0 || engine::WebRequest::openCount() > 0 ||
            houseads::detail::PictureDecode::pendingCount() > 0 || houseads::detail::GifFrameStore::pendingCount() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
}

// Waits (real time, bounded) until the pictures being decoded off the main thread are done, so a
// routine waiting for one resumes on the next frame, as it would on a device where a frame lasts
// longer than a small picture's decoding.
inline void SettleDecodes() {
    for (int i = 0; i < 5000 && houseads::detail::PictureDecode::pendingCount() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// `frames` frames, each followed by SettleDecodes.
inline void Step(engine::testing::TestEngine& engine, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
        engine.step();
        SettleDecodes();
    }
}

// Frames (at least one) until `seconds` of unscaled time have passed, each followed by SettleDecodes.
inline void Advance(engine::testing::TestEngine& engine, double seconds) {
    const double end = engine::Time::unscaledTimeD + seconds - 1e-9;
    do {
        engine.step();
        SettleDecodes();
    } while (engine::Time::unscaledTimeD < end);
}

}  // namespace housetest
