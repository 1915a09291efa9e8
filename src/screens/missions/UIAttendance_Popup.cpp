/*
 * Builds and fills a seven-day attendance board used by two popups and two events panels. The
 * builders create the cells and store them in the board's fields; Initialize or SetAttendanceEvent
 * then calls ShowDays, which keeps the record and hands the day rows one by one to SetDays. The
 * reward cells, the figure's look and the marking rule are borrowed from the 28-day board, so
 * changes there show up here too. The popups differ from the panels in their frame, close button
 * and lobby settings.
 */
#include "screens/missions/UIAttendance_Popup.h"

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/missions/UIAttendance28Days_Popup.h"
#include "state/PassAttendanceRecords.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// The day cells in a row, the received slot at the right, the figure under it, from the height
// top down.
template <class T>
void BuildDayCells(GameObject& root, T* p, float top) {
    // All heights hang from top: with the panels' 200 the days sit at y 30 and the figure at -160.
    GameObject* days = Build::At(Build::Child(root, "com_Attendance")->transform(), {-120, top - 170, 0})->gameObject();
    std::vector<GameObject*> cells;
    for (int32_t i = 0; i < T::kDayCells; ++i) {
        auto& c = p->com_Attendance[i];
        // The name and the label below count from 1, matching SetDays, which puts day Seq in cell
        // Seq - 1.
        GameObject* cell = Build::Sprite(days, "Day_" + std::to_string(i + 1), "attendance_cell", 112, 150, 1)->gameObject();
        c.tr_attendance = AttendanceCells::RewardAnchor(cell, "tr_attendance", 10, 0.55f);
        // The received mark on the upper right corner, clear of the reward's amount.
        c.obj_Get = Hidden(Build::At(Build::Sprite(cell, "obj_Get", "attendance_get", 50, 50, 3), {34, 48, 0})->gameObject());
        c.obj_Today = Hidden(Build::At(Build::Sprite(cell, "obj_Today", "attendance_today", 112, 12, 3), {0, 72, 0})->gameObject());
        // The day's number under its cell.
        Build::At(Build::Label(cell, "label_Day", "Day " + std::to_string(i + 1), 16), {0, -92, 0});
        cells.push_back(cell);
    }
    // Lists exactly seven cells, so it must be changed together with kDayCells.
    UILayout::Row({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]}, {0, 0, 0}, 120);
    GameObject* slot = Build::At(Build::Child(root, "obj_Received")->transform(), {440, top - 170, 0})->gameObject();
    Build::Sprite(slot, "BG", "attendance_cell", 150, 150, 1);
    Build::At(Build::Label(slot, "label_Received", "Today's reward", 16), {0, -92, 0});
    p->tr_GetItem = AttendanceCells::RewardAnchor(slot, "tr_GetItem", 6, 0.75f);
    // Stays hidden until OnGetItem shows it.
    p->obj_FxGetItem = Hidden(Build::Child(slot, "obj_FxGetItem"));
    p->obj_Char = Build::At(Build::Child(root, "obj_Char")->transform(), {440, top - 360, 0})->gameObject();
}

// The popup frame with its title and close button around the cells.
template <class T>
T* BuildDayBoard(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<T>(root, 620);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1100, 520, 0);
    p->label_Title = UILayout::FitLabel(Build::Label(root, "label_Title", "", 28), 700, 36);
    UILayout::Place(p->label_Title, frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &T::OnClick_Exit, 50, 50, 3), {frame.title.x + 520, frame.title.y, 0});
    BuildDayCells(root, p, frame.bodyTop.y);
    // Handed back so that a builder such as BuildWhiteDay can add its own labels to the same
    // board.
    return p;
}

void BuildDay(GameObject& root) {
    BuildDayBoard<UIAttendance_Popup>(root);
}

// One builder for both panel classes; P decides which component the frame creates. The fixed top
// stands in for the frame height the popups measure.
template <class P>
void BuildDayPanel(GameObject& root) {
    auto* p = EventPanelFrame<P>(root, {.remainTime = false, .helpButton = false});
    BuildDayCells(root, p, 200.0f);
}

void BuildWhiteDay(GameObject& root) {
    auto* p = BuildDayBoard<UIAttendance_WhiteDay_Popup>(root);
    // Works out the areas again for the size BuildDayBoard uses, so the two sizes must stay equal
    // or the labels drift from the frame. The labels are centred 20 under the body's top, while
    // the 150 high day cells begin 95 under it.
    const UILayout::Frame frame = UILayout::FrameAreas(1100, 520);
    p->label_Time = UILayout::FitLabel(Build::Label(root, "label_Time", "", 16), 500, 22);
    p->label_RemainTime = UILayout::FitLabel(Build::Label(root, "label_RemainTime", "", 16), 500, 22);
    UILayout::Row({p->label_Time, p->label_RemainTime}, {0, frame.bodyTop.y - 20, 0}, 520);
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIAttendance_Popup, BuildDay);
TOV_UI_POPUP_TEMPLATE(UIAttendance_WhiteDay_Popup, BuildWhiteDay);
// The builder fits in one macro argument because it has a single template argument; a comma
// between its angle brackets would split it in two.
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type21, "listitem/ListItem_EventPackage_Type21",
                        BuildDayPanel<UIListItem_EventPackage_Type21>);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type203, "listitem/ListItem_EventPackage_Type203",
                        BuildDayPanel<UIListItem_EventPackage_Type203>);

