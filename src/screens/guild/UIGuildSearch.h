// Finding and joining a guild: the search screen (recommended guilds and the pages of a search
// by guild or leader name), its guild rows, the join card (also the answer to an invitation
// mail), another guild's information and the player's pending applications.
//
// The screens keep no server data beyond what they show: the replies (net/SocketManager_Guild.cpp)
// leave the guilds in GuildRequests::State() and call the screens by name. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "sound/SoundManager.h"
#include "engine/Ref.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"

namespace qoDB {
// Forward declarations are enough because the screens hold guilds and members only through
// shared_ptr. Code that reads their fields must include the full types.
class GuildBase;
class GuildMember;
}  // namespace qoDB

// One row type serves two lists. The search screen takes it in OnClick_GuildJoin and the pending
// applications take it in OnClick_GuildJoinCancel, so a change to the row shows up in both.
class UIListItem_GuildList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildList";
    engine::Ref<engine::ui::UITexture> uIcon, uIconBg;
    engine::Ref<engine::ui::UILabel> uLabelLevel, uLabelGuildName, uLabelMasterName, uLabelNum, uLabelJoinType,
        uLabelCondition, uLabelOk;
    engine::Ref<engine::GameObject> Btn_Ok, Btn_Cancel;
    engine::Color freeColor = engine::Color::white(), joinColor = engine::Color::white();
    // Shared ownership keeps the guild alive for the row's button handlers even after the popup
    // has replaced its own list.
    std::shared_ptr<qoDB::GuildBase> gBase;

    void InitData(std::shared_ptr<qoDB::GuildBase> guild, bool cancelMode);
    void SetBtn(bool cancelMode);
};

class UIGuildsearchMainPopup : public UIPopupBase<UIGuildsearchMainPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildsearchMainPopup"};
    enum class FindOption : int32_t { GuildName = 0, MasterName = 1 };
    using Guilds = std::vector<std::shared_ptr<qoDB::GuildBase>>;

    engine::Ref<engine::ui::UILabel> uLabelGold, uLabelGem, uSLabel, uLabelN, uLabelpageNum;
    engine::Ref<engine::ui::UIInput> uGuildName;
    // The tutorial reads SearchListGrid directly as the centre of the list, and finds Btn_Change
    // and Btn_CreateGuild by path below this popup. Renaming those children gives the tutorial a
    // null target instead of an error.
    engine::Ref<engine::GameObject> popupList, leftBtn, rightBtn, SearchListGrid, gEmptyTxt;
    engine::Ref<engine::ui::UIScrollView> SearchList;  // the view around the grid

    // An empty optional and an empty vector are different states: no list at all, or a list
    // without guilds.
    std::optional<Guilds> guild_list;
    // The kind now selected for the next search. It can change while an older page is still shown,
    // so the page arrows cannot rely on it.
    FindOption findOpt = FindOption::GuildName;
    // The kind of search that made the page shown: the page arrows repeat it.
    FindOption pageOpt = FindOption::GuildName;
    int32_t nPage = 0;
    std::string szGuildFind;
    bool isFind = false;
    CM_SOUND cmSOUND = CM_SOUND::Bgm_Guild;

    // Opened with the guilds of the recommendation reply.
    static void Open(std::optional<Guilds> guilds, EUtil::UserContents before);

    void FindType(FindOption kind);
    void InitSetting();
    // The first argument of the two overloads differs in meaning: a page number here, a guild id
    // in the next. Only the second argument selects between them: a guild list or std::nullopt
    // reaches this one, a bool the other.
    void ReFreshDate(int32_t page, std::optional<Guilds> guilds);
    void ReFreshDate(int32_t guildId, bool joined);
    void SetArrow(bool find);
    // The name field empties and shows its hint again.
    void FindTextReset();
    // Returns the screen's own vector by reference, so a caller must not hold iterators into it
    // while the rows are being changed.
    const std::vector<engine::Ref<UIListItem_GuildList>>& Rows() const { return rows_; }

    void OnClick_Exit();
    void OnClick_FindOption();
    void OnClick_Toggle(engine::GameObject* chosen);
    void OnClick_FindOptionClose();
    void Onchange_FindGuild();
    void OnClick_SearchGuild();
    void OnClick_LeftSearchGuild();
    void OnClick_RightSearchGuild();
    void OnClick_ChangeSearchGuild();
    void OnClick_CreateGuild();
    void OnClick_CurrentJoin();
    void OnClick_GuildJoin(UIListItem_GuildList* row);
    void OnClick_StoreGold();
    void OnClick_StoreGem();

    bool started_ = false;

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;

