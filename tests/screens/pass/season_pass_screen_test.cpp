// The season pass header at, before and past the last regular level (the bonus boxes), a reward
// cell's state, the purchase notice's warning window, and the collections built from the table
// and the cleared entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../lobby/LobbyTestSupport.h"
#include "data/CollectionDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "core/CFunc.h"
#include "net/SocketManager.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommonPopup.h"
#include "data/SeasonPassDataBase.h"
#include "data/ShopDataBase.h"
#include "ui/widgets/UITweenRefresh.h"
#include "screens/collection/UICollectionPopup.h"
#include "screens/pass/PassRewardCell.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "data/ItemTables.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UIBuild.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"
#include "state/qoTables.h"
#include "net/SocketRequests.h"
#include "state/ContentTables.h"
#include "state/EquipmentItem.h"
#include "state/PassAttendanceRecords.h"
#include "support/SourcePath.h"
#include "tutorial/TargetChecks.h"

namespace season_pass_screen_test {

namespace {

using SPT = EUtil::SeasonPassType;
using RS = PassRewardState;

SocketJSONObject::Ptr Table(const char* name) {
    std::ifstream in(SourcePath(__FILE__).parent_path().parent_path().parent_path() / "peers" / "fixtures" /
                         "tables" / (std::string(name) + ".json"),
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

class SeasonPassScreenTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SeasonPassDataBase::ResetInstanceForTests();
        SeasonPassDataBase::I().InitDataTable(Table("seasonPass"));
        savedSeasonHook = qoDB::ContentTables::hooks().seasonPassData;
        qoDB::ContentTables::hooks().seasonPassData = [](int32_t season) -> std::optional<qoDB::SeasonPassRow> {
            auto row = SeasonPassDataBase::I().GetSeasonPassData(season);
            if (!row) return std::nullopt;
            return qoDB::SeasonPassRow{row->id, row->startDtm, row->endDtm, row->passLevelGroup, row->maxLv};
        };
        t->seasonPass = std::make_shared<qoDB::SeasonPass>();
        t->seasonPass->season = 3;  // levels 1-3 of 100 points each, then a box every 100 points
        t->seasonPass->receiveRewards.emplace();
    }
    void TearDown() override {
        qoDB::ContentTables::hooks().seasonPassData = savedSeasonHook;
        SeasonPassDataBase::ResetInstanceForTests();
        CollectionDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    decltype(qoDB::ContentTables::hooks().seasonPassData) savedSeasonHook;
    void BoxTaken(int32_t level) {
        auto r = std::make_shared<qoDB::UserSeasonPassRewards>();
        r->level = level;
        r->battleFree = 1;
        t->seasonPass->receiveRewards->push_back(r);
    }
};

// Receive-all asks the server only while a level of the shown track waits; with every reached
// level received it sends nothing (its disabled twin is the one shown).
TEST_F(SeasonPassScreenTest, ReceiveAllAsksOnlyWhileALevelWaits) {
    auto* socket = managers->AddComponent<SocketManager>();
    t->Userinfo->InventoryCount = 100;
    t->seasonPass->battlePoint = 150;  // levels 1 and 2 reached, the free track only
    UISeasonPassPopup::SetActive(true, SPT::battlePass);
    Frame();
    Frame();
    UISeasonPassPopup* p = UISeasonPassPopup::GetInst();
    ASSERT_TRUE(p);
    p->OnClick_AllGet();
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "seasonPass:battleRewardAll");
    const size_t sent = socket->savedEmits.size();
    BoxTaken(1);  // as the reply marks them
    BoxTaken(2);
    p->OnClick_AllGet();
    EXPECT_EQ(socket->savedEmits.size(), sent);
    UISeasonPassPopup::SetActive(false, SPT::battlePass);
}

TEST_F(SeasonPassScreenTest, TheHeaderCountsLevelsThenBonusBoxesPastTheLastLevel) {
    struct Case {
        int32_t points;
        std::vector<int32_t> boxesTaken;
        std::string level;
        int64_t progress, need;
        int32_t boxes, nextGem;
    };
    const Case cases[] = {
        {0, {}, "1", 0, 99, 0, 2},        // the first level
        {150, {}, "2", 150, 199, 0, 3},   // inside a regular level: its top and its price
        {199, {}, "2", 199, 199, 0, 3},   // the last point of a level
        {200, {}, "Max", 0, 100, 0, 0},   // the last level reached: no box yet
        {299, {}, "Max", 99, 100, 0, 0},  // one point short of the first box
        {450, {}, "Max", 250, 100, 2, 0},  // two boxes reached, none opened
        {450, {4, 5}, "Max", 50, 100, 0, 0},  // both opened: the points toward the next one
    };
    for (const Case& c : cases) {
        t->seasonPass->battlePoint = c.points;
        t->seasonPass->receiveRewards->clear();
        for (int32_t level : c.boxesTaken) BoxTaken(level);
        const auto h = UISeasonPassPopup::HeaderOf(0);
        ASSERT_TRUE(h) << c.points;
        EXPECT_EQ(h->level, c.level) << c.points;
        EXPECT_EQ(h->progress, c.progress) << c.points;
        EXPECT_EQ(h->need, c.need) << c.points;
        EXPECT_EQ(h->boxes, c.boxes) << c.points;
        EXPECT_EQ(h->nextGem, c.nextGem) << c.points;
    }
    // A season the table does not hold shows nothing rather than a made-up level.
    t->seasonPass->season = 99;
    EXPECT_FALSE(UISeasonPassPopup::HeaderOf(0));
}

// The row's box button claims the lowest bonus level above the last regular one (3) whose box
// was not received, up to the track's level, never a later one, and nothing once every box
// reached was received; the first box counts from the level right after the last regular one.
TEST_F(SeasonPassScreenTest, TheRowsBoxButtonClaimsTheLowestBoxNotReceived) {
    const struct {
        int32_t points;
        std::vector<int32_t> taken;
        int32_t claimed;  // -1: nothing sent
    } cases[] = {
        {450, {}, 4}, {450, {4}, 5}, {450, {5}, 4}, {450, {4, 5}, -1},
        {300, {}, 4},   // the first box: level 4 reached
        {299, {}, -1},  // no box reached yet
    };
    for (const auto& c : cases) {
        t->seasonPass->battlePoint = c.points;
        t->seasonPass->receiveRewards->clear();
        for (int32_t level : c.taken) BoxTaken(level);
        EXPECT_EQ(UIListItem_PassItem_001::NextBoxLevel(*t->seasonPass, 0, 3,
                                                        SeasonPassDataBase::I().GetSeasonLevel(0, c.points)),
                  c.claimed)
            << c.points << " points, " << c.taken.size() << " taken";
    }
    // A royal box received says nothing of the battle track's box of that level.
    auto royal = std::make_shared<qoDB::UserSeasonPassRewards>();
    royal->level = 4;
    royal->royalFree = 1;
    t->seasonPass->receiveRewards->clear();
    t->seasonPass->receiveRewards->push_back(royal);
    EXPECT_EQ(UIListItem_PassItem_001::NextBoxLevel(*t->seasonPass, 0, 3, 5), 4);
    EXPECT_EQ(UIListItem_PassItem_001::NextBoxLevel(*t->seasonPass, 1, 3, 5), 5);
}

// On the open screen: the box button sits on the last regular level's row and sends the claim
// of its box, which the reply marks; the level price names its gems; the header's box button with
// no box waiting, and its information button, show what a box holds.
TEST_F(SeasonPassScreenTest, TheBoxesAndTheLevelPriceAnswerTheirTaps) {
    auto* socket = managers->AddComponent<SocketManager>();
    t->Userinfo->InventoryCount = 100;
    ItemDataBase::I().InitDataTable(Table("rewardPreview"));
    ConfigDataBase::ResetInstanceForTests();
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(
        R"({"configClient": [{"config": "BATTLE_PASS_BOUNUS_MIN_EXP", "value": 100}]})"));
    TextStore::ResetForTests();
    TextStore::SetBuiltInLoader([] {
        const std::vector<std::string> line(TextStore::TableLanguages().size(), "{0}|{1}");
        return TextStore::BuiltInTexts{TextStore::TableLanguages(), {{"Txt_battlePassBounus_Desc", line}}};
    });
    struct Reset {
        ~Reset() { TextStore::ResetForTests(); }
    } reset;
    t->seasonPass->battlePaid = 1;
    t->seasonPass->battlePoint = 450;  // level 5: boxes 4 and 5 reached
    BoxTaken(4);
    UISeasonPassPopup::SetActive(true, SPT::battlePass);
    Frame();
    Frame();
    UISeasonPassPopup* p = UISeasonPassPopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Rows().size(), 3u);
    for (size_t i = 0; i < 2; ++i) EXPECT_FALSE(p->Rows()[i]->btn_Box->activeSelf()) << i;
    UIListItem_PassItem_001* last = p->Rows()[2].get();
    ASSERT_TRUE(last->btn_Box->activeSelf());
    last->SelectItem_OnClickBox();
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "seasonPass:battleReward");
    EXPECT_EQ(socket->savedEmits.back().data->ToString(), R"({"level":5,"paidType":0})");
    EXPECT_EQ(p->selectItem.get(), last);
    EXPECT_TRUE(Logged(engine::LogType::Log, "SelectItem_OnClickBox BattlePass Box level : 5"));
    BoxTaken(5);  // as the reply marks it
    const size_t sent = socket->savedEmits.size();
    last->SelectItem_OnClickBox();
    EXPECT_EQ(socket->savedEmits.size(), sent) << "every box reached is received";
    EXPECT_TRUE(Logged(engine::LogType::Log, "SelectItem_OnClickBox BattlePass Box level : -1"));

    // The header wears the track's banner and key: the battle pass's, then the royal pass's.
    EXPECT_EQ(p->uKeySprite->spriteName(), "Icon_Key");
    std::vector<std::string> textures;
    UI::neighbours().loadTexture = [&textures](std::string_view category, std::string_view name) {
        textures.push_back(std::string(category) + "/" + std::string(name));
        return std::make_shared<engine::Texture>();
    };
    p->bType = SPT::royalPass;
    p->SetType();
    EXPECT_EQ(p->uKeySprite->spriteName(), "Icon_RoyalKey");
    p->bType = SPT::battlePass;
    p->SetType();
    UI::neighbours().loadTexture = nullptr;
    EXPECT_EQ(textures, (std::vector<std::string>{"image/PassBanner_Royal", "image/PassBanner_Battle"}));

    // The level price of the current regular level names its gems.
    p->Rows()[1]->OnClick_NextGem();
    Frame();
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    UIGoodsInfoPopup::SetActive(false);
    Frame();

    // No box waiting: the header's box button shows what a box holds, as its information button
    // does: the box points and the first reward's free amount of the group of the first row whose
    // minExp is the configured 100 (the fixture's level 2, group 7002: one preview item).
    p->SetType();
    p->OnClick_BoxGet();
    EXPECT_EQ(socket->savedEmits.size(), sent) << "no box-all without a box waiting";
    ASSERT_TRUE(UICommonPopup::GetActive());
    const auto rows = ItemDataBase::I().GetItemData(7002);
    ASSERT_FALSE(rows.empty());
    const std::string shown = UICommonPopup::GetInst()->popupDesc;  // in the box's text colour
    EXPECT_NE(shown.find("]100|" + CFunc::T(rows.front().freeAmount, true) + "["), std::string::npos) << shown;
    UICommonPopup::SetActive(false);
    Frame();
    p->OnClick_BoxInfo();
    EXPECT_TRUE(UICommonPopup::GetActive());
    UICommonPopup::SetActive(false);
    UISeasonPassPopup::SetActive(false, SPT::battlePass);
    Frame();
    ConfigDataBase::ResetInstanceForTests();
}

