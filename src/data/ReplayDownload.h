// ReplayDownload: the smaller downloads of the data pipeline and the title step, a component of
// the Managers object beside ReadDataManager.
//
// - Replays: the recorded battle (gzip of the JSON text of the battle's to-client messages) is
//   fetched, decoded into a replay record and handed to the battle entry. The file holds the
//   message list as a JSON string; it is decoded as JSON (not by stripping characters), so empty
//   strings and escapes inside the messages arrive intact. A file that does not read ends in the
//   replay failure popup; no battle starts.
// - Web images: fetched once into the persistent data folder, per language, and shown on a
//   texture widget. A URL is marked while its download runs, so a second request for it returns
//   at once; it is unmarked whatever the outcome (a stopped download too), so a failed URL can be
//   asked for again.
// - Video files: fetched to the data folder and set as the UI video player's source.
// - The title step and the first tutorial: when the bundle step hands over, the intro video opens;
//   on a device whose first tutorial has not been played, the first tutorial follows once both the
//   video has ended and every table file is parsed.
//
// File names come from URLs: only names of letters, digits, '.', '_' and '-' (not starting with
// '.') are written, so a URL can never place a file outside the data folder.
//
// Main thread only; the transfers run on the HTTP workers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/SystemEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "engine/WorkerPool.h"

enum class GameMode : int32_t;

namespace BattleCommon {
struct GameStartInfo;
struct ReplayPlayData;
}  // namespace BattleCommon

namespace qoDB {
class ExtraBattleInfo;
}

namespace engine::ui {
class UITexture;
}

class ReplayDownload : public engine::MonoBehaviour {
public:
    using StartInfoPtr = std::shared_ptr<BattleCommon::GameStartInfo>;
    using ExtraPtr = std::shared_ptr<qoDB::ExtraBattleInfo>;  // carries the played record

    // What these steps need of their neighbours; each is set by its owner at start-up. An unset
    // hook answers the neutral value or does nothing, except the replay's spinner, failure
    // notice and battle entry, which go to the loading popup, the network popup and the stage
    // manager when unset.
    struct Hooks {
        // ---- popups --------------------------------------------------------------------------
        std::function<void(float waitTime)> showLoadingPopup;  // UILoadingPopup.SetActive(true, 30)
        std::function<void()> hideLoadingPopup;
        std::function<void(const std::string& desc, std::function<void()> ok)> showNetworkPopup;  // notice
        std::function<bool()> loadingPopupOpen;  // UIBundlePopup is open
        std::function<void(float progress)> setTotalProgress;
        std::function<void()> hideLoadingPopupInputBlocker;
        std::function<std::string(const std::string& key)> localize;  // qoLocalization.Get when unset
        std::function<void()> onReloadInitData;                       // ReadDataManager.OnReloadInitData
        // ---- battle entry ------------------------------------------------------------------------
        // StageManager.GameStartPvPInfo(mode, startInfo, extra).
        std::function<void(GameMode mode, const StartInfoPtr& startInfo, const ExtraPtr& extra)>
            gameStartPvPInfo;
        // ---- video (CFunc's video operations) -------------------------------------------------------
        std::function<void()> videoSkipBtnOn;
        std::function<void()> videoSkipBtnOff;
        std::function<bool()> IsVideoReady;
        std::function<void()> clearVideoReachEnd;  // SetVideoEndReachEnd(none)
        std::function<void()> setVideoReadyOpen;   // show the video object and play
        std::function<void(std::function<void()> callback)> SetVideoEndCallBack;
        std::function<void()> SetVideoClose;
        std::function<void()> ReadyAfterPlay;
        std::function<void(const std::string& url)> setVideoSource;  // the UI video player's URL
        // ---- flow ---------------------------------------------------------------------------------
        // StageManager.Next(type, sceneName, sceneId).
        std::function<void(EUtil::SceneType type, const std::string& sceneName, int32_t id)> stageNext;
        std::function<bool()> isAllParsed;  // ReadDataManager.isAllParsed (found on the object when unset)
        std::function<std::vector<int32_t>()> introTutorialList;  // UserDataBase.MakeIntroTutorialList
        // Starts the tutorial sequence of that id (UserDataBase + TutorialController).
        std::function<void(int32_t tutorialId)> startTutorial;
        std::function<void(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& params)>
            analytics;
    };
    static Hooks& hooks();
    static void ResetHooksForTests();

    // ---- fields ------------------------------------------------------------------------------------
    std::map<std::string, bool> fileDownloadPngs;
    bool isTitleOpen = false;
    std::string Localize_FailLoadVideo = "Txt_FailLoadVideo";

    // ---- replays -------------------------------------------------------------------------------------
    void DownLoadReplayData(std::string url, StartInfoPtr startInfo, ExtraPtr extra);
    // The message list of a decompressed replay text: the document itself, or the document's
    // first element for a dummy match. None, with the reason, when it does not read.
    static SocketJSONObject::Ptr ReplayMessages(const std::string& text, bool dummyMatch, std::string* error);
    // Builds the replay record from the message list and sets the start info's team indexes.
    static bool BuildReplay(const SocketJSONObject& messages, BattleCommon::GameStartInfo& startInfo,
                            std::string* error);

    // ---- images and videos -----------------------------------------------------------------------------
    engine::Coroutine DownLoadPng(std::string path, bool isWeb, engine::Ref<engine::ui::UITexture> tex);
    // The same, kept on the device under HashedImageName: addresses that end alike (two
    // notices' "main.png") never share a copy.
    engine::Coroutine DownLoadPngHashed(std::string path, engine::Ref<engine::ui::UITexture> tex);
    // A file name made of a hash of the whole address and the last segment's extension ("png"
    // when it has none that can name a file).
    static std::string HashedImageName(const std::string& url);
    void DownLoadVideoData(std::string path, std::string name, bool isWeb);
    // The local file name of an image URL; empty when the URL's last segment cannot name a file.
    static std::string LocalImageName(const std::string& url);

    // ---- title and first tutorial ---------------------------------------------------------------------
    void SetTitleVideoOpen(bool forceViewVideo);
    engine::Routine SetVideoReadyOpen(std::string fileName, bool ready);
    engine::Routine ReadyVideoPlay();
    void CheckFirstTutorial();
    engine::Routine FirstTutorialStartCorutine();
    engine::Routine WaitInitTutorialData();
    void FirstTutorialStart();
    int32_t GetNextIntroTutorialId() const;
    bool IsStartTutorialReady() const;
    void LoadVideo() {}

    void OnDestroy() override;

private:
    engine::Routine DownLoadReplayDataProc(std::string url, StartInfoPtr startInfo, ExtraPtr extra);
    engine::Routine DownloadImg(std::string path, std::string name, std::string local, bool isWeb,
                                engine::Ref<engine::ui::UITexture> tex);
    engine::Routine DownloadVideoData(std::string path, std::string name, bool isWeb);
    bool IsAllParsed() const;
    std::string Localize(const std::string& key) const;
    // The notice of a replay that cannot be played; the caller has logged why.
    void ReplayFailed();
    void ReplaySpinner(bool show);
    static void StartReplayBattle(const StartInfoPtr& startInfo, const ExtraPtr& extra);

    engine::CancellationSource life_;
};
