// GlobalNotice: the top banner that shows one line of text for 1.5 seconds, its backing sprite
// scaling and fading in. A second Init while it shows starts its time and tweens again.
#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"

class GlobalNotice : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> tObjSprite;  // a sprite with a scale and an alpha tween
    engine::Ref<engine::GameObject> tObjLabel;   // a label; alpha tweens among its children
    float m_fTime_cur = 0.0f;
    float m_fLifeTime = 1.5f;

    void Init(std::string_view desc);
    void FixedUpdate() override;
};
