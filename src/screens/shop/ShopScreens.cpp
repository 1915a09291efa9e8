#include "screens/shop/ShopScreens.h"

#include <functional>
#include <string>
#include <utility>

#include "platform/SDKManager.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/purchase/UICashPaymentPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "ui/framework/UICommon2Popup.h"

namespace ShopScreens {

void WireHooks() {
    UIStoreResultPopup::WireHooks();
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
