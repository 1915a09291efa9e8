#include "state/RelationArenaStateChecker.h"

#include "base/CsDateTime.h"
#include "state/ArenaOpponents.h"
#include "state/StateServices.h"

void RelationArenaStateChecker::ClearRelationInfo() {
    MemberType = kNone;
    State = kNone;
    inviteUsers = {};
    readyRemainTime = 0;
    readyType = kReadyNone;
    MyPlayerData = nullptr;
    EnemyPlayerData = nullptr;
    PlayerList.reset();
    InviteNfyList.reset();
    BlockUserList.reset();
}

void RelationArenaStateChecker::InsertInviteUser(int64_t userId, int32_t seconds) {
    inviteUsers.Set(userId, qoDB::StateServices::LocalNow().AddSeconds(seconds));
}
