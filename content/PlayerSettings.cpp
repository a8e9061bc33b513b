/*
 * Keeps the player's choices in PlayerPrefs and pushes them into the engine. Getters read the
 * store on every call, so no second copy is held in this struct. A setter writes the value, saves,
 * then applies it: volumes through applyVolumes, quality through QualitySettings, pad side and
 * size through ApplyPads. ApplyStored does the same for the volumes and a chosen quality level
 * without a change by the player. SettingRows wraps the getters and setters as index-based rows
 * for a panel to step through.
 */
#include "content/PlayerSettings.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/platform/PlayerPrefs.h"
#include "engine/render/QualitySettings.h"
#include "engine/ui/UIRect.h"
#include "engine/ui/UI.h"
#include "game/Difficulty.h"
#include "menus/Singleton_Cls.h"

namespace content {

namespace {

using engine::PlayerPrefs;

constexpr const char* kMusicKey = "MusicVolume";
constexpr const char* kEffectsKey = "EffectsVolume";
constexpr const char* kQualityKey = "Quality_Integer";
constexpr const char* kQualityAutoKey = "Quality_Auto";
constexpr const char* kStickSideKey = "PadsStickRight";
constexpr const char* kPadSizeKey = "PadSize";
// Indexed by padSize(), whose clamp to 0..2 keeps the lookup inside this table.
constexpr float kPadScales[] = {0.8f, 1.0f, 1.25f};

// Muting works on the master volume alone, so the music and effects levels survive it and return
// unchanged when sound comes back on.
void applyVolumes() {
    engine::AudioListener::musicVolume = PlayerSettings::musicVolume();
    engine::AudioListener::effectsVolume = PlayerSettings::effectsVolume();
    engine::AudioListener::volume = PlayerSettings::soundOn() ? 1.0f : 0.0f;
}

// The pads as the kit built them, before any side or size was applied.
struct PadPlace {
    engine::Vector2 anchorMin, anchorMax, position, scale;
};
// Keyed by pad and kept between calls, so every layout starts from the built place and not from
// the last result. Otherwise choosing LARGE twice would scale by 1.25 * 1.25.
std::map<const engine::GameObject*, PadPlace>& builtPlaces() {
    static std::map<const engine::GameObject*, PadPlace> places;
    return places;
}

}  // namespace

// An absent key reads as full volume, and the clamp also covers a stored value outside 0..1.
float PlayerSettings::musicVolume() { return std::clamp(PlayerPrefs::GetFloat(kMusicKey, 1.0f), 0.0f, 1.0f); }
void PlayerSettings::SetMusicVolume(float v) {
    PlayerPrefs::SetFloat(kMusicKey, std::clamp(v, 0.0f, 1.0f));
    PlayerPrefs::Save();
    applyVolumes();
}
float PlayerSettings::effectsVolume() { return std::clamp(PlayerPrefs::GetFloat(kEffectsKey, 1.0f), 0.0f, 1.0f); }
void PlayerSettings::SetEffectsVolume(float v) {
    PlayerPrefs::SetFloat(kEffectsKey, std::clamp(v, 0.0f, 1.0f));
    PlayerPrefs::Save();
    applyVolumes();
}

// The stored number is inverted: 1 means off, and anything else counts as on.
bool PlayerSettings::soundOn() { return PlayerPrefs::GetInt("Sound_Value") != 1; }
void PlayerSettings::SetSoundOn(bool on) {
    menus::Singleton_Cls::Instance().Sound_Mode = on ? 0 : 1;
    PlayerPrefs::SetInt("Sound_Value", on ? 0 : 1);
    PlayerPrefs::Save();
    applyVolumes();
}

int PlayerSettings::graphics() {
    // The auto flag is tested first and outranks a stored level; with no level stored the answer
    // is also kAuto.
    if (PlayerPrefs::GetInt(kQualityAutoKey) == 1 || !PlayerPrefs::HasKey(kQualityKey)) return kAuto;
    return std::clamp(PlayerPrefs::GetInt(kQualityKey), 0, static_cast<int>(engine::QualitySettings::names.size()) - 1);
}

void PlayerSettings::SetGraphics(int choice) {
    if (choice == kAuto) {
        // The measured level again; no level is stored, so none outranks the next measurement.
        PlayerPrefs::DeleteKey(kQualityKey);
        PlayerPrefs::SetInt(kQualityAutoKey, 1);
        menus::Singleton_Cls::Instance().quality_Integer = engine::QualitySettings::defaultLevel();
        engine::QualitySettings::SetQualityLevel(engine::QualitySettings::defaultLevel(), true);
    } else {
        PlayerPrefs::SetInt(kQualityKey, choice);
        // Must be cleared, since graphics() would otherwise keep answering kAuto and hide the
        // level just stored.
        PlayerPrefs::SetInt(kQualityAutoKey, 0);
        menus::Singleton_Cls::Instance().quality_Integer = choice;
        engine::QualitySettings::SetQualityLevel(choice, true);
    }
    PlayerPrefs::Save();
}

bool PlayerSettings::stickOnRight() { return PlayerPrefs::GetInt(kStickSideKey) == 1; }
void PlayerSettings::SetStickOnRight(bool right) {
    PlayerPrefs::SetInt(kStickSideKey, right ? 1 : 0);
    PlayerPrefs::Save();
    // On a screen without the pads ApplyPads returns at its null check, and the choice is only
    // stored.
    ApplyPads(engine::UI::Find("GameControls"));
}
int PlayerSettings::padSize() { return std::clamp(PlayerPrefs::GetInt(kPadSizeKey, 1), 0, 2); }
void PlayerSettings::SetPadSize(int size) {
    PlayerPrefs::SetInt(kPadSizeKey, std::clamp(size, 0, 2));
    PlayerPrefs::Save();
    ApplyPads(engine::UI::Find("GameControls"));
}

void PlayerSettings::ApplyStored() {
    applyVolumes();
    // For kAuto nothing is set here, so the quality level already in force stays.
    if (int g = graphics(); g != kAuto) {
        menus::Singleton_Cls::Instance().quality_Integer = g;
        engine::QualitySettings::SetQualityLevel(g, true);
    }
}

void PlayerSettings::ApplyPads(engine::GameObject* controls) {
    if (!controls) return;
    const bool mirror = stickOnRight();
    const float scale = kPadScales[padSize()];
    for (engine::GameObject* pad : controls->children()) {
        auto* rect = pad->GetComponent<engine::UIRect>();
        if (!rect) continue;
        // try_emplace inserts only for a pad not seen before, so the rect is recorded before this
        // function first changes it.
        auto [it, fresh] = builtPlaces().try_emplace(pad);
        if (fresh) it->second = {rect->anchorMin, rect->anchorMax, rect->anchoredPosition, rect->localScale()};
        const PadPlace& built = it->second;
        // Mirrored about the screen's centre line: anchors and offsets swap sides.
        rect->anchorMin = mirror ? engine::Vector2{1 - built.anchorMax.x, built.anchorMin.y} : built.anchorMin;
        // Each new edge comes from the opposite old one, which keeps min at or below max: anchors
        // 0.0 to 0.2 become 0.8 to 1.0. An x offset of 100 turns into -100, and then -125 at
        // LARGE.
        rect->anchorMax = mirror ? engine::Vector2{1 - built.anchorMin.x, built.anchorMax.y} : built.anchorMax;
        rect->anchoredPosition = {mirror ? -built.position.x : built.position.x, built.position.y};
        // The pad grows about its own centre, away from the corner it is anchored to.
        rect->anchoredPosition = rect->anchoredPosition * scale;
        rect->SetLocalScale(built.scale * scale);
    }
}

std::vector<SettingRow> SettingRows() {
    // Gives a step index from 0 to 10, not a percentage: 0.7 becomes 7, the choice "70%". Rounding
    // keeps a float slightly under a whole step from dropping to the step below.
    auto percent = [](float v) { return static_cast<int>(std::lround(v * 10.0f)); };
    std::vector<std::string> steps;
    for (int i = 0; i <= 10; ++i) steps.push_back(std::to_string(i * 10) + "%");
    std::vector<std::string> graphics{"AUTO"};
    for (const std::string& name : engine::QualitySettings::names) {
        std::string upper = name;
        std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
        graphics.push_back(upper);
    }
    // In each row get returns an index into the choices and set takes one. GRAPHICS is shifted by
    // one because AUTO comes first: kAuto (-1) is index 0 and level 0 is index 1. The DIFFICULTY
    // names have to stay in the order of the enum values and of kLevels.
    return {
        {"MUSIC", steps, [percent] { return percent(PlayerSettings::musicVolume()); },
         [](int i) { PlayerSettings::SetMusicVolume(static_cast<float>(i) / 10.0f); }},
        {"EFFECTS", steps, [percent] { return percent(PlayerSettings::effectsVolume()); },
         [](int i) { PlayerSettings::SetEffectsVolume(static_cast<float>(i) / 10.0f); }},
        {"SOUND", {"OFF", "ON"}, [] { return PlayerSettings::soundOn() ? 1 : 0; },
         [](int i) { PlayerSettings::SetSoundOn(i == 1); }},
        {"DIFFICULTY",
         {game::Difficulty::UpperName(game::DifficultyLevel::Easy),
          game::Difficulty::UpperName(game::DifficultyLevel::Normal),
          game::Difficulty::UpperName(game::DifficultyLevel::Hard)},
         [] { return static_cast<int>(game::Difficulty::Get()); },
         [](int i) { game::Difficulty::Set(game::Difficulty::kLevels[static_cast<std::size_t>(i)]); }},
        {"GRAPHICS", graphics, [] { return PlayerSettings::graphics() + 1; },
         [](int i) { PlayerSettings::SetGraphics(i - 1); }},
        {"MOVE STICK", {"LEFT", "RIGHT"}, [] { return PlayerSettings::stickOnRight() ? 1 : 0; },
         [](int i) { PlayerSettings::SetStickOnRight(i == 1); }},
        {"PAD SIZE", {"SMALL", "NORMAL", "LARGE"}, [] { return PlayerSettings::padSize(); },
         [](int i) { PlayerSettings::SetPadSize(i); }},
    };
}

}  // namespace content
