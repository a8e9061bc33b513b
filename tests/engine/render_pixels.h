// What the window tests read pixels with: the flat colours their scenes use, a near-equal
// comparison, a printable colour, and an unlit material that draws exactly its colour.
#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/Color.h"
#include "engine/render/Material.h"

namespace renderpixels {

inline const engine::Color32 kRed{255, 0, 0, 255};
inline const engine::Color32 kGreen{0, 255, 0, 255};
inline const engine::Color32 kBlue{0, 0, 255, 255};

inline bool near(engine::Color32 a, engine::Color32 b, int tol = 3) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

inline std::string show(engine::Color32 c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

inline std::shared_ptr<engine::Material> unlit(engine::Color c) {
    auto m = engine::Material::Colored(c);
    m->unlit = true;
    return m;
}

}  // namespace renderpixels
