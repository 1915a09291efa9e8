/*
 * Answers lookups over the battle's maps, applies deltas to them and makes copies for independent
 * use. The maps own the records; most lookups hand out raw pointers into them, with null meaning
 * absent, so callers test before use. Records marked deleted stay in the unit and card maps until
 * ClearDelete drops them, and several lookups hide them in the meantime. Deltas enter through
 * SetChangeBattleInfo, which fans out to one method per kind of record, while OnChange and
 * ContainChange keep a separate set of changed categories.
 */
#include "battle/rules/GameData.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/ChangeGameData.h"

namespace BattleCommon {

namespace {
// Maps the turn counter to a round shared by both sides: turns 1 and 2 give 1, turns 3 and 4 give
// 2. Zero and negative turns count as the first round, so the result is at least 1 and can be used
// as a one-based index.
int32_t HalfTurnOf(int64_t t) {
    if (t <= 0) return 1;
    return static_cast<int32_t>((t + 1) / 2);
}
}  // namespace

// A null context is replaced by a default one, which is what keeps Context non-null for the rest
// of the object's life.
GameData::GameData(std::shared_ptr<BattleContext> context)
    : Context(context ? std::move(context) : std::make_shared<BattleContext>()) {}

BattleBlockInfo* GameData::GetBlockInfo(int32_t id) const {
    const auto* found = Blocks.Find(id);
    return found ? found->get() : nullptr;
}

BattleUnitInfo* GameData::GetUnitInfo(int32_t originID) const {
    // The temporary shared pointer ends here, but the entry in Units still holds the unit, so the
    // raw pointer stays good while that entry remains.
    return GetUnitInfoPtr(originID).get();
}

std::shared_ptr<BattleUnitInfo> GameData::GetUnitInfoPtr(int32_t originID) const {
    const auto* found = Units.Find(originID);
    if (!found || !*found) return nullptr;
    const auto& unit = *found;
    // A unit with no CurrentInfo is still returned, so callers check CurrentInfo separately.
    if (unit->CurrentInfo && unit->CurrentInfo->IsDelete()) return nullptr;
    return unit;
}

BattleUserInfo* GameData::GetUserInfo(int64_t userID) const {
    const auto* found = Users.Find(userID);
    return found ? found->get() : nullptr;
}

// Scans the users in enumeration order and returns the first match, since the map is keyed by user
// id and not by team.
BattleUserInfo* GameData::GetUserInfo(TeamIndex teamIndex) const {
    for (const auto& [id, user] : Users)
        if (user && user->CurrentUser && user->CurrentUser->TeamIndex == teamIndex) return user.get();
    return nullptr;
}

CardSkillInfo* GameData::GetCardSkillInfo(int32_t originID) const {
    const auto* found = CardSkills.Find(originID);
    if (!found || !*found || (*found)->IsDelete()) return nullptr;
    return found->get();
}

std::vector<CardSkillInfo*> GameData::GetCardSkillInfos(TeamIndex teamIndex) const {
    std::vector<CardSkillInfo*> result;
    for (const auto& [id, card] : CardSkills)
        if (card && card->TeamIndex == teamIndex && !card->IsDelete()) result.push_back(card.get());
    return result;
}

// Unlike GetCardSkillInfos, this keeps cards marked deleted. The returned map is new but shares
// the card objects, so editing a card through it edits the battle's card.
base::DotNetDictionary<int32_t, std::shared_ptr<CardSkillInfo>> GameData::GetTeamCards(
    TeamIndex teamIndex) const {
    base::DotNetDictionary<int32_t, std::shared_ptr<CardSkillInfo>> result;
    for (const auto& [id, card] : CardSkills)
        if (card && card->TeamIndex == teamIndex) result.Add(id, card);
    return result;
}

const std::vector<std::shared_ptr<BattleUnitInfo>>& GameData::UnitList() {
    if (static_cast<int32_t>(unitList.size()) == Units.Count()) return unitList;
    unitList.clear();
    // Null entries are left out, which lets GetUnits dereference the elements without testing
    // them.
    for (const auto& [id, unit] : Units)
        if (unit && !(unit->CurrentInfo && unit->CurrentInfo->IsDelete())) unitList.push_back(unit);
    return unitList;
}

std::vector<BattleUnitInfo*> GameData::GetUnits(TeamIndex teamIndex) {
    std::vector<BattleUnitInfo*> result;
    for (const auto& unit : UnitList())
        if (unit->CurrentInfo && unit->CurrentInfo->TeamIndex == teamIndex) result.push_back(unit.get());
    return result;
}

const std::vector<std::shared_ptr<BattleBlockInfo>>& GameData::BlockList() {
    if (static_cast<int32_t>(blockList.size()) == Blocks.Count()) return blockList;
    blockList.clear();
    for (const auto& [id, block] : Blocks)
        if (block) blockList.push_back(block);
    return blockList;
}

// Coordinates are compared for exact equality with no tolerance, so a position between two blocks
// finds nothing.
BattleBlockInfo* GameData::GetBlockInfo(float x, float z) {
    for (const auto& block : BlockList())
        if (block->Pos.first == x && block->Pos.second == z) return block.get();
    return nullptr;
}

BattleBlockInfo* GameData::GetBlockInfo(float x, float z, BlockPosType type) {
    switch (type) {
        case BlockPosType::Front:
            return GetBlockInfo(x, z + 1);
        case BlockPosType::Left:
            return GetBlockInfo(x + 1, z);
        case BlockPosType::Back:
            return GetBlockInfo(x, z - 1);
        case BlockPosType::Right:
            return GetBlockInfo(x - 1, z);
        case BlockPosType::FrontLeft:
            return GetBlockInfo(x - 1, z + 1);
        case BlockPosType::FrontRight:
            return GetBlockInfo(x + 1, z + 1);
        case BlockPosType::BackLeft:
            return GetBlockInfo(x - 1, z - 1);
        case BlockPosType::BackRight:
            return GetBlockInfo(x + 1, z - 1);
    }
    // A type outside the cases above yields the block at the given position itself.
    return GetBlockInfo(x, z);
}

// The result points into the block's own cache, so it is only usable while that block lives and
// the cache is not replaced.
const std::vector<BattleBlockInfo*>* GameData::GetNearBlocks(int32_t id) {
    BattleBlockInfo* block = GetBlockInfo(id);
    if (!block) return nullptr;
    // An empty neighbour list counts as computed too, because the test is on the optional and not
    // on its content.
    if (block->NearBlocks) return &*block->NearBlocks;
    std::vector<BattleBlockInfo*> near;
    const float x = static_cast<float>(block->X);
    const float z = static_cast<float>(block->Z);
    // The order of these steps is the order of the result, so changing it changes which neighbour
    // a caller meets first. Positions with no block are skipped: a corner of a full grid gets
    // three neighbours.
    const std::pair<float, float> steps[] = {{x, z - 1},     {x - 1, z - 1}, {x + 1, z - 1}, {x, z + 1},
                                             {x - 1, z + 1}, {x + 1, z + 1}, {x + 1, z},     {x - 1, z}};
    for (const auto& [nx, nz] : steps)
        if (BattleBlockInfo* n = GetBlockInfo(nx, nz)) near.push_back(n);
    block->NearBlocks = std::move(near);
    return &*block->NearBlocks;
}

BattleBlockInfo* GameData::GetBuffBlockInfo() {
    for (const auto& block : BlockList())
        if (block->IsBuffBlock()) return block.get();
    return nullptr;
}

int32_t GameData::CurrentHalfTurn() const {
    return HalfTurnOf(CurrentTurn);
}

// Picks the team's points for the round that lies addTurn turns ahead. With the list {2, 3, 4},
// turn 3 is round 2 and gives 3, while turn 9 is round 5 and gives the last entry, 4. An absent
// user, start state or list gives 0.
int32_t GameData::GetStartActionPoint(TeamIndex teamIndex, int32_t addTurn) const {
    const BattleUserInfo* user = GetUserInfo(teamIndex);
    if (!user || !user->StartUser) return 0;
    const auto& list = user->StartUser->TurnActionPoint;
    if (list.empty()) return 0;
    // The sum is widened to 64 bits first so that a large addTurn cannot overflow.
    const int32_t n = HalfTurnOf(static_cast<int64_t>(CurrentTurn) + addTurn);
    if (static_cast<std::size_t>(n) < list.size()) return list[static_cast<std::size_t>(n - 1)];
    return list.back();
}

// The total is kept between 0 and the 32-bit maximum: 3 points with an add of -5 leave 0, not -2.
void GameData::AddActionPoint(int32_t add) {
    const int64_t sum = static_cast<int64_t>(CurrentActionPoint) + add;
    CurrentActionPoint = sum < 0 ? 0 : base::ClampToInt32(sum);
}

void GameData::OnChange(GameDataChangeValue category) {
    // A negative category turns into a huge unsigned index, so the single upper bound test below
    // rejects it as well.
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(category));
    if (index < changeValues_.size()) changeValues_.set(index);
}

