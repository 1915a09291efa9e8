/*
 * Fills callback slots owned by the network, startup, popup and SDK code with functions that open
 * shop screens, so those callers reach the shop through a slot; WireHooks has to run before they
 * fire.
 */
#include "screens/shop/ShopScreens.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "screens/startup/startload/StartLoading.h"
#include "engine/Application.h"
#include "engine/Device.h"
#include "net/SocketRequests.h"
#include "platform/SDKManager.h"
#include "screens/lobby/LobbyBars.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/purchase/ConditionOffers.h"
#include "screens/shop/summon/UIGacha.h"
#include "screens/shop/purchase/UICashPaymentPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "ui/framework/PopupManager.h"
#include "ui/framework/UICommon2Popup.h"

namespace ShopScreens {

void StoreReview() {
    // The running app's own identifier completes the address, so each package opens its own store
    // page; the market scheme needs an Android store app to handle it.
    engine::Device::OpenURL("market://details?id=" + engine::Application::identifier());
}

// The lambdas set here capture nothing, so wiring needs no screen to exist yet.
void WireHooks() {
    SocketRequestHooks::Get().storeReview = &StoreReview;
    StartLoadingHooks::Get().openStore = &StoreReview;
    UIStoreResultPopup::WireHooks();
    ConditionOffers::WireHooks();
    UIGacha::WireHooks();
    // The loss popup's summon button goes the way of the lobby's.
    PopupManager::neighbours().gacha = [] {
        // Looked up at each call, not at wiring; without a lobby bar the press does nothing.
        if (UIDown* down = UIDown::GetInst()) down->GachaOnClick();
    };
    UICommon2Popup::neighbours().storeGo = [](EUtil::ItemAcquisitionTargetUI ui, EUtil::ItemAcquisitionTargetValue v) {
        UIStoreGoPopup::SetActive(true, ui, v);
    };
    // The rewarded ad's notice (no ad to watch): its close gives the reward.
    SDKManager::hooks().showTitledNotice = [](const std::string& title, const std::string& desc,
                                              std::function<void()> onClose) {
        UICashPaymentPopup::SetActive(true, title, desc, false, std::move(onClose));
    };
}

}  // namespace ShopScreens
