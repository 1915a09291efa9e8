/*
 * Builds and drives three guild popups: today's attendance, yesterday's attendance with its
 * reward, and the list of reward thresholds. The Build functions create the widgets and hand them
 * to the popup fields, and the registrations tie those builders to the popups and row templates.
 * Afterwards InitData redraws a popup from the guild tables, using FillHistory for the member list
 * and ShowRewards for the reward slots. Attendance and claim clicks only send a request, so a
 * change becomes visible when InitData next runs. The claim status enters through Open or ReInit,
 * waits in nStatus and is handed on to yesterday's popup.
 */
#include "screens/guild/UIGuildAttendance.h"

#include "screens/guild/UISlotMPopup.h"

#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "enums/ItemEnums.h"
#include "net/ContentRequests.h"
#include "net/GuildRequests.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyUi.h"
#include "state/GuildRecords.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// Vertical space per row, passed to GuildUi::Row. The reward rows are taller because their slots
// carry a 48-high icon with a label below it.
constexpr float kAttendRowHeight = 56.0f;
constexpr float kAttendRewardRowHeight = 70.0f;

// The size and depth are fixed here, so two buttons given the same position cover each other
// exactly. The popups rely on this for their enabled and "_Dis" pairs, of which InitData shows
// one.
GameObject* AttendButton(GameObject& root, const char* name, const char* key, auto* owner, auto method, float x, float y) {
    return Build::At(Build::Button(root, name, qoLocalization::Get(key), owner, method, 170, 46, 3), {x, y, 0})->gameObject();
}

// A reward slot: an object with the child sprite "Icon", a label "Label" under the icon and one
// on the object itself (the reward table writes the value there).
GameObject* RewardSlot(GameObject* parent, const std::string& name, float x, float y) {
    // ShowRewards finds the parts by the names "Icon" and "Label", so these strings must stay the
    // same in both places. The two labels share a name but have different parents, which is how
    // the labelUnderIcon argument can choose between them.
    GameObject* slot = Build::At(Build::Child(parent, name)->transform(), {x, y, 0})->gameObject();
    auto* icon = Build::Sprite(slot, "Icon", "", 48, 48, 4);
    Build::At(Build::Label(icon->gameObject(), "Label", "", 14), {0, -30, 0});
    Build::At(Build::Label(slot, "Label", "", 14), {0, -30, 0});
    return slot;
}

void BuildAttendRow(GameObject& root) {
    // The row component is created first because the widgets are stored in its fields, and Init
    // later fills them through those fields.
    auto* r = LobbyUi::RowRoot<UIListItem_GuildAttendance>(root);
    r->uPortrait = Build::At(Build::Texture(root, "uPortrait", 46, 46, 3), {-180, 0, 0});
    r->uLevel = Build::At(Build::Label(root, "uLevel", "", 16), {-110, 0, 0});
    r->uNickName = Build::At(Build::Label(root, "uNickName", "", 18), {20, 0, 0});
}

void BuildAttendRewardRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_GuildAttendanceReward>(root);
    r->uLevel = Build::At(Build::Label(root, "uLevel", "", 16), {-250, 0, 0});
    // The loop yields gRewardObj_01 to gRewardObj_04 at x = -120, -30, 60 and 150. The count of
    // four matches the array size that ShowRewards demands.
    for (int i = 0; i < 4; ++i) r->gRewardObj[i] = RewardSlot(&root, "gRewardObj_0" + std::to_string(i + 1), -120.0f + 90.0f * i, 10);
}

