/*
 * Drives the lobby's background characters and settles who fights whom. A trigger volume picks an
 * opponent and writes it into its owner as both attack target and walk target; the late update
 * then walks and turns the owner towards it and switches to the attack clip once in range. Counted
 * hits lead to a death that stops the stepping, fades the renderers and, after a delay, asks the
 * lobby to go on. Trigger and step share the target references and the character state, so a
 * walking or attacking character whose attack target is empty falls back to idle. Two simple
 * movers reuse the same ground test.
 */
#include "presentation/CharBody.h"

#include <algorithm>

#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Material.h"
#include "engine/Tween.h"
#include "engine/LookRotation.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "presentation/UIGoodsObj.h"
#include "ui/widgets/UIRandom.h"

namespace {

using engine::Vector3;
using State = EUtil::ECharState;

constexpr int32_t kGroundLayer = 27;
constexpr float kWorldGravityY = -9.81f;

bool IsZero(Vector3 v) {
    return v == Vector3::zero();
}

// Turns the direction as a rotation and blends the length linearly. The clamp keeps a long frame
// from overshooting: with a seek precision of 20, a 0.02 s step gives t = 0.4, while a 0.1 s step
// gives 2, cut to 1, which lands on the target direction.
Vector3 SlerpDirection(Vector3 from, Vector3 to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    const engine::Quaternion a = engine::LookRotation(from), b = engine::LookRotation(to);
    const float len = from.magnitude() + (to.magnitude() - from.magnitude()) * t;
    return (engine::Curves::Slerp(a, b, t) * Vector3::forward()) * len;
}

}  // namespace

// Sets the state directly instead of through SetANi, so no clip is started here.
void CharBody::Start() {
    nHitDieCount = 0;
    controller = GetComponent<engine::CharacterController>();
    CharAssetState = State::Stand;
}

bool LobbyGrounded(const engine::Transform* t, const engine::CharacterController* controller) {
    if (controller && controller->isGrounded()) return true;
    const engine::Ray ray{t->position() + Vector3{0, 0.1f, 0}, Vector3{0, -1, 0}};
    engine::RaycastHit hit;
    // The mask admits the ground layer alone. As the ray starts 0.1 above the position, its 1.5
    // units reach 1.4 below it.
    return engine::Physics::Raycast(ray, hit, 1.5f, 1 << kGroundLayer);
}

bool CharBody::IsGrounded() const {
    return LobbyGrounded(transform(), controller.get());
}

void GroundGravity::Update() {
    // The value is already a displacement for this frame, not a speed: gravity 20 at a 0.02 s step
    // gives -0.4, which goes to Move without another time factor. Off the ground it is zero, so
    // this component does not make an object fall.
    const Vector3 v = LobbyGrounded(transform(), controller.get())
                          ? Vector3{0, -_gravity * engine::Time::deltaTime(), 0}
                          : Vector3{};
    _verticalSpeed = v;
    if (engine::CharacterController* c = controller.get(); c && c->enabled() && !IsZero(v)) c->Move(v);
}

void CharMove::Start() {
    controller = GetComponent<engine::CharacterController>();
}

void CharMove::Update() {
    if (lobby && lobby->paused) return;
    const float dt = engine::Time::deltaTime();
    direction.x = engine::Input::GetAxis("Horizontal") * speed;
    direction.z = engine::Input::GetAxis("Vertical") * speed;
    // In the air the vertical speed adds up from frame to frame; on the ground it is set afresh,
    // so the speed of an earlier fall is not carried along, and the -1 keeps the controller
    // pressed down.
    if (!LobbyGrounded(transform(), controller.get()))
        direction.y += kWorldGravityY * gravityScale * dt;
    else if (engine::Input::GetKeyDown(engine::KeyCode::Space))
        direction.y = jumpForce;
    else
        direction.y = -1.0f;
    if (engine::CharacterController* c = controller.get()) c->Move(direction * dt);
}

