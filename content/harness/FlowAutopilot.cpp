/*
 * Taps through the menus by polling at the end of each frame: the active scene's name picks an
 * ordered list of steps, and the first step whose button can be tapped gets the frame's one tap. A
 * scene load restarts the wait and, for the active scene, forgets which one-time buttons were
 * tapped. Scene loads, ad closing and taps all set the same next-tap time, and nothing is tapped
 * before it has passed. An open ad is handled before the steps, so with a display no button under
 * it is tapped.
 */
#include "content/harness/FlowAutopilot.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/UI.h"
#include "services/DailyRewardsPanel.h"
#include "services/NativeDialogPlugin.h"
#include "services/TestAdOverlay.h"

namespace content {

namespace {

// A person looks at a screen before tapping, and between taps.
constexpr float kFirstLook = 1.2f;
constexpr float kBetweenTaps = 0.8f;
// A full-screen ad is looked at this long (and a video watched to its end) before it is closed.
constexpr float kAdLook = 2.0f;

// Order is priority: Play stands last on the main menu, so dialogs, rewards and the video come
// first while they are usable.
const std::map<std::string, std::vector<FlowAutopilot::Step>>& Steps() {
    using S = FlowAutopilot::Step;
    static const std::map<std::string, std::vector<S>> steps{
        {"Consent", {S{"TickButton", true}, S{"ConsentOkButton"}}},
        {"Startup", {S{services::NativeDialogPlugin::kNoButtonName}}},
        {"Main_Menu_myown",
         {S{services::NativeDialogPlugin::kNoButtonName}, S{"CollectReward"}, S{"RateLater"},
          S{services::DailyRewardsPanel::kClaimButtonName}, S{services::DailyRewardsPanel::kCloseButtonName},
          S{"WatchVideoButton", true, "watches a video"}, S{"Play"}}},
        // A fight paused from outside (the app sent to the background) is taken up again.
        {"Game_myown", {S{"Resume", false, "resumes the fight"}}},
    };
    return steps;
}

bool Usable(const std::string& name) {
    engine::GameObject* go = engine::UI::Find(name);
    if (!go || !engine::UI::IsVisible(go)) return false;
    auto* button = go->GetComponent<engine::Button>();
    return button && button->IsInteractable();
}

}  // namespace

const std::vector<FlowAutopilot::Step>& FlowAutopilot::StepsFor(const std::string& scene) {
    // Static, so the returned reference stays valid for scenes without steps.
    static const std::vector<Step> none;
    auto it = Steps().find(scene);
    return it == Steps().end() ? none : it->second;
}

FlowAutopilot::FlowAutopilot() {
    engine::SceneManager::AddSceneLoadedListener([this](const engine::Scene& scene) { onSceneLoaded(scene.name); });
}

void FlowAutopilot::onSceneLoaded(const std::string& name) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", static_cast<double>(engine::Time::unscaledTime));
    engine::Debug::Log("autopilot: reached " + name + " at " + seconds + " s");
    reached_.push_back(name);
    // A scene loaded beside the active one keeps the list of one-time taps; loading the active one
    // again clears it.
    if (name == engine::SceneManager::GetActiveScene().name || scene_.empty()) {
        scene_ = engine::SceneManager::GetActiveScene().name;
        tappedOnce_.clear();
    }
    nextTapAt_ = engine::Time::unscaledTime + kFirstLook;
}

bool FlowAutopilot::closeAd() {
    // Headless, the ads close themselves; with a display the player closes them.
    if (!engine::Application::hasDisplay || !services::TestAdOverlay::IsOpen()) {
        // Forgetting the time gives the next ad its own full look.
        adSeenAt_ = -1.0f;
        return false;
    }
    const float now = engine::Time::unscaledTime;
    if (adSeenAt_ < 0) adSeenAt_ = now;
    // An ad first seen at 10.0 s whose video ends at 11.5 s is tapped from 12.0 s on, and the
    // steps wait until 12.8 s.
    if (now - adSeenAt_ >= kAdLook && services::TestAdOverlay::TopRemaining() <= 0 && engine::UI::Tap("CloseButton")) {
        engine::Debug::Log("autopilot: closes the ad");
        adSeenAt_ = -1.0f;
        nextTapAt_ = now + kBetweenTaps;
    }
    return true;
}

void FlowAutopilot::EndFrame() {
    if (engine::Time::unscaledTime < nextTapAt_) return;
    if (closeAd()) return;
    const std::string scene = engine::SceneManager::GetActiveScene().name;
    for (const Step& step : StepsFor(scene)) {
        if (step.once && std::find(tappedOnce_.begin(), tappedOnce_.end(), step.button) != tappedOnce_.end()) continue;
        if (!Usable(step.button)) continue;
        // A failed tap falls through to the next step and is not marked as done, so the button is
        // tried again on a later frame.
        if (!engine::UI::Tap(step.button)) continue;
        if (step.once) tappedOnce_.push_back(step.button);
        if (!step.says.empty()) engine::Debug::Log("autopilot: " + step.says);
        nextTapAt_ = engine::Time::unscaledTime + kBetweenTaps;
        return;
    }
}

}  // namespace content
