/*
 * Reads whole files or streams up to a size limit and replaces files in one step. Failures come
 * back as text, not exceptions: an empty error means success. Reads return either the full content
 * or an error, never a cut text. Writing fills a temporary file beside the target and renames it
 * over the target at the end, so the old file stays whole until then.
 */
#include "tools/adconfig/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace adconfig {

namespace {

// The error number is passed in, so it is taken before later calls can change errno.
std::string failure(const std::string& path, int error) { return path + ": " + std::strerror(error); }

// What a path that is not a regular file is, for the refusal message.
const char* kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    return "not a regular file";
}

// Owns one descriptor and closes it on any early return; a negative number means there is none.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, so a late write error (NFS, quota) is reported; errno is kept on failure.
    bool close() {
        // The member is cleared first so the destructor does not close the number again, which
        // might by then belong to another file.
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The mask can be read only by setting it, so it is 0 for a moment. It belongs to the whole
// process: no other thread should create files meanwhile.
mode_t currentUmask() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

bool writeAll(int fd, const std::string& content) {
    const char* p = content.data();
    std::size_t left = content.size();
    while (left > 0) {
        // One write may take just a part: if 4 of 10 bytes go out, the next round starts at byte 4
        // with 6 left. An interrupted call is repeated.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

std::string tooLarge(const std::string& name, std::size_t maxBytes) {
    return name + ": larger than " + std::to_string(maxBytes >> 10) + " KiB; not read";
}

}  // namespace

TextFile::ReadResult TextFile::ReadStream(std::istream& in, const std::string& name, std::size_t maxBytes) {
    std::string content;
    char buffer[1 << 16];
    while (in) {
        // The last, short read sets the fail state but still delivers bytes, so they are appended
        // before the state is tested again.
        in.read(buffer, sizeof buffer);
        content.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (content.size() > maxBytes) return {{}, tooLarge(name, maxBytes)};
    }
    // Reaching the end also sets the fail bit, so only bad marks a real read error.
    if (in.bad()) return {{}, name + ": cannot be read"};
    return {std::move(content), {}};
}

TextFile::ReadResult TextFile::Read(const std::string& path, std::size_t maxBytes) {
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0) return {{}, failure(path, errno)};
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return {{}, failure(path, errno)};
    if (S_ISDIR(st.st_mode)) return {{}, path + ": is a directory"};
    std::string content;
    // Only a regular file has a size to trust in advance. Pipes, devices and files that grow are
    // caught by the check inside the loop.
    if (S_ISREG(st.st_mode) && static_cast<std::uintmax_t>(st.st_size) > maxBytes)
        return {{}, tooLarge(path, maxBytes)};
    if (S_ISREG(st.st_mode)) content.reserve(static_cast<std::size_t>(st.st_size));
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            return {{}, failure(path, errno)};
        }
        if (n == 0) break;
        content.append(buffer, static_cast<std::size_t>(n));
        if (content.size() > maxBytes) return {{}, tooLarge(path, maxBytes)};
    }
    return {std::move(content), {}};
}

std::string TextFile::WriteAtomically(const std::string& path, const std::string& content) {
    namespace fs = std::filesystem;
    if (path.empty()) return "no output file named";
    // With a mask of 022 this gives 0644.
    mode_t mode = 0666 & ~currentUmask();  // as any new file gets
    struct stat st {};
    // lstat looks at the path itself, so a symbolic link is refused, not replaced by a plain file.
    if (::lstat(path.c_str(), &st) == 0) {
        if (!S_ISREG(st.st_mode)) return path + ": is " + kindOf(st.st_mode) + "; not replaced";
        mode = st.st_mode & 07777;  // a replaced file keeps its permissions
    } else if (errno != ENOENT) {
        return failure(path, errno);
    }

    const fs::path target(path);
    // The temporary file must share the target's folder, because rename cannot cross file systems.
    // A bare "out.xml" has no parent and uses ".".
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string name = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    // mkostemp creates the file exclusively with mode 0600: no planted link or file is followed.
    Descriptor fd(::mkostemp(name.data(), O_CLOEXEC));
    if (fd.get() < 0) return failure(folder.string(), errno);
    // Takes the error by value, since unlink may overwrite errno before the message is built.
    auto abandon = [&](int error) {
        ::unlink(name.c_str());
        return failure(path, error);
    };
    // The order matters: content is on disk, permissions are set and close has succeeded before
    // the rename makes the new file visible. A failure at any step removes the temporary file.
    if (!writeAll(fd.get(), content)) return abandon(errno);
    if (::fsync(fd.get()) != 0) return abandon(errno);
    if (::fchmod(fd.get(), mode) != 0) return abandon(errno);
    if (!fd.close()) return abandon(errno);
    if (::rename(name.c_str(), path.c_str()) != 0) return abandon(errno);
    return {};
}

}  // namespace adconfig
