// Loads the privacy text and the splash picture of the start-up scene: the text (enciphered in
// "UserContent.txt") into the class-level privacy_Content, the picture ("UserSplash.jpg") onto
// G_loadingsplash. It sits on the start-up scene's camera object next to Corvixlocal.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Texture2D.h"

namespace ZelAdSdk {

class PrivacyTextGetter : public engine::MonoBehaviour {
public:
    static inline std::string privacy_Content;

    std::string filePath;
    std::string imagePath;
    engine::Ref<engine::GameObject> G_loadingsplash;
    std::shared_ptr<engine::Sprite> tempaddsprite;

    void onloadprivacycontent();

private:
    engine::Routine ReadText();
};

}  // namespace ZelAdSdk
