/*
 * Waits out the reading time, then calls showAd("selection") if the screen is still active.
 */
#include "game/OutcomeAd.h"

#include "game/FightAdCalls.h"

namespace game {

engine::Routine OutcomeAd::Request(engine::Ref<engine::GameObject> screen) {
    co_await engine::WaitForSecondsRealtime{kSeconds};
    if (screen && screen->activeInHierarchy()) FightAdCalls::showAd("selection");
}

}  // namespace game
