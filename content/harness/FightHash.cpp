/*
 * Takes the sorted fighter samples at the end of a frame and feeds them field by field into one
 * running hash. The order and width of the fields are part of the result: changing either changes
 * the hash of the same fight.
 */
#include "content/harness/FightHash.h"

#include <cmath>
#include <cstdio>

#include "content/harness/FightSample.h"

namespace content {

namespace {

// Rounds to the nearest step: 1.23456 becomes 12346, and -0.00004 becomes plain 0.
std::int64_t fixed(double v) { return static_cast<std::int64_t>(std::llround(v * 1e4)); }

}  // namespace

void FightHash::mix(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;  // FNV-1a prime
    }
}

// Little-endian bytes whatever the machine, so the hash is the same on every target.
void FightHash::mixInt(std::int64_t v) {
    // Shifting picks the bytes by value, not by memory layout: 258 gives 2, 1, then six zeros.
    unsigned char bytes[8];
    auto u = static_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(u >> (8 * i));
    mix(bytes, sizeof bytes);
}

void FightHash::EndFrame() {
    std::vector<FighterSample> fighters = SampleFighters();
    // A frame without fighters leaves both the hash and the frame count untouched.
    if (fighters.empty()) return;
    ++frames_;
    mixInt(static_cast<std::int64_t>(fighters.size()));
    for (const FighterSample& f : fighters) {
        // The length goes in before the text, so that characters cannot shift between neighbouring
        // fields unnoticed.
        mixInt(static_cast<std::int64_t>(f.name.size()));
        mix(f.name.data(), f.name.size());
        mixInt(f.player ? 1 : 0);
        mixInt(static_cast<std::int64_t>(f.state));
        mixInt(static_cast<std::int64_t>(f.anim.size()));
        mix(f.anim.data(), f.anim.size());
        mixInt(fixed(f.clipTime));
        mixInt(fixed(f.position.x));
        mixInt(fixed(f.position.y));
        mixInt(fixed(f.position.z));
        mixInt(f.hp);
        mixInt(f.facing);
    }
}

std::string FightHash::Line() const {
    char buf[40];
    std::snprintf(buf, sizeof buf, "fight hash: %016llx", static_cast<unsigned long long>(hash_));
    return buf;
}

}  // namespace content
