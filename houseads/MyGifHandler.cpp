// Declarations only so far: the behaviour is not built yet; nothing calls these hooks to effect.
#include "houseads/MyGifHandler.h"

namespace houseads {

void MyGifHandler::Awake() {}
void MyGifHandler::Start() {}

}  // namespace houseads
