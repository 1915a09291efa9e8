// The guild war lobby: its member rows, counts and head texts from a war-info reply, the camp
// assignment's member row, and leaving it without a connection.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIWidget.h"
#include "screens/guildwar/UIGuildWarDefenseDeckInfoPopup.h"
#include "screens/guildwar/UIGuildWarLobbyPopup.h"
#include "state/GuildRecords.h"

namespace guild_war_lobby_test {

namespace {

using GMT = EUtil::GuildMemberType;

class GuildWarLobbyTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        UserDataBase::ResetInstanceForTests();
        // Level n holds experience 100 (n - 1) to 100 n - 1.
        std::string levels;
        for (int l = 1; l <= 10; ++l)
            levels += std::string(levels.empty() ? "" : ",") + R"({"level":)" + std::to_string(l) + R"(,"minExp":)" +
                      std::to_string(100 * (l - 1)) + R"(,"maxExp":)" + std::to_string(100 * l - 1) + R"(,"rewardGroupId":0,"menuOpenArena":7})";
        UserDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"userLevel":[)" + levels + "]}"));
        t->Userinfo->ObjectID = 7;
        t->Userinfo->guildId = 3;
        t->MyGuildMemberType = GMT::MEMBER;
        t->MyGuild = std::make_shared<qoDB::Guild>();
        t->MyGuild->gBase = std::make_shared<qoDB::GuildBase>();
        GuildMember(7, GMT::MEMBER);
        GuildMember(8, GMT::LEADER);
        GuildMember(9, GMT::VICE_LEADER);
    }
    void TearDown() override {
        if (UIGuildWarLobbyPopup* p = UIGuildWarLobbyPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        UserDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    void GuildMember(int64_t id, GMT type) {
        auto m = std::make_shared<qoDB::GuildMember>();
        m->userId = id;
        m->type = type;
        t->MyGuild->guildmemlist.push_back(m);
    }
    // A war-info reply in the sign-up state without a remaining time, with its members as JSON.
    static std::shared_ptr<qoDB::GuildBattleInfo> Info(const std::string& members) {
        return std::make_shared<qoDB::GuildBattleInfo>(*SocketJSONObject::Create(
            R"({"guildId":3,"seasonId":1,"seasonState":1,"seasonJoin":true,"remainTime":null,"myScore":1234567,"matchNo":2,"matchGroup":0,)"
            R"("members":[)" + members + R"(],"buffs":[],"preResults":[],"curResults":[],"seasonResults":[]})"));
    }
    static std::string Member(int64_t id, int32_t exp, int32_t join, int32_t camp, int32_t power) {
        return R"({"userId":)" + std::to_string(id) + R"(,"name":"M)" + std::to_string(id) + R"(","exp":)" + std::to_string(exp) +
               R"(,"portrait":0,"guildId":3,"guildName":"G","guildmarkIcon":0,"guildmarkBackground":0,"joinState":)" +
               std::to_string(join) + R"(,"campId":)" + std::to_string(camp) + R"(,"battlePower":)" + std::to_string(power) +
               R"(,"score":0})";
    }
    UIGuildWarLobbyPopup* Open() {
        UIGuildWarLobbyPopup::SetActive(true);
        Frame();
        return UIGuildWarLobbyPopup::GetInst();
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
};

// Each row reads "Lv." with the member's level, the member's place in the guild ("-" for one the
// guild list does not hold) and the marks of its sign-up, attack and camp; the own row is pinned
// with its rank in the sorted list.
TEST_F(GuildWarLobbyTest, RowsShowLevelPlaceAndMarksAndTheOwnRowIsPinned) {
    UIGuildWarLobbyPopup* p = Open();
    ASSERT_TRUE(p);
    p->Initialize(Info(Member(7, 250, 1, 0, 500) + "," + Member(8, 0, 2, 4, 900) + "," + Member(9, 999, 0, 0, 100) + "," +
                       Member(12, 120, 1, 2, 300)));
    Frame();
    struct Row {
        int64_t id;
        const char* level;
        std::string type;
        bool join, attack, defence, mine;
    };
    // Sorted: the attacker, then the signed-up camp holder, then the signed-up one, then the rest.
    const Row rows[] = {
        {8, "Lv.1", qoLocalization::Get("Txt_Guild_Position_Master"), true, true, true, false},
        {12, "Lv.2", "-", true, false, true, false},
        {7, "Lv.3", qoLocalization::Get("Txt_Guild_Position_Member"), true, false, false, true},
        {9, "Lv.10", qoLocalization::Get("Txt_Guild_Position_SubMaster"), false, false, false, false},
    };
    const auto shown = p->Rows();
    ASSERT_EQ(shown.size(), 4u);
    for (size_t i = 0; i < shown.size(); ++i) {
        SCOPED_TRACE(rows[i].id);
        const UIListItem_GuildWarLobby* r = shown[i];
        EXPECT_EQ(r->userID, rows[i].id);
        EXPECT_EQ(r->label_Rank->text(), std::to_string(i + 1));
        EXPECT_EQ(r->label_Lv->text(), rows[i].level);
        EXPECT_EQ(r->label_Type->text(), rows[i].type);
        EXPECT_EQ(Shown(r->go_Join), rows[i].join);
        EXPECT_EQ(Shown(r->go_Attack), rows[i].attack);
        EXPECT_EQ(Shown(r->go_Defence), rows[i].defence);
        EXPECT_EQ(Shown(r->obj_My), rows[i].mine);
    }
    const auto own = p->tr_ManageMy->GetComponentsInChildren<UIListItem_GuildWarLobby>(true);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]->userID, 7);
    EXPECT_EQ(own[0]->label_Rank->text(), "3");
    EXPECT_EQ(p->label_PersonCount->text(), "3/4");
    EXPECT_EQ(p->label_TotalPower->text(), "1,200");
    EXPECT_FALSE(Shown(p->btn_Application));
    EXPECT_TRUE(Shown(p->btn_ApplicationDis));
    // A member in the sign-up state: the members' view, signed up.
    EXPECT_FALSE(Shown(p->go_EnterMaster));
    EXPECT_TRUE(Shown(p->go_EnterMemberFin));
    EXPECT_FALSE(Shown(p->btn_DefenceDeckEdit));
    EXPECT_FALSE(Shown(p->btn_DefenceDeckEditDis));
    // The head: no match group yet, the score cut to thousands, a state that has run out.
    EXPECT_EQ(p->label_MatchGroupNum->text(), "-");
    EXPECT_EQ(p->label_Score->text(), "1,234K");
    EXPECT_EQ(p->slider_SeasonTime->value(), 0.0f);

    // Not in the list: nothing pinned, and the sign-up offered.
    p->SetMemebers({std::make_shared<qoDB::GuildBattleMemberData>(*SocketJSONObject::Create(Member(9, 0, 1, 0, 1)))});
    Frame();
    EXPECT_TRUE(p->tr_ManageMy->GetComponentsInChildren<UIListItem_GuildWarLobby>(true).empty());
    EXPECT_TRUE(Shown(p->btn_Application));
}

