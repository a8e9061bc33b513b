// Base of everything a screen draws (images, texts): a colour, whether it catches pointers, and
// the tint a button puts on it. Disabling a graphic hides it without hiding its children.
#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/Color.h"
#include "engine/render/UIDrawList.h"
#include "engine/ui/UIValue.h"
#include "engine/ui/detail/UILayout.h"

namespace engine {

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    // Pointers that land on this graphic stop here (and go to the nearest handler above it).
    UIValue<bool> raycastTarget{true};
    // Set by a Selectable that uses this graphic as its target; multiplies `color`.
    Color tint = Color::white();

    // Appends this graphic's commands for a frame placed at `screenRect` (pixels, top-left).
    virtual void AppendDrawCommands(const detail::UIFrame& frame, const Rect& screenRect, float alpha,
                                    std::vector<UIDrawCommand>& out) = 0;

protected:
    Color drawColor(float alpha) const;
};

}  // namespace engine
