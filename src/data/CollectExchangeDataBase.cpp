/*
 * Turns the seven sheets of the collect-exchange table into typed rows and answers lookups over
 * them. Column maps bind the sheet's column names to row members; the exchange list needs its own
 * reader, because its prices are spread over two list columns. InitDataTable reads the sheets into
 * a local set and then swaps that set in, after which the const lookups filter the stored rows by
 * season, group, sequence or type. Single-row lookups return an empty optional when nothing
 * matches.
 */
#include "data/CollectExchangeDataBase.h"

#include <utility>

#include "data/TableRows.h"

using namespace table_rows;
using rows::Cell;
using rows::Col;

namespace {

using ET = ExchangeEventTypeData;
// The quoted names must match the columns in the data, while the members can be renamed freely on
// the C++ side.
const auto kType = rows::Columns(Col("seasonId", &ET::seasonId), Col("useStack", &ET::useStack),
                                 Col("stackId", &ET::stackId), Col("needPointAmount", &ET::needPointAmount),
                                 Col("rewardGroupId", &ET::rewardGroupId));
using EI = ExchangeEventImageData;
const auto kImage =
    rows::Columns(Col("seasonId", &EI::seasonId), Col("backgroundImage", &EI::backgroundImage),
                  Col("collectionBoxImage", &EI::collectionBoxImage), Col("charImage", &EI::charImage));
using SM = SeasonMissionGroupData;
// The last two columns hold enumerator names rather than numbers, so renaming an enumerator of
// either enum must go together with the data.
const auto kMission = rows::Columns(
    Col("id", &SM::id), Col("seasonId", &SM::seasonId), Col("groupId", &SM::groupId),
    Col("category", &SM::category), Col("seq", &SM::seq), Col("param", &SM::param), Col("count", &SM::count),
    Col("pointId", &SM::pointId), Col("pointAmount", &SM::pointAmount), Col("stack", &SM::stack),
    Col("achievementId", &SM::achievementId), Col("titleId", &SM::titleId),
    Col<Cell::Name>("targetUi", &SM::targetUi), Col<Cell::Name>("targetValue", &SM::targetValue));
using EX = ExchangeData;
// The exchange columns are split in two: the head creates the row, ReadExchange adds the prices,
// and the tail then fills the same row.
const auto kExchangeHead = rows::Columns(Col("seasonId", &EX::seasonId), Col("seq", &EX::seq));
const auto kExchangeTail =
    rows::Columns(Col<Cell::FlagNot0>("lineFeed", &EX::lineFeed), Col("spacing", &EX::spacing),
                  Col("rewardGroupId", &EX::rewardGroupId), Col("exchangeLimit", &EX::exchangeLimit),
                  Col("rewardType", &EX::rewardType));
using DropRow = CollectEventDropData;
// The column is called contentType in the sheet but fills DropBattleType, the member
// CollectEventDropRewardID filters on.
const auto kDrop = rows::Columns(Col("seasonId", &DropRow::seasonId), Col("contentType", &DropRow::DropBattleType),
                                 Col("rewardGroupId", &DropRow::rewardGroupId));
using EC = EventCurrencyData;
const auto kCurrency =
    rows::Columns(Col("seasonId", &EC::seasonId), Col("seq", &EC::seq), Col("value", &EC::value),
                  Col("type", &EC::type), Col("name", &EC::name), Col("desc", &EC::desc));
using EE = ExchangeListEtcData;
const auto kEtc =
    rows::Columns(Col("seasonId", &EE::seasonId), Col("etcPointIcon", &EE::etcPointIcon),
                  Col("etcPointText", &EE::etcPointText), Col("rewardGroupId", &EE::rewardGroupId));

// The prices: "needPointId" and "needPointAmount" are "|" lists paired by position; extra
// amounts are ignored, a missing one fails.
ExchangeData ReadExchange(const Json& row) {
    // With ids "101|102" and amounts "5|10|20", the row gets the prices 101 for 5 and 102 for 10,
    // and the 20 is left over.
    ExchangeData r = kExchangeHead.Read<ExchangeData>(row);
    const auto ids = rows::ListOf<int32_t>(rows::Column(row, "needPointId"), "needPointId");
    const auto amounts = rows::ListOf<int32_t>(rows::Column(row, "needPointAmount"), "needPointAmount");
    // The code below dereferences both lists, so it depends on FailCell not returning.
    if (!ids) rows::FailCell("needPointId", "", "an empty list");
    if (!amounts) rows::FailCell("needPointAmount", "", "an empty list");
    // Must run before the loop, which takes its length from ids and indexes amounts with it.
    if (amounts->size() < ids->size())
        rows::FailCell("needPointAmount", rows::TextOf(rows::Column(row, "needPointAmount")),
                       "fewer amounts than needPointId has ids");
    for (size_t i = 0; i < ids->size(); ++i) r.needs.push_back({(*ids)[i], (*amounts)[i]});
    kExchangeTail.Read(row, r);
    return r;
}

}  // namespace

void CollectExchangeDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<ExchangeEventTypeData>(sheets, jData, "exchangeEventType", kType);
    AddSheet<ExchangeEventImageData>(sheets, jData, "exchangeEventImage", kImage);
    AddSheet<SeasonMissionGroupData>(sheets, jData, "seasonMissionGroup", kMission);
    // The one sheet read through a function instead of a column map, as two of its columns have to
    // be combined into one member.
    AddSheet<ExchangeData>(sheets, jData, "exchangeList", ReadExchange);
    AddSheet<CollectEventDropData>(sheets, jData, "eventContentDrop", kDrop);
    AddSheet<EventCurrencyData>(sheets, jData, "eventCurrency", kCurrency);
    AddSheet<ExchangeListEtcData>(sheets, jData, "exchangeListEtc", kEtc);
    // Reached only after all sheets have been read. If a reader throws earlier, this call does not
    // happen and the half-filled local set is discarded.
    ReplaceDataTable(std::move(sheets));
}

std::optional<ExchangeEventTypeData> CollectExchangeDataBase::GetExchangeEventTypeData(
    int32_t seasonId) const {
    // The first match wins, so a second row for the same season would never be returned.
    return FirstRow<ET>(*this, [&](const ET& r) { return r.seasonId == seasonId; });
}
std::optional<ExchangeEventImageData> CollectExchangeDataBase::GetExchangeEventImageData(
    int32_t seasonId) const {
    return FirstRow<EI>(*this, [&](const EI& r) { return r.seasonId == seasonId; });
}
std::optional<ExchangeListEtcData> CollectExchangeDataBase::GetExchangeETCData(int32_t seasonId) const {
    return FirstRow<EE>(*this, [&](const EE& r) { return r.seasonId == seasonId; });
}
std::optional<SeasonMissionGroupData> CollectExchangeDataBase::GetSeasonMissionGroupData(int32_t seasonId,
                                                                                         int32_t groupId,
                                                                                         int32_t Seq) const {
    return FirstRow<SM>(
        *this, [&](const SM& r) { return r.seasonId == seasonId && r.groupId == groupId && r.seq == Seq; });
}
int32_t CollectExchangeDataBase::GetLastSeasonMissionGroupData(int32_t seasonId, int32_t groupId) const {
    // The whole group is scanned for the maximum, so rows need not be sorted: seq values 1, 3, 2
    // give 3. The start value -1 doubles as the answer for an empty group.
    int32_t last = -1;
    for (const SM& r :
         AllRows<SM>(*this, [&](const SM& r) { return r.seasonId == seasonId && r.groupId == groupId; }))
        if (r.seq > last) last = r.seq;
    return last;
}
int32_t CollectExchangeDataBase::LastMissionCount(int32_t seasonId, int32_t groupId) const {
    // Same scan as GetLastSeasonMissionGroupData but over count, so the result may come from a
    // different row than the highest seq.
    int32_t last = -1;
    for (const SM& r :
         AllRows<SM>(*this, [&](const SM& r) { return r.seasonId == seasonId && r.groupId == groupId; }))
        if (r.count > last) last = r.count;
    return last;
}
std::optional<ExchangeData> CollectExchangeDataBase::GetExchangeData(int32_t seasonId, int32_t seq) const {
    return FirstRow<EX>(*this, [&](const EX& r) { return r.seasonId == seasonId && r.seq == seq; });
}
std::optional<std::vector<CollectEventDropData>> CollectExchangeDataBase::CollectEventDropRewardID(
    EUtil::EventDropBattleType type) const {
    // Only the type is compared, not the season. The result can mix rows of several seasons, and a
    // caller interested in one must check seasonId itself.
    auto out = AllRows<DropRow>(*this, [&](const DropRow& r) { return r.DropBattleType == type; });
    if (out.empty()) return std::nullopt;
    return out;
}
std::vector<EventCurrencyData> CollectExchangeDataBase::GetEventCurrency(int32_t seasonId) const {
    return AllRows<EC>(*this, [&](const EC& r) { return r.seasonId == seasonId && r.type == 0; });
}
int32_t CollectExchangeDataBase::GetEventCurrency(int32_t seasonId, int32_t value) const {
    // Unlike the list overload above, this does not look at type, so it can find a currency which
    // that list leaves out. If several rows share the value, the first one's seq is returned.
    auto row = FirstRow<EC>(*this, [&](const EC& r) { return r.seasonId == seasonId && r.value == value; });
    return row ? row->seq : -1;
}

void CollectExchangeDataBase::Register() {
    RegisterFile<CollectExchangeDataBase>("collectExchange");
}
