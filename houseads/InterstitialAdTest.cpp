// Declarations only so far: the behaviour is not built yet; nothing calls these hooks to effect.
#include "houseads/InterstitialAdTest.h"

namespace houseads {

void InterstitialAdTest::OnDestroy() {}

}  // namespace houseads
