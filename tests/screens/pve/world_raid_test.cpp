// The world raid lobby opened by "worldRaid:info" (phase look, boss panel, entry rules, ticket
// purchases, the phase timer's requests, the boss level change), the kill notices, and the
// ranking, reward table and result popups.
#include <gtest/gtest.h>

#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "state/ItemInfo.h"
#include "state/EquipmentItem.h"
#include "ui/widgets/UIListItem_Item.h"

#include "screens/shop/UISliderBuyPopup.h"

#include <string>
#include <vector>

#include "../adventure/AdventureTestSupport.h"
#include "data/ItemTables.h"
#include "data/WorldRaidDataBase.h"
#include "engine/ui/UIDriver.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pve/UIWorldRaid.h"
#include "screens/guild/UIGuildSeasonRewardPopup.h"
#include "data/MonsterDataBase.h"
#include "screens/pve/UIWorldRaidPopups.h"
#include "state/RaidRankingRecords.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UI.h"
#include "state/UnitFormulas.h"

namespace world_raid_test {

namespace {

using engine::GameObject;
using engine::ui::UIDriver;

// The rows are tuned to the replies built by InfoJson: levels 11 and 12 exist with ten hp steps
// each, and the condition row is for weekday 3, the weekday those replies report. Levels 40 and
// 99, used further down, have no row on purpose. Entry and base rewards share group 501 while the
// kill reward is group 502, so a slot filled from the wrong column shows a different amount.
constexpr const char* kTables = R"({
  "worldRaidBaseInfo": [
    {"bossLv": 11, "atkPower": 1, "hpStep": 10, "hpValue": 1, "baseReward": 501, "enterReward": 501, "killReward": 502, "groggyAbStateGroupId": 0, "groggyGauge": "1"},
    {"bossLv": 12, "atkPower": 1, "hpStep": 10, "hpValue": 1, "baseReward": 501, "enterReward": 501, "killReward": 502, "groggyAbStateGroupId": 0, "groggyGauge": "1"}],
  "worldRaidStage": [
    {"stageId": 1, "aiMonsterId": 1010001, "storySpine": "", "worldRaidPatternId": ""},
    {"stageId": 2, "aiMonsterId": 1010002, "storySpine": "", "worldRaidPatternId": ""}],
  "worldRaidCondition": [
    {"dayWeek": 3, "dayNight": 1, "groggyCondition": 1, "groggyIcon": "G_Icon", "groggyDescId": "G_Desc"}],
  "worldRaidRankingReward": [
    {"ranking": 1, "minRank": 1, "maxRank": 1, "reward": 502},
    {"ranking": 2, "minRank": 2, "maxRank": 10, "reward": 502}]
})";
// Group 501 has two rows and group 502 one, so the number of filled slots tells the groups apart
// as well as the amounts do: 100 and 5 against 300.
constexpr const char* kItems = R"({"rewardPreview": [
    {"rewardGroupId": 501, "itemType": 1, "itemId": 1, "freeAmount": 100, "paidAmount": 0},
    {"rewardGroupId": 501, "itemType": 15, "itemId": 15, "freeAmount": 5, "paidAmount": 0},
    {"rewardGroupId": 502, "itemType": 1, "itemId": 1, "freeAmount": 300, "paidAmount": 0}]})";
// buyValue is a price ladder indexed by the purchases already made: with one day ticket bought the
// next costs 100, with two night tickets bought the next costs 180. Three purchases reach buyLimit
// and end the ladder. The two ladders differ so that a price also shows which ticket it was read
// for.
constexpr const char* kTicketRows = R"({"Ticket": [
    {"itemType": 135, "itemId": 8000108, "ticketType": 1, "buyLimit": 3, "currencyType": 2, "buyValue": "50|100|150", "limitAmount": 5, "exchangeId": 8000008, "exchangeAmount": 1, "resetType": 2, "resetValue": 1, "resetTime": 0},
    {"itemType": 135, "itemId": 8000109, "ticketType": 1, "buyLimit": 3, "currencyType": 2, "buyValue": "60|120|180", "limitAmount": 5, "exchangeId": 8000008, "exchangeAmount": 1, "resetType": 2, "resetValue": 1, "resetTime": 0}]})";

