// The growth and economy replies that the local servers never send: replies that do not read
// change nothing (and still release the lobby's wait step), the inventory size at login, the
// boxes that open at once, and the purchase secrets kept out of the network log.
#include <gtest/gtest.h>

#include <algorithm>

#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "data/BoxDispatchTables.h"
#include "data/ConfigDataBase.h"
#include "data/DataTestSupport.h"
#include "data/UnitDataBase.h"
#include "net/ChatRequests.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/FriendRequests.h"
#include "net/GuildRequests.h"
#include "net/GuildWarRequests.h"
#include "net/ManufactureRequests.h"
#include "core/NetLog.h"
#include "net/PlayerNetTest.h"
#include "net/SocketRequests.h"
#include "state/CustomEvents.h"
#include "state/EquipmentItem.h"
#include "data/qoLocalization.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace economy_requests_test {

namespace {

using namespace EconomyRequests;
using CT = EUtil::CurrencyType;

class EconomyRequestsTest : public PlayerNetTest {
protected:
    void SetUp() override {
        PlayerNetTest::SetUp();
        t->Userinfo->SetCurrency(CT::Gold, 10000, 0);
        t->Userinfo->SetCurrency(CT::Gem, 1000, 0);
        if (!t->ItemInfos) t->ItemInfos.emplace();
        if (!t->InventoryItems) t->InventoryItems.emplace();
        if (!t->EquipItems) t->EquipItems.emplace();
        EconomyRequests::ResetForTests();
        EconomyRequests::WireHooks([this] { return manager; });
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr&) {
            screens.emplace_back(call);
        };
    }
    void TearDown() override {
        EconomyRequests::ResetForTests();
        ConfigDataBase::ResetInstanceForTests();
        BoxDataBase::ResetInstanceForTests();
        PlayerNetTest::TearDown();
    }
    void Recv(std::string_view ev, std::string_view json) { manager->Deliver(Reply(std::string(ev), json)); }
};

// A reply that does not read applies nothing of itself; the obtain's wait step is released all
// the same, so the lobby goes on.
TEST_F(EconomyRequestsTest, AMalformedReplyAppliesNothing) {
    auto unit = std::make_shared<qoDB::Unitinfo>();
    unit->UnitID = 1003;
    unit->Level = 0;
    unit->IsHave = false;
    unit->Piece(20);
    t->Units.push_back(unit);
    auto gate = std::make_shared<CheckGetUnitAndSkillEvent>(false, true);
    auto record = std::make_shared<qoDB::SendUnitInfo>(1003, 0, 100, 0, 10, 0);
    SendUnitUpgrade(*manager, {record}, gate);
    // The second element's id is no number: the first one is not applied either.
    Recv("lobby:unitupgrade",
         R"({"res":0,"data":[{"res":0,"data":{"unitId":1003,"id":5}},{"res":0,"data":{"unitId":"x","id":6}}]})");
    EXPECT_FALSE(unit->IsHave);
    EXPECT_EQ(unit->Piece(), 20);
    EXPECT_TRUE(gate->CheckUnit) << "the wait step was not released";
    EXPECT_TRUE(State().unitUpgrade.empty());

    struct Case {
        const char* event;
        std::function<void()> send;
        const char* reply;
    };
    const Case cases[] = {
        {"shop:buy", [this] { SendShopBuy(*manager, 1, 2, 70, "n", 6); },
         R"({"res":0,"data":{"buy":1,"pType":2,"free":"lots","items":[]}})"},
        {"gacha:getsummon", [this] { SendGetSummon(*manager, 1, 1, 1); },
         R"({"res":0,"data":{"reward":[],"premiums":{},"mileage":[],"currenttype":1,"price":"x"}})"},
        {"inventory:extend", [this] { SendInvenExtend(*manager); },
         R"({"res":0,"data":{"gemFree":1,"gemPaid":0,"inventoryExtend":"two"}})"},
        {"lobby:boxOpen", [this] { SendBoxOpen(*manager, 9, 1); }, R"({"res":0,"data":{"reward":[]}})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        c.send();
        Recv(c.event, c.reply);
        EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(CT::Gold), 10000);
        EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(CT::Gem), 1000);
        EXPECT_EQ(t->Userinfo->InventoryExtend, 0);
        EXPECT_TRUE(screens.empty());
    }
}

