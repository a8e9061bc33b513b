// The quality a device gets when the player has chosen none, picked as phone games do: a quick
// measurement of the GPU at the first start, kept in the stored preferences for later starts.
#pragma once

#include <functional>

namespace engine {

// Milliseconds the GPU takes, at the window's size, for one full-window stretch of a scaled 3D
// view (filtered, and repeating pixels) and for one 4x multisampled clear and resolve.
struct DeviceSpeed {
    double stretchMs = 0.0;
    double multisampleMs = 0.0;
    double pixelDoublingMs = 0.0;  // the same stretch of a half-size view by repeating pixels
};

struct QualityChoice {
    int level = 0;
    int maxAntiAliasing = 0;     // samples; 0: the device draws without multisampling
    bool pixelDoubling = false;  // a half-size view is enlarged by repeating pixels, not filtering
    bool measured = false;       // false: read back from the stored preferences
    DeviceSpeed speed;           // what was measured (zero when read back)
};

class AutoQuality {
public:
    static constexpr const char* kLevelKey = "AutoQualityLevel";
    static constexpr const char* kAntiAliasingKey = "AutoQualityAntiAliasing";
    static constexpr const char* kPixelDoublingKey = "AutoQualityPixelDoubling";
    // What the whole frame may take at the chosen level: half of a 60 Hz frame, leaving the rest
    // to the game's own work, the ad layers and a phone that slows down as it warms up.
    static constexpr double kFrameBudgetMs = 1000.0 / 120.0;

    // The highest level whose frame is expected to fit the budget (else Low), multisampling only
    // where it costs no more than a plain full-window pass (a tiled GPU resolves on chip), and
    // pixel doubling only where even Low misses the budget with a filtered stretch.
    static QualityChoice Choose(const DeviceSpeed& speed);
    // The stored choice, else `measure`d, chosen and stored; applied as the default level, the
    // anti-aliasing limit and pixel doubling (a level the player has chosen stays).
    static QualityChoice Apply(const std::function<DeviceSpeed()>& measure);
};

}  // namespace engine
