/*
 * Turns the guild raid, world raid and ranking replies of the server into the records the screens
 * read, and keeps the player's raid decks up to date between replies. The fill methods of existing
 * records read into a copy or into locals and assign at the end, so a RecordParseError midway
 * leaves the old values standing. A full guild raid reply goes through SetUserGuildRaidInfo, which
 * runs the section readers for season reward, stages, own row and decks on one copy before
 * committing it. Own-player and own-guild rows mix reply values with the state behind RPro::LT().
 * World raid records are built whole by their constructors instead.
 */
#include "state/RaidRankingRecords.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/HookRegistry.h"
#include "data/GuildDataBase.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/User.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// Turns the error text of GetUserSimpleData into a RecordParseError naming the key, so callers
// need no check of their own. A null user that comes without an error text is returned as it is.
std::shared_ptr<UserSimpleData> ReadUser(const SocketJSONObject& data) {
    std::string error;
    auto user = UserSimpleData::GetUserSimpleData(data.GetField("user"), &error);
    if (!error.empty()) throw RecordParseError("key \"user\": " + error);
    return user;
}

}  // namespace

void UserGuildRaidBossData::SetUserGuildRaidBossInfo(const SocketJSONObject& data) {
    using R = UserGuildRaidBossData;
    // Reading goes into a copy, so a field that throws leaves this record as it was.
    UserGuildRaidBossData read = *this;
    ReadFields(data, read, Lenient("stageId", &R::stageID), Lenient("monsterId", &R::monsterId),
               Opt("leftAttack", &R::leftAttack));
    // Exactly 1 means open. The fallback is 0, so a reply without the key closes the sub-condition
    // even if it was open before.
    read.subConditionOpen = data.GetFieldInt("open", 0) == 1;
    ReadFields(data, read, Opt("startUtc", &R::startTime), Opt("closeUtc", &R::closeTime));
    *this = read;
}

void UserGuildRankingData::SetUserRankingInfo(const SocketJSONObject& data) {
    using R = UserGuildRankingData;
    UserGuildRankingData read = *this;
    ReadFields(
        data, read, Req("name", &R::name), Req("ranking", &R::ranking), Req("totalPoint", &R::totalPoint),
        Req("todayPoint", &R::todayPoint), Opt("memberNum", &R::memberNum), Opt("memberMax", &R::memberMax),
        Opt("markIcon", &R::markIcon), Opt("markBackground", &R::markBackground), Opt("guildId", &R::guildId),
        Opt("exp", &R::exp), Opt("userId", &R::userId), Opt("attackCount", &R::attackCount));
    *this = read;
}

// Builds the row of the player's own guild: name, icons, member count and id come from the guild
// state, the member limit from the level table, and ranking and points from the reply. It
// therefore needs the guild state to be loaded first and throws without it.
void UserGuildRankingData::SetUserRankingMyInfo(const JsonPtr& data) {
    qoTables* lt = RPro::LT();
    std::shared_ptr<GuildBase> base = lt && lt->MyGuild ? lt->MyGuild->gBase : nullptr;
    if (!base) throw RecordParseError("the player has no guild for its ranking row");
    std::optional<GuildLevelData> level =
        GuildDataBase::HasInstance() ? GuildDataBase::I().GetGuildLevelData(base->point) : std::nullopt;
    // A missing table and a missing level row both end up as an empty value here, so the one check
    // below covers both.
    std::optional<int32_t> max = level ? std::optional<int32_t>(level->memberMax) : std::nullopt;
    if (!max) throw RecordParseError("no guild level row for point " + std::to_string(base->point));
    UserGuildRankingData read = *this;
    read.name = base->name;
    read.markIcon = base->markIcon;
    read.markBackground = base->markBackground;
    read.memberNum = base->memberNum;
    read.guildId = base->id;
    read.memberMax = *max;
    // Without a reply object the ranking and both point values keep what the copy took from this
    // record, while the guild fields are still refreshed.
    if (!IsAbsent(data)) {
        using R = UserGuildRankingData;
        ReadFields(*data, read, Req("ranking", &R::ranking), Req("totalPoint", &R::totalPoint),
                   Req("todayPoint", &R::todayPoint));
    }
    *this = read;
}

// ---- guild raid ----------------------------------------------------------------------------------

GuildRaidServices::Hooks& GuildRaidServices::hooks() {
    // A function-local static is constructed on the first call, so code that runs during static
    // initialization can already use it.
    static Hooks h;
    return h;
}

