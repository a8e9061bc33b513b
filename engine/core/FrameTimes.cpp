/*
 * Each percentile sorts its own copy of the recorded times, so the stored order stays as added and
 * one summary costs four sorts.
 */
#include "engine/core/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {

double FrameTimes::Percentile(double share) const {
    if (ms_.empty()) return 0.0;
    std::vector<double> sorted = ms_;
    std::sort(sorted.begin(), sorted.end());
    const double clamped = std::clamp(share, 0.0, 1.0);
    // With 5 frames a share of 0.5 gives 2.5, rounded up to rank 3, index 2.
    const auto rank = static_cast<std::size_t>(std::ceil(clamped * static_cast<double>(sorted.size())));
    return sorted[rank == 0 ? 0 : rank - 1];
}

std::string FrameTimes::Summary() const {
    const double p50 = Percentile(0.5);
    char line[160];
    std::snprintf(line, sizeof line, "frames %zu, frame ms p50 %.2f p90 %.2f p99 %.2f max %.2f, %.0f fps at p50",
                  ms_.size(), p50, Percentile(0.9), Percentile(0.99), Percentile(1.0), p50 > 0 ? 1000.0 / p50 : 0.0);
    return line;
}

}  // namespace engine
