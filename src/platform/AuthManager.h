// AuthManager: the publisher SDK's start-up and listeners, a component of the Managers object.
//
// Initialize attaches the bridge's global listeners, starts the push-messaging client and hands
// the SDK its start-up properties. At the end of every lobby set-up, until the run's retry has
// ended, GetInappPriceLocalizations fetches the store's localized prices once and then asks the
// SDK for the purchases that were paid but never finished; each is sent to the game server again,
// finished with the SDK, and its result shown before the next one is sent.
//
// A purchase is settled once: a finish reported for a transaction that is no longer waiting in
// the retry list (the SDK's finish answer after the direct finish) changes nothing, so its result
// popup appears once and the next purchase is sent once.
//
// Main thread only. The listeners hold a weak handle to the manager: an answer that arrives after
// it is gone does nothing.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "platform/InappRecords.h"
#include "platform/VXPlugController.h"

namespace qoDB {
class ItemInfo;
}

// The two listeners of the game-centre login.
class LoginIdTokenEventHandler {
public:
    std::function<void(const std::string&)> Success;
    std::function<void(const std::string&)> Fail;
};

class AuthManager : public engine::MonoBehaviour {
public:
    // What the retry needs of later subsystems; each is set by its owner at start-up. An unset
    // hook answers the empty value or does nothing.
    struct Hooks {
        // ShopDataBase.InappCodeList: the store codes of the in-app products, in table order.
        std::function<std::vector<std::string>()> inappCodeList;
        // SocketManager.SendInappEffectuate(product, type, groupId): "shop:effectuate".
        std::function<void(const qoDB::InappProduct& product, int32_t type, int32_t groupId)>
            sendInappEffectuate;
        // UICommonPopup as a NOTICE with this text; ok runs when it is confirmed.
        std::function<void(const std::string& desc, std::function<void()> ok)> showNotice;
        // UIStoreResultPopup with the items; onClose runs when it closes.
        std::function<void(const std::vector<std::shared_ptr<qoDB::ItemInfo>>& items,
                           std::function<void()> onClose)>
            showStoreResult;
        // UILoadingPopup.SetActive(false).
        std::function<void()> hideLoadingPopup;
        // The player's season pass: battlePaid (true) or royalPaid (false) becomes 1.
        std::function<void(bool battlePass)> setSeasonPassPaid;
        // The localized text of a key (qoLocalization.Get when unset).
        std::function<std::string(const std::string& key)> localize;
    };
    static Hooks& hooks();

    // The app root's auth manager, set by the app root as it takes its managers; null while no app
    // root runs. The rooms below the app root reach it here.
    static AuthManager* Current();
    static void SetCurrent(AuthManager* manager);

    static constexpr int32_t kBattlePassItemId = 80300005;

    // ---- fields ---------------------------------------------------------------------------
    bool app = false;  // the push-messaging client's default application is available
    std::optional<qoDB::UnFinishInappPurchase> UnFinishInappPurchase;
    std::optional<std::vector<qoDB::InappProduct>> RetryInappProductList;
    std::shared_ptr<qoDB::RetryPurchaseInfo> RetryPurchaseInfo;
    std::optional<qoDB::InappPriceLocalizationInfo> InappPriceLocalization;
    bool InitRetryInapp = false;

    // ---- start-up and exit ------------------------------------------------------------------
    void Initialize();
    void KivaSDKStart();
    void FireBaseStart();
    void InitializeFirebase();
    void Delete();
    // How often Initialize ran in this run.
    int32_t InitializeCount() const { return initializeCount_; }
    // The start-up property text Initialize hands the SDK (never logged: it holds the app secret).
    static std::string BuildStartupProperties();

    // ---- prices and the unfinished-purchase retry ----------------------------------------------
    void GetInappPriceLocalizations();
    void KivaRetryUnfinishedPurchase();
    void RetryEffectucate();
    void KivaFinishPurchase(const std::string& transaction_id);
    bool GetRetryProductIsTokenFinish(const std::string& transaction_id) const;
    std::optional<qoDB::InappProduct> GetRetryProduct(const std::string& transaction_id) const;
    void RetryUnFinisihedPurchase();
    // A new check of the unfinished purchases (a lobby entry, the link back after a lost verify):
    // each purchase is sent to the server at most once per check.
    void NewRetryRound() { sentThisRound_.clear(); }
    // A check of the unfinished purchases runs (from its start to its end, or to the answer that
    // stops it until the next lobby entry: granted before, an error, an answer for another one).
    bool RetryRoundOpen() const { return retryRoundOpen_; }
    void StopRetryRound() { retryRoundOpen_ = false; }

    // The platform's game-centre login; this platform has no game centre, so it fails.
    void GameCenterInit(const LoginIdTokenEventHandler& handler);

    void OnDestroy() override;

private:
    void AttachListener(VXEvent& event, std::function<void(AuthManager&, const std::string&)> listener);
    void DetachPush();
    void ShowNotice(const std::string& key);
    std::string Localize(const std::string& key) const;

    int32_t initializeCount_ = 0;
    std::set<std::string, std::less<>> sentThisRound_;  // transaction ids sent in this check
    bool retryRoundOpen_ = false;
    std::vector<std::pair<VXEvent*, int32_t>> listeners_;
    engine::Ref<VXPlugController> bridge_;
    int32_t tokenHandler_ = 0;
    int32_t messageHandler_ = 0;
};
