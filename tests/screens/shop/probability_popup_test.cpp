// The probability popup: results grouped under their rarity's title and total, two to a row, and
// the equipment option view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "data/InfoDataBase.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"

namespace probability_popup_test {

namespace {

// Loads small hand-written ratio tables, opens the popup on one id and reads back the row objects
// it built. SetUp supplies ids 901 to 903, one for each kind of result, and the spell test loads a
// table of its own before opening. In the results rows[0] is the rarity's title, and the entries
// follow in the left and right halves of the later rows. The popup fills its rows while opening,
// so the table must be in place first.
std::string Row(int id, int entryType, int entryID, double value, const char* ratio, int order) {
    // The value goes through std::to_string, so 0.05 is written as 0.050000, while the ratio stays
    // a quoted string and keeps its own form, such as "10.0".
    return R"({"id":)" + std::to_string(id) + R"(,"type":1,"entryType":)" + std::to_string(entryType) +
           R"(,"entryID":)" + std::to_string(entryID) + R"(,"number":1,"entryValue":)" + std::to_string(value) +
           R"(,"ratio":")" + ratio + R"(","order":)" + std::to_string(order) + "}";
}

class ProbabilityPopupTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        std::string rows;
        // Orders run against the table, 5 down to 1 for amounts 100 to 104, so a popup that kept
        // table order would show 100 first.
        for (int i = 0; i < 5; ++i) rows += (i ? "," : "") + Row(901, 1, 1, 100 + i, "10.0", 5 - i);
        // Both rows name the same entry and differ in amount, 20 against 10, so any difference
        // between the two halves comes from the amount and not the unit.
        rows += "," + Row(902, 2, 1001, 20, "1.5", 1) + "," + Row(902, 2, 1001, 10, "2.5", 2);
        // One option of each form: 100 is shown as a percent and 1000 as a fixed value.
        rows += "," + Row(903, 0, 100, 0.05, "50", 1) + "," + Row(903, 0, 1000, 30, "50", 2);
        InfoDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"ratioInfo":[)" + rows + R"(],"ratioInfoTotal":[{"id":902,"type":1,"rarity":0,"ratiostr":"4.0"}]})"));
    }
    void TearDown() override {
        // The popup is closed and a frame is run while its table is still loaded; only then is the
        // database reset.
        UIProbabilityInfoPopup::SetActive(false);
        Frame();
        InfoDataBase::ResetInstanceForTests();
        ShopTest::TearDown();
    }
    static UIProbabilityInfoPopup* Open(int id, UIProbabilityInfoPopup::ProbabilityInfoType type =
                                                    UIProbabilityInfoPopup::ProbabilityInfoType::Default) {
        // No frame runs between opening and reading the instance, so the tests see the rows as
        // Open left them.
        UIProbabilityInfoPopup::Open(id, type);
        return UIProbabilityInfoPopup::GetInst();
    }
};

TEST_F(ProbabilityPopupTest, FiveResultsOfOneRarityTakeATitleAndThreeRowsTheLastHalfEmpty) {
    UIProbabilityInfoPopup* p = Open(901);
    ASSERT_TRUE(p);
    // One title, then 104 and 103, 102 and 101, and 100 alone: four rows for five results.
    ASSERT_EQ(p->rows.size(), 4u);
    EXPECT_EQ(p->rows[0]->type, UIListItem_Probability::UIType::Title);
    EXPECT_EQ(p->rows[0]->label_Rate->text(), "(%)");  // no total for the rarity
    EXPECT_TRUE(p->rows[2]->right.obj->activeSelf());
    EXPECT_FALSE(p->rows[3]->right.obj->activeSelf());
    // Sorted by order: the row of order 1 (amount 104) comes first.
    EXPECT_EQ(p->rows[1]->left.num->text(), "104");
}

TEST_F(ProbabilityPopupTest, TwentyUnitPiecesAreTheWholeUnitAndFewerArePieces) {
    UIProbabilityInfoPopup* p = Open(902);
    ASSERT_TRUE(p);
    ASSERT_GE(p->rows.size(), 2u);
    // The two results share the last row, with order 1 (amount 20) on the left and order 2 (amount
    // 10) on the right.
    const auto& row = p->rows.back();
    // A unit shows its portrait, never the item icon.
    for (const auto* half : {&row->left, &row->right}) {
        EXPECT_TRUE(half->objChar->activeSelf());
        EXPECT_FALSE(half->objItem->activeSelf());
    }
    EXPECT_FALSE(row->left.objCharPiece->activeSelf());
    EXPECT_TRUE(row->right.objCharPiece->activeSelf());
    EXPECT_NE(row->left.name->text(), row->right.name->text());
    EXPECT_EQ(row->left.rate->text(), "(1.5%)");
}

