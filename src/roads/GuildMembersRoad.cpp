/*
 * Drives a guild master's round through the guild screens as a state machine. The static
 * MembersRoadState holds the current step, and the road's rules, apart from the message button,
 * wait for their own step and for an idle screen. Taps answer with a button path and beforeClick
 * moves the step on by one; StepWhen rules wait until the game's data shows the answer, log it and
 * choose the next step. Ids and values picked in one step stay in that state for later taps and
 * checks. A part with nothing to act on, such as no applicant or too little gold, is skipped.
 */
#include "roads/GuildMembersRoad.h"

#include <cstdint>
#include <map>
#include <string>

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "roads/kit/RoadKit.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildMembers.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guild/UIGuildSettings.h"
#include "state/GuildRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

// The settings' joining-method list (or, with false, the limit-kind list) shows.
bool ShownSettingsList(bool methods) {
    // With the settings closed there is no list to look at, so the answer is false for both kinds.
    const UIGuildSettingPopup* p = UIGuildSettingPopup::GetActive() ? UIGuildSettingPopup::GetInst() : nullptr;
    const engine::GameObject* list = !p ? nullptr : methods ? p->uMasterJoinType.get() : p->LimitToggle.get();
    return list && list->activeSelf();
}

// The road's steps in the order a player takes them; each tap moves it one on.
enum MembersStep : int32_t {
    // The numeric order is the route itself, because a tap sets the step to its own value plus
    // one: the yes at MPromoteYes leads to MPromoteAnswer. A value inserted after a tap's step
    // therefore needs a rule of its own, or the road stops there. Jumps over several values, such
    // as MSaveMark to MCloseMark, are made by StepWhen actions.
    MOpenGuild, MOpenSettings, MOpenList, MReadBefore, MPromoteRow, MPromoteChoice, MPromoteRank, MPromoteApply, MPromoteYes,
    MPromoteAnswer, MExpelRow, MExpelChoice, MExpelYes, MExpelAnswer, MReadAfter, MListType, MListSearch, MListFound, MListClear,
    MListAll, MListBack, MCloseList, MOpenJoin, MJoinRead, MApproveRow, MApproveYes, MApproveAnswer, MRejectRow, MRejectNo,
    MRejectAnswer, MInviteType, MInviteSearch, MInviteFound, MInviteTap, MInvited, MInviteClear, MInviteAll, MCancelRow, MCancelYes,
    MCancelled, MCloseJoin, MOpenMark, MMarkPage, MPickMark,
    MSaveMark, MMarkSaved, MCloseMark, MJoinTypeOpen, MJoinTypeKeep, MLimitKindOpen, MLimitKindKeep, MLimitRight, MLimitLeft,
    MLimitUp, MApply, MApplyYes, MApplied, MCloseSettings, MCloseHub, MDone
};

// What the road remembers between looks. It outlives the function that builds the script, since
// the rules keep reading and writing it while the script plays.
struct MembersRoadState {
    int32_t step = MOpenGuild;
    // User ids of the players chosen for each action; 0 means nobody was chosen, and the steps
    // that branch test for that.
    int64_t promoted = 0, expelled = 0, approved = 0, rejected = 0, invited = 0;
    // limitBefore is read from the guild's record and limitShown from the settings screen, so the
    // applied limit can be compared with what the screen offered.
    int32_t markBefore = 0, markPick = 0, limitBefore = 0, limitShown = 0;
    int64_t goldBefore = 0;
    // A non-empty "unavailable" is the reason the road cannot be played and is handed on by
    // s.unavailable. The names are copied from the row labels, because a row may be gone by the
    // time its player is reported.
    std::string promotedName, expelledName, before, after, unavailable, approvedName, rejectedName, invitedName;
    size_t countBefore = 0;
};
// One static object, so references to it captured by the rules stay valid after GuildMembersRoad
// returns.
MembersRoadState& Members() {
    static MembersRoadState m;
    return m;
}

UIGuildMemberSettingCorrectPopup* MembersList() {
    return UIGuildMemberSettingCorrectPopup::GetActive() ? UIGuildMemberSettingCorrectPopup::GetInst() : nullptr;
}

// Something covers the guild screens: a message, the three-way question or the loading popup. The
// idle conditions are built on this, so a notice left open holds the road until it is closed.
bool MembersBusy() {
    return MessageOpen() || UICommon3Popup::GetActive() || UILoadingPopup::GetActive();
}

UIGuildMemberSettingInvitePopup* JoinList() {
    return UIGuildMemberSettingInvitePopup::GetActive() ? UIGuildMemberSettingInvitePopup::GetInst() : nullptr;
}

