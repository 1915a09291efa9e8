// The real-time HUD's skill faces, headless: a card's face with and without its level badge and
// description, the played card's presentation, and a unit row's skill display (rest mark, gauge,
// passive skills, death).
#include <gtest/gtest.h>

#include "../../ui/UITestSupport.h"
#include "battle/hud/Item_RestMark.h"
#include "support/RtHeadlessRunner.h"
#include "battle/realtime/hud/FreeBattleHud.h"
#include "battle/realtime/hud/RtSkillFaces.h"
#include "battle/realtime/hud/UI_FreeBattle.h"
#include "core/CFunc.h"
#include "data/SkillCommonData.h"
#include "engine/Time.h"
#include "ui/widgets/CoolTimeComponent.h"
#include "ui/widgets/RollingComponent.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UIStatus.h"

namespace {

// These tests drive the HUD's widgets directly, then let a played battle drive them. The fixture
// builds a fresh HUD for each test. The first two tests feed hand-made skill data to a card slot
// and a unit's skill display and read the widgets back. The last connects the HUD to a headless
// battle through an adapter and compares what it shows with the battle's own units.
class RtSkillFacesTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        CFunc::PlayerObjectIDSource = [] { return int64_t{7001}; };
        engine::Time::set_timeScale(1);
        hud = FreeBattle::UI_FreeBattle::Create();
        // A fatal failure here makes gtest skip the test body, so the tests use hud without
        // checking it again.
        ASSERT_NE(hud, nullptr);
        Frame();
    }
    void TearDown() override {
        // The time scale is shared engine state, so it is put back to 1 for whatever runs next.
        engine::Time::set_timeScale(1);
        UIFrameworkTest::TearDown();
    }
    static std::shared_ptr<CommonModel::SkillCommonData> Card(int32_t id, int32_t ap, int32_t level) {
        auto s = std::make_shared<CommonModel::SkillCommonData>();
        s->skillID = id;
        s->level = level;
        s->battleMode = qoDB::BattleMode::Real;
        s->skillData.ID = id;
        s->skillData.NameID = "Txt_Skill_" + std::to_string(id);
        s->skillData.SkillUseTimeRT = ap;
        s->skillData.Rarity = EUtil::Rarity::Rare;
        return s;
    }
    // A null object counts as not shown, so an EXPECT_FALSE on it also passes when the object does
    // not exist.
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
    static bool Shown(engine::GameObject* g) { return g && g->activeSelf(); }

    FreeBattle::UI_FreeBattle* hud = nullptr;
};

TEST_F(RtSkillFacesTest, ACardFaceShowsNameCostAndFrameAndOnlyAFullFaceItsLevelAndDescription) {
    auto skill = Card(9001, 5, 3);
    FreeBattle::UICardSlot_RT* slot = hud->UIBattleSkill->MyCardSlots[0].get();
    slot->GetCard(12, 9001, skill, 5, ::GameMode::InfinityTower);
    FreeBattle::SkillCardComponent* face = slot->com_Card.get();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->ID, 12);  // the slot keeps the card's origin id on its face
    EXPECT_EQ(face->label_SkillName->text(), qoLocalization::Get("Txt_Skill_9001"));
    EXPECT_EQ(face->label_Ap->value, 5);
    EXPECT_FALSE(face->obj_Level);
    EXPECT_FALSE(face->label_Desc);
    // The count proves that a single rarity frame is lit; the check after it proves that it is the
    // one at index 1, for Rare.
    int32_t framesShown = 0;
    for (const auto& o : face->rarity->RarityObjs) framesShown += Shown(o) ? 1 : 0;
    EXPECT_EQ(framesShown, 1);
    EXPECT_TRUE(Shown(face->rarity->RarityObjs[1]));
    // Played: the presentation's full face shows the card with its level.
    hud->UIBattleSkill->UseSkillCard(12, true);
    // The play call names the card by its origin id, 12, while the presentation's face carries the
    // skill id, 9001.
    FreeBattle::SkillCardComponent* played = hud->UIBattleSkill->com_UseSkillCardMy.get();
    EXPECT_EQ(played->ID, 9001);
    EXPECT_EQ(played->label_Level->text(), "3");
    EXPECT_TRUE(Shown(hud->UIBattleSkill->obj_UseSkillMy));
    // Playing the card empties its slot: the face's id falls from 12 to 0.
    EXPECT_EQ(slot->com_Card->ID, 0);
}

