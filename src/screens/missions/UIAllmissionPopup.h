// The mission screen: the daily and weekly missions and the achievements on three tabs, each row
// with its progress, its rewards and a button that leads to the content or collects the reward;
// the daily and weekly tabs add the points gauge with its reward boxes.
//
// The screen keeps no mission state: every build derives the rows from the mission table and the
// player's records, and every mission reply and push redraws the open screen by name
// ("UIAllmissionPopup.SetData"), so the buttons always follow the latest state. The display
// fields it writes into the shared table rows last until the next build. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/ContentEnums.h"
#include "engine/LegacyAnimation.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

struct MissionData;
struct MissionGroupData;
class qoTables;

// One row of a tab: the shared table row, its current step and the derived progress.
struct MissionDataInfo {
    int32_t id = 0;
    std::shared_ptr<MissionData> mData;
    int32_t totalseq = 0;
    int32_t checkCount = 0;
    bool IsLock = false;
    float Per = 0;
    std::shared_ptr<MissionGroupData> mGroupData;
};

class UIListItem_Mission : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplateDailyWeekly = "listitem/ListItem_Mission_DailyWeekly";
    static constexpr const char* kTemplateAchievement = "listitem/ListItem_Mission_Achievement";

    engine::Ref<engine::GameObject> gMain, gLock, uMissionBtn, uCompletedBtn, unabledBtn, gComplete, gReward;
    engine::Ref<engine::ui::UILabel> LockName, LockLimit, utitleLabel, unabledBtnText, uGaugeLabel;
    engine::Ref<engine::ui::UISprite> uGauge;
    engine::Ref<engine::ui::UIGrid> gridReward;

    void Initialize(EUtil::MissionType type, const MissionDataInfo& info);
    void SetRewards(int32_t rewardGroupId);
    void SetupBtn();
    void OnClick_ForContent();
    void OnClick_Complete();
    void OnClick_Unabled() {}

    const MissionDataInfo& Info() const { return missionData; }
    // Which of the three buttons the row shows: "go", "claim", "disabled" or "" (none changed).
    std::string ShownButton() const;

    void OnDestroy() override { missionData = {}; }

private:
    MissionDataInfo missionData;
    EUtil::MissionType mType = EUtil::MissionType::Daily;
};

// One reward box of the points gauge.
class UIListItem_missionReward : public engine::MonoBehaviour {
public:
    // The reached box's idle loop on its own animation player.
    static constexpr const char* kIdleClip = "Ani_MissionRewardbox_Idle";
    engine::Ref<engine::GameObject> gRewardObj, background, backgroundOpen, notice;
    engine::Ref<engine::ui::UILabel> labelNum, labelNumOpen;
    engine::Ref<engine::ui::UIGrid> uGrid;  // the reward preview's icons
    engine::Ref<engine::Animation> boxopenAni;

    void Init(EUtil::MissionType type, const MissionDataInfo& info);
    void OnClick_RewardBtn();
    void OnClick_Close();

    int32_t nGroupId = 0, nPoint = 0, nRewardGroupId = 0, nUserPoint = 0;

private:
    MissionDataInfo missonData;
    EUtil::MissionType m_type = EUtil::MissionType::Daily;
};

class UIAllmissionPopup : public UIPopupBase<UIAllmissionPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAllmissionPopup"};
    static constexpr int32_t kBoxLayouts = 5;

    engine::Ref<engine::GameObject> uGrid, gAllMissionInfo, Btn_AllReward, Btn_DisAllReward, dNoti, wNoti, aNoti, gTime;
    engine::Ref<engine::ui::UILabel> uPointLabel, uRemainTime;
    engine::Ref<engine::ui::UISprite> uGauge;
    engine::Ref<engine::ui::UIScrollView> uScrollView;
    std::vector<engine::Ref<engine::GameObject>> gRewardBox;

    // The lobby's mission badge, set by every mission reply and push.
    static void WireHooks();
    // Opens the screen on the daily tab (the lobby's mission button).
    static void Open();

    void InitData();
    void SetData(EUtil::MissionType type);
    void OnToogle_Click(engine::GameObject* toggle);
    void OnClick_RewardAll();
    void OnClick_DisRewardAll() {}
    void OnCloseClick();
    void SetNoti();
    void SetRewardSetup();

    EUtil::MissionType SelectMission = EUtil::MissionType::Daily;
    const std::vector<MissionDataInfo>& Shown() const { return mResutDataList; }
    const std::vector<MissionDataInfo>& Boxes() const { return mRewardDataList; }
    const std::vector<engine::Ref<UIListItem_Mission>>& Rows() const { return _rows; }
    int32_t Builds() const { return _builds; }

    // The rows of a tab from the table and the player's records, writing the display state into
    // the shared table rows: the shown rows in display order and the tab's reward boxes.
    struct Tab {
        std::vector<MissionDataInfo> all, shown, boxes;
    };
    static Tab SetupData(EUtil::MissionType type, const qoTables& tables);

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    std::vector<MissionDataInfo> mDataList, mResutDataList, mRewardDataList;
    std::vector<engine::Ref<UIListItem_Mission>> _rows;
    int32_t _builds = 0;
};
