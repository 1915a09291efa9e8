// The guild's attendance and donation screens against the local game server
// (tests/peers/game/guild.js): the hub's attendance button, the day's check-in and its greyed
// button, the slot machine's greyed button without tickets, yesterday's reward by threshold, the
// reward table, a screen opened without the player's own member record; the donation ladders,
// their totals, the shop for a stage beyond the gold owned, one request for every chosen slot,
// the reset and completed marks and the weekly ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../lobby/SocialTestSupport.h"
#include "core/CFunc.h"
#include "data/CData.h"
#include "data/GuildDataBase.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UIPanel.h"
#include "screens/lobby/UIChatRows.h"
#include "engine/ui/UIScrollView.h"
#include "data/qoLocalization.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIDriver.h"
#include "net/GuildRaidRequests.h"
#include "net/GuildRequests.h"
#include "screens/formation/FormationLinks.h"
#include "state/RaidRankingRecords.h"
#include "screens/adventure/UIOutside.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "data/ConfigDataBase.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "state/GuildRecords.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/widgets/GuildMarkWidgets.h"

namespace guild_daily_peer_test {

namespace {

class GuildDailyPeerTest : public SocialPeerTest {
protected:
    void SetUp() override {
        SocialPeerTest::SetUp();
        std::ifstream in(std::filesystem::path(TOV_PEERS_DIR) / "fixtures/tables/guild.json");
        std::stringstream text;
        text << in.rdbuf();
        auto tables = SocketJSONObject::Create(text.str());
        // Thresholds 0, 5 and 10; the row of 5 has all four rewards, the row of 10 none shown.
        tables->SetField("guildAttendanceInfo", SocketJSONObject::Create(R"([
            {"id": 1, "yesterdayMember": 0, "rewardOneIcon": "Icon_Gold", "rewardOneName": "", "rewardOneValue": 100,
             "rewardTwoIcon": "null", "rewardTwoName": "", "rewardTwoValue": 0, "rewardThreeIcon": "null", "rewardThreeName": "",
             "rewardThreeValue": 0, "rewardFourIcon": "null", "rewardFourName": "", "rewardFourValue": 0},
            {"id": 2, "yesterdayMember": 5, "rewardOneIcon": "Icon_Gold", "rewardOneName": "", "rewardOneValue": 500,
             "rewardTwoIcon": "Icon_Gem", "rewardTwoName": "", "rewardTwoValue": 20, "rewardThreeIcon": "Icon_Ticket", "rewardThreeName": "",
             "rewardThreeValue": 1, "rewardFourIcon": "Icon_Coin", "rewardFourName": "", "rewardFourValue": 1234567},
            {"id": 3, "yesterdayMember": 10, "rewardOneIcon": "null", "rewardOneName": "", "rewardOneValue": 0,
             "rewardTwoIcon": "null", "rewardTwoName": "", "rewardTwoValue": 0, "rewardThreeIcon": "null", "rewardThreeName": "",
             "rewardThreeValue": 0, "rewardFourIcon": "null", "rewardFourName": "", "rewardFourValue": 0}])"));
        // Slot 1: gold up to 6000 in three stages; slot 2: gems up to 150 in two.
        tables->SetField("guildDonation", SocketJSONObject::Create(R"([
            {"id": 1, "donationStage": 0, "donationItemType": 1, "donationItemId": 1, "donationItemValue": 0, "ccumulateItemValue": 0, "rewardGroupId": 0, "attendancePoint": 0},
            {"id": 1, "donationStage": 1, "donationItemType": 1, "donationItemId": 1, "donationItemValue": 1000, "ccumulateItemValue": 10, "rewardGroupId": 0, "attendancePoint": 1},
            {"id": 1, "donationStage": 2, "donationItemType": 1, "donationItemId": 1, "donationItemValue": 3000, "ccumulateItemValue": 30, "rewardGroupId": 0, "attendancePoint": 2},
            {"id": 1, "donationStage": 3, "donationItemType": 1, "donationItemId": 1, "donationItemValue": 6000, "ccumulateItemValue": 60, "rewardGroupId": 0, "attendancePoint": 3},
            {"id": 2, "donationStage": 0, "donationItemType": 1, "donationItemId": 2, "donationItemValue": 0, "ccumulateItemValue": 0, "rewardGroupId": 0, "attendancePoint": 0},
            {"id": 2, "donationStage": 1, "donationItemType": 1, "donationItemId": 2, "donationItemValue": 50, "ccumulateItemValue": 5, "rewardGroupId": 0, "attendancePoint": 1},
            {"id": 2, "donationStage": 2, "donationItemType": 1, "donationItemId": 2, "donationItemValue": 150, "ccumulateItemValue": 15, "rewardGroupId": 0, "attendancePoint": 2}])"));
        GuildDataBase::I().InitDataTable(tables);
        GuildRequests::ResetForTests();
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"configClient": [
            {"config": "GUILD_DONATION_SLOT_COUNT", "value": 2}, {"config": "GUILD_DONATION_COUNT_RESET", "value": 50},
            {"config": "GUILD_DONATION_COUNT_COUNT", "value": 2}]})"));
    }
    void TearDown() override {
        GuildDataBase::ResetInstanceForTests();
        SocialPeerTest::TearDown();
    }

