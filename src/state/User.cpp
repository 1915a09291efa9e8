/*
 * Builds the account record from a user object and keeps its purse, level, inventory check and
 * unit-link marks up to date. The purse methods find the entry by currency type and leave the
 * arithmetic and its limits to Currency, so amounts are bounded there and not in User. Level, AI
 * unit count, inventory count and the open-screen test come from optional hooks in StateServices,
 * and each use handles a hook that is not set. The player state from RPro::LT() may also be null,
 * in which case its items and units are left out.
 */
#include "state/User.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "enums/ItemEnums.h"
#include "diagnostics/Debug.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

// ---- Currency -----------------------------------------------------------------------------------

Currency::Currency(EUtil::CurrencyType type, const SocketJSONObject& user) : type(type) {
    // The parameter hides the member of the same name here. A type without a case in
    // GetCurrencyStr gives an empty key, so only types with a key belong in this constructor.
    const std::string_view key = GetCurrencyStr(type);
    const SocketJSONObject& money = RecordFields::Member(user, key);
    if (!money.IsObject()) throw RecordParseError("key \"" + std::string(key) + "\": not a currency object");
    freeAmount = money.HasField("freeAmount") ? RecordFields::FreeAmount(money, "freeAmount")
                                              : RecordFields::IntMaxValue("0");
    paidAmount = money.HasField("paidAmount") ? RecordFields::Int(money, "paidAmount") : 0;
}

void Currency::Use(int32_t useCount) {
    // A negative d is the part of the price the paid amount could not cover. With 30 paid and 100
    // free, using 50 gives d = -20, so free becomes 80 and paid 0; with only 10 free, the sum of
    // -10 is clamped to 0.
    const int64_t d = static_cast<int64_t>(paidAmount) - useCount;
    if (d >= 0) {
        paidAmount = static_cast<int32_t>(d);
        return;
    }
    freeAmount = static_cast<int32_t>(std::clamp<int64_t>(freeAmount + d, 0, kAmountCap));
    paidAmount = 0;
}

// Only the lower bound is applied here. AddCount limits its sums to kAmountCap before calling,
// while a direct caller's large values are stored as they are.
void Currency::SetCount(int32_t freeCount, int32_t payCount) {
    freeAmount = std::max(freeCount, 0);
    paidAmount = std::max(payCount, 0);
}

void Currency::AddCount(int64_t freeCount, int64_t payCount) {
    // The sums stay 64-bit until the floor of -1 below is applied. Narrowed directly, a sum of
    // -3,000,000,000 would turn into 1,294,967,296 and SetCount would store it as a gain.
    const int64_t f = base::SaturatingAdd(freeAmount, freeCount, kAmountCap);
    const int64_t p = base::SaturatingAdd(paidAmount, payCount, kAmountCap);
    // Below 0 only when the addition is negative; SetCount then makes it 0.
    SetCount(static_cast<int32_t>(std::max<int64_t>(f, -1)), static_cast<int32_t>(std::max<int64_t>(p, -1)));
}

// The views point at string literals, so they stay valid for the whole run. A new currency that
// arrives as an object in the user data needs a case here as well as an entry in kPurseOrder.
std::string_view Currency::GetCurrencyStr(EUtil::CurrencyType type) {
    using C = EUtil::CurrencyType;
    switch (type) {
        case C::Gold:
            return "gold";
        case C::Gem:
            return "gem";
        case C::DungeonCoinA:
            return "dcoin";
        case C::DungeonCoinB:
            return "wcoin";
        case C::AsyncArenaCoin:
            return "pcoin";
        case C::FriendCoin:
            return "fcoin";
        case C::GuildCoin:
            return "gcoin";
        case C::AdvanceArenaCoin:
            return "acoin";
        case C::Mileage:
            return "mileage";
        case C::WorldRaidCoin:
            return "wrcoin";
        default:
            return {};
    }
}

// The item's id is the numeric value of the currency type. The amounts are taken at the time of
// the call, so later changes to the purse do not reach the item.
std::shared_ptr<ItemInfo> Currency::GetCurrencyItem() const {
    auto item = std::make_shared<ItemInfo>();
    item->ItemType = EUtil::ItemType::Currency;
    item->ItemID = static_cast<int32_t>(type);
    item->FreeAmount = freeAmount;
    item->PaidAmount = paidAmount;
    return item;
}

// ---- User ---------------------------------------------------------------------------------------

namespace {

// The currencies every user object carries, in the order the purse is filled.
constexpr EUtil::CurrencyType kPurseOrder[] = {
    EUtil::CurrencyType::Gold,           EUtil::CurrencyType::Gem,
    EUtil::CurrencyType::DungeonCoinA,   EUtil::CurrencyType::DungeonCoinB,
    EUtil::CurrencyType::AsyncArenaCoin, EUtil::CurrencyType::GuildCoin,
    EUtil::CurrencyType::FriendCoin,     EUtil::CurrencyType::AdvanceArenaCoin,
    EUtil::CurrencyType::WorldRaidCoin,
};

}  // namespace