// The tests play the server themselves: Recv delivers a reply and Emits holds what the client
// sent. Nothing answers on its own, so a request stays unanswered until the test calls Recv, which
// is what the timer test relies on.
class WorldRaidTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        WorldRaidDataBase::I().InitDataTable(SocketJSONObject::Create(kTables));
        ItemDataBase::I().InitDataTable(SocketJSONObject::Create(kItems));
        ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(kTicketRows));
        // The screens fill the {0} and {1} places, so the expected strings are these formats with
        // values put in: ranks 2 to 10 through "#{0}-{1}" become "#2-10", and a missing rank
        // through "Rank {0}" becomes "Rank -".
        Texts({{"Txt_Ui_Appear_Time", "Appears in"},
               {"Txt_Ui_Open_Until", "Opens in"},
               {"Txt_Ui_Calculated_Time", "Counting"},
               {"G_Desc", "Groggy by spells"},
               {"Txt_Msg_No_Enter_No_Ticket", "No tickets left"},
               {"Lab_Buy_Limit", "Purchase limit reached"},
               {"Txt_Ticket_Purchase_Question", "Buy {0}?"},
               {"Txt_Ui_Msg_Calculating", "Counting the results"},
               {"Txt_Ui_WorldRaid_Dovodi_Level_Up", "The boss rose to {0}"},
               {"Txt_Ui_WorldRaid_Slay_Day", "Day slayers"},
               {"Txt_Ui_WorldRaid_Slay_Night", "Night slayers"},
               {"Txt_UserInfo_Guild_None", "No guild"},
               {"Txt_Rank_Reward_Rank", "Rank {0}"},
               {"Txt_Guild_Raid_Ranking_Value", "#{0}"},
               {"Txt_Guild_Raid_Ranking_ValueRange", "#{0}-{1}"}});
    }
    // The order matters: the screens are closed and a frame is run while the tables and the
    // texture hook are still in place, and the shared databases are reset after that. These are
    // process-wide instances, so rows left behind would reach the next test.
    void TearDown() override {
        // The unary plus turns each captureless lambda into a plain function pointer. Without it
        // every lambda has its own type, and the braced list would have no common element type for
        // the loop to deduce.
        for (auto close : {+[] { UIWorldRaid::SetActive(false); }, +[] { UIWorldRaidRankingPopup::SetActive(false); },
                           +[] { UIWorldRaidRewardInfoPopup::SetActive(false); },
                           +[] { UISubjugateResultPopup::SetActive(false); },
                           +[] { UIWorldRaidNoticePopup_Lobby::SetActive(false); }})
            close();
        Frame();
        // The hook belongs to shared state and two tests install their own loader there, so it is
        // taken out again here, after the popups that used it have been closed.
        UI::neighbours().loadTexture = nullptr;
        WorldRaidDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        ItemListDatabase::ResetInstanceForTests();
        AdventureTest::TearDown();
    }

    // The defaults describe a quiet day phase: the boss level equals the best level, so no level
    // change is announced, and reward is 1, so no result is asked for. A test changes just the
    // field it is about; reward 0 means a result is still waiting.
    struct Phase {
        int32_t stageId = 1, state = 0, remainSec = 100, bossLevel = 12, hpStep = 3, bestLevel = 12, reward = 1;
    };
    // Both raids get the same level and hp step, so what differs between the phases comes from the
    // stage id alone. The ticket list is left empty; tests that need tickets give them with
    // GiveTickets, often before the reply arrives.
    static std::string InfoJson(const Phase& p) {
        auto n = [](int32_t v) { return std::to_string(v); };
        // This fragment starts with a comma and ends with the closing brace, because it is
        // appended to each raid's stageId to complete the object.
        const std::string raid = R"(,"year":2026,"weekNum":52,"weekDay":3,"bossLevel":)" + n(p.bossLevel) +
                                 R"(,"hpStep":)" + n(p.hpStep) + "}";
        return R"({"res":0,"data":{"season":{"year":2026,"weekNum":52,"weekDay":3},"state":{"stageId":)" +
               n(p.stageId) + R"(,"state":)" + n(p.state) + R"(,"remainSec":)" + n(p.remainSec) +
               R"(},"raids":[{"stageId":1)" + raid + R"(,{"stageId":2)" + raid +
               R"(],"current":[],"prev":{"stageId":1,"hpStep":0,"damage":0,"ranking":0,"reward":)" + n(p.reward) +
               R"(,"attackCount":0,"useUnits":""},"bestDamage":{"stageId":1,"bossLevel":)" + n(p.bestLevel) +
               R"(,"hpStep":0,"damage":0},"leftSec":100000,"tickets":[]}})";
    }
    UIWorldRaid* Open() { return Open(Phase()); }
    // The frame after the reply lets the screen start and set itself up before it is looked at.
    // Called while the lobby is already open, this refreshes it, and it also answers a request
    // that is in flight, which the timer test uses to go from one round to the next.
    UIWorldRaid* Open(const Phase& p) {
        Recv("worldRaid:info", InfoJson(p));
        Frame();
        return UIWorldRaid::GetInst();
    }
    // An emit is the event name, a space and the body. Comparing with the space included keeps an
    // event from matching a longer one that begins with the same letters. The count covers the
    // whole test, so expected values add up from step to step instead of starting again at zero.
    int Sent(std::string_view event) const {
        int n = 0;
        for (const auto& e : Emits()) n += e.rfind(std::string(event) + " ", 0) == 0 ? 1 : 0;
        return n;
    }
    // Gives the body of the latest matching request, without the event name and the space. The
    // result is an empty string when no such request was sent.
    std::string LastSent(std::string_view event) const {
        std::string last;
        for (const auto& e : Emits())
            if (e.rfind(std::string(event) + " ", 0) == 0) last = e.substr(event.size() + 1);
        return last;
    }
    static std::string Label(const RaidLabel& l) { return l ? l->text() : std::string(); }
    // GiveTickets has to come first: it puts the ticket's row in the list, and the next line
    // dereferences that row to set its purchase count. The count picks the step of the price
    // ladder, so amount 0 with bought 1 means "none left, the next one costs the second price".
    void SetBought(int32_t ticketId, int32_t amount, int32_t bought) {
        GiveTickets(ticketId, amount);
        (*t->TicketInfo->Find(ticketId))->buyCount = bought;
    }
};

// ---- lobby ----------------------------------------------------------------------------------------------

