#include "data/DungeonDataBase.h"

#include <utility>

#include "core/CFunc.h"
#include "core/enums/BattleClientEnums.h"
#include "core/enums/ContentEnums.h"
#include "core/enums/ItemEnums.h"
#include "core/enums/SocialEnums.h"
#include "core/enums/UiEnums.h"
#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"
#include "diagnostics/Debug.h"

using namespace pve_cells;

namespace {

constexpr std::string_view kTable = "BattleDataBase";
using Difficulty = EUtil::WeeklyDungeonDifficulty;

WeeklyDungeonData ReadWeekly(const Row& r) {
    WeeklyDungeonData d;
    d.ID = Int(r, "id");
    d.DayWeek = Int(r, "dayWeek");
    d.Difficulty = EnumInt<Difficulty>(r, "difficulty");
    d.Stage = Int(r, "stage");
    d.StageCount = Int(r, "stageCount");
    d.AiMonsterId = Int(r, "aiMonsterId");
    d.AbleSymbol = Int(r, "ableSymbol");
    d.RewardExp = OptInt(r, "rewardExp", 0);
    d.RewardGroupId = OptInt(r, "rewardGroupId", 0);
    d.Icon = Str(r, "icon");
    d.getStarConditionId = Int(r, "getStarConditionId");
    d.StorySpine = Str(r, "storySpine");
    d.StorySummary = Str(r, "storySummary");
    return d;
}

StarConditionData ReadStarCondition(const Row& r) {
    StarConditionData d;
    d.ID = Int(r, "id");
    d.seq = Int(r, "seq");
    d.condition = EnumInt<EUtil::StarConditionType>(r, "condition");
    d.value = Int(r, "value");
    d.desc = Str(r, "desc");
    return d;
}

WeeklyDungeonStarRewardData ReadStarReward(const Row& r) {
    WeeklyDungeonStarRewardData d;
    d.dayWeek = Int(r, "dayWeek");
    d.difficulty = EnumInt<Difficulty>(r, "difficulty");
    d.rewardGroupStar = {Int(r, "rewardGroup5Star"), Int(r, "rewardGroup10Star"),
                         Int(r, "rewardGroup15Star")};
    return d;
}

DailyDungeonData ReadDaily(const Row& r) {
    DailyDungeonData d;
    d.ID = Int(r, "id");
    d.Seq = Int(r, "seq");
    d.AiMonsterID = Int(r, "aiMonsterId");
    d.RewardGroupID = Int(r, "rewardGroupId");
    d.BoxRewardGroupID = Int(r, "boxRewardGroupId");
    d.ProgressRewardGroupID = Int(r, "progressRewardGroupId");
    d.RewardExp = Int(r, "rewardExp");
    return d;
}

DailyDungeonRewardData ReadDailyReward(const Row& r) {
    return DailyDungeonRewardData{Int(r, "id"), Int(r, "seq"), Int(r, "rate"), Int(r, "dailyRewardGroupId")};
}

DailyDungeonRewardGroupData ReadDailyRewardGroup(const Row& r) {
    DailyDungeonRewardGroupData d;
    d.ID = Int(r, "id");
    d.Seq = Int(r, "seq");
    d.Type = EnumInt<EUtil::DailyDungeonRewardType>(r, "type");
    d.TypeID = Int(r, "typeID");
    d.Value = Float(r, "Value");
    d.Icon = Str(r, "icon");
    d.Title = Str(r, "Title");
    d.Desc = Str(r, "desc");
    d.Rarity = Int(r, "Rarity");
    return d;
}

CharacterStoryData ReadCharacterStory(const Row& r) {
    CharacterStoryData d;
    d.ID = Int(r, "id");
    d.Type = EnumInt<EUtil::CharStoryDungeonType>(r, "type");
    d.NormalModeGroupId = Int(r, "normalModeGroupId");
    d.ChallengeModeGroupId = Int(r, "challengeModeGroupId");
    d.UnitCondition = Int(r, "unitCondition");
    d.SmallBanner = Str(r, "smallBanner");
    d.BigBanner = Str(r, "bigBanner");
    d.TargetUnit = Int(r, "targetUnit");
    d.StoryTitle = Str(r, "storyTitle");
    d.UnitElevate = Int(r, "unitelevate");
    if (d.Type == EUtil::CharStoryDungeonType::Event) {
        d.StartDtm = Date(r, "strTime");
        d.EndDtm = Date(r, "endTime");
    }
    return d;
}

CharacterStageData ReadCharacterStage(const Row& r) {
    CharacterStageData d;
    d.GroupId = Int(r, "groupId");
    d.Seq = Int(r, "seq");
    d.RewardCondition = EnumInt<EUtil::RewardCondition>(r, "rewardCondition");
    d.AiMonsterId = Int(r, "aiMonsterId");
    d.AiUserId = Int(r, "aiUserId");
    d.WinCondition = Str(r, "winCondition");
    d.StartCutScene = Str(r, "startCutScene");
    d.EndCutScene = Str(r, "endCutScene");
    d.Chapter = Str(r, "chapter");
    d.ChapterTitle = Str(r, "chapterTitle");
    d.RewardGroupId = Int(r, "rewardGroupId");
    d.StorySpine = OptStr(r, "storySpine");
    d.StorySummary = OptStr(r, "storySummary");
    return d;
}

TowerDungeonData ReadTower(const Row& r) {
    TowerDungeonData d;
    d.ID = Int(r, "id");
    d.MonsterId = Int(r, "aiMonsterId");
    d.RewardGroupId = Int(r, "rewardGroupId");
    d.RewardExp = Int(r, "rewardExp");
    d.StorySpine = OptStr(r, "storySpine");
    d.StorySummary = OptStr(r, "storySummary");
    d.StoryIndex = OptInt(r, "storyIndex", 0);
    return d;
}

OutDoorData ReadOutDoor(const Row& r) {
    OutDoorData d;
    d.ID = Int(r, "id");
    d.BannerType = EnumInt<EUtil::OutDoorBannerType>(r, "bannerType");
    d.Order = Int(r, "order");
    d.ContentsId = Int(r, "contentsId");
    d.BannerImg = Str(r, "bannerImg");
    d.Spne = Str(r, "spine");
    d.TitleIcon = Str(r, "titleIcon");
    d.Title = Str(r, "title");
    d.RewardIcon = Str(r, "rewardIcon");
    return d;
}

SymbolDungeonData ReadSymbol(const Row& r) {
    SymbolDungeonData d;
    d.ID = Int(r, "id");
    d.MonsterId = Int(r, "aiMonsterId");
    d.RewardGroupId = Int(r, "rewardGroupId");
    d.Floor = Int(r, "floor");
    d.StorySpine = Str(r, "storySpine");
    d.TowerType = Int(r, "towerType");
    d.SymbolType = Int(r, "symbolType");
    d.OpenCondition = Int(r, "openCondition");
    d.ChallangeCondition = Int(r, "challengeCondition");
    return d;
}

ChallengeConditionData ReadChallenge(const Row& r) {
    ChallengeConditionData d;
    d.ID = Int(r, "id");
    d.ConditionID = Int(r, "conditionId");
    d.Seq = Int(r, "seq");
    d.Type = Int(r, "type");
    d.Value1 = Int(r, "value1");
    d.Value2 = Int(r, "value2");
    d.Desc = Str(r, "desc");
    return d;
}

CurseOfCainData ReadCurse(const Row& r) {
    CurseOfCainData d;
    d.id = Int(r, "id");
    d.seq = Int(r, "seq");
    d.content = EnumInt<EUtil::UserContents>(r, "content");
    d.gapPower = Int(r, "gapPower");
    d.apDecrease = Int(r, "apDecrease");
    d.hpDecrease = Int(r, "hpDecrease");
    return d;
}

}  // namespace

