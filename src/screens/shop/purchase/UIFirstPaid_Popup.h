// UIFirstPaid_Popup: the first-payment offer. Its lobby step (or the lobby's first-purchase
// button) shows the rewards of the first-payment event's days; its button asks for the cash
// shop on its recommended tab. Closing it ends the lobby step that opened it.
//
// Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "screens/lobby/UILobbyEventPopupBase.h"

namespace qoDB {
class EventInfo;
}
struct EventMissionData;

class UIFirstPaid_Popup : public UILobbyEventPopupBase<UIFirstPaid_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIFirstPaid_Popup"};
    static constexpr int32_t kDays = 3;
    static constexpr int32_t kAnchorsPerDay = 3;
    // The skeletal character art loaded under tr_Char.
    static constexpr const char* kArtPath = "Sp_Titania";

    struct FirstAttendanceRewards {
        engine::Ref<engine::GameObject> obj_Complete, obj_fxRewardLoop;
        std::vector<engine::Ref<engine::GameObject>> tr_Reward;
    };
    std::array<FirstAttendanceRewards, kDays> RewardDatas;
    engine::Ref<engine::GameObject> tr_Char;

    // Opens the popup (tied to the step, if any) and fills it for the event.
    static void Open(std::shared_ptr<qoDB::EventInfo> ev, std::weak_ptr<CustomEvent> step);
    void Initialize(const std::shared_ptr<qoDB::EventInfo>& ev);
    // Day index: its marks and one reward icon per anchor; rewards beyond the anchors are not shown.
    void SetDays(int32_t index, const EventMissionData& data, bool isComplete, bool isMainRewardLoop);
    void OnClick_Exit();
    void OnClick_ShopGo();
};