void BuildAttendance(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildAttendancePopup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 900, 600, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildAttendancePopup::OnClick_Exit, 50, 50, 3), {420, 270, 0});
    Build::At(Build::Label(root, "Title", qoLocalization::Get("Txt_Guild_Attendance"), 22), {0, 270, 0});
    p->uAttendanceCnt = Build::At(Build::Label(root, "uAttendanceCnt", "", 18), {-200, 220, 0});
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {-150, 170, 0})->gameObject();
    // Starts hidden so that the empty-list text does not show before the first InitData. From then
    // on FillHistory switches it according to the number of rows.
    p->gNoAttendance = Hidden(Build::At(Build::Label(root, "gNoAttendance", qoLocalization::Get("Txt_Guild_Attendance_None"), 18),
                                        {-150, 0, 0})->gameObject());
    Build::At(Build::Button(root, "Btn_Info", "?", p, &UIGuildAttendancePopup::OnClick_Info, 40, 40, 3), {370, 220, 0});
    Build::At(Build::Button(root, "Btn_Reward", qoLocalization::Get("Txt_Guild_Yesterday_Attendance"), p,
                            &UIGuildAttendancePopup::OnClick_Reward, 250, 46, 3),  // its caption's width
              {250, 150, 0});
    p->uTicketCnt = Build::At(Build::Label(root, "uTicketCnt", "", 18), {250, 80, 0});
    LobbyUi::AmountIcon(root, "uTicketIcon", static_cast<int32_t>(EUtil::ItemType::Ticket), UIGuildAttendancePopup::kSlotTicket,
                        {250, 80, 0});
    Build::At(Build::Button(root, "Btn_TicketInfo", "i", p, &UIGuildAttendancePopup::OnClick_TicketInfo, 36, 36, 3), {330, 80, 0});
    // The ticket note starts closed and is toggled by its two click handlers. Its backdrop, text
    // and close button use depths 6, 7 and 8, which puts them over the popup's own buttons at
    // depth 3 and in the right order among themselves.
    p->gTicketInfo = Hidden(Build::At(Build::Child(root, "gTicketInfo")->transform(), {250, 20, 0})->gameObject());
    Build::Sprite(p->gTicketInfo.get(), "BG", "popup_bg", 260, 80, 6);
    Build::Label(p->gTicketInfo.get(), "Label", qoLocalization::Get("Txt_Guild_Slot_Ticket_Info"), 14, 240)->set_depth(7);  // over the note's backdrop
    Build::At(Build::Button(p->gTicketInfo.get(), "Btn_TicketInfoOff", "X", p, &UIGuildAttendancePopup::OnClick_TicketInfoOff, 30, 30, 8),
              {120, 30, 0});
    p->uRemainTime = Build::At(Build::Label(root, "uRemainTime", "", 14), {250, -60, 0});
    // This button and the next share one position, as do the two bonus buttons below. InitData
    // must therefore leave at most one of each pair visible.
    p->btn_Attendance = AttendButton(root, "btn_Attendance", "Txt_Guild_Attendance", p, &UIGuildAttendancePopup::OnClick_Attendance, 250, -200);
    p->btn_Attendance_Dis = AttendButton(root, "btn_Attendance_Dis", "Txt_Guild_Completed", p, &UIGuildAttendancePopup::OnClick_AttendanceDis,
                                         250, -200);
    p->btn_Attendance_Bonus = AttendButton(root, "btn_Attendance_Bonus", "Txt_Guild_Slot", p, &UIGuildAttendancePopup::OnClick_Bonus, 250, -120);
    p->btn_Attendance_Bonus_Dis =
        AttendButton(root, "btn_Attendance_Bonus_Dis", "Txt_Guild_Slot", p, &UIGuildAttendancePopup::OnClick_BonusDis, 250, -120);
    p->btn_Ok = AttendButton(root, "btn_Ok", "Txt_Ok", p, &UIGuildAttendancePopup::OnClick_OK, 250, -260);
}

void BuildYesterday(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildAttendanceYesterdayPopup>(root, 44);
    Build::Sprite(root, "BG", "popup_bg", 900, 600, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildAttendanceYesterdayPopup::OnClick_Exit, 50, 50, 3), {420, 270, 0});
    Build::At(Build::Label(root, "Title", qoLocalization::Get("Txt_Guild_Yesterday_Attendance"), 22), {0, 270, 0});
    p->uAttendanceCnt = Build::At(Build::Label(root, "uAttendanceCnt", "", 18), {-200, 220, 0});
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {-150, 170, 0})->gameObject();
    p->gNoAttendance = Hidden(Build::At(Build::Label(root, "gNoAttendance", qoLocalization::Get("Txt_Guild_Attendance_None"), 18),
                                        {-150, 0, 0})->gameObject());
    Build::At(Build::Button(root, "Btn_Info", "?", p, &UIGuildAttendanceYesterdayPopup::OnClick_Info, 40, 40, 3), {370, 220, 0});
    p->gNoReward = Hidden(Build::At(Build::Label(root, "gNoReward", qoLocalization::Get("Txt_Guild_Attendance_No_Reward"), 16),
                                    {250, 100, 0})->gameObject());
    // The slots sit at x = 130, 210, 290 and 370 and are named gReward01 to gReward04. InitData
    // fills them with the row that matches yesterday's count.
    for (int i = 0; i < 4; ++i) p->gReward[i] = RewardSlot(&root, "gReward0" + std::to_string(i + 1), 130.0f + 80.0f * i, 100);
    p->btn_ReceiveReward = AttendButton(root, "btn_ReceiveReward", "Txt_Receive", p, &UIGuildAttendanceYesterdayPopup::OnClick_Reward, 250, -200);
    p->btn_ReceiveReward_Dis =
        AttendButton(root, "btn_ReceiveReward_Dis", "Txt_Receive", p, &UIGuildAttendanceYesterdayPopup::OnClick_RewardDis, 250, -200);
}

