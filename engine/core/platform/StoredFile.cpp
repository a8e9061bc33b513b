// O_CREAT | O_EXCL | O_NOFOLLOW opens only a name that did not exist a moment before, so a link
// someone plants at the temporary name is refused, not followed (POSIX; Android has the same
// flags). The temporary names come from the device's random source, not the game's seeded one,
// so they cannot be guessed from a replayed fight.
#include "engine/core/platform/StoredFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

bool WriteFileAtomically(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    static thread_local std::mt19937_64 rng{std::random_device{}()};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        temp = path;
        temp += ".tmp-" + std::to_string(rng());
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    }
    if (fd < 0) return false;
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == bytes.size() && ::fsync(fd) == 0;
    ::close(fd);
    std::error_code ec;
    if (ok) fs::rename(temp, path, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

namespace {

bool isTemporaryName(const std::string& name) {
    const auto mark = name.rfind(".tmp-");
    if (mark == std::string::npos || mark == 0 || mark + 5 == name.size()) return false;
    return name.find_first_not_of("0123456789", mark + 5) == std::string::npos;
}

}  // namespace

int RemoveLeftoverTemporaries(const fs::path& folder) {
    std::error_code ec;
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::minutes(1);
    int removed = 0;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        if (!isTemporaryName(entry.path().filename().string())) continue;
        std::error_code statError;
        if (!entry.is_regular_file(statError) && !entry.is_symlink(statError)) continue;
        const auto written = fs::symlink_status(entry.path(), statError).type() == fs::file_type::symlink
                                 ? oldest
                                 : entry.last_write_time(statError);
        if (statError || written > oldest) continue;
        if (fs::remove(entry.path(), statError)) ++removed;
    }
    return removed;
}

}  // namespace engine
