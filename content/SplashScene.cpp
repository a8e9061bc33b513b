// The "Splash" scene is still empty: its screens are built by later work.
#include "content/SplashScene.h"

namespace content {

void BuildSplashScene() {}

}  // namespace content
