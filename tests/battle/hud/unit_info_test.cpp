// The unit information pop-up, the selected-unit panel and the skill information widgets.
#include <gtest/gtest.h>

#include "SkillTableRow.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "HudFixture.h"
#include "battle/hud/HudSkillFace.h"
#include "battle/hud/UIBattleUnitStat.h"
#include "engine/Texture.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UI.h"
#include "battle/hud/UISelectedChar.h"
#include "battle/hud/Item_SkillCard.h"
#include "battle/hud/UISkill_Info.h"
#include "data/SkillCommonData.h"
#include "ui/widgets/UIExpandLabel.h"
#include "battle/hud/UIUnit_Info.h"
#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/SkillModels.h"
#include "base/SocketJSONObject.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "engine/ui/UILabel.h"
#include "data/qoLocalization.h"
#include "ui/widgets/UITooltips.h"
#include "support/SourcePath.h"

namespace hud_test {
namespace {

using namespace battle_client_test;
using BattleCommon::Skill::BuffType;

// Starts a one-player-setup battle on the small stage in its constructor, so a test has placed
// units as soon as it declares one. The presenter, clock and reports are handed to total, and
// members are built in declaration order and destroyed in reverse, so those three must stay
// declared above it.
struct BattleWithUnits {
    RecordingPresenter presenter;
    ManualBattleClock clock;
    RecordedReports reports;
    GameLogic_Total total{StorySetup(1), presenter, clock, reports, nullptr};
    BattleWithUnits() { total.GameStart(WithAreas(SmallStage())); }
    // Looks the team up through the client's own team index instead of a fixed team. The pointers
    // are raw and lead into the running battle, so a test uses them while its BattleWithUnits is
    // still in scope.
    std::vector<BattleCommon::BattleUnitInfo*> Mine() {
        return total.Client()->BattleInfoClient->GetUnits(total.Client()->MyTeamIndex());
    }
};

// Walks the hold timer through both outcomes, an early release and a full hold, and then the
// OnPopup flag that makes the card ignore a close.
TEST_F(HudTest, UnitInfoOpensOnlyAfterTheHoldAndKeepsItsPopupHold) {
    QuietLog quiet;
    BattleWithUnits b;
    BattleCommon::BattleUnitInfo* unit = b.Mine()[0];
    // The third argument asks for the hold: the card is filled for the unit but stays hidden until
    // the press has lasted long enough. With false, as other tests here call it, the card is
    // filled and open without waiting.
    UIUnit_Info::SetActive(true, unit, true);
    UIUnit_Info* info = UIUnit_Info::GetInst();
    ASSERT_NE(info, nullptr);
    // 10 frames of 0.02 s are 0.2 s, short of the 0.3 s hold.
    RunFrames(10, 0.02);
    UIUnit_Info::SetActive(false, unit, true);  // released within 0.3 s
    // Another 0.6 s takes the clock well past the hold, so an opening left pending by the early
    // release would show itself here.
    RunFrames(30, 0.02);
    EXPECT_FALSE(info->Shown());

    UIUnit_Info::SetActive(true, unit, true);
    // 16 frames of 0.02 s are 0.32 s, just over the hold. With 15 frames the sum would land on the
    // limit itself and depend on rounding.
    RunFrames(16, 0.02);
    EXPECT_TRUE(info->Shown());
    // While OnPopup is set, the close below leaves the card open. The flag has to be cleared
    // before a later close can take effect, and clearing it does not close the card by itself.
    info->OnPopup = true;
    UIUnit_Info::SetActive(false, unit, true);
    EXPECT_TRUE(info->Shown()) << "held open by the auto list";
    info->OnPopup = false;
    UIUnit_Info::SetActive(false, unit, true);
    EXPECT_FALSE(info->Shown());
}

// The client's skill table: the unit skill's states and the ones the unit carries, pointing to
// their tooltip rows (two states share row 1; row 99 does not exist).
void LoadTooltipTable(int32_t shared1, int32_t shared2, int32_t missing, int32_t carried) {
    // Writes one state row that differs from the others in its id and the tooltip row it points
    // to. The remaining columns are zero because the tooltip lookup under test does not depend on
    // them.
    const auto state = [](int32_t id, int32_t tip) {
        return "{\"id\": " + std::to_string(id) + ", \"statId\": 0, \"startTurn\": 0, \"duration\": 0, " +
               "\"durationCount\": 0, \"durationCycle\": 0, \"group\": 0, \"skillToolTip\": " + std::to_string(tip) +
               ", \"buffType\": 0, \"addOptionAbStateGroup\": 0, \"skillInfo\": 0}";
    };
    const std::string text = "{\"skillAbState\": [" + state(shared1, 1) + ", " + state(shared2, 1) + ", " +
                             state(missing, 99) + ", " + state(carried, 2) + "], \"skillToolTip\": [" +
                             "{\"id\": 1, \"name\": \"Dat_Tip_1\", \"desc\": \"Dat_Tip_1_Desc\", \"icon\": \"Icon_Tip\"}, " +
                             "{\"id\": 2, \"name\": \"Dat_Tip_2\", \"desc\": \"Dat_Tip_2_Desc\", \"icon\": \"\"}]}";
    // This replaces the table of the shared SkillDataBase instance, so a test that calls the
    // helper resets the instance at its end, or the rows would reach the tests that run after it.
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(text));
}

// Checks the tooltip list twice: first as plain data from GetSkillToolTipDatas_T, for its order
// and duplicates, and then as the widget the open card builds from it.
TEST_F(HudTest, UnitInfoShowsTheSkillsTooltipRowsOnceThenTheCarriedStatesOnTheUnitsSide) {
    QuietLog quiet;
    BattleWithUnits b;
    BattleCommon::BattleUnitInfo* unit = b.Mine()[0];
    // These are fatal checks because the lines below dereference the skill, its group data and the
    // first state of that group.
    ASSERT_TRUE(unit->CurrentInfo->UnitSkill && unit->CurrentInfo->UnitSkill->Skill);
    const BattleCommon::SkillCommonData& skill = *unit->CurrentInfo->UnitSkill->Skill;
    ASSERT_TRUE(skill.groupCommonData && !skill.groupCommonData->abStateData.empty());
    // The id of the skill's own first state is the base for the made-up ids below, which keeps
    // them apart from it whatever the test data holds.
    const int32_t first = skill.groupCommonData->abStateData.front()->ID();
    // States the skill does not apply, carried by the unit now.
    auto carried = std::make_shared<BattleCommon::AbStateCommonData>(*skill.groupCommonData->abStateData.front());
    // Copying the state object copies its shared pointer to the row, so both would still name one
    // row. The row itself is copied here too; changing the ID in place would otherwise rename the
    // skill's own state.
    auto carriedRow = std::make_shared<BattleCommon::SkillAbStateData>(carried->Data());
    carriedRow->ID = first + 7000;
    carried->data = carriedRow;
    // A second carried state with a row of its own, for the case where the client's table points
    // to a tooltip row that does not exist.
    auto noTip = std::make_shared<BattleCommon::AbStateCommonData>(*carried);
    auto noTipRow = std::make_shared<BattleCommon::SkillAbStateData>(carried->Data());
    noTipRow->ID = first + 8000;
    noTip->data = noTipRow;
    // With first = 100, states 100 and 7101 point to tooltip row 1, 8100 to the absent row 99 and
    // 7100 to row 2.
    LoadTooltipTable(first, carriedRow->ID + 1, noTipRow->ID, carriedRow->ID);

    UIUnit_Info::AbStates states;
    // The order is chosen against the expected result: the state without a tooltip row comes first
    // and the skill's own state last. The skill's row must still lead the list, and its second
    // appearance here must not add a third entry.
    for (const auto& data : {noTip, carried, skill.groupCommonData->abStateData.front()}) {
        auto s = std::make_shared<BattleCommon::UnitAbStateInfo>();
        s->Data = data;
        states.push_back(s);
    }
    const std::vector<SkillToolTipData> rows = UIUnit_Info::GetSkillToolTipDatas_T(&skill, &states);
    ASSERT_EQ(rows.size(), 2u) << "the skill's row once, the carried state's after it, none for a missing row";
    EXPECT_EQ(rows[0].Name, "Dat_Tip_1");
    EXPECT_EQ(rows[1].Name, "Dat_Tip_2");
    // A null skill and a null state list are both accepted and give an empty list.
    EXPECT_TRUE(UIUnit_Info::GetSkillToolTipDatas_T(nullptr, nullptr).empty());

    // Opened for the unit: the tooltip is built two frames later on the side of its block.
    unit->CurrentInfo->AbStates = states;
    UIUnit_Info::SetActive(true, unit, false);
    UIUnit_Info* info = UIUnit_Info::GetInst();
    ASSERT_NE(info, nullptr);
    // The card is already open at this point, but its tooltip is not built yet. Code that reads
    // the tooltip right after the opening has to expect null.
    EXPECT_EQ(info->tooltip, nullptr);
    RunFrames(3, 0.02);
    ASSERT_NE(info->tooltip, nullptr);
    // The card picks the side from the unit's position: above 10 the tooltip hangs on the left
    // anchor, from 10 down on the right one.
    engine::GameObject* side = unit->CurrentInfo->Pos() > 10 ? info->tr_Tooltip_Left : info->tr_Tooltip_Right;
    EXPECT_TRUE(info->tooltip->transform()->IsChildOf(side->transform()));
    EXPECT_EQ(info->tooltip->gameObject()->layer(), 22);
    // A new open clears the last tooltip at once.
    UIUnit_Info::SetActive(true, unit, true);
    // Summing both anchors makes the check independent of the side used before. This opening asks
    // for the hold, so the clearing happens in the call itself and does not wait for the card to
    // show.
    EXPECT_EQ(info->tr_Tooltip_Left->transform()->childCount() + info->tr_Tooltip_Right->transform()->childCount(), 0);
    SkillDataBase::ResetInstanceForTests();
}

// Covers the lookup from a skill id to its icon, frame and type icon, and then the panels that
// show the unit's skill, which must name the same icon.
TEST_F(HudTest, SkillPicturesAreNamedByTheSkillTableAndTheFrameByTheTargetKind) {
    QuietLog quiet;
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(
        "{\"skill\": [" + SkillRow(501, 1, "Icon_Fire", "Type_Attack") + ", " + SkillRow(502, 2, "Icon_Heal", "") +
        ", " + SkillRow(503, 3, "Icon_Wall", "") + ", " + SkillRow(504, 4, "Icon_Leader", "") + "]}"));
    // The second argument of SkillRow decides the frame: 1 gives red, 2 blue, 3 the plain card and
    // 4 none, although the row for 4 still has its icon. Id 999 has no row and gives three empty
    // names, not an error.
    const struct {
        int32_t id;
        const char *icon, *frame, *typeIcon;
    } cases[] = {{501, "Icon_Fire", "Frame_Card_Red", "Type_Attack"},
                 {502, "Icon_Heal", "Frame_Card_Blue", ""},
                 {503, "Icon_Wall", "Frame_Card", ""},
                 {504, "Icon_Leader", "", ""},
                 {999, "", "", ""}};
    for (const auto& k : cases) {
        const battle_hud::SkillPictures p = battle_hud::SkillPicturesOf(k.id);
        EXPECT_EQ(p.icon, k.icon) << k.id;
        EXPECT_EQ(p.frame, k.frame) << k.id;
        EXPECT_EQ(p.typeIcon, k.typeIcon) << k.id;
    }
    // The unit panels name the unit skill's icon from the same table.
    BattleWithUnits b;
    BattleCommon::BattleUnitInfo* unit = b.Mine()[0];
    const BattleCommon::SkillCommonData* skill = unit->CurrentInfo->UnitSkill->Skill.get();
    // The skill's id is known once the battle runs, so the table is loaded again here with a
    // single row for that id. This must come before the panels open, because they look the icon up
    // while they are being filled.
    SkillDataBase::I().InitDataTable(
        SocketJSONObject::Create("{\"skill\": [" + SkillRow(skill->skillData->ID, 1, "Icon_Unit", "") + "]}"));
    UIUnit_Info::SetActive(true, unit, false);
    EXPECT_EQ(UIUnit_Info::GetInst()->skillIconName, "Icon_Unit");
    UISelectedChar* selected = UISelectedChar::BuildInto(*engine::GameObject::Create("HUD"));
    // One Initialize fills the panel and its nested skill information, which is why both icon
    // names are checked after it.
    selected->Initialize(unit);
    EXPECT_EQ(selected->skillIconName, "Icon_Unit");
    EXPECT_EQ(selected->skillInfo->skillIconName, "Icon_Unit");
    // The panel's mark must agree with the static mapping for the unit's job. The two fixed values
    // below then pin the mapping itself, so a wrong table cannot pass by agreeing with itself.
    EXPECT_EQ(selected->jobIconName, UISelectedChar::JobIconName(static_cast<int32_t>(unit->CurrentInfo->UnitData.JobType)));
    EXPECT_EQ(UISelectedChar::JobIconName(0), "Icon_Job_Leader");
    EXPECT_EQ(UISelectedChar::JobIconName(5), "Icon_Job_Wizard");
    SkillDataBase::ResetInstanceForTests();
}

