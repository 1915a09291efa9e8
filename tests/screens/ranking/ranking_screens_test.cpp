// The ranking screens on the formation fixture (a socket manager that keeps its requests): the hub
// from its info reply, the list's rows, medals and page arrows, a reply while the list is open,
// the guild war's page count, the first-reach claims, and the hall of fame's views and claims.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../adventure/AdventureTestSupport.h"
#include "core/CFunc_LinkFlags.h"
#include "screens/ranking/UIFameHallPopup.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "screens/ranking/UIRanking.h"
#include "engine/ui/UIButton.h"
#include "state/RaidRankingRecords.h"
#include "ui/framework/UI.h"

namespace ranking_screens_test {

namespace {

using RK = Ranking::Kind;

// Fixture for the ranking popups. A test feeds a server reply in with Recv, runs a Frame so that
// the popup opens or redraws, then reads the popup's public fields and the requests held in
// manager->savedEmits. Tests clear savedEmits just before an action when the requests sent earlier
// must not count towards the check.
class RankingScreenTest : public AdventureTest {
protected:
    // The popups are static singletons and would stay open into the next test, so they are closed
    // here, the hub last. The Frame lets the closing run while the scene still exists, which is
    // why it comes before the base TearDown.
    void TearDown() override {
        UIFameHallPopup::SetActive(false);
        UIRankingRewardPopup::SetActive(false);
        UIRankingListPopup::SetActive(false);
        UIRanking::SetActive(false);
        Frame();
        AdventureTest::TearDown();
    }
    // Counts requests by name whatever their arguments: rfind with position 0 is a starts-with
    // test. A prefix also matches longer names, so "worldRanking:normalStage" would count
    // "worldRanking:normalStageAchieve" as well.
    size_t Count(const std::string& prefix) const {
        // One local vector supplies both begin and end; two separate Emits() calls could give
        // iterators of two different containers.
        const auto e = Emits();
        return static_cast<size_t>(std::count_if(e.begin(), e.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
    // Compares the whole saved string: request name, one space, then the JSON arguments in the
    // order they were written. An extra argument or another key order therefore fails the check.
    // It does not tell how often the request was sent; use Count for that.
    bool Asked(const std::string& request) const {
        const auto e = Emits();
        return std::find(e.begin(), e.end(), request) != e.end();
    }
    // The name goes into the JSON unescaped, so it must not hold a quote or a backslash. The exact
    // text "portrait":0 matters too: the portrait test below searches for it and replaces it.
    static std::string User(int id, const std::string& name) {
        return R"({"userId":)" + std::to_string(id) + R"(,"name":")" + name +
               R"(","exp":0,"portrait":0,"guildId":0,"guildName":"","guildmarkIcon":0,"guildmarkBackground":0})";
    }
    // Builds the rankers array in the order given, so a test can send ranks unsorted. The other
    // values derive from the rank: rank 3 becomes battle power 300, user id 3 and name "P3". An
    // empty vector gives "[]".
    static std::string Rankers(const std::vector<int>& ranks) {
        std::string s = "[";
        for (size_t i = 0; i < ranks.size(); ++i)
            s += (i ? "," : "") + std::string(R"({"ranking":)") + std::to_string(ranks[i]) + R"(,"battlePower":)" +
                 std::to_string(100 * ranks[i]) + R"(,"user":)" + User(ranks[i], "P" + std::to_string(ranks[i])) + "}";
        return s + "]";
    }
    // Builds first-reach entries from their reward flags, where 1 is claimed and 0 is still to
    // claim. Ids count from 1 and stages from 1010001, so {1, 0, 0} gives stages 1010001 to
    // 1010003 with the first one claimed.
    static std::string Achieve(const std::vector<int>& rewards) {
        std::string s = "[";
        for (size_t i = 0; i < rewards.size(); ++i)
            s += (i ? "," : "") + std::string(R"({"id":)") + std::to_string(i + 1) + R"(,"stageId":)" +
                 std::to_string(1010001 + i) + R"(,"reward":)" + std::to_string(rewards[i]) +
                 R"(,"rewardGroupId":0,"user":)" + User(static_cast<int>(i + 1), "A") + "}";
        return s + "]";
    }
    // The reply to a successful claim. Its stageId is fixed at 1010002, the second entry that
    // Achieve builds, and the season claims below reuse the same text.
    static std::string Rewarded() {
        return R"({"res":0,"data":{"reward":{"items":[{"id":0,"itemId":2,"itemType":1,"freeAmount":5,"paidAmount":0,)"
               R"("groupId":0,"isHotevent":false}]},"stageId":1010002,"updateAlerts":[]}})";
    }
};

}  // namespace

TEST_F(RankingScreenTest, TheListOrdersItsRowsByRankAndGivesTheFirstThreeTheirOwnMedal) {
    // The guild's name is its master's typing: shown as typed, never as mark-up.
    t->Userinfo->guildId = 7;
    // The player's own data is set before the reply arrives, because the list's own line is filled
    // from it when the popup opens.
    t->Userinfo->guildName = "[ff0000]Red";
    // The own line's large portrait, named after the portrait unit's model (this fixture has no
    // icon pictures: the load is asked for and its failure logged).
    t->Userinfo->Portrait = 1001;
    // The ranks come as 3, 1, 2, 4, so neither the arrival order nor its reverse would pass. A
    // myRanking of 0 stands for a player without a rank.
    Recv("worldRanking:normalBattlePower",
         R"({"res":0,"data":{"page":1,"myRanking":0,"myBattlePower":1200,"rankers":)" + Rankers({3, 1, 2, 4}) + "}}");
    Frame();
    UIRankingListPopup* w = UIRankingListPopup::GetInst();
    // ASSERT rather than EXPECT, since the lines below dereference w and a null pointer would
    // crash the whole test program.
    ASSERT_TRUE(w && UIRankingListPopup::GetActive());
    EXPECT_EQ(w->rankType, RK::TurnBattle);
    ASSERT_EQ(w->RankingList.size(), 4u);
    std::vector<int> order;
    // The order is checked twice: here in the popup's data, then through the grid's children,
    // because the rows on screen could be placed differently from the vector behind them.
    for (const auto& r : w->RankingList) order.push_back(r->ranking);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
    ASSERT_EQ(w->grid->transform()->childCount(), 4);
    // Child indices start at 0, so GetChild(2) is the row of rank 3. It should carry the third
    // medal and 3 * 100 = 300 points.
    auto* third = w->grid->transform()->GetChild(2)->gameObject()->GetComponent<UIListItem_Ranking>();
    ASSERT_TRUE(third);
    EXPECT_EQ(third->spr_Rank->spriteName(), "Icon_Rank_03");
    EXPECT_EQ(third->label_Point->text(), "300");
    EXPECT_EQ(w->label_MyRank->text(), qoLocalization::Get("Txt_UserInfo_Rank_None"));
    EXPECT_EQ(w->label_MyGuild->text(), engine::ui::UILabel::EscapeSymbols("[ff0000]Red"));
    EXPECT_EQ(w->spr_MyRank->spriteName(), "Icon_Rank_04") << "rank 0 gets the plain medal";
    EXPECT_TRUE(Logged(engine::LogType::Log, "MyInitData :: Error Texture Load Error = Icon_Ch_1001_L"));
    // The ranks on both sides of the medal range: -1 and 0 lie below it, 4 is the first one past
    // it and 100 is far beyond. All of them share the plain medal.
    for (int rank : {-1, 0, 4, 100}) EXPECT_EQ(Ranking::MedalName(rank), "Icon_Rank_04") << rank;
    for (int rank : {1, 2, 3}) EXPECT_EQ(Ranking::MedalName(rank), "Icon_Rank_0" + std::to_string(rank));
}

// The colosseum's list has five pages. The left arrow is hidden on the first and the right arrow
// on the last, and a step past either end is pulled back into 1 to 5 before the request goes out.
TEST_F(RankingScreenTest, ThePageArrowsClampAndAskForTheClampedPage) {
    // In the colosseum's reply the player's own result sits in a nested "my" object, unlike the
    // flat myRanking and myBattlePower of the battle power reply above.
    Recv("worldRanking:colosseum", R"({"res":0,"data":{"page":1,"my":{"ranking":7,"value":850},"rankers":)" +
                                       Rankers({1}) + "}}");
    Frame();
    UIRankingListPopup* w = UIRankingListPopup::GetInst();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->label_MyPoint->text(), "850");
    EXPECT_EQ(w->spr_MyPoint->spriteName(), "Icon_Trophy");
    struct Case {
        int page;
        bool left, right;
    };
    for (const Case c : {Case{1, false, true}, Case{3, true, true}, Case{5, true, false}}) {
        // The page is written straight into the field and SetPage redraws from it, so the arrows
        // can be checked without a request and a reply for each page.
        w->nPage = c.page;
        w->SetPage();
        EXPECT_EQ(w->btn_Left->activeSelf(), c.left) << c.page;
        EXPECT_EQ(w->btn_Right->activeSelf(), c.right) << c.page;
        EXPECT_EQ(w->label_PageNum->text(), std::to_string(c.page) + "/5");
    }
    // Opening the list may have left requests behind; from here on, the saved ones come from the
    // two arrow clicks.
    manager->savedEmits.clear();
    w->OnClick_Right();  // on page 5
    EXPECT_EQ(w->nPage, 5);
    w->nPage = 1;
    // From page 1 the left arrow would lead to page 0; it is clamped back to 1, and page 1 is
    // requested even though the number did not change.
    w->OnClick_Left();
    EXPECT_EQ(w->nPage, 1);
    EXPECT_TRUE(Asked(R"(worldRanking:colosseum {"page":5})")) << "the clamped page is asked for again";
    EXPECT_TRUE(Asked(R"(worldRanking:colosseum {"page":1})"));

