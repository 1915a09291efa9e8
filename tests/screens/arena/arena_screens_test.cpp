// The arena screens on the formation fixture (a socket manager that keeps its requests): the
// colosseum's point gauge, its ranking pages and its challenge, the fair arena's reward track and
// win rate, the season notices one popup at a time, and the deck check before an arena's info.
#include <gtest/gtest.h>

#include "devtools/ShellCommand.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../adventure/AdventureTestSupport.h"
#include "core/CFunc_LoginState.h"
#include "data/ArenaDataBase.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/UIHighArenaRewardPopup.h"
#include "presentation/SmallBehaviours.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/UnitFormulas.h"
#include "state/ItemInfo.h"
#include "screens/arena/UIArena_Tower.h"
#include "core/CFunc.h"
#include "state/MailNoticeRecords.h"
#include "data/ItemTables.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/arena/UINospellArena_Popup.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArena_High.h"
#include "screens/lobby/UIChangeCharPopup.h"
#include "engine/ui/EventDelegate.h"
#include "screens/arena/UIArenaRankingListPopup.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventRewardPanels.h"
#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "data/qoLocalization.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/OtherUsers.h"
#include "state/EventRecords.h"
#include "data/StateServices.h"
#include "state/BattleStartRecords.h"
#include "state/Unitinfo.h"
#include "tutorial/TargetChecks.h"
#include "state/UnitAndSkillDeckData.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "engine/Templates.h"
#include "ui/framework/UIScrollView3.h"
#include "data/UserDataBase.h"
#include "screens/adventure/UIOutside.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"
#include "state/NotifyManager.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "ui/widgets/ContentLocks.h"

