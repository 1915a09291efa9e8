/*
 * Builds a headless script that walks the guild screens and one raid battle as a list of rules,
 * each offering a touch or a step once its condition holds. The conditions read the live popups
 * together with one static set of flags, and the beforeClick handler and the steps raise those
 * flags, so one rule's flag opens the next. The flags therefore give the order of play, while the
 * place in the list settles which rule goes first when two hold at once. The helpers ahead of the
 * builder describe a screen for the log or return null until it can be touched.
 */
#include "roads/GuildRaidRoad.h"

#include <string>
#include <vector>

#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "roads/kit/RoadKit.h"
#include "screens/battle_result/UIBattleResult.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "core/CFunc_ScreenFlags.h"
#include "engine/ui/UIDriver.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildRaidPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guild/UIGuildSeasonRewardPopup.h"
#include "screens/guild/UISlotMPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/RaidRankingRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

// Progress of one run. During a run the flags only go from false to true and the tap counts only
// grow, so a condition such as "closed and not yet tapped" holds for one stretch of the road and
// does not come back. Where a part of the play is not on offer, a step raises that part's flags
// together, and the rules waiting behind it go on.
struct GuildRaidRoadState {
    bool opened = false, joinTried = false, raidOpened = false, bossChosen = false, readied = false, started = false,
         refusalSeen = false, formationClosed = false, raidAgain = false, raidClosed = false, hubClosed = false;
    // The attendance and its slot machine before the raid, and the raid's season reward table.
    bool attendanceOpened = false, attended = false, slotOpened = false, slotRefusalSeen = false, slotAll = false, slotClosed = false,
         attendanceClosed = false, seasonOpened = false, personalOpened = false, personalClosed = false, seasonClosed = false;
    // Raised just before the click, so it counts touches tried, a refused one included.
    int32_t slotTaps = 0;
    // Yesterday's guild reward, claimed once the play is over (a refused claim answered and tapped again).
    bool yesterdayOpened = false, claimRefusalSeen = false, yesterdayClosed = false, claimedBefore = false;
    // Works as slotTaps does and has a second use: above 0 it tells the closing report that the
    // reward was claimed in this run and not in an earlier one.
    int32_t claimTaps = 0;
    // The spent slot machine's and the claimed reward's buttons touched again: each says why not.
    bool bonusTapped = false, bonusRead = false, claimedTapped = false, claimedRead = false;
    // The raid screen's own controls before a boss is chosen: the all-guilds ranking and back, the
    // boss strip's arrows, the donation boss's shortcut and its closed start, the refresh.
    bool allTab = false, allRead = false, myTab = false, myRead = false, rightTapped = false, rightDone = false,
         leftTapped = false, leftDone = false, donationPicked = false, lockTapped = false, infoRead = false, infoClosed = false,
         lockDone = false, backTapped = false, backDone = false, refreshed = false, refreshRead = false;
    // The strip dragged by a finger and let go (its arrows read), then put back by its left arrow.
    bool dragged = false, dragRead = false, dragBackTapped = false, dragBackDone = false;
    // One donation between the attendance and the raid.
    GuildDonationWalk donation;
    // The guild card's join touched, and what its refusal said (a player who left a guild lately).
    GuildJoinRefusal refusal;
};
// One instance for the whole process. The rules keep references to it after the builder has
// returned, so it has to be static; it also means that two scripts built from this road share
// their progress.
GuildRaidRoadState& RaidRoad() {
    static GuildRaidRoadState g;
    return g;
}

// Null unless the raid popup is active. Conditions test the result before reading its fields; some
// steps use it untested and rely on their own condition having found the popup open.
UIGuildRaidPopup* OpenRaid() {
    return UIGuildRaidPopup::GetActive() ? UIGuildRaidPopup::GetInst() : nullptr;
}

// Neither a message box nor the loading popup is up. A rule that has to answer a message box
// cannot use this test, since it is false while the box is open; such rules ask MessageOpen()
// instead.
bool RaidIdle() {
    return !MessageOpen() && !UILoadingPopup::GetActive();
}

// What the raid screen shows: the bosses with their locks and attacks, the chosen one, the start
// and the ranking rows.
std::string RaidReport() {
    // One line for the log. A single active row with stage 7001, lock 0 and 3 attacks left begins
    // it with "bosses 7001 lock 0 attacks 3". With the raid popup closed the answer is "-", so a
    // report made too late loses its content and does not fail.
    UIGuildRaidPopup* p = OpenRaid();
    if (!p) return "-";
    std::string bosses;
    for (const auto& r : p->raidBossItem) {
        const UIListItem_GuildRaidBoss* row = r.get();
        // Empty rows, inactive rows and rows without boss data are passed over. The BossData()
        // test also covers the reads through it just below.
        if (!row || !row->gameObject()->activeSelf() || !row->BossData()) continue;
        bosses += (bosses.empty() ? "" : ", ") + std::to_string(row->BossData()->stageID) + " lock " +
                  std::to_string(static_cast<int32_t>(row->LockType())) + " attacks " + std::to_string(row->BossData()->leftAttack);
    }
    // Open means that the button exists and is active. The noStart rule uses the same test, so the
    // report and the rule agree on what a closed start is.
    const bool start = p->btn_BattleReady.get() && p->btn_BattleReady->activeSelf();
    return "bosses " + bosses + "; chosen \"" + (p->label_BossName.get() ? p->label_BossName->text() : std::string()) + "\" attacks " +
           (p->label_LeftAttack.get() ? p->label_LeftAttack->text() : std::string("-")) + "; start " + (start ? "open" : "closed") +
           "; ranking rows " + std::to_string(p->RankRowCount()) + "; donation shortcut " +
           (p->obj_DonationRaid.get() && p->obj_DonationRaid->activeSelf() ? "shown" : "hidden");
}

// A ranking row's name: a member's on the guild's tab, a guild's on the all-guilds tab.
std::string RankRowName(const UIListItem_GuildRankingInfo& row, const UIGuildRaidPopup& p) {
    // Both labels sit on the same row type, and the popup's current toggle decides which one
    // carries the name. A report is only right once the popup has switched tabs, which is why
    // allRead and myRead wait for the toggle type.
    return p.currentToggleType == UIGuildRaidPopup::RankingToggle::TotalGuildRanking ? LabelText(row.label_GuildName.get())
                                                                                   : LabelText(row.label_MyName.get());
}

// The raid screen's ranking rows by rank and name, with the player's own row under the list.
std::string RankRowsShown(const UIGuildRaidPopup& p) {
    // Two active rows ranked 1 and 2 give "1 A, 2 B". The count put in front of them is the
    // popup's own RankRowCount() and not the number of rows listed here, so the two can differ
    // while some rows are inactive.
    std::string rows;
    if (const engine::GameObject* grid = p.obj_RankGrid.get())
        for (const auto& c : grid->children()) {
            const auto* row = c->GetComponent<UIListItem_GuildRankingInfo>();
            if (!row || !c->activeSelf()) continue;
            rows += (rows.empty() ? "" : ", ") + LabelText(row->label_Rank.get()) + " " + RankRowName(*row, p);
        }
    // The player's own row is held apart from the grid. A missing row and an inactive one both
    // read as "hidden", and own being true also proves that mine is not null for the reads that
    // follow.
    const UIListItem_GuildRankingInfo* mine = p.myRank.get();
    const bool own = mine && mine->gameObject()->activeSelf();
    return std::to_string(p.RankRowCount()) + " rows (" + (rows.empty() ? std::string("none drawn") : rows) + "), own row " +
           (own ? LabelText(mine->label_Rank.get()) + " " + RankRowName(*mine, p) : std::string("hidden"));
}

