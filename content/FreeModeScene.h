// Builder of the "Free_Mode_Selection" scene: free mode of the second flow.
#pragma once

namespace content {

void BuildFreeModeScene();

}  // namespace content
