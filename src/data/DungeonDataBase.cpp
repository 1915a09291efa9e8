/*
 * Turns the sheets of one delivered table into typed row lists and answers lookups over them. The
 * column lists and Read functions map a sheet row to a struct, and InitDataTable runs them for
 * every sheet before it swaps the whole set in. The lookups then scan those lists by value and
 * return copies, so a caller's result does not change when the table is loaded again. Register has
 * to run before the table arrives, because it ties the delivery to InitDataTable. A missed
 * single-row lookup may log an error, log a plain line, stay quiet or return a zero row, depending
 * on the method.
 */
#include "data/DungeonDataBase.h"

#include <utility>

#include "base/RowReader.h"
#include "core/CFunc.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/UiEnums.h"
#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"
#include "diagnostics/Debug.h"

using namespace pve_cells;

namespace {

// Passed to every AddSheet call below as the table's name. It differs from the key "dungeon" under
// which Register subscribes, so changing one does not change the other.
constexpr std::string_view kDungeonTable = "BattleDataBase";
using Difficulty = EUtil::WeeklyDungeonDifficulty;

using base::rows::Col;
using base::rows::OptOr;

// Each entry ties a cell name to a struct member, and the member's type decides how the cell is
// converted. Col marks a required cell, while OptOr supplies the given fallback, so a row without
// rewardExp or rewardGroupId still loads with 0 in them.
const auto kWeeklyColumns = base::rows::Columns(
    Col("id", &WeeklyDungeonData::ID), Col("dayWeek", &WeeklyDungeonData::DayWeek),
    Col("difficulty", &WeeklyDungeonData::Difficulty), Col("stage", &WeeklyDungeonData::Stage),
    Col("stageCount", &WeeklyDungeonData::StageCount), Col("aiMonsterId", &WeeklyDungeonData::AiMonsterId),
    Col("ableSymbol", &WeeklyDungeonData::AbleSymbol), OptOr("rewardExp", &WeeklyDungeonData::RewardExp, 0),
    OptOr("rewardGroupId", &WeeklyDungeonData::RewardGroupId, 0), Col("icon", &WeeklyDungeonData::Icon),
    Col("getStarConditionId", &WeeklyDungeonData::getStarConditionId),
    Col("storySpine", &WeeklyDungeonData::StorySpine), Col("storySummary", &WeeklyDungeonData::StorySummary));

WeeklyDungeonData ReadWeekly(const Row& r) {
    return kWeeklyColumns.Read<WeeklyDungeonData>(r);
}

const auto kStarConditionColumns =
    base::rows::Columns(Col("id", &StarConditionData::ID), Col("seq", &StarConditionData::seq),
                        Col("condition", &StarConditionData::condition),
                        Col("value", &StarConditionData::value), Col("desc", &StarConditionData::desc));

StarConditionData ReadStarCondition(const Row& r) {
    return kStarConditionColumns.Read<StarConditionData>(r);
}

// Filled by hand instead of through a column list, because three cells go into one array and a
// pointer to member cannot name an array element.
WeeklyDungeonStarRewardData ReadStarReward(const Row& r) {
    WeeklyDungeonStarRewardData d;
    d.dayWeek = Int(r, "dayWeek");
    d.difficulty = EnumInt<Difficulty>(r, "difficulty");
    // The position carries the meaning: index 0 is the 5 star group, 1 the 10 star group and 2 the
    // 15 star group. Reordering these cells would hand out the wrong reward group with no error.
    d.rewardGroupStar = {Int(r, "rewardGroup5Star"), Int(r, "rewardGroup10Star"),
                         Int(r, "rewardGroup15Star")};
    return d;
}

const auto kDailyColumns =
    base::rows::Columns(Col("id", &DailyDungeonData::ID), Col("seq", &DailyDungeonData::Seq),
                        Col("aiMonsterId", &DailyDungeonData::AiMonsterID),
                        Col("rewardGroupId", &DailyDungeonData::RewardGroupID),
                        Col("boxRewardGroupId", &DailyDungeonData::BoxRewardGroupID),
                        Col("progressRewardGroupId", &DailyDungeonData::ProgressRewardGroupID),
                        Col("rewardExp", &DailyDungeonData::RewardExp));

DailyDungeonData ReadDaily(const Row& r) {
    return kDailyColumns.Read<DailyDungeonData>(r);
}

const auto kDailyRewardColumns = base::rows::Columns(
    Col("id", &DailyDungeonRewardData::ID),
    Col("seq", &DailyDungeonRewardData::Seq),
    Col("rate", &DailyDungeonRewardData::Rate),
    Col("dailyRewardGroupId", &DailyDungeonRewardData::DailyRewardGroupId));

DailyDungeonRewardData ReadDailyReward(const Row& r) {
    return kDailyRewardColumns.Read<DailyDungeonRewardData>(r);
}

// Covers only the plain members. The three optional texts are added in ReadDailyRewardGroup.
const auto kDailyRewardGroupColumns = base::rows::Columns(
    Col("id", &DailyDungeonRewardGroupData::ID), Col("seq", &DailyDungeonRewardGroupData::Seq),
    Col("type", &DailyDungeonRewardGroupData::Type), Col("typeID", &DailyDungeonRewardGroupData::TypeID),
    Col("Value", &DailyDungeonRewardGroupData::Value), Col("Rarity", &DailyDungeonRewardGroupData::Rarity));

DailyDungeonRewardGroupData ReadDailyRewardGroup(const Row& r) {
    DailyDungeonRewardGroupData d = kDailyRewardGroupColumns.Read<DailyDungeonRewardGroupData>(r);
    // Setting these for every stored row lets a caller tell a real row from the zero row of
    // GetDailyDungeonRewardGroupData, where they stay without a value.
    d.Icon = Str(r, "icon");
    d.Title = Str(r, "Title");
    d.Desc = Str(r, "desc");
    return d;
}

// The two period dates are left out on purpose of this list, since a column named here with Col
// would be required of every story type.
const auto kCharacterStoryColumns = base::rows::Columns(
    Col("id", &CharacterStoryData::ID), Col("type", &CharacterStoryData::Type),
    Col("normalModeGroupId", &CharacterStoryData::NormalModeGroupId),
    Col("challengeModeGroupId", &CharacterStoryData::ChallengeModeGroupId),
    Col("unitCondition", &CharacterStoryData::UnitCondition),
    Col("smallBanner", &CharacterStoryData::SmallBanner), Col("bigBanner", &CharacterStoryData::BigBanner),
    Col("targetUnit", &CharacterStoryData::TargetUnit), Col("storyTitle", &CharacterStoryData::StoryTitle),
    Col("unitelevate", &CharacterStoryData::UnitElevate));

CharacterStoryData ReadCharacterStory(const Row& r) {
    CharacterStoryData d = kCharacterStoryColumns.Read<CharacterStoryData>(r);
    // Type must already be read at this point, as it decides whether the date cells are touched.
    // Rows of other types keep default dates and may leave those cells unusable, while an event
    // row with a bad date fails the load.
    if (d.Type == EUtil::CharStoryDungeonType::Event) {
        d.StartDtm = Date(r, "strTime");
        d.EndDtm = Date(r, "endTime");
    }
    return d;
}

const auto kCharacterStageColumns = base::rows::Columns(
    Col("groupId", &CharacterStageData::GroupId), Col("seq", &CharacterStageData::Seq),
    Col("rewardCondition", &CharacterStageData::RewardCondition),
    Col("aiMonsterId", &CharacterStageData::AiMonsterId), Col("aiUserId", &CharacterStageData::AiUserId),
    Col("winCondition", &CharacterStageData::WinCondition),
    Col("startCutScene", &CharacterStageData::StartCutScene),
    Col("endCutScene", &CharacterStageData::EndCutScene), Col("chapter", &CharacterStageData::Chapter),
    Col("chapterTitle", &CharacterStageData::ChapterTitle),
    Col("rewardGroupId", &CharacterStageData::RewardGroupId),
    Col("storySpine", &CharacterStageData::StorySpine),
    Col("storySummary", &CharacterStageData::StorySummary));

CharacterStageData ReadCharacterStage(const Row& r) {
    return kCharacterStageColumns.Read<CharacterStageData>(r);
}

// Floor and SlotIndex of the struct have no entry here, so code that needs a tower row's position
// has to use ID. storyIndex is the one cell that may be absent and then reads as 0.
const auto kTowerColumns = base::rows::Columns(
    Col("id", &TowerDungeonData::ID), Col("aiMonsterId", &TowerDungeonData::MonsterId),
    Col("rewardGroupId", &TowerDungeonData::RewardGroupId), Col("rewardExp", &TowerDungeonData::RewardExp),
    Col("storySpine", &TowerDungeonData::StorySpine), Col("storySummary", &TowerDungeonData::StorySummary),
    OptOr("storyIndex", &TowerDungeonData::StoryIndex, 0));

TowerDungeonData ReadTower(const Row& r) {
    return kTowerColumns.Read<TowerDungeonData>(r);
}

const auto kOutDoorColumns =
    base::rows::Columns(Col("id", &OutDoorData::ID), Col("bannerType", &OutDoorData::BannerType),
                        Col("order", &OutDoorData::Order), Col("contentsId", &OutDoorData::ContentsId),
                        Col("bannerImg", &OutDoorData::BannerImg), Col("spine", &OutDoorData::Spne),
                        Col("titleIcon", &OutDoorData::TitleIcon), Col("title", &OutDoorData::Title),
                        Col("rewardIcon", &OutDoorData::RewardIcon));

OutDoorData ReadOutDoor(const Row& r) {
    return kOutDoorColumns.Read<OutDoorData>(r);
}

// TowerType is kept as a plain integer, which is why the lookup by enum further down casts before
// it compares.
const auto kSymbolDungeonColumns = base::rows::Columns(
    Col("id", &SymbolDungeonData::ID), Col("aiMonsterId", &SymbolDungeonData::MonsterId),
    Col("rewardGroupId", &SymbolDungeonData::RewardGroupId), Col("floor", &SymbolDungeonData::Floor),
    Col("storySpine", &SymbolDungeonData::StorySpine), Col("towerType", &SymbolDungeonData::TowerType),
    Col("symbolType", &SymbolDungeonData::SymbolType),
    Col("openCondition", &SymbolDungeonData::OpenCondition),
    Col("challengeCondition", &SymbolDungeonData::ChallangeCondition));

SymbolDungeonData ReadSymbolDungeon(const Row& r) {
    return kSymbolDungeonColumns.Read<SymbolDungeonData>(r);
}

// id identifies the row, while conditionId groups several rows. GetChallengeConditionData searches
// by the second.
const auto kChallengeColumns = base::rows::Columns(
    Col("id", &ChallengeConditionData::ID), Col("conditionId", &ChallengeConditionData::ConditionID),
    Col("seq", &ChallengeConditionData::Seq), Col("type", &ChallengeConditionData::Type),
    Col("value1", &ChallengeConditionData::Value1), Col("value2", &ChallengeConditionData::Value2),
    Col("desc", &ChallengeConditionData::Desc));

ChallengeConditionData ReadChallenge(const Row& r) {
    return kChallengeColumns.Read<ChallengeConditionData>(r);
}

const auto kCurseColumns = base::rows::Columns(
    Col("id", &CurseOfCainData::id), Col("seq", &CurseOfCainData::seq),
    Col("content", &CurseOfCainData::content), Col("gapPower", &CurseOfCainData::gapPower),
    Col("apDecrease", &CurseOfCainData::apDecrease), Col("hpDecrease", &CurseOfCainData::hpDecrease));

CurseOfCainData ReadCurse(const Row& r) {
    return kCurseColumns.Read<CurseOfCainData>(r);
}

}  // namespace