namespace {

// An absent key and a value that is not a string, such as a JSON null, both give MinValue rather
// than an error; a string goes on to DateTimeOf.
base::DateTime DateTimeOrMinIfAbsent(const SocketJSONObject& data, std::string_view key) {
    JsonPtr value = data.GetField(key);
    if (!value || !value->IsString()) return base::DateTime::MinValue();
    return DateTimeOf(*value, key);
}

using BossList = base::DotNetDictionary<int32_t, std::shared_ptr<UserGuildRaidBossData>>;
using DeckList = base::DotNetDictionary<int32_t, std::shared_ptr<UserUnitDeckSlotInfo>>;

// The key is the position in the list, not the stage id: stages 7, 8 and 9 are stored under 0, 1
// and 2. GetStageData and GetTotalLeftCount walk 0 to Count() - 1 and depend on these gapless
// keys.
BossList ReadStages(const SocketJSONObject& stages) {
    BossList out;
    int32_t i = 0;
    for (const auto& e : stages.list()) {
        if (IsAbsent(e)) throw RecordParseError("key \"stage\" holds no object");
        auto boss = std::make_shared<UserGuildRaidBossData>();
        boss->SetUserGuildRaidBossInfo(*e);
        out.Add(i++, std::move(boss));
    }
    return out;
}

// Decks are keyed by their own slot number, and a repeated slot throws. lastUseSlot is written as
// soon as a marked deck is met, possibly before such a throw, so the caller passes a local. With
// several marked decks the last one wins; with none the value stays.
DeckList ReadDecks(const SocketJSONObject& decks, int32_t& lastUseSlot) {
    DeckList out;
    for (const auto& e : decks.list()) {
        if (IsAbsent(e)) throw RecordParseError("key \"deck\" holds no object");
        auto deck = std::make_shared<UserUnitDeckSlotInfo>();
        deck->SetUserUnitDeck(*e);
        if (deck->lastUse == 1) lastUseSlot = deck->slot;
        if (!out.Add(deck->slot, deck))
            throw RecordParseError("two raid decks for slot " + std::to_string(deck->slot));
    }
    return out;
}

}  // namespace

// Both rows exist from the start, so a new record can be shown before any reply has arrived.
UserGuildRaidData::UserGuildRaidData()
    : insideMyRanking(std::make_shared<UserGuildRankingData>()),
      ourGuildRanking(std::make_shared<UserGuildRankingData>()) {}

// Empties the lists, used units and decks. The season fields, reward marks, battle count, last
// used slot and both ranking rows keep their values.
void UserGuildRaidData::ClearData() {
    myGuildRankingList.clear();
    totalGuildRankingList.clear();
    guildRaidBossDataList.Clear();
    useUnits.clear();
    guildRaidSlotInfo.Clear();
}

void UserGuildRaidData::SetUserGuildRaidInfo(const SocketJSONObject& data) {
    const SocketJSONObject& g = Member(data, "guildRaidInfo");
    // Everything is read into a copy that replaces this record only when all of it read.
    UserGuildRaidData read = *this;
    // Copying the record copies only the pointer to the row, so MyDataInfo on the copy would write
    // into the live row. The copy gets a row of its own, which keeps the live one untouched until
    // every section has read.
    if (!insideMyRanking) insideMyRanking = std::make_shared<UserGuildRankingData>();
    read.insideMyRanking = std::make_shared<UserGuildRankingData>(*insideMyRanking);
    read.season = Int(g, "seasonId");
    read.SetSeasonRewardInfo(Member(g, "seasonReward"));
    read.SetStageInfo(Member(g, "stage"));
    read.MyDataInfo(Member(g, "myData"));
    read.GuildRaidDeckInfo(Member(g, "deck"));
    *insideMyRanking = *read.insideMyRanking;  // screens may hold the row itself
    // The values are now in the original row, so the copy takes that pointer back. The move below
    // then keeps the same row object, and holders of it go on seeing updates.
    read.insideMyRanking = insideMyRanking;
    *this = std::move(read);
}

// The "seasonId" of this section goes to seasonRewardId, the season the reward belongs to, and
// does not touch season. The three values are read before the first is stored.
void UserGuildRaidData::SetSeasonRewardInfo(const SocketJSONObject& data) {
    const int32_t id = Int(data, "seasonId");
    const bool guild = Int(data, "guildReward") != 0;
    const bool member = Int(data, "memberReward") != 0;
    seasonRewardId = id;
    guildReward = guild;
    memberReward = member;
}