// Clip names are cName plus a suffix, such as "_idle". A state without a suffix is still stored,
// but leaves the clip, currentAniName and the timer as they were. The length counts for Victory
// only.
void CharBody::SetANi(State state, float fLength) {
    CharAssetState = state;
    const char* suffix = nullptr;
    switch (state) {
        case State::Stand:
            suffix = "_idle";
            break;
        case State::Move:
            suffix = "_go";
            break;
        case State::Attack:
            suffix = "_attack";
            break;
        case State::Skill:
            suffix = "_skill";
            break;
        case State::Die:
            suffix = "_dead";
            break;
        case State::Victory:
            suffix = "_victory";
            break;
        default:
            return;
    }
    const std::string clip = cName + suffix;
    if (engine::Animation* a = anim.get()) {
        if (engine::AnimationState* s = (*a)[clip]) {
            if (state == State::Victory) s->wrapMode = engine::WrapMode::Loop;
            // Playing from the start is the rewind; the dead clip goes on where it stands.
            const float keep = s->time;
            a->Play(clip);
            if (state == State::Die) s->time = keep;
        }
    }
    // The name is recorded even when the animation has no such clip.
    currentAniName = clip;
    if (state == State::Victory) {
        // A repeated victory restarts the wait; without the stop, the older timer would end the
        // new animation early.
        if (!BalloomCoroutine.done()) StopCoroutine(BalloomCoroutine);
        BalloomCoroutine = StartCoroutine(clickAniAfter(fLength));
    }
}

void CharBody::SetMoveTargetTransform(engine::Transform* target) {
    _wordMoveTarget = Vector3::zero();
    _debugWordMoveTarget = Vector3::zero();
    _moveAttackTargetTransform = target;
    SetANi(State::Move, 0);
}

void CharBody::SetFaceTarget(Vector3 targetPos) {
    // While walking, MoveMotor sets the facing from the walk direction, so a request made then is
    // dropped.
    if (!IsZero(_moveDirection)) return;
    const Vector3 d = (targetPos - transform()->position()).normalized();
    _faceDirectionTarget = {d.x, 0, d.z};
}

Vector3 CharBody::MoveMotor(Vector3 moveDirection, float moveSpeed, float deltaTime, bool isFaceMirror) {
    // Without a direction nothing moves, the downward push included, so gravity acts on a walking
    // character only.
    if (IsZero(moveDirection)) return Vector3::zero();
    _faceDirectionTarget = {moveDirection.x, 0, moveDirection.z};
    if (isFaceMirror) _faceDirectionTarget = {-_faceDirectionTarget.x, 0, -_faceDirectionTarget.z};
    // _verticalSpeed already holds a per-frame displacement, hence no deltaTime on it. The result
    // returned is the motion asked for, not the distance the controller really covered.
    const Vector3 displacement = moveDirection * moveSpeed * deltaTime + _verticalSpeed;
    if (engine::CharacterController* c = controller.get(); c && c->enabled() && !IsZero(displacement))
        c->Move(displacement);
    return displacement;
}

void CharBody::LateUpdate() {
    Step(engine::Time::deltaTime());
}

