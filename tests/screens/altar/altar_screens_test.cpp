// The altars and the spell screens: the copies a unit can give on the change and synthesis tabs,
// the Hero caution asked again after a "no", the busy state a refusal clears, the extraction a
// missing price turns off, the alchemy split, the spell level-up hold, the spell card's arrow and
// depths, and the joins that open the hub and the unit altar.
#include <gtest/gtest.h>
#include "engine/AssetBundle.h"
#include "ui/framework/UIFrameworkHooks.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "../formation/FormationTestSupport.h"
#include "screens/adventure/UIOutside.h"
#include "tutorial/TargetChecks.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialGroup.h"
#include "tutorial/TutorialSteps.h"
#include "data/ConfigDataBase.h"
#include "net/DispatchRequests.h"
#include "screens/altar/AltarAlchemyPopups.h"
#include "screens/altar/AltarRules.h"
#include "screens/altar/AltarSlots.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "screens/altar/UIAltarPopup.h"
#include "screens/altar/UIAltar_Spell.h"
#include "net/SocketRequests.h"
#include "screens/formation/UIPlaceInfo.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "ui/widgets/ContentLocks.h"
#include "data/ItemTables.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/formation/UIListItem_Skill.h"
#include "screens/spells/UIListItem_SkillCard_L.h"
#include "core/CFunc.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/spells/SkillInfoPressCom.h"
#include "screens/spells/UICommonCharacterPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UIButtonMessage4.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "base/EnumNames.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UICamera.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UIGacha_Spell.h"
#include "screens/units/UnitInfoPressCom.h"
#include "data/AltarDataBase.h"
#include "ui/widgets/SliderBtnComponent.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/Material.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "state/UnitFormulas.h"
#include "state/StateLinks.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "ui/framework/UICommonPopup.h"
#include "support/SourcePath.h"

namespace altar_screens_test {

namespace {

using Tab = UIAltarPopup::ToggleUIType;

class AltarScreensTest : public FormationTest {
protected:
    void TearDown() override {
        UICommonPopup::SetActive(false);
        UIAlmightPieceSelectPopup::SetActive(false);
        UICommonAlchemyPopup::SetActive(false);
        UIAltarPopup::SetActive(false);
        UIAltar_Spell::SetActive(false);
        UIAltarMain::SetActive(false);
        UIPlaceInfoContentsPopup::SetActive(false);
        UIGoodsInfoPopup::SetActive(false);
        UIContentsLock::SetActive(false);
        UISpellInfoShowPopup::SetActive(false);
        UIProbabilityInfoPopup::SetActive(false);
        UICommonCharacterPopup::SetActive(false);
        UIGacha::SetActive(false);
        qoDB::StateLinks::hooks().eventManager = nullptr;
        UISpellImprintingPopup::SetActive(false);
        for (engine::GameObject* go : made) engine::Object::Destroy(go);
        Frame();
        ConfigDataBase::ResetInstanceForTests();
        AltarDataBase::ResetInstanceForTests();
        FormationTest::TearDown();
    }
    std::shared_ptr<qoDB::Unitinfo> Unit(int32_t id) const { return t->GetUnit(id); }
    // Objects a test makes outside the screens, destroyed after it.
    engine::GameObject* Made(const char* name) {
        made.push_back(engine::GameObject::Create(name));
        return made.back();
    }
    std::vector<engine::GameObject*> made;
    UIAltarPopup* OpenAltar(Tab tab) {
        UIAltarPopup::Open({}, static_cast<int32_t>(tab));
        Frame();
        UIAltarPopup* p = UIAltarPopup::GetInst();
        EXPECT_TRUE(p && UIAltarPopup::GetActive());
        return p;
    }
    std::vector<std::string> EmitsOf(const std::string& event) const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind(event + " ", 0) == 0) out.push_back(e);
        return out;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    // The fixture's spell table with these growth rows (JSON objects, each followed by a comma)
    // put before its own; false when the table has no growth rows to join.
    static bool LoadSkillsWithUpgrades(const std::string& rows) {
        std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "skill.json");
        std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const std::string key = "\"skillUpgrade\": [";
        const size_t at = doc.find(key);
        if (at == std::string::npos) return false;
        doc.insert(at + key.size(), rows);
        SkillDataBase::I().InitDataTable(SocketJSONObject::Create(doc));
        return true;
    }
    // Runs a tutorial group of the given steps (JSON) and type; the controller goes after the test.
    Tutorial::TutorialGroup* RunTutorial(int32_t type, const std::string& steps) {
        auto* c = Tutorial::TutorialController::Inst();
        made.push_back(c->gameObject());
        Tutorial::TutorialGroup* g = Tutorial::Templates::Build(
            R"({"TutorialType":)" + std::to_string(type) + R"(,"steps":[)" + steps +
                R"(,{"kind":"ActionWaitSequence","name":"After","Wait":true}]})",
            "Tuto_Altar", c->transform());
        if (!g) return nullptr;
        c->CurrentTutorialGroup = engine::Ref<Tutorial::TutorialGroup>(g);
        g->Init(-1);
        return g;
    }
    // Answers the open yes/no box.
    static void Answer(bool yes) {
        UICommonPopup* box = UICommonPopup::GetInst();
        ASSERT_TRUE(box && UICommonPopup::GetActive());
        auto cb = yes ? box->callback_Yes : box->callback_No;
        UICommonPopup::SetActive(false);
        if (cb) cb();
    }
    // Combine rows: a Hero warrior takes three Hero copies, a Legend spell of the first symbol one.
    static void SetCombineRows() {
        AltarDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"unitCombine":[{"id":1,"rarity":3,"jobType":1,"grade":0,"raritySub":3,"jobTypeSub":1,"gradeSub":0,)"
            R"("subAmount":3,"gold":100,"randomBoxRewarId":0,"ratioInfo":77,"almightyPiece":0}],)"
            R"("skillCombineOn":[{"id":1,"rarity":4,"symbolType":1000001,"engrave":0,"raritySub":4,"symbolTypeSub":1000001,)"
            R"("engraveSub":0,"subAmount":1,"gold":100,"randomBoxRewarId":0,"ratioinfo":78},)"
            R"({"id":2,"rarity":3,"symbolType":1000001,"engrave":0,"raritySub":3,"symbolTypeSub":1000001,)"
            R"("engraveSub":0,"subAmount":1,"gold":100,"randomBoxRewarId":0,"ratioinfo":79}]})"));
    }
    // The fixture's spell table with spell 306 (Hero, first symbol) open to synthesis.
    static void SpellsWithHeroSynthesis() {
        std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" /
                         "skill.json");
        std::string doc((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const size_t row = doc.find("{\"id\": 306");
        ASSERT_NE(row, std::string::npos);
        const size_t flag = doc.find("\"combineOn\": 0", row);
        ASSERT_NE(flag, std::string::npos);
        doc.replace(flag, std::string("\"combineOn\": 0").size(), "\"combineOn\": 1");
        SkillDataBase::I().InitDataTable(SocketJSONObject::Create(doc));
    }
    UIAltar_Spell* OpenSpellAltar(UIAltar_Spell::ToggleUIType tab) {
        UIAltar_Spell::Open(tab);
        Frame();
        UIAltar_Spell* p = UIAltar_Spell::GetInst();
        EXPECT_TRUE(p && UIAltar_Spell::GetActive());
        return p;
    }
    void SetConfig(const std::string& rows) {
        ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"configClient":[)" + rows + "]}"));
    }
};

// ---- the rules -----------------------------------------------------------------------------------------

