/*
 * Plays scripted battle scenes from a queue of command groups. Update starts the group at the
 * head, DoGroup walks its sub-groups or commands, and DoAction turns each command into a
 * coroutine, mostly on a BattleCharBody; IsFinish flags report back when the work is done, and the
 * head leaves the queue only when its DoGroup ends. Attack effects wait in a first-in, first-out
 * list on the attacker until a hit or a landing missile hands the oldest to AttackAfter, which
 * destroys it and so ends the attack. The camera classes at the end run the intro and then call
 * the controller's ProcStart.
 */
#include "story/cutscene/StoryBattle.h"

#include <algorithm>
#include <cmath>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/Curves.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/LookRotation.h"
#include "engine/NamedCalls.h"
#include "engine/Object.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"
#include "presentation/CameraShakes.h"
#include "presentation/CameraStack.h"
#include "battle/client/InGameOption.h"
#include "battle/realtime/unit/CharAnimEvent.h"
#include "presentation/Singleton.h"

namespace Story {

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr std::string_view kStoryEffectCategory = "action";
constexpr std::string_view kAttackClip = "attack";
constexpr std::string_view kDieEffect = "fx_Char_Die";
constexpr std::string_view kDieEffectCategory = "gameprefab";

// Drops the height, so that distances are measured along the ground.
Vector3 Flat(Vector3 v) {
    v.y = 0.0f;
    return v;
}

std::string CommandLine(const StoryBattleCommand& c) {
    return std::string(CommandTypeName(c.Type)) + " ID : " + std::to_string(c.ID) + " Group : " +
           std::to_string(c.GroupID) + "  Order : " + std::to_string(c.Order);
}

}  // namespace

std::string_view CommandTypeName(StoryBattleCommand::CommandType type) {
    using T = StoryBattleCommand::CommandType;
    switch (type) {
        case T::Attack: return "Attack";
        case T::Move: return "Move";
        case T::Die: return "Die";
        case T::Wait: return "Wait";
        case T::FinishSpell: return "FinishSpell";
        case T::Win: return "Win";
        case T::Spell: return "Spell";
        case T::Rotate: return "Rotate";
        case T::ActiveObject: return "ActiveObject";
    }
    return "Unknown";
}

// Recurses through the sub-groups. Null entries are passed over, and a group with nothing in it
// counts as finished.
bool StoryBattleCommandGroup::IsFinishAll() const {
    for (const auto& g : Groups)
        if (g && !g->IsFinishAll()) return false;
    for (const auto& c : Commands)
        if (c && !c->IsFinish) return false;
    return true;
}

// ---- the controller ----------------------------------------------------------------------------

StoryBattleController* StoryBattleController::Inst = nullptr;

void StoryBattleController::Awake() {
    Inst = this;
}

void StoryBattleController::OnDestroy() {
    // The test matters when a new controller has already taken Inst before the old one is
    // destroyed; the old one must not clear it.
    if (Inst == this) Inst = nullptr;
}

void StoryBattleController::Update() {
    if (_isProc || _commands.empty()) return;
    // Set before the start: a group that ran to its end inside StartCoroutine would clear the
    // flag, and setting it afterwards would then block the queue for good.
    _isProc = true;
    StartCoroutine(DoGroup(_commands.front(), true));
}

void StoryBattleController::AddAction(StoryBattleCommandGroupPtr group) {
    if (group) _commands.push_back(std::move(group));
}

void StoryBattleController::AddCommand(StoryBattleCommandPtr command) {
    auto group = std::make_shared<StoryBattleCommandGroup>();
    group->Commands.push_back(std::move(command));
    _commands.push_back(std::move(group));
}

// An id present on both sides resolves to the character in MyCh, which is searched first.
BattleCharBody* StoryBattleController::GetCh(int32_t id) const {
    for (const auto* side : {&MyCh, &EnemyCh})
        for (const auto& c : *side)
            if (c && c->ID == id) return c.get();
    return nullptr;
}

