// The lobby's limited-offer button's countdown: the time left written once a second, the last
// hour's effect, and the button handed back to the HUD to hide once the offer has ended.
#pragma once

#include <cstdint>

#include "base/CsDateTime.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

class UIListItem_Event_LimitShop : public engine::MonoBehaviour {
public:
    static constexpr int32_t kLastHour = 3600;
    engine::Ref<engine::GameObject> fx_RemainTime;
    engine::Ref<engine::ui::UILabel> label_RemainTime;
    base::DateTime endTime;

    // Counts down to the end time from now on, once a second; a countdown running before stops.
    void Init(base::DateTime end);
    // One step of the countdown.
    void OnLimitShopRemain();

protected:
    // A hidden button counts nothing down.
    void OnDisable() override;
};
