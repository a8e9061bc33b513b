#include "houseads/MUni_Gif.h"

#include "adsdk/CorvixAds.h"
#include "engine/core/SceneManager.h"
#include "houseads/MyGifHandler.h"
#include "mediation/ScreenAdCalls.h"

namespace houseads {

namespace {
constexpr int kHouseGifScene = 2;
}

void MUni_Gif::OnEnable() {
    if (ZelAdSdk::CorvixAds::isBackFilledEnabled && !ZelAdSdk::CorvixAds::arlistgif.empty()) {
        // With an empty cache the view stays up and the loader fills it when a GIF arrives.
        if (MyGifHandler* handler = MyGifHandler::instance.get(); handler && m_gifView)
            if (auto gif = handler->GetRandomGif(m_gifView.get())) m_gifView->DisplayMyGif(gif);
        return;
    }
    if (switchAdicon) switchAdicon->SetActive(true);
    gameObject().SetActive(false);
}

void MUni_Gif::OnGifaddicon() {
    if (m_gifView) m_gifView->OnClick();
}

void MUni_Gif::OnSceneExitbtn() {
    mediation::screen::RaiseCrossButton();
    engine::SceneManager::UnloadScene(kHouseGifScene);
}

}  // namespace houseads
