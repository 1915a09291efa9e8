// The spell views: the waiting room's spell tab (order, symbol counts, locks, the drag area and
// the wide-screen clip), the large spell card's owned and grey looks, the tooltip rows of a
// spell, and the new-spell presentation a got-spell step plays.
#include <gtest/gtest.h>

#include "engine/ui/UITweener.h"
#include "ui/framework/UI.h"

#include "story/engine/StoryNodes.h"

#include <map>
#include <string>
#include <vector>

#include "../formation/FormationTestSupport.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "ui/widgets/ContentLocks.h"
#include "base/EnumNames.h"
#include "data/SkillDataBase.h"
#include "screens/spells/UIDirection_Skillnew.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/spells/UIListItem_SpellList.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "screens/spells/UIUpGradeSkill_Direction.h"
#include "core/CFunc_HandOver.h"
#include "net/ContentRequests.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UIFrameworkHooks.h"
#include "state/LobbyEvents.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "ui/widgets/UITooltips.h"
#include "screens/spells/UIWaitingRoom_Spell.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "state/Skill.h"
#include "state/UnitFormulas.h"
#include "tutorial/TargetChecks.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialFunc.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/SkillPanelWidgets.h"

namespace spell_views_test {

namespace {

class SpellViewsTest : public FormationTest {
protected:
    void TearDown() override {
        UIWaitingRoom_Popup::SetActive(false);
        UISpellInfoShowPopup::SetActive(false);
        UIDirection_Skillnew::SetActive(false);
        UISpellImprintingPopup::SetActive(false);
        UIUpGradeSkill_Direction::SetActive(false);
        CFunc::HandOver.SkillNewIds.clear();
        UIContentsLock::SetActive(false);
        for (engine::GameObject* go : made) engine::Object::Destroy(go);
        Frame();
        FormationTest::TearDown();
    }
    std::shared_ptr<qoDB::Skill> Mine(int32_t id) const { return t->GetMySkill(id); }
    // The waiting room on its spell tab, filled.
    UIWaitingRoom_Spell* OpenSpellTab() {
        UIWaitingRoom_Popup::SetActive(true);
        Frame();
        UIWaitingRoom_Popup* p = UIWaitingRoom_Popup::GetInst();
        if (!p) return nullptr;
        p->SpellToggle->GetComponent<engine::ui::UIToggle>()->Set(true);
        RunFrames(3);
        EXPECT_TRUE(p->Spell->activeSelf());
        EXPECT_FALSE(p->Unit->gameObject()->activeSelf());
        return p->SpellRoom.get();
    }
    static std::string Ids(const UIWaitingRoom_Spell& s) {
        std::string out;
        for (const auto& row : s.skills) out += std::to_string(row.ID) + " ";
        return out;
    }
    engine::GameObject* Made(const char* name) {
        made.push_back(engine::GameObject::Create(name));
        return made.back();
    }
    std::vector<engine::GameObject*> made;
};

TEST_F(SpellViewsTest, TheSpellOrderPutsRecordsNotOwnedLowerLevelHigherRarityAndLowerIdFirst) {
    // 301 and 306 share symbol and rarity 3; 302 is rarity 4; 303 has another symbol.
    struct Case {
        const char* name;
        int32_t left, right;
        std::function<void(qoTables&)> setup;
        int32_t expected;
    };
    auto drop = [](int32_t id) {
        return [id](qoTables& tb) { std::erase_if(tb.HeroSkills, [id](const auto& s) { return s->SkillID == id; }); };
    };
    const std::vector<Case> cases = {
        {"a record before none", 301, 304, drop(304), -1000},
        {"none after a record", 304, 301, drop(304), 1000},
        {"pieces only before owned", 301, 306, [](qoTables& tb) { tb.GetMySkill(306)->IsHave = true; }, -1000},
        {"owned after pieces only", 306, 301, [](qoTables& tb) { tb.GetMySkill(306)->IsHave = true; }, 1000},
        {"lower level first", 301, 306, [](qoTables& tb) { tb.GetMySkill(306)->Level = 1; }, 100},
        {"higher rarity first", 301, 302, [](qoTables&) {}, 10},
        {"higher rarity first without records", 305, 304, [](qoTables&) {}, -10},
        {"then the lower id", 301, 306, [](qoTables&) {}, -1},
        {"a row equals itself", 301, 301, [](qoTables&) {}, 0},
    };
    for (const Case& c : cases) {
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        for (int32_t id : {301, 302, 306, 303}) t->HeroSkills.push_back(std::make_shared<qoDB::Skill>(id, 5, 1, 0));
        c.setup(*t);
        const auto l = SkillDataBase::I().GetSkillData(c.left);
        const auto r = SkillDataBase::I().GetSkillData(c.right);
        ASSERT_TRUE(l && r) << c.name;
        EXPECT_EQ(SkillWaitRoomDefaultCompare{}.Compare(*l, *r), c.expected) << c.name;
    }
}

// A running tutorial that asked for its spell sees it first on the spell tab, and the request is
// served once; with no tutorial running the list keeps its own order.
TEST_F(SpellViewsTest, ATutorialsSpellRequestPutsItsSpellFirstOnlyWhileItRuns) {
    UIWaitingRoom_Spell* room = OpenSpellTab();
    ASSERT_TRUE(room);
    ASSERT_GE(room->skills.size(), 2u);
    const int32_t last = room->skills.back().ID;
    const std::string plain = Ids(*room);
    UIWaitingRoom_Popup::SetActive(false);
    Frame();
    Tutorial::TutorialUISetInfo ask;
    ask.TargetUI = Tutorial::Tutorial_TargetUI::UISpellList;
    ask.TargetValue = last;
    ask.SetUIType = Tutorial::Tutorial_SetUIType::Sort;
    for (const bool running : {false, true}) {
        engine::GameObject* holder = Made("Tuto_Spell");
        if (running)
            Tutorial::TutorialController::Inst()->CurrentTutorialGroup =
                engine::Ref<Tutorial::TutorialGroup>(holder->AddComponent<Tutorial::TutorialGroup>());
        Tutorial::TutorialFunc::SetInfo = ask;
        room = OpenSpellTab();
        ASSERT_TRUE(room);
        if (running) {
            EXPECT_EQ(room->skills.front().ID, last) << Ids(*room);
            EXPECT_FALSE(Tutorial::TutorialFunc::SetInfo);
        } else {
            EXPECT_EQ(Ids(*room), plain);
            EXPECT_TRUE(Tutorial::TutorialFunc::SetInfo);
        }
        UIWaitingRoom_Popup::SetActive(false);
        Frame();
        Tutorial::TutorialFunc::SetInfo.reset();
        Tutorial::TutorialController::Inst()->CurrentTutorialGroup.reset();
    }
    engine::Object::DestroyImmediate(Tutorial::TutorialController::Inst()->gameObject());
}

TEST_F(SpellViewsTest, TheSpellTabListsTheFirstSymbolCountsEverySymbolAndDrawsNotOwnedSpellsGrey) {
    Mine(306)->IsHave = true;
    std::erase_if(t->HeroSkills, [](const auto& s) { return s->SkillID == 302; });
    UIWaitingRoom_Spell* room = OpenSpellTab();
    ASSERT_TRUE(room);
    // 301 has pieces only; 306 is owned; 302 has no record. 304 (no symbol) and 303 (symbol 2) stay out.
    EXPECT_EQ(Ids(*room), "301 306 302 ");
    ASSERT_EQ(room->DeckCounts().size(), 5u);
    EXPECT_EQ(room->DeckCounts()[0], 3);
    EXPECT_EQ(room->DeckCounts()[1], 1);
    EXPECT_EQ(room->DeckCounts()[2], 0);
    EXPECT_NE(room->labels_type[0]->text().find("(3)"), std::string::npos) << room->labels_type[0]->text();
    EXPECT_EQ(room->labels_type[0]->text(), room->labels_type_disable[0]->text());
    // Every symbol is reached in the fixture: all tabs show, none locked.
    for (const auto& tg : room->toggles) EXPECT_TRUE(tg->gameObject()->activeSelf());

    std::vector<UIListItem_SkillCard_L*> cards;
    for (const auto& item : room->scroller->Items())
        if (item.get() && item->gameObject()->activeSelf())
            cards.push_back(item->gameObject()->GetComponent<UIListItem_SkillCard_L>());
    ASSERT_GE(cards.size(), 3u);
    ASSERT_TRUE(cards[0] && cards[2]);
    EXPECT_EQ(cards[0]->SkillID(), 301);
    EXPECT_EQ(cards[0]->Level(), 5);
    EXPECT_FALSE(cards[0]->IsGray());
    EXPECT_EQ(cards[0]->SymbolFrameName(), "Btn_Frame03");
    EXPECT_EQ(cards[2]->SkillID(), 302);
    EXPECT_EQ(cards[2]->Level(), 0);
    EXPECT_EQ(cards[2]->Grade(), 0);
    EXPECT_TRUE(cards[2]->IsGray());
    EXPECT_EQ(cards[2]->SymbolFrameName(), "Btn_Frame03_Dis");
    // The grey look is drawn: the icon and the cost's mark of the spell not held are dimmed.
    EXPECT_TRUE(cards[0]->texture_Icon->color() == engine::Color::white());
    EXPECT_TRUE(cards[2]->texture_Icon->color() == UIListItem_SkillCard_L::kNotOwnedTint);
    EXPECT_TRUE(cards[2]->spr_APBg->color() == UIListItem_SkillCard_L::kNotOwnedTint);

    // A tap on the second symbol's tab lists it.
    ASSERT_TRUE(engine::ui::UIDriver::Click(room->toggles[1]->gameObject()));
    EXPECT_EQ(Ids(*room), "303 ");
    EXPECT_TRUE(room->toggles[1]->value());

    // A growth reply refills the card from the record.
    ASSERT_TRUE(engine::ui::UIDriver::Click(room->toggles[0]->gameObject()));
    RunFrames(2);
    Mine(301)->Level = 7;
    room->ReInitializeOnSpell(301);
    for (const auto& item : room->scroller->Items())
        if (auto* c = item.get() ? item->gameObject()->GetComponent<UIListItem_SkillCard_L>() : nullptr;
            c && c->SkillID() == 301) {
            EXPECT_EQ(c->Level(), 7);
        }
}

TEST_F(SpellViewsTest, WithoutAReachedSymbolOnlyTheFirstTabShowsAndTheNextIsLockedAndEveryPressShowsTheLock) {
    OpenContents({{EUtil::UserContents::Symbol, 1000001}, {EUtil::UserContents::Symbol, 1000002}}, {999999999, 999999999});
    UIWaitingRoom_Spell* room = OpenSpellTab();
    ASSERT_TRUE(room);
    EXPECT_EQ(room->_lastSkillSymbol, 0);
    // Opening the tab lists the first symbol without asking: no lock shows until a tab is tapped.
    EXPECT_FALSE(UIContentsLock::GetActive());
    EXPECT_FALSE(room->skills.empty());
    const auto lockOf = [](engine::ui::UIToggle* tg) {
        for (int32_t i = 0; i < tg->transform()->childCount(); ++i)
            if (tg->transform()->GetChild(i)->gameObject()->name() == "Lock")
                return tg->transform()->GetChild(i)->gameObject()->activeSelf();
        return false;
    };
    EXPECT_TRUE(room->toggles[0]->gameObject()->activeSelf());
    EXPECT_FALSE(lockOf(room->toggles[0].get()));
    EXPECT_TRUE(room->toggles[1]->gameObject()->activeSelf());
    EXPECT_TRUE(lockOf(room->toggles[1].get()));
    EXPECT_FALSE(room->toggles[1]->enabled());
    for (size_t i = 2; i < room->toggles.size(); ++i) EXPECT_FALSE(room->toggles[i]->gameObject()->activeSelf());
    // The first fill still lists the first symbol; a tap on either shown tab (the chosen one, the
    // locked one) asks for that symbol's lock instead.
    const std::string before = Ids(*room);
    for (size_t tab : {size_t{0}, size_t{1}}) {
        ASSERT_TRUE(engine::ui::UIDriver::Click(room->toggles[tab]->gameObject())) << tab;
        Frame();
        ASSERT_TRUE(UIContentsLock::GetActive()) << tab;
        EXPECT_EQ(Ids(*room), before) << tab;
        UIContentsLock::SetActive(false);
        Frame();
    }
    EXPECT_TRUE(room->toggles[0]->value());
}

TEST_F(SpellViewsTest, TheDragAreaFollowsTheListAndOnlyAScreenWiderThanSixteenByNineWidensTheClip) {
    UIWaitingRoom_Spell* room = OpenSpellTab();
    ASSERT_TRUE(room);
    const SkillData one = room->skills.front();
    room->skills.assign(12, one);
    room->grid->cellWidth = 300;
    room->SetSkill();
    auto* box = room->grid->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->center.x, 4250.0f);

