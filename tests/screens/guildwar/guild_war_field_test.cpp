// The guild war battlefield over a filled field model: both guilds' panels (figures abbreviated,
// the enemy's panel only with an enemy guild), a tower in each slot that has a camp, the refresh
// cool-down counting down a second at a time, the map's layer while the field is hidden, and the
// war time left as it was outside the two war phases.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "data/StateServices.h"
#include "engine/GameObject.h"
#include "screens/guildwar/GuildWarUi.h"
#include "screens/guildwar/UIGuildWarBattleFieldPopup.h"
#include "state/GuildRecords.h"

namespace guild_war_field_test {

namespace {

using FI = qoDB::GuildBattleFieldInfos;

// A guild record as JSON text, nested by Side and turned by SetUp into the player's own guild. The
// name goes in unescaped, so it must hold no quote or backslash. The guild's point is fixed at 0
// here, so a panel's figure above 0 can't have come from it.
std::string Base(int id, const std::string& name) {
    return R"({"id":)" + std::to_string(id) + R"(,"name":")" + name +
           R"(","masterUserId":1,"masterName":"M","point":0,"pointUpdateTime":"2024-05-01 00:00:00",)"
           R"("markIcon":1,"markBackground":1,"joinMethod":0,"joinRestriction":0,"joinRestrictionValue":0,)"
           R"("introduce":"","notice":"","memberNum":2})";
}

// One guild's half of a match. The id goes into both the guild and its match entry so that the two
// agree; the score and power become the match's totals, which the panels are expected to show.
std::shared_ptr<qoDB::TC_GuildBattleMatchData> Side(int id, const std::string& name, int score, int power) {
    return std::make_shared<qoDB::TC_GuildBattleMatchData>(*SocketJSONObject::Create(
        R"({"guild":)" + Base(id, name) + R"(,"match":{"seasonId":1,"matchId":"m1","matchNo":1,"matchGroup":0,"guildId":)" +
        std::to_string(id) + R"(,"winType":0,"totalPower":)" + std::to_string(power) + R"(,"totalScore":)" +
        std::to_string(score) + "}}"));
}

// Camps numbered from 1, each keyed by its own camp id and held by user firstUser + c: Camps(7,
// 100) gives camp 7 to user 107, named "u107". A count of 0 gives an empty map.
FI::Camps Camps(int count, int64_t firstUser) {
    FI::Camps camps;
    for (int c = 1; c <= count; ++c) {
        const std::string user = std::to_string(firstUser + c);
        camps[c] = std::make_shared<qoDB::TC_GuildBattleCampBase>(*SocketJSONObject::Create(
            R"({"user":{"userId":)" + user + R"(,"name":"u)" + user + R"(","exp":1,"portrait":0},"camp":{"campId":)" +
            std::to_string(c) + R"(,"state":0,"campLife":100,"userId":)" + user + R"(,"opSign":0,"regenLeftSec":0}})"));
    }
    return camps;
}

class GuildWarFieldTest : public LobbyTest {
protected:
    // The field model is static and outlives a test, so it is reset both here and in TearDown. The
    // player's guild has id 10, the id Open gives its own side.
    void SetUp() override {
        LobbyTest::SetUp();
        FI::ResetForTests();
        t->MyGuild = std::make_shared<qoDB::Guild>();
        t->MyGuild->gBase = qoDB::ConversionGuildBase(*SocketJSONObject::Create(Base(10, "Dawn")));
    }
    void TearDown() override {
        // The popup goes first, while the model and the managers it was opened over still stand.
        // It is null when a test never got it open.
        if (UIGuildWarBattleFieldPopup* p = UIGuildWarBattleFieldPopup::GetInst())
            engine::Object::DestroyImmediate(p->gameObject());
        FI::ResetForTests();
        LobbyTest::TearDown();
    }
    // The field as the first entry reply opens it, its towers made a frame later.
    UIGuildWarBattleFieldPopup* Open(int myCamps, bool enemy) {
        FI::myGuild() = Side(10, "Dawn", 1234567, 2500000);
        FI::myGuildCamps() = Camps(myCamps, 100);
        // Without an enemy this leaves the model's enemy guild as it stands; the enemy camps are
        // replaced either way, by none in that case.
        if (enemy) FI::enemyGuild() = Side(20, "Dusk", 900, 1200);
        FI::enemyGuildCamps() = Camps(enemy ? 3 : 0, 200);
        UIGuildWarBattleFieldPopup::SetActive(true);
        Frame();
        UIGuildWarBattleFieldPopup* f = UIGuildWarBattleFieldPopup::GetInst();
        if (!f) return nullptr;
        f->Initialize();
        Frame();
        return f;
    }
    // A missing object counts as hidden, so an expectation of false also holds for one that was
    // never built.
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    // A missing label reads "?", which fails a text comparison instead of crashing and stays
    // distinct from an empty label.
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l.get() ? l->text() : "?"; }
    // One second of frames.
    static void Second() {
        // Four steps of 0.25 add up to exactly 1, with no rounding left over to delay a tick.
        for (int i = 0; i < 4; ++i) Frame(0.25);
    }
};

