/*
 * Plays an authored effect as a timed sequence of spawned objects, sounds and camera shakes.
 * Firing stores the battle data and expands each authored entry into instances with their own
 * start, duration, place and target; the per-frame advance then starts, moves and ends them
 * against one play clock. An entry that follows a projectile entry waits until the first shot
 * lands, and its times count from there. Starts and ends are passed to either the turn battle's
 * link or the real-time one, which may end the play from inside a callback, so the loops check the
 * running flag after such calls. A deadline closes whatever is still open, and completion notifies
 * the owner before the objects are destroyed.
 */
#include "presentation/EffectCom.h"

#include <algorithm>
#include <optional>

#include "battle/rules/BattleMessage.h"
#include "core/CFunc.h"
#include "core/CFunc_Render.h"
#include "sound/qoPlaySound.h"
#include "state/StageFlow.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/Time.h"
#include "engine/Triggers.h"
#include "presentation/CameraShakes.h"
#include "presentation/EffectComNode.h"

using engine::Vector3;
using EUtil::EffectAttach;
using EUtil::EffectAttachNode;
using Side = TurnEffectLink::UnitSide;

namespace {

bool IsProjectile(const EffectComSub& s) {
    return s.effectType == EUtil::EffectType::Projecttile;
}

// Nodes that are neither top nor middle, such as the down, eye and mouse ones, add no height.
float NodeHeight(EffectAttachNode node, float top, float middle) {
    switch (node) {
        case EffectAttachNode::None_Top:
        case EffectAttachNode::Char_Top:
        case EffectAttachNode::Worldchar_Top:
            return top;
        case EffectAttachNode::None_Middle:
        case EffectAttachNode::Char_Middle:
        case EffectAttachNode::Worldchar_Middle:
        case EffectAttachNode::Worldchar_Middleleftright:
            return middle;
        default:
            return 0.0f;
    }
}

bool IsHudAttach(EffectAttach a) {
    return a == EffectAttach::UI_Turn_End_Btn || a == EffectAttach::UI_Sp_End_Btn;
}

bool HasVolume(const EffectComSub& s) {
    return s.eUserColType == EUtil::UseColliderType::Box || s.eUserColType == EUtil::UseColliderType::Sphere;
}

// The "DamageAction" child, searched along the chain of first children.
engine::Transform* DamageActionNode(engine::Transform* t) {
    // Only the first child is followed at each level, so siblings are not searched, and the
    // starting object's own name is not tested.
    while (t && t->childCount() > 0) {
        t = t->GetChild(0);
        if (t->gameObject()->name() == "DamageAction") return t;
    }
    return nullptr;
}

// The real-time battle's scene: every play in it, with or without battle data, plays as it does.
bool InRealTimeScene() {
    const StageFlow* stage = StageFlow::Current();
    return stage && stage->CurrentSceneType() == EUtil::SceneType::FreeBattleZone;
}

void SetParent(engine::GameObject* obj, engine::Transform* parent) {
    // Without a parent the object stays where it is in the hierarchy. The false keeps its local
    // values, which then count from the new parent.
    if (parent) obj->transform()->SetParent(parent, false);
}

}  // namespace

// Gives the world-placed counterpart of a node that needs a parent. PlaceOnUnit uses it for units
// without an EffectComNode; the effect is then put at the unit's position and does not hang under
// it.
EUtil::EffectAttachNode EffectCom::EmptyAttach(EffectAttachNode node) {
    switch (node) {
        case EffectAttachNode::None_Top:
        case EffectAttachNode::Char_Top:
            return EffectAttachNode::Worldchar_Top;
        case EffectAttachNode::None_Middle:
        case EffectAttachNode::Char_Middle:
            return EffectAttachNode::Worldchar_Middle;
        case EffectAttachNode::None_Down:
        case EffectAttachNode::Char_Down:
            return EffectAttachNode::Worldchar_Down;
        default:
            return node;
    }
}

void EffectCom::OnEnable() {
    deltaTime = 0.0f;
    isBmode = EffectDataRT != nullptr || InRealTimeScene();
}

void EffectCom::OnDestroy() {
    DestroyEffects();
    VisibleEffectList.clear();
    SubEffectList.clear();
}

void EffectCom::DestroyEffects() {
    for (auto* list : {&VisibleEffectList, &SubEffectList})
        for (EffectComSub& s : *list)
            if (auto* obj = s.Effect.get()) engine::Object::Destroy(obj);
}

// Creates and at once destroys one instance per named entry. It reads SubEffectList, which SetUp
// empties, so it has an effect only before the play is fired.
void EffectCom::InitTryMemoryAction() {
    for (const EffectComSub& s : SubEffectList) {
        if (s.EffectName.empty()) continue;
        if (engine::GameObject* obj = ResourceLoader::LoadInst(kCategory, s.EffectName)) {
            obj->SetActive(false);
            engine::Object::DestroyImmediate(obj);
        }
    }
}

