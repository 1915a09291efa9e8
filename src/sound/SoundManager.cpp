/*
 * Plays the music on two audio sources that swap roles, and effects and voices on the player
 * objects handed in. A music request loads its track into the source that is not in front, and
 * LateUpdate then cross-fades the two and makes the new one the main source. A track whose bundle
 * is still downloading is noted in waiting_ and started by a callback, provided no later request
 * or stop has replaced it. Effects and voices return their clip's length in seconds, or 0 when
 * there is no clip.
 */
#include "sound/SoundManager.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "enums/UiEnums.h"
#include "sound/qoPlaySound.h"
#include "data/BundleDownload.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Time.h"

namespace {

// Indexed by CM_SOUND, so the order must match the enum. The first entry is a built-in resource
// path, the others are names in the "sound" category. Some names occur twice, such as
// Bgm_Ingame_Ship at 9 and 33.
constexpr std::array<std::string_view, SoundManager::kTrackCount> kAudioClipNames = {
    "Resource/Sound/Bgm_Load",
    "Bgm_Title",
    "Bgm_Title_Event01",
    "Bgm_Title_Event02",
    "Bgm_Ingame_Bridge",
    "Bgm_Ingame_Castle",
    "Bgm_Ingame_Forest",
    "Bgm_Ingame_Ice",
    "Bgm_Ingame_Lava",
    "Bgm_Ingame_Ship",
    "Bgm_Lobby_Chapter_01",
    "Bgm_Lobby_Chapter_02",
    "Bgm_Lobby_Chapter_03",
    "Bgm_Lobby_Chapter_04",
    "Bgm_Lobby_Chapter_05",
    "Bgm_Lobby_Chapter_06",
    "Bgm_Lobby_Chapter_07",
    "Bgm_Summon",
    "Bgm_Guild",
    "Bgm_Guild_Slot",
    "Bgm_CashShop",
    "Bgm_Dispatch",
    "Bgm_Story_Warm",
    "Bgm_Story_Sad",
    "Bgm_Story_Press",
    "Bgm_Story_Fun",
    "Bgm_Story_Boss",
    "Bgm_PVP_Matching",
    "Bgm_Lobby_Chapter_08",
    "Bgm_Lobby_Chapter_09",
    "Bgm_Lobby_Chapter_10",
    "Bgm_Lobby_Chapter_11",
    "Bgm_Ingame_Sky",
    "Bgm_Ingame_Ship",
    "Bgm_Ingame_Lava",
    "Bgm_Ingame_Ice",
    "Bgm_Ingame_Forest_night",
    "Bgm_Ingame_Forest",
    "Bgm_Ingame_Dreamworld",
    "Bgm_Ingame_Desert",
    "Bgm_Ingame_Cave",
    "Bgm_Ingame_Castle",
    "Bgm_Ingame_Bridge",
    "Bgm_Ingame_Mayhem",
    "Bgm_Lobby_Chapter_12",
    "Bgm_Lobby_Chapter_13",
    "Bgm_Ingame_Belaus",
    "Bgm_Battle_WorldRaid",
    "Bgm_VFXR_Event_SlimeTower_Ingame",
    "Bgm_VFXR_GuildWar_Ingame",
    "Bgm_VFXR_GuildWar_Field",
};

engine::AudioClipPtr ClipOf(const GameAssetPtr& asset) {
    // A missing asset or one of another kind gives no clip without a log line; only binary content
    // that does not parse as a number is reported here.
    if (!asset || asset->kind != GameAsset::Kind::Binary) return nullptr;
    auto length = base::CsFormat::ParseFloat(asset->text);
    // A clip is its length in seconds; any other bytes (an encoded stream) play nothing, said once
    // per load so a bundle that ships them shows in the log.
    if (!length) {
        Debug::LogError("[SoundLoadError] not an audio clip : " + asset->name);
        return nullptr;
    }
    return engine::MakeAudioClip(asset->name, *length);
}

// The remembered-clip rule of effects and voices: a remembered clip stays while the player's
// object bears the clip's name; otherwise the clip is loaded (and forgotten when the name
// loads no audio clip).
template <class Player>
engine::AudioClipPtr ResolveClip(Player* player, std::string_view category, std::string_view name) {
    // An empty saveclip is tried again at each call, so a sound whose bundle was still arriving
    // plays once it is stored. A player object named differently from the requested clip loads it
    // anew each time.
    if (!player->saveclip || player->gameObject()->name() != name)
        player->saveclip = SoundManager::LoadClip(category, name);
    return player->saveclip;
}

BundleDownload* SoundBundles() {
    static engine::Ref<BundleDownload> bundles;
    // The scene is searched only while the kept reference is empty, which includes the time before
    // a downloader exists.
    if (!bundles) bundles = engine::Object::FindObjectOfType<BundleDownload>();
    return bundles.get();
}

// The bundle of a sound that the first download has not stored yet, or nothing.
std::optional<std::string> ArrivingBundle(std::string_view category, std::string_view name) {
    BundleDownload* bundles = SoundBundles();
    // Without a downloader, or when it is not in its first download, nothing counts as arriving
    // and the caller loads directly.
    if (!bundles || !bundles->IsBundleDownloadFirst()) return std::nullopt;
    std::optional<std::string> bundle = ResourceLoader::BundleOf(category, name);
    if (!bundle || !bundles->Arriving(*bundle)) return std::nullopt;
    return bundle;
}

}  // namespace

