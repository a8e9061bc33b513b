// Named layers (0..31) and masks of them.
#pragma once

#include <initializer_list>
#include <string>

namespace engine {

struct LayerMask {
    int value = 0;

    // -1 for an unknown name.
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static int GetMask(std::initializer_list<std::string> names);
    // Gives a free layer slot a name (content adds its own layers); returns the layer.
    static int Define(int layer, const std::string& name);

    operator int() const { return value; }
};

}  // namespace engine
