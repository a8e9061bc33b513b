// The ring, fighters and interface are the fight scene's; the training panel is a canvas of the
// scene's own, so it goes with the scene while the fight's interface survives.
#include "content/TrainingScene.h"

#include "content/FightScene.h"
#include "content/MenuWidgets.h"
#include "content/TrainingMode.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIRect.h"
#include "game/Difficulty.h"

namespace content {

void BuildTrainingScene() {
    BuildFightScene();
    engine::GameObject* canvas = ui::Stretched("Training", nullptr);
    canvas->AddComponent<engine::Canvas>();
    auto* training = canvas->AddComponent<TrainingMode>();
    engine::Ref<TrainingMode> self = training;

    // Under the player's bar: the opponent's mode (a tap changes it) and the level it fights at.
    engine::Button* mode = ui::MakeButton(
        canvas, "OpponentMode", "OPPONENT: STAND", {0, 1}, {330, 64}, {205, -215}, ui::kCalm,
        [self] {
            if (self) self->NextOpponentMode();
        },
        26);
    training->modeLabel = mode->GetComponentInChildren<engine::Text>();
    engine::GameObject* level = ui::Placed("Level", canvas, {0, 1}, {330, 40}, {205, -265});
    ui::Label(level, "Text", "FIGHTS AT " + game::Difficulty::UpperName(game::Difficulty::Get()), 22,
              engine::TextAnchor::MiddleCenter, ui::kAccent);
    ui::MakeButton(
        canvas, "LeaveTraining", "MENU", {0, 1}, {150, 56}, {115, -320}, engine::Color(0.3f, 0.32f, 0.4f, 1),
        [] { engine::SceneManager::LoadScene("Main_Menu_myown"); }, 24);

    // The readout, low in the middle, between the on-screen pads.
    engine::GameObject* readout = ui::Placed("Readout", canvas, {0.5f, 0}, {760, 96}, {0, 70});
    ui::Panel(readout, ui::kShade);
    engine::GameObject* hit = ui::Placed("LastHit", readout, {0.5f, 1}, {740, 44}, {0, -26});
    training->hitLabel = ui::Label(hit, "Text", "LAST HIT: -", 20, engine::TextAnchor::MiddleLeft);
    engine::GameObject* inputs = ui::Placed("Inputs", readout, {0.5f, 0}, {740, 40}, {0, 24});
    training->inputsLabel =
        ui::Label(inputs, "Text", "INPUTS:", 22, engine::TextAnchor::MiddleLeft, engine::Color(0.75f, 0.85f, 1, 1));
}

}  // namespace content