    // Joins the guild that takes everyone and waits for its hub.
    UIGuildMainPopup* JoinHub() {
        GuildRequests::SendGuildRecommend(*manager, EUtil::UserContents::NoContents);
        EXPECT_TRUE(PumpUntil([] { return UIGuildsearchMainPopup::GetActive(); }));
        UIGuildsearchMainPopup* p = UIGuildsearchMainPopup::GetInst();
        UIListItem_GuildList* row = nullptr;
        PumpUntil([&] {
            for (const auto& r : p->Rows())
                if (r.get() && r->gBase && r->gBase->id == 301) row = r.get();
            return row != nullptr;
        });
        if (!row) return nullptr;
        engine::ui::UIDriver::Click(row->Btn_Ok.get());
        EXPECT_TRUE(PumpUntil([] { return UIGuildJoinPopup::GetActive(); }));
        engine::ui::UIDriver::Click(UIGuildJoinPopup::GetInst()->bJoin.get());
        EXPECT_TRUE(PumpUntil([] { return UIGuildMainPopup::GetActive() && !UIGuildsearchMainPopup::GetActive(); }));
        return UIGuildMainPopup::GetInst();
    }
    static bool Active(const engine::Ref<engine::GameObject>& o) { return o.get() && o->activeSelf(); }
    static std::string IconOf(const engine::Ref<engine::GameObject>& slot) {
        auto* icon = slot->transform()->Find("Icon");
        return icon ? icon->gameObject()->GetComponent<engine::ui::UISprite>()->spriteName() : std::string("-");
    }
    static std::string ValueUnderIcon(const engine::Ref<engine::GameObject>& slot) {
        auto* l = slot->transform()->Find("Icon/Label");
        return l ? l->gameObject()->GetComponent<engine::ui::UILabel>()->text() : std::string("-");
    }
};

}  // namespace

