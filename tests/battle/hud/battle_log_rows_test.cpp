// The battle log's skill and trap rows: one detail line per entry shown, the unit icons under
// the line of their entry's id (with an amount and its sign, or without), and the row
// backgrounds' heights from their lines and icons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../../ui/UITestSupport.h"
#include "battle/board/BattleLog.h"
#include "battle/hud/UIBattleLog.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"

namespace battle_log_rows_test {

namespace {

using namespace BattleClient;

// Feeds made-up records to the battle log and reads the finished rows back from the widget tree.
// SetUp replaces the texts and the texture loader, so the expected strings and picture names come
// from this fixture alone. A test makes its entries with Entry, hands the record to AddData, takes
// the new row with Built, and calls SetAddAdditionalLog before it counts the detail lines. Lines,
// IconAt, TextureOf and SignOf then turn the row's widgets into plain values to compare.
class BattleLogRowsTest : public UIFrameworkTest {
protected:
    void SetUp() override {
        UIFrameworkTest::SetUp();
        // Each text is stored twice under its key, so an expectation holds whichever of the two
        // columns is read.
        TextStore::SetBuiltInLoader([] {
            auto both = [](std::string key, std::string text) {
                return std::pair<std::string, std::vector<std::string>>{std::move(key), {text, text}};
            };
            return TextStore::BuiltInTexts{TextStore::TableLanguages(),
                                           {both("SkillStatType_5", "HP +{0}"), both("SkillStatType_2", "AP {0}"),
                                            both("SkillStatType_1", "HP {0}"), both("SkillAddOption_25", "Stun"),
                                            both("Txt_SkillApplyDesc_Immune", "(immune)"),
                                            both("Dat_Battle_Log_Active_Trap", "Trap!")}};
        });
        UI::neighbours().loadTexture = [](std::string_view category, std::string_view name) {
            return std::make_shared<engine::Texture>(engine::Texture{std::string(category) + "/" + std::string(name)});
        };
        log = UIBattleLog::Build(*engine::GameObject::Create("HUD_Battle"));
        Frame();
    }
    void TearDown() override {
        // The hook is reached through UI::neighbours(), not owned by the fixture, so without this
        // it would stay set after the test.
        UI::neighbours().loadTexture = nullptr;
        UIFrameworkTest::TearDown();
    }

    // The target's unit id is 0 for every entry, so entries differ only by the arguments and by
    // what a test sets afterwards, such as Immune or IsDIe.
    static std::shared_ptr<AddLogGroupActionInfo> Entry(int32_t id, int32_t option, int32_t skillType, int32_t amount,
                                                        AttackAddEffect effect = AttackAddEffect::Default) {
        auto d = std::make_shared<AddLogGroupActionInfo>();
        d->ID = id;
        d->AddOption = option;
        d->SkillType = skillType;
        d->Amount = amount;
        d->AddEffect = effect;
        d->Target.UnitID = 0;
        return d;
    }
    // Looks only at the last object in the list, so call it right after the AddData whose row is
    // wanted. The result is null when that row is of another type, which is why callers assert on
    // it first.
    template <class Row>
    Row* Built() const {
        return log->LogListItemObjects.back().g->GetComponent<Row>();
    }
    // Keeps one element per child in child order, with null for a child that lacks the component,
    // so the size is the number of children.
    static std::vector<UIListItem_LogCh_Type02*> Lines(engine::ui::UITable* table) {
        std::vector<UIListItem_LogCh_Type02*> out;
        for (int32_t i = 0; i < table->transform()->childCount(); ++i)
            out.push_back(table->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_LogCh_Type02>());
        return out;
    }
    // The caller picks the icon type to suit the grid: Type01 for uGrid1, whose icons have an
    // amount, and Type03 for uGrid3, whose icons have none.
    template <class Icon>
    static Icon* IconAt(engine::ui::UIGrid* grid, int32_t i) {
        return grid->transform()->GetChild(i)->gameObject()->GetComponent<Icon>();
    }
    // A missing widget or texture reads as an empty name, so the comparison fails with a message
    // instead of following a null pointer.
    static std::string TextureOf(const engine::Ref<engine::ui::UITexture>& t) {
        return t && t->mainTexture ? t->mainTexture->name : std::string();
    }
    // The first digit slot holds the sign when there is one.
    static std::string SignOf(const UIListItem_LogCh_Type01* icon) {
        const auto& slot = icon->Label_stat->spr_Number[0];
        const std::string& name = slot->spriteName();
        // A hidden slot counts as no sign, whatever sprite name it still holds.
        if (!slot->gameObject()->activeSelf()) return "";
        if (name.ends_with("Plus")) return "+";
        if (name.ends_with("Minus")) return "-";
        return "";
    }

