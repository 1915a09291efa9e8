// The AI's development tuning values, placed in a scene: weight lists by battle phase and lead,
// and rate lists by range. One main and one tutorial instance live across scene changes; no
// battle logic reads them. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"

class TovAiOption : public engine::MonoBehaviour {
public:
    enum class AiOption : int32_t { Equal = 0, Adv = 1, Dis = 2 };
    struct AiData {
        int32_t phase = 0;
        AiOption aiOption = AiOption::Equal;
        float data = 0;
    };
    struct AiDataList {
        std::vector<AiData> datas;
        // The first entry of the phase and option; -1 (logged) when there is none.
        float GetData(int32_t phase, AiOption option) const;
    };
    struct AiRangeData {
        std::vector<float> dataList;
        // Element number - 1, held to the list's ends; 0 for an empty list.
        float GetData(int32_t number) const;
    };

    AiDataList Dmg_Dp_Rate, Dmg_Leader_Rate, Dmg_Adj_MN, Dmg_Friendly_Rate, Attack_Card_Dmg_Rate,
        Attack_Card_Friendly_Rate, Attack_Card_Block_Rate, Heal_Card_Heal_Rate, Recover_Card_Using_HP_Rate,
        Remove_Card_Using_HP_Rate, MN_SafeValue_Near_Friendly, MN_SafeValue_Near_Enemy, MN_SafeValue_Near_Blank;
    AiRangeData Attack_Card_Range_Rate, Defence_Card_Range_Rate, Heal_Card_Range_Rate, Buff_Card_Range_Rate,
        Debuff_Card_Range_Rate;
    bool Tutorial = false;

    TovAiOption() = default;
    explicit TovAiOption(bool tutorial) : Tutorial(tutorial) {}

    static TovAiOption* Inst();
    static TovAiOption* TutoInst();
    // The tutorial's instance for a tutorial when there is one, else the main one.
    static TovAiOption* GetAiOptin(bool tutorial);

    // Registers as the main or the tutorial instance (built with the tutorial flag), or removes
    // its object when both are taken.
    void Awake() override;
    void OnDestroy() override;
};
