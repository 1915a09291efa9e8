// The tables' operations that read or make the player's records: each is a member of its table or
// download, declared there, and defined here beside the records it touches, so the tables stand
// below the player state and never include it. Main thread only.
#include <memory>
#include <optional>
#include <vector>

#include "battle/rules/GameStartInfo.h"
#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/ReplayDownload.h"
#include "data/SkillDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "state/BattleStartRecords.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/StageFlow.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"

// ---- equipment: the compose cost of the player's chosen items

int32_t EquipmentDataBase::GetEquipmentTotalComposeCost(
    const std::vector<std::shared_ptr<qoDB::EquipmentItem>>& composeEquipList) const {
    int32_t total = 0;
    auto costs = GetAllEquipComposeCostData();
    for (const auto& item : composeEquipList) {
        if (!item) continue;
        auto row = GetEquipmentData(item->EquipmentID);
        if (!row) continue;  // the lookup has logged it; an unknown item is worth nothing
        const EUtil::Rarity rarity = item->Rarity();
        for (const EquipmentComposeCostData& c : *costs)
            if (c.costRarity == rarity && c.costElevate == item->grade && c.costUpgrade == row->Level)
                total += c.composeCost;
    }
    return total;
}

// ---- monsters: the equipment and slots of a computer-played side, as player records

std::shared_ptr<qoDB::EquipmentItem> MonsterEquipmentSetData::GetEquipmentItemFromType(
    EUtil::EquipmentType type) const {
    const int32_t id = GetEquipmentIdFromType(type);
    if (id < 1) return nullptr;
    auto item = std::make_shared<qoDB::EquipmentItem>();
    item->EquipmentID = id;
    const std::vector<int32_t> options = GetEquipmentOptionListFromType(type);
    item->option.insert(item->option.end(), options.begin(), options.end());
    item->grade = static_cast<int32_t>(item->option.size());
    return item;
}

std::vector<std::shared_ptr<qoDB::EquipmentItem>> MonsterEquipmentSetData::GetEquipmentItemsFromType(
    const std::vector<EUtil::EquipmentType>& types) const {
    std::vector<std::shared_ptr<qoDB::EquipmentItem>> out;
    for (EUtil::EquipmentType type : types)
        if (auto item = GetEquipmentItemFromType(type)) out.push_back(std::move(item));
    return out;
}

std::optional<std::vector<std::shared_ptr<qoDB::EquipmentItem>>>
MonsterEquipmentSetData::GetEquipmentItemsFromBattleMode(qoDB::BattleMode mode) const {
    switch (mode) {
        case qoDB::BattleMode::Turn:
            return GetEquipmentItemsFromType({EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense});
        case qoDB::BattleMode::Real:
            return GetEquipmentItemsFromType(
                {EUtil::EquipmentType::Accessory1, EUtil::EquipmentType::Accessory2});
    }
    return std::nullopt;
}

namespace {
std::vector<std::shared_ptr<qoDB::UnitSlotInfo>> SlotsOf(const AIMonsterData& row) {
    std::vector<std::shared_ptr<qoDB::UnitSlotInfo>> out;
    for (const AIMonsterData::Slot& s : row.Slots()) {
        if (s.Unit <= 0) continue;
        auto info = std::make_shared<qoDB::UnitSlotInfo>();
        info->ID = s.Unit;
        info->Level = s.Level;
        info->Grade = s.Grade;
        info->Pos = s.Pos;
        out.push_back(std::move(info));
    }
    return out;
}
}  // namespace

std::shared_ptr<std::vector<std::shared_ptr<qoDB::UnitSlotInfo>>> MonsterDataBase::GetAiMonsterUnitSlotInfos(
    int32_t aiMonsterID) const {
    auto row = GetAIUnitData(aiMonsterID);
    if (!row) return nullptr;
    return std::make_shared<std::vector<std::shared_ptr<qoDB::UnitSlotInfo>>>(SlotsOf(*row));
}

std::vector<std::shared_ptr<qoDB::UnitSlotInfo>> MonsterDataBase::GetAiUserUnitSlotInfos(
    int32_t aiUserID) const {
    auto row = GetAIUnitData(aiUserID);
    if (!row) return {};
    return SlotsOf(*row);
}

// ---- skills and units: the player's own record, else an unowned one

std::shared_ptr<qoDB::Skill> SkillDataBase::GetSkillDB(int32_t id) const {
    if (!FindSkillData(id)) {
        Debug::Log("[GetSkillDB] Skill is null", DLogType::Error);
        return nullptr;
    }
    if (qoTables* lt = RPro::LT()) {
        if (auto skill = lt->GetMySkill(id)) return skill;
    }
    auto skill = std::make_shared<qoDB::Skill>(id, 0, 0, 0);
    skill->IsHave = false;
    return skill;
}

std::shared_ptr<qoDB::Unitinfo> UnitDataBase::GetUnitInfo(int32_t unitID) {
    (void)I();  // this lookup alone creates the instance, as the game's does
    if (!FindUnitMetaData(unitID)) {
        Debug::Log("[GetUnitInfo] Unit is null", DLogType::Error);
        return nullptr;
    }
    if (qoTables* lt = RPro::LT()) {
        if (auto unit = lt->GetUnit(unitID)) return unit;
    }
    auto unit = std::make_shared<qoDB::Unitinfo>();
    unit->UnitID = unitID;
    unit->Grade = 0;
    unit->IsLeader = GetUnitMetaDataIsLeader(unitID);
    unit->IsHave = false;
    return unit;
}

// ---- story: a hard stage opens once the player has cleared its normal stage

bool StoryDataBase::IsOpenStoryPvEHard(int32_t openStageId) {
    qoTables* lt = RPro::LT();
    const int32_t cleared = lt && lt->Userinfo ? lt->Userinfo->clearNormalStoryPvEId : 0;
    for (const auto& r : I().StoryPvEHardOpenDatabase())
        if (r && r->openStageId == openStageId && r->id <= cleared) return true;
    return false;
}

// ---- replays: the downloaded battle starts on the stage the game is on

void ReplayDownload::StartReplayBattle(const StartInfoPtr& startInfo, const ExtraPtr& extra) {
    if (hooks().gameStartPvPInfo) {
        hooks().gameStartPvPInfo(startInfo->GameMode, startInfo, extra);
        return;
    }
    StageFlow* stage = StageFlow::Current();
    if (!stage) {
        Debug::LogError("ReplayData: no stage manager; the replay does not start");
        return;
    }
    stage->GameStartPvPInfo(startInfo->GameMode, startInfo, extra ? extra : std::make_shared<qoDB::ExtraBattleInfo>());
}
