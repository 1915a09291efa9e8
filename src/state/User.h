// The logged-in player's account record and its purse.
//
// Currency: the free and the paid part of one currency; spending takes the paid part first and
// never goes below 0. Amounts are 32-bit as on the wire; sums are done in 64 bits and saturate
// at kAmountCap (the largest amount the game keeps) rather than wrapping.
//
// User: filled by the login reply field by field (LoginSnapshot) or built whole by GetUser from
// a user object. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/CsDateTime.h"
#include "base/DotNetDictionary.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/RecordFields.h"

namespace qoDB {

class ItemInfo;
class KnightsBondData;
class Unitinfo;
class UserLastStageInfo;

class Currency {
public:
    // The largest free or paid amount kept; bigger free amounts on the wire read as this.
    static constexpr int32_t kAmountCap = 2147483646;

    Currency() = default;
    // Stores the three values as given.
    Currency(EUtil::CurrencyType type, int32_t freeAmount, int32_t paidAmount)
        : freeAmount(freeAmount), paidAmount(paidAmount), type(type) {}
    // Reads the currency object under the type's key of a user object (RecordParseError when
    // the member is missing or no object).
    Currency(EUtil::CurrencyType type, const SocketJSONObject& user);

    int32_t FreeAmount() const { return freeAmount; }
    int32_t PaidAmount() const { return paidAmount; }
    EUtil::CurrencyType Type() const { return type; }
    // free + paid (64-bit: both parts may be near the cap).
    int64_t TotalCount() const { return static_cast<int64_t>(freeAmount) + paidAmount; }

    // Spends the paid part first; a shortfall ends at 0.
    void Use(int32_t useCount);
    // Stores both values; each negative one becomes 0.
    void SetCount(int32_t freeCount, int32_t payCount);
    // Adds both values in 64 bits, saturating at kAmountCap, then stores them as SetCount does.
    void AddCount(int64_t freeCount, int64_t payCount);

    // The JSON key of a currency in a user object; empty for currencies no user object carries.
    static std::string_view GetCurrencyStr(EUtil::CurrencyType type);
    // A new item record of item type Currency with this currency's amounts.
    std::shared_ptr<ItemInfo> GetCurrencyItem() const;

    int32_t freeAmount = 0;
    int32_t paidAmount = 0;
    EUtil::CurrencyType type = EUtil::CurrencyType::None;
};

class User {
public:
    using Purse = base::DotNetDictionary<EUtil::CurrencyType, Currency>;

    User() = default;

    // A new record from a user object, or none for absent data; RecordParseError on a missing
    // required key or an unreadable value.
    static std::shared_ptr<User> GetUser(const JsonPtr& data);

    // ---- fields, in the game's declaration order ----
    std::string SessionID;  // never logged
    int64_t ObjectID = 0;
    std::string NickName;
    int32_t StoryPvEID = 0;
    int32_t PVPRoomIndex = -1;
    int32_t nextNormalStoryPvEId = 0;
    int32_t clearNormalStoryPvEId = 0;
    int32_t selectStoryPvEId = 0;
    int32_t nextHardStoryPvEId = 0;
    std::shared_ptr<UserLastStageInfo> LastStageInfo;
    std::shared_ptr<KnightsBondData> KnightsBond;
    int32_t autoClearStagePvEId = 0;
    std::string MemberID;
    base::DateTime AutoEventTime;
    base::DateTime FirstLoginTime;
    base::DateTime LastLoginTIme;
    int32_t PVETicket = 0;
    int32_t PVEMaxTicket = 0;
    int32_t InventoryCount = 0;
    int32_t InventoryExtend = 0;
    int32_t ArenaGrade = 0;
    int32_t ArenaPoint = 0;
    int32_t lastskillsymbol = 0;
    std::optional<Purse> CurrencyDict;
    int32_t Level = 0;
    int32_t BeforeExp = 0;
    int32_t MedalCount = 0;
    int32_t LimitMedalCount = 30;
    int32_t MedalTicketCount = 0;
    int32_t guildId = 0;
    base::DateTime guildLeaveTime;
    std::string guildName;
    int32_t guildMark = 0;
    int32_t guildBg = 0;
    int32_t DeckOpenCount = 0;
    int32_t DayMissionPoint = 0;
    int32_t WeekMissionPoint = 0;
    int32_t Portrait = 0;
    int32_t LastTowerFloor = 0;
    std::optional<base::DotNetDictionary<EUtil::SymbolDungeonType, int32_t>> LastSymbolTowerFloor;
    int32_t AutoBattleLevel = 0;
    bool IsInAppReview = false;
    std::string AccountCode;  // the account's user token: never logged

    // ---- properties ----
    int32_t Exp() const { return exp; }
    // Remembers the experience before the change and derives the level from the user table.
    void Exp(int32_t value);
    // A stored 0 reads (and is stored) as 1.
    int32_t LastSlotIndex();
    void LastSlotIndex(int32_t value) { lastSlotIndex = value; }
    int32_t AIUnitID() const { return aiUnitID; }
    // Capped at the number of rows of the AI unit list.
    void AIUnitID(int32_t value);
    // Today's day number counted from the day of the first login (that day is 1).
    int32_t FirstLoginDayCount() const;
    EUtil::InventoryFullType IsInventoryFull() const;

    // ---- purse ----
    int64_t GetCurrencyTotalCount(EUtil::CurrencyType type) const;
    int32_t GetCurrencyCount(EUtil::CurrencyType type, bool paid) const;
    void UseCurrency(EUtil::CurrencyType type, int32_t useCount);
    void SetCurrency(EUtil::CurrencyType type, int32_t freeCount, int32_t paidCount);
    void AddCurrency(EUtil::CurrencyType type, int64_t freeCount, int64_t paidCount);

    // Replaces the unit-link state and marks the synchronised units of the current player state.
    void SetKnightsBond(const JsonPtr& data);
    // The same with a parsed state, applied to the given units.
    void SetKnightsBond(std::shared_ptr<KnightsBondData> bond,
                        const std::vector<std::shared_ptr<Unitinfo>>& units);

    int32_t lastSlotIndex = 0;
    int32_t exp = 0;
    int32_t aiUnitID = 0;
};

}  // namespace qoDB
