/*
 * Builds a reward cell, draws an item into it and opens the view that fits the item on a tap.
 * InitGroup turns a reward group into an item and passes it to InitInfo, which stores the item and
 * picks the layout; OnClick_Enter later acts on what InitInfo stored. SetGrayScrollView belongs
 * after InitInfo, which draws the grade undimmed again. The highlight functions work apart from
 * the cell: ShowPassHighlights fills slots with item icons and notes each level in the slot's
 * UIChildInfo, where PassHighlightLevel reads it back.
 */
#include "screens/pass/PassRewardCell.h"

#include <charconv>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "diagnostics/Debug.h"
#include "data/BoxDispatchTables.h"
#include "data/EquipmentDataBase.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/framework/UIBase.h"
#include "engine/ui/UIButton.h"
#include "screens/collection/UICollectionPopup.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "state/Unitinfo.h"

namespace {

// Returns its argument so that Make can hide an object in the same expression that builds it.
engine::GameObject* PassCellHidden(engine::GameObject* go) {
    go->SetActive(false);
    return go;
}

void PassCellShow(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go.get()) go->SetActive(on);
}

}  // namespace

UIListItem_PassItem* UIListItem_PassItem::Make(engine::GameObject& parent) {
    using engine::ui::Build;
    engine::GameObject* root = Build::Child(&parent, "PassItem");
    auto* cell = root->AddComponent<UIListItem_PassItem>();
    cell->gRarity = Build::Child(root, "gRarity");
    // Each grade gets its own hidden frame, named after the enum value: Hero makes the object
    // Rarity_Hero with the sprite Frame_Hero. InitInfo later selects one through UnitIconWidgets.
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                            EUtil::Rarity::Event}) {
        PassCellHidden(Build::Sprite(cell->gRarity.get(), "Rarity_" + base::EnumToString(r), "Frame_" + base::EnumToString(r), 80, 80, 3)
                           ->gameObject());
    }
    // One dimmed frame for every grade: a grade's name in it would show it beside the grade.
    PassCellHidden(Build::Sprite(cell->gRarity.get(), "Rarity_Dis", "Frame_Dis", 80, 80, 3)->gameObject());
    // Depths stack the cell: frames at 3, the icon at 4, the piece and class marks at 5, the
    // counts at 6.
    cell->uIcon = Build::Texture(root, "uIcon", 64, 64, 4);
    cell->gItem = Build::Child(root, "gItem");
    cell->uItemCount = Build::At(Build::OverPicture(Build::Label(cell->gItem.get(), "uItemCount", "", 12)), {0, -30, 0});
    cell->uItemCount->set_depth(6);  // on the frame and the icon
    cell->uPieceSprite = PassCellHidden(Build::Sprite(cell->gItem.get(), "uPieceSprite", "", 30, 30, 5)->gameObject())
                             ->GetComponent<engine::ui::UISprite>();
    cell->gClass = PassCellHidden(Build::At(Build::Child(root, "gClass")->transform(), {-28, 28, 0})->gameObject());
    cell->uJobIcon = Build::Texture(cell->gClass.get(), "uJobIcon", 20, 20, 5);
    cell->gCharSpell = PassCellHidden(Build::Child(root, "gCharSpell"));
    cell->uCharSpellPieceSprite = Build::Sprite(cell->gCharSpell.get(), "uCharSpellPieceSprite", "", 80, 80, 3);
    cell->uSpellPieceCount = Build::At(Build::OverPicture(Build::Label(cell->gCharSpell.get(), "uSpellPieceCount", "", 12)), {0, -30, 0});
    cell->uSpellPieceCount->set_depth(6);
    return cell;
}

std::string UIListItem_PassItem::RewardText(int32_t rewardGroupId) {
    if (!ItemDataBase::HasInstance() || rewardGroupId <= 0) return {};
    const auto rows = ItemDataBase::I().GetItemData(rewardGroupId);
    if (rows.empty()) return {};
    // Takes the first row, as InitGroup does, so the name matches the picture.
    return qoLocalization::GetItemName(rows.front().ItemType, rows.front().ItemID);
}

