// The in-memory cache of house-ad animations, in the order they were added, backed by the files
// each animation stores of itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "houseads/MyGifManager.h"

namespace houseads {

class MyGifs {
public:
    std::vector<std::shared_ptr<MyGifManager>> allGifs;

    static const std::string& Key() { return MyGifManager::Key; }
    static const std::string& TextureExtention() { return MyGifManager::TextureExtention; }

    // Makes (and so stores) an animation and appends it; returns it.
    std::shared_ptr<MyGifManager> AddGif(const std::string& name, std::int32_t id,
                                         std::vector<services::GifFrame> frames, std::int32_t frameCount,
                                         std::int32_t width, std::int32_t height);
    // In the list, else frame 0 stored.
    bool Exists(const std::string& name) const;
    // The cached animation; else the stored one loaded at once and appended; else null.
    std::shared_ptr<MyGifManager> Get(const std::string& name);
};

}  // namespace houseads
