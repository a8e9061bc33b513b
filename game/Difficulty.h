// How hard the opponent fights: three levels, each a set of factors on the opponent's own numbers
// (Normal leaves them as the blueprint sets them). The level is stored in the preferences under
// "Difficulty" (a new player starts on Easy); a run may set another one for itself alone.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

class EnemyActions;

enum class DifficultyLevel { Easy = 0, Normal = 1, Hard = 2 };

// Factors on an opponent's numbers. A larger attackInterval, knockdownTimeout or hitRecoveryTime
// makes it slower to strike, to get up and to answer the player's blows.
struct DifficultyScale {
    float attackInterval = 1.0f;
    float walkSpeed = 1.0f;
    float knockdownTimeout = 1.0f;
    float damage = 1.0f;
    float defendChance = 1.0f;
    float hitRecoveryTime = 1.0f;
};

class Difficulty {
public:
    static constexpr const char* kPrefsKey = "Difficulty";
    static constexpr std::array<DifficultyLevel, 3> kLevels{DifficultyLevel::Easy, DifficultyLevel::Normal,
                                                            DifficultyLevel::Hard};

    // The level in force: the run's own when one was set, else the stored one (Easy when none or
    // an unknown value is stored).
    static DifficultyLevel Get();
    // Stores the level; a run's own level follows it.
    static void Set(DifficultyLevel level);
    // A level for this run only (the command line's); the stored choice stays as it is.
    static void SetForRun(DifficultyLevel level);
    static void ClearRunLevel();

    // "Easy", "Normal", "Hard".
    static const char* Name(DifficultyLevel level);
    // "EASY" … for labels on screen.
    static std::string UpperName(DifficultyLevel level);
    // Case-insensitive name; nullopt for anything else.
    static std::optional<DifficultyLevel> Parse(const std::string& text);

    static DifficultyScale ScaleOf(DifficultyLevel level);
    // Multiplies the opponent's numbers (and its attacks' damage, at least 1) by the level's
    // factors. Call once per opponent, before it starts.
    static void ApplyTo(EnemyActions& opponent, DifficultyLevel level);

private:
    static inline std::optional<DifficultyLevel> runLevel_;
};

}  // namespace game
