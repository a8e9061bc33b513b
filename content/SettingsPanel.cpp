/*
 * Builds the settings panel from the rows of SettingRows and knows nothing of the individual
 * settings. Each row's buttons call the row's get and set, then redraw its value from get, so the
 * label shows what was really stored. The panel is built once, then hidden and shown again.
 */
#include "content/SettingsPanel.h"

#include <memory>
#include <string>

#include "content/PlayerSettings.h"
#include "content/detail/ScreenKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UI.h"

namespace content {

using namespace screens;

namespace {

constexpr const char* kPanelName = "SettingsPanel";
constexpr int kPanelOrder = 60;  // over the menus' overlays and the fight's cards

void addRow(engine::GameObject* box, const SettingRow& row, float y) {
    const std::string id = "Setting" + row.name;
    MakeLabel(box, id + "Name", row.name, 30, {230, y}, {340, 60}, engine::TextAnchor::MiddleLeft)->fontStyle =
        engine::FontStyle::Bold;
    engine::Text* value = MakeLabel(box, id + "Value", "", 28, {590, y}, {200, 60});
    // The button handlers outlive the caller's list of rows, so they share ownership of a copy.
    auto shared = std::make_shared<SettingRow>(row);
    auto show = [shared, value] {
        int i = shared->get();
        value->text = i >= 0 && i < static_cast<int>(shared->choices.size()) ? shared->choices[static_cast<size_t>(i)]
                                                                              : "";
    };
    auto step = [shared, show](int by) {
        return [shared, show, by] {
            const int n = static_cast<int>(shared->choices.size());
            const int next = shared->get() + by;
            // Stepping stops at both ends instead of wrapping round.
            if (next < 0 || next >= n) return;
            shared->set(next);
            show();
        };
    };
    MakeButton(box, id + "Less", "<", {445, y}, {80, 64}, kBlue, step(-1));
    MakeButton(box, id + "More", ">", {735, y}, {80, 64}, kBlue, step(+1));
    show();
}

}  // namespace

engine::GameObject* OpenSettingsPanel() {
    // CLOSE only deactivates the panel, so one found by name is shown again rather than built
    // twice.
    if (engine::GameObject* open = engine::UI::Find(kPanelName)) {
        open->SetActive(true);
        return open;
    }
    engine::GameObject* root = MakeCanvas(kPanelName, kPanelOrder);
    MakeFullPanel(root, "SettingsShade", kShade);
    const std::vector<SettingRow> rows = SettingRows();
    const float rowStep = 72.0f;
    // Seven rows give 200 + 7 * 72 = 704. The first row then sits at 589 and the last at 157,
    // clear of CLOSE at 55.
    const engine::Vector2 size{820, 200 + rowStep * static_cast<float>(rows.size())};
    engine::GameObject* box = &MakePanel(root, "SettingsBox", {640, 360}, size, kPanel)->gameObject();
    MakeLabel(box, "SettingsTitle", "SETTINGS", 40, {size.x / 2, size.y - 45}, {600, 60},
              engine::TextAnchor::MiddleCenter, kGold)
        ->fontStyle = engine::FontStyle::Bold;
    float y = size.y - 115;
    for (const SettingRow& row : rows) {
        addRow(box, row, y);
        y -= rowStep;
    }
    engine::Ref<engine::GameObject> self = root;
    SetCancelButton(root, MakeButton(box, "SettingsClose", "CLOSE", {size.x / 2, 55}, {240, 64}, kGrey, [self] {
                        if (self) self->SetActive(false);
                    }));
    return root;
}

}  // namespace content