// True while one of the six guild screens is up. The message rule uses it to stay out of the
// login's messages, and the goal uses it to make sure the screens were closed.
bool MembersScreenOpen() {
    return UIGuildMainPopup::GetActive() || UIGuildSettingPopup::GetActive() || MembersList() || UIGuildAppointmentPopup::GetActive() ||
           UIGuildMarkPopup::GetActive() || JoinList();
}

std::vector<UIListItem_Guildmember_Invite*> JoinRows() {
    // An empty vector stands for a closed screen, so callers can loop over the result without
    // checking the screen first.
    UIGuildMemberSettingInvitePopup* p = JoinList();
    return p ? GuildUi::ShownRows<UIListItem_Guildmember_Invite>(p->uGrid.get()) : std::vector<UIListItem_Guildmember_Invite*>{};
}

bool Shows(const engine::Ref<engine::GameObject>& button) {
    return button.get() && button->activeSelf();
}

// The applicants, invitations or found players as their rows read: "name (status)".
std::string JoinShown() {
    std::string out;
    for (const auto* r : JoinRows())
        out += (out.empty() ? "" : ", ") + LabelText(r->userName.get()) + " (" + LabelText(r->Status.get()) + ")";
    return out.empty() ? std::string("none") : out;
}

// The player still waits for the guild's answer.
bool Waiting(int64_t userId) {
    // Reads the guild's waiting list rather than the rows on the screen, so a row not yet redrawn
    // does not count. Without a guild nobody waits.
    if (const qoDB::Guild* g = GuildUi::MyGuild())
        for (const auto& w : g->guildwaitmemlist)
            if (w && w->userId == userId) return true;
    return false;
}

// The guild's invitation to the player is out.
bool InvitedOut(int64_t userId) {
    // Looks in the player's own tables, not in the guild record that holds the applicants. Null
    // entries are skipped.
    if (const qoTables* t = Tables())
        for (const auto& w : t->GuildInviteList)
            if (w && w->userId == userId) return true;
    return false;
}

UIGuildMarkPopup* MarkScreen() {
    return UIGuildMarkPopup::GetActive() ? UIGuildMarkPopup::GetInst() : nullptr;
}

// The guild's mark icon, 0 without a guild.
int32_t GuildMarkIcon() {
    const qoDB::Guild* g = GuildUi::MyGuild();
    return g && g->gBase ? g->gBase->markIcon : 0;
}

// The guild's joining limit value, -1 without a guild.
int32_t GuildJoinLimit() {
    // The -1 differs from the 0 that limitShown takes without a settings screen, so two missing
    // values do not pass for an applied limit.
    const qoDB::Guild* g = GuildUi::MyGuild();
    return g && g->gBase ? g->gBase->joinRestrictionValue : -1;
}

// The member's rank in the player's guild, or -1 once the member is no longer in it.
int32_t MemberRankOf(int64_t userId) {
    // Ranks are compared as integers so that -1 can mean "not a member". A missing guild gives -1
    // too, the same answer as for an expelled member.
    if (qoDB::Guild* g = GuildUi::MyGuild())
        for (const auto& m : g->guildmemlist)
            if (m && m->userId == userId) return static_cast<int32_t>(m->type);
    return -1;
}

// The list as it reads: "name (rank)" row by row.
std::string MembersShown() {
    UIGuildMemberSettingCorrectPopup* p = MembersList();
    if (!p) return {};
    std::string out;
    for (const auto* r : p->Rows())
        out += (out.empty() ? "" : ", ") + LabelText(r->userName.get()) + " (" + LabelText(r->positionName.get()) + ")";
    return out;
}

// The rows whose change button shows: the first plain member is promoted, the last other row expelled.
void ChooseMemberRows(MembersRoadState& m) {
    UIGuildMemberSettingCorrectPopup* p = MembersList();
    if (!p) return;
    // Both choices are made from one reading of the rows. With leader, A (member), B (sub-master)
    // and C (member), all but the leader showing the button, A is promoted and C expelled. With
    // leader and A alone, A is promoted and expelled stays 0.
    const auto rows = p->Rows();
    for (const auto* r : rows)
        if (r->gm && r->ChangeBtn.get() && r->ChangeBtn->activeSelf() && r->gm->type == EUtil::GuildMemberType::MEMBER) {
            m.promoted = r->UserId;
            m.promotedName = LabelText(r->userName.get());
            break;
        }
    // Searching from the bottom keeps the two choices apart, and the id check rules out the
    // promoted row when it is also the last one. A sub-master may be taken here, the leader may
    // not.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it)
        if ((*it)->gm && (*it)->ChangeBtn.get() && (*it)->ChangeBtn->activeSelf() && (*it)->UserId != m.promoted &&
            (*it)->gm->type != EUtil::GuildMemberType::LEADER) {
            m.expelled = (*it)->UserId;
            m.expelledName = LabelText((*it)->userName.get());
            break;
        }
    m.countBefore = rows.size();
}

