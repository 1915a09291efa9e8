/*
 * Runs the friends window with its three tabs: friend list, search for new friends and received
 * requests. Choosing a tab only records it and sends a request; the reply comes back through a
 * named content call to InitScrollData, and SetList then rebuilds the rows from the lists in
 * qoTables. The same rebuild refreshes currencies, badges and the bottom buttons.
 * currentToggleType links request and reply, so it has to be set before the request goes out. A
 * repeating timer keeps the refresh button locked for a few seconds after use.
 */
#include "screens/lobby/UICommunityPopup.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/CsFormat.h"
#include "flow/Managers.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "net/ContentRequests.h"
#include "net/FriendRequests.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "state/EventManager.h"
#include "state/RPro.h"
#include "state/SocialRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;
using Tab = UICommunityPopup::CommunityToggle;

// Makes OnTimerCheck callable by name, which InvokeRepeating and CancelInvoke below rely on. A
// rename has to change those strings too.
TOV_REGISTER_CALL(UICommunityPopup, OnTimerCheck);

namespace {

int32_t Config(std::string_view key) {
    return static_cast<int32_t>(ConfigDataBase::I().GetConfigData(key));
}
// The amount of a currency the player holds less what queued gain steps will still add.
int64_t Shown(EUtil::CurrencyType type) {
    // Without tables or user data the amount counts as 0.
    qoTables* t = RPro::LT();
    int64_t n = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(type) : 0;
    // Gains still queued are already part of the total, so they are taken off until their step has
    // run: 1500 held with 200 queued shows 1300.
    if (Managers::IsInstance())
        if (EventManager* events = Managers::I()->EventMgr()) n -= events->GetAddResourceEventTotalCount(type);
    // The queue may hold more than the total, and the display must not go below zero.
    return std::max<int64_t>(n, 0);
}
// Puts a comma before each digit that has a multiple of three digits from itself to the end. For
// 1234567 that is so at i = 1 with 6 left and at i = 4 with 3 left, giving 1,234,567. It expects
// no minus sign, and Shown never returns a negative number.
std::string Thousands(int64_t n) {
    std::string digits = std::to_string(n), out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}
SocketManager* CommunitySocket() { return LobbyNavigation::Socket(); }

// The look of a button that cannot be used now: its caption greyed, no touch.
GameObject* DisabledLook(GameObject* parent, const char* name, const std::string& caption, int32_t width, engine::Vector3 at) {
    auto* b = Build::At(Build::Button(parent, name, caption, width, 44), at);
    b->set_isEnabled(false);
    return b->gameObject();
}

// A row across the window: the player's name, level, guild (mark, then name) and last login on
// the left, the buttons of the tab on the right.
void BuildCommunityRow(GameObject& root) {
    // Set by hand, as this row doesn't go through the LobbyUi helpers that the popup's root uses.
    root.set_layer(Build::kUILayer);
    auto* row = root.AddComponent<UIListItem_CommunityItem>();
    using R = UIListItem_CommunityItem;
    // Left of the buttons: the portrait, the name over the level, the guild's mark and its name;
    // the last login after them.
    Build::Sprite(root, "BG", "listitem_bg", 1000, 54, 0);
    row->img_userIcon = Build::At(Build::Texture(root, "img_userIcon", 48, 48, 3), {-465, 0, 0});
    row->label_userName = Build::At(Build::Label(root, "label_userName", "", 18), {-370, 12, 0});
    row->labal_userLv = Build::At(Build::Label(root, "labal_userLv", "", 16), {-370, -14, 0});
    row->tex_GuildMarkBg = Build::At(Build::Texture(root, "tex_GuildMarkBg", 30, 30, 3), {-250, 0, 0});
    row->tex_GuildMark = Build::At(Build::Texture(root, "tex_GuildMark", 26, 26, 4), {-250, 0, 0});
    row->labal_userGuildName = Build::At(Build::Label(root, "labal_userGuildName", "", 18), {-170, 0, 0});
    row->labal_userLoginTime = Build::At(Build::Label(root, "labal_userLoginTime", "", 18), {-40, 0, 0});
    GameObject* friends = Build::Child(root, "obj_FriendBtns");
    GameObject* add = Build::Child(root, "obj_AddBtns");
    GameObject* requests = Build::Child(root, "obj_RequestBtns");
    // One row template serves the three tabs, so each row carries all three button groups.
    row->obj_btnList = {friends, add, requests};
    row->Friend_Btn_Get =
        Build::At(Build::Button(friends, "Friend_Btn_Get", "Get", row, &R::OnClick_Get, 90, 44), {150, 0, 0})->gameObject();
    // Lies exactly over its active twin, so of the two one is meant to be shown at a time. The
    // same holds for the Present pair below.
    row->Friend_Btn_Get_Dis = DisabledLook(friends, "Friend_Btn_Get_Dis", "Get", 90, {150, 0, 0});
    row->Friend_Btn_Present =
        Build::At(Build::Button(friends, "Friend_Btn_Present", "Give", row, &R::OnClick_Present, 90, 44), {250, 0, 0})
            ->gameObject();
    row->Friend_Btn_Present_Dis = DisabledLook(friends, "Friend_Btn_Present_Dis", "Give", 90, {250, 0, 0});
    Build::At(Build::Button(friends, "btn_Delete", "Delete", row, &R::OnClick_Delete, 90, 44), {350, 0, 0});
    Build::At(Build::Button(friends, "btn_Info", "Info", row, &R::OnClick_Info, 90, 44), {450, 0, 0});
    Build::At(Build::Button(add, "btn_Add", "Add", row, &R::OnClick_Add, 90, 44), {450, 0, 0});
    Build::At(Build::Button(requests, "btn_Ok", "OK", row, &R::OnClick_Ok, 90, 44), {350, 0, 0});
    Build::At(Build::Button(requests, "btn_Refuse", "Refuse", row, &R::OnClick_Refuse, 90, 44), {450, 0, 0});
}

// A window over the lobby: the title and close button, the three tabs, the search line, the
// list, and below it the all-at-once buttons and the player's currencies with their shop buttons.
void BuildCommunityPopup(GameObject& root) {
    // Builds the window and stores the widgets that the methods change. Alternatives for the same
    // place, such as the buttons at the lower left, are built on top of each other here, and
    // SetList decides which one shows.
    auto* p = LobbyUi::PopupRoot<UICommunityPopup>(root, 600);
    using P = UICommunityPopup;
    UILayout::Dim(root, -1);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1100, 640, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Lobby_Btn_Friend"), 28), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &P::OnClick_Exit, 50, 50, 3), {frame.title.x + 510, frame.title.y, 0});

    const float tabsY = frame.bodyTop.y - 25;
    float x = -400;
    // These object names are read back by OnClick_Toggle to find out which tab was pressed, so
    // they are more than labels. A name it doesn't know counts as the friend list.
    const std::pair<const char*, const char*> tabs[] = {
        {"Toggle_FriendList", "Txt_Friend_Tab_List"}, {"Toggle_AddFriend", "Txt_Friend_Add"}, {"Toggle_Request", "Txt_Friend_Tab_Request"}};
    for (const auto& [name, text] : tabs) {
        auto* b = Build::At(Build::Button(root, name, qoLocalization::Get(text), 180, 44), {x, tabsY, 0});
        x += 200;
        GameObject* go = b->gameObject();
        // p and go belong to the same window as the button, so the captured pointers last as long
        // as the button can be clicked.
        engine::ui::EventDelegate::Add(b->onClick, engine::ui::EventDelegate::Callback([p, go] { p->OnClick_Toggle(go); }));
    }
    // The badges on the tabs' corners: gifts to take on the friend list, requests on their tab.
    p->gGiftNotice = Build::At(Build::Sprite(root, "gGiftNotice", "reddot", 18, 18, 5), {-320, tabsY + 18, 0})->gameObject();
    // The request tab is centred at 0 and 180 wide, so its right edge is at 90; the badge sits
    // just inside at 80.
    p->gRequestNotice = Build::At(Build::Sprite(root, "gRequestNotice", "reddot", 18, 18, 5), {80, tabsY + 18, 0})->gameObject();
    // The friend count against its limit, right of the tabs under its caption.
    Build::At(Build::Label(root, "Caption_friendCount", qoLocalization::Get("Txt_Friend"), 18), {360, tabsY, 0});
    p->label_friendCount = Build::At(Build::Label(root, "label_friendCount", "", 20), {450, tabsY, 0});

    // Groups the search line under one object, so that SetList can show it for the AddFriend tab
    // and hide it for the others in one step.
    p->obj_search = Build::Child(root, "obj_search");
    p->obj_search->transform()->set_localPosition({0, tabsY - 55, 0});
    p->uNickName = Build::At(Build::Label(p->obj_search.get(), "uNickName", "", 18), {-380, 0, 0});
    p->input_search = Build::Input(p->obj_search.get(), "input_search", 300, 44);
    Build::At(Build::Button(p->obj_search.get(), "btn_Search", "Search", p, &P::OnClick_Search, 120, 44), {230, 0, 0});

    // The rows scroll inside the window, between the search line and the bottom buttons.
    p->scrollView = Build::At(Build::ScrollView(root, "scrollView", 1020, 380, engine::ui::UIScrollView::Movement::Vertical, 601),
                              {0, tabsY - 270, 0});
    // A plain object without a layout component: SetList places the rows itself.
    p->grid = Build::Child(p->scrollView->gameObject(), "grid");
    // The view is 380 high, so its top edge is at 190. The first row is 54 high and centred at
    // 160, which puts its upper edge at 187, just inside.
    p->grid->transform()->set_localPosition({0, 160, 0});
    p->label_NotFriend = Build::At(Build::Label(root, "label_NotFriend", "", 20), {0, tabsY - 180, 0});

    const float y = frame.buttons.y;
    p->btn_getGiveAll = Build::At(Build::Button(root, "btn_getGiveAll", qoLocalization::Get("Txt_Friend_Give_Take_All"), p,
                                                &P::OnClick_GetGiveAll, 180, 50),
                                  {-430, y, 0})
                            ->gameObject();
    p->btn_getGiveAll_Dis = DisabledLook(&root, "btn_getGiveAll_Dis", qoLocalization::Get("Txt_Friend_Give_Take_All"), 180, {-430, y, 0});
    // Shares its place with the give-and-take-all button, since the two belong to different tabs.
    p->btn_refuseAll = Build::At(Build::Button(root, "btn_refuseAll", qoLocalization::Get("Txt_Friend_Refuse_All"), p,
                                               &P::OnClick_RefuseAll, 150, 50),
                                 {-430, y, 0})
                           ->gameObject();
    p->btn_refuseAll_Dis = DisabledLook(&root, "btn_refuseAll_Dis", qoLocalization::Get("Txt_Friend_Refuse_All"), 150, {-430, y, 0});
    p->btn_refresh = Build::At(Build::Button(root, "btn_refresh", "", p, &P::OnClick_Refresh, 140, 50), {-240, y, 0});
    // The caption is a label of its own under the name "Txt_", because OnTimerCheck looks it up by
    // that name to add the seconds left.
    Build::Label(p->btn_refresh->gameObject(), "Txt_", qoLocalization::Get("Txt_Friend_Refresh"));

    // Each amount after its currency's mark, its shop's "+" after it.
    const struct {
        const char* label;
        const char* icon;
        EUtil::CurrencyType currency;
        const char* shop;
        // Pointers to members let one loop wire up the three currencies: click is the shop
        // handler, and field the label that the Update methods write to.
        void (P::*click)();
        engine::Ref<engine::ui::UILabel> P::*field;
    } amounts[] = {
        {"label_Gold", "uIconGold", EUtil::CurrencyType::Gold, "btn_StoreGold", &P::OnClick_StoreGold, &P::label_Gold},
        {"label_Gem", "uIconGem", EUtil::CurrencyType::Gem, "btn_StoreGem", &P::OnClick_StoreGem, &P::label_Gem},
        {"label_firendPoint", "uIconFriendCoin", EUtil::CurrencyType::FriendCoin, "btn_StoreFriend", &P::OnClick_StoreFriend,
         &P::label_firendPoint},
    };
    // The three amounts start at -30, 160 and 350, with each shop button 70 to the right of its
    // amount.
    float ax = -30;
    for (const auto& a : amounts) {
        p->*a.field = Build::At(Build::Label(root, a.label, "", 18), {ax, y, 0});
        LobbyUi::AmountIcon(root, a.icon, static_cast<int32_t>(EUtil::ItemType::Currency), static_cast<int32_t>(a.currency),
                            {ax, y, 0});
        Build::At(Build::Button(root, a.shop, "+", p, a.click, 40, 40), {ax + 70, y, 0});
        ax += 190;
    }
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICommunityPopup, BuildCommunityPopup);
TOV_UI_BUILTIN_TEMPLATE(ListItem_CommunityList, UICommunityPopup::kRowTemplate, BuildCommunityRow);

// The friend replies reach the screen by these names.
TOV_CONTENT_SCREEN("UICommunityPopup", [] { return UICommunityPopup::GetActive(); });
// The member list reply may arrive with or without the window. An open window just refreshes the
// tab it is on; otherwise the window is brought up on the friend list.
TOV_CONTENT_CALL("UICommunityPopup.MemberList", [](const SocketJSONObject::Ptr&) {
    if (UICommunityPopup::GetActive()) return UICommunityPopup::GetInst()->InitScrollData();
    if (UICommunityPopup* p = UICommunityPopup::Inst()) p->Initialize(Tab::FriendList);
});
// Refreshes an open window but never opens one, so a late reply can't bring back a window the
// player has closed.
TOV_CONTENT_CALL("UICommunityPopup.InitScrollData", [](const SocketJSONObject::Ptr&) {
    if (UICommunityPopup::GetActive()) UICommunityPopup::GetInst()->InitScrollData();
});
TOV_CONTENT_CALL("UICommunityPopup.AfterPointAll", [](const SocketJSONObject::Ptr&) {
    if (UICommunityPopup::GetActive()) UICommunityPopup::GetInst()->AfterPointAll();
});

// Connects the notice of friend requests to the badges. Without an open window the call does
// nothing, and SetList checks the badges again at the next opening.
void UICommunityPopup::WireHooks() {
    SocketRequestHooks::Get().communityOtherRequestNotiCheck = [] {
        if (UICommunityPopup::GetActive()) UICommunityPopup::GetInst()->OtherRequestNotiCheck();
    };
}

// Reads the limits, then builds the first list. The order matters: SetList passes the limits on to
// the rows and compares the coins with FriendMaxPoint, and were that still 0, even an empty purse
// would raise the notice of a full one.
void UICommunityPopup::Initialize(CommunityToggle toggleType) {
    MaxFriendCount = Config("friendMemberMax");
    DeleteMaxFriendCount = Config("friendDeleteCount");
    friendSendPoint = Config("friendSendPoint");
    friendSendMaxPoint = Config("friendSendMaxPoint");
    friendReceivePoint = Config("friendReceivePoint");
    friendReceiveMaxPoint = Config("friendReceiveMaxPoint");
    FriendMaxPoint = Config("friendMaxPoint");
    SetText(uNickName, qoLocalization::Get("Txt_Search_Nickname"));
    currentToggleType = toggleType;
    SetList(toggleType);
}

// Rebuilds the current tab from the tables without asking the server; the replies call it once the
// tables have changed.
void UICommunityPopup::InitScrollData() {
    SetList(currentToggleType);
}

// Collects the rows in the order of the grid's children and skips children that aren't community
// rows. The pointers are good until the next SetList, which destroys the rows.
std::vector<UIListItem_CommunityItem*> UICommunityPopup::Rows() const {
    std::vector<UIListItem_CommunityItem*> out;
    if (!grid.get()) return out;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i) {
        GameObject* go = grid->transform()->GetChild(i)->gameObject();
        if (auto* row = go->GetComponent<UIListItem_CommunityItem>()) out.push_back(row);
    }
    return out;
}