    auto* panel = room->scrollView->gameObject()->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(panel);
    const engine::Vector4 templateClip = panel->baseClipRegion;
    struct Case {
        int32_t w, h;
        bool widened;
    };
    for (const Case c : {Case{1280, 720, false}, Case{1776, 1000, false}, Case{2000, 1000, true}}) {
        panel->baseClipRegion = templateClip;
        engine::Screen::SetResolution(c.w, c.h);
        room->InitPos();
        EXPECT_EQ(panel->baseClipRegion.z != templateClip.z || panel->baseClipRegion.x != templateClip.x, c.widened)
            << c.w << "x" << c.h;
        if (c.widened) {
            EXPECT_FLOAT_EQ(panel->baseClipRegion.x, panel->baseClipRegion.z / 2);
        }
    }
    engine::Screen::SetResolution(1280, 720);
}

TEST_F(SpellViewsTest, ALargeCardWithoutARecordIsGreyUnlessALevelIsGiven) {
    std::erase_if(t->HeroSkills, [](const auto& s) { return s->SkillID == 302; });
    const auto row = SkillDataBase::I().GetSkillData(302);
    ASSERT_TRUE(row);
    auto* grey = UIListItem_SkillCard_L::Make(Made("a"), *row, false, false, -1, -1, 0, qoDB::BattleMode::Turn);
    ASSERT_TRUE(grey);
    EXPECT_TRUE(grey->IsGray());
    EXPECT_EQ(grey->Grade(), 0);
    auto* given = UIListItem_SkillCard_L::Make(Made("b"), *row, false, false, 1, -1, 0, qoDB::BattleMode::Turn);
    ASSERT_TRUE(given);
    EXPECT_FALSE(given->IsGray());
    given->SetFakeLevel(4);
    EXPECT_EQ(given->label_Level->text(), "4");
}

TEST_F(SpellViewsTest, TooltipRowsComeOncePerExplanationInStateOrderWithAddOptionsAfterTheirOwner) {
    // Spell 301: its turn group's state has explanation 1.
    auto turn = CommonModel::SkillCommonData::Create(301, 1, 0, 0, qoDB::BattleMode::Turn);
    ASSERT_TRUE(turn && turn->GroupData());
    auto rows = SkillPanelWidgets::GetSkillToolTipDatas(turn.get());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].ID, 1);
    // An add-option group's states count after their owner's: a state without an explanation
    // whose add-option group holds the state with explanation 1.
    {
        auto only = CommonModel::SkillCommonData::Create(301, 1, 0, 0, qoDB::BattleMode::Turn);
        auto& list = only->groupCommonData->abStateData;
        ASSERT_FALSE(list.empty());
        auto unexplained = std::make_shared<CommonModel::AbStateCommonData>(*list.front());
        unexplained->data.SkillToolTip = 0;
        unexplained->addOptionAbStateGroup = std::make_shared<CommonModel::AbStateGroupCommonData>(0, 1, 0);
        unexplained->addOptionAbStateGroup->abStateData = {list.front()};
        list = {unexplained};
        rows = SkillPanelWidgets::GetSkillToolTipDatas(only.get());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].ID, 1);
    }
    // The same explanation twice gives one row.
    auto& states = turn->groupCommonData->abStateData;
    states.push_back(states.front());
    EXPECT_EQ(SkillPanelWidgets::GetSkillToolTipDatas(turn.get()).size(), 1u);
    // Without a skill or states: none (the screens then hide the trigger).
    EXPECT_TRUE(SkillPanelWidgets::GetSkillToolTipDatas(nullptr).empty());
    auto plain = CommonModel::SkillCommonData::Create(303, 1, 0, 0, qoDB::BattleMode::Turn);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(SkillPanelWidgets::GetSkillToolTipDatas(plain.get()).empty());
}

