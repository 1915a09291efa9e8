#include "roads/kit/RoadKit.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleTurn.h"
#include "battle/hud/UIPhaseExplain.h"
#include "battle/realtime/frame/FreeBattleScene.h"
#include "battle/realtime/frame/CFunc_FreeBattle.h"
#include "battle/scene/BattleScene.h"
#include "flow/Managers.h"
#include "core/CFunc.h"
#include "core/Prompts.h"
#include "data/BundleDownload.h"
#include "screens/startup/account/UISelectServerPopup.h"
#include "state/LoginRecords.h"
#include "flow/StageManager.h"
#include "roads/WindowBattlePlayer.h"
#include "enums/SystemEnums.h"
#include "diagnostics/Debug.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/render/Screenshots.h"
#include "engine/render/WindowHost.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UIScrollView.h"
#include "engine/Texture.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/adventure/UIStorymodePopup.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/adventure/WorldMapWidgets.h"
#include "screens/arena/ArenaHub.h"
#include "screens/battle_result/UIPVPMathing.h"
#include "screens/arena/UIArena_Tower.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "ui/framework/UIScrollView3.h"
#include "screens/shop/ShopUi.h"
#include "state/ArenaRecords.h"
#include "state/ArenaOpponents.h"
#include "screens/adventure/UIWorldMap_Story.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/formation/FormationEntry.h"
#include "engine/ui/UITweener.h"
#include "screens/formation/UIFormation.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/pve/UIDailyDungeon.h"
#include "screens/pve/UIDispatch.h"
#include "screens/pve/UIDispatchDetail.h"
#include "screens/shop/cash/UIStore_Cash.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/summon/UISummonPopup.h"
#include "state/SummonRecords.h"
#include "state/ShopRecords.h"
#include "engine/host/SdkStandIn.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "net/EconomyRequests.h"
#include "state/Unitinfo.h"
#include "screens/pve/UITower.h"
#include "screens/pve/UISymbolTower.h"
#include "screens/pve/UIWeeklyDungeon.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/missions/UIAllmissionPopup.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/events/EventPanels.h"
#include "screens/guild/GuildUi.h"
#include "screens/guild/UIGuildAttendance.h"
#include "screens/guild/UIGuildDonation.h"
#include "screens/guild/UIGuildCreation.h"
#include "screens/guild/UIGuildMainPopup.h"
#include "screens/guild/UIGuildSearch.h"
#include "screens/guild/UIGuildSettings.h"
#include "ui/framework/UILoadingPopup.h"
#include "screens/units/UIUnitList.h"
#include "state/EquipmentItem.h"
#include "state/UnitStat.h"
#include "platform/SDKManager.h"
#include "state/MailNoticeRecords.h"
#include "state/DungeonRecords.h"
#include "state/PassAttendanceRecords.h"
#include "state/BattleStartRecords.h"
#include "state/GuildRecords.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/StateLinks.h"
#include "net/SocketRequests.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "enums/ContentEnums.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "story/UICutScene.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialPopups.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINetworkPopup.h"

namespace RoadKit {

// A message still open on arrival is answered first, so that the log shows what it said.
bool MessageOpen() {
    return UICommonPopup::GetActive() || UICommon2Popup::GetActive() || UINetworkPopup::GetActive() ||
           UIEnterPopup::GetActive();
}

// The script's lines are written whatever the debug-log setting: they are the run's record.
void Say(const std::string& line) {
    engine::EngineLog::Write(engine::LogType::Log, "script " + line);
}

// The lobby group has nothing left to play: no lobby step on screen or waiting.
bool LobbyQueuePlayedOut() {
    EventManager* events = Managers::I() ? Managers::I()->EventMgr() : nullptr;
    if (!events) return false;
    const auto current = events->CurrentEvent_();
    if (current && current->ActiveSceneType == CustomEventActiveSceneType::Lobby) return false;
    const CustomEventActiveSceneType lobby[] = {CustomEventActiveSceneType::Lobby};
    return !events->ContainEvent(std::span<const CustomEventActiveSceneType>(lobby));
}

bool InLobby() {
    Managers* managers = Managers::I();
    StageManager* stage = managers ? managers->StageMgr() : nullptr;
    return stage && stage->CurrentSceneType() == EUtil::SceneType::Lobby && !stage->IsSceneLoading() &&
           !MessageOpen() && !UIStoreResultPopup::GetActive() && UIHud_Lobby::Get() && UIHud_Lobby::Get()->IsSet() &&
           LobbyQueuePlayedOut();
}

// What the lobby HUD shows, for the road's log.
std::string LobbyReport() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    if (!hud) return {};
    auto text = [](const engine::Ref<engine::ui::UILabel>& label) {
        return label.get() ? "\"" + label->text() + "\"" : std::string("-");
    };
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); };
    return "lobby HUD: name " + text(hud->uName) + " gold " + text(hud->uGold) + " gems " + text(hud->uGem) +
           " arena points " + text(hud->uArenaPoint) + " portrait " +
           (hud->uPortraitTex.get() && hud->uPortraitTex->mainTexture ? "\"" + hud->uPortraitTex->mainTexture->name + "\""
                                                                      : std::string("-")) +
           " mail badge " +
           (shown(hud->MailReddot) ? "on" : "off") + "; lobby queue played out";
}

