// Whole-file reads, and writes that replace a file only once the new content is complete.
#pragma once

#include <cstddef>
#include <istream>
#include <string>

namespace adconfig {

struct TextFile {
    struct ReadResult {
        std::string content;
        std::string error;
    };
    // What a document (plain or enciphered) may weigh; the app refuses far smaller ones.
    static constexpr std::size_t kMaxDocumentBytes = 16u << 20;
    // A directory is an error, not empty text; pipes and devices are read to their end, but no
    // further than `maxBytes`: a longer file is an error.
    static ReadResult Read(const std::string& path, std::size_t maxBytes = kMaxDocumentBytes);
    // The same bound for a stream (standard input).
    static ReadResult ReadStream(std::istream& in, const std::string& name, std::size_t maxBytes = kMaxDocumentBytes);
    // Writes a fresh temporary file (created exclusively, never through a link) in the target's
    // folder and renames it over `path`, so a reader sees the old content or the whole new one.
    // Refuses to replace anything but a regular file (a symbolic link, a FIFO, a directory...).
    // On failure the temporary is removed and the target untouched; returns an error text or "".
    static std::string WriteAtomically(const std::string& path, const std::string& content);
};

}  // namespace adconfig
