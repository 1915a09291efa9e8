// An item's "where to obtain" link asks for the screen of its target: the cash or the normal shop
// by the tab, the season pass itself, the summon list of its kind, the manufacture category and
// the equipment list's order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LobbyTestSupport.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "data/UserDataBase.h"
#include "ui/widgets/ContentLocks.h"

namespace item_acquisition_test {

namespace {

using TUI = EUtil::ItemAcquisitionTargetUI;
using TV = EUtil::ItemAcquisitionTargetValue;

// The navigation leaves its traces in two places, and the tests read both: the event names from
// the socket's savedEmits, the arguments of a request from the lists in EconomyRequests::State().
class ItemAcquisitionTest : public LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        socket = managers->AddComponent<SocketManager>();
        // The state is static and outlives a test. It is emptied here and again in TearDown,
        // because the tests count its entries and a leftover would shift front().
        EconomyRequests::State() = {};
    }
    void TearDown() override {
        EconomyRequests::State() = {};
        // The tower and altar test swaps in its own opening rows. Without the reset they would
        // lock places for whatever test runs next.
        UserDataBase::ResetInstanceForTests();
        LobbyTest::TearDown();
    }
    // Returns the event names in the order they were emitted and empties the socket's list, so
    // each call covers just what was sent since the one before. Call it once per step and keep the
    // result; a second call returns nothing.
    std::vector<std::string> Sent() {
        std::vector<std::string> events;
        for (const auto& e : socket->savedEmits) events.push_back(e.ev);
        socket->savedEmits.clear();
        return events;
    }

    // Set in SetUp and owned by the managers object, so it is never deleted here.
    SocketManager* socket = nullptr;
};

// Each case must send one shop:list and leave one pending entry, whose callType tells the cash
// shop from the normal one and whose targetValue names the tab.
TEST_F(ItemAcquisitionTest, TheShopTabsOpenTheCashOrTheNormalShop) {
    struct Case {
        TV value;
        int32_t call;  // 1 cash, 2 normal
        // The tab expected in the request. It equals the value asked for except in the last case,
        // where Default has no tab of its own and becomes Gold.
        TV tab;
    };
    for (const Case c : {Case{TV::MonthlyFeeShop, 1, TV::MonthlyFeeShop}, Case{TV::GrowthPackageShop, 1, TV::GrowthPackageShop},
                         Case{TV::CostumeCash, 1, TV::CostumeCash}, Case{TV::EventPackage, 1, TV::EventPackage},
                         Case{TV::CostumePakege, 1, TV::CostumePakege}, Case{TV::Gem, 1, TV::Gem},
                         Case{TV::FriendShop, 2, TV::FriendShop}, Case{TV::Default, 2, TV::Gold}}) {
        // Pending entries pile up from case to case. Without this the second case would find two
        // of them, and front() would still be the first one's.
        EconomyRequests::State().shopList.clear();
        LobbyNavigation::GoToItemAcquisition(TUI::Shop, c.value);
        // Comparing the whole list also catches a second, unwanted emit. The streamed number tells
        // which case of the loop failed.
        EXPECT_EQ(Sent(), std::vector<std::string>{"shop:list"}) << static_cast<int32_t>(c.value);
        // An assert rather than an expect, because front() on an empty list is undefined.
        ASSERT_EQ(EconomyRequests::State().shopList.size(), 1u);
        EXPECT_EQ(EconomyRequests::State().shopList.front().callType, c.call) << static_cast<int32_t>(c.value);
        EXPECT_EQ(EconomyRequests::State().shopList.front().targetValue, static_cast<int32_t>(c.tab));
    }
}

