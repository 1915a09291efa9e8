// The guild war screens' rules: the lobby's member order and counts, the number texts, the tower
// pictures by camp number, the attack refusals in their order and the deck the tickets choose,
// and the battlefield map's pinch and pan against the invariants of its template values.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "screens/guildwar/GuildWarUi.h"

namespace guild_war_rules_test {

namespace {

using GuildWarUi::FieldZoom;
using JS = qoDB::GuildBattleMemberData::GuildBattleMemberState;
using CS = EUtil::GUILD_BATTLE_CAMP_STATE;
using S = GuildWarUi::State;

std::shared_ptr<qoDB::GuildBattleMemberData> Member(int64_t id, JS join, int32_t camp, int32_t power) {
    auto m = std::make_shared<qoDB::GuildBattleMemberData>();
    m->UserID = id;
    m->JoinState = join;
    m->CampID = camp;
    m->BattlePower = power;
    return m;
}

TEST(GuildWarRulesTest, MembersSortBySignUpThenCampThenPowerThenUserId) {
    GuildWarUi::MemberList list{Member(9, JS::None, 0, 90000), Member(5, JS::Join, 0, 100),   Member(7, JS::Join, 2, 50),
                                Member(4, JS::Join_Combat, 0, 10), Member(3, JS::Join, 0, 100), Member(6000000000LL, JS::Join, 0, 300)};
    GuildWarUi::SortBattlePower(list);
    std::vector<int64_t> order;
    for (const auto& m : list) order.push_back(m->UserID);
    // Equal sign-up, camp flag and power: the lower user id first; ids past 32 bits sort as numbers.
    EXPECT_EQ(order, (std::vector<int64_t>{4, 7, 6000000000LL, 3, 5, 9}));

    const auto c = GuildWarUi::Count(list);
    EXPECT_EQ(c.joined, 5);
    EXPECT_EQ(c.attackers, 1);
    EXPECT_EQ(c.deployed, 1);
    EXPECT_EQ(c.deployedPower, 50);
}

TEST(GuildWarRulesTest, NumberTexts) {
    EXPECT_EQ(GuildWarUi::MatchGroupText(0), "-");
    EXPECT_EQ(GuildWarUi::MatchGroupText(-3), "-");
    EXPECT_NE(GuildWarUi::MatchGroupText(1), "-");
    // Life values as plain decimals: no single-precision noise in 100.5 or 0.1.
    EXPECT_EQ(GuildWarUi::LifeText(100.5f, 100.5f), "100.5/100.5");
    EXPECT_EQ(GuildWarUi::LifeText(0.1f, 1000.0f), "0.1/1000");
    EXPECT_EQ(GuildWarUi::LifeText(0.0f, 60.0f), "0/60");
}

TEST(GuildWarRulesTest, TowerPicturesFollowTheCampNumber) {
    const std::vector<std::pair<int32_t, int32_t>> cases{{1, 0}, {5, 0}, {6, 1}, {7, 1}, {10, 1}, {11, 2}, {16, 3}, {20, 3},
                                                         {21, 0}, {0, 0}, {-4, 0}};
    for (const auto& [camp, kind] : cases) EXPECT_EQ(GuildWarUi::GetCastleNum(camp), kind) << "camp " << camp;
}

TEST(GuildWarRulesTest, AttackRefusalsInTheirOrderAndTheDeckTheTicketsChoose) {
    struct Case {
        S war;
        CS camp;
        int32_t tickets;
        std::string key;
    };
    const std::vector<Case> cases{
        {S::Operation, CS::NONE, 5, "Txt_Guildwar_No_War_Noty"},  // before the battle phase, even with tickets
        {S::Finish, CS::FIGHT, 0, "Txt_Guildwar_No_War_Noty"},
        {S::Battle, CS::FIGHT, 0, "Txt_Guildwar_Attack_Timing_Noty"},  // under attack before the ticket test
        {S::Battle, CS::DESTORY, 3, "Txt_Guildwar_Camp_Destruction"},
        {S::Battle, CS::NONE, 0, "Txt_Guildwar_Attack_Consumption_Noty"},
        {S::Battle, CS::NONE, 1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GuildWarUi::AttackErrorKey(c.war, c.camp, c.tickets), c.key)
            << static_cast<int>(c.war) << "/" << static_cast<int>(c.camp) << "/" << c.tickets;
    EXPECT_EQ(GuildWarUi::AttackSlot(2), 1);
    for (int32_t t : {0, 1, 3, 10}) EXPECT_EQ(GuildWarUi::AttackSlot(t), 2) << t;
}

FieldZoom::Config Template() {
    FieldZoom::Config c;
    c.MaxOrthoSize = 1.5f;
    c.MinOrthoSize = 0.5f;
    c.startZoomSize = 1.0f;
    c.minZoomSize = 0.5f;
    c.maxZoomSize = 2.0f;
    c.zoomInMaxValue = 0.7f;
    c.zoomOutMinValue = 1.5f;
    c.minX = -3.0f;
    c.maxX = 3.0f;
    c.minY = -2.0f;
    c.maxY = 2.0f;
    return c;
}

TEST(GuildWarRulesTest, APinchStopsAtTheLargestSizeAndKeepsItsTouches) {
    FieldZoom z(Template());
    const float w = 1280, h = 720;
    z.TwoTouches({600, 360}, {700, 360}, w, h);  // the first frame only records
    EXPECT_FLOAT_EQ(z.size, 1.0f);
    z.TwoTouches({640, 360}, {660, 360}, w, h);  // fingers closer: factor capped at 1.5
    EXPECT_FLOAT_EQ(z.size, 1.5f);
    z.TwoTouches({645, 360}, {655, 360}, w, h);  // would pass the largest size
    EXPECT_FLOAT_EQ(z.size, 2.0f);
    ASSERT_TRUE(z.first && z.second);
    const engine::Vector2 a = *z.first, b = *z.second;
    z.TwoTouches({648, 360}, {652, 360}, w, h);  // closer still at the largest size: nothing
    EXPECT_FLOAT_EQ(z.size, 2.0f);
    EXPECT_TRUE(*z.first == a && *z.second == b);
    EXPECT_EQ(z.CurZoomState(), FieldZoom::ZoomState::Out);
}

TEST(GuildWarRulesTest, ADragRightAfterAPinchFirstOnlyRecordsTheTouch) {
    FieldZoom z(Template());
    const float h = 720;
    z.TwoTouches({600, 360}, {700, 360}, 1280, h);
    const engine::Vector3 before = z.position;
    z.OneTouchMoved({500, 300}, h);
    EXPECT_FLOAT_EQ(z.position.x, before.x);
    EXPECT_FALSE(z.second.has_value());
    z.OneTouchMoved({536, 300}, h);  // 36 px at size 1 over 720 px, times 2: 0.1 world units
    EXPECT_NEAR(z.position.x, before.x + 0.1f, 1e-5f);
}

TEST(GuildWarRulesTest, TheViewStaysInsideItsMarkersAndAWideViewIsCentred) {
    FieldZoom z(Template());
    z.position = {10, -10, 0};
    z.ChangePos(1280, 720);  // half width 1.78, half height 1
    EXPECT_NEAR(z.position.x, 3.0f - 1280.0f / 720.0f, 1e-5f);
    EXPECT_FLOAT_EQ(z.position.y, -1.0f);
    z.size = 2.0f;  // half width 3.56: wider than the markers
    z.position = {1, 1, 0};
    z.ChangePos(1280, 720);
    EXPECT_FLOAT_EQ(z.position.x, 0.0f);
    EXPECT_FLOAT_EQ(z.position.y, 0.0f);
}

TEST(GuildWarRulesTest, TheAnimatedZoomBlendsToItsBoundOverItsTimeAndStopsPastTheThresholds) {
    FieldZoom::Config c = Template();
    c.zoomAmount = 0.5f;
    c.maxZoomAmount = 1.8f;
    c.zoomTime = 0.2f;
    const auto run = [](FieldZoom& z, bool in) {
        in ? z.ZoomIn() : z.ZoomOut();
        for (int32_t i = 0; i < 10 && z.isZoomed; ++i) z.ZoomStep(0.05f);
        return z.size;
    };
    struct Case {
        float start;
        bool in;
        float end;
    };
    // In from 1: 0.5 is below the floor 0.7; in from 1.6 (zoomed out): the floor is the start
    // size; in at 0.7 ends at once; out from 1.2 stops at the largest size 2; out from 0.6
    // (zoomed in) stops at the start size 1; out from 1: 1.8.
    for (const Case& k : {Case{1.0f, true, 0.7f}, Case{1.6f, true, 1.0f}, Case{0.7f, true, 0.7f}, Case{1.2f, false, 2.0f},
                          Case{0.6f, false, 1.0f}, Case{1.0f, false, 1.8f}}) {
        FieldZoom z(c);
        z.size = k.start;
        EXPECT_NEAR(run(z, k.in), k.end, 1e-5f) << k.start << (k.in ? " in" : " out");
        EXPECT_FALSE(z.isZoomed);
    }
    // Halfway through its time the size is halfway.
    FieldZoom z(c);
    z.ZoomOut();
    z.ZoomStep(0.1f);
    EXPECT_NEAR(z.size, 1.4f, 1e-5f);
    EXPECT_TRUE(z.isZoomed);
}

TEST(GuildWarRulesTest, CrossingTheZoomInThresholdChangesTheStateOnce) {
    FieldZoom z(Template());
    EXPECT_FALSE(z.ZoomStateChange().has_value());  // Normal at the start size
    z.size = 0.7f;
    ASSERT_TRUE(z.ZoomStateChange().has_value());
    EXPECT_EQ(z.prevZoomState, FieldZoom::ZoomState::In);
    z.size = 0.6f;
    EXPECT_FALSE(z.ZoomStateChange().has_value());
}

}  // namespace

}  // namespace guild_war_rules_test
