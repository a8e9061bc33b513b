// Where the frames' time goes, stage by stage in the engine's frame order: summed over every
// frame run while it is attached (Engine::SetStageTimes), for benchmarks and profiling runs.
#pragma once

#include <array>
#include <cstdint>

namespace engine {

struct FrameStageTimes {
    enum Stage { kFixed, kInput, kUpdate, kRoutines, kAnimation, kLateUpdate, kRender, kEndOfFrame, kStageCount };
    static constexpr std::array<const char*, kStageCount> names{"fixed",     "input",       "update", "routines",
                                                                "animation", "late_update", "render", "end_of_frame"};

    std::array<double, kStageCount> seconds{};
    std::uint64_t frames = 0;

    double total() const {
        double sum = 0.0;
        for (double s : seconds) sum += s;
        return sum;
    }
};

}  // namespace engine
