/*
 * Builds a script that plays one guild raid through the client's own screens, from login back to
 * the lobby. Rules with a target function look at the open screens and a set of shared flags, and
 * give the path of the button to press, or "-" while it is not their turn. The beforeClick hook
 * sets those flags, which moves the road on and keeps a rule from answering again at the same
 * stage. The count of sent battles tells the way back after a battle from the way back after a
 * refused start.
 */
#include "core/roads/GuildRaidRoad.h"

#include <string>

#include "battle/realtime/frame/FreeBattleScene.h"
#include "core/roads/RoadKit.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildRaidPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "state/RaidRankingRecords.h"
#include "state/qoTables.h"
#include "ui/framework/UILoadingPopup.h"

namespace RoadKit {

namespace {

// Each flag is set in beforeClick, so it tells that a click was about to be made, not that the
// screen has changed. The pairs opened/reopened and raidOpened/raidAgain tell the first use of a
// button from the second.
struct GuildRaidRoadState {
    bool opened = false, reopened = false, joinTried = false, raidOpened = false, bossChosen = false, readied = false, started = false,
         refusalSeen = false, formationClosed = false, raidAgain = false, raidClosed = false, hubClosed = false;
};
// One static object, because the script's lambdas run after GuildRaidRoad has returned and still
// refer to it. Two scripts built in one process would share it, the later one clearing the flags
// of the earlier.
GuildRaidRoadState& RaidRoad() {
    static GuildRaidRoadState g;
    return g;
}

UIGuildRaidPopup* OpenRaid() {
    return UIGuildRaidPopup::GetActive() ? UIGuildRaidPopup::GetInst() : nullptr;
}

bool RaidIdle() {
    return !MessageOpen() && !UILoadingPopup::GetActive();
}

// What the raid screen shows: the bosses with their locks and attacks, the chosen one, the start
// and the ranking rows.
std::string RaidReport() {
    UIGuildRaidPopup* p = OpenRaid();
    if (!p) return "-";
    std::string bosses;
    for (const auto& r : p->raidBossItem) {
        const UIListItem_GuildRaidBoss* row = r.get();
        // Hidden rows and rows without boss data are passed over, so the report lists only what is
        // shown. A row for stage 7001 with lock value 0 and two attacks left reads "7001 lock 0
        // attacks 2".
        if (!row || !row->gameObject()->activeSelf() || !row->BossData()) continue;
        bosses += (bosses.empty() ? "" : ", ") + std::to_string(row->BossData()->stageID) + " lock " +
                  std::to_string(static_cast<int32_t>(row->LockType())) + " attacks " + std::to_string(row->BossData()->leftAttack);
    }
    const bool start = p->btn_BattleReady.get() && p->btn_BattleReady->activeSelf();
    return "bosses " + bosses + "; chosen \"" + (p->label_BossName.get() ? p->label_BossName->text() : std::string()) + "\" attacks " +
           (p->label_LeftAttack.get() ? p->label_LeftAttack->text() : std::string("-")) + "; start " + (start ? "open" : "closed") +
           "; ranking rows " + std::to_string(p->RankRowCount()) + "; donation shortcut " +
           (p->obj_DonationRaid.get() && p->obj_DonationRaid->activeSelf() ? "shown" : "hidden");
}

}  // namespace

// Lobby -> guild search -> joining a guild -> hub -> raid screen -> a boss -> its formation ->
// the accepted start -> the real-time raid battle -> its end report and result -> the hub ->
// the raid screen again -> lobby. A refused start shows its message; the formation is closed and
// the road goes back the same way without a battle.
HeadlessScript::Script GuildRaidRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "guild-raid-road";
    // Cleared in place, so a second run in the same process begins at the first step.
    RaidRoad() = {};
    auto& g = RaidRoad();
    const auto hubReady = [] {
        return UIGuildMainPopup::GetActive() && !UIGuildRaidPopup::GetActive() && !UIFormation::GetActive() && RaidIdle();
    };
    const auto battleDone = [] { return FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1; };
    // Twice: into the guild, and back to it from the lobby after the battle.
    HeadlessScript::Rule open{"lobby: guild button", {}, 2};
    open.target = [&g, battleDone] {
        // The second press needs a sent battle. When the start was refused and none was sent, the
        // lobby button is not pressed again and the road can end there.
        const bool again = g.opened && battleDone() && !g.reopened;
        return InLobby() && (!g.opened || again) ? std::string("Btn_Guild/UnLock") : std::string("-");
    };
    HeadlessScript::Rule join{"guild search: join a guild", {}, 1};
    join.target = [&g] {
        return UIGuildsearchMainPopup::GetActive() && RaidIdle() && !g.joinTried
                   ? std::string("UIGuildsearchMainPopup/SearchListGrid/Guild_301/Btn_Ok")
                   : std::string("-");
    };
    HeadlessScript::Rule card{"guild card: join", {"UIGuildJoinPopup/gJoin/bJoin"}, 1};
    HeadlessScript::Rule raid{"guild hub: raid", {}, 2};
    // hubReady and battleDone are captured by copy, as these locals are gone when the script runs;
    // g names the static object and can be captured by reference.
    raid.target = [&g, hubReady, battleDone] {
        const bool first = !g.raidOpened;
        const bool again = g.raidOpened && !g.raidAgain && battleDone();
        return hubReady() && (first || again) ? std::string("UIGuildMainPopup/Btn_Raid") : std::string("-");
    };
    HeadlessScript::Rule boss{"guild raid: the first boss", {}, 1};
    boss.target = [&g] {
        return OpenRaid() && RaidIdle() && !g.bossChosen && !UIFormation::GetActive()
                   ? std::string("UIGuildRaidPopup/obj_BossStrip/Boss_0/Btn_Boss")
                   : std::string("-");
    };
    HeadlessScript::Rule ready{"guild raid: battle ready", {}, 1};
    ready.target = [&g] {
        return OpenRaid() && RaidIdle() && g.bossChosen && !g.readied && !UIFormation::GetActive()
                   ? std::string("UIGuildRaidPopup/Btn_BattleReady")
                   : std::string("-");
    };
    HeadlessScript::Rule start{"formation: start", {}, 1};
    start.target = [&g] {
        return UIFormation::GetActive() && RaidIdle() && g.readied && !g.started ? std::string("UIFormation/Btn_Start") : std::string("-");
    };
    HeadlessScript::Rule refused{"guild raid: refusal ok", {}, 1};
    // The one target here that wants a message box open; those that ask RaidIdle hold still until
    // it is gone. Asking for started keeps this rule off boxes that came up before the start was
    // pressed.
    refused.target = [&g] {
        return UIFormation::GetActive() && g.started && !g.refusalSeen && MessageOpen() ? std::string("UICommonPopup/oneConfirm/btn_Ok")
                                                                                       : std::string("-");
    };
    HeadlessScript::Rule closeFormation{"formation: close", {}, 1};
    closeFormation.target = [&g] {
        return UIFormation::GetActive() && g.refusalSeen && !g.formationClosed && RaidIdle() ? std::string("UIFormation/btn_Close")
                                                                                            : std::string("-");
    };
    HeadlessScript::Rule speed{"battle: speed", {"UI_FreeBattle/UIBattleOption/obj_Speed/Btn_Speed"}, 1};
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    HeadlessScript::Rule raidClose{"guild raid: close", {}, 2};
    raidClose.target = [&g] {
        // Two ways lead here: raidAgain after a battle, or formationClosed once the refused
        // formation is really gone. On the first visit neither holds, so the screen is not closed
        // before a boss has been tried.
        const bool back = g.raidAgain || (g.formationClosed && !UIFormation::GetActive());
        return OpenRaid() && RaidIdle() && back && !g.raidClosed ? std::string("UIGuildRaidPopup/Btn_Exit") : std::string("-");
    };
    HeadlessScript::Rule hubClose{"guild hub: close", {}, 1};
    hubClose.target = [&g, hubReady] {
        return hubReady() && g.raidClosed && !g.hubClosed ? std::string("UIGuildMainPopup/Btn_Exit") : std::string("-");
    };
    s.beforeClick = [&g, battleDone](const std::string& rule) {
        if (rule == "lobby: guild button") {
            // Reads the old value of opened, so it must come before the next line: the first press
            // sets opened only, the second sets reopened. Turned round, the first press would set
            // both and bar the return after the battle. The raid button below works alike.
            if (g.opened) g.reopened = true;
            g.opened = true;
        }
        if (rule == "guild search: join a guild") g.joinTried = true;
        if (rule == "guild hub: raid") {
            if (g.raidOpened) g.raidAgain = true;
            g.raidOpened = true;
        }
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
            Say(std::string("guild-raid-road: raid screen ") + (battleDone() ? "after the battle: " : "without a battle: ") + RaidReport());
            g.raidClosed = true;
        }
        if (rule == "guild hub: close") g.hubClosed = true;
    };
    // Ahead of the login's message rule, which would take the refusal's box.
    s.rules.insert(s.rules.begin(), refused);
    // The rules are copied into the script, so each needs its target before this point; a later
    // change to the local rule would not reach the script.
    s.rules.insert(s.rules.end(), {open, join, card, raid, boss, ready, start, closeFormation, speed, exit, raidClose, hubClose});
    // hubClosed is set before the click goes through, so the goal also waits until the popup is
    // gone and the lobby is back.
    s.goal = [&g] { return g.hubClosed && !UIGuildMainPopup::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the guild raid";
    s.goalReport = [] {
        const qoTables* t = Tables();
        const auto raid = t ? t->GuildRaidData : nullptr;
        // Each lookup may give null; the report then shows -1, which cannot be mistaken for a boss
        // with 0 attacks left.
        const auto boss = raid ? raid->GetStageData(7001) : nullptr;
        return LobbyReport() + "; raid battles " + std::to_string(FreeBattle::FreeBattleSceneRoot::SentBattles()) +
               "; boss 7001 attacks " + std::to_string(boss ? boss->leftAttack : -1);
    };
    return s;
}

}  // namespace RoadKit