TEST_F(GuildDailyPeerTest, TheHubOpensAttendanceAndTheCheckInGreysItsButton) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIGuildMainPopup* hub = JoinHub();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(engine::ui::UIDriver::Click(hub->gameObject()->transform()->Find("Btn_Attendance")->gameObject()));
    ASSERT_TRUE(PumpUntil([] { return UIGuildAttendancePopup::GetActive(); }));
    UIGuildAttendancePopup* p = UIGuildAttendancePopup::GetInst();
    Frame();
    // The hub's ask brought the server's day: nothing attended yet by the player, today's list with
    // the member who had attended, one slot ticket and yesterday's claim not open.
    EXPECT_TRUE(Active(p->btn_Attendance));
    EXPECT_FALSE(Active(p->btn_Attendance_Dis));
    EXPECT_TRUE(Active(p->btn_Attendance_Bonus));
    EXPECT_FALSE(Active(p->btn_Attendance_Bonus_Dis));
    EXPECT_FALSE(Active(p->gNoAttendance));
    EXPECT_EQ(p->RowCount(), 1);
    EXPECT_EQ(p->nStatus, 1);
    p->OnClick_BonusDis();
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Guild_Slot_Noty_Message"));

    ASSERT_TRUE(engine::ui::UIDriver::Click(p->btn_Attendance.get()));
    ASSERT_TRUE(PumpUntil([&] { return Active(p->btn_Attendance_Dis); }));
    EXPECT_FALSE(Active(p->btn_Attendance));
    EXPECT_EQ(p->nStatus, 0);
    // Today's list holds the member who had attended and the player; the count is the server's.
    EXPECT_EQ(p->RowCount(), 2);
    EXPECT_FALSE(Active(p->gNoAttendance));
    EXPECT_EQ(p->uAttendanceCnt->text(), qoLocalization::Format("Txt_Guild_Attendance_Member_Status_Details", 5, 2));
    p->OnClick_AttendanceDis();
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Guild_Attendance_Noty_Message"));
    EXPECT_TRUE(Active(hub->gGuildAttandCheck)) << "the hub shows the check-in";

    // Yesterday: the four other members attended, below the row of 5.
    p->OnClick_Reward();
    ASSERT_TRUE(PumpUntil([] { return UIGuildAttendanceYesterdayPopup::GetActive(); }));
    UIGuildAttendanceYesterdayPopup* y = UIGuildAttendanceYesterdayPopup::GetInst();
    Frame();
    struct Case {
        int count;
        int threshold;  // -1: no row
        bool noReward;
    };
    for (const Case c : {Case{4, 0, false}, Case{7, 5, false}, Case{10, 10, true}, Case{12, 10, true}}) {
        t->HistoryYesterdayGuild->Scere = c.count;
        y->reInit(0);
        ASSERT_TRUE(y->shownRow) << c.count;
        EXPECT_EQ(y->shownRow->yesterdayMember, c.threshold) << c.count;
        EXPECT_EQ(Active(y->gNoReward), c.noReward) << c.count;
    }
    t->HistoryYesterdayGuild->Scere = 7;
    y->reInit(0);
    EXPECT_EQ(IconOf(y->gReward[1]), "Icon_Gem");
    // Reward values read in the short form.
    EXPECT_EQ(ValueUnderIcon(y->gReward[3]), "1,234K");
    EXPECT_EQ(ValueUnderIcon(y->gReward[1]), "20");
    EXPECT_TRUE(Active(y->btn_ReceiveReward));
    // Any status but 0 greys the claim.
    y->reInit(1);
    EXPECT_FALSE(Active(y->btn_ReceiveReward));
    EXPECT_TRUE(Active(y->btn_ReceiveReward_Dis));
    EXPECT_EQ(y->uGrid->transform()->childCount(), 4);
    y->OnClick_Exit();

    // The reward table leaves out the first row; a row of "null" icons shows none.
    p->OnClick_Info();
    ASSERT_TRUE(PumpUntil([] { return UIGuildAttendanceRewardPopup::GetActive(); }));
    Frame();
    UIGuildAttendanceRewardPopup* table = UIGuildAttendanceRewardPopup::GetInst();
    EXPECT_TRUE(table->IsFullScreenPopup);
    EXPECT_EQ(table->rowCount, 2);
    // The table writes a value on the reward object itself, in the short form.
    engine::Transform* value = table->uGrid->transform()->Find("Reward_2/gRewardObj_04/Label");
    ASSERT_TRUE(value);
    EXPECT_EQ(value->gameObject()->GetComponent<engine::ui::UILabel>()->text(), "1,234K");
    EXPECT_FALSE(table->uGrid->transform()->Find("Reward_1")) << "the first row is not listed";
    table->OnClick_Exit();

    // A second check-in the same day is the server's to refuse.
    p->OnClick_Attendance();
    EXPECT_EQ(Reports("refused", 1), 1);
    Frame();

    // Without the player's own record neither attendance button shows.
    p->OnClick_Exit();
    PumpUntil([] { return !UIGuildAttendancePopup::GetActive(); });
    auto& list = t->MyGuild->guildmemlist;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& m) { return m && m->userId == kUser; }), list.end());
    UIGuildAttendancePopup::SetActive(true);
    ASSERT_TRUE(PumpUntil([] { return UIGuildAttendancePopup::GetActive(); }));
    Frame();
    p = UIGuildAttendancePopup::GetInst();
    EXPECT_FALSE(Active(p->btn_Attendance));
    EXPECT_FALSE(Active(p->btn_Attendance_Dis));
}

