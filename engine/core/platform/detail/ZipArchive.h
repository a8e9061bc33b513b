// A zip archive opened read-only (libzip): whole entries by name, bounded before they are read,
// their checksums checked. One archive is read from one thread at a time.
#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/platform/DataFiles.h"

namespace engine::detail {

class ZipArchive {
public:
    // Null with `error` set when the file is missing or no zip archive (its directory unreadable).
    static std::unique_ptr<ZipArchive> Open(const std::string& path, std::string& error);
    ~ZipArchive();

    DataFile Read(const std::string& entry, std::size_t maxBytes);
    bool Contains(const std::string& entry);
    // Reads every entry through; the first one that does not inflate or match its checksum.
    std::optional<std::string> FirstDamagedEntry(std::size_t maxBytes);

    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;

private:
    explicit ZipArchive(void* zip, std::string path) : zip_(zip), path_(std::move(path)) {}
    DataFile readLocked(long long index, const std::string& entry, std::size_t maxBytes);
    void* zip_;
    std::string path_;
    std::mutex mutex_;
};

}  // namespace engine::detail