TEST_F(WorldRaidTest, ThePhaseDecidesTheLookTheTicketAndTheRankingSide) {
    struct Case {
        int32_t stage;
        bool day;
        const char* sprite;
        const char* model;
        const char* ranking;
    };
    // Stage 7 is in neither the tables nor the raids of the reply. It is expected to look like the
    // night, which pins the rule that stage 1 is the day and other stages fall to the night side.
    for (const Case& c : {Case{1, true, "Icon_WorldRaid_Free", "Sp_Dovodi_WorldBoss", R"({"day":1,"page":1})"},
                          Case{2, false, "Icon_WorldRaid_Fee", "Sp_Dovodi_WorldBoss_Night", R"({"day":2,"page":1})"},
                          Case{7, false, "Icon_WorldRaid_Fee", "Sp_Dovodi_WorldBoss_Night", R"({"day":2,"page":1})"}}) {
        Phase p;
        p.stageId = c.stage;
        UIWorldRaid* w = Open(p);
        ASSERT_TRUE(w) << c.stage;
        EXPECT_EQ(w->isDay, c.day) << c.stage;
        EXPECT_EQ(w->PhaseTicket(), c.day ? UIWorldRaid::kDayTicket : UIWorldRaid::kNightTicket);
        EXPECT_EQ(w->gDay->activeSelf(), c.day);
        EXPECT_EQ(w->gNight->activeSelf(), !c.day);
        EXPECT_EQ(w->uEnterTicketSprite->spriteName(), c.sprite);
        EXPECT_EQ(w->uEnterTicketSprite_Dis->spriteName(), c.sprite);
        // The lobby is not closed between the cases, so from the second case on this is a refresh
        // of an open screen. A model left over from the previous phase would make the count 2.
        ASSERT_EQ(w->gBossPoint->transform()->childCount(), 1) << "one boss model after a refresh";
        EXPECT_EQ(w->gBossPoint->transform()->GetChild(0)->gameObject()->name(), c.model);
        w->OnClick_WorldRaidRanking();
        EXPECT_EQ(LastSent("worldRaid:ranking"), c.ranking);
    }
}

// The ticket info buttons open where each ticket is obtained.
TEST_F(WorldRaidTest, TheTicketInfoButtonsOpenTheirItemSources) {
    UIWorldRaid* w = Open(Phase{});
    ASSERT_TRUE(w);
    struct Case {
        void (UIWorldRaid::*click)();
        EUtil::ItemType type;
        int32_t id;
    };
    // All three buttons are pressed in the day phase, so the night ticket's source must come from
    // the button and not from the current phase. The charge ticket also has an item type of its
    // own, which is why the type is compared along with the id.
    for (const Case& c : {Case{&UIWorldRaid::OnClick_Info_DayTicket, EUtil::ItemType::Ticket, 8000108},
                          Case{&UIWorldRaid::OnClick_Info_NightTicket, EUtil::ItemType::Ticket, 8000109},
                          Case{&UIWorldRaid::OnClick_Info_ChargeTicket, EUtil::ItemType::ChargeTicket, 8000008}}) {
        (w->*c.click)();
        ASSERT_TRUE(UIGetPlaceInfoPopup::GetActive()) << c.id;
        const auto& item = UIGetPlaceInfoPopup::GetInst()->item;
        ASSERT_TRUE(item) << c.id;
        EXPECT_EQ(item->ItemType, c.type);
        EXPECT_EQ(item->ItemID, c.id);
        // The popup is closed and a frame run before the next case; otherwise the check that it is
        // active could pass on the popup of the button before.
        UIGetPlaceInfoPopup::SetActive(false);
        Frame();
    }
}

TEST_F(WorldRaidTest, TheBossPanelShowsLevelStepsGroggyRewardsAndTheStateTitle) {
    // With no day ticket the cost is drawn red, yet the enter button stays active, as checked
    // below. What hides the button is the phase's state; a missing ticket is dealt with on the
    // click.
    GiveTickets(UIWorldRaid::kDayTicket, 0);
    UIWorldRaid* w = Open();
    ASSERT_TRUE(w);
    EXPECT_EQ(Label(w->uBossLevel), "Lv. 12");
    // The left number is the steps remaining, not those done: the level has 10 steps and the reply
    // reports 3, so 10 - 3 = 7, and the bar stands at 7 / 10 = 0.7.
    EXPECT_EQ(Label(w->LeftPer), "7");
    EXPECT_EQ(Label(w->RightPer), "10");
    EXPECT_FLOAT_EQ(w->HpBar->value(), 0.7f);
    EXPECT_EQ(w->uAttackInfoTex->spriteName(), "G_Icon");
    EXPECT_EQ(Label(w->uAttackInfo), "Groggy by spells");
    EXPECT_EQ(w->uGrid->transform()->childCount(), 2) << "the entry rewards of group 501";
    EXPECT_EQ(Label(w->uRemainTimeTitle), "Appears in");
    EXPECT_TRUE(w->gEnterBtn->activeSelf());
    EXPECT_FALSE(w->gEnterBtn_Dis->activeSelf());
    // No phase ticket: the cost shows red.
    EXPECT_EQ(w->uEnterTicketCnt->color().g, 0.0f);

    // State 1 is the phase whose results are being counted. The enter button goes away, and a
    // click on its disabled twin gives a notice instead of the formation.
    Phase cal;
    cal.state = 1;
    w = Open(cal);
    EXPECT_EQ(Label(w->uRemainTimeTitle), "Counting");
    EXPECT_FALSE(w->gEnterBtn->activeSelf());
    w->OnClick_WorldRaidEnter_Dis();
    EXPECT_EQ(Toast(), "Counting the results");
}

