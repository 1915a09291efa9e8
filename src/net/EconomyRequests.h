// The growth and economy requests: obtaining, reinforcing and exchanging units and spells,
// equipment growth and equipping, the inventory, the shops and both halves of an in-app
// purchase, summons, attendance and box opening. They run on the request road of
// ContentRequests.h; the replies update the player state first and then reach the screens by
// name (BattleContentHooks::Screen), so a later screen only registers its receivers.
//
// Request context: one queue per event, oldest first. A send pushes what its reply needs; every
// reply of that event, success or refusal, takes the oldest entry, so two requests in flight
// each get their own context back. Pushes take none.
//
// Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "diagnostics/Debug.h"

#include <cstdint>
#include <deque>
#include <set>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/SocketJSONObject.h"
#include "state/StateLinks.h"

class SocketManager;
class CheckGetUnitAndSkillEvent;
class User;

namespace qoDB {
class EquipmentItem;
class InappProduct;
class ItemInfo;
class SetEquipModel;
class SwapEquipmodel;
}  // namespace qoDB

namespace EconomyRequests {

using JsonPtr = SocketJSONObject::Ptr;
using Items = std::vector<std::shared_ptr<qoDB::ItemInfo>>;
using EquipPtr = std::shared_ptr<qoDB::EquipmentItem>;

// One equipment item of the set-equip and break requests. BreakPoint carries the item's sell
// price (sent as "breakCount"); Break says the item is being broken, whatever its price.
struct SendEquipInfo {
    SendEquipInfo() = default;
    SendEquipInfo(int64_t id, int32_t itemId, int32_t unitId, bool isEquipMount, int32_t breakPoint, bool isBreak)
        : ID(id), ItemID(itemId), UnitID(unitId), BreakPoint(breakPoint), IsEquipMount(isEquipMount), Break(isBreak) {}
    int64_t ID = 0;
    int32_t ItemID = 0;
    int32_t UnitID = 0;
    int32_t BreakPoint = 0;
    bool IsEquipMount = false;
    bool Break = false;
};
using EquipInfos = std::vector<std::optional<SendEquipInfo>>;

// ---- context ----------------------------------------------------------------------------------
struct ObtainUnits {
    qoDB::SendUnitInfos units;
    std::shared_ptr<CheckGetUnitAndSkillEvent> ev;
};
struct ObtainSkills {
    qoDB::SendSkillInfos skills;
    std::shared_ptr<CheckGetUnitAndSkillEvent> ev;
};
struct ShopListContext {
    int32_t callType = 1;  // ShopCallType: Cash 1, Normal 2
    int32_t targetValue = 999;
    int32_t beforeUi = 1000;
};
struct BuyContext {
    int32_t nType = 999;  // ItemAcquisitionTargetValue of the shop the purchase came from
    std::string goodsName;
    int32_t buyGid = -1;  // product group of the purchase, for the first-payment flag
};
struct EffectuateContext {
    int32_t type = 0;  // InappEffecucateType: Purchase 0, ReTryPurchase 1
    BuyContext buy;
    // The purchase the request sent: its reply must name it.
    std::string transactionId;
    int64_t payId = 0;
};
struct SummonContext {
    int32_t currencyType = 0;
    int32_t productId = 0;
};
struct ConfirmedGachaContext {
    int32_t productId = 0;
    bool isReset = false;
    JsonPtr comments;
};
struct EquipListContext {
    bool afterReinforce = false;
    int32_t sortType = 0;
};
struct SwapContext {
    EquipPtr prev1, prev2;
};
struct EquipMultiContext {
    EquipInfos infos;
    std::vector<std::pair<EquipPtr, EquipPtr>> swaps;
};
struct EquipUpgradeContext {
    int64_t itemId = 0;
    int32_t equipId = 0;
};

struct PendingContexts {
    std::deque<ObtainUnits> unitUpgrade;
    std::deque<ObtainSkills> skillUpgrade;
    std::deque<int32_t> SendUnitReinforceType, SendSkillReinforceType, SendEquipReinforceType;
    std::deque<EquipUpgradeContext> equipUpgrade;
    std::deque<EquipInfos> setEquip, breakEquip;
    std::deque<SwapContext> swapEquip;
    std::deque<EquipMultiContext> setEquipMulti;
    std::deque<EquipListContext> equipList;
    std::deque<ShopListContext> shopList;
    std::deque<BuyContext> shopBuy, monthlyPackage, growthPackage;
    std::deque<int32_t> payload;  // the shop's target value of each payload request
    std::deque<EffectuateContext> effectuate;
    // Transactions whose verify answer was applied this run: a second answer is dropped.
    std::set<std::string, std::less<>> settledTransactions;
    std::deque<int32_t> summonList;
    std::deque<SummonContext> summon;
    std::deque<ConfirmedGachaContext> confirmedGacha;
    std::deque<int32_t> attendance;
    // The target value of the last payload answered: the in-app purchase it started is applied
    // with it.
    int32_t inappTargetValue = 999;
    // The last break request's records, kept until the next set-equip or break.
    EquipInfos lastBreak;
};
PendingContexts& State();
// The oldest waiting context of a reply, or an empty one (logged) when none waits.
template <class T>
T TakeOldestOrEmpty(std::deque<T>& q, std::string_view who) {
    if (q.empty()) {
        Debug::LogWarning(std::string(who) + ": a reply with no request waiting for it");
        return T{};
    }
    T v = std::move(q.front());
    q.pop_front();
    return v;
}
void ResetForTests();

// ---- unit and spell growth -----------------------------------------------------------------------
void SendUnitUpgrade(SocketManager& m, const qoDB::SendUnitInfos& units,
                     std::shared_ptr<CheckGetUnitAndSkillEvent> ev);
void SendSkillUpGrade(SocketManager& m, const qoDB::SendSkillInfos& skills,
                      std::shared_ptr<CheckGetUnitAndSkillEvent> ev);
void SendUnitReinforce(SocketManager& m, int32_t unitId, int32_t type, int32_t count);
void SendSkillReinforce(SocketManager& m, int32_t skillId, int32_t type, int32_t count);
void SendGlobalPieceExchange(SocketManager& m, int32_t targetId, int32_t materialId, int32_t count);

// ---- equipment growth and equipping ---------------------------------------------------------------
// The item and the elevation material are unique ids (64-bit); 0 for no material.
void SendEquipReinforce(SocketManager& m, int64_t id, int32_t type, int64_t source, int32_t count);
void SendEquipCompose(SocketManager& m, const std::vector<int64_t>& sourceIds);
void SendEquipUpgrade(SocketManager& m, int32_t equipId, int64_t uniqueId);
void SendSetEquip(SocketManager& m, const EquipInfos& infos);
void SendSwapEquip(SocketManager& m, int32_t slot, int32_t unit1, int32_t unit2, EquipPtr prev1, EquipPtr prev2);
void SendBreakEquip(SocketManager& m, const EquipInfos& infos);
void SendEquipList(SocketManager& m, bool afterReinforce, int32_t sortType);
void SendInvenExtend(SocketManager& m);
void SendInventory(SocketManager& m);
void SendSetEquipMulti(SocketManager& m, const std::vector<qoDB::SetEquipModel>& sets,
                       const std::vector<qoDB::SwapEquipmodel>& swaps, const EquipInfos& infos,
                       const std::vector<std::pair<EquipPtr, EquipPtr>>& swapItems);
// The notice text of a set-equip: equipped, stronger, weaker.
std::string SendEquipItemCheck(const EquipInfos& infos);
// Moves the records' items between the inventory and the worn list; broken ones leave.
void UpdateEquipItem(const EquipInfos& infos);

// ---- shops and in-app purchases -------------------------------------------------------------------
void SendShopList(SocketManager& m, int32_t callType, int32_t targetValue, int32_t beforeUi);
// A shop slot: its slot id, its shop product id ("groupId"), its product group and name.
void SendShopBuy(SocketManager& m, int32_t slotId, int32_t shopProductId, int32_t productGroupId,
                 const std::string& name, int32_t targetValue);
// The condition-offer popup's buy: the goods name comes from the product group row.
void SendShopBuy(SocketManager& m, int32_t slotItemId, int32_t productGroupId, int32_t targetValue);
void SendShopReset(SocketManager& m, int32_t groupId, int32_t seq);
void SendMonthlyPackageReward(SocketManager& m, int32_t slotId, int32_t productGroupId, int32_t targetValue);
void SendGrowthPackageReward(SocketManager& m, int32_t slotId, int32_t productGroupId, const std::string& name,
                             int32_t targetValue);
void SendInappPayload(SocketManager& m, int32_t slotId, int32_t groupId, const std::string& inappCode,
                      int32_t targetValue);
void SendInappEffectuate(SocketManager& m, const qoDB::InappProduct& product, int32_t type, int32_t groupId);
// Applies a completed purchase's reply data with the purchase's context.
void RecvShopBuyFunc(SocketManager& m, const JsonPtr& data, BuyContext& buy);
// Whether goods of that shop go to the mail box.
bool IsMailTarget(int32_t targetValue);

// ---- summons -----------------------------------------------------------------------------------
void SendGetSummonList(SocketManager& m, int32_t productType);
void SendGetSummon(SocketManager& m, int32_t currencyType, int32_t productId, int32_t costType);
void SendExchangeSummonPoint(SocketManager& m, int32_t productId, int32_t count);
void SendConfirmedGacha(SocketManager& m, int32_t productId, bool isReset, JsonPtr comments);
void SendConfirmedGachaGet(SocketManager& m, int32_t productId);

// ---- attendance and boxes -------------------------------------------------------------------------
void SendAttendance(SocketManager& m, int32_t targetId, int32_t targetEventId);
void SendBoxOpen(SocketManager& m, int64_t id, int32_t count);
void SendTimeBoxOpen(SocketManager& m, int64_t id, int32_t count);
void SendConfirmBoxOpen(SocketManager& m, int64_t id, int32_t itemId, int32_t count);
// The first of the items that open at once is opened ("lobby:boxOpen" with its whole count);
// answers false when none does.
bool OpenFirstImmediateBox(SocketManager& m, const Items& items);

// ---- start-up --------------------------------------------------------------------------------------
// The player state's obtain senders, the inventory size and the unfinished-purchase retry's
// effectuate. They send on the socket manager that socket gives (unset: the managers' one).
void WireHooks(std::function<SocketManager*()> socket = nullptr);

}  // namespace EconomyRequests
