// The event list and the simple event kinds' requests: "event:refresh" (the list that opens the
// events screen), the first-payment push and claim, the on-time refresh and claim, the stage and
// tower mission claims, the repeat-mission push and claim, and the special-time mission claim.
//
// Every reply writes the player state first and only then, while the events screen is open,
// calls its refresh operations by name ("UIEvent.SetOnTimeEvent", ...); a reply that arrives
// with the screen closed leaves the same state behind. Pushes never touch the request spinner.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class SocketJSONObject;
class SocketManager;
class qoTables;
namespace qoDB {
class UserEventFirstPaymentForClientInfo;
}

namespace EventRequests {

// What the replies need of their requests.
struct Context {
    int32_t SendEventInfo_OpenEventId = -1;  // the event the screen selects first; -1 none
    int32_t OnTimeEventID = 0;                // the last on-time claim's event
    int32_t OnTimeEventIndex = 0;             // and its time slot in OnTimeInfo.TimeInfos
};
Context& State();
void ResetForTests();

// "event:refresh" {}; eventId is the event to select when the list arrives (-1 none).
void SendEventInfo(SocketManager& m, int32_t eventId);
// "event:firstPaymentGet" {"eventId"}.
void SendFirstPaymentGet(SocketManager& m, int32_t eventId);
// "event:onTimeGet" {"eventId"}; the slot index stays here for the reply.
void SendOnTimeGet(SocketManager& m, int32_t eventId, int32_t index);
// "event:onTimeRefresh" {"eventId"}: eventId is the event row's Target.
void SendOnTimeRefresh(SocketManager& m, int32_t eventId);
// "event:missionGet" {"eventId", "seq"}.
void SendGetMissionEvent(SocketManager& m, int32_t eventId, int32_t seq);
// "repeatMission:reward" {"seasonId"}.
void SendGetRepeatMissionReward(SocketManager& m, int32_t seasonId);
// "event:timeMissionGet" {"eventId", "groupId", "seq"}: a special-time mission reward.
void SendGetSpecialTimeMissionEvent(SocketManager& m, int32_t eventId, int32_t groupId, int32_t seq);

// The first-payment red dot: raised while some first-payment entry can receive, else deleted;
// with hudShow, the lobby HUD's dots and first-purchase buttons are redrawn too.
void FirtPaymentNotiCheck(bool hudShow);
// The player's first-payment entries replaced by these (none: nothing changes) and the red dot
// drawn without the HUD refresh (the lobby reply redraws the HUD itself).
void SetFirstPaymentUser(const std::vector<std::shared_ptr<qoDB::UserEventFirstPaymentForClientInfo>>* users);
// A new {"uid", "gid"}: the player's id in the older arena lobby (never filled: 0) and the
// player's PvP room index. No request sends it.
std::shared_ptr<SocketJSONObject> GetCommonSocketContent_Pax();
// Whether the mission event of that id has a reached mission not claimed yet (the row's kind
// decides the progress: the story stage for stage missions, the tower floor for tower missions).
// None when the event has no table row.
bool MissionEventClaimable(const qoTables& t, int32_t eventId, bool* known = nullptr);

// Sets the lobby reply's first-payment hook.

}  // namespace EventRequests
