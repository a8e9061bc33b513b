// The sounds the game started lately, heard or not: tests and headless runs read what would have
// played, with what volume and when. Only the last plays are kept (at least half of `kCapacity`,
// never more), so a run of any length holds a bounded journal.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {

struct AudioPlayRecord {
    std::string clip;
    std::string source;   // the playing object's name
    float volume = 1.0f;  // the source's volume times a one-shot's scale
    float listenerVolume = 1.0f;
    bool loop = false;
    bool oneShot = false;
    double time = 0.0;     // unscaled seconds since start
    bool audible = false;  // a device played it
};

struct AudioJournal {
    static constexpr std::size_t kCapacity = 1024;
    static const std::vector<AudioPlayRecord>& Entries();
    static void Record(AudioPlayRecord record);
    static void Clear();
    // How many plays of that clip were recorded.
    static int CountOf(const std::string& clip);
};

}  // namespace engine
