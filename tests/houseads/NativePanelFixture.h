// A native ad panel laid out as the scenes lay them out (texts, media view, icon, call-to-action
// button with its label, ad-choices mark, the "GifSplash" fallback) plus another button on the
// screen, and the Audience Network calls the panel made.
#pragma once

#include <string>
#include <vector>

#include "adsdk/AdIDs.h"
#include "adsdk/CorvixAds.h"
#include "engine/testing/TestEngine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "houseads/NativeAdTest.h"
#include "mediation/AdsMainManagerController.h"
#include "services/AudienceNetworkNativeAd.h"
#include "services/ServiceJournal.h"

namespace housetest {

using houseads::Adplacementtype;
using houseads::NativeAdtype;

// Builds the surroundings of a native panel and reads back which placements it asked for. Every
// placement identifier gets a readable name of its own, so an entry from NativeLoads tells which
// panel type and which tier was requested. The identifiers, the native orders and the fill
// switches are static settings, so a test sets them before MakePanel brings in the component that
// may use them. MakePanel returns pointers to the parts whose state a test will want to look at.
inline void GiveEveryNativeIdAName() {
    using ZelAdSdk::AdIDs;
    AdIDs::FBNativeID_Custom = "simple-custom", AdIDs::FBNativeID = "simple", AdIDs::FBNativeID_All = "simple-all";
    AdIDs::FBNativeExitID_Custom = "exit-custom", AdIDs::FBNativeExitID = "exit",
    AdIDs::FBNativeExitID_All = "exit-all";
    AdIDs::FBNativeLoadingID_Custom = "loading-custom", AdIDs::FBNativeLoadingID = "loading";
    AdIDs::FBNativeLoadingID_All = "loading-all";
    AdIDs::FBNativeSucessID_Custom = "success-custom", AdIDs::FBNativeSucessID = "success";
    AdIDs::FBNativeSucessID_All = "success-all";
    AdIDs::FBNativeFailID_Custom = "fail-custom", AdIDs::FBNativeFailID = "fail",
    AdIDs::FBNativeFailID_All = "fail-all";
    AdIDs::FBNativePauseID_Custom = "pause-custom", AdIDs::FBNativePauseID = "pause";
    AdIDs::FBNativePauseID_All = "pause-all";
    AdIDs::FBNativeFullScreenID = "fullscreen";
}

// The mediation manager with one native order for every panel kind (5 loading, 6 splash, 7 panel).
inline void MakeMediationManager(const std::string& nativeOrder) {
    // The orders are in place before the manager component exists, so it finds them from its first
    // moment.
    for (int mp : {5, 6, 7}) ZelAdSdk::CorvixAds::setdata_orderstring(mp, nativeOrder);
    engine::GameObject::Create("AdManager")->AddComponent<mediation::AdsMainManagerController>();
}

// One value goes to all eight switches. They are static and outlast a test, so a test should set
// the state it needs and not count on a default.
inline void FillEveryType(bool on) {
    using ZelAdSdk::CorvixAds;
    CorvixAds::FBloadingFill = CorvixAds::FBpanelFill = CorvixAds::FBSplashFill = CorvixAds::FBLevelFill = on;
    CorvixAds::FBExitFill = CorvixAds::FBSucessFill = CorvixAds::FBFailFill = CorvixAds::FBPauseFill = on;
}

// The placement identifiers of the native loads so far, in order.
inline std::vector<std::string> NativeLoads() {
    std::vector<std::string> out;
    for (const auto& e : services::ServiceJournal::EntriesOf("fb"))
        if (e.call == "LoadAd" && e.args.value("kind", "") == "native") out.push_back(e.args["placementId"]);
    return out;
}

// Plain pointers to objects that live in the scene: nothing here frees them, and they are good for
// as long as the panel and its canvas exist.
struct Panel {
    houseads::NativeAdTest* panel = nullptr;
    engine::GameObject* gif = nullptr;
    engine::Button* otherButton = nullptr;
};

inline engine::Text* AddText(engine::GameObject* parent, const std::string& name) {
    auto* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIRect>();
    return go->AddComponent<engine::Text>();
}

// With activeAtOnce false the panel comes back switched off, so a test can choose the moment at
// which it is activated.
inline Panel MakePanel(NativeAdtype type, Adplacementtype place, bool activeAtOnce = true) {
    auto* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::UIRect>()->SetStretched();
    Panel out;
    auto* other = engine::GameObject::Create("PanelHomeButton", canvas);
    other->AddComponent<engine::UIRect>();
    other->AddComponent<engine::Image>();
    out.otherButton = other->AddComponent<engine::Button>();

    // Opened before the panel is created and held until the return, so the type, the place and the
    // references to the texts, button and views are all assigned within it.
    engine::ConstructionScope scope;
    auto* go = engine::GameObject::Create("NativePanel", canvas);
    go->tag = "Panal";
    go->AddComponent<engine::UIRect>();
    go->AddComponent<engine::Image>();
    auto* p = go->AddComponent<houseads::NativeAdTest>();
    p->nativetype = type;
    p->Adplace = place;
    p->advertiserName = AddText(go, "AdvertiserName");
    p->socialContext = AddText(go, "SocialContext");
    p->body = AddText(go, "Body");
    p->sponsored = AddText(go, "Sponsored");
    p->mediaView = engine::GameObject::Create("MediaView", go);
    p->iconImage = engine::GameObject::Create("AdIcon", go);
    auto* cta = engine::GameObject::Create("CallToAction", go);
    cta->AddComponent<engine::UIRect>();
    cta->AddComponent<engine::Image>();
    p->callToActionButton = cta->AddComponent<engine::Button>();
    // The label hangs under the button and not under the panel, and no field of the panel is set
    // to it.
    AddText(cta, "CallToActionLabel");
    auto* choices = engine::GameObject::Create("AdChoices", go);
    p->adChoices = choices->AddComponent<services::AudienceNetwork::AdChoices>();
    out.gif = engine::GameObject::Create("GifSplash", go);
    // The fallback starts hidden and is handed back in the result, so finding it active later
    // means that something switched it on.
    out.gif->SetActive(false);
    // Done last, when all children and fields are in place and the scope is still open.
    if (!activeAtOnce) go->SetActive(false);
    out.panel = p;
    return out;
}

}  // namespace housetest
