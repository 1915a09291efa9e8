/*
 * Builds the friendly arena screens in code and runs them: a list of waiting players and received
 * invitations, the public or private room choice, the room owner's waiting window and two forms of
 * match offer. The builders lay out each window and wire its buttons; clicks send socket requests,
 * and replies come back through the content calls registered by name. Players, invitations and the
 * user's role live in the shared RelationArenaStateChecker, so the screens read the same state
 * rather than pass it to one another. One-second timers compare a stored end time with the clock
 * and update the count-downs. A screen's Initialize or InitialIze must run after it is made
 * active, since that is what fills it and starts its timers.
 */
#include "screens/arena/RelationArena.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/ui/SpringPanel.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "state/ArenaOpponents.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/RelationArenaStateChecker.h"
#include "data/StateServices.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using RelationJson = SocketJSONObject::Ptr;
using RAState = RelationArenaStateChecker;

// InvokeRepeating and CancelInvoke below find these methods by string, so a renamed timer must
// change here and in those strings together. The row's own InviteTimer and AcceptTimer need no
// entry because the popup calls them directly.
TOV_REGISTER_CALL(UIRelationArenaWaitingListPopup, RefreshTimer);
TOV_REGISTER_CALL(UIRelationArenaWaitingListPopup, InviteTimer);
TOV_REGISTER_CALL(UIRelationArenaWaitingListPopup, RemainTimer);
TOV_REGISTER_CALL(UIRelationArenaReady, ReadyTimer);
TOV_REGISTER_CALL(UIRelationArenaMatching, MatchingTimer);
TOV_REGISTER_CALL(UIRelationArenaMatching_Simple, MatchingTimer);

namespace {

// The grid cells and the scroll view's ItemSize are both made from this pair, so the spacing of
// the rows and the scroll view's arithmetic stay in step.
constexpr float kRelationRowWidth = 900.0f;
constexpr float kRelationRowHeight = 80.0f;
// The back key reaches the screen on top first: the owner's room, the waiting list over it, the
// room choice over the list, and the match offers over everything.
constexpr int32_t kReadyBackDepth = 10;
// These depths follow the same order as the panel depths passed to Build::Panel: 368 for the
// owner's room, 370 for the list, 375 for the room choice and 385 for the offers. Change one set
// and the back key could close a window that is not the one in front.
constexpr int32_t kListBackDepth = 11;
constexpr int32_t kSecretNumBackDepth = 12;
constexpr int32_t kMatchingBackDepth = 13;

// Labels start empty; the text is set later through RelationSet, or by set_text for a fixed
// caption.
ArenaLabel RelationText(GameObject* parent, const char* name, Vector3 at, int32_t size = 16) {
    return ArenaLabel(Build::At(Build::Label(parent, name, "", size), at));
}
// The active state is set at build time, so an object that must wait for some event, such as the
// red mark, can start hidden.
ArenaGo RelationObj(GameObject* parent, const char* name, Vector3 at = {}, bool on = true) {
    GameObject* g = Build::At(Build::Child(parent, name), at);
    g->SetActive(on);
    return ArenaGo(g);
}
template <class W>
ArenaGo RelationButton(GameObject* parent, const char* name, const char* caption, W* w, void (W::*fn)(), Vector3 at,
                       float width = 150) {
    // A caption is a text key ("X" is the close mark as it is).
    const std::string text = std::string_view(caption).starts_with("Txt_") ? qoLocalization::Get(caption) : std::string(caption);
    return ArenaGo(Build::At(Build::Button(parent, name, text, w, fn, width, 44, 3), at)->gameObject());
}
void RelationShow(const ArenaGo& go, bool on) {
    AdventureUi::Show(go.get(), on);
}
void RelationSet(const ArenaLabel& label, const std::string& text) {
    AdventureUi::SetText(label.get(), text);
}
std::string RelationKey(const char* key) {
    return qoLocalization::Get(key);
}
// Folds one byte at a time. The cast to unsigned char matters because tolower is undefined for
// negative values, which the bytes of a multi-byte character would be where char is signed.
std::string RelationLower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}
// The result can be null, so callers test it and drop the request when there is no socket.
SocketManager* RelationSocket() {
    return Managers::CurrentSocket();
}
// SecondsLeft, EndOf and the timers take the time from here, so the end times they compute and
// compare are on the same local clock.
base::DateTime RelationNow() {
    return qoDB::StateServices::LocalNow();
}
int64_t UserOf(const RelationArenaScreens::Player& p) {
    // A missing player or user gives id 0, which lets callers ask the state checker about an entry
    // without testing it first.
    return p && p->user ? p->user->userId : 0;
}
// Other players' names are shown as typed, never as mark-up.
std::string NameOf(const RelationArenaScreens::Player& p) {
    return p && p->user ? engine::ui::UILabel::EscapeSymbols(p->user->name) : std::string();
}
void RelationPortrait(const engine::Ref<engine::ui::UITexture>& tex, int32_t portrait) {
    if (tex) UnitIconWidgets::SetPortraitIcon(tex.get(), portrait, false);
}
int32_t PortraitOf(const RelationArenaScreens::Player& p) {
    return p && p->user ? p->user->portrait : 0;
}
void RelationBackKey(GameObject& root, int32_t depth) {
    root.AddComponent<EscapeReceiver>()->nDepth = depth;
}
// Takes closed, not open: the owner's room passes !isOpen and the match offer passes an isLock
// value.
void RoomCondition(engine::ui::UISprite* sprite, const ArenaLabel& label, bool closed) {
    if (sprite) sprite->set_spriteName(closed ? "Icon_Lock02" : "Icon_Lock03");
    RelationSet(label, RelationKey(closed ? "Txt_Ui_Private_Room" : "Txt_Ui_Public_Room"));
}
std::string ColonSeconds(int32_t seconds) {
    return CFunc::TimeString_TotalSecond_ColonForm(seconds, false, true);
}
// The gauge of an invitation: the share of its live time left.
float InviteShare(int32_t left) {
    // The waiting time is the full length of an invitation, so 12 seconds left of 30 would give
    // 0.4 and the gauge runs down. A total of zero or less gives an empty gauge instead of a
    // division by zero, and the clamp holds the gauge at full if more time is left than the total.
    const int32_t total = RAState::FriendlyArenaAcceptWaitingTime();
    return total > 0 ? std::clamp(static_cast<float>(left) / static_cast<float>(total), 0.0f, 1.0f) : 0.0f;
}
// Gives null for a screen that is not showing, so a call meant for a closed screen is dropped and
// does not open it.
template <class T>
T* RelationOpen() {
    return T::GetActive() ? T::GetInst() : nullptr;
}