// The group is taken by value so that this coroutine shares ownership across its waits. The loops
// also hold iterators over the waits, so the lists must not change while the group plays. Only the
// call with head set may take a group off the queue.
engine::Routine StoryBattleController::DoGroup(StoryBattleCommandGroupPtr group, bool head) {
    const std::string ids = std::to_string(group->GroupID) + "_" + std::to_string(group->Order);
    LastGroup = group->GroupID;
    Debug::Log("group Action : " + ids, DLogType::Log);
    // Fill either Groups or Commands, not both: when there are sub-groups the group's own commands
    // are not run, yet IsFinishAll still counts them.
    if (!group->Groups.empty()) {
        for (const auto& sub : group->Groups) {
            if (!sub) continue;
            engine::Coroutine r = StartCoroutine(DoGroup(sub, false));
            if (sub->IsWait) co_await r;
        }
    } else {
        for (const auto& command : group->Commands) {
            if (!command) continue;
            engine::Coroutine r = StartCoroutine(DoAction(command));
            if (command->IsWait) co_await r;
        }
    }
    // Entries without IsWait may still be playing here. A waiting group holds the queue until they
    // finish; otherwise the next group starts alongside them.
    if (group->IsWait)
        while (!group->IsFinishAll()) co_await engine::NextFrame{};
    Debug::Log("group Action End : " + ids, DLogType::Log);
    if (head && !_commands.empty() && _commands.front() == group) {
        _isProc = false;
        _commands.pop_front();
    } else {
        Debug::Log("group Action EndError : " + ids, DLogType::Log);
    }
}

engine::Routine StoryBattleController::DoAction(StoryBattleCommandPtr command) {
    using T = StoryBattleCommand::CommandType;
    Debug::Log("Command Action : " + CommandLine(*command), DLogType::Log);
    std::optional<engine::Coroutine> character;
    // A command naming no character of the board cannot play: it logs and counts as done.
    auto ch = [&](int32_t id) {
        BattleCharBody* c = GetCh(id);
        if (!c) Debug::LogWarning("[StoryBattle] no character " + std::to_string(id) + " for " + CommandLine(*command));
        return c;
    };
    // Type decides the downcast in each case, so it must match the command's real class; a
    // mismatch is undefined behaviour. A case that leaves the optional coroutine empty is finished
    // when the switch ends.
    switch (command->Type) {
        case T::Attack: {
            auto* a = static_cast<StoryBattleCommand_Attack*>(command.get());
            BattleCharBody* attacker = ch(a->AttackIndex);
            BattleCharBody* onTarget = ch(a->TargetIndex);
            if (attacker && onTarget)
                character = attacker->StartCoroutine(
                    attacker->StoryAttackProc(engine::Ref<BattleCharBody>(onTarget), a->Damage, a->CameraShake));
            break;
        }
        case T::Move: {
            auto* m = static_cast<StoryBattleCommand_Move*>(command.get());
            BattleCharBody* walker = ch(m->ChIndex);
            if (walker && m->TargetBlock >= 0 && m->TargetBlock < static_cast<int32_t>(Blocks.size()))
                character = walker->StartCoroutine(walker->StoryMoveProc(Blocks[static_cast<size_t>(m->TargetBlock)]));
            else if (walker)
                Debug::LogWarning("[StoryBattle] no block " + std::to_string(m->TargetBlock));
            break;
        }
        case T::Die: {
            if (BattleCharBody* c = ch(static_cast<StoryBattleCommand_Die*>(command.get())->ChIndex))
                character = c->StartCoroutine(c->StoryDieProc());
            break;
        }
        case T::Wait: {
            auto* w = static_cast<StoryBattleCommand_Wait*>(command.get());
            // A WaitTime below 1 does not wait at all, but the action still runs.
            if (w->WaitTime >= 1) co_await engine::WaitForSeconds{static_cast<double>(w->WaitTime)};
            if (w->Action) {
                // Calling a copy lets the action replace w->Action while it runs.
                auto action = w->Action;
                action();
            }
            break;
        }
        case T::FinishSpell: {
            // Awaited here whatever IsWait says, unlike the commands that hand over a character's
            // coroutine; the win command does the same.
            engine::Coroutine r = StartCoroutine(FinishSpell());
            co_await r;
            break;
        }
        case T::Win: {
            engine::Coroutine r = StartCoroutine(WinProc());
            co_await r;
            break;
        }
        case T::Spell: {
            auto* s = static_cast<StoryBattleCommand_Spell*>(command.get());
            if (BattleCharBody* c = ch(s->ChIndex)) {
                engine::Routine spell = c->StorySpellProc(s->EffectName, s->WaitTime, std::string(kStoryEffectCategory));
                character = c->StartCoroutine(std::move(spell));
            }
            break;
        }
        case T::Rotate: {
            auto* r = static_cast<StoryBattleCommand_Rotate*>(command.get());
            BattleCharBody* c = ch(r->ChIndex);
            BattleCharBody* look = ch(r->LookChIndex);
            // The position is read once, so the turn does not follow a character that walks on.
            if (c && look) character = c->StartCoroutine(c->StoryRotateProc(look->transform()->position()));
            break;
        }
        case T::ActiveObject: {
            auto* a = static_cast<StoryBattleCommand_Active*>(command.get());
            if (GameObject* found = CFunc::FindDeepChild(Objects.get(), a->ObjName)) found->SetActive(true);
            break;
        }
    }
    // Without IsWait this coroutine ends at once and FinishCheck sets the flag later. For example,
    // a Move without IsWait lets the next command start straight away, while a group that has
    // IsWait still holds on until the walk is over.
    if (character) {
        if (command->IsWait) {
            co_await *character;
            command->IsFinish = true;
        } else {
            StartCoroutine(FinishCheck(*character, command));
        }
    } else {
        command->IsFinish = true;
    }
    Debug::Log("Command Action End : " + CommandLine(*command), DLogType::Log);
}

