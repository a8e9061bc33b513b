// The autopilots' random numbers. A small seed taken as it is gives minstd_rand a first value far
// below its range, so every seed from 1 to 40000 made the same first choice (the same line-up);
// the seed goes through a seed sequence first.
#pragma once

#include <random>

namespace content::detail {

inline std::minstd_rand SeededRandom(unsigned seed) {
    std::seed_seq sequence{seed};
    return std::minstd_rand(sequence);
}

}  // namespace content::detail