    UIBattleLog* log = nullptr;
};

// Six entries go in and four lines come out, because the zero heal and the TargetUseAbStateGroup
// entry are left out. Entries that share an id keep a line each, but their icons gather under the
// first.
TEST_F(BattleLogRowsTest, ASkillRowHasALinePerShownEntryWithItsIconsUnderTheFirstLineOfItsId) {
    using O = BattleCommon::Skill::AddOption;
    LogSkillActionInfo record(LogSkillInfo{}, true);
    auto heal = Entry(101, 0, 5, 120, AttackAddEffect::Absorb);
    auto empty = Entry(101, 0, 5, 0);  // nothing happened: no line
    auto apDown = Entry(102, static_cast<int32_t>(O::StatTemporary), 2, -30);
    // A stun has no amount and still gets a line, unlike the zero heal above. Immune adds the
    // "(immune)" text after its name.
    auto stun = Entry(103, static_cast<int32_t>(O::Stun), 0, 0);
    stun->Immune = true;
    auto handOver = Entry(104, static_cast<int32_t>(O::TargetUseAbStateGroup), 0, 5);  // no line
    // Repeats id 102 with another entry between, so the icon has to find its way back to an
    // earlier line and not to the one just before.
    auto kill = Entry(102, static_cast<int32_t>(O::StatPermanent), 1, -50, AttackAddEffect::Damage);
    kill->Target.IsDIe = true;
    for (const auto& d : {heal, empty, apDown, stun, handOver, kill}) record.AddLogs.push_back(d);

    log->AddData(record);
    UIListItem_Log_Type02* row = Built<UIListItem_Log_Type02>();
    ASSERT_NE(row, nullptr);
    // The true given to the record puts the row on the My side, so the enemy table has to stay
    // empty.
    EXPECT_TRUE(row->gMy->activeSelf());
    EXPECT_FALSE(row->gEnemy->activeSelf());
    EXPECT_EQ(row->EnemyTable->transform()->childCount(), 0);

    // Refreshed twice: still one line per shown entry.
    log->SetAddAdditionalLog(record);
    log->SetAddAdditionalLog(record);
    const auto lines = Lines(row->MyTable.get());
    ASSERT_EQ(lines.size(), 4u);
    struct Line {
        int32_t originID;
        std::string text;
        int32_t withAmount, withoutAmount;
    };
    // The second line holds two icons, its own and that of the last entry, so the last line has
    // text and no icon in either grid.
    const Line want[] = {{101, "HP +120", 1, 0}, {102, "AP -30", 2, 0}, {103, "Stun (immune)", 0, 1}, {102, "HP -50", 0, 0}};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(lines[i], nullptr);
        EXPECT_EQ(lines[i]->OriginID, want[i].originID);
        EXPECT_EQ(lines[i]->uText->text(), want[i].text);
        EXPECT_EQ(lines[i]->uGrid1->transform()->childCount(), want[i].withAmount);
        EXPECT_EQ(lines[i]->uGrid3->transform()->childCount(), want[i].withoutAmount);
    }

    struct Icon {
        UIListItem_LogCh_Type01* icon;
        std::string sign, what, stat;
        int64_t amount;
    };
    // The stat picture follows the skill type: 5 and 1 give HP, 2 gives AP. The AP loss has the
    // default effect and still shows the damage picture, while a dead target shows the death
    // picture although its effect is Damage.
    const Icon icons[] = {
        {IconAt<UIListItem_LogCh_Type01>(lines[0]->uGrid1.get(), 0), "+", "icon/Icon_Skill_Log", "Icon_Stat_HP", 120},
        {IconAt<UIListItem_LogCh_Type01>(lines[1]->uGrid1.get(), 0), "-", "icon/Icon_Damage_Log", "Icon_Stat_AP", -30},
        {IconAt<UIListItem_LogCh_Type01>(lines[1]->uGrid1.get(), 1), "-", "icon/Icon_Death_Log", "Icon_Stat_HP", -50},
    };
    for (const Icon& k : icons) {
        SCOPED_TRACE(k.what);
        ASSERT_NE(k.icon, nullptr);
        EXPECT_EQ(SignOf(k.icon), k.sign);
        EXPECT_EQ(k.icon->Label_stat->Value(), k.amount);
        EXPECT_EQ(TextureOf(k.icon->Icon_log), k.what);
        EXPECT_EQ(k.icon->Icon_stat->spriteName(), k.stat);
    }
    auto* plain = IconAt<UIListItem_LogCh_Type03>(lines[2]->uGrid3.get(), 0);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(TextureOf(plain->uLogIcon), "icon/Icon_Skill_Log");