TEST_F(GuildDailyPeerTest, DonationLaddersTotalsTheShopAndOneRequestForEveryChosenSlot) {
    // The server's wallet holds what the client is given below.
    setenv("TOV_ACCOUNT_WALLET", "gold=2000,gem=500,paidgem=0", 1);
    ASSERT_NO_FATAL_FAILURE(Connect());
    unsetenv("TOV_ACCOUNT_WALLET");
    UIGuildMainPopup* hub = JoinHub();
    ASSERT_TRUE(hub);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 2000, 0);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 500, 0);
    ASSERT_TRUE(engine::ui::UIDriver::Click(hub->gameObject()->transform()->Find("Btn_Donation")->gameObject()));
    ASSERT_TRUE(PumpUntil([] { return UIGuildDonationPopup::GetActive(); }));
    UIGuildDonationPopup* p = UIGuildDonationPopup::GetInst();
    Frame();
    ASSERT_EQ(p->gList.size(), 2u);
    UIListItem_GuildDonation* gold = p->gList[0].get();
    UIListItem_GuildDonation* gem = p->gList[1].get();
    // On opening every slot stands on its reached stage, the totals are 0, the button greyed.
    EXPECT_EQ(gold->currentIndex, 0);
    EXPECT_EQ(gold->slotMax, 3);
    EXPECT_EQ(p->uGuildDonationCnt->text(), "0");
    EXPECT_TRUE(Active(p->Btn_DonationDis));
    p->OnClick_DonationDis();
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Guild_Donation_No_Select"));

    // The information buttons: the donation's explanation, the guild coin, the guild point and a
    // slot's item.
    auto click = [&](engine::GameObject* root, const char* path) {
        return engine::ui::UIDriver::Click(root->transform()->Find(path)->gameObject());
    };
    ASSERT_TRUE(click(p->gameObject(), "btn_Info"));
    EXPECT_TRUE(UIOutsideInfoPopup::GetActive());
    UIOutsideInfoPopup::SetActive(false);
    const std::pair<const char*, std::string> infos[] = {
        {"btn_LeftItemInfo", qoLocalization::GetItemName(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::GuildCoin))},
        {"btn_RightItemInfo", qoLocalization::Get("Txt_Guild_Point")},
    };
    for (const auto& [button, name] : infos) {
        ASSERT_TRUE(click(p->gameObject(), button)) << button;
        ASSERT_TRUE(UIGoodsInfoPopup::GetActive()) << button;
        EXPECT_EQ(UIGoodsInfoPopup::GetInst()->label_ItemName->text(), name) << button;
        UIGoodsInfoPopup::SetActive(false);
    }
    // The slot's item icon shows its item and opens its information.
    ASSERT_TRUE(gold->RewardComs.get());
    EXPECT_EQ(gold->RewardComs->spr_Icon->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 1));
    ASSERT_TRUE(click(gold->gameObject(), "RewardComs/btn_Reward"));
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    EXPECT_EQ(UIGoodsInfoPopup::GetInst()->label_ItemName->text(),
              qoLocalization::GetItemName(gold->gDataList.back().donationItemType, gold->gDataList.back().donationItemId));
    UIGoodsInfoPopup::SetActive(false);

    // Beyond the gold owned: the red amount, the greyed button and the gold shop.
    gold->OnClick_Plus();
    gold->OnClick_Plus();
    EXPECT_EQ(gold->gCnt->text(), "2/3");
    EXPECT_EQ(gold->Cnt->text().rfind("[ff0000]", 0), 0u) << gold->Cnt->text();
    EXPECT_EQ(p->dR, UIGuildDonationPopup::DonationReason::NotMyGoldCurrency);
    EXPECT_TRUE(Active(p->Btn_DonationDis));
    p->OnClick_DonationDis();
    EXPECT_TRUE(UIStoreGoPopup::GetActive());
    UIStoreGoPopup::SetActive(false);

    // Two slots chosen within the wallet: the totals are the chosen stages over the reached ones.
    gold->OnClick_Minus();
    gem->OnClick_Plus();
    gem->OnClick_Minus();
    gem->OnClick_Minus();  // never below the reached stage
    EXPECT_EQ(gem->currentIndex, 0);
    gem->OnClick_Plus();
    EXPECT_EQ(gold->Cnt->text().find("[ff0000]"), std::string::npos);
    EXPECT_EQ(p->uGuildDonationCnt->text(), "15");
    EXPECT_EQ(p->uGetItemLabel1->text(), "2");
    EXPECT_TRUE(Active(p->Btn_Donation));
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->Btn_Donation.get()));
    ASSERT_TRUE(PumpUntil([&] { return !t->MyGuild->myDonations.empty(); }));
    Frame();
    bool sent = false;
    for (const auto& e : servers->Events())
        if (e.ev == "guild" && e.Text("what") == "donation") {
            sent = true;
            EXPECT_EQ(e.json->GetFieldInt("entries", -1), 2);
        }
    EXPECT_TRUE(sent);
    // The rebuilt slots start from the stages now reached.
    ASSERT_EQ(p->gList.size(), 2u);
    EXPECT_EQ(p->gList[0]->slotMin, 1);
    EXPECT_EQ(p->gList[0]->currentIndex, 1);
    EXPECT_EQ(p->gList[1]->slotMin, 1);
    EXPECT_EQ(p->uGuildDonationCnt->text(), "0");
    // Dragging the slider picks the nearest stage; below the stage reached it springs back.
    {
        UIListItem_GuildDonation* row = p->gList[0].get();
        engine::ui::UISlider* slider = row->uSlider.get();
        ASSERT_TRUE(slider);
        ASSERT_TRUE(engine::ui::UIDriver::Drag(slider->gameObject(), {400, 0}));
        EXPECT_EQ(row->currentIndex, 3);
        EXPECT_EQ(row->gCnt->text(), "3/3");
        EXPECT_EQ(row->Cnt->text(), "[ff0000]6,000[-]/6,000");
        EXPECT_TRUE(Active(p->Btn_DonationDis));
        ASSERT_TRUE(engine::ui::UIDriver::Drag(slider->gameObject(), {-400, 0}));
        EXPECT_EQ(row->currentIndex, 1);
        EXPECT_FLOAT_EQ(slider->value(), 1.0f / 3.0f);
        EXPECT_EQ(row->gCnt->text(), "1/3");
        EXPECT_EQ(p->uGuildDonationCnt->text(), "0");
    }
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gold), 2000 - 1000);
    // The character's donation pose, then idle again; a rebuild without a donation keeps idle.
    engine::SkeletonAnimationState* pose = p->objSpine->GetComponent<engine::SkeletonAnimation>()->state();
    ASSERT_TRUE(pose);
    p->ResetData(true);
    ASSERT_TRUE(pose->GetCurrent(0));
    EXPECT_EQ(pose->GetCurrent(0)->animationName, "Pose_idle_Input");
    pose->Update(1.05f);
    EXPECT_EQ(pose->GetCurrent(0)->animationName, "Pose_idle");
    p->ResetData(false);
    EXPECT_EQ(pose->GetCurrent(0)->animationName, "Pose_idle");

    // The reset and completed marks of a full ladder by the resets made (two allowed).
    struct Case {
        int donated, resets;
        bool reset, complete;
    };
    for (const Case c : {Case{6000, 1, true, false}, Case{6000, 2, false, true}, Case{6000, 3, false, true}, Case{3000, 0, false, false}}) {
        for (auto& d : t->MyGuild->myDonations)
            if (d->itemId == 1) {
                d->donationAmount = c.donated;
                d->resetCount = c.resets;
            }
        p->Initialize();
        Frame();
        EXPECT_EQ(Active(p->gList[0]->gReset), c.reset) << c.donated << "/" << c.resets;
        EXPECT_EQ(Active(p->gList[0]->gComplete), c.complete) << c.donated << "/" << c.resets;
    }

    // A reset asks for its gems; confirmed, the server starts the ladder over and counts the reset.
    for (auto& d : t->MyGuild->myDonations)
        if (d->itemId == 1) {
            d->donationAmount = 6000;
            d->resetCount = 1;
        }
    p->Initialize();
    Frame();
    ASSERT_TRUE(Active(p->gList[0]->gReset));
    ASSERT_TRUE(engine::ui::UIDriver::Click(p->gList[0]->gReset.get()));
    ASSERT_TRUE(UICommon2Popup::GetActive());
    EXPECT_EQ(UICommon2Popup::GetInst()->label_Title->text(), qoLocalization::Get("Txt_Guild_Donation_Reset_Pop_Title"));
    ASSERT_TRUE(engine::ui::UIDriver::Click(UICommon2Popup::GetInst()->btn_OK_Paid.get()));
    ASSERT_TRUE(PumpUntil([&] { return p->gList.size() == 2 && p->gList[0]->gInfo && p->gList[0]->gInfo->donationAmount == 0; }));
    EXPECT_EQ(p->gList[0]->slotMin, 0);
    EXPECT_EQ(p->gList[0]->gInfo->resetCount, 1);
    EXPECT_FALSE(Active(p->gList[0]->gReset));
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), 500 - 50 - 50);

    // The weekly ranking: the donor first; members without a weekly donation rank 0 with the fourth
    // medal and keep the member-list order, which stays so after the screen closes.
    p->OnClick_Rank();
    ASSERT_TRUE(PumpUntil([] { return UIGuildDonationRankPopup::GetActive(); }));
    Frame();
    UIGuildDonationRankPopup* rank = UIGuildDonationRankPopup::GetInst();
    std::vector<std::string> names;
    for (const auto& r : rank->rows) names.push_back(r->gMem->name + ":" + std::to_string(r->Rank));
    EXPECT_EQ(names, (std::vector<std::string>{"FixturePlayer:1", "Aria:0", "Bo:0", "Cy:0", "Di:0"}));
    EXPECT_EQ(rank->rows[1]->uRankBg->spriteName(), CFunc::RankingIconName(4));
    EXPECT_EQ(rank->uMyRank->uRankNum->text(), "1");
    rank->OnClick_Exit();
    EXPECT_EQ(t->MyGuild->guildmemlist.front()->name, "FixturePlayer");
    EXPECT_EQ(Reports("refused", 0), 0);
}

