// The records of one authored effect play: an authored entry (also each instance built from
// it), what a caller gives the play, its targets, and the turn battle's effect records that tie
// instances to the battle result.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "enums/BattleClientEnums.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Tween.h"

namespace BattleCommon {
class Action_SkillGroupEffect;
class ChangeGameData;
class TargetInfo;
}  // namespace BattleCommon
using BattleCommon::Action_SkillGroupEffect;
using BattleCommon::ChangeGameData;
using BattleCommon::TargetInfo;
class qoPlaySound;
class ShakeEffect;

// One authored entry of an action effect; set-up makes one per instance as well.
struct EffectComSub {
    std::string EffectName;
    EUtil::EffectType effectType = EUtil::EffectType::Not_Projecttile;
    EUtil::EffectAttach eAttach = EUtil::EffectAttach::Target_Unit;
    EUtil::EffectAttach eProjectTileEndAttach = EUtil::EffectAttach::Behavior_Unit;
    engine::EaseType eProjectileAni = engine::EaseType::linear;
    EUtil::EffectAttachNode eAttachNode = EUtil::EffectAttachNode::None_Middle;
    EUtil::EffectCount eEffectCnt = EUtil::EffectCount::NUM_1;
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    engine::Vector3 projectileEndPos;
    engine::Vector3 Scale = engine::Vector3::one();
    engine::Vector3 Rot;
    EUtil::UseColliderType eUserColType = EUtil::UseColliderType::None;
    engine::Vector3 cPos;
    engine::Vector3 cScale = engine::Vector3::one();
    std::string SoundName;
    float StartTime = 0.0f;
    float DurationTime = 0.0f;
    float dTime = 0.0f;
    float StartTimeSound = 0.0f;
    float TargetDeleyTime = 0.0f;
    float SeqenceAddDelayTime = 0.0f;
    engine::Ref<engine::GameObject> Effect;
    std::string Number;
    bool isActive = false;
    bool isEnd = false;
    bool isHitEffect = false;
    bool isHitFire = false;
    bool isSoundActive = false;
    bool fireShake = false;
    float shakeStartTime = 0.0f;
    float shakeangle = 90.0f;
    float shakestrength = 0.0f;
    float shakemaxSpeed = 0.0f;
    float shakeminSpeed = 0.0f;
    float shakeduration = 0.0f;
    float shakenoisePercent = 0.0f;
    float shakedampingPercent = 0.0f;
    float shakerotationPercent = 0.0f;
    bool isShakeActive = false;
    bool isLookRotation = false;
    int32_t DataID = -1;
    int32_t UnitCountID = -1;

    // The entry and instance numbers that Number spells, kept as numbers so that an entry with
    // ten or more targets still matches its projectile (1-based; 0 for an authored entry).
    int32_t entryNumber = 0;
    int32_t instanceNumber = 0;
};

struct EffectTarget {
    engine::Ref<engine::Transform> Target;
    int32_t DataID = 0;
    int32_t UnitCountID = 0;
};

// What a caller gives one play.
struct EffectComData {
    engine::Ref<engine::Transform> BehaviorUnitTrans;
    engine::Ref<engine::Transform> BgObjectTrans;
    engine::Ref<engine::Transform> CameraNodeTrans;
    std::vector<EffectTarget> TargetUnits;
    engine::Ref<qoPlaySound> tSound;
    engine::Ref<ShakeEffect> cShake;
    engine::Quaternion Rotation = engine::Quaternion::identity();
    BattleCommon::TeamIndex UseTeamIndex = BattleCommon::TeamIndex::First;
};

// One turn-battle effect on one target.
struct EffectDeatil {
    std::shared_ptr<Action_SkillGroupEffect> Effect;
    int32_t ID = 0;
    bool IsUpdate = false;
};

// The turn battle's effects of one authored entry (Number, 1-based; 0: tied to none).
struct GroupEffectDetail {
    int32_t Number = 0;
    std::vector<EffectDeatil> Effects;
};

// What the real-time battle does for a play that carries one step of a skill group (its plan).
// The battle implements it over the plan and hands it to the play.
class RtEffectLink {
public:
    virtual ~RtEffectLink() = default;
    // The targets of the step's details tied to authored entry `entry` (1-based), resolved when
    // set-up reaches that entry: one per target unit, DataID the detail and UnitCountID its index.
    // An entry with a trigger volume also leaves its scope (the targets) and its duration in the
    // request's additional data, for the rows that read them later.
    virtual std::vector<EffectTarget> EntryTargets(int32_t entry, const EffectComSub& authored) = 0;
    // An instance tied to detail `id` and target `unitIndex` started: the step hits that target.
    virtual void StartRT(int32_t id, int32_t unitIndex, bool hitFlag) = 0;
    // A trigger volume of instance `instance` touched these nodes.
    virtual void Hit(const std::vector<engine::Transform*>& nodes, int32_t detailId, size_t instance) = 0;
    // A non-projectile instance ended.
    virtual void InstanceEnd(size_t instance) = 0;
    // The play has finished: the skill moves on to its next step.
    virtual void PlayEnd() = 0;
    virtual std::string ActionName() const = 0;
    // The battle's particle speed: the instances' start and life times are divided by it.
    virtual float ParticleSpeed() const { return 1.0f; }
    // The row that owns the trigger volume of the latest entry that had one (kept from then on):
    // its id, its volume's kind and size, and the scale of its action.
    struct VolumeRow {
        int32_t id = 0;
        EUtil::UseColliderType type = EUtil::UseColliderType::None;
        engine::Vector3 range;
        float actionScale = 1.0f;
    };
    virtual std::optional<VolumeRow> VolumeOwner() const { return std::nullopt; }
    // The battle's node for the instances of its effect players, when it has one.
    virtual engine::Transform* InstancesNode() const { return nullptr; }
    // A world boss looping its pattern: the loop's time, which each instance then lives.
    virtual std::optional<float> LoopDuration() const { return std::nullopt; }
};

// What the turn battle does for a play that carries its effect records. The battle client
// implements it and hands it to the play with the records.
class TurnEffectLink {
public:
    virtual ~TurnEffectLink() = default;
    // The node of the unit or block a target names (nullptr when none).
    virtual engine::Transform* GetTargetTransform(const std::shared_ptr<TargetInfo>& target) = 0;
    // Shows the effect on its target: its figure (when showFigure) and its state delta.
    virtual void GroupEffectTargetOn(const std::shared_ptr<Action_SkillGroupEffect>& effect,
                                     bool showFigure) = 0;
    // Applies a state delta without any figure.
    virtual void ChangeBattleInfoClient(const std::shared_ptr<ChangeGameData>& delta) = 0;
    enum class UnitSide { NotUnit, Mine, Enemy };
    // Whether the node is a unit model, and of which side.
    virtual UnitSide SideOf(engine::Transform* node) { return (void)node, UnitSide::NotUnit; }
    // The player's team in this battle.
    virtual BattleCommon::TeamIndex MyTeamIndex() { return BattleCommon::TeamIndex::First; }
    // The HUD node for the two HUD attaches (nullptr when none).
    virtual engine::Transform* GetUIIngameNode(EUtil::EffectAttach attach, bool enemy) {
        return (void)attach, (void)enemy, nullptr;
    }
};