TEST_F(ProbabilityPopupTest, AnItemResultShowsItsIconAndNoPieceOrSymbolMark) {
    UIProbabilityInfoPopup* p = Open(901);
    ASSERT_TRUE(p);
    ASSERT_GE(p->rows.size(), 2u);
    const UIListItem_Probability::Half& h = p->rows[1]->left;
    EXPECT_TRUE(h.objItem->activeSelf());
    EXPECT_FALSE(h.objChar->activeSelf());
    EXPECT_FALSE(h.objItemPiece->activeSelf());
    EXPECT_FALSE(h.objSymbol->activeSelf());
}

TEST_F(ProbabilityPopupTest, SpellPiecesShowTheSpellsRarityFrameAndThePieceMark) {
    // The spell's rarity comes from the skill table, so it is loaded before the popup opens.
    SkillDataBase::I().InitDataTable(PeerTable("skill.json"));
    InfoDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"ratioInfo":[)" + Row(904, 3, 200501, 10, "5", 1) + "," + Row(904, 3, 200501, 20, "5", 2) +
        R"(],"ratioInfoTotal":[]})"));
    UIProbabilityInfoPopup* p = Open(904);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->rows.size(), 2u);  // a rare title and one row
    EXPECT_EQ(p->rows[0]->label_Grade->text(), qoLocalization::Get("Txt_Probability_Lab_Rare"));
    const auto& row = p->rows[1];
    for (const auto* half : {&row->left, &row->right}) {
        EXPECT_TRUE(half->objItem->activeSelf());
        // Collecting every lit frame, instead of testing one, also fails the test when a second
        // rarity frame is left on.
        std::vector<std::string> frames;
        for (engine::GameObject* f : UnitIconWidgets::RarityObjsOf(half->rarity.get()))
            if (f->activeSelf()) frames.push_back(f->name());
        EXPECT_EQ(frames, std::vector<std::string>{"Rarity_Rare"});
    }
    EXPECT_TRUE(row->left.objItemPiece->activeSelf());
    EXPECT_FALSE(row->right.objItemPiece->activeSelf());  // twenty pieces are the whole spell
    SkillDataBase::ResetInstanceForTests();
}

// An option reads its name, a blank and its value as the equipment screens write it: a percent
// option x 100 with one decimal, a fixed one with one decimal in its own form.
TEST_F(ProbabilityPopupTest, EquipmentOptionsShowTheirNameAndValueAsTheEquipmentScreensDo) {
    TextStore::EnsureLoaded();
    // Each installed text carries one entry per table language, so the expected strings hold
    // whichever language is selected.
    const size_t n = TextStore::TableLanguages().size();
    TextStore::Install({{"Dat_Equip_Option_100", std::vector<std::string>(n, "Attack")},
                        {"Dat_Equip_Option_1000", std::vector<std::string>(n, "Block")},
                        {"Dat_Equip_Option_percent_simple", std::vector<std::string>(n, "{0}%")},
                        {"Dat_Equip_Option_fixed_simple", std::vector<std::string>(n, "+{0}")}});
    UIProbabilityInfoPopup* p = Open(903, UIProbabilityInfoPopup::ProbabilityInfoType::EquipOption);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->rows.size(), 2u);
    // An option has no picture.
    EXPECT_FALSE(p->rows[1]->left.objChar->activeSelf() || p->rows[1]->left.objItem->activeSelf());
    // 0.05 x 100 gives 5.0, which the percent form turns into "5.0%"; on the other half 30 becomes
    // "30.0" and then "+30.0".
    EXPECT_EQ(p->rows[1]->left.name->text(), "Attack 5.0%");
    EXPECT_EQ(p->rows[1]->right.name->text(), "Block +30.0");
    EXPECT_EQ(p->rows[1]->left.rate->text(), "(50%)");
    // The split is not a single threshold on the id: 100 and 1600 are percent options, while 1000
    // between them is fixed.
    EXPECT_TRUE(UIListItem_Probability::IsEquipOptionPercent(1600));
    EXPECT_FALSE(UIListItem_Probability::IsEquipOptionPercent(1000));
    // Drops the installed texts so later tests do not read them.
    TextStore::ResetForTests();
}

}  // namespace

}  // namespace probability_popup_test
