// SoundManager: the game's background music (a fixed table of 51 tracks, changed by a
// cross-fade over two audio sources) and the starting of sound effects and unit voices on the
// small player components of qoPlaySound.h. A component of the Managers object, reached as
// SoundManager::Current() (Managers::I()->Sound() in the scene flow and above). Main thread only.
//
// Clips load on first use and stay cached until Delete. A sound asset is the data pipeline's
// binary asset of category "sound" (or a voice pack's category) whose bytes are the clip's
// length in seconds as text; anything else is not an audio clip.
//
// The first download goes on under the intro video and the title: a sound whose bundle has not
// been stored yet is not loaded (nothing is logged). Music asked for then starts on its source
// once the bundle is stored, unless other music was asked for since; an effect or a voice is
// simply not heard.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/EnumNames.h"
#include "enums/UiEnums.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ref.h"

class qoPlaySound;
class qoVoiceSound;

// The music tracks; each value indexes the track's name.
enum class CM_SOUND : int32_t {
    BGM_START = 0,
    BGM_TITLE = 1,
    BGM_TITLE_EVENT01 = 2,
    BGM_TITLE_EVENT02 = 3,
    BGM_Ingame_Bridge = 4,
    BGM_Ingame_Castle = 5,
    BGM_Ingame_Forest = 6,
    BGM_Ingame_Ice = 7,
    BGM_Ingame_Lava = 8,
    BGM_Ingame_Ship = 9,
    BGM_Lobby_Chapter_01 = 10,
    BGM_Lobby_Chapter_02 = 11,
    BGM_Lobby_Chapter_03 = 12,
    BGM_Lobby_Chapter_04 = 13,
    BGM_Lobby_Chapter_05 = 14,
    BGM_Lobby_Chapter_06 = 15,
    BGM_Lobby_Chapter_07 = 16,
    Bgm_Summon = 17,
    Bgm_Guild = 18,
    Bgm_Guild_Slot = 19,
    Bgm_CashShop = 20,
    Bgm_Dispatch = 21,
    Bgm_Story_Warm = 22,
    Bgm_Story_Sad = 23,
    Bgm_Story_Press = 24,
    Bgm_Story_Fun = 25,
    Bgm_Story_Boss = 26,
    Bgm_PVP_Matching = 27,
    Bgm_Lobby_Chapter_08 = 28,
    Bgm_Lobby_Chapter_09 = 29,
    Bgm_Lobby_Chapter_10 = 30,
    Bgm_Lobby_Chapter_11 = 31,
    Bgm_Ingame_Sky = 32,
    Bgm_Ingame_Ship = 33,
    Bgm_Ingame_Lava = 34,
    Bgm_Ingame_Ice = 35,
    Bgm_Ingame_Forest_night = 36,
    Bgm_Ingame_Forest = 37,
    Bgm_Ingame_Dreamworld = 38,
    Bgm_Ingame_Desert = 39,
    Bgm_Ingame_Cave = 40,
    Bgm_Ingame_Castle = 41,
    Bgm_Ingame_Bridge = 42,
    Bgm_Ingame_Mayhem = 43,
    Bgm_Lobby_Chapter_12 = 44,
    Bgm_Lobby_Chapter_13 = 45,
    Bgm_Ingame_Belaus = 46,
    Bgm_Battle_WorldRaid = 47,
    Bgm_VFXR_Event_SlimeTower_Ingame = 48,
    Bgm_VFXR_GuildWar_Ingame = 49,
    Bgm_VFXR_GuildWar_Field = 50,
    SOUND_MAX = 51,
};