namespace arena_screens_test {

namespace {

using BSM = EUtil::BattleSlotMode;

// Opens arena screens by delivering server replies to the fixture's socket manager, or by calling
// their open methods, and then reads widgets and the requests the manager kept. Notices, arena
// tables and item tables outlive a screen, so the teardown closes the popups first, runs a frame,
// and only then clears that shared state. Tests that open other screens or fill other tables undo
// that themselves.
class ArenaScreenTest : public AdventureTest {
protected:
    void TearDown() override {
        UIArena_Tower::SetActive(false);
        UIFairArenaPopup::SetActive(false);
        UITierChangePopup::SetActive(false);
        UISeasonStartPopup::SetActive(false);
        UISeasonEndPopup::SetActive(false);
        UIGoodsInfoPopup::SetActive(false);
        Frame();
        // The notice queue lives in the global login state. An entry left here would be shown by
        // the next test that asks for the season notices.
        CFunc::Login.ArenaSeasonPopupList.clear();
        ArenaDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        AdventureTest::TearDown();
    }
    // rfind with position 0 can match at the start alone, so this is a starts-with test. A bare
    // event name accepts whatever payload follows, while a prefix that goes on into the JSON also
    // pins its first fields.
    bool Asked(const std::string& prefix) const {
        const auto e = Emits();
        return std::any_of(e.begin(), e.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
    }
    // Counts with the same starts-with test, for places where a request must go out exactly once.
    // The kept requests pile up, so callers clear savedEmits just before the step they measure.
    size_t Count(const std::string& prefix) const {
        const auto e = Emits();
        return static_cast<size_t>(std::count_if(e.begin(), e.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
    // The colosseum's info reply with the opponents (JSON objects, comma-separated).
    void ColosseumInfo(const std::string& opponents) {
        // The reply that opens the colosseum: 850 points, a rate of -1 for "no rank rate", and a
        // refresh that costs 50 with 300 seconds of cool time left. An empty argument gives an
        // empty opponent list.
        manager->Deliver(Reply("colosseum:infoRe",
                               R"({"res":0,"data":{"colosseumRe":{"point":850,"win":1,"lose":1,"totalWin":2,"totalLose":3,)"
                               R"("ranking":0,"tier":1,"rate":-1,"bestTier":1,"season":2,"remainTime":[100,50],)"
                               R"("attackWinRate":"50","defenceWinRate":"40"},"refresh":{"cost":50,"coolTime":300},"battledata":[)" +
                                   opponents + "]}}"));
    }
    // An event running from yesterday to tomorrow.
    static std::shared_ptr<qoDB::EventInfo> RunningEvent() {
        // The close lies one day after the end, so a test can move EndTime into the past and get
        // an event that is over but not yet closed.
        auto ev = std::make_shared<qoDB::EventInfo>();
        const base::DateTime now = qoDB::StateServices::LocalNow();
        ev->StartTime = now - base::TimeSpan::FromDays(1);
        ev->EndTime = now + base::TimeSpan::FromDays(1);
        ev->CloseTime = now + base::TimeSpan::FromDays(2);
        return ev;
    }
    // The fair arena open on the event, three wins into its first season.
    static UIFairArenaPopup* OpenFair(const std::shared_ptr<qoDB::EventInfo>& ev) {
        // Three wins and rewardSeq 1 put the track in the middle: the first reward is claimed and
        // later ones depend on the wins. The active window from 2020 to 2099 keeps the opening
        // hours from mattering.
        auto data = std::make_shared<qoDB::FairArenaEventData>(*SocketJSONObject::Create(
            R"({"season":1,"point":1000,"win":3,"lose":1,"totalWin":3,"totalLose":1,"dailyScore":0,"dailyReward":0,"ranking":0,)"
            R"("tier":1,"bestTier":1,"rate":-1,"winSuccessive":0,"winStack":0,"remainTime":[10,5],"remainReward":[0,0],)"
            R"("activeRemainTime":0,"activeStart":"2020-01-01T00:00:00","activeEnd":"2099-01-01T00:00:00","eventRemainTime":0,)"
            R"("rewardSeq":1,"dodgeCount":0})"));
        // The popup is activated before its instance is fetched, and Initialize then fills it.
        // With no instance the result is null, so callers that go on to use it assert it first.
        UIFairArenaPopup::SetActive(true);
        UIFairArenaPopup* f = UIFairArenaPopup::GetInst();
        if (f) f->Initialize(data, ev);
        return f;
    }
    // One player as JSON, with a deck of a single unit. The text starts with the opening brace, so
    // callers can add fields such as an opponent's id and state with insert(1, ...). The name goes
    // in unescaped and must not hold quotes or backslashes.
    static std::string Player(int id, const std::string& name) {
        return R"({"name":")" + name + R"(","userId":)" + std::to_string(id) +
               R"(,"pvpPoint":1000,"deck":{"skillSymbolId":0,"units":[{"pos":1,"unit":1001,"grade":1,"level":10,"equip":[]}],"skills":[]}})";
    }
};

// A tier for the gauge alone, without titles or rewards. Both point limits belong to the tier,
// which is why a gauge measures against the maximum plus one.
ColosseumTierData Tier(int id, int minP, int maxP, int isTop, int topRank) {
    ColosseumTierData t;
    t.ID = id;
    t.MinPoint = minP;
    t.MaxPoint = maxP;
    t.IsTop = isTop;
    t.TopRank = topRank;
    return t;
}

// The player's side of the gauge. A negative rate stands for no rank rate and leaves the rank out
// of the label.
qoDB::ColosseumDataRe My(int point, float rate) {
    qoDB::ColosseumDataRe my;
    my.point = point;
    my.rate = rate;
    return my;
}

}  // namespace

TEST_F(ArenaScreenTest, TheColosseumGaugeFollowsTheTierAndTheRankRate) {
    // The rank text is cut down to its bare argument, so the expected labels show just the numbers
    // in the brackets.
    Texts({{"Txt_Arena_High_Rank_Reward_1", "{0}"}});
    const ColosseumTierData normal = Tier(1, 0, 999, 0, 0);
    const ColosseumTierData ranked = Tier(5, 1000, 1199, 1, 0);
    const ColosseumTierData next = Tier(6, 1200, 1399, 1, 100);
    struct Case {
        qoDB::ColosseumDataRe my;
        const ColosseumTierData* tier;
        const ColosseumTierData* next;
        std::string label;
        float value;
        std::string background;
    } cases[] = {
        // No rank rate in a normal tier: points over the tier's top + 1.
        {My(850, -1), &normal, nullptr, "850/1000", 0.85f, "Gage11"},
        // A rank rate with a next tier: points[rank]/next minimum[its rank].
        {My(1100, 0.5f), &ranked, &next, "1100[0.5]/1200[100]", 1100.0f / 1200.0f, "Gage11"},
        // The top tier: the gauge is full.
        {My(1500, 2.0f), &next, nullptr, "1500[2]", 1.0f, "Gage12"},
        // A ranked tier without a rate: the points alone.
        {My(1100, -1), &ranked, &next, "1100", 1100.0f / 1200.0f, "Gage11"},
    };
    for (const Case& c : cases) {
        // GaugeOf works on its arguments alone, so no screen is opened. The second and fourth
        // cases fill the bar alike, 1100 / 1200 or about 0.917, although only the one with a rate
        // names a rank and a goal.
        const auto g = UIArena_Tower::GaugeOf(c.my, c.tier, c.next);
        EXPECT_EQ(g.label, c.label);
        EXPECT_NEAR(g.value, c.value, 1e-4) << c.label;
        EXPECT_EQ(g.background, c.background) << c.label;
    }
}

// The rate is a percentage: 3 wins and 1 loss give 3 / 4 * 100 = 75. With no battles the divisor
// would be 0, so that case has to be answered before dividing.
TEST(FairArenaWinRate, NoBattlesIsZeroElseWinsOverBattles) {
    EXPECT_EQ(UIFairArenaPopup::WinRate(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(UIFairArenaPopup::WinRate(3, 1), 75.0f);
    EXPECT_FLOAT_EQ(UIFairArenaPopup::WinRate(0, 4), 0.0f);
}

TEST_F(ArenaScreenTest, TheColosseumOpensFromItsInfoReplyAndAnOpponentIsChallengedThroughTheFormation) {
    // Two opponents differ in their state: 0 can still be challenged, 1 is already beaten. Their
    // ids 9001 and 9002 are set apart from the user ids 11 and 12, so a later check can tell which
    // of the two is passed on.
    ColosseumInfo(Player(11, "[ff0000]Red[-]").insert(1, R"("id":9001,"state":0,)") + "," +
                  Player(12, "Won").insert(1, R"("id":9002,"state":1,)"));
    Frame();
    UIArena_Tower* w = UIArena_Tower::GetInst();
    ASSERT_TRUE(w && UIArena_Tower::GetActive());
    ASSERT_EQ(w->grid_Opponents->transform()->childCount(), 2);
    auto* first = w->grid_Opponents->transform()->GetChild(0)->gameObject()->GetComponent<UIListItem_ArenaBattle>();
    auto* won = w->grid_Opponents->transform()->GetChild(1)->gameObject()->GetComponent<UIListItem_ArenaBattle>();
    ASSERT_TRUE(first && won);
    EXPECT_TRUE(first->btn_Challenge->activeSelf());
    EXPECT_FALSE(won->btn_Challenge->activeSelf());
    EXPECT_TRUE(won->obj_Win->activeSelf());
    // Another player's name is shown as typed, not as colour mark-up.
    EXPECT_EQ(first->label_UserName->text(), engine::ui::UILabel::EscapeSymbols("[ff0000]Red[-]"));
    EXPECT_EQ(w->label_Gauge->text(), "850/1");  // no tier table: the tier's top counts as 0
    // The gauge's background turns full only on a ranked display whose slider is full.
    ASSERT_TRUE(w->spr_ArenaPointSliderBG);
    EXPECT_EQ(w->spr_ArenaPointSliderBG->spriteName(), "Gage11");
    // SetMyInfo is called twice more on the same open screen, first with a rank rate and then
    // without one, so the background must be chosen anew on each call and must not stay full.
    w->SetMyInfo(My(850, 2.0f));
    EXPECT_EQ(w->spr_ArenaPointSliderBG->spriteName(), "Gage12");
    w->SetMyInfo(My(850, -1));
    EXPECT_EQ(w->spr_ArenaPointSliderBG->spriteName(), "Gage11");
    // A gem refresh while the cool time runs.
    EXPECT_TRUE(w->btn_RefreshCash->activeSelf());
    EXPECT_FALSE(w->btn_Refresh->activeSelf());
    w->SetRefreshInfo(0, 0);
    EXPECT_TRUE(w->btn_Refresh->activeSelf());
    // The challenge opens the attack deck's formation with the opponent attached.
    first->OnClick_Battle();
    ASSERT_TRUE(t->RecentFormationInfo && t->RecentFormationInfo->Extra);
    EXPECT_EQ(t->RecentFormationInfo->SlotMode, BSM::Colloseum);
    ASSERT_TRUE(t->RecentFormationInfo->Extra->AsyncEnemyUserSimpleData);
    // 9001 is the opponent entry's own id, not the player's user id 11. The formation carries it
    // together with the player's colosseum data as the screen holds it.
    EXPECT_EQ(t->RecentFormationInfo->Extra->AsyncEnemyUserSimpleData->id, 9001);
    EXPECT_EQ(t->RecentFormationInfo->Extra->AsyncPvpMyUserData, w->_data->MyColosseumData);
}

// Below its limit the entry ticket counts down to its next recharge each second; at that moment
// it gains one ticket, here, and the count starts again.
TEST_F(ArenaScreenTest, TheEntryTicketCountsDownToItsRechargeAndGainsOneThere) {
    ItemListDatabase::ResetInstanceForTests();
    ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"Ticket":[{"itemType":135,"itemId":8000102,"ticketType":1,"buyLimit":-1,"currencyType":2,)"
        R"("buyValue":"100|200","limitAmount":10,"exchangeId":8000002,"exchangeAmount":2,"resetType":3,"resetValue":1,)"
        R"("resetTime":1800}]})"));
    // A failed ASSERT returns from the test at once, so the reset hangs on a destructor, which
    // runs on that path too. The fixture's teardown does not cover this table.
    struct Reset {
        ~Reset() { ItemListDatabase::ResetInstanceForTests(); }
    } reset;
    t->TicketInfo.emplace();
    auto ticket = std::make_shared<qoDB::UserTicketInfo>();
    ticket->ticketId = UIArena_Tower::kEnterTicket;
    ticket->amount = 2;
    // A recharge takes 1800 seconds, so 1800 - 1000.5 leaves 799.5, shown as 799. The half second
    // is slack: the whole-second text stays the same while the test itself takes a moment.
    ticket->resetTime = qoDB::StateServices::LocalNow().AddSeconds(-1000.5);
    t->TicketInfo->Set(ticket->ticketId, ticket);
    ColosseumInfo("");
    Frame();
    UIArena_Tower* w = UIArena_Tower::GetInst();
    ASSERT_TRUE(w);
    // The tick is called directly instead of waiting a second for it, so each check follows
    // exactly one update.
    w->OnTimer();
    EXPECT_EQ(w->label_TicketChargeTime->text(), CFunc::TimeString_TotalSecond_ColonForm(799, false, false));
    EXPECT_EQ(w->label_Ticket->text(), "2/10");
    // 1801 seconds is one past the recharge time, so this tick grants a ticket. The screen works
    // on the same ticket object the test holds, which is why the new amount can be read from it.
    ticket->resetTime = qoDB::StateServices::LocalNow().AddSeconds(-1801);
    w->OnTimer();
    EXPECT_EQ(ticket->amount, 3);
    EXPECT_EQ(w->label_Ticket->text(), "3/10");
    // The start of the count has moved on, from 1801 seconds ago to less than 5. If it stayed put,
    // the next tick would find the recharge due again and grant another ticket.
    EXPECT_LT((qoDB::StateServices::LocalNow() - ticket->resetTime).TotalSeconds(), 5.0);
    // At the limit nothing counts.
    ticket->amount = 10;
    // 5000 seconds would be more than two recharges, yet a ticket at its limit of 10 gains none,
    // and its recharge time is hidden.
    ticket->resetTime = qoDB::StateServices::LocalNow().AddSeconds(-5000);
    w->OnTimer();
    EXPECT_EQ(ticket->amount, 10);
    EXPECT_FALSE(w->obj_ChargeTime->activeSelf());
}

// The ticket counter: the "+" buys entry tickets through the slider up to the purchase limit, and
// says the limit once it is reached; the recharge time shows for 10 s on entry and on a tap below
// the limit; the two help panels share their place; the shop button leaves for the arena shop.
TEST_F(ArenaScreenTest, TheTicketCounterBuysUpToItsLimitShowsItsRechargeAndItsHelp) {
    ItemListDatabase::ResetInstanceForTests();
    ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"Ticket":[{"itemType":135,"itemId":8000102,"ticketType":1,"buyLimit":3,"currencyType":2,)"
        R"("buyValue":"10|20|40","limitAmount":10,"exchangeId":8000002,"exchangeAmount":2,"resetType":3,"resetValue":1,)"
        R"("resetTime":1800}]})"));
    // Clears the ticket table on every way out of the test, early returns from ASSERT included.
    struct Reset {
        ~Reset() { ItemListDatabase::ResetInstanceForTests(); }
    } reset;
    // The currency dictionary is optional and has to exist before an entry is set. The listed
    // prices 10, 20 and 40 add up to 70, below the 100 gems here, so the purchase limit and not
    // the balance decides how many tickets can be chosen.
    t->Userinfo->CurrencyDict.emplace();
    (*t->Userinfo->CurrencyDict)[EUtil::CurrencyType::Gem] = qoDB::Currency(EUtil::CurrencyType::Gem, 100, 0);
    t->TicketInfo.emplace();
    auto ticket = std::make_shared<qoDB::UserTicketInfo>();
    ticket->ticketId = UIArena_Tower::kEnterTicket;
    ticket->amount = 2;
    ticket->buyCount = 1;
    // The count starts now, and the test plays far less than the 1800 seconds of a recharge. The
    // amount therefore stays at 2, below the limit, which the recharge display needs.
    ticket->resetTime = qoDB::StateServices::LocalNow();
    t->TicketInfo->Set(ticket->ticketId, ticket);
    ColosseumInfo("");
    Frame();
    UIArena_Tower* w = UIArena_Tower::GetInst();
    ASSERT_TRUE(w);
    // Below the limit the recharge time shows on entry and closes by itself 10 s later.
    EXPECT_TRUE(w->obj_ChargeTime->activeSelf());
    RunFrames(36, 0.25);  // 9 s: still up
    EXPECT_TRUE(w->obj_ChargeTime->activeSelf());
    // 36 frames of 0.25 seconds made 9 seconds; these 8 bring the total to 11, past the 10 second
    // limit.
    RunFrames(8, 0.25);
    EXPECT_FALSE(w->obj_ChargeTime->activeSelf());
    // The tap starts a fresh 10 seconds, so another 11 seconds have to pass before the panel is
    // gone again.
    w->OnClick_ChargeTime();
    EXPECT_TRUE(w->obj_ChargeTime->activeSelf());
    RunFrames(44, 0.25);  // 11 s
    EXPECT_FALSE(w->obj_ChargeTime->activeSelf());

    // Both help panels are opened in turn without closing the first; opening the second has to
    // hide it, as they share one place.
    w->OnClick_TicketInfo();
    w->OnClick_TicketChargeInfo();
    EXPECT_FALSE(w->obj_TicketInfo->activeSelf());
    EXPECT_TRUE(w->obj_TicketChargeInfo->activeSelf());
    w->OnClose_TicketChargeInfo();
    EXPECT_FALSE(w->obj_TicketChargeInfo->activeSelf());

    // One bought of three: two more can be chosen.
    w->OnClick_Ticket();
    UISliderBuyPopup* slider = UISliderBuyPopup::GetInst();
    ASSERT_TRUE(slider && UISliderBuyPopup::GetActive());
    // The limit of 3 less the 1 already bought leaves 2 as the slider's maximum.
    EXPECT_EQ(slider->slider->MaxCount(), 2);
    slider->slider->SetSelectCount(2);
    slider->OnClick_Confirm();
    Frame();
    // This compares the last request sent, so confirming must ask for the charge with the chosen
    // count and send nothing after it.
    EXPECT_EQ(Emits().back(), R"(lobby:ticketcharge {"ticketId":8000102,"type":2,"count":2})");
    // The slider is closed here so that the next check can tell a tap that opens none from one
    // left over.
    UISliderBuyPopup::SetActive(false);
    // At the limit: its message, no slider.
    ticket->buyCount = 3;
    w->OnClick_Ticket();
    EXPECT_FALSE(UISliderBuyPopup::GetActive());
    ASSERT_TRUE(UICommonPopup::GetActive());
    // The limit text is searched for inside the description, so it may stand among other words.
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find(qoLocalization::Get("Lab_Buy_Limit")), std::string::npos);
    UICommonPopup::SetActive(false);

    w->OnClick_ArenaShop();
    Frame();
    EXPECT_FALSE(UIArena_Tower::GetActive());
    EXPECT_EQ(Emits().back(), R"(shop:list {"type":2})");
}

// A defence record shows its attacker's deck as one card per unit, drawn from the record alone,
// and the attacker's panel asks for that player's profile (the own form for the player).
TEST_F(ArenaScreenTest, ADefenceRecordShowsTheAttackersUnitsAndOpensTheAttackersProfile) {
    manager->Deliver(Reply("colosseum:infoRe",
                           R"({"res":0,"data":{"colosseumRe":{"point":850,"win":1,"lose":1,"totalWin":2,"totalLose":3,)"
                           R"("ranking":0,"tier":1,"rate":-1,"bestTier":1,"season":2,"remainTime":[100,50],)"
                           R"("attackWinRate":"50","defenceWinRate":"40"},"refresh":{"cost":50,"coolTime":300},"battledata":[]}})"));
    Frame();
    UIArena_Tower* w = UIArena_Tower::GetInst();
    ASSERT_TRUE(w);
    // Builds a record with nothing but what the row draws: the player, the time, and the units
    // with their positions counted from 1. An empty id list gives a record without a deck.
    auto record = [](int64_t userId, std::vector<int32_t> unitIds) {
        auto r = std::make_shared<qoDB::ColosseumRecorData>();
        r->player = std::make_shared<qoDB::AsyncEnemyUserSimpleData>();
        r->player->UserId = userId;
        r->player->Name = "A";
        r->updateTime = qoDB::StateServices::LocalNow();
        for (size_t i = 0; i < unitIds.size(); ++i) {
            auto u = std::make_shared<qoDB::BattleUserUnit>();
            u->unitSlots.ID = unitIds[i];
            u->unitSlots.Level = 7;
            u->unitSlots.Pos = static_cast<int32_t>(i) + 1;
            r->player->userUnits.push_back(u);
        }
        return r;
    };
    // The first record belongs to another player and has three units. The second carries the
    // player's own id and no units, which covers both an empty card grid and the own profile form.
    w->SetRecord({record(77, {1001, 1002, 1003}), record(t->Userinfo->ObjectID, {})});
    ASSERT_EQ(w->grid_Records->transform()->childCount(), 2);
    auto row = [&](int i) {
        return w->grid_Records->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_ArenaTowerRecord>();
    };
    ASSERT_TRUE(row(0) && row(1));
    engine::Transform* cards = row(0)->grid_Char->transform();
    ASSERT_EQ(cards->childCount(), 3);
    // The third card must hold the third unit. Its level 7 is what the record says, whatever level
    // the player's own unit of that kind has.
    auto* card = cards->GetChild(2)->gameObject()->GetComponent<ListItem_Ch_S_SS_Nopanel>();
    ASSERT_TRUE(card && card->ChInfo());
    EXPECT_EQ(card->ChInfo()->UnitID, 1003);
    EXPECT_EQ(card->ChInfo()->Level, 7);
    EXPECT_EQ(row(1)->grid_Char->transform()->childCount(), 0);
    manager->savedEmits.clear();
    row(0)->OnClick_UserProfile();
    EXPECT_TRUE(Asked("lobby:getProfile {\"userId\":77,\"mode\":70}"));
    // SendUser_Type is overwritten by each profile request, so it is read after every tap and not
    // once at the end.
    EXPECT_EQ(manager->SendUser_Type, SocketManager::SendUserType::UserInfoShow);
    row(1)->OnClick_UserProfile();
    EXPECT_EQ(manager->SendUser_Type, SocketManager::SendUserType::UserInfo);
}

// A page holds 20 rows. A full one may have a successor, so drawing its last row asks for the next
// page; 19 rows mean the list has ended.
TEST_F(ArenaScreenTest, TheRankingAsksForTheNextPageOnlyAfterAWholePage) {
    manager->Deliver(Reply("colosseum:infoRe",
                           R"({"res":0,"data":{"colosseumRe":{"point":850,"win":1,"lose":1,"totalWin":2,"totalLose":3,)"
                           R"("ranking":0,"tier":1,"rate":-1,"bestTier":1,"season":2,"remainTime":[100,50],)"
                           R"("attackWinRate":"50","defenceWinRate":"40"},"refresh":{"cost":0,"coolTime":0},"battledata":[]}})"));
    Frame();
    UIArena_Tower* w = UIArena_Tower::GetInst();
    ASSERT_TRUE(w);
    // Builds a ranking page with n players from offset "from". The page number follows from it:
    // offset 0 gives 0 / 20 + 1 = page 1, offset 20 gives page 2.
    auto page = [&](int n, int from) {
        std::string rows;
        for (int i = 0; i < n; ++i) rows += (i ? "," : "") + Player(100 + from + i, "P" + std::to_string(from + i));
        return R"({"res":0,"data":{"rank":[)" + rows + R"(],"page":)" + std::to_string(from / 20 + 1) + R"(,"my":)" +
               Player(1, "Me") + "}}";
    };
    struct Case {
        int rows;
        bool asks;
    } cases[] = {{19, false}, {20, true}};
    for (const Case& c : cases) {
        // Each case closes the screen and opens it again from a new reply, so the rows loaded in
        // one case do not count towards the next.
        UIArena_Tower::SetActive(false);
        Frame();
        manager->Deliver(Reply("colosseum:infoRe",
                               R"({"res":0,"data":{"colosseumRe":{"point":850,"win":1,"lose":1,"totalWin":2,"totalLose":3,)"
                               R"("ranking":0,"tier":1,"rate":-1,"bestTier":1,"season":2,"remainTime":[100,50],)"
                               R"("attackWinRate":"50","defenceWinRate":"40"},"refresh":{"cost":0,"coolTime":0},"battledata":[]}})"));
        Frame();
        w = UIArena_Tower::GetInst();
        ASSERT_TRUE(w);
        manager->savedEmits.clear();
        manager->Deliver(Reply("colosseum:rank", page(c.rows, 0)));
        ASSERT_EQ(w->_rankDatas.size(), static_cast<size_t>(c.rows));
        // The ranking reply itself moves the screen to tab 1; no tab was tapped.
        EXPECT_EQ(w->_curTabIndex, 1);
        // The list fills its last loaded row.
        engine::GameObject* go = engine::GameObject::Create("row");
        auto* item = go->AddComponent<UIScrollView3Item>();
        go->AddComponent<UIListItem_ArenaRanking>();
        // The request hangs on filling the last loaded row, index 18 or 19 here. A bare object
        // with the two components stands in for the list's row.
        item->Index = c.rows - 1;
        w->FillRankRow(item);
        EXPECT_EQ(Asked("colosseum:rank {\"page\":2}"), c.asks) << c.rows << " rows";
        engine::Object::DestroyImmediate(go);
    }
    // The second page grows the list; a short page asks for nothing more.
    manager->savedEmits.clear();
    // This goes on from the loop's last case, which must be the one with 20 rows: 20 + 5 makes 25.
    // Put the case with 19 rows last and the sum no longer holds.
    manager->Deliver(Reply("colosseum:rank", page(5, 20)));
    EXPECT_EQ(w->_rankDatas.size(), 25u);
    EXPECT_EQ(w->currentPage, 2);
}

// The ranking row: the medal of the first three, up to five of the deck's units, the own mark and
// the guild-less text of a premium entry, and whose profile a colosseum row asks for.
TEST_F(ArenaScreenTest, ARankingRowShowsItsMedalFiveUnitsAtMostAndItsOwnMark) {
    struct Case {
        int rank;
        const char* icon;
    } cases[] = {{1, "Icon_GoldRank"}, {2, "Icon_SilverRank"}, {3, "Icon_BronzeRank"}, {12, "Icon_NoRank"}, {0, "Icon_NoRank"}};
    // Ranks 1 to 3 have their own medals. Both a rank beyond them, 12, and no rank at all, 0, get
    // the plain icon.
    for (const Case& c : cases) EXPECT_EQ(UIListItem_ArenaRanking::MedalIcon(c.rank), std::string(c.icon)) << c.rank;
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_ArenaRanking");
    ASSERT_TRUE(go);
    auto* row = go->GetComponent<UIListItem_ArenaRanking>();
    ASSERT_TRUE(row);
    // A deck of n units with ids from 1001 and positions from 1, so the row can be given more
    // units than it has slots or fewer.
    auto deck = [](int n) {
        qoDB::BattleUnitList units;
        for (int i = 0; i < n; ++i) {
            auto u = std::make_shared<qoDB::BattleUserUnit>();
            u->unitSlots.ID = 1001 + i;
            u->unitSlots.Pos = i + 1;
            units.push_back(u);
        }
        return units;
    };
    // Counts the unit slots that are switched on and passes over empty slot references.
    auto shown = [row] {
        int n = 0;
        for (const auto& slot : row->units) n += slot && slot->activeSelf() ? 1 : 0;
        return n;
    };
    qoDB::AsyncEnemyUserSimpleData other;
    other.UserId = 77;
    other.Name = "[b]X";
    other.Async_Rank = 2;
    other.userUnits = deck(6);
    row->SetColosseum(other, false);
    EXPECT_EQ(row->label_Rank->text(), "2");
    EXPECT_EQ(shown(), 5) << "a deck of six in five slots shows five";
    EXPECT_EQ(row->label_UserName->text(), engine::ui::UILabel::EscapeSymbols("[b]X"));
    EXPECT_FALSE(row->obj_My->activeSelf());
    EXPECT_TRUE(row->obj_Colosseum->activeSelf());
    manager->savedEmits.clear();
    row->OnClick_User();
    // The user id in the request is the shown entry's own, and the type is the form for other
    // players, as 77 is not the player.
    EXPECT_TRUE(Asked("lobby:getProfile {\"userId\":77,\"mode\":70}"));
    EXPECT_EQ(manager->SendUser_Type, SocketManager::SendUserType::UserInfoShow);
    // The same row, recycled for the player's premium entry without a guild and with two units.
    qoDB::FairArenaUserChacheData mine;
    mine.UserID = t->Userinfo->ObjectID;
    mine.Rank = 12;
    mine.Deck = std::make_shared<qoDB::UnitAndSkillDeckData>();
    mine.Deck->Units = deck(2);
    // The row still carries the colosseum entry, as a recycled one does. SetPremium has to switch
    // off what that entry switched on: the colosseum part goes and the shown units fall from five
    // to two.
    row->SetPremium(mine);
    EXPECT_TRUE(row->obj_My->activeSelf());
    EXPECT_TRUE(row->obj_HighGrade->activeSelf());
    EXPECT_FALSE(row->obj_Colosseum->activeSelf());
    EXPECT_EQ(row->label_GuildName->text(), qoLocalization::Get("Txt_UserInfo_Guild_None"));
    EXPECT_EQ(shown(), 2);
    manager->savedEmits.clear();
    row->OnClick_User();  // the premium list binds its own handler; the list is closed here
    EXPECT_FALSE(Asked("lobby:getProfile"));
    engine::Object::DestroyImmediate(go);
}

TEST_F(ArenaScreenTest, TheFairArenasTrackMarksClaimsAndCompletedRewardsAndItsBar) {
    // The rewards are listed out of order, as seq 3, 1, 2 and 9. The slots must follow seq and not
    // the table, and seq 9 lies past the track.
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"fairArenaTier":[{"id":1,"dropPoint":0,"minPoint":0,"maxPoint":999,"rewardWinPoint":10,"rewardLosePoint":-5,)"
        R"("waitTime":30,"seasonRewardGroupId":1,"tierPromotionRewardGroupId":1,"tierTitle":"T","tierIcon":"I","numberIcon":1,)"
        R"("battleRewardId":1,"topRank":0,"isTopNew":0,"maxMatchingTimeMax":60,"arenaDailyRewardId":7}],)"
        R"("fairArenaDailyReward":[{"id":7,"seq":3,"condtion":5,"reward":31},{"id":7,"seq":1,"condtion":1,"reward":31},)"
        R"({"id":7,"seq":2,"condtion":3,"reward":31},{"id":7,"seq":9,"condtion":50,"reward":31}]})"));
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":31,"itemType":1,"itemId":2,"freeAmount":50,"paidAmount":0}],"rewardPreviewItem":[]})"));
    const base::DateTime now = qoDB::StateServices::LocalNow();
    auto ev = RunningEvent();
    UIFairArenaPopup* f = OpenFair(ev);
    ASSERT_TRUE(f);
    auto slot = [&](int i) { return f->RewardComs[static_cast<size_t>(i)].get(); };
    // The slots need 1, 3 and 5 wins. At three wins with one claimed, the first is complete, the
    // second can be claimed because exactly 3 is enough, and the third is neither.
    EXPECT_TRUE(slot(0)->obj_Complete->activeSelf());
    EXPECT_FALSE(slot(0)->obj_RewardNow->activeSelf());
    EXPECT_TRUE(slot(1)->obj_RewardNow->activeSelf());
    EXPECT_FALSE(slot(2)->obj_RewardNow->activeSelf());
    EXPECT_FALSE(slot(2)->obj_Complete->activeSelf());
    // The row past the track's slots counts neither as a slot nor in the largest condition.
    EXPECT_EQ(f->maxCondition, 5);
    EXPECT_FLOAT_EQ(f->progress, 3.0f / 5.0f);
    EXPECT_TRUE(f->btn_BattleReady->activeSelf());
    // The claimable slot claims; a completed one shows its item's information instead.
    manager->savedEmits.clear();
    // The tap passes the slot's own Index, so the test does not depend on whether slots count from
    // 0 or from 1.
    f->OnClick_Reward(slot(0)->Index);
    EXPECT_FALSE(Asked("fairArena:reward"));
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    EXPECT_EQ(UIGoodsInfoPopup::GetInst()->label_ItemName->text(), qoLocalization::GetItemName(EUtil::ItemType::Currency, 2));
    UIGoodsInfoPopup::SetActive(false);
    f->OnClick_Reward(slot(1)->Index);
    EXPECT_TRUE(Asked("fairArena:reward"));
    EXPECT_FALSE(UIGoodsInfoPopup::GetActive());
    // After the event's end the ended button replaces the start.
    ev->EndTime = now - base::TimeSpan::FromHours(1);
    f->SetFairArenaInfo();
    EXPECT_FALSE(f->btn_BattleReady->activeSelf());
    EXPECT_TRUE(f->btn_BattleEnd->activeSelf());
}

// The no-spell arena's ladder for 3, 5 and 10 wins (rows out of order) at 6 wins with one step
// claimed; its buttons by the event's time and the day's open hours.
TEST_F(ArenaScreenTest, TheNoSpellArenasLadderAndItsButtonsFollowTheWinsAndTheHours) {
    ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"noSpellArenaTier":[{"id":2,"minPoint":0,"maxPoint":999,"dropPoint":0,"topRank":0,"isTop":0,)"
        R"("rewardWinPoint":10,"rewardLosePoint":-5,"battleRewardId":1,"arenaDailyRewardId":4,"seasonRewardGroupId":1,)"
        R"("tierPromotionRewardGroupId":1,"tierIcon":"N","numberIcon":1,"maxMatchingTimeMax":60}],)"
        R"("noSpellArenaDailyReward":[{"id":4,"seq":3,"condtion":10,"reward":23},{"id":4,"seq":1,"condtion":3,"reward":21},)"
        R"({"id":4,"seq":2,"condtion":5,"reward":21}]})"));
    // The two reward groups hold different items, 1 and 2. The item named on a tap therefore tells
    // which step's reward was read.
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":21,"itemType":1,"itemId":1,"freeAmount":100,"paidAmount":0},)"
        R"({"rewardGroupId":23,"itemType":1,"itemId":2,"freeAmount":30,"paidAmount":0}],"rewardPreviewItem":[]})"));
    // Makes the arena's data with only the open hours left to choose. Six wins and rewardSeq 1
    // stay the same, so later changes of the buttons come from the time alone.
    auto data = [](const char* start, const char* end) {
        return std::make_shared<qoDB::NoSpellArenaData>(*SocketJSONObject::Create(
            std::string(R"({"season":1,"point":100,"win":6,"lose":2,"totalWin":6,"totalLose":2,"dailyScore":0,)") +
            R"("dailyReward":0,"ranking":0,"tier":2,"bestTier":2,"rate":-1,"winSuccessive":0,"winStack":0,)" +
            R"("remainTime":[10,5],"remainReward":[0,0],"activeRemainTime":0,"activeStart":")" + start +
            R"(","activeEnd":")" + end + R"(","eventRemainTime":0,"rewardSeq":1})"));
    };
    auto ev = std::make_shared<qoDB::EventInfo>();
    const base::DateTime now = qoDB::StateServices::LocalNow();
    ev->StartTime = now - base::TimeSpan::FromDays(1);
    ev->EndTime = now + base::TimeSpan::FromDays(1);
    ev->CloseTime = now + base::TimeSpan::FromDays(2);
    UINospellArena_Popup::SetActive(true);
    UINospellArena_Popup* p = UINospellArena_Popup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize(data("2020-01-01T00:00:00", "2099-01-01T00:00:00"), ev);
    auto com = [&](int i) { return p->RewardComs[static_cast<size_t>(i)].get(); };
    // Steps need 3, 5 and 10 wins. With 6 wins the first is claimed, the second is reached and
    // open, the third is out of reach, and the bar stands at 6 / 10.
    EXPECT_TRUE(com(0)->obj_Complete->activeSelf());
    EXPECT_TRUE(com(1)->obj_RewardNow->activeSelf());
    EXPECT_FALSE(com(2)->obj_RewardNow->activeSelf());
    EXPECT_FALSE(com(2)->obj_Complete->activeSelf());
    EXPECT_EQ(com(2)->label_MissionCount->text(), "10");
    EXPECT_FLOAT_EQ(p->progress, 0.6f);
    EXPECT_TRUE(p->btn_BattleReady->activeSelf());
    manager->savedEmits.clear();
    // The step for 10 wins is the table's first row but the ladder's third. Item 2 appearing here
    // shows that the tap reads the sorted step.
    p->OnClick_Reward(com(2)->Index);  // not reached: its item is shown, nothing is asked
    EXPECT_FALSE(Asked("nospellArena:reward"));
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    EXPECT_EQ(UIGoodsInfoPopup::GetInst()->label_ItemName->text(), qoLocalization::GetItemName(EUtil::ItemType::Currency, 2));
    UIGoodsInfoPopup::SetActive(false);
    p->OnClick_Reward(com(1)->Index);
    EXPECT_TRUE(Asked("nospellArena:reward"));
    EXPECT_FALSE(UIGoodsInfoPopup::GetActive());
    // Before today's open hours only the disabled start shows, with the hours.
    p->ReInitialize(data("2099-01-01T09:30:00", "2099-01-01T21:00:00"));
    EXPECT_FALSE(p->btn_BattleReady->activeSelf());
    EXPECT_TRUE(p->btn_BattleReadyDis->activeSelf());
    EXPECT_EQ(p->label_AlertTimeDis->text(),
              base::CsFormat::Format(qoLocalization::Get("Txt_Ui_Open_Time"), std::string("09:30 ~ 21:00")));
    // After the event's end: the ended button, and the time counts to the close.
    ev->EndTime = now - base::TimeSpan::FromHours(1);
    // The hours are open again in this data, so the start button can only be gone because the
    // event has ended.
    p->Initialize(data("2020-01-01T00:00:00", "2099-01-01T00:00:00"), ev);
    EXPECT_TRUE(p->btn_BattleEnd->activeSelf());
    EXPECT_FALSE(p->btn_BattleReady->activeSelf());
    // A position of 0 means the label begins with the reward text; the remaining time after it is
    // left open because it changes while the test runs.
    EXPECT_EQ(p->label_Time->text().rfind(qoLocalization::Get("Txt_Ui_Reward_Achieve"), 0), 0u);
    UINospellArena_Popup::SetActive(false);
}

