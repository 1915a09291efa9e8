// What a tap on an item icon opens: the detail popup of the item's type, chosen by the screens
// that are open (the inventory browses and opens boxes, the collection shows units and spells,
// elsewhere a read-only view).
#include <memory>

#include "data/qoLocalization.h"
#include "screens/adventure/UIWorldMap.h"
#include "screens/collection/UICollectionPopup.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/shop/summon/UISelectBoxPopup.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/ItemInfo.h"
#include "state/Unitinfo.h"
#include "ui/widgets/UIListItem_Item.h"

namespace {

void OpenTapped(UIListItem_Item& icon) {
    // The world map moving on to its next stage takes no taps either.
    if (UIWorldMap::GetActive() && UIWorldMap::GetInst() && UIWorldMap::GetInst()->IsNextStage()) return;
    const bool inventoryOpen = UIInventory_Popup_Pax::GetActive();
    if (icon.equipItem) {
        // Inside the inventory the item browses and shares; elsewhere it is shown read-only.
        if (!inventoryOpen || UISelectBoxPopup::GetActive())
            UIItemInfoPopup_Simple::Open(icon.equipItem, false);
        else
            UIItemInfoPopup::Open(icon.equipItem, true, true);
        return;
    }
    if (!icon.itemInfoData) return;
    const std::shared_ptr<qoDB::ItemInfo> item = icon.itemInfoData;
    if (UICollectionPopup::GetActive()) {
        switch (item->ItemType) {
            case EUtil::ItemType::UnitPiece: {
                auto unit = std::make_shared<qoDB::SimpleUnitData>(item->ItemID);
                UIChInfoShowPopup::SetActive(true);
                if (UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst())
                    popup->Initialize(unit, {unit}, EUtil::InfoPopupType::My, false, 0, 1.0f, 1.0f);
                break;
            }
            case EUtil::ItemType::SkillPiece:
                UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(item->ItemID), {},
                                           UISpellInfoShowPopup::InfoPopupType::My);
                break;
            case EUtil::ItemType::Currency:
                UIGoodsInfoPopup::Open(item);
                break;
            default:
                break;  // the collection's boxes and other items open nothing
        }
        return;
    }
    switch (item->ItemType) {
        case EUtil::ItemType::Box:
        case EUtil::ItemType::TimeBox:
            // A box opens only from the inventory; a reward list shows what it is.
            if (inventoryOpen && !UIItemUsePopup::GetActive() && !UISelectBoxPopup::GetActive())
                UIItemUsePopup::Open(item);
            else
                UIGoodsInfoPopup::Open(item);
            return;
        case EUtil::ItemType::ConfirmBox:
            if (inventoryOpen && !UISelectBoxPopup::GetActive())
                UISelectBoxPopup::Open(item);
            else
                UIGoodsInfoPopup::Open(item);
            return;
        default:
            if (UIGoodsInfoPopup* popup = UIGoodsInfoPopup::Open(item))
                popup->SetItemComment(item->IsSpecial, qoLocalization::Get("Txt_Adventure_Hard_Special_Desc"));
            return;
    }
}

const bool kRouteSet = (UIListItem_Item::SetTapRoute(&OpenTapped), true);

}  // namespace