// The open list at level 2 of a bought battle pass: it stands on the track's level, each row
// wears its level price (the reached ones only on the current level), the highlighted levels'
// paid rewards glow, a row ahead is greyed and a tap on a reward it cannot claim opens that
// reward's details; after a purchase the level reached glows.
TEST_F(SeasonPassScreenTest, TheRowsShowPriceHighlightAndStateAndATapOpensWhatCannotBeClaimed) {
    t->Userinfo->InventoryCount = 100;
    ItemDataBase::I().InitDataTable(Table("rewardPreview"));
    t->seasonPass->battlePaid = 1;
    t->seasonPass->battlePoint = 150;  // level 2 of 3; the highlights are levels 1 and 3
    UISeasonPassPopup::SetActive(true, SPT::battlePass);
    Frame();
    Frame();
    UISeasonPassPopup* p = UISeasonPassPopup::GetInst();
    ASSERT_TRUE(p);
    ASSERT_EQ(p->Rows().size(), 3u);
    EXPECT_EQ(p->Focused(), 2);  // the index of the level after the one reached
    const struct {
        bool price, glow, progress;
        RS top, down;
    } rows[] = {
        {false, true, true, RS::Enable, RS::Enable},     // reached, not the current level
        {true, false, true, RS::Enable, RS::Enable},     // the current level: its price
        {true, true, false, RS::Disable, RS::Disable},  // ahead: its price, greyed
    };
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        UIListItem_PassItem_001* row = p->Rows()[i].get();
        EXPECT_EQ(row->gMiddleItem->activeSelf(), rows[i].price);
        EXPECT_EQ(row->downItem->gLastReward->activeSelf(), rows[i].glow);
        EXPECT_EQ(row->gProgress->activeSelf(), rows[i].progress);
        EXPECT_EQ(row->topState, rows[i].top);
        EXPECT_EQ(row->downState, rows[i].down);
        EXPECT_FALSE(row->LevelupEffect->activeSelf());
    }
    // The level ahead claims nothing: its free reward (gold) shows its goods information.
    auto* socket = managers->AddComponent<SocketManager>();
    p->Rows()[2]->SelectItem_OnClick_Top();
    Frame();
    EXPECT_TRUE(socket->savedEmits.empty());
    ASSERT_TRUE(UIGoodsInfoPopup::GetActive());
    UIGoodsInfoPopup::SetActive(false);
    Frame();
    // One level bought: the list moves to the new level and its row glows.
    t->seasonPass->battlePoint = 250;
    p->ReFreshItem();
    EXPECT_EQ(p->Focused(), 2);
    EXPECT_TRUE(p->Rows()[2]->LevelupEffect->activeSelf());
    EXPECT_FALSE(p->Rows()[1]->LevelupEffect->activeSelf());
    EXPECT_FALSE(p->Rows()[2]->gMiddleItem->activeSelf()) << "no price on the last regular level";
    EXPECT_EQ(p->Rows()[2]->topState, RS::Enable);
    UISeasonPassPopup::SetActive(false, SPT::battlePass);
    Frame();
}

