// The records of passes, attendance, missions, mail, alerts, the account service, the world
// list, the shop, dispatch, manufacture and summon results.
#include "RewardsTestSupport.h"
#include "core/CFunc.h"
#include "core/CFunc_LoginState.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SocialEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "state/DispatchRecords.h"
#include "state/MailNoticeRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/ShopRecords.h"
#include "state/Skill.h"
#include "state/SummonRecords.h"
#include "state/Unitinfo.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/WorldListRecords.h"

namespace rewards_records_test {

namespace {

using IT = EUtil::ItemType;
using qoDB::RecordParseError;

// Fixture for the record readers. Most tests feed a reader a small JSON text and check the fields;
// lookups into content tables are answered by hooks that a test installs itself.
class RewardRecordsTest : public RewardsTest {
protected:
    void TearDown() override {
        // The offset source is a global that the attendance test replaces. It is cleared here even
        // for tests that never set it, so a fixed time zone cannot leak into the next test.
        CFunc::LocalOffsetSource = nullptr;
        RewardsTest::TearDown();
    }
};

// ---- passes, missions and attendance ------------------------------------------------------------------

TEST_F(RewardRecordsTest, ASeasonPassWithoutRewardsHasAnEmptyListAndItsLastLevelFromTheTable) {
    // Only season 3 has a row, with 30 as its last level. Any other season is unknown, which the
    // end of the test uses.
    qoDB::ContentTables::hooks().seasonPassData = [](int32_t id) -> std::optional<qoDB::SeasonPassRow> {
        if (id != 3) return std::nullopt;
        qoDB::SeasonPassRow row;
        row.id = 3;
        row.maxLv = 30;
        return row;
    };
    qoDB::SeasonPass pass;
    // The answer has no rewards key. The list must still exist, because callers go through it
    // without testing for null.
    pass.DataAddSeasonPass(Json(R"({"season":3,"battlePaid":0,"royalPaid":1,"battlePoint":5,"royalPoint":6,
                                    "endDtm":"2024-06-01 00:00:00"})"));
    ASSERT_TRUE(pass.receiveRewards);
    EXPECT_TRUE(pass.receiveRewards->empty());
    // With no reward received past the table's last level, that level, 30, is the result.
    EXPECT_EQ(pass.GetRewardLastLevel(0), 30);

    // The argument 0 asks for the battle track and 1 for the royal track. Level 29 is below 30 and
    // ignored. On the battle track 31 and 32 are both received, so 32 wins although 31 comes later
    // in the list. On the royal track 32 is not received, which leaves 31.
    pass.DataAddSeasonPass(Json(R"({"season":3,"battlePaid":0,"royalPaid":1,"battlePoint":5,"royalPoint":6,
        "endDtm":"2024-06-01 00:00:00","rewards":[
        {"level":29,"battleFree":1,"battlePaid":0,"royalFree":1,"royalPaid":0},
        {"level":32,"battleFree":1,"battlePaid":0,"royalFree":0,"royalPaid":0},
        {"level":31,"battleFree":1,"battlePaid":0,"royalFree":1,"royalPaid":0}]})"));
    EXPECT_EQ(pass.GetRewardLastLevel(0), 32);  // entries below the last level never count
    EXPECT_EQ(pass.GetRewardLastLevel(1), 31);
    EXPECT_EQ(pass.isRewardAddCheck(31)->royalFree, 1);
    // With season 4 the lookup finds no row, and the error shows that the last level is read from
    // the table on each call and not kept from season 3.
    pass.season = 4;
    EXPECT_THROW(pass.GetRewardLastLevel(0), RecordParseError);
}

TEST_F(RewardRecordsTest, MissionStatesAndGuideMissionReceipt) {
    qoDB::MissionData m;
    // A mission counts as complete both while its reward waits and after it was received; the
    // other two states do not count.
    const std::pair<EUtil::MissionProcessType, bool> states[] = {{EUtil::MissionProcessType::none, false},
                                                                 {EUtil::MissionProcessType::received, true},
                                                                 {EUtil::MissionProcessType::process, false},
                                                                 {EUtil::MissionProcessType::complete, true}};
    for (auto [state, complete] : states) {
        m.receiveReward = state;
        EXPECT_EQ(m.IsComplete(), complete) << static_cast<int>(state);
    }
    // For guide missions 0 means received, while 1 and 2 mean not received. The quest missions of
    // the next test use the number the other way round: there 1 means received.
    for (auto [value, received] : {std::pair{0, true}, std::pair{1, false}, std::pair{2, false}}) {
        auto guide = qoDB::UserGuideMissionData::GetUserGuideMissionData(
            Json(R"({"missionGroupid":1,"missionCount":2,"receiveReward":)" + std::to_string(value) + "}"));
        EXPECT_EQ(guide->ReceiveReward, received) << value;
    }
}

TEST_F(RewardRecordsTest, ClearingAQuestInANewChapterDropsTheOldChapter) {
    // Missions 1 and 2 belong to chapter 1, the higher ids to chapter 2, and mission 9 has no row.
    // The chapter of a mission thus comes from the table and not from the answer.
    qoDB::ContentTables::hooks().missionOfGodData = [](int32_t id) -> std::optional<qoDB::MissionOfGodRow> {
        if (id == 9) return std::nullopt;  // not in the table: dropped when read
        qoDB::MissionOfGodRow row;
        row.id = id;
        row.chapter = id < 3 ? 1 : 2;
        return row;
    };
    auto quest = std::make_shared<qoDB::UserQuestMission>(*Json(R"({"chapter":1,"list":[
        {"missionId":1,"missionCount":0,"receiveReward":0},{"missionId":2,"missionCount":5,"receiveReward":1},
        {"missionId":3,"missionCount":0,"receiveReward":0},{"missionId":9,"missionCount":0,"receiveReward":0}]})"));
    // Four missions were sent and three are kept, since number 9 has no row.
    ASSERT_EQ(quest->uesrQuestMissionList.size(), 3u);
    EXPECT_TRUE(quest->GetUserQuestMissionDataFromId(2)->isReceiveReward);
    // Mission 1 is cleared while the chapter stays at 1, so it is only marked as received and the
    // list keeps its length.
    quest->ClearUserQuestMissionData(1, 1);
    EXPECT_TRUE(quest->GetUserQuestMissionDataFromId(1)->isReceiveReward);
    EXPECT_EQ(quest->uesrQuestMissionList.size(), 3u);
    // Now the chapter passed is 2. Missions 1 and 2 belong to chapter 1 and are dropped, which
    // leaves mission 3 alone.
    quest->ClearUserQuestMissionData(1, 2);
    EXPECT_EQ(quest->uesrQuestMissionList.size(), 1u);
    EXPECT_EQ(quest->chapter, 2);
}

// Mend: the beginner comparer is a strict weak ordering (equal standing and order compare 0).
TEST_F(RewardRecordsTest, BeginnerGroupsSortClaimableFirstAndEqualsCompareEqual) {
    // The maximum is fixed at 10, so progress 10 means finished and 3 means still in progress.
    // Together with the received flag this gives the three standings that the comparer tells
    // apart.
    auto group = [](int32_t order, int32_t progress, bool receive) {
        auto g = std::make_shared<qoDB::UserBeginnerMissionGroup>();
        g->Day = 1;
        g->Order = order;
        g->ProgressCount = progress;
        g->MaxCount = 10;
        g->Receive = receive;
        return g;
    };
    qoDB::UserBeginnerMissionGroupComparer compare;
    auto a = group(2, 10, false), b = group(2, 10, false);
    // Both directions must give 0. A comparer that put each of two equal groups before the other
    // would break the contract of std::sort and make the sort's behaviour undefined.
    EXPECT_EQ(compare.Compare(*a, *b), 0);
    EXPECT_EQ(compare.Compare(*b, *a), 0);
    // Standing outweighs Order: the claimable group comes first although its order is 9 against 1.
    EXPECT_LT(compare.Compare(*group(9, 10, false), *group(1, 3, false)), 0);  // claimable before in progress
    EXPECT_GT(compare.Compare(*group(1, 10, true), *group(9, 3, false)), 0);   // received last

    qoDB::UserBeginnerMission mission;
    // After sorting, the claimable group 1 leads, groups 0 and 2 follow in progress by their
    // order, and the received group 3 comes last.
    mission.UserBeginnerMissionGroups[1] = {group(3, 10, true), group(2, 3, false), group(1, 10, false),
                                            group(0, 3, false)};
    mission.AllSort();
    std::vector<int32_t> orders;
    for (const auto& g : mission.UserBeginnerMissionGroups[1]) orders.push_back(g->Order);
    EXPECT_EQ(orders, (std::vector<int32_t>{1, 0, 2, 3}));
    EXPECT_TRUE(mission.ContainsReceiveDays(1, EUtil::MissionReceiveType::CompleteAndNotReceive));

    // Every group received, the last point milestone not yet: not all received.
    mission.UserBeginnerMissionGroups[1] = {group(1, 10, true)};
    // A milestone at 100 points with the last received one at 50 leaves a point reward open, so
    // AllReceive must look at the milestones as well as the groups.
    mission.BeginnerMissionPoints.push_back(std::make_shared<qoDB::BeginnerMissionPoint>());
    mission.BeginnerMissionPoints.back()->Point = 100;
    mission.LastReceivedRewardPoint = 50;
    EXPECT_FALSE(mission.AllReceive());
    // The update moves the last received point reward to 100, which meets the final milestone.
    mission.UpdateData(10, 100);
    EXPECT_TRUE(mission.AllReceive());
}

TEST_F(RewardRecordsTest, AttendanceTimesAreUnixSecondsShownInLocalTime) {
    // A fixed offset of nine hours, given in seconds, makes the expected times independent of the
    // machine's time zone.
    CFunc::LocalOffsetSource = [](int64_t) { return int64_t{9 * 3600}; };
    // Start 0 is midnight on 1 January 1970 and shows as 09:00 with the offset. The end, 86400.9,
    // loses its fraction and shows as 09:00:00 on the following day.
    auto board = qoDB::Attendance::GetAttendance(Json(R"({"id":3,"title":"Att","type":1,"starttime":0,
        "endtime":86400.9,"lastday":2,"isend":1,"forever":1,"popUp":"1"})"));
    ASSERT_TRUE(board);
    EXPECT_EQ(board->StartTime, *base::DateTime::TryCreate(1970, 1, 1, 9, 0, 0));
    EXPECT_EQ(board->EndTime, *base::DateTime::TryCreate(1970, 1, 2, 9, 0, 0));
    EXPECT_TRUE(board->IsSend);
    EXPECT_TRUE(board->IsForever);
    EXPECT_FALSE(board->IsOpenPopup);  // a quoted flag reads 0
    // The board ended long before the test clock's time, so the time left stops at 0 and does not
    // go negative.
    EXPECT_EQ(board->LeftDuration, 0);
    EXPECT_THROW(qoDB::Attendance::GetAttendance(Json(R"({"id":3,"title":"Att","type":1,"starttime":"0"})")),
                 RecordParseError);
}

TEST_F(RewardRecordsTest, AContractAttendanceReadsItsStepAndFindsItsRow) {
    auto c = qoDB::UserContractAttendanceInfo::GetUserContractAttendanceInfo(Json(R"({"eventId":5,"seq":2,
        "contractsReward":1,"rewardDay":3,"state":0,"startDatetime":"2024-05-01 00:00:00",
        "updateDatetime":"2024-05-02 00:00:00"})"));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->ProcessState, EUtil::ProcessState::Processing);
    // The contract id is not part of the answer and has to be set before Data is called, because
    // Data uses it to find the row.
    c->ContractID = 8;
    // No table hook is installed yet, so the lookup fails. The call further down succeeds on the
    // same object, which shows that the failure is not remembered.
    EXPECT_THROW(c->Data(), RecordParseError);
    // The row repeats the id and step it was asked for and carries reward group 77, which has to
    // end up as the first day's entry.
    qoDB::ContentTables::hooks().contractAttendanceData = [](int32_t id, int32_t seq) {
        return std::optional<qoDB::ContractAttendanceRow>(
            qoDB::ContractAttendanceRow{id, 1, seq, 30, 1001, 77});
    };
    EXPECT_EQ(c->Data().Day_RewardGroupID[0], 77);
}

// ---- mail, alerts, tickets and the account service ------------------------------------------------------

TEST_F(RewardRecordsTest, MailsReadTheirBannerCategoryAndItems) {
    // The extra text is placed straight after the etype key. It therefore begins with the type's
    // value and can go on with further optional keys, as the guild mail below does.
    auto mail = [](const std::string& extra) {
        return qoDB::Mail::GetMail(Json(R"({"id":1,"etype":)" + extra + R"(,"title":"T","szdesc":"D",
            "rewardgroupId":4,"endtime":"2024-05-10 12:00:00","readed":1})"));
    };
    // Neither category nor items are sent here. The category falls back to System and the item
    // list is empty, not an error.
    auto product = mail("0");
    EXPECT_EQ(product->MailBannerType, EUtil::MailBannerType::Product);
    EXPECT_EQ(product->MailCategory, EUtil::MailCategory::System);
    EXPECT_TRUE(product->Items.empty());
    EXPECT_TRUE(product->Read);
    EXPECT_TRUE(product->ReceivePossibleTime());  // expires exactly now: still receivable
    // The test clock is moved one second past the expiry. The end time itself still counts as
    // receivable, so the limit is inclusive.
    now = now.AddSeconds(1);
    EXPECT_FALSE(product->ReceivePossibleTime());

    auto guild = mail(R"(5,"category":2,"items":[{"itemId":1,"type":1,"freeAmount":3}])");
    EXPECT_EQ(guild->MailBannerType, EUtil::MailBannerType::GuildBenefit);
    EXPECT_EQ(guild->MailCategory, EUtil::MailCategory::Community);
    ASSERT_EQ(guild->Items.size(), 1u);
    EXPECT_EQ(guild->Items[0]->FreeAmount, 3);
}

TEST_F(RewardRecordsTest, ANoticeNeedsEveryKey) {
    auto notice = qoDB::Notice::GetNotice(Json(R"({"id":2,"title":"T","szdesc":"D","imgurl":"u","target":"t",
        "startdtm":"2024-05-01 00:00:00","enddtm":"2024-05-31 00:00:00"})"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->ImageUrl, "u");
    // A JSON null means that there is no notice and gives a null pointer. An object that lacks
    // keys is an error instead.
    EXPECT_FALSE(qoDB::Notice::GetNotice(Json("null")));
    EXPECT_THROW(qoDB::Notice::GetNotice(Json(R"({"id":2,"title":"T"})")), RecordParseError);
}

TEST_F(RewardRecordsTest, MailsSortBySoonestExpiryWithAbsentMailsLast) {
    // Only the id and the expiry matter to the order, so the mails are built by hand without going
    // through the reader.
    auto mail = [](int32_t id, int32_t day) {
        auto m = std::make_shared<qoDB::Mail>();
        m->ID = id;
        m->EndTime = *base::DateTime::TryCreate(2024, 5, day);
        return m;
    };
    std::vector<std::shared_ptr<qoDB::Mail>> mails = {mail(1, 9), nullptr, mail(2, 3),
                                                      mail(3, 9), nullptr, mail(4, 1)};
    // Mails 1 and 3 both expire on day 9. The stable sort keeps them in their original order,
    // which makes the expected list exact.
    std::stable_sort(mails.begin(), mails.end(), qoDB::Mail::Less);
    std::vector<int32_t> ids;
    // An absent mail is written as 0, which none of the real ids use.
    for (const auto& m : mails) ids.push_back(m ? m->ID : 0);
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 2, 1, 3, 0, 0}));
    // Two absent mails must compare equal. If either came before the other, the list above with
    // its two nulls would break the ordering that the sort requires.
    EXPECT_EQ(qoDB::Mail::Compare(nullptr, nullptr), 0);
}