TEST(AltarRulesTest, AlchemyMakesWholeAlmightyPiecesAndGivesTheRestBackToTheLargestChoice) {
    struct Case {
        const char* name;
        std::vector<AltarRules::AlchemyPick> picks;
        int32_t almighty, returnUnit, returnCount;
        std::vector<std::pair<int32_t, int32_t>> sources;
    };
    const Case cases[] = {
        {"A 4 and B 3", {{1001, 1, 4}, {1002, 2, 3}}, 2, 1001, 1, {{1001, 3}, {1002, 3}}},
        {"equal counts: the higher id", {{1001, 1, 2}, {1003, 2, 2}}, 1, 1003, 1, {{1003, 1}, {1001, 2}}},
        {"a leftover sends the most pieces first", {{1002, 1, 1}, {1001, 2, 4}}, 1, 1001, 2, {{1001, 2}, {1002, 1}}},
        {"a whole multiple", {{1001, 1, 3}, {1002, 2, 3}}, 2, 0, 0, {{1001, 3}, {1002, 3}}},
        {"in the order chosen", {{1002, 2, 1}, {1001, 1, 5}}, 2, 0, 0, {{1001, 5}, {1002, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto plan = AltarRules::PlanAlchemy(c.picks, 3);
        EXPECT_EQ(plan.almighty, c.almighty);
        EXPECT_EQ(plan.returnUnitId, c.returnCount ? c.returnUnit : 0);
        EXPECT_EQ(plan.returnCount, c.returnCount);
        EXPECT_EQ(plan.sources, c.sources);
    }
}

TEST_F(AltarScreensTest, ConfiguredValuesOutsideTheirRangeKeepASafeOne) {
    EXPECT_EQ(AltarRules::AlchemyQuantity(-1.0f), 3);  // absent
    EXPECT_EQ(AltarRules::AlchemyQuantity(2.0f), 2);
    EXPECT_EQ(AltarRules::AlchemyQuantity(0.0f), 3);  // would divide by zero
    EXPECT_TRUE(Logged(engine::LogType::Error, "Alchemy_Quantity 0 is below 1"));
    for (auto [step, steps] : std::vector<std::pair<float, int32_t>>{{0.1f, 10}, {0.5f, 2}, {1.0f, 1}, {0.0f, 1},
                                                                     {-0.2f, 1}, {1.5f, 1}})
        EXPECT_EQ(AltarRules::FadeSteps(step), steps) << step;
}

TEST(AltarRulesTest, RemovingACopyRemovesOneCopyOnly) {
    AltarRules::CopySelection<qoDB::Unitinfo> selection;
    auto a = std::make_shared<qoDB::Unitinfo>();
    a->UnitID = 7;
    auto b = std::make_shared<qoDB::Unitinfo>();
    b->UnitID = 8;
    selection.Add(a);
    selection.Add(b);
    selection.Add(a);
    EXPECT_EQ(selection.Times(7), 2);
    EXPECT_EQ(selection.Entries()[2].copy, 2);
    EXPECT_TRUE(selection.RemoveOne(7));
    EXPECT_EQ(selection.Times(7), 1);
    EXPECT_EQ(selection.Ids<int64_t>(), (std::vector<int64_t>{7, 8}));
    EXPECT_FALSE(selection.RemoveOne(9));
}

// ---- the unit altar ------------------------------------------------------------------------------------

TEST_F(AltarScreensTest, AUnitGivesAsManyCopiesAsItsPiecesHoldAndTheChangeSendsOneIdPerCopy) {
    Unit(1001)->Piece(59);
    UIAltarPopup* p = OpenAltar(Tab::Disassemble);
    ASSERT_TRUE(p);
    p->isChangeCaution = true;  // the Hero caution is the next test's
    for (int i = 0; i < 3; ++i) p->Click_AltarListItemCheck(Unit(1001));
    EXPECT_EQ(p->selectUnitList.Times(1001), 2);  // 59, then 39; 19 is no copy
    EXPECT_EQ(p->ShownPieces(*Unit(1001)), 19);
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(Shown(p->btn_Change));
    p->OnClick_Change();
    ASSERT_EQ(EmitsOf("lobby:unitConvert").size(), 1u);
    EXPECT_EQ(EmitsOf("lobby:unitConvert")[0], R"(lobby:unitConvert {"source":[1001,1001]})");
    p->OnClick_Change();  // busy until the reply
    EXPECT_EQ(EmitsOf("lobby:unitConvert").size(), 1u);

    // A refusal leaves the altar ready for the next press.
    Recv("lobby:unitConvert", R"({"res":1201,"data":{}})");
    Frame();
    EXPECT_TRUE(p->IsNextActionPoissible());
    p->OnClick_Change();
    EXPECT_EQ(EmitsOf("lobby:unitConvert").size(), 2u);
}

TEST_F(AltarScreensTest, TheSynthesisMainUnitKeepsItsOwnCopyOutOfTheMaterials) {
    Unit(1001)->Piece(45);
    Unit(1003)->Piece(60);
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    p->SelectListUnit(Unit(1001));
    ASSERT_EQ(p->syntheticMainUnit, Unit(1001));
    p->syntheticSubAmount = 5;  // the fixture has no combine row
    p->SelectListUnit(Unit(1001));
    p->SelectListUnit(Unit(1001));
    EXPECT_EQ(p->selectUnitList.Times(1001), 1);  // 45 - 20 = 25: one more copy
    EXPECT_EQ(p->ShownPieces(*Unit(1001)), 5);
    // The main unit's slot removes the main unit and with it the materials.
    p->RemoveSelectUnit(Unit(1001), true);
    EXPECT_FALSE(p->syntheticMainUnit);
    EXPECT_TRUE(p->selectUnitList.Empty());
}

// The synthesis tab counts its candidates against the units held and says what the main unit's
// synthesis gives: a unit, or almighty pieces when its combine row says so.
TEST_F(AltarScreensTest, TheSynthesisTabCountsItsCandidatesAndSaysWhatItGives) {
    for (const bool almighty : {false, true}) {
        SCOPED_TRACE(almighty);
        AltarDataBase::I().InitDataTable(SocketJSONObject::Create(
            std::string(R"({"unitCombine":[{"id":1,"rarity":3,"jobType":1,"grade":0,"raritySub":3,"jobTypeSub":1,)") +
            R"("gradeSub":0,"subAmount":3,"gold":100,"randomBoxRewarId":0,"ratioInfo":77,"almightyPiece":)" +
            (almighty ? "1" : "0") + "}]}"));
        Unit(1001)->Piece(45);
        UIAltarPopup* p = OpenAltar(Tab::Synthetic);
        ASSERT_TRUE(p);
        ASSERT_FALSE(p->currentUnitList.empty());
        EXPECT_EQ(p->label_SyntheticListNum->text(),
                  std::to_string(p->currentUnitList.size()) + "/" + std::to_string(t->Units.size()));
        EXPECT_TRUE(p->obj_ResultType_Unit->activeSelf());
        EXPECT_FALSE(p->obj_ResultType_AlmightyPiece2->activeSelf());
        p->SelectListUnit(Unit(1001));
        ASSERT_EQ(p->syntheticMainUnit, Unit(1001));
        EXPECT_EQ(p->obj_ResultType_Unit->activeSelf(), !almighty);
        EXPECT_EQ(p->obj_ResultType_AlmightyPiece2->activeSelf(), almighty);
        // Without its main unit the tab is back to a unit's result.
        p->RemoveSelectUnit(Unit(1001), true);
        EXPECT_TRUE(p->obj_ResultType_Unit->activeSelf());
        EXPECT_FALSE(p->obj_ResultType_AlmightyPiece2->activeSelf());
        UIAltarPopup::SetActive(false);
        Frame();
    }
}

TEST_F(AltarScreensTest, ANoToTheHeroCautionAsksAgainOnTheNextTap) {
    Unit(1001)->Piece(80);
    UIAltarPopup* p = OpenAltar(Tab::Disassemble);
    ASSERT_TRUE(p);
    p->Click_AltarListItemCheck(Unit(1001));
    ASSERT_TRUE(UICommonPopup::GetActive());
    Answer(false);
    EXPECT_TRUE(p->selectUnitList.Empty());
    p->Click_AltarListItemCheck(Unit(1001));
    ASSERT_TRUE(UICommonPopup::GetActive()) << "asked again";
    Answer(true);
    EXPECT_EQ(p->selectUnitList.Times(1001), 1);
    p->Click_AltarListItemCheck(Unit(1001));
    EXPECT_FALSE(UICommonPopup::GetActive()) << "a yes holds until the next change";
    EXPECT_EQ(p->selectUnitList.Times(1001), 2);
}

TEST_F(AltarScreensTest, ExtractionIsOffWithoutItsPriceAndWorksAgainAfterARefusal) {
    {
        UIAltarPopup* p = OpenAltar(Tab::Extraction);
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->extractionGem.has_value());
        EXPECT_TRUE(Logged(engine::LogType::Error, "the configuration lacks EXTRACTION_COST_GEM_KNIGHT"));
        p->SelectListUnit(Unit(1001));
        EXPECT_FALSE(Shown(p->btn_Extraction));
        EXPECT_TRUE(Shown(p->btn_Extraction_Dis));
        p->OnClick_Extraction();
        EXPECT_TRUE(EmitsOf("lobby:unitExtract").empty());
        UIAltarPopup::SetActive(false);
        Frame();
    }
    SetConfig(R"({"config":"EXTRACTION_COST_GEM_KNIGHT","value":0})");
    Unit(1001)->ObjectID = 5000001;
    UIAltarPopup* p = OpenAltar(Tab::Extraction);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->extractionGem, 0);
    // The price stands on the button shown, enabled or not.
    EXPECT_TRUE(p->label_Extraction_BtnPrice_Dis->gameObject()->activeInHierarchy());
    EXPECT_EQ(p->label_Extraction_BtnPrice_Dis->text(), "0");
    p->SelectListUnit(Unit(1001));
    EXPECT_TRUE(p->label_Extraction_BtnPrice->gameObject()->activeInHierarchy());
    EXPECT_EQ(p->label_Extraction_BtnPrice->text(), "0");
    p->OnClick_Extraction();
    ASSERT_EQ(EmitsOf("lobby:unitExtract").size(), 1u);
    EXPECT_EQ(EmitsOf("lobby:unitExtract")[0], R"(lobby:unitExtract {"source":[5000001]})");
    Recv("lobby:unitExtract", R"({"res":1201,"data":{}})");
    Frame();
    p->OnClick_Extraction();
    EXPECT_EQ(EmitsOf("lobby:unitExtract").size(), 2u);
}

// The chosen unit takes the hint's place on the extraction tab (this fixture ships no model for
// it, so none stands there); the extraction's presentation ends with the renderers forgotten and
// the rebuilt tab showing the hint again.
TEST_F(AltarScreensTest, TheExtractionTabShowsTheChosenUnitInPlaceOfTheHint) {
    SetConfig(R"({"config":"EXTRACTION_COST_GEM_KNIGHT","value":0})");
    UIAltarPopup* p = OpenAltar(Tab::Extraction);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->obj_ExtractionSpineLabel));
    EXPECT_FALSE(Shown(p->obj_ChInfo));
    EXPECT_EQ(p->label_ExtractionListNum->text(),
              std::to_string(p->currentUnitList.size()) + "/" + std::to_string(t->Units.size()));
    p->SelectListUnit(Unit(1001));
    EXPECT_FALSE(Shown(p->obj_ExtractionSpineLabel));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "Not Find AseetBundle Object => Ch_1001"));
    // The info block names the unit's level, rarity, grade and job.
    ASSERT_TRUE(Shown(p->obj_ChInfo));
    const auto row = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(row);
    EXPECT_EQ(p->label_ExtractionCharLevel->text(), "Lv." + std::to_string(Unit(1001)->Level));
    EXPECT_EQ(p->label_ExtractionCharName->text(), qoLocalization::Get(row->NameID));
    EXPECT_EQ(p->spr_ExtractionCharGrade->spriteName(), "Icon_GradeGage_0" + std::to_string(Unit(1001)->Grade));
    EXPECT_EQ(p->spr_ExtractionCharJob->spriteName(),
              UnitFormulas::GetJobTypeSpriteName(static_cast<EUtil::UnitJobType>(row->JobType)));
    int shownRarities = 0;
    for (engine::GameObject* r : UnitIconWidgets::RarityObjsOf(p->rarity_ExtractionRarity.get()))
        if (r->activeSelf()) {
            ++shownRarities;
            EXPECT_NE(r->name().find(base::EnumName(row->Rarity)), std::string::npos) << r->name();
        }
    EXPECT_EQ(shownRarities, 1);
    EXPECT_TRUE(Shown(p->obj_ExtractionResultInfo));
    p->RecvExtract({});
    RunFrames(2 * 60);
    EXPECT_TRUE(p->Extract_mR.empty());
    EXPECT_FALSE(p->extractionUnit);
    EXPECT_TRUE(Shown(p->obj_ExtractionSpineLabel));
    EXPECT_FALSE(Shown(p->obj_ChInfo));
    EXPECT_FALSE(Shown(p->obj_ExtractionResultInfo));

    // With rewards the tab waits for their popup to close before it is built again.
    p->SelectListUnit(Unit(1001));
    auto reward = std::make_shared<qoDB::InGameReward>();
    reward->ItemType = EUtil::ItemType::UnitPiece;
    reward->Id = reward->ItemId = 1001;
    reward->FreeAmount = reward->ShowAmount = 10;
    p->isPacket = true;  // as after the request
    p->RecvExtract({reward});
    RunFrames(2 * 60);
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    EXPECT_TRUE(p->extractionUnit);
    EXPECT_FALSE(p->IsNextActionPoissible());
    UIStoreResultPopup::SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(p->extractionUnit);
    EXPECT_TRUE(p->IsNextActionPoissible());
}

// A list longer than the view's five lines is dragged up to its last card: none is left off
// the screen out of reach. A rebuild keeps the place scrolled to only while the list is as long.
TEST_F(AltarScreensTest, ALongUnitListScrollsToItsLastCard) {
    SetConfig(R"({"config":"EXTRACTION_COST_GEM_KNIGHT","value":0})");
    for (int32_t i = 0; i < 36; ++i) {
        auto u = std::make_shared<qoDB::Unitinfo>();
        u->UnitID = 1001 + i % 4;
        u->Level = 5;
        t->Units.push_back(u);
    }
    UIAltarPopup* p = OpenAltar(Tab::Extraction);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->currentUnitList.size(), 40u);
    engine::Transform* grid = p->grid_List->transform();
    auto* sv = grid->parent() ? grid->parent()->GetComponent<engine::ui::UIScrollView>() : nullptr;
    ASSERT_TRUE(sv);
    auto* panel = sv->GetComponent<engine::ui::UIPanel>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(sv->shouldMoveVertically());
    const auto inView = [&](int32_t child) {
        const float y = grid->localPosition().y + grid->GetChild(child)->localPosition().y;
        const engine::Vector4 clip = panel->finalClipRegion();
        return y >= clip.y - clip.w / 2.0f && y <= clip.y + clip.w / 2.0f;
    };
    const int32_t last = grid->childCount() - 1;
    EXPECT_TRUE(inView(0));
    EXPECT_FALSE(inView(last));
    sv->SetDragAmount(0.0f, 1.0f, false);
    EXPECT_TRUE(inView(last));

    // Built again at the same length (after an action) the list stays where it was scrolled to;
    // another length, or another tab, starts it at the top.
    p->SetToggleUI();
    EXPECT_TRUE(inView(last));
    t->Units.pop_back();
    p->SetToggleUI();
    EXPECT_TRUE(inView(0));
    sv->SetDragAmount(0.0f, 1.0f, false);
    p->SetToggleChange(Tab::Alchemy);
    RunFrames(2);
    p->SetToggleChange(Tab::Extraction);
    RunFrames(2);
    ASSERT_GT(grid->childCount(), 0);
    EXPECT_TRUE(inView(0));
}

// The extraction's chosen unit carries its remove button but no selection frame; closing the
// altar gives the chosen unit's model its owned colouring back and lets it go.
TEST_F(AltarScreensTest, TheExtractionRowOfTheChosenUnitShowsItsRemoveButtonAndClosingRecoloursItsModel) {
    SetConfig(R"({"config":"EXTRACTION_COST_GEM_KNIGHT","value":0})");
    UIAltarPopup* p = OpenAltar(Tab::Extraction);
    ASSERT_TRUE(p);
    p->isExtractionCaution = true;
    p->Click_AltarListItemCheck(Unit(1001));
    ASSERT_EQ(p->extractionUnit, Unit(1001));
    engine::Transform* row = p->grid_List->transform()->Find("Unit_1001");
    ASSERT_TRUE(row);
    auto* card = row->gameObject()->GetComponent<UIListItem_Ch_S_Middle>();
    ASSERT_TRUE(card);
    EXPECT_TRUE(Shown(card->btn_Remove));
    EXPECT_FALSE(Shown(card->obj_Select));
    EXPECT_TRUE(Shown(card->obj_Level));
    p->OnClick_AltarListItemRemove(Unit(1001));
    EXPECT_FALSE(p->extractionUnit);
    EXPECT_FALSE(Shown(card->btn_Remove));

    // A model faded by the extraction (its material is shared with every other use of the model).
    engine::GameObject* model = Made("meshSpine");
    auto mat = engine::MakeMaterial("unit_shared");
    mat->SetVector("_Color", {0.2f, 0.2f, 0.2f, 1});
    model->AddComponent<engine::Renderer>()->sharedMaterial = mat;
    p->meshSpine = model;
    UIAltarPopup::SetActive(false);
    // Closing lets go of the model before the screen itself is gone at the frame's end.
    EXPECT_FALSE(p->meshSpine.get());
    Frame();
    EXPECT_EQ(mat->GetVector("_Color"), (engine::Vector4{1, 1, 1, 1}));
}

// A tab a tutorial switches to takes its content's lock as it stands then: a content opened
// while the altar stands open shows its toggle in place of the lock button.
TEST_F(AltarScreensTest, ATabSwitchedByATutorialTakesItsContentsLockAsItStandsThen) {
    OpenContents({{EUtil::UserContents::AlterChange, 0}}, {999999999});
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->GetToggleFromType(Tab::Disassemble)->activeSelf());
    EXPECT_TRUE(Shown(p->gChangeBtn));
    OpenContents({});
    p->SetToggleChange(Tab::Disassemble);
    EXPECT_EQ(p->CurrentToggleUI(), Tab::Disassemble);
    EXPECT_TRUE(p->GetToggleFromType(Tab::Disassemble)->activeSelf());
    EXPECT_FALSE(Shown(p->gChangeBtn));
    EXPECT_TRUE(Shown(p->pages[0]));
}

