/*
 * Implements the tutorial steps that wait, branch, save, restart and set switches, together with
 * the factory that creates a step from its kind name. Read fills a step's fields from JSON,
 * RunSequence starts it, and the step either ends itself or stays open until something else moves
 * the group on. Game events enter through TutorialGroup::NextWaitSequence, which offers each one
 * to the branch callbacks, then to the current step, and otherwise stores it in waitActions. A
 * later ActionWaitSequence looks there first, so an event that came early can still end it. The
 * branch callbacks sit in one static map shared by the branch steps.
 */
#include "tutorial/TutorialSteps.h"

#include <algorithm>
#include <vector>

#include "tutorial/ReLoginStep.h"

#include "base/EnumNames.h"
#include "battle/board/BattleUIController.h"
#include "battle/board/BoardModels.h"
#include "battle/board/BoardPresenter.h"
#include "battle/client/ActionController.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/UIBattleOption.h"
#include "battle/hud/UISelectedChar.h"
#include "core/CFunc.h"
#include "core/CFunc_HandOver.h"
#include "core/DeviceFacts.h"
#include "core/PlatformServices.h"
#include "data/CData.h"
#include "engine/Device.h"
#include "base/CsFormat.h"
#include "state/CFunc_Items.h"
#include "state/StageFlow.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "net/SocketManager.h"
#include "state/BattleBeginInfo.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "tutorial/BattleSteps.h"
#include "tutorial/GuideDialogue.h"
#include "tutorial/GuidePopups.h"
#include "tutorial/StoryBattleSteps.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorial.h"
#include "ui/framework/PopupManager.h"