// Mend: 1367 is kept as the server sends it (the game's enumeration numbers that alert so).
TEST_F(RewardRecordsTest, AlertsKeepTheirIdsAsSentAndUpdateOnlyKnownEntries) {
    qoDB::AlertInfos alerts(Json(R"([{"id":1367,"value":2},{"id":10201,"value":5},{"id":99999,"value":1}])"));
    ASSERT_EQ(alerts.Infos.size(), 3u);
    EXPECT_EQ(alerts.Infos[0]->Type, EUtil::ALERT_TYPE::GUILD_BATTLE_HOPE);
    EXPECT_EQ(static_cast<int32_t>(alerts.Infos[0]->Type), 1367);
    EXPECT_TRUE(alerts.ContainType(EUtil::ALERT_TYPE::GUILD_BATTLE_HOPE));
    // An id without a name in the enumeration is kept as the bare number, so an unknown alert is
    // neither dropped nor changed into another one.
    EXPECT_EQ(static_cast<int32_t>(alerts.Infos[2]->Type), 99999);
    // No NOTICE entry was sent, so the update changes nothing and adds nothing, and the value of a
    // missing entry reads 0.
    alerts.UpdateAlertInfo(EUtil::ALERT_TYPE::NOTICE, 4);
    EXPECT_EQ(alerts.GetAlertInfoValue(EUtil::ALERT_TYPE::NOTICE), 0);
    alerts.UpdateAlertInfo(EUtil::ALERT_TYPE::MAIL, 0);
    EXPECT_EQ(alerts.GetAlertInfoValue(EUtil::ALERT_TYPE::MAIL), 0);
    // A null answer gives an empty list, while an id sent as text is an error.
    EXPECT_TRUE(qoDB::AlertInfos(nullptr).Infos.empty());
    EXPECT_THROW(qoDB::AlertInfos(Json(R"([{"id":"10201","value":5}])")), RecordParseError);
}

