/*
 * Checks the packed bundle, refreshes the stored copy if needed and only then sets
 * WebRequest::caBundlePath, so a failure at any step returns its reason and leaves the earlier
 * setting in place.
 */
#include "engine/core/platform/CaBundle.h"

#include <filesystem>

#include "engine/core/platform/Application.h"
#include "engine/core/platform/DataFiles.h"
#include "engine/core/platform/StoredFile.h"
#include "engine/core/platform/WebRequest.h"

namespace engine {

std::string CaBundle::Install() {
    namespace fs = std::filesystem;
    const std::string packedPath = (fs::path(Application::dataPath) / kFileName).string();
    if (!DataFiles::Exists(packedPath)) return "no " + std::string(kFileName) + " packed with the data";
    DataFile packed = DataFiles::Read(packedPath, kMaxBytes);
    if (!packed.ok()) return packed.error;
    if (packed.text().find("-----BEGIN CERTIFICATE-----") == std::string::npos)
        return packedPath + " holds no certificate";
    const fs::path copy = fs::path(Application::persistentDataPath()) / kFileName;
    // The copy is read as a plain file: it lies in the persistent folder, not in the data.
    DataFile stored = DataFiles::Read(copy.string(), kMaxBytes);
    // A missing, unreadable or oversized copy counts as different, which covers the first run;
    // equal bytes spare the write.
    if (!stored.ok() || stored.bytes != packed.bytes) {
        if (!WriteFileAtomically(copy, packed.bytes)) return "cannot store " + copy.string();
    }
    // Needed on each run, even when the copy was already current.
    WebRequest::caBundlePath = copy.string();
    return "";
}

}  // namespace engine
