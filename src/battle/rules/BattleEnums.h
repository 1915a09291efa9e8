// The enumerations of the turn battle. Their numbers are fixed: they travel in battle messages,
// in table rows and in change deltas, so every member keeps the value the game gives it.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/EnumNames.h"

// The mode of a battle. It lives at global scope because the client's global state keeps a value
// of it (declared there without members); the battle rules give the members and use it as
// BattleCommon::GameMode.
enum class GameMode : int32_t {
    // The lone negative member, so a range or validity check that starts at None (0) drops the
    // tutorial. The members run without a gap from -1 to 23 and then jump to 80, 90 and 110, which
    // rules out using the number as an array index or looping up to a last value.
    TutorialPvE = -1,
    None = 0,
    RealTimePvP = 1,
    RealTimeAsyncPvP = 2,
    StoryPvE = 3,
    BossPvE = 4,
    EventPvE = 5,
    Training = 6,
    ClientPvE = 7,
    DailyDungeon = 8,
    WeeklyDungeon = 9,
    CharacterPve = 10,
    CollectionPvE = 11,
    FairArena = 12,
    FairArenaAsync = 13,
    AsyncPvpAttack = 14,
    InfinityTower = 15,
    GuildRaid = 16,
    GuildBattle = 17,
    MayHemArena = 18,
    NoSpellArena = 19,
    NoSpellArnea_AI = 20,
    WorldRaid = 21,
    RelationArena = 22,
    SymbolDungeon = 23,
    // Kept well apart from AsyncPvpAttack (14), so the two asynchronous sides can't be tested as a
    // range; IsBMode lists each of them by name.
    AsyncPvpDefence = 80,
    Replay = 90,
    TestPvE = 110,
};

// The modes whose units take the real-time stat rows and whose decks count real-time power.
constexpr bool IsBMode(GameMode mode) {
    // Membership is a plain list, not a numeric range: GuildRaid (16) is in and GuildBattle (17)
    // is out, and RealTimePvP (1) gives false although it is a real-time mode. Being constexpr,
    // the answer can also be used in compile-time conditions.
    switch (mode) {
        case GameMode::AsyncPvpAttack:
        case GameMode::InfinityTower:
        case GameMode::GuildRaid:
        case GameMode::MayHemArena:
        case GameMode::WorldRaid:
        case GameMode::AsyncPvpDefence:
            return true;
        // Takes in None, every mode not listed above and any number without a member. A mode added
        // to GameMode therefore counts as false until it gets a case here, and the default keeps
        // the compiler from warning about the omission.
        default:
            return false;
    }
}