TEST_F(RewardRecordsTest, TheAccountServiceLoginAnswerNamesItsProvider) {
    // The token is null and reads as empty, and the numeric member id is turned into text. Both
    // the google and the facebook list are filled, and Facebook is the one chosen.
    auto info = qoDB::GetKivaAccessLoginInfo(Json(R"({"value":{"access_token":null,
        "member":{"member_id":12345678901,"nickname":"Nia"},
        "firebase_info":{"google_list":[{"a":1}],"facebook_list":[{"b":2}],"pg_google_list":[1]}}})"));
    EXPECT_TRUE(info->AccessToken.empty());
    EXPECT_EQ(info->MemberID, "12345678901");
    EXPECT_EQ(info->NickName, "Nia");
    EXPECT_EQ(info->LoginType, EUtil::LoginType::Facebook);
    // With no answer at all the result is still an object, and its login type is Guest. Callers
    // can read the type without a null check.
    EXPECT_EQ(qoDB::GetKivaAccessLoginInfo(nullptr)->LoginType, EUtil::LoginType::Guest);
    auto google = qoDB::GetKivaAccessLoginInfo(Json(R"({"value":{"firebase_info":{"google_list":[1]}}})"));
    EXPECT_EQ(google->LoginType, EUtil::LoginType::Google);
    EXPECT_EQ(qoDB::KivaAccessLogoutInfo(Json(R"({"response_code":3})")).Code, 3);
    // A missing response code reads as 0 and is not an error.
    EXPECT_EQ(qoDB::KivaAccessLogoutInfo(Json("{}")).Code, 0);
    // A login state carried on keeps all but the member sign-out already done.
    qoDB::BeforeLoginInfo before;
    before.LoginType = EUtil::LoginType::Google;
    before.Provider_user_srl = "srl-1";
    before.Test = true;
    // This flag is set so that the copy below has something to drop. The other three fields must
    // arrive unchanged.
    before.AfterMemberfOut = true;
    const qoDB::BeforeLoginInfo copy(before);
    EXPECT_EQ(copy.LoginType, EUtil::LoginType::Google);
    EXPECT_EQ(copy.Provider_user_srl, "srl-1");
    EXPECT_TRUE(copy.Test);
    EXPECT_FALSE(copy.AfterMemberfOut);
}

