// What house ads ask of the start-up scene (its behaviour lives on the object tagged
// "MainCamera"), gathered in one place.
#pragma once

namespace houseads::detail {

// The start-up StartApp interstitial, or else the start-up native panel, each at most once a run.
void StartupFollowUp();
// Lengthens the start-up scene's wait; false when the scene's behaviour is not found.
bool SetNextSceneTimer(float seconds);
// Shows the start-up scene's small native object.
void ShowSecondSplash();

}  // namespace houseads::detail
