/*
 * Connects the purchase SDK's bridge, push messaging and the game's hooks, and recovers unfinished
 * purchases through a chain of callbacks: prices, then the purchase list, then one send at a time.
 * RetryInappProductList is the queue. RetryEffectucate sends its front entry, KivaFinishPurchase
 * removes the settled one and shows a popup, and closing that popup calls RetryEffectucate again
 * until the queue is empty. InitRetryInapp, retryRoundOpen_ and sentThisRound_ record whether the
 * retry is done, is running, or has already sent a given purchase.
 */
#include "platform/AuthManager.h"

#include <algorithm>

#include "core/HookRegistry.h"
#include "core/NetLog.h"
#include "enums/ItemEnums.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/host/PushMessaging.h"
#include "platform/PropertyBuilder.h"
#include "platform/VarroplexSettings.h"
#include "state/ItemInfo.h"
#include "data/ShopDataBase.h"

// Built on the first call, so code that sets hooks during static initialisation still finds a
// constructed struct.
AuthManager::Hooks& AuthManager::hooks() {
    static Hooks h;
    return h;
}

namespace {
// A Ref instead of a raw pointer, so Current answers null once the manager is destroyed, even if
// SetCurrent(nullptr) was not called.
engine::Ref<AuthManager>& RunningAuthManager() {
    static engine::Ref<AuthManager> current;
    return current;
}
}  // namespace

AuthManager* AuthManager::Current() {
    return RunningAuthManager().get();
}

void AuthManager::SetCurrent(AuthManager* manager) {
    RunningAuthManager() = manager;
}

std::string AuthManager::Localize(const std::string& key) const {
    if (hooks().localize) return hooks().localize(key);
    return qoLocalization::Get(key);
}

// ---- start-up -----------------------------------------------------------------------------

std::string AuthManager::BuildStartupProperties() {
    return PropertyBuilder(VarroplexSettings::VarroAppId(), VarroplexSettings::VarroAppKey(),
                           VarroplexSettings::VarroAppSecret())
        .TargetServer(VarroplexSettings::TargetServer())
        .LogLevel(VarroplexSettings::LogLevel())
        .ShareUdid(false)
        .AndroidUseImei(true)
        .UseAnalytics(true)
        .USE_Urlsession(true)
        .UseRetryUnfinishedPurchaseOnLogin(true)
        .IS_DSA(true)
        .FirebaseAuthUse(true)
        .ToJSON();
}

// The listeners are attached before the SDK receives its properties, so an event raised while it
// initialises already has a receiver.
void AuthManager::Initialize() {
    ++initializeCount_;
    KivaSDKStart();
    FireBaseStart();
    VXPlugController::Instance()->Initialize(BuildStartupProperties());
    Debug::Log("AuthManager : SDK initialization requested", DLogType::NETWORK);
}

void AuthManager::AttachListener(VXEvent& event,
                                 std::function<void(AuthManager&, const std::string&)> listener) {
    engine::Ref<AuthManager> self(this);
    int32_t handle = event.Add([self, listener = std::move(listener)](const std::string& text) {
        if (AuthManager* m = self.get()) listener(*m, text);
    });
    // The event is stored by address together with its handle so that Delete can detach it. The
    // address is good only as long as the bridge that owns the event lives.
    listeners_.emplace_back(&event, handle);
}

void AuthManager::KivaSDKStart() {
    VXPlugController* bridge = VXPlugController::Instance();
    // Attaching twice to the same bridge would handle each event twice. A different bridge
    // instance passes this test and gets its own set of listeners.
    if (bridge_.get() == bridge && !listeners_.empty()) return;  // attached already
    bridge_ = bridge;
    // Entries still here belong to an earlier bridge, so they are dropped without touching its
    // events.
    listeners_.clear();
    // The lambda keeps only the pointer, so tag must outlive the listener; the string literals
    // passed below do.
    auto logTag = [](const char* tag) {
        return [tag](AuthManager&, const std::string& text) { VXUtils::Log(tag, text); };
    };
    AttachListener(bridge->OnViewClose, logTag("OnViewClose"));
    AttachListener(bridge->OnViewError, logTag("OnViewError"));
    AttachListener(bridge->OnRetryPurchase, [](AuthManager&, const std::string& text) {
        // The retried purchase carries its purchase token: the log shows it masked.
        Debug::Log("OnRetryPurchase AOS : " + NetLog::RedactedText(text), DLogType::Log);
    });
    AttachListener(bridge->OnRetryUnfinishedPurchaseStart, logTag("OnRetryUnfinishedPurchaseStart"));
    AttachListener(bridge->OnRetryUnfinishedPurchaseEnd, logTag("OnRetryUnfinishedPurchaseEnd"));
    AttachListener(bridge->OnReceiveNotification, logTag("OnReceiveNotification"));
    AttachListener(bridge->OnUnfinishPurchaseCount, [](AuthManager& m, const std::string& text) {
        VXUtils::Log("OnUnfinishPurchaseCount", NetLog::RedactedText(text));
        std::string error;
        // An unreadable answer leaves the previously stored count in place.
        if (auto u = qoDB::UnFinishInappPurchase::Get(text, &error))
            m.UnFinishInappPurchase = std::move(u);
        else
            Debug::LogError("OnUnfinishPurchaseCount: unreadable answer: " + error);
    });
    AttachListener(bridge->OnFinishPurchase, [](AuthManager& m, const std::string& text) {
        VXUtils::Log("OnFinishPurchase", NetLog::RedactedText(text));
        std::string error;
        auto f = qoDB::FinishPurchaseInfo::Get(text, &error);
        if (!f) {
            Debug::LogError("OnFinishPurchase: unreadable answer: " + error);
            return;
        }
        // With a non-zero code, transaction_id holds the id of the failed finish. Passing it on
        // would remove an unsettled purchase from the queue.
        if (f->response_code == 0) m.KivaFinishPurchase(f->transaction_id);
    });
    AttachListener(bridge->OnCredentialStatus, logTag("OnCredentialStatus"));
}