// The guild reward tip speaks of the pass still to buy (the battle pass first, then the royal
// one), and only of a product that gives its guild a reward.
TEST_F(SeasonPassScreenTest, TheGuildTipNamesTheRewardOfThePassStillToBuy) {
    ItemDataBase::I().InitDataTable(Table("rewardPreview"));
    // The royal pass product (product group 4102) gives its buyer's guild reward group 7001.
    std::ifstream in(SourcePath(__FILE__).parent_path().parent_path().parent_path() / "peers" / "fixtures" / "tables" /
                         "shop.json",
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string shop = text.str();
    const size_t sheet = shop.find("\"shopProductGroupId\"");
    const size_t royal = shop.find("\"productGroupId\": 4102", sheet);
    const size_t guild = shop.find("\"guildRewardGroupId\": 0", royal);
    ASSERT_NE(guild, std::string::npos);
    shop.replace(guild, std::string("\"guildRewardGroupId\": 0").size(), "\"guildRewardGroupId\": 7001");
    // The pass products' shop is group 9; the servers' table sells them under group 41.
    const size_t passShop = shop.find("\"groupId\": 41,");
    ASSERT_NE(passShop, std::string::npos);
    shop.replace(passShop, std::string("\"groupId\": 41,").size(), "\"groupId\": 9,");
    ShopDataBase::ResetInstanceForTests();
    ShopDataBase::I().InitDataTable(SocketJSONObject::Create(shop));
    TextStore::ResetForTests();
    TextStore::SetBuiltInLoader([] {
        const std::vector<std::string> line(TextStore::TableLanguages().size(), "{0}|{1}");
        return TextStore::BuiltInTexts{TextStore::TableLanguages(), {{"Txt_GuildReward_ShopTip", line}}};
    });
    struct Reset {
        ~Reset() {
            ShopDataBase::ResetInstanceForTests();
            TextStore::ResetForTests();
        }
    } reset;
    t->seasonPass->battlePaid = 1;  // the royal pass is the one still to buy
    UISeasonPassPopup::SetActive(true, SPT::royalPass);
    Frame();
    Frame();
    UISeasonPassPopup* p = UISeasonPassPopup::GetInst();
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->gBtn->activeSelf());
    EXPECT_FALSE(p->gWordBalloon->activeSelf());
    p->OnClick_GuildGetInfo();
    ASSERT_TRUE(p->gWordBalloon->activeSelf());
    const auto* fade = p->gWordBalloon->GetComponent<UIFade>();
    ASSERT_TRUE(fade && fade->uLabel);
    // The group's first item (gold) and its free plus paid amount.
    EXPECT_EQ(fade->uLabel->text(), qoLocalization::GetItemName(EUtil::ItemType::Currency, 1) + "|105");
    // The bought battle pass's tab offers no tip; with both bought the tap shows nothing.
    p->InitRewardData(SPT::battlePass);
    EXPECT_FALSE(p->gBtn->activeSelf());
    EXPECT_FALSE(p->gWordBalloon->activeSelf());
    t->seasonPass->royalPaid = 1;
    p->OnClick_GuildGetInfo();
    EXPECT_FALSE(p->gWordBalloon->activeSelf());
    UISeasonPassPopup::SetActive(false, SPT::battlePass);
    Frame();
}