// An equipment among the entry rewards is drawn as that equipment; the other rewards as items.
TEST_F(WorldRaidTest, AnEquipmentEntryRewardIsDrawnAsThatEquipment) {
    // This replaces the fixture's reward rows before the lobby opens, because the entry grid is
    // filled from them while the screen sets itself up. Group 501 keeps two rows, but the second
    // is now an equipment.
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
        {"rewardGroupId": 501, "itemType": 1, "itemId": 1, "freeAmount": 100, "paidAmount": 0},
        {"rewardGroupId": 501, "itemType": 6, "itemId": 7101, "freeAmount": 1, "paidAmount": 0}]})"));
    UIWorldRaid* w = Open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->uGrid->transform()->childCount(), 2);
    // Gives null when the child has no item row component, so a wrong kind of row fails the
    // assertion below instead of being dereferenced.
    auto info = [&](int k) {
        auto* row = w->uGrid->transform()->GetChild(k)->gameObject()->GetComponent<UIListItem_Item>();
        return row ? row->Data() : nullptr;
    };
    ASSERT_TRUE(info(0) && info(1));
    EXPECT_FALSE(info(0)->EquipmentItem);
    ASSERT_TRUE(info(1)->EquipmentItem);
    EXPECT_EQ(info(1)->EquipmentItem->EquipmentID, 7101);
    EXPECT_EQ(info(1)->EquipmentItem->ID, 501) << "the row's id";
    EXPECT_EQ(info(1)->ItemID, 7101);
}

// The boss is a monster of the stage's AI set: it is named from its monster row, which the unit
// table does not hold.
TEST_F(WorldRaidTest, TheBossIsNamedFromItsMonsterRow) {
    MonsterDataBase::I().InitDataTable(PeerTable("monster.json"));
    Texts({{"Txt_Monster_9101", "Forest Goblin"}});
    UIWorldRaid* w = Open();
    // The name is already in the label once Open returns, so the table can go here. It is reset
    // before the assertions because a failed ASSERT leaves the function at once, and the fixture's
    // TearDown does not reset this table.
    MonsterDataBase::ResetInstanceForTests();
    ASSERT_TRUE(w);
    EXPECT_EQ(Label(w->uBossName), "Forest Goblin");
}

TEST_F(WorldRaidTest, ALevelWithoutItsRowShowsAnEmptyBarAndEntersNothing) {
    Phase p;
    p.bossLevel = 40;
    // The best level is raised together with the boss level so that no level change gets in the
    // way, and two day tickets are given so that the entry cannot be stopped for want of a ticket.
    // What remains to stop it is the missing row for level 40.
    p.bestLevel = 40;
    GiveTickets(UIWorldRaid::kDayTicket, 2);
    UIWorldRaid* w = Open(p);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->HpBar->value(), 0.0f);
    w->OnClick_WorldRaidEnter();
    EXPECT_FALSE(UIFormation::GetInst());
}

TEST_F(WorldRaidTest, ThePhaseTimerAsksOnceAtZeroKeepsOneRequestInFlightAndWaitsAfterARefusal) {
    Phase p;
    p.remainSec = 10;
    UIWorldRaid* w = Open(p);
    ASSERT_TRUE(w);
    // Each OnTimer call stands for one second. Nine calls leave one of the ten seconds, so nothing
    // may be sent yet; the tenth brings the count to zero and sends the request.
    for (int i = 0; i < 9; ++i) w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 0);
    w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 1) << "the phase ended after ten ticks";
    EXPECT_EQ(w->seasonRemainTime, 10);
    // Unanswered, the request is not sent again however long the screen waits.
    for (int i = 0; i < 5; ++i) w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 1);

    // A refusal: the next request waits two seconds, the one after a second refusal four.
    Recv("worldRaid:info", R"({"res":5})");
    Frame();
    w->OnTimer();
    w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 1);
    w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 2);
    Recv("worldRaid:info", R"({"res":5})");
    for (int i = 0; i < 4; ++i) w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 2);
    w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 3);

    // Time left again: the waits are forgotten and the timer counts from the reply.
    Open(p);
    EXPECT_EQ(w->retryWait, 0);
    EXPECT_EQ(w->nWorldRaidTime, 10);
    for (int i = 0; i < 10; ++i) w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 4);

    // Replies that keep reporting no time left are asked for ever more slowly, not every second.
    Phase zero;
    zero.remainSec = 0;
    // The first reply without time leaves no wait, so the very next tick asks. The second one in a
    // row starts the same waits as a refusal: two silent ticks, then the request on the third.
    Open(zero);
    w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 5) << "the first time-less reply is asked again at once";
    Open(zero);
    w->OnTimer();
    w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 5);
    w->OnTimer();
    EXPECT_EQ(Sent("worldRaid:info"), 6);
}

