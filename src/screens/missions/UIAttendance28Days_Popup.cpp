/*
 * Builds and fills a 28-day attendance board for two hosts, a lobby popup and an events panel. The
 * template builders run first: they make the object tree and store its parts in the board's
 * fields. Initialize or SetAttendanceEvent then leads into ShowBoard, which keeps the record and
 * its day rows and draws the week cells and the seven day cells from them. A week click redraws
 * the day cells from those kept rows without loading anything again. The marks come from comparing
 * a day's Seq with the record's LastDay.
 */
#include "screens/missions/UIAttendance28Days_Popup.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/Templates.h"
#include "engine/ui/UIButton.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/lobby/LobbyUi.h"
#include "state/PassAttendanceRecords.h"
#include "state/User.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/RewardCellViews.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/UnitModels.h"
#include "screens/events/EventPanels.h"
#include "state/ItemInfo.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace AttendanceCells {

// A day's reward: its group's first item, new each time; an equipment carries its equipment record.
std::shared_ptr<qoDB::ItemInfo> DayReward(const EventMissionData& day) {
    // EquipmentOf is called for its effect on the item; its result is not used here.
    auto item = EventFirstReward(day.RewardGroup);
    if (item && item->ItemType == EUtil::ItemType::EquipItem) RewardCellViews::EquipmentOf(item);
    return item;
}

// A day's reward cell under the anchor, in place of the one it held; none for a day without one.
UIListItem_AttendanceReward* MakeDayReward(GameObject* anchor, const EventMissionData* day) {
    if (!anchor) return nullptr;
    // Counts down because DestroyImmediate takes the child out at once: going up, the later
    // children would shift down and every second one would be skipped.
    for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(anchor->transform()->GetChild(i)->gameObject());
    // The old cell is already gone here, so a null day is how callers empty an anchor.
    auto item = day ? DayReward(*day) : nullptr;
    return item ? UIListItem_AttendanceReward::Make(anchor->transform(), std::move(item), day->Seq, false) : nullptr;
}

// A cell's reward anchor: the reward cell drawn at the scale of its cell.
GameObject* RewardAnchor(GameObject* parent, const char* name, float y, float scale) {
    GameObject* anchor = Build::At(Build::Child(parent, name)->transform(), {0, y, 0})->gameObject();
    anchor->transform()->set_localScale({scale, scale, 1});
    return anchor;
}

// A board's character figure: drawn on the figure layer with all its children, in the owned tint.
void FigureLook(GameObject* figure) {
    if (!figure) return;
    CFunc::ChangeLayerAllChild(figure, kFigureLayer, true, true);
    UnitModels::SetCharHaveColor(figure);
}

}  // namespace AttendanceCells

