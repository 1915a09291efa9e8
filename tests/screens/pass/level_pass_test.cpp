// The level pass: the step reached at the account level (below, at, between and above the
// steps), the rows' reached and greyed cells and progress lines, and a locked tab's red dot,
// receive-all and buy button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../lobby/LobbyTestSupport.h"
#include "data/ItemTables.h"
#include "data/SeasonPassDataBase.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "net/SocketManager.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"
#include "data/UserDataBase.h"
#include "screens/pass/UILevelPassPopup.h"
#include "state/PassAttendanceRecords.h"

namespace level_pass_test {

namespace {

// Pass 0 (group 10) opens pass 1's tab at level 10; pass 1 (group 11). Steps 1 to 10 of both
// open at levels 10, 20, ..., 100.
std::string LevelPassTable() {
    std::string steps;
    for (int g : {10, 11})
        for (int i = 1; i <= 10; ++i)
            steps += std::string(steps.empty() ? "" : ",") + R"({"passLevelGroup":)" + std::to_string(g) + R"(,"id":)" +
                     std::to_string(i) + R"(,"displayLevel":)" + std::to_string(10 * i) + R"(,"freeRewardId":1,"paidRewardId":2})";
    return R"({"pass":[],"passLevelGroup":[],"accountPass":[)"
           R"({"id":1,"passType":0,"passLevelGroup":10,"maxLv":10,"levelPassRewardImage":""},)"
           R"({"id":2,"passType":1,"passLevelGroup":11,"maxLv":20,"levelPassRewardImage":""}],"accountPassLevelGroup":[)" +
           steps + "]}";
}

class LevelPassTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SeasonPassDataBase::ResetInstanceForTests();
        SeasonPassDataBase::I().InitDataTable(SocketJSONObject::Create(LevelPassTable()));
        UserDataBase::ResetInstanceForTests();
        std::string levels;
        for (int l = 1; l <= 120; ++l)
            levels += std::string(levels.empty() ? "" : ",") + R"({"level":)" + std::to_string(l) + R"(,"minExp":)" +
                      std::to_string(100 * (l - 1)) + R"(,"maxExp":)" + std::to_string(100 * l - 1) + R"(,"rewardGroupId":0,"menuOpenArena":7})";
        UserDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"userLevel":[)" + levels + "]}"));
    }
    void TearDown() override {
        if (UILevelPassPopup* p = UILevelPassPopup::GetInst()) engine::Object::DestroyImmediate(p->gameObject());
        SeasonPassDataBase::ResetInstanceForTests();
        UserDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    UILevelPassPopup* Open(int32_t level, int32_t type) {
        t->Userinfo->exp = 100 * (level - 1);
        UILevelPassPopup::SetActive(true, type);
        Frame();
        return UILevelPassPopup::GetInst();
    }
};

TEST_F(LevelPassTest, TheStepReachedFollowsTheAccountLevel) {
    const struct {
        int32_t level, step;
    } cases[] = {{9, 0}, {10, 1}, {35, 3}, {40, 4}, {100, 10}, {101, 10}};
    for (const auto& c : cases) EXPECT_EQ(UILevelPassPopup::ProgressIndexOf(10, c.level), c.step) << c.level;
}

TEST_F(LevelPassTest, RowsUpToTheReachedStepAreClaimableAndTheStepAtTheLevelHidesItsRightLine) {
    UILevelPassPopup* p = Open(40, 0);
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Rows().size(), 10u);
    EXPECT_EQ(p->CurrentTypeProgressIndex, 4);
    for (int i = 0; i < 10; ++i) {
        const auto& row = p->Rows()[i];
        EXPECT_EQ(row->topState, i < 4 ? PassRewardState::Enable : PassRewardState::Disable) << i;
        EXPECT_EQ(row->gLeftProgress->activeSelf(), i < 4) << i;
        EXPECT_EQ(row->gRightProgress->activeSelf(), i < 3) << i;  // step 4 opens at the level itself
        EXPECT_TRUE(row->gLock_Cash->activeSelf());                  // not bought
        EXPECT_FALSE(row->downNotice->activeSelf());
    }
    EXPECT_TRUE(p->ubtnReceiveAll->activeSelf());
    EXPECT_TRUE(p->gLevelPassNotices[0]->activeSelf());

    // Above the last step every row is reached with both lines.
    p->OnClick_Exit();
    Frame();
    p = Open(101, 0);
    ASSERT_TRUE(p);
    for (const auto& row : p->Rows()) EXPECT_TRUE(row->gRightProgress->activeSelf());
}

