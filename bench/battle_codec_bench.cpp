// Throughput of the battle message codec on a turn's reply (20 actions, one carrying the full
// state delta) and of applying a delta to a copy of the battle state.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleMessageParser.h"

namespace {

using namespace BattleCommon;

// Tables held in code, with just the rows the fixture needs. The ids form a chain that must stay
// in step with Fixture: card skill 1201 leads to group 501, whose single step adds state 3001.
struct BenchTables : IBattleTables {
    std::shared_ptr<const SkillData> GetSkillData(int32_t id) const override {
        // 100 and 200 are the two skills that the unit rows below name; other ids give null.
        if (id != 100 && id != 200 && id != 1201) return nullptr;
        auto s = std::make_shared<SkillData>();
        s->ID = id;
        // Only the card skill has a state group; the unit skills get 0, for which the group lookup
        // returns an empty list.
        s->SkillAbStateGroupID = id == 1201 ? 501 : 0;
        s->ActionType = Skill::ActionType::Total_nNum_Move;
        s->ActionValue = 3;
        return s;
    }
    std::vector<SkillAbStateGroupData> GetSkillAbstateGroupDatas(int32_t id, int32_t,
                                                                 int32_t) const override {
        if (id != 501) return {};
        SkillAbStateGroupData step;
        step.GroupID = 501;
        step.Seq = 1;
        step.AddAbState = 3001;
        return {step};
    }
    std::shared_ptr<const SkillAbStateData> GetSkillAbStateData(int32_t id) const override {
        if (id != 3001) return nullptr;
        auto row = std::make_shared<SkillAbStateData>();
        row->ID = 3001;
        row->Duration = 4;
        row->DurationCycle = 1;
        row->AddOption = Skill::AddOption::Poison;
        return row;
    }
    // Answers for any id with the same unit apart from its ID, so the fixture may pick unit
    // numbers freely.
    std::shared_ptr<const UnitMetaData> GetUnitMetaData(int32_t id) const override {
        auto unit = std::make_shared<UnitMetaData>();
        unit->ID = id;
        unit->StatID = 1;
        unit->nNormalSkill = 100;
        unit->nSkill = 200;
        unit->MovePattern = std::string(49, 'm');
        unit->MovePatternP2 = unit->MovePattern;
        return unit;
    }
    std::shared_ptr<const UnitStatData> GetUnitStatData(int32_t) const override {
        auto stat = std::make_shared<UnitStatData>();
        stat->apBase = 12000;
        stat->hpBase = 50000;
        return stat;
    }
    std::vector<InitTurnApData> GetInitTurnApDatas() const override {
        std::vector<InitTurnApData> rows;
        // The second column uses whole-number division: rows 1 to 4 get 1, rows 5 to 8 get 2, rows
        // 9 and 10 get 3.
        for (int32_t i = 0; i < 10; ++i) rows.push_back({i + 1, 1 + i / 4, 3, 4, 60, 60, 1, 1});
        return rows;
    }
};

// Builds a battle of two sides with five units each, then the turn reply that the benchmarks
// encode, decode and apply. The steps depend on each other: units come first, then their states
// and the cards, then the full delta, and last the hits.
struct Fixture {
    std::shared_ptr<BattleDataBase> database;
    std::unique_ptr<BattleInfo> info;
    TC_TurnEnd reply;

