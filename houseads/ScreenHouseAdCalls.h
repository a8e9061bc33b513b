// What the floors above the house ads (menus, the start-up scene) ask of them: the native panel's
// switches and the full-screen picture's state.
#pragma once

namespace houseads::screen {

void SetNativeStart(bool value);             // native_Start of NativeAdTest
bool NativeLoaded();                         // NativeLoaded of NativeAdTest
void DisableNativePanel();                   // the disable step of native_ins
void SetFullScreenLoadingScene(bool value);  // isLoadingScene of FullInster_ImageController
bool FirstFullScreenAvailable();             // is_firstAvailable of the picture saver

}  // namespace houseads::screen
