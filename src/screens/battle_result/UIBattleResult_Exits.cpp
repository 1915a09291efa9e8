// The ways out of the result screen. None changes scenes itself: each queues the lobby steps
// that bring the player back to where the battle came from, then the common exit queues the
// return to the lobby and tears the battle down.
#include <any>
#include <string>

#include "battle/board/BattleSceneBg.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "flow/StageManager_BattleEnd.h"
#include "enums/UiEnums.h"
#include "data/CollectionDataBase.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/SocketManager.h"
#include "screens/battle_result/ResultLobbyEvents.h"
#include "screens/battle_result/UIBattleResult.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/EventManager.h"
#include "state/LobbyEvents.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UINotice_Popup.h"
#include "screens/battle_result/UIPVPMathing.h"

using EUtil::UserContents;
using GM = ::GameMode;

namespace {

qoTables* ExitTables() { return RPro::LT(); }

// Null when the tables, the battle's begin record or its descriptor is missing. The callers then
// pass 0 as the id of the step they queue, or queue none. The pointer is borrowed from
// BattleBeginInfo and must not be kept beyond the call.
qoDB::ExtraBattleInfo* ExitExtra() {
    qoTables* t = ExitTables();
    return t && t->BattleBeginInfo ? t->BattleBeginInfo->ExtraBattleInfo.get() : nullptr;
}

// The after-battle steps keep their kinds' own group, the lobby: they play once the lobby is
// loaded, so the screen a step opens is not lost with the battle scene (only the step that asks
// for the lobby plays in the end-of-battle group).
template <class E, class... A>
void Queue(EventManager& events, A&&... args) {
    events.AddEvent(std::make_shared<E>(std::forward<A>(args)...));
}

// Queues the step unless a step of its type is queued already.
template <class E, class... A>
void QueueOnce(EventManager& events, A&&... args) {
    // The step is built before the test because the test asks for its Type. If one is queued
    // already, that one stays with its own arguments and the new step is dropped.
    auto step = std::make_shared<E>(std::forward<A>(args)...);
    if (events.ContainEvent({step->Type})) return;
    events.AddEvent(std::move(step));
}

// Decides by a number kept on the device for each account: ObjectID 42 reads the key
// "InAppReview_42". A stored 0 clears the flag and, with a socket, sets the stage step; 1 raises
// the flag; any other value, including the -1 read when nothing is stored, asks the server
// instead. Without a socket only the flag can change.
void InAppReviewStep() {
    qoTables* t = ExitTables();
    if (!t || !t->Userinfo) return;
    const std::string key = "InAppReview_" + std::to_string(t->Userinfo->ObjectID);
    const int32_t value = CFunc::GetLocalMemoryInt(key, -1);
    SocketManager* socket = LobbyNavigation::Socket();
    if (value == 0) {
        t->Userinfo->IsInAppReview = false;
        if (socket) socket->SetInAppRevieStageStep();
    } else if (value == 1) {
        t->Userinfo->IsInAppReview = true;
    } else if (socket) {
        socket->SendReviewInfo();
    }
}

}  // namespace

// The shared tail of every exit. Callers queue their own step first, since the lobby return is
// added here and the queue may be started before this method returns.
void UIBattleResult::ExitCommon() {
    // Set only at the very end, so an exit that stopped for want of a queue can be tried again,
    // while a finished one does not tear the battle down twice.
    if (isExit) return;
    EventManager* events = qoDB::StateLinks::Events();
    if (!events) {
        Debug::LogError("UIBattleResult.ExitCommon: no lobby step queue");
        return;
    }
    // A lobby return that is still queued is taken out before the new one goes in, so that the
    // lobby is not asked for twice.
    events->RemoveEvent(CustomEventType::GoToLobbyVBattle);
    events->AddEvent(std::make_shared<GoToLobbyBattleEvent>());
    BattleClient::Board::ShowBattleBackground(false);
    StageManager* stage = Managers::CurrentStage();
    const bool win = _info && _info->GameDecisionType == EUtil::GameResult::Win;
    // The queued steps follow the end scene; a scene that does not start leaves them to the queue.
    const bool scenePlayed = win && stage && stage->IsPlayBattleCutScene(false) && stage->PlayBattleCutScene(false);
    // With no end scene to follow, the queue has to be moved on from here. If an end-of-battle
    // step is current, the queue continues after it; otherwise that group is started from its
    // beginning. Doing this while a scene plays would run the steps over it.
    if (!scenePlayed) {
        if (auto current = events->CurrentEvent_();
            current && current->ActiveSceneType == CustomEventActiveSceneType::EndBattle)
            events->AfterEvent(*current, false);
        else
            events->StartEvent(false, CustomEventActiveSceneType::EndBattle);
    }
    if (stage) stage->ClearGameLogic();
    isExit = true;
}