TEST_F(SpellViewsTest, TheDetailPopupShowsTheLargeCardAndATooltipTriggerOnlyForASpellWithExplanations) {
    using Type = UISpellInfoShowPopup::InfoPopupType;
    UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(301, 3, 0, 0),
                               {qoDB::SimpleSkillData(301, 3, 0, 0), qoDB::SimpleSkillData(303, 2, 0, 0)}, Type::Other);
    Frame();
    UISpellInfoShowPopup* p = UISpellInfoShowPopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->spellSkillCard.get());
    EXPECT_EQ(p->spellSkillCard->SkillID(), 301);
    EXPECT_EQ(p->spellSkillCard->Level(), 3);
    EXPECT_TRUE(p->tooltips.TurnShown());
    ASSERT_TRUE(p->tooltips.turnTooltips.get());
    // The trigger shows its rows while pressed.
    auto* trigger = p->tooltips.triggerTurn->GetComponent<SpellTooltipTrigger>();
    trigger->OnPress(true);
    EXPECT_TRUE(p->tooltips.trTurn->activeSelf());
    trigger->OnPress(false);
    EXPECT_FALSE(p->tooltips.trTurn->activeSelf());
    // The next spell has no explanations: the card is refilled, the triggers go.
    UIListItem_SkillCard_L* card = p->spellSkillCard.get();
    p->OnClick_Right();
    EXPECT_EQ(p->spellSkillCard.get(), card);
    EXPECT_EQ(card->SkillID(), 303);
    EXPECT_FALSE(p->tooltips.TurnShown());
    EXPECT_FALSE(p->tooltips.turnTooltips.get());
}

TEST_F(SpellViewsTest, TheDetailPopupsLargeCardShowsRealTimeValuesOnlyWhenOpenedFromARealTimeFormation) {
    using Type = UISpellInfoShowPopup::InfoPopupType;
    const auto ap = [](qoDB::BattleMode mode) {
        auto skill = CommonModel::SkillCommonData::Create(301, 3, 0, 0, mode);
        return skill ? std::to_string(skill->SkillAP()) : std::string("<none>");
    };
    ASSERT_NE(ap(qoDB::BattleMode::Turn), ap(qoDB::BattleMode::Real)) << "the sample spell must differ between modes";
    const struct {
        ::GameMode mode;
        qoDB::BattleMode shown;
    } cases[] = {{::GameMode::None, qoDB::BattleMode::Turn},
                 {::GameMode::InfinityTower, qoDB::BattleMode::Real},
                 {::GameMode::GuildRaid, qoDB::BattleMode::Real}};
    for (const auto& c : cases) {
        UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(301, 3, 0, 0), {}, Type::Other, c.mode);
        Frame();
        UISpellInfoShowPopup* p = UISpellInfoShowPopup::GetInst();
        ASSERT_TRUE(p && p->spellSkillCard.get());
        ASSERT_TRUE(p->spellSkillCard->label_ActionPoint.get());
        EXPECT_EQ(p->spellSkillCard->label_ActionPoint->text(), ap(c.shown)) << static_cast<int>(c.mode);
        UISpellInfoShowPopup::SetActive(false);
        Frame();
    }
}

