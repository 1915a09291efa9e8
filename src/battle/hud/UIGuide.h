// The idle guide: a marker over one of the player's units when the player has had the turn for
// guideTime seconds without doing anything. Lives in the HUD template, created paused; the
// turn change, tutorial steps and the battle end pause and resume it.
#pragma once

#include <cstdint>

#include "battle/hud/BattlePanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace BattleClient {

class UIGuide : public BattlePanel<UIGuide> {
public:
    static constexpr bool kKeepWhenHidden = true;

    bool stop = true;
    float curTime = 0;
    bool guideOn = false;
    float guideTime = 10;
    engine::Ref<engine::GameObject> Guide;
    // The unit picked for the marker (0: none); the marker shows only over its icon.
    int32_t GuideUnitID = 0;

    static UIGuide* Build(engine::GameObject& parent);
    // SetActive(true) only looks the guide up.
    static void SetActive(bool active) {
        if (!active) BattlePanel<UIGuide>::SetActive(false);
    }

    void SetStop(bool set);
    void Reset();
    void GuideOn();
    bool IsGuideOff() const;

    void Update() override;
};

}  // namespace BattleClient
