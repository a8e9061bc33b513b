// The house full-screen picture, opened additively: a stored picture of another of the maker's
// games (tap or the install button: its store page) with a close button in its corner. The
// controller scales the picture with its buttons (0.8 over the loading screen).
#include "content/HouseFullScreenScene.h"

#include "content/detail/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputCapture.h"
#include "houseads/FullInster_ImageController.h"

namespace content {

using namespace screens;

void BuildHouseFullScreenScene() {
    engine::ConstructionScope scope;
    engine::GameObject* canvas = MakeCanvas("HouseFullScreenCanvas", 95);
    MakeFullPanel(canvas, "FullInsterShade", engine::Color{0, 0, 0, 0.88f});
    // 16:9 like the pictures; the picture stays hidden until it has loaded.
    engine::Image* picture = MakePanel(canvas, "FullInsterPicture", {640, 392}, {1024, 576}, engine::Color::white());
    picture->SetEnabled(false);
    engine::GameObject* root = &picture->gameObject();
    auto* controller = root->AddComponent<houseads::FullInster_ImageController>();
    root->AddComponent<engine::Button>()->onClick.AddListener([controller] { controller->on_ClickAdButton(); });
    MakeButton(root, "InstallButton", "INSTALL FREE", {512, -52}, {380, 72}, kGreen,
               [controller] { controller->on_ClickAdButton(); });
    engine::Button* close = MakeButton(root, "CloseButton", "X", {1024 - 30, 576 - 30}, {56, 56}, kRed,
                                       [controller] { controller->on_CloseButton(); });
    SetCancelButton(canvas, close);
    // Full screen and on top: the tap that closes it reaches nothing beneath.
    canvas->AddComponent<engine::InputCapture>();
}

}  // namespace content
