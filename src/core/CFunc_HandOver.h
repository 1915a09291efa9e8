// CFunc::HandOver: what one screen or battle leaves for the next (the lobby after a battle, a story after a
// cut scene); only the resets and those two ends write them. Process-wide, main thread only;
// CFunc::ResetAllForTests restores the initial values.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/BattleClientEnums.h"
#include "enums/SocialEnums.h"

// The battle mode; its members are in battle/rules/BattleEnums.h.
enum class GameMode : int32_t;

namespace CFunc {

struct HandOverFlags {
    bool IsBoxOpenEnable = false;
    // The currency the shop opens on (1 gold, 2 gems, 0 none), set by the lobby's top bar.
    int32_t GotoCurrecyType = 0;
    // An arena battle re-entered after a new login; the battle confirms it at its first turn change.
    bool isArenaReJoin = false;
    bool isArenaReJoinSetting = false;
    bool skillMode = false;
    bool IsGetUnitNew = false;
    bool IsGetSkillNew = false;
    // Non-empty means an upgrade presentation is still due.
    std::vector<int32_t> UnitNewIds;
    std::vector<int32_t> SkillNewIds;
    int32_t SubStoryGameUnitID = 0;
    int32_t SubStoryGameCostumeID = 0;
    bool SubStoryNewGame = false;
    bool SubStoryLobbyAlarm = false;
    bool IsStoryMain = false;
    GameMode BeforeGameMode = static_cast<GameMode>(0);
    bool IsGoToTraining = false;
    EUtil::LosePopupType LosePopupType = EUtil::LosePopupType::None;
    bool IsSweepAfter = false;
    bool IsCostumeChange = false;
    bool IsSlotChange = false;
    int32_t DirectionBoxId = 0;  // 0: no box presentation
    // A launch through a friend invitation: the inviting member (0 none) and the invitation's channel.
    int64_t AutoAddFriendId = 0;
    EUtil::FriendSystem AutoAddFriendType = EUtil::FriendSystem::Line;
};
extern HandOverFlags HandOver;

}  // namespace CFunc