namespace BattleCommon {

using ::GameMode;

// The two sides are 1 and 2, so a two-element array needs the value minus 1. NoUse and Random are
// not sides and must be ruled out before such indexing: Random (99) would land far past the end.
enum class TeamIndex : int32_t { NoUse = 0, First = 1, Second = 2, Random = 99 };
// My is 0, so a zero-initialised area reads as My; there is no member for "not set".
enum class BattleArea : int32_t { My = 0, Enemy = 1, Away = 2 };

// The kind of an equipped item of a battle unit.
enum class EquipmentType : int32_t { Attack = 0, Defence = 1 };
// The slot kind of an item in the player's equipment list.
// The client knows it as EUtil::EquipmentType (Etc: no battle item has it).
enum class EquipmentSlotType : int32_t {
    // These numbers are shifted by one against EquipmentType, where Attack is 0 and Defence is 1.
    // Casting straight across turns Attack (1) into EquipmentType::Defence, so a conversion has to
    // map member by member.
    None = 0,
    Attack = 1,
    Defense = 2,
    Accessory1 = 3,
    Accessory2 = 4,
    Etc = 5
};

// No member has the number 0, yet RuleCommonInfo starts its field at 0 to mean that the battle has
// no buff block. The fixed underlying type makes that value legal to hold. It is not equal to
// NoUse (-1), so a comparison with NoUse alone does not recognise it.
enum class BuffBlockIndex : int32_t {
    NoUse = -1,
    Use_11 = 11,
    Use_12 = 12,
    Use_13 = 13,
    Use_14 = 14,
    Use_15 = 15,
    // Stands apart from the concrete indices 11 to 15, so code that takes the number as a block
    // index has to handle it as a case of its own.
    Use_Random = 99,
};
enum class SetIngameAuto : int32_t { NoUse = 0, OnlyOn = 1, OnlyOff = 2 };

// Counts from 0, while GimmickCutSceneType counts from 1. The number 1 is CutScene here and Ballon
// there, so the two must not be cast into each other.
enum class ConversationType : int32_t { Balloon = 0, CutScene = 1 };
// A zero-initialised emotion is idle, not none; "no emotion" has to be set explicitly as -1.
enum class CharEmotion : int32_t { none = -1, idle = 0, Angry = 1, Happy = 2, Sad = 3, Surprised = 4 };
// Has no member for 0, so a zero-initialised value matches neither kind.
enum class GimmickCutSceneType : int32_t { Ballon = 1, SemiCutscene = 2 };
// Zero is Wait, which is separate from DefaultWait (3); a value left at zero selects the former.
enum class GimmickConversationBlocking : int32_t { Wait = 0, NonBlocking = 1, WaitTime = 2, DefaultWait = 3 };

// ---- gimmicks ----
enum class CompareCondition : int32_t { And = 0, Or = 1 };
enum class ExpandRuleType : int32_t {
    None = 0,
    SummonLimit = 1,
    TrapLimit = 2,
    GameEndRule = 3,
    TutorialStart = 4,
    AutoOff = 5,
    SetStartTurn = 6,
};
enum class GimmickSelectUnitType : int32_t {
    None = 0,
    SpecificCostumeUnit = 1,
    SpecificUnit = 2,
    Unit = 3,
    BlockUnit = 4,
    Narration = 5,
    LowestHpUnit = 6,
    Leader = 7,
    Block = 8,
    UnitOrder = 9,
    SpecificUnitPrefab = 10,
};
// None has a number but no entry in the name table at the end of the file, unlike the other two
// members.
enum class GimmickNoTalkUnitType : int32_t { None = 0, SemiCut = 1, Ignoer = 2 };
enum class CountCondition : int32_t { Same = 0, Up = 1, Down = 2 };

// Knight and Leader are the client's own kinds (the leader card, the knight filter); no battle unit has them.
enum class UnitJobType : int32_t {
    // The battle jobs fill 1 to 5 without a gap, and Skill::TargetAICon repeats them at an offset
    // of 100: Archer (4) matches Target_Archer (104), and NONE (0) lines up with Target_AllJob
    // (100). Renumbering a job would break that match. Knight and Leader lie far outside, so a
    // table sized for the battle jobs can't be indexed by them.
    NONE = 0,
    Warrior = 1,
    Berserker = 2,
    Thief = 3,
    Archer = 4,
    Wizard = 5,
    Knight = 998,
    Leader = 999,
};
enum class DailyDungeonRewardType : int32_t { None = 0, Item = 1, APUp = 2, HPUp = 3, Resurrection = 4 };
// Starts at 1, so a zero-initialised value is neither member. SkillGroupTypeId below does the
// same.
enum class SkillGroupType : int32_t { Stat = 1, InGameSkill = 2 };
enum class SkillGroupTypeId : int32_t { MaxAtkUp = 1, MaxHpUp = 2, DefenceBuff = 3 };

// What changed on a change-tracked record.
enum class ChangeValue : int32_t {
    // There is no "nothing changed" member: a zero-initialised value means All.
    // GameDataChangeValue is numbered differently, with None at 0 and All at 1, so going from this
    // detailed kind to the coarse one needs a mapping. A cast would turn AllCurrent (1) into All.
    All = 0,
    AllCurrent = 1,
    User_TurnActionPoint = 2,
    User_UnitAbStates = 3,
    User_AbStates = 4,
    Unit_Pos = 5,
    Unit_AbStates = 6,
    Unit_Stat = 7,
    Unit_SkillCount = 8,
    Unit_Delete = 9,
    Unit_Add = 10,
    Unit_Count = 11,
    Skill_Delete = 12,
    Skill_Add = 13,
    Skill_Pos = 14,
    Block_OnUnit = 15,
    Block_AbStates = 16,
    AbState_Detail = 17,
    AbState_Add = 18,
    AbState_Delete = 19,
};

// The coarse category a change raises on the battle state.
enum class GameDataChangeValue : int32_t {
    // Unlike ChangeValue, zero here means that no category was raised, which makes it usable as a
    // starting value.
    None = 0,
    All = 1,
    AllCurrent = 2,
    Users = 3,
    Units = 4,
    Skills = 5,
    Block = 6,
    TurnInfo = 7,
};

enum class BlockPosType : int32_t {
    // The four straight neighbours come first (0 to 3) and the diagonals after them (4 to 7), so
    // "value below 4" separates the two. Among the straight ones the opposite side is (value + 2)
    // % 4: Left (1) gives Right (3), and Right gives (3 + 2) % 4 = 1. The diagonals don't follow
    // that; there, opposites add up to 11, as with FrontLeft (4) and BackRight (7).
    Front = 0,
    Left = 1,
    Back = 2,
    Right = 3,
    FrontLeft = 4,
    FrontRight = 5,
    BackLeft = 6,
    BackRight = 7,
};

// ---- messages ------------------------------------------------------------------------------

enum class MessageType : int32_t {
    // Zero is a real message, GameStart, so a zeroed type field can't be told from one that was
    // set. The numbers also differ from those of ActionType: 2 is Attack here but UseUnitSkill
    // there.
    GameStart = 0,
    Select = 1,
    Attack = 2,
    CharmAttack = 3,
    Move = 4,
    MoveEnd = 5,
    UnitSkill = 6,
    CardSkill = 7,
    TurnEnd = 8,
    UpdateGame = 9,
    OnUpUnit = 10,
};

enum class ErrorType : int32_t {
    // Success is the zero value, so any non-zero number is a failure, including one that has no
    // member here.
    NoError = 0,
    ERROR_Exception = 1,
    ERROR_TurnTimeOut = 2,
    ERROR_NotMyTurn = 3,
    ERROR_NotMyTurnCard = 4,
    ERROR_AlreadyActionUnit = 5,
    ERROR_DiableMoveUnit = 6,
    ERROR_DisableAttackUnit = 7,
    ERROR_DisableUseSkillUnit = 8,
    ERROR_NotExistUnit = 9,
    ERROR_CantAttackRange = 10,
    ERROR_CantMoveRange = 11,
    ERROR_NotEnoughActionPoint = 12,
    ERROR_NotExistSkillCard = 13,
    ERROR_CantUseSkillCard = 14,
    ERROR_CantUseSkillCardTarget = 15,
    ERROR_AlreadyEndGame = 16,
    ERROR_NotExistUser = 17,
    ERROR_CantAttackState = 18,
    ERROR_CantMoveState = 19,
    ERROR_NotExistBlock = 20,
    ERROR_CantUseUnitSkill = 21,
    ERRPR_CantMoveEnd = 22,
};

// The kind of one step of a reply (the battle client's command kinds use the same numbers).
enum class ActionType : int32_t {
    // Skill::ActionType below is an unrelated enumeration with the same short name. Inside
    // namespace Skill the unqualified name finds that one, so code there has to write
    // BattleCommon::ActionType to mean a reply step.
    None = 0,
    UseCardSkill = 1,
    UseUnitSkill = 2,
    Attack = 3,
    CharmAttack = 4,
    ShowTarget = 5,
    Move = 6,
    MoveEnd = 7,
    SkillGroup = 8,
    SkillGroupDetail = 9,
    Conversation = 10,
    Tutorial = 11,
    TurnEnd = 12,
    UpdateGame = 13,
    OnUpUnit = 14,
    LeaderSpDebuff = 15,
    AiNext = 16,
    GameStart = 17,
    GameEnd = 18,
    ReplayNext = 19,
    SendGameEnd = 20,
    PVPGameEnd = 21,
};

enum class ActionTiming : int32_t { BeforeTurn = 0, AfterTurn = 1 };
// Plain ordinals, to be kept apart from two similar lists in namespace Skill. Block is 1 here, 3
// in Skill::SelectType and 4 in Skill::TargetType, so none of the three can be cast into another.
enum class SelectTargetType : int32_t { None = 0, Block = 1, Unit = 2, User = 3, SkillCard = 4 };
enum class ShowBlockType : int32_t {
    // Agrees with ActionType for 0 to 2 and then parts from it: 3 is Move here and Attack there.
    // Convert by member, not by number.
    None = 0,
    UseCardSkill = 1,
    UseUnitSkill = 2,
    Move = 3,
    Attack = 4,
    MoveEnd = 5,
    EnemyMove = 6,
    Select = 7,
    ReAttack = 8,
};
enum class UiInputState : int32_t { None = 0, InputWait = 1, Inputting = 2, OrderWait = 3, PopupWait = 4 };
// The reported kind of a value (damage, heal, ...).
enum class DamageType : int32_t {
    // Heal is 1 and Damage is 2, the reverse of Skill::StatType, where Damage is 1 and Heal is 2.
    // A cast between them would report a hit as a cure. Skill::DamageType is a third list, about
    // spreading a value over targets, and hides this one inside namespace Skill.
    None = 0,
    Heal = 1,
    Damage = 2,
    ReduceDamage = 3,
    ApUp = 4,
    ApDown = 5,
    Immune_Effect = 6,
};
enum class GameEndType : int32_t {
    None = 0,
    LeaderDeath = 1,
    UnitCount = 2,
    SuddenDeath = 3,
    Tie = 4,
    Abort = 5,
    NoActionAbort = 6,
    // The number 7 has no member, so the reasons are not contiguous from here on.
    TestClientPVE = 8,
    Etc = 9,
};
// Tie is 3 here and 4 in GameEndType. One gives the result and the other the reason for the end,
// and their numbers otherwise have nothing in common but None.
enum class GameResult : int32_t { None = 0, Win = 1, Lose = 2, Tie = 3 };
enum class ChangeState : int32_t { None = 0, Add = 1, Delete = 2 };
enum class ChangeReason : int32_t { None = 0, GroupActive = 1, Posion = 2 };

// What makes a stage gimmick act.
enum class GimmickActiveCondition : int32_t {
    // Differs from None (0): a zero-initialised condition is None, and CheckDefault has to be set
    // explicitly.
    CheckDefault = -1,
    None = 0,
    Always = 1,
    MyCount = 2,
    EnemyCount = 3,
    TurnStart = 4,
    MyDestroyCount = 5,
    EnemyDestroyCount = 6,
    BuffTypeContains = 7,
    ActiveGimmick = 8,
    UnitHpLowContains = 9,
    CardSkillActive = 10,
    UnitSkillActive = 11,
    BlockSkillActive = 12,
    UnitDestroy = 13,
    BlockOn = 14,
    GameStart_Tuto = 15,
    GameEnd = 16,
    Turn = 17,
    // The two GameStart conditions are not neighbours (15 and 18), and GameEnd and Turn lie
    // between them, so a test for "at game start" has to name both.
    GameStart_Skill = 18,
};

// Bits of a skill row's AISkillType: what the AI may use the skill for.
enum class AiSkillType : int32_t {
    // The members are powers of two, so one integer can carry several uses: a row with 6 has Stun
    // (2) and Recover (4). A new member has to take the next free power, 512, or it would overlap
    // existing uses. As a scoped enumeration it has no built-in | operator, which is why combined
    // values are handled as int32_t.
    None = 0,
    Attack = 1,
    Stun = 2,
    Recover = 4,
    Shield = 8,
    DeleteDebuff = 16,
    AttackBuff = 32,
    DeleteBuff = 64,
    ChangePositionMy = 128,
    ChangePositionEnemy = 256,
};
// True when the two masks share at least one bit; it does not ask for all bits of the second. With
// 5 (Attack and Recover) against 6 (Stun and Recover), 5 & 6 is 4, so the answer is true although
// Stun is absent. A zero on either side gives false. The comparison is signed, so the sign bit
// can't serve as a flag.
inline bool ContainsAiSkillType(int32_t aiSkillType, int32_t aiSkillTypeValue) {
    return (aiSkillType & aiSkillTypeValue) > 0;
}
// Tests one named use by forwarding to the integer overload. Asking for None gives false for every
// row, even a row of 0, because nothing shares a bit with zero; to find rows without a use,
// compare with 0 instead.
inline bool ContainsAiSkillType(int32_t aiSkillType, AiSkillType value) {
    return ContainsAiSkillType(aiSkillType, static_cast<int32_t>(value));
}

// When the AI fires a unit skill (a skill row's AISkillTimingCon).
enum class AiSkillTimingCon : int32_t {
    // Zero is a working condition, Turn, so a row holding 0 does not mean "no timing".
    Turn = 0,
    Phase = 1,
    AdvantageCheck = 2,
    AttackRangeCheck = 3,
    SkillRangeCheck = 4,
    // From here to 61 the members come in pairs, with Low being High plus 1. The subject follows
    // from the tens, so 30 and 31 are the enemy team's HP and 60 and 61 its unit count. The 40s
    // are not used.
    UnitCurrentHP_High = 10,
    UnitCurrentHP_Low = 11,
    MyTeam_CurrentHP_High = 20,
    MyTeam_CurrentHP_Low = 21,
    EnemyTeam_CurrentHP_High = 30,
    EnemyTeam_CurrentHP_Low = 31,
    MyTeamUnitCount_High = 50,
    MyTeamUnitCount_Low = 51,
    EnemyTeamUnitCount_High = 60,
    EnemyTeamUnitCount_Low = 61,
    // The next two sets of three share one order: unit, own team, enemy team. The SpecificEffect
    // member is the BuffAndDebuff member plus 10, as with 101 and 111.
    Unit_BuffAndDebuff = 100,
    MyTeam_BuffAndDebuff = 101,
    EnemyTeam_BuffAndDebuff = 102,
    Unit_SpecificEffect = 110,
    MyTeam_SpecificEffect = 111,
    EnemyTeam_SpecificEffect = 112,
};

// ---- skills --------------------------------------------------------------------------------

namespace Skill {

enum class AddOption : int32_t {
    // The numbers are sparse and arranged in families, some of which depend on each other: the
    // Immune members from 7001 on are built from the numbers of the effects here. Before adding or
    // moving a value, check that 7000 plus that value does not collide with an existing member.
    None = 0,
    ChangeLocation = 1,
    PushTargetAndEnemy = 2,
    PushTarget = 3,
    Pull = 4,
    RandomMoveAll = 5,
    RandomMoveEnemyArea = 6,
    RandomMoveMyArea = 7,
    MoveAttackRange = 8,
    // Traps have numbers of their own, apart from the states they are named after, and the
    // distance is not constant: StunTrap (9) to Stun (25) is 16, while FreezeTrap (10) to Freeze
    // (27) is 17. Matching a trap to a state therefore needs a mapping, not an addition.
    StunTrap = 9,
    FreezeTrap = 10,
    BurnTrap = 11,
    PoisonTrap = 12,
    SleepTrap = 13,
    DeleteBuff = 21,
    DeleteDebuff = 22,
    DoubleAction = 23,
    Shield = 24,
    Stun = 25,
    DefensePosition = 26,
    Freeze = 27,
    Burn = 28,
    Poison = 29,
    Sleep = 30,
    TurnGroup = 31,
    AttackTwice = 32,
    AllTargetAttack = 33,
    RangeAttack_Cross = 34,
    RangeAttack_Vertical = 35,
    RangeAttack_Horizontal = 36,
    AttackAbsorb = 37,
    DamageAbsorb = 38,
    Charm = 39,
    StatPermanent = 40,
    StatTemporary = 41,
    AttackGroup = 43,
    AttackedGroup = 44,
    AttackGroup_AttackedTarget = 45,
    AttackedGroup_AttackTarget = 46,
    MyTeamDestroyGroup = 47,
    EnemyTeamDestroyGroup = 48,
    MoveGroup = 49,
    // Lies outside the 1100 to 1500 run of the other BuffBlock members, so a range test over that
    // run misses it.
    BuffBlockTeamOrUnitAwayDelete = 50,
    MyLeaderSkillGroup = 51,
    EnemyLeaderSkillGRoup = 52,
    DestroyGroup = 53,
    AttackGroup_AttackedTarget_SelectUnitFix = 54,
    BossGroggyIncrease = 61,
    LeaderSpDebuff = 101,
    PlusActionCount = 102,
    Summon = 103,
    UnitChange = 104,
    Binding = 109,
    TargetUseAbStateGroup = 110,
    TargetAroundPush = 111,
    CureDecrease = 112,
    FreeMove = 113,
    AddUnitSkillCount = 116,
    DefensePositionOfCount = 117,
    MoveNearMagneticFieldEdge = 118,
    MoveNearMagneticFieldCenter = 119,
    CounterAttackImmune = 120,
    TimeBomb = 200,
    TimeBombDirect = 201,
    DamageIncrease = 300,
    Rush_Total = 501,
    Push_LookDistance = 502,
    DovodiBreath = 901,
    NormalAttack = 1000,
    BuffBlockUnit = 1100,
    BuffBlockTeam = 1200,
    BuffBlockTeamOrUnit = 1300,
    BuffBlockUnitAwayDelete = 1400,
    BuffBlockTeamAwayDelete = 1500,
    // This family is additive: 100 for Jump and 200 for Attack, so CantStayJumpAttack is 2000 +
    // 100 + 200 = 2300. It ends there; 2400 and 2500 are delete options, not further variants.
    CantStay = 2000,
    CantStayJump = 2100,
    CantStayAttack = 2200,
    CantStayJumpAttack = 2300,
    DeleteBlockBuff = 2400,
    DeleteSystemBuff = 2500,
    DurationStayGroup_OnTarget = 3000,
    DurationStayGroup_Block = 3100,
    MyTeamUnit_TileUp = 5100,
    EnemyTeamUnit_TileUp = 5200,
    AllTeamUnit_TileUp = 5300,
    Magnetic_Field = 5400,
    Portal = 6000,
    MoveTile = 6100,
    // Starts the immunity block. From 7001 on, the number is 7000 plus the effect it answers: Stun
    // (25) gives StunImmune (7025), Binding (109) gives 7109 and DovodiBreath (901) gives 7901.
    // Zero is None, so BossImmune pairs with no single effect.
    BossImmune = 7000,
    ChangeLocationImmune = 7001,
    PushTargetAndEnemyImmune = 7002,
    PushTargetImmune = 7003,
    PullImmune = 7004,
    RandomMoveAllImmune = 7005,
    RandomMoveEnemyAreaImmune = 7006,
    RandomMoveMyAreaImmune = 7007,
    // The exception to the 7000-plus-effect pattern: 8 is MoveAttackRange, not a cross-area move.
    // Code that subtracts 7000 to find the effect must treat this member separately.
    RandomMoveCrossAreaImmune = 7008,
    StunImmune = 7025,
    FreezeImmune = 7027,
    BurnImmune = 7028,
    PoisonImmune = 7029,
    SleepImmune = 7030,
    CharmImmune = 7039,
    BindingImmune = 7109,
    TargetAroundPushImmune = 7111,
    CureDecreaseImmune = 7112,
    DamageIncreaseImmune = 7300,
    DovodiBreathImmune = 7901,
    // Not an immunity, although it follows them; a range test for the immunities has to stop below
    // 8000.
    BossGroggy = 8000,
};

// The group of an ab-state row (the table-row form, which has the members above 21 too).
enum class AbStateGroup : int32_t {
    // A numbering of its own, not that of AddOption: STUN is 8 here, while AddOption::Stun is 25.
    // NONE1 (7) is a separate value from NONE, so a check for NONE alone does not cover it. A new
    // member also needs a row in the name table below.
    NONE = 0,
    FIRE = 1,
    ICE = 2,
    FIRE_BUFF = 3,
    ICE_BUFF = 4,
    SHIELD = 5,
    ATTACK_POWER_BUFF = 6,
    NONE1 = 7,
    STUN = 8,
    SLEEP = 9,
    POISON = 10,
    CHARM = 11,
    BINDING = 12,
    STUN_ATTACK = 13,
    POISON_ATTACK = 14,
    SLEEP_ATTACK = 15,
    CONSUME_ATTACK = 16,
    CONSUME_ATTACKED = 17,
    MULTYATTACK = 20,
    CURE_DECREASE = 21,
    DAMAGE_INCREASE = 22,
    ATTACKUP_MAYHEM = 100,
    WORLDBOSS_GROGGY = 200,
    WORLDBOSS_GROGGY_INCREASE = 201,
};

// Zero is Buff, so a zero-initialised type counts as a buff rather than as unknown. BlockBuff
// jumps to 11, so the kinds can't be used as a dense index.
enum class BuffType : int32_t { Buff = 0, Debuff = 1, Etc = 2, SystemBuff = 3, Passive = 4, BlockBuff = 11 };

enum class AddAbstateCondition : int32_t {
    // None is -1 and zero is Always, so a condition left at zero holds unconditionally instead of
    // being absent.
    None = -1,
    Always = 0,
    Percent = 1,
    CharacterJob = 2,
    GroupValue = 3,
    Phase = 4,
    // The unit-count conditions put Upper before Lower, for both teams; the HP ones at 10 and 11
    // put Lower first. Arithmetic that works for one pair gives the wrong direction for the other.
    UpperMyTeamNum = 5,
    LowerMyTeamNum = 6,
    UpperEnemyTeamNum = 7,
    LowerEnemyTeamNum = 8,
    BeforeStateInActive = 9,
    LowerHPPercent = 10,
    UpperHPPercent = 11,
    CharacterBuff = 12,
    CharacterDebuff = 13,
    NoneActionCount = 14,
    BeforeStateActive = 15,
    AfterTime = 16,
    BeforeTime = 17,
    TargetBlock = 100,
    TargetAwayScope = 1001,
};
enum class AddAbstateConValue_Phase : int32_t {
    Phase_1 = 1,
    Phase_2 = 2,
    Phase_3 = 3,
    // The "or" values are ordinals, not bit masks: joining Phase_1 and Phase_2 bitwise gives 3,
    // which is Phase_3, whereas Phase_1or2 is 4. Each combination has to be compared as a case of
    // its own.
    Phase_1or2 = 4,
    Phase_1or3 = 5,
    Phase_2or3 = 6,
};
enum class AddAbstateConditionType : int32_t { None = -1, SelectType = 0, TargetType = 1 };

enum class SkillTypeStat : int32_t {
    // Coarser than SkillType and numbered separately; 9 has no member.
    None = 0,
    HPDown = 1,
    HPUp = 2,
    AP = 3,
    DP = 4,
    RP = 5,
    DamageStack = 6,
    SP = 7,
    SkillCard = 8,
    Summon = 10,
    ETC = 11,
    Immune_Effect = 12,
    AddUnitSkillCount = 13,
};

// What a skill's number changes. Table rows may carry values without a member; they stay valid.
enum class SkillType : int32_t {
    // Because rows may hold numbers without a member, a switch over this type needs a path for
    // unknown values. Holding such a number is well defined thanks to the fixed underlying type.
    // Gaps such as 14, 16 and 30 are part of the numbering and not a reason to renumber.
    None = 0,
    TargetUnit_HP_EnemyLeader_AP_Damage = 1,
    TargetUnit_AP_Vary = 2,
    TargetUnit_HP_TargetUnit_AP_Damage = 3,
    TargetUnit_DamageStack_Vary = 4,
    TargetUnit_HP_TargetUnit_MaxHP_Heal = 5,
    TargetUnit_HP_TargetUnit_ReduceHP_Heal = 6,
    TargetUnit_HP_Leader_RP_Heal = 7,
    TargetUnit_DP_TargetUnit_MaxDP_Heal = 8,
    TargetUnit_DP_TargetUnit_ReduceDP_Heal = 9,
    TargetUnit_RP_Vary = 10,
    TargetUnit_HP_AttackHeal = 11,
    TargetUnit_HP_DamageHeal = 12,
    TargetUnitTeam_SP_Vary = 13,
    Leader_SkillCard_Get = 15,
    TargetUnit_HP_Leader_Ap_Damage = 17,
    TargetUnit_AP_Leader_AP_Vary = 18,
    TargetUnit_HP_ValueDamage = 19,
    TargetUnit_HP_ValueHeal = 20,
    TargetUnit_AP_ValueVary = 21,
    TargetUnit_HP_Heal_Leader_AP_Vary = 22,
    TargetUnit_HP_Heal_TargetUnit_MaxHP_Vary = 23,
    TargetUnit_HP_TargetUnit_CurrentHP_Damage = 24,
    TargetUnit_HP_TargetUnit_MaxHP_Damage = 25,
    TargetUnitTeam_CurrentSP_Vary = 26,
    TargetUnit_HP_Duration_Damage = 27,
    TargetUnit_Cure_Decrease = 28,
    TargetUnit_AddUnitSkillCount = 29,
    TargetUnitTeam_SP_Vary_DebuffAllUnit = 31,
    TargetUnitTeam_SP_Vary_DebuffEnemyUnit = 32,
    TargetUnitTeam_SP_Vary_DebuffMyUnit = 33,
    TargetUnit_HP_SelectUnit_AP_Damage = 51,
    TargetUnit_HP_SelectUnit_AP_Heal = 52,
    TargetUnit_HP_SelectUnit_ReduceHP_Heal = 53,
    Summon_Enemy = 55,
    Summon_Object = 56,
    Summon_My = 57,
    UnitChange = 58,
    Immune_Effect = 59,
    WorldBoss_Groggy_Vary = 61,
    WorldBoss_Groggy_Value = 62,
    WorldBoss_Groggy_VaryTotal = 63,
    TargetUnit_AttackSpeed = 1001,
};

enum class SelectType : int32_t {
    // These are ordinals, not the bits of TargetType below. Block is 3 here, and 3 read as a
    // TargetType mask would mean Enemy and MyTeam together.
    None = 0,
    Enemy = 1,
    MyTeam = 2,
    Block = 3,
    EnemyLeader = 4,
    MyLeader = 5,
    MyTrap = 6,
    EnemyExceptLeader = 7,
    MyExpectLeaer = 8,
    AllExpectLeader = 9,
    EnemyExpectLeaderAndSummoner = 10,
    MyExpectLeaderAndSummoner = 11,
    AllExpectLeaderAndSummoner = 12,
    MyTeamNoneAction = 13,
};

// The counter kind of a skill's activation (what charges a unit skill).
enum class ActionType : int32_t {
    // Zero means Always, so an unset counter kind is not an inactive one. ActionTypeComponent
    // below splits the same area with other numbers: Wait is 0 there, while Total_nNum_Wait is 8
    // here, so the two need a mapping.
    Always = 0,
    Total_nNum_Wait = 8,
    Total_nNum_Move = 10,
    Total_nNum_Attack = 12,
    Total_nNum_Reattack = 14,
    Total_nNum_Attacked = 18,
    Total_nNum_SkillCardUse = 20,
    Passive = 100,
    Stat = 101,
};

enum class ActionTypeComponent : int32_t {
    Wait = 0,
    Attack = 1,
    CounterAttack = 2,
    Attacked = 3,
    Move = 4,
    SkillCard = 5,
    Passive = 6,
    Stat = 7,
};

// How a skill-group entry spreads its value over its targets.
enum class DamageType : int32_t {
    // Unqualified DamageType inside namespace Skill means this enumeration; the reported kind of a
    // value has to be written BattleCommon::DamageType there.
    None = 0,
    AllSameDamage = 1,
    DivideSameDamange = 2,
    SameTargetSeqeunceDamage = 3,
    Immune = 4,
};

// Bits of a group step's TargetType.
enum class TargetType : int32_t {
    // Each member takes one bit, so a step can name several kinds at once: 9 is Enemy (1) plus
    // Self (8). The next free bit is 64.
    None = 0,
    Enemy = 1,
    MyTeam = 2,
    Block = 4,
    Self = 8,
    MyTrap = 16,
    PitBlock = 32
};

// Any shared bit is enough. For a step of 9 (Enemy and Self), asking for Self gives 9 & 8 = 8 and
// true, while Block gives 9 & 4 = 0 and false. Passing a combined value asks "one of these", not
// "all of these", and passing None gives false.
inline bool IsTargetType(int32_t type, int32_t value) {
    return (type & value) > 0;
}

// The kind of effect an ab-state has (GameLogic_Common::GetStatType).
enum class StatType : int32_t { None = 0, Damage = 1, Heal = 2, Defence = 3, Buff = 4, Debuff = 5, Stun = 6, Etc = 7 };

// How a group step chooses among the blocks in reach.
enum class TargetAI : int32_t {
    // One choice per value, numbered 0 to 24 without gaps. Bit tests don't apply: TargetLeader (5)
    // shares a bit with TargetOneByRange (1) without including it.
    None = 0,
    TargetOneByRange = 1,
    TargetAllByRange = 2,
    TargetOneLowHealthByRange = 3,
    TargetRandomByTargetValue = 4,
    TargetLeader = 5,
    TargetAll = 6,
    TargetOneCounterClockWiseFirst = 7,
    TargetOneLowHealthAllRange = 8,
    TargetOneHighHealthByRange = 9,
    TargetOneHighHealthAllRange = 10,
    FarAwayTargets = 11,
    TargetAndBehind = 12,
    TargetOneHighAttackPointAllRange = 13,
    PrevTarget = 14,
    PrevScopeTarget = 15,
    ColliderTarget = 16,
    CloserTarget = 17,
    TargetOneHighAPByRange = 18,
    TargetOneLowApByRange = 19,
    TargetOneRowAttackPointAllRange = 20,
    TargetOneAttackTarget = 21,
    TargetAllVertical = 22,
    TargetAllHorizon = 23,
    TargetOneHighDamageAllRange = 24,
};

enum class TargetAICon : int32_t {
    AllRandom = 0,
    RemovePrevTarget = 1,
    PreSetTarget = 2,
    // From here on the number is 100 plus the UnitJobType number, so Target_Thief (103) minus 100
    // is Thief (3). The three values before it are not job filters.
    Target_AllJob = 100,
    Target_Warrior = 101,
    Target_Berserker = 102,
    Target_Thief = 103,
    Target_Archer = 104,
    Target_Wizard = 105,
};

// The upgrade-option kind of a group step's option set.
enum class UpgradeOption : int32_t { None = 0, Plus = 1 };

}  // namespace Skill
}  // namespace BattleCommon

