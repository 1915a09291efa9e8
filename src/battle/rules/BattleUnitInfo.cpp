/*
 * Builds a unit's battle numbers from table rows and start data, then applies later changes to HP,
 * AP, skill counts and timed states. A BattleUnitInfo owns three UnitCommonInfo snapshots: the
 * plain start values, the start values after any PvP revision, and the current ones that skills
 * act on. Skill effects enter through DoSkillValueStat, which sends HP changes through SetHP and
 * GetReduceHP and records them in the taken lists of UnitStat. States are only marked deleted
 * here, so the queries skip marked entries instead of relying on the list shrinking. Setters
 * report through OnChange, while the constructors and SetChangeInfo write some fields directly.
 */
#include "battle/rules/BattleUnitInfo.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <string>

#include "base/BaseLog.h"
#include "base/CSharpMath.h"
#include "battle/rules/BattleContext.h"
#include "battle/rules/BattleDataBase.h"
#include "battle/rules/ChangeGameData.h"
#include "battle/rules/GameData.h"
#include "battle/rules/GameLogic_Common.h"

namespace BattleCommon {

using base::CastToInt32;
using base::FloorToInt;
using base::WrapAdd;
namespace SK = BattleCommon::Skill;

namespace {

// The 64-bit seed makes the whole accumulation 64-bit: two entries of 2,000,000,000 give
// 4,000,000,000 and do not overflow.
int64_t Sum(const std::vector<int32_t>& values) {
    return std::accumulate(values.begin(), values.end(), int64_t{0});
}

// A folded sum keeps the list's int entries; one beyond the int range is capped, not wrapped.
void Fold(std::vector<int32_t>& open, std::vector<int32_t>& results) {
    // An empty open list still appends an entry, a 0, which leaves the total unchanged.
    results.push_back(base::ClampToInt32(Sum(open)));
    open.clear();
}

// An index outside the list reads as 0, so a grade the table has no entry for adds nothing instead
// of reading past the end.
float At(const std::vector<float>& values, int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= values.size()) return 0;
    return values[static_cast<std::size_t>(index)];
}

// Without game data or a context the answer is a plain IBattleTables, whose lookups say "no row".
// It is static because a reference to it is returned.
const IBattleTables& TablesOf(const GameData* data) {
    static const IBattleTables kNone;
    return data && data->Context ? data->Context->GetTables() : kNone;
}

}  // namespace

// ---- UnitStat ----

void UnitStat::SetTakenDamageAdd(int32_t dam) {
    // The 31st entry triggers the fold: 31 open values become one entry in the results, and the
    // open list starts again empty. This keeps the open list at 30 entries or fewer after each
    // add.
    takenDams.push_back(dam);
    if (takenDams.size() > 30) Fold(takenDams, takenDamResults);
}

void UnitStat::SetTakenHealAdd(int32_t heal) {
    takenHeals.push_back(heal);
    if (takenHeals.size() > 30) Fold(takenHeals, takenHealResults);
}

// The total needs both lists, since an amount sits either in the open list or inside a folded
// entry. Folding moves amounts between them and changes the total only if an entry had to be
// capped.
int64_t UnitStat::TakenDam() const {
    return Sum(takenDams) + Sum(takenDamResults);
}
int64_t UnitStat::TakenHeal() const {
    return Sum(takenHeals) + Sum(takenHealResults);
}

// Folds first so that the returned list alone covers the damage so far. This changes the object:
// each call adds an entry, and the reference points at the live member, which later adds can
// change.
const std::vector<int32_t>& UnitStat::GetTTakenDam() {
    Fold(takenDams, takenDamResults);
    return takenDamResults;
}

const std::vector<int32_t>& UnitStat::GetTTakenHeal() {
    Fold(takenHeals, takenHealResults);
    return takenHealResults;
}

// Both lists are replaced together because the total is their sum. Replacing just one would count
// some hits twice or lose them.
void UnitStat::SetTakenDamage(const std::vector<int32_t>& dams, const std::vector<int32_t>& damResults) {
    takenDams = dams;
    takenDamResults = damResults;
}

void UnitStat::SetTakenHeal(const std::vector<int32_t>& heals, const std::vector<int32_t>& healResults) {
    takenHeals = heals;
    takenHealResults = healResults;
}

// ---- UnitSkillInfo ----

UnitSkillInfo::UnitSkillInfo(int32_t skillID, int32_t grade, GameData* data, BattleDataBase& database,
                             bool checkChange) {
    Skill = database.GetCommonSkillData(skillID, grade, 0);
    OriginID = 0;
    CurrentCount = 0;
    gameData = data;
    Init(checkChange);
}

// The base part is built fresh instead of copied from the source, so gameData has to be carried
// over by hand before Init runs.
UnitSkillInfo::UnitSkillInfo(const UnitSkillInfo& source, bool checkChange)
    : ChangableBattleData(),
      Skill(source.Skill),
      OriginID(source.OriginID),
      CurrentCount(source.CurrentCount) {
    gameData = source.gameData;
    Init(checkChange);
}

// Copies through the constructor above with change checking off; the copy has its own
// CurrentCount, so counting on one does not move the other.
std::shared_ptr<UnitSkillInfo> UnitSkillInfo::Clone() const {
    auto copy = std::make_shared<UnitSkillInfo>(*this, false);
    return copy;
}

// A skill without data needs 0 counts, which makes UnitSkillReady true for it from the start.
int32_t UnitSkillInfo::RequiredCount() const {
    return Skill ? Skill->ActionValue() : 0;
}

SK::ActionType UnitSkillInfo::ActionType() const {
    return Skill ? Skill->ActionType() : SK::ActionType::Always;
}

// The difference is taken in 64 bits and floored at 0: 5 required with 3 counted leaves 2, and a
// count above the requirement leaves 0.
int32_t UnitSkillInfo::LeftCount() const {
    const int64_t left = static_cast<int64_t>(RequiredCount()) - CurrentCount;
    return left < 0 ? 0 : static_cast<int32_t>(left);
}

