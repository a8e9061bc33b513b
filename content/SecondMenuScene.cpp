// The "Main_Menu_Scene" scene is still empty: its screens are built by later work.
#include "content/SecondMenuScene.h"

namespace content {

void BuildSecondMenuScene() {}

}  // namespace content
