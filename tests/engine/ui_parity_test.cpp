// The same clicks give the same screens whichever way they arrive: by name from code, as queued
// pointer events (headless autopilot), or as SDL mouse and finger events pumped where the window
// system pumps them (offscreen video driver).
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/platform/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/sdl/SdlInput.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/UI.h"
#include "engine/ui/UISystem.h"
#include "tests/engine/sdl_pump.h"
#include "tests/engine/ui_screen_builder.h"

using namespace engine;
using sdltest::SdlPump;

namespace {

// Menu -> Play -> lobby -> Back -> menu, counting visits in the texts.
GameObject* buildMenu() {
    // Everything hangs below this one canvas, which is returned so that the caller can destroy the
    // whole screen and build a fresh one.
    GameObject* canvas = uitest::makeCanvas("MenuCanvas");
    GameObject* menu = &uitest::makeImage(canvas, "Menu", {640, 360}, {600, 400})->gameObject();
    GameObject* lobby = &uitest::makeImage(canvas, "Lobby", {640, 360}, {600, 400})->gameObject();
    auto* status = uitest::makeRect(menu, "Status", {300, 350}, {400, 40})->AddComponent<Text>();
    auto* count = uitest::makeRect(lobby, "Count", {300, 350}, {400, 40})->AddComponent<Text>();
    status->text = "Welcome";
    // One of the two panels is active at a time; each listener hides its own panel and shows the
    // other.
    lobby->SetActive(false);
    // The listeners outlive this function and capture by value, so the counter is shared through a
    // pointer. A plain int would give each listener its own copy.
    auto visits = std::make_shared<int>(0);
    uitest::makeButton(menu, "Play", {300, 100}, {200, 80}, nullptr)->onClick.AddListener([=] {
        ++*visits;
        menu->SetActive(false);
        lobby->SetActive(true);
        count->text = "Visits: " + std::to_string(*visits);
    });
    // Back sits where Play is, so a click that went to the wrong panel would show.
    uitest::makeButton(lobby, "Back", {300, 100}, {200, 80}, nullptr)->onClick.AddListener([=] {
        lobby->SetActive(false);
        menu->SetActive(true);
        status->text = "Back " + std::to_string(*visits);
    });
    return canvas;
}

// Puts the whole state into one string: + or - for the visibility of each name, then the two
// texts, with ? where none is found. A text is reported even when its panel is hidden, so Status
// still reads "Back 2" while the lobby shows.
std::string snapshot() {
    std::string s;
    for (const char* name : {"Menu", "Lobby", "Play", "Back"})
        s += std::string(name) + (UI::IsVisible(name) ? "+ " : "- ");
    for (const char* name : {"Status", "Count"}) s += std::string(name) + "=" + UI::TextOf(name).value_or("?") + " ";
    return s;
}

// Gives the centre in drawable pixels from the top left. The name must belong to an existing
// object with a UIRect, because both lookups are dereferenced directly.
Vector2 centreOf(const std::string& name) {
    Rect r = UI::Find(name)->GetComponent<UIRect>()->screenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
}

// SDL copies the event into its queue, so the local may go out of scope. Nothing reaches Input
// until SdlPump drains the queue in the next step.
void pushMouse(Vector2 p, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    SDL_PushEvent(&e);
}

void pushFinger(Vector2 p, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_FINGERDOWN : SDL_FINGERUP;
    // The ids are arbitrary, but they must be the same for down and up so that the release belongs
    // to the press.
    e.tfinger.touchId = 7;
    e.tfinger.fingerId = 42;
    // SDL reports finger positions as fractions of the window, not as pixels. The centre of Play
    // at (640, 460) becomes 0.5 and about 0.639 on a 1280 x 720 screen.
    e.tfinger.x = p.x / static_cast<float>(Screen::width);
    e.tfinger.y = p.y / static_cast<float>(Screen::height);
    SDL_PushEvent(&e);
}

TEST(UIParity, SameClicks_sameScreens_byCodeInjectionAndSdlEvents) {
    // SDL picks its video driver during SDL_Init, so the variable has to be set before that call.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS), 0) << SDL_GetError();
    engine::testing::TestEngine te;
    // The order matters: InputSystem opens the frame, the pump then feeds it SDL's events, and
    // UISystem reads the result in the same step.
    te.engine().AddSystem<InputSystem>();
    te.engine().AddSystem<SdlPump>();
    te.engine().AddSystem<UISystem>();

    struct Driver {
        const char* what;
        std::function<void(const std::string&)> click;
    };
    const Driver drivers[] = {
        {"by name",
         [&](const std::string& n) {
             // A failed ASSERT leaves just this lambda and not the test, so the loop goes on and
             // the snapshots show the difference too.
             ASSERT_EQ(UI::Click(n), ClickOutcome::Clicked);
             te.step();
         }},
        {"queued pointer",
         [&](const std::string& n) {
             ASSERT_TRUE(UI::Tap(n));
             te.step(3);
         }},
        {"SDL mouse",
         [&](const std::string& n) {
             Vector2 p = centreOf(n);
             pushMouse(p, true);
             // The press gets a frame of its own before the release is pushed, so the two are
             // handled one after the other.
             te.step();
             pushMouse(p, false);
             te.step();
         }},
        {"SDL finger",
         [&](const std::string& n) {
             Vector2 p = centreOf(n);
             pushFinger(p, true);
             te.step();
             pushFinger(p, false);
             te.step(2);
         }},
    };
    // Three visits with two returns between them end in the lobby, which gives "Back 2" and
    // "Visits: 3".
    const std::vector<std::string> clicks = {"Play", "Back", "Play", "Back", "Play"};
    std::vector<std::string> reference;
    for (const Driver& d : drivers) {
        SCOPED_TRACE(d.what);
        GameObject* canvas = buildMenu();
        te.step();
        std::vector<std::string> seen{snapshot()};
        for (const std::string& name : clicks) {
            d.click(name);
            seen.push_back(snapshot());
        }
        // The first driver, by name, sets the reference of six snapshots, one before any click and
        // one after each. Checking its last entry against fixed text keeps four equally stuck runs
        // from passing.
        if (reference.empty()) {
            reference = seen;
            EXPECT_EQ(reference.back(), "Menu- Lobby+ Play- Back+ Status=Back 2 Count=Visits: 3 ");
        } else {
            EXPECT_EQ(seen, reference);
        }
        // The old screen must be gone before the next one is built, because the drivers find
        // buttons by name and the names repeat.
        DestroyImmediate(canvas);
        te.step();
    }
    SDL_Quit();
}

}  // namespace
