// Builder of the "Character_Selection" scene: line-up and fighter choice before the fight.
#pragma once

namespace content {

void BuildCharacterSelectionScene();

}  // namespace content
