// The fixture stages the headless battle plays AI against AI: a small stage (three units a
// side, plain cards, no gimmicks) and a gimmick-heavy one (the stage's gimmick set, the buff
// block, traps, tile-ups, portals, lingering areas, damage over time and cleansing cards).
#pragma once

#include "RulesFixture.h"
#include "base/BaseLog.h"
#include "battle/rules/BattleAIController.h"

namespace rules_test {

// Silences the client log for a test's duration (whole battles write a lot of it).
struct QuietLog {
    QuietLog() {
        base::SetLogSink([](int, std::string_view) {});
    }
    ~QuietLog() { base::SetLogSink({}); }
};

inline constexpr int32_t kPlainAi = 5003;

inline AiUtil::AIValueSet StageValues() {
    AiUtil::AIValueSet v;
    v.DamageAdjustMin = 2;
    v.DamageAdjustMyMin = 2;
    v.DamageFriendlyRate = 0.6f;
    v.RecoverCaredUsingHpRate = 0.5f;
    v.RemoveCardUsingHpRate = 0.9f;
    v.SafevalueNearFriendly = 0.05f;
    v.SafevalueNearEnemy = 0.05f;
    v.SafevalueNearBlank = 0.02f;
    v.ValueOnBuffblock = 0.3f;
    v.ValueOnMagneticblock = 0.3f;
    v.AttackRangeAddValue = 0.05f;
    v.SkillConditionSatisfiedRate = 0.1f;
    v.RiskConditionHealAdjustRate = 1.5f;
    v.RiskConditionDefenceAdjustRate = 1.2f;
    v.RiskConditionBuffAdjustRate = 1.2f;
    v.RiskConditionDebuffAdjustRate = 1.2f;
    v.TrapNormalRate = 0.1f;
    v.TrapEnemyUnitRate = 0.2f;
    v.AttackCardDamageRate = 0.1f;
    return v;
}

// The rules tables with a stage AI set for both stages and AI kinds on the fixture cards.
inline std::shared_ptr<RulesTables> MakeSimTables() {
    auto t = MakeRulesTables();
    for (int32_t id : {static_cast<int32_t>(kStageAi), kPlainAi}) {
        auto set = std::make_shared<AiDataSet>();
        set->ID = id;
        set->AiDataDictionary.ID = id;
        for (int32_t phase = 1; phase <= 3; ++phase)
            for (auto option : {AiUtil::AiOption::Equal, AiUtil::AiOption::Adv, AiUtil::AiOption::Dis})
                set->AiDataDictionary.Add(phase, option, StageValues());
        t->aiSets[id] = set;
    }
    AIMonsterData plain = t->aiUnits[kStageAi];
    plain.ID = plain.AIID = kPlainAi;
    plain.AiGimmickID = 0;
    t->aiUnits[kPlainAi] = plain;
    auto kind = [&](int32_t skill, AiSkillType type) {
        t->skills[skill].AISkillType = static_cast<int32_t>(type);
    };
    kind(kStrike, AiSkillType::Attack);
    kind(kMend, AiSkillType::Recover);
    kind(kBuffCut, AiSkillType::DeleteBuff);
    kind(kAddAp, AiSkillType::AttackBuff);
    return t;
}

inline std::shared_ptr<GameStartInfo> SmallStage() {
    auto start = StandardStart(GameMode::StoryPvE, kPlainAi);
    start->UserInfo[0]->SkillDeck = Deck({kStrike, kMend, kStrike, kFire, kAddAp, kMend});
    start->UserInfo[1]->SkillDeck = Deck({kStrike, kMend, kStrike, kWeaken, kStrike, kMend});
    return start;
}

inline std::shared_ptr<GameStartInfo> GimmickStage() {
    auto start = StandardStart(GameMode::StoryPvE, kStageAi);
    start->RuleInfo.BuffBlockIndex = BuffBlockIndex::Use_13;
    start->UserInfo[0]->UnitDeck = {Unit(kKnight, 3), Unit(kLancer, 8), Unit(kArcher, 2), Unit(kWizard, 4),
                                    Unit(kBerserker, 7)};
    start->UserInfo[1]->UnitDeck = {Unit(kSlime, 3, true), Unit(kOgre, 8, true), Unit(kSlime, 2, true),
                                    Unit(kSlime, 4, true)};
    start->UserInfo[0]->SkillDeck =
        Deck({kStunTrap, kTileUp, kPortal, kLinger, kBurn, kPoison, kPushCard, kBuffCut, kAddAp, kTimeBomb});
    start->UserInfo[1]->SkillDeck =
        Deck({kStunTrap, kLinger, kFire, kIce, kCounter, kDefence, kLowHp, kRow, kBehind, kHealAll});
    return start;
}

}  // namespace rules_test