TEST_F(RewardRecordsTest, AConflictNamesTheFirstOtherMember) {
    // The conflict check compares against the member who is signed in, so the global login state
    // has to be filled before the object is built.
    CFunc::Login.AccessLoginInfo = std::make_shared<qoDB::KivaAccessLoginInfo>();
    CFunc::Login.AccessLoginInfo->MemberID = "111";
    qoDB::ConflictCheckInfo conflict(
        Json(R"({"value":{"conflict_list":[{"member_id":111},{"member_id":"222"}],
        "nickname":"Other","access_token":"tok-secret"}})"));
    EXPECT_EQ(conflict.ConflictMemberID, "222");
    EXPECT_EQ(conflict.NickName, "Other");
    EXPECT_EQ(conflict.AccessToken, "tok-secret");
    // The token is stored for the caller but must not appear in the log.
    EXPECT_FALSE(LogContains("tok-secret"));
    qoDB::ConflictCheckInfo noToken(Json(R"({"value":{"access_token":null}})"));
    EXPECT_TRUE(noToken.AccessToken.empty());

    qoDB::WorldInfoSimpleData world;
    // An option is on when it is in the world's list, so the empty list gives false and the same
    // question gives true after it is added.
    EXPECT_FALSE(qoDB::UseOption(world, qoDB::WORLD_INFO_OPTION::ORU));
    world.options.push_back(qoDB::WORLD_INFO_OPTION::ORU);
    EXPECT_TRUE(qoDB::UseOption(world, qoDB::WORLD_INFO_OPTION::ORU));
}

