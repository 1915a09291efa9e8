// Network settings shared by the server requests. The server data version, the game server's
// address and the result-code lists live here so far; the network-settings work adds the other
// addresses, the client version and the token.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ServerVersion.h"

class NetUtil {
public:
    // The server data version the meta-server requests send in their "version" field and the
    // version texts show. The development option set replaces it at start with a stored or
    // launch-supplied version when that is not empty. Main thread only.
    static inline std::string& ServerVersion = ServerVersionSetting::value;

    // The version every run starts with.
    static constexpr const char* DefaultServerVersion = ServerVersionSetting::Default;
    // The client build suffix, shown after "_cv" in the title's version label.
    static constexpr const char* ClientVersion = ".008";
    // The folder the client saves its own files in: the persistent data folder and "/".
    static std::string s_localurl();
    // Always empty: the meta server is reached through GetMetaServerUrl.
    static std::string metaServerURLd() { return {}; }

    // The game server's WebSocket address in use, ending in
    // "/socket.io/?EIO=3&transport=websocket"; the socket client appends its own query keys.
    static std::string mpUrl;

    // Result codes (as the reply prints them) routed by SocketManager::ReConnectErrorCheck.
    static std::vector<std::string> ErrDuplicateList;                // logged only
    static std::vector<std::string> ErrEnterPopupList;               // entry popup, then the title
    static std::vector<std::string> ErrGoToTitleList;                // sanction notice, then the title
    static std::vector<std::string> ErrCustomArenaStateCheckList;    // notice, then friendly-arena state
    static std::vector<std::string> ErrGuildBattleEndGoToLobbyList;  // notice; in a battle, the lobby

    // ---- Addresses of the meta, login and content servers (the meta server's reply fills them) ----
    // Deployment values with development defaults: no production host is built in.
    static std::string metaLiveBaseUrl;  // the live meta server, ending in "/"
    static std::string metaQaBaseUrl;    // the quality-assurance meta server, ending in "/"
    static std::string szDownloadurl;    // the store page the new-version action opens
    static std::string curApiUrl;        // prefix of every meta and login request address (empty)
    static std::string szCDNUrl;         // content base, ending in "/"
    static std::string szCDNDataUrl;     // table files' folder
    static std::string szCDNBundleUrl;   // asset bundles' folder
    static std::string szAuthUrl;
    static std::string szCompareUrl;
    static std::string szDeleteMemberUrl;
    static std::string szSwapMemberUrl;
    static std::string szMaintenance;
    static std::string szWorldListUrl;
    static std::string szBuildSaveUrl;
    static std::string szLang;  // the current language's name
    static constexpr const char* Url_Tail = "/socket.io/?EIO=3&transport=websocket";
    // The game servers per server type (deployment values; empty: none in this deployment).
    static std::string mpDevUrl, mpAlphaUrl, mpDQUrl, mpReviewUrl, mpLiveUrl, mpLocalUrl, mpLocalQAVUrl,
        mpLocalULMUrl, mpLocalRUBUrl, mpLocalSEWUrl, mpLocalTIXUrl;

    // The live meta base for the server types gReview and gLive (TovGameOption.sType), else the QA one.
    static std::string GetMetaServerUrl();
    static std::string GetSzInitInfoUrl() { return GetMetaServerUrl() + "v2/info"; }
    static std::string GetInitDataUrl(const std::string& fileName) { return szCDNDataUrl + fileName; }
    // "ko/", "jp/", "ch_tw/" for Korean, Japanese and ChineseTraditional, else "".
    static std::string GetCountryPath();
    // "_ko", "_jp", "_ch_tw" for the same languages, else "".
    static std::string GetCountryFilePath();
    // Whether a server type is a production one (gReview, gLive), whose addresses must be secure.
    static bool IsProductionServerType(int32_t serverType) { return serverType == 3 || serverType == 4; }
    // The reported addresses back to empty. Tests only.
    static void ResetServerAddressesForTests();
};
