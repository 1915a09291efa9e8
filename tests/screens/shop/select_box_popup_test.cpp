// The choose-one box: its rewards from the box's reward group, the count capped by the boxes held
// and the one-time limit, the choice (the first of two equal entries) and the use request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopTestSupport.h"
#include "data/BoxDispatchTables.h"
#include "data/ItemTables.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UIDriver.h"
#include "screens/shop/summon/UISelectBoxPopup.h"
#include "screens/units/UnitInfoPanels.h"
#include "state/UnitStat.h"
#include "engine/ui/UIWidget.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace select_box_popup_test {

namespace {

class SelectBoxPopupTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        BoxDataBase::Register();
        BoxDataBase::I().InitDataTable(PeerTable("box.json"));
        ItemDataBase::Register();
        ItemDataBase::I().InitDataTable(PeerTable("rewardPreview.json"));
    }
    void TearDown() override {
        UISelectBoxPopup::SetActive(false);
        Frame();
        BoxDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        ShopTest::TearDown();
    }
    static std::shared_ptr<qoDB::ItemInfo> Box(int32_t id, int32_t held) {
        auto box = std::make_shared<qoDB::ItemInfo>();
        box->ItemType = EUtil::ItemType::ConfirmBox;
        box->ItemID = id;
        box->ID = 55;
        box->FreeAmount = held;
        return box;
    }
    UISelectBoxPopup* Open(int32_t id, int32_t held, int32_t limit) {
        UISelectBoxPopup::SetActive(true);
        UISelectBoxPopup* p = UISelectBoxPopup::GetInst();
        p->Initialize(Box(id, held), limit);
        Frame();
        return p;
    }
};

TEST_F(SelectBoxPopupTest, TheCountIsCappedByTheBoxesHeldAndTheOneTimeLimit) {
    const struct {
        int32_t held, limit, max;
    } cases[] = {{3, 10, 3}, {50, 10, 10}};
    for (const auto& c : cases) {
        UISelectBoxPopup* p = Open(1800001, c.held, c.limit);
        EXPECT_EQ(p->slider->MaxCount(), c.max);
        EXPECT_EQ(p->label_SliderCount->text(), "1 / " + std::to_string(c.max));
        p->slider->SetSelectCount(2);
        EXPECT_EQ(p->label_SliderCount->text(), "2 / " + std::to_string(c.max));
    }
}

TEST_F(SelectBoxPopupTest, UseNeedsAChoiceThenSendsTheBoxTheChoiceAndTheCount) {
    UISelectBoxPopup* p = Open(1800001, 5, 10);
    ASSERT_EQ(p->itemList.size(), 2u);
    EXPECT_TRUE(p->obj_UseBtn_Dis->activeSelf());
    EXPECT_FALSE(p->obj_UseBtn->activeSelf());
    p->OnClick_Use_Dis();
    Frame();
    EXPECT_EQ(ToastText(), qoLocalization::Get("Txt_Confirm_Box_Select"));
    // Two entries of one item: the second row chooses the first.
    p->ListItemClick(1);
    EXPECT_EQ(p->selectIndex, 0);
    EXPECT_TRUE(p->obj_UseBtn->activeSelf());
    p->slider->SetSelectCount(3);
    p->OnClick_Use();
    ASSERT_FALSE(manager->savedEmits.empty());
    const auto& sent = manager->savedEmits.back();
    EXPECT_EQ(sent.ev, "lobby:confirmBoxOpen");
    EXPECT_EQ(sent.data->GetFieldInt("id", 0), 55);
    EXPECT_EQ(sent.data->GetFieldInt("itemId", 0), 1);
    EXPECT_EQ(sent.data->GetFieldInt("count", 0), 3);
}

TEST_F(SelectBoxPopupTest, ABoxWithoutItsRowListsNothingAndOnlyToasts) {
    UISelectBoxPopup* p = Open(1899999, 5, 10);
    EXPECT_TRUE(p->itemList.empty());
    p->OnClick_Use();
    EXPECT_TRUE(p->obj_UseBtn_Dis->activeSelf());
    for (const auto& e : manager->savedEmits) EXPECT_NE(e.ev, "lobby:confirmBoxOpen");
}

// Holding a unit entry shows the press card with that unit as it would come; the release hides
// it. Entries of other kinds have no press card.
TEST_F(SelectBoxPopupTest, HoldingAUnitEntryShowsTheUnitsPressCard) {
    {
        std::ifstream in(std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json");
        std::stringstream text;
        text << in.rdbuf();
        UnitDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    }
    struct ResetUnits {
        ~ResetUnits() { UnitDataBase::ResetInstanceForTests(); }
    } resetUnits;
    BoxDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"box": [], "timeBox": [], "confirmBox": [{"id": 1800002, "name": "CBox_N", "desc": "CBox_D",
            "rarity": 3, "icon": "CBox", "rewardGroupId": 7002}]})"));
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview": [{"rewardGroupId": 7002, "itemType": 1, "itemId": 1, "freeAmount": 100, "paidAmount": 0},
            {"rewardGroupId": 7002, "itemType": 2, "itemId": 1001, "freeAmount": 10, "paidAmount": 0}],
            "rewardPreviewItem": []})"));
    UISelectBoxPopup* p = Open(1800002, 5, 10);
    ASSERT_EQ(p->rows.size(), 2u);
    UnitInfoPressCom* card = p->unitinfoCom.get();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_FALSE(engine::ui::UIDriver::Find(p->rows[0].get(), "btn_Select")->GetComponent<UnitInfoPressTrigger>());
    auto* hold = engine::ui::UIDriver::Find(p->rows[1].get(), "btn_Select")->GetComponent<UnitInfoPressTrigger>();
    ASSERT_TRUE(hold);
    hold->OnPress(true);
    EXPECT_TRUE(card->gameObject()->activeSelf());
    EXPECT_EQ(card->label_CharName->text(), qoLocalization::Get("Dat_Unit_1001"));
    // Level 1, grade 0: the level-1 stats of the unit.
    const auto stat = UnitStat::GetStatValue(1001, false, 1, 0, 0, 1.0f, 1.0f);
    ASSERT_TRUE(stat);
    EXPECT_EQ(card->label_AP->text(), std::to_string(static_cast<int32_t>(stat->ap)));
    EXPECT_EQ(card->label_HP->text(), std::to_string(static_cast<int32_t>(stat->hp)));
    EXPECT_FALSE(card->label_BattlePower->text().empty());
    hold->OnPress(false);
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(p->selectIndex, -1) << "a hold chooses nothing";
}

}  // namespace

}  // namespace select_box_popup_test