TEST_F(GuildWarFieldTest, PanelsAbbreviateTheirFiguresAndTheEnemyPanelNeedsAnEnemyGuild) {
    UIGuildWarBattleFieldPopup* f = Open(2, true);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->MyGuildInfo.get() && f->EnemyGuildInfo.get());
    EXPECT_EQ(Text(f->MyGuildInfo->label_GuildName), "Dawn");
    // Thousands are cut, not rounded: 1234567 would round to 1,235K. A figure under a thousand,
    // such as the enemy's 900, stays whole.
    EXPECT_EQ(Text(f->MyGuildInfo->label_GuildPoint), "1,234K");
    EXPECT_EQ(Text(f->MyGuildInfo->label_GuildBattlePower), "2,500K");
    EXPECT_EQ(Text(f->EnemyGuildInfo->label_GuildName), "Dusk");
    EXPECT_EQ(Text(f->EnemyGuildInfo->label_GuildPoint), "900");
    EXPECT_TRUE(f->EnemyGuildInfo->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(f->obj_NotMathing));

    // The first popup has to be gone before Open runs again, or GetInst could hand back the one
    // already filled.
    engine::Object::DestroyImmediate(f->gameObject());
    f = Open(2, false);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(Shown(f->obj_NotMathing));
    EXPECT_FALSE(f->EnemyGuildInfo->gameObject()->activeSelf());
}

TEST_F(GuildWarFieldTest, SevenCampsFillTheFirstSevenOfTenSlots) {
    UIGuildWarBattleFieldPopup* f = Open(7, false);
    ASSERT_NE(f, nullptr);
    std::vector<bool> rows;
    // Slots count from 1, like the camp ids, and a slot without a camp has no tower at all, not a
    // hidden one.
    for (int c = 1; c <= UIGuildWarBattleFieldPopup::kSlots; ++c) rows.push_back(f->Tower(true, c) != nullptr);
    EXPECT_EQ(rows, (std::vector<bool>{true, true, true, true, true, true, true, false, false, false}));
    ASSERT_NE(f->Tower(true, 7), nullptr);
    // The label joins the camp number and the user's name: camp 7 belongs to user 100 + 7.
    EXPECT_EQ(Text(f->Tower(true, 7)->label_UserName), "7.u107");
    EXPECT_EQ(f->Tower(false, 1), nullptr);
}

TEST_F(GuildWarFieldTest, AfterARefreshTheGreyedButtonCountsDownAndTheButtonReturnsWithZero) {
    UIGuildWarBattleFieldPopup* f = Open(1, true);
    ASSERT_NE(f, nullptr);
    f->refreshTime = 10;
    // A bare placeholder makes the label just the number, independent of any localized wording.
    f->refreshTimeText = "{0}";
    f->RecvRefresh();  // the first step at once
    std::vector<std::string> shown;
    for (int s = 0; s < 10; ++s) {
        // The first reading comes straight after the reply without waiting, so 10 already shows as
        // 9 and zero is reached after nine seconds.
        if (s > 0) Second();
        shown.push_back(Text(f->label_RefreshDis));
        // The last reading is left out because the buttons swap back at zero; that state is
        // checked after the loop.
        if (s < 9) {
            EXPECT_FALSE(Shown(f->btn_Refresh)) << s;
            EXPECT_TRUE(Shown(f->btn_Refresh_Dis)) << s;
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"9", "8", "7", "6", "5", "4", "3", "2", "1", "0"}));
    EXPECT_TRUE(Shown(f->btn_Refresh));
    EXPECT_FALSE(Shown(f->btn_Refresh_Dis));
    // One second more shows that the count stops at 0 and does not run below it.
    Second();
    EXPECT_EQ(Text(f->label_RefreshDis), "0");
}

TEST_F(GuildWarFieldTest, HidingTheFieldPutsTheMapBehindAndEnablingItBringsItBack) {
    UIGuildWarBattleFieldPopup* f = Open(1, true);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->Tower(true, 1), nullptr);
    EXPECT_EQ(f->map->layer(), GuildWarUi::kFieldLayer);
    f->gameObject()->SetActive(false);
    // No frame runs in between, so the layer has to change within SetActive itself, and the towers
    // have to change with the map.
    EXPECT_EQ(f->map->layer(), GuildWarUi::kHiddenFieldLayer);
    EXPECT_EQ(f->Tower(true, 1)->gameObject()->layer(), GuildWarUi::kHiddenFieldLayer);
    f->gameObject()->SetActive(true);
    f->SetEnableInfo();
    EXPECT_EQ(f->map->layer(), GuildWarUi::kFieldLayer);
    EXPECT_EQ(f->Tower(true, 1)->gameObject()->layer(), GuildWarUi::kFieldLayer);
}

TEST_F(GuildWarFieldTest, OutsideTheTwoWarPhasesTheTimeLeftKeepsItsText) {
    // Set before opening, so that no frame of this popup runs in a war phase and writes the label
    // first.
    FI::guildBattleState() = GuildWarUi::State::Finish;
    UIGuildWarBattleFieldPopup* f = Open(1, true);
    ASSERT_NE(f, nullptr);
    f->label_WarRemainTime->set_text("as built");
    Second();
    EXPECT_EQ(Text(f->label_WarRemainTime), "as built");
    FI::guildBattleState() = GuildWarUi::State::Battle;
    f->warEndStateText = "{0}:{1}";
    // The 30 seconds to spare keep the minute from turning while the test's second passes: about
    // 2:05:29 left still reads 2 hours and 5 minutes, without zero padding.
    FI::guildBattleStateRemainTime() = qoDB::StateServices::LocalNow() + base::TimeSpan::FromSeconds(2 * 3600 + 5 * 60 + 30);
    Second();
    EXPECT_EQ(Text(f->label_WarRemainTime), "2:5");
}

}  // namespace

}  // namespace guild_war_field_test
