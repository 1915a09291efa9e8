/*
 * Builds a script that walks the ranking hub from the lobby: two lists with fixed expectations,
 * then a table of further rankings, then the hall of fame, and back to the lobby. Its rules hold
 * no position of their own; each looks at which popups are up, at the names of steps already taken
 * and at a walk record for the table. The click hook writes those names and flags just before a
 * touch, so a later rule must also check that the screen has really changed. Both records are
 * function statics, cleared when the script is built.
 */
#include "roads/RankingRoad.h"

#include <functional>
#include <set>
#include <string>
#include <utility>

#include "roads/kit/RoadKit.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/ranking/UIFameHallPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/ranking/UIRanking.h"
#include "ui/widgets/ContentLocks.h"
#include "state/RaidRankingRecords.h"

namespace RoadKit {

namespace {

// The steps taken so far, by rule name.
std::set<std::string>& RankingSteps() {
    // Lives as long as the process, so RankingRoad clears it; names left from an earlier run would
    // keep its one-time rules from firing.
    static std::set<std::string> s;
    return s;
}

// Matches the exact rule name. Renaming a rule means changing the strings that ask for it here and
// in beforeClick, or the rules waiting on it never fire.
bool RankingDone(const std::string& step) {
    return RankingSteps().count(step) > 0;
}

// Null when the popup is not active, so a rule can test the pointer and read its fields in one
// condition. The two getters below keep the same contract.
UIRankingListPopup* RankingList() {
    return UIRankingListPopup::GetActive() ? UIRankingListPopup::GetInst() : nullptr;
}
UIRankingRewardPopup* RankingRewards() {
    return UIRankingRewardPopup::GetActive() ? UIRankingRewardPopup::GetInst() : nullptr;
}
UIFameHallPopup* FameHall() {
    return UIFameHallPopup::GetActive() ? UIFameHallPopup::GetInst() : nullptr;
}

// No message box and no obtained-items popup over the screens.
bool RankingRoadQuiet() {
    return !MessageOpen() && !UIStoreResultPopup::GetActive();
}

// The hub with nothing over it.
bool HubFree() {
    // The hub can stay active beneath its popups, so being active is not enough: a list, the
    // rewards, the hall of fame, a message or obtained items over it all count as busy.
    return UIRanking::GetActive() && !RankingList() && !RankingRewards() && !FameHall() && RankingRoadQuiet();
}

// A short list or a null entry reads as not claimed, the same as an unclaimed reward. Rules that
// want to claim therefore check the list's size first, or they would act on a list not yet filled.
bool Claimed(const std::vector<std::shared_ptr<qoDB::RankAchieveInfo>>& list, size_t i) {
    return list.size() > i && list[i] && list[i]->reward == 1;
}

// After the story's list, every other ranking of the hub in turn: an open one's list read (one
// of them paged on and back), a locked one's lock window read and closed.
struct RankingSection {
    // A pointer to member, so the constant table can name a section of a hub that does not exist
    // yet; SectionNow applies it to the live hub.
    engine::Ref<UIRankingSection> UIRanking::*section;  // null: a button of the hub itself
    const char* name;
    const char* button;
};
// The table's order is the walk's order. A row with a section gives a path such as
// "UIRanking/Sec_Guild/btn_Guild", the last one just "UIRanking/btn_RealBattle".
constexpr RankingSection kRankingSections[] = {
    {&UIRanking::sec_Guild, "Sec_Guild", "btn_Guild"},
    {&UIRanking::sec_GuildBattle, "Sec_GuildBattle", "btn_GuildBattle"},
    {&UIRanking::sec_Arena, "Sec_Arena", "btn_Arena"},
    {&UIRanking::sec_Colosseum, "Sec_Colosseum", "btn_Colosseum"},
    {&UIRanking::sec_Tower, "Sec_Tower", "btn_Tower"},
    {&UIRanking::sec_Symbol, "Sec_Symbol", "btn_Symbol"},
    {&UIRanking::sec_Mayhem, "Sec_Mayhem", "btn_Mayhem"},
    {&UIRanking::sec_WorldRaidDay, "Sec_WorldRaidDay", "btn_WorldRaidDay"},
    {&UIRanking::sec_WorldRaidNight, "Sec_WorldRaidNight", "btn_WorldRaidNight"},
    {nullptr, "", "btn_RealBattle"},
};
constexpr size_t kRankingSectionCount = sizeof(kRankingSections) / sizeof(kRankingSections[0]);

// Mixes the state of the ranking at hand with totals of the whole walk. A new field is reset at
// every step unless NextSection carries it over.
struct RankingSectionWalk {
    // Index into kRankingSections; equal to the table's size once the walk is over, when it must
    // no longer be used as an index.
    size_t at = 0;
    // All but pagedOnce concern the current ranking; pagedOnce stays set for the rest of the walk,
    // so a single list is paged on and back.
    bool opened = false, read = false, paged = false, pagedBack = false, pagedOnce = false, lockAsked = false;
    int32_t lockLooks = 0;
    int32_t lists = 0, locks = 0;
};
RankingSectionWalk& SectionWalk() {
    static RankingSectionWalk w;
    return w;
}
bool SectionsWalked() {
    return SectionWalk().at >= kRankingSectionCount;
}
// The shown section of the walk's turn, or null (a hub button, or one the hub does not show).
UIRankingSection* SectionNow() {
    // Indexes without a bounds check: callers must first know that SectionsWalked() is false,
    // which sectionsTime does for them.
    const RankingSection& at = kRankingSections[SectionWalk().at];
    UIRanking* hub = UIRanking::GetActive() ? UIRanking::GetInst() : nullptr;
    return hub && at.section ? (hub->*(at.section)).get() : nullptr;
}
// False for null too, so a hub button without a section is never taken for a locked one.
bool SectionLocked(const UIRankingSection* sec) {
    return sec && sec->obj_Lock.get() && sec->obj_Lock->activeSelf();
}
// Moves on by resetting the whole record and putting back the index plus one, pagedOnce and the
// two counters. Callers must count their list or lock before calling, and take any name from the
// table first, since the index changes here.
void NextSection() {
    RankingSectionWalk& w = SectionWalk();
    const size_t at = w.at + 1;
    const bool pagedOnce = w.pagedOnce;
    const int32_t lists = w.lists, locks = w.locks;
    w = {};
    w.at = at;
    w.pagedOnce = pagedOnce;
    w.lists = lists;
    w.locks = locks;
    if (SectionsWalked())
        Say("ranking-road: the other rankings walked: " + std::to_string(lists) + " list(s) read, " + std::to_string(locks) +
            " lock(s) read");
}

}  // namespace

// Rules come in the order of the walk, but the order is enforced mainly by their conditions: a
// step typically waits for the name of the one before it and for the screen that one leads to.
HeadlessScript::Script RankingRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "ranking-road";
    RankingSteps().clear();
    // Makes a one-time touch: the target is the given path while the condition holds and the name
    // is not yet recorded, otherwise an empty string, meaning nothing to touch now.
    auto rule = [](std::string name, std::function<bool()> when, std::string path) {
        HeadlessScript::Rule r{name, {}, 1};
        r.target = [name, when = std::move(when), path = std::move(path)] {
            return !RankingDone(name) && when() ? path : std::string();
        };
        return r;
    };
    using RK = Ranking::Kind;
    s.rules.push_back(rule("lobby: rankings", [] { return InLobby() && !UIRanking::GetActive() && !RankingDone("rankings: close"); },
                           "Btn_Ranking/UnLock"));
    s.rules.push_back(rule("rankings: turn battle", [] { return HubFree(); }, "UIRanking/btn_TurnBattle"));
    // Waits for the full first page of 20 rows, so the touch does not come before the list is
    // filled.
    s.rules.push_back(rule("list: next page", [] {
        UIRankingListPopup* l = RankingList();
        return l && l->rankType == RK::TurnBattle && l->nPage == 1 && l->RankingList.size() == 20 && RankingRoadQuiet();
    }, "UIRankingListPopup/btn_Right"));
    // The second page must hold the remaining 5 rows, 25 entries in all with the first page's 20.
    // Any other count leaves the road standing here.
    s.rules.push_back(rule("list: close", [] {
        UIRankingListPopup* l = RankingList();
        return l && l->rankType == RK::TurnBattle && l->nPage == 2 && l->RankingList.size() == 5 && RankingRoadQuiet();
    }, "UIRankingListPopup/btn_Exit"));
    s.rules.push_back(rule("rankings: story", [] { return HubFree() && RankingDone("list: close"); },
                           "UIRanking/Sec_Normal/btn_MainStage"));
    s.rules.push_back(rule("story list: first-reach rewards", [] {
        UIRankingListPopup* l = RankingList();
        return l && l->rankType == RK::MainStage && !RankingRewards() && RankingRoadQuiet();
    }, "UIRankingListPopup/btn_Reward"));
    // The size check keeps an empty list from passing as unclaimed. Entry 1 is the second of the
    // three rows, the same one the path's ListItem_RankingReward_1 names.
    s.rules.push_back(rule("rewards: claim", [] {
        UIRankingRewardPopup* r = RankingRewards();
        return r && r->RankingRewardList.size() == 3 && !Claimed(r->RankingRewardList, 1) && RankingRoadQuiet();
    }, "UIRankingRewardPopup/scroll_Reward/grid/ListItem_RankingReward_1/btn_Receive"));
    // Waits for the entry itself to turn claimed rather than for the touch. A reward already
    // claimed on arrival skips the claim and closes directly.
    s.rules.push_back(rule("rewards: close", [] {
        UIRankingRewardPopup* r = RankingRewards();
        return r && Claimed(r->RankingRewardList, 1) && RankingRoadQuiet();
    }, "UIRankingRewardPopup/btn_Exit"));
    // Without the wait for "rewards: close" the list would qualify for closing as soon as it
    // opened, before its rewards were visited.
    s.rules.push_back(rule("story list: close", [] {
        UIRankingListPopup* l = RankingList();
        return l && l->rankType == RK::MainStage && !RankingRewards() && RankingDone("rewards: close") && RankingRoadQuiet();
    }, "UIRankingListPopup/btn_Exit"));
    SectionWalk() = {};
    // Tested first in the two targets below, since it also guarantees that w.at is a valid table
    // index.
    auto sectionsTime = [] { return RankingDone("story list: close") && !SectionsWalked(); };
    HeadlessScript::Rule section{"rankings: another ranking", {}, static_cast<int32_t>(kRankingSectionCount)};
    section.target = [sectionsTime] {
        RankingSectionWalk& w = SectionWalk();
        // Once a ranking is opened or its lock touched, this stays silent until NextSection clears
        // the flags, so the same ranking is not touched twice.
        if (!sectionsTime() || w.opened || w.lockAsked || !HubFree()) return std::string();
        const RankingSection& at = kRankingSections[w.at];
        if (!at.section) return "UIRanking/" + std::string(at.button);
        UIRankingSection* sec = SectionNow();
        // A section the hub does not show is skipped without a touch. The index moves inside this
        // target, so the next call looks at the following row.
        if (!sec || !sec->gameObject()->activeInHierarchy()) {
            Say(std::string("ranking-road: the hub shows no ") + at.name);
            NextSection();
            return std::string();
        }
        // A locked section yields nothing here and is left to sectionLock, which tests the
        // opposite case.
        if (!SectionLocked(sec)) return "UIRanking/" + std::string(at.name) + "/" + at.button;
        return std::string();
    };
    HeadlessScript::Rule sectionLock{"rankings: a locked ranking", {}, static_cast<int32_t>(kRankingSectionCount)};
    sectionLock.target = [sectionsTime] {
        RankingSectionWalk& w = SectionWalk();
        if (!sectionsTime() || w.opened || w.lockAsked || !HubFree()) return std::string();
        UIRankingSection* sec = SectionNow();
        if (!SectionLocked(sec)) return std::string();
        // The guild war's lock only shows its stage over the section: there is nothing to open.
        if (sec->lockParam == -2) {
            Say(std::string("ranking-road: ") + kRankingSections[w.at].name + " is locked: \"" + LabelText(sec->label_Lock.get()) +
                "\"");
            // No touch happens in this case, so beforeClick never sees it; the lock is counted and
            // the walk moved on right here.
            ++w.locks;
            NextSection();
            return std::string();
        }
        return "UIRanking/" + std::string(kRankingSections[w.at].name) + "/obj_Lock";
    };
    HeadlessScript::Rule lockClose{"rankings: the lock's window close", {}, static_cast<int32_t>(kRankingSectionCount)};
    lockClose.target = [] {
        RankingSectionWalk& w = SectionWalk();
        if (!w.lockAsked || !UIContentsLock::GetActive() || MessageOpen()) return std::string();
        return std::string("UIContentsLock/btn_Exit");
    };
    // A lock that opens no window of its own (its notice answered by the shared rules) ends there.
    HeadlessScript::Rule lockDone{"rankings: the lock answered", {}, static_cast<int32_t>(kRankingSectionCount)};
    // The counter comes last in the condition, so it rises only on looks where the hub is free and
    // no lock window is up. Looks 1 to 30 give false, the 31st true, which leaves a slow window
    // time to appear. NextSection sets it back to zero.
    lockDone.when = [] {
        RankingSectionWalk& w = SectionWalk();
        return w.lockAsked && HubFree() && !UIContentsLock::GetActive() && ++w.lockLooks > 30;
    };
    lockDone.act = [] {
        Say(std::string("ranking-road: ") + kRankingSections[SectionWalk().at].name + "'s lock shows no window");
        ++SectionWalk().locks;
        NextSection();
    };
    HeadlessScript::Rule sectionRead{"rankings: that ranking's list", {}, static_cast<int32_t>(kRankingSectionCount)};
    // The read flag makes this happen once per opened list, and paging and closing both wait for
    // it.
    sectionRead.when = [] {
        RankingSectionWalk& w = SectionWalk();
        return w.opened && !w.read && RankingList() && RankingRoadQuiet();
    };
    sectionRead.act = [] {
        RankingSectionWalk& w = SectionWalk();
        w.read = true;
        ++w.lists;
        UIRankingListPopup* l = RankingList();
        // Sums the three row lists, so the report need not know which of them this ranking fills.
        const size_t rows = l->RankingList.size() + l->GuildRankingList.size() + l->GuildWorldRankers.size();
        const bool none = l->label_NoList.get() && l->label_NoList->gameObject()->activeSelf();
        Say("ranking-road: the list \"" + LabelText(l->label_Title.get()) + "\" shows " + std::to_string(rows) + " row(s), page " +
            LabelText(l->label_PageNum.get()) + (none ? ", its empty notice \"" + LabelText(l->label_NoList.get()) + "\"" : "") +
            ", mine \"" + LabelText(l->label_MyRank.get()) + "\"");
    };
    HeadlessScript::Rule sectionNext{"rankings: that list's next page", {}, 1};
    sectionNext.target = [] {
        // Offered for the first list read that stands on page 1 with its right button active;
        // lists without a further page are passed over until one has it.
        RankingSectionWalk& w = SectionWalk();
        UIRankingListPopup* l = RankingList();
        return l && w.read && !w.pagedOnce && !w.paged && l->nPage == 1 && l->btn_Right.get() && l->btn_Right->activeSelf() &&
                       RankingRoadQuiet()
                   ? std::string("UIRankingListPopup/btn_Right")
                   : std::string();
    };
    HeadlessScript::Rule sectionBack{"rankings: that list's page back", {}, 1};
    sectionBack.target = [] {
        // Waits until the list really stands on page 2, because paged is already set before the
        // touch that turns the page.
        RankingSectionWalk& w = SectionWalk();
        UIRankingListPopup* l = RankingList();
        return l && w.paged && !w.pagedBack && l->nPage == 2 && RankingRoadQuiet() ? std::string("UIRankingListPopup/btn_Left")
                                                                                   : std::string();
    };
    HeadlessScript::Rule sectionClose{"rankings: that list's close", {}, static_cast<int32_t>(kRankingSectionCount)};
    // An unpaged list may close once read, a paged one only when back on page 1. Right after the
    // read sectionNext can hold as well; it stands earlier in the rule list, and that order should
    // be kept.
    sectionClose.target = [] {
        RankingSectionWalk& w = SectionWalk();
        UIRankingListPopup* l = RankingList();
        return l && w.read && (!w.paged || (w.pagedBack && l->nPage == 1)) && RankingRoadQuiet()
                   ? std::string("UIRankingListPopup/btn_Exit")
                   : std::string();
    };
    // The rules are copied into the script here, so a change to these locals further down would
    // have no effect.
    for (auto* r : {&section, &sectionLock, &lockClose, &lockDone, &sectionRead, &sectionNext, &sectionBack, &sectionClose})
        s.rules.push_back(*r);
    s.rules.push_back(rule("rankings: hall of fame", [] { return HubFree() && RankingDone("story list: close") && SectionsWalked(); },
                           "UIRanking/btn_Reward"));
    s.rules.push_back(rule("hall of fame: claim", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 10 && f->RankingRewardList.size() == 3 && !Claimed(f->RankingRewardList, 1) &&
               RankingRoadQuiet();
    }, "UIFameHallPopup/obj_Pve/scroll_Pve/grid_Pve/ListItem_RankingReward_1/btn_Receive"));
    // Leaves the first tab only after its second reward shows as claimed, so the claim above has
    // had its effect.
    s.rules.push_back(rule("hall of fame: colosseum", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 10 && Claimed(f->RankingRewardList, 1) && RankingRoadQuiet();
    }, "UIFameHallPopup/Menu/Menu_Colosseum/btn"));
    s.rules.push_back(rule("hall of fame: season reward", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 70 && f->TotalCnt == 3 && f->nColloseumSeason > 0 && RankingRoadQuiet();
    }, "UIFameHallPopup/obj_Pvp/btn_Claim"));
    // The colosseum's season reward once taken: its grey button says why not again (its word
    // read), then the hall's arrows are touched, which leave the shown season as it is.
    const auto arenaFame = [] {
        // Shared by the rules below: the popup when its colosseum tab is loaded with three entries
        // and nothing lies over it, else null.
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 70 && f->TotalCnt == 3 && RankingRoadQuiet() ? f : nullptr;
    };
    s.rules.push_back(rule("hall of fame: the grey season reward", [arenaFame] {
        UIFameHallPopup* f = arenaFame();
        // No toast may be showing before the touch, so that the text read in the next step is this
        // button's answer and not an older one.
        return f && f->btn_ClaimDis && f->btn_ClaimDis->activeInHierarchy() && ShownToastText().empty();
    }, "UIFameHallPopup/obj_Pvp/btn_ClaimDis"));
    s.rules.push_back(StepWhen("hall of fame: the grey season reward's word", [] {
        return RankingDone("hall of fame: the grey season reward") && !RankingDone("hall of fame: the word read") &&
               !ShownToastText().empty();
    }, [] {
        // Recorded by hand under a name that no rule carries; greyDone looks for it, and this
        // step's own condition uses it to stop repeating.
        RankingSteps().insert("hall of fame: the word read");
        Say("ranking-road: the taken season reward's grey button says \"" + ShownToastText() + "\"");
    }));
    // Passes once the word is read, or when no grey button is shown, so a hall without that button
    // does not hold up the arrows.
    const auto greyDone = [arenaFame] {
        UIFameHallPopup* f = arenaFame();
        return f && (RankingDone("hall of fame: the word read") || !f->btn_ClaimDis || !f->btn_ClaimDis->activeInHierarchy());
    };
    s.rules.push_back(rule("hall of fame: the left arrow", greyDone, "UIFameHallPopup/btn_Left"));
    s.rules.push_back(rule("hall of fame: the right arrow", [greyDone] { return greyDone() && RankingDone("hall of fame: the left arrow"); },
                           "UIFameHallPopup/btn_Right"));
    s.rules.push_back(rule("hall of fame: world raid night", [] {
        UIFameHallPopup* f = FameHall();
        if (!f || f->battleSlotMode != 70 || !RankingRoadQuiet() || !RankingDone("hall of fame: the right arrow")) return false;
        // The first entry with ranking 1 decides, wherever it stands in the list: its reward must
        // be taken. With no such entry the road stays on this tab.
        for (const auto& e : f->RankingRewardList)
            if (e && e->ranking == 1) return e->reward == 1;
        return false;
    }, "UIFameHallPopup/Menu/Menu_WorldRaidNight/btn"));
    s.rules.push_back(rule("hall of fame: guild war", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 150 && f->nDay == 2 && f->obj_NoUser && f->obj_NoUser->activeSelf() &&
               RankingRoadQuiet();
    }, "UIFameHallPopup/Menu/Menu_GuildWar/btn"));
    // The top guild's button: the guild's information over the hall of fame.
    s.rules.push_back(rule("hall of fame: guild info", [] {
        // RankingRoadQuiet does not know the guild information popup, so it is tested separately
        // here and in the closing rule.
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 120 && f->TotalCnt == 2 && !UIGuildInfoPopup::GetActive() && RankingRoadQuiet();
    }, "UIFameHallPopup/obj_Pvp/grid_Pvp/ListItem_FameHall_0/btn_Guild"));
    s.rules.push_back(rule("guild info: close", [] { return UIGuildInfoPopup::GetActive() && RankingRoadQuiet(); },
                           "UIGuildInfoPopup/Btn_Exit"));
    // The name "guild info: close" is recorded before that touch takes effect, hence the further
    // check that the popup is gone.
    s.rules.push_back(rule("hall of fame: close", [] {
        UIFameHallPopup* f = FameHall();
        return f && f->battleSlotMode == 120 && RankingDone("guild info: close") && !UIGuildInfoPopup::GetActive() &&
               RankingRoadQuiet();
    }, "UIFameHallPopup/btn_Exit"));
    s.rules.push_back(rule("rankings: close", [] { return HubFree() && RankingDone("hall of fame: close"); },
                           "UIRanking/btn_Exit"));
    // The obtained-items popup of each claim (the story's, the hall of fame's two).
    HeadlessScript::Rule received{"rewards: obtained items close", {}, 3};
    // Waits until the popup is built before closing it. While it is active RankingRoadQuiet is
    // false, so the rules that ask for quiet hold until this one has run.
    received.when = [] { return UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst()->built; };
    received.act = [] { UIStoreResultPopup::GetInst()->OnCloseClick(); };
    s.rules.push_back(received);
    // Runs before the touch, while the old screen is still up. That is why the lock window's text
    // can be read here, and why a recorded name means touched, not finished.
    s.beforeClick = [](const std::string& rule) {
        RankingSteps().insert(rule);
        RankingSectionWalk& w = SectionWalk();
        if (rule == "rankings: another ranking") w.opened = true;
        if (rule == "rankings: a locked ranking") w.lockAsked = true;
        if (rule == "rankings: the lock's window close") {
            Say(std::string("ranking-road: ") + kRankingSections[w.at].name + "'s lock says " + ScreenTexts("UIContentsLock"));
            ++w.locks;
            NextSection();
        }
        if (rule == "rankings: that list's next page") w.paged = true;
        if (rule == "rankings: that list's page back") {
            w.pagedBack = true;
            w.pagedOnce = true;
        }
        // The walk moves on while the list is still open; HubFree in the section rules keeps the
        // next ranking from being touched until it has closed.
        if (rule == "rankings: that list's close") NextSection();
    };
    // The closing touch alone is not enough, as its name is recorded beforehand: the hub must be
    // gone and the lobby reached.
    s.goal = [] { return RankingDone("rankings: close") && !UIRanking::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the rankings and the hall of fame";
    s.goalReport = [] { return LobbyReport(); };
    return s;
}

}  // namespace RoadKit
