/*
 * Builds and drives the guild's two member screens, one for current members and one for
 * applicants, invitations and found players, plus the popup that picks a member's new rank. Both
 * lists work the same way: a method gathers records, copies them into shown_ and starts a
 * recycling list, which calls back UpdateMember to bind a row to the record at its index. A click
 * stores its row in ug before a question opens or a request goes out, and the later steps read ug
 * again. Requests leave through GuildUi::Socket(), and the named content calls in the middle of
 * the code lead back into the open popup to refresh it.
 */
#include "screens/guild/UIGuildMembers.h"

#include <algorithm>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/GuildInviteRequests.h"
#include "net/GuildRequests.h"
#include "net/SocketManager.h"
#include "screens/guild/GuildUi.h"
#include "screens/lobby/LobbyUi.h"
#include "state/GuildRecords.h"
#include "state/OtherUsers.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using GMT = EUtil::GuildMemberType;
using UFT = EUtil::UserFindType;

namespace {

// Both lists take their row height from here, and both row builders share kMemberHead, so a change
// to either constant moves the member screen and the invite screen together.
constexpr float kMemberRowHeight = 64.0f;
constexpr GuildUi::MemberRowHead kMemberHead{760, 60, 48, -340, -270, -160};

// The member settings' two lists: a search line over the members' recycled rows.
template <class Popup>
void BuildMemberSearch(GameObject& root, const char* titleKey) {
    // Popup can be a class that has uInput, scroll3, uGrid, OnClick_Exit and OnClick_Search, since
    // the shared layout fills the first three and binds the other two.
    auto* p = LobbyUi::PopupRoot<Popup>(root, 40);
    Build::Sprite(root, "BG", "popup_bg", 880, 620, 0);
    Build::At(Build::Label(root, "Title", qoLocalization::Get(titleKey), 24), {-330, 270, 0});
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &Popup::OnClick_Exit, 50, 50, 3), {410, 280, 0});
    // The name field on its frame, so that an empty field still shows where to type.
    Build::At(Build::Sprite(root, "InputFrame", "listitem_bg", 360, 46, 2), {-120, 230, 0});
    p->uInput = Build::At(Build::Input(root, "uInput", 360, 46, 3), {-120, 230, 0});
    Build::At(Build::Button(root, "Btn_Search", qoLocalization::Get("Txt_Search"), p, &Popup::OnClick_Search, 130, 46, 3),
              {140, 230, 0});
    // The list object goes to scroll3 and its row parent is written to uGrid through the last
    // argument. Rows are added later by the popup's fill method, so the list is empty when the
    // template is built.
    p->scroll3 = GuildUi::RecyclingList(&root, "scroll3", "uGrid", {0, -60, 0}, 800, 440, kMemberRowHeight, 41, &p->uGrid);
}

// Lays out a row without data. Init writes the texts afterwards, and UpdateMember attaches the
// click handlers for ChangeBtn and UserBtn.
void BuildCorrectRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_Guildmember_Correct>(root);
    GuildUi::BuildMemberHead(root, kMemberHead, r->UserBtn, r->tex, r->Level, r->userName);
    r->positionName = Build::At(Build::Label(root, "positionName", "", 16), {-20, 0, 0});
    r->Point = Build::At(Build::Label(root, "Point", "", 16), {90, 0, 0});
    r->Status = Build::At(Build::Label(root, "Status", "", 14), {200, 0, 0});
    // Starts hidden because the right to change a member is known once Init has both the viewer's
    // rank and the member.
    r->ChangeBtn = Hidden(Build::At(Build::Button(root, "ChangeBtn", qoLocalization::Get("Txt_Change"), 110, 46, 3), {320, 0, 0})->gameObject());
}

void BuildCorrect(GameObject& root) {
    BuildMemberSearch<UIGuildMemberSettingCorrectPopup>(root, "Txt_Guild_Member");
}

void BuildAppointment(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIGuildAppointmentPopup>(root, 50);
    Build::Sprite(root, "BG", "popup_bg", 560, 420, 0);
    Build::At(Build::Button(root, "Btn_Exit", "X", p, &UIGuildAppointmentPopup::OnClick_Exit, 50, 50, 3), {250, 180, 0});
    p->uDesc = Build::At(Build::Label(root, "uDesc", "", 18, 480), {0, 130, 0});
    // OnClick_Toogle recognises the clicked rank by these object names, so they must stay equal to
    // the names there, in the same order of leader, vice leader, member.
    const char* names[] = {"Toggle_Check_01", "Toggle_Check_02", "Toggle_Check_03"};
    const char* keys[] = {"Txt_Guild_Position_Master", "Txt_Guild_Position_SubMaster", "Txt_Guild_Position_Member"};
    for (int i = 0; i < 3; ++i) {
        // The three buttons stand 170 apart around the middle: i = 0, 1, 2 gives x = -170, 0 and
        // 170.
        auto* rank = Build::At(Build::Button(root, names[i], qoLocalization::Get(keys[i]), p, &UIGuildAppointmentPopup::OnClick_Toogle,
                                             150, 50, 3),
                               {-170.0f + 170.0f * static_cast<float>(i), 30, 0});
        // The chosen rank carries the check mark.
        Hidden(Build::At(Build::Sprite(rank->gameObject(), "Check", "Icon_Check", 24, 24, 5), {0, -42, 0})->gameObject());
    }
    Build::At(Build::Button(root, "Btn_Change", qoLocalization::Get("Txt_Appoint"), p, &UIGuildAppointmentPopup::OnClick_Member_Change,
                            180, 56, 3),
              {0, -130, 0});
}

