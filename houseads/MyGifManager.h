// One decoded house-ad animation. Making one stores it: every frame as a PNG and a description
// file in the persistent folder, each only when its file is not there yet, so an animation that
// came from storage writes nothing. The files are written off the main thread (GifFrameStore).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "services/GifAnimation.h"

namespace houseads {

class MyGifManager : public services::GifAnimation {
public:
    // Always 0 for animations made here.
    std::int32_t ID = 0;
    static inline const std::string Key = "_gif_";
    static inline const std::string TextureExtention = ".png";

    MyGifManager(std::string name, std::int32_t id, std::vector<services::GifFrame> frames, std::int32_t frameCount,
                 std::int32_t width, std::int32_t height);

    // An animation read back from its files: it writes nothing, even when a frame file was
    // missing (writing its list back would shift the later frames onto the wrong file names).
    static std::shared_ptr<MyGifManager> FromStorage(std::string name, std::int32_t id,
                                                     std::vector<services::GifFrame> frames, std::int32_t frameCount,
                                                     std::int32_t width, std::int32_t height);

private:
    struct NoStoring {};
    MyGifManager(NoStoring, std::string name, std::int32_t id, std::vector<services::GifFrame> frames,
                 std::int32_t frameCount, std::int32_t width, std::int32_t height);
};

}  // namespace houseads
