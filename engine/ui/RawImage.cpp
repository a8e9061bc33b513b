/*
 * Emits one draw command that fills the element's screen rectangle with the chosen region of the
 * texture, coloured through drawColor.
 */
#include "engine/ui/RawImage.h"

namespace engine {

void RawImage::AppendDrawCommands(const detail::UIFrame&, const Rect& screenRect, float alpha,
                                  std::vector<UIDrawCommand>& out) {
    UIDrawCommand cmd;
    cmd.screenRect = screenRect;
    cmd.color = drawColor(alpha);
    cmd.texture = texture;
    cmd.uv = uvRect;
    out.push_back(std::move(cmd));
}

}  // namespace engine
