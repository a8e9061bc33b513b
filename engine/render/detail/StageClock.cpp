/*
 * Blocks in glFinish before it reads the clock, so a lap includes the GPU work issued since start
 * or the previous lap.
 */
#include "engine/render/detail/StageClock.h"

#include <GLES3/gl3.h>

namespace engine::detail {

void StageClock::start() {
    if (!on) return;
    glFinish();
    last_ = std::chrono::steady_clock::now();
}

double StageClock::lap() {
    if (!on) return 0.0;
    glFinish();
    auto now = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(now - last_).count();
    last_ = now;
    return ms;
}

}  // namespace engine::detail
