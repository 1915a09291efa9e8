/*
 * Puts a model's figures among the shapes drawn with a screen panel. Show attaches the view,
 * enabling it registers it with BoardShapes, and CollectShapes then scales the active figures and
 * appends them for the panel's camera.
 */
#include "ui/widgets/UIFigureView.h"

#include "ui/figure/UnitFigure.h"
#include "engine/GameObject.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITools.h"

UIFigureView* UIFigureView::Show(engine::GameObject* model, float height) {
    if (!model || !engine::ui::UIPanel::Find(model->transform())) return nullptr;
    if (!model->GetComponentInChildren<Figure::UnitFigure>(true)) return nullptr;
    // A second Show on the same model reuses its view and only changes the height.
    UIFigureView* view = model->GetComponent<UIFigureView>();
    if (!view) view = model->AddComponent<UIFigureView>();
    view->height = height;
    return view;
}

void UIFigureView::OnEnable() {
    engine::render::BoardShapes::Add(this);
}

void UIFigureView::OnDisable() {
    engine::render::BoardShapes::Remove(this);
}

void UIFigureView::OnDestroy() {
    engine::render::BoardShapes::Remove(this);
}

const engine::ui::UIPanel* UIFigureView::panel() const {
    return engine::ui::UIPanel::Find(transform());
}

engine::Camera* UIFigureView::camera() const {
    const engine::ui::UIPanel* p = panel();
    // Without a panel, the object's own layer picks the camera.
    return engine::ui::UITools::FindCameraForLayer(p ? p->gameObject()->layer() : gameObject()->layer());
}

void UIFigureView::CollectShapes(std::vector<engine::render::BoardShape>& out) const {
    engine::Camera* cam = camera();
    if (!cam || !gameObject()->activeInHierarchy()) return;
    for (Figure::UnitFigure* fig : gameObject()->GetComponentsInChildren<Figure::UnitFigure>(false)) {
        const Figure::FigureModel* model = fig ? fig->model() : nullptr;
        // Keeps the division below from a zero height. With 160 wanted and a model height of 2,
        // drawScale becomes 80.
        if (!model || model->height <= 0.0f) continue;
        fig->drawScale = height / model->height;
        fig->AppendShapes(out, *cam);
    }
}