namespace Tutorial {

namespace {

// The list is a function-local static, built on first use, so RegisterStepKinds may be called from
// another file's static initialiser without depending on initialisation order.
std::vector<StepKindLookup>& RegisteredStepKinds() {
    static std::vector<StepKindLookup> lookups;
    return lookups;
}

// A missing field or one that is not an array gives an empty list, and elements that are not
// numbers are dropped. The numbers are cast without a range check, so a WaitAction from here may
// have no enumerator.
std::vector<WaitAction> ReadWaitList(const SocketJSONObject& f, std::string_view name) {
    std::vector<WaitAction> out;
    if (auto v = f.GetField(name); v && v->IsArray())
        for (const auto& e : v->list())
            if (e && e->IsNumber()) out.push_back(static_cast<WaitAction>(static_cast<int32_t>(e->n())));
    return out;
}

TutorialController* Controller() {
    return TutorialController::Existing();
}

SocketManager* Socket() {
    return SocketManager::Current();
}

}  // namespace

// ---- the callbacks of branch steps -------------------------------------------------------------

std::map<WaitAction, std::function<void()>>& TutorialWaitActions::Actions() {
    static std::map<WaitAction, std::function<void()>> actions;
    return actions;
}

// There is one callback per event: registering the same event again replaces the earlier callback,
// without calling it.
void TutorialWaitActions::AddAction(WaitAction action, std::function<void()> callback) {
    Debug::Log("[AddAction] AddAction : waitAction = " + WaitActionName(action), DLogType::Log);
    Actions()[action] = std::move(callback);
}

// Both parts of the test matter, because DeleteAction leaves the key in the map with an empty
// function. Finding the key alone does not mean that there is something to call.
bool TutorialWaitActions::HasAction(WaitAction action) {
    auto it = Actions().find(action);
    return it != Actions().end() && it->second;
}

void TutorialWaitActions::PlayAction(WaitAction action) {
    if (!HasAction(action)) {
        Debug::Log("[PlayAction] PlayActionNone : waitAction = " + WaitActionName(action), DLogType::Log);
        return;
    }
    Debug::Log("[PlayAction] PlayAction : waitAction = " + WaitActionName(action), DLogType::Log);
    // The entry is emptied before the callback runs: a callback that registers the event anew
    // (a branch outside its battle waiting again) keeps that registration.
    auto callback = std::move(Actions()[action]);
    // A moved-from std::function is valid but its content is unspecified, so the move alone does
    // not guarantee that HasAction turns false. This call makes sure of it.
    DeleteAction(action);
    // Running the local copy keeps the closure alive even if the callback clears the whole map, as
    // BranchWaitSequence::Take does outside the tutorial battle.
    callback();
}

void TutorialWaitActions::DeleteAction(WaitAction action) {
    if (HasAction(action)) Actions()[action] = nullptr;
}

void TutorialWaitActions::ClearAction() {
    Actions().clear();
}

// ---- the group's events ------------------------------------------------------------------------

void TutorialGroup::NextWaitSequence(WaitAction action) {
    // The branch steps' outcomes play on the battle's win and lose.
    if (TutorialWaitActions::HasAction(action)) {
        // A callback uses the event up: it reaches neither the current step nor waitActions.
        TutorialWaitActions::PlayAction(action);
        return;
    }
    // The current wait step takes the event whether or not it matches its condition, so an event
    // that does not match is not stored for a later step.
    if (auto* wait = dynamic_cast<ActionWaitSequence*>(CurrentSequence())) {
        wait->EndSequence(action);
        return;
    }
    if (auto* relogin = dynamic_cast<ReLoginSequence*>(CurrentSequence());
        relogin && relogin->awaitingLobby && action == WaitAction::LobbyMode) {
        relogin->LobbyShown();
        return;
    }
    if (auto* start = dynamic_cast<TutorialBattleStartSequence*>(CurrentSequence());
        start && (action == WaitAction::Set_BattleStart || action == WaitAction::BattleSceneStart)) {
        start->EndSequence();
        return;
    }
    // Nobody wanted the event yet. It is kept for a later ActionWaitSequence, whose IsAlreadyEnd
    // removes one stored entry per wait, so an event stored twice can end two waits.
    waitActions.push_back(action);
}

// ---- waiting for events ------------------------------------------------------------------------

void ActionWaitSequence::Read(const SocketJSONObject& f) {
    // Absent fields fall back to values that switch their feature off: None for the event, and -1
    // for both times, which RunSequence only uses when they are above zero.
    waitAction = static_cast<WaitAction>(Fields::Int(f, "waitAction", static_cast<int32_t>(WaitAction::None)));
    OrWaitAction = ReadWaitList(f, "OrWaitAction");
    AndWaitAction = ReadWaitList(f, "AndWaitAction");
    Wait = Fields::Bool(f, "Wait", false);
    waitTime = Fields::Float(f, "waitTime", -1.0f);
    waitOneFrame = Fields::Bool(f, "waitOneFrame", false);
    AfterWarningWatiTime = Fields::Float(f, "AfterWarningWatiTime", -1.0f);
}

// The modes exclude each other and are tried in order: Wait, waitOneFrame, waitTime, then the
// event. With waitOneFrame set and waitTime at 2, the step ends on the next frame and the 2
// seconds are ignored.
void ActionWaitSequence::RunSequence() {
    // Starts no timer and no watchdog, so the step stays open until an event or other code moves
    // the group on.
    if (Wait) return;
    if (waitOneFrame) {
        StartCoroutine(EndAfter(0.0f, true));
        return;
    }
    if (waitTime > 0.0f) {
        StartCoroutine(EndAfter(waitTime, false));
        return;
    }
    Action = TutorialAction::WaitAction;
    TutorialSequence::RunSequence();
    if (IsAlreadyEnd(waitAction)) {
        // The base class must be named here: this class declares EndSequence(WaitAction), which
        // hides the base's EndSequence() without arguments.
        TutorialSequence::EndSequence();
        return;
    }
    // The step's own limit wins; the fallback applies only without one. Waiting for BoxOpen with
    // no limit gets the 10 second watchdog, since HasReporter returns false for it, while Equip
    // waits without one. Only waitAction decides this, not the Or and And lists.
    if (AfterWarningWatiTime > 0.0f)
        StartWatchdog(AfterWarningWatiTime, "Action : " + WaitActionName(waitAction));
    else if (waitAction != WaitAction::None && !HasReporter(waitAction))
        // Nothing in the game reports this event: the step would wait for good.
        StartWatchdog(kUnreportedLimit, "Action : " + WaitActionName(waitAction) + " (never reported)");
}

// Exactly one of the two waits runs; in the one-frame mode seconds is not read, which is why
// RunSequence passes 0 there.
engine::Routine ActionWaitSequence::EndAfter(float seconds, bool oneFrame) {
    if (oneFrame)
        co_await engine::NextFrame{};
    else
        co_await engine::WaitForSeconds{seconds};
    TutorialSequence::EndSequence();
}

// Answers whether the event can count as having happened before the step began, from the present
// game state or from a stored report. Finding a stored report also removes it, so asking twice can
// give two different answers.
bool ActionWaitSequence::IsAlreadyEnd(WaitAction action) {
    // With neither a new unit nor a new skill flagged there is no new content to show, so the wait
    // ends at once.
    if (action == WaitAction::GetBoxNewContent && !CFunc::HandOver.IsGetUnitNew && !CFunc::HandOver.IsGetSkillNew)
        return true;
    // The lobby may already be on screen when the step starts, so the current scene counts as well
    // as a stored report. In that case a stored LobbyMode entry stays in the list.
    if (action == WaitAction::LobbyMode) {
        StageFlow* stage = StageFlow::Current();
        if (stage && stage->CurrentSceneType() == EUtil::SceneType::Lobby) return true;
    }
    TutorialGroup* g = Group();
    if (!g) return false;
    for (auto it = g->waitActions.begin(); it != g->waitActions.end(); ++it)
        if (*it == action) {
            // Erasing invalidates the iterator, so the loop has to be left right after it.
            g->waitActions.erase(it);
            return true;
        }
    return false;
}

// Progress is kept in the fields themselves: a condition that is met is overwritten with None and
// counts as met for later events. The step needs waitAction or one of the Or entries, and on top
// of that the whole And list. With waitAction Equip and And [TeamSave], Equip clears waitAction
// but stops at TeamSave; when TeamSave arrives it clears the last entry and the group goes on.
void ActionWaitSequence::EndSequence(WaitAction a) {
    if (a == waitAction) waitAction = WaitAction::None;
    // A waitAction that was None from the start counts as met, so with an empty And list the first
    // event of whatever kind ends the step.
    bool satisfied = waitAction == WaitAction::None;
    for (WaitAction& alt : OrWaitAction)
        if (alt == WaitAction::None || alt == a) {
            alt = WaitAction::None;
            satisfied = true;
            break;
        }
    for (WaitAction& need : AndWaitAction) {
        if (need == WaitAction::None || need == a) {
            need = WaitAction::None;
            continue;
        }
        return;
    }
    if (!satisfied) return;
    // The group moves on only while this is still its current step, so a late event cannot skip a
    // different one.
    if (TutorialGroup* g = Group(); g && g->CurrentSequence() == this) g->NextSequence();
}

// ---- branches ----------------------------------------------------------------------------------

void BranchWaitSequence::Read(const SocketJSONObject& f) {
    Group1 = Fields::Text(f, "Group1");
    Group2 = Fields::Text(f, "Group2");
    action1 = static_cast<WaitAction>(Fields::Int(f, "action1", static_cast<int32_t>(WaitAction::Win)));
    action2 = static_cast<WaitAction>(Fields::Int(f, "action2", static_cast<int32_t>(WaitAction::Lose)));
    bDeleteActionEnd = Fields::Bool(f, "bDeleteActionEnd", true);
}

// The step does not end here. It collects the steps under its two branch objects, registers a
// callback for each event and stays current until one of them fires. An empty or unknown group
// name leaves that branch without steps.
void BranchWaitSequence::RunSequence() {
    Action = TutorialAction::Branch;
    TutorialSequence::RunSequence();
    sequence1.clear();
    sequence2.clear();
    auto collect = [&](const std::string& name, std::vector<engine::Ref<TutorialSequence>>& out) {
        engine::Transform* branch = name.empty() ? nullptr : transform()->Find(name);
        if (!branch) return;
        // The true argument includes inactive objects, which matters because Take is what switches
        // the branch steps on.
        for (TutorialSequence* s : branch->gameObject()->GetComponentsInChildren<TutorialSequence>(true)) out.emplace_back(s);
    };
    collect(Group1, sequence1);
    collect(Group2, sequence2);
    // The callbacks live in a static map and can outlast this step, so they hold a Ref and do
    // nothing once it no longer resolves.
    engine::Ref<BranchWaitSequence> self(this);
    TutorialWaitActions::AddAction(action1, [self] {
        if (BranchWaitSequence* s = self.get()) s->Action1();
    });
    // If action2 were the same event as action1, this registration would replace the first and
    // only Action2 could run.
    TutorialWaitActions::AddAction(action2, [self] {
        if (BranchWaitSequence* s = self.get()) s->Action2();
    });
}

void BranchWaitSequence::Take(const std::vector<engine::Ref<TutorialSequence>>& branch) {
    TutorialGroup* g = Group();
    if (!g) return;
    // A branch is taken only in the tutorial's own battle; anywhere else the step waits again.
    const qoTables* tables = RPro::LT();
    const auto& battle = tables ? tables->BattleBeginInfo : nullptr;
    if (!battle || battle->GameMode != GameMode::TutorialPvE) {
        // PlayAction has removed only the event that fired; this also drops the other branch's
        // callback, and those of every other step, before RunSequence registers this step's pair
        // anew.
        TutorialWaitActions::ClearAction();
        // The branch parameter refers to sequence1 or sequence2, which RunSequence clears and
        // refills, so it must not be used after this call.
        RunSequence();
        return;
    }
    for (const auto& s : branch) {
        // Steps whose object is gone are passed over, and so are those on an object named exactly
        // "Branch".
        if (!s || s->gameObject()->name() == "Branch") continue;
        s->gameObject()->SetActive(true);
        // The group is set before the step is handed over, so it can already reach its group when
        // it runs.
        s->group = engine::Ref<TutorialGroup>(g);
        g->AddSequence(s.get(), -1);
    }
    // Only now does the group leave this step, with the chosen branch's steps already added. A
    // branch without steps simply lets the tutorial go on.
    g->NextSequence();
}

// With bDeleteActionEnd false, both registrations stay in the shared map after the step and can
// still catch their events.
void BranchWaitSequence::OnEndSequence() {
    if (!bDeleteActionEnd) return;
    TutorialWaitActions::DeleteAction(action1);
    TutorialWaitActions::DeleteAction(action2);
}

// ---- the battle's queue ------------------------------------------------------------------------

void WaitProcedureSequence::RunSequence() {
    Action = TutorialAction::WaitProcedure;
    StartCoroutine(Drain());
}

engine::Routine WaitProcedureSequence::Drain() {
    // The queue is first looked at two frames after the start, so a queue that is still empty when
    // the step begins does not end it at once.
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    while (true) {
        // The client is fetched again each frame because the battle can go away during the wait;
        // without a client there is nothing to wait for and the loop ends.
        BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient();
        if (!client) break;
        auto& queue = client->ActionController();
        // Both tests are needed: an empty queue may still have a command in progress.
        if (queue.Count() == 0 && !queue.IsCurrentCommand()) break;
        co_await engine::NextFrame{};
    }
    BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient();
    if (client && client->IsGameEnd()) co_await engine::WaitForSeconds{CData::LeaderDestroyWaitTime};
    EndSequence();
}

// ---- saves -------------------------------------------------------------------------------------

void SaveTutorialSequence::Read(const SocketJSONObject& f) {
    saveOption = static_cast<EUtil::TutorialSaveOption>(Fields::Int(f, "saveOption", 0));
}

void SaveTutorialSequence::RunSequence() {
    Action = TutorialAction::SaveTutorial;
    TutorialSequence::RunSequence();
    TutorialController* c = Controller();
    if (!c || !c->CurrentTutorialData) return EndSequence();
    const TutorialSequenceData& row = *c->CurrentTutorialData;
    // None means save to the server now. The other options only note the choice in the
    // controller's map, under the tutorial's ID, and end the step at once.
    if (saveOption == EUtil::TutorialSaveOption::None) {
        if (SocketManager* socket = Socket()) {
            socket->SendSaveTuto(row.ID);
            return;  // the reply moves the tutorial on
        }
        Debug::LogError("[Tutorial] no connection to save tutorial " + std::to_string(row.ID));
        return EndSequence();
    }
    // One entry per tutorial, whatever its reward: a save never falls away, or the tutorial replays.
    c->SaveTutorialSequence[row.ID] = saveOption;
    EndSequence();
}

void FirstTutorialSaveSequence::RunSequence() {
    Action = TutorialAction::SaveTutorial;
    TutorialSequence::RunSequence();
    TutorialController* c = Controller();
    if (!c || !c->CurrentTutorialData) return EndSequence();
    const int32_t id = c->CurrentTutorialData->ID;
    CFunc::SetLocalMemoryBool("IntroTuto_" + std::to_string(id), true);
    if (qoTables* t = RPro::LT()) t->LastClearTutorialID = id;
    // Reporting the event runs other tutorial code that may destroy this step, so a Ref is taken
    // first and tested before the step goes on.
    engine::Ref<FirstTutorialSaveSequence> self(this);
    TutorialController::NextWaitSequence(WaitAction::TutorialSaveReward);
    if (!self) return;
    if (::UISelectedChar::GetActive()) ::UISelectedChar::SetActive(false);
    if (BattleClient::GameLogic_Client* client = BattleClient::GameLogic_Total::CurrentClient()) {
        // The action controller is stopped first, before the board's selections and units are
        // reset and ClearGameLogic runs.
        client->ActionController().CustomStop(true);
        // The board lets go of its picks and the units of their battle-end marks before the
        // battle is cleared under them.
        if (BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current()) {
            if (BattleClient::Board::BattleUIController* input = board->Input()) input->ResetBattleUI(true, true, true, true);
            if (BattleClient::Board::BattleUIComponentController* registry = board->Registry())
                for (auto& [id, unit] : registry->Units)
                    if (unit) unit->GameEndClearObject();
        }
        if (StageFlow* stage = StageFlow::Current()) stage->ClearGameLogic();
    }
    if (PopupManager* popups = PopupManager::Live()) popups->DestroyAllPopup();
    EndSequence();
}

void LocalSaveTutorialSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // The key is the enumerator's name, so renaming a tutorial type would make settings already
    // stored on devices unreachable.
    if (TutorialGroup* g = Group()) CFunc::SetLocalMemoryBool(base::EnumName(g->TutorialType), true);
    EndSequence();
}

