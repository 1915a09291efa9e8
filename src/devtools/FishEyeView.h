// FishEyeView: a list-cell test of the development scenes; it logs its place in its panel's
// clipped view every frame and changes nothing on screen.
#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIWidget.h"

class FishEyeView : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> myTrans;
    engine::Ref<engine::ui::UIPanel> myPanel;
    engine::Ref<engine::ui::UIWidget> myWidget;
    float cellWidgetwidth = 180.0f;
    float downWidgetScale = 0.4f;
    float pos = 0.0f;
    float dist = 0.0f;

    void Start() override;
    void Update() override;
};
