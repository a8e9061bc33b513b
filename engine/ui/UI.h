// Reading and operating screens by object name, for tests and the headless autopilot. Click goes
// through the same hit test and pointer events as a real tap at the centre of the object, so a
// covered, hidden or locked button does not click; Invoke skips the hit test.
#pragma once

#include <optional>
#include <string>

namespace engine {

class GameObject;

enum class ClickOutcome { Clicked, NotFound, Hidden, Covered, NotInteractable, NoHandler };

struct UI {
    // The first object of that name, preferring one that is active; inactive ones too.
    static GameObject* Find(const std::string& name);

    // Active in the hierarchy, its graphic (if any) enabled, and under an enabled root canvas.
    static bool IsVisible(const GameObject* go);
    static bool IsVisible(const std::string& name);

    // The text of the Text on the object or, failing that, the first one below it.
    static std::optional<std::string> TextOf(const std::string& name);

    // A tap at the centre of the object's rectangle, delivered at once.
    static ClickOutcome Click(const std::string& name);
    // Runs the Button's click handlers directly when it is active and interactable.
    static bool Invoke(const std::string& name);
    // Queues a real pointer press at the object's centre for the next frame and the release for
    // the frame after (through Input); false when the object is not visible.
    static bool Tap(const std::string& name);

    static const char* ToString(ClickOutcome outcome);
};

}  // namespace engine