engine::Routine StoryBattleController::FinishCheck(engine::Coroutine routine, StoryBattleCommandPtr command) {
    co_await routine;
    command->IsFinish = true;
}

// Waits for nothing, so the command is finished while the victory clips are still running.
engine::Routine StoryBattleController::WinProc() {
    for (const auto& c : MyCh)
        if (c) c->Animate("victory", false);
    co_return;
}

// The first character of MyCh swings, and 0.1 seconds later each enemy gets the damage effect.
// After 1.5 seconds the enemies still active start StoryDieProc, whose one second fits into the
// last 1.5-second wait, so the whole takes about 3.1 seconds. Enemies that died earlier are
// inactive and are passed over.
engine::Routine StoryBattleController::FinishSpell() {
    if (!MyCh.empty() && MyCh.front()) MyCh.front()->Animate("attack", true);
    co_await engine::WaitForSeconds{0.1};
    for (const auto& e : EnemyCh) {
        if (!e) continue;
        if (GameObject* fx = ResourceLoader::LoadInst("action", "Redurar_Damage")) {
            fx->transform()->SetParent(e->transform(), false);
            fx->transform()->set_localPosition(Vector3::zero());
            fx->transform()->set_localRotation(engine::Quaternion::identity());
            fx->transform()->set_localScale(Vector3::one());
            if (fx->transform()->childCount() > 0) fx->transform()->GetChild(0)->gameObject()->SetActive(true);
        }
    }
    co_await engine::WaitForSeconds{1.5};
    for (const auto& e : EnemyCh)
        if (e && e->gameObject()->activeSelf()) e->StartCoroutine(e->StoryDieProc());
    co_await engine::WaitForSeconds{1.5};
}

// ---- a character -------------------------------------------------------------------------------

void BattleCharBody::Awake() {
    // Raises the authored speed once per instance: 10 becomes 13. Both the flight itself and its
    // time limit use the raised value.
    MissileSpeed *= 1.3f;
    Anim = engine::Ref<engine::Animation>(GetComponentInChildren<engine::Animation>(true));
}

void BattleCharBody::Update() {
    // The idle clip queued behind the one that has ended.
    engine::Animation* anim = Anim.get();
    if (!queuedClip_.empty() && anim && !anim->isPlaying()) {
        const std::string next = std::move(queuedClip_);
        // A moved-from string has an unspecified value, so it is cleared explicitly; leftover text
        // would start the clip again later.
        queuedClip_.clear();
        anim->Play(next);
    }
}

