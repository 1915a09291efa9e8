// The guild raid screen headless, its requests recorded by the socket manager and its clock held
// by the test: the spare boss rows, a donation boss opening and closing while the screen is open,
// who may buy one open and for how much, the guild ranking's pages, the season gauge after the
// season, and the member ranking asked for once.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "data/GuildDataBase.h"
#include "data/StateServices.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIDriver.h"
#include "ui/framework/UICommonPopup.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/guild/UIGuildRaidPopup.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "state/GuildRecords.h"
#include "state/RaidRankingRecords.h"
#include "ui/framework/UIScrollView3.h"

namespace guild_raid_screen_test {

namespace {

using Lock = UIGuildRaidPopup::LockType;
using GMT = EUtil::GuildMemberType;

constexpr int32_t kSeason = 4;
// The table in SetUp gives the first stage an openCost of 0 and the second one of 100, which makes
// the second the boss that has to be bought open.
constexpr int32_t kNormalStage = 7001, kDonationStage = 7002;

// Keeps one raid object that the tests and the screen share, so a test changes bosses, season or
// clock in place and the screen reads the change at its next open or update.
class GuildRaidScreenTest : public LobbyTest {
protected:
    // The base set-up comes first, since managers and t are inherited and used right after it.
    // Member reads the player's ObjectID and writes into MyGuild, so both have to be set before it
    // is called at the end.
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        t->Userinfo->ObjectID = 700001;
        // The lambda reads the member at each call, so assigning now is enough to move the
        // screen's time.
        qoDB::StateServices::hooks().localNow = [this] { return now; };
        SocketRequestHooks::Get().toast = [this](const std::string& text) { toasts.push_back(text); };
        GuildDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
            R"({"guildRaidStage":[{"stageId":7001,"aiMonsterId":1100006,"natureId":1,"instantRewardGroupId":1,)"
            R"("guildRaidPatternId":2,"passiveSkillGroupId":1,"enterDirection":0,"skillInfo":"3000001",)"
            R"("storySpine":"Boss_1","openCost":0,"openDays":0},)"
            R"({"stageId":7002,"aiMonsterId":1100002,"natureId":1,"instantRewardGroupId":1,"guildRaidPatternId":1,)"
            R"("passiveSkillGroupId":1,"enterDirection":0,"skillInfo":"3000001","storySpine":"Boss_2",)"
            R"("openCost":100,"openDays":3}]})")));
        raid = std::make_shared<qoDB::UserGuildRaidData>();
        raid->season = kSeason;
        // Three days into the season with four left: tests that do not touch these dates run
        // within a season.
        raid->seasonStart = now.AddDays(-3);
        raid->seasonEnd = now.AddDays(4);
        // The same pointer, not a copy: what Boss adds later through raid is in the player's data
        // too.
        t->GuildRaidData = raid;
        t->MyGuild = std::make_shared<qoDB::Guild>();
        t->MyGuild->gBase = std::make_shared<qoDB::GuildBase>();
        Member(GMT::LEADER);
    }
    // Both hooks captured this fixture, so they are emptied before it is destroyed; a later call
    // would otherwise reach a dead object.
    void TearDown() override {
        qoDB::StateServices::hooks().localNow = nullptr;
        SocketRequestHooks::Get().toast = nullptr;
        GuildDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }

    // Makes the player the guild's sole member with the given rank. The whole list is replaced, so
    // a second call changes the rank instead of adding a row.
    void Member(GMT type) {
        auto me = std::make_shared<qoDB::GuildMember>();
        me->userId = t->Userinfo->ObjectID;
        me->type = type;
        t->MyGuild->guildmemlist = {me};
    }
    // Puts a boss at a row position, counted from 0. The returned record is the one in the raid
    // data, so a test can set its times before opening and read leftAttack back after an update.
    std::shared_ptr<qoDB::UserGuildRaidBossData> Boss(int32_t position, int32_t stage, int32_t leftAttack) {
        auto b = std::make_shared<qoDB::UserGuildRaidBossData>();
        b->stageID = stage;
        b->leftAttack = leftAttack;
        raid->guildRaidBossDataList.Set(position, b);
        return b;
    }
    // Opens the screen, fills it from the current raid data and runs one frame. It hands back null
    // when there is no instance, so callers assert the pointer before using it.
    UIGuildRaidPopup* Open() {
        UIGuildRaidPopup::SetActive(true);
        UIGuildRaidPopup* p = UIGuildRaidPopup::GetInst();
        if (p) p->Initialize();
        Frame();
        return p;
    }
    // Counts the recorded requests of one event since savedEmits was last cleared, not since the
    // previous call.
    int Sent(std::string_view ev) const {
        int n = 0;
        for (const auto& e : socket->savedEmits) n += e.ev == ev ? 1 : 0;
        return n;
    }
    // A reply page of guilds ranked from 1: Rows(2) gives G1 and G2.
    static std::vector<std::shared_ptr<qoDB::UserGuildRankingData>> Rows(int32_t count) {
        std::vector<std::shared_ptr<qoDB::UserGuildRankingData>> rows;
        for (int32_t i = 0; i < count; ++i) {
            auto r = std::make_shared<qoDB::UserGuildRankingData>();
            r->ranking = i + 1;
            r->name = "G" + std::to_string(i + 1);
            rows.push_back(r);
        }
        return rows;
    }

    // A fixed moment that stands still unless a test assigns it, so remaining times come out the
    // same in each run.
    base::DateTime now = base::DateTime(2026, 5, 10, 12, 0, 0);
    SocketManager* socket = nullptr;
    std::shared_ptr<qoDB::UserGuildRaidData> raid;
    std::vector<std::string> toasts;
};