TEST_F(SeasonPassScreenTest, ACellIsClaimableFromItsLevelOnUntilItsFlagIsSet) {
    EXPECT_EQ(UISeasonPassPopup::CellState(3, 2, false), RS::Disable);
    EXPECT_EQ(UISeasonPassPopup::CellState(3, 2, true), RS::Disable);  // a level ahead stays greyed
    EXPECT_EQ(UISeasonPassPopup::CellState(2, 2, false), RS::Enable);  // the current level
    EXPECT_EQ(UISeasonPassPopup::CellState(1, 2, false), RS::Enable);
    EXPECT_EQ(UISeasonPassPopup::CellState(1, 2, true), RS::AlreadyReward);
}

TEST_F(SeasonPassScreenTest, ThePurchaseNoticeWarnsInsideTheLastMinutesOfTheSeason) {
    EXPECT_EQ(UISeasonPassPopup::BuyTextKey(SPT::battlePass, 59.5, 60), "Txt_Buy_BattlePass_WarningPop");
    EXPECT_EQ(UISeasonPassPopup::BuyTextKey(SPT::battlePass, 60.0, 60), "Txt_Buy_BattlePass_WarningPop");
    EXPECT_EQ(UISeasonPassPopup::BuyTextKey(SPT::battlePass, 60.1, 60), "Txt_Buy_BattlePass_Pop");
    EXPECT_EQ(UISeasonPassPopup::BuyTextKey(SPT::royalPass, -5, 60), "Txt_Buy_RoyalPass_WarningPop");
    EXPECT_EQ(UISeasonPassPopup::BuyTextKey(SPT::royalPass, 600, 60), "Txt_Buy_RoyalPass_Pop");
}

