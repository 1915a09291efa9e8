/*
 * Gives the battle its scene side: the 25 blocks, the units standing on them, each side's leader
 * states and the registry that builds and finds them. Blocks and units keep ids and look their
 * records up on each call, from the immediate state or, in the methods ending in C, from the
 * animated state that follows what has played. State changes come in through SetBlockChange,
 * SetUnitChange and SetUserUnitChangeAbState, which compare the new record with what is shown and
 * add or remove the difference. Movement, shakes, colours and the steps of a death are only
 * started there; the Update methods advance them by frame time. InitMap has to run before
 * InitUnit, because a new unit is placed under its block's character point.
 */
#include "battle/board/BoardModels.h"

#include <algorithm>
#include <set>
#include <string>

#include "battle/board/BattleSceneBg.h"
#include "battle/board/BattleUIController.h"
#include "battle/board/BoardTouch.h"
#include "ui/figure/UnitFigure.h"
#include "ui/figure/UnitModelAssets.h"
#include "core/TovGameOption.h"
#include "battle/board/UnitHeadIcon.h"
#include "battle/hud/UIBattleUnitArrow.h"
#include "engine/LookRotation.h"
#include "state/TutorialState.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "core/CFunc.h"
#include "engine/GameObject.h"
#include "engine/LegacyAnimation.h"
#include "engine/Material.h"
#include "ui/framework/UI.h"
#include "ui/framework/SceneUI.h"
#include "data/CostumeDataBase.h"
#include "data/ResourceLoader.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/CData.h"
#include "battle/hud/UIBlock_Info.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/GameLogic_Server.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Physics.h"
#include "engine/Time.h"
#include "presentation/CameraShakes.h"
#include "presentation/EffectCom.h"
#include "presentation/EffectComNode.h"
#include "battle/board/BoardPresenter.h"
#include "sound/qoPlaySound.h"