template <>
struct base::EnumTraits<CM_SOUND> {
    static constexpr std::string_view typeName = "CM_SOUND";
    static constexpr EnumMember<CM_SOUND> members[] = {
        {CM_SOUND::BGM_START, "BGM_START"},
        {CM_SOUND::BGM_TITLE, "BGM_TITLE"},
        {CM_SOUND::BGM_TITLE_EVENT01, "BGM_TITLE_EVENT01"},
        {CM_SOUND::BGM_TITLE_EVENT02, "BGM_TITLE_EVENT02"},
        {CM_SOUND::BGM_Ingame_Bridge, "BGM_Ingame_Bridge"},
        {CM_SOUND::BGM_Ingame_Castle, "BGM_Ingame_Castle"},
        {CM_SOUND::BGM_Ingame_Forest, "BGM_Ingame_Forest"},
        {CM_SOUND::BGM_Ingame_Ice, "BGM_Ingame_Ice"},
        {CM_SOUND::BGM_Ingame_Lava, "BGM_Ingame_Lava"},
        {CM_SOUND::BGM_Ingame_Ship, "BGM_Ingame_Ship"},
        {CM_SOUND::BGM_Lobby_Chapter_01, "BGM_Lobby_Chapter_01"},
        {CM_SOUND::BGM_Lobby_Chapter_02, "BGM_Lobby_Chapter_02"},
        {CM_SOUND::BGM_Lobby_Chapter_03, "BGM_Lobby_Chapter_03"},
        {CM_SOUND::BGM_Lobby_Chapter_04, "BGM_Lobby_Chapter_04"},
        {CM_SOUND::BGM_Lobby_Chapter_05, "BGM_Lobby_Chapter_05"},
        {CM_SOUND::BGM_Lobby_Chapter_06, "BGM_Lobby_Chapter_06"},
        {CM_SOUND::BGM_Lobby_Chapter_07, "BGM_Lobby_Chapter_07"},
        {CM_SOUND::Bgm_Summon, "Bgm_Summon"},
        {CM_SOUND::Bgm_Guild, "Bgm_Guild"},
        {CM_SOUND::Bgm_Guild_Slot, "Bgm_Guild_Slot"},
        {CM_SOUND::Bgm_CashShop, "Bgm_CashShop"},
        {CM_SOUND::Bgm_Dispatch, "Bgm_Dispatch"},
        {CM_SOUND::Bgm_Story_Warm, "Bgm_Story_Warm"},
        {CM_SOUND::Bgm_Story_Sad, "Bgm_Story_Sad"},
        {CM_SOUND::Bgm_Story_Press, "Bgm_Story_Press"},
        {CM_SOUND::Bgm_Story_Fun, "Bgm_Story_Fun"},
        {CM_SOUND::Bgm_Story_Boss, "Bgm_Story_Boss"},
        {CM_SOUND::Bgm_PVP_Matching, "Bgm_PVP_Matching"},
        {CM_SOUND::Bgm_Lobby_Chapter_08, "Bgm_Lobby_Chapter_08"},
        {CM_SOUND::Bgm_Lobby_Chapter_09, "Bgm_Lobby_Chapter_09"},
        {CM_SOUND::Bgm_Lobby_Chapter_10, "Bgm_Lobby_Chapter_10"},
        {CM_SOUND::Bgm_Lobby_Chapter_11, "Bgm_Lobby_Chapter_11"},
        {CM_SOUND::Bgm_Ingame_Sky, "Bgm_Ingame_Sky"},
        {CM_SOUND::Bgm_Ingame_Ship, "Bgm_Ingame_Ship"},
        {CM_SOUND::Bgm_Ingame_Lava, "Bgm_Ingame_Lava"},
        {CM_SOUND::Bgm_Ingame_Ice, "Bgm_Ingame_Ice"},
        {CM_SOUND::Bgm_Ingame_Forest_night, "Bgm_Ingame_Forest_night"},
        {CM_SOUND::Bgm_Ingame_Forest, "Bgm_Ingame_Forest"},
        {CM_SOUND::Bgm_Ingame_Dreamworld, "Bgm_Ingame_Dreamworld"},
        {CM_SOUND::Bgm_Ingame_Desert, "Bgm_Ingame_Desert"},
        {CM_SOUND::Bgm_Ingame_Cave, "Bgm_Ingame_Cave"},
        {CM_SOUND::Bgm_Ingame_Castle, "Bgm_Ingame_Castle"},
        {CM_SOUND::Bgm_Ingame_Bridge, "Bgm_Ingame_Bridge"},
        {CM_SOUND::Bgm_Ingame_Mayhem, "Bgm_Ingame_Mayhem"},
        {CM_SOUND::Bgm_Lobby_Chapter_12, "Bgm_Lobby_Chapter_12"},
        {CM_SOUND::Bgm_Lobby_Chapter_13, "Bgm_Lobby_Chapter_13"},
        {CM_SOUND::Bgm_Ingame_Belaus, "Bgm_Ingame_Belaus"},
        {CM_SOUND::Bgm_Battle_WorldRaid, "Bgm_Battle_WorldRaid"},
        {CM_SOUND::Bgm_VFXR_Event_SlimeTower_Ingame, "Bgm_VFXR_Event_SlimeTower_Ingame"},
        {CM_SOUND::Bgm_VFXR_GuildWar_Ingame, "Bgm_VFXR_GuildWar_Ingame"},
        {CM_SOUND::Bgm_VFXR_GuildWar_Field, "Bgm_VFXR_GuildWar_Field"},
        {CM_SOUND::SOUND_MAX, "SOUND_MAX"},
    };
};

class SoundManager : public engine::MonoBehaviour {
public:
    static constexpr int32_t kTrackCount = static_cast<int32_t>(CM_SOUND::SOUND_MAX);
    static constexpr float kDefaultMusicVolume = 0.5f;

    // A unit's voice line of one dialogue type, as the unit story data gives it.
    struct VoiceLine {
        std::string animation;
        std::string soundName;
        std::string story;  // the balloon text
    };
    // What the voices read of later subsystems; set by their owners. Empty hooks find nothing.
    struct Hooks {
        // The line of the unit's story data for the dialogue type, with the player's costume.
        std::function<std::optional<VoiceLine>(int32_t unitId, EUtil::DialogueType type)> unitVoiceLine;
        // Whether the formation screen is open and the unit info popup is not.
        std::function<bool()> formationShown;
        // Shows the speech balloon (and, in the lobby, plays the line's animation).
        std::function<void(int32_t unitId, const VoiceLine& line, float soundLength, bool isLobby)>
            showBalloon;
    };
    static Hooks& hooks();

