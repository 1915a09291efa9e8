/*
 * Loads the eight sheets of the world raid table into typed rows and answers lookups on them.
 * InitDataTable gathers the sheets in a local SSDataSheets, using a bare column list where names
 * map straight to members and a reader function where a cell needs splitting, and then hands the
 * full set to ReplaceDataTable. The lookups work on the rows held by the base class, so they
 * depend on that load having run. Two kinds of number list occur: lenient ones that skip what is
 * no integer, and the pattern steps, whose cells must be complete.
 */
#include "data/WorldRaidDataBase.h"

#include <utility>

#include "base/CsFormat.h"
#include "data/TableRows.h"

using namespace table_rows;
using rows::Col;

namespace {

// The parts of a "|" text that read as integers; the others are skipped.
std::vector<int32_t> IntegerParts(std::string_view text) {
    // Skipped parts leave no gap: "3|x|5" gives {3, 5}, so an index in the result counts the parts
    // that parsed, not the parts of the text.
    std::vector<int32_t> out;
    if (auto pieces = rows::Split(text))
        for (const std::string& piece : *pieces)
            if (auto v = base::CsFormat::ParseInt32(piece)) out.push_back(*v);
    return out;
}
// A lenient list: none for a cell that is no text or an empty text.
std::optional<std::vector<int32_t>> LenientList(const Json& row, std::string_view column) {
    // No list and an empty list are different answers. An empty cell gives nullopt, while "x|y"
    // gives a list without entries, because the text was there but none of it parsed.
    const std::string text = rows::TextOf(rows::Column(row, column));
    if (text.empty()) return std::nullopt;
    return IntegerParts(text);
}

using WB = WorldRaidBaseInfoData;
// groggyGauge is left out because its cell is a list, which ReadBase splits after this list has
// filled the rest.
const auto kBase = rows::Columns(
    Col("bossLv", &WB::bossLv), Col("atkPower", &WB::atkPower), Col("hpStep", &WB::hpStep),
    Col("hpValue", &WB::hpValue), Col("baseReward", &WB::baseReward), Col("enterReward", &WB::enterReward),
    Col("killReward", &WB::killReward), Col("groggyAbStateGroupId", &WB::groggyAbStateGroupId));
WB ReadBase(const Json& row) {
    WB r = kBase.Read<WB>(row);
    // A text or a number; the gauge is always a list.
    r.groggyGauge = IntegerParts(rows::PrintedOf(rows::Column(row, "groggyGauge")));
    return r;
}
using WS = WorldRaidSkillData;
// "envGimmickActive" is left to ReadWorldRaidSkill. The noTarget group is a separate column beside
// the normal one, and both are kept in the row.
const auto kSkill = rows::Columns(
    Col("id", &WS::SkillID), Col("aniType", &WS::AniType), Col("aniName", &WS::AniName),
    Col("aniTime", &WS::AniTime), Col("effectTime", &WS::EffectTime),
    Col("abStateGroupId", &WS::AbStateGroupID), Col("noTargetAbStateGroupId", &WS::NoTargetAbStateGroupID),
    Col("groggyStop", &WS::GroggyStop));
WS ReadWorldRaidSkill(const Json& row) {
    WS r = kSkill.Read<WS>(row);
    r.EnvGimmickActive = LenientList(row, "envGimmickActive");
    return r;
}
using WP = WorldRaidPatternData;
const auto kPattern =
    rows::Columns(Col("groupId", &WP::GroupID), Col("seq", &WP::Seq), Col("patternCon", &WP::PatternCon),
                  Col("patternValue", &WP::PatternValue));
// Reads the fixed columns first, then gathers up to ten step columns, order1 to order10, into one
// list.
WP ReadPattern(const Json& row) {
    WP r = kPattern.Read<WP>(row);
    for (int n = 1; n <= 10; ++n) {
        const std::string column = "order" + std::to_string(n);
        const std::string text = rows::TextOf(rows::Column(row, column));
        // Gaps close up: with order1 and order3 filled and order2 empty, Order has two entries and
        // order3 sits at index 1. An index in Order is therefore not the column number minus one.
        if (text.empty()) continue;  // an unused step
        auto pieces = rows::Split(text);
        // Both pieces are read below, so a cell with just one is refused here with its column and
        // text.
        if (pieces->size() < 2) rows::FailCell(column, text, "no step");
        // "5|2" becomes the step {5, 2}; pieces after the second are ignored. Unlike IntegerParts,
        // this parse is given the column name and does not skip a bad number.
        r.Order.push_back({rows::ParseInt((*pieces)[0], column), rows::ParseInt((*pieces)[1], column)});
    }
    return r;
}
using WR = WorldRaidRewardData;
const auto kReward = rows::Columns(Col("ranking", &WR::ranking), Col("minRank", &WR::minRank),
                                       Col("maxRank", &WR::maxRank), Col("reward", &WR::reward));
using WSt = WorldRaidStageData;
WSt ReadStage(const Json& row) {
    // This column list is built inside the function on each call, while the other sheets keep
    // theirs as constants. The result is the same.
    WSt r = rows::Columns(Col("stageId", &WSt::stageId), Col("aiMonsterId", &WSt::aiMonsterId),
                          Col("storySpine", &WSt::storySpine))
                .Read<WSt>(row);
    r.worldRaidPatternIds = LenientList(row, "worldRaidPatternId");
    return r;
}
using WC = WorldRaidConditionData;
// This list and the reward, time and gimmick lists go to AddSheet directly, as no cell of theirs
// needs work after the pairing.
const auto kWorldRaidCondition =
    rows::Columns(Col("dayWeek", &WC::dayWeek), Col("dayNight", &WC::dayNight),
                  Col("groggyCondition", &WC::groggyCondition), Col("groggyIcon", &WC::groggyIcon),
                  Col("groggyDescId", &WC::groggyDescId));
const auto kTime = rows::Columns(Col("id", &WorldRaidTime::id), Col("openTime", &WorldRaidTime::openTime),
                                     Col("closeTime", &WorldRaidTime::closeTime),
                                     Col("calculateTime", &WorldRaidTime::calculateTime));
using WE = WorldRaidEnvGimmick;
const auto kGimmick = rows::Columns(Col("envGimmickId", &WE::envGimmickId), Col("nameKey", &WE::nameKey),
                                        Col("descKey", &WE::descKey), Col("spriteName", &WE::spriteName),
                                        Col("textureName", &WE::textureName), Col("useCount", &WE::useCount),
                                        Col("abStateGroupId", &WE::abStateGroupId));

}  // namespace

