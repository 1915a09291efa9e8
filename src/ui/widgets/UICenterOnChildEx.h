// Carousel behaviour for scroll views. UICenterOnChildEx springs the content so that the child
// nearest to a reference point of the panel comes to rest on it whenever a drag ends, pages one
// child at a time past a drag threshold, and reports the child it centred. UICenterOnClickEx
// and UICenterOnClickItem, on a child, centre that child when it is clicked.
//
// The reference point is perPos × (bottom-left + top-left corner) of the panel in world space:
// with the default 0.5, the middle of the panel's left edge; UICenterOnChild takes the panel's
// middle instead. Main thread only.
#pragma once

#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIScrollView.h"

class UICenterOnChildEx : public engine::MonoBehaviour, public engine::ui::UIScrollViewCenter {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UICenterOnChildEx>(*this);
    }
    using OnCenterCallback = std::function<void(engine::GameObject* centeredObject)>;

    UICenterOnChildEx() = default;
    // A copy keeps the settings and finds its own scroll view.
    UICenterOnChildEx(const UICenterOnChildEx& other)
        : engine::MonoBehaviour(other),
          perPos(other.perPos),
          springStrength(other.springStrength),
          onFinished(other.onFinished),
          onCenter(other.onCenter),
          nextPageThreshold_(other.nextPageThreshold_) {}

    float perPos = 0.5f;
    float springStrength = 8.0f;
    // Run by the spring when a centring finishes.
    std::function<void()> onFinished;
    OnCenterCallback onCenter;
    engine::Ref<engine::ui::UIScrollView> mScrollView;
    engine::Ref<engine::GameObject> mCenteredObject;

    // The drag distance beyond which a release pages to the neighbouring child (0: no paging);
    // kept non-negative.
    float nextPageThreshold() const override { return nextPageThreshold_; }
    void set_nextPageThreshold(float value);

    engine::GameObject* centeredObject() const { return mCenteredObject.get(); }

    // Centres the child nearest to the reference point (shifted against the momentum).
    void Recenter() override;
    void CenterOn(engine::Transform* target);
    void CenterOn(engine::Transform* target, engine::Vector3 panelCenter);

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Where the centred child comes to rest, in world space.
    virtual engine::Vector3 ReferencePoint() const;

private:
    // The end of a drag of the scroll view itself: the scroll view has just asked this
    // component to recentre on the release, so only a scroll view it does not serve recentres
    // here (a second recentring would undo the page step of the first).
    void OnScrollViewDragFinished();
    void OnDragFinished();
    void Register();
    bool FindScrollView();

    float nextPageThreshold_ = 0.0f;
    bool hooked_ = false;
};

// The same centring onto the middle of the panel (a paged list whose rows are as wide as its
// panel comes to rest with one whole row shown).
class UICenterOnChild : public UICenterOnChildEx {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UICenterOnChild>(*this);
    }

protected:
    engine::Vector3 ReferencePoint() const override;
};

// Centres its object when it is clicked (through the centring component above it, else by
// moving the clipping panel above it).
class UICenterOnClickEx : public engine::MonoBehaviour, public engine::ui::UIEventHandler {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UICenterOnClickEx>(*this);
    }
    void OnClick() override;

protected:
    // The lowest height a panel-moved click may bring the content to (no limit here).
    virtual float MinTargetY(float y) const { return y; }
};

// The same, keeping the content at least at the height CFunc::CenterOnClickItemCheckValue.
class UICenterOnClickItem : public UICenterOnClickEx {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override {
        return target.AddComponent<UICenterOnClickItem>(*this);
    }

protected:
    float MinTargetY(float y) const override;
};
