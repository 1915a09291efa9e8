/*
 * Drives the level-up popup and its idle-rate row against small in-memory tables. The fixture maps
 * a level to a reward group and the group to preview rows, so opening the popup for a level
 * decides which rewards appear. Tests then step frames to follow the timed reveal, or read icons,
 * names and counts off the built rows. The tables are shared singletons, so they are filled before
 * the popup opens and reset afterwards. The idle-rate row is built by hand and needs no popup.
 */
#include <gtest/gtest.h>

#include "LobbyTestSupport.h"
#include "base/SocketJSONObject.h"
#include "data/ItemTables.h"
#include "data/UserDataBase.h"
#include "screens/lobby/UILevelUp_PopUp.h"
#include "base/EnumNames.h"
#include "data/AutoBattleDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"
#include "engine/ui/UIBuild.h"
#include "screens/lobby/UIChestUpgradePopup.h"
#include "state/ItemInfo.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIListItem_Item.h"

namespace lobby_level_rewards_test {

namespace {

class LevelRewardsTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        InitUserLevelData three, four;
        three.Level = 3;
        three.rewardGroupId = 77;
        four.Level = 4;
        four.rewardGroupId = 78;  // no preview rows
        // The reset comes before the replacement so that no row from an earlier test survives.
        // Level 3 then leads to group 77 and its three preview rows, while level 4 leads to group
        // 78, which matches none.
        UserDataBase::ResetInstanceForTests();
        UserDataBase::I().ReplaceRowsForTests({}, {three, four});
        // Each row covers a different display case: a currency with a plain count, a unit piece
        // with a piece mark, and an item whose amounts are both 0, so its count is hidden.
        ItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"rewardPreview": [
            {"rewardGroupId": 77, "itemType": 1, "itemId": 1, "freeAmount": 500, "paidAmount": 0},
            {"rewardGroupId": 77, "itemType": 2, "itemId": 1001, "freeAmount": 3, "paidAmount": 0},
            {"rewardGroupId": 77, "itemType": 5, "itemId": 7100001, "freeAmount": 0, "paidAmount": 0}]})"));
    }
    void TearDown() override {
        // The popup is closed and given a frame while its tables and the lobby still exist; the
        // tables go next and the base fixture last.
        UILevelUp_PopUp::SetActive(false);
        Frame();
        UserDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    UILevelUp_PopUp* Open(int32_t level) {
        UILevelUp_PopUp* p = UILevelUp_PopUp::Inst();
        p->Initialize(level);
        return p;
    }
    // Counts rows whose inner reward object is active, adding each bool as 0 or 1. The true
    // argument takes in inactive objects too, so the number depends on the reveal flag and not on
    // which rows the search happens to find.
    static int Revealed(UILevelUp_PopUp* p) {
        int n = 0;
        for (auto* row : p->grid_AddRewad->gameObject()->GetComponentsInChildren<UIListItem_Level_RewardGoods>(true))
            n += row->reward->activeSelf();
        return n;
    }
};

TEST_F(LevelRewardsTest, TheRewardsComeOneByOneAndTheButtonAfterTheLast) {
    UILevelUp_PopUp* p = Open(3);
    EXPECT_TRUE(p->reward->activeSelf());
    EXPECT_EQ(Revealed(p), 1);
    EXPECT_FALSE(p->rewardBtn->activeSelf());
    // At 0.02 s a frame, 21 frames pass the 0.4 s step by one frame. That spare frame carries
    // over, so the later runs of 20 end at 0.82 s and 1.22 s, just past the third reward and the
    // button.
    RunFrames(21);  // 0.42 s
    EXPECT_EQ(Revealed(p), 2);
    RunFrames(20);
    EXPECT_EQ(Revealed(p), 3);
    EXPECT_FALSE(p->rewardBtn->activeSelf());
    RunFrames(20);  // 0.4 s after the third
    EXPECT_TRUE(p->rewardBtn->activeSelf());

    auto rows = p->grid_AddRewad->gameObject()->GetComponentsInChildren<UIListItem_Level_RewardGoods>(true);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->label_Count->text(), "500");
    EXPECT_FALSE(rows[0]->spr_Count->gameObject()->activeSelf());  // gold: no piece mark
    EXPECT_TRUE(rows[1]->spr_Count->gameObject()->activeSelf());   // a unit piece
    EXPECT_FALSE(rows[2]->obj_Count->activeSelf());                // amount 0: no count
}