TEST_F(GuildRaidScreenTest, RowsBeyondTheBossesAreHidden) {
    for (int32_t bosses : {1, 2}) {
        // The bosses of the previous pass would otherwise stay in the shared data.
        raid->guildRaidBossDataList.Clear();
        for (int32_t k = 0; k < bosses; ++k) Boss(k, kNormalStage, 1);
        UIGuildRaidPopup* p = Open();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->raidBossItem.size(), 3u);
        // The screen keeps three rows whatever the boss count: with one boss row 0 shows and rows
        // 1 and 2 are hidden.
        for (int32_t k = 0; k < 3; ++k)
            EXPECT_EQ(p->raidBossItem[static_cast<size_t>(k)]->gameObject()->activeSelf(), k < bosses) << bosses << " " << k;
        // Opening selects the first boss without a click.
        EXPECT_EQ(p->SelectedRow(), p->raidBossItem[0].get());
        p->Close();
        Frame();
    }
}

// The arrows move the boss strip a step a frame to its end, where it snaps; a drag of the strip
// (started on a boss) updates the arrows once it is let go.
TEST_F(GuildRaidScreenTest, TheArrowsAndADragMoveTheBossStripAndTheArrowsFollow) {
    for (int32_t k = 0; k < 3; ++k) Boss(k, kNormalStage, 1);
    UIGuildRaidPopup* p = Open();
    ASSERT_TRUE(p && p->sv_Boss);
    // The strip moves by its position and the clip offset goes the other way by the same amount,
    // which holds the visible window in place. The checks below follow both, since moving one
    // alone would shift the window with the strip.
    const auto clipX = [p] { return p->sv_Boss->panel()->clipOffset.x; };
    // At the left end there is nothing further left, so the right arrow stands alone; at the other
    // end it is the reverse.
    EXPECT_FALSE(p->btn_Left->activeSelf());
    EXPECT_TRUE(p->btn_Right->activeSelf());
    p->OnClick_BossSvViewRight();
    RunFrames(30);
    // Thirty frames are more than the way needs, so the exact end value shows that the last step
    // stops there and does not run past it.
    EXPECT_FLOAT_EQ(p->StripX(), p->rightMaxPos);
    EXPECT_FLOAT_EQ(clipX(), p->leftMaxPos - p->rightMaxPos);
    EXPECT_TRUE(p->btn_Left->activeSelf());
    EXPECT_FALSE(p->btn_Right->activeSelf());
    p->OnClick_BossSvViewLeft();
    RunFrames(30);
    EXPECT_FLOAT_EQ(p->StripX(), p->leftMaxPos);
    EXPECT_FLOAT_EQ(clipX(), 0.0f);
    EXPECT_FALSE(p->btn_Left->activeSelf());

    // A drag to the left from the first boss shows the left arrow when it is let go.
    engine::GameObject* boss = p->raidBossItem[0]->transform()->Find("Btn_Boss")->gameObject();
    UICommonPopup::SetActive(false);  // the fixture's inventory reads full at the reward check
    Frame();
    ASSERT_TRUE(engine::ui::UIDriver::Drag(boss, {-150.0f, 0.0f}));
    RunFrames(30);
    // The margin of 10 tells a real move from a strip that sprang back to its start.
    EXPECT_LT(p->StripX(), p->leftMaxPos - 10.0f);
    EXPECT_FLOAT_EQ(clipX(), -p->StripX());  // the view's window stays where it is
    EXPECT_TRUE(p->btn_Left->activeSelf());
}

