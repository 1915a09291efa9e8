// Audio as a model: clips with a length, and sources that play them. Nothing is heard on
// this platform; a source keeps what a player would (clip, volume, loop, the play position)
// and its position advances with the engine clock in real time, as audio does: the game's
// time scale does not slow it.
//
// A source plays its own clip (Play, PlayDelayed, Pause, UnPause, Stop) and, besides it, any
// number of one-shot sounds (PlayOneShot), which it records for tests and which never change
// isPlaying. Audio::PlayOneShot is the toolkit's one-shot player: one shared source kept
// across scene loads.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds; 0 or less plays as an empty clip
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A new clip of that name and length.
AudioClipPtr MakeAudioClip(std::string name, float length);

class AudioSource final : public Behaviour {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other);
    Component* CloneTo(GameObject& target) const override;

    // Setting the clip stops what the source plays and rewinds it.
    const AudioClipPtr& clip() const { return clip_; }
    void set_clip(AudioClipPtr value);

    // Clamped to 0..1.
    float volume() const { return volume_; }
    void set_volume(float value);

    bool loop = false;
    bool mute = false;
    // Plays the clip whenever the source becomes enabled, as the engine's default is.
    bool playOnAwake = true;

    // Starts the clip from its beginning (from the set time after set_time). A source that is
    // disabled or on an inactive object logs a warning and plays nothing; so does no clip.
    void Play();
    // As Play, with the start delay seconds from now; isPlaying is true while it waits.
    void PlayDelayed(float delay);
    // Keeps the position; isPlaying turns false until UnPause.
    void Pause();
    void UnPause();
    // Stops and rewinds.
    void Stop();

    // Playing or waiting to start, not paused, and the clip not yet at its end (a looping clip
    // never reaches it).
    bool isPlaying() const;
    // Seconds into the clip: 0 while waiting, the kept position while paused or stopped.
    float time() const;
    // Moves the position (clamped to the clip); a playing source goes on from there.
    void set_time(float value);

    // Plays clip once at volume scaled by volumeScale, beside the source's own clip.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    struct OneShot {
        AudioClipPtr clip;
        float volume = 0.0f;     // the source's volume times the scale, at the start
        double startedAt = 0.0;  // real time since start-up
    };
    // Every one-shot this source started, oldest first.
    const std::vector<OneShot>& oneShots() const { return oneShots_; }
    // The one-shots still sounding.
    int32_t playingOneShotCount() const;

    void OnEnable() override;
    // A disabled source falls silent (stopped and rewound).
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    static double Now();
    bool CanPlay() const;
    // Seconds since the (possibly future) start of the clip; playing state only.
    double Elapsed() const;

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    State state_ = State::Stopped;
    double startAt_ = 0.0;   // real time at which position 0 plays (Playing)
    double position_ = 0.0;  // kept position (Stopped, Paused; the start offset of Play)
    std::vector<OneShot> oneShots_;
};

class Audio {
public:
    // The toolkit's one-shot player: plays clip once at volume on the shared source and answers
    // it. Nothing plays (nullptr) without a clip or at a volume below 0.01.
    static AudioSource* PlayOneShot(AudioClipPtr clip, float volume);
    // The shared one-shot source, made on first use.
    static AudioSource* OneShotSource();
};

}  // namespace engine
