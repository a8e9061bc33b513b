// O_NOFOLLOW makes the open fail on a link instead of writing wherever it points (POSIX; Android
// has it too).
#include "content/harness/detail/OutputFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/platform/LogText.h"

namespace content::detail {

// Moves text lines through a stdio buffer to disk: WriteLine fills the buffer, EndFrame flushes
// it, and Close flushes and releases the stream. All three send errors to fail, whose failed_ flag
// stops further writes until the next Open resets it. Open closes the previous stream first, and
// its own errors only set error_, without logging.
bool OutputFile::Open(const std::string& path) {
    Close();
    path_ = path;
    failed_ = false;
    error_.clear();
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    file_ = ::fdopen(fd, "w");
    if (!file_) {
        // Built before ::close, which may change errno; a failed fdopen leaves the descriptor ours
        // to close.
        error_ = "cannot write " + path + ": " + std::strerror(errno);
        ::close(fd);
        return false;
    }
    return true;
}

void OutputFile::fail(int error) {
    if (failed_) return;
    failed_ = true;
    const std::string reason = std::strerror(error);
    error_ = "writing " + path_ + " failed: " + reason;
    engine::Debug::LogError(engine::LogText(
        label_ + ": writing " + path_ + " failed at frame " + std::to_string(engine::Time::frameCount) + ": " + reason,
        512));
}

void OutputFile::WriteLine(const std::string& line) {
    if (!file_ || failed_) return;
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fputc('\n', file_) == EOF) fail(errno);
}

bool OutputFile::EndFrame() {
    if (file_ && !failed_ && std::fflush(file_) != 0) fail(errno);
    return !failed_;
}

bool OutputFile::Close() {
    if (!file_) return !failed_;
    if (!failed_ && std::fflush(file_) != 0) fail(errno);
    // fclose comes first in the condition so the stream is released even after an earlier failure.
    if (std::fclose(file_) != 0 && !failed_) fail(errno);
    // Makes a repeated Close, such as the destructor's, return early instead of closing twice.
    file_ = nullptr;
    return !failed_;
}

}  // namespace content::detail
