/*
 * Picks the tutorial that is due, plays it and cleans up after it. The start checks look a row up,
 * drop it if it is done, running or already queued, then either start it at once or leave it to
 * the lobby's event queue. A start goes from TutorialStart to StartGroup, which builds the
 * template's group and publishes it in RunningTutorial; TutorialEnd undoes that and runs the check
 * for the next row. The running group, its row and isLobbyTutorialReady are shared by these paths,
 * so they are cleared before a follow-up check, which may set them again. Saves for the server
 * wait in pendingSaves and leave one by one.
 */
#include "tutorial/TutorialController.h"

#include <algorithm>

#include "battle/client/ActionController.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "core/CFunc.h"
#include "state/StageFlow.h"
#include "data/CData.h"
#include "data/ReadDataManager.h"
#include "diagnostics/Debug.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "tutorial/TutorialFunc.h"
#include "tutorial/TutorialPopups.h"
#include "tutorial/TutorialSteps.h"
#include "tutorial/UITutorial.h"
#include "ui/framework/PopupManager.h"

namespace Tutorial {

namespace {

// Built on the first call, so it exists however early the controller is asked for.
engine::Ref<TutorialController>& Slot() {
    static engine::Ref<TutorialController> slot;
    return slot;
}

// A copy: a running check keeps its own snapshot while PassOver adds to the live list. Without
// login tables, or without a completed list in them, it is empty and nothing counts as done.
std::vector<int32_t> CompletedList() {
    const qoTables* t = RPro::LT();
    return t && t->CompleteTutorials ? *t->CompleteTutorials : std::vector<int32_t>{};
}

bool Completed(const std::vector<int32_t>& list, int32_t id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

EUtil::SceneType CurrentScene() {
    StageFlow* stage = StageFlow::Current();
    return stage ? stage->CurrentSceneType() : EUtil::SceneType::None;
}

// Leaves before raising the flag when there is no event queue; otherwise isLobbyTutorialReady
// would hold back the condition checks for a step that was not queued.
void QueueLobbyTutorial(const TutorialSequenceData& row) {
    EventManager* events = EventManager::Current();
    if (!events) {
        Debug::LogWarning("[Tutorial] no lobby queue for tutorial " + std::to_string(row.ID));
        return;
    }
    TutorialController::Inst()->isLobbyTutorialReady = true;
    events->AddEvent(std::make_shared<LobbyTutorialEvent>(row.ID));
}

}  // namespace

// The object is kept across scene changes, since a tutorial can run from the lobby into a battle
// and back.
TutorialController* TutorialController::Inst() {
    if (TutorialController* c = Slot().get()) return c;
    engine::GameObject* go = engine::GameObject::Create(std::string(kObjectName));
    engine::Object::DontDestroyOnLoad(go);
    auto* c = go->AddComponent<TutorialController>();
    Slot() = engine::Ref<TutorialController>(c);
    return c;
}

TutorialController* TutorialController::Existing() {
    return Slot().get();
}

// Goes through Existing(), so asking does not create a controller.
TutorialGroup* TutorialController::RunningGroup() {
    TutorialController* c = Existing();
    return c ? c->CurrentTutorialGroup.get() : nullptr;
}

// The slot is emptied only by the controller it refers to; the end of another instance leaves it
// alone.
void TutorialController::OnDestroy() {
    if (Slot().get() == this) Slot().reset();
}

// ---- queries -----------------------------------------------------------------------------------

bool TutorialController::IsTutorial() {
    const TutorialController* c = Existing();
    return c && c->CurrentTutorialGroup;
}

// Existing() may be dereferenced here because IsTutorial() has already found both the controller
// and its group; the other queries below depend on the same order.
bool TutorialController::IsTutorial_Type(EUtil::TutorialType type) {
    return IsTutorial() && Existing()->CurrentTutorialGroup->TutorialType == type;
}

bool TutorialController::IsFreeTutorial() { return IsTutorial() && RunningTutorial::OverlayFree(); }

// The border is the enum's numeric value: a type of 10 answers false, 11 and above answer true,
// except AUTOBTN. Renumbering the enum changes this result.
bool TutorialController::IsActTutorial() {
    if (!IsTutorial()) return false;
    const auto type = static_cast<int32_t>(Existing()->CurrentTutorialGroup->TutorialType);
    return type >= 11 && type != static_cast<int32_t>(EUtil::TutorialType::AUTOBTN);
}

// A group started by prefab name brings no row, so no id matches while it runs.
bool TutorialController::IsTutorialId(int32_t id) {
    const TutorialController* c = Existing();
    return IsTutorial() && c->CurrentTutorialData && c->CurrentTutorialData->ID == id;
}

bool TutorialController::IsSubCustomCheck(EUtil::TutorialSubCustomCheck value) {
    return IsTutorial() && Existing()->CurrentTutorialGroup->TutorialSubCustomCheck == value;
}

// These three conditions start their tutorial on the spot; a row with another condition is queued
// for the lobby.
bool TutorialController::IsConditionTutoDirectStartFromStartCondition(EUtil::TutorialStartCondition condition) {
    using C = EUtil::TutorialStartCondition;
    return condition == C::DungeonLoseDirect || condition == C::ContentsEnter || condition == C::DungeonWinDirect;
}

void TutorialController::NextWaitSequence(WaitAction action) {
    if (TutorialController* c = Existing(); c && c->CurrentTutorialGroup) c->CurrentTutorialGroup->NextWaitSequence(action);
}

// Counts a tutorial that is running as well as one waiting in either lobby list, so that a
// repeated check does not queue the same row twice.
bool TutorialController::IsContainTutorial(int32_t id) const {
    if (CurrentTutorialData && CurrentTutorialData->ID == id) return true;
    const EventManager* events = EventManager::Current();
    if (!events) return false;
    for (CustomEventType type : {CustomEventType::LobbyTutorial, CustomEventType::LobbyTutorial_First})
        if (auto list = events->GetEvents(type))
            for (const auto& ev : *list)
                if (auto* t = dynamic_cast<const LobbyTutorialEvent*>(ev.get()); t && t->ID == id) return true;
    return false;
}

// ---- start checks ------------------------------------------------------------------------------

bool TutorialController::CheckTutorialStart(int32_t lastTutorialId, int32_t lastClear, EUtil::TutorialStartOption option) {
    using O = EUtil::TutorialStartOption;
    if (IsTutorial()) return false;
    const std::vector<int32_t> done = CompletedList();
    std::optional<TutorialSequenceData> candidate;
    switch (option) {
        case O::None:
        case O::StageClear:
            // The search by last stage needs at least one completed tutorial; a new account goes
            // straight to the search below, which also serves when this one finds nothing.
            if (!done.empty()) candidate = UserDataBase::GetTutorialSequenceDataFromLastStage(lastClear, done);
            if (!candidate) candidate = UserDataBase::GetNotClearTutorialSequenceData(O::TutorialEnd, lastClear, done);
            break;
        case O::TutorialEnd:
        case O::GameStart:
            candidate = UserDataBase::GetNextTutorialSequenceData(lastTutorialId);
            break;
        default:
            break;
    }
    // The lookups may still return a finished row: with 1 and 2 done, a candidate 2 ends here.
    if (!candidate || Completed(done, candidate->ID) || Inst()->IsContainTutorial(candidate->ID)) return false;
    // The option passed in chose the search; the row's own StartOption now decides how it begins.
    // Rows with other options, ConditionStart among them, are not started here.
    switch (candidate->StartOption) {
        case O::GameStart:
            Inst()->TutorialStart(*candidate);
            return true;
        case O::StageClear:
        case O::TutorialEnd:
            QueueLobbyTutorial(*candidate);
            return true;
        default:
            return false;
    }
}

// True means that a group has started right now. A queued tutorial answers false, as does finding
// none, so callers cannot tell those two apart by the result.
bool TutorialController::CheckConditionTutorialStart(int32_t param, EUtil::TutorialStartCondition condition) {
    if (IsTutorial() || Inst()->isLobbyTutorialReady) return false;
    const std::vector<int32_t> done = CompletedList();
    auto candidate = UserDataBase::GetNotClearTutorialConditionData(param, condition, done);
    if (!candidate || Completed(done, candidate->ID) || Inst()->IsContainTutorial(candidate->ID)) return false;
    if (IsConditionTutoDirectStartFromStartCondition(candidate->StartCondition)) {
        if (EventManager* events = EventManager::Current()) {
            // Taken out before the start is tried, and not put back if TutorialStart then refuses.
            events->RemoveEvent(CustomEventType::GotoFormation);
            events->RemoveEvent(CustomEventType::GoToStoryPve);
        }
        return Inst()->TutorialStart(*candidate);
    }
    QueueLobbyTutorial(*candidate);
    return false;
}

// For each result the direct condition is tried first and the lobby one only if nothing started. A
// draw has neither flag set and skips both lookups; so does a battle without an AI id.
void TutorialController::BattleResultCheck(bool storyBattle, bool won, bool lost, std::optional<int32_t> aiId) {
    using C = EUtil::TutorialStartCondition;
    if (aiId && won && !CheckConditionTutorialStart(*aiId, C::DungeonWinDirect))
        CheckConditionTutorialStart(*aiId, C::DungeonWinGotoLobby);
    if (aiId && lost && !CheckConditionTutorialStart(*aiId, C::DungeonLoseDirect))
        CheckConditionTutorialStart(*aiId, C::DungeonLoseGotoLobby);
    if (storyBattle)
        if (TutorialController* c = Existing()) c->SaveDeferred(won, lost);
}

// With a tutorial still running, both checks below refuse, so the overlay is shown again and the
// answer is true. The next stage id serves both as the stage for the first check and as the
// parameter of the content-enter condition; without user info it is 0.
bool TutorialController::LobbyEntryCheck() {
    if (IsTutorial()) UITutorial::SetActive(true);
    const qoTables* t = RPro::LT();
    if (!t) return true;
    const int32_t next = t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
    if (CheckTutorialStart(t->LastClearTutorialID, next, EUtil::TutorialStartOption::None)) return true;
    return !CheckConditionTutorialStart(next, EUtil::TutorialStartCondition::ContentsEnter);
}

// On the TutorialEnd path the search goes by LastClearTutorialID alone, so that field has to be up
// to date before this call.
bool TutorialController::CheckNextTutorial() {
    const qoTables* t = RPro::LT();
    if (!t) return false;
    return CheckTutorialStart(t->LastClearTutorialID, t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0,
                              EUtil::TutorialStartOption::TutorialEnd);
}

// ---- start and end -----------------------------------------------------------------------------

bool TutorialController::TutorialStart(const TutorialSequenceData& row) {
    // With battle cutscenes switched off nothing starts, but a lobby step that asked for the
    // tutorial is still handed to AfterEvent, as at a normal end.
    const TovGameOption* opt = TovGameOption::Inst();
    if (opt && !opt->PlayBattleCutScene) {
        Debug::Log("[Tutorial] tutorials are switched off; tutorial " + std::to_string(row.ID) + " does not start",
                   DLogType::Log);
        if (LobbyTutorialEvent_)
            if (EventManager* events = EventManager::Current()) events->AfterEvent(*LobbyTutorialEvent_, true);
        return false;
    }
    if (IsTutorial()) {
        // Replacing the running group would leave its steps running: the later start waits its turn.
        Debug::LogWarning("[Tutorial] tutorial " + std::to_string(row.ID) + " cannot start while another runs");
        return false;
    }
    // The lobby HUD lives only as long as the lobby scene does.
    BattleContentHooks::Screen("UIHud_Lobby.SetGuideOff");
    // Set before StartGroup because the group's Init runs inside it, and IsTutorialId needs the
    // row by then.
    CurrentTutorialData = row;
    // A ConditionStart row leaves the open popups in place; the other rows close them first.
    if (!StartGroup(row.Prefab, row.StartOption != EUtil::TutorialStartOption::ConditionStart)) {
        // Must come before PassOver: that may start the next tutorial, whose row a later reset
        // would wipe out.
        CurrentTutorialData.reset();
        PassOver(row);
        return false;
    }
    return true;
}

void TutorialController::PassOver(const TutorialSequenceData& row) {
    // Left undone, the tutorial would be due again at every check and hold the lobby each time:
    // it counts as done, saved as a skip to its save would save it.
    const std::string id = std::to_string(row.ID);
    Debug::LogWarning("[Tutorial] tutorial " + id + " (\"" + row.Prefab + "\") cannot be played; it is passed over as done");
    if (row.StartOption == EUtil::TutorialStartOption::GameStart) {
        // The introduction's saves are the device's.
        CFunc::SetLocalMemoryBool(std::string(CData::IntroTutoLocalKey) + id, true);
    } else {
        // Goes out at once if no other save is under way, otherwise it waits its turn in the list.
        pendingSaves.push_back(row.ID);
        OnSaveReply();
    }
    // Marked locally without waiting for the server's reply, because CheckNextTutorial below reads
    // these fields. If row 5 cannot be played, LastClearTutorialID becomes 5 and the search moves
    // on to the row after it instead of finding 5 again.
    if (qoTables* t = RPro::LT()) {
        t->LastClearTutorialID = row.ID;
        if (!t->CompleteTutorials) t->CompleteTutorials.emplace();
        if (!Completed(*t->CompleteTutorials, row.ID)) t->CompleteTutorials->push_back(row.ID);
    }
    // Cleared ahead of the check, which may queue another lobby tutorial and raise the flag again.
    isLobbyTutorialReady = false;
    BattleContentHooks::Screen("UIHud_Lobby.SetGuide");
    const bool next = CheckNextTutorial();
    // The lobby step that asked for it goes on, and the lobby steps deferred for it come back: a
    // tutorial that played would have ended with a lobby entry (after its battle, or its re-login)
    // that brings them back; one that never ran leaves none.
    if (EventManager* events = EventManager::Current();
        events && LobbyTutorialEvent_ && events->CurrentEvent_().get() == LobbyTutorialEvent_.get()) {
        events->SetTotalEventAddNext();
        events->AfterEvent(*LobbyTutorialEvent_, false);
    }
    if (!next) UpdateGuideHand();
}

// No row is recorded, so a template that fails here is not passed over or saved; the caller just
// gets false.
bool TutorialController::TutorialStart(const std::string& prefab) {
    if (IsTutorial()) {
        Debug::LogWarning("[Tutorial] \"" + prefab + "\" cannot start while another tutorial runs");
        return false;
    }
    return StartGroup(prefab, true);
}

bool TutorialController::StartGroup(const std::string& prefab, bool closePopups) {
    if (closePopups)
        if (PopupManager* popups = PopupManager::Live()) popups->DestroyAllPopup();
    UITutorial::SetActive(true);
    TutorialGroup* g = Templates::Instantiate(prefab, transform());
    if (!g) {
        // A template that cannot be read: the tutorial counts as not started.
        UITutorial::SetActive(false);
        return false;
    }
    // The group, its type and the overlay's click event are in place before Init, so that whatever
    // Init sets off already finds a running tutorial.
    CurrentTutorialGroup = engine::Ref<TutorialGroup>(g);
    // The battle reads the running tutorial from the state below it.
    RunningTutorial::group = CurrentTutorialGroup;
    RunningTutorial::type = g->TutorialType;
    if (UITutorial::GetActive()) UITutorial::GetInst()->SetClickPressEvent(true);
    Debug::Log("[Tutorial] start " + prefab, DLogType::CONTENT);
    g->Init(-1);
    return true;
}

void TutorialController::TutorialSkip(const std::string& key) {
    if (TutorialGroup* g = CurrentTutorialGroup.get()) g->SkipTutorial(key);
}

// Can be called with no tutorial running, as ResetForTitle does: the missing group is skipped and
// the remaining state is cleared all the same.
void TutorialController::TutorialEnd(bool toTitle) {
    bool autoButton = false;
    if (TutorialGroup* g = CurrentTutorialGroup.get()) {
        // Read now, since the group is gone by the time the action controller is released further
        // down.
        autoButton = g->TutorialType == EUtil::TutorialType::AUTOBTN;
        // The current step is told to stop while its object still exists.
        if (TutorialSequence* s = g->CurrentSequence()) s->OnStopSequence();
        engine::Object::Destroy(g->gameObject());
    }
    // From here IsTutorial() answers false. If the group were still set, CheckNextTutorial below
    // would turn back at its first line and the chain would break.
    CurrentTutorialGroup.reset();
    RunningTutorial::group.reset();
    TutorialWaitActions::ClearAction();
    // The tutorial's own popups go with it (a skip past them leaves them open otherwise).
    UITutorialPopup::SetActive(false);
    UITutorial_Base::SetActive(false);
    if (UITutoSimple_Popup* simple = UITutoSimple_Popup::GetInst()) {
        simple->isExit = true;
        UITutoSimple_Popup::SetActive(false);
    }
    if (UITutorial::GetActive()) UITutorial::SetActive(false);
    if (autoButton)
        if (BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient()) client->ActionController().CustomStop(false);
    // Dropped before the next check, since IsContainTutorial counts the current row as taken; the
    // ready flag goes too, as the check may raise it anew.
    CurrentTutorialData.reset();
    isLobbyTutorialReady = false;
    BattleContentHooks::Screen("UIHud_Lobby.SetGuide");
    // On the way to the title no further tutorial is looked for and the lobby's queue is left as
    // it is.
    if (toTitle) return;
    const bool next = CheckNextTutorial();
    // The lobby's queue does not go on in a battle: a tutorial that ends there (at its result
    // screen) would start the next lobby tutorial over the result and close it; the lobby's
    // arrival plays what was queued.
    const EUtil::SceneType scene = CurrentScene();
    const bool inBattle = scene == EUtil::SceneType::BattleZone || scene == EUtil::SceneType::FreeBattleZone;
    if (LobbyTutorialEvent_ && !inBattle)
        if (EventManager* events = EventManager::Current()) events->AfterEvent(*LobbyTutorialEvent_, true);
    if (!next) UpdateGuideHand();
}

void TutorialController::UpdateGuideHand() {
    BattleContentHooks::Screen("UIFormation.SetGuide");
}

// A step without a lobby-button target yields an empty optional and so answers false, as does
// having no group or no current step.
bool TutorialController::IsBtnEndGameSequence() {
    TutorialGroup* g = RunningGroup();
    const TutorialSequence* s = g ? g->CurrentSequence() : nullptr;
    const auto target = s ? s->LobbyButtonTarget() : std::nullopt;
    return target && *target == static_cast<int32_t>(AlarmPosition::GoToLobbyButton);
}

bool TutorialController::IsSimplePopupSequence() {
    TutorialGroup* g = RunningGroup();
    return g && dynamic_cast<const TutorialSimplePopupSequence*>(g->CurrentSequence()) != nullptr;
}

// TutorialEnd(true) returns before it touches the lobby step, so the step is dropped here;
// otherwise a later tutorial's end would report it to the queue.
void TutorialController::ResetForTitle() {
    TutorialEnd(true);
    LobbyTutorialEvent_.reset();
    CurrentTutorialData.reset();
    CurrentTutorialGroup.reset();
    RunningTutorial::group.reset();
}

void TutorialController::OnClick(engine::GameObject* sender) {
    if (TutorialGroup* g = CurrentTutorialGroup.get()) g->OnClick(sender);
}

void TutorialController::OnPress(engine::GameObject* sender, bool pressed) {
    if (TutorialGroup* g = CurrentTutorialGroup.get()) g->OnPress(sender, pressed);
}

// Presses and clicks matter to click steps alone. The cast gives null for another kind of step and
// for no step, and the input is then ignored.
void TutorialGroup::OnPress(engine::GameObject* sender, bool bPress) {
    (void)sender;
    if (auto* click = dynamic_cast<ClickSequence*>(CurrentSequence())) {
        Debug::Log("[OnClickNext] bPress : " + std::string(bPress ? "True" : "False"), DLogType::Log);
        click->PressNext(bPress);
    }
}

void TutorialGroup::OnClick(engine::GameObject* sender) {
    (void)sender;
    if (auto* click = dynamic_cast<ClickSequence*>(CurrentSequence())) {
        Debug::Log("[OnClick] ", DLogType::Log);
        click->ClickNext();
    }
}

// Chosen by the id of the tutorial that follows, then by scene or step. With NextTutorialId 4 the
// lobby gives 3, the battle zone 4 and other scenes -1; with 2 the scene is not looked at, and
// only a GoToLobby step changes the result from 1 to 2.
int32_t TutorialController::GetLoadingImageIndex() const {
    const TutorialGroup* g = CurrentTutorialGroup.get();
    if (!g) return -1;
    const EUtil::SceneType scene = CurrentScene();
    switch (g->NextTutorialId) {
        case 4:
            return scene == EUtil::SceneType::Lobby ? 3 : scene == EUtil::SceneType::BattleZone ? 4 : -1;
        case 2: {
            const TutorialSequence* s = g->CurrentSequence();
            return s && s->Action == TutorialAction::GoToLobby ? 2 : 1;
        }
        case 1:
            return scene == EUtil::SceneType::Lobby ? 0 : -1;
        default:
            return -1;
    }
}

// With 7 on StageWin, 8 on StageLose and 9 on StageEnd, a win puts 7 and 9 in pendingSaves, in id
// order.
void TutorialController::SaveDeferred(bool won, bool lost) {
    using S = EUtil::TutorialSaveOption;
    if (SaveTutorialSequence.empty()) return;
    // A draw is neither: only the saves due at any stage end go out for it.
    for (const auto& [id, option] : SaveTutorialSequence)
        if (option == S::StageEnd || (option == S::StageLose && lost) || (option == S::StageWin && won))
            pendingSaves.push_back(id);
    // Entries that did not match are dropped as well: a deferred save applies to one battle result
    // and is not carried over to the next.
    SaveTutorialSequence.clear();
    OnSaveReply();
}

// Also called to start the sending, not just on a reply. A non-zero SendSaveTuto_ID holds the next
// save back, and without a socket the ids stay in the list for a later call. With 7 and 9 pending,
// 7 goes now and 9 on a following call.
void TutorialController::OnSaveReply() {
    SocketManager* socket = SocketManager::Current();
    if (pendingSaves.empty() || !socket || socket->SendSaveTuto_ID != 0) return;
    const int32_t id = pendingSaves.front();
    pendingSaves.erase(pendingSaves.begin());
    socket->SendSaveTuto(id);
}

}  // namespace Tutorial