namespace {

using Popup = UIAttendance28Days_Popup;
using Panel20 = UIListItem_EventPackage_Type20;

// Puts n into a localized text, so a text like "Week {0}" with n = 2 gives "Week 2". A text the
// formatter rejects is logged with its key and shown as it stands, so a bad translation can't stop
// the board from opening.
std::string AttendanceFormat(const std::string& key, int32_t n) {
    const std::string text = qoLocalization::Get(key);
    try {
        return base::CsFormat::Format(text, std::to_string(n));
    } catch (const std::exception& e) {
        Debug::LogError("The text of " + key + " is no format: " + e.what());
        return text;
    }
}

// The days, the weeks, the received slot and the figures of a board, from the height top down.
template <class Board>
void BuildAttendance28Cells(GameObject& root, Board* p, float top) {
    // A row of seven days, the four weeks under it, the received slot at the right.
    GameObject* days = Build::At(Build::Child(root, "com_Attendance")->transform(), {-120, top - 110, 0})->gameObject();
    // Keeps the cells in day order for the row layout below.
    std::vector<GameObject*> cells;
    for (int32_t i = 0; i < Board::DaysOfWeek; ++i) {
        auto& c = p->com_Attendance[i];
        GameObject* cell = Build::Sprite(days, "Day_" + std::to_string(i + 1), "attendance_cell", 112, 130, 1)->gameObject();
        c.tr_attendance = AttendanceCells::RewardAnchor(cell, "tr_attendance", 8, 0.55f);
        // Both marks start hidden; SetDayAttendance switches them on and off on every redraw.
        c.obj_Get = Hidden(Build::At(Build::Sprite(cell, "obj_Get", "attendance_get", 60, 60, 3), {0, -30, 0})->gameObject());
        c.obj_Today = Hidden(Build::At(Build::Sprite(cell, "obj_Today", "attendance_today", 112, 12, 3), {0, 62, 0})->gameObject());
        cells.push_back(cell);
    }
    // The list names its cells one by one, so it has to change together with DaysOfWeek; with
    // fewer cells these indexes would run past the vector.
    UILayout::Row({cells[0], cells[1], cells[2], cells[3], cells[4], cells[5], cells[6]}, {0, 0, 0}, 120);

    GameObject* weeks = Build::At(Build::Child(root, "week_Attendance")->transform(), {-120, top - 330, 0})->gameObject();
    std::vector<GameObject*> weekObjects;
    using Click = void (*)(Board*);
    // One plain function pointer per week, passing the week counted from 1 as OnClick_Week
    // expects. A larger WeeksOfMonth without a new entry here would leave a null pointer to be
    // called.
    const Click clicks[Board::WeeksOfMonth] = {[](Board* b) { b->OnClick_Week(1); }, [](Board* b) { b->OnClick_Week(2); },
                                              [](Board* b) { b->OnClick_Week(3); }, [](Board* b) { b->OnClick_Week(4); }};
    for (int32_t j = 0; j < Board::WeeksOfMonth; ++j) {
        auto* button = Build::Button(weeks, "Week_" + std::to_string(j + 1), "", 180, 120, 1);
        // Copied out of the local table, which is gone by the time the button is clicked; the
        // handler then holds its own copies of p and the pointer.
        const Click click = clicks[j];
        button->onClick.push_back({p, [p, click] { click(p); }});
        GameObject* go = button->gameObject();
        auto* w = go->AddComponent<UIListItem_Attendance>();
        p->week_Attendance[j] = w;
        // The week's texts over its button's face (1).
        p->label_week[j] = UILayout::FitLabel(Build::At(Build::Label(go, "label_week", "", 16), {0, 40, 0}), 170, 22);
        p->label_week[j]->set_depth(2);
        // The week's reward: its icon in its grade frame over its amount.
        w->sp_Rairty = Build::At(Build::Sprite(go, "sp_Rairty", "Grade_Frame_Normal", 62, 62, 2), {0, 2, 0});
        w->obj_Item = Build::At(Build::Child(go, "obj_Item")->transform(), {0, 2, 0})->gameObject();
        w->tex_IconItem = Build::Texture(w->obj_Item.get(), "tex_IconItem", 56, 56, 3);
        // Shares its place with obj_Item and obj_Skill, so the views would cover each other if
        // shown together; only obj_Item starts visible.
        w->obj_Ch = Hidden(Build::At(Build::Child(go, "obj_Ch")->transform(), {0, 2, 0})->gameObject());
        w->tex_IconCh = Build::Texture(w->obj_Ch.get(), "tex_IconCh", 56, 56, 3);
        w->obj_Skill = Hidden(Build::At(Build::Child(go, "obj_Skill")->transform(), {0, 2, 0})->gameObject());
        w->label_ItemNumber =
            UILayout::FitLabel(Build::At(Build::Label(go, "label_ItemNumber", "", 14), {0, -46, 0}), 170, 22);
        w->label_ItemNumber->set_depth(2);
        w->obj_Complete = Hidden(Build::At(Build::Sprite(go, "obj_Complete", "attendance_get", 50, 50, 4), {0, -34, 0})->gameObject());
        weekObjects.push_back(go);
    }
    UILayout::Row({weekObjects[0], weekObjects[1], weekObjects[2], weekObjects[3]}, {0, 0, 0}, 200);
    // Both markers are children of the same parent as the week buttons. ShowWeek and ShowBoard
    // rely on this when they copy a button's local position and add an offset.
    p->tr_Select = Build::Sprite(weeks, "tr_Select", "attendance_select", 186, 8, 2)->gameObject();
    p->tr_NowPosition = Build::Sprite(weeks, "tr_NowPosition", "attendance_now", 24, 24, 2)->gameObject();
    p->texture_MyChar = Build::At(Build::Texture(p->tr_NowPosition.get(), "texture_MyChar", 40, 40, 3), {0, 30, 0});

    GameObject* slot = Build::At(Build::Child(root, "obj_Received")->transform(), {440, top - 110, 0})->gameObject();
    Build::Sprite(slot, "BG", "attendance_cell", 150, 150, 1);
    p->tr_GetItem = AttendanceCells::RewardAnchor(slot, "tr_GetItem", 6, 0.75f);
    p->obj_FxGetItem = Hidden(Build::Child(slot, "obj_FxGetItem"));
    // The two figures stand on the same spot, so whoever fills the board shows one and hides the
    // other.
    p->obj_Char = Build::At(Build::Child(root, "obj_Char")->transform(), {440, top - 330, 0})->gameObject();
    p->obj_CharNew = Hidden(Build::At(Build::Child(root, "obj_CharNew")->transform(), {440, top - 330, 0})->gameObject());
}

void BuildAttendance28Popup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<Popup>(root, 620);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1100, 620, 0);
    p->label_Title = UILayout::FitLabel(Build::Label(root, "label_Title", "", 28), 700, 36);
    UILayout::Place(p->label_Title, frame.title);
    p->label_DateTime = UILayout::FitLabel(Build::Label(root, "label_DateTime", "", 16), 700, 22);
    UILayout::Place(p->label_DateTime, {0, frame.bodyTop.y - 10, 0});
    // With the title at x 0, the 50 wide button spans 495 to 545, just inside the frame's right
    // edge at 550.
    Build::At(Build::Button(root, "btn_Exit", "X", p, &Popup::OnClick_Exit, 50, 50, 3), {frame.title.x + 520, frame.title.y, 0});
    BuildAttendance28Cells(root, p, frame.bodyTop.y);
}

