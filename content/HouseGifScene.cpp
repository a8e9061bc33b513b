// The house GIF interstitial, opened additively over whatever runs: an animated picture of
// another of the maker's games (tap: its store page), a caption and a close button, on a shade
// that keeps taps from reaching the screen below.
#include "content/HouseGifScene.h"

#include "content/HouseAdPanels.h"
#include "content/detail/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputCapture.h"
#include "engine/ui/Text.h"

namespace content {

using namespace screens;

void BuildHouseGifScene() {
    engine::ConstructionScope scope;
    engine::GameObject* canvas = MakeCanvas("HouseGifCanvas", 90);
    MakeFullPanel(canvas, "HouseGifShade", engine::Color{0, 0, 0, 0.78f});
    engine::Image* frame = MakePanel(canvas, "HouseGifPanel", {640, 360}, {720, 540}, kPanel);
    engine::GameObject* box = &frame->gameObject();
    MakeLabel(box, "HouseGifTitle", "MORE FIGHTING GAMES", 34, {360, 500}, {620, 50})->fontStyle =
        engine::FontStyle::Bold;
    houseads::MUni_Gif* gif = MakeHouseGif(box, "HouseGif", {360, 260}, {660, 412});
    MakeLabel(box, "HouseGifCaption", "TAP THE PICTURE TO PLAY FREE", 22, {360, 30}, {620, 34},
              engine::TextAnchor::MiddleCenter, kGold);
    engine::Button* close =
        MakeButton(box, "GifCloseButton", "X", {690, 510}, {52, 52}, kRed, [gif] { gif->OnSceneExitbtn(); });
    SetCancelButton(canvas, close);
    // Full screen and on top: the tap that closes it reaches nothing beneath.
    canvas->AddComponent<engine::InputCapture>();
}

}  // namespace content
