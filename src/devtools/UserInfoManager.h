// UserInfoManager: a test player's card placement for the development scenes. A scene
// singleton: Ins finds the object named "UserInfoManager" with its component, or makes both.
#pragma once

#include <cstdint>
#include <vector>

#include "devtools/CommonModels.h"
#include "engine/Component.h"

class UserInfoManager : public engine::MonoBehaviour {
public:
    static UserInfoManager* Ins();

    const std::vector<Common::Models::T_Card>& MyCards() const { return m_MyCards; }

    // The card of that slot (made when there is none) gets the unit.
    void SetCardInfos(int32_t slotIndex, int32_t unitIndex);
    // Slot 7 with unit 0, slot 3 with unit 1.
    void InitUser();

private:
    std::vector<Common::Models::T_Card> m_MyCards;
};
