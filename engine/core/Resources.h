// Blueprints (builders that make an object tree, the game's prefabs) and assets by name.
// Text assets come from the build's Resources folder under Application::dataPath.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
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
    static void Clear();
};

GameObject* Instantiate(BlueprintRef blueprint);
GameObject* Instantiate(BlueprintRef blueprint, Vector3 position, Quaternion rotation, Transform* parent = nullptr);

}  // namespace engine
