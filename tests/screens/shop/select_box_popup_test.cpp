// The choose-one box: its rewards from the box's reward group, the count capped by the boxes held
// and the one-time limit, the choice (the first of two equal entries) and the use request; the
// press-and-hold panels of a held reward.
#include <gtest/gtest.h>

#include "engine/ui/UIDriver.h"

#include <memory>
#include <string>

#include "ShopTestSupport.h"
#include "data/BoxDispatchTables.h"
#include "data/ItemTables.h"
#include "engine/Physics.h"
#include "engine/ui/UIButton.h"
#include "screens/shop/summon/UISelectBoxPopup.h"
#include "state/EquipmentItem.h"
#include "ui/widgets/InfoPressPanels.h"
#include "ui/widgets/UIListItem_Item.h"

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

// A missing one-time limit (the configuration answers -1) caps nothing: every box held may be
// opened, instead of a slider of none that no use can leave.
TEST_F(SelectBoxPopupTest, TheCountIsCappedByTheBoxesHeldAndTheOneTimeLimit) {
    const struct {
        int32_t held, limit, max;
    } cases[] = {{3, 10, 3}, {50, 10, 10}, {2, -1, 2}};
    for (const auto& c : cases) {
        UISelectBoxPopup* p = Open(1800001, c.held, c.limit);
        EXPECT_EQ(p->slider->MaxCount(), c.max);
        EXPECT_EQ(p->label_SliderCount->text(), "1 / " + std::to_string(c.max));
        p->slider->SetSelectCount(2);
        EXPECT_EQ(p->label_SliderCount->text(), "2 / " + std::to_string(c.max));
    }
    // Each press of plus or minus moves the count by one.
    UISelectBoxPopup* p = Open(1800001, 5, 10);
    engine::ui::UIDriver::Click(p->slider->addButton->gameObject());
    EXPECT_EQ(p->slider->SelectCount(), 2);
    EXPECT_EQ(p->label_SliderCount->text(), "2 / 5");
    engine::ui::UIDriver::Click(p->slider->minusButton->gameObject());
    EXPECT_EQ(p->slider->SelectCount(), 1);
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

TEST_F(SelectBoxPopupTest, TheBoxIconIsTheHeldBoxDisplayOnlyAndRowsAreItemIconsWithTheirInfoMark) {
    UISelectBoxPopup* p = Open(1800001, 5, 10);
    auto* main = p->tr_MainItem->children().front()->GetComponent<UIListItem_Item>();
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(main->enterBtn->gameObject()->GetComponent<engine::BoxCollider>()->enabled());
    // The box's own record: its name and the boxes held.
    ASSERT_TRUE(main->Data());
    EXPECT_EQ(main->Data()->ID, 55);
    EXPECT_EQ(main->Data()->Count(), 5);
    EXPECT_TRUE(main->label_ItemName->gameObject()->activeSelf());
    ASSERT_EQ(p->rows.size(), 2u);
    auto* row = p->rows[1]->GetComponent<UIListItem_Item>();
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->obj_Info->activeSelf());
    EXPECT_FALSE(row->label_ItemName->gameObject()->activeSelf());
    // The row's own tap chooses; the choice shows on the first of the two equal rows.
    row->enterBtn->OnClick();
    EXPECT_EQ(p->selectIndex, 0);
    EXPECT_TRUE(p->rows[0]->GetComponent<UIListItem_Item>()->obj_SelectBoxMark->activeSelf());
    EXPECT_FALSE(row->obj_SelectBoxMark->activeSelf());
}

TEST_F(SelectBoxPopupTest, AHeldRewardShowsThePanelOfItsKindUntilReleased) {
    UISelectBoxPopup* p = Open(1800001, 5, 10);
    auto panels = [p] {
        return std::vector<bool>{p->unitinfoCom->gameObject()->activeSelf(), p->skilInfoCom->gameObject()->activeSelf(),
                                 p->equipmentInfoCom->gameObject()->activeSelf(), p->itemInfoCom->gameObject()->activeSelf()};
    };
    auto icon = [p](EUtil::ItemType type, int32_t id) {
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = type;
        info->ItemID = id;
        info->FreeAmount = 1;
        if (type == EUtil::ItemType::EquipItem) {
            info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
            info->EquipmentItem->EquipmentID = id;
        }
        return UIListItem_Item::Make(p->sv_Items->transform(), info, false, "Held");
    };
    const struct {
        EUtil::ItemType type;
        int32_t id;
        std::vector<bool> shown;  // unit, spell, equipment, item
    } cases[] = {
        {EUtil::ItemType::UnitPiece, 1001, {true, false, false, false}},
        {EUtil::ItemType::EquipItem, 7101, {false, false, true, false}},
        {EUtil::ItemType::Currency, 1, {false, false, false, true}},
    };
    for (const auto& c : cases) {
        p->ListItem_PressCallBack(icon(c.type, c.id));
        EXPECT_EQ(panels(), c.shown) << static_cast<int32_t>(c.type);
        EXPECT_TRUE(p->isInfoComOpen);
        // A second hold while a panel is open changes nothing.
        p->ListItem_PressCallBack(icon(EUtil::ItemType::Currency, 2));
        EXPECT_EQ(panels(), c.shown);
        p->ListItem_ReleaseCallBack();
        EXPECT_EQ(panels(), (std::vector<bool>{false, false, false, false}));
        EXPECT_FALSE(p->isInfoComOpen);
    }
    EXPECT_FALSE(p->unitinfoCom->label_CharName->text().empty());
    EXPECT_EQ(p->itemInfoCom->label_Name->text(), qoLocalization::GetItemName(EUtil::ItemType::Currency, 1));
    // While the list is dragged a hold shows nothing; the drag's end lets the next one through.
    p->sv_Scroll->onDragStarted.front().Execute();
    p->ListItem_PressCallBack(icon(EUtil::ItemType::Currency, 1));
    EXPECT_EQ(panels(), (std::vector<bool>{false, false, false, false}));
    p->sv_Scroll->onDragFinished.front().Execute();
    p->ListItem_PressCallBack(icon(EUtil::ItemType::Currency, 1));
    EXPECT_TRUE(p->itemInfoCom->gameObject()->activeSelf());
    // Refilling the rows closes an open panel.
    p->ListItemClick(0);
    EXPECT_FALSE(p->itemInfoCom->gameObject()->activeSelf());
}

}  // namespace

}  // namespace select_box_popup_test
