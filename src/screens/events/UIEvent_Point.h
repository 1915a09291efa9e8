// The page points under a banner carousel: one "on" point per page over its unlit twin. A
// carousel keeps one row per page count and lights the point of the page in front. Main thread
// only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

class UIEvent_Point : public engine::MonoBehaviour {
public:
    // How a carousel draws its points: the unlit and lit sprites, their size, the distance
    // between two points and the unlit point's depth (the lit one lies just above).
    struct Look {
        const char* offSprite;
        const char* onSprite;
        int32_t size;
        float spacing;
        int32_t depth;
    };

    // One lit point per page, in page order.
    std::vector<engine::Ref<engine::GameObject>> onSprite;

    // A hidden row of `count` points, centred, under parent.
    static UIEvent_Point* Make(engine::GameObject& parent, const std::string& name, int32_t count, const Look& look);
    // The point of that page lit, every other point unlit.
    void Select(int32_t index);
};
