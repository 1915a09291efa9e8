// The treasure hunt's best treasure and stage list: the stage's treasures to choose from, the
// select button only once one is marked and its position in the list sent, and the stage list
// without the bonus stage with the last regular stage as its fixed row.
#include <gtest/gtest.h>

#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "data/ItemTables.h"
#include "data/MiniGameTables.h"
#include "data/qoLocalization.h"
#include "net/SocketManager.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "ui/widgets/UICenterOnChildEx.h"

namespace treasure_select_test {

namespace {

// Season 1: stages 1 to 4, the last regular stage 5 (type 1) and the bonus stage 6 (type 2).
SocketJSONObject::Ptr TreasureTable() {
    std::string stages;
    for (int i = 1; i <= 6; ++i)
        stages += std::string(stages.empty() ? "" : ",") + R"({"id": 1, "stageId": )" + std::to_string(i) + R"(, "stageType": )" +
                  std::to_string(i == 5 ? 1 : i == 6 ? 2 : 0) + R"(, "defaultListId": 11, "treasureListId": )" +
                  std::to_string(100 + i) + R"(, "stageColor": 1})";
    return SocketJSONObject::Create(R"({"treasureHuntStageType": [)" + stages +
                                    R"(], "defaultList": [], "treasureList": [{"treasureListId": 101, "rewardId": 9402}],)"
                                    R"( "treasureHuntCost": []})");
}

class TreasureSelectTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        TreasureHuntDataBase::ResetInstanceForTests();
        TreasureHuntDataBase::I().InitDataTable(TreasureTable());
        // Treasure list 101 holds reward group 9402 (two items).
        ItemDataBase::ResetInstanceForTests();
        ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreviewItem": [], "rewardPreview": [
            {"rewardGroupId": 9402, "itemType": 1, "itemId": 1, "freeAmount": 100, "paidAmount": 0},
            {"rewardGroupId": 9402, "itemType": 1, "itemId": 2, "freeAmount": 5, "paidAmount": 0}]})"));
    }
    void TearDown() override {
        for (auto* go : {UISelectTreasurePopup::GetInst() ? UISelectTreasurePopup::GetInst()->gameObject() : nullptr,
                         UITreasureListPopup::GetInst() ? UITreasureListPopup::GetInst()->gameObject() : nullptr})
            if (go) engine::Object::DestroyImmediate(go);
        TreasureHuntDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
};

TEST_F(TreasureSelectTest, TheStagesTreasuresAreOfferedAndTheSelectButtonWaitsForAChoice) {
    UISelectTreasurePopup* p = UISelectTreasurePopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(1, 1);
    ASSERT_EQ(p->uItems.size(), 2u);
    EXPECT_FALSE(p->btn_Select->activeSelf());
    EXPECT_TRUE(p->btn_Select_Dis->activeSelf());
    p->OnClick_SelectItem(p->uItems[1].get());
    EXPECT_EQ(p->selectIndex, 1);
    EXPECT_TRUE(p->btn_Select->activeSelf());
    EXPECT_TRUE(p->uItems[1]->transform()->Find("obj_SelectBoxMark")->gameObject()->activeSelf());
    EXPECT_FALSE(p->uItems[0]->transform()->Find("obj_SelectBoxMark")->gameObject()->activeSelf());
    ASSERT_TRUE(p->SelectItem) << "the marked row's item is the choice";
    EXPECT_EQ(p->SelectItem->ItemID, p->items[1].ItemID);
    EXPECT_EQ(p->SelectItem->FreeAmount, p->items[1].Amount);
    // A row of an index already tracked is not kept twice.
    p->CheckAdd(p->uItems[0].get());
    EXPECT_EQ(p->uItems.size(), 2u);
    // The choice goes out as its place in the stage's list.
    auto* socket = managers->AddComponent<SocketManager>();
    p->OnClick_Select();
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "treasureHunt:setReward");
    EXPECT_EQ(socket->savedEmits.back().data->Print(), R"({"seasonId":1,"rewardSeq":1})");
}

