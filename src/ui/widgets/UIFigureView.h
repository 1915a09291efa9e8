// A model shown inside a screen: the drawn figures under the model's object, drawn with the
// screen's panel (over that panel, under every panel above it) through the panel's camera, at a
// height in the screen's own units. The model's transform is not touched, so the model keeps the
// placement its screen gives it.
//
// Use:
//   GameObject* model = UnitModels::GetUnitMesh_(path, holder);
//   UIFigureView::Show(model, 160.0f);        // a no-op for a model without a figure
#pragma once

#include "engine/Component.h"
#include "engine/render/BoardShapes.h"

namespace engine {
class GameObject;
}

class UIFigureView : public engine::MonoBehaviour, public engine::render::BoardSource {
public:
    // The figure's height in the units of the screen that holds it.
    float height = 160.0f;

    // Shows the model's figures inside the panel around it; answers the view, or nullptr when the
    // model has no figure or no panel holds it.
    static UIFigureView* Show(engine::GameObject* model, float height);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void CollectShapes(std::vector<engine::render::BoardShape>& out) const override;
    engine::Camera* camera() const override;
    const engine::ui::UIPanel* panel() const override;
};
