/*
 * Answers two cache questions, letting an override function take precedence, and steers the native
 * panel when the AdMob big banner fails.
 */
#include "mediation/HouseAdsBridge.h"

#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/MyGifHandler.h"
#include "houseads/NativeAdTest.h"
#include "mediation/AdsManagerMainMenu.h"

namespace mediation {

bool HouseAdsBridge::GifCached() {
    if (gifCachedOverride) return gifCachedOverride();
    auto* handler = houseads::MyGifHandler::instance.get();
    // Checked from left to right: a missing handler or GIF store ends the test before the list is
    // read.
    return handler && handler->Gifs && !handler->Gifs->allGifs.empty();
}

bool HouseAdsBridge::FullFirstAvailable() {
    if (fullFirstAvailableOverride) return fullFirstAvailableOverride();
    return houseads::FuLLInster_ImageSaver::is_firstAvailable();
}

void HouseAdsBridge::BigBannerFailed(AdsManagerMainMenu& host) {
    auto* panel = houseads::NativeAdTest::native_ins.get();
    if (!panel) return;
    // Set before the branch, so whichever panel code runs next already sees the failure.
    panel->admobFail = true;
    // The GIF is the last resort, used once both networks have failed.
    if (panel->fbFail) {
        if (panelShowGif)
            panelShowGif(*panel);
        else
            panel->showGif();
    } else {
        host.StartCoroutine(panelReadyToNative ? panelReadyToNative(*panel) : panel->ReadyToNative(), "ReadyToNative");
    }
}

}  // namespace mediation
