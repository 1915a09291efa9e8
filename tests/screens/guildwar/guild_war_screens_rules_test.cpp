// The rules of the guild war's own screens: the camp assignment's order and its save refusals,
// the match record's tally, the rank reward bands and the phase's remaining time, and the season
// end of the raid's reward texts; numbers as single-precision values print.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/GuildDataBase.h"
#include "screens/guild/GuildUi.h"
#include "screens/guildwar/UIGuildWarDefenseDeckInfoPopup.h"
#include "screens/guildwar/UIGuildWarHistoryPopup.h"
#include "screens/guildwar/UIGuildWarRankingPopup.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"

namespace guild_war_screens_rules_test {

namespace {

using JS = qoDB::GuildBattleMemberData::GuildBattleMemberState;
using S = GuildWarUi::State;

std::shared_ptr<qoDB::GuildBattleMemberData> CampMember(int64_t id, JS join, int32_t camp, int32_t power) {
    auto m = std::make_shared<qoDB::GuildBattleMemberData>();
    m->UserID = id;
    m->JoinState = join;
    m->CampID = camp;
    m->BattlePower = power;
    return m;
}

TEST(GuildWarScreensRulesTest, ACampUnitsHealthRoundsHalvesToEven) {
    struct Case {
        double ratio;
        int32_t maxHp, shown;
    };
    for (const Case& c : {Case{0.5, 5, 2}, Case{0.5, 7, 4}, Case{0.0, 100, 0}, Case{1.0, 1234, 1234}, Case{0.3333, 1000, 333},
                          Case{0.0004, 1000, 0}})
        EXPECT_EQ(ListItem_Ch_S_SS_Nopanel::GuildBattleHp(c.ratio, c.maxHp), c.shown) << c.ratio << " of " << c.maxHp;
}

TEST(GuildWarScreensRulesTest, TheAssignmentOrderIgnoresCampsUnlikeTheLobbys) {
    GuildWarUi::MemberList list{CampMember(9, JS::None, 0, 90000), CampMember(7, JS::Join, 2, 50), CampMember(5, JS::Join, 0, 100),
                                CampMember(4, JS::Join_Combat, 0, 10), CampMember(3, JS::Join, 0, 100)};
    GuildWarCamps::SortForAssignment(list);
    std::vector<int64_t> order;
    for (const auto& m : list) order.push_back(m->UserID);
    // The camp holder 7 goes by its power, behind the stronger members without a camp.
    EXPECT_EQ(order, (std::vector<int64_t>{4, 3, 5, 7, 9}));
}

TEST(GuildWarScreensRulesTest, ASaveNeedsExactlyTheDefendersAndAtMostTheAttackers) {
    struct Case {
        size_t defenders, attackers;
        std::string key;
    };
    const std::vector<Case> cases{
        {9, 3, "Txt_Guildwar_Depender_Min"},   // one defender short
        {11, 3, "Txt_Guildwar_Depender_Max"},  // one too many
        {10, 21, "Txt_Guildwar_Attacker_Max"},
        {11, 21, "Txt_Guildwar_Depender_Max"},  // the defenders are tested first
        {10, 20, ""},
        {10, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuildWarCamps::SaveErrorKey(c.defenders, c.attackers, 10, 20), c.key) << c.defenders << " defenders " << c.attackers;
}

qoDB::GuildBattleMatchHistory History(const std::string& json) {
    return qoDB::GuildBattleMatchHistory(*SocketJSONObject::Create(std::string_view(json)));
}

TEST(GuildWarScreensRulesTest, TheRecordScoresBattleWinsAndDrawsAndCountsFromTheTallies) {
    // Two battle wins, one default win and one draw: 3 + 3 + 0 + 1; the wins label adds the
    // counters' default wins.
    const std::string match = R"("match":{"seasonId":3,"matchId":"m","matchNo":1,"matchGroup":0,"guildId":301,"winType":%d,"totalPower":0,"totalScore":0})";
    auto entry = [&](int no, int winType) {
        std::string m = match;
        m.replace(m.find("%d"), 2, std::to_string(winType));
        return "{\"matchNo\":" + std::to_string(no) + ",\"startDt\":\"2026-12-01T00:00:00\",\"myGuild\":{" + m + "}}";
    };
    const auto h = History(R"({"myGuild":{"id":301,"name":"Dawn","masterUserId":900301,"masterName":"M","point":0,"donation":0,)"
                           R"("pointUpdateTime":"2026-12-01T00:00:00","markIcon":1,"markBackground":1,"joinMethod":0,"joinRestriction":0,)"
                           R"("joinRestrictionValue":0,"introduce":"","notice":"","memberNum":3},)"
                           R"("winLose":{"totalScore":0,"defaultLose":1,"lose":2,"none":0,"win":2,"defaultWin":1,"draw":1},"history":[)" +
                           entry(4, 1) + "," + entry(2, 1) + "," + entry(3, 2) + "," + entry(1, 3) + R"(],"matchNo":4})");
    const auto t = GuildWarHistory::TallyOf(h);
    EXPECT_EQ(t.score, 7);
    EXPECT_EQ(t.wins, 3);
    EXPECT_EQ(t.draws, 1);
    EXPECT_EQ(t.losses, 3);
}

TEST(GuildWarScreensRulesTest, RankBandsAndPercentagesReadWithoutNoise) {
    // Equal bounds show the one rank alone.
    EXPECT_EQ(GuildWarRanking::RankBandText(GuildWarRankData{1, "1", "1", true, 0}), "1");
    EXPECT_EQ(GuildWarRanking::RankBandText(GuildWarRankData{1, "2.5", "2.5", true, 0}), "2.5");
    // A fraction times 100 as the table's single-precision value prints.
    EXPECT_EQ(GuildUi::Single(static_cast<double>(0.3f) * 100.0), "30");
    EXPECT_EQ(GuildUi::Single(static_cast<double>(0.1f) * 100.0), "10");
    EXPECT_EQ(GuildUi::Single(static_cast<double>(0.07f) * 100.0), "7");
    EXPECT_EQ(GuildUi::Single(12.5), "12.5");
}

TEST(GuildWarScreensRulesTest, APassedPhaseEndShowsZeroAndAnEmptySlider) {
    const auto passed = GuildWarRanking::RemainOf(S::Battle, -30);
    EXPECT_EQ(passed.slider, 0.0f);
    const auto half = GuildWarRanking::RemainOf(S::StandBy, 43200);
    EXPECT_FLOAT_EQ(half.slider, 0.5f);
    EXPECT_NE(passed.text, half.text);
}

}  // namespace

}  // namespace guild_war_screens_rules_test
