// Declarations only so far: the behaviour is not built yet; nothing calls these hooks to effect.
#include "houseads/MiniADdIcon_script.h"

namespace houseads {

void MiniADdIcon_script::Awake() {}
void MiniADdIcon_script::Start() {}
void MiniADdIcon_script::OnEnable() {}
void MiniADdIcon_script::OnGUI() {}

}  // namespace houseads
