/*
 * Brings the asset bundles on the device up to date at start-up and serves their contents
 * afterwards. DownloadResourceData fetches the catalogue, which has to fill the bundle list
 * through SetBundleList before CheckAsset can measure what is missing. The player's agreement, or
 * an empty total, leads to TotalDownloadAndCache, a coroutine that stores the bundles one after
 * another and ends in LoadingAfterDataApply. Its two flags and the cache decide whether LoadBundle
 * treats an absent bundle as still arriving or as an error. Failures and application pauses stop
 * the run and put up a popup whose answer starts it again, skipping bundles already stored.
 */
#include "data/BundleDownload.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/CFunc_SettingMirrors.h"
#include "core/HookRegistry.h"
#include "core/Prompts.h"
#include "enums/UiEnums.h"
#include "data/ResourceDataBase.h"
#include "data/ResourceLoader.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/AssetBundle.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/RegularFile.h"
#include "engine/StorageWrite.h"
#include "engine/device/PlayerPrefs.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"
#include "core/CFunc.h"

// The download run is started and stopped by name, through kRoutineName, so the method is
// registered as a named call.
TOV_REGISTER_CALL(BundleDownload, TotalDownloadAndCache);

namespace {

// Ties a banner bundle to the one language that uses it. BannerExcluded reads the table both ways:
// by language, to see whether the player's language has a banner, and by name.
struct BannerBundle {
    std::string_view name;
    engine::SystemLanguage language;
};
constexpr BannerBundle kBanners[] = {
    {"bannerkr_origin", engine::SystemLanguage::Korean},
    {"bannerjp_origin", engine::SystemLanguage::Japanese},
    {"bannerchtw_origin", engine::SystemLanguage::ChineseTraditional},
    {"banneren_origin", engine::SystemLanguage::English},
};

// What a transfer handed back, shared by the routine that waits and the completion that fills it.
struct TransferResult {
    // Polled by the coroutine once a frame. The completion sets it last, after the response is in
    // place.
    bool done = false;
    engine::HttpResponse response;
};
// Shared between the download coroutine and the fetch's completion, so whichever of them lives
// longer still has valid memory. An empty error together with done means the fetch reported
// success.
struct FetchResult {
    bool done = false;
    std::string error;
    engine::StorageFault fault = engine::StorageFault::None;  // the download could not be stored
};

// The asset catalogue's last copy on the device and the tag the content server gave it: a later
// start asks for it with that tag and takes the copy when the server answers it is unchanged.
constexpr const char* kCatalogueTagKey = "ResourceFileETag";
std::filesystem::path CatalogueCopyPath() {
    return engine::DataPaths::persistentDataPath() / "ResourceFile.catalogue";
}

// The version is the hash parsed from the last segment of the URL, so a bundle published under a
// new last segment counts as a different version and is not found under the old one.
engine::Hash128 VersionOf(const std::string& url) {
    return engine::Hash128::Parse(engine::AssetBundleCache::LastSegment(url));
}

// Above the loading overlay (UIBundlePopup, 950) in the tutorial layer.
constexpr int32_t kAboveOverlayDepth = 955;

// The download goes on under the intro video and the title, behind the loading overlay: a box
// that offers its restart must stay above the overlay and survive the change to the title scene,
// so it joins the overlay's node, on top of it. It takes that node's render layer too: opened
// during the loading scene or the first tutorial, the box would otherwise sit on the later
// scenes' layer, which the overlay's camera neither draws nor hits, and the overlay's blocker
// would take every touch meant for it.
void RaiseAboveOverlay(engine::GameObject* box) {
    // Attaching comes before the layer is read, because the layer is taken from the node that has
    // become the parent. Without a parent the box keeps its own layer, and a box without a panel
    // keeps its depth.
    if (!box) return;
    Prompts::AttachToOverlay(box);
    if (engine::Transform* node = box->transform()->parent())
        engine::ui::UITools::SetLayer(box, node->gameObject()->layer());
    if (auto* panel = box->GetComponent<engine::ui::UIPanel>()) panel->set_depth(kAboveOverlayDepth);
}

// The pause popup's own message, in the player's language (English for the others).
std::string PauseMessage() {
    switch (CFunc::GetSystemLanguage()) {
        case engine::SystemLanguage::Korean:
            return "다운로드가 중단되었습니다. 확인을 누르면 다시 시작합니다.";
        case engine::SystemLanguage::Japanese:
            return "ダウンロードが中断されました。OKを押すと再開します。";
        case engine::SystemLanguage::ChineseTraditional:
            return "下載已中斷，按下確定後重新開始。";
        default:
            return "The download was paused. Press OK to resume it.";
    }
}

}  // namespace

// One set of hooks for the whole program, built on first use. Members may be unset, so callers
// here test a hook before calling it; keep that test when adding a call.
BundleDownload::Hooks& BundleDownload::hooks() {
    static Hooks h;
    return h;
}

void BundleDownload::ResetHooksForTests() {
    hooks() = Hooks{};
}

