// The start-loading road's shared pieces: the texts the start-up screens carry for themselves
// (they are up before any text table is loaded), the calls they make into subsystems that sit
// above or beside them, and the one registration that wires the road at start-up.
//
// The road: UILoad asks for the server information; its reply starts the table files; the last
// table starts the bundle list, which opens the terms step; the terms (UIClausePopup, then the
// language popup) or a stored agreement start the asset catalogue; the size question
// (UIAssetPopup) starts the download under the overlay UIBundlePopup; the loaded bundles end the
// start-loading steps.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Device.h"

class StageManager;

// One text per language, as the start-up screens carry them.
struct BuiltInText {
    std::string Korean;
    std::string Japanese;
    std::string English;
    std::string ChineseSimplified;
    std::string ChineseTraditional;
    std::string Thai;
    std::string Indonesian;

    // The four languages the start-up screens are written in.
    static BuiltInText Of(std::string korean, std::string japanese, std::string english,
                          std::string chineseTraditional);
    // The text of that language; English for a language the screens carry no text of, and for
    // an empty entry.
    const std::string& Get(engine::SystemLanguage language) const;
};

// What the start-up screens reach outside their own folder. RegisterStartLoading sets each; an
// unset hook does nothing (or answers false / an empty text).
struct StartLoadingHooks {
    // The install-attribution analytics client.
    std::function<void(const std::string& name,
                       const std::vector<std::pair<std::string, std::string>>& params)>
        analytics;
    // The version text of the screens (CFunc.GetVerInfo with true).
    std::function<std::string()> verInfo;
    // The UI root's video player: whether it plays, and its skip button.
    std::function<bool()> isVideoPlay;
    std::function<void()> videoSkipBtnOn;
    // ReadDataManager.IsStartTutorialReady.
    std::function<bool()> isStartTutorialReady;
    // The language popup that follows the terms (UILanguagePopup.SetActive(true)).
    std::function<void()> openLanguagePopup;
    // The publisher's policy pages.
    std::function<void(const std::string& nationCd)> openTermsAndPolicy;
    std::function<void()> openPersonalPolicy;
    std::function<void(const std::string& nationCd)> openPrivacyPolicy;
    // The community page of an article (CFunc.OpenNaverCafe).
    std::function<void(int32_t articleId)> openCommunityArticle;
    // The first tutorial's story: the story scene screen is open, skip its whole story, and tear
    // the battle down (StageManager.ClearGameLogic).
    std::function<bool()> cutSceneActive;
    std::function<void()> skipFirstTutoAll;
    std::function<void()> clearGameLogic;
    // The application's page in the platform's store.
    std::function<void()> openStore;

    static StartLoadingHooks& Get();
    static void ResetForTests();
};

namespace StartLoading {

// The application's version text (a build setting).
inline std::string ApplicationVersion = "1.0.0";
// "ver:<application>.s_<server name>.<server version>", the version line of the start-up and
// title screens.
std::string VerInfo();

// Clears the four start-loading step flags of the stage manager (when there is one).
void ClearStepFlags();
// The user language as the start-up screens set it: "UserLanguage" (default Unknown) through
// the language check, kept in CFunc.Selectlanguage, logged and written back.
engine::SystemLanguage ApplyUserLanguage();
// The user language through the language check, nothing written.
engine::SystemLanguage UserLanguage();

}  // namespace StartLoading

// Wires the start-loading road at start-up: opening and closing UILoad (Managers, StageManager),
// the server-information reply, table and bundle steps (WebApiManager, ReadDataManager,
// BundleDownload), the download popups, the back-key answers of these screens, and the
// StartLoadingHooks above. Call once after the content is registered.
void RegisterStartLoading();
