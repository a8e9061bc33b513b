/*
 * Forwards to static members of the native panel and the full-screen picture classes, so callers
 * need only this small header and not theirs.
 */
#include "houseads/ScreenHouseAdCalls.h"

#include "houseads/FuLLInster_ImageSaver.h"
#include "houseads/FullInster_ImageController.h"
#include "houseads/NativeAdTest.h"

namespace houseads::screen {

void SetNativeStart(bool value) { NativeAdTest::native_Start = value; }
bool NativeLoaded() { return NativeAdTest::NativeLoaded; }
void DisableNativePanel() {
    // Does nothing when native_ins holds no panel.
    if (NativeAdTest* panel = NativeAdTest::native_ins.get()) panel->OnDisable();
}
void SetFullScreenLoadingScene(bool value) { FullInster_ImageController::isLoadingScene = value; }
bool FirstFullScreenAvailable() { return FuLLInster_ImageSaver::is_firstAvailable(); }

}  // namespace houseads::screen