// The inventory's size comes from the extensions bought; an inventory below it is not full.
TEST_F(EconomyRequestsTest, TheInventorySizeFollowsTheExtensionsAtLogin) {
    ConfigDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
        R"({"configClient":[{"config":"INIT_INVENTORY_EXTEND","value":30},{"config":"ADD_SLOT_INVENTORY_EXTEND","value":5}]})")));
    ASSERT_TRUE(qoDB::StateServices::hooks().settingInvenSlot) << "the login has no inventory size to set";
    for (auto [extend, size] : {std::pair{0, 30}, std::pair{2, 40}}) {
        t->Userinfo->InventoryExtend = extend;
        qoDB::StateServices::hooks().settingInvenSlot(*t->Userinfo);
        EXPECT_EQ(t->Userinfo->InventoryCount, size) << extend;
        EXPECT_EQ(t->Userinfo->IsInventoryFull(), EUtil::InventoryFullType::None);
    }
    // The extension's reply sets the new size.
    Recv("inventory:extend", R"({"res":0,"data":{"gemFree":400,"gemPaid":0,"inventoryExtend":3}})");
    EXPECT_EQ(t->Userinfo->InventoryCount, 45);
    EXPECT_EQ(t->Userinfo->GetCurrencyTotalCount(CT::Gem), 400);
}

// Only boxes whose row opens at once are opened by a purchase; a box without a row is not.
TEST_F(EconomyRequestsTest, OnlyBoxesThatOpenAtOnceAreOpened) {
    BoxDataBase::I().InitDataTable(SocketJSONObject::Create(std::string_view(
        R"({"box":[{"id":1,"name":"a","desc":"a","rarity":1,"openType":0,"cutSceneType":0,"resultType":0,"randomBoxRewardId":0,"ratioOpen":0,"icon":"","ratioInfo":0},)"
        R"({"id":2,"name":"b","desc":"b","rarity":1,"openType":1,"cutSceneType":0,"resultType":0,"randomBoxRewardId":0,"ratioOpen":0,"icon":"","ratioInfo":0}]})")));
    auto item = [](EUtil::ItemType type, int32_t id) {
        auto i = std::make_shared<qoDB::ItemInfo>();
        i->ItemType = type;
        i->ItemID = id;
        return i;
    };
    const auto opened = CFunc::ImmediatelyBoxOpenCheck(
        {item(EUtil::ItemType::Box, 1), item(EUtil::ItemType::Box, 3), item(EUtil::ItemType::Currency, 2),
         item(EUtil::ItemType::Box, 2)});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]->ItemID, 2);
}

// The purchase record and the server's payload identify a payment: the log shows none of them.
TEST_F(EconomyRequestsTest, PurchaseSecretsStayOutOfTheNetworkLog) {
    for (const char* key : {"purchaseToken", "userPayload", "transasctionId", "payload"})
        EXPECT_TRUE(NetLog::IsSecretKey(key)) << key;
    auto reply = SocketJSONObject::Create(std::string_view(
        R"({"res":0,"data":{"payload":"pay-secret","slotId":1,"groupId":7,"inAppCode":"gem_1"}})"));
    const std::string text = NetLog::Redacted(*reply);
    EXPECT_EQ(text.find("pay-secret"), std::string::npos) << text;
    EXPECT_NE(text.find("gem_1"), std::string::npos) << text;
}

