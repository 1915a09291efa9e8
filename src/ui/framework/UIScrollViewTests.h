// Development components that fill a list to try it out: UIScrollView3Test gives its list its own
// row template and count, UIScrollViewTest does the same for a UIScrollView2. No screen builds
// them. Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"

class UIScrollView2;
class UIScrollView3;
namespace engine {
class GameObject;
}

class UIScrollView3Test : public engine::MonoBehaviour {
public:
    engine::Ref<UIScrollView3> scroller;
    int32_t count = 0;
    std::string rowTemplate;  // the engine template of a row

    void Start() override;
};

class UIScrollViewTest : public engine::MonoBehaviour {
public:
    engine::Ref<UIScrollView2> pView;
    int32_t count = 0;
    engine::Ref<engine::GameObject> rowTemplate;

    void Start() override;
};
