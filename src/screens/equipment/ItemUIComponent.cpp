/*
 * Builds an item's detail block in code and fills it from an ItemInfo. Build makes the widgets in
 * one of two forms and leaves the parts a form lacks as empty references; Initialize then keeps
 * the item in info, writes the texts and pictures, and tests for several of those missing parts as
 * it goes. Equipment with a table row also gets its stats, level mark and job, which are hidden
 * for other items so that a block can be filled again with another kind. A tap reads the stored
 * info to choose the popup to open.
 */
#include "screens/equipment/ItemUIComponent.h"
#include "screens/equipment/EquipmentOpeners.h"

#include <cmath>

#include "base/CsFormat.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UnitIconWidgets.h"

using engine::GameObject;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// Decides which of an equipment row's two stat forms is shown: attack and defense pieces use their
// flat values, and the other types use their rates.
bool ItemBlockIsTurnItem(EUtil::EquipmentType type) {
    return type == EUtil::EquipmentType::Attack || type == EUtil::EquipmentType::Defense;
}

// Attack or health: whole hundredths for turn-battle items, a rate in percent for the others.
std::string ItemBlockStat(bool turnItem, float flat, float rate) {
    // A flat 1250 becomes 12.5 and is floored to "12"; the fraction is dropped, not rounded.
    if (turnItem) return base::CsFormat::Format("{0}", static_cast<int32_t>(std::floor(flat * 0.01f)));
    // A rate of 550 reads as 5.5 percent; unlike the flat value it keeps its fraction.
    return base::CsFormat::Format("{0}%", rate * 0.01f);
}

}  // namespace

engine::Component* ItemUIComponent::CloneTo(GameObject& target) const {
    return target.AddComponent<ItemUIComponent>(*this);
}

// The icon button is the parent of the frame, picture, count and level mark, so these move with
// it; the name hangs from the root. A cell returns early, so its job, grade label, second name,
// description and stat references stay empty, and code that fills the block has to allow for that.
ItemUIComponent* ItemUIComponent::Build(GameObject& parent, const std::string& name, Form form) {
    using engine::ui::Build;
    const bool cell = form == Form::Cell;
    GameObject* root = Build::Child(&parent, name);
    auto* c = LobbyUi::RowRoot<ItemUIComponent>(*root);
    const int32_t size = cell ? 90 : 100;
    GameObject* icon = Build::Button(root, "btn_Item", "", c, &ItemUIComponent::OnClick_Item, size, size, 0)->gameObject();
    icon->transform()->set_localPosition(cell ? engine::Vector3{0, 12, 0} : engine::Vector3{-150, 0, 0});
    c->spr_ItemGradeFrame = Build::Sprite(icon, "spr_ItemGradeFrame", {}, size, size, 1);
    c->tex_Item = Build::Texture(icon, "tex_Item", size - 10, size - 10, 2);
    c->obj_Count = LobbyUi::Hidden(Build::At(Build::Child(icon, "obj_Count"), {0, -size * 0.35f, 0}));
    // Edged, so the count reads over whatever colours the picture has under it.
    c->label_Count = Build::OverPicture(Build::Label(c->obj_Count.get(), "label_Count", "", 16, size - 10));
    c->label_Count->set_depth(3);
    c->obj_ItemUpgrade = LobbyUi::Hidden(Build::At(Build::Child(icon, "obj_ItemUpgrade"), {size * 0.28f, size * 0.35f, 0}));
    c->label_ItemUpgrade = Build::Label(c->obj_ItemUpgrade.get(), "label_ItemUpgrade", "", 16, 40);
    c->label_ItemUpgrade->set_depth(3);
    if (cell) {
        // The name under the picture; a cell has no frame behind its name, no figures and no job.
        c->label_ItemName = Build::At(Build::Label(root, "label_ItemName", "", 14, 120), {0, -46, 0});
        return c;
    }
    c->obj_Job = LobbyUi::Hidden(Build::At(Build::Child(icon, "obj_Job"), {-32, 32, 0}));
    c->tex_Job = Build::Texture(c->obj_Job.get(), "tex_Job", 28, 28, 3);
    c->rarity_ItemLabel = Build::At(Build::Child(root, "rarity_ItemLabel"), {60, 40, 0});
    // The child names join "Rarity_" and the grade's name. They start hidden, and Initialize has
    // the one for the item's grade picked through RarityObjsOf.
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend})
        LobbyUi::Hidden(Build::Sprite(c->rarity_ItemLabel.get(), "Rarity_" + base::EnumToString(r),
                                      "Frame_Name_" + base::EnumToString(r), 240, 30, 0)
                            ->gameObject());
    c->label_ItemName = Build::At(Build::Label(root, "label_ItemName", "", 20, 240), {60, 40, 0});
    c->label_ItemNameNormal = Build::At(Build::Label(root, "label_ItemNameNormal", "", 20, 240), {60, 40, 0});
    // A goods' description runs over several lines: it hangs from under the name.
    c->label_ItemContent = Build::At(Build::Label(root, "label_ItemContent", "", 16, 240), {60, 24, 0});
    c->label_ItemContent->set_pivot(engine::ui::Pivot::Top);
    // Each stat line leads with its stat's picture, so the figure tells what it counts.
    c->obj_Ap = LobbyUi::Hidden(Build::At(Build::Child(root, "obj_Ap"), {0, -35, 0}));
    Build::At(Build::Sprite(c->obj_Ap.get(), "spr_Ap", "Icon_AP", 18, 18, 2), {-24, 0, 0});
    c->label_Ap = Build::At(Build::Label(c->obj_Ap.get(), "label_Ap", "", 16), {-12, 0, 0});
    c->label_Ap->set_pivot(engine::ui::Pivot::Left);
    c->obj_Hp = LobbyUi::Hidden(Build::At(Build::Child(root, "obj_Hp"), {120, -35, 0}));
    Build::At(Build::Sprite(c->obj_Hp.get(), "spr_Hp", "Icon_HP", 18, 18, 2), {-24, 0, 0});
    c->label_Hp = Build::At(Build::Label(c->obj_Hp.get(), "label_Hp", "", 16), {-12, 0, 0});
    c->label_Hp->set_pivot(engine::ui::Pivot::Left);
    return c;
}