TEST_F(AltarScreensTest, ATabIsChosenByItsToggleName) {
    for (auto [name, tab] : std::vector<std::pair<const char*, Tab>>{{"Toggle_Disassemble", Tab::Disassemble},
                                                                    {"Toggle_Synthesis", Tab::Synthetic},
                                                                    {"Toggle_Extraction", Tab::Extraction},
                                                                    {"Toggle_Alchemy", Tab::Alchemy},
                                                                    {"Toggle_Other", Tab::Synthetic}})
        EXPECT_EQ(UIAltarPopup::ToggleTypeOfName(name), tab) << name;
}

// A tutorial points at the tabs, the synthesis main slot and its preview; a tap on a tab target
// switches the tab. Its unit-set step's units are kept.
TEST_F(AltarScreensTest, TheTutorialTargetsResolveAndATabTargetSwitchesTheTab) {
    Unit(1001)->Piece(45);
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    using Tutorial::AlarmPosition;
    EXPECT_FALSE(Tutorial::TutorialFunc::GetAlarmTransform(AlarmPosition::UIAltar_Synthetic_MainUnit, 0))
        << "the main slot shows only with a main unit";
    p->SelectListUnit(Unit(1001));
    for (AlarmPosition pos : {AlarmPosition::UIAltar_Change, AlarmPosition::UIAltar_Synthetic, AlarmPosition::UIAltar_Extraction,
                              AlarmPosition::UIAltar_Alchemy, AlarmPosition::UIAltar_Synthetic_MainUnit,
                              AlarmPosition::UIAltar_Synthetic_ResultUnit})
        EXPECT_TRUE(Tutorial::TutorialFunc::GetAlarmTransform(pos, 0)) << static_cast<int>(pos);
    Tutorial::TutorialFunc::AlarmClickNext(AlarmPosition::UIAltar_Alchemy, 0);
    EXPECT_EQ(p->CurrentToggleUI(), Tab::Alchemy);
    p->SetTutoSyntheticUnitSet(1001, {1002, 1003});
    EXPECT_EQ(p->tutoSyntheticMainId, 1001);
    EXPECT_EQ(p->tutoSyntheticmaterialId, (std::vector<int32_t>{1002, 1003}));
    UIAltarPopup::SetActive(false);
    Frame();
    EXPECT_FALSE(Tutorial::TutorialFunc::GetAlarmTransform(AlarmPosition::UIAltar_Alchemy, 0)) << "no altar, no target";
}

// The tutorial's synthesis tab lists and places its fixed units for free; only its own button
// sends, its auto-add stays disabled, and a refused reply still finishes the step (542) with the
// tab back to the player's units.
TEST_F(AltarScreensTest, TheTutorialSynthesisIsFreeSendsItsOwnRequestAndFinishesEvenWhenRefused) {
    SetCombineRows();
    Unit(1001)->Piece(85);  // enough of the player's own pieces for an auto-add outside the tutorial
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    ASSERT_TRUE(Shown(p->btn_SyntheticAutoAdd));
    Tutorial::TutorialGroup* g = RunTutorial(31, R"({"kind":"ActionWaitSequence","name":"WaitSynthesis","waitAction":542})");
    ASSERT_TRUE(g);
    using Tutorial::AlarmPosition;
    EXPECT_FALSE(Tutorial::TutorialFunc::GetAlarmTransform(AlarmPosition::UIAltar_Synthetic_Free, 0));
    p->SetTutoSyntheticUnitSet(1001, {1002, 1003});
    p->SetToggleUI();
    ASSERT_TRUE(p->syntheticMainUnit);
    EXPECT_EQ(p->syntheticMainUnit->UnitID, 1001);
    EXPECT_EQ(p->currentUnitList.size(), 3u);
    EXPECT_EQ(p->selectUnitList.Ids<int32_t>(), (std::vector<int32_t>{1002, 1003}));
    EXPECT_TRUE(p->syntheticSlots[0]->GetObjActive());
    EXPECT_TRUE(p->syntheticSlots[1]->GetObjActive());
    EXPECT_FALSE(p->syntheticSlots[2]->GetObjActive());
    EXPECT_EQ(p->label_BtnPrice->text(), qoLocalization::Get("Txt_Free"));
    EXPECT_FALSE(Shown(p->btn_SyntheticAutoAdd)) << "the tutorial's lists are its own units only";
    EXPECT_TRUE(Shown(p->btn_SyntheticAutoAdd_Dis));
    p->OnClick_Synthetic();
    EXPECT_TRUE(EmitsOf("lobby:unitCombineRe").empty()) << "the paid synthesis waits while the tutorial runs";
    ASSERT_TRUE(Tutorial::TutorialFunc::GetAlarmTransform(AlarmPosition::UIAltar_Synthetic_Free, 0));
    Tutorial::TutorialFunc::AlarmClickNext(AlarmPosition::UIAltar_Synthetic_Free, 0);
    Tutorial::TutorialFunc::AlarmClickNext(AlarmPosition::UIAltar_Synthetic_Free, 0);
    EXPECT_EQ(EmitsOf("lobby:unitCombineReTutorial").size(), 1u) << "one request until its reply";
    EXPECT_EQ(g->CurrentSequence()->gameObject()->name(), "WaitSynthesis");
    p->RecvSynthetic_Tutorial({}, false);
    EXPECT_EQ(p->tutoSyntheticMainId, -1);
    EXPECT_EQ(g->CurrentSequence()->gameObject()->name(), "After");
    EXPECT_FALSE(p->syntheticMainUnit) << "the tab is the player's again";
    EXPECT_TRUE(Shown(p->btn_SyntheticAutoAdd));
    EXPECT_TRUE(p->IsNextActionPoissible());
}

// The altar tells the tutorial it is open before its first build: a unit-set step waiting on that
// finds the altar and the first tab already shows the tutorial's units.
TEST_F(AltarScreensTest, TheAltarReportsItsOpeningBeforeItsFirstBuildSoTheTutorialUnitsShowAtOnce) {
    Tutorial::TutorialGroup* g = RunTutorial(31, R"({"kind":"ActionWaitSequence","name":"WaitAltar","waitAction":540},)"
        R"({"kind":"AltarUnitSetSeqeunce","name":"Units","altarType":1,"mainUnitId":1001,"materialId":[1002]})");
    ASSERT_TRUE(g);
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    EXPECT_EQ(g->CurrentSequence()->gameObject()->name(), "After");
    ASSERT_TRUE(p->syntheticMainUnit);
    EXPECT_EQ(p->syntheticMainUnit->UnitID, 1001);
    EXPECT_TRUE(Tutorial::TutorialFunc::GetAlarmTransform(Tutorial::AlarmPosition::UIAltar_Synthetic_Free, 0));
}

// The tutorial's alchemy lists one piece of each fixed unit, sends its own request, and its reward
// popup's close finishes the step.
TEST_F(AltarScreensTest, TheTutorialAlchemyFinishesWhenItsRewardPopupCloses) {
    UIAltarPopup* p = OpenAltar(Tab::Alchemy);
    ASSERT_TRUE(p);
    Tutorial::TutorialGroup* g = RunTutorial(39, R"({"kind":"ActionWaitSequence","name":"WaitAlchemy","waitAction":542})");
    ASSERT_TRUE(g);
    p->SetTutoAlchemyUnitSet({1001, 1002, 1003});
    p->SetToggleUI();
    ASSERT_EQ(p->alchemyTuples.size(), 3u);
    EXPECT_EQ(p->alchemyTuples[2].unitId, 1003);
    EXPECT_EQ(p->alchemyTuples[2].order, 3);
    EXPECT_EQ(p->alchemyTuples[2].count, 1);
    p->OnClick_Alchemy();
    EXPECT_FALSE(UICommonAlchemyPopup::GetActive()) << "the player's alchemy waits while the tutorial runs";
    Tutorial::TutorialFunc::AlarmClickNext(Tutorial::AlarmPosition::UIAltar_Alchemy_Btn, 0);
    EXPECT_EQ(EmitsOf("lobby:unitAlchemyTutorial").size(), 1u);
    auto piece = std::make_shared<qoDB::InGameReward>();
    piece->ItemType = EUtil::ItemType::UnitPiece;
    piece->Id = piece->ItemId = 1001;
    piece->FreeAmount = piece->ShowAmount = 1;
    piece->Info = std::make_shared<qoDB::ItemInfo>();
    piece->Info->ItemType = EUtil::ItemType::UnitPiece;
    piece->Info->ItemID = piece->Info->ID = 1001;
    piece->Info->FreeAmount = piece->Info->ShowAmount = 1;
    p->RecvAlchemy_Tutorial({piece}, true);
    RunFrames(static_cast<int>((p->circleEffetFirst + p->circleEffetSecond) * 60) + 10);
    EXPECT_TRUE(Shown(p->vfx_Alchemy));
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    EXPECT_EQ(g->CurrentSequence()->gameObject()->name(), "WaitAlchemy");
    UIStoreResultPopup::GetInst()->OnCloseClick();
    RunFrames(3);
    EXPECT_EQ(g->CurrentSequence()->gameObject()->name(), "After");
    EXPECT_TRUE(p->tutoAlchemyMaterialIds.empty());
}

TEST_F(AltarScreensTest, TheAlchemySendsTheChoiceLessTheGivenBackPieces) {
    SetConfig(R"({"config":"Alchemy_Rarity","value":3},{"config":"Alchemy_Quantity","value":0})");
    Unit(1001)->Piece(4);
    Unit(1003)->Piece(3);
    UIAltarPopup* p = OpenAltar(Tab::Alchemy);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->alchemyQuantity, 3);  // 0 would divide by zero
    // A tap on a unit asks for its count, starting at every piece held.
    p->Click_AltarListItemCheck(Unit(1001));
    Frame();
    UIAlmightPieceSelectPopup* chooser = UIAlmightPieceSelectPopup::GetInst();
    ASSERT_TRUE(chooser && UIAlmightPieceSelectPopup::GetActive());
    EXPECT_EQ(chooser->SelectCount(), 4);
    EXPECT_EQ(chooser->label_SliderCount->text(), "4");
    chooser->OnClick_Ok();
    Frame();
    EXPECT_FALSE(UIAlmightPieceSelectPopup::GetActive());
    p->UpdateAlchemyPieceSelect(Unit(1003), 3);
    EXPECT_EQ(p->label_AlmightyPieceNum->text(), "2");
    // The confirmation first: two almighty pieces and one piece of 1001 given back.
    p->OnClick_Alchemy();
    Frame();
    EXPECT_TRUE(EmitsOf("lobby:unitAlchemy").empty());
    UICommonAlchemyPopup* confirm = UICommonAlchemyPopup::GetInst();
    ASSERT_TRUE(confirm && UICommonAlchemyPopup::GetActive());
    EXPECT_TRUE(Shown(confirm->obj_Type2));
    EXPECT_FALSE(Shown(confirm->obj_Type1));
    EXPECT_EQ(confirm->tr_type2Unit->transform()->childCount(), 1);
    confirm->OnClick_Ok();
    ASSERT_EQ(EmitsOf("lobby:unitAlchemy").size(), 1u);
    EXPECT_EQ(EmitsOf("lobby:unitAlchemy")[0],
              R"(lobby:unitAlchemy {"source":[{"unitId":1001,"amount":3},{"unitId":1003,"amount":3}]})");
}

// ---- joins -----------------------------------------------------------------------------------------------

TEST_F(AltarScreensTest, TheUnitsReplyOpensTheUnitAltarOnTheRememberedTab) {
    UIAltarPopup::WireHooks();
    DispatchRequests::SendDispatchUnits(*manager, 2);
    EXPECT_EQ(EmitsOf("dispatch:units").size(), 1u);
    Recv("dispatch:units", R"({"res":0,"data":{"units":[1003]}})");
    Frame();
    ASSERT_TRUE(UIAltarPopup::GetActive());
    UIAltarPopup* p = UIAltarPopup::GetInst();
    EXPECT_EQ(p->CurrentToggleUI(), Tab::Extraction);
    EXPECT_EQ(p->dispatchUnits, std::vector<int32_t>{1003});
    // A dispatched unit asks to go to the dispatch instead.
    p->Click_AltarListItemCheck(Unit(1003));
    EXPECT_TRUE(UICommonPopup::GetActive());
    EXPECT_FALSE(p->extractionUnit);
}