void BuildAttendRewardTable(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildAttendanceRewardPopup>(root, 48);
    Build::Sprite(root, "BG", "popup_bg", 800, 560, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildAttendanceRewardPopup::OnClick_Exit, 50, 50, 3), {370, 250, 0});
    Build::At(Build::Label(root, "Title", qoLocalization::Get("Txt_Guild_Attendance_Reward"), 22), {0, 250, 0});
    // Just the empty grid is made here. InitSetting adds the rows at run time, since their number
    // depends on the loaded table.
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {0, 180, 0})->gameObject();
}

// The members of a history under a grid, with the empty-list object; returns the rows shown.
int32_t FillHistory(GameObject* grid, GameObject* empty, const qoDB::GuildAttendanceHistory* history) {
    // Old rows go first, otherwise every refresh would append the same members again. The counter
    // n advances only after a row was made, so null entries leave no gap in the names: with the
    // second of three members null, the rows are Attend_0 and Attend_1. A null history gives no
    // rows and switches the empty-list object on.
    GuildUi::Clear(grid);
    int32_t n = 0;
    if (history)
        for (const auto& m : history->memlist) {
            if (!m) continue;
            GameObject* go = GuildUi::Row(UIListItem_GuildAttendance::kTemplate, grid, "Attend_" + std::to_string(n), kAttendRowHeight);
            if (!go) continue;
            go->GetComponent<UIListItem_GuildAttendance>()->Init(*m);
            ++n;
        }
    if (empty) empty->SetActive(n == 0);
    return n;
}

// Gives 0 when there is no guild or its base record is absent, so the header text can still be
// formatted.
int32_t MemberCount() {
    const qoDB::Guild* g = GuildUi::MyGuild();
    return g && g->gBase ? g->gBase->memberNum : 0;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildAttendancePopup, BuildAttendance);
TOV_UI_POPUP_TEMPLATE(UIGuildAttendanceYesterdayPopup, BuildYesterday);
TOV_UI_POPUP_TEMPLATE(UIGuildAttendanceRewardPopup, BuildAttendRewardTable);
// The row templates are registered under the same kTemplate strings that GuildUi::Row is called
// with. A different key here would leave the lists unable to find their rows.
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildAttendance, UIListItem_GuildAttendance::kTemplate, BuildAttendRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GuildAttendanceReward, UIListItem_GuildAttendanceReward::kTemplate, BuildAttendRewardRow);

TOV_CONTENT_SCREEN("UIGuildAttendancePopup", [] { return UIGuildAttendancePopup::GetActive(); });
// A call for a popup that is not active is dropped, so it cannot open one. If "extraStatus" is
// absent the popup redraws with the status it already holds, rather than falling back to 1.
TOV_CONTENT_CALL("UIGuildAttendancePopup.ReInit", [](const SocketJSONObject::Ptr& arg) {
    if (!UIGuildAttendancePopup::GetActive()) return;
    if (arg && arg->HasField("extraStatus")) UIGuildAttendancePopup::GetInst()->ReInit(arg->GetFieldInt("extraStatus", 1));
    else UIGuildAttendancePopup::GetInst()->ReInit();
});
// Without an argument or the field the status becomes 1, and yesterday's popup then shows the
// disabled receive button, since only 0 enables claiming.
TOV_CONTENT_CALL("UIGuildAttendancePopup.Open", [](const SocketJSONObject::Ptr& arg) {
    UIGuildAttendancePopup::Open(arg ? arg->GetFieldInt("extraStatus", 1) : 1);
});
TOV_CONTENT_SCREEN("UIGuildAttendanceYesterdayPopup", [] { return UIGuildAttendanceYesterdayPopup::GetActive(); });
// Unlike today's popup, a call without a status sets it to 1 here instead of keeping the old
// value.
TOV_CONTENT_CALL("UIGuildAttendanceYesterdayPopup.reInit", [](const SocketJSONObject::Ptr& arg) {
    if (!UIGuildAttendanceYesterdayPopup::GetActive()) return;
    UIGuildAttendanceYesterdayPopup::GetInst()->reInit(arg ? arg->GetFieldInt("extraStatus", 1) : 1);
});

