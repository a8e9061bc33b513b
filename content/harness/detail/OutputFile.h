// A file the game writes for the person running it (a frame trace, an input record): created or
// emptied, never through a symbolic link planted at its name, written through a buffer.
#pragma once

#include <cstdio>
#include <string>

namespace content::detail {

class OutputFile {
public:
    OutputFile() = default;
    ~OutputFile() { Close(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False with error() set when the file cannot be opened (a link at `path` is refused).
    bool Open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void WriteLine(const std::string& line);
    // Flushes and closes; false when anything written was lost (disk full, I/O error).
    bool Close();
    const std::string& error() const { return error_; }

private:
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
    bool failed_ = false;
};

}  // namespace content::detail
