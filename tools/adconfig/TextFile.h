// Whole-file reads, and writes that replace a file only once the new content is complete.
#pragma once

#include <string>

namespace adconfig {

struct TextFile {
    struct ReadResult {
        std::string content;
        std::string error;
    };
    static ReadResult Read(const std::string& path);
    // Writes a sibling temporary file and renames it over `path`; returns an error text or "".
    static std::string WriteAtomically(const std::string& path, const std::string& content);
};

}  // namespace adconfig
