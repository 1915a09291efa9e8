// CData: the game's built-in constants (timings, positions, layers, limits, ids of special
// abilities and emoticons, local-setting key names, asset names) and a few small operations on
// them. Every value is fixed for the run.
//
// The three ability-state groups (ConsumeGroup, PoisonGroup, BurnGroup) are built from the
// skill tables and come with them; their group ids are here.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/CsDateTime.h"
#include "base/DotNetDictionary.h"
#include "core/CFunc.h"
#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"
#include "engine/Math.h"
#include "engine/Routine.h"

// A holder of static members only, used as CData::Name. Most are constexpr and can serve in
// constant expressions; the lists and the map come from accessors that build them once. Four
// switches (CharStoryTest, G_AIForMationDataUse, G_AdsFailTest, G_GuildBattleOpen) are plain
// variables and can change while the game runs, so read them at the moment of use.
class CData {
public:
    // No instance can be made, so the members are reachable through the class name alone.
    CData() = delete;

    // HP, AP and RP positions, lower and upper.
    static constexpr engine::Vector3 HpLowerPos{0, -80, 0};
    // With HpLowerPos this spans x 0 to 80 and y -80 to 20. The AP pair spans x -80 to 0 over the
    // same y, so the two meet at x = 0.
    static constexpr engine::Vector3 HpUpperPos{80, 20, 0};
    static constexpr engine::Vector3 ApLowerPos{-80, -80, 0};
    static constexpr engine::Vector3 ApUpperPos{0, 20, 0};
    static constexpr engine::Vector3 RpLowerPos{-80, -80, 0};
    // The RP pair covers the AP and HP spans together: x -80 to 80, y -80 to 20. Moving one of
    // those pairs means adjusting this one if they are to stay aligned.
    static constexpr engine::Vector3 RpUpperPos{80, 20, 0};
    // Speech balloons.
    static constexpr engine::Vector3 RightBallonPos{-100, 0, 0};
    // The mirror image of RightBallonPos about x = 0; change both to keep the balloons
    // symmetrical.
    static constexpr engine::Vector3 LeftBallonPos{100, 0, 0};
    static constexpr float TopUnitBallonCorrectY = -50.0f;

    // Turn timing (seconds).
    static constexpr float TurnLimitTime = 25.0f;
    static constexpr float TimeGageTime = 15.0f;
    // Equal to TurnLimitTime but not derived from it: changing one leaves the other at 25.
    static constexpr float TurnEnemyPlusTime = 25.0f;
    static constexpr float TurnStandByTime = 1.0f;
    static constexpr float TurnEndBtnActiveWaitTime = 2.0f;
    static constexpr float TurnEndUnLockAniWaitTime = 0.5f;

    // Battle presentation times (seconds).
    static constexpr float AiGimmickSayWaitTime = 2.0f;
    static constexpr float EpisodeStartWaitTime = 2.5f;
    static constexpr float UnitSkillCutsceneWaitTime = 1.6f;
    static constexpr float LeaderSkillCutSceneWaitTime = 2.0f;
    static constexpr float UnitSayTime = 1.5f;
    static constexpr float UnitBattleInfoWaitTime = 0.3f;
    static constexpr float UnitStatAniWaitTime = 0.25f;
    static constexpr float UIBattleEndTweenTime = 2.3f;
    static constexpr float LeaderDestroyWaitTime = 4.0f;
    static constexpr float CommonFinishWaitTime = 2.0f;
    static constexpr float FsmWaitLimitTime = 7.0f;
    static constexpr float RewardItemWaitTime = 0.2f;
    static constexpr float GachaImageWaitTime = 2.0f;
    static constexpr float RemoveAbStateWaitTime = 3.0f;
    static constexpr float PassiveOnWaitTime = 0.5f;
    // This delay and the three after it are zero, so they add no time between the targets; each
    // can be raised on its own.
    static constexpr float CrossTargetSoftDelayFirstToSecond = 0.0f;
    static constexpr float CrossTargetDelayFirstToSecond = 0.0f;
    static constexpr float WideTargetDelayFistToSecond = 0.0f;
    static constexpr float WideTargetDelaySecondToThirdBlock = 0.0f;
    static constexpr float DefalutRollingNumberTime = 1.0f;
    // Holds the wait object itself, not a number of seconds like its neighbours, so a routine can
    // wait on it directly. It is const and shared by all its users.
    static constexpr engine::WaitForSeconds WaitForChildAction{0.5};

