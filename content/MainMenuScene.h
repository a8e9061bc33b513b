// Builder of the "Main_Menu_myown" scene: main menu of the fight flow.
#pragma once

namespace content {

void BuildMainMenuScene();

}  // namespace content
