// Replacing a stored file safely: the bytes go to a fresh temporary file in the same folder, which
// is then renamed over the target. A crash never leaves half a file under the target's name, and a
// file or link planted at the target or at a temporary name is never written through.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// True when `path` now holds exactly `bytes`; on failure the old file (if any) is left as it was
// and no temporary file stays behind.
bool WriteFileAtomically(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Removes the temporary files a killed run left under `folder` (its subfolders included, links
// never followed): names ending in ".tmp-<digits>" untouched for over a minute, so a write still
// going on elsewhere keeps its own. Returns how many were removed.
int RemoveLeftoverTemporaries(const std::filesystem::path& folder);

}  // namespace engine
