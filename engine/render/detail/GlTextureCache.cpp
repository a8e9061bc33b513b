#include "engine/render/detail/GlTextureCache.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine::detail {

namespace {
// Each cache gets its own id, so a texture uploaded under an earlier context is uploaded again.
std::uint64_t nextOwner = 1;

void upload(GLuint handle, const Texture2D& t) {
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Row 0 (the top of the picture) lands at t = 0; the mesh shader flips v to match.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.GetPixels32().data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

GLuint sampler(GLint wrap, GLint minFilter, GLint magFilter) {
    GLuint s = 0;
    glGenSamplers(1, &s);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(s, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(s, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(s, GL_TEXTURE_MAG_FILTER, magFilter);
    return s;
}
}  // namespace

GlTextureCache::GlTextureCache() : owner_(nextOwner++) {}

GlTextureCache::~GlTextureCache() {
    for (auto& [handle, texture] : entries_) {
        if (auto t = texture.lock(); t && t->gpuOwner == owner_) t->gpuHandle = 0, t->gpuOwner = 0;
        glDeleteTextures(1, &handle);
    }
    if (white_) glDeleteTextures(1, &white_);
    const GLuint samplers[] = {meshSampler_, uiSampler_, nearestSampler_};
    glDeleteSamplers(3, samplers);
}

void GlTextureCache::Initialize() {
    glGenTextures(1, &white_);
    Texture2D white(1, 1);
    upload(white_, white);

    // Bilinear within the nearest mipmap level: half the texel reads of blending two levels, and
    // the crowd sheets and shadow spots, seen at one size each, look the same.
    meshSampler_ = sampler(GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
    uiSampler_ = sampler(GL_CLAMP_TO_EDGE, GL_LINEAR, GL_LINEAR);
    nearestSampler_ = sampler(GL_CLAMP_TO_EDGE, GL_NEAREST, GL_NEAREST);
}

unsigned int GlTextureCache::Get(const std::shared_ptr<Texture2D>& texture) {
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return white_;
    Texture2D& t = *texture;
    if (t.gpuOwner == owner_ && t.gpuHandle != 0) {
        auto it = entries_.find(t.gpuHandle);
        if (it != entries_.end() && it->second.lock().get() == &t) {
            if (t.gpuVersion != t.version()) {
                upload(t.gpuHandle, t);
                t.gpuVersion = t.version();
            }
            return t.gpuHandle;
        }
    }
    GLuint handle = 0;
    glGenTextures(1, &handle);
    upload(handle, t);
    t.gpuHandle = handle;
    t.gpuVersion = t.version();
    t.gpuOwner = owner_;
    entries_[handle] = texture;
    return handle;
}

void GlTextureCache::Sweep() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.expired()) {
            glDeleteTextures(1, &it->first);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::detail
