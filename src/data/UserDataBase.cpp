/*
 * Turns the "user" table's JSON sheets into typed rows and answers the lookups on them.
 * InitDataTable reads each sheet through the column lists below into local containers, then hands
 * the rows to ReplaceDataTable and moves the condition products, test turns and game-start ids
 * into their own members. The static lookups reach the loaded data through DB(), and where several
 * rows match, table order usually decides which one is returned, so the order of rows in the file
 * matters. Register ties the class to its file and gives the player state and the replay download
 * callbacks that run these lookups.
 */
#include "data/UserDataBase.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "base/CSharpMath.h"
#include "data/CData.h"
#include "data/ReplayDownload.h"
#include "data/TableRows.h"
#include "diagnostics/Debug.h"

using namespace table_rows;
using rows::Col;

namespace {

using LV = InitUserLevelData;
const auto kLevel = rows::Columns(Col("level", &LV::Level), Col("minExp", &LV::MinExp),
                                  Col("maxExp", &LV::MaxExp), Col("rewardGroupId", &LV::rewardGroupId));
using TA = InitTurnApData;
// Reads both the userTurnAp and the userTurnApTest sheet, so a change to a column here applies to
// both.
const auto kTurnAp = rows::Columns(Col("id", &TA::ID), Col("phase", &TA::Phase), Col("attack", &TA::Attack),
                                   Col("defense", &TA::Defence), Col("attackTurnTime", &TA::AttackTurnTime),
                                   Col("defenseTurnTime", &TA::DefenceTurnTime),
                                   Col("attackCard", &TA::AttackCard), Col("defenseCard", &TA::DefenseCard));
using ConditionRow = UserConditionProduct;
// The type column only fills the row's own field. Which list a row lands in is decided by its key
// in userConditionProductMap.
const auto kConditionProduct =
    rows::Columns(Col("id", &ConditionRow::Id), Col("type", &ConditionRow::UserConditionProductType), Col("reBuy", &ConditionRow::ReBuy),
                  Col("actionValue", &ConditionRow::ActionValue), Col("price", &ConditionRow::Price),
                  Col("userLevel", &ConditionRow::UserLevel), Col("currency", &ConditionRow::Currency));
using CO = UserContentsOpenData;
const auto kContentsOpen =
    rows::Columns(Col("id", &CO::ID), Col("stageId", &CO::StageID), Col("contents", &CO::Contents),
                  Col("param", &CO::Param), Col("title", &CO::Title), Col("openDesc", &CO::OpenDesc),
                  Col("desc", &CO::Desc));
using TS = TutorialSequenceData;
const auto kTutorial = rows::Columns(Col("id", &TS::ID), Col("startOption", &TS::StartOption),
                                     Col("param", &TS::Param), Col("startCondition", &TS::StartCondition),
                                     Col("prefab", &TS::Prefab), Col("rewardGroupId", &TS::RewardGroupID));

// The lookups are static, so they fetch the one shared instance here, as a const reference that
// keeps them read-only.
const UserDataBase& DB() {
    return UserDataBase::I();
}

bool Completed(const std::vector<int32_t>& completeList, int32_t id) {
    return std::find(completeList.begin(), completeList.end(), id) != completeList.end();
}

}  // namespace