// Lays out one row of the list. Challenge, Invite and Inviting share one position, so
// SetButtonState must never show two of them together; Accept has its own place and starts hidden.
void BuildRelationRow(GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    auto* row = root.AddComponent<UIListItem_RelationArenaWaitingList>();
    GameObject* go = &root;
    row->tex_Portrait = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Portrait", 60, 60, 2), {-400, 0, 0}));
    row->label_Name = RelationText(go, "label_Name", {-280, 12, 0}, 18);
    row->label_GuildName = RelationText(go, "label_GuildName", {-280, -14, 0}, 14);
    // The power under the caption that says what it counts.
    RelationText(go, "label_BattlePowerTitle", {-100, 12, 0}, 14)->set_text(RelationKey("Txt_BattlePower"));
    row->label_BattlePower = RelationText(go, "label_BattlePower", {-100, -12, 0});
    row->spr_Room = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(go, "spr_Room", "", 36, 36, 2), {20, 0, 0}));
    row->btn_DualChallenge = RelationButton(go, "btn_DualChallenge", "Txt_Btn_Challenge", row,
                                            &UIListItem_RelationArenaWaitingList::OnClick_Challenge, {300, 0, 0});
    row->btn_Invite = RelationButton(go, "btn_Invite", "Txt_Btn_Invite", row, &UIListItem_RelationArenaWaitingList::OnClick_Invite,
                                     {300, 0, 0});
    // A plain object and not a button: while an invitation is pending it takes the button's place
    // and carries the count-down, and there is nothing to press.
    row->btn_Inviting = RelationObj(go, "btn_Inviting", {300, 0, 0}, false);
    row->label_Inviting = RelationText(row->btn_Inviting.get(), "label_Inviting", {0, 12, 0}, 14);
    row->label_InviteTime = RelationText(row->btn_Inviting.get(), "label_InviteTime", {0, -12, 0}, 14);
    row->progress_Inviting = engine::Ref<engine::ui::UIProgressBar>(Build::ProgressBar(row->btn_Inviting.get(), "progress_Inviting", 140));
    row->btn_Accept = RelationButton(go, "btn_Accept", "Txt_Btn_Accept", row, &UIListItem_RelationArenaWaitingList::OnClick_Accept,
                                     {150, 0, 0});
    row->btn_Accept->SetActive(false);
    row->label_AcceptTime = RelationText(row->btn_Accept.get(), "label_AcceptTime", {0, -20, 0}, 14);
    row->progress_Accept = engine::Ref<engine::ui::UIProgressBar>(Build::ProgressBar(row->btn_Accept.get(), "progress_Accept", 140));
}

void BuildWaitingList(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Over the formation screen it is opened from, in a window of its own.
    Build::Panel(root, 370);
    // The list's scroll view is built with depth 372, between this window's 370 and the room
    // choice's 375, so the rows draw over this window but under the room choice.
    UILayout::DimmedWindow(root, 1260, 700);
    RelationBackKey(root, kListBackDepth);
    auto* w = root.AddComponent<UIRelationArenaWaitingListPopup>();
    GameObject* r = &root;
    RelationButton(r, "Tab_Waiting", "Txt_Ui_Waiting_List", w, &UIRelationArenaWaitingListPopup::OnClick_TabWaiting, {-300, 300, 0});
    ArenaGo invite = RelationButton(r, "Tab_Invite", "Txt_Ui_Invite_List", w, &UIRelationArenaWaitingListPopup::OnClick_TabInvite,
                                    {-140, 300, 0});
    // Hangs on the invitation tab so that it moves with it. InviteUpdate switches it on while
    // there is an invitation to look at.
    w->obj_InviteRed = RelationObj(invite.get(), "obj_Red", {70, 20, 0}, false);
    GameObject* search = Build::At(Build::Child(root, "obj_Search"), {200, 300, 0});
    w->label_SearchType = RelationText(search, "label_SearchType", {-150, 0, 0});
    RelationButton(search, "btn_All", "Txt_Enum_All", w, &UIRelationArenaWaitingListPopup::OnClick_SearchAll, {-150, -50, 0}, 100);
    RelationButton(search, "btn_Friend", "Txt_Friend", w, &UIRelationArenaWaitingListPopup::OnClick_SearchFriend, {-40, -50, 0}, 100);
    RelationButton(search, "btn_Guild", "Txt_Guild", w, &UIRelationArenaWaitingListPopup::OnClick_SearchGuild, {70, -50, 0}, 100);
    RelationButton(search, "btn_Search", "Txt_Search", w, &UIRelationArenaWaitingListPopup::OnClick_Search, {120, 0, 0}, 100);
    // The name to look for, typed in beside the search button.
    engine::ui::UIInput* field = Build::At(Build::Input(search, "input_Search", 150, 44, 3), {-20, 0, 0});
    field->set_defaultText(RelationKey("Txt_Ui_Msg_Enter_Search_Word"));
    field->onChange.push_back({w, [w, field] { w->OnChange_Search(field->value()); }});
    w->input_Search = engine::Ref<engine::ui::UIInput>(field);
    engine::ui::UIScrollView* scroll = Build::ScrollView(root, "list_Users", kRelationRowWidth, 400,
                                                         engine::ui::UIScrollView::Movement::Vertical, 372);
    scroll->transform()->set_localPosition(Vector3(0, 0, 0));
    auto* grid = Build::Grid(scroll, "Grid", kRelationRowWidth, kRelationRowHeight);
    auto* list = scroll->gameObject()->AddComponent<UIScrollView3>();
    list->grid = grid;
    // Must equal the cell size given to the grid above.
    list->ItemSize = engine::Vector2(kRelationRowWidth, kRelationRowHeight);
    list->Springer = scroll->gameObject()->AddComponent<engine::ui::SpringPanel>();
    w->list_Users = engine::Ref<UIScrollView3>(list);
    w->obj_Empty = RelationObj(r, "obj_Empty", {}, false);
    Build::Label(w->obj_Empty.get(), "label_Empty", RelationKey("Txt_No_Search_Result"), 20);
    w->btn_Refresh = RelationButton(r, "btn_Refresh", "Txt_Refresh", w, &UIRelationArenaWaitingListPopup::OnClick_Refresh, {-300, -300, 0});
    // Stands in for the refresh button at the same position during the wait after a refresh; its
    // label shows the seconds left.
    w->btn_RefreshOff = RelationObj(r, "btn_RefreshOff", {-300, -300, 0}, false);
    w->label_Refresh = RelationText(w->btn_RefreshOff.get(), "label_Refresh", {});
    w->btn_MakeRoom = RelationButton(r, "btn_MakeRoom", "Txt_Ui_Make_Room", w, &UIRelationArenaWaitingListPopup::OnClick_MakeRoom,
                                     {300, -300, 0});
    RelationButton(r, "btn_Exit", "X", w, &UIRelationArenaWaitingListPopup::OnClick_Exit, {610, 325, 0}, 50);
}

