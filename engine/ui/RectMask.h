// Clips the drawing and the pointer hits of everything below it to its own rectangle
// (sliding icons, scrolling rows).
#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class RectMask : public Cloneable<RectMask, Behaviour> {};

}  // namespace engine
