// The daily dungeon's revival: every wounded unit of the run restored at once for a gem price,
// opened from the formation's revival button. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "screens/arena/ArenaHub.h"

namespace qoDB {
class DailyUnitInfo;
}

class UIRevivalPopup : public UIPopupBase<UIRevivalPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRevivalPopup"};

    std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> dailyUnitList;
    int32_t price = -1;
    int64_t gems = 0;
    ArenaGo sv_Unit, obj_EmptyUnit;
    ArenaLabel label_CurrentGem, label_UnitCount, label_Price;

    // The price in gems: the configuration's "dailyDungeonResurrectionCost", -1 without it.
    static int32_t Price();
    static void Open(std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> wounded, int32_t myUnitCount);
    void Initialize(std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> wounded, int32_t myUnitCount);
    void SetScrollView();
    void OnClick_Confirm();
    void OnClick_Exit();
    void OnDisableAfter() override;
};