TEST_F(ItemAcquisitionTest, TheSeasonPassTargetOpensThePassWithoutAShopList) {
    LobbyNavigation::GoToItemAcquisition(TUI::Shop, TV::SeasonPass);
    Frame();
    EXPECT_TRUE(UISeasonPassPopup::GetActive());
    EXPECT_EQ(UISeasonPassPopup::GetInst()->bType, EUtil::SeasonPassType::battlePass);
    // Just the shop list is ruled out; the pass may send events of its own, so the list is not
    // expected to be empty.
    for (const std::string& e : Sent()) EXPECT_NE(e, "shop:list");
    UISeasonPassPopup::SetActive(false, EUtil::SeasonPassType::battlePass);
    Frame();
}

TEST_F(ItemAcquisitionTest, SummonManufactureAndEquipmentTakeTheirValues) {
    struct Case {
        TUI ui;
        TV value;
        const char* event;  // none: nothing is asked for
        int32_t detail;     // the summon kind or the equipment order (the category stays in the client)
    };
    // Default means something different for each place: summon kind -1, the same manufacture
    // category as Weapon, and equipment order 0, while Equip gives 1. Gem for Summon and Gold for
    // Manufacture are values those places do not take.
    for (const Case c : {Case{TUI::Summon, TV::Spell, "gacha:gachaproduct", 2}, Case{TUI::Summon, TV::Unit, "gacha:gachaproduct", 1},
                         Case{TUI::Summon, TV::Default, "gacha:gachaproduct", -1}, Case{TUI::Summon, TV::Gem, nullptr, 0},
                         Case{TUI::Manufacture, TV::Default, "lobby:manufactureinfo", 1},
                         Case{TUI::Manufacture, TV::Weapon, "lobby:manufactureinfo", 1},
                         Case{TUI::Manufacture, TV::Armor, "lobby:manufactureinfo", 2},
                         Case{TUI::Manufacture, TV::Etc, "lobby:manufactureinfo", 3},
                         Case{TUI::Manufacture, TV::Gold, nullptr, 0},
                         Case{TUI::Inventory, TV::Default, "lobby:equiplist", 0},
                         Case{TUI::Inventory, TV::Equip, "lobby:equiplist", 1}}) {
        // The whole state is emptied, since both the summon and the equipment lists are checked
        // for exactly one entry.
        EconomyRequests::State() = {};
        LobbyNavigation::GoToItemAcquisition(c.ui, c.value);
        const auto sent = Sent();
        const std::string what = std::to_string(static_cast<int32_t>(c.ui)) + "/" + std::to_string(static_cast<int32_t>(c.value));
        // The null event has to be dealt with before the comparison below, which builds a
        // std::string from it; that is undefined for a null pointer.
        if (!c.event) {
            EXPECT_TRUE(sent.empty()) << what;
            continue;
        }
        ASSERT_EQ(sent, std::vector<std::string>{c.event}) << what;
        if (c.ui == TUI::Summon) {
            ASSERT_EQ(EconomyRequests::State().summonList.size(), 1u);
            EXPECT_EQ(EconomyRequests::State().summonList.front(), c.detail) << what;
        } else if (c.ui == TUI::Inventory) {
            ASSERT_EQ(EconomyRequests::State().equipList.size(), 1u);
            EXPECT_EQ(EconomyRequests::State().equipList.front().sortType, c.detail) << what;
        }
    }
}

// The profile, friend and guide book places ask the server directly: they need no lobby HUD.
TEST_F(ItemAcquisitionTest, ProfileFriendsAndGuideBookAskTheServerWithoutTheHud) {
    RPro::LT()->Userinfo->ObjectID = 4711;
    struct Case {
        TUI ui;
        TV value;
        const char* event;
    };
    for (const Case c : {Case{TUI::Lobby, TV::UserInfo, "lobby:getProfile"}, Case{TUI::Lobby, TV::UserInfoChange, "lobby:getProfile"},
                         Case{TUI::Friend, TV::Default, "friend:memberList"}, Case{TUI::Friend, TV::List, "friend:memberList"},
                         Case{TUI::GuideBook, TV::Default, "lobby:albuminfo"}}) {
        // The flag starts as the opposite of what is expected, so the check passes only if the
        // navigation writes it. For UserInfo it starts true and must end false; for UserInfoChange
        // it starts false and must end true.
        socket->SendUser_PortraitChange = c.value != TV::UserInfoChange;
        LobbyNavigation::GoToItemAcquisition(c.ui, c.value);
        const std::string what = std::to_string(static_cast<int32_t>(c.ui)) + "/" + std::to_string(static_cast<int32_t>(c.value));
        EXPECT_EQ(Sent(), std::vector<std::string>{c.event}) << what;
        if (c.ui == TUI::Lobby) {
            EXPECT_EQ(socket->SendUser_PortraitChange, c.value == TV::UserInfoChange) << what;
        }
    }
}

