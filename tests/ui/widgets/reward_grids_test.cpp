/*
 * Checks how UICommon fills reward grids, plain nodes and single sprite-and-label pairs from
 * reward groups, and how hot-time and collect-event rewards are put in front of them. The first
 * group of tests swaps UICommon's data sources and icon maker for hooks in neighbours(), so a grid
 * can be read back as a list of short names. The second group loads small JSON tables and player
 * state instead and reads the real icons back as text. In both, SetReward has to fill the grid
 * before AddCollectionRewards runs, because the hot-time bonus is worked out from the rewards
 * already there.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "enums/ContentEnums.h"
#include "data/CollectExchangeDataBase.h"
#include "data/EventDataBase.h"
#include "data/ItemTables.h"
#include "enums/ItemEnums.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "state/EquipmentItem.h"
#include "state/EventRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/qoTables.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/WidgetTestSupport.h"
#include "support/RewardIconText.h"

namespace reward_grids_test {

namespace {

using engine::GameObject;
using engine::ui::Build;
using Row = UICommon::ItemRow;
using Type = EUtil::ItemType;

// Fixture on hooks: the icon maker writes the item into the object's name, so a test compares
// whole grids as strings. The name is type:id, then x and the amount, then * for hot time and
// +name when the name was asked for. 500 of currency 1 with its name reads "1:1x500+name".
class RewardGridsTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        auto& n = UICommon::neighbours();
        // neighbours() hands out a shared object by reference, so it is emptied first; a hook that
        // a test does not set stays unset and UICommon uses its own source for it.
        n = {};
        // An id missing from groups gives an empty list, which is how the tests ask for an empty
        // group (99 and 31) without declaring one.
        n.itemGroup = [this](int32_t id) {
            auto it = groups.find(id);
            return it == groups.end() ? std::vector<Row>{} : it->second;
        };
        n.makeIcon = [this](engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> info, bool isName) {
            GameObject* icon =
                Build::Child(parent->gameObject(),
                             std::to_string(static_cast<int>(info->ItemType)) + ":" +
                                 std::to_string(info->ItemID) + "x" + std::to_string(info->FreeAmount) +
                                 (info->IsHotTime ? "*" : "") + (isName ? "+name" : ""));
            infos[icon] = info;
            return icon;
        };
        // Looks the icon up with count first, because operator[] on its own would insert an empty
        // entry for an icon it does not know.
        n.iconInfo = [this](GameObject* icon) { return infos.count(icon) ? infos[icon] : nullptr; };
        // Records names in the order of the calls, which can differ from the order of the icons in
        // the grid.
        n.setGray = [this](GameObject* icon, bool scroll) {
            grey.push_back(icon->name() + (scroll ? "@scroll" : ""));
        };
        grid = Build::Grid(rootObject_, "Grid", 100, 100);
    }
    void TearDown() override { WidgetTest::TearDown(); }
    // Reads the children in child order, so comparing the result checks the sequence of the icons
    // as well as their content.
    std::vector<std::string> Icons() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
            out.push_back(grid->transform()->GetChild(i)->gameObject()->name());
        return out;
    }
    std::map<int32_t, std::vector<Row>> groups;
    // Filled by the makeIcon hook and read by iconInfo; it shares ownership of each item, so a
    // test can still inspect it after SetReward returns.
    std::map<GameObject*, std::shared_ptr<qoDB::ItemInfo>> infos;
    std::vector<std::string> grey;
    engine::ui::UIGrid* grid = nullptr;
};

TEST_F(RewardGridsTest, AGroupBecomesIconsGreyedWhenReceived) {
    // A row holds its own id, the item type, the item id and the amount: here 500 of currency 1
    // and one piece of equipment 3001.
    groups[10] = {{1, Type::Currency, 1, 500}, {2, Type::EquipItem, 3001, 1}};
    UICommon::SetReward(grid, 10, true, true, true);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"1:1x500+name", "6:3001x1+name"}));
    EXPECT_EQ(grey, (std::vector<std::string>{"1:1x500+name@scroll", "6:3001x1+name@scroll"}));
    // An equipment row also gets an EquipmentItem built for it: its EquipmentID is the item id
    // 3001, and its ID is 2, like the id of the row.
    auto equip = infos[grid->transform()->GetChild(1)->gameObject()]->EquipmentItem;
    ASSERT_NE(equip, nullptr);
    EXPECT_EQ(equip->EquipmentID, 3001);
    EXPECT_EQ(equip->ID, 2);
    // The cells are 100 wide, so the second icon stands at x = 100 only if the grid was laid out
    // after the icons were added.
    EXPECT_EQ(grid->transform()->GetChild(1)->localPosition(), (engine::Vector3{100, 0, 0}));

    UICommon::SetReward(grid, 99, false, false, false);  // an empty group leaves an empty grid
    EXPECT_TRUE(Icons().empty());
}

TEST_F(RewardGridsTest, AnUnknownItemKindShowsNothingAndIsLogged) {
    // 77 is no known item type. Its row is skipped and the loop goes on, so the box after it still
    // gets its icon.
    groups[11] = {{1, static_cast<Type>(77), 5, 1}, {2, Type::Box, 7, 2}};
    UICommon::SetReward(grid, 11, false, false, false);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"4:7x2"}));
    EXPECT_TRUE(Logged(engine::LogType::Error, "[UICommon] unknown item type 77 in reward group 11"));
}

TEST_F(RewardGridsTest, AHotTimeRateAddsATruncatedBonusInFront) {
    groups[10] = {{1, Type::Currency, 1, 3}, {2, Type::Box, 9, 1}};
    groups[40] = {{5, Type::UnitPiece, 100, 2}};
    // This fills the grid with the base rewards, 3 of currency 1 and one box, from which the bonus
    // is then computed.
    UICommon::SetReward(grid, 10, false, false, false);
    auto& n = UICommon::neighbours();
    // Reports hot time 7 for the daily dungeon only, so the test also depends on the game mode
    // being mapped to that drop type.
    n.hotTimeActive = [](EUtil::EventDropBattleType t) {
        return t == EUtil::EventDropBattleType::DailyDungeon ? std::optional<int32_t>(7) : std::nullopt;
    };
    // A rate of 50 percent for currency 1, with reward group 40 on top. Of the 3 in the grid that
    // makes 1.5, cut to 1, hence "1:1x1*"; the box does not match the row's item and earns no
    // bonus.
    n.hotTimeRow = [](int32_t) { return UICommon::HotTimeRow{50.0f, Type::Currency, 1, 40}; };
    // Hands back group 10 again as the collect reward. Each of its icons goes to the front in
    // turn, so the group appears reversed, box before currency, while the grey list keeps the
    // order of adding.
    n.collectEventDropRewardID = [](EUtil::EventDropBattleType) {
        return std::optional<std::vector<int32_t>>{{10}};
    };
    UICommon::AddCollectionRewards(grid, GameMode::DailyDungeon, true, true, false);
    // Collect-event icons first (last added in front), then the hot-time group, the bonus, the rewards.
    EXPECT_EQ(Icons(), (std::vector<std::string>{"4:9x1", "1:1x3", "2:100x2*", "1:1x1*", "1:1x3", "4:9x1"}));
    // The bonus is never greyed; the hot-time and collect-event rewards are when received.
    EXPECT_EQ(grey, (std::vector<std::string>{"2:100x2*", "1:1x3", "4:9x1"}));
}

TEST_F(RewardGridsTest, ModesMapToDropTypesAndOthersAddNothing) {
    // The flag separates Story from StoryHard for the story mode; a mode without a drop type, such
    // as RealTimePvP, maps to None.
    EXPECT_EQ(UICommon::DropType(GameMode::StoryPvE, true), EUtil::EventDropBattleType::Story);
    EXPECT_EQ(UICommon::DropType(GameMode::StoryPvE, false), EUtil::EventDropBattleType::StoryHard);
    EXPECT_EQ(UICommon::DropType(GameMode::AsyncPvpAttack, true), EUtil::EventDropBattleType::Collosseum);
    EXPECT_EQ(UICommon::DropType(GameMode::MayHemArena, true), EUtil::EventDropBattleType::MayhemArena);
    EXPECT_EQ(UICommon::DropType(GameMode::RealTimePvP, true), EUtil::EventDropBattleType::None);

    groups[20] = {{1, Type::Currency, 2, 10}};
    std::vector<EUtil::EventDropBattleType> asked;
    auto& n = UICommon::neighbours();
    // Notes each drop type it is asked about, so the test can tell "not asked" from "asked, but
    // nothing added".
    n.collectEventDropRewardID = [&](EUtil::EventDropBattleType t) {
        asked.push_back(t);
        return std::optional<std::vector<int32_t>>{{20}};
    };
    // With drop type None the function stops before the collect-event lookup, so neither an icon
    // nor a query may appear.
    UICommon::AddCollectionRewards(grid, GameMode::RealTimePvP, true, false, false);
    EXPECT_TRUE(Icons().empty());
    EXPECT_TRUE(asked.empty());
    UICommon::AddCollectionRewards(grid, GameMode::WorldRaid, true, false, false);  // no hot time running
    EXPECT_EQ(Icons(), (std::vector<std::string>{"1:2x10"}));
}

TEST_F(RewardGridsTest, ThePlainNodeAndTheSingleIconForms) {
    groups[30] = {{1, Type::Currency, 2, 1500}, {2, Type::Box, 1, 1}};
    auto* node = Build::Child(rootObject_, "Node");
    std::vector<std::string> checked;
    // Counts as the check mark of a plain node: with received and check mark both set, the hook is
    // called for each icon in row order.
    UICommon::neighbours().showEventCheck = [&](GameObject* icon) { checked.push_back(icon->name()); };
    UICommon::SetReward(node->transform(), 30, true, true, false);
    EXPECT_EQ(node->transform()->childCount(), 2);
    EXPECT_EQ(checked, (std::vector<std::string>{"1:2x1500", "4:1x1"}));

    UICommon::neighbours().getItemSprite = [](Type t, int32_t id, int32_t amount) {
        return "spr_" + std::to_string(static_cast<int>(t)) + "_" + std::to_string(id) + "_" +
               std::to_string(amount);
    };
    auto* sprite = Build::Sprite(rootObject_, "Icon", "old");
    auto* label = Build::Label(rootObject_, "Amount", "old");
    // The sprite-and-label form has room for one reward and takes the first row of the group, 1500
    // of currency 2; the box in the second row is not shown.
    UICommon::SetReward(sprite, label, 30);
    EXPECT_EQ(sprite->spriteName(), "spr_1_2_1500");
    EXPECT_EQ(label->text(), "1500");
    UICommon::SetReward(sprite, label, 31);  // an empty group changes nothing
    EXPECT_EQ(label->text(), "1500");

    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = Type::SkillPiece;
    info->ItemID = 8;
    info->FreeAmount = 4;
    // AddRewards takes finished items instead of a group id. The grid is still empty here, since
    // the earlier calls filled the node and the sprite.
    UICommon::AddRewards(grid, {info}, true, false);
    EXPECT_EQ(Icons(), (std::vector<std::string>{"3:8x4"}));
}

// With no hook set, the grid reads the item, event and collect tables and the player's events
// itself and makes plain icons: what the app shows.
class RewardGridsFromTablesTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // Dropping the old player state before InitMyData gives each test a fresh one, whatever
        // ran before it.
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        // Group 10 is the base reward, 20 the collect reward and 40 the hot-time reward. Box 9 has
        // one free and one paid piece, and the icon shows their sum, x2.
        ItemDataBase::I().InitDataTable(SocketJSONObject::Create(
            R"({"rewardPreview":[)"
            R"({"rewardGroupId":10,"itemType":1,"itemId":1,"freeAmount":300,"paidAmount":0},)"
            R"({"rewardGroupId":10,"itemType":4,"itemId":9,"freeAmount":1,"paidAmount":1},)"
            R"({"rewardGroupId":20,"itemType":1,"itemId":2,"freeAmount":10,"paidAmount":0},)"
            R"({"rewardGroupId":40,"itemType":2,"itemId":100,"freeAmount":2,"paidAmount":0}],)"
            R"("rewardPreviewItem":[]})"));
        grid = engine::ui::Build::Grid(rootObject_, "Grid", 100, 100);
    }
    // The tables are singletons that outlive a test, so all three are dropped here, including the
    // two that only one test fills; the widget scene goes last.
    void TearDown() override {
        ItemDataBase::ResetInstanceForTests();
        EventDataBase::ResetInstanceForTests();
        CollectExchangeDataBase::ResetInstanceForTests();
        qoDB::mgr::ResetForTests();
        WidgetTest::TearDown();
    }
    // Turns each icon into a line such as "1:1 x300 (received)" and checks that the object is the
    // real reward icon. It uses EXPECT because gtest's ASSERT macros can't be used in a function
    // that returns a value.
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < grid->transform()->childCount(); ++i) {
            GameObject* icon = grid->transform()->GetChild(i)->gameObject();
            EXPECT_EQ(icon->name(), "UIListItem_Item");
            out.push_back(RewardIconText(icon));
        }
        return out;
    }
    engine::ui::UIGrid* grid = nullptr;
};

TEST_F(RewardGridsFromTablesTest, AGroupOfTheItemTableBecomesIconsGreyedWhenReceived) {
    UICommon::SetReward(grid, 10, true, false, false);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1:1 x300 (received)", "4:9 x2 (received)"}));
    // The missing group also clears the two icons left by the first call.
    UICommon::SetReward(grid, 77, false, false, false);  // no such group
    EXPECT_TRUE(Texts().empty());
}

// Under a plain node a received reward's icon shows its event block and received mark only
// when the check mark is asked for.
TEST_F(RewardGridsFromTablesTest, TheReceivedMarkShowsOnReceivedIconsWhenAskedFor) {
    // The mark needs both flags: received alone or the check mark alone leaves it off.
    struct Case {
        bool received, checkMark, marked;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        GameObject* node = engine::ui::Build::Child(rootObject_, "Node");
        UICommon::SetReward(node->transform(), 10, c.received, c.checkMark, false);
        ASSERT_EQ(node->transform()->childCount(), 2);
        for (int32_t i = 0; i < 2; ++i) {
            auto* icon = node->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Item>();
            // Stops the test here if a part is missing, because the next lines dereference these
            // pointers.
            ASSERT_TRUE(icon && icon->EventCheck && icon->EventInfo);
            EXPECT_EQ(icon->EventCheck->activeSelf(), c.marked) << c.received << c.checkMark;
            EXPECT_EQ(icon->EventInfo->activeSelf(), c.marked) << c.received << c.checkMark;
        }
        engine::Object::DestroyImmediate(node);
    }
}

TEST_F(RewardGridsFromTablesTest, TheRunningHotTimeAndCompletedCollectEventsAddTheirRewards) {
    const base::DateTime now = *base::DateTime::TryCreate(2025, 4, 20, 12);
    // Pins the clock to noon, so whether the hot time is running does not depend on when the test
    // runs.
    qoDB::StateServices::hooks().localNow = [now] { return now; };
    // Hot time 7 adds 50 percent to currency 1 and brings group 40; the player's record below is
    // tied to this row by the same id.
    EventDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"eventHotTime":[{"groupId":1,"id":7,"type":1,"itemType":1,"itemId":1,"title":"","desc":"",)"
        R"("eventType":0,"addRate":50,"rewardGroupId":40,"week":"1|2|3|4|5|6|7"}]})"));
    // Both seasons drop for the same content type, so group 10 of season 6 would show up as well
    // if the player's own seasons were not checked.
    CollectExchangeDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"eventContentDrop":[{"seasonId":5,"contentType":1,"rewardGroupId":20},)"
        R"({"seasonId":6,"contentType":1,"rewardGroupId":10}]})"));
    qoTables* t = RPro::LT();
    auto hot = std::make_shared<qoDB::HotTimeEventInfo>();
    hot->Id = 7;
    // Taken from DropType rather than written out, so the record has the same type that
    // AddCollectionRewards derives from the mode.
    hot->Type = UICommon::DropType(GameMode::DailyDungeon, true);
    // All seven weekdays are listed, so the day of the pinned date does not matter, only the hours
    // from 9 to 18.
    for (int d = 0; d < 7; ++d) hot->DayOfWeek.push_back(static_cast<base::DayOfWeek>(d));
    hot->remainTime = -1;
    hot->StartTime = *base::DateTime::TryCreate(2025, 4, 20, 9);
    hot->EndTime = *base::DateTime::TryCreate(2025, 4, 20, 18);
    t->HottimeInfos = qoTables::List<qoDB::HotTimeEventInfo>{hot};
    auto season = std::make_shared<qoDB::CollectEventInfo>(nullptr);
    season->seasonId = 5;  // the player is in season 5 only
    t->CollectEventInfos = qoTables::List<qoDB::CollectEventInfo>{season};

    UICommon::SetReward(grid, 10, false, false, false);
    // The bonus comes from the 300 in the grid: 50 percent makes 150. The box earns none, as the
    // hot-time row names only currency 1.
    UICommon::AddCollectionRewards(grid, GameMode::DailyDungeon, true, false, false);
    // Collect event (season 5's group), the hot-time group, the 50% bonus of the gold, the rewards.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1:2 x10", "2:100 x2 (hot time)", "1:1 x150 (hot time)", "1:1 x300", "4:9 x2"}));

    // The list shares this object, so the change reaches the player's state; an end at 11 lies
    // before the pinned noon.
    hot->EndTime = *base::DateTime::TryCreate(2025, 4, 20, 11);  // over: nothing more is added
    t->CollectEventInfos.reset();
    // Refilling the grid removes the extra icons of the first round, so whatever stands in front
    // afterwards was added by the second call.
    UICommon::SetReward(grid, 10, false, false, false);
    UICommon::AddCollectionRewards(grid, GameMode::DailyDungeon, true, false, false);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"1:1 x300", "4:9 x2"}));
}

}  // namespace

}  // namespace reward_grids_test