// The hook takes precedence, and the localization table answers when none is set.
std::string BundleDownload::Localize(const std::string& key) const {
    if (hooks().localize) return hooks().localize(key);
    return qoLocalization::Get(key);
}

// =====================================================================================
// Life
// =====================================================================================

void BundleDownload::Initialize() {
    TextureDic.clear();
    LoadMainDateList.clear();
    LoadRoomDateList.clear();
    _loadedBundleDataDic.clear();
    _loadedBundleRoomDataDic.clear();
}

// The run is stopped before the lists are emptied, since its last step walks LoadMainDateList.
// Callbacks still waiting in whenStored_ are dropped without being called.
void BundleDownload::Delete() {
    StopTotalDownloadAndCache();
    whenStored_.clear();
    TextureDic.clear();
    LoadMainDateList.clear();
    LoadRoomDateList.clear();
    mBeforeAsset.clear();
    AssetBundleNames.clear();
    AssetRoomBundleNames.clear();
    _loadedBundleDataDic.clear();
    _loadedBundleRoomDataDic.clear();
}

void BundleDownload::OnDestroy() {
    // The catalogue request and the bundle fetches carry the token of life_, so cancelling it
    // reaches both. The current fetch is cancelled directly as well.
    life_.Cancel();
    if (currentOp_) currentOp_->Cancel();
}

// =====================================================================================
// Start-up step
// =====================================================================================

void BundleDownload::SetBundleList(std::vector<AssetDataInfo> bundles, std::vector<std::string> names) {
    // Replaces the main list and empties the room list, so nothing of an earlier catalogue
    // remains. Pointers obtained from GetAssetDataInfo do not survive this call.
    LoadMainDateList = std::move(bundles);
    AssetBundleNames = std::move(names);
    LoadRoomDateList.clear();
    AssetRoomBundleNames.clear();
}

// Needs the names from SetBundleList first. try_emplace leaves existing entries alone, so a second
// call adds new names as false without resetting a bundle already marked as loaded.
void BundleDownload::InitBundle() {
    for (const auto& name : AssetBundleNames) _loadedBundleDataDic.try_emplace(name, false);
}

// A type that InitBundle has not entered is ignored rather than added.
void BundleDownload::SetLoadedBundleData(const std::string& type, bool loaded) {
    if (auto it = _loadedBundleDataDic.find(type); it != _loadedBundleDataDic.end()) it->second = loaded;
}

void BundleDownload::InitRoomBundle() {
    for (const auto& name : AssetRoomBundleNames) _loadedBundleRoomDataDic.try_emplace(name, false);
}

// An unknown type returns early, so neither the progress nor the log moves for it. A known one
// refreshes the count: with 2 of 5 entries true, the popup is given 2 and 5.
void BundleDownload::SetLoadedBundleRoomData(const std::string& type, bool loaded) {
    auto it = _loadedBundleRoomDataDic.find(type);
    if (it == _loadedBundleRoomDataDic.end()) return;
    it->second = loaded;
    LoadedBundleRoomData();
}

void BundleDownload::LoadedBundleRoomData() {
    // The count of loaded room bundles, so the popup moves as they arrive (not a fixed first step).
    int32_t loaded = 0;
    for (const auto& [name, done] : _loadedBundleRoomDataDic) loaded += done ? 1 : 0;
    const int32_t total = static_cast<int32_t>(_loadedBundleRoomDataDic.size());
    if (hooks().loadingPopupOpen && hooks().loadingPopupOpen() && hooks().setProgressTextValue)
        hooks().setProgressTextValue(loaded, total);
    Debug::Log("LoadedBundleRoomData  current : " + std::to_string(loaded) + " | max : " + std::to_string(total),
               DLogType::Log);
}

void BundleDownload::DownResourceData(std::string path) {
    StartCoroutine(DownloadResourceData(std::move(path)));
}