TEST_F(SpellViewsTest, AGotSpellStepShowsTheSpellOnALargeCardAndEndsWhenThePresentationCloses) {
    auto step = std::make_shared<GetSkillEvent>(301);
    step->Show();
    Frame();
    UIDirection_Skillnew* p = UIDirection_Skillnew::GetActive() ? UIDirection_Skillnew::GetInst() : nullptr;
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->card.get());
    EXPECT_EQ(p->card->SkillID(), 301);
    EXPECT_EQ(p->card->pPanel->sortingOrder, 13);
    EXPECT_EQ(p->card->pPanel->sortingLayerName, "UIPopupBase");
    EXPECT_FALSE(p->label_SkillDesc->text().empty());
    EXPECT_FALSE(step->IsEnded());
    p->OnClick_Exit();
    RunFrames(3);
    EXPECT_FALSE(UIDirection_Skillnew::GetActive());
    EXPECT_TRUE(step->IsEnded());
}

TEST_F(SpellViewsTest, TheStoryOpensTheSpellUpgradePresentationWhoseResultComesAfterItsTime) {
    UIUpGradeSkill_Direction::WireHooks();
    const auto& open = Story::WaitNode::presentations().spellGrowth;
    ASSERT_TRUE(open);
    const float wait = open();
    UIUpGradeSkill_Direction* d = UIUpGradeSkill_Direction::GetInst();
    ASSERT_TRUE(d && UIUpGradeSkill_Direction::GetActive());
    EXPECT_FLOAT_EQ(wait, d->activeResultTime + 1.0f);
    EXPECT_FALSE(d->result->activeSelf());
    RunFrames(static_cast<int>(d->activeResultTime * 60) + 10);
    EXPECT_TRUE(d->result->activeSelf());
    // The back key reaches it; with a new spell still due it only closes.
    EXPECT_TRUE(EscapeSender::neighbours().skillUpgradePresentationExists());
    CFunc::HandOver.SkillNewIds = {301};
    const size_t before = Emits().size();
    EscapeSender::checks().upGradeSkillClose();
    Frame();
    EXPECT_FALSE(UIUpGradeSkill_Direction::GetInst());
    EXPECT_EQ(Emits().size(), before);
}

// The back key is refused to the spell upgrade presentation while a tutorial runs; otherwise it
// closes it as its button does, which in a battle scene with no new spell due asks for the lobby.
TEST_F(SpellViewsTest, TheBackKeyClosesTheSpellUpgradePresentationOutsideTutorialsAndABattleCloseAsksForTheLobby) {
    UIUpGradeSkill_Direction::WireHooks();
    auto& ui = UIFrameworkHooks::Get();
    ui.currentSceneType = [] { return EUtil::SceneType::BattleZone; };
    const auto back = [this] {
        engine::Input::InjectKeyPress(engine::KeyCode::Escape);
        Frame();
        Frame();
    };
    UIUpGradeSkill_Direction::SetActive(true);
    Frame();
    ASSERT_TRUE(UIUpGradeSkill_Direction::GetActive());
    const std::vector<std::string> before = Emits();

    ui.isTutorial = [] { return true; };
    back();
    EXPECT_TRUE(UIUpGradeSkill_Direction::GetActive()) << "a tutorial keeps the key";
    EXPECT_EQ(Emits(), before);

    ui.isTutorial = nullptr;
    back();
    EXPECT_FALSE(UIUpGradeSkill_Direction::GetInst());
    std::vector<std::string> after = before;
    after.push_back("lobby:setlobby {\"userId\":" + std::to_string(kUser) + "}");
    EXPECT_EQ(Emits(), after);
}

TEST_F(SpellViewsTest, CollectionRowsShowPiecesForSpellsNotOwnedAndMarkTheSelectedRowsNeighbours) {
    using SV = UIListItem_SpellList::SelectValue;
    // 302: no record at all; 306: pieces only, enough to acquire; 301: owned.
    std::erase_if(t->HeroSkills, [](const auto& s) { return s->SkillID == 302; });
    Mine(306)->Level = 0;
    Mine(306)->Piece = 20;
    UISpellImprintingPopup::Open();
    Frame();
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetInst();
    ASSERT_TRUE(p);
    std::map<int32_t, UIListItem_SpellList*> rows;
    std::vector<int32_t> order;
    for (int32_t i = 0; i < p->grid_SpellLeft->transform()->childCount(); ++i)
        if (auto* r = p->grid_SpellLeft->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_SpellList>()) {
            rows[r->SkillID()] = r;
            order.push_back(r->SkillID());
        }
    ASSERT_EQ(order.size(), 3u);
    UIListItem_SpellList* never = rows[302];
    ASSERT_TRUE(never);
    EXPECT_EQ(never->label_Piece->text(), "0/20");
    EXPECT_FALSE(never->Shows(never->obj_GetPossible));
    EXPECT_FALSE(never->Shows(never->Reddot));
    EXPECT_TRUE(never->Shows(never->gNotHave));
    UIListItem_SpellList* ready = rows[306];
    ASSERT_TRUE(ready);
    EXPECT_TRUE(ready->Shows(ready->obj_GetPossible));
    EXPECT_TRUE(ready->Shows(ready->Reddot));
    UIListItem_SpellList* owned = rows[301];
    ASSERT_TRUE(owned);
    EXPECT_TRUE(owned->Shows(owned->gHave));
    EXPECT_EQ(owned->label_Level->text(), "Lv.5");
    // Selecting the middle row marks both others as its neighbours.
    p->SelectedSkill(order[1]);
    EXPECT_EQ(rows[order[1]]->selectValue, SV::Select);
    EXPECT_EQ(rows[order[0]]->selectValue, SV::Near);
    EXPECT_EQ(rows[order[2]]->selectValue, SV::Near);
    // A row's click selects its spell.
    rows[order[0]]->OnClick_ListItem();
    EXPECT_EQ(p->selectSkillID, order[0]);
    EXPECT_EQ(rows[order[2]]->selectValue, SV::None);
    // Only an owned spell's large card floats, and it settles back when a spell not owned shows.
    engine::GameObject* holder = p->obj_SpellTween.get();
    ASSERT_TRUE(holder);
    const float besideTheInfo = holder->transform()->localPosition().x;  // the float only rises and falls
    p->SelectedSkill(301);
    for (int i = 0; i < 30; ++i) Frame();
    auto* move = holder->GetComponent<engine::ui::TweenPosition>();
    ASSERT_TRUE(move && move->enabled());
    EXPECT_GT(holder->transform()->localPosition().y, 0.0f);
    EXPECT_TRUE(holder->GetComponent<engine::ui::TweenScale>()->enabled());
    p->SelectedSkill(302);
    Frame();
    EXPECT_FALSE(move->enabled());
    EXPECT_EQ(holder->transform()->localPosition().y, 0.0f);
    EXPECT_EQ(holder->transform()->localPosition().x, besideTheInfo);
    EXPECT_NE(besideTheInfo, 0.0f);
}