    // A reply while the list is open keeps its kind and replaces rows and header.
    Recv("worldRanking:colosseum", R"({"res":0,"data":{"page":2,"my":{"ranking":2,"value":900},"rankers":)" +
                                       Rankers({21, 22}) + "}}");
    Frame();
    EXPECT_EQ(w->rankType, RK::Colosseum);
    // The page goes from 1 to 2 through the reply alone. Two children mean that the old row was
    // removed: appending the new ones would have given three.
    EXPECT_EQ(w->nPage, 2);
    EXPECT_EQ(w->grid->transform()->childCount(), 2);
    EXPECT_EQ(w->label_MyPoint->text(), "900");
    EXPECT_EQ(w->spr_MyRank->spriteName(), "Icon_Rank_02");
}

// The guild war's page count is the reply's maxGroup. Two replies reach the same open popup: one
// with maxGroup 3, then one without it, which must bring the count back to 1 instead of keeping
// the 3.
TEST_F(RankingScreenTest, TheGuildWarListTakesItsPageCountFromTheReplyAndAnEmptyListSaysSo) {
    Recv("worldRanking:guildBattle",
         R"({"res":0,"data":{"my":{"id":0,"name":"","markIcon":0,"markBackground":0,)"
         R"("ranking":{"rank":0,"seasonId":0,"guildId":0,"matchGroup":0,"totalPoint":0,"totalScore":0}},)"
         R"("rankers":[],"maxGroup":3}})");
    Frame();
    UIRankingListPopup* w = UIRankingListPopup::GetInst();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->rankType, RK::GuildBattle);
    EXPECT_EQ(w->nMaxPage, 3);
    EXPECT_EQ(w->label_PageNum->text(), "1/3");
    EXPECT_TRUE(w->label_NoList->gameObject()->activeSelf());
    // The player's own guild has an empty name in the reply, as for a player without a guild, and
    // the header shows a dash in its place.
    EXPECT_EQ(w->label_MyName->text(), "-");
    Recv("worldRanking:guildBattle", R"({"res":0,"data":{"my":{"id":0,"name":"","markIcon":0,"markBackground":0,)"
                                     R"("ranking":{"rank":0,"seasonId":0,"guildId":0,"matchGroup":0,"totalPoint":0,"totalScore":0}},)"
                                     R"("rankers":[]}})");
    Frame();
    EXPECT_EQ(w->nMaxPage, 1) << "no group count: one page";
}

