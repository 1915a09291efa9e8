// The growth and economy requests against the local game server (tests/peers/game/growth.js,
// shop.js, summon.js, box.js, equipment.js): what each reply changes in the player state, with
// the server's own checks of every payload.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flow/StageManager.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "data/BoxDispatchTables.h"
#include "data/ConfigDataBase.h"
#include "data/ShopDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/host/HostBridge.h"
#include "engine/host/SdkStandIn.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/NetTestSupport.h"
#include "net/SocketRequests.h"
#include "platform/AuthManager.h"
#include "platform/InappRecords.h"
#include "platform/VXPlugController.h"
#include "state/CustomEvents.h"
#include "state/EquipmentItem.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/StateLinks.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "support/LocalServersFixture.h"
#include "support/NodePeer.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace economy_peer_test {

namespace {

using namespace EconomyRequests;
using IT = EUtil::ItemType;
using CT = EUtil::CurrencyType;

constexpr int64_t kUser = 700001;
constexpr int32_t kTicket = 1000001;

SocketJSONObject::Ptr PeerTable(const char* name) {
    const auto path = std::filesystem::path(TOV_PEERS_DIR) / "fixtures" / "tables" / name;
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

// A switch of the local game server, set for the servers this test starts.
class Switch {
public:
    Switch(const char* name, const char* value) : name_(name) { setenv(name, value, 1); }
    ~Switch() { unsetenv(name_); }

private:
    const char* name_;
};

class EconomyPeerTest : public WithLocalServers<NetTest> {
protected:
    void SetUp() override {
        WithLocalServers<NetTest>::SetUp();
        qoDB::mgr::ResetForTests();
        qoDB::mgr::ins().InitMyData();
        t = RPro::LT();
        userId = kUser;
        t->Userinfo->ObjectID = kUser;
        t->Userinfo->SetCurrency(CT::Gold, 10000, 0);
        t->Userinfo->SetCurrency(CT::Gem, 1000, 0);
        if (!t->ItemInfos) t->ItemInfos.emplace();
        if (!t->InventoryItems) t->InventoryItems.emplace();
        if (!t->EquipItems) t->EquipItems.emplace();
        events = managers->AddComponent<EventManager>();
        qoDB::StateLinks::hooks().eventManager = [this] { return events; };
        UnitDataBase::I().InitDataTable(PeerTable("unit.json"));
        BoxDataBase::I().InitDataTable(PeerTable("box.json"));
        ShopDataBase::I().InitDataTable(PeerTable("shop.json"));
        ConfigDataBase::I().InitDataTable(PeerTable("configClient.json"));
        EconomyRequests::ResetForTests();
        EconomyRequests::WireHooks([this] { return manager; });
        auto& h = SocketRequestHooks::Get();
        h.toast = [this](const std::string& text) { toasts.push_back(text); };
        h.openStoreResultItems = [this](const SocketRequestHooks::Items& items, std::shared_ptr<CustomEvent>) {
            resultPopups.push_back(items.size());
        };
        BattleContentHooks::Get().screen = [this](std::string_view call, const SocketJSONObject::Ptr& arg) {
            screens.push_back(std::string(call) + (arg ? " " + arg->Print() : std::string()));
        };
    }
    void TearDown() override {
        if (HasFailure())
            for (const auto& m : logs()) std::cerr << "  log: " << m.condition << "\n";
        EconomyRequests::ResetForTests();
        UnitDataBase::ResetInstanceForTests();
        BoxDataBase::ResetInstanceForTests();
        ShopDataBase::ResetInstanceForTests();
        ConfigDataBase::ResetInstanceForTests();
        WithLocalServers<NetTest>::TearDown();
        qoDB::mgr::ResetForTests();
    }

    std::shared_ptr<qoDB::Unitinfo> PieceUnit(int32_t unitId, int32_t pieces) {
        auto u = std::make_shared<qoDB::Unitinfo>();
        u->UnitID = unitId;
        u->ObjectID = unitId;
        u->Level = 0;
        u->IsHave = false;
        u->Piece(pieces);
        t->Units.push_back(u);
        return u;
    }
    std::shared_ptr<qoDB::SendUnitInfo> Obtain(int32_t unitId) {
        auto r = std::make_shared<qoDB::SendUnitInfo>(unitId, 0, 100, 0, 10, 0);
        r->ShowEvent = true;
        return r;
    }
    int Reported(std::string_view ev) const {
        int n = 0;
        for (const auto& e : servers->Events())
            if (e.ev == ev) ++n;
        return n;
    }
    bool WaitReported(std::string_view ev, int n = 1) {
        return PumpUntil([&] { return Reported(ev) >= n; });
    }
    static std::string Printed(const NodePeer::Event& e, std::string_view key) {
        auto v = e.json ? e.json->GetField(key) : nullptr;
        return v ? v->Print() : std::string();
    }
    int Screened(std::string_view call) const {
        int n = 0;
        for (const auto& s : screens)
            if (s.rfind(call, 0) == 0) ++n;
        return n;
    }
    int Queued(CustomEventType type) const {
        int n = 0;
        for (const auto& e : events->totalEventList)
            if (e && e->Type == type) ++n;
        return n;
    }
    int64_t Gold() const { return t->Userinfo->GetCurrencyTotalCount(CT::Gold); }
    int64_t Gems() const { return t->Userinfo->GetCurrencyTotalCount(CT::Gem); }

    void AutomaticObtain(bool refused);

    qoTables* t = nullptr;
    EventManager* events = nullptr;
    std::vector<std::string> toasts;
    std::vector<size_t> resultPopups;
    std::vector<std::string> screens;
};

// Three units in one obtain request, the second refused by the server: the first and third are
// owned, their costs spent and their got-unit steps queued; the refused one shows its message
// and stays as it was.
TEST_F(EconomyPeerTest, AnObtainOfThreeAppliesTheOthersWhenTheSecondIsRefused) {
    Switch refuse("TOV_GROWTH_REFUSE_UNITS", "1003");
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto a = PieceUnit(2001, 30);
    auto b = PieceUnit(1003, 30);
    auto c = PieceUnit(3001, 30);
    SendUnitUpgrade(*manager, {Obtain(2001), Obtain(1003), Obtain(3001)}, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return State().unitUpgrade.empty() && a->IsHave; })) << "no reply";
    for (const auto& u : {a, c}) {
        EXPECT_TRUE(u->IsHave) << u->UnitID;
        EXPECT_EQ(u->Level, 1) << u->UnitID;
        EXPECT_EQ(u->Piece(), 20) << u->UnitID;
        EXPECT_EQ(u->ObjectID, 5000000 + u->UnitID);
    }
    EXPECT_FALSE(b->IsHave);
    EXPECT_EQ(b->Level, 0);
    EXPECT_EQ(b->Piece(), 30);
    EXPECT_EQ(Gold(), 10000 - 200);
    EXPECT_EQ(Queued(CustomEventType::GetUnit), 2);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_NE(toasts[0].find("(5001)"), std::string::npos) << toasts[0];
}

