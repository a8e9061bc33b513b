// A picture or a plain coloured rectangle. `fillAmount` crops it along one direction for bars
// (1 shows all of it, 0 nothing); the amount stays within 0..1 whatever is set.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical };

class Image : public Cloneable<Image, Graphic> {
public:
    std::shared_ptr<Sprite> sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Horizontal: 0 fills from the left, 1 from the right. Vertical: 0 from the bottom, 1 from the top.
    int fillOrigin = 0;

    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    void AppendDrawCommands(const detail::UIFrame& frame, const Rect& screenRect, float alpha,
                            std::vector<UIDrawCommand>& out) override;

private:
    float fillAmount_ = 1.0f;
};

}  // namespace engine
