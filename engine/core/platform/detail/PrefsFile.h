// File-level helpers of the preferences store: setting a damaged file aside without ever replacing
// another file, and the URI form of a path for SQLite's read-only opens.
#pragma once

#include <string>

namespace engine::detail {

// Moves `path` (and its "-wal" and "-shm" companions) to "<path>.damaged-<UTC time>", adding
// "-2", "-3", ... when that name is taken. False when the file could not be moved; `aside` then
// names nothing.
bool SetAside(const std::string& path, std::string& aside);

// `path` with the characters a file: URI gives a meaning to ("%", "?", "#") percent-encoded.
std::string UriPath(const std::string& path);

}  // namespace engine::detail
