#include "engine/render/AutoQuality.h"

#include <array>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"

namespace engine {

namespace {
// A level's whole fight frame in full-window stretch passes, measured with Mesa's software
// rasteriser on two cores: its 3D view at full size (Low draws no shadows), and the UI with
// the CPU's share. A full-size view goes straight into the window; a smaller one costs one
// stretch more (or a pixel-doubling pass).
constexpr std::array<double, 3> kSceneInStretches{4.4, 4.8, 4.8};
constexpr double kUiInStretches = 0.6;
constexpr int kUnlimitedSamples = 16;

struct Candidate {
    int level;
    float scale;
};
// From the best picture down; never below half size.
constexpr std::array<Candidate, 5> kCandidates{{{2, 1.0f}, {1, 1.0f}, {1, 0.75f}, {1, 0.5f}, {0, 0.5f}}};
}  // namespace

double AutoQuality::EstimateFrameMs(const DeviceSpeed& speed, int level, float scale, bool pixelDoubling) {
    const double scene = kSceneInStretches[static_cast<std::size_t>(QualitySettings::clampedLevel(level))];
    const double s = static_cast<double>(scale);
    double present = 0.0;
    if (scale < 1.0f) present = pixelDoubling && scale == 0.5f ? speed.pixelDoublingMs : speed.stretchMs;
    return speed.stretchMs * (scene * s * s + kUiInStretches) + present;
}

QualityChoice AutoQuality::Choose(const DeviceSpeed& speed) {
    QualityChoice choice;
    choice.measured = true;
    choice.speed = speed;
    choice.maxAntiAliasing = speed.multisampleMs <= speed.stretchMs ? kUnlimitedSamples : 0;
    auto frameMs = [&](const Candidate& c, bool doubling) {
        double ms = EstimateFrameMs(speed, c.level, c.scale, doubling);
        // A level that multisamples pays the resolve where the device allows it.
        if (QualitySettings::level(c.level).antiAliasing > 0 && choice.maxAntiAliasing > 0) ms += speed.multisampleMs;
        return ms;
    };
    for (const Candidate& c : kCandidates) {
        const double ms = frameMs(c, false);
        if (ms <= kFrameBudgetMs) {
            choice.level = c.level;
            choice.resolutionScale = c.scale;
            choice.frameMs = ms;
            return choice;
        }
    }
    // Nothing fits: the cheapest picture. Repeating pixels spares the filtering, the larger part
    // of the stretch on a software rasteriser: worth its harder edges only here.
    const Candidate& last = kCandidates.back();
    choice.level = last.level;
    choice.resolutionScale = last.scale;
    choice.pixelDoubling = speed.pixelDoublingMs > 0.0 && speed.pixelDoublingMs < speed.stretchMs;
    choice.frameMs = frameMs(last, choice.pixelDoubling);
    return choice;
}

QualityChoice AutoQuality::Apply(int width, int height, const std::function<DeviceSpeed()>& measure) {
    QualityChoice choice;
    // A choice stored before a key existed lacks it, and one made for another window size does
    // not hold for this one: measure again.
    const bool stored = PlayerPrefs::HasKey(kLevelKey) && PlayerPrefs::HasKey(kAntiAliasingKey) &&
                        PlayerPrefs::HasKey(kPixelDoublingKey) && PlayerPrefs::HasKey(kScaleKey) &&
                        PlayerPrefs::GetInt(kWidthKey, -1) == width && PlayerPrefs::GetInt(kHeightKey, -1) == height;
    if (stored) {
        choice.level = QualitySettings::clampedLevel(PlayerPrefs::GetInt(kLevelKey));
        choice.maxAntiAliasing = PlayerPrefs::GetInt(kAntiAliasingKey);
        choice.pixelDoubling = PlayerPrefs::GetInt(kPixelDoublingKey) != 0;
        choice.resolutionScale = QualitySettings::ClampScale(PlayerPrefs::GetFloat(kScaleKey));
    } else {
        choice = Choose(measure());
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt(kLevelKey, choice.level);
        PlayerPrefs::SetInt(kAntiAliasingKey, choice.maxAntiAliasing);
        PlayerPrefs::SetInt(kPixelDoublingKey, choice.pixelDoubling ? 1 : 0);
        PlayerPrefs::SetFloat(kScaleKey, choice.resolutionScale);
        PlayerPrefs::SetInt(kWidthKey, width);
        PlayerPrefs::SetInt(kHeightKey, height);
        char line[260];
        std::snprintf(line, sizeof line,
                      "Graphics quality measured at %dx%d: %s at scale %.2f, anti-aliasing up to %d, pixel doubling %s "
                      "(stretch %.2f ms, multisampling %.2f ms, pixel doubling %.2f ms; frame %.2f ms expected)",
                      width, height, QualitySettings::names[static_cast<size_t>(choice.level)].c_str(),
                      static_cast<double>(choice.resolutionScale), choice.maxAntiAliasing,
                      choice.pixelDoubling ? "on" : "off", choice.speed.stretchMs, choice.speed.multisampleMs,
                      choice.speed.pixelDoublingMs, choice.frameMs);
        Debug::Log(line);
    }
    choice.width = width;
    choice.height = height;
    QualitySettings::SetAntiAliasingLimit(choice.maxAntiAliasing);
    QualitySettings::SetPixelDoubling(choice.pixelDoubling);
    QualitySettings::SetDefaultLevel(choice.level, choice.resolutionScale);
    return choice;
}

}  // namespace engine
