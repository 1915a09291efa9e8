/*
 * Each step follows the same path: Read copies its JSON fields into members, then RunSequence
 * makes one lobby change and hands control on before it returns, so a server reply, scene change
 * or scroll it started may still be under way. Control passes on in one of two ways, through
 * EndSequence or by moving the step's group directly with LobbySetupAdvance. The steps reach the
 * socket, HUD, popups and player tables through global accessors and test them first, so an absent
 * screen or link skips the effect but does not stall the tutorial. The table at the end turns a
 * kind name into a component on a game object.
 */
#include "screens/tutorial/LobbySetupSteps.h"

#include <memory>

#include "core/CFunc.h"
#include "core/CFunc_ScreenFlags.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "battle/board/BattleSceneBg.h"
#include "data/StoryDataBase.h"
#include "net/SocketManager.h"
#include "screens/altar/UIAltarPopup.h"
#include "screens/battle_result/ResultLobbyEvents.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/UIFormation.h"
#include "screens/units/UIUnitList.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/lobby/UIMessagePopup.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/spells/UISpellImprintingPopup.h"
#include "screens/units/UIWaitingRoom_Popup.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/StateLinks.h"
#include "state/BattleBeginInfo.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialSteps.h"
#include "ui/framework/UILoadingPopup.h"

namespace Tutorial {

namespace {

// IsInstance is tested first, so the socket is not requested while there is no Managers object.
// The result can be null, and both callers check it.
SocketManager* LobbySetupSocket() { return Managers::IsInstance() ? Managers::CurrentSocket() : nullptr; }

// Moves the group on without going through EndSequence. A step that has no group stays where it
// is. Every caller makes this its last statement, so the step's own work is done before the group
// moves.
void LobbySetupAdvance(TutorialSequence& step) {
    if (TutorialGroup* g = step.Group()) g->NextSequence();
}

}  // namespace

void LobbyClearSequence::Read(const SocketJSONObject& f) {
    // The fallback is true, like the member's initial value, so data that omits the field leaves
    // the button shown.
    activeUIDownButton = Fields::Bool(f, "activeUIDownButton", true);
}

void LobbyClearSequence::RunSequence() {
    // Set ahead of the base call, so that the base RunSequence already sees this step's action.
    Action = TutorialAction::LobbyClear;
    TutorialSequence::RunSequence();
    if (UIDown* down = UIDown::GetInst()) down->gameObject()->SetActive(activeUIDownButton);
    CloseAllPopups();
    EndSequence();
}

void LobbyResetSequence::RunSequence() {
    // The spinner stays up until the reply's scene change replaces it, or its own limit passes.
    UILoadingPopup::SetActive(true, 30.0f, false, 0);
    TutorialSequence::RunSequence();
    // Raised before the request goes out, so that whatever handles the reply finds it set.
    CFunc::ScreenState.IsFormationChange = true;
    if (SocketManager* m = LobbySetupSocket()) m->SendLobby();
    else Debug::LogWarning("[LobbyResetSequence] no game server link; the lobby is not reloaded");
    // Reached with or without a link and without waiting for the reply, so a missing server does
    // not hold the group here.
    LobbySetupAdvance(*this);
}

void LobbyTreasureSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // Only the request is made here; the step ends without waiting for the rewards.
    if (SocketManager* m = LobbySetupSocket()) AutoRewardRequests::SendAutoBattleRewardList(*m);
    EndSequence();
}

void SetLobbyInfoSequence::Read(const SocketJSONObject& f) {
    aiId = Fields::Int(f, "aiId", 0);
    bTimeOut = Fields::Bool(f, "bTimeOut", false);
    BoxMark = Fields::Bool(f, "BoxMark", false);
}

void SetLobbyInfoSequence::RunSequence() {
    // These statics outlive the step and are written before the group moves, so later steps can
    // read them. All three are overwritten on every run: a field left out of the data resets its
    // value to 0 or false instead of keeping the earlier one.
    CFuncTutorial::PveAiId = aiId;
    CFuncTutorial::bTimeOut = bTimeOut;
    CFuncTutorial::boxMark = BoxMark;
    TutorialSequence::RunSequence();
    LobbySetupAdvance(*this);
}

void SetNextLobbyEventSequence::RunSequence() {
    TutorialSequence::RunSequence();
    if (EventManager* events = EventManager::Current()) events->SetTotalEventAddNext();
    LobbySetupAdvance(*this);
}

