/*
 * Checks audio playback as a position that moves with the frames the test runs, with no need to
 * listen to anything. Each test makes a source, gives it a clip of known length and advances time
 * by a fixed step, so the expected position is frames times step, less any pause or delay.
 * One-shots are followed separately from the source's main clip.
 */
#include "engine/Audio.h"

#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "support/EngineTest.h"

namespace audio_test {

namespace {

using engine::AudioSource;
using engine::MakeAudioClip;

class AudioTest : public EngineTest {
protected:
    // With playOnAwake off, playback starts only when a test asks for it.
    AudioSource* NewSource() {
        auto* go = engine::GameObject::Create("Speaker");
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        return s;
    }
};

TEST_F(AudioTest, AClipPlaysToItsEndInRealTime) {
    AudioSource* s = NewSource();
    s->set_clip(MakeAudioClip("hit", 1.0f));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    engine::Time::set_timeScale(0.0f);  // audio does not follow the game's time scale
    RunFrames(10, 0.05);
    EXPECT_NEAR(s->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(s->isPlaying());
    // 21 frames of 0.05 s make 1.05 s, past the 1 s clip. The position stops at the clip's length
    // and does not go back to zero.
    RunFrames(11, 0.05);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 1.0f);
}

TEST_F(AudioTest, ALoopWrapsAndNeverEnds) {
    AudioSource* s = NewSource();
    s->set_clip(MakeAudioClip("bgm", 2.0f));
    s->loop = true;
    s->Play();
    RunFrames(50, 0.1);  // 5 s
    EXPECT_TRUE(s->isPlaying());
    // 5 s in a 2 s loop is two full rounds and 1 s into the third.
    EXPECT_NEAR(s->time(), 1.0f, 1e-3f);
}

TEST_F(AudioTest, PauseKeepsThePositionAndUnPauseGoesOn) {
    AudioSource* s = NewSource();
    s->set_clip(MakeAudioClip("voice", 3.0f));
    s->Play();
    RunFrames(10, 0.1);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    RunFrames(10, 0.1);
    // Only the ten frames before the pause count. The five after UnPause bring the position to
    // 1.5, and Stop, unlike Pause, sets it back to zero.
    EXPECT_NEAR(s->time(), 1.0f, 1e-4f);
    s->UnPause();
    RunFrames(5, 0.1);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.5f, 1e-4f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, ADelayedPlayWaitsAtZeroThenStarts) {
    AudioSource* s = NewSource();
    s->set_clip(MakeAudioClip("fx", 1.0f));
    s->PlayDelayed(0.3f);
    // A source waiting out its delay already counts as playing.
    EXPECT_TRUE(s->isPlaying());
    RunFrames(2, 0.1);
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    RunFrames(3, 0.1);
    // Five frames make 0.5 s; less the 0.3 s delay, 0.2 s of the clip has played.
    EXPECT_NEAR(s->time(), 0.2f, 1e-4f);
}

TEST_F(AudioTest, ANewClipStopsTheOldOne) {
    AudioSource* s = NewSource();
    s->set_clip(MakeAudioClip("a", 5.0f));
    s->Play();
    RunFrames(5, 0.1);
    s->set_clip(MakeAudioClip("b", 5.0f));
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioTest, ADisabledSourceRefusesToPlayAndFallsSilentWhenDisabled) {
    AudioSource* s = NewSource();
    s->set_clip(MakeAudioClip("a", 5.0f));
    s->Play();
    s->set_enabled(false);
    EXPECT_FALSE(s->isPlaying());
    // Refused with a warning, without an exception.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Logged(engine::LogType::Warning, "disabled audio source"));
}

TEST_F(AudioTest, OneShotsAreRecordedBesideTheClipAndVolumeIsClamped) {
    AudioSource* s = NewSource();
    s->set_volume(2.0f);
    EXPECT_FLOAT_EQ(s->volume(), 1.0f);
    s->set_volume(0.5f);
    s->PlayOneShot(MakeAudioClip("click", 0.2f), 0.5f);
    // A one-shot does not make the source itself count as playing.
    EXPECT_FALSE(s->isPlaying());
    ASSERT_EQ(s->oneShots().size(), 1u);
    // The recorded volume is the source's times the call's: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(s->oneShots()[0].volume, 0.25f);
    EXPECT_EQ(s->playingOneShotCount(), 1);
    // 0.3 s outlasts the 0.2 s click.
    RunFrames(3, 0.1);
    EXPECT_EQ(s->playingOneShotCount(), 0);
}

TEST_F(AudioTest, TheSharedOneShotPlayerSkipsInaudibleSounds) {
    // A volume this low, like a null clip, starts nothing and returns null, so callers must expect
    // a null source.
    EXPECT_EQ(engine::Audio::PlayOneShot(MakeAudioClip("quiet", 1.0f), 0.005f), nullptr);
    EXPECT_EQ(engine::Audio::PlayOneShot(nullptr, 1.0f), nullptr);
    AudioSource* shared = engine::Audio::PlayOneShot(MakeAudioClip("loud", 1.0f), 0.8f);
    ASSERT_NE(shared, nullptr);
    EXPECT_EQ(shared, engine::Audio::OneShotSource());
    EXPECT_FLOAT_EQ(shared->oneShots().back().volume, 0.8f);
}

}  // namespace

}  // namespace audio_test