// Fires with the turn battle's records. The data, the mode and the link have to be in place before
// SetUp, which reads them, and isFire is raised last because SetUp clears it. The link is held as
// a plain pointer, so it must outlive the play.
void EffectCom::OnFire(std::shared_ptr<std::vector<GroupEffectDetail>> data, EffectComData data2,
                       TurnEffectLink* link) {
    eData = std::move(data2);
    EffectDatas = std::move(data);
    EffectDataRT.reset();
    isBmode = InRealTimeScene();
    link_ = link;
    SetUp();
    isFire = true;
}

// Fires for the real-time battle. With no turn records and no turn link, placement mirrors nothing
// by side, and targets, speed and volumes come from the step object, which the play shares
// ownership of.
void EffectCom::OnFire(std::shared_ptr<RtEffectLink> step, EffectComData data) {
    eData = std::move(data);
    EffectDatas.reset();
    EffectDataRT = std::move(step);
    isBmode = EffectDataRT != nullptr || InRealTimeScene();
    link_ = nullptr;
    SetUp();
    isFire = true;
}

// Fires without battle data: neither kind of link is told anything, and OnPlayEnd is the way to
// learn of the end.
void EffectCom::OnFire(EffectComData data) {
    eData = std::move(data);
    EffectDatas.reset();
    EffectDataRT.reset();
    isBmode = InRealTimeScene();
    link_ = nullptr;
    SetUp();
    isFire = true;
}

void EffectCom::BuildTurnTargets(int32_t entry) {
    eData.TargetUnits.clear();
    if (!EffectDatas || EffectDatas->empty()) return;
    // The search relies on rising numbers and stops at the first one above the entry. For records
    // 1, 2, 4 and entry 3, record 2 becomes the fallback and 4 ends the loop. If no record comes
    // before the entry, the first one serves.
    const GroupEffectDetail* chosen = nullptr;
    const GroupEffectDetail* fallback = &EffectDatas->front();
    for (const GroupEffectDetail& rec : *EffectDatas) {
        if (rec.Number == entry) {
            chosen = &rec;
            break;
        }
        if (rec.Number > entry) break;
        fallback = &rec;
    }
    if (!chosen) chosen = fallback;
    for (const EffectDeatil& d : chosen->Effects) {
        EffectTarget t;
        if (link_ && d.Effect) t.Target = link_->GetTargetTransform(d.Effect->TargetPos);
        // Borrowed targets get -1, which OnStartEffectUpdate takes as nothing to apply: the effect
        // shows on them, but the borrowed record's data is not applied by this entry.
        t.DataID = chosen->Number == entry ? d.ID : -1;
        eData.TargetUnits.push_back(t);
    }
}