// The reply leaves out the mayhem and guild sections altogether, while arena and colosseum both
// name user id 0. That separates a missing section from one that is present but whose user id is
// 0.
TEST_F(RankingScreenTest, TheHubShowsTheTopEntriesAndTheEmptyFormOfAMissingSection) {
    Recv("worldRanking:info", R"({"res":0,"data":{"arena":{"user":)" + User(0, "[b]Zero[/b]") +
                                  R"(,"value":2100},"colosseum":{"user":)" + User(0, "Zero") +
                                  R"(,"value":1800},"tower":{"user":)" + User(5, "Tall") + R"(,"value":42}}})");
    Frame();
    UIRanking* w = UIRanking::GetInst();
    ASSERT_TRUE(w && UIRanking::GetActive());
    // The arena's top entry counts with user id 0; the colosseum's does not.
    EXPECT_EQ(w->sec_Arena->label_Name->text(), engine::ui::UILabel::EscapeSymbols("[b]Zero[/b]"));
    // Values are grouped by thousands, so 2100 reads "2,100". The colosseum's 1800 does not appear
    // at all, because its entry counts as empty.
    EXPECT_EQ(w->sec_Arena->label_Value->text(), "2,100");
    EXPECT_EQ(w->sec_Colosseum->label_Name->text(), "-");
    EXPECT_EQ(w->sec_Colosseum->label_Value->text(), "-");
    EXPECT_EQ(w->sec_Tower->label_Name->text(), "Tall");
    EXPECT_EQ(w->sec_Mayhem->label_Name->text(), "-");
    // An empty guild section shows 0 as its value, not the dash that the empty colosseum section
    // shows.
    EXPECT_EQ(w->sec_Guild->label_Value->text(), "0");
    manager->savedEmits.clear();
    // The night raid is the world raid list with stageId 2, while the arena's list needs no more
    // than a page. Both start on page 1.
    w->OnClick_WorldRaidNight();
    EXPECT_TRUE(Asked(R"(worldRanking:worldRaid {"stageId":2,"page":1})"));
    w->OnClick_Arena();
    EXPECT_TRUE(Asked(R"(worldRanking:premiumArena {"page":1})"));
}

