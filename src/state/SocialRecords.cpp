/*
 * Reads sponsor-code rows from reply objects and answers questions about the two sides of a
 * friendly match. The player's own id is fetched through RPro::LT() at each call, and is 0 until
 * the tables and user info exist.
 */
#include "state/SocialRecords.h"

#include "enums/SocialEnums.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

namespace {

int64_t MyObjectId() {
    qoTables* tables = RPro::LT();
    return tables && tables->Userinfo ? tables->Userinfo->ObjectID : 0;
}

}  // namespace

WithOruUserBase::WithOruUserBase(const SocketJSONObject& data) {
    using R = WithOruUserBase;
    // The reply key channelAddress fills the field spelled cannelAddress; the key must keep the
    // reply's spelling.
    ReadFields(data, *this, Req("userId", &R::userId), Req("wid", &R::wid), Req("payCode", &R::payCode),
               Req("fanTitle", &R::fanTitle), Req("fanComment", &R::fanComment),
               Req("channelName", &R::channelName), Req("channelAddress", &R::cannelAddress),
               Req("imageUrl", &R::imageUrl), Lenient("sponsorCount", &R::sponsorCount));
}

WithOruUserData::WithOruUserData(const SocketJSONObject& data) {
    rank = data.GetFieldInt("rank", 0);
    // Absent parts leave their pointers null, but a user part that reports an error throws, so no
    // half-read row is built.
    if (data.HasField("user")) {
        std::string error;
        user = UserSimpleData::GetUserSimpleData(data.GetField("user"), &error);
        if (!error.empty()) throw RecordParseError("key \"user\": " + error);
    }
    if (data.HasField("oru")) oru = std::make_shared<WithOruUserBase>(Member(data, "oru"));
}

bool SocialGameInfo::IsFair() const {
    return FairType == EUtil::FriendshipGameType::FAIR || FairType == EUtil::FriendshipGameType::CHAMP_FAIR;
}

bool SocialGameInfo::IsChamp() const {
    return FairType == EUtil::FriendshipGameType::CHAMP_NORMAL ||
           FairType == EUtil::FriendshipGameType::CHAMP_FAIR;
}

bool SocialGameInfo::IsMyHost() const {
    return UserId == MyObjectId();
}

// User and member id are cleared together, so GetMemberID(0) gives 0 for an emptied side.
void SocialGameInfo::ResetUserData(bool isHome) {
    if (isHome) {
        HomeUserID = 0;
        HomeMemberID = 0;
    } else {
        AwayUserID = 0;
        AwayMemberID = 0;
    }
}

int64_t SocialGameInfo::GetMemberID(int64_t userId) const {
    if (userId == HomeUserID) return HomeMemberID;
    if (userId == AwayUserID) return AwayMemberID;
    return 0;
}

int64_t SocialUserInfo::UserID() const {
    // IsMy takes precedence, so the player's own entry needs no User object.
    if (IsMy) return MyObjectId();
    return User ? User->ObjectID : 0;
}

}  // namespace qoDB
