// The login side's world-list and account-link records. The world and the world-with-user
// records (WorldInfoSimpleData, WorldInfoUserData) live with the login records (LoginRecords.h);
// here are what the lobby asks of a world's options and the record of an account conflict: what
// the publisher's account service reports when a login or an account link collides with another
// account (the other account's member id, its nickname and an access token).
//
// The conflict answer comes from the platform SDK: every key is tested before it is read. The
// access token lives only in the record and is never logged. Main thread only.
#pragma once

#include <string>

#include "state/LoginRecords.h"
#include "data/RecordFields.h"

namespace qoDB {

// Whether the world offers the option (ORU: the sponsor-code entry of the more-menu).
bool UseOption(const WorldInfoSimpleData& world, WORLD_INFO_OPTION option);

class ConflictCheckInfo {
public:
    ConflictCheckInfo() = default;
    // The SDK's failure answer; none, or one without "value", leaves the three texts empty. The
    // conflict member is the first of "conflict_list" whose member id is not the current
    // login's (compared in the same form the login record keeps, quotes removed).
    explicit ConflictCheckInfo(const JsonPtr& answer);

    std::string AccessToken;  // secret: never logged
    std::string ConflictMemberID;
    std::string NickName;
};

}  // namespace qoDB
