// The events screen: the running events and the monthly attendance boards at the left, the
// selected event's numbered panel at the right, the player's gold and gem at the top.
//
// It opens only with the "event:refresh" reply (net/EventRequests.h), which calls "UIEvent.InitUI"
// by name; every per-event reply reaches the shown panel through one of the screen's refresh
// operations, each of which looks among the panel holder's children for a panel of the class
// concerned, so a reply for an event that is not shown changes nothing on screen.
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "state/EventRecords.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class Attendance;
}
struct EventData;
struct MonthlyAttendance;
class qoTables;
class UIListItem_EventPackage_Type62;

// The clock and the time zone of the events' texts and windows: the device's unless a test sets
// them.
namespace EventClock {
base::DateTime Now();
// The device's offset from UTC in whole hours.
int32_t UtcOffsetHours();
void SetForTests(std::function<base::DateTime()> now, std::optional<int32_t> utcOffsetHours);
}  // namespace EventClock

// One row of the event list: an event, or an attendance board (no event).
class UIListItem_EventList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_EventList";

    engine::Ref<engine::ui::UIToggle> toggle;
    engine::Ref<engine::ui::UILabel> label_Title, label_Title_On;
    engine::Ref<engine::GameObject> obj_Notice;

    static UIListItem_EventList* Make(const std::shared_ptr<qoDB::EventInfo>& info, engine::GameObject* parent);
    static UIListItem_EventList* Make(const std::shared_ptr<qoDB::Attendance>& board, engine::GameObject* parent);
    void SetNotice(bool on);
    // The row's click: a closed event rebuilds the screen instead.
    void OnClick_Select();
    void OnClick_SelectAttendacne();
    // The selection as a click makes it, without the closed-event check (the first selection).
    void Select();

    const std::shared_ptr<qoDB::EventInfo>& Data() const { return _info; }
    const std::shared_ptr<qoDB::Attendance>& AttInfo() const { return attInfo; }
    bool NoticeShown() const;

private:
    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info);
    void Initialize(const std::shared_ptr<qoDB::Attendance>& board);
    void SetSelectedLook();

    std::shared_ptr<qoDB::EventInfo> _info;
    std::shared_ptr<qoDB::Attendance> attInfo;
};

// The base of every event panel: title, description, period, time left and help. The events
// screen finds panels by class (dynamic type), so a forwarder for the base reaches every panel.
class UIListItem_EventPackage : public engine::MonoBehaviour {
public:
    // "listitem/ListItem_EventPackage_Type" + number.
    static std::string TemplateName(int32_t prefabType);

    engine::Ref<engine::ui::UILabel> label_Title, label_Desc, label_Time, label_RemainTime;

    // The panel's operations, in this order on every panel.
    virtual void Initialize(const std::shared_ptr<qoDB::EventInfo>& info);
    virtual void Initialize(const std::shared_ptr<qoDB::Attendance>& board);
    virtual void SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const EventData& row);
    virtual void SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const MonthlyAttendance& row);
    virtual void OnClick_EventInfo();

    // Whether the event is still open: a closed one rebuilds the events screen and answers false.
    bool CheckDate();

    // The period text: "Txt_Event_Days" and the dates (or "Txt_Forever").
    static std::string PeriodText(const qoDB::EventInfo& info);
    static std::string RemainText(const qoDB::EventInfo& info);

    const std::shared_ptr<qoDB::EventInfo>& EventInfo() const { return _data; }

protected:
    std::shared_ptr<qoDB::EventInfo> _data;
    std::shared_ptr<qoDB::Attendance> attData;
};

class UIEvent : public UIPopupBase<UIEvent> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIEvent"};

    engine::Ref<engine::ui::UILabel> label_Gold, label_Gem;
    engine::Ref<engine::GameObject> sv_EventList, grid_EventList, tr_EventPackage;

    // The lobby reply's first-payment hook, the back key's answer and the lobby HUD's calls.
    static void WireHooks();

    // Opens the screen (or reuses the open one) with the list and the event to select (-1 none).
    static void InitUI(const std::vector<std::shared_ptr<qoDB::EventInfo>>& infos, int32_t openEventId);
    void Initialize(const std::vector<std::shared_ptr<qoDB::EventInfo>>& infos, int32_t openEventId);

    // Whether an event is listed; sets its red dot.
    static bool ShowAndNoticeCheck(qoDB::EventInfo& info);

    UIListItem_EventPackage* MakeUIListItem_EventPackage(const std::shared_ptr<qoDB::EventInfo>& info);
    UIListItem_EventPackage* MakeUIListItem_EventPackage(const std::shared_ptr<qoDB::Attendance>& board);
    void OnSelectEventList(const std::shared_ptr<qoDB::EventInfo>& info);
    void OnSelectEventList(const std::shared_ptr<qoDB::Attendance>& board);
    // The shown event has ended: a toast and the list asked again.
    void UIUpdate();
    void OnClick_Exit();
    bool EscapeCloseEvent() override;

    // ---- refreshes called by the replies ----
    void SetOnTimeEvent();
    void SetStageMissionEvent();
    void SetTowerissionEvent();
    void SetFirstPaymentGetReward();
    void RepeatMissionRefresh();
    // The special-time rows' dots (their panel is not in this build).
    void SpecialTimeMissionRefresh();
    // The first special-time panel (the tutorial's targets), or none.
    UIListItem_EventPackage_Type62* GetSpecialTimeMissionPackage() const;
    // The first slime-tower panel's all-clear; false without one (the tower game's retry).
    bool IsSlimeTowerEventAllClear() const;
    void SetNoticeCheck(int32_t eventId, bool on);
    void SetNoticeCheck2(int32_t seasonId, bool on);
    void SetCurrentGemGoldLabel();
    void SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const EventData& row);
    void SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const MonthlyAttendance& row);

    // The panels under the holder that are of class T (or derive from it).
    template <class T>
    std::vector<T*> Panels() const;

    const std::vector<engine::Ref<UIListItem_EventList>>& EventLists() const { return eventLists; }
    const std::shared_ptr<qoDB::EventInfo>& SelectedEvent() const { return eventInfo; }
    UIListItem_EventPackage* ShownPanel() const;
    // How many lists the open screen has shown (each "event:refresh" reply is one).
    int32_t Openings() const { return openings; }

protected:
    void OnDestroyAfter() override;

private:
    void ClearPanels();
    std::vector<engine::Ref<UIListItem_EventList>> eventLists;
    std::shared_ptr<qoDB::EventInfo> eventInfo;
    int32_t openings = 0;
};

template <class T>
std::vector<T*> UIEvent::Panels() const {
    std::vector<T*> out;
    engine::GameObject* holder = tr_EventPackage.get();
    if (!holder) return out;
    for (int32_t i = 0; i < holder->transform()->childCount(); ++i)
        if (T* p = holder->transform()->GetChild(i)->gameObject()->GetComponent<T>()) out.push_back(p);
    return out;
}
