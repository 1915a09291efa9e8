// The almighty piece exchange popup: the count it allows, its amounts, the request and the
// refresh by the exchange reply.
#include <gtest/gtest.h>

#include "data/ItemTables.h"
#include "engine/ui/UILabel.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIGlobalPieceExchangePopup.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitScreensTestSupport.h"
#include "ui/widgets/SliderBtnComponent.h"

namespace piece_exchange_test {

namespace {

// The almighty unit piece of rarity 3 (the fixture units' rarity).
constexpr int32_t kAlmighty = 1700013;

// SetUp installs a small item table and TearDown resets it. The popup is a single instance reached
// through static calls, so a test can leave it open and the fixture closes it.
class PieceExchangeTest : public UnitScreensTest {
protected:
    void SetUp() override {
        UnitScreensTest::SetUp();
        // The adjacent raw strings join into one JSON text. Both rows have rarity 3 and differ in
        // pieceType, so rarity alone cannot pick the right almighty piece.
        ItemListDatabase::I().InitDataTable(SocketJSONObject::Create(
            R"({"globalPiece":[{"itemType":17,"itemId":1700013,"pieceType":1,"rarity":3,"nameId":"Item_GP_13",)"
            R"("descId":"","icon":"Icon_GP"},{"itemType":17,"itemId":1700023,"pieceType":2,"rarity":3,)"
            R"("nameId":"Item_GP_23","descId":"","icon":"Icon_GP"}]})"));
    }
    void TearDown() override {
        // Undoes SetUp in reverse order. The popup is closed, and a frame run, while the item
        // table still exists; the base fixture goes last.
        UIGlobalPieceExchangePopup::SetActive(false);
        Frame();
        ItemListDatabase::ResetInstanceForTests();
        UnitScreensTest::TearDown();
    }
    // Sets the held count and does not add to it: the case table goes 3, 50, 5, 5, 0 and the popup
    // must report just that number each time.
    void GiveAlmighty(int32_t n) { t->LocalSetItemCount(0, kAlmighty, EUtil::ItemType::GlobalPiece, n, 0); }
    // 1001 at grade 1: its next grade asks 20 pieces.
    UIGlobalPieceExchangePopup* OpenFor(int32_t pieces) {
        // The pieces are written before the popup opens, because the texts and the maximum are
        // checked right after the opening frame.
        Record(1001)->Piece(pieces);
        UIGlobalPieceExchangePopup::SetActive(true, Record(1001));
        Frame();
        UIGlobalPieceExchangePopup* p = UIGlobalPieceExchangePopup::GetInst();
        // An ASSERT cannot be used in a function that returns a value, so callers must check the
        // returned pointer before they use it.
        EXPECT_TRUE(p);
        return p;
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); }
    std::vector<std::string> ExchangeEmits() const {
        std::vector<std::string> out;
        // Keeps the messages that start with the event name. The list covers everything recorded
        // so far, so a size of 1 also proves that nothing was sent twice.
        for (const auto& e : Emits())
            if (e.rfind("lobby:globalPieceExchange", 0) == 0) out.push_back(e);
        return out;
    }
};

// The maximum is the smaller of the almighty pieces held and the pieces still lacking out of 20,
// and never below 0. With 50 held and 15 pieces it is min(50, 5) = 5; with 26 pieces the lack
// would be -6, so it is 0.
TEST_F(PieceExchangeTest, TheCountIsBoundByTheHeldAlmightyPiecesAndWhatTheGradeLacks) {
    struct Case {
        const char* name;
        int32_t almighty, pieces, max;
    };
    const Case cases[] = {
        {"3 held, 10 lacking", 3, 10, 3},
        {"50 held, 5 lacking", 50, 15, 5},
        {"nothing lacking", 5, 20, 0},
        {"more than enough pieces", 5, 26, 0},
        {"no almighty pieces", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GiveAlmighty(c.almighty);
        UIGlobalPieceExchangePopup* p = OpenFor(c.pieces);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->MaterialID(), kAlmighty);
        EXPECT_EQ(p->GPieceAmount(), c.almighty);
        EXPECT_EQ(p->pieceSlider->MaxCount(), c.max);
        // A freshly opened popup has nothing selected, so the disabled button shows even where the
        // maximum is above 0.
        EXPECT_FALSE(Shown(p->changeButton));
        EXPECT_TRUE(Shown(p->changeButtonDis));
        EXPECT_EQ(p->needCount->text(), "Dat_Unit_1001 (" + std::to_string(c.pieces) + "/20)");
        p->pieceSlider->SetSelectCount(c.max + 1);  // clamped to the maximum
        EXPECT_LE(p->pieceSlider->SelectCount(), c.max);
        UIGlobalPieceExchangePopup::SetActive(false);
        Frame();
    }
    // Opening the popup and moving the slider stay local; no request may have left in any of the
    // rounds.
    EXPECT_TRUE(ExchangeEmits().empty());
}

TEST_F(PieceExchangeTest, SelectingShowsWhatIsLeftInRedAndWhatComesInGreenThenSendsTheExchange) {
    GiveAlmighty(5);
    // With 5 held and 10 lacking, the maximum is 5, the second number of "2/5" below.
    UIGlobalPieceExchangePopup* p = OpenFor(10);
    ASSERT_TRUE(p);
    p->OnClick_Exchange();  // nothing chosen: nothing sent
    EXPECT_TRUE(ExchangeEmits().empty());
    p->pieceSlider->OnClick_AddButton();
    p->pieceSlider->OnClick_AddButton();
    EXPECT_EQ(p->pieceSlider->SelectCount(), 2);
    EXPECT_EQ(p->pieceLabel->text(), "2/5");
    // 5 held minus 2 selected leaves 3, and the target gains 2. These are previews; the record
    // changes when the reply arrives.
    EXPECT_EQ(p->globalPieceAmount->text(), "3");
    EXPECT_EQ(p->globalPieceAmount->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(p->targetAmount->text(), "2");
    EXPECT_EQ(p->targetAmount->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(Shown(p->changeButton));
    EXPECT_FALSE(Shown(p->changeButtonDis));
    p->OnClick_Exchange();
    ASSERT_EQ(ExchangeEmits().size(), 1u);
    // The whole message is compared as text, so the order of the JSON keys counts too.
    EXPECT_EQ(ExchangeEmits()[0],
              R"(lobby:globalPieceExchange {"targetId":1001,"materialId":1700013,"count":2})");

    // The reply stores the new counts and refills the popup with the trade shown.
    Recv("lobby:globalPieceExchange",
         R"({"res":0,"data":{"updateInfos":{"items":[{"itemType":17,"itemId":1700013,"freeAmount":3,)"
         R"("paidAmount":0},{"itemType":2,"itemId":1001,"freeAmount":12,"paidAmount":0}],"costumes":[]}}})");
    Frame();
    // The amounts in the reply are new totals, not differences: 10 + 2 = 12 unit pieces and 5 - 2
    // = 3 almighty ones.
    EXPECT_EQ(Record(1001)->Piece(), 12);
    EXPECT_EQ(p->GPieceAmount(), 3);
    EXPECT_TRUE(Shown(p->fxGetChar));
    // The traded count of 2 must still be shown although the same refresh puts the selection back
    // to 0.
    EXPECT_EQ(p->getCharPieceAmount->text(), "2");
    EXPECT_EQ(p->needCount->text(), "Dat_Unit_1001 (12/20)");
    // The limit is worked out again from the new counts: min(3, 20 - 12) = 3.
    EXPECT_EQ(p->pieceSlider->MaxCount(), 3);
    EXPECT_EQ(p->pieceSlider->SelectCount(), 0);
    EXPECT_FALSE(Shown(p->changeButton));
}

// The detail popup under the exchange follows the reply: its elevate pane shows the pieces held now.
// The buttons a player taps: each tap moves the count by one, however often the popup opens.
TEST_F(PieceExchangeTest, ATapOnPlusOrMinusMovesTheCountByOne) {
    GiveAlmighty(5);
    // The second round is the point of the loop: if opening the popup added another click handler,
    // one tap would then move the count by 2.
    for (int open = 0; open < 2; ++open) {
        UIGlobalPieceExchangePopup* p = OpenFor(10);
        ASSERT_TRUE(p);
        // Goes through the button itself and not the slider's OnClick_AddButton, so the wiring
        // between them is tested as well.
        p->pieceSlider->addButton->OnClick();
        EXPECT_EQ(p->pieceSlider->SelectCount(), 1);
        EXPECT_EQ(p->pieceLabel->text(), "1/5");
        p->pieceSlider->addButton->OnClick();
        p->pieceSlider->minusButton->OnClick();
        EXPECT_EQ(p->pieceSlider->SelectCount(), 1);
        EXPECT_EQ(p->targetAmount->text(), "1");
        UIGlobalPieceExchangePopup::SetActive(false);
        Frame();
    }
}

TEST_F(PieceExchangeTest, TheReplyRedrawsTheDetailPopupsElevatePaneWithTheNewPieces) {
    GiveAlmighty(10);
    Record(1001)->Piece(10);
    UIChInfoShowPopup::SetActive(true);
    UIChInfoShowPopup* detail = UIChInfoShowPopup::GetInst();
    ASSERT_TRUE(detail);
    // The detail popup is filled while the unit has 10 pieces, so a pane that is not redrawn later
    // cannot show 20.
    detail->Initialize(*UnitDataBase::GetUnitMetaData(1001), {*UnitDataBase::GetUnitMetaData(1001)}, false,
                       EUtil::InfoPopupType::My, false, 0, ::GameMode::None, 1, 1);
    Frame();
    UIGlobalPieceExchangePopup* p = OpenFor(10);
    ASSERT_TRUE(p);
    // Ten steps reach the maximum, min(10 held, 10 lacking).
    for (int i = 0; i < 10; ++i) p->pieceSlider->OnClick_AddButton();
    p->OnClick_Exchange();
    ASSERT_EQ(ExchangeEmits().size(), 1u);
    Recv("lobby:globalPieceExchange",
         R"({"res":0,"data":{"updateInfos":{"items":[{"itemType":17,"itemId":1700013,"freeAmount":0,)"
         R"("paidAmount":0},{"itemType":2,"itemId":1001,"freeAmount":20,"paidAmount":0}],"costumes":[]}}})");
    Frame();
    ASSERT_TRUE(UIChInfoShowPopup::GetActive());
    EXPECT_TRUE(detail->ElevatePaneShown());
    UnitInfoElevateComponent* pane = detail->UnitInfoElevateCom.get();
    ASSERT_TRUE(pane);
    // 10 + 10 = 20. The test calls nothing on the detail popup after the reply except getters, so
    // the new text has to come from the reply's own refresh.
    EXPECT_EQ(pane->label_NeedPiece->text(), "20/20");
    // The fixture's TearDown closes the exchange popup but not this one, so the test does it.
    UIChInfoShowPopup::SetActive(false);
    Frame();
}

TEST_F(PieceExchangeTest, ASpellUsesTheSpellAlmightyPieceAndItsEngraveStep) {
    SkillDataBase::I().InitDataTable(Fixture("skill.json"));
    auto spell = t->HeroSkills.front();
    // Passing a skill in place of a unit record is what switches the popup to its spell form.
    UIGlobalPieceExchangePopup::SetActive(true, spell);
    Frame();
    UIGlobalPieceExchangePopup* p = UIGlobalPieceExchangePopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->PieceType(), EUtil::GlobalPieceType::GlobalPieceSpell);
    EXPECT_TRUE(Shown(p->upgradeSpell));
    EXPECT_FALSE(Shown(p->upgradeChar));
}

}  // namespace

}  // namespace piece_exchange_test
