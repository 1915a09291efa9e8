// The guide popups: the real-time battle guide and the spell guide keep their pages in range and
// end only the step that opened them; the lobby progress popup opens from its step, which moves
// on at once, and its bar runs from the stage reached to the goal.
#include <gtest/gtest.h>

#include "TutorialTestSupport.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/Input.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "tutorial/GuidePopups.h"
#include "tutorial/TutorialPopups.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UIFrameworkHooks.h"

namespace tutorial_guide_popups_test {

namespace {

using Tutorial::UIBmodeGuidePopup;
using Tutorial::UICutSceneGuidePopup;
using Tutorial::UITutoLobby_Popup;

constexpr const char* kGuides = R"({"TutorialType": 10, "steps": [
  {"kind": "BmodeGuidePopupSequence", "name": "BattleGuide"},
  {"kind": "SpellGuidePopupSequence", "name": "SpellGuide"},
  {"kind": "LobbyClearOnOffSequence", "name": "LobbyOn", "Active": true},
  {"kind": "ActionWaitSequence", "name": "Hold", "waitAction": 10}]})";

class TutorialGuidePopupsTest : public TutorialTest {
protected:
    void SetUp() override {
        TutorialTest::SetUp();
        AddTemplates({{"Tuto_Guides", kGuides}});
    }
    static std::string Text(const engine::Ref<engine::ui::UILabel>& l) { return l ? l->text() : std::string(); }
    static bool Shown(const engine::Ref<engine::GameObject>& g) { return g && g->activeSelf(); }
};

TEST_F(TutorialGuidePopupsTest, EachGuideKeepsItsPagesAndItsExitEndsItsOwnStep) {
    ASSERT_TRUE(C().TutorialStart("Tuto_Guides"));
    EXPECT_EQ(Current(), "BattleGuide");
    ASSERT_TRUE(UIBmodeGuidePopup::GetActive());
    Frame();
    UIBmodeGuidePopup* battle = UIBmodeGuidePopup::GetInst();
    // Left on the first page stays there; right past the last stays on the last; the text follows.
    battle->OnClick_Left();
    EXPECT_EQ(battle->nPage, 1);
    EXPECT_FALSE(Shown(battle->gLeftBtn));
    EXPECT_EQ(Text(battle->uDesc), "Tutorial_TowerGuide_Pop_01");
    for (int i = 0; i < 4; ++i) battle->OnClick_Right();
    EXPECT_EQ(battle->nPage, 3);
    EXPECT_FALSE(Shown(battle->gRightBtn));
    EXPECT_TRUE(Shown(battle->gPages[2]) && !Shown(battle->gPages[0]));
    EXPECT_EQ(Text(battle->uDesc), "Tutorial_TowerGuide_Pop_03");
    battle->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIBmodeGuidePopup::GetActive());

    EXPECT_EQ(Current(), "SpellGuide");
    ASSERT_TRUE(UICutSceneGuidePopup::GetActive());
    Frame();
    UICutSceneGuidePopup* spell = UICutSceneGuidePopup::GetInst();
    EXPECT_TRUE(Shown(spell->sym0) && !Shown(spell->sym1));
    EXPECT_EQ(Text(spell->uDesc), "Txt_SpellTip_Desc");
    for (int i = 0; i < 7; ++i) spell->OnClick_Right();
    EXPECT_EQ(spell->nPage, 5);
    EXPECT_EQ(Text(spell->uPageNum), "6");
    EXPECT_EQ(Text(spell->uDesc), "Dat_Loading_Text_33");
    EXPECT_TRUE(Shown(spell->uList[4]) && !Shown(spell->uList[0]));
    EXPECT_FALSE(Shown(spell->gRight));
    spell->OnClick_Exit();
    Frame();

    // The progress popup's step opens it and moves on in the same run.
    EXPECT_EQ(Current(), "Hold");
    EXPECT_TRUE(UITutoLobby_Popup::GetActive());

    // A guide opened over another step closes without moving the tutorial.
    UIBmodeGuidePopup::SetActive(true);
    Frame();
    UIBmodeGuidePopup::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_EQ(Current(), "Hold");
}

