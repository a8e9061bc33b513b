#include "menus/startmission.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace menus {

namespace {
constexpr float kBreakEvery = 174.0f;
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void startmission::Start() {
    timeToCompleteLevel = 6.0f;
    isMissionStarted = false;
    ad = false;
    // Nothing moves until the player presses START: the level opens stopped, and the card counts
    // as a dialog so the back key does not pause (and a resume restart) the fight behind it.
    engine::Time::timeScale = 0.0f;
    again = true;
    StartCoroutine(missionstart(), "missionstart");
    StartCoroutine(mission(), "mission");
}

engine::Routine startmission::missionstart() {
    co_await engine::WaitForSecondsRealtime{2.5f};
    SetActive(missionDialoge, true);
}

engine::Routine startmission::mission() {
    co_await engine::WaitForSeconds{0.0f};
    // The fight clock of the camera object starts with the mission.
    if (engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera"))
        camera->SendMessage("EnableTimeController");
    // While the mission card is up it keeps the flag; START clears it.
    if (isMissionStarted) again = false;
}

void startmission::StartMission() {
    if (isMissionStarted) return;
    isMissionStarted = true;
    engine::Time::timeScale = 1.0f;
    again = false;
    SetActive(missionDialoge, false);
    SetActive(pauseButton, true);
    SetActive(gamecontrols, true);
    if (engine::GameObject* dialogs = engine::GameObject::Find("Main Camera (1)")) dialogs->SendMessage("ShowUI");
    Invoke("comercialTime", kBreakEvery, [this] { comercialTime(); });
}

void startmission::comercialTime() {
    if (text1) text1->SetEnabled(true);
    timeToCompleteLevel = 6.0f;
    checking = true;
}

void startmission::Update() {
    if (!checking) return;
    float& t = timeToCompleteLevel;
    // Both parts are taken before this frame's subtraction and truncated: 6.0 shows as 00:06, 5.98
    // already as 00:05.
    const int seconds = static_cast<int>(std::fmod(std::trunc(t), 60.0f));
    const int minutes = static_cast<int>(std::trunc(std::fabs(t / 60.0f)));
    if (t >= 0.0f) t -= engine::Time::deltaTime;
    // Clearing checking makes this run once per countdown, because Update then returns early until
    // comercialTime sets it again.
    if (t < 0.0f) {
        SetActive(ComercialPanel, true);
        SetActive(gamecontrols, false);
        checking = false;
    }
    if (text1)
        text1->text = "Time remaining to load the comercial 0" + std::to_string(minutes) + ":" +
                      (seconds <= 9 ? "0" + std::to_string(seconds) : std::to_string(seconds));
}

void startmission::onResumeComercial() {
    SetActive(ComercialPanel, false);
    SetActive(gamecontrols, true);
    if (text1) text1->SetEnabled(false);
    Invoke("comercialTime", kBreakEvery, [this] { comercialTime(); });
}

}  // namespace menus
