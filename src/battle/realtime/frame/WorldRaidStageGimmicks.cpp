/*
 * Mirrors the world raid's state from the battle into scene objects. WorldRaidStage::Sync reads
 * the manager's flags, serials and counters each frame and acts where they differ from what the
 * scene shows or what it last remembered. Activating the wall or cannon comes before its create
 * call, and the wall then gets a Tick on the battle's own clock to time its down clip. Nothing is
 * sent back to the battle.
 */
#include "battle/realtime/frame/WorldRaidStageGimmicks.h"

#include <memory>
#include <string>

#include "battle/realtime/frame/RtBattle.h"
#include "diagnostics/Debug.h"
#include "engine/Audio.h"
#include "sound/qoPlaySound.h"

using engine::GameObject;

namespace FreeBattle {

namespace {

// One slot for the whole program, created on first use, so it does not depend on the order in
// which static objects are initialized.
engine::Ref<WorldRaidStage>& StageSlot() {
    static engine::Ref<WorldRaidStage> slot;
    return slot;
}

void Play(engine::Animation* anim, const char* clip) {
    if (!anim) return;
    anim->Stop();
    anim->Play(clip);
}

}  // namespace

// ---- the wall -----------------------------------------------------------------------------------

void BigWall::OnEnable() {
    // Each activation begins unbroken, which lets BigWallDestory play once for the new wall.
    isDestroy = false;
    if (GameObject* fx = fxDestroy.get()) fx->SetActive(false);
}

void BigWall::OnDisable() {
    // The battle takes the wall down (its timer or BigWallOff); the stage only stops showing it.
    isDestroy = true;
    // Cancels a pending down clip, since Tick ignores negative times.
    downAt = -1.0f;
    if (GameObject* fx = fxDestroy.get()) fx->SetActive(false);
}

void BigWall::BigWallCreate(float time, float now) {
    Play(wallAnim.get(), kClip);
    Play(wallMeshAnim.get(), kCreateClip);
    engine::Animation* a = wallAnim.get();
    const engine::AnimationClipPtr down = a ? a->GetClip(kDownClip) : nullptr;
    // The clip starts early enough to end with the wall's stand: raised at 30 for 10 seconds with
    // a 1 second clip, it starts at 39 and ends at 40. Without the clip nothing is scheduled. If
    // the stand is shorter than the clip, the time is already past and the next Tick plays it.
    downAt = down ? now + time - down->length : -1.0f;
}

void BigWall::BigWallDown() {
    Play(wallAnim.get(), kDownClip);
    ++downPlays;
}

void BigWall::Tick(float now) {
    if (downAt < 0 || now < downAt) return;
    // Cleared before playing, so the clip starts once per schedule and not on every later frame.
    downAt = -1.0f;
    BigWallDown();
}

void BigWall::BigWallDestory() {
    // The flag limits the break to one per activation, and also blocks it after OnDisable.
    if (isDestroy) return;
    isDestroy = true;
    if (GameObject* fx = fxDestroy.get()) fx->SetActive(true);
    Play(wallMeshAnim.get(), kDestroyClip);
}

// ---- the cannon ---------------------------------------------------------------------------------

void Cannon::CannonCreate(float time) {
    // No countdown runs here: Sync hides the cannon when the battle clears cannonUp.
    activeOffTime = time;
    Play(anim.get(), kClip);
}

// ---- the stage ----------------------------------------------------------------------------------

WorldRaidStage* WorldRaidStage::Build(GameObject* parent, FreeBattleManager* battle) {
    GameObject* go = GameObject::Create(kObjectName, parent ? parent->transform() : nullptr);
    auto* stage = go->AddComponent<WorldRaidStage>();
    stage->battle_ = battle;

    // The fogs, intro, wall and cannon all start hidden, so nothing shows before the first Sync
    // has read the battle.
    stage->gFogDay = GameObject::Create("FogDay", go->transform());
    stage->gFogDay->SetActive(false);
    stage->gFogNight = GameObject::Create("FogNight", go->transform());
    stage->gFogNight->SetActive(false);

    stage->RaidCutsceneEffect = GameObject::Create("RaidCutsceneEffect", go->transform());
    stage->RaidCutsceneEffect->SetActive(false);

    GameObject* wallGo = GameObject::Create("BigWall", go->transform());
    auto* wall = wallGo->AddComponent<BigWall>();
    wall->wallAnim = engine::OnceClips(*wallGo, {{BigWall::kClip, 1.0f}, {BigWall::kDownClip, 1.0f}});
    wall->wallMesh = GameObject::Create("wallMesh", wallGo->transform());
    wall->wallMeshAnim = engine::OnceClips(*wall->wallMesh, {{BigWall::kCreateClip, 1.0f}, {BigWall::kDestroyClip, 1.0f}});
    wall->fxDestroy = GameObject::Create("fxDestroy", wallGo->transform());
    wall->fxDestroy->SetActive(false);
    wallGo->SetActive(false);
    stage->WallGimmick = wall;

    GameObject* cannonGo = GameObject::Create("Cannon", go->transform());
    auto* cannon = cannonGo->AddComponent<Cannon>();
    cannon->anim = engine::OnceClips(*cannonGo, {{Cannon::kClip, 1.0f}});
    cannonGo->SetActive(false);
    stage->CannonGimmick = cannon;

    // The stage built last is the one Current returns.
    StageSlot() = stage;
    return stage;
}

WorldRaidStage* WorldRaidStage::Current() {
    return StageSlot().get();
}

void WorldRaidStage::OnDestroy() {
    // Clears the slot only if it still holds this stage. A newer stage may have registered before
    // the old one is destroyed, and it must stay reachable.
    if (StageSlot().get() == this) StageSlot().reset();
}

void WorldRaidStage::Sync() {
    if (!battle_) return;
    const FreeBattleWorldRaidManager& m = battle_->FWorldMgr;
    const float now = battle_->PlayTotalTime;
    if (GameObject* fog = gFogDay.get(); fog && fog->activeSelf() != m.fogDay) fog->SetActive(m.fogDay);
    if (GameObject* fog = gFogNight.get(); fog && fog->activeSelf() != m.fogNight) fog->SetActive(m.fogNight);
    if (GameObject* intro = RaidCutsceneEffect.get()) {
        // cutSceneShown with cutSceneLast clear means playing, and with it set means skipped. With
        // cutSceneShown clear neither holds, which hides the intro and rearms introSkipped_.
        const bool playing = m.cutSceneShown && !m.cutSceneLast;
        const bool skipped = m.cutSceneShown && m.cutSceneLast;
        // Acts only on the change to skipped, so the sounds are stopped and logged once, before
        // the object is hidden below.
        if (skipped && !introSkipped_) {
            for (qoPlaySound* sound : intro->GetComponentsInChildren<qoPlaySound>(true))
                if (engine::AudioSource* source = sound->audiosource()) source->Stop();
            Debug::Log("FreeBattle : the world raid intro is skipped, its sounds stopped", DLogType::Log);
        }
        introSkipped_ = skipped;
        if (intro->activeSelf() != playing) intro->SetActive(playing);
    }
    if (BigWall* wall = WallGimmick.get()) {
        GameObject* go = wall->gameObject();
        // The serial tells a new rise from the one already shown: going from 4 to 5 while the wall
        // still stands replays the create clips, which the active flag alone would miss.
        if (m.wallUp && (!go->activeSelf() || m.wallSerial != wallSerial_)) {
            wallSerial_ = m.wallSerial;
            // Takes the current count as the baseline, so breaks counted before this rise do not
            // crumble the new wall.
            destroyPlays_ = m.wallDestroyPlays;
            go->SetActive(true);
            wall->BigWallCreate(battle_->descriptor.worldRaid.wallTime, now);
            Debug::Log("FreeBattle : the world raid wall rises", DLogType::Log);
        } else if (!m.wallUp && go->activeSelf()) {
            go->SetActive(false);
        }
        if (m.wallDestroyPlays != destroyPlays_) {
            // The count is taken over even when the wall is hidden or broken, so an old break is
            // not replayed later. Several breaks between two frames give one crumble.
            destroyPlays_ = m.wallDestroyPlays;
            if (go->activeSelf() && !wall->isDestroy) {
                wall->BigWallDestory();
                Debug::Log("FreeBattle : the world raid wall crumbles", DLogType::Log);
            }
        }
        if (go->activeSelf()) wall->Tick(now);
    }
    if (Cannon* cannon = CannonGimmick.get()) {
        GameObject* go = cannon->gameObject();
        // Same rule as the wall: shown when hidden, or fired again when the serial has moved.
        if (m.cannonUp && (!go->activeSelf() || m.cannonSerial != cannonSerial_)) {
            cannonSerial_ = m.cannonSerial;
            go->SetActive(true);
            cannon->CannonCreate(battle_->descriptor.worldRaid.cannonTime);
            Debug::Log("FreeBattle : the world raid cannon fires", DLogType::Log);
        } else if (!m.cannonUp && go->activeSelf()) {
            go->SetActive(false);
        }
    }
}

}  // namespace FreeBattle
