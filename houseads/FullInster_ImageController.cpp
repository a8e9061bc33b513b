// Declarations only so far: the behaviour is not built yet; nothing calls these hooks to effect.
#include "houseads/FullInster_ImageController.h"

namespace houseads {

void FullInster_ImageController::Start() {}

}  // namespace houseads
