// The guide quest: a beginner's programme of missions over 21 days in three categories of seven.
// Each day lists its guide missions under its day-complete mission; each category ends in a final
// mission whose reward picture lights one piece per day completed. The server unlocks days and
// categories and grants the rewards; the client marks a day-complete or final mission claimable
// once every mission below it is collected (qoTables::UpdateGuideMissionReceive).
//
// Opened by the lobby step GuideQuestEvent (ended when the popup goes) and by the HUD's guide
// button. Every guide reply and push redraws the open popup by name ("UI7Days_RewardPopup.*").
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/NotifyManager.h"

struct MissionData;
class qoTables;
class UIListItem_Item;

// One row: the normal view for a guide mission, the day view for the day's day-complete mission.
class UIList_GuideMission : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> obj_Normal, obj_Complete, obj_Ongoing, btn_Receive, btn_MissionGo;
    engine::Ref<engine::ui::UILabel> label_Title, label_Number;
    engine::Ref<engine::GameObject> obj_Daily, obj_Complete_Day, obj_Ongoing_Day, btn_Receive_Day, btn_NotYet;
    engine::Ref<engine::ui::UILabel> label_Title_Complete, label_SliderText;
    // The group's first reward, as its item icon (hidden when the group gives nothing).
    engine::Ref<UIListItem_Item> obj_Reward, obj_Reward_Day;
    engine::Ref<engine::ui::UISprite> slider_Progress;

    std::shared_ptr<MissionData> data;
    int32_t ID = 0;  // the row's mission group

    void Initialize(std::shared_ptr<MissionData> row);
    void ReInitialize();
    void OnClick_MissionGo();
    void OnClick_Receive();
    // Which state the row shows: "complete", "receive", "ongoing".
    const char* ShownState() const;
};

class UI7Days_RewardPopup : public UILobbyEventPopupBase<UI7Days_RewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UI7Days_RewardPopup"};
    static constexpr int32_t kDays = 7, kCategories = 3, kLastDay = 21, kFinalPieces = 7;

    struct DayToggle {
        engine::Ref<engine::GameObject> toggle, obj_DayLock, obj_On;
        engine::Ref<engine::ui::UILabel> label;
    };
    struct GuideCategory {
        int32_t index = 0;
        engine::Ref<engine::GameObject> obj_Lock, toggle, obj_On;
    };
    struct FinalReward {
        engine::Ref<engine::GameObject> obj_FinalReward, obj_FinalRewardEffects, obj_FinalRewardEffects2;
        engine::Ref<engine::ui::UITexture> tex_FinRewardImage;
    };
    struct DayRewardItemInfo {
        // tr_DayRewardItem holds the day's reward icon, made afresh each time the balloons are drawn.
        engine::Ref<engine::GameObject> obj_Balloon, obj_Get, tr_DayRewardItem;
    };

    // Which day's completion reward a day's balloon shows; a day without an entry shows none.
    struct DayBalloonRewardOnInfo {
        int32_t day = 0, rewardDay = 0;
    };

    DayToggle toggles_Days[kDays];
    GuideCategory toggleCategory[kCategories];
    FinalReward FinalRewards[kFinalPieces];
    DayRewardItemInfo DayRewardItems[kDays];
    engine::Ref<engine::GameObject> grid_Mission, obj_DayMissionLock, btn_Receive, btn_Receive_Dis, btn_FinalReward;
    engine::Ref<engine::ui::UILabel> label_FinalReward;
    // Each category's final reward: its picture (cut into the pieces), its shadow and its name.
    std::vector<std::string> finalRewardImageFileName, finalRewardShadowImageFileName, finalRewardName;
    std::vector<DayBalloonRewardOnInfo> DayBalloonRewardInfos;
    engine::Ref<engine::ui::UITexture> tex_FinalShadowImage;
    // The popup's red dots (each day toggle's), drawn by the badge model while the popup is open.
    NotifyObjects notifyObjects;
    std::vector<NotifyObject> dayReddots;  // what notifyObjects lists

    std::vector<std::shared_ptr<MissionData>> totalMission, targetMissions;
    std::vector<int32_t> userPossibleMission;
    int32_t currentSelectDay = 1;
    int32_t curGuideCategory = 1;

    // The HUD's guide button: the popup without a step.
    static void Open();
    // The lobby step: the popup tied to it (its end when the popup goes).
    static void Open(std::weak_ptr<CustomEvent> step);

    void Initialize();
    void ReInitialize(bool play);
    void ReInitialize_Notify();
    // The final reward of a category (-1: the shown one); play lights newly lit pieces' effects.
    void SetFinalDayReward(bool play, int32_t guideCategory = -1);
    void OnClick_GuideCategory(engine::GameObject* pressed);
    void OnClick_Day(engine::GameObject* pressed);
    void OnClick_Toggle(int32_t index);
    void OnClick_ReceveAll();
    void OnClick_GetFinalReward();
    void OnClick_Exit();
    UIList_GuideMission* GetMissionListItem(int32_t groupId) const;
    UIList_GuideMission* GetFirstListItem() const;
    void MoveMission(int32_t groupId);
    const std::vector<engine::Ref<UIList_GuideMission>>& Rows() const { return _rows; }

    // ---- the rules, from the table and the player's records ----
    // The day and category shown first: the banner's (or -1 each), a day of -1 being the days
    // unlocked and a category of -1 the day's.
    struct Pick {
        int32_t day = 1, category = 1;
    };
    static Pick StartPick(int32_t daysUnlocked, int32_t bannerDay, int32_t bannerCategory);
    // The guide missions claimable at once, in table order, of the days unlocked (at most 21).
    static std::vector<int32_t> ClaimableGroups(const qoTables& t);
    // The rows of a day: its day-complete row first, then claimable, others, collected.
    static std::vector<std::shared_ptr<MissionData>> DayRows(const qoTables& t, int32_t day);
    // The final reward's pieces lit (days complete or collected) and collected of a category.
    struct FinalCount {
        int32_t lit = 0, collected = 0;
    };
    static FinalCount CountFinal(const qoTables& t, int32_t category);

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void SetDayToggle(int32_t day, int32_t category);
    void SetDayMission(int32_t day);
    void SetDayCompleteRewards();
    void SetCategoryLocks();
    void ClearPossibleGuideMission();
    std::vector<engine::Ref<UIList_GuideMission>> _rows;
    bool _started = false;
};