std::shared_ptr<User> User::GetUser(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto user = std::make_shared<User>();
    const SocketJSONObject& d = *data;
    ReadFields(d, *user, Req("userId", &User::ObjectID), Req("lastSlotIndex", &User::lastSlotIndex),
               Req("lastSkillSymbol", &User::lastskillsymbol));
    // Goes through the setter instead of filling exp directly, because the setter also derives
    // Level.
    user->Exp(Int(d, "exp"));
    ReadFields(d, *user, Req("name", &User::NickName), Req("lastStoryPveId", &User::nextNormalStoryPvEId),
               Req("clearStoryPveId", &User::clearNormalStoryPvEId),
               Req("lastStoryPveId", &User::selectStoryPvEId), Req("arenaPoint", &User::ArenaPoint),
               Req("portrait", &User::Portrait), Req("autoBattleLevel", &User::AutoBattleLevel),
               Req("guildId", &User::guildId), Req("guildLeaveTime", &User::guildLeaveTime));
    // Without a guild the name and both mark fields keep their defaults, and the guild keys are
    // not looked at.
    if (user->guildId > 0) {
        ReadFields(d, *user, Opt("guildName", &User::guildName), OptOr("guildMarkIcon", &User::guildMark, 1),
                   OptOr("guildMarkBackground", &User::guildBg, 1));
    }
    // The purse is filled completely before it is moved into the record. Every currency in
    // kPurseOrder must be present: a missing one throws out of GetUser and no record is returned.
    Purse purse;
    for (EUtil::CurrencyType type : kPurseOrder) purse.Set(type, Currency(type, d));
    // Mileage is a plain integer in the user object, not an object with two parts, so it is stored
    // wholly as free amount. Without the key the purse has no Mileage entry, and the getters then
    // answer 0.
    if (d.HasField("mileage"))
        purse.Set(EUtil::CurrencyType::Mileage, Currency(EUtil::CurrencyType::Mileage, Int(d, "mileage"), 0));
    user->CurrencyDict.emplace(std::move(purse));
    ReadFields(d, *user, Opt("eventtime", &User::AutoEventTime));
    return user;
}

void User::Exp(int32_t value) {
    if (value != BeforeExp) BeforeExp = exp;
    exp = value;
    // Level keeps its previous value when no hook is set or when the hook finds no level for this
    // experience.
    auto& hook = StateServices::hooks().userLevel;
    if (hook) {
        if (auto level = hook(value)) Level = *level;
    }
}

int32_t User::LastSlotIndex() {
    if (lastSlotIndex == 0) lastSlotIndex = 1;
    return lastSlotIndex;
}

// With 8 rows a value of 12 is stored as 8. Without the hook the row count is 0 and a positive
// value is stored as 0, so the hook has to be set before this is called.
void User::AIUnitID(int32_t value) {
    auto& hook = StateServices::hooks().aiUnitCount;
    const int32_t rows = hook ? hook() : 0;
    aiUnitID = std::min(value, rows);
}

int32_t User::FirstLoginDayCount() const {
    // Both times are cut to their dates before subtracting, so calendar days count and not spans
    // of 24 hours. A first login at 23:50 makes 00:10 of the next day already day 2.
    const base::DateTime today = StateServices::LocalNow().Date();
    const base::TimeSpan span = today - FirstLoginTime.Date();
    return span.Days() + 1;
}

namespace {

// CFunc.GetIvenCount from the player state: currencies of the inventory with a total above 0,
// stackable items (boxes only while held) and inventory equipment.
int32_t CountInventoryEntries(const User& user) {
    // Each currency held takes one entry whatever its amount. Gold and Gem are not in the list and
    // take none.
    int32_t count = 0;
    for (EUtil::CurrencyType type :
         {EUtil::CurrencyType::DungeonCoinA, EUtil::CurrencyType::DungeonCoinB,
          EUtil::CurrencyType::AdvanceArenaCoin, EUtil::CurrencyType::AsyncArenaCoin,
          EUtil::CurrencyType::GuildCoin, EUtil::CurrencyType::FriendCoin, EUtil::CurrencyType::Mileage,
          EUtil::CurrencyType::WorldRaidCoin}) {
        if (user.GetCurrencyTotalCount(type) > 0) ++count;
    }
    if (qoTables* lt = RPro::LT()) {
        if (lt->ItemInfos) {
            for (const auto& item : *lt->ItemInfos) {
                if (!item) continue;
                // Only boxes are tested for their count; an item of another type takes an entry
                // even at count 0.
                if (item->ItemType != EUtil::ItemType::Box || item->Count() > 0) ++count;
            }
        }
        if (lt->InventoryItems) count += static_cast<int32_t>(lt->InventoryItems->size());
    }
    return count;
}

}  // namespace

