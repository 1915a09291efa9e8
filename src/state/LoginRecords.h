// The records of the login road: the account-service login (KivaAccessLoginInfo), the state of
// the login attempt in progress (BeforeLoginInfo), and the world list's entries with the
// account's character in each world (WorldInfoUserData, WorldInfoSimpleData, UserSimpleData),
// plus the older compare reply's candidates (UserCompare).
//
// The factories read one JSON value and answer a whole record or none with the reason in
// *error: a required key that is absent or of the wrong kind fails the record, so a caller
// never keeps half of one. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/CsDateTime.h"
#include "base/SocketJSONObject.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"

namespace qoDB {

// The world options the client knows; other names in a world's "options" are skipped.
enum class WORLD_INFO_OPTION : int32_t { None = 0, ORU = 1 };

class KivaAccessLoginInfo {
public:
    std::string AccessToken;  // secret: never logged
    std::string MemberID;
    std::string ConflictMemberID;
    std::string NickName;
    EUtil::LoginType LoginType = EUtil::LoginType::Before;
};

class BeforeLoginInfo {
public:
    BeforeLoginInfo() = default;
    // A copy carries the login on, but not the finished member sign-out of the one it copies.
    BeforeLoginInfo(const BeforeLoginInfo& other)
        : LoginType(other.LoginType),
          AfterLoginSuccess(other.AfterLoginSuccess),
          LoginLocation(other.LoginLocation),
          EnterUserID(other.EnterUserID),
          ConfictCheck(other.ConfictCheck),
          Test(other.Test),
          Provider_user_srl(other.Provider_user_srl),
          AccessToken(other.AccessToken),
          AccessToken_Secret(other.AccessToken_Secret) {}
    BeforeLoginInfo& operator=(const BeforeLoginInfo&) = default;

    EUtil::LoginType LoginType = EUtil::LoginType::Before;
    EUtil::AfterLoginSuccess AfterLoginSuccess = EUtil::AfterLoginSuccess::None;
    EUtil::LoginLocation LoginLocation = EUtil::LoginLocation::FirstLogin;
    std::string EnterUserID;  // the login server's key for the game-server login: secret
    bool ConfictCheck = false;
    bool Test = false;
    bool AfterMemberfOut = false;
    std::string Provider_user_srl;
    std::string AccessToken;         // secret: never logged
    std::string AccessToken_Secret;  // secret: never logged
};

class UserSimpleData {
public:
    // None for an absent or null value; an object without a numeric "userId" fails, as does a
    // "guildId" that is not a whole number. Read whole (a profile's user), every one of "name",
    // "exp", "portrait", "online", "loginDatetime", "guildName", "guildmarkIcon" and
    // "guildmarkBackground" is required too.
    static std::shared_ptr<UserSimpleData> GetUserSimpleData(const SocketJSONObject::Ptr& data,
                                                             std::string* error = nullptr, bool whole = false);

    int64_t userId = 0;
    std::string name;
    int32_t exp = 0;
    int32_t portrait = 0;
    bool online = false;
    base::DateTime loginDatetime;
    std::string guildName;
    int32_t guildmarkIcon = 0;
    int32_t guildmarkBackground = 0;
    std::optional<int64_t> guildId;
    std::optional<std::pair<int32_t, int32_t>> rank;
};

class WorldInfoSimpleData {
public:
    static std::shared_ptr<WorldInfoSimpleData> GetWorldInfoSimpleData(const SocketJSONObject::Ptr& data,
                                                                       std::string* error = nullptr);

    int32_t ID = 0;
    std::string WID;
    std::string Name;  // a text key
    bool Recommand = false;
    EUtil::WorldInfoState State = EUtil::WorldInfoState::NORMAL;
    EUtil::WorldInfoBanner Banner = EUtil::WorldInfoBanner::NONE;
    EUtil::WorldInfoTraffic Traffic = EUtil::WorldInfoTraffic::LOW;
    std::vector<WORLD_INFO_OPTION> options;
};

class WorldInfoUserData {
public:
    // One element of the world list or of a compare list.
    static std::shared_ptr<WorldInfoUserData> GetWorldInfoUserData(const SocketJSONObject::Ptr& data,
                                                                   std::string* error = nullptr);

    bool IsGuest = true;
    std::string UUID;
    std::shared_ptr<WorldInfoSimpleData> World;
    std::shared_ptr<UserSimpleData> User;  // none: no character in that world
};

class UserCompare {
public:
    // Every key required: none (the key named in error) when one is missing or malformed.
    static std::shared_ptr<UserCompare> GetUserCompare(const SocketJSONObject::Ptr& data,
                                                       std::string* error = nullptr);

    std::string UUID;
    int64_t UserID = 0;
    std::string Name;
    int32_t Exp = 0;
    int32_t Portrait = 0;
    base::DateTime LoginTime;
    bool IsGuest = false;
    int32_t Level = 0;  // the user level row of Exp; 0 without one
};

// The text of a string member, its escapes decoded; none when absent or not a string.
std::optional<std::string> JsonText(const SocketJSONObject& o, std::string_view key);
// An integral number member (or a string of decimal digits) as 64 bits; none otherwise.
std::optional<int64_t> JsonInt64(const SocketJSONObject& o, std::string_view key);

}  // namespace qoDB
