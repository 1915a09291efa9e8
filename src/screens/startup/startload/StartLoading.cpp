/*
 * Connects the subsystems of the start-up sequence through hooks, and supplies the language,
 * version and built-in text helpers its screens share. RegisterStartLoading fills the hook tables
 * of the managers, web, table and bundle code with small lambdas, so those subsystems can drive
 * the popups and the stage's step flags without calling the screens directly. The lambdas look up
 * the stage, managers and popups when they are called, not when they are registered, so a replaced
 * stage is picked up and an absent one usually turns the call into a no-op. Progress through the
 * sequence is recorded in four flags on the current StageManager.
 */
#include "screens/startup/startload/StartLoading.h"

#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "core/HookRegistry.h"
#include "core/LocalSettingKeys.h"
#include "flow/Managers.h"
#include "flow/StageManager.h"
#include "screens/startup/account/UILanguagePopup.h"
#include "enums/SystemEnums.h"
#include "enums/UiEnums.h"
#include "screens/startup/startload/UIAssetPopup.h"
#include "screens/startup/startload/UIBundlePopup.h"
#include "screens/startup/startload/UIClause.h"
#include "screens/startup/startload/UIClausePopup.h"
#include "screens/startup/startload/UILoad.h"
#include "data/BundleDownload.h"
#include "data/ReadDataManager.h"
#include "data/ReplayDownload.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "core/NetUtil.h"
#include "net/WebApiManager.h"
#include "platform/VXPlugController.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINetworkPopup.h"

// ---- BuiltInText ----------------------------------------------------------------------------------

BuiltInText BuiltInText::Of(std::string korean, std::string japanese, std::string english,
                            std::string chineseTraditional) {
    // ChineseSimplified, Thai and Indonesian are not set here and stay empty, so Get answers those
    // languages with the English text.
    BuiltInText t;
    t.Korean = std::move(korean);
    t.Japanese = std::move(japanese);
    t.English = std::move(english);
    t.ChineseTraditional = std::move(chineseTraditional);
    return t;
}

const std::string& BuiltInText::Get(engine::SystemLanguage language) const {
    using L = engine::SystemLanguage;
    // Starting at English covers the languages that have no case below. The final test covers
    // those that have a case but an empty entry; if English is empty too, the result is an empty
    // string. The returned reference points into this object, so it must not outlive it.
    const std::string* text = &English;
    switch (language) {
        case L::Korean:
            text = &Korean;
            break;
        case L::Japanese:
            text = &Japanese;
            break;
        case L::ChineseSimplified:
            text = &ChineseSimplified;
            break;
        case L::ChineseTraditional:
            text = &ChineseTraditional;
            break;
        case L::Thai:
            text = &Thai;
            break;
        case L::Indonesian:
            text = &Indonesian;
            break;
        default:
            break;
    }
    return text->empty() ? English : *text;
}

// ---- hooks --------------------------------------------------------------------------------------------

StartLoadingHooks& StartLoadingHooks::Get() {
    static StartLoadingHooks hooks;
    return hooks;
}

void StartLoadingHooks::ResetForTests() {
    // Assigns over the one instance instead of replacing it, so references from Get stay valid.
    // The hooks set by RegisterStartLoading are emptied too and need registering again.
    Get() = StartLoadingHooks{};
}

// ---- shared steps ---------------------------------------------------------------------------------------

namespace StartLoading {

void ClearStepFlags() {
    StageManager* stage = Managers::CurrentStage();
    if (!stage) return;
    stage->bServerInfoStep = false;
    stage->bInitDataLoadedStep = false;
    stage->bClauseStep = false;
    stage->bBundleLoadedStep = false;
}

engine::SystemLanguage UserLanguage() {
    // The stored number goes through CheckUserLanguage before anyone uses it, so callers get the
    // checked language and not the raw setting. With no stored value the default enters the same
    // check.
    const int32_t stored =
        CFunc::GetLocalMemoryInt(LocalSettingKeys::UserLanguage, LocalSettingDefaults::UserLanguage);
    return CFunc::CheckUserLanguage(static_cast<engine::SystemLanguage>(stored));
}

engine::SystemLanguage ApplyUserLanguage() {
    const engine::SystemLanguage language = UserLanguage();
    // The mirror is set before the setting is written back. What is stored is the checked
    // language, so a default or a value the check replaced does not remain in the setting.
    CFunc::Mirror.Selectlanguage = language;
    Debug::Log("UserLanguage =>" + ColorString::OrangeString(engine::SystemLanguageName(language)), DLogType::Log);
    CFunc::SetLocalMemoryInt(LocalSettingKeys::UserLanguage, static_cast<int32_t>(language));
    return language;
}

std::string VerInfo() {
    return base::CsFormat::Format("ver:{0}.s_{1}.{2}", ApplicationVersion, CFunc::GetServerName(),
                                  NetUtil::ServerVersion);
}

}  // namespace StartLoading

