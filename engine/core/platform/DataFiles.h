// The app's read-only data (Application::dataPath) read whole into bytes, one way for every asset,
// picture, text and font: from the data folder through the installed file reader (the SDL back end
// gives SDL's file access, which on a phone reads the package's assets), or from inside a zip
// archive mounted as the data. Reads are bounded before a byte is taken in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct DataFile {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty when the file was read whole
    bool ok() const { return error.empty(); }
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }
};

// Reads files by path; the plain reader (std::ifstream) serves until a back end installs its own.
class DataFileReader {
public:
    virtual ~DataFileReader() = default;
    // The whole file, or an error ("no such file: ...", "... is larger than N bytes").
    virtual DataFile Read(const std::string& path, std::size_t maxBytes) = 0;
    virtual bool Exists(const std::string& path) = 0;
};

struct DataFiles {
    // No data file of the game is near this; a larger one is not read.
    static constexpr std::size_t kDefaultMaxBytes = 32u << 20;

    // A path under Application::dataPath reads that file of the data: an entry of the archive when
    // one is mounted. Any other path (a test's fixture) is read as a file by the file reader.
    static DataFile Read(const std::string& path, std::size_t maxBytes = kDefaultMaxBytes);
    static bool Exists(const std::string& path);

    static void UseFileReader(std::shared_ptr<DataFileReader> reader);

    // Opens the zip archive at `archive` and checks every entry (a damaged one fails here, not in the
    // middle of a fight); then sets Application::dataPath to it and streamingAssetsPath inside it.
    // Empty on success, else why not (the data left as it was).
    static std::string MountArchive(const std::string& archive);
    static bool archiveMounted();
    static void Unmount();
};

}  // namespace engine