bool GameData::ContainChange(GameDataChangeValue category) const {
    const auto index = static_cast<std::size_t>(static_cast<int32_t>(category));
    // Once All is set, the answer is true whichever category is asked for.
    return changeValues_.test(static_cast<std::size_t>(GameDataChangeValue::All)) ||
           (index < changeValues_.size() && changeValues_.test(index));
}

void GameData::SetChangeBattleInfo(const ChangeGameData* delta, BattleDataBase& database) {
    if (!delta) return;
    SetChangeBlockInfo(*delta, database);
    SetChangeUnitInfo(*delta, database);
    SetChangeCardInfo(*delta, database);
    SetChangeUserInfo(*delta, database);
    // The turn fields go last, so the block records, which are handed this object, are applied
    // while it still holds the previous turn, side and action points.
    SetChangeTurn(*delta);
}

void GameData::SetChangeTurn(const ChangeGameData& delta) {
    CurrentTeamIndex = delta.CurrentTeamIndex;
    CurrentTurn = delta.CurrentTurn;
    CurrentActionPoint = delta.CurrentActionPoint;
}

void GameData::SetChangeBlockInfo(const ChangeGameData& delta, BattleDataBase& database) {
    // A missing list means the delta says nothing about this kind of record, so the present state
    // stays.
    if (!delta.Blocks) return;
    for (const auto& record : *delta.Blocks)
        if (BattleBlockInfo* block = GetBlockInfo(record.ID))
            block->SetChangeInfo(record, *this, database, delta.ChangeAll);
}