// ---- registration ---------------------------------------------------------------------------------------

namespace {

// Tests IsInstance before I(), so the helpers below answer null when there is no Managers object,
// and the hooks built on them can simply skip their work.
Managers* Root() {
    return Managers::IsInstance() ? Managers::I() : nullptr;
}

WebApiManager* LoadingWeb() {
    return Root() ? Root()->WebMgr() : nullptr;
}

ReadDataManager* Tables() {
    return Root() ? Root()->ReadDataMgr() : nullptr;
}

// The title step's component: on the Managers object, else anywhere in the loaded scenes.
ReplayDownload* TitleStep() {
    if (Managers* m = Root())
        if (auto* r = m->GetComponent<ReplayDownload>()) return r;
    return engine::Object::FindObjectOfType<ReplayDownload>();
}

void ShowNetworkNotice(const std::string& desc, std::function<void()> ok) {
    UINetworkPopup::SetActive(true, std::move(ok), nullptr, EUtil::COMMONPOPUP_TYPE::NOTICE, desc);
}

}  // namespace

// Order matters in two places: the bundle hooks copy one web hook, and the title hooks copy two
// bundle hooks, so each source must be assigned before its copy.
void RegisterStartLoading() {
    Managers::hooks().openStartLoading = [] { UILoad::SetActive(true); };
    StageManager::hooks().closeStartLoading = [] { UILoad::SetActive(false); };

    // ---- server information and tables ----
    WebApiManager::Hooks& web = WebApiManager::hooks();
    web.recvInit = [](const SocketJSONObject::Ptr& files) {
        if (ReadDataManager* tables = Tables()) tables->RecvInit(files);
    };
    web.gotoStartLoading = [] {
        if (StageManager* stage = Managers::CurrentStage()) stage->GotoStartLoading();
    };

    ReadDataManager::Hooks& data = ReadDataManager::hooks();
    data.initDataUrl = [](std::string_view fileName) {
        return NetUtil::GetInitDataUrl(std::string(fileName));
    };
    // Marks the table step as done before asking for the bundle list, so whatever RecvBundle sets
    // off already finds the flag set. Without a stage the flag is skipped, but the bundle request
    // still goes out.
    data.onInitDataLoaded = [] {
        if (StageManager* stage = Managers::CurrentStage()) stage->bInitDataLoadedStep = true;
        if (WebApiManager* w = LoadingWeb()) w->RecvBundle();
    };
    data.onClauseStep = [] {
        if (StageManager* stage = Managers::CurrentStage()) stage->bClauseStep = true;
    };
    data.showNetworkPopup = ShowNetworkNotice;
    // Without a Managers object the key itself is returned, so the caller gets the key as visible
    // text instead of an empty string.
    data.firstDirectLocalize = [](std::string_view key) {
        return Managers::IsInstance() ? Managers::I()->GetFirstDirectLocalizeList(key) : std::string(key);
    };
    data.showStoragePopup = [](bool full, std::function<void()> retry) {
        UINetworkPopup::SetStorageFault(full, std::move(retry));
    };
    // Table progress reaches the overlay only while it is already open. The bundle hook
    // setTotalProgress below has no such test and passes its value on regardless.
    data.downloadProgress = [](float progress) {
        if (UIBundlePopup::GetActive()) UIBundlePopup::SetProgressValue_Total(progress);
    };

    // ---- bundles ----
    BundleDownload::Hooks& bundles = BundleDownload::hooks();
    bundles.loadingPopupOpen = [] { return UIBundlePopup::GetActive(); };
    bundles.setProgressTextValue = [](int32_t current, int32_t total) {
        UIBundlePopup::SetProgressTextValue(current, total);
    };
    bundles.setTotalProgress = [](float progress) { UIBundlePopup::SetProgressValue_Total(progress); };
    // Closing comes first so that the following SetActive(true) acts on a closed overlay; in the
    // other order it would end up closed.
    bundles.recreateLoadingPopup = [] {
        UIBundlePopup::SetActive(false);
        UIBundlePopup::SetActive(true);
    };
    // The size stays in bytes, and UIAssetPopup does the conversion for display. A float holds
    // whole numbers exactly only up to 16,777,216, so a total of 16,777,217 bytes arrives one byte
    // lower, which does not show in a label with two decimals.
    bundles.openAssetPopup = [](int64_t totalBytes, std::function<void()> ok) {
        UIAssetPopup::SetActive(true, std::move(ok), static_cast<float>(totalBytes));
    };
    bundles.hideLoadingPopup = [] { UILoadingPopup::SetActive(false, 0.0f, true, 0); };
    bundles.setClauseStep = [] {
        if (StageManager* stage = Managers::CurrentStage()) stage->bClauseStep = true;
    };
    // Despite its name this reads no language setting: it marks the bundle step as finished on the
    // current stage.
    bundles.getLangSetting = [] {
        if (StageManager* stage = Managers::CurrentStage()) stage->bBundleLoadedStep = true;
    };
    bundles.setTitleVideoOpen = [](bool force) {
        if (ReplayDownload* title = TitleStep()) title->SetTitleVideoOpen(force);
    };
    bundles.onReloadInitData = [] {
        if (ReadDataManager* tables = Tables()) tables->OnReloadInitData();
    };
    // Copies the function as it is now; assigning web.gotoStartLoading later does not change this
    // one.
    bundles.gotoStartLoading = web.gotoStartLoading;
    bundles.analytics = [](const std::string& name,
                           const std::vector<std::pair<std::string, std::string>>& params) {
        // The hook is looked up on each call, so one set after registration takes effect. While it
        // is unset the event is dropped.
        if (const auto& hook = StartLoadingHooks::Get().analytics) hook(name, params);
    };
    bundles.eventParam = [] { return CFunc::GetEventParam(); };

    // ---- the title step's use of the overlay ----
    ReplayDownload::Hooks& title = ReplayDownload::hooks();
    title.loadingPopupOpen = bundles.loadingPopupOpen;
    title.setTotalProgress = bundles.setTotalProgress;
    title.hideLoadingPopupInputBlocker = [] {
        if (UIBundlePopup* overlay = UIBundlePopup::GetInst()) overlay->SetColiderEnable(false);
    };
    title.stageNext = [](EUtil::SceneType type, const std::string& sceneName, int32_t id) {
        if (StageManager* stage = Managers::CurrentStage()) stage->Next(type, sceneName, id);
    };
    // Answers false while no title step exists, so a caller that waits for readiness keeps waiting
    // instead of reaching a null step.
    StartLoadingHooks::Get().isStartTutorialReady = [] {
        ReplayDownload* step = TitleStep();
        return step && step->IsStartTutorialReady();
    };

    // ---- the back key on these screens ----
    EscapeSender::Neighbours& keys = EscapeSender::neighbours();
    keys.clausePopupOpen = [] { return UIClausePopup::GetActive(); };
    // Returns true only after passing the press to an open popup. OnBtnClick is also the handler
    // of btn_Yes, so the back key here accepts the download rather than quitting.
    keys.assetPopupButton = [] {
        UIAssetPopup* popup = UIAssetPopup::GetActive() ? UIAssetPopup::GetInst() : nullptr;
        if (!popup) return false;
        popup->OnBtnClick();
        return true;
    };
    // Follows the same pattern as the asset popup: false means no clause screen was open and
    // nothing was done.
    keys.clauseSkip = [] {
        UIClause* screen = UIClause::GetActive() ? UIClause::GetInst() : nullptr;
        if (!screen) return false;
        screen->OnESCKeySkip();
        return true;
    };

    // ---- what the screens call outside their folder ----
    StartLoadingHooks& own = StartLoadingHooks::Get();
    own.verInfo = [] { return StartLoading::VerInfo(); };
    own.openLanguagePopup = [] { UILanguagePopup::SetActive(true); };
    // The three policy hooks do nothing when the plug-in controller has no instance, and the
    // caller is not told.
    own.openTermsAndPolicy = [](const std::string& nationCd) {
        if (VXPlugController* vx = VXPlugController::Instance()) vx->OpenTermsAndPolicy(nationCd);
    };
    own.openPersonalPolicy = [] {
        if (VXPlugController* vx = VXPlugController::Instance()) vx->OpenPersonalPolicy();
    };
    own.openPrivacyPolicy = [](const std::string& nationCd) {
        if (VXPlugController* vx = VXPlugController::Instance()) vx->OpenPrivacyPolicy(nationCd);
    };
}

// Names the fields of StartLoadingHooks in their declared order; keep the list in step with the
// struct when a hook is added or removed.
TOV_HOOK_STRUCT("StartLoadingHooks", StartLoadingHooks::Get(),
                analytics, verInfo, isVideoPlay, videoSkipBtnOn,
                isStartTutorialReady, openLanguagePopup, openTermsAndPolicy, openPersonalPolicy,
                openPrivacyPolicy, openCommunityArticle, cutSceneActive, skipFirstTutoAll,
                clearGameLogic, openStore);