// A row's growth arrow: an engrave the player can pay shows it in its engrave look; at the
// rarity's final level the row shows none, even with the engrave paid for.
TEST_F(SpellViewsTest, ACollectionRowShowsTheEngraveArrowItCanPayAndNoneAtTheFinalLevel) {
    Mine(301)->Piece = 5;
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 500, 0);
    const auto row = SkillDataBase::I().GetSkillData(301);
    ASSERT_TRUE(row);
    UIListItem_SpellList* item = UIListItem_SpellList::Make(Made("rows"), *row, 0);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->Shows(item->gLvupArrow));
    EXPECT_TRUE(item->Shows(item->engraveUpgrade));
    EXPECT_FALSE(item->Shows(item->lvUpgrade));

    Mine(301)->Level = SkillDataBase::I().FinalMaxLevelFromEngraveData(row->Rarity);
    item->InitInfo(*row, 0);
    EXPECT_FALSE(item->Shows(item->gLvupArrow));
}

// The collection names its symbols (both tab looks and the count), opens the lockable symbols in
// order whatever the earlier locks say, and draws the selected spell's type, symbol, level limit
// and the engrave cost of its next step; the piece exchange's reply reopens the engrave view.
TEST_F(SpellViewsTest, TheCollectionNamesItsSymbolsLocksInOrderAndShowsTheNextEngraveCost) {
    using UC = EUtil::UserContents;
    OpenContents({{UC::Spell_Holy, 0}, {UC::Spell_Dark, 0}, {UC::Spell_Protect, 0}, {UC::Spell_Wild, 0}},
                 {999999999, 999999999, -1, 999999999});
    Mine(301)->Piece = 3;
    Mine(301)->Engrave = 0;
    Mine(306)->Level = 0;
    Mine(306)->Piece = 20;
    UISpellImprintingPopup::Open();
    Frame();
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetInst();
    ASSERT_TRUE(p);
    for (int i = 0; i < 5; ++i) {
        const std::string name = UnitFormulas::GetSymbolText(1000001 + i);
        EXPECT_EQ(p->symbolTabLabels[i]->text(), name) << i;
        if (i > 0) {
            EXPECT_EQ(p->symbolTabLockLabels[i]->text(), name) << i;
        }
    }
    EXPECT_NE(p->symbolTabLabels[0]->text(), "1000001");
    EXPECT_EQ(p->label_SkillCount->text().rfind(UnitFormulas::GetSymbolText(1000001) + " (", 0), 0u)
        << p->label_SkillCount->text();
    // Protect open: holy, dark and protect show open, wild locked.
    EXPECT_FALSE(p->symbolTabLocks[1]->activeSelf());
    EXPECT_FALSE(p->symbolTabLocks[2]->activeSelf());
    EXPECT_FALSE(p->symbolTabLocks[3]->activeSelf());
    EXPECT_TRUE(p->symbolTabLocks[4]->activeSelf());
    // A spell ready to be acquired badges its symbol's tab only.
    EXPECT_TRUE(p->symbolTabReddots[0]->activeSelf());
    EXPECT_FALSE(p->symbolTabReddots[1]->activeSelf());

    p->SelectedSkill(301);
    EXPECT_EQ(p->spellHead.label_Symbol->text(), UnitFormulas::GetSymbolText(1000001));
    EXPECT_EQ(p->spellHead.label_Type->text(), qoLocalization::Get("Dat_Spell_Attack_Type"));
    // Level 5 of step 0 (limit 10, five pieces a step): short of pieces, in red.
    EXPECT_EQ(p->label_SpellPiece->text(), "[ff0000]3[-]/5");
    EXPECT_EQ(p->label_SpellCurrentLevelLimit->text(), "/10");
    EXPECT_TRUE(p->label_SpellCurrentLevelLimit->gameObject()->activeSelf());
    EXPECT_FALSE(p->label_SpellCurrentLevelMax->activeSelf());
    EXPECT_EQ(p->spellHead.spr_PieceIcons.front()->spriteName(), "Icon_Card_Hero");
    Mine(301)->Piece = 5;
    p->SelectedSkill(301);
    EXPECT_EQ(p->label_SpellPiece->text(), "[ffffff]5[-]/5");

    BattleContentHooks::Screen("UISpellImprintingPopup.Initialize_Imprinting");
    EXPECT_EQ(p->uitype, UISpellImprintingPopup::SpellUIType::Imprinting);
    EXPECT_TRUE(p->obj_Imprinting->activeSelf());
}

