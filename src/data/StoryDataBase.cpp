/*
 * Loads the story mode's sheets into typed rows and answers stage, chapter and modifier lookups on
 * them. Column maps turn a JSON row into a record, small readers add what the maps leave out, and
 * InitDataTable gathers the lists before storing them in one step. The static lookups copy a list
 * through Sheet and scan it from the front or the back, so row order decides which match wins. The
 * searches for the next and previous stage therefore depend on the sort by id done at load.
 */
#include "data/StoryDataBase.h"

#include <algorithm>
#include <utility>

#include "base/RowReader.h"
#include "data/PveTableCells.h"
#include "data/ReadDataManager.h"

using namespace pve_cells;

namespace {

constexpr std::string_view kStoryTable = "StoryDataBase";

// "name|flag": the name when the text has two or more parts.
void ReadStoryBg(const Row& r, std::optional<std::string>& name, bool* show) {
    auto text = OptStr(r, "storyBg");
    if (!text) return;
    auto parts = Pieces(*text);
    // With fewer than two parts the outputs stay as they were: "castle" alone sets no background,
    // while "castle|1" sets the name castle and a true flag. Parts after the second are ignored.
    if (!parts || parts->size() < 2) return;
    name = (*parts)[0];
    // Hard stages pass null here, and the flag part of their text is then not parsed at all.
    if (show) *show = TableCell::ParseInt((*parts)[1], "storyBg") == 1;
}

using base::rows::Cell;
using base::rows::Col;
using base::rows::OptOr;

// Cell names can differ from member names, as pveAiId and pvEAiId do. iconName, storyBg and the
// row position are not in this map; ReadNormal sets them.
const auto kNormalColumns = base::rows::Columns(
    Col("id", &StoryPvEData::id), Col("kingdom", &StoryPvEData::kingdom),
    OptOr("season", &StoryPvEData::season, 0), Col("clearStoryPveId", &StoryPvEData::clearStoryPvEId),
    Col("nextLevel", &StoryPvEData::nextLevel), Col("pveAiId", &StoryPvEData::pvEAiId),
    OptOr("unitCondition", &StoryPvEData::unitCondition, 0),
    Col<Cell::Flag1>("autoBattle", &StoryPvEData::isAutoMode), Col("storySpine", &StoryPvEData::storySpine),
    Col("storySummary", &StoryPvEData::storySummary), Col("startScene", &StoryPvEData::startScene),
    Col("endScene", &StoryPvEData::endScene), Col("titleId", &StoryPvEData::titleId),
    Col<Cell::Flag1>("uiFlag", &StoryPvEData::uiFlag), Col("rewardFinish", &StoryPvEData::rewardFinish),
    Col("rewardGroupId", &StoryPvEData::rewardGroupId), Col("rewardExp", &StoryPvEData::rewardExp),
    Col("autoBattleRewardId", &StoryPvEData::autoBattleRewardId),
    Col("pveRepeatAiId", &StoryPvEData::pveRepeatAiId),
    Col("rewardRepeatGroupId", &StoryPvEData::rewardRepeatGroupId),
    Col("rewardRepeatExp", &StoryPvEData::rewardRepeatExp));

std::shared_ptr<StoryPvEData> ReadNormal(const Row& r, int32_t index) {
    auto d = std::make_shared<StoryPvEData>(kNormalColumns.Read<StoryPvEData>(r));
    d->rewardIconName = OptStr(r, "iconName").value_or(std::string());
    // Recorded before the list is sorted, since afterwards a row's place in the vector no longer
    // tells its sheet position.
    d->index = index;
    ReadStoryBg(r, d->storyBg, &d->storyBgShow);
    return d;
}

const auto kReduceColumns = base::rows::Columns(Col("id", &StoryPveReduceLevelData::id),
                                                Col("level", &StoryPveReduceLevelData::level),
                                                Col("applyTime", &StoryPveReduceLevelData::applyTime),
                                                Col("apDecrease", &StoryPveReduceLevelData::apDecrease),
                                                Col("hpDecrease", &StoryPveReduceLevelData::hpDecrease));

std::shared_ptr<StoryPveReduceLevelData> ReadReduce(const Row& r) {
    auto d = std::make_shared<StoryPveReduceLevelData>(kReduceColumns.Read<StoryPveReduceLevelData>(r));
    return d;
}

const auto kIncreaseColumns = base::rows::Columns(
    Col("id", &InCreaseLevelData::id), Col("level", &InCreaseLevelData::level),
    Col<Cell::NonEmpty>("chapter", &InCreaseLevelData::chapters),
    Col("gapPower", &InCreaseLevelData::gapPower), Col("apDecrease", &InCreaseLevelData::apDecrease),
    Col("hpDecrease", &InCreaseLevelData::hpDecrease));

// Returned by value, unlike the other readers' rows: GetIncreaseLvData asks for the list under the
// plain row type, not a shared pointer.
InCreaseLevelData ReadIncrease(const Row& r) {
    return kIncreaseColumns.Read<InCreaseLevelData>(r);
}

const auto kHardColumns = base::rows::Columns(
    Col("id", &StoryPvEHardData::id), Col("kingdom", &StoryPvEHardData::kingdom),
    Col("season", &StoryPvEHardData::season), Col("clearStoryPveId", &StoryPvEHardData::clearStoryPvEId),
    Col("nextLevel", &StoryPvEHardData::nextLevel), Col("pveAiId", &StoryPvEHardData::pvEAiId),
    Col("pveRepeatAiId", &StoryPvEHardData::pveRepeatAiId),
    Col<Cell::Flag1>("autoBattle", &StoryPvEHardData::isAutoMode),
    Col("storySpine", &StoryPvEHardData::storySpine), Col("titleId", &StoryPvEHardData::titleId),
    Col("rewardGroupId", &StoryPvEHardData::rewardGroupId), Col("rewardExp", &StoryPvEHardData::rewardExp),
    Col("rewardRepeatGroupId", &StoryPvEHardData::rewardRepeatGroupId),
    Col("rewardRepeatExp", &StoryPvEHardData::rewardRepeatExp),
    Col("specialRewardBonusId", &StoryPvEHardData::specialRewardBonusId),
    Col("dailySpecialRewardLimit", &StoryPvEHardData::dailySpecialRewardLimit),
    Col("getStarConditionId", &StoryPvEHardData::getStarConditionId),
    Col("dailyBattleRewardLimit", &StoryPvEHardData::dailyBattleRewardLimit),
    Col("battleTicketCount", &StoryPvEHardData::battleTicketCount),
    Col("sweepTicketCount", &StoryPvEHardData::sweepTicketCount),
    Col("sweepType", &StoryPvEHardData::sweepType), Col("sweepValue", &StoryPvEHardData::sweepValue));

std::shared_ptr<StoryPvEHardData> ReadHard(const Row& r) {
    auto d = std::make_shared<StoryPvEHardData>(kHardColumns.Read<StoryPvEHardData>(r));
    ReadStoryBg(r, d->storyBg, nullptr);
    return d;
}

const auto kStarRewardColumns = base::rows::Columns(
    Col("kingdom", &StoryPvEHardStarReward::kingdom), Col("seq", &StoryPvEHardStarReward::seq),
    Col("getStarValue", &StoryPvEHardStarReward::getStarValue),
    Col("rewardGroupId", &StoryPvEHardStarReward::rewardGroupId));

std::shared_ptr<StoryPvEHardStarReward> ReadStarReward(const Row& r) {
    auto d = std::make_shared<StoryPvEHardStarReward>(kStarRewardColumns.Read<StoryPvEHardStarReward>(r));
    return d;
}

const auto kHardOpenColumns =
    base::rows::Columns(Col("id", &StoryPvEHardOpen::id), Col("seq", &StoryPvEHardOpen::seq),
                        Col("openStageId", &StoryPvEHardOpen::openStageId));

std::shared_ptr<StoryPvEHardOpen> ReadHardOpen(const Row& r) {
    auto d = std::make_shared<StoryPvEHardOpen>(kHardOpenColumns.Read<StoryPvEHardOpen>(r));
    return d;
}

template <class R>
void SortById(std::vector<std::shared_ptr<R>>& rows) {
    // Stability lets FirstOf pick the earliest sheet row of a duplicate id and LastOf the latest.
    // Both pointers are dereferenced, so no row may be null.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->id < b->id; });
}

}  // namespace