// Queues at most one return step, chosen by eBeforeGameMode, and then always runs the common exit.
// Without a queue or battle info no step is added, but ExitCommon is still called.
void UIBattleResult::OnClick_Exit() {
    EventManager* events = qoDB::StateLinks::Events();
    if (events && _info) {
        const qoDB::ExtraBattleInfo* extra = ExitExtra();
        const bool win = _info->GameDecisionType == EUtil::GameResult::Win;
        switch (_info->eBeforeGameMode) {
            case GM::RealTimePvP:
            case GM::RealTimeAsyncPvP:
                QueueOnce<GoToHighArenaEvent>(*events);
                break;
            case GM::StoryPvE:
                // Only a won story battle reaches the review check; a lost one goes straight to
                // the common exit.
                if (win) InAppReviewStep();
                break;
            case GM::DailyDungeon:
                QueueOnce<DailyBattleEvent>(*events, win);
                break;
            case GM::WeeklyDungeon:
                QueueOnce<WeeklyBattleEvent>(*events, extra && extra->WeeklyDungeonInfo ? extra->WeeklyDungeonInfo->ID : 0,
                                             false);
                break;
            case GM::CharacterPve: {
                const bool has = extra && extra->CharacterStoryData;
                // Written out instead of using QueueOnce because IsSeqGo has to be set on the step
                // before it is queued. Without story data the step gets id 0 and counts as not
                // Infinity.
                if (!events->ContainEvent({CustomEventType::CharacterStory})) {
                    auto step = std::make_shared<CharacterStoryBattleEvent>(
                        has ? extra->CharacterStoryData->ID : 0, -1, true,
                        has && extra->CharacterStoryData->Type == EUtil::CharStoryDungeonType::Infinity);
                    step->IsSeqGo = true;
                    events->AddEvent(std::move(step));
                }
                break;
            }
            case GM::CollectionPvE: {
                // The pointer form of any_cast gives null instead of throwing when CollectionInfo
                // is empty or holds another type. The step then gets group 0 and sequence 0.
                const auto* entry = extra ? std::any_cast<CollectionGroupData>(&extra->CollectionInfo) : nullptr;
                QueueOnce<CollectionStoryBattleEvent>(*events, entry ? entry->GroupID : 0, entry ? entry->Seq : 0);
                break;
            }
            case GM::FairArena:
            case GM::FairArenaAsync:
                QueueOnce<GoToFairArenaEvent>(*events);
                break;
            case GM::AsyncPvpAttack:
                QueueOnce<GoToColosseumEvent>(*events);
                break;
            case GM::GuildRaid:
            case GM::GuildBattle:
                QueueOnce<GoToGuildEvent>(*events);
                break;
            case GM::MayHemArena:
                QueueOnce<GoToMayhemArenaEvent>(*events);
                break;
            case GM::NoSpellArena:
            case GM::NoSpellArnea_AI:
                QueueOnce<GoToNoSpellArenaEvent>(*events);
                break;
            case GM::WorldRaid:
                QueueOnce<GoToWorldRaid>(*events);
                break;
            case GM::SymbolDungeon:
                QueueOnce<GoToSymbolDungeon>(*events, extra && extra->SymbolDungeonData ? extra->SymbolDungeonData->TowerType : 0);
                break;
            default:
                break;
        }
    }
    ExitCommon();
}

// The checks run in a fixed order: RelationArena is served before the StageRetry lock, so the lock
// does not apply to it, and after the lock only StoryPvE goes on. Every early return except the
// RelationArena one leaves the result screen open with nothing queued.
void UIBattleResult::OnClick_Retry() {
    EventManager* events = qoDB::StateLinks::Events();
    if (!_info || !events) return;
    if (_info->eBeforeGameMode == GM::RelationArena) {
        QueueOnce<GoToRelationArena>(*events);
        ExitCommon();
        return;
    }
    if (!ContentLocks::IsContentOpen(UserContents::StageRetry)) {
        ContentLocks::ShowContentsLock(UserContents::StageRetry);
        return;
    }
    if (_info->eBeforeGameMode != GM::StoryPvE) return;
    const qoDB::ExtraBattleInfo* extra = ExitExtra();
    if (!extra) {
        Debug::LogError("UIBattleResult.OnClick_Retry: no battle descriptor");
        return;
    }
    if (extra->IsStoryPvENormalMode) {
        Queue<StoryPveEvent>(*events, extra->StroyPvEId);
    } else {
        const qoTables* t = ExitTables();
        const int32_t selected = t && t->Userinfo ? t->Userinfo->selectStoryPvEId : 0;
        bool repeat = false;
        std::vector<std::shared_ptr<qoDB::StoryHardInfoStageData>> stages;
        // Copies the list, so that moving it into the step below leaves the descriptor's own list
        // intact. The entries themselves remain shared.
        if (extra->StoryHardInfoStageData) stages = *extra->StoryHardInfoStageData;
        for (const auto& e : stages) {
            if (!e || e->id != selected) continue;
            // A stage played 3 times with a limit of 3 stops here with the notice, before anything
            // is queued; at 2 of 3 the retry goes on. If no entry has the selected id, no limit is
            // checked and repeat stays false.
            if (e->storyHardCount.count >= e->storyHardCount.limit) {
                UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Adventure_Hard_Today_End"));
                return;
            }
            repeat = e->status == EUtil::HardModeStageStatus::Finish;
        }
        Queue<StoryHardPveEvent>(*events, extra->StroyPvEId, repeat, std::move(stages));
    }
    ExitCommon();
}

