// Reading animation asset documents: typed field access that reports the field's path on a
// mismatch. Parsers throw AssetError inside; the public loaders turn it into a failed result.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/render/Color.h"

namespace engine::detail {

using Json = nlohmann::json;

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

[[noreturn]] void FailAsset(const std::string& where, const std::string& what);

// Parses the text as one JSON object; `what` names the document in the error ("clip", "controller").
Json ParseDocument(const std::string& text, const std::string& what);
// An animation document is a few KiB to a few hundred; a larger file is not one.
inline constexpr std::size_t kMaxAssetBytes = 4u << 20;
// Reads a whole file through the data reader; an error message when it cannot.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error);

const Json* FindMember(const Json& object, const char* key);
const Json& RequireObject(const Json& value, const std::string& where);
const Json& RequireArray(const Json& value, const std::string& where);

std::string ReadString(const Json& object, const char* key, const std::string& where,
                       const std::optional<std::string>& fallback = std::nullopt);
float ReadFloat(const Json& object, const char* key, const std::string& where,
                std::optional<float> fallback = std::nullopt);
bool ReadBool(const Json& object, const char* key, const std::string& where,
              std::optional<bool> fallback = std::nullopt);
Vector3 ReadVector3(const Json& object, const char* key, const std::string& where,
                    std::optional<Vector3> fallback = {});
Color ReadColor(const Json& object, const char* key, const std::string& where, Color fallback);

// True for names usable as one file name inside an asset folder (no separators, no "..").
bool IsPlainAssetName(const std::string& name);

}  // namespace engine::detail