// The premium arena's point gauge by tier kind, rank rate and next tier.
TEST(PremiumArenaGauge, TheTextBarAndBackgroundFollowTheTierAndTheRankRate) {
    // Only points and rate matter to the gauge. As in the colosseum, -1 stands for no rank rate.
    auto my = [](int32_t point, int32_t rate) {
        qoDB::MyPremiumArenaData d;
        d.Point = point;
        d.rate = rate;
        return d;
    };
    ArenaData low;
    low.MaxPoint = 999;
    ArenaData top;
    top.IsTop = 1;
    ArenaData next;
    next.MinPoint = 1500;
    next.TopRank = 100;
    // The bracket texts are built from the same localised format the gauge uses, so the expected
    // labels hold with whatever text is loaded for that key.
    const std::string r12 = base::CsFormat::Format(qoLocalization::Get("Txt_Arena_High_Rank_Reward_1"), 12);
    const std::string r100 = base::CsFormat::Format(qoLocalization::Get("Txt_Arena_High_Rank_Reward_1"), 100);
    const struct {
        qoDB::MyPremiumArenaData my;
        const ArenaData* tier;
        const ArenaData* next;
        std::string label;
        float value;
        const char* background;
    } cases[] = {
        {my(500, -1), &low, nullptr, "500/1000", 0.5f, "Gage11"},
        {my(1320, -1), &top, nullptr, "1320", 1.0f, "Gage12"},
        {my(1320, 12), &low, &next, "1320[" + r12 + "]/1500[" + r100 + "]", 1320.0f / 1500.0f, "Gage11"},
        {my(1320, 12), &top, nullptr, "1320[" + r12 + "]", 1.0f, "Gage12"},
    };
    for (const auto& c : cases) {
        // The tier is required and goes in by reference, while the next tier may be null. With no
        // rate the goal is the tier's maximum plus one, 500 / 1000. A rate and a next tier turn
        // the goal to that tier's minimum, 1320 / 1500 = 0.88. In the top tier with no next one
        // the bar is full.
        const auto g = UIArena_High::GaugeOf(c.my, *c.tier, c.next);
        EXPECT_EQ(g.label, c.label);
        EXPECT_FLOAT_EQ(g.value, c.value) << c.label;
        EXPECT_EQ(g.background, c.background) << c.label;
    }
    // First, third and no rank are enough to cover the special badges' two ends and the fallback.
    EXPECT_EQ(UIArena_High::RankBadge(1), "Icon_GoldRank");
    EXPECT_EQ(UIArena_High::RankBadge(3), "Icon_BronzeRank");
    EXPECT_EQ(UIArena_High::RankBadge(0), "Icon_NoRank");
}