bool CharacterStoryData::IsProgress() const {
    if (Type != EUtil::CharStoryDungeonType::Event) return true;
    const base::DateTime now = CFunc::Now();
    return CFunc::ToLocalTime(StartDtm) <= now && CFunc::ToLocalTime(EndDtm) > now;
}

void BattleDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<WeeklyDungeonData>(kTable, sheets, jData, "weeklyDungeon", ReadWeekly);
    AddSheet<StarConditionData>(kTable, sheets, jData, "getStarCondition", ReadStarCondition);
    AddSheet<WeeklyDungeonStarRewardData>(kTable, sheets, jData, "weeklyDungeonStarReward", ReadStarReward);
    AddSheet<DailyDungeonData>(kTable, sheets, jData, "dailyDungeon", ReadDaily);
    AddSheet<DailyDungeonRewardData>(kTable, sheets, jData, "dailyDungeonReward", ReadDailyReward);
    AddSheet<DailyDungeonRewardGroupData>(kTable, sheets, jData, "dailyDungeonRewardGroup",
                                          ReadDailyRewardGroup);
    AddSheet<CharacterStoryData>(kTable, sheets, jData, "characterStory", ReadCharacterStory);
    AddSheet<CharacterStageData>(kTable, sheets, jData, "characterStage", ReadCharacterStage);
    AddSheet<TowerDungeonData>(kTable, sheets, jData, "towerDungeon", ReadTower);
    AddSheet<OutDoorData>(kTable, sheets, jData, "outdoor", ReadOutDoor);
    AddSheet<SymbolDungeonData>(kTable, sheets, jData, "symbolDungeon", ReadSymbol);
    AddSheet<ChallengeConditionData>(kTable, sheets, jData, "towerChallengeCondition", ReadChallenge);
    AddSheet<CurseOfCainData>(kTable, sheets, jData, "curseOfCain", ReadCurse);
    ReplaceDataTable(std::move(sheets));
}

