// The new-spell presentation: the lobby step of an obtained spell shows the spell on a large card
// with its level-1 description over the lobby's dark backdrop; closing it ends the step.
// Main thread only.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "screens/lobby/UILobbyEventPopupBase.h"

namespace engine::ui {
class UILabel;
}
class UIListItem_SkillCard_L;

// On the presentation's animation: its end lights the lobby's spell-obtained effect.
class UIDirection_SpellAniCom : public engine::MonoBehaviour {
public:
    // The presentation's animation clip, whose last event calls OnAnimation_End.
    static constexpr const char* kClip = "UIDirection_Skillnew";
    static constexpr float kClipLength = 1.0f;

    void OnAnimation_End();
};

class UIDirection_Skillnew : public UILobbyEventPopupBase<UIDirection_Skillnew> {
public:
    static constexpr UIPopupAttribute Attribute{"direction", "UIDirection_Skillnew"};

    engine::Ref<engine::GameObject> tr_SpellCard;
    engine::Ref<engine::ui::UILabel> label_SkillDesc;
    engine::Ref<UIListItem_SkillCard_L> card;

    void Initialize(int32_t skillId);
    void OnClick_Exit();

protected:
    void OnDisableAfter() override;
};