// The status arrives in a callback, so app and the push handlers are set only once the dependency
// check reports kAvailable; any other status just logs an error.
void AuthManager::FireBaseStart() {
    engine::PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    engine::Ref<AuthManager> self(this);
    engine::PushMessaging::CheckAndFixDependenciesAsync([self](int32_t status) {
        AuthManager* m = self.get();
        if (!m) return;
        if (status == engine::PushMessaging::kAvailable) {
            m->app = true;
            m->InitializeFirebase();
        } else {
            Debug::LogError("Could not resolve all Firebase dependencies: " + std::to_string(status));
        }
    });
}

void AuthManager::InitializeFirebase() {
    // Drops the handlers of an earlier call first, so running this again does not log each message
    // twice.
    DetachPush();
    messageHandler_ = engine::PushMessaging::AddMessageReceived(
        [](const std::string& from) { Debug::Log("Received a new message from: " + from, DLogType::Log); });
    // The registration token identifies the device to the push service: its text stays out of the log.
    tokenHandler_ = engine::PushMessaging::AddTokenReceived(
        [](const std::string&) { Debug::Log("Received Registration Token", DLogType::Log); });
}

void AuthManager::DetachPush() {
    if (messageHandler_) engine::PushMessaging::RemoveMessageReceived(messageHandler_);
    if (tokenHandler_) engine::PushMessaging::RemoveTokenReceived(tokenHandler_);
    // Handle 0 stands for "not registered", which lets DetachPush run repeatedly, or before
    // InitializeFirebase, without removing anything twice.
    messageHandler_ = tokenHandler_ = 0;
}

void AuthManager::Delete() {
    // When the bridge is already gone its events are gone too, and the stored addresses must not
    // be followed; the list is then only cleared.
    if (bridge_) {
        for (auto& [event, handle] : listeners_) event->Remove(handle);
    }
    listeners_.clear();
    bridge_.reset();
    // Lets GetInappPriceLocalizations run its check again after a new start-up.
    InitRetryInapp = false;
}

void AuthManager::OnDestroy() {
    Delete();
    DetachPush();
}

// ---- prices and the retry ---------------------------------------------------------------------

void AuthManager::GetInappPriceLocalizations() {
    if (InitRetryInapp) return;
    // Forgets the ids sent in the last round, so a purchase that stalled there may be sent again
    // now.
    NewRetryRound();
    retryRoundOpen_ = true;
    const std::vector<std::string> codes =
        hooks().inappCodeList ? hooks().inappCodeList() : std::vector<std::string>{};
    // Cached prices count as complete when price_old has one entry per store code: with 12 codes,
    // 12 old prices skip the request and 11 fetch again. PriceMap drops unreadable entries, so a
    // partial answer is requested anew at the next check.
    if (InappPriceLocalization && InappPriceLocalization->price_old.size() == codes.size()) {
        KivaRetryUnfinishedPurchase();
        return;
    }
    engine::Ref<AuthManager> self(this);
    VXPlugController::Instance()->GetPriceLocalization(
        codes,
        MakeVXHandler(
            [self](const std::string& text) {
                AuthManager* m = self.get();
                if (!m) return;
                Debug::Log("price Localization success: " + text, DLogType::Log);
                std::string error;
                auto prices = qoDB::InappPriceLocalizationInfo::Get(text, &error);
                if (!prices) {
                    Debug::LogError("price Localization: unreadable answer: " + error);
                    // InitRetryInapp stays false here, so the next call of
                    // GetInappPriceLocalizations tries again.
                    m->StopRetryRound();
                    return;
                }
                m->InappPriceLocalization = std::move(prices);
                m->KivaRetryUnfinishedPurchase();
            },
            [self](const std::string& text) {
                Debug::Log("price Localization fail: " + text, DLogType::Log);
                if (AuthManager* m = self.get()) m->StopRetryRound();
            }));
}