// The name is text chosen by a player, so it passes through GuildUi::Escaped before it reaches the
// label. A portrait of 0 or less leaves the texture as the builder made it.
void UIListItem_GuildAttendance::Init(const qoDB::GuildHistoryMember& member) {
    SetText(uNickName, GuildUi::Escaped(member.name));
    SetText(uLevel, base::CsFormat::Format("LV.{0}", member.level));
    if (member.portrait > 0) UnitIconWidgets::SetPortraitIcon(uPortrait.get(), member.portrait, false);
}

bool GuildAttendanceUi::ShowRewards(const GuildAttendanceInfoData& row, GameObject* const (&slots)[4], bool labelUnderIcon) {
    // Pairs each icon name with its amount so that one loop can handle all four. The strings are
    // pointed to, not copied, which holds because row outlives this call.
    const std::pair<const std::string*, int32_t> rewards[4] = {{&row.rewardOneIcon, row.rewardOneValue},
                                                               {&row.rewardTwoIcon, row.rewardTwoValue},
                                                               {&row.rewardThreeIcon, row.rewardThreeValue},
                                                               {&row.rewardFourIcon, row.rewardFourValue}};
    bool any = false;
    for (int i = 0; i < 4; ++i) {
        GameObject* slot = slots[i];
        // A missing slot is skipped even if its reward exists, and it does not count towards the
        // result.
        if (!slot) continue;
        // "null" marks an empty slot; an empty name has nothing to show either.
        const bool shown = *rewards[i].first != "null" && !rewards[i].first->empty();
        slot->SetActive(shown);
        if (!shown) continue;
        any = true;
        engine::Transform* icon = slot->transform()->Find("Icon");
        if (auto* s = icon ? icon->gameObject()->GetComponent<engine::ui::UISprite>() : nullptr) s->set_spriteName(*rewards[i].first);
        // Picks one of the two labels made by RewardSlot. With labelUnderIcon true it is the
        // icon's own label; with false, or when no icon was found, it is the label directly on the
        // slot. The other one keeps its empty text.
        engine::Transform* label = (labelUnderIcon && icon ? icon : slot->transform())->Find("Label");
        if (auto* l = label ? label->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr) l->set_text(CFunc::T(rewards[i].second, true));
    }
    return any;
}

// ---- today's attendance -----------------------------------------------------------------------

void UIGuildAttendancePopup::Open(int32_t status) {
    // Activation comes first because GetInst is used only once the popup is active. On a fresh
    // popup begun_ is still false, so just the status is stored and OnStartAfter draws later. On a
    // popup that has already started, InitData runs right away.
    SetActive(true);
    UIGuildAttendancePopup* p = GetActive() ? GetInst() : nullptr;
    if (!p) return;
    p->nStatus = status;
    if (p->begun_) p->InitData();
}

void UIGuildAttendancePopup::OnStartAfter() {
    // From here on Open may redraw directly. Before this point it leaves the first drawing to this
    // method.
    begun_ = true;
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitData();
}

void UIGuildAttendancePopup::ReInit() {
    InitData();
}
void UIGuildAttendancePopup::ReInit(int32_t status) {
    // InitData does not read nStatus in this class. The value is kept for OnClick_Reward, which
    // passes it to yesterday's popup.
    nStatus = status;
    InitData();
}

