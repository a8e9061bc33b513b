/*
 * Keeps a picture in memory as one row-by-row array, filled by the codec or by a caller's pixels
 * and handed back to the codec for encoding. Replacing the picture sets size and pixels together
 * and then calls Apply, while SetPixel leaves that call to its user. Rejected input leaves the old
 * picture unchanged.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/render/ImageCodec.h"

namespace engine {

// Negative sides become 0, giving an empty picture. The pixel count reads the clamped members, so
// both must be declared before `pixels_`.
Texture2D::Texture2D(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), Color32{255, 255, 255, 255}) {}

Texture2D::~Texture2D() = default;

namespace {
// The codec handed in, or null after saying once that there is none.
ImageCodec* codec() {
    ImageCodec* c = ImageCodec::current();
    static std::atomic<bool> told{false};
    // The flag is only touched when the codec is null, and exchange lets just one thread see
    // false, so the message appears once.
    if (!c && !told.exchange(true))
        Debug::LogError("Texture2D: no image codec was handed in; pictures neither decode nor encode");
    return c;
}

bool encodable(const std::vector<Color32>& pixels, int width, int height) {
    return width > 0 && height > 0 &&
           pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
}
}  // namespace

bool Texture2D::LoadImage(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) return false;
    ImageCodec* c = codec();
    if (!c) return false;
    auto img = c->Decode(bytes.data(), bytes.size());
    // The codec's result is checked before any member changes. The product is taken in size_t so
    // that it cannot overflow an int.
    if (!img || img->width <= 0 || img->height <= 0 || img->width > ImageCodec::kMaxSide ||
        img->height > ImageCodec::kMaxSide ||
        img->pixels.size() != static_cast<std::size_t>(img->width) * static_cast<std::size_t>(img->height))
        return false;
    width_ = img->width;
    height_ = img->height;
    pixels_ = std::move(img->pixels);
    Apply();
    return true;
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
    // Size is tested first, so an empty texture returns no bytes without logging a missing codec.
    ImageCodec* c = encodable(pixels_, width_, height_) ? codec() : nullptr;
    return c ? c->EncodePng(pixels_, width_, height_) : std::vector<std::uint8_t>{};
}

std::vector<std::uint8_t> Texture2D::EncodeToJPG(int quality) const {
    ImageCodec* c = encodable(pixels_, width_, height_) ? codec() : nullptr;
    return c ? c->EncodeJpg(pixels_, width_, height_, std::clamp(quality, 1, 100)) : std::vector<std::uint8_t>{};
}

Color32 Texture2D::GetPixel(int x, int y) const {
    // Must precede the clamps: with a width of 0 the upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    if (pixels_.empty()) return {};
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    // In a picture 4 wide, (1, 2) is entry 2 * 4 + 1 = 9.
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color32 c) {
    // Writes outside are dropped, whereas GetPixel reads the nearest edge pixel.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] = c;
}

void Texture2D::SetPixels32(std::vector<Color32> pixels, int width, int height) {
    // The signs need their own test: -2 by -3 would wrap to a count of 6 and match six pixels.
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

// The sprite shares ownership of the texture; `rect` is stored as given, without comparing it to
// the texture's size.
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