// Has no popup frame to measure from, so the top is fixed at 200: the days land at y 90 and the
// weeks at -130, or 81 and -117 after the scaling below.
void BuildAttendance28Panel(GameObject& root) {
    auto* p = EventPanelFrame<Panel20>(root, {.remainTime = false, .helpButton = false});
    BuildAttendance28Cells(root, p, 200.0f);
    // The board is the popup's, drawn a little smaller to fit the events screen's panel area.
    root.transform()->set_localScale({0.9f, 0.9f, 1.0f});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIAttendance28Days_Popup, BuildAttendance28Popup);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type20, "listitem/ListItem_EventPackage_Type20", BuildAttendance28Panel);

// Gives a zero-based week: day 7 gives 6 / 7 = 0, day 8 gives 7 / 7 = 1 and day 28 gives 27 / 7 =
// 3. Day 29 would give 4 and is held at 3, so the result can index the week arrays directly.
template <class Base>
int32_t UIAttendance28Board<Base>::CurrentWeek(int32_t lastDay) {
    // A day reached below one (a server's bad count) stays on the first week.
    return std::clamp((lastDay - 1) / DaysOfWeek, 0, WeeksOfMonth - 1);
}

// Gives at most one mark per day. With lastDay 10, day 9 is collected and day 11 has no mark; day
// 10 is today on the first show and collected on later ones. The seven-day boards use the same
// rule, so a change here changes them too.
template <class Base>
typename UIAttendance28Board<Base>::Marks UIAttendance28Board<Base>::DayMarks(int32_t seq, int32_t lastDay, bool isFirst) {
    if (seq == lastDay) return isFirst ? Marks{true, false} : Marks{false, true};
    return {false, seq < lastDay};
}

void UIAttendance28Days_Popup::Initialize(std::shared_ptr<qoDB::Attendance> att, const qoDB::EventDataRow& row, bool isFirst) {
    // Passes a copy of the pointer, not a move, because the record's dates are still read below.
    Initialize(att, row.Target, isFirst);
    SetText(label_Title.get(), qoLocalization::Get(row.Title));
    Show(obj_Char.get(), true);
    Show(obj_CharNew.get(), false);
    AttendanceCells::FigureLook(obj_Char.get());
    // A board without end says so after its days' word; a bounded one shows its two dates alone.
    std::string period;
    // Without a record neither branch runs and the label is cleared.
    if (att && att->IsForever)
        period = qoLocalization::Get("Txt_Event_Days") + qoLocalization::Get("Txt_Forever");
    else if (att)
        period = CFunc::GetTimeTotalDateString(att->StartTime) + " ~ " + CFunc::GetTimeTotalDateString(att->EndTime);
    SetText(label_DateTime.get(), period);
}

// The monthly row's GroupID takes the place of the event row's Target, and its type picks which
// figure is seen. Nothing is written to label_DateTime on this path. The record can be moved on
// because it isn't read again here.
void UIAttendance28Days_Popup::Initialize(std::shared_ptr<qoDB::Attendance> att, const MonthlyAttendance& row,
                                          bool isFirst) {
    Initialize(std::move(att), row.GroupID, isFirst);
    SetText(label_Title.get(), qoLocalization::Get(row.Title));
    const bool fresh = row.EventType == EUtil::MonthlyAttendanceType::New;
    Show(obj_CharNew.get(), fresh);
    Show(obj_Char.get(), !fresh);
    AttendanceCells::FigureLook(obj_Char.get());
    AttendanceCells::FigureLook(obj_CharNew.get());
}

