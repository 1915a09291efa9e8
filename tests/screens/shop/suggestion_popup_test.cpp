// The summon result's suggestion popup (ranked rows, a row's unit detail over the summon screen,
// nothing for an empty list) and the summon dialogue's line read from the unit's story row.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ShopTestSupport.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UILabel.h"
#include "screens/shop/summon/GachaPlayComponent.h"
#include "screens/shop/summon/UIUSuggestionPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "support/SourcePath.h"

namespace suggestion_popup_test {

namespace {

// Drives the suggestion popup and the summon dialogue step through their public calls and reads
// the widgets they leave behind. The popup tests feed JSON to Open, run a frame and then look at
// the singleton's state, with Rows collecting the visible rows in list order. The dialogue test
// swaps one story line into the unit table before it plays the step. The popups are shared
// singletons, so TearDown closes them between tests.
class SuggestionPopupTest : public ShopTest {
protected:
    // Closes both popups and destroys the tests' own objects, then runs a frame while the base
    // fixture is still up. ShopTest::TearDown therefore has to stay last.
    void TearDown() override {
        UIChInfoShowPopup::SetActive(false);
        UIUSuggestionPopup::SetActive(false);
        for (engine::GameObject* go : made) engine::Object::Destroy(go);
        Frame();
        ShopTest::TearDown();
    }
    // Needs an existing popup, since GetInst's result is used unchecked. Inactive items are left
    // out, so the size counts shown rows only; the pointers still belong to the scene.
    std::vector<UIListItem_KnightSuggestion*> Rows() const {
        std::vector<UIListItem_KnightSuggestion*> out;
        UIUSuggestionPopup* p = UIUSuggestionPopup::GetInst();
        for (const auto& item : p->svView->Items())
            if (item.get() && item->gameObject()->activeSelf())
                out.push_back(item->gameObject()->GetComponent<UIListItem_KnightSuggestion>());
        return out;
    }
    // Objects a test creates outside the popups; TearDown destroys them, so a test must not
    // destroy them itself.
    std::vector<engine::GameObject*> made;
};

TEST_F(SuggestionPopupTest, RowsAreRankedByNumberAndARowOpensItsUnitsDetail) {
    // The input order is 3, 1, 2, so sorting by "no" puts unit 1001 at rows[0], the unknown 99999
    // at rows[1] and 1003 at rows[2].
    UIUSuggestionPopup::Open(SocketJSONObject::Create(
        R"([{"no": 3, "type": 1, "id": 1003, "text": "Txt_Suggest_C"},
            {"no": 1, "type": 1, "id": 1001, "text": "Txt_Suggest_A"},
            {"no": 2, "type": 1, "id": 99999, "text": "Txt_Suggest_B"}])"));
    Frame();
    ASSERT_TRUE(UIUSuggestionPopup::GetActive());
    const auto rows = Rows();
    // Must be an ASSERT: the lines below index the vector up to 2.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->label_Rank->text(), "1");
    EXPECT_EQ(rows[1]->label_Rank->text(), "2");
    EXPECT_EQ(rows[2]->label_Rank->text(), "3");
    ASSERT_TRUE(rows[0]->metaData);
    EXPECT_EQ(rows[0]->metaData->ID, 1001);
    EXPECT_FALSE(rows[0]->label_CharName->text().empty());
    // A unit the tables do not know shows its rank only, and its tap does nothing.
    EXPECT_FALSE(rows[1]->metaData);
    EXPECT_TRUE(rows[1]->label_CharName->text().empty());
    rows[1]->OnClick_CharInfo();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
    // The detail shows alone over the list.
    rows[0]->OnClick_CharInfo();
    Frame();
    EXPECT_TRUE(UIChInfoShowPopup::GetActive());
    EXPECT_FALSE(UIUSuggestionPopup::GetInst()->gameObject()->activeSelf());
    // Closing the detail brings the list back.
    UIChInfoShowPopup::GetInst()->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIChInfoShowPopup::GetActive());
    EXPECT_TRUE(UIUSuggestionPopup::GetInst()->gameObject()->activeSelf());
}

TEST_F(SuggestionPopupTest, AnEmptyOrMalformedListOpensNothing) {
    // An empty array, an object in place of an array, and an array whose elements are not objects.
    for (const char* list : {"[]", "{}", "[1, 2]"}) {
        UIUSuggestionPopup::Open(SocketJSONObject::Create(list));
        Frame();
        EXPECT_FALSE(UIUSuggestionPopup::GetActive()) << list;
    }
    UIUSuggestionPopup::Open(nullptr);
    EXPECT_FALSE(UIUSuggestionPopup::GetActive());
}

TEST_F(SuggestionPopupTest, TheSummonDialogueSaysTheUnitsStoryLineAndEndsForAUnitWithoutAStoryRow) {
    // Story 7's got-unit line in the table's "animation|voice|text" form.
    {
        std::ifstream in(SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json",
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string rows = text.str();
        const std::string from = R"("obtainUnit": "o", "obtainUnitSub": "os")";
        const size_t at = rows.find(from);
        // The match is exact, spacing included. If the fixture's text changes, the test stops
        // here, because replace would throw at npos.
        ASSERT_NE(at, std::string::npos);
        rows.replace(at, from.size(), R"("obtainUnit": "Ani|V_Get|Glad_to_join", "obtainUnitSub": "")");
        UnitDataBase::I().InitDataTable(SocketJSONObject::Create(rows));
    }
    made.push_back(engine::GameObject::Create("steps"));
    auto* step = GachaPlayComponent_UIGachaDialogue::Make(*made.back());
    ASSERT_TRUE(step);
    const auto withStory = UnitDataBase::GetUnitMetaData(1001);  // story 7
    ASSERT_TRUE(withStory && UnitDataBase::GetUnitStoryData(withStory->StoryID));
    step->Play(*withStory);
    EXPECT_FALSE(step->IsEnd);
    // Of the three parts split at "|", only the last reaches the label.
    EXPECT_EQ(step->label_Dialogue->text(), "Glad_to_join");

    const auto without = UnitDataBase::GetUnitMetaData(1003);  // no story row
    ASSERT_TRUE(without && !UnitDataBase::GetUnitStoryData(without->StoryID));
    // Cleared by hand so that the true value below can only come from the second Play.
    step->IsEnd = false;
    step->Play(*without);
    EXPECT_TRUE(step->IsEnd);
}

}  // namespace

}  // namespace suggestion_popup_test
