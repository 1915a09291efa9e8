// A guild war match's result popup: which entry is the own side, the no-game form, the enemy
// side without the own side's rewards; and the pending results shown one at a time, the
// previous matches first, then the season's end, then the current match.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "engine/GameObject.h"
#include "screens/guildwar/UIGuildWarHistoryPopup.h"
#include "state/GuildRecords.h"
#include "ui/widgets/UIListItem_Item.h"

namespace guild_war_result_test {

namespace {

using Result = qoDB::GuildBattleMatchFinishResultData;
using Season = qoDB::GuildBattleMatchFinishSeasonData;

std::string Base(int id, const std::string& name) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name +
           R"(","masterUserId":1,"masterName":"M","point":0,"pointUpdateTime":"2024-05-01 00:00:00",)"
           R"("markIcon":1,"markBackground":1,"joinMethod":0,"joinRestriction":0,"joinRestrictionValue":0,)"
           R"("introduce":"","notice":"","memberNum":2})";
}

// One guild of a match; a point above 0 brings one reward to show.
std::string Entry(int guildId, const std::string& name, int winType, int point) {
    return R"({"matchId":"m-1","guildId":)" + std::to_string(guildId) + R"(,"name":")" + name + R"(","markIcon":2,"markBackground":3,)" +
           R"("winType":)" + std::to_string(winType) + R"(,"point":)" + std::to_string(point) + R"(,"score":)" + std::to_string(point * 4) +
           R"(,"viewRewards":)" +
           (point > 0 ? R"([{"id":1,"itemId":1,"itemType":1,"freeAmount":500,"paidAmount":0,"groupId":0,"isHotevent":false}])" : "[]") + "}";
}

std::shared_ptr<Result> MatchResult(int matchNo, const std::vector<std::string>& entries) {
    std::string list;
    for (const auto& e : entries) list += (list.empty() ? "" : ",") + e;
    return std::make_shared<Result>(*SocketJSONObject::Create(R"({"seasonId":3,"matchNo":)" + std::to_string(matchNo) +
                                                              R"(,"rewards":[],"matchs":[)" + list + "]}"));
}

class GuildWarResultTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        t->MyGuild = std::make_shared<qoDB::Guild>();
        t->MyGuild->gBase = qoDB::ConversionGuildBase(*SocketJSONObject::Create(Base(10, "Dawn")));
    }
    void TearDown() override {
        if (UIGuildWarResultPopup* p = UIGuildWarResultPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        if (UIGuildWarSeasonEndPopup* p = UIGuildWarSeasonEndPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        LobbyTest::TearDown();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? l->text() : "?"; }
    static size_t Rewards(const UIGuildWarResultPopup::Side& s) {
        return s.grid_Reward.get() ? s.grid_Reward->GetComponentsInChildren<UIListItem_Item>(true).size() : 0;
    }
};

TEST_F(GuildWarResultTest, TheOwnSideIsThePlayersGuildAndOnlyItListsRewards) {
    UIGuildWarResultPopup* p = UIGuildWarResultPopup::Inst();
    ASSERT_TRUE(p);
    // The enemy listed first, both with a reward: the second entry is the own side, a loss.
    p->InitializeBefore(*MatchResult(1, {Entry(20, "Dusk", 1, 3), Entry(10, "Dawn", -1, 1)}));
    Frame();
    EXPECT_EQ(p->shownGuildId, 10);
    EXPECT_EQ(Text(p->mySide.label_Name), "Dawn");
    EXPECT_EQ(Text(p->enemySide.label_Name), "Dusk");
    EXPECT_TRUE(Shown(p->go_Lose));
    EXPECT_FALSE(Shown(p->go_Win) || Shown(p->go_Draw) || Shown(p->go_NoGame));
    EXPECT_EQ(Text(p->mySide.label_Score), "4");
    EXPECT_EQ(Text(p->enemySide.label_Score), "12");
    EXPECT_TRUE(Shown(p->mySide.go_Up));
    EXPECT_TRUE(Shown(p->enemySide.go_Up));
    EXPECT_EQ(Rewards(p->mySide), 1u);
    EXPECT_EQ(Rewards(p->enemySide), 0u);

    // The own guild first, a draw without points: no up marker, no rewards.
    p->InitializeCurrent(*MatchResult(2, {Entry(10, "Dawn", 3, 0), Entry(20, "Dusk", 3, 0)}));
    Frame();
    EXPECT_EQ(Text(p->mySide.label_Name), "Dawn");
    EXPECT_TRUE(Shown(p->go_Draw));
    EXPECT_FALSE(Shown(p->mySide.go_Up));
    EXPECT_EQ(Rewards(p->mySide), 0u);

    // A lone guild is the own side whatever its id; the enemy side is empty.
    p->InitializeCurrent(*MatchResult(3, {Entry(30, "Alone", 2, 3)}));
    Frame();
    EXPECT_EQ(p->shownGuildId, 30);
    EXPECT_TRUE(Shown(p->go_Win));
    EXPECT_EQ(Text(p->enemySide.label_Name), "");
    EXPECT_EQ(Text(p->enemySide.label_Score), "");
    EXPECT_FALSE(Shown(p->enemySide.go_Up));

    // No match: the no-game marker and the player's own guild, nothing else.
    p->InitializeCurrent(*MatchResult(4, {}));
    Frame();
    EXPECT_TRUE(Shown(p->go_NoGame));
    EXPECT_FALSE(Shown(p->go_Win) || Shown(p->go_Draw) || Shown(p->go_Lose));
    EXPECT_EQ(Text(p->mySide.label_Name), "Dawn");
    EXPECT_EQ(Text(p->mySide.label_Point), "");
    EXPECT_EQ(Text(p->mySide.label_Score), "");
    EXPECT_FALSE(Shown(p->mySide.go_Up));
    EXPECT_EQ(Rewards(p->mySide), 0u);
}

TEST_F(GuildWarResultTest, PendingResultsShowPreviousMatchesThenTheSeasonEndThenTheCurrentMatch) {
    std::vector<std::shared_ptr<Result>> pre{MatchResult(1, {Entry(10, "First", 1, 3)}), MatchResult(2, {Entry(10, "Second", 1, 3)})};
    std::vector<std::shared_ptr<Season>> season{
        std::make_shared<Season>(*SocketJSONObject::Create(R"({"seasonId":3,"rank":7,"totalPoint":1234567,"totalScore":9,"rewards":[]})"))};
    std::vector<std::shared_ptr<Result>> cur{MatchResult(3, {Entry(10, "Current", 1, 3)})};
    std::vector<std::string> shown;
    while (GuildWarHistory::ShowNext(pre, season, cur)) {
        Frame();
        if (UIGuildWarSeasonEndPopup* s = UIGuildWarSeasonEndPopup::GetActive() ? UIGuildWarSeasonEndPopup::GetInst() : nullptr) {
            shown.push_back("season " + Text(s->label_Rank) + " " + Text(s->label_Point));
            engine::Object::DestroyImmediate(s->gameObject());
        } else if (UIGuildWarResultPopup* r = UIGuildWarResultPopup::GetActive() ? UIGuildWarResultPopup::GetInst() : nullptr) {
            shown.push_back(Text(r->mySide.label_Name));
        }
        ASSERT_LT(shown.size(), 5u);
    }
    // The season's figures stand whole, not shortened.
    EXPECT_EQ(shown, (std::vector<std::string>{"First", "Second", "season 7 1234567", "Current"}));
    EXPECT_TRUE(pre.empty() && season.empty() && cur.empty());
}

}  // namespace

}  // namespace guild_war_result_test