// The order matters: the vertical push and the destination are settled before MoveMotor uses them,
// and the idle checks come last, so they see the state this step has set.
void CharBody::Step(float dt) {
    if (paused() || isDie) return;
    _faceDirection = transform()->rotation() * Vector3::forward();
    // Gravity: only a grounded character is pressed down.
    if (IsGrounded())
        _verticalSpeed.y = -_gravity * dt;
    else
        _verticalSpeed = Vector3::zero();
    // Walk destination.
    Vector3 destination;
    float range = 0.0f;
    // A live target transform wins over the fixed point. The zero vector stands for "no
    // destination".
    if (engine::Transform* t = _moveAttackTargetTransform.get()) {
        destination = t->position();
        range = cR ? cR->_attackRange : 0.5f;
    } else if (!IsZero(_wordMoveTarget)) {
        destination = _wordMoveTarget;
        range = 0.1f;
    }
    _debugWordMoveTarget = destination;
    if (!IsZero(destination)) {
        const Vector3 offset = destination - transform()->position();
        // Squares are compared to save the root, and height counts here although the walk
        // direction is flattened. With range 0.5, an offset of (0.3, 0, 0.3) gives 0.18 against
        // 0.25 and has arrived.
        if (offset.sqrMagnitude() <= range * range) {
            _wordMoveTarget = Vector3::zero();
            _moveDirection = Vector3::zero();
            _moveAttackTargetTransform.reset();
            // If the walk had no attack target, the check at the end of this step turns Attack
            // into Stand at once.
            SetANi(State::Attack, 0);
        } else {
            _moveDirection = Vector3{offset.x, 0, offset.z}.normalized();
        }
    }
    // Facing.
    if (!IsZero(_faceDirectionTarget) && !(_faceDirectionTarget == _faceDirection)) {
        _faceDirection = SlerpDirection(_faceDirection, _faceDirectionTarget, _seekPrecision * dt);
        transform()->set_rotation(engine::LookRotation(_faceDirection));
    }
    const Vector3 p0 = transform()->position();
    MoveMotor(_moveDirection, std::max(lobby ? lobby->CharSpeed : 0.0f, 0.0f), dt, false);
    // An unchanged position means the walker is blocked. Only the animation goes to idle;
    // direction and target stay, so it keeps pushing on in later steps. The state test avoids
    // restarting the idle clip each frame.
    if (!IsZero(_moveDirection) && _moveAttackTargetTransform && transform()->position() == p0 &&
        CharAssetState != State::Stand)
        SetANi(State::Stand, 0);
    if ((CharAssetState == State::Attack || CharAssetState == State::Move) && !AttackTargetTransform)
        SetANi(State::Stand, 0);
}

void CharBody::SetHitCount() {
    // Hits that arrive under these conditions are not counted at all, so they do not bring the
    // death closer.
    if (isPlayer || !lobby || lobby->sceneLoading() || !lobby->hasHud() || lobby->balloonShowing()) return;
    if (UIRandom::value() < 0.5f) {
        // The maximum is exclusive: 1 to 10 gives a span of 9, and a random 0.99 yields 8, shown
        // as 9. The cap at span - 1 keeps a random value of exactly 1 from showing 10.
        const int32_t span = std::max(lobby->damageMax - lobby->damageMin, 1);
        const int32_t value =
            lobby->damageMin + std::min(static_cast<int32_t>(UIRandom::value() * span), span - 1);
        lobby->ShowDamage(*this, value);
    }
    ++nHitDieCount;
    if (nHitDieCount != lobby->HitCount || isDie) return;
    // Set before the callbacks below, so that Step stops and the attack volumes pass this
    // character over; further hits cannot repeat the death.
    isDie = true;
    if (UIGoodsObj* goods = lobby->MakeGoods()) {
        goods->gameObject()->set_name("UI_Goods");
        goods->Setup(transform()->localPosition(), lobby->GoodsPoint(), 0);
    }
    SetANi(State::Die, 0);
    // The fade works on the list gathered here, so this call must come first.
    SettingPlayShaderMeshList();
    PlayDieStateMeshFade();
    lobby->Sp_NewMob();
    StartCoroutine(BeforeDD());
}

void CharBody::SettingPlayShaderMeshList() {
    MeshList.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true))
        MeshList.push_back(r->gameObject());
}