// ---- shop
// --------------------------------------------------------------------------------------------------

class ShopRecordsTest : public RewardRecordsTest {
protected:
    // Replaces the three shop tables by hooks. The results are computed from the ids asked for, so
    // a test can tell from a value which row was used.
    void SetUp() override {
        RewardRecordsTest::SetUp();
        auto& h = qoDB::ContentTables::hooks();
        h.shopData = [](int32_t group) -> std::optional<qoDB::ShopRow> {
            // Only group 10 exists; the last check of the tab test uses group 11 to reach the
            // error.
            if (group != 10) return std::nullopt;
            qoDB::ShopRow row;
            row.groupId = 10;
            row.node = 3;
            row.name = "Txt_Shop";
            row.shopType = EUtil::ShopType::Gold;
            return row;
        };
        h.shopSlotData = [](int32_t slot) {
            qoDB::ShopSlotRow row;
            row.id = slot;
            // The slot item id depends on the slot id: slot id 7 gives 907. A join that used the
            // position in the tab, 1, would give 901 instead.
            row.shopSlotItemId = 900 + slot;
            row.buyCount = 2;
            return std::optional<qoDB::ShopSlotRow>(row);
        };
        h.shopProductData = [](int32_t product) {
            qoDB::ShopProductRow row;
            row.id = product;
            row.price = 250;
            row.name = "Dat_Product";
            return std::optional<qoDB::ShopProductRow>(row);
        };
    }
    // Builds a whole tab around the given item list. The text is inserted as it is, so it must be
    // a complete JSON array.
    static std::string Tab(const std::string& items) {
        return R"({"id":1,"groupId":10,"seq":1,"shopSlotItemId":5,"remainSec":60,"resetItemCost":0,"resetCount":0,
                   "resetEndDtm":"2024-05-11 00:00:00","shopitem":)" +
               items + "}";
    }
};

TEST_F(ShopRecordsTest, ATabJoinsItsSlotsWithTheShopTable) {
    auto empty = qoDB::Store::GetStore(Json(Tab("[]")));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->storeItems.has_value());  // none, not an empty list
    EXPECT_EQ(empty->node, 3);
    EXPECT_EQ(empty->shopType, EUtil::ShopType::Gold);

    // Only the first slot sends a seq. The second leaves it out and must read 0, without taking
    // over the 4 of its neighbour.
    auto tab =
        qoDB::Store::GetStore(Json(Tab(R"([{"slot":1,"buy":0,"remainSec":5,"slotId":7,"shopProductId":70,
        "seq":4},{"slot":2,"buy":1,"remainSec":5,"slotId":8,"shopProductId":80}])")));
    ASSERT_EQ(tab->storeItems->size(), 2u);
    const auto& first = *tab->storeItems->at(0);
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.shopSlotItemId, 907);
    EXPECT_EQ(first.conditonSeq, 4);
    EXPECT_EQ(first.price, 250);
    // Neither the answer nor the product row sets a banner, so the text stays empty.
    EXPECT_TRUE(first.banner.empty());
    EXPECT_EQ(tab->storeItems->at(1)->conditonSeq, 0);

    // The item is the same as the first one of the tab above, but a recommended shop does not join
    // it with the slot table. The slot id, the slot item id and the seq therefore stay 0, although
    // slotId and seq are sent. The shop itself has a fixed name and -1 as its remaining time.
    auto recommend = qoDB::Store::GetRecommendStore(
        Json(R"({"shopItems":[{"slot":1,"buy":0,"remainSec":5,"slotId":7,"shopProductId":70,"seq":4}]})"));
    EXPECT_EQ(recommend->name, "Txt_Recommend");
    EXPECT_EQ(recommend->remainSec, -1);
    EXPECT_EQ(recommend->storeItems->at(0)->id, 0);
    EXPECT_EQ(recommend->storeItems->at(0)->shopSlotItemId, 0);
    EXPECT_EQ(recommend->storeItems->at(0)->conditonSeq, 0);

    // The answer is complete except that its group has no row, so the tab fails and is not
    // returned half filled.
    EXPECT_THROW(qoDB::Store::GetStore(Json(R"({"id":1,"groupId":11,"seq":1,"shopSlotItemId":5,"remainSec":60,
        "resetItemCost":0,"resetCount":0,"resetEndDtm":"2024-05-11 00:00:00","shopitem":[]})")),
                 RecordParseError);
}

