#include "data/ContentRows.h"

#include "core/HookRegistry.h"

namespace qoDB {

ContentSheets::Hooks& ContentSheets::hooks() {
    static Hooks h;
    return h;
}

}  // namespace qoDB

// Registered under the struct's own name (the player state reaches it as ContentTables::Hooks).
TOV_HOOK_STRUCT("ContentSheets::Hooks", qoDB::ContentSheets::hooks(),
                missionDatas, missionGroupDatas, ticketData, shopData, shopSlotData,
                shopProductData, conditionPopupData, seasonPassData, contractAttendanceData,
                missionOfGodData, manufactureDatas, manufactureMaterialDatas, onConditionPopup);
