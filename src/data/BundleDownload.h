// BundleDownload: the asset-bundle side of the data pipeline, a component of the Managers object
// beside ReadDataManager.
//
// During the start-loading screen it takes the bundle list of the server information (read by
// WebApiManager::RecvBundle), fetches the asset catalogue, counts what the versioned cache lacks
// (voice packs and banners the player's choices exclude are not counted), asks the player to
// confirm the download size, and downloads every missing bundle into the cache with progress;
// an error offers a restart that fetches only what is still missing, and an application pause
// during the first download offers the same after the resume. At run time it opens cached
// bundles by name, loads an asset from one, unloads them, and keeps the icon-texture cache.
//
// A cached copy counts only when it is sound (a regular file of the listed size that reads as a
// container); a damaged one is deleted and fetched again. A download of another size than the
// listed one fails like a transfer error (its popup offers the restart).
//
// Before a new version of a bundle is fetched, the cache folder of its previous version (the
// first folder named "<name>-aos-...") is deleted; a folder of another bundle whose name merely
// contains the name is never touched.
//
// The first download goes on under the intro video and the title: a bundle it has not stored yet
// is not opened (LoadBundle answers nothing for it, which is no error; a picture is asked for
// again at its next drawing). Arriving tells whether a bundle is still to come, and WhenStored
// calls back once the run has stored it (the title's music starts then).
//
// Main thread only; the transfers run on the HTTP workers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/UiEnums.h"
#include "engine/AssetBundleCache.h"
#include "engine/Component.h"
#include "engine/device/Http.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/Texture.h"
#include "engine/WorkerPool.h"

namespace engine {
class AssetBundle;
class GameObject;
namespace ui {
class UILabel;
}
}  // namespace engine

struct GameAsset;

// One bundle of the list.
struct AssetDataInfo {
    std::string szType;  // the bundle's name: the key it is found and opened by
    std::string urlPath;
    int32_t fileSize = 0;
};

// The pause popup of the first download: OK (and No) restart the download run.
class UIBundlePausePopup : public engine::MonoBehaviour {
public:
    static constexpr std::string_view TemplateName = "Tutorial/UIBundlePausePopup";

    engine::Ref<engine::GameObject> oneConfirm;
    engine::Ref<engine::GameObject> twoConfirm;
    engine::Ref<engine::GameObject> twoConfirmOkBtn;
    engine::Ref<engine::ui::UILabel> desc;
    EUtil::COMMONPOPUP_TYPE popupType = EUtil::COMMONPOPUP_TYPE::NOTICE;
    std::function<void()> callback_Yes;
    std::function<void()> callback_No;
    std::string popupDesc;

    static void SetActive(bool bActive, std::function<void()> callback_Ok = {},
                          std::function<void()> callback_No = {},
                          EUtil::COMMONPOPUP_TYPE popupType = EUtil::COMMONPOPUP_TYPE::NOTICE,
                          std::string desc = {});
    static bool GetActive();
    static UIBundlePausePopup* GetInst();
    // A button of the popup was pressed: "btn_Ok" or "btn_No" (others only close it).
    void OnBtnClick(engine::GameObject* button);
    engine::Routine ClosePopup();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void EnsureTemplate();
    static inline engine::Ref<UIBundlePausePopup> inst_;
};

class BundleDownload : public engine::MonoBehaviour {
public:
    // What the bundle step needs of its neighbours; each is set by its owner at start-up. An
    // unset hook answers the neutral value or does nothing.
    struct Hooks {
        // ---- the loading popup UIBundlePopup -------------------------------------------------
        std::function<bool()> loadingPopupOpen;
        std::function<void(int32_t current, int32_t total)> setProgressTextValue;
        std::function<void(float progress)> setTotalProgress;
        std::function<void()> recreateLoadingPopup;  // destroy and create it again
        // ---- other popups ------------------------------------------------------------------------
        // UIAssetPopup with the total size in bytes; ok starts the download.
        std::function<void(int64_t totalBytes, std::function<void()> ok)> openAssetPopup;
        std::function<void()> hideLoadingPopup;  // UILoadingPopup.SetActive(false)
        // ---- the start-up flow -----------------------------------------------------------------
        std::function<void()> setClauseStep;   // StageManager.bClauseStep = true
        std::function<void()> getLangSetting;  // GetLangSetting: sets StageManager.bBundleLoadedStep
        std::function<void(bool force)> setTitleVideoOpen;  // the title step
        std::function<void()> onReloadInitData;             // ReadDataManager.OnReloadInitData
        std::function<void()> gotoStartLoading;             // StageManager.GotoStartLoading
        // ResourceDataBase.ResourcesDataTable when unset.
        std::function<void(const SocketJSONObject::Ptr& catalogue)> resourcesDataTable;
        // ---- services -----------------------------------------------------------------------------
        // An analytics event with its parameters.
        std::function<void(const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& params)>
            analytics;
        std::function<std::string()> eventParam;  // CFunc.GetEventParam
        std::function<void()> releaseMemory;
        std::function<std::string(const std::string& key)> localize;  // qoLocalization.Get when unset
    };
    static Hooks& hooks();
    static void ResetHooksForTests();

    static constexpr std::string_view kRoutineName = "TotalDownloadAndCache";