void UnitSkillInfo::AddCurrentCount() {
    AddCurrentCount(1);
}

// Capped at the requirement, so surplus is lost: with 5 required, 4 counted and 3 added, the count
// is 5 and not 7. A negative count lowers it.
void UnitSkillInfo::AddCurrentCount(int32_t count) {
    CurrentCount = WrapAdd(CurrentCount, count);
    if (CurrentCount > RequiredCount()) CurrentCount = RequiredCount();
}

// ---- UnitCommonInfo: construction ----

UnitCommonInfo::UnitCommonInfo() = default;

// The stat order matters: table base by level and grade, multipliers, flat equipment, daily or
// camp buffs, and last the story factor. Each stage is cut to a whole number before the next uses
// it, so moving a step changes results by rounding as well as by base.
UnitCommonInfo::UnitCommonInfo(BattleUnitInfo* owner, const BattleUnitStartInfo& startInfo, int32_t originID,
                               GameData* data, bool checkChange, BattleDataBase& database, int32_t aiID,
                               GameMode mode) {
    OriginID = originID;
    UnitID = startInfo.UnitID;
    TeamIndex = startInfo.TeamIndex;
    Grade = startInfo.Grade;
    Level = startInfo.Level;
    pos = startInfo.Pos;
    AttackEquip = startInfo.AttackEquip;
    DefenceEquip = startInfo.DefenceEquip;
    Acce1Equip = startInfo.Acce1Equip;
    Acce2Equip = startInfo.Acce2Equip;
    ExclusiveEquipStat = startInfo.ExclusiveEquipStat;
    CostumeID = startInfo.CostumeID;
    IsMonster = startInfo.IsMonster;
    BattleUnit = owner;

    const int32_t L = startInfo.Level;
    const int32_t G = startInfo.Grade;
    // Growth counts from level 1, so a level 1 unit gets the bare base and a level 11 unit gets
    // ten steps.
    const float levelSteps = static_cast<float>(WrapAdd(L, -1));
    float apF = 0;
    float hpF = 0;
    if (!IsMonster) {
        if (const auto row = database.GetUnitData(UnitID))
            UnitData = *row;
        else
            base::WriteLog(base::LogLevel::Error,
                           "[UnitCommonInfo] no unit row, unitID : " + std::to_string(UnitID));
        const auto S = database.GetUnitStatData(UnitData.StatID);
        const auto E = database.GetUnitElevateData(UnitData.ElevateId, G);
        int32_t a = 0;
        int32_t h = 0;
        if (S) {
            // Table numbers are hundredths. With apBase 10050, apUp 500 and level 11 the sum is
            // 15050, which is 150.5 and floors to 150.
            a = FloorToInt((S->apBase + S->apUp * levelSteps) * 0.01f);
            h = FloorToInt((S->hpBase + S->hpUp * levelSteps) * 0.01f);
        } else {
            base::WriteLog(base::LogLevel::Error,
                           "[UnitCommonInfo] no stat row, unitID : " + std::to_string(UnitID));
        }
        // The flat part goes in before the ratio, so the ratio also raises it. From 150 with
        // staticAp 1050 and apIncrease 0.25: 150 + 10 = 160, then 160 + 40 = 200. Without a row
        // the level value stands.
        if (E) {
            const int32_t a1 = WrapAdd(a, FloorToInt(E->staticAp * 0.01f));
            a = FloorToInt(static_cast<float>(a1) + static_cast<float>(a1) * E->apIncrease);
            const int32_t h1 = WrapAdd(h, FloorToInt(E->staticHp * 0.01f));
            h = FloorToInt(static_cast<float>(h1) + static_cast<float>(h1) * E->hpIncrease);
        }
        apF = startInfo.modAp * static_cast<float>(a);
        hpF = startInfo.modHp * static_cast<float>(h);
    } else {
        const auto M = database.GetMonsterStatData(UnitID);
        if (!M)
            base::WriteLog(base::LogLevel::Error,
                           "[UnitCommonInfo] no monster row, id : " + std::to_string(UnitID));
        // A missing row falls back to a default one with zero stats and an empty move pattern. The
        // unit is still built, so the log entry is the sign that something was absent.
        const AIMonsterStatData monster = M ? *M : AIMonsterStatData{};
        UnitData = monster.UnitData;
        size = monster.size;
        addActionCount = monster.addActionCount;
        float modAp = startInfo.modAp;
        float modHp = startInfo.modHp;
        // An AI id of -1 means no AI row. The row's multipliers replace those of the start info
        // and are not combined with them, and only for the second team; without a row the given
        // ones stay.
        if (aiID != -1 && TeamIndex == BattleCommon::TeamIndex::Second) {
            if (const auto aiRow = database.GetAIMonsterData(aiID)) {
                modAp = aiRow->modAp;
                modHp = aiRow->modHp;
            }
        }
        const UnitStatData& S = monster.UnitStatData;
        int32_t a = FloorToInt((S.apBase + S.apUp * levelSteps) * 0.01f);
        int32_t h = FloorToInt((S.hpBase + S.hpUp * levelSteps) * 0.01f);
        // Grades count from 1 while the lists count from 0, so grade 3 reads entry 2. Grade 0
        // skips the step. As with player units, the flat part is added before the ratio.
        if (G >= 1) {
            const int32_t g = G - 1;
            const int32_t a1 = WrapAdd(a, FloorToInt(At(monster.apUpEle, g) * 0.01f));
            a = FloorToInt(static_cast<float>(a1) + At(monster.apUpPer, g) * static_cast<float>(a1));
            const int32_t h1 = WrapAdd(h, FloorToInt(At(monster.hpUpEle, g) * 0.01f));
            h = FloorToInt(static_cast<float>(h1) + At(monster.hpUpPer, g) * static_cast<float>(h1));
        }
        apF = static_cast<float>(FloorToInt(modAp * static_cast<float>(a)));
        hpF = static_cast<float>(FloorToInt(modHp * static_cast<float>(h)));
    }

    gameData = data;
    // From here A and H stay fixed as the whole base values. The buffs below are worked out from
    // them plus equipment, never from an already buffed number.
    const int32_t A = CastToInt32(apF);
    const int32_t H = CastToInt32(hpF);

    int32_t eqAP = 0;
    int32_t eqHP = 0;
    // An empty slot is a null pointer and adds nothing. The exclusive item is held apart from the
    // four slots and is added after them.
    for (const auto* equip : {AttackEquip.get(), DefenceEquip.get(), Acce1Equip.get(), Acce2Equip.get()}) {
        if (!equip) continue;
        eqAP = WrapAdd(eqAP, equip->PlusAP);
        eqHP = WrapAdd(eqHP, equip->PlusHP);
    }
    if (ExclusiveEquipStat) {
        eqAP = WrapAdd(eqAP, ExclusiveEquipStat->PlusAP);
        eqHP = WrapAdd(eqHP, ExclusiveEquipStat->PlusHP);
    }

    const BattleContext& context = database.Context();
    // These pointers look into the context's own record and are null when a part is absent. A
    // non-null extra implies a non-null begin, which is why the code below reads
    // begin->MyTeamIndex after testing extra alone.
    const BattleBeginRecord* begin = context.BattleBegin ? &*context.BattleBegin : nullptr;
    const ExtraBattleInfo* extra = begin && begin->ExtraBattleInfo ? &*begin->ExtraBattleInfo : nullptr;
    const std::vector<int32_t>* campBuffs = nullptr;
    // Camp buffs go to the team opposing the player's, and only in a guild battle. In other cases
    // campBuffs stays null, which switches off both the stat loop and the skill loop further down.
    if (mode == GameMode::GuildBattle && extra && extra->GuildBattleEnemyCampData &&
        extra->GuildBattleEnemyCampData->buffs && TeamIndex != begin->MyTeamIndex)
        campBuffs = &*extra->GuildBattleEnemyCampData->buffs;

    int32_t bAP = 0;
    int32_t bHP = 0;
    if (mode == GameMode::DailyDungeon && extra && extra->DailyDungeonInfo) {
        for (const auto& daily : extra->DailyDungeonInfo->UserUnits) {
            if (daily.UnitID != UnitID || TeamIndex != begin->MyTeamIndex) continue;
            for (const auto& buff : daily.Buffs) {
                // The buff value is a ratio of base plus equipment: with A 900, eqAP 100 and a
                // value of 0.25 the bonus is 250.
                if (buff.Type == DailyDungeonRewardType::APUp)
                    bAP = FloorToInt(buff.Value * static_cast<float>(WrapAdd(A, eqAP)));
                else if (buff.Type == DailyDungeonRewardType::HPUp)
                    bHP = FloorToInt(buff.Value * static_cast<float>(WrapAdd(H, eqHP)));
            }
        }
    }
    // Stored before the camp buffs join bAP and before the story factor, so dailyAp holds the
    // daily bonus alone.
    stat.dailyAp = bAP;
    if (campBuffs) {
        for (int32_t buffId : *campBuffs) {
            const auto row = context.GetTables().GetGuildWarSkillGroupData(buffId);
            // Rows that grant a skill are passed over here and picked up by the second camp loop,
            // after the unit's own skills are made.
            if (!row || row->type != SkillGroupType::Stat) continue;
            // The row's value is a percentage of the base (120 adds a fifth).
            const float rate = static_cast<float>(row->value) / 100.0f;
            if (row->typeId == SkillGroupTypeId::MaxAtkUp) {
                // Only the part above 100 percent is added: a value of 150 on 1000 gives 1500,
                // less 1000, so 500. Each row starts from the same u, so two such rows add 1000
                // and do not compound.
                const int32_t u = WrapAdd(A, eqAP);
                bAP = WrapAdd(bAP, base::WrapSub(CastToInt32(rate * static_cast<float>(u)), u));
            } else if (row->typeId == SkillGroupTypeId::MaxHpUp) {
                const int32_t u = WrapAdd(H, eqHP);
                bHP = WrapAdd(bHP, base::WrapSub(CastToInt32(rate * static_cast<float>(u)), u));
            }
        }
    }

    // One factor serves both AP and HP and stays 1 outside StoryPvE. It comes from
    // ten-thousandths: an apDecrease of 2500 gives 0.75.
    float f = 1;
    if (mode == GameMode::StoryPvE && extra) {
        if (TeamIndex == BattleCommon::TeamIndex::Second && extra->StoryPveReduceLevelData)
            f = 1.0f - static_cast<float>(extra->StoryPveReduceLevelData->apDecrease) / 10000.0f;
        else if (TeamIndex == BattleCommon::TeamIndex::First && extra->StoryPveIncreaseLevelData)
            f = 1.0f - static_cast<float>(extra->StoryPveIncreaseLevelData->apDecrease) / 10000.0f;
    }

    // The factor covers base, equipment and buffs together. With 900 + 100 + 200 and a factor of
    // 0.75 the AP is 900.
    const int32_t AP = CastToInt32(f * static_cast<float>(WrapAdd(WrapAdd(A, eqAP), bAP)));
    const int32_t HP = CastToInt32(f * static_cast<float>(WrapAdd(WrapAdd(H, eqHP), bHP)));
    stat.SetAP(AP);
    stat.SetHP(HP);
    stat.maxHP = HP;

    // Reads the pattern texts in UnitData, so it must come after the row has been loaded.
    SetMovePattern();
    Attack = std::make_shared<UnitSkillInfo>(UnitData.nNormalSkill, G, gameData, database, checkChange);

    // An exclusive item's skill takes the place of the unit's own. For player units the context's
    // IntroNoUsePassiveSkillID, when set, overrides both.
    int32_t unitSkillId = ExclusiveEquipStat ? ExclusiveEquipStat->SkillID : UnitData.nSkill;
    if (!IsMonster && context.IntroNoUsePassiveSkillID)
        unitSkillId = *context.IntroNoUsePassiveSkillID;
    UnitSkill = std::make_shared<UnitSkillInfo>(unitSkillId, G, gameData, database, checkChange);

    // Applied after the full HP and the unit skill exist, because both are passed to Extra as
    // input. stat.maxHP keeps the computed value, so a unit can enter the battle with less than
    // full HP.
    if (startInfo.Extra) {
        stat.SetHP(startInfo.Extra->GetHp(stat.HP()));
        UnitSkill->CurrentCount = startInfo.Extra->GetSkillCount(UnitSkill->RequiredCount());
    }

    for (int32_t id : UnitData.AddUnitSkills)
        if (id >= 1)
            AddUnitSkills.push_back(std::make_shared<UnitSkillInfo>(id, G, gameData, database, checkChange));
    if (campBuffs) {
        for (int32_t buffId : *campBuffs) {
            const auto row = context.GetTables().GetGuildWarSkillGroupData(buffId);
            // Camp skills are created at grade 1 whatever the unit's grade is.
            if (row && row->type == SkillGroupType::InGameSkill)
                AddUnitSkills.push_back(
                    std::make_shared<UnitSkillInfo>(row->skillId, 1, gameData, database, checkChange));
        }
    }
    Init(checkChange);
}