engine::Routine BundleDownload::DownloadResourceData(std::string path) {
    // Held by shared pointer because the request's completion writes into it and may run when this
    // coroutine no longer exists.
    auto result = std::make_shared<TransferResult>();
    engine::HttpRequest request = engine::HttpRequest::Get(path);
    request.stallTimeout = std::chrono::seconds(30);
    std::error_code ec;
    const std::string keptTag = engine::PlayerPrefs::GetString(kCatalogueTagKey);
    // The tag is sent only when the copy it describes is still there as a regular file. A 304
    // answer carries no body, so without the copy there would be nothing to read the catalogue
    // from.
    if (!keptTag.empty() && std::filesystem::is_regular_file(CatalogueCopyPath(), ec))
        request.headers.push_back({"If-None-Match", keptTag});
    engine::Http::Send(
        std::move(request),
        [result](const engine::HttpResponse& r) {
            result->response = r;
            result->done = true;
        },
        life_.token());
    while (!result->done) co_await engine::NextFrame{};

    // A reference into the shared result: on a 304 the kept copy is moved into r.body, and the
    // branches below then treat it like a freshly downloaded catalogue.
    engine::HttpResponse& r = result->response;
    if (r.ok() && r.status == 304) {
        std::string why;
        if (auto copy = engine::ReadRegularFile(CatalogueCopyPath(), &why)) {
            r.body = std::move(*copy);
        } else {
            // Without its copy the tag is worth nothing: the reload asks for the whole catalogue.
            Debug::LogWarning("DownloadResourceData : the kept catalogue cannot be read : " + why);
            engine::PlayerPrefs::DeleteKey(kCatalogueTagKey);
            // An empty body steers the flow into the branch below that offers the reload.
            r.body.clear();
        }
    } else if (r.ok() && r.body.size() > 1) {
        const std::optional<std::string> tag = r.Header("ETag");
        // The copy is written before its tag is kept. If the server sends no tag or the write
        // fails, the old tag is deleted, because it could otherwise vouch for a copy it does not
        // belong to; the next start then asks without a tag.
        if (tag && !tag->empty() && engine::WriteFileReplacing(CatalogueCopyPath(), r.body).ok())
            engine::PlayerPrefs::SetString(kCatalogueTagKey, *tag);
        else
            engine::PlayerPrefs::DeleteKey(kCatalogueTagKey);
    }
    auto offerReload = [this] {
        Prompts::NetworkPopup(
            true,
            [] {
                if (hooks().onReloadInitData) hooks().onReloadInitData();
            },
            nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, Localize(Localize_FailLoadGameInfo));
    };
    if (!r.ok()) {
        Debug::LogError("DownloadResourceData Down Error-> " + path + ".." + r.error);
        offerReload();
        co_await engine::NextFrame{};
    } else if (r.body.empty()) {
        Debug::LogWarning("DownloadResourceData : the catalogue is empty : " + path);
        offerReload();
        co_await engine::NextFrame{};
    } else if (r.body.size() > 1) {
        // A catalogue of more than one byte goes to the hook when it is set, otherwise to the
        // resource table. This has to happen before CheckAsset below, which measures the list that
        // the catalogue provides.
        auto catalogue = SocketJSONObject::Create(std::string_view(r.body));
        if (hooks().resourcesDataTable)
            hooks().resourcesDataTable(catalogue);
        else
            ResourceDataBase::I().ResourcesDataTable(catalogue);
    }

    // With nothing to fetch, the run is started all the same: it finds an empty work list and goes
    // straight to its closing steps, which mark the bundles as loaded and let the start-up
    // continue. Otherwise the size in bytes is shown and the run waits for the player's agreement.
    const int64_t total = CheckAsset();
    if (total < 1) {
        if (hooks().setTitleVideoOpen) hooks().setTitleVideoOpen(false);
        TotalAssetBundleLoad();
    } else if (hooks().openAssetPopup) {
        // Set before the popup opens, so that a bundle asked for while the player decides already
        // counts as arriving and is not logged as a failed load.
        downloadOffered_ = true;
        // The popup may outlive this object, so its callback holds a Ref and does nothing once the
        // object is gone.
        engine::Ref<BundleDownload> self(this);
        hooks().openAssetPopup(total, [self] {
            if (BundleDownload* b = self.get()) b->DownloadOK_();
        });
    }
}

// Applies to names containing "voice"; other names are never excluded here. If the choice were
// "jp", "voice_jp" would stay and "voice_kr" would be left out, while the choice "none" leaves out
// both.
bool BundleDownload::VoiceExcluded(const std::string& name) {
    if (name.find("voice") == std::string::npos) return false;
    const std::string& choice = CFunc::Mirror.SelectVoice;
    return choice == "none" || name.find(choice) == std::string::npos;
}

// For Korean, bannerkr_origin stays and the other three banners are excluded. A language without a
// row in the table excludes none of them, and names that are not banners always pass.
bool BundleDownload::BannerExcluded(const std::string& name) {
    const auto language = CFunc::Mirror.Selectlanguage;
    const bool languageHasBanner = std::any_of(std::begin(kBanners), std::end(kBanners),
                                               [&](const auto& b) { return b.language == language; });
    if (!languageHasBanner) return false;
    for (const auto& b : kBanners)
        if (name == b.name) return b.language != language;
    return false;
}

// True when the cached file has the listed size and parses as a bundle container. This is more
// than a query: a damaged copy is deleted, and an undamaged one is read whole into memory, so it
// is too heavy to ask every frame. InCache is the lighter question.
bool BundleDownload::CachedIntact(const AssetDataInfo& info) {
    const engine::Hash128 version = VersionOf(info.urlPath);
    const std::filesystem::path file = engine::AssetBundleCache::BundleFile(info.urlPath, version);
    if (file.empty()) return false;
    std::error_code ec;
    // symlink_status does not follow links, so a link standing in the bundle's place is judged as
    // not being a regular file and is replaced. A file that is simply absent returns false without
    // a warning.
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec || !std::filesystem::exists(status)) return false;
    std::string why;
    if (!std::filesystem::is_regular_file(status)) {
        why = "it is not a regular file";
    } else if (const auto size = std::filesystem::file_size(file, ec);
               ec || size != static_cast<uintmax_t>(info.fileSize)) {
        why =
            ec ? "its size cannot be read"
               : "it has " + std::to_string(size) + " bytes, the list says " + std::to_string(info.fileSize);
    } else {
        std::ifstream in(file, std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        if (!in) {
            why = "it cannot be read";
        } else if (std::string error; !engine::BundleContainer::Read(bytes.str(), &error)) {
            why = error;
        }
    }
    if (why.empty()) return true;
    Debug::LogWarning("Cached bundle " + info.szType + " is damaged (" + why + "); it is fetched again");
    // The whole version folder goes: whatever stands there (a folder, a FIFO) is not the bundle.
    std::filesystem::remove_all(file.parent_path(), ec);
    if (ec) Debug::LogError("Cannot delete the damaged bundle " + file.string() + " : " + ec.message());
    return false;
}

