// Scaling on the centre line of a scroll view: every row grows by up to scaleIncreaseBy and is
// drawn above its neighbours the nearer it is to the panel's centre, fading over childsInvolved
// cells. UIScaleOnCenter works on rows of a grid or of a UIScrollView2 (each row marked by a
// UIScaleOnCenterCom below it, carrying the row's panel); UIScaleCenterSample is the same idea
// on sprites of a grid. Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

class UIScrollView2;

// Marks the object under a row whose parent UIScaleOnCenter scales.
class UIScaleOnCenterCom : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIScaleOnCenterCom>(*this);
    }
};

class UIScaleOnCenter : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIScaleOnCenter>(*this);
    }
    engine::Vector3 scaleIncreaseBy;
    int32_t childsInvolved = 2;
    int32_t PlusWidth = 0;
    float maxOffset = 0.0f;
    std::vector<engine::Ref<UIScaleOnCenterCom>> items;
    std::vector<engine::Vector3> startingScale;
    bool scrollViewIsHorizontal = false;
    engine::Ref<engine::ui::UIScrollView> mDrag;
    engine::Ref<engine::ui::UIGrid> grid;
    engine::Ref<UIScrollView2> mDrag2;

    // Collects the rows present now (run when the component starts).
    void InitData();
    // Forgets the rows: the per-frame step then does nothing.
    void Delete();

    void Start() override;
    void LateUpdate() override;

private:
    bool deleted_ = false;
};

class UIScaleCenterSample : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UIScaleCenterSample>(*this);
    }
    engine::Vector3 scaleIncreaseBy;
    int32_t childsInvolved = 2;
    float maxOffset = 0.0f;
    std::vector<engine::Ref<engine::ui::UISprite>> items;
    std::vector<engine::Vector3> startingScale;
    bool scrollViewIsHorizontal = false;
    engine::Ref<engine::ui::UIScrollView> mDrag;

    void Start() override;
    void LateUpdate() override;

private:
    bool ready_ = false;
};
