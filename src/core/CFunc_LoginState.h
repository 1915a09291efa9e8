// CFunc::Login: login and world selection.
// Process-wide, main thread only; CFunc::ResetAllForTests restores the initial values.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/ContentEnums.h"
#include "enums/SystemEnums.h"

namespace qoDB {
class BeforeLoginInfo;
class KivaAccessLoginInfo;
class UserArenaConfirm;
class WorldInfoUserData;
}  // namespace qoDB

namespace CFunc {

struct LoginState {
    // The last account-service login answer. Holds an access token: never logged.
    std::shared_ptr<qoDB::KivaAccessLoginInfo> AccessLoginInfo;
    std::shared_ptr<qoDB::BeforeLoginInfo> BeforeLoginInfo_;   // the login request in progress
    std::shared_ptr<qoDB::BeforeLoginInfo> BeforeLoginInfo__;  // the previous one
    EUtil::LoginType TargetLoginType =
        EUtil::LoginType::Guest;  // the account type chosen in an account popup
    std::string Msg;              // the last logout, leave or member-out answer's message
    std::vector<std::shared_ptr<qoDB::WorldInfoUserData>> WorldInfoUsers;
    std::shared_ptr<qoDB::WorldInfoUserData> SelectServer;
    int32_t Maintenance_Status = 0;  // 1: the servers are open
    std::string CookieString;
    std::string szEventTime;
    // Arena season results waiting to be shown, in order; the game's null list is the empty one.
    std::vector<std::shared_ptr<qoDB::UserArenaConfirm>> ArenaSeasonPopupList;
    EUtil::ArenaSesaonUIType ArenaSeasonUIType = EUtil::ArenaSesaonUIType::None;
};
extern LoginState Login;

}  // namespace CFunc
