// TutorialState: what the rooms below the tutorial read of the running one. The tutorial
// controller records the group it starts and forgets it at the end; the steps write the battle
// presets. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace Tutorial {

// The running tutorial: a destroyed group reads as none, as the controller's own does.
struct RunningTutorial {
    static inline engine::Ref<engine::MonoBehaviour> group;
    static inline EUtil::TutorialType type = EUtil::TutorialType::ECT;
    static bool IsTutorial() { return static_cast<bool>(group); }
    static bool IsTutorial_Type(EUtil::TutorialType t) { return IsTutorial() && type == t; }
    // The overlay and its touch blocker, recorded by the overlay's builder: a running tutorial is
    // free while its overlay is up with the blocker off, and locks the battle's input otherwise.
    static inline engine::Ref<engine::GameObject> overlay, blocker;
    static bool OverlayFree() { return overlay && overlay->activeSelf() && (!blocker || !blocker->activeSelf()); }
    static bool IsFreeTutorial() { return IsTutorial() && OverlayFree(); }
    static bool IsLockTutorial() { return IsTutorial() && !IsFreeTutorial(); }
};

// The tutorial battle presets that steps write and the battle reads.
struct CFuncTutorial {
    static inline bool IsBossModeMark = false;
    static inline int32_t moveSkillID = 0;
    static inline int32_t moveLeaderID = 0;
    static inline int32_t GameTurnCount_Ingame = 1;
    static inline int32_t GameTurnCount = 1;
    static inline int32_t TotalTurnCount = 1;
    static inline int32_t Phase = 1;
    static inline int32_t PhaseTurnCount = 1;
    static inline std::optional<std::vector<int32_t>> MyTurnSp;
    static inline std::optional<std::vector<int32_t>> EnemyTurnSp;
    // The tutorial battle's buff block and what its panels show in place of the player's settings.
    static inline int32_t BuffBlockID = 11;
    static inline bool battleChAttack = true, battleChHP = true, battleChDP = true, battleChSkill = true,
                       battleChJobMark = true, zoomSpReduce = false;
    // The next card skill shows the battle video before its effect.
    static inline bool SkillAnimation = false;
    // The lobby's tutorial values: the AI of the next tutorial battle, the box flags, and the
    // spells a later step hands out.
    static inline int32_t PveAiId = 0;
    static inline bool bTimeOut = false, boxMark = false;
    static inline std::vector<int32_t> GetSkillId;
    // The action points of a turn: -1 without a list or past its end.
    static int32_t GetTurnSP(bool firstTeam, int32_t turnCount);
    static void ResetBeforeBattleStart();
};

}  // namespace Tutorial
