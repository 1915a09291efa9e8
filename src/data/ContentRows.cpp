#include "data/ContentRows.h"

#include "core/HookRegistry.h"

namespace qoDB {

ContentSheets::Hooks& ContentSheets::hooks() {
    static Hooks h;
    return h;
}

}  // namespace qoDB

// Registered under the name the player state's lookups have always carried.
TOV_HOOK_STRUCT("ContentTables::Hooks", qoDB::ContentSheets::hooks(),
                missionDatas, missionGroupDatas, ticketData, shopData, shopSlotData,
                shopProductData, conditionPopupData, seasonPassData, contractAttendanceData,
                missionOfGodData, manufactureDatas, manufactureMaterialDatas, onConditionPopup);