    // The running app root's sound manager; null while no app root exists. The app root
    // (Managers) sets it when it takes its managers and clears it when it lets them go.
    static SoundManager* Current() { return current_.get(); }
    static void SetCurrent(SoundManager* sound) { current_ = sound; }

    // ---- Fields, as the template sets them ------------------------------------------------------
    bool IsMusic = false;
    float fadeTime = 2.0f;  // seconds of one unit of volume in a cross-fade
    engine::Ref<engine::AudioSource> audio_music;
    engine::Ref<engine::AudioSource> audio_music2;
    engine::Ref<engine::AudioSource> audio_music_main;

    // ---- Set-up ---------------------------------------------------------------------------------
    void Initialize();
    // Empties every clip slot.
    void Delete();

    // ---- Volume ---------------------------------------------------------------------------------
    // The stored music volume ("BGMSound", default 0.5).
    float MusicVolume();
    void MusicVolume(float value);
    void SetMusicVolume(float val) { _MusicVolume = val; }
    // The volume the music plays at: the stored one times the in-game lowering.
    float PlayingMusicVolume();

    // ---- Tracks ---------------------------------------------------------------------------------
    static std::string_view TrackName(CM_SOUND index);
    // The first track of that exact name, or SOUND_MAX.
    CM_SOUND GetBGMIndex(std::string_view szBGM) const;
    // The cached clip of a track, loaded on first use; null for a number outside the table or a
    // track that does not load.
    engine::AudioClipPtr GetAudioClip(int32_t index);

    // ---- Music ----------------------------------------------------------------------------------
    // A cross-fade to the track over fadeTime; SOUND_MAX (a name the table lacks) keeps the music.
    void BgmSoundPlay(CM_SOUND index);
    void FadeBgm(float fadeTime, CM_SOUND nextBgm);
    void FadeBgm(float fadeTime, engine::AudioClipPtr nextBgm);
    // The fade's clock started and the idle music source silenced, ready to take the next track.
    engine::AudioSource* StartBgmFade(float fadeTime);
    void Play_Music(CM_SOUND index, bool isloop, engine::AudioSource* source);
    void Play_Music(engine::AudioClipPtr clip, bool isloop, engine::AudioSource* source);
    void Play_Music(CM_SOUND index, bool isloop);
    void Play_Music(engine::AudioClipPtr clip, bool fadeOut, float fadeOutTime);
    bool Play_MusicIsPlaying(CM_SOUND index);
    float GetLifeTime(CM_SOUND index);
    float SoundLength(CM_SOUND index);
    void Play_MusicOn();
    void Play_MusicOff();
    void Pause_Music();
    void UnPause_Music();
    void Stop_Music();
    bool IsFading() const { return _fadeBgm; }

    // ---- Effects and voices ---------------------------------------------------------------------
    // Plays the sound effect on tSound; its length in seconds, 0 when nothing plays.
    float PlaySound(std::string_view name, qoPlaySound* tSound);
    float PlayVoice(int32_t UnitID, qoVoiceSound* tVoice, bool balloon, bool isLobby);
    float PlayVoice(int32_t UnitID, EUtil::DialogueType dialogueType, qoVoiceSound* tVoice, bool balloon,
                    bool isLobby);
    // The voice clip of the selected pack on tVoice (steps shared with CFunc::SetEventVoice).
    static float PlayVoiceClip(std::string_view clipName, qoVoiceSound* tVoice);

    CM_SOUND CurrentPlaySound() const { return currentPlaySound; }
    CM_SOUND SavePlaySounCustom() const { return savePlaySoundCustom; }
    void SavePlaySounCustom(CM_SOUND value) { savePlaySoundCustom = value; }

    // A clip asset of a category by name; null when absent or not an audio clip.
    static engine::AudioClipPtr LoadClip(std::string_view category, std::string_view name);
    static engine::AudioClipPtr LoadBuiltInClip(std::string_view path);

    void LateUpdate() override;

private:
    static inline engine::Ref<SoundManager> current_;
    std::array<engine::AudioClipPtr, kTrackCount> audio_clips{};
    bool clipsMade_ = false;
    CM_SOUND currentPlaySound = CM_SOUND::BGM_START;
    CM_SOUND savePlaySoundCustom = CM_SOUND::SOUND_MAX;
    float _MusicVolume = kDefaultMusicVolume;
    float _fadeTime = 0.0f;
    float _fadeDeltaTime = 0.0f;
    bool _fadeBgm = false;

    // A track asked for while its bundle was still downloading.
    struct WaitingTrack {
        uint64_t serial = 0;
        CM_SOUND index = CM_SOUND::SOUND_MAX;
        engine::Ref<engine::AudioSource> source;
    };
    WaitingTrack waiting_;
    uint64_t waitSerial_ = 0;
    // Answers true when the track's bundle is still to come: the track then starts on source
    // once it is stored.
    bool PlayWhenStored(CM_SOUND index, engine::AudioSource* source);
};