// Makes a further snapshot of the same unit, with the same owner and game data, and revises its
// stats for PvP when isRev is set. AbStates are not taken over; Clone is the one that copies them.
UnitCommonInfo::UnitCommonInfo(const UnitCommonInfo& source, bool checkChange, bool isRev,
                               const IBattleTables& tables)
    : ChangableBattleData() {
    OriginID = source.OriginID;
    UnitID = source.UnitID;
    TeamIndex = source.TeamIndex;
    AttackEquip = source.AttackEquip;
    DefenceEquip = source.DefenceEquip;
    Acce1Equip = source.Acce1Equip;
    Acce2Equip = source.Acce2Equip;
    Level = source.Level;
    Grade = source.Grade;
    pos = source.pos;
    size = source.size;
    addActionCount = source.addActionCount;

    // Worked on as locals so that the revision changes the new snapshot and leaves the source as
    // it was.
    int64_t maxHP = source.stat.maxHP;
    int32_t ap = source.stat.ap;
    int64_t hp = source.stat.hp;
    if (isRev) {
        GameLogic_Common::SetPvpStatRevision(tables, UnitID, Grade, Level, maxHP, ap);
        // Current HP may not exceed the revised maximum: 1000 of 1000 becomes 800 when the maximum
        // drops to 800, while 500 stays 500.
        hp = std::min(maxHP, hp);
    }
    stat.SetHP(hp);
    stat.SetAP(ap);
    stat.maxHP = maxHP;
    stat.dailyAp = source.stat.dailyAp;
    stat.takenDams = source.stat.takenDams;
    stat.takenDamResults = source.stat.takenDamResults;
    stat.takenHeals = source.stat.takenHeals;
    stat.takenHealResults = source.stat.takenHealResults;

    if (source.Attack) Attack = std::make_shared<UnitSkillInfo>(*source.Attack, checkChange);
    if (source.UnitSkill) UnitSkill = std::make_shared<UnitSkillInfo>(*source.UnitSkill, checkChange);
    // Copies the list but not the skills in it, so both snapshots point at the same additional
    // skill objects. Attack and UnitSkill above get objects of their own.
    AddUnitSkills = source.AddUnitSkills;

    UnitData = source.UnitData;
    gameData = source.gameData;
    IsMonster = source.IsMonster;
    BattleUnit = source.BattleUnit;
    CostumeID = source.CostumeID;
    SetMovePattern();
    Init(checkChange);
}

