/*
 * Holds the friendly arena's shared static state and judges invitations and blocks by comparing a
 * stored end time with the local clock at the moment of the question. Nothing here drops an entry
 * when its time runs out, so a key found in a map does not by itself mean an open invitation or a
 * running block.
 */
#include "state/RelationArenaStateChecker.h"

#include "base/CsDateTime.h"
#include "data/ConfigDataBase.h"
#include "state/ArenaOpponents.h"
#include "data/StateServices.h"

void RelationArenaStateChecker::ClearRelationInfo() {
    MemberType = kNone;
    State = kNone;
    inviteUsers = {};
    readyRemainTime = 0;
    readyType = kReadyNone;
    MyPlayerData = nullptr;
    EnemyPlayerData = nullptr;
    // These three become none rather than empty, unlike inviteUsers, so a reader has to test them
    // first, as GetBlockUserTime does.
    PlayerList.reset();
    InviteNfyList.reset();
    BlockUserList.reset();
}

void RelationArenaStateChecker::InsertInviteUser(int64_t userId, int32_t seconds) {
    inviteUsers.Set(userId, qoDB::StateServices::LocalNow().AddSeconds(seconds));
}

base::DateTime RelationArenaStateChecker::GetInviteUserTime(int64_t userId) {
    const base::DateTime* at = inviteUsers.Find(userId);
    return at ? *at : base::DateTime::MinValue();
}

bool RelationArenaStateChecker::IsInviteUser(int64_t userId) {
    return inviteUsers.ContainsKey(userId) && qoDB::StateServices::LocalNow() <= GetInviteUserTime(userId);
}

void RelationArenaStateChecker::RemoveInviteUser(int64_t userId) {
    inviteUsers.Remove(userId);
}

base::DateTime RelationArenaStateChecker::GetBlockUserTime(int64_t userId) {
    if (!BlockUserList) return base::DateTime::MinValue();
    const auto* entry = BlockUserList->Find(userId);
    // A key whose record is null also gives the minimum date-time, so IsBlockUser answers false
    // for it.
    return entry && *entry ? (*entry)->endTime : base::DateTime::MinValue();
}

bool RelationArenaStateChecker::IsBlockUser(int64_t userId) {
    if (!BlockUserList || !BlockUserList->ContainsKey(userId)) return false;
    return qoDB::StateServices::LocalNow() <= GetBlockUserTime(userId);
}

namespace {
int32_t RelationConfigSeconds(const char* key, int32_t fallback) {
    if (!ConfigDataBase::HasInstance()) return fallback;
    const float v = ConfigDataBase::I().GetConfigData(key);
    // Zero is kept as a real setting: 0 gives 0, 2.9 gives 2, and -0.5 gives the fallback.
    return v < 0 ? fallback : static_cast<int32_t>(v);
}
}  // namespace

int32_t RelationArenaStateChecker::FriendlyArenaMatchingTime() {
    return RelationConfigSeconds("FriendlyArenaMatchingTime", 300);
}

int32_t RelationArenaStateChecker::FriendlyArenaAcceptWaitingTime() {
    return RelationConfigSeconds("FriendlyArenaAcceptWaitingTime", 3);
}