// The step both other overloads go through. The full screen and pause settings belong to the popup
// alone; the events panel calls ShowBoard directly and leaves them untouched.
void UIAttendance28Days_Popup::Initialize(std::shared_ptr<qoDB::Attendance> att, int32_t target, bool isFirst) {
    // The board covers the lobby, whose 3D scene waits behind it.
    IsFullScreenPopup = true;
    CFunc::Link.IsLobbyBattlePause = true;
    ShowBoard(std::move(att), target, isFirst);
}

// The record and the rows must be stored before anything is drawn, since ShowWeek and
// SetWeekAttendance read them from the fields. Rows are picked by position, so day n is expected
// at index n - 1, while the marks go by each row's own Seq.
template <class Base>
void UIAttendance28Board<Base>::ShowBoard(std::shared_ptr<qoDB::Attendance> att, int32_t target, bool isFirst) {
    auto& attData = this->attData;
    attData = std::move(att);
    targetID = target;
    days_ = EventDataBase::I().GetEventMissionTargetDatas(target);
    // A null record counts as day 0: the first week is shown and days from Seq 1 on get no mark.
    const int32_t lastDay = attData ? attData->LastDay : 0;
    const int32_t w = CurrentWeek(lastDay);
    ShowWeek(w + 1, isFirst);
    for (int32_t j = 0; j < WeeksOfMonth; ++j) {
        // The week's seventh day, at index 6, 13, 20 or 27. With only 20 rows the first two weeks
        // find theirs and the last two are given null.
        const size_t index = static_cast<size_t>(6 + DaysOfWeek * j);
        SetWeekAttendance(week_Attendance[j].get(), index < days_.size() ? &days_[index] : nullptr, j);
    }
    // Placed only here, so this marker stays on the week reached while the player looks through
    // other weeks; tr_Select is the one that follows the clicks.
    if (GameObject* now = tr_NowPosition.get(); now && week_Attendance[w])
        now->transform()->set_localPosition(week_Attendance[w]->transform()->localPosition() + engine::Vector3(0, 70, 0));
    if (qoDB::User* user = LobbyUi::Player())
        UnitIconWidgets::SetPortraitIcon(texture_MyChar.get(), user->Portrait, false);
    if (isFirst) this->StartCoroutine(GetItemLater());
}

// Takes the week counted from 1 and doesn't check it: OnClick_Week tests its range and ShowBoard
// passes a clamped week plus one. A value outside 1 to 4 would index past week_Attendance.
template <class Base>
void UIAttendance28Board<Base>::ShowWeek(int32_t week, bool isFirst) {
    const int32_t lastDay = this->attData ? this->attData->LastDay : 0;
    for (int32_t i = 0; i < DaysOfWeek; ++i) {
        // Week 3 starts at 7 * 2 + 0 = 14, which is the row of day 15.
        const size_t index = static_cast<size_t>(DaysOfWeek * (week - 1) + i);
        SetDayAttendance(com_Attendance[i], index < days_.size() ? &days_[index] : nullptr, lastDay, isFirst);
    }
    // The button is 120 high, so its lower edge is at -60; the 8 high bar centred at -66 sits just
    // below it.
    if (GameObject* sel = tr_Select.get(); sel && week_Attendance[week - 1])
        sel->transform()->set_localPosition(week_Attendance[week - 1]->transform()->localPosition() +
                                            engine::Vector3(0, -66, 0));
}

// Draws one cell from its row, or empties it for a null row. It runs again on each week change, so
// the marks are set both ways, not only switched on.
template <class Base>
void UIAttendance28Board<Base>::SetDayAttendance(UIAttendanceComponent& cell, const EventMissionData* day, int32_t lastDay,
                                                 bool isFirst) {
    if (!day) {
        // A board with fewer days than its weeks: the cell stays empty.
        cell.item = AttendanceCells::MakeDayReward(cell.tr_attendance.get(), nullptr);
        Show(cell.obj_Get.get(), false);
        Show(cell.obj_Today.get(), false);
        return;
    }
    if (day->RewardGroup == 0) return Debug::LogError("[SetDayAttendance] Item is null");
    cell.item = AttendanceCells::MakeDayReward(cell.tr_attendance.get(), day);
    const Marks m = DayMarks(day->Seq, lastDay, isFirst);
    Show(cell.obj_Today.get(), m.today);
    Show(cell.obj_Get.get(), m.collected);
    // Only the first show gives a today mark, so later week clicks leave the received slot as it
    // is. The slot gets a reward cell of its own, apart from the one in the day's cell.
    if (m.today && tr_GetItem) _invenItem = AttendanceCells::MakeDayReward(tr_GetItem.get(), day);
    if (m.collected) Show(cell.effect.get(), false);
}

