// The "Character_Selection" scene is still empty: its screens are built by later work.
#include "content/CharacterSelectionScene.h"

namespace content {

void BuildCharacterSelectionScene() {}

}  // namespace content