// Compares in local time: both stored dates go through ToLocalTime before they meet Now. Comparing
// the raw dates with Now would shift the period by the device's offset from UTC.
bool CharacterStoryData::IsProgress() const {
    // Leaves before the dates are used, since only event rows have them filled in.
    if (Type != EUtil::CharStoryDungeonType::Event) return true;
    const base::DateTime now = CFunc::Now();
    // The start counts as inside and the end as outside. With a period from 10:00 to 12:00 local
    // time, 10:00 and 11:59 are in progress and 12:00 is not, so two events that meet at 12:00
    // never overlap.
    return CFunc::ToLocalTime(StartDtm) <= now && CFunc::ToLocalTime(EndDtm) > now;
}

// Builds the complete set first and publishes it last. The lookups find a sheet by its row type
// alone, so a new sheet needs a row type of its own as well as an AddSheet line here.
void BattleDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // Collects the new sheets apart from the ones in use. If a reader throws midway, this local
    // set is dropped and the stored sheets have not been touched.
    SSDataSheets sheets;
    AddSheet<WeeklyDungeonData>(kDungeonTable, sheets, jData, "weeklyDungeon", ReadWeekly);
    AddSheet<StarConditionData>(kDungeonTable, sheets, jData, "getStarCondition", ReadStarCondition);
    AddSheet<WeeklyDungeonStarRewardData>(kDungeonTable, sheets, jData, "weeklyDungeonStarReward", ReadStarReward);
    AddSheet<DailyDungeonData>(kDungeonTable, sheets, jData, "dailyDungeon", ReadDaily);
    AddSheet<DailyDungeonRewardData>(kDungeonTable, sheets, jData, "dailyDungeonReward", ReadDailyReward);
    AddSheet<DailyDungeonRewardGroupData>(kDungeonTable, sheets, jData, "dailyDungeonRewardGroup",
                                          ReadDailyRewardGroup);
    AddSheet<CharacterStoryData>(kDungeonTable, sheets, jData, "characterStory", ReadCharacterStory);
    AddSheet<CharacterStageData>(kDungeonTable, sheets, jData, "characterStage", ReadCharacterStage);
    AddSheet<TowerDungeonData>(kDungeonTable, sheets, jData, "towerDungeon", ReadTower);
    AddSheet<OutDoorData>(kDungeonTable, sheets, jData, "outdoor", ReadOutDoor);
    AddSheet<SymbolDungeonData>(kDungeonTable, sheets, jData, "symbolDungeon", ReadSymbolDungeon);
    AddSheet<ChallengeConditionData>(kDungeonTable, sheets, jData, "towerChallengeCondition", ReadChallenge);
    AddSheet<CurseOfCainData>(kDungeonTable, sheets, jData, "curseOfCain", ReadCurse);
    // Must stay after the last AddSheet: it is the single point where the new data becomes
    // visible, and sheets is moved from afterwards.
    ReplaceDataTable(std::move(sheets));
}

