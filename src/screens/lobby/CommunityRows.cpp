#include "screens/lobby/CommunityRows.h"

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/UserDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "net/FriendRequests.h"
#include "net/SocketManager.h"
#include "screens/lobby/LobbyNavigation.h"
#include "state/MailNoticeRecords.h"
#include "state/RPro.h"
#include "state/SocialRecords.h"
#include "state/StateServices.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;

namespace {

void Show(const engine::Ref<GameObject>& go, bool on) {
    if (GameObject* g = go.get(); g && g->activeSelf() != on) g->SetActive(on);
}
void SetText(const engine::Ref<engine::ui::UILabel>& l, const std::string& text) {
    if (auto* label = l.get()) label->set_text(text);
}
void Toast(const char* key) {
    UINotice_Popup::SetActive(true, qoLocalization::Get(key));
}

}  // namespace

int32_t UIListItem_CommunityItem::FriendLevel() const {
    if (!tFriend) return 0;
    const auto row = UserDataBase::GetInitUserLevelData(tFriend->exp);
    return row ? row->Level : 0;
}

void UIListItem_CommunityItem::InitInfo(CommunityToggle tab, std::shared_ptr<qoDB::Friend> friendInfo) {
    tFriend = std::move(friendInfo);
    if (!tFriend) return;
    for (size_t i = 0; i < obj_btnList.size(); ++i) Show(obj_btnList[i], static_cast<int32_t>(i) == static_cast<int32_t>(tab));
    if (tab == CommunityToggle::FriendList) {
        Show(Friend_Btn_Present, tFriend->send);
        Show(Friend_Btn_Present_Dis, !tFriend->send);
        Show(Friend_Btn_Get, tFriend->receive);
        Show(Friend_Btn_Get_Dis, !tFriend->receive);
    }
    SetText(label_userName, engine::ui::UILabel::EscapeSymbols(tFriend->name));
    SetText(labal_userLv, "LV." + std::to_string(FriendLevel()));
    SetText(labal_userGuildName,
            tFriend->guildId < 1 ? std::string("-") : engine::ui::UILabel::EscapeSymbols(tFriend->guildName));
    SetText(labal_userLoginTime, tFriend->online == 1 ? qoLocalization::Get("Txt_Guild_Login_on")
                                                      : CFunc::TimeString_BeforeTime(tFriend->loginDatetime));
}

void UIListItem_CommunityItem::OnClick_Get() {
    qoTables* t = RPro::LT();
    if (!t || !tFriend) return;
    const int64_t points = t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::FriendCoin) : 0;
    if (points >= limits.FriendMaxPoint) return Toast("Txt_Friendship_Max");
    if (t->ReceiveFriendCoinCount >= limits.friendReceiveMaxPoint) return Toast("Txt_Today_NoMore_Friend_Gift_Give");
    Debug::Log("Get", DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket()) FriendRequests::SendFriendPointReceive(*socket, tFriend->userId);
}

void UIListItem_CommunityItem::OnClick_Present() {
    qoTables* t = RPro::LT();
    if (!t || !tFriend) return;
    if (t->SendFriendCoinCount >= limits.friendSendMaxPoint) return Toast("Txt_Today_NoMore_Friend_Gift_Get");
    Debug::Log("Present", DLogType::Log);
    if (SocketManager* socket = LobbyNavigation::Socket()) FriendRequests::SendFriendPointSend(*socket, tFriend->userId);
}

void UIListItem_CommunityItem::OnClick_Delete() {
    qoTables* t = RPro::LT();
    if (!t || !tFriend) return;
    if (t->DeleteFriendCount >= limits.DeleteMaxFriendCount) return Toast("Txt_Today_NoMore_Friend_Remove");
    Debug::Log("Delete", DLogType::Log);
    std::string text = qoLocalization::Get("Txt_Friend_Remove_Confirm");
    try {
        text = base::CsFormat::Format(text, FriendLevel(), engine::ui::UILabel::EscapeSymbols(tFriend->name));
    } catch (const std::exception& e) {
        Debug::LogError("The text of Txt_Friend_Remove_Confirm is no format: " + std::string(e.what()));
    }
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
