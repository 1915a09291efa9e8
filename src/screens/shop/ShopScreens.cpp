#include "screens/shop/ShopScreens.h"

#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/normal/UIStoreResultPopup.h"
#include "ui/framework/UICommon2Popup.h"

namespace ShopScreens {

void WireHooks() {
    UIStoreResultPopup::WireHooks();
    UICommon2Popup::neighbours().storeGo = [](EUtil::ItemAcquisitionTargetUI ui, EUtil::ItemAcquisitionTargetValue v) {
        UIStoreGoPopup::SetActive(true, ui, v);
    };
}

}  // namespace ShopScreens
