// The quality a device gets when the player has chosen none, picked as phone games do: a quick
// measurement of the GPU in the window the game has, kept in the stored preferences for later
// starts in a window of the same size (another size is measured again).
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
    float resolutionScale = 0.5f;  // of the 3D view: 0.5, 0.75 or 1
    int maxAntiAliasing = 0;       // samples; 0: the device draws without multisampling
    bool pixelDoubling = false;    // a half-size view is enlarged by repeating pixels, not filtering
    bool measured = false;         // false: read back from the stored preferences
    int width = 0, height = 0;     // the window it was made for
    DeviceSpeed speed;             // what was measured (zero when read back)
    double frameMs = 0.0;          // the frame it expects at the choice (zero when read back)
};

class AutoQuality {
public:
    static constexpr const char* kLevelKey = "AutoQualityLevel";
    static constexpr const char* kAntiAliasingKey = "AutoQualityAntiAliasing";
    static constexpr const char* kPixelDoublingKey = "AutoQualityPixelDoubling";
    static constexpr const char* kScaleKey = "AutoQualityScale";
    static constexpr const char* kWidthKey = "AutoQualityWidth";
    static constexpr const char* kHeightKey = "AutoQualityHeight";
    // What the whole frame may take at the chosen level: half of a 60 Hz frame, leaving the rest
    // to the game's own work, the ad layers and a phone that slows down as it warms up.
    static constexpr double kFrameBudgetMs = 1000.0 / 120.0;

    // The frame a level is expected to take with its 3D view at `scale` of the window (pixel
    // doubling: a half-size view enlarged by repeating pixels), from the window's measurement:
    // the 3D view's pixels, the pass that brings a scaled view to the window, the UI and the
    // CPU's share, each in full-window stretch passes.
    static double EstimateFrameMs(const DeviceSpeed& speed, int level, float scale, bool pixelDoubling);
    // The best level and scale whose frame fits the budget, from High at full size down to Low at
    // half size (never smaller); where even that misses, Low at half size, pixel-doubled when
    // repeating pixels is cheaper than filtering. Multisampling only where it costs no more than
    // a plain full-window pass (a tiled GPU resolves on chip).
    static QualityChoice Choose(const DeviceSpeed& speed);
    // The stored choice when it was made for a window of this size, else `measure`d, chosen and
    // stored; applied as the default level and scale, the anti-aliasing limit and pixel doubling.
    // A level the player or the game has chosen stays as chosen.
    static QualityChoice Apply(int width, int height, const std::function<DeviceSpeed()>& measure);
};

}  // namespace engine