void BuildInviteRow(GameObject& root) {
    auto* r = LobbyUi::RowRoot<UIListItem_Guildmember_Invite>(root);
    GuildUi::BuildMemberHead(root, kMemberHead, r->UserBtn, r->tex, r->Level, r->userName);
    r->Status = Build::At(Build::Label(root, "Status", "", 16), {0, 0, 0});
    r->Time = Build::At(Build::Label(root, "Time", "", 14), {150, 0, 0});
    // The three action buttons overlap at the row's right end, which works because Init hides them
    // together and then shows the one that fits the record's kind.
    r->JoinBtn = Hidden(Build::At(Build::Button(root, "JoinBtn", qoLocalization::Get("Txt_Guild_Join_Approve"), 110, 46, 3), {320, 0, 0})->gameObject());
    r->CancelBtn = Hidden(Build::At(Build::Button(root, "CancelBtn", qoLocalization::Get("Txt_Cancel"), 110, 46, 3), {320, 0, 0})->gameObject());
    // Wider than the others: its caption is the longest of the three.
    r->InviteBtn = Hidden(Build::At(Build::Button(root, "InviteBtn", qoLocalization::Get("Txt_Guild_Invite"), 170, 46, 3), {300, 0, 0})->gameObject());
}

void BuildInvite(GameObject& root) {
    BuildMemberSearch<UIGuildMemberSettingInvitePopup>(root, "Txt_Guild_Join_Approve");
}

// A question about a row: {0} its level text, {1} its name.
std::string RowQuestion(const char* key, const engine::Ref<engine::ui::UILabel>& level, const engine::Ref<engine::ui::UILabel>& name) {
    // A label that is gone contributes an empty text, so the question still opens, with a gap in
    // place of the level or name.
    return qoLocalization::FormatOrText(qoLocalization::Get(key), level.get() ? level->text() : std::string(),
                                        name.get() ? name->text() : std::string());
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGuildMemberSettingCorrectPopup, BuildCorrect);
TOV_UI_POPUP_TEMPLATE(UIGuildAppointmentPopup, BuildAppointment);
TOV_UI_POPUP_TEMPLATE(UIGuildMemberSettingInvitePopup, BuildInvite);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Guildmember_Correct, UIListItem_Guildmember_Correct::kTemplate, BuildCorrectRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_Guildmember_Invite, UIListItem_Guildmember_Invite::kTemplate, BuildInviteRow);