namespace BattleClient::Board {

using namespace BattleCommon;

// The pointer is compared and not dereferenced, so a model left over from an earlier battle can
// still ask. Null, no running battle or another client in charge give false, and the record
// lookups below then return null.
bool IsLiveClient(const GameLogic_Client* client) {
    GameLogic_Total* t = GameLogic_Total::Current();
    return client && t && t->Client() == client;
}

// Ids count from 1, five to a row, with one world unit between neighbours: block 1 is (0, 0, 0),
// block 7 is (6 % 5, 0, 6 / 5) = (1, 0, 1) and block 25 is (4, 0, 4).
engine::Vector3 BlockWorldPoint(int32_t blockID) {
    return {static_cast<float>((blockID - 1) % 5), 0.0f, static_cast<float>((blockID - 1) / 5)};
}

// ---- block ----

BattleBlockInfo* Model_Block::BlockInfo() const { return IsLiveClient(client) ? client->GetBlockInfo(id) : nullptr; }
// Reads the animated state, so its answer can differ from BlockInfo while actions that were
// already decided are still playing.
BattleBlockInfo* Model_Block::BlockInfoC() const { return IsLiveClient(client) ? client->GetBlockInfoC(id) : nullptr; }

// The record knows its unit by origin id only, and the registry turns that into the scene model.
// Null stands for an empty block, a battle that is over or a unit that has no model.
Model_Unit* Model_Block::UnitOnBlock() const {
    BattleBlockInfo* b = BlockInfo();
    if (!b || !b->OnUnit() || !registry) return nullptr;
    return registry->GetUnit(b->OnUnit()->OriginID);
}

// This asks the animated record. The reference unitOnBlockC is a separate note kept by SetMoveC
// and the units' own moves, so the two can differ until the block's change is applied.
Model_Unit* Model_Block::UnitOnBlockC() const {
    BattleBlockInfo* b = BlockInfoC();
    if (!b || !b->OnUnit() || !registry) return nullptr;
    return registry->GetUnit(b->OnUnit()->OriginID);
}

// UseUnitSkill maps to NONE, which SetBlinking ignores, so such a block lights nothing through
// this mapping. A type without a case of its own falls to ATTACK.
UNIT_ACTION Model_Block::GetUNIT_ACTION(ShowBlockType type) {
    switch (type) {
        case ShowBlockType::UseCardSkill: return UNIT_ACTION::SKILL_TARGET_ON;
        case ShowBlockType::UseUnitSkill: return UNIT_ACTION::NONE;
        case ShowBlockType::Move: return UNIT_ACTION::MOVE;
        case ShowBlockType::Attack: return UNIT_ACTION::ATTACK;
        case ShowBlockType::MoveEnd: return UNIT_ACTION::MOVE_SELECT;
        case ShowBlockType::EnemyMove: return UNIT_ACTION::ENEMY_MOVE;
        case ShowBlockType::Select: return UNIT_ACTION::SELECT;
        case ShowBlockType::ReAttack: return UNIT_ACTION::REATTACK;
        default: return UNIT_ACTION::ATTACK;
    }
}

// The range is tested on the signed value, before the cast to size_t would turn a negative slot
// into a huge index. SUMMON is ignored in the same way as NONE.
void Model_Block::SetBlinking(UNIT_ACTION slot, bool on) {
    const auto i = static_cast<int32_t>(slot);
    // NONE has no highlight object.
    if (i < 0 || i >= kSlotCount || slot == UNIT_ACTION::NONE || slot == UNIT_ACTION::SUMMON) return;
    TargeEffects[static_cast<size_t>(i)] = on;
}

// A slot outside the table answers false and does not read past the array.
bool Model_Block::IsBlinking(UNIT_ACTION slot) const {
    const auto i = static_cast<int32_t>(slot);
    return i >= 0 && i < kSlotCount && TargeEffects[static_cast<size_t>(i)];
}

void Model_Block::SetBlinkingOffAll() { TargeEffects.fill(false); }

void Model_Unit::SetSkillTarget(bool on) {
    skillTarget = on;
    const auto& c = on ? BattleCommon::GameLogic_Common::SkilltargetOnOutLineColor
                       : BattleCommon::GameLogic_Common::SkilltargetOffOutLineColor;
    // The marked colour is overdriven threefold, so the wide outline glows past the plain edges.
    const float k = on ? 3.0f : 1.0f;
    // Alpha is multiplied together with the colour, so a marked component of 0.5 is stored as 1.5.
    // Values above 1 are expected here and must not be clamped.
    outlineColor = engine::Color(c.r * k, c.g * k, c.b * k, c.a * k);
}

// Needs id set and Ani_Root already created under the block. Without Ani_Root, CharPoint stays
// null and no unit can be placed here, while FxPoint and OffSkillObject fall back to the block
// itself. A found root is kept on later calls.
void Model_Block::SetBlockObject() {
    SetBlinkingOffAll();
    transform()->set_localPosition(BlockWorldPoint(id));
    if (!AniRoot)
        if (engine::Transform* root = transform()->Find("Ani_Root")) AniRoot = engine::Ref<engine::GameObject>(root->gameObject());
}

engine::Transform* Model_Block::AniRootChild(std::string_view name) const {
    engine::GameObject* root = AniRoot.get();
    return root ? root->transform()->Find(name) : nullptr;
}

engine::Transform* Model_Block::CharPoint() const { return AniRootChild("Char_Position"); }

// The look is decided before the new occupant is recorded, because the comparison needs the
// previous one; recorded first, the unit would be compared with itself and its frame would not
// appear. With update false only the look changes. A null unit with update true empties the block.
void Model_Block::SetMoveC(Model_Unit* unit, bool update) {
    Model_Unit* c = unitOnBlockC.get();
    // A unit coming onto an empty block or the other side's shows its formation block; one
    // joining its own side's block keeps the look it has.
    if (unit && (!c || c->MyTeamC() != unit->MyTeamC())) {
        BattleUnitInfo* u = unit->CurrentInfoC();
        const bool canAct = u && u->CurrentInfo && u->CurrentInfo->EnableAction();
        unit->SetFormation(unit->MyTeamC(), true, canAct, true);
    }
    if (update) unitOnBlockC = engine::Ref<Model_Unit>(unit);
}

// Records the occupant without touching its formation frame, unlike SetMoveC.
void Model_Block::SetMoveC_Fin(Model_Unit* unit) { unitOnBlockC = engine::Ref<Model_Unit>(unit); }

void Model_Block::ResetBlockObject() {
    if (engine::GameObject* placed = BlockObject.get()) engine::Object::Destroy(placed);
    BlockObject = engine::Ref<engine::GameObject>();
    hasBlockSkill = false;
    blockSkillEffectOn = false;
}

namespace {
// How far a shake clip lifts the block, by strength, and how long it plays.
constexpr float kShakeLength = 0.35f;
constexpr float kUpDownLength = 0.5f;
// Heights are in world units, and blocks are one unit apart, so Hard lifts a block by 14 percent
// of its width. None and unknown strengths give no lift.
float ShakeLift(EUtil::BlockShakeStrong strength) {
    switch (strength) {
        case EUtil::BlockShakeStrong::Soft: return 0.05f;
        case EUtil::BlockShakeStrong::Mid: return 0.09f;
        case EUtil::BlockShakeStrong::Hard: return 0.14f;
        default: return 0.0f;
    }
}
}  // namespace

// Starts the motion now. After a delayed request the name and strength are already set; a direct
// call on a block that has not shaken yet gets the Soft clip and lift. A shakeTime_ of 0 or more
// means playing, below 0 means at rest.
void Model_Block::Shake() {
    ++shakeCount;
    if (curShakeName.empty()) curShakeName = std::string(::CData::GetBlockMoveAnimationName(EUtil::BlockShakeStrong::Soft));
    if (shakeStrength_ <= 0.0f) shakeStrength_ = ShakeLift(EUtil::BlockShakeStrong::Soft);
    shakeTime_ = 0.0f;
}

// None returns before anything is changed, so it does not stop a shake that is playing or waiting.
void Model_Block::Shake(float delay, EUtil::BlockShakeStrong strength) {
    if (strength == EUtil::BlockShakeStrong::None) return;
    // A new shake replaces the playing one and any still waiting.
    shakeTime_ = -1.0f;
    curShakeName = std::string(::CData::GetBlockMoveAnimationName(strength));
    shakeStrength_ = ShakeLift(strength);
    // A delay of 0 or more means that a shake waits, and Update starts it, at delay 0 on its next
    // run. A negative delay is raised to 0, since a negative shakeDelay_ means that nothing waits
    // and the shake would be lost.
    shakeDelay_ = std::max(0.0f, delay);
}

void Model_Block::SetShake(EUtil::BlockShakeType kind) {
    using K = EUtil::BlockShakeType;
    using S = EUtil::BlockShakeStrong;
    switch (kind) {
        case K::CrossTarget_Soft: Shake(0.0f, S::Mid); break;
        case K::CrossTarget_Hard:
        case K::WideTarget: Shake(0.0f, S::Hard); break;
        case K::OnlyTarget: Shake(0.0f, S::Soft); break;
        default: break;
    }
}

float Model_Block::ShakeOffset() const {
    if (shakeTime_ < 0.0f || shakeTime_ >= kShakeLength) return 0.0f;
    // A hop that settles: up, a smaller dip, back to rest.
    const float t = shakeTime_ / kShakeLength;
    // The sine runs one and a half turns while its height fades out. For Hard, 0.14, that is about
    // +0.117 at a sixth of the time, -0.07 at half and +0.023 at five sixths, then 0 at the end,
    // so the block does not jump when the shake stops.
    return shakeStrength_ * std::sin(t * 6.2832f * 1.5f) * (1.0f - t);
}

void Model_Block::BlockUpDown(bool up) {
    upDownClip = up ? "Block_Up" : "Block_Down";
    upDownTime_ = 0.0f;
    // The pending hole change has to be stopped first. A block lowered and raised again one second
    // later would otherwise still open its hole when the 1.5 second wait of the fall ran out.
    StopCoroutine(holeRoutine_);
    holeRoutine_ = StartCoroutine(SetBlockHole(!up));
}

engine::Routine Model_Block::SetBlockHole(bool active) {
    // A lowered block opens its hole after its fall; a raised one closes it at once.
    if (active) co_await engine::WaitForSeconds{1.5f};
    holeShown = active;
}

float Model_Block::UpDownOffset() const {
    if (upDownTime_ < 0.0f || upDownTime_ >= kUpDownLength) return 0.0f;
    const float t = upDownTime_ / kUpDownLength;
    // Half a sine wave: 0 at both ends, with the peak of +0.08 or -0.12 after 0.25 seconds. The
    // offset is therefore only a bump in passing; what lasts after the move is holeShown.
    return (upDownClip == "Block_Up" ? 0.08f : -0.12f) * std::sin(t * 3.14159f);
}

// Plays a move only when a state differs from the one remembered last time, so repeated changes
// with the same states stay still. The magnetic field goes first: a tile-up that arrives during a
// field is remembered without a move, and when the field ends the block rises once through the
// first branch.
void Model_Block::FollowUpDownStates(const BattleBlockInfo& info) {
    const bool field = info.HasMagneticField();
    const bool tileUp = info.HasTileUp(TeamIndex::First) || info.HasTileUp(TeamIndex::Second);
    if (field != fieldDown_) BlockUpDown(!field);
    else if (tileUp && !tileUp_ && !field) BlockUpDown(true);
    fieldDown_ = field;
    tileUp_ = tileUp;
}

// Timers at -1 are idle. The delay is handled before the shake time, so a shake that starts in
// this frame already advances by this frame's dt. With a delay of 0 the first subtraction reaches
// 0 or less and the shake starts at once.
void Model_Block::Update() {
    const float dt = engine::Time::deltaTime();
    if (upDownTime_ >= 0.0f && (upDownTime_ += dt) >= kUpDownLength) upDownTime_ = -1.0f;
    if (shakeDelay_ >= 0.0f && (shakeDelay_ -= dt) <= 0.0f) {
        shakeDelay_ = -1.0f;
        Shake();
    }
    if (shakeTime_ >= 0.0f && (shakeTime_ += dt) >= kShakeLength) shakeTime_ = -1.0f;
}

// True for the listed magnetic field blocks while phase 1 runs and phase 2 is next; once phase 2
// is current it turns false again. The tutorial mode, story battles below the starting AiID and
// the scuffle test have no such warning.
bool Model_Block::IsCautionBlock() const {
    GameLogic_Total* total = GameLogic_Total::Current();
    if (!total || !IsLiveClient(client)) return false;
    const GameMode mode = total->Mode();
    if (mode == GameMode::TutorialPvE) return false;
    if (mode == GameMode::StoryPvE && total->StartInfo() &&
        total->StartInfo()->AiID < GameLogic_Common::MagneticFieldStartAiID)
        return false;
    if (GameLogic_Total::ScuffleTest) return false;
    const auto& ids = GameLogic_Common::MageneticFieldBlockIds;
    if (std::find(ids.begin(), ids.end(), id) == ids.end()) return false;
    const BattleInfo* state = client->BattleInfoClient.get();
    return state && state->NextPhase() == 2 && state->CurrentPhase() == 1;
}

void Model_Block::OnClick_Block() {
    ++tooltipCount;
    // Returns whether a tooltip was opened. Without the database or a row for the id, lastTooltip
    // and the panel stay as they were.
    auto open = [this](int32_t tooltip) {
        if (!SkillDataBase::HasInstance()) return false;
        const auto row = SkillDataBase::I().GetSkillToolTipData(tooltip);
        if (!row) return false;
        lastTooltip = tooltip;
        UIBlock_Info::SetActive(true, id, qoLocalization::Get(row->Name), qoLocalization::Get(row->Desc));
        return true;
    };
    // Goes through the states this model has recorded, not the full list of the record, so a
    // hidden trap of the other side opens nothing. The return stands even when no state had a
    // tooltip row: the caution text belongs to blocks without recorded states.
    if (!abstates.empty()) {
        // The last shown state with a tooltip row names the block.
        BattleBlockInfo* info = BlockInfo();
        for (const auto& [origin, effect] : abstates) {
            if (!info) break;
            for (const auto& ab : info->AbStates)
                if (ab && ab->OriginID == origin && SkillDataBase::HasInstance())
                    if (const auto look = SkillDataBase::I().GetSkillAbStateData(ab->Row().ID())) open(look->SkillToolTip);
        }
        return;
    }
    if (IsCautionBlock()) open(5401);
}

// Falls back to the block's own transform, so the result is usable on a block without this attach
// point.
engine::Transform* Model_Block::OffSkillObject() {
    engine::Transform* node = AniRootChild("offSkillObject");
    return node ? node : transform();
}

engine::Transform* Model_Block::FxPoint() {
    // A block built without its attach points keeps its effects on itself.
    engine::Transform* point = AniRootChild("Fx_Point");
    return point ? point : transform();
}

// The occupant and the up and down moves are handled before the states, because an empty state
// list ends the method early.
void Model_Block::SetBlockChange(const BattleBlockInfo& info) {
    SetMoveC(info.OnUnit() && registry ? registry->GetUnit(info.OnUnit()->OriginID) : nullptr, true);
    FollowUpDownStates(info);
    const auto& list = info.AbStates;
    if (list.empty()) {
        RemoveAbStateAll();
        return;
    }
    // Ended states are collected first and removed in a second loop, because RemoveAbState erases
    // from abstates and would break the iteration over it. A state marked as deleted counts as
    // ended even while it is still in the list.
    std::vector<int32_t> gone;
    for (const auto& [origin, effect] : abstates) {
        const bool live = std::any_of(list.begin(), list.end(), [o = origin](const auto& ab) {
            return ab && ab->OriginID == o && !ab->IsDelete();
        });
        if (!live) gone.push_back(origin);
    }
    for (int32_t origin : gone) RemoveAbState(origin);
    for (const auto& ab : list)
        if (ab && !ab->IsDelete()) AddAbState(*ab);
    // A field tutorial lights its buff block itself.
    GameLogic_Total* total = GameLogic_Total::Current();
    const bool fieldTutorial = total && total->LocalServer() && total->LocalServer()->IsFieldTuto();
    for (const auto& ab : list)
        if (ab && ab->ActiveBuffBlock && !fieldTutorial) BlockSkillEffectOn();
}

// Called again for each live state on each block change, so a state already recorded must return
// here, or its effect would be started a second time. A hidden trap is not recorded and is
// therefore judged anew each time.
void Model_Block::AddAbState(const BlockAbStateInfo& state) {
    if (abstates.count(state.OriginID)) return;
    // The other side's traps stay hidden from the player.
    if (GameLogic_Common::IsTrapState(state.Row().AddOption()) && IsLiveClient(client) &&
        state.UseSkillTeamIndex != client->MyTeamIndex())
        return;
    const auto look = SkillDataBase::HasInstance() ? SkillDataBase::I().GetSkillAbStateData(state.Row().ID())
                                                   : std::nullopt;
    engine::GameObject* fx = look ? GetAbStateEffect(FxPoint(), look->AbActionName) : nullptr;
    if (EffectCom* player = fx ? fx->GetComponent<EffectCom>() : nullptr) {
        // Set before OnFire, so that the effect does not remove itself when it has played: it
        // belongs to the state and goes in RemoveAbState.
        player->IsGoDestroy = false;
        EffectComData data;
        data.BehaviorUnitTrans = engine::Ref<engine::Transform>(transform());
        // The block stands in for both the acting and the hit unit, since a block state has no
        // unit of its own; the origin id in the target entry is therefore 0.
        data.TargetUnits.push_back({engine::Ref<engine::Transform>(transform()), 0, 0});
        data.BgObjectTrans = engine::Ref<engine::Transform>(BattleClient::BoardPresenter::GetBgTrans());
        if (engine::GameObject* shake = MainCameraShake())
            data.cShake = engine::Ref<ShakeEffect>(shake->GetComponent<ShakeEffect>());
        data.tSound = engine::Ref<qoPlaySound>(BattleClient::BoardPresenter::GetPlaySound());
        player->OnFire(std::move(data));
    }
    // Recorded even when there is no effect object. The entry keeps the state from being added
    // again and lets OnClick_Block find its tooltip, and DestroyAbEffect accepts the null
    // reference later.
    abstates[state.OriginID] = engine::Ref<engine::GameObject>(fx);
}

void Model_Block::RemoveAbState(int32_t originID) {
    auto it = abstates.find(originID);
    if (it == abstates.end()) return;
    DestroyAbEffect(it->second.get());
    abstates.erase(it);
}

// Works on a copy of the ids, since each RemoveAbState erases an entry of the map that would
// otherwise be walked.
void Model_Block::RemoveAbStateAll() {
    std::vector<int32_t> ids;
    for (const auto& [origin, effect] : abstates) ids.push_back(origin);
    for (int32_t origin : ids) RemoveAbState(origin);
}

void Model_Block::GameEnd_RemoveAbStateAll() {
    RemoveAbStateAll();
    BlockSkillEffectOff();
}

// ---- unit ----

BattleUnitInfo* Model_Unit::CurrentInfo() const { return IsLiveClient(client) ? client->GetUnitInfo(originID) : nullptr; }
// Looked up by originID on each call and not to be kept: the state copies replace their records as
// changes arrive. Null after the battle is over, which callers have to check.
BattleUnitInfo* Model_Unit::CurrentInfoC() const {
    return IsLiveClient(client) ? client->GetUnitInfoC(originID) : nullptr;
}

// The side by the immediate record. A unit without a record counts as not the player's, so false
// does not prove that it belongs to the other side.
bool Model_Unit::MyTeam() const {
    BattleUnitInfo* u = CurrentInfo();
    return u && u->CurrentInfo && client && u->CurrentInfo->TeamIndex == client->MyTeamIndex();
}

bool Model_Unit::MyTeamC() const { return IsLiveClient(client) && client->MyTeamC(originID); }

namespace {

// The spherical interpolation of two rotations (the shorter way round).
engine::Quaternion Slerp(engine::Quaternion a, engine::Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float dot = engine::Quaternion::Dot(a, b);
    // A quaternion and its negative are the same rotation. Flipping one when the dot is negative
    // makes the turn take the shorter of the two ways.
    if (dot < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    float wa = 1.0f - t, wb = t;
    // For nearly equal rotations sin(theta) goes to 0 and the division would blow up, so the plain
    // linear weights are kept. With theta at 60 degrees and t at 0.5 both weights are 0.5 / 0.866,
    // about 0.577.
    if (dot < 0.9995f) {
        const float theta = std::acos(std::clamp(dot, -1.0f, 1.0f));
        const float s = std::sin(theta);
        wa = std::sin((1.0f - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    engine::Quaternion q{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
    // The linear weights give a result slightly shorter than 1, which would no longer be a pure
    // rotation, so the length is brought back to 1. A zero length returns b.
    const float n = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return n > 0.0f ? engine::Quaternion{q.x / n, q.y / n, q.z / n, q.w / n} : b;
}

// A boss is known by its mesh name alone, with this exact spelling. SetTeamRotation and
// InitUnitBlock both scale such a unit by 1.2 and have to agree, as each one overwrites the scale.
bool IsBossMesh(const std::string& meshName) { return meshName.find("_Boss") != std::string::npos; }

}  // namespace

// Can be called any number of times; LinkModel tells whether the nodes exist. The three nodes are
// siblings, so turning or mirroring the model under char_attachNode leaves the effects under
// char_buffNode and the ground objects under noneNode as they are.
void Model_Unit::EnsureAttachNodes() {
    if (LinkModel) return;
    engine::GameObject* attach = engine::GameObject::Create("char_attachNode", transform());
    LinkModel = engine::Ref<engine::GameObject>(attach);
    BuffNode = engine::Ref<engine::GameObject>(engine::GameObject::Create("char_buffNode", transform()));
    NoneNode = engine::Ref<engine::GameObject>(engine::GameObject::Create("noneNode", transform()));
    auto* node = gameObject()->GetComponent<EffectComNode>();
    if (!node) node = gameObject()->AddComponent<EffectComNode>();
    node->char_attachNode = engine::Ref<engine::Transform>(attach->transform());
    node->char_buffNode = engine::Ref<engine::Transform>(BuffNode->transform());
    node->noneNode = engine::Ref<engine::Transform>(NoneNode->transform());
}

// The node that is turned and mirrored is the mesh itself, taken as the first child of the attach
// node; InitModelCanvas moves the mesh to that place for this reason. Null while no mesh is
// loaded, and the callers then skip the turn.
engine::Transform* Model_Unit::TeamRotationNode() const {
    engine::GameObject* attach = LinkModel.get();
    if (!attach || attach->transform()->childCount() < 1) return nullptr;
    return attach->transform()->GetChild(0);
}

Figure::UnitFigure* Model_Unit::figure() const {
    engine::GameObject* model = ModelMeshObject.get();
    return model ? model->GetComponent<Figure::UnitFigure>() : nullptr;
}

void Model_Unit::InitModelCanvas(const std::string& path) {
    EnsureAttachNodes();
    if (engine::GameObject* old = ModelMeshObject.get()) engine::Object::Destroy(old);
    // The reference is cleared before the load, so a mesh that fails to load leaves the unit
    // without a figure and not with a reference to the destroyed one.
    ModelMeshObject = engine::Ref<engine::GameObject>();
    SkeletonPath = path;
    std::string clean = path;
    // Removes each "Sp_" from the path, and the part after the last slash becomes MeshName. A path
    // "unit/Sp_Knight" loads "unit/Knight" with the name "Knight", and Animate then asks for clips
    // such as "Knight_idle". SkeletonPath keeps the path as it was given.
    for (size_t at; (at = clean.find("Sp_")) != std::string::npos;) clean.erase(at, 3);
    const size_t slash = clean.rfind('/');
    MeshName = slash == std::string::npos ? clean : clean.substr(slash + 1);
    engine::GameObject* mesh = clean.empty() ? nullptr : UnitAssets::LoadUnit(clean);
    if (!mesh) {
        Debug::Log("[InitModelCanvas] meshobj is null, szPath : " + clean, DLogType::Log);
        return;
    }
    mesh->transform()->SetParent(LinkModel->transform(), false);
    mesh->transform()->SetAsFirstSibling();
    mesh->transform()->set_localPosition(engine::Vector3::zero());
    mesh->transform()->set_localScale(engine::Vector3::one());
    ModelMeshObject = engine::Ref<engine::GameObject>(mesh);
    // Seen from above, the figure stands up the screen from the lower part of its block.
    if (Figure::UnitFigure* f = figure()) f->footOffset = {0.0f, 0.0f, -0.34f};
}

// MeshName and SkeletonPath are not set here, unlike in InitModelCanvas. The mesh list is built
// after the model has its parent, because it searches from this unit's object downwards.
void Model_Unit::InitModel(const std::string& path) {
    EnsureAttachNodes();
    if (engine::GameObject* old = ModelMeshObject.get()) engine::Object::Destroy(old);
    ModelMeshObject = engine::Ref<engine::GameObject>();
    engine::GameObject* mesh = path.empty() ? nullptr : UnitAssets::LoadUnit(path);
    if (!mesh) return;
    // A prop of the scene, not a board unit: its parts on the portrait layer, its root as loaded,
    // and nothing in it takes a touch.
    CFunc::ChangeLayerAllChild(mesh, CFunc::PortraitLayer, false, true);
    mesh->transform()->SetParent(LinkModel->transform(), false);
    ModelMeshObject = engine::Ref<engine::GameObject>(mesh);
    SceneUI::SetShadow(mesh, 0);
    SettingPlayShaderMeshList();
    for (engine::BoxCollider* box : mesh->GetComponentsInChildren<engine::BoxCollider>(true)) box->set_enabled(false);
}

void Model_Unit::SetTeamRotation() { SetTeamRotation(MyTeam(), true); }
// The single argument is the slerp switch and not the side: SetTeamRotation(false) means turn at
// once. The side comes from the animated state here and from the immediate state in the overload
// without arguments.
void Model_Unit::SetTeamRotation(bool slerp) { SetTeamRotation(MyTeamC(), slerp); }

void Model_Unit::SetTeamRotation(bool isMyTeam, bool slerp) {
    const float s = IsBossMesh(MeshName) ? 1.2f : 1.0f;
    transform()->set_localScale({s, s, s});
    // The player's units face 60 degrees and the others -90, and the others are also mirrored in x
    // further down. Angle and mirror belong together, so a change to one changes where the other
    // side seems to look.
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, isMyTeam ? 60.0f : -90.0f, 0.0f);
    engine::Transform* node = TeamRotationNode();
    if (!node) return;
    // The smooth turn only stores its target, and RotStep carries it out frame by frame. The
    // immediate turn must clear rotOn_, or a turn still running would pull the node on towards its
    // older target.
    if (slerp) {
        rotTarget_ = target;
        rotOn_ = true;
    } else {
        rotOn_ = false;
        node->set_localRotation(target);
    }
    node->set_localScale(isMyTeam ? engine::Vector3{1.0f, 1.0f, 1.0f} : engine::Vector3{-1.0f, 1.0f, 1.0f});
    // A mirrored figure keeps its boss aura the right way round.
    if (!isMyTeam)
        if (auto* effects = gameObject()->GetComponent<EffectComNode>()) effects->ResetBossBuffNode();
}

void Model_Unit::RotStep(float dt) {
    if (!rotOn_) return;
    engine::Transform* node = TeamRotationNode();
    if (!node) {
        rotOn_ = false;
        return;
    }
    // The target is a yaw on the unit's own frame; the node turns towards it in world terms.
    const engine::Quaternion parent = node->parent() ? node->parent()->rotation() : engine::Quaternion::identity();
    const engine::Quaternion goal = parent * rotTarget_;
    engine::Quaternion now = node->rotation();
    if (now == goal) {
        rotOn_ = false;
        return;
    }
    // Each frame covers dt * 10 of the angle that is left, about a sixth at 60 frames per second,
    // so the turn slows down as it nears the goal. Such a turn does not arrive by itself in a
    // reasonable time, which is why the end is snapped. The next frame then sees equality and
    // switches the turn off.
    engine::Quaternion next = Slerp(now, goal, dt * 10.0f);
    // the last hair of the turn is taken at once
    if (std::fabs(engine::Quaternion::Dot(next, goal)) > 0.99999f) next = goal;
    node->set_rotation(next);
}

void Model_Unit::TranslateLerp(const UnitLerpInfo& info) {
    // A glide still under way is ended by jumping to its goal, so the new one starts from where
    // the unit belongs and no displacement is lost.
    if (lerpOn_) transform()->set_position(lerp_.Position);
    lerp_ = info;
    lerpOn_ = true;
}

void Model_Unit::LerpStep(float dt) {
    if (!lerpOn_) return;
    const engine::Vector3 at = transform()->position();
    if ((at - lerp_.Position).magnitude() < 1e-5f) {
        lerpOn_ = false;
        return;
    }
    lerp_.LeftTime -= dt;
    // The share of time passed is applied to the distance still left, not to the whole way, so the
    // glide speeds up. With one second in steps of 0.25 the rest shrinks from 1 to 0.75, 0.375,
    // 0.094 and 0. A total time of 0 gives t = 1 and arrives at once.
    const float t = lerp_.TotalTime > 0.0f ? std::clamp(1.0f - lerp_.LeftTime / lerp_.TotalTime, 0.0f, 1.0f) : 1.0f;
    transform()->set_position(at + (lerp_.Position - at) * t);
    if (t >= 1.0f) lerpOn_ = false;
}

// A new hit starts the colours again from the first one, also in the middle of an earlier run.
void Model_Unit::PlayHitColorRepeat() {
    if (IsDestroy) return;
    playHitColorRepeat_ = true;
    hitColorRepeat_ = 0;
    hitColorDeltaTime_ = 0.0f;
}

void Model_Unit::StateColor(float dt) {
    if (!playHitColorRepeat_) return;
    const TovGameOption* opt = TovGameOption::Inst();
    static const TovGameOption::BuildValues defaults{};
    const float step = opt ? opt->HitColorStepTime : defaults.HitColorStepTime;
    const auto& list = opt ? opt->HitColorList : defaults.HitColorList;
    hitColorDeltaTime_ += dt;
    Figure::UnitFigure* f = figure();
    // Colour n is due at n steps, so the first one shows at once. The loop catches up after a long
    // frame: with a step of 0.05 and 0.12 seconds passed, colours 0, 1 and 2 are set in turn and
    // the third one stays. The list is read from index 0 to MaxHitColorRepeat - 1.
    while (playHitColorRepeat_ && hitColorDeltaTime_ >= step * static_cast<float>(hitColorRepeat_)) {
        const ColorRGBA c = list[static_cast<size_t>(hitColorRepeat_)];
        // white is the model's own colour; any other lays over it
        const bool plain = c.r >= 1.0f && c.g >= 1.0f && c.b >= 1.0f;
        if (f) f->SetTint(plain ? engine::Color::clear() : engine::Color(c.r, c.g, c.b, 0.6f));
        ++hitColorRepeat_;
        if (hitColorRepeat_ >= MaxHitColorRepeat) {
            playHitColorRepeat_ = false;
            hitColorRepeat_ = 0;
            hitColorDeltaTime_ = 0.0f;
            if (f) f->SetTint(engine::Color::clear());
        }
    }
}

void Model_Unit::SetHarfAlpha(bool enable) {
    // The flag is stored even for a dead unit, whose figure keeps the alpha it has.
    harfAlpha = enable;
    if (IsDestroy) return;
    if (Figure::UnitFigure* f = figure()) f->SetAlpha(enable ? 0.5f : 1.0f);
}

// The order matters. MyTeam looks the unit up by originID, so that is set first. The path is the
// key of the UI tag that InitUnitBlock adds, the mesh supplies the name and the node for scale and
// turn, and the formation frame must exist before the block shows it. A unit that is already dead
// ends here without the turn to its side.
void Model_Unit::InitModel(const BattleUnitInfo& unit) {
    originID = unit.OriginID;
    UnitCanvasPath = (MyTeam() ? "my_" : "enemy_") + std::to_string(originID);
    if (unit.CurrentInfo) InitModelCanvas(UnitAssets::GetBattleUnitMeshPath(*unit.CurrentInfo));
    SetBlockAddObjcet(unit);
    InitUnitBlock(unit.CurrentInfo ? unit.CurrentInfo->Pos() : 0, unit.IsDie());
    if (IsDestroy) return;
    SetTeamRotation(MyTeam(), true);
    SetHarfAlpha(false);
}

void Model_Unit::InitUnitBlock(int32_t blockID, bool isDie) {
    Animate("idle");
    // The rotation node first looks the other side's first way, then turns to its side.
    if (engine::Transform* node = TeamRotationNode()) {
        // The player's units start at their final 60 degrees. The others start at 90, and the
        // smooth turn in InitModel then takes them to -90.
        node->set_localRotation(engine::Quaternion::Euler(0.0f, MyTeamC() ? 60.0f : 90.0f, 0.0f));
        node->set_localScale(MyTeamC() ? engine::Vector3{1.0f, 1.0f, 1.0f} : engine::Vector3{-1.0f, 1.0f, 1.0f});
        if (!MyTeamC())
            if (auto* effects = gameObject()->GetComponent<EffectComNode>()) effects->ResetBossBuffNode();
    }
    const float scale = IsBossMesh(MeshName) ? 1.2f : 1.0f;
    transform()->set_localScale({scale, scale, scale});
    // Block id 0 or an unknown id gives no block: the unit then stays under the board root and
    // still gets its tag, and the dead case below is not entered either.
    Model_Block* block = registry && blockID > 0 ? registry->Getblock(blockID) : nullptr;
    SetUnitBlock(block, isDie);
    if (block && isDie) {
        // Dead before the battle is shown: no presentation and no icon, but it still marks its
        // block.
        IsDestroy = true;
        DestroyUnit();
    } else {
        AddUITag();
    }
    if (block) block->SetMoveC(this, true);
}

// The second parameter is not used. A block without a character point leaves the unit where it is.
// The local position is set to zero so that the unit takes the exact place of the point.
void Model_Unit::SetUnitBlock(Model_Block* block, bool) {
    engine::Transform* point = block ? block->CharPoint() : nullptr;
    if (!point) return;
    transform()->SetParent(point, false);
    transform()->set_localPosition(engine::Vector3::zero());
}

namespace {
// The formation frame's clips: it springs up as a unit arrives and sinks away.
constexpr float kFormationClipLength = 0.3f;

engine::AnimationClipPtr FormationClip(std::string name) {
    auto clip = std::make_shared<engine::AnimationClip>();
    clip->name = std::move(name);
    clip->length = kFormationClipLength;
    return clip;
}

// A private copy of a frame material: the content's when it ships one, else a plain one of the
// name, which the board picture colours by.
engine::MaterialPtr FormationMaterial(const char* name) {
    engine::MaterialPtr mat = engine::MakeMaterial(name);
    mat->SetVector("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
    return mat;
}
}  // namespace

// Each part is built only when it is missing. DeleteBlockAddObject clears the marker and the
// arrows but leaves the formation, so a later call makes those two again and stops at the
// BlockFormation check.
void Model_Unit::SetBlockAddObjcet(const BattleUnitInfo& unit) {
    EnsureAttachNodes();
    if (!enableAction) {
        const std::string marker = MyTeamC() ? "Fx_Ingame_Ch" : "Fx_Ingame_Ch_Enemy";
        // Content without the marker shows the unit's outline alone.
        if (ResourceLoader::Has("gameprefab", marker))
            if (engine::GameObject* go = CFunc::MakeAssetObject("gameprefab", marker, marker, NoneNode->transform())) {
                go->SetActive(false);
                go->transform()->set_localPosition({0.0f, 0.02f, 0.0f});
                enableAction = engine::Ref<engine::GameObject>(go);
            }
    }
    if (!arrowObject) {
        UIBattleUnitArrow* arrows = UIBattleUnitArrow::Make(*NoneNode);
        arrows->transform()->set_localPosition({0.0f, 0.02f, 0.0f});
        arrowObject = engine::Ref<engine::GameObject>(arrows->gameObject());
        arrows->SetUnitModel(&unit, MyTeam());
    }
    if (BlockFormation) return;
    engine::GameObject* formation = engine::GameObject::Create("Block_Formation", NoneNode->transform());
    // The frame stays inactive until SetFormation shows it for the first time.
    formation->SetActive(false);
    engine::GameObject* frame = engine::GameObject::Create("Block_Frame", formation->transform());
    auto* animation = frame->AddComponent<engine::Animation>();
    animation->AddClip(FormationClip("Block_Appear"));
    animation->AddClip(FormationClip("Block_Disappear"));
    FormationAnimation = engine::Ref<engine::Animation>(animation);
    FormationRenderer = engine::Ref<engine::Renderer>(frame->AddComponent<engine::Renderer>());
    // Each unit has four frame materials of its own, for its side and for used or unused.
    // SetBlockColor writes into the material on the frame, and a shared one would colour other
    // units as well.
    matMy = FormationMaterial("Img_Block_My");
    matEnemy = FormationMaterial("Img_Block_Enemy");
    matMyUsed = FormationMaterial("Img_Block_My_Used");
    matEnemyUsed = FormationMaterial("Img_Block_Enemy_Used");
    BlockFormation = engine::Ref<engine::GameObject>(formation);
}

// Inactive children are searched too, because the formation starts inactive. The renderer found is
// the one of Block_Frame.
engine::Renderer* Model_Unit::BlockMesh_() const {
    engine::GameObject* formation = BlockFormation.get();
    if (!formation) return nullptr;
    const auto renderers = formation->GetComponentsInChildren<engine::Renderer>(true);
    return renderers.empty() ? nullptr : renderers.front();
}

// With play false only the material is changed, and show has no effect. The object is made active
// even for show false, since the disappearing clip needs an active object to play on.
void Model_Unit::SetFormation(bool isMyTeam, bool show, bool used, bool play) {
    engine::GameObject* formation = BlockFormation.get();
    if (!formation) return;
    formation->SetActive(true);
    if (engine::Renderer* frame = FormationRenderer.get())
        frame->set_material(isMyTeam ? (used ? matMyUsed : matMy) : (used ? matEnemyUsed : matEnemy));
    if (!play) return;
    formationShown = show;
    if (engine::Animation* animation = FormationAnimation.get()) animation->Play(show ? "Block_Appear" : "Block_Disappear");
}

void Model_Unit::SetBlockMat(std::shared_ptr<engine::Texture> texture) {
    if (engine::Renderer* mesh = BlockMesh_(); mesh && mesh->material()) mesh->material()->mainTexture = std::move(texture);
}

void Model_Unit::SetBlockColor(engine::Color c) {
    // Black is replaced by a dark grey of 0.27. blockColor holds the replaced value, so it can
    // differ from the colour passed in.
    if (c == engine::Color::black()) c = engine::Color(0.27f, 0.27f, 0.27f, 1.0f);
    blockColor = c;
    if (engine::Renderer* mesh = BlockMesh_(); mesh && mesh->material())
        mesh->material()->SetVector("_Color", {c.r, c.g, c.b, c.a});
}

// Picks the marker that stands for being able to act: the skill-ready marker when the unit skill
// is active and that object exists, otherwise the normal one, which can be null.
engine::GameObject* Model_Unit::EnableAction() const {
    BattleUnitInfo* u = CurrentInfo();
    const bool skillReady = u && u->CurrentInfo && u->CurrentInfo->UnitSkillActive;
    if (skillReady && skillReadyAction) return skillReadyAction.get();
    return enableAction.get();
}

void Model_Unit::SetEnableBackLight(bool on) {
    backLight = on;
    // A lit unit wears the plain frame and an unlit one the used frame. With play false the appear
    // clip does not start again on each light change.
    SetFormation(MyTeamC(), true, !on, false);
    if (engine::GameObject* marker = EnableAction()) marker->SetActive(on);
}

void Model_Unit::DeleteBlockAddObject() {
    // Goes over the addresses of the members, so the references themselves are emptied;
    // SetBlockAddObjcet takes an empty reference as the sign to build the object again.
    for (engine::Ref<engine::GameObject>* held : {&enableAction, &skillReadyAction, &arrowObject}) {
        if (engine::GameObject* go = held->get()) engine::Object::Destroy(go);
        *held = engine::Ref<engine::GameObject>();
    }
}

void Model_Unit::DestroyUnitTag() {
    if (UI* ui = UI::Inst()) ui->DeleteUnitUITag(UnitCanvasPath);
    iconObject = engine::Ref<engine::GameObject>();
}

void Model_Unit::DeleteModel() {
    if (engine::GameObject* icon = iconObject.get()) engine::Object::Destroy(icon);
    iconObject = engine::Ref<engine::GameObject>();
    if (engine::GameObject* model = ModelMeshObject.get()) engine::Object::Destroy(model);
    ModelMeshObject = engine::Ref<engine::GameObject>();
}

// The list holds the objects of the renderers without the two shadow objects, which are told apart
// by name. It is a snapshot: after a change of model it has to be built again, and readers must
// expect entries whose object is gone.
void Model_Unit::SettingPlayShaderMeshList() {
    MeshList.clear();
    for (engine::Renderer* r : gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        const std::string& name = r->gameObject()->name();
        if (name == "Char_Shadow_Ingame" || name == "Char_Shadow") continue;
        MeshList.emplace_back(r->gameObject());
    }
}

void Model_Unit::SetttingBattleActionLightMapOnOff(bool on) {
    for (const auto& ref : MeshList) {
        engine::GameObject* go = ref.get();
        if (!go) continue;
        for (engine::Renderer* r : go->GetComponents<engine::Renderer>())
            if (r->skinned) r->lightProbeUsage = on ? engine::LightProbeUsage::BlendProbes : engine::LightProbeUsage::Off;
    }
}

void Model_Unit::ClearIFFColor() {
    for (const auto& mat : Materials)
        if (mat) mat->SetVector("_Color", {1.0f, 1.0f, 1.0f, 1.0f});
}

void Model_Unit::ChangeUnitLayer(int32_t layer) {
    if (engine::GameObject* model = ModelMeshObject.get()) CFunc::ChangeLayerAllChild(model, layer, true, true);
}

// True shows CharInfo and hides the model, and false does the opposite. When one of the two is
// missing neither is touched, so the unit cannot disappear completely.
void Model_Unit::ShowModel(bool active) {
    engine::GameObject* info = CharInfo.get();
    engine::GameObject* model = LinkModel.get();
    if (!info || !model) return;
    info->SetActive(active);
    model->SetActive(!active);
}

UIBattleUnitArrow* Model_Unit::uiBattleUnitArrow() const {
    engine::GameObject* go = arrowObject.get();
    return go ? go->GetComponent<UIBattleUnitArrow>() : nullptr;
}

UnitHeadIcon* Model_Unit::headIcon() const {
    engine::GameObject* go = iconObject.get();
    return go ? go->GetComponent<UnitHeadIcon>() : nullptr;
}

void Model_Unit::AddUITag() {
    UI* ui = UI::Inst();
    if (!ui) return;
    engine::GameObject* icon = ui->AddUITag(UnitCanvasPath, [this](engine::GameObject* made) {
        // headIcon() reads iconObject, so the reference has to be stored before the lines below
        // can reach the icon.
        iconObject = engine::Ref<engine::GameObject>(made);
        UnitHeadIcon* c = headIcon();
        if (!c) return;
        // The icon is drawn (and placed) by the camera of the tag node's layer, the HUD's.
        if (engine::Transform* parent = made->transform()->parent())
            CFunc::ChangeLayerAllChild(made, parent->gameObject()->layer(), true, true);
        c->SetUnitModel(gameObject(), CurrentInfoC());
        // The icon starts with the values of StartInfo; later changes bring the current ones
        // through SetUnitChange.
        UpdateStateLabel();
        BattleUnitInfo* u = CurrentInfoC();
        if (u && u->CurrentInfo && u->CurrentInfo->UnitSkill)
            UpdateUnitSkillRestNumber(u->CurrentInfo->UnitSkill->LeftCount());
        SetActiveBattleChInfoComponent();
    });
    if (!icon) iconObject = engine::Ref<engine::GameObject>();
}

void Model_Unit::UpdateStateLabel() {
    BattleUnitInfo* u = CurrentInfoC();
    if (!u || !u->StartInfo) return;
    UpdateHP(u->StartInfo->Stat().HP(), true, true);
    UpdateAP(u->StartInfo->Stat().AP(), true);
}

// Shows the current values where UpdateStateLabel shows the starting ones. Both ask for the death
// check, so a health value below 1 can start the death from here.
void Model_Unit::UpdateStateLabelCurrent() {
    BattleUnitInfo* u = CurrentInfoC();
    if (!u || !u->CurrentInfo) return;
    UpdateHP(u->CurrentInfo->Stat().HP(), true, false);
    UpdateAP(u->CurrentInfo->Stat().AP(), false);
}

void Model_Unit::UpdateHP(int64_t hp, bool deathCheck, bool init) {
    if (UnitHeadIcon* icon = headIcon()) icon->UpdateHP(hp, true, init);
    // The check needs an active object and a unit that is not dying yet. The death then begins
    // half a second later, so the emptied health bar can be seen first.
    if (deathCheck && hp < 1 && gameObject()->activeInHierarchy() && !IsDestroy) DeathCheck(hp, 0.5f);
}

void Model_Unit::UpdateAP(int32_t ap, bool init) {
    UnitHeadIcon* icon = headIcon();
    if (!icon) return;
    // Read before the update overwrites it: the line below is meant for a rise in attack, not for
    // the value staying high.
    const int32_t before = icon->ShownAP();
    if (ap < 0) ap = 0;
    icon->UpdateAP(ap, false, init);
    if (ap <= before || !IsLiveClient(client)) return;
    BattleUnitInfo* now = CurrentInfo();
    BattleUnitInfo* shown = CurrentInfoC();
    if (!now || now->IsDie() || !now->StartAfterRevInfo || !shown || !shown->CurrentInfo) return;
    // The unit speaks when its attack has reached at least twice the AP in StartAfterRevInfo. With
    // 300 there, 599 stays silent and 600 speaks.
    if (ap < 2 * now->StartAfterRevInfo->Stat().AP()) return;
    const BattleInfo* animated = client->BattleInfoClient.get();
    if (!animated || !animated->Data) return;
    // Spoken only during the turn of the unit's own side. apSpeakTurn holds the turn of the last
    // such line, so further rises in that turn are silent.
    if (animated->Data->CurrentTeamIndex != shown->CurrentInfo->TeamIndex) return;
    if (animated->Data->CurrentTurn == apSpeakTurn) return;
    Speak(EUtil::DialogueType::Skill_01, 0.0f, false);
    apSpeakTurn = animated->Data->CurrentTurn;
}

void Model_Unit::UpdateUnitSkillRestNumber(int32_t rest) {
    UnitHeadIcon* icon = headIcon();
    BattleUnitInfo* u = CurrentInfoC();
    if (!icon || !u || !u->CurrentInfo || !u->CurrentInfo->UnitSkill) return;
    const auto& skill = u->CurrentInfo->UnitSkill->Skill;
    if (!skill) return;
    icon->UpdateUnitSkillRestNum(skill->ActionTypeComponent(), rest, false, skill->ActionValue());
}

// Acts on a change only. SetUnitChange calls this for each change of the unit, and without the
// early return the unit would speak its skill line every time.
void Model_Unit::SetUnitSkillActive(bool active) {
    if (active == uiUnitSkillActive) return;
    uiUnitSkillActive = active;
    SetUnitSkillMarkActive(active);
    if (active) Speak(EUtil::DialogueType::Skill_01, 0.0f, false);
}

void Model_Unit::SetUnitSkillMarkActive(bool active) {
    UnitHeadIcon* icon = headIcon();
    if (!icon) return;
    if (active) {
        // A unit-skill tutorial points at the unit whose skill became ready.
        icon->SkillReadyOn(Tutorial::RunningTutorial::IsTutorial_Type(EUtil::TutorialType::UNIT_SKILL));
        return;
    }
    BattleUnitInfo* u = CurrentInfo();
    // The skill is read from the immediate state. A unit without a skill passes 0 as its action
    // type.
    const auto* skill = u && u->CurrentInfo && u->CurrentInfo->UnitSkill ? u->CurrentInfo->UnitSkill->Skill.get() : nullptr;
    icon->SkillReadyOff(skill ? static_cast<int32_t>(skill->ActionTypeComponent()) : 0);
}

Model_Unit::ChInfoFlags Model_Unit::ShownChInfoFlags() {
    // A tutorial battle shows what its script set, whatever the player stored.
    if (Tutorial::RunningTutorial::IsTutorial()) return {Tutorial::CFuncTutorial::battleChJobMark, Tutorial::CFuncTutorial::battleChSkill};
    return {CFunc::GetLocalMemoryBool("ShowJobToggle", false), CFunc::GetLocalMemoryBool("ShowConditionToggle", true)};
}

void Model_Unit::SetActiveBattleChInfoComponent() {
    const ChInfoFlags shown = ShownChInfoFlags();
    SetActiveBattleChInfoComponent(shown.job, shown.condition);
}

void Model_Unit::SetActiveBattleChInfoComponent(bool job, bool rest) {
    jobIconActive = job;
    restMarkActive = rest;
    if (UnitHeadIcon* icon = headIcon()) icon->SetActiveComponent(job, rest);
}

void Model_Unit::UnitSayDisable() {
    balloonShown = false;
    if (UnitHeadIcon* icon = headIcon()) icon->UnitSayDisable();
}

float Model_Unit::Animate(std::string_view key, bool queueIdle) {
    // A unit marked as destroyed accepts no clip but "dead". DeathCheck sets the mark before the
    // death clip is played, so that clip has to pass, while a late "idle" must not bring the
    // figure back up.
    if (IsDestroy && key != "dead") return 0.0f;
    currentClip = std::string(key);
    clipHistory.push_back(currentClip);
    // The clip name is the mesh name, an underscore and the key, so "Knight" with "attack" plays
    // "Knight_attack". currentClip and the history record the key even when the figure has no such
    // clip, in which case the length returned is 0.
    const std::string name = MeshName + "_" + std::string(key);
    Figure::UnitFigure* f = figure();
    if (!f || !f->HasClip(name)) {
        Debug::Log("Ani is null, anim : " + name, DLogType::Log);
        return 0.0f;
    }
    // The victory pose holds until the battle leaves the board.
    return f->Play(name, queueIdle, 1.3f, key == "victory");
}

void Model_Unit::SetCharAnimation(bool stop, std::string_view name) {
    if (stop) {
        if (Figure::UnitFigure* f = figure()) f->Stop();
        return;
    }
    Animate(name);
}

// Turns the unit to a point and plays a clip, then lets Update turn it back to its side. The
// length returned is that of the clip, 0 when there is none.
float Model_Unit::AniAndRotProc(engine::Vector3 target, std::string_view clip) {
    if (IsDestroy) return Animate(clip);
    if (engine::Transform* node = TeamRotationNode()) {
        engine::Vector3 dir = target - node->position();
        // The height is dropped so that the figure turns about its upright axis and does not tilt.
        // A target at the unit's own spot leaves no direction to normalise, and the unit keeps its
        // facing.
        dir.y = 0.0f;
        if (dir.sqrMagnitude() > 0.0f) {
            // A smooth turn still running would pull the figure away from the target in the next
            // frame.
            rotOn_ = false;
            node->set_rotation(engine::LookRotation(dir.normalized()));
        }
    }
    // Without a clip the unit turns and stays turned, because the timed return below is not
    // started.
    if (clip.empty()) return 0.0f;
    if (Figure::UnitFigure* f = figure()) f->Stop();
    const float length = Animate(clip, true);
    // Update counts this down and turns the unit back to its side after 1.2 seconds. Another
    // action within that time starts the count again.
    teamRotationAfter_ = 1.2f;
    return length;
}

void Model_Unit::UpdatePos(float x, float z) {
    // The unit stands under a block's character point; its walk is in the board's frame.
    const engine::Vector3 local{x, 0.0f, z};
    engine::Transform* root = boardRoot.get();
    transform()->set_position(root ? root->TransformPoint(local) : local);
}

void Model_Unit::UpdatePos(int32_t position, ChangeReason reason) {
    MoveC(registry ? registry->Getblock(position) : nullptr, true, reason);
}

void Model_Unit::MoveC(Model_Block* block, bool updatePos, ChangeReason reason) {
    engine::Transform* point = block ? block->CharPoint() : nullptr;
    // Poison never moves the model; nor does a move onto the block the unit stands on.
    if (!point || reason == ChangeReason::Posion || IsDestroy || transform()->parent() == point) return;
    if (engine::Transform* from = transform()->parent())
        if (Model_Block* old = from->gameObject()->GetComponentInParent<Model_Block>(); old && old->unitOnBlockC.get() == this)
            old->SetMoveC(nullptr, true);
    // The world position is kept through the change of parent, so a glide can start from where the
    // unit was standing.
    transform()->SetParent(point, true);
    if (reason == ChangeReason::None && updatePos) {
        transform()->set_localPosition(engine::Vector3::zero());
        engine::Vector3 p = transform()->localPosition();
        p.y -= 0.01f;
        transform()->set_localPosition(p);
    }
    if (reason == ChangeReason::GroupActive) {
        // A group skill's displacement glides there; the block is the unit's at once.
        block->unitOnBlockC = engine::Ref<Model_Unit>(this);
        UnitLerpInfo glide;
        glide.ChangeOn = true;
        glide.TotalTime = 1.0f;
        glide.LeftTime = 1.0f;
        glide.Position = point->position();
        TranslateLerp(glide);
        return;
    }
    // A glide still running would move the unit off its new block again in the next LerpStep.
    lerpOn_ = false;
    transform()->set_position(point->position());
    block->SetMoveC(this, true);
}

// The icon is brought up to date first, so a deadly hit still shows its last values. A dying unit
// then skips position, states and light, and later changes stop at the IsDestroy check.
void Model_Unit::SetUnitChange(const BattleUnitInfo& info, ChangeReason reason) {
    if (IsDestroy || !info.CurrentInfo) return;
    if (UnitHeadIcon* icon = headIcon()) {
        UpdateAP(info.CurrentInfo->Stat().AP(), false);
        icon->UpdateHP(info.CurrentInfo->Stat().HP(), true, false);
        if (info.CurrentInfo->UnitSkill) UpdateUnitSkillRestNumber(info.CurrentInfo->UnitSkill->LeftCount());
        SetUnitSkillActive(info.CurrentInfo->UnitSkillActive);
    }
    if (info.IsDie()) {
        DeathCheck(info.CurrentInfo->Stat().HP(), 0.5f);
        return;
    }
    UpdatePos(info.CurrentInfo->Pos(), reason);
    SetUnitAbStates(info, false);
    SetEnableBackLight();
}

namespace {
using Option = BattleCommon::Skill::AddOption;
bool IsOption(int32_t option, Option o) { return option == static_cast<int32_t>(o); }
}  // namespace

// An empty list removes the shown states only with allChange set; otherwise it returns and leaves
// them as they are. In a list with entries the ended states go first, and the new ones are added
// after that.
void Model_Unit::SetUnitAbStates(const BattleUnitInfo& info, bool allChange) {
    if (!info.CurrentInfo) return;
    const auto& list = info.CurrentInfo->AbStates;
    if (list.empty()) {
        if (allChange) RemoveAbStateAll();
        return;
    }
    bool changed = false;
    std::vector<int32_t> gone;
    for (const auto& [id, option] : abStates) {
        const bool live = std::any_of(list.begin(), list.end(),
                                      [id = id](const auto& ab) { return ab && ab->OriginID == id && !ab->IsDelete(); });
        if (!live) gone.push_back(id);
    }
    for (int32_t id : gone) {
        RemoveAbState(id);
        changed = true;
    }
    // The pose is checked once after the last removal, so a unit that loses several states
    // together starts its clip once.
    if (changed) SetAniStateCheck();
    for (const auto& ab : list) {
        if (!ab || ab->IsDelete() || IsDestroy) continue;
        // A state already shown is not added again, but its count on the icon is still refreshed
        // by the line below.
        if (!abStates.count(ab->OriginID)) AddAbState(*ab);
        UpdateBattleChInfoIcon(*ab);
    }
}

void Model_Unit::AddAbState(const UnitAbStateInfo& state) {
    if (abStates.count(state.OriginID) || IsDestroy) return;
    // The state's look: its icon on the unit's icon and its effect (named by the client's row).
    const auto look = SkillDataBase::I().GetSkillAbStateData(state.Row().ID());
    auto objects = look ? AttachAbStateObject(state, look->AbIconName, look->AbActionName)
                        : std::vector<engine::Ref<engine::GameObject>>{};
    bool animation = false;
    // Without a value the state is not recorded, and the next change of the unit tries it again.
    // The pose check at the end comes after the recording, because it reads abStates.
    if (const std::optional<int32_t> option = GetAttachAbState(state, objects, animation)) {
        abStates[state.OriginID] = *option;
        abStateObjects[state.OriginID] = std::move(objects);
    }
    if (animation) SetAniStateCheck();
}

// The value is the state's option when the state is to be kept. The animation flag is only ever
// raised here, for the three options that change the pose.
std::optional<int32_t> Model_Unit::GetAttachAbState(const UnitAbStateInfo& state,
                                                   const std::vector<engine::Ref<engine::GameObject>>& objects,
                                                   bool& animation) const {
    const int32_t option = static_cast<int32_t>(state.Row().AddOption());
    const bool freeze = IsOption(option, Option::Freeze);
    animation = animation || freeze || IsOption(option, Option::Stun) || IsOption(option, Option::Sleep);
    // Without an icon or an effect only a freeze is kept: it changes the clips.
    if (objects.empty() && !freeze) return std::nullopt;
    return option;
}

void Model_Unit::UpdateBattleChInfoIcon(const UnitAbStateInfo& state) {
    const int32_t option = static_cast<int32_t>(state.Row().AddOption());
    // These two options are the ones whose icon carries a count.
    if (!IsOption(option, Option::DefensePositionOfCount) && !IsOption(option, Option::Shield)) return;
    if (UnitHeadIcon* icon = headIcon()) icon->UpdateAbStateCount(state.OriginID, state.ShieldCount);
}

// Adds one entry for each name that is given, even when the icon or the effect could not be made.
// The empty test in GetAttachAbState therefore asks whether the state names a look, not whether
// loading succeeded.
std::vector<engine::Ref<engine::GameObject>> Model_Unit::AttachAbStateObject(const UnitAbStateInfo& state,
                                                                            const std::string& iconName,
                                                                            std::string_view actionName) {
    std::vector<engine::Ref<engine::GameObject>> objects;
    if (!iconName.empty()) {
        UnitHeadIcon* icon = headIcon();
        objects.emplace_back(icon ? icon->AddAbState(state.OriginID, iconName, state.ShieldCount, state.Row().AddOption())
                                  : nullptr);
    }
    if (!actionName.empty()) {
        EnsureAttachNodes();
        engine::GameObject* fx = GetAbStateEffect(BuffNode->transform(), actionName);
        if (EffectCom* player = fx ? fx->GetComponent<EffectCom>() : nullptr) {
            // The state's effect stays on the unit until the state ends.
            player->IsGoDestroy = false;
            EffectComData data;
            data.BehaviorUnitTrans = engine::Ref<engine::Transform>(transform());
            data.TargetUnits.push_back({engine::Ref<engine::Transform>(transform()), originID, 0});
            data.BgObjectTrans = engine::Ref<engine::Transform>(BattleClient::BoardPresenter::GetBgTrans());
            if (engine::GameObject* shake = MainCameraShake())
                data.cShake = engine::Ref<ShakeEffect>(shake->GetComponent<ShakeEffect>());
            data.tSound = engine::Ref<qoPlaySound>(BattleClient::BoardPresenter::GetPlaySound());
            player->OnFire(std::move(data));
        }
        if (fx) Tran::AttachChild(BuffNode.get(), fx);
        objects.emplace_back(fx);
    }
    return objects;
}

// Leaves the pose alone. SetUnitAbStates and RemoveAbStateAll call SetAniStateCheck once they have
// removed the last state, and a new caller has to do the same.
void Model_Unit::RemoveAbState(int32_t id) {
    if (!abStates.count(id)) return;
    if (auto it = abStateObjects.find(id); it != abStateObjects.end()) {
        // The icon and the effect both go; the floating icon then lays out its rest.
        for (auto& obj : it->second) DestroyAbEffect(obj.get());
        abStateObjects.erase(it);
    }
    if (UnitHeadIcon* icon = headIcon()) icon->RemoveAbState(id);
    abStates.erase(id);
}

// Drops states and objects without touching the head icon or the pose. It serves the death, where
// the tag is already gone and no further clip may start.
void Model_Unit::ClearAbStateObjects() {
    for (auto& [id, objects] : abStateObjects)
        for (auto& obj : objects) DestroyAbEffect(obj.get());
    abStateObjects.clear();
    abStates.clear();
}

void Model_Unit::RemoveAbStateAll() {
    // With nothing recorded it returns early, so the current clip is not interrupted by a new
    // idle.
    if (abStates.empty()) return;
    std::vector<int32_t> ids;
    for (const auto& [id, option] : abStates) ids.push_back(id);
    for (int32_t id : ids) RemoveAbState(id);
    SetAniStateCheck();
}

engine::GameObject* GetAbStateEffect(engine::Transform* parent, std::string_view abActionName) {
    if (abActionName.empty()) return nullptr;
    return EffectOn(abActionName, parent);
}

engine::GameObject* EffectOn(std::string_view name, engine::Transform* parent) {
    // Names that failed once are remembered as long as the program runs: each is logged once and
    // not looked up again, even in later battles. The transparent comparison lets a string_view be
    // searched without building a string.
    static std::set<std::string, std::less<>> missing;
    if (name.empty() || missing.count(name)) return nullptr;
    engine::GameObject* go = ResourceLoader::Has(EffectCom::kCategory, name)
                                 ? ResourceLoader::LoadInst(EffectCom::kCategory, name)
                                 : nullptr;
    if (!go) {
        missing.insert(std::string(name));
        Debug::Log("board: the content has no state effect " + std::string(name), DLogType::Log);
        return nullptr;
    }
    engine::Transform* t = go->transform();
    t->set_position(engine::Vector3::zero());
    t->set_rotation(engine::Quaternion::identity());
    if (parent) {
        t->SetParent(parent, true);
        t->set_position(engine::Vector3::zero());
    }
    // Set after the parenting, since a change of parent that keeps the world transform can alter
    // the local scale. The root stays at 1 and its direct children are scaled to 0.6.
    t->set_localScale(engine::Vector3::one());
    for (int32_t i = 0; i < t->childCount(); ++i) t->GetChild(i)->set_localScale({0.6f, 0.6f, 0.6f});
    return go;
}

// Null is accepted, because states without an effect keep an empty reference. The player clears
// its effects before its own object is destroyed.
void DestroyAbEffect(engine::GameObject* object) {
    if (!object) return;
    if (EffectCom* player = object->GetComponent<EffectCom>()) player->DestroyEffects();
    engine::Object::Destroy(object);
}


// Both flags are worked out anew from the states that remain, so losing one of two stuns keeps the
// unit groggy. Freeze outranks stun and sleep: it halts the figure and plays no clip.
void Model_Unit::SetAniStateCheck() {
    frozen = false;
    groggy = false;
    for (const auto& [id, option] : abStates) {
        if (IsOption(option, Option::Freeze))
            frozen = true;
        else if (IsOption(option, Option::Stun) || IsOption(option, Option::Sleep))
            groggy = true;
    }
    if (!frozen)
        Animate(groggy ? "groggy" : "idle");
    else if (Figure::UnitFigure* f = figure())
        f->Stop();
}

void Model_Unit::DeathCheck(int64_t hp, float delay) {
    if (hp > 0 || IsDestroy) return;
    // Set before anything else, so that a second deadly change or a late state update finds the
    // unit already dying and the steps run once.
    IsDestroy = true;
    // A dying unit takes no more touches.
    if (touchCollider) touchCollider->set_enabled(false);
    BattleUnitInfo* u = CurrentInfoC();
    // The dying unit no longer holds its block.
    if (Model_Block* block = registry && u && u->CurrentInfo ? registry->Getblock(u->CurrentInfo->Pos()) : nullptr)
        block->SetMoveC(nullptr, true);
    const TeamIndex team = u && u->CurrentInfo ? u->CurrentInfo->TeamIndex : TeamIndex::NoUse;
    // Settled now and used by step 2, which shows the larger effect for a side's last unit. The
    // unit itself and those already dying are not counted, so of two units falling together the
    // second is the last.
    isLastUnitCheckNext = registry && registry->IsLastUnit(team, originID);
    deathStep_ = 1;
    deathWait_ = delay > 0 ? delay : 0.0f;
    // Without a delay the first step runs within this call. It goes through the whole Update, so
    // the unit's other timers also advance by one more frame's dt.
    if (deathWait_ <= 0) Update();
}

void Model_Unit::Update() {
    const float dt = engine::Time::deltaTime();
    if (teamRotationAfter_ > 0.0f) {
        teamRotationAfter_ -= dt;
        if (teamRotationAfter_ <= 0.0f && !IsDestroy) SetTeamRotation();
    }
    RotStep(dt);
    LerpStep(dt);
    StateColor(dt);
    if (dieObjectLeft_ > 0) {
        dieObjectLeft_ -= dt;
        if (dieObjectLeft_ <= 0) DestroyDieObject();
    }
    if (balloonShown && balloonTime > 0) {
        balloonTime -= dt;
        if (balloonTime <= 0) balloonShown = false;
    }
    if (deathStep_ == 0) return;
    // Steps run in order; each waits its time first (a wait of 0 runs in the same frame).
    while (deathStep_ != 0) {
        if (deathWait_ > 0) {
            deathWait_ -= dt;
            if (deathWait_ > 0) return;
        }
        // With the usual delay of 0.5 the steps come at about 0.5, 1.0, 1.2 and 1.45 seconds after
        // DeathCheck, each rounded up to a frame. Each of the first three sets a wait and so ends
        // the loop for this frame.
        switch (deathStep_) {
            case 1:
                lastDialogue = 2;  // the death line
                Speak(EUtil::DialogueType::Die, UnitSayTime, false);
                Animate("dead");
                deathStep_ = 2;
                deathWait_ = 0.5f;
                break;
            case 2:
                SetEnableBackLight(false);
                if (IsLiveClient(client)) {
                    // The selected-unit panel showing the dying unit goes off with it.
                    client->Presenter().Hud("UISelectedChar.DisableIfShown", std::to_string(originID));
                    client->Presenter().Hud("IngameVibrate", "true");
                }
                // A second death effect replaces the first and its removal starts again.
                DestroyDieObject();
                dieEffectName = isLastUnitCheckNext ? "fx_Leader_Die" : "fx_Char_Die";
                // Content without the effect still plays the death through; it only lacks the picture.
                if (ResourceLoader::Has("gameprefab", dieEffectName))
                    dieObject = engine::Ref<engine::GameObject>(
                        CFunc::MakeAssetObject("gameprefab", dieEffectName, dieEffectName, DieEffectParent()));
                else
                    Debug::Log("[DeathCheck] no death effect " + dieEffectName, DLogType::Log);
                // Runs longer than the remaining steps, which need 0.45 seconds. Update counts it
                // before its deathStep_ check, so the effect is still removed after the death has
                // finished.
                dieObjectLeft_ = isLastUnitCheckNext ? 3.7f : 2.8f;
                iconShown = false;
                DestroyUnitTag();
                DeleteBlockAddObject();
                deathStep_ = 3;
                deathWait_ = 0.2f;
                break;
            case 3:
                partsShown = false;
                ClearAbStateObjects();
                deathStep_ = 4;
                deathWait_ = 0.25f;
                break;
            default:
                deathStep_ = 0;
                if (UI* ui = UI::Inst()) ui->DeleteCanvasChTag(UnitCanvasPath);
                // The tag was removed in step 2 and iconObject is empty, so DestroyUnit does not
                // remove it again.
                DestroyUnit();
                return;
        }
        // The next step waits from this frame on.
        if (deathWait_ > 0) return;
    }
}

void Model_Unit::Dialogue(std::string_view line, float seconds) {
    if (IsDestroy || !MyTeamC()) return;
    // The line is split at each bar. "a|b|c" gives voice b and text c, "b|c" gives the same, and
    // "c" alone is text without a voice. Parts after the third are ignored.
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t bar = line.find('|', start);
        parts.push_back(line.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    std::string_view voice, text;
    if (parts.size() >= 3) {
        voice = parts[1];
        text = parts[2];
    } else if (parts.size() == 2) {
        voice = parts[0];
        text = parts[1];
    } else {
        text = parts[0];
    }
    // With a time the voice plays and the bubble lasts the voice (the given time when no clip
    // ships); without one no voice plays.
    lastVoice = seconds > 0 ? std::string(voice) : std::string();
    float length = 0.0f;
    if (!lastVoice.empty()) length = PlayBattleVoice(lastVoice);
    balloonText = std::string(text);
    balloonShown = true;
    // With seconds at 2 and a clip of 3.1 the bubble stays 3.1 seconds; without a clip it stays 2.
    // With seconds at 0 it stays for UnitSayTime.
    balloonTime = seconds > 0 ? (length > 0 ? length : seconds) : UnitSayTime;
    if (UnitHeadIcon* icon = headIcon()) {
        BattleUnitInfo* u = CurrentInfoC();
        icon->UnitSay(balloonText, u && u->CurrentInfo ? u->CurrentInfo->Pos() : 0, balloonTime);
    }
}

// Finds the story row that holds a unit's voice and line keys. A monster goes by its own table,
// and its costume id is not looked at. A costume that is not found gives no story and does not
// fall back to the unit's own.
std::optional<::UnitStoryMetaData> UnitStoryOf(int32_t unitId, bool isMonster, int32_t costumeId) {
    std::optional<::UnitMetaData> row;
    if (isMonster) {
        if (auto monster = MonsterDataBase::I().GetAIUnitStatData(unitId)) row = monster->UnitData;
    } else if (costumeId > 0) {
        // A unit in costume speaks with the costume's voice and lines.
        auto costume = CostumeDataBase::I().GetCostumeData(costumeId);
        if (!costume) return std::nullopt;
        return UnitDataBase::GetUnitStoryData(costume->StoryID);
    } else {
        row = UnitDataBase::GetUnitMetaData(unitId);
    }
    if (!row) return std::nullopt;
    return UnitDataBase::GetUnitStoryData(row->StoryID);
}

std::string DialogueKey(EUtil::DialogueType type, const ::UnitStoryMetaData& story, uint32_t pick) {
    using T = EUtil::DialogueType;
    switch (type) {
        case T::Wait:
            // The running number picks from the list in turn: with three lines, pick 7 gives index
            // 1. A missing or empty list gives an empty key, and Speak then stays silent.
            return story.Wait && !story.Wait->empty() ? (*story.Wait)[pick % story.Wait->size()] : std::string();
        case T::Die:
            return story.Die;
        case T::Upgrade:
            return story.Upgrade;
        case T::Skill_01:
            return story.Skill01;
        case T::Attack:
            return story.Attack;
        case T::Damage:
            return story.Damage;
        case T::GetUnit:
            return story.GetUnit;
        case T::Dispatch:
            return story.DisPatch;
        case T::Title:
            return story.Title;
        default:
            return {};
    }
}

// Plays the voice with no bubble and no test of the side. An empty name plays nothing and returns
// the normal bubble time, so a caller can wait for the result in both cases.
float Model_Unit::SetEventVoiceDirect(std::string_view voice) {
    if (voice.empty()) return UnitSayTime;
    lastVoice = std::string(voice);
    return PlayBattleVoice(voice);
}

void Model_Unit::Speak(EUtil::DialogueType type, float time, bool isReAttack) {
    BattleUnitInfo* u = CurrentInfoC();
    // A unit that the animated state does not hold yet is looked up in the immediate one.
    if (!u || !u->CurrentInfo) u = CurrentInfo();
    if (!u || !u->CurrentInfo) return;
    const auto story = UnitStoryOf(u->CurrentInfo->UnitID, u->CurrentInfo->IsMonster, u->CurrentInfo->CostumeID);
    if (!story) {
        Debug::Log("Not Find UnitName", DLogType::Log);
        return;
    }
    // The counter goes up with each call that finds a story, whatever the type, so the Wait lines
    // do not always follow each other in list order.
    const std::string key = DialogueKey(type, *story, ++speakCount_);
    if (key.empty() || !MyTeamC()) return;
    if (type == EUtil::DialogueType::Attack || type == EUtil::DialogueType::Damage) {
        // The key is the voice itself; a counter-attack stays silent.
        if (!isReAttack) {
            lastVoice = key;
            PlayBattleVoice(key);
        }
        return;
    }
    // The localised text may carry the voice name in front of a bar, which Dialogue takes apart.
    // With a time of 0 only the bubble appears.
    Dialogue(qoLocalization::Get(key), time);
}

engine::Transform* Model_Unit::DieEffectParent() const {
    // The block the unit stands on in the animated state, at its effect point when it has one.
    BattleUnitInfo* u = CurrentInfoC();
    Model_Block* block = registry && u && u->CurrentInfo ? registry->Getblock(u->CurrentInfo->Pos()) : nullptr;
    // Without a block the effect goes under the unit's current parent.
    return block ? block->FxPoint() : transform()->parent();
}

// Stops the countdown as well, so Update does not come back for an effect that is already gone.
// Calling it without an effect changes nothing but the two fields.
void Model_Unit::DestroyDieObject() {
    dieObjectLeft_ = 0.0f;
    dieEffectName.clear();
    if (engine::GameObject* fx = dieObject.get()) engine::Object::Destroy(fx);
    dieObject = engine::Ref<engine::GameObject>();
}

void Model_Unit::GameEndClearObject() {
    dieObjectLeft_ = 0.0f;
    RemoveAbStateAll();
    DeleteBlockAddObject();
    if (engine::GameObject* formation = BlockFormation.get()) engine::Object::Destroy(formation);
    BlockFormation = engine::Ref<engine::GameObject>();
    FormationAnimation = engine::Ref<engine::Animation>();
    FormationRenderer = engine::Ref<engine::Renderer>();
    matMy.reset();
    matMyUsed.reset();
    matEnemy.reset();
    matEnemyUsed.reset();
}

// The game object and the registry entry both stay; the unit is only marked and stripped. GetUnit
// can therefore still return it, and code that walks the units has to test IsDestroy.
void Model_Unit::DestroyUnit() {
    if (iconObject) DestroyUnitTag();
    IsDestroy = true;
    modelAlive = false;
    ClearAbStateObjects();
    iconShown = false;
    balloonShown = false;
    partsShown = false;
    // A dead unit takes no touches and leaves the board picture.
    if (touchCollider) touchCollider->set_enabled(false);
}

void Model_Unit::SetEnableBackLight() {
    // While the player picks or orders a unit, the lights stay as the input controller set them.
    if (registry && registry->input) {
        const UiInputState state = registry->input->uiInputState();
        if (state == UiInputState::Inputting || state == UiInputState::OrderWait) return;
    }
    // Lit: a unit that may still act while action points are left. The player's own units go
    // by the immediate state in the player's turn; the other side's by what has played so far.
    bool on = false;
    if (IsLiveClient(client)) {
        const bool mine = MyTeam();
        BattleUnitInfo* u = mine ? CurrentInfo() : CurrentInfoC();
        on = u && u->CurrentInfo && !u->IsDie() && u->CurrentInfo->EnableAction() && (!mine || client->IsMyTurn()) &&
             client->ActionPoint() > 0 && !client->IsGameEnd();
    }
    SetEnableBackLight(on);
}

engine::Vector3 Model_Unit::GetCenterPosition() const { return transform()->position() + engine::Vector3{0.0f, 1.0f, 0.0f}; }

// ---- side ab-states ----

void Model_UserAbStates::SetUserUnitChangeAbState(const BattleUserInfo& user, GameLogic_Client* client) {
    // This list is rebuilt on each call, while leaderStates is compared with the new record,
    // because locking and unlocking must reach the HUD once per state and not with each change.
    // Without a current user the leader states stay as they were.
    shownTeamAbStates.clear();
    if (!user.CurrentUser) return;
    const auto& list = user.CurrentUser->UnitAbStates;
    for (const auto& ab : list)
        if (ab) shownTeamAbStates.push_back(ab->OriginID);
    // Recorded leader states that ended are let go first, then the new live ones are recorded.
    std::vector<int32_t> gone;
    for (const auto& [origin, value] : leaderStates) {
        const bool live = std::any_of(list.begin(), list.end(), [o = origin](const auto& ab) {
            return ab && ab->OriginID == o && !ab->IsDelete();
        });
        if (!live) gone.push_back(origin);
    }
    for (int32_t origin : gone) RemoveLeaderState(origin, client);
    for (const auto& ab : list)
        if (ab && !ab->IsDelete()) AddLeaderState(*ab, client);
}

void Model_UserAbStates::AddLeaderState(const UnitAbStateInfo& state, GameLogic_Client* client) {
    // Only the state that takes a side's action points away is recorded.
    if (leaderStates.count(state.OriginID) ||
        state.Row().AddOption() != BattleCommon::Skill::AddOption::LeaderSpDebuff)
        return;
    // Recorded before the tests below, so a state that locks nothing is not examined again on the
    // next change.
    leaderStates[state.OriginID] = state.Value;
    if (state.Value >= 0 || !IsLiveClient(client) || !client->BattleInfoClient) return;
    // The locks count down from the last slot the side gets at its next turn.
    const int32_t start = client->BattleInfoClient->Data->GetStartActionPoint(teamIndex, 1);
    // The message holds the side, the last slot and the number of locks. With 5 points at the next
    // turn and a value of -2 it ends in "4 2"; with 0 points the slot stays 0 and does not become
    // -1.
    client->Presenter().Hud("Acting.SetLockPoint_T", std::to_string(static_cast<int32_t>(teamIndex)) + " " +
                                                         std::to_string(start > 0 ? start - 1 : start) + " " +
                                                         std::to_string(-state.Value));
}

void Model_UserAbStates::RemoveLeaderState(int32_t originID, GameLogic_Client* client) {
    auto it = leaderStates.find(originID);
    if (it == leaderStates.end()) return;
    // Copied before the erase makes the iterator invalid. The same sign test as in AddLeaderState
    // keeps the unlocks to states that had a lock to give back.
    const int32_t value = it->second;
    leaderStates.erase(it);
    if (value < 0 && IsLiveClient(client))
        client->Presenter().Hud("Acting.ResetLockPoint_T",
                                std::to_string(static_cast<int32_t>(teamIndex)) + " " + std::to_string(-value));
}

// ---- registry ----

Model_Block* BattleUIComponentController::GetBlockOnUnit(int32_t originID) const {
    // Goes by the immediate state, so the block can be ahead of where the model still stands.
    const BattleUnitInfo* unit = client_.GetUnitInfo(originID);
    return unit && unit->CurrentInfo ? Getblock(unit->CurrentInfo->Pos()) : nullptr;
}

// Id 0, used for no block, is not in the map and gives null, as does any other unknown id.
Model_Block* BattleUIComponentController::Getblock(int32_t blockID) const {
    auto it = Blocks.find(blockID);
    return it == Blocks.end() ? nullptr : it->second;
}

Model_Unit* BattleUIComponentController::GetUnit(int32_t originID) const {
    for (const auto& [id, m] : Units)
        if (id == originID) return m;
    return nullptr;
}

// Several units can share a unit ID, also across the two sides; the first in the order of Units is
// returned. The origin id is the one that names a single unit.
Model_Unit* BattleUIComponentController::GetUnitByUnitID(int32_t unitID) const {
    for (const auto& [id, m] : Units) {
        BattleUnitInfo* u = client_.GetUnitInfo(id);
        if (u && u->CurrentInfo && u->CurrentInfo->UnitID == unitID) return m;
    }
    return nullptr;
}

Model_UserAbStates* BattleUIComponentController::GetUserUnitAb(TeamIndex team) const {
    auto it = ModelUserUnitAbstates.find(team);
    return it == ModelUserUnitAbstates.end() ? nullptr : it->second.get();
}

Model_Unit* BattleUIComponentController::GetFirstUnit() const {
    for (const auto& [id, m] : Units)
        if (m->MyTeamC()) return m;
    return nullptr;
}

// The side comes from the animated state and the health from the immediate one, so a unit whose
// death is decided but not yet played is passed over. A unit without a record counts as alive.
Model_Unit* BattleUIComponentController::GetFirstAliveUnit() const {
    for (const auto& [id, m] : Units) {
        if (!m->MyTeamC()) continue;
        BattleUnitInfo* u = client_.GetUnitInfo(id);
        if (!u || !u->CurrentInfo || u->CurrentInfo->Stat().HP() >= 1) return m;
    }
    return nullptr;
}

void BattleUIComponentController::InitMap(engine::Transform* boardRoot, int32_t buffBlockID) {
    Blocks.clear();
    for (int32_t id = 1; id <= 25; ++id) {
        engine::GameObject* go = engine::GameObject::Create("Block_" + std::to_string(id), boardRoot);
        auto* block = go->AddComponent<Model_Block>();
        // These fields and the Ani_Root below have to be in place before SetBlockObject, which
        // derives the position from the id and looks the root up by name.
        block->id = id;
        block->client = &client_;
        block->registry = this;
        Blocks[id] = block;
        // The map's block objects carry these attach points; this board builds them.
        engine::GameObject* aniRoot = engine::GameObject::Create("Ani_Root", go->transform());
        engine::GameObject::Create("Char_Position", aniRoot->transform());
        engine::GameObject::Create("Fx_Point", aniRoot->transform());
        engine::GameObject::Create("offSkillObject", aniRoot->transform());
        engine::GameObject* touch = engine::GameObject::Create("Collider_Position", aniRoot->transform());
        auto* box = touch->AddComponent<engine::BoxCollider>();
        // Slightly smaller than the one-unit spacing, which leaves a gap of 0.04 between
        // neighbouring blocks where a touch hits neither.
        box->size = {0.96f, 0.1f, 0.96f};
        block->touchCollider = box;
        touch->AddComponent<BlockEvent>()->block = block;
        block->SetBlockObject();
    }
    // An id outside 1 to 25 means a battle without a buff block. The block is marked, but its
    // effect stays off until SetBlockChange finds an active state.
    if (Model_Block* buff = Getblock(buffBlockID)) {
        buff->SetBlockSkill();
        buff->BlockSkillEffectOff();
    }
}

void BattleUIComponentController::InitUnit(const BattleInfo& state, engine::Transform* boardRoot) {
    // The old tags are cleared before the units are made, because making a living unit adds its
    // new tag.
    if (UI* ui = UI::Inst(); ui && ui->tUITag)
        if (auto* tags = ui->tUITag->GetComponent<UITag>()) tags->TagList.clear();
    // A unit joins the list only after MakeUnit has returned, so during its own setup GetUnit does
    // not find it yet. Units keep the order of the state, which the searches for a first unit
    // follow.
    for (BattleUnitInfo* unit : state.Units())
        if (unit) Units.emplace_back(unit->OriginID, MakeUnit(*unit, boardRoot));
    ModelUserUnitAbstates[TeamIndex::First] = std::make_unique<Model_UserAbStates>(TeamIndex::First);
    ModelUserUnitAbstates[TeamIndex::Second] = std::make_unique<Model_UserAbStates>(TeamIndex::Second);
}

Model_Unit* BattleUIComponentController::MakeUnit(const BattleUnitInfo& unit, engine::Transform* boardRoot) {
    const int32_t unitID = unit.CurrentInfo ? unit.CurrentInfo->UnitID : 0;
    engine::GameObject* go =
        engine::GameObject::Create(std::to_string(unitID) + " , " + std::to_string(unit.OriginID), boardRoot);
    auto* model = go->AddComponent<Model_Unit>();
    // The client, the registry and the collider have to be set before InitModel: the record
    // lookups need the first, the block placement the second, and a unit that is already dead
    // switches the collider off there.
    model->client = &client_;
    model->registry = this;
    model->boardRoot = engine::Ref<engine::Transform>(boardRoot);
    const float size = unit.CurrentInfo ? unit.CurrentInfo->size : 1.0f;
    // The touch collider stands above its block, so a ray from the camera finds the unit first.
    engine::GameObject* touch = engine::GameObject::Create("Collider", go->transform());
    auto* box = touch->AddComponent<engine::BoxCollider>();
    box->center = {0.0f, 0.5f, 0.0f};
    // Width and depth grow with the unit's size while the height stays 1, so with the centre at
    // 0.5 the box stands on the ground. Size 1 gives 0.7 across, size 2 gives 1.4 and reaches over
    // the neighbouring blocks.
    box->size = {0.7f * size, 1.0f, 0.7f * size};
    model->touchCollider = box;
    touch->AddComponent<UnitDragDrop>();
    model->InitModel(unit);
    return model;
}

void BattleUIComponentController::SetActiveBattleChInfoComponent(bool jobIcon, bool restMark) {
    for (auto& [id, m] : Units) m->SetActiveBattleChInfoComponent(jobIcon, restMark);
}

void BattleUIComponentController::AllUnitSayDisable() {
    for (auto& [id, m] : Units) m->UnitSayDisable();
}

// Dead units are left out, so switching the touches on again does not make them touchable.
void BattleUIComponentController::AllUnitBoxAble(bool enable) {
    for (auto& [id, m] : Units)
        if (m->touchCollider && !m->IsDestroy) m->touchCollider->set_enabled(enable);
}

void BattleUIComponentController::SetUnitBackLight() {
    for (auto& [id, m] : Units)
        if (!m->IsDestroy) m->SetEnableBackLight();
}

// The named unit gets the opposite of on. With id 3 and false, unit 3 is lit and the others go
// dark, which sets off the one unit.
void BattleUIComponentController::SetUnitBackLight(int32_t originID, bool on) {
    for (auto& [id, m] : Units)
        if (!m->IsDestroy) m->SetEnableBackLight(id == originID ? !on : on);
}

void BattleUIComponentController::SetUnitAttackArrowMove(TeamIndex currentTeam) {
    for (auto& [id, m] : Units) {
        if (m->IsDestroy) continue;
        BattleUnitInfo* u = client_.GetUnitInfoC(id);
        // A unit without an animated record counts as not on the current side, so its arrows are
        // told to stay still.
        const bool current = u && u->CurrentInfo && u->CurrentInfo->TeamIndex == currentTeam;
        if (UIBattleUnitArrow* arrows = m->uiBattleUnitArrow()) arrows->SetAttackArrowMove(current);
        UnitHeadIcon* icon = m->headIcon();
        if (!icon) continue;
        icon->UnitSayDisable();
        icon->SetAttackArrowMove(current);
    }
}

void BattleUIComponentController::SetUnitCamera(bool isZDefault) {
    for (auto& [id, m] : Units)
        if (!m->IsDestroy)
            if (UnitHeadIcon* icon = m->headIcon()) icon->SetCamera(isZDefault);
}

// The false is the slerp switch: the figures face their side at once, without a turn.
void BattleUIComponentController::TurnUnitsToTeams() {
    for (auto& [id, m] : Units)
        if (!m->IsDestroy) m->SetTeamRotation(false);
}

// Units already dying do not count, nor do units without an animated record. A side with no other
// unit left gives true, and so does a team value that no unit has.
bool BattleUIComponentController::IsLastUnit(TeamIndex team, int32_t originID) const {
    for (const auto& [id, m] : Units) {
        if (id == originID || m->IsDestroy) continue;
        BattleUnitInfo* u = client_.GetUnitInfoC(id);
        if (u && u->CurrentInfo && u->CurrentInfo->TeamIndex == team) return false;
    }
    return true;
}

}  // namespace BattleClient::Board