TEST_F(ShopRecordsTest, PackagesAndCounters) {
    auto growth = qoDB::ShopGrowthPackage::GetShopGrowthPackage(
        Json(R"({"slotId":1,"groupId":2,"type":3,"rewards":[]})"));
    EXPECT_EQ(growth->sType, EUtil::ShopGrowType::Tower);
    // An empty reward list is stored as no list at all, so callers test for a value before going
    // through it.
    EXPECT_FALSE(growth->rItems.has_value());
    // The price type 2 becomes the Gem currency. No package data is sent, and Data stays without a
    // value.
    auto popup = qoDB::ConditionPopupInfo::GetConditionPopupInfo(Json(
        R"({"id":"x","startDtm":"2024-05-10 00:00:00","endDtm":"2024-05-12 00:00:00","price":900,"priceType":2})"));
    EXPECT_EQ(popup->ID, 0);  // integer or 0 never fails
    EXPECT_EQ(popup->Price, 900);
    EXPECT_EQ(popup->CurrencyType, EUtil::CurrencyType::Gem);
    EXPECT_FALSE(popup->Data.has_value());

    qoDB::TapJoyAdInfo ad;
    // Three of three views are used up, so no more ads are allowed today.
    ad.UpdateDtmCount = 3;
    ad.TapjoyAdMaxViewCount = 3;
    EXPECT_EQ(ad.TapjoyTodayShowCount(), 3);
    EXPECT_FALSE(ad.EnableTodayShowAd());
    // The clock moves on one day and the count reads 0, although the stored 3 was not touched. The
    // day is compared when the count is read, so nothing has to reset it at midnight.
    now = now.AddDays(1);
    EXPECT_EQ(ad.TapjoyTodayShowCount(), 0);
    EXPECT_TRUE(ad.EnableTodayShowAd());
}

// ---- dispatch and manufacture
// ------------------------------------------------------------------------------

TEST_F(RewardRecordsTest, ADispatchWhoseRemainingTimeIsZeroHasEnded) {
    // The second number of remain is the time left in seconds. The first dispatch has units and 0
    // seconds left, so it has ended; the second has time left but no units.
    qoDB::UserDispatchSimpleInfo simple(
        Json(R"([{"units":[1001],"remain":[3600,0]},{"units":[],"remain":[60,0]}])"));
    ASSERT_EQ(simple.udSimpleDataList.size(), 2u);
    EXPECT_TRUE(simple.IsComplete());
    EXPECT_FALSE(simple.udSimpleDataList[0]->IsProcess());
    EXPECT_FALSE(simple.udSimpleDataList[1]->IsProcess());  // no units: never in progress

    // A dispatch without units is not one that has ended. A list of only such entries must not
    // show the completed mark.
    qoDB::UserDispatchSimpleInfo empty(Json(R"([{"units":[],"remain":[60,0]}])"));
    EXPECT_FALSE(empty.IsComplete());

    qoDB::UserDispatchInfo info(
        Json(R"([{"tier":1,"dispatchId":4,"point":9,"units":[1001,1002],"remain":[3600,600]}])"),
        Json(R"({"count":2,"coolTime":30})"));
    ASSERT_EQ(info.userDispatchDataList.size(), 1u);
    // The end is stored as a point in time, the test clock plus the 600 seconds left. The 3600 in
    // front does not enter into it.
    EXPECT_EQ(info.userDispatchDataList[0]->endTime, now.AddSeconds(600));
    EXPECT_TRUE(info.ContainsDispatchUnit(1002));
    EXPECT_EQ(info.refreshCount, 2);
    // The refresh information may be null; the object is built all the same and holds no
    // dispatches.
    EXPECT_TRUE(qoDB::UserDispatchInfo(Json("[]"), nullptr).userDispatchDataList.empty());
}

