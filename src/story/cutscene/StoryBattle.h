// The scripted story battle of the first tutorial: characters on the blocks of a board in the
// scene "CutScene_2" walk, turn, attack, cast, die and celebrate as queued command groups say.
// Nothing is computed or saved: it is presentation only. The queue is held until the scene's
// opening camera flight ends (CutSceneAction::EndCutScene calls ProcStart). Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class qoPlaySound;
class qoVoiceSound;

namespace engine {
class Animation;
class GameObject;
class Transform;
}  // namespace engine

namespace Story {

struct StoryBattleCommand {
    enum class CommandType : int32_t {
        Attack = 0,
        Move = 1,
        Die = 2,
        Wait = 3,
        FinishSpell = 4,
        Win = 5,
        Spell = 6,
        Rotate = 7,
        ActiveObject = 8,
    };
    int32_t ID = 0;
    CommandType Type = CommandType::Wait;
    bool IsWait = false;
    bool IsFinish = false;
    int32_t GroupID = 0;
    int32_t Order = 0;
    virtual ~StoryBattleCommand() = default;
};
std::string_view CommandTypeName(StoryBattleCommand::CommandType type);

struct StoryBattleCommand_Attack : StoryBattleCommand {
    int32_t AttackIndex = 0;
    int32_t TargetIndex = 0;
    int32_t Damage = 0;
    bool CameraShake = false;
};
struct StoryBattleCommand_Move : StoryBattleCommand {
    int32_t ChIndex = 0;
    int32_t TargetBlock = 0;  // 0-based
};
struct StoryBattleCommand_Die : StoryBattleCommand {
    int32_t ChIndex = 0;
};
struct StoryBattleCommand_Wait : StoryBattleCommand {
    int32_t WaitTime = 0;  // whole seconds
    std::function<void()> Action;
};
struct StoryBattleCommand_Spell : StoryBattleCommand {
    float WaitTime = 0.0f;
    std::string EffectName;
    int32_t ChIndex = 0;
};
struct StoryBattleCommand_Rotate : StoryBattleCommand {
    int32_t ChIndex = 0;
    int32_t LookChIndex = 0;
};
struct StoryBattleCommand_Active : StoryBattleCommand {
    std::string ObjName;
};

using StoryBattleCommandPtr = std::shared_ptr<StoryBattleCommand>;

struct StoryBattleCommandGroup {
    std::vector<std::shared_ptr<StoryBattleCommandGroup>> Groups;
    std::vector<StoryBattleCommandPtr> Commands;
    bool IsWait = false;
    int32_t GroupID = 0;
    int32_t Order = 0;
    // Every sub-group and command has finished (absent lists count as finished).
    bool IsFinishAll() const;
};
using StoryBattleCommandGroupPtr = std::shared_ptr<StoryBattleCommandGroup>;

class StoryBattleController;

// One character of the story battle.
class BattleCharBody : public engine::MonoBehaviour {
public:
    // An attack clip without its hit event ends after this long (seconds).
    static constexpr float kHitWatchdog = 1.5f;
    // At or above this time scale an attack shakes no camera (the in-game option's default).

    std::string MeshName;
    engine::Ref<engine::Transform> BlockTR;
    float PhysicalSpeed = 10.0f;
    bool IsMissileAttack = false;
    std::string AttackString;
    int32_t ID = 0;
    float missileYPos = 0.3f;
    float MissileSpeed = 5.0f;
    std::string VoiceName;
    bool MyTeam = true;
    float NormalScale = 0.65f;

    engine::Ref<engine::Animation> Anim;
    std::deque<engine::Ref<engine::GameObject>> lastAttackObj;
    std::deque<bool> lastCameraShake;
    engine::Ref<BattleCharBody> target;
    bool isAttacking = false;

    void Awake() override;
    void Update() override;

    void Animate(const std::string& key, bool queueIdle);
    // The attack clip's hit event (called by name).
    void OnHit();
    void SetTeamRotation(bool myTeam, bool smooth);
    void CameraShake(BattleCharBody* onTarget);

