// The rendered portraits, read once per file; the painted fallback is a bust on a dark card:
// shoulders and chest in the spine's colour, the head's colour above, a rim in the hips' colour.
#include "content/FighterPortraits.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "content/FighterFigures.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/Application.h"
#include "engine/core/platform/DataFiles.h"
#include "engine/core/platform/LogText.h"

namespace content {

namespace {

// A joint without a part is passed over, so the fallback serves both a missing joint and a bare
// one.
engine::Color partColour(const FighterDefinition& f, const char* jointName, engine::Color fallback) {
    for (const auto& j : f.figure.joints)
        if (j.name == jointName && j.part) return j.part->color;
    return fallback;
}

// Clamping comes before the cast because a float outside the byte's range has no defined
// conversion. Adding 0.5 rounds to the nearest step: 0.5 becomes 128. The alpha of the input is
// dropped and the result is opaque.
engine::Color32 to32(engine::Color c) {
    auto ch = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return {ch(c.r), ch(c.g), ch(c.b), 255};
}

// Each pixel is decided by overwriting: background, body, head, highlight, then the rim. A later
// layer wins, so the order of the assignments is the drawing order.
std::shared_ptr<engine::Texture2D> paint(const FighterDefinition& f) {
    constexpr int kSize = 128;
    auto tex = std::make_shared<engine::Texture2D>(kSize, kSize);
    tex->name = f.id;
    const engine::Color suit = partColour(f, joint::kSpine, {0.5f, 0.5f, 0.6f});
    const engine::Color head = partColour(f, joint::kHead, {0.8f, 0.7f, 0.6f});
    const engine::Color rim = partColour(f, joint::kHips, suit);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The half pixel samples pixel centres, which keeps the bust symmetrical: x = 0 gives
            // -0.496 and x = 127 gives +0.496.
            float fx = (static_cast<float>(x) + 0.5f) / kSize - 0.5f;
            float fy = (static_cast<float>(y) + 0.5f) / kSize;  // 0 top .. 1 bottom
            // The background fades from about 0.40 at the top to 0.18 at the bottom, weighted
            // towards blue.
            float glow = 0.18f + 0.22f * (1.0f - fy);
            engine::Color c{glow * 0.35f, glow * 0.4f, glow * 0.7f, 1};
            float headR = std::hypot(fx, (fy - 0.36f) * 1.05f);
            bool inHead = headR < 0.17f;
            // Two limits shape the body. The sides widen downwards, from 0.42 at fy = 0.55 to 0.45
            // at fy = 0.7. The distance test rounds the shoulders above 0.7: at fy = 0.55 it
            // allows |fx| up to about 0.41, and below 0.7 it stays at about 0.45.
            bool inBody = fy > 0.55f && std::fabs(fx) < 0.42f - (fy - 0.55f) * -0.2f &&
                          std::hypot(fx * 0.75f, std::max(0.0f, 0.7f - fy)) < 0.34f;
            if (inBody) c = suit;
            if (inHead) c = head;
            // A lighter top edge gives the shapes some volume.
            if ((inHead && headR > 0.15f && fy < 0.34f) || (inBody && fy < 0.6f)) {
                // The added 0.05 makes even a black suit show the highlight, and the cap keeps
                // bright colours within 1: 0.5 becomes 0.7, 0.9 becomes 1.
                c = {std::min(1.0f, c.r * 1.3f + 0.05f), std::min(1.0f, c.g * 1.3f + 0.05f),
                     std::min(1.0f, c.b * 1.3f + 0.05f), 1};
            }
            bool edge = x < 5 || y < 5 || x >= kSize - 5 || y >= kSize - 5;
            if (edge) c = rim;
            tex->SetPixel(x, y, to32(c));
        }
    }
    return tex;
}

// The rectangle is taken before the texture pointer is moved away; the pivot is the centre.
std::shared_ptr<engine::Sprite> whole(std::shared_ptr<engine::Texture2D> tex) {
    engine::Rect all{0, 0, static_cast<float>(tex->width()), static_cast<float>(tex->height())};
    return engine::Sprite::Create(std::move(tex), all, {0.5f, 0.5f});
}

// A portrait file is a small picture; anything far larger is not one of ours.
constexpr std::uintmax_t kMaxPortraitBytes = 8u << 20;

}  // namespace

std::string FighterPortraitFile(const FighterDefinition& fighter) {
    return (std::filesystem::path(engine::Application::dataPath) / "portraits" / (fighter.id + ".png")).string();
}

std::shared_ptr<engine::Sprite> LoadRenderedPortrait(const FighterDefinition& fighter) {
    const std::string file = FighterPortraitFile(fighter);
    auto fail = [&](const std::string& why) {
        engine::Debug::LogWarning("portraits: " + engine::LogText(file, 300) + " " + why +
                                  "; the painted bust stands in for " + fighter.id);
        return nullptr;
    };
    if (!engine::DataFiles::Exists(file)) return fail("is missing");
    engine::DataFile read = engine::DataFiles::Read(file, kMaxPortraitBytes);
    if (!read.ok()) return fail("is too large or unreadable");
    auto tex = std::make_shared<engine::Texture2D>();
    if (!tex->LoadImage(read.bytes)) return fail("is no picture");
    tex->name = fighter.id;
    return whole(std::move(tex));
}

std::shared_ptr<engine::Sprite> PaintedPortrait(const FighterDefinition& fighter) { return whole(paint(fighter)); }

std::shared_ptr<engine::Sprite> FighterPortrait(const FighterDefinition& fighter) {
    // By file too: a changed data folder (a test's, another build's) reads its own pictures.
    static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
    auto& sprite = made[FighterPortraitFile(fighter)];
    if (!sprite) sprite = LoadRenderedPortrait(fighter);
    if (!sprite) sprite = PaintedPortrait(fighter);
    return sprite;
}

std::shared_ptr<engine::Sprite> FighterHudPortrait(const FighterDefinition& fighter) {
    static std::map<std::string, std::shared_ptr<engine::Sprite>> made;
    auto& sprite = made[FighterPortraitFile(fighter)];
    if (!sprite) {
        std::shared_ptr<engine::Texture2D> tex = FighterPortrait(fighter)->texture;
        // The pictures frame the head in the upper middle: a square of 64 % of the side holds it
        // with the shoulders.
        const float side = 0.64f * static_cast<float>(std::min(tex->width(), tex->height()));
        // The square is centred across and starts 2 % down. For the painted 128 pixel bust the
        // side is 81.92, x is 23.04 and y is 2.56. Since the side comes from the shorter edge, the
        // cut ends at 66 % of the height at most and stays inside the picture.
        const float x = (static_cast<float>(tex->width()) - side) * 0.5f;
        const float y = 0.02f * static_cast<float>(tex->height());
        sprite = engine::Sprite::Create(tex, {x, y, side, side}, {0.5f, 0.5f});
    }
    return sprite;
}

}  // namespace content
