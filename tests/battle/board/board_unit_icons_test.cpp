// The units' floating icons on the UI root's unit tag node: one per standing unit, named by side
// and origin id, showing the unit's figures, and gone with the unit's death.
#include <gtest/gtest.h>

#include <algorithm>

#include "BoardFixture.h"
#include "ui/figure/UnitFigure.h"
#include "battle/hud/Item_RestMark.h"
#include "battle/hud/UIBattleUnitStat.h"
#include "battle/hud/UI_Icon_Char.h"
#include "base/SocketJSONObject.h"
#include "battle/rules/AbStateInfo.h"
#include "battle/rules/GameData.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "data/SkillDataBase.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITweener.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc_SceneAnchors.h"
#include "sound/qoPlaySound.h"
#include "engine/Templates.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "presentation/EffectCom.h"
#include "presentation/EffectComNode.h"
#include "ui/framework/UI.h"

namespace board_test {
namespace {

class UnitIconTest : public BoardBattleTest {
protected:
    void SetUp() override {
        BoardBattleTest::SetUp();
        engine::Object::Instantiate(UI::kTemplatePath);
        ASSERT_NE(UI::Inst(), nullptr);
        tagNode = engine::GameObject::Create("UITag", UI::Inst()->transform());
        tagNode->set_layer(UI::Inst()->gameObject()->layer());
        tagNode->AddComponent<UITag>();
        UI::Inst()->tUITag = tagNode;
    }
    UI_Icon_Char* IconNamed(const std::string& name) const {
        engine::Transform* t = tagNode->transform()->Find(name);
        return t ? t->gameObject()->GetComponent<UI_Icon_Char>() : nullptr;
    }
    engine::GameObject* tagNode = nullptr;
};

// The battle scene gives a UI root without a unit tag node one in the battle HUD, once.
TEST_F(UnitIconTest, TheBattleSceneMakesTheTagNodeInTheHudWhenTheRootHasNone) {
    UI::Inst()->tUITag = engine::Ref<engine::GameObject>();
    engine::GameObject* hud = engine::GameObject::Create("HUD_Battle", UI::Inst()->transform());
    CFunc::Scene.UIHUDBattle = engine::GameObject::Create("UIBattle", hud->transform());
    BattleScene::EnsureUnitTagNode();
    engine::GameObject* made = UI::Inst()->tUITag.get();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), hud->transform());
    EXPECT_NE(made->GetComponent<UITag>(), nullptr);
    BattleScene::EnsureUnitTagNode();
    EXPECT_EQ(UI::Inst()->tUITag.get(), made);
    QuietLog quiet;
    StartBattle();
    EXPECT_NE(made->transform()->Find(board->GetUnitModel(Units(true).front())->UnitCanvasPath), nullptr);
}

TEST_F(UnitIconTest, EveryStandingUnitGetsItsIconWithItsFigures) {
    QuietLog quiet;
    tagNode->GetComponent<UITag>()->TagList.emplace_back(engine::GameObject::Create("an earlier battle's icon"));
    tagNode->SetActive(false);
    StartBattle();
    EXPECT_TRUE(tagNode->activeSelf()) << "the game start shows the icons";
    EXPECT_EQ(tagNode->GetComponent<UITag>()->TagList.size(), Units(true).size() + Units(false).size());
    for (bool mine : {true, false}) {
        for (int32_t id : Units(mine)) {
            Model_Unit& m = *board->GetUnitModel(id);
            EXPECT_EQ(m.UnitCanvasPath, (mine ? "my_" : "enemy_") + std::to_string(id));
            UI_Icon_Char* icon = IconNamed(m.UnitCanvasPath);
            ASSERT_NE(icon, nullptr) << m.UnitCanvasPath;
            EXPECT_EQ(UI_Icon_Char::Of(&m), icon);
            EXPECT_EQ(icon->HP, client().GetUnitInfoC(id)->StartInfo->Stat().HP());
        }
    }
    // Each icon is on the HUD's layer and stands over its own unit.
    Frame();
    const std::vector<int32_t> all = Units(false);
    ASSERT_GE(all.size(), 2u);
    UI_Icon_Char* a = UI_Icon_Char::Of(board->GetUnitModel(all[0]));
    UI_Icon_Char* b = UI_Icon_Char::Of(board->GetUnitModel(all[1]));
    EXPECT_EQ(a->gameObject()->layer(), tagNode->layer());
    EXPECT_EQ(a->HPLabel->gameObject()->layer(), tagNode->layer());
    EXPECT_NE(a->transform()->position(), b->transform()->position()) << "placed over their units";
    // The figures follow the unit's changes.
    const int32_t enemy = Units(false).front();
    BattleCommon::BattleUnitInfo& info = *client().GetUnitInfoC(enemy);
    const int64_t hp = info.CurrentInfo->Stat().HP();
    info.CurrentInfo->Stat().SetHP(hp - 1);
    board->GetUnitModel(enemy)->SetUnitChange(info);
    EXPECT_EQ(UI_Icon_Char::Of(board->GetUnitModel(enemy))->HP, hp - 1);
    info.CurrentInfo->Stat().SetHP(hp);
}