// A guild section carries its guild's mark; an empty one shows the empty picture and no mark. The
// hub, the list and the reward screen each hold the lobby's scene still while open.
TEST_F(RankingScreenTest, TheHubsGuildSectionShowsItsMarkAndTheScreensHoldTheLobbySceneStill) {
    // The flag is cleared first, so that finding it true afterwards proves that the hub has set
    // it.
    CFunc::Link.IsLobbyBattlePause = false;
    // The guild is the one section in this reply. The others take their empty form, which makes
    // the load of Icon_Empty appear in the log.
    Recv("worldRanking:info", R"({"res":0,"data":{"guild":{"id":3002,"name":"Owls","point":12000,"markIcon":6,)"
                              R"("markBackground":8}}})");
    Frame();
    UIRanking* w = UIRanking::GetInst();
    ASSERT_TRUE(w && UIRanking::GetActive());
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);
    ASSERT_TRUE(w->sec_Guild->tex_Mark && w->sec_Guild->tex_MarkBg);
    EXPECT_EQ(w->sec_Guild->label_Name->text(), "Owls");
    EXPECT_EQ(w->sec_Guild->label_Value->text(), "12,000");
    // This fixture has no icon pictures: the loads are asked for.
    EXPECT_TRUE(Logged(engine::LogType::Error, "Guild_Icon_Mark_6"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Icon_Empty")) << "the empty sections' picture";
    EXPECT_FALSE(w->sec_GuildBattle->tex_Mark->gameObject()->activeSelf()) << "no guild war entry: no mark";
    EXPECT_EQ(w->sec_GuildBattle->label_Name->text(), "-");
    for (bool list : {true, false}) {
        // The hub is still open and has already set the flag. Clearing it in each pass means the
        // screen opened in that pass has to set it itself; without this, the check would pass on
        // the hub's work alone.
        CFunc::Link.IsLobbyBattlePause = false;
        if (list)
            Recv("worldRanking:colosseum", R"({"res":0,"data":{"page":1,"my":{"ranking":1,"value":5},"rankers":[]}})");
        else
            UIRankingRewardPopup::Open(1, RK::Tower, 3, nullptr);
        Frame();
        EXPECT_TRUE(list ? UIRankingListPopup::GetActive() : UIRankingRewardPopup::GetActive());
        EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause) << (list ? "list" : "reward");
    }
}

