/*
 * Multiplies colour by tint; the passed alpha then scales only opacity.
 */
#include "engine/ui/Graphic.h"

namespace engine {

Color Graphic::drawColor(float alpha) const {
    Color c = color * tint;
    c.a *= alpha;
    return c;
}

}  // namespace engine