// Returns an empty string when the stored file has the listed size, otherwise the error text. The
// version folder is removed on a mismatch, so the next attempt fetches the bundle again instead of
// finding the wrong copy.
std::string BundleDownload::CheckFetchedSize(const AssetDataInfo& info) {
    const engine::Hash128 version = VersionOf(info.urlPath);
    const std::filesystem::path file = engine::AssetBundleCache::BundleFile(info.urlPath, version);
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!ec && size == static_cast<uintmax_t>(info.fileSize)) return {};
    std::filesystem::remove_all(file.parent_path(), ec);
    return "the download has " + std::to_string(size) + " bytes, the list says " +
           std::to_string(info.fileSize);
}

// Combines the voice and banner choices of the player. logVoice is false for Arriving, which can
// be asked every frame and would otherwise fill the log.
bool BundleDownload::Wanted(const AssetDataInfo& info, bool logVoice) const {
    if (VoiceExcluded(info.szType)) {
        if (logVoice && CFunc::Mirror.SelectVoice != "none")
            Debug::Log("Select Voice  : " + CFunc::Mirror.SelectVoice + " | Not Load Voice: " + info.szType,
                       DLogType::Log);
        return false;
    }
    return !BannerExcluded(info.szType);
}

// Returns the bytes to fetch and sets DownLoadCnt, the total that the progress display counts
// towards. With bundles of 100, 200 and 300 bytes, the second intact in the cache and the third
// excluded by language, DownLoadCnt is 1 and the result 100.
int64_t BundleDownload::CheckAsset() {
    DownLoadCnt = 0;
    int64_t total = 0;
    for (const auto& info : LoadMainDateList) {
        if (CachedIntact(info)) continue;
        if (!Wanted(info, true)) continue;
        ++DownLoadCnt;
        total += info.fileSize;
    }
    return total;
}

// Sums the missing bundles whose type contains szType. Unlike the overload without arguments, it
// leaves DownLoadCnt alone and ignores the voice and banner choices, so it can also size a voice
// the player has not selected yet.
int64_t BundleDownload::CheckAsset(const std::string& szType) const {
    int64_t total = 0;
    for (const auto& info : LoadMainDateList) {
        if (info.szType.find(szType) == std::string::npos) continue;
        if (CachedIntact(info)) continue;
        total += info.fileSize;
    }
    return total;
}

void BundleDownload::DownloadOK_() {
    // The download is agreed: the loading popup made for it may ask for pictures of bundles not
    // stored yet, which are arriving, not missing.
    isBundleDownloadFirst_ = true;
    if (hooks().recreateLoadingPopup) hooks().recreateLoadingPopup();
    TotalAssetBundleLoad();
    if (hooks().setTitleVideoOpen) hooks().setTitleVideoOpen(true);
}

void BundleDownload::TotalAssetBundleLoad() {
    isBundleDownloadFirst_ = true;
    if (hooks().analytics)
        hooks().analytics("af_resourcedownload_start",
                          {{"af_param_1", hooks().eventParam ? hooks().eventParam() : ""}});
    // Stopping first keeps a single run alive; two would share currentOp_ and nDown.
    StopTotalDownloadAndCache();
    StartCoroutine(kRoutineName);
}

// Ends the coroutine as well as the transfer it waits for. Stopping the coroutine alone would
// leave the fetch running. Calling this with no run in progress does no harm.
void BundleDownload::StopTotalDownloadAndCache() {
    StopCoroutine(kRoutineName);
    if (currentOp_) {
        currentOp_->Cancel();
        currentOp_.reset();
    }
}

// Resumes after an error or a pause. It skips the start event that TotalAssetBundleLoad sends, so
// a resumed download is not reported as a new one.
void BundleDownload::ReStartTotalDownloadAndCache() {
    StopTotalDownloadAndCache();
    StartCoroutine(kRoutineName);
}

// Removes at most one folder per call, the first match in sorted order, from the first cache path.
// Because "-aos-" belongs to the prefix, the name "ui" matches "ui-aos-12" but not "uiroom-aos-3".
void BundleDownload::DeletePreviousVersion(const std::string& name) {
    if (mBeforeAsset.empty()) return;
    const std::filesystem::path folder = mBeforeAsset.front();
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> subfolders;
    for (const auto& e : std::filesystem::directory_iterator(folder, ec))
        if (e.is_directory(ec)) subfolders.push_back(e.path());
    std::sort(subfolders.begin(), subfolders.end());
    const std::string prefix = name + "-aos-";
    for (const auto& sub : subfolders) {
        if (sub.filename().string().rfind(prefix, 0) != 0) continue;
        Debug::Log("Delete Before Bundle : " + sub.string(), DLogType::Log);
        std::filesystem::remove_all(sub, ec);
        if (ec) Debug::LogError("Delete Before Bundle failed : " + sub.string() + " : " + ec.message());
        return;
    }
}