TEST_F(LevelPassTest, BelowTheFirstStepNothingIsClaimable) {
    UILevelPassPopup* p = Open(9, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->CurrentTypeProgressIndex, 0);
    for (const auto& row : p->Rows()) EXPECT_EQ(row->topState, PassRewardState::Disable);
    EXPECT_FALSE(p->ubtnReceiveAll->activeSelf());
    EXPECT_TRUE(p->ubtnReceiveAll_Dis->activeSelf());
}

TEST_F(LevelPassTest, ALockedTabKeepsItsDotAndReceiveAllOffAndShowsTheLockedBuyButton) {
    // Level 9 is below pass 0's maxLv 10: pass 1's tab is locked and its buy button has the
    // locked form. At 15 the tab is open; bought, its reached paid cells wait for a claim.
    UILevelPassPopup* p = Open(9, 1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->TabLock[0]->activeSelf());
    EXPECT_TRUE(p->ubtnPassBuy_Lock->activeSelf());
    EXPECT_FALSE(p->ubtnPassBuy->activeSelf());
    p->OnClick_Exit();
    Frame();

    auto pass = std::make_shared<qoDB::LevelPass>();
    pass->passType = 1;
    pass->buy = 1;
    t->levelPass = qoTables::List<qoDB::LevelPass>{pass};
    p = Open(15, 1);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->TabLock[0]->activeSelf());
    EXPECT_TRUE(p->ubtnPassBuy_Dis->activeSelf());  // bought
    EXPECT_TRUE(p->gLevelPassNotices[1]->activeSelf());
    EXPECT_TRUE(p->Rows()[0]->downNotice->activeSelf());  // the paid cell of a reached step
    EXPECT_TRUE(p->ubtnReceiveAll->activeSelf());
}

// The pass names its highlighted steps: "3|x|7|9|2" fills slots 0, 2 and 3 (a word names no step,
// the fifth has no slot); each shows the step's paid reward and a tap moves the list to it; the
// rows of the named steps mark their paid reward. The exp bar shows the share of the level.
TEST_F(LevelPassTest, TheHighlightedRewardsAndTheExpBar) {
    std::string table = LevelPassTable();
    const std::string empty = R"("levelPassRewardImage":"")";
    table.replace(table.find(empty), empty.size(), R"("levelPassRewardImage":"3|x|7|9|2")");
    SeasonPassDataBase::ResetInstanceForTests();
    SeasonPassDataBase::I().InitDataTable(SocketJSONObject::Create(table));
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":2,"itemType":1,"itemId":2,"freeAmount":30,"paidAmount":0}],"rewardPreviewItem":[]})"));
    t->Userinfo->exp = 100 * 39 + 50;
    UILevelPassPopup::SetActive(true, 0);
    Frame();
    UILevelPassPopup* p = UILevelPassPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->HighlightedStep(0), 3);
    EXPECT_EQ(p->HighlightedStep(1), -1);
    EXPECT_FALSE(p->tEffect[1]->activeSelf());
    EXPECT_EQ(p->HighlightedStep(2), 7);
    EXPECT_EQ(p->HighlightedStep(3), 9);
    EXPECT_TRUE(p->tEffect[3]->activeSelf());
    auto* icon = p->tReward[2]->GetComponentInChildren<UIListItem_Item>();
    ASSERT_TRUE(icon && icon->enterBtn);
    EXPECT_EQ(icon->Data()->ItemID, 2);
    icon->enterBtn->OnClick();
    EXPECT_EQ(p->Focused(), 7);
    ASSERT_EQ(p->Rows().size(), 10u);
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(p->Rows()[i]->gLastReward->activeSelf(), i == 2 || i == 6 || i == 8) << i;
    EXPECT_FLOAT_EQ(p->slider_Exp->UISlider->value(), 50.0f / 99.0f);
    EXPECT_EQ(p->uExp->text(), "50/100");
}