// Two ranking entries over three panels: the third shows its place with "-", each wears its medal
// and a filled one asks for its player's profile; a season with no seconds left shows the zero
// time once and the timer stops; a new ranking while open refreshes the content list's row.
TEST_F(ArenaScreenTest, ThePremiumArenasRankingFillsItsPanelsAndItsSeasonTimerStops) {
    auto data = std::make_shared<qoDB::MyPremiumArenaData>();
    data->Tier = 0;
    // No seconds are left from the start, so the timer's last two ticks can be played without
    // letting a season run down.
    data->remainTime = 0;
    data->totalSeasonTime = 100;
    // An entry whose user id is 9000 plus its rank, so a request for 9002 can be traced to the
    // second place.
    auto entry = [](int32_t rank, const char* name) {
        auto e = std::make_shared<qoDB::FairArenaUserChacheData>();
        e->Rank = rank;
        e->Name = name;
        e->Point = 1000 * rank;
        e->UserID = 9000 + rank;
        return e;
    };
    // Two entries go to three panels, and the player's own entry, rank 7, goes to a separate card
    // and is not among them.
    UIArena_High::InitUI(data, entry(7, "Me"), {entry(1, "First"), entry(2, "Second")});
    UIArena_High* w = UIArena_High::GetInst();
    ASSERT_TRUE(w && UIArena_High::GetActive());
    EXPECT_EQ(w->Com_BeskRankUserUI[1]->label_Name->text(), "Second");
    // The third panel has no entry, so its rank comes from the panel's place, and its medal is
    // shown all the same.
    EXPECT_EQ(w->Com_BeskRankUserUI[2]->label_Rank->text(), "3");
    EXPECT_EQ(w->Com_BeskRankUserUI[2]->label_Name->text(), "-");
    EXPECT_EQ(w->myRankingInfo.label_RankNum->text(), "7");
    // Each panel wears its place's medal; a tap on a filled one asks for that player's profile
    // in the premium arena's mode, an empty place asks nothing.
    EXPECT_EQ(w->Com_BeskRankUserUI[0]->spr_RankBG->spriteName(), "Icon_Rank_01");
    EXPECT_EQ(w->Com_BeskRankUserUI[2]->spr_RankBG->spriteName(), "Icon_Rank_03");
    EXPECT_TRUE(w->Com_BeskRankUserUI[2]->spr_RankBG->gameObject()->activeSelf());
    manager->savedEmits.clear();
    // The empty panel is tapped first. Nothing has been sent since the clearing above, so a
    // request from it would show at once.
    w->Com_BeskRankUserUI[2]->OnClick_UserProfile();
    EXPECT_FALSE(Asked("lobby:getProfile"));
    w->Com_BeskRankUserUI[1]->OnClick_UserProfile();
    EXPECT_TRUE(Asked("lobby:getProfile {\"userId\":9002,\"mode\":90}"));
    // The first tick writes the zero time and leaves the timer running; the second finds nothing
    // left to show and stops it. Stopping on the first tick would break the check in between.
    w->SeasonTimer();
    EXPECT_EQ(w->label_SeasonLeft->text(), CFunc::TimeString_TotalSecond_DHMS(0));
    EXPECT_TRUE(w->seasonRunning);
    w->SeasonTimer();
    EXPECT_FALSE(w->seasonRunning);
    // The record tabs ask the server; the repeated tab does nothing.
    manager->savedEmits.clear();
    // Tab 0 is the one the screen opened on, so tapping it must not send a request. Tab 2 is a
    // real change and loads the records.
    w->OnClick_Toggle(0);
    EXPECT_FALSE(Asked("premiumArena:"));
    w->OnClick_Toggle(2);
    EXPECT_TRUE(Asked("premiumArena:record"));
    // The records are a recycling list; a replay's record comes back focused on its predecessor.
    std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> records;
    // Ids 501 to 503 get point changes 1 to 3, so the number on a row names the record behind it:
    // index 1 shows 2, which is record 502.
    for (int64_t id : {501, 502, 503}) {
        auto r = std::make_shared<qoDB::UserArenaRecordData>();
        r->ID = id;
        r->AddPoint = static_cast<int32_t>(id - 500);
        r->PlayTime = base::DateTime::MinValue();
        records.push_back(r);
    }
    w->SetReplay(records);
    EXPECT_EQ(w->list_Records->totalSize, 3);
    EXPECT_FALSE(w->obj_NoRecord->activeSelf());
    engine::GameObject* row = engine::Templates::Instantiate("listitem/ListItem_ArenaRecord");
    ASSERT_TRUE(row);
    auto* item = row->GetComponent<UIScrollView3Item>();
    item->Index = 1;
    w->FillRecord(item);
    EXPECT_EQ(row->GetComponent<UIListItem_ArenaRecord>()->label_Trophy->text(), "2");
    engine::Object::DestroyImmediate(row);
    // Record 503 stands at index 2, so the focus goes to its predecessor at 1. Record 501 at index
    // 0 has no predecessor, and the focus keeps its value.
    w->OnMoveReplayItem(503);
    EXPECT_EQ(w->focusedRecordIndex, 1);
    w->OnMoveReplayItem(501);
    EXPECT_EQ(w->focusedRecordIndex, 1) << "the first record leaves the focus where it is";
    // A new ranking while open goes back to the ranking tab, and the open content list's
    // premium arena row takes the season.
    UIOutside::WireReplies();
    Recv("contents:info", R"({"res":0,"data":{"dailyDungeon":{"seq":5},"tower":{"floor":7}}})");
    Frame();
    UIOutside* outside = UIOutside::GetActive() ? UIOutside::GetInst() : nullptr;
    ASSERT_TRUE(outside && outside->GetUIListItem(EUtil::UserContents::AdvancedArena));
    // The season is changed in the data object passed in again. The ranking tab must come back
    // from tab 2, and the season text must reach a label on another open screen.
    data->Season = 4;
    w->ReInitialize(data, entry(7, "Me"), {entry(1, "First")});
    EXPECT_EQ(w->_curTabIndex, 0);
    EXPECT_TRUE(w->obj_Ranking->activeSelf());
    EXPECT_EQ(engine::ui::UIDriver::LabelText(outside->GetUIListItem(EUtil::UserContents::AdvancedArena)->gameObject(),
                                              "label_BottomLeft"),
              base::CsFormat::Format(qoLocalization::Get("Txt_Rank_Season"), 4));
    UIOutside::SetActive(false);
    UIArena_High::SetActive(false);
}