void BuildSecretNum(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 375);
    UILayout::DimmedWindow(root, 660, 380);
    RelationBackKey(root, kSecretNumBackDepth);
    auto* w = root.AddComponent<UIRelationArenaSecretNum>();
    GameObject* r = &root;
    ArenaGo open = RelationButton(r, "btn_Open", "Txt_Ui_Public_Room", w, &UIRelationArenaSecretNum::OnClick_Open, {-120, 60, 0}, 200);
    ArenaGo closed = RelationButton(r, "btn_Closed", "Txt_Ui_Private_Room", w, &UIRelationArenaSecretNum::OnClick_Closed, {120, 60, 0}, 200);
    // Public is marked as chosen at first. OnClick_Open and OnClick_Closed keep the two marks
    // opposite to each other.
    w->obj_OpenOn = RelationObj(open.get(), "On", {}, true);
    w->obj_ClosedOn = RelationObj(closed.get(), "On", {}, false);
    RelationButton(r, "btn_Confirm", "Txt_Confirm", w, &UIRelationArenaSecretNum::OnClick_Confirm, {-100, -80, 0});
    RelationButton(r, "btn_Cancel", "Txt_Cancel", w, &UIRelationArenaSecretNum::OnClick_Cancel, {100, -80, 0});
    RelationButton(r, "btn_Exit", "X", w, &UIRelationArenaSecretNum::OnClick_Cancel, {300, 160, 0}, 50);
}

// A template because the two offer screens have the same portraits, names, room mark and gauge but
// are separate classes. The component must already be added, since its fields are filled here, and
// the buttons are left to the caller.
template <class T>
void BuildMatchingCommon(GameObject& root, T* w) {
    GameObject* r = &root;
    RelationBackKey(root, kMatchingBackDepth);
    w->tex_MyPortrait = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(r, "tex_MyPortrait", 90, 90, 2), {-250, 170, 0}));
    w->tex_EnemyPortrait = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(r, "tex_EnemyPortrait", 90, 90, 2), {250, 170, 0}));
    w->label_MyName = RelationText(r, "label_MyName", {-250, 100, 0}, 20);
    w->label_EnemyName = RelationText(r, "label_EnemyName", {250, 100, 0}, 20);
    w->label_Notice = RelationText(r, "label_Notice", {0, 40, 0});
    w->spr_Room = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(r, "spr_Room", "", 36, 36, 2), {-60, 0, 0}));
    w->label_Room = RelationText(r, "label_Room", {20, 0, 0});
    w->label_Time = RelationText(r, "label_Time", {0, -40, 0});
    w->progress_Time = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(r, "progress_Time", 300), {0, -60, 0}));
}

void BuildReady(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 368);
    UILayout::DimmedWindow(root, 860, 500);
    RelationBackKey(root, kReadyBackDepth);
    auto* w = root.AddComponent<UIRelationArenaReady>();
    GameObject* r = &root;
    w->tex_Portrait = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(r, "tex_Portrait", 90, 90, 2), {-250, 60, 0}));
    w->spr_Room = engine::Ref<engine::ui::UISprite>(Build::At(Build::Sprite(r, "spr_Room", "", 36, 36, 2), {-60, 120, 0}));
    w->label_Room = RelationText(r, "label_Room", {20, 120, 0}, 18);
    w->label_Name = RelationText(r, "label_Name", {0, 60, 0}, 20);
    w->label_Time = RelationText(r, "label_Time", {0, 0, 0});
    w->progress_Time = engine::Ref<engine::ui::UIProgressBar>(Build::At(Build::ProgressBar(r, "progress_Time", 300), {0, -20, 0}));
    RelationButton(r, "btn_Invite", "Txt_Btn_Invite", w, &UIRelationArenaReady::OnClick_Invite, {-100, -120, 0});
    RelationButton(r, "btn_Cancel", "Txt_Cancel", w, &UIRelationArenaReady::OnClick_Cancel, {100, -120, 0});
    RelationButton(r, "btn_Exit", "X", w, &UIRelationArenaReady::OnClick_Cancel, {400, 220, 0}, 50);
}

void BuildMatching(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 385);
    UILayout::DimmedWindow(root, 860, 500);
    auto* w = root.AddComponent<UIRelationArenaMatching>();
    BuildMatchingCommon(root, w);
    GameObject* r = &root;
    RelationButton(r, "toggle_State", "Txt_Ui_Refuse", w, &UIRelationArenaMatching::OnClick_RefuseToggle, {-250, -120, 0});
    w->btn_Accept = RelationButton(r, "btn_Accept", "Txt_Btn_Accept", w, &UIRelationArenaMatching::OnClick_Accept, {0, -120, 0});
    // Lies exactly over the accept button with the same caption. While refusal is ticked it takes
    // that button's place, and a press only explains why accepting is not possible.
    w->btn_AcceptOff = RelationButton(r, "btn_AcceptOff", "Txt_Btn_Accept", w, &UIRelationArenaMatching::OnClick_AcceptOff, {0, -120, 0});
    w->btn_AcceptOff->SetActive(false);
    RelationButton(r, "btn_Cancel", "Txt_Cancel", w, &UIRelationArenaMatching::OnClick_Cancel, {200, -120, 0});
    RelationButton(r, "btn_Exit", "X", w, &UIRelationArenaMatching::OnClick_Cancel, {400, 220, 0}, 50);
}

void BuildMatchingSimple(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 385);
    UILayout::DimmedWindow(root, 860, 500);
    auto* w = root.AddComponent<UIRelationArenaMatching_Simple>();
    BuildMatchingCommon(root, w);
    RelationButton(&root, "btn_Exit", "X", w, &UIRelationArenaMatching_Simple::OnClick_Exit, {400, 220, 0}, 50);
}

}  // namespace

// Ties each class to the builder that makes its object. The row is registered like the windows
// because the scroll view creates its items from the row's Attribute names.
TOV_UI_POPUP_TEMPLATE(UIListItem_RelationArenaWaitingList, BuildRelationRow);
TOV_UI_POPUP_TEMPLATE(UIRelationArenaWaitingListPopup, BuildWaitingList);
TOV_UI_POPUP_TEMPLATE(UIRelationArenaSecretNum, BuildSecretNum);
TOV_UI_POPUP_TEMPLATE(UIRelationArenaReady, BuildReady);
TOV_UI_POPUP_TEMPLATE(UIRelationArenaMatching, BuildMatching);
TOV_UI_POPUP_TEMPLATE(UIRelationArenaMatching_Simple, BuildMatchingSimple);

