#include "engine/render/AutoQuality.h"

#include <array>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"

namespace engine {

namespace {
// A level's whole frame (the fight) in full-window stretch passes, measured with Mesa's software
// rasteriser on two cores: the 3D view at the level's scale, the stretch, the UI and the CPU's
// share (High without multisampling).
constexpr std::array<double, 3> kFrameInStretches{2.9, 4.3, 5.4};
constexpr int kUnlimitedSamples = 16;
}  // namespace

QualityChoice AutoQuality::Choose(const DeviceSpeed& speed) {
    QualityChoice choice;
    choice.measured = true;
    choice.speed = speed;
    auto fits = [&](int level) {
        return kFrameInStretches[static_cast<size_t>(level)] * speed.stretchMs <= kFrameBudgetMs;
    };
    for (int level = static_cast<int>(kFrameInStretches.size()) - 1; level > 0; --level)
        if (fits(level)) {
            choice.level = level;
            break;
        }
    choice.maxAntiAliasing = speed.multisampleMs <= speed.stretchMs ? kUnlimitedSamples : 0;
    // Repeating pixels spares the filtering, the larger part of the stretch on a software
    // rasteriser: worth its harder edges only where the filtered Low frame cannot keep up (and
    // then no level fits, so Low is the choice).
    choice.pixelDoubling = !fits(0) && speed.pixelDoublingMs > 0.0 && speed.pixelDoublingMs < speed.stretchMs;
    return choice;
}

QualityChoice AutoQuality::Apply(const std::function<DeviceSpeed()>& measure) {
    QualityChoice choice;
    // A choice stored before pixel doubling existed lacks its key: measure again.
    if (PlayerPrefs::HasKey(kLevelKey) && PlayerPrefs::HasKey(kAntiAliasingKey) &&
        PlayerPrefs::HasKey(kPixelDoublingKey)) {
        choice.level = PlayerPrefs::GetInt(kLevelKey);
        choice.maxAntiAliasing = PlayerPrefs::GetInt(kAntiAliasingKey);
        choice.pixelDoubling = PlayerPrefs::GetInt(kPixelDoublingKey) != 0;
    } else {
        choice = Choose(measure());
        PlayerPrefs::Batch batch;
        PlayerPrefs::SetInt(kLevelKey, choice.level);
        PlayerPrefs::SetInt(kAntiAliasingKey, choice.maxAntiAliasing);
        PlayerPrefs::SetInt(kPixelDoublingKey, choice.pixelDoubling ? 1 : 0);
        char line[200];
        std::snprintf(line, sizeof line,
                      "Graphics quality measured: %s, anti-aliasing up to %d, pixel doubling %s (stretch %.2f ms, "
                      "multisampling %.2f ms, pixel doubling %.2f ms)",
                      QualitySettings::names[static_cast<size_t>(choice.level)].c_str(), choice.maxAntiAliasing,
                      choice.pixelDoubling ? "on" : "off", choice.speed.stretchMs, choice.speed.multisampleMs,
                      choice.speed.pixelDoublingMs);
        Debug::Log(line);
    }
    QualitySettings::SetAntiAliasingLimit(choice.maxAntiAliasing);
    QualitySettings::SetPixelDoubling(choice.pixelDoubling);
    QualitySettings::SetDefaultLevel(choice.level);
    return choice;
}

}  // namespace engine