TEST_F(TreasureSelectTest, TheStageListLeavesOutTheBonusStageAndHeadsWithTheLastRegularOne) {
    UITreasureListPopup* p = UITreasureListPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(1);
    const auto title = [](int32_t stage) { return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Popup_Stage_Number"), stage); };
    ASSERT_EQ(p->rows.size(), 5u);  // six stage rows of season 1, the bonus one not listed
    EXPECT_EQ(p->nFirstBestStage, 5);
    ASSERT_TRUE(p->ut);
    EXPECT_EQ(p->ut->uTitle->text(), title(5));
    // Each row names its stage and shows its treasures as icons (stage 1: list 101, two items;
    // stage 2's list has no row).
    EXPECT_EQ(p->rows[0]->nStage, 1);
    EXPECT_EQ(p->rows[0]->uTitle->text(), title(1));
    EXPECT_EQ(p->rows[0]->gGrid->transform()->childCount(), 2);
    EXPECT_EQ(p->rows[1]->gGrid->transform()->childCount(), 0);
    EXPECT_TRUE(p->rows[0]->gBest->activeSelf());  // a stage of a best colour
    EXPECT_FALSE(p->rows[0]->gNormal->activeSelf());
    // The header takes its icons at the end of the frame.
    p->SetBestStage(1);
    EXPECT_EQ(p->ut->uTitle->text(), title(1));
    EXPECT_EQ(p->ut->gGrid->transform()->childCount(), 0);
    RunFrames(1);
    EXPECT_EQ(p->ut->gGrid->transform()->childCount(), 2);
    p->SetBestStage(99);
    EXPECT_EQ(p->ut->uTitle->text(), title(1)) << "a stage the season lacks changes nothing";
}

// Season 2 has stages 1 to 24 (the last one the bonus stage, so 23 are listed). A drag leaving a
// stage in the middle of the list heads it with the last stage of its block of ten: 9 with 20,
// 8 with 10; a stage past 98 leaves the header as it was.
TEST_F(TreasureSelectTest, TheCentredStageChoosesTheHeadersStage) {
    std::string stages;
    for (int i = 1; i <= 24; ++i)
        stages += std::string(stages.empty() ? "" : ",") + R"({"id": 2, "stageId": )" + std::to_string(i) +
                  R"(, "stageType": 0, "defaultListId": 11, "treasureListId": 101, "stageColor": 0})";
    TreasureHuntDataBase::ResetInstanceForTests();
    TreasureHuntDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"treasureHuntStageType": [)" + stages +
        R"(], "defaultList": [], "treasureList": [{"treasureListId": 101, "rewardId": 9402}], "treasureHuntCost": []})"));
    UITreasureListPopup* p = UITreasureListPopup::Inst();
    ASSERT_TRUE(p);
    p->Initialize(2);
    RunFrames(1);
    ASSERT_EQ(p->rows.size(), 23u);
    ASSERT_TRUE(p->uCenter && p->ut);
    const auto title = [](int32_t stage) { return qoLocalization::FormatOrText(qoLocalization::Get("Txt_Popup_Stage_Number"), stage); };
    p->uCenter->CenterOn(p->rows[8]->transform());
    EXPECT_EQ(p->ut->uTitle->text(), title(20));
    p->uCenter->CenterOn(p->rows[7]->transform());
    EXPECT_EQ(p->ut->uTitle->text(), title(10));
    p->uCenter->CenterOn(p->rows[18]->transform());
    EXPECT_EQ(p->ut->uTitle->text(), title(20)) << "stage 19 heads with 30, which season 2 lacks";
    auto* far = p->rows[0]->gameObject();
    p->rows[0]->nStage = 99;
    p->OnCenterEvent(far);
    EXPECT_EQ(p->ut->uTitle->text(), title(20));
    p->OnCenterEvent(nullptr);
    EXPECT_EQ(p->ut->uTitle->text(), title(20));
}

}  // namespace

}  // namespace treasure_select_test
