#include "roads/MissionMailRoad.h"

#include <string>

#include "base/CsFormat.h"
#include "flow/Managers.h"
#include "screens/startup/account/UILanguagePopup.h"
#include "sound/qoPlaySound.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "screens/events/UIEvent.h"
#include "screens/lobby/LobbyCharTouch.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "roads/kit/RoadKit.h"
#include "screens/collection/UICollectionPopup.h"
#include "screens/events/UIORUPopup.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIInput.h"
#include "platform/SDKManager.h"
#include "data/MissionDataBase.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/missions/UI7Days_RewardPopup.h"
#include "state/ItemInfo.h"
#include "ui/widgets/UIListItem_Item.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIContractAttendance.h"
#include "engine/ui/UILabel.h"
#include "screens/rating/UICharRanking.h"
#include "screens/missions/UIGuideBookPopup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/pass/UILevelPassPopup.h"
#include "screens/pass/UISeasonPassPopup.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "state/MailNoticeRecords.h"
#include "state/UserContractAttendanceInfo.h"
#include "story/UICutScene.h"
#include "ui/framework/UICommon2Popup.h"

namespace RoadKit {

namespace {

struct MissionMailRoadState {
    int32_t step = 0;  // 0 lobby, 1 missions, 5 mail box, 2 season pass, 3 collections, 6 guide quest, 7 guide book, 8 contract, 9 level pass, 10 sponsor codes, 4 done
    int32_t missionPhase = 0;  // 0 one mission, 1 receive all, 2 a point box, 3 close
    bool missionClaimed = false, passClaimed = false, collectionClaimed = false;
    // The season pass's level bought with gems before it is closed: 1 its button touched, 2 the
    // price asked and accepted, 3 done (or none to buy).
    int32_t passBuy = 0;
    std::string passLevelBefore;
    std::string passRefusal;  // the message a refused purchase showed
    float passAcceptedAt = 0.0f;
    bool passHighlighted = false;  // the list opens on the track's level: the tap is what moves it
    bool mailChosen = false, mailClosed = false;
    bool noAd = false;  // the box holds no advertisement mail to take
    int32_t lastTabLooked = 0;  // the last of the mail box's category tabs touched
    int32_t tabsTaken = 0;      // the tabs whose mails were taken
    bool collectionRefused = false, collectionChosen = false;
    int32_t buildsAtClaim = 0;
    int32_t guideClaims = 0;
    bool guideNoneLeft = false, levelNoneLeft = false;
    bool guideIconsRead = false;
    bool contractStarted = false, contractCancelled = false, contractRefused = false, contractPanelUsed = false;
    bool contractBoardAsked = false, contractBoardSeen = false;  // the chosen unit's rating board, after the cancel
    int32_t contractPick = 0;  // the choice's units looked over first: 0 the first job tab, 1 all, 2 the chosen card, 3 read, 4 done
    bool levelClaimed = false;
    bool levelHighlighted = false;  // the list opens on the step of the level: the tap is what moves it
    bool oruSelected = false, oruCancelled = false;
    // The guide book's walk: 0 a unit's card, 1 its details closed, 2-5 the filters (a grade and
    // back, owned only and back), 6 the spell tab, 7 a spell's card, 8 its details closed, 9 the
    // equipment tab, 10 an item's card, 11 its details closed, 12 the unit tab again, 13 close.
    int32_t book = 0;
    std::string bookCard;  // the name on the card last opened
    // The rating board's walk: 0 its order list opened, 1 the newest order chosen, 2 the first
    // post liked, 3 unliked again, 4 a post typed, 5 posted, 6 closed.
    int32_t board = 0;
    int64_t gemsBefore = -1, goldBefore = -1;
};
MissionMailRoadState& MissionMailRun() {
    static MissionMailRoadState s;
    return s;
}

UIAllmissionPopup* MmMissions() {
    return UIAllmissionPopup::GetActive() ? UIAllmissionPopup::GetInst() : nullptr;
}
// The number a label shows, its grouping commas dropped (0 with no digit).
int64_t MmDigits(const std::string& text) {
    int64_t n = 0;
    for (char c : text)
        if (c >= '0' && c <= '9') n = n * 10 + (c - '0');
    return n;
}
UISeasonPassPopup* MmPass() {
    return UISeasonPassPopup::GetActive() ? UISeasonPassPopup::GetInst() : nullptr;
}
UICollectionPopup* MmCollections() {
    return UICollectionPopup::GetActive() ? UICollectionPopup::GetInst() : nullptr;
}
bool MmResultUp() {
    return UIStoreResultPopup::GetActive();
}
UI7Days_RewardPopup* MmGuide() {
    return UI7Days_RewardPopup::GetActive() ? UI7Days_RewardPopup::GetInst() : nullptr;
}
UICharMarkingPopup* MmBoard() {
    return UICharMarkingPopup::GetActive() ? UICharMarkingPopup::GetInst() : nullptr;
}

UIGuideBookPopup* MmBook() {
    return UIGuideBookPopup::GetActive() ? UIGuideBookPopup::GetInst() : nullptr;
}

UIEvent* MmEvents() {
    return UIEvent::GetActive() ? UIEvent::GetInst() : nullptr;
}
// The contract event's row of the events screen's list.
UIListItem_EventList* MmContractRow() {
    UIEvent* e = MmEvents();
    if (!e) return nullptr;
    for (const auto& row : e->EventLists())
        if (row && row->Data() && row->Data()->Data && row->Data()->Data->EventType == EUtil::EventDataType::ContractAttendance)
            return row.get();
    return nullptr;
}
// The contract event's panel, shown on the events screen.
UIListItem_EventPackage_Type10* MmContractPanel() {
    UIEvent* e = MmEvents();
    auto* p = e ? dynamic_cast<UIListItem_EventPackage_Type10*>(e->ShownPanel()) : nullptr;
    return p && p->gameObject()->activeInHierarchy() ? p : nullptr;
}
// What the lobby's touch voice holds: the clip's name and length, or "nothing".
std::string MmTouchVoice() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    qoVoiceSound* voice = hud && hud->c_Click ? hud->c_Click->tVoice.get() : nullptr;
    engine::AudioSource* source = voice ? voice->audiosource() : nullptr;
    if (!source || !source->clip()) return "nothing";
    return source->clip()->name + " (" + base::CsFormat::Format("{0}", source->clip()->length) + " s" +
           (source->isPlaying() ? ", playing)" : ")");
}
UIMailBox_Popup* MmMailBox() {
    return UIMailBox_Popup::GetActive() ? UIMailBox_Popup::GetInst() : nullptr;
}
// The rewarded video has answered (a reward, no fill or an error): the next ad time is set.
bool MmAdAnswered() {
    SDKManager* sdk = Managers::I() ? Managers::I()->SDKMgr() : nullptr;
    return sdk && sdk->NextAdsTime() > base::DateTime::MinValue();
}
template <class Pred>
std::string MmMailPath(Pred pred) {
    UIMailBox_Popup* box = MmMailBox();
    if (!box || MessageOpen()) return "-";
    const auto& rows = box->Rows();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->Data() && pred(*rows[i]->Data()))
            return "UIMailboxPopup/sv_MailBox/grid_MailBox/ListItem_Mailbox_" + std::to_string(i) + "/btn_Select";
    return "-";
}

// The mail box's category tabs, by category.
const char* const kMailTabs[] = {"Toggle_System", "Toggle_Pay", "Toggle_Community"};
constexpr int32_t kMailTabCount = 3;
constexpr int32_t kGuildInvitationMail = 3;  // the mail kind of a guild invitation
// Whether a tab's badge is lit: it holds a mail to receive (the System tab also an ad to take).
bool MmTabLit(const UIMailBox_Popup& box, int32_t tab) {
    return tab >= 0 && static_cast<size_t>(tab) < box.leftReddots.size() && box.leftReddots[tab] && box.leftReddots[tab]->activeSelf();
}
// The first tab after the shown one whose badge is lit; -1 when none is.
int32_t MmNextLitTab(const UIMailBox_Popup& box) {
    for (int32_t tab = box.Category() + 1; tab < kMailTabCount; ++tab)
        if (MmTabLit(box, tab)) return tab;
    return -1;
}
// What the shown tab says of itself as it is left with nothing taken: why a lit badge gave
// nothing (a mail that asks for a choice, a list that holds none), else its rows.
std::string MmTabLeftEmpty(const UIMailBox_Popup& box) {
    const std::string tab = "mail tab " + std::to_string(box.Category());
    if (MmTabLit(box, box.Category())) {
        for (const auto& row : box.Rows()) {
            const qoDB::Mail* m = row && row->Data() ? row->Data().get() : nullptr;
            if (!m || m->isAd || m->Read || !m->ReceivePossibleTime()) continue;
            return tab + "'s mail \"" + LabelText(row->label_Title_Background.get()) + "\" asks for a choice" +
                   (m->eType == kGuildInvitationMail ? " (a guild invitation)" : "") + ": not taken";
        }
        const bool anyMail = std::any_of(box.Rows().begin(), box.Rows().end(), [](const auto& row) {
            return row && row->Data() && !row->Data()->isAd;
        });
        if (!anyMail && box.Category() != 0) return tab + "'s badge shows mail, but its list holds none";
    }
    return "nothing to take on " + tab + " (" + std::to_string(box.Rows().size()) + " row(s))";
}

}  // namespace