TOV_CONTENT_SCREEN("UIRelationArenaWaitingListPopup", [] { return UIRelationArenaWaitingListPopup::GetActive(); });
TOV_CONTENT_SCREEN("UIRelationArenaSecretNum", [] { return UIRelationArenaSecretNum::GetActive(); });
// The strings are the names by which these handlers are called, so they must match the sender
// letter for letter, odd spellings included. SetActive(true) comes before GetInst so that there is
// an instance to initialize.
TOV_CONTENT_CALL("UIRelationArenaWaitingListPopup.Initialize", [](const RelationJson&) {
    UIRelationArenaWaitingListPopup::SetActive(true);
    if (auto* w = UIRelationArenaWaitingListPopup::GetInst()) w->Initialize();
});
TOV_CONTENT_CALL("UIRelationArenaWaitingListPopup.RecvRefesh", [](const RelationJson&) {
    if (auto* w = RelationOpen<UIRelationArenaWaitingListPopup>()) w->RecvRefesh();
});
TOV_CONTENT_CALL("UIRelationArenaWaitingListPopup.SetCurrentList", [](const RelationJson&) {
    if (auto* w = RelationOpen<UIRelationArenaWaitingListPopup>()) {
        // SetCurrentList only rebuilds the vector. Without UpdateScrollView after it, the scroll
        // view would keep the old row count and show old rows.
        w->SetCurrentList();
        w->UpdateScrollView();
    }
});
TOV_CONTENT_CALL("UIRelationArenaWaitingListPopup.InviteUpdate", [](const RelationJson&) {
    if (auto* w = RelationOpen<UIRelationArenaWaitingListPopup>()) w->InviteUpdate();
});
TOV_CONTENT_CALL("UIRelationArenaWaitingListPopup.Close", [](const RelationJson&) {
    if (UIRelationArenaWaitingListPopup::GetActive()) UIRelationArenaWaitingListPopup::SetActive(false);
});
TOV_CONTENT_CALL("UIRelationArenaSecretNum.RecvMakeRoom", [](const RelationJson& open) {
    // Only a real boolean is taken from the message; a missing or differently typed value counts
    // as a public room.
    if (auto* w = RelationOpen<UIRelationArenaSecretNum>()) w->RecvMakeRoom(open && open->IsBool() ? open->b() : true);
});
TOV_CONTENT_CALL("UIRelationArenaSecretNum.Close", [](const RelationJson&) {
    if (UIRelationArenaSecretNum::GetActive()) UIRelationArenaSecretNum::SetActive(false);
});
TOV_CONTENT_CALL("UIRelationArenaReady.Close", [](const RelationJson&) {
    if (UIRelationArenaReady::GetActive()) UIRelationArenaReady::SetActive(false);
});
TOV_CONTENT_CALL("UIRelationArenaMatching.InitialIze", [](const RelationJson&) {
    UIRelationArenaMatching::SetActive(true);
    if (auto* w = UIRelationArenaMatching::GetInst()) w->InitialIze();
});
TOV_CONTENT_CALL("UIRelationArenaMatching_Simple.InitialIze", [](const RelationJson&) {
    UIRelationArenaMatching_Simple::SetActive(true);
    if (auto* w = UIRelationArenaMatching_Simple::GetInst()) w->InitialIze();
});
// The match push stops both offers' count-downs.
TOV_CONTENT_CALL("UIRelationArenaMatching.StopTimers", [](const RelationJson&) {
    // Both forms are tried because either may be showing; a closed one is passed over by
    // RelationOpen.
    if (auto* w = RelationOpen<UIRelationArenaMatching>()) w->StopTimer();
    if (auto* w = RelationOpen<UIRelationArenaMatching_Simple>()) w->StopTimer();
});
TOV_CONTENT_CALL("UIRelationArenaMatching.Close", [](const RelationJson&) {
    if (UIRelationArenaMatching::GetActive()) UIRelationArenaMatching::SetActive(false);
});
TOV_CONTENT_CALL("UIRelationArenaMatching_Simple.Close", [](const RelationJson&) {
    if (UIRelationArenaMatching_Simple::GetActive()) UIRelationArenaMatching_Simple::SetActive(false);
});

// ---- shared rules ----------------------------------------------------------------------------------------

namespace RelationArenaScreens {

// Builds the visible list for a tab as a new vector, so the shared lists are not changed by
// filtering or sorting. Null entries and blocked users are dropped first, then the name search and
// the friend or guild filter apply together, so a row must pass both.
std::vector<Player> Rows(Tab tab, Search type, const std::string& searchText, bool isSearch) {
    const auto& source = tab == Tab::Wating ? RAState::PlayerList : RAState::InviteNfyList;
    std::vector<Player> out;
    if (!source) return out;
    // Both the needle and the names are lowered, so \"ann\" finds \"Joanna\". An empty needle
    // matches any name.
    const std::string needle = RelationLower(searchText);
    const auto& mine = RAState::MyPlayerData;
    const int32_t ownGuild = mine && mine->guild ? mine->guild->guildId : 0;
    for (const auto& p : *source) {
        if (!p || RAState::IsBlockUser(UserOf(p))) continue;
        if (isSearch && RelationLower(p->user ? p->user->name : std::string()).find(needle) == std::string::npos) continue;
        if (type == Search::Friend && !p->isFriend) continue;
        // A user without a guild has ownGuild 0 and gets no rows under the guild filter. Without
        // the test for less than 1, players whose guild id is also 0 would match.
        if (type == Search::Guild && (ownGuild < 1 || !p->guild || p->guild->guildId != ownGuild)) continue;
        out.push_back(p);
    }
    if (tab == Tab::Invite)
        std::stable_sort(out.begin(), out.end(), [](const Player& a, const Player& b) {
            return RAState::GetInviteUserTime(UserOf(a)) > RAState::GetInviteUserTime(UserOf(b));
        });
    return out;
}

// Drops fractions and never goes below zero: 4.9 seconds left gives 4, and 0.9 gives 0. Timers
// that test left > 0 therefore treat the last part of a second as already over.
int32_t SecondsLeft(base::DateTime end) {
    const double left = (end - RelationNow()).TotalSeconds();
    return left > 0 ? static_cast<int32_t>(left) : 0;
}

// The end time stored with the player wins over a fresh count, so reopening a screen does not
// lengthen the wait. MinValue means that none is set, and only then is the end reckoned from now.
base::DateTime EndOf(int32_t seconds, const Player& own) {
    if (own && own->endTime != base::DateTime::MinValue()) return own->endTime;
    return RelationNow().AddSeconds(seconds);
}

}  // namespace RelationArenaScreens