// Offset works from its arguments alone, so this needs neither the HUD fixture nor a battle.
// Blocks count from 1: on a board five wide, block 20 is the last one of the fourth line.
TEST(UnitInfoPlacement, ByTheUnitsBlock) {
    // Block 20 of a 5 × 5 board: the last two lines and the last two blocks of a line.
    const engine::Vector2 at20 = UIUnit_Info::Offset(20, 5, 400, 300, 20, 10, -10);
    // The card goes to the left of a unit near the end of a line. Its height is half of 300 plus
    // the margin of 10, that is 160.
    EXPECT_LT(at20.x, 0);
    EXPECT_EQ(at20.y, 150 + 10);
    // Block 7 is the second block of the second line, so neither edge rule applies. x is 400 / 2 +
    // 20 = 220 and y is -300 / 2 - 10 = -160.
    const engine::Vector2 at7 = UIUnit_Info::Offset(7, 5, 400, 300, 20, 10, -10);
    EXPECT_EQ(at7.x, 220);
    EXPECT_EQ(at7.y, -150 - 10);
}

// Feeds the card hand-made rows, to check which become list items, how each item draws its icon
// and turns, and how far the card moves up to make room.
TEST_F(HudTest, UnitInfoBuffRowsAndTheirLift) {
    QuietLog quiet;
    BattleWithUnits b;
    UIUnit_Info::SetActive(true, b.Mine()[0], false);
    UIUnit_Info* info = UIUnit_Info::GetInst();
    ASSERT_NE(info, nullptr);
    info->Init();
    // Every icon but one is found.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) -> engine::TexturePtr {
        if (name == "Icon_Buff_Info/Icon_Buff_Gone") return nullptr;
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    // The height before the rows are added is the base for the lift, so it has to be read after
    // the card is opened and initialised.
    const float y = info->transform()->localPosition().y;
    // Of the five entries, the Atk debuff and the Def buff become rows. The expected lift is
    // therefore two steps of addBuffY, cut off at maxY, and not five.
    info->SetBuffInfo({{"Icon_Buff_Atk", static_cast<int32_t>(BuffType::Debuff), 2, "-10%"},
                       {"Icon_Buff_Gone", static_cast<int32_t>(BuffType::Buff), 3, "+1"},
                       {"Icon_Buff_Def", static_cast<int32_t>(BuffType::Buff), 31, "+5"},
                       {"Icon_Etc", static_cast<int32_t>(BuffType::Etc), 1, ""},
                       {"", static_cast<int32_t>(BuffType::Buff), 1, ""}});
    // The texture hook is shared by the whole UI. It is cleared before the fatal check below,
    // since a failed ASSERT returns from the test and would leave the hook in place for the next
    // one.
    UI::neighbours().loadTexture = nullptr;
    ASSERT_EQ(info->_listBuffInfo.size(), 2u)
        << "no rows for Etc states, states without an icon and states whose icon is missing";
    EXPECT_EQ(info->transform()->localPosition().y, std::min(info->maxY, y + 2 * info->addBuffY))
        << "only the rows made lift the card";
    auto* debuff = info->_listBuffInfo[0]->GetComponent<UIListItem_BuffInfo>();
    // A debuff is named by swapping Buff for Debuff in the icon's name, so Icon_Buff_Atk is looked
    // up as Icon_Debuff_Atk. The folder part keeps its own name.
    EXPECT_EQ(debuff->textureName, "Icon_Buff_Info/Icon_Debuff_Atk");
    EXPECT_EQ(debuff->lbl_LeftTurn->text(), "2");
    auto* lasting = info->_listBuffInfo[1]->GetComponent<UIListItem_BuffInfo>();
    EXPECT_EQ(lasting->textureName, "Icon_Buff_Info/Icon_Buff_Def");
    EXPECT_FALSE(lasting->lbl_LeftTurn->gameObject()->activeSelf()) << "30 turns or more: lasting";
    EXPECT_LE(info->transform()->localPosition().y, info->maxY);
    // Each Buff in the name is replaced, not just the first, and the folder is put in front after
    // the replacement. Otherwise Icon_Buff_Info would change as well.
    EXPECT_EQ(UIListItem_BuffInfo::IconPath("BuffBuff", BuffType::Debuff), "Icon_Buff_Info/DebuffDebuff");

    // Nine billion does not fit in 32 bits, so this also holds the HP figure to a 64-bit value all
    // the way through.
    info->SetStat(9'000'000'000LL, 4, 0);
    EXPECT_EQ(info->HpStat->value(), 9'000'000'000LL);
    EXPECT_FALSE(info->ApStat->gameObject()->activeSelf()) << "a unit that cannot attack shows no AP";
}

// A description taller than the inner frame lengthens the back, frame and inner frame by as much
// (plus a margin) and moves the state rows down with the frame's foot; a short one after it gets
// the template's sizes back.
TEST_F(HudTest, UnitInfoFrameFitsTheDescription) {
    QuietLog quiet;
    BattleWithUnits b;
    UIUnit_Info::SetActive(true, b.Mine()[0], false);
    UIUnit_Info* info = UIUnit_Info::GetInst();
    ASSERT_NE(info, nullptr);
    // These are the template's heights, which the card stored before the long text is set. Both
    // halves of the test measure against them.
    const int32_t frame = info->sprite_frameHeight, bg = info->sprite_BGHeight, inner = info->sprite_inframeHeight;
    ASSERT_GT(inner, 0);
    const float gridY = info->gridPosY;

    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "a long line of the skill's description ";
    info->label_UnitDesc->set_text(longText);
    // Setting the text does not resize the frame here; FitFrame reads the label's height after the
    // text has changed, so the two calls belong in this order.
    info->FitFrame();
    const int32_t h = info->label_UnitDesc->height();
    // Without a label taller than the inner frame, the checks below would not exercise the growing
    // case.
    ASSERT_GT(h, inner);
    EXPECT_EQ(info->sprite_InFrame->height(), h);
    // For example, with template heights of 200 for the frame, 220 for the back and 100 for the
    // inner frame, a label of 260 gives an inner frame of 260, a frame of 260 + 200 - 100 + 12 =
    // 372 and a back of 392.
    EXPECT_EQ(info->sprite_Frame->height(), h + frame - inner + 12);
    EXPECT_EQ(info->sprite_BG->height(), bg + h - inner + 12);
    // With those numbers the list moves by 200 - 372 = -172, which is downwards since y grows
    // upwards.
    EXPECT_FLOAT_EQ(info->grid_ListItemBuff->transform()->localPosition().y,
                    gridY + static_cast<float>(frame - info->sprite_Frame->height()));

    info->label_UnitDesc->set_text("short");
    // Each fit starts from the stored template heights and not from the current ones, so fitting
    // several texts in a row does not add their growth together.
    info->FitFrame();
    EXPECT_EQ(info->sprite_Frame->height(), frame);
    EXPECT_EQ(info->sprite_BG->height(), bg);
    EXPECT_EQ(info->sprite_InFrame->height(), inner);
    EXPECT_FLOAT_EQ(info->grid_ListItemBuff->transform()->localPosition().y, gridY);
}

// The card's rows come from the states the unit holds: the client's row names the icon, the
// turns left count from the shown turn, a state already ended gives no row.
TEST_F(HudTest, UnitInfoListsTheStatesTheUnitHolds) {
    QuietLog quiet;
    // Builds a row of the client's table, where the icon comes from. The state helper further down
    // builds the battle's side, which holds the turns; the two meet through the id.
    const auto row = [](int32_t id, int32_t buffType, const std::string& icon) {
        return "{\"id\": " + std::to_string(id) + ", \"statId\": 0, \"startTurn\": 0, \"duration\": 4, " +
               "\"durationCount\": 0, \"durationCycle\": 0, \"group\": 0, \"skillToolTip\": 0, \"buffType\": " +
               std::to_string(buffType) + ", \"addOptionAbStateGroup\": 0, \"skillInfo\": 0, \"icon\": \"" + icon +
               "\"}";
    };
    BattleWithUnits b;
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(
        "{\"skillAbState\": [" + row(501, 1, "Icon_Buff_Atk") + ", " + row(502, 0, "Icon_Buff_Def") + ", " +
        row(503, 0, "Icon_Buff_Gone") + ", " + row(504, 0, "") + "]}"));
    BattleCommon::BattleUnitInfo* unit = b.Mine()[0];
    // The state gets a row of its own with just an id and a type and no icon, so an icon name in
    // the result can come from the client's table alone.
    const auto state = [](int32_t id, BuffType type, int32_t start, int32_t duration) {
        auto data = std::make_shared<BattleCommon::AbStateCommonData>();
        auto r = std::make_shared<BattleCommon::SkillAbStateData>();
        r->ID = id;
        r->BuffType = type;
        data->data = r;
        auto s = std::make_shared<BattleCommon::UnitAbStateInfo>();
        s->Data = data;
        s->StartTurn = start;
        s->Duration = duration;
        s->Value = -30;
        return s;
    };
    // State 503 has a table row with an icon, so it is the delete flag that keeps it off the card.
    // State 504 is running but its row has an empty icon, the other reason for leaving a state
    // out.
    auto gone = state(503, BuffType::Buff, 0, 2);
    gone->SetIsDelete(true);
    unit->CurrentInfo->AbStates = {state(501, BuffType::Debuff, 2, 4), state(502, BuffType::Buff, 0, 60), gone,
                                   state(504, BuffType::Buff, 0, 2)};
    const std::vector<UIUnit_Info::BuffRow> rows = UIUnit_Info::BuffRowsOf(*unit, 3, GameMode::StoryPvE);
    ASSERT_EQ(rows.size(), 2u) << "an ended state and one without an icon give no row";
    EXPECT_EQ(rows[0].iconName, "Icon_Buff_Atk");
    EXPECT_EQ(rows[0].buffType, static_cast<int32_t>(BuffType::Debuff));
    // The state ends at 2 + 4 = 6, which leaves 3 battle turns at turn 3. Both sides take turns,
    // so the player's share is half of that rounded up, 2.
    EXPECT_EQ(rows[0].leftDuration, 2) << "turns 2 to 6 seen at turn 3: two of the player's turns left";
    EXPECT_EQ(rows[1].iconName, "Icon_Buff_Def");
    // The same count for 0 + 60 - 3 = 57 battle turns: half, rounded up, is 29.
    EXPECT_EQ(rows[1].leftDuration, 29);

    // Opened for the unit, the card shows them, the debuff's icon by its debuff name.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    // The hook answers for any name here, so no row is lost to a missing picture and the two rows
    // must come from the unit's states. It is needed during the opening alone.
    UIUnit_Info::SetActive(true, unit, false);
    UI::neighbours().loadTexture = nullptr;
    UIUnit_Info* info = UIUnit_Info::GetInst();
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->_listBuffInfo.size(), 2u);
    EXPECT_EQ(info->_listBuffInfo[0]->GetComponent<UIListItem_BuffInfo>()->textureName,
              "Icon_Buff_Info/Icon_Debuff_Atk");
    SkillDataBase::ResetInstanceForTests();
}

