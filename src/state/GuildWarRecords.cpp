/*
 * Builds the records of guild-war results, match history, rankings and rewards from reply objects.
 * Some are read whole in a constructor, which reuses the guild and match parsing of the guild
 * records; others are created empty and filled by a Set call. Several Set calls also need data
 * from outside the reply, namely the guild level table, the user level hook or the player's own
 * guild, and throw RecordParseError when it is not there. A Set call writes field by field, so
 * after an exception the object may be partly filled and should be dropped.
 */
#include "state/GuildWarRecords.h"

#include "enums/BattleClientEnums.h"
#include "data/CData.h"
#include "data/GuildDataBase.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "data/StateServices.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// A value that is not a string becomes the earliest date instead of an error, so readers of these
// dates must expect that value.
base::DateTime WarDateTimeOrMin(const SocketJSONObject& data, std::string_view key) {
    const SocketJSONObject& value = Member(data, key);
    return value.IsString() ? DateTimeOf(value, key) : base::DateTime::MinValue();
}

// Leaves it to the reward parser to judge a missing or odd value. The result may hold no list, so
// check it before use.
std::optional<RewardList> WarRewards(const SocketJSONObject& data, std::string_view key) {
    return InGameReward::GetInGameRewards(data.GetField(key));
}

// T must be constructible from one reply object. Order is kept, and an absent entry throws instead
// of being skipped, so indexes match the reply's.
template <class T, class... Args>
std::vector<std::shared_ptr<T>> ObjectList(const SocketJSONObject& data, std::string_view key) {
    std::vector<std::shared_ptr<T>> out;
    for (const auto& entry : Member(data, key).list()) {
        if (IsAbsent(entry)) throw RecordParseError("key \"" + std::string(key) + "\" holds no object");
        out.push_back(std::make_shared<T>(*entry));
    }
    return out;
}

// Any number other than 0 is true, including negative ones.
bool IntFlag(const SocketJSONObject& data, std::string_view key) {
    return Int(data, key) != 0;
}

}  // namespace

GuildBattleMatchWinLoseInfo::GuildBattleMatchWinLoseInfo(const SocketJSONObject& data) {
    using R = GuildBattleMatchWinLoseInfo;
    ReadFields(data, *this, Req("totalScore", &R::totalScore), Lenient("defaultLose", &R::defaultLose),
               Lenient("lose", &R::lose), Lenient("none", &R::none), Lenient("win", &R::win),
               Lenient("defaultWin", &R::defaultWin), Lenient("draw", &R::draw));
}

GuildBattlematchWinLoseData::GuildBattlematchWinLoseData(const SocketJSONObject& data) {
    gBase = ConversionGuildBase(Member(data, "base"));
    match = std::make_shared<GuildBattleMatchData>(Member(data, "match"));
    winLose = std::make_shared<GuildBattleMatchWinLoseInfo>(Member(data, "winLose"));
    // A null entry throws here as well, so the buffs are complete once the record exists.
    for (const auto& entry : Member(data, "buff").list()) {
        if (!entry) throw RecordParseError("key \"buff\" holds no number");
        buffs.push_back(IntOf(*entry, "buff"));
    }
}

// The side is passed in by the caller, since the reply object does not carry it. The guild base
// may be absent and then stays null, while the match is built in every case.
GuildBattleMatchHistoryInfo::GuildBattleMatchHistoryInfo(bool my, const SocketJSONObject& data) : isMy(my) {
    if (JsonPtr base = data.GetField("base"); !IsAbsent(base)) gBase = ConversionGuildBase(*base);
    match = std::make_shared<GuildBattleMatchData>(Member(data, "match"));
}

GuildBattleMatchHistoryData::GuildBattleMatchHistoryData(const SocketJSONObject& data) {
    matchNo = Long(data, "matchNo");
    startDt = WarDateTimeOrMin(data, "startDt");
    // Either side may be absent and then stays null, so check both pointers before showing a
    // match.
    if (JsonPtr my = data.GetField("myGuild"); !IsAbsent(my))
        myGuild = std::make_shared<GuildBattleMatchHistoryInfo>(true, *my);
    if (JsonPtr enemy = data.GetField("enemyGuild"); !IsAbsent(enemy))
        enemyGuild = std::make_shared<GuildBattleMatchHistoryInfo>(false, *enemy);
}