TOV_CONTENT_SCREEN("UIGuildMemberSettingCorrectPopup", [] { return UIGuildMemberSettingCorrectPopup::GetActive(); });
// GetActive is tested before GetInst here and in the other refresh calls below, so a refresh that
// arrives while the popup is closed does nothing.
TOV_CONTENT_CALL("UIGuildMemberSettingCorrectPopup.InitSetting", [](const SocketJSONObject::Ptr&) {
    if (UIGuildMemberSettingCorrectPopup::GetActive()) UIGuildMemberSettingCorrectPopup::GetInst()->InitSetting();
});
// Changes the viewer's rank without refilling the list. Rows read mType while they are bound, so
// rows already on screen keep their button state until InitSetting or a search binds them again.
TOV_CONTENT_CALL("UIGuildMemberSettingCorrectPopup.SetMType", [](const SocketJSONObject::Ptr& arg) {
    if (UIGuildMemberSettingCorrectPopup::GetActive() && arg)
        UIGuildMemberSettingCorrectPopup::GetInst()->mType = static_cast<GMT>(arg->GetFieldInt("type", 2));
});
TOV_CONTENT_CALL("UIGuildMemberSettingCorrectPopup.Close", [](const SocketJSONObject::Ptr&) {
    UIGuildMemberSettingCorrectPopup::SetActive(false, GMT::MEMBER);
});
TOV_CONTENT_SCREEN("UIGuildMemberSettingInvitePopup", [] { return UIGuildMemberSettingInvitePopup::GetActive(); });
// Unlike the refresh calls, opening and closing do not first ask whether the popup is active.
TOV_CONTENT_CALL("UIGuildMemberSettingInvitePopup.Open", [](const SocketJSONObject::Ptr&) {
    UIGuildMemberSettingInvitePopup::SetActive(true);
});
TOV_CONTENT_CALL("UIGuildMemberSettingInvitePopup.InitSetting", [](const SocketJSONObject::Ptr&) {
    if (UIGuildMemberSettingInvitePopup::GetActive()) UIGuildMemberSettingInvitePopup::GetInst()->InitSetting();
});
// Reads the results from the tables' SearchUserList, so that list must be filled before this call
// is made.
TOV_CONTENT_CALL("UIGuildMemberSettingInvitePopup.SearchUserAfter", [](const SocketJSONObject::Ptr&) {
    if (UIGuildMemberSettingInvitePopup::GetActive()) UIGuildMemberSettingInvitePopup::GetInst()->SearchUserAfter();
});
// Belongs after a sent invitation: InviteAfter works on the row that OnClick_Invate stored in ug
// and returns at once if there is none.
TOV_CONTENT_CALL("UIGuildMemberSettingInvitePopup.InviteAfter", [](const SocketJSONObject::Ptr&) {
    if (UIGuildMemberSettingInvitePopup::GetActive()) UIGuildMemberSettingInvitePopup::GetInst()->InviteAfter();
});
TOV_CONTENT_CALL("UIGuildMemberSettingInvitePopup.Close", [](const SocketJSONObject::Ptr&) {
    UIGuildMemberSettingInvitePopup::SetActive(false);
});

// ---- the member list ---------------------------------------------------------------------------------

void UIListItem_Guildmember_Correct::Init(GMT viewer, std::shared_ptr<qoDB::GuildMember> member) {
    gm = std::move(member);
    if (!gm) return;
    GuildUi::ShowMember(*gm, userName.get(), Level.get(), positionName.get(), Status.get(), tex.get());
    SetText(Point, CFunc::T(gm->point, true));
    UserId = gm->userId;
    // Set on each binding, to shown or hidden, because a recycled row may have last held a member
    // with the opposite answer. The result depends on the viewer's rank, the member, and the
    // player's own id.
    Show(ChangeBtn, GuildUi::CanChange(viewer, *gm, GuildUi::PlayerId()));
}

// The viewer's rank matters when opening. Closing returns before it is read, so the callers that
// close pass MEMBER merely to fill the argument.
void UIGuildMemberSettingCorrectPopup::SetActive(bool active, GMT viewer) {
    if (!active) return UIPopupBase<UIGuildMemberSettingCorrectPopup>::SetActive(false);
    if (UIGuildMemberSettingCorrectPopup* p = Inst()) p->mType = viewer;
}

void UIGuildMemberSettingCorrectPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitSetting();
}

// Rows look up their member by index in shown_, not in the list passed in. The copy keeps those
// indices steady when the guild's own list is sorted or changed, until the next fill.
void UIGuildMemberSettingCorrectPopup::InitMemberTypeGuildList(const std::vector<std::shared_ptr<qoDB::GuildMember>>& members) {
    shown_ = members;
    // The callback can outlive the popup, so it holds a Ref and looks the popup up again on each
    // call instead of capturing this.
    engine::Ref<UIGuildMemberSettingCorrectPopup> self(this);
    GuildUi::FillRecycling(scroll3.get(), "ListItem_Guildmember_Correct", static_cast<int32_t>(shown_.size()), [self](UIScrollView3Item* item) {
        if (UIGuildMemberSettingCorrectPopup* p = self.get()) p->UpdateMember(item);
    });
}

// A recycled member row: the member at its index; its buttons act on the member it shows now.
void UIGuildMemberSettingCorrectPopup::UpdateMember(UIScrollView3Item* item) {
    // The index must lie inside shown_: with three members, 0 to 2 are bound, while -1 and 3 are
    // turned away before the vector is read.
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= shown_.size()) return;
    const auto& member = shown_[static_cast<size_t>(item->Index)];
    auto* row = item->gameObject()->GetComponent<UIListItem_Guildmember_Correct>();
    if (!member || !row) return;
    item->gameObject()->set_name("Member_" + std::to_string(member->userId));
    row->Init(mType, member);
    // The handler keeps the row and not the member. Both the row and the popup are checked again
    // at the click, since either may have been destroyed since the binding.
    engine::Ref<UIListItem_Guildmember_Correct> held(row);
    engine::Ref<UIGuildMemberSettingCorrectPopup> self(this);
    GuildUi::OnClick(row->ChangeBtn.get(), [self, held] {
        if (auto* p = self.get(); p && held.get()) p->OnClick_Change(held.get());
    });
    GuildUi::OnClick(row->UserBtn.get(), [held] {
        if (auto* r = held.get()) GuildUi::OpenProfile(r->UserId);
    });
}