// The start passes: one more attack and open, no request. The close passes, through its last
// second: locked, its time hidden.
TEST_F(GuildRaidScreenTest, ADonationBossOpensAndClosesWhileTheScreenIsOpen) {
    // No attack is left at first, so the 1 read after the start can come only from the update
    // itself.
    auto boss = Boss(0, kDonationStage, 0);
    // The boss opens 30 seconds from now and closes 60 seconds after that, which lets the test
    // walk the clock through waiting, open and closed.
    boss->startTime = now.AddSeconds(30);
    boss->closeTime = now.AddSeconds(90);
    UIGuildRaidPopup* p = Open();
    ASSERT_TRUE(p);
    UIListItem_GuildRaidBoss* row = p->raidBossItem[0].get();
    ASSERT_EQ(row->LockType(), Lock::DonationLock_StartWait);
    EXPECT_TRUE(row->obj_WaitingLock->activeSelf());
    EXPECT_FALSE(p->btn_BattleReady->activeSelf());
    EXPECT_TRUE(p->obj_DonationLock->activeSelf());
    // Taken after the opening requests; the same count further down shows that neither change of
    // state asked the server.
    const size_t sent = socket->savedEmits.size();

    // One second past the start. UpdateRemainTime is called by hand, as the moved clock alone
    // changes nothing on the screen.
    now = now.AddSeconds(31);
    p->UpdateRemainTime();
    EXPECT_EQ(row->LockType(), Lock::None);
    EXPECT_EQ(boss->leftAttack, 1);
    EXPECT_FALSE(row->obj_WaitingLock->activeSelf());
    EXPECT_TRUE(row->label_RemainTime->gameObject()->activeSelf());
    EXPECT_TRUE(p->btn_BattleReady->activeSelf());
    EXPECT_FALSE(p->btn_BattleReady_Dis->activeSelf());
    EXPECT_FALSE(p->obj_DonationLock->activeSelf());
    EXPECT_FALSE(p->obj_DonationActive->activeSelf());
    EXPECT_EQ(socket->savedEmits.size(), sent);

    // Less than a second before the close: still open, and the tick must not hang on it.
    now = boss->closeTime.AddMilliseconds(-400);
    p->UpdateRemainTime();
    EXPECT_EQ(row->LockType(), Lock::None);
    now = boss->closeTime.AddSeconds(1);
    p->UpdateRemainTime();
    EXPECT_EQ(row->LockType(), Lock::DonationLock);
    EXPECT_FALSE(row->label_RemainTime->gameObject()->activeSelf());
    EXPECT_FALSE(row->obj_WaitingLock->activeSelf());
    EXPECT_TRUE(row->obj_Lock->activeSelf());
    EXPECT_TRUE(p->btn_BattleReady_Dis->activeSelf());
    EXPECT_TRUE(p->obj_DonationLock->activeSelf());
    // Closing locks the row but leaves the attack count as the start had set it.
    EXPECT_EQ(boss->leftAttack, 1);
    EXPECT_EQ(socket->savedEmits.size(), sent);
}

