/*
 * Builds the script that plays one world raid, from the guest login back to the lobby, and logs
 * what the screens show on the way. Its rules pair a condition with a touch or an action. What has
 * been done so far is kept in static flags and phase counters: the code run before a touch sets
 * them, and the conditions of later rules read them. Screens are read just before the touch that
 * leaves them, while their text is still there. This state is shared by the process and reset
 * while the script is built, so two of these scripts cannot run side by side.
 */
#include "roads/WorldRaidRoad.h"

#include <string>
#include <string_view>

#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/realtime/frame/FreeBattleCameras.h"
#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/hud/UIFreeBattleUnitMarks.h"
#include "battle/realtime/hud/UIWorldRaid_RT.h"
#include "engine/render/Screenshots.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "roads/kit/RoadKit.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/adventure/UIOutside.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/guild/UIGuildSeasonRewardPopup.h"
#include "screens/pve/UIWorldRaid.h"
#include "screens/pve/UIWorldRaidPopups.h"
#include "state/EquipmentItem.h"
#include "state/RealTimeBattleRecords.h"
#include "state/ItemInfo.h"
#include "state/qoTables.h"
#include "ui/widgets/UIListItem_Item.h"

namespace RoadKit {

namespace {

// What a ranking page shows, read off its rows: rank, name, guild, bars taken and units.
std::string RankingRow(const UIListItem_WorldRaidRanking& row) {
    // A missing label reads as empty text, so a row that is only partly filled still gives a line.
    auto text = [](const PopLabel& l) { return l ? l->text() : std::string(); };
    int32_t units = 0;
    // Only slots that are switched on count: a row with five slots, three of them on, reads "units
    // 3".
    for (const auto& slot : row.units) units += slot && slot->activeSelf() ? 1 : 0;
    return "#" + text(row.label_Rank) + " " + text(row.label_UserName) + " (" + text(row.label_GuildName) + ") bars " +
           text(row.label_hpStep) + " units " + std::to_string(units);
}

std::string RankingPage(const UIWorldRaidRankingPopup& p) {
    std::string rows;
    if (p.uGrid)
        for (int32_t k = 0; k < p.uGrid->transform()->childCount(); ++k)
            if (auto* row = p.uGrid->transform()->GetChild(k)->gameObject()->GetComponent<UIListItem_WorldRaidRanking>())
                rows += (rows.empty() ? "" : ", ") + RankingRow(*row);
    // Any value other than 1 is logged as night; the gates in WorldRaidRoad use 2 for that side.
    const std::string side = p.nDay == 1 ? "day" : "night";
    std::string out = "world-raid-road: ranking " + side + " page " + (p.uPageLabel ? p.uPageLabel->text() : std::string()) +
                      ": " + (rows.empty() ? "no ranking entry" : rows);
    // An own row that is switched off is reported as no entry, whatever text it may still hold.
    const bool mine = p.myRanking && p.myRanking->gameObject()->activeSelf();
    return out + "; own: " + (mine ? RankingRow(*p.myRanking) : std::string("no entry of this side"));
}

// Takes the object that carries the label, since the formation's rows hold game objects. A missing
// object and a missing label both give empty text, and RelicRows takes empty text as a sign that
// no description came.
std::string Shown(const engine::Ref<engine::GameObject>& label) {
    const auto* l = label ? label->GetComponent<engine::ui::UILabel>() : nullptr;
    return l ? l->text() : std::string();
}

// The formation's relic list, read off its rows: name, level, trigger marker and whether the
// skill's description came with it.
std::string RelicRows(const UIFormation& f) {
    std::string rows;
    if (engine::GameObject* grid = f.uGridRelic.get())
        for (int32_t k = 0; k < grid->transform()->childCount(); ++k)
            if (auto* r = grid->transform()->GetChild(k)->gameObject()->GetComponent<UIListItem_WorldRaid_Relic>()) {
                // The passive marker is asked first, so it wins if both are switched on.
                const char* marker = r->gPassive->activeSelf() ? "passive" : r->gActive->activeSelf() ? "active" : "no trigger";
                rows += (rows.empty() ? "" : ", ") + Shown(r->uSkillName) + " " + Shown(r->uLv) + " " + marker +
                        (Shown(r->uSkillDesc2).empty() ? " without its skill's description" : " with its skill's description");
            }
    return rows.empty() ? "none" : rows;
}

// Logs the description in full, where RelicRows only says whether there is one. An empty
// description shows as nothing after the colon.
std::string GimmickRows(const UIFormation& f) {
    std::string rows;
    if (engine::GameObject* grid = f.uGridGimmick.get())
        for (int32_t k = 0; k < grid->transform()->childCount(); ++k)
            if (auto* r = grid->transform()->GetChild(k)->gameObject()->GetComponent<UIListItem_WorldRaid_Gimmick>())
                rows += (rows.empty() ? "" : ", ") + Shown(r->uSkillName) + ": " + Shown(r->uSkillDesc);
    return rows.empty() ? "none" : rows;
}

// Null unless the formation is open, so the gates that use it simply stay shut until it is.
UIFormation* OpenFormation() { return UIFormation::GetActive() ? UIFormation::GetInst() : nullptr; }

// The raid lobby's counters before the reward table: where each ticket is obtained (day, night,
// charge), the raid's guide, and the day's and the night's purchase, each answered and closed.
struct LobbyStation {
    const char* name;    // the rule's, after "world raid: "
    const char* button;  // under UIWorldRaid
    const char* what;    // for the line read
};
// The order here is the order of the visits, because LobbyWalk's station is an index into this
// table. The button's name is a key as well: the purchase rules compare it with "btn_BuyDay", so a
// change of that name has to be made in both places.
constexpr LobbyStation kLobbyStations[] = {
    {"day ticket's source", "btn_InfoDay", "the day ticket"},
    {"night ticket's source", "btn_InfoNight", "the night ticket"},
    {"charge ticket's source", "btn_InfoCharge", "the charge ticket"},
    {"guide", "btn_Info", "the guide"},
    {"buy day tickets", "btn_BuyDay", "the day ticket's purchase"},
    {"buy night tickets", "btn_BuyNight", "the night ticket's purchase"},
};
// Worked out from the table, so a new row joins the walk by itself. A station equal to this count
// means that the walk is over, and the gate of the reward table waits for that.
constexpr int32_t kLobbyStationCount = static_cast<int32_t>(sizeof(kLobbyStations) / sizeof(kLobbyStations[0]));

// Progress through the stations. touched turns true with the station's button and false when the
// answer has been logged, which is also when station moves on, so a station is either waiting for
// its touch or waiting for its answer.
struct LobbyWalk {
    int32_t station = 0;
    bool touched = false;  // the station's button touched, its answer awaited
    bool bought = false;
    int32_t ticketsBefore = 0;
};
// The object is static, so the rules may go on holding references to it after the function that
// built them has returned.
LobbyWalk& Lobby() {
    static LobbyWalk w;
    return w;
}

// Last week's settlement, where the raid's info says one is pending, comes over the raid's lobby
// first: the lobby's stations wait until it has been read and closed.
bool settlementClosed = false;
bool SettlementDone() {
    // Asked first, because the raid's info may still list the reward as pending after the popup
    // has been closed.
    if (settlementClosed) return true;
    const qoTables* t = Tables();
    const qoDB::WorldRaidInfo* info = t && t->WorldRaid ? t->WorldRaid.get() : nullptr;
    // Missing info counts as not done: the walk waits for the data and does not run past a
    // settlement it has not heard of yet.
    return info && !(info->prev && info->prev->IsReward);
}

// An active raid lobby says nothing about what lies over it, so the message box and the popups of
// this walk are ruled out one by one. A popup added to the walk has to be added here too, or the
// next station could be touched underneath it.
bool RaidLobbyIdle() {
    return UIWorldRaid::GetActive() && !MessageOpen() && !UIGetPlaceInfoPopup::GetActive() && !UIOutsideInfoPopup::GetActive() &&
           !UISliderBuyPopup::GetActive() && !UIWorldRaidRewardInfoPopup::GetActive() && !UISubjugateResultPopup::GetActive() &&
           SettlementDone();
}

// Writes the rows as type:id xcount, so two rewards might read "3:12 x5, 1:7 x200". A missing,
// hidden or empty grid gives "none", and a row without data is left out.
std::string GridItems(const engine::Ref<engine::GameObject>& grid) {
    std::string out;
    if (grid && grid->activeInHierarchy())
        for (int32_t k = 0; k < grid->transform()->childCount(); ++k)
            if (auto* row = grid->transform()->GetChild(k)->gameObject()->GetComponentInChildren<UIListItem_Item>(true);
                row && row->Data())
                out += (out.empty() ? "" : ", ") + std::to_string(static_cast<int32_t>(row->Data()->ItemType)) + ":" +
                       std::to_string(row->Data()->ItemID) + " x" + std::to_string(row->Data()->Count());
    return out.empty() ? std::string("none") : out;
}

// Adds the rules that read last week's settlement and then walk the stations. A station's own rule
// touches its button and sets touched; the popup or message that appears decides which other rule
// logs the answer, and done moves the walk on. The walk and the settlement flag are reset here, so
// the script has to be built before either is relied on.
void LobbyStationRules(HeadlessScript::Script& s) {
    auto& w = Lobby();
    w = {};
    settlementClosed = false;
    // Its first page lists the participation's rewards, its confirm turns to the ranks' rewards,
    // whose confirm closes it.
    auto result = [] { return UISubjugateResultPopup::GetActive() ? UISubjugateResultPopup::GetInst() : nullptr; };
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); };
    auto filled = [](const engine::Ref<engine::GameObject>& grid) { return grid && grid->transform()->childCount() > 0; };
    s.rules.push_back(TouchWhen("world raid: last week's result", [result, shown, filled] {
        UISubjugateResultPopup* p = result();
        // Both pages are confirmed by the same button, so what tells them apart is whether
        // gRanking is showing.
        if (!p || MessageOpen() || settlementClosed || shown(p->gRanking)) return false;
        // The page is confirmed only once it has content: ranks received, even as an empty list,
        // or a row in one of the two grids. Before that the line logged would be empty.
        return p->nRanks != nullptr || filled(p->uSuccessGrid) || filled(p->uFailedGrid);
    }, "UISubjugateResultPopup/btn_Exit"));
    BeforeTouch(s, "world raid: last week's result", [shown] {
        UISubjugateResultPopup* p = UISubjugateResultPopup::GetInst();
        const bool slain = shown(p->gSuccess);
        Say(std::string("world-raid-road: last week's result: the boss ") + (slain ? "slain" : "not slain") +
            ", participation " + GridItems(slain ? p->uSuccessGrid : p->uFailedGrid) +
            (p->nRanks && !p->nRanks->empty() ? ", on to the ranks" : ", closed"));
        // Without ranks this confirm ends the settlement, so the flag is set here. With ranks the
        // popup turns to its second page, and that page's rule sets the flag.
        if (!p->nRanks || p->nRanks->empty()) settlementClosed = true;
    });
    s.rules.push_back(TouchWhen("world raid: last week's ranks", [result, shown] {
        UISubjugateResultPopup* p = result();
        return p && !MessageOpen() && !settlementClosed && shown(p->gRanking);
    }, "UISubjugateResultPopup/btn_Exit"));
    BeforeTouch(s, "world raid: last week's ranks", [] {
        UISubjugateResultPopup* p = UISubjugateResultPopup::GetInst();
        Say("world-raid-road: last week's ranks: day \"" + LabelText(p->uLabelDayRank.get()) + "\", night \"" +
            LabelText(p->uLabelNightRank.get()) + "\", rewards " + GridItems(p->uRankingGrid) + ", closed");
        // Lets SettlementDone pass from now on; the first station still waits until the popup
        // itself is gone.
        settlementClosed = true;
    });
    // Logs the answer and moves on to the next station. Where it runs ahead of a closing touch the
    // popup is still open, and RaidLobbyIdle holds the next station back until it has gone.
    // station has to be below kLobbyStationCount on entry, which the callers ensure through
    // answered.
    auto done = [&w](const std::string& line) {
        Say("world-raid-road: " + std::string(kLobbyStations[w.station].what) + " " + line);
        w.touched = false;
        ++w.station;
    };
    // Each rule is armed only while station equals its own k: at station 2 the charge ticket's
    // button can be touched and the other five cannot.
    for (int32_t k = 0; k < kLobbyStationCount; ++k) {
        const std::string rule = std::string("world raid: ") + kLobbyStations[k].name;
        s.rules.push_back(TouchWhen(rule, [&w, k] { return w.station == k && !w.touched && RaidLobbyIdle(); },
                                    std::string("UIWorldRaid/") + kLobbyStations[k].button));
        // Set ahead of the touch, so the rule does not hold again while the answer is still on its
        // way.
        BeforeTouch(s, rule, [&w] { w.touched = true; });
    }
    // The bound matters as much as the flag, because buying and done use station as an index into
    // the table after this has passed.
    auto answered = [&w] { return w.touched && w.station < kLobbyStationCount; };
    // The day, night and charge tickets all have a source to show, so this one rule has to serve
    // several stations.
    s.rules.push_back(TouchWhen("world raid: close the ticket's source", [answered] {
        return answered() && UIGetPlaceInfoPopup::GetActive() && !MessageOpen();
    }, "UIGetPlaceInfoPopup/btn_Exit", kLobbyStationCount));
    BeforeTouch(s, "world raid: close the ticket's source", [done] {
        UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst();
        int32_t places = 0;
        for (const auto& row : p->listItems) places += row && row->gameObject()->activeInHierarchy() ? 1 : 0;
        // The popup's own sign for no place is logged beside the count of visible rows, so the log
        // shows it if the two disagree.
        const bool none = p->obj_NoPlace && p->obj_NoPlace->activeInHierarchy();
        done("is obtained at " + std::to_string(places) + " place(s)" + (none ? ", the popup says none" : ""));
    });
    s.rules.push_back(TouchWhen("world raid: close the guide", [answered] {
        return answered() && UIOutsideInfoPopup::GetActive() && !MessageOpen();
    }, "UIOutsideInfoPopup/btn_Exit"));
    BeforeTouch(s, "world raid: close the guide", [done] {
        UIOutsideInfoPopup* p = UIOutsideInfoPopup::GetInst();
        done("reads \"" + LabelText(p->uTitle.get()) + "\": \"" + LabelText(p->uDesc.get()).substr(0, 60) + "\"");
    });
    // The day's purchase takes one ticket where the gems pay for it; the night's is left.
    auto buying = [answered, &w](bool buy) {
        // Splits an open purchase popup between two rules. The inner test is true for the day's
        // station with a confirm that can be pressed, and false for the night's station or a
        // confirm that is off; buy says which case the rule wants, so just one of the two matches.
        // answered has to come first, since it bounds the index. The string_view compares the
        // text, where two bare pointers would compare addresses.
        return answered() && UISliderBuyPopup::GetActive() && !MessageOpen() &&
               (buy == (std::string_view(kLobbyStations[w.station].button) == "btn_BuyDay" &&
                        UISliderBuyPopup::GetInst()->enableConfirm));
    };
    s.rules.push_back(TouchWhen("world raid: one ticket bought", [buying] { return buying(true); }, "UISliderBuyPopup/btn_Confirm"));
    BeforeTouch(s, "world raid: one ticket bought", [&w] {
        // Read before the confirm is touched, because the amount can change once the purchase is
        // sent. With 2 tickets held here, the next rule waits until more than 2 are held.
        w.ticketsBefore = Tables() ? Tables()->GetUserTicketAmount(UIWorldRaid::kDayTicket) : 0;
        w.bought = true;
        Say("world-raid-road: one day ticket bought on " + ScreenTexts("UISliderBuyPopup"));
    });
    // The purchase is finished when the held amount has risen, and a closed popup alone is not
    // enough. RaidLobbyIdle also makes it wait until what the purchase opened over the lobby has
    // been closed.
    s.rules.push_back(StepWhen("world raid: the ticket bought", [answered, &w] {
        return answered() && w.bought && RaidLobbyIdle() && Tables()->GetUserTicketAmount(UIWorldRaid::kDayTicket) > w.ticketsBefore;
    }, [done] { done("is done: " + std::to_string(Tables()->GetUserTicketAmount(UIWorldRaid::kDayTicket)) + " day tickets held"); }));
    s.rules.push_back(TouchWhen("world raid: no tickets bought", [buying] { return buying(false); }, "UISliderBuyPopup/btn_Exit", 2));
    BeforeTouch(s, "world raid: no tickets bought", [done] {
        done("offers " + ScreenTexts("UISliderBuyPopup") + ", left unbought");
    });
    // The purchase limit's message, read ahead of the shared rule that closes it.
    s.rules.insert(s.rules.begin(), StepWhen("world raid: the purchase's message", [answered] {
        // With no purchase popup open, a message over the raid's lobby is itself the answer to the
        // station's button, so the station is done by logging it. While the purchase popup is
        // open, a message is not taken for that answer.
        return answered() && UIWorldRaid::GetActive() && MessageOpen() && !UISliderBuyPopup::GetActive();
    }, [done] { done("is answered " + ScreenTexts("UICommonPopup")); }, 2));
}

}  // namespace