GuildBattleMatchHistory::GuildBattleMatchHistory(const SocketJSONObject& data) {
    // Here "myGuild" is the guild's base object itself. In the entries of "history" the same key
    // holds an object that wraps "base" and "match", so the two cannot share a reader.
    guildBase = ConversionGuildBase(Member(data, "myGuild"));
    winLose = std::make_shared<GuildBattleMatchWinLoseInfo>(Member(data, "winLose"));
    historyList = ObjectList<GuildBattleMatchHistoryData>(data, "history");
    matchNo = Int(data, "matchNo");
}

GuildBattleMatchMemberHistory::MemberRankingData::MemberRankingData(const SocketJSONObject& data) {
    using R = MemberRankingData;
    ReadFields(data, *this, Lenient("rank", &R::rank), Lenient("seasonId", &R::seasonId),
               Req("userId", &R::userId), Req("totalScore", &R::totalScore),
               Lenient("attackCount", &R::attackCount));
}

GuildBattleMatchMemberHistory::GuildBattleMatchMemberHistory(const SocketJSONObject& data) {
    // The user parser reports failure through this string rather than by throwing, so it must be
    // tested before the record is used further.
    std::string error;
    user = UserSimpleData::GetUserSimpleData(data.GetField("user"), &error);
    if (!error.empty()) throw RecordParseError("key \"user\": " + error);
    rankInfo = std::make_shared<MemberRankingData>(Member(data, "rankInfo"));
}

GuildBattleMatchGuildResultData::GuildBattleMatchGuildResultData(const SocketJSONObject& data) {
    using R = GuildBattleMatchGuildResultData;
    ReadFields(data, *this, Req("matchId", &R::matchId), Req("guildId", &R::guildId), Req("name", &R::name),
               Req("markIcon", &R::markIcon), Req("markBackground", &R::markBackground),
               Req("winType", &R::winType), Req("point", &R::point), Req("score", &R::score));
    viewRewards = WarRewards(data, "viewRewards");
}

// GuildBattleInfo builds its previous and current results from this record, so an exception here
// fails the whole war-info reply.
GuildBattleMatchFinishResultData::GuildBattleMatchFinishResultData(const SocketJSONObject& data) {
    using R = GuildBattleMatchFinishResultData;
    ReadFields(data, *this, Req("seasonId", &R::seasonId), Req("matchNo", &R::matchNo));
    matchs = ObjectList<GuildBattleMatchGuildResultData>(data, "matchs");
    rewards = WarRewards(data, "rewards");
}

GuildBattleMatchFinishSeasonData::GuildBattleMatchFinishSeasonData(const SocketJSONObject& data) {
    using R = GuildBattleMatchFinishSeasonData;
    ReadFields(data, *this, Req("seasonId", &R::seasonId), Req("rank", &R::rank),
               Req("totalPoint", &R::totalPoint), Req("totalScore", &R::totalScore));
    rewards = WarRewards(data, "rewards");
}

GuildBattleRankingData::GuildBattleRankingData(const SocketJSONObject& data) {
    using R = GuildBattleRankingData;
    ReadFields(data, *this, Lenient("rank", &R::rank), Lenient("seasonId", &R::seasonId),
               Req("guildId", &R::guildId), Lenient("matchNo", &R::matchNo),
               Lenient("matchGroup", &R::matchGroup), Lenient("totalPower", &R::totalPower),
               Lenient("totalPoint", &R::totalPoint), Req("totalScore", &R::totalScore),
               Opt("todayScore", &R::todayScore));
}

GuildBattleRanking::GuildBattleRanking(const SocketJSONObject& data) {
    // Fills only id, name and the two marks, as this does not go through ConversionGuildBase. The
    // other guild fields keep their defaults, such as masterUserId 0 and memberNum 0, and must not
    // be taken for real values.
    auto base = std::make_shared<GuildBase>();
    ReadFields(data, *base, Req("id", &GuildBase::id), Req("name", &GuildBase::name),
               Req("markIcon", &GuildBase::markIcon), Req("markBackground", &GuildBase::markBackground));
    guildBase = std::move(base);
    ranking = std::make_shared<GuildBattleRankingData>(Member(data, "ranking"));
}