// Follows a claim through its whole path: stage list, reward button, achievers' reply, the row's
// button, claim request, claim reply. The last step must change both the row on screen and the
// entry behind it.
TEST_F(RankingScreenTest, AFirstReachClaimMarksItsRowAndItsEntry) {
    // The player's rank 3 and stage 1010003 come with the list's reply. The achievers' reply does
    // not repeat them, so the reward popup has to get them from the list, as MyRank and StageId
    // check below.
    Recv("worldRanking:normalStage", R"({"res":0,"data":{"page":1,"myRanking":3,"myStageId":1010003,"rankers":[]}})");
    Frame();
    UIRankingListPopup* list = UIRankingListPopup::GetInst();
    ASSERT_TRUE(list && list->btn_Reward->activeSelf());
    list->OnClick_Reward();
    Recv("worldRanking:normalStageAchieve", R"({"res":0,"data":{"achieveUsers":)" + Achieve({1, 0, 0}) + "}}");
    Frame();
    UIRankingRewardPopup* w = UIRankingRewardPopup::GetInst();
    ASSERT_TRUE(w && UIRankingRewardPopup::GetActive());
    EXPECT_EQ(w->MyRank, 3);
    EXPECT_EQ(w->StageId, 1010003);
    ASSERT_EQ(w->grid->transform()->childCount(), 3);
    // Child 1 is the second entry, stage 1010002. It is the first one still to claim, and also the
    // stage that Rewarded() names in its reply.
    auto* row = w->grid->transform()->GetChild(1)->gameObject()->GetComponent<UIListItem_RankingReward>();
    ASSERT_TRUE(row && row->btn_Receive->activeSelf());
    manager->savedEmits.clear();
    row->OnClick_Receive();
    EXPECT_TRUE(Asked(R"(worldRanking:normalReward {"stageId":1010002})"));
    Recv("worldRanking:normalReward", Rewarded());
    Frame();
    // The same row pointer is used before and after the reply, so the claim has to update the
    // existing row in place. A rebuilt grid would leave this pointer pointing at a removed row.
    EXPECT_FALSE(row->btn_Receive->activeSelf());
    EXPECT_TRUE(row->obj_Done->activeSelf());
    EXPECT_EQ(w->RankingRewardList[1]->reward, 1);
    // focusedIndex counts from 1. After the claim the flags are {1, 1, 0}, so the first open entry
    // is at vector index 2 and the focus is 3.
    EXPECT_EQ(w->focusedIndex, 3) << "the first entry still to claim is the third";
    // The entries scroll, and the list is sprung there.
    ASSERT_TRUE(w->scroll_Reward);
    EXPECT_EQ(w->grid->transform()->parent(), w->scroll_Reward->transform());
    auto* spring = w->scroll_Reward->GetComponent<engine::ui::SpringPanel>();
    ASSERT_TRUE(spring);
    // The expected target comes from the hall of fame's own PveFocusY, so the reward popup must
    // scroll by the same formula. The spring's target is compared, not the panel's position, so no
    // frames are needed for the movement to end.
    EXPECT_FLOAT_EQ(spring->target.y, UIFameHallPopup::PveFocusY(3, 3));
}