EUtil::InventoryFullType User::IsInventoryFull() const {
    const auto& hooks = StateServices::hooks();
    // The hook's count replaces the local one entirely; the two are not added.
    const int32_t count = hooks.inventoryCount ? hooks.inventoryCount() : CountInventoryEntries(*this);
    Debug::Log("Inven Slot Cnt | " + std::to_string(InventoryCount) + " : " + std::to_string(count),
               DLogType::Log);
    // An inventory filled exactly counts as full: with InventoryCount 100, a count of 99 returns
    // None and 100 does not.
    if (InventoryCount > count) return EUtil::InventoryFullType::None;
    const bool open = hooks.inventoryScreenOpen && hooks.inventoryScreenOpen();
    return open ? EUtil::InventoryFullType::OnlyPopup : EUtil::InventoryFullType::GoToInven;
}

int64_t User::GetCurrencyTotalCount(EUtil::CurrencyType type) const {
    if (!CurrencyDict) return 0;
    const Currency* c = CurrencyDict->Find(type);
    return c ? c->TotalCount() : 0;
}

int32_t User::GetCurrencyCount(EUtil::CurrencyType type, bool paid) const {
    if (!CurrencyDict) return 0;
    const Currency* c = CurrencyDict->Find(type);
    if (!c) return 0;
    return paid ? c->paidAmount : c->freeAmount;
}

// Does nothing when the purse or the entry is missing, and a shortfall is not reported either. A
// caller that must refuse an unaffordable purchase has to compare GetCurrencyTotalCount with the
// price first.
void User::UseCurrency(EUtil::CurrencyType type, int32_t useCount) {
    if (!CurrencyDict) return;
    if (Currency* c = CurrencyDict->Find(type)) c->Use(useCount);
}

// Unlike UseCurrency, this creates the purse and the entry when they are missing. The second Find
// is needed because c must point at the entry inside the dictionary, not at the temporary passed
// to Add.
void User::SetCurrency(EUtil::CurrencyType type, int32_t freeCount, int32_t paidCount) {
    if (!CurrencyDict) CurrencyDict.emplace();
    Currency* c = CurrencyDict->Find(type);
    if (!c) {
        CurrencyDict->Add(type, Currency(type, 0, 0));
        c = CurrencyDict->Find(type);
    }
    c->SetCount(freeCount, paidCount);
}

void User::AddCurrency(EUtil::CurrencyType type, int64_t freeCount, int64_t paidCount) {
    if (!CurrencyDict) CurrencyDict.emplace();
    Currency* c = CurrencyDict->Find(type);
    if (!c) {
        CurrencyDict->Add(type, Currency(type, 0, 0));
        c = CurrencyDict->Find(type);
    }
    c->AddCount(freeCount, paidCount);
}

void User::SetKnightsBond(const JsonPtr& data) {
    // Parsed before anything is changed, so if reading the data throws, the old bond and the
    // units' marks stay as they were.
    auto bond = std::make_shared<KnightsBondData>(data);
    // Used when there is no player state: the bond is still stored and no unit is marked.
    static const std::vector<std::shared_ptr<Unitinfo>> kNone;
    qoTables* lt = RPro::LT();
    SetKnightsBond(std::move(bond), lt ? lt->Units : kNone);
}

void User::SetKnightsBond(std::shared_ptr<KnightsBondData> bond,
                          const std::vector<std::shared_ptr<Unitinfo>>& units) {
    // The bond must not be null when there are units to mark, since the loop reads
    // KnightsBond->IsSync for each of them.
    KnightsBond = std::move(bond);
    for (const auto& unit : units) {
        if (!unit) continue;
        // Cleared first for each unit, so one that has left the board, or a board whose sync is
        // off, falls back to its own Level through SyncLevel().
        unit->IsSync = false;
        if (!KnightsBond->IsSync) continue;
        for (const auto& entry : KnightsBond->SyncUnits) {
            if (!entry || entry->UnitID != unit->UnitID) continue;
            unit->IsSync = true;
            // A unit of Level 35 with an entry of level 80 now reports 80 from SyncLevel(). The
            // loop does not stop at a match, so if a unit is listed twice the last entry decides.
            unit->syncLevel = entry->Level;
            // Drops the cached powers so that PowerPoint computes them again after the change of
            // level.
            unit->ResetBattlePower();
        }
    }
}

}  // namespace qoDB