// Name tables of the enumerations the client prints and parses by name.
// clang-format off
template <>
struct base::EnumTraits<BattleCommon::Skill::AbStateGroup> {
    using E = BattleCommon::Skill::AbStateGroup;
    // The short name without its namespaces, as in the other tables here.
    static constexpr std::string_view typeName = "AbStateGroup";
    // Each row ties a member to its text, so the table has to follow the enumeration by hand: a
    // member added above gets no text until a row is added here. Since names are parsed as well as
    // printed, changing a text also changes what input matches it.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::FIRE, "FIRE"},
        {E::ICE, "ICE"},
        {E::FIRE_BUFF, "FIRE_BUFF"},
        {E::ICE_BUFF, "ICE_BUFF"},
        {E::SHIELD, "SHIELD"},
        {E::ATTACK_POWER_BUFF, "ATTACK_POWER_BUFF"},
        {E::NONE1, "NONE1"},
        {E::STUN, "STUN"},
        {E::SLEEP, "SLEEP"},
        {E::POISON, "POISON"},
        {E::CHARM, "CHARM"},
        {E::BINDING, "BINDING"},
        {E::STUN_ATTACK, "STUN_ATTACK"},
        {E::POISON_ATTACK, "POISON_ATTACK"},
        {E::SLEEP_ATTACK, "SLEEP_ATTACK"},
        {E::CONSUME_ATTACK, "CONSUME_ATTACK"},
        {E::CONSUME_ATTACKED, "CONSUME_ATTACKED"},
        {E::MULTYATTACK, "MULTYATTACK"},
        {E::CURE_DECREASE, "CURE_DECREASE"},
        {E::DAMAGE_INCREASE, "DAMAGE_INCREASE"},
        {E::ATTACKUP_MAYHEM, "ATTACKUP_MAYHEM"},
        {E::WORLDBOSS_GROGGY, "WORLDBOSS_GROGGY"},
        {E::WORLDBOSS_GROGGY_INCREASE, "WORLDBOSS_GROGGY_INCREASE"},
    };
};