TEST_F(WorldRaidTest, EntryUsesThePhaseTicketThenTheChargeTicketThenOffersOneForGems) {
    // A phase ticket: the formation is asked for the world raid with the boss level.
    GiveTickets(UIWorldRaid::kDayTicket, 1);
    UIWorldRaid* w = Open();
    ASSERT_TRUE(w);
    w->OnClick_WorldRaidEnter();
    Frame();
    const auto f = t->RecentFormationInfo;
    ASSERT_TRUE(f);
    EXPECT_EQ(f->SlotMode, EUtil::BattleSlotMode::WorldRaid);
    EXPECT_EQ(f->Mode, ::GameMode::WorldRaid);
    EXPECT_EQ(f->SlotNumber, 1);
    EXPECT_EQ(f->EnemyAiId, 1010001);
    ASSERT_TRUE(f->Extra->WorldRaidData);
    EXPECT_EQ(f->Extra->WorldRaidData->bossLevel, 12);
    // Cleared so that the checks below see a formation asked for by the next entry and not this
    // one.
    t->RecentFormationInfo = nullptr;

    // None, one charge ticket: charged with the start flag, entered 0.75 s after the reply.
    SetBought(UIWorldRaid::kDayTicket, 0, 0);
    GiveTickets(UIWorldRaid::kChargeTicket, 1);
    w->OnClick_WorldRaidEnter();
    EXPECT_EQ(LastSent("lobby:ticketcharge"), R"({"ticketId":8000008,"type":1,"count":1})");
    // The day ticket is put in the list before the reply because the reply's own list is empty,
    // and the delayed entry needs a phase ticket to go on.
    GiveTickets(UIWorldRaid::kDayTicket, 1);
    Recv("lobby:ticketcharge", R"({"res":0,"data":{"gem_freeAmount":10,"gem_paidAmount":0,"tickets":[]}})");
    // At 50 frames a second, 20 frames are 0.4 s, short of the 0.75 s delay; the 30 frames that
    // follow bring it to 1.0 s, past it.
    RunFrames(20);
    EXPECT_FALSE(t->RecentFormationInfo) << "not before 0.75 s";
    RunFrames(30);
    EXPECT_TRUE(t->RecentFormationInfo);

    // Neither, one purchase made: one ticket offered at the second ladder step; buying does not enter.
    SetBought(UIWorldRaid::kDayTicket, 0, 1);
    GiveTickets(UIWorldRaid::kChargeTicket, 0);
    w->OnClick_WorldRaidEnter();
    auto box = Common2Box();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->desc, "Buy 1?");
    EXPECT_EQ(UICommon2Popup::GetInst()->label_Currency->text(), "100");
    box->ok();
    // Type 2 is a purchase and names the phase ticket itself, while the charge above was type 1
    // and named the charge ticket that is spent.
    EXPECT_EQ(LastSent("lobby:ticketcharge"), R"({"ticketId":8000108,"type":2,"count":1})");
    CloseCommon2Box();

    // At the limit the entry and both purchase buttons refuse.
    SetBought(UIWorldRaid::kDayTicket, 0, 3);
    SetBought(UIWorldRaid::kNightTicket, 0, 3);
    w->OnClick_WorldRaidEnter();
    EXPECT_EQ(Toast(), "No tickets left");
    // Emptied first so that the count of 2 below stands for exactly the two button presses.
    popups.clear();
    w->OnClick_BuyTicket_Day();
    w->OnClick_BuyTicket_Night();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].desc, "Purchase limit reached");
}

TEST_F(WorldRaidTest, TheNightPurchaseConcernsTheNightTicketInTheDayPhase) {
    // Two purchases made put the next night ticket on the third step of its own ladder, 180. The
    // day ladder holds no such price, so the label shows that the night row was read although the
    // day phase is on.
    SetBought(UIWorldRaid::kNightTicket, 0, 2);
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 1000, 0);
    UIWorldRaid* w = Open();
    ASSERT_TRUE(w && w->isDay);
    w->OnClick_BuyTicket_Night();
    UISliderBuyPopup* slider = UISliderBuyPopup::GetInst();
    ASSERT_TRUE(slider && UISliderBuyPopup::GetActive());
    EXPECT_EQ(slider->label_Currency->text(), "180");
    slider->OnClick_Confirm();
    EXPECT_EQ(LastSent("lobby:ticketcharge"), R"({"ticketId":8000109,"type":2,"count":1})");
    UISliderBuyPopup::SetActive(false);
    // The answer's counts show on the screen at once.
    Recv("lobby:ticketcharge", R"({"res":0,"data":{"gem_freeAmount":820,"gem_paidAmount":0,)"
                               R"("tickets":[{"id":9,"ticketId":8000109,"amount":4,"buyCount":3,"resetTime":"2030-01-01T00:00:00"}]}})");
    Frame();
    EXPECT_EQ(Label(w->uNightTicketCount), "4");
}

TEST_F(WorldRaidTest, ALevelChangeIsAnnouncedAtOnceOrAfterThePendingRewardsPopup) {
    Phase p;
    // A best level of 11 against a boss level of 12 is what counts as a level change. The reward
    // flag keeps its default of 1, so nothing is pending and the change is announced at once.
    p.bestLevel = 11;
    UIWorldRaid* w = Open(p);
    ASSERT_TRUE(w);
    EXPECT_EQ(Label(w->uBossLevel), "Lv. 12");
    EXPECT_TRUE(w->fxBossLevel->activeSelf());
    EXPECT_EQ(Toast(), "The boss rose to 12");
    EXPECT_EQ(Sent("worldRaid:reward"), 0);
    // The lobby and the notice are both closed and a frame run, so the second half starts with a
    // new screen, with the effect off and no old notice showing.
    UIWorldRaid::SetActive(false);
    UINotice_Popup::SetActive(false);
    Frame();

    // With the reward pending the old level stays until the result popup is closed.
    p.reward = 0;
    w = Open(p);
    ASSERT_TRUE(w);
    EXPECT_EQ(Label(w->uBossLevel), "Lv. 11");
    EXPECT_FALSE(w->fxBossLevel->activeSelf());
    EXPECT_EQ(Sent("worldRaid:reward"), 1);
    // The reply carries no rankings, so one exit is enough to bring the new level. With rankings
    // in the reply the first exit turns to the rank page instead, as the last test shows.
    Recv("worldRaid:reward", R"({"res":0,"data":{"participated":1,"kill":0,"rewards":[],"rankings":[]}})");
    Frame();
    UISubjugateResultPopup* r = UISubjugateResultPopup::GetInst();
    ASSERT_TRUE(r);
    r->OnClick_Exit();
    Frame();
    EXPECT_EQ(Label(w->uBossLevel), "Lv. 12");
    EXPECT_TRUE(w->fxBossLevel->activeSelf());
}

