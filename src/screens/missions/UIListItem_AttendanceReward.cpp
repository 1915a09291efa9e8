/*
 * Builds the attendance reward cell in code and fills it for one item. Make instantiates the
 * registered template and passes the item to InitInfo, which wires the tap, lets RewardCellViews
 * show the fitting look, and writes the frame and texts. The tap goes to OnClick_Enter, which
 * picks a popup by item type. InitInfo may run again on a live cell, while the textures are let go
 * in OnDestroy.
 */
#include "screens/missions/UIListItem_AttendanceReward.h"

#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Drawn 170 wide; the board's anchors scale it to their cells.
void BuildAttendanceReward(GameObject& root) {
    auto* w = LobbyUi::RowRoot<UIListItem_AttendanceReward>(root);
    Build::Button(&root, "btn_Enter", "", 170, 170, 1);
    w->obj_Rairty = EventRewardCom::BuildGradeFrames(&root, "obj_Rairty");
    w->obj_Rairty->transform()->set_localScale({1.8f, 1.8f, 1});
    w->obj_Item = Build::Child(&root, "obj_Item");
    w->sp_IconItem = Build::Sprite(w->obj_Item.get(), "sp_IconItem", "", 160, 160, 3);
    // The unit-piece and skill looks start hidden, so a cell that has not been filled shows the
    // plain item look alone.
    w->obj_Ch = LobbyUi::Hidden(Build::Child(&root, "obj_Ch"));
    w->ch_Rairty = EventRewardCom::BuildGradeFrames(w->obj_Ch.get(), "ch_Rairty");
    w->ch_Rairty->transform()->set_localScale({1.8f, 1.8f, 1});
    w->tex_IconCh = Build::Texture(w->obj_Ch.get(), "tex_IconCh", 150, 150, 3);
    w->obj_Skill = LobbyUi::Hidden(Build::Child(&root, "obj_Skill"));
    w->skill_Rairty = EventRewardCom::BuildGradeFrames(w->obj_Skill.get(), "skill_Rairty");
    w->skill_Rairty->transform()->set_localScale({1.8f, 1.8f, 1});
    w->tex_IconSkill = Build::Texture(w->obj_Skill.get(), "tex_IconSkill", 150, 150, 3);
    w->tex_SkillType = Build::At(Build::Texture(w->obj_Skill.get(), "tex_SkillType", 44, 44, 4), {-60, 60, 0});
    w->tex_SkillSymbol = Build::At(Build::Texture(w->obj_Skill.get(), "tex_SkillSymbol", 44, 44, 4), {60, 60, 0});
    // The amount on the icon's foot.
    w->label_ItemNumber = Build::At(Build::Label(&root, "label_ItemNumber", "", 30), {0, -92, 0});
    w->label_ItemNumber->set_depth(5);
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_AttendanceReward, UIListItem_AttendanceReward::kTemplate, BuildAttendanceReward);

// Returns null when the template cannot be instantiated or lacks the component, so callers must
// test the result. InitInfo has already run on a returned cell.
UIListItem_AttendanceReward* UIListItem_AttendanceReward::Make(engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> item,
                                                               int32_t day, bool name) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent);
    auto* w = go ? go->GetComponent<UIListItem_AttendanceReward>() : nullptr;
    if (!w) return nullptr;
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localScale({1, 1, 1});
    w->InitInfo(std::move(item), day, name);
    return w;
}

void UIListItem_AttendanceReward::InitInfo(std::shared_ptr<qoDB::ItemInfo> item, int32_t day, bool) {
    item_ = item;
    if (engine::Transform* b = transform()->Find("btn_Enter"))
        if (auto* button = b->gameObject()->GetComponent<engine::ui::UIButton>()) {
            // Clearing first keeps a single handler when the cell is filled again; otherwise one
            // tap would also open the earlier item's popup. The lambda holds its own shared_ptr,
            // which keeps the item alive for the tap.
            button->onClick.clear();
            button->onClick.push_back({this, [this, item] { OnClick_Enter(item); }});
        }
    Views().Show(item);
    if (!item) {
        engine::ui::SetText(label_ItemNumber, std::string());
        return;
    }
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(item->ItemType, item->ItemID);
    // An item without a rarity takes rarity value 1, so SetRarity is never asked for None.
    const EUtil::Rarity rarity = ref.rarity == EUtil::Rarity::None ? static_cast<EUtil::Rarity>(1) : ref.rarity;
    if (obj_Rairty) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(obj_Rairty.get()), rarity);
    engine::ui::SetText(label_ItemNumber, qoLocalization::Format("Txt_Count", CFunc::T(item->Count(), true)));
    engine::ui::SetText(label_Day, base::CsFormat::Format("{0}", day));
}

void UIListItem_AttendanceReward::OnClick_Enter(const std::shared_ptr<qoDB::ItemInfo>& item) {
    if (!item) return;
    // With the inventory active and no use popup showing, a Box falls through to the TimeBox case
    // and opens UIItemUsePopup. Anywhere else, or with that popup already up, it opens
    // UIGoodsInfoPopup.
    switch (item->ItemType) {
        case EUtil::ItemType::Box:
            // A box opens from the inventory; elsewhere it tells what it holds.
            if (!UIInventory_Popup_Pax::GetActive() || UIItemUsePopup::GetActive()) {
                UIGoodsInfoPopup::Open(item);
                return;
            }
            [[fallthrough]];
        case EUtil::ItemType::TimeBox: UIItemUsePopup::Open(item); return;
        case EUtil::ItemType::EquipItem: UIItemInfoPopup_Simple::Open(RewardCellViews::EquipmentOf(item), false); return;
        default: UIGoodsInfoPopup::Open(item); return;
    }
}

void UIListItem_AttendanceReward::OnDestroy() {
    Views().ClearTextures();
}

// Bundles the cell's references anew on each call, so Show and ClearTextures work on the same
// widgets. The values are positional: their order must match what RewardCellViews expects, and two
// swapped textures would still compile.
RewardCellViews UIListItem_AttendanceReward::Views() const {
    return {obj_Item, obj_Ch, ch_Rairty, obj_Skill, skill_Rairty, sp_IconItem, tex_IconCh, tex_IconSkill, tex_SkillType, tex_SkillSymbol};
}
