// The "Main_Menu_myown" scene is still empty: its screens are built by later work.
#include "content/MainMenuScene.h"

namespace content {

void BuildMainMenuScene() {}

}  // namespace content