// Can be called without the price step, which is why it opens the round itself. It does not clear
// sentThisRound_; a caller that means to begin a new check calls NewRetryRound first.
void AuthManager::KivaRetryUnfinishedPurchase() {
    Debug::Log("KivaRetryUnfinishedPurchase 1", DLogType::Log);
    retryRoundOpen_ = true;
    engine::Ref<AuthManager> self(this);
    VXPlugController::Instance()->RetryUnfinishedPurchase(MakeVXHandler(
        [self](const std::string& text) {
            AuthManager* m = self.get();
            if (!m) return;
            auto answer = SocketJSONObject::Create(std::string_view(text));
            // A null value is logged as -1, which tells an answer without "value" from an empty
            // list, logged as 0.
            auto value = answer && answer->IsObject() ? answer->GetField("value") : nullptr;
            // The answer carries purchase tokens: only its size is logged.
            Debug::Log("retryUnfinishedPurchase success: " + std::to_string(value ? value->Count() : -1) +
                           " purchases",
                       DLogType::Log);
            if (!value) return m->StopRetryRound();
            if (!value->IsArray()) {
                Debug::LogError("retryUnfinishedPurchase: \"value\" is not a list");
                return m->StopRetryRound();
            }
            if (value->Count() > 0) {
                // Entries are gathered in a local list, so one unreadable purchase rejects the
                // whole answer: if the second of three fails, none is sent and
                // RetryInappProductList keeps its former content.
                std::vector<qoDB::InappProduct> list;
                for (const auto& e : value->list()) {
                    std::string error;
                    auto p = qoDB::InappProduct::Get(e, &error);
                    if (!p) {
                        Debug::LogError("retryUnfinishedPurchase: unreadable purchase: " + error);
                        return m->StopRetryRound();
                    }
                    list.push_back(std::move(*p));
                }
                m->RetryInappProductList = std::move(list);
            }
            Debug::Log("OnRetryPurchase Success End", DLogType::Log);
            m->RetryEffectucate();
        },
        [self](const std::string& text) {
            VXUtils::Log("retryUnfinishedPurchase fail: ", text);
            if (AuthManager* m = self.get()) m->StopRetryRound();
        }));
}

void AuthManager::RetryEffectucate() {
    if (RetryInappProductList && !RetryInappProductList->empty()) {
        const qoDB::InappProduct& first = RetryInappProductList->front();
        // insert reports false for an id sent earlier in this round. With A and B queued, A is
        // sent, settled and erased, then B follows. If A is still in front at the next call, the
        // round stops here instead of sending A over and over.
        if (!sentThisRound_.insert(first.transaction_id).second) {
            // Its verify was answered in this check without settling it: it waits for the next.
            Debug::LogWarning("RetryEffectucate : " + std::to_string(first.pay_id) +
                              " was sent in this check already: the rest waits for the next lobby entry");
            StopRetryRound();
            if (hooks().hideLoadingPopup) hooks().hideLoadingPopup();
            return;
        }
        Debug::Log("RetryEffectucate : " + std::to_string(first.pay_id), DLogType::Log);
        // The product is passed by reference into RetryInappProductList, so a hook that needs it
        // after the entry is erased must keep a copy.
        if (hooks().sendInappEffectuate)
            hooks().sendInappEffectuate(first,
                                        static_cast<int32_t>(EUtil::InappEffecucateType::ReTryPurchase), 0);
        // The round stays open: the next step comes from KivaFinishPurchase once this purchase is
        // settled.
        return;
    }
    // Nothing is left to send, so the retry ends for this run; InitRetryInapp blocks further
    // checks until Delete clears it.
    RetryPurchaseInfo.reset();
    RetryInappProductList.reset();
    InitRetryInapp = true;
    retryRoundOpen_ = false;
    if (hooks().hideLoadingPopup) hooks().hideLoadingPopup();
}

// The next purchase is sent from the confirmation callback, so the hook's owner has to call it or
// the queue stands still.
void AuthManager::ShowNotice(const std::string& key) {
    engine::Ref<AuthManager> self(this);
    if (hooks().showNotice)
        hooks().showNotice(Localize(key), [self] {
            if (AuthManager* m = self.get()) m->RetryEffectucate();
        });
}