SoundManager::Hooks& SoundManager::hooks() {
    // Built on first use, so hooks can be set during static initialization whatever the order of
    // the source files. PlayVoice tests each hook before calling it, so any of them may stay
    // unset.
    static Hooks h;
    return h;
}

engine::AudioClipPtr SoundManager::LoadClip(std::string_view category, std::string_view name) {
    // Opening a bundle that is still downloading fails; the sound is loaded once it is there.
    if (ArrivingBundle(category, name)) return nullptr;
    return ClipOf(ResourceLoader::Load(category, name));
}

engine::AudioClipPtr SoundManager::LoadBuiltInClip(std::string_view path) {
    return ClipOf(ResourceLoader::LoadBuiltIn(path));
}

void SoundManager::Initialize() {
    IsMusic = true;
    if (!audio_music) audio_music = GetComponent<engine::AudioSource>();
    if (!audio_music2) audio_music2 = GetComponent<engine::AudioSource>();
    audio_music_main = audio_music;
    // Forgets clips from an earlier run; GetAudioClip fills each slot again on demand.
    audio_clips.fill(nullptr);
    clipsMade_ = true;
    if (kAudioClipNames.size() != static_cast<size_t>(CM_SOUND::SOUND_MAX))
        Debug::LogError("CM_SOUND.SOUND_MAX != audioClipNames.Length");
}

void SoundManager::Delete() {
    audio_clips.fill(nullptr);
    // A download callback that arrives later no longer finds its serial here and starts nothing.
    waiting_ = {};
}

float SoundManager::MusicVolume() {
    // Read from the preferences at each call, which also refreshes the cached value that the
    // setter compares against.
    _MusicVolume = engine::PlayerPrefs::GetFloat(LocalSettingKeys::BGMSound, kDefaultMusicVolume);
    return _MusicVolume;
}

void SoundManager::MusicVolume(float value) {
    // Skips the write when the value equals the one last read or set.
    if (value == _MusicVolume) return;
    _MusicVolume = value;
    engine::PlayerPrefs::SetFloat(LocalSettingKeys::BGMSound, value);
}

float SoundManager::PlayingMusicVolume() {
    // The lowering is applied only here and never stored: a stored volume of 0.8 at a rate of 0.5
    // plays at 0.4.
    return MusicVolume() * CFunc::IngameVolumeRate;
}

