// The guide book: the unit list's filters and order (rarity, job, owned, hidden units), the touch
// area over the last row's empty cells, a cell's colour from the records and the album history,
// its picture and grade from the tables, the symbol filter and marks from the symbol table, the
// tab toggles, and the empty text of a list that filters to nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "base/EnumNames.h"
#include "data/CostumeDataBase.h"
#include "data/DataTestSupport.h"
#include "data/qoLocalization.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/missions/UIGuideBookPopup.h"
#include "state/EquipmentItem.h"
#include "state/Skill.h"
#include "state/PassAttendanceRecords.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "ui/widgets/UnitIconWidgets.h"

namespace guide_book_test {

namespace {

using Book = UIGuideBookPopup;
using R = EUtil::Rarity;

UnitMetaData BookUnit(int32_t id, R rarity, int32_t job) {
    UnitMetaData u;
    u.ID = id;
    u.Rarity = rarity;
    u.JobType = job;
    u.NameID = "Unit_" + std::to_string(id);
    return u;
}

std::vector<int32_t> Ids(const std::vector<UnitMetaData>& rows) {
    std::vector<int32_t> ids;
    for (const auto& u : rows) ids.push_back(u.ID);
    return ids;
}

class GuideBookTest : public LobbyTest {
protected:
    // 1 Normal warrior, owned; 2 Rare berserker, a record that says not owned; 3 Hero warrior,
    // never had; 4 Legend thief, once owned (album history only).
    void SetUp() override {
        LobbyTest::SetUp();
        units = {BookUnit(1, R::Normal, 1), BookUnit(2, R::Rare, 2), BookUnit(3, R::Hero, 1), BookUnit(4, R::Legend, 3)};
        auto owned = std::make_shared<qoDB::Unitinfo>();
        owned->UnitID = 1;
        auto gone = std::make_shared<qoDB::Unitinfo>();
        gone->UnitID = 2;
        gone->IsHave = false;
        t->Units = {owned, gone};
        t->ClearAlbumHistory();
        t->AddAlbumHistoryData(std::make_shared<qoDB::AlbumHistoryInfo>(4, 1, 0, EUtil::ItemType::UnitPiece), false);
    }
    void TearDown() override {
        if (Book* p = Book::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        LobbyTest::TearDown();
    }
    std::vector<UnitMetaData> units;
};

TEST_F(GuideBookTest, TheUnitListFiltersByRarityJobAndOwnershipAndOrdersByRarity) {
    const struct {
        const char* name;
        Book::Filter filter;
        std::vector<int32_t> hidden;
        std::vector<int32_t> ids;
    } cases[] = {
        {"no filter, highest first", {}, {}, {4, 3, 2, 1}},
        {"lowest first", {{}, 0, 1, {}}, {}, {1, 2, 3, 4}},
        {"all among rarities passes every rarity", {{0, 2}, 0, 0, {}}, {}, {4, 3, 2, 1}},
        {"rare and hero", {{2, 3}, 0, 0, {}}, {}, {3, 2}},
        {"owned: a record counts whatever it says", {{}, 1, 0, {}}, {}, {2, 1}},
        {"not owned: the album history does not count", {{}, 2, 0, {}}, {}, {4, 3}},
        {"warriors", {{}, 0, 0, {1}}, {}, {3, 1}},
        {"all jobs", {{}, 0, 0, {0, 3}}, {}, {4, 3, 2, 1}},
        {"a hidden unit", {}, {3}, {4, 2, 1}},
        {"nothing left", {{4}, 0, 0, {1}}, {}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Ids(Book::SortUnitInfo(units, c.filter, *t, c.hidden)), c.ids) << c.name;
}

// The spell list filters by the symbol (index k stands for 1000000 + k, 0 for all) and by the
// spells held; the equipment list by job and by the items held or worn, an equipment cell opening
// its detail wherever it stands.
TEST_F(GuideBookTest, TheSpellAndEquipmentListsFilterBySymbolJobAndWhatIsHeld) {
    const auto spell = [](int32_t id, R rarity, int32_t symbol) {
        SkillData s;
        s.ID = id;
        s.Rarity = rarity;
        s.UseUnitID = symbol;
        return s;
    };
    const std::vector<SkillData> spells = {spell(11, R::Normal, 1000001), spell(12, R::Legend, 1000002), spell(13, R::Rare, 1000002)};
    auto held = std::make_shared<qoDB::Skill>();
    held->SkillID = 13;
    t->HeroSkills = {held};
    const auto spellIds = [&](const Book::Filter& f) {
        std::vector<int32_t> ids;
        for (const auto& s : Book::SortSpellInfo(spells, f, *t)) ids.push_back(s.ID);
        return ids;
    };
    EXPECT_EQ(spellIds({}), (std::vector<int32_t>{12, 13, 11}));
    EXPECT_EQ(spellIds({{}, 0, 0, {2}}), (std::vector<int32_t>{12, 13})) << "the second symbol";
    EXPECT_EQ(spellIds({{}, 0, 1, {0, 1}}), (std::vector<int32_t>{11, 13, 12})) << "all symbols, lowest first";
    EXPECT_EQ(spellIds({{}, 1, 0, {}}), (std::vector<int32_t>{13}));
    EXPECT_EQ(spellIds({{}, 2, 0, {}}), (std::vector<int32_t>{12, 11}));

    const auto equip = [](int32_t id, R rarity, int32_t job) {
        EquipmentData e;
        e.ID = id;
        e.OriginalID = id;
        e.Rarity = rarity;
        e.JobType = static_cast<decltype(e.JobType)>(job);
        return e;
    };
    const std::vector<EquipmentData> equips = {equip(21, R::Hero, 1), equip(22, R::Normal, 2), equip(23, R::Rare, 1)};
    auto worn = std::make_shared<qoDB::EquipmentItem>();
    worn->EquipmentID = 23;
    t->EquipItems.emplace();
    t->EquipItems->push_back(worn);
    const auto equipIds = [&](const Book::Filter& f) {
        std::vector<int32_t> ids;
        for (const auto& e : Book::SortEquipnfo(equips, f, *t)) ids.push_back(e.ID);
        return ids;
    };
    EXPECT_EQ(equipIds({{}, 0, 0, {1}}), (std::vector<int32_t>{21, 23}));
    EXPECT_EQ(equipIds({{}, 1, 0, {}}), (std::vector<int32_t>{23})) << "worn counts as held";
    EXPECT_EQ(equipIds({{2}, 2, 0, {}}), (std::vector<int32_t>{}));

    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Item_GuideBook", nullptr);
    ASSERT_TRUE(go);
    auto* cell = go->GetComponent<UIListItem_Item_GuideBook>();
    cell->Initialize(equips[2], equips);
    EXPECT_TRUE(cell->had);
    cell->OnClick_Enter();
    Frame();
    EXPECT_TRUE(UIItemInfoPopup_Simple::GetActive()) << "outside the guide book too";
    UIItemInfoPopup_Simple::SetActive(false);
    engine::Object::DestroyImmediate(go);
    t->EquipItems.reset();
}

TEST_F(GuideBookTest, TheTouchAreaCoversTheLastRowsEmptyCellsFromTheFifthRowOn) {
    const auto box = Book::ListBoxC(25);
    EXPECT_TRUE(box.enabled);
    EXPECT_FLOAT_EQ(box.x, 220);
    EXPECT_FLOAT_EQ(box.y, -644);
    EXPECT_FLOAT_EQ(box.width, 950);
    EXPECT_FLOAT_EQ(box.height, 270);
    EXPECT_FLOAT_EQ(Book::ListBoxC(31).y, 106 - (5 * 250 - 250));
    for (int32_t count : {0, 23, 24, 30}) EXPECT_FALSE(Book::ListBoxC(count).enabled) << count;

    // On the screen: 25 units place the area, its collider the size of the five empty cells.
    Book::InitUI(Book::GuideTabType::Unit);
    Frame();
    Book* p = Book::GetInst();
    ASSERT_TRUE(p);
    for (int32_t i = 0; i < 25; ++i) p->_totalUnits.push_back(BookUnit(100 + i, R::Normal, 1));
    p->SetSortUnitInfo();
    ASSERT_EQ(p->Cells().size(), 25u);
    ASSERT_TRUE(p->boxC->activeSelf());
    EXPECT_FLOAT_EQ(p->boxC->transform()->localPosition().y, -644);
    auto* collider = p->boxC->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(collider);
    EXPECT_FLOAT_EQ(collider->size.x, 950);
    EXPECT_FLOAT_EQ(collider->size.y, 270);
    EXPECT_FLOAT_EQ(p->boxC->transform()->localScale().x, 1);
    p->_totalUnits.resize(24);
    p->SetSortUnitInfo();
    EXPECT_FALSE(p->boxC->activeSelf());
}

TEST_F(GuideBookTest, ACellIsInColourWhenOwnedOrOnceOwnedAndGreyedOtherwise) {
    const struct {
        int32_t unit;
        bool had;
    } cases[] = {{1, true}, {2, false}, {3, false}, {4, true}};
    for (const auto& c : cases) {
        engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Item_GuideBook", nullptr);
        ASSERT_TRUE(go);
        auto* cell = go->GetComponent<UIListItem_Item_GuideBook>();
        cell->Initialize(units[c.unit - 1]);
        EXPECT_EQ(cell->had, c.had) << c.unit;
        EXPECT_NE(cell->tex_Item->color().r == 1.0f, !c.had) << c.unit;
        EXPECT_FALSE(cell->Nogain->activeSelf());  // unit cells show no not-obtained mark
        EXPECT_FALSE(cell->obj_ActionPoint->activeSelf());
        cell->OnClick_Enter();  // outside the guide book a unit cell opens nothing
        engine::Object::DestroyImmediate(go);
    }
}

TEST_F(GuideBookTest, AnEmptyCatalogueShowsTheEmptyTextOnEachTab) {
    Book::InitUI(Book::GuideTabType::Item);
    Frame();
    Book* p = Book::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->_currentTab, Book::GuideTabType::Item);
    EXPECT_TRUE(p->obj_EmptyText->activeSelf());
    EXPECT_FALSE(p->boxC->activeSelf());
    p->OnClick_SpellTab();
    EXPECT_EQ(p->totalToggle_JobSymbol->TotalToggles.front().key, UITotalToggle::TotalToggleKey::Symbol);
    EXPECT_TRUE(p->list_GuideBookList[5]->gameObject()->activeSelf());  // the fifth symbol's row
    EXPECT_TRUE(p->obj_EmptyText->activeSelf());
    p->OnClick_UnitTab();
    EXPECT_EQ(p->totalToggle_JobSymbol->TotalToggles.front().key, UITotalToggle::TotalToggleKey::Job);
}


// A cell takes the tables' item reference: the unit's small icon, its grade on the frame and on
// the grade widget, where only that grade's look shows.
TEST_F(GuideBookTest, ACellDrawsTheTablesPictureAndGrade) {
    UnitDataBase::I().InitDataTable(ReadTableFixture("unit"));
    const auto row = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(row);
    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Item_GuideBook", nullptr);
    ASSERT_TRUE(go);
    auto* cell = go->GetComponent<UIListItem_Item_GuideBook>();
    cell->Initialize(*row);
    EXPECT_EQ(cell->tex_Item->spriteName(), row->Icon + "_S");
    const std::string grade = base::EnumToString(row->Rarity);
    EXPECT_EQ(cell->spr_Frame->spriteName(), "Grade_Frame_" + grade);
    for (engine::GameObject* look : UnitIconWidgets::RarityObjsOf(cell->rarity.get()))
        EXPECT_EQ(look->activeSelf(), look->name() == "Rarity_" + grade) << look->name();
    EXPECT_EQ(cell->label_Name->text(), qoLocalization::Get(row->NameID));
    engine::Object::DestroyImmediate(go);
    UnitDataBase::ResetInstanceForTests();
}

// The spell tab's filter rows read the symbol table (row 0 is "all"); a spell cell marks its
// symbol, and a symbol cell shows the symbol without a frame. The tab toggle of the shown tab is
// the one on, and the other tabs' rows are the jobs again.
TEST_F(GuideBookTest, TheSpellTabsSymbolsComeFromTheSymbolTable) {
    SymbolDataBase::I().InitDataTable(ReadTableFixture("symbol"));
    Book::InitUI(Book::GuideTabType::Spell);
    Frame();
    Book* p = Book::GetInst();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->uToggleSpell->value());
    EXPECT_FALSE(p->uToggleUnit->value());
    EXPECT_FALSE(p->uToggleItem->value());
    UIListItem_GuideBookList* all = p->list_GuideBookList[0].get();
    EXPECT_EQ(all->tex_GuideOn->spriteName(), "Icon_All");
    EXPECT_EQ(all->label_GuideOn->text(), qoLocalization::Get("Txt_All"));
    for (int32_t i = 1; i <= 5; ++i) {
        const auto symbol = SymbolDataBase::I().GetSkillSymbolData(1000000 + i);
        ASSERT_TRUE(symbol);
        UIListItem_GuideBookList* r = p->list_GuideBookList[static_cast<size_t>(i)].get();
        EXPECT_EQ(r->tex_GuideOn->spriteName(), symbol->icon) << i;
        EXPECT_EQ(r->tex_GuideOff->spriteName(), symbol->icon) << i;
        EXPECT_EQ(r->label_GuideOff->text(), UnitFormulas::GetSymbolText(1000000 + i)) << i;
    }