// Copies the current state for another container, including the live and deleted AbStates. The new
// owner is passed in because the old back pointer would lead stat reversals to the wrong unit.
// gameData is not handed over and Init is not run.
std::unique_ptr<UnitCommonInfo> UnitCommonInfo::Clone(BattleUnitInfo* owner) const {
    auto copy = std::make_unique<UnitCommonInfo>();
    copy->BattleUnit = owner;
    copy->OriginID = OriginID;
    copy->UnitID = UnitID;
    copy->CostumeID = CostumeID;
    copy->UnitData = UnitData;
    copy->pos = pos;
    copy->Level = Level;
    copy->Grade = Grade;
    copy->IsMonster = IsMonster;
    copy->AttackEquip = AttackEquip;
    copy->DefenceEquip = DefenceEquip;
    copy->Acce1Equip = Acce1Equip;
    copy->Acce2Equip = Acce2Equip;
    copy->TeamIndex = TeamIndex;
    if (UnitSkill) copy->UnitSkill = UnitSkill->Clone();
    if (Attack) copy->Attack = Attack->Clone();
    // The additional skills are shared with the original here too, unlike UnitSkill and Attack,
    // which are cloned.
    copy->AddUnitSkills = AddUnitSkills;
    copy->size = size;
    copy->addActionCount = addActionCount;
    // The grids are rebuilt from the texts, so UnitData has to be copied before this call.
    copy->SetMovePattern();
    copy->stat.SetAP(stat.ap);
    copy->stat.SetHP(stat.hp);
    copy->stat.maxHP = stat.maxHP;
    copy->stat.dailyAp = stat.dailyAp;
    copy->stat.takenDams = stat.takenDams;
    copy->stat.takenDamResults = stat.takenDamResults;
    copy->stat.takenHeals = stat.takenHeals;
    copy->stat.takenHealResults = stat.takenHealResults;
    // Each state is cloned so that its shield count, cycle count and deleted mark change
    // independently of the original's.
    for (const auto& ab : AbStates)
        if (ab) copy->AbStates.push_back(ab->Clone());
    return copy;
}