TEST_F(RankingScreenTest, TheHallOfFameSwitchesViewsOnlyWhenTheyChange) {
    // The view is chosen before the reply, because the reply is what opens the popup and the popup
    // starts on the pending view.
    UIFameHallPopup::PendingView(10);
    Recv("honorRanking:achieveList", R"({"res":0,"data":{"achieveUsers":)" + Achieve({0}) + "}}");
    Frame();
    UIFameHallPopup* w = UIFameHallPopup::GetInst();
    ASSERT_TRUE(w && UIFameHallPopup::GetActive());
    EXPECT_EQ(w->battleSlotMode, 10);
    EXPECT_TRUE(w->obj_Pve->activeSelf());
    manager->savedEmits.clear();
    w->Select(10, 0);
    EXPECT_TRUE(Emits().empty()) << "the view on show is not asked for again";
    w->Select(150, 1);
    // Three Select calls give two requests. The repeated (150, 1) is dropped although no reply has
    // come in between, while (150, 2) is sent because a different day counts as a different view.
    w->Select(150, 1);
    w->Select(150, 2);
    EXPECT_EQ(Count("honorRanking:worldRaidList"), 2u);
    EXPECT_TRUE(Asked(R"(honorRanking:worldRaidList {"day":2})"));
    // A world raid slot without an ended season shows the no-user block, and its claim sends nothing.
    Recv("honorRanking:worldRaidList", R"({"res":0,"data":{"season":0}})");
    Frame();
    EXPECT_TRUE(w->obj_NoUser->activeSelf());
    EXPECT_EQ(w->label_NoUser->text(), qoLocalization::Get("Txt_Fame_Hall_PVP_Season_Count_Error03"));
    EXPECT_FALSE(w->btn_Claim->activeSelf());
    manager->savedEmits.clear();
    // The handler is called directly although the button is hidden, so it has to refuse season 0
    // by itself and not rely on the button being out of reach.
    w->OnClick_Claim();
    EXPECT_EQ(Count("honorRanking:reward"), 0u);
}

