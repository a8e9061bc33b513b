// Outcome of loading an animation asset (clip, controller, rig definition) from JSON: the
// asset, or a message that says what is wrong and where. Loading never throws.
#pragma once

#include <memory>
#include <string>
#include <utility>

namespace engine {

template <class T>
struct AssetLoadResult {
    std::shared_ptr<const T> asset;  // null when loading failed
    std::string error;               // empty on success

    bool ok() const { return asset != nullptr; }
    explicit operator bool() const { return ok(); }

    static AssetLoadResult Success(T value) { return {std::make_shared<const T>(std::move(value)), {}}; }
    static AssetLoadResult Failure(std::string message) { return {nullptr, std::move(message)}; }
};

}  // namespace engine
