/*
 * Builds a headless script that plays the guild war as a list of rules, with hooks for progress,
 * refusal and goal. Rules look at the popups on screen and at one shared GuildWarRoadState; a
 * target that is not due yields "-". The beforeClick hook receives a rule's name, writes its
 * report and sets the latch or counter that lets the next rule act. The visit counter orders the
 * war lobby's screens, the field counter the battlefield's stations, and boolean latches the rest.
 * A rule's name and the name tested in the hook therefore have to change together.
 */
#include "roads/GuildWarRoad.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/client/GameLogic_Client.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/scene/BattleScene.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "base/CsFormat.h"
#include "roads/kit/RoadKit.h"
#include "engine/ui/UIDriver.h"
#include "screens/adventure/UIOutside.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guildwar/GuildWarUi.h"
#include "screens/guildwar/UIGuildWarBattleFieldPopup.h"
#include "screens/guildwar/UIGuildWarBuffPopup.h"
#include "screens/guildwar/UIGuildWarChatPopup.h"
#include "screens/guildwar/UIGuildWarDefenseDeckInfoPopup.h"
#include "screens/guildwar/UIGuildWarHistoryPopup.h"
#include "screens/guildwar/UIGuildWarLobbyPopup.h"
#include "screens/guildwar/UIGuildWarRankingPopup.h"
#include "screens/guildwar/UIGuildWarUserInfoPopup.h"
#include "state/GuildRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"