TEST_F(UnitIconTest, TheIconGoesWithTheUnitsDeath) {
    QuietLog quiet;
    StartBattle();
    const std::vector<int32_t> enemies = Units(false);
    ASSERT_GE(enemies.size(), 2u);
    Model_Unit& m = *board->GetUnitModel(enemies[0]);
    const std::string name = m.UnitCanvasPath;
    m.DeathCheck(0, 0.0f);
    EXPECT_NE(IconNamed(name), nullptr) << "the icon stays while the unit speaks its last line";
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_EQ(IconNamed(name), nullptr);
    EXPECT_EQ(UI_Icon_Char::Of(&m), nullptr);
    m.UpdateHP(0, true, false);  // a late figure on a gone icon does nothing
    EXPECT_NE(IconNamed(board->GetUnitModel(enemies[1])->UnitCanvasPath), nullptr) << "the others keep theirs";
}

// The skill line on a rise of AP: only to at least twice the start AP, in the unit's own side's
// turn, once a turn.
TEST_F(UnitIconTest, AnApRiseSpeaksOnlyInItsOwnTurnOnceATurn) {
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(true).front();
    Model_Unit& m = *board->GetUnitModel(id);
    ASSERT_NE(UI_Icon_Char::Of(&m), nullptr);
    BattleCommon::GameData& data = *client().BattleInfoClient->Data;
    const int32_t start = client().GetUnitInfo(id)->StartAfterRevInfo->Stat().AP();
    const BattleCommon::TeamIndex own = client().GetUnitInfoC(id)->CurrentInfo->TeamIndex;
    const BattleCommon::TeamIndex other =
        own == BattleCommon::TeamIndex::First ? BattleCommon::TeamIndex::Second : BattleCommon::TeamIndex::First;
    struct Case {
        BattleCommon::TeamIndex team;
        int32_t turn, from, to;
        int32_t spokenTurn;  // apSpeakTurn afterwards
    };
    const Case cases[] = {
        {own, 40, start, 2 * start - 1, -1},    // not twice the start
        {other, 40, start, 2 * start, -1},      // the other side's turn
        {own, 40, 3 * start, 2 * start, -1},    // no rise
        {own, 40, start, 2 * start, 40},        // spoken
        {own, 40, start, 3 * start, 40},        // not twice in one turn
        {own, 41, start, 2 * start, 41},        // the next turn again
    };
    m.apSpeakTurn = -1;
    for (const Case& c : cases) {
        data.CurrentTeamIndex = c.team;
        data.CurrentTurn = c.turn;
        UI_Icon_Char::Of(&m)->AP = c.from;  // the figure shown before
        m.UpdateAP(c.to, false);
        EXPECT_EQ(m.apSpeakTurn, c.spokenTurn) << c.turn << " " << c.from << "->" << c.to;
        if (c.spokenTurn == -1) m.apSpeakTurn = -1;
    }
    m.UpdateAP(-5, false);
    EXPECT_EQ(UI_Icon_Char::Of(&m)->AP, 0) << "below zero shows zero";
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// The unit skill's mark: the rest count from the unit's changes, the ready look on and off.
TEST_F(UnitIconTest, TheUnitSkillMarkFollowsTheSkillsReadiness) {
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(true).front();
    Model_Unit& m = *board->GetUnitModel(id);
    UI_Icon_Char* icon = UI_Icon_Char::Of(&m);
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->ItemRestMark, nullptr);
    engine::GameObject* ready = icon->ItemRestMark->SkillReady;
    ASSERT_NE(ready, nullptr);
    EXPECT_FALSE(ready->activeSelf());
    m.SetUnitSkillActive(true);
    EXPECT_TRUE(m.uiUnitSkillActive);
    EXPECT_TRUE(ready->activeSelf());
    // The request's step turns it off again.
    board->BoardStep("SetUnitSkillActive", std::to_string(id) + " false");
    EXPECT_FALSE(m.uiUnitSkillActive);
    EXPECT_FALSE(ready->activeSelf());
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// A state whose client row names an icon shows it on the unit's icon (with its count for a
// shield), is kept (a stun then makes the unit groggy) and leaves the icon with the state.
TEST_F(UnitIconTest, StatesWithAnIconShowOnTheUnitsIconAndLeaveWithTheState) {
    using Option = BattleCommon::Skill::AddOption;
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"skillAbState": [
        {"id": 71, "statId": 0, "startTurn": 0, "duration": 1, "durationCount": 0, "durationCycle": 0, "group": 0,
         "skillToolTip": 0, "iconActionName": "Icon_AttackStun", "buffType": 0, "addOptionAbStateGroup": 0,
         "skillInfo": 0},
        {"id": 72, "statId": 0, "startTurn": 0, "duration": 1, "durationCount": 0, "durationCycle": 0, "group": 0,
         "skillToolTip": 0, "iconActionName": "Icon_CoreShield", "buffType": 0, "addOptionAbStateGroup": 0,
         "skillInfo": 0}]})"));
    auto state = [](int32_t origin, int32_t row, Option option, int32_t shields) {
        auto data = std::make_shared<BattleCommon::SkillAbStateData>();
        data->ID = row;
        data->AddOption = option;
        auto common = std::make_shared<BattleCommon::AbStateCommonData>();
        common->data = data;
        auto ab = std::make_shared<BattleCommon::UnitAbStateInfo>();
        ab->Data = common;
        ab->OriginID = origin;
        ab->ShieldCount = shields;
        return ab;
    };
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(true).front();
    BattleCommon::BattleUnitInfo& unit = *client().GetUnitInfoC(id);
    Model_Unit& m = *board->GetUnitModel(id);
    UI_Icon_Char* icon = UI_Icon_Char::Of(&m);
    ASSERT_NE(icon, nullptr);
    auto& list = unit.CurrentInfo->AbStates;
    list = {state(601, 71, Option::Stun, 0), state(602, 72, Option::Shield, 3)};
    m.SetUnitAbStates(unit, false);
    EXPECT_EQ(icon->DictAttackBuff.count(601), 1u);
    EXPECT_EQ(icon->DictDefenceBuff.count(602), 1u);
    EXPECT_TRUE(m.groggy) << "a stun with an icon is kept";
    list[1]->ShieldCount = 1;
    m.SetUnitAbStates(unit, false);
    engine::GameObject* shield = icon->DictDefenceBuff[602];
    ASSERT_NE(shield, nullptr);
    auto* item = shield->GetComponent<UIListItem_AttackBuff>();
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->labelFont, nullptr);
    EXPECT_EQ(item->labelFont->text(), "1");
    list.erase(list.begin());
    m.SetUnitAbStates(unit, false);
    EXPECT_EQ(icon->DictAttackBuff.count(601), 0u);
    EXPECT_FALSE(m.groggy);
    m.RemoveAbStateAll();
    EXPECT_EQ(icon->DictDefenceBuff.count(602), 0u);
    SkillDataBase::ResetInstanceForTests();
}

}  // namespace
}  // namespace board_test

