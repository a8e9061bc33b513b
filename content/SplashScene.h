// Builder of the "Splash" scene: splash of the second flow.
#pragma once

namespace content {

void BuildSplashScene();

}  // namespace content
