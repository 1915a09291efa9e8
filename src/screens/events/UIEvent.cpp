/*
 * Runs the lobby's event list screen: a column of rows on the left and, on the right, a panel for
 * the selected event. Server replies come in through named content calls, which act on the open
 * screen or the lobby HUD. InitUI opens the screen and Initialize builds the rows, with
 * ShowAndNoticeCheck deciding who is listed and who wears a red dot. Selecting a row goes to
 * OnSelectEventList, which clears the holder, builds the panel from the event's prefab type and,
 * for kinds that need server state, hides it until the data arrives. EventClock supplies the time
 * for the closing and reward checks, and the chosen event in eventInfo keeps a second press from
 * rebuilding its panel.
 */
#include "screens/events/UIEvent.h"
#include "screens/events/PickUpSpellPanel.h"

#include <algorithm>
#include <ctime>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "enums/ContentEnums.h"
#include "data/EventDataBase.h"
#include "data/MissionDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "net/EventRequests.h"
#include "net/SocketRequests.h"
#include "screens/adventure/UIOutside.h"
#include "screens/events/EventSpecialTimePanel.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using EDT = EUtil::EventDataType;

// ---- the clock ------------------------------------------------------------------------------------------

namespace {

// Overrides for the clock. An empty function or an unset offset means that value is read from the
// real clock instead, so each can be replaced without the other.
struct EventClockState {
    std::function<base::DateTime()> now;
    std::optional<int32_t> offset;
};
// A function-local static is built on first use, so the clock also works when it is asked during
// the start-up of other static objects.
EventClockState& ClockState() {
    static EventClockState s;
    return s;
}

}  // namespace

namespace EventClock {

// The date checks for events read the time here, so an override set through SetForTests moves the
// closing checks and the timed rewards together.
base::DateTime Now() {
    return ClockState().now ? ClockState().now() : qoDB::StateServices::LocalNow();
}

// Compares the same instant broken down as local time and as UTC. Both conversions write into the
// caller's own buffers, so the second one does not overwrite the first.
int32_t UtcOffsetHours() {
    if (ClockState().offset) return *ClockState().offset;
    const std::time_t t = std::time(nullptr);
    std::tm local{};
    std::tm utc{};
    localtime_r(&t, &local);
    gmtime_r(&t, &utc);
    // The whole-hour part of the local offset (local - UTC), days wrapping.
    int32_t minutes = (local.tm_hour - utc.tm_hour) * 60 + (local.tm_min - utc.tm_min);
    // The hour difference alone is wrong when the two dates differ. Local 08:30 against UTC 23:30
    // of the day before gives -900 minutes; dayDiff is 1, so a day is added and 540 minutes, 9
    // hours, remain.
    const int32_t dayDiff = local.tm_yday - utc.tm_yday;
    // Differences beyond one day mean the year turned between the two. Local on the first day of
    // the year (0) and UTC on the last (364) gives -364, which must count as local being one day
    // ahead, not behind.
    if (dayDiff == 1 || dayDiff < -1) minutes += 24 * 60;
    if (dayDiff == -1 || dayDiff > 1) minutes -= 24 * 60;
    // Integer division drops the part hour towards zero: 330 minutes give 5, and -210 give -3.
    return minutes / 60;
}

// Replaces both overrides at once. An empty function together with an empty offset puts the real
// clock back.
void SetForTests(std::function<base::DateTime()> now, std::optional<int32_t> utcOffsetHours) {
    ClockState().now = std::move(now);
    ClockState().offset = utcOffsetHours;
}

}  // namespace EventClock

