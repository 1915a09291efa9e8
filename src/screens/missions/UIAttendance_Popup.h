// The day attendance boards: one cell per day of the event's day rows (day Seq in cell Seq - 1),
// the days before the one reached marked collected, and on the first show today marked and its
// reward repeated in the received slot. The white-day board shows the event's period and time
// left above the same cells. A lobby step opens them as popups; the events screen shows the same
// cells as its panels 21 and 203, never as a first show. The server grants the rewards.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/EventDataBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "screens/events/UIEvent.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "screens/missions/UIListItem_AttendanceReward.h"
#include "state/EventRecords.h"

namespace qoDB {
class Attendance;
}

// The day cells on either base: Base brings label_Title and attData (the record shown).
template <class Base>
class UIDayAttendanceCells : public Base {
public:
    static constexpr int32_t kDayCells = 7;

    struct UIAttendanceComponent {
        engine::Ref<engine::GameObject> tr_attendance, obj_Get, obj_Today, effect;
        engine::Ref<UIListItem_AttendanceReward> item;  // the reward cell last made under tr_attendance
    };
    UIAttendanceComponent com_Attendance[kDayCells];
    engine::Ref<engine::GameObject> tr_GetItem, obj_FxGetItem, obj_Char;
    engine::Ref<UIListItem_AttendanceReward> _invenItem;  // today's reward again, in the received slot

    // The board of a day-row group for the record, under its title.
    void ShowDays(std::shared_ptr<qoDB::Attendance> att, const std::string& title, int32_t target, bool isFirst);
    void SetDays(const EventMissionData& day, int32_t lastDay, bool isFirst);
    void OnGetItem();

protected:
    engine::Routine GetItemLater();
};

// What the popups' cells read of their base.
template <class T>
class UIDayAttendancePopupBase : public UILobbyEventPopupBase<T> {
public:
    engine::Ref<engine::ui::UILabel> label_Title;
    std::shared_ptr<qoDB::Attendance> attData;
};

// What both day popups share; T is the popup's own class.
template <class T>
class UIDayAttendanceBoard : public UIDayAttendanceCells<UIDayAttendancePopupBase<T>> {
public:
    void Initialize(std::shared_ptr<qoDB::Attendance> att, const qoDB::EventDataRow& row, bool isFirst);
    void OnClick_Exit();

protected:
    void OnDestroyAfter() override { this->attData.reset(); }
};

class UIAttendance_Popup : public UIDayAttendanceBoard<UIAttendance_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAttendance_Popup"};
};

class UIAttendance_WhiteDay_Popup : public UIDayAttendanceBoard<UIAttendance_WhiteDay_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAttendance_WhiteDay_Popup"};
    engine::Ref<engine::ui::UILabel> label_Time, label_RemainTime;

    // The period labels, then the day board.
    void Initialize(std::shared_ptr<qoDB::Attendance> att, const qoDB::EventDataRow& row, bool isFirst);
};

// The events screen's day panels, for an event row of kind 202 (panel 21) or 203 (panel 203).
class UIListItem_EventPackage_Type21 : public UIDayAttendanceCells<UIListItem_EventPackage> {
public:
    using UIListItem_EventPackage::Initialize;
    using UIListItem_EventPackage::SetAttendanceEvent;
    void SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const EventData& row) override;
};

class UIListItem_EventPackage_Type203 : public UIListItem_EventPackage_Type21 {};