using RelationTab = RelationArenaScreens::Tab;
using RelationSearch = RelationArenaScreens::Search;

// ---- the waiting list's row ------------------------------------------------------------------------------

void UIListItem_RelationArenaWaitingList::Initialize(const RelationArenaScreens::Player& entry, RelationTab tab) {
    if (!entry) return;
    player = entry;
    toogleTab = tab;
    if (entry->user) UnitIconWidgets::SetPortraitIcon(tex_Portrait.get(), entry->user->portrait, false);
    RelationSet(label_Name, NameOf(entry));
    // A guild id below 1 counts as no guild, and the row then shows a dash.
    const bool guild = entry->guild && entry->guild->guildId >= 1;
    RelationSet(label_GuildName, guild ? engine::ui::UILabel::EscapeSymbols(entry->guild->guildName) : "-");
    const auto deck = entry->user ? entry->user->userDeck : nullptr;
    RelationSet(label_BattlePower, CFunc::T(deck ? qoDB::ArenaDeckPower::Of(deck->Units, deck->Skills, false) : 0, true));
    if (RAState::MemberType == RAState::kJoin) {
        SetButtonState();
        RelationSet(label_Inviting, RelationKey("Txt_Ui_Waiting"));
        RelationShow(ArenaGo(spr_Room ? spr_Room->gameObject() : nullptr), true);
        if (spr_Room) spr_Room->set_spriteName(entry->isLock ? "Icon_Lock02" : "Icon_Lock03");
        // Sets the acceptance gauge now and not at the next tick. The result can be ignored: if
        // the invitation has run out, the popup's next InviteTimer gets true from this row again
        // and rebuilds the list.
        AcceptTimer();
    } else if (RAState::MemberType == RAState::kMakeRoom) {
        SetButtonState();
        RelationSet(label_Inviting, RelationKey("Txt_Btn_Inviting"));
        RelationShow(ArenaGo(spr_Room ? spr_Room->gameObject() : nullptr), false);
    }
}

// Chooses the buttons from the role, the tab and whether an invitation to or from this player is
// live. An owner sees Invite or Inviting. A joiner sees Challenge or Inviting on the waiting tab,
// and on the invitation tab only Accept while the invitation is live.
void UIListItem_RelationArenaWaitingList::SetButtonState() {
    const bool live = RAState::IsInviteUser(UserOf(player));
    if (RAState::MemberType == RAState::kMakeRoom) {
        RelationShow(btn_DualChallenge, false);
        RelationShow(btn_Invite, !live);
        RelationShow(btn_Inviting, live);
        return;
    }
    const bool waiting = toogleTab == RelationTab::Wating;
    RelationShow(btn_DualChallenge, !live && waiting);
    RelationShow(btn_Invite, false);
    RelationShow(btn_Inviting, live && waiting);
    // An invitation received: its acceptance while it is live.
    RelationShow(btn_Accept, live && !waiting);
}

// The invitation is recorded at once, without waiting for a reply. It must be recorded before
// SetButtonState, which looks it up to swap Invite for Inviting; InviteTimer then fills the
// count-down straight away instead of up to a second later.
void UIListItem_RelationArenaWaitingList::OnClick_Invite() {
    SocketManager* m = RelationSocket();
    if (!m || !player || RAState::MemberType != RAState::kMakeRoom) return;
    BattleContent::SendRelationInvite(*m, UserOf(player));
    RAState::InsertInviteUser(UserOf(player), RAState::FriendlyArenaAcceptWaitingTime());
    SetButtonState();
    InviteTimer();
}

void UIListItem_RelationArenaWaitingList::OnClick_Challenge() {
    SocketManager* m = RelationSocket();
    if (!m || !player || RAState::MemberType != RAState::kJoin) return;
    // A private room takes only invited users, so the request is not sent and no pending entry is
    // recorded.
    if (player->isLock) return SocketRequestsDetail::Toast(RelationKey("Txt_Msg_Private_Invite_User_Only"));
    BattleContent::SendRelationEnter(*m, UserOf(player), player->ticketId);
    RAState::InsertInviteUser(UserOf(player), RAState::FriendlyArenaAcceptWaitingTime());
    SetButtonState();
    InviteTimer();
}

void UIListItem_RelationArenaWaitingList::OnClick_Accept() {
    SocketManager* m = RelationSocket();
    // The invitation must still be live when pressed, because the button is only hidden at the
    // next tick after it runs out.
    if (!m || !player || RAState::MemberType != RAState::kJoin || !RAState::IsInviteUser(UserOf(player))) return;
    BattleContent::SendRelationInviteAccept(*m, UserOf(player), player->ticketId);
}

void UIListItem_RelationArenaWaitingList::InviteTimer() {
    const int64_t id = UserOf(player);
    // MinValue means there is no invitation for this player. Leaving here keeps ordinary rows from
    // redoing their buttons every second.
    if (!player || RAState::GetInviteUserTime(id) == base::DateTime::MinValue()) return;
    const int32_t left = RelationArenaScreens::SecondsLeft(RAState::GetInviteUserTime(id));
    if (RAState::IsInviteUser(id) && left > 0) {
        if (progress_Inviting) progress_Inviting->set_value(InviteShare(left));
        RelationSet(label_InviteTime, ColonSeconds(left));
        return;
    }
    // Time is up: the entry is removed before the buttons are chosen again, so that Invite or
    // Challenge can come back.
    RAState::RemoveInviteUser(id);
    SetButtonState();
}

// Returns true when a received invitation has run out and was taken off the shared list, which
// tells the popup to rebuild. It returns false for an owner, for the waiting tab and while time is
// left.
bool UIListItem_RelationArenaWaitingList::AcceptTimer() {
    if (!player || RAState::MemberType != RAState::kJoin || toogleTab != RelationTab::Invite) return false;
    const int64_t id = UserOf(player);
    // The row's InviteTimer runs just before this and may already have removed the entry. The code
    // below handles that too, since a player who is no longer an invited user goes on to the
    // removal.
    const int32_t left = RelationArenaScreens::SecondsLeft(RAState::GetInviteUserTime(id));
    if (RAState::IsInviteUser(id) && left > 0) {
        if (progress_Accept) progress_Accept->set_value(InviteShare(left));
        RelationSet(label_AcceptTime, ColonSeconds(left));
        return false;
    }
    if (progress_Accept) progress_Accept->set_value(0.0f);
    RelationSet(label_AcceptTime, "00:00");
    RAState::RemoveInviteUser(id);
    if (RAState::InviteNfyList) {
        auto& list = *RAState::InviteNfyList;
        // Removes by pointer, so only this very entry goes and not another from the same user. The
        // popup's curUserList is a separate vector and keeps the row until it is rebuilt.
        list.erase(std::remove(list.begin(), list.end(), player), list.end());
    }
    return true;
}

