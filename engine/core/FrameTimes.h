// Frame times of a run, summed up as percentiles (what a frame-rate readout of a windowed run
// prints): the time to make each frame, whatever the pacing adds after it.
#pragma once

#include <string>
#include <vector>

namespace engine {

class FrameTimes {
public:
    void Add(double milliseconds) { ms_.push_back(milliseconds); }
    std::size_t count() const { return ms_.size(); }
    // The smallest time at or above `share` (0..1) of the frames, by nearest rank; 0 with none.
    double Percentile(double share) const;
    // "frames 600, frame ms p50 4.10 p90 5.02 p99 7.75 max 9.10, 244 fps at p50"
    std::string Summary() const;

private:
    std::vector<double> ms_;
};

}  // namespace engine
