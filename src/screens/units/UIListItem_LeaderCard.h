// The leader model card ("listitem/ListItem_LeaderCard"): a leader's model under its holder on the
// portrait layer, its attack and health with its equipment, and its level stars. No screen lists
// leaders on it yet; it is kept ready for one. The engine has no render targets, so the render
// texture stays empty and the model stands under the holder. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class UITexture;
}  // namespace ui
}  // namespace engine

namespace qoDB {
class Unitinfo;
}

class UIImageNumberFont;

class UIListItem_LeaderCard : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_LeaderCard";

    engine::Ref<engine::GameObject> btn_Leader, CharPosition;
    engine::Ref<engine::ui::UITexture> tex_LeaderRender;
    engine::Ref<UIImageNumberFont> APLabel, HPLabel, RPLabel;
    // Star i stands for level i + 1.
    std::vector<engine::Ref<engine::GameObject>> Grades;

    static UIListItem_LeaderCard* Make(engine::GameObject* parent);
    // The leader's model, values and stars; a tap calls onClick. isMy and bCostume change nothing
    // shown. A leader without a model logs "Not Find Mesh => " with its name and shows nothing more.
    void UiInit(const std::shared_ptr<qoDB::Unitinfo>& leader, bool isMy, std::function<void()> onClick,
                bool bCostume);
    void SetGrade(int32_t grade);
};