// The player's own card in the premium arena's ranking is a tap for the player's own profile, asked
// as the premium arena shows it.
TEST_F(ArenaScreenTest, ThePremiumArenasOwnCardAsksForThePlayersOwnProfile) {
    // The id is set before the screen opens and differs from any other id in the test, so a
    // request with 4242 can only mean the player.
    t->Userinfo->ObjectID = 4242;
    UIArena_High::InitUI(std::make_shared<qoDB::MyPremiumArenaData>(), nullptr, {});
    UIArena_High* w = UIArena_High::GetInst();
    ASSERT_TRUE(w && w->myRankingInfo.listItem_ChInfo);
    // The button sits on the parent of the character info, so the whole card takes the tap and not
    // just the picture inside it.
    engine::GameObject* card = w->myRankingInfo.listItem_ChInfo->transform()->parent()->gameObject();
    auto* button = card->GetComponent<engine::ui::UIButton>();
    ASSERT_TRUE(button && card->GetComponent<UIListItem_Ch_Info>());
    manager->savedEmits.clear();
    // Runs the handlers bound to the button's click, so the test covers the binding as well as the
    // handler.
    engine::ui::EventDelegate::Execute(button->onClick);
    ASSERT_EQ(Count("lobby:getProfile"), 1u);
    const auto e = Emits();
    // The count of exactly one was asserted above, so the search finds an entry and its result can
    // be dereferenced. The reference points into e, a local copy that must outlive it.
    const std::string& sent = *std::find_if(e.begin(), e.end(), [](const std::string& x) {
        return x.rfind("lobby:getProfile", 0) == 0;
    });
    EXPECT_NE(sent.find("\"userId\":4242"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\"mode\":90"), std::string::npos) << sent;
    EXPECT_EQ(manager->SendUser_Type, SocketManager::SendUserType::UserInfo);
    UIArena_High::SetActive(false);
}

// The console's look at another player's records asks only while the premium arena is open, and
// only for a whole user id.
TEST_F(ArenaScreenTest, TheConsolesCustomReplayAsksForAUsersRecordsWhileThePremiumArenaIsOpen) {
    ArenaHub::WireReplies();
    manager->savedEmits.clear();
    // The arguments are valid here, a user id and a page, so silence can only come from the
    // premium arena being closed.
    ShellCommand::ShowReplayCustom({"77", "3"});
    EXPECT_FALSE(Asked("premiumArena:customRecord"));
    UIArena_High::InitUI(std::make_shared<qoDB::MyPremiumArenaData>(), nullptr, {});
    ASSERT_TRUE(UIArena_High::GetActive());
    manager->savedEmits.clear();
    // Three kinds of bad id: digits followed by a letter, no digits at all, and twenty digits,
    // which is more than 64 bits can hold. A parser that stops at the first letter would take "7x"
    // for 7.
    for (const char* bad : {"7x", "x", "99999999999999999999"}) ShellCommand::ShowReplayCustom({bad});
    EXPECT_FALSE(Asked("premiumArena:customRecord"));
    // The id is above 4294967295, the largest 32-bit value, so it must be kept in 64 bits all the
    // way into the request. The second argument becomes the page.
    ShellCommand::ShowReplayCustom({"9000000001", "3"});
    const auto e = Emits();
    ASSERT_EQ(Count("premiumArena:customRecord"), 1u);
    const std::string& sent = *std::find_if(e.begin(), e.end(), [](const std::string& x) {
        return x.rfind("premiumArena:customRecord", 0) == 0;
    });
    EXPECT_NE(sent.find("9000000001"), std::string::npos) << sent;
    EXPECT_NE(sent.find("\"page\":3"), std::string::npos) << sent;
    UIArena_High::SetActive(false);
}