std::string MemberChangeButton(int64_t userId) {
    // The row is addressed by user id and not by position, so the path still fits after the list
    // is sorted anew: id 42 gives "Member_42/ChangeBtn".
    return "Member_" + std::to_string(userId) + "/ChangeBtn";
}

}  // namespace

// From the lobby's guild button into the guild, its settings and their member list; a plain
// member promoted to sub-master through the appointment (its question answered), another expelled
// (its question answered), the list read again; the settings' mark changed for its gold and read
// back, the joining limit one step up and applied (its question answered) and read back, and the
// screens closed back to the lobby.
HeadlessScript::Script GuildMembersRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "guild-members-road";
    RetryFromState(s, Members);
    // The state is static and would otherwise carry the step and the chosen ids of an earlier run
    // into this one.
    Members() = {};
    auto& m = Members();
    static std::map<std::string, int32_t> taps;  // a tap's rule and the step it takes
    taps.clear();
    // Makes a tap rule and records its step under the rule's name, which beforeClick later looks
    // up. The path function runs only once the step is current and the screen ready, so it may
    // also note values in the state; "-" stands for nothing to tap now. Names must be unique,
    // since a second tap with the same name would overwrite the first one's step.
    auto tap = [&m](const char* name, int32_t step, std::function<bool()> ready, std::function<std::string()> path) {
        taps[name] = step;
        HeadlessScript::Rule r{name, {}, 1};
        r.target = [&m, step, ready, path] { return m.step == step && ready() ? path() : std::string("-"); };
        return r;
    };
    auto fixed = [](const char* path) { return [path] { return std::string(path); }; };
    // The hub counts as idle only with the settings closed, so it is not closed from underneath
    // them.
    auto hubIdle = [] { return UIGuildMainPopup::GetActive() && !UIGuildSettingPopup::GetActive() && !MembersBusy(); };
    // Of the screens opened from the settings only the member list is ruled out here. Steps that
    // must also wait for the mark screen to go add their own !MarkScreen().
    auto settingsIdle = [] { return UIGuildSettingPopup::GetActive() && !MembersList() && !MembersBusy(); };
    // A list without rows counts as not ready, so the first reading waits for the members instead
    // of reporting none.
    auto listIdle = [] { return MembersList() && !UIGuildAppointmentPopup::GetActive() && !MembersBusy() && !MembersList()->Rows().empty(); };
    // MembersBusy cannot be used for this one: it is true while the three-way question shows,
    // which is just when the tap is wanted.
    auto threeWay = [] { return UICommon3Popup::GetActive() && !MessageOpen(); };
    auto yesNo = [] { return UICommonPopup::GetActive(); };
    auto appointment = [] { return UIGuildAppointmentPopup::GetActive() && !MembersBusy(); };
    // Closes the one-button notices that follow an action; until they are gone the idle conditions
    // stay false. During the four yes steps it holds back, because the same popup then carries the
    // two-button question that the step's own tap answers.
    HeadlessScript::Rule ok{"guild: message ok", {}, 8};
    ok.target = [&m] {
        return MembersScreenOpen() && m.step != MPromoteYes && m.step != MExpelYes && m.step != MApplyYes && m.step != MCancelYes
                   ? std::string("UICommonPopup/oneConfirm/btn_Ok")
                                                                              : std::string("-");
    };
    auto read = StepWhen("member list: read", [&m, listIdle] { return m.step == MReadBefore && listIdle(); }, [&m] {
        m.before = MembersShown();
        ChooseMemberRows(m);
        const qoDB::Guild* g = GuildUi::MyGuild();
        const std::string guild = g && g->gBase ? g->gBase->name : std::string("-");
        Say("guild-members-road: guild \"" + guild + "\" before: " + std::to_string(m.countBefore) + " member(s): " + m.before);
        // Both players are needed. With one missing, the reason is stored for s.unavailable, and
        // the ids left at 0 are not meant to be tapped.
        if (!m.promoted || !m.expelled)
            m.unavailable = "the guild has no plain member to promote and another to expel";
        m.step = MPromoteRow;
    });
    // A closed question does not prove the promotion. The step waits until the guild's record
    // gives the member the sub-master rank, so a refused promotion does not pass as done.
    auto promotedIn = StepWhen("member list: the promotion answered", [&m, listIdle] {
        return m.step == MPromoteAnswer && listIdle() && MemberRankOf(m.promoted) == static_cast<int32_t>(EUtil::GuildMemberType::VICE_LEADER);
    }, [&m] { m.step = MExpelRow; });
    // A negative rank means the member has left the guild's record, which is the sign that the
    // expulsion went through.
    auto expelledIn = StepWhen("member list: the expulsion answered",
                               [&m, listIdle] { return m.step == MExpelAnswer && listIdle() && MemberRankOf(m.expelled) < 0; },
                               [&m] { m.step = MReadAfter; });
    auto readAfter = StepWhen("member list: read again", [&m, listIdle] { return m.step == MReadAfter && listIdle(); }, [&m] {
        m.after = MembersShown();
        // Counted from the rows again, like countBefore, so the two numbers compare: five members
        // before the expulsion should read "5 -> 4".
        const size_t count = MembersList() ? MembersList()->Rows().size() : 0;
        Say("guild-members-road: after: " + std::to_string(count) + " member(s): " + m.after);
        Say("guild-members-road: " + m.promotedName + " promoted to sub-master, " + m.expelledName + " expelled, members " +
            std::to_string(m.countBefore) + " -> " + std::to_string(count));
        m.step = MListType;
    });
    // The list's search: the promoted member's name typed and searched, the one row read, then the
    // field emptied and searched again for the whole list.
    auto listType = StepWhen("member list: type a name", [&m, listIdle] { return m.step == MListType && listIdle(); }, [&m] {
        if (UIGuildMemberSettingCorrectPopup* p = MembersList(); p && p->uInput)
            engine::ui::UIDriver::Type(p->uInput.get(), m.promotedName);
        m.step = MListSearch;
    });
    // isSearchMode separates the result from the whole list that was showing before the tap, which
    // would otherwise be read too early.
    auto listFound = StepWhen("member list: the search read", [&m, listIdle] {
        return m.step == MListFound && listIdle() && MembersList()->isSearchMode;
    }, [&m] {
        Say("guild-members-road: the search for \"" + m.promotedName + "\" lists " + MembersShown());
        m.step = MListClear;
    });
    auto listClear = StepWhen("member list: empty the name", [&m, listIdle] { return m.step == MListClear && listIdle(); }, [&m] {
        if (UIGuildMemberSettingCorrectPopup* p = MembersList(); p && p->uInput) p->uInput->set_value("");
        m.step = MListAll;
    });
    // The same flag the other way round: the whole list is back once search mode has ended.
    auto listBack = StepWhen("member list: the whole list back", [&m, listIdle] {
        return m.step == MListBack && listIdle() && !MembersList()->isSearchMode;
    }, [&m] {
        Say("guild-members-road: an empty search lists all " + std::to_string(MembersList()->Rows().size()) + " member(s) again");
        m.step = MCloseList;
    });
    // The applicants: the first approved, the next refused, each from its row's question; then a
    // player found by name invited and that invitation withdrawn (its question answered).
    auto joinIdle = [] { return JoinList() && !MembersBusy(); };
    auto joinRead = StepWhen("join requests: read", [&m, joinIdle] { return m.step == MJoinRead && joinIdle(); }, [&m] {
        Say("guild-members-road: join requests: " + JoinShown());
        // Only rows of the Join type with a visible button are applicants. The first is approved,
        // the second refused and further ones are left waiting. With a single applicant rejected
        // stays 0, and the approval leads straight to the invitation.
        for (const auto* r : JoinRows())
            if (r->gm && r->gm->Type == EUtil::UserFindType::Join && Shows(r->JoinBtn)) {
                if (!m.approved) {
                    m.approved = r->UserId;
                    m.approvedName = LabelText(r->userName.get());
                } else if (!m.rejected) {
                    m.rejected = r->UserId;
                    m.rejectedName = LabelText(r->userName.get());
                }
            }
        if (!m.approved) Say("guild-members-road: no player waits to join the guild");
        m.step = m.approved ? MApproveRow : MInviteType;
    });
    // Two conditions, because leaving the waiting list alone would also fit a refusal: the player
    // must no longer wait and must have a rank in the guild.
    auto approvedIn = StepWhen("join requests: the approval answered", [&m, joinIdle] {
        return m.step == MApproveAnswer && joinIdle() && !Waiting(m.approved) && MemberRankOf(m.approved) >= 0;
    }, [&m] {
        Say("guild-members-road: " + m.approvedName + " approved into the guild; join requests: " + JoinShown());
        m.step = m.rejected ? MRejectRow : MInviteType;
    });
    // Refusing starts from the same JoinBtn as approving; the choice is made in the three-way
    // question, whose btn_No refuses. Here it is enough that the player no longer waits, and the
    // report adds whether they became a member.
    auto rejectedOut = StepWhen("join requests: the refusal answered", [&m, joinIdle] {
        return m.step == MRejectAnswer && joinIdle() && !Waiting(m.rejected);
    }, [&m] {
        Say("guild-members-road: " + m.rejectedName + " refused (" + (MemberRankOf(m.rejected) < 0 ? "not a member" : "a member") +
            "); join requests: " + JoinShown());
        m.step = MInviteType;
    });
    // Static, so the rules can use the name without capturing it, also after this function has
    // returned.
    static const std::string kInvitee = "Eve";  // a player the master knows by name
    auto inviteType = StepWhen("join requests: type a player's name", [&m, joinIdle] { return m.step == MInviteType && joinIdle(); }, [&m] {
        if (UIGuildMemberSettingInvitePopup* p = JoinList(); p && p->uInput) engine::ui::UIDriver::Type(p->uInput.get(), kInvitee);
        m.step = MInviteSearch;
    });
    // A search can end in two ways: the list enters search mode, or the toast says that nobody was
    // found. Accepting the toast as well keeps the road from waiting for a result list that does
    // not come.
    auto inviteFound = StepWhen("join requests: the search read", [&m, joinIdle] {
        return m.step == MInviteFound && joinIdle() && (JoinList()->isSearchMode || ShownToastText() == qoLocalization::Get("Txt_Nothing_User_SearchWord"));
    }, [&m] {
        Say("guild-members-road: the search for \"" + kInvitee + "\" lists " + JoinShown());
        // The first row offering an invite button is taken, whatever its position. If none does,
        // invited stays 0 and the road goes on to clear the field.
        for (const auto* r : JoinRows())
            if (Shows(r->InviteBtn)) {
                m.invited = r->UserId;
                m.invitedName = LabelText(r->userName.get());
                break;
            }
        if (!m.invited) Say("guild-members-road: nobody found to invite");
        m.step = m.invited ? MInviteTap : MInviteClear;
    });
    // Waits for the invitation in the player's tables, which the withdrawal later checks again
    // from the other side.
    auto invitedOut = StepWhen("join requests: the invitation answered", [&m, joinIdle] {
        return m.step == MInvited && joinIdle() && InvitedOut(m.invited);
    }, [&m] {
        Say("guild-members-road: " + m.invitedName + " invited (\"" + ShownToastText() + "\"); the search lists " + JoinShown());
        m.step = MInviteClear;
    });
    // Runs whether or not somebody was invited, because the withdrawal needs the list out of
    // search mode.
    auto inviteClear = StepWhen("join requests: empty the name", [&m, joinIdle] { return m.step == MInviteClear && joinIdle(); }, [&m] {
        if (UIGuildMemberSettingInvitePopup* p = JoinList(); p && p->uInput) p->uInput->set_value("");
        m.step = MInviteAll;
    });
    // Readiness and path in one: whether there is something to tap depends on finding the invited
    // player's row with its cancel button shown. The tap built on it therefore passes a condition
    // that is simply true.
    auto cancelRow = [&m, joinIdle] {
        if (m.step != MCancelRow || !joinIdle() || JoinList()->isSearchMode) return std::string("-");
        for (const auto* r : JoinRows())
            if (r->UserId == m.invited && Shows(r->CancelBtn)) return "User_" + std::to_string(r->UserId) + "/CancelBtn";
        return std::string("-");
    };
    // The counterpart of cancelRow for a search that found nobody: without an invitation there is
    // no row to wait for, and the road would stay at this step.
    auto noCancel = StepWhen("join requests: nothing to withdraw", [&m, joinIdle] {
        return m.step == MCancelRow && joinIdle() && !JoinList()->isSearchMode && !m.invited;
    }, [&m] { m.step = MCloseJoin; });
    // The invitation must be gone from the tables, not just from the rows, before it is reported
    // as withdrawn.
    auto cancelled = StepWhen("join requests: the withdrawal answered", [&m, joinIdle] {
        return m.step == MCancelled && joinIdle() && !InvitedOut(m.invited) && !JoinList()->isSearchMode;
    }, [&m] {
        Say("guild-members-road: the invitation of " + m.invitedName + " withdrawn; join requests: " + JoinShown());
        m.step = MCloseJoin;
    });
    // The mark: the next page where there is one, another mark of the page shown, saved for its
    // gold (or, without the gold, the screen closed unchanged) and the guild's mark read back.
    auto markIdle = [] { return MarkScreen() && !MembersBusy(); };
    // The limit between saving and giving up: with 999 gold shortOfGold closes the screen, with
    // 1000 the save button is tapped.
    constexpr int64_t kMarkGold = 1000;
    // Shares its step with the next-page tap and takes the opposite case, a page button that is
    // missing or hidden. Either way the road continues at MPickMark, so at most one page is
    // turned.
    auto lastPage = StepWhen("guild mark: on its last page", [&m, markIdle] {
        return m.step == MMarkPage && markIdle() && !(MarkScreen()->gMarkRightBtn.get() && MarkScreen()->gMarkRightBtn->activeSelf());
    }, [&m] { m.step = MPickMark; });
    auto shortOfGold = StepWhen("guild mark: too little gold",
                                [&m, markIdle] { return m.step == MSaveMark && markIdle() && GuildUi::Gold() < kMarkGold; }, [&m] {
        Say("guild-members-road: the mark change costs " + CFunc::T(kMarkGold) + " gold and the player holds " +
            CFunc::T(GuildUi::Gold()) + ": the mark stays " + std::to_string(GuildMarkIcon()));
        m.step = MCloseMark;
    });
    // The mark screen must have closed and the guild's record must carry the picked mark; the
    // settings' own number is only logged beside it.
    auto markSaved = StepWhen("guild mark: the change answered", [&m, settingsIdle] {
        return m.step == MMarkSaved && settingsIdle() && !MarkScreen() && GuildMarkIcon() == m.markPick;
    }, [&m] {
        const UIGuildSettingPopup* p = UIGuildSettingPopup::GetInst();
        Say("guild-members-road: mark " + std::to_string(m.markBefore) + " -> " + std::to_string(GuildMarkIcon()) + " (the settings show " +
            std::to_string(p ? p->nMark : 0) + "), gold " + CFunc::T(m.goldBefore) + " -> " + CFunc::T(GuildUi::Gold()));
        // Steps past MCloseMark, as the mark screen is already gone after a save. Only the path
        // without enough gold closes it by its button.
        m.step = MJoinTypeOpen;
    });
    // The joining limit one step up and the settings applied, the guild's value read back.
    auto applied = StepWhen("guild settings: the change answered", [&m, settingsIdle] {
        return m.step == MApplied && settingsIdle() && GuildJoinLimit() == m.limitShown;
    }, [&m] {
        const UIGuildSettingPopup* p = UIGuildSettingPopup::GetInst();
        Say("guild-members-road: joining limit " + std::to_string(m.limitBefore) + " -> " + std::to_string(GuildJoinLimit()) + " (" +
            (p ? LabelText(p->uLimitTp.get()) + " " + LabelText(p->uMasterLimitLevel.get()) : std::string("-")) + ")");
        m.step = MCloseSettings;
    });
    // Appended behind the rules of GuestLogin, whose "question: yes" may therefore reach one of
    // this road's questions first. Among the road's own rules the order matters little, since
    // rules that share a step have conditions that exclude each other, such as next page and last
    // page.
    s.rules.insert(s.rules.end(), {
        ok,
        tap("lobby: guild button", MOpenGuild, [] { return InLobby() && !MembersScreenOpen(); }, fixed("Btn_Guild/UnLock")),
        tap("guild hub: settings", MOpenSettings, hubIdle, fixed("UIGuildMainPopup/Btn_Setting")),
        tap("guild settings: member list", MOpenList, settingsIdle, fixed("UIGuildSettingPopup/gMaster_btn/Btn_MemberList")),
        read,
        tap("member list: change the member to promote", MPromoteRow, listIdle, [&m] { return MemberChangeButton(m.promoted); }),
        tap("member list: appoint", MPromoteChoice, threeWay, fixed("UICommon3Popup/btn_Confirm")),
        tap("appointment: sub-master", MPromoteRank, appointment, fixed("UIGuildAppointmentPopup/Toggle_Check_02")),
        tap("appointment: appoint", MPromoteApply, appointment, fixed("UIGuildAppointmentPopup/Btn_Change")),
        tap("appointment: yes", MPromoteYes, yesNo, fixed("UICommonPopup/twoConfirm/btn_Ok")),
        promotedIn,
        tap("member list: change the member to expel", MExpelRow, listIdle, [&m] { return MemberChangeButton(m.expelled); }),
        tap("member list: expel", MExpelChoice, threeWay, fixed("UICommon3Popup/btn_No")),
        tap("member list: expel, yes", MExpelYes, yesNo, fixed("UICommonPopup/twoConfirm/btn_Ok")),
        expelledIn,
        readAfter,
        listType,
        tap("member list: search", MListSearch, listIdle, fixed("UIGuildMemberSettingCorrectPopup/Btn_Search")),
        listFound,
        listClear,
        tap("member list: search all", MListAll, listIdle, fixed("UIGuildMemberSettingCorrectPopup/Btn_Search")),
        listBack,
        tap("member list: close", MCloseList, listIdle, fixed("UIGuildMemberSettingCorrectPopup/Btn_Exit")),
        tap("guild settings: join requests", MOpenJoin, settingsIdle, fixed("UIGuildSettingPopup/gMaster_btn/Btn_JoinAccept")),
        joinRead,
        tap("join requests: the applicant to approve", MApproveRow, joinIdle,
            [&m] { return "User_" + std::to_string(m.approved) + "/JoinBtn"; }),
        tap("join requests: approve", MApproveYes, threeWay, fixed("UICommon3Popup/btn_Confirm")),
        approvedIn,
        tap("join requests: the applicant to refuse", MRejectRow, joinIdle,
            [&m] { return "User_" + std::to_string(m.rejected) + "/JoinBtn"; }),
        tap("join requests: refuse", MRejectNo, threeWay, fixed("UICommon3Popup/btn_No")),
        rejectedOut,
        inviteType,
        tap("join requests: search", MInviteSearch, joinIdle, fixed("UIGuildMemberSettingInvitePopup/Btn_Search")),
        inviteFound,
        tap("join requests: invite", MInviteTap, joinIdle, [&m] { return "User_" + std::to_string(m.invited) + "/InviteBtn"; }),
        invitedOut,
        inviteClear,
        tap("join requests: search all", MInviteAll, joinIdle, fixed("UIGuildMemberSettingInvitePopup/Btn_Search")),
        tap("join requests: withdraw the invitation", MCancelRow, [] { return true; }, cancelRow),
        noCancel,
        tap("join requests: withdraw, yes", MCancelYes, yesNo, fixed("UICommonPopup/twoConfirm/btn_Ok")),
        cancelled,
        tap("join requests: close", MCloseJoin, joinIdle, fixed("UIGuildMemberSettingInvitePopup/Btn_Exit")),
        tap("guild settings: mark", MOpenMark, settingsIdle, [&m] {
            // Noted while the path is worked out, before the tap; once the step has moved on this
            // function no longer runs, so the old mark is kept for the report.
            m.markBefore = GuildMarkIcon();
            return std::string("UIGuildSettingPopup/gMaster_btn/Btn_Mark");
        }),
        tap("guild mark: next page", MMarkPage,
            [markIdle] { return markIdle() && MarkScreen()->gMarkRightBtn.get() && MarkScreen()->gMarkRightBtn->activeSelf(); },
            fixed("UIGuildMarkPopup/gMarkRightBtn")),
        lastPage,
        // A mark of the page shown other than the one chosen.
        tap("guild mark: another mark", MPickMark, markIdle, [&m] {
            const UIGuildMarkPopup* p = MarkScreen();
            // The next mark on the page shown, going round at its end. With category 2 the cells
            // run from 21 to 30: selected 23 gives 20 + 3 + 1 = 24, and selected 30 gives 20 + 0 +
            // 1 = 21. The result thus differs from the selected mark.
            m.markPick = p ? p->nIconCategory * 10 + p->nSelectIcon % 10 + 1 : 0;
            return "UIGuildMarkPopup/uMarkGrid/Cell_" + std::to_string(m.markPick) + "/Btn_Cell";
        }),
        tap("guild mark: save", MSaveMark, [markIdle] { return markIdle() && GuildUi::Gold() >= kMarkGold; }, [&m] {
            // The gold has to be read before the save is tapped, or the report would show the
            // reduced amount on both sides.
            m.goldBefore = GuildUi::Gold();
            return std::string("UIGuildMarkPopup/Btn_Save");
        }),
        shortOfGold,
        markSaved,
        tap("guild mark: close", MCloseMark, markIdle, fixed("UIGuildMarkPopup/Btn_Exit")),
        // The joining method's list opened and the method it shows chosen again; the limit's kind
        // likewise; the limit's arrows one step up and back down: nothing changes before the step up.
        tap("guild settings: the joining methods", MJoinTypeOpen, [settingsIdle] { return settingsIdle() && !MarkScreen(); },
            fixed("UIGuildSettingPopup/gMaster/Btn_JoinType")),
        tap("guild settings: the method kept", MJoinTypeKeep, [settingsIdle] { return settingsIdle() && ShownSettingsList(true); }, [] {
            const UIGuildSettingPopup* p = UIGuildSettingPopup::GetInst();
            // The tick on the free entry tells which method is set. Tapping that same entry closes
            // the list without changing the setting; a missing tick object counts as the other
            // method.
            const engine::Transform* check = p && p->uMasterJoinTypeFree.get() ? p->uMasterJoinTypeFree->transform()->Find("Check") : nullptr;
            const bool free = check && check->gameObject()->activeSelf();
            return std::string("UIGuildSettingPopup/gMaster/uMasterJoinType/") + (free ? "Toggle01_00" : "Toggle01_01");
        }),
        tap("guild settings: the limit's kinds", MLimitKindOpen, [settingsIdle] { return settingsIdle() && !ShownSettingsList(true); },
            fixed("UIGuildSettingPopup/gMaster/Btn_Limit")),
        tap("guild settings: the kind kept", MLimitKindKeep, [settingsIdle] { return settingsIdle() && ShownSettingsList(false); }, [] {
            const UIGuildSettingPopup* p = UIGuildSettingPopup::GetInst();
            // Finds the toggle whose kind equals the limit type now set, so the choice confirms
            // the present kind. If none matches, the first toggle is tapped.
            for (const char* name : {"Toggle01_00", "Toggle01_01", "Toggle01_02", "Toggle01_03"})
                if (const auto kind = GuildUi::RestrictionOfToggle(name); p && kind && *kind == p->limitType)
                    return std::string("UIGuildSettingPopup/gMaster/LimitToggle/") + name;
            return std::string("UIGuildSettingPopup/gMaster/LimitToggle/Toggle01_00");
        }),
        tap("guild settings: the limit's arrow up", MLimitRight, [settingsIdle] { return settingsIdle() && !ShownSettingsList(false); },
            fixed("UIGuildSettingPopup/gMaster/Btn_Right")),
        tap("guild settings: the limit's arrow down", MLimitLeft, settingsIdle, fixed("UIGuildSettingPopup/gMaster/Btn_Left")),
        tap("guild settings: joining limit up", MLimitUp, [settingsIdle] { return settingsIdle() && !MarkScreen(); }, [&m] {
            // The guild's stored limit, taken before this last arrow tap. The earlier up and down
            // taps cancel out, so the applied change is one step.
            m.limitBefore = GuildJoinLimit();
            return std::string("UIGuildSettingPopup/gMaster/Btn_Right");
        }),
        tap("guild settings: apply", MApply, settingsIdle, [&m] {
            const UIGuildSettingPopup* p = UIGuildSettingPopup::GetInst();
            // The screen keeps the level limit and the other kinds' limit in separate fields, so
            // the one belonging to the current kind is read. applied waits for this number in the
            // guild's record.
            m.limitShown = !p ? 0 : p->limitType == EUtil::GuildJoinRestriction::Level ? p->nLimitValue : p->nLimitValueEtc;
            return std::string("UIGuildSettingPopup/gMaster_btn/Btn_Apply");
        }),
        tap("guild settings: apply, yes", MApplyYes, yesNo, fixed("UICommonPopup/twoConfirm/btn_Ok")),
        applied,
        tap("guild settings: close", MCloseSettings, settingsIdle, fixed("UIGuildSettingPopup/Btn_Exit")),
        tap("guild hub: close", MCloseHub, hubIdle, fixed("UIGuildMainPopup/Btn_Exit")),
    });
    // The yes of each question moves on to waiting for the server's answer.
    taps["appointment: yes"] = MPromoteYes;
    taps["member list: expel, yes"] = MExpelYes;
    taps["guild settings: apply, yes"] = MApplyYes;
    taps["join requests: withdraw, yes"] = MCancelYes;
    s.beforeClick = [&m](const std::string& rule) {
        // The login's own answer to a yes/no question may be the one that answers ours.
        if (rule == "question: yes" && (m.step == MPromoteYes || m.step == MExpelYes || m.step == MApplyYes || m.step == MCancelYes))
            return void(++m.step);
        // Logged between the two arrow taps, so the limit in this line is the one after the arrow
        // up.
        if (rule == "guild settings: the limit's arrow down") {
            const UIGuildSettingPopup* p = UIGuildSettingPopup::GetInst();
            Say("guild-members-road: the joining method and limit kept: " + LabelText(p ? p->uMaterJoinType.get() : nullptr) + ", " +
                LabelText(p ? p->uLimitTp.get() : nullptr) + " " + LabelText(p ? p->uMasterLimitLevel.get() : nullptr) +
                " before the arrow down");
        }
        // The step moves only if it is still the tap's own, so a repeated tap cannot skip a step.
        // Rules from the login are not in the map and change nothing.
        auto it = taps.find(rule);
        if (it != taps.end() && it->second == m.step) m.step = it->second + 1;
    };
    // A player in no guild (one that has left the guild the day joined) finds the guild search
    // behind the guild button: no member list to manage.
    s.unavailable = [&m] {
        // An empty answer means the road can go on. The reason stored by the member reading comes
        // first.
        if (!m.unavailable.empty()) return m.unavailable;
        const qoTables* t = Tables();
        // Tested only at MOpenSettings, right after the guild button was tapped. The search screen
        // must be up without the hub and the user record must show guild 0, so a hub that is
        // merely slow to open is not taken for a missing guild.
        if (m.step == MOpenSettings && UIGuildsearchMainPopup::GetActive() && !UIGuildMainPopup::GetActive() && t &&
            t->Userinfo && t->Userinfo->guildId == 0 && !MessageOpen())
            return std::string("the player is in no guild: the guild button opens the guild search");
        return std::string();
    };
    // MDone is reached by the tap that closes the hub, which comes before the screen has gone; the
    // lobby and the closed screens are therefore checked as well.
    s.goal = [&m] { return m.step == MDone && InLobbyWithoutBattle() && !MembersScreenOpen(); };
    s.goalText = "back in the lobby after promoting and expelling in the member list";
    s.outcome = [&m] { return m.promotedName + " promoted, " + m.expelledName + " expelled"; };
    return s;
}

}  // namespace RoadKit