// Lobby → missions (one daily mission, the rest at once, a point box) → mail box (an
// advertisement mail, one mail, the rest at once) → season pass (one level's free reward) → collections
// (one entry claimed, its story scene read through) → guide quest (a mission and its day's reward) → guide book (units, spells)
// → contract (a unit contracted, then cancelled) → level pass (one step) → sponsor codes (a code
// registered, then cancelled) → lobby.
HeadlessScript::Script MissionMailRoad() {
    HeadlessScript::Script s = GuestLogin();
    s.name = "mission-mail-road";
    // The player picks the Korean voices on the first start, so the units speak.
    HeadlessScript::Rule voices{"language: Korean voices", {}, 1};
    voices.target = [] {
        UILanguagePopup* p = UILanguagePopup::GetInst();
        return p && p->gameObject()->activeInHierarchy() && !p->isVoiceKr ? std::string("UILanguagePopup/ToggleKr") : std::string("-");
    };
    s.rules.insert(s.rules.begin(), voices);
    RetryFromState(s, MissionMailRun);
    MissionMailRun() = {};
    auto& r = MissionMailRun();

    HeadlessScript::Rule openMissions =
        TouchWhen("lobby: missions", [&r] { return r.step == 0 && InLobby() && !MmMissions(); }, "Btn_Mission/UnLock");
    HeadlessScript::Rule claimMission{"missions: collect a daily mission", {}, 1};
    claimMission.target = [&r] {
        UIAllmissionPopup* p = MmMissions();
        if (r.step != 1 || !p || MessageOpen() || r.missionClaimed) return std::string("-");
        const auto& rows = p->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->ShownButton() == "claim")
                return "UIAllmissionPopup/uScrollView/uGrid/ListItem_Mission_" + std::to_string(i) + "/gMain/uCompletedBtn";
        return std::string("-");
    };
    // An account that has collected them all goes on as after a collection.
    HeadlessScript::Rule noMission = StepWhen("missions: none left to collect", [&r] {
        UIAllmissionPopup* p = MmMissions();
        if (r.step != 1 || !p || MessageOpen() || MmResultUp() || r.missionClaimed || p->Builds() == 0 ||
            p->SelectMission != EUtil::MissionType::Daily)
            return false;
        const auto& rows = p->Rows();
        return std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row && row->ShownButton() == "claim"; });
    }, [&r] {
        Say("mission-mail-road: no daily mission is left to collect");
        r.missionClaimed = true;
        r.missionPhase = 1;
        r.buildsAtClaim = MmMissions()->Builds() - 1;  // the tab as shown is the settled one
    });
    // After each answer has redrawn the tab: receive the rest, then a reached point box.
    auto missionsSettled = [&r] {
        UIAllmissionPopup* p = MmMissions();
        return p && r.missionClaimed && p->Builds() > r.buildsAtClaim && !MessageOpen() && !MmResultUp();
    };
    HeadlessScript::Rule allMissions{"missions: receive all", {}, 1};
    allMissions.target = [&r, missionsSettled] {
        if (r.missionPhase != 1 || !missionsSettled()) return std::string("-");
        UIAllmissionPopup* p = MmMissions();
        if (!p->Btn_AllReward || !p->Btn_AllReward->activeSelf()) {
            r.missionPhase = 2;  // nothing more ready
            return std::string("-");
        }
        return std::string("UIAllmissionPopup/Btn_AllReward");
    };
    HeadlessScript::Rule pointBox{"missions: a point box", {}, 1};
    pointBox.target = [&r, missionsSettled] {
        if (r.missionPhase != 2 || !missionsSettled()) return std::string("-");
        UIAllmissionPopup* p = MmMissions();
        for (size_t l = 0; l < p->gRewardBox.size(); ++l) {
            engine::GameObject* layout = p->gRewardBox[l].get();
            if (!layout || !layout->activeSelf()) continue;
            for (size_t i = 0; i <= l; ++i) {
                engine::GameObject* go = engine::ui::UIDriver::Find(layout, "r_" + std::to_string(i));
                auto* box = go ? go->GetComponent<UIListItem_missionReward>() : nullptr;
                if (box && box->notice && box->notice->activeSelf())
                    return "UIAllmissionPopup/gAllMissionInfo/gRewardBox_" + std::to_string(l) + "/r_" + std::to_string(i) + "/Btn";
            }
        }
        r.missionPhase = 3;  // no box reached
        return std::string("-");
    };
    HeadlessScript::Rule closeMissions{"missions: close", {}, 1};
    closeMissions.target = [&r, missionsSettled] {
        return r.missionPhase == 3 && missionsSettled() ? std::string("UIAllmissionPopup/Btn_Close") : std::string("-");
    };
    // The mail box: an advertisement mail through the rewarded video, one mail, then the rest.
    HeadlessScript::Rule openMail =
        TouchWhen("lobby: mail box", [&r] { return r.step == 1 && !MmMissions() && InLobby(); }, "Btn_Mail/UnLock");
    HeadlessScript::Rule adRow{"mail box: an advertisement mail", {}, 1};
    adRow.target = [&r] {
        if (r.step != 5 || MmAdAnswered()) return std::string("-");
        return MmMailPath([](const qoDB::Mail& m) { return UIMailBox_Popup::AdPossible(m); });
    };
    HeadlessScript::Rule watch{"mail box: watch the video", {}, 1};
    watch.target = [&r] {
        return r.step == 5 && !r.noAd && !MmAdAnswered() && MmMailBox() && !MessageOpen()
                   ? std::string("UIMailboxPopup/obj_Type01/btn_AdRecieve")
                   : std::string("-");
    };
    // A world may send no advertisement mail: the box's rows say so.
    HeadlessScript::Rule noAd = StepWhen("mail box: no advertisement mail", [&r] {
        UIMailBox_Popup* box = MmMailBox();
        return r.step == 5 && !r.noAd && !r.mailChosen && box && !box->Rows().empty() && !MessageOpen() && !MmAdAnswered() &&
               MmMailPath([](const qoDB::Mail& m) { return UIMailBox_Popup::AdPossible(m); }) == "-";
    }, [&r] {
        r.noAd = true;
        Say("mission-mail-road: the box holds no advertisement mail to take");
    });
    // A mail with goods to take (an invitation carries none: it leads to its guild instead).
    static const auto TakeableMail = [](const qoDB::Mail& m) {
        return !m.isAd && !m.Read && m.ReceivePossibleTime() && !m.Items.empty();
    };
    // Each tab whose badge shows mail may hold mails to take: one mail, then the rest, on each.
    HeadlessScript::Rule mailRow{"mail box: a mail", {}, kMailTabCount + 1};
    mailRow.target = [&r] {
        if (r.step != 5 || r.mailChosen || !(MmAdAnswered() || r.noAd) || MmResultUp()) return std::string("-");
        return MmMailPath(TakeableMail);
    };
    HeadlessScript::Rule receiveMail{"mail box: receive", {}, kMailTabCount + 1};
    receiveMail.target = [&r] {
        UIMailBox_Popup* box = MmMailBox();
        const bool chosen = box && box->SelectData() && !box->SelectData()->Read && box->SelectData()->ReceivePossibleTime();
        return r.step == 5 && r.mailChosen && chosen && !MessageOpen() && !MmResultUp() ? std::string("UIMailboxPopup/obj_Type01/btn_Receive")
                                                                            : std::string("-");
    };
    // A chosen mail whose end passed while the box stood open: its time label says so, and it is left.
    HeadlessScript::Rule expiredMail = StepWhen("mail box: the chosen mail has expired", [&r] {
        UIMailBox_Popup* box = MmMailBox();
        const auto* m = box ? box->SelectData().get() : nullptr;
        return r.step == 5 && r.mailChosen && m && !m->isAd && !m->Read && !m->ReceivePossibleTime() && !MessageOpen() && !MmResultUp();
    }, [&r] {
        UIMailBox_Popup* box = MmMailBox();
        Say("mission-mail-road: the mail \"" + LabelText(box->label_Title.get()) + "\" has expired (" +
            LabelText(box->label_LeftTime.get()) + "): not taken");
        r.mailChosen = false;
    });
    // The rest of the tab at once, while its button is lit (a tab whose one mail was taken has none left).
    HeadlessScript::Rule allMail{"mail box: receive all", {}, kMailTabCount};
    allMail.target = [&r] {
        UIMailBox_Popup* box = MmMailBox();
        const bool received = r.step == 5 && r.mailChosen && box && !MessageOpen() && !MmResultUp() && box->SelectData() &&
                              box->SelectData()->Read && !box->SelectData()->isAd && box->btn_AllReceiveDis &&
                              !box->btn_AllReceiveDis->activeSelf();
        return received ? std::string("UIMailboxPopup/btn_AllReceive") : std::string("-");
    };
    // A tab whose mails were taken: its chosen mail received and its receive-all button dark.
    auto tabTaken = [&r] {
        UIMailBox_Popup* box = MmMailBox();
        const bool unreadChosen = box && box->SelectData() && !box->SelectData()->Read && !box->SelectData()->isAd;
        return r.step == 5 && box && r.mailChosen && !unreadChosen && !MessageOpen() && !MmResultUp() &&
               box->btn_AllReceiveDis && box->btn_AllReceiveDis->activeSelf();
    };
    HeadlessScript::Rule closeMail{"mail box: close", {}, 1};
    // A box whose mails were all received earlier that day (the mail road before this one): closed.
    HeadlessScript::Rule emptyMail{"mail box: nothing left to receive, close", {}, 1};
    // A tab that shows nothing to take (no mail, or only mails taken before, or one that asks for a
    // choice; the box's mails may be on another tab): the next tab whose badge is lit is looked at.
    // With none left the box is closed.
    auto tabEmpty = [&r] {
        UIMailBox_Popup* box = MmMailBox();
        if (r.step != 5 || r.mailChosen || !box || MessageOpen() || MmResultUp()) return false;
        const bool adLeft = !MmAdAnswered() && MmMailPath([](const qoDB::Mail& m) { return UIMailBox_Popup::AdPossible(m); }) != "-";
        const bool mailLeft = MmMailPath(TakeableMail) != "-";
        return !adLeft && !mailLeft;
    };
    HeadlessScript::Rule nextTab{"mail box: the next tab", {}, kMailTabCount - 1};
    nextTab.target = [&r, tabEmpty, tabTaken] {
        UIMailBox_Popup* box = MmMailBox();
        if (!(tabEmpty() || tabTaken()) || r.lastTabLooked > box->Category()) return std::string("-");
        const int32_t next = MmNextLitTab(*box);
        return next < 0 ? std::string("-") : std::string("UIMailboxPopup/toggles_Mail/") + kMailTabs[next];
    };
    closeMail.target = [&r, tabEmpty, tabTaken] {
        UIMailBox_Popup* box = MmMailBox();
        const bool done = tabTaken() || (tabEmpty() && r.tabsTaken > 0);
        return done && MmNextLitTab(*box) < 0 ? std::string("UIMailboxPopup/btn_Exit") : std::string("-");
    };
    emptyMail.target = [&r, tabEmpty] {
        UIMailBox_Popup* box = MmMailBox();
        if (!tabEmpty() || r.tabsTaken > 0 || MmNextLitTab(*box) >= 0) return std::string("-");
        return std::string("UIMailboxPopup/btn_Exit");
    };
    HeadlessScript::Rule openPass = TouchWhen("lobby: season pass", [&r] {
        return r.step == 5 && r.mailClosed && !MmMailBox() && InLobby();
    }, "Btn_BattlePass/UnLock");
    HeadlessScript::Rule claimPass{"season pass: collect a level", {}, 1};
    const auto passRowToClaim = [&r] {
        UISeasonPassPopup* p = MmPass();
        if (r.step != 2 || !p || MessageOpen() || r.passClaimed) return std::string("-");
        const auto& rows = p->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->topState == PassRewardState::Enable)
                return "UISeasonPassPopup/sv_Rewards/sg_grid/ListItem_PassItem_" + std::to_string(i) + "/topItem";
        return std::string("-");
    };
    claimPass.target = passRowToClaim;
    // The list opens on the track's level: an earlier level to collect lies above its view.
    HeadlessScript::Rule passScroll = ScrollToRow("season pass: scroll up to a level to collect", passRowToClaim,
                                                  "UISeasonPassPopup/sv_Rewards", -180);
    // After the claim, a highlighted reward on top moves the list to its level.
    HeadlessScript::Rule passHighlight{"season pass: a highlighted reward", {}, 1};
    passHighlight.target = [&r] {
        UISeasonPassPopup* p = MmPass();
        const bool ready = p && r.passClaimed && p->Builds() > r.buildsAtClaim && !MessageOpen() && !MmResultUp() &&
                           !r.passHighlighted && p->HighlightedLevel(0) > 0;
        return ready ? std::string("UISeasonPassPopup/tReward_0/UIListItem_Item/enterBtn") : std::string("-");
    };
    // Before the pass is closed, one level bought with gems: the price box read and accepted, the
    // pass's level read after. A pass at its top level, or gems short of the price, says so.
    const auto passReadyToClose = [&r] {
        UISeasonPassPopup* p = MmPass();
        if (r.step != 2 || !p || MessageOpen() || MmResultUp() || p->Builds() < 1) return false;
        if (r.passClaimed) return p->Builds() > r.buildsAtClaim && r.passHighlighted;
        for (const auto& row : p->Rows())
            if (row && row->topState == PassRewardState::Enable) return false;
        return true;
    };
    const auto passGemsShort = [] {
        UISeasonPassPopup* p = MmPass();
        return MmDigits(LabelText(p->uGemCnt.get())) < MmDigits(LabelText(p->uGem.get()));
    };
    HeadlessScript::Rule buyPassLevel = TouchWhen("season pass: buy a level", [&r, passReadyToClose, passGemsShort] {
        return r.passBuy == 0 && passReadyToClose() && engine::ui::UIDriver::FindShowing("UISeasonPassPopup/ubtnLevelUp") &&
               !passGemsShort();
    }, "UISeasonPassPopup/ubtnLevelUp");
    HeadlessScript::Rule noPassLevel = StepWhen("season pass: no level to buy", [&r, passReadyToClose, passGemsShort] {
        return r.passBuy == 0 && passReadyToClose() &&
               (!engine::ui::UIDriver::FindShowing("UISeasonPassPopup/ubtnLevelUp") || passGemsShort());
    }, [&r] {
        UISeasonPassPopup* p = MmPass();
        Say(engine::ui::UIDriver::FindShowing("UISeasonPassPopup/ubtnLevelUp")
                ? "mission-mail-road: a season pass level costs " + LabelText(p->uGem.get()) + " gems, the account holds " +
                      LabelText(p->uGemCnt.get()) + ": none bought"
                : std::string("mission-mail-road: the season pass is at its top level: no level to buy"));
        r.passBuy = 3;
    });
    HeadlessScript::Rule passPrice = StepWhen("season pass: the level's price", [&r] {
        return r.passBuy == 1 && UICommon2Popup::GetActive() && engine::ui::UIDriver::FindShowing("UICommon2Popup/btn_OK_Paid");
    }, [&r] {
        UICommon2Popup* box = UICommon2Popup::GetInst();
        Say("mission-mail-road: the level's price box: \"" + LabelText(box->label_Title.get()) + "\", \"" +
            LabelText(box->label_Desc.get()) + "\", " + LabelText(box->label_Currency.get()) + " gems; accepted");
        r.passBuy = 2;
        r.passAcceptedAt = engine::Time::unscaledTime();
        engine::ui::UIDriver::Click(engine::ui::UIDriver::FindShowing("UICommon2Popup/btn_OK_Paid"));
    });
    // A refused purchase leaves the level as it was: its message answered, the road goes on.
    HeadlessScript::Rule passNotBought = StepWhen("season pass: the level not bought", [&r] {
        UISeasonPassPopup* p = MmPass();
        return r.passBuy == 2 && p && !MessageOpen() && !MmResultUp() && LabelText(p->uLevel.get()) == r.passLevelBefore &&
               (!r.passRefusal.empty() || engine::Time::unscaledTime() - r.passAcceptedAt > 10.0f);
    }, [&r] {
        Say("mission-mail-road: the season pass stays at level " + r.passLevelBefore +
            (r.passRefusal.empty() ? std::string(": the purchase was not applied") : ": the purchase was refused: " + r.passRefusal));
        r.passBuy = 3;
    });
    HeadlessScript::Rule passBought = StepWhen("season pass: the level bought", [&r] {
        UISeasonPassPopup* p = MmPass();
        return r.passBuy == 2 && p && !MessageOpen() && !MmResultUp() && LabelText(p->uLevel.get()) != r.passLevelBefore;
    }, [&r] {
        Say("mission-mail-road: the season pass went from level " + r.passLevelBefore + " to " + LabelText(MmPass()->uLevel.get()));
        r.passBuy = 3;
    });
    HeadlessScript::Rule closePass{"season pass: close", {}, 1};
    closePass.target = [&r] {
        UISeasonPassPopup* p = MmPass();
        const bool redrawn = p && r.passClaimed && p->Builds() > r.buildsAtClaim && !MessageOpen() && r.passHighlighted &&
                             r.passBuy == 3;
        return redrawn ? std::string("UISeasonPassPopup/btn_Exit") : std::string("-");
    };
    // A pass whose every reached level is collected (a later day): read, closed, and the road goes on.
    HeadlessScript::Rule closeDonePass{"season pass: nothing to collect, close", {}, 1};
    closeDonePass.target = [&r] {
        UISeasonPassPopup* p = MmPass();
        if (r.step != 2 || !p || r.passClaimed || r.passBuy != 3 || MessageOpen() || MmResultUp() || p->Builds() < 1)
            return std::string("-");
        for (const auto& row : p->Rows())
            if (row && row->topState == PassRewardState::Enable) return std::string("-");
        return std::string("UISeasonPassPopup/btn_Exit");
    };
    // The collections sit in the more-menu: it opens, then its collection button.
    const auto openCollections = MoreMenuEntryRules("collections", [&r] { return r.step == 2 && !MmPass() && InLobby(); },
                                                    "Btn_Collection");
    HeadlessScript::Rule chooseCollection{"collections: choose one with a claim", {}, 1};
    chooseCollection.target = [&r] {
        UICollectionPopup* p = MmCollections();
        if (r.step != 3 || !p || MessageOpen() || r.collectionClaimed) return std::string("-");
        for (size_t i = 0; i < p->Infos.size(); ++i)
            if (p->Infos[i]->ClearAndNotRewardCount() > 0 && p->Infos[i] != p->SelectInfo)
                return "UICollectionPopup/grid_L/ListItem_Collection_L_" + std::to_string(i);
        return std::string("-");
    };
    // A refused claim: its message is answered by the login road's notice rule and the entry is
    // claimed again on the same screen.
    HeadlessScript::Rule claimCollection{"collections: claim an entry", {}, 2};
    claimCollection.target = [&r] {
        UICollectionPopup* p = MmCollections();
        if (r.step != 3 || !p || MessageOpen() || r.collectionClaimed) return std::string("-");
        const auto& rows = p->Rows();
        // An available entry not claimed yet: a reward, or a story whose claim plays it.
        for (size_t i = 0; i < rows.size(); ++i) {
            if (!rows[i] || !rows[i]->entry || rows[i]->entry->IsClear) continue;
            const std::string shown = rows[i]->ShownButton();
            const std::string row = "UICollectionPopup/sv_R/grid_R/ListItem_Collection_R_" + std::to_string(i);
            if (shown == "receive") return row + "/btn_Receive";
            if (shown == "story") return row + "/btn_Story";
        }
        return std::string("-");
    };
    // An account that has claimed every entry before goes on as after a claim. An entry won by a
    // battle counts as ready too, but this road plays no battle: the shown collection and the one
    // chosen for its claim hold none to receive or read, so none is left for it.
    HeadlessScript::Rule noCollection = StepWhen("collections: nothing left to claim", [&r] {
        UICollectionPopup* p = MmCollections();
        if (r.step != 3 || !p || MessageOpen() || MmResultUp() || r.collectionClaimed || p->Builds() == 0) return false;
        for (const auto& info : p->Infos)
            if (info && info->ClearAndNotRewardCount() > 0 && info != p->SelectInfo && !r.collectionChosen) return false;
        for (const auto& row : p->Rows())
            if (row && row->entry && !row->entry->IsClear && (row->ShownButton() == "receive" || row->ShownButton() == "story"))
                return false;
        return true;
    }, [&r] {
        bool battles = false;
        for (const auto& row : MmCollections()->Rows())
            battles = battles || (row && row->entry && !row->entry->IsClear && row->ShownButton() == "battle");
        Say(std::string("mission-mail-road: no collection entry is left to claim") + (battles ? " but by a battle" : ""));
        r.collectionClaimed = true;
        r.buildsAtClaim = MmCollections()->Builds() - 1;  // the screen as shown is the settled one
    });
    HeadlessScript::Rule result{"result: close", {}, 16};
    result.when = [] { return MmResultUp() && UIStoreResultPopup::GetInst()->built; };
    result.act = [] { UIStoreResultPopup::GetInst()->OnCloseClick(); };
    HeadlessScript::Rule closeCollections{"collections: close", {}, 1};
    closeCollections.target = [&r] {
        UICollectionPopup* p = MmCollections();
        // A story entry's scene plays over the redrawn screen; its result comes when it ends.
        const bool redrawn = p && r.collectionClaimed && p->Builds() > r.buildsAtClaim && !MessageOpen() && !MmResultUp() &&
                             !Story::IsCutSceneOpen();
        return redrawn ? std::string("UICollectionPopup/btn_Exit") : std::string("-");
    };
    // The guide quest: the day's guide mission, then the day-complete reward it readies; each
    // result's close lights the final reward's pieces.
    HeadlessScript::Rule openGuide = TouchWhen("lobby: guide quest", [&r] { return r.step == 6 && !MmGuide() && InLobby(); },
                                               "obj_GuildeMission/Btn_GuideQuest");
    HeadlessScript::Rule claimGuide{"guide quest: collect a mission", {}, 2};
    claimGuide.target = [&r] {
        UI7Days_RewardPopup* p = MmGuide();
        if (r.step != 6 || !p || MessageOpen() || MmResultUp() || r.guideClaims >= 2 || !r.guideIconsRead) return std::string("-");
        const auto& rows = p->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && std::string(rows[i]->ShownState()) == "receive") {
                const bool day = rows[i]->data && rows[i]->data->type == EUtil::MissionType::GuideQuestDayComplete;
                return "UI7Days_RewardPopup/sv_Missions/grid_Mission/List_GuideMission_" + std::to_string(i) +
                       (day ? "/obj_Daily/btn_Receive_Day" : "/obj_Normal/btn_Receive");
            }
        return std::string("-");
    };
    // The day's rows and balloons are read first: each reward drawn as its item's icon.
    HeadlessScript::Rule guideIcons = StepWhen("guide quest: the reward icons", [&r] {
        UI7Days_RewardPopup* p = MmGuide();
        return r.step == 6 && p && !r.guideIconsRead && !MessageOpen() && !MmResultUp() && !p->Rows().empty();
    }, [&r] {
        r.guideIconsRead = true;
        UI7Days_RewardPopup* p = MmGuide();
        auto text = [](const UIListItem_Item* icon) {
            if (!icon || !icon->gameObject()->activeSelf() || !icon->Data()) return std::string("none");
            return std::to_string(static_cast<int32_t>(icon->Data()->ItemType)) + ":" + std::to_string(icon->Data()->ItemID) +
                   " x" + std::to_string(icon->Data()->FreeAmount);
        };
        std::string rows;
        for (const auto& row : p->Rows())
            if (row && row->data)
                rows += " " + std::to_string(row->ID) + "=" +
                        text(row->data->type == EUtil::MissionType::GuideQuestDayComplete ? row->obj_Reward_Day.get()
                                                                                          : row->obj_Reward.get());
        int32_t balloons = 0;
        for (const auto& b : p->DayRewardItems)
            if (b.obj_Balloon && b.obj_Balloon->activeSelf() && b.tr_DayRewardItem &&
                b.tr_DayRewardItem->GetComponentInChildren<UIListItem_Item>())
                ++balloons;
        int32_t dots = 0;
        for (const NotifyObject* dot : p->notifyObjects.Reddots)
            if (dot && dot->Reddot && dot->Reddot->activeSelf()) ++dots;
        Say("mission-mail-road: guide day " + std::to_string(p->currentSelectDay) + " rewards" + rows + "; " +
            std::to_string(balloons) + " day balloon icon(s), " + std::to_string(dots) + " of " +
            std::to_string(p->notifyObjects.Reddots.size()) + " day red dot(s) lit");
    });
    // An account that has collected the day's guide rewards before: nothing shows to collect.
    HeadlessScript::Rule noGuide = StepWhen("guide quest: none left to collect", [&r] {
        UI7Days_RewardPopup* p = MmGuide();
        if (r.step != 6 || !p || MessageOpen() || MmResultUp() || r.guideClaims >= 2 || r.guideNoneLeft || p->Rows().empty() || !r.guideIconsRead) return false;
        const auto& rows = p->Rows();
        return std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row && std::string(row->ShownState()) == "receive"; });
    }, [&r] {
        Say("mission-mail-road: no guide mission is left to collect (" + std::to_string(r.guideClaims) + " collected)");
        r.guideNoneLeft = true;
    });
    HeadlessScript::Rule closeGuide{"guide quest: close", {}, 1};
    closeGuide.target = [&r] {
        UI7Days_RewardPopup* p = MmGuide();
        const bool lit = p && p->FinalRewards[0].obj_FinalReward && p->FinalRewards[0].obj_FinalReward->activeSelf();
        const bool done = (r.guideClaims >= 2 && lit) || (p && r.guideNoneLeft);
        return r.step == 6 && done && !MessageOpen() && !MmResultUp() ? std::string("UI7Days_RewardPopup/btn_Exit") : std::string("-");
    };
    // The guide book through the album reply: the unit tab, then the spell tab.
    // The guide book is the more-menu's: the menu opens, then its guide book button.
    auto bookWanted = [&r] {
        return r.step == 7 && !MmBook() && !UIChInfoShowPopup::GetActive() && !UISpellInfoShowPopup::GetActive() &&
               !UIItemInfoPopup_Simple::GetActive() && !UIChattendanc1_Popup::GetActive() && !UILevelPassPopup::GetActive() &&
               !UIORUPopup::GetActive() && InLobby();
    };
    HeadlessScript::Rule bookMore =
        TouchWhen("lobby: more, for the guide book", [bookWanted] { return bookWanted() && !LobbyMoreMenuOpen(); }, "Btn_MoreOption/UnLock");
    HeadlessScript::Rule openBook =
        TouchWhen("lobby: guide book", [bookWanted] { return bookWanted() && LobbyMoreMenuOpen(); }, "MoreMenu/Btn_GuideBook/UnLock");
    // One rule walks the book: each stage touches what the player touches next.
    const auto bookDetail = [] {
        return UIChInfoShowPopup::GetActive() || UISpellInfoShowPopup::GetActive() || UIItemInfoPopup_Simple::GetActive();
    };
    const auto bookCell = [](UIGuideBookPopup& p) {
        return p.Cells().empty() ? std::string("-")
                                 : std::string("UIGuideBookPopup/sv3_GuideBook/grid_GuideBook/ListItem_Item_GuideBook_0/btn_Enter");
    };
    HeadlessScript::Rule bookWalk{"guide book: walk", {}, 14};
    bookWalk.target = [&r, bookDetail, bookCell]() -> std::string {
        UIGuideBookPopup* p = MmBook();
        if (r.step != 7 || MessageOpen()) return "-";
        using Tab = UIGuideBookPopup::GuideTabType;
        switch (r.book) {
            case 1: return UIChInfoShowPopup::GetActive() ? "UIChInfoShowPopup/btn_Exit" : "-";
            case 8: return UISpellInfoShowPopup::GetActive() ? "UISpellInfoShowPopup/btn_Exit" : "-";
            case 11: return UIItemInfoPopup_Simple::GetActive() ? "UIItemInfoPopup_Simple/btn_Exit" : "-";
            default: break;
        }
        if (!p || bookDetail()) return "-";
        switch (r.book) {
            case 0: return p->_currentTab == Tab::Unit ? bookCell(*p) : "-";
            case 2: return "UIGuideBookPopup/totalToggle_GuideBook/Rarity_1";
            case 3: return "UIGuideBookPopup/totalToggle_GuideBook/Rarity_0";
            case 4: return "UIGuideBookPopup/totalToggle_GuideBook/Have_1";
            case 5: return "UIGuideBookPopup/totalToggle_GuideBook/Have_0";
            case 6: return "UIGuideBookPopup/uToggleSpell";
            case 7: return p->_currentTab == Tab::Spell ? bookCell(*p) : "-";
            case 9: return "UIGuideBookPopup/uToggleItem";
            case 10: return p->_currentTab == Tab::Item ? bookCell(*p) : "-";
            case 12: return "UIGuideBookPopup/uToggleUnit";
            default: return "-";
        }
    };
    // A tab that lists nothing has no card to open: the road says so and goes on.
    HeadlessScript::Rule bookEmpty = StepWhen("guide book: a tab lists nothing", [&r, bookDetail] {
        UIGuideBookPopup* p = MmBook();
        return r.step == 7 && p && !bookDetail() && !MessageOpen() && p->Cells().empty() && (r.book == 0 || r.book == 7 || r.book == 10);
    }, [&r] {
        Say("mission-mail-road: the guide book's tab " + std::to_string(static_cast<int32_t>(MmBook()->_currentTab)) + " lists nothing");
        r.book += 2;
    });
    HeadlessScript::Rule closeBook{"guide book: close", {}, 1};
    closeBook.target = [&r, bookDetail] {
        UIGuideBookPopup* p = MmBook();
        return r.step == 7 && r.book >= 13 && p && !bookDetail() && !MessageOpen() &&
                       p->_currentTab == UIGuideBookPopup::GuideTabType::Unit
                   ? std::string("UIGuideBookPopup/btn_Exit")
                   : std::string("-");
    };
    // Contract attendance: a unit contracted, the progress shown, the contract cancelled, back to
    // the choice.
    // It is reached from the events screen: the contract event's panel and its go button.
    HeadlessScript::Rule openContract = TouchWhen("lobby: events, for the contract", [&r] {
        return r.step == 8 && !r.contractPanelUsed && !MmEvents() && !UIChattendanc1_Popup::GetActive() &&
               !UIChattendanc3_Popup::GetActive() && InLobby();
    }, "Btn_Event/UnLock");
    // The contract event is listed after the others, below the list's fold: the player scrolls
    // down to its row and touches it.
    auto contractRowWanted = [&r] {
        return r.step == 8 && MmContractRow() && !MmContractPanel() && !MessageOpen()
                   ? EventListRowPath(MmContractRow())
                   : std::string("-");
    };
    HeadlessScript::Rule contractEvent{"events: the contract event", {}, 1};
    contractEvent.target = contractRowWanted;
    HeadlessScript::Rule contractScroll =
        ScrollToRow("events: scroll down to the contract event", contractRowWanted, "UIEvent/sv_EventList", 240);
    HeadlessScript::Rule contractGo{"contract event: go to the contract", {}, 1};
    contractGo.target = [&r] {
        return r.step == 8 && MmContractPanel() && !MessageOpen()
                   ? std::string("UIEvent/tr_EventPackage/ListItem_EventPackage_Type10/btn_GoContract")
                   : std::string("-");
    };
    // Before the contract the player looks the units over: the first job's tab, all jobs again,
    // then the chosen unit's card touched (the choice stays on it).
    const auto choice = [] { return UIChattendanc1_Popup::GetActive() ? UIChattendanc1_Popup::GetInst() : nullptr; };
    const auto chosenCard = [choice]() -> std::string {
        UIChattendanc1_Popup* p = choice();
        if (!p || !p->selectInfo) return std::string();
        const std::string path = "UIChattendanc1_Popup/grid_Units/Card_" + std::to_string(p->selectInfo->EventID) + "_" +
                                 std::to_string(p->selectInfo->Seq);
        return engine::ui::UIDriver::FindShowing(path) ? path : std::string();
    };
    const auto shownCards = [choice] {
        UIChattendanc1_Popup* p = choice();
        size_t n = 0;
        if (p)
            for (const auto& c : p->cards) n += c && c->activeSelf() ? 1 : 0;
        return std::to_string(n);
    };
    HeadlessScript::Rule contractLook{"contract: look over the units", {}, 3};
    contractLook.target = [&r, choice, chosenCard] {
        if (r.step != 8 || r.contractStarted || !choice() || MessageOpen()) return std::string("-");
        if (r.contractPick == 0) return std::string("UIChattendanc1_Popup/totalToggle_Unit/Job_1");
        if (r.contractPick == 1 && choice()->jobFilter == 0) return std::string("UIChattendanc1_Popup/totalToggle_Unit/Job_0");
        if (r.contractPick == 2 && choice()->jobFilter == -1 && !chosenCard().empty()) return chosenCard();
        return std::string("-");
    };
    HeadlessScript::Rule contractNoCard = StepWhen("contract: no unit card to touch", [&r, choice, chosenCard] {
        return r.step == 8 && r.contractPick == 2 && choice() && choice()->jobFilter == -1 && chosenCard().empty() && !MessageOpen();
    }, [&r] {
        Say("mission-mail-road: the contract's choice shows no chosen unit's card to touch");
        r.contractPick = 4;
    });
    HeadlessScript::Rule contractChosen = StepWhen("contract: the unit chosen", [&r, choice] {
        return r.step == 8 && r.contractPick == 3 && choice() && !MessageOpen();
    }, [&r, choice, shownCards] {
        Say("mission-mail-road: the contract's card touched, unit " + std::to_string(choice()->selectUnit) + " chosen, " + shownCards() +
            " cards shown");
        r.contractPick = 4;
    });
    // A refused start: its message is answered by the login road's notice rule, and the unit is
    // contracted again on the same popup.
    HeadlessScript::Rule contractStart{"contract: contract a unit", {}, 2};
    contractStart.target = [&r] {
        return r.step == 8 && !r.contractStarted && r.contractPick >= 4 && UIChattendanc1_Popup::GetActive() && !MessageOpen()
                   ? std::string("UIChattendanc1_Popup/obj_ContractBtn")
                   : std::string("-");
    };
    HeadlessScript::Rule contractYes{"contract: yes", {}, 2};
    contractYes.target = [&r] { return r.step == 8 && MessageOpen() ? std::string("UICommonPopup/twoConfirm/btn_Ok") : std::string("-"); };
    HeadlessScript::Rule contractCancel{"contract: cancel", {}, 1};
    contractCancel.target = [&r] {
        UIChattendanc3_Popup* p = UIChattendanc3_Popup::GetActive() ? UIChattendanc3_Popup::GetInst() : nullptr;
        return r.step == 8 && r.contractStarted && !r.contractCancelled && p && p->obj_Cancel && p->obj_Cancel->activeSelf() && !MessageOpen()
                   ? std::string("UIChattendanc3_Popup/obj_Cancel")
                   : std::string("-");
    };
    // Back on the choice, the chosen unit's rating board is looked at and closed.
    auto ratingBoard = [] { return UICharMarkingPopup::GetActive() ? UICharMarkingPopup::GetInst() : nullptr; };
    HeadlessScript::Rule contractBoard{"contract: the unit's rating board", {}, 1};
    contractBoard.target = [&r, ratingBoard] {
        return r.step == 8 && r.contractCancelled && !r.contractBoardAsked && UIChattendanc1_Popup::GetActive() &&
                       !UIChattendanc3_Popup::GetActive() && !ratingBoard() && !MessageOpen()
                   ? std::string("UIChattendanc1_Popup/btn_UnitRanking")
                   : std::string("-");
    };
    // On the board the player reads the posts: the order list opened and the newest chosen, the
    // first post liked and unliked again (the board as it was), then a post of its own typed and
    // registered. A board with no post says so and goes on.
    const auto boardIdle = [&r, ratingBoard] {
        return r.step == 8 && r.contractBoardAsked && !r.contractBoardSeen && ratingBoard() && !MessageOpen();
    };
    const auto firstPost = [ratingBoard]() -> UIListItem_CharMarkData* {
        UICharMarkingPopup* p = ratingBoard();
        return p && !p->Posts().empty() ? p->Posts().front() : nullptr;
    };
    const auto shownObj = [](const engine::Ref<engine::GameObject>& g) { return g && g->activeInHierarchy(); };
    HeadlessScript::Rule boardWalk{"rating board: read the posts", {}, 4};
    boardWalk.target = [&r, boardIdle, firstPost, shownObj]() -> std::string {
        if (!boardIdle()) return "-";
        UIListItem_CharMarkData* post = firstPost();
        const std::string row = post ? "UICharMarkingPopup/uBoardScrollView/grid/" + post->gameObject()->name() + "/" : std::string();
        switch (r.board) {
            case 0: return "UICharMarkingPopup/uToggle";
            case 1: return "UICharMarkingPopup/uToggle/toggleSet/Order_0";
            case 2: return post && shownObj(post->uLikeBtnDis) && !MmBoard()->IsLoading() ? row + "uLikeBtnDis" : "-";
            case 3: return post && shownObj(post->uLikeBtn) ? row + "uLikeBtn" : "-";
            default: return "-";
        }
    };
    HeadlessScript::Rule boardNoPost = StepWhen("rating board: no post to like", [&r, boardIdle, firstPost] {
        return boardIdle() && r.board == 2 && !MmBoard()->IsLoading() && firstPost() == nullptr;
    }, [&r] {
        Say("mission-mail-road: the rating board lists no post to like");
        r.board = 4;
    });
    HeadlessScript::Rule boardType = StepWhen("rating board: type a post", [&r, boardIdle, firstPost, shownObj] {
        UIListItem_CharMarkData* post = firstPost();
        return boardIdle() && r.board == 4 && (!post || shownObj(post->uLikeBtnDis));
    }, [&r] {
        UICharMarkingPopup* p = MmBoard();
        if (p->uEvaluationBoardInput) engine::ui::UIDriver::Type(p->uEvaluationBoardInput.get(), "A steady front line");
        r.board = 5;
    });
    HeadlessScript::Rule boardPost{"rating board: register the post", {}, 1};
    boardPost.target = [&r, boardIdle, shownObj] {
        return boardIdle() && r.board == 5 && shownObj(MmBoard()->uEvaluationBoardBtn) ? std::string("UICharMarkingPopup/btn_Post")
                                                                                          : std::string("-");
    };
    HeadlessScript::Rule contractBoardClose{"contract: close the rating board", {}, 1};
    contractBoardClose.target = [&r, ratingBoard] {
        return r.step == 8 && r.contractBoardAsked && !r.contractBoardSeen && ratingBoard() && !MessageOpen() &&
                       (r.board >= 6 || (r.board == 5 && !(ratingBoard()->uEvaluationBoardBtn && ratingBoard()->uEvaluationBoardBtn->activeInHierarchy()))) &&
                       !ratingBoard()->IsLoading()
                   ? std::string("UICharMarkingPopup/btn_Close")
                   : std::string("-");
    };
    HeadlessScript::Rule contractClose{"contract: close", {}, 1};
    contractClose.target = [&r] {
        return r.step == 8 && r.contractCancelled && r.contractBoardSeen && UIChattendanc1_Popup::GetActive() &&
                       !UIChattendanc3_Popup::GetActive() && !UICharMarkingPopup::GetActive() && !MessageOpen()
                   ? std::string("UIChattendanc1_Popup/btn_Exit")
                   : std::string("-");
    };
    // The level pass: the third pass's tab, one reached step's free reward.
    auto levelPass = [] { return UILevelPassPopup::GetActive() ? UILevelPassPopup::GetInst() : nullptr; };
    HeadlessScript::Rule openLevelPass = TouchWhen("lobby: level pass", [&r, levelPass] {
        return r.step == 9 && !levelPass() && InLobby();
    }, "Btn_LevelPassOne/UnLock");
    HeadlessScript::Rule levelTab{"level pass: the third pass", {}, 1};
    levelTab.target = [&r, levelPass] {
        UILevelPassPopup* p = levelPass();
        return r.step == 9 && p && p->bType != 2 && !MessageOpen() ? std::string("UILevelPassPopup/gToggles/Tab_2") : std::string("-");
    };
    // After the claim, a highlighted reward on top moves the list to its step.
    HeadlessScript::Rule levelHighlight{"level pass: a highlighted reward", {}, 1};
    levelHighlight.target = [&r, levelPass] {
        UILevelPassPopup* p = levelPass();
        const bool collected = p && p->selectItem && p->selectItem->topState == PassRewardState::AlreadyReward;
        const bool ready = r.step == 9 && p && p->bType == 2 && r.levelClaimed && collected && !r.levelHighlighted &&
                           p->HighlightedStep(0) > 0 && !MessageOpen() && !MmResultUp();
        return ready ? std::string("UILevelPassPopup/tReward_0/UIListItem_Item/enterBtn") : std::string("-");
    };
    HeadlessScript::Rule levelFocused{"level pass: moved to the step", {}, 1};
    levelFocused.when = [&r, levelPass] {
        UILevelPassPopup* p = levelPass();
        return r.step == 9 && p && p->bType == 2 && r.levelHighlighted && p->Focused() >= 0;
    };
    levelFocused.act = [levelPass] {
        UILevelPassPopup* p = levelPass();
        std::string steps;
        for (int32_t i = 0; i < UILevelPassPopup::kRewardSlots; ++i)
            if (p->HighlightedStep(i) > 0) steps += (steps.empty() ? "" : ",") + std::to_string(p->HighlightedStep(i));
        Say("mission-mail-road: level pass highlights steps " + steps + ", the list moved to step " + std::to_string(p->Focused()));
    };
    HeadlessScript::Rule levelClaim{"level pass: collect a step", {}, 1};
    levelClaim.target = [&r, levelPass] {
        UILevelPassPopup* p = levelPass();
        if (r.step != 9 || !p || p->bType != 2 || r.levelClaimed || MessageOpen()) return std::string("-");
        const auto& rows = p->Rows();
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i] && rows[i]->topState == PassRewardState::Enable)
                return "UILevelPassPopup/sv_Rewards/sg_grid/ListItem_LevelPassItem_" + std::to_string(i) + "/topItem";
        return std::string("-");
    };
    // An account that has collected every reached step before: the tab shows none to collect.
    HeadlessScript::Rule noLevel = StepWhen("level pass: none left to collect", [&r, levelPass] {
        UILevelPassPopup* p = levelPass();
        if (r.step != 9 || !p || p->bType != 2 || r.levelClaimed || r.levelNoneLeft || MessageOpen() || MmResultUp() || p->Rows().empty())
            return false;
        const auto& rows = p->Rows();
        return std::none_of(rows.begin(), rows.end(), [](const auto& row) { return row && row->topState == PassRewardState::Enable; });
    }, [&r] {
        Say("mission-mail-road: no level pass step is left to collect");
        r.levelNoneLeft = true;
    });
    HeadlessScript::Rule levelNoneClose{"level pass: nothing to collect, close", {}, 1};
    levelNoneClose.target = [&r, levelPass] {
        return r.step == 9 && r.levelNoneLeft && levelPass() && !MessageOpen() && !MmResultUp() ? std::string("UILevelPassPopup/btn_Exit")
                                                                                            : std::string("-");
    };
    HeadlessScript::Rule levelClose{"level pass: close", {}, 1};
    levelClose.target = [&r, levelPass] {
        UILevelPassPopup* p = levelPass();
        bool collected = false;
        if (p && p->selectItem) collected = p->selectItem->topState == PassRewardState::AlreadyReward;
        return r.step == 9 && r.levelClaimed && collected && r.levelHighlighted && !MessageOpen() && !MmResultUp()
                   ? std::string("UILevelPassPopup/btn_Exit")
                                                                                          : std::string("-");
    };
    // Sponsor codes: an influencer chosen, its code registered, then cancelled.
    auto oru = [] { return UIORUPopup::GetActive() ? UIORUPopup::GetInst() : nullptr; };
    // The sponsor codes are the more-menu's: the menu opens, then its button.
    auto oruWanted = [&r, oru] { return r.step == 10 && !oru() && InLobby(); };
    HeadlessScript::Rule oruMore =
        TouchWhen("lobby: more, for the sponsor codes", [oruWanted] { return oruWanted() && !LobbyMoreMenuOpen(); }, "Btn_MoreOption/UnLock");
    HeadlessScript::Rule openOru =
        TouchWhen("lobby: sponsor codes", [oruWanted] { return oruWanted() && LobbyMoreMenuOpen(); }, "MoreMenu/Btn_WithOru/UnLock");
    HeadlessScript::Rule oruSelect{"sponsor codes: an influencer", {}, 1};
    oruSelect.target = [&r, oru] {
        UIORUPopup* p = oru();
        return r.step == 10 && p && !r.oruSelected && !p->Rows().empty() && !MessageOpen()
                   ? std::string("UIORUPopup/svView_InfluencerList/grid_List/ListItem_InfluencerComment_0/btn_Select")
                   : std::string("-");
    };
    HeadlessScript::Rule oruRegister{"sponsor codes: register", {}, 1};
    oruRegister.target = [&r, oru] {
        UIORUPopup* p = oru();
        return r.step == 10 && p && r.oruSelected && !p->myOru && !r.oruCancelled && !UIOruInputCodePopup::GetActive() &&
                       p->btn_SponsorCodeRegister->activeSelf() && !MessageOpen()
                   ? std::string("UIORUPopup/btn_SponsorCodeRegister")
                   : std::string("-");
    };
    HeadlessScript::Rule oruCode{"sponsor codes: type the code", {}, 1};
    oruCode.when = [&r] { return r.step == 10 && UIOruInputCodePopup::GetActive(); };
    oruCode.act = [] {
        UIOruInputCodePopup* input = UIOruInputCodePopup::GetInst();
        if (input && input->input_Code) engine::ui::UIDriver::Type(input->input_Code.get(), "ONE100");
    };
    HeadlessScript::Rule oruConfirm = TouchWhen("sponsor codes: confirm the code", [&r] {
        UIOruInputCodePopup* input = UIOruInputCodePopup::GetActive() ? UIOruInputCodePopup::GetInst() : nullptr;
        return r.step == 10 && input && input->input_Code && input->input_Code->value() == "ONE100" && !MessageOpen();
    }, "UIOruInputCodePopup/btn_Confirm");
    HeadlessScript::Rule oruCancel{"sponsor codes: cancel", {}, 1};
    oruCancel.target = [&r, oru] {
        UIORUPopup* p = oru();
        return r.step == 10 && p && p->myOru && p->btn_SponsorCodeRegisterCancel->activeSelf() && !MessageOpen()
                   ? std::string("UIORUPopup/btn_SponsorCodeRegisterCancel")
                   : std::string("-");
    };
    HeadlessScript::Rule oruClose{"sponsor codes: close", {}, 1};
    oruClose.target = [&r, oru] {
        UIORUPopup* p = oru();
        return r.step == 10 && p && r.oruCancelled && !p->myOru && !MessageOpen() ? std::string("UIORUPopup/btn_Exit") : std::string("-");
    };
    s.beforeClick = [&r](const std::string& rule) {
        if (rule == "lobby: missions") {
            r.step = 1;
            r.gemsBefore = PlayerCurrency(EUtil::CurrencyType::Gem);
            r.goldBefore = PlayerCurrency(EUtil::CurrencyType::Gold);
        }
        if (rule == "lobby: mail box") r.step = 5;
        if (rule == "lobby: season pass") r.step = 2;
        if (rule == "more: collections") r.step = 3;
        if (rule == "sponsor codes: an influencer") r.oruSelected = true;
        if (rule == "sponsor codes: cancel") r.oruCancelled = true;
        if (rule == "sponsor codes: close") r.step = 4;
        if (rule == "level pass: collect a step") r.levelClaimed = true;
        if (rule == "level pass: a highlighted reward") r.levelHighlighted = true;
        if (rule == "level pass: close" || rule == "level pass: nothing to collect, close") r.step = 10;
        if (rule == "contract event: go to the contract") {
            r.contractPanelUsed = true;
            UIListItem_EventPackage_Type10* p = MmContractPanel();
            std::string units;
            if (p)
                for (const auto& card : p->com_Units)
                    if (card && card->gameObject()->activeSelf())
                        units += (units.empty() ? "" : ",") + std::to_string(card->unit);
            Say("mission-mail-road: the contract event's panel shows units " + units);
        }
        if (rule == "contract: contract a unit") {
            if (!r.contractStarted && !r.contractRefused)
                Say("mission-mail-road: the unit on offer says " + MmTouchVoice());
            r.contractStarted = true;
        }
        if (rule == "notice: ok" && r.step == 8 && r.contractStarted && !r.contractCancelled && UIChattendanc1_Popup::GetActive() &&
            !UIChattendanc3_Popup::GetActive()) {
            Say("mission-mail-road: the contract was refused: " + ScreenTexts("UICommonPopup"));
            r.contractRefused = true;
            r.contractStarted = false;
        }
        if (rule == "contract: cancel") {
            r.contractCancelled = true;
            UIChattendanc3_Popup* p = UIChattendanc3_Popup::GetInst();
            const bool shown = p && p->tr_Unit && p->tr_Unit->transform()->childCount() > 0;
            Say(std::string("mission-mail-road: the contracted unit's figure ") +
                (shown ? p->tr_Unit->transform()->GetChild(0)->gameObject()->name() : std::string("missing")));
        }
        if (rule == "contract: the unit's rating board") r.contractBoardAsked = true;
        if (rule == "rating board: read the posts") {
            UICharMarkingPopup* p = MmBoard();
            const auto& posts = p->Posts();
            const std::string likes = posts.empty() || !posts.front()->uLikeCountDis ? std::string() : LabelText(posts.front()->uLikeCountDis.get());
            if (r.board == 1) Say("mission-mail-road: the rating board's order list opened, the newest chosen");
            if (r.board == 2) Say("mission-mail-road: the first post liked (its count \"" + likes + "\")");
            if (r.board == 3)
                Say("mission-mail-road: the like shows \"" + (posts.empty() || !posts.front()->uLikeCount ? std::string() : LabelText(posts.front()->uLikeCount.get())) +
                    "\", unliked again");
            ++r.board;
        }
        if (rule == "rating board: register the post") {
            Say("mission-mail-road: the rating board's own post registered");
            r.board = 6;
        }
        // A refused like or unlike: the same touch again.
        if (rule == "notice: ok" && r.step == 8 && MmBoard() && (r.board == 3 || r.board == 4)) {
            Say("mission-mail-road: the " + std::string(r.board == 3 ? "like" : "unlike") + " was refused: " + ScreenTexts("UICommonPopup"));
            --r.board;
        }
        if (rule == "contract: close the rating board") {
            r.contractBoardSeen = true;
            UICharMarkingPopup* p = UICharMarkingPopup::GetInst();
            Say("mission-mail-road: the rating board of unit " + std::to_string(p ? p->UnitId() : 0) + " shows " +
                (p && p->uAverageLabel ? p->uAverageLabel->text() : std::string("no average")));
        }
        // A unit without a board: the refusal's message answered, the choice closes.
        if (rule == "notice: ok" && r.step == 8 && r.contractBoardAsked && !r.contractBoardSeen && !UICharMarkingPopup::GetActive()) {
            Say("mission-mail-road: the rating board was refused: " + ScreenTexts("UICommonPopup"));
            r.contractBoardSeen = true;
        }
        if (rule == "contract: close") r.step = 9;
        if (rule == "guide book: close") r.step = 8;
        if (rule == "guide book: walk") {
            UIGuideBookPopup* p = MmBook();
            const auto shown = [p] { return p ? std::to_string(p->Cells().size()) : std::string("0"); };
            if (r.book == 0 || r.book == 7 || r.book == 10) {
                const auto& first = p ? p->Cells().front() : nullptr;
                r.bookCard = first ? LabelText(first->label_Name.get()) : std::string();
                Say("mission-mail-road: the guide book's tab " + std::to_string(p ? static_cast<int32_t>(p->_currentTab) : -1) +
                    " lists " + shown() + " card(s); the first, \"" + r.bookCard + "\", opened");
            }
            if (r.book == 1 || r.book == 8 || r.book == 11) Say("mission-mail-road: the details of \"" + r.bookCard + "\" closed");
            if (r.book >= 2 && r.book <= 5) Say("mission-mail-road: the guide book lists " + shown() + " card(s) before filter " + std::to_string(r.book - 1));
            ++r.book;
        }
        if (rule == "guide quest: collect a mission") ++r.guideClaims;
        if (rule == "guide quest: close") r.step = 7;
        if (rule == "missions: collect a daily mission" && MmMissions()) {
            r.missionClaimed = true;
            r.missionPhase = 1;
            r.buildsAtClaim = MmMissions()->Builds();
        }
        if ((rule == "missions: receive all" || rule == "missions: a point box") && MmMissions()) {
            r.missionPhase = rule == "missions: receive all" ? 2 : 3;
            r.buildsAtClaim = MmMissions()->Builds();
        }
        if (rule == "mail box: a mail") r.mailChosen = true;
        if (rule == "mail box: close") r.mailClosed = true;
        if (rule == "mail box: the next tab" || rule == "mail box: close") {
            UIMailBox_Popup* box = MmMailBox();
            const int32_t next = MmNextLitTab(*box);
            const std::string then = next < 0 ? ", the box closed" : ", tab " + std::to_string(next) + " looked at";
            r.lastTabLooked = next;
            if (r.mailChosen) {
                r.mailChosen = false;
                ++r.tabsTaken;
                Say("mission-mail-road: mail tab " + std::to_string(box->Category()) + " taken" + then);
            } else {
                // Leaving the first tab with no advertisement mail on it: the box holds none.
                if (box->Category() == 0 && !r.noAd && !MmAdAnswered()) {
                    r.noAd = true;
                    Say("mission-mail-road: the box holds no advertisement mail to take");
                }
                Say("mission-mail-road: " + MmTabLeftEmpty(*box) + then);
            }
        }
        if (rule == "mail box: nothing left to receive, close") {
            if (MmTabLit(*MmMailBox(), MmMailBox()->Category())) Say("mission-mail-road: " + MmTabLeftEmpty(*MmMailBox()));
            Say("mission-mail-road: the mail box holds nothing left to receive");
            r.mailClosed = true;
        }
        if (rule == "season pass: collect a level" && MmPass()) {
            r.passClaimed = true;
            r.buildsAtClaim = MmPass()->Builds();
        }
        if (rule == "season pass: a highlighted reward") r.passHighlighted = true;
        if (rule == "season pass: buy a level" && MmPass()) {
            r.passBuy = 1;
            r.passLevelBefore = LabelText(MmPass()->uLevel.get());
        }
        if (rule == "season pass: close" && MmPass()) {
            std::string levels;
            for (int32_t i = 0; i < UISeasonPassPopup::kRewardSlots; ++i)
                if (MmPass()->HighlightedLevel(i) > 0) levels += (levels.empty() ? "" : ",") + std::to_string(MmPass()->HighlightedLevel(i));
            Say("mission-mail-road: season pass highlights levels " + levels + ", the list moved to level " +
                std::to_string(MmPass()->Focused()));
        }
        if (rule == "season pass: nothing to collect, close")
            Say("mission-mail-road: the season pass has no level left to collect");
        if (rule == "collections: choose one with a claim") r.collectionChosen = true;
        if (rule == "collections: claim an entry" && MmCollections()) {
            r.collectionClaimed = true;
            r.buildsAtClaim = MmCollections()->Builds();
        }
        if (rule == "notice: ok" && r.passBuy == 2) r.passRefusal = ScreenTexts("UICommonPopup");
        if (rule == "notice: ok" && r.step == 3 && r.collectionClaimed && MmCollections() &&
            MmCollections()->Builds() == r.buildsAtClaim) {
            Say("mission-mail-road: the claim was refused: " + ScreenTexts("UICommonPopup"));
            r.collectionRefused = true;
            r.collectionClaimed = false;
        }
        if (rule == "collections: close") r.step = 6;
    };
    BeforeTouch(s, "contract: look over the units", [&r, choice, shownCards] {
        UIChattendanc1_Popup* p = choice();
        if (r.contractPick == 1)
            Say("mission-mail-road: the contract's job tab \"" + LabelText(p->label_Jobs[1].get()) + "\" shows " + shownCards() + " cards");
        else if (r.contractPick == 2)
            Say("mission-mail-road: the contract's tab \"" + LabelText(p->label_Jobs[0].get()) + "\" shows " + shownCards() + " cards again");
        ++r.contractPick;
    });
    s.rules.insert(s.rules.end(), {openMissions, claimMission, noMission, allMissions, pointBox, closeMissions, openMail, adRow, watch, noAd,
                                   mailRow, receiveMail, expiredMail, allMail, closeMail, nextTab, emptyMail, openPass, passScroll, claimPass, passHighlight, buyPassLevel, noPassLevel, passPrice, passBought, passNotBought, closePass, closeDonePass, openCollections[0], openCollections[1],
                                   chooseCollection, claimCollection, noCollection, result, closeCollections, openGuide, guideIcons, claimGuide, noGuide, closeGuide, bookMore, openBook, bookWalk, bookEmpty, closeBook, openContract, contractEvent, contractScroll, contractGo, contractLook, contractNoCard, contractChosen, contractStart,
                                   contractYes, contractCancel, contractBoard, boardWalk, boardNoPost, boardType, boardPost, contractBoardClose, contractClose, openLevelPass, levelTab, levelHighlight, levelFocused, levelClaim,
                                   noLevel, levelNoneClose, levelClose, oruMore, openOru, oruSelect, oruRegister, oruCode, oruConfirm, oruCancel, oruClose});
    // The claimed story entry's scene, read through line by line.
    const auto storyRules = StoryRules(false);
    s.rules.insert(s.rules.end(), storyRules.begin(), storyRules.end());
    s.goal = [&r] { return r.step == 4 && !MmCollections() && !MmGuide() && !MmBook() && !UIChattendanc1_Popup::GetActive() && !UILevelPassPopup::GetActive() &&
                            !UIORUPopup::GetActive() && InLobby(); };
    s.goalText = "back in the lobby after the missions, the mail box, the season pass, the collections, the guide quest, the guide book, the contract, the level pass and the sponsor codes";
    s.goalReport = [&r] {
        return LobbyReport() + "; gems " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gem)) + " (was " +
               std::to_string(r.gemsBefore) + "); gold " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Gold)) + " (was " +
               std::to_string(r.goldBefore) + ")" + (r.collectionRefused ? "; a refused claim was made again" : "") + "; guide rewards " + std::to_string(r.guideClaims) +
               (r.contractRefused ? "; a refused contract was made again" : "");
    };
    return s;
}

}  // namespace RoadKit