// The raid button's info reply fills the raid record the hub's season reply made (or makes it);
// a season reply after it keeps the bosses. The formation's start goes out with the boss stage in
// both fields; the server refuses a stage it does not hold open.
TEST_F(GuildDailyPeerTest, RaidRepliesInAnyOrderAndTheFormationsStart) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIGuildMainPopup* hub = JoinHub();
    ASSERT_TRUE(hub);
    ASSERT_TRUE(!t->GuildRaidData || !t->GuildRaidData->GetStageData(7001));
    ASSERT_TRUE(engine::ui::UIDriver::Click(hub->gameObject()->transform()->Find("Btn_Raid")->gameObject()));
    ASSERT_TRUE(PumpUntil([&] { return t->GuildRaidData && t->GuildRaidData->GetStageData(7001); }));
    EXPECT_EQ(t->GuildRaidData->season, 3);
    ASSERT_TRUE(t->GuildRaidData->GetStageData(7001));
    EXPECT_EQ(t->GuildRaidData->GetStageData(7001)->leftAttack, 3);
    GuildRaidRequests::SendGuildRaidSeasonInfo(*manager);
    ASSERT_TRUE(PumpUntil([&] { return t->GuildRaidData->nextSeason == 4; }));
    EXPECT_TRUE(t->GuildRaidData->GetStageData(7001)) << "the season reply dropped the bosses";

    EXPECT_TRUE(FormationLinks::SendStart({"guildRaid:start", 7001, 7001, 0, 0}));
    EXPECT_TRUE(FormationLinks::SendStart({"guildRaid:start", 7002, 7002, 0, 0}));
    EXPECT_EQ(Reports("refused", 1), 1);
    int started = 0;
    for (const auto& e : servers->Events())
        if (e.ev == "guild" && e.Text("what") == "raidStart") {
            ++started;
            EXPECT_EQ(e.json->GetFieldInt("deckSlot", -1), 7001);
        }
    EXPECT_EQ(started, 1);
}

