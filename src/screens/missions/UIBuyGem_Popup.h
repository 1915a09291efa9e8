// The gem missions: the daily, weekly and monthly missions whose rewards are gems, one period a
// tab, each row collected singly or all of the tab at once, and a shortcut to the cash shop.
//
// Like the mission screen it keeps no state of its own: every build reads the gem rows of the
// table and the player's gem records, and the gem replies and pushes redraw the open popup by
// name ("UIBuyGem_Popup.SetData"). Main thread only.
#pragma once

#include "engine/ui/UIGrid.h"

#include <cstdint>
#include <string>
#include <vector>

#include "screens/missions/UIAllmissionPopup.h"

class UIListItem_BuyGem : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_BuyGem";

    engine::Ref<engine::ui::UILabel> uTitle, uCnt;
    engine::Ref<engine::ui::UIGrid> uGrid;  // the group's reward icons
    engine::Ref<engine::GameObject> btn_Receive, btn_ReceiveDis, btn_ReceiveComplete;

    void Initialize(EUtil::MissionType type, const MissionDataInfo& info);
    void SetupBtn();
    void OnClick_Reward();
    void OnClick_RewardDis() {}

    const MissionDataInfo& Info() const { return missionData; }
    void OnDestroy() override { missionData = {}; }

private:
    MissionDataInfo missionData;
    EUtil::MissionType mType = EUtil::MissionType::Daily;
};

class UIBuyGem_Popup : public UIPopupBase<UIBuyGem_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIBuyGem_Popup"};

    engine::Ref<engine::ui::UILabel> uRemainTime;
    engine::Ref<engine::GameObject> uGrid, dNoti, wNoti, mNoti, Btn_AllReward, Btn_DisAllReward;

    // The lobby's gem-mission button: opens the popup on the daily tab.
    static void Open();

    void Initialize();
    void SetData(EUtil::MissionType type);
    void OnToogle_Click(engine::GameObject* toggle);
    void SetNoti();
    void OnClick_AllGetMission();
    void OnClick_AllGetMissionDis() {}
    void OnClick_GemBuy();
    void OnClick_Exit();

    // The period's entries in display order: claimable, in progress, received, then by ratio.
    static std::vector<MissionDataInfo> SetupData(EUtil::MissionType type, const qoTables& tables);

    EUtil::MissionType SelectMission = EUtil::MissionType::Daily;
    const std::vector<MissionDataInfo>& Shown() const { return mResutDataList; }
    const std::vector<engine::Ref<UIListItem_BuyGem>>& Rows() const { return _rows; }
    int32_t Builds() const { return _builds; }

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    std::vector<MissionDataInfo> mResutDataList;
    std::vector<engine::Ref<UIListItem_BuyGem>> _rows;
    int32_t _builds = 0;
};