// ---- the waiting list ------------------------------------------------------------------------------------

void UIRelationArenaWaitingListPopup::Initialize() {
    // Kept as a format string; RefreshTimer puts the seconds into it at each tick.
    refreshTimeText = RelationKey("Txt_Refresh") + " " + RelationKey("Lab_Time_S");
    currentSearchToggleType = RelationSearch::All;
    RelationSet(label_SearchType, RelationKey("Txt_Enum_All"));
    RelationShow(btn_Refresh, true);
    RelationShow(btn_RefreshOff, false);
    SetCurrentList();
    if (UIScrollView3* list = list_Users.get()) {
        list->SetPrefab(UIListItem_RelationArenaWaitingList::Attribute.bundleType,
                          UIListItem_RelationArenaWaitingList::Attribute.templateName);
        // The callback outlives this method, so it holds a Ref and tests it before use instead of
        // keeping a bare pointer to the popup.
        engine::Ref<UIRelationArenaWaitingListPopup> self(this);
        list->Initialize(static_cast<int32_t>(curUserList.size()), [self](UIScrollView3Item* item) {
            if (auto* w = self.get()) w->FillRow(item);
        });
        list->ResetPosition();
    }
    RelationShow(obj_Empty, curUserList.empty());
    // Stopping the timer before starting it means a second Initialize leaves one timer running and
    // not two.
    CancelInvoke("InviteTimer");
    InvokeRepeating("InviteTimer", 1.0f, 1.0f);
    remainRunning = false;
    CancelInvoke("RemainTimer");
    // Only a joiner's waiting time runs here. An owner's time is counted by the ready screen,
    // which also sends the cancel when it ends.
    if (RAState::MemberType == RAState::kJoin) {
        remainMaxTime = RelationArenaScreens::EndOf(RAState::FriendlyArenaMatchingTime(), RAState::MyPlayerData);
        remainRunning = true;
        InvokeRepeating("RemainTimer", 1.0f, 1.0f);
    }
    RelationShow(btn_MakeRoom, RAState::MemberType == RAState::kJoin);
    InviteUpdate();
}

void UIRelationArenaWaitingListPopup::SetCurrentList() {
    curUserList = RelationArenaScreens::Rows(currentToggle, currentSearchToggleType, searchText, isSearch);
}

void UIRelationArenaWaitingListPopup::UpdateScrollView() {
    if (UIScrollView3* list = list_Users.get()) {
        // The new size must be set before UpdateItems, so the items are filled for the list as it
        // now is.
        list->totalSize = static_cast<int32_t>(curUserList.size());
        list->UpdateItems();
    }
    RelationShow(obj_Empty, curUserList.empty());
}

void UIRelationArenaWaitingListPopup::FillRow(UIScrollView3Item* item) {
    // An index outside the current list is ignored, so an item asked for after the list has shrunk
    // does not read past its end.
    if (!item || item->Index < 0 || item->Index >= static_cast<int32_t>(curUserList.size())) return;
    if (auto* row = item->GetComponent<UIListItem_RelationArenaWaitingList>())
        row->Initialize(curUserList[static_cast<size_t>(item->Index)], currentToggle);
}

void UIRelationArenaWaitingListPopup::RecvRefesh() {
    SetCurrentList();
    UpdateScrollView();
    RelationShow(btn_Refresh, false);
    RelationShow(btn_RefreshOff, true);
    // The timer starts without delay and counts down before it shows, so the label runs 4, 3, 2,
    // 1. At 0 the button returns, about four seconds after the reply.
    refreshTime = 5;
    CancelInvoke("RefreshTimer");
    InvokeRepeating("RefreshTimer", 0.0f, 1.0f);
}

void UIRelationArenaWaitingListPopup::RefreshTimer() {
    --refreshTime;
    RelationSet(label_Refresh, AdventureUi::Format(refreshTimeText, refreshTime));
    if (refreshTime < 1) {
        RelationShow(btn_Refresh, true);
        RelationShow(btn_RefreshOff, false);
    }
    // One more tick, at -1, ends the timer. By then the label is hidden along with its parent, so
    // that value is not seen.
    if (refreshTime < 0) CancelInvoke("RefreshTimer");
}

// The red mark looks at the whole invitation list except blocked users, whatever tab, search or
// filter is chosen. The rows are rebuilt only if the invitation tab is open.
void UIRelationArenaWaitingListPopup::InviteUpdate() {
    bool any = false;
    if (RAState::InviteNfyList)
        for (const auto& p : *RAState::InviteNfyList) any = any || (p && !RAState::IsBlockUser(UserOf(p)));
    RelationShow(obj_InviteRed, any);
    if (currentToggle == RelationTab::Invite) {
        SetCurrentList();
        UpdateScrollView();
    }
}

void UIRelationArenaWaitingListPopup::InviteTimer() {
    UIScrollView3* list = list_Users.get();
    if (!list) return;
    bool changed = false;
    for (const auto& ref : list->items) {
        UIScrollView3Item* item = ref.get();
        // Inactive items are skipped because they may still hold a player from an earlier fill.
        if (!item || !item->gameObject()->activeSelf()) continue;
        if (auto* row = item->GetComponent<UIListItem_RelationArenaWaitingList>()) {
            row->InviteTimer();
            // AcceptTimer stands on the left so that it runs for every active row. With changed
            // first, the || would skip the remaining rows after the first expiry.
            changed = row->AcceptTimer() || changed;
        }
    }
    // Rebuilding waits until the loop is done, since updating the scroll view refills the very
    // items being walked.
    if (changed) {
        SetCurrentList();
        InviteUpdate();
        UpdateScrollView();
    }
}

// The flag is cleared before the request, so the time-out cancel goes out once. Nothing is sent
// once the state has reached kMatch. The first argument is true here, where time ran out, and
// false where the user leaves.
void UIRelationArenaWaitingListPopup::RemainTimer() {
    if (!remainRunning || RelationNow() <= remainMaxTime) return;
    remainRunning = false;
    CancelInvoke("RemainTimer");
    if (RAState::State < RAState::kMatch)
        if (SocketManager* m = RelationSocket()) m->SendRelationCancelRoom(true, false);
}

void UIRelationArenaWaitingListPopup::OnClick_Toggle(RelationTab tab) {
    currentToggle = tab;
    SetCurrentList();
    UpdateScrollView();
}

