// Pieces the second flow's screens share: the "Script_Holder" object with the menu sounds and a
// titled backdrop.
#pragma once

#include <string>

#include "engine/core/GameObject.h"

namespace content::screens {

// "Script_Holder" with the menu audio component.
engine::GameObject* MakeScriptHolder();
// A root canvas with the second flow's backdrop and a title.
engine::GameObject* MakeSecondFlowCanvas(const std::string& name, const std::string& title);

}  // namespace content::screens