// Throws the old rows away and builds the tab anew. toggleType has to equal currentToggleType, as
// in both callers: the size is taken by the first and OnItemUpdate picks its list by the second.
void UICommunityPopup::SetList(CommunityToggle toggleType) {
    // The old rows are destroyed at once and not later, because new ones are added to the same
    // parent further down and Rows() would otherwise see both.
    if (GameObject* g = grid.get())
        for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(g->transform()->GetChild(i)->gameObject());
    UpdateCurrency();
    qoTables* t = RPro::LT();
    size_t size = 0;
    const char* emptyKey = "Txt_Friend_No_Friend";
    switch (toggleType) {
        case Tab::GetRequest:
            size = t ? t->other_RequestFriends.size() : 0;
            Show(btn_refuseAll, size >= 1);
            Show(btn_refuseAll_Dis, size < 1);
            Show(obj_search, false);
            Show(btn_getGiveAll, false);
            Show(btn_getGiveAll_Dis, false);
            emptyKey = "Txt_Friend_No_Receive_Request";
            break;
        case Tab::AddFriend:
            size = t ? t->recommendFriends.size() : 0;
            Show(obj_search, true);
            // Searching has no all-at-once action, so the four buttons sharing the lower left
            // corner are hidden together.
            for (auto* b : {&btn_getGiveAll, &btn_getGiveAll_Dis, &btn_refuseAll, &btn_refuseAll_Dis}) Show(*b, false);
            emptyKey = "Txt_Friend_No_Recommend";
            break;
        case Tab::FriendList: {
            size = t ? t->Friends.size() : 0;
            // One friend with a gift to send or to receive is enough to enable the button. An
            // empty list leaves it disabled.
            bool any = false;
            if (t)
                for (const auto& f : t->Friends) any = any || (f && (f->send || f->receive));
            Show(btn_getGiveAll, any);
            Show(btn_getGiveAll_Dis, !any);
            Show(obj_search, false);
            Show(btn_refuseAll, false);
            Show(btn_refuseAll_Dis, false);
            break;
        }
    }
    // Show works on objects, so the label is turned into a reference to its object, or into an
    // empty one if the label is missing.
    Show(label_NotFriend.get() ? engine::Ref<GameObject>(label_NotFriend->gameObject()) : engine::Ref<GameObject>(),
         size == 0);
    if (size == 0) SetText(label_NotFriend, qoLocalization::Get(emptyKey));
    OtherRequestNotiCheck();
    if (!grid.get()) return;
    for (size_t i = 0; i < size; ++i) {
        GameObject* go = engine::Templates::Instantiate(kRowTemplate, grid->transform());
        // Without the template no row can be made, so one error is logged instead of one for each
        // entry.
        if (!go) {
            Debug::LogError("UICommunityPopup: no row template " + std::string(kRowTemplate));
            return;
        }
        go->set_name("ListItem_CommunityList_" + std::to_string(i));
        // Rows follow each other 60 apart, a little more than their 54 high background: index 2
        // stands at -120.
        go->transform()->set_localPosition({0, -60.0f * static_cast<float>(i), 0});
        if (auto* row = go->GetComponent<UIListItem_CommunityItem>()) OnItemUpdate(row, static_cast<int32_t>(i));
    }
    if (auto* view = scrollView.get()) view->ResetPosition();
}

