// The dispatch screen: the player's dispatches (timed expeditions of units) as list rows and map
// points, the list refresh for gold or gems, collect-all, the dispatch ticket purchase, and the
// detail panel of one dispatch (UIDispatchDetail). Opened by the "dispatch:info" reply; every
// later reply hands it a new summary (DispatchRequests::LastInfo).
//
// The refresh countdown keeps one "dispatch:info" in flight: it asks again only after an answer,
// and after an error answer it waits longer each time (5 s doubling to 60 s).
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/BoxDispatchTables.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class UserDispatchData;
class UserDispatchInfo;
}  // namespace qoDB

class UIDispatch;
class UIDispatchDetail;

namespace DispatchUi {

constexpr int32_t kTicket = 8000103;        // DispatchEnter
constexpr int32_t kChargeTicket = 8000003;  // DispatchCharge
constexpr int32_t kContent = 42;            // UserContents Dispatch

enum class State { Ready, Progress, Complete };
// Ready without units; in progress while the end is later than now; complete after.
State StateOf(const qoDB::UserDispatchData& d);
// Remaining whole seconds to the end, truncated toward zero (negative once it has passed).
int64_t RemainSeconds(const qoDB::UserDispatchData& d);

// The gem price of n tickets: the ladder window from the player's real purchase count on
// (PveTickets::Ladder), the same for the shown price, the gem check and the request.
int64_t TicketLadderCost(int32_t ticketId, int32_t count);


// The player's gems and gold, free and paid together.
int64_t Currency(int32_t type);

}  // namespace DispatchUi

class UIListItem_DispatchList : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::UserDispatchData> userDispatchData;
    std::optional<DisPatchGroupData> dispatchGroupData;
    engine::Coroutine currentProc;

    engine::Ref<engine::GameObject> obj_Select, tr_RewardItem, btn_Receive, btn_Progress, btn_Ready, obj_Notice,
        progressDispatchTime;
    engine::Ref<engine::ui::UILabel> label_DispatchName, label_DispatchGrade, label_DipatchTime, label_Progress;
    engine::Ref<engine::ui::UISprite> tex_DispatchIcon;
    float sliderValue = 0;
    engine::Ref<UIDispatch> owner;

    static UIListItem_DispatchList* Make(engine::GameObject* parent, UIDispatch* owner,
                                         std::shared_ptr<qoDB::UserDispatchData> udData);
    void InitInfo(std::shared_ptr<qoDB::UserDispatchData> udData);
    void UpdateData();
    void SetReward();
    bool SetRemainTime();
    void StopTimer();
    void SetSelect(bool select);
    void OnClick_ListItem();
    void OnClick_Ready();
    void OnClick_Progress();
    void OnClick_RewardGet();

    engine::GameObject* ReadyBtn() const { return btn_Ready.get(); }
    bool IsRefreshPossible() const;
    bool IsReceivePossible() const;

private:
    engine::Routine RemainTimer();
};

class DispatchPoint : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UISprite> tex_Icon;
    engine::Ref<engine::ui::UILabel> label_Time, label_Grade;
    engine::Ref<engine::GameObject> obj_Select;
    std::optional<DisPatchGroupData> dispatchGroupData;
    int32_t tier = 0;
    int32_t iconType = 0;  // the icon type this point accepts
    engine::Ref<UIDispatch> owner;

    void SetIcon(const DisPatchGroupData& dpData, int32_t _tier);
    void OnClick_Icon();
    void SetSelectEnable(int32_t dispatchGroupId);
    void SetSelectEnable(bool enable);
};

class UIDispatch : public UIPopupBase<UIDispatch> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIDispatch"};
    static constexpr int32_t kBgmDispatch = 21;

    std::shared_ptr<qoDB::UserDispatchInfo> userDispatchInfo;
    std::vector<engine::Ref<UIListItem_DispatchList>> dispatchListItems;
    std::vector<engine::Ref<DispatchPoint>> mapPoint;
    engine::Ref<UIDispatchDetail> dispatchDetailPopup;
    engine::Coroutine currentProc;
    int32_t cmSOUND = kBgmDispatch;

    engine::Ref<engine::ui::UILabel> label_Gold, label_Gem, com_UIGoods, label_DispathCharName, label_DispathDesc,
        label_RefreshTime, label_RefreshTime_Dis;
    engine::Ref<engine::ui::UISprite> tex_DispatchCharIcon;
    engine::Ref<engine::GameObject> grid_DisPatchList, btn_Reset, btn_Reset_Dis, btn_AllRecieve, btn_AllRecieve_Dis,
        tr_MapPos, tr_QuestPos;

    // The refresh countdown's request state: a request is out, and the ticks to wait after errors.
    bool infoPending = false;
    int32_t infoBackoff = 0;
    int32_t infoRetryAt = 0;
    int32_t refreshCounter = 0;

    void Initialize(std::shared_ptr<qoDB::UserDispatchInfo> udInfo, bool isInit, bool detailPoupClose);
    void ReInitialize(std::shared_ptr<qoDB::UserDispatchInfo> udInfo, bool isDetailClose) {
        Initialize(std::move(udInfo), false, isDetailClose);
    }
    // An error answer to the countdown's "dispatch:info": ask again later.
    void InfoRefused();
    void UpdateCurrency();
    void UpdateResetButton();
    void UpdateRecieveButton();
    void SetMainDispatchInfo(const DisPatchGroupData& dpData);
    void ClickListItem(UIListItem_DispatchList* item);
    UIListItem_DispatchList* GetDispatchListItem(int32_t dispatchId) const;
    UIListItem_DispatchList* GetFirstDispatchListItem() const;
    bool ContainDispatchUnitCheck(int32_t unitId) const;
    engine::GameObject* tr_Map() const { return tr_MapPos.get(); }
    engine::GameObject* tr_Quest() const { return tr_QuestPos.get(); }
    UIDispatchDetail* DispatchDetailPopup() const;

    void OnClick_Exit();
    void OnClick_DispatchRefresh();
    void OnClick_AllReceive();
    void OnClick_AllReceiveDis();
    void OnClick_DispatchTicketBuy();
    void OnClick_Info();
    void BuyDispatchTicket(int32_t buyCount);
    void SendRefresh();
    void Yes_After();

    bool EscapeCloseEvent() override;
    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnDestroyAfter() override;

private:
    engine::Routine RemainTimer();
};