std::string_view SoundManager::TrackName(CM_SOUND index) {
    auto i = static_cast<size_t>(index);
    return i < kAudioClipNames.size() ? kAudioClipNames[i] : std::string_view();
}

CM_SOUND SoundManager::GetBGMIndex(std::string_view szBGM) const {
    // The first match wins, so a name listed twice gives its lower index: Bgm_Ingame_Ship gives 9,
    // not 33. An unknown name gives SOUND_MAX, which BgmSoundPlay refuses.
    for (size_t i = 0; i < kAudioClipNames.size(); ++i)
        if (kAudioClipNames[i] == szBGM) return static_cast<CM_SOUND>(i);
    return CM_SOUND::SOUND_MAX;
}

engine::AudioClipPtr SoundManager::GetAudioClip(int32_t index) {
    if (index < 0 || index >= kTrackCount) {
        Debug::LogWarning("GetAudioClip : no music track " + std::to_string(index));
        return nullptr;
    }
    auto& slot = audio_clips[static_cast<size_t>(index)];
    // Only a successful load fills the slot. A track that was still downloading stays empty and is
    // loaded again at the next request.
    if (!slot) {
        std::string_view name = kAudioClipNames[static_cast<size_t>(index)];
        slot = index == 0 ? LoadBuiltInClip(name) : LoadClip("sound", name);
    }
    return slot;
}

void SoundManager::BgmSoundPlay(CM_SOUND index) {
    if (static_cast<int32_t>(index) < 0 || index >= CM_SOUND::SOUND_MAX) {
        Debug::LogWarning("BgmSoundPlay : no music track " + std::to_string(static_cast<int32_t>(index)) +
                          ", the music stays");
        return;
    }
    FadeBgm(fadeTime, index);
}

engine::AudioSource* SoundManager::StartBgmFade(float fadeTimeSeconds) {
    _fadeTime = fadeTimeSeconds;
    _fadeDeltaTime = 0.0f;
    _fadeBgm = true;
    // The main source changes only when a fade ends, so a request during a fade takes the same
    // incoming source again, replaces its track and restarts the fade from zero.
    engine::AudioSource* incoming = audio_music_main == audio_music ? audio_music2.get() : audio_music.get();
    if (incoming) incoming->set_volume(0.0f);
    return incoming;
}

void SoundManager::FadeBgm(float fadeTimeSeconds, CM_SOUND nextBgm) {
    if (engine::AudioSource* incoming = StartBgmFade(fadeTimeSeconds)) Play_Music(nextBgm, true, incoming);
}

void SoundManager::FadeBgm(float fadeTimeSeconds, engine::AudioClipPtr nextBgm) {
    if (engine::AudioSource* incoming = StartBgmFade(fadeTimeSeconds))
        Play_Music(std::move(nextBgm), true, incoming);
}

void SoundManager::Play_Music(CM_SOUND index, bool isloop, engine::AudioSource* source) {
    // Set before the wait begins, because the download callback compares its track with this
    // value.
    currentPlaySound = index;
    Debug::Log("Play_Music : " + std::string(base::EnumName(index)), DLogType::Log);
    waiting_ = {};  // the music asked for last is the one that plays
    if (source && PlayWhenStored(index, source)) {
        // Silent until the track is there: the source stops what it played and is not started.
        source->loop = isloop;
        source->set_clip(nullptr);
        return;
    }
    Play_Music(GetAudioClip(static_cast<int32_t>(index)), isloop, source);
}

