// How a stand-in shows a test-mode ad: a full-screen overlay above everything (network, kind, a
// close button; a rewarded video counts down before it completes and closing it early skips it),
// banner strips at their position and size. Headless, a full-screen ad closes itself after the
// sandbox's auto-close time. Listeners hear of every ad shown (the impression journal).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "services/AdSandbox.h"

namespace services {

struct BannerFrame {
    float x = 0, y = 0, width = 320, height = 50;  // screen pixels, top-left origin
};

class TestAdOverlay {
public:
    using Id = std::uint64_t;
    // Seconds a rewarded video plays before it counts as watched.
    static constexpr double kRewardedSeconds = 5.0;

    // Opens a full-screen ad; `closed(completed)` runs when it closes (completed: watched to the
    // end, for rewarded videos; always true for others).
    static Id OpenFullScreen(const std::string& network, AdKind kind, std::function<void(bool completed)> closed);
    // Closes the top full-screen ad as the player's close button would. False when none is open.
    static bool CloseTop();
    static bool IsOpen();
    static std::string TopNetwork();
    static AdKind TopKind();
    // Seconds the top rewarded video still has to play (0 when it may be closed as watched).
    static double TopRemaining();

    static Id ShowBanner(const std::string& network, const BannerFrame& frame);
    static void HideBanner(Id id);
    static std::vector<std::pair<std::string, BannerFrame>> VisibleBanners();

    // Called by the engine every frame: countdowns, headless self-closing, drawing.
    static void Tick();
    static void AddShownListener(std::function<void(const std::string& network, AdKind kind)> listener);
    // Hears every full-screen ad closing, after its own `closed` handler.
    static void AddClosedListener(std::function<void(const std::string& network, AdKind kind)> listener);
    static void Reset();
};

}  // namespace services