// Rows are used during the loop and not kept, since this board has no weeks to switch between. A
// null record counts as day 0, which marks nothing because SetDays turns away any Seq below 1.
template <class Base>
void UIDayAttendanceCells<Base>::ShowDays(std::shared_ptr<qoDB::Attendance> att, const std::string& title, int32_t target,
                                          bool isFirst) {
    this->attData = std::move(att);
    SetText(this->label_Title.get(), qoLocalization::Get(title));
    AttendanceCells::FigureLook(obj_Char.get());
    const int32_t lastDay = this->attData ? this->attData->LastDay : 0;
    for (const EventMissionData& day : EventDataBase::I().GetEventMissionTargetDatas(target)) SetDays(day, lastDay, isFirst);
    if (isFirst) this->StartCoroutine(GetItemLater());
}

// Sets the popup's lobby flags before the cells are filled. The panels go to ShowDays directly and
// don't touch them.
template <class T>
void UIDayAttendanceBoard<T>::Initialize(std::shared_ptr<qoDB::Attendance> att, const qoDB::EventDataRow& row,
                                         bool isFirst) {
    // The board covers the lobby, whose 3D scene waits behind it.
    this->IsFullScreenPopup = true;
    CFunc::Link.IsLobbyBattlePause = true;
    this->ShowDays(std::move(att), row.Title, row.Target, isFirst);
}

// Picks the cell by Seq, not by the row's position, so the order of rows doesn't matter. A day
// without a row leaves its cell as it was, and of two rows with the same Seq the later one
// replaces the earlier.
template <class Base>
void UIDayAttendanceCells<Base>::SetDays(const EventMissionData& day, int32_t lastDay, bool isFirst) {
    // Must come before the index below: Seq 8 would reach past the seven cells. Only this row is
    // dropped; ShowDays goes on with the next.
    if (day.Seq < 1 || day.Seq > kDayCells) return Debug::LogError("[SetDays] Index over");
    if (day.RewardGroup == 0) return Debug::LogError("[SetDays] Item is null");
    UIAttendanceComponent& cell = com_Attendance[day.Seq - 1];
    cell.item = AttendanceCells::MakeDayReward(cell.tr_attendance.get(), &day);
    // On a first show with LastDay 3, days 1 and 2 are collected and day 3 is today; on a later
    // show all three are collected.
    const auto m = UIAttendance28Days_Popup::DayMarks(day.Seq, lastDay, isFirst);
    Show(cell.obj_Today.get(), m.today);
    Show(cell.obj_Get.get(), m.collected);
    // Filled on a first show only, with a second reward cell made from the same row.
    if (m.today && tr_GetItem) _invenItem = AttendanceCells::MakeDayReward(tr_GetItem.get(), &day);
    if (m.collected) Show(cell.effect.get(), false);
}

template <class Base>
engine::Routine UIDayAttendanceCells<Base>::GetItemLater() {
    // Leaves the board in view for half a second before the effect starts.
    co_await engine::WaitForSeconds{0.5};
    OnGetItem();
}

template <class Base>
void UIDayAttendanceCells<Base>::OnGetItem() {
    // Switched off first so that the effect starts afresh if it was already showing.
    Show(obj_FxGetItem.get(), false);
    Show(obj_FxGetItem.get(), true);
}

template <class T>
void UIDayAttendanceBoard<T>::OnClick_Exit() {
    // Takes the popup off the screen right away, without waiting for the destruction.
    this->SetActive(false);
    engine::Object::Destroy(this->gameObject());
}

// Instantiating a board doesn't instantiate the methods it inherits, so the cells are listed for
// each base as well as the two boards. Both panels share the UIListItem_EventPackage line.
template class UIDayAttendanceCells<UIDayAttendancePopupBase<UIAttendance_Popup>>;
template class UIDayAttendanceCells<UIDayAttendancePopupBase<UIAttendance_WhiteDay_Popup>>;
template class UIDayAttendanceCells<UIListItem_EventPackage>;
template class UIDayAttendanceBoard<UIAttendance_Popup>;
template class UIDayAttendanceBoard<UIAttendance_WhiteDay_Popup>;

// Also serves panel 203, which inherits it. The events screen is never a first show, so there is
// no today mark and no effect.
void UIListItem_EventPackage_Type21::SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const EventData& row) {
    UIListItem_EventPackage::SetAttendanceEvent(board, row);
    ShowDays(board, row.Title, row.Target, false);
}

// Writes the period labels first, while the record is still held here, because the last line moves
// it away. Without a record both labels keep their text.
void UIAttendance_WhiteDay_Popup::Initialize(std::shared_ptr<qoDB::Attendance> att, const qoDB::EventDataRow& row,
                                             bool isFirst) {
    const std::string days = qoLocalization::Get("Txt_Event_Days");
    if (att && att->IsForever) {
        SetText(label_Time.get(), days + qoLocalization::Get("Txt_Forever"));
        // A board without end has no time left to show, so the second label is emptied.
        SetText(label_RemainTime.get(), {});
    } else if (att) {
        SetText(label_Time.get(), base::CsFormat::Format("{0}{1:yyyy-MM-dd} ~ {2:yyyy-MM-dd}", days, att->StartTime, att->EndTime));
        // The time left is written once, when the board opens; it doesn't count down.
        SetText(label_RemainTime.get(),
                qoLocalization::Get("Txt_Event_Deadline") + CFunc::TimeString_TotalSecond_DHMS(att->LeftDuration));
    }
    // The qualified name is needed: a plain Initialize would find this same method and call itself
    // without end.
    UIDayAttendanceBoard<UIAttendance_WhiteDay_Popup>::Initialize(std::move(att), row, isFirst);
}
