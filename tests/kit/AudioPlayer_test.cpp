// The audio player plays the music track looping at the music volume and effects at the effects
// volume, both taken from the "GameSettings" asset; empty and unknown names play nothing.
#include "kit/AudioPlayer.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioJournal.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/testing/TestEngine.h"
#include "kit/GameSettings.h"

namespace {

// Assets, cached clips and the journal are static, so they are cleared before each test. Assets
// are cleared afterwards too, so that registered settings do not reach other tests.
struct AudioFixture : ::testing::Test {
    engine::testing::TestEngine te;
    void SetUp() override {
        engine::Resources::Clear();
        engine::AudioClip::ClearCache();
        engine::AudioJournal::Clear();
    }
    void TearDown() override { engine::Resources::Clear(); }
    static kit::AudioPlayer* makePlayer() {
        return engine::GameObject::Create("AudioPlayer")->AddComponent<kit::AudioPlayer>();
    }
};

TEST_F(AudioFixture, Volumes_comeFromTheSettingsAsset) {
    auto settings = std::make_shared<kit::GameSettings>();
    // The volumes differ from each other and from their defaults (0.25 for music, 0.9 for
    // effects), so swapped values or an ignored asset would fail the test.
    settings->MusicVolume = 0.5f;
    settings->SFXVolume = 0.25f;
    // Registered before the player exists, so the asset is there whenever the player looks it up.
    engine::Resources::RegisterAsset("GameSettings", settings);
    kit::AudioPlayer* player = makePlayer();

    player->playMusic("Music");
    player->playSFX("PunchHit", {1, 2, 3});

    const auto& plays = engine::AudioJournal::Entries();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "Music");
    EXPECT_TRUE(plays[0].loop);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.5f);
    EXPECT_EQ(plays[1].clip, "PunchHit");
    EXPECT_FALSE(plays[1].loop);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.25f);
    EXPECT_EQ(player->currentMusic(), "Music");
}

TEST_F(AudioFixture, WithoutSettings_theDefaultVolumesApply) {
    // SetUp has cleared the assets, so the player finds no settings.
    kit::AudioPlayer* player = makePlayer();
    player->playMusic("Music");
    player->playSFX("Drop", {});
    const auto& plays = engine::AudioJournal::Entries();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.9f);
}

TEST_F(AudioFixture, EmptyOrUnknownNames_playNothing) {
    kit::AudioPlayer* player = makePlayer();
    player->playSFX("", {});
    player->playSFX("NoSuchSound", {});
    player->playMusic("NoSuchTrack");
    EXPECT_TRUE(engine::AudioJournal::Entries().empty());
    // A track that cannot be found must not be reported as the current one.
    EXPECT_EQ(player->currentMusic(), "");
}

TEST_F(AudioFixture, NewTrack_replacesTheRunningOne) {
    kit::AudioPlayer* player = makePlayer();
    player->playMusic("Music");
    player->playMusic("LevelComplete");
    // The same source is read before and after stopMusic: it first holds the second track's clip,
    // then no longer plays. One source for music means that two tracks cannot overlap.
    auto* source = player->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->clip->name, "LevelComplete");
    EXPECT_EQ(player->currentMusic(), "LevelComplete");
    player->stopMusic();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