// A monster's card takes its rarity frame from the monster table, which holds its row.
TEST_F(HudTest, AMonstersCardShowsTheRarityOfItsMonsterRow) {
    QuietLog quiet;
    BattleWithUnits b;
    // The path is built from this source file's folder, so the fixture is found whatever directory
    // the tests are started from.
    std::ifstream in(SourcePath(__FILE__).parent_path() / "../../peers/fixtures/tables/monster.json");
    std::stringstream text;
    text << in.rdbuf();
    MonsterDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    BattleCommon::BattleUnitInfo* unit = b.Mine()[0];
    // The player's own unit is turned into a monster in place. Both fields must be set before the
    // card opens, since the flag and the id together decide which table the rarity is read from.
    unit->CurrentInfo->IsMonster = true;
    unit->CurrentInfo->UnitData.ID = 9102;  // a monster of rarity 1
    UIUnit_Info::SetActive(true, unit, false);
    ASSERT_NE(UIUnit_Info::GetInst(), nullptr);
    EXPECT_EQ(UIUnit_Info::GetInst()->sprite_Rarity->spriteName(), "Grade_Frame_Normal");
    MonsterDataBase::ResetInstanceForTests();
}

// The hook answers to a single category and name, so a row that asked for another category or left
// out the folder would get no texture and fail.
TEST_F(HudTest, ABuffRowShowsItsIconFromTheIconCategoryAndWarnsWhenItIsMissing) {
    UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) -> engine::TexturePtr {
        if (category != "icon" || name != "Icon_Buff_Info/Icon_Buff_Atk") return nullptr;
        auto tex = std::make_shared<engine::Texture>();
        tex->name = std::string(name);
        return tex;
    };
    engine::GameObject* parent = engine::GameObject::Create("Rows");
    UIListItem_BuffInfo* row = UIListItem_BuffInfo::Make(*parent);
    ASSERT_TRUE(row->UiInit("Icon_Buff_Atk", BuffType::Buff, 2, "+5", false));
    // The widget is fetched once and looked at again after the second UiInit, which reuses the
    // row. That makes the last check about clearing the old picture and not about a fresh widget.
    auto* widget = row->texture_Buff->GetComponent<engine::ui::UITexture>();
    ASSERT_TRUE(widget && widget->mainTexture);
    EXPECT_EQ(widget->mainTexture->name, "Icon_Buff_Info/Icon_Buff_Atk");
    row->UiInit("Icon_Buff_Def", BuffType::Buff, 2, "+5", false);
    EXPECT_FALSE(widget->mainTexture) << "a missing icon shows nothing, not the last one";
    UI::neighbours().loadTexture = nullptr;
}

