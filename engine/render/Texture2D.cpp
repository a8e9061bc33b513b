/*
 * Keeps the pixels as one row-by-row array whose length matches width times height. Calls that
 * replace the whole picture check the new data first, then raise the version so the renderer
 * uploads it again. SetPixel leaves the version alone, so a run of single writes needs one Apply
 * at the end.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/render/detail/ImageCodec.h"

namespace engine {

// Negative sizes become 0 and give an empty texture; otherwise it starts opaque white. The pixel
// count uses the clamped members, which are declared, and so initialized, before pixels_.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{255, 255, 255, 255}) {}

Texture2D::~Texture2D() = default;

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    auto img = detail::ImageCodec::Decode(bytes.data(), bytes.size());
    if (!img) return false;
    width_ = img->width;
    height_ = img->height;
    pixels_ = std::move(img->pixels);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    return detail::ImageCodec::EncodePng(pixels_, width_, height_);
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    return detail::ImageCodec::EncodeJpg(pixels_, width_, height_, quality);
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Must precede the clamps, whose upper bound would be -1 for a zero size. The result is opaque
    // black.
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // Row times width plus column: in a picture 4 wide, (1, 2) is entry 9.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels, int width, int height) {
    // Signs are tested first because the casts wrap: -1 by -1 would multiply to 1 and match a
    // single pixel.
    if (width < 0 || height < 0 ||
        pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Debug::LogError("Texture2D::SetPixels32: pixel count does not match the size");
        return;
    }
    width_ = width;
    height_ = height;
    pixels_ = std::move(pixels);
    Apply();
}

// The sprite shares ownership of the texture, so the picture lives at least as long as the sprite
// refers to it.
std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    s->texture = std::move(texture);
    s->rect = rect;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

}  // namespace engine
