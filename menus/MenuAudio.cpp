/*
 * Plays the menu sounds through two sources made in Awake: a looping one for music and one for
 * one-shot effects, so stopping the music leaves a click or the loading sound playing. Screens
 * fetch the component with Find and have to allow for null. The soundsEnabled switch is read at
 * each call to PlayMusic or PlayClick, so turning it off does not stop music already playing.
 */
#include "menus/MenuAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/StaticVariables.h"

namespace menus {

void MenuAudio::Awake() {
    musicSource_ = gameObject().AddComponent<engine::AudioSource>();
    musicSource_->loop = true;
    effects_ = gameObject().AddComponent<engine::AudioSource>();
    // Clips that are already assigned stay; the named ones only fill the gaps.
    if (!music) music = engine::AudioClip::Load("Music.ogg");
    if (!click) click = engine::AudioClip::Load("ButtonClick");
    if (!loading) loading = engine::AudioClip::Load("ButtonStart");
}

void MenuAudio::PlayMusic() {
    if (!game::StaticVariables::soundsEnabled || !musicSource_ || !music) return;
    musicSource_->clip = music;
    musicSource_->Play();
}

void MenuAudio::StopMusic() {
    if (musicSource_) musicSource_->Stop();
}

void MenuAudio::PlayClick() {
    if (game::StaticVariables::soundsEnabled && effects_ && click) effects_->PlayOneShot(click);
}

void MenuAudio::PlayLoading() {
    if (effects_ && loading) effects_->PlayOneShot(loading);
}

MenuAudio* MenuAudio::Find() {
    engine::GameObject* holder = engine::GameObject::Find("Script_Holder");
    MenuAudio* audio = holder ? holder->GetComponent<MenuAudio>() : nullptr;
    if (!audio) engine::Debug::LogError("no menu audio on \"Script_Holder\"");
    return audio;
}

}  // namespace menus