// The premium ranking list: entries by rank, the page controls at the ends, an empty page.
TEST_F(ArenaScreenTest, ThePremiumRankingListSortsItsEntriesAndKeepsItsPageWithinFive) {
    // A ranking entry as the server sends it. Points are 3000 less the rank, so a better rank has
    // more points, and sorting by either gives the same order.
    auto entry = [](int rank) {
        return "{\"userId\":" + std::to_string(700100 + rank) + ",\"portrait\":1001,\"point\":" +
               std::to_string(3000 - rank) + ",\"rank\":" + std::to_string(rank) +
               ",\"tier\":1,\"name\":\"P" + std::to_string(rank) +
               "\",\"exp\":0,\"guildId\":0,\"guildName\":\"\",\"guildmarkIcon\":0,\"guildmarkBackground\":0}";
    };
    UIArenaRankingListPopup::SetActive(true);
    UIArenaRankingListPopup* p = UIArenaRankingListPopup::GetInst();
    ASSERT_TRUE(p);
    // The entries arrive as 3, 1, 2, so the ascending order checked below has to be made by the
    // popup.
    p->Initialize(SocketJSONObject::Create("{\"page\":1,\"ranking\":[" + entry(3) + "," + entry(1) + "," + entry(2) + "]}"));
    ASSERT_EQ(p->RankingList.size(), 3u);
    EXPECT_EQ(p->RankingList[0]->Rank, 1);
    EXPECT_EQ(p->RankingList[2]->Rank, 3);
    EXPECT_FALSE(p->obj_EmptyRankMessage->activeSelf());
    EXPECT_FALSE(p->obj_LeftBtn->activeSelf());
    manager->savedEmits.clear();
    p->OnClick_Left();  // stays on page 1 and asks for it again
    EXPECT_EQ(p->nPage, 1);
    EXPECT_TRUE(Asked("premiumArena:ranking {\"page\":1}"));
    // Four presses lead from page 1 to page 5. The other two must change nothing, and at the end
    // the right arrow is hidden.
    for (int i = 0; i < 6; ++i) p->OnClick_Right();
    EXPECT_EQ(p->nPage, 5);
    EXPECT_FALSE(p->obj_RigthBtn->activeSelf());
    EXPECT_EQ(p->label_PageNum->text(), "5/5");
    // An empty reply for a page already open has to replace the old rows and bring up the message.
    p->ReInitData(SocketJSONObject::Create("{\"page\":5,\"ranking\":[]}"));
    EXPECT_TRUE(p->obj_EmptyRankMessage->activeSelf());
    UIArenaRankingListPopup::SetActive(false);
}

namespace {
// Rewards made here all name the same item, so a notice that adds them up can be checked with a
// single sum.
std::shared_ptr<qoDB::InGameReward> Gems(int32_t free) {
    auto r = std::make_shared<qoDB::InGameReward>();
    r->ItemType = EUtil::ItemType::Currency;
    r->ItemId = 1;
    r->FreeAmount = free;
    return r;
}
// A tier notice from prev to change; which of the two is higher decides between promotion and
// demotion. Rewards can be absent or an empty list, and tests use both.
std::shared_ptr<qoDB::UserArenaTierConfirm> TierNotice(int32_t prev, int32_t change, std::optional<qoDB::RewardList> rewards) {
    auto t = std::make_shared<qoDB::UserArenaTierConfirm>();
    t->uiType = EUtil::ArenaSesonType::Tier;
    t->prevTier = prev;
    t->changeTier = change;
    t->rewards = std::move(rewards);
    return t;
}
// Start and end notices share these values: season 5, rank 17, tier 4, and points going from 1320
// to 1000. Each popup shows its own part of them.
std::shared_ptr<qoDB::UserArenaSeasonConfirm> SeasonNotice(EUtil::ArenaSesonType type, std::optional<qoDB::RewardList> rewards) {
    auto s = std::make_shared<qoDB::UserArenaSeasonConfirm>();
    s->uiType = type;
    s->season = 5;
    s->ranking = 17;
    s->prevTier = 4;
    s->prevPoint = 1320;
    s->changePoint = 1000;
    s->rewards = std::move(rewards);
    return s;
}
// Finds the timed behaviour that switches the given effect and tells whether it is enabled, which
// is how the popup picks success or failure. Inactive objects are searched too, as the effect may
// not have started yet. With no such behaviour the answer is false.
bool EffectOn(UITierChangePopup& p, const ArenaGo& vfx) {
    for (ActiveTime* a : p.direction->GetComponentsInChildren<ActiveTime>(true))
        if (a->activeObject == vfx) return a->enabled();
    return false;
}
}  // namespace

// Adds to the arena fixture what the season notices read: the texts, a colosseum table with only
// tiers 3 and 4, and the login state's arena type, which picks the table. Both overrides call the
// base, setup before their own steps and teardown after them, so the reward list is closed before
// the shared state is cleared.
class ArenaNoticeTest : public ArenaScreenTest {
protected:
    static std::string TierRow(int id, const std::string& title) {
        const std::string n = std::to_string(id);
        return R"({"id":)" + n + R"(,"dropPoint":0,"minPoint":0,"maxPoint":0,"winRewardGroupId":0,"loseRewardGroupId":0,)"
               R"("rewardWinPoint":0,"rewardLosePoint":0,"seasonRewardGroupId":0,"tierPromotionRewardGroupId":0,)"
               R"("tierTitle":")" + title + R"(","tierIcon":"Icon_Tier_)" + n + R"(","numberIcon":)" + n +
               R"(,"topRank":0,"isTopNew":0})";
    }
    void SetUp() override {
        ArenaScreenTest::SetUp();
        Texts({{"Txt_Arena_Tier_Increase", "Up to {0}"}, {"Txt_Arena_Tier_Decrease", "Down to {0}"},
               {"Txt_Tier_Silver", "Silver"}, {"Txt_Tier_Gold", "Gold"}, {"Txt_Rank_Season", "Season {0}"},
               {"Txt_Colosseum_Point_Reset", "Colosseum reset"}, {"Txt_Arena_Point_Reset", "Arena reset"}});
        ArenaDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"colosseumTier":[)" + TierRow(3, "Txt_Tier_Silver") + "," + TierRow(4, "Txt_Tier_Gold") + "]}"));
        CFunc::Login.ArenaSeasonUIType = EUtil::ArenaSesaonUIType::Colosseum;
    }
    void TearDown() override {
        UIStoreResultPopup::SetActive(false);
        ArenaScreenTest::TearDown();
    }
};

TEST_F(ArenaNoticeTest, TheSeasonNoticesPlayOnePopupAtATimeUntilTheQueueIsEmpty) {
    // A demotion without rewards, then a season start. Without rewards the reward list between the
    // two is skipped, so leaving the first notice leads straight to the second.
    CFunc::Login.ArenaSeasonPopupList = {TierNotice(4, 3, std::nullopt), SeasonNotice(EUtil::ArenaSesonType::Start, std::nullopt)};
    ArenaHub::UserArenaConfirmPopupOpen();
    EXPECT_TRUE(UITierChangePopup::GetActive());
    EXPECT_FALSE(UISeasonStartPopup::GetActive());
    // A second call while one is open shows nothing more.
    ArenaHub::UserArenaConfirmPopupOpen();
    // A notice leaves the queue when it is shown: of two, one remains after the first call, and
    // the repeated call must not take it as well.
    EXPECT_EQ(CFunc::Login.ArenaSeasonPopupList.size(), 1u);
    UITierChangePopup::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIStoreResultPopup::GetActive()) << "nothing was granted";
    ASSERT_TRUE(UISeasonStartPopup::GetActive());
    UISeasonStartPopup* start = UISeasonStartPopup::GetInst();
    EXPECT_EQ(start->label_seasonTitle->text(), "Season 5");
    // The description follows the arena type set in the setup, here the colosseum's. Points are
    // written with a thousands separator, "1,320".
    EXPECT_EQ(start->label_seasonDesc->text(), "Colosseum reset");
    EXPECT_EQ(start->label_prevPoint->text(), "1,320");
    EXPECT_EQ(start->label_nextPoint->text(), "1,000");
    start->OnClick_Exit();
    Frame();
    EXPECT_TRUE(CFunc::Login.ArenaSeasonPopupList.empty());
    // Once the last notice is closed the arena type falls back to None, so later notices have to
    // set it again.
    EXPECT_EQ(CFunc::Login.ArenaSeasonUIType, EUtil::ArenaSesaonUIType::None);
}

TEST_F(ArenaNoticeTest, APromotionShowsTheNewTierAndItsRewardsThenTheRewardListThenTheNextNotice) {
    CFunc::Login.ArenaSeasonPopupList = {TierNotice(3, 4, qoDB::RewardList{Gems(100), Gems(50)}),
                                         SeasonNotice(EUtil::ArenaSesonType::Start, std::nullopt)};
    ArenaHub::UserArenaConfirmPopupOpen();
    UITierChangePopup* p = UITierChangePopup::GetInst();
    ASSERT_TRUE(p && UITierChangePopup::GetActive());
    EXPECT_EQ(p->label_Before->text(), "3");
    EXPECT_EQ(p->label_After->text(), "4");
    // The promotion from 3 to 4 must enable the success effect alone. Checking both rules out a
    // popup that plays the two together.
    EXPECT_TRUE(EffectOn(*p, p->vfx_Success));
    EXPECT_FALSE(EffectOn(*p, p->vfx_Failed));
    EXPECT_EQ(p->label_SuccessTier->text(), "Up to Gold");
    EXPECT_EQ(p->spr_SuccessRewardIcon->spriteName(), UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, 1));
    EXPECT_TRUE(p->spr_SuccessRewardIcon->gameObject()->activeSelf());
    // The popup has room for one amount, so the two rewards of the same item are added: 100 + 50 =
    // 150. The reward list afterwards keeps them as two entries.
    EXPECT_EQ(p->label_SuccessRewardNum->text(), "150");
    p->OnClick_Exit();
    Frame();
    ASSERT_TRUE(UIStoreResultPopup::GetActive()) << "the granted rewards are listed once more";
    EXPECT_EQ(UIStoreResultPopup::GetInst()->IngameRewards.size(), 2u);
    EXPECT_FALSE(UISeasonStartPopup::GetActive());
    // Closing the reward list, and not the tier popup, is what brings up the next notice here, so
    // the season start must still be hidden until this click.
    UIStoreResultPopup::GetInst()->OnCloseClick();
    Frame();
    EXPECT_TRUE(UISeasonStartPopup::GetActive());
}

