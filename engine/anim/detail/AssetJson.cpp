/*
 * Turns parsed JSON into engine values, throwing AssetError at the first mismatch. ParseDocument
 * makes text into a root object; the Read functions then look a member up with FindMember, use the
 * fallback or fail when it is absent, and check its type before converting. The caller passes
 * `where`, the path of the enclosing object, so a message names the exact spot, as in
 * "part.size[2]: expected a number". ReadTextFile differs: it reports a failed read through an
 * empty result and `error` instead of throwing.
 */
#include "engine/anim/detail/AssetJson.h"

#include <cmath>

#include "engine/core/platform/DataFiles.h"

namespace engine::detail {

namespace {

// An empty `where` stands for the document root, so the key is used alone: "" with "name" gives
// "name", while "part" with "size" gives "part.size".
std::string field(const std::string& where, const char* key) { return where.empty() ? key : where + "." + key; }

float finiteNumber(const Json& value, const std::string& where) {
    if (!value.is_number()) FailAsset(where, "expected a number");
    double d = value.get<double>();
    // Converting a double beyond float's range is undefined, so the bound sits a little under the
    // float maximum of about 3.4e38: 1e38 passes, 1e39 is refused.
    if (!std::isfinite(d) || std::fabs(d) > 3.0e38) FailAsset(where, "number out of range");
    return static_cast<float>(d);
}

}  // namespace

void FailAsset(const std::string& where, const std::string& what) {
    throw AssetError(where.empty() ? what : where + ": " + what);
}

Json ParseDocument(const std::string& text, const std::string& what) {
    Json doc;
    try {
        doc = Json::parse(text);
    } catch (const Json::parse_error& e) {
        // The library's message carries the position ("at line 3, column 7").
        std::string message = e.what();
        // The library's message opens with its own bracketed tag, which is cut off here together
        // with the two characters of the marker. Without the marker the message is kept whole.
        std::size_t tail = message.find("] ");
        throw AssetError(what +
                         " is not valid JSON: " + (tail == std::string::npos ? message : message.substr(tail + 2)));
    }
    if (!doc.is_object()) throw AssetError(what + " must be a JSON object");
    return doc;
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error) {
    DataFile read = DataFiles::Read(file.string(), kMaxAssetBytes);
    if (!read.ok()) {
        error = read.error;
        return std::nullopt;
    }
    return read.text();
}

// The pointer aims into `object`, so it holds only while that document lives unchanged. A member
// whose value is null is still found, so it fails the reader's type check instead of taking the
// fallback.
const Json* FindMember(const Json& object, const char* key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

const Json& RequireObject(const Json& value, const std::string& where) {
    if (!value.is_object()) FailAsset(where, "expected an object");
    return value;
}

const Json& RequireArray(const Json& value, const std::string& where) {
    if (!value.is_array()) FailAsset(where, "expected an array");
    return value;
}

std::string ReadString(const Json& object, const char* key, const std::string& where,
                       const std::optional<std::string>& fallback) {
    const Json* v = FindMember(object, key);
    if (!v) {
        if (fallback) return *fallback;
        // FailAsset never returns, which is why `v` can be dereferenced after this block.
        FailAsset(field(where, key), "missing");
    }
    if (!v->is_string()) FailAsset(field(where, key), "expected a string");
    return v->get<std::string>();
}

float ReadFloat(const Json& object, const char* key, const std::string& where, std::optional<float> fallback) {
    const Json* v = FindMember(object, key);
    if (!v) {
        if (fallback) return *fallback;
        FailAsset(field(where, key), "missing");
    }
    return finiteNumber(*v, field(where, key));
}

bool ReadBool(const Json& object, const char* key, const std::string& where, std::optional<bool> fallback) {
    const Json* v = FindMember(object, key);
    if (!v) {
        if (fallback) return *fallback;
        FailAsset(field(where, key), "missing");
    }
    if (!v->is_boolean()) FailAsset(field(where, key), "expected true or false");
    return v->get<bool>();
}

Vector3 ReadVector3(const Json& object, const char* key, const std::string& where, std::optional<Vector3> fallback) {
    const Json* v = FindMember(object, key);
    std::string path = field(where, key);
    if (!v) {
        if (fallback) return *fallback;
        FailAsset(path, "missing");
    }
    // The size must be checked before the indexing below, because operator[] on a const JSON array
    // does no bounds check of its own.
    if (!v->is_array() || v->size() != 3) FailAsset(path, "expected an array of 3 numbers");
    return {finiteNumber((*v)[0], path + "[0]"), finiteNumber((*v)[1], path + "[1]"),
            finiteNumber((*v)[2], path + "[2]")};
}

Color ReadColor(const Json& object, const char* key, const std::string& where, Color fallback) {
    const Json* v = FindMember(object, key);
    if (!v) return fallback;
    std::string path = field(where, key);
    if (!v->is_array() || (v->size() != 3 && v->size() != 4))
        FailAsset(path, "expected an array of 3 or 4 numbers from 0 to 1");
    // Alpha starts at 1, so three numbers give an opaque colour: [0.2, 0.2, 0.6] becomes (0.2,
    // 0.2, 0.6, 1).
    float c[4] = {1, 1, 1, 1};
    for (std::size_t i = 0; i < v->size(); ++i) {
        std::string at = path + "[" + std::to_string(i) + "]";
        c[i] = finiteNumber((*v)[i], at);
        if (c[i] < 0.0f || c[i] > 1.0f) FailAsset(at, "colour components run from 0 to 1");
    }
    return {c[0], c[1], c[2], c[3]};
}

bool IsPlainAssetName(const std::string& name) {
    // Refusing a leading dot rules out "." and ".."; the loop below refuses separators. So
    // "walk.v2" passes, while "../walk" and "a/b" do not.
    if (name.empty() || name.front() == '.' || name.size() > 128) return false;
    for (char ch : name) {
        // The ranges are spelled out so that the result does not depend on the locale; bytes of
        // non-ASCII letters fall outside them and are refused.
        bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_' ||
                  ch == '-' || ch == '.' || ch == ' ';
        if (!ok) return false;
    }
    return true;
}

}  // namespace engine::detail