TEST_F(AltarScreensTest, TheSpellAltarDisassemblesSpellIdsOncePerCopy) {
    t->GetMySkill(301)->Piece = 45;
    UIAltar_Spell::Open(UIAltar_Spell::ToggleUIType::Disassemble);
    Frame();
    UIAltar_Spell* p = UIAltar_Spell::GetInst();
    ASSERT_TRUE(p && UIAltar_Spell::GetActive());
    p->isDisassembleCaution = true;
    for (int i = 0; i < 3; ++i) p->OnClick_AltarListItem(t->GetMySkill(301));
    EXPECT_EQ(p->selectSkillList.Times(301), 2);
    p->RemoveSelectSkill(t->GetMySkill(301), false);
    EXPECT_EQ(p->selectSkillList.Times(301), 1);
    p->OnClick_Disassemble();
    ASSERT_EQ(EmitsOf("lobby:skillConvert").size(), 1u);
    EXPECT_EQ(EmitsOf("lobby:skillConvert")[0], R"(lobby:skillConvert {"source":[301]})");
    Recv("lobby:skillConvert", R"({"res":1201,"data":{}})");
    Frame();
    EXPECT_TRUE(p->IsNextActionPoissible());
}

TEST_F(AltarScreensTest, TheChangeSlotsShowEachChosenCopyAndATapOnOneGivesItBack) {
    Unit(1001)->Piece(59);
    UIAltarPopup* p = OpenAltar(Tab::Disassemble);
    ASSERT_TRUE(p);
    p->isChangeCaution = true;
    ASSERT_EQ(p->changeSlots.size(), static_cast<size_t>(UIAltarPopup::kChangeSlots));
    EXPECT_FALSE(p->changeSlots[0]->ListItemUnit());  // an empty slot has no unit
    p->Click_AltarListItemCheck(Unit(1001));
    p->Click_AltarListItemCheck(Unit(1001));
    AltarCircleUnitComponent* first = p->changeSlots[0].get();
    AltarCircleUnitComponent* second = p->changeSlots[1].get();
    EXPECT_TRUE(first->GetObjActive() && second->GetObjActive());
    EXPECT_FALSE(p->changeSlots[2]->GetObjActive());
    ASSERT_TRUE(first->ListItemUnit());
    EXPECT_EQ(first->ListItemUnit()->UnitID, 1001);
    EXPECT_EQ(first->ListItemMiddle()->label_Piece->text(), "20/20");
    // Refilled, the slot keeps its card and binds its handlers once.
    UIListItem_Ch_S_Middle* card = first->ListItemMiddle();
    p->UpdateChangeCircleUI();
    EXPECT_EQ(first->ListItemMiddle(), card);
    EXPECT_EQ(card->btn_Card->GetComponent<engine::ui::UIButton>()->onClick.size(), 1u);
    // A tap on a slot's card gives one copy back.
    card->btn_Card->GetComponent<engine::ui::UIButton>()->OnClick();
    EXPECT_EQ(p->selectUnitList.Times(1001), 1);
    EXPECT_FALSE(second->GetObjActive());
    // The change's presentation lights the shown slots first.
    p->RecvChange({});
    EXPECT_TRUE(Shown(first->vfx_Change));
    EXPECT_FALSE(Shown(second->vfx_Change));
    // A placeholder ignores taps.
    first->SetListItemSyncDefault(EUtil::Rarity::Hero, true, EUtil::UnitJobType::Warrior, true);
    first->OnClick_ListItem();
    first->OnClick_Remove();
    EXPECT_EQ(p->selectUnitList.Times(1001), 1);
}

// Both altars keep a record per tab (type, toggle, tutorial anchor); a locked spell tab shows its
// lock button, whose press tells the condition of that tab's own content; a row's remove button
// gives the unit back; the info buttons open the placement popup and the alchemy's achieve
// button the legend almighty piece's information.
TEST_F(AltarScreensTest, TheAltarTabsRecordsLocksAndSideButtonsReachTheirPopups) {
    Unit(1001)->Piece(45);
    UIAltarPopup* p = OpenAltar(Tab::Disassemble);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->toggles.size(), 4u);
    for (Tab tab : {Tab::Disassemble, Tab::Synthetic, Tab::Extraction, Tab::Alchemy}) {
        engine::GameObject* toggle = p->GetToggleFromType(tab);
        ASSERT_TRUE(toggle);
        EXPECT_EQ(UIAltarPopup::ToggleTypeOfName(toggle->name()), tab);
        EXPECT_EQ(p->GetToggleBtnTutoTransform(tab), toggle);
    }
    EXPECT_EQ(p->GetToggleBtnTutoTransform(static_cast<Tab>(7)), nullptr);
    EXPECT_EQ(p->GetToggleFromType(static_cast<Tab>(7)), p->toggles.front().toggle.get()) << "no such tab: the first";
    p->isChangeCaution = true;
    p->Click_AltarListItemCheck(Unit(1001));
    ASSERT_EQ(p->selectUnitList.Times(1001), 1);
    p->OnClick_AltarListItemRemove(Unit(1001));
    EXPECT_EQ(p->selectUnitList.Times(1001), 0);
    p->OnClick_ChangeInfo();
    EXPECT_TRUE(UIPlaceInfoContentsPopup::GetActive());
    UIPlaceInfoContentsPopup::SetActive(false);
    ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"globalPiece":[{"itemType":17,"itemId":1700004,"pieceType":1,"rarity":4,"nameId":"Piece_Name","descId":"Piece_Desc","icon":"Piece_4"}]})"));
    p->OnClick_AchemyAchieve();
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());

    // The spell altar: extraction locked, the others open.
    OpenContents({{EUtil::UserContents::Altar_Spell_Extraciton, 0}}, {999999999});
    UIAltar_Spell::Open(UIAltar_Spell::ToggleUIType::Synthetic);
    Frame();
    UIAltar_Spell* s = UIAltar_Spell::GetInst();
    ASSERT_TRUE(s);
    using ST = UIAltar_Spell::ToggleUIType;
    EXPECT_TRUE(s->GetToggleFromType(ST::Synthetic)->activeSelf());
    EXPECT_FALSE(s->lockButtons[0]->activeSelf());
    EXPECT_FALSE(s->GetToggleFromType(ST::Extraction)->activeSelf());
    EXPECT_TRUE(s->lockButtons[1]->activeSelf());
    EXPECT_EQ(Tutorial::TutorialFunc::GetAlarmTransform(Tutorial::AlarmPosition::UIAltarSpell_Extraction, 0), nullptr)
        << "a locked tab is no target";
    EXPECT_EQ(Tutorial::TutorialFunc::GetAlarmTransform(Tutorial::AlarmPosition::UIAltarSpell_Synthetic, 0),
              s->GetToggleFromType(ST::Synthetic));
    s->isPacket = true;
    s->OnClick_LockExtraction();
    EXPECT_FALSE(UIContentsLock::GetActive()) << "busy";
    s->isPacket = false;
    s->OnClick_LockExtraction();
    EXPECT_TRUE(UIContentsLock::GetActive());
}

TEST_F(AltarScreensTest, TheAlchemySlotsShowTheChosenCountsInTheOrderChosen) {
    SetConfig(R"({"config":"Alchemy_Rarity","value":3})");
    Unit(1001)->Piece(4);
    Unit(1003)->Piece(3);
    UIAltarPopup* p = OpenAltar(Tab::Alchemy);
    ASSERT_TRUE(p);
    p->UpdateAlchemyPieceSelect(Unit(1003), 2);
    p->UpdateAlchemyPieceSelect(Unit(1001), 4);
    ASSERT_TRUE(p->alchemySlots[0]->ListItemUnit() && p->alchemySlots[1]->ListItemUnit());
    EXPECT_EQ(p->alchemySlots[0]->ListItemUnit()->UnitID, 1003);
    EXPECT_EQ(p->alchemySlots[0]->ListItemMiddle()->label_Piece->text(), "2");
    EXPECT_EQ(p->alchemySlots[1]->ListItemMiddle()->label_Piece->text(), "4");
    // Removing the first moves the second up.
    p->alchemySlots[0]->OnClick_Remove();
    EXPECT_EQ(p->alchemySlots[0]->ListItemUnit()->UnitID, 1001);
    EXPECT_FALSE(p->alchemySlots[1]->GetObjActive());
}

TEST_F(AltarScreensTest, TheSpellAltarSlotsShowTheChosenSpellsAndAPlaceholderSlotReusesItsCard) {
    t->GetMySkill(301)->Piece = 45;
    UIAltar_Spell::Open(UIAltar_Spell::ToggleUIType::Disassemble);
    Frame();
    UIAltar_Spell* p = UIAltar_Spell::GetInst();
    ASSERT_TRUE(p);
    p->isDisassembleCaution = true;
    p->OnClick_AltarListItem(t->GetMySkill(301));
    AltarCircleSpellComponent* slot = p->disassembleSlots[0].get();
    ASSERT_TRUE(slot->GetObjActive() && slot->ListItemMiddle());
    UIListItem_Item_Middle* card = slot->ListItemMiddle();
    EXPECT_EQ(card->skillInfo->SkillID, 301);
    EXPECT_EQ(card->PieceIcon(), "Icon_Card_Hero");  // 301 is a Hero spell
    EXPECT_EQ(card->label_PiceNum->text(), "20/20");
    card->SetListPiece(true, true, 5);
    EXPECT_EQ(card->label_PiceNum->text(), "[ff0000]5[-]");
    // The placeholder ignores taps; a chosen spell then reuses its card with the lock cleared.
    slot->SetListItemSyncDefault(EUtil::Rarity::Legend, true, 1000001, true);
    EXPECT_TRUE(card->Shows(card->obj_Lock));
    slot->OnClick_ListItem();
    EXPECT_EQ(p->selectSkillList.Times(301), 1);
    slot->SetListItem(t->GetMySkill(301), false);
    EXPECT_EQ(slot->ListItemMiddle(), card);
    EXPECT_FALSE(card->Shows(card->obj_Lock));
    slot->OnClick_Remove();
    EXPECT_EQ(p->selectSkillList.Times(301), 0);
    EXPECT_FALSE(slot->GetObjActive());
}

TEST_F(AltarScreensTest, AResultRowShowsAPieceOrAnItemWithItsAmountShortenedAboveSixDigits) {
    struct Case {
        bool piece;
        int32_t count;
        const char* text;
    };
    for (const Case c : {Case{true, 20, "X 20"}, Case{false, 999999, "X 999,999"}, Case{false, 1234567, "X 1,234K"}}) {
        UIListItem_AltarReward* row = UIListItem_AltarReward::Make(Made("row"), c.piece, "Icon_Gold", c.count);
        ASSERT_TRUE(row);
        EXPECT_EQ(Shown(row->obj_Reward1), c.piece);
        EXPECT_EQ(Shown(row->obj_Reward2), !c.piece);
        EXPECT_EQ((c.piece ? row->label_Piece : row->label_Amount)->text(), c.text) << c.count;
    }
    UIListItem_AltarReward* spell = UIListItem_AltarReward::Make_Spell(Made("spell"), true, EUtil::Rarity::Hero, "", 3);
    ASSERT_TRUE(spell && spell->spr_Peice.get());
    EXPECT_EQ(spell->spr_Peice->spriteName(), UnitFormulas::GetRaritySkillSprite(EUtil::Rarity::Hero));
}

TEST_F(AltarScreensTest, TheSpellExtractionShowsTheChosenSpellOnALargeCardThatCannotBeTapped) {
    UIAltar_Spell::Open(UIAltar_Spell::ToggleUIType::Extraction);
    Frame();
    UIAltar_Spell* p = UIAltar_Spell::GetInst();
    ASSERT_TRUE(p);
    // Until a spell is chosen the hint stands where its card will, and the disabled button
    // carries the price as the enabled one does.
    EXPECT_TRUE(p->label_ExtractionLabel->gameObject()->activeInHierarchy());
    EXPECT_FALSE(p->label_ExtractionLabel->text().empty());
    EXPECT_TRUE(p->label_Extraction_BtnPrice_Dis->gameObject()->activeInHierarchy());
    EXPECT_EQ(p->label_Extraction_BtnPrice_Dis->text(), p->label_Extraction_BtnPrice->text());
    EXPECT_FALSE(p->obj_SpellInfo->activeSelf());
    EXPECT_FALSE(p->obj_ExtractionResultInfo->activeSelf());
    p->isExtractionCaution = true;
    p->OnClick_AltarListItem(t->GetMySkill(301));
    EXPECT_FALSE(p->label_ExtractionLabel->gameObject()->activeSelf());
    // The info and result blocks come with the spell and carry its labels and reward rows.
    EXPECT_TRUE(p->obj_SpellInfo->activeInHierarchy());
    EXPECT_TRUE(p->obj_ExtractionResultInfo->activeInHierarchy());
    EXPECT_EQ(p->label_ExtractionSpellName->transform()->parent(), p->obj_SpellInfo->transform());
    EXPECT_EQ(p->grid_ExtractionResult->transform()->parent(), p->obj_ExtractionResultInfo->transform());
    UIListItem_SkillCard_L* card = p->listitem_ExtractionSkillCard.get();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->SkillID(), 301);
    EXPECT_EQ(card->Level(), 5);
    // Its info block: the level on its own line, the kind and the symbol by their names.
    const SkillData* row = SkillDataBase::I().FindSkillData(301);
    ASSERT_TRUE(row);
    EXPECT_EQ(p->label_ExtractionSpellName->text(), qoLocalization::Get(row->NameID));
    EXPECT_EQ(p->label_ExtractionSpellLevel->text(), "Lv.5");
    EXPECT_EQ(p->label_ExtractionSpellSymbol->text(), UnitFormulas::GetSymbolText(row->UseUnitID));
    EXPECT_EQ(p->label_ExtractionSpellType->text().find("Icon_"), std::string::npos);
    // Its rarity plate shows the one frame of its rarity; the spell of engrave step 0 shows no badge.
    std::vector<std::string> frames;
    for (int32_t i = 0; i < p->obj_Rarity->transform()->childCount(); ++i)
        if (engine::GameObject* f = p->obj_Rarity->transform()->GetChild(i)->gameObject(); f->activeSelf())
            frames.push_back(f->name());
    EXPECT_EQ(frames, (std::vector<std::string>{row->Rarity == EUtil::Rarity::Hero ? "Rarity_Hero" : "Rarity_Rare"}));
    EXPECT_EQ(p->tex_ExtractionImprinting->gameObject()->activeSelf(), t->GetMySkill(301)->Engrave > 0);
    EXPECT_EQ(card->pPanel->sortingLayerName, "UIPartice");
    EXPECT_EQ(card->pPanel->sortingOrder, 94);
    engine::GameObject* button = CFunc::FindDeepChild(card->gameObject(), "btn_SkillCard");
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->GetComponent<engine::ui::UIButton>()->onClick.empty());
    // Choosing none again takes the block away with its plate.
    p->RemoveSelectSkill(t->GetMySkill(301), false);
    EXPECT_FALSE(p->obj_Rarity->activeSelf());
    EXPECT_FALSE(p->obj_SpellInfo->activeSelf());
}