void SaveProfileSequence::RunSequence() {
    Action = TutorialAction::SaveTutorial;
    TutorialSequence::RunSequence();
    TutorialController* c = Controller();
    SocketManager* socket = Socket();
    if (!c || !c->CurrentTutorialData || !socket) return EndSequence();
    // The step stays open after sending; it ends itself only on the path above, when the
    // controller, the tutorial data or the connection is missing.
    socket->SendSaveTutoByNicknameChange(c->CurrentTutorialData->ID);
}

// ---- control -----------------------------------------------------------------------------------

void CheckTutorialEndConditionSequence::Read(const SocketJSONObject& f) {
    Condition = static_cast<EUtil::UserCheckCondition>(Fields::Int(f, "Condition", 3));
    Value1 = Fields::Int(f, "Value1", 0);
    Value2 = Fields::Int(f, "Value2", 0);
}

void CheckTutorialEndConditionSequence::RunSequence() {
    TutorialSequence::RunSequence();
    if (CFunc::CheckUserCondition(Condition, Value1, Value2)) {
        // When the condition holds, the whole tutorial is ended instead of this step, so
        // EndSequence is not called.
        if (TutorialController* c = Controller()) c->TutorialEnd(false);
        return;
    }
    EndSequence();
}

void TutorialRestartSequence::Read(const SocketJSONObject& f) {
    index = Fields::Int(f, "index", -1);
}