// A specialisation has to be declared before any code that would instantiate the traits for its
// type, so keeping these tables in the header with the enumerations puts them in view wherever the
// types are.
template <>
struct base::EnumTraits<BattleCommon::CharEmotion> {
    using E = BattleCommon::CharEmotion;
    static constexpr std::string_view typeName = "CharEmotion";
    // The texts follow the members' own case, so "none" and "idle" are lower case while the rest
    // start with a capital.
    static constexpr EnumMember<E> members[] = {
        {E::none, "none"},
        {E::idle, "idle"},
        {E::Angry, "Angry"},
        {E::Happy, "Happy"},
        {E::Sad, "Sad"},
        {E::Surprised, "Surprised"},
    };
};

template <>
struct base::EnumTraits<BattleCommon::DailyDungeonRewardType> {
    using E = BattleCommon::DailyDungeonRewardType;
    static constexpr std::string_view typeName = "DailyDungeonRewardType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Item, "Item"},
        {E::APUp, "APUp"},
        {E::HPUp, "HPUp"},
        {E::Resurrection, "Resurrection"},
    };
};

template <>
struct base::EnumTraits<BattleCommon::GameResult> {
    using E = BattleCommon::GameResult;
    static constexpr std::string_view typeName = "GameResult";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Win, "Win"},
        {E::Lose, "Lose"},
        {E::Tie, "Tie"},
    };
};

