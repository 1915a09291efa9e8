// The growth presentations: the elevation result's stars and columns and its close callback (the
// detail popup offers the new grade's skills only once it has closed), and the new costume
// presentation, whose exit answers only after the model has emerged and which ends its lobby step;
// the story's upgrade presentation, opened by the story's wait step and closed back to the lobby.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/CostumeDataBase.h"
#include "net/SocketRequests.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UnitPresentations.h"
#include "screens/units/UnitScreensTestSupport.h"
#include "core/CFunc_HandOver.h"
#include "state/CustomEvents.h"
#include "story/engine/StoryNodes.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace unit_presentations_test {

namespace {

class UnitPresentationsTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        UnitPresentations::WireHooks();
    }
    void TearDown() override {
        SocketRequestHooks::Get().setGetUnitSkillConditionPopup = nullptr;
        UIFrameworkHooks::Get().currentSceneType = nullptr;
        CFunc::HandOver.UnitNewIds.clear();
        UIUpGradeCh_Direction::SetActive(false);
        UICharUpgradeDirCom::SetActive(false);
        UIDirection_ChNew::SetActive(false);
        UIChInfoShowPopup::SetActive(false);
        Frame();
        CostumeDataBase::ResetInstanceForTests();
        UnitScreensTest::TearDown();
    }
    static UnitMetaData Row(int32_t id) { return *UnitDataBase::GetUnitMetaData(id); }
    static void Wait(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) Frame(0.05);
    }
};

TEST_F(UnitPresentationsTest, AnElevationLightsTheNewGradesStarsAndComparesWithTheGradeBelow) {
    struct Case {
        int32_t grade;
        std::string before, after;
    } cases[] = {{1, "Icon_GradeGage_00", "Icon_GradeGage_01"}, {3, "Icon_GradeGage_02", "Icon_GradeGage_03"}};
    for (const Case& c : cases) {
        Record(1001)->Grade = c.grade;
        UICharUpgradeDirCom::SetActive(true);
        UICharUpgradeDirCom* p = UICharUpgradeDirCom::GetInst();
        ASSERT_TRUE(p);
        p->SetInfo(Row(1001));
        EXPECT_EQ(p->LitStars(), 0) << "the stars wait";
        Wait(p->waitStarTime + 0.1);
        EXPECT_EQ(p->LitStars(), c.grade);
        EXPECT_EQ(p->prevInfo.spr_SkillLevel->spriteName(), c.before);
        EXPECT_EQ(p->currentInfo.spr_SkillLevel->spriteName(), c.after);
        UICharUpgradeDirCom::SetActive(false);
        Frame();
    }
}

TEST_F(UnitPresentationsTest, TheDetailPopupOffersTheNewGradesSkillsOnlyAfterTheElevationResultCloses) {
    std::vector<CustomEventType> offered;
    SocketRequestHooks::Get().setGetUnitSkillConditionPopup = [&](const std::shared_ptr<CustomEvent>& step,
                                                                   EUtil::SendGetUnitSkill_Source) {
        offered.push_back(step->Type);
    };
    UIChInfoShowPopup::SetActive(true);
    UIChInfoShowPopup* detail = UIChInfoShowPopup::GetInst();
    ASSERT_TRUE(detail);
    detail->Initialize(Row(1001), {Row(1001)}, false, EUtil::InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
    Frame();
    detail->ReInitialize(true, 2);
    Frame();
    ASSERT_TRUE(UICharUpgradeDirCom::GetActive());
    EXPECT_TRUE(offered.empty());
    UICharUpgradeDirCom::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UICharUpgradeDirCom::GetActive());
    EXPECT_EQ(offered, std::vector<CustomEventType>{CustomEventType::UpgradeUnit});
    // A level-up offers at once and plays no elevation result.
    detail->ReInitialize(true, 1);
    Frame();
    EXPECT_FALSE(UICharUpgradeDirCom::GetActive());
    EXPECT_EQ(offered, (std::vector<CustomEventType>{CustomEventType::UpgradeUnit, CustomEventType::LevelUpUnit}));
}