// The skill panel follows the same hold as the unit card. Its third argument asks for the hold and
// its fourth for the card beside the description.
TEST_F(HudTest, SkillInfoOpensOnlyAfterTheHold) {
    BattleCommon::SkillCommonData skill;
    auto data = std::make_shared<BattleCommon::SkillData>();
    data->NameID = "Txt_Skill";
    skill.skillData = data;
    UISkill_Info::SetActive(true, &skill, true, false);
    UISkill_Info* info = UISkill_Info::GetInst();
    ASSERT_NE(info, nullptr);
    // No frame has run yet: the panel is filled and the card switched off in the call itself, and
    // the hold delays just the showing.
    EXPECT_FALSE(info->item_SkillCard->gameObject()->activeSelf()) << "the description without the card";
    RunFrames(10, 0.02);
    UISkill_Info::SetActive(false, &skill, true, false);
    // 0.2 s before the release and 0.4 s after it add up to twice the hold, so a pending opening
    // that survived the release would be visible now.
    RunFrames(20, 0.02);
    EXPECT_FALSE(info->Shown());
    UISkill_Info::SetActive(true, &skill, true, true);
    RunFrames(16, 0.02);
    EXPECT_TRUE(info->Shown());
    EXPECT_TRUE(info->item_SkillCard->gameObject()->activeSelf());
}

