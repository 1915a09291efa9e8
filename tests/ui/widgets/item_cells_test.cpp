// The small item cells and the grade operations they share: grade words and sprite names for
// every value, frames switched by name, the amount's short form, the frame sets of the cells
// and a spell cell's picture and cost.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "base/SocketJSONObject.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "state/UnitFormulas.h"
#include "support/SourcePath.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIImageNumberFont.h"
#include "ui/widgets/UIListItem_ItemComponent.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace item_cells_test {
namespace {

using EUtil::Rarity;
using engine::GameObject;

// The skill table is a singleton that one of these tests fills, so TearDown empties it for all of
// them. The helpers build frames of named children and read back which of them are on.
class ItemCellsTest : public WidgetTest {
protected:
    void TearDown() override {
        SkillDataBase::ResetInstanceForTests();
        WidgetTest::TearDown();
    }
    // Matches any part of a captured message, whatever its log type.
    bool Logged(const std::string& text) const {
        for (const auto& m : logs())
            if (m.condition.find(text) != std::string::npos) return true;
        return false;
    }
    // The names decide which grade a child belongs to, and their order is the order of the flags
    // that Shown returns.
    static GameObject* Holder(std::initializer_list<const char*> names) {
        GameObject* holder = GameObject::Create("rarity");
        for (const char* name : names) GameObject::Create(name)->transform()->SetParent(holder->transform(), false);
        return holder;
    }
    // Reads each child's own flag, so a hidden parent doesn't change the answer.
    static std::vector<bool> Shown(GameObject* holder) {
        std::vector<bool> out;
        for (const auto& child : holder->children()) out.push_back(child->activeSelf());
        return out;
    }
};

TEST_F(ItemCellsTest, GradeWordsAndSpritesForPlayerGradesAndOthers) {
    // word and chat are localization keys and are looked up before comparing, so the test holds
    // for any language; the other four are sprite names compared as they stand.
    struct Case {
        Rarity r;
        const char *word, *chat, *icon, *stone, *card, *piece;
    } cases[] = {
        {Rarity::Normal, "Lab_Grade_Normal", "Txt_Chat_normal", "icon_Grade_Normal", "Stone_Normal", "Icon_Card_Normal", "Img_Piece_Normal"},
        {Rarity::Rare, "Lab_Grade_Rare", "Txt_Chat_rare", "icon_Grade_Rare", "Stone_Rare", "Icon_Card_Rare", "Img_Piece_Rare"},
        {Rarity::Hero, "Lab_Grade_Hero", "Txt_Chat_Hero", "icon_Grade_Hero", "Stone_Hero", "Icon_Card_Hero", "Img_Piece_Hero"},
        {Rarity::Legend, "Lab_Grade_Legend", "Txt_Chat_Legend", "icon_Grade_Legend", "Stone_Legend", "Icon_Card_Legend", "Img_Piece_Legend"},
        // Not a player grade: the Normal words and icons, no card or piece sprite.
        {Rarity::None, "Lab_Grade_Normal", "Txt_Chat_normal", "icon_Grade_Normal", "Stone_Normal", "", ""},
        {Rarity::Monster, "Lab_Grade_Normal", "Txt_Chat_normal", "icon_Grade_Normal", "Stone_Normal", "", ""},
        {Rarity::Event, "Lab_Grade_Normal", "Txt_Chat_normal", "icon_Grade_Normal", "Stone_Normal", "", ""},
    };
    for (const Case& c : cases) {
        const int v = static_cast<int>(c.r);
        EXPECT_EQ(UnitFormulas::GetRarityString(c.r), qoLocalization::Get(c.word)) << v;
        EXPECT_EQ(UnitFormulas::GetRarityStringColor(c.r), qoLocalization::Get(c.chat)) << v;
        EXPECT_EQ(UnitFormulas::GetRarityIconSpriteName(c.r), c.icon) << v;
        EXPECT_EQ(UnitFormulas::GetRarityStoneIconSpriteName(c.r), c.stone) << v;
        EXPECT_EQ(UnitFormulas::GetRaritySkillSprite(c.r), c.card) << v;
        EXPECT_EQ(UnitFormulas::GetRarityUnitSprite(c.r), c.piece) << v;
    }
    // This message comes from GetRaritySkillSprite although it carries another name. The double
    // space is part of the text that has to match.
    EXPECT_TRUE(Logged("[GetRarityCardSprite]  is null  : Monster"));
    EXPECT_TRUE(Logged("[GetRarityUnitSprite]  is null : Event"));
}

TEST_F(ItemCellsTest, FramesSwitchByTheNamesTheyHold) {
    // Both Legend children show for Legend; the disabled form alone for the grey frame.
    GameObject* frame = Holder({"Rarity_Legend", "Rarity_Dis_Legend", "Rarity_Hero"});
    const auto objs = UnitIconWidgets::RarityObjsOf(frame);
    // A child is chosen when its name contains the grade, which is why "Rarity_Dis_Legend" lights
    // up along with "Rarity_Legend".
    UnitIconWidgets::SetRarity(objs, Rarity::Legend);
    EXPECT_EQ(Shown(frame), (std::vector<bool>{true, true, false}));
    UnitIconWidgets::SetRarityDis(objs);
    EXPECT_EQ(Shown(frame), (std::vector<bool>{false, true, false}));

    // An exclusive item shows its mark and no grade, whatever was shown before.
    GameObject* mark = GameObject::Create("exclusive");
    // Hero is lit first, so three dark children prove that the exclusive item cleared the frame
    // and didn't just find it empty.
    UnitIconWidgets::SetRarity(objs, Rarity::Hero);
    UnitIconWidgets::SetEquipmentRarity(true, objs, Rarity::Hero, mark);
    EXPECT_EQ(Shown(frame), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(mark->activeSelf());
    UnitIconWidgets::SetEquipmentRarity(false, objs, Rarity::Hero, mark);
    EXPECT_EQ(Shown(frame), (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(mark->activeSelf());
    UnitIconWidgets::SetEquipmentRarity(true, objs, Rarity::Hero, nullptr);  // no mark: the frame only
}

TEST_F(ItemCellsTest, AnAmountShowsAboveOneInItsShortForm) {
    GameObject* parent = GameObject::Create("list");
    auto* cell = UIListItem_ItemComponent::Make(*parent, "cell");
    auto picture = std::make_shared<engine::Texture>();
    picture->name = "Icon_Gold";
    // An amount above 1 shows the counter. A given desc replaces the number as text but has no say
    // in whether it shows, so "x1" is written to a hidden label.
    struct Case {
        int32_t amount;
        std::optional<std::string> desc;
        bool shown;
        const char* text;
    } cases[] = {{1, std::string("x1"), false, "x1"},
                 {1234567, std::nullopt, true, "1,234K"},
                 {25, std::nullopt, true, "25"},
                 {3, std::string("3/5"), true, "3/5"},
                 {0, std::nullopt, false, "0"}};
    for (const Case& c : cases) {
        // One cell serves all the cases, as in a reused list, so each call has to set both the
        // text and the visibility anew.
        cell->UiInit(c.amount, 7100001, picture, c.desc, EUtil::ItemType::UpgradeItem);
        EXPECT_EQ(cell->amountObj->activeSelf(), c.shown) << c.amount;
        EXPECT_EQ(cell->amountLabel->text(), c.text) << c.amount;
        EXPECT_EQ(cell->Amount, c.amount);
    }
    EXPECT_EQ(cell->ItemID, 7100001);
    EXPECT_EQ(cell->ItemType, EUtil::ItemType::UpgradeItem);
    ASSERT_TRUE(cell->texture->mainTexture);
    EXPECT_EQ(cell->texture->mainTexture->name, "Icon_Gold");
    cell->UiInit(2, 1, nullptr, std::nullopt, EUtil::ItemType::Currency);  // no picture given: the old one stays
    EXPECT_EQ(cell->texture->mainTexture->name, "Icon_Gold");

    // Without the amount object the amount is left alone.
    cell->amountObj = nullptr;
    cell->UiInit(99, 1, nullptr, std::nullopt, EUtil::ItemType::Currency);
    // The "2" comes from the call before; the 99 never reaches the label.
    EXPECT_EQ(cell->amountLabel->text(), "2");
}

TEST_F(ItemCellsTest, GradeAndCharacterFramesShowOneOrNone) {
    GameObject* parent = GameObject::Create("list");
    auto* cell = UIListItem_ItemComponent_Ch::Make(*parent, "cell");
    // Reads all six frames without a null check, so it can't be used once Monster and Rare are
    // taken away further down.
    auto shown = [cell] {
        return std::vector<bool>{cell->Normal->activeSelf(), cell->Rare->activeSelf(),  cell->Hero->activeSelf(),
                                 cell->Legend->activeSelf(), cell->Npc->activeSelf(), cell->Monster->activeSelf()};
    };
    cell->UiRarityNpcSet(EUtil::NpcType::Monster);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, false, true}));
    cell->UiRaritySet(Rarity::Hero);  // the character frame goes with it
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, true, false, false, false}));
    // Rarity::Monster lights nothing here: the Monster frame belongs to UiRarityNpcSet, and a
    // grade that isn't a player's clears all six.
    for (Rarity r : {Rarity::None, Rarity::Monster, Rarity::Event}) {
        cell->UiRaritySet(r);
        EXPECT_EQ(shown(), std::vector<bool>(6, false)) << static_cast<int>(r);
    }
    cell->UiRarityNpcSet(EUtil::NpcType::Npc);
    EXPECT_EQ(shown(), (std::vector<bool>{false, false, false, false, true, false}));
    cell->UiRarityNpcSet(EUtil::NpcType::None);
    EXPECT_EQ(shown(), std::vector<bool>(6, false));

    // A template without some frames still switches the ones it has.
    cell->Monster = nullptr;
    cell->Rare = nullptr;
    cell->UiRarityNpcSet(EUtil::NpcType::Monster);
    cell->UiRaritySet(Rarity::Legend);
    // Passing through the two missing frames without stopping is the point; Legend is read
    // directly because the lambda would touch the null ones.
    EXPECT_TRUE(cell->Legend->activeSelf());

    // A costume hides the piece mark, and an ordinary item brings it back.
    cell->UiCostumeSet(true);
    EXPECT_FALSE(cell->obj_Piece->activeSelf());
    cell->UiCostumeSet(false);
    EXPECT_TRUE(cell->obj_Piece->activeSelf());
}