// What the lobby's top, bottom and left bars show.
std::string BarsReport() {
    auto text = [](const engine::Ref<engine::ui::UILabel>& label) {
        return label.get() ? "\"" + label->text() + "\"" : std::string("-");
    };
    auto shown = [](const engine::Ref<engine::GameObject>& go) { return go.get() && go->activeSelf(); };
    std::string bars;
    if (UITop* top = UITop::GetInst())
        bars += "; top bar: name " + text(top->label_NickName) + " level " + text(top->label_UserLevel) + " gold " +
                text(top->label_Gold) + " gems " + text(top->label_Cash) + " trophies " + text(top->label_Trophy);
    if (UIDown* down = UIDown::GetInst())
        bars += "; bottom bar: medals " + (shown(down->medalDis) ? std::string("none") : text(down->label_MedalCount)) +
                " box bubble " + (shown(down->notice_Box) ? "on" : "off");
    if (UILeft* left = UILeft::GetInst())
        bars += std::string("; left bar: mail mark ") + (shown(left->messageNewMark) ? "on" : "off") +
                " mission mark " + (shown(left->MissionNew) ? "on" : "off");
    return bars;
}

// The close button of the popup the lobby's queue shows now, by the queue step's kind: the
// attendance (its own rule), the contract attendance, the first-payment offer, the notice
// board, the guide quests of a new day, a level-up, an event's exchange result, a condition
// offer. Empty while no such step is current: a road's own visit to the same screen is its own.
// The close buttons of the popups the lobby's queue shows, each touched while its popup is the
// queue's current step (asked only once one of them shows).
HeadlessScript::Rule QueuedPopupCloseRule() {
    HeadlessScript::Rule r{std::string(kQueuedPopupRule),
                           {"UIChattendanc3_Popup/btn_Exit", "UIFirstPaid_Popup/btn_Exit", "UICommonNoticePopup/btn_Exit",
                            "UI7Days_RewardPopup/btn_Exit", "UILevelUp_PopUp/rewardBtn", "UIEventFinish1Popup/btn_Exit",
                            "UIStoreConditionPackagePopup/btn_Exit"},
                           20};
    r.gate = [](std::string_view target) { return QueuedPopupClose() == target; };
    return r;
}

std::string QueuedPopupClose() {
    EventManager* events = qoDB::StateLinks::Events();
    const std::shared_ptr<CustomEvent> step = events ? events->CurrentEvent_() : nullptr;
    const CustomEvent* e = step.get();
    if (!e) return {};
    if (dynamic_cast<const ContractAttendanceEvent*>(e)) return "UIChattendanc3_Popup/btn_Exit";
    if (dynamic_cast<const FirstPaymentEvent*>(e)) return "UIFirstPaid_Popup/btn_Exit";
    if (dynamic_cast<const NoticeEvent*>(e)) return "UICommonNoticePopup/btn_Exit";
    if (dynamic_cast<const GuideQuestEvent*>(e)) return "UI7Days_RewardPopup/btn_Exit";
    if (dynamic_cast<const LevelUpEvent*>(e)) return "UILevelUp_PopUp/rewardBtn";
    if (dynamic_cast<const CollectExchangeCompletePopupEvent*>(e)) return "UIEventFinish1Popup/btn_Exit";
    if (dynamic_cast<const ConditionCompletePopupEvent*>(e)) return "UIStoreConditionPackagePopup/btn_Exit";
    return {};
}

namespace {
// The active objects named "UI..." below go (a screen or a popup; what lies inside one is its
// own), a few levels down.
void ShownScreens(const engine::GameObject& go, int32_t depth, std::vector<std::string>& names) {
    for (const auto& child : go.children()) {
        if (!child || !child->activeInHierarchy()) continue;
        if (child->name().rfind("UI", 0) == 0 && child->name() != "UI Root")
            names.push_back(child->name());
        else if (depth > 0)
            ShownScreens(*child, depth - 1, names);
    }
}
}  // namespace

void QueuedPopupRuleLast(HeadlessScript::Script& s) {
    auto at = std::find_if(s.rules.begin(), s.rules.end(), [](const HeadlessScript::Rule& r) { return r.name == kQueuedPopupRule; });
    if (at != s.rules.end()) std::rotate(at, at + 1, s.rules.end());
}