// While isAttacking is set every request is refused, "damage" and "dead" included, until OnHit
// clears it. Clip names are built from the mesh, so "knight" with "go" plays "knight_go". With
// queueIdle the idle clip waits in queuedClip_ for Update to start it once the current clip has
// stopped; a clip that loops would hold it back.
void BattleCharBody::Animate(const std::string& key, bool queueIdle) {
    if (isAttacking) {
        Debug::Log("IsAttacking" + MeshName, DLogType::Log);
        return;
    }
    if (key == "attack") {
        isAttacking = true;
        StartCoroutine(HitWatchdog());
    }
    queuedClip_.clear();
    if (engine::Animation* anim = Anim.get()) {
        anim->Stop();
        const std::string clip = MeshName + "_" + key;
        if (engine::AnimationState* state = (*anim)[clip]) state->speed = 1.0f;
        anim->Play(clip);
    }
    if (queueIdle) queuedClip_ = MeshName + "_idle";
}

// Keeps a clip without a hit from leaving isAttacking set, which would block further animations
// and the attack that waits on the flag.
engine::Routine BattleCharBody::HitWatchdog() {
    co_await engine::WaitForSeconds{kHitWatchdog};
    if (isAttacking) {
        Debug::LogWarning("[StoryBattle] " + MeshName + ": the attack clip had no hit; it lands now");
        OnHit();
    }
}

// Ends the swing. For a melee attack it also releases the oldest waiting effect; a missile
// attacker's effect stays in the list until the missile lands. The entry is popped before
// AttackAfter starts, so another hit takes the next one.
void BattleCharBody::OnHit() {
    isAttacking = false;
    if (!IsMissileAttack && !lastAttackObj.empty()) {
        engine::Ref<GameObject> fx = lastAttackObj.front();
        lastAttackObj.pop_front();
        StartCoroutine(AttackAfter(fx));
    }
}

void BattleCharBody::SetTeamRotation(bool myTeam, bool smooth) {
    const engine::Quaternion yaw = engine::Quaternion::Euler(0.0f, myTeam ? 90.0f : -90.0f, 0.0f);
    if (smooth)
        StartCoroutine(RotProc(yaw));
    else
        transform()->set_localRotation(yaw);
    // The enemy side is mirrored as well as turned: a NormalScale of 1 gives (-1, 1, 1).
    transform()->set_localScale({myTeam ? NormalScale : -NormalScale, NormalScale, NormalScale});
}

void BattleCharBody::CameraShake(BattleCharBody* onTarget) {
    (void)onTarget;
    ShakeEffect* shake = Singleton<CameraManager>::IsEmpty() ? nullptr : CameraManager::Ins()->ShakeCam.get();
    if (!shake) {
        Debug::LogError("Not Find CameraShake");
        return;
    }
    // Shakes are left out once the game runs at or above the configured time scale.
    if (engine::Time::timeScale() < BattleClient::TovInGameOption::Get().DisableCameraShakeTime) shake->FireShake(45, 0.1f, 2, 2, 0.5f, 0, 0.3f, 0);
}

