/*
 * Turns JSON objects about other players into arena records, and builds the player's own deck in
 * the same shape from locally held state. For a JSON player, the basic fields and the deck are
 * read first, then ApplyUnitLinkSync works on the loaded units, and after that the deck's power is
 * taken where the record keeps one. That order matters, because the power has to be worked out
 * from the units as they finally stand. Factories answer absent input with null, while malformed
 * content throws RecordParseError. The power rule and the battle tables come through hooks, which
 * have to be installed before the records that use them are read.
 */
#include "state/ArenaOpponents.h"

#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "core/HookRegistry.h"
#include "enums/BattleClientEnums.h"
#include "enums/ContentEnums.h"
#include "state/GuildRecords.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "state/Unitinfo.h"
#include "state/User.h"

namespace qoDB {

using namespace RecordFields;

// The function-local static is built on first use, so an owner can install its rule during static
// initialisation whatever the order of the source files. The reference is writable, and assigning
// to it replaces the rule for the whole program.
ArenaDeckPower::Fn& ArenaDeckPower::hook() {
    static Fn fn;
    return fn;
}

// Calling an empty std::function would throw std::bad_function_call, hence the test. Callers store
// the result in the record, so installing a rule later does not change the power of records
// already read.
int32_t ArenaDeckPower::Of(const BattleUnitList& units, const BattleSkillList& skills, bool bMode) {
    return hook() ? hook()(units, skills, bMode) : 0;
}

// The outputs are written as reading goes on, so a throw leaves them half filled. With three units
// of which the second is null, units ends with one entry and skills has not even been cleared. The
// callers here pass members of a record still being built, which is dropped with the exception.
void ReadBattleDeck(const SocketJSONObject& deck, BattleUnitList& units, BattleSkillList& skills,
                    int32_t& skillSymbolId) {
    skillSymbolId = Int(deck, "skillSymbolId");
    units.clear();
    for (const auto& entry : Member(deck, "units").list()) {
        // An empty entry fails the whole deck instead of being skipped, so a deck that was read
        // has one unit for each JSON entry, in the same order. The test also has to come before
        // the dereference below.
        if (IsAbsent(entry)) throw RecordParseError("key \"units\" holds no unit");
        auto unit = std::make_shared<BattleUserUnit>();
        unit->SetUnitInfo(*entry);
        units.push_back(std::move(unit));
    }
    skills.clear();
    for (const auto& entry : Member(deck, "skills").list()) {
        if (IsAbsent(entry)) throw RecordParseError("key \"skills\" holds no skill");
        auto skill = std::make_shared<BattleUserSkill>();
        skill->SetInfo(*entry);
        skills.push_back(std::move(skill));
    }
}

namespace {

// A template because the colosseum and mayhem opponents have the same guild field names but no
// common base. guildName is assigned only if its key is there, so an empty optional tells a
// missing name from one that was sent.
template <class R>
void ReadGuild(const SocketJSONObject& d, R& r) {
    ReadFields(d, r, Lenient("guildId", &R::guildId), Lenient("guildmarkIcon", &R::guildIcon),
               Lenient("guildmarkBackground", &R::guildBG));
    if (d.HasField("guildName")) r.guildName = TextOf(Member(d, "guildName"));
}

}  // namespace

// The caller supplies enemyType, as the JSON does not carry it; it has no influence on how the
// rest is read.
std::shared_ptr<AsyncEnemyUserSimpleData> AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(
    const JsonPtr& data, int32_t enemyType) {
    if (IsAbsent(data)) return nullptr;
    using R = AsyncEnemyUserSimpleData;
    auto r = std::make_shared<R>();
    const auto& d = *data;
    ReadFields(d, *r, Req("name", &R::Name), Opt("id", &R::id), Req("userId", &R::UserId),
               Req("pvpPoint", &R::PvpPoint));
    ReadBattleDeck(Member(d, "deck"), r->userUnits, r->userSkills, r->skillSymbolId);
    // Takes the player object and not its "deck" member, and needs the units already loaded. It
    // stands before the power call so that any change it makes to the units counts there.
    ApplyUnitLinkSync(d, r->userUnits);
    // The colosseum is fought as a B-mode battle.
    r->DeckAttackCount = ArenaDeckPower::Of(r->userUnits, r->userSkills, true);
    ReadFields(d, *r, Opt("ranking", &R::Async_Rank), Opt("state", &R::state));
    ReadGuild(d, *r);
    r->enemyType = enemyType;
    return r;
}

// The colosseum part may end up null, since its factory answers absent data that way, so users of
// MyColosseumData have to test it.
std::shared_ptr<AsyncBattleData> AsyncBattleData::GetAsyncBattleData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto r = std::make_shared<AsyncBattleData>();
    r->MyColosseumData = ColosseumDataRe::GetColosseumDataRe(data->GetField("colosseumRe"));
    const SocketJSONObject& refresh = Member(*data, "refresh");
    r->refreshCost = Int(refresh, "cost");
    r->refreshCoolTime = Int(refresh, "coolTime");
    for (const auto& entry : Member(*data, "battledata").list()) {
        // The limit is tested before the entry is parsed, so a malformed entry after the fifth
        // kept offer cannot fail the lobby. Absent entries use up no place: of seven entries with
        // the second null, entries 1, 3, 4, 5 and 6 are kept and the seventh is never read.
        if (r->EnemyDatas.size() >= kMaxOffers) break;
        auto enemy = AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(entry, 1);
        if (enemy) r->EnemyDatas.push_back(std::move(enemy));
    }
    return r;
}

