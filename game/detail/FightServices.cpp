// The global audio player and the main camera's shake are looked up at each use: both may come
// and go with scene loads.
#include "game/detail/FightServices.h"

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "kit/AudioPlayer.h"
#include "kit/CamShake.h"

namespace game::detail {

void PlaySfxAt(const std::string& sfxName, engine::Vector3 position) {
    if (sfxName.empty()) return;
    if (auto* audio = engine::FindObjectOfType<kit::AudioPlayer>()) audio->playSFX(sfxName, position);
}

void ShakeCamera(float intensity) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    if (auto* shake = cam->GetComponent<kit::CamShake>()) shake->Shake(intensity);
}

}  // namespace game::detail