// Connects one row with the entry at its index in the current tab's list.
void UICommunityPopup::OnItemUpdate(UIListItem_CommunityItem* row, int32_t index) {
    qoTables* t = RPro::LT();
    if (!row || !t || index < 0) return;
    const auto& list = currentToggleType == Tab::FriendList  ? t->Friends
                       : currentToggleType == Tab::AddFriend ? t->recommendFriends
                                                             : t->other_RequestFriends;
    // The index was counted by the caller, so it is checked against the list as it is now before
    // the entry is read.
    if (static_cast<size_t>(index) >= list.size()) return;
    // The limits are given by position, so their order has to follow the fields of the struct.
    // They are in place before InitInfo sets up the row.
    row->limits = {FriendMaxPoint, friendReceiveMaxPoint, friendSendMaxPoint, DeleteMaxFriendCount, MaxFriendCount};
    row->InitInfo(currentToggleType, list[static_cast<size_t>(index)]);
}

// Called at the start of each SetList, so the amounts and the friend count are as fresh as the
// rows.
void UICommunityPopup::UpdateCurrency() {
    UpdateGoldCurrency();
    UpdateGemCurrency();
    UpdateFriendPoint();
}
void UICommunityPopup::UpdateGoldCurrency() {
    SetText(label_Gold, Thousands(Shown(EUtil::CurrencyType::Gold)));
}
void UICommunityPopup::UpdateGemCurrency() {
    SetText(label_Gem, Thousands(Shown(EUtil::CurrencyType::Gem)));
}
// Compares the displayed amount, which leaves out queued gains, with the limit. Since it runs with
// each rebuild, the notice of full coins comes again on each refresh while the limit is reached.
void UICommunityPopup::UpdateFriendPoint() {
    const int64_t coins = Shown(EUtil::CurrencyType::FriendCoin);
    SetText(label_firendPoint, Thousands(coins));
    qoTables* t = RPro::LT();
    SetText(label_friendCount, std::to_string(t ? t->FriendCount : 0) + "/" + std::to_string(MaxFriendCount));
    if (coins >= FriendMaxPoint) UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Friendship_Max"));
}