TEST_F(TutorialGuidePopupsTest, TheProgressBarRunsToItsGoalThenShowsTheNextStage) {
    UITutoLobby_Popup::SetActive(true);
    Frame();
    UITutoLobby_Popup* p = UITutoLobby_Popup::GetInst();
    ASSERT_TRUE(p);
    // Levels out of range leave the popup as it is.
    p->UiInit(UITutoLobby_Popup::SimplePopupType::SkillInfo, 6, 7, 1.0f, "Stage_Now", "Stage_Next");
    EXPECT_FALSE(Shown(p->TutoProcessOn[0]));
    EXPECT_FALSE(Shown(p->TutorialSimplePopup));

    p->UiInit(UITutoLobby_Popup::SimplePopupType::UnitSkillInfo, 1, 3, 1.0f, "Stage_Now", "Stage_Next");
    EXPECT_TRUE(Shown(p->TutoProcessOn[0]) && !Shown(p->TutoProcessOn[1]));
    EXPECT_TRUE(Shown(p->SimplePopupInfo[1]) && !Shown(p->SimplePopupInfo[0]));
    EXPECT_EQ(Text(p->Lbl_ProcessDetail), "Stage_Now");
    // The bar starts at the stage reached (its first step may already have run).
    EXPECT_GE(p->Slider_TutorialProcess->value(), 0.2f - 1e-4);
    EXPECT_LT(p->Slider_TutorialProcess->value(), 0.3f);
    Frame(0.5);
    Frame(0.25);
    const float midway = p->Slider_TutorialProcess->value();
    EXPECT_GT(midway, 0.2f);
    EXPECT_LT(midway, 0.6f);
    EXPECT_FALSE(Shown(p->TutoProcessNowOn[2]));
    for (int i = 0; i < 4; ++i) Frame(0.5);
    EXPECT_NEAR(p->Slider_TutorialProcess->value(), 0.6f, 1e-4);
    EXPECT_TRUE(Shown(p->TutoProcessNowOn[2]));
    EXPECT_EQ(Text(p->Lbl_ProcessDetail), "Stage_Next");
}

// While a tutorial runs the back key closes its guides through their exits, which end their steps,
// and on the summon screen the unit detail's zoom before the detail itself, never the screen.
TEST_F(TutorialGuidePopupsTest, TheBackKeyClosesTheGuidesAndTheSummonScreensDetailInTurn) {
    const EscapeSender::Neighbours keptKeys = EscapeSender::neighbours();
    const auto keptQuestion = UIFrameworkHooks::Get().isTutorial;
    Tutorial::WireBackKey();
    UIFrameworkHooks::Get().isTutorial = [] { return Tutorial::TutorialController::IsTutorial(); };
    auto back = [this] {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Frame();
        Frame();
    };
    ASSERT_TRUE(C().TutorialStart("Tuto_Guides"));
    Frame();
    ASSERT_TRUE(UIBmodeGuidePopup::GetActive());
    back();
    EXPECT_FALSE(UIBmodeGuidePopup::GetActive());
    EXPECT_EQ(Current(), "SpellGuide");
    ASSERT_TRUE(UICutSceneGuidePopup::GetActive());
    back();
    EXPECT_FALSE(UICutSceneGuidePopup::GetActive());
    for (int i = 0; i < 10 && Current() != "Hold"; ++i) Frame();
    ASSERT_EQ(Current(), "Hold");

    UIGacha::SetActive(true);
    UIChInfoShowPopup::SetActive(true);
    UIZoomPopup::SetActive(true);
    Frame();
    ASSERT_TRUE(UIGacha::GetActive() && UIChInfoShowPopup::GetActive() && UIZoomPopup::GetActive());
    back();
    EXPECT_FALSE(UIZoomPopup::GetActive());
    EXPECT_TRUE(UIChInfoShowPopup::GetActive()) << "the zoom goes first";
    back();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
    back();
    EXPECT_TRUE(UIGacha::GetActive()) << "the tutorial's summon screen stays";
    EXPECT_EQ(Current(), "Hold");
    UIGacha::SetActive(false);
    Frame();
    EscapeSender::neighbours() = keptKeys;
    UIFrameworkHooks::Get().isTutorial = keptQuestion;
}

