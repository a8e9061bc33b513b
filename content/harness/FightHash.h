// The fight hash: every fighter's state at the end of every frame, folded into 64 bits (FNV-1a).
// The same scene, seed and input stream give the same hash; headless runs print it at the end as
// "fight hash: <16 hex digits>".
//
// Positions and clip times enter rounded to 1e-4 (metres, seconds) as integers, so that float
// differences far below what a player could see (another compiler's rounding, fused multiply-adds
// on another CPU) do not split the hash; the states, animator state names, hit points and facings
// enter as they are.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/EngineSystem.h"

namespace content {

class FightHash : public engine::EngineSystem {
public:
    void EndFrame() override;

    std::uint64_t value() const { return hash_; }
    // "fight hash: " and the value as 16 lower-case hex digits.
    std::string Line() const;
    // Frames that had at least one fighter.
    std::uint64_t frames() const { return frames_; }

private:
    void mix(const void* data, std::size_t size);
    void mixInt(std::int64_t v);

    std::uint64_t hash_ = 14695981039346656037ull;  // FNV-1a offset basis
    std::uint64_t frames_ = 0;
};

}  // namespace content
