// Builder of the "Mode_Selection_Scene" scene: mode selection of the second flow.
#pragma once

namespace content {

void BuildModeSelectionScene();

}  // namespace content
