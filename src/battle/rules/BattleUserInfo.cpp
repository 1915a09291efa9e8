/*
 * Builds a side's state from its start data, copies it and applies deltas to it. Init makes the
 * start snapshot first and then the current one out of it, so a deck cut made in the first is
 * already present in the second. Ab-state changes go through OnChange on both the state and its
 * side, and a removed state is only marked deleted, so loops over the list must test IsDelete.
 * Cards take their skill row from the database by id, level and grade.
 */
#include "battle/rules/BattleUserInfo.h"

#include "base/CSharpMath.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameData.h"

namespace BattleCommon {

UserCommonInfo::UserCommonInfo(const BattleUserStartInfo& startInfo, GameData* data, bool checkChange) {
    UserID = startInfo.UserID;
    TeamIndex = startInfo.TeamIndex;
    if (startInfo.TurnActionPoint) TurnActionPoint = *startInfo.TurnActionPoint;
    TurnGetCard = startInfo.TurnGetCard;
    UnitDeck = startInfo.UnitDeck;
    SkillDeck = startInfo.SkillDeck;
    gameData = data;
    // Must come after gameData and SkillDeck are set, since it reads both; with gameData still
    // null the deck would keep its full length.
    TrimDeckForScuffleTest();
    Init(checkChange);
}

UserCommonInfo::UserCommonInfo(const UserCommonInfo& source, bool checkChange) : ChangableBattleData() {
    UserID = source.UserID;
    TeamIndex = source.TeamIndex;
    TurnActionPoint = source.TurnActionPoint;
    TurnGetCard = source.TurnGetCard;
    UnitDeck = source.UnitDeck;
    SkillDeck = source.SkillDeck;
    gameData = source.gameData;
    TrimDeckForScuffleTest();
    Init(checkChange);
}

void UserCommonInfo::TrimDeckForScuffleTest() {
    // Cuts from the back: a deck of 10 keeps its first 4 entries, one of 3 is left alone.
    if (gameData && gameData->Context && gameData->Context->ScuffleTest && SkillDeck.size() > 4)
        SkillDeck.resize(4);
}

std::unique_ptr<UserCommonInfo> UserCommonInfo::Clone() const {
    auto copy = std::make_unique<UserCommonInfo>(*this, false);
    // A clone belongs to no battle state until a delta links it.
    copy->gameData = nullptr;
    return copy;
}

void UserCommonInfo::TimeUpdate(float /*time*/) {
    // Counts calls, not seconds: the time argument is unused and a state advances by one per call.
    // A DurationCycle of 0 marks a state without a cycle, which is left untouched.
    for (const auto& ab : UnitAbStates) {
        if (!ab || ab->IsDelete() || ab->Row().Data().DurationCycle == 0) continue;
        ab->NowDurationCycle = base::WrapAdd(ab->NowDurationCycle, 1);
        ab->OnChange(ChangeValue::AbState_Detail);
    }
}

void UserCommonInfo::AddAbStateToUnit(std::shared_ptr<UnitAbStateInfo> ab) {
    if (!ab) return;
    // The state is notified before the move below, which leaves ab null.
    ab->OnChange(ChangeValue::AbState_Add);
    OnChange(ChangeValue::User_UnitAbStates);
    OnChange(ChangeValue::AbState_Add);
    UnitAbStates.push_back(std::move(ab));
}

void UserCommonInfo::RemoveAbState(UnitAbStateInfo& ab) {
    ab.OnChange(ChangeValue::AbState_Delete);
    ab.SetIsDelete(true);
    OnChange(ChangeValue::User_UnitAbStates);
    OnChange(ChangeValue::AbState_Delete);
}

void UserCommonInfo::SetChangeInfo(const ChangeUserInfo& record, BattleDataBase& database, bool changeAll) {
    // A field absent from the record keeps its present value; an absent ab-state list is passed on
    // as null.
    if (record.TurnActionPoint) TurnActionPoint = *record.TurnActionPoint;
    GameLogic_Common::ChangeUserUnitAbStates(*this, record.UnitAbStates ? &*record.UnitAbStates : nullptr,
                                             database, changeAll);
}

std::shared_ptr<BattleUserInfo> BattleUserInfo::Init(const BattleUserStartInfo& startInfo, GameData* data,
                                                     bool checkChange) {
    auto user = std::make_shared<BattleUserInfo>();
    user->UserID = startInfo.UserID;
    user->StartUser = std::make_unique<UserCommonInfo>(startInfo, data, checkChange);
    // The decks are vectors of shared pointers, so both snapshots point to the same deck entries;
    // editing an entry in place shows in both.
    user->CurrentUser = std::make_unique<UserCommonInfo>(*user->StartUser, checkChange);
    return user;
}

std::shared_ptr<BattleUserInfo> BattleUserInfo::Clone() const {
    auto copy = std::make_shared<BattleUserInfo>();
    copy->UserID = UserID;
    if (StartUser) copy->StartUser = StartUser->Clone();
    if (CurrentUser) copy->CurrentUser = CurrentUser->Clone();
    return copy;
}

CardSkillInfo::CardSkillInfo(int32_t originId, const BattleSkillCardStartInfo& entry,
                             BattleDataBase& database, GameData* data) {
    gameData = data;
    OriginID = originId;
    UserOriginIndex = entry.Index;
    Skill = database.GetCommonSkillData(entry.SkillID, entry.Level, entry.Grade);
    Init(true);
}

CardSkillInfo::CardSkillInfo(const ChangeCardSkillInfo& record, BattleDataBase& database) {
    OriginID = record.OriginID;
    Skill = database.GetCommonSkillData(record.SkillID, record.Level, record.Grade);
    TeamIndex = record.TeamIndex;
    UserOriginIndex = record.UserOriginIndex;
    HandPos = record.HandPos;
    Init(true);
}

// Shares the skill row with the source. Neither gameData is copied nor Init called here.
std::shared_ptr<CardSkillInfo> CardSkillInfo::Clone() const {
    std::shared_ptr<CardSkillInfo> copy(new CardSkillInfo());
    copy->Skill = Skill;
    copy->OriginID = OriginID;
    copy->UserOriginIndex = UserOriginIndex;
    copy->TeamIndex = TeamIndex;
    copy->HandPos = HandPos;
    return copy;
}

}  // namespace BattleCommon
