#include "state/BattleStartRecords.h"

#include <cmath>

#include "enums/ContentEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UnitEnums.h"
#include "diagnostics/Debug.h"
#include "state/BattleBeginInfo.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/Unitinfo.h"

namespace qoDB {

using namespace RecordFields;

namespace {
int32_t CeilToInt(double value) {
    const double c = std::ceil(value);
    if (!(c >= -2147483648.0)) return INT32_MIN;  // NaN reads as the lowest value, as C# casts it
    if (c > 2147483647.0) return INT32_MAX;
    return static_cast<int32_t>(c);
}
}  // namespace

int32_t BattleUnitStartInfo::GetHp(int32_t maxHp) const {
    return CeilToInt(HpRatio * static_cast<double>(maxHp));
}

int32_t BattleUnitStartInfo::GetSkillCount(int32_t maxSkillCount) const {
    return CeilToInt(SkillCountRatio * static_cast<double>(maxSkillCount));
}

bool ExtraBattleInfo::HasCutScene(bool bStart) const {
    const std::optional<std::string>& scene = bStart ? StartCutScene : EndCutScene;
    return scene && !scene->empty();
}

// ---- mode rules ----------------------------------------------------------------------------------

bool GameModeRules::IsRealTimePvP(::GameMode mode) {
    return mode == ::GameMode::RealTimePvP || mode == ::GameMode::FairArena ||
           mode == ::GameMode::NoSpellArena || mode == ::GameMode::RelationArena;
}

bool GameModeRules::IsPVE(::GameMode mode) {
    return !IsRealTimePvP(mode) && mode != ::GameMode::None && mode != ::GameMode::Replay;
}

bool GameModeRules::IsStoryPVE(::GameMode mode) {
    return mode == ::GameMode::StoryPvE || mode == ::GameMode::BossPvE || mode == ::GameMode::ClientPvE ||
           mode == ::GameMode::CharacterPve;
}

// ---- StartStageInfo -----------------------------------------------------------------------------

bool StartStageInfo::IsAsyncPvp() const {
    return GameMode == ::GameMode::RealTimeAsyncPvP || GameMode == ::GameMode::AsyncPvpAttack;
}

bool StartStageInfo::IsChampionsView() const {
    return IsChampionsMyHost && ChampionsGameViewType == EUtil::ChampionsGameViewType::VIEW;
}

bool StartStageInfo::IsChampionsGame() const {
    return SocialGameType == EUtil::FriendshipGameType::CHAMP_NORMAL ||
           SocialGameType == EUtil::FriendshipGameType::CHAMP_FAIR;
}

void StartStageInfo::ResetSocialInfo() {
    IsChampionsMyHost = false;
    SocialGameType = EUtil::FriendshipGameType::NONE;
    ChampionsGameViewType = EUtil::ChampionsGameViewType::NONE;
}

bool StartStageInfo::IsCutScene(bool bStart) const {
    return ExtraBattleInfo && ExtraBattleInfo->HasCutScene(bStart);
}

// ---- deck units and skills ------------------------------------------------------------------------

void BattleUserUnit::SetUnitInfo(const DailyUnitInfo& info) {
    unitSlots.Pos = info.Pos;
    unitSlots.ID = info.UnitID;
    unitSlots.Grade = info.Grade;
    unitSlots.Level = info.Level;
    Costume = info.Costume;
    equipItems = info.EquipItems;
}

std::shared_ptr<Unitinfo> BattleUserUnit::CardUnitInfo() const {
    auto info = std::make_shared<Unitinfo>();
    info->ObjectID = unitSlots.ID;
    info->UnitID = unitSlots.ID;
    info->costumeID = Costume;
    info->Pos = unitSlots.Pos;
    info->Level = unitSlots.Level;
    info->Grade = unitSlots.Grade;
    info->IsSync = unitSlots.IsSync;
    info->syncLevel = unitSlots.IsSync ? unitSlots.syncLevel : unitSlots.Level;
    for (const auto& item : equipItems)
        if (item) info->SetOtherUnitEquipmentItem(item->EquipmentType(), item);
    return info;
}

void BattleUserUnit::SetUnitInfo(const SocketJSONObject& data) {
    BattleUserUnit read = *this;
    read.unitSlots.Pos = Int(data, "pos");
    read.unitSlots.ID = Int(data, "unit");
    read.unitSlots.Grade = Int(data, "grade");
    read.unitSlots.Level = Int(data, "level");
    read.equipItems.clear();
    const SocketJSONObject& equip = Member(data, "equip");
    if (!equip.IsArray()) throw RecordParseError("key \"equip\" is not an array");
    for (const auto& e : equip.list())
        if (auto item = EquipmentItem::GetEquipmentItem(e)) read.equipItems.push_back(std::move(item));
    ReadFields(data, read, Opt("costume", &BattleUserUnit::Costume));
    *this = std::move(read);
}

std::shared_ptr<EquipmentItem> BattleUserUnit::GetEquipmentItemFromType(EUtil::EquipmentType type) const {
    for (const auto& item : equipItems)
        if (item && item->EquipmentType() == type) return item;
    return nullptr;
}

std::optional<base::DotNetDictionary<EUtil::EquipmentType, std::shared_ptr<EquipmentItem>>>
BattleUserUnit::GetEquipmentItemToDictionary() const {
    base::DotNetDictionary<EUtil::EquipmentType, std::shared_ptr<EquipmentItem>> out;
    for (const auto& item : equipItems) {
        if (!item) continue;
        if (!out.Add(item->EquipmentType(), item)) {
            Debug::LogError("[GetEquipmentItemToDictionary] two items of one slot kind, unit : " +
                            std::to_string(unitSlots.ID));
            return std::nullopt;
        }
    }
    return out;
}

void BattleUserSkill::SetInfo(const SocketJSONObject& data) {
    BattleUserSkill read = *this;
    if (data.HasField("skill"))
        read.skillId = Int(data, "skill");
    else if (data.HasField("skillId"))
        read.skillId = Int(data, "skillId");
    ReadFields(data, read, Req("pos", &BattleUserSkill::pos), Req("grade", &BattleUserSkill::grade),
               Req("level", &BattleUserSkill::level), Opt("engrave", &BattleUserSkill::engrave));
    *this = read;
}

// ---- the rules' view of the battle ----------------------------------------------------------------

BattleCommon::BattleBeginRecord ToBattleBeginRecord(const BattleBeginInfo& info) {
    BattleCommon::BattleBeginRecord record;
    if (info.MyTeamIndex != BattleCommon::TeamIndex::NoUse) record.MyTeamIndex = info.MyTeamIndex;
    if (!info.ExtraBattleInfo) return record;
    const ExtraBattleInfo& extra = *info.ExtraBattleInfo;
    BattleCommon::ExtraBattleInfo out;
    if (extra.StoryPveReduceLevelData)
        out.StoryPveReduceLevelData = BattleCommon::StoryPveLevelData{
            extra.StoryPveReduceLevelData->apDecrease, extra.StoryPveReduceLevelData->hpDecrease};
    if (extra.StoryPveIncreaseLevelData)
        out.StoryPveIncreaseLevelData = BattleCommon::StoryPveLevelData{
            extra.StoryPveIncreaseLevelData->apDecrease, extra.StoryPveIncreaseLevelData->hpDecrease};
    if (extra.DailyDungeonInfo) {
        BattleCommon::DailyDungeonInfo daily;
        for (const auto& unit : extra.DailyDungeonInfo->UserUnits) {
            if (!unit) continue;
            BattleCommon::DailyUnitInfo u;
            u.UnitID = unit->UnitID;
            for (const DailyUserBuff& buff : unit->Buffs)
                u.Buffs.push_back({buff.Type, buff.Value});
            daily.UserUnits.push_back(std::move(u));
        }
        out.DailyDungeonInfo = std::move(daily);
    }
    record.ExtraBattleInfo = std::move(out);
    return record;
}

}  // namespace qoDB