void SetUIPopupOffSequence::Read(const SocketJSONObject& f) { PopupType = Fields::Int(f, "PopupType", 0); }

void SetUIPopupOffSequence::RunSequence() {
    // Only kUIGacha with the summon screen open has an effect. With another PopupType, or with the
    // screen already closed, the step just moves on.
    if (PopupType == kUIGacha && UIGacha::GetActive()) UIGacha::SetActive(false);
    LobbySetupAdvance(*this);
}

void GoToLobbySequence::Read(const SocketJSONObject& f) { IsLobbyStart = Fields::Bool(f, "IsLobbyStart", false); }

void GoToLobbySequence::RunSequence() {
    Action = TutorialAction::GoToLobby;
    TutorialSequence::RunSequence();
    Debug::Log("RunSequence to Lobby~!!", DLogType::Log);
    // With IsLobbyStart no scene is loaded and only the popups close. Otherwise the stage manager
    // is asked for the lobby scene, and without one nothing is loaded, yet the group still
    // advances.
    if (IsLobbyStart) {
        CloseAllPopups();
    } else if (StageManager* stage = Managers::IsInstance() ? Managers::CurrentStage() : nullptr) {
        stage->Next(EUtil::SceneType::Lobby, CFunc::LobbySceneName, 0);
    }
    LobbySetupAdvance(*this);
}

void SlotChangeSequence::Read(const SocketJSONObject& f) {
    // Cleared first, so reading again replaces the rows instead of appending. Elements that are
    // not objects are skipped, and a missing key counts as 0: {"deckIndex":1,"pos":2} becomes the
    // row 1, 2, 0.
    slotInfo.clear();
    if (auto list = f.GetField("slotInfo"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsObject())
                slotInfo.push_back({Fields::Int(*e, "deckIndex", 0), Fields::Int(*e, "pos", 0), Fields::Int(*e, "itemId", 0)});
}

void SlotChangeSequence::RunSequence() {
    Action = TutorialAction::SlotChange;
    TutorialSequence::RunSequence();
    if (qoTables* t = RPro::LT()) {
        // The player's whole slot list is replaced, not merged, so an empty slotInfo leaves no
        // slots at all. Each row becomes a newly allocated Slot, independent of this step.
        t->Slots.clear();
        for (const UserSlotInfo& s : slotInfo) t->Slots.push_back(std::make_shared<qoDB::Slot>(s.deckIndex, s.pos, s.itemId));
    }
    EndSequence();
}

void GetSkillSequence::Read(const SocketJSONObject& f) {
    skillIds.clear();
    // Elements that are not numbers are dropped, so the list can be shorter than the array; the
    // order is kept. A missing field leaves it empty.
    if (auto list = f.GetField("skillIds"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsNumber()) skillIds.push_back(static_cast<int32_t>(e->n()));
}

void GetSkillSequence::RunSequence() {
    Action = TutorialAction::GetSkill;
    TutorialSequence::RunSequence();
    // Replaces the ids an earlier step left; an empty list clears them.
    CFuncTutorial::GetSkillId = skillIds;
    EndSequence();
}

void SetUILockSequence::Read(const SocketJSONObject& f) {
    Content = Fields::Int(f, "Content", 0);
    isLock = Fields::Bool(f, "isLock", false);
}

void SetUILockSequence::RunSequence() {
    TutorialSequence::RunSequence();
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) {
        // SetLock takes the open state, the reverse of isLock: isLock true passes false, which the
        // log line reports as "locked".
        hud->Locks.SetLock(static_cast<EUtil::UserContents>(Content), !isLock);
        Debug::Log("[SetUILockSequence] content " + std::to_string(Content) + (isLock ? " locked" : " open"), DLogType::CONTENT);
    }
    EndSequence();
}

void SetLobbyAutoRewardTimeSequence::Read(const SocketJSONObject& f) { TotalSeconds = Fields::Int(f, "TotalSeconds", 0); }

void SetLobbyAutoRewardTimeSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // The reward counts from its start: TotalSeconds ago, so that the lobby shows that much.
    qoTables* t = RPro::LT();
    if (t && t->Userinfo) {
        // With TotalSeconds 3600 at 12:00 the start becomes 11:00, so one hour has built up.
        t->Userinfo->AutoEventTime = qoDB::StateServices::LocalNow().AddSeconds(-static_cast<double>(TotalSeconds));
        // The HUD receives the value just stored, so display and player data agree. Without a HUD
        // the stored time still changes.
        if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetResetTime(t->Userinfo->AutoEventTime);
        Debug::Log("[SetLobbyAutoRewardTimeSequence] idle reward of " + std::to_string(TotalSeconds) + " s", DLogType::CONTENT);
    }
    EndSequence();
}

void SetGuideSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // Both the guide and the adventure button must exist; otherwise the step ends without a
    // pointer.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get(); hud && hud->obj_Guide && hud->obj_Adventure) {
        hud->SetGuideAdventureOn();
        Debug::Log("[SetGuideSequence] guide on the adventure button", DLogType::CONTENT);
    }
    EndSequence();
}

void GoToFormationSequence::Read(const SocketJSONObject& f) { StageID = Fields::Int(f, "StageID", 0); }

void GoToFormationSequence::RunSequence() {
    Action = TutorialAction::GoToFormation;
    TutorialSequence::RunSequence();
    Debug::Log("RunSequence to Lobby~!!", DLogType::Log);
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    // The stage id reaches the formation screen through this object, so it has to be filled before
    // OnFormation is called.
    extra->StroyPvEId = StageID;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, extra, 0);
    LobbySetupAdvance(*this);
}

void GameResultGoToNextStageSequence::RunSequence() {
    TutorialSequence::RunSequence();
    EventManager* events = qoDB::StateLinks::Events();
    const qoTables* t = RPro::LT();
    // The queue and the player are both needed below. Ending the step here lets the tutorial
    // continue, with nothing queued or started.
    if (!events || !t || !t->Userinfo) {
        Debug::LogError("[GameResultGoToNextStageSequence] no lobby step queue or player; nothing queued");
        EndSequence();
        return;
    }
    const int32_t next = t->Userinfo->nextNormalStoryPvEId;
    const auto nextRow = StoryDataBase::GetNormalStoryPvE(next);
    // clearStoryPvEId names the stage that the next one follows. If either row is missing the
    // formation event is left out, while the stage event is still added. Example: next 12 follows
    // 11; both in kingdom 2 gives formation and stage, but 12 in kingdom 3 gives the stage alone.
    const auto beforeRow = nextRow ? StoryDataBase::GetNormalStoryPvE(nextRow->clearStoryPvEId) : nullptr;
    if (nextRow && beforeRow && nextRow->kingdom == beforeRow->kingdom) events->AddEvent(std::make_shared<GoToFormationEvent>());
    events->AddEvent(std::make_shared<StoryPveEvent>(next));
    // A return to the lobby that is already queued is removed before the new one is added, so
    // there is one and it is added after the stage event.
    events->RemoveEvent(CustomEventType::GoToLobbyVBattle);
    events->AddEvent(std::make_shared<GoToLobbyBattleEvent>());
    BattleClient::Board::ShowBattleBackground(false);
    Debug::Log("[GameResultGoToNextStageSequence] the next stage " + std::to_string(next) + " queued", DLogType::CONTENT);
    // Started only once all the events are in, so the run begins with the complete queue.
    events->StartEvent(false, CustomEventActiveSceneType::EndBattle);
    EndSequence();
}

void AltarUnitSetSeqeunce::Read(const SocketJSONObject& f) {
    // The number is cast unchecked, but RunSequence acts on two values only, so others have no
    // effect.
    altarType = static_cast<AltarType>(Fields::Int(f, "altarType", static_cast<int32_t>(AltarType::Synthetic)));
    mainUnitId = Fields::Int(f, "mainUnitId", 0);
    materialId.clear();
    if (auto list = f.GetField("materialId"); list && list->IsArray())
        for (const auto& e : list->list())
            if (e && e->IsNumber()) materialId.push_back(static_cast<int32_t>(e->n()));
}

void AltarUnitSetSeqeunce::RunSequence() {
    TutorialSequence::RunSequence();
    if (UIAltarPopup::GetActive()) {
        UIAltarPopup* altar = UIAltarPopup::GetInst();
        // Alchemy takes materials only, and mainUnitId matters for Synthetic alone. Disassemble
        // and Extraction leave the altar as it is.
        if (altarType == AltarType::Alchemy)
            altar->SetTutoAlchemyUnitSet(materialId);
        else if (altarType == AltarType::Synthetic)
            altar->SetTutoSyntheticUnitSet(mainUnitId, materialId);
    }
    EndSequence();
}

void LobbyUIComponentMoveSequence::Read(const SocketJSONObject& f) {
    value = Fields::Int(f, "value", 0);
    com = static_cast<MoveComponent>(Fields::Int(f, "com", 0));
}

