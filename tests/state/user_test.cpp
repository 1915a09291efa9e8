/*
 * Checks how a User is built from account JSON and how its purse, experience and linked units
 * change afterwards. The parsing tests fill one JSON template through UserJson and then drop or
 * replace fields, while the others start from a bare User and set its members directly. The
 * current time, the level lookup and the inventory state reach the User through StateServices
 * hooks, so a test installs the hook before the call that reads it.
 */
#include "state/User.h"

#include <gtest/gtest.h>

#include "StateTestSupport.h"
#include "enums/ItemEnums.h"
#include "state/Unitinfo.h"

namespace user_test {

using namespace qoDB;
using C = EUtil::CurrencyType;

namespace {

// The guild marker stands without quotes, so its replacement is read as a number. The extra marker
// follows the last pair with no comma, so added fields must bring their own leading comma. An
// empty currency object is valid and counts as zero.
const char* kUser =
    R"({"userId": 77, "lastSlotIndex": 2, "lastSkillSymbol": 1000002, "exp": 500, "name": "Aria",
    "lastStoryPveId": 1006, "clearStoryPveId": 1005, "arenaPoint": 30, "portrait": 4, "autoBattleLevel": 1,
    "guildId": %GUILD%, "guildLeaveTime": "2024-02-01 00:00:00",
    "gold": {"freeAmount": 3000000000, "paidAmount": 10}, "gem": {}, "dcoin": {}, "wcoin": {}, "pcoin": {},
    "gcoin": {}, "fcoin": {}, "acoin": {}, "wrcoin": {} %EXTRA%})";

// Each replace removes exactly seven characters, the length of either marker. Renaming a marker in
// the template means changing both the search text and that length, or broken JSON results.
SocketJSONObject::Ptr UserJson(const std::string& guild, const std::string& extra = "") {
    std::string text = kUser;
    text.replace(text.find("%GUILD%"), 7, guild);
    text.replace(text.find("%EXTRA%"), 7, extra);
    return Json(text);
}

class UserTest : public StateTest {};

