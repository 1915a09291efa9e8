/*
 * Loads the four sheets of the "seasonPass" document into typed row lists and answers lookups over
 * them. InitDataTable gathers the sheets in a local set and swaps them in together at the end; the
 * getters then scan the current lists, so table order decides which of several matching rows is
 * given. Seasons and account passes reach their level rows through passLevelGroup. Register binds
 * the class to its file and lends the season lookup to qoDB as a hook, which must be in place
 * before qoDB asks for a season.
 */
#include "data/SeasonPassDataBase.h"

#include <utility>

#include "core/CFunc.h"
#include "data/TableRows.h"
#include "data/ContentRows.h"

using namespace table_rows;
using rows::Col;

namespace {

// A function rather than a column set like the other three sheets, because the two dates need a
// conversion that depends on the row.
SeasonPassData ReadSeason(const Json& row) {
    auto r =
        rows::Columns(Col("id", &SeasonPassData::id), Col("passLevelGroup", &SeasonPassData::passLevelGroup),
                      Col("maxLv", &SeasonPassData::maxLv),
                      Col("battlePassRewardImage", &SeasonPassData::battlePassRewardImage),
                      Col("royalPassRewardImage", &SeasonPassData::royalPassRewardImage))
            .Read<SeasonPassData>(row);
    // The season's dates are UTC texts, read only when a start is given.
    if (!rows::TextOf(rows::Column(row, "startDtm")).empty()) {
        // The start decides for both dates: a row with an endDtm but no startDtm leaves both
        // fields at their defaults.
        r.startDtm = CFunc::ToLocalTime(ExactDate(row, "startDtm"));
        r.endDtm = CFunc::ToLocalTime(ExactDate(row, "endDtm"));
    }
    return r;
}
using LG = SeasonPassLevelGroupData;
const auto kLevelGroup = rows::Columns(
    Col("passLevelGroup", &LG::passLevelGroup), Col("id", &LG::id), Col("passType", &LG::passType),
    Col("minExp", &LG::minExp), Col("maxExp", &LG::maxExp), Col("freeRewardId", &LG::freeRewardId),
    Col("paidRewardId", &LG::paidRewardId), Col("nextLevel", &LG::nextLevel));
const auto kAccountPass = rows::Columns(
    Col("id", &AccountPassData::id), Col("passType", &AccountPassData::passType),
    Col("passLevelGroup", &AccountPassData::passLevelGroup), Col("maxLv", &AccountPassData::maxLv),
    Col("levelPassRewardImage", &AccountPassData::levelPassRewardImage));
using AL = AccountPassLevelGroupData;
const auto kAccountLevel = rows::Columns(
    Col("passLevelGroup", &AL::passLevelGroup), Col("id", &AL::id), Col("displayLevel", &AL::displayLevel),
    Col("freeRewardId", &AL::freeRewardId), Col("paidRewardId", &AL::paidRewardId));

}  // namespace

// The getters keep answering from the previous rows until ReplaceDataTable, since everything
// before it writes only to the local set.
void SeasonPassDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<SeasonPassData>(sheets, jData, "pass", ReadSeason);
    AddSheet<SeasonPassLevelGroupData>(sheets, jData, "passLevelGroup", kLevelGroup);
    AddSheet<AccountPassData>(sheets, jData, "accountPass", kAccountPass);
    AddSheet<AccountPassLevelGroupData>(sheets, jData, "accountPassLevelGroup", kAccountLevel);
    ReplaceDataTable(std::move(sheets));
}

