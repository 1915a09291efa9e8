// The guild hub a member sees: the header (mark, level, name, member count, points, donation
// total), the guild chat and the member list, the notice, a small profile panel for chat
// senders, and the ways to the other guild screens. Opened by the own guild's information reply
// and by a founding; the guild war results that reply brought are shown one after another.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "sound/SoundManager.h"
#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "net/ChatManager.h"
#include "screens/guild/GuildChatLines.h"
#include "ui/framework/UIPopupBase.h"

class UIScrollView3;
class UIScrollView3Item;

namespace qoDB {
class Guild;
class GuildMember;
class GuildBattleMatchFinishResultData;
class GuildBattleMatchFinishSeasonData;
}  // namespace qoDB

class UIListItem_GuildmemberMain : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildmemberMain";
    engine::Ref<engine::ui::UILabel> userName, Level, guildName, guildPoint, Status, Attendance;
    engine::Ref<engine::ui::UITexture> tex;
    engine::Ref<engine::GameObject> UserBtn;
    int64_t UserId = 0;
    void Init(const qoDB::GuildMember& member);
};

class UIGuildMainPopup : public UIPopupBase<UIGuildMainPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildMainPopup"};
    enum class GuildMainUIType : int32_t { Chat = 0, MemList = 1 };

    std::shared_ptr<qoDB::Guild> tG;
    std::shared_ptr<qoDB::GuildMember> gMem;
    GuildMainUIType uiType = GuildMainUIType::Chat;
    std::vector<std::shared_ptr<qoDB::GuildMember>> tempMemberList;
    // The member list: a recycling list whose rows sit in uGrid.
    engine::Ref<UIScrollView3> guildMemeberList;
    void OnItemUpdate(UIScrollView3Item* item);
    std::vector<ChatMessage> re_chatList;
    std::string GuildNoticeMsg;
    int64_t selectUserId = -1;
    CM_SOUND cmSOUND = CM_SOUND::Bgm_Guild;
    GuildChatLines::Input chatInput;
    // Guild war results still to show: of the previous match, the current one, the season's end.
    std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>> preResults, curResults;
    std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>> seasonResults;

    engine::Ref<engine::ui::UITexture> uMark, uMarkBg;
    engine::Ref<engine::ui::UILabel> uLevel, uGuildName, uGuildNum, uPoint, uDonationPoint, uGuildIInfo, uGuildNotice,
        uLabelGold, uLabelGem, gNoticeMsgDetail, profileNickName, uWarning_ChatLabel;
    engine::Ref<engine::ui::UIProgressBar> uPointBar;
    // The chat's view over uTable, and where SetPos last put it.
    engine::Ref<engine::ui::UIScrollView> uScrollView;
    engine::Vector3 vPos;
    engine::Ref<engine::ui::UIInput> uMessage, uUserName;
    engine::Ref<engine::GameObject> uTable, uGrid, gChat, gMember, gNotice, gProfile, gWarning_Chat, gGuildAttandCheck,
        gGuildAttandEffect, gGuildRaidState_Rest, gGuildRaidState_Fin, gGuildRaidState_Playing;

    // Opens the hub (the guild information reply) and shows the war results that reply brought.
    static void Open(EUtil::UserContents before);

    void reInit();
    void InitSetting();
    void UpdateAttendance();
    // The raid button's marks: only the running one is driven.
    void SetGuildRaidState();
    void SetType();
    void InitMemeberSetting();
    void InitData();
    void AddMessage(const ChatMessage& message);
    // Scrolls the chat to its newest line when the lines outgrow the view.
    void SetPos();
    void MarkChange();
    void UpdateCurrency();
    void SetResults(std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>> pre,
                    std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishResultData>> cur,
                    std::vector<std::shared_ptr<qoDB::GuildBattleMatchFinishSeasonData>> season);
    // Shows the next pending guild war result; false when none is left.
    bool ShowResult();
    // The rows shown in the chat and the member list, for the road's log.
    int32_t ChatRowCount() const;
    int32_t MemberRowCount() const;

    void OnClick_Exit();
    void OnClick_Toogle(engine::GameObject* tab);
    void OnClick_Search();
    void OnClick_GuildSetting();
    void OnClick_GuildAttendance();
    // The attendance reward table.
    void OnClick_Reward();
    void OnClick_GuildDonation();
    void OnClick_GuildRaid();
    void OnClick_GuildBattle();
    void OnClick_GuildShop();
    void OnClick_StoreGold();
    void OnClick_StoreGem();
    void OnClick_Notice();
    void OnClick_NoticeExit();
    void OnSubmit();
    void OnClick_Profile();
    void OnClick_FriendInvite();
    void OnClick_ProfileExit();
    void OnClick_GuildUser(int64_t userId, const std::string& nickName, int32_t exp);

    void Update() override;

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnDestroyAfter() override;

private:
    void AddUIMessage(const ChatMessage& message);
    void SetNoticeLine();
    void SetGuildPoint();
    bool started_ = false;
};