TEST_F(UnitPresentationsTest, TheNewCostumeIgnoresItsExitWhileTheModelEmergesAndEndsItsStepOnClose) {
    CostumeDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"costume":[{"id":1001901,"unitId":1001,"nameId":"Cos_Name","desc":"Cos_Desc","meshName":"Ch_1001","icon":"","storyId":0}]})"));
    auto step = std::make_shared<GetCostumeEvent>(1001901);
    step->Show();
    Frame();
    UIDirection_ChNew* p = UIDirection_ChNew::GetInst();
    ASSERT_TRUE(p && UIDirection_ChNew::GetActive());
    EXPECT_EQ(p->UnitId(), 1001);
    EXPECT_EQ(p->CostumeId(), 1001901);
    EXPECT_EQ(p->label_Name->text(), qoLocalization::Get("Cos_Name"));
    EXPECT_TRUE(p->obj_CostumeLabel->activeSelf());
    Wait(1.0);
    p->OnClick_Exit();
    Frame();
    EXPECT_TRUE(UIDirection_ChNew::GetActive()) << "the exit waits for the model";
    EXPECT_FALSE(step->IsEnded());
    Wait(2.0);
    EXPECT_FALSE(p->isEffectPlay);
    EXPECT_TRUE(p->balloon_Get->activeSelf());
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIDirection_ChNew::GetActive());
    EXPECT_TRUE(step->IsEnded());
}

TEST_F(UnitPresentationsTest, ANewUnitWhoseRarityHasNoBackgroundKeepsTheTemplatesTextures) {
    UIDirection_ChNew::SetActive(true);
    UIDirection_ChNew* p = UIDirection_ChNew::GetInst();
    ASSERT_TRUE(p);
    const auto before = p->tex_RarityTop->mainTexture;
    p->rarityBGNames = {{EUtil::Rarity::Monster, "Bg_Monster"}};
    p->Initialize(1001, 0);
    EXPECT_EQ(p->tex_RarityTop->mainTexture, before);
    EXPECT_FALSE(p->obj_CostumeLabel->activeSelf());
    EXPECT_EQ(p->label_Name->text(), qoLocalization::Get(Row(1001).NameID));
}

TEST_F(UnitPresentationsTest, TheStorysUpgradePresentationOpensForItsWaitAndLeadsBackToTheLobbyFromABattle) {
    // The story's wait step opens it and waits its time and a second more.
    const auto& open = Story::WaitNode::presentations().unitGrowth;
    ASSERT_TRUE(open);
    const float wait = open();
    ASSERT_TRUE(UIUpGradeCh_Direction::GetActive());
    EXPECT_FLOAT_EQ(wait, UIUpGradeCh_Direction::GetInst()->activeWaitDirectionTime + 1.0f);
    UIFrameworkHooks::Get().currentSceneType = [] { return EUtil::SceneType::BattleZone; };
    // New units still to present: it only closes.
    CFunc::HandOver.UnitNewIds = {1003};
    UIUpGradeCh_Direction::GetInst()->Close_OnClick();
    Frame();
    EXPECT_FALSE(UIUpGradeCh_Direction::GetActive());
    auto lobbyRequests = [this] {
        int n = 0;
        for (const auto& e : Emits()) n += e.rfind("lobby:setlobby", 0) == 0;
        return n;
    };
    EXPECT_EQ(lobbyRequests(), 0);
    // None left: from a battle the lobby is asked for.
    CFunc::HandOver.UnitNewIds.clear();
    open();
    UIUpGradeCh_Direction::GetInst()->Close_OnClick();
    Frame();
    EXPECT_FALSE(UIUpGradeCh_Direction::GetActive());
    EXPECT_EQ(lobbyRequests(), 1);
}

}  // namespace

}  // namespace unit_presentations_test