// The symbol tower's place waits on the tower's lock (not its own): locked, the lock screen and no
// request; open, the contents list asked for on the symbol tower. The altar's places all wait on
// the altar's lock first.
TEST_F(ItemAcquisitionTest, TheSymbolTowerTakesTheTowersLockAndTheAltarsPlacesTheAltars) {
    const auto row = [](EUtil::UserContents c, int32_t stage) {
        UserContentsOpenData r;
        r.Contents = c;
        r.StageID = stage;
        return r;
    };
    // The player's next stage is 1010105: a row of a later stage is closed.
    for (const bool towerOpen : {false, true}) {
        // With the next stage at 1010105, a tower row of 1010101 is open and one of 1010201 is
        // closed. The symbol tower's own row is open in both passes, so a lock can come only from
        // the tower's row.
        UserDataBase::I().ReplaceRowsForTests({row(EUtil::UserContents::Tower, towerOpen ? 1010101 : 1010201),
                                               row(EUtil::UserContents::SymbolTower, 1010101)},
                                              {});
        LobbyNavigation::GoToItemAcquisition(TUI::Dungeon, TV::SymbolTower);
        Frame();
        EXPECT_EQ(UIContentsLock::GetActive(), !towerOpen);
        EXPECT_EQ(Sent(), towerOpen ? std::vector<std::string>{"contents:info"} : std::vector<std::string>{});
        if (towerOpen) {
            // The event name does not say which contents were meant; the destination is kept in
            // this field of the socket.
            EXPECT_EQ(socket->SendContentsInfo_GoContents, static_cast<int32_t>(EUtil::UserContents::SymbolTower));
        }
        // The locked pass comes first. Its lock screen must be gone before the open pass expects
        // none.
        UIContentsLock::SetActive(false);
        Frame();
    }
    UserDataBase::I().ReplaceRowsForTests({row(EUtil::UserContents::Altar, 1010201)}, {});
    for (const TV value : {TV::Equipment, TV::AltarConvert, TV::Default}) {
        LobbyNavigation::GoToItemAcquisition(TUI::AltarMain, value);
        Frame();
        EXPECT_TRUE(UIContentsLock::GetActive()) << static_cast<int32_t>(value);
        // Closed after every value, so that each of the three has to raise the lock screen itself.
        UIContentsLock::SetActive(false);
        Frame();
    }
}

// A value the place's target does not name only closes the popups.
TEST_F(ItemAcquisitionTest, UnnamedValuesOpenNothing) {
    // Friend answers to Default and List in the test further up; Gold is not one of its values.
    // The two Shop values show that belonging to the shop by name is not enough to send a request.
    for (const auto& [ui, value] : {std::pair{TUI::Shop, TV::NewUserShop}, std::pair{TUI::Shop, TV::SpecialShop},
                                    std::pair{TUI::Formation, TV::Default}, std::pair{TUI::Friend, TV::Gold},
                                    std::pair{TUI::Making, TV::Default}}) {
        EconomyRequests::State() = {};
        LobbyNavigation::GoToItemAcquisition(ui, value);
        Frame();
        EXPECT_TRUE(Sent().empty()) << static_cast<int32_t>(ui) << "/" << static_cast<int32_t>(value);
        EXPECT_TRUE(EconomyRequests::State().shopList.empty());
    }
}

}  // namespace

}  // namespace item_acquisition_test
