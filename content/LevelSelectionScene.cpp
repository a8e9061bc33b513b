// The "Level_Selection_Scene" scene is still empty: its screens are built by later work.
#include "content/LevelSelectionScene.h"

namespace content {

void BuildLevelSelectionScene() {}

}  // namespace content