void GuildBattleDailyReward::SetInfo(const SocketJSONObject& data) {
    matchingId = Int(data, "matchingId");
    // The result is 2 - v: a win of 1 becomes 1, a loss of 0 becomes 2 and a draw of -1 becomes 3.
    // Any other number leaves battleResult as it was.
    int32_t v = Int(data, "winLoseDraw");
    // 1 win, 0 lose, -1 draw on the wire.
    if (v == 1 || v == 0 || v == -1) battleResult = static_cast<EUtil::GameResult>(2 - v);
    rewardGroupId = Int(data, "rewardGroupId");
    isDailyRewardGet = IntFlag(data, "dailyReward");
    myPoint = Int(data, "myPoint");
    myPointChange = Int(data, "myPointChange");
    enemyGuildId = Int(data, "enemyId");
    // The player's mission and total points are skipped along with the enemy fields, so after this
    // return they hold whatever they held before the call.
    if (enemyGuildId == 0) return;  // no opponent that day
    myMissionPoint = Int(data, "myMissionPoint");
    myTotalPoint = Int(data, "myTotalPoint");
    enemyGuildName = Text(data, "enemyName");
    enemyMarkIcon = Int(data, "enemyMarkIcon");
    enemyMarkBackground = Int(data, "enemyMarkBackground");
    enemyPoint = Int(data, "enemyPoint");
    enemyMissionPoint = Int(data, "enemyMissionPoint");
    enemyTotalPoint = Int(data, "enemyTotalPoint");
    enemyPointChange = Int(data, "enemyPointChange");
}

void GuildBattleDefenceReward::SetInfo(const SocketJSONObject& data) {
    matchingId = Int(data, "matchingId");
    castleNum = Int(data, "stronghold");
    // A stronghold of 0 is replaced by the end index of the player's own side, so castleNum does
    // not stay at the wire's 0.
    if (castleNum == 0) castleNum = CData::GUILDBATTLE_MY_END_INDEX;
    isDefenceRewardGet = IntFlag(data, "canReceive");
    // The array order is fixed: index 0 is defence A, 1 is B and 2 is C.
    defenceCastle[0] = IntFlag(data, "defenceA");
    defenceCastle[1] = IntFlag(data, "defenceB");
    defenceCastle[2] = IntFlag(data, "defenceC");
    rewardGroupId = Int(data, "rewardGroupId");
}

void GuildBattleUserSimple::SetInfo(const SocketJSONObject& data, bool enemy) {
    // Set before the stronghold is read, because the replacement for 0 below depends on the side.
    isEnemy = enemy;
    userId = Long(data, "userId");
    const int32_t exp = Int(data, "exp");
    auto& levelOf = StateServices::hooks().userLevel;
    // The reply carries experience, not a level. An unset hook and a missing row both end in the
    // exception below, so the hook must be installed before such a reply is read.
    std::optional<int32_t> level = levelOf ? levelOf(exp) : std::nullopt;
    if (!level) throw RecordParseError("no user level row for exp " + std::to_string(exp));
    userLv = *level;
    portrait = Int(data, "portrait");
    castleNum = Int(data, "stronghold");
    // Stronghold 0 maps to the end index of the user's own side, so an enemy and a guild mate with
    // 0 get the index for their side.
    if (castleNum == 0)
        castleNum = isEnemy ? CData::GUILDBATTLE_ENEMY_END_INDEX : CData::GUILDBATTLE_MY_END_INDEX;
    // True for 0 alone, the reverse of IntFlag, where 0 means false.
    isCaptin = Int(data, "guardType") == 0;
    name = Text(data, "name");
}

}  // namespace qoDB