void UICommunityPopup::OtherRequestNotiCheck() {
    auto count = [](EUtil::ALERT_TYPE type) {
        // No alert record for a type counts as zero, which hides the badge.
        const qoDB::AlertInfo* a = UIHud_Lobby::GetReddotAlert(static_cast<int32_t>(type));
        return a ? a->Value : 0;
    };
    Show(gRequestNotice, count(EUtil::ALERT_TYPE::FRIEND_REQUEST_HOPE) > 0);
    Show(gGiftNotice, count(EUtil::ALERT_TYPE::FRIEND_TAKE_POINT) > 0);
}

// Sends the request that belongs to a tab. clearSearch matters just for AddFriend, where the typed
// text is part of the request; the other two tabs empty the field in either case.
void UICommunityPopup::SendTabRequest(CommunityToggle tab, bool clearSearch) {
    SocketManager* socket = CommunitySocket();
    auto* input = input_search.get();
    switch (tab) {
        case Tab::AddFriend:
            // Cleared before the value is read in the next step, so a refresh sends an empty
            // search and not the text still typed in.
            if (clearSearch && input) input->set_value("");
            if (socket) FriendRequests::SendFriendSearch(*socket, input ? input->value() : std::string());
            break;
        case Tab::GetRequest:
            if (input) input->set_value("");
            if (socket) FriendRequests::SendFriendInvateList(*socket);
            break;
        case Tab::FriendList:
            if (input) input->set_value("");
            if (socket) FriendRequests::SendFriendMemberList(*socket);
            break;
    }
}

