/*
 * Answers questions about a GameMode and scales a unit's stats for it. SetRTStatRevision ties the
 * helpers together: RTRevisionType picks the row type, the caller's lookup fetches the row, and
 * the 64-bit and float scalers apply it. Events and rows come in as arguments; the state kept here
 * is the pair of mask materials.
 */
#include "battle/client/BattleModeRules.h"

#include <string_view>

#include "base/CsFormat.h"
#include "enums/ContentEnums.h"
#include "data/ResourceLoader.h"
#include "data/qoLocalization.h"
#include "engine/Material.h"
#include "state/EventRecords.h"

namespace BattleClient::BattleModeRules {

std::optional<int32_t> ClosingNoSpellEventMinutes(GameMode mode,
                                                  const std::vector<std::shared_ptr<qoDB::EventInfo>>* events,
                                                  base::DateTime now) {
    if ((mode != GameMode::NoSpellArena && mode != GameMode::NoSpellArnea_AI) || !events) return std::nullopt;
    for (const auto& ev : *events) {
        if (!ev || !ev->Data || ev->Data->EventType != EUtil::EventDataType::NoSpellArena) continue;
        const bool open = ev->StartTime <= now ? (ev->CloseTime > now || ev->Forever) : ev->Forever;
        if (!open) continue;
        // Being open is judged by CloseTime, the minutes by EndTime. 4 minutes 50 seconds gives 4
        // and 30 seconds gives 0, so 0 is a real answer, unlike none. The first open event settles
        // it, even when a later one ends sooner.
        const double left = (ev->EndTime - now).TotalMinutes();
        if (left >= 0 && left < 5) return static_cast<int32_t>(left);
        return std::nullopt;
    }
    return std::nullopt;
}

bool IsBattleSceneName(std::string_view name) {
    return name == "Battle_Amode" || name == "Battle_Bmode" || name == "Battle_Cmode" || name == "Raid";
}

bool IsAutoMode(GameMode mode, int32_t aiID, const std::function<std::optional<bool>(int32_t)>& storyAuto) {
    switch (static_cast<int32_t>(mode)) {
        case 1:
        case 2:
        case 6:
        case 9:
        case 10:
        case 11:
        case 12:
        case 13:
        case 19:
        case 20:
        case 22:
        case 110:
            return false;
        default:
            break;
    }
    // Outside the listed modes the answer is true unless a story row says false: no AI id, no
    // lookup and no row each count as auto.
    if (aiID <= 0) return true;
    if (!storyAuto) return true;
    return storyAuto(aiID).value_or(true);
}

bool IsFullAutoMode(GameMode mode) {
    return mode == GameMode::AsyncPvpAttack || mode == GameMode::InfinityTower;
}
bool IsFixedSpeed(GameMode mode) {
    return mode == GameMode::WorldRaid;
}

bool IsPvpMode(GameMode mode) {
    switch (mode) {
        case GameMode::RealTimePvP:
        case GameMode::RealTimeAsyncPvP:
        case GameMode::FairArena:
        case GameMode::FairArenaAsync:
        case GameMode::AsyncPvpAttack:
        case GameMode::NoSpellArena:
        case GameMode::NoSpellArnea_AI:
        case GameMode::RelationArena:
            return true;
        default:
            return false;
    }
}

// Undoes GetPvpSkillDeckIndex when given the same slot: in slot 2, 20345 becomes 345, and 345
// turns back into 20345. AsyncPvpAttack counts as PvP but its cards keep their plain numbers.
int32_t GetPvpSkillSymbol(GameMode mode, int32_t skillIndex, int32_t slotIndex) {
    if (IsPvpMode(mode) && mode != GameMode::AsyncPvpAttack) return skillIndex - slotIndex * 10000;
    return skillIndex;
}

int32_t GetPvpSkillDeckIndex(GameMode mode, int32_t symbol, int32_t slotIndex) {
    if (IsPvpMode(mode) && mode != GameMode::AsyncPvpAttack) return symbol + slotIndex * 10000;
    return symbol;
}

bool IsAiSkillType(int32_t type, int32_t compare) {
    return (type & compare) > 0;
}

int32_t GetStatRevisionValue(int32_t revision, float value) {
    const auto result = static_cast<int32_t>(value * static_cast<float>(revision) / 10000.0f);
    // 5 at revision 1000 is 0.5, cut to 0 and raised to 1, so a positive value never drops to
    // nothing; 0 stays 0.
    return value > 0 && result < 1 ? 1 : result;
}

int64_t GetStatRevisionValue64(int32_t revision, int64_t value) {
    // Split so the product cannot overflow: value = q * 10000 + r.
    const int64_t q = value / 10000;
    const int64_t r = value % 10000;
    // 25000 at revision 8000 splits into q 2 and r 5000, giving 16000 + 4000 = 20000. Only the r
    // part is cut, so the result matches dividing the full product.
    const int64_t result = q * revision + (r * revision) / 10000;
    return value > 0 && result < 1 ? 1 : result;
}

// In these modes the other side's type is the own side's plus 10. Only InfinityTower has a type
// for monsters, and there mine doesn't matter.
std::optional<int32_t> RTRevisionType(GameMode mode, bool mine, bool monster) {
    switch (mode) {
        case GameMode::InfinityTower:
            if (monster) return 21;
            return mine ? 1 : 11;
        case GameMode::AsyncPvpAttack:
            if (monster) return std::nullopt;
            return mine ? 2 : 12;
        case GameMode::GuildRaid:
            if (monster) return std::nullopt;
            return mine ? 3 : 13;
        case GameMode::MayHemArena:
            if (monster) return std::nullopt;
            return mine ? 4 : 14;
        case GameMode::WorldRaid:
            if (monster) return std::nullopt;
            return mine ? 5 : 15;
        default:
            return std::nullopt;
    }
}

void SetRTStatRevision(GameMode mode, bool mine, int32_t job, bool monster, int64_t& hp, int32_t& ap,
                       const RevisionLookup& rows) {
    const auto type = RTRevisionType(mode, mine, monster);
    // Without a type, a lookup or a row, hp and ap keep the values passed in.
    if (!type || !rows) return;
    const auto row = rows(*type, job);
    if (!row) return;
    hp = GetStatRevisionValue64(row->HpRev, hp);
    ap = GetStatRevisionValue(row->ApRev, static_cast<float>(ap));
}

std::string GetBattleSubOrderText(int32_t type) {
    if (type == 0) return {};
    // Type 3 asks for the key Txt_GuildBattle_Strategy_03.
    return qoLocalization::Get(base::CsFormat::Format("Txt_GuildBattle_Strategy_0{0}", type));
}

namespace {
engine::MaterialPtr matCh_S;
engine::MaterialPtr matCh_S_Gray;

const engine::MaterialPtr& KeptMaterial(engine::MaterialPtr& kept, const char* name) {
    // A failed load leaves the slot empty, so the next call tries again.
    if (!kept && ResourceLoader::Load("material", name)) kept = engine::MakeMaterial(name);
    return kept;
}
}  // namespace

std::shared_ptr<engine::Material> GetCh_S_mat() {
    return KeptMaterial(matCh_S, "CharacterMask");
}

std::shared_ptr<engine::Material> GetCh_S_Gray_mat() {
    return KeptMaterial(matCh_S_Gray, "CharacterMask_Gray");
}

void ResetMaterialsForTests() {
    matCh_S.reset();
    matCh_S_Gray.reset();
}

}  // namespace BattleClient::BattleModeRules