// Loads the effect, places it on the target's block, faces the target and swings. With an effect,
// the coroutine ends only when that object is gone, normally through AttackAfter, so a command
// that waits on it covers the whole blow. Without one, it ends after the hit and the target's
// flinch.
engine::Routine BattleCharBody::StoryAttackProc(engine::Ref<BattleCharBody> onTarget, int32_t damage, bool shake) {
    (void)damage;  // authored, never shown
    if (!onTarget) co_return;
    GameObject* fx = AttackString.empty() ? nullptr : ResourceLoader::LoadInst("action", AttackString);
    engine::Ref<GameObject> fxRef(fx);
    if (fx) {
        lastAttackObj.push_back(fxRef);
        // Pushed together with the effect, so that AttackAfter can take one shake entry for each
        // attack; pushing one without the other would pair shakes with the wrong blows.
        lastCameraShake.push_back(shake);
    }
    target = onTarget;
    if (!VoiceName.empty())
        if (qoVoiceSound* voice = StoryBattleController::Inst ? StoryBattleController::Inst->VoiceSound.get() : nullptr) {
            voice->saveclip = SoundManager::LoadClip(CFunc::Mirror.SelectVoice, VoiceName);
            voice->Play();
        }
    if (fx) {
        if (engine::Transform* block = onTarget->BlockTR.get()) fx->transform()->SetParent(block, false);
        const Vector3 d = onTarget->transform()->position() - transform()->position();
        // A zero vector has no direction to look along, so attacker and target at the same spot
        // keep the effect's rotation.
        if (d.sqrMagnitude() > 0.0f) fx->transform()->set_rotation(engine::LookRotation(d));
        fx->transform()->set_localPosition(Vector3::zero());
    }
    {
        engine::Routine face = AniAndRotProc(onTarget->transform()->position(), std::string(kAttackClip), false);
        engine::Coroutine turn = StartCoroutine(std::move(face));
        co_await turn;
    }
    if (!fx) {
        // No attack effect: the blow lands on the hit (or the watchdog) and the target flinches.
        while (isAttacking) co_await engine::NextFrame{};
        if (onTarget) onTarget->Animate("damage", true);
        co_return;
    }
    if (IsMissileAttack) {
        if (engine::Transform* start = fx->transform()->Find("arrow_start")) {
            start->set_position(transform()->position());
            start->gameObject()->SetActive(true);
            co_await engine::WaitForSeconds{0.15};
        }
        // The effect is looked up again through fxRef because it may have been destroyed during
        // the wait above.
        engine::Transform* missile = fxRef ? fxRef->transform()->Find("MissileObj") : nullptr;
        if (missile && onTarget) {
            missile->set_position(transform()->position() + Vector3{0.0f, missileYPos, 0.0f});
            missile->gameObject()->SetActive(true);
            const float d = Vector3::Distance(onTarget->transform()->position(), missile->position());
            // The last argument is the time limit in seconds: a distance of 26 at speed 13 gives
            // 2.
            StartCoroutine(MissileProc(engine::Ref<GameObject>(missile->gameObject()),
                                       engine::Ref<GameObject>(onTarget->gameObject()), d / MissileSpeed));
        } else if (!lastAttackObj.empty()) {
            engine::Ref<GameObject> oldest = lastAttackObj.front();
            lastAttackObj.pop_front();
            StartCoroutine(AttackAfter(oldest));
        }
    }
    while (fxRef) co_await engine::NextFrame{};
}

engine::Routine BattleCharBody::AttackAfter(engine::Ref<GameObject> attack) {
    if (!attack) {
        Debug::Log("[AttackAfter] attack is null 1", DLogType::Log);
        co_return;
    }
    for (const char* child : {"AttackAction", "DamageAction"})
        if (engine::Transform* t = attack->transform()->Find(child)) t->gameObject()->SetActive(true);
    if (BattleCharBody* t = target.get()) t->Animate("damage", true);
    if (!lastCameraShake.empty()) {
        const bool shake = lastCameraShake.front();
        lastCameraShake.pop_front();
        if (shake) CameraShake(target.get());
    }
    co_await engine::WaitForSeconds{0.2};
    if (GameObject* a = attack.get())
        engine::Object::Destroy(a);
    else
        Debug::Log("[AttackAfter] attack is null 2", DLogType::Log);
}

// Homes in on the target, whose position is read again each frame. It lands within 0.1 of the
// target on the ground, ignoring height because the missile flies missileYPos above it, or when
// flightTime has passed. The limit is needed because a step can jump the small radius: at speed 13
// and 30 frames a second each step is about 0.43. The first flag lets the missile move at least
// once before the distance counts.
engine::Routine BattleCharBody::MissileProc(engine::Ref<GameObject> missile, engine::Ref<GameObject> targetObj,
                                            float flightTime) {
    float elapsed = 0.0f;
    bool first = true;
    auto land = [this] {
        if (lastAttackObj.empty()) return;
        engine::Ref<GameObject> oldest = lastAttackObj.front();
        lastAttackObj.pop_front();
        StartCoroutine(AttackAfter(oldest));
    };
    while (missile && targetObj) {
        engine::Transform* m = missile->transform();
        const Vector3 to = targetObj->transform()->position();
        if (!first && Vector3::Distance(Flat(to), Flat(m->position())) <= 0.1f) {
            land();
            missile->SetActive(false);
            co_return;
        }
        first = false;
        const Vector3 dir = (to + Vector3{0.0f, missileYPos, 0.0f} - m->position()).normalized();
        const float dt = engine::Time::deltaTime();
        m->set_position(m->position() + dir * (MissileSpeed * dt));
        if (dir.sqrMagnitude() > 0.0f) m->set_rotation(engine::LookRotation(dir));
        elapsed += dt;
        if (elapsed > flightTime) {
            land();
            missile->SetActive(false);
            co_return;
        }
        co_await engine::NextFrame{};
    }
}

