// The 28-day attendance board that a lobby step opens after login: four weeks of seven days,
// the week of the day reached shown, the days before it marked collected, today marked (and its
// reward repeated in the received slot) on the board's first show, and each week's seventh-day
// reward in the week cells. The server grants every day's reward: the board only shows.
//
// Everything shown follows from the record's LastDay and the tables; a board with fewer day
// rows than 28 shows its missing days and weeks empty. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/EventDataBase.h"
#include "state/EventRecords.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/UILobbyEventPopupBase.h"

namespace qoDB {
class Attendance;
}

class UIAttendance28Days_Popup : public UILobbyEventPopupBase<UIAttendance28Days_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAttendance28Days_Popup"};
    static constexpr int32_t DaysOfWeek = 7;
    static constexpr int32_t WeeksOfMonth = 4;

    struct UIAttendanceComponent {
        engine::Ref<engine::GameObject> tr_attendance, obj_Get, obj_Today, effect;
        engine::Ref<engine::ui::UILabel> item;  // the day's reward as last shown
    };
    struct WeekCell {
        engine::Ref<engine::GameObject> root, obj_Complete;
        engine::Ref<engine::ui::UILabel> label_ItemNumber, label_week;
    };

    UIAttendanceComponent com_Attendance[DaysOfWeek];
    WeekCell week_Attendance[WeeksOfMonth];
    engine::Ref<engine::GameObject> tr_Select, tr_NowPosition, tr_GetItem, obj_FxGetItem, obj_Char, obj_CharNew;
    engine::Ref<engine::ui::UILabel> label_Title, label_DateTime, _invenItem;
    std::shared_ptr<qoDB::Attendance> attData;
    int32_t targetID = 0;

    // The week (0 to 3) of the day reached: (LastDay - 1) / 7 truncated toward zero, at most 3.
    static int32_t CurrentWeek(int32_t lastDay);
    // The marks of a day: today (first show of the day reached) and collected.
    struct Marks {
        bool today = false;
        bool collected = false;
    };
    static Marks DayMarks(int32_t seq, int32_t lastDay, bool isFirst);

    void Initialize(std::shared_ptr<qoDB::Attendance> att, const qoDB::EventDataRow& row, bool isFirst);
    void Initialize(std::shared_ptr<qoDB::Attendance> att, const MonthlyAttendance& row, bool isFirst);
    void Initialize(std::shared_ptr<qoDB::Attendance> att, int32_t target, bool isFirst);
    void OnClick_Week(int32_t week);
    void OnGetItem();
    void OnClick_Exit();

protected:
    void OnDestroyAfter() override;

private:
    void SetDayAttendance(UIAttendanceComponent& cell, const EventMissionData* day, int32_t lastDay, bool isFirst);
    void SetWeekAttendance(WeekCell& cell, const EventMissionData* day, int32_t week);
    void ShowWeek(int32_t week, bool isFirst);
    engine::Routine GetItemLater();
    std::vector<EventMissionData> days_;
};