void UnitCommonInfo::SetMovePattern() {
    // Maps a picture row or column to a grid index that puts the centre at 0. Positions 3, 2, 1, 0
    // become 0 to 3 going outward on one side, and 4 to 6 keep their numbers on the other. The
    // centre character, index 24 (k = 3, j = 3), lands in [0][0]; the first character lands in
    // [3][3].
    static constexpr std::array<int32_t, 7> R = {3, 2, 1, 0, 4, 5, 6};
    auto build = [](const std::string& text, std::array<std::array<int32_t, 7>, 7>& grid) {
        // Cleared first, so a rebuild leaves no cells of an earlier pattern behind.
        for (auto& row : grid) row.fill(0);
        for (std::size_t k = 0; k < 7; ++k)
            for (std::size_t j = 0; j < 7; ++j) {
                const std::size_t index = 7 * k + j;
                // A text shorter than 49 characters is allowed; the cells it does not cover stay
                // 0.
                if (index < text.size() && text[index] == 'm')
                    grid[static_cast<std::size_t>(R[k])][static_cast<std::size_t>(R[j])] = 1;
            }
    };
    build(UnitData.MovePattern, moveP01);
    build(UnitData.MovePatternP2, moveP02);
}

// ---- UnitCommonInfo: changes ----

void UnitCommonInfo::SetPos(int32_t value) {
    OnChange(ChangeValue::Unit_Pos);
    pos = value;
}

void UnitCommonInfo::SetActionCount(int32_t value) {
    OnChange(ChangeValue::Unit_Count);
    actionCount = value;
}

void UnitCommonInfo::SetMoveCount(int32_t value) {
    OnChange(ChangeValue::Unit_Count);
    moveCount = value;
}

void UnitCommonInfo::SetHP(int64_t hp) {
    stat.SetHP(hp);
    OnChange(ChangeValue::Unit_Stat);
}

// Takes a signed change, negative for damage, and applies no maximum itself. On the skill path
// GetReduceHP has already limited a heal to what fits.
void UnitCommonInfo::SetHPAdd(int64_t hpAdd) {
    stat.SetHP(base::WrapAdd(stat.HP(), hpAdd));
    OnChange(ChangeValue::Unit_Stat);
}

void UnitCommonInfo::SetAP(int32_t ap) {
    stat.SetAP(ap);
    OnChange(ChangeValue::Unit_Stat);
}

void UnitCommonInfo::SetAPAdd(int32_t ap) {
    stat.SetAP(WrapAdd(stat.AP(), ap));
    OnChange(ChangeValue::Unit_Stat);
}

// Damage arrives as a negative change and is stored with its sign turned: -120 is recorded as 120.
// Both taken lists thus hold amounts and not signed HP changes.
void UnitCommonInfo::SetTakenHPAdd(int32_t hp, bool isHeal) {
    if (isHeal)
        stat.SetTakenHealAdd(hp);
    else
        stat.SetTakenDamageAdd(base::WrapNeg(hp));
}

// Compares with "at least", so a skill that requires 0 counts is ready without any action.
bool UnitCommonInfo::UnitSkillReady() const {
    return UnitSkill && UnitSkill->CurrentCount >= UnitSkill->RequiredCount();
}

void UnitCommonInfo::ResetActionValue() {
    OnChange(ChangeValue::Unit_SkillCount);
    if (UnitSkill) UnitSkill->CurrentCount = 0;
    UnitSkillActive = false;
}

// Counts one action, but only if it is the kind the skill waits for. Reaching the requirement also
// sets UnitSkillActive, which stays set until ResetActionValue or a negative count clears it.
void UnitCommonInfo::AddSkillActionValue(SK::ActionType actionType) {
    if (!UnitSkill || UnitSkill->ActionType() != actionType) return;
    UnitSkill->AddCurrentCount();
    if (UnitSkillReady()) UnitSkillActive = true;
    OnChange(ChangeValue::Unit_SkillCount);
}

// Adds any amount whatever the action type, except for passive skills. A negative count can take
// readiness away: with 5 required, going from 5 to 4 clears UnitSkillActive.
void UnitCommonInfo::AddSkillActionValue(int32_t count) {
    if (!UnitSkill || UnitSkill->ActionType() == SK::ActionType::Passive) return;
    UnitSkill->AddCurrentCount(count);
    if (UnitSkillReady())
        UnitSkillActive = true;
    else if (count < 0 && UnitSkillActive)
        UnitSkillActive = false;
    OnChange(ChangeValue::Unit_SkillCount);
}

// Same flag handling as AddSkillActionValue, but passive skills are not excluded and the count
// goes through Tuto_AddCurrentCount.
void UnitCommonInfo::AddSkillActionValue_Tuto(int32_t count) {
    if (!UnitSkill) return;
    UnitSkill->Tuto_AddCurrentCount(count);
    if (UnitSkillReady())
        UnitSkillActive = true;
    else if (count < 0 && UnitSkillActive)
        UnitSkillActive = false;
    OnChange(ChangeValue::Unit_SkillCount);
}

// The change is reported on the state itself and on the unit, since each keeps its own change
// tracking.
void UnitCommonInfo::AddAbState(std::shared_ptr<UnitAbStateInfo> ab) {
    if (!ab) return;
    ab->OnChange(ChangeValue::AbState_Add);
    OnChange(ChangeValue::Unit_AbStates);
    OnChange(ChangeValue::AbState_Add);
    AbStates.push_back(std::move(ab));
}