void CharBody::PlayDieStateMeshFade() {
    for (size_t i = 0; i < MeshList.size(); ++i) {
        engine::GameObject* go = MeshList[i].get();
        engine::Renderer* r = go ? go->GetComponent<engine::Renderer>() : nullptr;
        if (!r || !r->sharedMaterial) continue;
        engine::Ref<engine::Renderer> keep = r;
        const bool last = i + 1 == MeshList.size();
        engine::Ref<engine::GameObject> self = gameObject();
        engine::Tween::Value(
            go, 1.0f, 0.0f, 0.7f, engine::EaseType::linear,
            [keep](float alpha) {
                if (engine::Renderer* rr = keep.get()) {
                    const engine::MaterialPtr m = rr->material();
                    // The whole colour is read back and only w, the alpha, is replaced, which
                    // keeps the tint.
                    engine::Vector4 c = m->GetVector("_Color");
                    c.w = alpha;
                    m->SetVector("_Color", c);
                }
            },
            [self, last] {
                if (engine::GameObject* me = self.get(); me && last)
                    me->SendMessage("FinishDieMeshFade", {}, engine::SendMessageOptions::DontRequireReceiver);
            });
    }
}

engine::Routine CharBody::BeforeDD() {
    // The 0.7 s fade is over well before this ends. The lobby is tested again because it may have
    // been unset meanwhile.
    co_await engine::WaitForSeconds{1.8};
    if (lobby) lobby->UpdateLobbyBattle();
}

void CharBody::ClickAniEnd() {
    transform()->set_localScale(Vector3::one());
    if (engine::CharacterController* c = controller.get()) c->set_enabled(true);
    SetANi(State::Stand, 0);
    AttackTargetTransform.reset();
}

void CharBody::clickAniAfter() {
    // Stopping the timer keeps it from running the same ending a second time later. The timed
    // overload calls ClickAniEnd directly and so does not stop itself.
    if (!BalloomCoroutine.done()) StopCoroutine(BalloomCoroutine);
    BalloomCoroutine = engine::Coroutine{};
    ClickAniEnd();
}

engine::Routine CharBody::clickAniAfter(float fLengthTime) {
    co_await engine::WaitForSeconds{fLengthTime};
    ClickAniEnd();
}

void CAttackRadius::Start() {
    // Without a parent that carries a CharBody the owner stays empty and the volume ignores what
    // touches it.
    if (engine::Transform* parent = transform()->parent())
        _owner = parent->gameObject()->GetComponent<CharBody>();
}

void CAttackRadius::OnTriggerStay(engine::Collider* other) {
    CharBody* owner = _owner.get();
    if (!owner || !owner->lobby || owner->paused() || owner->CharAssetState == EUtil::ECharState::Victory)
        return;
    if (!other || !other->gameObject()) return;
    engine::GameObject* go = other->gameObject();
    // The other side's character: a monster's body volume, or a player's trigger child.
    CharBody* candidate = nullptr;
    // A player finds the CharBody on the touched object itself, a monster on that object's parent.
    // A player also picks only while standing idle, and the lobby may replace its choice with
    // another monster.
    if (owner->isPlayer) {
        candidate = go->GetComponent<CharBody>();
        if (!candidate || candidate->isPlayer) return;
        if (owner->CharAssetState != EUtil::ECharState::Stand || owner->AttackTargetTransform) return;
        if (candidate->isDie) return;
        if (!owner->lobby->FindMonsterOne(candidate->nSpPoint)) {
            candidate = owner->lobby->FindMonsterTwo(candidate->nSpPoint);
            if (!candidate) return;
        }
    } else {
        engine::GameObject* parent = go->parentObject();
        CharBody* player = parent ? parent->GetComponent<CharBody>() : nullptr;
        if (!player || !player->isPlayer) return;
        // A waiting monster snaps to face vFace and takes no target, even with a player inside its
        // volume.
        if (owner->isWait) {
            const Vector3 d = (owner->lobby->vFace - owner->transform()->position()).normalized();
            owner->transform()->set_rotation(engine::LookRotation(d));
            return;
        }
        if (owner->AttackTargetTransform) return;
        candidate = player;
        if (candidate->isDie) return;
    }
    // The attack target has to be set together with the walk target, or Step would put the walker
    // back to Stand in its next pass.
    owner->AttackTargetTransform = candidate->transform();
    owner->AttackTargetName = candidate->gameObject()->name();
    owner->SetFaceTarget(candidate->transform()->position());
    owner->SetMoveTargetTransform(owner->AttackTargetTransform.get());
}