// Takes a reference, so the caller has to deal with absent data beforehand. No power is computed,
// as this record has no field for it.
MayhemEnemyUserSimpleData::MayhemEnemyUserSimpleData(const SocketJSONObject& d) {
    using R = MayhemEnemyUserSimpleData;
    ReadFields(d, *this, Req("userId", &R::UserId), Req("name", &R::Name), Req("pvpPoint", &R::PvpPoint));
    ReadGuild(d, *this);
    ReadBattleDeck(Member(d, "deck"), userUnits, userSkills, skillSymbolId);
    ApplyUnitLinkSync(d, userUnits);
}

std::shared_ptr<ColosseumRecorData> ColosseumRecorData::GetColosseumRecordData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = ColosseumRecorData;
    auto r = std::make_shared<R>();
    const auto& d = *data;
    ReadFields(d, *r, Req("id", &R::id));
    // Both values share one array: "point" of [12, 20] gives point 12 and revengePoint 20. An
    // array with a single element throws.
    r->point = ArrayInt(d, "point", 0);
    r->revengePoint = ArrayInt(d, "point", 1);
    ReadFields(d, *r, Req("state", &R::state), Req("winType", &R::winType));
    r->player = AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(d.GetField("player"), 2);
    // The player factory reports absence as null, which becomes an error here. Each record
    // returned therefore has a player, and the assignment of its id below can dereference it.
    if (!r->player) throw RecordParseError("missing key \"player\"");
    // A revenge battle start sends the record's id as the opponent's.
    r->player->id = r->id;
    ReadFields(d, *r, Req("updateTime", &R::updateTime), Req("remainTime", &R::revengeRemainTime));
    return r;
}

// Absent data leaves a usable object with userId 0 instead of failing, since a constructor cannot
// return null as the factories do.
CustomArenaBlockUserData::CustomArenaBlockUserData(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using R = CustomArenaBlockUserData;
    CustomArenaBlockUserData read = *this;
    ReadFields(*data, read, Opt("userId", &R::userId), Opt("endTime", &R::endTime));
    *this = read;
}

// ---- ranking rows, mayhem records, friendly rooms, arena records -----------------------------------

ArenaRecordServices::Hooks& ArenaRecordServices::hooks() {
    static Hooks h;
    return h;
}

namespace {

// Passes false for the mode flag where the colosseum passes true, so the same deck may show
// different powers in the two places. A missing deck counts as 0.
int32_t DeckPower(const std::shared_ptr<UnitAndSkillDeckData>& deck) {
    return deck ? ArenaDeckPower::Of(deck->Units, deck->Skills, false) : 0;
}

std::shared_ptr<TotalUserProfile> Profiles(const SocketJSONObject& d) {
    if (!d.HasField("profiles")) return nullptr;
    auto profile = std::make_shared<TotalUserProfile>();
    profile->SetTotalUserProfile(d.GetField("profiles"));
    return profile;
}

}  // namespace

