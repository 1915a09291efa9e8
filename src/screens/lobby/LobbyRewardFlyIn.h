// UILobby: the lobby's reward fly-in. When the player comes back to the lobby with gains (gold,
// gems, experience, upgrade stones, equipment), an add-resource step hands them to AddProc; small
// icons then fly from scattered points of the screen into the HUD's counters and the experience
// bar rolls up level by level. It also carries the story start button and the zoom button.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/UiEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

class AddResourceEvent;

class UILobby : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> BoxPoint, CoinPoint, ExpPoint, GemPoint, MedalPoint, TrophyPoint, EmblemPoint,
        ChUpgradePoint, InvenPoint, StoryPoint, PvPCoinPoint;
    std::vector<engine::Ref<engine::Transform>> RewardPoints;
    int32_t AddExp = 0;
    engine::Ref<engine::Transform> dragDropRoot;

    // One segment of the experience roll: the bar from `from` to `to` out of `of` at `level`.
    struct Roll {
        int32_t level = 0, from = 0, to = 0, of = 0;
    };
    // The segments of the last roll, and how it finished (level, shown); for the HUD's bar.
    std::vector<Roll> rolls;
    int32_t finishLevel = 0, finishShown = -1;

    // The lobby's instance (on the HUD), none outside the lobby.
    static UILobby* Get();

    void AddProc(const AddResourceEvent& add, bool isPlay);
    // Coins for a gold amount: a hundredth of it, at least one from 2 and at most five.
    static int32_t CoinCount(int32_t addGold);

    engine::Routine AddGoldProc(int32_t addGold);
    engine::Routine AddGemProc(int32_t addGem);
    engine::Routine AddExpProc(int32_t addExp, int32_t beforeExp);
    engine::Routine AddUpgradeItemProc(int32_t uID, EUtil::UIRewardStartType sType);
    engine::Routine AddEquipItemProc(std::vector<int32_t> equipItemList, EUtil::UIRewardStartType sType);
    engine::Routine PlayRewardProc();
    engine::Routine AddMedalProc(int32_t medal);
    engine::Routine AddBoxProc();
    // The fly-in has no trophy template: AddProc never starts this one.
    engine::Routine AddTrophyProc(int32_t addTrophy);

    void OnClickTestStart();
    void OnClick_ZoomCharacter();

    // Connects the fly-in effects' start points and targets to this screen.
    static void WireHooks();
};
