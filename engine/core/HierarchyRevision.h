// A count of changes to what the objects are and how they hang together: objects created,
// destroyed, activated or deactivated, moved under another parent; components added, removed,
// switched on or off. Whatever is worked out from the hierarchy (the UI's hit test and tints)
// compares it with the count it was worked out at, instead of working it out again each frame.
#pragma once

#include <cstdint>

namespace engine {

class HierarchyRevision {
public:
    static std::uint64_t current() { return count_; }
    static void Bump() { ++count_; }

private:
    static inline std::uint64_t count_ = 0;
};

}  // namespace engine