// The list opens at the first step at or above the account level, shown first (the grid stands
// at the row before the focused index); above the last step it stays at the first step. A tap
// on a highlighted reward shows that step first, even after the list was dragged.
TEST_F(LevelPassTest, TheListOpensOnTheStepTheLevelWorksTowards) {
    constexpr float kFirst = -580.0f + 75.0f, kRow = 150.0f;  // the first row's place, a row's width
    UILevelPassPopup* p = Open(35, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Focused(), 4);  // step 4 opens at level 40
    EXPECT_FLOAT_EQ(p->sg_grid->transform()->localPosition().x, kFirst - kRow * 3);
    p->OnClick_Exit();
    Frame();

    p = Open(101, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->Focused(), -1);
    EXPECT_FLOAT_EQ(p->sg_grid->transform()->localPosition().x, kFirst);
    auto* sv = p->sg_grid->transform()->parent()->gameObject()->GetComponent<engine::ui::UIScrollView>();
    ASSERT_TRUE(sv);
    const float viewAt = sv->transform()->localPosition().x;
    sv->MoveRelative({-300, 0, 0});  // a finger's drag
    auto* slot = p->tReward[0]->GetComponent<UIChildInfo>();
    ASSERT_TRUE(slot);
    slot->nLevel = 7;
    p->OnClick_RewardPosition(slot);
    EXPECT_EQ(p->Focused(), 7);
    EXPECT_FLOAT_EQ(p->sg_grid->transform()->localPosition().x, kFirst - kRow * 6);
    EXPECT_FLOAT_EQ(sv->transform()->localPosition().x, viewAt) << "the drag is undone";
}

// A cell that cannot be claimed now (a step ahead, or the paid reward of a pass not bought)
// shows what its reward is and sends nothing; a claimable one asks for it.
TEST_F(LevelPassTest, ACellNotToClaimShowsItsRewardAndSendsNothing) {
    auto* socket = managers->AddComponent<SocketManager>();
    t->Userinfo->InventoryCount = 100;
    ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"rewardPreview":[{"rewardGroupId":1,"itemType":1,"itemId":1,"freeAmount":10,"paidAmount":0},)"
        R"({"rewardGroupId":2,"itemType":1,"itemId":2,"freeAmount":30,"paidAmount":0}],"rewardPreviewItem":[]})"));
    UILevelPassPopup* p = Open(15, 0);  // step 1 reached
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Rows().size(), 10u);
    const struct {
        int32_t row;
        bool top;
    } cells[] = {{3, true}, {0, false}};
    for (const auto& c : cells) {
        c.top ? p->Rows()[c.row]->SelectItem_OnClick_Top() : p->Rows()[c.row]->SelectItem_OnClick_Down();
        Frame();
        EXPECT_TRUE(UIGoodsInfoPopup::GetActive()) << c.row;
        EXPECT_TRUE(socket->savedEmits.empty()) << c.row;
        UIGoodsInfoPopup::SetActive(false);
        Frame();
    }
    p->Rows()[0]->SelectItem_OnClick_Top();
    ASSERT_EQ(socket->savedEmits.size(), 1u);
    EXPECT_EQ(socket->savedEmits.back().ev, "levelPass:reward");
    EXPECT_FALSE(UIGoodsInfoPopup::GetActive());
}

}  // namespace

}  // namespace level_pass_test