// The default index of -1 lowers the group's NextTutorialId by one and ends the group's action, so
// 6 becomes 5. Another index restarts inside the group: the sibling objects, this step's own among
// them, are switched off, and an index of 4 passes 3 to Init.
void TutorialRestartSequence::RunSequence() {
    TutorialGroup* g = Group();
    if (!g) return;
    if (index == -1) {
        --g->NextTutorialId;
        g->EndAction();
        return;
    }
    if (engine::Transform* parent = transform()->parent())
        for (int32_t i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
    TutorialSequence::RunSequence();
    g->Init(index - 1);
}

void JumpSkipPointSequence::RunSequence() {
    TutorialSequence::RunSequence();
    EndSequence();
}

void TutorialSkipBtnOnoffSequence::Read(const SocketJSONObject& f) {
    SkipBtnEnable = Fields::Bool(f, "SkipBtnEnable", false);
    skipType = static_cast<SkipType>(Fields::Int(f, "skipType", 0));
    if (auto info = f.GetField("SkipPopupInfo"); info && info->IsObject()) SkipPopupInfo = TutorialSkipPopupInfo::Read(*info);
}

void TutorialSkipBtnOnoffSequence::RunSequence() {
    TutorialSequence::RunSequence();
    TutorialController* c = Controller();
    // The popup texts are handed to the group only when the button is enabled; disabling it leaves
    // the group's earlier info in place.
    if (SkipBtnEnable && c && c->CurrentTutorialGroup) c->CurrentTutorialGroup->SkipPopupInfo = SkipPopupInfo;
    if (skipType == SkipType::UITutorial && UITutorial::GetActive()) UITutorial::GetInst()->SetEnableSkipBtn(SkipBtnEnable);
    if (skipType == SkipType::Ingame)
        if (BattleClient::UIBattleOption* bar = BattleClient::UIBattleOption::GetInst()) bar->SetEnableTutoSkipBtn(SkipBtnEnable);
    EndSequence();
}

void AnalyticsLogSequence::Read(const SocketJSONObject& f) {
    analyticsLogKey = Fields::Text(f, "analyticsLogKey");
}

void AnalyticsLogSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // The tutorial's steps reach the install-attribution client with the device they ran on.
    const std::string param = base::CsFormat::Format("{0}_{1}_{2}_{3}", PlatformServices::PlatformName(),
                                                     engine::Device::deviceModel(), DeviceFacts::systemMemory, "False");
    // The parameter joins platform, model and memory size with underscores and ends in the fixed
    // text False, giving for instance Android_ModelX_4096_False.
    PlatformServices::SetLogEvent(analyticsLogKey, {{"af_param_1", param}});
    EndSequence();
}

