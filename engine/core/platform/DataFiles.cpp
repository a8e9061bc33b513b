// Paths are compared lexically: a path names a file of the data when, made normal, it starts with
// the normal form of the data path and does not climb out of it again.
#include "engine/core/platform/DataFiles.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/core/platform/Application.h"
#include "engine/core/platform/detail/ZipArchive.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Filesystem queries here take an error code, so their failures come back as error text or false
// instead of exceptions.
class PlainFileReader final : public DataFileReader {
public:
    DataFile Read(const std::string& path, std::size_t maxBytes) override {
        std::error_code ec;
        // A folder, or a path whose type cannot be queried, is reported as missing too.
        if (!fs::is_regular_file(path, ec)) return {{}, "no such file: " + path};
        const std::uintmax_t size = fs::file_size(path, ec);
        if (ec) return {{}, "cannot read " + path};
        // Compared before the buffer is sized, so the limit also bounds the allocation; a file of
        // exactly maxBytes is accepted.
        if (size > maxBytes) return {{}, path + " is larger than " + std::to_string(maxBytes) + " bytes"};
        std::ifstream in(path, std::ios::binary);
        DataFile out;
        out.bytes.resize(static_cast<std::size_t>(size));
        // A file that shrank since its size was taken fails here instead of returning a tail of
        // zeros. An empty file succeeds with no bytes.
        if (!in || !in.read(reinterpret_cast<char*>(out.bytes.data()), static_cast<std::streamsize>(size)))
            return {{}, "cannot read " + path};
        return out;
    }
    bool Exists(const std::string& path) override {
        std::error_code ec;
        return fs::is_regular_file(path, ec);
    }
};

struct DataState {
    // Never null: it starts as the plain reader, and UseFileReader puts that back when given null,
    // so Read and Exists call it unchecked.
    std::shared_ptr<DataFileReader> reader = std::make_shared<PlainFileReader>();
    std::unique_ptr<detail::ZipArchive> archive;
    std::string archivePath;  // normal form of the mounted archive's path
};
DataState& state() {
    static DataState s;
    return s;
}

// The entry name of `path` inside the mounted archive, or nothing when the path lies outside it.
std::optional<std::string> archiveEntry(const std::string& path) {
    const DataState& s = state();
    const fs::path normal = fs::path(path).lexically_normal();
    const fs::path relative = normal.lexically_relative(s.archivePath);
    if (relative.empty() || *relative.begin() == "..") return std::nullopt;
    return relative.generic_string();
}

}  // namespace

DataFile DataFiles::Read(const std::string& path, std::size_t maxBytes) {
    DataState& s = state();
    if (s.archive) {
        // The archive alone answers for paths inside it; an entry it lacks is not looked for
        // through the file reader.
        if (auto entry = archiveEntry(path)) return s.archive->Read(*entry, maxBytes);
    }
    return s.reader->Read(path, maxBytes);
}

bool DataFiles::Exists(const std::string& path) {
    DataState& s = state();
    if (s.archive) {
        if (auto entry = archiveEntry(path)) return s.archive->Contains(*entry);
    }
    return s.reader->Exists(path);
}

void DataFiles::UseFileReader(std::shared_ptr<DataFileReader> reader) {
    state().reader = reader ? std::move(reader) : std::make_shared<PlainFileReader>();
}

// The shared state and the application's paths change only after the last check, so a failed mount
// keeps an earlier archive in use. A successful one replaces it.
std::string DataFiles::MountArchive(const std::string& archive) {
    std::error_code ec;
    if (!fs::exists(archive, ec)) return "no such archive: " + archive;
    std::string error;
    auto opened = detail::ZipArchive::Open(archive, error);
    if (!opened) return error;
    if (auto damaged = opened->FirstDamagedEntry(kDefaultMaxBytes)) return *damaged;
    DataState& s = state();
    s.archive = std::move(opened);
    // archiveEntry normalizes only the path it is asked about, so this side has to be stored in
    // normal form already.
    s.archivePath = fs::path(archive).lexically_normal().string();
    Application::dataPath = archive;
    Application::streamingAssetsPath = (fs::path(archive) / "StreamingAssets").string();
    return "";
}

bool DataFiles::archiveMounted() { return state().archive != nullptr; }

// Application::dataPath and streamingAssetsPath keep their values; paths below them go to the file
// reader from here on.
void DataFiles::Unmount() {
    state().archive.reset();
    state().archivePath.clear();
}

}  // namespace engine