// Collects rows from the grid. Because the list recycles them, their number is not the number of
// members; shown_ holds that.
std::vector<UIListItem_Guildmember_Correct*> UIGuildMemberSettingCorrectPopup::Rows() const {
    return GuildUi::ShownRows<UIListItem_Guildmember_Correct>(uGrid.get());
}

// Shows the full member list and leaves search mode. It serves the first opening, the refresh call
// and a search with an empty field; without a guild it fills the list with nothing.
void UIGuildMemberSettingCorrectPopup::InitSetting() {
    isSearchMode = false;
    qoDB::Guild* g = GuildUi::MyGuild();
    if (!g) return InitMemberTypeGuildList({});
    // The list is kept sorted in the player state, as both member screens show it.
    GuildUi::SortMembers(g->guildmemlist);
    InitMemberTypeGuildList(g->guildmemlist);
}

// Shows guildmemlist as it stands, so OnClick_Search has to collect the matches before calling
// this.
void UIGuildMemberSettingCorrectPopup::SearchInitSetting() {
    isSearchMode = true;
    InitMemberTypeGuildList(guildmemlist);
}

// Filters the members already held by the client, with no request. The match is a case-sensitive
// part of the name: "an" finds "Ivan" and "Dana" but not "Anna".
void UIGuildMemberSettingCorrectPopup::OnClick_Search() {
    const std::string text = uInput.get() ? uInput->value() : std::string();
    if (text.empty()) return InitSetting();
    // Empties the matches of the previous search first; otherwise they would stay in the list and
    // members could appear twice.
    guildmemlist.clear();
    if (qoDB::Guild* g = GuildUi::MyGuild())
        for (const auto& m : g->guildmemlist)
            if (m && m->name.find(text) != std::string::npos) guildmemlist.push_back(m);
    SearchInitSetting();
    // The emptied list is put up before the message, so a search without a match clears the old
    // rows as well as reporting it.
    if (guildmemlist.empty()) GuildUi::Toast("Txt_Nothing_User_SearchWord");
}

// The viewer's rank decides what follows: a vice leader goes straight to the dismissal question, a
// leader chooses between appointing and dismissing, and for other ranks the click ends here.
void UIGuildMemberSettingCorrectPopup::OnClick_Change(UIListItem_Guildmember_Correct* row) {
    if (!row) return;
    // Stored before the branches, because OnClick_PositionChange and OnClick_Dismiss take no
    // argument and find the row through ug.
    ug = engine::Ref<UIListItem_Guildmember_Correct>(row);
    if (mType == GMT::VICE_LEADER) return OnClick_Dismiss();
    if (mType != GMT::LEADER) return;
    engine::Ref<UIGuildMemberSettingCorrectPopup> self(this);
    // The callbacks and captions pair up in order: the first appoints, the second dismisses, and
    // the third is null because closing needs no action.
    UICommon3Popup::SetActive(
        true,
        [self] {
            if (UIGuildMemberSettingCorrectPopup* p = self.get()) p->OnClick_PositionChange();
        },
        [self] {
            if (UIGuildMemberSettingCorrectPopup* p = self.get()) p->OnClick_Dismiss();
        },
        nullptr, RowQuestion("Txt_Guild_Appoint_Question", row->Level, row->userName), qoLocalization::Get("Txt_Appoint"),
        qoLocalization::Get("Dat_Guild_Grade_Deport"), qoLocalization::Get("Txt_Close"));
}

void UIGuildMemberSettingCorrectPopup::OnClick_PositionChange() {
    if (!ug.get()) return;
    // Hands over the member's shared pointer, not the row, so the rank popup keeps its member even
    // if the row is recycled or destroyed.
    if (UIGuildAppointmentPopup* a = UIGuildAppointmentPopup::Inst()) a->Init(ug->gm);
}

// Asks before giving the stored row's member a rank. The member's present rank brings a notice
// instead of a question, and the answer runs the Detail method for the rank captured here.
void UIGuildMemberSettingCorrectPopup::AskRank(GMT rank) {
    UIListItem_Guildmember_Correct* row = ug.get();
    if (!row || !row->gm) return;
    if (row->gm->type == rank) return GuildUi::Notice("Txt_Guild_Type_Same");
    // Ranks other than leader and vice leader fall through to the member question, and the
    // callback below branches the same way, so text and action agree.
    const char* key = rank == GMT::LEADER        ? "Txt_Guild_Appoint_Master_Question"
                      : rank == GMT::VICE_LEADER ? "Txt_Guild_Appoint_SubMaster_Question"
                                                 : "Txt_Guild_Appoint_Member_Question";
    engine::Ref<UIGuildMemberSettingCorrectPopup> self(this);
    GuildUi::YesNo(RowQuestion(key, row->Level, row->userName), [self, rank] {
        UIGuildMemberSettingCorrectPopup* p = self.get();
        if (!p) return;
        if (rank == GMT::LEADER) p->OnClick_LeaderDetail();
        else if (rank == GMT::VICE_LEADER) p->OnClick_viceLeaderDetail();
        else p->OnClick_memberDetail();
    });
}

