// The "HouseGif" scene is still empty: its screens are built by later work.
#include "content/HouseGifScene.h"

namespace content {

void BuildHouseGifScene() {}

}  // namespace content