void UserDataBase::InitDataTable(const SocketJSONObject::Ptr& jData) {
    // Everything is read first and installed at the end, so a bad cell changes nothing.
    SSDataSheets sheets;
    AddSheet<InitUserLevelData>(sheets, jData, "userLevel", kLevel);
    AddSheet<InitTurnApData>(sheets, jData, "userTurnAp", kTurnAp);

    // Optional, to tell a file without this map from one with an empty map: the first keeps the
    // old products, the second replaces them with none.
    std::optional<std::map<UserConditionProductType, std::vector<UserConditionProduct>>> products;
    if (rows::JsonPtr map = rows::Sheet(jData, "userConditionProductMap")) {
        // Throwing here is harmless to the loaded data, since no member has been touched yet.
        if (!map->IsObject())
            throw TableLoadError("sheet userConditionProductMap is not an object of sheets");
        products.emplace();
        const auto keys = map->keys();
        const auto values = map->list();
        // Keys and values are parallel lists, so index i pairs a type name with its rows.
        for (size_t i = 0; i < keys.size() && i < values.size(); ++i) {
            const UserConditionProductType type = GetUserConditionProductType(keys[i]);
            // An unknown key's rows are kept under None after the error line. Two unknown keys
            // share that one list in file order, so neither fails the load nor loses rows.
            const std::string sheetName = "userConditionProductMap." + std::string(keys[i]);
            // Creates the list on first use, so a known type with no rows still gets an empty
            // entry. Rows are appended in file order, which GetInitUserConditionValue relies on
            // when it indexes the list.
            auto& list = (*products)[type];
            rows::ForEachRow(values[i], sheetName,
                             [&](const Json& row, int) { list.push_back(kConditionProduct.Read<ConditionRow>(row)); });
        }
    }

    AddSheet<UserContentsOpenData>(sheets, jData, "userContentsOpen", kContentsOpen);
    // Collected afresh on each load. Without tutorial rows it stays empty and still replaces the
    // old list below, unlike the products and test turns.
    std::vector<int32_t> gameStart;
    if (auto tutorials = AddSheet<TutorialSequenceData>(sheets, jData, "tutorialSequence", kTutorial))
        for (const TS& r : *tutorials)
            if (r.StartOption == EUtil::TutorialStartOption::GameStart) gameStart.push_back(r.ID);
    // Kept out of the sheets because they are looked up by row type, and userTurnAp already holds
    // InitTurnApData there.
    auto testTurns = rows::ReadSheet<InitTurnApData>(jData, "userTurnApTest", kTurnAp);

    // Installation starts here. Any new sheet that can fail to parse must be read above this line,
    // or a failed load would leave old and new data mixed.
    ReplaceDataTable(std::move(sheets));
    // The map and the test turns stay from the previous load when the file lacks them.
    if (products) InitUserConditionProductMap = std::move(*products);
    if (testTurns) ScuffleTestInitTurnApDataBase = std::move(*testTurns);
    GameStartTutorialList = std::move(gameStart);
}

UserConditionProductType UserDataBase::GetUserConditionProductType(std::string_view str) {
    using T = UserConditionProductType;
    // The file's names of 9 and 10 differ from the members'.
    static const std::pair<std::string_view, T> kKeys[] = {
        {"EMBLEM_SLOT_ADD", T::EMBLEM_SLOT_ADD},           {"EQUIPMENT_SLOT_ADD", T::EQUIPMENT_SLOT_ADD},
        {"TODAY_SHOP_RESET", T::TODAY_SHOP_RESET},         {"REPLAY_BOSS_PVE", T::REPLAY_BOSS_PVE},
        {"BOX_OPEN_IMMEDIATELY", T::BOX_OPEN_IMMEDIATELY}, {"EXTEND_HOUSE", T::EXTEND_HOUSE},
        {"PVE_TICKET_CHARGE", T::PVE_TICKET_CHARGE},       {"USER_NICKNAME_CHANGE", T::NICKNAME_CHANGE},
        {"GUILD_NAME_CHANGE", T::GUILDNAME_CHANGE},
    };
    // The match is exact, including case.
    for (const auto& [key, type] : kKeys)
        if (key == str) return type;
    Debug::LogError("[GetProductType] str : " + std::string(str));
    return T::None;
}

// ---- levels, turns and condition products ------------------------------------------------------

std::optional<InitUserLevelData> UserDataBase::GetInitUserLevelData(int32_t nExp) {
    // Both ends count: with rows 0 to 99 and 100 to 249, nExp 100 gives the second row and 250
    // gives nothing.
    return FirstRow<LV>(DB(), [&](const LV& r) { return r.MinExp <= nExp && nExp <= r.MaxExp; });
}
std::optional<InitUserLevelData> UserDataBase::GetUserLevelData(int32_t nLevel) {
    return FirstRow<LV>(DB(), [&](const LV& r) { return r.Level == nLevel; });
}
InitUserLevelData UserDataBase::GetInitUserMaxLevelData() {
    // No levels are compared, so this is the highest level only while the sheet is sorted upwards.
    auto list = DB().GetDataList<LV>();
    return list->empty() ? LV{} : list->back();
}
std::optional<InitTurnApData> UserDataBase::GetInitTurnApData(int32_t ID) {
    return FirstRow<TA>(DB(), [&](const TA& r) { return r.ID == ID; });
}