// The death effect plays beside the clip, and after one second the character is switched off,
// which FinishSpell later reads as already dead.
engine::Routine BattleCharBody::StoryDieProc() {
    Animate("dead", false);
    engine::Routine fade = StorySpellProc(std::string(kDieEffect), 1.0f, std::string(kDieEffectCategory));
    StartCoroutine(std::move(fade));
    co_await engine::WaitForSeconds{1.0};
    gameObject()->SetActive(false);
}

// A missing effect is only logged and the wait still takes place, so the timing of the scene stays
// the same. With seconds at zero or below, the effect is destroyed straight away.
engine::Routine BattleCharBody::StorySpellProc(std::string effectName, float seconds, std::string category) {
    GameObject* fx = effectName.empty() ? nullptr : ResourceLoader::LoadInst(category, effectName);
    engine::Ref<GameObject> fxRef(fx);
    if (fx) {
        fx->transform()->SetParent(transform(), false);
        fx->transform()->set_localPosition(Vector3::zero());
        fx->transform()->set_localScale(Vector3::one());
        for (int32_t i = 0; i < fx->transform()->childCount(); ++i) fx->transform()->GetChild(i)->gameObject()->SetActive(true);
    } else {
        Debug::LogWarning("[StoryBattle] no effect \"" + effectName + "\" in " + category);
    }
    if (seconds > 0.0f) co_await engine::WaitForSeconds{seconds};
    if (GameObject* f = fxRef.get()) engine::Object::Destroy(f);
}

engine::Routine BattleCharBody::StoryMoveProc(engine::Ref<engine::Transform> targetBlock) {
    if (!targetBlock) co_return;
    // Read before BlockTR changes below, so the walk starts from the old block. BlockTR then names
    // the new block from the first step, and an attack during the walk puts its effect there.
    const Vector3 from = Flat(BlockTR ? BlockTR->position() : transform()->position());
    BlockTR = targetBlock;
    const Vector3 to = Flat(targetBlock->position());
    const float span = Vector3::Distance(from, to);
    float elapsed = 0.0f;
    Animate("go", false);
    // Ends on arrival or after one second, whichever is first. From x 0 to x 3 at PhysicalSpeed 6
    // the walk takes about half a second; a step past the span is cut back to the target.
    while (true) {
        const Vector3 dir = (to - from).normalized();
        Vector3 p = Flat(transform()->position()) + dir * (PhysicalSpeed * engine::Time::deltaTime());
        p.y = 0.0f;
        if (Vector3::Distance(from, p) > span) p = to;
        transform()->set_position(p);
        elapsed += engine::Time::deltaTime();
        if (elapsed > 1.0f) break;
        co_await engine::NextFrame{};
        if (Vector3::Distance(from, Flat(transform()->position())) >= span) break;
    }
    Animate("idle", false);
    co_await engine::WaitForSeconds{0.1};
    if (StoryBattleController* c = StoryBattleController::Inst)
        if (qoPlaySound* sound = c->MoveSound.get()) sound->Play();
}

engine::Routine BattleCharBody::StoryRotateProc(Vector3 point) {
    engine::Routine turn = AniAndRotProc(point, std::string(), true);
    engine::Coroutine r = StartCoroutine(std::move(turn));
    co_await r;
}

// Removing the height keeps the character upright when the point is higher or lower. A smooth turn
// is awaited before the clip starts, otherwise the rotation snaps; an empty key turns without a
// clip.
engine::Routine BattleCharBody::AniAndRotProc(Vector3 point, std::string key, bool smooth) {
    Vector3 dir = (point - transform()->position()).normalized();
    dir.y = 0.0f;
    const engine::Quaternion look = engine::LookRotation(dir);
    if (smooth) {
        engine::Coroutine r = StartCoroutine(RotProc(look));
        co_await r;
    } else {
        transform()->set_rotation(look);
    }
    if (!key.empty()) Animate(key, true);
}

