// O_NOFOLLOW makes the open fail on a link instead of writing wherever it points (POSIX; Android
// has it too).
#include "content/harness/detail/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace content::detail {

bool OutputFile::Open(const std::string& path) {
    Close();
    path_ = path;
    failed_ = false;
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        error_ = "cannot write " + path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    return true;
}

void OutputFile::WriteLine(const std::string& line) {
    if (!file_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF)
        failed_ = true;
}

bool OutputFile::Close() {
    if (!file_) return !failed_;
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    if (failed_) error_ = "writing " + path_ + " failed";
    return !failed_;
}

}  // namespace content::detail
