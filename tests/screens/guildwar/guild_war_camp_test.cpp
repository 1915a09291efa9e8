// One camp of the guild war battlefield: an own camp never offers the attack and ignores its
// buttons; an enemy camp's refusals come as a toast above the field; the focus mark is a
// leader's, and a fourth mark is refused; a destroyed camp counts down its rebuilding.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "screens/guildwar/GuildWarUi.h"
#include "screens/guildwar/UIGuildWarUserInfoPopup.h"
#include "state/GuildRecords.h"
#include "ui/framework/UINotice_Popup.h"

namespace guild_war_camp_test {

namespace {

using FI = qoDB::GuildBattleFieldInfos;
using S = GuildWarUi::State;

std::shared_ptr<qoDB::TC_GuildBattleCampBase> Camp(int campId, int state, int opSign, int regenSec = 0) {
    const std::string user = std::to_string(500 + campId);
    return std::make_shared<qoDB::TC_GuildBattleCampBase>(*SocketJSONObject::Create(
        R"({"user":{"userId":)" + user + R"(,"name":"u)" + user + R"(","exp":1,"portrait":0},"camp":{"campId":)" + std::to_string(campId) +
        R"(,"state":)" + std::to_string(state) + R"(,"campLife":100,"userId":)" + user + R"(,"opSign":)" + std::to_string(opSign) +
        R"(,"regenLeftSec":)" + std::to_string(regenSec) + "}}"));
}

class GuildWarCampTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        FI::ResetForTests();
        t->Userinfo->ObjectID = 77;
        t->MyGuild = std::make_shared<qoDB::Guild>();
        t->MyGuild->gBase = std::make_shared<qoDB::GuildBase>();
        t->MyGuild->gBase->id = 10;
        me = std::make_shared<qoDB::GuildMember>();
        me->userId = 77;
        me->type = EUtil::GuildMemberType::MEMBER;
        t->MyGuild->guildmemlist.push_back(me);
        FI::myGuildCamps() = FI::Camps{{1, Camp(1, 0, 0)}};
        FI::enemyGuildCamps() = FI::Camps{};
        FI::guildBattleState() = S::Battle;
    }
    void TearDown() override {
        UINotice_Popup::SetActive(false);
        if (UIGuildWarUserInfoPopup* p = UIGuildWarUserInfoPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        FI::ResetForTests();
        LobbyTest::TearDown();
    }
    UIGuildWarUserInfoPopup* Open(bool my, int campId) {
        UIGuildWarUserInfoPopup::SetActive(true);
        Frame();
        UIGuildWarUserInfoPopup* p = UIGuildWarUserInfoPopup::GetInst();
        if (p) p->Initialize(my, FI::GetTCGuildBattleCampBaseData(my, campId));
        Frame();
        return p;
    }
    // The toast's text (empty when none shows), then the toast put away.
    static std::string TakeToast() {
        Frame();
        UINotice_Popup* toast = UINotice_Popup::GetActive() ? UINotice_Popup::GetInst() : nullptr;
        std::string text;
        if (toast) {
            text = toast->tObjLabel->GetComponent<engine::ui::UILabel>()->text();
            EXPECT_EQ(toast->gameObject()->layer(), GuildWarUi::kOverFieldLayer) << "the toast stands above the field";
            UINotice_Popup::SetActive(false);
            Frame();
        }
        return text;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    std::shared_ptr<qoDB::GuildMember> me;
};

TEST_F(GuildWarCampTest, AnOwnCampNeverOffersTheAttackAndIgnoresItsButtons) {
    me->type = EUtil::GuildMemberType::LEADER;
    UIGuildWarUserInfoPopup* p = Open(true, 1);
    ASSERT_TRUE(p);
    EXPECT_FALSE(Shown(p->btn_Attack));
    EXPECT_TRUE(Shown(p->btn_AttackDis));
    EXPECT_FALSE(Shown(p->obj_AttackRequest));
    p->OnClick_Attack();
    EXPECT_EQ(TakeToast(), "");
    p->OnClick_AttackDis();
    EXPECT_EQ(TakeToast(), "");
    p->OnClick_Focus();
    EXPECT_EQ(TakeToast(), "");
}

TEST_F(GuildWarCampTest, AnEnemyCampsRefusalsInTheirOrder) {
    FI::enemyGuildCamps() = FI::Camps{{2, Camp(2, 1, 0)}, {3, Camp(3, 0, 0)}};
    struct Case {
        S war;
        int camp;
        const char* key;
    };
    // No ticket is held: an open camp in the war refuses for the ticket.
    for (const Case& c : {Case{S::Battle, 2, "Txt_Guildwar_Attack_Timing_Noty"}, Case{S::Operation, 2, "Txt_Guildwar_No_War_Noty"},
                          Case{S::Operation, 3, "Txt_Guildwar_No_War_Noty"}, Case{S::Battle, 3, "Txt_Guildwar_Attack_Consumption_Noty"}}) {
        SCOPED_TRACE(c.key);
        FI::guildBattleState() = c.war;
        UIGuildWarUserInfoPopup* p = Open(false, c.camp);
        ASSERT_TRUE(p);
        EXPECT_FALSE(Shown(p->btn_Attack));
        EXPECT_TRUE(Shown(p->btn_AttackDis));
        p->OnClick_AttackDis();
        EXPECT_EQ(TakeToast(), qoLocalization::Get(c.key));
        p->OnClick_Attack();  // refused the same way, no formation opened
        EXPECT_EQ(TakeToast(), qoLocalization::Get(c.key));
    }
}

TEST_F(GuildWarCampTest, OnlyALeaderMarksAndAFourthMarkIsRefused) {
    FI::enemyGuildCamps() = FI::Camps{{1, Camp(1, 0, 1)}, {2, Camp(2, 0, 1)}, {3, Camp(3, 0, 1)}, {4, Camp(4, 0, 0)}};
    UIGuildWarUserInfoPopup* p = Open(false, 4);
    ASSERT_TRUE(p);
    // A member has no focus button to tap.
    EXPECT_FALSE(Shown(p->obj_AttackRequest));
    me->type = EUtil::GuildMemberType::VICE_LEADER;
    p->SetOpSign();
    EXPECT_TRUE(Shown(p->obj_AttackRequest));
    EXPECT_FALSE(Shown(p->obj_RequestCheck));
    p->OnClick_Focus();
    EXPECT_EQ(TakeToast(), qoLocalization::Get("6816"));
    // A camp already marked: the tap does nothing.
    p = Open(false, 1);
    EXPECT_TRUE(Shown(p->obj_RequestCheck));
    p->OnClick_Focus();
    EXPECT_EQ(TakeToast(), "");
    // Out of the battle phase the focus button goes.
    FI::guildBattleState() = S::Operation;
    p->SetOpSign();
    EXPECT_FALSE(Shown(p->obj_AttackRequest));
}

TEST_F(GuildWarCampTest, ADestroyedCampCountsDownItsRebuildingInColonForm) {
    FI::enemyGuildCamps() = FI::Camps{{5, Camp(5, -1, 0, 125)}};
    UIGuildWarUserInfoPopup* p = Open(false, 5);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->obj_Destory));
    EXPECT_TRUE(Shown(p->obj_RebuildingTime));
    EXPECT_FALSE(Shown(p->obj_Burning));
    p->RebuildingTimer();
    const std::string text = p->label_RebuildingTime->text();
    // The whole seconds left: 125 when read at once, 124 should the clock pass a second.
    EXPECT_TRUE(text == CFunc::TimeString_TotalSecond_ColonForm(125, false, false) ||
                text == CFunc::TimeString_TotalSecond_ColonForm(124, false, false))
        << text;
    p->OnClick_AttackDis();
    EXPECT_EQ(TakeToast(), qoLocalization::Get("Txt_Guildwar_Camp_Destruction"));
}

}  // namespace

}  // namespace guild_war_camp_test