// Everything is collected in a local set, and the stored tables are replaced only by the last
// call. A reader that throws leaves before that call, so the previous data stays in use. Moving
// the replacement earlier would lose this.
void StoryDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    if (auto sheet = TableCell::Sheet(jData, "storyPve")) {
        auto list = std::make_shared<std::vector<std::shared_ptr<StoryPvEData>>>();
        // ReadSheet does not pass the row position to its reader, and ReadNormal needs it, so the
        // rows are walked here.
        TableCell::ForEachRow(sheet, "storyPve",
                              [&](const Row& r, int index) { list->push_back(ReadNormal(r, index)); });
        if (list->empty()) Debug::Log("[StoryDataBase] sheet storyPve has no rows", DLogType::Log);
        SortById(*list);
        sheets.Add<std::shared_ptr<StoryPvEData>>(std::move(list));
    }
    AddSheet<std::shared_ptr<StoryPveReduceLevelData>>(kStoryTable, sheets, jData, "reduceLevel", ReadReduce);
    AddSheet<InCreaseLevelData>(kStoryTable, sheets, jData, "increaseLevel", ReadIncrease);
    // Read without AddSheet because the list must be sorted before it is stored.
    if (auto hard =
            table_cells::ReadSheet<std::shared_ptr<StoryPvEHardData>>(jData, "storyPveHard", ReadHard)) {
        SortById(**hard);
        sheets.Add<std::shared_ptr<StoryPvEHardData>>(std::move(*hard));
    }
    AddSheet<std::shared_ptr<StoryPvEHardStarReward>>(kStoryTable, sheets, jData, "hardStarReward",
                                                      ReadStarReward);
    AddSheet<std::shared_ptr<StoryPvEHardOpen>>(kStoryTable, sheets, jData, "storyPveHardOpen", ReadHardOpen);
    ReplaceDataTable(std::move(sheets));
}