TEST_F(WorldRaidTest, TheContentNavigationAsksForTheRaidWhoseReplyOpensTheLobby) {
    // Going to the content sends the request and opens nothing by itself; the lobby comes with the
    // reply. That is why the instance is still missing right after this call.
    LobbyNavigation::GoContents(EUtil::UserContents::WorldRaid);
    EXPECT_EQ(LastSent("worldRaid:info"), "{}");
    EXPECT_FALSE(UIWorldRaid::GetInst());
    EXPECT_TRUE(Open());
    // A refused reply opens nothing.
    UIWorldRaid::SetActive(false);
    Frame();
    Recv("worldRaid:info", R"({"res":3})");
    Frame();
    EXPECT_FALSE(UIWorldRaid::GetInst());
}

// ---- kill notices ----------------------------------------------------------------------------------------

TEST_F(WorldRaidTest, KillNoticesListTheSlayersByRankingWithTheirGuildOrNone) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        auto t = std::make_shared<engine::Texture>();
        t->name = std::string(category) + "/" + std::string(name);
        return t;
    };
    // A user without a guild (id 0) still carries the name "G0" and mark numbers 1 and 2 here. The
    // expected "No guild" and the empty background therefore have to come from the guild id being
    // 0, not from blank fields. The hp step is 1000 times the rank, which makes the thousands
    // separator show up in "3,000".
    auto kill = [](int rank, const char* name, int guild, int stage) {
        return R"({"stageId":)" + std::to_string(stage) + R"(,"hpStep":)" + std::to_string(1000 * rank) +
               R"(,"ranking":)" + std::to_string(rank) + R"(,"user":{"userId":)" + std::to_string(rank) +
               R"(,"name":")" + name + R"(","level":1,"guildId":)" + std::to_string(guild) +
               R"(,"guildName":"G)" + std::to_string(guild) + R"(","guildmarkIcon":1,"guildmarkBackground":2}})";
    };
    // The notices are handed over in the order 3, 1, 2, so the A, B, C order checked below proves
    // they are sorted by ranking. All of them are of stage 2, which selects the night title and
    // name picture.
    UIWorldRaidNoticePopup_Lobby::SetActive(true, SocketJSONObject::Create("[" + kill(3, "C", 7, 2) + "," +
                                                                           kill(1, "A", 0, 2) + "," +
                                                                           kill(2, "B", 5, 2) + "]"));
    Frame();
    auto* p = UIWorldRaidNoticePopup_Lobby::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->worldRaidRankings.size(), 3u);
    EXPECT_EQ(Label(p->worldRaidRankings[0].userName), "A");
    EXPECT_EQ(Label(p->worldRaidRankings[1].userName), "B");
    EXPECT_EQ(Label(p->worldRaidRankings[2].userName), "C");
    EXPECT_EQ(Label(p->worldRaidRankings[0].guildName), "No guild");
    EXPECT_EQ(Label(p->worldRaidRankings[1].guildName), "G5");
    EXPECT_EQ(Label(p->worldRaidRankings[2].rankPoint), "3,000");
    // The guild's mark is drawn by its pictures; no guild, its empty background alone.
    auto texture = [](const auto& t) { return t && t->mainTexture ? t->mainTexture->name : std::string("none"); };
    EXPECT_EQ(texture(p->worldRaidRankings[1].guildIcon), "icon/Guild_Icon_Mark_1");
    EXPECT_EQ(texture(p->worldRaidRankings[1].guildBg), "icon/Guild_Icon_Back_2");
    EXPECT_EQ(texture(p->worldRaidRankings[0].guildBg), "icon/Guild_Icon_Back_Empty");
    EXPECT_EQ(Label(p->labelNotice), "Night slayers");
    EXPECT_EQ(Label(p->texNotice), "Bg_WorldRaid_Name_Night");
}

// ---- ranking ---------------------------------------------------------------------------------------------