void UIListItem_PassItem::InitGroup(int32_t rewardGroupId) {
    // Stays null for an id of zero or less, or a group without rows; InitInfo then clears the
    // cell, so a reused cell does not keep its earlier reward.
    std::shared_ptr<qoDB::ItemInfo> item;
    if (rewardGroupId > 0 && ItemDataBase::HasInstance()) {
        const auto rows = ItemDataBase::I().GetItemData(rewardGroupId);
        if (!rows.empty()) {
            item = std::make_shared<qoDB::ItemInfo>();
            item->ItemType = rows.front().ItemType;
            item->ItemID = rows.front().ItemID;
            item->FreeAmount = rows.front().Amount;
        }
    }
    InitInfo(item, false);
}

void UIListItem_PassItem::InitInfo(const std::shared_ptr<qoDB::ItemInfo>& item, bool itemName) {
    // Hidden up front because only the equipment branch below shows it, and the cell may have held
    // equipment before.
    PassCellShow(gClass, false);
    itemInfoData = item;
    isItemName = itemName;
    if (!item) {
        isSkillCh = false;
        equipItem = nullptr;
        PassCellShow(gItem, false);
        PassCellShow(gCharSpell, false);
        if (uIcon.get()) uIcon->mainTexture = nullptr;
        UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(gRarity.get()), EUtil::Rarity::None);
        return;
    }
    const EUtil::ItemType type = item->ItemType;
    isSkillCh = type == EUtil::ItemType::UnitPiece || type == EUtil::ItemType::SkillPiece;
    // An item that carries its own equipment object is drawn from the equipment table and returns
    // early, without a count or a piece layout.
    if (item->EquipmentItem) {
        isSkillCh = false;
        equipItem = item->EquipmentItem;
        PassCellShow(gCharSpell, false);
        if (uItemCount.get()) uItemCount->gameObject()->SetActive(false);
        if (EquipmentDataBase::I().GetEquipmentData(equipItem->EquipmentID)) {
            PassCellShow(gItem, true);
            PassCellShow(gClass, true);
            UnitIconWidgets::EquipPanel panel;
            panel.icon = uIcon.get();
            panel.rarity = gRarity.get();
            panel.job = uJobIcon.get();
            UnitIconWidgets::SetEquipItemInfo(panel, equipItem->EquipmentID);
        } else {
            Debug::Log("EquipmentData is Null : " + std::to_string(equipItem->EquipmentID), DLogType::Log);
        }
        return;
    }
    // Drops equipment left from an earlier item; OnClick_Enter tests this field first and would
    // open the old one.
    equipItem = nullptr;
    PassCellShow(gItem, !isSkillCh);
    PassCellShow(gCharSpell, isSkillCh);
    const int64_t count = item->Count();
    // Grouped as every other count of the game is, so a highlighted reward reads the same here.
    const std::string countText = count != 0 && type != EUtil::ItemType::EquipItem ? CFunc::T(count, true) : std::string();
    // Each layout has its own count label. The other one needs no update, since its parent was
    // just hidden. A count of zero, or an item of type EquipItem, gives an empty text and hides
    // the label.
    engine::ui::UILabel* label = isSkillCh ? uSpellPieceCount.get() : uItemCount.get();
    if (label) {
        label->gameObject()->SetActive(!countText.empty());
        label->set_text(countText);
    }
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(type, item->ItemID);
    rarity = ref.rarity;
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(gRarity.get()), rarity);
    // The piece picture depends on type and grade: a Rare unit piece uses Img_Piece_Rare, a Rare
    // spell piece Icon_Card_Rare.
    if (isSkillCh && uCharSpellPieceSprite.get())
        uCharSpellPieceSprite->set_spriteName((type == EUtil::ItemType::UnitPiece ? "Img_Piece_" : "Icon_Card_") +
                                              base::EnumToString(rarity));
    // The reference's root string is the format that the icon name is put into. No icon name
    // clears the texture, so the last item's picture does not stay.
    if (uIcon.get())
        uIcon->mainTexture = ref.icon.empty() ? nullptr : UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon));
    // Left empty for other types or a missing row, which makes BoxIconInfo hide the small mark.
    // Preview items are looked up by ID, boxes by ItemID.
    std::string info;
    if (type == EUtil::ItemType::PreviewItem && ItemDataBase::HasInstance()) {
        if (const auto row = ItemDataBase::I().GetPreviewItemData(static_cast<int32_t>(item->ID))) info = row->IconInfo;
    } else if (type == EUtil::ItemType::Box) {
        if (const auto row = BoxDataBase::I().GetBoxData(item->ItemID)) info = row->iconInfo;
    }
    BoxIconInfo(info);
}