TEST_F(GuildRaidScreenTest, AScreenOpenedInTheLastSecondOfADonationShowsItOpen) {
    auto boss = Boss(0, kDonationStage, 1);
    boss->startTime = now.AddHours(-1);
    // With 300 milliseconds left the remaining time is zero in whole seconds, yet the close has
    // not passed, so the row has to open unlocked.
    boss->closeTime = now.AddMilliseconds(300);
    UIGuildRaidPopup* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->raidBossItem[0]->LockType(), Lock::None);
}

// A locked donation boss: an ordinary member learns the guild's coins, a leader or vice leader
// chooses days to buy.
TEST_F(GuildRaidScreenTest, ALockedDonationBossOffersThePurchaseOnlyToTheLeaders) {
    auto boss = Boss(0, kDonationStage, 0);
    // Both times lie in the past, so the lock is the one that asks for a purchase and not the one
    // waiting for a start.
    boss->startTime = now.AddDays(-5);
    boss->closeTime = now.AddDays(-1);
    struct Case {
        GMT type;
        bool slider;
    } cases[] = {{GMT::MEMBER, false}, {GMT::LEADER, true}, {GMT::VICE_LEADER, true}};
    for (const auto& c : cases) {
        // The rank is set before the screen opens, so that each pass is built for its own viewer.
        Member(c.type);
        UIGuildRaidPopup* p = Open();
        ASSERT_TRUE(p);
        ASSERT_EQ(p->raidBossItem[0]->LockType(), Lock::DonationLock);
        p->OnClick_BattleReady_Dis();
        Frame();
        // Exactly one of the two popups opens for a rank: the slider to buy days or the coin
        // information.
        EXPECT_EQ(UISliderBuyPopup::GetActive(), c.slider) << static_cast<int>(c.type);
        EXPECT_EQ(UIGuildDonationInfoPopup::GetActive(), !c.slider) << static_cast<int>(c.type);
        // Whatever opened is closed before the next pass. A slider left from the leader would
        // satisfy the vice leader's check without having been opened for him.
        if (UISliderBuyPopup::GetActive()) UISliderBuyPopup::GetInst()->Close();
        if (UIGuildDonationInfoPopup::GetActive()) UIGuildDonationInfoPopup::GetInst()->Close();
        p->Close();
        Frame();
    }
}

TEST_F(GuildRaidScreenTest, DaysBeyondTheGuildsCoinsAreRefusedOnTheClient) {
    auto boss = Boss(0, kDonationStage, 0);
    boss->startTime = now.AddDays(-5);
    boss->closeTime = now.AddDays(-1);
    // At 100 coins a day, three days cost 300 and exceed the 250 here, while two cost 200 and go
    // through.
    t->MyGuild->gBase->donation = 250;
    UIGuildRaidPopup* p = Open();
    ASSERT_TRUE(p);
    UIListItem_GuildRaidBoss* row = p->raidBossItem[0].get();
    row->BuyDonation(3);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Err_Popup_Lack_Currency"));
    EXPECT_EQ(Sent("guildRaid:donationOpen"), 0);
    // Zero days send nothing and give no message either: the toast count is still 1 at the end.
    row->BuyDonation(0);
    EXPECT_EQ(Sent("guildRaid:donationOpen"), 0);
    row->BuyDonation(2);
    ASSERT_EQ(Sent("guildRaid:donationOpen"), 1);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(socket->savedEmits.back().data->GetFieldInt("stageId", 0), kDonationStage);
}

