/*
 * Shows one help page at a time and keeps the buttons in step with it. Opening and page turns go
 * through showPage, which sets Count, the visible image, the hint and the captions together.
 * Closing hides the screen and then runs the onClosed callback.
 */
#include "menus/My_Image_Indicate.h"

#include <string>

#include "engine/core/platform/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "menus/CharSelection_myown.h"

namespace menus {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
// The next-page buttons say where they lead: on to the next page, or out of the help.
void SetCaption(const engine::Ref<engine::GameObject>& button, const std::string& caption) {
    if (!button) return;
    if (auto* text = button->GetComponentInChildren<engine::Text>(true)) text->text = caption;
}
}  // namespace

void My_Image_Indicate::Start() {
    instance = this;
    // Help that was seen before starts hidden, with the second next button in place of the first.
    if (engine::PlayerPrefs::GetInt("image") == 1) {
        SetActive(Help_Scree, false);
        SetActive(B1, false);
        SetActive(B2, false);
        SetActive(Nxt_Button, false);
        SetActive(Nxt_Button2, true);
    }
    showPage(0);
}

void My_Image_Indicate::HelpScreen_Active() {
    if (CharSelection_myown* selection = CharSelection_myown::ins_char.get()) selection->PlayersOff();
    showPage(0);
    SetActive(Help_Scree, true);
}

void My_Image_Indicate::ImageChange() {
    // With 3 pages Count runs from 0 to 2, and at 2 the test 3 >= 3 closes the help. An empty page
    // list closes at once.
    if (onLastPage()) return Close();
    showPage(Count + 1);
}

void My_Image_Indicate::Close() {
    SetActive(Help_Scree, false);
    if (onClosed) onClosed();
}

void My_Image_Indicate::showPage(std::int32_t page) {
    if (Images.empty()) return;
    // Count must change before the lines below, because onLastPage reads it.
    Count = page;
    for (std::size_t i = 0; i < Images.size(); ++i) SetActive(Images[i], static_cast<std::int32_t>(i) == Count);
    // The hint to read on is only true before the last page.
    if (engine::PlayerPrefs::GetInt("image") != 1) SetActive(B2, !onLastPage());
    const char* caption = onLastPage() ? "DONE" : "NEXT  >";
    SetCaption(Nxt_Button, caption);
    SetCaption(Nxt_Button2, caption);
}

}  // namespace menus