std::string OnScreen() {
    // The shown screens and popups of the loaded scenes, and the lobby queue's step.
    std::vector<std::string> names;
    for (engine::GameObject* root : engine::ui::UIDriver::Roots()) {
        if (!root || !root->activeInHierarchy()) continue;
        if (root->name().rfind("UI", 0) == 0 && root->name() != "UI Root")
            names.push_back(root->name());
        else
            ShownScreens(*root, 3, names);
    }
    std::string out;
    for (size_t i = 0; i < names.size() && i < 16; ++i) out += (i ? ", " : "") + names[i];
    if (names.size() > 16) out += ", ...";
    EventManager* events = qoDB::StateLinks::Events();
    if (const auto step = events ? events->CurrentEvent_() : nullptr)
        out += "; the lobby queue shows a step of type " + std::to_string(static_cast<int32_t>(step->Type));
    return out.empty() ? "nothing" : out;
}

namespace {

// The title's world list, opened when the account has no world chosen (two worlds or more): the
// row that shows the player's character, else the first row, is touched; its question is
// answered by WorldConfirmRule.
HeadlessScript::Rule WorldChoiceRule() {
    HeadlessScript::Rule r{"world list: choose a world", {}, 2};
    r.target = [] {
        if (!UISelectServerPopup::GetActive() || MessageOpen()) return std::string();
        std::string first, own;
        for (const auto& e : CFunc::Login.WorldInfoUsers) {
            if (!e || !e->World || e->World->WID.empty()) continue;
            const std::string path = std::string(UIListItem_ServerList::kRowPrefix) + e->World->WID + "/btn_Server";
            if (first.empty()) first = path;
            if (e->User && own.empty()) own = path;
        }
        return own.empty() ? first : own;
    };
    return r;
}

// The world list's question ("Choose the world to play in.") answered yes: its own rule, asked
// while the list is up, so that the login's shared question rule keeps its answers for the
// road's own questions on an account that has to choose a world.
HeadlessScript::Rule WorldConfirmRule() {
    HeadlessScript::Rule r{"world list: confirm the world", {"UICommonPopup/twoConfirm/btn_Ok"}, 2};
    r.gate = [](std::string_view) { return UISelectServerPopup::GetActive(); };
    return r;
}

// A player leaves the first download once, between two bundles while it runs (no failed bundle's
// box is up), and comes back: the download waits for the pause popup's OK, which starts it again
// on what is still missing.
HeadlessScript::Rule DownloadLeftOnceRule() {
    HeadlessScript::Rule r{"assets: leave the download and come back", {}, 1};
    r.when = [] {
        const BundleDownload* b = engine::Object::FindObjectOfType<BundleDownload>();
        return b && b->IsBundleDownloadFirst() && b->nDown >= 1 && b->nDown < b->DownLoadCnt &&
               !Prompts::NetworkPopupActive();
    };
    r.act = [] {
        engine::Runtime::SetPaused(true);
        engine::Runtime::SetPaused(false);
    };
    return r;
}

}  // namespace

void LeaveTheDownloadOnce(HeadlessScript::Script& s) {
    auto at = std::find_if(s.rules.begin(), s.rules.end(),
                           [](const HeadlessScript::Rule& r) { return r.name == "assets: download"; });
    if (at != s.rules.end()) ++at;
    at = s.rules.insert(at, DownloadLeftOnceRule());
    s.rules.insert(at + 1, {"assets: resume the download", {"UIBundlePausePopup/oneConfirm/btn_Ok"}, 1});
}

HeadlessScript::Script GuestLogin() {
    HeadlessScript::Script s;
    s.name = "guest-login";
    // Screens of the road, in the order they may show; a screen that does not show is skipped.
    s.rules = {
        {"network popup: retry", {"UINetworkPopup/oneConfirm/btn_Ok"}, 10},
        // A storage that takes no files does not mend itself: the script gives up.
        {"storage: quit", {"UINetworkPopup/twoConfirm/btn_No"}, 1},
        {"terms: agree to all", {"UIClausePopup/btn_AllOk"}, 1},
        {"terms: confirm", {"UIClausePopup/gOk_Btn"}, 1},
        {"language: confirm", {"UILanguagePopup/OkBtn"}, 1},
        {"assets: download", {"UIAssetPopup/btn_Yes"}, 1},
        {"intro video: skip", {"VideoObj/SkipBtn"}, 2},
        WorldChoiceRule(),
        WorldConfirmRule(),
        {"title: guest login", {"UIPopup_Account/SNSListGrid/GuestLoginBtn"}, 3},
        {"question: yes", {"UICommonPopup/twoConfirm/btn_Ok"}, 3},
        {"notice: ok", {"UICommonPopup/oneConfirm/btn_Ok", "UIEnterPopup/btn_Ok"}, 5},
        {"notice board: close", {"UICommonNoticePopup/btn_Exit"}, 3},
        {"warning: ok", {"UICommon2Popup/btn_Ok"}, 3},
        {"title: touch to start", {"UITitle/gTouchBtn"}, 3},
        {"attendance: close",
         {"UIAttendance28Days_Popup/btn_Exit", "UIAttendance_Popup/btn_Exit", "UIAttendance_WhiteDay_Popup/btn_Exit"}, 3},
        QueuedPopupCloseRule(),
        // A unit or spell obtained plays the summon presentation: skipped to its result, received.
        {"summon presentation: skip", {"UIGacha/UIGachaPlay/obj_Skip"}, 20},
        {"summon presentation: receive", {"UIGacha/UIGachaPlay/UIResult/type_Receive/btn_Receive"}, 20},
        {"summon presentation: keep", {"UIGacha/UIGachaPlay/UIResult/type_Complete/btn_Complete"}, 20},
    };
    s.goal = InLobby;
    s.goalText = "reached the lobby";
    s.goalReport = [] { return LobbyReport() + BarsReport() + AccountReport(); };
    return s;
}

