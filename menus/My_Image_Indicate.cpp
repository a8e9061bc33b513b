/*
 * Turns the help pages one at a time, with Count as the index of the page shown. ImageChange works
 * only while the stored "image" is 0 and check2 is true; HelpScreen_Active sets check2 again when
 * the help is reopened.
 */
#include "menus/My_Image_Indicate.h"

#include "engine/core/platform/PlayerPrefs.h"
#include "menus/CharSelection_myown.h"

namespace menus {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void My_Image_Indicate::Start() {
    instance = this;
    if (engine::PlayerPrefs::GetInt("image") == 1) {
        SetActive(Help_Scree, false);
        SetActive(B1, false);
        SetActive(B2, false);
        SetActive(Nxt_Button, false);
        SetActive(Nxt_Button2, true);
    }
}

void My_Image_Indicate::HelpScreen_Active() {
    if (CharSelection_myown* selection = CharSelection_myown::ins_char.get()) selection->PlayersOff();
    SetActive(Help_Scree, true);
    check2 = true;
}

void My_Image_Indicate::ImageChange() {
    if (engine::PlayerPrefs::GetInt("image") != 0 || !check2) return;
    // The page index never steps past the last page.
    if (Images.empty() || Count + 1 >= static_cast<std::int32_t>(Images.size())) return;
    // A Count of -1 has no page to hide and goes straight to page 0.
    if (Count >= 0) SetActive(Images[static_cast<std::size_t>(Count)], false);
    ++Count;
    SetActive(Images[static_cast<std::size_t>(Count)], true);
    // The first arrival at page 1 blocks further turns until HelpScreen_Active runs; check then
    // stays false, so this stop happens once.
    if (Count == 1 && check) {
        check = false;
        check2 = false;
    }
}

}  // namespace menus
