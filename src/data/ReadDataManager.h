// ReadDataManager: the table-file pipeline of the start-loading screen, on the Managers object.
//
// From the server-information reply's list of table files ({"fileName", "ETag"}) it decides
// per file whether the enciphered copy on the device is current (the ETag stored under
// "initData_" + name matches and the copy exists) or the file must be downloaded; downloads,
// compares and stores the copy; parses each file's JSON on a worker and hands the document, on
// the main thread, to the table database that owns it; counts the files, sets the language once
// both text files are in, and starts the asset-bundle step exactly once, after the last file.
// It also applies the delta files ("unitUpdate", "skillUpdate", "costumeUpdate") on request.
//
// Failures are handled per file and never stop the others: a download error, or a copy or
// download that fails to decipher, parse or load, is logged, leaves the file not loaded and
// offers the network popup, whose OK downloads every failed file again. A file that failed to
// read also loses its device copy and stored ETag, and the table that was being filled keeps
// what it held before. A new list replaces the old one; late results of the old list are
// dropped.
//
// File names come from the server: only names of letters, digits, '.', '_' and '-' (not
// starting with '.') are taken, so a name can never reach outside the data folder.
//
// Main thread only, except the JSON parse, which runs as a task of the shared worker pool.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"
#include "engine/Component.h"
#include "engine/Routine.h"
#include "engine/StorageWrite.h"
#include "engine/WorkerPool.h"

namespace qoDB {
class ActiveTargetData;
}

// One entry of the table-file list.
struct InitDataInfo {
    std::string fileName;
    std::string ETag;
    bool isLoaded = false;
    bool isParsed = false;
};

class ReadDataManager : public engine::MonoBehaviour {
public:
    // The active targets that the login, lobby and summon-list replies pass with the delta files.
    using ActiveTargets = std::vector<std::shared_ptr<qoDB::ActiveTargetData>>;
    using TableReceiver = std::function<void(const SocketJSONObject::Ptr& document)>;
    using DeltaReceiver =
        std::function<void(const SocketJSONObject::Ptr& document, const ActiveTargets& targets)>;

    // What the pipeline needs of its neighbours; each is set by its owner at start-up.
    struct Hooks {
        // The content server's address of a table file (the network settings' table-file URL).
        std::function<std::string(std::string_view fileName)> initDataUrl;
        // Every listed file is loaded: the stage manager's table step is done and the
        // asset-bundle list is read next. Called once per list.
        std::function<void()> onInitDataLoaded;
        // The network popup as a notice with this text and OK callback.
        std::function<void(const std::string& desc, std::function<void()> ok)> showNetworkPopup;
        // The start-up text of a key for the current language (Managers.GetFirstDirectLocalizeList):
        // the popup's text when a table fails before the text tables are in. Unset: the key.
        std::function<std::string(std::string_view key)> firstDirectLocalize;
        // The storage message box (full: no space left; otherwise not writable) with its retry;
        // shown instead of the network popup when a copy cannot be stored.
        std::function<void(bool full, std::function<void()> retry)> showStoragePopup;
        // The built-in asset catalogue is loaded: the stage manager's terms step follows.
        std::function<void()> onClauseStep;
        // Once per frame while a table downloads: its progress, 0 to 1 (the loading popup's
        // total bar shows it while the popup is open).
        std::function<void(float progress)> downloadProgress;
    };
    static Hooks& hooks();

    // The app root's table pipeline, set by the app root as it takes its managers; null while no app
    // root runs. The rooms below the app root reach it here.
    static ReadDataManager* Current();
    static void SetCurrent(ReadDataManager* manager);