void CFuncTutorialSetSequence::Read(const SocketJSONObject& f) {
    isBossModeMark = Fields::Bool(f, "isBossModeMark", false);
    moveSkillID = Fields::Int(f, "moveSkillID", 0);
    moveLeaderID = Fields::Int(f, "moveLeaderID", 0);
}

// All three globals are written each time, and absent fields were read as 0 or false. A step that
// gives only isBossModeMark therefore also resets both move IDs.
void CFuncTutorialSetSequence::RunSequence() {
    Action = TutorialAction::TutoSet;
    TutorialSequence::RunSequence();
    CFuncTutorial::moveSkillID = moveSkillID;
    CFuncTutorial::moveLeaderID = moveLeaderID;
    CFuncTutorial::IsBossModeMark = isBossModeMark;
    EndSequence();
}

void TutorialBattleStartSequence::RunSequence() {
    Action = TutorialAction::BattleController_SetStart;
    TutorialSequence::RunSequence();
    // The step ends when NextWaitSequence receives Set_BattleStart or BattleSceneStart; the
    // watchdog covers a battle that reports neither within 30 seconds.
    StartWatchdog(kLimit, "the battle did not report its start");
}

// ---- kinds -------------------------------------------------------------------------------------

void CloseAllPopups() {
    if (PopupManager* popups = PopupManager::Live()) popups->DestroyAllPopup();
}

