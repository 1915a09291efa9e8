// The reward icon: counts, looks, time boxes, the cannot-equip mark of a recycled icon, the
// tap in a selection mode and press-and-hold.
#include <gtest/gtest.h>

#include "base/SocketJSONObject.h"
#include "data/BoxDispatchTables.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/WidgetTestSupport.h"

namespace reward_icon_test {
namespace {

using EUtil::ItemType;

std::shared_ptr<qoDB::ItemInfo> Item(ItemType type, int32_t id, int32_t amount) {
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = type;
    info->ItemID = id;
    info->FreeAmount = amount;
    return info;
}

class RewardIconTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
    }
    void TearDown() override {
        qoDB::mgr::ResetForTests();
        WidgetTest::TearDown();
    }
    UIListItem_Item* Icon(std::shared_ptr<qoDB::ItemInfo> info) {
        return UIListItem_Item::Make(rootObject_->transform(), std::move(info), false);
    }
};

TEST_F(RewardIconTest, CountsAndLooks) {
    struct Case {
        ItemType type;
        int32_t amount;
        bool skillLook;
        std::string count;
    } cases[] = {
        {ItemType::Currency, 1234567, false, "1,234K"},
        {ItemType::Currency, 300, false, "300"},
        {ItemType::Currency, 0, false, ""},      // no count label
        {ItemType::EquipItem, 5, false, ""},     // equipment never counts
        {ItemType::UnitPiece, 20, true, "20"},
        {ItemType::SkillPiece, 3, true, "3"},
    };
    for (const auto& c : cases) {
        UIListItem_Item* icon = Icon(Item(c.type, 1, c.amount));
        EXPECT_EQ(icon->isSkillCh, c.skillLook) << static_cast<int>(c.type);
        EXPECT_EQ(icon->skillCh->activeSelf(), c.skillLook);
        EXPECT_EQ(icon->itemObj->activeSelf(), !c.skillLook);
        EXPECT_EQ(icon->CountText(), c.count) << static_cast<int>(c.type) << " x" << c.amount;
    }
    UIListItem_Item* icon = Icon(Item(ItemType::Currency, 1, 5));
    icon->SetRewardCount(-2);
    EXPECT_TRUE(icon->label_ItemNumber->gameObject()->activeSelf());
    EXPECT_EQ(icon->label_ItemNumber->text(), "") << "a negative count shows an empty label";
    EXPECT_EQ(icon->spr_Icon->spriteName(), "Icon_Piece_Normal") << "an unknown currency keeps the Normal grade";
}

TEST_F(RewardIconTest, TimeBoxShowsWholeHoursAndTheStageLock) {
    BoxDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"timeBox":[{"id":7,"stageId":1010203,"name":"","desc":"","rarity":2,"icon":"Box","rewardItemType":"1",)"
        R"("rewardItemId":"1","rewardItemTime":150},)"
        R"({"id":8,"stageId":42,"name":"","desc":"","rarity":2,"icon":"Box","rewardItemType":"1",)"
        R"("rewardItemId":"1","rewardItemTime":59}]})"));
    TextStore::EnsureLoaded();
    TextStore::Install({{"Dat_Time_Hour", std::vector<std::string>(TextStore::TableLanguages().size(), "{0} h")}});
    qoTables& lt = *RPro::LT();
    lt.Userinfo = std::make_shared<qoDB::User>();
    lt.Userinfo->nextNormalStoryPvEId = 1010203;
    UIListItem_Item* icon = Icon(Item(ItemType::TimeBox, 7, 1));
    EXPECT_TRUE(icon->obj_TimeBoxLabel->activeSelf());
    EXPECT_EQ(icon->label_TimeBoxTime->text(), "2 h") << "150 minutes are 2 whole hours";
    EXPECT_TRUE(icon->obj_StageLimit->activeSelf()) << "the stage to clear next is still locked";
    lt.Userinfo->nextNormalStoryPvEId = 1010204;
    icon->InitInfo(Item(ItemType::TimeBox, 7, 1), false);
    EXPECT_FALSE(icon->obj_StageLimit->activeSelf());
    // A short stage id (no story stage row here) leaves the lock label alone instead of failing.
    icon->InitInfo(Item(ItemType::TimeBox, 8, 1), false);
    EXPECT_EQ(icon->label_TimeBoxTime->text(), "0 h");
    BoxDataBase::ResetInstanceForTests();
}

TEST_F(RewardIconTest, ARecycledIconLosesTheCannotEquipMark) {
    auto worn = std::make_shared<qoDB::EquipmentItem>();
    worn->ID = 9;
    worn->EquipmentID = 4242;
    worn->equipUnitId = 1001;  // someone wears it
    qoTables& lt = *RPro::LT();
    lt.InventoryItems.emplace();
    lt.InventoryItems->push_back(worn);
    UIListItem_Item* icon = UIListItem_Item::Make(rootObject_->transform(), worn, false);
    EXPECT_TRUE(icon->isImpossibleEquip);
    EXPECT_TRUE(icon->impossibleMark->activeSelf());
    icon->InitInfo(Item(ItemType::Currency, 1, 10), false);
    EXPECT_FALSE(icon->isImpossibleEquip);
    EXPECT_FALSE(icon->impossibleMark->activeSelf());
}

TEST_F(RewardIconTest, SelectionTakesTheTapAndPressAndHoldKeepsItsFirstCallbacks) {
    UIListItem_Item* icon = Icon(Item(ItemType::Currency, 1, 10));
    icon->SetSelect(UIListItem_Item::SelectMode::ToggleOnSelect);
    EXPECT_TRUE(icon->isSelect);
    EXPECT_TRUE(icon->obj_SelectMark->activeSelf());
    ClearLogs();
    icon->OnClick_Enter();
    EXPECT_TRUE(logs().empty()) << "a tap in a selection mode does nothing";
    icon->SetSelect(UIListItem_Item::SelectMode::None);
    icon->OnClick_Enter();
    EXPECT_FALSE(logs().empty()) << "outside it the tap asks for the goods popup";

    int pressed = 0, released = 0, other = 0;
    icon->AddButtonMessage_PressRelease([&](UIListItem_Item*) { ++pressed; }, [&] { ++released; });
    icon->AddButtonMessage_PressRelease([&](UIListItem_Item*) { ++other; }, [&] { ++other; });
    icon->ReleaseCheck();  // a short tap: nothing armed
    icon->PressCheck();    // the first repeat only arms the hold
    EXPECT_EQ(pressed, 0);
    icon->PressCheck();
    icon->PressCheck();
    icon->ReleaseCheck();
    EXPECT_EQ(pressed, 2);
    EXPECT_EQ(released, 1);
    EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace reward_icon_test
