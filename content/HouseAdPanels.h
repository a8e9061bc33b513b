// Builders of the house-ad pieces other screens carry: the loaders kept across scenes, the mini
// ad icon (a switching one slides inside a mask), the house-GIF fallback and the native ad panel.
// Sizes and positions are reference units, y up, positions are centres within the parent.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "houseads/MUni_Gif.h"
#include "houseads/MiniADdIcon_script.h"
#include "houseads/NativeAdTest.h"

namespace content {

// Puts the GIF loader and the full-screen picture saver on `holder` (the start-up scene's loader
// object, switched on once the configuration is read).
void AddHouseAdLoaders(engine::GameObject* holder);

// A tappable icon of another game with a small close button; a switching icon has the next
// game's icon as its child one icon-width to the right, both clipped by a mask.
houseads::MiniADdIcon_script* MakeMiniIcon(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                           float side, bool switching);

// The house GIF on a tappable view; with GIF house ads off it gives way to a switching mini icon.
houseads::MUni_Gif* MakeHouseGif(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                 engine::Vector2 size);

// A native ad panel: icon, advertiser name, sponsored label, ad-choices mark, media view, body,
// social context, call-to-action button, and the "GifSplash" fallback in its whole area.
// `tag` is the panel kind the mediation manager orders networks by ("Loading", "Splash", "Panal").
houseads::NativeAdTest* MakeNativePanel(engine::GameObject* parent, const std::string& name, engine::Vector2 centre,
                                        engine::Vector2 size, houseads::NativeAdtype type,
                                        houseads::Adplacementtype place, const std::string& tag);

// The house-ad pieces of each screen that carries them, placed for a 1280 x 720 canvas:
// the start-up screen's loaders and its two native panels (SplashLeft, SplashRight);
void FillStartupHouseAds(engine::GameObject* loaderHolder, engine::GameObject* mediumPlace,
                         engine::GameObject* smallPlace);
// a switching mini icon in the top-right corner of a menu;
houseads::MiniADdIcon_script* AddMenuMiniIcon(engine::GameObject* canvas, const std::string& name);
// a native panel left of a dialog's 640-wide card and a switching mini icon right of it
// (pause, success, fail, exit);
houseads::NativeAdTest* AddDialogHouseAds(engine::GameObject* screen, const std::string& name,
                                          houseads::NativeAdtype type, houseads::Adplacementtype place);
// a native panel above the caption of a level-loading screen.
houseads::NativeAdTest* AddLoadingNative(engine::GameObject* loadingScreen, const std::string& name);

}  // namespace content