// Turns each named entry into zero or more instances and works out the life time. It uses up
// SubEffectList, so a list can be fired once.
void EffectCom::SetUp() {
    VisibleEffectList.clear();
    tweens_.clear();
    isFire = false;
    deltaTime = 0.0f;
    if (!GetComponent<engine::Rigidbody>()) {
        if (auto* body = gameObject()->AddComponent<engine::Rigidbody>()) body->useGravity = false;
    }
    if (SubEffectList.empty()) Debug::LogError("Effect Data is Empty, effect : " + gameObject()->name());

    // When the previous entry's first shot lands (it opens this entry's hit, whose times count
    // from there); none when no shot of it flies.
    std::optional<float> arrival;
    for (size_t ei = 0; ei < SubEffectList.size(); ++ei) {
        const EffectComSub& s = SubEffectList[ei];
        // The landing time is taken over and cleared at once, so it reaches the directly following
        // entry only; an unnamed entry in between loses it.
        const std::optional<float> opensAt = arrival;
        arrival.reset();
        // Numbers count from 1 and include unnamed entries, so that they keep matching the record
        // numbers of the battle data.
        const auto e = static_cast<int32_t>(ei + 1);
        if (s.EffectName.empty()) continue;
        if (EffectDataRT)
            eData.TargetUnits = EffectDataRT->EntryTargets(e, s);
        else if (!IsTool())
            BuildTurnTargets(e);

        // The turn battle's HUD buttons are not on the real-time battle's screen.
        if (isBmode && IsHudAttach(s.eAttach)) continue;
        // An entry on target units gets one instance per target, whatever count was authored; the
        // others use the authored count.
        int32_t n = static_cast<int32_t>(s.eEffectCnt);
        if (s.eAttach == EffectAttach::Target_Unit && !IsTool())
            n = static_cast<int32_t>(eData.TargetUnits.size());
        // A trigger volume finds its targets itself: it shows even when none is known yet.
        if (isBmode && s.eUserColType != EUtil::UseColliderType::None && n == 0) n = 1;
        // Only the entry right after a projectile entry waits for that projectile.
        const EffectComSub* before = ei > 0 ? &SubEffectList[ei - 1] : nullptr;
        // A projectile entry that was unnamed or left out as a HUD entry has no shot to land, so
        // the entry after it must not wait.
        const bool hit = before && !before->EffectName.empty() && IsProjectile(*before) &&
                         !(isBmode && IsHudAttach(before->eAttach));

        for (int32_t j = 0; j < n; ++j) {
            EffectComSub v;
            // Only the first instance carries the shake; otherwise an entry with five targets
            // would shake the camera five times.
            if (j == 0) {
                v.fireShake = s.fireShake;
                v.shakeStartTime = s.shakeStartTime;
                v.shakeangle = s.shakeangle;
                v.shakestrength = s.shakestrength;
                v.shakemaxSpeed = s.shakemaxSpeed;
                v.shakeminSpeed = s.shakeminSpeed;
                v.shakeduration = s.shakeduration;
                v.shakenoisePercent = s.shakenoisePercent;
                v.shakedampingPercent = s.shakedampingPercent;
                v.shakerotationPercent = s.shakerotationPercent;
            }
            // Instances that are not staggered share one sound, while staggered ones each get
            // their own. With start 1.0, delay 0.2 and sound offset 0.1, the third instance sounds
            // at 1.0 + 0.4 + 0.1 = 1.5.
            if (n == 1 || s.TargetDeleyTime == 0.0f) {
                v.SoundName = j == 0 ? s.SoundName : std::string();
                v.StartTimeSound = s.StartTime + s.StartTimeSound;
            } else {
                v.SoundName = s.SoundName;
                v.StartTimeSound = s.StartTime + s.TargetDeleyTime * static_cast<float>(j) + s.StartTimeSound;
            }
            v.EffectName = s.EffectName;
            v.effectType = s.effectType;
            v.eAttach = s.eAttach;
            v.eProjectTileEndAttach = s.eProjectTileEndAttach;
            v.eProjectileAni = s.eProjectileAni;
            v.eAttachNode = s.eAttachNode;
            v.eEffectCnt = s.eEffectCnt;
            v.startPos = s.startPos;
            v.projectileEndPos = s.projectileEndPos;
            v.Scale = s.Scale;
            v.Rot = s.Rot;
            v.TargetDeleyTime = s.TargetDeleyTime;
            v.DurationTime = s.DurationTime;
            v.dTime = s.dTime;
            v.isLookRotation = s.isLookRotation;
            // This text is for the log only. Entry 1 instance 11 and entry 11 instance 1 both read
            // "111", so the logic uses entryNumber instead.
            v.Number = std::to_string(e) + std::to_string(j + 1);
            v.entryNumber = e;
            v.instanceNumber = j + 1;
            if (static_cast<size_t>(j) < eData.TargetUnits.size()) {
                v.DataID = eData.TargetUnits[static_cast<size_t>(j)].DataID;
                v.UnitCountID = eData.TargetUnits[static_cast<size_t>(j)].UnitCountID;
            }
            const std::optional<RtEffectLink::VolumeRow> owner =
                EffectDataRT ? EffectDataRT->VolumeOwner() : std::nullopt;
            if (hit) {
                // Advance holds such an instance back until OnMoveComplete sets isHitFire and
                // moves its start to the landing time.
                v.isHitEffect = true;
                if (v.DataID <= 0 && owner)
                    v.DataID = owner->id;
                else if (v.DataID <= 0 && e >= 2 && static_cast<size_t>(e - 2) < VisibleEffectList.size())
                    v.DataID = VisibleEffectList[static_cast<size_t>(e - 2)].DataID;
            }
            // With an authored count of 3, start 0.5 and delay 0.2, the instances start at 0.5,
            // 0.7 and 0.9. An authored count of 1 spread over several targets is staggered by
            // SeqenceAddDelayTime instead.
            if (static_cast<int32_t>(s.eEffectCnt) > 1 && j > 0 && s.TargetDeleyTime > 0.0f) {
                v.StartTime = s.StartTime + s.TargetDeleyTime * static_cast<float>(j);
            } else {
                v.StartTime = s.StartTime;
                if (s.SeqenceAddDelayTime > 0.0f)
                    v.StartTime += s.SeqenceAddDelayTime * static_cast<float>(j);
            }

            if (EffectDataRT)
                if (const std::optional<float> loop = EffectDataRT->LoopDuration())
                    v.DurationTime = *loop * EffectDataRT->ParticleSpeed();
            // If nothing was loaded, the instance still goes into the list, which keeps indices in
            // step, but Advance passes over it.
            engine::GameObject* obj = ResourceLoader::LoadInst(kCategory, v.EffectName);
            if (obj && v.eAttach == EffectAttach::UI) obj = nullptr;  // left where its template puts it
            if (obj) {
                v.Effect = obj;
                if (EffectDataRT)
                    if (engine::Transform* node = EffectDataRT->InstancesNode()) SetParent(obj, node);
                // Must run before the instance is pushed, because the trigger is given the current
                // list size as its index. One volume per entry is enough, so only the first
                // instance gets it.
                if (j == 0) AddTrigger(v, s, owner);
                engine::Transform* base = nullptr;
                Place(v, s, static_cast<size_t>(j), base);
                obj->SetActive(false);
                // Takes the base's own turn out of the instance's angles: an authored y of 90 on a
                // base turned by 30 becomes 60, which under that base adds up to 90 again.
                if (base) {
                    Vector3 own = obj->transform()->localEulerAngles();
                    Vector3 b = base->localEulerAngles();
                    obj->transform()->set_localEulerAngles({own.x - b.x, own.y - b.y, own.z - b.z});
                }
                // A rotation supplied by the caller replaces the one worked out above, in world
                // space.
                if (!(eData.Rotation == engine::Quaternion::identity()))
                    obj->transform()->set_rotation(eData.Rotation);
                if (EffectDataRT) {
                    // Has to follow Place, which sets the scale outright and would wipe out this
                    // factor.
                    if (owner) obj->transform()->set_localScale(obj->transform()->localScale() * owner->actionScale);
                    CFunc::ParticleScaleChange(obj);
                    CFunc::ParticleSpeedModeChange(obj, EffectDataRT->ParticleSpeed());
                    CFunc::SetActiveGameObj(obj);  // the distortion children stay hidden
                }
            }
            if (EffectDataRT) {
                // The battle's particle speed runs the instance's times; its sound and shake keep theirs.
                const float speed = EffectDataRT->ParticleSpeed() > 0 ? EffectDataRT->ParticleSpeed() : 1.0f;
                v.StartTime /= speed;
                v.DurationTime /= speed;
            }
            // A hit waits for its shot, so the life time covers it from the shot's arrival.
            const float from = hit && opensAt ? *opensAt : 0.0f;
            // A shot that starts at 0.5 and flies 1.0 lands at 1.5; a hit with start 0.2 and
            // duration 1.0 then needs 1.5 + 0.2 + 1.0 = 2.7.
            fLifeTime = std::max(fLifeTime, from + v.StartTime + v.DurationTime);
            // The earliest landing counts, since the first shot to arrive releases the next entry.
            if (IsProjectile(v) && v.Effect)
                arrival = std::min(arrival.value_or(v.StartTime + v.DurationTime), v.StartTime + v.DurationTime);
            VisibleEffectList.push_back(std::move(v));
        }
    }
    // Cleared only now, as the loop reads the entries, and the one before, by reference.
    SubEffectList.clear();
    SubEffectList.shrink_to_fit();
    // Tweens are matched to instances by index, so the instance list must keep its size and order
    // while the play runs.
    tweens_.resize(VisibleEffectList.size());
    deadline_ = fLifeTime;
}

