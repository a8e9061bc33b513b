/*
 * Looks up blueprints, texts and typed assets by name in process-wide tables, and builds object
 * trees from blueprints. Registering a name again replaces its entry, and an unknown name yields
 * null or nullopt. The by-name Instantiate overloads pass that null on to the pointer overloads,
 * which return null for it.
 */
#include "engine/core/Resources.h"

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/DataFiles.h"

namespace engine {

namespace {
struct Registry {
    std::unordered_map<std::string, std::unique_ptr<Blueprint>> blueprints;
    std::unordered_map<std::string, std::string> texts;
};
Registry& registry() {
    static Registry r;
    return r;
}
}  // namespace

void Resources::RegisterBlueprint(const std::string& name, std::function<GameObject*()> build) {
    registry().blueprints[name] = std::make_unique<Blueprint>(Blueprint{name, std::move(build)});
}

// The pointer survives the registration of other names, since the map holds each blueprint through
// a unique_ptr, but registering this name again or calling Clear destroys what it points to.
BlueprintRef Resources::LoadBlueprint(const std::string& name) {
    auto it = registry().blueprints.find(name);
    return it == registry().blueprints.end() ? nullptr : it->second.get();
}

std::optional<TextAsset> Resources::LoadText(const std::string& name) {
    auto it = registry().texts.find(name);
    if (it != registry().texts.end()) return TextAsset{name, it->second};
    namespace fs = std::filesystem;
    fs::path base = fs::path(Application::dataPath) / "Resources";
    // Registered text has already won over any file. For "notes" this tries Resources/notes first,
    // then Resources/notes.txt.
    for (const fs::path& p : {base / name, base / (name + ".txt")}) {
        DataFile file = DataFiles::Read(p.string());
        if (file.ok()) return TextAsset{name, file.text()};
    }
    return std::nullopt;
}

void Resources::RegisterText(const std::string& name, std::string text) { registry().texts[name] = std::move(text); }

std::unordered_map<std::string, std::shared_ptr<void>>& Resources::assets() {
    static std::unordered_map<std::string, std::shared_ptr<void>> a;
    return a;
}

std::unordered_map<std::string, const std::type_info*>& Resources::assetTypes() {
    static std::unordered_map<std::string, const std::type_info*> t;
    return t;
}

void Resources::Clear() {
    registry().blueprints.clear();
    registry().texts.clear();
    // Both asset maps are emptied together, since Load dereferences the type entry of any asset it
    // finds.
    assets().clear();
    assetTypes().clear();
}

GameObject* Instantiate(BlueprintRef blueprint) {
    if (!blueprint) return nullptr;
    GameObject* root = nullptr;
    {
        ConstructionScope scope;
        root = blueprint->build();
        // Set before the scope closes, so Awake already sees the final name.
        if (root) root->name = blueprint->name + "(Clone)";
    }
    return root;
}

GameObject* Instantiate(BlueprintRef blueprint, Vector3 position, Quaternion rotation, Transform* parent) {
    if (!blueprint) return nullptr;
    GameObject* root = nullptr;
    {
        ConstructionScope scope;
        root = blueprint->build();
        if (root) {
            root->name = blueprint->name + "(Clone)";
            // Parent first, pose second: the pose set last is the one that stays, and both are in
            // place before the components awake.
            if (parent) root->transform().SetParent(parent, false);
            root->transform().SetPositionAndRotation(position, rotation);
        }
    }
    return root;
}

GameObject* Instantiate(const std::string& blueprintName) {
    return Instantiate(Resources::LoadBlueprint(blueprintName));
}

GameObject* Instantiate(const std::string& blueprintName, Vector3 position, Quaternion rotation, Transform* parent) {
    return Instantiate(Resources::LoadBlueprint(blueprintName), position, rotation, parent);
}

}  // namespace engine
