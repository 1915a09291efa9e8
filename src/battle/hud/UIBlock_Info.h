// The pop-up that names and describes a special block, placed by the block's id; with the trap
// description panel and the trap number over a block, which no battle flow opens.
#pragma once

#include <string>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "engine/Math.h"

namespace engine::ui {
class UILabel;
}

class UIBlock_Info : public BattlePanel<UIBlock_Info> {
public:
    static constexpr BattlePanelTemplate Template{"battle", "UIBlock_Info", BattlePanelParent::BattleCamera};

    engine::ui::UILabel* label_SkillName = nullptr;
    engine::ui::UILabel* label_SkillDesc = nullptr;
    // Where the pop-up stands for each block id (entry id − 1).
    std::vector<engine::Vector2> position;

    // Shows (filled for the block) or hides the pop-up; it is not destroyed.
    static void SetActive(bool active, int32_t blockID, const std::string& name, const std::string& desc);
    void UiInit(int32_t blockID, const std::string& name, const std::string& desc);
    void SetPosition(int32_t blockID);
};

class UIBattleTrapInfo : public BattlePanel<UIBattleTrapInfo> {
public:
    static UIBattleTrapInfo* Inst() { return nullptr; }
    static void SetActive(bool active);
    void InitInfo() {}
};

class UITrapNum : public engine::MonoBehaviour {
public:
    engine::ui::UILabel* lbl_TrapNum = nullptr;
    // Shows the text over the block node, projected from the camera of the block's layer to the
    // camera of the number's layer.
    void UiInit(const std::string& text, engine::GameObject* block);
};
