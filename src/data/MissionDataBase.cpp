/*
 * Loads the five sheets of the table file "mission" and answers lookups on missions, their step
 * groups, god missions and repeat missions. A mission names its steps by missionGroupid, which
 * matches groupid in the group rows. Missions, groups and god missions are stored behind shared
 * pointers and lookups hand out those same objects, while repeat rows are handed out as copies.
 * Register ties the class to its file and fills hooks that pass the rows on in qoDB's own row
 * types.
 */
#include "data/MissionDataBase.h"

#include <algorithm>
#include <utility>

#include "base/CSharpMath.h"
#include "enums/ContentEnums.h"
#include "data/ReadDataManager.h"
#include "data/TableRows.h"
#include "diagnostics/Debug.h"
#include "data/ContentRows.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;

namespace {

const auto kMissionRowColumns = rows::Columns(
    Col("type", &MissionData::type), Col("uiCategory", &MissionData::uiCategory),
    Col("dayCategory", &MissionData::dayCategory), Col("guideCategory", &MissionData::guideCategory),
    Col("missionGroupid", &MissionData::missionGroupid), Col("contents", &MissionData::contents),
    Col("eventId", &MissionData::eventId), Col("startDate", &MissionData::startDate),
    Col("endDate", &MissionData::endDate), Col<Cell::NameOr0>("targetUi", &MissionData::targetUi),
    Col<Cell::NameOr0>("targetValue", &MissionData::targetValue),
    // The count a day-complete or final guide mission takes when the client readies it.
    rows::Opt("missionCount", &MissionData::missionCount));

// "param" is left out here because one cell fills two fields; ReadGroup reads it separately.
const auto kGroupColumns = rows::Columns(
    Col("groupid", &MissionGroupData::groupid), Col("id", &MissionGroupData::id),
    Col("category", &MissionGroupData::category), Col("seq", &MissionGroupData::seq),
    Col("count", &MissionGroupData::count), Col("rewardGroupId", &MissionGroupData::rewardGroupId),
    Col("titleId", &MissionGroupData::titleId), Col("descId", &MissionGroupData::descId));

// chapterEnd divides a chapter's rows: GetMissionOfGodDatasFromChapter takes those without it,
// GetFinalMissionOfGodDataFromChapter the one with it.
const auto kGodColumns = rows::Columns(
    Col("id", &MissionOfGodData::id), Col("chapter", &MissionOfGodData::chapter),
    Col<Cell::Flag1>("chapterEnd", &MissionOfGodData::chapterEnd), Col("type", &MissionOfGodData::type),
    Col("param", &MissionOfGodData::param), Col("count", &MissionOfGodData::count),
    Col("rewardGroupId", &MissionOfGodData::rewardGroupId),
    Col<Cell::NameOr0>("targetUi", &MissionOfGodData::targetUi),
    Col<Cell::NameOr0>("targetValue", &MissionOfGodData::targetValue),
    Col("titleId", &MissionOfGodData::titleId));

const auto kRepeatBaseColumns =
    rows::Columns(rows::Lenient("seasonId", &RepeatMissionBaseInfoData::seasonId),
                  Col("bgImage", &RepeatMissionBaseInfoData::bgImage),
                  Col("missionString", &RepeatMissionBaseInfoData::missionString),
                  Col<Cell::NameOr0>("targetUi", &RepeatMissionBaseInfoData::targetUi),
                  Col<Cell::NameOr0>("targetValue", &RepeatMissionBaseInfoData::targetValue));

const auto kRepeatColumns = rows::Columns(
    rows::Lenient("seasonId", &RepeatMissionData::seasonId), rows::Lenient("seq", &RepeatMissionData::seq),
    rows::Lenient("type", &RepeatMissionData::type), rows::Lenient("param", &RepeatMissionData::param),
    rows::Lenient("count", &RepeatMissionData::count), rows::Lenient("rewards", &RepeatMissionData::rewards));

MissionDataBase::GroupPtr ReadGroup(const Json& row) {
    auto group = std::make_shared<MissionGroupData>(kGroupColumns.Read<MissionGroupData>(row));
    // "param" is "first|second": a step's parameter and its optional second one. Like every other
    // column it must be there and hold integers: a bad step fails the load, never reads as 0.
    auto cell = row.GetField("param");
    // The next line dereferences cell, so this relies on FailCell not returning.
    if (!cell) rows::FailCell("param", "", "absent");
    const std::string text = rows::PrintedOf(*cell);
    // Falls back to the whole text when Split yields no list, so that there is a first piece to
    // parse.
    const std::vector<std::string> pieces = rows::Split(text).value_or(std::vector<std::string>{text});
    group->param = rows::ParseInt(pieces[0], "param");
    // "12|3" gives param 12 and param2 3; "12" alone leaves param2 at its default. Pieces after
    // the second are ignored.
    if (pieces.size() > 1) group->param2 = rows::ParseInt(pieces[1], "param");
    return group;
}

// Turns FirstRow's optional pointer into a plain one, with nullptr for no match. The predicate
// gets the dereferenced row, so no stored pointer may be null; the readers in InitDataTable keep
// to that by using make_shared.
template <class R, class Pred>
std::shared_ptr<R> FirstShared(const MissionDataBase& db, Pred pred) {
    auto row = FirstRow<std::shared_ptr<R>>(db, [&](const std::shared_ptr<R>& r) { return pred(*r); });
    return row ? *row : nullptr;
}

// Copies the pointers, not the rows: a change made through a returned element shows up in later
// lookups until the next load replaces the rows.
template <class R, class Pred>
std::vector<std::shared_ptr<R>> AllShared(const MissionDataBase& db, Pred pred) {
    return AllRows<std::shared_ptr<R>>(db, [&](const std::shared_ptr<R>& r) { return pred(*r); });
}

}  // namespace

void MissionDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<MissionPtr>(sheets, jData, "mission", [](const Json& row) {
        return std::make_shared<MissionData>(kMissionRowColumns.Read<MissionData>(row));
    });
    AddSheet<GroupPtr>(sheets, jData, "missionGroup", ReadGroup);
    // The list is kept because the chapter scan below runs after sheets has been moved away.
    auto gods = AddSheet<GodPtr>(sheets, jData, "missionGod", [](const Json& row) {
        return std::make_shared<MissionOfGodData>(kGodColumns.Read<MissionOfGodData>(row));
    });
    AddSheet<RepeatMissionBaseInfoData>(sheets, jData, "repeatMissionBaseInfo", kRepeatBaseColumns);
    AddSheet<RepeatMissionData>(sheets, jData, "repeatMission", kRepeatColumns);
    ReplaceDataTable(std::move(sheets));
    // Finds the highest god chapter: rows of chapters 1, 3 and 2 raise the value to 3. A file
    // without god rows leaves both members untouched.
    if (gods)
        for (const GodPtr& god : *gods) {
            missionOfGodFinChapter = std::max(missionOfGodFinChapter, god->chapter);
            hasGodChapter_ = true;
        }
}

// guideCategory is not compared, so among rows with the same type and day the first in the table
// wins. Use the overload below to tell them apart.
MissionDataBase::MissionPtr MissionDataBase::GetMissionData(EUtil::MissionType type,
                                                            int32_t dayCategory) const {
    return FirstShared<MissionData>(
        *this, [&](const MissionData& r) { return r.type == type && r.dayCategory == dayCategory; });
}
MissionDataBase::MissionPtr MissionDataBase::GetMissionData(EUtil::MissionType type, int32_t dayCategory,
                                                            int32_t guideCategory) const {
    return FirstShared<MissionData>(*this, [&](const MissionData& r) {
        return r.type == type && r.dayCategory == dayCategory && r.guideCategory == guideCategory;
    });
}
MissionDataBase::MissionPtr MissionDataBase::GetGuideMissionFinData() const {
    // The final guide mission is recognised by these fixed keys, day -1 and guide category 3. A
    // table without such a row gives nullptr.
    return GetMissionData(EUtil::MissionType::GuideQuestDayComplete, -1, 3);
}
// The id meant here is the mission's missionGroupid, the key of its steps.
MissionDataBase::MissionPtr MissionDataBase::GetMissionDataById(EUtil::MissionType type,
                                                                int32_t groupId) const {
    return FirstShared<MissionData>(
        *this, [&](const MissionData& r) { return r.type == type && r.missionGroupid == groupId; });
}
std::vector<MissionDataBase::MissionPtr> MissionDataBase::GetMissionListData(EUtil::MissionType type) const {
    return AllShared<MissionData>(*this, [&](const MissionData& r) { return r.type == type; });
}
std::vector<MissionDataBase::MissionPtr> MissionDataBase::GetMissionListData(EUtil::MissionType type,
                                                                             int32_t dayCategory) const {
    return AllShared<MissionData>(
        *this, [&](const MissionData& r) { return r.type == type && r.dayCategory == dayCategory; });
}
std::vector<MissionDataBase::MissionPtr> MissionDataBase::GetMissionListData_PrevDayAll(
    EUtil::MissionType type, int32_t dayCategory) const {
    return AllShared<MissionData>(*this, [&](const MissionData& r) {
        // Includes the given day itself: for 3, rows of days 1, 2 and 3 match. The test against -1
        // is needed because -1 would otherwise count as earlier than any day.
        return r.type == type && r.dayCategory != -1 && r.dayCategory <= dayCategory;
    });
}
// Searches across all mission types; only rows with a positive uiCategory qualify.
MissionDataBase::MissionPtr MissionDataBase::GetGemFindMissionListData(int32_t groupId) const {
    return FirstShared<MissionData>(
        *this, [&](const MissionData& r) { return r.uiCategory > 0 && r.missionGroupid == groupId; });
}
std::vector<MissionDataBase::MissionPtr> MissionDataBase::GetGemMissionListData(
    EUtil::MissionType type) const {
    return AllShared<MissionData>(*this,
                                  [&](const MissionData& r) { return r.uiCategory > 0 && r.type == type; });
}
// Point missions exist here for the weekly and daily types only; any other type returns an empty
// list before a row is scanned.
std::vector<MissionDataBase::MissionPtr> MissionDataBase::GetPointMissionListData(
    EUtil::MissionType type) const {
    EUtil::MissionCategory point;
    if (type == EUtil::MissionType::Weekly)
        point = EUtil::MissionCategory::WEEKLY_POINT_AMOUNT;
    else if (type == EUtil::MissionType::Daily)
        point = EUtil::MissionCategory::DAILY_POINT_AMOUNT;
    else
        return {};
    return AllShared<MissionData>(*this, [&](const MissionData& r) {
        // Tested first because the next step scans the whole group sheet for each mission that
        // gets that far.
        if (r.type != type) return false;
        // The category of the step with seq 0 decides. A group without that step is left out, and
        // the lookup writes a log line for it.
        GroupPtr first = GetMissionGroupListData(r.missionGroupid, 0);
        return first && first->category == point;
    });
}

