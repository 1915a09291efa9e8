/*
 * Turns guild and guild-war reply objects into state records, mostly through constructors that
 * read fields by key and build nested records from nested objects. The anonymous helpers cover
 * number lists and dates that may not be strings. A list entry that cannot be used raises
 * RecordParseError, so the record under construction never comes into being. A full camp keeps its
 * deck and its reported unit health apart, and they are joined only when the defenders' start
 * states are asked for. The two static accessors at the end hold field state that the guild-war
 * field functions clear and reset.
 */
#include "state/GuildRecords.h"

#include <algorithm>

#include "enums/SocialEnums.h"
#include "enums/UnitEnums.h"
#include "state/GuildWarRecords.h"
#include "state/LoginRecords.h"
#include "data/StateServices.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// Keeps the order and any duplicates of the reply. A null entry throws instead of being skipped,
// so a caller gets the whole list or none of it.
std::vector<int32_t> IntList(const SocketJSONObject& data, std::string_view key) {
    std::vector<int32_t> out;
    for (const auto& entry : Member(data, key).list()) {
        if (!entry) throw RecordParseError("key \"" + std::string(key) + "\" holds no number");
        out.push_back(IntOf(*entry, key));
    }
    return out;
}

// "date-time or min": a value that is no string reads the earliest date.
base::DateTime GuildDateTimeOrMin(const SocketJSONObject& data, std::string_view key) {
    const SocketJSONObject& value = Member(data, key);
    return value.IsString() ? DateTimeOf(value, key) : base::DateTime::MinValue();
}

}  // namespace

SimpleGuildData::SimpleGuildData(const JsonPtr& data) {
    // Absent data is accepted and leaves the defaults: id 0, an empty name and marks 0.
    if (IsAbsent(data)) return;
    using R = SimpleGuildData;
    // The fields go into a copy that is assigned back in one step, so this object never holds a
    // half-read set.
    SimpleGuildData read = *this;
    ReadFields(*data, read, Lenient("guildId", &R::guildId), Opt("guildName", &R::guildName),
               Lenient("guildmarkIcon", &R::guildMarkIcon), Lenient("guildmarkBackground", &R::guildMarkBG));
    *this = read;
}

GuildBattleStateInfo::GuildBattleStateInfo(const SocketJSONObject& data) {
    using R = GuildBattleStateInfo;
    ReadFields(data, *this, Req("seasonId", &R::seasonId), Req("state", &R::state));
    // Read on its own between the two field groups because a non-string value must fall back to
    // the earliest date.
    remainTime = GuildDateTimeOrMin(data, "remainTime");
    ReadFields(data, *this, Opt("engage", &R::engage));
}

GuildBattleMemberData::GuildBattleMemberData(const SocketJSONObject& data) {
    using R = GuildBattleMemberData;
    ReadFields(data, *this, Req("userId", &R::UserID), Req("name", &R::Name), Req("exp", &R::Exp),
               Req("portrait", &R::Portrait), Req("guildId", &R::GuildID), Req("guildName", &R::GuildName),
               Req("guildmarkIcon", &R::GuildMarkIcon), Req("guildmarkBackground", &R::GuildMarkBackground),
               Req("joinState", &R::JoinState), Req("campId", &R::CampID),
               Req("battlePower", &R::BattlePower), Req("score", &R::Score));
}

// Every field is a plain value or a string, so the new record shares nothing with the source and
// later changes to one do not show in the other.
std::shared_ptr<GuildBattleMemberData> GuildBattleMemberData::Copy(const GuildBattleMemberData& member) {
    return std::make_shared<GuildBattleMemberData>(member);
}

GuildBattleUnitInfo::GuildBattleUnitInfo(const SocketJSONObject& data) {
    ReadFields(data, *this, Lenient("unitId", &GuildBattleUnitInfo::unitId),
               Req("hp", &GuildBattleUnitInfo::hp));
}

// Uses the same clock that IsRegenUser compares with, so the rebuild end computed here and the
// later check agree.
GuildBattleCampBaseData::GuildBattleCampBaseData(const SocketJSONObject& data, bool simple)
    : GuildBattleCampBaseData(data, simple, StateServices::LocalNow()) {}

