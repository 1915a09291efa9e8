/*
 * Fills the slots of the shared Prompts object with lambdas that forward to the popups' static
 * functions, so a caller needs core/Prompts.h and none of the popup headers. The lambdas capture
 * nothing and look up their popup or manager when called, so Bind can run before any of these
 * exist. It has to run before the first prompt is raised.
 */
#include "ui/framework/PromptBindings.h"

#include <utility>

#include "core/Prompts.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILoadingPopup.h"
#include "ui/framework/UINetworkPopup.h"
#include "ui/framework/UINotice_Popup.h"

void PromptBindings::Bind() {
    using Callback = Prompts::Callback;
    Prompts& p = Prompts::Get();
    p.commonPopup = [](bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type, const std::string& desc,
                       EUtil::COMMONPOPUP_NOTI_TYPE notiType) {
        // The callbacks arrive by value and are moved on to the popup; desc is a reference, valid
        // for the length of the call.
        UICommonPopup::SetActive(show, std::move(ok), std::move(no), type, desc, notiType);
    };
    p.commonPopupActive = [] { return UICommonPopup::GetActive(); };
    p.pricePopup = [](Callback ok, const std::string& title, const std::string& desc, EUtil::CurrencyType currency,
                      int32_t count, Callback close) {
        UICommon2Popup::InitUI(std::move(ok), title, desc, currency, count, std::move(close));
    };
    p.closePopupsBeforeContents = [] {
        // Without a live manager there are no listed screens to change, and the prompt does
        // nothing.
        if (PopupManager* popups = PopupManager::Live()) popups->AllPopupDeleteBeforeContents();
    };
    p.networkPopup = [](bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type, const std::string& desc) {
        UINetworkPopup::SetActive(show, std::move(ok), std::move(no), type, desc);
    };
    p.networkPopupActive = [] { return UINetworkPopup::GetActive(); };
    p.storageFault = [](bool full, Callback retry) { UINetworkPopup::SetStorageFault(full, std::move(retry)); };
    p.networkPopupObject = []() -> engine::GameObject* {
        UINetworkPopup* box = UINetworkPopup::GetInst();
        // Null tells the caller that there is no network box at the moment.
        return box ? box->gameObject() : nullptr;
    };
    p.enterPopup = [](bool show, const std::string& desc) { UIEnterPopup::SetActive(show, desc); };
    p.networkAlarmPopup = [](bool show) { UINetworkAlramPopup::SetActive(show); };
    p.connectingPopup = [](bool show, float waitTime, int32_t showWaitTime) {
        UINetworkConnectingAlramPopup::SetActive(show, waitTime, showWaitTime);
    };
    p.attachToOverlay = [](engine::GameObject* box) { SceneUI::UITutorialAttach(box); };
    p.loadingPopup = [](bool show, float waitTime, bool directOff, int32_t showWaitTime) {
        UILoadingPopup::SetActive(show, waitTime, directOff, showWaitTime);
    };
    p.loadingPopupActive = [] { return UILoadingPopup::GetActive(); };
    p.notice = [](const std::string& text) { UINotice_Popup::SetActive(true, text); };
    p.announcement = [](const std::string& text) {
        // An announcement that arrives while another is active is dropped, not queued.
        if (UIGlobalNoticePopup::GetActive()) return;
        if (UIGlobalNoticePopup* notice = UIGlobalNoticePopup::Inst()) notice->Initialize(text);
    };
}