TEST_F(RewardRecordsTest, HowManyCraftsAreLeft) {
    // The hook below reads this list by reference. The test can fill it later and the next lookup
    // sees the change without the hook being installed again.
    std::vector<qoDB::ManufactureMaterialRow> materials;
    auto& h = qoDB::ContentTables::hooks();
    h.manufactureDatas = [] {
        // Recipe 1 has material group 10 and no limit set. Recipe 2 may be made 5 times and uses
        // group 20, which has no materials. This keeps the two kinds of limit apart.
        std::vector<qoDB::ManufactureRow> rows(2);
        rows[0].ID = 1;
        rows[0].MaterialGroupId = 10;
        rows[1].ID = 2;
        rows[1].MaxCount = 5;
        rows[1].MaterialGroupId = 20;
        return rows;
    };
    h.manufactureMaterialDatas = [&](int32_t group) {
        return group == 10 ? materials : std::vector<qoDB::ManufactureMaterialRow>{};
    };
    EXPECT_EQ(qoDB::ManufactureInfo::GetManufactureInfo(1, 0)->LeftMaxCount, 100);  // no materials, no limit
    // Five of five have been made, so none are left. A count of 7 would give 5 - 7 = -2, which is
    // raised to 0, and a count of 3 leaves 2.
    auto limited = qoDB::ManufactureInfo::GetManufactureInfo(Json(R"({"id":2,"count":5})"));
    EXPECT_TRUE(limited->IsLimit);
    EXPECT_EQ(limited->LeftMaxCount, 0);
    limited->SetCount(7);
    EXPECT_EQ(limited->LeftMaxCount, 0);  // never negative
    limited->SetCount(3);
    EXPECT_EQ(limited->LeftMaxCount, 2);
    // There is no row for recipe 3, so asking for it is an error and not an empty recipe.
    EXPECT_THROW(qoDB::ManufactureInfo::GetManufactureInfo(3, 0), RecordParseError);

    // One craft takes 3 of item 910 and 1 of item 911. The scarcer material decides: 50 of item
    // 911 alone still allow no craft.
    materials = {{10, 1, IT::UpgradeItem, 910, 3}, {10, 2, IT::UpgradeItem, 911, 1}};
    LT().LocalGetRewardsNone(0, 0, {Item(IT::UpgradeItem, 911, 50)}, EUtil::UIRewardStartType::None);
    EXPECT_EQ(qoDB::ManufactureInfo::GetManufactureInfo(1, 0)->LeftMaxCount, 0);  // none of 910 held
    // With 10 of item 910 there is enough for 10 / 3 = 3 crafts. Item 911 would allow 50, and the
    // smaller number counts.
    LT().LocalGetRewardsNone(0, 0, {Item(IT::UpgradeItem, 910, 10)}, EUtil::UIRewardStartType::None);
    auto craft = qoDB::ManufactureInfo::GetManufactureInfo(1, 0);
    EXPECT_EQ(craft->LeftMaxCount, 3);

    // The making badge: recipe 1 is makeable now, once seen it is not raised.
    LT().ManufactureInfos.emplace();
    // The badge check works on the player's list, so the recipe is put there first.
    LT().ManufactureInfos->push_back(craft);
    NotifyManager& notify = NotifyManager::Current();
    notify.ManufacturePossibleCheck();
    EXPECT_EQ(notify.manufactureNotiList, (std::vector<int32_t>{1, 2}));
    EXPECT_TRUE(notify.IsRaised(Notify::NotiShowCondition::New_MakingItemCheck, 0));
    // Both raised recipes are stored as seen. The next check finds nothing new, empties the list
    // and asks for the badge to be deleted.
    notify.manufactureSaveNoti = {1, 2};
    notify.ManufacturePossibleCheck();
    EXPECT_TRUE(notify.manufactureNotiList.empty());
    ASSERT_FALSE(notify.deleted.empty());
    EXPECT_EQ(notify.deleted.back().con, Notify::NotiDeleteCondition::Making_Noti_Delete);
}

// ---- summon results
// ----------------------------------------------------------------------------------------

class SummonTest : public RewardRecordsTest {
protected:
    // The summon results look up units and spells in the reward tables, so these are loaded for
    // the tests below.
    void SetUp() override {
        RewardRecordsTest::SetUp();
        LoadRewardTables();
    }
    // Builds one summon reward whose shown amount equals its count. A test that needs the two to
    // differ changes ShowAmount afterwards.
    static std::shared_ptr<qoDB::InGameReward> Reward(IT type, int32_t id, int32_t count) {
        auto r = std::make_shared<qoDB::InGameReward>();
        r->Info = Item(type, id, count);
        r->ShowAmount = count;
        return r;
    }
};

TEST_F(SummonTest, PiecesOfOneNewSpellCountWhatCameBefore) {
    // The three entries of spell 301 add up within the one call: the counts before them are 0, 5
    // and 10. Spell 302 gets 20 pieces at once and is a completed new spell instead.
    auto results = qoDB::GachaItemInfo::GetGachaItemInfos(
        {Reward(IT::SkillPiece, 301, 5), Reward(IT::SkillPiece, 301, 5), Reward(IT::SkillPiece, 301, 5),
         Reward(IT::SkillPiece, 302, 20)});
    ASSERT_EQ(results.size(), 4u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(results[i]->BeforeCount, 5 * i);
        EXPECT_TRUE(results[i]->IsPiece);
        EXPECT_TRUE(results[i]->IsNew);
        // The index starts at 1, so it is one more than the position in the list.
        EXPECT_EQ(results[i]->Index, i + 1);
    }
    EXPECT_TRUE(results[3]->IsCompleteNew);
    EXPECT_EQ(results[0]->Rarity, EUtil::Rarity::Hero);
}