namespace qoDB {

namespace {

// Finds the level row for a guild's points. A table that has not been created and points without a
// row throw the same error, so the table must be loaded before rankings are read.
GuildLevelData WarGuildLevelOf(int32_t point) {
    const auto row = GuildDataBase::HasInstance() ? GuildDataBase::I().GetGuildLevelData(point) : std::nullopt;
    if (!row) throw RecordParseError("no guild level row for " + std::to_string(point) + " points");
    return *row;
}

// Reads the user's fields directly from the object it is given, so the caller chooses between the
// reply itself and a nested object.
std::shared_ptr<UserShortData> WarShortUser(const SocketJSONObject& data) {
    auto user = std::make_shared<UserShortData>();
    user->SetUserShortInfo(data);
    return user;
}

}  // namespace

void GuildBattleGuildRanking::SetInfo(const SocketJSONObject& data) {
    id = Int(data, "id");
    name = Text(data, "name");
    // Level and member limit are derived from the points through the level table. The points
    // themselves are not kept in the row.
    const GuildLevelData level = WarGuildLevelOf(Int(data, "point"));
    lv = level.level;
    totalMemberNum = level.memberMax;
    markIcon = Int(data, "markIcon");
    markBackground = Int(data, "markBackground");
    memberNum = Int(data, "memberNum");
    ranking = Int(data, "ranking");
    battlePoint = Int(data, "battlePoint");
}

// Builds a row for the player's own guild from local state instead of a reply, with rank and
// battle points at 0. The level comes from the same table as in SetInfo, so both kinds of row
// agree.
void GuildBattleGuildRanking::SetDefaultInfo() {
    qoTables* t = RPro::LT();
    // The tables, the guild and its base may each be null, and any of them leads to the exception
    // before a field is written. The raw pointer is used only within this call, while the guild
    // keeps ownership.
    const GuildBase* base = t && t->MyGuild ? t->MyGuild->gBase.get() : nullptr;
    if (!base) throw RecordParseError("no guild of the player");
    id = base->id;
    name = base->name;
    markIcon = base->markIcon;
    markBackground = base->markBackground;
    memberNum = base->memberNum;
    const GuildLevelData level = WarGuildLevelOf(base->point);
    lv = level.level;
    totalMemberNum = level.memberMax;
    ranking = 0;
    battlePoint = 0;
}

void GuildBattleSeasonReward::SetInfo(const SocketJSONObject& data) {
    season = Int(data, "season");
    isReceiveSeasonRewardGet = IntFlag(data, "receiveSeasonReward");
    rewardGroupId = Int(data, "rewardGroupId");
    // Rows are appended in reply order to rankingList, which is not emptied first, so call this
    // once per object.
    for (const auto& entry : Member(data, "rankings").list()) {
        if (IsAbsent(entry)) throw RecordParseError("key \"rankings\" holds no object");
        // Each row is filled before it is added, so a row that throws never reaches the list.
        auto row = std::make_shared<GuildBattleGuildRanking>();
        row->SetInfo(*entry);
        rankingList.push_back(std::move(row));
    }
}

void GuildBattleHistory::SetDefenceHistoryInfo(const SocketJSONObject& data) {
    historyType = EUtil::GuildBattleHistoryType::DEFENCE;
    // In a defence entry the attacker's fields lie in the entry itself, not under a key. The
    // defender and guildId are not set here, so check historyType before reading them.
    attacker = WarShortUser(data);
    attackPoint = Int(data, "attackPoint");
    earnPoint = Int(data, "earnPoint");
    updateDt = WarDateTimeOrMin(data, "updateDt");
}

void GuildBattleHistory::SetAttackHistoryInfo(const SocketJSONObject& data) {
    historyType = EUtil::GuildBattleHistoryType::ATTACK;
    // An attack entry nests both users under their own keys, so each is read from its own object,
    // unlike in a defence entry.
    attacker = WarShortUser(Member(data, "attacker"));
    defender = WarShortUser(Member(data, "defender"));
    guildId = Int(data, "guildId");
    attackPoint = Int(data, "attackPoint");
    earnPoint = Int(data, "earnPoint");
    updateDt = WarDateTimeOrMin(data, "updateDt");
}

void GuildBattleMemberSeasonRanking::SetInfo(const SocketJSONObject& data) {
    // The user's fields share one object with the points below, so the whole entry is passed on.
    user = WarShortUser(data);
    todayPoint = Int(data, "todayPoint");
    seasonPoint = Int(data, "seasonPoint");
    castleNum = Int(data, "stronghold");
    // There is no enemy case here: 0 always becomes the own side's end index.
    if (castleNum == 0) castleNum = CData::GUILDBATTLE_MY_END_INDEX;
}

}  // namespace qoDB
