// The "Free_Mode_Selection" scene is still empty: its screens are built by later work.
#include "content/FreeModeScene.h"

namespace content {

void BuildFreeModeScene() {}

}  // namespace content
