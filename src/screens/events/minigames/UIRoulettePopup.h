// UIRoulettePopup: a stand-alone wheel of pictures that spins to a slot on its spin button. No
// screen opens it; it keeps the roulette panel's wheel rules (slot angles, stop range, two turns a
// second) for a wheel whose slots are its wheel node's child textures.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UIRoulettePopup : public UIPopupBase<UIRoulettePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRoulettePopup"};

    engine::Ref<engine::GameObject> tWheel;
    std::vector<engine::Ref<engine::ui::UITexture>> contents;
    int32_t spinDuration = 3;  // seconds
    int32_t selectedIndex = 0;  // the template's: nothing else sets it
    float pieceAngle = 0, halfPieceAngle = 0, halfPieceAngleWithPaddings = 0;

    void OnStartAfter() override;
    void OnDestroyAfter() override;

    void InitSetting();
    void OnClick_Exit();
    void OnClick_Rolling();
    // A uniform slot in [0, number of contents); 0 without contents.
    int32_t GetRandomIndex() const;
    bool IsRolling() const { return isRollling; }
    float WheelAngle() const { return angle_; }
    float SpinEndAngle() const { return end_; }

private:
    void ResetRolling();
    void Spin();
    void SpinEnd();
    engine::Routine OnSpin(float end);
    bool isRollling = false;
    float elapsed_ = 0, end_ = 0, angle_ = 0;
};