// A Normal spell is never listed; a spell neither levelled nor engraved has nothing to extract;
// disassembly lists spells of a whole copy's pieces; an empty list shows its label. A tap on a
// full disassembly tells so, with no caution asked.
TEST_F(AltarScreensTest, TheSpellListsHoldOnlyWhatEachTabCanTakeAndAFullDisassemblyTellsSo) {
    auto normal = std::make_shared<qoDB::Skill>(304, 5, 1, 0);
    normal->Piece = 45;
    t->HeroSkills.push_back(normal);
    t->GetMySkill(303)->Level = 1;
    t->GetMySkill(302)->Piece = 19;
    t->GetMySkill(301)->Piece = UIAltar_Spell::PIECE_COUNT * UIAltar_Spell::kDisassembleSlots + 5;
    const auto listed = [](const UIAltar_Spell& p) {
        std::vector<int32_t> ids;
        for (const auto& s : p.ListedSpells()) ids.push_back(s->SkillID);
        std::sort(ids.begin(), ids.end());
        return ids;
    };
    UIAltar_Spell* p = OpenSpellAltar(UIAltar_Spell::ToggleUIType::Extraction);
    ASSERT_TRUE(p);
    EXPECT_EQ(listed(*p), (std::vector<int32_t>{301, 302, 306}));
    EXPECT_FALSE(Shown(p->obj_EmptyLabel));
    p->SetToggleChange(UIAltar_Spell::ToggleUIType::Disassemble);
    EXPECT_EQ(listed(*p), (std::vector<int32_t>{301}));

    p->OnClick_AltarListItem(t->GetMySkill(301));
    Answer(true);  // the Hero caution, once
    for (int32_t i = 1; i < UIAltar_Spell::kDisassembleSlots; ++i) p->OnClick_AltarListItem(t->GetMySkill(301));
    ASSERT_EQ(p->selectSkillList.Times(301), UIAltar_Spell::kDisassembleSlots);
    p->isDisassembleCaution = false;
    std::vector<std::string> toasts;
    auto shown = std::move(SocketRequestHooks::Get().toast);
    SocketRequestHooks::Get().toast = [&toasts](const std::string& text) { toasts.push_back(text); };
    p->OnClick_AltarListItem(t->GetMySkill(301));
    SocketRequestHooks::Get().toast = std::move(shown);
    EXPECT_FALSE(UICommonPopup::GetActive());
    EXPECT_EQ(p->selectSkillList.Times(301), UIAltar_Spell::kDisassembleSlots);
    EXPECT_EQ(toasts, std::vector<std::string>{qoLocalization::Get("Dat_Altar_Text_1")});

    t->GetMySkill(301)->Piece = UIAltar_Spell::PIECE_COUNT - 1;
    p->SetToggleUI();
    EXPECT_TRUE(p->ListedSpells().empty());
    EXPECT_TRUE(Shown(p->obj_EmptyLabel));
}

// The extracted spell stays on view, and the altar busy, until its rewards are closed; the
// disassembly's tab is built again under its rewards.
TEST_F(AltarScreensTest, TheSpellExtractionWaitsForItsRewardsToCloseAndTheDisassemblyDoesNot) {
    auto reward = std::make_shared<qoDB::InGameReward>();
    reward->ItemType = EUtil::ItemType::SkillPiece;
    reward->Id = reward->ItemId = 301;
    reward->FreeAmount = reward->ShowAmount = 10;
    UIAltar_Spell* p = OpenSpellAltar(UIAltar_Spell::ToggleUIType::Extraction);
    ASSERT_TRUE(p);
    p->isExtractionCaution = true;
    p->OnClick_AltarListItem(t->GetMySkill(301));
    ASSERT_TRUE(p->extractionSkill);
    p->isPacket = true;  // as after the request
    p->RecvExtract({reward});
    RunFrames(static_cast<int>(p->circleEffetSecond * 60) + 10);
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    EXPECT_TRUE(p->extractionSkill);
    EXPECT_FALSE(p->IsNextActionPoissible());
    UIStoreResultPopup::SetActive(false);
    RunFrames(2);
    EXPECT_FALSE(p->extractionSkill);
    EXPECT_TRUE(p->IsNextActionPoissible());

    t->GetMySkill(301)->Piece = 45;
    p->SetToggleChange(UIAltar_Spell::ToggleUIType::Disassemble);
    p->isDisassembleCaution = true;
    p->OnClick_AltarListItem(t->GetMySkill(301));
    ASSERT_EQ(p->selectSkillList.Times(301), 1);
    p->isPacket = true;
    p->RecvDisassemble({reward});
    RunFrames(static_cast<int>((p->circleEffetFirst + p->circleEffetSecond + p->circleEffetEndWait) * 60) + 10);
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    EXPECT_TRUE(p->selectSkillList.Empty());
    EXPECT_TRUE(p->IsNextActionPoissible());
    UIStoreResultPopup::SetActive(false);
    RunFrames(2);
}

TEST_F(AltarScreensTest, TheSynthesisCircleShowsTheMainUnitItsChosenMaterialsAndLockedPlaceholdersPastTheNeed) {
    Unit(1001)->Piece(45);
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    p->SelectListUnit(Unit(1001));
    ASSERT_TRUE(p->syntheticMainSlot->ListItemUnit());
    EXPECT_EQ(p->syntheticMainSlot->ListItemUnit()->UnitID, 1001);
    EXPECT_TRUE(p->syntheticMainSlot->isMainSyntheticUnit);
    EXPECT_TRUE(p->syntheticPreview.get());  // the next rarity's empty card
    p->syntheticSubAmount = 2;  // the fixture has no combine row
    p->SelectListUnit(Unit(1001));
    const auto& slots = p->syntheticSlots;
    ASSERT_EQ(slots.size(), static_cast<size_t>(UIAltarPopup::kSyntheticSlots));
    EXPECT_FALSE(slots[0]->isSyntheticDefault);
    EXPECT_TRUE(slots[1]->isSyntheticDefault && slots[1]->GetObjActive());
    EXPECT_FALSE(Shown(slots[1]->ListItemMiddle()->obj_LockHave));
    EXPECT_TRUE(slots[2]->isSyntheticDefault);
    EXPECT_TRUE(Shown(slots[2]->ListItemMiddle()->obj_LockHave));
    // A tap on the main slot drops the main unit and every material.
    p->syntheticMainSlot->OnClick_ListItem();
    EXPECT_FALSE(p->syntheticMainUnit);
    for (const auto& sl : slots) EXPECT_FALSE(sl->GetObjActive());
    EXPECT_FALSE(p->syntheticPreview.get());
}


// The result preview is the next rarity's card; a Legend main unit has none above, so it shows Legend.
TEST_F(AltarScreensTest, TheSynthesisPreviewShowsTheNextRarityAndLegendForALegend) {
    for (const int32_t id : {1001, 1002}) {  // a Hero and a Legend unit
        SCOPED_TRACE(id);
        Unit(id)->Piece(20);
        UIAltarPopup* p = OpenAltar(Tab::Synthetic);
        ASSERT_TRUE(p);
        p->SelectListUnit(Unit(id));
        ASSERT_EQ(p->syntheticMainUnit, Unit(id));
        ASSERT_TRUE(p->syntheticPreview.get() && p->syntheticPreview->rarity.get());
        std::vector<std::string> shown;
        for (const auto& child : p->syntheticPreview->rarity->children())
            if (child && child->activeSelf()) shown.push_back(child->name());
        EXPECT_EQ(shown, std::vector<std::string>{"Rarity_Legend"});
        UIAltarPopup::SetActive(false);
        Frame();
    }
}

// The change result adds the items of the convert row of each chosen copy's rarity (grade 0,
// level 1, whatever the unit's own grade), once per copy.
TEST_F(AltarScreensTest, TheChangeResultCountsTheConvertItemsOncePerChosenCopy) {
    AltarDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"unitConvert":[{"id":1,"rarity":3,"grade":0,"level":1,"rewardGroupId":10},)"
        R"({"id":2,"rarity":3,"grade":1,"level":1,"rewardGroupId":20},)"
        R"({"id":3,"rarity":4,"grade":0,"level":1,"rewardGroupId":30}]})"));
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":10,"itemType":1,"itemId":1,"freeAmount":5,"paidAmount":0},)"
        R"({"rewardGroupId":10,"itemType":1,"itemId":2,"freeAmount":2,"paidAmount":0},)"
        R"({"rewardGroupId":20,"itemType":1,"itemId":1,"freeAmount":1000,"paidAmount":0},)"
        R"({"rewardGroupId":30,"itemType":1,"itemId":1,"freeAmount":11,"paidAmount":0}],"rewardPreviewItem":[]})"));
    struct Reset {
        ~Reset() { ItemDataBase::ResetInstanceForTests(); }
    } reset;
    Unit(1001)->Piece(59);
    Unit(1001)->Grade = 1;
    Unit(1002)->Piece(20);
    UIAltarPopup* p = OpenAltar(Tab::Disassemble);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->label_ChangeResultNum->text(), "0");
    p->isChangeCaution = true;
    p->Click_AltarListItemCheck(Unit(1001));
    p->Click_AltarListItemCheck(Unit(1001));
    p->Click_AltarListItemCheck(Unit(1002));
    EXPECT_EQ(p->ChangeResultCount(), 7 + 7 + 11);
    EXPECT_EQ(p->label_ChangeResultNum->text(), "25");
}

// ---- synthesis auto-add, odds, held cards ------------------------------------------------------------

TEST(AltarRulesTest, AutoAddPicksTheFirstRarityWithAWholeSynthesisAndTakesLowerIdsFirst) {
    using AltarRules::AutoEntries;
    const AutoEntries all{{1, 11, 30}, {2, 22, 40}, {2, 21, 45}, {3, 31, 200}};
    // Normal: 30 < (1 + 1) x 20... with one copy needed; Rare: 85 >= (2 + 1) x 20 with two.
    const auto sub = [](int32_t rarity) -> std::optional<int32_t> { return rarity == 1 ? 1 : 2; };
    const auto pick = AltarRules::AutoRarity(all, sub);
    ASSERT_TRUE(pick);
    EXPECT_EQ(pick->rarity, 2);
    EXPECT_EQ(pick->need, 3);
    EXPECT_FALSE(AltarRules::AutoRarity({{1, 11, 39}}, sub)) << "short of a whole synthesis";
    EXPECT_FALSE(AltarRules::AutoRarity(all, [](int32_t) { return std::optional<int32_t>(); })) << "no rows";

    std::vector<int32_t> taken;
    AltarRules::AutoFill<qoDB::Skill>(
        AltarRules::AutoOfRarity(all, 2), pick->need,
        [](int32_t id) { auto s = std::make_shared<qoDB::Skill>(); s->SkillID = id; return s; },
        [&](const std::shared_ptr<qoDB::Skill>& s) { taken.push_back(s->SkillID); });
    EXPECT_EQ(taken, (std::vector<int32_t>{21, 21, 22}));  // 45 gives two copies, then 22

    // What is already chosen is spent first: the entry moves to the end with one copy fewer.
    AutoEntries cur{{3, 7, 45}, {3, 8, 20}};
    AltarRules::AutoSpendTaken(cur, {7, 8, 9});
    ASSERT_EQ(cur.size(), 2u);
    EXPECT_EQ(cur[0].id, 7);
    EXPECT_EQ(cur[0].pieces, 25);
    EXPECT_EQ(cur[1].id, 8);
    EXPECT_EQ(cur[1].pieces, 0);
}

