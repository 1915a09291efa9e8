// The guild founding screen without a server: the founding cost and the player's totals in their
// short form, the join condition's value stepping within its bounds (levels by 5 from 1 to 100,
// arena points by 100 from 0 to 2000, one value shared by the three arenas), and a choice list
// touched elsewhere than on a choice leaving the choice as it was.
#include <gtest/gtest.h>

#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "core/CFunc.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "screens/guild/UIGuildCreation.h"
#include "state/User.h"

namespace guild_creation_test {

namespace {

using JR = EUtil::GuildJoinRestriction;

class GuildCreationTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        ConfigDataBase::ResetInstanceForTests();
        ConfigDataBase::I().InitDataTable(
            SocketJSONObject::Create(R"({"configClient": [{"config": "CREAETE_GOLD", "value": 1234567}]})"));
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 2000000, 500500);
        t->Userinfo->SetCurrency(EUtil::CurrencyType::Gem, 999, 0);
        UIGuildcreationPopup::SetActive(true);
        Frame();
        p = UIGuildcreationPopup::GetInst();
        ASSERT_TRUE(p && UIGuildcreationPopup::GetActive());
    }
    void TearDown() override {
        if (UIGuildcreationPopup::GetInst()) engine::Object::DestroyImmediate(UIGuildcreationPopup::GetInst()->gameObject());
        ConfigDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    static engine::GameObject* Child(const engine::Ref<engine::GameObject>& list, const char* name) {
        engine::Transform* c = list->transform()->Find(name);
        return c ? c->gameObject() : nullptr;
    }
    UIGuildcreationPopup* p = nullptr;
};

}  // namespace

TEST_F(GuildCreationTest, TheCostAndTheTotalsShowInTheirShortForm) {
    EXPECT_EQ(p->createGold, 1234567);
    EXPECT_EQ(p->label_CreateGold->text(), "1,234K");
    EXPECT_EQ(p->uLabelGold->text(), "2,500K");
    EXPECT_EQ(p->uLabelGem->text(), "999");
}

TEST_F(GuildCreationTest, TheConditionValueStepsWithinItsBoundsAndTheArenasShareIt) {
    // Before any arrow the level reads 0; the first left press makes it 1, the first right 5.
    EXPECT_EQ(p->limitType, JR::Level);
    EXPECT_EQ(p->uLimitLevel->text(), "0");
    p->OnClick_Left();
    EXPECT_EQ(p->nLimitValue, 1);
    p->nLimitValue = 0;
    p->OnClick_Right();
    EXPECT_EQ(p->nLimitValue, 5);

    const struct {
        JR kind;
        int32_t start;
        bool right;
        int32_t value;
        const char* shown;
    } cases[] = {
        {JR::Level, 3, false, 1, "1"},          {JR::Level, 6, false, 1, "1"},         {JR::Level, 98, true, 100, "100"},
        {JR::Level, 100, true, 100, "100"},     {JR::Coliseum, 50, false, 0, "0"},     {JR::FairArena, 1950, true, 2000, "2,000"},
        {JR::AdvancedArena, 2000, true, 2000, "2,000"}, {JR::Coliseum, 1000, false, 900, "900"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.kind)) + " from " + std::to_string(c.start));
        p->limitType = c.kind;
        (c.kind == JR::Level ? p->nLimitValue : p->nLimitValueEtc) = c.start;
        c.right ? p->OnClick_Right() : p->OnClick_Left();
        EXPECT_EQ(c.kind == JR::Level ? p->nLimitValue : p->nLimitValueEtc, c.value);
        EXPECT_EQ(p->uLimitLevel->text(), c.shown);
    }

    // Switching among the arenas keeps their one value; the level keeps its own, in plain digits.
    p->nLimitValue = 35;
    p->nLimitValueEtc = 1500;
    const struct {
        const char* toggle;
        JR kind;
        const char* caption;
        const char* shown;
    } choices[] = {
        {"Toggle01_01", JR::Coliseum, "Txt_Colosseum", "1,500"},
        {"Toggle01_02", JR::FairArena, "Txt_Fairarena", "1,500"},
        {"Toggle01_03", JR::AdvancedArena, "Txt_Arena", "1,500"},
        {"Toggle01_00", JR::Level, "Txt_Level", "35"},
    };
    for (const auto& c : choices) {
        SCOPED_TRACE(c.toggle);
        p->OnClick_LimitOpen();
        p->OnClick_LimitType(Child(p->LimitToggle, c.toggle));
        EXPECT_EQ(p->limitType, c.kind);
        EXPECT_EQ(p->uLimitTp->text(), qoLocalization::Get(c.caption));
        EXPECT_EQ(p->uLimitLevel->text(), c.shown);
        EXPECT_FALSE(p->LimitToggle->activeSelf());
    }
}

TEST_F(GuildCreationTest, ATouchBesideTheChoicesLeavesTheChoiceAsItWas) {
    // The condition list closes whatever was touched; the join list stays open on a miss.
    p->OnClick_LimitOpen();
    p->OnClick_LimitType(Child(p->LimitToggle, "BG"));
    EXPECT_EQ(p->limitType, JR::Level);
    EXPECT_EQ(p->uLimitTp->text(), qoLocalization::Get("Txt_Level"));
    EXPECT_FALSE(p->LimitToggle->activeSelf());

    p->OnClick_JoinTypeOpen();
    p->OnClick_JoinType(Child(p->uJoinType, "BG"));
    EXPECT_EQ(p->jType, EUtil::GuildJoinType::FREE);
    EXPECT_TRUE(p->uJoinType->activeSelf());
    p->OnClick_JoinType(Child(p->uJoinType, "Toggle01_01"));
    EXPECT_EQ(p->jType, EUtil::GuildJoinType::GUILD_LEADER_AGREEMENT);
    EXPECT_EQ(p->uJoinTp->text(), qoLocalization::Get("Text_Guild_Join_Sign"));
    EXPECT_FALSE(p->uJoinType->activeSelf());
}

}  // namespace guild_creation_test