// Undoes the state's stat effect if it is a recovering one, then marks it deleted. The entry stays
// in AbStates, so a caller may be looping over the list, and lookups must test IsDelete.
void UnitCommonInfo::RemoveAbState(UnitAbStateInfo& ab) {
    if (ab.IsRemoveRecover() && BattleUnit) {
        const AbStateCommonData& row = ab.Row();
        int32_t v = ab.Value;
        // The stored value is put through the PvP revision before it is undone, so that the amount
        // taken back is the revised one.
        if (row.revisionGameMode != GameMode::None &&
            GameLogic_Common::IsStatRevisionPvpMode(row.revisionGameMode)) {
            float revised = static_cast<float>(v);
            GameLogic_Common::SetPvpSkillRevision(TablesOf(gameData), row.statType, revised);
            v = CastToInt32(revised);
        }
        // Passing true for isRemoveAb gets past the BossImmune check: an AP gain of 50 is taken
        // back as -50 even from an immune unit.
        GameLogic_Common::DoSkillValueStat(*BattleUnit, base::WrapNeg(v), row.statType, row.Group(), true,
                                           nullptr);
    }
    ab.OnChange(ChangeValue::AbState_Delete);
    ab.SetIsDelete(true);
    OnChange(ChangeValue::Unit_AbStates);
    OnChange(ChangeValue::AbState_Delete);
}

void UnitCommonInfo::RemoveAbStatesById(int32_t abID) {
    // A copy: removal may reverse a stat and so touch the list's owner.
    const auto states = AbStates;
    // Skipping entries already deleted keeps a stat effect from being reversed twice.
    for (const auto& ab : states)
        if (ab && !ab->IsDelete() && ab->Row().ID() == abID) RemoveAbState(*ab);
}

// Works on the separate list that GetAbStates returns. The pointers stay valid because removal
// only marks states and AbStates still owns them.
void UnitCommonInfo::RemoveAbStates(SK::AddOption addOption) {
    for (UnitAbStateInfo* ab : GetAbStates(addOption)) RemoveAbState(*ab);
}

void UnitCommonInfo::RemoveAbStates(SK::BuffType buffType) {
    for (UnitAbStateInfo* ab : GetAbStates(buffType)) RemoveAbState(*ab);
}

void UnitCommonInfo::ReduceAbStateCount(SK::AddOption addOption, int32_t reduceCount) {
    for (UnitAbStateInfo* ab : GetAbStates(addOption)) {
        // The list was gathered before the loop, and removing one state can reach others through
        // its stat reversal, so the deleted mark is tested again.
        if (ab->IsDelete()) continue;
        ab->ShieldCount = base::WrapSub(ab->ShieldCount, reduceCount);
        ab->OnChange(ChangeValue::AbState_Detail);
        // The state ends when its count lands exactly on 0, so a reduction should not step past
        // it. The calls in GetReduceHP take off 1 at a time: 2 becomes 1, then 0 and removal.
        if (ab->ShieldCount == 0) RemoveAbState(*ab);
    }
}

// Counts calls, not time: each call moves the cycle counter by one, whatever the argument. States
// with a DurationCycle of 0 have no cycle and are left alone.
void UnitCommonInfo::TimeUpdate(float /*time*/) {
    for (const auto& ab : AbStates) {
        if (!ab || ab->IsDelete() || ab->Row().Data().DurationCycle == 0) continue;
        ab->NowDurationCycle = WrapAdd(ab->NowDurationCycle, 1);
        ab->OnChange(ChangeValue::AbState_Detail);
    }
}

// ---- UnitCommonInfo: queries ----

bool UnitCommonInfo::HasGroup(int32_t groupID) const {
    for (const auto& ab : AbStates) {
        if (!ab || ab->IsDelete()) continue;
        const auto group = static_cast<int32_t>(ab->Row().Group());
        // Group 0 stands for no group, so asking for 0 answers false even when ungrouped states
        // are present.
        if (group != 0 && group == groupID) return true;
    }
    return false;
}

// Returns the first live match in list order, or null. The pointer is borrowed from AbStates and
// must not be deleted.
UnitAbStateInfo* UnitCommonInfo::GetAbStates(SK::AbStateGroup group) const {
    for (const auto& ab : AbStates)
        if (ab && !ab->IsDelete() && ab->Row().Group() == group) return ab.get();
    return nullptr;
}

bool UnitCommonInfo::ContainsAbStates(SK::AddOption addOption) const {
    for (const auto& ab : AbStates)
        if (ab && !ab->IsDelete() && ab->Row().AddOption() == addOption) return true;
    return false;
}

std::vector<UnitAbStateInfo*> UnitCommonInfo::GetAbStates(SK::AddOption addOption) const {
    std::vector<UnitAbStateInfo*> result;
    for (const auto& ab : AbStates)
        if (ab && !ab->IsDelete() && ab->Row().AddOption() == addOption) result.push_back(ab.get());
    return result;
}

std::vector<UnitAbStateInfo*> UnitCommonInfo::GetAbStates(SK::BuffType buffType) const {
    std::vector<UnitAbStateInfo*> result;
    for (const auto& ab : AbStates)
        if (ab && !ab->IsDelete() && ab->Row().BuffType() == buffType) result.push_back(ab.get());
    return result;
}

// Results follow the order of the states, not of the options. An option given twice in the span
// lists its states twice.
std::vector<UnitAbStateInfo*> UnitCommonInfo::GetAbStates(std::span<const SK::AddOption> addOptions) const {
    std::vector<UnitAbStateInfo*> result;
    for (const auto& ab : AbStates) {
        if (!ab || ab->IsDelete()) continue;
        for (SK::AddOption option : addOptions)
            if (ab->Row().AddOption() == option) result.push_back(ab.get());
    }
    return result;
}

bool UnitCommonInfo::HasBuffType(SK::BuffType buffType) const {
    for (const auto& ab : AbStates)
        if (ab && !ab->IsDelete() && ab->Row().BuffType() == buffType) return true;
    return false;
}

namespace {
// Filters out null and deleted entries before calling the predicate, so a predicate may use the
// state without checking it.
template <class Pred>
bool AnyLive(const std::vector<std::shared_ptr<UnitAbStateInfo>>& states, Pred pred) {
    for (const auto& ab : states)
        if (ab && !ab->IsDelete() && pred(*ab)) return true;
    return false;
}
}  // namespace

// Blocked when no action is left or a state forbids attacking. IsCantReAttackState asks about the
// states alone, for attacks that do not depend on the remaining count.
bool UnitCommonInfo::IsCantAttackState() const {
    return actionCount <= 0 || IsCantReAttackState();
}

