// The change of side, the turn time, the action points of a full turn and the card draw.
#include <algorithm>

#include "base/BaseLog.h"
#include "base/CSharpMath.h"
#include "battle/rules/BattleShuffle.h"
#include "battle/rules/GameLogic_Server.h"

namespace BattleCommon {

namespace {

// Entry f - 1 of a per-turn list; 0 past its end, so no read runs past the turn table.
int32_t Entry(const std::vector<int32_t>& list, int32_t f) {
    // The lower bound matters: 0 would pass the size test alone and then index with -1.
    return f >= 1 && static_cast<std::size_t>(f) <= list.size() ? list[static_cast<std::size_t>(f - 1)] : 0;
}

}  // namespace

// Sets the state one step before the opening turn, since ActionTurn advances both values: side
// Second flips to First, and a StartTurn of 1 is held at 0 and becomes turn 1.
std::shared_ptr<Action_Turn> GameLogic_Server::ActionInitTurn(const BattleCommon::GameStartInfo& info) {
    GameData& data = *battleData->Data;
    data.CurrentTurn = info.StartInfo ? std::max(info.StartInfo->StartTurn - 2, 0) : 0;
    data.CurrentTeamIndex = TeamIndex::Second;
    return ActionTurn(true);
}

// Moves on to the next turn and side, then hands out time, actions, cards and points in that
// order. The order matters: later steps read the new side and half turn, and the battle's end is
// tested before any card is drawn.
std::shared_ptr<Action_Turn> GameLogic_Server::ActionTurn(bool init) {
    GameData& data = *battleData->Data;
    auto turn = std::make_shared<Action_Turn>();

    curTurnUseAction = false;
    data.OnChange(GameDataChangeValue::TurnInfo);
    data.ResetActionPoint(0);
    data.CurrentTurn = base::WrapAdd(data.CurrentTurn, 1);
    if (data.CurrentTeamIndex == TeamIndex::First)
        data.CurrentTeamIndex = TeamIndex::Second;
    else if (data.CurrentTeamIndex == TeamIndex::Second)
        data.CurrentTeamIndex = TeamIndex::First;
    const TeamIndex side = data.CurrentTeamIndex;

    // Read after the turn and side have moved on; it picks the row of the time table and the
    // entries for draws and points.
    const int32_t f = data.CurrentHalfTurn();
    const std::vector<InitTurnApData>& table =
        context_->ScuffleTest ? DataBase->GetScuffleTestTurnApDatas() : DataBase->GetInitTurnApDatas();
    if (f >= 1 && table.size() >= static_cast<std::size_t>(f)) {
        const InitTurnApData& row = table[static_cast<std::size_t>(f - 1)];
        const bool first = side == TeamIndex::First;
        turnTime = static_cast<float>(first ? row.AttackTurnTime : row.DefenceTurnTime);
        base::WriteLog(base::LogLevel::Log,
                       std::string(first ? "AtkTurnTime : " : "DfsTurnTime : ") +
                           std::to_string(first ? row.AttackTurnTime : row.DefenceTurnTime));
    } else {
        // Used when the table has no row for this half turn.
        turnTime = 60;
    }

    for (BattleUnitInfo* unit : battleData->Units()) {
        UnitCommonInfo& info = *unit->CurrentInfo;
        // Units of the side on turn get one action plus their extra ones, so an addActionCount of
        // 1 gives 2; the other side gets 0 and starts the turn without any.
        const int32_t count = info.TeamIndex == side ? base::WrapAdd(info.addActionCount, 1) : 0;
        info.SetActionCount(count);
        info.SetMoveCount(count);
    }

    // A stored end is tested first, so a finished battle is not judged again. The turn then
    // returns early, without FirstChange, draws or group actions.
    if (GameEndData || StageEnd()) {
        SetActionRef(*turn, true, false);
        return turn;
    }

    for (BattleUnitInfo* unit : battleData->GetUnits(side)) {
        UnitCommonInfo& info = *unit->CurrentInfo;
        // Testing UnitSkillActive keeps the change from being reported again each turn for a skill
        // that is already active.
        if (!unit->IsDie() && info.UnitSkillReady() && !info.UnitSkillActive) {
            info.UnitSkillActive = true;
            info.OnChange(ChangeValue::Unit_SkillCount);
        }
    }

    BattleUserInfo* user = battleData->GetUserInfo(side);
    if (user && user->CurrentUser) {
        const int32_t draws = Entry(user->CurrentUser->TurnGetCard, f);
        // Draws can yield fewer cards than asked, as GetRandomSkill adds nothing to a hand of
        // three.
        for (int32_t i = 0; i < draws; ++i) GetRandomSkill(side);
        data.AddActionPoint(Entry(user->CurrentUser->TurnActionPoint, f));
    }
    data.ClearDelete();
    turn->FirstChange = battleData->GetAllChangeGameData();

    // Skipped only for an opening at turn 1 or earlier; an opening at a later turn still runs the
    // group actions.
    if (!(init && data.CurrentTurn < 2)) turn->TurnGroupAction = GetCalSkillGroupInfoTurn();

    // The points are rebuilt from zero because the group actions run after they were first given
    // and the entry is read again. Without the reset an entry of 3 would be added twice and give
    // 6.
    data.ResetActionPoint(0);
    if (user && user->CurrentUser) data.AddActionPoint(Entry(user->CurrentUser->TurnActionPoint, f));
    // FirstChange was fetched before the group actions, so the rebuilt total is written into it
    // here.
    turn->FirstChange->CurrentActionPoint = data.CurrentActionPoint;

    if (BattleBlockInfo* buff = data.GetBuffBlockInfo(); buff && buff->IsUnitOnBlock())
        AddEvent(BattleEventCheckType::MoveBlock, buff->OnUnit()->OriginID, buff->ID, 0);

    AddGimmickCalCheck(GimmickActiveCondition::TurnStart, data.CurrentTurn, 0);
    AddMagneticField();
    CheckMagneticFieldUnit();
    // Comes after the block event, the gimmick check and the magnetic field steps, so that they
    // are in place when it runs.
    turn->AdditionalAction = AdditionalBattleEvent(0);

    SetActionRef(*turn, true, init);
    return turn;
}

// The value is a change, not a new total, and it applies to the entry of the current half turn.
// Past the last turn, or without an entry, nothing happens.
void GameLogic_Server::SetNextActionPoint(TeamIndex teamIndex, int32_t value) {
    if (battleData->MaxTurn < battleData->Data->CurrentHalfTurn()) return;
    BattleUserInfo* user = battleData->GetUserInfo(teamIndex);
    if (!user || !user->CurrentUser || !user->StartUser) return;
    const int32_t f = battleData->Data->CurrentHalfTurn();
    auto& entries = user->CurrentUser->TurnActionPoint;
    if (f < 1 || static_cast<std::size_t>(f) > entries.size()) return;
    // The side's starting entry is the ceiling, so a gain can give back lost points but not exceed
    // the original number.
    const int32_t cap = Entry(user->StartUser->TurnActionPoint, f);
    int32_t& entry = entries[static_cast<std::size_t>(f - 1)];
    // With a cap of 5, an entry of 3 changed by 4 makes 7 and is held at 5; changed by -4 it makes
    // -1 and becomes 0.
    entry = base::WrapAdd(entry, value);
    if (entry > cap) entry = cap;
    if (entry < 1) entry = 0;
    GameData& data = *battleData->Data;
    // For the side on turn the points in hand shift too. They are worked out apart from the entry
    // because some may be spent: entry 3 and 1 point left, changed by 1, become 4 and 2.
    if (teamIndex == data.CurrentTeamIndex) {
        int32_t points = base::WrapAdd(data.CurrentActionPoint, value);
        if (points > cap) points = cap;
        if (points < 1) points = 0;
        data.ResetActionPoint(points);
        data.OnChange(GameDataChangeValue::TurnInfo);
    }
    user->CurrentUser->OnChange(ChangeValue::User_TurnActionPoint);
}

// Compares deck positions, not skill IDs, so two deck entries with the same skill count as
// different cards. An empty hand allows every entry.
bool GameLogic_Server::EnableGetSkill(const std::vector<CardSkillInfo*>& hand, int32_t deckIndex) {
    return std::none_of(hand.begin(), hand.end(),
                        [&](const CardSkillInfo* card) { return card->UserOriginIndex == deckIndex; });
}

// The number of used skills that stay barred from the draw. With distinct skills and two cards in
// hand, a deck of 8 leaves 8 - 2 - 3 = 3 to draw from, and decks of 7 and 6 also leave 3.
int32_t GameLogic_Server::BanSkillCount(int32_t deckSize) {
    switch (deckSize) {
        case 8:
            return 3;
        case 7:
            return 2;
        case 6:
            return 1;
        default:
            return 0;
    }
}

// Adds at most one card, chosen from deck entries that are neither in the hand nor in the
// used-skill queue. A full hand returns before the queue is trimmed.
void GameLogic_Server::GetRandomSkill(TeamIndex teamIndex) {
    const std::vector<CardSkillInfo*> hand = battleData->GetCardSkillInfos(teamIndex);
    if (hand.size() > 2) return;
    BattleUserInfo* user = battleData->GetUserInfo(teamIndex);
    if (!user || !user->CurrentUser) return;
    UserCommonInfo& side = *user->CurrentUser;

    std::vector<std::shared_ptr<BattleSkillCardStartInfo>> candidates;
    for (const auto& entry : side.SkillDeck) {
        if (!entry || !EnableGetSkill(hand, entry->Index)) continue;
        if (std::find(side.UseSkillQ.begin(), side.UseSkillQ.end(), entry->SkillID) != side.UseSkillQ.end())
            continue;
        candidates.push_back(entry);
    }
    if (!candidates.empty()) {
        Util::Algrorithm::Shuffle(candidates, context_->Random);
        auto card = std::make_shared<CardSkillInfo>(OriginID_CardSkill, *candidates.front(), *DataBase,
                                                    battleData->Data.get());
        OriginID_CardSkill = base::WrapAdd(OriginID_CardSkill, 1);
        card->TeamIndex = teamIndex;
        battleData->AddCardSkill(card);
    }
    // Signed on purpose: a queue shorter than the ban count gives a negative trim and the loop
    // does not run. A queue of 5 with a deck of 8 drops 2 from the front. This follows the draw,
    // so the dropped skills were still barred from it, and it happens even when no card was found.
    const int64_t trim = static_cast<int64_t>(side.UseSkillQ.size()) -
                         BanSkillCount(static_cast<int32_t>(side.SkillDeck.size()));
    for (int64_t i = 0; i < trim && !side.UseSkillQ.empty(); ++i) side.UseSkillQ.pop_front();
}

void GameLogic_Server::AddRandomCardSkills(TeamIndex teamIndex, int32_t count) {
    for (int32_t i = 0; i < count; ++i) GetRandomSkill(teamIndex);
}

void GameLogic_Server::RemoveRandomCardSkill(TeamIndex teamIndex, int32_t count) {
    // A local list of pointers, so shuffling and erasing here leave the battle's own order alone;
    // only RemoveCardSkill takes a card away. A count above the hand size empties the hand.
    std::vector<CardSkillInfo*> hand = battleData->GetCardSkillInfos(teamIndex);
    Util::Algrorithm::Shuffle(hand, context_->Random);
    for (int32_t i = 0; i < count && !hand.empty(); ++i) {
        battleData->RemoveCardSkill(hand.front()->OriginID);
        hand.erase(hand.begin());
    }
}

}  // namespace BattleCommon
