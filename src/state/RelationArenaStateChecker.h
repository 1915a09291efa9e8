// The friendly arena's state: the player's role (room owner or on the waiting list), the match
// offer under way, the players of the waiting list, the invitations and the blocked players.
// Written by the friendly-room replies and read by the friendly-arena screens and the
// reconnection (which leaves the arena when a role is held).
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "base/CsDateTime.h"
#include "base/DotNetDictionary.h"

namespace qoDB {
class CustomArenaPlayerData;
class CustomArenaBlockUserData;
}  // namespace qoDB

class RelationArenaStateChecker {
public:
    // DualMemberType
    static constexpr int32_t kNone = 0;
    static constexpr int32_t kMakeRoom = 1;
    static constexpr int32_t kJoin = 2;
    // DualState
    static constexpr int32_t kWating = 1;
    static constexpr int32_t kMatch = 2;
    static constexpr int32_t kReady = 3;
    // SERVER_CUSTOM_ARENA_READY_TYPE
    static constexpr int32_t kReadyNone = -1;
    static constexpr int32_t kReadyInvite = 0;
    static constexpr int32_t kReadyEnter = 1;

    static inline int32_t MemberType = kNone;
    static inline int32_t State = kNone;
    static inline base::DotNetDictionary<int64_t, base::DateTime> inviteUsers;
    static inline int32_t readyRemainTime = 0;
    static inline int32_t readyType = kReadyNone;
    static inline std::shared_ptr<qoDB::CustomArenaPlayerData> MyPlayerData;
    static inline std::shared_ptr<qoDB::CustomArenaPlayerData> EnemyPlayerData;
    static inline std::optional<std::vector<std::shared_ptr<qoDB::CustomArenaPlayerData>>> PlayerList;
    static inline std::optional<std::vector<std::shared_ptr<qoDB::CustomArenaPlayerData>>> InviteNfyList;
    static inline std::optional<
        base::DotNetDictionary<int64_t, std::shared_ptr<qoDB::CustomArenaBlockUserData>>>
        BlockUserList;

    // Roles and states to 0, no offer, records none, lists and maps dropped.
    static void ClearRelationInfo();
    // An invitation of that user stays open until seconds from now.
    static void InsertInviteUser(int64_t userId, int32_t seconds);
    // The expiry of the user's invitation; the minimum date-time without one.
    static base::DateTime GetInviteUserTime(int64_t userId);
    // True up to and including the expiry (false without an entry).
    static bool IsInviteUser(int64_t userId);
    static void RemoveInviteUser(int64_t userId);
    // The end of the user's block; the minimum date-time without one.
    static base::DateTime GetBlockUserTime(int64_t userId);
    static bool IsBlockUser(int64_t userId);

    // Seconds a room or a waiting-list entry lasts ("FriendlyArenaMatchingTime", 300 when absent
    // or negative) and an invitation or a challenge stays live ("FriendlyArenaAcceptWaitingTime",
    // 3 when absent or negative); fractions are dropped.
    static int32_t FriendlyArenaMatchingTime();
    static int32_t FriendlyArenaAcceptWaitingTime();
};