std::vector<UserConditionProduct> UserDataBase::GetUserConditionDatas(UserConditionProductType type) {
    const auto& map = DB().InitUserConditionProductMap;
    auto it = map.find(type);
    // A type without an entry gives an empty list, so callers can loop or index by size without a
    // separate check.
    return it == map.end() ? std::vector<ConditionRow>{} : it->second;
}
std::optional<UserConditionProduct> UserDataBase::GetInitUserConditionValue(UserConditionProductType type,
                                                                            int32_t resetCount) {
    const auto list = GetUserConditionDatas(type);
    // resetCount is a zero-based position in the price ladder: with three rows, 0 gives the first
    // price, 2 the last and 3 nothing. The negative test must come before the cast, which would
    // turn -1 into a huge index.
    if (resetCount < 0 || static_cast<size_t>(resetCount) >= list.size()) return std::nullopt;
    return list[static_cast<size_t>(resetCount)];
}
std::optional<UserConditionProduct> UserDataBase::GetInitUserEmblemConditionValue(
    UserConditionProductType type, int32_t productId) {
    const auto list = GetUserConditionDatas(type);
    // A type with a single row has one price for everything, so that row is returned whatever
    // productId is.
    if (list.size() == 1) return list.front();
    for (const ConditionRow& r : list)
        if (r.Id == productId) return r;
    return std::nullopt;
}
std::optional<UserConditionProduct> UserDataBase::GetNextEquipSlotData(int32_t count) {
    // Slots grow in steps of 5, and ActionValue is the size after the purchase: count 20 looks for
    // the row with 25. The match is exact, so a count off the ladder's steps finds nothing.
    for (const ConditionRow& r : GetUserConditionDatas(UserConditionProductType::EQUIPMENT_SLOT_ADD))
        if (r.ActionValue == base::WrapAdd(count, 5)) return r;
    return std::nullopt;
}
std::optional<UserConditionProduct> UserDataBase::GetPVETicketCharge(int32_t nCnt) {
    // Matches the charge's number against ActionValue, not the row's position, so gaps in the
    // sheet give nothing rather than a neighbouring price.
    for (const ConditionRow& r : GetUserConditionDatas(UserConditionProductType::PVE_TICKET_CHARGE))
        if (r.ActionValue == nCnt) return r;
    return std::nullopt;
}
void UserDataBase::SetTodayShopResetCount(int32_t userLevel, int32_t curResetCount, int32_t& restResetCount,
                                          int32_t& maxResetCount) {
    int32_t allowance = 0;
    // Keeps the last row the user's level reaches. The break needs the rows sorted by rising
    // UserLevel; a lower level placed after a higher one would be missed.
    for (const ConditionRow& r : GetUserConditionDatas(UserConditionProductType::TODAY_SHOP_RESET)) {
        if (r.UserLevel > userLevel) break;
        allowance = r.ActionValue;
    }
    // One reset comes on top of the row's allowance. With rows for level 1 allowing 2 and level 10
    // allowing 4, a level 12 user who has reset 3 times gets a maximum of 5 and 2 left. A user
    // below the first row gets a maximum of 1.
    maxResetCount = base::WrapAdd(allowance, 1);
    const int32_t rest = base::WrapSub(maxResetCount, curResetCount);
    // A count already past the maximum, such as 7 of 5, reports 0 left instead of a negative
    // number.
    restResetCount = rest > 0 ? rest : 0;
}

// ---- content-open rules ---------------------------------------------------------------------------

