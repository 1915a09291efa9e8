/*
 * Builds a script that continues a guest login into the lobby's mail box, takes what the box
 * offers and returns to the lobby. Its rules are small lambdas that look at the live screen and
 * yield either the path of a button to touch or "-", while the steps made with StepWhen only note
 * what they see. Progress is kept in one shared state object: the hook run before a click sets
 * most of its flags, the steps set the rest, and later rules wait on them. That gives the order:
 * advertisement mail, single mail, receive all, delete, close.
 */
#include "roads/MailRoad.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "base/CsFormat.h"
#include "battle/scene/BattleScene.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/host/SdkStandIn.h"
#include "engine/ui/UICamera.h"
#include "net/EconomyRequests.h"
#include "net/SocketManager.h"
#include "platform/SDKManager.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/arena/ArenaHub.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIArenaRewardPopup.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/events/EventPanels.h"
#include "screens/events/EventSpecialTimePanel.h"
#include "screens/formation/UIFormation.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIUserInfoPopup.h"
#include "screens/lobby/UIZoomPopup.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIAttendance28Days_Popup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "screens/pve/UITower.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/purchase/UIFirstPaid_Popup.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIUnitList.h"
#include "screens/units/UnitInfoPanes.h"
#include "screens/units/UnitPresentations.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/EquipmentItem.h"
#include "state/EventManager.h"
#include "state/GuildRecords.h"
#include "state/LobbyEvents.h"
#include "state/MailNoticeRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/ShopRecords.h"
#include "state/StageClearRecords.h"
#include "state/SummonRecords.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UINotice_Popup.h"
#include "roads/kit/RoadKit.h"

namespace RoadKit {
namespace {
// the mail road

struct MailRoadState {
    // The flags opened, chosen and closed are set just before the matching click, so they say that
    // a touch was made, not that the screen has already reacted.
    bool opened = false;
    bool chosen = false;
    bool closed = false;
    bool noAd = false;       // the box holds no advertisement mail to take
    bool noneToTake = false; // ... and no mail to receive
    // Stays -1 until the lobby's mail button is touched, so "was -1" in the report means the road
    // never got that far.
    int64_t goldBefore = -1;
    int64_t gemsBefore = -1;
    // With everything received: the grey receive-all's word read, then the read mails deleted
    // (their rows before and after; a refused deletion leaves them).
    bool allDisTouched = false, allDisRead = false, deleteAsked = false, deleteDone = false, deleteRefused = false;
    // Row count taken while the delete button is being offered; the step after the deletion
    // compares the box with it.
    size_t rowsBefore = 0;
};
// The single instance behind every rule. The lambdas reach it through this function instead of
// capturing it, so they see the current values even after the script has been returned.
MailRoadState& MailRoad() {
    static MailRoadState m;
    return m;
}

UIMailBox_Popup* OpenMailBox() {
    return UIMailBox_Popup::GetActive() ? UIMailBox_Popup::GetInst() : nullptr;
}

// The path of the box's first row that matches, or a name nothing carries.
template <class Pred>
std::string MailRowPath(Pred pred) {
    // The number in the path is the row's index in Rows(). Null rows and rows without data are
    // skipped but still counted: if rows 0 and 1 don't match and row 2 does, the path names
    // ListItem_Mailbox_2.
    UIMailBox_Popup* box = OpenMailBox();
    if (!box || MessageOpen()) return "-";
    const auto& rows = box->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->Data() && pred(*rows[i]->Data()))
            return "UIMailboxPopup/sv_MailBox/grid_MailBox/ListItem_Mailbox_" + std::to_string(i) + "/btn_Select";
    // "-" is also the answer with the box closed or a message open, so a caller that reads it as
    // "no such mail" has to rule out those two cases first.
    return "-";
}

// The video counts as answered once the SDK manager holds a next-advertisement time above the
// minimum date. Without managers or an SDK manager the answer is false, and then only noAd lets
// the road move on.
bool MailAdAnswered() {
    SDKManager* sdk = Managers::I() ? Managers::I()->SDKMgr() : nullptr;
    return sdk && sdk->NextAdsTime() > base::DateTime::MinValue();
}

std::string MailRoadReport() {
    return LobbyReport() + "; gold " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + " (was " +
           std::to_string(MailRoad().goldBefore) + "), gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) +
           " (was " + std::to_string(MailRoad().gemsBefore) + ")";
}

}  // namespace

