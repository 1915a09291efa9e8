// The guild-war field model: process-wide values that outlive the battlefield screens.
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "data/StateServices.h"

namespace qoDB {

using FI = GuildBattleFieldInfos;

// This and the accessors below each own one function-local static, created on the first call and
// returned by reference. Writing through the reference changes the value for every caller.
bool& FI::IsFieldEnterSubPossible() {
    static bool possible = false;
    return possible;
}
GuildBattleInfo::GuildBattleState& FI::guildBattleState() {
    static GuildBattleInfo::GuildBattleState state = GuildBattleInfo::GuildBattleState::Ready;
    return state;
}
base::DateTime& FI::guildBattleStateRemainTime() {
    static base::DateTime end;
    return end;
}
std::shared_ptr<TC_GuildBattleMatchData>& FI::myGuild() {
    static std::shared_ptr<TC_GuildBattleMatchData> g;
    return g;
}
std::shared_ptr<TC_GuildBattleMatchData>& FI::enemyGuild() {
    static std::shared_ptr<TC_GuildBattleMatchData> g;
    return g;
}
// No value means the field is not open, while an empty map means it is open without camps. The
// functions below test for the value before touching the map.
std::optional<FI::Camps>& FI::myGuildCamps() {
    static std::optional<Camps> camps;
    return camps;
}
std::optional<FI::Camps>& FI::enemyGuildCamps() {
    static std::optional<Camps> camps;
    return camps;
}
std::optional<FI::RegenTimes>& FI::myCampRegenEndTime() {
    static std::optional<RegenTimes> times;
    return times;
}
std::optional<FI::RegenTimes>& FI::enemyCampRegenEndTime() {
    static std::optional<RegenTimes> times;
    return times;
}

// Drops the maps themselves instead of emptying them, so lookups answer null or 0 afterwards. A
// camp record that a caller still holds through a shared pointer stays alive but is no longer part
// of the field.
void FI::ClearGuildBattleFieldInfo() {
    myGuildCamps().reset();
    enemyGuildCamps().reset();
    myCampRegenEndTime().reset();
    enemyCampRegenEndTime().reset();
    myGuild().reset();
    enemyGuild().reset();
    useMyDeck().reset();
}

void FI::ResetForTests() {
    ClearGuildBattleFieldInfo();
    BattleKey() = -1;
    IsFieldEnterSubPossible() = false;
    guildBattleState() = GuildBattleInfo::GuildBattleState::Ready;
    guildBattleStateRemainTime() = base::DateTime();
}

// Looks up by map key. Null can mean a closed field, an unknown key or a null entry, and the
// caller cannot tell which.
std::shared_ptr<TC_GuildBattleCampBase> FI::GetTCGuildBattleCampBaseData(bool my, int32_t idx) {
    const auto& camps = my ? myGuildCamps() : enemyGuildCamps();
    if (!camps) return nullptr;
    auto it = camps->find(idx);
    return it == camps->end() ? nullptr : it->second;
}

int32_t FI::EnemyFocusCount() {
    const auto& camps = enemyGuildCamps();
    if (!camps) return 0;
    int32_t n = 0;
    for (const auto& [id, entry] : *camps)
        if (entry && entry->camp && entry->camp->opSign == EUtil::GUILD_BATTLE_CAMP_OP_SIGN::FOCUS) ++n;
    return n;
}

// With a limit of 3, counts 0 to 2 allow another focus and 3 does not. A field without enemy camps
// counts 0 and so answers true.
bool FI::IsSetFocusPossible() {
    return EnemyFocusCount() < MAX_FOCUS_COUNT;
}

int32_t FI::AtkNfy(EUtil::GUILD_BATTLE_CAMP_STATE changeState, int64_t defenceUserId, bool& my) {
    // Cleared first, so no match also leaves false, the same as an enemy hit. Callers must check
    // the returned id for 0 before using it.
    my = false;
    for (bool side : {true, false}) {
        auto& camps = side ? myGuildCamps() : enemyGuildCamps();
        if (!camps) continue;
        for (auto& [id, entry] : *camps) {
            if (!entry || !entry->user || !entry->camp || entry->user->userId != defenceUserId) continue;
            my = side;
            // Changes the shared record in place, so anyone holding this camp sees the new state.
            entry->camp->state = changeState;
            return entry->camp->campId;
        }
    }
    return 0;
}

int32_t FI::UpdateTCGuildBattleCampBaseDataFromUserID(const std::shared_ptr<GuildBattleCampBaseData>& campBase,
                                                     bool& my) {
    my = false;
    if (!campBase) return 0;
    for (bool side : {true, false}) {
        auto& camps = side ? myGuildCamps() : enemyGuildCamps();
        if (!camps) continue;
        for (auto& [id, entry] : *camps) {
            if (!entry || !entry->user || !entry->camp) continue;
            // Both the user and the camp id must match. With user 70 stored at camp 3, a record
            // for user 71 at camp 3 changes nothing and gives 0.
            if (entry->user->userId != campBase->userId || entry->camp->campId != campBase->campId) continue;
            my = side;
            // Swaps in the caller's record without copying it; the entry's user and buffs stay.
            // The id returned next is the map key, while AtkNfy returns the camp's own campId.
            entry->camp = campBase;
            return id;
        }
    }
    return 0;
}

// Needs the camp maps to be filled first, since a side without one is skipped. It only adds or
// overwrites times and removes none.
void FI::AllRegenTimeRegiter() {
    for (bool side : {true, false}) {
        const auto& camps = side ? myGuildCamps() : enemyGuildCamps();
        if (!camps) continue;
        for (const auto& [id, entry] : *camps)
            if (entry && entry->camp && entry->camp->state == EUtil::GUILD_BATTLE_CAMP_STATE::DESTORY)
                InsertRegenUser(side, entry->camp->campId, entry->camp->regenLeftTime);
    }
}

void FI::InsertRegenUser(bool my, int32_t idx, base::DateTime endTime) {
    auto& times = my ? myCampRegenEndTime() : enemyCampRegenEndTime();
    // The map is created by the first insert; a later insert for the same camp replaces its time.
    if (!times) times.emplace();
    (*times)[idx] = endTime;
}

base::DateTime FI::GetUserRegenEndTime(bool my, int32_t idx) {
    const auto& times = my ? myCampRegenEndTime() : enemyCampRegenEndTime();
    if (!times) return base::DateTime();
    auto it = times->find(idx);
    return it == times->end() ? base::DateTime() : it->second;
}

// The end itself still counts: with an end of 12:01:30 the answer is true at 12:01:30 and false
// one second later. Without an entry the comparison is with a default DateTime. Expired entries
// are not removed here.
bool FI::IsRegenUser(bool my, int32_t idx) {
    return StateServices::LocalNow() <= GetUserRegenEndTime(my, idx);
}

void FI::RemoveInviteUser(bool my, int32_t idx) {
    auto& times = my ? myCampRegenEndTime() : enemyCampRegenEndTime();
    if (times) times->erase(idx);
}

}  // namespace qoDB
