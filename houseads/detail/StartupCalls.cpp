// Placeholder until the start-up scene's behaviour is in the tree: nothing is asked of it.
// Not the finished wiring.
#include "houseads/detail/StartupCalls.h"

namespace houseads::detail {

void StartupFollowUp() {}
bool SetNextSceneTimer(float) { return false; }
void ShowSecondSplash() {}

}  // namespace houseads::detail
