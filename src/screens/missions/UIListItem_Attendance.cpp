/*
 * Fills one reward cell from an item record and clears both of its pictures when the cell is
 * destroyed.
 */
#include "screens/missions/UIListItem_Attendance.h"

#include <string>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"

void UIListItem_Attendance::InitInfo(const std::shared_ptr<qoDB::ItemInfo>& item, bool isComplete, bool) {
    // Set before the null check, so a cell without an item still updates its mark while frame,
    // count and picture stay as they were.
    engine::Show(obj_Complete, isComplete);
    if (!item) return;
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(item->ItemType, item->ItemID);
    if (sp_Rairty) sp_Rairty->set_spriteName("Grade_Frame_" + base::EnumToString(ref.rarity));
    engine::ui::SetText(label_ItemNumber, qoLocalization::Format("Txt_Count", CFunc::T(item->Count(), true)));
    // A unit piece switches to its unit look, which shows the piece's own picture.
    const bool unit = item->ItemType == EUtil::ItemType::UnitPiece;
    engine::Show(obj_Ch, unit);
    engine::Show(obj_Skill, false);
    engine::Show(obj_Item, !unit);
    // Only the slot in use gets the picture, its path made by formatting icon into the pattern
    // rootstr.
    if (auto* tex = (unit ? tex_IconCh : tex_IconItem).get())
        tex->mainTexture = UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon));
}

void UIListItem_Attendance::OnDestroy() {
    // Repeated InitInfo calls with different item types can leave a texture in each slot.
    for (auto* tex : {tex_IconItem.get(), tex_IconCh.get()})
        if (tex) tex->mainTexture = nullptr;
}
