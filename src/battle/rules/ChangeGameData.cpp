/*
 * Turns the live battle state into deltas and merges their ab-states and cards into a receiving
 * copy. A delta starts with the turn header, gets a section per category, and is filled by record
 * constructors that copy an object and then clear its change flags. Building is therefore not
 * repeatable: a second pass finds only what changed since. On the receiving side, changeAll
 * decides whether a list is the complete truth or just a set of edits. Two small JSON summaries
 * stand apart from this path.
 */
#include "battle/rules/ChangeGameData.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/rules/GameData.h"

namespace BattleCommon {

// ---- ab-state records ----

namespace {

void InitBase(ChangeAbStateInfo& record, const AbStateInfo& ab) {
    record.OriginID = ab.OriginID;
    record.NowDurationCycle = ab.NowDurationCycle;
    record.ShieldCount = ab.ShieldCount;
    record.Value = ab.Value;
    record.Duration = ab.Duration;
    record.StartTurn = ab.StartTurn;
    record.NowStartTurn = ab.NowStartTurn;
    // Delete wins over Add: a state that was both added and deleted since the last delta goes out
    // as Delete, which a receiver that never knew it ignores in a partial merge.
    if (ab.IsDelete())
        record.ChangeState = ChangeState::Delete;
    else if (ab.ContainChange(ChangeValue::AbState_Add))
        record.ChangeState = ChangeState::Add;
    else
        record.ChangeState = ChangeState::None;
}

// Adds what a receiver needs to build the state from nothing. It runs after the base Init, which
// has already set the ChangeState. A deleted state keeps its identity fields but goes without
// upgrade data and team.
void InitNew(ChangeNewAbStateInfo& record, const AbStateInfo& ab) {
    const AbStateCommonData& row = ab.Row();
    record.AbstateID = row.ID();
    record.Level = row.level;
    record.Grade = row.grade;
    if (!record.IsDelete()) {
        record.StartTurn = ab.StartTurn;
        record.UpgradeData = row.upgradeOption;
        record.UseSkillTeamIndex = ab.UseSkillTeamIndex;
    }
}

}  // namespace

void ChangeAbStateInfo::Init(const BlockAbStateInfo& ab) {
    InitBase(*this, ab);
    ActiveBuffBlock = ab.ActiveBuffBlock;
}

void ChangeAbStateInfo::Init(const UnitAbStateInfo& ab) {
    InitBase(*this, ab);
    AlreadyStart = ab.AlreadyStart;
}

void ChangeNewAbStateInfo::Init(const BlockAbStateInfo& ab) {
    ChangeAbStateInfo::Init(ab);
    InitNew(*this, ab);
    if (!IsDelete()) {
        ActiveTurn = ab.ActiveTurn;
        IsBuffBlock = ab.IsBuffBlock;
    }
}

void ChangeNewAbStateInfo::Init(const UnitAbStateInfo& ab) {
    ChangeAbStateInfo::Init(ab);
    InitNew(*this, ab);
}

namespace GameLogic_Common {

// Gives the new form even for a state the receiver may already know, so that MakeState can create
// it where it is missing. A null state gives a null record, which the merge skips.
std::shared_ptr<ChangeNewAbStateInfo> GetChangeAbStateInfo(const BlockAbStateInfo* change,
                                                           bool /*isAllChange*/) {
    if (!change) return nullptr;
    auto record = std::make_shared<ChangeNewAbStateInfo>();
    record->Init(*change);
    return record;
}

std::shared_ptr<ChangeNewAbStateInfo> GetChangeAbStateInfo(const UnitAbStateInfo* change,
                                                           bool /*isAllChange*/) {
    if (!change) return nullptr;
    auto record = std::make_shared<ChangeNewAbStateInfo>();
    record->Init(*change);
    return record;
}

}  // namespace GameLogic_Common

namespace {

// One record per ab-state that changed (every one with isAllChange); the list exists once it has
// an entry. The copied states' flags are cleared.
template <class List>
void CollectAbStates(const List& states, bool isAllChange, std::optional<ChangeAbStateList>& out) {
    for (const auto& ab : states) {
        if (!ab || !(isAllChange || ab->IsChange())) continue;
        if (!out) out.emplace();
        out->push_back(GameLogic_Common::GetChangeAbStateInfo(ab.get(), isAllChange));
        // Clearing has to wait until the record is built, because InitBase reads the AbState_Add
        // flag to tell an added state from a changed one.
        ab->ClearChange();
    }
}

}  // namespace

// ---- state records ----

ChangeBattleBlockInfo::ChangeBattleBlockInfo(BattleBlockInfo& block, bool isAllChange) {
    ID = block.ID;
    // 0 stands for an empty block. A dead unit that is still on the block is sent with its id.
    OnUnit = block.OnUnit() ? block.OnUnit()->OriginID : 0;
    CollectAbStates(block.AbStates, isAllChange, AbStates);
    block.ClearChange();
}

ChangeCardSkillInfo::ChangeCardSkillInfo(CardSkillInfo& card) {
    OriginID = card.OriginID;
    if (card.Skill) {
        SkillID = card.Skill->skillID;
        Level = card.Skill->level;
        Grade = card.Skill->grade;
    }
    TeamIndex = card.TeamIndex;
    HandPos = card.HandPos;
    UserOriginIndex = card.UserOriginIndex;
    // Added cards have no mark of their own here: they go out as None, and ChangeCardSkills adds a
    // card it does not know unless the record says Delete. The flag is read before ClearChange
    // below wipes it.
    ChangeState = card.ContainChange(ChangeValue::Skill_Delete) || card.IsDelete() ? ChangeState::Delete
                                                                                   : ChangeState::None;
    card.ClearChange();
}

// The plain values are copied in full whichever of them changed; only the ab-state list is
// narrowed to the changed entries when isAllChange is false.
ChangeUnitCommonInfo::ChangeUnitCommonInfo(UnitCommonInfo& unit, bool isAllChange) {
    OriginID = unit.OriginID;
    Pos = unit.Pos();
    ActionCount = unit.ActionCount();
    MoveCount = unit.MoveCount();
    HP = unit.Stat().HP();
    AP = unit.Stat().AP();
    TakenDams = unit.Stat().takenDams;
    TakenDamResults = unit.Stat().takenDamResults;
    TakenHeals = unit.Stat().takenHeals;
    TakenHealResults = unit.Stat().takenHealResults;
    CollectAbStates(unit.AbStates, isAllChange, AbStates);
    SkillActive = unit.UnitSkillReady();
    SkillCount = unit.UnitSkill ? unit.UnitSkill->CurrentCount : 0;
    IsMonster = unit.IsMonster;
    unit.ClearChange();
}

ChangeUserInfo::ChangeUserInfo(UserCommonInfo& user, bool isAllChange) {
    UserID = user.UserID;
    TeamIndex = user.TeamIndex;
    if (isAllChange || user.ContainChange(ChangeValue::User_TurnActionPoint))
        TurnActionPoint = user.TurnActionPoint;
    if (isAllChange || user.ContainChange(ChangeValue::User_UnitAbStates)) {
        // The list is created up front, so it is sent even when no single state turns out to have
        // changed. CollectAbStates on its own would leave it absent.
        UnitAbStates.emplace();
        CollectAbStates(user.UnitAbStates, isAllChange, UnitAbStates);
    }
    // Comes last because both tests above read these flags.
    user.ClearChange();
}

// ---- deltas ----

namespace {

std::shared_ptr<ChangeGameData> NewDelta(const GameData& data, bool changeAll) {
    auto delta = std::make_shared<ChangeGameData>();
    delta->CurrentTeamIndex = data.CurrentTeamIndex;
    delta->CurrentActionPoint = data.CurrentActionPoint;
    delta->CurrentTurn = data.CurrentTurn;
    delta->ChangeAll = changeAll;
    return delta;
}

// A section that is present but empty means that the category was visited and nothing qualified.
// With changedOnly, a unit whose own record is unmarked is skipped together with its ab-states, so
// a change to one of those must also be marked on the unit.
void AllUnits(GameData& data, ChangeGameData& delta, bool isAllChange, bool changedOnly) {
    delta.Units.emplace();
    for (const auto& unit : data.UnitList()) {
        if (!unit->CurrentInfo) continue;
        if (changedOnly && !unit->CurrentInfo->IsChange()) continue;
        delta.Units->emplace_back(*unit->CurrentInfo, isAllChange);
    }
}

void AllCards(GameData& data, ChangeGameData& delta, bool changedOnly) {
    delta.CardSkills.emplace();
    for (const auto& [id, card] : data.CardSkills) {
        if (!card || (changedOnly && !card->IsChange())) continue;
        delta.CardSkills->emplace_back(*card);
    }
}

// There is no changedOnly here: all users with a CurrentUser are sent, and the record itself
// leaves out the parts that did not change.
void AllUsers(GameData& data, ChangeGameData& delta, bool isAllChange) {
    delta.Users.emplace();
    for (const auto& [id, user] : data.Users)
        if (user && user->CurrentUser) delta.Users->emplace_back(*user->CurrentUser, isAllChange);
}

// Sends every block once the category is raised; for a partial delta just the ab-states inside are
// filtered.
void AllBlocks(GameData& data, ChangeGameData& delta, bool isAllChange) {
    delta.Blocks.emplace();
    for (const auto& block : data.BlockList()) delta.Blocks->emplace_back(*block, isAllChange);
}

}  // namespace

// Returns null when the state reports no change, so callers must test the result. Otherwise a
// section exists only if its category was raised.
std::shared_ptr<ChangeGameData> ChangeGameData::GetChangeGameData(GameData& data) {
    if (!data.IsChange()) return nullptr;
    auto delta = NewDelta(data, false);
    if (data.ContainChange(GameDataChangeValue::Units)) AllUnits(data, *delta, false, true);
    if (data.ContainChange(GameDataChangeValue::Skills)) AllCards(data, *delta, true);
    if (data.ContainChange(GameDataChangeValue::Users)) AllUsers(data, *delta, false);
    if (data.ContainChange(GameDataChangeValue::Block)) AllBlocks(data, *delta, false);
    // The category flags are cleared after the last section, since each test above still needs
    // them.
    data.ClearChange();
    return delta;
}

// A full snapshot ignores the flags but clears them as well, so the next partial delta starts from
// this point.
std::shared_ptr<ChangeGameData> ChangeGameData::GetAllChangeGameData(GameData& data) {
    auto delta = NewDelta(data, true);
    AllUnits(data, *delta, true, false);
    AllCards(data, *delta, false);
    AllUsers(data, *delta, true);
    AllBlocks(data, *delta, true);
    data.ClearChange();
    return delta;
}

std::shared_ptr<ChangeGameData> ChangeGameData::GetChangeGameDataFromChangeValue(
    GameData& data, std::span<const GameDataChangeValue> values) {
    // ChangeAll is set although only the named sections are filled: each of those is complete in
    // itself, and the others stay absent.
    auto delta = NewDelta(data, true);
    for (GameDataChangeValue value : values) {
        switch (value) {
            case GameDataChangeValue::Users:
                AllUsers(data, *delta, true);
                break;
            case GameDataChangeValue::Units:
                AllUnits(data, *delta, true, false);
                break;
            case GameDataChangeValue::Skills:
                AllCards(data, *delta, false);
                break;
            case GameDataChangeValue::Block:
                AllBlocks(data, *delta, true);
                break;
            // All, AllCurrent and None add no section; a caller who wants everything uses
            // GetAllChangeGameData.
            default:
                break;
        }
    }
    data.ClearChange();
    return delta;
}

// Turns the board by 180 degrees for a viewer on the other side. With 35 blocks, id 1 becomes 35,
// 35 becomes 1 and 18 stays, so a second call restores the delta. OnUnit needs no change, as it
// holds a unit's id and not a position.
void ChangeGameData::SetReverse(int32_t blockCount) {
    if (Blocks)
        for (auto& block : *Blocks) block.ID = base::WrapAdd(base::WrapSub(blockCount, block.ID), 1);
    if (Units)
        for (auto& unit : *Units) unit.Pos = base::WrapAdd(base::WrapSub(blockCount, unit.Pos), 1);
}

// ---- merging into a receiving copy ----

namespace {

// Removal takes the state out of the receiving copy's list: the delta's unit record already
// carries the stats, so nothing is reversed here.
template <class State, class Make>
void MergeAbStates(std::vector<std::shared_ptr<State>>& states, const ChangeAbStateList* change,
                   bool changeAll, Make make) {
    auto findRecord = [&](int32_t originID) -> const ChangeAbStateInfo* {
        // With changeAll a missing list thus acts like an empty one: no state finds a record and
        // all of them are dropped.
        if (!change) return nullptr;
        for (const auto& record : *change)
            if (record && record->OriginID == originID) return record.get();
        return nullptr;
    };
    auto findState = [&](int32_t originID) {
        return std::find_if(states.begin(), states.end(),
                            [&](const std::shared_ptr<State>& ab) { return ab && ab->OriginID == originID; });
    };
    // The list is the complete truth here. If the copy has states 1 and 2 and the records are 2
    // and 3, state 1 goes, 2 is updated in place and 3 is created at the end. Updating in place
    // keeps the shared object, so others holding it see the new values.
    if (changeAll) {
        std::vector<std::shared_ptr<State>> kept;
        for (const auto& ab : states) {
            if (!ab) continue;
            if (const ChangeAbStateInfo* record = findRecord(ab->OriginID)) {
                ab->SetChangeBattleInfo(*record, true);
                kept.push_back(ab);
            }
        }
        states = std::move(kept);
        if (!change) return;
        for (const auto& record : *change) {
            // The search includes states created in this same loop, so a duplicate record adds
            // nothing.
            if (!record || findState(record->OriginID) != states.end()) continue;
            if (auto created = make(*record)) states.push_back(std::move(created));
        }
        return;
    }
    // In a partial merge a missing list means that nothing changed, the opposite of its effect
    // above.
    if (!change) return;
    for (const auto& record : *change) {
        if (!record) continue;
        // The search is repeated for each record because erasing or appending in an earlier round
        // makes old iterators invalid.
        auto found = findState(record->OriginID);
        if (found != states.end()) {
            if (record->IsDelete())
                states.erase(found);
            else
                (*found)->SetChangeBattleInfo(*record, false);
        } else if (record->ChangeState == ChangeState::Add) {
            if (auto created = make(*record)) states.push_back(std::move(created));
        }
    }
}

// A record of the plain form cannot create a state: it lacks the ab-state's identity.
template <class State>
std::shared_ptr<State> MakeState(const ChangeAbStateInfo& record, BattleDataBase& database) {
    // This test also guards the cast below, which is valid only if the record really is a
    // ChangeNewAbStateInfo.
    if (!record.IsNewForm()) return nullptr;
    return std::make_shared<State>(static_cast<const ChangeNewAbStateInfo&>(record), database);
}

}  // namespace

namespace GameLogic_Common {

void ChangeBlockAbStates(BattleBlockInfo& target, const ChangeAbStateList* change, BattleDataBase& database,
                         bool changeAll) {
    MergeAbStates(target.AbStates, change, changeAll,
                  [&](const ChangeAbStateInfo& r) { return MakeState<BlockAbStateInfo>(r, database); });
}

void ChangeUnitAbStates(UnitCommonInfo& target, const ChangeAbStateList* change, BattleDataBase& database,
                        bool changeAll) {
    MergeAbStates(target.AbStates, change, changeAll,
                  [&](const ChangeAbStateInfo& r) { return MakeState<UnitAbStateInfo>(r, database); });
}

void ChangeUserUnitAbStates(UserCommonInfo& target, const ChangeAbStateList* change, BattleDataBase& database,
                            bool changeAll) {
    MergeAbStates(target.UnitAbStates, change, changeAll,
                  [&](const ChangeAbStateInfo& r) { return MakeState<UnitAbStateInfo>(r, database); });
}

// Cards are added or removed, and one that is already present is never rewritten from its record.
// addCards belongs to the caller and carries over between calls: an id found in it is not created
// again, so a late record cannot bring back a card that has since left the target.
void ChangeCardSkills(base::DotNetDictionary<int32_t, std::shared_ptr<CardSkillInfo>>& target,
                      const std::vector<ChangeCardSkillInfo>* change, BattleDataBase& database,
                      bool changeAll, std::vector<int32_t>& addCards) {
    if (!change) return;
    auto added = [&](int32_t id) {
        return std::find(addCards.begin(), addCards.end(), id) != addCards.end();
    };
    auto addCard = [&](const ChangeCardSkillInfo& record) {
        addCards.push_back(record.OriginID);
        target.Set(record.OriginID, std::make_shared<CardSkillInfo>(record, database));
    };
    if (changeAll) {
        // The ids are gathered first and removed afterwards, so the dictionary does not change
        // while it is being walked.
        std::vector<int32_t> gone;
        for (const auto& entry : target) {
            const int32_t id = entry.first;
            const bool carried = std::any_of(change->begin(), change->end(),
                                             [&](const ChangeCardSkillInfo& r) { return r.OriginID == id; });
            if (!carried) gone.push_back(id);
        }
        for (int32_t id : gone) target.Remove(id);
        // With cards 1 and 2 in the target and records for 2 and 3, card 1 has been removed above,
        // 2 stays as it is and 3 is added here unless addCards already lists it.
        for (const auto& record : *change)
            if (!target.ContainsKey(record.OriginID) && !added(record.OriginID)) addCard(record);
        return;
    }
    // A partial list says nothing about the cards it leaves out, so those stay.
    for (const auto& record : *change) {
        if (target.ContainsKey(record.OriginID)) {
            if (record.ChangeState == ChangeState::Delete) target.Remove(record.OriginID);
        } else if (record.ChangeState != ChangeState::Delete && !added(record.OriginID)) {
            addCard(record);
        }
    }
}

}  // namespace GameLogic_Common

// ---- summaries ----

namespace BattleInfoParser {

// The map size and turn phases go out only for a start call with a battle present; other calls get
// the plain result of Create and not null.
SocketJSONObject::Ptr GetGameData(const BattleInfo* info, bool start) {
    if (!info || !start) return SocketJSONObject::Create();
    auto result = SocketJSONObject::obj();
    auto map = SocketJSONObject::obj();
    map->AddField("BlockCountX", info->MapData.BlockCountX);
    map->AddField("BlockCountZ", info->MapData.BlockCountZ);
    result->AddField("Map", map);
    auto phases = SocketJSONObject::arr();
    for (int32_t phase : info->TurnPhase) phases->Add(phase);
    result->AddField("TurnPhase", phases);
    return result;
}

// Returns null for a unit without changes. It reads the flags without clearing them, so it has to
// run before a delta is built, whose unit records clear them.
SocketJSONObject::Ptr GetChangeUnit(const BattleUnitInfo& unit) {
    if (!unit.CurrentInfo || !unit.CurrentInfo->IsChange()) return nullptr;
    auto result = SocketJSONObject::obj();
    result->AddField("OriginID", unit.CurrentInfo->OriginID);
    result->AddField("UnitID", unit.CurrentInfo->UnitID);
    result->AddField("TeamIndex", static_cast<int32_t>(unit.CurrentInfo->TeamIndex));
    return result;
}

}  // namespace BattleInfoParser
}  // namespace BattleCommon