// The week counts from 0 here, unlike in ShowWeek and OnClick_Week, hence the + 1 for the text.
template <class Base>
void UIAttendance28Board<Base>::SetWeekAttendance(UIListItem_Attendance* cell, const EventMissionData* day, int32_t week) {
    SetText(label_week[week].get(), AttendanceFormat("Txt_Event_Attendance_28Days_Desc", week + 1));
    if (!cell) return;
    if (!day) {
        // No seventh day for the week: the cell shows no reward.
        SetText(cell->label_ItemNumber.get(), {});
        for (const auto& view : {cell->obj_Item, cell->obj_Ch, cell->obj_Skill, cell->obj_Complete}) Show(view.get(), false);
        Show(cell->sp_Rairty ? cell->sp_Rairty->gameObject() : nullptr, false);
        return;
    }
    if (day->RewardGroup == 0) return Debug::LogError("[SetWeekAttendance] Item is null");
    // Shown again explicitly because the branch for a missing day hides it.
    Show(cell->sp_Rairty ? cell->sp_Rairty->gameObject() : nullptr, true);
    // The second argument turns true once the record reaches the week's last day: for Seq 14,
    // LastDay 13 gives false and 14 gives true, even on a first show. A null record gives false.
    cell->InitInfo(AttendanceCells::DayReward(*day), this->attData && this->attData->LastDay >= day->Seq, false);
}

template <class Base>
void UIAttendance28Board<Base>::OnClick_Week(int32_t week) {
    if (week < 1 || week > WeeksOfMonth) return;
    // Always drawn as a later show, so clicking the current week after a first show turns its
    // today mark into the collected one.
    ShowWeek(week, false);
}

// Started by ShowBoard on a first show only, so the effect follows half a second after the board
// is filled.
template <class Base>
engine::Routine UIAttendance28Board<Base>::GetItemLater() {
    co_await engine::WaitForSeconds{0.5};
    OnGetItem();
}

template <class Base>
void UIAttendance28Board<Base>::OnGetItem() {
    // Hidden before it is shown, so that showing it is a real change even when the effect is
    // already on.
    Show(obj_FxGetItem.get(), false);
    Show(obj_FxGetItem.get(), true);
}

template <class Base>
void UIAttendance28Board<Base>::ClearBoard() {
    days_.clear();
    this->attData.reset();
}

// The template's methods are defined in this source file, so other files can link to them only
// through these two instantiations. A board on another base needs its own line here.
template class UIAttendance28Board<UIAttendance28PopupBase>;
template class UIAttendance28Board<UIListItem_EventPackage>;

// Hides the popup first, so it leaves the screen at once even if Destroy takes effect later.
void UIAttendance28Days_Popup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

void UIAttendance28Days_Popup::OnDestroyAfter() {
    ClearBoard();
}

// ---- the events screen's panel ----

void UIListItem_EventPackage_Type20::SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const EventData& row) {
    UIListItem_EventPackage::SetAttendanceEvent(board, row);
    // Passing false for the first show means the day reached is drawn as collected, the received
    // slot isn't filled and no effect is started.
    ShowBoard(board, row.Target, false);
    SetText(label_Title.get(), qoLocalization::Get(row.Title));
    Show(obj_Char.get(), true);
    Show(obj_CharNew.get(), false);
}

// Picks the figure by the monthly type as the popup does, with GroupID naming the day rows.
void UIListItem_EventPackage_Type20::SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board,
                                                        const MonthlyAttendance& row) {
    UIListItem_EventPackage::SetAttendanceEvent(board, row);
    ShowBoard(board, row.GroupID, false);
    SetText(label_Title.get(), qoLocalization::Get(row.Title));
    const bool fresh = row.EventType == EUtil::MonthlyAttendanceType::New;
    Show(obj_CharNew.get(), fresh);
    Show(obj_Char.get(), !fresh);
    AttendanceCells::FigureLook(obj_Char.get());
    AttendanceCells::FigureLook(obj_CharNew.get());
}
