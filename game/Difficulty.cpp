// The factors were measured with the headless fights of scripts/fight-rates: on Easy a newcomer
// wins about half of the fights, on Hard a practised player still wins some.
#include "game/Difficulty.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/platform/PlayerPrefs.h"
#include "game/EnemyActions.h"

namespace game {

namespace {

// Only the values in kLevels pass, so a stored 7 gives nullopt instead of an enum value that no
// switch case handles.
std::optional<DifficultyLevel> fromInt(int value) {
    for (DifficultyLevel level : Difficulty::kLevels)
        if (static_cast<int>(level) == value) return level;
    return std::nullopt;
}

}  // namespace

DifficultyLevel Difficulty::Get() {
    if (runLevel_) return *runLevel_;
    // Easy is the fallback twice: GetInt's default covers a missing key, value_or a stored number
    // that is no level.
    return fromInt(engine::PlayerPrefs::GetInt(kPrefsKey, static_cast<int>(DifficultyLevel::Easy)))
        .value_or(DifficultyLevel::Easy);
}

void Difficulty::Set(DifficultyLevel level) {
    engine::PlayerPrefs::SetInt(kPrefsKey, static_cast<int>(level));
    // Get() asks the run's level first, so without this line a new choice would stay hidden for as
    // long as a run level is set.
    if (runLevel_) runLevel_ = level;
}

void Difficulty::SetForRun(DifficultyLevel level) { runLevel_ = level; }
void Difficulty::ClearRunLevel() { runLevel_.reset(); }

const char* Difficulty::Name(DifficultyLevel level) {
    switch (level) {
        case DifficultyLevel::Easy:
            return "Easy";
        case DifficultyLevel::Normal:
            return "Normal";
        case DifficultyLevel::Hard:
            return "Hard";
    }
    return "Easy";
}

std::string Difficulty::UpperName(DifficultyLevel level) {
    std::string name = Name(level);
    // The cast to unsigned char matters: toupper is undefined for negative values, which a plain
    // char can hold.
    for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

std::optional<DifficultyLevel> Difficulty::Parse(const std::string& text) {
    std::string lower = text;
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (DifficultyLevel level : kLevels) {
        std::string name = Name(level);
        for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        // The whole text must match: "hArD" gives Hard, while "hard " with a trailing space gives
        // nullopt.
        if (lower == name) return level;
    }
    return std::nullopt;
}

DifficultyScale Difficulty::ScaleOf(DifficultyLevel level) {
    switch (level) {
        case DifficultyLevel::Easy:
            // Intervals and times grow while the other factors shrink: a 2-second attackInterval
            // becomes 4.8 seconds.
            return {.attackInterval = 2.4f,
                    .walkSpeed = 0.75f,
                    .knockdownTimeout = 1.6f,
                    .damage = 0.4f,
                    .defendChance = 0.4f,
                    .hitRecoveryTime = 1.5f};
        case DifficultyLevel::Normal:
            return {};
        case DifficultyLevel::Hard:
            return {.attackInterval = 0.85f,
                    .walkSpeed = 1.1f,
                    .knockdownTimeout = 0.8f,
                    .damage = 1.15f,
                    .defendChance = 0.85f,
                    .hitRecoveryTime = 0.9f};
    }
    return {};
}

// The numbers are multiplied in place, so a second call compounds: Easy applied twice would leave
// 0.16 of the damage instead of 0.4.
void Difficulty::ApplyTo(EnemyActions& opponent, DifficultyLevel level) {
    const DifficultyScale s = ScaleOf(level);
    opponent.attackInterval *= s.attackInterval;
    opponent.walkSpeed *= s.walkSpeed;
    opponent.walkBackwardSpeed *= s.walkSpeed;
    opponent.KnockdownTimeout *= s.knockdownTimeout;
    opponent.hitRecoveryTime *= s.hitRecoveryTime;
    // defendChance is a percentage, compared with a draw from 0 up to 100 in EnemyActions::Hit,
    // hence the cap.
    opponent.defendChance = std::min(100.0f, opponent.defendChance * s.defendChance);
    // Damage is rounded and then raised to at least 1: on Easy 5 becomes 2, and 1 becomes 0.4,
    // rounds to 0 and ends as 1. An attack with damage 0 also comes out at 1, even on Normal. Null
    // entries are skipped.
    for (auto& attack : opponent.AttackList)
        if (attack)
            attack->damage = std::max(1, static_cast<int>(std::lround(static_cast<float>(attack->damage) * s.damage)));
}

}  // namespace game
