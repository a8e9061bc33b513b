/*
 * Steps through an animation's frames on the unscaled clock and shows the current one on a
 * RawImage. DisplayMyGif restarts at frame 0, fits the rectangle and shows the picture; Update
 * then advances the frame index and swaps the texture only when the index changed.
 */
#include "services/GifView.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UIRect.h"

namespace services {

// Adds the RawImage on first need, so the scene does not have to supply one.
engine::RawImage* GifView::image() {
    auto* raw = GetComponent<engine::RawImage>();
    return raw ? raw : gameObject().AddComponent<engine::RawImage>();
}

void GifView::DisplayMyGif(std::shared_ptr<const GifAnimation> animation) {
    shown_ = std::move(animation);
    frame_ = 0;
    frameShownAt_ = engine::Time::unscaledTimeD;
    fitAspect();
    showFrame();
}

void GifView::OnClick() {
    if (!shown_) {
        engine::Debug::Log("No Gif to Click");
        return;
    }
    engine::Application::OpenURL("market://details?id=" + shown_->Name);
}

void GifView::fitAspect() {
    auto* rect = GetComponent<engine::UIRect>();
    if (!rect || !shown_ || shown_->Width <= 0 || shown_->Height <= 0) return;
    // Measured once, before the first resize; measuring again would take an already fitted size as
    // the box, and the picture could shrink with each animation.
    if (!boxKnown_) {
        box_ = rect->size();
        boxKnown_ = true;
    }
    // The smaller ratio keeps both sides inside. A 600x250 picture in a 300x250 box gets min(0.5,
    // 1) = 0.5 and becomes 300x125.
    const float scale =
        std::min(box_.x / static_cast<float>(shown_->Width), box_.y / static_cast<float>(shown_->Height));
    rect->SetSize({shown_->Width * scale, shown_->Height * scale});
}

void GifView::showFrame() {
    auto* raw = image();
    if (!shown_ || shown_->MyGif.empty()) {
        raw->texture.reset();
        return;
    }
    raw->texture = shown_->MyGif[static_cast<std::size_t>(frame_)].m_texture2d;
}

void GifView::Update() {
    if (!shown_) return;
    // The frame count to play is LoopCount, but never more frames than there are.
    const int count = std::min<int>(shown_->LoopCount, static_cast<int>(shown_->MyGif.size()));
    // A single frame, or a LoopCount of 0, stays on the first picture.
    if (count <= 1) return;
    const double now = engine::Time::unscaledTimeD;
    bool changed = false;
    // Catch up whole frames after a long frame of the game, but never loop on a zero delay.
    for (int guard = 0; guard < count; ++guard) {
        const float delay = std::max(shown_->MyGif[static_cast<std::size_t>(frame_)].m_delaySec, 0.01f);
        if (now - frameShownAt_ + 1e-9 < delay) break;
        frameShownAt_ += delay;
        frame_ = (frame_ + 1) % count;
        changed = true;
    }
    if (now - frameShownAt_ > 1.0) frameShownAt_ = now;
    if (changed) showFrame();
}

}  // namespace services
