/*
 * Turns socket JSON into guild and friend records, and keeps the player state's guild and friend
 * data with its lookups. The list conversions share one strict array walker and differ only in the
 * fields they read. The player-state updates read their input into locals before assigning, so a
 * failed read does not leave a half-updated state. The lookups are linear scans that skip null
 * entries and return null when nothing matches.
 */
#include "state/GuildFriendConversions.h"

#include "enums/SocialEnums.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// Creates one record per array element and lets fill populate it, keeping the input order. An
// empty array gives an empty vector.
template <class T, class Fill>
std::vector<std::shared_ptr<T>> Each(const SocketJSONObject& data, Fill fill) {
    if (!data.IsArray()) throw RecordParseError("guild conversion: not an array");
    std::vector<std::shared_ptr<T>> out;
    for (const auto& entry : data.list()) {
        // One absent element rejects the whole list; the records built so far are local and are
        // released as the exception leaves.
        if (IsAbsent(entry)) throw RecordParseError("guild conversion: element is no object");
        auto record = std::make_shared<T>();
        fill(*entry, *record);
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace

// The Req fields are mandatory, so one incomplete donation entry fails the conversion of the
// entire list.
std::vector<std::shared_ptr<GuildDonationInfo>> ConversionGuildDonationInfo(const SocketJSONObject& data) {
    using R = GuildDonationInfo;
    return Each<R>(data, [](const SocketJSONObject& e, R& r) {
        ReadFields(e, r, Req("itemType", &R::itemType), Req("itemId", &R::itemId),
                   Req("donationAmount", &R::donationAmount), Req("resetCount", &R::resetCount),
                   Req("updatedAt", &R::updatedAt));
    });
}

std::vector<std::shared_ptr<GuildMember>> ConversionGuildMemberList(const SocketJSONObject& data) {
    using R = GuildMember;
    return Each<R>(data, [](const SocketJSONObject& e, R& r) {
        ReadFields(e, r, Req("userId", &R::userId), Req("name", &R::name), Req("portrait", &R::portrait),
                   Req("exp", &R::exp), Req("type", &R::type), Req("point", &R::point),
                   Req("dailyDonation", &R::dailyDonation), Req("weeklyDonation", &R::weeklyDonation),
                   Req("lastLogin", &R::lastLogin), Req("joinTime", &R::joinTime),
                   Req("lastAttendance", &R::lastAttendance), Req("online", &R::online),
                   Req("todayAttendance", &R::todayAttendance));
    });
}

std::vector<std::shared_ptr<GuildWaitMember>> ConversionGuildWaitMemberList(const SocketJSONObject& data) {
    using R = GuildWaitMember;
    return Each<R>(data, [](const SocketJSONObject& e, R& r) {
        ReadFields(e, r, Req("userId", &R::userId), Req("name", &R::name), Req("portrait", &R::portrait),
                   Req("exp", &R::exp), Req("registerTime", &R::registerTime));
        // These two are not read from the JSON: every record from this list is marked as a join
        // request that was not there previously.
        r.Type = EUtil::UserFindType::Join;
        r.ispreviouslyJoin = false;
    });
}

// Combines two nested objects: "user", which must supply the profile, and "gift", which is
// optional. Of the profile fields only guildId is read leniently.
std::shared_ptr<Friend> ConversionFriend(const SocketJSONObject& data) {
    using R = Friend;
    auto r = std::make_shared<R>();
    ReadFields(Member(data, "user"), *r, Req("userId", &R::userId), Req("name", &R::name),
               Req("exp", &R::exp), Req("portrait", &R::portrait), Req("online", &R::online),
               Req("loginDatetime", &R::loginDatetime), Req("guildName", &R::guildName),
               Lenient("guildId", &R::guildId), Req("guildmarkIcon", &R::guildmarkIcon),
               Req("guildmarkBackground", &R::guildmarkBackground));
    // Without a gift object, send and receive keep the defaults of a new Friend.
    if (JsonPtr gift = data.GetField("gift")) {
        r->send = Bool(*gift, "send");
        r->receive = Bool(*gift, "take");
    }
    return r;
}

}  // namespace qoDB

// ---- the player state's guild and friend members ----------------------------------------------

void qoTables::ConversionGuildHistoryMember(bool bYesterday, const SocketJSONObject& data) {
    using namespace qoDB;
    using namespace qoDB::RecordFields;
    // Read in full first: a bad member leaves the history as it was.
    const int32_t score = Int(data, "score");
    // Collected in a local vector and moved into the history only after the last member has been
    // read.
    std::vector<std::shared_ptr<GuildHistoryMember>> members;
    for (const auto& e : Member(data, "members").list()) {
        if (IsAbsent(e)) throw RecordParseError("key \"members\" holds no object");
        auto m = std::make_shared<GuildHistoryMember>();
        m->userId = Long(*e, "userId");  // a user id: 64-bit, as everywhere
        m->level = Int(*e, "level");
        m->portrait = Int(*e, "portrait");
        m->name = Text(*e, "name");
        members.push_back(std::move(m));
    }
    // A reference to the chosen pointer, so a history created below is stored in the player state
    // itself. An existing history object is updated in place, and other holders of it see the new
    // score and members.
    auto& target = bYesterday ? HistoryYesterdayGuild : HistoryTodayGuild;
    if (!target) target = std::make_shared<GuildAttendanceHistory>();
    target->Scere = score;
    target->memlist = std::move(members);
}

void qoTables::ConvetsionFriendSystem(const SocketJSONObject& data) {
    using qoDB::RecordFields::Int;
    // All six counters are read before the first is assigned; reading straight into the members
    // could mix new and old counts if a later key failed.
    const int32_t hope = Int(data, "hopeCount");
    const int32_t del = Int(data, "deleteCount");
    const int32_t send = Int(data, "pointSend");
    const int32_t take = Int(data, "pointTake");
    const int32_t total = Int(data, "totalMemberCount");
    const int32_t totalHope = Int(data, "totalHopeCount");
    SendFriendCount = hope;
    DeleteFriendCount = del;
    SendFriendCoinCount = send;
    ReceiveFriendCoinCount = take;
    FriendCount = total;
    TotalFriendSendCount = totalHope;
}

// A guild whose base record is missing cannot be matched by id and is skipped.
qoTables::Ptr<qoDB::Guild> qoTables::GetGuild(int32_t GuildID) const {
    for (const auto& guild : GuildList)
        if (guild && guild->gBase && guild->gBase->id == GuildID) return guild;
    return nullptr;
}

// Resets to EMPTY first, so a player who is no longer found in a guild does not keep the former
// rank. The value is a copy, so this has to run again after the guild, its member list or the
// member's type changes.
void qoTables::SetGuildMemberType() {
    MyGuildMemberType = EUtil::GuildMemberType::EMPTY;
    if (auto me = GetGuildMyState()) MyGuildMemberType = me->type;
}

// Finds the player's own row by comparing member user ids with the player's ObjectID. Null means
// that the guild or the player record is not set, or that the member list does not contain the
// player.
qoTables::Ptr<qoDB::GuildMember> qoTables::GetGuildMyState() const {
    if (!MyGuild || !Userinfo) return nullptr;
    for (const auto& member : MyGuild->guildmemlist)
        if (member && member->userId == Userinfo->ObjectID) return member;
    return nullptr;
}

qoTables::Ptr<qoDB::Friend> qoTables::GetFriend(int64_t userId) const {
    for (const auto& f : Friends)
        if (f && f->userId == userId) return f;
    return nullptr;
}