void EffectCom::AddTrigger(EffectComSub& v, const EffectComSub& s,
                           const std::optional<RtEffectLink::VolumeRow>& owner) {
    using EUtil::UseColliderType;
    // The row that owns the volume gives its kind and size.
    v.eUserColType = owner ? owner->type : s.eUserColType;
    v.cPos = s.cPos;
    v.cScale = s.cScale;
    const engine::Vector3 size = owner ? owner->range : s.cScale;
    engine::GameObject* obj = v.Effect.get();
    if (v.eUserColType == UseColliderType::None || !obj) return;
    if (v.eUserColType == UseColliderType::Sphere) {
        auto* c = obj->GetComponent<engine::SphereCollider>();
        if (!c) c = obj->AddComponent<engine::SphereCollider>();
        c->isTrigger = true;
        c->center = v.cPos;
        // A sphere takes its radius from x; y and z are not used.
        c->radius = size.x;
    } else {
        auto* c = obj->GetComponent<engine::BoxCollider>();
        if (!c) c = obj->AddComponent<engine::BoxCollider>();
        c->isTrigger = true;
        c->center = v.cPos;
        c->size = size;
    }
    auto* body = obj->GetComponent<engine::Rigidbody>();
    if (!body) body = obj->AddComponent<engine::Rigidbody>();
    // Kinematic, so the volume follows its transform and is not pushed about by physics.
    body->isKinematic = true;
    body->useGravity = false;
    auto* trigger = obj->GetComponent<EffectComTrigger>();
    if (!trigger) trigger = obj->AddComponent<EffectComTrigger>();
    trigger->InitData(this, VisibleEffectList.size());
}