void UIRelationArenaWaitingListPopup::OnClick_SearchType(RelationSearch type) {
    currentSearchToggleType = type;
    RelationSet(label_SearchType, RelationKey(type == RelationSearch::All ? "Txt_Enum_All" : type == RelationSearch::Friend ? "Txt_Friend" : "Txt_Guild"));
    SetCurrentList();
    UpdateScrollView();
}

void UIRelationArenaWaitingListPopup::OnClick_Search() {
    if (searchText.empty()) {
        isSearch = false;
    } else {
        // Looks through the whole tab without the friend or guild filter. So if the name exists
        // but the filter hides it, the list comes out empty with no toast; the toast means that
        // nobody on the tab has it.
        const auto all = RelationArenaScreens::Rows(currentToggle, RelationSearch::All, std::string(), false);
        if (all.empty()) {
            isSearch = false;
        } else {
            const std::string needle = RelationLower(searchText);
            const bool found = std::any_of(all.begin(), all.end(), [&](const RelationArenaScreens::Player& p) {
                return RelationLower(p->user ? p->user->name : std::string()).find(needle) != std::string::npos;
            });
            if (!found) SocketRequestsDetail::Toast(RelationKey("Txt_Msg_No_Search_Result_Try_Again"));
            // Set even when nothing was found, so the list empties and the no-result text appears.
            // With an empty text or an empty tab the search is switched off instead.
            isSearch = true;
        }
    }
    SetCurrentList();
    UpdateScrollView();
}

void UIRelationArenaWaitingListPopup::OnClick_Refresh() {
    // The button is inactive during the wait after a refresh, so a call in that time sends
    // nothing.
    if (!btn_Refresh || !btn_Refresh->activeSelf()) return;
    if (SocketManager* m = RelationSocket()) BattleContent::SendRealationRefreshMember(*m, false);
}

void UIRelationArenaWaitingListPopup::OnClick_MakeRoom() {
    UIRelationArenaSecretNum::SetActive(true);
}

void UIRelationArenaWaitingListPopup::OnClick_Exit() {
    // A joiner leaves the list; an owner's room stays.
    if (RAState::MemberType == RAState::kJoin)
        if (SocketManager* m = RelationSocket()) m->SendRelationCancelRoom(false, false);
    Close();
}

bool UIRelationArenaWaitingListPopup::EscapeCloseEvent() {
    if (RAState::MemberType == RAState::kJoin)
        if (SocketManager* m = RelationSocket()) m->SendRelationCancelRoom(false, false);
    return true;
}

void UIRelationArenaWaitingListPopup::OnDestroyAfter() {
    // The base class goes first. CancelInvoke without a name then stops all the timers of this
    // popup, and the cleared flag makes RemainTimer do nothing if it is still called.
    UIPopupBase_::OnDestroyAfter();
    CancelInvoke();
    remainRunning = false;
    curUserList.clear();
}

// ---- room creation and the owner's room ---------------------------------------------------------------

void UIRelationArenaSecretNum::OnClick_Open() {
    openChosen = true;
    RelationShow(obj_OpenOn, true);
    RelationShow(obj_ClosedOn, false);
}

void UIRelationArenaSecretNum::OnClick_Closed() {
    openChosen = false;
    RelationShow(obj_OpenOn, false);
    RelationShow(obj_ClosedOn, true);
}

void UIRelationArenaSecretNum::OnClick_Confirm() {
    // Only sends the choice. The window stays open until RecvMakeRoom, so without a reply the user
    // can press again.
    if (SocketManager* m = RelationSocket()) BattleContent::SendRelationMakeRoom(*m, openChosen);
}

void UIRelationArenaSecretNum::RecvMakeRoom(bool isOpen) {
    // Swaps both windows for the owner's room. After Close the method uses only its parameter and
    // other screens' static calls, not its own fields.
    Close();
    if (UIRelationArenaWaitingListPopup::GetActive()) UIRelationArenaWaitingListPopup::SetActive(false);
    UIRelationArenaReady::SetActive(true);
    if (auto* r = UIRelationArenaReady::GetInst()) r->Initialize(isOpen);
}

void UIRelationArenaReady::Initialize(bool isOpen) {
    RoomCondition(spr_Room.get(), label_Room, !isOpen);
    if (const auto& mine = RAState::MyPlayerData) {
        RelationSet(label_Name, NameOf(mine));
        RelationPortrait(tex_Portrait, PortraitOf(mine));
    }
    // The start is read before EndOf reads the clock again, so a new 60 second wait gives slightly
    // over 60 and truncates to 60. Read afterwards, it could give 59.99 and lose a second.
    const base::DateTime start = RelationNow();
    remainMaxTime = RelationArenaScreens::EndOf(RAState::FriendlyArenaMatchingTime(), RAState::MyPlayerData);
    // The length is fixed once, as the gauge needs a constant total. If the stored end time has
    // already passed it is 0, and ReadyTimer then leaves the gauge alone instead of dividing by
    // it.
    totalSeconds = std::max(0, static_cast<int32_t>((remainMaxTime - start).TotalSeconds()));
    running = true;
    CancelInvoke("ReadyTimer");
    InvokeRepeating("ReadyTimer", 0.0f, 1.0f);
}

void UIRelationArenaReady::ReadyTimer() {
    if (!running) return;
    if (RelationNow() > remainMaxTime) {
        running = false;
        CancelInvoke("ReadyTimer");
        if (RAState::State < RAState::kMatch)
            if (SocketManager* m = RelationSocket()) m->SendRelationCancelRoom(true, false);
        return;
    }
    const int32_t left = RelationArenaScreens::SecondsLeft(remainMaxTime);
    RelationSet(label_Time, ColonSeconds(left));
    // Shows the share of time used, unlike the invitation gauge that shows what is left: with 60
    // in total and 45 left it stands at 0.25.
    if (progress_Time && totalSeconds > 0)
        progress_Time->set_value(std::clamp(static_cast<float>(totalSeconds - left) / static_cast<float>(totalSeconds), 0.0f, 1.0f));
}

void UIRelationArenaReady::OnClick_Invite() {
    // Sends the same request as the list's refresh button, but with its flag set to true.
    if (SocketManager* m = RelationSocket()) BattleContent::SendRealationRefreshMember(*m, true);
}

void UIRelationArenaReady::OnClick_Cancel() {
    // The exit reply closes the room.
    if (RAState::State < RAState::kMatch)
        if (SocketManager* m = RelationSocket()) m->SendRelationCancelRoom(false, false);
}

bool UIRelationArenaReady::EscapeCloseEvent() {
    OnClick_Cancel();
    return true;
}

void UIRelationArenaReady::OnDestroyAfter() {
    UIPopupBase_::OnDestroyAfter();
    running = false;
    CancelInvoke();
}

