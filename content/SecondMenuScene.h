// Builder of the "Main_Menu_Scene" scene: menu of the second flow.
#pragma once

namespace content {

void BuildSecondMenuScene();

}  // namespace content
