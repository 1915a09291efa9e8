// The story screen's sound: voice lines and the looping typing sound on a small pool of sources,
// story music through the game's sound manager, and the sound node kinds. The game music is
// stopped and remembered by the conversation itself (ConversationManager). Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Ref.h"
#include "story/engine/StoryNodes.h"

namespace Story {

class AudioManager : public engine::MonoBehaviour {
public:
    static AudioManager* audio_manager;
    // The pool of sources for voices and the typing sound.
    static constexpr int32_t kSourceCount = 3;

    std::vector<engine::Ref<engine::AudioSource>> talking_beeps_list;
    engine::AudioClipPtr _sound;
    float beforeVolumeBGM = 1.0f;
    float beforeVolumeVoice = 1.0f;

    void Awake() override;
    void OnDestroy() override;

    void PlayTalkingVoice(engine::AudioClipPtr clip);
    void StopAllTalkingSound();
    void PlayTyping();
    void StopTyping();
    void SetMusic(engine::AudioClipPtr clip, bool fadeOut, float fadeTime);
    void SetVolume(float volume, bool music);
    void ResetVoume(bool music);
    void ResetData();

private:
    bool typingLooked_ = false;
};

// Plays a voice clip on the story screen's pool and finishes.
class PlayVoiceNode : public Node {
public:
    std::string voice_clip;
    std::string_view Kind() const override { return "PlayVoiceNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Reset_Node() override { voice_clip.clear(); }
};

// Plays the audio source on its object and waits for a touch.
class PlaySoundNode : public Node {
public:
    std::string clip;      // the "sound" clip the source is given when it has none
    float volume = 1.0f;   // the source's authored volume
    std::string_view Kind() const override { return "PlaySoundNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Button_Pressed() override { Finish_Node(); }
};

class PlaySoundEffectNode : public Node {
public:
    std::string EffectSound;
    float DelayTime = 0.0f;
    float volume = 1.0f;
    std::string_view Kind() const override { return "PlaySoundEffectNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;

private:
    engine::Routine Delay(float seconds);
};

class SetMusicNode : public Node {
public:
    std::string new_music_string;
    engine::AudioClipPtr new_music;
    bool fadeOutPreviousMusic = false;
    float fadeOutTime = 1.0f;
    float DefaultVolume = 0.5f;
    std::string_view Kind() const override { return "SetMusicNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
    void Reset_Node() override { new_music.reset(); }
};

class AmbienceNode : public Node {
public:
    std::string AudioClip;
    std::string_view Kind() const override { return "AmbienceNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

class SetVolumeNode : public Node {
public:
    bool ResetVolume = false;
    float Volume = 1.0f;
    bool BGM = true;
    std::string_view Kind() const override { return "SetVolumeNode"; }
    void Read(const SocketJSONObject& fields) override;
    void Run_Node() override;
};

// Nodes with nothing to do on this platform (the music change marker, the mixer snapshots):
// they finish at once.
class QuietAudioNode : public Node {
public:
    std::string kind;
    std::string_view Kind() const override { return kind; }
    void Run_Node() override;
};

// The sound kinds of a template entry, or nullptr for another kind.
Node* AddAudioNode(engine::GameObject& go, std::string_view kind);

}  // namespace Story
