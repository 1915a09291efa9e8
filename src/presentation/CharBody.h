// The lobby's background skirmish: each character (CharBody) stands, walks to a target, attacks,
// counts the hits it takes and dies (a monster), sends its reward goods flying, and reacts to a
// tap. CAttackRadius, on the character's trigger child, picks targets as other characters'
// volumes stay inside it. The lobby manager owns the skirmish and answers what the characters
// ask of it (LobbySkirmish), set on every character it creates.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "engine/CharacterController.h"
#include "engine/Component.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"
#include "engine/Triggers.h"

class CharBody;
class CAttackRadius;
class UIGoodsObj;

// What the characters need of the lobby manager.
class LobbySkirmish {
public:
    virtual ~LobbySkirmish() = default;
    bool paused = false;     // the skirmish is paused
    float CharSpeed = 1.0f;  // walking speed
    int32_t HitCount = 3;    // hits that kill a monster
    int32_t damageMin = 1;   // damage figures shown, min inclusive, max exclusive
    int32_t damageMax = 10;
    engine::Vector3 vFace;  // where a waiting monster looks
    virtual bool sceneLoading() { return false; }
    virtual bool hasHud() { return true; }
    virtual bool balloonShowing() { return false; }
    virtual void ShowDamage(CharBody& body, int32_t value) { (void)body, (void)value; }
    // The goods icon of a beaten monster, made under the HUD (nullptr: none).
    virtual UIGoodsObj* MakeGoods() { return nullptr; }
    virtual engine::Vector3 GoodsPoint() { return {}; }
    virtual void Sp_NewMob() {}
    virtual void UpdateLobbyBattle() {}
    virtual bool FindMonsterOne(int32_t spawn) { return (void)spawn, true; }
    // The melee hit effect and the ranged projectile of the lobby (nullptr: none).
    virtual engine::GameObject* MakeHitEffect() { return nullptr; }
    virtual engine::GameObject* MakeMissile() { return nullptr; }
    virtual CharBody* FindMonsterTwo(int32_t spawn) { return (void)spawn, nullptr; }
};

class CharBody : public engine::MonoBehaviour {
public:
    float _gravity = 7.0f;
    float _seekPrecision = 20.0f;
    int32_t nHitDieCount = 0;
    engine::Ref<engine::CharacterController> controller;
    bool isPlayer = true;
    int32_t nSpPoint = 0;
    bool isDie = false;
    EUtil::UnitJobType AutoClass = EUtil::UnitJobType::NONE;
    EUtil::ECharState CharAssetState = EUtil::ECharState::Stand;
    std::string currentAniName;
    engine::Ref<engine::Transform> AttackTargetTransform;
    std::string AttackTargetName;
    engine::Ref<engine::Transform> _moveAttackTargetTransform;
    engine::Vector3 _faceDirection;
    engine::Vector3 _faceDirectionTarget;
    engine::Vector3 _wordMoveTarget;
    engine::Vector3 _verticalSpeed;
    engine::Vector3 _debugWordMoveTarget;
    engine::Vector3 _moveDirection;
    engine::Ref<CAttackRadius> cR;
    engine::Ref<engine::Animation> anim;
    std::string cName;
    float waitTagetFindTime = 0.5f;
    bool isWait = true;
    engine::Coroutine BalloomCoroutine;
    std::shared_ptr<LobbySkirmish> lobby;
    // The renderers that fade out when the character dies.
    std::vector<engine::Ref<engine::GameObject>> MeshList;

    void SetANi(EUtil::ECharState state, float fLength);
    void SetMoveTargetTransform(engine::Transform* target);
    void SetFaceTarget(engine::Vector3 targetPos);
    void SetFaceDirection(engine::Vector3 faceDirection) {
        _faceDirectionTarget = {faceDirection.x, 0, faceDirection.z};
    }
    engine::Vector3 MoveMotor(engine::Vector3 moveDirection, float moveSpeed, float deltaTime,
                              bool isFaceMirror);
    void SetHitCount();
    void clickAniAfter();
    engine::Routine clickAniAfter(float fLengthTime);
    engine::Routine BeforeDD();
    bool IsGrounded() const;
    // The death fade: every renderer under the character to alpha 0 in 0.7 s; the last one's
    // end sends "FinishDieMeshFade" to the character's object.
    void SettingPlayShaderMeshList();
    void PlayDieStateMeshFade();
    bool paused() const { return lobby && lobby->paused; }

    void Start() override;
    void LateUpdate() override;
    void Step(float dt);

private:
    void ClickAniEnd();
};

class CAttackRadius : public engine::MonoBehaviour, public engine::TriggerReceiver {
public:
    float _attackRange = 0.5f;
    float _attackFollowRange = 3.0f;
    engine::Ref<CharBody> _owner;

    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
};

// Grounded: the controller touches the ground, or a ray from 0.1 above the object's position
// straight down hits a layer-27 collider within 1.5 units.
bool LobbyGrounded(const engine::Transform* t, const engine::CharacterController* controller);

class GroundGravity : public engine::MonoBehaviour {
public:
    engine::Ref<engine::CharacterController> controller;
    engine::Vector3 _verticalSpeed;
    float _gravity = 20.0f;
    void Update() override;
};

// A development mover: walks by the "Horizontal" and "Vertical" axes and jumps by Space.
class CharMove : public engine::MonoBehaviour {
public:
    float speed = 1.0f;
    float jumpForce = 1.0f;
    float gravityScale = 1.0f;
    engine::Ref<engine::CharacterController> controller;
    engine::Vector3 direction;
    // Stops the mover as the paused skirmish does.
    std::shared_ptr<LobbySkirmish> lobby;
    void Start() override;
    void Update() override;
};