namespace {

// Height of one list cell. The row's toggle is 6 less, 58, which leaves a gap between neighbours,
// and the grid's start is derived from it as well.
constexpr int32_t kRowHeight = 64;
constexpr int32_t kEventInfoEnter = 630;  // the tutorial's wait action

SocketManager* EventSocket() {
    return LobbyNavigation::Socket();
}

// Null unless the screen is active. Replies and row handlers go through here, so a message that
// finds the screen closed is dropped.
UIEvent* OpenEvent() {
    return UIEvent::GetActive() ? UIEvent::GetInst() : nullptr;
}

// An empty key gives an empty text without asking the localization table.
std::string Text(const std::string& key) {
    return key.empty() ? std::string() : qoLocalization::Get(key);
}

bool Contains(const std::vector<int32_t>& list, int32_t v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// ---- templates --------------------------------------------------------------------------------------

void BuildEventRow(GameObject& root) {
    // Both titles sit on the toggle at the same size and only one is visible at a time; the "on"
    // title and the red dot start hidden. SetSelectedLook swaps the titles and SetNotice switches
    // the dot.
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_EventList>(root);
    auto* toggle = Build::Toggle(root, "toggle", 31, false, 300, kRowHeight - 6, 2);
    row->toggle = toggle;
    GameObject* t = toggle->gameObject();
    // A drag that starts on a row moves the list: the later events lie below its fold.
    t->AddComponent<engine::ui::UIDragScrollView>();
    row->label_Title = UILayout::FitLabel(Build::Label(t, "label_Title", "", 18), 260, 24);
    row->label_Title_On = UILayout::FitLabel(Hidden(Build::Label(t, "label_Title_On", "", 18)->gameObject())
                                                 ->GetComponent<engine::ui::UILabel>(),
                                             260, 24);
    row->obj_Notice = Hidden(Build::At(Build::Sprite(t, "obj_Notice", "Icon_Reddot", 16, 16, 4), {135, 20, 0})->gameObject());
}

// Lays out the fixed parts once. The grid and tr_EventPackage start empty: Initialize fills the
// first and the selection fills the second.
void BuildEventScreen(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIEvent>(root, 600);
    // The back key reaches the screen (a spell's information over a panel closes first), not the
    // lobby's quit question.
    root.AddComponent<EscapeReceiver>()->nDepth = 5;
    Build::Sprite(root, "BG", "event_bg", 1280, 720, 0);
    UILayout::Anchor(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Event"), 28), engine::ui::Pivot::Left,
                     {-620, 330}, {}, {0, 0});
    p->label_Gold = Build::At(Build::Label(root, "label_Gold", "0", 18), {250, 330, 0});
    p->label_Gem = Build::At(Build::Label(root, "label_Gem", "0", 18), {420, 330, 0});
    LobbyUi::CurrencyIcons(root, {250, 330, 0}, {420, 330, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIEvent::OnClick_Exit, 50, 50, 3), {600, 325, 0});
    auto* sv = Build::ScrollView(root, "sv_EventList", 320, 600, engine::ui::UIScrollView::Movement::Vertical, 601);
    Build::At(sv, {-460, -30, 0});
    p->sv_EventList = sv->gameObject();
    auto* grid = Build::Grid(p->sv_EventList.get(), "grid_EventList", 320, kRowHeight, 1);
    // The list is 600 high around its centre, so its top edge is at 300. Half a row of 64 below
    // that is 268, which puts the centre of the first row where its upper edge meets the top.
    Build::At(grid, {0, 300 - kRowHeight / 2.0f, 0});
    p->grid_EventList = grid->gameObject();
    // The holder must contain nothing but event panels, because ClearPanels destroys every child
    // it finds.
    p->tr_EventPackage = Build::At(Build::Child(root, "tr_EventPackage")->transform(), {170, -30, 0})->gameObject();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIEvent, BuildEventScreen);
// The row builder is registered under kTemplate, the same name that both Make methods instantiate,
// so the two have to change together.
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventList, UIListItem_EventList::kTemplate, BuildEventRow);

// ---- the calls of the replies ---------------------------------------------------------------------------

namespace {

// A value that cannot be read as a number yields the default instead of throwing out of the reply
// handler.
int32_t ArgInt(const SocketJSONObject::Ptr& arg, std::string_view key, int32_t def) {
    try {
        return ContentRequests::Int(arg, key, def);
    } catch (const std::exception&) {
        return def;
    }
}
// A missing value or one of another type, such as the number 1, counts as false.
bool ArgBool(const SocketJSONObject::Ptr& arg, std::string_view key) {
    SocketJSONObject::Ptr v = ContentRequests::Opt(arg, key);
    return v && v->IsBool() && v->b();
}

// The method is a template argument, so each instance is a plain function that can be registered
// directly. It serves calls that carry no data: the argument is ignored, and nothing happens while
// the screen is closed.
template <void (UIEvent::*Op)()>
void Forward(const SocketJSONObject::Ptr&) {
    if (UIEvent* e = OpenEvent()) (e->*Op)();
}

}  // namespace

TOV_CONTENT_SCREEN("UIEvent", [] { return UIEvent::GetActive(); });
// Unlike the refresh calls below, this one does not need an open screen, since it is what opens
// it. With no cached events an empty list is passed on, and attendance boards may still fill the
// screen. The default id -1 asks for no particular event.
TOV_CONTENT_CALL("UIEvent.InitUI", [](const SocketJSONObject::Ptr& arg) {
    const qoTables* t = RPro::LT();
    UIEvent::InitUI(t && t->CacheEvents ? *t->CacheEvents : std::vector<std::shared_ptr<qoDB::EventInfo>>{},
                    ArgInt(arg, "openEventId", -1));
});
TOV_CONTENT_CALL("UIEvent.SendEventInfo", [](const SocketJSONObject::Ptr& arg) {
    if (SocketManager* m = EventSocket()) EventRequests::SendEventInfo(*m, ArgInt(arg, "eventId", -1));
});
TOV_CONTENT_CALL("UIEvent.SetNoticeCheck", [](const SocketJSONObject::Ptr& arg) {
    if (UIEvent* e = OpenEvent()) e->SetNoticeCheck(ArgInt(arg, "eventId", 0), ArgBool(arg, "on"));
});
TOV_CONTENT_CALL("UIEvent.SetOnTimeEvent", Forward<&UIEvent::SetOnTimeEvent>);
TOV_CONTENT_CALL("UIEvent.SetStageMissionEvent", Forward<&UIEvent::SetStageMissionEvent>);
TOV_CONTENT_CALL("UIEvent.SetTowerissionEvent", Forward<&UIEvent::SetTowerissionEvent>);
TOV_CONTENT_CALL("UIEvent.SetFirstPaymentGetReward", Forward<&UIEvent::SetFirstPaymentGetReward>);
TOV_CONTENT_CALL("UIEvent.RepeatMissionRefresh", Forward<&UIEvent::RepeatMissionRefresh>);
TOV_CONTENT_CALL("UIEvent.SetCurrentGemGoldLabel", Forward<&UIEvent::SetCurrentGemGoldLabel>);
TOV_CONTENT_CALL("UIEvent.SpecialTimeMissionRefresh", Forward<&UIEvent::SpecialTimeMissionRefresh>);
// The attendance reply hands the board whole; its form says which row it goes with.
TOV_CONTENT_CALL("UIEvent.SetAttendanceEvent", [](const SocketJSONObject::Ptr& arg) {
    // Stops quietly when the screen is closed or the reply holds no readable board.
    UIEvent* e = OpenEvent();
    if (!e) return;
    auto board = qoDB::Attendance::GetAttendance(ContentRequests::Opt(arg, "attendance"));
    if (!board) return;
    SocketJSONObject::Ptr form = ContentRequests::Opt(arg, "form");
    // Monthly boards and event boards have separate tables, and the type of the row found picks
    // the SetAttendanceEvent overload. An ID that is not in its table leaves the panel as it was.
    if (form && form->IsString() && form->str() == "monthly") {
        if (auto row = EventDataBase::I().GetMonthlyAttendanceEventData(board->ID)) e->SetAttendanceEvent(board, *row);
    } else if (auto row = EventDataBase::I().GetEventData(board->ID)) {
        e->SetAttendanceEvent(board, *row);
    }
});

// The lobby HUD's answers to the event replies; without the HUD there is nothing to redraw.
TOV_CONTENT_CALL("UIHud_Lobby.SetEventReddot", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetEventReddot();
});
TOV_CONTENT_CALL("UIHud_Lobby.UpdateCollectEvent", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->UpdateCollectEvent();
});
TOV_CONTENT_CALL("UIHud_Lobby.SetFirstPaymentBtnCheck", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetFirstPaymentBtnCheck();
});
TOV_CONTENT_CALL("UIHud_Lobby.ShowNotify", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby::Get()) qoDB::StateLinks::Notify().Show(Notify::ShowPosition::HudLobby);
});

