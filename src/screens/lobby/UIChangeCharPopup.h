// The portrait grid of the own profile: the player's units and costumes, rarest first (costumes
// count as legends), the current portrait selected; saving sends the choice with
// "lobby:portraitChange", whose reply shows it on the HUD and the open profile.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <vector>

#include "enums/UnitEnums.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

// One portrait of the grid.
class UIListItem_Ch_Info : public engine::MonoBehaviour {
public:
    int32_t id = 0;
    engine::Ref<engine::ui::UITexture> tex_Portrait;
    engine::Ref<engine::GameObject> obj_Select;

    void init(int32_t selectId, int32_t entryId);
    void SetSelect(bool on);
    // The player's own card in a ranking: a tap asks for the player's own profile as the premium
    // arena shows it (slot mode 90).
    void OnClick_UserProfile();
};

class UIChangeCharPopup : public UIPopupBase<UIChangeCharPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIChangeCharPopup"};

    struct CaricData {
        int32_t ID = 0;
        EUtil::Rarity Rarity = EUtil::Rarity::None;
    };

    engine::Ref<engine::ui::UIGrid> uGrid;
    std::vector<CaricData> unitlist;
    int32_t SelectUnitId = -1;

    // The owned units with a unit row, then the costumes (as legends), rarest first, equal
    // rarities in that order.
    static std::vector<CaricData> Entries();

    void InitData();
    engine::Routine SetupUnitIcon();
    void OnItemUpdate(UIListItem_Ch_Info& row, size_t index);
    void OnClick_Icon(engine::GameObject* pressed);
    void OnClick_Save();
    void OnClick_Exit() { SetActive(false); }
    std::vector<UIListItem_Ch_Info*> Rows() const;

protected:
    void OnStartAfter() override;
    void OnDisableAfter() override;
};