// The automatic obtain after a reward: the lobby's wait step holds the group until the obtain
// reply comes, then lets it go on; a refused obtain releases it too.
void EconomyPeerTest::AutomaticObtain(bool refused) {
    Switch fail("TOV_GROWTH_UNIT_FAIL", refused ? "1" : "0");
    // The lobby group plays in the lobby scene only.
    managers->AddComponent<StageManager>()->CurrentSceneType(EUtil::SceneType::Lobby);
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto piece = std::make_shared<qoDB::ItemInfo>();
    piece->ItemType = IT::UnitPiece;
    piece->ItemID = 1003;
    piece->FreeAmount = 20;
    t->LocalGetRewardsNone(0, 0, {piece}, EUtil::UIRewardStartType::None);
    t->CheckGetUnitsAndSkills(0, {piece}, nullptr, true, true);
    std::shared_ptr<CheckGetUnitAndSkillEvent> gate;
    for (const auto& e : events->totalEventList)
        if (auto g = std::dynamic_pointer_cast<CheckGetUnitAndSkillEvent>(e)) gate = g;
    ASSERT_TRUE(gate) << "no wait step was queued";
    events->StartEvent(false, CustomEventActiveSceneType::Lobby);
    EXPECT_TRUE(gate->IsShow);
    EXPECT_FALSE(gate->IsEnded()) << "the step must wait for the obtain reply";
    ASSERT_TRUE(PumpUntil([&] { return gate->IsEnded(); })) << "the wait step never ended";
    bool owned = false;
    for (const auto& u : t->Units) owned = owned || (u && u->UnitID == 1003 && u->IsHave && u->Level == 1);
    EXPECT_EQ(owned, !refused);
}