template <class R>
StoryDataBase::SharedList<R> StoryDataBase::Sheet() {
    if (!HasInstance()) return {};
    // The vector is copied but the rows are shared, so a caller's row pointers stay valid even
    // after a later load replaces the table.
    auto list = I().GetDataList<std::shared_ptr<R>>();
    return list ? *list : SharedList<R>{};
}

StoryDataBase::SharedList<StoryPvEData> StoryDataBase::StoryPvENormalDatabase() const {
    return Sheet<StoryPvEData>();
}
StoryDataBase::SharedList<StoryPveReduceLevelData> StoryDataBase::StoryPveReduceLevelDatabase() const {
    return Sheet<StoryPveReduceLevelData>();
}
StoryDataBase::SharedList<StoryPvEHardData> StoryDataBase::StoryPvEHardDatabase() const {
    return Sheet<StoryPvEHardData>();
}
StoryDataBase::SharedList<StoryPvEHardStarReward> StoryDataBase::StoryPvEHardStarRewardDatabase() const {
    return Sheet<StoryPvEHardStarReward>();
}
StoryDataBase::SharedList<StoryPvEHardOpen> StoryDataBase::StoryPvEHardOpenDatabase() const {
    return Sheet<StoryPvEHardOpen>();
}

namespace {
template <class R, class Pred>
std::shared_ptr<const R> FirstOf(const std::vector<std::shared_ptr<R>>& rows, Pred pred) {
    for (const auto& r : rows)
        if (r && pred(*r)) return r;
    return nullptr;
}
template <class R, class Pred>
std::shared_ptr<const R> LastOf(const std::vector<std::shared_ptr<R>>& rows, Pred pred) {
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if (*it && pred(**it)) return *it;
    return nullptr;
}
template <class R, class Pred>
std::vector<std::shared_ptr<R>> AllOf(const std::vector<std::shared_ptr<R>>& rows, Pred pred) {
    // Keeps the stored order. The elements are the table's own rows and not const, so a write
    // through one would show in later lookups.
    std::vector<std::shared_ptr<R>> out;
    for (const auto& r : rows)
        if (r && pred(*r)) out.push_back(r);
    return out;
}
}  // namespace

StoryDataBase::SharedList<StoryPvEData> StoryDataBase::GetNormalStoryPveDatasKingdom(int32_t kingdom) {
    return AllOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.kingdom == kingdom; });
}

StoryDataBase::SharedList<StoryPvEHardData> StoryDataBase::GetHardStoryPveDatasKingdom(int32_t kingdom) {
    return AllOf(Sheet<StoryPvEHardData>(), [&](const StoryPvEHardData& r) { return r.kingdom == kingdom; });
}

StoryDataBase::Shared<StoryPvEData> StoryDataBase::GetNormalStoryPvE(int32_t id) {
    return FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.id == id; });
}

// On a duplicate id this returns the earliest sheet row, where GetStoryPvEHardData returns the
// latest.
StoryDataBase::Shared<StoryPvEHardData> StoryDataBase::GetHardStoryPvE(int32_t id) {
    return FirstOf(Sheet<StoryPvEHardData>(), [&](const StoryPvEHardData& r) { return r.id == id; });
}

// Compares pvEAiId alone, not pveRepeatAiId. When stages share it, the lowest stage id wins.
StoryDataBase::Shared<StoryPvEData> StoryDataBase::GetNormalStoryPvEByAiId(int32_t aiId) {
    return FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.pvEAiId == aiId; });
}