engine::Routine BattleCharBody::RotProc(engine::Quaternion targetRotation) {
    // The absolute value is needed because a quaternion and its negative are the same rotation.
    // The dot is the cosine of half the angle, so 0.999999 stops the turn at about 0.16 degrees.
    // Each step covers a share of what is left, a sixth at 60 frames a second, so the turn slows
    // towards its end.
    while (std::fabs(engine::Quaternion::Dot(transform()->rotation(), targetRotation)) <= 0.999999f) {
        transform()->set_rotation(engine::Curves::Slerp(transform()->rotation(), targetRotation, engine::Time::deltaTime() * 10.0f));
        co_await engine::NextFrame{};
    }
}

// In this file only HitWatchdog calls OnHit directly; the registration makes it callable by name,
// so a rename must cover that name too.
TOV_REGISTER_CALL(BattleCharBody, OnHit);

// ---- the intro camera --------------------------------------------------------------------------

void StoryCameraPath::Play() {
    ++plays;
    if (flying_) StopCoroutine(flight_);
    flight_ = StartCoroutine(Fly());
    flying_ = true;
}

engine::Routine StoryCameraPath::Fly() {
    co_await engine::WaitForSeconds{playDuration > 0.0f ? playDuration : 0.001f};
    flying_ = false;
    // The rig is placed at next only when the flight is over; a restarted flight drops the earlier
    // jump.
    if (rig && next) rig->transform()->set_position(next->transform()->position());
}

void CutSceneAction::Start() {
    isMoveMode = true;
    if (GameObject* cam = selectedCamera.get(); cam && target) engine::LookAt(cam->transform(), target->transform()->position());
    if (isStart) SelectCamAni(0);
}

// Leaves at most one path active; an index outside the list switches them all off. The chosen path
// is activated before Play, which starts a coroutine on it.
void CutSceneAction::SelectCamAni(int32_t index) {
    for (size_t i = 0; i < CameraPath.size(); ++i) {
        GameObject* path = CameraPath[i].get();
        if (!path) continue;
        if (static_cast<int32_t>(i) != index) {
            path->SetActive(false);
            continue;
        }
        path->SetActive(true);
        if (auto* flight = path->GetComponent<StoryCameraPath>()) flight->Play();
    }
}

void CutSceneAction::LateUpdate() {
    if (!isFovMode) return;
    engine::Camera* cam = selectedCamera ? selectedCamera->GetComponent<engine::Camera>() : nullptr;
    if (!cam) {
        isFovMode = false;
        return;
    }
    // Narrows the view at a steady rate and stops exactly on TargetFov: from 60 to 40 at a
    // recoveryRate of 20 takes one second. A view already below the target jumps up to it at once.
    cam->fieldOfView = std::max(TargetFov, cam->fieldOfView - recoveryRate * engine::Time::deltaTime());
    if (cam->fieldOfView <= TargetFov) isFovMode = false;
}

void CutSceneAction::BattlePositionMove() {
    StartCoroutine(MovePos());
}

engine::Routine CutSceneAction::MovePos() {
    isMoveMode = false;
    // Picks the fifth path; with fewer entries no path stays active.
    SelectCamAni(4);
    // Characters and positions pair up by index, and the shorter list sets the limit. Parenting
    // comes first, because the scale, position and rotation that follow are relative to the new
    // parent.
    for (size_t i = 0; i < Chars.size() && i < BattlePos.size(); ++i) {
        GameObject* ch = Chars[i].get();
        GameObject* pos = BattlePos[i].get();
        if (!ch || !pos) continue;
        ch->transform()->SetParent(pos->transform(), false);
        ch->transform()->set_localScale({0.65f, 0.65f, 0.65f});
        ch->transform()->set_localPosition(Vector3::zero());
        ch->transform()->set_localRotation(engine::Quaternion::identity());
        if (auto* anim = ch->GetComponentInChildren<engine::Animation>(true)) anim->Play(ch->name() + "_idle");
    }
    DOFTargetChange();
    isFovMode = true;
    co_await engine::WaitForSeconds{1.0};
    EndCutScene();
}

void CutSceneAction::DOFTargetChange() {
    dofFocus = fT;
}

void CutSceneAction::EndCutScene() {
    // Set before ProcStart, so code run from there already sees the intro as over. Without a
    // controller only the flag changes.
    isEndCutScene = true;
    if (StoryBattleController* c = StoryBattleController::Inst) c->ProcStart();
}

}  // namespace Story
