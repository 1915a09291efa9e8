// The lobby step of an altar synthesis (type 5, group Custom): it plays the unit or spell summon
// presentation of the synthesis result (the full presentation on success, only the result on a
// failure) and runs the altar's callback once the presentation ends it. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "state/EventManager.h"

namespace qoDB {
class GachaItemInfo;
}

class AltarSyntheticEvent : public CustomEvent {
public:
    enum class GachaEventType : int32_t { Unit = 0, Spell = 1 };

    AltarSyntheticEvent(int32_t productID, std::vector<std::shared_ptr<qoDB::GachaItemInfo>> rewards,
                        std::function<void()> callback, GachaEventType kind, bool success);
    void Show() override;
    // Ends the step as every step does, then runs the callback.
    void End() override;

    // Queues the step and starts the Custom group.
    static void Queue(std::shared_ptr<AltarSyntheticEvent> step);

    int32_t productID = 0;
    std::vector<std::shared_ptr<qoDB::GachaItemInfo>> rewards;
    std::function<void()> Callback;
    GachaEventType eventType = GachaEventType::Unit;
    bool success = false;
};
