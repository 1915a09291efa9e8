// The dispatch requests ("dispatch:*"): the summary and its refresh, start, finish (one, all,
// or at once for gems), cancel, and the ids of the units out on a dispatch for the unit altar.
// Every reply but "dispatch:units" rebuilds the dispatch record from the server's list; the
// dispatch screen reads the last one (LastInfo) when a reply calls it by name
// ("UIDispatch.Initialize", "UIDispatch.ReInitialize" with {"detailClose"},
// "UIDispatch.InfoRefused" after an error reply to "dispatch:info").
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/SocketJSONObject.h"

class SocketManager;

namespace qoDB {
class UserDispatchInfo;
class InGameReward;
}  // namespace qoDB

namespace DispatchRequests {

using JsonPtr = SocketJSONObject::Ptr;
using Rewards = std::vector<std::shared_ptr<qoDB::InGameReward>>;

// The request context: the id of the last start, cancel or instant finish (-1 when none is
// pending) and the altar tab asked for by the last units request.
struct Context {
    int32_t dispatchID = -1;
    int32_t SendDispatchUnits_AltarToggleType = 1;  // UIAltarPopup.ToggleUIType Synthetic
    std::shared_ptr<qoDB::UserDispatchInfo> lastInfo;
};
Context& State();
void ResetForTests();

// The record the last reply built (none before the first).
std::shared_ptr<qoDB::UserDispatchInfo> LastInfo();

struct Hooks {
    // UIStoreResultPopup with in-game rewards; onClose runs when the player closes it. Unset:
    // the rewards are logged and onClose runs at once.
    std::function<void(const Rewards& rewards, std::function<void()> onClose)> showRewards;
    // UIAltarPopup: opened with the units out on a dispatch and the tab. Unset: logged.
    std::function<void(const std::vector<int32_t>& units, int32_t toggleType)> openAltar;
};
Hooks& hooks();

void SendDispatchInfo(SocketManager& m);
void SendDispatchRefresh(SocketManager& m);
void SendDispatchStart(SocketManager& m, int32_t dispatchId, const std::vector<int32_t>& units);
void SendDispatchFinish(SocketManager& m, int32_t dispatchId);
void SendDispatchFinishAll(SocketManager& m);
void SendDispatchCancel(SocketManager& m, int32_t dispatchId);
void SendDispatchFinishPay(SocketManager& m, int32_t dispatchId);
void SendDispatchUnits(SocketManager& m, int32_t toggleType);

// Replaces the lobby's dispatch summary from a dispatch list and, when a dispatch is running,
// starts the dispatch countdown that lights the HUD's red dot once one has ended.
void DispatchCheck(const JsonPtr& list);
// Applies and shows the rewards of finished dispatches (special ones first); the dispatch
// screen is re-initialised at once, or when the reward popup closes. Absent rewards: nothing.
void DispatchReward(const JsonPtr& rewards, const std::shared_ptr<qoDB::UserDispatchInfo>& info,
                    bool immediatelyDetailClose);

}  // namespace DispatchRequests