// Gives the back key handling a way to ask whether the events screen or the slot machine popup is
// open, without depending on either. It has to run before the key is handled for the answer to
// count.
void UIEvent::WireHooks() {
    EscapeSender::neighbours().eventOrSlotMachineOpen = [] {
        return UIEvent::GetActive() || BattleContentHooks::IsOpen("UISlotMPopup");
    };
    MiniGameKit::WireHooks();
}

// ---- the list row -----------------------------------------------------------------------------------

UIListItem_EventList* UIListItem_EventList::Make(const std::shared_ptr<qoDB::EventInfo>& info, GameObject* parent) {
    // Null comes back when there is no parent, no template or no row component on the instance, so
    // callers test the result before they list it.
    GameObject* go = parent ? engine::Templates::Instantiate(kTemplate, parent->transform()) : nullptr;
    auto* row = go ? go->GetComponent<UIListItem_EventList>() : nullptr;
    if (!row) return nullptr;
    go->transform()->set_localPosition({0, 0, 0});
    row->Initialize(info);
    return row;
}

UIListItem_EventList* UIListItem_EventList::Make(const std::shared_ptr<qoDB::Attendance>& board, GameObject* parent) {
    GameObject* go = parent ? engine::Templates::Instantiate(kTemplate, parent->transform()) : nullptr;
    auto* row = go ? go->GetComponent<UIListItem_EventList>() : nullptr;
    if (!row) return nullptr;
    go->transform()->set_localPosition({0, 0, 0});
    row->Initialize(board);
    return row;
}

// Binds the row to an event. Both titles get the same text because either may be the visible one;
// an event without a data row gets an empty title.
void UIListItem_EventList::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    _info = info;
    const std::string title = info && info->Data ? Text(info->Data->Title) : std::string();
    SetText(label_Title, title);
    SetText(label_Title_On, title);
    if (auto* button = toggle.get() ? toggle->gameObject()->GetComponent<engine::ui::UIButton>() : nullptr) {
        // Cleared first, so that initializing the same row again does not make one press select
        // twice.
        button->onClick.clear();
        button->onClick.push_back({this, &UIListItem_EventList::OnClick_Select});
    }
}

