// What house ads ask of the start-up scene, which sits above them: the follow-up after a house ad
// closes, the scene clock and its small native object. The routes are installed at start by
// content/ (as the fight's ad routes are); an unwired route does nothing and a question answers
// false.
#pragma once

#include <functional>

namespace houseads {

class HouseAdStartupCalls {
public:
    struct Routes {
        // The start-up StartApp interstitial, or else the start-up native panel, each at most
        // once a run.
        std::function<void()> StartupFollowUp;
        // Lengthens the start-up scene's wait; false when the scene's behaviour is not found.
        std::function<bool(float seconds)> SetNextSceneTimer;
        // Shows the start-up scene's small native object.
        std::function<void()> ShowSecondSplash;
    };
    static void SetRoutes(Routes routes);

    static void StartupFollowUp();
    static bool SetNextSceneTimer(float seconds);
    static void ShowSecondSplash();

private:
    static inline Routes routes;
};

}  // namespace houseads
