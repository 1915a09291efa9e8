// Terse construction of widget trees, for template builders and tests:
//
//   engine::Templates::Register("UICommonPopup", [](engine::GameObject& root) {
//       using engine::ui::Build;
//       Build::Panel(root, 10);                          // the screen's own panel
//       Build::Sprite(root, "BG", "popup_bg", 800, 500);
//       auto* desc = Build::Label(root, "desc", "", 24);
//       auto* popup = root.GetComponent<UICommonPopup>();
//       Build::Button(root, "btn_Ok", "OK", popup, &UICommonPopup::OnBtnClick);
//   });
//
// Every object made here is a child of `parent` on its layer, at local zero, scale one.
// Buttons, toggles, inputs and sliders get a BoxCollider that follows their widget's size
// (so they can be hit). The names of the parts made inside a control are given below.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

// A parent given as an object, a reference to one or a component on one.
struct BuildParent {
    GameObject* go;
    BuildParent(GameObject* g) : go(g) {}                                   // NOLINT: implicit on purpose
    BuildParent(GameObject& g) : go(&g) {}                                  // NOLINT
    BuildParent(const Component* c) : go(c ? c->gameObject() : nullptr) {}  // NOLINT
};

class Build {
public:
    static constexpr int32_t kUILayer = 5;

    // A root object: UIRoot (Flexible), UIPanel, on `layer`, with a child "Camera"
    // (orthographic, size 1, clip −10..10, drawing only `layer`, depth cameraDepth) carrying
    // a UICamera. A root at the top of the active scene when parent is null.
    static UIRoot* Root(std::string name = "UI Root", GameObject* parent = nullptr, int32_t layer = kUILayer,
                        float cameraDepth = 1.0f);
    // A plain child object.
    static GameObject* Child(BuildParent parent, std::string name);

    // A UIPanel on parent's own object (not a child).
    static UIPanel* Panel(BuildParent parent, int32_t depth = 0);
    // A child object with a UIPanel.
    static UIPanel* Panel(BuildParent parent, std::string name, int32_t depth = 0);
    // The panel made to draw with the panel around it until its owner gives it a depth of its own
    // (the panels inside a list's cards).
    static UIPanel* FollowingPanel(UIPanel* panel);
    static UIWidget* Widget(BuildParent parent, std::string name, int32_t width = 100, int32_t height = 100,
                            int32_t depth = 0);
    // ResizeFreely unless width is given (> 0; then ResizeHeight at that width).
    static UILabel* Label(BuildParent parent, std::string name, std::string text = {}, int32_t fontSize = 20,
                          int32_t width = 0);
    // A text laid over a picture (a count on an icon, a level on a card): edged in a dark outline,
    // so it reads over whatever colours the picture has under it.
    static UILabel* OverPicture(UILabel* label);
    static UISprite* Sprite(BuildParent parent, std::string name, std::string spriteName = {},
                            int32_t width = 100, int32_t height = 100, int32_t depth = 0);
    static UITexture* Texture(BuildParent parent, std::string name, int32_t width = 100, int32_t height = 100,
                              int32_t depth = 0);

    // A UISprite (the background) with a collider and a UIButton; with a caption, a child
    // label "Label" (depth + 1).
    static UIButton* Button(BuildParent parent, std::string name, std::string caption = {},
                            int32_t width = 160, int32_t height = 60, int32_t depth = 1);
    // The same, its onClick bound to owner's method (skipped once owner is destroyed).
    template <class T, class C>
    static UIButton* Button(BuildParent parent, std::string name, std::string caption, T* owner,
                            void (C::*onClick)(), int32_t width = 160, int32_t height = 60,
                            int32_t depth = 1) {
        UIButton* button = Button(parent, std::move(name), std::move(caption), width, height, depth);
        button->onClick.push_back({owner, onClick});
        return button;
    }
    // The same for a handler that is told which button was pressed (its object).
    template <class T, class C>
    static UIButton* Button(BuildParent parent, std::string name, std::string caption, T* owner,
                            void (C::*onClick)(GameObject* pressed), int32_t width = 160, int32_t height = 60,
                            int32_t depth = 1) {
        UIButton* button = Button(parent, std::move(name), std::move(caption), width, height, depth);
        Ref<GameObject> pressed(button->gameObject());
        button->onClick.push_back({owner, [owner, onClick, pressed] { (owner->*onClick)(pressed.get()); }});
        return button;
    }
    // A background sprite with a collider, a UIButton and a UIToggle whose activeSprite is
    // the child sprite "Checkmark" (depth + 1).
    static UIToggle* Toggle(BuildParent parent, std::string name, int32_t group = 0,
                            bool startsActive = false, int32_t width = 60, int32_t height = 60,
                            int32_t depth = 1);
    // The same, its onChange bound to owner's method.
    template <class T, class C>
    static UIToggle* Toggle(BuildParent parent, std::string name, T* owner, void (C::*onChange)(),
                            int32_t group = 0, bool startsActive = false, int32_t width = 60,
                            int32_t height = 60, int32_t depth = 1) {
        UIToggle* toggle = Toggle(parent, std::move(name), group, startsActive, width, height, depth);
        toggle->onChange.push_back({owner, onChange});
        return toggle;
    }
    // A background sprite with a collider and a UIInput whose label is the child "Label"
    // (depth + 1, ResizeHeight at the field's width).
    static UIInput* Input(BuildParent parent, std::string name, int32_t width = 300, int32_t height = 60,
                          int32_t depth = 1);
    static UIGrid* Grid(BuildParent parent, std::string name, float cellWidth, float cellHeight,
                        int32_t maxPerLine = 0,
                        UIGrid::Arrangement arrangement = UIGrid::Arrangement::Horizontal);
    static UITable* Table(BuildParent parent, std::string name, int32_t columns = 0);
    // A child with a soft-clipping UIPanel of that size (depth) and a UIScrollView; the
    // content goes under it (often a grid).
    static UIScrollView* ScrollView(BuildParent parent, std::string name, int32_t width, int32_t height,
                                    UIScrollView::Movement movement = UIScrollView::Movement::Vertical,
                                    int32_t depth = 1);
    // A background sprite and a child sprite "Foreground" (depth + 1), with a UIProgressBar.
    static UIProgressBar* ProgressBar(BuildParent parent, std::string name, int32_t width = 300,
                                      int32_t height = 30, int32_t depth = 1);
    // A progress bar with a collider and a child sprite "Thumb" (depth + 2), as a UISlider.
    static UISlider* Slider(BuildParent parent, std::string name, int32_t width = 300, int32_t height = 30,
                            int32_t depth = 1);

    // Sets c's local position and answers c, so a control is made and placed in one line.
    template <class C>
    static C* At(C* c, Vector3 localPosition) {
        if (c) c->transform()->set_localPosition(localPosition);
        return c;
    }

    // A BoxCollider that follows the widget on go (sized to 100 x 100 when there is none).
    static BoxCollider* Collider(BuildParent go);
};

}  // namespace engine::ui
