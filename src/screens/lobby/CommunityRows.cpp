/*
 * Fills the friend, notice and private chat rows and turns their buttons into server requests. A
 * friend row keeps the record InitInfo gave it, and its handlers check the player's tables and the
 * limits before they send. The socket is looked up at the moment of sending; without one the
 * request is dropped quietly. No handler changes its row after a send, so a new state shows only
 * when the row is filled again.
 */
#include "screens/lobby/CommunityRows.h"

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "ui/widgets/GuildMarkWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "net/ChatRequests.h"
#include "screens/lobby/UIChatRows.h"
#include "screens/inventory/InventoryChecks.h"
#include "net/FriendRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/SocialRecords.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;

namespace {

// Returns void so that a handler can write "return Toast(key)", showing the notice and stopping in
// one step.
void Toast(const char* key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

}  // namespace

// The level is not stored with the friend but looked up from the experience. It is 0 without a
// friend or a matching level row.
int32_t UIListItem_CommunityItem::FriendLevel() const {
    if (!tFriend) return 0;
    const auto row = UserDataBase::GetInitUserLevelData(tFriend->exp);
    return row ? row->Level : 0;
}

void UIListItem_CommunityItem::InitInfo(CommunityToggle tab, std::shared_ptr<qoDB::Friend> friendInfo) {
    tFriend = std::move(friendInfo);
    if (!tFriend) return;
    if (engine::ui::UITexture* portrait = img_userIcon.get()) {
        // Cleared first, so a reused row does not go on showing the former friend's portrait if no
        // new one gets set.
        portrait->mainTexture = nullptr;
        UnitIconWidgets::SetPortraitIcon(portrait, tFriend->portrait, false);
    }
    // The button groups are matched by position, so obj_btnList must keep the order of the
    // CommunityToggle values. A tab of value 1 shows the second group and hides the rest.
    for (size_t i = 0; i < obj_btnList.size(); ++i) Show(obj_btnList[i], static_cast<int32_t>(i) == static_cast<int32_t>(tab));
    // Each action has a live and a disabled button, and the friend's send and receive flags show
    // exactly one of each pair.
    if (tab == CommunityToggle::FriendList) {
        Show(Friend_Btn_Present, tFriend->send);
        Show(Friend_Btn_Present_Dis, !tFriend->send);
        Show(Friend_Btn_Get, tFriend->receive);
        Show(Friend_Btn_Get_Dis, !tFriend->receive);
    }
    // Player and guild names are free text; escaping makes the label show markup symbols in them
    // instead of obeying them.
    SetText(label_userName, engine::ui::UILabel::EscapeSymbols(tFriend->name));
    SetText(labal_userLv, "LV." + std::to_string(FriendLevel()));
    CFunc::SetGuildMark(tFriend->guildId, tex_GuildMark.get(), tFriend->guildmarkIcon, tex_GuildMarkBg.get(),
                        tFriend->guildmarkBackground);
    SetText(labal_userGuildName,
            tFriend->guildId < 1 ? std::string("-") : engine::ui::UILabel::EscapeSymbols(tFriend->guildName));
    SetText(labal_userLoginTime, tFriend->online == 1 ? qoLocalization::Get("Txt_Guild_Login_on")
                                                      : CFunc::TimeString_BeforeTime(tFriend->loginDatetime));
}

// The first check that fails ends the press with its own notice: the coins held, then today's
// receipts, then the inventory. Reaching a limit already refuses: with a maximum of 100, 99 coins
// pass and 100 do not. Without user info the coins count as 0.
void UIListItem_CommunityItem::OnClick_Get() {
    qoTables* t = RPro::LT();
    if (!t || !tFriend) return;
    const int64_t points = t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::FriendCoin) : 0;
    if (points >= limits.FriendMaxPoint) return Toast("Txt_Friendship_Max");
    if (t->ReceiveFriendCoinCount >= limits.friendReceiveMaxPoint) return Toast("Txt_Today_NoMore_Friend_Gift_Give");
    if (CFunc::GoTo_InventoryCheck()) return;  // it has said why
    Debug::Log("Get", DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket()) FriendRequests::SendFriendPointReceive(*socket, tFriend->userId);
}

void UIListItem_CommunityItem::OnClick_Present() {
    qoTables* t = RPro::LT();
    if (!t || !tFriend) return;
    // Sending adds no coins to the player's own total here, so only the daily count and the
    // inventory are checked.
    if (t->SendFriendCoinCount >= limits.friendSendMaxPoint) return Toast("Txt_Today_NoMore_Friend_Gift_Get");
    if (CFunc::GoTo_InventoryCheck()) return;
    Debug::Log("Present", DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket()) FriendRequests::SendFriendPointSend(*socket, tFriend->userId);
}

