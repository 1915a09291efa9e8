// The coin events' requests: the road map, the collect-exchange missions and shops, the roulette,
// the treasure hunt and the event currency purchase.
//
// Every reply writes the player state (records, coins, rewards) first, whether the events screen
// is open or not, and only then asks the open screen to redraw by name ("UIEvent.ExChangeRefresh",
// ...). The roulette's spin reply is applied at once too: the wheel only animates to the slot the
// server chose and, when it stops, shows the rewards of the reply it was handed.
// Main thread only.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "base/SocketJSONObject.h"

class SocketManager;

namespace qoDB {
class EventCoinInfo;
class CollectExchangeTempInfo;
}  // namespace qoDB

namespace ExchangeEventRequests {

// What the replies need of their requests.
struct Context {
    int32_t RoadmapOpen_SeasonId = 0;  // the last road map opened; its refusals re-read that map
    // The treasure choices, resets and next stages waiting for their replies, oldest first per
    // event: each reply, accepted or refused, takes its own and replaces that season.
    struct TreasureStep {
        int32_t TreasureHuntSeasonID = 0;
        int32_t nCurStage = -1;  // the stage a next-stage request names, else -1
    };
    std::deque<TreasureStep> treasureSetReward, treasureReset, treasureNextStage;
    int32_t bingoSeason = 0;           // the bingo card of the last bingo request
    bool BlueMarbleRefresh = false;    // the "confirm" of the last board refresh
    int32_t BlueMarbleRefreshSeason = 0;  // its season, read again when the answer is refused
    int32_t slimeRankPage = 1;         // the ranking page of the last slime tower info or ranking
};
Context& State();
void ResetForTests();

// "roadMap:open" {"seasonId", "mapId"}.
void SendRoadMapOpen(SocketManager& m, int32_t seasonId, int32_t mapId);
// "roadMap:info" {"seasonId"}.
void SendRoadMapInfo(SocketManager& m, int32_t seasonId);
// "collectExchange:reward" {"collect": {"seasonId", "groupId", "seq"}}.
void SendExchangeReward(SocketManager& m, int32_t seasonId, int32_t groupId, int32_t seq);
// "collectExchange:rewardAll" {"collects": [{"seasonId", "groupId", "seq"}, ...]} in the list's order.
void SendExchangeRewardAll(SocketManager& m, const std::vector<qoDB::CollectExchangeTempInfo>& tInfos);
// "collectExchange:stackReward" {"seasonId"}.
void SendExchangeStackReward(SocketManager& m, int32_t seasonId);
// "collectExchange:shopBuy" {"seasonId", "shopId"[, "count"]}: "count" only when cnt > 0.
void SendExchangeShopBuy(SocketManager& m, int32_t seasonId, int32_t shopId, int32_t cnt);
// "collectExchange:shopSell" {"seasonId", "ids"}.
void SendExchangeShopSell(SocketManager& m, int32_t seasonId, const std::vector<int32_t>& idArray);
// "roulette:reward" {"id"}.
void SendRouletteReward(SocketManager& m, int32_t seasonId);
// "roulette:progressReward" {"id"}.
void SendRouletteProgressReward(SocketManager& m, int32_t seasonId);
// "treasureHunt:setReward" {"seasonId", "rewardSeq"}.
void SendSetReward(SocketManager& m, int32_t seasonId, int32_t rewardSeq);
// "treasureHunt:openSlot" {"seasonId", "slot"}.
void SendOpenSlot(SocketManager& m, int32_t seasonId, int32_t slot);
// "treasureHunt:openSlots" {"seasonId", "slots"} in the list's order.
void SendOpenSlotsAuto(SocketManager& m, int32_t seasonId, const std::vector<int32_t>& openSlots);
// "treasureHunt:reset" {"seasonId"}.
void SendTreasureReset(SocketManager& m, int32_t seasonId);
// "treasureHunt:nextStage" {"seasonId"}; curStage is kept for the reply's last-stage notice.
void SendNextStage(SocketManager& m, int32_t seasonId, int32_t curStage);

// "eventCurrency:list" {}: the purchasable event currencies, for the screen only.
void SendEventCurrencyList(SocketManager& m);
// "eventCurrency:buy" {"seasonId", "currencyId", "count"}: paid in gems.
void SendEventCurrencyBuy(SocketManager& m, int32_t seasonId, int32_t currencyId, int32_t count);

// "bingo:info", "bingo:nextStage", "bingo:gaugeReward" {"seasonId"}; "bingo:openAuto"
// {"seasonId", "seq"} (seq: the draw cost row, 1 or 2). A draw's and a gauge claim's rewards,
// coin and gauge are applied on the reply with the screen open or not.
void SendBingoInfo(SocketManager& m, int32_t seasonId);
void SendBingoOpenAuto(SocketManager& m, int32_t seasonId, int32_t seq);
void SendBingoNextStage(SocketManager& m, int32_t seasonId);
void SendBingoGaugeReward(SocketManager& m, int32_t seasonId);

// "slimeTower:info" {"seasonId", "page"}.
void SendSlimeTowerInfo(SocketManager& m, int32_t seasonId, int32_t nPage);
// "slimeTower:end" {"seasonId", "score"[, "nums"]}: with a list, "nums" holds its positive gains
// in order and "score" is their sum. The tickets left are applied on the reply.
void SendSlimeTowerEnd(SocketManager& m, int32_t seasonId, int32_t score, const std::vector<int32_t>* scoreList);
// "slimeTower:reward" {"seasonId"}.
void SendSlimeTowerReward(SocketManager& m, int32_t seasonId);
// "slimeTower:ranking" {"seasonId", "page": 1}.
void SendSlimeTowerRanking(SocketManager& m, int32_t seasonId);

// The board game: "monopoly:info", "monopoly:move", "monopoly:bonus" {"seasonId"} and
// "monopoly:refresh" {"seasonId", "confirm"}. A walk's and a bonus roll's rewards are applied on
// the reply.
void SendBlueMarbleInfo(SocketManager& m, int32_t seasonId);
void SendBlueMarbleMove(SocketManager& m, int32_t seasonId);
// The development walk: "monopoly:move" {"seasonId", "moveSeq"}, the square to land on.
void SendBlueMarbleMoveEditor(SocketManager& m, int32_t seasonId, int32_t moveSeq);
void SendBlueMarbleBonus(SocketManager& m, int32_t seasonId);
void SendBlueMarbleRefresh(SocketManager& m, int32_t seasonId, bool isConfirm);

// Writes the new amounts into every coin of the same type held by the collect, shop, roulette,
// treasure hunt, bingo and road map records; a type no record holds is dropped.
void UpdateEventCurrency(const std::vector<std::shared_ptr<qoDB::EventCoinInfo>>& mList);
// One mission's progress into every collect record holding it; missions are never added.
void SetExChangeDataRefresh(const SocketJSONObject::Ptr& d);
// A shop reply's "shop" into the purchase counts, its "points" into the coins.
void SetExChangeShopDataRefresh(const SocketJSONObject::Ptr& d);

}  // namespace ExchangeEventRequests
