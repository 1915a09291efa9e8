// UIChat_Popup: the chat screen over the lobby. It shows the world channel, the list of private
// conversations, one conversation and the block list, read from ChatManager; it sends channel
// lines and whispers, moves to another channel, filters kinds of channel lines and acts on the
// writer of a line (profile, friend request, whisper, block, unblock). The chat replies drive it:
// a new message comes through AddMessage, a changed channel or block list through InitData, an
// opened conversation through OnAfter_PrivateChatInfo.
//
// Main thread only.
#pragma once

#include "net/ChatRepeatGuard.h"

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "net/ChatManager.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_Chat_Other;
class ChatDetailPanels;

class UIChat_Popup : public UIPopupBase<UIChat_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIChat_Popup"};
    using ChannelType = EUtil::ChatChannelType;
    static constexpr int32_t kBlockLimit = 50;

    ChannelType channelType = ChannelType::CHANNEL;
    ChannelType CType() const { return channelType; }
    std::vector<ChatMessage> re_chatList;
    std::string szChannelNum, DefaultChannelNum, NormalNoticeMsg, GuildNoticeMsg;
    int64_t selectUserId = -1;
    int64_t privateTargetId = 0;
    std::string hsMessage, hsPrivateMessage;
    ChatRepeatGuard repeatGuard;

    engine::Ref<engine::GameObject> goTotal, goBan, goPrivateList, goPrivateChat;
    // The unit, equipment and spell panels a link line opens.
    engine::Ref<ChatDetailPanels> details;
    engine::Ref<engine::GameObject> uTable, uTable2, uGridPrivate, uTablePrivate;
    // The clipped, dragged views the four lists stand in.
    engine::Ref<engine::ui::UIScrollView> uScrollView, uScrollView2, uScrollViewPrivateList, uScrollViewPrivateChat;
    engine::Ref<engine::GameObject> gBottomAll, gBottomPrivateList, gBottomPrivateChat, gBottomBan;
    engine::Ref<engine::ui::UIInput> uMessage, uPrivateMessage, uSearchNickName;
    engine::Ref<engine::ui::UILabel> uBottom1Label, uNoticeMsg, uNotNotice, uPrivateUserName, uChannelNum,
        uNoticeTitle, uNotice, profileNickName, uWarning_ChatLabel;
    engine::Ref<engine::GameObject> gChannelBtn, gNotice, uPrivateInfo, gRedDotTotal, gRedDotPrivate, gRedDotGuild,
        gWarning_Chat, gChannel, gFilter, gGuildNotice, gPrivateSearch, gProfile, btn_GuildInvite, btn_AddBen,
        btn_DeleteBen, gProfileChatBtn, gProfileChatBtnDis;
    engine::Ref<engine::ui::UIToggle> toggleTotal, togglePrivate, toggleBan, uOption0, uOption1, uOption2;

    // Opens the screen (when closed) on the channel view.
    static void Open();

    void InitData();
    void InitData(ChannelType type, bool scrollReset);
    void AddMessage(const ChatMessage& cm);
    bool CheckTotalMessageOption(const ChatMessage& c) const;
    bool CheckPrivateRedDot() const;
    void OnAfter_PrivateChatInfo(int64_t targetId);
    void OnClose_UserSearch();
    // Makes the row of one message under its list.
    void AddUIMessage(const ChatMessage& cm);

    // ---- handlers ----
    void OnClick_Exit();
    void OnClick_Toogle(engine::GameObject* toggle);
    void OnSubmit();
    void OnPrivateSubmit();
    void OnClick_Notice();
    void OnClick_GuildNoticeExit();
    void OnClick_Ch_Change();
    void OnClick_NumChangeChannel(engine::GameObject* key);
    void OnClick_BackChangeChannel();
    void OnClick_ClearChangeChannel();
    void OnClick_OKChangeChannel();
    void OnClick_ExitChangeChannel();
    void OnClick_Option();
    void OnClick_OptionSave();
    void OnClick_FilterExit();
    void OnClick_UserSearch();
    void OnClick_UserPrivate();
    void OnClose_PrivateChat();
    void OnClick_User(UIListItem_Chat_Other* row);
    void OnClick_GuildUser(UIListItem_Chat_Other* row);
    void OnClick_Profile();
    void OnClick_FriendInvite();
    void OnClick_GuildInvite();
    void OnClick_PrivateChat();
    void OnClick_PrivateChatDis();
    void OnClick_BlockUserAdd();
    void OnClick_BenDelete();
    void OnClick_ProfileExit();
    void OnClick_BlockUserDelete(int64_t userId);
    // A link line: the panel of its unit, equipment item or spell.
    void OnClick_Link(const ChatMessage& cm);

    // The storage key of a conversation's last-open time.
    static std::string PrivateChatKey(int64_t partnerId);

    void Update() override;

protected:
    void OnEnbleAfter() override;
    void OnDisableAfter() override;

private:
    // The repeat-message guard shared by both send buttons: the same text as the last one sent
    // counts up (and arms the timer), another text starts the count over.
    void CountRepeat(const std::string& text, const std::string& lastText);

    void ClearLists();
    void Rebuild(bool scrollReset);
    void StoreLastOpen(int64_t partnerId) const;
    // Back to the list's start; with toNewest, once the rows have their sizes (the next frame),
    // down to the newest row when the list is longer than its view.
    void ResetScroll(const engine::Ref<engine::ui::UIScrollView>& view, bool toNewest);
    void SetPos(engine::ui::UIScrollView& view);
    engine::Ref<engine::ui::UIScrollView> pendingNewest_;
    void ResetPopup();
    void LeavePrivateChat();
    void SetupProfilePanel(const std::string& nickName, int32_t exp, int64_t userId);
};