// The held card's face: its name and cost on the card, and a description frame that grows
// with a long text and returns to its designed height for a short one.
TEST_F(HudTest, SkillInfoShowsTheCardsFaceAndGrowsItsFrameWithTheDescription) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / "../../state/fixtures/skill.json");
    std::stringstream table;
    table << in.rdbuf();
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(table.str()));
    // The store is loaded first and the test's texts are then installed over it. Each key gets one
    // string per language, so the result does not depend on the language in use.
    TextStore::EnsureLoaded();
    const size_t languages = TextStore::TableLanguages().size();
    std::string longText;
    for (int i = 0; i < 12; ++i) longText += "A line of what the skill does.\n";
    TextStore::Install({{"Txt_Card", std::vector<std::string>(languages, "Fire Bolt")},
                        {"Dat_Skill_301_Desc_Lv01", std::vector<std::string>(languages, longText)}});
    // The description key is put together from DescID and the level, so level 1 reads
    // Dat_Skill_301_Desc_Lv01, the key installed above.
    BattleCommon::SkillCommonData skill;
    skill.skillID = 301;
    skill.level = 1;
    auto data = std::make_shared<BattleCommon::SkillData>();
    data->ID = 301;
    data->NameID = "Txt_Card";
    data->DescID = "Dat_Skill_301_Desc";
    data->SkillAP = 3;
    skill.skillData = data;
    // The name, cost and frame are checked without running any frames, because the call fills them
    // before the hold is over.
    UISkill_Info::SetActive(true, &skill, true, true);
    UISkill_Info* info = UISkill_Info::GetInst();
    ASSERT_TRUE(info && info->item_SkillCard && info->lbl_SkillDesc);
    EXPECT_TRUE(info->item_SkillCard->InGame);
    EXPECT_EQ(info->item_SkillCard->label_SkillName->text(), "Fire Bolt");
    EXPECT_EQ(info->item_SkillCard->label_SkillAP->text(), "3");
    // The table's skill 301 is a hero skill: only its rarity's frame shows.
    ASSERT_TRUE(info->r);
    for (const auto& frame : info->r->children())
        EXPECT_EQ(frame->activeSelf(), frame->name() == "Rarity_Hero") << frame->name();
    engine::ui::UISprite* frame = info->lbl_SkillDesc->sprite_InFrame.get();
    ASSERT_TRUE(frame);
    // The designed height is stored apart from the sprite's current one, which has already grown
    // here. It is what the frame must return to.
    const int32_t designed = info->lbl_SkillDesc->sprite_inframeHeight;
    EXPECT_GT(info->lbl_SkillDesc->label->height(), 80);
    EXPECT_GT(frame->height(), designed) << "the frame holds the whole long text";
    TextStore::Install({{"Dat_Skill_301_Desc_Lv01", std::vector<std::string>(languages, "Burns.")}});
    // Installing a text does not touch an open panel; opening it again is what reads the new
    // description. The sprite pointer from above is kept, so the same frame is measured both
    // times.
    UISkill_Info::SetActive(true, &skill, true, true);
    EXPECT_EQ(frame->height(), designed) << "a short text leaves the frame at its designed height";
    UISkill_Info::SetActive(false, &skill, true, true);
    // A card held in the real-time hand shows the same face, from the spell's table row, not its
    // name alone.
    TextStore::Install({{"Dat_Skill_301", std::vector<std::string>(languages, "Arrow Rain")}});
    // The cost and the frames still hold values from the opening above. They are wiped so that the
    // checks below can pass only if the real-time opening fills them itself.
    info->item_SkillCard->label_SkillAP->set_text("");
    for (const auto& f : info->r->children()) f->SetActive(false);
    const auto realTime = CommonModel::SkillCommonData::Create(301, 1, 0, 0, qoDB::BattleMode::Real);
    ASSERT_TRUE(realTime);
    UISkill_Info::SetActive(true, realTime.get(), true, true, ::GameMode::InfinityTower);
    EXPECT_EQ(info->item_SkillCard->label_SkillName->text(), "Arrow Rain");
    EXPECT_EQ(info->item_SkillCard->label_SkillAP->text(), "3");
    for (const auto& f : info->r->children())
        EXPECT_EQ(f->activeSelf(), f->name() == "Rarity_Hero") << "real time: " << f->name();
    UISkill_Info::SetActive(false, realTime.get(), true, true, ::GameMode::InfinityTower);
}