void UIListItem_CommunityItem::OnClick_Delete() {
    qoTables* t = RPro::LT();
    if (!t || !tFriend) return;
    // Checked before the question, so the player is not asked to confirm a removal that would then
    // be refused.
    if (t->DeleteFriendCount >= limits.DeleteMaxFriendCount) return Toast("Txt_Today_NoMore_Friend_Remove");
    Debug::Log("Delete", DLogType::Log);
    std::string text = qoLocalization::Get("Txt_Friend_Remove_Confirm");
    // The pattern comes from the language data and may be malformed. The text is assigned only if
    // formatting succeeds, so on an exception the raw pattern is kept and the question still
    // appears. Argument 0 is the level, 1 the name.
    try {
        text = base::CsFormat::Format(text, FriendLevel(), engine::ui::UILabel::EscapeSymbols(tFriend->name));
    } catch (const std::exception& e) {
        Debug::LogError("The text of Txt_Friend_Remove_Confirm is no format: " + std::string(e.what()));
    }
    // The answer comes later, when the row may show another friend or be gone. The callback
    // therefore holds a copy of the user id and not the row.
    UICommonPopup::SetActive(
        true,
        [userId = tFriend->userId] {
            if (SocketManager* socket = LobbyNavigation::Socket()) FriendRequests::SendFriendDelete(*socket, userId);
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::YESNO, text, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIListItem_CommunityItem::OnClick_Battle() {
    Debug::Log("Battle", DLogType::Log);
    UINotice_Popup::SetActive(true, std::string_view{});
}

void UIListItem_CommunityItem::OnClick_Add() {
    if (!tFriend) return;
    Debug::Log("Add", DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket()) FriendRequests::SendFriendRequest(*socket, tFriend->userId);
}

// Refusing and accepting send the same request with a different answer. Refusing takes no place in
// the friend list, so OnClick_Ok alone checks the friend count.
void UIListItem_CommunityItem::OnClick_Refuse() {
    if (!tFriend) return;
    Debug::Log("Refuse", DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket())
        FriendRequests::SendFriendConfirm(*socket, tFriend->userId, tFriend->name, FriendRequests::kDeny);
}

void UIListItem_CommunityItem::OnClick_Ok() {
    qoTables* t = RPro::LT();
    if (!t || !tFriend) return;
    if (t->FriendCount >= limits.MaxFriendCount) return Toast("Txt_NoMore_Friend_Give");
    Debug::Log("Ok", DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket())
        FriendRequests::SendFriendConfirm(*socket, tFriend->userId, tFriend->name, FriendRequests::kAccept);
}

void UIListItem_CommunityItem::OnClick_Info() {
    if (!tFriend) return;
    Debug::Log("Info", DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket())
        socket->SendGetProfile(tFriend->userId, SocketManager::SendUserType::UserInfoShow,
                               static_cast<int32_t>(EUtil::BattleSlotMode::MainStory), false);
}

// Both labels get the title, so SetOnOff can swap the checked and unchecked look without touching
// the text. A null notice empties both.
void UIListItem_CommonNotice::Initalize(std::shared_ptr<qoDB::Notice> notice) {
    Data = std::move(notice);
    const std::string title = Data ? qoLocalization::Get(Data->Title) : std::string();
    SetText(label_TitleCheck, title);
    SetText(label_TitleBackground, title);
}

void UIListItem_CommonNotice::SetOnOff(bool on) {
    Show(obj_CheckMark, on);
    Show(obj_Background, !on);
}

namespace {

// Gives 0 while the player's tables or user info are not there.
int64_t PlayerId() {
    qoTables* t = RPro::LT();
    return t && t->Userinfo ? t->Userinfo->ObjectID : 0;
}

// Looks through the whole list, so the messages need not be in time order. On equal times the one
// listed first wins. The pointer leads into the channel's own list and is good only while that
// list is unchanged.
const ChatMessage* Newest(const ChatChannelInfo& channel) {
    if (!channel.chatList || channel.chatList->empty()) return nullptr;
    const ChatMessage* newest = &channel.chatList->front();
    for (const auto& m : *channel.chatList)
        if (newest->dt < m.dt) newest = &m;
    return newest;
}

void BuildPrivateRow(GameObject& root) {
    using engine::ui::Build;
    root.set_layer(Build::kUILayer);
    // Added before the buttons, because their handlers are bound to this component.
    auto* row = root.AddComponent<UIListItem_Chat_Private>();
    Build::At(Build::Button(root, "btn_Detail", "", row, &UIListItem_Chat_Private::OnClick_Detail, 400, 50), {-50, 0, 0});
    row->Portrait = Build::At(Build::Texture(root, "Portrait", 44, 44, 3), {-300, 0, 0});
    row->uNickName = Build::At(Build::Label(root, "uNickName"), {-200, 0, 0});
    row->message = Build::At(Build::Label(root, "message"), {0, 0, 0});
    row->uTime = Build::At(Build::Label(root, "uTime"), {150, 0, 0});
    row->gReddot = Build::Child(root, "gReddot");
    Build::At(Build::Button(root, "btn_Delete", "X", row, &UIListItem_Chat_Private::OnClick_Delete, 50, 50), {220, 0, 0});
}


}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_Chat_Private, UIListItem_Chat_Private::kTemplate, BuildPrivateRow);

// Holds both ids, so that several accounts on one device keep separate times: player 7 and partner
// 42 give "PrivateChat_7_42". Code that stores the time must use the same key.
std::string UIListItem_Chat_Private::LastOpenKey(int64_t partnerId) {
    return "PrivateChat_" + std::to_string(PlayerId()) + "_" + std::to_string(partnerId);
}

// A channel is unread when its newest message is the partner's and later than the stored time.
// With 500 stored, a message at 600 is unread; with 600 stored it is read. If the player wrote
// last, it counts as read.
bool UIListItem_Chat_Private::IsUnread(const ChatChannelInfo& channel) {
    const ChatMessage* newest = Newest(channel);
    if (!newest || !channel.userData || newest->info.pUser.userId == PlayerId()) return false;
    // Kept as the time's ticks: read back exactly, whatever the culture; none reads as the
    // earliest time.
    base::DateTime last;
    const std::string stored = CFunc::GetLocalMemoryString(LastOpenKey(channel.userData->userId));
    if (!stored.empty()) {
        // stoll throws on text that is no number or is out of range. The time then stays at its
        // default, the earliest, so the channel shows as unread.
        try {
            last = base::DateTime(std::stoll(stored));
        } catch (const std::exception&) {
            Debug::LogError("The last-open time " + stored + " does not read");
        }
    }
    return last < newest->dt;
}

void UIListItem_Chat_Private::Init() {
    privateTargetId = 0;
    if (Portrait) Portrait->mainTexture = nullptr;
    SetText(uNickName, "");
    SetText(message, "");
    SetText(uTime, "");
    Show(gReddot, false);
}

void UIListItem_Chat_Private::Init(const ChatChannelInfo& channel) {
    // Emptied first, because the returns below leave early: without partner data the row stays
    // blank with target 0, and without messages it shows only portrait and name.
    Init();
    if (!channel.userData) return;
    privateTargetId = channel.userData->userId;
    if (Portrait) UnitIconWidgets::SetPortraitIcon(Portrait.get(), channel.userData->portrait, false);
    SetText(uNickName, ChatRows::Nick(channel.userData->name));
    const ChatMessage* newest = Newest(channel);
    if (!newest) return;
    SetText(message, engine::ui::UILabel::EscapeSymbols(newest->info.pUser.message));
    SetText(uTime, ChatRows::GetTimeLabel(newest->dt, CFunc::Now()));
    Show(gReddot, IsUnread(channel));
}

void UIListItem_Chat_Private::OnClick_Detail() {
    if (privateTargetId == PlayerId()) return Toast("Txt_Notice_Whisper_Is_Impossible_Yourself");
    if (SocketManager* socket = LobbyNavigation::Socket()) ChatRequests::SendPrivateChatInfo(*socket, privateTargetId);
}

void UIListItem_Chat_Private::OnClick_Delete() {
    // Copied out of the row, which may be refilled for another partner while the question is open;
    // the deletion must still go to the one asked about.
    const int64_t id = privateTargetId;
    UICommonPopup::SetActive(true, [id] { OK_Delete(id); }, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO,
                             qoLocalization::Get("Txt_Delete_The_Whisper"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UIListItem_Chat_Private::OK_Delete(int64_t targetId) {
    if (SocketManager* socket = LobbyNavigation::Socket()) ChatRequests::SendPrivateChatRemove(*socket, targetId);
}

