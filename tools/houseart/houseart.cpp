// Draws the house-ad pictures of the maker's other games: for each game an icon (PNG), and for
// the games that have them an animated GIF and a full-screen picture (JPEG), into the folders the
// configuration documents point at (icons/, gif/, fullscreen/). Run: houseart <output folder>.
// The GIFs use a transparent moving figure over a kept background with "restore previous"
// disposal, the way real banner GIFs are cut, so the decoder's compositing is exercised too.
#include <gif_lib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/sdl/SdlBackEnds.h"
#include "tools/houseart/Font5x7.h"

namespace {

using engine::Color32;
namespace fs = std::filesystem;

// The package name becomes the file name of each picture, the title is lettered on the GIF and the
// full-screen picture, and its initials go on the icon. The two flags decide which pictures are
// made besides the icon, which every entry gets.
struct Game {
    const char* package;
    const char* title;
    Color32 primary;
    Color32 secondary;
    bool gif;
    bool fullscreen;
};

// Package names must stay unique, since a repeated one would overwrite the earlier entry's files.
// An entry with both flags false, like the last, yields just an icon.
const Game kGames[] = {
    {"com.ringside.streetbrawl", "STREET BRAWL", {204, 51, 0, 255}, {255, 204, 0, 255}, true, true},
    {"com.ringside.kickboxer", "KICK BOXER", {0, 102, 204, 255}, {255, 255, 255, 255}, true, true},
    {"com.ringside.robotarena", "ROBOT ARENA", {51, 51, 51, 255}, {0, 255, 153, 255}, true, true},
    {"com.ringside.sumoclash", "SUMO CLASH", {255, 153, 51, 255}, {102, 0, 0, 255}, true, false},
    {"com.ringside.ninjaduel", "NINJA DUEL", {0, 0, 51, 255}, {204, 0, 51, 255}, true, false},
    {"com.ringside.cagefighter", "CAGE FIGHTER", {102, 102, 102, 255}, {255, 51, 51, 255}, true, false},
    {"com.ringside.tagteam", "TAG TEAM", {102, 0, 153, 255}, {255, 255, 0, 255}, false, true},
    {"com.ringside.karatemaster", "KARATE MASTER", {255, 255, 255, 255}, {0, 0, 0, 255}, false, true},
    {"com.ringside.boxingclub", "BOXING CLUB", {153, 0, 0, 255}, {255, 255, 255, 255}, false, true},
    {"com.ringside.wrestlingstars", "WRESTLING STARS", {0, 153, 102, 255}, {255, 255, 102, 255}, false, false},
};

// Pixels lie row by row in px, so (x, y) is at y * w + x. Every shape ends up in set, which does
// the clipping for all of them.
struct Canvas {
    int w, h;
    std::vector<Color32> px;
    // The default fill has alpha 0, which the GIF's figure boxes rely on: whatever is not drawn
    // there becomes the transparent index.
    Canvas(int width, int height, Color32 fill = {0, 0, 0, 0})
        : w(width), h(height), px(static_cast<std::size_t>(width) * height, fill) {}
    // Points outside the canvas are dropped, so shapes may hang over an edge. The colour replaces
    // the old pixel, alpha included, with no blending; that is how icon() can cut its corners out
    // again.
    void set(int x, int y, Color32 c) {
        if (x >= 0 && y >= 0 && x < w && y < h) px[static_cast<std::size_t>(y) * w + x] = c;
    }
    void rect(int x0, int y0, int rw, int rh, Color32 c) {
        for (int y = y0; y < y0 + rh; ++y)
            for (int x = x0; x < x0 + rw; ++x) set(x, y, c);
    }
    void circle(int cx, int cy, int r, Color32 c) {
        for (int y = cy - r; y <= cy + r; ++y)
            for (int x = cx - r; x <= cx + r; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) set(x, y, c);
    }
    // A thick line as a run of discs.
    void line(int x0, int y0, int x1, int y1, int r, Color32 c) {
        const int steps = std::max(1, static_cast<int>(std::hypot(x1 - x0, y1 - y0)));
        for (int i = 0; i <= steps; ++i) circle(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, r, c);
    }
    void gradient(Color32 top, Color32 bottom) {
        for (int y = 0; y < h; ++y) {
            // t runs from 0 on the top row to 1 on the bottom one; the max keeps a one-row canvas
            // from dividing by zero.
            const float t = static_cast<float>(y) / static_cast<float>(std::max(1, h - 1));
            // The difference b - a is computed as int, so fading to a darker value works: 204 to
            // 112 at t = 0.5 gives 158.
            auto mix = [&](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a + (b - a) * t); };
            rect(0, y, w, 1, {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), 255});
        }
    }
    // A glyph is 5 columns plus a gap of 1, and the gap after the last letter is taken off: "PLAY"
    // at scale 3 is 4 * 18 - 3 = 69 pixels.
    int textWidth(const std::string& s, int scale) const { return static_cast<int>(s.size()) * 6 * scale - scale; }
    void text(const std::string& s, int x, int y, int scale, Color32 c) {
        for (char ch : s) {
            const auto g = houseart::Glyph(ch);
            for (int gy = 0; gy < 7; ++gy)
                for (int gx = 0; gx < 5; ++gx)
                    if (g[static_cast<std::size_t>(gy)][static_cast<std::size_t>(gx)] == '#')
                        rect(x + gx * scale, y + gy * scale, scale, scale, c);
            x += 6 * scale;
        }
    }
    void centredText(const std::string& s, int y, int scale, Color32 c, Color32 shadow) {
        const int x = (w - textWidth(s, scale)) / 2;
        // The shadow goes first so the letters cover it. Its offset grows with the scale: 3 pixels
        // at scale 4, 6 at scale 11.
        text(s, x + scale / 2 + 1, y + scale / 2 + 1, scale, shadow);
        text(s, x, y, scale, c);
    }
};