TEST_F(SummonTest, AWholeNewUnitCompletesOnceAndLaterPiecesAreNotLocked) {
    // The order of the entries matters, because each result depends on those before it. The first
    // 20 pieces unlock unit 1001, the next 20 are extra pieces, and the 5 that follow belong to a
    // unit that is already unlocked. The 5 pieces of unit 1002 have no such entry before them.
    auto results = qoDB::GachaItemInfo::GetGachaItemInfos(
        {Reward(IT::UnitPiece, 1001, 20), Reward(IT::UnitPiece, 1001, 20), Reward(IT::UnitPiece, 1001, 5),
         Reward(IT::UnitPiece, 1002, 5)});
    EXPECT_TRUE(results[0]->IsCompleteNew);
    EXPECT_EQ(results[0]->BeforeCount, 0);
    EXPECT_FALSE(results[1]->IsCompleteNew);
    EXPECT_EQ(results[1]->BeforeCount, 0);  // the first whole unit is not counted
    EXPECT_TRUE(results[2]->IsPiece);
    EXPECT_FALSE(results[2]->IsPieceLock);
    EXPECT_EQ(results[2]->BeforeCount, 20);  // the second entry's pieces
    EXPECT_TRUE(results[3]->IsPieceLock);    // pieces of a unit still locked

    // The form for a given unit takes an id and a count and makes the rewards itself. A whole unit
    // is still described by an item of the UnitPiece type.
    auto given = qoDB::GachaItemInfo::GetGachaItemUnitInfos(1003, 1);
    ASSERT_EQ(given.size(), 1u);
    EXPECT_TRUE(given[0]->IsCompleteNew);
    EXPECT_EQ(given[0]->Item->ItemType, IT::UnitPiece);
    // Unit 4242 is not in the tables, so the call fails and does not return a result with missing
    // data.
    EXPECT_THROW(qoDB::GachaItemInfo::GetGachaItemInfos({Reward(IT::UnitPiece, 4242, 5)}), RecordParseError);
}

TEST_F(SummonTest, AnEntryWithoutItsShownAmountShowsTheCountItCarries) {
    // A shown amount of 0 counts as not sent, and the entry's own count of 5 takes its place. The
    // second entry sends 3, which is kept although its count is 5.
    auto piece = Reward(IT::UnitPiece, 1002, 5);
    piece->ShowAmount = 0;  // no "addAmount" on the wire
    auto shown = Reward(IT::UnitPiece, 1002, 5);
    shown->ShowAmount = 3;  // the wire's own amount wins
    auto results = qoDB::GachaItemInfo::GetGachaItemInfos({piece, shown});
    EXPECT_EQ(results[0]->ShowAmount, 5);
    EXPECT_TRUE(results[0]->IsPiece);
    EXPECT_EQ(results[1]->ShowAmount, 3);
}

TEST_F(SummonTest, ABannerReadsItsPullsAndOptionalParts) {
    // The numbered keys of a pull become list positions: currencytype1 and price1 fill the first
    // price, itemType2 and itemPrice2 the second. The dates and the image are left out here.
    qoDB::Gacha banner(*Json(R"({"sort":2,"type":1,"products":[{"id":11,"currencytype1":2,"price1":300,
        "itemType2":10,"itemPrice2":1,"title":"Pull"}],"premium":{"point":40,"conds":{"id":1,"value":100,"reward":7}},
        "filter":[0,2],"comments":[{"no":1,"type":2,"id":1001,"text":"Txt_Comment"}]})"));
    ASSERT_EQ(banner.gachaProducts.size(), 1u);
    const auto& pull = *banner.gachaProducts[0];
    EXPECT_EQ(pull.gachaPriceType[0].price, 300);
    EXPECT_EQ(pull.gachaPriceType[1].itemType, 10);
    // A date that is not sent reads as the smallest date, so code that shows a period has to treat
    // that value as no date.
    EXPECT_EQ(pull.startdtm, base::DateTime::MinValue());
    EXPECT_TRUE(pull.s_imgurl.empty());
    EXPECT_EQ(banner.filterList->size(), 2u);
    EXPECT_EQ(banner.commentList->at(0)->textKey, "Txt_Comment");
    EXPECT_EQ(banner.endTime, base::DateTime::MinValue());

    qoDB::GachaPremium other(*Json(R"({"point":5,"conds":{"id":2,"value":3,"reward":4}})"));
    // The new values go into the premium object the banner already has: points change from 40 to
    // 5, and the condition's reward from 7 to 4.
    banner.gachaPremium->SetGachaPremiumInfo(other);
    EXPECT_EQ(banner.gachaPremium->point, 5);
    EXPECT_EQ(banner.gachaPremium->gachaPremiumCondition->reward, 4);
    // Optional parts may be missing, but they are read strictly when present. A filter number sent
    // as text fails the banner, and so does a comment without its other keys.
    EXPECT_THROW(qoDB::Gacha(*Json(R"({"filter":["0"]})")), RecordParseError);
    EXPECT_THROW(qoDB::Gacha(*Json(R"({"comments":[{"no":1}]})")), RecordParseError);
}

}  // namespace

}  // namespace rewards_records_test
