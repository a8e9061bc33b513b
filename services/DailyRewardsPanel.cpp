/*
 * Runs a seven-day reward calendar: the static methods decide and store claims in preferences, and
 * the panel instance draws the result. Awake builds the tiles and buttons once, and Refresh then
 * rewrites them from the stored state after a claim or when the panel is enabled. Two keys hold
 * all progress, the calendar day and the place of the last claim, and both are needed to tell a
 * streak from a missed day.
 */
#include "services/DailyRewardsPanel.h"

#include <charconv>
#include <chrono>
#include <ctime>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRect.h"
#include "services/ServiceJournal.h"

namespace services {

namespace {

constexpr const char* kLastDayKey = "DailyRewardLastDay";      // calendar day of the last claim
constexpr const char* kLastIndexKey = "DailyRewardLastIndex";  // 1..7: its place in the calendar, 0 none

engine::Text* Label(engine::GameObject* parent, const std::string& name, const std::string& text, int size,
                    engine::Vector2 centre, engine::Vector2 box) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, box, centre);
    auto* label = go->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = size;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Keeps the text from catching taps meant for the button underneath it.
    label->raycastTarget = false;
    return label;
}

engine::Button* MakeButton(engine::GameObject* parent, const std::string& name, const std::string& text,
                           engine::Vector2 centre, engine::Color color) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, {200, 60}, centre);
    go->AddComponent<engine::Image>()->color = color;
    auto* button = go->AddComponent<engine::Button>();
    // Label positions are relative to the parent's corner, so {100, 30} is the middle of the 200
    // by 60 button.
    Label(go, name + "Label", text, 24, {100, 30}, {190, 54});
    return button;
}

}  // namespace