template <>
struct base::EnumTraits<BattleCommon::GimmickActiveCondition> {
    using E = BattleCommon::GimmickActiveCondition;
    static constexpr std::string_view typeName = "GimmickActiveCondition";
    static constexpr EnumMember<E> members[] = {
        {E::CheckDefault, "CheckDefault"},
        {E::None, "None"},
        {E::Always, "Always"},
        {E::MyCount, "MyCount"},
        {E::EnemyCount, "EnemyCount"},
        {E::TurnStart, "TurnStart"},
        {E::MyDestroyCount, "MyDestroyCount"},
        {E::EnemyDestroyCount, "EnemyDestroyCount"},
        {E::BuffTypeContains, "BuffTypeContains"},
        {E::ActiveGimmick, "ActiveGimmick"},
        {E::UnitHpLowContains, "UnitHpLowContains"},
        {E::CardSkillActive, "CardSkillActive"},
        {E::UnitSkillActive, "UnitSkillActive"},
        {E::BlockSkillActive, "BlockSkillActive"},
        {E::UnitDestroy, "UnitDestroy"},
        {E::BlockOn, "BlockOn"},
        {E::GameStart_Tuto, "GameStart_Tuto"},
        {E::GameEnd, "GameEnd"},
        {E::Turn, "Turn"},
        {E::GameStart_Skill, "GameStart_Skill"},
    };
};