TEST_F(ItemCellsTest, ASpellCellShowsItsPictureCostAndGrade) {
    // The path is built from this source file's place, so the working directory doesn't matter.
    std::ifstream in(SourcePath(__FILE__).parent_path() / "../../state/fixtures/skill.json");
    std::stringstream text;
    text << in.rdbuf();
    // The table has to be filled before the cell looks up skill 301.
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    // Names each texture after the picture asked for, so the cell's texture shows which one it
    // requested.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto t = std::make_shared<engine::Texture>();
        t->name = std::string(name);
        return t;
    };
    GameObject* parent = GameObject::Create("list");
    auto* cell = UIListItem_ItemComponent_Skill::Make(*parent, "cell");
    cell->UiSkillInit(301);  // "Icon_301", cost 3, Hero
    ASSERT_TRUE(cell->texture->mainTexture);
    // Looks for the name inside the texture's name, so a folder in front of it is accepted.
    EXPECT_NE(cell->texture->mainTexture->name.find("Icon_301"), std::string::npos);
    EXPECT_EQ(cell->label_Cost->Value(), 3);
    cell->UiSkillInit(999999);  // no row: the cell keeps what it showed
    EXPECT_EQ(cell->label_Cost->Value(), 3);
    // The hook is shared with other tests, and the frame checks below need no pictures.
    UI::neighbours().loadTexture = nullptr;

    GameObject* frame = Holder({"Rarity_Normal", "Rarity_Hero", "Rarity_Legend"});
    // The grade comes from the skill's row, not from the caller: 301 is Hero and lights the second
    // child, 302 is Legend and lights the third.
    UnitIconWidgets::SetSkillRarity(frame, 301);
    EXPECT_EQ(Shown(frame), (std::vector<bool>{false, true, false}));
    UnitIconWidgets::SetSkillRarity(frame, 302);
    EXPECT_EQ(Shown(frame), (std::vector<bool>{false, false, true}));
    UnitIconWidgets::SetSkillRarity(nullptr, 302);  // no widget: nothing to do
}

}  // namespace
}  // namespace item_cells_test