void UIGuildAttendancePopup::InitData() {
    qoTables* t = GuildUi::Tables();
    qoDB::Guild* g = GuildUi::MyGuild();
    // The player's own record is searched only while gMem is empty. Once found it is held by
    // shared pointer, and later refreshes read todayAttendance from that same record.
    if (!gMem && g)
        for (const auto& m : g->guildmemlist)
            if (m && m->userId == GuildUi::PlayerId()) {
                gMem = m;
                break;
            }
    // All five buttons are hidden first, so nothing from an earlier state survives a refresh. The
    // steps below then show just what applies now.
    for (auto* b : {&btn_Attendance, &btn_Attendance_Dis, &btn_Attendance_Bonus, &btn_Attendance_Bonus_Dis, &btn_Ok}) Show(*b, false);
    Show(btn_Attendance_Bonus, true);
    // Stays null when the tables or today's history are absent. The count then reads 0 and the
    // list shows its empty text. The count comes from Scere and not from the rows built, so a
    // skipped entry does not lower it.
    const qoDB::GuildAttendanceHistory* today = t ? t->HistoryTodayGuild.get() : nullptr;
    SetText(uAttendanceCnt, qoLocalization::Format("Txt_Guild_Attendance_Member_Status_Details", MemberCount(), today ? today->Scere : 0));
    // Without the own member record nobody can attend from here: both attendance buttons stay
    // hidden and the list shows what the state holds.
    if (gMem) Show(gMem->todayAttendance != 0 ? btn_Attendance_Dis : btn_Attendance, true);
    FillHistory(uGrid.get(), gNoAttendance.get(), today);
    // With no ticket the bonus button is swapped for its disabled twin: 0 tickets shows
    // btn_Attendance_Bonus_Dis, 1 or more keeps the button shown above. Missing tables count as 0
    // tickets.
    const int32_t tickets = t ? t->GetUserTicketAmount(kSlotTicket) : 0;
    SetText(uTicketCnt, CFunc::T(tickets, true));
    if (tickets < 1) {
        Show(btn_Attendance_Bonus, false);
        Show(btn_Attendance_Bonus_Dis, true);
    } else {
        // The target is the coming local midnight: Date() drops the time of day and AddDays(1)
        // moves to the next day. At 21:00 that leaves three hours.
        SetText(uRemainTime, CFunc::TimeString_RemainTime(qoDB::StateServices::LocalNow().Date().AddDays(1)));
    }
}

int32_t UIGuildAttendancePopup::RowCount() const {
    // Counts the grid's children directly, so it reflects what is in the grid and needs no counter
    // kept in step with FillHistory.
    return uGrid.get() ? static_cast<int32_t>(uGrid->transform()->childCount()) : 0;
}

void UIGuildAttendancePopup::OnClick_Attendance() {
    // Sends nothing if there is no socket, and leaves the buttons as they are. They swap when
    // InitData next sees a nonzero todayAttendance.
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildAttendance(*m);
}
void UIGuildAttendancePopup::OnClick_AttendanceDis() {
    GuildUi::Toast("Txt_Guild_Attendance_Noty_Message");
}
void UIGuildAttendancePopup::OnClick_Bonus() {
    UISlotMPopup::SetActive(true);
}
void UIGuildAttendancePopup::OnClick_BonusDis() {
    GuildUi::Toast("Txt_Guild_Slot_Noty_Message");
}
void UIGuildAttendancePopup::OnClick_OK() {
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendAttendanceExtraConfirm(*m);
}
void UIGuildAttendancePopup::OnClick_Reward() {
    // Uses the two-argument overload so that the popup has its claim status before it draws.
    UIGuildAttendanceYesterdayPopup::SetActive(true, nStatus);
}
void UIGuildAttendancePopup::OnClick_Info() {
    UIGuildAttendanceRewardPopup::SetActive(true);
}
void UIGuildAttendancePopup::OnClick_TicketInfo() {
    Show(gTicketInfo, true);
}
void UIGuildAttendancePopup::OnClick_TicketInfoOff() {
    Show(gTicketInfo, false);
}
void UIGuildAttendancePopup::OnClick_Exit() {
    SetActive(false);
}

// ---- yesterday's attendance -------------------------------------------------------------------

void UIGuildAttendanceYesterdayPopup::SetActive(bool active, int32_t status) {
    // Closing goes to the base class by name and ignores the status. Opening takes the popup from
    // Inst() and stores the status before any drawing, because InitData chooses the receive button
    // by it. If the popup has not started yet, OnStartAfter makes that first InitData call.
    if (!active) return UIPopupBase<UIGuildAttendanceYesterdayPopup>::SetActive(false);
    UIGuildAttendanceYesterdayPopup* p = Inst();
    if (!p) return;
    p->nStatus = status;
    if (p->begun_) p->InitData();
}

void UIGuildAttendanceYesterdayPopup::OnStartAfter() {
    begun_ = true;
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitData();
}

void UIGuildAttendanceYesterdayPopup::reInit(int32_t status) {
    nStatus = status;
    InitData();
}

