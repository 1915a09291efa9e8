// ShellCommand: the 48 development commands of the console shell. All run on the main
// thread at the console's per-frame step and report with Shell::Log (help texts and replies
// are the game's Korean texts). They reach the battles and screens built by other parts
// through the seams of diagnostics/ShellSeams.h, set where those battles and screens start: while a
// seam is unset, a battle command answers as outside a battle ("no battle is running") and a
// screen command fails with a logged error.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "enums/SystemEnums.h"
#include "devtools/Shell.h"
#include "diagnostics/ShellSeams.h"

class ShellCommand {
public:
    // The seams the commands reach the battles and screens through (set below, where they start).
    using Hooks = ShellSeams::Hooks;
    static Hooks& hooks();

    // The command marks, in the order of their table.
    static std::vector<Shell::CommandMark> Marks();

    using Args = std::vector<std::string>;
    // General.
    static void AdsFailTest(const Args& a);
    static void SlowSetting();
    static void fastSetting();
    static void rp();
    static void SpeedChange(const Args& a);
    static void Settuto();
    static void Settuto(const Args& a);
    static void Test();
    static void GetSkillIDByName(const Args& a);
    static void DoPVPCommand(const Args& a);
    static void SetVibrated(const Args& a);
    static void ShowReplayCustom(const Args& a);
    static void CopyUUID();
    static void BuildGUIDTest();
    static void UIMoveTest(const Args& a);
    // Turn-based battle.
    static void HpSetting(const Args& a);
    static void ApSetting(const Args& a);
    static void ApOneUnitSetting(const Args& a);
    static void action(const Args& a);
    static void skill(const Args& a);
    static void CutScene(const Args& a);
    static void BattleMove(const Args& a);
    static void AiAutoEnd(const Args& a);
    static void UnitSay();
    static void UseUnitSkill(const Args& a);
    static void USactive(const Args& a);
    static void SingleModeOn(const Args& a);
    static void SetSToryCutScene(const Args& a);
    static void AiPoint();
    static void AiNextSkill(const Args& a);
    static void OneTurnKill();
    static void ATurnEnd();
    static void IntroWin();
    static void allMove(const Args& a);
    static void ShowCommandPoint(const Args& a);
    // Lobby test switches.
    static void CharStoryTest(const Args& a);
    static void AiFormTest(const Args& a);
    static void ScuffleTest(const Args& a);
    // Real-time battle.
    static void LeftTotalTimeRT(const Args& a);
    static void UnitStatInfoRT();
    static void skillrt(const Args& a);
    static void uskillrt(const Args& a);
    static void UnitStopRT(const Args& a);
    static void UnitResumeRT(const Args& a);
    static void UnitDamageRT(const Args& a);
    static void UnitHealRT(const Args& a);
    static void GameEndRT(const Args& a);
    static void EffectSpeedRT(const Args& a);
    // Not registered.
    static void VisiblePopup() {}

    // The shell messages.
    static constexpr const char* kArgumentMessage = "입력 변수 에러~!!";
    static constexpr const char* kBattleMapMessage = "전투맵에서 사용바람~!!";
    static constexpr const char* kBattleOnlyMessage = "전투에서만 사용~!!";
    static constexpr const char* kLobbyMessage = "로비에서만 사용바람~!!";
    static constexpr const char* kBModeMessage = "B모드 전용";
};
