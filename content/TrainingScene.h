// Scene "Training": the fight ring with the training mode on top (content/TrainingMode).
#pragma once

namespace content {

inline constexpr const char* kTrainingSceneName = "Training";

void BuildTrainingScene();

}  // namespace content