bool UserDataBase::IsContentsOpen(EUtil::UserContents con, int32_t stageId) {
    // Only the first rule in table order is consulted, even if the content has several steps.
    auto rule = GetUserContentsOpenData(con);
    if (!rule) return true;  // a content without a rule is open
    if (rule->Param == kNeverOpens) return false;
    // Strictly below: a rule on stage 10 is still closed at stageId 10 and opens at 11.
    return rule->StageID < stageId;
}
std::optional<UserContentsOpenData> UserDataBase::GetUserContentsOpenData(EUtil::UserContents con) {
    return FirstRow<CO>(DB(), [&](const CO& r) { return r.Contents == con; });
}
std::optional<UserContentsOpenData> UserDataBase::GetUserContentsOpenData(int32_t stageId) {
    // Several contents may share a stage; only the first such row is returned.
    return FirstRow<CO>(DB(), [&](const CO& r) { return r.StageID == stageId; });
}
std::optional<UserContentsOpenData> UserDataBase::GetUserContentsOpenData(EUtil::UserContents con,
                                                                          int32_t param) {
    return FirstRow<CO>(DB(), [&](const CO& r) { return r.Contents == con && r.Param == param; });
}
std::optional<UserContentsOpenData> UserDataBase::GetUserContentsOpenDataMin(EUtil::UserContents con,
                                                                             int32_t param) {
    // Takes the first row at or above param, not the smallest. With steps listed as 3 then 1,
    // asking for 1 gives 3, so steps should be listed in rising order.
    return FirstRow<CO>(DB(), [&](const CO& r) { return r.Contents == con && r.Param >= param; });
}
std::optional<UserContentsOpenData> UserDataBase::GetUserContentsOpenDataByStage(EUtil::UserContents con,
                                                                                 int32_t stageId) {
    return FirstRow<CO>(DB(), [&](const CO& r) { return r.Contents == con && r.StageID == stageId; });
}
std::optional<UserContentsOpenData> UserDataBase::GetBeforeUserContentsOpenDataByStage(
    EUtil::UserContents con, int32_t stageId) {
    auto list = DB().GetDataList<CO>();
    // Walks backwards, so the match nearest the end of the table wins. That is the closest earlier
    // stage only when the content's rows rise by StageID.
    for (auto it = list->rbegin(); it != list->rend(); ++it)
        if (it->Contents == con && it->StageID < stageId) return *it;
    return std::nullopt;
}
std::optional<UserContentsOpenData> UserDataBase::GetLastUserContentsOpenData(EUtil::UserContents con,
                                                                              int32_t stageId) {
    std::optional<CO> last;
    auto list = DB().GetDataList<CO>();
    // Each later match overwrites the earlier one, so this ends on the same row as
    // GetBeforeUserContentsOpenDataByStage.
    for (const CO& r : *list)
        if (r.Contents == con && r.StageID < stageId) last = r;
    return last;
}
std::optional<UserContentsOpenData> UserDataBase::GetUserContentsLastParamOpenData(EUtil::UserContents con) {
    std::optional<CO> best;
    auto list = DB().GetDataList<CO>();
    // Compares values, so row order matters only for ties, where the strict comparison keeps the
    // earlier row. Rows with a negative Param are ignored.
    for (const CO& r : *list)
        if (r.Contents == con && r.Param > -1 && (!best || r.Param > best->Param)) best = r;
    return best;
}

// ---- tutorial sequences ------------------------------------------------------------------------------