// ---- the match offer ---------------------------------------------------------------------------------

template <class T>
bool UIRelationArenaMatchingBase<T>::InitialIzeCommon(const std::string& myName, int32_t myPortrait) {
    const auto& mine = RAState::MyPlayerData;
    const auto& enemy = RAState::EnemyPlayerData;
    // Both players must be known. On false nothing has been changed and the caller must not start
    // its timer.
    if (!mine || !enemy) return false;
    RelationSet(label_MyName, myName);
    RelationPortrait(tex_MyPortrait, myPortrait);
    RelationSet(label_EnemyName, NameOf(enemy));
    RelationPortrait(tex_EnemyPortrait, PortraitOf(enemy));
    RelationSet(label_Notice, AdventureUi::Format(RelationKey("Txt_Ui_Msg_Proceed_Friendly_Arena"), NameOf(enemy)));
    // The lock belongs to whoever made the room: the other player if this user joined, otherwise
    // this user.
    const bool closed = RAState::MemberType == RAState::kJoin ? enemy->isLock : mine->isLock;
    RoomCondition(spr_Room.get(), label_Room, closed);
    remainMaxTime = RelationNow().AddSeconds(RAState::readyRemainTime);
    totalSeconds = std::max(0, RAState::readyRemainTime);
    running = true;
    return true;
}

// Returns false only on the tick where time runs out, so the caller's time-out steps run once. A
// stopped offer returns true, because being stopped is not the same as running out; callers test
// running themselves to end the timer.
template <class T>
bool UIRelationArenaMatchingBase<T>::Tick() {
    if (!running) return true;
    if (RelationNow() >= remainMaxTime) {
        running = false;
        return false;
    }
    const int32_t left = RelationArenaScreens::SecondsLeft(remainMaxTime);
    RelationSet(label_Time, AdventureUi::Format(RelationKey("Lab_Time_S"), left));
    if (progress_Time && totalSeconds > 0)
        progress_Time->set_value(std::clamp(static_cast<float>(totalSeconds - left) / static_cast<float>(totalSeconds), 0.0f, 1.0f));
    return true;
}

void UIRelationArenaMatching::InitialIze() {
    const auto& mine = RAState::MyPlayerData;
    // NameOf and PortraitOf accept a missing player, so the null test can be left to
    // InitialIzeCommon.
    if (!InitialIzeCommon(NameOf(mine), PortraitOf(mine))) return;
    isRefuse = false;
    RelationShow(btn_Accept, true);
    RelationShow(btn_AcceptOff, false);
    CancelInvoke("MatchingTimer");
    InvokeRepeating("MatchingTimer", 0.0f, 1.0f);
}

void UIRelationArenaMatching::MatchingTimer() {
    // StopTimer can end the offer from outside between ticks; the repeating call is then ended
    // here without the time-out steps.
    if (!running) return CancelInvoke("MatchingTimer");
    if (!Tick()) {
        CancelInvoke("MatchingTimer");
        AutoCancel();
    }
}

// Only changes which accept button shows. The block request is sent later, when the offer is
// cancelled or runs out.
void UIRelationArenaMatching::OnClick_RefuseToggle() {
    isRefuse = !isRefuse;
    RelationShow(btn_Accept, !isRefuse);
    RelationShow(btn_AcceptOff, isRefuse);
}

void UIRelationArenaMatching::OnClick_Accept() {
    SocketManager* m = RelationSocket();
    const auto& enemy = RAState::EnemyPlayerData;
    if (!m || !enemy) return;
    // A joiner accepts the owner's invitation, while an owner confirms the joiner's entry. Both
    // requests name the other player and that player's ticket.
    if (RAState::MemberType == RAState::kJoin)
        BattleContent::SendRelationInviteAccept(*m, UserOf(enemy), enemy->ticketId);
    else
        BattleContent::SendRelationEnterConfirm(*m, UserOf(enemy), enemy->ticketId);
}

void UIRelationArenaMatching::OnClick_AcceptOff() {
    SocketRequestsDetail::Toast(RelationKey("Txt_Msg_Remove_Reject_Checkbox_Try_Again"));
}

void UIRelationArenaMatching::OnClick_Cancel() {
    SocketManager* m = RelationSocket();
    if (!m) return;
    // With refusal ticked, the other player is blocked first and the match is cancelled after
    // that. A missing enemy skips the block but still sends the cancel.
    if (isRefuse && RAState::EnemyPlayerData) BattleContent::SendRelationBlockAdd(*m, UserOf(RAState::EnemyPlayerData));
    // The refusal push closes the screen.
    BattleContent::SendRelationMatchReadyCancel(*m);
}

bool UIRelationArenaMatching::EscapeCloseEvent() {
    OnClick_Cancel();
    return true;
}

// Runs when the offer's time is up. A ticked refusal still blocks the other player, but no cancel
// is sent and the screen closes itself.
void UIRelationArenaMatching::AutoCancel() {
    if (isRefuse && RAState::EnemyPlayerData)
        if (SocketManager* m = RelationSocket()) BattleContent::SendRelationBlockAdd(*m, UserOf(RAState::EnemyPlayerData));
    Close();
}

void UIRelationArenaMatching_Simple::InitialIze() {
    const qoTables* t = RPro::LT();
    // The name and portrait come from the user's own tables and not from MyPlayerData, though
    // InitialIzeCommon still needs MyPlayerData to be present. Without tables the name is empty
    // and the portrait is 0.
    const std::string name = t && t->Userinfo ? engine::ui::UILabel::EscapeSymbols(t->Userinfo->NickName) : std::string();
    if (!InitialIzeCommon(name, t && t->Userinfo ? t->Userinfo->Portrait : 0)) return;
    CancelInvoke("MatchingTimer");
    InvokeRepeating("MatchingTimer", 0.0f, 1.0f);
}

void UIRelationArenaMatching_Simple::MatchingTimer() {
    if (!running) return CancelInvoke("MatchingTimer");
    // On time-out the toast goes first and then the screen closes.
    if (!Tick()) {
        CancelInvoke("MatchingTimer");
        OnClick_Exit();
        Close();
    }
}

void UIRelationArenaMatching_Simple::OnClick_Exit() {
    SocketRequestsDetail::Toast(
        AdventureUi::Format(RelationKey("Txt_Msg_Battle_Request_Rejected"), NameOf(RAState::EnemyPlayerData)));
}

// The base class's methods are defined in this source file and not in the header, so both forms
// are instantiated here, after the definitions, to give the linker their code. Another screen
// built on the base needs its own line.
template class UIRelationArenaMatchingBase<UIRelationArenaMatching>;
template class UIRelationArenaMatchingBase<UIRelationArenaMatching_Simple>;
