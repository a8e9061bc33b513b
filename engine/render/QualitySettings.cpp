#include "engine/render/QualitySettings.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
const std::array<QualityLevel, 3> kLevels{{
    {"Low", 0.5f, false, 0},
    {"Medium", 0.75f, true, 0},
    {"High", 1.0f, true, 4},
}};

struct QualityState {
    int level = static_cast<int>(kLevels.size()) - 1;
    int antiAliasing = kLevels.back().antiAliasing;
};
QualityState& state() {
    static QualityState s;
    return s;
}
}  // namespace

const std::vector<std::string> QualitySettings::names = {"Low", "Medium", "High"};

void QualitySettings::SetQualityLevel(int index, bool applyExpensiveChanges) {
    QualityState& s = state();
    s.level = std::clamp(index, 0, static_cast<int>(kLevels.size()) - 1);
    if (applyExpensiveChanges) s.antiAliasing = kLevels[static_cast<size_t>(s.level)].antiAliasing;
}

int QualitySettings::GetQualityLevel() { return state().level; }

const QualityLevel& QualitySettings::level(int index) {
    return kLevels[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(kLevels.size()) - 1))];
}

float QualitySettings::resolutionScale() { return level(state().level).resolutionScale; }
bool QualitySettings::shadows() { return level(state().level).shadows; }
int QualitySettings::antiAliasing() { return state().antiAliasing; }

}  // namespace engine