// f has to lie between 0 and 1 so the channels stay within a byte. The result is opaque whatever
// alpha came in.
Color32 darker(Color32 c, float f) {
    return {static_cast<std::uint8_t>(c.r * f), static_cast<std::uint8_t>(c.g * f), static_cast<std::uint8_t>(c.b * f),
            255};
}

// A fighter in a guard stance; `punch` 0..1 pushes the front arm out, `bob` moves the body.
void drawFighter(Canvas& c, int x, int y, int size, float punch, int bob, Color32 body, Color32 glove) {
    // Every measure is a share of size, multiplied before dividing so integer arithmetic keeps its
    // precision. x is the body's centre line and y the top of the figure.
    const int s = size;
    const int hipY = y + s * 55 / 100 + bob;
    const int neckY = y + s * 22 / 100 + bob;
    // The feet sit at y + s without bob, so they stay planted while the hip and everything above
    // it shift.
    c.line(x, hipY, x - s * 18 / 100, y + s, s / 16, body);
    c.line(x, hipY, x + s * 20 / 100, y + s, s / 16, body);
    c.line(x, hipY, x, neckY, s / 11, body);
    c.circle(x, neckY - s * 10 / 100, s * 9 / 100, body);
    c.line(x, neckY + s / 20, x - s * 15 / 100, neckY + s * 15 / 100, s / 20, body);
    c.circle(x - s * 12 / 100, neckY + s * 8 / 100, s / 14, glove);
    // The front glove reaches from 18% of the size at rest to about 50% at full punch, so a figure
    // of size 110 needs roughly 55 pixels to its right, plus the glove's radius.
    const int reach = static_cast<int>(s * (0.18f + 0.32f * punch));
    c.line(x, neckY + s / 20, x + reach, neckY + s / 20 - static_cast<int>(s * 0.05f * punch), s / 20, body);
    c.circle(x + reach, neckY + s / 20 - static_cast<int>(s * 0.05f * punch), s / 12, glove);
}

bool writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // An empty buffer counts as a failure, so a picture that could not be encoded makes the run
    // report an error.
    return static_cast<bool>(out) && !bytes.empty();
}

// JPEG has no alpha channel, so pictures with transparent parts, such as the icons, have to go out
// as PNG.
bool writeImage(const fs::path& path, const Canvas& c, bool jpeg) {
    engine::Texture2D t(c.w, c.h);
    t.SetPixels32(c.px, c.w, c.h);
    return writeBytes(path, jpeg ? t.EncodeToJPG(90) : t.EncodeToPNG());
}

