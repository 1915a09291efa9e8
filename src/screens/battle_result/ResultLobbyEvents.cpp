#include "screens/battle_result/ResultLobbyEvents.h"

#include <string>

#include "enums/BattleClientEnums.h"
#include "net/BattleContentRequests.h"
#include "net/CharStoryRequests.h"
#include "state/StoryProgress.h"
#include "screens/formation/FormationEntry.h"
#include "state/BattleStartRecords.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/arena/ArenaHub.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/adventure/UIOutside.h"

// The adventure hub opens and the weekly record is asked for again with the battle's row; its
// reply reopens the screen on that row (and enters it again with the formation flag).
void WeeklyBattleEvent::Go() {
    UIOutside::InitUI();
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    SocketJSONObject::Ptr row;
    if (WeeklyId != 0) {
        row = SocketJSONObject::obj();
        row->AddField("id", WeeklyId);
    }
    BattleContent::SendWeeklyBattleInfo(*socket, row, true, isFormation);
}
// The stories are asked for again; their reply reopens the story screen on the battle's story
// (at its next chapter when the step advances).
void CharacterStoryBattleEvent::Go() {
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    CharStoryRequests::SendCharStoryInfo(*socket, id, IsSeqGo ? seq : -1, normalMode, isInifinity);
}
// A story stage again or the next one: the main story's formation with the stage.
void StoryPveEvent::Go() {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->StroyPvEId = StageId;
    extra->IsStoryPvENormalMode = true;
    const qoDB::User* user = RPro::LT() ? RPro::LT()->Userinfo.get() : nullptr;
    extra->IsRepeatPvE =
        StoryProgress::IsLastChapterStory() || (user && StageId < user->nextNormalStoryPvEId);
    FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, std::move(extra), 0);
}
void StoryHardPveEvent::Go() {
    auto extra = std::make_shared<qoDB::ExtraBattleInfo>();
    extra->StroyPvEId = StageId;
    extra->IsStoryPvENormalMode = false;
    extra->IsRepeatPvE = isRepeat;
    extra->StoryHardInfoStageData = Stages;
    FormationEntry::OnFormation(EUtil::BattleSlotMode::MainStory, 0, std::move(extra), 0);
}
// Back to the arena the replay came from: the premium arena through the PvP hub (its info reply
// scrolls the record list to the replayed record), or the fair arena while its event runs.
void GoToReplayEvent::Go() {
    switch (Mode) {
        case ::GameMode::RealTimePvP:
        case ::GameMode::RealTimeAsyncPvP:
            UIOutDoor_PVP::InitUI();
            if (SocketManager* socket = LobbyNavigation::Socket()) BattleContent::SendPremiumArenaInfo(*socket, Data);
            return;
        case ::GameMode::FairArena:
        case ::GameMode::FairArenaAsync:
            if (LobbyNavigation::IsEventRunning(EUtil::EventDataType::FairArena))
                if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->OnClick_FairArena();
            return;
        default:
            return;
    }
}