void UIBattleResult::OnClick_Retry_Lock() { ContentLocks::ShowContentsLock(UserContents::StageRetry); }

// Normal mode queues the next stage itself. Hard mode only sends a request here and queues no
// step; OnAfter_NextStage adds one when it is handed the stage data. The screen is left in either
// case.
void UIBattleResult::OnClick_NextStage() {
    EventManager* events = qoDB::StateLinks::Events();
    const qoDB::ExtraBattleInfo* extra = ExitExtra();
    const qoTables* t = ExitTables();
    if (events && extra && t && t->Userinfo) {
        if (extra->IsStoryPvENormalMode) {
            const int32_t nextId = t->Userinfo->nextNormalStoryPvEId;
            const auto next = StoryDataBase::GetNormalStoryPvE(nextId);
            const auto cleared = next ? StoryDataBase::GetNormalStoryPvE(next->clearStoryPvEId) : nullptr;
            // The next stage is opened directly only if it lies in the same kingdom as the stage
            // that unlocks it. If stage 11 names 10 as its clearStoryPvEId and the two kingdoms
            // differ, no step is queued and the player simply returns to the lobby.
            if (next && cleared && cleared->kingdom == next->kingdom) Queue<StoryPveEvent>(*events, nextId);
        } else if (SocketManager* socket = LobbyNavigation::Socket()) {
            BattleContent::SendHardBattleInfo(*socket, 0, 0);
        }
    }
    // Goes through OnClick_Exit rather than ExitCommon, so a won story battle still gets its
    // review check.
    OnClick_Exit();
}

// Queues the hard stage from the received data, with repeat off. Null data or a missing queue adds
// nothing.
void UIBattleResult::OnAfter_NextStage(const std::shared_ptr<qoDB::StoryHardInfoData>& data) {
    EventManager* events = qoDB::StateLinks::Events();
    if (!data || !events) return;
    Queue<StoryHardPveEvent>(*events, data->selectStageId, false, data->storyHardInfoStages);
}

// The three shortcuts call ExitCommon directly, so the return step of the battle's mode is not
// queued and cannot compete with the screen asked for here.
void UIBattleResult::OnClick_ChLvUp() {
    if (EventManager* events = qoDB::StateLinks::Events()) Queue<GoToUnitEvent>(*events);
    ExitCommon();
}
void UIBattleResult::OnClick_SpellLvUp() {
    if (EventManager* events = qoDB::StateLinks::Events()) Queue<GoToSpellEvent>(*events);
    ExitCommon();
}
void UIBattleResult::OnClick_Reinforce() {
    if (EventManager* events = qoDB::StateLinks::Events()) Queue<GoToAltarEquipEvent>(*events);
    ExitCommon();
}
void UIBattleResult::OnClick_SpellLock() { ContentLocks::ShowContentsLock(UserContents::SpellCount); }
void UIBattleResult::OnClick_UnitLock() { ContentLocks::ShowContentsLock(UserContents::Manager); }
void UIBattleResult::OnClick_EquipLock() { ContentLocks::ShowContentsLock(UserContents::Altar_Equip); }

// The back key leaves through the lobby exit; the screen is never closed by it.
bool UIBattleResult::EscapeCloseEvent() {
    OnClick_Exit();
    return false;
}

// Gives the back key its two callbacks. They capture nothing and look their screen up on each
// call, so they hold no pointer to a screen that has since been destroyed.
void UIBattleResult::WireHooks() {
    EscapeSender::Neighbours& n = EscapeSender::neighbours();
    n.battleResultExit = [] {
        UIBattleResult* s = GetActive() ? GetInst() : nullptr;
        if (!s) return false;
        s->OnClick_Exit();
        return true;
    };
    n.pvpMatchingPanel = [] {
        UIPVPMathing* m = UIPVPMathing::GetActive() ? UIPVPMathing::GetInst() : nullptr;
        if (!m) return false;
        // The result is true even when the panel ignores the key because a match is already found.
        m->EscapeCloseEvent();
        return true;
    };
}
