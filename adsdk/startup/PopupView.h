// The start-up pop-ups: the native dialog that offers another of the maker's games, what follows
// its close (the home ad picture, the StartApp interstitial or the start-up native panel), and
// the home ad itself, which opens the house full-screen picture over the current screen.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace menus {

class PopupView : public engine::MonoBehaviour {
public:
    // The last started one.
    static inline engine::Ref<PopupView> PopupView_ins;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    void OnDialogPopUp();
    // Acts on OK and Cancel only.
    void OnDialogPopupComplete(int state);
    void HomeAd();
    void FullScreenAd();
    void cross();
    void crossShow();
    void OnImageClick();
    void OnCrossClick();
    void OnRateUSPopupComplete(int) {}
    void OnMessagePopupComplete(int) {}
    void OnRatePopUp() {}
    void OnMessagePopUp() {}

private:
    int completionListener_ = 0;
};

}  // namespace menus