// Sends nothing when there is no socket or the stored row is gone, and tells the player nothing in
// that case.
void UIGuildMemberSettingCorrectPopup::SendRank(GMT rank) {
    if (SocketManager* m = GuildUi::Socket(); m && ug.get()) GuildRequests::SendGuildMemberTypeChange(*m, ug->UserId, rank);
}

// First half of a dismissal: it asks, and a yes leads to OnClick_DismissDetail, which sends the
// request. Leaders arrive from the choice popup, vice leaders directly from the click.
void UIGuildMemberSettingCorrectPopup::OnClick_Dismiss() {
    UIListItem_Guildmember_Correct* row = ug.get();
    if (!row) return;
    engine::Ref<UIGuildMemberSettingCorrectPopup> self(this);
    GuildUi::YesNo(RowQuestion("Txt_Guild_Ban_Question", row->Level, row->userName), [self] {
        if (UIGuildMemberSettingCorrectPopup* p = self.get()) p->OnClick_DismissDetail();
    });
}

void UIGuildMemberSettingCorrectPopup::OnClick_DismissDetail() {
    // The row is checked again because time passes between the question and its answer, and the
    // row may have been destroyed meanwhile.
    if (SocketManager* m = GuildUi::Socket(); m && ug.get()) GuildRequests::SendGuildDismiss(*m, ug->UserId);
}

void UIGuildMemberSettingCorrectPopup::OnClick_Exit() {
    SetActive(false, GMT::MEMBER);
}

// Drops this popup's shares in the member records; the guild's own list keeps its members.
void UIGuildMemberSettingCorrectPopup::OnDestroyAfter() {
    guildmemlist.clear();
    shown_.clear();
}

// ---- the rank choice -----------------------------------------------------------------------------------