std::string ShownFigures() {
    const qoTables* t = Tables();
    if (!t || !t->Userinfo) return "none";
    // A HUD amount as a number: its digits, without the thousands marks.
    auto amount = [](const engine::Ref<engine::ui::UILabel>& label) {
        if (!label.get()) return std::string("-");
        std::string digits;
        for (char c : label->text())
            if (c >= '0' && c <= '9') digits += c;
        return digits.empty() ? std::string("-") : digits;
    };
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    std::string out = "gold " + (hud ? amount(hud->uGold) : std::string("-")) +
                      ", gems " + (hud ? amount(hud->uGem) : std::string("-")) +
                      ", mileage " + std::to_string(PlayerCurrency(EUtil::CurrencyType::Mileage));
    std::vector<std::string> units;
    for (const auto& u : t->Units)
        if (u && u->IsHave && u->Level > 0)
            units.push_back(std::to_string(u->UnitID) + ":" + std::to_string(u->Level) + ":" + std::to_string(u->Grade));
    std::sort(units.begin(), units.end());
    out += ", units ";
    for (size_t i = 0; i < units.size(); ++i) out += (i ? " " : "") + units[i];
    out += ", clearedStage " + std::to_string(t->Userinfo->clearNormalStoryPvEId) + ", guild " +
           std::to_string(t->Userinfo->guildId) + ", tutorials ";
    // The introduction (tutorials 1 and 2) is kept on the device, played or skipped: only the
    // tutorials from the first battle on are the server's.
    std::vector<int32_t> done;
    for (int32_t id : t->CompleteTutorials ? *t->CompleteTutorials : std::vector<int32_t>{})
        if (id > 2) done.push_back(id);
    std::sort(done.begin(), done.end());
    done.erase(std::unique(done.begin(), done.end()), done.end());
    for (size_t i = 0; i < done.size(); ++i) out += (i ? " " : "") + std::to_string(done[i]);
    const bool badge = hud && hud->MailReddot.get() && hud->MailReddot->activeSelf();
    return out + ", mailBadge " + (hud ? (badge ? "on" : "off") : "-");
}

std::string AccountReport() {
    const qoTables* t = Tables();
    if (!t || !t->Userinfo) return "; account: none";
    std::vector<std::string> units;
    for (const auto& u : t->Units)
        if (u) units.push_back(std::to_string(u->UnitID) + " level " + std::to_string(u->SyncLevel()) + " grade " + std::to_string(u->Grade));
    std::sort(units.begin(), units.end());
    // Each piece of equipment, worn or not, by its unique id: its kind and grade.
    std::map<int64_t, std::string> pieces;
    for (const auto* list : {&t->EquipItems, &t->InventoryItems}) {
        if (!*list) continue;
        for (const auto& e : **list)
            if (e) pieces[e->ID] = std::to_string(e->EquipmentID) + "+" + std::to_string(e->grade);
    }
    std::string out = "; account: units " + std::to_string(units.size()) + " (";
    for (size_t i = 0; i < units.size(); ++i) out += (i ? ", " : "") + units[i];
    out += "); equipment " + std::to_string(pieces.size()) + " (";
    bool first = true;
    for (const auto& [id, kind] : pieces) {
        out += (first ? "" : ", ") + std::to_string(id) + " " + kind;
        first = false;
    }
    out += "); guild " + std::to_string(t->Userinfo->guildId) + "; daily missions collected (";
    first = true;
    for (const auto& m : t->DailyMission) {
        if (!m || m->receiveReward != EUtil::MissionProcessType::received) continue;
        out += (first ? "" : ", ") + std::to_string(m->groupId);
        first = false;
    }
    return out + ")";
}

qoTables* Tables() {
    return RPro::LT();
}

bool InLobbyWithoutBattle() {
    // The count first: asked every look, and InLobby reads a dozen screens.
    return BattleScene::BattleSceneRoot::FinishedBattles() == 0 && InLobby();
}

bool LobbyMoreMenuOpen() {
    UIHud_Lobby* hud = UIHud_Lobby::Get();
    return hud && hud->objMoreMenu.get() && hud->objMoreMenu->activeSelf();
}

std::vector<HeadlessScript::Rule> MoreMenuEntryRules(const std::string& name, std::function<bool()> when,
                                                     const std::string& button) {
    return {TouchWhen("lobby: more", [when] { return when() && !LobbyMoreMenuOpen(); }, "Btn_MoreOption/UnLock"),
            TouchWhen("more: " + name, [when] { return when() && LobbyMoreMenuOpen(); }, "MoreMenu/MoreColumn/" + button)};
}

