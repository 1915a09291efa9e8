// Sound helpers of CFunc: the event voice and the temporary lowering of the music while the
// game is paused or a result is shown.
#include "core/CFunc.h"
#include "core/CFunc_HelperState.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"

float CFunc::IngameVolumeRate = 1.0f;

float CFunc::SetEventVoice(std::string_view szVoice, qoVoiceSound* tVoice) {
    if (!tVoice) return 0.0f;
    return SoundManager::PlayVoiceClip(szVoice, tVoice);
}

void CFunc::VolumeSet(float rate) {
    Work.IsVolumeSet = true;
    SoundManager* sound = SoundManager::Current();
    Work.OriginVolumeBGM = sound ? sound->MusicVolume() : SoundManager::kDefaultMusicVolume;
    IngameVolumeSet(rate);
}

void CFunc::IngameVolumeSet(float rate) {
    // Kept in memory: the player's stored volume is never replaced by the lowered one, so a
    // second lowering or a quit while lowered cannot lose it.
    IngameVolumeRate = rate;
}

void CFunc::VolumeReset() {
    if (!Work.IsVolumeSet) return;
    Work.IsVolumeSet = false;
    IngameVolumeSet(1.0f);
}
