// The ring, fighters and interface are the fight scene's; the training panel is a canvas of the
// scene's own, so it goes with the scene while the fight's interface survives.
#include "content/TrainingScene.h"

#include "content/FightScene.h"
#include "content/TrainingMode.h"
#include "content/detail/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "game/Difficulty.h"

namespace content {

using namespace screens;

void BuildTrainingScene() {
    BuildFightScene();
    engine::GameObject* canvas = MakeStretchedRect(nullptr, "Training");
    canvas->AddComponent<engine::Canvas>();
    auto* training = canvas->AddComponent<TrainingMode>();
    engine::Ref<TrainingMode> self = training;

    // Under the player's bar: the opponent's mode (a tap changes it) and the level it fights at.
    engine::Button* mode = MakeAnchoredButton(
        canvas, "OpponentMode", "OPPONENT: STAND", {0, 1}, {330, 64}, {205, -215}, kCalm,
        [self] {
            if (self) self->NextOpponentMode();
        },
        26);
    training->modeLabel = mode->GetComponentInChildren<engine::Text>();
    engine::GameObject* level = MakeAnchoredRect(canvas, "Level", {0, 1}, {330, 40}, {205, -265});
    MakeCaption(level, "Text", "FIGHTS AT " + game::Difficulty::UpperName(game::Difficulty::Get()), 22,
                engine::TextAnchor::MiddleCenter, kAccent);
    MakeAnchoredButton(
        canvas, "LeaveTraining", "MENU", {0, 1}, {150, 56}, {115, -320}, engine::Color(0.3f, 0.32f, 0.4f, 1),
        [] { engine::SceneManager::LoadScene("Main_Menu_myown"); }, 24);

    // The readout, low in the middle, between the on-screen pads.
    engine::GameObject* readout = MakeAnchoredRect(canvas, "Readout", {0.5f, 0}, {760, 96}, {0, 70});
    AddPanel(readout, kDeepShade);
    engine::GameObject* hit = MakeAnchoredRect(readout, "LastHit", {0.5f, 1}, {740, 44}, {0, -26});
    training->hitLabel = MakeCaption(hit, "Text", "LAST HIT: -", 18, engine::TextAnchor::MiddleLeft);
    engine::GameObject* inputs = MakeAnchoredRect(readout, "Inputs", {0.5f, 0}, {740, 40}, {0, 24});
    training->inputsLabel =
        MakeCaption(inputs, "Text", "INPUTS:", 22, engine::TextAnchor::MiddleLeft, engine::Color(0.75f, 0.85f, 1, 1));
}

}  // namespace content
