/*
 * Works out how many drawable pixels one reference unit covers, and which canvas heads an object's
 * hierarchy.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/platform/Screen.h"

namespace engine {

float Canvas::scaleFactor() const {
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || Screen::width <= 0 || Screen::height <= 0)
        return 1.0f;
    if (scaleMode == ScaleMode::FitSafeArea) {
        const SafeInsets in = Screen::LayoutInsets();
        float w = static_cast<float>(std::max(1, Screen::width - in.left - in.right));
        float h = static_cast<float>(std::max(1, Screen::height - in.top - in.bottom));
        // The smaller ratio lets both sides fit: 2560 x 720 without insets, against 1280 x 720,
        // gives min(2, 1) = 1.
        return std::min(w / referenceResolution.x, h / referenceResolution.y);
    }
    float logW = std::log2(static_cast<float>(Screen::width) / referenceResolution.x);
    float logH = std::log2(static_cast<float>(Screen::height) / referenceResolution.y);
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving evenly: ratios 2 and 0.5 at match 0.5 give
    // 1, not 1.25.
    return std::exp2(logW + (logH - logW) * match);
}

Canvas* Canvas::RootOf(const GameObject& go) {
    Canvas* root = nullptr;
    // Climbs to the top without stopping early, so the last canvas found is the outermost.
    for (const GameObject* g = &go; g; g = g->parentObject())
        if (Canvas* c = g->GetComponent<Canvas>()) root = c;
    return root;
}

}  // namespace engine