bool SoundManager::PlayWhenStored(CM_SOUND index, engine::AudioSource* source) {
    if (index == CM_SOUND::BGM_START) return false;  // built in
    std::optional<std::string> bundle = ArrivingBundle("sound", TrackName(index));
    if (!bundle) return false;
    // Registered callbacks are not withdrawn, so each gets its own serial; one whose serial is no
    // longer in waiting_ does nothing.
    const uint64_t serial = ++waitSerial_;
    BundleDownload* bundles = SoundBundles();
    if (!bundles) return false;
    const bool waits = bundles->WhenStored(*bundle, [self = engine::Ref<SoundManager>(this), serial] {
        SoundManager* s = self.get();
        if (!s || s->waiting_.serial != serial) return;
        engine::AudioSource* on = s->waiting_.source.get();
        const CM_SOUND track = s->waiting_.index;
        s->waiting_ = {};
        // Reached when the source is gone or another track has been asked for since.
        if (!on || s->currentPlaySound != track) return;
        Debug::Log("Play_Music : " + std::string(base::EnumName(track)) + " : its bundle is stored", DLogType::Log);
        // Takes the clip overload, so the track cannot start waiting a second time. The loop flag
        // was left on the source when the wait began. By now the fade may have ended and made this
        // source the main one; LateUpdate sets its volume either way.
        s->Play_Music(s->GetAudioClip(static_cast<int32_t>(track)), on->loop, on);
    });
    if (!waits) return false;
    // Filled only once the downloader has accepted the callback; otherwise the caller loads and
    // plays the track at once.
    waiting_ = {serial, index, engine::Ref<engine::AudioSource>(source)};
    return true;
}

void SoundManager::Play_Music(engine::AudioClipPtr clip, bool isloop, engine::AudioSource* source) {
    if (!source) return;
    if (!IsMusic) source->set_volume(0.0f);
    source->loop = isloop;
    source->set_clip(std::move(clip));
    source->Play();
}

void SoundManager::Play_Music(CM_SOUND index, bool isloop) {
    Play_Music(index, isloop, audio_music_main.get());
}

void SoundManager::Play_Music(engine::AudioClipPtr clip, bool fadeOut, float fadeOutTime) {
    (void)fadeOut;
    // The fadeOut flag has no effect: the clip always cross-fades in and loops. currentPlaySound
    // keeps the last track requested by index.
    FadeBgm(fadeOutTime, std::move(clip));
}

bool SoundManager::Play_MusicIsPlaying(CM_SOUND index) {
    engine::AudioSource* main = audio_music_main.get();
    if (!main || !main->isPlaying()) return false;
    engine::AudioClipPtr clip = GetAudioClip(static_cast<int32_t>(index));
    // During a fade the main source is still the outgoing one, so the new track counts as playing
    // only after the fade has ended.
    return clip && main->clip() == clip;
}

float SoundManager::GetLifeTime(CM_SOUND index) {
    if (!Play_MusicIsPlaying(index)) return 0.0f;
    // The check above guarantees a main source with a clip. A 90 s track at 30 s gives 60.
    engine::AudioSource* main = audio_music_main.get();
    return main->clip()->length - main->time();
}

float SoundManager::SoundLength(CM_SOUND index) {
    // Loads the track if it is not cached yet; a bad index or a track still downloading gives 0.
    engine::AudioClipPtr clip = GetAudioClip(static_cast<int32_t>(index));
    return clip ? clip->length : 0.0f;
}

void SoundManager::Play_MusicOn() {
    // Full volume lasts only until the next LateUpdate, which sets the player's volume again.
    if (engine::AudioSource* main = audio_music_main.get()) main->set_volume(1.0f);
    IsMusic = true;
}

void SoundManager::Play_MusicOff() {
    if (engine::AudioSource* main = audio_music_main.get()) main->set_volume(0.0f);
    IsMusic = false;
}

void SoundManager::Pause_Music() {
    engine::AudioSource* main = audio_music_main.get();
    if (main && main->isPlaying()) main->Pause();
}

void SoundManager::UnPause_Music() {
    if (engine::AudioSource* main = audio_music_main.get()) main->UnPause();
}

void SoundManager::Stop_Music() {
    // Without this, a track still downloading would start after the stop.
    waiting_ = {};
    if (engine::AudioSource* main = audio_music_main.get()) main->Stop();
}

