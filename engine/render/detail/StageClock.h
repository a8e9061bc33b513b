// Times the stages of a frame for the benchmarks: when on, each lap waits for the GPU to finish
// what the stage issued and returns the milliseconds since the previous lap. Off, it costs nothing.
#pragma once

#include <chrono>

namespace engine::detail {

class StageClock {
public:
    bool on = false;
    void start();
    double lap();

private:
    std::chrono::steady_clock::time_point last_;
};

}  // namespace engine::detail