// Effects that hang on a unit: a state's effect under the unit's buff node while the state lasts,
// and an action's parts on its target unit rather than on the block.
namespace board_test {
namespace {

using StateOption = BattleCommon::Skill::AddOption;

// A state record of a unit or a block with its row's id and add option.
template <class Info = BattleCommon::UnitAbStateInfo>
std::shared_ptr<Info> StateOf(int32_t origin, int32_t row, StateOption option,
                              BattleCommon::TeamIndex by = BattleCommon::TeamIndex::NoUse) {
    auto data = std::make_shared<BattleCommon::SkillAbStateData>();
    data->ID = row;
    data->AddOption = option;
    auto common = std::make_shared<BattleCommon::AbStateCommonData>();
    common->data = data;
    auto ab = std::make_shared<Info>();
    ab->Data = common;
    ab->OriginID = origin;
    ab->UseSkillTeamIndex = by;
    return ab;
}

std::string Row(int32_t id, const char* effect) {
    return R"({"id": )" + std::to_string(id) +
           R"(, "statId": 0, "startTurn": 0, "duration": 1, "durationCount": 0, "durationCycle": 0, "group": 0,)"
           R"( "skillToolTip": 0, "abActionName": ")" + effect +
           R"(", "iconActionName": "", "buffType": 0, "addOptionAbStateGroup": 0, "skillInfo": 0})";
}