void UIGuildAttendanceYesterdayPopup::InitData() {
    qoTables* t = GuildUi::Tables();
    const qoDB::GuildAttendanceHistory* yesterday = t ? t->HistoryYesterdayGuild.get() : nullptr;
    const int32_t count = yesterday ? yesterday->Scere : 0;
    SetText(uAttendanceCnt, qoLocalization::Format("Txt_Guild_Yesterday_Member_Status_Details", MemberCount(), count));
    // Hidden again on each refresh, since the branches below only ever switch it on.
    Show(gNoReward, false);
    // Kept as a member, so it tells which reward row the popup is currently showing. It is empty
    // when no row was found for the count.
    shownRow = GuildDataBase::I().GetAttendanceInfo(count);
    GameObject* const slots[4] = {gReward[0].get(), gReward[1].get(), gReward[2].get(), gReward[3].get()};
    // "No reward" has two causes: no row for this count, or a row whose four icons are all empty
    // or "null". In the first case the slots must be hidden here, because ShowRewards, which would
    // otherwise do it, is not called.
    if (!shownRow) {
        for (GameObject* s : slots)
            if (s) s->SetActive(false);
        Show(gNoReward, true);
    } else if (!GuildAttendanceUi::ShowRewards(*shownRow, slots, true)) {
        Show(gNoReward, true);
    }
    FillHistory(uGrid.get(), gNoAttendance.get(), yesterday);
    // Only status 0 offers the claim. Any other value, including the initial 1, shows the disabled
    // button, which answers with a toast.
    Show(btn_ReceiveReward, nStatus == 0);
    Show(btn_ReceiveReward_Dis, nStatus != 0);
}

void UIGuildAttendanceYesterdayPopup::OnClick_Reward() {
    // The status is not changed here, so the button stays enabled until reInit brings a nonzero
    // value.
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendAttendanceExtraReward(*m);
}
void UIGuildAttendanceYesterdayPopup::OnClick_RewardDis() {
    GuildUi::Toast("Txt_Guild_AttendanceReward_Noty_Message");
}
void UIGuildAttendanceYesterdayPopup::OnClick_Info() {
    UIGuildAttendanceRewardPopup::SetActive(true);
}
void UIGuildAttendanceYesterdayPopup::OnClick_Exit() {
    UIPopupBase<UIGuildAttendanceYesterdayPopup>::SetActive(false);
}

// ---- the reward table -------------------------------------------------------------------------

void UIGuildAttendanceRewardPopup::OnStartAfter() {
    // No begun_ flag is needed in this popup: it takes no status, and its content comes from the
    // data table alone.
    IsFullScreenPopup = true;
    InitSetting();
}

void UIGuildAttendanceRewardPopup::InitSetting() {
    // Grid and counter are reset together, so calling this again rebuilds the list without
    // doubling it. If the table is not loaded, the popup stays empty with rowCount at 0.
    GuildUi::Clear(uGrid.get());
    rowCount = 0;
    const auto list = GuildDataBase::I().GuildAttendanceInfoDatabase();
    if (!list) return;
    // The loop below starts at index 1, so five table rows give four list rows, and a table with
    // one row or none gives an empty list.
    const auto& rows = *list;
    // The first row (nobody attended) is not a threshold worth listing.
    for (size_t i = 1; i < rows.size(); ++i) {
        GameObject* go = GuildUi::Row(UIListItem_GuildAttendanceReward::kTemplate, uGrid.get(), "Reward_" + std::to_string(rows[i].id),
                                      kAttendRewardRowHeight);
        if (!go) continue;
        auto* r = go->GetComponent<UIListItem_GuildAttendanceReward>();
        SetText(r->uLevel, qoLocalization::Format("Txt_Guild_Attendance_Complet", rows[i].yesterdayMember));
        // ShowRewards takes a reference to an array of exactly four raw pointers, so the Ref
        // members are unpacked first. Passing false puts the amounts on the slots' own labels.
        GameObject* const slots[4] = {r->gRewardObj[0].get(), r->gRewardObj[1].get(), r->gRewardObj[2].get(), r->gRewardObj[3].get()};
        GuildAttendanceUi::ShowRewards(rows[i], slots, false);
        // Counts rows really created; those for which GuildUi::Row returned nothing are left out.
        ++rowCount;
    }
}

void UIGuildAttendanceRewardPopup::OnClick_Exit() {
    SetActive(false);
}