TEST_F(RtSkillFacesTest, AUnitSkillShowsItsReadyMarkAtZeroAndItsGaugeRollsOncePerChange) {
    FreeBattle::UnitSkillUsableComponent* com = FreeBattle::UnitSkillUsableComponent::Make(hud->gameObject());
    SkillData row;
    row.ID = 500;
    row.ActionTypeRT = static_cast<int32_t>(BattleCommon::Skill::ActionType::Total_nNum_Attack);
    row.ActionValue = 5;
    com->Initialize(row);
    EXPECT_EQ(com->_com, BattleCommon::Skill::ActionTypeComponent::Attack);
    EXPECT_TRUE(com->com_rollingSkillUse->gameObject()->activeSelf());
    EXPECT_FALSE(com->com_coolTime->isPlay);
    Item_RestMark* mark = com->itemRestMark.get();
    com->SetRestMark(0, 5);
    EXPECT_TRUE(Shown(mark->SkillReady));
    // With 2 of 5 left the ready mark gives way to the remaining count.
    com->SetRestMark(2, 5);
    EXPECT_FALSE(Shown(mark->SkillReady));
    EXPECT_EQ(mark->Label_Turn->text(), "2");
    // The same value is sent twice on purpose: the second call must not restart the roll, so
    // gaugePlays stays at 1. The later change to 0 brings it to 2.
    com->SetRestMarkGauge(2, 5);
    com->SetRestMarkGauge(2, 5);
    EXPECT_EQ(com->gaugePlays, 1);
    EXPECT_EQ(com->com_rollingSkillUse->StartValue(), 2);
    com->SetRestMarkGauge(0, 5);  // ready: the gauge starts past full
    // One more than the maximum of 5.
    EXPECT_EQ(com->com_rollingSkillUse->StartValue(), 6);
    EXPECT_EQ(com->gaugePlays, 2);
    com->PlayStart(3);
    EXPECT_TRUE(com->com_coolTime->isPlay);
    // Death hides the rest mark and the cool time, even though PlayStart has just set the latter
    // running; revival brings the mark back.
    com->SetDie();
    EXPECT_FALSE(com->itemRestMark->gameObject()->activeSelf());
    EXPECT_FALSE(com->com_coolTime->gameObject()->activeSelf());
    com->SetRevival();
    EXPECT_TRUE(com->itemRestMark->gameObject()->activeSelf());
    // A passive skill shows no gauge.
    row.ActionTypeRT = static_cast<int32_t>(BattleCommon::Skill::ActionType::Passive);
    // The same component is initialised again, so the gauge that the attack skill had switched on
    // must now be switched off.
    com->Initialize(row);
    EXPECT_FALSE(com->com_rollingSkillUse->gameObject()->activeSelf());
}

TEST_F(RtSkillFacesTest, ABattlesHandShowsItsCardsSkillsAndItsRowsTheirUnitsOwnSkill) {
    // Declared before the runner, which is given its address, so it is destroyed after it.
    FreeBattle::FreeBattleHud adapter(hud);
    FreeBattle::RtHeadlessRunner run(FreeBattle::FixtureTower5v5(42), FreeBattle::FixtureConfig(),
                                     FreeBattle::FixtureContent(), false, &adapter);
    run.Step(1.0f / 30);
    bool faceShown = false;
    // Stops at the first matching face; otherwise the battle's end or 300 s of play time bounds
    // the loop, and the check below then fails.
    while (run.ends.sent.empty() && run.battle->PlayTotalTime < 300 && !faceShown) {
        run.Step(1.0f / 30);
        // An empty slot can have 0 for both ids, which would match, so a zero id is ruled out.
        for (const auto& s : hud->UIBattleSkill->MyCardSlots)
            if (s->skill && s->com_Card->ID == s->ID && s->ID != 0) faceShown = true;
    }
    EXPECT_TRUE(faceShown);
    for (const auto& [origin, row] : hud->UITeamInfo->listItems_FreeBattle) {
        const FreeBattle::CBody* body = run.battle->FCharMgr.GetCBody(origin, true);
        ASSERT_NE(body, nullptr);
        // A unit without skills has no first skill to compare its row with.
        if (body->skill.skills.empty()) continue;
        // The row's first display must have the component kind of the unit's first skill; the
        // origin id names the row on failure.
        EXPECT_EQ(row->GetSkillUseCom(0)->_com, body->skill.skills.front()->Data().ActionTypeComponent()) << origin;
    }
}

}  // namespace
