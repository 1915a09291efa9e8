// The guild chat over the guild war screens: the guild lines the chat store holds and the new
// ones as they come, the notice line and its detail, the sending of guild lines with the repeat
// guard, and a small panel for another member with their profile and a friend request. Closing
// drops the rows; reopening rebuilds them from the store. The guild music plays while it shows.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sound/SoundManager.h"
#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "net/ChatManager.h"
#include "screens/guild/GuildChatLines.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class Guild;
}

class UIGuildWarChatPopup : public UIPopupBase<UIGuildWarChatPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildWarChatPopup"};

    std::shared_ptr<qoDB::Guild> tG;
    std::vector<ChatMessage> re_chatList;
    std::string GuildNoticeMsg;
    int64_t selectUserId = -1;
    CM_SOUND cmSOUND = CM_SOUND::Bgm_Guild;
    GuildChatLines::Input chatInput;

    engine::Ref<engine::ui::UILabel> uGuildNotice, gNoticeMsgDetail, profileNickName, uWarning_ChatLabel;
    engine::Ref<engine::ui::UIInput> uMessage;
    engine::Ref<engine::GameObject> uTable, gNotice, gProfile, gWarning_Chat;
    // The lines' view over uTable, and where SetPos last put it.
    engine::Ref<engine::ui::UIScrollView> uScrollView;
    engine::Vector3 vPos;

    void InitSetting();
    void SetGuildChat();
    void ReInit();
    void AddMessage(const ChatMessage& message);
    // The newest line shown at the view's bottom once the lines outgrow it.
    void SetPos();
    int32_t RowCount() const;
    std::string NoticeText() const;

    void OnSubmit();
    void OnClick_Notice();
    void OnClick_NoticeExit();
    void OnClick_GuildUser(const GUILD_USER& sender);
    void OnClick_Profile();
    void OnClick_FriendInvite();
    void OnClick_ProfileExit();
    void OnClick_Exit();

    void Update() override;

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    void InitData();
    void AddUIMessage(const ChatMessage& message);
    void SetNoticeLine();
};
