/*
 * Runs the presentations' effect players and swaps the current music for the summon track. Make
 * stores only the clip's name; the first Play loads the clip and later ones reuse it. Music pairs
 * Enter with Leave through a flag, so a repeated call on either side does nothing.
 */
#include "screens/shop/summon/SummonSounds.h"

#include "flow/Managers.h"
#include "sound/qoPlaySound.h"

namespace SummonSounds {

qoPlaySound* Make(engine::GameObject& parent, const std::string& name, const std::string& clip) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    auto* sound = go->AddComponent<qoPlaySound>();
    sound->trigger = qoPlaySound::Trigger::OnCustom;
    sound->SaveClipString = clip;
    go->SetActive(false);
    return sound;
}

void Play(qoPlaySound* sound) {
    if (!sound) return;
    // Make and Stop both leave the object off, so it is switched on before the clip plays.
    sound->gameObject()->SetActive(true);
    if (!sound->saveclip && !sound->SaveClipString.empty())
        sound->saveclip = SoundManager::LoadClip("sound", sound->SaveClipString);
    sound->Play();
}

void Stop(qoPlaySound* sound) {
    if (!sound) return;
    sound->Stop();
    sound->gameObject()->SetActive(false);
}

namespace {
SoundManager* SummonSoundManager() {
    return Managers::IsInstance() ? Managers::I()->Sound() : nullptr;
}
}  // namespace

void Music::Enter() {
    SoundManager* sound = SummonSoundManager();
    if (!sound || entered_) return;
    entered_ = true;
    before_ = sound->CurrentPlaySound();
    // If the summon track was already playing, neither Enter nor Leave touches the music.
    if (before_ != CM_SOUND::Bgm_Summon) sound->Play_Music(CM_SOUND::Bgm_Summon, true);
}

void Music::Leave() {
    if (!entered_) return;
    entered_ = false;
    SoundManager* sound = SummonSoundManager();
    if (sound && before_ != CM_SOUND::Bgm_Summon) sound->Play_Music(before_, true);
}

}  // namespace SummonSounds
