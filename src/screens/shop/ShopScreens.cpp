#include "screens/shop/ShopScreens.h"

#include "screens/shop/normal/UIStoreResultPopup.h"

namespace ShopScreens {

void WireHooks() {
    UIStoreResultPopup::WireHooks();
}

}  // namespace ShopScreens
