#include "content/BuildList.h"

#include "engine/core/SceneManager.h"

namespace content {

void InstallBuildList() {
    // Until the game's scenes exist the list holds one empty scene.
    engine::SceneManager::SetBuildList({{"Empty", [] {}}});
}

}  // namespace content