void SoundManager::LateUpdate() {
    engine::AudioSource* main = audio_music_main.get();
    if (!_fadeBgm) {
        // Applied every frame, so a changed setting or a new IngameVolumeRate is heard without any
        // further call.
        if (main) main->set_volume(PlayingMusicVolume());
        return;
    }
    // The fade runs in real time: a paused or slowed game still changes its music.
    _fadeDeltaTime += engine::Time::unscaledDeltaTime();
    float b = _fadeDeltaTime / _fadeTime;
    float volume = PlayingMusicVolume();
    // b is a volume as well as a progress, so the fade ends when it reaches the target. With
    // volume 0.8 and a fade time of 1 s, both sources stand at 0.4 after 0.4 s and the fade ends
    // after 0.8 s.
    if (b >= volume) {
        b = volume;
        _fadeBgm = false;
    }
    if (!IsMusic) {
        MusicVolume(0.0f);
        volume = 0.0f;
        b = 0.0f;
    }
    engine::AudioSource* incoming = main == audio_music.get() ? audio_music2.get() : audio_music.get();
    if (main) main->set_volume(volume - b);
    if (incoming) incoming->set_volume(b);
    if (!_fadeBgm) {
        audio_music_main = incoming;
        // If both fields hold the same source, stopping it would silence the track that has just
        // come in.
        if (main && main != incoming) main->Stop();
    }
}

// ---- effects and voices -------------------------------------------------------------------------

float SoundManager::PlaySound(std::string_view name, qoPlaySound* tSound) {
    if (name.empty() || !tSound) return 0.0f;
    engine::AudioClipPtr clip = ResolveClip(tSound, "sound", name);
    // Must follow ResolveClip, which leaves the clip in the player's saveclip; Play is given no
    // clip itself.
    tSound->Play();
    return clip ? clip->length : 0.0f;
}

float SoundManager::PlayVoice(int32_t UnitID, qoVoiceSound* tVoice, bool balloon, bool isLobby) {
    const Hooks& h = hooks();
    // An unset hook counts as no formation shown, which selects the Wait line.
    bool formation = h.formationShown && h.formationShown();
    return PlayVoice(UnitID, formation ? EUtil::DialogueType::Attack : EUtil::DialogueType::Wait, tVoice,
                     balloon, isLobby);
}

float SoundManager::PlayVoice(int32_t UnitID, EUtil::DialogueType dialogueType, qoVoiceSound* tVoice,
                              bool balloon, bool isLobby) {
    const Hooks& h = hooks();
    VoiceLine line;
    if (h.unitVoiceLine) {
        // With no hook or no line found, the line keeps its defaults and is still logged.
        if (auto found = h.unitVoiceLine(UnitID, dialogueType)) line = *found;
    }
    Debug::Log("PlayVoice unitID : " + std::to_string(UnitID) + "| ani : " + line.animation +
                   " | dialogueType: " + std::string(base::EnumName(dialogueType)) +
                   " | soundName:" + line.soundName + "| story: " + line.story,
               DLogType::Log);
    float length = PlayVoiceClip(line.soundName, tVoice);
    // Runs even when no voice was played, so the words can appear with voices switched off; the
    // length is then 0.
    if (balloon && h.showBalloon) h.showBalloon(UnitID, line, length, isLobby);
    return length;
}

float SoundManager::PlayVoiceClip(std::string_view clipName, qoVoiceSound* tVoice) {
    // SelectVoice is both the switch and the category the clip is loaded from, so "none" must be
    // caught before the lookup.
    if (!tVoice || clipName.empty() || CFunc::Mirror.SelectVoice == "none") return 0.0f;
    engine::AudioClipPtr clip = ResolveClip(tVoice, CFunc::Mirror.SelectVoice, clipName);
    tVoice->Play();
    return clip ? clip->length : 0.0f;
}

TOV_HOOK_STRUCT("SoundManager::Hooks", SoundManager::hooks(),
                unitVoiceLine, formationShown, showBalloon);
