// The game's build list: scene names, indices and the builders that make each scene.
#pragma once

namespace content {

// Hands the build list to the engine's scene manager.
void InstallBuildList();

}  // namespace content