// Logs each miss, so probing for steps that may not exist fills the log; the list overload below
// stays silent.
MissionDataBase::GroupPtr MissionDataBase::GetMissionGroupListData(int32_t groupid, int32_t seq) const {
    GroupPtr row = FirstShared<MissionGroupData>(
        *this, [&](const MissionGroupData& r) { return r.groupid == groupid && r.seq == seq; });
    if (!row)
        Debug::Log("[GetMissionGroupListData] Data is null, groupID : " + std::to_string(groupid) +
                       " seq : " + std::to_string(seq),
                   DLogType::Log);
    return row;
}
std::vector<MissionDataBase::GroupPtr> MissionDataBase::GetMissionGroupListData(int32_t groupid) const {
    return AllShared<MissionGroupData>(*this,
                                       [&](const MissionGroupData& r) { return r.groupid == groupid; });
}
// Takes the group's first row in table order, whatever its seq, and gives NONE for an unknown
// group without logging.
EUtil::MissionCategory MissionDataBase::GetMissionGroupCategory(int32_t groupid) const {
    GroupPtr first =
        FirstShared<MissionGroupData>(*this, [&](const MissionGroupData& r) { return r.groupid == groupid; });
    return first ? first->category : EUtil::MissionCategory::NONE;
}
int32_t MissionDataBase::GetMissionGroupLastSeq(int32_t groupid) const {
    int32_t last = 0;
    // Takes the last row in table order, not the highest seq, and passes over the row marked -1:
    // seqs 0, 1, 2, -1 give 2. An unknown group gives 0, the same as a group whose only step is 0.
    for (const GroupPtr& row : GetMissionGroupListData(groupid))
        if (row->seq != -1) last = row->seq;
    Debug::Log("[GetMissionGroupLastSeq] groupID : " + std::to_string(groupid) +
                   " Last Seq : " + std::to_string(last),
               DLogType::Log);
    return last;
}
// Counts the -1 row as well, so a group with seqs 0, 1, 2, -1 gives 4.
int32_t MissionDataBase::GetMissionGroupListTotalCnt(int32_t groupid) const {
    return static_cast<int32_t>(GetMissionGroupListData(groupid).size());
}
// Adds up the counts needed to reach a step. An ordinary seq uses the table alone; seq -1 means
// the repeating step, whose total also depends on how far serverSeq has gone.
int32_t MissionDataBase::GetChecktCnt(int32_t groupid, int32_t seq, int32_t serverSeq) const {
    const auto rows = GetMissionGroupListData(groupid);
    int32_t sum = 0;
    // With counts 10, 20 and 30 for steps 0 to 2, seq 1 gives 30. The repeating row is kept out by
    // the test for seq >= 0.
    if (seq != -1) {
        for (const GroupPtr& row : rows)
            if (row->seq >= 0 && row->seq <= seq) sum = base::WrapAdd(sum, row->count);
        return sum;
    }
    int32_t repeat = 0;
    // The -1 row holds the amount of one repetition and is kept apart from the sum, so it may
    // stand anywhere in the group.
    for (const GroupPtr& row : rows) {
        if (row->seq == -1)
            repeat = row->count;
        else
            sum = base::WrapAdd(sum, row->count);
    }
    // Number of repetitions up to serverSeq, assuming steps numbered from 0 without gaps plus one
    // -1 row. With seqs 0, 1, 2, -1 there are 4 rows, so serverSeq 2 gives 0 and serverSeq 5 gives
    // 3. For counts 10, 20, 30 and a repeat of 5, the latter returns 60 + 3 * 5 = 75.
    const int32_t steps = base::WrapAdd(base::WrapSub(serverSeq, static_cast<int32_t>(rows.size())), 2);
    return base::WrapAdd(sum, base::WrapMul(steps, repeat));
}