GuildBattleCampBaseData::GuildBattleCampBaseData(const SocketJSONObject& data, bool simple,
                                                 base::DateTime now)
    : isSimple(simple) {
    using R = GuildBattleCampBaseData;
    int32_t campState = 0, sign = 0;
    campId = data.GetFieldInt("campId", 0);
    campState = data.GetFieldInt("state", 0);
    campLife = Float(data, "campLife");
    userId = Long(data, "userId");
    sign = data.GetFieldInt("opSign", 0);
    // The casts do not check the range: a number without an enumerator is stored as it came and
    // simply matches no named state or sign.
    state = static_cast<EUtil::GUILD_BATTLE_CAMP_STATE>(campState);
    opSign = static_cast<EUtil::GUILD_BATTLE_CAMP_OP_SIGN>(sign);
    // Turns seconds left into a fixed end time: with now at 12:00:00 and regenLeftSec 90 the end
    // is 12:01:30. With 0 the end is now itself.
    regenLeftTime = now.AddSeconds(data.GetFieldInt("regenLeftSec", 0));
    // A simple camp ends here, with campDeck null and unitInfo without a value, and the keys below
    // are not looked up for it.
    if (isSimple) return;
    ReadFields(data, *this, Lenient("campPower", &R::campPower));
    campDeck = std::make_shared<GuildBattleCampDeckData>(Member(data, "campDeck"));
    std::vector<std::shared_ptr<GuildBattleUnitInfo>> units;
    for (const auto& entry : Member(data, "unitInfo").list()) {
        if (!entry) throw RecordParseError("key \"unitInfo\" holds no unit");
        units.push_back(std::make_shared<GuildBattleUnitInfo>(*entry));
    }
    // Set only after the whole list was read. An empty list still gives unitInfo a value, which
    // keeps a full camp without reports distinct from a simple one.
    unitInfo = std::move(units);
}

// Walks the deck and looks up each unit's health in unitInfo by unit id, where the first match
// wins. With deck units 11 and 12 and a report of 0 for 12, the ratios are 1 and 0; a unit at 0 is
// still listed, so the caller decides what to do with it.
std::vector<BattleUnitStartInfo> GuildBattleCampBaseData::GetBattleUnitStartInfos() const {
    std::vector<BattleUnitStartInfo> out;
    if (!campDeck || !campDeck->deck) return out;
    for (const auto& unit : campDeck->deck->Units) {
        // Null units give no entry, so the result can be shorter than the deck and its indexes
        // need not equal deck positions.
        if (!unit) continue;
        BattleUnitStartInfo info;
        info.UnitID = unit->unitSlots.ID;
        info.HpRatio = 1;
        if (unitInfo)
            for (const auto& state : *unitInfo)
                if (state && state->unitId == info.UnitID) {
                    info.HpRatio = state->hp;
                    break;
                }
        info.IsEnemy = true;
        out.push_back(info);
    }
    return out;
}

GuildBattleCampDeckData::GuildBattleCampDeckData(const SocketJSONObject& data) {
    deck = UnitAndSkillDeckData::GetUnitAndSkillDeckData(data.GetField("deck"));
    // Runs only when a deck was produced, as the sync works on the deck's units. The key is "link"
    // here but "unitLink" for a member's defence deck.
    if (deck) ApplyUnitLinkSync(data, deck->Units, "link");
}

GuildBattleUserDeckDetail::GuildBattleUserDeckDetail(const SocketJSONObject& data) {
    deck = UnitAndSkillDeckData::GetUnitAndSkillDeckData(data.GetField("deck"));
    if (deck) ApplyUnitLinkSync(data, deck->Units, "unitLink");
}

// Reads the keys in a fixed order, so when several are bad the exception names the first one
// reached.
GuildBattleInfo::GuildBattleInfo(const SocketJSONObject& data) {
    using R = GuildBattleInfo;
    ReadFields(data, *this, Req("guildId", &R::GroupID), Req("seasonId", &R::SeasonID),
               Req("seasonState", &R::SeasonState), Req("seasonJoin", &R::SeasonJoin));
    RemainTime = GuildDateTimeOrMin(data, "remainTime");
    ReadFields(data, *this, Req("myScore", &R::MyScore), Req("matchNo", &R::MatchNo),
               Req("matchGroup", &R::MatchGroup));
    MyDeck = UnitAndSkillDeckData::GetUnitAndSkillDeckData(data.GetField("myDeck"));
    for (const auto& e : Member(data, "members").list()) {
        if (IsAbsent(e)) throw RecordParseError("key \"members\" holds no object");
        Members.push_back(std::make_shared<GuildBattleMemberData>(*e));
    }
    BuffIDs = IntList(data, "buffs");
    // Takes the record type from the target list's pointer type, so one lambda builds both the
    // match results and the season results. It needs the complete result types, which the guild
    // records header only forward-declares.
    auto results = [&](std::string_view key, auto& list) {
        using T = typename std::decay_t<decltype(list)>::value_type::element_type;
        for (const auto& e : Member(data, key).list()) {
            if (IsAbsent(e)) throw RecordParseError("key \"" + std::string(key) + "\" holds no object");
            list.push_back(std::make_shared<T>(*e));
        }
    };
    results("preResults", PreResults);
    results("curResults", CurResults);
    results("seasonResults", SeasonResults);
}