void GameData::SetChangeUnitInfo(const ChangeGameData& delta, BattleDataBase& database) {
    if (!delta.Units) return;
    for (const auto& record : *delta.Units) {
        // This lookup hides deleted units, so a record cannot bring back a unit that is already
        // marked deleted here.
        BattleUnitInfo* unit = GetUnitInfo(record.OriginID);
        if (unit && unit->CurrentInfo) unit->CurrentInfo->SetChangeInfo(record, database, delta.ChangeAll);
    }
}

void GameData::SetChangeCardInfo(const ChangeGameData& delta, BattleDataBase& database) {
    // A complete delta without a card list would remove every card; it carries none of them.
    if (!delta.CardSkills) return;
    GameLogic_Common::ChangeCardSkills(CardSkills, &*delta.CardSkills, database, delta.ChangeAll, addCards);
}

void GameData::SetChangeUserInfo(const ChangeGameData& delta, BattleDataBase& database) {
    if (!delta.Users) return;
    for (const auto& record : *delta.Users) {
        BattleUserInfo* user = GetUserInfo(record.UserID);
        if (user && user->CurrentUser) user->CurrentUser->SetChangeInfo(record, database, delta.ChangeAll);
    }
}

// Copies the records through their own Clone but shares the Context, so both objects use the same
// one. The change categories and addCards are not carried over; the copy starts with them empty.
std::unique_ptr<GameData> GameData::Clone() const {
    auto copy = std::make_unique<GameData>(Context);
    for (const auto& [id, user] : Users)
        if (user) copy->Users.Add(id, user->Clone());
    copy->CurrentTurn = CurrentTurn;
    copy->CurrentTeamIndex = CurrentTeamIndex;
    copy->CurrentActionPoint = CurrentActionPoint;
    for (const auto& [id, unit] : Units)
        if (unit) copy->Units.Add(id, unit->Clone());
    for (const auto& [id, card] : CardSkills)
        if (card) copy->CardSkills.Add(id, card->Clone());
    if (Rule) copy->Rule = Rule->Clone();
    for (const auto& [id, block] : Blocks)
        if (block) copy->Blocks.Add(id, block->Clone());
    return copy;
}

// Sweeps deleted states out of blocks, living units and users, then drops deleted units and cards.
// Raw pointers to the dropped records must not be kept across this call.
void GameData::ClearDelete() {
    auto sweep = [](auto& list) {
        list.erase(
            std::remove_if(list.begin(), list.end(), [](const auto& ab) { return !ab || ab->IsDelete(); }),
            list.end());
    };
    for (const auto& [id, block] : Blocks)
        if (block) sweep(block->AbStates);
    // Ids are gathered first and removed after the loop, so the map is not altered while it is
    // being enumerated.
    std::vector<int32_t> deletedUnits;
    for (const auto& [id, unit] : Units) {
        if (!unit || !unit->CurrentInfo) continue;
        if (unit->CurrentInfo->IsDelete())
            deletedUnits.push_back(id);
        else
            sweep(unit->CurrentInfo->AbStates);
    }
    for (int32_t id : deletedUnits) Units.Remove(id);
    for (const auto& [id, user] : Users)
        if (user && user->CurrentUser) sweep(user->CurrentUser->UnitAbStates);
    std::vector<int32_t> deletedCards;
    for (const auto& [id, card] : CardSkills)
        if (card && card->IsDelete()) deletedCards.push_back(id);
    for (int32_t id : deletedCards) CardSkills.Remove(id);
}

}  // namespace BattleCommon