TEST_F(AltarScreensTest, TheUnitAutoAddFillsTheMainUnitAndItsMaterialsAndTheOddsNeedAMainUnit) {
    SetCombineRows();
    Unit(1001)->Piece(85);  // the fixture's only Hero open to synthesis
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->btn_SyntheticAutoAdd));  // 85 Hero pieces make (3 + 1) copies
    EXPECT_FALSE(Shown(p->btn_SyntheticAutoAdd_Dis));
    p->OnClick_SyntheticProbability();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Err_Popup_Cha_1Under");
    EXPECT_FALSE(UIProbabilityInfoPopup::GetActive());

    p->OnClick_SyntheticAutoAdd();
    ASSERT_EQ(p->syntheticMainUnit, Unit(1001));
    EXPECT_EQ(p->selectUnitList.Ids<int32_t>(), (std::vector<int32_t>{1001, 1001, 1001}));
    EXPECT_EQ(p->ShownPieces(*Unit(1001)), 5);
    EXPECT_TRUE(Shown(p->btn_Synthetic));
    p->OnClick_SyntheticAutoAdd();  // full: nothing more
    EXPECT_EQ(p->selectUnitList.Size(), 3u);
    p->OnClick_SyntheticProbability();
    Frame();
    ASSERT_TRUE(UIProbabilityInfoPopup::GetActive());
    EXPECT_EQ(UIProbabilityInfoPopup::GetInst()->ratioInfo, 77);
    UIProbabilityInfoPopup::SetActive(false);

    // One copy out: the fill tops the materials up from what is left.
    p->RemoveSelectUnit(Unit(1001), false);
    ASSERT_EQ(p->selectUnitList.Size(), 2u);
    p->OnClick_SyntheticAutoAdd();
    EXPECT_EQ(p->selectUnitList.Ids<int32_t>(), (std::vector<int32_t>{1001, 1001, 1001}));

    // Too few pieces anywhere: the disabled twin and the toast.
    Unit(1001)->Piece(60);
    p->SetToggleUI();
    EXPECT_TRUE(Shown(p->btn_SyntheticAutoAdd_Dis));
    p->OnClick_SyntheticAutoAdd();
    EXPECT_EQ(toasts.back(), "Txt_Not_Enough_Material");
    EXPECT_FALSE(p->syntheticMainUnit);
}

TEST_F(AltarScreensTest, AUnitSynthesisPlaysItsResultAsASummonAndRebuildsTheTabAfterIt) {
    // The lobby's step queue plays the presentation.
    engine::GameObject* queue = Made("Events");
    EventManager* events = queue->AddComponent<EventManager>();
    qoDB::StateLinks::hooks().eventManager = [events] { return events; };
    SetCombineRows();
    Unit(1001)->Piece(85);
    t->Userinfo->AddCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    p->OnClick_SyntheticAutoAdd();
    ASSERT_TRUE(Shown(p->btn_Synthetic));
    p->OnClick_Synthetic();
    ASSERT_EQ(EmitsOf("lobby:unitCombineRe").size(), 1u);
    EXPECT_EQ(EmitsOf("lobby:unitCombineRe")[0], R"(lobby:unitCombineRe {"source":[1001,1001,1001,1001]})");
    // A Hero unit's pieces: no Legend came out, so only the result is shown.
    Recv("lobby:unitCombineRe",
         R"({"res":0,"data":{"rewards":[{"id":0,"itemId":1003,"itemType":2,"freeAmount":20,"paidAmount":0,)"
         R"("groupId":0,"isHotevent":false}],"updateInfos":{"items":[{"itemType":2,"itemId":1001,"freeAmount":5,)"
         R"("paidAmount":0}],"costumes":[]}}})");
    RunFrames(60);
    EXPECT_TRUE(Shown(p->vfx_SyntheticFail));
    EXPECT_FALSE(Shown(p->vfx_Synthetic));
    ASSERT_TRUE(UIGacha::IsInst()) << "the summon presentation plays the result";
    EXPECT_FALSE(p->IsNextActionPoissible()) << "the altar waits for the presentation";
    UIGacha::GetInst()->play->End();
    RunFrames(3);
    EXPECT_TRUE(p->IsNextActionPoissible());
    EXPECT_FALSE(p->syntheticMainUnit) << "the tab was built again";
}

// A row that gives almighty pieces counts as a success and shows them in the reward popup; the
// altar stays busy until that popup closes, which rebuilds the tab.
TEST_F(AltarScreensTest, AnAlmightyPieceSynthesisShowsItsRewardsAndRebuildsTheTabWhenTheyClose) {
    AltarDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"unitCombine":[{"id":1,"rarity":3,"jobType":1,"grade":0,"raritySub":3,"jobTypeSub":1,"gradeSub":0,)"
        R"("subAmount":3,"gold":100,"randomBoxRewarId":0,"ratioInfo":77,"almightyPiece":1}]})"));
    Unit(1001)->Piece(85);
    t->Userinfo->AddCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    p->OnClick_SyntheticAutoAdd();
    EXPECT_TRUE(Shown(p->obj_ResultType_AlmightyPiece2));
    EXPECT_FALSE(Shown(p->obj_ResultType_Unit));
    p->OnClick_Synthetic();
    ASSERT_EQ(EmitsOf("lobby:unitCombineRe").size(), 1u);
    Recv("lobby:unitCombineRe",
         R"({"res":0,"data":{"rewards":[{"id":0,"itemId":1,"itemType":17,"freeAmount":2,"paidAmount":0,)"
         R"("groupId":0,"isHotevent":false}],"updateInfos":{"items":[{"itemType":2,"itemId":1001,"freeAmount":5,)"
         R"("paidAmount":0}],"costumes":[]}}})");
    RunFrames(60);
    EXPECT_TRUE(Shown(p->vfx_Synthetic));
    EXPECT_FALSE(Shown(p->vfx_SyntheticFail));
    ASSERT_TRUE(UIStoreResultPopup::GetActive());
    EXPECT_FALSE(UIGacha::IsInst());
    EXPECT_FALSE(p->IsNextActionPoissible()) << "busy while the rewards show";
    EXPECT_TRUE(p->syntheticMainUnit);
    UIStoreResultPopup::SetActive(false);
    RunFrames(2);
    EXPECT_TRUE(p->IsNextActionPoissible());
    EXPECT_FALSE(p->syntheticMainUnit) << "the tab was built again";
}

TEST_F(AltarScreensTest, AHeldCardShowsItsUnitOrSpellFromTheSecondSignalAndTheReleaseHidesIt) {
    Unit(1001)->Piece(45);
    UIAltarPopup* p = OpenAltar(Tab::Synthetic);
    ASSERT_TRUE(p);
    auto* card = p->grid_List->transform()->Find("Unit_1001")->gameObject()->GetComponent<UIListItem_Ch_S_Middle>();
    ASSERT_TRUE(card);
    UnitInfoPressCom* unitPanel = p->altarUnitInfoCom.get();
    ASSERT_TRUE(unitPanel);
    card->gameObject()->SendMessage("PressCheck", {}, engine::SendMessageOptions::RequireReceiver);
    EXPECT_FALSE(unitPanel->gameObject()->activeSelf()) << "the first signal only arms the hold";
    card->gameObject()->SendMessage("PressCheck", {}, engine::SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(unitPanel->gameObject()->activeSelf());
    EXPECT_EQ(unitPanel->label_CharName->text(), "Dat_Unit_1001");
    card->gameObject()->SendMessage("ReleaseCheck", {}, engine::SendMessageOptions::RequireReceiver);
    EXPECT_FALSE(unitPanel->gameObject()->activeSelf());
    // A placeholder slot shows nothing when held.
    p->SelectListUnit(Unit(1001));
    p->syntheticSubAmount = 2;
    p->SelectListUnit(Unit(1001));
    UIListItem_Ch_S_Middle* placeholder = p->syntheticSlots[1]->ListItemMiddle();
    ASSERT_TRUE(placeholder && p->syntheticSlots[1]->isSyntheticDefault);
    placeholder->PressCheck();
    placeholder->PressCheck();
    EXPECT_FALSE(unitPanel->gameObject()->activeSelf());

    t->GetMySkill(301)->Piece = 45;
    UIAltar_Spell* s = OpenSpellAltar(UIAltar_Spell::ToggleUIType::Disassemble);
    ASSERT_TRUE(s);
    auto* spellCard = s->grid_List->transform()->Find("Spell_301")->gameObject()->GetComponent<UIListItem_Item_Middle>();
    ASSERT_TRUE(spellCard);
    EXPECT_EQ(spellCard->label_PiceNum->text(), "[ffffff]45[-]");
    SkillInfoPressCom* spellPanel = s->skillInfoCom.get();
    ASSERT_TRUE(spellPanel);
    spellCard->gameObject()->SendMessage("PressCheck", {}, engine::SendMessageOptions::RequireReceiver);
    EXPECT_FALSE(spellPanel->gameObject()->activeSelf());
    spellCard->gameObject()->SendMessage("PressCheck", {}, engine::SendMessageOptions::RequireReceiver);
    EXPECT_TRUE(spellPanel->gameObject()->activeSelf());
    EXPECT_EQ(spellPanel->label_SkillName->text(), "Dat_Skill_301");
    EXPECT_EQ(spellPanel->label_SkillAPPoint->Value(), 3);
    spellCard->gameObject()->SendMessage("ReleaseCheck", {}, engine::SendMessageOptions::RequireReceiver);
    EXPECT_FALSE(spellPanel->gameObject()->activeSelf());
    EXPECT_TRUE(Logged(engine::LogType::Log, "Release"));
}

TEST_F(AltarScreensTest, TheSpellSynthesisCircleShowsTheMainSpellItsCopiesAndSendsThemOnceReadyAfterARefusal) {
    SetCombineRows();
    t->GetMySkill(302)->Piece = 45;
    t->Userinfo->AddCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    UIAltar_Spell* p = OpenSpellAltar(UIAltar_Spell::ToggleUIType::Synthetic);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->ListedSpells().size(), 1u);  // only spells open to synthesis
    p->OnClick_AltarListItem(t->GetMySkill(302));
    if (UICommonPopup::GetActive()) Answer(true);  // the Legend caution
    ASSERT_TRUE(p->MainSet());
    EXPECT_TRUE(p->SyntheticMain->isMainSynthetic);
    ASSERT_TRUE(p->listItem_SyntheticMain.get());
    EXPECT_TRUE(Shown(p->tr_ListItemSynteticMain));
    EXPECT_TRUE(p->SyntheticMagicCircle[0]->isSyntheticDefault);
    EXPECT_TRUE(Shown(p->SyntheticMagicCircle[1]->ListItemMiddle()->obj_Lock));  // past the one copy needed
    EXPECT_FALSE(Shown(p->btn_Synthetic));
    p->OnClick_AltarListItem(t->GetMySkill(302));
    EXPECT_FALSE(p->SyntheticMagicCircle[0]->isSyntheticDefault);
    EXPECT_TRUE(Shown(p->btn_Synthetic));
    EXPECT_EQ(p->label_BtnPrice->text(), "100");
    p->OnClick_Synthetic();
    ASSERT_EQ(EmitsOf("lobby:skillCombineRe").size(), 1u);
    EXPECT_EQ(EmitsOf("lobby:skillCombineRe")[0], R"(lobby:skillCombineRe {"source":[302,302]})");
    p->OnClick_Synthetic();
    EXPECT_EQ(EmitsOf("lobby:skillCombineRe").size(), 1u) << "busy until the reply";
    Recv("lobby:skillCombineRe", R"({"res":1201,"data":{}})");
    Frame();
    EXPECT_TRUE(p->IsNextActionPoissible());
    p->OnClick_Synthetic();
    EXPECT_EQ(EmitsOf("lobby:skillCombineRe").size(), 2u);
    // The main slot gives the main spell back and the circle empties.
    p->SyntheticMain->OnClick_ListItem();
    EXPECT_FALSE(p->MainSet());
    EXPECT_FALSE(Shown(p->tr_ListItemSynteticMain));
    for (const auto& sl : p->SyntheticMagicCircle) EXPECT_FALSE(sl->GetObjActive());
}

TEST_F(AltarScreensTest, AHeroSpellAutoAddAsksAgainAfterANoAndFillsOnYes) {
    SpellsWithHeroSynthesis();
    SetCombineRows();
    t->GetMySkill(306)->Piece = 40;
    UIAltar_Spell* p = OpenSpellAltar(UIAltar_Spell::ToggleUIType::Synthetic);
    ASSERT_TRUE(p);
    ASSERT_TRUE(Shown(p->btn_SyntheticAutoAdd));
    p->OnClick_SyntheticAutoAdd();
    ASSERT_TRUE(UICommonPopup::GetActive());
    Answer(false);
    EXPECT_FALSE(p->MainSet());
    p->OnClick_SyntheticAutoAdd();
    ASSERT_TRUE(UICommonPopup::GetActive()) << "asked again";
    Answer(true);
    ASSERT_TRUE(p->MainSet());
    EXPECT_EQ(p->syntheticMainSkill->SkillID, 306);
    EXPECT_EQ(p->selectSkillList.Ids<int32_t>(), std::vector<int32_t>{306});
    EXPECT_TRUE(Shown(p->btn_Synthetic));
    p->OnClick_SyntheticProbability();
    Frame();
    ASSERT_TRUE(UIProbabilityInfoPopup::GetActive());
    EXPECT_EQ(UIProbabilityInfoPopup::GetInst()->ratioInfo, 79);
}