TEST_F(EconomyPeerTest, TheAutomaticObtainReleasesTheLobbyGroup) {
    AutomaticObtain(false);
}

TEST_F(EconomyPeerTest, ARefusedAutomaticObtainReleasesTheLobbyGroupToo) {
    AutomaticObtain(true);
}

// Two buys before the first reply: each reply is applied with its own shop. The first (the gem
// shop) adds its gold here; the second (a mail shop's row the table does not price, answered
// without totals) only says the goods went to the mail box.
TEST_F(EconomyPeerTest, TwoBuysBeforeTheFirstReplyEachUseTheirOwnShop) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendShopBuy(*manager, 2001, 11, 70, "Txt_Product_Gold", 6);
    SendShopBuy(*manager, 3001, 12, 70, "Txt_Product_Mail", 4);
    ASSERT_EQ(State().shopBuy.size(), 2u);
    ASSERT_TRUE(PumpUntil([&] { return State().shopBuy.empty(); })) << "no replies";
    RunFrames(2);
    EXPECT_EQ(Gold(), 10000 + 100);
    EXPECT_EQ(resultPopups, std::vector<size_t>{1});
    ASSERT_EQ(Screened("UICashPaymentPopup.SetActive"), 1);
    EXPECT_NE(screens.back().find("Txt_Product_Mail"), std::string::npos) << screens.back();
}

// The gold row costs 10 gems: the servers take them and answer with the gem totals, so the device
// holds what the account holds after the buy.
TEST_F(EconomyPeerTest, AGemPricedRowCostsTheDeviceWhatItCostTheAccount) {
    Switch wallet("TOV_ACCOUNT_WALLET", "gold=500,gem=350,paidgem=0");
    t->Userinfo->SetCurrency(CT::Gold, 500, 0);
    t->Userinfo->SetCurrency(CT::Gem, 350, 0);
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendShopBuy(*manager, 2001, 20, 200, "Txt_Product_20", 6);
    ASSERT_TRUE(WaitReported("bought"));
    ASSERT_TRUE(PumpUntil([&] { return State().shopBuy.empty(); }));
    RunFrames(2);
    // Events() answers a copy: the event is kept, not a pointer into it.
    std::optional<NodePeer::Event> bought;
    for (const auto& e : servers->Events())
        if (e.ev == "bought") bought = e;
    ASSERT_TRUE(bought);
    EXPECT_EQ(Printed(*bought, "gems"), "340");
    EXPECT_EQ(Printed(*bought, "gold"), "600");
    EXPECT_EQ(Gems(), 340);
    EXPECT_EQ(Gold(), 600);
    EXPECT_EQ(resultPopups, std::vector<size_t>{1});
}

// A refused buy shows the message of its code and applies nothing.
TEST_F(EconomyPeerTest, ARefusedBuyShowsItsMessageAndChangesNothing) {
    Switch fail("TOV_SHOP_BUY_FAIL", "3");
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendShopBuy(*manager, 1001, 10, 70, "Txt_Product_7", 6);
    ASSERT_TRUE(WaitReported("shop:buy"));
    ASSERT_TRUE(PumpUntil([&] { return State().shopBuy.empty(); }));
    RunFrames(2);
    EXPECT_EQ(toasts, std::vector<std::string>{qoLocalization::Get("Txt_Shop_Buy_Error_Buy_Count")});
    EXPECT_EQ(Gems(), 1000);
    EXPECT_TRUE(resultPopups.empty());
}