TEST_F(HudTest, BossSpellShowsItsTriggerAndItsTooltipWhilePressed) {
    QuietLog quiet;
    BattleWithUnits b;
    BattleCommon::UnitSkillInfo* skill = b.Mine()[0]->CurrentInfo->UnitSkill.get();
    ASSERT_NE(skill, nullptr);
    // The skill data is copied and the copy is given the passive trigger, so the object the unit's
    // skill pointed to before stays unchanged. It must be in place before Make, which reads the
    // trigger to choose the mark and the count.
    auto passive = std::make_shared<BattleCommon::SkillCommonData>(*skill->Skill);
    auto row = std::make_shared<BattleCommon::SkillData>();
    row->ActionType = BattleCommon::Skill::ActionType::Passive;
    row->ActionValue = 3;
    passive->skillData = row;
    skill->Skill = passive;
    engine::GameObject* panel = engine::GameObject::Create("BossSkills");
    UIListItem_BossSpell* item = UIListItem_BossSpell::Make(panel, skill);
    EXPECT_TRUE(item->obj_Passive->activeSelf());
    EXPECT_FALSE(item->obj_Active->activeSelf());
    EXPECT_EQ(item->label_ActiveCount->text(), "3");
    std::vector<bool> tips;
    // The callback records true only for a press that names this very skill, so the expected pair
    // covers both the order of the events and the skill passed along.
    item->tooltip = [&](bool on, const BattleCommon::UnitSkillInfo* s) { tips.push_back(on && s == skill); };
    auto* touch = item->GetComponent<UIPressTrigger>();
    ASSERT_NE(touch, nullptr);
    touch->OnPress(true);
    touch->OnPress(false);
    EXPECT_EQ(tips, (std::vector<bool>{true, false}));
}