class StateEffectTest : public BoardBattleTest {
protected:
    void SetUp() override {
        BoardBattleTest::SetUp();
        engine::Templates::Register("action/Fx_Test_StateAura", [](engine::GameObject& root) {
            root.AddComponent<EffectCom>()->fLifeTime = 0.5f;
            engine::GameObject::Create("Glow", root.transform());
        });
        // A state's effect with a part that lasts as long as the state.
        engine::Templates::Register("action/Fx_Test_StatePart", [](engine::GameObject& root) {
            EffectComSub glow;
            glow.EffectName = "Fx_Hit_Spark";
            glow.eAttach = EUtil::EffectAttach::Behavior_Unit;
            glow.DurationTime = 3600.0f;
            root.AddComponent<EffectCom>()->SubEffectList = {glow};
        });
        // The content's action assets: the state's effect and the road's attack with its hit part.
        auto catalogue = SocketJSONObject::obj();
        for (const char* name : {"Fx_Test_StateAura", "Fx_Test_StatePart", "Fx_Attack_1100101_2", "Fx_Hit_Slash",
                                 "Fx_Attack_1900101_2", "Fx_Hit_Spark"}) {
            const std::string file = std::string(name) + ".prefab";
            catalogue->AddField(file, SocketJSONObject::CreateStringObject("action\\" + file));
            store.AddBundleAsset("action", file,
                                 GameAsset{GameAsset::Kind::Template, name, std::string("action/") + name, ""});
        }
        // A unit figure, for the states drawn on it.
        catalogue->AddField("T_Boss_Figure.prefab", SocketJSONObject::CreateStringObject("mob_origin\\T_Boss\\T_Boss_Figure.prefab"));
        store.AddBundleAsset("mob_t_boss_figure", "T_Boss_Figure.prefab",
                             GameAsset{GameAsset::Kind::Text, "T_Boss_Figure.prefab", "",
                                       R"({"name":"T_Boss","body":"golem","clips":[
                                         {"name":"T_Boss_idle","length":1,"loop":true,"keys":[{"t":0}]}]})"});
        ResourceDataBase::I().ResourcesDataTable(catalogue);
        store.Install();
        SkillDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"skillAbState": [)" + Row(81, "Fx_Test_StateAura") + "," + Row(82, "Fx_Test_NoSuchAura") + "," +
            Row(83, "") + "," + Row(84, "Fx_Test_StatePart") + "]}"));
    }
    void TearDown() override {
        Figure::ClearFigureModels();
        SkillDataBase::ResetInstanceForTests();
        ResourceDataBase::ResetInstanceForTests();
        BoardBattleTest::TearDown();
    }
    MemoryAssetStore store;
};

TEST_F(StateEffectTest, AStatesEffectHangsOnTheUnitWhileTheStateLasts) {
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(true).front();
    BattleCommon::BattleUnitInfo& unit = *client().GetUnitInfoC(id);
    Model_Unit& m = *board->GetUnitModel(id);
    auto& list = unit.CurrentInfo->AbStates;
    ASSERT_TRUE(m.BuffNode);
    ASSERT_NE(m.gameObject()->GetComponent<EffectComNode>(), nullptr);

    list = {StateOf(701, 81, StateOption::Stun), StateOf(702, 82, StateOption::Poison), StateOf(703, 83, StateOption::Freeze),
            StateOf(704, 83, StateOption::Stun)};
    m.SetUnitAbStates(unit, false);
    // The effect is made under the buff node and keeps playing past its life time.
    ASSERT_EQ(m.abStateObjects.count(701), 1u);
    ASSERT_EQ(m.abStateObjects[701].size(), 1u);
    engine::GameObject* aura = m.abStateObjects[701][0].get();
    ASSERT_NE(aura, nullptr);
    EXPECT_EQ(aura->transform()->parent(), m.BuffNode->transform());
    ASSERT_NE(aura->GetComponent<EffectCom>(), nullptr);
    EXPECT_FALSE(aura->GetComponent<EffectCom>()->IsGoDestroy);
    ASSERT_EQ(aura->transform()->childCount(), 1);
    EXPECT_FLOAT_EQ(aura->transform()->GetChild(0)->localScale().x, 0.6f);
    // A row naming an effect the content lacks is still shown (no object); a freeze with
    // neither is kept for its clips; a stun with neither is not.
    ASSERT_EQ(m.abStateObjects.count(702), 1u);
    EXPECT_EQ(m.abStateObjects[702][0].get(), nullptr);
    EXPECT_TRUE(m.abStateObjects[703].empty());
    EXPECT_EQ(m.abStates.count(704), 0u);
    EXPECT_TRUE(m.frozen);
    RunFrames(120);
    EXPECT_NE(m.abStateObjects[701][0].get(), nullptr) << "the state's effect outlives its play";

    // The state ends: its effect goes with it, the others stay.
    engine::Ref<engine::GameObject> kept(aura);
    list.erase(list.begin());
    m.SetUnitAbStates(unit, false);
    RunFrames(1);
    EXPECT_EQ(kept.get(), nullptr);
    EXPECT_EQ(m.abStateObjects.count(701), 0u);
    EXPECT_EQ(m.abStates.count(703), 1u);

    // A state coming back makes a new effect; the unit's death takes every state's objects.
    list.push_back(StateOf(705, 81, StateOption::Shield));
    m.SetUnitAbStates(unit, false);
    engine::Ref<engine::GameObject> again(m.abStateObjects[705][0].get());
    ASSERT_TRUE(again.get());
    m.DestroyUnit();
    RunFrames(1);
    EXPECT_EQ(again.get(), nullptr);
    EXPECT_TRUE(m.abStateObjects.empty());
    EXPECT_TRUE(m.abStates.empty());
}

