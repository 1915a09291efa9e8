// The in-app purchase road on the client: a money row asks the game server for a payload
// ("shop:payload"), the SDK charges the player, the receipt goes back ("shop:effectuate"), the
// SDK is told to finish the purchase, and the goods are applied by the socket layer. Around it:
// the store's display prices, the messages of SDK failures and the purchase analytics with
// their per-player counters.
//
// One purchase at a time: while a payload, a store purchase or a receipt is in flight no second
// purchase starts (the socket layer keeps one reply state per event).
//
// The socket layer calls "CFunc.KivaInappPurchase", "CFunc.KivaFinishPurchase" and
// "CFunc.RecheckUnfinishedPurchases" by name; their
// receivers are registered in the source file. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/InappRecords.h"

namespace engine::ui {
class UILabel;
}
namespace qoDB {
class ItemInfo;
}

namespace InappPurchase {

using Items = std::vector<std::shared_ptr<qoDB::ItemInfo>>;

// An SDK failure (the store's refusal record).
using FailInfo = qoDB::FinishPurcasheFailInfo;
// The refusal read from the store's answer; an unreadable answer gives a record without a code
// (the message box then shows the general payment error), its reason logged.
FailInfo ParseFailInfo(const std::string& text);

// Starts the road for a row; false (nothing sent) when its slot has no store product code, or
// while another purchase is in flight.
bool CheckInappPayload(int32_t slotId, int32_t groupId, int32_t targetValue);
// A purchase is in flight: a payload or receipt request, or the store's own purchase dialogue.
bool Pending();

void KivaInappPurchase(const std::string& inappCode, const std::string& payload, int32_t slotId, int32_t groupId);
// Finishes a purchase with the store. For a retried purchase, `items` are what its verify gave
// (none for one granted before: the retry then stops until the next lobby entry).
void KivaFinishPurchase(const std::string& transactionId, int64_t payId, int32_t type,
                        const std::optional<Items>& items, int32_t productGroupId);
void KivaPurchaseError(const FailInfo& info);
// The message of an SDK failure; the developer servers add the message line.
std::string PurchaseErrorText(const FailInfo& info, bool developerServer);

// The store's display price of a code; empty before the store's prices are known.
std::string GetInappPriceLocalization(const std::string& inappCode, bool isOld);
// The price label text of a money row: the store's price, or "Txt_won" with the table price.
std::string InappPriceText(int32_t price, int32_t slotId);
void SetInappPrice(engine::ui::UILabel* label, int32_t price, int32_t slotId);
// The cash shop's spend counter (UIStore_Cash.SetLog) and its threshold events.
void SetLog(int32_t price);

// At lobby entry: the store's prices, then the unfinished purchases are finished (AuthManager);
// not while a purchase of this run is in flight, whose receipt would meet the retry's.
void LobbyEntry();

// The lobby entry's check of the unfinished purchases is running (AuthManager).
bool RetryCheckOpen();
// A retried purchase's verify was answered without settling it (an error, an answer for another
// purchase): the check stops, and the rest waits for the next lobby entry.
void RetryVerifyUnsettled();

// A verify whose answer was lost (with the link): the player is told the purchase is being
// completed, and the store's unfinished purchases are checked again.
void RecheckUnfinishedPurchases();

// The local counters' keys, per player.
std::string CounterKey(const std::string& base);

}  // namespace InappPurchase
