#include "story/engine/StoryAudio.h"

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UITools.h"
#include "story/engine/StoryFlow.h"

namespace Story {

namespace {

std::string AudioFieldText(const SocketJSONObject& f, std::string_view name) {
    auto v = f.GetField(name);
    return v && v->IsString() ? std::string(v->str()) : std::string();
}

float AudioFieldFloat(const SocketJSONObject& f, std::string_view name, float fallback) {
    auto v = f.GetField(name);
    return v && v->type() == SocketJSONObject::Type::NUMBER ? static_cast<float>(v->n()) : fallback;
}

bool AudioFieldBool(const SocketJSONObject& f, std::string_view name, bool fallback) {
    auto v = f.GetField(name);
    if (!v) return fallback;
    if (v->type() == SocketJSONObject::Type::BOOL) return v->b();
    if (v->type() == SocketJSONObject::Type::NUMBER) return v->n() != 0;
    return fallback;
}

SoundManager* GameSound() {
    return SoundManager::Current();
}

// The node's own source, made on first use; its clip from the "sound" category when named.
engine::AudioSource* OwnSource(engine::GameObject& go, const std::string& clipName) {
    auto* source = go.GetComponent<engine::AudioSource>();
    if (!source) {
        source = go.AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
    }
    if (!source->clip() && !clipName.empty()) source->set_clip(SoundManager::LoadClip("sound", clipName));
    return source;
}

}  // namespace

// ---- the audio manager -------------------------------------------------------------------------

AudioManager* AudioManager::audio_manager = nullptr;

void AudioManager::Awake() {
    audio_manager = this;
    if (talking_beeps_list.empty())
        for (int32_t i = 0; i < kSourceCount; ++i) {
            auto* s = gameObject()->AddComponent<engine::AudioSource>();
            s->playOnAwake = false;
            talking_beeps_list.emplace_back(s);
        }
    if (SoundManager* sound = GameSound()) beforeVolumeBGM = sound->MusicVolume();
    if (engine::AudioSource* first = talking_beeps_list.front().get()) beforeVolumeVoice = first->volume();
}

void AudioManager::OnDestroy() {
    StopAllTalkingSound();
    if (audio_manager == this) audio_manager = nullptr;
}

void AudioManager::PlayTalkingVoice(engine::AudioClipPtr clip) {
    if (!clip) return;
    for (auto& ref : talking_beeps_list) {
        engine::AudioSource* s = ref.get();
        if (!s || s->isPlaying()) continue;
        s->set_clip(std::move(clip));
        s->set_volume(qoVoiceSound::soundVolume());
        s->loop = false;
        s->Play();
        return;
    }
    Debug::Log("Could not find silent AudioSource for Play_Talking_Beep to use. Please add more AudioSources to the "
               "talking_beeps_list in AudioManager",
               DLogType::Log);
}

void AudioManager::StopAllTalkingSound() {
    for (auto& ref : talking_beeps_list)
        if (engine::AudioSource* s = ref.get()) {
            s->Stop();
            s->set_clip(nullptr);
        }
}

void AudioManager::PlayTyping() {
    // Looked up once: content without the typing clip types silently.
    if (!typingLooked_) {
        typingLooked_ = true;
        if (ResourceLoader::Has("sound", "Typing")) _sound = SoundManager::LoadClip("sound", "Typing");
    }
    if (!_sound) return;
    for (auto& ref : talking_beeps_list) {
        engine::AudioSource* s = ref.get();
        if (!s || s->isPlaying()) continue;
        s->set_clip(_sound);
        s->set_volume(engine::ui::UITools::soundVolume() * 0.1f);
        s->loop = true;
        s->Play();
    }
}

void AudioManager::StopTyping() {
    if (!_sound) return;
    for (auto& ref : talking_beeps_list)
        if (engine::AudioSource* s = ref.get(); s && s->clip() == _sound) {
            s->Stop();
            s->set_clip(nullptr);
        }
}

void AudioManager::SetMusic(engine::AudioClipPtr clip, bool fadeOut, float fadeTime) {
    if (SoundManager* sound = GameSound()) sound->Play_Music(std::move(clip), fadeOut, fadeTime);
}

void AudioManager::SetVolume(float volume, bool music) {
    if (music) {
        // The story's music volume lasts for the conversation: the player's setting stays.
        if (SoundManager* sound = GameSound())
            if (engine::AudioSource* main = sound->audio_music_main.get()) main->set_volume(volume);
        return;
    }
    for (auto& ref : talking_beeps_list)
        if (engine::AudioSource* s = ref.get()) s->set_volume(volume);
}

void AudioManager::ResetVoume(bool music) {
    SetVolume(music ? beforeVolumeBGM : beforeVolumeVoice, music);
}

void AudioManager::ResetData() {
    if (audio_manager == this) audio_manager = nullptr;
    for (auto& ref : talking_beeps_list)
        if (engine::AudioSource* s = ref.get()) {
            s->Stop();
            s->set_clip(nullptr);
        }
}

// ---- the sound nodes ---------------------------------------------------------------------------

void PlayVoiceNode::Read(const SocketJSONObject& f) {
    voice_clip = AudioFieldText(f, "voice_clip");
}

void PlayVoiceNode::Run_Node() {
    Node::Run_Node();
    const std::string& pack = CFunc::Mirror.SelectVoice;
    if (AudioManager* a = AudioManager::audio_manager; a && !voice_clip.empty() && !pack.empty() && pack != "none")
        a->PlayTalkingVoice(SoundManager::LoadClip(pack, voice_clip));
    Finish_Node();
}

void PlaySoundNode::Read(const SocketJSONObject& f) {
    clip = AudioFieldText(f, "sound_to_play");
    volume = AudioFieldFloat(f, "volume", 1.0f);
}

void PlaySoundNode::Run_Node() {
    Node::Run_Node();
    engine::AudioSource* s = OwnSource(*gameObject(), clip);
    // From the authored volume at each play: a replayed source does not grow quieter each time.
    s->set_volume(volume * engine::ui::UITools::soundVolume());
    if (s->clip()) s->Play();
}

void PlaySoundEffectNode::Read(const SocketJSONObject& f) {
    EffectSound = AudioFieldText(f, "EffectSound");
    DelayTime = AudioFieldFloat(f, "DelayTime", 0.0f);
    volume = AudioFieldFloat(f, "volume", 1.0f);
}

void PlaySoundEffectNode::Run_Node() {
    Node::Run_Node();
    engine::AudioSource* s = OwnSource(*gameObject(), {});
    if (!EffectSound.empty()) {
        if (engine::AudioClipPtr c = SoundManager::LoadClip("sound", EffectSound)) s->set_clip(std::move(c));
    }
    s->set_volume(volume * engine::ui::UITools::soundVolume());
    if (s->clip()) s->Play();
    if (DelayTime > 0.0f) {
        StartCoroutine(Delay(DelayTime));
        return;
    }
    Finish_Node();
}

engine::Routine PlaySoundEffectNode::Delay(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    Finish_Node();
}

void SetMusicNode::Read(const SocketJSONObject& f) {
    new_music_string = AudioFieldText(f, "new_music_string");
    fadeOutPreviousMusic = AudioFieldBool(f, "fadeOutPreviousMusic", false);
    fadeOutTime = AudioFieldFloat(f, "fadeOutTime", 1.0f);
    DefaultVolume = AudioFieldFloat(f, "DefaultVolume", 0.5f);
}

void SetMusicNode::Run_Node() {
    Node::Run_Node();
    if (!new_music_string.empty()) new_music = SoundManager::LoadClip("sound", new_music_string);
    if (new_music && AudioManager::audio_manager) {
        AudioManager::audio_manager->SetMusic(new_music, fadeOutPreviousMusic, fadeOutTime);
        const ConversationManager* c = VNSceneManager::current_conversation;
        AudioManager::audio_manager->SetVolume(DefaultVolume * (c ? c->beforeVolumeBGM : 0.0f), true);
    }
    Finish_Node();
}

void AmbienceNode::Read(const SocketJSONObject& f) {
    AudioClip = AudioFieldText(f, "AudioClip");
}

void AmbienceNode::Run_Node() {
    if (!AudioClip.empty()) {
        engine::AudioSource* s = OwnSource(*gameObject(), AudioClip);
        if (s->clip()) {
            s->set_volume(engine::ui::UITools::soundVolume());
            s->Play();
            Node::Run_Node();
        }
    }
    Finish_Node();
}

void SetVolumeNode::Read(const SocketJSONObject& f) {
    ResetVolume = AudioFieldBool(f, "ResetVolume", false);
    Volume = AudioFieldFloat(f, "Volume", 1.0f);
    BGM = AudioFieldBool(f, "BGM", true);
}

void SetVolumeNode::Run_Node() {
    Node::Run_Node();
    if (AudioManager* a = AudioManager::audio_manager) {
        if (ResetVolume)
            a->ResetVoume(BGM);
        else
            a->SetVolume(Volume, BGM);
    }
    Finish_Node();
}

void QuietAudioNode::Run_Node() {
    Node::Run_Node();
    Finish_Node();
}

Node* AddAudioNode(engine::GameObject& go, std::string_view kind) {
    if (kind == "PlayVoiceNode") return go.AddComponent<PlayVoiceNode>();
    if (kind == "PlaySoundNode") return go.AddComponent<PlaySoundNode>();
    if (kind == "PlaySoundEffectNode") return go.AddComponent<PlaySoundEffectNode>();
    if (kind == "SetMusicNode") return go.AddComponent<SetMusicNode>();
    if (kind == "AmbienceNode") return go.AddComponent<AmbienceNode>();
    if (kind == "SetVolumeNode") return go.AddComponent<SetVolumeNode>();
    if (kind == "ChangeMusic" || kind == "ChangeAudioSnapshotNode") {
        auto* q = go.AddComponent<QuietAudioNode>();
        q->kind = std::string(kind);
        return q;
    }
    return nullptr;
}

}  // namespace Story
