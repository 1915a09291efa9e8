/*
 * Fills an icon and its rarity frame from a unit id alone; either widget may be absent and is
 * skipped, and an id without a row is framed as Rarity::None.
 */
#include "ui/widgets/UnitIconComponent.h"

#include "enums/UnitEnums.h"
#include "data/UnitDataBase.h"
#include "engine/ui/UIWidget.h"
#include "state/UnitFormulas.h"
#include "ui/widgets/UnitIconWidgets.h"

void UnitIconComponent::Initialize(int32_t unitId) {
    if (engine::ui::UITexture* t = texture.get())
        t->mainTexture = UnitIconWidgets::GetUnitIcon(unitId, EUtil::CostumeCheck::NotCheck, 0, false, "_S");
    if (engine::ui::UISprite* f = frame.get()) {
        const auto row = UnitDataBase::GetUnitMetaData(unitId);
        f->set_spriteName(UnitFormulas::GetRaritySpriteName(row ? row->Rarity : EUtil::Rarity::None));
    }
}