    // Battle AI.
    static constexpr float AiFirstTurnWait = 0.5f;
    // Lower end of a range that AiTurnWaitRanEnd closes: 0.5 to 2.5 seconds, 2 seconds wide. Keep
    // it no greater than that end.
    static constexpr float AiTurnWaitRanStart = 0.5f;
    static constexpr float AiTurnWaitRanEnd = 2.5f;
    static constexpr float AiDeleteBuffPercent = 0.5f;
    static constexpr int32_t UseSkillCheckCount = 3;
    // The five emoticon ids do not form one run: joy and sad are neighbours (5131001, 5131002),
    // the others stand apart. None can be had by counting on from this one.
    static constexpr int32_t AiHelloEmoticon = 5133001;
    static constexpr int32_t AiJoyEmoticon = 5131001;
    static constexpr int32_t AiSadEmoticon = 5131002;
    static constexpr int32_t AiAngryEmoticon = 5132001;
    static constexpr int32_t AiWorryEmoticon = 5134002;

    // Battle rules.
    static constexpr int32_t FirstAttackTeamIndex = 1;
    static constexpr int32_t FirstTurnAP = 1;
    static constexpr int32_t TrapLimitNumber = 2;
    static constexpr int32_t SummonLimitNumber = 1;
    static constexpr int32_t MaxUseEmoticon1Turn = 5;
    static constexpr int32_t CommonDeckCount = 8;
    // This id, MoveAbstateID and TokenTwiceAttackAbID are 99999999, 99999998 and 99999997. They
    // must stay different from one another and from the ids of ordinary abilities.
    static constexpr int32_t TokenAttackAbID = 99999999;
    static constexpr int32_t TokenTwiceAttackAbID = 99999997;
    static constexpr int32_t MoveAbstateID = 99999998;
    static constexpr int32_t BuffBlockDefaultAbstateID = 9001;
    static constexpr int32_t ConsumeEffectGroupID = 1160;
    static constexpr int32_t PositionEffectGroupID = 1100;
    static constexpr int32_t BurnEffectGroupID = 1010;
    // A vector cannot be a constexpr member here, so it is inline const: the including files share
    // one object. It is a list, so test for membership rather than comparing with a single id.
    static inline const std::vector<int32_t> PvpBanSkills = {2020014};

    // Formation and modes.
    static constexpr int32_t FormationMaxUnitCount = 5;
    // Together with FormationMaxUnitCount this bounds a formation at 1 to 5 units. The two modes
    // below declare a maximum of their own but no minimum.
    static constexpr int32_t FormationMinUnitCount = 1;
    // Twice FormationMaxUnitCount, but written out: raising that 5 does not move this 10.
    static constexpr int32_t MayhemFormationMaxUnitCount = 10;
    static constexpr int32_t WorldRaidFormationMaxUnitCount = 8;
    static constexpr int32_t FormationMemberCaution_aiId = 1010003;
    static constexpr int32_t realTimePvpStartIndex = 10;
    // Ten above realTimePvpStartIndex, which leaves the indices 10 to 19 before this one begins.
    // An eleventh index counted from 10 would run into it.
    static constexpr int32_t realTimePvpFairStartIndex = 20;
    static constexpr int32_t PvpSymbolCount = 1110001;
    static constexpr int32_t PvpFairSymbolCount = 1210001;
    static constexpr int32_t SymbolCount = 1000001;
    // SymbolCount is this value plus one (1000000 + 1), written out separately, so the two must be
    // changed together to keep that distance.
    static constexpr int32_t CommonSymbol = 1000000;

