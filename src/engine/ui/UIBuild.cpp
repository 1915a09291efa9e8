/*
 * Builds widget trees in code. Most methods make a child object through NewChild, add a component,
 * set it up and return that component. The compound controls are put together from the simpler
 * ones: Sprite makes the background, Collider makes it hittable where the control takes input, and
 * the control's own component goes on that same object. The order counts, since Collider looks for
 * a widget already present and a control's fields can only point at parts that have been made.
 * Depths count up from the background's.
 */
#include "engine/ui/UIBuild.h"

#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/ui/UITools.h"

namespace engine::ui {

namespace {

// Most callers add a component to the result without checking it, so parent must hold an object; a
// BuildParent made from a null component holds none.
GameObject* NewChild(BuildParent parent, std::string name) {
    return UITools::AddChild(parent.go, std::move(name));
}

}  // namespace

UIRoot* Build::Root(std::string name, GameObject* parent, int32_t layer, float cameraDepth) {
    GameObject* go = GameObject::Create(std::move(name), parent ? parent->transform() : nullptr);
    // The layer is set before the camera object is added, because a child takes its parent's layer
    // when it is made.
    go->set_layer(layer);
    auto* root = go->AddComponent<UIRoot>();
    go->AddComponent<UIPanel>();
    GameObject* camObj = UITools::AddChild(go, "Camera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    cam->orthographicSize = 1.0f;
    cam->nearClipPlane = -10.0f;
    cam->farClipPlane = 10.0f;
    cam->depth = cameraDepth;
    // One bit stands for one layer: layer 5 gives 1 << 5 = 32. Shifting by a number outside 0 to
    // 31 is undefined, so such a layer gives an empty mask and the camera draws nothing.
    cam->cullingMask = layer >= 0 && layer < 32 ? static_cast<int32_t>(1u << layer) : 0;
    camObj->AddComponent<UICamera>();
    // Comes last, so the root is handed back with its scale already worked out.
    if (root) root->UpdateScale();
    return root;
}

GameObject* Build::Child(BuildParent parent, std::string name) {
    return NewChild(parent, std::move(name));
}

// A panel already on the object is reused, so calling this again there only changes the depth.
UIPanel* Build::Panel(BuildParent parent, int32_t depth) {
    if (!parent.go) return nullptr;
    UIPanel* p = parent.go->GetComponent<UIPanel>();
    if (!p) p = parent.go->AddComponent<UIPanel>();
    if (p) p->set_depth(depth);
    return p;
}

UIPanel* Build::Panel(BuildParent parent, std::string name, int32_t depth) {
    return Panel(NewChild(parent, std::move(name)), depth);
}

// Answers its argument, null included, so it can be wrapped straight around a Panel call.
UIPanel* Build::FollowingPanel(UIPanel* panel) {
    if (panel) panel->followsOuterPanel = true;
    return panel;
}

UIWidget* Build::Widget(BuildParent parent, std::string name, int32_t width, int32_t height, int32_t depth) {
    auto* w = NewChild(parent, std::move(name))->AddComponent<UIWidget>();
    w->SetDimensions(width, height);
    w->set_depth(depth);
    return w;
}

UILabel* Build::OverPicture(UILabel* label) {
    if (!label) return label;
    label->effectStyle = UILabel::Effect::Outline8;
    label->effectColor = Color(0.08f, 0.07f, 0.1f, 1.0f);
    return label;
}

UILabel* Build::Label(BuildParent parent, std::string name, std::string text, int32_t fontSize,
                      int32_t width) {
    auto* l = NewChild(parent, std::move(name))->AddComponent<UILabel>();
    l->set_fontSize(fontSize);
    // With a width of 300 the text wraps at 300 and the label grows in height; with 0 or less both
    // sides follow the text. The text is set last, once the font size and overflow rule that shape
    // it are in place.
    if (width > 0) {
        l->set_width(width);
        l->set_overflowMethod(UILabel::Overflow::ResizeHeight);
    } else {
        l->set_overflowMethod(UILabel::Overflow::ResizeFreely);
    }
    l->set_text(std::move(text));
    return l;
}

UISprite* Build::Sprite(BuildParent parent, std::string name, std::string spriteName, int32_t width,
                        int32_t height, int32_t depth) {
    auto* s = NewChild(parent, std::move(name))->AddComponent<UISprite>();
    s->set_spriteName(std::move(spriteName));
    s->SetDimensions(width, height);
    s->set_depth(depth);
    return s;
}

UITexture* Build::Texture(BuildParent parent, std::string name, int32_t width, int32_t height,
                          int32_t depth) {
    auto* t = NewChild(parent, std::move(name))->AddComponent<UITexture>();
    t->SetDimensions(width, height);
    t->set_depth(depth);
    return t;
}

// Reuses a collider already there. The widget has to be on the object before this call: without
// one the box gets a fixed size, and a widget added later is not tied to it here.
BoxCollider* Build::Collider(BuildParent go) {
    if (!go.go) return nullptr;
    auto* box = go.go->GetComponent<BoxCollider>();
    if (!box) box = go.go->AddComponent<BoxCollider>();
    if (UIWidget* w = go.go->GetComponent<UIWidget>()) {
        w->autoResizeBoxCollider = true;
        // The flag is for later changes of size; this call fits the box to the size the widget has
        // now.
        w->ResizeCollider();
    } else if (box) {
        box->size = {100.0f, 100.0f, 0.0f};
    }
    return box;
}

// The background sprite's object is the button itself and bears the name, while the caption is a
// child. The sprite name is left empty, so the caller chooses the picture. An empty caption makes
// no child, so code that looks for "Label" under such a button finds none.
UIButton* Build::Button(BuildParent parent, std::string name, std::string caption, int32_t width,
                        int32_t height, int32_t depth) {
    UISprite* bg = Sprite(parent, std::move(name), {}, width, height, depth);
    GameObject* go = bg->gameObject();
    Collider(go);
    auto* button = go->AddComponent<UIButton>();
    if (!caption.empty()) Label(go, "Label", std::move(caption))->set_depth(depth + 1);
    return button;
}

UIToggle* Build::Toggle(BuildParent parent, std::string name, int32_t group, bool startsActive, int32_t width,
                        int32_t height, int32_t depth) {
    UISprite* bg = Sprite(parent, std::move(name), {}, width, height, depth);
    GameObject* go = bg->gameObject();
    Collider(go);
    UISprite* check = Sprite(go, "Checkmark", {}, width, height, depth + 1);
    // The toggle comes before the button so its value has flipped when onClick runs.
    auto* toggle = go->AddComponent<UIToggle>();
    toggle->group = group;
    toggle->startsActive = startsActive;
    toggle->activeSprite = Ref<UIWidget>(check);
    // Makes the mark show the starting state at once, opaque when on and fully transparent when
    // off.
    check->set_alpha(startsActive ? 1.0f : 0.0f);
    go->AddComponent<UIButton>();
    return toggle;
}

// The label starts empty and takes the field's full width, with no margin, so long text wraps at
// the background's edges. Its font size is fixed at 20 here; a caller wanting another sets it
// through the input's label.
UIInput* Build::Input(BuildParent parent, std::string name, int32_t width, int32_t height, int32_t depth) {
    UISprite* bg = Sprite(parent, std::move(name), {}, width, height, depth);
    GameObject* go = bg->gameObject();
    Collider(go);
    UILabel* label = Label(go, "Label", {}, 20, width);
    label->set_depth(depth + 1);
    auto* input = go->AddComponent<UIInput>();
    input->label = Ref<UILabel>(label);
    return input;
}

// The grid has no children yet, so this only stores its settings; the cells are added under it
// afterwards.
UIGrid* Build::Grid(BuildParent parent, std::string name, float cellWidth, float cellHeight,
                    int32_t maxPerLine, UIGrid::Arrangement arrangement) {
    auto* g = NewChild(parent, std::move(name))->AddComponent<UIGrid>();
    g->cellWidth = cellWidth;
    g->cellHeight = cellHeight;
    g->maxPerLine = maxPerLine;
    g->arrangement = arrangement;
    return g;
}

UITable* Build::Table(BuildParent parent, std::string name, int32_t columns) {
    auto* t = NewChild(parent, std::move(name))->AddComponent<UITable>();
    t->columns = columns;
    return t;
}

UIScrollView* Build::ScrollView(BuildParent parent, std::string name, int32_t width, int32_t height,
                                UIScrollView::Movement movement, int32_t depth) {
    UIPanel* p = Panel(parent, std::move(name), depth);
    p->clipping = UIPanel::Clipping::SoftClip;
    p->baseClipRegion = {0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    // The scroll view shares the panel's object, where SpringPanel, placed there too, finds both
    // with GetComponent.
    auto* sv = p->gameObject()->AddComponent<UIScrollView>();
    sv->movement = movement;
    return sv;
}

// Gets no collider, unlike Slider, so it shows a value but is not made to be hit.
UIProgressBar* Build::ProgressBar(BuildParent parent, std::string name, int32_t width, int32_t height,
                                  int32_t depth) {
    UISprite* bg = Sprite(parent, std::move(name), {}, width, height, depth);
    UISprite* fg = Sprite(bg, "Foreground", {}, width, height, depth + 1);
    auto* bar = bg->gameObject()->AddComponent<UIProgressBar>();
    bar->backgroundWidget = Ref<UIWidget>(bg);
    bar->foregroundWidget = Ref<UIWidget>(fg);
    // Called once both widgets are assigned, so the update has its parts to work on.
    bar->ForceUpdate();
    return bar;
}

// Only the background gets a collider, so the thumb is not hit by itself. The parts stack by
// depth: with depth 1 the background is at 1, the foreground at 2 and the thumb at 3.
UISlider* Build::Slider(BuildParent parent, std::string name, int32_t width, int32_t height, int32_t depth) {
    UISprite* bg = Sprite(parent, std::move(name), {}, width, height, depth);
    GameObject* go = bg->gameObject();
    Collider(go);
    UISprite* fg = Sprite(go, "Foreground", {}, width, height, depth + 1);
    // The thumb is a square as high as the bar: a slider of 300 by 30 gets one of 30 by 30.
    UISprite* thumb = Sprite(go, "Thumb", {}, height, height, depth + 2);
    auto* slider = go->AddComponent<UISlider>();
    slider->backgroundWidget = Ref<UIWidget>(bg);
    slider->foregroundWidget = Ref<UIWidget>(fg);
    slider->thumb = Ref<Transform>(thumb->transform());
    slider->ForceUpdate();
    return slider;
}

}  // namespace engine::ui