TEST_F(GuildDailyPeerTest, TheHubsChatScrollsToItsNewestLineAndItsSideButtonsAnswer) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    UIGuildMainPopup* hub = JoinHub();
    ASSERT_TRUE(hub);
    Frame();
    engine::ui::UIScrollView* view = hub->uScrollView.get();
    ASSERT_TRUE(view);
    auto* panel = view->gameObject()->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(panel);
    // Whether a row stands within the view's clip, in the view's own space.
    auto inView = [&](engine::GameObject* row) {
        const float y = view->transform()->InverseTransformPoint(row->transform()->position()).y;
        const engine::Vector4 clip = panel->finalClipRegion();
        return y <= clip.y + clip.w / 2 && y >= clip.y - clip.w / 2;
    };
    auto line = [&](int i) {
        ChatMessage m;
        m.type = EUtil::ChatMessageType::GUILD_USER;
        m.info.pGuild_User.userId = 900 + i;
        m.info.pGuild_User.nickName = "Member" + std::to_string(i);
        m.info.pGuild_User.message = "line " + std::to_string(i);
        m.dt = CFunc::Now();
        return m;
    };
    // A few lines stand from the top; lines that outgrow the view show the newest at its bottom.
    hub->AddMessage(line(0));
    engine::GameObject* table = hub->uTable.get();
    ASSERT_GT(table->transform()->childCount(), 0);
    engine::GameObject* first = table->transform()->GetChild(0)->gameObject();
    EXPECT_TRUE(inView(first));
    for (int i = 1; i < 20; ++i) hub->AddMessage(line(i));
    engine::GameObject* newest = table->transform()->GetChild(table->transform()->childCount() - 1)->gameObject();
    EXPECT_TRUE(inView(newest));
    EXPECT_FALSE(inView(first));
    // A tap on another member's line opens the small profile over the chat.
    auto* other = newest->GetComponent<UIListItem_Chat_Other>();
    ASSERT_TRUE(other && other->gCollider.get());
    ASSERT_TRUE(engine::ui::UIDriver::Click(other->gCollider.get()));
    EXPECT_TRUE(Active(hub->gProfile));
    EXPECT_EQ(hub->selectUserId, 919);
    EXPECT_NE(hub->profileNickName->text().find("Member19"), std::string::npos);
    Frame();
    engine::render::Renderer r;
    r.Draw(1280, 720);
    int64_t lastLine = -1, profileBg = -1;
    for (size_t i = 0; i < r.frameList().size(); ++i) {
        const std::string& path = r.frameList()[i].path;
        if (path.find("/uTable/") != std::string::npos) lastLine = static_cast<int64_t>(i);
        if (path.find("/gProfile/BG") != std::string::npos) profileBg = static_cast<int64_t>(i);
    }
    ASSERT_GE(profileBg, 0);
    EXPECT_GT(profileBg, lastLine) << "the profile panel is drawn over the chat lines";
    hub->OnClick_ProfileExit();

    // The reward table opens beside the attendance button.
    ASSERT_TRUE(engine::ui::UIDriver::Click(hub->gameObject()->transform()->Find("Btn_Reward")->gameObject()));
    EXPECT_TRUE(PumpUntil([] { return UIGuildAttendanceRewardPopup::GetActive(); }));
    UIGuildAttendanceRewardPopup::SetActive(false);

    // With the war switched off the war button only says it is coming, whatever the war's state.
    const size_t shown = toasts.size();
    const size_t events = servers->Events().size();
    CData::G_GuildBattleOpen = false;
    const bool clicked = engine::ui::UIDriver::Click(hub->gameObject()->transform()->Find("Btn_Battle")->gameObject());
    CData::G_GuildBattleOpen = true;
    ASSERT_TRUE(clicked);
    ASSERT_EQ(toasts.size(), shown + 1);
    EXPECT_EQ(toasts.back(), "");  // the toast puts in its coming-soon text
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(servers->Events().size(), events);
}

}  // namespace guild_daily_peer_test
