// The UI framework's message boxes, network notices, loading spinner and notice toast, as the
// rooms below the UI ask for them (the connection, the web API, the downloads). The framework
// binds these at start-up (ui/framework/PromptBindings.cpp); an unset one shows nothing and
// answers no, which is how a client without its UI behaves.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"

namespace engine {
class GameObject;
}

struct Prompts {
    using Callback = std::function<void()>;

    // ---- Message boxes ---------------------------------------------------------------------------
    std::function<void(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                       const std::string& desc, EUtil::COMMONPOPUP_NOTI_TYPE notiType)>
        commonPopup;                           // UICommonPopup.SetActive
    std::function<bool()> commonPopupActive;  // UICommonPopup.GetActive
    // UICommon2Popup.InitUI with a currency price
    std::function<void(Callback ok, const std::string& title, const std::string& desc,
                       EUtil::CurrencyType currency, int32_t count, Callback close)>
        pricePopup;
    // Every popup closed before a content's scene (PopupManager.AllPopupDeleteBeforeContents).
    std::function<void()> closePopupsBeforeContents;

    // ---- Network notices ---------------------------------------------------------------------------
    std::function<void(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                       const std::string& desc)>
        networkPopup;                           // UINetworkPopup.SetActive
    std::function<bool()> networkPopupActive;  // UINetworkPopup.GetActive
    std::function<void(bool full, Callback retry)> storageFault;  // UINetworkPopup.SetStorageFault
    std::function<engine::GameObject*()> networkPopupObject;      // the open UINetworkPopup's object
    std::function<void(bool show, const std::string& desc)> enterPopup;  // UIEnterPopup.SetActive
    std::function<void(bool show)> networkAlarmPopup;                    // UINetworkAlramPopup.SetActive
    // UINetworkConnectingAlramPopup.SetActive(show, waitTime, showWaitTime)
    std::function<void(bool show, float waitTime, int32_t showWaitTime)> connectingPopup;
    // A box joins the loading overlay's node, above it (SceneUI.UITutorialAttach).
    std::function<void(engine::GameObject* box)> attachToOverlay;

    // ---- Spinner and toast -------------------------------------------------------------------------
    // UILoadingPopup.SetActive(show, waitTime, directOff, showWaitTime)
    std::function<void(bool show, float waitTime, bool directOff, int32_t showWaitTime)> loadingPopup;
    std::function<bool()> loadingPopupActive;  // UILoadingPopup.GetActive
    std::function<void(const std::string& text)> notice;  // UINotice_Popup.SetActive(true, text)
    // The banner announcement (UIGlobalNoticePopup.Initialize), unless one is showing.
    std::function<void(const std::string& text)> announcement;

    static Prompts& Get();

    // The calls, doing nothing (or answering no and null) while unset.
    static void CommonPopup(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                            const std::string& desc, EUtil::COMMONPOPUP_NOTI_TYPE notiType);
    static bool CommonPopupActive();
    static void PricePopup(Callback ok, const std::string& title, const std::string& desc,
                           EUtil::CurrencyType currency, int32_t count, Callback close);
    static void ClosePopupsBeforeContents();
    static void NetworkPopup(bool show, Callback ok, Callback no, EUtil::COMMONPOPUP_TYPE type,
                             const std::string& desc);
    static bool NetworkPopupActive();
    static void StorageFault(bool full, Callback retry);
    static engine::GameObject* NetworkPopupObject();
    static void EnterPopup(bool show, const std::string& desc);
    static void NetworkAlarmPopup(bool show);
    static void ConnectingPopup(bool show, float waitTime, int32_t showWaitTime);
    static void AttachToOverlay(engine::GameObject* box);
    static void LoadingPopup(bool show, float waitTime, bool directOff, int32_t showWaitTime);
    static bool LoadingPopupActive();
    static void Notice(const std::string& text);
    static void Announcement(const std::string& text);
};