// The info popup's rows are row components made from their template; a page whose title and
// detail lists differ keeps the rows shown and says why.
TEST_F(TutorialGuidePopupsTest, TheInfoPopupsRowsComeFromTheirTemplateAndABadPageKeepsTheOldOnes) {
    using Tutorial::UIListItemTutorialInfo;
    Tutorial::UITutorialPopup* popup = Tutorial::UITutorialPopup::Inst();
    ASSERT_TRUE(popup);
    popup->OnTutorialPopup({{{"Row_A", "Row_B"}, {"Detail_A", "Detail_B"}, ""}, {{"Row_C"}, {}, ""}}, "Title_Info");
    ASSERT_EQ(popup->currentInfos.size(), 2u);
    const auto rowTexts = [&] {
        std::vector<std::string> out;
        for (const auto& r : popup->currentInfos)
            if (UIListItemTutorialInfo* row = r.get()) out.push_back(Text(row->lbl_Title) + "/" + Text(row->lbl_Detail));
        return out;
    };
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Row_A/Detail_A", "Row_B/Detail_B"}));
    EXPECT_EQ(popup->currentInfos[0]->gameObject()->transform()->parent(), popup->table_TutorialInfo->transform());

    popup->OnClickR();
    EXPECT_EQ(popup->currentIndex, 1);
    EXPECT_TRUE(Logged(engine::LogType::Error, "[SetInfo] title.Length != detail.Length"));
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"Row_A/Detail_A", "Row_B/Detail_B"}));
    Tutorial::UITutorialPopup::SetActive(false);
}

// The page marks light the page shown, and only it, for two and three pages; one page shows its
// single mark.
TEST_F(TutorialGuidePopupsTest, TheInfoPopupsPageMarksLightThePageShown) {
    Tutorial::UITutorialPopup* popup = Tutorial::UITutorialPopup::Inst();
    ASSERT_TRUE(popup);
    const Tutorial::TutorialPopupInfo page{{"Row_A"}, {"Detail_A"}, ""};
    auto lit = [&](const std::vector<engine::Ref<engine::GameObject>>& marks) {
        std::string s;
        for (const auto& m : marks) s += Shown(m) ? "*" : ".";
        return s;
    };
    popup->OnTutorialPopup({page, page, page}, "Title_Info");
    EXPECT_TRUE(Shown(popup->obj_EventNumType[2]));
    EXPECT_EQ(lit(popup->obj_Active3), "*..");
    popup->OnClickR();
    EXPECT_EQ(lit(popup->obj_Active3), ".*.");
    popup->OnClickR();
    EXPECT_EQ(lit(popup->obj_Active3), "..*");
    popup->OnClickL();
    EXPECT_EQ(lit(popup->obj_Active3), ".*.");

    popup->OnTutorialPopup({page, page}, "Title_Info");
    EXPECT_EQ(lit(popup->obj_Active2), "*.");
    popup->OnClickR();
    EXPECT_EQ(lit(popup->obj_Active2), ".*");

    popup->OnTutorialPopup({page}, "Title_Info");
    EXPECT_TRUE(Shown(popup->obj_EventNumType[0]));
    EXPECT_TRUE(Shown(popup->obj_Active1));
    Tutorial::UITutorialPopup::SetActive(false);
}

class NextCounter : public engine::MonoBehaviour, public Tutorial::UITutorialInfo::EventDelegate {
public:
    void OnClickNext() override { ++count; }
    int count = 0;
};

// The in-game info panel's next button reaches the component that made it, and nothing once that
// component is gone.
TEST_F(TutorialGuidePopupsTest, TheInGameInfoPanelTellsItsLiveReceiver) {
    engine::GameObject* owner = engine::GameObject::Create("Owner");
    auto* receiver = owner->AddComponent<NextCounter>();
    Tutorial::UITutorialInfo* info = Tutorial::UITutorialInfo::Make(owner->transform(), receiver);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->gameObject()->name(), "UITutorialInfo");
    EXPECT_EQ(info->transform()->parent(), owner->transform());
    ASSERT_TRUE(info->btn_Next && info->lbl_Title && info->lbl_Page && info->lbl_InfoDetail && info->CharPosition &&
                info->scrollView_TutorialInfo && info->progressBar_TutorialInfo);
    info->btn_Next->OnClick();
    EXPECT_EQ(receiver->count, 1);

    engine::GameObject* other = engine::GameObject::Create("Other");
    Tutorial::UITutorialInfo* orphan = Tutorial::UITutorialInfo::Make(other->transform(), receiver);
    ASSERT_TRUE(orphan);
    engine::Object::DestroyImmediate(owner);
    orphan->OnClickNextPage();  // the receiver is gone: nothing to call
    EXPECT_FALSE(orphan->EventReceiver);
    engine::Object::DestroyImmediate(other);
}

}  // namespace

}  // namespace tutorial_guide_popups_test