// An unset reference counts as not shown, so !Shown(...) is true for a missing object as well as
// for a hidden one. The steps that wait for an arrow to go away lean on that.
bool Shown(const engine::Ref<engine::GameObject>& go) {
    return go.get() && go->activeSelf();
}

// The raid screen with nothing over it, before a boss is chosen for the battle.
UIGuildRaidPopup* RaidBare() {
    // Stricter than OpenRaid(): null also while a message, the loading popup, the formation, the
    // season rewards or the donation coins' window is open. Rules that work on one of those
    // windows have to test it themselves.
    UIGuildRaidPopup* p = OpenRaid();
    return p && RaidIdle() && !UIFormation::GetActive() && !UIGuildSeasonRewardPopup::GetActive() &&
                   !UIGuildDonationInfoPopup::GetActive()
               ? p
               : nullptr;
}

// Null while a message box or the loading popup is up, not only when the machine is closed. The
// refusal rule therefore asks UISlotMPopup::GetActive() directly; through this helper it could not
// see the machine under the refusal's box.
UISlotMPopup* OpenSlot() {
    return UISlotMPopup::GetActive() && RaidIdle() ? UISlotMPopup::GetInst() : nullptr;
}

// With lastRest holding 1, 4, 2 and only the middle hand active, this gives "rested on 1 4 2,
// hands 010". An empty lastRest leaves the part after "rested on" blank, so slotClose waits until
// it is filled.
std::string SlotReport() {
    UISlotMPopup* p = UISlotMPopup::GetInst();
    if (!p) return "-";
    std::string rest, hands;
    for (int32_t v : p->lastRest) rest += (rest.empty() ? "" : " ") + std::to_string(v);
    for (int32_t i = 0; i < 3; ++i) hands += p->Hand(i) && p->Hand(i)->activeSelf() ? "1" : "0";
    return "tickets " + (p->uTicketCnt.get() ? p->uTicketCnt->text() : std::string("-")) + ", rested on " + rest + ", hands " + hands +
           ", back key " + (CFunc::ScreenState.IsSlotPlay ? "locked" : "free");
}

}  // namespace