// Works in two stages: eAttach decides where the object starts, then eProjectTileEndAttach decides
// where a projectile flies to. The base is handed back for the attachments that use one, and SetUp
// needs it for its angle correction.
void EffectCom::Place(EffectComSub& v, const EffectComSub& authored, size_t j, engine::Transform*& base) {
    (void)authored;
    engine::GameObject* obj = v.Effect.get();
    engine::Transform* t = obj->transform();
    const bool proj = IsProjectile(v);
    bool scaleAndRotate = true;
    switch (v.eAttach) {
        case EffectAttach::Behavior_Unit:
            base = eData.BehaviorUnitTrans.get();
            if (base) PlaceOnUnit(v, base, false);
            break;
        case EffectAttach::Target_Unit:
            if (j < eData.TargetUnits.size()) {
                base = eData.TargetUnits[j].Target.get();
                if (base) PlaceOnUnit(v, base, true);
            }
            break;
        case EffectAttach::Bg_Object:
            base = eData.BgObjectTrans.get();
            // A projectile is not hung under the background object, only started at its position,
            // so that it can fly free of it.
            if (base && !proj) {
                SetParent(obj, base);
                t->set_localPosition(v.startPos);
            } else if (base) {
                t->set_localPosition(base->position() + v.startPos);
            }
            break;
        case EffectAttach::Position:
            t->set_localPosition(v.startPos);
            break;
        case EffectAttach::Camera_Node:
            // Camera and HUD attachments use unit scale and no rotation relative to their node, so
            // the authored scale and rotation must not be applied afterwards.
            scaleAndRotate = false;
            if (engine::Transform* cam = eData.CameraNodeTrans.get()) {
                SetParent(obj, cam);
                t->set_localPosition(v.startPos);
                t->set_localScale(Vector3::one());
                t->set_localRotation(engine::Quaternion::identity());
            } else {
                Debug::LogError("CameraNode is Null Name : " + obj->name());
            }
            break;
        case EffectAttach::UI_Turn_End_Btn:
        case EffectAttach::UI_Sp_End_Btn: {
            scaleAndRotate = false;
            engine::Transform* hud = nullptr;
            if (link_) hud = link_->GetUIIngameNode(v.eAttach, eData.UseTeamIndex != link_->MyTeamIndex());
            if (hud) {
                SetParent(obj, hud);
                t->set_localPosition(v.startPos);
                t->set_localScale(Vector3::one());
                t->set_localRotation(engine::Quaternion::identity());
            }
            break;
        }
        case EffectAttach::UI:
            scaleAndRotate = false;
            break;
    }
    // Comes after the placement because PlaceOnUnit may have mirrored v.Scale.x for an enemy.
    if (scaleAndRotate) {
        t->set_localScale(v.Scale);
        t->set_localEulerAngles(v.Rot);
    }

    // Flights to a unit or object end at its middle height: with middlePosY 1, a target at (2, 0,
    // 5) gives the end point (2, 1, 5).
    const Vector3 mid{0.0f, middlePosY, 0.0f};
    switch (v.eProjectTileEndAttach) {
        case EffectAttach::Behavior_Unit:
            if (proj && eData.BehaviorUnitTrans) v.endPos = eData.BehaviorUnitTrans->localPosition() + mid;
            break;
        case EffectAttach::Target_Unit:
            if (proj && j < eData.TargetUnits.size() && eData.TargetUnits[j].Target)
                v.endPos = eData.TargetUnits[j].Target->position() + mid;
            break;
        case EffectAttach::Bg_Object:
            if (proj && eData.BgObjectTrans) v.endPos = eData.BgObjectTrans->localPosition() + mid;
            break;
        case EffectAttach::Position:
            v.endPos = (base ? base->position() : Vector3::zero()) + v.projectileEndPos;
            // For the other team the authored end point is negated and the base is ignored: (3, 0,
            // 4) becomes (-3, 0, -4), the opposite side of the origin.
            if (!IsTool() && link_ && eData.UseTeamIndex != link_->MyTeamIndex())
                v.endPos = -v.projectileEndPos;
            break;
        default:
            break;
    }
}

