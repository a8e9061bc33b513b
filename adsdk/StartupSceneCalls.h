// What the configuration floor asks of the start-up scene, which sits above it: with no network
// the start-up's home-ad panel is hidden before anything is fetched. The route is installed at
// start by content/; unwired it does nothing.
#pragma once

#include <functional>

namespace ZelAdSdk {

class StartupSceneCalls {
public:
    struct Routes {
        std::function<void()> HideHomeAdPanel;
    };
    static void SetRoutes(Routes routes);

    static void HideHomeAdPanel();

private:
    static inline Routes routes;
};

}  // namespace ZelAdSdk
