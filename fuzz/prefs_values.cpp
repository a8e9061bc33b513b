// Feeds arbitrary keys and values to the stored preferences: a run of sets, deletes and reads
// (some inside a batch) checked against a plain map as it goes, then the store closed and opened
// again from its file, which must give back exactly what was set. The store is a real SQLite file
// (in shared memory when the machine has it, for speed) in a folder of this process, removed when
// the run ends; folders that runs which crashed left behind are removed at the next start.
#include <fuzzer/FuzzedDataProvider.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Debug.h"
#include "engine/core/platform/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;
using Value = std::variant<int, float, std::string>;

std::string storePath;

void check(bool condition) {
    if (!condition) std::abort();
}

bool same(float a, float b) { return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0; }

// The value under `key` reads back as `v` through the getter of its type.
void expectStored(const std::string& key, const Value& v) {
    check(PlayerPrefs::HasKey(key));
    if (auto* i = std::get_if<int>(&v)) check(PlayerPrefs::GetInt(key, *i ^ 1) == *i);
    if (auto* f = std::get_if<float>(&v)) check(same(PlayerPrefs::GetFloat(key, -1.5f), *f));
    if (auto* s = std::get_if<std::string>(&v)) check(PlayerPrefs::GetString(key, *s + "x") == *s);
}

constexpr std::string_view kFolderPrefix = "ringside-fuzz-prefs-";

std::filesystem::path storeFolder;

void removeStoreFolder() {
    std::error_code ec;
    std::filesystem::remove_all(storeFolder, ec);
}

// Folders named after a process that is gone: a run that crashed ends without its exit handler.
void removeLeftovers(const std::filesystem::path& base) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(kFolderPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + kFolderPrefix.size(), nullptr, 10);
        if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Debug::Configure(false);
    std::error_code ec;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec) ? std::filesystem::path("/dev/shm")
                                                                               : std::filesystem::temp_directory_path();
    removeLeftovers(base);
    std::string dir = (base / (std::string(kFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
    if (!::mkdtemp(dir.data())) std::abort();
    storeFolder = dir;
    // libFuzzer ends a finished run with exit(), which runs this.
    std::atexit(removeStoreFolder);
    storePath = (storeFolder / "prefs.sqlite").string();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    PlayerPrefs::Open(storePath);
    PlayerPrefs::DeleteAll();
    std::map<std::string, Value> model;
    std::optional<PlayerPrefs::Batch> batch;
    for (int op = 0; op < 64 && in.remaining_bytes() > 0; ++op) {
        const int what = in.ConsumeIntegralInRange(0, 7);
        std::string key = in.ConsumeRandomLengthString(48);
        switch (what) {
            case 0: {
                const int v = in.ConsumeIntegral<int>();
                PlayerPrefs::SetInt(key, v);
                model[key] = v;
                break;
            }
            case 1: {
                const float v = in.ConsumeFloatingPoint<float>();
                PlayerPrefs::SetFloat(key, v);
                model[key] = v;
                break;
            }
            case 2: {
                std::string v = in.ConsumeRandomLengthString(512);
                PlayerPrefs::SetString(key, v);
                model[key] = std::move(v);
                break;
            }
            case 3:
                PlayerPrefs::DeleteKey(key);
                model.erase(key);
                break;
            case 4:
                check(PlayerPrefs::HasKey(key) == (model.count(key) > 0));
                break;
            case 5:
                if (auto it = model.find(key); it != model.end()) expectStored(key, it->second);
                break;
            case 6:
                if (batch) {
                    check(batch->Commit());
                    batch.reset();
                } else {
                    batch.emplace();
                }
                break;
            default:
                if (in.ConsumeBool()) {
                    PlayerPrefs::DeleteAll();
                    model.clear();
                }
                break;
        }
    }
    if (batch) check(batch->Commit());
    batch.reset();
    check(PlayerPrefs::persistent());
    PlayerPrefs::Close();
    PlayerPrefs::Open(storePath);
    for (const auto& [key, v] : model) expectStored(key, v);
    PlayerPrefs::Close();
    return 0;
}