void EffectCom::PlaceOnUnit(EffectComSub& v, engine::Transform* base, bool isTarget) {
    engine::GameObject* obj = v.Effect.get();
    engine::Transform* t = obj->transform();
    const bool proj = IsProjectile(v);
    auto* node = base->gameObject()->GetComponent<EffectComNode>();
    EffectAttachNode a = v.eAttachNode;
    // A trap's damage in the real-time battle shows at the middle of the unit, wherever authored.
    if (isBmode && isTarget && !proj && v.EffectName.find("Trap_Damage") != std::string::npos)
        a = EffectAttachNode::None_Middle;
    // The comparison relies on the enum's order, where the nodes to be replaced come no later than
    // Char_Down. Projectiles keep their node, since they are placed by the base's position and
    // need no parent.
    if (!proj && !node && static_cast<int32_t>(a) <= static_cast<int32_t>(EffectAttachNode::Char_Down))
        a = EmptyAttach(a);
    const float h = NodeHeight(a, TopPosY, middlePosY);
    const Vector3 raised{v.startPos.x, h + v.startPos.y, v.startPos.z};
    // Without a turn link the side is unknown, and nothing below is mirrored.
    const Side side = (link_ && !IsTool()) ? link_->SideOf(base) : Side::NotUnit;
    auto downProjectile = [&] {
        // This changes the instance's own copy of the offset; the authored entry stays as it was.
        if (isTarget && side == Side::Mine) v.startPos.x = -v.startPos.x;
        t->set_localPosition(base->position() + v.startPos);
    };
    // A non-projectile is parented and its offset is local to the node. A projectile stays free
    // and starts at the base's world position plus the offset, so the unit's own movement does not
    // carry it along.
    auto hang = [&](engine::Transform* parent, bool withHeight) {
        if (!proj) {
            SetParent(obj, parent);
            if (withHeight) {
                vStartPos = raised;
                t->set_localPosition(vStartPos);
            } else {
                t->set_localPosition(v.startPos);
            }
        } else if (withHeight) {
            vStartPos = base->position() + raised;
            t->set_localPosition(vStartPos);
        } else {
            downProjectile();
        }
    };
    switch (a) {
        case EffectAttachNode::None_Top:
        case EffectAttachNode::None_Middle:
            hang(node ? node->noneNode.get() : nullptr, true);
            break;
        case EffectAttachNode::None_Down:
            hang(node ? node->noneNode.get() : nullptr, false);
            break;
        case EffectAttachNode::Char_Top:
        case EffectAttachNode::Char_Middle:
            // The node can be missing here for projectiles only, which do not use the parent;
            // other effects were moved to a world node above.
            hang(node ? node->char_attachNode.get() : nullptr, true);
            break;
        case EffectAttachNode::Char_Down:
            hang(node ? node->char_attachNode.get() : nullptr, false);
            break;
        case EffectAttachNode::Worldchar_Top:
        case EffectAttachNode::Worldchar_Middle:
            vStartPos = base->position() + raised;
            t->set_localPosition(vStartPos);
            break;
        case EffectAttachNode::Worldchar_Down:
            // An effect that stays on the spot is raised by 0.02 over the unit's position.
            if (proj)
                downProjectile();
            else
                t->set_localPosition(base->position() + v.startPos + Vector3{0.0f, 0.02f, 0.0f});
            break;
        case EffectAttachNode::Worldchar_Middleleftright:
            if (isTarget) break;
            if (!proj) {
                vStartPos = base->position() + raised;
                t->set_localPosition(vStartPos);
            }
            // Only the scale is flipped here; Place applies it to the object afterwards.
            if (side == Side::Enemy) v.Scale.x = -v.Scale.x;
            break;
        case EffectAttachNode::Char_Eye:
        case EffectAttachNode::Char_Mouse: {
            if (isTarget) break;
            engine::Transform* spot =
                base->Find(a == EffectAttachNode::Char_Eye ? "EffectNode_001" : "EffectNode_002");
            // If the unit has no such child, the effect keeps the position it was loaded with.
            if (!spot) break;
            if (!proj) {
                SetParent(obj, spot);
                t->set_localPosition(Vector3::zero());
            } else {
                vStartPos = spot->position() + Vector3{v.startPos.x, middlePosY + v.startPos.y, v.startPos.z};
                t->set_localPosition(vStartPos);
            }
            break;
        }
    }
}

void EffectCom::Update() {
    if (isFire) Advance(engine::Time::deltaTime());
}

void EffectCom::Advance(float dt) {
    if (!isFire) return;
    deltaTime += dt;
    // Assumed done until an instance proves to be open, so the play ends in the first pass that
    // finds none.
    bool finished = true;
    for (size_t i = 0; i < VisibleEffectList.size(); ++i) {
        EffectComSub& s = VisibleEffectList[i];
        engine::GameObject* obj = s.Effect.get();
        // An instance whose object was never made or is already destroyed does not keep the play
        // open.
        if (!obj) continue;
        if (IsProjectile(s)) {
            if (!s.isActive && s.StartTime <= deltaTime) {
                const size_t index = i;
                engine::Tween* tween = engine::Tween::MoveTo(
                    obj, s.endPos, s.DurationTime, s.eProjectileAni, [this, index] { OnMoveComplete(index); },
                    true);
                // The player steps its projectiles itself, so arrivals keep to the play's clock.
                if (tween) {
                    tween->set_enabled(false);
                    tweens_[i] = tween;
                }
                OnStartEffectUpdate(s.DataID, static_cast<int32_t>(i));
                obj->SetActive(true);
                s.isActive = true;
                // Makes up for the part of the frame after the start: with start 0.50 and the
                // clock at 0.52 the shot steps 0.02 at once. A very short flight may land here,
                // which is why isActive is set before.
                if (tween) tween->Step(deltaTime - s.StartTime);
            } else if (s.isActive && !s.isEnd) {
                if (engine::Tween* tween = tweens_[i].get()) tween->Step(dt);
            }
        } else if (s.isHitEffect && !s.isHitFire) {
            finished = false;
            continue;
        } else if (isBmode && HasVolume(s)) {
            // Its trigger applies the hits while it shows.
            if (!s.isEnd && s.StartTime <= deltaTime) obj->SetActive(true);
            if (!s.isEnd && s.StartTime + s.DurationTime <= deltaTime) {
                s.isEnd = true;
                if (IsGoDestroy) engine::Object::Destroy(obj);
            }
        } else {
            if (!s.isActive && s.StartTime <= deltaTime) {
                // The battle is told before the object is shown. In the real-time battle the
                // damage node also gets its scale in between.
                if (isBmode) {
                    OnStartEffectUpdateRT(s.DataID, s.UnitCountID, false);
                    if (engine::Transform* dmg = DamageActionNode(obj->transform())) dmg->set_localScale(vDmgScale);
                } else {
                    OnStartEffectUpdate(s.DataID, static_cast<int32_t>(i));
                }
                // The callback may have ended the play and destroyed its objects, so nothing more
                // is touched.
                if (!isFire) return;
                if (engine::GameObject* again = VisibleEffectList[i].Effect.get()) again->SetActive(true);
                VisibleEffectList[i].isActive = true;
            }
            EffectComSub& cur = VisibleEffectList[i];
            // Tested right after the start, so in a long frame an instance can start and end in
            // the same pass.
            if (cur.StartTime + cur.DurationTime <= deltaTime && !cur.isEnd) OnComplete(i);
        }
        // The list entry may have moved: a callback above may not add instances, but read it again.
        EffectComSub& now = VisibleEffectList[i];
        PlaySoundAndShake(now);
        if (!now.isEnd) finished = false;
        if (!isFire) return;  // a callback ended the play
    }
    // Normal completion is tested first, so a play that finishes exactly at its deadline logs no
    // warning.
    if (finished) {
        OnAllComplete();
    } else if (deltaTime >= deadline_) {
        ForceEnd();
    }
}