engine::Routine BundleDownload::TotalDownloadAndCache() {
    while (!engine::AssetBundleCache::ready()) co_await engine::NextFrame{};
    if (LoadMainDateList.empty()) {
        Debug::Log("LoadTestDateList == null or Count == 0", DLogType::Log);
        co_await engine::NextFrame{};
    }
    // Cache paths are recorded afresh for each run; DeletePreviousVersion reads the first of them.
    mBeforeAsset.clear();
    for (const auto& p : engine::AssetBundleCache::GetAllCachePaths()) mBeforeAsset.push_back(p.string());

    // The work list holds copies. The loop over it is suspended for many frames, and a
    // SetBundleList in between would invalidate references into LoadMainDateList.
    std::vector<AssetDataInfo> list;
    for (const auto& info : LoadMainDateList) {
        if (!Wanted(info, true)) continue;
        if (CachedIntact(info)) continue;
        list.push_back(info);
    }
    // Lets a restarted run continue the count. If CheckAsset counted 5 bundles and 2 were stored
    // before the stop, 3 remain in the list, nDown becomes 2, and the next step is shown as 3 of
    // 5.
    nDown = DownLoadCnt - static_cast<int32_t>(list.size());

    for (const AssetDataInfo& info : list) {
        if (hooks().loadingPopupOpen && hooks().loadingPopupOpen() && hooks().setProgressTextValue)
            hooks().setProgressTextValue(nDown + 1, DownLoadCnt);
        const engine::Hash128 version = VersionOf(info.urlPath);
        // Checked again because frames may have passed since the list was built. A bundle that
        // arrived meanwhile is not fetched twice, but those waiting for it still have to be told.
        if (CachedIntact(info)) {
            NotifyStored(info.szType);
            continue;
        }
        DeletePreviousVersion(info.szType);

        auto fetch = std::make_shared<FetchResult>();
        currentOp_ = engine::AssetBundleCache::Fetch(
            info.urlPath, version,
            [fetch](const std::string& error) {
                fetch->error = error;
                // The fault is read in the completion itself, at the moment of failure, not a
                // frame or more later when the coroutine resumes.
                if (!error.empty()) fetch->fault = engine::AssetBundleCache::LastStoreFault();
                fetch->done = true;
            },
            life_.token());
        while (!fetch->done) {
            if (hooks().loadingPopupOpen && hooks().loadingPopupOpen() && hooks().setTotalProgress &&
                currentOp_)
                hooks().setTotalProgress(currentOp_->downloadProgress());
            co_await engine::NextFrame{};
        }
        currentOp_.reset();
        // A transfer without an error must still match the listed size. A mismatch becomes an
        // error here with the fault left at None, so it leads to the ordinary restart popup.
        if (fetch->error.empty()) fetch->error = CheckFetchedSize(info);
        if (!fetch->error.empty()) {
            Debug::LogError("urlPath : " + info.urlPath);
            Debug::LogError("oP.webRequest Error !!! : " + fetch->error);
            // A full or unwritable storage gets its own message; any other failure is offered as a
            // network retry.
            if (fetch->fault == engine::StorageFault::Full ||
                fetch->fault == engine::StorageFault::NotWritable)
                OfferStorageRestart(fetch->fault == engine::StorageFault::Full);
            else
                OfferRestart();
            // Leaves isBundleDownloadFirst_ set, so bundles not yet stored still count as arriving
            // while the popup waits. Those already stored stay in the cache, and the restarted run
            // passes over them.
            co_return;
        }
        ++nDown;
        // Called once the file is stored and its size checked, so a waiting callback can open the
        // bundle at once.
        NotifyStored(info.szType);
    }

    // Marks the whole list, including bundles left out by voice or language. The index operator
    // adds a type that InitBundle never entered.
    for (const auto& info : LoadMainDateList) _loadedBundleDataDic[info.szType] = true;
    // From here a bundle missing from the cache is no longer arriving: LoadBundle tries to open it
    // and logs an error, and HandleApplicationPause no longer reacts.
    isBundleDownloadFirst_ = false;
    downloadOffered_ = false;
    if (hooks().analytics)
        hooks().analytics("af_resourcedownload_finish",
                          {{"af_param_1", hooks().eventParam ? hooks().eventParam() : ""}});
    if (hooks().releaseMemory) hooks().releaseMemory();
    LoadingAfterDataApply();
}

void BundleDownload::OfferRestart() {
    // A network popup already on screen is left as it is, so repeated failures do not stack boxes.
    if (Prompts::NetworkPopupActive()) return;
    engine::Ref<BundleDownload> self(this);
    Prompts::NetworkPopup(
        true,
        [self] {
            if (BundleDownload* b = self.get()) b->ReStartTotalDownloadAndCache();
        },
        nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, "");
    RaiseRestartPopup();
}

