// The first-run help screen over character selection: its pages, turned one at a time, and the
// buttons that change once the help has been seen (stored "image" = 1).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace menus {

class My_Image_Indicate : public engine::MonoBehaviour {
public:
    static inline engine::Ref<My_Image_Indicate> instance;

    std::vector<engine::Ref<engine::GameObject>> Images;
    engine::Ref<engine::GameObject> B1;
    engine::Ref<engine::GameObject> B2;
    std::int32_t Count = 0;
    engine::Ref<engine::GameObject> Help_Scree;
    engine::Ref<engine::GameObject> Nxt_Button;
    engine::Ref<engine::GameObject> Nxt_Button2;
    bool check = true;
    bool check2 = true;

    void Start() override;
    // The next-page button.
    void ImageChange();
    // The help button: opens the help again, with the fighters out of the way.
    void HelpScreen_Active();
};

}  // namespace menus