// Switches the tab but doesn't touch the rows: they stay until the reply leads to InitScrollData.
void UICommunityPopup::OnClick_Toggle(GameObject* obj) {
    const std::string name = obj ? obj->name() : std::string();
    const Tab tab = name == "Toggle_AddFriend" ? Tab::AddFriend
                    : name == "Toggle_Request" ? Tab::GetRequest
                                               : Tab::FriendList;
    // Pressing the tab already open sends nothing; the refresh button is there for that.
    if (tab == currentToggleType) return;
    // Set before the request, because the reply rebuilds whatever tab is recorded here.
    currentToggleType = tab;
    SendTabRequest(tab, false);
    // A running countdown belongs to the tab just left, so the refresh button is freed at once and
    // the timer stopped.
    nWaitTime = 5;
    BTnReset();
    CancelInvoke("OnTimerCheck");
}

void UICommunityPopup::OnClick_Search() {
    const std::string text = input_search.get() ? input_search->value() : std::string();
    Debug::Log("OnClick_Search " + text, DLogType::Log);
    if (SocketManager* socket = CommunitySocket()) FriendRequests::SendFriendSearch(*socket, text);
}

// Locks the button, starts the countdown and asks for the current tab again. The first tick is
// called directly, so the caption goes to 4 at once; the timer brings 3, 2 and 1, and the tick
// that reaches 0 unlocks the button, four seconds after the click.
void UICommunityPopup::OnClick_Refresh() {
    Debug::Log("OnClick_Friend_Refresh", DLogType::Log);
    nWaitTime = 5;
    if (auto* b = btn_refresh.get()) b->set_isEnabled(false);
    // Removes a timer that may still be running, as two of them would count down twice as fast.
    CancelInvoke("OnTimerCheck");
    OnTimerCheck();
    InvokeRepeating("OnTimerCheck", 1.0f, 1.0f);
    SendTabRequest(currentToggleType, true);
}

