// The events screen's panels of this build: the stage and tower mission panels (60, 61) with
// their mission rows, the hot-time panel (40) with its bonus rows, the on-time panel (41) with
// its time-slot rows; and, outside the screen, the hot-time popup and the collect event's end
// popup. Each panel derives from UIListItem_EventPackage (UIEvent.h) and is found by the events
// screen through its class. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "data/EventDataBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "screens/events/UIEvent.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "state/EventRecords.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class ItemInfo;
class HotTimeEventInfo;
}  // namespace qoDB

// The reward of a reward group as the event rows show it: its first item row (none without one).
std::shared_ptr<qoDB::ItemInfo> EventFirstReward(int32_t rewardGroupId);

// The information of an event row's reward, in the popup of its kind; nothing without one.
void OpenEventRewardInfo(const std::shared_ptr<qoDB::ItemInfo>& reward);

// One zero-denominator rule for every event progress bar: full when something was done, else
// empty; otherwise the ratio clamped to [0, 1].
float EventProgress(double done, double total);

// One mission of a stage or tower mission panel.
class UIListItem_CashShopEvent : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CashShopEvent";
    enum class Look { Empty, Received, Claimable, NotReached };

    engine::Ref<engine::ui::UILabel> label_Desc, label_ItemNumber;
    engine::Ref<engine::ui::UISprite> sp_IconItem;
    engine::Ref<engine::GameObject> btn_Receive, btn_ReceiveDis, btn_ReceiveComplete;

    void InitInfo(const EventMissionData& mission, int32_t clearValue, bool isReceive);
    // The row without the player's record: nothing to claim, its mission shown greyed.
    void InitGreyed(const EventMissionData& mission);
    void SetRecieve(std::function<void()> onReceive) { receive_ = std::move(onReceive); }
    Look State() const { return look_; }
    // The mission's reward: the first item of its reward group, none without one.
    const std::shared_ptr<qoDB::ItemInfo>& Reward() const { return reward_; }

    void OnClick_Receive();
    void OnClick_ReceiveDis();
    void OnClick_ReceiveComplete();
    // A tap on the row: what its reward is.
    void OnClick_Enter();

private:
    void Fill(const EventMissionData& mission);
    void SetLook(Look look);
    std::function<void()> receive_;
    std::shared_ptr<qoDB::ItemInfo> reward_;
    Look look_ = Look::Empty;
};

// The mission panels' shared list: the rows of the event's missions.
class EventMissionPanel : public UIListItem_EventPackage {
public:
    engine::Ref<engine::GameObject> grid_EventList;
    // The list the rows scroll in, clipped to the panel's body (the stage panel's); without one
    // the rows past the body are hidden.
    engine::Ref<engine::ui::UIScrollView> scrollView_EventList;
    // The panel's backdrop behind its list (the stage and tower panels each have their own).
    engine::Ref<engine::ui::UITexture> tex_Bg;
    int32_t EventID = 0;

    const std::vector<engine::Ref<UIListItem_CashShopEvent>>& Rows() const { return rows_; }
    // The first row not received (0 when all are or without a record): the list opens there.
    int32_t Focus() const { return focus_; }

protected:
    // The player's record of the event, none without one.
    std::shared_ptr<qoDB::MissionEventInfo> Record() const;
    // Lays the rows out for the event's missions and fills each with the panel's row step.
    void BuildRows(const std::function<void(UIListItem_CashShopEvent*, int32_t)>& update);
    // Row index: its mission, the panel's progress and whether it was received, with its claim.
    void FillRow(UIListItem_CashShopEvent* row, int32_t index);
    void OnClick_Receive(int32_t seq);
    virtual int32_t Progress(const qoDB::MissionEventInfo& record) const = 0;
    virtual bool GreyWithoutRecord() const = 0;

    std::vector<engine::Ref<UIListItem_CashShopEvent>> rows_;
    std::vector<EventMissionData> missions_;
    int32_t focus_ = 0;
};

// Stage missions: progress is the last normal story stage cleared.
class UIListItem_EventPackage_Type60 : public EventMissionPanel {
public:
    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    // Rebuilds the list and opens it at the first mission not received (after the frame).
    void SetScrollView();
    void OnUpdateItem(UIListItem_CashShopEvent* row, int32_t index);

protected:
    int32_t Progress(const qoDB::MissionEventInfo& record) const override;
    bool GreyWithoutRecord() const override { return false; }
    void OnDestroy() override;

private:
    engine::Routine InitScrollView();
    engine::Coroutine setScrollView;
};

// Tower missions: progress is the monster of the tower floor below the player's.
class UIListItem_EventPackage_Type61 : public EventMissionPanel {
public:
    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    // Redraws the rows from the player's record.
    void ReInitialize();
    void OnSlotUpdate(UIListItem_CashShopEvent* row, int32_t index);

protected:
    int32_t Progress(const qoDB::MissionEventInfo& record) const override;
    bool GreyWithoutRecord() const override { return true; }
};

// A hot-time bonus row of the hot-time panel.
class UIListItem_EventGoods : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_EventGoods";
    engine::Ref<engine::ui::UILabel> label_Time, label_Desc, label_AddRate;
    engine::Ref<engine::ui::UITexture> tex_Item;

    static UIListItem_EventGoods* Make(const qoDB::EventHotTimeRow& row, engine::GameObject* parent);
    void Initialize(const qoDB::EventHotTimeRow& row);
    void OnClick_DirectGo();
    // The content a bonus of that battle kind leads to.
    static EUtil::UserContents ContentOf(EUtil::EventDropBattleType type);