// Searches by the row's own ID. The overload with two arguments searches by day and difficulty
// instead, so the argument count changes what the first number means.
std::optional<WeeklyDungeonData> BattleDataBase::GetWeeklyDungeonData(int32_t id) const {
    auto row = FirstRow<WeeklyDungeonData>(*this, [&](const WeeklyDungeonData& r) { return r.ID == id; });
    if (!row) Debug::LogError("[WeeklyDungeonData] data is null, id : " + std::to_string(id));
    return row;
}

// Gives only the first row of that day in sheet order, whatever its difficulty or stage. In the
// error line the number after id is the day passed in.
std::optional<WeeklyDungeonData> BattleDataBase::GetWeeklyDungeonDataDayWeek(int32_t id) const {
    auto row =
        FirstRow<WeeklyDungeonData>(*this, [&](const WeeklyDungeonData& r) { return r.DayWeek == id; });
    if (!row) Debug::LogError("[WeeklyDungeonData] data is null, id : " + std::to_string(id));
    return row;
}

// Returns every stage of the day at that difficulty in sheet order. No match gives an empty vector
// and no log line.
std::vector<WeeklyDungeonData> BattleDataBase::GetWeeklyDungeonData(int32_t dayWeek,
                                                                    Difficulty difficulty) const {
    return AllRows<WeeklyDungeonData>(*this, [&](const WeeklyDungeonData& r) {
        return r.DayWeek == dayWeek && r.Difficulty == difficulty;
    });
}