BattleClient::GameLogic_Client* RunningBattle() {
    BattleScene::BattleSceneRoot* root = BattleScene::BattleSceneRoot::Current();
    BattleClient::GameLogic_Total* total = root ? root->Total() : nullptr;
    return total ? total->Client() : nullptr;
}

// The rules that put a running battle on auto: the option bar's auto button (shown "off" until
// pressed) and, where the bar offers no auto button to press, the player's choice made directly.
bool BattleBoardUp() {
    const BattleClient::GameLogic_Client* c = RunningBattle();
    return c && c->IsGameStart && !c->IsGameEnd() && !c->IsFullAuto();
}

bool PlayersTurnOnBoard() {
    const BattleClient::GameLogic_Client* c = RunningBattle();
    return BattleBoardUp() && c->IsMyTurn() && c->IsInputAccepted() && !UIBattleTurn::GetActive() &&
           !UIPhaseExplain::GetActive();
}

std::pair<HeadlessScript::Rule, HeadlessScript::Rule> AutoBattleRules() {
    // The button is tapped once the board is up and the battle not yet on auto; a tap the battle
    // turns down (a move still on its way) leaves it off, and the player taps again.
    HeadlessScript::Rule autoButton{"battle: auto button", {"AutoOffBtn"}, 3};
    autoButton.gate = [](std::string_view) { return BattleBoardUp(); };
    HeadlessScript::Rule autoOn{"battle: auto on", {}, 1};
    autoOn.when = [] {
        return BattleBoardUp() && !engine::ui::UIDriver::FindShowing("AutoOffBtn");
    };
    autoOn.act = [] {
        if (BattleClient::GameLogic_Client* c = RunningBattle()) c->SetFullAuto(false, false);
    };
    return {autoButton, autoOn};
}

HeadlessScript::Rule RtFightSpeedTouch() {
    return TouchWhen("battle: speed in the fight", [] {
        const FreeBattle::FreeBattleManager* battle = CFunc::GetFMgr();
        return battle && battle->IsGameStart && !battle->Pause && battle->PlayTotalTime > 4.0f;
    }, "UI_FreeBattle/UIBattleOption/obj_Speed/Btn_Speed");
}

bool StoryAuto() {
    return CFunc::GetCutSceneAuto();
}

// The story screen's rules: the automatic mode switched off (once) where it is on, the dialogue box
// tapped through in the manual mode (and a line that waits for a touch in the automatic mode), and, with `autoOnAfterBattle`, the automatic mode switched on
// again for the scene after a battle, which then plays by itself.
std::vector<HeadlessScript::Rule> StoryRules(bool autoOnAfterBattle) {
    static const std::string kAuto = "UICutScene/UIStory/TopButtons/Btn_Auto";
    static const std::string kTap = "UICutScene/UIStory/DialogueBox/Btn_Dialogue";
    // Each is asked only once its button shows; then the battle count before the automatic mode,
    // a read of the settings store.
    HeadlessScript::Rule autoOff{"story: auto button (off)", {kAuto}, 1};
    autoOff.gate = [](std::string_view) {
        return Story::IsCutSceneOpen() && BattleScene::BattleSceneRoot::FinishedBattles() == 0 && StoryAuto();
    };
    HeadlessScript::Rule autoOn{"story: auto button (on)", {kAuto}, autoOnAfterBattle ? 1 : 0};
    autoOn.gate = [](std::string_view) {
        return Story::IsCutSceneOpen() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 && !StoryAuto();
    };
    HeadlessScript::Rule tap{"story: tap", {kTap}, 80};
    tap.gate = [](std::string_view) {
        // The player reads the line once the actors have lit, dimmed and faded in.
        return Story::IsCutSceneOpen() && Story::LineShowing() && (!StoryAuto() || Story::LineWaitsForTouch()) &&
               Story::ActorsAtRest();
    };
    return {autoOff, autoOn, tap};
}

// The rules every dungeon road shares after its screen: the formation's start, the battle on auto
// and the result screen's exit.
std::vector<HeadlessScript::Rule> FormationBattleResultRules() {
    HeadlessScript::Rule formation{"formation: start", {"UIFormation/Btn_Start"}, 2};
    auto [autoButton, autoOn] = AutoBattleRules();
    // A mode whose battles offer no auto play (the weekly dungeon, the character story) is
    // played for the player by the same AI: the script's stand-in for the player's own moves.
    autoOn.act = [] {
        BattleClient::GameLogic_Client* c = RunningBattle();
        if (!c) return;
        const bool offered = c->EnableFullAutonButtonOn();
        if (!offered) Say("road: the mode offers no auto play; the AI plays the player's side");
        c->SetFullAuto(!offered, false);
    };
    HeadlessScript::Rule exit{"result: exit", {"UIBattleResult/obj_GoLobby_Screen", "UIBattleResult/obj_GoLobby_LeftTopBtn"}, 1};
    return {formation, autoButton, autoOn, exit};
}