// The server's wallet decides: a gem row it cannot pay is refused as a shortage (code 2), whatever
// the client believed it held, and nothing is applied.
TEST_F(EconomyPeerTest, ABuyTheServersWalletCannotPayIsRefusedAsAShortage) {
    Switch wallet("TOV_ACCOUNT_WALLET", "gold=10000,gem=5,paidgem=0");
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendShopBuy(*manager, 2001, 11, 70, "Txt_Product_Gold", 6);
    ASSERT_TRUE(WaitReported("refused"));
    ASSERT_TRUE(PumpUntil([&] { return State().shopBuy.empty(); }));
    RunFrames(2);
    EXPECT_EQ(toasts, std::vector<std::string>{qoLocalization::Get("Txt_Shop_Buy_Error_Shortage_Goods")});
    EXPECT_EQ(Gold(), 10000);
    EXPECT_EQ(Gems(), 1000);
    EXPECT_TRUE(resultPopups.empty());
}

// A pack whose items hold two boxes that open at once: one box request, for the first box with
// its whole count, and no result popup; the box's reply writes its new amount.
TEST_F(EconomyPeerTest, TwoBoxesThatOpenAtOnceSendOneRequestForTheFirst) {
    // The pack adds 300 gems to the server's 300.
    Switch wallet("TOV_ACCOUNT_WALLET", "gem=300,paidgem=0");
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendShopBuy(*manager, 1002, 10, 70, "Txt_Product_7", 6);
    ASSERT_TRUE(WaitReported("lobby:boxOpen"));
    RunFrames(10);
    EXPECT_EQ(Reported("lobby:boxOpen"), 1);
    for (const auto& e : servers->Events())
        if (e.ev == "lobby:boxOpen") {
            EXPECT_EQ(Printed(e, "id"), "9100001");
            EXPECT_EQ(Printed(e, "count"), "2");
        }
    EXPECT_TRUE(resultPopups.empty());
    EXPECT_EQ(Gems(), 600);
    ASSERT_TRUE(PumpUntil([&] { return Screened("UIBox_Direction.Init") == 1; }));
    EXPECT_NE(screens.back().find("\"rarity\":4"), std::string::npos) << screens.back();
}

// A choose-one box opens only as many as the server holds of it, and only for a reward it offers
// (its reward group's gold; the request names the chosen reward's item).
TEST_F(EconomyPeerTest, AChooseOneBoxOpensOnlyWhatIsHeld) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendConfirmBoxOpen(*manager, 9180001, 1800001, 1);  // the box's own item, not a reward of it
    SendConfirmBoxOpen(*manager, 9180002, 1, 1);        // a box not held
    SendConfirmBoxOpen(*manager, 9180001, 1, 3);        // two held
    ASSERT_TRUE(WaitReported("refused", 3));
    SendConfirmBoxOpen(*manager, 9180001, 1, 2);
    ASSERT_TRUE(WaitReported("lobby:confirmBoxOpen"));
    SendConfirmBoxOpen(*manager, 9180001, 1, 1);  // none left
    ASSERT_TRUE(WaitReported("refused", 4));
    EXPECT_EQ(Reported("lobby:confirmBoxOpen"), 1);
}