// The error line names the day but not the difficulty, so a day that has rows for other
// difficulties can still appear in it.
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

// Both numbers must match, though the error line reports only the id. An id logged here may
// therefore exist with other seq values.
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

// Unlike the other single-row lookups, it returns a row even on a miss. Test Icon, Title or Desc
// for a value to detect that, because ID 0 is only a default.
DailyDungeonRewardGroupData BattleDataBase::GetDailyDungeonRewardGroupData(int32_t id, int32_t seq) const {
    auto row = FirstRow<DailyDungeonRewardGroupData>(
        *this, [&](const DailyDungeonRewardGroupData& r) { return r.ID == id && r.Seq == seq; });
    return row ? *row : DailyDungeonRewardGroupData{};
}

// A miss is written as an ordinary log line rather than an error, in contrast to the lookups by
// unit and by costume below.
std::optional<CharacterStoryData> BattleDataBase::GetCharacterStoryData(int32_t id) const {
    auto row = FirstRow<CharacterStoryData>(*this, [&](const CharacterStoryData& r) { return r.ID == id; });
    if (!row) Debug::Log("[CharacterStoryData] data is null, id : " + std::to_string(id), DLogType::Log);
    return row;
}

// When several event periods hold now, the row that comes first in the sheet wins. Having no
// running event is a normal result and is not logged. The answer depends on the clock, so two
// calls may differ without a reload.
std::optional<CharacterStoryData> BattleDataBase::GetProgressEventCharStoryData() const {
    return FirstRow<CharacterStoryData>(*this, [](const CharacterStoryData& r) {
        return r.Type == EUtil::CharStoryDungeonType::Event && r.IsProgress();
    });
}

