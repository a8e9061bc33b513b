/*
 * Holds the current quality in one process-wide state and combines it with a fixed table of levels
 * whenever a value is read. The measured default sets the level until somebody chooses one; from
 * then on new defaults are only remembered, until Reset. Sample count is kept apart from the
 * level, because a change to it may be deferred.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// The order is the level index, so it has to match `names` and kFallbackLevel.
const std::array<QualityLevel, 3> kLevels{{
    {"Low", 0.5f, false, 0},
    {"Medium", 0.75f, true, 0},
    {"High", 1.0f, true, 4},
}};

int clampLevel(int index) { return std::clamp(index, 0, static_cast<int>(kLevels.size()) - 1); }
constexpr float kSmallestScale = 0.5f;

struct QualityState {
    int level = QualitySettings::kFallbackLevel;
    int defaultLevel = QualitySettings::kFallbackLevel;
    float defaultScale = 0.0f;  // 0: the default level's own
    bool chosen = false;
    int antiAliasingLimit = std::numeric_limits<int>::max();
    // A copy, not a lookup: going from High to Low without expensive changes leaves this at 4
    // while the level is already 0.
    int antiAliasing = kLevels[QualitySettings::kFallbackLevel].antiAliasing;
    bool pixelDoubling = false;
};
QualityState& state() {
    static QualityState s;
    return s;
}
}  // namespace

const std::vector<std::string> QualitySettings::names = {"Low", "Medium", "High"};

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    QualityState& s = state();
    s.level = clampLevel(index);
    s.chosen = true;
    if (applyExpensiveChanges) s.antiAliasing = kLevels[static_cast<size_t>(s.level)].antiAliasing;
}

int QualitySettings::GetQualityLevel() { return state().level; }

bool QualitySettings::chosen() { return state().chosen; }

int QualitySettings::clampedLevel(int index) { return clampLevel(index); }

float QualitySettings::ClampScale(float scale) {
    // std::clamp would hand NaN straight back, since every comparison with it is false.
    if (std::isnan(scale)) return 1.0f;
    return std::clamp(scale, kSmallestScale, 1.0f);
}

void QualitySettings::SetDefaultLevel(int index, float resolutionScale) {
    QualityState& s = state();
    s.defaultLevel = clampLevel(index);
    // NaN also fails this comparison and so means the level's own scale; 0.3 is stored as 0.5.
    s.defaultScale = resolutionScale > 0.0f ? ClampScale(resolutionScale) : 0.0f;
    // The new default is already recorded here, but a chosen level and its samples stay untouched.
    if (s.chosen) return;
    s.level = s.defaultLevel;
    s.antiAliasing = kLevels[static_cast<size_t>(s.level)].antiAliasing;
}

int QualitySettings::defaultLevel() { return state().defaultLevel; }

void QualitySettings::SetAntiAliasingLimit(int samples) { state().antiAliasingLimit = std::max(0, samples); }

void QualitySettings::SetPixelDoubling(bool on) { state().pixelDoubling = on; }

bool QualitySettings::pixelDoubling() { return state().pixelDoubling; }

void QualitySettings::Reset() { state() = QualityState{}; }

const QualityLevel& QualitySettings::level(int index) { return kLevels[static_cast<size_t>(clampLevel(index))]; }

float QualitySettings::resolutionScale() {
    const QualityState& s = state();
    // The measured scale belongs to the default level; a chosen level draws at its own.
    if (!s.chosen && s.defaultScale > 0.0f && s.level == s.defaultLevel) return s.defaultScale;
    return level(s.level).resolutionScale;
}
bool QualitySettings::shadows() { return level(state().level).shadows; }
// Applying the limit on reading lets it be set before or after the level: High's 4 samples under a
// limit of 0 give 0.
int QualitySettings::antiAliasing() { return std::min(state().antiAliasing, state().antiAliasingLimit); }

}  // namespace engine