// A main spell's own pieces give one copy more when 20 are left over; without enough pieces of its
// rarity the auto-add turns to the first rarity that makes a whole synthesis and replaces the main
// spell; a full choice takes nothing more.
TEST_F(AltarScreensTest, TheSpellAutoAddFallsBackToTheFirstRarityThatMakesASynthesisAndAFullChoiceStays) {
    SpellsWithHeroSynthesis();
    SetCombineRows();
    t->GetMySkill(302)->Piece = 45;  // Legend: one copy needed
    t->GetMySkill(306)->Piece = 40;  // Hero: one copy needed, so 40 pieces make a synthesis
    UIAltar_Spell* p = OpenSpellAltar(UIAltar_Spell::ToggleUIType::Synthetic);
    ASSERT_TRUE(p);
    p->isSyntheticCaution = true;  // the cautions are the other tests'
    for (int i = 0; i < 3; ++i) p->OnClick_AltarListItem(t->GetMySkill(302));
    ASSERT_TRUE(p->MainSet());
    EXPECT_EQ(p->selectSkillList.Times(302), 1) << "45 - 20 leaves one copy, not two";
    EXPECT_EQ(p->ShownPieces(*t->GetMySkill(302)), 5);
    p->OnClick_SyntheticAutoAdd();
    EXPECT_EQ(p->syntheticMainSkill->SkillID, 302) << "a full choice: nothing happens";
    EXPECT_EQ(p->selectSkillList.Ids<int32_t>(), std::vector<int32_t>{302});

    // With 25 pieces the Legend makes no synthesis: the Hero spell takes its place.
    p->SyntheticMain->OnClick_ListItem();
    ASSERT_FALSE(p->MainSet());
    t->GetMySkill(302)->Piece = 25;
    p->OnClick_AltarListItem(t->GetMySkill(302));
    ASSERT_TRUE(p->MainSet());
    p->OnClick_SyntheticAutoAdd();
    ASSERT_TRUE(p->MainSet());
    EXPECT_EQ(p->syntheticMainSkill->SkillID, 306);
    EXPECT_EQ(p->selectSkillList.Ids<int32_t>(), std::vector<int32_t>{306});
    EXPECT_EQ(p->syntheticSuccessRarity, EUtil::Rarity::Legend) << "the preview of a Hero is a Legend";
    EXPECT_TRUE(Shown(p->btn_Synthetic));
}

// The synthesis's reply lights the circle, then shows the success effect when a result has the
// next rarity and the failure effect otherwise, plays the spell summon presentation and rebuilds
// the tab when it ends.
TEST_F(AltarScreensTest, ASpellSynthesisShowsSuccessOnlyForTheNextRarityAndRebuildsAfterItsPresentation) {
    engine::GameObject* queue = Made("Events");
    EventManager* events = queue->AddComponent<EventManager>();
    qoDB::StateLinks::hooks().eventManager = [events] { return events; };
    SpellsWithHeroSynthesis();
    SetCombineRows();
    t->Userinfo->AddCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    struct Case {
        int32_t resultSpell;
        bool success;
    };
    for (const Case c : {Case{302, true}, Case{301, false}}) {  // a Legend's pieces, then a Hero's
        SCOPED_TRACE(c.resultSpell);
        t->GetMySkill(306)->Piece = 40;
        UIAltar_Spell* p = OpenSpellAltar(UIAltar_Spell::ToggleUIType::Synthetic);
        ASSERT_TRUE(p);
        p->isSyntheticCaution = true;
        p->OnClick_SyntheticAutoAdd();
        ASSERT_TRUE(Shown(p->btn_Synthetic));
        const size_t sent = EmitsOf("lobby:skillCombineRe").size();
        p->OnClick_Synthetic();
        ASSERT_EQ(EmitsOf("lobby:skillCombineRe").size(), sent + 1);
        EXPECT_EQ(EmitsOf("lobby:skillCombineRe").back(), R"(lobby:skillCombineRe {"source":[306,306]})");
        Recv("lobby:skillCombineRe",
             R"({"res":0,"data":{"rewards":[{"id":0,"itemId":)" + std::to_string(c.resultSpell) +
                 R"(,"itemType":3,"freeAmount":20,"paidAmount":0,"groupId":0,"isHotevent":false}],)"
                 R"("updateInfos":{"items":[{"itemType":3,"itemId":306,"freeAmount":0,"paidAmount":0}],"costumes":[]}}})");
        EXPECT_FALSE(p->isSyntheticCaution) << "the next Hero asks again";
        EXPECT_TRUE(p->SyntheticMain->vfx_Change->activeSelf());
        RunFrames(60);
        EXPECT_EQ(Shown(p->vfx_Synthetic), c.success);
        EXPECT_EQ(Shown(p->vfx_Synthetic_Fail), !c.success);
        EXPECT_FALSE(Shown(p->vfx_Synthetic_NoResult));
        ASSERT_TRUE(UIGacha_Spell::IsInst()) << "the spell summon presentation plays the result";
        EXPECT_FALSE(p->IsNextActionPoissible()) << "the altar waits for the presentation";
        UIGacha_Spell::GetInst()->play->End();
        RunFrames(3);
        EXPECT_TRUE(p->IsNextActionPoissible());
        EXPECT_FALSE(p->MainSet()) << "the tab was built again";
        EXPECT_FALSE(Shown(p->vfx_Synthetic));
        UIAltar_Spell::SetActive(false);
        Frame();
    }
}

TEST_F(AltarScreensTest, APieceChangeOfAnOwnedSpellAsksFirstAndSendsOnlyOnYes) {
    UISpellImprintingPopup::Open();
    Frame();
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetInst();
    ASSERT_TRUE(p && UISpellImprintingPopup::GetActive());
    p->SelectedSkill(301);
    ASSERT_EQ(p->selectSkillID, 301);
    EXPECT_TRUE(Shown(p->btn_PieceChange));  // an owned spell
    t->GetMySkill(301)->Piece = 4;  // a Hero spell needs 5
    p->OnClick_PieceChange();
    Frame();
    EXPECT_FALSE(UICommonCharacterPopup::GetActive());
    ASSERT_TRUE(UICommonPopup::GetActive()) << "too few pieces is told in a box";
    EXPECT_NE(UICommonPopup::GetInst()->popupDesc.find("1215"), std::string::npos);
    UICommonPopup::SetActive(false);
    Frame();

    t->GetMySkill(301)->Piece = 5;
    for (const bool yes : {false, true}) {
        p->OnClick_PieceChange();
        Frame();
        UICommonCharacterPopup* confirm = UICommonCharacterPopup::GetInst();
        ASSERT_TRUE(confirm && UICommonCharacterPopup::GetActive());
        EXPECT_EQ(confirm->label_Title->text(), "Txt_Title_Spellchange");
        EXPECT_EQ(confirm->label_Desc->text(), "Txt_Notice_Spellchange");
        yes ? confirm->OnClick_Yes() : confirm->OnClick_No();
        Frame();
        EXPECT_FALSE(UICommonCharacterPopup::GetActive());
        EXPECT_EQ(EmitsOf("lobby:skillreinforce").size(), yes ? 1u : 0u);
    }
    EXPECT_EQ(EmitsOf("lobby:skillreinforce")[0], R"(lobby:skillreinforce {"skillId":301,"type":3,"count":1})");
    // Its rewards show over the collection, where the player can reach them.
    UIStoreResultPopup::SetActive(true, UIStoreResultPopup::Rewards{}, nullptr);
    Frame();
    ASSERT_TRUE(UIStoreResultPopup::GetInst());
    EXPECT_GT(UIStoreResultPopup::GetInst()->GetComponent<engine::ui::UIPanel>()->depth(),
              p->GetComponent<engine::ui::UIPanel>()->depth());
    UIStoreResultPopup::SetActive(false);
}

TEST_F(AltarScreensTest, TheGuideBookSpellStartsAtLevelOneAndTheSliderRedrawsItsLevel) {
    using Type = UISpellInfoShowPopup::InfoPopupType;
    UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(301), {}, Type::Dictionary);
    Frame();
    UISpellInfoShowPopup* p = UISpellInfoShowPopup::GetInst();
    ASSERT_TRUE(p && UISpellInfoShowPopup::GetActive());
    EXPECT_TRUE(Shown(p->obj_Dict));
    EXPECT_EQ(p->label_LevelDict->text(), "Lv.1");
    EXPECT_EQ(p->label_CurrentLevel->text(), "Lv.1");
    SliderBtnComponent* slider = p->levelSlider.get();
    ASSERT_TRUE(slider);
    ASSERT_GE(slider->MaxCount(), 7);
    slider->SetSelectCount(7);
    EXPECT_EQ(p->label_CurrentLevel->text(), "Lv.7");
    EXPECT_EQ(p->label_LevelDict->text(), "Lv.7");
    EXPECT_EQ(slider->SelectCount(), 7) << "the redraw leaves the slider";
    p->Initialize(qoDB::SimpleSkillData(301), Type::My);
    EXPECT_FALSE(Shown(p->obj_Dict));
}

// ---- spells ----------------------------------------------------------------------------------------------

// The hold ends by itself on the repeat that reaches the step limit or the last level the
// player can pay for (the next one being out of reach), never one repeat later.
TEST(SpellLevelHoldTest, AHoldSendsTheLevelsUpToTheStepLimitOrTheLastAffordableOne) {
    struct Case {
        const char* name;
        int32_t affordable;  // levels the player can pay for
        int32_t repeats;     // repeats while held
        std::optional<int32_t> sent;
        int32_t usedRepeats;  // the repeat the hold ended on (repeats when the release ended it)
    };
    const Case cases[] = {
        {"to the step limit", 99, 5, 3, 3},
        {"two levels affordable", 2, 5, 2, 2},
        {"one level affordable", 1, 5, 1, 1},
        {"released after one", 99, 1, 1, 1},
        {"released before any repeat", 99, 0, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SpellLevelHold hold;
        hold.Start(5, 8);
        std::optional<int32_t> sent;
        int32_t used = 0;
        for (; used < c.repeats && !sent; ++used)
            sent = hold.Repeat([&](int32_t levels) { return levels <= c.affordable; });
        if (!sent) sent = hold.Release();
        EXPECT_EQ(sent, c.sent);
        EXPECT_EQ(used, c.usedRepeats);
        EXPECT_FALSE(hold.IsPress());
    }
}

// Held on the collection's level-up pane with gold for two levels: the first repeat previews one
// level, the second turns the button off and sends both at once; the hold's repeats stop there.
TEST_F(AltarScreensTest, TheLevelUpHoldStopsOnTheLastLevelThePlayerCanPayFor) {
    std::string rows;
    for (int32_t level = 5; level <= 9; ++level)
        rows += R"({"keyId":)" + std::to_string(20 + level) + R"(,"id":1,"type":1,"grade":)" + std::to_string(level) +
                R"(,"nextGrade":)" + std::to_string(level + 1) +
                R"(,"pieceNum":0,"rewardId":0,"upItemId":7100002,"upItemNum":0,"upItemId2":0,"upItemNum2":0,"gold":1000},)";
    ASSERT_TRUE(LoadSkillsWithUpgrades(rows));
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 2500, 0);  // levels 6 and 7, not 8

    UISpellImprintingPopup::Open();
    Frame();
    UISpellImprintingPopup* p = UISpellImprintingPopup::GetInst();
    ASSERT_TRUE(p);
    p->SelectedSkill(301);
    p->OnClick_SpellLevelUp();
    Frame();
    SkillInfoSkillLevelupCom* pane = p->Com_SpellSkillInfoLevelupCom.get();
    ASSERT_TRUE(pane && pane->gameObject()->activeInHierarchy());
    ASSERT_EQ(pane->currentLv, 5);
    ASSERT_TRUE(Shown(pane->btn_Levelup));
    auto* repeat = pane->btn_Levelup->GetComponent<UIButtonMessage4>();
    ASSERT_TRUE(repeat);

    const engine::Vector2 point = engine::ui::UIDriver::ScreenPointOf(pane->btn_Levelup.get());
    engine::ui::UICamera::ProcessPress(0, point);
    int32_t mostPreviewed = 0;
    std::vector<std::string> sent;
    for (int frame = 0; frame < 150 && sent.empty(); ++frame) {
        Frame();
        if (pane->hold.IsPress()) {
            mostPreviewed = std::max(mostPreviewed, pane->hold.Levels());
            EXPECT_TRUE(Shown(pane->btn_Levelup)) << "level 7 can still be paid while 6 is shown";
        }
        sent = EmitsOf("lobby:skillreinforce");
    }
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find("\"count\":2"), std::string::npos) << sent[0];
    EXPECT_EQ(mostPreviewed, 1) << "the second repeat ends the hold";
    EXPECT_FALSE(pane->hold.IsPress());
    EXPECT_FALSE(repeat->isPress) << "the button stops repeating";
    EXPECT_FALSE(Shown(pane->btn_Levelup));
    EXPECT_TRUE(Shown(pane->btn_Levelup_Dis)) << "level 8 cannot be paid";
    EXPECT_EQ(pane->label_CurTurnLevel->text(), "Lv.7");
    EXPECT_EQ(p->label_CurrentGold->text(), CFunc::T(500, true));
    RunFrames(20);  // still held: nothing more is sent
    engine::ui::UICamera::ProcessRelease(0, point);
    Frame();
    EXPECT_EQ(EmitsOf("lobby:skillreinforce").size(), 1u);
}

