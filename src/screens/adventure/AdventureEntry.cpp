/*
 * Opens the adventure map from the stage ids in the user table, read afresh at each call with a
 * missing table counting as id 0; a selected hard stage sends a battle info request over the
 * socket instead.
 */
#include "screens/adventure/AdventureEntry.h"
#include "screens/adventure/AdventureOpeners.h"

#include "flow/Managers.h"
#include "data/StoryDataBase.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/adventure/UIWorldMap.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

// The lobby HUD's stage panel, refreshed by the chapter reward replies.
TOV_CONTENT_CALL("UIHud_Lobby.SetStage", [](const SocketJSONObject::Ptr&) {
    // The reply's content is not read, and without a lobby HUD the call does nothing.
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetStage();
});

namespace AdventureEntry {

void OpenWorldMap() {
    const qoTables* t = RPro::LT();
    const int32_t selected = t && t->Userinfo ? t->Userinfo->selectStoryPvEId : 0;
    // An id in neither table, like 0, falls through to the plain map; a hard one returns before
    // it, even with no socket to send on.
    if (selected > 0 && !StoryDataBase::GetNormalStoryPvE(selected)) {
        if (const auto hard = StoryDataBase::GetHardStoryPvE(selected)) {
            SocketManager* socket = Managers::CurrentSocket();
            if (!socket) return Debug::LogError("OnClick_MapOpen: no socket manager; \"hard:battleInfo\" not sent");
            return BattleContent::SendHardBattleInfo(*socket, hard->kingdom, selected);
        }
    }
    UIWorldMap::SetActive(true);
    if (UIWorldMap* map = UIWorldMap::GetInst()) map->Initialize(false, 0);
}

void OpenNextChapter() {
    const qoTables* t = RPro::LT();
    const int32_t next = t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
    const auto cur = StoryDataBase::GetNormalStoryPvE(next);
    // The kingdom comes from the stage id held in the next stage's clearStoryPvEId, not from the
    // next stage's own id; with no such stage, 0 is looked up.
    const int32_t kingdom = StoryDataBase::GetNormalStoryPvEtoKingdom(cur ? cur->clearStoryPvEId : 0);
    UIWorldMap::SetActive(true);
    if (UIWorldMap* map = UIWorldMap::GetInst()) map->Initialize(kingdom);
}

}  // namespace AdventureEntry

void OpenAdventureWorldMap() { AdventureEntry::OpenWorldMap(); }

void OpenAdventureNextChapter() { AdventureEntry::OpenNextChapter(); }
