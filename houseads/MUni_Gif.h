// Shows a house-ad animation on a GIF view when it becomes enabled, or switches to its
// alternative (a mini ad icon) when GIF house ads are off. Also the tap and close handlers of
// the house GIF interstitial.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "services/GifView.h"

namespace houseads {

class MUni_Gif : public engine::MonoBehaviour {
public:
    engine::Ref<services::GifView> m_gifView;
    engine::Ref<engine::GameObject> switchAdicon;

    void OnEnable() override;
    // The GIF is tapped.
    void OnGifaddicon();
    // Close button of the house GIF interstitial.
    void OnSceneExitbtn();
};

}  // namespace houseads
