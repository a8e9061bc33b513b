// Plays a decoded animation on the RawImage of its object: each frame for its own time, over and
// over, on real time (a paused game keeps its house ads moving). The picture keeps its aspect
// inside the view's rectangle. Tapping opens the store page of the game the animation advertises.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "services/GifAnimation.h"

namespace engine {
class RawImage;
}

namespace services {

class GifView : public engine::MonoBehaviour {
public:
    // Remembers the animation and plays its frames from the first one.
    void DisplayMyGif(std::shared_ptr<const GifAnimation> animation);
    // Opens "market://details?id=" + the shown animation's name; logs "No Gif to Click" before
    // any animation was shown.
    void OnClick();

    const std::shared_ptr<const GifAnimation>& shown() const { return shown_; }
    int currentFrame() const { return frame_; }

    void Update() override;

private:
    engine::RawImage* image();
    void showFrame();
    void fitAspect();

    std::shared_ptr<const GifAnimation> shown_;
    // The rectangle the scene gave the view; the picture is fitted inside it.
    engine::Vector2 box_{0, 0};
    bool boxKnown_ = false;
    int frame_ = 0;
    double frameShownAt_ = 0.0;
};

}  // namespace services