// The engrave view draws the selected spell's card, heading and badges with the next step marked,
// and its pane the current and next step with the next step's cost; short gold leaves only the
// disabled button and a click that finds it short says so; the last step shows the max label.
// The reply lights the new step's badge and redraws after the effect.
TEST_F(SpellViewsTest, TheEngraveViewShowsBothStepsTheirCostAndTheLastStepsMax) {
    Mine(301)->Level = 10;
    Mine(301)->Engrave = 0;
    Mine(301)->Piece = 7;
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 50, 0);
    UISpellImprintingPopup::Open();
    Frame();
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetInst();
    ASSERT_TRUE(p);
    p->SelectedSkill(301);
    // At the step's limit: the level-up pane offers no next level.
    SkillInfoSkillLevelupCom* lv = p->Com_SpellSkillInfoLevelupCom.get();
    ASSERT_TRUE(lv);
    EXPECT_EQ(lv->label_NextTurnDesc->text(), qoLocalization::Get("Lab_MaxLv"));
    EXPECT_EQ(lv->label_NextRealDesc->text(), qoLocalization::Get("Lab_MaxLv"));
    EXPECT_TRUE(lv->btn_Levelup_Dis->activeSelf());
    EXPECT_FALSE(lv->btn_Levelup->activeSelf());

    // A level-up effect still playing stops with the spell view.
    p->LvUpEffect(10, false);
    ASSERT_TRUE(p->obj_VfxPos->activeSelf());
    p->OnClick_Imprinting();
    EXPECT_FALSE(p->obj_VfxPos->activeSelf());
    EXPECT_EQ(p->uitype, UISpellImprintingPopup::SpellUIType::Imprinting);
    EXPECT_TRUE(p->obj_Left_Imprinting->activeSelf());
    EXPECT_FALSE(p->grid_SpellLeft->activeInHierarchy());
    EXPECT_FALSE(p->obj_SpellInfo->activeSelf());
    EXPECT_TRUE(p->imprintingSkillCard);
    EXPECT_EQ(p->imprintingHead.label_Name->text(), qoLocalization::Get("Dat_Skill_301"));
    EXPECT_EQ(p->label_ImprintingLevel->text(), "Lv.10");
    EXPECT_TRUE(p->label_ImprintingLevelMax->activeSelf());
    EXPECT_TRUE(p->ImprintingObjects[0].select->activeSelf());
    EXPECT_FALSE(p->ImprintingObjects[1].select->activeSelf());
    SkillInfoSkillEngraveCom* pane = p->Com_ImprintingSkillInfoEngraveCom.get();
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->label_CurLevelCheck->text(), "Lv.10/10");
    EXPECT_EQ(pane->label_NextLevelCheck->text(), "Lv.10/20");
    EXPECT_EQ(pane->label_NeedPiece->text(), "[ffffff]7[-]/5");
    EXPECT_EQ(pane->label_NeedGold->text(), "100");
    EXPECT_EQ(pane->label_NeedGold->color(), engine::Color::red());
    EXPECT_FALSE(pane->btn_Engrave->activeSelf());
    EXPECT_TRUE(pane->btn_Engrave_Dis->activeSelf());
    EXPECT_TRUE(pane->obj_Requirement->activeSelf());
    // No almighty piece held: only the disabled exchange button.
    EXPECT_TRUE(pane->btn_GlobalPiece_Dis->activeSelf());
    EXPECT_FALSE(pane->btn_GlobalPiece->activeSelf());
    toasts.clear();
    pane->OnClick_Engrave();
    EXPECT_EQ(toasts, std::vector<std::string>{qoLocalization::Get("Err_Popup_NotEnough_Gold")});

    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 500, 0);
    pane->SetInfo(p->_data);
    EXPECT_TRUE(pane->btn_Engrave->activeSelf());
    EXPECT_TRUE(pane->obj_EngraveArrow->activeSelf());

    // The reply: step 1 reached, its badge lit, then the view drawn anew.
    Mine(301)->Engrave = 1;
    p->ReInitialize(301);
    EXPECT_TRUE(p->ImprintingObjects[0].vfx->activeSelf());
    RunFrames(30, 0.1);
    EXPECT_FALSE(p->ImprintingObjects[0].vfx->activeSelf());
    EXPECT_TRUE(p->ImprintingObjects[1].select->activeSelf());
    // Step 1 is the last: no next step, the max label, only the disabled button.
    EXPECT_TRUE(pane->label_NextLevelMax->activeSelf());
    EXPECT_FALSE(pane->label_NextLevelCheck->gameObject()->activeSelf());
    EXPECT_FALSE(pane->obj_Requirement->activeSelf());
    EXPECT_TRUE(pane->btn_Engrave_Dis->activeSelf());

    // Leaving the engrave view reached from the list returns to the list, the spell still selected.
    EXPECT_FALSE(p->EscapeCloseEvent());
    EXPECT_EQ(p->uitype, UISpellImprintingPopup::SpellUIType::Spell);
    EXPECT_EQ(p->selectSkillID, 301);
    EXPECT_TRUE(p->grid_SpellLeft->activeInHierarchy());
    EXPECT_TRUE(p->EscapeCloseEvent());
}

// A spell not yet acquired shows its held and needed pieces on the acquire button and the acquire
// description; the arrows step through the list and wrap.
TEST_F(SpellViewsTest, TheAcquireAreaShowsHeldAndNeededPiecesAndTheArrowsWalkTheList) {
    Mine(302)->Level = 0;
    Mine(302)->Piece = 2;
    UISpellImprintingPopup::Open();
    Frame();
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetInst();
    ASSERT_TRUE(p);
    p->SelectedSkill(302);
    // The fixture's spell asks no pieces at level 0: the acquire button with both counts.
    EXPECT_TRUE(p->btn_Get->activeSelf());
    EXPECT_FALSE(p->btn_Get_Dis->activeSelf());
    EXPECT_EQ(p->label_SpellPieceGet->text(), "[ffffff]2[-]");
    EXPECT_EQ(p->label_SpellNeedPieceGet->text(), "0");
    EXPECT_TRUE(p->obj_GetDesc->activeSelf());
    EXPECT_FALSE(p->obj_GetEffect->activeSelf());
    EXPECT_FALSE(p->btn_SpellLevelUp->activeSelf());
    // Not engravable: the message instead of both growth buttons.
    EXPECT_TRUE(p->obj_spellNotEngraveMessage->activeSelf());

    ASSERT_EQ(p->leftSkillList.size(), 3u);
    const int32_t first = p->leftSkillList[0].ID, last = p->leftSkillList[2].ID;
    p->SelectedSkill(first);
    EXPECT_FALSE(p->btn_LeftArrow->activeSelf());
    EXPECT_TRUE(p->btn_RightArrow->activeSelf());
    p->OnClick_Left();
    EXPECT_EQ(p->selectSkillID, last);
    EXPECT_TRUE(p->btn_LeftArrow->activeSelf());
    EXPECT_FALSE(p->btn_RightArrow->activeSelf());
    p->OnClick_Right();
    EXPECT_EQ(p->selectSkillID, first);
    // The locked looks are greyed.
    EXPECT_EQ(p->symbolTabLockLabels[1]->color(), engine::Color::gray());
}