void UserGuildRaidData::SetStageInfo(const SocketJSONObject& stages) {
    guildRaidBossDataList = ReadStages(stages);
}

// Reads the player's own numbers into locals, then stores them together. The order matters when
// this is called directly, since a bad key must not leave new units beside an old battle count.
void UserGuildRaidData::MyDataInfo(const SocketJSONObject& data) {
    std::vector<int64_t> units;
    for (const auto& e : Member(data, "useUnits").list()) {
        if (!e) throw RecordParseError("key \"useUnits\" holds no number");
        units.push_back(LongOf(*e, "useUnits"));
    }
    const int32_t count = Int(data, "todayAttackCount");
    // Starting from the present row keeps the fields this section does not carry, such as ranking.
    UserGuildRankingData mine = insideMyRanking ? *insideMyRanking : UserGuildRankingData{};
    mine.totalPoint = Long(data, "totalPoint");
    mine.todayPoint = Long(data, "todayPoint");
    // The user id and name come from the player state, not from the reply; without that state the
    // row keeps the ones it had.
    if (qoTables* lt = RPro::LT(); lt && lt->Userinfo) {
        mine.userId = lt->Userinfo->ObjectID;
        mine.name = lt->Userinfo->NickName;
    }
    mine.attackCount = Int(data, "attackCount");
    const SocketJSONObject& last = Member(data, "lastAttackTime");
    mine.lastAttackTime = last.IsString() ? DateTimeOf(last, "lastAttackTime") : base::DateTime::MinValue();
    useUnits = std::move(units);
    battleCount = count;
    if (!insideMyRanking) insideMyRanking = std::make_shared<UserGuildRankingData>();
    *insideMyRanking = mine;
}

// ReadDecks gets a copy of the slot number, so a throw changes neither the decks nor lastUseSlot.
// If no deck is marked as last used, the earlier slot is kept.
void UserGuildRaidData::GuildRaidDeckInfo(const SocketJSONObject& decks) {
    int32_t last = lastUseSlot;
    DeckList read = ReadDecks(decks, last);
    guildRaidSlotInfo = std::move(read);
    lastUseSlot = last;
}

void UserGuildRaidData::SetUserGuildRaidSeasonInfo(const SocketJSONObject& data) {
    const int32_t id = Int(data, "seasonId");
    const base::DateTime start = DateTimeOrMinIfAbsent(data, "seasonStart");
    const base::DateTime end = DateTimeOrMinIfAbsent(data, "seasonEnd");
    const int32_t next = Int(data, "nextSeasonId");
    const base::DateTime nextStart = DateTimeOrMinIfAbsent(data, "nextSeasonStart");
    season = id;
    seasonStart = start;
    seasonEnd = end;
    nextSeason = next;
    nextSeasonStart = nextStart;
}

// Sets the guild mark and, once the member mark is set too, zeroes seasonRewardId. With
// seasonRewardId 12 and memberReward false the id stays 12, and the later GetMemberRewardCheck
// turns it to 0. The two methods mirror each other and work in either order.
void UserGuildRaidData::GetTotalRewardCheck() {
    guildReward = true;
    if (memberReward) seasonRewardId = 0;
}

void UserGuildRaidData::GetMemberRewardCheck() {
    memberReward = true;
    if (guildReward) seasonRewardId = 0;
}

// Compares the stage id inside each entry, because the dictionary key is only the list position.
// If two entries share an id, the earlier one is returned.
std::shared_ptr<UserGuildRaidBossData> UserGuildRaidData::GetStageData(int32_t stageId) const {
    for (int32_t i = 0; i < guildRaidBossDataList.Count(); ++i) {
        const auto* boss = guildRaidBossDataList.Find(i);
        if (boss && *boss && (*boss)->stageID == stageId) return *boss;
    }
    return nullptr;
}

int32_t UserGuildRaidData::GetTotalLeftCount() const {
    int32_t total = 0;
    for (int32_t i = 0; i < guildRaidBossDataList.Count(); ++i) {
        const auto* boss = guildRaidBossDataList.Find(i);
        if (boss && *boss) total += (*boss)->leftAttack;
    }
    return total;
}