std::optional<TutorialSequenceData> UserDataBase::GetTutorialSequenceData(int32_t id) {
    return FirstRow<TS>(DB(), [&](const TS& r) { return r.ID == id; });
}
std::optional<TutorialSequenceData> UserDataBase::GetNextTutorialSequenceData(int32_t lastId) {
    // For these two start options Param holds the id of the tutorial that comes before, so a row
    // with Param 3 follows tutorial 3. The option must be tested too, because other options use
    // Param differently, for example as a stage.
    return FirstRow<TS>(DB(), [&](const TS& r) {
        return (r.StartOption == EUtil::TutorialStartOption::TutorialEnd ||
                r.StartOption == EUtil::TutorialStartOption::GameStart) &&
               r.Param == lastId;
    });
}
std::optional<TutorialSequenceData> UserDataBase::GetTutorialSequenceDataFromLastStage(
    int32_t lastClear, const std::vector<int32_t>& completeList) {
    return FirstRow<TS>(DB(), [&](const TS& r) {
        // Here Param is a stage and must be strictly below lastClear. The first unfinished match
        // in table order is returned, which need not be the one with the latest stage.
        return r.StartOption == EUtil::TutorialStartOption::StageClear && r.Param < lastClear &&
               !Completed(completeList, r.ID);
    });
}
std::vector<TutorialSequenceData> UserDataBase::GetNotClearTutorialSequenceDataList(
    EUtil::TutorialStartOption startOption, const std::vector<int32_t>& completeList) {
    return AllRows<TS>(
        DB(), [&](const TS& r) { return r.StartOption == startOption && !Completed(completeList, r.ID); });
}
std::optional<TutorialSequenceData> UserDataBase::GetNotClearTutorialSequenceData(
    EUtil::TutorialStartOption startOption, int32_t lastClear, const std::vector<int32_t>& completeList) {
    // Only TutorialEnd rows name a predecessor in the way the loop below needs; any other option
    // gives nothing.
    if (startOption != EUtil::TutorialStartOption::TutorialEnd) return std::nullopt;
    for (const TS& r : GetNotClearTutorialSequenceDataList(startOption, completeList)) {
        auto before = GetTutorialSequenceData(r.Param);
        // Param is read at two levels: r.Param is the predecessor's id, and the predecessor's own
        // Param is compared with lastClear. If row 12 names 11 and row 11 has Param 40, then with
        // 11 completed lastClear 41 gives row 12 and 40 does not. A Param that names no row is
        // skipped.
        if (before && Completed(completeList, before->ID) && before->Param < lastClear) return r;
    }
    return std::nullopt;
}
std::optional<TutorialSequenceData> UserDataBase::GetNotClearTutorialConditionData(
    int32_t param, EUtil::TutorialStartCondition startCondition, const std::vector<int32_t>& completeList) {
    // Condition and param must both match, so one condition can start different tutorials for
    // different params.
    return FirstRow<TS>(DB(), [&](const TS& r) {
        return r.StartOption == EUtil::TutorialStartOption::ConditionStart &&
               !Completed(completeList, r.ID) && r.StartCondition == startCondition && r.Param == param;
    });
}

std::vector<int32_t> UserDataBase::MakeIntroTutorialList() {
    std::vector<int32_t> list{1};
    std::unordered_set<int32_t> listed{1};
    auto first = GetTutorialSequenceData(CData::FirstStartTutoIndex);
    int32_t last = first ? first->ID : CData::FirstStartTutoIndex;
    // Each pass looks up the successor of the last id, and the chain ends when no row names it.
    // From 1, a row 2 with Param 1 and a row 3 with Param 2 give 1, 2, 3. If two rows name the
    // same predecessor, only the first in table order is followed.
    while (auto next = GetNextTutorialSequenceData(last)) {
        // A chain that comes back to a listed id ends there.
        if (!listed.insert(next->ID).second) {
            Debug::LogWarning("[MakeIntroTutorialList] the chain returns to tutorial " +
                              std::to_string(next->ID));
            break;
        }
        list.push_back(next->ID);
        last = next->ID;
    }
    return list;
}

void UserDataBase::ReplaceRowsForTests(std::vector<UserContentsOpenData> rows,
                                       std::vector<InitUserLevelData> levels) {
    // The condition products, test turns and game-start ids live outside the sheets, so they keep
    // whatever an earlier load left.
    SSDataSheets sheets;
    sheets.Add<UserContentsOpenData>(std::make_shared<std::vector<UserContentsOpenData>>(std::move(rows)));
    sheets.Add<InitUserLevelData>(std::make_shared<std::vector<InitUserLevelData>>(std::move(levels)));
    ReplaceDataTable(std::move(sheets));
}

void UserDataBase::Register() {
    RegisterFile<UserDataBase>("user");
    auto& state = qoDB::StateServices::hooks();
    // The callbacks capture nothing and look the data up when called, so they see the newest load
    // and need no renewal after one.
    state.userLevel = [](int32_t exp) -> std::optional<int32_t> {
        auto row = GetInitUserLevelData(exp);
        if (!row) return std::nullopt;
        return row->Level;
    };
    state.conditionProductPrice = [](UserConditionProductType type,
                                     int32_t productId) -> std::optional<int32_t> {
        // Inherits the single-row rule: a type with one row gives its price for any productId.
        auto row = GetInitUserEmblemConditionValue(type, productId);
        if (!row) return std::nullopt;
        return row->Price;
    };
    // The lambda returns by value, so the caller gets its own copy, which a later load does not
    // change.
    state.gameStartTutorials = [] { return I().GameStartTutorialList; };
    ReplayDownload::hooks().introTutorialList = [] { return MakeIntroTutorialList(); };
}