    // The dispatch table: the receiver of each file name (exact, case-sensitive). The five
    // tables of this folder are registered from the start ("info", "loading", "configClient",
    // "TextCommon", "TextStory"); every other table database registers its own file name. A
    // name without a receiver is parsed and counted and handed to nobody.
    static void RegisterTableReceiver(std::string fileName, TableReceiver receiver);
    static void RegisterDeltaReceiver(std::string fileName, DeltaReceiver receiver);
    // The receiver registered for a file name, or null.
    static const TableReceiver* TableReceiverOf(std::string_view fileName);
    static const DeltaReceiver* DeltaReceiverOf(std::string_view fileName);
    // Back to the five built-in receivers and no delta receivers; hooks emptied. Tests only.
    static void ResetRegistrationsForTests();

    // Where the device copy of a table file lives.
    static std::filesystem::path DeviceCopyPath(std::string_view fileName);
    static bool IsValidFileName(std::string_view fileName);
    // The parse step of one table file (a byte-order mark dropped, strict JSON, an object at the
    // top); throws std::runtime_error with the reason otherwise. Any thread.
    static SocketJSONObject::Ptr ParseTableText(std::string text);

    // ---- state read by other parts of the start-up ----------------------------------------------
    std::vector<InitDataInfo> InitDataInfos;
    int32_t textinitCount = 0;
    bool isTextSet = false;
    bool isAllParsed = false;  // every listed file is parsed; stays set
    // The first tutorial runs: assets come from the built-in ones (read by the resource loader).
    static inline bool isFirstTutorial = false;
    // The text key of the download-failure popup's text.
    std::string Localize_FailLoadGameInfo = "Txt_FailLoadGameInfo";

    void Initialize();
    void Delete();

    // The server-information reply's "files" array: replaces the list and starts every file.
    void RecvInit(const SocketJSONObject::Ptr& objFiles);
    // Starts one file from the device copy (isWeb false) or from url.
    void DownLoadInitData(const InitDataInfo& info, bool isWeb, std::string url, bool hasPlayerPrefsKey);
    // Parses the JSON text res on a worker, then dispatches it on the main thread.
    void IniserInitDataTable(std::string fileName, std::string res);
    // Marks the file loaded; the last one starts the bundle step.
    void InitDataDownloadNextCheck(std::string_view fileName);
    // Applies a delta file from its device copy at once; nothing when the copy is absent.
    void IniserInitDataTable(std::string_view fileName, const ActiveTargets& targetDatas);
    // The player's language (the local setting "UserLanguage", the device's by default) to the text store.
    void LangSettting();
    // The network popup's OK: downloads every file of the current list that failed.
    void OnReloadInitData();
    // Loads the built-in asset catalogue ("Res/ResourceFile/ResourceFile") into the catalogue and
    // lets the terms step follow; a missing or unreadable catalogue is logged and the step
    // follows all the same, the catalogue unchanged.
    void GetLocalText();
    // The effect tool's catalogue: the authoring folder's "ResourceFile/ResourceFile.json" (under the
    // working folder) rebuilds the catalogue; an absent or unreadable file is logged and changes nothing.
    void GetLocalText_EffectTool();

    // Files of the current list whose last attempt failed and wait for OnReloadInitData.
    const std::set<std::string>& failedFiles() const { return failed_; }

    void OnDestroy() override;

private:
    engine::Routine DownloadData_New(InitDataInfo info, std::string url, uint64_t generation);
    void LoadLocalCopy(const InitDataInfo& info);
    void StoreDownloaded(const InitDataInfo& info, const std::string& text);
    void Dispatch(const std::string& fileName, const SocketJSONObject::Ptr& document);
    void OnParsed(const std::string& fileName, const SocketJSONObject::Ptr& document);
    // A file that could not be read: logged, copy and ETag dropped, retry offered.
    void FailFile(const std::string& fileName, const std::string& reason, bool dropCopy);
    void OfferRetry();
    void OfferStorageRetry(engine::StorageFault fault);
    std::string UrlOf(std::string_view fileName) const;

    uint64_t generation_ = 0;
    bool bundleStepStarted_ = false;
    std::set<std::string> failed_;
    engine::CancellationSource life_;
};
