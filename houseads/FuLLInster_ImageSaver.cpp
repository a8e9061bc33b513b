// Declarations only so far: the behaviour is not built yet; nothing calls these hooks to effect.
#include "houseads/FuLLInster_ImageSaver.h"

namespace houseads {

void FuLLInster_ImageSaver::Awake() {}
void FuLLInster_ImageSaver::Start() {}

}  // namespace houseads