    engine::GameObject* go = engine::Templates::Instantiate("listitem/ListItem_Item_GuideBook", nullptr);
    ASSERT_TRUE(go);
    auto* cell = go->GetComponent<UIListItem_Item_GuideBook>();
    SkillData spell;
    spell.ID = 77;
    spell.UseUnitID = 1000002;
    cell->Initialize(spell);
    EXPECT_TRUE(cell->obj_Symbol->activeSelf());
    EXPECT_EQ(cell->tex_Symbol->spriteName(), SymbolDataBase::I().GetSkillSymbolData(1000002)->icon);
    cell->Initialize(EUtil::SkillDeckType::Dark);
    EXPECT_FALSE(cell->spr_Frame->gameObject()->activeSelf());
    EXPECT_EQ(cell->tex_Item->spriteName(), SymbolDataBase::I().GetSkillSymbolData(1000003)->icon);
    EXPECT_EQ(cell->label_Name->text(), UnitFormulas::GetSymbolText(1000003));
    engine::Object::DestroyImmediate(go);

    p->OnClick_ItemTab();
    EXPECT_TRUE(p->uToggleItem->value());
    EXPECT_FALSE(p->uToggleSpell->value());
    EXPECT_EQ(p->list_GuideBookList[1]->tex_GuideOn->spriteName(), "Icon_Job_Warrior");
    SymbolDataBase::ResetInstanceForTests();
}

}  // namespace

}  // namespace guide_book_test
