#include "state/RaidRankingRecords.h"

#include <algorithm>

#include "base/CsFormat.h"

namespace qoDB {

using namespace RecordFields;

namespace {

std::shared_ptr<UserSimpleData> User(const SocketJSONObject& data) {
    std::string error;
    auto user = UserSimpleData::GetUserSimpleData(data.GetField("user"), &error);
    if (!error.empty()) throw RecordParseError("key \"user\": " + error);
    return user;
}

}  // namespace

void UserGuildRaidBossData::SetUserGuildRaidBossInfo(const SocketJSONObject& data) {
    using R = UserGuildRaidBossData;
    UserGuildRaidBossData read = *this;
    ReadFields(data, read, Lenient("stageId", &R::stageID), Lenient("monsterId", &R::monsterId),
               Opt("leftAttack", &R::leftAttack));
    read.subConditionOpen = data.GetFieldInt("open", 0) == 1;
    ReadFields(data, read, Opt("startUtc", &R::startTime), Opt("closeUtc", &R::closeTime));
    *this = read;
}

void UserGuildRankingData::SetUserRankingInfo(const SocketJSONObject& data) {
    using R = UserGuildRankingData;
    ReadFields(
        data, *this, Req("name", &R::name), Req("ranking", &R::ranking), Req("totalPoint", &R::totalPoint),
        Req("todayPoint", &R::todayPoint), Opt("memberNum", &R::memberNum), Opt("memberMax", &R::memberMax),
        Opt("markIcon", &R::markIcon), Opt("markBackground", &R::markBackground), Opt("guildId", &R::guildId),
        Opt("exp", &R::exp), Opt("userId", &R::userId), Opt("attackCount", &R::attackCount));
}

WorldRaidSeasonTableData::WorldRaidSeasonTableData(const SocketJSONObject& data) {
    using R = WorldRaidSeasonTableData;
    ReadFields(data, *this, Req("year", &R::year), Req("weekNum", &R::weekNum), Req("weekDay", &R::weekDay));
}

WorldRaidLobbyInfo::WorldRaidLobbyInfo(const SocketJSONObject& data) {
    using R = WorldRaidLobbyInfo;
    ReadFields(data, *this, Req("stageId", &R::stageId), Req("state", &R::state),
               Req("remainSec", &R::remainSec));
}

WorldRaidSeason::WorldRaidSeason(const SocketJSONObject& data) {
    using R = WorldRaidSeason;
    ReadFields(data, *this, Req("stageId", &R::stageId), Req("year", &R::year), Req("weekNum", &R::weekNum),
               Req("weekDay", &R::weekDay), Req("bossLevel", &R::bossLevel), Req("hpStep", &R::hpStep));
}

WorldRaidUserForClient::WorldRaidUserForClient(const SocketJSONObject& data) {
    using R = WorldRaidUserForClient;
    ReadFields(data, *this, Req("stageId", &R::stageId), Req("hpStep", &R::hpStep), Req("damage", &R::damage),
               Req("ranking", &R::ranking), Req("reward", &R::reward), Req("attackCount", &R::attackCount),
               Req("useUnits", &R::useUnits));
    if (!useUnits.empty()) {
        size_t start = 0;
        while (true) {
            size_t comma = useUnits.find(',', start);
            std::string_view token = std::string_view(useUnits).substr(
                start, comma == std::string::npos ? std::string::npos : comma - start);
            auto id = base::CsFormat::ParseInt32(token);
            if (!id) throw RecordParseError("key \"useUnits\": \"" + std::string(token) + "\" is no unit id");
            useUnitIds.push_back(*id);
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    IsReward = reward == 0;
}

WorldRaidUserBestDamage::WorldRaidUserBestDamage(const SocketJSONObject& data) {
    using R = WorldRaidUserBestDamage;
    ReadFields(data, *this, Req("stageId", &R::stageId), Req("bossLevel", &R::bossLevel),
               Req("hpStep", &R::hpStep), Req("damage", &R::damage));
}

WorldRaidInfo::WorldRaidInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    auto newSeason = std::make_shared<WorldRaidSeasonTableData>(Member(d, "season"));
    auto newState = std::make_shared<WorldRaidLobbyInfo>(Member(d, "state"));
    std::vector<std::shared_ptr<WorldRaidSeason>> newRaids;
    if (JsonPtr list = d.GetField("raids"))
        for (const auto& e : list->list()) {
            if (IsAbsent(e)) throw RecordParseError("key \"raids\" holds no object");
            newRaids.push_back(std::make_shared<WorldRaidSeason>(*e));
        }
    std::vector<std::shared_ptr<WorldRaidUserForClient>> newCurrent;
    if (JsonPtr list = d.GetField("current"))
        for (const auto& e : list->list()) {
            if (IsAbsent(e)) throw RecordParseError("key \"current\" holds no object");
            newCurrent.push_back(std::make_shared<WorldRaidUserForClient>(*e));
        }
    auto newPrev = std::make_shared<WorldRaidUserForClient>(Member(d, "prev"));
    auto newBest = std::make_shared<WorldRaidUserBestDamage>(Member(d, "bestDamage"));
    leftSec = Int(d, "leftSec");
    season = std::move(newSeason);
    state = std::move(newState);
    raids = std::move(newRaids);
    current = std::move(newCurrent);
    prev = std::move(newPrev);
    bestDamage = std::move(newBest);
}

bool WorldRaidInfo::UseUnitCheck(int64_t unitId, int32_t stageId) const {
    // Every record of another stage counts, not only the first one met.
    for (const auto& record : current) {
        if (!record || record->stageId == stageId) continue;
        for (int32_t id : record->useUnitIds)
            if (id == unitId) return true;
    }
    return false;
}

WorldRaidKillUser::WorldRaidKillUser(const SocketJSONObject& data) {
    using R = WorldRaidKillUser;
    user = User(data);
    ReadFields(data, *this, Req("stageId", &R::stageId), Req("hpStep", &R::hpStep),
               Req("ranking", &R::ranking));
}

WorldRaidWeekUserReward::WorldRaidWeekUserReward(const SocketJSONObject& data) {
    using R = WorldRaidWeekUserReward;
    ReadFields(data, *this, Req("stageId", &R::stageId), Req("ranking", &R::ranking));
    rewards = InGameReward::GetItemInfos(InGameReward::GetInGameRewards(data.GetField("rewards")));
}

GuildWorldRankInfo::GuildWorldRankInfo(const SocketJSONObject& data) {
    my = std::make_shared<GuildBattleRanking>(Member(data, "my"));
    for (const auto& e : Member(data, "rankers").list()) {
        if (IsAbsent(e)) throw RecordParseError("key \"rankers\" holds no object");
        rankers.push_back(std::make_shared<GuildBattleRanking>(*e));
    }
    for (auto [key, field] : {std::pair{"matchGroup", &matchGroup}, {"maxGroup", &maxGroup}}) {
        JsonPtr value = data.GetField(key);
        if (value && value->ToString() != "null") *field = IntOf(*value, key);
    }
}

SlimeTowerRankingClient::SlimeTowerRankingClient(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    ranking = data->GetFieldInt("ranking", 0);
    score = data->GetFieldInt("score", 0);
    user = User(*data);
}

}  // namespace qoDB
