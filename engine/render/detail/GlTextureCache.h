// GPU copies of Texture2D pictures. A texture is uploaded when first drawn and again when its
// version changes; the GPU copy is freed once the last owner of the picture lets go of it.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/Texture2D.h"

namespace engine::detail {

class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Creates the samplers and the plain white picture; needs the GL context.
    void Initialize();
    // The GL texture of `texture`, uploading it if needed; the white picture for none.
    unsigned int Get(const std::shared_ptr<Texture2D>& texture);
    unsigned int white() const { return white_; }
    // Samplers: repeating with mipmaps for meshes; clamped and bilinear, or clamped and nearest
    // (a pixel shown as it is), for pictures laid over the window.
    unsigned int meshSampler() const { return meshSampler_; }
    unsigned int uiSampler() const { return uiSampler_; }
    unsigned int nearestSampler() const { return nearestSampler_; }
    // Frees GPU copies whose pictures are gone.
    void Sweep();
    std::size_t size() const { return entries_.size(); }

private:
    std::uint64_t owner_;
    // GL handle -> the picture it copies (a copied Texture2D carries its original's handle, so
    // a handle is trusted only for the picture it was made for).
    std::unordered_map<unsigned int, std::weak_ptr<Texture2D>> entries_;
    unsigned int white_ = 0;
    unsigned int meshSampler_ = 0;
    unsigned int uiSampler_ = 0;
    unsigned int nearestSampler_ = 0;
};

}  // namespace engine::detail