void UICommunityPopup::OnTimerCheck() {
    --nWaitTime;
    // The last tick restores the caption and ends the repetition, instead of showing 0 seconds.
    if (nWaitTime <= 0) {
        BTnReset();
        CancelInvoke("OnTimerCheck");
        return;
    }
    // The plain caption is saved on the first tick, before seconds have been added to it. Later
    // ticks start from the saved text, so the numbers don't pile up behind one another.
    if (!uT.get() && btn_refresh.get())
        if (engine::Transform* tr = btn_refresh->transform()->Find("Txt_"))
            if ((uT = tr->gameObject()->GetComponent<engine::ui::UILabel>())) szLabeText = uT->text();
    if (auto* label = uT.get()) {
        std::string seconds;
        // The format comes from the localization table. If it doesn't fit the argument, the bare
        // number is shown and the countdown goes on.
        try {
            seconds = base::CsFormat::Format(qoLocalization::Get("Lab_Time_S"), nWaitTime);
        } catch (const std::exception&) {
            seconds = std::to_string(nWaitTime);
        }
        label->set_text(szLabeText + " " + seconds);
    }
}

// Before the first tick uT is empty and the caption unchanged, so there is just the button to
// enable.
void UICommunityPopup::BTnReset() {
    if (auto* b = btn_refresh.get()) b->set_isEnabled(true);
    if (auto* label = uT.get()) label->set_text(szLabeText);
}

