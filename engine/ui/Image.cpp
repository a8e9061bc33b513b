/*
 * Turns an image into at most one draw command, cropping the screen rectangle and the texture
 * rectangle by the same share so a partly filled picture is cut, not squeezed.
 */
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::AppendDrawCommands(const detail::UIFrame&, const Rect& screenRect, float alpha,
                               std::vector<UIDrawCommand>& out) {
    if (fillAmount_ <= 0.0f) return;
    UIDrawCommand cmd;
    cmd.screenRect = screenRect;
    cmd.color = drawColor(alpha);
    // Without a usable texture the command keeps its default texture and uv, giving a plain
    // coloured rectangle.
    if (sprite && sprite->texture && sprite->texture->width() > 0 && sprite->texture->height() > 0) {
        cmd.texture = sprite->texture;
        float tw = static_cast<float>(sprite->texture->width());
        float th = static_cast<float>(sprite->texture->height());
        // An empty sprite rectangle means the whole texture.
        Rect r = sprite->rect.width > 0 && sprite->rect.height > 0 ? sprite->rect : Rect{0, 0, tw, th};
        cmd.uv = {r.x / tw, r.y / th, r.width / tw, r.height / th};
    }
    if (fillAmount_ < 1.0f) {
        Rect& s = cmd.screenRect;
        Rect& uv = cmd.uv;
        // The origin shifts by the cut before the size shrinks, as it needs the full size. Filling
        // 0.25 from the right of x 100, width 200 gives x 250, width 50.
        float cut = 1.0f - fillAmount_;
        if (fillMethod == FillMethod::Horizontal) {
            // Screen and texture space both run left to right.
            if (fillOrigin == 1) {
                s.x += s.width * cut;
                uv.x += uv.width * cut;
            }
            s.width *= fillAmount_;
            uv.width *= fillAmount_;
        } else {
            // Both run top to bottom, so filling from the bottom keeps the lower part.
            if (fillOrigin == 0) {
                s.y += s.height * cut;
                uv.y += uv.height * cut;
            }
            s.height *= fillAmount_;
            uv.height *= fillAmount_;
        }
    }
    out.push_back(std::move(cmd));
}

}  // namespace engine