std::optional<SeasonPassData> SeasonPassDataBase::GetSeasonPassData(int32_t id) const {
    return FirstRow<SeasonPassData>(*this, [&](const SeasonPassData& r) { return r.id == id; });
}
// Matches on passType, not on the row's own id.
std::optional<AccountPassData> SeasonPassDataBase::GetAccountPassData(int32_t passType) const {
    return FirstRow<AccountPassData>(*this, [&](const AccountPassData& r) { return r.passType == passType; });
}
std::vector<AccountPassLevelGroupData> SeasonPassDataBase::GetAccountLevelData(int32_t passLevelGroup) const {
    return AllRows<AL>(*this, [&](const AL& r) { return r.passLevelGroup == passLevelGroup; });
}
// Both values must match, because the rows of one group are further divided by track.
std::vector<SeasonPassLevelGroupData> SeasonPassDataBase::GetSeasonLevelData(int32_t passLevelGroup,
                                                                             int32_t passType) const {
    return AllRows<LG>(
        *this, [&](const LG& r) { return r.passLevelGroup == passLevelGroup && r.passType == passType; });
}
// The first step, in table order, that opens at or above the level. With steps opening at 10, 20
// and 30, level 15 gives the step of 20 and level 31 gives none. It is the next step only while a
// group's rows stand in ascending displayLevel.
std::optional<AccountPassLevelGroupData> SeasonPassDataBase::GetLevelPassGroup(int32_t passLevelGroup,
                                                                               int32_t level) const {
    return FirstRow<AL>(
        *this, [&](const AL& r) { return r.passLevelGroup == passLevelGroup && r.displayLevel >= level; });
}
std::optional<AccountPassLevelGroupData> SeasonPassDataBase::GetLevelPassFirstData(
    int32_t passLevelGroup) const {
    return FirstRow<AL>(*this, [&](const AL& r) { return r.passLevelGroup == passLevelGroup && r.id == 1; });
}
// The last step is taken to be id 10, so a group without a row of that id gives none, however many
// steps it has.
std::optional<AccountPassLevelGroupData> SeasonPassDataBase::GetLevelPassLastData(
    int32_t passLevelGroup) const {
    return FirstRow<AL>(*this, [&](const AL& r) { return r.passLevelGroup == passLevelGroup && r.id == 10; });
}
// Stops at the group's first row whose displayLevel is not below the level. With steps 1, 2, 3
// opening at 10, 20, 30: level 20 gives step 2 as an exact hit, level 25 stops at step 3 and goes
// back to step 2, level 5 gives step 1 although it is not open yet, and level 35 gives none.
std::optional<AccountPassLevelGroupData> SeasonPassDataBase::GetLevelPassCurrentData(int32_t passLevelGroup,
                                                                                     int32_t level) const {
    auto list = GetDataList<AL>();
    for (size_t i = 0; i < list->size(); ++i) {
        const AL& r = (*list)[i];
        // The row before is taken by position, without a look at its group, so a group's steps
        // must lie next to each other in ascending order.
        if (r.passLevelGroup != passLevelGroup || r.displayLevel < level) continue;
        // Past the first step and not opening at this level: the step opened before it.
        if (r.id >= 2 && r.displayLevel > level && i > 0) return (*list)[i - 1];
        return r;
    }
    return std::nullopt;
}
// Here id is the step within the group; 0 stands for a step that is not in the table.
int32_t SeasonPassDataBase::GetLevelPassCurrentDataLevel(int32_t passLevelGroup, int32_t id) const {
    auto row =
        FirstRow<AL>(*this, [&](const AL& r) { return r.passLevelGroup == passLevelGroup && r.id == id; });
    return row ? row->displayLevel : 0;
}

void SeasonPassDataBase::Register() {
    RegisterFile<SeasonPassDataBase>("seasonPass");
    FillLobbyHooks();
    // The hook captures nothing and goes through I() at each call, so it follows later table
    // reloads. It hands out a copy of five fields and leaves the reward images behind.
    qoDB::ContentSheets::hooks().seasonPassData = [](int32_t season) -> std::optional<qoDB::SeasonPassRow> {
        auto row = I().GetSeasonPassData(season);
        if (!row) return std::nullopt;
        return qoDB::SeasonPassRow{row->id, row->startDtm, row->endDtm, row->passLevelGroup, row->maxLv};
    };
}