    engine::Routine StoryAttackProc(engine::Ref<BattleCharBody> onTarget, int32_t damage, bool shake);
    engine::Routine AttackAfter(engine::Ref<engine::GameObject> attack);
    engine::Routine MissileProc(engine::Ref<engine::GameObject> missile, engine::Ref<engine::GameObject> targetObj,
                                float flightTime);
    engine::Routine StoryDieProc();
    engine::Routine StorySpellProc(std::string effectName, float seconds, std::string category);
    engine::Routine StoryMoveProc(engine::Ref<engine::Transform> targetBlock);
    engine::Routine StoryRotateProc(engine::Vector3 point);
    engine::Routine AniAndRotProc(engine::Vector3 point, std::string key, bool smooth);
    engine::Routine RotProc(engine::Quaternion targetRotation);

private:
    std::string queuedClip_;
    engine::Routine HitWatchdog();
};

class StoryBattleController : public engine::MonoBehaviour {
public:
    static StoryBattleController* Inst;

    std::vector<engine::Ref<engine::Transform>> Blocks;
    std::vector<engine::Ref<BattleCharBody>> MyCh;
    std::vector<engine::Ref<BattleCharBody>> EnemyCh;
    engine::Ref<engine::GameObject> Objects;
    int32_t LastGroup = 0;
    engine::Ref<qoPlaySound> MoveSound;    // after each walk; none: silent
    engine::Ref<qoVoiceSound> VoiceSound;  // the attackers' voices
    std::deque<StoryBattleCommandGroupPtr> _commands;
    bool _isProc = true;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    void AddAction(StoryBattleCommandGroupPtr group);
    void AddCommand(StoryBattleCommandPtr command);
    void ProcStart() { _isProc = false; }
    BattleCharBody* GetCh(int32_t id) const;

    engine::Routine DoGroup(StoryBattleCommandGroupPtr group, bool head);
    engine::Routine DoAction(StoryBattleCommandPtr command);
    engine::Routine FinishCheck(engine::Coroutine routine, StoryBattleCommandPtr command);
    engine::Routine WinProc();
    engine::Routine FinishSpell();
};

// One camera path of the story intro: told to play, it flies the camera rig along it over its
// play duration (a path of no length over a thousandth of a second); at its end the rig has
// reached the path's end volume (none for the battle view).
class StoryCameraPath : public engine::MonoBehaviour {
public:
    float playDuration = 1.0f;
    engine::Ref<engine::GameObject> rig, next;
    int32_t plays = 0;
    // Starts the flight again from the path's beginning.
    void Play();

private:
    engine::Routine Fly();
    engine::Coroutine flight_;
    bool flying_ = false;
};

// The story battle's intro camera: when the rig has passed its trigger volumes, the characters
// take their battle positions and the queue of the story battle starts a second later.
class CutSceneAction : public engine::MonoBehaviour {
public:
    bool isMoveMode = false;
    bool isEndCutScene = false;
    bool isFovMode = false;
    std::vector<engine::Ref<engine::GameObject>> CameraPath;
    std::vector<engine::Ref<engine::GameObject>> Chars;
    std::vector<engine::Ref<engine::GameObject>> BattlePos;
    engine::Ref<engine::GameObject> selectedCamera;
    engine::Ref<engine::GameObject> target;  // what the camera looks at when the intro starts
    engine::Ref<engine::GameObject> fT;      // the depth of field's focus at the end
    // The camera's depth of field: what it keeps sharp (none until the battle view).
    engine::Ref<engine::GameObject> dofFocus;
    engine::Ref<engine::GameObject> changeEffect;
    float recoveryRate = 5.0f;
    float TargetFov = 33.0f;
    bool isStart = true;

    bool IsMoveMode() const { return isMoveMode; }
    bool IsEndCutScene() const { return isEndCutScene; }
    bool IsFovMode() const { return isFovMode; }

    void Start() override;
    void LateUpdate() override;
    void SelectCamAni(int32_t index);
    void BattlePositionMove();
    void DOFTargetChange();
    void EndCutScene();

private:
    engine::Routine MovePos();
};

// Registers the scene "CutScene_2" (its blocks, characters, Objects root, controller and intro
// camera) and the story battle's answers to the character animation events.
void RegisterStoryBattleScene();

}  // namespace Story