// A dungeon screen is back after the battle, with nothing over it.
bool FormationButtonsInPlace() {
    if (!UIFormation::GetActive()) return false;
    UIFormation* f = UIFormation::GetInst();
    for (const auto& ref : f->isMakeTeamClick ? f->anims_EditMode : f->anims_ShowMode) {
        const engine::ui::TweenPosition* rise = ref.get();
        if (rise && (rise->enabled() || rise->transform()->localPosition().y != rise->to.y)) return false;
    }
    return true;
}

bool BackAfterBattle(bool screenOpen) {
    return screenOpen && !UIFormation::GetActive() && BattleScene::BattleSceneRoot::FinishedBattles() >= 1 &&
           !MessageOpen() && Managers::I() && Managers::I()->StageMgr() &&
           Managers::I()->StageMgr()->CurrentSceneType() == EUtil::SceneType::Lobby &&
           !Managers::I()->StageMgr()->IsSceneLoading();
}

int64_t PlayerCurrency(EUtil::CurrencyType type) {
    const qoTables* t = Tables();
    return t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(type) : 0;
}

// What the screen says, for the road's log: the texts of its title and message labels, each
// quoted, line breaks as "\n".
std::vector<int32_t> OpenGuildsListed() {
    std::vector<int32_t> ids;
    UIGuildsearchMainPopup* p = UIGuildsearchMainPopup::GetActive() ? UIGuildsearchMainPopup::GetInst() : nullptr;
    if (!p) return ids;
    for (const auto& r : p->Rows())
        if (r.get() && r->gBase && r->gBase->joinMethod == EUtil::GuildJoinType::FREE) ids.push_back(r->gBase->id);
    return ids;
}

std::string GuildJoinButton(int32_t guildId) {
    return "UIGuildsearchMainPopup/SearchList/SearchListGrid/Guild_" + std::to_string(guildId) + "/Btn_Ok";
}

bool MapStagesShown() {
    UIWorldMap* m = UIWorldMap::GetActive() ? UIWorldMap::GetInst() : nullptr;
    return m && m->isNormalMode && m->chapterList && m->chapterList->activeInHierarchy() && m->grid_ChapterGrid &&
           !m->grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>().empty();
}

ShownStage MapStageShown(bool next) {
    ShownStage found;
    if (!MapStagesShown()) return found;
    UIWorldMap* m = UIWorldMap::GetInst();
    for (UIListItem_WorldMapStage* row : m->grid_ChapterGrid->GetComponentsInChildren<UIListItem_WorldMapStage>()) {
        const auto& d = row->StoryPveData();
        if (!d) continue;
        // The walker stands on the stage to play next.
        const bool walker = row->obj_Pos && row->obj_Pos->activeSelf();
        const bool replay = row->isClear && (!d->startScene.empty() || !d->endScene.empty());
        if (next ? !walker : !replay) continue;
        found.id = d->id;
        engine::GameObject* label = row->label_StageNum.get();
        found.label = LabelText(label ? label->GetComponent<engine::ui::UILabel>() : nullptr);
        found.path = "UIWorldMap/chapterList/scrollView_Chapter/grid_ChapterGrid/" + row->gameObject()->name() + "/btn_Stage";
        if (next) break;
    }
    return found;
}

std::string ScreenTexts(const std::string& screenName) {
    engine::GameObject* screen = engine::ui::UIDriver::FindShowing(screenName);
    if (!screen) return {};
    std::string out;
    for (const char* name : {"label_Title", "desc", "label_Desc"}) {
        engine::GameObject* go = engine::ui::UIDriver::Find(screen, name);
        auto* label = go && go->activeInHierarchy() ? go->GetComponent<engine::ui::UILabel>() : nullptr;
        if (!label || label->text().empty()) continue;
        std::string text;
        for (char c : label->text()) text += c == '\n' ? std::string("\\n") : std::string(1, c);
        out += (out.empty() ? "\"" : " \"") + text + "\"";
    }
    return out;
}

HeadlessScript::Rule TouchWhen(std::string name, std::function<bool()> when, std::function<std::string()> path,
                               int32_t times) {
    HeadlessScript::Rule r{std::move(name), {}, times};
    r.target = [when = std::move(when), path = std::move(path)] { return when() ? path() : std::string(); };
    return r;
}

HeadlessScript::Rule TouchWhen(std::string name, std::function<bool()> when, std::string path, int32_t times) {
    // A fixed button: the condition is asked only once it shows.
    HeadlessScript::Rule r{std::move(name), {std::move(path)}, times};
    r.gate = [when = std::move(when)](std::string_view) { return when(); };
    return r;
}

namespace {
// A part of the list a drag moves it by that a finger can reach now.
engine::GameObject* ShownDragSurface(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return nullptr;
    if (go->GetComponent<engine::ui::UIDragScrollView>()) {
        engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(go));
        if (hit && hit->transform()->IsChildOf(go->transform())) return go;
    }
    for (const auto& child : go->children())
        if (engine::GameObject* found = ShownDragSurface(child.get())) return found;
    return nullptr;
}
}  // namespace