// The rows are collected in a local object and handed over in the last step. If adding a sheet
// throws, control leaves before ReplaceDataTable, so a half-read set is not installed.
void WorldRaidDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    SSDataSheets sheets;
    AddSheet<WorldRaidBaseInfoData>(sheets, jData, "worldRaidBaseInfo", ReadBase);
    AddSheet<WorldRaidSkillData>(sheets, jData, "worldRaidSkill", ReadWorldRaidSkill);
    AddSheet<WorldRaidPatternData>(sheets, jData, "worldRaidPattern", ReadPattern);
    AddSheet<WorldRaidRewardData>(sheets, jData, "worldRaidRankingReward", kReward);
    AddSheet<WorldRaidStageData>(sheets, jData, "worldRaidStage", ReadStage);
    AddSheet<WorldRaidConditionData>(sheets, jData, "worldRaidCondition", kWorldRaidCondition);
    AddSheet<WorldRaidTime>(sheets, jData, "worldRaidTime", kTime);
    AddSheet<WorldRaidEnvGimmick>(sheets, jData, "worldRaidEnvGimmick", kGimmick);
    ReplaceDataTable(std::move(sheets));
}

// FirstRow gives one row or nothing, so a caller must test the result for a boss level the table
// lacks.
std::optional<WorldRaidBaseInfoData> WorldRaidDataBase::GetWorldRaidBaseInfoData(int32_t bossLv) const {
    return FirstRow<WB>(*this, [&](const WB& r) { return r.bossLv == bossLv; });
}
// Returns a list because the skill id is not treated as unique; an unknown id gives an empty list.
std::vector<WorldRaidSkillData> WorldRaidDataBase::GetWorldRaidSkillData(int32_t skillId) const {
    return AllRows<WS>(*this, [&](const WS& r) { return r.SkillID == skillId; });
}
// Nothing here sorts by Seq, so the steps of a group come as the table lists them.
std::vector<WorldRaidPatternData> WorldRaidDataBase::GetWorldRaidPatternDatas(int32_t groupId) const {
    return AllRows<WP>(*this, [&](const WP& r) { return r.GroupID == groupId; });
}
std::optional<WorldRaidRewardData> WorldRaidDataBase::GetWorldRaidRewardData(int32_t rank) const {
    // Both ends of the range count: a row from 4 to 10 answers for ranks 4 and 10 but not 11.
    // Where ranges overlap, the earlier row wins. The row's own ranking number plays no part in
    // the match.
    return FirstRow<WR>(*this, [&](const WR& r) { return r.minRank <= rank && rank <= r.maxRank; });
}
std::optional<WorldRaidStageData> WorldRaidDataBase::GetWorldRaidStageData(int32_t stageId) const {
    return FirstRow<WSt>(*this, [&](const WSt& r) { return r.stageId == stageId; });
}
std::optional<WorldRaidConditionData> WorldRaidDataBase::GetWorldRaidConditionData(int32_t dayWeek,
                                                                                   int32_t dayNight) const {
    // Neither value is enough alone; a weekday has a separate row for each dayNight value.
    return FirstRow<WC>(*this, [&](const WC& r) { return r.dayWeek == dayWeek && r.dayNight == dayNight; });
}
std::optional<WorldRaidTime> WorldRaidDataBase::GetWorldRaidTime(int32_t id) const {
    return FirstRow<WorldRaidTime>(*this, [&](const WorldRaidTime& r) { return r.id == id; });
}

// Ties this class to its file name, which must stay equal to the name of the table file.
void WorldRaidDataBase::Register() {
    RegisterFile<WorldRaidDataBase>("worldRaid");
}
