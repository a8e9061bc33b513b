// The "Startup" scene is still empty: its screens are built by later work.
#include "content/StartupScene.h"

namespace content {

void BuildStartupScene() {}

}  // namespace content
