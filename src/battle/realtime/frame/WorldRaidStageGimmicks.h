// The world-raid stage's gimmicks in the scene: the big wall and the cannon, which play their clips as the
// battle raises, breaks and takes them down. The battle (FreeBattleWorldRaidManager) owns their
// timing and their effect on the units; the scene follows it each frame. Main thread only.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"

namespace FreeBattle {

class FreeBattleManager;

// The wall: its body rises ("WorldBoss_BigWall", the mesh's "WorldBoss_BigWall_Create"), sinks
// with "WorldBoss_BigWall_Down" timed to end with its stand, and breaks once with its effect and
// the mesh's "WorldBoss_BigWall_Destroy".
class BigWall : public engine::MonoBehaviour {
public:
    static constexpr const char* kClip = "WorldBoss_BigWall";
    static constexpr const char* kCreateClip = "WorldBoss_BigWall_Create";
    static constexpr const char* kDownClip = "WorldBoss_BigWall_Down";
    static constexpr const char* kDestroyClip = "WorldBoss_BigWall_Destroy";

    engine::Ref<engine::Animation> wallAnim, wallMeshAnim;
    engine::Ref<engine::GameObject> wallMesh, fxDestroy;
    bool isDestroy = false;
    // The battle time at which the down clip starts (negative: none due).
    float downAt = -1.0f;
    int32_t downPlays = 0;

    // Rises for `time` seconds from the battle time `now`.
    void BigWallCreate(float time, float now);
    void BigWallDown();
    void BigWallDestory();
    // The down clip when its time has come.
    void Tick(float now);

    void OnEnable() override;
    void OnDisable() override;
};

// The cannon: shown for its time, playing "WorldBoss_Cannon".
class Cannon : public engine::MonoBehaviour {
public:
    static constexpr const char* kClip = "WorldBoss_Cannon";
    engine::Ref<engine::Animation> anim;
    float activeOffTime = 0.0f;
    void CannonCreate(float time);
};

// The stage's node: it holds the day and night fogs and the gimmicks and keeps them in step with
// the battle.
class WorldRaidStage : public engine::MonoBehaviour {
public:
    static constexpr const char* kObjectName = "WorldRaidStage";
    static WorldRaidStage* Build(engine::GameObject* parent, FreeBattleManager* battle);
    static WorldRaidStage* Current();

    engine::Ref<BigWall> WallGimmick;
    engine::Ref<Cannon> CannonGimmick;
    // Shown as the battle set the raid's time of day (neither before it does).
    engine::Ref<engine::GameObject> gFogDay, gFogNight;
    // The intro's effects and sounds (authored under it): shown while the intro plays; a skip
    // stops every sound under it and hides it, the battle's start hides it.
    engine::Ref<engine::GameObject> RaidCutsceneEffect;

    // Follows the battle's fog, wall and cannon (shown, raised again, broken, gone).
    void Sync();
    void Update() override { Sync(); }
    void OnDestroy() override;

private:
    FreeBattleManager* battle_ = nullptr;
    int32_t wallSerial_ = -1, cannonSerial_ = -1, destroyPlays_ = 0;
    bool introSkipped_ = false;
};

}  // namespace FreeBattle