// Null when no deck is stored under lastUseSlot, for example after ClearData, which empties the
// decks but keeps the slot number.
std::shared_ptr<UserUnitDeckSlotInfo> UserGuildRaidData::GetLastDeck() const {
    const auto* deck = guildRaidSlotInfo.Find(lastUseSlot);
    return deck ? *deck : nullptr;
}

bool UserGuildRaidData::UseUnitCheck(int64_t unitId) const {
    return std::find(useUnits.begin(), useUnits.end(), unitId) != useUnits.end();
}

// Starts from the saved deck of that slot so fields missing from the reply can survive, but clears
// the slots first so no old entry remains among them. lastUseSlot is not changed here.
void UserGuildRaidData::SaveUnitDeck(const SocketJSONObject& deck) {
    const int32_t key = Int(deck, "slot");
    UserUnitDeckSlotInfo read;
    if (const auto* saved = guildRaidSlotInfo.Find(key); saved && *saved) read = **saved;
    read.slots.clear();
    read.SetUserUnitDeck(deck);
    // Writes into the existing deck object, so a screen holding its pointer sees the change; a new
    // object is made only for a slot without one.
    if (auto* saved = guildRaidSlotInfo.Find(key); saved && *saved)
        **saved = read;
    else
        guildRaidSlotInfo.Set(key, std::make_shared<UserUnitDeckSlotInfo>(read));
    // Runs after the deck is stored, so a formation screen that reads it back gets the new one. An
    // unset hook is skipped.
    if (auto& refresh = GuildRaidServices::hooks().refreshOpenFormation) refresh();
}

// Reads straight into the object, as the constructors below do: a throw in a constructor discards
// the half-built record, so no copy is needed.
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
    // Splits the comma-separated ids. For "101,205" the first comma is at 3, giving 101, and start
    // moves to 4; no further comma is found, so the rest gives 205 and the loop ends. An empty
    // string is skipped and leaves no ids.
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
    // Inverted against the number: a reward value of 0 gives true and any other gives false.
    IsReward = reward == 0;
}

WorldRaidUserBestDamage::WorldRaidUserBestDamage(const SocketJSONObject& data) {
    using R = WorldRaidUserBestDamage;
    ReadFields(data, *this, Req("stageId", &R::stageId), Req("bossLevel", &R::bossLevel),
               Req("hpStep", &R::hpStep), Req("damage", &R::damage));
}

// A null reply leaves the defaults. The lists "raids" and "current" may be absent and then stay
// empty, but an absent entry inside either one throws.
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

// Tells whether the unit was used on a different stage. With 101 recorded for stage 1, asking for
// stage 2 gives true and asking for stage 1 gives false, so a unit stays usable on its own stage.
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
    user = ReadUser(data);
    ReadFields(data, *this, Req("stageId", &R::stageId), Req("hpStep", &R::hpStep),
               Req("ranking", &R::ranking));
}

WorldRaidRankingInfo::WorldRaidRankingInfo(const SocketJSONObject& data) {
    using R = WorldRaidRankingInfo;
    ReadFields(data, *this, Req("userId", &R::userId), Req("hpStep", &R::hpStep),
               Req("ranking", &R::ranking));
    deck = UnitAndSkillDeckData::GetUnitAndSkillDeckData(data.GetField("deck"));
    user = ReadUser(data);
    // The link data is applied to the deck's units, so the deck has to be read first; without a
    // deck this step is skipped.
    if (deck) ApplyUnitLinkSync(data, deck->Units, "unitLink");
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
    // Each key is paired with a pointer to its member, so the assignment through field reaches
    // this object. An absent key or a value that prints as "null" leaves the member's default.
    for (auto [key, field] : {std::pair{"matchGroup", &matchGroup}, {"maxGroup", &maxGroup}}) {
        JsonPtr value = data.GetField(key);
        if (value && value->ToString() != "null") *field = IntOf(*value, key);
    }
}

// A null entry leaves the defaults. Ranking and score fall back to 0, while a user that cannot be
// read still throws through ReadUser.
SlimeTowerRankingClient::SlimeTowerRankingClient(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    ranking = data->GetFieldInt("ranking", 0);
    score = data->GetFieldInt("score", 0);
    user = ReadUser(*data);
}

}  // namespace qoDB

TOV_HOOK_STRUCT("GuildRaidServices::Hooks", qoDB::GuildRaidServices::hooks(), refreshOpenFormation);
