// A short raid-story caption: its label fades in and the popup closes itself after its life time.
// Nothing in the client opens it; it opens through the popup base. Main thread only.
#pragma once

#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine {
class GameObject;
}

class UIRaidStoryPopup : public UIPopupBase<UIRaidStoryPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIRaidStoryPopup"};

    engine::Ref<engine::GameObject> tObjSprite;  // authored; not driven by code
    engine::Ref<engine::GameObject> tObjLabel;   // the caption with its alpha tweens
    float m_fTime_cur = 0.0f;                    // seconds shown so far
    float m_fLifeTime = 1.5f;                    // seconds to stay

    void Init();
    void OnStartAfter() override;
    void OnFUpdate(float deltaTime) override;
};