bool UnitCommonInfo::IsCantReAttackState() const {
    return AnyLive(AbStates, [](const UnitAbStateInfo& ab) {
        return GameLogic_Common::IsCantAttackState(ab.Row().AddOption());
    });
}

bool UnitCommonInfo::IsCantCharmAttackState() const {
    return IsCantReAttackState();
}
bool UnitCommonInfo::IsSkillCantState() const {
    return IsCantReAttackState();
}
// The count tested is actionCount; moveCount plays no part. IsCantCharmMoveState gives the answer
// from the states alone.
bool UnitCommonInfo::IsCantMoveState() const {
    return actionCount <= 0 || IsCantCharmMoveState();
}

bool UnitCommonInfo::IsCantCharmMoveState() const {
    return AnyLive(AbStates, [](const UnitAbStateInfo& ab) {
        return GameLogic_Common::IsCantMoveState(ab.Row().AddOption());
    });
}

bool UnitCommonInfo::IsAllMoveState() const {
    return ContainsAbStates(SK::AddOption::FreeMove);
}

bool UnitCommonInfo::IsCantUnitSkillActiveAbstate() const {
    return AnyLive(AbStates, [](const UnitAbStateInfo& ab) {
        return GameLogic_Common::IsCantUnitSkillActiveAbstate(ab.Row().Group());
    });
}

// Counts states and not kinds, so two live states with the same damage-reducing option count as 2.
int32_t UnitCommonInfo::CountReduceDamagaState() const {
    int32_t count = 0;
    for (const auto& ab : AbStates)
        if (ab && !ab->IsDelete() && GameLogic_Common::IsReduceDamageState(ab->Row().AddOption())) ++count;
    return count;
}

// Overwrites the unit with recorded values instead of replaying the actions that led to them. HP,
// AP and the skill count are written straight to their fields, so unlike SetHP and SetAP this
// raises no Unit_Stat change.
void UnitCommonInfo::SetChangeInfo(const ChangeUnitCommonInfo& record, BattleDataBase& database,
                                   bool changeAll) {
    SetActionCount(record.ActionCount);
    SetMoveCount(record.MoveCount);
    SetPos(record.Pos);
    stat.SetHP(record.HP);
    stat.SetAP(record.AP);
    // A list the record does not carry is left as it is.
    if (record.TakenDams) stat.takenDams = *record.TakenDams;
    if (record.TakenDamResults) stat.takenDamResults = *record.TakenDamResults;
    if (record.TakenHeals) stat.takenHeals = *record.TakenHeals;
    if (record.TakenHealResults) stat.takenHealResults = *record.TakenHealResults;
    if (UnitSkill) UnitSkill->CurrentCount = record.SkillCount;
    UnitSkillActive = record.SkillActive;
    IsMonster = record.IsMonster;
    // Null tells the callee that the record carries no state list, which is different from a list
    // that is empty.
    GameLogic_Common::ChangeUnitAbStates(*this, record.AbStates ? &*record.AbStates : nullptr, database,
                                         changeAll);
}

// ---- BattleUnitInfo ----

BattleUnitInfo::BattleUnitInfo(const BattleUnitStartInfo& startInfo, int32_t originID, GameData* data,
                               BattleDataBase& database, bool checkChange, int32_t aiID, GameMode mode) {
    // The snapshots keep a raw pointer to this container, so it has to stay at its address while
    // they are in use.
    OriginID = originID;
    StartInfo =
        std::make_unique<UnitCommonInfo>(this, startInfo, originID, data, checkChange, database, aiID, mode);
    const IBattleTables& tables = database.Tables();
    if (GameLogic_Common::IsStatRevisionPvpMode(mode)) {
        // The revision is applied once, to CurrentInfo. StartAfterRevInfo is then copied from the
        // result with isRev off; revising that copy again would scale the stats twice.
        CurrentInfo = std::make_unique<UnitCommonInfo>(*StartInfo, checkChange, true, tables);
        StartAfterRevInfo = std::make_unique<UnitCommonInfo>(*CurrentInfo, checkChange, false, tables);
    } else {
        StartAfterRevInfo = std::make_unique<UnitCommonInfo>(*StartInfo, checkChange, false, tables);
        CurrentInfo = std::make_unique<UnitCommonInfo>(*StartInfo, checkChange, false, tables);
    }
}

// Snapshots that do not exist stay null in the copy, as in a container built without start info.
std::shared_ptr<BattleUnitInfo> BattleUnitInfo::Clone() const {
    auto copy = std::make_shared<BattleUnitInfo>();
    copy->OriginID = OriginID;
    // The clone's snapshots belong to the clone, not to this container.
    if (StartInfo) copy->StartInfo = StartInfo->Clone(copy.get());
    if (StartAfterRevInfo) copy->StartAfterRevInfo = StartAfterRevInfo->Clone(copy.get());
    if (CurrentInfo) copy->CurrentInfo = CurrentInfo->Clone(copy.get());
    return copy;
}

// ---- stat changes ----

