/*
 * Answers turn, unit, card and user queries for one battle and builds its starting state. The
 * lookups forward to GameData or scan its collections, and give null or an empty list while Data
 * is unset. InitBattleInfo sets the rule, then the users, then the blocks; InitUnitInfo has to
 * follow it, since units are placed on those blocks. InitUser fills TurnPhase with one entry per
 * turn table row, and the phase queries index that list. OnBlock and OnBlock_ write both sides of
 * a placement, the unit's position and the block's occupant.
 */
#include "battle/rules/BattleInfo.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/GameLogic_Common.h"

namespace BattleCommon {

// Turns count from 1, so a battle without Data is treated as being in its first turn.
int32_t BattleInfo::HalfTurn() const {
    return Data ? Data->CurrentHalfTurn() : 1;
}

// Clamps the index at both ends instead of failing. With phases {1, 1, 2}, index -1 gives 1 and
// index 5 gives 2; an empty list gives 0.
int32_t BattleInfo::PhaseAt(int64_t index) const {
    if (TurnPhase.empty()) return 0;
    if (index < 0) index = 0;
    if (index >= static_cast<int64_t>(TurnPhase.size())) return TurnPhase.back();
    return TurnPhase[static_cast<std::size_t>(index)];
}

// The last turn itself still counts as playable: with MaxTurn 10, turn 10 gives false and turn 11
// gives true.
bool BattleInfo::IsMaxTurn() const {
    return MaxTurn < HalfTurn();
}
int32_t BattleInfo::CurrentPhase() const {
    // Turns start at 1 and the list at 0, so turn 3 reads index 2.
    return PhaseAt(static_cast<int64_t>(HalfTurn()) - 1);
}
int32_t BattleInfo::BeforePhase() const {
    // Turn 1 has no predecessor; the floor at 0 makes it report its own phase.
    return PhaseAt(std::max<int64_t>(static_cast<int64_t>(HalfTurn()) - 2, 0));
}
int32_t BattleInfo::NextPhase() const {
    // The 1-based turn number is already the 0-based index of the following turn. In the last turn
    // the clamp in PhaseAt repeats the final phase.
    return PhaseAt(HalfTurn());
}

// Counts matches over the whole list, so a phase that occurs in separate stretches gets their sum.
int32_t BattleInfo::GetPhaseMaxTurn(int32_t phase) const {
    return static_cast<int32_t>(std::count(TurnPhase.begin(), TurnPhase.end(), phase));
}

// Counts how often the current phase occurs up to and including this turn. With phases {1, 1, 2,
// 2, 2}, turn 4 looks at the first four entries and gives 2.
int32_t BattleInfo::GetCurrentPhaseTurn() const {
    const int32_t current = CurrentPhase();
    // Beyond the last listed turn the range must stop at the end of the list, or the iterator
    // below would run past it.
    const auto limit = std::min<std::size_t>(static_cast<std::size_t>(HalfTurn()), TurnPhase.size());
    return static_cast<int32_t>(
        std::count(TurnPhase.begin(), TurnPhase.begin() + static_cast<std::ptrdiff_t>(limit), current));
}

int32_t BattleInfo::GetUnitCount(bool alive, TeamIndex teamIndex) {
    if (!Data) return 0;
    int32_t count = 0;
    for (const auto& unit : Data->UnitList()) {
        if (!unit->StartInfo || unit->StartInfo->TeamIndex != teamIndex) continue;
        // The comparison serves both modes: alive=true counts units that are not dead, alive=false
        // counts the dead ones.
        if (alive != unit->IsDie()) ++count;
    }
    return count;
}

// Goes by the current team, unlike GetUnitCount, so a unit that changed sides scores against the
// side it was on last.
int32_t BattleInfo::CheckWinScore(TeamIndex teamIndex) {
    if (!Data) return 0;
    int32_t count = 0;
    for (const auto& unit : Data->UnitList())
        if (unit->IsDie() && unit->CurrentInfo && unit->CurrentInfo->TeamIndex != teamIndex) ++count;
    return count;
}

BattleBlockInfo* BattleInfo::GetBlockInfo(int32_t id) const {
    return Data ? Data->GetBlockInfo(id) : nullptr;
}
BattleBlockInfo* BattleInfo::GetBlockInfo(float x, float z) const {
    return Data ? Data->GetBlockInfo(x, z) : nullptr;
}
BattleBlockInfo* BattleInfo::GetBlockInfo(float x, float z, BlockPosType type) const {
    return Data ? Data->GetBlockInfo(x, z, type) : nullptr;
}
BattleUnitInfo* BattleInfo::GetUnitInfo(int32_t originID) const {
    return Data ? Data->GetUnitInfo(originID) : nullptr;
}

// Units are keyed by origin id, so this is a linear search. If several units share a UnitID, the
// first in list order is returned.
BattleUnitInfo* BattleInfo::GetUnitInfoByUnitID(int32_t unitID) const {
    if (!Data) return nullptr;
    for (const auto& unit : Data->UnitList())
        if (unit->CurrentInfo && unit->CurrentInfo->UnitID == unitID) return unit.get();
    return nullptr;
}

// The pointers are borrowed: Data keeps ownership, so the list must not outlive it or the units in
// it.
std::vector<BattleUnitInfo*> BattleInfo::Units() const {
    std::vector<BattleUnitInfo*> result;
    if (!Data) return result;
    for (const auto& unit : Data->UnitList()) result.push_back(unit.get());
    return result;
}

std::vector<BattleUnitInfo*> BattleInfo::GetUnits(TeamIndex teamIndex) const {
    return Data ? Data->GetUnits(teamIndex) : std::vector<BattleUnitInfo*>{};
}

CardSkillInfo* BattleInfo::GetCardSkillInfo(int32_t originID) const {
    return Data ? Data->GetCardSkillInfo(originID) : nullptr;
}

CardSkillInfo* BattleInfo::GetCardSkillInfoBySkillID(int32_t skillID) const {
    if (!Data) return nullptr;
    for (const auto& [id, card] : Data->CardSkills)
        if (card && card->Skill && card->Skill->skillID == skillID) return card.get();
    return nullptr;
}

std::vector<CardSkillInfo*> BattleInfo::GetCardSkillInfos(TeamIndex teamIndex) const {
    return Data ? Data->GetCardSkillInfos(teamIndex) : std::vector<CardSkillInfo*>{};
}

BattleUserInfo* BattleInfo::GetUserInfo(int64_t userID) const {
    return Data ? Data->GetUserInfo(userID) : nullptr;
}
BattleUserInfo* BattleInfo::GetUserInfo(TeamIndex teamIndex) const {
    return Data ? Data->GetUserInfo(teamIndex) : nullptr;
}

std::vector<BattleUserInfo*> BattleInfo::GetUserInfos() const {
    std::vector<BattleUserInfo*> result;
    if (!Data) return result;
    for (const auto& [id, user] : Data->Users) result.push_back(user.get());
    return result;
}

std::shared_ptr<ChangeGameData> BattleInfo::GetChangeGameData() {
    return Data ? ChangeGameData::GetChangeGameData(*Data) : nullptr;
}
std::shared_ptr<ChangeGameData> BattleInfo::GetAllChangeGameData() {
    return Data ? ChangeGameData::GetAllChangeGameData(*Data) : nullptr;
}
std::shared_ptr<ChangeGameData> BattleInfo::GetChangeGameDataFromChangeValue(
    std::span<const GameDataChangeValue> values) {
    return Data ? ChangeGameData::GetChangeGameDataFromChangeValue(*Data, values) : nullptr;
}

void BattleInfo::OnBlock(int32_t unitOirignID, int32_t blockPos) {
    if (!Data) return;
    const auto unit = Data->GetUnitInfoPtr(unitOirignID);
    int32_t pos = blockPos;
    if (unit && unit->CurrentInfo) {
        // The mirrored position is used for the unit and for the block lookup below, so both sides
        // agree. No earlier block is cleared here, which is why later moves go through OnBlock_.
        pos = GameLogic_Common::GetReversePos(blockPos, MapData.BlockCount(), unit->CurrentInfo->TeamIndex);
        unit->CurrentInfo->SetPos(pos);
    }
    if (BattleBlockInfo* block = Data->GetBlockInfo(pos)) block->SetOnUnit(unit);
}

void BattleInfo::OnBlock_(int32_t unitOirignID, int32_t blockPos) {
    if (!Data) return;
    const auto unit = Data->GetUnitInfoPtr(unitOirignID);
    if (unit && unit->CurrentInfo) {
        BattleBlockInfo* current = Data->GetBlockInfo(unit->CurrentInfo->Pos());
        // The old block is released only if it still names this unit and the unit is alive, so
        // another unit's entry is not wiped. This must precede SetPos, which overwrites the old
        // position.
        if (current && current->OnUnit() == unit.get() && !unit->IsDie()) current->SetOnUnit(nullptr);
        unit->CurrentInfo->SetPos(blockPos);
    }
    if (BattleBlockInfo* block = Data->GetBlockInfo(blockPos)) block->SetOnUnit(unit);
}

void BattleInfo::AddCardSkill(std::shared_ptr<CardSkillInfo> card) {
    if (!Data || !card) return;
    // An id already present is refused rather than replacing the card in play.
    if (!Data->CardSkills.Add(card->OriginID, card)) return;
    Data->OnChange(GameDataChangeValue::Skills);
}

// Does not erase the card from CardSkills; it records the change on the state and flags the card
// with Skill_Delete. An unknown id records nothing.
void BattleInfo::RemoveCardSkill(int32_t skillOriginID) {
    if (!Data) return;
    CardSkillInfo* card = Data->GetCardSkillInfo(skillOriginID);
    if (!card) return;
    Data->OnChange(GameDataChangeValue::Skills);
    card->OnChange(ChangeValue::Skill_Delete);
}

// The copy constructor is deleted, so this is the way to duplicate a battle; a battle without Data
// clones to one without Data.
std::unique_ptr<BattleInfo> BattleInfo::Clone() const {
    auto copy = std::make_unique<BattleInfo>();
    copy->MaxTurn = MaxTurn;
    copy->TurnPhase = TurnPhase;
    copy->MapData = MapData.Clone();
    if (Data) copy->Data = Data->Clone();
    return copy;
}

BattleRandom& BattleInfo::Random() const {
    // One generator per thread, seeded once with 0. Its sequence runs on between calls instead of
    // restarting.
    static thread_local BattleRandom fallback(0);
    return Data && Data->Context ? Data->Context->Random : fallback;
}

namespace GameLogic_Common {

std::unique_ptr<BattleInfo> InitBattleInfo(const GameStartInfo& startInfo, BattleDataBase& database) {
    auto info = std::make_unique<BattleInfo>();
    info->Data = std::make_unique<GameData>(database.ContextPtr());
    info->Data->Rule = BattleRuleInfo::Init(startInfo.RuleInfo, startInfo.AiID, database);
    // Copies the list but not the users behind its pointers, so the teams and tables InitUser
    // writes land in the start info's own user objects.
    auto users = startInfo.UserInfo;
    InitUser(*info, database, users);
    info->MapData = MapData();
    for (int32_t r = 0; r < info->MapData.BlockCountZ; ++r) {
        for (int32_t c = 0; c < info->MapData.BlockCountX; ++c) {
            // Ids run row by row from 1: on a board 5 wide, r=2 and c=3 give 5*2+3+1 = 14.
            const int32_t id = info->MapData.BlockCountX * r + c + 1;
            info->Data->Blocks.Set(
                id, std::make_shared<BattleBlockInfo>(id, info->Data.get(), info->MapData.BlockCountX,
                                                      info->MapData.BlockCountZ));
        }
    }
    return info;
}

void InitUnitInfo(const std::vector<std::shared_ptr<BattleUnitStartInfo>>& units, BattleInfo& info,
                  BattleDataBase& database, int32_t aiID, GameMode mode) {
    if (!info.Data) return;
    info.Data->Units.Clear();
    for (const auto& startInfo : units) {
        if (!startInfo) continue;
        auto unit = std::make_shared<BattleUnitInfo>(*startInfo, startInfo->OriginID, info.Data.get(),
                                                     database, true, aiID, mode);
        // The unit must be stored before OnBlock runs, because OnBlock finds it by origin id.
        info.Data->Units.Set(startInfo->OriginID, unit);
        info.OnBlock(startInfo->OriginID, startInfo->Pos);
    }
}

void InitUser(BattleInfo& info, BattleDataBase& database,
              std::vector<std::shared_ptr<BattleUserStartInfo>>& users) {
    // Runs parallel to users by index, which is why a null user still adds an entry.
    std::vector<bool> fillFromTable;
    bool firstUser = true;
    for (const auto& user : users) {
        if (!user) {
            fillFromTable.push_back(false);
            continue;
        }
        // A Random team becomes First for the first non-null user and Second for later ones, even
        // if that first user came with a fixed team.
        if (user->TeamIndex == TeamIndex::Random)
            user->TeamIndex = firstUser ? TeamIndex::First : TeamIndex::Second;
        firstUser = false;
        // Has to be read before the emplace below, after which a supplied list and a missing one
        // look alike.
        fillFromTable.push_back(!user->TurnActionPoint.has_value());
        if (!user->TurnActionPoint) user->TurnActionPoint.emplace();
        // Card draws are rebuilt from the table for each user, even one who brought their own
        // action points.
        user->TurnGetCard.clear();
    }
    info.TurnPhase.clear();
    const int32_t cap = info.Data && info.Data->Rule && info.Data->Rule->StartRule
                            ? info.Data->Rule->StartRule->MaxActionCount
                            : 0;
    const std::vector<InitTurnApData>& table =
        database.Context().ScuffleTest ? database.GetScuffleTestTurnApDatas() : database.GetInitTurnApDatas();
    for (const InitTurnApData& row : table) {
        for (std::size_t i = 0; i < users.size(); ++i) {
            const auto& user = users[i];
            if (!user) continue;
            if (fillFromTable[i]) {
                int32_t points = user->TeamIndex == TeamIndex::Second  ? row.Defence
                                 : user->TeamIndex == TeamIndex::First ? row.Attack
                                                                       : 0;
                // A cap of 0 means no limit. With cap 5, a table value of 7 becomes 5; points the
                // user supplied are not capped.
                if (cap > 0 && cap < points) points = cap;
                user->TurnActionPoint->push_back(points);
            }
            user->TurnGetCard.push_back(user->TeamIndex == TeamIndex::Second  ? row.DefenseCard
                                        : user->TeamIndex == TeamIndex::First ? row.AttackCard
                                                                              : 0);
        }
        info.TurnPhase.push_back(row.Phase);
    }
    info.MaxTurn = static_cast<int32_t>(table.size());
    if (!info.Data) return;
    // Comes last because the user states are built from start infos whose per-turn lists must be
    // complete.
    for (const auto& user : users)
        if (user) info.Data->Users.Set(user->UserID, BattleUserInfo::Init(*user, info.Data.get(), true));
}

}  // namespace GameLogic_Common
}  // namespace BattleCommon