// The state's effect is drawn on its unit's figure while the state lasts: each part on show a
// ring around the unit; the board counts the units that show one.
TEST_F(StateEffectTest, AStatesEffectIsDrawnOnItsUnitWhileTheStateLasts) {
    QuietLog quiet;
    StartBattle();
    const int32_t id = Units(true).front();
    BattleCommon::BattleUnitInfo& unit = *client().GetUnitInfoC(id);
    Model_Unit& m = *board->GetUnitModel(id);
    m.InitModelCanvas("Sp_T_Boss");
    ASSERT_NE(m.figure(), nullptr);
    auto rings = [&] {
        std::vector<engine::render::BoardShape> out;
        board->CollectShapes(out);
        return std::count_if(out.begin(), out.end(),
                             [](const auto& s) { return s.kind == engine::render::BoardShape::Kind::Effect; });
    };
    const auto before = rings();
    auto& list = unit.CurrentInfo->AbStates;
    // An effect without parts (81) draws nothing of its own; one with a part (84) rings the unit.
    list = {StateOf(711, 81, StateOption::None)};
    m.SetUnitAbStates(unit, false);
    RunFrames(2);
    EXPECT_EQ(rings(), before);
    EXPECT_EQ(board->StateEffectsShown(), 0);
    list.push_back(StateOf(712, 84, StateOption::None));
    m.SetUnitAbStates(unit, false);
    RunFrames(2);
    EXPECT_EQ(rings(), before + 1);
    EXPECT_EQ(board->StateEffectsShown(), 1);
    RunFrames(300);
    EXPECT_EQ(rings(), before + 1) << "it lasts with the state, not with a play's time";
    list.clear();
    m.SetUnitAbStates(unit, true);
    RunFrames(1);
    EXPECT_EQ(rings(), before);
    EXPECT_EQ(board->StateEffectsShown(), 0);
}

// An attack's hit part hangs under its target's node and follows the unit when it moves.
TEST_F(StateEffectTest, AnActionsPartsHangOnTheTargetUnit) {
    QuietLog quiet;
    StartBattle();
    const int32_t mine = Units(true).front(), enemy = Units(false).front();
    Model_Unit& target = *board->GetUnitModel(enemy);
    ASSERT_TRUE(target.NoneNode);
    ASSERT_TRUE(board->AttackEffect("Fx_Attack_1100101_2", mine, enemy, [] {}));
    RunFrames(25);  // the hit part starts at 0.35 s
    // The node also carries the unit's ground arrows and its formation block: the part is what else hangs there.
    std::vector<engine::Transform*> parts;
    engine::Transform* node = target.NoneNode->transform();
    for (int32_t i = 0; i < node->childCount(); ++i) {
        engine::GameObject* child = node->GetChild(i)->gameObject();
        if (child != target.arrowObject.get() && child != target.BlockFormation.get()) parts.push_back(node->GetChild(i));
    }
    ASSERT_EQ(parts.size(), 1u);
    engine::Transform* part = parts.front();
    const engine::Vector3 before = part->position();
    const engine::Vector3 at = target.transform()->position();
    target.UpdatePos(at.x + 1.0f, at.z);
    EXPECT_FLOAT_EQ(part->position().x, before.x + 1.0f);
}

}  // namespace
}  // namespace board_test

