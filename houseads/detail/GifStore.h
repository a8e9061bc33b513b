// Where a GIF's frames and description live in the persistent folder, and whether a stored GIF
// is whole. Frames are written first and the description last, so a description that is there and
// reads back means every frame before it was written. Each of these waits for the name's files
// still being written (GifFrameStore) before it looks.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "houseads/detail/GifDescription.h"

namespace houseads::detail {

std::optional<std::filesystem::path> GifFramePath(const std::string& name, int k);
std::optional<std::filesystem::path> GifDescriptionPath(const std::string& name);

enum class StoredGif { Absent, Whole, Broken };
// Whole: frame 0 and a readable description. Broken: frame 0 without one (a run stopped between
// the two writes, or a damaged file).
StoredGif StoredGifState(const std::string& name);
std::optional<GifDescription> ReadGifDescription(const std::string& name);
// Removes the description and every frame file of the name.
void RemoveStoredGif(const std::string& name);

}  // namespace houseads::detail