// The detail popup of the player's own spell shows its symbol, type, pieces against the engrave
// step, badges and growth buttons; another player's spell hides the pieces and every growth
// button; a spell that cannot be engraved says so. The level-up reply plays the level-up effect.
TEST_F(SpellViewsTest, TheDetailPopupShowsSymbolTypePiecesAndBadgesAndGrowthOnlyForTheOwnSpell) {
    using Type = UISpellInfoShowPopup::InfoPopupType;
    Mine(301)->Piece = 3;
    Mine(301)->Engrave = 1;
    UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(301, -1, -1, -1), {}, Type::My);
    Frame();
    UISpellInfoShowPopup* p = UISpellInfoShowPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->head.label_Symbol->text(), UnitFormulas::GetSymbolText(1000001));
    EXPECT_EQ(p->head.label_Type->text(), qoLocalization::Get("Dat_Spell_Attack_Type"));
    EXPECT_EQ(p->label_PieceCount->text(), "3");  // the last step asks nothing more
    EXPECT_EQ(p->head.label_Symbol->gameObject()->name(), "label_SkillSymbol");
    EXPECT_EQ(p->head.label_Type->gameObject()->name(), "label_SkillType");
    EXPECT_EQ(p->label_PieceCount->transform()->parent(), p->obj_PieceCount->transform());
    EXPECT_TRUE(p->label_PieceCount->gameObject()->activeInHierarchy());
    for (const auto& badge : p->ImprintingObjects) {
        ASSERT_TRUE(badge.vfx);
        EXPECT_EQ(badge.vfx->name(), "obj_Vfx");
        EXPECT_FALSE(badge.vfx->activeSelf()) << "the popup engraves nowhere itself";
    }
    EXPECT_TRUE(p->obj_spellImprintings->activeSelf());
    EXPECT_EQ(p->ImprintingObjects[0].tex_Imprinting->color(), engine::Color::white());
    EXPECT_EQ(p->ImprintingObjects[1].tex_Imprinting->color(), engine::Color::gray());
    EXPECT_TRUE(p->btn_Levelup->activeSelf());
    EXPECT_TRUE(p->btn_Engrave->activeSelf());
    EXPECT_TRUE(p->obj_Goods->activeSelf());
    p->ReInitialize(true);
    EXPECT_TRUE(p->obj_VfxPos->activeSelf());
    RunFrames(20, 0.1);
    EXPECT_FALSE(p->obj_VfxPos->activeSelf());

    p->Initialize(qoDB::SimpleSkillData(301, 7, 0, 0), Type::Other);
    EXPECT_EQ(p->label_CurrentLevel->text(), "Lv.7");
    EXPECT_FALSE(p->obj_PieceCount->activeSelf());
    EXPECT_FALSE(p->btn_Levelup->activeSelf());
    EXPECT_FALSE(p->btn_Engrave->activeSelf());

    p->Initialize(qoDB::SimpleSkillData(302, -1, -1, -1), Type::My);
    EXPECT_TRUE(p->obj_spellNotEngraveMessage->activeSelf());
    EXPECT_TRUE(p->obj_spellNotEngrave->activeSelf());
    EXPECT_FALSE(p->btn_Levelup->activeSelf());
    EXPECT_FALSE(p->btn_Engrave->activeSelf());
}

// A spell card's dimming covers the card when asked and goes again.
TEST_F(SpellViewsTest, ASpellCardsLockBlackScreenShowsAndHidesEveryDimmingSprite) {
    UIListItem_Skill* card = UIListItem_Skill::Make(Made("grid"), Mine(301), true, false, false, false);
    ASSERT_TRUE(card);
    ASSERT_FALSE(card->spr_LockBlackScreens.empty());
    EXPECT_FALSE(card->spr_LockBlackScreens[0]->gameObject()->activeSelf());
    card->SetActiveLockBlackScreen(true);
    EXPECT_TRUE(card->spr_LockBlackScreens[0]->gameObject()->activeSelf());
    card->SetActiveLockBlackScreen(false);
    EXPECT_FALSE(card->spr_LockBlackScreens[0]->gameObject()->activeSelf());
}

// The small card draws its spell: the icon, the frame of its rarity and its cost.
TEST_F(SpellViewsTest, ASmallSpellCardDrawsItsSpellsPictures) {
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    struct Reset {
        ~Reset() { UI::neighbours().loadTexture = nullptr; }
    } reset;
    UIListItem_Skill* card = UIListItem_Skill::Make(Made("grid"), Mine(301), true, false, false, false);
    ASSERT_TRUE(card);
    const SkillData* row = SkillDataBase::I().FindSkillData(301);
    ASSERT_TRUE(row);
    EXPECT_TRUE(card->tex_Icon->mainTexture) << "the spell's icon";
    EXPECT_FALSE(card->label_ActionPoint->text().empty()) << "its cost";
    int shownFrames = 0;
    for (int32_t i = 0; i < card->rarityScrollView->transform()->childCount(); ++i) {
        engine::GameObject* frame = card->rarityScrollView->transform()->GetChild(i)->gameObject();
        if (!frame->activeSelf()) continue;
        ++shownFrames;
        EXPECT_EQ(frame->name(), "Rarity_" + base::EnumToString(row->Rarity));
    }
    EXPECT_EQ(shownFrames, 1);
}

// A tutorial's targets on the spell tab (a symbol's tab, whose press switches it on, the rarity
// tabs and a card of the list) and on the spell detail (its level-up, which opens the level-up
// pane and that pane's own level-up, and its engraving, pressed by a step of its own).
TEST_F(SpellViewsTest, TheTutorialTargetsResolveOnTheSpellTabAndTheSpellDetail) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    UIWaitingRoom_Spell* room = OpenSpellTab();
    ASSERT_TRUE(room);
    ASSERT_GE(room->toggles.size(), 2u);
    EXPECT_EQ(ExpectShownTarget(P::UISpellInfo_Symbol, 1), room->toggles[1]->gameObject());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UISpellInfo_Symbol, 99), nullptr) << "no such symbol";
    TutorialFunc::AlarmClickNext(P::UISpellInfo_Symbol, 1);
    EXPECT_TRUE(room->toggles[1]->value());
    TutorialFunc::AlarmClickNext(P::UISpellInfo_Symbol, 0);
    RunFrames(2);
    EXPECT_EQ(ExpectShownTarget(P::UISpellInfo_Rarity), room->grid_Toggle->gameObject());
    ExpectShownTarget(P::UISpellInfo_SpellList, 0);
    UIWaitingRoom_Popup::SetActive(false);
    Frame();
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UISpellInfo_SpellList, 0), nullptr);

    Mine(301)->Piece = 3;
    Mine(301)->Engrave = 1;
    UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(301, -1, -1, -1), {}, UISpellInfoShowPopup::InfoPopupType::My);
    Frame();
    UISpellInfoShowPopup* p = UISpellInfoShowPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(ExpectShownTarget(P::UISpellInfo_SpellLevelup), p->btn_Levelup.get());
    EXPECT_EQ(ExpectShownTarget(P::UISpellInfo_ImprintingInfo), p->btn_Engrave.get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UISpellInfo_SpellLevelupCom, 0), nullptr) << "the pane is closed";
    TutorialFunc::AlarmClickNext(P::UISpellInfo_SpellLevelup, 0);
    Frame();
    EXPECT_EQ(ExpectShownTarget(P::UISpellInfo_SpellLevelupCom), p->Com_SpellSkillInfoLevelupCom->btn_Levelup.get());
    // The engraving step has no target of its own; its press opens the engraving.
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UISpellInfo_Imprinting_Btn, 0), nullptr);
    TutorialFunc::AlarmClickNext(P::UISpellInfo_Imprinting_Btn, 0);
    Frame();
    EXPECT_TRUE(UISpellImprintingPopup::GetActive());
}