namespace board_test {
namespace {

// A block's shake plays the clip of its strength after its delay, and a lowered block opens its
// hole after its fall.
TEST_F(BoardBattleTest, BlockShakesAndFallsPlayTheirClips) {
    using K = EUtil::BlockShakeType;
    QuietLog quiet;
    StartBattle();
    Model_Block& b = *board->GetBlockModel(13);
    const std::pair<K, const char*> shakes[] = {{K::CrossTarget_Soft, "Block_Move_2"}, {K::CrossTarget_Hard, "Block_Move_3"},
                                                {K::WideTarget, "Block_Move_3"}, {K::OnlyTarget, "Block_Move"},
                                                {K::None, "Block_Move"}};
    for (const auto& [kind, clip] : shakes) {
        b.SetShake(kind);
        EXPECT_EQ(b.curShakeName, clip) << static_cast<int>(kind) << ": None keeps the last clip";
    }
    b.Shake(0.3f, EUtil::BlockShakeStrong::Hard);
    const int32_t played = b.shakeCount;
    RunFrames(6);  // 0.1 s: still waiting
    EXPECT_EQ(b.shakeCount, played);
    EXPECT_FLOAT_EQ(b.ShakeOffset(), 0.0f);
    RunFrames(16);
    EXPECT_EQ(b.shakeCount, played + 1);
    EXPECT_NE(b.ShakeOffset(), 0.0f);
    RunFrames(40);
    EXPECT_FLOAT_EQ(b.ShakeOffset(), 0.0f) << "the clip has ended";

    b.BlockUpDown(false);
    EXPECT_EQ(b.upDownClip, "Block_Down");
    RunFrames(60);
    EXPECT_FALSE(b.holeShown) << "the hole opens after the fall";
    RunFrames(40);
    EXPECT_TRUE(b.holeShown);
    b.BlockUpDown(true);
    EXPECT_EQ(b.upDownClip, "Block_Up");
    EXPECT_FALSE(b.holeShown);
}

// A block shows its states' effects at its effect point (the other side's traps never), drops
// them with the states, and a touch names the block by its last state with a tooltip.
TEST_F(StateEffectTest, BlockStatesShowTheirEffectsAndTheirTooltip) {
    QuietLog quiet;
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"skillAbState": [)" + Row(81, "Fx_Test_StateAura") + "," + Row(83, "") +
        R"(], "skillToolTip": [{"id": 5401, "name": "Caution", "desc": "The field closes", "icon": ""},)"
        R"( {"id": 77, "name": "Trap", "desc": "A trap lies here", "icon": ""}]})"));
    StartBattle();
    const BattleCommon::TeamIndex mine = client().MyTeamIndex();
    const BattleCommon::TeamIndex other =
        mine == BattleCommon::TeamIndex::First ? BattleCommon::TeamIndex::Second : BattleCommon::TeamIndex::First;
    Model_Block& b = *board->GetBlockModel(12);
    BattleCommon::BattleBlockInfo& info = *client().GetBlockInfoC(12);
    using BlockState = BattleCommon::BlockAbStateInfo;
    info.AbStates = {StateOf<BlockState>(801, 81, StateOption::BurnTrap, mine),
                     StateOf<BlockState>(802, 81, StateOption::BurnTrap, other),
                     StateOf<BlockState>(803, 83, StateOption::Poison, mine)};
    b.SetBlockChange(info);
    ASSERT_EQ(b.abstates.count(801), 1u);
    EXPECT_EQ(b.abstates.count(802), 0u) << "the other side's trap stays hidden";
    ASSERT_EQ(b.abstates.count(803), 1u);
    EXPECT_EQ(b.abstates[803].get(), nullptr) << "a row without an effect shows none";
    engine::Ref<engine::GameObject> fx(b.abstates[801].get());
    ASSERT_TRUE(fx.get());
    EXPECT_EQ(fx->transform()->parent(), b.FxPoint());

    // No tooltip rows on the shown states (81, 83 name tooltip 0): nothing opens, and the caution
    // is not considered.
    b.OnClick_Block();
    EXPECT_EQ(b.lastTooltip, 0);

    info.AbStates[1]->SetIsDelete(true);
    info.AbStates.erase(info.AbStates.begin());
    b.SetBlockChange(info);
    RunFrames(1);
    EXPECT_EQ(fx.get(), nullptr);
    EXPECT_EQ(b.abstates.size(), 1u);
    info.AbStates.clear();
    b.SetBlockChange(info);
    EXPECT_TRUE(b.abstates.empty());

