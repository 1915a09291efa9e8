// The idle guide: a marker over one of the player's units when the player has had the turn for
// guideTime seconds without doing anything. Lives in the HUD template, created paused; the
// turn change, tutorial steps and the battle end pause and resume it.
#pragma once

#include <cstdint>

#include "battle/hud/HudPanel.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace BattleClient {

class UIGuide : public HudPanel<UIGuide> {
public:
    static constexpr bool kKeepWhenHidden = true;

    bool stop = true;
    float curTime = 0;
    bool guideOn = false;
    float guideTime = 10;
    engine::Ref<engine::GameObject> Guide;
    // The unit the marker stands over (0: none).
    int32_t GuideUnitID = 0;

    static UIGuide* Build(engine::GameObject& parent);
    // SetActive(true) only looks the guide up.
    static void SetActive(bool active) {
        if (!active) HudPanel<UIGuide>::SetActive(false);
    }

    void SetStop(bool set);
    void Reset();
    void GuideOn();
    bool IsGuideOff() const;

    void Update() override;
};

}  // namespace BattleClient
