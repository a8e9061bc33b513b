// The global audio player is looked up at each use: it may come and go with scene loads.
#include "game/SoundEffects.h"

#include "engine/core/Engine.h"
#include "kit/AudioPlayer.h"

namespace game {

void PlaySfxAt(const std::string& sfxName, engine::Vector3 position) {
    if (sfxName.empty()) return;
    if (auto* audio = engine::FindObjectOfType<kit::AudioPlayer>()) audio->playSFX(sfxName, position);
}

}  // namespace game