void LobbyUIComponentMoveSequence::RunSequence() {
    TutorialSequence::RunSequence();
    // Any com other than 0 takes the formation branch, because only this value is compared.
    if (com == MoveComponent::UIWaitiingRoomUnit) {
        // Whichever unit list is open: the roster's or the unit list screen's.
        if (UIWaitingRoom_Popup::GetActive()) {
            // The waiting room is tried first, so it wins if both lists are open. Its unit list
            // can be null, and then nothing scrolls.
            if (UIWaitingRoom_Unit* list = UIWaitingRoom_Popup::GetInst()->Unit.get()) list->MoveToItem(value);
        } else if (UIUnitListPopup::GetActive()) {
            UIUnitListPopup::GetInst()->MoveToItem(value);
        }
    } else if (UIFormation::GetActive()) {
        // The scroll goes on while the next steps run.
        UIFormation* f = UIFormation::GetInst();
        // Started on the formation screen, not on this step, so the scroll does not depend on the
        // step that EndSequence finishes next.
        f->StartCoroutine(f->MoveOnCenterItem(value));
    }
    EndSequence();
}

void SpellLvupRefreshSequnece::RunSequence() {
    TutorialSequence::RunSequence();
    // The popup is touched only while it is active; closed, the step simply ends.
    if (UISpellImprintingPopup::GetActive()) UISpellImprintingPopup::GetInst()->SetCurrency();
    EndSequence();
}

// ---- the kind table --------------------------------------------------------------------------------

namespace {

// Gives every step type the same plain function signature, so the table can hold ordinary function
// pointers. T must derive from TutorialSequence for the return to convert.
template <class T>
TutorialSequence* LobbySetupMake(engine::GameObject& go) {
    return go.AddComponent<T>();
}

struct LobbySetupKind {
    std::string_view name;
    TutorialSequence* (*make)(engine::GameObject&);
};

// A name must match the requested kind letter for letter, and each equals its class's Kind(). That
// includes the unusual spellings "AltarUnitSetSeqeunce" and "SpellLvupRefreshSequnece": respelling
// one here would make its lookup return nullptr. A new step type needs its own row.
constexpr LobbySetupKind kLobbySetupKinds[] = {
    {"LobbyClearSequence", &LobbySetupMake<LobbyClearSequence>},
    {"LobbyResetSequence", &LobbySetupMake<LobbyResetSequence>},
    {"LobbyTreasureSequence", &LobbySetupMake<LobbyTreasureSequence>},
    {"SetLobbyInfoSequence", &LobbySetupMake<SetLobbyInfoSequence>},
    {"SetNextLobbyEventSequence", &LobbySetupMake<SetNextLobbyEventSequence>},
    {"SetUIPopupOffSequence", &LobbySetupMake<SetUIPopupOffSequence>},
    {"GoToLobbySequence", &LobbySetupMake<GoToLobbySequence>},
    {"SlotChangeSequence", &LobbySetupMake<SlotChangeSequence>},
    {"GetSkillSequence", &LobbySetupMake<GetSkillSequence>},
    {"SetUILockSequence", &LobbySetupMake<SetUILockSequence>},
    {"SetLobbyAutoRewardTimeSequence", &LobbySetupMake<SetLobbyAutoRewardTimeSequence>},
    {"SetGuideSequence", &LobbySetupMake<SetGuideSequence>},
    {"GoToFormationSequence", &LobbySetupMake<GoToFormationSequence>},
    {"LobbyUIComponentMoveSequence", &LobbySetupMake<LobbyUIComponentMoveSequence>},
    {"SpellLvupRefreshSequnece", &LobbySetupMake<SpellLvupRefreshSequnece>},
    {"GameResultGoToNextStageSequence", &LobbySetupMake<GameResultGoToNextStageSequence>},
    {"AltarUnitSetSeqeunce", &LobbySetupMake<AltarUnitSetSeqeunce>},
};

}  // namespace

// Compares exactly and in table order. An unknown kind returns nullptr and adds no component to
// go.
TutorialSequence* AddLobbySetupStepOfKind(engine::GameObject& go, std::string_view kind) {
    for (const LobbySetupKind& k : kLobbySetupKinds)
        if (k.name == kind) return k.make(go);
    return nullptr;
}

// Registers the lookup function rather than the single kinds, so new table rows need no change
// here.
TOV_TUTORIAL_STEP_KINDS(&AddLobbySetupStepOfKind);

}  // namespace Tutorial
