#include <utility>
// Declarations only so far: the behaviour is not built yet; nothing calls these hooks to effect.
#include "houseads/MyGifManager.h"

namespace houseads {

MyGifManager::MyGifManager(std::string name, std::int32_t id, std::vector<services::GifFrame> frames,
                           std::int32_t frameCount, std::int32_t width, std::int32_t height) {
    Name = std::move(name);
    ID = id;
    MyGif = std::move(frames);
    LoopCount = frameCount;
    Width = width;
    Height = height;
}

}  // namespace houseads
