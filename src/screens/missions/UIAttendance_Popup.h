// The day attendance boards a lobby step opens: one cell per day of the event's day rows (day
// Seq in cell Seq - 1), the days before the one reached marked collected, and on the first show
// today marked and its reward repeated in the received slot. The white-day board shows the
// event's period and time left above the same cells. The server grants the rewards.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/EventDataBase.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "state/EventRecords.h"

namespace qoDB {
class Attendance;
}

// What both day boards share; T is the board's own class.
template <class T>
class UIDayAttendanceBoard : public UILobbyEventPopupBase<T> {
public:
    static constexpr int32_t kDayCells = 7;

    struct UIAttendanceComponent {
        engine::Ref<engine::GameObject> tr_attendance, obj_Get, obj_Today, effect;
        engine::Ref<engine::ui::UILabel> item;
    };
    UIAttendanceComponent com_Attendance[kDayCells];
    engine::Ref<engine::GameObject> tr_GetItem, obj_FxGetItem, obj_Char;
    engine::Ref<engine::ui::UILabel> label_Title, _invenItem;
    std::shared_ptr<qoDB::Attendance> attData;

    void Initialize(std::shared_ptr<qoDB::Attendance> att, const qoDB::EventDataRow& row, bool isFirst);
    void SetDays(const EventMissionData& day, int32_t lastDay, bool isFirst);
    void OnGetItem();
    void OnClick_Exit();

protected:
    void OnDestroyAfter() override { attData.reset(); }
    engine::Routine GetItemLater();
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