void UICommunityPopup::OnClick_RefuseAll() {
    Debug::Log("OnClick_Friend_RejectAll", DLogType::Log);
    if (SocketManager* socket = CommunitySocket()) FriendRequests::SendFriendConfirmAllDeny(*socket);
}

// Tells whether one more friendSendPoint would take the coins over the limit. With a limit of 1000
// and 10 a gift, 990 coins still pass and 991 don't. It takes the full total, including the queued
// gains that the display leaves out.
bool UICommunityPopup::CoinsOverCap() const {
    qoTables* t = RPro::LT();
    const int64_t coins = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::FriendCoin) : 0;
    return static_cast<int64_t>(FriendMaxPoint) - friendSendPoint < coins;
}

void UICommunityPopup::OnClick_GetGiveAll() {
    // Checked before sending, so that a player without room for the coins gets the message and no
    // request goes out.
    if (CoinsOverCap()) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, qoLocalization::Get("1714"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
        return;
    }
    Debug::Log("OnClick_Friend_GetGiveAll", DLogType::Log);
    if (SocketManager* socket = CommunitySocket()) FriendRequests::SendFriendPointAll(*socket);
}

// Runs after the reply, when the coins may have reached the limit through this very action; the
// message depends on that. The list is rebuilt in both cases, since the gift flags may have
// changed.
void UICommunityPopup::AfterPointAll() {
    if (CoinsOverCap()) {
        UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, qoLocalization::Get("1714"),
                                 EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    } else {
        UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Notice_Popup_All_Give_And_Take_Friends"));
    }
    InitScrollData();
}

void UICommunityPopup::OnClick_StoreGold() {
    // The shop is opened first, then this window closes.
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::Gold);
    OnClick_Exit();
}
void UICommunityPopup::OnClick_StoreGem() {
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Cash, EUtil::ItemAcquisitionTargetValue::Gem);
    OnClick_Exit();
}
void UICommunityPopup::OnClick_StoreFriend() {
    // The shop's lock is checked here before the call; while it is locked the player sees the lock
    // message and this window stays.
    if (!ContentLocks::IsContentOpen(EUtil::UserContents::Shop)) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::Shop);
        return;
    }
    Debug::Log("OnClick_Friend_Store", DLogType::Log);
    LobbyNavigation::OpenShop(LobbyNavigation::ShopCall::Normal, EUtil::ItemAcquisitionTargetValue::FriendShop);
}

void UICommunityPopup::OnClick_Exit() {
    CancelInvoke("OnTimerCheck");
    SetActive(false);
}

// Stops the pending timed calls however the window was disabled, so that no tick runs on a hidden
// window.
void UICommunityPopup::OnDisableAfter() {
    CancelInvoke();
}
