// Keeps a stretched screen area clear of the banner band at the bottom of the screen: the fight's
// pads and stick sit above a bottom banner instead of under it. The band is in pixels
// (engine::Screen::bannerBands), the inset in the canvas's reference units.
#pragma once

#include "engine/core/Behaviour.h"

namespace kit {

class BannerBandInset : public engine::Cloneable<BannerBandInset, engine::MonoBehaviour> {
public:
    void LateUpdate() override;

private:
    float applied_ = -1.0f;
};

}  // namespace kit