// The next page is asked for when the last row of whole pages is filled, and only then.
TEST_F(GuildRaidScreenTest, TheGuildRankingAsksTheNextPageAtTheLastRowOfWholePages) {
    Boss(0, kNormalStage, 1);
    struct Case {
        int32_t rows;
        // How many further pages the scroll should request. Ten rows fill a page, so more may
        // follow; seven leave it short, which ends the ranking.
        int asked;
    } cases[] = {{10, 1}, {7, 0}};
    for (const auto& c : cases) {
        // Rows kept from the previous pass would add to the count and change where the last row
        // lies.
        raid->totalGuildRankingList.clear();
        UIGuildRaidPopup* p = Open();
        ASSERT_TRUE(p);
        engine::Transform* tab = p->transform()->Find("Toggle_AllGuild");
        ASSERT_TRUE(tab);
        p->OnClick_Toggle(tab->gameObject());
        // Choosing the tab sends the first request, for page 0; the reply is then handed in
        // directly, as no server answers here.
        ASSERT_EQ(Sent("guildRaid:guildRanking"), 1);
        EXPECT_EQ(socket->savedEmits.back().data->GetFieldInt("page", -1), 0);
        p->RecvTotalRanking(kSeason, Rows(c.rows), nullptr, false);
        Frame();
        EXPECT_EQ(p->RankRowCount(), c.rows);
        EXPECT_EQ(Sent("guildRaid:guildRanking"), 1) << "the rows in view before the last ask nothing";
        // Scrolled to the end as a finger would, the list filling its rows on the way.
        auto* spring = p->rankList->gameObject()->AddComponent<engine::ui::SpringPanel>();
        spring->set_enabled(false);
        p->rankList->Springer = spring;
        // The index counts from 0, so ten rows are scrolled to row 9.
        p->rankList->FocusOnChild(c.rows - 1);
        // Runs enough frames for the scroll to settle and for a wrong request to show up in the
        // short list's case.
        for (int i = 0; i < 200; ++i) Frame();
        // Two requests in all for ten rows, the first page and the next, and still one for seven.
        ASSERT_EQ(Sent("guildRaid:guildRanking"), 1 + c.asked) << c.rows;
        if (c.asked) {
            EXPECT_EQ(socket->savedEmits.back().data->GetFieldInt("page", -1), 1);
        }
        p->Close();
        Frame();
        // The counts above expect to start from zero on each pass.
        socket->savedEmits.clear();
    }
}

TEST_F(GuildRaidScreenTest, TheSeasonGaugeAfterTheSeason) {
    Boss(0, kNormalStage, 1);
    raid->seasonStart = now.AddDays(-10);
    raid->seasonEnd = now.AddDays(-1);
    // No next season is known, so there is no time to count down to: the text is empty and the
    // gauge stands full.
    raid->nextSeason = -1;
    UIGuildRaidPopup* p = Open();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->label_SeasonTime->text(), "");
    EXPECT_FLOAT_EQ(p->pb_Season->value(), 1.0f);
    EXPECT_TRUE(p->obj_guildRaid_Fin->activeSelf());
    // A known next season: its text, and the pause's elapsed share (a day of four).
    raid->nextSeason = kSeason + 1;
    // The pause runs from yesterday to three days ahead, four days with one elapsed, so the gauge
    // reads 1 / 4 = 0.25.
    raid->nextSeasonStart = now.AddDays(3);
    p->SetSeasonRemainTime();
    // A find at position 0 tests the beginning alone; the time written after the label is left
    // open.
    EXPECT_EQ(p->label_SeasonTime->text().rfind(qoLocalization::Get("Txt_GuildRaid_NextSeason") + " ", 0), 0u);
    EXPECT_NEAR(p->pb_Season->value(), 0.25f, 1e-4);
}

TEST_F(GuildRaidScreenTest, TheMemberRankingIsAskedForOnceEvenWhenItCameBackEmpty) {
    Boss(0, kNormalStage, 1);
    UIGuildRaidPopup* p = Open();
    ASSERT_TRUE(p);
    // Opening the screen already asks for the member ranking, so the count starts at 1 before any
    // tab is touched.
    ASSERT_EQ(Sent("guildRaid:memberRanking"), 1);
    // An empty list is an answer too. A screen that judged by whether it has rows would ask again
    // on the way back to this tab.
    p->RecvMemberRanking(kSeason, {});
    engine::Transform* all = p->transform()->Find("Toggle_AllGuild");
    engine::Transform* mine = p->transform()->Find("Toggle_MyGuild");
    ASSERT_TRUE(all && mine);
    p->OnClick_Toggle(all->gameObject());
    p->OnClick_Toggle(mine->gameObject());
    // Going to the other tab and back added no request, and the last check shows that the tab did
    // change back.
    EXPECT_EQ(Sent("guildRaid:memberRanking"), 1);
    EXPECT_EQ(p->currentToggleType, UIGuildRaidPopup::RankingToggle::MyGuildRanking);
}

}  // namespace

}  // namespace guild_raid_screen_test
