/*
 * A playing source stores no running position: startAt_ is the clock reading at which position 0
 * of the clip plays, and time() and isPlaying() work out the rest from the clock when asked. While
 * the source is stopped or paused, position_ holds the place instead, and the state changes
 * convert one form into the other. Nothing ticks, so a clip that reaches its end leaves state_ at
 * Playing until another call changes it. One-shots are start records kept beside this state.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

AudioClipPtr MakeAudioClip(std::string name, float length) {
    return std::make_shared<const AudioClip>(AudioClip{std::move(name), length});
}

// The play state is not copied: a copy starts stopped at position 0 with no one-shots, while the
// clip itself is shared.
AudioSource::AudioSource(const AudioSource& other)
    : Behaviour(other),
      loop(other.loop),
      mute(other.mute),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      volume_(other.volume_) {}

Component* AudioSource::CloneTo(GameObject& target) const {
    return target.AddComponent<AudioSource>(*this);
}

double AudioSource::Now() {
    return Time::realtimeSinceStartupAsDouble();
}

void AudioSource::set_clip(AudioClipPtr value) {
    state_ = State::Stopped;
    position_ = 0.0;
    clip_ = std::move(value);
}

void AudioSource::set_volume(float value) {
    volume_ = std::clamp(value, 0.0f, 1.0f);
}

bool AudioSource::CanPlay() const {
    if (!isActiveAndEnabled()) {
        EngineLog::Write(LogType::Warning, "Can not play a disabled audio source", name());
        return false;
    }
    return true;
}

void AudioSource::Play() {
    PlayDelayed(0.0f);
}

void AudioSource::PlayDelayed(float delay) {
    if (!CanPlay() || !clip_) return;
    // Only a stopped source takes position_ as its start offset; a playing or paused one restarts
    // from 0. At clock 100 with no delay and position_ 3, startAt_ becomes 97, so time() reads 3
    // at once.
    double offset = state_ == State::Stopped ? position_ : 0.0;
    state_ = State::Playing;
    startAt_ = Now() + std::max(0.0f, delay) - offset;
    position_ = 0.0;
}

double AudioSource::Elapsed() const {
    return Now() - startAt_;
}

void AudioSource::Pause() {
    if (state_ != State::Playing) return;
    if (!isPlaying()) {  // it had played to its end
        Stop();
        return;
    }
    // Paused while still waiting for a delayed start: it starts from the beginning on resume.
    position_ = Elapsed() < 0.0 ? 0.0 : time();
    // This follows the read of time() above, which answers position_ itself once the state is no
    // longer Playing.
    state_ = State::Paused;
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // At clock 50 with 4 seconds kept, startAt_ becomes 46 and the clip goes on from 4.
    startAt_ = Now() - position_;
    position_ = 0.0;
}

void AudioSource::Stop() {
    state_ = State::Stopped;
    position_ = 0.0;
}

bool AudioSource::isPlaying() const {
    if (state_ != State::Playing || !clip_) return false;
    if (loop && clip_->length > 0.0f) return true;
    // Elapsed() is negative during a delayed start, so a waiting source passes this test too.
    return Elapsed() < static_cast<double>(clip_->length);
}

float AudioSource::time() const {
    if (!clip_) return 0.0f;
    const double length = std::max(0.0f, clip_->length);
    if (state_ != State::Playing) return static_cast<float>(position_);
    double elapsed = Elapsed();
    if (elapsed <= 0.0 || length <= 0.0) return 0.0f;
    // The length is above 0 here, so fmod is defined: a 10-second loop reads 3 after 23 seconds.
    if (loop) return static_cast<float>(std::fmod(elapsed, length));
    return static_cast<float>(std::min(elapsed, length));
}

void AudioSource::set_time(float value) {
    const double length = clip_ ? std::max(0.0f, clip_->length) : 0.0;
    // Without a clip the upper bound is 0, so the position becomes 0 whatever the value.
    double t = std::clamp(static_cast<double>(value), 0.0, length);
    if (state_ == State::Playing)
        startAt_ = Now() - t;
    else
        position_ = t;
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip) return;
    if (!CanPlay()) return;
    oneShots_.push_back(OneShot{std::move(clip), volume_ * volumeScale, Now()});
}

// Records stay in the list after their sound has ended, so the count compares each start time with
// the clip's length.
int32_t AudioSource::playingOneShotCount() const {
    const double now = Now();
    return static_cast<int32_t>(std::count_if(oneShots_.begin(), oneShots_.end(), [now](const OneShot& s) {
        return now - s.startedAt < static_cast<double>(s.clip->length);
    }));
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

namespace {
Ref<AudioSource> g_oneShotSource;
}

AudioSource* Audio::OneShotSource() {
    // Whenever the reference answers null, as on first use, a new object is built below.
    if (AudioSource* s = g_oneShotSource.get()) return s;
    GameObject* go = GameObject::Create("OneShotAudio");
    Object::DontDestroyOnLoad(go);
    auto* source = go->AddComponent<AudioSource>();
    source->playOnAwake = false;
    g_oneShotSource = source;
    return source;
}

AudioSource* Audio::PlayOneShot(AudioClipPtr clip, float volume) {
    if (!clip || volume < 0.01f) return nullptr;
    AudioSource* source = OneShotSource();
    source->PlayOneShot(std::move(clip), volume);
    return source;
}

}  // namespace engine