// The deck may be missing here, unlike in the colosseum rows: Deck is then null, the link sync is
// skipped and the power is 0.
std::shared_ptr<FairArenaUserChacheData> FairArenaUserChacheData::GetFairArenaUserChacheData(
    const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const auto& d = *data;
    using R = FairArenaUserChacheData;
    auto r = std::make_shared<R>();
    ReadFields(d, *r, Req("userId", &R::UserID), Req("portrait", &R::Portrait), Req("point", &R::Point),
               Req("rank", &R::Rank), Req("tier", &R::Tier), Req("name", &R::Name), Req("exp", &R::Exp),
               Req("guildId", &R::GuildID), Req("guildName", &R::GuildName),
               Req("guildmarkIcon", &R::GuildMarkIcon), Req("guildmarkBackground", &R::GuildMarkBackground));
    r->Deck = UnitAndSkillDeckData::GetUnitAndSkillDeckData(d.GetField("userDeck"));
    if (r->Deck) ApplyUnitLinkSync(d, r->Deck->Units);
    r->DeckAttackCount = DeckPower(r->Deck);
    return r;
}

// Built from local state without any JSON, so portrait, point, rank, tier, exp and guild keep
// their zero or empty defaults. Without loaded tables the id stays 0 and the name empty, and
// GetMySimpleDeck returns null, which DeckPower turns into 0.
std::shared_ptr<FairArenaUserChacheData> FairArenaUserChacheData::GetMyFairArenaUserChacheData() {
    auto r = std::make_shared<FairArenaUserChacheData>();
    if (qoTables* lt = RPro::LT(); lt && lt->Userinfo) {
        r->UserID = lt->Userinfo->ObjectID;
        r->Name = lt->Userinfo->NickName;
    }
    r->Deck = CFunc::GetMySimpleDeck(EUtil::BattleSlotMode::FairArena, 0);
    r->DeckAttackCount = DeckPower(r->Deck);
    return r;
}

MayhemBattleUser::MayhemBattleUser(const SocketJSONObject& d) {
    using R = MayhemBattleUser;
    ReadFields(d, *this, Req("userId", &R::UserID), Req("name", &R::Name), Req("pvpPoint", &R::Point));
    Deck = UnitAndSkillDeckData::GetUnitAndSkillDeckData(d.GetField("deck"));
    ReadFields(d, *this, Req("guildId", &R::GuildID), Req("guildName", &R::GuildName),
               Req("guildmarkIcon", &R::GuildMarkIcon), Req("guildmarkBackground", &R::GuildMarkBackground));
    if (Deck) ApplyUnitLinkSync(d, Deck->Units);
    DeckAttackCount = DeckPower(Deck);
}

// The profile is read from the outer object, beside "user" and not inside it, and stays null
// without a "profiles" key.
MayhemBattleUserData::MayhemBattleUserData(const SocketJSONObject& d) {
    User = std::make_shared<MayhemBattleUser>(Member(d, "user"));
    UserProfile = Profiles(d);
}

MayhemRecordData::MayhemRecordData(const SocketJSONObject& d) {
    using R = MayhemRecordData;
    ReadFields(d, *this, Req("id", &R::ID), Req("winType", &R::WinType), Req("point", &R::Point));
    if (JsonPtr list = d.GetField("players")) {
        // Filled aside and moved in at the end, so Players has a value only once each entry has
        // been read. A missing key leaves the optional empty, while an empty array gives a vector
        // of size zero.
        std::vector<std::shared_ptr<MayhemBattleUserData>> players;
        for (const auto& e : list->list()) {
            if (IsAbsent(e)) throw RecordParseError("key \"players\" holds no object");
            players.push_back(std::make_shared<MayhemBattleUserData>(*e));
        }
        Players = std::move(players);
    }
    UpdateDateTime = CFunc::GetDateTime(d.GetField("updateTime"));
}

