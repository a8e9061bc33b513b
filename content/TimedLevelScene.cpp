// The "velimGame" scene is still empty: its screens are built by later work.
#include "content/TimedLevelScene.h"

namespace content {

void BuildTimedLevelScene() {}

}  // namespace content