// From the lobby's world-raid button into the raid's lobby (its entry rewards read), its reward
// table, its entry, the formation (its relic and gimmick lists read) and start, the boss battle (the intro skipped, the wall raised
// once it may be and broken by the boss's breath flying through it to the raiders behind it), the
// "worldRaid:end" with the damage, the result screen, back in the raid's lobby its ranking (the
// day's first page with the player's own entry, the night side, its next page) and back to the lobby.
HeadlessScript::Script WorldRaidRoad() {
    // The login's rules come first in the list, and those of the raid are added behind them.
    HeadlessScript::Script s = GuestLogin();
    s.name = "world-raid-road";
    HeadlessScript::Rule enter{"lobby: world raid", {"Btn_WorldRaid/UnLock"}, 1};
    enter.gate = [](std::string_view) {
        // The run passes through the lobby twice. Requiring that no battle has been sent keeps the
        // way back from entering the raid again.
        return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() == 0 && !UIWorldRaid::GetActive();
    };
    // The reward table first: its ranking rows are the guild season reward rows.
    static bool rewardsOpened, rewardsClosed;
    // A static is initialised once per process, so the flags are cleared by hand for a script that
    // is built a second time. The same goes for the other static flags and phases below.
    rewardsOpened = rewardsClosed = false;
    HeadlessScript::Rule rewards{"world raid: reward table", {"UIWorldRaid/btn_RewardInfo"}, 1};
    rewards.gate = [](std::string_view) {
        return Lobby().station >= kLobbyStationCount && RaidLobbyIdle() && !rewardsOpened;
    };
    HeadlessScript::Rule rewardsClose{"reward table: close", {"UIWorldRaidRewardInfoPopup/btn_Exit"}, 1};
    rewardsClose.gate = [](std::string_view) { return UIWorldRaidRewardInfoPopup::GetActive() && !rewardsClosed; };
    HeadlessScript::Rule raid{"world raid: enter", {"UIWorldRaid/gEnterBtn"}, 1};
    // rewardsClosed is set just before the closing touch, so the popup has to be seen gone as well
    // before the entry is touched.
    raid.gate = [](std::string_view) { return rewardsClosed && !UIWorldRaidRewardInfoPopup::GetActive(); };
    // Before the start the raid's relics and its field gimmicks are looked at, each list closed.
    static bool relicsClosed, gimmicksClosed;
    relicsClosed = gimmicksClosed = false;
    HeadlessScript::Rule relics{"formation: relics", {"UIFormation/obj_WorldRaid/btn_Relic"}, 1};
    relics.gate = [](std::string_view) { return !MessageOpen(); };
    HeadlessScript::Rule relicsClose{"relics: close", {"UIFormation/PopupWorldRaid_Relic/btn_Close"}, 1};
    HeadlessScript::Rule gimmicks{"formation: gimmicks", {"UIFormation/obj_WorldRaid/btn_Gimmick"}, 1};
    gimmicks.gate = [](std::string_view) {
        const UIFormation* f = OpenFormation();
        // relicsClosed says that the list was read and activeSelf that it has really shut. The
        // start waits for the gimmick list in the same two parts, which puts the lists in order:
        // relics, gimmicks, start.
        return relicsClosed && f && f->PopupWorldRaid_Relic && !f->PopupWorldRaid_Relic->activeSelf() && !MessageOpen();
    };
    HeadlessScript::Rule gimmicksClose{"gimmicks: close", {"UIFormation/PopupWorldRaid_Gimmick/btn_Close"}, 1};
    HeadlessScript::Rule start{"formation: start", {"UIFormation/Btn_Start"}, 2};
    start.gate = [](std::string_view) {
        const UIFormation* f = OpenFormation();
        return gimmicksClosed && f && f->PopupWorldRaid_Gimmick && !f->PopupWorldRaid_Gimmick->activeSelf();
    };
    HeadlessScript::Rule skip{"battle: skip the intro", {"UI_FreeBattle/UIWorldRaid_RT/obj_WorldRaidStart/btn_Skip"}, 1};
    // The wall's slot answers only while the boss's pattern lets it be used.
    HeadlessScript::Rule wall{"battle: raise the wall", {}, 1};
    // A target is worked out each time it is asked for; an empty path stands for nothing to touch
    // yet.
    wall.target = [] {
        const FreeBattle::UIWorldRaid_RT* hud = FreeBattle::UIWorldRaid_RT::Live();
        return hud && hud->GimmickUsable(0) ? std::string("UI_FreeBattle/UIWorldRaid_RT/anchor_UseBtns/item_Gimmick_0/btn_Use")
                                            : std::string();
    };
    // The relic's slot answers once its clock has run.
    HeadlessScript::Rule relic{"battle: use the relic", {}, 1};
    relic.target = [] {
        const FreeBattle::UIWorldRaid_RT* hud = FreeBattle::UIWorldRaid_RT::Live();
        if (!hud || hud->item_Relics.empty()) return std::string();
        const FreeBattle::UIListItem_Relic* slot = hud->item_Relics.front().get();
        // The slot's effect object being switched on is taken as the sign that the relic is ready.
        // The slot must also hold a skill and not be disabled. It is looked up afresh on each
        // call, so no pointer to it outlives the battle's display.
        const bool ready = slot && slot->relicSkill && slot->go_Fx && slot->go_Fx->activeSelf() && !slot->disabled;
        return ready ? std::string("UI_FreeBattle/UIWorldRaid_RT/anchor_UseBtns/item_Relic_0/btn_Relic") : std::string();
    };
    // In the battle, once its intro is gone: the boss's skill list opened by its toggle, its first
    // skill held until its description shows, read and let go, the list closed by its X; then the
    // groggy gauge's info button, its explanation read and closed by its own X.
    static int32_t hudPhase;
    static engine::Ref<engine::GameObject> heldSkill;
    // The phases of this tour: 0 the skill list is to be opened, 1 it was toggled, 2 a skill is
    // held, 3 the list is to be closed, 4 the groggy info is to be opened, 5 its explanation is to
    // be closed, 6 done. A rule acts in its own phase only, and no rule answers to 6.
    hudPhase = 0;
    heldSkill = {};
    // Gives the battle display only while the tour can go on: the intro gone, the battle's manager
    // present and no message open. Otherwise it is null, so the tour pauses in its phase and takes
    // up again afterwards.
    const auto raidHud = []() -> FreeBattle::UIWorldRaid_RT* {
        FreeBattle::UIWorldRaid_RT* hud = FreeBattle::UIWorldRaid_RT::Live();
        const bool intro = hud && hud->obj_WorldRaidStart && hud->obj_WorldRaidStart->activeInHierarchy();
        return hud && !intro && CFunc::GetFMgr() && !MessageOpen() ? hud : nullptr;
    };
    const auto shows = [](const engine::GameObject* go) { return go && go->activeInHierarchy(); };
    HeadlessScript::Rule skillsOpen = TouchWhen(
        "battle: the boss's skill list", [raidHud] { return hudPhase == 0 && raidHud(); },
        "UI_FreeBattle/UIWorldRaid_RT/anchor_BossGauge/toggle_BossSkills");
    HeadlessScript::Rule skillHold{"battle: hold the boss's first skill", {}, 1};
    skillHold.when = [raidHud, shows] {
        const FreeBattle::UIWorldRaid_RT* hud = raidHud();
        // Phase 1 says that the toggle was touched and not that the list is drawn, so the list's
        // widget has to be showing before its icons are read.
        return hudPhase == 1 && hud && hud->widget_BossSkills && shows(hud->widget_BossSkills->gameObject());
    };
    skillHold.act = [raidHud, shows] {
        const FreeBattle::UIWorldRaid_RT* hud = raidHud();
        Say("world-raid-road: the boss's skill list shows " + std::to_string(hud->listitems_BossSkills.size()) + " skills");
        for (const auto& icon : hud->listitems_BossSkills)
            if (const FreeBattle::UIListItem_BossSkillIcon* i = icon.get(); i && shows(i->btn.get())) {
                // The button and the phase are stored before the press, so that skillRead finds
                // both. The press is not released here: the description belongs to a held button,
                // and skillRead lets go either after reading it or when it gives up.
                heldSkill = i->btn;
                hudPhase = 2;
                engine::ui::UIEventListener::Get(i->btn.get())->OnPress(true);
                return;
            }
        Say("world-raid-road: the boss's skill list offers no skill to hold");
        // With nothing to hold, phase 2 is skipped and the list goes straight to being closed.
        hudPhase = 3;
    };
    HeadlessScript::Rule skillRead{"battle: the held boss skill's description", {}, 1};
    // This condition does the waiting and the giving up as well. In phase 2 each look without a
    // description is counted; the 601st, or a button that no longer exists, logs the failure,
    // releases the press if it can and moves to phase 3, so the run goes on. Outside phase 2 the
    // count goes back to 0.
    skillRead.when = [raidHud, shows] {
        static int32_t looks = 0;
        if (hudPhase != 2) return looks = 0, false;
        const FreeBattle::UIWorldRaid_RT* hud = raidHud();
        if (hud && shows(hud->obj_SkillDesc.get())) return true;
        if (++looks > 600 || !heldSkill) {
            Say("world-raid-road: the held boss skill showed no description");
            if (engine::GameObject* b = heldSkill.get()) engine::ui::UIEventListener::Get(b)->OnPress(false);
            hudPhase = 3;
        }
        return false;
    };
    skillRead.act = [raidHud, shows] {
        // The picture and the text are taken before the button is let go, since the description
        // may close with the release. The last line of the action logs whether it did.
        engine::render::Screenshots::CaptureNow("world raid: boss skill");
        const FreeBattle::UIWorldRaid_RT* hud = raidHud();
        Say("world-raid-road: the boss's held skill \"" + LabelText(hud->label_SkillName.get()) + "\": \"" +
            LabelText(hud->label_SkillDesc.get()) + "\"");
        if (engine::GameObject* b = heldSkill.get()) engine::ui::UIEventListener::Get(b)->OnPress(false);
        heldSkill = {};
        hudPhase = 3;
        Say(std::string("world-raid-road: the boss's skill let go, its description ") +
            (shows(hud->obj_SkillDesc.get()) ? "still shown" : "closed"));
    };
    HeadlessScript::Rule skillsClose = TouchWhen(
        "battle: the boss's skill list: close", [raidHud] { return hudPhase == 3 && raidHud(); },
        "UI_FreeBattle/UIWorldRaid_RT/anchor_BossGauge/widget_BossSkills/btn_CloseBossSkill");
    HeadlessScript::Rule groggyInfo = TouchWhen(
        "battle: the groggy gauge's info", [raidHud] { return hudPhase == 4 && raidHud(); },
        "UI_FreeBattle/UIWorldRaid_RT/anchor_BossGauge/btn_GroggyInfo");
    HeadlessScript::Rule groggyClose = TouchWhen(
        "battle: the groggy explanation: close",
        [raidHud, shows] {
            const FreeBattle::UIWorldRaid_RT* hud = raidHud();
            return hudPhase == 5 && hud && shows(hud->obj_groggyTooltip.get());
        },
        "UI_FreeBattle/UIWorldRaid_RT/anchor_BossGauge/obj_groggyTooltip/btn_CloseGroggyInfo");
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    // Back in the raid's lobby after the battle: its ranking, a page of each side, and closed.
    static bool rankingOpened, rankingClosed;
    // The address of the reply that was logged last, kept for comparison only; it is neither owned
    // nor dereferenced here.
    static const SocketJSONObject* rankingShown;
    rankingOpened = rankingClosed = false;
    rankingShown = nullptr;
    // Gives the popup only when it holds a reply that has not been logged. Leaving a page stores
    // its reply's address, so the next gates stay shut until sData points to another object;
    // without that, the old rows would be logged as the new page.
    auto rankingPage = [] {
        UIWorldRaidRankingPopup* p = UIWorldRaidRankingPopup::GetActive() ? UIWorldRaidRankingPopup::GetInst() : nullptr;
        // A page counts once its reply has been drawn.
        return p && p->sData && p->sData.get() != rankingShown ? p : nullptr;
    };
    // The servers announce the boss's slayers to every raider: the notice over the raid's lobby
    // (or over the battle) is read and closed before the ranking.
    auto noticeOpen = [] { return UIWorldRaidNoticePopup_Lobby::GetActive() || UIWorldRaidNoticePopup_Ingame::GetActive(); };
    HeadlessScript::Rule notice{"world raid: the kill notice", {}, 1};
    // Asks for the lobby's notice first, as the code before the touch does, so the text logged is
    // that of the notice being closed.
    notice.target = [] {
        if (UIWorldRaidNoticePopup_Lobby::GetActive()) return std::string("UIWorldRaidNoticePopup_Lobby/btn_Exit");
        if (UIWorldRaidNoticePopup_Ingame::GetActive()) return std::string("UIWorldRaidNoticePopup_Ingame/btn_Exit");
        return std::string();
    };
    HeadlessScript::Rule ranking{"world raid: ranking", {"UIWorldRaid/btn_Ranking"}, 1};
    ranking.gate = [noticeOpen](std::string_view) {
        return FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1 && UIWorldRaid::GetActive() && !rankingOpened && !MessageOpen() &&
               !noticeOpen();
    };
    HeadlessScript::Rule night{"ranking: night side", {"UIWorldRaidRankingPopup/gToogles/Toggle_World_Raid_Afternoon"}, 1};
    night.gate = [rankingPage](std::string_view) {
        const UIWorldRaidRankingPopup* p = rankingPage();
        // The ranking is walked as the day's side, the night's first page, its second page, back
        // to its first and then closed. The gates read the place in this walk from nDay, 1 for day
        // and 2 for night, and from nCurPage.
        return p && p->nDay == 1;
    };
    HeadlessScript::Rule right{"ranking: next page", {"UIWorldRaidRankingPopup/gRightArrow"}, 1};
    right.gate = [rankingPage](std::string_view) {
        const UIWorldRaidRankingPopup* p = rankingPage();
        return p && p->nDay == 2 && p->nCurPage == 1;
    };
    // From the night's second page back to its first by the left arrow, then closed.
    HeadlessScript::Rule left{"ranking: previous page", {"UIWorldRaidRankingPopup/gLeftArrow"}, 1};
    left.gate = [rankingPage](std::string_view) {
        const UIWorldRaidRankingPopup* p = rankingPage();
        return p && p->nDay == 2 && p->nCurPage == 2;
    };
    static bool wentBack;
    wentBack = false;
    HeadlessScript::Rule rankingClose{"ranking: close", {"UIWorldRaidRankingPopup/btn_Exit"}, 1};
    rankingClose.gate = [rankingPage](std::string_view) {
        const UIWorldRaidRankingPopup* p = rankingPage();
        // The night's first page is reached twice. wentBack tells the second visit, when the popup
        // is to be closed, from the first, when the right arrow is due.
        return p && p->nDay == 2 && p->nCurPage == 1 && wentBack;
    };
    // Then the raid's shop, looked at and closed.
    static bool storeOpened;
    storeOpened = false;
    HeadlessScript::Rule store{"world raid: shop", {"UIWorldRaid/btn_Store"}, 1};
    store.gate = [](std::string_view) {
        return FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1 && rankingClosed && RaidLobbyIdle() &&
               !UIWorldRaidRankingPopup::GetActive() && !storeOpened;
    };
    HeadlessScript::Rule storeClose{"shop: close", {"UIStore/gTop/btn_Close"}, 1};
    // A message or a rewards display over the shop has to be gone first, since the closing button
    // lies beneath it.
    storeClose.gate = [](std::string_view) { return storeOpened && UIStore::GetActive() && !MessageOpen() && !RewardsShown(); };
    HeadlessScript::Rule back{"world raid: exit", {}, 1};
    back.target = [] {
        return FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1 && UIWorldRaid::GetActive() && rankingClosed && storeOpened &&
                       !UIStore::GetActive() && !UIWorldRaidRankingPopup::GetActive()
                   ? std::string("UIWorldRaid/btn_Exit")
                   : std::string();
    };
    // Runs ahead of the named rule's touch, so a flag set here means that the touch is about to be
    // made, and the texts read are those it will close. Rules are recognised by name: a name
    // changed above has to be changed here too, or its flag stays unset and the rules waiting for
    // it never open.
    s.beforeClick = [](const std::string& rule) {
        if (rule == "battle: the boss's skill list") hudPhase = 1;
        if (rule == "battle: the boss's skill list: close") hudPhase = 4;
        if (rule == "battle: the groggy gauge's info") hudPhase = 5;
        if (rule == "battle: the groggy explanation: close") {
            hudPhase = 6;
            engine::render::Screenshots::CaptureNow("world raid: groggy explanation");
            const FreeBattle::UIWorldRaid_RT* hud = FreeBattle::UIWorldRaid_RT::Live();
            const engine::Transform* text = hud && hud->obj_groggyTooltip ? hud->obj_groggyTooltip->transform()->Find("label_groggyTooltip") : nullptr;
            Say("world-raid-road: the groggy gauge explained: \"" +
                LabelText(text ? text->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr) + "\", closed");
        }
        if (rule == "relics: close" || rule == "gimmicks: close")
            if (const UIFormation* f = OpenFormation()) {
                // One branch serves both lists, and the name decides which rows are read and which
                // flag is set. The flag is set only while the formation is open, since the rows
                // come from it.
                const bool relic = rule == "relics: close";
                Say(std::string("world-raid-road: formation ") + (relic ? "relics: " + RelicRows(*f) : "gimmicks: " + GimmickRows(*f)));
                (relic ? relicsClosed : gimmicksClosed) = true;
            }
        if (rule == "result: exit") {
            // The field stands still under the result: the raiders left alive idle.
            int32_t living = 0, idle = 0;
            if (FreeBattle::FreeBattleManager* b = CFunc::GetFMgr())
                for (const FreeBattle::CBody* u : b->FCharMgr.GetTotalActiveUnit())
                    if (u && u->info && !u->info->IsWorldBoss) {
                        // The boss is left out of both figures. A line of "3 of 4" means that four
                        // raiders live and one of them is playing a clip other than "idle".
                        ++living;
                        if (u->clipKey == "idle") ++idle;
                    }
            Say("world-raid-road: under the result " + std::to_string(idle) + " of " + std::to_string(living) +
                " living raiders idle");
        }
        if (rule == "world raid: ranking") rankingOpened = true;
        if (rule == "world raid: shop") storeOpened = true;
        if (rule == "shop: close") Say("world-raid-road: the raid's shop opened, closed again");
        if (rule == "world raid: the kill notice") {
            const WorldRaidNoticeBase* n = UIWorldRaidNoticePopup_Lobby::GetActive()
                                               ? static_cast<WorldRaidNoticeBase*>(UIWorldRaidNoticePopup_Lobby::GetInst())
                                               : static_cast<WorldRaidNoticeBase*>(UIWorldRaidNoticePopup_Ingame::GetInst());
            // Stays empty when no ranking row is switched on, and the line then says "no slayer".
            std::string rows;
            if (n)
                for (const auto& r : n->worldRaidRankings)
                    if (r.goRanking && r.goRanking->activeSelf())
                        rows += (rows.empty() ? "" : ", ") + LabelText(r.userName.get()) + " (" + LabelText(r.guildName.get()) +
                                ") bars " + LabelText(r.rankPoint.get());
            Say("world-raid-road: the kill notice \"" + (n ? LabelText(n->labelNotice.get()) : std::string()) + "\": " +
                (rows.empty() ? std::string("no slayer") : rows) + ", closed");
        }
        if (rule == "ranking: previous page") wentBack = true;
        // Logs the page being left and not the one being turned to, then marks its reply as seen
        // for rankingPage. The night's first page is therefore logged twice, once on the way to
        // the second page and once at the close.
        if (rule == "ranking: night side" || rule == "ranking: next page" || rule == "ranking: previous page" ||
            rule == "ranking: close")
            if (UIWorldRaidRankingPopup* p = UIWorldRaidRankingPopup::GetInst()) {
                Say(RankingPage(*p));
                rankingShown = p->sData.get();
                if (rule == "ranking: close") rankingClosed = true;
            }
        if (rule == "world raid: reward table") {
            rewardsOpened = true;
            // The lobby's entry rewards, an equipment among them drawn as that equipment.
            std::string entry;
            // Read from the raid's lobby and not from the table that is about to open. A row might
            // read "3:12 x1 as equipment 45", where the last part appears only if the item carries
            // an equipment.
            if (UIWorldRaid* w = UIWorldRaid::GetInst(); w && w->uGrid)
                for (int32_t k = 0; k < w->uGrid->transform()->childCount(); ++k)
                    if (auto* row = w->uGrid->transform()->GetChild(k)->gameObject()->GetComponent<UIListItem_Item>();
                        row && row->Data()) {
                        const auto& item = *row->Data();
                        entry += (entry.empty() ? "" : ", ") + std::to_string(static_cast<int32_t>(item.ItemType)) + ":" +
                                 std::to_string(item.ItemID) + " x" + std::to_string(item.Count());
                        if (item.EquipmentItem)
                            entry += " as equipment " + std::to_string(item.EquipmentItem->EquipmentID);
                    }
            Say("world-raid-road: entry rewards: " + (entry.empty() ? std::string("none") : entry));
        }
        // What follows belongs to the closing of the reward table alone, so handling for another
        // rule has to go above this return.
        if (rule != "reward table: close") return;
        rewardsClosed = true;
        std::string rows;
        if (UIWorldRaidRewardInfoPopup* p = UIWorldRaidRewardInfoPopup::GetInst(); p && p->uGrid)
            for (int32_t k = 0; k < p->uGrid->transform()->childCount(); ++k)
                if (auto* row = p->uGrid->transform()->GetChild(k)->gameObject()->GetComponent<UIListItem_GuildSeasonReward>())
                    rows += (rows.empty() ? "" : ", ") + (row->label_name.get() ? row->label_name->text() : std::string()) + " slots " +
                            std::to_string(row->ShownSlots());
        Say("world-raid-road: reward table rows: " + rows);
    };
    // Resets the walk and places the station rules ahead of the raid's own, whose reward table
    // waits for the walk to end.
    LobbyStationRules(s);
    // The rules are copied into the script here. A gate, target or action given to one of the
    // local rules after this line would not reach the run, and a rule left out of this list takes
    // no part in it.
    s.rules.insert(s.rules.end(), {enter, rewards, rewardsClose, raid, relics, relicsClose, gimmicks, gimmicksClose, start, skip, skillsOpen, skillHold, skillRead, skillsClose, groggyInfo, groggyClose, wall, relic, exit, notice, ranking, night, right, left, rankingClose, store, storeClose, back});
    // Being in the lobby is not enough, because the run also starts there: a battle must have been
    // sent, and the raid's screen and the shop must both be closed.
    s.goal = [] {
        return InLobby() && FreeBattle::FreeBattleSceneRoot::SentBattles() >= 1 && !UIWorldRaid::GetActive() && !UIStore::GetActive();
    };
    s.goalText = "back in the lobby after the world raid";
    // The figures are read when the report is asked for and not while the script is built, so they
    // include the battle just played.
    s.goalReport = [] {
        return LobbyReport() + "; world raid walls raised " + std::to_string(FreeBattle::UIWorldRaid_RT::WallsRaised()) +
               "; walls broken " + std::to_string(FreeBattle::FreeBattleWorldRaidManager::WallsBroken()) +
               "; wall entries " + std::to_string(FreeBattle::FreeBattleWorldRaidManager::WallEntries()) +
               "; relics fired " + std::to_string(FreeBattle::UIWorldRaid_RT::RelicsFired()) + "; raiders at the wall " +
               std::to_string(FreeBattle::RtWaypointFollower::Arrivals()) + "; figures shown " +
               std::to_string(FreeBattle::UI_LobbyBattleDamage::FiguresShown()) + "; effect plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::Plays()) + "; skill step plays " +
               std::to_string(FreeBattle::FreeBattleEffectManager::StepPlays());
    };
    return s;
}

}  // namespace RoadKit