// The 6 x 6 x 6 colour cube plus greys; index 255 is the transparent one.
constexpr int kTransparent = 255;
// Adding 25 before dividing by 51 rounds each channel to the nearest of six levels: 25 gives 0, 26
// gives 1. Colour (204, 51, 0) becomes 4 * 36 + 1 * 6 + 0 = 150. Opaque colours end at 215, so
// none can collide with the transparent index.
std::uint8_t paletteIndex(Color32 c) {
    if (c.a < 128) return kTransparent;
    auto q = [](std::uint8_t v) { return (v + 25) / 51; };
    return static_cast<std::uint8_t>(q(c.r) * 36 + q(c.g) * 6 + q(c.b));
}

// One GIF image: left and top place it on the GIF's screen, disposal is a giflib DISPOSE_
// constant, and the delay is in hundredths of a second.
struct GifFrameSpec {
    Canvas pixels;
    int left, top;
    int disposal;
    int delayCs;
};

// The calls follow the order of the format: version, screen, loop extension, then for each frame
// its graphics control block and its image. After a failure ok skips the remaining writes, but
// control still reaches the clean-up at the end.
bool writeGif(const fs::path& path, int w, int h, const std::vector<GifFrameSpec>& frames) {
    int err = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &err);
    if (!gif) return false;
    GifColorType colors[256] = {};
    // This is the inverse of paletteIndex and must change together with it: entry 150 gives levels
    // 4, 1, 0 and so (204, 51, 0).
    for (int i = 0; i < 216; ++i)
        colors[i] = {static_cast<GifByteType>(i / 36 * 51), static_cast<GifByteType>(i / 6 % 6 * 51),
                     static_cast<GifByteType>(i % 6 * 51)};
    ColorMapObject* map = GifMakeMapObject(256, colors);
    // Looping, delays and transparency are GIF89a features, and the version must be set before the
    // screen descriptor writes the header.
    EGifSetGifVersion(gif, true);
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK;
    GifByteType netscape[] = {'N', 'E', 'T', 'S', 'C', 'A', 'P', 'E', '2', '.', '0'};
    // The last two bytes are the repeat count, low byte first; zero means repeat forever.
    GifByteType loop[] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof netscape, netscape) == GIF_OK &&
         EGifPutExtensionBlock(gif, sizeof loop, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    for (const auto& f : frames) {
        GraphicsControlBlock gcb{f.disposal, false, f.delayCs, kTransparent};
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
        ok = ok && EGifPutImageDesc(gif, f.left, f.top, f.pixels.w, f.pixels.h, false, nullptr) == GIF_OK;
        std::vector<GifPixelType> row(static_cast<std::size_t>(f.pixels.w));
        for (int y = 0; ok && y < f.pixels.h; ++y) {
            for (int x = 0; x < f.pixels.w; ++x)
                row[static_cast<std::size_t>(x)] =
                    paletteIndex(f.pixels.px[static_cast<std::size_t>(y) * f.pixels.w + x]);
            ok = EGifPutLine(gif, row.data(), f.pixels.w) == GIF_OK;
        }
    }
    // giflib keeps its own copy of the map for the screen, so this one is still ours to free.
    GifFreeMapObject(map);
    // The close stands before ok so that it runs, and releases the handle, even after an earlier
    // failure.
    return EGifCloseFile(gif, &err) == GIF_OK && ok;
}

Canvas icon(const Game& g) {
    Canvas c(128, 128);
    c.gradient(g.primary, darker(g.primary, 0.55f));
    // Rounded corners: the launcher-style mask leaves them transparent.
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) {
            // dx and dy are the distances outside the square from 20 to 107, zero within it, so
            // only corners can exceed the radius of 20. Pixel (6, 6) gives 196 + 196 = 392 and
            // stays; (5, 5) gives 450 and is cleared.
            const int dx = std::max({0, 20 - x, x - 107}), dy = std::max({0, 20 - y, y - 107});
            if (dx * dx + dy * dy > 400) c.set(x, y, {0, 0, 0, 0});
        }
    // The figure and the letters come after the mask, so they must keep clear of the corners or
    // they would make those pixels opaque again.
    drawFighter(c, 46, 18, 84, 0.9f, 0, g.secondary, {220, 30, 30, 255});
    std::string initials;
    for (const char* p = g.title; *p; ++p)
        if (p == g.title || p[-1] == ' ') initials += *p;
    // The initials are right-aligned: their right edge stays at 118 however many words the title
    // has.
    c.text(initials, 124 - c.textWidth(initials, 4) - 6, 92, 4, {255, 255, 255, 255});
    return c;
}