// Every reward shows its own icon and name, gold as much as a unit piece; a kind without a
// display row shows neither rather than another's.
TEST_F(LevelRewardsTest, EachRewardShowsItsIconAndName) {
    ExtraItemDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"item": [
        {"itemType": 1, "id": 1, "nameKey": "Item_Gold", "descKey": "", "spriteName": "Icon_Gold",
         "textureName": "Icon_Gold_Tex", "rarity": 1}], "currencyProperty": []})"));
    UnitDataBase::I().InitDataTable(StateFixture("unit.json"));
    // The stub returns a texture that carries the requested name, so an icon can be identified by
    // name without loading any asset.
    UI::neighbours().loadTexture = [](std::string_view, std::string_view name) {
        auto texture = std::make_shared<engine::Texture>();
        texture->name = std::string(name);
        return texture;
    };
    UILevelUp_PopUp* p = Open(3);
    // Cleared as soon as the popup has opened, ahead of the assertions, so an early exit from a
    // failed ASSERT can't leave the stub in place for other tests.
    UI::neighbours().loadTexture = nullptr;
    auto rows = p->grid_AddRewad->gameObject()->GetComponentsInChildren<UIListItem_Level_RewardGoods>(true);
    ASSERT_EQ(rows.size(), 3u);
    const auto icon = [](const UIListItem_Level_RewardGoods* row) {
        const auto& tex = row->texture_Reward->mainTexture;
        return tex ? tex->name : std::string("none");
    };
    EXPECT_EQ(icon(rows[0]), "Icon_Gold_Tex");
    EXPECT_EQ(rows[0]->label_Desc->text(), qoLocalization::Get("Item_Gold"));
    const auto unit = UnitDataBase::GetUnitMetaData(1001);
    ASSERT_TRUE(unit);
    // A unit piece takes its icon from the unit's own row with "_S" appended, and its mark from
    // the rarity's enum name after "Icon_Piece_".
    EXPECT_EQ(icon(rows[1]), unit->Icon + "_S");
    EXPECT_EQ(rows[1]->label_Desc->text(), qoLocalization::Get(unit->NameID));
    EXPECT_EQ(rows[1]->spr_Count->spriteName(), std::string("Icon_Piece_") + std::string(base::EnumName(unit->Rarity)));
    EXPECT_EQ(icon(rows[2]), "none") << "7100001 has no display row here";
    EXPECT_EQ(rows[2]->label_Desc->text(), "");
    EXPECT_FALSE(rows[0]->obj_SkillSymbol->activeSelf());
    ExtraItemDataBase::ResetInstanceForTests();
    UnitDataBase::ResetInstanceForTests();
}

// The before/after rate row: the item's icon from the present rate (else the coming one), the
// present rate or "new", and the coming rate only when it rises.
TEST_F(LevelRewardsTest, TheIdleRewardRateRowShowsTheRateNowAndTheRiseAfter) {
    // Builds a bare row with just the parts these checks use. The coming rate's label sits under
    // obj_After, so switching that object off hides the label with it.
    const auto make = [] {
        engine::GameObject* go = engine::GameObject::Create("ListItem_AutoReward");
        auto* row = go->AddComponent<UIListItem_AutoReward>();
        row->label_Value = engine::ui::Build::Label(go, "label_Value", "", 14);
        row->tr_CurrentItem = engine::ui::Build::Child(go, "tr_CurrentItem")->transform();
        row->obj_After = engine::ui::Build::Child(go, "obj_After");
        row->label_AfterValue = engine::ui::Build::Label(row->obj_After.get(), "label_AfterValue", "", 14);
        return row;
    };
    // Id 1 gives a currency and any other id an upgrade item. The result is optional because the
    // row also accepts a missing rate, passed below as nullopt.
    const auto rate = [](int32_t id, float perMinute) {
        AutoBattleRewardData r;
        r.itemType = id == 1 ? EUtil::ItemType::Currency : EUtil::ItemType::UpgradeItem;
        r.itemId = id;
        r.freeAmount = perMinute;
        return std::optional<AutoBattleRewardData>(r);
    };
    UIListItem_AutoReward* rising = make();
    // The fraction is dropped, not rounded: 12.9 shows as "12/m", where rounding would give
    // "13/m".
    rising->Initialize(rate(1, 12.9f), rate(1, 20.0f), true);
    EXPECT_EQ(rising->label_Value->text(), "12/m");
    EXPECT_TRUE(rising->obj_After->activeSelf());
    EXPECT_EQ(rising->label_AfterValue->text(), "20/m");
    ASSERT_EQ(rising->tr_CurrentItem->childCount(), 1) << "the item's icon";

    UIListItem_AutoReward* fresh = make();
    // Switched on beforehand so that the later check proves Initialize turns it off, not merely
    // that it started off.
    fresh->obj_After->SetActive(true);
    fresh->Initialize(std::nullopt, rate(7100001, 3.0f), false);
    EXPECT_EQ(fresh->label_Value->text(), qoLocalization::Get("Txt_New"));
    EXPECT_FALSE(fresh->obj_After->activeSelf()) << "no rise, no coming rate";
    ASSERT_EQ(fresh->tr_CurrentItem->childCount(), 1) << "the icon of the coming rate's item";
    auto* item = fresh->tr_CurrentItem->GetChild(0)->gameObject()->GetComponentInChildren<UIListItem_Item>(true);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Data()->ItemID, 7100001);
}

TEST_F(LevelRewardsTest, WithoutRewardsTheButtonShowsAtOnce) {
    UILevelUp_PopUp* p = Open(4);
    EXPECT_TRUE(p->rewardBtn->activeSelf());
    // Closing and running a frame makes the second case start from a closed popup, so the button
    // seen for level 9 isn't left over from level 4.
    UILevelUp_PopUp::SetActive(false);
    Frame();
    p = Open(9);  // no level row
    EXPECT_TRUE(p->rewardBtn->activeSelf());
}

}  // namespace

}  // namespace lobby_level_rewards_test
