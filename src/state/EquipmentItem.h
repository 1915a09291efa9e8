// One equipment item instance. Its slot kind and rarity come from the equipment table row of
// EquipmentID; the unit wearing it is cached until ResetEquipUnitId. A reference record.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "base/CsDateTime.h"
#include "enums/UnitEnums.h"
#include "data/RecordFields.h"

namespace qoDB {

class EquipmentItem {
public:
    EquipmentItem() = default;

    // An equipment object of a reply; none for absent data.
    static std::shared_ptr<EquipmentItem> GetEquipmentItem(const JsonPtr& data);

    // The stored kind, or the table row's (looked up each time; None after the error log
    // "Equip Data is null, ID " when the row is missing).
    EUtil::Rarity Rarity() const;
    EUtil::EquipmentType EquipmentType() const;
    // The unit wearing the item (0 for none), computed once until ResetEquipUnitId.
    int32_t GetUnitID();
    void ResetEquipUnitId() { equipUnitId = -1; }

    int64_t ID = 0;  // unique id; 64-bit on the wire
    int32_t EquipmentID = 0;
    int32_t equipUnitId = -1;
    EUtil::EquipmentType equipment_Type = EUtil::EquipmentType::None;
    EUtil::Rarity equip_rarity = EUtil::Rarity::None;
    int32_t grade = 0;
    int32_t tryCount = 0;
    std::vector<int32_t> option;
    // The replies carry no dates for an item: both stay at the zero date.
    base::DateTime CreateDtm, UpdateDtm;
};

}  // namespace qoDB
