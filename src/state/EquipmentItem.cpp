/*
 * Builds an item from reply JSON and answers what kind it is, how rare it is and who wears it.
 * Kind and rarity are copied from the table row while parsing; if that left None, the accessors
 * look the row up again on each call.
 */
#include "state/EquipmentItem.h"

#include "enums/UnitEnums.h"
#include "diagnostics/Debug.h"
#include "data/StateServices.h"
#include "state/UnitStat.h"

namespace qoDB {

using namespace RecordFields;

std::shared_ptr<EquipmentItem> EquipmentItem::GetEquipmentItem(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto item = std::make_shared<EquipmentItem>();
    const SocketJSONObject& d = *data;
    // Must come first, because the row lookup below needs EquipmentID.
    ReadFields(d, *item, Opt("id", &EquipmentItem::ID), Opt("itemId", &EquipmentItem::EquipmentID));
    if (auto row = StateServices::EquipmentData(item->EquipmentID)) {
        item->equipment_Type = row->Type;
        item->equip_rarity = row->Rarity;
    }
    ReadFields(d, *item, Opt("grade", &EquipmentItem::grade), Opt("tryCount", &EquipmentItem::tryCount));
    if (JsonPtr options = d.GetField("options")) {
        for (const auto& e : options->list()) {
            // Null entries leave no gap, so an option's position counts only the entries kept.
            // SumOptions uses that position in its lookup.
            if (!e || e->IsNull()) continue;
            item->option.push_back(IntOf(*e, "options"));
        }
    }
    return item;
}

EUtil::Rarity EquipmentItem::Rarity() const {
    // The value found below is returned but not stored.
    if (equip_rarity != EUtil::Rarity::None) return equip_rarity;
    if (auto row = StateServices::EquipmentData(EquipmentID)) return row->Rarity;
    Debug::LogError("Equip Data is null, ID " + std::to_string(EquipmentID));
    return EUtil::Rarity::None;
}

EUtil::EquipmentType EquipmentItem::EquipmentType() const {
    if (equipment_Type != EUtil::EquipmentType::None) return equipment_Type;
    if (auto row = StateServices::EquipmentData(EquipmentID)) return row->Type;
    Debug::LogError("Equip Data is null, ID " + std::to_string(EquipmentID));
    return EUtil::EquipmentType::None;
}

int32_t EquipmentItem::GetUnitID() {
    // -1 means not yet looked up. A stored 0, worn by nobody, is a valid answer and is not
    // computed again.
    if (equipUnitId == -1) equipUnitId = UnitStat::GetEquipUnitIdFromEquipmentItem(*this);
    return equipUnitId;
}

}  // namespace qoDB