private:
    // The kind comes in as an argument because a new search and a page arrow may need different
    // ones, findOpt and pageOpt.
    void SearchPage(FindOption kind);
    std::vector<engine::Ref<UIListItem_GuildList>> rows_;
};

class UIGuildJoinPopup : public UIPopupBase<UIGuildJoinPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildJoinPopup"};
    engine::Ref<engine::ui::UITexture> uMark, uMarkBg;
    engine::Ref<engine::ui::UILabel> uLevel, uGuildName, uGuildMasterName, uGuildNum, uGuildJoinType, uGuildIntro,
        uGuildYes, uGuildNo;
    engine::Ref<engine::GameObject> bJoin, bJoinCancel, gJoin, gInvite;

    std::shared_ptr<qoDB::GuildBase> gBase;
    bool IsJoin = true;
    int32_t MailID = 0;

    // Declaring this overload hides the SetActive functions inherited from the base. The using
    // line below it brings them back, and without it a plain SetActive(false) on this popup would
    // not compile.
    static void SetActive(bool active, bool isJoin, std::shared_ptr<qoDB::GuildBase> guild, int32_t mailId);
    using UIPopupBase<UIGuildJoinPopup>::SetActive;
    void InitSetting();

    void OnClick_Join();
    void OnClick_JoinCancel();
    void OnClick_MailAccept();
    void OnClick_MailReject();
    void OnClick_Exit();

    bool started_ = false;

protected:
    void OnStartAfter() override;
};

class UIListItem_GuildInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_GuildInfo";
    engine::Ref<engine::ui::UITexture> uPortraitTex;
    engine::Ref<engine::ui::UILabel> uName, uGuildType;
    std::shared_ptr<qoDB::GuildMember> gM;
    void Init(std::shared_ptr<qoDB::GuildMember> member);
    void OnClick_User();
};

// Unlike the search and membership popups, which are opened with finished guild objects, this one
// is opened with a JSON object and keeps its members in a separate list.
class UIGuildInfoPopup : public UIPopupBase<UIGuildInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildInfoPopup"};
    engine::Ref<engine::ui::UITexture> uIcon, uBg;
    engine::Ref<engine::ui::UILabel> uGuildName, uGuildPoint;
    engine::Ref<engine::GameObject> uGrid;
    engine::Ref<UIScrollView3> uView;
    SocketJSONObject::Ptr gData;
    std::vector<std::shared_ptr<qoDB::GuildMember>> guildmemlist;

    static void Open(const SocketJSONObject::Ptr& guild);
    void InitData();
    void OnCloseClick();

    bool started_ = false;

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;
};

class UIGuildMembershipPopup : public UIPopupBase<UIGuildMembershipPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGuildMembershipPopup"};
    engine::Ref<engine::GameObject> SearchListGrid;
    // A plain vector, unlike the optional of the search screen: here having no applications can
    // only be an empty list.
    std::vector<std::shared_ptr<qoDB::GuildBase>> guild_list;

    // Takes the vector by value, so the popup's list is independent of the caller's, while the
    // guild objects inside remain shared.
    static void Open(std::vector<std::shared_ptr<qoDB::GuildBase>> guilds);
    void InitSetting();
    void AfterSettting(int32_t guildId);
    void OnClick_GuildJoinCancel(UIListItem_GuildList* row);
    void OnClick_Exit();

    bool started_ = false;

protected:
    void OnStartAfter() override;
};
