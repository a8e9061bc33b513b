/*
 * Draws each number from one process-wide Mersenne Twister, seeded from the system's random device
 * until InitState reseeds it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 g(std::random_device{}());
    return g;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both its ends, hence the minus one: Range(0, 3) draws 0, 1 or 2.
    std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
    return d(generator());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    // 24 bits of the generator over [0, 1] inclusive at both ends.
    float unit = static_cast<float>(generator()() >> 8) / static_cast<float>((1u << 24) - 1);
    // unit reaches exactly 1 when the top 24 bits are all set.
    return minInclusive + (maxInclusive - minInclusive) * unit;
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