void UIListItem_PassItem::OnClick_Enter() {
    const bool inventoryOpen = UIInventory_Popup_Pax::GetActive();
    // Equipment set by InitInfo is handled before anything else, whether or not the collections
    // are open.
    if (equipItem) {
        if (inventoryOpen)
            UIItemInfoPopup::Open(equipItem, true, true);
        else
            UIItemInfoPopup_Simple::Open(equipItem, false);
        return;
    }
    if (!itemInfoData) return;
    // A local reference keeps the item alive through the call, even if an opened popup makes this
    // cell draw something else.
    const std::shared_ptr<qoDB::ItemInfo> item = itemInfoData;
    // With the collections open, currency, unit pieces and spell pieces have a view; the return
    // after the switch keeps other types from reaching the goods popup below.
    if (UICollectionPopup::GetActive()) {
        switch (item->ItemType) {
            case EUtil::ItemType::Currency:
                UIGoodsInfoPopup::Open(item);
                break;
            case EUtil::ItemType::UnitPiece: {
                auto unit = std::make_shared<qoDB::SimpleUnitData>(item->ItemID);
                // The popup has to be opened first, because GetInst is what supplies the instance
                // to initialize. The unit is passed both as the one shown and as the sole entry of
                // the list.
                UIChInfoShowPopup::SetActive(true);
                if (UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst())
                    popup->Initialize(unit, {unit}, EUtil::InfoPopupType::My, false, 0, 1.0f, 1.0f);
                break;
            }
            case EUtil::ItemType::SkillPiece:
                UISpellInfoShowPopup::Open(qoDB::SimpleSkillData(item->ItemID), {}, UISpellInfoShowPopup::InfoPopupType::My);
                break;
            default:
                break;
        }
        return;
    }
    switch (item->ItemType) {
        case EUtil::ItemType::EquipItem: {
            // A reward names an equipment by its table id: a stand-in item shows it read-only.
            auto equip = std::make_shared<qoDB::EquipmentItem>();
            equip->EquipmentID = item->ItemID;
            equip->ID = item->ID;
            // The item is shared, so the equipment stays attached to it: a later InitInfo with the
            // same item takes the equipment branch.
            item->EquipmentItem = equip;
            UIItemInfoPopup_Simple::Open(equip, false);
            return;
        }
        case EUtil::ItemType::Box:
            // Outside the inventory, or when the use popup is already open, a box falls through to
            // its goods information.
            if (inventoryOpen && !UIItemUsePopup::GetActive()) {
                UIItemUsePopup::Open(item);
                return;
            }
            break;
        default:
            break;
    }
    UIGoodsInfoPopup::Open(item);
}

void UIListItem_PassItem::BoxIconInfo(const std::string& name) {
    if (!uPieceSprite.get()) return;
    uPieceSprite->gameObject()->SetActive(!name.empty());
    uPieceSprite->set_spriteName(name);
}

// The tint is set in both cases, so a cell turned grey gets its full colours back. An empty cell
// asks for no grade, because the rarity field still holds that of an earlier item.
void UIListItem_PassItem::SetGrayScrollView(bool gray) {
    if (gray)
        UnitIconWidgets::SetRarityDis(UnitIconWidgets::RarityObjsOf(gRarity.get()));
    else
        UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(gRarity.get()), itemInfoData ? rarity : EUtil::Rarity::None);
    // The stand-in renderer has no grey shaders: the grey form tints the pictures.
    const engine::Color tint = gray ? engine::Color(0.5f, 0.5f, 0.5f, 1.0f) : engine::Color(1, 1, 1, 1);
    if (uIcon.get()) uIcon->set_color(tint);
    if (uJobIcon.get()) uJobIcon->set_color(tint);
}

