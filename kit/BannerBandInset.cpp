/*
 * On each late update this converts the bottom banner band from pixels to canvas units and
 * restretches the rect above it only when the result has changed, so 100 pixels at scale factor 2
 * become an inset of 50.
 */
#include "kit/BannerBandInset.h"

#include "engine/core/GameObject.h"
#include "engine/core/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"

namespace kit {

void BannerBandInset::LateUpdate() {
    auto* rect = GetComponent<engine::UIRect>();
    const engine::Canvas* canvas = engine::Canvas::RootOf(gameObject());
    if (!rect || !canvas || canvas->scaleFactor() <= 0.0f) return;
    const float inset = static_cast<float>(engine::Screen::bannerBands.bottom) / canvas->scaleFactor();
    // applied_ starts at -1, so a first inset of 0 still counts as a change and is applied.
    if (inset == applied_) return;
    applied_ = inset;
    rect->SetStretched({0, 0}, {1, 1}, {0, inset}, {0, 0});
}

}  // namespace kit
