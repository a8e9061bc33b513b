// A texture drawn as it is (downloaded pictures, GIF frames), with an optional region.
#pragma once

#include <memory>

#include "engine/ui/Graphic.h"

namespace engine {

class RawImage : public Cloneable<RawImage, Graphic> {
public:
    std::shared_ptr<Texture2D> texture;
    Rect uvRect{0, 0, 1, 1};  // 0..1, origin top-left

    void AppendDrawCommands(const detail::UIFrame& frame, const Rect& screenRect, float alpha,
                            std::vector<UIDrawCommand>& out) override;
};

}  // namespace engine