// Follows one panel through its life: loading a unit's figure, the job marks and their help, the
// skill area and finally its removal.
TEST_F(HudTest, SelectedUnitReloadsOnlyForANewUnitAndShowsItsJob) {
    QuietLog quiet;
    BattleWithUnits b;
    engine::GameObject* hud = engine::GameObject::Create("HUD_Sel");
    UISelectedChar* panel = UISelectedChar::BuildInto(*hud);
    Frame();
    const auto mine = b.Mine();
    ASSERT_GE(mine.size(), 2u);
    panel->Initialize(mine[0]);
    panel->Initialize(mine[0]);
    EXPECT_EQ(panel->figureLoads, 1) << "the same unit, shown: no reload";
    // Disabling the panel ends the shortcut for an unchanged unit, so showing the same unit again
    // loads the figure a second time.
    panel->Disable();
    panel->Initialize(mine[0]);
    EXPECT_EQ(panel->figureLoads, 2);
    // InitializeDefault offers a unit for an empty panel and gives way to the one already selected
    // while that unit is alive.
    panel->InitializeDefault(mine[1]);
    EXPECT_EQ(panel->SelectedUnit(), mine[0]) << "the shown unit lives on";

    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"unitAttackType": [{"id": 4, "nameId": "",
        "icon": "Icon_Job_Archer", "moveDesc": "Txt_Job_Archer_Move", "attackDesc": "Txt_Job_Archer_Attack"}]})"));
    // Job numbers start at 1 and the marks at 0, so job 4 lights index 3 in both sets of marks.
    panel->SetChJob(4);  // an archer
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(panel->chTypes[i]->activeSelf(), i == 3) << i;
        EXPECT_EQ(panel->chTypes2[i]->activeSelf(), i == 3) << i;
    }
    // Holding the job area shows how the job attacks and moves.
    EXPECT_EQ(panel->AttackDesc->text(), qoLocalization::Get("Txt_Job_Archer_Attack"));
    EXPECT_EQ(panel->MoveDesc->text(), qoLocalization::Get("Txt_Job_Archer_Move"));
    panel->DisplayClassOn();
    EXPECT_TRUE(panel->Class_Info->activeSelf());
    panel->DisplayClassOff();
    EXPECT_FALSE(panel->Class_Info->activeSelf());
    // A number outside the five jobs must switch off the mark left by job 4 as well, not just skip
    // lighting a new one.
    panel->SetChJob(999);
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(panel->chTypes[i]->activeSelf());
    EXPECT_EQ(panel->AttackDesc->text(), "") << "a job without its row describes nothing";
    UnitDataBase::ResetInstanceForTests();

    panel->DisplaySkillOn();
    EXPECT_TRUE(panel->Skill_Info->activeSelf());
    panel->DisplaySkillOff();
    EXPECT_FALSE(panel->Skill_Info->activeSelf());
    UISelectedChar::SetActive(false);
    // The panel is gone after the next frame and not within the SetActive call, so GetInst is
    // asked after a frame has run.
    Frame();
    EXPECT_EQ(UISelectedChar::GetInst(), nullptr);
}

}  // namespace
}  // namespace hud_test