TEST_F(AltarScreensTest, TheSpellCardShowsTheEngraveArrowFirstAndSetsItsDepths) {
    UIListItem_Skill* card = UIListItem_Skill::Make(Made("Cards"), t->GetMySkill(301), false, false, false, false);
    ASSERT_TRUE(card);
    EXPECT_EQ(card->SkillID(), 301);
    card->SetUpgradeArrow(true, true);
    EXPECT_TRUE(card->EngraveVariantShown());
    card->SetUpgradeArrow(false, true);
    EXPECT_TRUE(card->LevelUpVariantShown());
    card->SetUpgradeArrow(false, false);
    EXPECT_FALSE(card->ArrowShown());
    card->SetDepth(10);
    EXPECT_EQ(card->pPanel->depth(), 10);
    EXPECT_EQ(card->pNoScrollViewPanel->depth(), 11);
    EXPECT_EQ(card->Depth_HighPanel->depth(), 12);
    auto* panel = Made("Parent")->AddComponent<engine::ui::UIPanel>();
    panel->set_depth(10);
    panel->sortingOrder = 5;
    card->SetDepth(*panel);
    EXPECT_EQ(card->Depth_HighPanel->depth(), 13);
    EXPECT_EQ(card->pPanel->sortingOrder, 6);
    EXPECT_EQ(card->Depth_HighPanel->sortingOrder, 8);
    // A spell known only by its pieces: grey, and no join.
    card->InitInfo(std::make_shared<qoDB::Skill>(302, 0, 0, 0), true, false, false, true);
    EXPECT_TRUE(card->GrayIcon());
    EXPECT_EQ(card->tex_Icon->color(), UIListItem_Skill::kGrayTint);
    card->SetJoinBtn();
    EXPECT_FALSE(Shown(card->btn_Join));
    EXPECT_FALSE(card->LevelUpVariantShown());
    // The recycled card of a held spell draws its icon in its own colours again.
    card->InitInfo(t->GetMySkill(301), true, false, false, false);
    EXPECT_FALSE(card->GrayIcon());
    EXPECT_EQ(card->tex_Icon->color(), engine::Color::white());
    card->SetAmount(3);
    EXPECT_EQ(card->label_Amount->text(), "X3");
}

TEST_F(AltarScreensTest, TheSpellDetailBrowsesItsListAndOffersGrowthForTheOwnSpellOnly) {
    using Type = UISpellInfoShowPopup::InfoPopupType;
    UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(301, 3, 0, 0),
                               {qoDB::SimpleSkillData(301, 3, 0, 0), qoDB::SimpleSkillData(303, 2, 0, 0)}, Type::Other);
    Frame();
    UISpellInfoShowPopup* p = UISpellInfoShowPopup::GetInst();
    ASSERT_TRUE(p && UISpellInfoShowPopup::GetActive());
    EXPECT_EQ(p->label_CurrentLevel->text(), "Lv.3");  // another player's level, not the own 5
    EXPECT_FALSE(Shown(p->btn_Left));
    EXPECT_TRUE(Shown(p->btn_Right));
    EXPECT_FALSE(Shown(p->btn_Levelup));
    p->OnClick_Right();
    EXPECT_EQ(p->shownId, 303);
    EXPECT_TRUE(Shown(p->btn_Left));
    EXPECT_FALSE(Shown(p->btn_Right));
    // The arrows go round the list: past the last comes the first, before the first the last.
    p->OnClick_Right();
    EXPECT_EQ(p->shownId, 301);
    p->OnClick_Left();
    EXPECT_EQ(p->shownId, 303);

    p->Initialize(qoDB::SimpleSkillData(301), Type::My);
    EXPECT_EQ(p->label_CurrentLevel->text(), "Lv.5");
    EXPECT_TRUE(Shown(p->btn_Levelup));
    EXPECT_TRUE(Shown(p->btn_Engrave));
}

// A summon's spell previews level 1 (the own one is at 5) with neither currency bar nor arrows, and
// the next opening has its bar again; another player's spell redrawn after a reply keeps the level
// passed, and its engrave badges open nothing, where the own spell's open its engrave view.
TEST_F(AltarScreensTest, TheSpellDetailOfATableRowPreviewsLevelOneAndKeepsNoStateAcrossOpenings) {
    using Type = UISpellInfoShowPopup::InfoPopupType;
    const auto row = SkillDataBase::I().GetSkillData(301);
    ASSERT_TRUE(row);
    UISpellInfoShowPopup::Open(*row, Type::Gacha);
    Frame();
    UISpellInfoShowPopup* p = UISpellInfoShowPopup::GetInst();
    ASSERT_TRUE(p && UISpellInfoShowPopup::GetActive());
    EXPECT_EQ(p->label_CurrentLevel->text(), "Lv.1");
    EXPECT_FALSE(Shown(p->obj_Goods));
    EXPECT_FALSE(Shown(p->btn_Left));
    EXPECT_FALSE(Shown(p->btn_Right));
    EXPECT_TRUE(Shown(p->obj_Dict));
    UISpellInfoShowPopup::SetActive(false);
    Frame();

    UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(301, 3, 0, 0), {}, Type::Other);
    Frame();
    p = UISpellInfoShowPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_TRUE(Shown(p->obj_Goods));
    p->ReInitialize(false);
    EXPECT_EQ(p->label_CurrentLevel->text(), "Lv.3");
    p->OnClick_Imprinting();
    EXPECT_FALSE(UISpellImprintingPopup::GetActive());
    p->Initialize(qoDB::SimpleSkillData(301), Type::My);
    p->OnClick_Imprinting();
    EXPECT_TRUE(UISpellImprintingPopup::GetActive());
    UISpellImprintingPopup::SetActive(false);
}

TEST_F(AltarScreensTest, ALevelUpShortOfGoldAndMaterialSaysSo) {
    // The fixture's spell table with a level 5 step that costs gold and spell material.
    ASSERT_TRUE(LoadSkillsWithUpgrades(R"({"keyId":9,"id":1,"type":1,"grade":5,"nextGrade":6,"pieceNum":0,"rewardId":0,)"
                                       R"("upItemId":7100002,"upItemNum":3,"upItemId2":0,"upItemNum2":0,"gold":1000},)"));
    SkillInfoSkillLevelupCom* com = SkillInfoSkillLevelupCom::BuildPane(*Made("Pane"));
    com->SetInfo(t->GetMySkill(301));
    com->OnClick_LevelUp();
    EXPECT_TRUE(EmitsOf("lobby:skillreinforce").empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Txt_Alarm_Spell_Unable_UpgradeMulti");
}

// The cost reads in full digits; a click finds the gold spent since the pane was drawn, turns
// the number red and says what is short instead of sending.
TEST_F(AltarScreensTest, ALevelUpClickRedrawsItsCostFromTheWalletAsItIsNow) {
    ASSERT_TRUE(LoadSkillsWithUpgrades(R"({"keyId":9,"id":1,"type":1,"grade":5,"nextGrade":6,"pieceNum":0,"rewardId":0,)"
                                       R"("upItemId":7100002,"upItemNum":0,"upItemId2":0,"upItemNum2":0,"gold":1234567},)"));
    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 2000000, 0);
    SkillInfoSkillLevelupCom* com = SkillInfoSkillLevelupCom::BuildPane(*Made("Pane"));
    com->SetInfo(t->GetMySkill(301));
    EXPECT_EQ(com->label_NeedGold->text(), "1,234,567");
    EXPECT_EQ(com->label_NeedGold->color(), engine::Color::white());
    EXPECT_TRUE(Shown(com->btn_Levelup));

    t->Userinfo->SetCurrency(EUtil::CurrencyType::Gold, 1000, 0);
    com->OnClick_LevelUp();
    EXPECT_EQ(com->label_NeedGold->color(), engine::Color::red());
    EXPECT_TRUE(EmitsOf("lobby:skillreinforce").empty());
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), "Err_Popup_NotEnough_Gold");
}


// Closing the hub goes back to the content it came from; each altar lets its art go when it closes.
TEST_F(AltarScreensTest, ClosingTheHubReturnsToItsContentAndEachAltarUnloadsItsArt) {
    std::vector<EUtil::UserContents> returned;
    UIFrameworkHooks::Get().beforeUIContentGo = [&returned](EUtil::UserContents c) { returned.push_back(c); };
    for (const char* bundle : {"lobby_uialtarmain", "lobby_uialtar", "lobby_uialtar_spell"}) engine::AssetBundle::Load(bundle);
    UIAltarPopup::Open({}, 1);
    UIAltar_Spell::Open(UIAltar_Spell::ToggleUIType::Disassemble);
    UIAltarMain::Open();
    Frame();
    ASSERT_TRUE(UIAltarMain::GetInst());
    UIAltarMain::GetInst()->SetBeforeContents(EUtil::UserContents::OutDoor);
    UIAltarPopup::SetActive(false);
    UIAltar_Spell::SetActive(false);
    UIAltarMain::SetActive(false);
    Frame();
    UIFrameworkHooks::Get().beforeUIContentGo = nullptr;
    EXPECT_EQ(returned, std::vector<EUtil::UserContents>{EUtil::UserContents::OutDoor});
    for (const char* bundle : {"lobby_uialtarmain", "lobby_uialtar", "lobby_uialtar_spell"})
        EXPECT_EQ(engine::AssetBundle::Find(bundle), nullptr) << bundle;
}

// The hub's tile of an altar is a tutorial target whose press enters that altar; the spell altar's
// three tabs resolve on it and each press switches to its tab.
TEST_F(AltarScreensTest, TheHubsTileEntersItsAltarAndTheSpellAltarsTabTargetsSwitchTheTab) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    using Kind = UIAltar_Spell::ToggleUIType;
    const int32_t spell = static_cast<int32_t>(EUtil::UserContents::Altar_Spell);
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIAltar_Open_2, spell), nullptr) << "no hub";
    UIAltarMain::Open();
    Frame();
    ASSERT_TRUE(UIAltarMain::GetActive());
    EXPECT_EQ(ExpectShownTarget(P::UIAltar_Open_2, spell), UIAltarMain::GetInst()->GetListItem(EUtil::UserContents::Altar_Spell)->gameObject());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UIAltar_Open_2, 0), nullptr) << "no such tile";
    TutorialFunc::AlarmClickNext(P::UIAltar_Open_2, spell);
    Frame();
    ASSERT_TRUE(UIAltar_Spell::GetActive());
    UIAltar_Spell* p = UIAltar_Spell::GetInst();
    const std::pair<P, Kind> tabs[] = {
        {P::UIAltarSpell_Extraction, Kind::Extraction},
        {P::UIAltarSpell_Disassemble, Kind::Disassemble},
        {P::UIAltarSpell_Synthetic, Kind::Synthetic},
    };
    for (const auto& [pos, kind] : tabs) {
        ExpectShownTarget(pos);
        TutorialFunc::AlarmClickNext(pos, 0);
        EXPECT_EQ(p->toggleUIType, kind) << static_cast<int32_t>(pos);
    }
}

// The tutorial's alchemy tab lists its fixed materials and shows its own button, a target whose
// press sends the tutorial's alchemy request.
TEST_F(AltarScreensTest, TheTutorialAlchemyButtonResolvesOnItsTabAndSendsItsOwnRequest) {
    using P = Tutorial::AlarmPosition;
    UIAltarPopup* p = OpenAltar(Tab::Alchemy);
    ASSERT_TRUE(p);
    ASSERT_TRUE(RunTutorial(static_cast<int32_t>(EUtil::TutorialType::ALTAR_ALCHEMY),
                            R"({"kind":"ActionWaitSequence","name":"WaitAlchemy","waitAction":542})"));
    EXPECT_EQ(Tutorial::TutorialFunc::GetAlarmTransform(P::UIAltar_Alchemy_Btn, 0), nullptr) << "the player's own tab";
    p->SetTutoAlchemyUnitSet({1002, 1003});
    p->SetToggleUI();
    ASSERT_TRUE(p->IsTutoAlchemy());
    ExpectShownTarget(P::UIAltar_Alchemy_Btn);
    Tutorial::TutorialFunc::AlarmClickNext(P::UIAltar_Alchemy_Btn, 0);
    EXPECT_EQ(EmitsOf("lobby:unitAlchemyTutorial").size(), 1u);
}

}  // namespace

}  // namespace altar_screens_test