DualUserData::DualUserData(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = DualUserData;
    DualUserData read = *this;
    ReadFields(d, read, Opt("userId", &R::userId));
    // Without the key the member default NORMAL stays. The guard is needed because GetFieldInt
    // would otherwise put its fallback 0 in place of that default.
    if (d.HasField("userType"))
        read.userType = static_cast<EUtil::MultiplayPlayerType>(d.GetFieldInt("userType", 0));
    ReadFields(d, read, Opt("name", &R::name), Lenient("portrait", &R::portrait), Lenient("exp", &R::exp),
               Lenient("level", &R::level), Lenient("point", &R::point));
    if (d.HasField("userDeck"))
        read.userDeck = UnitAndSkillDeckData::GetUnitAndSkillDeckData(d.GetField("userDeck"));
    if (read.userDeck) ApplyUnitLinkSync(d, read.userDeck->Units);
    *this = std::move(read);
}

CustomArenaPlayerData::CustomArenaPlayerData(const JsonPtr& data) {
    // Set before the absence test, so that an entry built from absent data also holds the earliest
    // date. The copy made below starts from the same value.
    endTime = base::DateTime::MinValue();
    if (IsAbsent(data)) return;
    const auto& d = *data;
    using R = CustomArenaPlayerData;
    CustomArenaPlayerData read = *this;
    ReadFields(d, read, Opt("ticketId", &R::ticketId), Opt("lock", &R::isLock), Opt("friend", &R::isFriend));
    if (JsonPtr end = d.GetField("endTime")) {
        // Only a parse error of this one date is absorbed, so the rest of the player entry is
        // still read. Any other exception leaves the constructor.
        try {
            read.endTime = DateTimeOf(*end, "endTime");
        } catch (const RecordParseError&) {
            read.endTime = base::DateTime::MinValue();  // a text that is no date reads the earliest
        }
    }
    read.status = static_cast<EUtil::CUSTOM_ARENA_PLAYER_STATUS>(d.GetFieldInt("status", 0));
    // user and guild stay null unless their keys are there, so readers have to test both.
    if (d.HasField("user")) read.user = std::make_shared<DualUserData>(d.GetField("user"));
    if (d.HasField("guild")) read.guild = std::make_shared<SimpleGuildData>(d.GetField("guild"));
    *this = std::move(read);
}

// One side is put together from three nested objects: "guild" and "arena" give the figures, "user"
// the start info and the deck. The area is passed on to the start info reader and has no other
// effect here.
std::shared_ptr<ArenaRecordPlayerInfo> ArenaRecordPlayerInfo::GetArenaRecordPlayerInfo(
    const JsonPtr& data, BattleCommon::BattleArea area) {
    if (IsAbsent(data)) return nullptr;
    const auto& d = *data;
    using R = ArenaRecordPlayerInfo;
    auto r = std::make_shared<R>();
    const SocketJSONObject& guild = Member(d, "guild");
    ReadFields(guild, *r, Req("guildId", &R::GuildID), Req("guildName", &R::GuildName),
               Req("guildmarkIcon", &R::GuildMarkIcon), Req("guildmarkBackground", &R::GuildMarkBackground));
    const SocketJSONObject& arena = Member(d, "arena");
    ReadFields(arena, *r, Req("score", &R::Score), Req("win", &R::Win), Req("lose", &R::Lose),
               Req("tier", &R::Tier), Req("point", &R::ArenaPoint), Req("ranking", &R::Ranking),
               Req("totalWin", &R::TotalWin), Req("totalLose", &R::TotalLose));
    ReadFields(d, *r, Req("mode", &R::mode));
    const SocketJSONObject& user = Member(d, "user");
    auto& tablesOf = ArenaRecordServices::hooks().battleTables;
    // An unset hook and a hook that returns null are treated alike: both end in the exception
    // below, because the start info reader takes the tables by reference.
    const BattleCommon::IBattleTables* tables = tablesOf ? tablesOf() : nullptr;
    if (!tables) throw RecordParseError("no battle tables to read an arena record side");
    auto start = BattleCommon::GameLogic_Common::GetBattleUserStartInfo(user, area, *tables);
    // The battle rules report failure through a result object. It is turned into RecordParseError
    // here, so callers of the record readers have one kind of error to handle.
    if (!start.Ok()) throw RecordParseError("key \"user\": " + start.Error);
    r->StartInfo = start.Value;
    // Only there to satisfy ReadBattleDeck; the value is dropped, as this record has no field for
    // it.
    int32_t symbol = 0;
    const SocketJSONObject& deck = Member(user, "userDeck");
    ReadBattleDeck(deck, r->battleUserUnits, r->battleUserSkills, symbol);
    ApplyUnitLinkSync(user, r->battleUserUnits);
    r->PowerPoint = ArenaDeckPower::Of(r->battleUserUnits, r->battleUserSkills, false);
    r->UserProfile = Profiles(d);
    return r;
}

