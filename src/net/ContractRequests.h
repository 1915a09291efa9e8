// The contract attendance requests: start a contract with one unit of a login event's offer,
// restore a stopped one for gems, cancel the running one. Each reply stores the server's record in
// the player's contract list (qoTables::SetContractAttedance) whether or not a contract popup is
// open, then reaches the open popups by name ("UIChattendanc1_Popup.CompleteContract",
// "UIChattendanc3_Popup.OpenAfterRestore", "UIChattendanc3_Popup.RecvContractAttendanceCancel")
// with the record's {"eventId", "seq"}, and refreshes the lobby's contract button
// ("UIHud_Lobby.SetContract"). Main thread only.
#pragma once

#include <cstdint>

class SocketManager;

namespace ContractRequests {

// "contractAttendance:start" {"userId", "eventId", "seq"}.
void SendContractAttendanceStart(SocketManager& m, int32_t eventId, int32_t seq);
// "contractAttendance:restore" {"userId", "eventId", "seq"}; the reply carries the gem amounts.
void SendContractAttendanceRestore(SocketManager& m, int32_t eventId, int32_t seq);
// "contractAttendance:cancel" {"userId", "eventId", "seq"}.
void SendContractAttendanceCancel(SocketManager& m, int32_t eventId, int32_t seq);

}  // namespace ContractRequests