TC_GuildBattleCampBase::TC_GuildBattleCampBase(const SocketJSONObject& data) {
    // The user parser reports failure through this string, and it is turned into an exception
    // here. A null user without an error is kept; AtkNfy and the camp update skip such an entry.
    std::string error;
    user = UserSimpleData::GetUserSimpleData(data.GetField("user"), &error);
    if (!error.empty()) throw RecordParseError("key \"user\": " + error);
    // Always read as a simple camp, so GetBattleUnitStartInfos on it returns an empty list.
    camp = std::make_shared<GuildBattleCampBaseData>(Member(data, "camp"), true);
}

GuildBattleMatchData::GuildBattleMatchData(const SocketJSONObject& data) {
    using R = GuildBattleMatchData;
    ReadFields(data, *this, Lenient("seasonId", &R::seasonId), Req("matchId", &R::matchId),
               Lenient("matchNo", &R::matchNo), Lenient("matchGroup", &R::matchGroup),
               Req("guildId", &R::guildId));
    winType = static_cast<EUtil::GUILD_BATTLE_WIN_TYPE>(data.GetFieldInt("winType", 0));
    ReadFields(data, *this, Lenient("totalPower", &R::totalPower), Lenient("totalScore", &R::totalScore));
}

std::shared_ptr<GuildBase> ConversionGuildBase(const SocketJSONObject& data) {
    using R = GuildBase;
    auto r = std::make_shared<R>();
    ReadFields(data, *r, Req("id", &R::id), Req("name", &R::name), Req("masterUserId", &R::masterUserId),
               Req("masterName", &R::masterName), Req("point", &R::point), Opt("donation", &R::donation),
               Req("pointUpdateTime", &R::pointUpdateTime), Req("markIcon", &R::markIcon),
               Req("markBackground", &R::markBackground), Req("joinMethod", &R::joinMethod),
               Req("joinRestriction", &R::joinRestriction),
               Req("joinRestrictionValue", &R::joinRestrictionValue), Req("introduce", &R::introduce),
               Req("notice", &R::notice), Req("memberNum", &R::memberNum));
    // Only exactly 1 counts as registered; a 2 would read as false, unlike the war records' flags,
    // where any non-zero number is true.
    r->battleRegister = data.GetFieldInt("battleRegister", 0) == 1;
    ReadFields(data, *r, OptOr("joinRegister", &R::gType, EUtil::GuildJoinRequestStatusType::NotJoin));
    return r;
}

TC_GuildBattleMatchData::TC_GuildBattleMatchData(const SocketJSONObject& data) {
    // Guild and match are independent: an absent one leaves its pointer null, so users of this
    // record must check both.
    if (JsonPtr g = data.GetField("guild"); !IsAbsent(g)) guild = ConversionGuildBase(*g);
    if (JsonPtr m = data.GetField("match"); !IsAbsent(m)) match = std::make_shared<GuildBattleMatchData>(*m);
}

TC_GuildBattleUserUnit::TC_GuildBattleUserUnit(const SocketJSONObject& data) {
    for (int32_t id : IntList(data, "skillSymbolIds"))
        skillSymbolds.push_back(static_cast<EUtil::SkillDeckType>(id));
    useUnits = IntList(data, "useUnits");
}

bool TC_GuildBattleUserUnit::UseUnitCheck(int32_t unitId) const {
    return std::find(useUnits.begin(), useUnits.end(), unitId) != useUnits.end();
}

// Casts the id to the type of the stored list, so the comparison is by number and an id without an
// enumerator can still match.
bool TC_GuildBattleUserUnit::UseSkillSymbolId(int32_t skillSymbolId) const {
    return std::find(skillSymbolds.begin(), skillSymbolds.end(),
                     static_cast<EUtil::SkillDeckType>(skillSymbolId)) != skillSymbolds.end();
}

// Returns the one shared pointer by reference, so assigning through it replaces the deck for all
// callers. It starts null and becomes null again in ClearGuildBattleFieldInfo, so check it before
// use.
std::shared_ptr<TC_GuildBattleUserUnit>& GuildBattleFieldInfos::useMyDeck() {
    static std::shared_ptr<TC_GuildBattleUserUnit> deck;
    return deck;
}

int32_t& GuildBattleFieldInfos::BattleKey() {
    static int32_t key = -1;
    return key;
}

}  // namespace qoDB