namespace RoadKit {

namespace {

// Progress of one run. The rules' lambdas read and write it, so it must outlive the function that
// builds them; WarRoad() holds it for that reason.
struct GuildWarRoadState {
    // Latches that go from false to true and are cleared together when the road is built again.
    // Most are set in beforeClick, while the screen that is about to change can still be read.
    bool opened = false, joined = false, warOpened = false, entered = false, campOpened = false, attacked = false,
         refusalSeen = false, campLeft = false, fieldLeft = false, lobbyLeft = false, hubLeft = false, noticeAfterBattle = false,
         zoomed = false, refreshed = false;
    // The field's own stations before the zoom: its ticket tooltip, then its chat's notice.
    int32_t field = 0;
    // The guild card's join touched, and what its refusal said (a player who left a guild lately).
    GuildJoinRefusal refusal;
    // The war lobby's other screens, walked one after another before the battlefield.
    int32_t visit = 0;
    // Rows in the war chat just before the line is sent. With 5 rows here, a count of 6 means the
    // own line is back and 7 that something followed it.
    int32_t chatRowsAtSend = 0;
    int32_t looksSinceOwnLine = 0;  // looks at the war chat since the sent line came back
    int32_t looksWithoutResult = 0;  // looks at the war lobby, ready and with no match result over it
    // The formation's start pressed, and the toast it answered with instead of a battle (the deck's
    // units or symbol attacked in this match before, on an earlier run).
    bool startPressed = false;
    // Empty until a refusal is seen. Being non-empty both stops a second capture and makes the
    // script report itself unavailable.
    std::string startRefusal;
};
// A function-local static, so references captured by the rules stay valid after GuildWarRoad() has
// returned. Two scripts built in the same process share this one object.
GuildWarRoadState& WarRoad() {
    static GuildWarRoadState g;
    return g;
}

// What a target returns when there is nothing to touch yet. Reports use the same dash for a value
// that could not be read.
const std::string kNone = "-";

// A loading popup or an open message blocks most steps. The message rule answers the message,
// after which the blocked step becomes eligible again.
bool Waiting() {
    return UILoadingPopup::GetActive() || MessageOpen();
}

// Popups that can lie over the war lobby while the lobby itself still counts as active. A new
// screen opened from the lobby belongs in this list, or the lobby's buttons would be pressed
// beneath it.
bool WarScreenOver() {
    return UIGuildWarResultPopup::GetActive() || UIGuildWarSeasonEndPopup::GetActive() || UIGuildWarChatPopup::GetActive() ||
           UIGuildWarBuffPopup::GetActive() || UIGuildWarRankingPopup::GetActive() || UIGuildWarRankingRewardPopup::GetActive() ||
           UIGuildWarHistoryPopup::GetActive() || UIGuildWarDefenseDeckInfoPopup::GetActive();
}

// The battlefield is tested separately because it too can be open while the lobby stays active.
// The buff information panel and the guide are not covered here; steps that care about them test
// for them as well.
bool WarLobbyReady() {
    return UIGuildWarLobbyPopup::GetActive() && !UIGuildWarBattleFieldPopup::GetActive() && !WarScreenOver() && !Waiting();
}

// Declared early because WarResultReport() uses it ahead of its definition.
std::string Text(const engine::Ref<engine::ui::UILabel>& l);

// Returns the popup's instance only while it is active and nothing is loading or asking, otherwise
// null. Callers use it both as the readiness test and as the pointer to read from.
template <class T>
T* WarOpen() {
    return T::GetActive() && !Waiting() ? T::GetInst() : nullptr;
}

// Reads the result popup before its exit is pressed. A missing win marker is reported as hidden
// and a missing reward grid as 0 rewards, so neither stops the report.
std::string WarResultReport() {
    auto* r = UIGuildWarResultPopup::GetInst();
    if (!r) return "-";
    return "season " + Text(r->label_Season) + " own guild " + std::to_string(r->shownGuildId) + " " + Text(r->mySide.label_Name) +
           " point " + Text(r->mySide.label_Point) + ", enemy " + Text(r->enemySide.label_Name) + ", win " +
           (r->go_Win.get() && r->go_Win->activeSelf() ? "shown" : "hidden") + ", rewards " +
           std::to_string(r->mySide.grid_Reward.get() ? r->mySide.grid_Reward->transform()->childCount() : 0);
}

// An active popup is not enough: the first enemy tower must exist, which shows that the field has
// been filled. An open chat does not make this false, so steps that need the chat gone check it
// themselves.
bool FieldReady() {
    auto* f = UIGuildWarBattleFieldPopup::GetActive() ? UIGuildWarBattleFieldPopup::GetInst() : nullptr;
    return f && f->Tower(false, 1) && !UIGuildWarUserInfoPopup::GetActive() && !Waiting();
}

// The formation opens over the camp screen, so the camp counts as ready only while no formation is
// active.
bool CampReady() {
    return UIGuildWarUserInfoPopup::GetActive() && !UIFormation::GetActive() && !Waiting();
}

// A missing label gives a bare dash and an empty one gives a pair of quotes, so the two can be
// told apart in the log.
std::string Text(const engine::Ref<engine::ui::UILabel>& l) {
    return l.get() ? "\"" + l->text() + "\"" : std::string("-");
}

// Joins the member names in the order the rows are listed. A null row is skipped, while a row
// without a name label appears as "?", so the order of the others stays readable.
std::string LobbyReportText() {
    auto* p = UIGuildWarLobbyPopup::GetActive() ? UIGuildWarLobbyPopup::GetInst() : nullptr;
    if (!p) return "-";
    std::string rows;
    for (auto* r : p->Rows())
        if (r) rows += (rows.empty() ? "" : ", ") + (r->label_UserName.get() ? r->label_UserName->text() : std::string("?"));
    return "score " + Text(p->label_Score) + " group " + Text(p->label_MatchGroupNum) + " members " + Text(p->label_PersonCount) +
           " attackers " + Text(p->label_AttackCount) + " deployed " + Text(p->label_DeploymentCount) + "; enemy " +
           Text(p->label_GuildNameEnemy) + "; member order " + rows;
}

// Reads both sides of the field through Tower(my, slot), and gives a dash when the field is
// closed.
std::string FieldReportText() {
    auto* f = UIGuildWarBattleFieldPopup::GetActive() ? UIGuildWarBattleFieldPopup::GetInst() : nullptr;
    if (!f) return "-";
    int32_t mine = 0, theirs = 0;
    // Slots are counted from 1 up to and including kSlots. A slot without a tower adds nothing, so
    // "towers 3 against 5" counts towers present and not slots.
    for (int32_t c = 1; c <= UIGuildWarBattleFieldPopup::kSlots; ++c) {
        mine += f->Tower(true, c) ? 1 : 0;
        theirs += f->Tower(false, c) ? 1 : 0;
    }
    // Life is read from slot 1 of either side; a missing tower gives the dash.
    auto life = [f](bool my) {
        const UIListItem_GuildWarTower* t = f->Tower(my, 1);
        return t ? Text(t->label_Progress) : kNone;
    };
    return "towers " + std::to_string(mine) + " against " + std::to_string(theirs) + ", tickets " + Text(f->label_GuildWarTicket) +
           ", enemy " + (f->EnemyGuildInfo.get() ? Text(f->EnemyGuildInfo->label_GuildName) : kNone) + ", first camp life " + life(true) + " against " + life(false);
}

// Whether the attack button is active decides between "open" and "greyed". It is called when the
// attack is pressed, when it is refused, and again as the camp closes, to show the screen still
// answers.
std::string CampReportText() {
    auto* c = UIGuildWarUserInfoPopup::GetActive() ? UIGuildWarUserInfoPopup::GetInst() : nullptr;
    if (!c) return "-";
    return "camp " + Text(c->label_UserName) + " life " + Text(c->label_Progress) + " units " + std::to_string(c->UnitCount()) +
           ", attack " + (c->btn_Attack.get() && c->btn_Attack->activeSelf() ? "open" : "greyed");
}

// The toast's text, quoted.
std::string ToastText() {
    auto* t = UINotice_Popup::GetActive() ? UINotice_Popup::GetInst() : nullptr;
    // tObjLabel is a game object and not a label, so the label component has to be fetched from
    // it, with a null test at each link.
    auto* label = t && t->tObjLabel.get() ? t->tObjLabel->GetComponent<engine::ui::UILabel>() : nullptr;
    return label ? "\"" + label->text() + "\"" : std::string("-");
}

// What a war lobby screen shows as the road leaves it, and the turn moved on.
void VisitReport(const std::string& rule, int32_t& turn) {
    // Counts a grid's direct children; a null grid counts as 0.
    const auto rows = [](engine::GameObject* grid) { return std::to_string(grid ? grid->transform()->childCount() : 0); };
    // Matches by prefix, so the steps for the earlier and the running match share one report.
    if (rule.rfind("war result:", 0) == 0) {
        Say("guild-war-road: " + rule + ": " + WarResultReport());
    } else if (rule == "war chat: close") {
        auto* c = UIGuildWarChatPopup::GetInst();
        Say("guild-war-road: war chat after the send: rows " + std::to_string(c ? c->RowCount() : 0));
    } else if (rule == "buff shop: a buff out of its buying time") {
        auto* b = UIGuildWarBuffPopup::GetInst();
        Say("guild-war-road: buff shop: coins " + (b ? Text(b->label_GuildCoin) : kNone) + " buffs " + std::to_string(b ? b->Rows().size() : 0));
    } else if (rule == "buff shop: close") {
        // The refusal exists only as a toast. The step that closes the shop waits for an active
        // toast, so there is one to read at this point.
        Say("guild-war-road: buff shop refusal: " + ToastText());
    } else if (rule == "ranking: the previous season" || rule == "ranking: close") {
        // Runs twice: once before the tab is switched, reporting "now", and once before the
        // ranking closes, reporting "before". The tab comes from the popup's own state and not
        // from the rule's name.
        auto* r = UIGuildWarRankingPopup::GetInst();
        if (r)
            Say("guild-war-road: ranking " + std::string(r->currentTab == UIGuildWarRankingPopup::RankingTab::Now ? "now" : "before") +
                ": rows " + std::to_string(r->Rows().size()) + " page " + Text(r->label_Page) + " none " +
                (r->go_NoRanking.get() && r->go_NoRanking->activeSelf() ? "shown" : "hidden") + " time " + Text(r->label_RemainSeasonTime));
    } else if (rule == "rank rewards: close") {
        auto* r = UIGuildWarRankingRewardPopup::GetInst();
        std::string bands;
        if (r)
            for (auto* row : r->Rows()) bands += (bands.empty() ? "" : ", ") + Text(row->label_Rank) + " items " + rows(row->grid_Reward.get());
        Say("guild-war-road: rank rewards: " + bands + "; win reward items " + std::to_string(r ? r->WinRewardCount() : 0));
    } else if (rule == "match record: members") {
        auto* h = UIGuildWarHistoryPopup::GetInst();
        if (h)
            Say("guild-war-road: match record: wins " + Text(h->label_Win) + " draws " + Text(h->label_Draw) + " losses " + Text(h->label_Lose) +
                " score " + Text(h->label_Score) + " matches " + std::to_string(h->GuildRowCount()));
    } else if (rule == "match record: close") {
        auto* h = UIGuildWarHistoryPopup::GetInst();
        if (h)
            Say("guild-war-road: member records " + std::to_string(h->MemberRowCount()) + ", own row " +
                (h->myHistory.get() && h->myHistory->activeSelf() ? "shown" : "hidden"));
    } else if (rule == "buff information: close") {
        auto* p = UIGuildWarLobbyPopup::GetInst();
        if (p) Say("guild-war-road: the buff's information: " + Text(p->label_BuffInfoTitle) + " " + Text(p->label_BuffInfoDesc));
    } else if (rule == "war guide: close") {
        auto* guide = UIOutsideInfoPopup::GetInst();
        if (guide) Say("guild-war-road: the war's guide: " + Text(guide->uTitle) + " " + Text(guide->uDesc));
    } else if (rule == "camp assignment: close") {
        auto* d = UIGuildWarDefenseDeckInfoPopup::GetInst();
        if (d)
            Say("guild-war-road: camp assignment: members " + std::to_string(d->Rows().size()) + " focus " + std::to_string(d->focusID) +
                " unit cards " + std::to_string(d->UnitCardCount()) + " spell cards " + std::to_string(d->SpellCardCount()) + ", view " +
                (d->go_Member.get() && d->go_Member->activeSelf() ? "member" : "leader"));
    }
    // Moves on for every visit name passed in, including those with no report above and those
    // whose popup was missing. Without this the same step would stay due and the road would not
    // advance.
    ++turn;
}

// Managers and the stage manager may not exist yet, so both are tested before the scene type is
// read.
bool InBattleScene() {
    return Managers::I() && Managers::I()->StageMgr() && Managers::I()->StageMgr()->CurrentSceneType() == EUtil::SceneType::BattleZone;
}

// One finished battle is enough. Lobby steps use this to stand down, so that returning to the war
// lobby does not start the tour or the field entry again.
bool AfterBattle() {
    return BattleScene::BattleSceneRoot::FinishedBattles() >= 1;
}

}  // namespace

// From the lobby's guild button into the guild that takes everyone, its war button, the war
// lobby on its situation tab, the battlefield and the first enemy camp. With a ticket: its
// attack, the formation's start, the battle on auto, the result screen and back through the hub
// to the war lobby (or, when the server reports the war over, its notice and the lobby). Without
// one: the refusal over the field, the camp screen still answering, and out to the lobby.
HeadlessScript::Script GuildWarRoad() {
    // Starts from the login script and adds to it, so the login's own rules remain in the list
    // between those inserted in front and those appended below.
    HeadlessScript::Script s = GuestLogin();
    s.name = "guild-war-road";
    // Assigns into the existing object instead of replacing it, which keeps references to it
    // valid, and clears what an earlier build left behind.
    WarRoad() = {};
    auto& g = WarRoad();
    HeadlessScript::Rule ok{"guild war: message ok", {}, 4};
    // Answers whichever common message is open. Where the road wants a message's text, another
    // rule or the beforeClick hook has to read it before this press closes it.
    ok.target = [] { return MessageOpen() ? std::string("UICommonPopup/oneConfirm/btn_Ok") : kNone; };
    HeadlessScript::Rule open{"lobby: guild button", {}, 1};
    open.target = [&g] { return InLobbyWithoutBattle() && !g.opened ? std::string("Btn_Guild/UnLock") : kNone; };
    HeadlessScript::Rule join{"guild search: join a guild that takes everyone", {}, 1};
    // The first guild listed that takes anyone: the one whose war the road plays.
    join.target = [&g] {
        // The list is read afresh at each look. front() is reached only after the empty test, so a
        // search page without an open guild simply keeps waiting.
        const std::vector<int32_t> open = OpenGuildsListed();
        return UIGuildsearchMainPopup::GetActive() && !Waiting() && !g.joined && !open.empty() ? GuildJoinButton(open.front()) : kNone;
    };
    // Uses a fixed path with no condition of its own: the button exists only once the guild card
    // is open, and the press is noted in beforeClick as cardTried.
    HeadlessScript::Rule apply{"guild card: join", {"UIGuildJoinPopup/gJoin/bJoin"}, 1};
    HeadlessScript::Rule war{"guild hub: guild war", {}, 1};
    // The warOpened latch limits this to the first entry. The return to the hub after the battle
    // has its own rule, because by then the latch is already set.
    war.target = [&g] {
        return UIGuildMainPopup::GetActive() && !Waiting() && !g.warOpened ? std::string("UIGuildMainPopup/Btn_Battle") : kNone;
    };
    // The war lobby's own screens, one after another: each rule clicks when it is its turn.
    std::vector<HeadlessScript::Rule> visits;
    // Adds one lobby step. Its rule offers the path only while g.visit equals the step's turn, no
    // battle has finished and its own ready test passes.
    auto visitStep = [&g, &visits](std::string name, std::function<bool()> ready, std::string path) {
        // The turn is the list's length before the step is added, so it equals the step's index:
        // the two result steps get 0 and 1, and the chat button gets 2. Inserting a step shifts
        // the turns of those after it.
        const int32_t turn = static_cast<int32_t>(visits.size());
        HeadlessScript::Rule r{std::move(name), {}, 1};
        // Turn, test and path are copied into the rule because the locals are gone when it runs.
        // ready() is evaluated last, so tests that count their looks do so only on their own turn.
        r.target = [&g, turn, ready, path] { return g.visit == turn && !AfterBattle() && ready() ? path : kNone; };
        visits.push_back(std::move(r));
    };
    auto lobbyTurn = [] { return WarLobbyReady(); };
    // Two results may come up one after the other in the same popup. The steps have the same test
    // and path and differ only by turn, so closing the first makes the second due.
    visitStep("war result: the earlier match", [] { return WarOpen<UIGuildWarResultPopup>() != nullptr; }, "UIGuildWarResultPopup/btn_Exit");
    visitStep("war result: the running match", [] { return WarOpen<UIGuildWarResultPopup>() != nullptr; }, "UIGuildWarResultPopup/btn_Exit");
    // The match results show once: an account that read them on an earlier run finds the lobby
    // without them, says so and goes on to its screens.
    HeadlessScript::Rule noResult{"war result: none shown", {}, 1};
    {
        HeadlessScript::Rule& none = noResult;
        // Watches for a lobby that stays ready with no result over it while the first result step
        // is still due.
        none.when = [&g] {
            // Any look that fails the test sets the count back to 0, so a result that is slow to
            // open does not add up with earlier gaps.
            if (g.visit != 0 || AfterBattle() || !WarLobbyReady() || UIGuildWarSeasonEndPopup::GetActive()) {
                g.looksWithoutResult = 0;
                return false;
            }
            // True at the 30th suitable look in a row, which gives a result popup time to appear
            // first.
            return ++g.looksWithoutResult >= 30;
        };
        none.act = [&g] {
            // Jumps over both result steps to turn 2, the chat button. The number is written out,
            // so it must change if steps are added or removed before the chat.
            g.visit = 2;
            Say("guild-war-road: the war lobby shows no match result: read on an earlier visit");
        };
    }
    visitStep("war lobby: chat", lobbyTurn, "UIGuildWarLobbyPopup/btn_Chat");
    {
        // This step types text instead of pressing a button, so it is built by hand. It still
        // takes a turn from the list's length and is pushed into the list, which keeps the later
        // turns in line.
        const int32_t turn = static_cast<int32_t>(visits.size());
        HeadlessScript::Rule type{"war chat: type a line", {}, 1};
        type.when = [&g, turn] { return g.visit == turn && WarOpen<UIGuildWarChatPopup>() != nullptr; };
        type.act = [&g] {
            auto* c = UIGuildWarChatPopup::GetInst();
            if (c && c->uMessage.get()) c->uMessage->set_value("Focus the [b]east[/b] camps");
            // Taken before the send, because the closing step measures new rows against this
            // count.
            g.chatRowsAtSend = c ? c->RowCount() : 0;
            Say("guild-war-road: war chat: notice \"" + (c ? c->NoticeText() : std::string()) + "\" rows " + std::to_string(g.chatRowsAtSend));
            // The step moves the turn itself, once the line is typed; the send button becomes due
            // next.
            ++g.visit;
        };
        visits.push_back(std::move(type));
    }
    visitStep("war chat: send", [] { return WarOpen<UIGuildWarChatPopup>() != nullptr; }, "UIGuildWarChatPopup/Btn_Send");
    // Holds the chat open until the sent line is back, then for an answer. With 5 rows before the
    // send, 5 rows keep waiting, 7 close at once, and 6 close on the 121st look, so a world where
    // nobody answers does not stall the road.
    visitStep("war chat: close", [&g] {
        auto* c = WarOpen<UIGuildWarChatPopup>();
        if (!c || c->RowCount() < g.chatRowsAtSend + 1) return false;
        // The sent line is back; a member's answer, on a world where one answers, follows it at once.
        return c->RowCount() >= g.chatRowsAtSend + 2 || ++g.looksSinceOwnLine > 120;
    }, "UIGuildWarChatPopup/btn_Exit");
    visitStep("war lobby: buff shop", lobbyTurn, "UIGuildWarLobbyPopup/btn_BuffShop");
    // Presses the disabled form of the buy button on purpose, to bring up the refusal that the
    // next step reports.
    visitStep("buff shop: a buff out of its buying time", [] { return WarOpen<UIGuildWarBuffPopup>() != nullptr; },
              "UIGuildWarBuffPopup/grid_Buff/Buff_0/btn_BuyDis");
    // Waits for the toast as well as the shop. Closing earlier would leave the report without the
    // refusal's text.
    visitStep("buff shop: close", [] { return WarOpen<UIGuildWarBuffPopup>() && UINotice_Popup::GetActive(); }, "UIGuildWarBuffPopup/btn_Close");
    visitStep("war lobby: ranking", lobbyTurn, "UIGuildWarLobbyPopup/btn_Ranking");
    visitStep("ranking: the previous season", [] { return WarOpen<UIGuildWarRankingPopup>() != nullptr; }, "UIGuildWarRankingPopup/toggle_Before");
    // Waits until the popup itself says it is on the previous season; closing right after the
    // press could report the tab that was showing before.
    visitStep("ranking: close", [] {
        auto* r = WarOpen<UIGuildWarRankingPopup>();
        return r && r->currentTab == UIGuildWarRankingPopup::RankingTab::Before;
    }, "UIGuildWarRankingPopup/btn_Close");
    visitStep("war lobby: rank rewards", lobbyTurn, "UIGuildWarLobbyPopup/btn_Reward");
    visitStep("rank rewards: close", [] { return WarOpen<UIGuildWarRankingRewardPopup>() != nullptr; }, "UIGuildWarRankingRewardPopup/btn_Close");
    visitStep("war lobby: match record", lobbyTurn, "UIGuildWarLobbyPopup/go_Situation/btn_BattleRecord");
    visitStep("match record: members", [] { return WarOpen<UIGuildWarHistoryPopup>() != nullptr; }, "UIGuildWarHistoryPopup/btn_MemberRecord");
    // Waits for at least one member row, so the report does not count a list that is still being
    // filled.
    visitStep("match record: close", [] {
        auto* h = WarOpen<UIGuildWarHistoryPopup>();
        return h && h->MemberRowCount() > 0;
    }, "UIGuildWarHistoryPopup/btn_Close");
    // Switches to the management tab. The buff and defence deck steps that follow use paths under
    // go_Manage, so they must stay between this step and the one that returns to the situation
    // tab.
    visitStep("war lobby: management", lobbyTurn, "UIGuildWarLobbyPopup/toggle_Manage");
    // The management tab's first buff opens its information over the tab, closed by its X; a
    // guild that holds no buff says so and goes on.
    const auto buffShown = [] {
        // The buff information is a panel inside the lobby popup and not a popup of its own, so
        // its state is read from the lobby's fields.
        auto* p = UIGuildWarLobbyPopup::GetActive() ? UIGuildWarLobbyPopup::GetInst() : nullptr;
        return p && p->go_BuffInfoPopup.get() && p->go_BuffInfoPopup->activeSelf();
    };
    // The guild holds a buff when the grid has at least one child; a missing grid counts as none.
    const auto buffHeld = [] {
        auto* p = UIGuildWarLobbyPopup::GetActive() ? UIGuildWarLobbyPopup::GetInst() : nullptr;
        return p && p->grid_Buff.get() && p->grid_Buff->transform()->childCount() > 0;
    };
    HeadlessScript::Rule noBuff{"war lobby: no buff held", {}, 1};
    {
        // Takes the same turn as the buff information step added next, 18 in the present list. The
        // buffHeld test decides which of the two acts, so this must be built immediately before
        // that step.
        const int32_t turn = static_cast<int32_t>(visits.size());
        noBuff.when = [&g, turn, buffHeld] { return g.visit == turn && !AfterBattle() && WarLobbyReady() && !buffHeld(); };
        noBuff.act = [&g] {
            // Skips both opening and closing the information: from 18 to 20, which is the guide.
            // With only one added, the road would wait for a panel nobody opened.
            g.visit += 2;
            Say("guild-war-road: the guild holds no war buff");
        };
    }
    visitStep("war lobby: a buff's information", [buffHeld] { return WarLobbyReady() && buffHeld(); },
              "UIGuildWarLobbyPopup/go_Manage/grid_Buff/Buff_0/Btn_Buff");
    visitStep("buff information: close", buffShown, "UIGuildWarLobbyPopup/go_Manage/go_BuffInfoPopup/btn_BuffInfoClose");
    // The war's guide, read and closed.
    const auto lobbyBare = [buffShown] { return WarLobbyReady() && !buffShown() && !UIOutsideInfoPopup::GetActive(); };
    // lobbyBare also demands that the buff panel and the guide be closed, since WarLobbyReady()
    // does not look at either and the button could be pressed beneath them.
    visitStep("war lobby: the guide", lobbyBare, "UIGuildWarLobbyPopup/btn_Info");
    visitStep("war guide: close", [] { return UIOutsideInfoPopup::GetActive() && !Waiting(); }, "UIOutsideInfoPopup/btn_Exit");
    visitStep("war lobby: own defence deck", lobbyBare, "UIGuildWarLobbyPopup/go_Manage/tr_ManageMy/My/Btn_DefenceDeck");
    // Waits for unit cards to be present, so the report counts a filled deck. Spell cards are
    // reported but not waited for.
    visitStep("camp assignment: close", [] {
        auto* d = WarOpen<UIGuildWarDefenseDeckInfoPopup>();
        return d && d->UnitCardCount() > 0;
    }, "UIGuildWarDefenseDeckInfoPopup/btn_Close");
    // Returns to the situation tab, because the battlefield's entry button lies under
    // go_Situation.
    visitStep("war lobby: situation", lobbyTurn, "UIGuildWarLobbyPopup/toggle_Situation");
    // Equals the number of steps, 25 in the present list, and is read after the last one is added.
    // A step added below this line would not hold back the entry to the battlefield.
    const int32_t visitsDone = static_cast<int32_t>(visits.size());
    HeadlessScript::Rule enter{"war lobby: enter the battlefield", {}, 1};
    enter.target = [&g, visitsDone] {
        auto* p = UIGuildWarLobbyPopup::GetActive() ? UIGuildWarLobbyPopup::GetInst() : nullptr;
        // WarLobbyReady() comes first because it is false unless the popup is active, which is
        // also what gives p its instance. The AfterBattle() test keeps the road from entering the
        // field again on its return.
        return WarLobbyReady() && g.visit >= visitsDone && p->FieldEnterCheck() && !g.entered && !AfterBattle()
                   ? std::string("UIGuildWarLobbyPopup/go_Situation/btn_BattleEnter")
                   : kNone;
    };
    // The field's refresh while it is offered: the towers are drawn again from the servers' answer.
    auto refreshOffered = [] {
        // Uses activeInHierarchy, so a button under a hidden parent counts as not offered even if
        // it is itself switched on.
        auto* f = UIGuildWarBattleFieldPopup::GetInst();
        return f && f->btn_Refresh.get() && f->btn_Refresh->activeInHierarchy();
    };
    HeadlessScript::Rule refresh{"battlefield: refresh", {}, 1};
    // Done at most once and before the zoom. The stations below wait until the refresh has been
    // used or is not offered, so they do not work on a field about to be redrawn.
    refresh.target = [&g, refreshOffered] {
        return FieldReady() && !g.refreshed && !g.zoomed && refreshOffered() ? std::string("UIGuildWarBattleFieldPopup/btn_Refresh") : kNone;
    };
    // Before the zoom: the ticket tooltip opened, read and closed; the field's chat opened, its
    // notice read and closed, the chat closed.
    enum FieldStep : int32_t { kTicket, kTicketRead, kTicketClose, kChat, kChatNotice, kNoticeRead, kNoticeClose, kChatClose, kFieldDone };
    // The last condition makes the refresh go first when there is one, and lets a field without a
    // refresh button proceed directly.
    auto fieldFirst = [&g, refreshOffered] { return FieldReady() && !g.zoomed && !g.campOpened && (g.refreshed || !refreshOffered()); };
    auto warChat = [] { return UIGuildWarChatPopup::GetActive() && !Waiting() ? UIGuildWarChatPopup::GetInst() : nullptr; };
    // Maps a tap's rule name to its step. It is static so that beforeClick can use it after this
    // function has returned, and it is cleared so entries from an earlier build do not remain.
    static std::map<std::string, int32_t> fieldTaps;
    fieldTaps.clear();
    // Registers the name and returns the touch rule. The counter is not moved here but in
    // beforeClick, which finds the step through the map.
    auto fieldTap = [&g](const char* name, int32_t step, std::function<bool()> ready, const char* path) {
        fieldTaps[name] = step;
        return TouchWhen(name, [&g, step, ready] { return g.field == step && ready(); }, std::string(path));
    };
    // The tooltip lies within the battlefield popup, so both the popup and the tooltip object have
    // to be active.
    auto tooltipUp = [] {
        auto* f = UIGuildWarBattleFieldPopup::GetActive() ? UIGuildWarBattleFieldPopup::GetInst() : nullptr;
        return f && f->obj_TicketTooltip.get() && f->obj_TicketTooltip->activeSelf() && !Waiting();
    };
    auto noticeUp = [warChat] { return warChat() && warChat()->gNotice.get() && warChat()->gNotice->activeSelf(); };
    // Taps alternate with reading steps, so a text is logged between opening it and closing it. A
    // tap moves g.field through beforeClick; a reading step moves it in its own action because it
    // is not in fieldTaps.
    std::vector<HeadlessScript::Rule> fieldStations = {
        fieldTap("battlefield: ticket info", kTicket, fieldFirst, "UIGuildWarBattleFieldPopup/btn_TicketInfo"),
        StepWhen("battlefield: the ticket info read", [&g, tooltipUp] { return g.field == kTicketRead && tooltipUp(); }, [&g] {
            auto* f = UIGuildWarBattleFieldPopup::GetInst();
            // The condition of this step already requires the popup and its tooltip, so only the
            // child label may be missing here.
            engine::Transform* t = f->obj_TicketTooltip->transform()->Find("Label");
            Say("guild-war-road: the ticket info reads \"" + LabelText(t ? t->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr) +
                "\"");
            ++g.field;
        }),
        fieldTap("battlefield: ticket info close", kTicketClose, tooltipUp, "UIGuildWarBattleFieldPopup/obj_TicketTooltip/btn_TicketInfoClose"),
        fieldTap("battlefield: chat", kChat, [fieldFirst, tooltipUp] { return fieldFirst() && !tooltipUp() && !UIGuildWarChatPopup::GetActive(); },
                 "UIGuildWarBattleFieldPopup/btn_Chat"),
        fieldTap("battlefield chat: notice", kChatNotice, [warChat, noticeUp] { return warChat() && !noticeUp() && !MessageOpen(); },
                 "UIGuildWarChatPopup/Btn_Notice"),
        StepWhen("battlefield chat: the notice read", [&g, noticeUp] { return g.field == kNoticeRead && noticeUp(); }, [&g] {
            Say("guild-war-road: the field's chat notice reads \"" + LabelText(UIGuildWarChatPopup::GetInst()->gNoticeMsgDetail.get()) +
                "\"");
            ++g.field;
        }),
        fieldTap("battlefield chat: notice close", kNoticeClose, noticeUp, "UIGuildWarChatPopup/gNotice/Btn_NoticeExit"),
        fieldTap("battlefield chat: close", kChatClose, [warChat, noticeUp] { return warChat() && !noticeUp() && !MessageOpen(); },
                 "UIGuildWarChatPopup/btn_Exit"),
    };
    // The animated zoom in first; the camp is tapped once it has run.
    HeadlessScript::Rule zoomIn{"battlefield: zoom in", {}, 1};
    // Needs the field counter at kFieldDone, which closing the chat brings about. The chat is
    // tested again because the counter moves before the click is sent, when the chat is still
    // open.
    zoomIn.target = [&g, refreshOffered] {
        return FieldReady() && g.field == kFieldDone && !UIGuildWarChatPopup::GetActive() && !g.zoomed && !g.campOpened &&
                       (g.refreshed || !refreshOffered())
                   ? std::string("UIGuildWarBattleFieldPopup/btn_ZoomIn")
                                                                                                : kNone;
    };
    HeadlessScript::Rule camp{"battlefield: an enemy camp", {}, 1};
    camp.target = [&g] {
        auto* f = UIGuildWarBattleFieldPopup::GetInst();
        // Both parts are needed: isZoomed being false does not by itself show that a zoom was
        // asked for, and the latch is set before the animation has run.
        const bool zoomDone = g.zoomed && f && f->zoomCom.get() && !f->zoomCom->zoom.isZoomed;
        return FieldReady() && zoomDone && !g.campOpened ? std::string("UIGuildWarBattleFieldPopup/map/EnemyTower_2/Tower/btn_Tower") : kNone;
    };
    HeadlessScript::Rule attack{"camp: attack", {}, 1};
    // Together with the refused rule below this chooses the branch: with 1 or more tickets the
    // attack opens the way to a battle, with 0 the greyed button is pressed for its refusal.
    attack.target = [&g] {
        return CampReady() && !g.attacked && GuildWarUi::Tickets() > 0 ? std::string("UIGuildWarUserInfoPopup/btn_Attack") : kNone;
    };
    HeadlessScript::Rule refused{"camp: attack without a ticket", {}, 1};
    refused.target = [&g] {
        return CampReady() && !g.attacked && GuildWarUi::Tickets() == 0 ? std::string("UIGuildWarUserInfoPopup/btn_AttackDis") : kNone;
    };
    // The attacked camp's defenders as the battle starts them: the camp's bought buffs are in
    // their attack.
    auto defenders = StepWhen("battle: the camp's defenders", [&g] {
        // The running battle is looked up only after the road's own attack, and the step waits
        // until the enemy team has units to list.
        BattleClient::GameLogic_Client* c = g.attacked ? RunningBattle() : nullptr;
        return c && c->BattleInfoDirect && !c->BattleInfoDirect->GetUnits(c->MyTeamIndex() == BattleCommon::TeamIndex::First
                                                                                ? BattleCommon::TeamIndex::Second
                                                                                : BattleCommon::TeamIndex::First)
                                                   .empty();
    }, [] {
        BattleClient::GameLogic_Client* c = RunningBattle();
        // The foe is the other of two teams: if the player is First the foe is Second, and the
        // reverse.
        const auto foe = c->MyTeamIndex() == BattleCommon::TeamIndex::First ? BattleCommon::TeamIndex::Second : BattleCommon::TeamIndex::First;
        std::string units;
        // Null units and units without start information are left out. Attack is taken from the
        // start information, so changes made later in the battle do not affect it.
        for (const BattleCommon::BattleUnitInfo* u : c->BattleInfoDirect->GetUnits(foe))
            if (u && u->StartInfo)
                units += " " + std::to_string(u->StartInfo->UnitID) + " AP " + std::to_string(u->StartInfo->Stat().AP());
        Say("guild-war-road: the camp's defenders at the battle's start:" + units);
    });
    // First of the closing steps of the branch without a ticket. Camp, field, lobby and hub each
    // wait for the latch of the one before, so the screens close from the top down.
    HeadlessScript::Rule leaveCamp{"camp: close", {}, 1};
    leaveCamp.target = [&g] {
        // The toast must still be up, because its text is read as this button is pressed.
        return CampReady() && g.refusalSeen && !g.campLeft && UINotice_Popup::GetActive() ? std::string("UIGuildWarUserInfoPopup/btn_Exit")
                                                                                          : kNone;
    };
    HeadlessScript::Rule leaveField{"battlefield: close", {}, 1};
    leaveField.target = [&g] {
        return g.campLeft && !g.fieldLeft && UIGuildWarBattleFieldPopup::GetActive() && !UIGuildWarUserInfoPopup::GetActive() && !Waiting()
                   ? std::string("UIGuildWarBattleFieldPopup/btn_Exit")
                   : kNone;
    };
    HeadlessScript::Rule leaveLobby{"war lobby: close", {}, 1};
    leaveLobby.target = [&g] { return g.fieldLeft && !g.lobbyLeft && WarLobbyReady() ? std::string("UIGuildWarLobbyPopup/btn_Close") : kNone; };
    // After the battle the result's exit step reopens the guild hub; its war button leads on.
    HeadlessScript::Rule back{"guild hub after the battle: guild war", {}, 1};
    // Needed because the first hub rule is blocked by warOpened. It stands aside when a notice
    // ended the battle, since that ending is reached in the main lobby.
    back.target = [&g] {
        return g.attacked && AfterBattle() && !g.noticeAfterBattle && UIGuildMainPopup::GetActive() && !UIGuildWarLobbyPopup::GetActive() &&
                       !Waiting()
                   ? std::string("UIGuildMainPopup/Btn_Battle")
                   : kNone;
    };
    HeadlessScript::Rule leaveHub{"guild hub: close", {}, 1};
    leaveHub.target = [&g] {
        return g.lobbyLeft && !g.hubLeft && UIGuildMainPopup::GetActive() && !UIGuildWarLobbyPopup::GetActive() && !Waiting()
                   ? std::string("UIGuildMainPopup/Btn_Exit")
                   : kNone;
    };
    // Copies the names out, because the list of steps is local while beforeClick runs later.
    std::vector<std::string> visitNames;
    for (const auto& v : visits) visitNames.push_back(v.name);
    // Runs with the rule's name before its click takes effect, so reports describe the screen
    // being left.
    s.beforeClick = [&g, visitNames](const std::string& rule) {
        // Advances only if the tap belongs to the current step, so a repeated tap of an earlier
        // station cannot skip one.
        if (auto it = fieldTaps.find(rule); it != fieldTaps.end() && it->second == g.field) ++g.field;
        // Reports first and then moves the visit turn, for names in the list of lobby steps.
        if (std::find(visitNames.begin(), visitNames.end(), rule) != visitNames.end()) VisitReport(rule, g.visit);
        if (rule == "lobby: guild button") g.opened = true;
        if (rule == "guild search: join a guild that takes everyone") g.joined = true;
        if (rule == "guild card: join") g.refusal.cardTried = true;
        if (rule == "guild hub: guild war") g.warOpened = true;
        // The lobby is reported here, as its last appearance before the field covers it.
        if (rule == "war lobby: enter the battlefield") {
            g.entered = true;
            Say("guild-war-road: war lobby: " + LobbyReportText());
        }
        if (rule == "battlefield: refresh") {
            g.refreshed = true;
            Say("guild-war-road: battlefield before its refresh: " + FieldReportText());
        }
        if (rule == "battlefield: zoom in") g.zoomed = true;
        if (rule == "battlefield: an enemy camp") {
            g.campOpened = true;
            if (auto* f = UIGuildWarBattleFieldPopup::GetInst(); f && f->zoomCom.get())
                Say("guild-war-road: battlefield zoomed in: size " + base::CsFormat::Format("{0}", f->zoomCom->zoom.size) + ", state " +
                    std::to_string(static_cast<int32_t>(f->zoomCom->zoom.CurZoomState())));
            Say("guild-war-road: battlefield: " + FieldReportText());
        }
        if (rule == "camp: attack") {
            // Opens the battle branch: the defenders' report, the return through the hub and the
            // normal goal all depend on this latch. The branch without a ticket leaves it false.
            g.attacked = true;
            Say("guild-war-road: attack: " + CampReportText() + ", tickets " + std::to_string(GuildWarUi::Tickets()));
        }
        if (rule == "camp: attack without a ticket") {
            g.refusalSeen = true;
            Say("guild-war-road: no ticket: " + CampReportText());
        }
        if (rule == "camp: close") {
            g.campLeft = true;
            Say("guild-war-road: the refusal: " + ToastText() + "; the camp screen still answers: " + CampReportText());
        }
        // No rule built in this function has this name, so the latch depends on the shared rule
        // keeping exactly this spelling.
        if (rule == "formation: start") g.startPressed = true;
        if (rule == "battlefield: close") g.fieldLeft = true;
        if (rule == "war lobby: close") g.lobbyLeft = true;
        if (rule == "guild hub: close") g.hubLeft = true;
        // A message acknowledged in the battle scene after the attack is taken as the war's end.
        // Its text is read before the press closes it, and the latch then selects a different
        // goal.
        if (rule == "guild war: message ok" && g.attacked && InBattleScene()) {
            Say("guild-war-road: notice in the battle: " + ScreenTexts("UICommonPopup"));
            g.noticeAfterBattle = true;
        }
    };
    // Inserted at the front, so the two insertions that follow end up ahead of it: start refusal,
    // join refusal, message rule, then the login's rules.
    s.rules.insert(s.rules.begin(), ok);
    // A join refused: read before the shared message rule answers it; then the road ends.
    s.rules.insert(s.rules.begin(), g.refusal.Rule());
    // A toast counts as the start's refusal only while the formation is still up, after the start
    // was pressed and before any battle. The first text is kept and later toasts are ignored.
    HeadlessScript::Rule startRefused = StepWhen("formation: the start refused", [&g] {
        return g.startPressed && g.startRefusal.empty() && UIFormation::GetActive() && !AfterBattle() && !InBattleScene() &&
               !ShownToastText().empty();
    }, [&g] { g.startRefusal = ShownToastText(); });
    s.rules.insert(s.rules.begin(), startRefused);
    // A join refusal takes precedence over a refused start. With neither, the string returned is
    // empty.
    s.unavailable = [&g] {
        const std::string joinRefused = g.refusal.Unavailable();
        if (!joinRefused.empty() || g.startRefusal.empty()) return joinRefused;
        return "the war's formation answers its start with \"" + g.startRefusal + "\": no attack to play";
    };
    // May stand before the steps without taking their place, since it acts only on its own turn
    // and only when no buff is held.
    s.rules.push_back(noBuff);
    s.rules.insert(s.rules.end(), visits.begin(), visits.end());
    s.rules.insert(s.rules.end(), fieldStations.begin(), fieldStations.end());
    s.rules.insert(s.rules.end(), {noResult, open, join, apply, war, enter, refresh, zoomIn, camp, attack, refused, defenders,
                                   leaveCamp, leaveField, leaveLobby, leaveHub, back});
    // The shared rules for formation, battle and result are appended last; the road's own rules
    // cover the way to the formation and the way back.
    const auto rest = FormationBattleResultRules();
    s.rules.insert(s.rules.end(), rest.begin(), rest.end());
    // Three endings, tested in this order: hub closed after a refusal, a notice during the battle,
    // or a finished attack. Until one applies the goal stays false, even if the lobby is showing.
    s.goal = [&g] {
        if (g.hubLeft) return InLobby();
        // After a notice the battle scene must be gone and the war lobby closed, so the goal is
        // not met while screens are still changing.
        if (g.noticeAfterBattle) return !InBattleScene() && InLobby() && !UIGuildWarLobbyPopup::GetActive();
        if (!g.attacked || !AfterBattle()) return false;
        // The normal ending needs the war lobby to be ready as well as active, so a result popup
        // lying over it delays the goal.
        return BackAfterBattle(UIGuildWarLobbyPopup::GetActive()) && WarLobbyReady();
    };
    s.goalText = "back after the guild war attack";
    // Tests the latches in the same order as the goal, so the text names the ending that was
    // reached. LobbyReport() describes the main lobby, LobbyReportText() the war lobby.
    s.goalReport = [&g] {
        if (g.hubLeft) return "refused without a ticket; " + LobbyReport();
        if (g.noticeAfterBattle) return "the war ended during the battle; " + LobbyReport();
        return "back in the war lobby: " + LobbyReportText();
    };
    return s;
}

}  // namespace RoadKit
