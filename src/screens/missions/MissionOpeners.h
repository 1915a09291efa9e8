// What other screens open of the mission screens, declared without the screens' own headers: the
// lobby and the screens below it call these without including the mission screens (whose sources
// include the screens they open), so no circle of includes runs through the folders. Each is
// defined in the opened screen's own source.
#pragma once

#include <memory>
#include <vector>

namespace qoDB {
class UserContractAttendanceInfo;
}

// The popups' hooks (UIMailBox_Popup, UIGuideBookPopup, UIAllmissionPopup::WireHooks).
void WireMailBoxHooks();
void WireGuideBookHooks();
void WireAllMissionHooks();
// The missions (UIAllmissionPopup::Open).
void OpenAllMissions();
// The seven days' rewards (UI7Days_RewardPopup::Open).
void Open7DaysReward();
// The gem missions (UIBuyGem_Popup::Open).
void OpenBuyGem();
// The running contract (UIChattendanc3_Popup), not as its first showing.
void OpenRunningContract(const std::shared_ptr<qoDB::UserContractAttendanceInfo>& running);
// The contract choice (UIChattendanc1_Popup) over the player's entries.
void OpenContractChoice(const std::vector<std::shared_ptr<qoDB::UserContractAttendanceInfo>>& entries);