// May be called again on the same block with another item. A null item is stored and the widgets
// keep what they showed before, but OnClick_Item then does nothing.
void ItemUIComponent::Initialize(std::shared_ptr<qoDB::ItemInfo> item) {
    info = std::move(item);
    if (!info) return;
    UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(info->ItemType, info->ItemID);
    // An item without a grade is treated as Normal, so the frame and the name colour below get a
    // real grade to look up.
    if (ref.rarity == EUtil::Rarity::None) ref.rarity = EUtil::Rarity::Normal;
    const std::string name = qoLocalization::Get(ref.name);
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity_ItemLabel.get()), ref.rarity);
    SetText(label_ItemName.get(), name);
    const bool isEquip = info->ItemType == EUtil::ItemType::EquipItem;
    // A block has two name labels in the same place and shows one of them: the framed one for
    // equipment, the plain one for the rest. A cell has no plain label, so its single name label
    // stays visible for both.
    if (label_ItemNameNormal) {
        if (!isEquip) SetText(label_ItemNameNormal.get(), name);
        Show(label_ItemNameNormal->gameObject(), !isEquip);
        if (label_ItemName) Show(label_ItemName->gameObject(), isEquip);
    }
    if (obj_Count) {
        const int64_t count = info->Count();
        // A count of zero or less hides the badge, so no "0" is drawn over the picture.
        Show(obj_Count.get(), count >= 1);
        if (count >= 1) SetText(label_Count.get(), std::to_string(count));
    }
    if (label_ItemContent) SetText(label_ItemContent.get(), qoLocalization::GetItemDesc(info->ItemType, info->ItemID));
    if (spr_ItemGradeFrame) spr_ItemGradeFrame->set_spriteName(UnitFormulas::GetRaritySpriteName(ref.rarity));
    // rootstr is a format pattern that the icon's name is put into. With no icon name the texture
    // is cleared, which keeps a refilled block from showing the last item's picture.
    if (tex_Item)
        tex_Item->mainTexture =
            ref.icon.empty() ? nullptr : UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon));

    const auto row = isEquip ? EquipmentDataBase::I().GetEquipmentData(info->ItemID) : std::nullopt;
    // Reached for goods, and also for equipment whose id has no table row. The equipment parts are
    // hidden explicitly because an earlier item may have left them on.
    if (!row) {
        if (obj_Ap) {
            Show(obj_Ap.get(), false);
            Show(obj_Hp.get(), false);
        }
        Show(obj_ItemUpgrade.get(), false);
        Show(obj_Job.get(), false);
        return;
    }
    const bool turnItem = ItemBlockIsTurnItem(row->Type);
    Show(obj_Ap.get(), true);
    SetText(label_Ap.get(), ItemBlockStat(turnItem, row->GetAP(), row->GetAPRate(false)));
    Show(obj_Hp.get(), true);
    SetText(label_Hp.get(), ItemBlockStat(turnItem, row->GetHP(), row->GetHPRate(false)));
    // Table levels start at 1 for an unreinforced piece, so the mark shows one less: Level 4 reads
    // "+3", and Level 1 shows no mark.
    const int32_t level = row->Level - 1;
    Show(obj_ItemUpgrade.get(), level >= 1);
    if (level >= 1) SetText(label_ItemUpgrade.get(), base::CsFormat::Format("+{0}", level));
    Show(obj_Job.get(), true);
    if (tex_Job) tex_Job->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(row->JobType, false));
}

void ItemUIComponent::OnClick_Item() {
    if (!info) return;
    // EquipmentItem is set when the info stands for an owned piece; an equipment entry that has
    // just an id goes to the goods popup.
    if (info->EquipmentItem) {
        UIItemInfoPopup_Simple::Open(info->EquipmentItem, false);
        return;
    }
    UIGoodsInfoPopup::Open(info);
}

engine::Transform* BuildItemDetailBlock(engine::Ref<ItemUIComponent>& into, engine::GameObject& parent,
                                        const std::string& name) {
    into = ItemUIComponent::Build(parent, name);
    return into->transform();
}

// An empty reference is accepted and ignored, so a caller may fill a block that was not built.
void InitItemDetailBlock(const engine::Ref<ItemUIComponent>& block, std::shared_ptr<qoDB::ItemInfo> item) {
    if (ItemUIComponent* b = block.get()) b->Initialize(std::move(item));
}
