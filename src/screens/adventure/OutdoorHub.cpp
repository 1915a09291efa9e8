/*
 * Hands out the contents summary held in the player state, null while there is none, and gives a
 * started hub its full-screen flag, paused lobby battle and cleared notices.
 */
#include "screens/adventure/OutdoorHub.h"

#include "state/NotifyManager.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"

std::shared_ptr<qoDB::UserContentsInfo> OutdoorHub::KeptSummary() {
    const qoTables* t = RPro::LT();
    return t ? t->ContentsInfo : nullptr;
}

void OutdoorHub::Started(UIPopupBase_& hub) {
    hub.IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    NotifyManager::Current().OnDeleteNotiEvent(Notify::NotiDeleteCondition::OutDoor_Open, 0);
}
