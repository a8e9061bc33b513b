/*
 * Starts one picture load for each of two panels and differs in what follows: the privacy panel is
 * switched on when its picture has loaded, the withdraw panel is not.
 */
#include "adsdk/startup/InitializePanels.h"

#include "adsdk/startup/detail/LocalData.h"
#include "engine/core/Debug.h"
#include "engine/core/platform/LogText.h"

namespace ZelAdSdk {

void InitializePanels::Awake() {
    imagePath1 = detail::LocalDataPath("PrivacyPanel.jpg");
    engine::Debug::Log(engine::LogText(imagePath1));
    StartCoroutine(detail::LoadPicture(imagePath1, PrivacyPanel,
                                       [this](bool ok) {
                                           // The panel is tested again because it may be gone when
                                           // the load ends.
                                           if (ok && PrivacyPanel) PrivacyPanel->SetActive(true);
                                       }),
                   "LoadPrivacyPanel");
    imagePath2 = detail::LocalDataPath("WithDrawpanel.jpg");
    engine::Debug::Log(engine::LogText(imagePath2));
    StartCoroutine(detail::LoadPicture(imagePath2, WithdrawPanel, {}), "LoadWithdrawPanel");
}

}  // namespace ZelAdSdk