void UIGuildAppointmentPopup::Init(std::shared_ptr<qoDB::GuildMember> member) {
    gm = std::move(member);
    if (!gm) return;
    SetText(uDesc, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Guild_Position_Dec"), GuildUi::Escaped(gm->name)));
    // The rank at opening is kept so that OnClick_Member_Change can refuse a choice that would
    // change nothing.
    gBefore = gm->type;
}

// Turns the clicked object's name into a rank and redraws the check marks. A null object or an
// unknown name leaves the earlier choice in place.
void UIGuildAppointmentPopup::OnClick_Toogle(GameObject* chosen) {
    const std::string name = chosen ? chosen->name() : std::string();
    if (name == "Toggle_Check_01") gAfter = GMT::LEADER;
    else if (name == "Toggle_Check_02") gAfter = GMT::VICE_LEADER;
    else if (name == "Toggle_Check_03") gAfter = GMT::MEMBER;
    const GMT ranks[] = {GMT::LEADER, GMT::VICE_LEADER, GMT::MEMBER};
    const char* toggles[] = {"Toggle_Check_01", "Toggle_Check_02", "Toggle_Check_03"};
    // Goes over the three buttons so that choosing one also clears the others. After a click on
    // Toggle_Check_02, gAfter is VICE_LEADER and the marks become off, on, off. A mark that cannot
    // be found is skipped.
    for (int i = 0; i < 3; ++i)
        if (engine::Transform* check = gameObject()->transform()->Find(std::string(toggles[i]) + "/Check"))
            check->gameObject()->SetActive(gAfter == ranks[i]);
    const char* rankName = gAfter == GMT::LEADER ? "LEADER" : gAfter == GMT::VICE_LEADER ? "VICE_LEADER" : gAfter == GMT::MEMBER ? "MEMBER" : "NONE";
    Debug::Log(std::string("OnClick_Toogle Select : ") + rankName, DLogType::Log);
}

// Checks the choice, closes the popup and asks for confirmation. Both refusals, no rank chosen and
// the rank unchanged, return before the popup closes, so the player can choose again.
void UIGuildAppointmentPopup::OnClick_Member_Change() {
    if (gAfter == GMT::NONE) return GuildUi::Notice("Txt_Guild_No_Appointment");
    if (gAfter == gBefore) return GuildUi::Notice("Txt_Guild_Type_Same");
    if (!gm) return;
    const char* key = gAfter == GMT::MEMBER        ? "Txt_Guild_Appoint_Member_Question"
                      : gAfter == GMT::VICE_LEADER ? "Txt_Guild_Appoint_SubMaster_Question"
                                                   : "Txt_Guild_Appoint_Master_Question";
    // The level is not stored with the member but looked up from the experience; if no level row
    // is found, the question shows level 0.
    const auto row = UserDataBase::GetInitUserLevelData(gm->exp);
    const int32_t level = row ? row->Level : 0;
    const std::string text =
        qoLocalization::FormatOrText(qoLocalization::Get(key), level, GuildUi::Escaped(gm->name));
    // The member and the rank stay with the question once the popup has closed.
    auto member = gm;
    const GMT after = gAfter;
    SetActive(false);
    // The lambda captures no popup, which is possible because OnClick_Detail is static and
    // receives what it needs as arguments.
    GuildUi::YesNo(text, [member, after] { OnClick_Detail(member, after); });
}

void UIGuildAppointmentPopup::OnClick_Detail(std::shared_ptr<qoDB::GuildMember> member, GMT after) {
    SetActive(false);
    if (SocketManager* m = GuildUi::Socket(); m && member) GuildRequests::SendGuildMemberTypeChange(*m, member->userId, after);
}

void UIGuildAppointmentPopup::OnClick_Exit() {
    SetActive(false);
}

// ---- applicants and invitations ----------------------------------------------------------------------------

void UIListItem_Guildmember_Invite::Init(std::shared_ptr<qoDB::GuildWaitMember> record) {
    gm = std::move(record);
    if (!gm) return;
    // The label holds the escaped name, and RowQuestion later copies that label text, so the
    // questions about this row must not escape the name again.
    SetText(userName, GuildUi::Escaped(gm->name));
    SetText(Level, GuildUi::UserLevelText(gm->exp));
    UserId = gm->userId;
    // A recycled row may still show the button of its former record, so the three are hidden
    // before the switch shows the one that fits.
    Show(JoinBtn, false);
    Show(CancelBtn, false);
    Show(InviteBtn, false);
    switch (gm->Type) {
        case UFT::Join:
            SetText(Status, qoLocalization::Get("Txt_Guild_Join_Wait"));
            SetText(Time, CFunc::GetTimeTotalString(gm->registerTime));
            Show(JoinBtn, true);
            break;
        case UFT::Invate:
            SetText(Status, qoLocalization::Get("Txt_Guild_Invite_Progress"));
            SetText(Time, CFunc::GetTimeTotalString(gm->registerTime));
            Show(CancelBtn, true);
            break;
        case UFT::notInvate:
            SetText(Status, qoLocalization::Get(gm->ispreviouslyJoin ? "Txt_Guild_Invite_possible" : "Txt_Guild_Invite_Impossible"));
            // Found players have no time to show; without this a recycled row would keep the time
            // of an earlier applicant or invitation.
            SetText(Time, "");
            Show(InviteBtn, true);
            break;
    }
    if (gm->portrait > 0) UnitIconWidgets::SetPortraitIcon(tex.get(), gm->portrait, false);
}

void UIGuildMemberSettingInvitePopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitSetting();
}

// Replaces the shown records and starts the list again. Records must not be shown_ itself, since
// that is cleared before the copying begins.
void UIGuildMemberSettingInvitePopup::Fill(const std::vector<std::shared_ptr<qoDB::GuildWaitMember>>& records, bool search) {
    shown_.clear();
    // Null records are dropped here, which lets UpdateMember use a record without testing it. The
    // row count follows the kept ones: A, null, B gives two rows, with B at index 1.
    for (const auto& record : records)
        if (record) shown_.push_back(record);
    // Must be set before the list is filled, because UpdateMember reads it to choose the button
    // handler.
    shownSearch_ = search;
    engine::Ref<UIGuildMemberSettingInvitePopup> self(this);
    GuildUi::FillRecycling(scroll3.get(), "ListItem_Guildmember_Invite", static_cast<int32_t>(shown_.size()), [self](UIScrollView3Item* item) {
        if (UIGuildMemberSettingInvitePopup* p = self.get()) p->UpdateMember(item);
    });
}