HeadlessScript::Rule ScrollToRow(std::string name, std::function<std::string()> rowPath, std::string listPath, float dy,
                                 int32_t times) {
    HeadlessScript::Rule r{std::move(name), {}, times};
    r.when = [rowPath, listPath] {
        const std::string path = rowPath();
        if (path.empty() || path == "-" || MessageOpen()) return false;
        engine::GameObject* row = engine::ui::UIDriver::FindShowing(path);
        engine::GameObject* list = engine::ui::UIDriver::FindShowing(listPath);
        if (!row || !list) return false;
        engine::GameObject* hit = engine::ui::UICamera::HitTest(engine::ui::UIDriver::ScreenPointOf(row));
        // Out of view, and the list shows a part a finger can drag it by (nothing covers it).
        return !(hit && hit->transform()->IsChildOf(row->transform())) && ShownDragSurface(list) != nullptr;
    };
    r.act = [rowPath, listPath, dy] {
        // The finger goes down on a part of the list it shows now (the list itself moves as it
        // scrolls, its own point with it) and moves toward where the row lies.
        engine::GameObject* start = ShownDragSurface(engine::ui::UIDriver::FindShowing(listPath));
        engine::GameObject* row = engine::ui::UIDriver::FindShowing(rowPath());
        if (!start || !row) return;
        const bool below = engine::ui::UIDriver::ScreenPointOf(row).y < engine::ui::UIDriver::ScreenPointOf(start).y;
        engine::ui::UIDriver::Drag(start, {0, below ? std::abs(dy) : -std::abs(dy)});
    };
    return r;
}

std::string EventListRowPath(const UIListItem_EventList* row) {
    UIEvent* e = UIEvent::GetActive() ? UIEvent::GetInst() : nullptr;
    if (!e || !row) return "-";
    const auto& rows = e->EventLists();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].get() == row) return "UIEvent/sv_EventList/grid_EventList/ListItem_EventList_" + std::to_string(i) + "/toggle";
    return "-";
}

void BeforeTouch(HeadlessScript::Script& s, std::string rule, std::function<void()> keep) {
    s.beforeClick = [before = s.beforeClick, rule = std::move(rule), keep = std::move(keep)](const std::string& name) {
        if (before) before(name);
        if (name == rule) keep();
    };
}

HeadlessScript::Rule StepWhen(std::string name, std::function<bool()> when, std::function<void()> act,
                              int32_t times) {
    HeadlessScript::Rule r{std::move(name), {}, times};
    r.when = std::move(when);
    r.act = std::move(act);
    return r;
}

namespace {
bool Guildless() {
    const qoTables* t = Tables();
    return t && t->Userinfo && t->Userinfo->guildId == 0;
}
}  // namespace

HeadlessScript::Rule GuildJoinRefusal::Rule() {
    return StepWhen("guild search: the join refused", [this] {
        return cardTried && text.empty() && MessageOpen() && !UIGuildMainPopup::GetActive() && Guildless();
    }, [this] { text = ScreenTexts("UICommonPopup"); });
}

std::string GuildJoinRefusal::Unavailable() const {
    if (text.empty() || MessageOpen() || UIGuildMainPopup::GetActive() || !Guildless()) return std::string();
    return "no guild takes the player now (" + text + ")";
}

