// Builder of the "Startup" scene: loading screen where the ad system comes up; hands over to the main menu.
#pragma once

namespace content {

void BuildStartupScene();

}  // namespace content