// A recycled row: the applicant, invitation or found player at its index, with the one button
// its kind offers.
void UIGuildMemberSettingInvitePopup::UpdateMember(UIScrollView3Item* item) {
    if (!item || item->Index < 0 || static_cast<size_t>(item->Index) >= shown_.size()) return;
    const auto& record = shown_[static_cast<size_t>(item->Index)];
    auto* row = item->gameObject()->GetComponent<UIListItem_Guildmember_Invite>();
    if (!row) return;
    item->gameObject()->set_name("User_" + std::to_string(record->userId));
    row->Init(record);
    engine::Ref<UIListItem_Guildmember_Invite> held(row);
    engine::Ref<UIGuildMemberSettingInvitePopup> self(this);
    // Makes a click handler from one of the popup's row methods, so the three actions share the
    // same check that popup and row still exist. Its captures are by value, since the handler runs
    // long after this method has returned.
    const auto act = [self, held](void (UIGuildMemberSettingInvitePopup::*fn)(UIListItem_Guildmember_Invite*)) {
        return [self, held, fn] {
            if (auto* p = self.get(); p && held.get()) (p->*fn)(held.get());
        };
    };
    // The conditions follow the switch in Init, so the button that is visible is the one that gets
    // its handler. Search results are made with type notInvate and therefore meet both halves of
    // this test.
    if (shownSearch_ || record->Type == UFT::notInvate) {
        GuildUi::OnClick(row->InviteBtn.get(), act(&UIGuildMemberSettingInvitePopup::OnClick_Invate));
    } else if (record->Type == UFT::Join) {
        GuildUi::OnClick(row->JoinBtn.get(), act(&UIGuildMemberSettingInvitePopup::OnClick_Join));
    } else if (record->Type == UFT::Invate) {
        GuildUi::OnClick(row->CancelBtn.get(), act(&UIGuildMemberSettingInvitePopup::OnInvate_Cancel));
    }
    GuildUi::OnClick(row->UserBtn.get(), [held] {
        if (auto* r = held.get()) GuildUi::OpenProfile(r->UserId);
    });
}

// Joins two sources into one list, the guild's applicants first and then the invitations from the
// tables. A source that is absent adds no rows.
void UIGuildMemberSettingInvitePopup::InitSetting() {
    isSearchMode = false;
    // The list is built anew on each call; without the clearing, a refresh would add the same
    // applicants and invitations a second time.
    guildwaitmemlist.clear();
    if (qoDB::Guild* g = GuildUi::MyGuild())
        guildwaitmemlist.insert(guildwaitmemlist.end(), g->guildwaitmemlist.begin(), g->guildwaitmemlist.end());
    if (qoTables* t = GuildUi::Tables())
        guildwaitmemlist.insert(guildwaitmemlist.end(), t->GuildInviteList.begin(), t->GuildInviteList.end());
    Fill(guildwaitmemlist, false);
}

void UIGuildMemberSettingInvitePopup::SearchInitSetting() {
    isSearchMode = true;
    Fill(searchguildwaitmemlist, true);
}

// Second half of a search: it turns the found users into GuildWaitMember records, so that the same
// rows and binding can show them. Without tables the result is an empty list.
void UIGuildMemberSettingInvitePopup::SearchUserAfter() {
    searchguildwaitmemlist.clear();
    if (qoTables* t = GuildUi::Tables())
        for (const auto& u : t->SearchUserList) {
            if (!u) continue;
            auto w = std::make_shared<qoDB::GuildWaitMember>();
            w->userId = u->userId;
            w->exp = u->exp;
            w->name = u->name;
            w->Type = UFT::notInvate;
            // Here the flag means that the user has no guild at present. A user without a guild
            // name gets true and the "possible" text; one whose guild name is "Wolves" gets false
            // and the "impossible" text.
            w->ispreviouslyJoin = u->guildName.empty();
            searchguildwaitmemlist.push_back(std::move(w));
        }
    SearchInitSetting();
}

// Moves the invited player from the search results to the invitations on the client side, so
// neither list has to be requested again.
void UIGuildMemberSettingInvitePopup::InviteAfter() {
    UIListItem_Guildmember_Invite* row = ug.get();
    if (!row || !row->gm) return;
    SetText(row->Status, qoLocalization::Get("Txt_Notice_Inviting"));
    SetText(row->Time, CFunc::GetTimeTotalString(CFunc::Now()));
    // A separate record is made instead of changing the row's own, which remains a search result
    // of type notInvate; the new one carries the type Invate and the present time.
    auto invited = std::make_shared<qoDB::GuildWaitMember>();
    invited->userId = row->gm->userId;
    invited->exp = row->gm->exp;
    invited->name = row->gm->name;
    invited->Type = UFT::Invate;
    invited->registerTime = CFunc::Now();
    // InitSetting reads this table list, so the invitation appears with the others once the player
    // leaves the search.
    if (qoTables* t = GuildUi::Tables()) t->GuildInviteList.push_back(invited);
    const int64_t id = invited->userId;
    auto it = std::find_if(searchguildwaitmemlist.begin(), searchguildwaitmemlist.end(),
                           [id](const auto& w) { return w && w->userId == id; });
    // Taking the player out of the results removes the row, and with it the button that would send
    // a second invitation.
    if (it != searchguildwaitmemlist.end()) searchguildwaitmemlist.erase(it);
    SearchInitSetting();
}

