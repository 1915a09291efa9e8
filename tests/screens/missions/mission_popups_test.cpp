// The mission family's small popups: the count popup, the achieve popup of an item with its
// icon-and-text entries, and the reward icons of a mission row and of a points box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/MissionDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIMissionRewardPopup.h"
#include "ui/widgets/UIListItem_Item.h"

namespace mission_popups_test {

namespace {

// Fixture for popups that are singletons fed from singleton tables: each test loads just the rows
// it needs, and the teardown clears both so that the next test starts with none open and none
// loaded.
class MissionPopupsTest : public LobbyTest {
protected:
    void TearDown() override {
        // GetInst is null for a popup the test never opened, hence the check in the loop. The
        // popups go before the tables they were built from are reset, and at once rather than at
        // the end of a frame.
        for (engine::GameObject* go : {UIAchieveInfoPopup::GetInst() ? UIAchieveInfoPopup::GetInst()->gameObject() : nullptr,
                                       UIMissionRewardPopup::GetInst() ? UIMissionRewardPopup::GetInst()->gameObject() : nullptr,
                                       UIAllmissionPopup::GetInst() ? UIAllmissionPopup::GetInst()->gameObject() : nullptr})
            if (go) engine::Object::DestroyImmediate(go);
        AchieveDatabase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        MissionDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    // Inactive icons count too, so a hidden leftover would show up in the number. A null component
    // gives 0, which fails the caller's expectation instead of crashing the run.
    static size_t Icons(const engine::Component* under) {
        return under ? under->gameObject()->GetComponentsInChildren<UIListItem_Item>(true).size() : 0;
    }
};

TEST_F(MissionPopupsTest, TheCountPopupShowsItsCountShortenedAndClosesOnFalse) {
    UIMissionRewardPopup::SetActive(true, 1234567);
    ASSERT_TRUE(UIMissionRewardPopup::GetActive());
    // The expected text comes from the same shortening helper, so this holds whatever the short
    // form looks like; the 12 below is compared literally.
    EXPECT_EQ(UIMissionRewardPopup::GetInst()->cnt->text(), CFunc::T(1234567, true));
    UIMissionRewardPopup::SetActive(true, 12);  // already open: the count is redrawn
    EXPECT_EQ(UIMissionRewardPopup::GetInst()->cnt->text(), "12");
    Frame();
    EXPECT_TRUE(UIMissionRewardPopup::GetInst()->IsFullScreenPopup);
    UIMissionRewardPopup::SetActive(false, 0);
    Frame();
    EXPECT_FALSE(UIMissionRewardPopup::GetActive());
}

TEST_F(MissionPopupsTest, TheAchievePopupPairsIconsAndTextsAndNeedsARow) {
    // Splitting on the bar gives three icon entries, "Icon_A", "" and "Icon_B", but only two
    // texts. Pairing goes by position, so Txt_B lands beside the empty icon and Icon_B is left
    // without a text.
    AchieveDatabase::I().InitDataTable(SocketJSONObject::Create(
        R"({"achieve":[{"id":1,"type":2,"itemId":1001,"achieveIcon":"Icon_A||Icon_B","achieveItemText":"Txt_A|Txt_B"}]})"));
    CFunc::OnAchievePopup(EUtil::ItemType::UnitPiece, 4242);  // no row: nothing opens
    // A null instance is stricter than an inactive one: the popup was not even created. It relies
    // on the teardown of earlier tests having destroyed theirs.
    EXPECT_FALSE(UIAchieveInfoPopup::GetInst());

    CFunc::OnAchievePopup(static_cast<EUtil::ItemType>(2), 1001);
    UIAchieveInfoPopup* p = UIAchieveInfoPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(Icons(p->tr_Item.get()), 1u);
    const auto rows = p->grid_ListItem->gameObject()->GetComponentsInChildren<UIListitem_AchieveInfo>(true);
    ASSERT_EQ(rows.size(), 3u);  // one per icon entry, the empty one too
    EXPECT_EQ(rows[0]->LabelName()->text(), qoLocalization::Get("Txt_A"));
    EXPECT_EQ(rows[1]->LabelName()->text(), qoLocalization::Get("Txt_B"));
    EXPECT_EQ(rows[2]->LabelName()->text(), "");  // no text paired with the third icon

    // Opened again for the same item, the entries are rebuilt, not added.
    CFunc::OnAchievePopup(static_cast<EUtil::ItemType>(2), 1001);
    // Old entries may stay in the hierarchy until the frame ends, so the count is taken after one.
    Frame();
    EXPECT_EQ(p->grid_ListItem->gameObject()->GetComponentsInChildren<UIListitem_AchieveInfo>(true).size(), 3u);
    p->OnClick_Exit();
    Frame();
    EXPECT_FALSE(UIAchieveInfoPopup::GetActive());
}

TEST_F(MissionPopupsTest, AMissionRowAndAPointsBoxShowTheirRewardGroupsIcons) {
    // Both missions are of type 1, and the category of their step tells them apart: 7 makes group
    // 1 an ordinary row, 16 makes group 7 a points box.
    MissionDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"mission":[{"type":1,"uiCategory":0,"dayCategory":0,"guideCategory":0,"missionGroupid":1,"contents":1,"eventId":0,"startDate":"","endDate":"","targetUi":"","targetValue":""},)"
        R"({"type":1,"uiCategory":0,"dayCategory":0,"guideCategory":0,"missionGroupid":7,"contents":1,"eventId":0,"startDate":"","endDate":"","targetUi":"","targetValue":""}],)"
        R"("missionGroup":[{"groupid":1,"id":1,"category":7,"seq":0,"param":"0","count":10,"rewardGroupId":8001,"titleId":"MG_T","descId":"MG_D"},)"
        R"({"groupid":7,"id":2,"category":16,"seq":0,"param":"0","count":50,"rewardGroupId":8002,"titleId":"MG_T","descId":"MG_D"}]})"));
    // Icons follow the number of preview rows, not the amounts: 8001 has two rows and gives two
    // icons, 8002 has one and gives one.
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":8001,"itemType":1,"itemId":1,"freeAmount":100,"paidAmount":0},)"
        R"({"rewardGroupId":8001,"itemType":1,"itemId":2,"freeAmount":5,"paidAmount":0},)"
        R"({"rewardGroupId":8002,"itemType":1,"itemId":2,"freeAmount":30,"paidAmount":0}]})"));
    UIAllmissionPopup::Open();
    UIAllmissionPopup* p = UIAllmissionPopup::GetInst();
    ASSERT_TRUE(p);
    Frame();
    ASSERT_EQ(p->Rows().size(), 1u);
    EXPECT_EQ(Icons(p->Rows()[0]->gridReward.get()), 2u);
    // The layouts are indexed by the number of boxes less one, so a single box stands in layout 0
    // as its child r_0.
    auto* box = p->gRewardBox[0]->transform()->Find("r_0")->gameObject()->GetComponent<UIListItem_missionReward>();
    ASSERT_TRUE(box);
    EXPECT_EQ(Icons(box->uGrid.get()), 1u);
    // A rebuild of the tab replaces the icons rather than adding to them.
    p->SetData(EUtil::MissionType::Daily);
    Frame();
    // Icons added to the old ones would make 4 here.
    EXPECT_EQ(Icons(p->Rows()[0]->gridReward.get()), 2u);
}

}  // namespace

}  // namespace mission_popups_test