TEST_F(SeasonPassScreenTest, CollectionsCountClearedAndAvailableEntries) {
    CollectionDataBase::ResetInstanceForTests();
    CollectionDataBase::I().InitDataTable(Table("collection"));
    // Nothing owned: only the entry that needs nothing (the story) is available.
    auto infos = UICollectionPopup::BuildInfos({});
    ASSERT_EQ(infos.size(), 2u);
    EXPECT_EQ(infos[0]->TotalCount(), 3);
    EXPECT_EQ(infos[0]->ClearCount(), 0);
    EXPECT_EQ(infos[0]->ClearAndNotRewardCount(), 1);
    // The available story leads; the others keep their table order behind it.
    ASSERT_EQ(infos[0]->Infos.size(), 3u);
    EXPECT_EQ(infos[0]->Infos[0]->Seq, 3);
    EXPECT_TRUE(infos[0]->Infos[0]->AllHave);
    EXPECT_EQ(infos[0]->Infos[1]->Seq, 1);
    EXPECT_FALSE(infos[0]->Infos[1]->AllHave);  // needs two units
    EXPECT_EQ(infos[0]->Infos[2]->Seq, 2);
    EXPECT_EQ(infos[0]->Infos[0]->LeftID, 1);
    EXPECT_EQ(infos[1]->TotalCount(), 0);  // a collection without entries
    // A cleared entry counts as done and no longer as waiting; a cleared pair the table does not
    // hold changes nothing.
    infos = UICollectionPopup::BuildInfos({{100, 3}, {200, 1}});
    EXPECT_EQ(infos[0]->ClearCount(), 1);
    EXPECT_EQ(infos[0]->ClearAndNotRewardCount(), 0);
    EXPECT_TRUE(infos[0]->Infos[2]->IsClear);
    EXPECT_FALSE(infos[0]->Infos[0]->IsClear);
    EXPECT_EQ(infos[1]->ClearCount(), 0);
    // An empty table gives an empty screen.
    CollectionDataBase::ResetInstanceForTests();
    CollectionDataBase::I().InitDataTable(SocketJSONObject::Create(R"({"collection":[],"collectionConditionGroup":[],"collectionGroup":[]})"));
    EXPECT_TRUE(UICollectionPopup::BuildInfos({}).empty());
}

// A needed equipment piece is held through its row's original id and level, a spell at its level
// whatever its grade, and an equipment id without a row never; an album push of a not-yet-held
// piece's original id touches the entry, which then counts again.
TEST_F(SeasonPassScreenTest, CollectionNeedsMatchEquipmentThroughItsOriginalRow) {
    std::string equip = Table("equipment")->ToString();
    const size_t open = equip.find('{', equip.find("\"equipment\""));
    std::string upgraded = equip.substr(open, equip.find('}', open) - open + 1);
    upgraded.replace(upgraded.find("7101"), 4, "7102");  // the id, the original id stays 7101
    upgraded.replace(upgraded.find("\"level\":1"), 9, "\"level\":2");
    equip.insert(open, upgraded + ",");
    EquipmentDataBase::ResetInstanceForTests();
    EquipmentDataBase::I().InitDataTable(SocketJSONObject::Create(equip));
    const std::string table = R"({"collection":[{"id":1,"title":"T","banner":"b","collectionGroupId":100}],
        "collectionGroup":[{"groupId":100,"seq":1,"rewardCondition":1,"conditionGroupId":10,"aiMonsterId":0,"rewardGroupId":0,
            "rewardExp":0,"storySpine":"","storySummary":"","title":"S","startCutScene":"","endCutScene":""}],
        "collectionConditionGroup":[{"groupId":10,"seq":1,"itemId":7102,"itemType":6,"level":0,"grade":1},
            {"groupId":10,"seq":2,"itemId":3001,"itemType":3,"level":2,"grade":5},
            {"groupId":10,"seq":3,"itemId":999999,"itemType":6,"level":0,"grade":0}]})";
    CollectionDataBase::ResetInstanceForTests();
    CollectionDataBase::I().InitDataTable(SocketJSONObject::Create(table));
    t->ClearAlbumHistory();
    t->AddAlbumHistoryData(std::make_shared<qoDB::AlbumHistoryInfo>(3001, 2, 0, EUtil::ItemType::SkillPiece), false);
    auto infos = UICollectionPopup::BuildInfos({});
    ASSERT_EQ(infos.size(), 1u);
    ASSERT_EQ(infos[0]->Infos.size(), 1u);
    const auto& entry = infos[0]->Infos[0];
    ASSERT_EQ(entry->NeedItems.size(), 3u);
    const struct {
        size_t item;
        bool held;
    } before[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : before) EXPECT_EQ(entry->NeedItems[c.item]->IsHaveItem, c.held) << c.item;
    ASSERT_TRUE(entry->NeedItems[0]->EquipmentItem);
    EXPECT_EQ(entry->NeedItems[0]->EquipmentItem->EquipmentID, 7102);
    EXPECT_EQ(entry->NeedItems[0]->EquipmentItem->grade, 1);
    // The piece's own id is not what the album keeps; its original id is.
    const std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>> ownId{
        std::make_shared<qoDB::AlbumHistoryInfo>(7102, 2, 1, EUtil::ItemType::EquipItem)};
    EXPECT_FALSE(entry->IsNeedItem(ownId));
    const std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>> original{
        std::make_shared<qoDB::AlbumHistoryInfo>(7101, 2, 1, EUtil::ItemType::EquipItem)};
    EXPECT_TRUE(entry->IsNeedItem(original));
    t->AddAlbumHistoryData(original.front(), true);
    entry->UpdateItemInfo();
    EXPECT_TRUE(entry->NeedItems[0]->IsHaveItem);
    EXPECT_FALSE(entry->AllHave) << "the id without a row is never held";
    EXPECT_EQ(qoDB::ContentTables::CollectionEntryAllHave(entry->ConditionDatas), entry->AllHave) << "the badge counts alike";
    EquipmentDataBase::ResetInstanceForTests();
}