TEST_F(ArenaNoticeTest, ADemotionShowsTheFailureWithTheLowerTiersTitle) {
    // The reward list is present but empty, unlike the absent one in the first test. Both must
    // lead past the reward popup.
    CFunc::Login.ArenaSeasonPopupList = {TierNotice(4, 3, qoDB::RewardList{})};
    ArenaHub::UserArenaConfirmPopupOpen();
    UITierChangePopup* p = UITierChangePopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_FALSE(EffectOn(*p, p->vfx_Success));
    EXPECT_TRUE(EffectOn(*p, p->vfx_Failed));
    // The text names the tier the player lands in: tier 3 has the title key of "Silver". The
    // success label stays empty.
    EXPECT_EQ(p->label_FailTier->text(), "Down to Silver");
    EXPECT_EQ(p->label_SuccessTier->text(), "");
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIStoreResultPopup::GetActive()) << "an empty reward list shows no list";
}

TEST_F(ArenaNoticeTest, TheSeasonEndShowsItsTierPointsRankingAndRewardsByTheirCount) {
    struct Case {
        size_t rewards;
        bool first, second;
    } cases[] = {{0, false, false}, {1, true, false}, {2, true, true}, {3, true, true}};
    for (const Case& c : cases) {
        qoDB::RewardList list;
        for (size_t i = 0; i < c.rewards; ++i) list.push_back(Gems(static_cast<int32_t>(10 * (i + 1))));
        // The type has to be set in every round: when a round's queue runs empty, it is put back
        // to None and the tier texts would have no table.
        CFunc::Login.ArenaSeasonUIType = EUtil::ArenaSesaonUIType::Colosseum;
        CFunc::Login.ArenaSeasonPopupList = {SeasonNotice(EUtil::ArenaSesonType::End, list)};
        ArenaHub::UserArenaConfirmPopupOpen();
        UISeasonEndPopup* p = UISeasonEndPopup::GetInst();
        ASSERT_TRUE(p);
        EXPECT_EQ(p->label_TierNumber->text(), "4");
        // The shown tier is the notice's earlier one, 4, whose title is "Gold". The points are the
        // earlier ones too and, unlike in the season start, carry no separator.
        EXPECT_EQ(p->label_Grade->text(), "Gold");
        EXPECT_EQ(p->label_Point->text(), "1320");
        EXPECT_EQ(p->label_Ranking->text(), "17");
        EXPECT_EQ(p->spr_RewardIcon->gameObject()->activeSelf(), c.first) << c.rewards;
        EXPECT_EQ(p->spr_RewardIcon2->gameObject()->activeSelf(), c.second) << c.rewards;
        if (c.rewards == 2) {
            // Amounts grow by ten, so the second slot must show 20, the second reward's amount,
            // and not the first one's 10.
            EXPECT_EQ(p->label_RewardNum2->text(), "20");
        }
        // With more than two the template's icons stay untouched.
        if (c.rewards == 3) {
            // With three rewards the icons count as shown because the template has them on, while
            // the amount stays empty: the popup fills its slots for one or two rewards only.
            EXPECT_EQ(p->label_RewardNum->text(), "");
        }
        p->OnClick_Exit();
        Frame();
        // The reward list opens after the season end exactly when something was granted. It then
        // lists all three of the last case, which the popup could not.
        EXPECT_EQ(UIStoreResultPopup::GetActive(), c.rewards > 0) << c.rewards;
        // The list is closed and a frame runs before the next round, or its being open would be
        // taken for that round's result.
        UIStoreResultPopup::SetActive(false);
        Frame();
    }
}

TEST_F(ArenaNoticeTest, OtherArenasReadTheirOwnTableOrNone) {
    // The mayhem arena's season start names the arena's reset.
    CFunc::Login.ArenaSeasonUIType = EUtil::ArenaSesaonUIType::MayHemArena;
    CFunc::Login.ArenaSeasonPopupList = {SeasonNotice(EUtil::ArenaSesonType::Start, std::nullopt)};
    ArenaHub::UserArenaConfirmPopupOpen();
    ASSERT_TRUE(UISeasonStartPopup::GetInst());
    EXPECT_EQ(UISeasonStartPopup::GetInst()->label_seasonDesc->text(), "Arena reset");
    // The start notice is closed and a frame runs before the type and queue are set anew; while a
    // notice is open, another call shows nothing.
    UISeasonStartPopup::SetActive(false);
    Frame();
    // An arena outside the four tables: no tier texts and no icons.
    CFunc::Login.ArenaSeasonUIType = EUtil::ArenaSesaonUIType::NoSpellArena;
    // Tiers 3 and 4 do exist in the loaded colosseum table. The empty labels therefore show that
    // this arena does not borrow from another's table.
    CFunc::Login.ArenaSeasonPopupList = {TierNotice(3, 4, std::nullopt)};
    ArenaHub::UserArenaConfirmPopupOpen();
    UITierChangePopup* p = UITierChangePopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->label_Before->text(), "");
    EXPECT_EQ(p->label_After->text(), "");
    EXPECT_FALSE(p->tex_AfterTierIcon->mainTexture);
    EXPECT_FALSE(p->spr_SuccessRewardIcon->gameObject()->activeSelf());
}

TEST_F(ArenaScreenTest, ThePremiumTierRewardPopupOpensEmptyAndCloses) {
    // The popup gets points and a tier, yet its grid has no rows. The test fixes this empty state
    // and that leaving closes it.
    UIHighArenaRewardPopup::InitUI(1320, 4);
    UIHighArenaRewardPopup* p = UIHighArenaRewardPopup::GetInst();
    ASSERT_TRUE(p && UIHighArenaRewardPopup::GetActive());
    EXPECT_EQ(p->grid_TierReward->transform()->childCount(), 0);
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIHighArenaRewardPopup::GetActive());
}

TEST_F(ArenaScreenTest, AConditionRowChecksOnlyAReachedCondition) {
    engine::GameObject* row = engine::Templates::Instantiate("listitem/ListItem_ConditionDesc");
    ASSERT_TRUE(row);
    auto* item = row->GetComponent<UIListItem_ConditionDesc>();
    ASSERT_TRUE(item);
    item->Initialize("Clear with 3 water units", true);
    EXPECT_EQ(item->label_Desc->text(), "Clear with 3 water units");
    EXPECT_TRUE(item->go_Check->activeSelf());
    // The same row is filled a second time, as a reused one would be, so the check mark has to be
    // switched off and its background kept.
    item->Initialize("Clear in 5 turns", false);
    EXPECT_FALSE(item->go_Check->activeSelf());
    EXPECT_TRUE(item->go_CheckBg->activeSelf());
    engine::Object::DestroyImmediate(row);
}

TEST_F(ArenaScreenTest, AnArenaChecksItsDeckBeforeItsInfo) {
    manager->savedEmits.clear();
    // With no cached deck the arena's info has to wait: only the deck list is asked for now, and
    // the reply carries on from there.
    ArenaHub::GoArena(EUtil::UserContents::FairArena);
    EXPECT_TRUE(Asked("deck:list")) << "no deck of the fair arena is cached";
    EXPECT_FALSE(Asked("fairArena:info"));
    Recv("deck:list", R"({"res":0,"data":{"decks":[{"id":5,"mode":80,"slot":0,"name":"F","skillSymbolId":0,)"
                      R"("units":[{"pos":1,"unit":1001}],"skills":[]}]}})");
    EXPECT_TRUE(Asked("fairArena:info")) << "the deck list's after-action asks for the arena";
    manager->savedEmits.clear();
    // The second visit finds the deck from the reply above, so it must skip the list and ask for
    // the info once. The requests were cleared before it, so the counts cover this visit alone.
    ArenaHub::GoArena(EUtil::UserContents::FairArena);
    EXPECT_EQ(Count("deck:list"), 0u) << "the cached deck is used";
    EXPECT_EQ(Count("fairArena:info"), 1u);
}

// A tutorial's targets on each open arena screen: the hub's real-time entry, the outdoor list's
// rows (the first, pressed, enters the colosseum), the colosseum's opponents and defence deck
// (whose press opens the defence formation), the premium arena's tier, battle, ranking tab and
// daily reward, the fair arena's tier bar and battle button.
// An arena row of the hub carries the hot-time badge of its arena: shown while a colosseum hot
// time runs on the colosseum's row, never on an arena without a battle kind.
TEST_F(ArenaScreenTest, TheHubsArenaRowShowsItsHotTime) {
    // The clock is set to a Monday at 20:00, which meets all three conditions of the hot time
    // below: the dates from 1 December to 1 January, day "1" and the hours from 19:00 to 21:00.
    const base::DateTime monday(2026, 12, 28, 20, 0, 0);
    // The clock hook is global and would stay for later tests, so it is taken out again at the
    // end.
    qoDB::StateServices::hooks().localNow = [monday] { return monday; };
    t->HottimeInfos = qoTables::List<qoDB::HotTimeEventInfo>{qoDB::HotTimeEventInfo::GetHotTimeEventInfo(SocketJSONObject::Create(
        R"({"id":1,"type":3,"startdate":"2026-12-01T00:00:00","enddate":"2027-01-01T00:00:00","dayofweek":"1",)"
        R"("starttime":"2026-12-28T19:00:00","endtime":"2026-12-28T21:00:00","addrate":50,"title":"HT","timedesc":"TD",)"
        R"("icon":"I","eventdesc":"Arena_Bonus","remainTime":-1})"))};
    UIOutDoor_PVP::SetActive(true);
    UIOutDoor_PVP* hub = UIOutDoor_PVP::GetInst();
    ASSERT_TRUE(hub);
    hub->Initialize(qoDB::UserContentsInfo{});
    UIListItem_OutDoor_PVP* colosseum = hub->GetUIListItem(EUtil::UserContents::Colloseum);
    UIListItem_OutDoor_PVP* mayhem = hub->GetUIListItem(EUtil::UserContents::MayhemArena);
    ASSERT_TRUE(colosseum && colosseum->hotTime && mayhem && mayhem->hotTime);
    // The colosseum must be open first, so the badge is checked on a row that can be entered.
    ASSERT_FALSE(colosseum->IsLocked());
    EXPECT_TRUE(colosseum->hotTime->gameObject()->activeSelf());
    EXPECT_EQ(colosseum->hotTime->label_Reward->text(), "Arena_Bonus");
    EXPECT_FALSE(mayhem->hotTime->gameObject()->activeSelf());
    t->HottimeInfos.reset();
    // The hot times are read when a row is initialised. Clearing them changes nothing on screen
    // until the row is filled again.
    colosseum->Initialize(qoDB::UserContentsInfo{});
    EXPECT_FALSE(colosseum->hotTime->gameObject()->activeSelf()) << "no hot time runs";
    UIOutDoor_PVP::SetActive(false);
    qoDB::StateServices::hooks().localNow = nullptr;
}