// An assignment row: an absent member's background is greyed and marked absent, and only a
// leader's rows of signed-up members in the sign-up state take toggle changes.
TEST_F(GuildWarLobbyTest, AnAssignmentRowGreysAnAbsentMemberAndOnlyALeaderMayChangeIt) {
    using S = qoDB::GuildBattleInfo::GuildBattleState;
    struct Case {
        GMT type;
        S state;
        int32_t join;
        bool grey, canChange;
    };
    const Case cases[] = {
        {GMT::LEADER, S::Join, 1, false, true},
        {GMT::VICE_LEADER, S::StandBy, 2, false, true},
        {GMT::LEADER, S::Join, 0, true, false},
        {GMT::MEMBER, S::StandBy, 1, false, false},
        {GMT::LEADER, S::Battle, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + static_cast<int>(c.state) * 10 + c.join);
        t->MyGuildMemberType = c.type;
        engine::GameObject* go = engine::Templates::Instantiate(UIListItem_GuildWarMemberList::kTemplate);
        ASSERT_TRUE(go);
        auto* row = go->GetComponent<UIListItem_GuildWarMemberList>();
        ASSERT_TRUE(row && row->tex_Bg);
        row->Initialize(qoDB::GuildBattleMemberData(*SocketJSONObject::Create(Member(12, 0, c.join, 0, 10))), c.state, 0);
        EXPECT_EQ(row->tex_Bg->color().r < 1.0f, c.grey);
        EXPECT_EQ(Shown(row->go_Absent), c.grey);
        EXPECT_EQ(row->canChange, c.canChange);
        engine::Object::DestroyImmediate(go);
    }
}

// Without a connection the close button leaves the lobby open (there is no reply to close it),
// and the back-key handling lets the popup close as any other.
TEST_F(GuildWarLobbyTest, WithoutAConnectionTheCloseButtonStaysAndTheBackKeyMayClose) {
    UIGuildWarLobbyPopup* p = Open();
    ASSERT_TRUE(p);
    p->Initialize(Info(Member(7, 0, 0, 0, 1)));
    Frame();
    ASSERT_TRUE(Clicks(p->gameObject(), "btn_Close"));
    Frame();
    EXPECT_TRUE(UIGuildWarLobbyPopup::GetActive());
    EXPECT_TRUE(p->EscapeCloseEvent());
}

}  // namespace

}  // namespace guild_war_lobby_test