// An entry row shows its needed items as icons with their levels, dimmed while the album does
// not hold them at that level, and its rewards beside them; drawing again replaces the icons.
TEST_F(SeasonPassScreenTest, ACollectionEntryShowsItsNeededItemsAndRewards) {
    CollectionDataBase::ResetInstanceForTests();
    CollectionDataBase::I().InitDataTable(Table("collection"));
    ItemDataBase::I().InitDataTable(Table("rewardPreview"));
    UICollectionPopup::SetActive(true);
    Frame();
    UICollectionPopup* p = UICollectionPopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize({}, 0, 0);
    Frame();
    ASSERT_TRUE(p->GetSelectCollection_L());
    auto* left = p->GetSelectCollection_L()->GetComponent<UIListItem_Collection_L>();
    ASSERT_TRUE(left && left->Info());
    EXPECT_EQ(left->label_Title->text(), qoLocalization::Get("Txt_Col_1")) << "the collection row's title and progress";
    EXPECT_EQ(left->label_Complete->text(), "0/3");
    EXPECT_FLOAT_EQ(left->slider_Complete->value(), 0.0f);
    EXPECT_FALSE(left->obj_Complete->activeSelf());
    EXPECT_TRUE(left->obj_Select->activeSelf()) << "the collection shown is marked";
    ASSERT_GE(p->Rows().size(), 2u);
    UIListItem_Collection_R* row = p->Rows()[1].get();  // the first row is the story that needs nothing
    ASSERT_TRUE(row && row->entry);
    ASSERT_EQ(row->entry->Seq, 1);
    const auto& needs = row->entry->ConditionDatas;
    ASSERT_EQ(row->listItem_items.size(), needs.size());
    ASSERT_FALSE(needs.empty());
    for (size_t i = 0; i < needs.size(); ++i) {
        SCOPED_TRACE(i);
        UIListItem_Item* icon = row->listItem_items[i].get();
        ASSERT_TRUE(icon && icon->Data());
        EXPECT_EQ(icon->Data()->ItemID, needs[i].ItemID);
        EXPECT_TRUE(icon->obj_SkillLv->activeSelf());
        EXPECT_EQ(icon->label_SkillLv->text(), std::to_string(needs[i].Level));
    }
    EXPECT_EQ(row->grid_Items1->transform()->childCount(), static_cast<int32_t>(needs.size()));
    EXPECT_EQ(row->grid_Items2->transform()->childCount(), 1) << "the entry's reward group of one reward";
    row->Initialize(row->entry);
    Frame();
    EXPECT_EQ(row->grid_Items1->transform()->childCount(), static_cast<int32_t>(needs.size())) << "drawn again, not added";
    // Each entry wears the one background of its kind.
    for (const auto& r : p->Rows()) {
        ASSERT_TRUE(r && r->entry);
        const auto kind = r->entry->Data.Type;
        SCOPED_TRACE(static_cast<int32_t>(kind));
        EXPECT_EQ(r->obj_BgReward->activeSelf(), kind == EUtil::RewardCondition::Reward);
        EXPECT_EQ(r->obj_BgBattle->activeSelf(), kind == EUtil::RewardCondition::Battle);
        EXPECT_EQ(r->obj_BgStory->activeSelf(), kind == EUtil::RewardCondition::Story);
    }
    // The album push of every needed item readies the entry while the screen is open.
    ASSERT_FALSE(row->entry->AllHave);
    t->ClearAlbumHistory();
    std::vector<std::shared_ptr<qoDB::AlbumHistoryInfo>> pushed;
    for (const auto& n : needs) {
        pushed.push_back(std::make_shared<qoDB::AlbumHistoryInfo>(n.ItemID, n.Level, n.Grade, n.ItemType));
        t->AddAlbumHistoryData(pushed.back(), true);
    }
    UICollectionPopup::WireHooks();
    SocketRequestHooks::Get().collectionInfoUpdate(pushed);
    SocketRequestHooks::Get().collectionInfoUpdate = nullptr;
    EXPECT_TRUE(row->entry->AllHave);
    EXPECT_EQ(row->ShownButton(), "receive");
    EXPECT_TRUE(row->obj_Notice->activeSelf());
    EXPECT_EQ(p->Rows()[1].get(), row) << "readied in place, not moved";
    EXPECT_EQ(row->entry->Seq, 1);
    // A push of an item the entry already holds touches nothing.
    EXPECT_FALSE(row->entry->IsNeedItem(pushed));
    ASSERT_TRUE(row->entry->GetConditionData(EUtil::ItemType::UnitPiece, needs[0].ItemID));
    EXPECT_EQ(row->entry->GetConditionData(EUtil::ItemType::UnitPiece, needs[0].ItemID)->Level, needs[0].Level);
    EXPECT_FALSE(row->entry->GetConditionData(EUtil::ItemType::SkillPiece, needs[0].ItemID));
    // A tap on the other collection shows it and moves the mark; without entries it counts as complete.
    auto* first = p->grid_L->transform()->Find("ListItem_Collection_L_0")->gameObject()->GetComponent<UIListItem_Collection_L>();
    auto* second = p->grid_L->transform()->Find("ListItem_Collection_L_1")->gameObject()->GetComponent<UIListItem_Collection_L>();
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(second->obj_Complete->activeSelf());
    ASSERT_TRUE(p->sv_R);
    const engine::Vector3 top = p->sv_R->transform()->localPosition();
    p->sv_R->MoveRelative({0, 120, 0});
    ASSERT_NE(p->sv_R->transform()->localPosition().y, top.y);
    second->OnClick_Row();
    EXPECT_EQ(p->SelectInfo, second->Info());
    EXPECT_TRUE(second->obj_Select->activeSelf());
    EXPECT_FALSE(first->obj_Select->activeSelf());
    // The entry list of the collection now shown starts at its top, whatever the last one's scroll.
    p->sv_R->MoveRelative({0, 120, 0});
    first->OnClick_Row();
    EXPECT_EQ(p->SelectInfo, first->Info());
    EXPECT_FLOAT_EQ(p->sv_R->transform()->localPosition().y, top.y);
    first->OnClick_Row();  // the collection already shown: nothing moves
    EXPECT_EQ(p->Rows().size(), p->Infos[0]->Infos.size());
    // Reopened after a battle on an entry: its own collection shows first; an entry no collection
    // holds falls back to the first one.
    p->Initialize({}, 200, 1);
    Frame();
    EXPECT_EQ(p->SelectInfo, p->Infos[1]);
    p->Initialize({}, 999, 1);
    Frame();
    EXPECT_EQ(p->SelectInfo, p->Infos[0]);
    EXPECT_EQ(p->Rows().size(), p->Infos[0]->Infos.size());
    UICollectionPopup::SetActive(false);
    Frame();
}