// The hub's rows by their lock and kind, and the selector's two panels, which both follow the
// colosseum: a locked row or panel shows why, a row of no content answers "coming soon", an
// event row is never shown, an open row asks for its arena's deck.
TEST_F(ArenaScreenTest, TheHubsRowsAndTheSelectorsPanelsFollowTheirLocks) {
    using UC = EUtil::UserContents;
    // Replaces all rows of the content lock table. Locked means one row tying the colosseum to a
    // stage the test user has not cleared; an empty table leaves every content open.
    auto lockColosseum = [](bool locked) {
        std::vector<UserContentsOpenData> rows;
        if (locked) {
            UserContentsOpenData r;
            r.Contents = UC::Colloseum;
            r.StageID = 1099999;
            r.Param = 1;
            rows.push_back(r);
        }
        UserDataBase::I().ReplaceRowsForTests(std::move(rows));
    };
    UIOutside::WireReplies();
    // The lock is set before the reply opens the hub, so the rows are built with it.
    lockColosseum(true);
    Recv("contents:arena", R"({"res":0,"data":{}})");
    Frame();
    UIOutDoor_PVP* hub = UIOutDoor_PVP::GetInst();
    ASSERT_TRUE(hub && UIOutDoor_PVP::GetActive());
    UIListItem_OutDoor_PVP* event = hub->GetUIListItem(UC::NoContents);
    UIListItem_OutDoor_PVP* colosseum = hub->GetUIListItem(UC::Colloseum);
    UIListItem_OutDoor_PVP* fair = hub->GetUIListItem(UC::FairArena);
    ASSERT_TRUE(event && colosseum && fair);
    EXPECT_FALSE(event->gameObject()->activeSelf()) << "no event runs";
    // A card reads its arena's name, never the content's code name.
    for (UIListItem_OutDoor_PVP* row : {colosseum, fair})
        for (auto* label : row->gameObject()->GetComponentsInChildren<engine::ui::UILabel>(true))
            EXPECT_NE(label->text(), base::EnumToString(row->contents)) << label->gameObject()->name();
    EXPECT_TRUE(colosseum->IsLocked());
    EXPECT_FALSE(fair->IsLocked());
    manager->savedEmits.clear();
    // A locked row must answer with its reason and stop there; asking for the deck would already
    // be the way into the arena.
    colosseum->OnClick_Enter();
    EXPECT_TRUE(UIContentsLock::GetActive()) << "the lock's reason";
    EXPECT_FALSE(Asked("deck:list"));
    UIContentsLock::SetActive(false);
    // A locked row of no content is not a lock with a reason: it is still to come.
    event->Initialize(qoDB::UserContentsInfo{});
    ASSERT_TRUE(event->IsLocked());
    event->OnClick_Enter();
    EXPECT_TRUE(UINotice_Popup::GetActive());
    EXPECT_FALSE(UIContentsLock::GetActive());
    UINotice_Popup::SetActive(false);
    fair->OnClick_Enter();
    EXPECT_TRUE(Asked("deck:list"));

    // The selector: both panels locked with the colosseum, lit and entered once it opens.
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "open");
        // The lock is changed before the selector opens, and each round closes the selector again,
        // so the panels are always built from the current state.
        lockColosseum(locked);
        UIArena::SetActive(true);
        Frame();
        UIArena* arena = UIArena::GetInst();
        ASSERT_TRUE(arena && arena->com_RealTime && arena->com_Async && arena->com_RealTime->tex_Bg);
        for (ArenaDungeonComponent* panel : {arena->com_RealTime.get(), arena->com_Async.get()}) {
            EXPECT_EQ(panel->obj_Lock->activeSelf(), locked);
            EXPECT_EQ(panel->obj_FxActive->activeSelf(), !locked);
            // Locked titles darken from 224 / 255, about 0.88, to 137 / 255, about 0.54, and the
            // picture is drawn at half brightness.
            EXPECT_FLOAT_EQ(panel->label_Title->color().r, (locked ? 137.0f : 224.0f) / 255.0f);
            EXPECT_FLOAT_EQ(panel->tex_Bg->color().r, locked ? 0.5f : 1.0f);
        }
        manager->savedEmits.clear();
        // One tap, two outcomes: while locked it shows the reason and asks nothing, once open it
        // asks for the deck and shows no reason.
        arena->OnClick_Async();
        EXPECT_EQ(UIContentsLock::GetActive(), locked);
        EXPECT_EQ(Asked("deck:list"), !locked) << "the colosseum's deck";
        UIContentsLock::SetActive(false);
        UIArena::SetActive(false);
        Frame();
    }
    UIOutDoor_PVP::SetActive(false);
    // The lock table is not part of the fixture's teardown, so it is reset here.
    UserDataBase::ResetInstanceForTests();
}

// The hub's rows carry the badge model's marks while it is open (the fair arena's coin limit),
// and touching its guide plays her touch pose, then idle again.
TEST_F(ArenaScreenTest, TheHubsRowsShowTheirMarksAndItsGuideAnswersATouch) {
    NotifyManager::InitailizeNotify();
    // The condition is added before the hub opens, so the fair arena's row must find it when it is
    // filled. The colosseum's row beside it shows that the mark goes to one arena only.
    NotifyManager::Current().AddNotiShowCondition(Notify::NotiShowCondition::ServerOn, 20601, 0);
    UIOutDoor_PVP::SetActive(true);
    UIOutDoor_PVP* hub = UIOutDoor_PVP::GetInst();
    ASSERT_TRUE(hub);
    auto data = engine::MakeSkeletonData("guide", {{"Pose_idle", 1}, {"Pose_Touch", 0.5f}});
    // The guide is hung under the hub's character object before Initialize, so that she is in
    // place when the hub sets itself up.
    auto* guide = engine::ui::Build::Child(hub->obj_Char.get(), "Guide")->AddComponent<engine::SkeletonAnimation>();
    guide->set_skeletonData(data);
    hub->Initialize(qoDB::UserContentsInfo{});
    UIListItem_OutDoor_PVP* fair = hub->GetUIListItem(EUtil::UserContents::FairArena);
    UIListItem_OutDoor_PVP* colosseum = hub->GetUIListItem(EUtil::UserContents::Colloseum);
    ASSERT_TRUE(fair && colosseum && fair->Reddot.Reddot);
    EXPECT_TRUE(fair->Reddot.Reddot->activeSelf());
    EXPECT_FALSE(colosseum->Reddot.Reddot->activeSelf());
    // The condition is taken away while the hub is open and no row is filled again, so the row has
    // to follow the badge model by itself.
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::FairArena_CoinLimit, 0);
    EXPECT_FALSE(fair->Reddot.Reddot->activeSelf());

    hub->OnClick_Char();
    ASSERT_TRUE(guide->state()->GetCurrent(0));
    EXPECT_EQ(guide->state()->GetCurrent(0)->animationName, "Pose_Touch");
    // 30 frames of 0.05 seconds make 1.5 seconds, well past the 0.5 seconds of the touch pose.
    // Idle must follow and loop, or she would stand still after one pass.
    for (int i = 0; i < 30; ++i) Frame(0.05);
    ASSERT_TRUE(guide->state()->GetCurrent(0));
    EXPECT_EQ(guide->state()->GetCurrent(0)->animationName, "Pose_idle");
    EXPECT_TRUE(guide->state()->GetCurrent(0)->loop);
    UIOutDoor_PVP::SetActive(false);
    Frame();
}

TEST_F(ArenaScreenTest, TheTutorialTargetsResolveOnEachOpenArena) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    const struct {
        const char* screen;
        std::function<void()> open;
        std::vector<P> targets;
    } cases[] = {
        {"hub", [] { UIArena::SetActive(true); }, {P::UIArena_Pvp}},
        {"outdoor PvP", [] { UIOutDoor_PVP::SetActive(true); }, {P::UIOutdoor_PVPList}},
        {"colosseum",
         [this] { ColosseumInfo(Player(11, "Red").insert(1, R"("id":9001,"state":0,)")); },
         {P::UIColosseum_DeckList, P::UIColosseum_DefenseDeck}},
        {"premium",
         [] {
             auto me = std::make_shared<qoDB::FairArenaUserChacheData>();
             me->Rank = 7;
             UIArena_High::InitUI(std::make_shared<qoDB::MyPremiumArenaData>(), me, {});
         },
         {P::UIHighArena_Tier, P::UIHighArena_BattleReadyBtn, P::UIHighArena_Ranking, P::UIHighArena_DailyReward}},
        {"fair",
         [] { OpenFair(RunningEvent()); },
         {P::UIFairArena_Tier, P::UIFairArena_BattleReadyBtn}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen);
        // Each target must be null while its screen is closed. Screens stay open from one case to
        // the next, so no case may use a target of a screen opened earlier.
        for (P pos : c.targets) EXPECT_EQ(TutorialFunc::GetAlarmTransform(pos, 0), nullptr) << "before it opens";
        c.open();
        Frame();
        for (P pos : c.targets) ExpectShownTarget(pos);
    }
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIOutdoor_PVPList, 99), nullptr) << "no such row";
    // The outdoor list's first row enters the colosseum, whose deck is asked for first.
    manager->savedEmits.clear();
    TutorialFunc::AlarmClickNext(P::UIOutdoor_PVPList, 0);
    EXPECT_TRUE(Asked("deck:list"));
    // This needs the colosseum opened in the loop, which no case has closed. The press leads on to
    // the defence formation.
    TutorialFunc::AlarmClickNext(P::UIColosseum_DefenseDeck, 0);
    Settle();
    ASSERT_TRUE(t->RecentFormationInfo);
    EXPECT_EQ(t->RecentFormationInfo->SlotMode, BSM::Colloseum);
    // These three screens are not closed by the fixture's teardown; the colosseum and the fair
    // arena are.
    UIArena::SetActive(false);
    UIOutDoor_PVP::SetActive(false);
    UIArena_High::SetActive(false);
}

}  // namespace arena_screens_test
