// A picture in memory (RGBA, 8 bits a channel, rows top to bottom). Decoding and encoding go
// through the codec the platform back end hands in (ImageCodec::Use); the renderer uploads the
// pixels to the GPU when it first draws them, so textures work the same headless.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color32&) const = default;
};

class Texture2D {
public:
    Texture2D(int width = 2, int height = 2);
    ~Texture2D();

    int width() const { return width_; }
    int height() const { return height_; }
    std::string name;

    // Decodes PNG, JPEG or GIF (first frame) bytes and takes their size; false (texture unchanged)
    // when the bytes are no picture, one too large to hold, or no codec was handed in.
    bool LoadImage(const std::vector<std::uint8_t>& bytes);
    // Empty when the texture is empty or encoding fails.
    std::vector<std::uint8_t> EncodeToPNG() const;
    // Quality 1..100; the alpha channel is dropped.
    std::vector<std::uint8_t> EncodeToJPG(int quality = 75) const;

    // y = 0 is the top row. Reads outside the picture take the nearest edge pixel; writes
    // outside it are ignored.
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    const std::vector<Color32>& GetPixels32() const { return pixels_; }
    // Replaces the pixels and size; ignored (with an error logged) unless pixels holds
    // width * height entries.
    void SetPixels32(std::vector<Color32> pixels, int width, int height);
    // Marks the pixels as changed so the renderer uploads them again.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

    // Renderer bookkeeping: the GPU copy, the version it holds and the renderer that made it
    // (a handle from an earlier renderer means nothing to the current one).
    unsigned int gpuHandle = 0;
    std::uint64_t gpuVersion = 0;
    std::uint64_t gpuOwner = 0;

private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool operator==(const Rect&) const = default;
};

// A region of a texture with a pivot, for UI images.
struct Sprite {
    std::shared_ptr<Texture2D> texture;
    Rect rect;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100.0f;
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                          float pixelsPerUnit = 100.0f);
};

}  // namespace engine
