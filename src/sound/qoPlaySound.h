// The small sound players screens, templates and effects carry: qoPlaySound plays one sound
// effect, qoVoiceSound one unit voice, qoPlayBgmSound a scene-local music track chosen at
// random. SoundManager fills their clips and starts them. Each plays at its own volume
// setting: effects the toolkit's effect volume ("Sound"), voices "VoiceSound", scene music
// "BGMSound". Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"

class qoPlaySound : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    // What starts a player: a click on its object, being enabled, its first start, or a call.
    enum class Trigger : int32_t { OnClick = 0, OnEnable = 1, OnStart = 2, OnCustom = 3 };

    Trigger trigger = Trigger::OnClick;
    bool IsLoop = false;
    float volume = 1.0f;
    float DealyTime = 0.0f;
    engine::AudioClipPtr saveclip;
    std::string SaveClipString;  // the clip loaded when the component wakes

    const std::string& LinkObjPath() const { return mLinkObjPath; }
    engine::AudioSource* audiosource() const { return audiosource_.get(); }

    // Enabled, and its object has no button or an enabled one.
    bool canPlay() const;
    void SetLinkPath(std::string_view keypath);
    const engine::AudioClipPtr& GetLinkSound() const { return saveclip; }
    void Play();
    // For the custom trigger: loads the named clip of the category "sound" and plays it.
    void OnCustom(std::string_view clipString);
    // A looping sound only: stops its source.
    void Stop();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void OnClick() override;

private:
    engine::AudioSource* OwnSource();

    std::string mLinkObjPath;
    engine::Ref<engine::AudioSource> audiosource_;
};

class qoVoiceSound : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    using Trigger = qoPlaySound::Trigger;  // the custom trigger starts nothing here

    Trigger trigger = Trigger::OnClick;
    bool IsLoop = false;
    float volume = 1.0f;
    float DealyTime = 0.0f;
    engine::AudioClipPtr saveclip;

    const std::string& LinkObjPath() const { return mLinkObjPath; }
    engine::AudioSource* audiosource() const { return audiosource_.get(); }
    engine::AudioSource* Audiosos() const { return audiosource_.get(); }

    // The voice volume ("VoiceSound", default 1), read from the store once per run.
    static float soundVolume();
    static void soundVolume(float value);
    static void SetSoundVolume(float value);
    // The cache back to unread. Tests only.
    static void ResetVolumeCacheForTests();

    bool canPlay() const;
    void SetLinkPath(std::string_view keypath);
    const engine::AudioClipPtr& GetLinkSound() const { return saveclip; }
    // Cuts off the voice before on this component and plays the remembered clip.
    void Play();
    void Stop();
    void StopVoice();

    void Start() override;
    void OnEnable() override;
    void OnClick() override;

private:
    engine::AudioSource* OwnSource();

    static inline bool mLoaded = false;
    static inline float mGlobalVolume = 1.0f;
    std::string mLinkObjPath;
    engine::Ref<engine::AudioSource> audiosource_;
};

class qoPlayBgmSound : public engine::MonoBehaviour {
public:
    bool IsLoop = true;
    float volume = 1.0f;
    std::vector<engine::AudioClipPtr> audioClip;
    engine::AudioClipPtr SelectAudioClip;

    const std::string& LinkObjPath() const { return mLinkObjPath; }
    void SetLinkPath(std::string_view keypath);
    engine::AudioSource* audiosource() const { return audiosource_.get(); }

    // The scene-music volume ("BGMSound", default 1), read from the store once per run.
    static float soundVolume();
    static void soundVolume(float value);
    static void SetSoundVolume(float value);
    static void ResetVolumeCacheForTests();

    // A random track of the list, unless one plays already.
    void Play();
    // Stops what plays and plays clip.
    void Play(engine::AudioClipPtr clip);
    void Stop();

    void OnEnable() override;
    void Update() override;

private:
    void RandomPlay();
    void PlayTrack(engine::AudioClipPtr clip, float factor);

    static inline bool mLoaded = false;
    static inline float mGlobalVolume = 1.0f;
    std::string mLinkObjPath;
    engine::Ref<engine::AudioSource> audiosource_;
};