bool gif(const Game& g, const fs::path& path) {
    const int w = 320, h = 200;
    std::vector<GifFrameSpec> frames;
    Canvas bg(w, h);
    bg.gradient(g.primary, darker(g.primary, 0.5f));
    bg.rect(0, 150, w, 50, darker(g.primary, 0.3f));
    bg.centredText(g.title, 14, 4, g.secondary, {0, 0, 0, 255});
    bg.rect(200, 120, 104, 30, {255, 255, 255, 255});
    bg.text("PLAY", 216, 126, 3, {200, 0, 0, 255});
    // The background stays on screen, which gives the later frames something to be restored to.
    frames.push_back({bg, 0, 0, DISPOSE_DO_NOT, 10});
    // The figure moves inside its own box; pixels around it stay transparent and the box is put
    // back as it was after each frame.
    const int boxLeft = 20, boxTop = 50, boxW = 170, boxH = 130;
    for (int k = 0; k < 12; ++k) {
        Canvas box(boxW, boxH);
        // The punch goes out over frames 0 to 5 and back over 6 to 11, full at 5 and 6 and zero at
        // both ends, so the loop closes without a jump.
        const float punch = k < 6 ? k / 5.0f : (11 - k) / 5.0f;
        drawFighter(box, 60, 8, 110, punch, (k % 4 == 1) ? 2 : 0, g.secondary, {230, 30, 30, 255});
        // The burst shows while the arm is at least 80% out, its radius growing 12, 15, 18, 21. It
        // is drawn last and so covers the glove.
        if (k >= 4 && k <= 7) box.circle(60 + 58, 34, 12 + (k - 4) * 3, {255, 255, 0, 255});
        frames.push_back({box, boxLeft, boxTop, DISPOSE_PREVIOUS, 8});
    }
    return writeGif(path, w, h, frames);
}

Canvas fullscreen(const Game& g) {
    Canvas c(1280, 720);
    c.gradient(g.primary, darker(g.primary, 0.35f));
    // The rays fan out from a point below the picture to points above it; clipping trims both
    // ends, and the floor drawn next hides their lower part.
    for (int i = 0; i < 9; ++i) c.line(640, 760, i * 160, -40, 6, darker(g.primary, 0.8f));
    c.rect(0, 560, 1280, 160, darker(g.primary, 0.25f));
    drawFighter(c, 360, 170, 420, 1.0f, 0, g.secondary, {230, 30, 30, 255});
    drawFighter(c, 930, 190, 400, 0.2f, 0, darker(g.secondary, 0.6f), {30, 30, 230, 255});
    c.centredText(g.title, 40, 11, g.secondary, {0, 0, 0, 255});
    c.rect(440, 600, 400, 84, {40, 170, 60, 255});
    // The lighter rectangle, inset by 6 pixels, leaves the darker one showing as the button's
    // border.
    c.rect(446, 606, 388, 72, {60, 200, 80, 255});
    c.text("INSTALL NOW", 640 - c.textWidth("INSTALL NOW", 5) / 2, 624, 5, {255, 255, 255, 255});
    c.text("FREE!", 1100, 600, 6, {255, 255, 0, 255});
    return c;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: houseart <output folder>\n");
        return 2;
    }
    engine::sdl::UseSdlImageCodec();
    const fs::path out = argv[1];
    // Folders that already exist are left as they are, so a second run rewrites the pictures in
    // place.
    for (const char* sub : {"icons", "gif", "fullscreen"}) fs::create_directories(out / sub);
    bool ok = true;
    for (const Game& g : kGames) {
        // The write stands before ok in each of these expressions, so one failed picture does not
        // stop the rest from being made, yet the exit code still becomes 1.
        ok = writeImage(out / "icons" / (std::string(g.package) + ".png"), icon(g), false) && ok;
        if (g.gif) ok = gif(g, out / "gif" / (std::string(g.package) + ".gif")) && ok;
        if (g.fullscreen)
            ok = writeImage(out / "fullscreen" / (std::string(g.package) + ".jpg"), fullscreen(g), true) && ok;
    }
    if (!ok) std::fprintf(stderr, "houseart: a picture could not be written\n");
    return ok ? 0 : 1;
}