template <>
struct base::EnumTraits<BattleCommon::GimmickConversationBlocking> {
    using E = BattleCommon::GimmickConversationBlocking;
    static constexpr std::string_view typeName = "GimmickConversationBlocking";
    static constexpr EnumMember<E> members[] = {
        {E::Wait, "Wait"},
        {E::NonBlocking, "NonBlocking"},
        {E::WaitTime, "WaitTime"},
        {E::DefaultWait, "DefaultWait"},
    };
};

template <>
struct base::EnumTraits<BattleCommon::GimmickCutSceneType> {
    using E = BattleCommon::GimmickCutSceneType;
    static constexpr std::string_view typeName = "GimmickCutSceneType";
    // The text is "Ballon", as the member is spelled, and not "Balloon" as in ConversationType;
    // the two are different strings for lookup by name.
    static constexpr EnumMember<E> members[] = {
        {E::Ballon, "Ballon"},
        {E::SemiCutscene, "SemiCutscene"},
    };
};

template <>
struct base::EnumTraits<BattleCommon::UiInputState> {
    using E = BattleCommon::UiInputState;
    static constexpr std::string_view typeName = "UiInputState";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::InputWait, "InputWait"},
        {E::Inputting, "Inputting"},
        {E::OrderWait, "OrderWait"},
        {E::PopupWait, "PopupWait"},
    };
};