    Fixture() {
        database = std::make_shared<BattleDataBase>(
            std::make_shared<BattleContext>(std::make_shared<BenchTables>(), 1));
        GameStartInfo start;
        start.GameMode = GameMode::StoryPvE;
        for (int32_t side = 0; side < 2; ++side) {
            auto user = std::make_shared<BattleUserStartInfo>();
            user->UserID = 7 + side;
            user->TeamIndex = side == 0 ? TeamIndex::First : TeamIndex::Second;
            // Both sides use the same unit ids, 1001 to 1005, so the units are told apart by their
            // origin numbers, not by UnitID.
            for (int32_t pos = 1; pos <= 5; ++pos) {
                auto unit = std::make_shared<BattleUnitStartInfo>();
                unit->UnitID = 1000 + pos;
                unit->Pos = pos;
                unit->Level = 10;
                user->UnitDeck.push_back(unit);
            }
            start.UserInfo.push_back(user);
        }
        // The effects below look units up by the numbers 10 to 19, so this start and the total of
        // ten units must keep matching that range.
        int32_t counter = 10;
        start.SetUnitOrigin(counter);
        info = GameLogic_Common::InitBattleInfo(start, *database);
        std::vector<std::shared_ptr<BattleUnitStartInfo>> units;
        for (const auto& user : start.UserInfo)
            for (const auto& unit : user->UnitDeck) units.push_back(unit);
        GameLogic_Common::InitUnitInfo(units, *info, *database, 0, start.GameMode);
        // Two states on each of ten units use the numbers 10 to 29, which is why the cards below
        // begin at 30.
        int32_t abOrigin = 10;
        for (const auto& unit : info->Data->UnitList())
            for (int i = 0; i < 2; ++i)
                unit->CurrentInfo->AddAbState(std::make_shared<UnitAbStateInfo>(
                    abOrigin++, database->GetCommonSkillAbStateData(3001, 1, 1, {}), 1, 5, TeamIndex::First,
                    info->Data.get(), true));
        for (int32_t card = 30; card < 36; ++card) {
            BattleSkillCardStartInfo entry;
            entry.SkillID = 1201;
            entry.Level = 1;
            entry.Grade = 1;
            auto c = std::make_shared<CardSkillInfo>(card, entry, *database, info->Data.get());
            // Odd card numbers go to the first team and even ones to the second, three cards each.
            c->TeamIndex = card % 2 ? TeamIndex::First : TeamIndex::Second;
            info->AddCardSkill(c);
        }

        auto turn = std::make_shared<Action_Turn>();
        // Taken only now, with units, states and cards all in place, so that the delta covers
        // them.
        turn->FirstChange = info->GetAllChangeGameData();
        // Both lists must exist before use: the loop below appends through TurnGroupAction.
        turn->TurnGroupAction.emplace();
        turn->AdditionalAction.emplace();
        // The reply shares ownership of the turn, so the groups appended to it afterwards are part
        // of the reply too.
        reply.Actions->push_back(turn);
        // 19 groups and the turn itself make the 20 actions. The remainder walks the units 10 to
        // 19 and then 10 to 18 again, so unit 19 is hit once and the others twice.
        for (int i = 0; i < 19; ++i) {
            auto group = std::make_shared<Action_SkillGroup>();
            group->Group = database->GetCommonSkillGroupData(501, 1, 1, 0);
            group->SelectTarget = std::make_shared<TargetInfo>(SelectTargetType::Block, 13);
            auto effect = std::make_shared<Action_SkillGroupEffect>();
            effect->AbState = database->GetCommonSkillAbStateData(3001, 1, 1, {});
            effect->TargetPos = std::make_shared<TargetInfo>(SelectTargetType::Unit, 10 + i % 10);
            effect->SelectTarget = group->SelectTarget;
            effect->SkillValue = -10;
            // The hit is applied before the delta is taken; the other way round, FinalGameData
            // would miss this effect's own loss of 10.
            info->Data->GetUnitInfo(10 + i % 10)->CurrentInfo->SetHPAdd(-10);
            effect->FinalGameData = info->GetChangeGameData();
            group->SkillGroupEffects.Add(1, {effect});
            turn->TurnGroupAction->push_back(group);
        }
    }
};

// Built on the first call, which each benchmark makes before its timed loop, and then shared by
// all of them. A benchmark that changed it would alter the input of those run later.
Fixture& Shared() {
    static Fixture fixture;
    return fixture;
}

void BM_EncodeTurnReply(benchmark::State& state) {
    Fixture& f = Shared();
    BattleMessageParser codec(f.database);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = codec.EncodeToClient(f.reply);
        // Adds up the size of every encoded text, as the byte rate needs the total over all
        // iterations.
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(BM_EncodeTurnReply);

void BM_DecodeTurnReply(benchmark::State& state) {
    Fixture& f = Shared();
    BattleMessageParser codec(f.database);
    // Encoded once outside the loop, so that only decoding is timed.
    const std::string text = codec.EncodeToClient(f.reply);
    for (auto _ : state) {
        auto decoded = codec.DecodeToClient(text);
        benchmark::DoNotOptimize(decoded.Message.get());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_DecodeTurnReply);

void BM_ApplyFullDeltaToCopy(benchmark::State& state) {
    Fixture& f = Shared();
    // The cast is unchecked and relies on the fixture putting the turn first in the list.
    const auto* turn = static_cast<const Action_Turn*>((*f.reply.Actions)[0].get());
    // The clone keeps the shared fixture's state out of the loop. It is made once, so copying is
    // not timed, and from the second iteration on the delta meets a state that has already
    // received it.
    const auto copy = f.info->Clone();
    for (auto _ : state) copy->Data->SetChangeBattleInfo(turn->FirstChange.get(), *f.database);
}
BENCHMARK(BM_ApplyFullDeltaToCopy);

}  // namespace
