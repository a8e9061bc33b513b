// Declarations only so far: the behaviour is not built yet; nothing calls these hooks to effect.
#include "houseads/MUni_Gif.h"

namespace houseads {

void MUni_Gif::OnEnable() {}

}  // namespace houseads