// Binds the row to an attendance board and leaves _info untouched. The screen relies on this: a
// row whose Data() is empty is opened through OnClick_SelectAttendacne.
void UIListItem_EventList::Initialize(const std::shared_ptr<qoDB::Attendance>& board) {
    attInfo = board;
    // The table depends on the board's type: Normal reads the monthly table, Event the event
    // table. With another type or an unknown ID no key is set and the labels keep what they show.
    std::optional<std::string> key;
    if (board && board->Type == EUtil::AttendanceType::Normal) {
        if (auto row = EventDataBase::I().GetMonthlyAttendanceEventData(board->ID)) key = row->Title;
    } else if (board && board->Type == EUtil::AttendanceType::Event) {
        if (auto row = EventDataBase::I().GetEventData(board->ID)) key = row->Title;
    }
    if (key) {
        SetText(label_Title, Text(*key));
        SetText(label_Title_On, Text(*key));
    }
    if (auto* button = toggle.get() ? toggle->gameObject()->GetComponent<engine::ui::UIButton>() : nullptr) {
        button->onClick.clear();
        button->onClick.push_back({this, &UIListItem_EventList::OnClick_SelectAttendacne});
    }
}

void UIListItem_EventList::SetNotice(bool on) {
    if (obj_Notice.get()) obj_Notice->SetActive(on);
}

bool UIListItem_EventList::NoticeShown() const {
    return obj_Notice.get() && obj_Notice->activeSelf();
}

// Turns this row on and every other listed row off, so exactly one row shows the "on" title. The
// other rows are reached through the open screen's list, so a row has to be in that list for its
// look to change.
void UIListItem_EventList::SetSelectedLook() {
    if (toggle.get()) toggle->Set(true);
    // The selected look shows the "on" title only.
    if (UIEvent* e = OpenEvent())
        for (const auto& r : e->EventLists()) {
            const bool mine = r.get() == this;
            if (r->label_Title.get()) r->label_Title->gameObject()->SetActive(!mine);
            if (r->label_Title_On.get()) r->label_Title_On->gameObject()->SetActive(mine);
            if (!mine && r->toggle.get()) r->toggle->Set(false, false);
        }
}

void UIListItem_EventList::OnClick_Select() {
    // An event that has closed since the list came is not opened: the list is asked again.
    if (_info && !_info->Forever && _info->CloseTime < EventClock::Now()) {
        if (UIEvent* e = OpenEvent()) e->UIUpdate();
        return;
    }
    Select();
}

// Selects without the date check of OnClick_Select. Initialize calls this directly for the first
// row.
void UIListItem_EventList::Select() {
    SetSelectedLook();
    if (UIEvent* e = UIEvent::GetInst()) e->OnSelectEventList(_info);
}

void UIListItem_EventList::OnClick_SelectAttendacne() {
    SetSelectedLook();
    if (UIEvent* e = UIEvent::GetInst()) e->OnSelectEventList(attInfo);
}

// ---- the panel base -----------------------------------------------------------------------------------

std::string UIListItem_EventPackage::TemplateName(int32_t prefabType) {
    return "listitem/ListItem_EventPackage_Type" + std::to_string(prefabType);
}

// The period as dates only, without the time of day. An event marked Forever gets a fixed word
// instead, as its start and end are not read.
std::string UIListItem_EventPackage::PeriodText(const qoDB::EventInfo& info) {
    const std::string days = qoLocalization::Get("Txt_Event_Days");
    if (info.Forever) return days + qoLocalization::Get("Txt_Forever");
    return base::CsFormat::Format("{0}{1:yyyy-MM-dd} ~ {2:yyyy-MM-dd}", days, info.StartTime, info.EndTime);
}

// Built from the time left stored in the info, so the text stays as it is until the panel is
// initialized again. Events without an end get an empty text.
std::string UIListItem_EventPackage::RemainText(const qoDB::EventInfo& info) {
    if (info.Forever) return {};
    return qoLocalization::Get("Txt_Event_Deadline") + CFunc::TimeString_TotalSecond_DHMS(info.LeftDuration);
}

// _data is replaced even by null, so the old event is let go; the labels, however, keep their
// texts in that case.
void UIListItem_EventPackage::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    _data = info;
    if (!info) return;
    SetText(label_Title, info->Data ? Text(info->Data->Title) : std::string());
    SetText(label_Desc, info->Data ? Text(info->Data->Desc) : std::string());
    SetText(label_Time, PeriodText(*info));
    SetText(label_RemainTime, RemainText(*info));
}

