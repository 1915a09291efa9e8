// The 28-day attendance board: four weeks of seven days, the week of the day reached shown, the
// days before it marked collected, today marked (and its reward repeated in the received slot) on
// the board's first show, and each week's seventh-day reward in the week cells. The server grants
// every day's reward: the board only shows. A lobby step opens it as a popup after login; the
// events screen shows the same board as its panel 20, never as a first show.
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
#include "engine/ui/UIWidget.h"
#include "screens/events/UIEvent.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "screens/missions/UIListItem_Attendance.h"
#include "screens/missions/UIListItem_AttendanceReward.h"

namespace qoDB {
class Attendance;
class ItemInfo;
}  // namespace qoDB

// The board on either base: Base brings label_Title and attData (the record shown).
template <class Base>
class UIAttendance28Board : public Base {
public:
    static constexpr int32_t DaysOfWeek = 7;
    static constexpr int32_t WeeksOfMonth = 4;

    struct UIAttendanceComponent {
        engine::Ref<engine::GameObject> tr_attendance, obj_Get, obj_Today, effect;
        engine::Ref<UIListItem_AttendanceReward> item;  // the reward cell last made under tr_attendance
    };

    UIAttendanceComponent com_Attendance[DaysOfWeek];
    engine::Ref<UIListItem_Attendance> week_Attendance[WeeksOfMonth];
    engine::Ref<engine::ui::UILabel> label_week[WeeksOfMonth];
    engine::Ref<engine::GameObject> tr_Select, tr_NowPosition, tr_GetItem, obj_FxGetItem, obj_Char, obj_CharNew;
    // The player's portrait, riding on the current week's marker.
    engine::Ref<engine::ui::UITexture> texture_MyChar;
    engine::Ref<UIListItem_AttendanceReward> _invenItem;  // today's reward again, in the received slot
    int32_t targetID = 0;  // the day-row group shown

    // The week (0 to 3) of the day reached: (LastDay - 1) / 7 truncated toward zero, kept within 0 to 3.
    static int32_t CurrentWeek(int32_t lastDay);
    // The marks of a day: today (first show of the day reached) and collected.
    struct Marks {
        bool today = false;
        bool collected = false;
    };
    static Marks DayMarks(int32_t seq, int32_t lastDay, bool isFirst);

    // The board of a day-row group for the record.
    void ShowBoard(std::shared_ptr<qoDB::Attendance> att, int32_t target, bool isFirst);
    void OnClick_Week(int32_t week);
    void OnGetItem();

protected:
    void ClearBoard();

private:
    void SetDayAttendance(UIAttendanceComponent& cell, const EventMissionData* day, int32_t lastDay, bool isFirst);
    void SetWeekAttendance(UIListItem_Attendance* cell, const EventMissionData* day, int32_t week);
    void ShowWeek(int32_t week, bool isFirst);
    engine::Routine GetItemLater();
    std::vector<EventMissionData> days_;
};

namespace AttendanceCells {
// The render layer of a board's character figure.
inline constexpr int32_t kFigureLayer = 5;
// A day's reward: its group's first item, new each time; an equipment carries its equipment record.
std::shared_ptr<qoDB::ItemInfo> DayReward(const EventMissionData& day);
// A day's reward cell under the anchor, in place of the one it held; none for a day without one.
UIListItem_AttendanceReward* MakeDayReward(engine::GameObject* anchor, const EventMissionData* day);
// A cell's reward anchor: the reward cell drawn at the scale of its cell.
engine::GameObject* RewardAnchor(engine::GameObject* parent, const char* name, float y, float scale);
// A board's character figure: drawn on the figure layer with all its children, in the owned tint.
void FigureLook(engine::GameObject* figure);
}  // namespace AttendanceCells

class UIAttendance28Days_Popup;

// What the popup's board reads of its base.
class UIAttendance28PopupBase : public UILobbyEventPopupBase<UIAttendance28Days_Popup> {
public:
    engine::Ref<engine::ui::UILabel> label_Title, label_DateTime;
    std::shared_ptr<qoDB::Attendance> attData;
};

class UIAttendance28Days_Popup : public UIAttendance28Board<UIAttendance28PopupBase> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAttendance28Days_Popup"};

    void Initialize(std::shared_ptr<qoDB::Attendance> att, const qoDB::EventDataRow& row, bool isFirst);
    void Initialize(std::shared_ptr<qoDB::Attendance> att, const MonthlyAttendance& row, bool isFirst);
    void Initialize(std::shared_ptr<qoDB::Attendance> att, int32_t target, bool isFirst);
    void OnClick_Exit();

protected:
    void OnDestroyAfter() override;
};

// The events screen's 28-day panel, for an event row (kind 200) or a monthly row.
class UIListItem_EventPackage_Type20 : public UIAttendance28Board<UIListItem_EventPackage> {
public:
    using UIListItem_EventPackage::Initialize;
    void SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const EventData& row) override;
    void SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const MonthlyAttendance& row) override;
    const std::shared_ptr<qoDB::Attendance>& Board() const { return attData; }
};