// Summons paid with gold, gems and tickets each spend what the reply names.
TEST_F(EconomyPeerTest, SummonsSpendTheCurrencyTheReplyNames) {
    // The server's wallet holds what this client holds.
    Switch wallet("TOV_ACCOUNT_WALLET", "gold=10000,gem=5000,paidgem=0,ticket1000001=20");
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto ticket = std::make_shared<qoDB::ItemInfo>();
    ticket->ItemType = IT::SummonTicket;
    ticket->ItemID = kTicket;
    ticket->FreeAmount = 20;
    t->ItemInfos->push_back(ticket);
    struct Case {
        int32_t currency, product, costType;
        int64_t gold, gems, tickets;
    };
    t->Userinfo->SetCurrency(CT::Gem, 5000, 0);
    const Case cases[] = {
        {1, 1, 1, 9000, 5000, 20},  // one for gold
        {2, 2, 2, 9000, 2000, 20},  // ten for gems
        {2, 2, 4, 9000, 2000, 10},  // ten for tickets: the gems stay
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.costType);
        SendGetSummon(*manager, k.currency, k.product, k.costType);
        ASSERT_TRUE(PumpUntil([&] { return State().summon.empty(); }));
        EXPECT_EQ(Gold(), k.gold);
        EXPECT_EQ(Gems(), k.gems);
        EXPECT_EQ(t->GetItemCount(IT::SummonTicket, kTicket), k.tickets);
    }
}

// The servers keep one wallet for the run: a lobby entry after a pull carries what the pull left
// (not the fixture's gems again), and a pull the wallet cannot pay is refused with "Insufficient
// goods" and takes nothing.
TEST_F(EconomyPeerTest, TheLobbyEntryAfterAPullCarriesTheWalletAndAPullItCannotPayIsRefused) {
    Switch wallet("TOV_ACCOUNT_WALLET", "gold=10000,gem=40,paidgem=0");
    t->Userinfo->SetCurrency(CT::Gem, 40, 0);
    ASSERT_NO_FATAL_FAILURE(Connect());
    SendGetSummon(*manager, 2, 4, 1);
    ASSERT_TRUE(PumpUntil([&] { return State().summon.empty() && Reported("gacha:getsummon") == 1; }));
    EXPECT_EQ(Gems(), 10);
    t->Userinfo->SetCurrency(CT::Gem, 999, 0);
    manager->SendLobby();
    ASSERT_TRUE(PumpUntil([&] { return Gems() == 10; })) << Gems();
    SendGetSummon(*manager, 2, 4, 1);
    ASSERT_TRUE(WaitReported("refused"));
    ASSERT_TRUE(PumpUntil([&] { return State().summon.empty(); }));
    EXPECT_EQ(Reported("gacha:getsummon"), 1);
    EXPECT_EQ(Gems(), 10);
}

// "2764": the purchase was granted before. The store purchase is finished, the spinner goes and
// nothing else changes; no secret of the purchase reaches the log.
TEST_F(EconomyPeerTest, AnEffectuateGrantedBeforeOnlyFinishesThePurchase) {
    Switch code("TOV_SHOP_EFFECTUATE_CODE", "2764");
    ASSERT_NO_FATAL_FAILURE(Connect());
    qoDB::InappProduct p;
    p.pay_id = 4503599627370497LL;  // beyond 32 bits, exact in the peer's numbers
    p.purchased_time = 1700000000000;
    p.purchase_token = "purchase-token-secret";
    p.user_payload = "user-payload-secret";
    p.transaction_id = "GPA.secret-transaction";
    p.store_product_id = "gem_1";
    calls.clear();
    SendInappEffectuate(*manager, p, 0, 7);
    ASSERT_TRUE(PumpUntil([&] { return Screened("CFunc.KivaFinishPurchase") == 1; }));
    EXPECT_NE(screens.back().find("\"pay_id\":4503599627370497"), std::string::npos) << screens.back();
    EXPECT_NE(screens.back().find("\"productGroupId\":-1"), std::string::npos) << screens.back();
    EXPECT_EQ(Gold(), 10000);
    EXPECT_TRUE(resultPopups.empty());
    EXPECT_EQ(Screened("UICashPaymentPopup"), 0);
    EXPECT_NE(std::find(calls.begin(), calls.end(), "loading:0"), calls.end()) << "the spinner stayed up";
    for (const auto& m : logs())
        for (const char* secret : {"purchase-token-secret", "user-payload-secret", "GPA.secret-transaction"})
            EXPECT_EQ(m.condition.find(secret), std::string::npos) << m.condition;
}

