// The house full-screen picture, in a scene of its own (build index 3) opened additively over the
// current screen: shows a stored picture of another game with a close and an install button,
// then unloads its scene.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"
#include "engine/render/Texture2D.h"

namespace houseads {

class FullInster_ImageController : public engine::MonoBehaviour {
public:
    // The next showing is over the loading screen: drawn at 0.8 scale.
    static inline bool isLoadingScene = false;
    // A house full-screen picture is on screen.
    static inline bool HomeadIsShowing = false;

    std::string temp_addpackage;
    std::string url;
    std::string fullinster_key = "%fullinster";
    std::shared_ptr<engine::Sprite> tempaddsprite;

    void Start() override;
    void load_fullinters();
    void on_CloseButton();
    void on_ClickAdButton();

private:
    engine::Routine Get_FullScreenInstertitial();
    void show(const std::shared_ptr<engine::Texture2D>& texture);
};

}  // namespace houseads