// Leaves out the chapter's closing row, so a caller that wants the whole chapter has to fetch that
// one separately.
std::vector<MissionDataBase::GodPtr> MissionDataBase::GetMissionOfGodDatasFromChapter(int32_t chapter) const {
    return AllShared<MissionOfGodData>(
        *this, [&](const MissionOfGodData& r) { return r.chapter == chapter && !r.chapterEnd; });
}
MissionDataBase::GodPtr MissionDataBase::GetMissionOfGodDataFromId(int32_t id) const {
    return FirstShared<MissionOfGodData>(*this, [&](const MissionOfGodData& r) { return r.id == id; });
}
MissionDataBase::GodPtr MissionDataBase::GetFinalMissionOfGodDataFromChapter(int32_t chapter) const {
    return FirstShared<MissionOfGodData>(
        *this, [&](const MissionOfGodData& r) { return r.chapter == chapter && r.chapterEnd; });
}

std::optional<RepeatMissionBaseInfoData> MissionDataBase::GetRepaetMissionBaseInfoData(
    int32_t seasonId) const {
    return FirstRow<RepeatMissionBaseInfoData>(
        *this, [&](const RepeatMissionBaseInfoData& r) { return r.seasonId == seasonId; });
}
std::vector<RepeatMissionData> MissionDataBase::GetRepeatMissionGroupDatas(int32_t seasonId) const {
    return AllRows<RepeatMissionData>(*this,
                                      [&](const RepeatMissionData& r) { return r.seasonId == seasonId; });
}
// seq is unique only within a season, if at all, so both keys are compared; no match gives
// nullopt.
std::optional<RepeatMissionData> MissionDataBase::GetRepeatMissionGroupData(int32_t seasonId,
                                                                            int32_t seq) const {
    return FirstRow<RepeatMissionData>(
        *this, [&](const RepeatMissionData& r) { return r.seasonId == seasonId && r.seq == seq; });
}

void MissionDataBase::Register() {
    ReadDataManager::RegisterTableReceiver("mission",
                                           [](const SocketJSONObject::Ptr& d) { I().InitDataTable(d); });
    // The hooks capture nothing and ask I() on each call, so they see the table as it stands then,
    // also after a reload.
    auto& h = qoDB::ContentSheets::hooks();
    h.missionDatas = [] {
        std::vector<qoDB::MissionRow> out;
        const auto rows = I().MissionDatabase();
        // The values are filled by position and must follow the member order of qoDB::MissionRow;
        // many are plain integers, so a swap could go unnoticed by the compiler. missionCount is
        // copied as it is now, and later changes to the shared mission do not reach rows already
        // returned.
        for (const MissionPtr& m : *rows)
            out.push_back({m->type, m->uiCategory, m->dayCategory, m->guideCategory, m->missionGroupid,
                           m->missionCount});
        return out;
    };
    h.missionGroupDatas = [] {
        std::vector<qoDB::MissionGroupRow> out;
        const auto rows = I().MissionGroupDatabase();
        // Passes on only what the row type takes: param2, the reward group and the text ids stay
        // behind.
        for (const GroupPtr& g : *rows)
            out.push_back({g->groupid, g->category, g->seq, g->param, g->count});
        return out;
    };
    h.missionOfGodData = [](int32_t id) -> std::optional<qoDB::MissionOfGodRow> {
        GodPtr g = I().GetMissionOfGodDataFromId(id);
        if (!g) return std::nullopt;
        // Flattens the row to plain integers: chapterEnd becomes 1 or 0 and the enum fields are
        // cast. The last member does not come from the table and is set to 0.
        return qoDB::MissionOfGodRow{g->id,
                                     g->chapter,
                                     g->chapterEnd ? 1 : 0,
                                     static_cast<int32_t>(g->type),
                                     g->param,
                                     g->count,
                                     g->rewardGroupId,
                                     static_cast<int32_t>(g->targetUi),
                                     static_cast<int32_t>(g->targetValue),
                                     0};
    };
    FillLobbyHooks();
}