    // Guild war.
    static constexpr int32_t GUILDBATTLE_MATCHING_DECK_COUNT = 15;
    static constexpr int32_t GUILDBATTLE_CAPTIN_MAX_COUNT = 3;
    // The enemy range 5 to 8 starts right after the own range 1 to 4, without overlap, so an index
    // belongs to one side only. Widening the own range means shifting this one.
    static constexpr int32_t GUILDBATTLE_ENEMY_START_INDEX = 5;
    static constexpr int32_t GUILDBATTLE_ENEMY_END_INDEX = 8;
    static constexpr int32_t GUILDBATTLE_MY_START_INDEX = 1;
    static constexpr int32_t GUILDBATTLE_MY_END_INDEX = 4;
    static constexpr int32_t GUILDBATTLE_USER_MAX_POINT = 5;

    // Limits and counts.
    static constexpr int32_t UnitMaxGrade = 5;
    // The same 8 as CommonDeckCount, yet independent of it; a change to one does not reach the
    // other.
    static constexpr int32_t SkillMaxCount = 8;
    static constexpr int32_t EquipMaxElevate = 5;
    static constexpr int32_t ContractCount = 2;
    static constexpr int32_t LobbyAlarmLimitLevel = 9;
    static constexpr int32_t LobbyNewMarkTime = 15;

    // Switches.
    static constexpr bool ConditionToggleDefault = true;
    static constexpr bool JobMarkToggleDefault = false;
    static constexpr bool SlideToggleDefault = true;
    // As constexpr values, these switches are settled when the code is built. Turning one takes a
    // rebuild, unlike the inline variables below.
    static constexpr bool G_Amode_DrawAttackLine = true;
    static constexpr bool G_Amode_AIAttackLine = true;
    static constexpr bool G_ActionCountTest = true;
    // Development switches the console turns (its lobby and advertisement commands).
    static inline bool CharStoryTest = true;
    // The value here is just the starting state of a process-wide variable; a change lasts until
    // it is set again or the process ends.
    static inline bool G_AIForMationDataUse = true;
    static inline bool G_AdsFailTest = false;
    // The guild war entry (off: the war button only says it is coming).
    static inline bool G_GuildBattleOpen = true;
    static constexpr bool G_MailAds = true;

    // Layers and display.
    static constexpr int32_t BlockLayer = 15;
    // The five layer numbers (15, 5, 18, 4, 11) are all different; a new layer needs a number not
    // used here.
    static constexpr int32_t UILayer = 5;
    static constexpr int32_t PortraitLayer = 18;
    static constexpr int32_t WaterLayer = 4;
    static constexpr int32_t StoryLayer = 11;
    // A count, not a layer number like the five constants above it.
    static constexpr int32_t UnitRenderTextureCount = 14;
    static constexpr int32_t DefaultTextSize = 34;

    // Colours.
    static constexpr ColorRGBA YellowColor{1.0f, 0.7f, 0.83f, 1.0f};
    // White with zero alpha: raising alpha alone fades to pure white without passing through a
    // darker tint. TransGray does the same for mid gray.
    static constexpr ColorRGBA TransWhite{1.0f, 1.0f, 1.0f, 0.0f};
    static constexpr ColorRGBA TransGray{0.5f, 0.5f, 0.5f, 0.0f};

