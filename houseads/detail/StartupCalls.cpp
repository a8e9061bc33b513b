/*
 * Finds the start-up behaviour afresh at each call and passes requests to it. With both static
 * flags clear and StartApp enabled, the first StartupFollowUp shows StartApp, the second loads the
 * native panel and later ones do nothing; with StartApp disabled, the first goes straight to the
 * panel.
 */
#include "houseads/detail/StartupCalls.h"

#include "adsdk/CorvixAds.h"
#include "adsdk/Corvixlocal.h"
#include "engine/core/GameObject.h"

namespace houseads::detail {

namespace {

using ZelAdSdk::Corvixlocal;

// The start-up scene's behaviour sits on its camera.
Corvixlocal* onMainCamera() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    return camera ? camera->GetComponent<Corvixlocal>() : nullptr;
}

Corvixlocal* startup() {
    if (Corvixlocal* live = Corvixlocal::Corvixlocal_ins.get()) return live;
    return onMainCamera();
}

}  // namespace

void StartupFollowUp() {
    Corvixlocal* scene = startup();
    if (ZelAdSdk::CorvixAds::AD_DisableStartApp || Corvixlocal::StartAppCalled) {
        if (!Corvixlocal::fbNativeCalled) {
            // Set before the call, and even when no scene was found, so the panel's turn is used
            // up either way.
            Corvixlocal::fbNativeCalled = true;
            if (scene) scene->laodfbantivead();
        }
        return;
    }
    Corvixlocal::StartAppCalled = true;
    if (scene) scene->ShowStartFun();
}

bool SetNextSceneTimer(float seconds) {
    Corvixlocal* scene = onMainCamera();
    if (!scene) return false;
    scene->setnextscentimer(seconds);
    return true;
}

void ShowSecondSplash() {
    if (Corvixlocal* scene = onMainCamera()) scene->on_secondsplash();
}

}  // namespace houseads::detail
