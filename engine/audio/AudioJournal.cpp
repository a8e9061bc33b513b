#include "engine/audio/AudioJournal.h"

#include <algorithm>

namespace engine {

namespace {
std::vector<AudioPlayRecord>& entries() {
    static std::vector<AudioPlayRecord> e;
    return e;
}
}  // namespace

// The reference shows the live list, so later Record and Clear calls change what the caller sees.
const std::vector<AudioPlayRecord>& AudioJournal::Entries() { return entries(); }

void AudioJournal::Record(AudioPlayRecord record) {
    auto& e = entries();
    // Dropping the older half at once keeps the cost of a play constant on average.
    if (e.size() >= kCapacity) e.erase(e.begin(), e.begin() + static_cast<std::ptrdiff_t>(kCapacity / 2));
    e.push_back(std::move(record));
}

void AudioJournal::Clear() { entries().clear(); }

int AudioJournal::CountOf(const std::string& clip) {
    auto& e = entries();
    return static_cast<int>(
        std::count_if(e.begin(), e.end(), [&](const AudioPlayRecord& r) { return r.clip == clip; }));
}

}  // namespace engine
