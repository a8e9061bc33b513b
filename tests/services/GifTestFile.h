// Builds small GIF files in memory with giflib's encoder, frame by frame, for decoder tests.
#pragma once

#include <gif_lib.h>

#include <cstdint>
#include <vector>

namespace giftest {

// One image of the file, placed on the canvas by left and top. The indices run row by row, so
// pixel (x, y) is at y * width + x; Encode reads width * height of them without checking the size.
struct Frame {
    int left, top, width, height;
    std::vector<std::uint8_t> indices;  // width * height
    int disposal = DISPOSE_DO_NOT;
    int transparent = NO_TRANSPARENT_COLOR;
    int delayCs = 10;
};

// Palette: 0 red, 1 green, 2 blue, 3 white.
inline std::vector<std::uint8_t> Encode(int width, int height, const std::vector<Frame>& frames) {
    std::vector<std::uint8_t> out;
    // giflib hands back the address of the output vector through UserData. Returning n reports
    // that all the bytes were taken.
    auto write = [](GifFileType* gif, const GifByteType* data, int n) {
        auto* v = static_cast<std::vector<std::uint8_t>*>(gif->UserData);
        v->insert(v->end(), data, data + n);
        return n;
    };
    int err = 0;
    GifFileType* gif = EGifOpen(&out, write, &err);
    GifColorType colors[4] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colors);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 2, 0, map);
    for (const auto& f : frames) {
        // A control block applies to the image that follows it, so it is written before the image
        // descriptor.
        GraphicsControlBlock gcb{f.disposal, false, f.delayCs, f.transparent};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext);
        EGifPutImageDesc(gif, f.left, f.top, f.width, f.height, false, nullptr);
        std::vector<GifPixelType> row(static_cast<std::size_t>(f.width));
        for (int y = 0; y < f.height; ++y) {
            for (int x = 0; x < f.width; ++x)
                row[static_cast<std::size_t>(x)] = f.indices[static_cast<std::size_t>(y * f.width + x)];
            EGifPutLine(gif, row.data(), f.width);
        }
    }
    // giflib keeps its own copy of the palette for the screen descriptor, so this one is still
    // ours to free.
    GifFreeMapObject(map);
    // Closing writes the trailer byte through the callback, so it must come before out is
    // returned.
    EGifCloseFile(gif, &err);
    return out;
}

inline Frame Solid(int left, int top, int width, int height, std::uint8_t index) {
    return {left, top, width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height), index)};
}

}  // namespace giftest
