// A file the game writes for the person running it (a frame trace, an input record): created or
// emptied, never through a symbolic link planted at its name, written through a buffer that is
// handed to the system at the end of every frame. The first write that fails is logged at once,
// with the frame and the reason; nothing more is written to that file.
#pragma once

#include <cstdio>
#include <string>

namespace content::detail {

class OutputFile {
public:
    // `label` starts the failure line ("trace", "record").
    explicit OutputFile(std::string label) : label_(std::move(label)) {}
    ~OutputFile() { Close(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // False with error() set when the file cannot be opened (a link at `path` is refused).
    bool Open(const std::string& path);
    bool isOpen() const { return file_ != nullptr; }
    void WriteLine(const std::string& line);
    // Hands the frame's lines to the system; on the first failure logs
    // "<label>: writing <path> failed at frame <n>: <reason>". False once anything was lost.
    bool EndFrame();
    // Flushes and closes; false when anything written was lost (disk full, I/O error).
    bool Close();
    const std::string& error() const { return error_; }

private:
    void fail(int error);

    std::string label_;
    std::FILE* file_ = nullptr;
    std::string path_;
    std::string error_;
    bool failed_ = false;
};

}  // namespace content::detail
