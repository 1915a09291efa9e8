// The premium arena's tier reward popup, the condition row of the formation's condition list, and
// the plain arena screen holder. The reward popup opens empty: its grid and list are the template's.
#pragma once

#include <cstdint>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

class UIHighArenaRewardPopup : public UIPopupBase<UIHighArenaRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIHighArenaRewardPopup"};
    engine::Ref<engine::GameObject> grid_TierReward, sv_TierReward;

    // Opens the popup; the points and tier are not shown.
    static void InitUI(int32_t point, int32_t tier);
    void OnClick_Exit() { Close(); }
};

class UIListItem_ConditionDesc : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Desc;
    engine::Ref<engine::GameObject> go_Check, go_CheckBg;

    void Initialize(const std::string& desc, bool isComplete);
    // The row as the "listitem" template "ListItem_ConditionDesc" makes it.
    static UIListItem_ConditionDesc* Build(engine::GameObject& root);
};

// The shared arena screen: its widgets are the template's and it has no behaviour of its own.
class UICommonArena : public UIPopupBase<UICommonArena> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UICommonArena"};
    int32_t tabIndex = 0;
};
