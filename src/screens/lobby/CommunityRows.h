// Rows of the social screens: one player of the community list (friends, players to add,
// friend requests), one notice title of the notice list, one private conversation of the chat
// screen and one word emoticon. The screens that own the lists make and fill them.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/hud/UIListItem_Emoticon_Word.h"
#include "data/EmoticonDataBase.h"
#include "net/ChatManager.h"

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

namespace qoDB {
class Friend;
class Notice;
}  // namespace qoDB

class UIListItem_CommunityItem : public engine::MonoBehaviour {
public:
    enum class CommunityToggle : int32_t { FriendList = 0, AddFriend = 1, GetRequest = 2 };
    // The daily limits and caps of the owning community screen.
    struct Limits {
        int32_t FriendMaxPoint = 0, friendReceiveMaxPoint = 0, friendSendMaxPoint = 0, DeleteMaxFriendCount = 0,
                MaxFriendCount = 0;
    };

    std::vector<engine::Ref<engine::GameObject>> obj_btnList;  // one button group per tab
    engine::Ref<engine::ui::UILabel> label_userName, labal_userLv, labal_userGuildName, labal_userLoginTime;
    engine::Ref<engine::ui::UITexture> tex_GuildMark, tex_GuildMarkBg;
    engine::Ref<engine::ui::UITexture> img_userIcon;  // the player's portrait
    engine::Ref<engine::GameObject> Friend_Btn_Get, Friend_Btn_Get_Dis, Friend_Btn_Present, Friend_Btn_Present_Dis;
    std::shared_ptr<qoDB::Friend> tFriend;
    Limits limits;

    void InitInfo(CommunityToggle tab, std::shared_ptr<qoDB::Friend> friendInfo);
    void OnClick_Get();
    void OnClick_Present();
    void OnClick_Delete();
    void OnClick_Battle();
    void OnClick_Add();
    void OnClick_Refuse();
    void OnClick_Ok();
    void OnClick_Info();

private:
    int32_t FriendLevel() const;
};

class UIListItem_CommonNotice : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> obj_CheckMark, obj_Background;
    engine::Ref<engine::ui::UILabel> label_TitleCheck, label_TitleBackground;
    std::shared_ptr<qoDB::Notice> Data;

    void Initalize(std::shared_ptr<qoDB::Notice> notice);
    void SetOnOff(bool on);
};

class UIListItem_Chat_Private : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Chat_Private";
    // The partner's portrait.
    engine::Ref<engine::ui::UITexture> Portrait;
    engine::Ref<engine::ui::UILabel> uNickName, message, uTime;
    engine::Ref<engine::GameObject> gReddot;
    int64_t privateTargetId = 0;

    // Empties the row.
    void Init();
    void Init(const ChatChannelInfo& channel);
    void OnClick_Detail();
    void OnClick_Delete();
    // The delete confirmation's yes: removes the conversation asked about (its partner's id as
    // it was when asked, so a row reused meanwhile cannot redirect it).
    static void OK_Delete(int64_t targetId);
    bool Unread() const { return gReddot.get() && gReddot->activeSelf(); }

    // The local-settings key of the moment the player last had the conversation open.
    static std::string LastOpenKey(int64_t partnerId);
    // Whether the conversation's newest message came from the partner after the player last had
    // it open.
    static bool IsUnread(const ChatChannelInfo& channel);
};