// Lobby -> guild search -> joining a guild -> hub -> attendance and its slot machine -> one
// donation -> raid screen -> a boss -> its formation ->
// the accepted start -> the real-time raid battle -> its end report and result -> the hub, opened
// again by the result's exit -> the raid screen again -> lobby. A refused start shows its message; the formation is closed and
// the road goes back the same way without a battle.
HeadlessScript::Script GuildRaidRoad() {
    // The guest login's script comes with rules of its own. This road renames it and adds to the
    // same list, and its first touch waits for the lobby.
    HeadlessScript::Script s = GuestLogin();
    s.name = "guild-raid-road";
    // Clears what an earlier build left behind. A leftover flag such as opened would keep its rule
    // from ever offering a touch.
    RaidRoad() = {};
    // g names the static object itself, so the [&g] captures below stay valid after this function
    // has returned. Local helpers such as hubReady are captured by value for the same reason: a
    // reference to one would dangle by the time the rule runs.
    auto& g = RaidRoad();
    // An active hub is not taken for a free one: the popups that may lie over it are ruled out one
    // by one. Another popup opened from the hub would need its own test here, or the hub's rules
    // could fire beneath it.
    const auto hubReady = [] {
        return UIGuildMainPopup::GetActive() && !UIGuildRaidPopup::GetActive() && !UIFormation::GetActive() &&
               !UIGuildAttendancePopup::GetActive() && !UISlotMPopup::GetActive() && !UIGuildDonationPopup::GetActive() && RaidIdle();
    };
    // The attendance first: attend, one play of the slot machine (a refused start answered and
    // tapped again), its rewards, and back to the hub.
    HeadlessScript::Rule attendance{"guild hub: attendance", {}, 1};
    attendance.target = [&g, hubReady] {
        // "-" is the answer of a target that has nothing to touch at the moment. The other targets
        // below keep to the same form.
        return hubReady() && !g.attendanceOpened ? std::string("UIGuildMainPopup/Btn_Attendance") : std::string("-");
    };
    // Yesterday's popup is not ruled out here. The rules that need the attendance uncovered, such
    // as bonusAgain, yesterday and attendanceClose, add that test themselves.
    const auto attendanceReady = [] { return UIGuildAttendancePopup::GetActive() && !UISlotMPopup::GetActive() && RaidIdle(); };
    HeadlessScript::Rule attend{"guild attendance: attend", {}, 1};
    // attended goes up just before the click, so it says that the button was touched and not that
    // the attendance was granted. The rules for the slot machine wait for btn_Attendance_Dis to
    // show the outcome.
    attend.target = [&g, attendanceReady] {
        return attendanceReady() && !g.attended ? std::string("UIGuildAttendancePopup/btn_Attendance") : std::string("-");
    };
    // An account that attended today on an earlier run finds the attendance closed: said, and the
    // road goes on.
    HeadlessScript::Rule attendedBefore = StepWhen("guild attendance: attended before", [&g, attendanceReady] {
        auto* a = UIGuildAttendancePopup::GetInst();
        // The conditions of attend hold here as well, so this step stands ahead of it in the list.
        // By raising attended it takes the turn away before the closed attendance is touched.
        return attendanceReady() && !g.attended && a && a->btn_Attendance_Dis.get() && a->btn_Attendance_Dis->activeSelf();
    }, [&g] {
        g.attended = true;
        Say("guild-raid-road: the guild attendance is taken for today already");
    });
    // No slot machine ticket left (the earlier run played it): the slot machine is left.
    HeadlessScript::Rule noTicket = StepWhen("guild attendance: no slot machine ticket", [&g, attendanceReady] {
        auto* a = UIGuildAttendancePopup::GetInst();
        const bool done = a && a->btn_Attendance_Dis.get() && a->btn_Attendance_Dis->activeSelf();
        // done can only be true with a non-null popup, and it comes before the reads through a.
        // Moving those reads in front of it would lose the null check.
        return attendanceReady() && g.attended && done && !g.slotOpened && a->btn_Attendance_Bonus_Dis.get() &&
               a->btn_Attendance_Bonus_Dis->activeSelf();
    }, [&g] {
        // Counts the whole slot machine part as played. slotOpened silences the bonus rule, and
        // slotClosed lets the spent machine's notice and then yesterday's reward follow.
        g.slotOpened = g.slotAll = g.slotClosed = true;
        auto* a = UIGuildAttendancePopup::GetInst();
        Say("guild-raid-road: the slot machine is closed: tickets " + LabelText(a->uTicketCnt.get()));
    });
    HeadlessScript::Rule bonus{"guild attendance: slot machine", {}, 1};
    bonus.target = [&g, attendanceReady] {
        auto* a = UIGuildAttendancePopup::GetInst();
        const bool done = a && a->btn_Attendance_Dis.get() && a->btn_Attendance_Dis->activeSelf();
        // These are noTicket's conditions without the closed bonus button. noTicket stands earlier
        // in the list, so a machine without tickets is recognised before this touch is offered.
        return attendanceReady() && g.attended && done && !g.slotOpened ? std::string("UIGuildAttendancePopup/btn_Attendance_Bonus")
                                                                        : std::string("-");
    };
    HeadlessScript::Rule reel{"slot machine: the second reel", {}, 2};
    reel.target = [&g] {
        UISlotMPopup* p = OpenSlot();
        // The first touch goes out at 0 and leaves the count at 1. If the start was accepted, no
        // refusal is seen and turn stays false. After an answered refusal it is true once more,
        // and the second touch brings the count to 2, where both halves are false.
        const bool turn = g.slotTaps == 0 || (g.slotTaps == 1 && g.slotRefusalSeen);
        return p && !p->isServerResv && !g.slotAll && turn ? std::string("UISlotMPopup/Slot_1/btn_Reel") : std::string("-");
    };
    HeadlessScript::Rule slotRefused{"slot machine: refusal ok", {}, 1};
    slotRefused.target = [&g] {
        // The same button path serves the refusals of the claim and of the raid's start. The open
        // popup and the tap count of 1 tell that this box belongs to the first reel touch.
        return UISlotMPopup::GetActive() && g.slotTaps == 1 && !g.slotRefusalSeen && MessageOpen() ? std::string("UICommonPopup/oneConfirm/btn_Ok")
                                                                                                   : std::string("-");
    };
    HeadlessScript::Rule all{"slot machine: all reels", {}, 1};
    all.target = [&g] {
        UISlotMPopup* p = OpenSlot();
        // Waits for the accepted start: the server reservation is set and at least three picks are
        // there. The reel rule asks for the opposite of isServerResv, so the two cannot hold
        // together.
        return p && p->isServerResv && p->nPickSlot.size() >= 3 && !g.slotAll ? std::string("UISlotMPopup/btn_All") : std::string("-");
    };
    HeadlessScript::Rule slotRewards{"slot machine: rewards", {}, 3};
    slotRewards.target = [&g] {
        // This touch raises no flag. The rule holds whenever a reward box is shown between the
        // all-reels touch and the exit, so boxes that come one after another can be closed in
        // turn.
        return g.slotAll && RewardsShown() && !g.slotClosed ? std::string("UIStoreResultPopup/btn_Close") : std::string("-");
    };
    HeadlessScript::Rule slotClose{"slot machine: close", {}, 1};
    slotClose.target = [&g] {
        UISlotMPopup* p = OpenSlot();
        // The machine is left once the play has settled: no reservation pending, the resting
        // places known and no reward box open. The closing report prints lastRest just before this
        // click, so the test for it also keeps that report from being blank.
        return p && g.slotAll && !p->isServerResv && !p->lastRest.empty() && !UIStoreResultPopup::GetActive() && !g.slotClosed
                   ? std::string("UISlotMPopup/btn_Exit")
                   : std::string("-");
    };
    // Ruling out the reward box keeps the claim button, the claimed button and the exit from being
    // touched while the claim's rewards still lie on top.
    const auto yesterdayReady = [] { return UIGuildAttendanceYesterdayPopup::GetActive() && !UIStoreResultPopup::GetActive() && RaidIdle(); };
    // Read from the live button and not from a flag, because the machine may have been spent by
    // this run or by an earlier one.
    const auto bonusSpent = [] {
        auto* a = UIGuildAttendancePopup::GetInst();
        return a && a->btn_Attendance_Bonus_Dis.get() && a->btn_Attendance_Bonus_Dis->activeSelf();
    };
    HeadlessScript::Rule bonusAgain = TouchWhen("guild attendance: the spent slot machine", [&g, attendanceReady, bonusSpent] {
        return attendanceReady() && g.slotClosed && !g.bonusTapped && !UIGuildAttendanceYesterdayPopup::GetActive() && bonusSpent();
    }, "UIGuildAttendancePopup/btn_Attendance_Bonus_Dis");
    auto bonusRead = StepWhen("guild attendance: the slot machine's notice", [&g] {
        // The notice is a toast and no popup, so the step waits until its text can be read.
        // Yesterday's rule waits for bonusRead, and so the road does not move on before the text
        // has been logged.
        return g.bonusTapped && !g.bonusRead && !ShownToastText().empty();
    }, [&g] {
        g.bonusRead = true;
        Say("guild-raid-road: the spent slot machine shows \"" + ShownToastText() + "\"");
    });
    HeadlessScript::Rule yesterday{"guild attendance: yesterday", {}, 1};
    yesterday.target = [&g, attendanceReady, bonusSpent] {
        // Two ways in: the spent machine's notice has been read, or the machine is not spent and
        // there is no notice to wait for.
        return attendanceReady() && g.slotClosed && (g.bonusRead || !bonusSpent()) && !g.yesterdayOpened && !UIGuildAttendanceYesterdayPopup::GetActive()
                   ? std::string("UIGuildAttendancePopup/Btn_Reward")
                   : std::string("-");
    };
    HeadlessScript::Rule claim{"yesterday: claim", {}, 2};
    claim.target = [&g, yesterdayReady] {
        auto* y = UIGuildAttendanceYesterdayPopup::GetInst();
        // A reward already claimed shows no open button. This rule then stays silent and
        // claimedBefore carries the road on.
        const bool open = y && y->btn_ReceiveReward.get() && y->btn_ReceiveReward->activeSelf();
        const bool turn = g.claimTaps == 0 || (g.claimTaps == 1 && g.claimRefusalSeen);
        return yesterdayReady() && open && turn ? std::string("UIGuildAttendanceYesterdayPopup/btn_ReceiveReward") : std::string("-");
    };
    // Yesterday's reward claimed on an earlier run: the popup shows its claim closed.
    HeadlessScript::Rule claimedBefore = StepWhen("yesterday: claimed before", [&g, yesterdayReady] {
        auto* y = UIGuildAttendanceYesterdayPopup::GetInst();
        // The closed button looks the same whoever claimed the reward. claimTaps being 0 is what
        // marks the claim as an earlier run's.
        return yesterdayReady() && g.claimTaps == 0 && !g.claimedBefore && y && y->btn_ReceiveReward_Dis.get() &&
               y->btn_ReceiveReward_Dis->activeSelf();
    }, [&g] { g.claimedBefore = true; });
    HeadlessScript::Rule claimRefused{"yesterday: refusal ok", {}, 1};
    claimRefused.target = [&g] {
        // Asks GetActive() and not yesterdayReady(), which is false as long as the refusal's box
        // is open.
        return UIGuildAttendanceYesterdayPopup::GetActive() && g.claimTaps == 1 && !g.claimRefusalSeen && MessageOpen()
                   ? std::string("UICommonPopup/oneConfirm/btn_Ok")
                   : std::string("-");
    };
    HeadlessScript::Rule claimRewards{"yesterday: rewards", {}, 3};
    claimRewards.target = [&g] {
        return g.claimTaps > 0 && UIGuildAttendanceYesterdayPopup::GetActive() && RewardsShown()
                   ? std::string("UIStoreResultPopup/btn_Close")
                   : std::string("-");
    };
    // The claimed reward's button touched again says it is claimed.
    HeadlessScript::Rule claimedAgain = TouchWhen("yesterday: the claimed button", [&g, yesterdayReady] {
        auto* y = UIGuildAttendanceYesterdayPopup::GetInst();
        const bool claimed = y && y->btn_ReceiveReward_Dis.get() && y->btn_ReceiveReward_Dis->activeSelf();
        // claimTaps rises before the claim is even clicked, so it proves nothing about the answer.
        // The closed button has to be showing too before the reward counts as claimed.
        return yesterdayReady() && (g.claimTaps > 0 || g.claimedBefore) && claimed && !g.claimedTapped;
    }, "UIGuildAttendanceYesterdayPopup/btn_ReceiveReward_Dis");
    auto claimedRead = StepWhen("yesterday: the claimed notice", [&g] {
        return g.claimedTapped && !g.claimedRead && !ShownToastText().empty();
    }, [&g] {
        g.claimedRead = true;
        Say("guild-raid-road: the claimed reward shows \"" + ShownToastText() + "\"");
    });
    HeadlessScript::Rule yesterdayClose{"yesterday: close", {}, 1};
    yesterdayClose.target = [&g, yesterdayReady] {
        auto* y = UIGuildAttendanceYesterdayPopup::GetInst();
        const bool claimed = y && y->btn_ReceiveReward_Dis.get() && y->btn_ReceiveReward_Dis->activeSelf();
        // claimedRead ties the exit to the touch of the claimed button. Without it the popup could
        // be closed before that button had been tried and its notice read.
        return yesterdayReady() && (g.claimTaps > 0 || g.claimedBefore) && claimed && g.claimedRead && !g.yesterdayClosed
                   ? std::string("UIGuildAttendanceYesterdayPopup/Btn_Exit")
                   : std::string("-");
    };
    HeadlessScript::Rule attendanceClose{"guild attendance: close", {}, 1};
    attendanceClose.target = [&g, attendanceReady] {
        // yesterdayClosed is raised before the exit's click, so the popup is checked as well. The
        // flag alone would offer this exit while yesterday's popup was still open.
        return attendanceReady() && g.yesterdayClosed && !UIGuildAttendanceYesterdayPopup::GetActive() && !g.attendanceClosed ? std::string("UIGuildAttendancePopup/Btn_Exit") : std::string("-");
    };
    // The raid's season reward table and one band's member rewards.
    HeadlessScript::Rule season{"guild raid: season rewards", {}, 1};
    season.target = [&g] {
        // No earlier raid flag is needed, as the open raid popup is enough. seasonOpened stays set
        // and keeps the table from being opened again on the second visit after the battle.
        return OpenRaid() && RaidIdle() && !g.seasonOpened && !UIFormation::GetActive() && !UIGuildSeasonRewardPopup::GetActive()
                   ? std::string("UIGuildRaidPopup/Btn_SeasonReward")
                   : std::string("-");
    };
    HeadlessScript::Rule personal{"season rewards: a band's member rewards", {}, 1};
    personal.target = [&g] {
        // Only Band_0 is opened. The report made before this click lists every row of the table
        // with its name and shown slots, so the other bands are covered by the log.
        return UIGuildSeasonRewardPopup::GetActive() && RaidIdle() && !g.personalOpened && !UIGuildSeasonRewardPersonalPopup::GetActive()
                   ? std::string("UIGuildSeasonRewardPopup/grid/Band_0/btn_PersonalReward")
                   : std::string("-");
    };
    HeadlessScript::Rule personalClose{"member rewards: close", {}, 1};
    personalClose.target = [&g] {
        return UIGuildSeasonRewardPersonalPopup::GetActive() && RaidIdle() && !g.personalClosed ? std::string("UIGuildSeasonRewardPersonalPopup/btn_Exit")
                                                                                               : std::string("-");
    };
    HeadlessScript::Rule seasonClose{"season rewards: close", {}, 1};
    seasonClose.target = [&g] {
        // personalClosed goes up before the member popup's exit is clicked, so the popup itself
        // must be gone too before the table beneath it is closed.
        return UIGuildSeasonRewardPopup::GetActive() && !UIGuildSeasonRewardPersonalPopup::GetActive() && RaidIdle() && g.personalClosed &&
                       !g.seasonClosed
                   ? std::string("UIGuildSeasonRewardPopup/btn_Exit")
                   : std::string("-");
    };
    // The raid screen's controls, after the season rewards and before the boss: each touched as a
    // player would and what it changed read.
    const auto raidBare = [&g] { return g.seasonClosed && !g.bossChosen ? RaidBare() : nullptr; };
    // The control rules from here to the refresh go through raidBare. It is null until the season
    // table's exit is touched and null for good once the first boss is touched, so none of them
    // wakes on the second visit after the battle.
    HeadlessScript::Rule allTab = TouchWhen("guild raid: all guilds' ranking", [&g, raidBare] { return raidBare() && !g.allTab; },
                                            "UIGuildRaidPopup/Toggle_AllGuild");
    auto allRead = StepWhen("guild raid: the all guilds' rows", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        // The touch alone is not enough: the rows are reported once the popup has switched its
        // toggle and its page stands above 0.
        return g.allTab && !g.allRead && p && p->currentToggleType == UIGuildRaidPopup::RankingToggle::TotalGuildRanking &&
               p->currentPage > 0;
    }, [&g] {
        g.allRead = true;
        // OpenRaid() is dereferenced without a test and relies on the condition having found the
        // popup open. The same holds for the steps below that use it this way.
        Say("guild-raid-road: the all guilds' ranking shows " + RankRowsShown(*OpenRaid()));
    });
    HeadlessScript::Rule myTab = TouchWhen("guild raid: my guild's ranking", [&g, raidBare] { return raidBare() && g.allRead && !g.myTab; },
                                           "UIGuildRaidPopup/Toggle_MyGuild");
    auto myRead = StepWhen("guild raid: the guild's rows again", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return g.myTab && !g.myRead && p && p->currentToggleType == UIGuildRaidPopup::RankingToggle::MyGuildRanking;
    }, [&g] {
        // Opens the donation boss's part, which is written further down. The play runs on from
        // there as donation boss, back to the first boss, arrows, drag, refresh, and not in the
        // order of the declarations.
        g.myRead = true;
        Say("guild-raid-road: back on the guild's ranking: " + RankRowsShown(*OpenRaid()));
    });
    // The shortcut moved the strip onto the donation boss: the left arrow brings the first boss
    // back into view.
    HeadlessScript::Rule back = TouchWhen("guild raid: back to the first boss", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.lockDone && !g.backTapped && Shown(p->btn_Left);
    }, "UIGuildRaidPopup/Btn_Left");
    auto backDone = StepWhen("guild raid: the first boss in view", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        // Holds as soon as the left arrow is hidden, touched or not, so a strip that already
        // stands at its start passes here as well. Only a touched arrow is reported.
        return p && g.lockDone && !g.backDone && !Shown(p->btn_Left);
    }, [&g] {
        g.backDone = true;
        if (g.backTapped) Say("guild-raid-road: the strip back on the first boss");
    });
    HeadlessScript::Rule right = TouchWhen("guild raid: the strip's right arrow", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.backDone && !g.rightTapped && Shown(p->btn_Right);
    }, "UIGuildRaidPopup/Btn_Right");
    // A strip that holds every boss in view shows no arrow: said, and the road goes on.
    auto noArrow = StepWhen("guild raid: no strip arrow", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.backDone && !g.rightTapped && !Shown(p->btn_Right) && !Shown(p->btn_Left);
    }, [&g] {
        // With all four flags up, rightDone, left and leftDone stay silent and the drag step comes
        // next. It finds no right arrow either and passes its own part in the same way.
        g.rightTapped = g.rightDone = g.leftTapped = g.leftDone = true;
        Say("guild-raid-road: the boss strip shows no arrow");
    });
    auto rightDone = StepWhen("guild raid: the strip moved right", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        // The end of the strip is read from the arrows: the right one hidden and the left one
        // shown. While both are showing the move does not count as finished.
        return p && g.rightTapped && !g.rightDone && !Shown(p->btn_Right) && Shown(p->btn_Left);
    }, [&g] {
        g.rightDone = true;
        Say("guild-raid-road: the boss strip moved to its end, the left arrow shown");
    });
    HeadlessScript::Rule left = TouchWhen("guild raid: the strip's left arrow", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.rightDone && !g.leftTapped && Shown(p->btn_Left);
    }, "UIGuildRaidPopup/Btn_Left");
    auto leftDone = StepWhen("guild raid: the strip moved back", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.leftTapped && !g.leftDone && !Shown(p->btn_Left);
    }, [&g] {
        g.leftDone = true;
        Say(std::string("guild-raid-road: the boss strip back at its start, the right arrow ") +
            (Shown(OpenRaid()->btn_Right) ? "shown" : "hidden"));
    });
    // The donation boss's shortcut chooses that boss; its closed start answers with the guild's
    // donation coins for a member (a leader would buy it open).
    HeadlessScript::Rule donationBoss = TouchWhen("guild raid: the donation boss's shortcut", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.myRead && !g.donationPicked && Shown(p->obj_DonationRaid);
    }, "UIGuildRaidPopup/obj_DonationRaid");
    auto noDonation = StepWhen("guild raid: no donation boss", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        // The opposite of donationBoss's test under the same flags, so one of the two applies on a
        // bare raid screen and the road does not wait for a shortcut that is not there.
        return p && g.myRead && !g.donationPicked && !Shown(p->obj_DonationRaid);
    }, [&g] {
        // Skips the closed start and the coins' window together. lockDone is the flag that the
        // return to the first boss waits for.
        g.donationPicked = g.lockTapped = g.lockDone = true;
        Say("guild-raid-road: the raid shows no donation boss");
    });
    HeadlessScript::Rule lockedStart = TouchWhen("guild raid: the donation boss's start", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.donationPicked && !g.lockTapped && Shown(p->btn_BattleReady_Dis);
    }, "UIGuildRaidPopup/Btn_BattleReady_Dis");
    auto openStart = StepWhen("guild raid: the donation boss open", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.donationPicked && !g.lockTapped && !Shown(p->btn_BattleReady_Dis);
    }, [&g] {
        // The open start is left untouched, since the battle of this road is started from Boss_0,
        // chosen later. Raising both flags ends the donation boss's part here.
        g.lockTapped = g.lockDone = true;
        Say("guild-raid-road: the donation boss is open: " + RaidReport());
    });
    auto infoRead = StepWhen("donation coins: read", [&g] {
        // Tests the coins' window itself, because raidBare() is null while it is open. The exit
        // rule waits for infoRead, so the coin label is read before the window goes.
        return g.lockTapped && !g.infoRead && UIGuildDonationInfoPopup::GetActive() && RaidIdle();
    }, [&g] {
        g.infoRead = true;
        Say("guild-raid-road: the donation boss is closed to a member: the guild's donation coins \"" +
            LabelText(UIGuildDonationInfoPopup::GetInst()->label_Coin.get()) + "\"");
    });
    HeadlessScript::Rule infoClose = TouchWhen("donation coins: close", [&g] {
        return g.infoRead && !g.infoClosed && UIGuildDonationInfoPopup::GetActive() && RaidIdle();
    }, "UIGuildDonationInfoPopup/Btn_Exit");
    // A start that answered with a notice instead (a leader's purchase, a boss waiting for its
    // start) leaves the raid screen bare.
    auto lockDone = StepWhen("guild raid: the donation boss answered", [&g, raidBare] {
        // Two endings meet here: the coins' window read and closed, or not read at all. With
        // infoRead true and infoClosed false the bracket is false, which holds the road until the
        // window's exit has been touched.
        return g.lockTapped && !g.lockDone && (g.infoClosed || !g.infoRead) && raidBare();
    }, [&g] {
        g.lockDone = true;
        if (!g.infoRead) Say("guild-raid-road: the donation boss's start answered without the coins' window");
    });
    // A finger drags the strip from the first boss a little to the left: let go, the arrows follow.
    auto drag = StepWhen("guild raid: the boss strip dragged", [&g, raidBare] { return raidBare() && g.leftDone && !g.dragged; }, [&g] {
        // Raised before anything else, so the drag is tried once whatever comes of it.
        g.dragged = true;
        UIGuildRaidPopup* p = OpenRaid();
        if (!Shown(p->btn_Right)) {
            // No right arrow means no part of the strip lies out of view. The three flags pass
            // over the reading and the way back, and dragBackDone opens the refresh.
            g.dragRead = g.dragBackTapped = g.dragBackDone = true;
            return Say("guild-raid-road: the boss strip holds every boss in view: nothing to drag");
        }
        engine::GameObject* boss = engine::ui::UIDriver::FindShowing("UIGuildRaidPopup/obj_BossView/obj_BossStrip/Boss_0/Btn_Boss");
        // The finger moves by -150 along x with no vertical part. If the first boss is not found,
        // Drag() is not called at all. A miss is only logged: dragRead and dragBackDone go on with
        // whatever the arrows show.
        const bool reached = boss && engine::ui::UIDriver::Drag(boss, engine::Vector2(-150.0f, 0.0f));
        if (!reached) Say("guild-raid-road: the finger missed the first boss");
    });
    auto dragRead = StepWhen("guild raid: the boss strip let go", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        // The arrows are read only after the scroll view reports that it is no longer being
        // dragged; during the drag their state would not yet be the one left behind by the finger.
        return p && g.dragged && !g.dragRead && p->sv_Boss && !p->sv_Boss->isDragging();
    }, [&g] {
        g.dragRead = true;
        UIGuildRaidPopup* p = OpenRaid();
        Say(std::string("guild-raid-road: the boss strip dragged and let go: the left arrow ") + (Shown(p->btn_Left) ? "shown" : "hidden") +
            ", the right arrow " + (Shown(p->btn_Right) ? "shown" : "hidden"));
    });
    HeadlessScript::Rule dragBack = TouchWhen("guild raid: the dragged strip's left arrow", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        return p && g.dragRead && !g.dragBackTapped && Shown(p->btn_Left);
    }, "UIGuildRaidPopup/Btn_Left");
    auto dragBackDone = StepWhen("guild raid: the dragged strip back", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        // A hidden left arrow ends this part whether it was touched or not, which also covers a
        // drag that missed or was too short to bring the arrow up.
        return p && g.dragRead && !g.dragBackDone && !Shown(p->btn_Left);
    }, [&g] {
        g.dragBackDone = true;
        if (g.dragBackTapped) Say("guild-raid-road: the dragged strip back on the first boss");
    });
    HeadlessScript::Rule refresh = TouchWhen("guild raid: refresh", [&g, raidBare] { return raidBare() && g.dragBackDone && !g.refreshed; },
                                             "UIGuildRaidPopup/Btn_Refresh");
    auto refreshRead = StepWhen("guild raid: refreshed", [&g, raidBare] {
        UIGuildRaidPopup* p = raidBare();
        // Needs at least one ranking row before the screen is reported. refreshRead is in turn the
        // gate for choosing the first boss.
        return p && g.refreshed && !g.refreshRead && p->RankRowCount() > 0;
    }, [&g] {
        g.refreshRead = true;
        Say("guild-raid-road: after the refresh: " + RaidReport());
    });
    // Asks the battle scene's own count and no flag of this road. The second visit to the raid and
    // the wording of the last raid report both rest on it.
    const auto battleDone = [] { return FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1; };
    // Once: after the battle the result's exit step brings the player back to the guild hub.
    HeadlessScript::Rule open{"lobby: guild button", {}, 1};
    open.target = [&g] { return InLobby() && !g.opened && !UIGuildMainPopup::GetActive() ? std::string("Btn_Guild/UnLock") : std::string("-"); };
    HeadlessScript::Rule join{"guild search: join a guild", {}, 1};
    join.target = [&g] {
        const std::vector<int32_t> open = OpenGuildsListed();
        // An empty list gives "-", so the rule waits for the search results, and front() is
        // reached only behind the empty() test. No later rule asks for joinTried, so a player
        // whose guild button leads straight to the hub passes by the search.
        return UIGuildsearchMainPopup::GetActive() && RaidIdle() && !g.joinTried && !open.empty() ? GuildJoinButton(open.front())
                                                                                                  : std::string("-");
    };
    HeadlessScript::Rule card{"guild card: join", {"UIGuildJoinPopup/gJoin/bJoin"}, 1};
    HeadlessScript::Rule raid{"guild hub: raid", {}, 2};
    raid.target = [&g, hubReady, battleDone] {
        // The first visit waits for the donation to be closed; the second needs an earlier visit
        // and a battle sent. Without a battle the second case stays false, and after a refused
        // start the hub is closed instead.
        const bool first = !g.raidOpened && g.donation.closed;
        const bool again = g.raidOpened && !g.raidAgain && battleDone();
        return hubReady() && (first || again) ? std::string("UIGuildMainPopup/Btn_Raid") : std::string("-");
    };
    HeadlessScript::Rule boss{"guild raid: the first boss", {}, 1};
    boss.target = [&g] {
        // refreshRead is the last flag of the control touches, so the boss is chosen after all of
        // them. bossChosen stays set, and the second visit chooses no boss.
        return OpenRaid() && RaidIdle() && g.refreshRead && !UIGuildSeasonRewardPopup::GetActive() && !g.bossChosen && !UIFormation::GetActive()
                   ? std::string("obj_BossStrip/Boss_0/Btn_Boss")
                   : std::string("-");
    };
    HeadlessScript::Rule ready{"guild raid: battle ready", {}, 1};
    ready.target = [&g] {
        // Does not look whether the start is really open. noStart, which stands before it in the
        // list, takes the closed case.
        return OpenRaid() && RaidIdle() && g.bossChosen && !g.readied && !UIFormation::GetActive()
                   ? std::string("UIGuildRaidPopup/Btn_BattleReady")
                   : std::string("-");
    };
    // The chosen boss takes no attack now (the earlier runs spent them): said, and the raid closed.
    HeadlessScript::Rule noStart = StepWhen("guild raid: no start offered", [&g] {
        UIGuildRaidPopup* p = OpenRaid();
        return p && RaidIdle() && g.bossChosen && !g.readied && !UIFormation::GetActive() &&
               !(p->btn_BattleReady.get() && p->btn_BattleReady->activeSelf());
    }, [&g] {
        // Counts the start, its refusal and the closed formation as over although none took place.
        // readied and started keep the formation's rules silent, and formationClosed is what
        // raidClose looks for.
        g.readied = g.started = g.refusalSeen = g.formationClosed = true;
        Say("guild-raid-road: the raid offers no start now: " + RaidReport());
    });
    HeadlessScript::Rule start{"formation: start", {}, 1};
    start.target = [&g] {
        return UIFormation::GetActive() && RaidIdle() && g.readied && !g.started ? std::string("UIFormation/Btn_Start") : std::string("-");
    };
    HeadlessScript::Rule refused{"guild raid: refusal ok", {}, 1};
    refused.target = [&g] {
        // RaidIdle() would be false under the refusal's box, so MessageOpen() is asked instead.
        // After an accepted start no refusal is noted, refusalSeen stays false, and the formation
        // is not closed by closeFormation.
        return UIFormation::GetActive() && g.started && !g.refusalSeen && MessageOpen() ? std::string("UICommonPopup/oneConfirm/btn_Ok")
                                                                                       : std::string("-");
    };
    HeadlessScript::Rule closeFormation{"formation: close", {}, 1};
    closeFormation.target = [&g] {
        return UIFormation::GetActive() && g.refusalSeen && !g.formationClosed && RaidIdle() ? std::string("UIFormation/btn_Close")
                                                                                            : std::string("-");
    };
    // In the raid's battle, once it runs: the boss's passive step touched, its explanation read and
    // touched closed; then the boss's first skill icon touched, its description read, and touched
    // again, which closes it. A boss without a skill icon is said and passed.
    static int32_t hudStep;
    // Runs from 0 to 5: the passive to be touched, its text to be closed, the skill to be touched,
    // its description to be closed, that closing awaited, done. It lives outside RaidRoad(), so
    // the reset there does not reach it and it is set back here.
    hudStep = 0;
    const auto fight = [] {
        const FreeBattle::FreeBattleManager* b = CFunc::GetFMgr();
        // Every touch and step on the battle's boss display combines this with its own hudStep. A
        // pause or a message therefore holds the sequence where it stands, and it goes on from the
        // same step afterwards.
        return b && b->IsGameStart && !b->Pause && b->PlayTotalTime > 2.0f && !MessageOpen();
    };
    const auto shownText = [](std::string_view path) {
        const engine::GameObject* go = engine::ui::UIDriver::FindShowing(path);
        const auto* label = go ? go->GetComponentInChildren<engine::ui::UILabel>() : nullptr;
        // An object that is not showing and one without a label both give an empty text, so the
        // reports print empty quotes and do not fail.
        return label ? label->text() : std::string();
    };
    // Static, so the lambdas use these paths without a capture and after this function has
    // returned. kPassive and kSkillIcon each serve two rules, because the same button opens and
    // closes its text; hudStep tells the two touches apart.
    static const std::string kPassive = "UIGuildRaid/btn_Passive", kTooltip = "UIGuildRaid/obj_Tooltip",
                             kSkillIcon = "UIGuildRaid/grid_BossSkills/ListItem_BossSkillIcon_0/btn",
                             kSkillDesc = "UIGuildRaid/obj_SkillDesc";
    HeadlessScript::Rule passiveOpen = TouchWhen("battle: the boss's passive", [fight] { return hudStep == 0 && fight(); }, kPassive);
    HeadlessScript::Rule passiveClose = TouchWhen("battle: the boss's passive: close", [fight] {
        // The second touch waits for the tooltip to show. Coming earlier, it could meet a tooltip
        // not yet open, and there would be no text to read before the click.
        return hudStep == 1 && fight() && engine::ui::UIDriver::FindShowing(kTooltip);
    }, kPassive);
    const auto nowShown = [](const std::string& path) { return engine::ui::UIDriver::FindShowing(path) != nullptr; };
    HeadlessScript::Rule bossSkill = TouchWhen("battle: the boss's first skill", [fight, nowShown] {
        // The passive's tooltip must have gone before either of the next two rules acts; the
        // presence of the skill icon then decides between them.
        return hudStep == 2 && fight() && !nowShown(kTooltip) && nowShown(kSkillIcon);
    }, kSkillIcon);
    HeadlessScript::Rule noBossSkill = StepWhen("battle: no boss skill icon", [fight, nowShown] {
        return hudStep == 2 && fight() && !nowShown(kTooltip) && !nowShown(kSkillIcon);
    }, [] {
        // Jumps over 3 and 4, which belong to the skill's description.
        hudStep = 5;
        Say("guild-raid-road: the passive's explanation closed; the boss shows no skill icon to touch");
    });
    HeadlessScript::Rule bossSkillClose = TouchWhen("battle: the boss's first skill: close", [fight, nowShown] {
        return hudStep == 3 && fight() && nowShown(kSkillDesc);
    }, kSkillIcon);
    HeadlessScript::Rule bossSkillClosed = StepWhen("battle: the boss's skill description closed", [fight, nowShown] {
        // Nothing is touched at step 4. The step watches for the description to vanish, which
        // shows that the second touch did close it.
        return hudStep == 4 && fight() && !nowShown(kSkillDesc);
    }, [] {
        hudStep = 5;
        Say("guild-raid-road: the boss's skill touched again: its description closed");
    });
    HeadlessScript::Rule speed{"battle: speed", {"UI_FreeBattle/UIBattleOption/obj_Speed/Btn_Speed"}, 1};
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    HeadlessScript::Rule raidClose{"guild raid: close", {}, 2};
    raidClose.target = [&g] {
        // Two ways to be finished with the raid: the second visit after a battle, or a formation
        // closed without one. On the first visit both are false, which keeps the exit untouched
        // while the controls and the boss are being tried.
        const bool back = g.raidAgain || (g.formationClosed && !UIFormation::GetActive());
        return OpenRaid() && RaidIdle() && back && !g.raidClosed ? std::string("UIGuildRaidPopup/Btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule hubClose{"guild hub: close", {}, 1};
    hubClose.target = [&g, hubReady] {
        // raidClosed goes up before the raid's exit is clicked; hubReady() then holds this touch
        // back until the raid popup has really gone.
        return hubReady() && g.raidClosed && !g.hubClosed ? std::string("UIGuildMainPopup/Btn_Exit") : std::string("-");
    };
    // The lambda is the donation's gate: the hub free and the attendance closed. At the other end
    // the raid rule waits for g.donation.closed, which puts the donation between the two.
    const auto donation = GuildDonationRules(g.donation, [&g, hubReady] { return hubReady() && g.attendanceClosed; });
    // Rules are recognised here by their exact names. Renaming one without changing its line below
    // leaves its flag unset, and the rules waiting for that flag never start. Steps made with
    // StepWhen raise their flags in their own action and need no line here.
    s.beforeClick = [&g, battleDone, shownText](const std::string& rule) {
        if (rule == "battle: the boss's passive") hudStep = 1;
        if (rule == "battle: the boss's passive: close") {
            hudStep = 2;
            // The click that follows closes the tooltip, so its picture and its text have to be
            // taken now. The skill's description below is handled the same way.
            engine::render::Screenshots::CaptureNow("guild raid: the boss's passive");
            Say("guild-raid-road: the boss's passive step " + shownText("UIGuildRaid/label_Passive") + " explained: \"" +
                shownText(kTooltip) + "\"");
        }
        if (rule == "battle: the boss's first skill") {
            hudStep = 3;
            Say("guild-raid-road: the passive's explanation closed; the boss's first skill touched");
        }
        if (rule == "battle: the boss's first skill: close") {
            hudStep = 4;
            engine::render::Screenshots::CaptureNow("guild raid: the boss's skill");
            Say("guild-raid-road: the boss's first skill tells \"" + shownText(kSkillDesc) + "\"");
        }
        // The donation's helper is handed every rule name and fills in total; the line is said
        // only when it returns true.
        if (int64_t total = 0; GuildDonationClicked(g.donation, rule, &total))
            Say("guild-raid-road: donated: guild donation " + std::to_string(total));
        if (rule == "lobby: guild button") g.opened = true;
        if (rule == "guild search: join a guild") g.joinTried = true;
        if (rule == "guild card: join") g.refusal.cardTried = true;
        if (rule == "guild hub: attendance") g.attendanceOpened = true;
        if (rule == "guild attendance: attend") g.attended = true;
        if (rule == "guild attendance: slot machine") g.slotOpened = true;
        if (rule == "slot machine: the second reel") ++g.slotTaps;
        if (rule == "slot machine: refusal ok") g.slotRefusalSeen = true;
        if (rule == "slot machine: all reels") {
            g.slotAll = true;
            Say("guild-raid-road: slot machine after the second reel's start: " + SlotReport());
        }
        if (rule == "slot machine: close") {
            g.slotClosed = true;
            Say("guild-raid-road: slot machine after the play: " + SlotReport() + "; gold " +
                std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)));
        }
        if (rule == "guild attendance: yesterday") g.yesterdayOpened = true;
        if (rule == "guild attendance: the spent slot machine") g.bonusTapped = true;
        if (rule == "yesterday: the claimed button") g.claimedTapped = true;
        if (rule == "yesterday: claim") ++g.claimTaps;
        if (rule == "yesterday: refusal ok") g.claimRefusalSeen = true;
        if (rule == "yesterday: close") {
            g.yesterdayClosed = true;
            const qoTables* t = Tables();
            const auto* y = UIGuildAttendanceYesterdayPopup::GetInst();
            // Each number falls back to -1 when the popup, the guild or its base is missing, so -1
            // in the log means not known and is no amount.
            Say(std::string("guild-raid-road: yesterday ") + (g.claimTaps > 0 ? "after the claim" : "claimed before") + ": status " + std::to_string(y ? y->nStatus : -1) + ", guild points " +
                std::to_string(t && t->MyGuild && t->MyGuild->gBase ? t->MyGuild->gBase->point : -1) + ", gold " +
                std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)));
        }
        if (rule == "guild attendance: close") g.attendanceClosed = true;
        if (rule == "guild raid: season rewards") g.seasonOpened = true;
        if (rule == "season rewards: a band's member rewards") {
            g.personalOpened = true;
            std::string bands;
            if (auto* t = UIGuildSeasonRewardPopup::GetInst())
                for (auto* row : t->Rows())
                    bands += (bands.empty() ? "" : ", ") + (row->label_name.get() ? row->label_name->text() : std::string()) + " slots " +
                             std::to_string(row->ShownSlots());
            Say("guild-raid-road: season reward bands: " + bands);
        }
        if (rule == "member rewards: close") {
            g.personalClosed = true;
            auto* p = UIGuildSeasonRewardPersonalPopup::GetInst();
            Say("guild-raid-road: member reward bands: " + std::string(p && p->label_rank.get() ? p->label_rank->text() : "-") + " rows " +
                std::to_string(p ? p->Rows().size() : 0));
        }
        if (rule == "season rewards: close") g.seasonClosed = true;
        if (rule == "guild hub: raid") {
            // The test must stand before raidOpened is raised below. On the first click the flag
            // is still false and only goes up; on the second it is true and raidAgain follows.
            // Raised first, it would make the first visit count as the second, and raidClose could
            // leave at once.
            if (g.raidOpened) {
                g.raidAgain = true;
                Say(std::string("guild-raid-road: back on the guild hub after the battle, ") +
                    (UIBattleResult::GetActive() ? "the result still open" : "the result closed"));
            }
            g.raidOpened = true;
        }
        if (rule == "guild raid: all guilds' ranking") g.allTab = true;
        if (rule == "guild raid: my guild's ranking") g.myTab = true;
        if (rule == "guild raid: the strip's right arrow") g.rightTapped = true;
        if (rule == "guild raid: the strip's left arrow") g.leftTapped = true;
        if (rule == "guild raid: back to the first boss") g.backTapped = true;
        if (rule == "guild raid: the dragged strip's left arrow") g.dragBackTapped = true;
        if (rule == "guild raid: the donation boss's shortcut") g.donationPicked = true;
        if (rule == "guild raid: the donation boss's start") {
            g.lockTapped = true;
            Say("guild-raid-road: the donation boss chosen: " + RaidReport());
        }
        if (rule == "donation coins: close") g.infoClosed = true;
        if (rule == "guild raid: refresh") g.refreshed = true;
        if (rule == "guild raid: the first boss") {
            g.bossChosen = true;
            Say("guild-raid-road: raid screen: " + RaidReport());
        }
        if (rule == "guild raid: battle ready") {
            g.readied = true;
            Say("guild-raid-road: boss chosen: " + RaidReport());
        }
        if (rule == "formation: start") g.started = true;
        if (rule == "guild raid: refusal ok") g.refusalSeen = true;
        if (rule == "formation: close") g.formationClosed = true;
        if (rule == "guild raid: close") {
            // Reported before the exit's click, while the raid popup is still open; afterwards
            // RaidReport() would only give "-".
            Say(std::string("guild-raid-road: raid screen ") + (battleDone() ? "after the battle: " : "without a battle: ") + RaidReport());
            g.raidClosed = true;
        }
        if (rule == "guild hub: close") g.hubClosed = true;
    };
    // Ahead of the login's message rule, which would take the refusal's box.
    // Before the start, the boss's information: its attack, health and skills beside the formation.
    HeadlessScript::Rule bossInfo{"formation: the boss information", {}, 1};
    // Holds under the same conditions as the start rule and raises no flag. Its place near the
    // head of the list is what brings the information before the start.
    bossInfo.target = [&g] {
        return UIFormation::GetActive() && RaidIdle() && g.readied && !g.started
                   ? std::string("UIFormation/obj_GuildRaidMonster/btn_RaidInfo")
                   : std::string("-");
    };
    // Each insert goes in front of the one before, so the finished list begins in reverse: the
    // join's refusal, the claim's, the slot machine's, the raid start's, this rule, then the
    // login's own.
    s.rules.insert(s.rules.begin(), bossInfo);
    s.rules.insert(s.rules.begin(), refused);
    s.rules.insert(s.rules.begin(), slotRefused);
    s.rules.insert(s.rules.begin(), claimRefused);
    // The insert copies the rules, so their targets must be complete by this point. Order matters
    // where two conditions hold at once, as with attendedBefore before attend and noTicket before
    // bonus. Elsewhere the flags set the sequence: back and right stand before donationBoss here
    // and are played after it.
    s.rules.insert(s.rules.end(), {attendance, attendedBefore, attend, noTicket, bonus, reel, all, slotRewards, slotClose, bonusAgain,
                                   bonusRead, yesterday, claimedBefore, claim, claimRewards, claimedAgain, claimedRead,
                                   yesterdayClose, attendanceClose, season, personal,
                                   personalClose, seasonClose, allTab, allRead, myTab, myRead, back, backDone, right, noArrow, rightDone,
                                   left, leftDone, drag, dragRead, dragBack, dragBackDone, donationBoss, noDonation, lockedStart, openStart,
                                   infoRead, infoClose, lockDone, refresh,
                                   refreshRead});
    s.rules.insert(s.rules.end(), donation.begin(), donation.end());
    // noStart has to stay ahead of ready: with the start closed both conditions hold, and ready
    // would offer a touch on a button that is not active.
    s.rules.insert(s.rules.end(), {open, join, card, raid, boss, noStart, ready, start, closeFormation, passiveOpen, passiveClose, bossSkill, noBossSkill, bossSkillClose, bossSkillClosed, speed, RtFightSpeedTouch(), exit, raidClose, hubClose});
    // A join refused: read before the shared message rule answers it; then the road ends.
    s.rules.insert(s.rules.begin(), g.refusal.Rule());
    s.unavailable = [&g] { return g.refusal.Unavailable(); };
    // hubClosed is raised before the hub's exit is clicked, so the goal also waits for the popup
    // to go and for the lobby to be back.
    s.goal = [&g] { return g.hubClosed && !UIGuildMainPopup::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the guild raid";
    s.goalReport = [] {
        const qoTables* t = Tables();
        const auto raid = t ? t->GuildRaidData : nullptr;
        // Missing tables, raid data or stage end in a null boss and are reported as -1 attacks.
        // The stage is looked up by its number, while the road touches its boss by place in the
        // strip, so a change to one does not follow the other.
        const auto boss = raid ? raid->GetStageData(7001) : nullptr;
        return LobbyReport() + "; raid battles " + std::to_string(FreeBattle::FreeBattleSceneRoot::SentBattles()) +
               "; boss 7001 attacks " + std::to_string(boss ? boss->leftAttack : -1) + "; effect plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::Plays()) + "; skill step plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::StepPlays());
    };
    return s;
}

}  // namespace RoadKit