    // An empty field block warns only in phase 1 with phase 2 next; an inner block never.
    auto& phases = client().BattleInfoClient->TurnPhase;
    const int32_t half = client().BattleInfoClient->Data->CurrentHalfTurn();
    phases.assign(static_cast<size_t>(half) + 1, 1);
    phases.back() = 2;
    ASSERT_EQ(total->Mode(), GameMode::StoryPvE);
    total->StartInfo()->AiID = BattleCommon::GameLogic_Common::MagneticFieldStartAiID - 1;
    EXPECT_FALSE(board->GetBlockModel(1)->IsCautionBlock()) << "an early story stage has no field";
    total->StartInfo()->AiID = BattleCommon::GameLogic_Common::MagneticFieldStartAiID;
    EXPECT_TRUE(board->GetBlockModel(1)->IsCautionBlock());
    EXPECT_FALSE(board->GetBlockModel(12)->IsCautionBlock());
    board->GetBlockModel(1)->OnClick_Block();
    EXPECT_EQ(board->GetBlockModel(1)->lastTooltip, 5401);
    phases.assign(static_cast<size_t>(half) + 1, 1);
    EXPECT_FALSE(board->GetBlockModel(1)->IsCautionBlock());
}

// A new turn moves the attack arrows of the side whose turn it is and stops the other side's;
// a camera switch turns every unit to its side's facing at once.
TEST_F(UnitIconTest, TheTurnsSideMovesItsArrowsAndACameraSwitchTurnsTheUnits) {
    QuietLog quiet;
    StartBattle();
    const BattleCommon::TeamIndex mine = client().MyTeamIndex();
    const BattleCommon::TeamIndex other =
        mine == BattleCommon::TeamIndex::First ? BattleCommon::TeamIndex::Second : BattleCommon::TeamIndex::First;
    for (BattleCommon::TeamIndex turn : {mine, other}) {
        board->Registry()->SetUnitAttackArrowMove(turn);
        for (const auto& [id, m] : board->Registry()->Units) {
            UI_Icon_Char* icon = UI_Icon_Char::Of(m);
            ASSERT_NE(icon, nullptr);
            ASSERT_NE(icon->attackArrowTween, nullptr);
            EXPECT_EQ(icon->attackArrowTween->enabled(), (m->MyTeamC() == (turn == mine))) << id;
        }
    }
    for (const auto& [id, m] : board->Registry()->Units) {
        // A model without its mesh gets a stand-in one to turn.
        ASSERT_TRUE(m->LinkModel);
        if (!m->TeamRotationNode()) engine::GameObject::Create("Mesh", m->LinkModel->transform());
        engine::Transform* node = m->TeamRotationNode();
        ASSERT_NE(node, nullptr);
        node->set_localRotation(engine::Quaternion::Euler(0.0f, 5.0f, 0.0f));
    }
    client().SetCameraUI(IngameMainCameraType::Camera_45);
    for (const auto& [id, m] : board->Registry()->Units) {
        const engine::Quaternion facing = engine::Quaternion::Euler(0.0f, m->MyTeamC() ? 60.0f : -90.0f, 0.0f);
        EXPECT_EQ(m->TeamRotationNode()->localRotation(), facing) << id;
    }
}

// A pressed unit's block is looked at for the player's own trap only (the immediate state).
TEST_F(StateEffectTest, TheBlockInfoLooksOnlyAtThePlayersOwnTrap) {
    QuietLog quiet;
    StartBattle();
    const BattleCommon::TeamIndex mine = client().MyTeamIndex();
    const BattleCommon::TeamIndex other =
        mine == BattleCommon::TeamIndex::First ? BattleCommon::TeamIndex::Second : BattleCommon::TeamIndex::First;
    using BlockState = BattleCommon::BlockAbStateInfo;
    BattleCommon::BattleBlockInfo& info = *client().GetBlockInfo(12);
    EXPECT_EQ(input().BlockInfoUIActive(12, true, false), nullptr);
    info.AbStates = {StateOf<BlockState>(802, 81, StateOption::BurnTrap, other)};
    EXPECT_EQ(input().BlockInfoUIActive(12, true, false), nullptr) << "the other side's trap is not the player's";
    info.AbStates.push_back(StateOf<BlockState>(801, 81, StateOption::BurnTrap, mine));
    const BlockState* found = input().BlockInfoUIActive(12, true, false);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->OriginID, 801);
    EXPECT_EQ(input().BlockInfoUIActive(99, true, false), nullptr);
}