void AuthManager::KivaFinishPurchase(const std::string& transaction_id) {
    // RetryPurchaseInfo must be stored before the finish arrives, because its items choose the
    // popup below. Without it the purchase stays queued.
    if (!RetryPurchaseInfo || !RetryInappProductList) return;
    auto it = std::find_if(RetryInappProductList->begin(), RetryInappProductList->end(),
                           [&](const qoDB::InappProduct& p) { return p.transaction_id == transaction_id; });
    // Settled already (the SDK's finish answer after the direct finish): the result was shown.
    if (it == RetryInappProductList->end()) return;
    // Erase before showing a popup: its callback runs RetryEffectucate, which would otherwise find
    // this purchase in front, see its id in sentThisRound_ and stop the round.
    RetryInappProductList->erase(it);

    const auto& items = RetryPurchaseInfo->items;
    // Only the first item decides which popup appears; an empty list or a null first entry gets
    // the mail notice.
    if (items.empty() || !items.front()) {
        ShowNotice("Txt_Buy_Complete_To_Mail");
    } else {
        const qoDB::ItemInfo& item = *items.front();
        switch (item.ItemType) {
            case EUtil::ItemType::SeasonPass: {
                // Item 80300005 marks the battle pass as paid; any other SeasonPass item marks the
                // royal pass. The flag is set without waiting for the notice to be confirmed.
                const bool battle = item.ItemID == kBattlePassItemId;
                ShowNotice(battle ? "Txt_BattlePass_Buy" : "Txt_RoyalPass_Buy");
                if (hooks().setSeasonPassPaid) hooks().setSeasonPassPaid(battle);
                break;
            }
            case EUtil::ItemType::InappGemPackage:
            case EUtil::ItemType::InappGrowPackage:
                ShowNotice("Txt_Buy_Complete_To_Mail");
                break;
            default: {
                engine::Ref<AuthManager> self(this);
                if (hooks().showStoreResult)
                    hooks().showStoreResult(items, [self] {
                        if (AuthManager* m = self.get()) m->RetryEffectucate();
                    });
                break;
            }
        }
    }
    if (hooks().hideLoadingPopup) hooks().hideLoadingPopup();
}

// Answers false both for a transaction that is not queued and for a queued one whose flag is not
// set.
bool AuthManager::GetRetryProductIsTokenFinish(const std::string& transaction_id) const {
    auto p = GetRetryProduct(transaction_id);
    return p && p->is_token_finish;
}

// Returns a copy, so the result stays usable after KivaFinishPurchase erases the entry.
std::optional<qoDB::InappProduct> AuthManager::GetRetryProduct(const std::string& transaction_id) const {
    if (!RetryInappProductList) return std::nullopt;
    for (const auto& p : *RetryInappProductList)
        if (p.transaction_id == transaction_id) return p;
    return std::nullopt;
}

void AuthManager::RetryUnFinisihedPurchase() {
    // Relies on the count stored by the OnUnfinishPurchaseCount listener, so nothing happens
    // before a readable count or at 0. No new round is started: ids already sent still block a
    // second send.
    if (UnFinishInappPurchase && UnFinishInappPurchase->unfinish_count > 0) RetryEffectucate();
}

void AuthManager::GameCenterInit(const LoginIdTokenEventHandler& handler) {
    Debug::Log("GameCenter Login !!!", DLogType::Log);
    // Fail runs inside this call, so the caller must be ready for the answer before GameCenterInit
    // returns.
    if (handler.Fail) handler.Fail("no game centre on this platform");
}

TOV_HOOK_STRUCT("AuthManager::Hooks", AuthManager::hooks(),
                inappCodeList, sendInappEffectuate, showNotice, showStoreResult, hideLoadingPopup,
                setSeasonPassPaid, localize);

// The shop table's store codes and prices, declared in its header and set by its Register.

std::string ShopDataBase::GetInappPriceFromProductId(int32_t productId) const {
    const ::AuthManager* auth = ::AuthManager::Current();
    // prices is null while no manager runs or no price answer has been stored; the overload below
    // turns that into an empty text.
    const auto* prices = auth && auth->InappPriceLocalization ? &*auth->InappPriceLocalization : nullptr;
    return GetInappPriceFromProductId(productId, prices);
}
std::string ShopDataBase::GetInappPriceFromProductId(int32_t productId,
                                                     const qoDB::InappPriceLocalizationInfo* prices) const {
    auto product = GetShopProductGroupIdData2(productId);
    // An empty result means no price can be shown: unknown product, no store code, no prices yet,
    // or a code the store's answer did not contain.
    if (!product || product->aosInappCode.empty() || !prices) return {};
    // The store's "price" map holds the price to pay; "price_old" is only the struck-out former one.
    return prices->GetInappPrice(product->aosInappCode, false);
}

void ShopDataBase::FillStoreHooks() {
    // The list is read when the hook is called, so the table may be filled after the hook is set.
    AuthManager::hooks().inappCodeList = [] { return I().InappCodeList; };
}
