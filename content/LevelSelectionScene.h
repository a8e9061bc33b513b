// Builder of the "Level_Selection_Scene" scene: level selection of the second flow.
#pragma once

namespace content {

void BuildLevelSelectionScene();

}  // namespace content