// In the collection the tutorial points at a symbol's tab and a spell's row by their ids, and its
// symbol click switches the tab; a locked tab's own click shows the symbol's lock; the level-up
// pane's explanations show while its trigger is held.
TEST_F(SpellViewsTest, TheCollectionTakesTheTutorialsSymbolAndRowTargetsAndItsLockedTabsShowTheirLocks) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    using UC = EUtil::UserContents;
    OpenContents({{UC::Spell_Holy, 0}, {UC::Spell_Dark, 0}, {UC::Spell_Protect, 0}, {UC::Spell_Wild, 0}},
                 {-1, 999999999, 999999999, 999999999});
    UISpellImprintingPopup::Open();
    Frame();
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UISpellInfo_Symbol, 1000001), p->symbolTabs[0].get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UISpellInfo_Symbol, 1000005), p->symbolTabs[4].get());
    for (int32_t notASymbol : {0, 1000000, 1000006, 1000099})
        EXPECT_EQ(p->GetSymbolObject(notASymbol), nullptr) << notASymbol;
    ASSERT_FALSE(p->leftSkillList.empty());
    const int32_t second = p->leftSkillList.size() > 1 ? p->leftSkillList[1].ID : p->leftSkillList[0].ID;
    UIListItem_SpellList* row = p->GetSpellListItem(second);
    ASSERT_TRUE(row);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UISpellInfo_SpellList, second), row->gameObject());
    EXPECT_EQ(p->GetSpellListItem(424242), nullptr);
    // The row's press selects it; a spell not listed leaves the selection.
    p->OnSelectBtn(second);
    EXPECT_EQ(p->selectSkillID, second);
    p->OnSelectBtn(424242);
    EXPECT_EQ(p->selectSkillID, second);
    // Holy open, the rest locked: the tutorial's symbol click switches to holy; dark's lock says why.
    EXPECT_FALSE(p->symbolTabLocks[1]->activeSelf());
    EXPECT_TRUE(p->symbolTabLocks[2]->activeSelf());
    TutorialFunc::AlarmClickNext(P::UISpellInfo_Symbol, 1000002);
    EXPECT_EQ(static_cast<int32_t>(p->curSkillDeckType), 1000002);
    p->OnClick_SpellSymbolToggle(77);
    EXPECT_EQ(static_cast<int32_t>(p->curSkillDeckType), 1000001) << "not a symbol: the first tab";
    EXPECT_FALSE(UIContentsLock::GetActive());
    p->OnClick_Dark_Dis();
    EXPECT_TRUE(UIContentsLock::GetActive());
    // The level-up pane's trigger shows its explanations while held.
    Mine(301)->Level = 3;
    p->SelectedSkill(301);
    p->OnClick_SpellLevelUp();
    SkillInfoSkillLevelupCom* pane = p->Com_SpellSkillInfoLevelupCom.get();
    ASSERT_TRUE(pane && pane->tooltips.TurnShown());
    auto* trigger = pane->tooltips.triggerTurn->GetComponent<SpellTooltipTrigger>();
    trigger->OnPress(true);
    EXPECT_TRUE(pane->tooltips.trTurn->activeSelf());
    trigger->OnPress(false);
    EXPECT_FALSE(pane->tooltips.trTurn->activeSelf());
}

// The collection's tutorial anchors hold what they point at: the rarity frames, the level-up
// buttons and the level-up stat area; its tooltips stand under the spell anchors.
TEST_F(SpellViewsTest, TheCollectionsAnchorsHoldTheRarityTheLevelUpButtonsTheStatsAndTheTooltips) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    Mine(301)->Level = 3;
    UISpellImprintingPopup::Open();
    Frame();
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetInst();
    ASSERT_TRUE(p);
    p->SelectedSkill(301);
    engine::GameObject* rarity = TutorialFunc::GetAlarmTransform(P::UISpellInfo_Rarity, 0);
    ASSERT_TRUE(rarity);
    EXPECT_EQ(rarity->name(), "tr_Rarity");
    int shown = 0;
    for (const auto& frame : p->spellHead.spr_Rarity) {
        EXPECT_EQ(frame->transform()->parent(), rarity->transform());
        shown += frame->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
    engine::GameObject* levelUp = TutorialFunc::GetAlarmTransform(P::UISpellInfo_SpellLevelup, 0);
    ASSERT_TRUE(levelUp);
    EXPECT_EQ(levelUp->name(), "tr_BtnSpellLevelUp");
    EXPECT_EQ(p->btn_SpellLevelUp->transform()->parent(), levelUp->transform());
    EXPECT_TRUE(p->btn_SpellLevelUp->activeInHierarchy());
    EXPECT_EQ(p->spellTooltips.trTurn->name(), "tr_spellTurnTooltip");
    EXPECT_EQ(p->spellTooltips.trReal->name(), "tr_spellRealTooltip");

    p->OnClick_SpellLevelUp();
    SkillInfoSkillLevelupCom* pane = p->Com_SpellSkillInfoLevelupCom.get();
    ASSERT_TRUE(pane);
    engine::GameObject* paneButton = TutorialFunc::GetAlarmTransform(P::UISpellInfo_SpellLevelupCom, 0);
    ASSERT_TRUE(paneButton);
    EXPECT_EQ(paneButton, pane->tr_BtnLvUp.get());
    EXPECT_EQ(pane->btn_Levelup->transform()->parent(), paneButton->transform());
    EXPECT_EQ(pane->btn_Levelup_Dis->transform()->parent(), paneButton->transform());
    engine::GameObject* stats = TutorialFunc::GetAlarmTransform(P::UISpellInfo_ImprintingInfo, 0);
    ASSERT_TRUE(stats);
    EXPECT_EQ(stats->name(), "tr_LevelupStat");
    EXPECT_EQ(pane->label_CurTurnLevel->transform()->parent(), stats->transform());
    EXPECT_TRUE(pane->label_CurTurnLevel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(pane->label_CurTurnLevel->text().empty());
}

}  // namespace

}  // namespace spell_views_test