std::optional<WeeklyDungeonData> BattleDataBase::GetWeeklyDungeonData(int32_t id) const {
    auto row = FirstRow<WeeklyDungeonData>(*this, [&](const WeeklyDungeonData& r) { return r.ID == id; });
    if (!row) Debug::LogError("[WeeklyDungeonData] data is null, id : " + std::to_string(id));
    return row;
}

std::optional<WeeklyDungeonData> BattleDataBase::GetWeeklyDungeonDataDayWeek(int32_t id) const {
    auto row =
        FirstRow<WeeklyDungeonData>(*this, [&](const WeeklyDungeonData& r) { return r.DayWeek == id; });
    if (!row) Debug::LogError("[WeeklyDungeonData] data is null, id : " + std::to_string(id));
    return row;
}

std::vector<WeeklyDungeonData> BattleDataBase::GetWeeklyDungeonData(int32_t dayWeek,
                                                                    Difficulty difficulty) const {
    return AllRows<WeeklyDungeonData>(*this, [&](const WeeklyDungeonData& r) {
        return r.DayWeek == dayWeek && r.Difficulty == difficulty;
    });
}

std::optional<WeeklyDungeonStarRewardData> BattleDataBase::GetWeeklyDungeonRewardData(
    int32_t dayWeek, Difficulty difficulty) const {
    auto row = FirstRow<WeeklyDungeonStarRewardData>(*this, [&](const WeeklyDungeonStarRewardData& r) {
        return r.dayWeek == dayWeek && r.difficulty == difficulty;
    });
    if (!row)
        Debug::LogError("[WeeklyDungeonStarRewardData] data is null, dayWeek : " + std::to_string(dayWeek));
    return row;
}

std::vector<StarConditionData> BattleDataBase::GetStarConditionData(int32_t id) const {
    return AllRows<StarConditionData>(*this, [&](const StarConditionData& r) { return r.ID == id; });
}

std::optional<DailyDungeonData> BattleDataBase::GetDailyDungeonData(int32_t id, int32_t seq) const {
    auto row = FirstRow<DailyDungeonData>(
        *this, [&](const DailyDungeonData& r) { return r.ID == id && r.Seq == seq; });
    if (!row) Debug::LogError("[DailyDungeonData] data is null, id : " + std::to_string(id));
    return row;
}

std::vector<DailyDungeonData> BattleDataBase::GetDailyDungeonData(int32_t id) const {
    return AllRows<DailyDungeonData>(*this, [&](const DailyDungeonData& r) { return r.ID == id; });
}

std::vector<DailyDungeonRewardGroupData> BattleDataBase::GetDailyDungeonRewardGroupDatas(int32_t id) const {
    return AllRows<DailyDungeonRewardGroupData>(
        *this, [&](const DailyDungeonRewardGroupData& r) { return r.ID == id; });
}

DailyDungeonRewardGroupData BattleDataBase::GetDailyDungeonRewardGroupData(int32_t id, int32_t seq) const {
    auto row = FirstRow<DailyDungeonRewardGroupData>(
        *this, [&](const DailyDungeonRewardGroupData& r) { return r.ID == id && r.Seq == seq; });
    return row ? *row : DailyDungeonRewardGroupData{};
}