// Names must match exactly, case included. The kinds built here come first, then the lookups of
// the other step modules, then the registered ones in order of registration, so a registered
// lookup cannot replace a built-in kind. A null result means that nobody knows the name.
TutorialSequence* AddStepOfKind(engine::GameObject& go, std::string_view kind) {
    if (kind == "ActionWaitSequence") return go.AddComponent<ActionWaitSequence>();
    if (kind == "BranchWaitSequence") return go.AddComponent<BranchWaitSequence>();
    if (kind == "WaitProcedureSequence") return go.AddComponent<WaitProcedureSequence>();
    if (kind == "SaveTutorialSequence") return go.AddComponent<SaveTutorialSequence>();
    if (kind == "FirstTutorialSaveSequence") return go.AddComponent<FirstTutorialSaveSequence>();
    if (kind == "ReLoginSequence") return go.AddComponent<ReLoginSequence>();
    if (kind == "LocalSaveTutorialSequence") return go.AddComponent<LocalSaveTutorialSequence>();
    if (kind == "SaveProfileSequence") return go.AddComponent<SaveProfileSequence>();
    if (kind == "CheckTutorialEndConditionSequence") return go.AddComponent<CheckTutorialEndConditionSequence>();
    if (kind == "TutorialRestartSequence") return go.AddComponent<TutorialRestartSequence>();
    if (kind == "JumpSkipPointSequence") return go.AddComponent<JumpSkipPointSequence>();
    if (kind == "TutorialSkipBtnOnoffSequence") return go.AddComponent<TutorialSkipBtnOnoffSequence>();
    if (kind == "AnalyticsLogSequence") return go.AddComponent<AnalyticsLogSequence>();
    if (kind == "CFuncTutorialSetSequence") return go.AddComponent<CFuncTutorialSetSequence>();
    if (kind == "TutorialBattleStartSequence") return go.AddComponent<TutorialBattleStartSequence>();
    if (TutorialSequence* popup = AddPopupStepOfKind(go, kind)) return popup;
    if (TutorialSequence* story = AddStoryBattleStepOfKind(go, kind)) return story;
    if (TutorialSequence* guide = AddGuideDialogueStepOfKind(go, kind)) return guide;
    if (TutorialSequence* battle = AddBattleStepOfKind(go, kind)) return battle;
    if (TutorialSequence* guidePopup = AddGuidePopupStepOfKind(go, kind)) return guidePopup;
    for (StepKindLookup lookup : RegisteredStepKinds())
        if (TutorialSequence* step = lookup(go, kind)) return step;
    return nullptr;
}

// Returns false and leaves the list unchanged for an empty lookup or one that is already present.
bool RegisterStepKinds(StepKindLookup lookup) {
    auto& all = RegisteredStepKinds();
    if (!lookup || std::find(all.begin(), all.end(), lookup) != all.end()) {
        Debug::LogError("[Tutorial] a step kind lookup registered twice or empty");
        return false;
    }
    all.push_back(lookup);
    return true;
}

}  // namespace Tutorial