TEST_F(WorldRaidTest, RankingPagesKeepTheOwnEntryLeaveOutUnrankedAndPageBetweenOneAndFive) {
    // Every medal and mark loads but the one the test withholds.
    static std::string withheld;
    // A static keeps its value if the test is run again in the same process, so it starts from
    // empty here.
    withheld.clear();
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (name == withheld) return nullptr;
        auto t = std::make_shared<engine::Texture>();
        t->name = std::string(category) + "/" + std::string(name);
        return t;
    };
    // The values are made from the rank but kept apart: rank 2 gives user id 12 and hp step 4, so
    // a label showing the wrong field fails. Just the entry of rank 2 has a unit in its deck, to
    // tell a filled unit slot from an empty one.
    auto entry = [](int rank, const char* name, int guild = 0) {
        return R"({"userId":)" + std::to_string(rank + 10) + R"(,"hpStep":)" + std::to_string(rank * 2) +
               R"(,"ranking":)" + std::to_string(rank) + R"(,"deck":{"skillSymbolId":1000001,"units":[)" +
               (rank == 2 ? R"({"pos":1,"unit":1001,"grade":1,"level":9,"equip":[]})" : "") +
               R"(]},"user":{"userId":1,"name":")" + name + R"(","level":1,"guildId":)" + std::to_string(guild) +
               R"(,"guildName":"G)" + std::to_string(guild) + R"(","guildmarkIcon":3,"guildmarkBackground":12}})";
    };
    // An empty first argument leaves the myRanking key out altogether, which is how a reply says
    // that the player has no entry.
    auto reply = [&](const std::string& mine, const std::string& rankers) {
        Recv("worldRaid:ranking", R"({"res":0,"data":{)" + (mine.empty() ? "" : R"("myRanking":)" + mine + ",") +
                                      R"("rankers":[)" + rankers + "]}}");
        Frame();
    };
    auto texture = [](const PopTex& t) { return t && t->mainTexture ? t->mainTexture->name : std::string("none"); };
    UIWorldRaid* w = Open();
    ASSERT_TRUE(w);
    w->OnClick_WorldRaidRanking();
    reply(entry(4, "Me"), entry(1, "A") + "," + entry(0, "Zero") + "," + entry(2, "[b]B[/b]", 7) + "," + entry(3, "C"));
    UIWorldRaidRankingPopup* p = UIWorldRaidRankingPopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->rankList.size(), 3u) << "the unranked entry is left out";
    EXPECT_FALSE(p->gLeftArrow->activeSelf());
    EXPECT_TRUE(p->gRightArrow->activeSelf());
    EXPECT_EQ(Label(p->uPageLabel), "1/5");
    GameObject* grid = p->uGrid.get();
    ASSERT_EQ(grid->transform()->childCount(), 3);
    const char* medals[] = {"icon/Icon_GoldRank", "icon/Icon_SilverRank", "icon/Icon_BronzeRank"};
    for (int k = 0; k < 3; ++k) {
        auto* row = grid->transform()->GetChild(k)->gameObject()->GetComponent<UIListItem_WorldRaidRanking>();
        ASSERT_TRUE(row);
        EXPECT_EQ(texture(row->tex_Rank), medals[k]);
        EXPECT_EQ(Label(row->label_Rank), std::to_string(k + 1));
        EXPECT_EQ(Label(row->label_Score), std::to_string(k + 1));
        EXPECT_EQ(Label(row->label_hpStep), std::to_string((k + 1) * 2));
    }
    // A guild's row shows its mark and name, a name as typed; the others "no guild" on the empty mark.
    auto* second = grid->transform()->GetChild(1)->gameObject()->GetComponent<UIListItem_WorldRaidRanking>();
    EXPECT_EQ(texture(second->tex_GuildIcon), "icon/Guild_Icon_Mark_3");
    EXPECT_EQ(texture(second->tex_GuildBG), "icon/Guild_Icon_Back_12");
    EXPECT_EQ(Label(second->label_GuildName), "G7");
    EXPECT_EQ(Label(second->label_UserName), engine::ui::UILabel::EscapeSymbols("[b]B[/b]"));
    EXPECT_TRUE(second->units[0]->activeSelf());
    EXPECT_FALSE(second->units[1]->activeSelf());
    auto* first = grid->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_WorldRaidRanking>();
    EXPECT_EQ(Label(first->label_GuildName), "No guild");
    EXPECT_EQ(texture(first->tex_GuildBG), "icon/Guild_Icon_Back_Empty");
    EXPECT_FALSE(first->units[0]->activeSelf());
    // The own entry is rank 4, past the three medals, so it shows the picture for no medal.
    EXPECT_EQ(texture(p->myRanking->tex_Rank), "icon/Icon_NoRank");
    EXPECT_EQ(Label(p->myRanking->label_UserName), "Me");
    EXPECT_FALSE(p->gMyRankingNone->activeSelf());

    // Left on page 1 asks for page 1 again; a later page with another own entry keeps the first.
    p->OnClick_Left();
    EXPECT_EQ(LastSent("worldRaid:ranking"), R"({"day":1,"page":1})");
    // Six presses from page 1 go 2, 3, 4, 5, 5, 5: the page stops at the last one. No reply
    // arrives in between, so the page moves with the press and does not wait for the server.
    for (int i = 0; i < 6; ++i) p->OnClick_Right();
    EXPECT_EQ(LastSent("worldRaid:ranking"), R"({"day":1,"page":5})");
    reply(entry(9, "Other"), "");
    EXPECT_EQ(Label(p->uPageLabel), "5/5");
    EXPECT_TRUE(p->gLeftArrow->activeSelf());
    EXPECT_FALSE(p->gRightArrow->activeSelf());
    EXPECT_TRUE(p->gNullNotice->activeSelf()) << "an empty page shows the notice";
    EXPECT_EQ(Label(p->myRanking->label_UserName), "Me");

    // The side shown sends nothing; the other side asks for its first page.
    const int before = Sent("worldRaid:ranking");
    p->OnToogle_Click(UIDriver::Find(p->gameObject(), "gToogles/Toggle_World_Raid_Morning"));
    EXPECT_EQ(Sent("worldRaid:ranking"), before);
    p->OnToogle_Click(UIDriver::Find(p->gameObject(), "gToogles/Toggle_World_Raid_Afternoon"));
    EXPECT_EQ(LastSent("worldRaid:ranking"), R"({"day":2,"page":1})");
    // A night page without the player's entry says so in the own row's place; a medal that does
    // not load leaves the one the row showed.
    withheld = "Icon_SilverRank";
    Recv("worldRaid:ranking", R"({"res":0,"data":{"rankers":[)" + entry(1, "N1") + "," + entry(2, "N2") + "]}}");
    Frame();
    EXPECT_EQ(p->nDay, 2);
    EXPECT_FALSE(p->myRanking->gameObject()->activeSelf());
    EXPECT_TRUE(p->gMyRankingNone->activeSelf());
    ASSERT_EQ(grid->transform()->childCount(), 2);
    auto* n2 = grid->transform()->GetChild(1)->gameObject()->GetComponent<UIListItem_WorldRaidRanking>();
    // The same row is initialised again and again to look at the medal alone. First the picture is
    // cleared and gold withheld, so there is nothing to show and it stays "none". Then gold loads.
    // Then the rank 2 entry is put in the row with silver withheld, and the gold picture from the
    // step before stays.
    n2->Init(false, *p->rankList[0]);
    n2->tex_Rank->mainTexture = nullptr;
    withheld = "Icon_GoldRank";
    n2->Init(false, *p->rankList[0]);
    EXPECT_EQ(texture(n2->tex_Rank), "none") << "nothing loaded, nothing replaced";
    withheld = "Icon_SilverRank";
    n2->Init(false, *p->rankList[0]);
    EXPECT_EQ(texture(n2->tex_Rank), "icon/Icon_GoldRank");
    n2->Init(false, *p->rankList[1]);
    EXPECT_EQ(texture(n2->tex_Rank), "icon/Icon_GoldRank") << "the silver medal is withheld";
}