namespace GameLogic_Common {

// Routes a skill's number to the stat it affects and returns the amount to report, which is not
// always the amount applied. damageType is optional and is filled only for AP and HP kinds. Other
// kinds change nothing here and return the value as given.
int32_t DoSkillValueStat(BattleUnitInfo& target, int32_t skillValue, SK::SkillType skillType,
                         SK::AbStateGroup abStateGroup, bool isRemoveAb, DamageType* damageType) {
    UnitCommonInfo* info = target.CurrentInfo.get();
    if (!info) return 0;
    const SK::SkillTypeStat kind = GetSkillTypeStat(skillType);
    const bool ignoreDefence = IsIgnoreDefencePosition(abStateGroup);
    switch (kind) {
        case SK::SkillTypeStat::AP:
            // Immunity blocks only AP losses from a skill; gains and reversals of ended states go
            // through. Adding 0 leaves AP as it is but still reports a stat change.
            if (!isRemoveAb && skillValue < 0 && info->ContainsAbStates(SK::AddOption::BossImmune)) {
                info->SetAPAdd(0);
                if (damageType) *damageType = DamageType::ApDown;
                return 0;
            }
            info->SetAPAdd(skillValue);
            if (damageType) *damageType = skillValue < 0 ? DamageType::ApDown : DamageType::ApUp;
            return skillValue;
        case SK::SkillTypeStat::HPUp: {
            // The cure decrease comes before the cap at maximum HP, so a weakened heal may still
            // fill the unit if little was missing.
            const int32_t amount = CheckCureDecrease(target, skillValue);
            if (damageType) *damageType = DamageType::Heal;
            return SetHP(target, amount, true, false);
        }
        case SK::SkillTypeStat::HPDown:
            if (damageType) *damageType = DamageType::Damage;
            return SetHP(target, skillValue, false, ignoreDefence);
        default:
            return skillValue;
    }
}

// Damage is expected as a negative number, since the result is added to HP. A heal returns the
// amount asked for and not the part that fitted: 200 on a unit at 950 of 1000 adds and records 50
// but returns 200. Damage returns the final, reduced change.
int32_t SetHP(BattleUnitInfo& unit, int32_t damage, bool isHeal, bool isIgnoreDefencePosition) {
    UnitCommonInfo* info = unit.CurrentInfo.get();
    if (!info) return 0;
    const int32_t change = GetReduceHP(unit, damage, isHeal, isIgnoreDefencePosition);
    info->SetHPAdd(change);
    info->SetTakenHPAdd(change, isHeal);
    return isHeal ? damage : change;
}

// Works out the real HP change, and also uses up the states involved: a shield loses a count,
// sleep ends. Call it once per hit; for a mere estimate there is GetReduceHP_AICheck.
int32_t GetReduceHP(BattleUnitInfo& unit, int32_t damage, bool isHeal, bool isIgnoreDefensePosition) {
    UnitCommonInfo* info = unit.CurrentInfo.get();
    if (!info) return damage;
    if (!isHeal) {
        // One shield count absorbs the whole hit, whatever its size. The steps below still run
        // with 0, so sleep ends even when the shield took the damage.
        if (info->ContainsAbStates(SK::AddOption::Shield)) {
            info->ReduceAbStateCount(SK::AddOption::Shield, 1);
            damage = 0;
        }
        if (info->ContainsAbStates(SK::AddOption::Sleep)) info->RemoveAbStates(SK::AddOption::Sleep);
        // Reductions multiply in sequence: -1000 on a frozen unit becomes -700, and a defence
        // position then halves it to -350.
        if (info->ContainsAbStates(SK::AddOption::Freeze))
            damage = CastToInt32(static_cast<float>(damage) * 0.7f);
        // The two defence states do not stack; having both still halves once. Only the counted one
        // is worn down, and a hit that ignores the position costs it nothing.
        if (!isIgnoreDefensePosition && (info->ContainsAbStates(SK::AddOption::DefensePosition) ||
                                         info->ContainsAbStates(SK::AddOption::DefensePositionOfCount))) {
            damage = CastToInt32(static_cast<float>(damage) * 0.5f);
            if (info->ContainsAbStates(SK::AddOption::DefensePositionOfCount))
                info->ReduceAbStateCount(SK::AddOption::DefensePositionOfCount, 1);
        }
    } else {
        // A heal is limited to the missing HP: at 950 of 1000, a heal of 200 becomes 50.
        const int64_t hp = info->Stat().HP();
        const int64_t maxHP = info->Stat().MaxHP();
        // Long arithmetic wraps as in C#; a hostile delta's HP can be anywhere in range.
        if (base::WrapAdd(hp, int64_t{damage}) > maxHP) damage = base::ClampToInt32(base::WrapSub(maxHP, hp));
    }
    return damage;
}

// Estimates the change without touching the unit, so it can be asked repeatedly while weighing
// choices. Its treatment of sleep and shield is separate from GetReduceHP, so a change to one does
// not carry over to the other.
int32_t GetReduceHP_AICheck(const BattleUnitInfo& unit, int32_t damage, bool isHeal) {
    const UnitCommonInfo* info = unit.CurrentInfo.get();
    if (!info) return damage;
    if (!isHeal) {
        if (info->ContainsAbStates(SK::AddOption::Sleep)) damage = 0;
        if (info->ContainsAbStates(SK::AddOption::Freeze))
            damage = CastToInt32(static_cast<float>(damage) * 0.7f);
        if (info->ContainsAbStates(SK::AddOption::DefensePosition) ||
            info->ContainsAbStates(SK::AddOption::DefensePositionOfCount))
            damage = CastToInt32(static_cast<float>(damage) * 0.5f);
    } else {
        const int64_t hp = info->Stat().HP();
        const int64_t maxHP = info->Stat().MaxHP();
        // Long arithmetic wraps as in C#; a hostile delta's HP can be anywhere in range.
        if (base::WrapAdd(hp, int64_t{damage}) > maxHP) damage = base::ClampToInt32(base::WrapSub(maxHP, hp));
    }
    return damage;
}

// The percentages of the live states are added up first and applied once: 20 and 30 make 50, so a
// heal of 400 becomes 200. Without such a state the value comes back unchanged.
int32_t CheckCureDecrease(const BattleUnitInfo& target, int32_t skillValue) {
    const UnitCommonInfo* info = target.CurrentInfo.get();
    if (!info || !info->ContainsAbStates(SK::AddOption::CureDecrease)) return skillValue;
    base::WriteLog(base::LogLevel::Log, "Cure Decrease");
    float s = 0;
    for (const UnitAbStateInfo* ab : info->GetAbStates(SK::AddOption::CureDecrease))
        s += static_cast<float>(ab->Value);
    return base::WrapSub(skillValue, CastToInt32(s * static_cast<float>(skillValue) / 100.0f));
}

}  // namespace GameLogic_Common
}  // namespace BattleCommon