    // Asset and animation names.
    static constexpr std::string_view PassiveOnName = "[@]";
    static constexpr std::string_view DefaultNameCardBG = "Common_Banner_000";
    static constexpr std::string_view FirstTrainingStartCutScene = "Story_Main_0004_Start";
    static constexpr std::string_view FirstTrainingEndCutScene = "Story_Main_0004_End";
    static constexpr std::string_view TurnEndChipRotateAniName = "Btn_Turn_Myturn";
    static constexpr std::string_view TurnEndLockAnimName = "Turn_Change_Push";
    static constexpr std::string_view TurnEndRotateMyName = "TurnChange_ToMe";
    static constexpr std::string_view TurnEndRotateEnemyName = "TurnChange_ToEnemy";
    static constexpr std::string_view DefaultBoxPrefab = "Box_Wooden";
    // DefaultBoxPrefab with "_Up" added, as DefaultBoxIcon is the same name behind "Icon_". All
    // three are spelled out, so renaming the box means editing each.
    static constexpr std::string_view DefaultBoxPrefabUp = "Box_Wooden_Up";
    static constexpr std::string_view DefaultBoxIcon = "Icon_Box_Wooden";
    static constexpr std::string_view Fx_TurnStandBy = "fx_Turn_Standby";
    static constexpr std::string_view Fx_PassiveOn = "fx_PassiveSkill_Use";
    // The plain name is the soft shake; "_2" and "_3" are the mid and hard ones.
    // GetBlockMoveAnimationName chooses among the three.
    static constexpr std::string_view BlockShakeAnimationName = "Block_Move";
    static constexpr std::string_view BlockShake2AnimationName = "Block_Move_2";
    static constexpr std::string_view BlockShake3AnimationName = "Block_Move_3";
    static constexpr std::string_view EmptySound = "Mute_Sound.ogg";
    // Carries no file extension, while EmptySound and EmptyVideo include theirs (".ogg", ".mp4"),
    // so the three names cannot be treated alike.
    static constexpr std::string_view EmptyVoice = "Mute_Voice";
    static constexpr std::string_view EmptyVideo = "Mute_Voice.mp4";

    // Local-setting key names.
    static constexpr std::string_view FirstPaymentLocalKey = "FirstPayment";
    // The stored key is the text, not the constant's name: look for "FirstTutoPlay" in the
    // settings. Changing such a text makes values saved under the old one unreachable.
    static constexpr std::string_view StartTutoLocalKey = "FirstTutoPlay";
    // Not a complete key: a caller appends its own part after the underscore, so that each intro
    // keeps a separate setting.
    static constexpr std::string_view IntroTutoLocalKey = "IntroTuto_";  // a prefix
    static constexpr std::string_view StoryPveCutSceneShowKey = "StoryCutSceneShow";
    static constexpr std::string_view WorldRaidCutSceneShowKey = "WorldRaidCutSceneShow";
    static constexpr std::string_view SummonGemAskLocalKey = "SummonGemAsk";
    // The spelling is part of the key and must match what was saved, letter for letter.
    static constexpr std::string_view ArenaMathingToggleKey = "ArenaMathingUser";
    static constexpr std::string_view DailyDungeonSweepLocalKey = "DailySweepReset";
    static constexpr int32_t FirstStartTutoIndex = 1;

    // 1970-01-01 00:00:00 UTC.
    static base::DateTime UtcUnixTime();

    // The player level at which each tutorial kind opens.
    static const base::DotNetDictionary<EUtil::TutorialType, int32_t>& ActTutorialLevel();
    // 8000001 to 8000020 and 8100001 to 8100020, ascending.
    static const std::vector<int32_t>& AsyncIDs();
    // The two lists share no id (the first ends at 8000020, this one starts at 8100001), so an id
    // tells which list it came from. The reference stays valid for the run.
    static const std::vector<int32_t>& FairAsyncIDs();

    // "X" followed by the amount in decimal.
    static std::string AmountString(int32_t amount);
    // The sprite name without "_Enemy" and "_Dis", then "_Dis" when dis, else "_Enemy" when not myTeam.
    static std::string AttackArrow(std::string_view str, bool dis, bool myTeam);
    // The view points at one of the constants above, so it needs no copy to outlive the call. A
    // strength other than Soft, Mid or Hard gives an empty view.
    static std::string_view GetBlockMoveAnimationName(EUtil::BlockShakeStrong strength);
    // 0 for a kind the map lacks.
    static int32_t GetActTutorialLevel(EUtil::TutorialType type);
    // Each of the 20 ids has the same chance of 1 in 20. Draws are independent, so the same id can
    // come twice running.
    static int32_t GetRandomAsyncID();
    // Draws from FairAsyncIDs with the generator GetRandomAsyncID also uses, so a call to either
    // moves the sequence on for both.
    static int32_t GetRandomFairAsyncID();
};