void ShowPassHighlights(engine::Ref<engine::GameObject>* slots, engine::Ref<engine::GameObject>* effects, int32_t count,
                        const std::string& text, const std::function<int32_t(int32_t level)>& paidRewardOf,
                        engine::MonoBehaviour* owner, const std::function<void(UIChildInfo*)>& onTap) {
    // Resets every slot before filling, so one that gets no reward this time stays hidden. Both
    // arrays need at least count elements; null entries in them are skipped.
    for (int32_t i = 0; i < count; ++i) {
        if (!slots[i]) continue;
        // Runs from the last child to the first: destroying one at once shifts those after it, and
        // a forward loop would skip some.
        for (int32_t c = slots[i]->transform()->childCount() - 1; c >= 0; --c)
            engine::Object::DestroyImmediate(slots[i]->transform()->GetChild(c)->gameObject());
        if (auto* info = slots[i]->GetComponent<UIChildInfo>()) {
            // The button noted here was destroyed with the children above, so the pointer must not
            // outlive it.
            info->nLevel = -1;
            info->uBtn = nullptr;
        }
        slots[i]->SetActive(false);
        if (effects[i]) effects[i]->SetActive(false);
    }
    size_t start = 0;
    // The index counts parts, including rejected ones, which ties a level to its position. With
    // three slots, "10|x|30" puts 10 in slot 0, leaves slot 1 hidden and puts 30 in slot 2. After
    // the last part, start becomes size + 1 (8 here), which ends the loop; an empty text gives one
    // empty part, which is skipped.
    for (int32_t i = 0; start <= text.size(); ++i) {
        const size_t bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        start = bar == std::string::npos ? text.size() + 1 : bar + 1;
        int32_t level = 0;
        // The whole part must be a number that fits: "12a" stops before the end, " 12" fails on
        // the space, and an overflowing value sets an error.
        const auto parsed = std::from_chars(part.data(), part.data() + part.size(), level);
        if (part.empty() || parsed.ec != std::errc() || parsed.ptr != part.data() + part.size()) continue;
        // Without a lookup function the result is -1 for each level, so no slot is shown.
        const int32_t rewardId = paidRewardOf ? paidRewardOf(level) : -1;
        if (rewardId < 0 || i >= count || !slots[i] || !ItemDataBase::HasInstance()) continue;
        const auto rows = ItemDataBase::I().GetItemData(rewardId);
        if (rows.empty()) continue;
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemType = rows.front().ItemType;
        item->ItemID = rows.front().ItemID;
        item->FreeAmount = rows.front().Amount;
        UIListItem_Item* icon = UIListItem_Item::Make(slots[i]->transform(), item, false);
        if (!icon) continue;
        icon->transform()->set_localRotation(engine::Quaternion::identity());
        auto* info = slots[i]->GetComponent<UIChildInfo>();
        if (info) {
            info->nLevel = level;
            info->uBtn = icon->enterBtn;
        }
        if (icon->enterBtn) {
            // The icon's own click action is removed, so a tap calls onTap alone. The lambda
            // copies onTap because it runs after this function has returned; info is null when the
            // slot has no UIChildInfo, so onTap must allow for that.
            icon->enterBtn->onClick.clear();
            icon->enterBtn->onClick.push_back({owner, [onTap, info] {
                                                   if (onTap) onTap(info);
                                               }});
        }
        // Shown last, so a failure in any earlier step leaves the slot hidden.
        slots[i]->SetActive(true);
        if (effects[i]) effects[i]->SetActive(true);
    }
}

int32_t PassHighlightLevel(const engine::Ref<engine::GameObject>& slot) {
    if (!slot || !slot->activeSelf()) return -1;
    const auto* info = slot->GetComponent<UIChildInfo>();
    // A visible slot without a UIChildInfo also gives -1.
    return info ? info->nLevel : -1;
}
