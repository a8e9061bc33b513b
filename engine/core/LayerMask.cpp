/*
 * Keeps one process-wide table of 32 layer names and turns names into layer numbers or bit masks.
 */
#include "engine/core/LayerMask.h"

#include <array>

namespace engine {

namespace {
std::array<std::string, 32>& names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        a[8] = "Player";
        a[9] = "Enemy";
        a[10] = "Environment";
        a[11] = "DestroyableObject";
        return a;
    }();
    return n;
}
}  // namespace

int LayerMask::NameToLayer(const std::string& name) {
    auto& n = names();
    // Unnamed slots hold empty strings, so without the empty check an empty name would match slot
    // 3. If two layers share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && n[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return "";
    return names()[static_cast<size_t>(layer)];
}

int LayerMask::GetMask(std::initializer_list<std::string> layerNames) {
    int mask = 0;
    for (const std::string& n : layerNames) {
        int l = NameToLayer(n);
        // Unknown names add no bit. "Default" and "Water" give 1 | 16 = 17.
        if (l >= 0) mask |= 1 << l;
    }
    return mask;
}

int LayerMask::Define(int layer, const std::string& name) {
    if (layer < 0 || layer > 31) return -1;
    names()[static_cast<size_t>(layer)] = name;
    return layer;
}

}  // namespace engine
