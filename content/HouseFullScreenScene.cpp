// The "HouseFullScreen" scene is still empty: its screens are built by later work.
#include "content/HouseFullScreenScene.h"

namespace content {

void BuildHouseFullScreenScene() {}

}  // namespace content