std::vector<HeadlessScript::Rule> GuildDonationRules(GuildDonationWalk& walk, std::function<bool()> ready) {
    HeadlessScript::Rule open{"guild hub: donation", {}, 1};
    open.target = [&walk, ready] { return ready() && !walk.opened ? std::string("UIGuildMainPopup/Btn_Donation") : std::string("-"); };
    const auto screenReady = [] { return UIGuildDonationPopup::GetActive() && !MessageOpen() && !UILoadingPopup::GetActive(); };
    HeadlessScript::Rule stage{"guild donation: one stage up", {}, 1};
    stage.target = [&walk, screenReady] {
        return screenReady() && !walk.stageChosen ? std::string("UIGuildDonationPopup/uGrid/Slot_2/btn_Plus") : std::string("-");
    };
    HeadlessScript::Rule donate{"guild donation: donate", {}, 1};
    donate.target = [&walk, screenReady] {
        return screenReady() && walk.stageChosen && !walk.donated ? std::string("UIGuildDonationPopup/Btn_Donation") : std::string("-");
    };
    // The stage up left the donate button closed (the row already at its top from earlier
    // donations, or its price not held): said, and the screen closed without a donation.
    HeadlessScript::Rule nothing{"guild donation: nothing to donate", {}, 1};
    nothing.when = [&walk, screenReady] {
        const UIGuildDonationPopup* p = UIGuildDonationPopup::GetInst();
        return screenReady() && walk.stageChosen && !walk.donated && p && p->Btn_DonationDis.get() &&
               p->Btn_DonationDis->activeSelf() && !(p->Btn_Donation.get() && p->Btn_Donation->activeSelf());
    };
    nothing.act = [&walk] {
        walk.donated = walk.nothing = true;
        const UIGuildDonationPopup* p = UIGuildDonationPopup::GetInst();
        engine::Transform* slot = p->uGrid.get() ? p->uGrid->transform()->Find("Slot_2") : nullptr;
        const UIListItem_GuildDonation* row = slot ? slot->gameObject()->GetComponent<UIListItem_GuildDonation>() : nullptr;
        Say("road: the guild donation's button stays closed after the stage up (the second row at " +
            (row ? LabelText(row->gCnt.get()) : std::string("-")) + "): nothing to donate now");
    };
    const auto settled = [&walk, screenReady] {
        const qoDB::Guild* mine = GuildUi::MyGuild();
        return screenReady() && walk.donated && (walk.nothing || (mine && !mine->myDonations.empty())) &&
               !UIGuildDonationRankPopup::GetActive();
    };
    // The weekly ranking once the donation is in: its rows and the player's own row read, closed.
    HeadlessScript::Rule rank{"guild donation: ranking", {}, 1};
    rank.target = [&walk, settled] {
        return settled() && !walk.rankOpened ? std::string("UIGuildDonationPopup/Btn_Rank") : std::string("-");
    };
    HeadlessScript::Rule rankRead{"guild donation ranking: read", {}, 1};
    rankRead.when = [&walk] { return UIGuildDonationRankPopup::GetActive() && !MessageOpen() && walk.rankOpened && !walk.rankRead; };
    rankRead.act = [&walk] {
        walk.rankRead = true;
        const UIGuildDonationRankPopup* p = UIGuildDonationRankPopup::GetInst();
        std::string rows;
        for (const auto& r : p->rows)
            if (r.get())
                rows += (rows.empty() ? "" : ", ") + LabelText(r->uNickName.get()) + " " + LabelText(r->uRankNum.get()) + " (" +
                        LabelText(r->uWeeklyPoint.get()) + " this week)";
        const UIListItem_GuildDonationRank* mine = p->uMyRank.get();
        Say("road: guild donation ranking: " + rows + "; own row " + (mine ? LabelText(mine->uNickName.get()) + " rank " +
                                                                             LabelText(mine->uRankNum.get())
                                                                       : std::string("-")));
    };
    HeadlessScript::Rule rankClose{"guild donation ranking: close", {}, 1};
    rankClose.target = [&walk] {
        return UIGuildDonationRankPopup::GetActive() && !MessageOpen() && walk.rankRead && !walk.rankClosed
                   ? std::string("UIGuildDonationRankPopup/Btn_Exit")
                   : std::string("-");
    };
    HeadlessScript::Rule close{"guild donation: close", {}, 1};
    close.target = [&walk, settled] {
        return settled() && walk.rankClosed && !walk.closed ? std::string("UIGuildDonationPopup/Btn_Exit") : std::string("-");
    };
    return {open, stage, nothing, donate, rank, rankRead, rankClose, close};
}

bool GuildDonationClicked(GuildDonationWalk& walk, const std::string& rule, int64_t* total) {
    if (rule == "guild hub: donation") walk.opened = true;
    if (rule == "guild donation: one stage up") walk.stageChosen = true;
    if (rule == "guild donation: donate") walk.donated = true;
    if (rule == "guild donation: ranking") walk.rankOpened = true;
    if (rule == "guild donation ranking: close") walk.rankClosed = true;
    if (rule != "guild donation: close") return false;
    walk.closed = true;
    if (walk.nothing) return false;
    const qoDB::Guild* mine = GuildUi::MyGuild();
    if (total) *total = mine && mine->gBase ? mine->gBase->donation : -1;
    return true;
}

bool TutorialSaved(int32_t id) {
    const qoTables* t = RPro::LT();
    return t && t->CompleteTutorials &&
           std::find(t->CompleteTutorials->begin(), t->CompleteTutorials->end(), id) != t->CompleteTutorials->end();
}

bool RewardsShown() {
    return UIStoreResultPopup::GetActive() && UIStoreResultPopup::GetInst() && UIStoreResultPopup::GetInst()->built;
}

std::string ResultRows() {
    UIStoreResultPopup* p = UIStoreResultPopup::GetInst();
    if (!p) return {};
    std::string out;
    for (const auto& row : p->rows) {
        const std::string text = ShopUi::ItemIconText(row.get());
        if (!text.empty()) out += (out.empty() ? "\"" : ", \"") + text + "\"";
    }
    return out;
}

std::string LabelText(const engine::ui::UILabel* label) {
    return label ? label->text() : std::string();
}

std::string ShownToastText() {
    UINotice_Popup* t = UINotice_Popup::GetActive() ? UINotice_Popup::GetInst() : nullptr;
    engine::GameObject* go = t ? t->tObjLabel.get() : nullptr;
    return LabelText(go ? go->GetComponent<engine::ui::UILabel>() : nullptr);
}

}  // namespace RoadKit
