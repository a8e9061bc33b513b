// The "Mode_Selection_Scene" scene is still empty: its screens are built by later work.
#include "content/ModeSelectionScene.h"

namespace content {

void BuildModeSelectionScene() {}

}  // namespace content
