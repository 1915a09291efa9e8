/*
 * Three audio components each turn a remembered or chosen clip into sound on an audio source. For
 * effects and voices an engine callback compares itself with the component's trigger and calls
 * Play, which works out the volume at that moment. Scene music has no trigger: enabling starts it
 * and Update keeps it going. The source is kept in audiosource_, which stays null until one is
 * needed, so code that must not create a source reads that field directly. Voice and scene-music
 * volumes are static, shared by all instances of their class.
 */
#include "sound/qoPlaySound.h"

#include <cstdlib>

#include "core/CFunc.h"
#include "core/LocalSettingKeys.h"
#include "sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UITools.h"

namespace {

// Blanks inside the text stay: " a b\n" ends with b = 1 and e = 4, giving "a b". For all-blank
// text b reaches e and the result is empty.
std::string Trimmed(std::string_view s) {
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\n' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\n' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

// In this file only the OnClick handlers ask this; the other triggers and direct Play calls go
// past it.
bool ButtonAllows(const engine::Behaviour& self) {
    if (!self.enabled()) return false;
    auto* button = self.GetComponent<engine::ui::UIButton>();
    return !button || button->isEnabled();
}

// Tries the cached source, then one already on the object, and only then adds one. A found source
// keeps its own settings, so callers set loop, volume and playOnAwake themselves.
engine::AudioSource* OwnSourceOf(engine::Behaviour& self, engine::Ref<engine::AudioSource>& cache) {
    if (engine::AudioSource* s = cache.get()) return s;
    engine::AudioSource* s = self.GetComponent<engine::AudioSource>();
    if (!s) {
        s = self.gameObject()->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
    }
    cache = s;
    return s;
}

}  // namespace

// ---- qoPlaySound --------------------------------------------------------------------------------

bool qoPlaySound::canPlay() const {
    return ButtonAllows(*this);
}

void qoPlaySound::SetLinkPath(std::string_view keypath) {
    // The remembered clip is dropped with the old path, so it can't be played under the new one.
    mLinkObjPath = Trimmed(keypath);
    saveclip.reset();
}

engine::AudioSource* qoPlaySound::OwnSource() {
    return OwnSourceOf(*this, audiosource_);
}

void qoPlaySound::Play() {
    // With volume 0.5 and a setting of 0.5 the sound plays at 0.25; a product under 0.01 starts
    // nothing.
    const float v = volume * engine::ui::UITools::soundVolume();
    if (v < 0.01f) return;
    // Looping and delay are properties of a source, so these sounds need their own; the rest go
    // out as one-shots.
    if (IsLoop || DealyTime != 0.0f) {
        engine::AudioSource* source = OwnSource();
        source->set_clip(saveclip);
        source->loop = IsLoop;
        source->set_volume(v);
        source->playOnAwake = false;
        source->PlayDelayed(DealyTime);
        return;
    }
    if (engine::AudioSource* used = engine::Audio::PlayOneShot(saveclip, v)) audiosource_ = used;
}

void qoPlaySound::OnCustom(std::string_view clipString) {
    if (trigger != Trigger::OnCustom || clipString.empty()) return;
    SaveClipString = std::string(clipString);
    saveclip = SoundManager::LoadClip("sound", SaveClipString);
    Play();
}

void qoPlaySound::Stop() {
    if (!IsLoop) return;
    OwnSource()->Stop();
}

void qoPlaySound::Awake() {
    // A clip set beforehand wins over the name.
    if (!saveclip && !SaveClipString.empty()) saveclip = SoundManager::LoadClip("sound", SaveClipString);
}

void qoPlaySound::Start() {
    if (trigger == Trigger::OnStart) Play();
}

void qoPlaySound::OnEnable() {
    if (trigger == Trigger::OnEnable) Play();
}

void qoPlaySound::OnClick() {
    if (trigger == Trigger::OnClick && canPlay()) Play();
}

void qoPlaySound::Update() {
    if (!IsLoop) return;
    engine::AudioSource* source = audiosource_.get();
    // A stopped loop is left alone, so this polling never revives it.
    if (!source || !source->isPlaying()) return;
    const float effect = engine::ui::UITools::soundVolume();
    if (source->volume() != effect) {
        source->set_volume(effect);
        source->Play();
    }
}

// ---- qoVoiceSound -------------------------------------------------------------------------------

float qoVoiceSound::soundVolume() {
    if (!mLoaded) {
        mGlobalVolume = engine::PlayerPrefs::GetFloat(LocalSettingKeys::VoiceSound, 1.0f);
        mLoaded = true;
    }
    return mGlobalVolume;
}

void qoVoiceSound::soundVolume(float value) {
    // Until mLoaded is set, 1.0 is only the initial value. Without that test, setting 1.0 over a
    // stored 0.3 before the first read would return unsaved.
    if (value == mGlobalVolume && mLoaded) return;
    mGlobalVolume = value;
    mLoaded = true;
    engine::PlayerPrefs::SetFloat(LocalSettingKeys::VoiceSound, value);
}

// Changes the volume for this run only: the store keeps its value, and mLoaded stops a later read
// from bringing it back.
void qoVoiceSound::SetSoundVolume(float value) {
    mGlobalVolume = value;
    mLoaded = true;
}

void qoVoiceSound::ResetVolumeCacheForTests() {
    mLoaded = false;
    mGlobalVolume = 1.0f;
}

bool qoVoiceSound::canPlay() const {
    return ButtonAllows(*this);
}

void qoVoiceSound::SetLinkPath(std::string_view keypath) {
    mLinkObjPath = Trimmed(keypath);
    saveclip.reset();
}

engine::AudioSource* qoVoiceSound::OwnSource() {
    return OwnSourceOf(*this, audiosource_);
}

void qoVoiceSound::Play() {
    // Returning before Stop means a missing clip leaves the current voice playing.
    if (!saveclip) return;
    // The setting replaces whatever volume held before.
    volume = soundVolume();
    engine::AudioSource* source = OwnSource();
    source->Stop();
    source->set_clip(saveclip);
    source->loop = IsLoop;
    source->set_volume(volume);
    source->playOnAwake = false;
    source->PlayDelayed(DealyTime);
}

void qoVoiceSound::Stop() {
    if (!IsLoop) return;
    OwnSource()->Stop();
}

void qoVoiceSound::StopVoice() {
    if (engine::AudioSource* source = audiosource_.get()) source->Stop();
}

void qoVoiceSound::Start() {
    if (trigger == Trigger::OnStart) Play();
}

void qoVoiceSound::OnEnable() {
    if (trigger == Trigger::OnEnable) Play();
}

void qoVoiceSound::OnClick() {
    if (trigger == Trigger::OnClick && canPlay()) Play();
}

// ---- qoPlayBgmSound -----------------------------------------------------------------------------

float qoPlayBgmSound::soundVolume() {
    if (!mLoaded) {
        mGlobalVolume = engine::PlayerPrefs::GetFloat(LocalSettingKeys::BGMSound, 1.0f);
        mLoaded = true;
    }
    return mGlobalVolume;
}

void qoPlayBgmSound::soundVolume(float value) {
    if (value == mGlobalVolume && mLoaded) return;
    mGlobalVolume = value;
    mLoaded = true;
    engine::PlayerPrefs::SetFloat(LocalSettingKeys::BGMSound, value);
}

void qoPlayBgmSound::SetSoundVolume(float value) {
    mGlobalVolume = value;
    mLoaded = true;
}

void qoPlayBgmSound::ResetVolumeCacheForTests() {
    mLoaded = false;
    mGlobalVolume = 1.0f;
}

void qoPlayBgmSound::SetLinkPath(std::string_view keypath) {
    mLinkObjPath = Trimmed(keypath);
}

void qoPlayBgmSound::Play() {
    engine::AudioSource* source = audiosource_.get();
    if (source && source->isPlaying()) return;
    if (audioClip.empty()) return;
    RandomPlay();
}

void qoPlayBgmSound::Play(engine::AudioClipPtr clip) {
    engine::AudioSource* source = audiosource_.get();
    // Stopping comes first, so a null clip or a muted setting ends in silence.
    if (source && source->isPlaying()) source->Stop();
    PlayTrack(std::move(clip), volume);
}

void qoPlayBgmSound::Stop() {
    if (engine::AudioSource* source = audiosource_.get()) source->Stop();
}

void qoPlayBgmSound::RandomPlay() {
    if (audioClip.empty()) return;
    // Range must leave out its upper bound: three tracks need an index from 0 to 2.
    SelectAudioClip = audioClip[static_cast<size_t>(CFunc::Range(0, static_cast<int32_t>(audioClip.size())))];
    PlayTrack(SelectAudioClip, volume);
}

void qoPlayBgmSound::PlayTrack(engine::AudioClipPtr clip, float factor) {
    // Factor and setting are tested separately, not as a product: 0.05 and 0.05 both pass and play
    // at 0.0025.
    if (factor < 0.01f || !clip || soundVolume() < 0.01f) return;
    engine::AudioSource* source = OwnSourceOf(*this, audiosource_);
    source->playOnAwake = false;
    source->set_clip(std::move(clip));
    source->loop = IsLoop;
    source->set_volume(soundVolume() * factor);
    source->Play();
}

void qoPlayBgmSound::OnEnable() {
    Play();
}

void qoPlayBgmSound::Update() {
    engine::AudioSource* source = audiosource_.get();
    if (!source) return;
    // An idle source gets a new random pick, so the list carries on when IsLoop is false. While
    // the setting is under 0.01 PlayTrack refuses, and each update tries again until it is raised.
    if (!source->isPlaying()) {
        if (!audioClip.empty()) {
            SelectAudioClip =
                audioClip[static_cast<size_t>(CFunc::Range(0, static_cast<int32_t>(audioClip.size())))];
            PlayTrack(SelectAudioClip, 1.0f);
        }
    }
    // Set on each update, so a changed setting is heard without restarting the track.
    source->set_volume(soundVolume());
}