std::shared_ptr<UserArenaRecordData> UserArenaRecordData::GetUserArenaRecordData(const JsonPtr& data,
                                                                                 bool my) {
    if (IsAbsent(data)) return nullptr;
    const auto& d = *data;
    using R = UserArenaRecordData;
    auto r = std::make_shared<R>();
    ReadFields(d, *r, Req("id", &R::ID));
    r->My = my;
    const auto players = Member(d, "players").list();
    if (players.size() < 2) throw RecordParseError("key \"players\" holds fewer than two sides");
    // Left is the first entry and Right the second, whatever the value of my, which is merely
    // stored. Entries after the second are ignored. PlayType, ReplayPlayType and Custom are not
    // read here and keep their defaults.
    r->Left = ArenaRecordPlayerInfo::GetArenaRecordPlayerInfo(players[0], BattleCommon::BattleArea::My);
    r->Right = ArenaRecordPlayerInfo::GetArenaRecordPlayerInfo(players[1], BattleCommon::BattleArea::Enemy);
    if (!r->Left || !r->Right) throw RecordParseError("key \"players\" holds no side");
    ReadFields(d, *r, Req("reason", &R::FinishReason), Req("addPoint", &R::AddPoint));
    const SocketJSONObject& created = Member(d, "createTime");
    r->PlayTime = created.IsString() ? DateTimeOf(created, "createTime") : base::DateTime::MinValue();
    ReadFields(d, *r, Req("winType", &R::WinType), Req("mode", &R::mode), Req("ticketId", &R::TicketId),
               Req("version", &R::Version), Req("replayCategory", &R::ReplayCategory),
               Req("replayName", &R::ReplayName));
    return r;
}

}  // namespace qoDB

TOV_HOOK_STRUCT("ArenaRecordServices::Hooks", qoDB::ArenaRecordServices::hooks(), battleTables);

// Joins two sources: the saved slot says what stands where, and the owned unit or skill gives its
// present grade and level. The deck thus follows later upgrades without being saved again. Null
// means no tables or no saved slot, whereas a slot with nothing usable in it gives an empty deck.
std::shared_ptr<qoDB::UnitAndSkillDeckData> CFunc::GetMySimpleDeck(EUtil::BattleSlotMode mode, int32_t slot) {
    qoTables* lt = RPro::LT();
    auto saved = lt ? lt->GetDeckSlot(mode, slot) : nullptr;
    if (!saved) return nullptr;
    auto deck = std::make_shared<qoDB::UnitAndSkillDeckData>();
    deck->SkillSymbolID = static_cast<int32_t>(saved->Symbol);
    for (const auto& placed : saved->Units) {
        // lt cannot be null here, because saved is non-null only if lt was.
        auto owned = placed ? lt->GetUnit(placed->UnitID) : nullptr;
        // Empty places and units no longer owned are left out, so the position has to be taken
        // from Pos and not from the index. If positions 1, 2 and 3 are saved and the unit at 2 is
        // gone, Units has two entries with Pos 1 and 3.
        if (!owned) continue;
        auto unit = std::make_shared<qoDB::BattleUserUnit>();
        unit->Costume = owned->costumeID;
        unit->unitSlots.ID = owned->UnitID;
        unit->unitSlots.Grade = owned->Grade;
        unit->unitSlots.Level = owned->Level;
        unit->unitSlots.Pos = placed->Pos;
        unit->unitSlots.IsSync = owned->IsSync;
        unit->unitSlots.syncLevel = owned->syncLevel;
        deck->Units.push_back(std::move(unit));
    }
    for (const auto& placed : saved->Skills) {
        auto owned = placed ? lt->GetMySkill(placed->SkillID) : nullptr;
        if (!owned) continue;
        auto spell = std::make_shared<qoDB::BattleUserSkill>();
        spell->grade = owned->Grade;
        spell->level = owned->Level;
        spell->pos = placed->Pos;
        spell->skillId = owned->SkillID;
        deck->Skills.push_back(std::move(spell));
    }
    return deck;
}
