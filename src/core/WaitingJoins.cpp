// The one table of joins waiting for a screen or feature not built yet (core/WaitingJoins.h):
// one line a join, its name as the name check reports it and what it waits for. A line leaves when
// its receiver is registered or its hook set; the check (tests/core/name_check_test.cpp) then
// asks for it to go.
#include "core/WaitingJoins.h"

namespace {

// Both fields are views of string literals, which last as long as the program, so the table can be
// constexpr and owns no memory. The second text is more than a note: WaitingJoinsSummary sorts the
// lines by how it begins, so a new test seam must start with exactly "nothing: a test seam" to be
// counted as one. Within this file the order of the lines only sets the order of names in that
// summary. The array takes its size from its lines, which standard C++ does not allow with empty
// braces, so the last line cannot simply be deleted.
constexpr WaitingJoin kWaiting[] = {
    // ---- content calls and the screens asked whether they are open ----
    // ---- the battle HUD's steps ----
    // ---- not-built stand-ins (by the screen they wait for, else by their caller) ----
    // ---- calls by name ----
    {"FinishDieMeshFade", "nothing: told to whoever listens, none does (the faded monster is removed 1.8 s after its death)"},
    // ---- hooks nothing sets ----
    {"AuthManager::Hooks.localize", "nothing: a test seam, unset the direct default runs"},
    {"BattleContentHooks.isOpen", "nothing: a test seam, unset the direct default runs"},
    {"BattleContentHooks.screen", "nothing: a test seam, unset the direct default runs"},
    {"BundleDownload::Hooks.localize", "nothing: a test seam, unset the direct default runs"},
    {"BundleDownload::Hooks.releaseMemory", "the engine's memory release (none in this engine)"},
    {"BundleDownload::Hooks.resourcesDataTable", "nothing: a test seam, unset the direct default runs"},
    {"EscapeSender::Neighbours.backKeyDown", "nothing: a test seam, unset the direct default runs"},
    {"FormationLinks.gameStart", "nothing: a test seam, unset the direct default runs"},
    {"FormationLinks.sendStart", "nothing: a test seam, unset the direct default runs"},
    {"ReplayDownload::Hooks.gameStartPvPInfo", "nothing: a test seam, unset the direct default runs"},
    {"ReplayDownload::Hooks.isAllParsed", "nothing: a test seam, unset the direct default runs"},
    {"ReplayDownload::Hooks.localize", "nothing: a test seam, unset the direct default runs"},
    {"ReplayDownload::Hooks.showLoadingPopup", "nothing: a test seam, unset the direct default runs"},
    {"SDKManager::Hooks.configValue", "nothing: a test seam, unset the direct default runs"},
    {"SDKManager::Hooks.now", "nothing: a test seam, unset the direct default runs"},
    {"SocketHooks.commonPopup", "nothing: a test seam, unset the direct default runs"},
    {"SocketHooks.connectingPopup", "nothing: a test seam, unset the direct default runs"},
    {"SocketHooks.enterPopup", "nothing: a test seam, unset the direct default runs"},
    {"SocketHooks.loadingPopup", "nothing: a test seam, unset the direct default runs"},
    {"SocketHooks.networkAlarmPopup", "nothing: a test seam, unset the direct default runs"},
    {"SocketHooks.queueGoToLobbyBattle", "nothing: a test seam, unset the direct default runs"},
    {"SocketHooks.relationArenaMemberType", "nothing: a test seam, unset the direct default runs"},
    {"SocketHooks.updateRelationInfo", "nothing: a test seam, unset the direct default runs"},
    {"SocketManager::LobbyHooks.dispatchCheck", "nothing: a test seam, unset the direct default runs"},
    {"SocketManager::LobbyHooks.gotoLobby", "nothing: a test seam, unset the direct default runs"},
    {"SocketManager::LoginHooks.guideMissionFinGroupId", "nothing: a test seam, unset the direct default runs"},
    {"SocketRequestHooks.configValue", "nothing: a test seam, unset the direct default runs"},
    {"SocketRequestHooks.gotoLobby", "nothing: a test seam, unset the direct default runs"},
    {"SocketRequestHooks.setMailAdsReceive", "nothing: a test seam, unset the direct default runs"},
    {"SocketRequestHooks.setPublisherPolicy", "nothing: a test seam, unset the direct default runs"},
    {"SocketRequestHooks.toast", "nothing: a test seam, unset the direct default runs"},
    {"StageManager::Hooks.battleSceneReady", "nothing: a test seam, unset the direct default runs"},
    {"StageManager::Hooks.buildBattleMap", "nothing: a test seam, unset the direct default runs"},
    {"StageManager::Hooks.buildLobbyMap", "the stage manager's scene steps (a test seam where a direct step exists)"},
    {"StageManager::Hooks.clearPreloadPackets", "the stage manager's scene steps (a test seam where a direct step exists)"},
    {"StageManager::Hooks.lobbyMapLoading", "the stage manager's scene steps (a test seam where a direct step exists)"},
    {"StageManager::Hooks.lobbySetting", "the stage manager's scene steps (a test seam where a direct step exists)"},
    {"StageManager::Hooks.setUpBattle", "nothing: a test seam, unset the direct default runs"},
    {"StageManager::Hooks.setUpLobby", "nothing: a test seam, unset the direct default runs"},
    {"StageManager::Hooks.takeBattleDescriptorMode", "the stage manager's scene steps (a test seam where a direct step exists)"},
    {"StartLoadingHooks.openCommunityArticle", "nothing: a test seam, unset the direct default runs"},
    {"StateLinks::Hooks.eventManager", "nothing: a test seam, unset the direct default runs"},
    {"StateServices::Hooks.localNow", "nothing: a test seam, unset the direct default runs"},
    {"StateServices::Hooks.tutorialStartIndex", "nothing: a test seam, unset the direct default runs"},
    {"TimeManager::Hooks.dispatchComplete", "nothing: a test seam, unset the direct default runs"},
    {"TovGameOption::Hooks.post", "nothing: a test seam, unset the direct default runs"},
    {"UI::Neighbours.loadTexture", "nothing: a test seam, unset the direct default runs"},
    {"UI::Neighbours.lobbyUIBackground", "nothing: a test seam, unset the direct default runs"},
    {"UICommon2Popup::Neighbours.currencyTotal", "nothing: a test seam, unset the direct default runs"},
    {"UICommon::Neighbours.collectEventDropRewardID", "nothing: a test seam, unset the direct default runs"},
    {"UICommon::Neighbours.hotTimeActive", "nothing: a test seam, unset the direct default runs"},
    {"UICommon::Neighbours.hotTimeRow", "nothing: a test seam, unset the direct default runs"},
    {"UICommon::Neighbours.iconInfo", "nothing: a test seam, unset the direct default runs"},
    {"UICommon::Neighbours.itemGroup", "nothing: a test seam, unset the direct default runs"},
    {"UICommon::Neighbours.makeIcon", "nothing: a test seam, unset the direct default runs"},
    {"UICommon::Neighbours.setGray", "nothing: a test seam, unset the direct default runs"},
    {"UICommon::Neighbours.showEventCheck", "nothing: a test seam, unset the direct default runs"},
    {"UIFrameworkHooks.resolveTemplate", "nothing: a test seam, unset the direct default runs"},
    {"UIGameEndAskPopup::Neighbours.playVoice", "nothing: a test seam, unset the direct default runs"},
    {"UIGameEndAskPopup::Neighbours.random", "nothing: a test seam, unset the direct default runs"},
    {"UIGet2::Neighbours.battleOptionPoint", "nothing: a test seam, unset the direct default runs"},
    {"UIRenderTargetManager::Neighbours.loadCostumeModel", "nothing: a test seam, unset the direct default runs"},
    {"UIRenderTargetManager::Neighbours.loadModel", "nothing: a test seam, unset the direct default runs"},
    {"UIRenderTargetManager::Neighbours.loadUnitModel", "nothing: a test seam, unset the direct default runs"},
    {"UIRenderTargetManager::Neighbours.unloadUnusedAssets", "the engine's asset unloading (none in this engine)"},
    {"UITitle::Links.openURL", "nothing: a test seam, unset the direct default runs"},
    {"UIVideoPopup::Neighbours.renderTexture", "nothing: a test seam, unset the direct default runs"},
    {"WebApiManager::Hooks.directLocalize", "nothing: a test seam, unset the direct default runs"},
    {"WebApiManager::Hooks.localize", "nothing: a test seam, unset the direct default runs"},
};

}  // namespace