std::int64_t DailyRewardsPanel::Today() {
    if (todayOverride) return *todayOverride;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    // Built from local date fields, so the count steps at local midnight whatever the time zone.
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets; 2 January 1970 gives 1.
    const std::chrono::year_month_day ymd{std::chrono::year{local.tm_year + 1900},
                                          std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                          std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
    return std::chrono::sys_days{ymd}.time_since_epoch().count();
}

// Turns the stored place, 1..7, into an index 0..6 that is valid for kCoins. Missing, out-of-range
// or unreadable data falls back to 0, the first day.
int DailyRewardsPanel::NextDay() {
    const int last = engine::PlayerPrefs::GetInt(kLastIndexKey);
    if (last < 1 || last > 7) return 0;
    const std::string stored = engine::PlayerPrefs::GetString(kLastDayKey, "0");
    std::int64_t lastDay = 0;
    if (std::from_chars(stored.data(), stored.data() + stored.size(), lastDay).ec != std::errc{}) return 0;
    const std::int64_t today = Today();
    if (today == lastDay) return last - 1;  // today's claim is the one shown
    // A claim made yesterday continues the streak: a last place of 3 gives index 3, which is day
    // 4, and 7 wraps to index 0.
    if (today == lastDay + 1) return last % 7;
    // Reached after a gap of more than a day, and also when the clock has been set back before the
    // last claim.
    return 0;
}

bool DailyRewardsPanel::CanClaimToday() {
    if (engine::PlayerPrefs::GetInt(kLastIndexKey) == 0) return true;
    // Compares text with text, which works because Claim stores the day with the same to_string
    // form.
    return engine::PlayerPrefs::GetString(kLastDayKey, "0") != std::to_string(Today());
}

bool DailyRewardsPanel::Claim() {
    if (!CanClaimToday()) return false;
    // Must be read before the keys are written, as it depends on the previous claim. If day 3 was
    // claimed yesterday, this is 3, the stored place becomes 4 and kCoins[3] adds 300 coins.
    const int day = NextDay();
    engine::PlayerPrefs::SetString(kLastDayKey, std::to_string(Today()));
    engine::PlayerPrefs::SetInt(kLastIndexKey, day + 1);
    const int coins = kCoins[static_cast<std::size_t>(day)];
    engine::PlayerPrefs::SetInt("Cash", engine::PlayerPrefs::GetInt("Cash") + coins);
    ServiceJournal::Record("dailyrewards", "claim", {{"day", day + 1}, {"coins", coins}});
    return true;
}

void DailyRewardsPanel::Awake() {
    engine::GameObject* root = &gameObject();
    auto* rect = root->GetComponent<engine::UIRect>();
    const engine::Vector2 size = rect ? rect->size() : engine::Vector2{900, 420};
    Label(root, "DailyRewardTitle", "Daily Reward", 36, {size.x * 0.5f, size.y - 45}, {size.x - 40, 60})->fontStyle =
        engine::FontStyle::Bold;
    // Leaves a 40-unit margin on both sides. At a width of 900 each slot is about 117 wide, the
    // tile 107, and the first centre lies near 99.
    const float tile = (size.x - 80) / 7.0f;
    for (int i = 0; i < 7; ++i) {
        engine::GameObject* go = engine::GameObject::Create("DailyRewardDay" + std::to_string(i + 1), root);
        go->AddComponent<engine::UIRect>()->SetAnchored({0, 0}, {tile - 10, 150},
                                                        {40 + tile * (static_cast<float>(i) + 0.5f), size.y * 0.55f});
        go->AddComponent<engine::Image>()->color = engine::Color{0.2f, 0.22f, 0.3f, 1.0f};
        dayLabels_[static_cast<std::size_t>(i)] =
            Label(go, "DailyRewardDayText", "", 20, {(tile - 10) * 0.5f, 75}, {tile - 14, 140});
    }
    status_ = Label(root, "DailyRewardStatus", "", 22, {size.x * 0.5f, 112}, {size.x - 40, 36});
    claim_ = MakeButton(root, kClaimButtonName, "Claim", {size.x * 0.5f - 120, 50}, {0.18f, 0.62f, 0.28f, 1});
    engine::Button* close =
        MakeButton(root, kCloseButtonName, "Close", {size.x * 0.5f + 120, 50}, {0.5f, 0.5f, 0.55f, 1});
    claim_->onClick.AddListener([this] {
        // A refused claim changes nothing, and the refresh that follows brings the button back in
        // line with the stored state.
        Claim();
        Refresh();
    });
    // Closing hides the whole screen the calendar sits on.
    close->onClick.AddListener([root] {
        // Climbs to the topmost ancestor, so the panel has to live under the screen it should
        // close, not under a wider shared root.
        engine::GameObject* top = root;
        while (top->parentObject()) top = top->parentObject();
        top->SetActive(false);
    });
    Refresh();
}

// The date may have changed while the panel was hidden, so the marks are worked out again.
void DailyRewardsPanel::OnEnable() { Refresh(); }

void DailyRewardsPanel::Refresh() {
    const int next = NextDay();
    const bool open = CanClaimToday();
    for (int i = 0; i < 7; ++i) {
        engine::Text* label = dayLabels_[static_cast<std::size_t>(i)].get();
        // Tolerates tiles that are not built yet or no longer exist.
        if (!label) continue;
        // After a claim NextDay still points at the day just claimed, so the open flag separates
        // the two cases. With index 3, days 1 to 3 read claimed, and day 4 reads today before the
        // claim and claimed after it. The tile stays highlighted in both.
        std::string mark = i < next || (i == next && !open) ? "\nclaimed" : (i == next ? "\ntoday" : "");
        label->text = "Day " + std::to_string(i + 1) + "\n" + std::to_string(kCoins[static_cast<std::size_t>(i)]) +
                      " coins" + mark;
        if (auto* tile = label->gameObject().parentObject()->GetComponent<engine::Image>())
            tile->color = i == next ? engine::Color{0.85f, 0.55f, 0.1f, 1} : engine::Color{0.2f, 0.22f, 0.3f, 1};
    }
    if (claim_) claim_->interactable = open;
    if (status_) status_->text = open ? "Come back every day for a bigger reward" : "Claimed today - see you tomorrow";
}

}  // namespace services