TEST_F(UserTest, GetUserReadsTheAccountAndThePurse) {
    auto user = User::GetUser(UserJson("0"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->ObjectID, 77);
    EXPECT_EQ(user->NickName, "Aria");
    EXPECT_EQ(user->nextNormalStoryPvEId, 1006);
    EXPECT_EQ(user->selectStoryPvEId, 1006);
    EXPECT_EQ(user->Exp(), 500);
    EXPECT_EQ(user->guildLeaveTime, base::DateTime(2024, 2, 1));
    // Guild 0 without the guild keys: name absent, marks at 0.
    EXPECT_TRUE(user->guildName.empty());
    EXPECT_EQ(user->guildMark, 0);
    EXPECT_EQ(user->guildBg, 0);
    // Free amount 3000000000 reads as 2147483646; without "mileage" the purse holds nine currencies.
    EXPECT_EQ(user->GetCurrencyCount(C::Gold, false), 2147483646);
    EXPECT_EQ(user->GetCurrencyCount(C::Gold, true), 10);
    // The total is 64-bit: 2147483646 + 10 = 2147483656 no longer fits in an int32_t.
    EXPECT_EQ(user->GetCurrencyTotalCount(C::Gold), int64_t{2147483656});
    EXPECT_EQ(user->CurrencyDict->Count(), 9);
    EXPECT_EQ(user->GetCurrencyTotalCount(C::Gem), 0);
    EXPECT_EQ(User::GetUser(nullptr), nullptr);
}

// A nonzero guild without mark keys gets 1 for both marks, unlike guild 0, which gets 0. The
// optional mileage adds a tenth purse entry, and its whole amount goes to the free part.
TEST_F(UserTest, GuildMarksDefaultToOneAndMileageIsAPlainNumber) {
    auto user = User::GetUser(UserJson("5", R"(, "mileage": 30, "eventtime": "2024-03-05 10:00:00")"));
    EXPECT_EQ(user->guildMark, 1);
    EXPECT_EQ(user->guildBg, 1);
    EXPECT_EQ(user->CurrencyDict->Count(), 10);
    EXPECT_EQ(user->GetCurrencyCount(C::Mileage, false), 30);
    EXPECT_EQ(user->GetCurrencyCount(C::Mileage, true), 0);
    EXPECT_EQ(user->AutoEventTime, base::DateTime(2024, 3, 5, 10, 0, 0));
}

// RemoveField and SetField change the object in place, so each case builds fresh JSON; otherwise
// an earlier defect could cause the later throw.
TEST_F(UserTest, AMissingCurrencyOrRequiredKeyFailsTheParse) {
    auto json = UserJson("0");
    json->RemoveField("wrcoin");
    EXPECT_THROW(User::GetUser(json), RecordParseError);
    json = UserJson("0");
    json->SetField("gold", 5);  // not a currency object
    EXPECT_THROW(User::GetUser(json), RecordParseError);
    json = UserJson("0");
    json->RemoveField("exp");
    EXPECT_THROW(User::GetUser(json), RecordParseError);
}

TEST_F(UserTest, SpendingTakesThePaidPartFirstAndNeverGoesBelowZero) {
    // Every case starts at 100 free and 30 paid. Spending 50 uses the 30 paid and takes 20 from
    // free, leaving 80 and 0. Spending 500 exceeds the total of 130 and leaves both at zero, and
    // spending 30 is the boundary that empties the paid part without touching free.
    struct Case {
        int32_t use, free, paid;
    } cases[] = {{50, 80, 0}, {20, 100, 10}, {500, 0, 0}, {30, 100, 0}};
    for (const auto& c : cases) {
        Currency money(C::Gem, 100, 30);
        money.Use(c.use);
        EXPECT_EQ(money.FreeAmount(), c.free) << c.use;
        EXPECT_EQ(money.PaidAmount(), c.paid) << c.use;
    }
}

TEST_F(UserTest, AddingSaturatesAtTheCapAndSettingClampsMissingEntriesToo) {
    User user;
    user.AddCurrency(C::Gold, 20, 0);
    user.AddCurrency(C::Gold, -50, 0);
    EXPECT_EQ(user.GetCurrencyCount(C::Gold, false), 0);
    // A sum past the 32-bit range saturates at the cap instead of wrapping to a negative amount.
    user.SetCurrency(C::Gem, 2147483000, 2147483000);
    // 2147483000 + 1000000 = 2148483000 is past the int32_t maximum of 2147483647, so both parts
    // reach the cap separately.
    user.AddCurrency(C::Gem, 1000000, 1000000);
    EXPECT_EQ(user.GetCurrencyCount(C::Gem, false), Currency::kAmountCap);
    EXPECT_EQ(user.GetCurrencyCount(C::Gem, true), Currency::kAmountCap);
    // A type without an entry is clamped like an existing one.
    user.SetCurrency(C::FriendCoin, -5, 7);
    EXPECT_EQ(user.GetCurrencyCount(C::FriendCoin, false), 0);
    EXPECT_EQ(user.GetCurrencyCount(C::FriendCoin, true), 7);
    user.UseCurrency(C::GuildCoin, 5);  // no entry: nothing happens
    EXPECT_EQ(user.GetCurrencyTotalCount(C::GuildCoin), 0);
    EXPECT_EQ(Currency::GetCurrencyStr(C::WorldRaidCoin), "wrcoin");
    EXPECT_EQ(Currency::GetCurrencyStr(C::Iap), "");
    auto item = user.CurrencyDict->At(C::FriendCoin).GetCurrencyItem();
    EXPECT_EQ(item->ItemType, EUtil::ItemType::Currency);
    EXPECT_EQ(item->ItemID, static_cast<int32_t>(C::FriendCoin));
    // The item's count joins both parts: 0 free after the clamp plus 7 paid.
    EXPECT_EQ(item->Count(), 7);
}

TEST_F(UserTest, ExperienceRemembersTheValueBeforeAChange) {
    qoDB::StateServices::hooks().userLevel = [](int32_t exp) -> std::optional<int32_t> {
        if (exp < 1000) return exp / 100;
        return std::nullopt;
    };
    User user;
    user.exp = 400;
    user.BeforeExp = 300;
    // BeforeExp takes the 400 held until now, replacing the 300 set by hand, and the hook gives
    // level 500 / 100 = 5.
    user.Exp(500);
    EXPECT_EQ(user.BeforeExp, 400);
    EXPECT_EQ(user.Level, 5);
    // Setting an equal value still moves BeforeExp, from 400 to 500, so afterwards the two no
    // longer show a gain.
    user.Exp(500);
    EXPECT_EQ(user.BeforeExp, 500);
    user.Exp(500);
    EXPECT_EQ(user.BeforeExp, 500);
    user.Exp(5000);  // no level row: the level stays
    EXPECT_EQ(user.Level, 5);
}

TEST_F(UserTest, PropertiesWithRules) {
    User user;
    EXPECT_EQ(user.LastSlotIndex(), 1);
    EXPECT_EQ(user.lastSlotIndex, 1);
    user.AIUnitID(5);
    EXPECT_EQ(user.AIUnitID(), 0);  // the AI unit list is empty
    // A negative id is returned as it is even though the list is empty, while the positive 5 above
    // read back as 0.
    user.AIUnitID(-3);
    EXPECT_EQ(user.AIUnitID(), -3);
    // Days are counted by calendar date with the first login day included: 23:59 to 00:30 is only
    // 31 minutes but gives 2, and a login at 00:01 on the same date gives 1.
    qoDB::StateServices::hooks().localNow = [] { return base::DateTime(2024, 3, 5, 0, 30, 0); };
    user.FirstLoginTime = base::DateTime(2024, 3, 4, 23, 59, 0);
    EXPECT_EQ(user.FirstLoginDayCount(), 2);
    user.FirstLoginTime = base::DateTime(2024, 3, 5, 0, 1, 0);
    EXPECT_EQ(user.FirstLoginDayCount(), 1);
}

TEST_F(UserTest, InventoryIsFullAtItsCapacity) {
    bool open = false;
    int32_t count = 100;
    auto& h = qoDB::StateServices::hooks();
    // Both hooks capture the locals by reference, so later assignments to count and open change
    // what the next IsInventoryFull call sees.
    h.inventoryCount = [&] { return count; };
    h.inventoryScreenOpen = [&] { return open; };
    User user;
    user.InventoryCount = 100;
    EXPECT_EQ(user.IsInventoryFull(), EUtil::InventoryFullType::GoToInven);
    EXPECT_TRUE(LoggedLine("[Log] Inven Slot Cnt | 100 : 100"));
    open = true;
    EXPECT_EQ(user.IsInventoryFull(), EUtil::InventoryFullType::OnlyPopup);
    // One free slot is enough for None, even with the inventory screen still open; the screen only
    // decides which kind of full is reported.
    count = 99;
    EXPECT_EQ(user.IsInventoryFull(), EUtil::InventoryFullType::None);
}

TEST_F(UserTest, KnightsBondMarksSynchronisedUnitsAndResetsTheirPower) {
    auto a = std::make_shared<Unitinfo>();
    a->UnitID = 1001;
    a->Level = 30;
    a->IsSync = true;
    a->powerPointA = 900;
    auto b = std::make_shared<Unitinfo>();
    b->UnitID = 1004;
    b->Level = 10;
    b->powerPointA = 500;
    b->powerPointB = 600;
    std::vector<std::shared_ptr<Unitinfo>> units{a, b};
    User user;
    // Unit 1004 is listed twice at different levels and unit 1001 not at all, which covers both
    // duplicate entries and a unit that must lose its earlier mark.
    auto bond = std::make_shared<qoDB::KnightsBondData>(
        Json(R"({"syncProc": true, "syncLevel": 50, "orderSlot": 1, "syncSlot": 2, "maxSlot": 5,
                 "syncUnits": [{"slot": 1, "unitId": 1004, "level": 40, "status": 1, "coolTime": "2024-03-01"},
                               {"slot": 2, "unitId": 1004, "level": 45, "status": 1, "coolTime": "2024-03-01"}]})"));
    user.SetKnightsBond(bond, units);
    EXPECT_FALSE(a->IsSync);
    // Losing the mark leaves the stored power alone; only the unit the bond lists has its powers
    // set to -1.
    EXPECT_EQ(a->powerPointA, 900);
    EXPECT_TRUE(b->IsSync);
    EXPECT_EQ(b->SyncLevel(), 45);  // the last entry wins
    EXPECT_EQ(b->powerPointA, -1);
    EXPECT_EQ(b->powerPointB, -1);
    EXPECT_TRUE(bond->OrderUnits.empty());
    EXPECT_FALSE(bond->LinkMsg);

    // With syncProc false the listed unit 1001 is not marked, and 1004 loses the mark from the
    // first bond. The message is still read, with type 1 becoming ORDER_SET.
    auto off = std::make_shared<qoDB::KnightsBondData>(
        Json(R"({"syncProc": false, "syncLevel": 0, "orderSlot": 0, "syncSlot": 0, "maxSlot": 0,
                 "syncUnits": [{"slot": 1, "unitId": 1001, "level": 40, "status": 1, "coolTime": "2024-03-01"}],
                 "syncMsg": {"type": 1, "target": 1001}})"));
    user.SetKnightsBond(off, units);
    EXPECT_FALSE(a->IsSync);
    EXPECT_FALSE(b->IsSync);
    ASSERT_TRUE(off->LinkMsg);
    EXPECT_EQ(off->LinkMsg->Type, UnitLinkMsgData::MessageType::ORDER_SET);
    EXPECT_EQ(off->LinkMsg->targetID, 1001);
}

}  // namespace

}  // namespace user_test
