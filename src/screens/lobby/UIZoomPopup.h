// The full-screen view of one unit's model (with its costume) before a fixed background: the
// player pans and pinches (the view camera's ZoomComponent), turns the view a quarter for a
// portrait look and taps the unit for a voice line and its touch pose, after which the idle pose
// loops again. A single screen at a
// time, made at the origin from its template.
//
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/Camera.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIWidget.h"
#include "screens/units/UnitAnimation.h"
#include "screens/units/ZoomComponent.h"

class UIZoomPopup : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kTemplate = "popup/UIZoomPopup";

    engine::Ref<engine::Transform> tr_Character, tBtnSize;
    engine::Ref<engine::Camera> cam_Expand;
    engine::Ref<ZoomComponent> zoom;  // the pan and pinch of the view camera
    engine::Ref<engine::ui::UITexture> tex_Bg;
    // The unit's large picture under the tap area (its model itself draws in 3D only).
    engine::Ref<engine::ui::UITexture> tex_ModelPicture;
    engine::Ref<engine::GameObject> _objCurrentUnit;
    // The model's trigger and finish check: a tap plays the touch pose once, and its end puts the
    // idle pose back.
    engine::Ref<UnitAnimation> unitAnimation;
    int32_t texWidth = 0, texHeight = 0;  // the background's size at opening
    int32_t _unitID = 0;
    bool isRot = false;

    static void SetActive(bool active);
    static bool GetActive();
    static UIZoomPopup* GetInst() { return s_inst.get(); }
    static void SetEnable(bool flag);

    void Initialize(int32_t unitID, int32_t costumeId, bool isMonster);
    void OnClick_ZoomOut() { SetActive(false); }
    void OnClick_Enter();
    void OnClick_Rot();

    void OnEnable() override { s_inst = this; }
    void OnDisable() override;

private:
    static inline engine::Ref<UIZoomPopup> s_inst;
};