private:
    qoDB::EventHotTimeRow _data;
};

class UIListItem_EventPackage_Type40 : public UIListItem_EventPackage {
public:
    engine::Ref<engine::ui::UIScrollView> sv_Goods;
    engine::Ref<engine::GameObject> grid_Goods;
    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
};

// One time slot of the on-time panel.
class UIListItem_OnTimeReward : public engine::MonoBehaviour {
public:
    using Status = qoDB::OnTimeEventInfo::EventOnTimeClient::ReceiveStatus;
    engine::Ref<engine::ui::UILabel> label_Time, label_UTC, label_ItemNumber;
    engine::Ref<engine::ui::UISprite> sp_IconItem, spr_BoxIcon;
    engine::Ref<engine::GameObject> obj_Item, obj_Ch, ch_Rairty, obj_Skill, skill_Rairty;
    engine::Ref<engine::ui::UITexture> tex_IconCh, tex_IconSkill, tex_SkillType, tex_SkillSymbol;
    engine::Ref<engine::GameObject> btn_Receive, btn_ReceiveDis, btn_ReceiveComplete, btn_TimeOut;

    void InitInfo(const std::shared_ptr<qoDB::ItemInfo>& reward, const base::DateTime& start,
                  const base::DateTime& end, Status status);
    // The reward's information: what a box holds, an equipment's sheet, other goods' text.
    void OnClick_Enter();
    const std::shared_ptr<qoDB::ItemInfo>& Reward() const { return reward_; }
    void SetRecieve(std::function<void()> onReceive) { receive_ = std::move(onReceive); }
    // "UTC +9", "UTC 0", "UTC -5".
    static std::string UtcText(int32_t offsetHours);

    void OnClick_Receive();
    void OnClick_NotTime();
    void OnClick_Received();

private:
    std::function<void()> receive_;
    std::shared_ptr<qoDB::ItemInfo> reward_;
};

class UIListItem_EventPackage_Type41 : public UIListItem_EventPackage {
public:
    static constexpr int32_t kSlots = 4;
    engine::Ref<engine::ui::UILabel> onTimeNotice;
    std::vector<engine::Ref<UIListItem_OnTimeReward>> onTimeRewards;
    int32_t eventId = 0;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void SetOnTimeEvent();
    void OnClick_Receive(int32_t index);
    // The offset argument of the notice: "+9", "0", "-5".
    static std::string OffsetArg(int32_t offsetHours);
};

// The lobby's hot-time popup: every hot-time record of the player, active or not.
class UIListItem_HotTimeEvent : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_HotTimeEvent";
    engine::Ref<engine::ui::UILabel> label_Title, label_Day, label_Target, label_Detail;
    engine::Ref<engine::GameObject> obj_New;
    engine::Ref<engine::ui::UITexture> tex_Icon;

    static UIListItem_HotTimeEvent* Make(const qoDB::HotTimeEventInfo& info, engine::GameObject* parent);
    static std::string GetHottimeTargetString(EUtil::EventDropBattleType type);
};

// A one-line hot-time banner any screen may place: the hot time's title and the time it has
// left; a tap opens the hot-time popup with every record.
class UIListItem_HotTime : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_HotTime";
    engine::Ref<engine::ui::UILabel> label_Desc;

    static UIListItem_HotTime* Make(const qoDB::HotTimeEventInfo& info, engine::GameObject* parent);
    void OnClick();
};

class UIHotTimePopup : public UIPopupBase<UIHotTimePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIHotTimePopup"};
    engine::Ref<engine::GameObject> sv_HotTimeEvent, grid_HotTImeEvent, obj_NoEvent;

    static void InitUI(const std::vector<std::shared_ptr<qoDB::HotTimeEventInfo>>& infos);
    void Initialize(const std::vector<std::shared_ptr<qoDB::HotTimeEventInfo>>& infos);
    void OnClick_Exit();
    size_t RowCount() const;
};

// The hot-time badge of a content entry (adventure hub tiles): shown while a hot time of the
// content's battle kind is active and the content is open for the player.
class HotTimeComponent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Reward, label_Time;
    void SetHotTime(EUtil::UserContents content);
    // The battle kind a content's hot time boosts; None for the others.
    static EUtil::EventDropBattleType BattleKindOf(EUtil::UserContents content);
    // Whether a hot time of the kind is active now; with one, the first record of that kind (in
    // list order, active or not) writes its description and its time left into the labels.
    static bool SetOnHotTimeInfos(EUtil::EventDropBattleType type, engine::ui::UILabel* reward, engine::ui::UILabel* time);
};

// The collect event's end: the gold its left-over points became and the points taken.
class UIEventFinish1Popup : public UILobbyEventPopupBase<UIEventFinish1Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIEventFinish1Popup"};
    engine::Ref<engine::GameObject> uView, uGrid;
    engine::Ref<engine::ui::UILabel> uGold, uGoldCnt;

    void Init(int64_t goldFree, int64_t goldPaid, int64_t earnGold, const SocketJSONObject::Ptr& points);
    void OnClick_Exit();
    size_t PointCount() const;

protected:
    void OnStartAfter() override { IsFullScreenPopup = true; }
};