// A raised tile lifts its block; the closing magnetic field lowers it and its hole opens after
// the fall; the field leaving lifts it again. Other states move nothing.
TEST_F(StateEffectTest, RaisedTilesAndTheClosingFieldRaiseAndLowerTheirBlocks) {
    QuietLog quiet;
    StartBattle();
    using BlockState = BattleCommon::BlockAbStateInfo;
    const BattleCommon::TeamIndex mine = client().MyTeamIndex();
    Model_Block& b = *board->GetBlockModel(7);
    BattleCommon::BattleBlockInfo& info = *client().GetBlockInfoC(7);
    info.AbStates = {StateOf<BlockState>(901, 83, StateOption::Poison, mine)};
    b.SetBlockChange(info);
    EXPECT_EQ(b.upDownClip, "");
    info.AbStates.push_back(StateOf<BlockState>(902, 83, StateOption::AllTeamUnit_TileUp, mine));
    b.SetBlockChange(info);
    EXPECT_EQ(b.upDownClip, "Block_Up");
    RunFrames(6);
    EXPECT_GT(b.UpDownOffset(), 0.0f) << "the raised block swells while its clip plays";
    b.upDownClip.clear();
    b.SetBlockChange(info);
    EXPECT_EQ(b.upDownClip, "") << "a tile still raised does not rise again";
    info.AbStates.push_back(StateOf<BlockState>(903, 83, StateOption::Magnetic_Field, mine));
    b.SetBlockChange(info);
    EXPECT_EQ(b.upDownClip, "Block_Down");
    EXPECT_FALSE(b.holeShown);
    RunFrames(100);
    EXPECT_TRUE(b.holeShown) << "the hole opens after the fall";
    EXPECT_FLOAT_EQ(b.UpDownOffset(), 0.0f);
    info.AbStates.clear();
    b.SetBlockChange(info);
    EXPECT_EQ(b.upDownClip, "Block_Up");
    EXPECT_FALSE(b.holeShown);
}

// The slime's sample attack flies a shot from the slime with its sound, then its hit lands on
// the target with the hit's sound: the attack's blow lands then, not as the action starts.
TEST_F(StateEffectTest, TheSlimesSampleAttackFliesAShotAndItsHitLandsAtItsTime) {
    QuietLog quiet;
    StartBattle();
    const int32_t mine = Units(true).front(), enemy = Units(false).front();
    engine::Transform* soundNode = board->Root()->transform()->Find("ActionSound");
    ASSERT_NE(soundNode, nullptr);
    auto* sound = soundNode->gameObject()->GetComponent<qoPlaySound>();
    bool landed = false;
    ASSERT_TRUE(board->AttackEffect("Fx_Attack_1900101_2", enemy, mine, [&] { landed = true; }));
    RunFrames(3);  // 0.05 s: nothing out yet
    EXPECT_EQ(board->PartsShown(true), 0);
    RunFrames(6);  // 0.15 s: the shot is out, with its sound
    EXPECT_EQ(board->PartsShown(true), 1);
    EXPECT_EQ(sound->SaveClipString, "Sfx_Battle_Shot");
    EXPECT_FALSE(landed);
    RunFrames(12);  // 0.35 s: the shot still flies
    EXPECT_FALSE(landed);
    RunFrames(6);  // 0.45 s: the shot has arrived (0.1 s + 0.3 s); its hit waits 0.15 s more
    EXPECT_EQ(board->PartsShown(true), 0);
    EXPECT_FALSE(landed);
    RunFrames(9);  // 0.6 s
    EXPECT_TRUE(landed);
    EXPECT_EQ(sound->SaveClipString, "Sfx_Battle_Hit");
}

// A unit picked up by a drag has its card drawn over the other cards of the tag node.
TEST_F(UnitIconTest, ADraggedUnitsCardComesToTheFront) {
    QuietLog quiet;
    StartBattle();
    const std::vector<int32_t> mine = Units(true);
    ASSERT_GE(mine.size(), 2u);
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    UITag& tags = *tagNode->GetComponent<UITag>();
    std::vector<engine::GameObject*> cards;
    for (int32_t id : mine) {
        cards.push_back(engine::GameObject::Create(board->GetUnitModel(id)->UnitCanvasPath, canvas->transform()));
        tags.CardList.emplace_back(cards.back());
    }
    input().OnDragStartUnit(board->GetUnitModel(mine.front()));
    EXPECT_EQ(input().draggingUnit, mine.front());
    EXPECT_EQ(cards.front()->transform()->GetSiblingIndex(), canvas->transform()->childCount() - 1);
    tags.CardList.clear();
}

}  // namespace
}  // namespace board_test