void BundleDownload::OfferStorageRestart(bool full) {
    if (Prompts::NetworkPopupActive()) return;
    engine::Ref<BundleDownload> self(this);
    // A storage that takes no bundle is not a network problem: the player is told which, and
    // may retry once there is room, or quit.
    Prompts::StorageFault(full, [self] {
        if (BundleDownload* b = self.get()) b->ReStartTotalDownloadAndCache();
    });
    RaiseRestartPopup();
}

void BundleDownload::RaiseRestartPopup() {
    RaiseAboveOverlay(Prompts::NetworkPopupObject());
}

void BundleDownload::LoadingAfterDataApply() {
    if (hooks().getLangSetting) hooks().getLangSetting();
}

void BundleDownload::HandleApplicationPause(bool paused) {
    // Acts only while a bundle list exists and the download has not finished. Going to the
    // background stops the run at once; coming back does not resume it by itself but waits for the
    // player's answer in the popup.
    if (LoadMainDateList.empty() || !isBundleDownloadFirst_) return;
    if (paused) {
        StopTotalDownloadAndCache();
        return;
    }
    if (UIBundlePausePopup::GetActive()) return;
    engine::Ref<BundleDownload> self(this);
    auto restart = [self] {
        if (BundleDownload* b = self.get()) b->ReStartTotalDownloadAndCache();
    };
    // Both callbacks restart the run. The empty text leaves the popup's own pause message in
    // place.
    UIBundlePausePopup::SetActive(true, restart, restart, EUtil::COMMONPOPUP_TYPE::NOTICE, "");
}

// =====================================================================================
// Run time
// =====================================================================================

bool BundleDownload::Arriving(const std::string& name) const {
    // From the download's offer to the end of its run, a bundle not in the cache is still to come
    // (the screens around the player's agreement draw too).
    if (!isBundleDownloadFirst_ && !downloadOffered_) return false;
    const AssetDataInfo* info = GetAssetDataInfo(name);
    // All three must hold: the bundle is listed, the player's choices include it, and the cache
    // lacks it. An excluded bundle never arrives, so waiting for it would have no end.
    return info && Wanted(*info, false) && !InCache(*info);
}

// False means the callback was not kept and will not run: the bundle is already stored, excluded,
// unlisted, or no download is under way. The caller then has to go on by itself. Several callbacks
// may wait for the same name.
bool BundleDownload::WhenStored(const std::string& name, std::function<void()> stored) {
    if (!Arriving(name)) return false;
    whenStored_.emplace(name, std::move(stored));
    return true;
}

void BundleDownload::NotifyStored(const std::string& name) {
    auto [first, last] = whenStored_.equal_range(name);
    // The usual case, a bundle nobody waits for, ends here.
    if (first == last) return;
    // Taken out first: a callback may wait for another bundle, or for this one again.
    std::vector<std::function<void()>> calls;
    for (auto it = first; it != last; ++it) calls.push_back(std::move(it->second));
    whenStored_.erase(first, last);
    for (auto& call : calls)
        if (call) call();
}

// Null when the type is not listed; with duplicates the first row wins. The pointer leads into
// LoadMainDateList and must not be kept beyond a change of that list.
const AssetDataInfo* BundleDownload::GetAssetDataInfo(const std::string& szTy) const {
    for (const auto& info : LoadMainDateList)
        if (info.szType == szTy) return &info;
    return nullptr;
}

// Asks the cache by URL and version, without the size and content checks of CachedIntact.
bool BundleDownload::InCache(const AssetDataInfo& info) {
    return engine::AssetBundleCache::IsVersionCached(info.urlPath, VersionOf(info.urlPath));
}

engine::AssetBundle* BundleDownload::LoadBundle(const std::string& szT) {
    // A bundle already open is returned before the list or the cache is consulted, so repeated
    // requests share it.
    if (engine::AssetBundle* loaded = engine::AssetBundle::Find(szT)) return loaded;
    const AssetDataInfo* info = GetAssetDataInfo(szT);
    if (!info) return nullptr;
    // The first download may not have stored it yet: its assets are not there, which is no
    // fault. Whoever asks now asks again (pictures are asked for each frame they are drawn) or
    // waits with WhenStored.
    if (Arriving(szT)) {
        // insert reports true only for a name not yet in the set, so the message appears once per
        // bundle even when a picture asks every frame.
        if (toldArriving_.insert(szT).second)
            Debug::Log("LoadBundle : " + szT + " : not stored yet, asked before its download", DLogType::Log);
        return nullptr;
    }
    std::string error;
    engine::AssetBundle* bundle =
        engine::AssetBundleCache::OpenFromCache(szT, info->urlPath, VersionOf(info->urlPath), &error);
    if (!bundle) Debug::LogError("LoadBundle : LoadFromFile failed : " + szT + " : " + error);
    return bundle;
}

