// The goods information popup: a reward icon's tap opens it with the item's name, description
// and grade frame, the count hidden; boxes and preview items show their mark from their own rows
// (a preview item by its record's id), other kinds and an empty mark show none; the named form.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopTestSupport.h"
#include "data/BoxDispatchTables.h"
#include "data/ItemTables.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/widgets/UIListItem_Item.h"

namespace goods_info_popup_test {

namespace {

using EUtil::ItemType;

// Opens the popup by an icon tap, by Open with a record and by the named Initialize, then reads
// its labels, sprites and active flags back. Item builds the records by hand, so the rows loaded
// in SetUp decide which boxes and preview items have a mark. Opening, tapping and closing act on
// one popup reached through static calls, which is why a frame is run before a test looks for it
// after a tap or an exit, and why TearDown closes it.
std::shared_ptr<qoDB::ItemInfo> Item(ItemType type, int32_t itemId, int64_t id = 0) {
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = type;
    info->ItemID = itemId;
    info->ID = id;
    info->FreeAmount = 3;
    return info;
}

class GoodsInfoPopupTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        // Box 400101 names a mark and box 400102 leaves iconInfo empty, so the two differ in what
        // the mark test must show. No row has the id 499999, which that test relies on.
        BoxDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"box":[{"id":400101,"name":"Box_N","desc":"Box_D","rarity":3,"openType":0,"cutSceneType":1,"resultType":1,)"
            R"("randomBoxRewardId":7001,"ratioOpen":1,"icon":"Box_1","ratioInfo":1,"iconInfo":"Box_Mark_3"},)"
            R"({"id":400102,"name":"Box_N2","desc":"Box_D2","rarity":2,"openType":0,"cutSceneType":1,"resultType":1,)"
            R"("randomBoxRewardId":7001,"ratioOpen":1,"icon":"Box_2","ratioInfo":1,"iconInfo":""}]})"));
        ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"rewardPreview":[],"rewardPreviewItem":[)"
            R"({"itemType":19,"id":1900002,"gradeType":3,"icon":"Preview_2","iconInfo":"Info_2","name":"Preview_Name2","desc":"Preview_Desc2"}]})"));
    }
    // The popup is closed and a frame run while the tables are still loaded; the base fixture goes
    // last, the reverse of SetUp.
    void TearDown() override {
        UIGoodsInfoPopup::SetActive(false);
        Frame();
        BoxDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        ShopTest::TearDown();
    }
    // GetActive is asked first, so a closed popup reads as null here whatever GetInst would
    // return.
    UIGoodsInfoPopup* Shown() { return UIGoodsInfoPopup::GetActive() ? UIGoodsInfoPopup::GetInst() : nullptr; }
};

TEST_F(GoodsInfoPopupTest, ARewardIconsTapOpensItWithTheItemsTextsAndTheCountHidden) {
    engine::GameObject* holder = engine::GameObject::Create("holder");
    UIListItem_Item* icon = UIListItem_Item::Make(holder->transform(), Item(ItemType::Currency, 2), false);
    icon->OnClick_Enter();
    Frame();
    UIGoodsInfoPopup* p = Shown();
    ASSERT_TRUE(p);
    // The expected texts are looked up by the same type and id, so the check holds for any wording
    // the localization has loaded.
    EXPECT_EQ(p->label_ItemName->text(), qoLocalization::GetItemName(ItemType::Currency, 2));
    EXPECT_EQ(p->label_ItemContent->text(), qoLocalization::GetItemDesc(ItemType::Currency, 2));
    EXPECT_FALSE(p->label_ItemCount->gameObject()->activeSelf());
    EXPECT_FALSE(p->spr_BoxIcon->gameObject()->activeSelf());
    EXPECT_FALSE(p->obj_Special->activeSelf());
    // The extra line stayed hidden after a plain open; it takes this call with true to show it and
    // set its text.
    p->SetItemComment(true, "only today");
    EXPECT_TRUE(p->obj_Special->activeSelf());
    EXPECT_EQ(p->label_Special->text(), "only today");
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(Shown());
    engine::Object::Destroy(holder);
}

TEST_F(GoodsInfoPopupTest, TheBoxMarkComesFromTheBoxOrPreviewRowAndAnEmptyOneShowsNone) {
    struct Case {
        std::shared_ptr<qoDB::ItemInfo> item;
        bool mark;
        std::string sprite;
    };
    // The two preview cases swap the same number between the fields: 1900002 as ID finds the row
    // although ItemID is 77, while 1900002 as ItemID with ID 0 finds none.
    const Case cases[] = {
        {Item(ItemType::Box, 400101), true, "Box_Mark_3"},
        {Item(ItemType::Box, 400102), false, ""},
        {Item(ItemType::Box, 499999), false, ""},                  // no box row
        {Item(ItemType::PreviewItem, 77, 1900002), true, "Info_2"},  // the record's id names the row
        {Item(ItemType::PreviewItem, 1900002, 0), false, ""},
        {Item(ItemType::Currency, 1), false, ""},
    };
    for (const Case& c : cases) {
        // The popup is not closed between cases, so the mark of one must not linger in the next:
        // Box_Mark_3 from the first has to be gone for box 400102.
        UIGoodsInfoPopup* p = UIGoodsInfoPopup::Open(c.item);
        ASSERT_TRUE(p);
        const std::string what = std::to_string(static_cast<int>(c.item->ItemType)) + "/" + std::to_string(c.item->ItemID);
        EXPECT_EQ(p->spr_BoxIcon->gameObject()->activeSelf(), c.mark) << what;
        if (c.mark) {
            EXPECT_EQ(p->spr_BoxIcon->spriteName(), c.sprite) << what;
        }
    }
    EXPECT_EQ(UIGoodsInfoPopup::Open(nullptr), nullptr) << "no item opens nothing";
}

TEST_F(GoodsInfoPopupTest, TheNamedFormShowsThePictureAndTheTwoTexts) {
    UIGoodsInfoPopup* p = UIGoodsInfoPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize("Icon_Guild_Contribution", "Txt_Guild_Point", "Txt_Guild_Point_Dec");
    EXPECT_EQ(p->iconName, "Icon_Guild_Contribution");
    EXPECT_EQ(p->label_ItemName->text(), qoLocalization::Get("Txt_Guild_Point"));
    EXPECT_EQ(p->label_ItemContent->text(), qoLocalization::Get("Txt_Guild_Point_Dec"));
    // This form gets no item record and so no grade to read; the frame falls to the Normal rarity.
    EXPECT_EQ(p->spr_Frame->spriteName(), UnitFormulas::GetRaritySpriteName(EUtil::Rarity::Normal));
    EXPECT_FALSE(p->label_ItemCount->gameObject()->activeSelf());
}

}  // namespace

}  // namespace goods_info_popup_test