// The base only keeps the board. The content is drawn later by a SetAttendanceEvent override, once
// the table row is known as well.
void UIListItem_EventPackage::Initialize(const std::shared_ptr<qoDB::Attendance>& board) {
    attData = board;
}

// Empty on purpose in the base: UIEvent calls these on whatever panel is in the holder, and kinds
// that show no attendance have nothing to do.
void UIListItem_EventPackage::SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>&, const EventData&) {}
void UIListItem_EventPackage::SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>&, const MonthlyAttendance&) {}

void UIListItem_EventPackage::OnClick_EventInfo() {
    if (!_data || !_data->Data) return;
    UIOutsideInfoPopup::Open(EUtil::UserContents::NoContents, _data->Data->eventInfoTittle, _data->Data->eventInfoDesc);
}

// Tells a panel whether its event may still be used, and has a side effect: for a closed event it
// shows the end message and asks for the list again. A panel without event data, such as one built
// from a board, always passes.
bool UIListItem_EventPackage::CheckDate() {
    if (!_data || _data->Forever) return true;
    if (_data->CloseTime < EventClock::Now()) {
        if (UIEvent* e = OpenEvent()) e->UIUpdate();
        return false;
    }
    return true;
}

// ---- the screen ---------------------------------------------------------------------------------------

void UIEvent::InitUI(const std::vector<std::shared_ptr<qoDB::EventInfo>>& infos, int32_t openEventId) {
    // The entry for a new list, whether the screen is being opened or is already showing one;
    // Initialize replaces the old rows either way.
    if (UIEvent* e = Inst()) e->Initialize(infos, openEventId);
}

bool UIEvent::ShowAndNoticeCheck(qoDB::EventInfo& info) {
    const qoTables* t = RPro::LT();
    if (!info.Data) return true;
    const qoDB::EventDataRow& row = *info.Data;
    const auto missions = [&] { return EventDataBase::I().GetEventMissionTargetDatas(row.Target); };
    switch (row.EventType) {
        case EDT::MissionStage:
        case EDT::MissionTower:
            info.isNotice = t && EventRequests::MissionEventClaimable(*t, info.EventID);
            return true;
        // One time slot that can be received is enough to light the dot.
        case EDT::OnTime: {
            bool on = false;
            if (t && t->OnTimeInfo)
                for (const auto& s : t->OnTimeInfo->TimeInfos)
                    on = on || (s && s->Status == qoDB::OnTimeEventInfo::EventOnTimeClient::ReceiveStatus::Able);
            info.isNotice = on;
            return true;
        }
        case EDT::FirstPaymentAttendance: {
            const size_t n = missions().size();
            if (t && t->userEventFirstPaymentForClientInfo)
                for (const auto& mine : *t->userEventFirstPaymentForClientInfo)
                    if (mine && mine->eventId == info.EventID) {
                        // attendanceSeq is used as a zero-based position among the missions. With
                        // 7 missions the values 0 to 6 keep the event listed; 7 means nothing is
                        // left, and the row disappears.
                        if (mine->attendanceSeq < 0 || static_cast<size_t>(mine->attendanceSeq) >= n) return false;
                        info.isNotice = mine->canReceive;
                        return true;
                    }
            // Without a record for this event the player has nothing to receive, so no row is
            // made.
            return false;
        }
        case EDT::SpecialEventTimeMission: {
            // Cleared before the early returns, so that a caller who ignores the return value, as
            // SpecialTimeMissionRefresh does, still turns the dot off.
            info.isNotice = false;
            if (!t || !t->SpecialTimeMissionEventInfo) return false;
            std::shared_ptr<qoDB::SpecialTimeMissionEventInfo> rec;
            for (const auto& r : *t->SpecialTimeMissionEventInfo)
                if (r && r->eventId == info.EventID) {
                    rec = r;
                    break;
                }
            const auto rows = EventDataBase::I().GetSpecialEventTimeMissionGroupDatas(row.Target);
            const std::vector<int32_t> received = rec && rec->receiveSeq ? *rec->receiveSeq : std::vector<int32_t>{};
            // Hidden without a record, without missions, or once as many rewards were received as
            // there are missions: 3 received of 3 hides it, 2 of 3 does not.
            if (!rec || rows.empty() || rows.size() <= received.size()) return false;
            const base::DateTime now = EventClock::Now();
            // A mission is ready when its time has been reached and its seq is not among the
            // received ones. With a start at 12:00 and a conditionTime of 30, it is not ready at
            // 12:29 but is at 12:30 exactly, because the test is "not later than now".
            for (const auto& m : rows)
                if (!(rec->sourceTime.AddMinutes(m.conditionTime) > now) && !Contains(received, m.seq)) info.isNotice = true;
            return true;
        }
        case EDT::RepeatMissionEvent: {
            bool on = false;
            if (t && t->RepeatMissionEventInfos)
                for (const auto& r : *t->RepeatMissionEventInfos) {
                    if (!r || r->seasonId != row.Target) continue;
                    // receiveSeq is the last step already received, so the next one decides. With
                    // receiveSeq 2, step 3 is looked up; if its count is 10, a missionCount of 10
                    // lights the dot and 9 does not. Past the last step no row is found and the
                    // dot stays off.
                    const auto step = MissionDataBase::I().GetRepeatMissionGroupData(row.Target, r->receiveSeq + 1);
                    on = step && r->missionCount >= step->count;
                    break;
                }
            info.isNotice = on;
            return true;
        }
        // These two kinds never get a row in this list.
        case EDT::NoSpellArena:
        case EDT::FairArena:
            return false;
        default:
            break;
    }
    // The kinds whose dot is the lobby HUD's check; without the HUD the dot stays as it is.
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    switch (row.EventType) {
        case EDT::CollectEvent:
            if (hud) info.isNotice = UIHud_Lobby::IsCollectReddot(row.Target);
            break;
        case EDT::CollectEventShop:
            if (hud) info.isNotice = UIHud_Lobby::IsCollectShopReddot();
            break;
        case EDT::CollectWordEventShop:
            if (hud) info.isNotice = UIHud_Lobby::IsWordCollectShopReddot();
            break;
        case EDT::RouletteEvent:
            if (hud) info.isNotice = UIHud_Lobby::IsRouletteReddot();
            break;
        case EDT::TreasureHuntEvent:
            if (hud) info.isNotice = hud->IsTreasureEventReddot();
            break;
        case EDT::SlimeTowerEVent:
            if (hud) info.isNotice = hud->IsSlimeTowerEventReddot();
            break;
        case EDT::BlueMarble:
            if (hud) info.isNotice = UIHud_Lobby::IsBlueMarbleEventReddot();
            break;
        case EDT::BingoEvent:
            if (hud) info.isNotice = UIHud_Lobby::IsBingoGameEventReddot();
            break;
        case EDT::RoadMapEvent:
            if (hud) info.isNotice = UIHud_Lobby::IsRoadMapEventReddot();
            break;
        default:
            // Kinds without a check of their own start with the dot off, whatever the info carried
            // before.
            info.isNotice = false;
            break;
    }
    return true;
}