// Null can mean that the bundle is not available, that the path is empty, or that the bundle has
// no such asset. The last two are logged here, the first in LoadBundle where it is worth a
// message.
std::shared_ptr<const engine::BundleAsset> BundleDownload::Load(const std::string& a,
                                                                const std::string& Path) {
    engine::AssetBundle* bundle = LoadBundle(a);
    if (!bundle) return nullptr;
    if (Path.empty()) {
        Debug::Log("Assbundle Name == null , Path = " + Path, DLogType::Log);
        return nullptr;
    }
    auto asset = bundle->LoadAsset<const engine::BundleAsset>(Path);
    if (!asset) Debug::Log("Assbundle Load Data == null , Type : " + a + " | Path : " + Path, DLogType::Log);
    return asset;
}

void BundleDownload::UnLoadBundle(const std::string& szName) {
    for (engine::AssetBundle* b : engine::AssetBundle::GetAllLoadedAssetBundles())
        if (b->name() == szName) b->Unload(true);
}

// Text and binary assets both carry their bytes in the text field, so readers must look at kind to
// tell them apart. The bytes are copied, which leaves the result independent of the bundle.
std::shared_ptr<const GameAsset> BundleDownload::ToGameAsset(const engine::BundleAsset& asset) {
    auto g = std::make_shared<GameAsset>();
    g->name = asset.name;
    switch (asset.kind) {
        case engine::BundleAsset::Kind::Template:
            g->kind = GameAsset::Kind::Template;
            g->templateName = asset.templateName;
            break;
        case engine::BundleAsset::Kind::Text:
            g->kind = GameAsset::Kind::Text;
            g->text = asset.bytes;
            break;
        case engine::BundleAsset::Kind::Binary:
            g->kind = GameAsset::Kind::Binary;
            g->text = asset.bytes;
            break;
    }
    return g;
}

// ResourceLoader keeps this function, possibly longer than the object lives. The Ref turns
// requests after its destruction into null results.
void BundleDownload::InstallAsBundleSource() {
    engine::Ref<BundleDownload> self(this);
    ResourceLoader::SetBundleSource([self](std::string_view bundle, std::string_view asset) -> GameAssetPtr {
        BundleDownload* b = self.get();
        if (!b) return nullptr;
        auto a = b->Load(std::string(bundle), std::string(asset));
        return a ? ToGameAsset(*a) : nullptr;
    });
}

// Entries are keyed by texture name alone: a name already loaded is returned whatever bundle tA
// says. A null entry does not count as found, so a picture asked for before its bundle was stored
// is looked up again.
engine::TexturePtr BundleDownload::GetIconTexture(const std::string& tA, const std::string& szTex) {
    if (auto it = TextureDic.find(szTex); it != TextureDic.end() && it->second) return it->second;
    engine::TexturePtr texture;
    if (GameAssetPtr asset = ResourceLoader::Load(tA, szTex);
        asset && asset->kind == GameAsset::Kind::Binary) {
        texture = std::make_shared<engine::Texture>();
        texture->name = szTex;
    }
    TextureDic.try_emplace(szTex, texture);
    return texture;
}

// Looks only at what GetIconTexture has gathered and loads nothing itself.
engine::TexturePtr BundleDownload::GetTextrueDetail(const std::string& szTex) const {
    auto it = TextureDic.find(szTex);
    return it == TextureDic.end() ? nullptr : it->second;
}

// =====================================================================================
// UIBundlePausePopup
// =====================================================================================

void UIBundlePausePopup::EnsureTemplate() {
    // The template is registered once; later popups are built from it.
    if (engine::Templates::Has(TemplateName)) return;
    engine::Templates::Register(std::string(TemplateName), [](engine::GameObject& root) {
        using engine::ui::Build;
        root.set_layer(Build::kUILayer);
        Build::Panel(root, kAboveOverlayDepth);
        auto* popup = root.AddComponent<UIBundlePausePopup>();
        // The dim takes every touch around the window: the download waits for the answer.
        Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
        Build::Collider(Build::Sprite(root, "Window", "popup_window", 800, 420, 1));
        popup->desc = Build::Label(root, "desc", PauseMessage(), 26, 700);
        popup->desc->set_depth(2);
        constexpr float y = -130.0f;
        // Two button groups are built and SetActive shows the one that fits the popup type.
        // OnBtnClick tells the buttons apart by object name, so "btn_Ok" and "btn_No" must match
        // the names tested there.
        engine::GameObject* one = Build::Child(root, "oneConfirm");
        Build::At(Build::Button(one, "btn_Ok", "OK", popup, &UIBundlePausePopup::OnBtnClick, 200, 70, 2),
                  {0.0f, y, 0.0f});
        engine::GameObject* two = Build::Child(root, "twoConfirm");
        engine::ui::UIButton* ok =
            Build::At(Build::Button(two, "btn_Ok", "OK", popup, &UIBundlePausePopup::OnBtnClick, 200, 70, 2),
                      {-130.0f, y, 0.0f});
        Build::At(Build::Button(two, "btn_No", "Cancel", popup, &UIBundlePausePopup::OnBtnClick, 200, 70, 2),
                  {130.0f, y, 0.0f});
        popup->oneConfirm = one;
        popup->twoConfirm = two;
        popup->twoConfirmOkBtn = ok->gameObject();
    });
}