// The index is the sheet position, not the place in the sorted list. With sheet ids 30, 10, 20,
// index 0 gives stage 30, although stage 10 is stored first.
StoryDataBase::Shared<StoryPvEData> StoryDataBase::GetNormalIndexStoryPvE(int32_t index) {
    return FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.index == index; });
}

int32_t StoryDataBase::GetNormalStoryPvEtoKingdom(int32_t id) {
    auto row = GetNormalStoryPvE(id);
    return row ? row->kingdom : -1;
}

int32_t StoryDataBase::GetHardStoryPvEtoKingdom(int32_t id) {
    auto row = GetHardStoryPvE(id);
    return row ? row->kingdom : -1;
}

int32_t StoryDataBase::GetNormalStoryPvENextStage(int32_t id, int32_t& nextStage) {
    // In the sorted list the first greater id is also the nearest. With stages 101, 102 and 201,
    // id 102 sets nextStage to 201; id 150 does too, as the id need not exist.
    auto row = FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.id > id; });
    if (!row) return -1;
    nextStage = row->id;
    return row->kingdom;
}

int32_t StoryDataBase::GetNormalStoryPvEBeforeStage(int32_t stage) {
    // Scanning the sorted list backwards finds the nearest smaller id: with stages 101, 102 and
    // 201, stage 201 gives 102, and 101 gives -1.
    auto row = LastOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.id < stage; });
    return row ? row->id : -1;
}

int32_t StoryDataBase::GetNormalStoryPvEChapterFinishReward(int32_t chapter) {
    // The value comes from the chapter's stage with the lowest id; rewardFinish on its other
    // stages is not consulted.
    auto row = FirstOf(Sheet<StoryPvEData>(), [&](const StoryPvEData& r) { return r.kingdom == chapter; });
    return row ? row->rewardFinish : -1;
}

StoryDataBase::Shared<StoryPveReduceLevelData> StoryDataBase::GetReduceLevelStoryPvE(int32_t id) {
    return FirstOf(Sheet<StoryPveReduceLevelData>(),
                   [&](const StoryPveReduceLevelData& r) { return r.id == id; });
}

// The rows are not sorted by time, so the sheet must list applyTime in ascending order for this to
// find the latest step reached. With times 0, 3600 and 7200, an overTime of 5000 picks the 3600
// row.
StoryDataBase::Shared<StoryPveReduceLevelData> StoryDataBase::GetReduceLevelStoryPvETime(int32_t overTime) {
    return LastOf(Sheet<StoryPveReduceLevelData>(),
                  [&](const StoryPveReduceLevelData& r) { return r.applyTime <= overTime; });
}

StoryDataBase::Shared<StoryPvEHardData> StoryDataBase::GetStoryPvEHardData(int32_t id) {
    return LastOf(Sheet<StoryPvEHardData>(), [&](const StoryPvEHardData& r) { return r.id == id; });
}

StoryDataBase::SharedList<StoryPvEHardStarReward> StoryDataBase::GetStoryPvEHardStarRewardData(
    int32_t kingdom) {
    // Rewards keep their stored order; nothing here sorts them by seq or getStarValue.
    return AllOf(Sheet<StoryPvEHardStarReward>(),
                 [&](const StoryPvEHardStarReward& r) { return r.kingdom == kingdom; });
}

// Reads this object's own list, not a copy from Sheet. increaseLv is set to true on a match but
// never cleared, so the caller must initialise it along with both decreases.
void StoryDataBase::GetIncreaseLvData(int32_t chapter, int32_t enemyBattlePower, int32_t myBattlePower,
                                      bool& increaseLv, int32_t& apDec, int32_t& hpDec) const {
    auto list = GetDataList<InCreaseLevelData>();
    if (!list) return;
    for (const InCreaseLevelData& row : *list) {
        // An enemy power of 1000 with a gapPower of 20 gives 1200: a player at 1200 still
        // qualifies, one at 1201 does not. Float arithmetic keeps the product of large powers from
        // overflowing int32.
        const float threshold =
            static_cast<float>(enemyBattlePower) * (static_cast<float>(row.gapPower) + 100.0f) / 100.0f;
        // A row with an empty chapter list matches no chapter.
        const bool inChapter =
            std::find(row.chapters.begin(), row.chapters.end(), chapter) != row.chapters.end();
        if (static_cast<float>(myBattlePower) <= threshold && inChapter) {
            // The loop goes on after a match, so a later matching row overwrites these values.
            increaseLv = true;
            apDec = row.apDecrease;
            hpDec = row.hpDecrease;
        }
    }
}

// I() is called inside the callback, so registering does not itself touch the instance; the first
// delivered table does.
void StoryDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("storyPve",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
}
