// Blueprints (builders that make an object tree, the game's prefabs) and assets by name.
// Text assets come from the build's Resources folder under Application::dataPath.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class Transform;

// A registered builder. Instantiate runs it inside a construction scope, so components awake
// only once the whole tree has been built and its fields set.
struct Blueprint {
    std::string name;
    std::function<GameObject*()> build;
};
using BlueprintRef = const Blueprint*;

struct TextAsset {
    std::string name;
    std::string text;
    std::string bytes() const { return text; }
};

struct Resources {
    static void RegisterBlueprint(const std::string& name, std::function<GameObject*()> build);
    static BlueprintRef LoadBlueprint(const std::string& name);
    // "<dataPath>/Resources/<name>.txt" (or the name as given when it has an extension).
    static std::optional<TextAsset> LoadText(const std::string& name);
    // Registers text in memory (content data that is code-built rather than a file).
    static void RegisterText(const std::string& name, std::string text);
    // Typed assets made by content code (settings assets, clip tables, ...).
    template <class T>
    static void RegisterAsset(const std::string& name, std::shared_ptr<T> asset) {
        assets()[name] = std::shared_ptr<void>(std::move(asset));
        assetTypes()[name] = &typeid(T);
    }
    // The asset of that name and type, or null.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        auto it = assets().find(name);
        if (it == assets().end() || *assetTypes()[name] != typeid(T)) return nullptr;
        return std::static_pointer_cast<T>(it->second);
    }
    static void Clear();

private:
    static std::unordered_map<std::string, std::shared_ptr<void>>& assets();
    static std::unordered_map<std::string, const std::type_info*>& assetTypes();
};

GameObject* Instantiate(BlueprintRef blueprint);
GameObject* Instantiate(BlueprintRef blueprint, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