// A reward cell draws pieces in the piece layout with their grade's piece sprite and other
// rewards in the item layout; a count shows only when not 0, never for equipment; a cell not
// reached shows its grade's dimmed objects, and an empty group leaves an empty cell.
TEST_F(SeasonPassScreenTest, ARewardCellTakesTheLookOfItsReward) {
    auto stateTable = [](const char* name) {
        std::ifstream in(SourcePath(__FILE__).parent_path() / "../../state/fixtures" / name);
        std::stringstream text;
        text << in.rdbuf();
        return SocketJSONObject::Create(text.str());
    };
    UnitDataBase::I().InitDataTable(stateTable("unit.json"));
    SkillDataBase::I().InitDataTable(stateTable("skill.json"));
    engine::GameObject* holder = engine::ui::Build::Child(static_cast<engine::GameObject*>(nullptr), "cellHolder");
    UIListItem_PassItem* cell = UIListItem_PassItem::Make(*holder);
    auto shownGrades = [cell] {
        std::string shown;
        for (int32_t i = 0; i < cell->gRarity->transform()->childCount(); ++i)
            if (auto* go = cell->gRarity->transform()->GetChild(i)->gameObject(); go->activeSelf()) shown += go->name() + " ";
        return shown;
    };
    const struct {
        EUtil::ItemType type;
        int32_t id, amount;
        bool piece;
        const char* pieceSprite;
        const char* count;
        const char* grades;
    } cases[] = {
        {EUtil::ItemType::UnitPiece, 1001, 20, true, "Img_Piece_Hero", "20", "Rarity_Hero "},
        {EUtil::ItemType::Currency, 1, 0, false, "", "", "-"},  // a currency has no grade
        {EUtil::ItemType::Currency, 2, 300, false, "", "300", "-"},
        {EUtil::ItemType::Currency, 1, 1000, false, "", "1,000", "-"},  // grouped as the other counts
        {EUtil::ItemType::EquipItem, 7101, 1, false, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemType = c.type;
        item->ItemID = c.id;
        item->FreeAmount = c.amount;
        cell->InitInfo(item, false);
        EXPECT_EQ(cell->gCharSpell->activeSelf(), c.piece);
        EXPECT_EQ(cell->gItem->activeSelf(), !c.piece);
        if (c.piece) {
            EXPECT_EQ(cell->uCharSpellPieceSprite->spriteName(), c.pieceSprite);
        }
        const auto& label = c.piece ? cell->uSpellPieceCount : cell->uItemCount;
        EXPECT_EQ(label->gameObject()->activeSelf(), std::string(c.count) != "");
        EXPECT_EQ(label->text(), c.count);
        if (std::string(c.grades) != "") {
            EXPECT_EQ(shownGrades(), std::string(c.grades) == "-" ? "" : c.grades);
        }
    }
    auto spell = std::make_shared<qoDB::ItemInfo>();
    spell->ItemType = EUtil::ItemType::SkillPiece;
    spell->ItemID = 301;
    cell->InitInfo(spell, false);
    EXPECT_TRUE(cell->isSkillCh);
    EXPECT_EQ(cell->uCharSpellPieceSprite->spriteName().rfind("Icon_Card_", 0), 0u);
    cell->SetGrayScrollView(true);
    EXPECT_EQ(shownGrades(), "Rarity_Dis ");
    cell->SetGrayScrollView(false);
    EXPECT_EQ(shownGrades().find("Dis"), std::string::npos);
    EXPECT_NE(shownGrades(), "");
    cell->InitGroup(0);
    EXPECT_FALSE(cell->gItem->activeSelf());
    EXPECT_FALSE(cell->gCharSpell->activeSelf());
    EXPECT_EQ(cell->Data(), nullptr);
    engine::Object::DestroyImmediate(holder);
    UnitDataBase::ResetInstanceForTests();
    SkillDataBase::ResetInstanceForTests();
}

// A tutorial's targets on the open collection, with the album holding every needed item: the
// left-hand list, the first row's receive (its press asks for the reward) and the battle button
// of the row `value` names; a row without a battle has none.
TEST_F(SeasonPassScreenTest, TheCollectionsTutorialTargetsResolveAndTheirPressesAct) {
    using P = Tutorial::AlarmPosition;
    using Tutorial::TutorialFunc;
    auto* socket = managers->AddComponent<SocketManager>();
    t->Userinfo->InventoryCount = 100;  // room for the reward
    CollectionDataBase::ResetInstanceForTests();
    CollectionDataBase::I().InitDataTable(Table("collection"));
    t->ClearAlbumHistory();
    for (int32_t unit : {1001, 1002})
        t->AddAlbumHistoryData(std::make_shared<qoDB::AlbumHistoryInfo>(unit, 10, 1, EUtil::ItemType::UnitPiece), false);
    UICollectionPopup::SetActive(true);
    Frame();
    UICollectionPopup* p = UICollectionPopup::GetInst();
    ASSERT_TRUE(p);
    p->Initialize({}, 0, 0);
    Frame();
    ASSERT_GE(p->Rows().size(), 2u);
    ASSERT_EQ(p->Rows()[0]->ShownButton(), "receive");
    ASSERT_EQ(p->Rows()[1]->ShownButton(), "battle");
    ASSERT_TRUE(p->GetSelectCollection_L());
    EXPECT_EQ(ExpectShownTarget(P::UICollection_SelectCollection), p->GetSelectCollection_L());
    EXPECT_EQ(ExpectShownTarget(P::UICollection_RewardGet_Confirm), p->Rows()[0]->btn_Receive.get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UICollection_BattleStart, 100), nullptr) << "the group's first row is a reward";
    TutorialFunc::AlarmClickNext(P::UICollection_RewardGet_Confirm, 0);
    ASSERT_FALSE(socket->savedEmits.empty());
    EXPECT_EQ(socket->savedEmits.back().ev, "collection:reward");
    // With the reward received, the available battle leads its group.
    p->Initialize({{100, 1}}, 0, 0);
    Frame();
    ASSERT_EQ(p->Rows()[0]->ShownButton(), "battle");
    EXPECT_EQ(ExpectShownTarget(P::UICollection_BattleStart, 100), p->Rows()[0]->btn_Battle.get());
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UICollection_BattleStart, 200), nullptr) << "a collection not shown";
    UICollectionPopup::SetActive(false);
    Frame();
    EXPECT_EQ(TutorialFunc::GetAlarmTransform(P::UICollection_SelectCollection, 0), nullptr);
}

}  // namespace

}  // namespace season_pass_screen_test
