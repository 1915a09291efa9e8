/*
 * Fills a reward cell from an item and decides which of its three views is visible. Show switches
 * the views by the item's type, then loads pictures for spell and unit pieces or sets a sprite for
 * the rest. ClearTextures empties the picture widgets, and EquipmentOf makes the equipment record
 * of an equipment reward.
 */
#include "ui/widgets/RewardCellViews.h"

#include "base/CsFormat.h"
#include "data/SkillDataBase.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"

void RewardCellViews::Show(const std::shared_ptr<qoDB::ItemInfo>& item) const {
    const EUtil::ItemType type = item ? item->ItemType : EUtil::ItemType::None;
    engine::Show(obj_Skill, type == EUtil::ItemType::SkillPiece);
    engine::Show(obj_Ch, type == EUtil::ItemType::UnitPiece);
    // The item test is needed because a missing item has type None, which would otherwise count as
    // an ordinary item and show this view.
    engine::Show(obj_Item, item && type != EUtil::ItemType::SkillPiece && type != EUtil::ItemType::UnitPiece);
    if (!item) return;
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(type, item->ItemID);
    switch (type) {
        case EUtil::ItemType::SkillPiece: {
            const auto spell = SkillDataBase::I().GetSkillData(item->ItemID);
            // Without a spell row, null goes on to GetTextureLeaderSkill, which looks the ID up
            // itself, logs the failure and returns no texture; the symbol and type pictures then
            // stay as they were.
            if (tex_IconSkill) tex_IconSkill->mainTexture = SkillPanelWidgets::GetTextureLeaderSkill(item->ItemID, spell ? &*spell : nullptr);
            if (spell && tex_SkillSymbol) tex_SkillSymbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(spell->UseUnitID, false);
            if (spell && tex_SkillType) tex_SkillType->mainTexture = SkillPanelWidgets::GetTextureSkillType(*spell, true);
            UnitIconWidgets::SetSkillRarity(skill_Rairty.get(), item->ItemID);
            break;
        }
        case EUtil::ItemType::UnitPiece:
            if (tex_IconCh) tex_IconCh->mainTexture = UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon));
            UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(ch_Rairty.get()), ref.rarity);
            break;
        default:
            if (sp_IconItem) {
                sp_IconItem->set_spriteName(UnitFormulas::GetItemSprite(type, item->ItemID));
                const int32_t side = type == EUtil::ItemType::EquipItem ? 260 : 160;
                sp_IconItem->set_width(side);
                sp_IconItem->set_height(side);
            }
            break;
    }
}

void RewardCellViews::ClearTextures() const {
    for (auto* tex : {tex_IconCh.get(), tex_IconSkill.get(), tex_SkillType.get(), tex_SkillSymbol.get()})
        if (tex) tex->mainTexture = nullptr;
}

// The item must not be null. Each call makes a new record, which replaces the one the item held.
std::shared_ptr<qoDB::EquipmentItem> RewardCellViews::EquipmentOf(const std::shared_ptr<qoDB::ItemInfo>& item) {
    auto equip = std::make_shared<qoDB::EquipmentItem>();
    equip->EquipmentID = item->ItemID;
    equip->ID = item->ID;
    item->EquipmentItem = equip;
    return equip;
}
