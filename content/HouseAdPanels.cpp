#include "content/HouseAdPanels.h"

#include "content/detail/ScreenKit.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/MyGifHandler.h"
#include "services/AudienceNetworkNativeAd.h"
#include "services/GifView.h"

namespace content {

using namespace screens;

void AddHouseAdLoaders(engine::GameObject* holder) {
    holder->AddComponent<houseads::MyGifHandler>();
    holder->AddComponent<houseads::FuLLInster_ImageSaver>();
}

// The icon fills its mask, so the mask's edge is the icon's edge. With side 130 the face is
// centred at 65 and the next icon at 195, exactly one side further right and wholly clipped until
// the face slides left.
houseads::MiniADdIcon_script* MakeMiniIcon(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                           float side, bool switching) {
    engine::ConstructionScope scope;
    engine::GameObject* mask = MakeRect(parent, name + "Mask", centre, {side, side});
    mask->AddComponent<engine::RectMask>();
    engine::Image* face = MakePanel(mask, name, {side * 0.5f, side * 0.5f}, {side, side}, engine::Color::white());
    auto* icon = face->gameObject().AddComponent<houseads::MiniADdIcon_script>();
    icon->switchadicon = switching;
    face->gameObject().AddComponent<engine::Button>()->onClick.AddListener([icon] { icon->OnMiniaddicon(); });
    if (switching) {
        // The child rides along the slide and ends where the icon started.
        engine::Image* next = MakePanel(&face->gameObject(), name + "Next", {side * 1.5f, side * 0.5f}, {side, side},
                                        engine::Color::white());
        // The next icon covers part of the face's subtree but has no handler of its own, so it
        // must not take taps meant for the face.
        next->raycastTarget = false;
        next->SetEnabled(false);
    }
    // The close button belongs to the icon (made after the next icon, which must be the first
    // child): it goes with the icon when the icon hides itself.
    MakeButton(&face->gameObject(), name + "Close", "X", {side - 12, side - 12}, {24, 24}, kShade,
               [icon] { icon->OnCrossbtn(); });
    // The caller gets the face's component, not the mask; to hide the whole piece it has to go
    // through the icon's parent object, as MakeHouseGif does.
    return icon;
}

// The fallback icon is made under the same parent as the GIF holder and not inside it, so
// switching the holder off would leave the icon free to show.
houseads::MUni_Gif* MakeHouseGif(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                 engine::Vector2 size) {
    engine::ConstructionScope scope;
    engine::GameObject* holder = MakeRect(parent, name, centre, size);
    engine::GameObject* viewObject = MakeRect(holder, name + "View", {size.x * 0.5f, size.y * 0.5f}, size);
    viewObject->AddComponent<engine::RawImage>();
    auto* view = viewObject->AddComponent<services::GifView>();
    auto* gif = holder->AddComponent<houseads::MUni_Gif>();
    viewObject->AddComponent<engine::Button>()->onClick.AddListener([gif] { gif->OnGifaddicon(); });
    gif->m_gifView = view;
    // The icon is square, so it is sized from the shorter edge: a 660 x 412 GIF gets an icon of
    // about 330.
    const float side = std::min(size.x, size.y) * 0.8f;
    houseads::MiniADdIcon_script* icon = MakeMiniIcon(parent, name + "Icon", centre, side, true);
    // The parent object is the mask. Switching that off takes the face, the next icon and the
    // close button with it, and the GIF component is given the same object to switch on.
    icon->gameObject().parentObject()->SetActive(false);
    gif->switchAdicon = icon->gameObject().parentObject();
    return gif;
}

// Everything is placed from the panel's lower left corner: the top row hangs from h, the bottom
// rows sit at fixed heights, and the media view takes what is left between them.
houseads::NativeAdTest* MakeNativePanel(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                        engine::Vector2 size, houseads::NativeAdtype type,
                                        houseads::Adplacementtype place, const std::string& tag) {
    engine::ConstructionScope scope;
    engine::Image* background = MakePanel(parent, name, centre, size, engine::Color{0, 0, 0, 0});
    engine::GameObject* root = &background->gameObject();
    root->tag = tag;
    auto* panel = root->AddComponent<houseads::NativeAdTest>();
    panel->nativetype = type;
    panel->Adplace = place;
    const float w = size.x, h = size.y;
    const float pad = 10;
    // Top row: icon, advertiser name over the sponsored label, ad-choices mark.
    const float textLeft = pad + 64 + 10;
    // The last 34 units keep the text off the ad-choices mark. At w = 720 the text runs from 84 to
    // 676 and the mark starts at 682.
    const float textWidth = w - textLeft - pad - 34;
    // The ad library draws into the icon and the media view; until then they are clear.
    MakePanel(root, name + "AdIcon", {pad + 32, h - pad - 32}, {64, 64}, engine::Color{0, 0, 0, 0});
    // Reads the panel just made as the last child, so nothing else may be added to root between
    // the two statements; the media view below depends on the same order.
    panel->iconImage = root->children().back();
    panel->advertiserName =
        MakeLabel(root, name + "AdvertiserName", "", 20, {textLeft + textWidth * 0.5f, h - pad - 18}, {textWidth, 30},
                  engine::TextAnchor::MiddleLeft);
    panel->sponsored = MakeLabel(root, name + "Sponsored", "", 14, {textLeft + textWidth * 0.5f, h - pad - 50},
                                 {textWidth, 22}, engine::TextAnchor::MiddleLeft, kGold);
    engine::Button* choices = MakeButton(root, name + "AdChoices", "i", {w - pad - 14, h - pad - 14}, {28, 28}, kBlue,
                                         [panel] { panel->openAdchoicelink(); });
    panel->adChoices = choices->gameObject().AddComponent<services::AudienceNetwork::AdChoices>();
    // Bottom: the body over a row of social context and the call-to-action button.
    const float bottom = 120;
    // At h = 314 this gives 100. Under h = 254 the floor of 40 takes over: at h = 200 the plain
    // sum would be -14, a negative height.
    const float mediaH = std::max(40.0f, h - 84 - bottom - pad);
    MakePanel(root, name + "MediaView", {w * 0.5f, h - 84 - mediaH * 0.5f}, {w - 2 * pad, mediaH},
              engine::Color{0, 0, 0, 0});
    panel->mediaView = root->children().back();
    panel->body =
        MakeLabel(root, name + "Body", "", 16, {w * 0.5f, 92}, {w - 2 * pad, 40}, engine::TextAnchor::MiddleLeft);
    // Narrow panels give up at most 45% of their width to the button. At w = 300 it is 135 wide
    // and the social context also gets 135; at w = 720 they are 160 and 530.
    const float ctaWidth = std::min(160.0f, w * 0.45f);
    panel->socialContext = MakeLabel(root, name + "SocialContext", "", 14, {pad + (w - 3 * pad - ctaWidth) * 0.5f, 38},
                                     {w - 3 * pad - ctaWidth, 40}, engine::TextAnchor::MiddleLeft, kGrey);
    // The button has no handler here; the panel component holds it instead.
    panel->callToActionButton =
        MakeButton(root, name + "CallToAction", "INSTALL", {w - pad - ctaWidth * 0.5f, 38}, {ctaWidth, 56}, kGreen, {});
    // The fallback fills the panel; it is shown only when no ad does.
    engine::GameObject* gifSplash = MakeFullRect(root, "GifSplash");
    MakeHouseGif(gifSplash, name + "Gif", {w * 0.5f, h * 0.5f}, {w, h});
    // Switched off after its content is built. The GIF and its mini icon both live under this
    // object, so one switch hides or shows the whole fallback.
    gifSplash->SetActive(false);
    return panel;
}

void FillStartupHouseAds(engine::GameObject* loaderHolder, engine::GameObject* mediumPlace,
                         engine::GameObject* smallPlace) {
    using houseads::Adplacementtype;
    using houseads::NativeAdtype;
    AddHouseAdLoaders(loaderHolder);
    // Between the title (down to 550) and the loading words (up to 220), touching neither.
    MakeNativePanel(mediumPlace, "StartupNative", {640, 383}, {720, 314}, NativeAdtype::StartSplash,
                    Adplacementtype::SplashLeft, "Splash");
    // The centre is half the size, so this panel starts at the lower left corner of smallPlace,
    // which itself decides where on the screen it appears.
    MakeNativePanel(smallPlace, "StartupNativeSmall", {300, 100}, {600, 200}, NativeAdtype::Splashloading,
                    Adplacementtype::SplashRight, "Loading");
}

houseads::MiniADdIcon_script* AddMenuMiniIcon(engine::GameObject* canvas, const std::string& name) {
    return MakeMiniIcon(canvas, name, {1170, 610}, 130, true);
}

// On the 1280-wide canvas a centred card covers x 320 to 960. The native panel ends at 315 and the
// icon starts at 1050, so both stay clear of it. Only the panel is returned.
houseads::NativeAdTest* AddDialogHouseAds(engine::GameObject* screen, const std::string& name,
                                          houseads::NativeAdtype type, houseads::Adplacementtype place) {
    MakeMiniIcon(screen, name + "MiniIcon", {1120, 360}, 140, true);
    return MakeNativePanel(screen, name + "Native", {165, 360}, {300, 420}, type, place, "Panal");
}

houseads::NativeAdTest* AddLoadingNative(engine::GameObject* loadingScreen, const std::string& name) {
    // Hung from the loading screen's top edge: on a phone wider than 16:9 the screen is fewer than
    // the reference layout's 720 units high, and a panel placed from its bottom stood off the top.
    engine::GameObject* place = MakeAnchoredRect(loadingScreen, name + "Place", {0.5f, 1}, {720, 200}, {0, -160});
    return MakeNativePanel(place, name, {360, 100}, {720, 200}, houseads::NativeAdtype::Levelloading,
                           houseads::Adplacementtype::LoadingLeft, "Loading");
}

}  // namespace content