// Closes open instances in list order. A projectile is stopped and treated as landed, which
// releases its hit entry; those instances come later in the list and are closed by the same loop.
void EffectCom::ForceEnd() {
    std::string open;
    for (size_t i = 0; i < VisibleEffectList.size(); ++i) {
        EffectComSub& s = VisibleEffectList[i];
        if (!s.Effect || s.isEnd) continue;
        if (!open.empty()) open += ", ";
        open += s.Number;
        if (IsProjectile(s)) {
            if (engine::GameObject* obj = s.Effect.get()) engine::Tween::Stop(obj);
            OnMoveComplete(i);
        } else {
            // An instance that never started still reports its start, so the battle data tied to
            // it is not lost. Volumes are left out, as their hits come from the trigger.
            if (!s.isActive && !(isBmode && HasVolume(s))) {
                s.isActive = true;
                if (isBmode)
                    OnStartEffectUpdateRT(s.DataID, s.UnitCountID, false);
                else
                    OnStartEffectUpdate(s.DataID, static_cast<int32_t>(i));
                if (!isFire) return;
            }
            OnComplete(i);
        }
        if (!isFire) return;
    }
    Debug::LogWarning("EffectCom: " + gameObject()->name() + " ended at its life time with instances " +
                      open + " still open");
    OnAllComplete();
}

void EffectCom::PlaySoundAndShake(EffectComSub& s) {
    if (!s.isSoundActive && !s.SoundName.empty() && s.StartTimeSound <= deltaTime) {
        // Marked as played even when there is no sound player, so it is not tried again each
        // frame.
        s.isSoundActive = true;
        if (qoPlaySound* player = eData.tSound.get()) player->OnCustom(s.SoundName);
    }
    if (s.fireShake && !s.isShakeActive && s.shakeStartTime <= deltaTime) {
        s.isShakeActive = true;
        if (ShakeEffect* shake = eData.cShake.get())
            shake->FireShake(s.shakeangle, s.shakestrength, s.shakeminSpeed, s.shakemaxSpeed, s.shakeduration,
                             s.shakenoisePercent, s.shakedampingPercent, s.shakerotationPercent);
    }
}

void EffectCom::OnStartEffectUpdate(int32_t id, int32_t index) {
    // Tested before the id, so the last instance in the list reports its start even when it has no
    // data to apply.
    if (static_cast<size_t>(index) + 1 == VisibleEffectList.size() && LastEffectOn) LastEffectOn();
    if (id == -1 || !EffectDatas) return;
    int32_t b = -1;
    size_t a = 0;
    for (size_t ri = 0; ri < EffectDatas->size(); ++ri) {
        GroupEffectDetail& rec = (*EffectDatas)[ri];
        for (EffectDeatil& d : rec.Effects) {
            // Several instances may share an id; the flag makes sure the data is applied once.
            if (d.ID != id || d.IsUpdate) continue;
            d.IsUpdate = true;
            if (link_) link_->GroupEffectTargetOn(d.Effect, true);
            b = rec.Number;
            a = ri;
        }
    }
    for (const GroupEffectDetail& rec : *EffectDatas) {
        if (rec.Number != b) continue;
        for (const EffectDeatil& d : rec.Effects)
            if (!d.IsUpdate) return;  // the entry's other targets are still to come
    }
    // Records numbered 0 belong to the record before them and are applied along with it. With
    // numbers 1, 0, 0, 2, finishing entry 1 applies both zeros and stops at 2.
    for (size_t ri = a + 1; ri < EffectDatas->size(); ++ri) {
        GroupEffectDetail& rec = (*EffectDatas)[ri];
        if (rec.Number != 0) break;
        for (EffectDeatil& d : rec.Effects) {
            if (d.IsUpdate) continue;
            d.IsUpdate = true;
            if (link_) link_->GroupEffectTargetOn(d.Effect, false);
        }
    }
}