    // 4 lines, 3 icons with an amount, 1 without: (3 / 3 + 1 / 5) * 100 + 4 * 162 + 70.
    EXPECT_EQ(row->Mybg->height(), 818);
    // The divisions are between whole numbers, so 1 / 5 adds nothing and the sum is 100 + 648 +
    // 70. Both backgrounds must have that height.
    EXPECT_EQ(row->Myselectbg->height(), 818);
    EXPECT_NE(row->Mybg->gameObject()->GetComponent<UIPressTrigger>(), nullptr);
}

// Entries with the same id share one line here: the BurnTrap entry gives the line its text, and
// the Burn entry gives it the icon.
TEST_F(BattleLogRowsTest, ATrapRowHasALinePerTrapAndIconsOnlyForTheUnitsItStruck) {
    using O = BattleCommon::Skill::AddOption;
    LogTrapInfo record(false);
    record.AddLogs = {Entry(200, static_cast<int32_t>(O::BurnTrap), 1, -40),
                      Entry(200, static_cast<int32_t>(O::Burn), 1, -40, AttackAddEffect::Damage),
                      Entry(201, static_cast<int32_t>(O::Stun), 1, 0)};
    log->AddData(record);
    UIListItem_Log_Type03* row = Built<UIListItem_Log_Type03>();
    ASSERT_NE(row, nullptr);
    log->SetAddAdditionalLog(record);
    const auto lines = Lines(row->uTable.get());
    ASSERT_EQ(lines.size(), 2u);
    // The line's object is named after the id, written as text.
    EXPECT_EQ(lines[0]->gameObject()->name(), "200");
    EXPECT_EQ(lines[0]->uText->text(), "Trap! HP -40");
    EXPECT_EQ(lines[0]->uGrid1->transform()->childCount(), 1);  // the burn, not the trap's own state
    EXPECT_EQ(lines[0]->uGrid3->transform()->childCount(), 0);
    EXPECT_EQ(SignOf(IconAt<UIListItem_LogCh_Type01>(lines[0]->uGrid1.get(), 0)), "-");
    EXPECT_EQ(lines[1]->OriginID, 201);
    EXPECT_EQ(lines[1]->uGrid3->transform()->childCount(), 1);
    // 2 lines, 1 icon with an amount, 1 without: 2 * 176 + 84.
    EXPECT_EQ(row->uBG->height(), 436);

    // A trap whose only entry is its own state: the line alone, 176 + 84.
    LogTrapInfo alone(true);
    alone.AddLogs = {Entry(300, static_cast<int32_t>(O::BurnTrap), 1, -10)};
    log->AddData(alone);
    // Built now returns the second trap's row, as that was added last.
    UIListItem_Log_Type03* single = Built<UIListItem_Log_Type03>();
    ASSERT_EQ(Lines(single->uTable.get()).size(), 1u);
    EXPECT_EQ(Lines(single->uTable.get())[0]->uGrid1->transform()->childCount(), 0);
    EXPECT_EQ(single->uBG->height(), 260);
}

TEST_F(BattleLogRowsTest, AnAttackRowKeepsItsRecord) {
    LogAttackActionInfo record(false, LogUnitInfo{}, LogUnitInfo{});
    log->AddData(record);
    UIListItem_Log_Type01* row = Built<UIListItem_Log_Type01>();
    ASSERT_NE(row, nullptr);
    // Compares addresses: the row points at the caller's record and not at a copy, so the record
    // has to live as long as the row reads it.
    EXPECT_EQ(row->LogInfo, &record);
}

}  // namespace

}  // namespace battle_log_rows_test