// Rebuilds the whole list and selects a row. It can run again on an open screen, so the old rows
// go first, and the selection comes last because it needs every row in eventLists and in place.
void UIEvent::Initialize(const std::vector<std::shared_ptr<qoDB::EventInfo>>& infos, int32_t openEventId) {
    ++openings;
    IsFullScreenPopup = true;
    // The battle behind the lobby rests while this screen covers it; OnDestroyAfter clears the
    // pause flag again.
    SceneUI::SetLobbyBattlePause(true);
    SetCurrentGemGoldLabel();
    if (GameObject* g = grid_EventList.get())
        for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(g->transform()->GetChild(i)->gameObject());
    eventLists.clear();
    for (const auto& info : infos) {
        // Runs the check first, since it writes the isNotice that SetNotice reads just below.
        if (!info || !ShowAndNoticeCheck(*info)) continue;
        if (UIListItem_EventList* row = UIListItem_EventList::Make(info, grid_EventList.get())) {
            row->SetNotice(info->isNotice);
            eventLists.emplace_back(row);
        }
    }
    // Monthly boards follow the events in their own rows. Boards of the Event type are skipped
    // here.
    if (const qoTables* t = RPro::LT())
        for (const auto& board : t->userAttendanceEvents)
            if (board && board->Type == EUtil::AttendanceType::Normal)
                if (UIListItem_EventList* row = UIListItem_EventList::Make(board, grid_EventList.get()))
                    eventLists.emplace_back(row);
    // Numbered over events and boards together, so an event that was not listed leaves no gap in
    // the names.
    for (size_t i = 0; i < eventLists.size(); ++i)
        eventLists[i]->gameObject()->set_name("ListItem_EventList_" + std::to_string(i));
    // Once, after the last row is in, so the cells are placed for the complete list.
    if (auto* grid = grid_EventList.get() ? grid_EventList->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
    if (eventLists.empty()) {
        SocketRequestsDetail::Toast(qoLocalization::Get("Txt_No_Event"));
    } else {
        UIListItem_EventList* first = eventLists.front().get();
        // The first row stays the choice when no event has the wanted id, as with -1. Board rows
        // have no event data and are passed over.
        for (const auto& row : eventLists)
            if (row->Data() && row->Data()->EventID == openEventId) {
                first = row.get();
                break;
            }
        // The first selection takes the listed event as the server sent it, closed or not: asking
        // the list again here could only bring the same list back.
        if (first->Data())
            first->Select();
        else
            first->OnClick_SelectAttendacne();
    }
    // Reported for an empty list too, so a tutorial waiting for the screen does not hang on it.
    SocketRequestsDetail::WaitAction(kEventInfoEnter);
}

// Goes from the last child to the first, because each removal shifts the children behind it and a
// forward walk would skip some.
void UIEvent::ClearPanels() {
    if (GameObject* holder = tr_EventPackage.get())
        for (int32_t i = holder->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(holder->transform()->GetChild(i)->gameObject());
}

UIListItem_EventPackage* UIEvent::ShownPanel() const {
    auto panels = Panels<UIListItem_EventPackage>();
    return panels.empty() ? nullptr : panels.front();
}

// The template name comes from the data's prefab type: 51 gives
// "listitem/ListItem_EventPackage_Type51". A type with no template is only logged, and the right
// side then stays empty.
UIListItem_EventPackage* UIEvent::MakeUIListItem_EventPackage(const std::shared_ptr<qoDB::EventInfo>& info) {
    if (!info || !info->Data || !tr_EventPackage.get()) return nullptr;
    const std::string name = UIListItem_EventPackage::TemplateName(info->Data->EventPrefabType);
    GameObject* go = engine::Templates::Has(name) ? engine::Templates::Instantiate(name, tr_EventPackage->transform()) : nullptr;
    auto* panel = go ? go->GetComponent<UIListItem_EventPackage>() : nullptr;
    if (!panel) {
        Debug::LogWarning("UIEvent: no event panel " + name + " for event " + std::to_string(info->EventID));
        // An instance without a panel component would otherwise stay in the holder, visible but
        // out of reach of the refreshes, which look for panels.
        if (go) engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    go->set_name("ListItem_EventPackage_Type" + std::to_string(info->Data->EventPrefabType));
    go->transform()->set_localPosition({0, 0, 0});
    panel->Initialize(info);
    return panel;
}

UIListItem_EventPackage* UIEvent::MakeUIListItem_EventPackage(const std::shared_ptr<qoDB::Attendance>& board) {
    if (!board || !tr_EventPackage.get()) return nullptr;
    // Left unset when the board's type or ID leads to no table row, which keeps "no row" apart
    // from a prefab type of 0.
    std::optional<int32_t> prefab;
    if (board->Type == EUtil::AttendanceType::Normal) {
        if (auto row = EventDataBase::I().GetMonthlyAttendanceEventData(board->ID)) prefab = row->EventPrefabType;
    } else if (board->Type == EUtil::AttendanceType::Event) {
        if (auto row = EventDataBase::I().GetEventData(board->ID)) prefab = row->EventPrefabType;
    }
    if (!prefab) return nullptr;
    const std::string name = UIListItem_EventPackage::TemplateName(*prefab);
    GameObject* go = engine::Templates::Has(name) ? engine::Templates::Instantiate(name, tr_EventPackage->transform()) : nullptr;
    auto* panel = go ? go->GetComponent<UIListItem_EventPackage>() : nullptr;
    if (!panel) {
        Debug::LogWarning("UIEvent: no attendance panel " + name + " for board " + std::to_string(board->ID));
        if (go) engine::Object::DestroyImmediate(go);
        return nullptr;
    }
    go->transform()->set_localPosition({0, 0, 0});
    panel->Initialize(board);
    return panel;
}

void UIEvent::OnSelectEventList(const std::shared_ptr<qoDB::EventInfo>& info) {
    if (!info) return;
    // Compares ids, not objects. A fresh list that selects the event already shown therefore keeps
    // its panel and whatever the player was doing in it.
    if (eventInfo && eventInfo->EventID == info->EventID) return;
    eventInfo = info;
    ClearPanels();
    UIListItem_EventPackage* panel = MakeUIListItem_EventPackage(info);
    SocketManager* m = EventSocket();
    const EDT type = info->Data ? info->Data->EventType : EDT{};
    const int32_t target = info->Data ? info->Data->Target : 0;
    // The panel is built but not shown, so that empty fields are not seen before the reply. For
    // attendance, SetAttendanceEvent fills it and turns it back on.
    auto hide = [&] {
        if (panel) panel->gameObject()->SetActive(false);
    };
    switch (type) {
        case EDT::Attendance28Day:
        case EDT::AttendanceNew:
        case EDT::AttendanceWhiteDay:
            hide();
            if (m) EconomyRequests::SendAttendance(*m, info->Data->ID, target);
            break;
        case EDT::OnTime:
            hide();
            if (m) EventRequests::SendOnTimeRefresh(*m, target);
            break;
        case EDT::SlimeTowerEVent:
        case EDT::BlueMarble:
        case EDT::BingoEvent:
            // Their panels ask for their own state; the reply's forwarder fills and shows them.
            hide();
            break;
        default:
            break;
    }
}

// Unlike most event kinds with attendance, the board is already at hand, so the panel is filled at
// once and no request is sent.
void UIEvent::OnSelectEventList(const std::shared_ptr<qoDB::Attendance>& board) {
    // Forgets the event shown before. Otherwise pressing that event's row again would stop at the
    // same-id test and leave the board's panel up.
    eventInfo.reset();
    ClearPanels();
    MakeUIListItem_EventPackage(board);
    if (!board) return;
    if (board->Type == EUtil::AttendanceType::Normal) {
        if (auto row = EventDataBase::I().GetMonthlyAttendanceEventData(board->ID)) SetAttendanceEvent(board, *row);
    } else if (board->Type == EUtil::AttendanceType::Event) {
        auto row = EventDataBase::I().GetEventData(board->ID);
        // Only the attendance kinds can draw a board; an event row of another kind leaves the new
        // panel as it was built.
        if (row && (row->EventType == EDT::Attendance28Day || row->EventType == EDT::AttendanceNew ||
                    row->EventType == EDT::AttendanceWhiteDay))
            SetAttendanceEvent(board, *row);
    }
}

// For an event that closed while the list was showing: tells the player and requests the list
// without naming an event.
void UIEvent::UIUpdate() {
    SocketRequestsDetail::Toast(qoLocalization::Get("Txt_Event_End"));
    if (SocketManager* m = EventSocket()) EventRequests::SendEventInfo(*m, -1);
}

void UIEvent::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// True lets the back key close the screen; false means the key was spent on closing a spell's
// information.
bool UIEvent::EscapeCloseEvent() {
    // A spell's information over the pick-up panel closes first; the screen stays.
    for (auto* p : Panels<UIListItem_EventPackage_Type51>())
        if (p->CloseSkillInfo()) return false;
    return true;
}

// Lets go of the rows and the selection and lifts the lobby battle pause that Initialize set.
void UIEvent::OnDestroyAfter() {
    eventLists.clear();
    eventInfo.reset();
    CFunc::Link.IsLobbyBattlePause = false;
    // The next opening loads the screen's template again.
    CFunc::UnLoadBundle("lobby_uievent");
}

// ---- refreshes ------------------------------------------------------------------------------------------

void UIEvent::SetNoticeCheck(int32_t eventId, bool on) {
    // Switches the dot only; the isNotice in the row's info keeps its value. The search ends at
    // the first row with this id.
    for (const auto& row : eventLists)
        if (row && row->Data() && row->Data()->EventID == eventId) {
            row->SetNotice(on);
            return;
        }
}

// The same by season instead of event id. Several events can share a Target, and just the first
// one in the list is changed.
void UIEvent::SetNoticeCheck2(int32_t seasonId, bool on) {
    for (const auto& row : eventLists)
        if (row && row->Data() && row->Data()->Data && row->Data()->Data->Target == seasonId) {
            row->SetNotice(on);
            return;
        }
}

// Redraws the open panel, then works out the dots again from the current records. The return value
// of the check is not used: an event whose rewards are all received loses its dot at once, but its
// row stays until the list is next built.
void UIEvent::SpecialTimeMissionRefresh() {
    for (UIListItem_EventPackage_Type62* panel : Panels<UIListItem_EventPackage_Type62>()) panel->ReInit();
    for (const auto& row : eventLists)
        if (row && row->Data() && row->Data()->Data &&
            row->Data()->Data->EventType == EDT::SpecialEventTimeMission) {
            ShowAndNoticeCheck(*row->Data());
            row->SetNotice(row->Data()->isNotice);
        }
}

// Shows 0 for both while no user is loaded. N0 groups the digits and drops decimals, so 1234567
// reads 1,234,567.
void UIEvent::SetCurrentGemGoldLabel() {
    const qoTables* t = RPro::LT();
    const qoDB::User* u = t ? t->Userinfo.get() : nullptr;
    SetText(label_Gold, base::CsFormat::Format("{0:N0}", u ? u->GetCurrencyTotalCount(EUtil::CurrencyType::Gold) : 0));
    SetText(label_Gem, base::CsFormat::Format("{0:N0}", u ? u->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0));
}

// Fills the panel before showing it, since OnSelectEventList left it hidden; the other order would
// show it with the old fields.
void UIEvent::SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const EventData& row) {
    for (UIListItem_EventPackage* p : Panels<UIListItem_EventPackage>()) {
        p->SetAttendanceEvent(board, row);
        p->gameObject()->SetActive(true);
    }
}

// The monthly form of the same step. The row's type selects the panel's own overload.
void UIEvent::SetAttendanceEvent(const std::shared_ptr<qoDB::Attendance>& board, const MonthlyAttendance& row) {
    for (UIListItem_EventPackage* p : Panels<UIListItem_EventPackage>()) {
        p->SetAttendanceEvent(board, row);
        p->gameObject()->SetActive(true);
    }
}