// The type test matters because event or costume rows can carry the same TargetUnit. The id in the
// error line is the unit id, not a story id.
std::optional<CharacterStoryData> BattleDataBase::GetCharacterStoryDataByUnitID(int32_t unitId) const {
    auto row = FirstRow<CharacterStoryData>(*this, [&](const CharacterStoryData& r) {
        return r.Type == EUtil::CharStoryDungeonType::Normal && r.TargetUnit == unitId;
    });
    if (!row) Debug::LogError("[CharacterStoryData] data is null, id : " + std::to_string(unitId));
    return row;
}

// For a costume story the costume id sits in UnitCondition, so that member is compared rather than
// TargetUnit. The type test keeps other stories, whose UnitCondition may hold the same number,
// from matching.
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

// Shares its name with the list lookup above, but the added seq narrows the result to one stage. A
// miss gives no value and no log line, so callers have to check.
std::optional<CharacterStageData> BattleDataBase::GetCharacterStageDatas(int32_t groudId, int32_t seq) const {
    return FirstRow<CharacterStageData>(
        *this, [&](const CharacterStageData& r) { return r.GroupId == groudId && r.Seq == seq; });
}

// Counts the rows of the tower sheet, which need not equal the highest ID if the ids have gaps.
int32_t BattleDataBase::GetTowerDungeonCount() const {
    return GetAllDataListSize<TowerDungeonData>();
}

std::optional<TowerDungeonData> BattleDataBase::GetTowerDungeonData(int32_t id) const {
    return FirstRow<TowerDungeonData>(*this, [&](const TowerDungeonData& r) { return r.ID == id; });
}

// The floor number alone is not enough, since each tower type can have its own row for the same
// floor.
std::optional<SymbolDungeonData> BattleDataBase::GetSymbolDungeonData(int32_t floor,
                                                                      int32_t towerType) const {
    return FirstRow<SymbolDungeonData>(
        *this, [&](const SymbolDungeonData& r) { return r.Floor == floor && r.TowerType == towerType; });
}

// Casts to the stored integer form and lets the integer overload do the search, so both give the
// same row.
std::optional<SymbolDungeonData> BattleDataBase::GetSymbolDungeonData(
    int32_t floor, EUtil::SymbolDungeonType towerType) const {
    return GetSymbolDungeonData(floor, static_cast<int32_t>(towerType));
}

std::optional<SymbolDungeonData> BattleDataBase::GetSymbolDungeonDataFromId(int32_t id) const {
    return FirstRow<SymbolDungeonData>(*this, [&](const SymbolDungeonData& r) { return r.ID == id; });
}

// Counts the rows of all tower types together, so it is not the floor count of a single tower.
int32_t BattleDataBase::GetSymbolDungeonCount() const {
    return GetAllDataListSize<SymbolDungeonData>();
}

// Returns all rows that share the condition id, in sheet order, and an empty vector when there are
// none.
std::vector<ChallengeConditionData> BattleDataBase::GetChallengeConditionData(int32_t conditionId) const {
    return AllRows<ChallengeConditionData>(
        *this, [&](const ChallengeConditionData& r) { return r.ConditionID == conditionId; });
}

// Raises the difficulty values when the player's power is at or below a limit derived from the
// enemy's. It never sets increaseLv to false or clears the decreases, so the caller must
// initialise all three before the call.
void BattleDataBase::GetCurseOfCainData(EUtil::UserContents userContents, int32_t enemyBattlePower,
                                        int32_t myBattlePower, bool& increaseLv, int32_t& apDec,
                                        int32_t& hpDec) const {
    auto list = CurseOfCainDatabase();
    if (!list) return;
    for (const CurseOfCainData& row : *list) {
        // gapPower is a percentage added to the enemy's power. With an enemy at 10000, a gap of 20
        // gives 12000 and a gap of -10 gives 9000. Working in float also keeps the product from
        // overflowing: 30000000 times 120 would not fit in an int32.
        const float threshold =
            static_cast<float>(enemyBattlePower) * (static_cast<float>(row.gapPower) + 100.0f) / 100.0f;
        // Equality counts, so a player at exactly 12000 still meets a limit of 12000. There is no
        // break, so a later match overwrites an earlier one. With gaps 20, 0 and -10 in that order
        // and an enemy at 10000, a player at 9500 passes the first two and gets the decreases of
        // the row with gap 0. Sheet order is therefore part of the rule: the strictest row has to
        // come last.
        if (static_cast<float>(myBattlePower) <= threshold && row.content == userContents) {
            increaseLv = true;
            apDec = row.apDecrease;
            hpDec = row.hpDecrease;
        }
    }
}

// The instance is fetched inside the callback, when a table is delivered, and not at registration.
// Each delivery runs a full InitDataTable and so replaces all sheets at once.
void BattleDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("dungeon",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
