// The boss entrance banners: a screen made from a template of the category "direction", named by
// the boss (or the Mammon entrance), closed by the last step of the battle's start sequence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
}

class UIRaid_Enter_Direction : public UIPopupBase<UIRaid_Enter_Direction> {
public:
    static constexpr UIPopupAttribute Attribute{"direction", "UIRaid_Enter_Direction"};

    engine::ui::UILabel* label_Name = nullptr;
    engine::ui::UILabel* label_SubName = nullptr;

    // "UIRaid_Enter_Direction" below boss index 2, else that name + "_0" + the index's digits.
    static std::string TemplateName(int32_t bossIndex);
    static engine::GameObject* On(int32_t bossIndex);
    static engine::GameObject* MammonOn();

private:
    static engine::GameObject* Open(std::string_view templateName);
};
