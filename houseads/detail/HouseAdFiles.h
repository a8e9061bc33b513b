// Helpers of the house-ad cache on disk: the package-name test that file names pass, writes
// through a temporary file and a rename (a crash never leaves half a file under a cache name, and
// a planted link is replaced, never followed), reads with a size cap, and outside text made safe
// for a log line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace houseads::detail {

// Largest download or stored file read: pictures and GIFs of the maker's games are far smaller.
constexpr std::size_t kMaxHouseAdBytes = 8u * 1024 * 1024;

// Letters, digits and "_" in non-empty segments joined by "." ("com.maker.game").
bool IsPackageName(std::string_view name);

// Outside text escaped and cut to a log-sized piece (the engine's log-text rule).
std::string ForLog(std::string_view outside);

// A regular file is there (a link or a folder of that name does not count).
bool IsStoredFile(const std::filesystem::path& path);

// Writes text as engine::WriteFileAtomically writes bytes: through a fresh temporary file in the
// same folder, then renamed over `path`.
bool WriteAtomically(const std::filesystem::path& path, std::string_view text);

std::optional<std::vector<std::uint8_t>> ReadStored(const std::filesystem::path& path,
                                                    std::size_t cap = kMaxHouseAdBytes);

// Shortest decimal text that reads back as the same float ("0.08"), and its reader.
std::string FormatSeconds(float seconds);
std::optional<float> ParseSeconds(std::string_view text);
std::optional<std::int32_t> ParseInt(std::string_view text);

}  // namespace houseads::detail