void EffectCom::OnMoveComplete(size_t index) {
    if (index >= VisibleEffectList.size()) return;
    const int32_t next = VisibleEffectList[index].entryNumber + 1;
    for (EffectComSub& s : VisibleEffectList) {
        // Only the first landing shifts the next entry; later shots of the same entry find
        // isHitFire set.
        if (s.entryNumber != next || s.isHitFire) continue;
        // Turns a time counted from the landing into play time: a landing at 1.5 and a start of
        // 0.2 give 1.7.
        s.StartTime = deltaTime + s.StartTime;
        s.isHitFire = true;
        // A shot can land later than planned because the clock moves in whole frames; extending
        // the deadline keeps the hit from being cut short.
        if (s.Effect) deadline_ = std::max(deadline_, s.StartTime + s.DurationTime);
    }
    EffectComSub& p = VisibleEffectList[index];
    if (IsGoDestroy)
        if (engine::GameObject* obj = p.Effect.get()) engine::Object::Destroy(obj);
    p.isEnd = true;
}

void EffectCom::OnComplete(size_t index) {
    if (index >= VisibleEffectList.size()) return;
    if (IsGoDestroy)
        if (engine::GameObject* obj = VisibleEffectList[index].Effect.get()) engine::Object::Destroy(obj);
    if (EffectDatas && !EffectDatas->empty() && link_) {
        // Entries count from 1, so records all numbered 0 match none, and their targets carry id
        // -1 and are not applied at the start. Their final data is passed on here instead,
        // whenever an instance completes.
        bool allFree = std::all_of(EffectDatas->begin(), EffectDatas->end(),
                                   [](const GroupEffectDetail& r) { return r.Number == 0; });
        if (allFree) {
            for (const GroupEffectDetail& rec : *EffectDatas)
                for (const EffectDeatil& d : rec.Effects)
                    if (d.Effect) link_->ChangeBattleInfoClient(d.Effect->FinalGameData);
        }
    }
    if (EffectDataRT) {
        // The local copy keeps the step object alive should the callback make this play let go of
        // it. The index is tested again afterwards for the same reason: the callback may have
        // changed the list.
        std::shared_ptr<RtEffectLink> step = EffectDataRT;
        step->InstanceEnd(index);
    }
    if (index < VisibleEffectList.size()) VisibleEffectList[index].isEnd = true;
}

void EffectCom::OnAllComplete() {
    // Lowered before the callbacks, so the loops that called this see that the play is over.
    isFire = false;
    if (std::shared_ptr<RtEffectLink> step = EffectDataRT) {
        Debug::Log("EffectEnd" + step->ActionName(), DLogType::Log);
        step->PlayEnd();
    }
    if (OnPlayEnd) {
        // The handler is moved out before it is called, so it runs once and may set a new
        // OnPlayEnd without that being wiped.
        std::function<void()> done = std::move(OnPlayEnd);
        OnPlayEnd = nullptr;
        done();
    }
    // With IsGoDestroy off, the instances and this object are left for the owner to remove.
    if (!IsGoDestroy) return;
    for (EffectComSub& s : VisibleEffectList)
        if (engine::GameObject* obj = s.Effect.get()) engine::Object::Destroy(obj);
    engine::Object::Destroy(gameObject());
}

void EffectCom::OnStartEffectUpdateRT(int32_t id, int32_t unitIndex, bool hitFlag) {
    // An id of -1 marks an instance without battle data, so no start is reported for it.
    if (id == -1 || !EffectDataRT) return;
    std::shared_ptr<RtEffectLink> step = EffectDataRT;
    step->StartRT(id, unitIndex, hitFlag);
}

void EffectCom::HitProcess(const std::vector<engine::Ref<engine::Transform>>& nodes, size_t index) {
    if (!EffectDataRT || index >= VisibleEffectList.size()) return;
    std::vector<engine::Transform*> touched;
    // Transforms that no longer exist are dropped. The call goes on even if none is left, so Hit
    // may receive an empty list.
    for (const auto& n : nodes)
        if (engine::Transform* t = n.get()) touched.push_back(t);
    std::shared_ptr<RtEffectLink> step = EffectDataRT;
    step->Hit(touched, VisibleEffectList[index].DataID, index);
}
