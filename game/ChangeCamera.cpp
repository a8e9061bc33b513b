// The two camera objects are shown and hidden as a whole, so only one of them is ever drawn.
#include "game/ChangeCamera.h"

#include "engine/core/Debug.h"

namespace game {

namespace {

void show(const engine::Ref<engine::GameObject>& go, bool shown) {
    if (go) go->SetActive(shown);
}

}  // namespace

void ChangeCamera::Awake() { instance = this; }

void ChangeCamera::Start() {
    camera = engine::GameObject::FindWithTag("MainCamera");
    engine::Debug::Log("camera" + (camera ? camera->name : std::string("null")));
}

void ChangeCamera::cameraAlternate() {
    if (index == 0) {
        show(camera, false);
        show(camera2, true);
        index = 1;
    } else if (index == 1) {
        show(camera, true);
        show(camera2, false);
        index = 0;
    }
}

}  // namespace game
