// The start-up scene's behaviour sits on its camera; the questions about it go to the live
// instance first, as the house ads and the configuration expect.
#include "content/AdRoutes.h"

#include "adsdk/CorvixAds.h"
#include "adsdk/StartupSceneCalls.h"
#include "adsdk/startup/Corvixlocal.h"
#include "engine/core/GameObject.h"
#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/HouseAdStartupCalls.h"
#include "houseads/MyGifHandler.h"
#include "houseads/NativeAdTest.h"
#include "mediation/HouseAdCalls.h"

namespace content {

namespace {

using ZelAdSdk::Corvixlocal;

// Null both when no object carries the tag and when the tagged camera has no Corvixlocal, so the
// result has to be tested before use.
Corvixlocal* startupOnMainCamera() {
    engine::GameObject* camera = engine::GameObject::FindWithTag("MainCamera");
    return camera ? camera->GetComponent<Corvixlocal>() : nullptr;
}

Corvixlocal* startupScene() {
    if (Corvixlocal* live = Corvixlocal::Corvixlocal_ins.get()) return live;
    return startupOnMainCamera();
}

// Each step is guarded by a static flag, set even when no scene is found, so a missing scene still
// uses the step up. With AD_DisableStartApp false and both flags clear, the first call runs
// ShowStartFun, the second laodfbantivead, and a third does nothing. With AD_DisableStartApp true,
// the first call goes straight to laodfbantivead.
void startupFollowUp() {
    Corvixlocal* scene = startupScene();
    if (ZelAdSdk::CorvixAds::AD_DisableStartApp || Corvixlocal::StartAppCalled) {
        if (!Corvixlocal::fbNativeCalled) {
            Corvixlocal::fbNativeCalled = true;
            if (scene) scene->laodfbantivead();
        }
        return;
    }
    Corvixlocal::StartAppCalled = true;
    if (scene) scene->ShowStartFun();
}

}  // namespace

void InstallAdRoutes() {
    ZelAdSdk::StartupSceneCalls::SetRoutes({
        .HideHomeAdPanel =
            [] {
                // Only the live instance is asked, without the camera fallback; with no instance
                // or no panel nothing happens.
                if (Corvixlocal* scene = Corvixlocal::Corvixlocal_ins.get())
                    if (engine::GameObject* panel = scene->panelhomead.get()) panel->SetActive(false);
            },
    });
    houseads::HouseAdStartupCalls::SetRoutes({
        .StartupFollowUp = startupFollowUp,
        .SetNextSceneTimer =
            [](float seconds) {
                // Here only the camera is asked, and the result tells the caller whether a scene
                // took the seconds.
                Corvixlocal* scene = startupOnMainCamera();
                if (!scene) return false;
                scene->setnextscentimer(seconds);
                return true;
            },
        .ShowSecondSplash =
            [] {
                if (Corvixlocal* scene = startupOnMainCamera()) scene->on_secondsplash();
            },
    });
    mediation::HouseAdCalls::SetRoutes({
        .GifCached =
            [] {
                auto* handler = houseads::MyGifHandler::instance.get();
                // The order of the tests matters: a missing handler or list ends the check before
                // it is dereferenced. An empty list counts as not cached.
                return handler && handler->Gifs && !handler->Gifs->allGifs.empty();
            },
        .FullFirstAvailable = [] { return houseads::FuLLInster_ImageSaver::is_firstAvailable(); },
        .BigBannerFailed = [](engine::Behaviour& host) { houseads::NativeAdTest::BigBannerFailed(host); },
    });
}

}  // namespace content
