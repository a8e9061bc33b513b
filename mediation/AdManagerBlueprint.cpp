/*
 * Builds the object that carries the mediation components and registers its builder under the
 * blueprint name. EnsureAdManager returns the object of the live manager, or else registers the
 * blueprint if needed and instantiates it. The manager's static instance alone decides which path
 * is taken.
 */
#include "mediation/AdManagerBlueprint.h"

#include "adsdk/AdIDs.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "mediation/AdCallingHelper.h"
#include "mediation/AdsChartboostController.h"
#include "mediation/AdsFBInterstitialController.h"
#include "mediation/AdsFB_BannerController.h"
#include "mediation/AdsFB_RewardVideoController.h"
#include "mediation/AdsMainManagerController.h"
#include "mediation/AdsManagerMainMenu.h"
#include "mediation/AdsStartappAdController.h"
#include "mediation/AdsUnityAdsController.h"
#include "mediation/AdsUtils.h"
#include "mediation/ApplovinMainMenu.h"
#include "mediation/IronSourceStart.h"
#include "mediation/MediationDebugger.h"
#include "mediation/UnityBanner.h"

namespace mediation {

namespace {
engine::GameObject* build() {
    engine::GameObject* go = engine::GameObject::Create(kAdManagerBlueprint);
    // Positions first and the manager before the adapters: both must be in place before the
    // adapters' first requests at their start.
    go->AddComponent<AdsUtils>();
    go->AddComponent<AdsMainManagerController>();
    go->AddComponent<AdCallingHelper>();
    go->AddComponent<AdsManagerMainMenu>();
    go->AddComponent<AdsFB_BannerController>();
    go->AddComponent<AdsFBInterstitialController>();
    go->AddComponent<AdsFB_RewardVideoController>();
    go->AddComponent<AdsUnityAdsController>();
    go->AddComponent<UnityBanner>();
    go->AddComponent<AdsChartboostController>();
    go->AddComponent<AdsStartappAdController>();
    go->AddComponent<IronSourceStart>();
    // The key is assigned after AddComponent returns, so code that AddComponent itself runs cannot
    // read it yet; it is in place by the time build() returns.
    go->AddComponent<ApplovinMainMenu>()->SDK_KEY = ZelAdSdk::AdIDs::AppLovinId.value_or("");
    go->AddComponent<MediationDebugger>();
    engine::DontDestroyOnLoad(go);
    return go;
}
}  // namespace

void RegisterAdManagerBlueprint() {
    // A blueprint that can already be loaded is left alone, which makes repeated calls harmless to
    // the registration.
    if (!engine::Resources::LoadBlueprint(kAdManagerBlueprint))
        engine::Resources::RegisterBlueprint(kAdManagerBlueprint, build);
}

engine::GameObject* EnsureAdManager() {
    // The instance is set in the manager's Awake. Until that has run, a call here finds no manager
    // and instantiates an object.
    if (auto* m = AdsMainManagerController::instance.get()) return &m->gameObject();
    RegisterAdManagerBlueprint();
    return engine::Instantiate(engine::Resources::LoadBlueprint(kAdManagerBlueprint));
}

}  // namespace mediation
