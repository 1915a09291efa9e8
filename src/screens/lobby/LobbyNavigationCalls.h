// Content navigation and links: where a content button, a mission's go button, a banner or a
// notice link takes the player. Going to a content sends the request whose reply opens its
// screen.
//
// Links open only https addresses: a plain http address is upgraded, an address without a scheme
// gets https, any other scheme is refused and logged.
//
// Main thread only.
//
// Defined in LobbyNavigation.cpp, which includes the screens it opens; this header includes no
// screen, so every screen may call it without a circle of includes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"

class SocketManager;

namespace LobbyNavigation {

// The game-server connection's manager (the managers object's, else the one in the world).
SocketManager* Socket();

// Asks for a shop's list ("shop:list"): the cash shop (Cash) or a coin shop (Normal) on the tab
// of the target value; the shop returns to the content it was opened from.
enum class ShopCall : int32_t { Cash = 1, Normal = 2 };
void OpenShop(ShopCall call, EUtil::ItemAcquisitionTargetValue value,
              EUtil::UserContents before = static_cast<EUtil::UserContents>(1000));
// The lobby's story start: the main-story formation.
void OpenStoryFormation();
// Opens a content without a lock check (callers check first).
void GoContents(EUtil::UserContents contents);
// Reopens the lobby content a closing screen was opened from (its beforeContents).
void BeforeUIContentGo(EUtil::UserContents content);
// A place where an item is obtained (target UI and value of a table row): closes every popup,
// checks the content's lock, then goes.
void GoToItemAcquisition(EUtil::ItemAcquisitionTargetUI targetUi,
                         EUtil::ItemAcquisitionTargetValue targetValue);
// The unit management hub (through the lobby HUD's manager button when the HUD is up), entered on
// its entry of the
// content: the spell collection (SpellCount) or the units' collection (ChLvUp).
void OpenUnitHubEntry(EUtil::UserContents entry);
// The cached event list holds a running event of that kind (start at or before now and close
// after now, or Forever).
bool IsEventRunning(EUtil::EventDataType type);

// ---- links ----
// "web|…" opens the address, "moot|" nothing, "cafe|" the community page, "youtube|" the video,
// "ui|…" a screen by name (the middle piece of three, else the last).
void OpenTargetURL(std::string_view targetUrl);
// "ui|lobbyOpenPopup(name)" builds the template under the UI child node; "web|openurl(address)"
// opens the address.
void GoTargetUrl(std::string_view targetUrl);
// One piece: itself; three: the text of the second formatted with the third; "data|key": the
// text of the key; anything else empty.
std::string GetTargetData(std::string_view targetUrl);
// Marks a text shown as written because it has no text key yet; answers it unchanged.
inline std::string TempNoLocalizeKey(std::string_view str) { return std::string(str); }
void SetUIOpen(std::string_view sz);
// The community page, once the device grants the storage permission (asked for when it is
// not); its address is a deployment setting, empty by default.
void OnClickCafe();
// The permission's answers: granted opens the page; the first refusal explains why the page
// needs it, and its confirm (TwoRequest) asks again; a refusal after that (or one the device
// already marks as final) sends the player to the device's own permission settings (CallFunc).
void OnYes();
void OnNo();
void TwoRequest();
void OnNo2();
void CallFunc();
void OpenCafe();
// The community log-in of the player: nothing is sent.
inline void SetCloudLog(std::string_view userObjectID, std::string_view server, std::string_view nickName) {
    (void)userObjectID, (void)server, (void)nickName;
}
// A move of the lobby: a gated move below its account level shows the gate's notice and stops;
// otherwise the move's button is pressed and the saved popup lists are cleared.
void InstanceEvent_GoLobbyAction(EUtil::LobbyMove move);
std::string& CommunityPageAddress();
// The https form of a link, none (logged) for a scheme other than http and https.
std::optional<std::string> SecureLink(std::string_view address);
// Opens the address on the device, https only.
void OpenLink(std::string_view address);

}  // namespace LobbyNavigation
