// The help screen over character selection: its pages, turned one at a time by NEXT, the last
// page's NEXT closing it, and the buttons that change once the help has been seen (stored
// "image" = 1).
#pragma once

#include <cstdint>
#include <functional>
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
    // Run after the help closes (the screen puts back what it moved out of the way).
    std::function<void()> onClosed;

    void Start() override;
    // The next-page button: the next page, or on the last page closes the help.
    void ImageChange();
    // The help button: opens the help again at its first page, with the fighters out of the way.
    void HelpScreen_Active();
    void Close();
    bool onLastPage() const { return Count + 1 >= static_cast<std::int32_t>(Images.size()); }

private:
    void showPage(std::int32_t page);
};

}  // namespace menus