// An unfinished purchase the SDK stand-in reports at lobby entry reaches "shop:effectuate" and
// its goods are applied once.
TEST_F(EconomyPeerTest, AStandInRetryIsAppliedOnce) {
    VXPlugController::ResetForTests();
    engine::HostBridge::ResetForTests();
    engine::SdkStandIn::Shared().Reset();
    engine::SdkStandIn::Install();
    engine::SdkStandIn::Purchase purchase;
    purchase.payId = 5001;
    purchase.purchasedTime = 1700000000001;
    purchase.userPayload = "payload-1";
    purchase.purchaseToken = "token-1";
    purchase.transactionId = "GPA.T1";
    purchase.storeProductId = "gem_1";
    engine::SdkStandIn::Shared().script().unfinished = {purchase};
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto* auth = managers->AddComponent<AuthManager>();
    auth->Initialize();
    Frame();
    auth->GetInappPriceLocalizations();
    ASSERT_TRUE(WaitReported("shop:effectuate"));
    ASSERT_TRUE(PumpUntil([&] { return State().effectuate.empty(); }));
    RunFrames(10);
    EXPECT_EQ(Reported("shop:effectuate"), 1);
    EXPECT_EQ(Gold(), 10000 + 300);
    EXPECT_EQ(Screened("CFunc.KivaFinishPurchase"), 1);
    VXPlugController::ResetForTests();
    engine::SdkStandIn::Shared().Reset();
}

// Breaking an item that sells for nothing still takes it out of the inventory; its price goes
// to the server as "breakCount".
TEST_F(EconomyPeerTest, BreakingAZeroPriceItemRemovesIt) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    auto item = std::make_shared<qoDB::EquipmentItem>();
    item->ID = 8800001;
    item->EquipmentID = 1001;
    t->InventoryItems->push_back(item);
    SendBreakEquip(*manager, {SendEquipInfo(8800001, 1001, 0, false, 0, true)});
    ASSERT_TRUE(WaitReported("game:breakquip"));
    ASSERT_TRUE(PumpUntil([&] { return State().breakEquip.empty(); }));
    RunFrames(2);
    EXPECT_TRUE(t->InventoryItems->empty());
    for (const auto& e : servers->Events())
        if (e.ev == "game:breakquip") {
            EXPECT_EQ(Printed(e, "breakCounts"), "[0]");
        }
    EXPECT_EQ(t->GetItemCount(IT::UpgradeItem, 7400001), 2);
}

// The first-payment flag follows the product group of the in-app purchase being applied (a
// priced group sets it; a purchase without a known group leaves it).
TEST_F(EconomyPeerTest, TheFirstPaymentFlagFollowsThePurchaseBeingApplied) {
    BattleContentHooks::Get().isOpen = [](std::string_view screen) { return screen == "UIStore_Cash"; };
    qoDB::InappProduct p;
    p.pay_id = 1;
    for (auto [group, flag] : {std::pair{999, 0}, std::pair{7, 1}}) {
        SCOPED_TRACE(group);
        t->firstPaymentComplete = 0;
        // Each purchase has a transaction of its own: one already applied is not applied again.
        p.transaction_id = "t" + std::to_string(group);
        SendInappEffectuate(*manager, p, 0, group);
        manager->Deliver(Reply("shop:effectuate", R"({"res":0,"data":{"payId":1,"transasctionId":")" + p.transaction_id +
                                                      R"(","groupId":)" + std::to_string(group) + R"(,"items":[]}})"));
        EXPECT_EQ(t->firstPaymentComplete, flag);
        EXPECT_EQ(Screened("UIStore_Cash.BuyAfter"), group == 7 ? 2 : 1);
    }
}

}  // namespace

}  // namespace economy_peer_test