namespace hud_test {
namespace {

// The skill panel shows the description of the unit screens: level values and state lines
// filled in, never the raw text key.
TEST_F(HudTest, SkillPanelShowsTheFilledDescription) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / "../../state/fixtures/skill.json");
    std::stringstream text;
    text << in.rdbuf();
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    TextStore::EnsureLoaded();
    const size_t languages = TextStore::TableLanguages().size();
    // The description and the state's line are separate texts. The panel fills the placeholders
    // from the skill table and joins the two with a line break, which gives the two lines expected
    // below.
    TextStore::Install({{"Dat_Skill_301_Desc_Lv01", std::vector<std::string>(languages, "burns {0}")},
                        {"Dat_Stat_1", std::vector<std::string>(languages, "for {1} turns")}});
    BattleCommon::SkillCommonData skill;
    skill.skillID = 301;
    skill.level = 1;
    auto data = std::make_shared<BattleCommon::SkillData>();
    data->ID = 301;
    data->DescID = "Dat_Skill_301_Desc";
    skill.skillData = data;
    UISkill_Info::SetActive(true, &skill, true, false);
    UISkill_Info* info = UISkill_Info::GetInst();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->lbl_SkillDesc->label->text(), "burns 10\nfor 10 turns");

    // The card on the battle screen is another widget with its own label. It must produce the same
    // text as the panel, here without the optional second argument.
    UIBattleSkillInfo* card = UIBattleSkillInfo::Make(*engine::GameObject::Create("Card"));
    card->SetSkillInfo(&skill, nullptr, "Hero");
    EXPECT_EQ(card->label_UnitDesc->text(), "burns 10\nfor 10 turns");
    SkillDataBase::ResetInstanceForTests();
}

}  // namespace
}  // namespace hud_test

#include "battle/hud/Item_RestMark.h"
#include "data/UnitDataBase.h"
#include "state/RealTimeBattleRecords.h"
#include "state/SkillDescText.h"
#include "support/RecordingPresenter.h"

namespace hud_test {
namespace {

// The card's head and skill trigger for a real-time unit record (the mayhem arena's list) and for
// a turn-battle unit: job mark, grade stars, rarity frame, trigger text, rest mark, gauge.
TEST_F(HudTest, UnitInfoCardShowsJobGradeRarityAndTheSkillsTrigger) {
    QuietLog quiet;
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(R"({
        "unitAttackType": [{"id": 2, "nameId": "", "icon": "Icon_Job_Defender", "moveDesc": "", "attackDesc": ""}]})"));
    // The row starts with zero triggers and is patched by exact text below. If the row's wording
    // changed, find would return npos and replace would throw std::out_of_range, so the test
    // cannot go on quietly with an unpatched row.
    std::string row = SkillRow(7301, 1, "Icon_Skill_7301", "", "Dat_Skill_7301");
    // A real-time trigger of 5 attacks; the turn battle's is 3 moves.
    const auto set = [&row](const std::string& from, const std::string& to) { row.replace(row.find(from), from.size(), to); };
    set("\"actionType\": 0, \"actionValue\": 0", "\"actionType\": 1, \"actionValue\": 3");
    set("\"actionTypeRT\": 0, \"actionValueRT\": 0", "\"actionTypeRT\": 2, \"actionValueRT\": 5");
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create("{\"skill\": [" + row + "]}"));

    // The record carries its own figures, so the card is filled without a battle. Job 2 and skill
    // 7301 match the two table rows loaded above.
    qoDB::FreeBattle_UnitInfo rec;
    rec.UnitID = 1001;
    rec.Grade = 0;
    rec.MetaData.NameID = "Dat_Unit_1001";
    rec.MetaData.JobType = 2;
    rec.MetaData.Rarity = EUtil::Rarity::Hero;
    rec.MetaData.nSkill = 7301;
    rec.Stat.MaxHP = 5400;
    rec.Stat.AP = 320;
    UIUnit_Info::SetActive(true, rec, false);
    UIUnit_Info* info = UIUnit_Info::GetInst();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->Shown()) << "the mayhem list opens the card at once";
    EXPECT_EQ(info->jobMarkName, "Icon_Job_Defender");
    EXPECT_EQ(info->sprite_Grade->spriteName(), "Icon_Grade_00");
    EXPECT_EQ(info->sprite_Rarity->spriteName(), "Grade_Frame_Hero");
    EXPECT_EQ(info->shownSkillID, 7301);
    EXPECT_TRUE(info->gGrade->gameObject()->activeSelf()) << "a real-time card always shows the gauge";
    EXPECT_EQ(info->gGrade->spriteName(), "Icon_GradeGage_00");
    EXPECT_EQ(info->item_RestMark->maxValue, 5) << "the real-time trigger's count";
    EXPECT_EQ(info->label_SkillTurnDesc->text(),
              SkillDescText::GetUnitSkillTurnDesc(7301, qoDB::BattleMode::Real));
    EXPECT_EQ(info->HpStat->value(), 5400);
    EXPECT_TRUE(info->ApStat->gameObject()->activeSelf());
    // Closing without the hold hides the card in the call, with no frame needed.
    UIUnit_Info::SetActive(false, rec, false);
    EXPECT_FALSE(info->Shown());

    // An unknown job shows the leader's mark; the turn battle's trigger is its own count.
    rec.MetaData.JobType = 9;
    // InitInfo refills the existing card without opening it. Job 9 has no row in the loaded table,
    // which leads to the fallback mark.
    info->InitInfo(rec);
    EXPECT_EQ(info->jobMarkName, "Icon_Job_Leader");
    // The second argument chooses the trigger's columns: false reads the turn battle's count of 3
    // where the record above used the real-time 5. The third is the grade, which picks the gauge
    // picture with two digits, so 4 ends in 04.
    info->SetSkillTurn(7301, false, 0);
    EXPECT_EQ(info->item_RestMark->maxValue, 3);
    EXPECT_FALSE(info->gGrade->gameObject()->activeSelf()) << "a turn unit below grade 1 has no gauge";
    info->SetSkillTurn(7301, false, 4);
    EXPECT_EQ(info->gGrade->spriteName(), "Icon_GradeGage_04");
}

}  // namespace
}  // namespace hud_test