// Hands out a view, not a copy: the span points into the constant table and stays valid for the
// whole run, so a caller may keep it. Its elements are const, so a caller can read the lines but
// not change them.
std::span<const WaitingJoin> WaitingJoins() {
    return kWaiting;
}

// Walks the table once, counting the test seams and spelling out the rest, then puts the sentence
// together. The string is built anew on each call and nothing is cached, so an edit to the table
// shows up without a change here. With the table as it stands, 70 lines, it reports 62 seams and
// names 8 others.
std::string WaitingJoinsSummary() {
    // Only this shared beginning is compared, so the words after it may differ from line to line.
    // Shortening it to "nothing:" would also take in FinishDieMeshFade, whose text starts
    // "nothing: told to" and which has to be named.
    constexpr std::string_view kSeam = "nothing: a test seam";
    size_t seams = 0;
    std::string others;
    // Counted apart from the text, since the reasons are free wording and could hold the separator
    // themselves.
    size_t otherCount = 0;
    for (const WaitingJoin& j : kWaiting) {
        // substr stops at the end of a shorter text instead of throwing, so a very short or empty
        // reason just fails the comparison and is listed by name. The match is at the start only:
        // the five StageManager lines that read "(a test seam where a direct step exists)" carry
        // the words later on and so land among the others.
        if (j.waitsFor.substr(0, kSeam.size()) == kSeam) {
            ++seams;
            continue;
        }
        ++otherCount;
        // The separator goes before each item but the first, which leaves none dangling at the
        // end. The first two items read "FinishDieMeshFade (nothing: told to ...);
        // BundleDownload::Hooks.releaseMemory (the engine's memory release ...)".
        others += (others.empty() ? "" : "; ") + std::string(j.name) + " (" + std::string(j.waitsFor) + ")";
    }
    std::string line = "joins: " + std::to_string(seams) + " test seams whose direct default runs";
    // With no others the clause is left out, so the line does not end in a colon with nothing
    // behind it. The seam count is given even at zero.
    if (otherCount) line += ", " + std::to_string(otherCount) + " with nothing on this machine to join: " + others;
    // The path at the end tells the reader of a log where the lines can be looked up.
    return line + " (core/WaitingJoins.cpp)";
}