// After a first-reach claim the hall of fame's list is centred on the entry after the first one
// still to claim; near the list's end it stops at the end.
TEST_F(RankingScreenTest, AHallOfFameClaimCentresTheListOnTheNextEntryToClaim) {
    // Rows count from 0 here. In the first case claiming row 1 leaves row 2 as the first open one,
    // so row 3 is centred. In the second, claiming row 8 leaves row 9, the last of ten; no row
    // follows it, so the list rests at its end.
    struct Case {
        std::vector<int> rewards;
        int claimed;   // the row claimed
        int centred;   // the row at the view's middle afterwards, or -1: the list's end
    } cases[] = {{{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1, 3}, {{1, 1, 1, 1, 1, 1, 1, 1, 0, 0}, 8, -1}};
    for (const Case& c : cases) {
        UIFameHallPopup::PendingView(10);
        Recv("honorRanking:achieveList", R"({"res":0,"data":{"achieveUsers":)" + Achieve(c.rewards) + "}}");
        Frame();
        UIFameHallPopup* w = UIFameHallPopup::GetInst();
        ASSERT_TRUE(w && w->scroll_Pve && w->grid_Pve);
        auto* row = w->grid_Pve->transform()->GetChild(c.claimed)->gameObject()->GetComponent<UIListItem_RankingReward>();
        ASSERT_TRUE(row);
        row->OnClick_Receive();
        Recv("honorRanking:reward", Rewarded());
        // Sixty frames of 0.05 seconds make three seconds of game time, enough for the spring to
        // come to rest. Measured earlier, the rows would still be moving.
        for (int i = 0; i < 60; ++i) Frame(0.05);
        // In the view's own space: its clip region's middle and bottom against the rows' middles.
        engine::ui::UIPanel* panel = w->scroll_Pve->panel();
        ASSERT_TRUE(panel);
        const auto clip = panel->finalClipRegion();
        engine::Transform* grid = w->grid_Pve->transform();
        // Row positions are world positions, while the clip region is in the panel's local space.
        // Converting them brings both into the same units, whatever the scale of the UI.
        auto at = [&](int32_t i) { return panel->transform()->InverseTransformPoint(grid->GetChild(i)->position()).y; };
        if (c.centred >= 0) {
            EXPECT_NEAR(at(c.centred), clip.y, 1.0f) << c.claimed;
        } else {
            // A row's position is its middle, so half a row height is taken off to reach its lower
            // edge. The clip region holds its centre in y and its height in w, which puts the
            // view's lower edge at y - w / 2.
            EXPECT_NEAR(at(grid->childCount() - 1) - UIFameHallPopup::kPveRowHeight / 2.0f, clip.y - clip.w / 2.0f, 1.0f)
                << "the last row at the bottom";
        }
        // Closed between the cases so that the second one opens with its own entries and a fresh
        // scroll position.
        UIFameHallPopup::SetActive(false);
        Frame();
    }
}

TEST_F(RankingScreenTest, AnArenaSeasonRewardIsClaimedOnceForTheTopEntry) {
    // The stage view with an empty list is just a way to get the popup open; the test itself
    // begins with Select(70, 0).
    UIFameHallPopup::PendingView(10);
    Recv("honorRanking:achieveList", R"({"res":0,"data":{"achieveUsers":[]}})");
    Frame();
    UIFameHallPopup* w = UIFameHallPopup::GetInst();
    ASSERT_TRUE(w);
    manager->savedEmits.clear();
    w->Select(70, 0);
    EXPECT_TRUE(Asked(R"(honorRanking:arenaList {"mode":70,"day":0,"season":0})"));
    // The shared start of both entries stops right before the rank's value, so that each use below
    // can add its own rank and user.
    const std::string entry = R"({"id":71,"reward":0,"rewardGroupId":0,"achieveId":70,"like":2,"ranking":)";
    // The entry of rank 2 is sent first. The name "First" in the top block therefore shows that
    // the top entry is picked by its rank and not by its place in the reply.
    Recv("honorRanking:arenaList", R"({"res":0,"data":{"season":5,"achieveRankers":[)" + entry + R"(2,"user":)" +
                                       User(2, "Second") + "}," + entry + R"(1,"user":)" + User(1, "First") + "}]}}");
    Frame();
    EXPECT_EQ(w->nColloseumSeason, 5);
    EXPECT_TRUE(w->obj_Pvp->activeSelf());
    EXPECT_EQ(w->label_TopName->text(), "First");
    EXPECT_TRUE(w->btn_Claim->activeSelf());
    EXPECT_FALSE(w->btn_ClaimDis->activeSelf());
    w->OnClick_Claim();
    // The targetId is the season number 5 from the reply, not the entry's id 71 or its user's id.
    EXPECT_TRUE(Asked(R"(honorRanking:reward {"mode":70,"targetId":5})"));
    Recv("honorRanking:reward", Rewarded());
    Frame();
    EXPECT_FALSE(w->btn_Claim->activeSelf());
    EXPECT_TRUE(w->btn_ClaimDis->activeSelf());
    manager->savedEmits.clear();
    // Called directly once more after the claim: the handler itself must remember that the season
    // is claimed, since a hidden button does not stop this call.
    w->OnClick_Claim();
    EXPECT_EQ(Count("honorRanking:reward"), 0u) << "a claimed season is not asked for again";
}

// The hall of fame hides the lobby's 3D scene while open. An arena view's top entry shows the
// large portrait of its unit (its failed load logged), its rows the small one; the guild war's
// top block names the guild and no player from the view before.
TEST_F(RankingScreenTest, TheHallOfFamesTopBlockAndRowsShowTheirOwnPortraitsAndNames) {
    CFunc::Link.IsLobbyBattlePause = false;
    UIFameHallPopup::PendingView(10);
    Recv("honorRanking:achieveList", R"({"res":0,"data":{"achieveUsers":[]}})");
    Frame();
    UIFameHallPopup* w = UIFameHallPopup::GetInst();
    ASSERT_TRUE(w);
    EXPECT_TRUE(CFunc::Link.IsLobbyBattlePause);
    std::string first = User(1, "First");
    // The 12 is the length of "portrait":0 with its quotes. Changing the searched text means
    // changing this number too, or the JSON breaks.
    first.replace(first.find(R"("portrait":0)"), 12, R"("portrait":1001)");
    const std::string arena = R"({"res":0,"data":{"season":5,"achieveRankers":[{"id":71,"reward":0,"rewardGroupId":0,)"
                              R"("achieveId":70,"like":2,"ranking":1,"user":)" + first + "}]}}";
    // Every load now returns a null texture, which makes the large portrait fail and leaves its
    // asset name in the log.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view) { return engine::TexturePtr(); };
    w->Select(70, 0);
    Recv("honorRanking:arenaList", arena);
    Frame();
    EXPECT_TRUE(Logged(engine::LogType::Log, "SetInfo :: Error Texture Load Error = Icon_1001_L"));
    // From here each load succeeds and the texture is named after the asset asked for, so the name
    // on a widget tells which picture it requested.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    // Mode 80 instead of 70 again: selecting the view on show sends nothing, so a change of view
    // is needed for the entry to be loaded anew with the working loader.
    w->Select(80, 0);
    Recv("honorRanking:arenaList", arena);
    Frame();
    ASSERT_TRUE(w->tex_TopPortrait->mainTexture);
    EXPECT_EQ(w->tex_TopPortrait->mainTexture->name, "Icon_1001_L");
    ASSERT_EQ(w->grid_Pvp->transform()->childCount(), 1);
    engine::Transform* row = w->grid_Pvp->transform()->GetChild(0)->Find("tex_Portrait");
    ASSERT_TRUE(row);
    auto* portrait = row->gameObject()->GetComponent<engine::ui::UITexture>();
    ASSERT_TRUE(portrait && portrait->mainTexture);
    EXPECT_EQ(portrait->mainTexture->name, "Icon_1001_S");
    EXPECT_EQ(w->label_TopName->text(), "First");

    w->Select(120, 0);
    const std::string ranking = R"("ranking":{"rank":1,"seasonId":3,"guildId":44,"matchGroup":1,"totalPoint":9,"totalScore":9})";
    // In the guild war's reply, reward is a flag for the season and true means that it can be
    // claimed. This is the reverse of the entries' reward number, where 1 marks a claimed one.
    Recv("honorRanking:guildBattle", R"({"res":0,"data":{"season":5,"like":1,"reward":true,"rewardGroupId":0,"ranking":[)"
                                     R"({"id":44,"name":"Owls","markIcon":2,"markBackground":3,)" + ranking + "}]}}");
    Frame();
    EXPECT_EQ(w->label_TopGuildWar->text(), "Owls");
    // The arena view before left "First" in this label. The guild war has no player at the top, so
    // the text must be emptied or the old name would stand beside the guild.
    EXPECT_EQ(w->label_TopName->text(), "");
    EXPECT_EQ(w->label_TopGuild->text(), "");
    EXPECT_TRUE(w->btn_Claim->activeSelf()) << "the season reward can be claimed";
    EXPECT_EQ(w->grid_Pvp->transform()->GetChild(0)->Find("tex_Portrait"), nullptr) << "a guild's row has no portrait";
    // The loader hook is shared by the whole program, so it is set back to keep these named
    // textures out of later tests.
    UI::neighbours().loadTexture = nullptr;
}

TEST_F(RankingScreenTest, AGuildWarRowsGuildButtonShowsItsMarkAndAsksForThatGuild) {
    UIFameHallPopup::PendingView(10);
    Recv("honorRanking:achieveList", R"({"res":0,"data":{"achieveUsers":[]}})");
    Frame();
    UIFameHallPopup* w = UIFameHallPopup::GetInst();
    ASSERT_TRUE(w);
    w->Select(120, 0);
    const std::string ranking = R"("ranking":{"rank":1,"seasonId":3,"guildId":44,"matchGroup":1,"totalPoint":9,"totalScore":9})";
    Recv("honorRanking:guildBattle", R"({"res":0,"data":{"season":5,"like":1,"reward":false,"rewardGroupId":0,"ranking":[)"
                                     R"({"id":44,"name":"Owls","markIcon":2,"markBackground":3,)" + ranking + "}]}}");
    Frame();
    ASSERT_EQ(w->grid_Pvp->transform()->childCount(), 1);
    engine::Transform* guild = w->grid_Pvp->transform()->GetChild(0)->Find("btn_Guild");
    ASSERT_TRUE(guild);
    // The button is the guild's mark (this fixture has no icon pictures: the load is asked for).
    ASSERT_TRUE(guild->Find("tex_Mark") && guild->Find("tex_MarkBg"));
    // The number in the picture's name is the guild's markIcon, 2 in this reply.
    EXPECT_TRUE(Logged(engine::LogType::Error, "Guild_Icon_Mark_2"));
    manager->savedEmits.clear();
    guild->gameObject()->GetComponent<engine::ui::UIButton>()->OnClick();
    ASSERT_EQ(Count("guild:infoView"), 1u);
    // Emits().back() is the guild request because the saved list was cleared before the click. The
    // guild id alone is compared, which leaves the other arguments free to change.
    EXPECT_NE(Emits().back().find(R"("guildId":44)"), std::string::npos) << Emits().back();
}

}  // namespace ranking_screens_test