// ---- reward table and result ------------------------------------------------------------------------------

TEST_F(WorldRaidTest, TheRewardTableFillsTheLevelsSlotsAndListsEveryRankingRow) {
    UIWorldRaid* w = Open();
    ASSERT_TRUE(w);
    w->OnClick_WorldRaidRewardInfo();
    Frame();
    UIWorldRaidRewardInfoPopup* p = UIWorldRaidRewardInfoPopup::GetInst();
    ASSERT_TRUE(p);
    // The lobby is on level 12, whose base reward is group 501: its two rows fill slots 0 and 1,
    // and slot 2 stays hidden.
    EXPECT_TRUE(p->tBaseReward[1].go->activeSelf());
    EXPECT_FALSE(p->tBaseReward[2].go->activeSelf());
    EXPECT_EQ(Label(p->tBaseReward[0].label), "100");
    // Each slot's icon is its item's sprite, its amount the label.
    EXPECT_EQ(p->tBaseReward[0].icon->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 1));
    // The amount 300 with a single slot is group 502, the kill reward. The entry reward is group
    // 501 as well and would have shown 100 in two slots.
    EXPECT_EQ(Label(p->tBattleReward[0].label), "300");
    EXPECT_FALSE(p->tBattleReward[1].go->activeSelf());
    // The ranking rows are the guild season reward rows: the rank text, the group's items in the
    // slots, and no member bands to open.
    ASSERT_EQ(p->uGrid->transform()->childCount(), 2);
    std::vector<std::string> rows;
    for (int32_t k = 0; k < 2; ++k) {
        GameObject* go = p->uGrid->transform()->GetChild(k)->gameObject();
        auto* row = go->GetComponent<UIListItem_GuildSeasonReward>();
        ASSERT_TRUE(row);
        rows.push_back(UIDriver::LabelText(go, "label_name") + " slots " + std::to_string(row->ShownSlots()) + " personal " +
                       (go->transform()->Find("btn_PersonalReward")->gameObject()->activeSelf() ? "shown" : "hidden"));
    }
    // A row whose lowest and highest rank are equal uses the single-rank text, "#1"; ranks 2 to 10
    // use the range text. Each shows one slot because group 502 holds one item.
    EXPECT_EQ(rows, (std::vector<std::string>{"#1 slots 1 personal hidden", "#2-10 slots 1 personal hidden"}));

    // A level without its row keeps the slots as authored and still lists the ranking rows.
    p->Initialize(99);
    EXPECT_FALSE(p->tBaseReward[3].go->activeSelf());
    EXPECT_EQ(p->uGrid->transform()->childCount(), 2);
}

TEST_F(WorldRaidTest, TheResultShowsTheOutcomeFirstAndTheRanksOnTheFirstClose) {
    struct Case {
        int kill;
        bool success;
    };
    // Kill value 1 is the success, while 0 and also 2 show the failure side, so the value is
    // compared with 1 and not merely tested for being non-zero. No lobby is opened in this test;
    // the reply alone brings up the popup.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{2, false}}) {
        Recv("worldRaid:reward",
             R"({"res":0,"data":{"participated":1,"kill":)" + std::to_string(c.kill) +
                 R"(,"rewards":[{"id":0,"itemType":1,"itemId":1,"freeAmount":10,"paidAmount":0,"groupId":0,"isHotevent":false}],"rankings":[)"
                 R"({"stageId":1,"ranking":5,"rewards":[{"id":0,"itemType":1,"itemId":1,"freeAmount":20,"paidAmount":0,"groupId":0,"isHotevent":false}]},)"
                 R"({"stageId":2,"ranking":0,"rewards":[]}]}})");
        Frame();
        UISubjugateResultPopup* r = UISubjugateResultPopup::GetInst();
        ASSERT_TRUE(r) << c.kill;
        EXPECT_EQ(r->gSuccess->activeSelf(), c.success) << c.kill;
        EXPECT_EQ(r->gFailed->activeSelf(), !c.success) << c.kill;
        EXPECT_EQ((c.success ? r->uSuccessGrid : r->uFailedGrid)->transform()->childCount(), 1);
        // The first exit swaps the outcome for the ranks and keeps the popup open. The day's
        // ranking 5 becomes "Rank 5", while the night's 0 means unranked and is written as a dash.
        // The grid holds one item, as the night brings no rewards.
        r->OnClick_Exit();
        EXPECT_TRUE(r->gRanking->activeSelf());
        EXPECT_FALSE(r->gSuccess->activeSelf());
        EXPECT_EQ(Label(r->uLabelDayRank), "Rank 5");
        EXPECT_EQ(Label(r->uLabelNightRank), "Rank -");
        EXPECT_EQ(r->uRankingGrid->transform()->childCount(), 1);
        r->OnClick_Exit();
        // The instance is gone after a frame, not at the click itself. The next case needs that
        // too, so that it looks at a new popup and not at one already on its rank page.
        Frame();
        EXPECT_FALSE(UISubjugateResultPopup::GetInst()) << "the second close closes";
    }
}

}  // namespace

}  // namespace world_raid_test