// Besides answering, this shows the message when the guild is full, so callers simply return on
// true. An unknown guild or level counts as not full.
bool UIGuildMemberSettingInvitePopup::GuildFull() {
    qoDB::Guild* g = GuildUi::MyGuild();
    if (!g) return false;
    const auto level = GuildUi::Level(g->gBase->point);
    // The limit comes from the level that the guild's points give. With memberMax 30, 29 members
    // still leave room, while 30 or more count as full.
    if (!level || g->gBase->memberNum < level->memberMax) return false;
    GuildUi::Toast("Txt_Guild_Limit_Excess");
    return true;
}

// Room is checked before the question opens, so a full guild gets the message at once, and in that
// case the rejection in the same question is not offered either.
void UIGuildMemberSettingInvitePopup::OnClick_Join(UIListItem_Guildmember_Invite* row) {
    if (GuildFull() || !row) return;
    ug = engine::Ref<UIListItem_Guildmember_Invite>(row);
    engine::Ref<UIGuildMemberSettingInvitePopup> self(this);
    auto ok = [self] {
        if (UIGuildMemberSettingInvitePopup* p = self.get()) p->Join_Ok();
    };
    auto cancel = [self] {
        if (UIGuildMemberSettingInvitePopup* p = self.get()) p->Join_Cancel();
    };
    // Approving runs Join_Ok and rejecting runs Join_Cancel; closing has no callback, so the
    // application stays as it is.
    UICommon3Popup::SetActive(true, ok, cancel, nullptr,
                              RowQuestion("Txt_Guild_Join_Approval_Question", row->Level, row->userName),
                              qoLocalization::Get("Txt_Guild_Join_Approve"), qoLocalization::Get("Txt_Guild_Join_Reject"),
                              qoLocalization::Get("Txt_Close"));
}

void UIGuildMemberSettingInvitePopup::Join_Ok() {
    qoDB::Guild* g = GuildUi::MyGuild();
    SocketManager* m = GuildUi::Socket();
    // The request needs the guild, the socket and the stored row together; if one has gone by the
    // time of the answer, nothing is sent.
    if (ug && g && m) GuildRequests::SendGuildJoinAccept(*m, g->gBase->id, ug->UserId);
}

void UIGuildMemberSettingInvitePopup::Join_Cancel() {
    qoDB::Guild* g = GuildUi::MyGuild();
    SocketManager* m = GuildUi::Socket();
    if (ug && g && m) GuildRequests::SendGuildJoinReject(*m, g->gBase->id, ug->UserId);
}

// Sends the invitation without asking first. The row is stored in ug before sending because
// InviteAfter needs it to update the lists.
void UIGuildMemberSettingInvitePopup::OnClick_Invate(UIListItem_Guildmember_Invite* row) {
    if (GuildFull() || !row || !row->gm) return;
    ug = engine::Ref<UIListItem_Guildmember_Invite>(row);
    if (row->gm->Type == UFT::Invate) return GuildUi::Toast("Txt_Already_Invitation_User");
    if (SocketManager* m = GuildUi::Socket()) GuildInviteRequests::SendGuildInvite(*m, row->UserId);
}

// Withdraws an invitation in two steps: the question here, and the delete request in
// OnInvate_CancelDetail after a yes. The lists are not touched by either step.
void UIGuildMemberSettingInvitePopup::OnInvate_Cancel(UIListItem_Guildmember_Invite* row) {
    if (!row) return;
    ug = engine::Ref<UIListItem_Guildmember_Invite>(row);
    engine::Ref<UIGuildMemberSettingInvitePopup> self(this);
    GuildUi::YesNo(RowQuestion("Txt_Guild_Invite_Cancel_Question", row->Level, row->userName), [self] {
        if (UIGuildMemberSettingInvitePopup* p = self.get()) p->OnInvate_CancelDetail();
    });
}

void UIGuildMemberSettingInvitePopup::OnInvate_CancelDetail() {
    UIListItem_Guildmember_Invite* row = ug.get();
    if (!row) return;
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendGuildInviteDelete(*m, row->UserId);
}

// Unlike the member screen, this asks the server for players by name. The present rows stay until
// SearchUserAfter shows the result; an empty field returns to applicants and invitations without a
// request.
void UIGuildMemberSettingInvitePopup::OnClick_Search() {
    const std::string text = uInput.get() ? uInput->value() : std::string();
    if (text.empty()) return InitSetting();
    if (SocketManager* m = GuildUi::Socket()) GuildRequests::SendUserSearchByName(*m, text);
}

void UIGuildMemberSettingInvitePopup::OnClick_Exit() {
    SetActive(false);
}

void UIGuildMemberSettingInvitePopup::OnDestroyAfter() {
    guildwaitmemlist.clear();
    searchguildwaitmemlist.clear();
    shown_.clear();
}