void UIBundlePausePopup::SetActive(bool bActive, std::function<void()> callback_Ok,
                                   std::function<void()> callback_No, EUtil::COMMONPOPUP_TYPE popupType,
                                   std::string desc) {
    // Closing from code runs neither callback; the arguments are ignored in this case.
    if (!bActive) {
        if (UIBundlePausePopup* p = inst_.get()) {
            p->gameObject()->SetActive(false);
            Destroy(p->gameObject());
        }
        return;
    }
    if (BundleDownload::hooks().hideLoadingPopup) BundleDownload::hooks().hideLoadingPopup();
    // A popup already open is reused: it takes the new callbacks and text, and the earlier
    // callbacks are dropped without being called.
    UIBundlePausePopup* p = inst_.get();
    if (!p) {
        EnsureTemplate();
        engine::GameObject* go = engine::Object::Instantiate(TemplateName);
        if (!go) return;
        go->set_name("UIBundlePausePopup");
        // The popup joins its parent before the position and scale are set, because both are local
        // values measured against that parent.
        RaiseAboveOverlay(go);
        go->transform()->set_localPosition(engine::Vector3::zero());
        go->transform()->set_localScale(engine::Vector3::one());
        p = go->GetComponent<UIBundlePausePopup>();
        if (!p) return;
        inst_ = p;
    }
    p->callback_Yes = std::move(callback_Ok);
    p->callback_No = std::move(callback_No);
    p->popupType = popupType;
    p->popupDesc = std::move(desc);
    // Both groups are hidden first, since a reused popup may still show the buttons of its
    // previous type.
    if (p->oneConfirm) p->oneConfirm->SetActive(false);
    if (p->twoConfirm) p->twoConfirm->SetActive(false);
    switch (popupType) {
        case EUtil::COMMONPOPUP_TYPE::YESNO:
            if (p->twoConfirm) p->twoConfirm->SetActive(true);
            break;
        // Shows neither group of buttons.
        case EUtil::COMMONPOPUP_TYPE::QUIT:
            break;
        // Has no buttons either: it closes by itself after 1.5 seconds and then runs the yes
        // callback.
        case EUtil::COMMONPOPUP_TYPE::NOTI:
            p->StartCoroutine(p->ClosePopup());
            break;
        default:
            if (p->oneConfirm) p->oneConfirm->SetActive(true);
            break;
    }
    // An empty text leaves the label as it stands, which for a new popup is the message from
    // PauseMessage.
    if (!p->popupDesc.empty() && p->desc) p->desc->set_text(p->popupDesc);
}

bool UIBundlePausePopup::GetActive() {
    return inst_.get() != nullptr;
}

UIBundlePausePopup* UIBundlePausePopup::GetInst() {
    return inst_.get();
}

void UIBundlePausePopup::OnBtnClick(engine::GameObject* button) {
    const std::string buttonName = button ? button->name() : std::string();
    // The callbacks are copied out and inst_ is cleared before either runs. A callback may
    // therefore open a new popup, and GetActive already answers false, while this object is on its
    // way out.
    auto yes = callback_Yes;
    auto no = callback_No;
    inst_.reset();
    Destroy(gameObject());
    if (buttonName == "btn_Ok") {
        if (yes) yes();
    } else if (buttonName == "btn_No") {
        if (no) no();
    }
}

engine::Routine UIBundlePausePopup::ClosePopup() {
    co_await engine::WaitForSeconds{1.5};
    // Follows the order of OnBtnClick: copy the callback, give up inst_, destroy, then call.
    auto yes = callback_Yes;
    inst_.reset();
    Destroy(gameObject());
    if (yes) yes();
}

void UIBundlePausePopup::OnEnable() {
    inst_ = this;
}

void UIBundlePausePopup::OnDisable() {
    // Clears inst_ only if it still points here. When a successor has already registered itself,
    // the closing popup must not erase it.
    if (inst_.get() == this) inst_.reset();
}

void UIBundlePausePopup::OnDestroy() {
    if (inst_.get() == this) inst_.reset();
}

TOV_HOOK_STRUCT("BundleDownload::Hooks", BundleDownload::hooks(),
                loadingPopupOpen, setProgressTextValue, setTotalProgress, recreateLoadingPopup,
                openAssetPopup, hideLoadingPopup, setClauseStep, getLangSetting, setTitleVideoOpen,
                onReloadInitData, gotoStartLoading, resourcesDataTable, analytics, eventParam,
                releaseMemory, localize);

// CFunc's download size of a bundle group (declared in core/CFunc.h).
int64_t CFunc::AssetGroupSize(std::string_view group) {
    const BundleDownload* bundles = engine::Object::FindObjectOfType<BundleDownload>();
    // Zero stands both for a group with nothing left to fetch and for a scene without a
    // BundleDownload object.
    return bundles ? bundles->CheckAsset(std::string(group)) : 0;
}
