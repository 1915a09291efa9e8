// The lobby HUD's answers to the purchase replies (src/net, by name): the pass marks and the
// first-payment button follow a purchase; without the HUD there is nothing to redraw.
#include "base/SocketJSONObject.h"
#include "net/ContentRequests.h"
#include "screens/lobby/UIHud_Lobby.h"

TOV_CONTENT_CALL("UIHud_Lobby.UpdateHUDSeasonPass", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->UpdateHUDSeasonPass();
});
TOV_CONTENT_CALL("UIHud_Lobby.SetFirstGemBtnCheck", [](const SocketJSONObject::Ptr&) {
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetFirstGemBtnCheck();
});