// From the lobby's mail button into the mail box: an advertisement mail taken through the
// rewarded video, one mail received, the rest of the System tab received at once, and back to
// the lobby with the rewards applied.
HeadlessScript::Script MailRoadScript() {
    // The login script is the base: the mail rules are added to its rules, while its name, click
    // hook and goal are replaced below.
    HeadlessScript::Script s = GuestLogin();
    s.name = "mail-road";
    RetryFromState(s, MailRoad);
    // The state is static and outlives a script, so building another one in the same process must
    // clear the flags and balances of the last run.
    MailRoad() = {};
    HeadlessScript::Rule open =
        TouchWhen("lobby: mail box", [] { return InLobby() && !OpenMailBox() && !MailRoad().opened; }, "Btn_Mail/UnLock");
    HeadlessScript::Rule adRow{"mail box: an advertisement mail", {}, 1};
    // Offers the advertisement row only until the video is answered or the box is found to have
    // none; after that the ordinary mails have their turn.
    adRow.target = [] {
        if (MailAdAnswered() || MailRoad().noAd) return std::string("-");
        return MailRowPath([](const qoDB::Mail& m) { return UIMailBox_Popup::AdPossible(m); });
    };
    HeadlessScript::Rule watch{"mail box: watch the video", {"UIMailboxPopup/obj_Type01/btn_AdRecieve"}, 1};
    HeadlessScript::Rule mailRow{"mail box: a mail", {}, 1};
    // An ordinary mail that is unread and still within its receiving time. The lambdas below take
    // it by copy because they run after this function has returned.
    auto receivable = [](const qoDB::Mail& m) { return !m.isAd && !m.Read && m.ReceivePossibleTime(); };
    mailRow.target = [receivable] {
        // Holds back the ordinary mails until the advertisement part is settled one way or the
        // other.
        if (!MailAdAnswered() && !MailRoad().noAd) return std::string("-");
        return MailRowPath(receivable);
    };
    // What the box offers is read off its rows: a world may send no advertisement mail, and an
    // account that has played may have nothing left to receive.
    HeadlessScript::Rule noAd = StepWhen("mail box: no advertisement mail", [] {
        // With the box open and no message over it, "-" can only mean that no row matched.
        return OpenMailBox() && !MessageOpen() && !MailAdAnswered() && !MailRoad().chosen &&
               MailRowPath([](const qoDB::Mail& m) { return UIMailBox_Popup::AdPossible(m); }) == "-";
    }, [] {
        MailRoad().noAd = true;
        Say("mail-road: the box holds no advertisement mail to take");
    });
    HeadlessScript::Rule noneToTake = StepWhen("mail box: nothing to receive", [receivable] {
        // The test on chosen matters: once the single mail has been received it is read and no
        // longer matches, which must not be reported as a box that had nothing to give. An open
        // reward popup also delays the verdict.
        return OpenMailBox() && !MessageOpen() && !RewardsShown() && (MailAdAnswered() || MailRoad().noAd) &&
               !MailRoad().chosen && MailRowPath(receivable) == "-";
    }, [] {
        MailRoad().noneToTake = true;
        Say("mail-road: the box holds no mail to receive");
    });
    HeadlessScript::Rule receive{"mail box: receive", {}, 1};
    // Waits for an ordinary row to have been touched, so the advertisement mail, which has its own
    // button, doesn't lead here.
    receive.target = [] {
        return MailRoad().chosen ? std::string("UIMailboxPopup/obj_Type01/btn_Receive") : std::string("-");
    };
    HeadlessScript::Rule all{"mail box: receive all", {}, 1};
    all.target = [] {
        UIMailBox_Popup* box = OpenMailBox();
        // The selected mail being read and not an advertisement shows that the single receipt went
        // through; only then is the rest taken at once.
        const bool received = box && box->SelectData() && box->SelectData()->Read && !box->SelectData()->isAd;
        return received ? std::string("UIMailboxPopup/btn_AllReceive") : std::string("-");
    };
    // True when the grey button has replaced the normal one and neither rewards nor a message
    // cover the box. It requires chosen, so a box that had nothing from the start doesn't pass;
    // that case closes through noneToTake.
    auto allTaken = [] {
        UIMailBox_Popup* box = OpenMailBox();
        return box && MailRoad().chosen && box->btn_AllReceiveDis && box->btn_AllReceiveDis->activeSelf() && !RewardsShown() &&
               !MessageOpen();
    };
    HeadlessScript::Rule allDis{"mail box: receive all, nothing left", {}, 1};
    allDis.target = [allTaken] {
        return allTaken() && !MailRoad().allDisTouched ? std::string("UIMailboxPopup/btn_AllReceiveDis") : std::string("-");
    };
    // The deletion waits for this step, so the toast is read before another click can change what
    // is shown.
    HeadlessScript::Rule allDisRead = StepWhen("mail box: the grey receive-all's word", [] {
        return MailRoad().allDisTouched && !MailRoad().allDisRead && !ShownToastText().empty();
    }, [] {
        MailRoad().allDisRead = true;
        Say("mail-road: the grey receive-all says \"" + ShownToastText() + "\"");
    });
    HeadlessScript::Rule del{"mail box: delete the read mails", {}, 1};
    del.target = [allTaken] {
        if (!allTaken() || !MailRoad().allDisRead || MailRoad().deleteAsked) return std::string("-");
        // Recorded each time the button is offered, the last time right before the click.
        // Afterwards deleteAsked ends the offer above, which keeps the count from being
        // overwritten with the new one.
        MailRoad().rowsBefore = OpenMailBox()->Rows().size();
        return std::string("UIMailboxPopup/btn_AllDelete");
    };
    HeadlessScript::Rule deleted = StepWhen("mail box: the read mails deleted", [] {
        MailRoadState& m = MailRoad();
        if (!m.deleteAsked || m.deleteDone || !OpenMailBox()) return false;
        // This condition also records: a message seen after the delete click is taken as a refusal
        // and remembered, because the step itself can only finish once that message is gone.
        if (MessageOpen()) m.deleteRefused = true;
        // Without a refusal the row count has to change. With 5 rows before, 5 now means keep
        // waiting and 2 finishes with "2 of 5 row(s)"; after a refusal, 5 of 5 finishes as well.
        return !MessageOpen() && (m.deleteRefused || OpenMailBox()->Rows().size() != m.rowsBefore);
    }, [] {
        MailRoad().deleteDone = true;
        UIMailBox_Popup* box = OpenMailBox();
        Say("mail-road: " + std::string(MailRoad().deleteRefused ? "the refused deletion leaves " : "deleting the read mails leaves ") +
            std::to_string(box->Rows().size()) + " of " + std::to_string(MailRoad().rowsBefore) + " row(s)" +
            (box->obj_NoMail && box->obj_NoMail->activeSelf() ? ", the empty box's notice" : ""));
    });
    HeadlessScript::Rule close{"mail box: close", {}, 1};
    close.target = [allTaken] {
        UIMailBox_Popup* box = OpenMailBox();
        // Two ways out: the full course down to the deletion, or a box with nothing to receive,
        // where the grey button and the deletion are passed over.
        const bool done = box && ((allTaken() && MailRoad().deleteDone) ||
                                  (MailRoad().noneToTake && !RewardsShown() && !MessageOpen()));
        return done ? std::string("UIMailboxPopup/btn_Exit") : std::string("-");
    };
    // Rules are recognised by their exact names. Renaming one only where it is declared would
    // leave its flag false; without chosen, for instance, neither receive nor the deletion would
    // ever be offered.
    s.beforeClick = [](const std::string& rule) {
        if (rule == "mail box: a mail") MailRoad().chosen = true;
        if (rule == "mail box: close") MailRoad().closed = true;
        if (rule == "mail box: receive all, nothing left") MailRoad().allDisTouched = true;
        if (rule == "mail box: delete the read mails") MailRoad().deleteAsked = true;
        if (rule == "lobby: mail box") {
            MailRoad().opened = true;
            // Read before the box opens, so the balances in the report predate every mail reward.
            MailRoad().goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
            MailRoad().gemsBefore = PlayerCurrency(EUtil::CurrencyType::Gem);
        }
    };
    // Each receipt opens the reward popup over the mail box: the player closes it before the next.
    HeadlessScript::Rule rewards{"mail box: close the rewards", {}, 6};
    rewards.target = [] {
        return OpenMailBox() && RewardsShown() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-");
    };
    // What is still shown once the box has closed is closed over the lobby.
    HeadlessScript::Rule lastRewards{"rewards: ok", {}, 1};
    // Needs the box gone, whereas the rule above needs it open, so the two never offer the same
    // close button at once.
    lastRewards.target = [] {
        return MailRoad().closed && !OpenMailBox() && RewardsShown() ? std::string("UIStoreResultPopup/btn_Close") : std::string("-");
    };
    s.rules.insert(s.rules.end(),
                   {open, rewards, adRow, noAd, watch, mailRow, noneToTake, receive, all, allDis, allDisRead, del, deleted, close, lastRewards});
    // closed is set before the exit button reacts, so the goal also checks that the box and the
    // reward popup are really gone and the lobby is back.
    s.goal = [] { return MailRoad().closed && !OpenMailBox() && !UIStoreResultPopup::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the mail box";
    s.goalReport = MailRoadReport;
    return s;
}

}  // namespace RoadKit