template <>
struct base::EnumTraits<BattleCommon::UnitJobType> {
    using E = BattleCommon::UnitJobType;
    static constexpr std::string_view typeName = "UnitJobType";
    // The zero member's text is "NONE" in capitals, unlike the "None" of most other tables here,
    // which matters where names are compared exactly.
    static constexpr EnumMember<E> members[] = {
        {E::NONE, "NONE"},
        {E::Warrior, "Warrior"},
        {E::Berserker, "Berserker"},
        {E::Thief, "Thief"},
        {E::Archer, "Archer"},
        {E::Wizard, "Wizard"},
        {E::Knight, "Knight"},
        {E::Leader, "Leader"},
    };
};
template <>
struct base::EnumTraits<BattleCommon::EquipmentSlotType> {
    using E = BattleCommon::EquipmentSlotType;
    // Gives the client's type name, not the C++ one, so the text differs from EquipmentSlotType.
    // It does not refer to BattleCommon::EquipmentType, which has only Attack and Defence and no
    // name table here.
    static constexpr std::string_view typeName = "EquipmentType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::Attack, "Attack"},
        {E::Defense, "Defense"},
        {E::Accessory1, "Accessory1"},
        {E::Accessory2, "Accessory2"},
        {E::Etc, "Etc"},
    };
};
template <>
struct base::EnumTraits<BattleCommon::CompareCondition> {
    using E = BattleCommon::CompareCondition;
    static constexpr std::string_view typeName = "CompareCondition";
    static constexpr EnumMember<E> members[] = {
        {E::And, "And"},
        {E::Or, "Or"},
    };
};
template <>
struct base::EnumTraits<BattleCommon::CountCondition> {
    using E = BattleCommon::CountCondition;
    static constexpr std::string_view typeName = "CountCondition";
    static constexpr EnumMember<E> members[] = {
        {E::Same, "Same"},
        {E::Up, "Up"},
        {E::Down, "Down"},
    };
};
template <>
struct base::EnumTraits<BattleCommon::ExpandRuleType> {
    using E = BattleCommon::ExpandRuleType;
    static constexpr std::string_view typeName = "ExpandRuleType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::SummonLimit, "SummonLimit"},
        {E::TrapLimit, "TrapLimit"},
        {E::GameEndRule, "GameEndRule"},
        {E::TutorialStart, "TutorialStart"},
        {E::AutoOff, "AutoOff"},
        {E::SetStartTurn, "SetStartTurn"},
    };
};
template <>
struct base::EnumTraits<BattleCommon::GimmickSelectUnitType> {
    using E = BattleCommon::GimmickSelectUnitType;
    static constexpr std::string_view typeName = "GimmickSelectUnitType";
    static constexpr EnumMember<E> members[] = {
        {E::None, "None"},
        {E::SpecificCostumeUnit, "SpecificCostumeUnit"},
        {E::SpecificUnit, "SpecificUnit"},
        {E::Unit, "Unit"},
        {E::BlockUnit, "BlockUnit"},
        {E::Narration, "Narration"},
        {E::LowestHpUnit, "LowestHpUnit"},
        {E::Leader, "Leader"},
        {E::Block, "Block"},
        {E::UnitOrder, "UnitOrder"},
        {E::SpecificUnitPrefab, "SpecificUnitPrefab"},
    };
};
// The client names only SemiCut and Ignoer, as its tables do.
template <>
struct base::EnumTraits<BattleCommon::GimmickNoTalkUnitType> {
    using E = BattleCommon::GimmickNoTalkUnitType;
    static constexpr std::string_view typeName = "GimmickNoTalkUnitType";
    static constexpr EnumMember<E> members[] = {
        {E::SemiCut, "SemiCut"},
        {E::Ignoer, "Ignoer"},
    };
};
// clang-format on
