// The two sides of a battle (BattleUserInfo with its start and current UserCommonInfo: decks,
// action points per full turn, side-wide ab-states, recently used cards) and the skill cards in
// the hands (CardSkillInfo).
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "battle/rules/AbStateInfo.h"
#include "battle/rules/BattleEnums.h"
#include "battle/rules/ChangableBattleData.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/rules/SkillModels.h"

namespace BattleCommon {

class BattleDataBase;
struct ChangeCardSkillInfo;
struct ChangeUserInfo;

class UserCommonInfo : public ChangableBattleData {
public:
    UserCommonInfo(const BattleUserStartInfo& startInfo, GameData* data, bool checkChange);
    // A copy of the decks and tables; not of the ab-states or the used-card queue.
    UserCommonInfo(const UserCommonInfo& source, bool checkChange);

    std::unique_ptr<UserCommonInfo> Clone() const;
    void TimeUpdate(float time);
    void AddAbStateToUnit(std::shared_ptr<UnitAbStateInfo> ab);
    void RemoveAbState(UnitAbStateInfo& ab);
    void SetChangeInfo(const ChangeUserInfo& record, BattleDataBase& database, bool changeAll);

    int64_t UserID = 0;
    BattleCommon::TeamIndex TeamIndex = BattleCommon::TeamIndex::NoUse;
    std::vector<std::shared_ptr<BattleUnitStartInfo>> UnitDeck;
    std::vector<std::shared_ptr<BattleSkillCardStartInfo>> SkillDeck;
    std::vector<int32_t> TurnActionPoint;
    std::vector<int32_t> TurnGetCard;
    std::vector<std::shared_ptr<UserAbStateInfo>> AbStates;
    std::vector<std::shared_ptr<UnitAbStateInfo>> UnitAbStates;
    std::deque<int32_t> UseSkillQ;

private:
    void TrimDeckForScuffleTest();
};

class BattleUserInfo {
public:
    static std::shared_ptr<BattleUserInfo> Init(const BattleUserStartInfo& startInfo, GameData* data,
                                                bool checkChange);
    std::shared_ptr<BattleUserInfo> Clone() const;

    int64_t UserID = 0;
    std::unique_ptr<UserCommonInfo> StartUser;
    std::unique_ptr<UserCommonInfo> CurrentUser;
};

class CardSkillInfo : public ChangableBattleData {
public:
    // A drawn card; the caller then sets TeamIndex.
    CardSkillInfo(int32_t originId, const BattleSkillCardStartInfo& entry, BattleDataBase& database,
                  GameData* data);
    // From a delta's card record; no battle-state link.
    CardSkillInfo(const ChangeCardSkillInfo& record, BattleDataBase& database);

    std::shared_ptr<CardSkillInfo> Clone() const;

    // The card's skill row; null when the tables have no such skill.
    std::shared_ptr<SkillCommonData> Skill;
    int32_t OriginID = 0;
    int32_t UserOriginIndex = 0;
    BattleCommon::TeamIndex TeamIndex = BattleCommon::TeamIndex::NoUse;
    int32_t HandPos = 0;

private:
    CardSkillInfo() = default;
};

}  // namespace BattleCommon
