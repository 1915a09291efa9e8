#include "state/GuildFriendConversions.h"

namespace qoDB {

using namespace RecordFields;

namespace {

template <class T, class Fill>
std::vector<std::shared_ptr<T>> Each(const SocketJSONObject& data, Fill fill) {
    if (!data.IsArray()) throw RecordParseError("guild conversion: not an array");
    std::vector<std::shared_ptr<T>> out;
    for (const auto& entry : data.list()) {
        if (IsAbsent(entry)) throw RecordParseError("guild conversion: element is no object");
        auto record = std::make_shared<T>();
        fill(*entry, *record);
        out.push_back(std::move(record));
    }
    return out;
}

}  // namespace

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
        r.Type = EUtil::UserFindType::Join;
        r.ispreviouslyJoin = false;
    });
}

std::shared_ptr<Friend> ConversionFriend(const SocketJSONObject& data) {
    using R = Friend;
    auto r = std::make_shared<R>();
    ReadFields(Member(data, "user"), *r, Req("userId", &R::userId), Req("name", &R::name),
               Req("exp", &R::exp), Req("portrait", &R::portrait), Req("online", &R::online),
               Req("loginDatetime", &R::loginDatetime), Req("guildName", &R::guildName),
               Lenient("guildId", &R::guildId), Req("guildmarkIcon", &R::guildmarkIcon),
               Req("guildmarkBackground", &R::guildmarkBackground));
    if (JsonPtr gift = data.GetField("gift")) {
        r->send = Bool(*gift, "send");
        r->receive = Bool(*gift, "take");
    }
    return r;
}

}  // namespace qoDB