std::optional<CharacterStoryData> BattleDataBase::GetCharacterStoryData(int32_t id) const {
    auto row = FirstRow<CharacterStoryData>(*this, [&](const CharacterStoryData& r) { return r.ID == id; });
    if (!row) Debug::Log("[CharacterStoryData] data is null, id : " + std::to_string(id), DLogType::Log);
    return row;
}

std::optional<CharacterStoryData> BattleDataBase::GetProgressEventCharStoryData() const {
    return FirstRow<CharacterStoryData>(*this, [](const CharacterStoryData& r) {
        return r.Type == EUtil::CharStoryDungeonType::Event && r.IsProgress();
    });
}

std::optional<CharacterStoryData> BattleDataBase::GetCharacterStoryDataByUnitID(int32_t unitId) const {
    auto row = FirstRow<CharacterStoryData>(*this, [&](const CharacterStoryData& r) {
        return r.Type == EUtil::CharStoryDungeonType::Normal && r.TargetUnit == unitId;
    });
    if (!row) Debug::LogError("[CharacterStoryData] data is null, id : " + std::to_string(unitId));
    return row;
}

std::optional<CharacterStoryData> BattleDataBase::GetCharacterStoryDataByCostumeId(int32_t costumeId) const {
    auto row = FirstRow<CharacterStoryData>(*this, [&](const CharacterStoryData& r) {
        return r.Type == EUtil::CharStoryDungeonType::Costume && r.UnitCondition == costumeId;
    });
    if (!row) Debug::LogError("[CharacterStoryData] data is null, costumeId : " + std::to_string(costumeId));
    return row;
}

std::vector<CharacterStageData> BattleDataBase::GetCharacterStageDatas(int32_t groudId) const {
    return AllRows<CharacterStageData>(*this,
                                       [&](const CharacterStageData& r) { return r.GroupId == groudId; });
}

std::optional<CharacterStageData> BattleDataBase::GetCharacterStageDatas(int32_t groudId, int32_t seq) const {
    return FirstRow<CharacterStageData>(
        *this, [&](const CharacterStageData& r) { return r.GroupId == groudId && r.Seq == seq; });
}

int32_t BattleDataBase::GetTowerDungeonCount() const {
    return GetAllDataListSize<TowerDungeonData>();
}

std::optional<TowerDungeonData> BattleDataBase::GetTowerDungeonData(int32_t id) const {
    return FirstRow<TowerDungeonData>(*this, [&](const TowerDungeonData& r) { return r.ID == id; });
}

std::optional<SymbolDungeonData> BattleDataBase::GetSymbolDungeonData(int32_t floor,
                                                                      int32_t towerType) const {
    return FirstRow<SymbolDungeonData>(
        *this, [&](const SymbolDungeonData& r) { return r.Floor == floor && r.TowerType == towerType; });
}

std::optional<SymbolDungeonData> BattleDataBase::GetSymbolDungeonData(
    int32_t floor, EUtil::SymbolDungeonType towerType) const {
    return GetSymbolDungeonData(floor, static_cast<int32_t>(towerType));
}

std::optional<SymbolDungeonData> BattleDataBase::GetSymbolDungeonDataFromId(int32_t id) const {
    return FirstRow<SymbolDungeonData>(*this, [&](const SymbolDungeonData& r) { return r.ID == id; });
}

int32_t BattleDataBase::GetSymbolDungeonCount() const {
    return GetAllDataListSize<SymbolDungeonData>();
}

std::vector<ChallengeConditionData> BattleDataBase::GetChallengeConditionData(int32_t conditionId) const {
    return AllRows<ChallengeConditionData>(
        *this, [&](const ChallengeConditionData& r) { return r.ConditionID == conditionId; });
}

void BattleDataBase::GetCurseOfCainData(EUtil::UserContents userContents, int32_t enemyBattlePower,
                                        int32_t myBattlePower, bool& increaseLv, int32_t& apDec,
                                        int32_t& hpDec) const {
    auto list = CurseOfCainDatabase();
    if (!list) return;
    for (const CurseOfCainData& row : *list) {
        const float threshold =
            static_cast<float>(enemyBattlePower) * (static_cast<float>(row.gapPower) + 100.0f) / 100.0f;
        if (static_cast<float>(myBattlePower) <= threshold && row.content == userContents) {
            increaseLv = true;
            apDec = row.apDecrease;
            hpDec = row.hpDecrease;
        }
    }
}

void BattleDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("dungeon",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
