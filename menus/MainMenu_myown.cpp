/*
 * Runs the menu buttons and the exit dialog as two states of one screen. Exit hides the four
 * buttons and shows the dialog, ButtonNo reverses that, and ButtonYes quits. Object references are
 * tested before use, so a scene may leave some of them unassigned.
 */
#include "menus/MainMenu_myown.h"

#include "adsdk/AGameUtils.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/platform/Application.h"
#include "mediation/ScreenAdCalls.h"
#include "services/Flurry.h"

namespace menus {

void MainMenu_myown::Start() {
    engine::GameObject* events = engine::GameObject::Find("EventSystem");
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    if (events && camera) events->transform().SetParent(&camera->transform());
    // Interface objects an earlier scene may have carried over.
    for (const char* name : {"UI(Clone)", "UI"})
        if (engine::GameObject* old = engine::GameObject::Find(name)) engine::Destroy(*old);
}

void MainMenu_myown::click() {
    // Without a clip or an AudioSource on this object the click is silent and the button's action
    // still goes ahead.
    if (!buttonSound) return;
    if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(buttonSound);
}

void MainMenu_myown::showButtons(bool visible) {
    for (auto* button : {&play, &moreapps, &feedback, &exitbt})
        if (*button) (*button)->SetActive(visible);
}

void MainMenu_myown::Play() {
    click();
    // The order of the build list matters here: from build index 1 this loads index 2.
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex + 1);
}

void MainMenu_myown::MoreApps() {
    click();
    ZelAdSdk::AGameUtils::moreAppsLink();
}

void MainMenu_myown::FeedBack() {
    click();
    ZelAdSdk::AGameUtils::rateUsLink();
    services::Flurry::LogEvent("RateUs mainmenu");
}

void MainMenu_myown::Exit() {
    click();
    mediation::screen::ShowAd("exit");
    if (dialogexit) dialogexit->SetActive(true);
    showButtons(false);
}

void MainMenu_myown::ButtonYes() {
    click();
    engine::Application::Quit();
}

void MainMenu_myown::ButtonNo() {
    click();
    // Exit may have changed what ads are on screen, so the big banner is hidden before the normal
    // one is requested.
    mediation::screen::HideAdmobBigBanner();
    mediation::screen::LoadBanner();
    if (dialogexit) dialogexit->SetActive(false);
    showButtons(true);
}

}  // namespace menus
