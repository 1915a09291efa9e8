// The officers' member screens: the member list with its change buttons (appoint or expel), the
// rank choice of one member, and the applicants and invitations with the player search whose
// results can be invited. Every decision is the server's; the replies rebuild the screens.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enums/SocialEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"

namespace qoDB {
class GuildMember;
class GuildWaitMember;
}  // namespace qoDB

class UIListItem_Guildmember_Correct : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Guildmember_Correct";
    engine::Ref<engine::ui::UITexture> tex;
    engine::Ref<engine::ui::UILabel> userName, Level, positionName, Point, Status;
    engine::Ref<engine::GameObject> ChangeBtn, UserBtn;
    int64_t UserId = 0;
    std::shared_ptr<qoDB::GuildMember> gm;
    void Init(EUtil::GuildMemberType viewer, std::shared_ptr<qoDB::GuildMember> member);
};

class UIGuildMemberSettingCorrectPopup : public UIPopupBase<UIGuildMemberSettingCorrectPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildMemberSettingCorrectPopup"};
    EUtil::GuildMemberType mType = EUtil::GuildMemberType::EMPTY;
    bool isSearchMode = false;
    std::vector<std::shared_ptr<qoDB::GuildMember>> guildmemlist;
    engine::Ref<UIListItem_Guildmember_Correct> ug;
    engine::Ref<engine::GameObject> uGrid;
    engine::Ref<UIScrollView3> scroll3;
    engine::Ref<engine::ui::UIInput> uInput;

    static void SetActive(bool active, EUtil::GuildMemberType viewer);
    using UIPopupBase<UIGuildMemberSettingCorrectPopup>::SetActive;
    void InitSetting();
    void SearchInitSetting();
    void OnClick_Search();
    void OnClick_Change(UIListItem_Guildmember_Correct* row);
    void OnClick_PositionChange();
    // One rank for the chosen row, asked first (the same rank only says so); no control of the
    // list offers them, the appointment popup is the way the leader takes.
    void OnClick_Leader() { AskRank(EUtil::GuildMemberType::LEADER); }
    void OnClick_viceLeader() { AskRank(EUtil::GuildMemberType::VICE_LEADER); }
    void OnClick_Member() { AskRank(EUtil::GuildMemberType::MEMBER); }
    void OnClick_LeaderDetail() { SendRank(EUtil::GuildMemberType::LEADER); }
    void OnClick_viceLeaderDetail() { SendRank(EUtil::GuildMemberType::VICE_LEADER); }
    void OnClick_memberDetail() { SendRank(EUtil::GuildMemberType::MEMBER); }
    void OnClick_Dismiss();
    void OnClick_DismissDetail();
    void OnClick_Exit();
    // The rows that show a member now.
    std::vector<UIListItem_Guildmember_Correct*> Rows() const;
    void UpdateMember(UIScrollView3Item* item);

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    // The management list rebuilt over these members, UpdateMember filling its rows.
    void InitMemberTypeGuildList(const std::vector<std::shared_ptr<qoDB::GuildMember>>& members);
    void AskRank(EUtil::GuildMemberType rank);
    void SendRank(EUtil::GuildMemberType rank);
    std::vector<std::shared_ptr<qoDB::GuildMember>> shown_;  // the members the list shows
};

class UIGuildAppointmentPopup : public UIPopupBase<UIGuildAppointmentPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildAppointmentPopup"};
    std::shared_ptr<qoDB::GuildMember> gm;
    EUtil::GuildMemberType gBefore = EUtil::GuildMemberType::NONE;
    EUtil::GuildMemberType gAfter = EUtil::GuildMemberType::NONE;
    engine::Ref<engine::ui::UILabel> uDesc;

    void Init(std::shared_ptr<qoDB::GuildMember> member);
    void OnClick_Toogle(engine::GameObject* chosen);
    void OnClick_Member_Change();
    void OnClick_Exit();
    // The confirmation's yes: sends the change for the member and rank chosen, the popup closed.
    static void OnClick_Detail(std::shared_ptr<qoDB::GuildMember> member, EUtil::GuildMemberType after);
};

class UIListItem_Guildmember_Invite : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Guildmember_Invite";
    engine::Ref<engine::ui::UITexture> tex;
    engine::Ref<engine::ui::UILabel> userName, Level, Status, Time;
    engine::Ref<engine::GameObject> JoinBtn, CancelBtn, InviteBtn, UserBtn;
    int64_t UserId = 0;
    std::shared_ptr<qoDB::GuildWaitMember> gm;
    void Init(std::shared_ptr<qoDB::GuildWaitMember> record);
};

class UIGuildMemberSettingInvitePopup : public UIPopupBase<UIGuildMemberSettingInvitePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildMemberSettingInvitePopup"};
    bool isSearchMode = false;
    std::vector<std::shared_ptr<qoDB::GuildWaitMember>> guildwaitmemlist, searchguildwaitmemlist;
    engine::Ref<UIListItem_Guildmember_Invite> ug;
    engine::Ref<engine::GameObject> uGrid;
    engine::Ref<UIScrollView3> scroll3;
    engine::Ref<engine::ui::UIInput> uInput;

    void InitSetting();
    void SearchInitSetting();
    void SearchUserAfter();
    void InviteAfter();
    // Full guild: the toast, and true.
    static bool GuildFull();
    void OnClick_Join(UIListItem_Guildmember_Invite* row);
    // The approval question's answers for the applicant ug.
    void Join_Ok();
    void Join_Cancel();
    void OnClick_Invate(UIListItem_Guildmember_Invite* row);
    void OnInvate_Cancel(UIListItem_Guildmember_Invite* row);
    // The question's yes: the invitation of the asked row is withdrawn ("guild:inviteDelete").
    void OnInvate_CancelDetail();
    void OnClick_Search();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

    void UpdateMember(UIScrollView3Item* item);

private:
    void Fill(const std::vector<std::shared_ptr<qoDB::GuildWaitMember>>& records, bool search);
    std::vector<std::shared_ptr<qoDB::GuildWaitMember>> shown_;  // the records the list shows
    bool shownSearch_ = false;
};
