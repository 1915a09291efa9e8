// The spell-symbol presentation: a tutorial shows the symbol the player now holds with the spells
// that come with it; its next button closes it once touching is allowed (at once, or after
// Duration seconds). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UITexture;
}

class UIDirection_Spell : public UIPopupBase<UIDirection_Spell> {
public:
    static constexpr UIPopupAttribute Attribute{"direction", "UIDirection_Spell"};
    static constexpr size_t kSkillIcons = 4;

    engine::Ref<engine::GameObject> obj_BtnNext;
    engine::ui::UITexture* Icon_Symbol = nullptr;
    engine::ui::UITexture* Icon_MoveSymbol = nullptr;
    std::array<engine::ui::UITexture*, kSkillIcons> Icon_Skill{};
    float Duration = 2.5f;
    bool touchEnable = false;

    static void InitUI(int32_t symbolId, const std::vector<int32_t>& skillIds, bool touchAtOnce);
    void Initialize(int32_t symbolId, const std::vector<int32_t>& skillIds, bool touchAtOnce);
    void OnTouchEnable() { touchEnable = true; }
    void OnClick_Next();

protected:
    void OnDestroyAfter() override;

private:
    engine::Routine TouchLater();
};
