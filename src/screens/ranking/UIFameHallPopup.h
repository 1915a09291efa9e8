// The hall of fame: per content the players who first reached a story stage, a tower floor or a
// symbol-dungeon score, each with a reward to claim once (the PvE view), and per arena, world-raid
// time slot and guild war the top entries of the last season with one season reward (the PvP
// view). A menu of contents on the left switches views; each view is one request. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIScrollView.h"
#include "screens/ranking/RankingRows.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class RankWorldRaidAchieveInfo;
class RankGuildBattleInfo;
}  // namespace qoDB

// An entry of the content menu.
class UIListItem_CharRankList : public engine::MonoBehaviour {
public:
    int32_t battleSlotMode = 999;
    int32_t isDay = 0;  // the world raid's time slot: 1 day, 2 night
    RankGo obj_Reddot;
    void OnClick();
};

class UIFameHallPopup : public UIPopupBase<UIFameHallPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIFameHallPopup"};

    SocketJSONObject::Ptr rewardListData;
    int32_t TotalCnt = 0;
    int32_t battleSlotMode = 999;
    int32_t nDay = 0;
    int32_t nColloseumSeason = 0, nFairSeason = 0, nAvSeason = 0, nMayhemSeason = 0, nGuildBattleSeason = 0,
            nWorldRaidDay = 0, nWorldRaidNight = 0;
    std::vector<std::shared_ptr<qoDB::RankAchieveInfo>> RankingRewardList;
    std::shared_ptr<qoDB::RankWorldRaidAchieveInfo> CurrentWorldRaid;
    std::shared_ptr<qoDB::RankGuildBattleInfo> CurrentGuildBattleInfo;
    engine::Ref<UIListItem_RankingReward> uCurrentRewardBtn;
    std::shared_ptr<qoDB::RankAchieveInfo> CurrentReward;
    int32_t focusedIndex = -1;  // the PvE row the list was last centred on
    static constexpr float kPveViewY = -20.0f, kPveViewHeight = 580.0f, kPveRowHeight = 90.0f;
    engine::Ref<engine::ui::UIScrollView> scroll_Pve;

    std::vector<engine::Ref<UIListItem_CharRankList>> menu;
    RankGo obj_Pve, obj_Pvp, grid_Pve, grid_Pvp, label_NoList;
    RankGo obj_Top, obj_Stage, obj_Common, obj_Portrait, obj_GuildBlock, obj_NoUser, btn_Claim, btn_ClaimDis;
    RankLabel label_Season, label_NoUser, label_TopRank, label_TopName, label_TopGuild, label_TopGuildWar, label_Like,
        label_Reward, label_RewardDis, label_Gem;
    RankTexture tex_TopPortrait;

    // The view the next opening starts in (the story view from the ranking hub, the symbol
    // dungeon's from its ranking list).
    static void PendingView(int32_t slotMode);
    static void Open(SocketJSONObject::Ptr data, int32_t season);
    // The season field of the current view.
    int32_t* SeasonOfView();
    void UpdateData_Pve();
    void UpdateData_Pvp();
    void SetInfo();
    void SetNotice();
    void RewardAfter();
    // Centres the PvE list on the entry at index (kept within the list's ends).
    void FocusPve(int32_t index);
    // The view's place that centres the entry at index of count entries.
    static float PveFocusY(int32_t index, int32_t count);
    // A menu entry was pressed.
    void Select(int32_t slotMode, int32_t isDay);

    void ClaimPve(UIListItem_RankingReward* row);
    void OnClick_Claim();
    void OnClick_ClaimDis();
    void OnClick_Left() {}
    void OnClick_Right() {}
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    bool IsArenaView() const;
    void SendClaim(int32_t target);
};