// Putting an item on, taking one off and swapping unequal numbers: the notice of each, and the
// items moved between the inventory and the worn list by the reply.
TEST_F(EconomyRequestsTest, SetEquipMovesTheItemsAndNamesTheChange) {
    auto item = [](int64_t id) {
        auto e = std::make_shared<qoDB::EquipmentItem>();
        e->ID = id;
        e->EquipmentID = 1001;
        return e;
    };
    std::vector<std::string> toasts;
    SocketRequestHooks::Get().toast = [&](const std::string& text) { toasts.push_back(text); };
    struct Case {
        const char* name;
        std::vector<int64_t> inventory, worn;
        EquipInfos infos;
        std::string notice;
        size_t inventoryAfter, wornAfter;
    };
    const Case cases[] = {
        {"put on", {1}, {}, {SendEquipInfo(1, 1001, 1001, true, 0, false)}, "Txt_Equipment_equip", 0, 1},
        {"take off", {}, {2}, {SendEquipInfo(2, 1001, 1001, false, 0, false)}, "Txt_Equipment_statDown", 1, 0},
        {"one off, two on", {3, 4}, {5},
         {SendEquipInfo(5, 1001, 1001, false, 0, false), SendEquipInfo(3, 1001, 1001, true, 0, false),
          SendEquipInfo(4, 1001, 1001, true, 0, false)},
         "Txt_Equipment_equip", 1, 2},
        {"an empty entry is skipped", {6}, {}, {std::nullopt, SendEquipInfo(6, 1001, 1001, true, 0, false)},
         "Txt_Equipment_equip", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t->InventoryItems->clear();
        t->EquipItems->clear();
        toasts.clear();
        for (int64_t id : c.inventory) t->InventoryItems->push_back(item(id));
        for (int64_t id : c.worn) t->EquipItems->push_back(item(id));
        SendSetEquip(*manager, c.infos);
        Recv("unit:setequip", R"({"res":0,"data":{"units":[]}})");
        EXPECT_EQ(toasts, std::vector<std::string>{qoLocalization::Get(c.notice)});
        EXPECT_EQ(t->InventoryItems->size(), c.inventoryAfter);
        EXPECT_EQ(t->EquipItems->size(), c.wornAfter);
    }
}

// With the inventory open the equip notice says the item left it, and the inventory redraws
// while the equip popup closes.
TEST_F(EconomyRequestsTest, SetEquipWithTheInventoryOpenNamesTheRemoval) {
    auto e = std::make_shared<qoDB::EquipmentItem>();
    e->ID = 1;
    e->EquipmentID = 1001;
    t->InventoryItems->push_back(e);
    open = {"UIInventory_Popup_Pax"};
    BattleContentHooks::Get().isOpen = [this](std::string_view s) {
        return std::find(open.begin(), open.end(), s) != open.end();
    };
    std::vector<std::string> toasts;
    SocketRequestHooks::Get().toast = [&](const std::string& text) { toasts.push_back(text); };
    SendSetEquip(*manager, {SendEquipInfo(1, 1001, 1001, true, 0, false)});
    Recv("unit:setequip", R"({"res":0,"data":{"units":[]}})");
    EXPECT_EQ(toasts, std::vector<std::string>{qoLocalization::Get("Txt_Alarm_Equip_Removal")});
    EXPECT_NE(std::find(screens.begin(), screens.end(), "UIInventory_Popup_Pax.ReInitialize"), screens.end());
    EXPECT_NE(std::find(screens.begin(), screens.end(), "UIItemEquipPopup.Close"), screens.end());
}

// The break text counts the upgrade items of the reward, free and paid, and nothing else.
TEST_F(EconomyRequestsTest, TheBreakTextCountsTheUpgradeItemsOfTheReward) {
    std::string shown;
    BattleContentHooks::Get().isOpen = [](std::string_view s) { return s == "UIEquipment"; };
    BattleContentHooks::Get().screen = [&](std::string_view call, const SocketJSONObject::Ptr& arg) {
        if (call == "UIEquipment.RecvBreakPacket" && arg) shown = std::string(arg->GetField("text")->str());
    };
    SendBreakEquip(*manager, {SendEquipInfo(1, 1001, 0, false, 1, false)});
    Recv("game:breakquip", R"({"res":0,"data":{"reward":[)"
                           R"({"itemType":5,"itemId":7400001,"freeAmount":2,"paidAmount":0},)"
                           R"({"itemType":5,"itemId":7400002,"freeAmount":1,"paidAmount":2},)"
                           R"({"itemType":2,"itemId":2,"freeAmount":100,"paidAmount":0},)"
                           R"({"itemType":5,"itemId":7400003,"freeAmount":5,"paidAmount":0}]}})");
    EXPECT_EQ(shown, base::CsFormat::Format(qoLocalization::Get("Item_Break_Reward_Popup_Desc"), int64_t{10}));
}

// The list after a reinforce only reloads; either way the tutorial hears that the inventory opened.
TEST_F(EconomyRequestsTest, TheEquipListOpensTheInventoryUnlessAfterAReinforce) {
    std::vector<int32_t> waits;
    SocketRequestHooks::Get().tutorialWaitAction = [&](int32_t a) { waits.push_back(a); };
    for (const bool afterReinforce : {false, true}) {
        SCOPED_TRACE(afterReinforce);
        screens.clear();
        waits.clear();
        SendEquipList(*manager, afterReinforce, 1);
        Recv("lobby:equiplist", R"({"res":0,"data":{"userEquipments":[]}})");
        const bool opened =
            std::find(screens.begin(), screens.end(), "UIInventory_Popup_Pax.SetActive") != screens.end();
        EXPECT_EQ(opened, !afterReinforce);
        EXPECT_EQ(waits, std::vector<int32_t>{410});
    }
}

// Unique ids are 64-bit: every request that names an item, a box or a material by its unique
// id carries it whole (4294967301 is 2^32 + 5, which a 32-bit cut turns into 5).
// The confirmed summon's take names the first Legend unit drawn to the tutorial that saves the
// summoned character (0 when none is a Legend).
TEST_F(EconomyRequestsTest, TheConfirmedTakeNamesItsFirstLegendToTheTutorial) {
    UnitDataBase::I().InitDataTable(ReadTableFixture("unit"));
    std::vector<std::pair<int32_t, int32_t>> params;
    SocketRequestHooks::Get().setTutorialSubCustomParam = [&](int32_t check, int32_t param) {
        params.emplace_back(check, param);
    };
    const auto take = [&](const std::string& items) {
        SendConfirmedGachaGet(*manager, 7);
        Recv("gacha:confirmedGachaGet", R"({"res":0,"data":{"reward":{"items":)" + items + "}}}");
    };
    take(R"([{"itemId":1002,"type":1,"freeAmount":1,"paidAmount":0},)"
         R"({"itemId":9001,"type":1,"freeAmount":1,"paidAmount":0}])");
    take(R"([{"itemId":1002,"type":1,"freeAmount":1,"paidAmount":0}])");
    const int32_t check = static_cast<int32_t>(EUtil::TutorialSubCustomCheck::ConfirmGachaCharSave);
    EXPECT_EQ(params, (std::vector<std::pair<int32_t, int32_t>>{{check, 9001}, {check, 0}}));
    UnitDataBase::ResetInstanceForTests();
}

TEST_F(EconomyRequestsTest, RequestsCarryUniqueIdsAboveThirtyTwoBitsWhole) {
    constexpr int64_t kId = 4294967301;
    constexpr int64_t kOther = 8589934597;  // 2^33 + 5
    struct Case {
        const char* event;
        std::function<void()> send;
        std::vector<std::string> expected;  // parts of the payload
    };
    const Case cases[] = {
        {"lobby:equipreinforce", [&] { SendEquipReinforce(*manager, kId, 2, kOther, 1); },
         {R"("id":4294967301)", R"("source":8589934597)"}},
        {"lobby:equipCompose", [&] { SendEquipCompose(*manager, {kId, kOther}); },
         {R"("sourceIds":[4294967301,8589934597])"}},
        {"game:equipupgrade", [&] { SendEquipUpgrade(*manager, 1001, kId); }, {R"("equipId":4294967301)"}},
        {"game:breakquip", [&] { SendBreakEquip(*manager, {SendEquipInfo(kId, 1001, 0, false, 1, false)}); },
         {R"("id":4294967301)"}},
        {"lobby:boxOpen", [&] { SendBoxOpen(*manager, kId, 1); }, {R"("id":4294967301)"}},
        {"lobby:timeBoxOpen", [&] { SendTimeBoxOpen(*manager, kId, 1); }, {R"("id":4294967301)"}},
        {"lobby:confirmBoxOpen", [&] { SendConfirmBoxOpen(*manager, kId, 7001, 1); }, {R"("id":4294967301)"}},
        {"lobby:setmanufacture",
         [&] {
             ManufactureRequests::SendSetmanufacture(*manager, 11, EUtil::ManufactureCategory{},
                                                     {{{EUtil::ItemType::EquipItem, 1001, 1, kId}}});
         },
         {R"("equiplist":[{"id":4294967301}])"}},
        // The user ids, and the guild id a camp's user record carries.
        {"guildBattle:combatDetail", [&] { GuildWarRequests::SendGuildBattleCombatDetail(*manager, false, kId, kOther); },
         {R"("guildId":4294967301)", R"("userId":8589934597)"}},
        {"guild:joinAccept", [&] { GuildRequests::SendGuildJoinAccept(*manager, 301, kId); },
         {R"("requestUserId":4294967301)"}},
        {"chat:privateInfo", [&] { ChatRequests::SendPrivateChatInfo(*manager, kId); }, {R"("targetId":4294967301)"}},
        {"chat:blockAdd", [&] { ChatRequests::SendChatBlockUserAdd(*manager, kId); }, {R"("target":4294967301)"}},
        {"friend:request", [&] { FriendRequests::SendFriendRequest(*manager, kId); }, {R"("memberId":4294967301)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        manager->savedEmits.clear();
        c.send();
        ASSERT_FALSE(manager->savedEmits.empty());
        const auto& sent = manager->savedEmits.back();
        EXPECT_EQ(sent.ev, c.event);
        const std::string payload = sent.data ? sent.data->Print() : std::string();
        for (const std::string& part : c.expected) EXPECT_NE(payload.find(part), std::string::npos) << payload;
    }
}

}  // namespace

}  // namespace economy_requests_test