    // ---- fields --------------------------------------------------------------------------------
    std::vector<AssetDataInfo> LoadMainDateList;
    std::vector<std::string> AssetBundleNames;
    std::map<std::string, bool> _loadedBundleDataDic;
    std::vector<std::string> AssetRoomBundleNames;
    std::vector<AssetDataInfo> LoadRoomDateList;
    std::map<std::string, bool> _loadedBundleRoomDataDic;
    std::vector<std::string> mBeforeAsset;
    int32_t DownLoadCnt = 0;
    int32_t nDown = 0;
    std::map<std::string, engine::TexturePtr> TextureDic;
    std::string Localize_FailLoadGameInfo = "Txt_FailLoadGameInfo";

    bool IsBundleDownloadFirst() const { return isBundleDownloadFirst_; }
    void IsBundleDownloadFirst(bool v) { isBundleDownloadFirst_ = v; }

    // ---- life ------------------------------------------------------------------------------------
    void Initialize();
    void Delete();

    // ---- start-up step -----------------------------------------------------------------------------
    // Replaces the lists from a checked bundle list (the catalogue entry goes to resourceFile).
    void SetBundleList(std::vector<AssetDataInfo> bundles, std::vector<std::string> names);
    void InitBundle();
    void DownResourceData(std::string path);
    int64_t CheckAsset();
    void DownloadOK_();
    void TotalAssetBundleLoad();
    void StopTotalDownloadAndCache();
    void ReStartTotalDownloadAndCache();
    engine::Routine TotalDownloadAndCache();
    void SetLoadedBundleData(const std::string& type, bool loaded);
    // The room bundles: the same flags for AssetRoomBundleNames; a change of a listed name shows
    // how many are loaded of how many on the loading popup while it is open, and logs it.
    void InitRoomBundle();
    void SetLoadedBundleRoomData(const std::string& type, bool loaded);
    void LoadedBundleRoomData();
    void LoadingAfterDataApply();
    // The application pause hook of Managers: stops the first download on pause and offers its
    // restart on resume.
    void HandleApplicationPause(bool paused);

    // ---- run time ------------------------------------------------------------------------------------
    int64_t CheckAsset(const std::string& szType) const;
    const AssetDataInfo* GetAssetDataInfo(const std::string& szTy) const;
    engine::AssetBundle* LoadBundle(const std::string& szT);
    engine::AssetBundle* GetBundleData(const std::string& a) { return LoadBundle(a); }
    // Whether the cache holds a file for the entry's version (its contents are not checked).
    static bool InCache(const AssetDataInfo& info);
    std::shared_ptr<const engine::BundleAsset> Load(const std::string& a, const std::string& Path);
    void UnLoadBundle(const std::string& szName);
    void UnLoadUnitBundle(const std::string&) {}
    engine::TexturePtr GetIconTexture(const std::string& tA, const std::string& szTex);
    engine::TexturePtr GetTextrueDetail(const std::string& szTex) const;
    void ClearIconTexture() { TextureDic.clear(); }

    // Whether the first download run has yet to store the named bundle: the run is on (or waits
    // for its restart) and the bundle is listed, wanted and not in the cache. It is not opened now.
    bool Arriving(const std::string& name) const;
    // Calls stored once the run has stored the named bundle. Answers false, keeping nothing, when
    // the bundle is not arriving: the caller opens it now.
    bool WhenStored(const std::string& name, std::function<void()> stored);

    // Makes this component the resource loader's bundle source (assets as GameAsset).
    void InstallAsBundleSource();
    static std::shared_ptr<const GameAsset> ToGameAsset(const engine::BundleAsset& asset);

    // The filters of the counting and the download run.
    static bool VoiceExcluded(const std::string& name);
    static bool BannerExcluded(const std::string& name);

    void OnDestroy() override;

private:
    engine::Routine DownloadResourceData(std::string path);
    bool Wanted(const AssetDataInfo& info, bool logVoice) const;
    // Whether the cache holds the entry's version as a sound copy: a regular file of the listed
    // size that reads as a bundle container. A damaged copy is deleted (so it is counted and
    // fetched again) and answers false.
    static bool CachedIntact(const AssetDataInfo& info);
    // After a fetch: the stored copy must have the listed size; a copy of another size is
    // deleted and the reason returned.
    static std::string CheckFetchedSize(const AssetDataInfo& info);
    void DeletePreviousVersion(const std::string& name);
    // The callbacks waiting for that bundle, run once it is stored.
    void NotifyStored(const std::string& name);
    // The network popup of a failed bundle (none when one is open already); OK restarts the run.
    void OfferRestart();
    void OfferStorageRestart(bool full);
    // The restart's popup above the loading overlay (see OfferRestart).
    void RaiseRestartPopup();
    std::string Localize(const std::string& key) const;

    bool isBundleDownloadFirst_ = false;
    bool downloadOffered_ = false;  // the download is offered to the player, its run not ended
    std::multimap<std::string, std::function<void()>> whenStored_;
    std::set<std::string> toldArriving_;  // bundles asked for before they were stored, logged once
    std::shared_ptr<engine::HttpOperation> currentOp_;
    engine::CancellationSource life_;
};
