// The emoticon picker of the battle: a grid of word emoticons and one of picture emoticons from
// the emoticon table; choosing one closes the picker and sends it through the battle's emoticon
// controller.
#pragma once

#include <vector>

#include "battle/hud/BattlePanel.h"
#include "data/EmoticonDataBase.h"

class UIEmoticonSelectPopup : public BattlePanel<UIEmoticonSelectPopup> {
public:
    static constexpr BattlePanelTemplate Template{"battle", "UIEmoticonSelectPopup", BattlePanelParent::BattleCamera};

    engine::GameObject* grid_Text = nullptr;
    engine::GameObject* grid_Emoticon = nullptr;

    // true opens the picker and builds its lists; false closes and destroys it.
    static void SetActive(bool bActive);
    void InitList();
    void OnClick_Exit() { SetActive(false); }
    void OnClick_Emoticon(const EmoticonData& data);
};
