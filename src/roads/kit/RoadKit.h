// What the built-in road scripts share: the lobby's and the battle's states as a player sees
// them, the guest login every road starts with, the battle and story rules, and the road's log.
// A road of its own file includes this and is listed by HeadlessScript::BuiltIn.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "roads/player/HeadlessScript.h"
#include "enums/EnumDecls.h"

class qoTables;
class UIListItem_EventList;
namespace engine::ui {
class UILabel;
}
namespace BattleClient {
class GameLogic_Client;
}

namespace RoadKit {

// A message box or network popup is up.
bool MessageOpen();
// The text a label shows; empty when there is no label.
std::string LabelText(const engine::ui::UILabel* label);
// Writes a line of the run's record ("script ..."), whatever the debug-log setting.
void Say(const std::string& line);
// The lobby group has nothing left to play: no lobby step on screen or waiting.
bool LobbyQueuePlayedOut();
// In the lobby, its HUD up, nothing over it and its queue played out.
bool InLobby();
// In the lobby before any battle of the run.
bool InLobbyWithoutBattle();
// The lobby's more-menu is shown.
bool LobbyMoreMenuOpen();
// Into a content from the lobby's more-menu while `when` holds: the more button opens the menu,
// then the menu's button (a path under it) is touched.
std::vector<HeadlessScript::Rule> MoreMenuEntryRules(const std::string& name, std::function<bool()> when,
                                                     const std::string& button);
// What the lobby HUD and the lobby's bars show, for a road's report.
std::string LobbyReport();
std::string BarsReport();
// What the client holds of the account ("; account: ..."): each unit's level and grade, the
// equipment by unique id, the guild and the daily missions collected.
std::string AccountReport();
// The account's figures as the client shows them at the end of a run, one "name value" each,
// comma-separated: the HUD's gold and gems ("-" without a HUD), the mileage, the owned units
// ("ID:LEVEL:GRADE ..."), the story stage cleared, the guild, the tutorials done from the first
// battle on (the introduction is kept on the device) and the mail
// badge (on or off). The road tests compare it with the servers' own account.
std::string ShownFigures();
// The close button of the popup the lobby's queue shows now (empty while none shows), and the
// login's rule that touches it: a road's own rule for such a popup comes first, so a built-in
// script has that rule last (HeadlessScript::BuiltIn).
std::string QueuedPopupClose();
HeadlessScript::Rule QueuedPopupCloseRule();
constexpr std::string_view kQueuedPopupRule = "lobby popup: close";
void QueuedPopupRuleLast(HeadlessScript::Script& s);
// What is on screen, for a road's log: the shown screens and popups and the lobby queue's step.
std::string OnScreen();
// A player who leaves the first download once, between two bundles, and comes back to its pause
// popup (the rules go after the script's "assets: download").
void LeaveTheDownloadOnce(HeadlessScript::Script& s);
// The road to the lobby every other road starts with.
HeadlessScript::Script GuestLogin();
// The server has recorded the tutorial of that id as done (the login's list).
bool TutorialSaved(int32_t id);
// The labels of the store result popup's rows, for the road's log.
std::string ResultRows();
// The reward result popup is open with its rows built (they build on its first frame).
bool RewardsShown();
// The text of the notice toast on screen (empty while none shows).
std::string ShownToastText();
qoTables* Tables();
int64_t PlayerCurrency(EUtil::CurrencyType type);
// The turn battle running now, if any.
BattleClient::GameLogic_Client* RunningBattle();
// A turn battle is running, started and not on auto: the board is up for the auto button.
bool BattleBoardUp();
// ... and it is the player's turn, the board taking touches (no turn banner over it).
bool PlayersTurnOnBoard();
// The option bar's auto button, tapped once the board is up, and the auto choice made directly
// where the bar offers none.
std::pair<HeadlessScript::Rule, HeadlessScript::Rule> AutoBattleRules();
// A touch of the real-time battle's speed button once its units have fought a few seconds: the
// field as the player sees it in the middle of the fight (the picture of a road with --screenshot).
HeadlessScript::Rule RtFightSpeedTouch();
// The story screen's automatic mode is on.
bool StoryAuto();
std::vector<HeadlessScript::Rule> StoryRules(bool autoOnAfterBattle);
// The formation's start, the battle on auto and the result screen's exit.
std::vector<HeadlessScript::Rule> FormationBattleResultRules();
// The formation's button row of its mode (edit or show) has risen into place: a player touches
// the buttons once they stand still.
bool FormationButtonsInPlace();
// A mode's screen is back after the battle, with nothing over it.
bool BackAfterBattle(bool screenOpen);
// The texts of a screen's title and message labels, quoted.
std::string ScreenTexts(const std::string& screenName);
// The ids of the guild search list's guilds that take anyone, in the list's order (empty while
// the search is not shown), and the join button of one of its rows.
std::vector<int32_t> OpenGuildsListed();
std::string GuildJoinButton(int32_t guildId);
// A story stage row of the world map's chapter grid as it shows: its stage id, its label ("1-2")
// and the path of its button. Empty (id 0) while the grid is not shown or offers no such row.
struct ShownStage {
    int32_t id = 0;
    std::string label;
    std::string path;
};
// The row the player walks to next (the stage it can play), or the last cleared row that has a
// story to replay.
ShownStage MapStageShown(bool next);
// Whether the normal story's chapter grid is shown with its rows.
bool MapStagesShown();

// A touch of the path while when holds (path worked out at that look, or fixed).
HeadlessScript::Rule TouchWhen(std::string name, std::function<bool()> when, std::function<std::string()> path,
                               int32_t times = 1);
HeadlessScript::Rule TouchWhen(std::string name, std::function<bool()> when, std::string path, int32_t times = 1);
// What a touch's step keeps of the moment before it (the gold before, the screen asked for): runs
// just before the script touches for the rule of that name, after what the script ran before.
void BeforeTouch(HeadlessScript::Script& s, std::string rule, std::function<void()> keep);
// A finger drags a list (its path) by dy screen pixels toward the row the road wants next (its
// button's path, "-" or empty while none) while that row is listed there but out of the list's view.
HeadlessScript::Rule ScrollToRow(std::string name, std::function<std::string()> rowPath, std::string listPath, float dy,
                                 int32_t times = 20);
// The path of the toggle a row of the events screen's list is touched by ("-" without the row).
std::string EventListRowPath(const UIListItem_EventList* row);
// A step without a button of its own: act once when holds (up to times).
HeadlessScript::Rule StepWhen(std::string name, std::function<bool()> when, std::function<void()> act,
                              int32_t times = 1);
// One donation from the guild hub once `ready` holds (the hub idle, the road's turn): open the
// donation screen, one stage up on the second slot, donate, and close once the reply is in.
struct GuildDonationWalk {
    bool opened = false, stageChosen = false, donated = false, closed = false;
    bool nothing = false;  // the donate button stayed closed: the screen was closed without a donation
    bool rankOpened = false, rankRead = false, rankClosed = false;  // the weekly ranking, before the close
};
std::vector<HeadlessScript::Rule> GuildDonationRules(GuildDonationWalk& walk, std::function<bool()> ready);
// Marks a click of those rules in walk; true for the close after a donation, with the guild's
// new donation total in *total.
bool GuildDonationClicked(GuildDonationWalk& walk, const std::string& rule, int64_t* total);
// A guild join refused (one who left a guild lately waits a day), read from its message before
// the shared message rule answers it: a join taken is answered by a message too, so only one that
// leaves the player without a guild is a refusal. `cardTried` is set when the guild card's join
// is touched; once the refusal is read and answered the road has no guild hub to reach, and
// Unavailable() says why (empty while it has not come, or the screen is still busy).
struct GuildJoinRefusal {
    bool cardTried = false;
    std::string text;
    HeadlessScript::Rule Rule();
    std::string Unavailable() const;
};
// A step the server refused is taken again from where the road stood when it was taken: the
// road's state (what `state` returns) is kept before each step and put back for its retry.
template <class State>
void RetryFromState(HeadlessScript::Script& s, State& (*state)()) {
    auto kept = std::make_shared<std::vector<State>>();  // before each of the last steps, the last at the back
    s.beforeStep = [kept, state] {
        if (kept->size() == 4) kept->erase(kept->begin());
        kept->push_back(state());
    };
    s.retried = [kept, state](size_t back) {
        if (back < kept->size()) state() = (*kept)[kept->size() - 1 - back];
    };
}

}  // namespace RoadKit
