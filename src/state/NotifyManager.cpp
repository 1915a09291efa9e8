#include "state/NotifyManager.h"

#include <algorithm>

#include "core/enums/ItemEnums.h"
#include "state/ContentTables.h"
#include "state/DispatchRecords.h"
#include "state/RPro.h"
#include "state/qoTables.h"

namespace {
std::unique_ptr<NotifyManager>& CurrentManager() {
    static std::unique_ptr<NotifyManager> current;
    return current;
}
}  // namespace

NotifyManager& NotifyManager::Current() {
    auto& current = CurrentManager();
    if (!current) current = std::make_unique<NotifyManager>();
    return *current;
}

void NotifyManager::InitailizeNotify() {
    CurrentManager() = std::make_unique<NotifyManager>();
}

std::function<bool()>& NotifyManager::manufactureOpen() {
    static std::function<bool()> open;
    return open;
}

void NotifyManager::AddNotiShowCondition(NotiShowCondition con, int32_t showValue, int32_t deleteValue) {
    if (con == beforeShowCon && showValue == beforeShowValue && deleteValue == beforeShow_DeleteValue) return;
    beforeShowCon = con;
    beforeShowValue = showValue;
    beforeShow_DeleteValue = deleteValue;
    beforeDeleteCon = NotiDeleteCondition::None;
    beforeDeleteValue = 0;
    shown.push_back({con, showValue, deleteValue});
}

void NotifyManager::OnDeleteNotiEvent(NotiDeleteCondition con, int32_t value) {
    if (con == beforeDeleteCon && value == beforeDeleteValue) return;
    beforeDeleteCon = con;
    beforeDeleteValue = value;
    beforeShowCon = NotiShowCondition::None;
    beforeShowValue = 0;
    beforeShow_DeleteValue = 0;
    deleted.push_back({con, value});
}

bool NotifyManager::IsRaised(NotiShowCondition con, int32_t deleteValue) const {
    return std::any_of(shown.begin(), shown.end(),
                       [&](const ShowCall& c) { return c.con == con && c.deleteValue == deleteValue; });
}

int32_t NotifyManager::RaisedCount(NotiShowCondition con) const {
    return static_cast<int32_t>(
        std::count_if(shown.begin(), shown.end(), [&](const ShowCall& c) { return c.con == con; }));
}

namespace {

bool Makeable(const qoTables& lt, const qoDB::ManufactureRow& recipe) {
    if (recipe.Category == EUtil::ManufactureCategory::Event && lt.ManufactureInfos) {
        for (const auto& info : *lt.ManufactureInfos) {
            if (info && info->Id == recipe.ID) {
                if (!info->IsMakeable()) return false;
                break;
            }
        }
    }
    for (const auto& m : qoDB::ContentTables::GetManufactureMaterialDatas(recipe.MaterialGroupId)) {
        int64_t held = m.ItemType == EUtil::ItemType::EquipItem ? lt.GetEquipmentItemCount(m.ItemID, 0)
                                                                : lt.GetItemCount(m.ItemType, m.ItemID);
        if (held < m.ItemAmount) return false;
    }
    return true;
}

}  // namespace

void NotifyManager::ManufacturePossibleCheck() {
    if (manufactureOpen() && !manufactureOpen()()) return;
    manufactureNotiList.clear();
    if (const qoTables* lt = RPro::LT()) {
        for (const auto& recipe : qoDB::ContentTables::GetManufactureDatas()) {
            if (Makeable(*lt, recipe))
                manufactureNotiList.push_back(recipe.ID);
            else
                std::erase(manufactureSaveNoti, recipe.ID);  // badges again once it is makeable
        }
    }
    std::erase_if(manufactureNotiList, [&](int32_t id) {
        return std::find(manufactureSaveNoti.begin(), manufactureSaveNoti.end(), id) !=
               manufactureSaveNoti.end();
    });
    if (!manufactureNotiList.empty())
        AddNotiShowCondition(NotiShowCondition::New_MakingItemCheck, 0, 0);
    else
        OnDeleteNotiEvent(NotiDeleteCondition::Making_Noti_Delete, 0);
}
