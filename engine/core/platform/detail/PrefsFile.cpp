#include "engine/core/platform/detail/PrefsFile.h"

#include <unistd.h>

#include <cerrno>
#include <ctime>

namespace engine::detail {

namespace {

std::string utcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    gmtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A hard link never replaces an existing name, so two set-asides in the same second keep both.
// Where the file system has no hard links, a rename to a name checked to be free stands in.
// 0 on success, otherwise an errno.
int moveWithoutReplacing(const std::string& from, const std::string& to) {
    if (::link(from.c_str(), to.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    int err = errno;
    if (err == EEXIST || err == ENOENT || err == EROFS || err == EACCES || err == ENOSPC) return err;
    if (::access(to.c_str(), F_OK) == 0) return EEXIST;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

bool SetAside(const std::string& path, std::string& aside) {
    const std::string base = path + ".damaged-" + utcStamp();
    for (int n = 1; n < 1000; ++n) {
        std::string candidate = n == 1 ? base : base + "-" + std::to_string(n);
        // The companions must be free too: a fresh store must never meet the old write-ahead log.
        if (::access((candidate + "-wal").c_str(), F_OK) == 0 || ::access((candidate + "-shm").c_str(), F_OK) == 0)
            continue;
        int err = moveWithoutReplacing(path, candidate);
        if (err == EEXIST) continue;
        if (err == ENOENT && ::access(path.c_str(), F_OK) != 0) {
            aside.clear();
            return true;  // nothing to move
        }
        if (err != 0) return false;
        for (const char* suffix : {"-wal", "-shm"}) {
            std::string from = path + suffix;
            if (::access(from.c_str(), F_OK) != 0) continue;
            if (moveWithoutReplacing(from, candidate + suffix) != 0)
                ::rename(from.c_str(), (candidate + suffix).c_str());
        }
        aside = candidate;
        return true;
    }
    return false;
}

std::string UriPath(const std::string& path) {
    std::string out;
    for (char c : path) {
        switch (c) {
            case '%':
                out += "%25";
                break;
            case '?':
                out += "%3f";
                break;
            case '#':
                out += "%23";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace engine::detail
