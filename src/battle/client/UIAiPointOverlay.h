// The battle AI's point overlay: a label on each of the 25 board blocks showing the priority
// points of the AI's candidates. A development aid: it is built only while the AI log switch
// (TestMode::AiCommandLog) is on, and it never changes what the AI decides.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "battle/rules/BattleAIController.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
}
}  // namespace engine

class UIAiPointOverlay : public BattleCommon::IAiPointOverlay {
public:
    // parent: the HUD node the labels go under (gCommandPointLabel); may be null.
    explicit UIAiPointOverlay(engine::GameObject* parent) : gCommandPointLabel(parent) {}

    // The HUD's start: the labels are built when the AI log switch is on.
    void Start();
    // Builds the labels and turns the AI log switch on; nothing without a parent node.
    void TestCommandPointOn();
    // Leaves the labels as they are.
    void TestCommandPointOff() {}

    void ResetBlockPoint() override;
    void ShowCommandUnit(int32_t blockID) override;
    void ShowMoveBlockPoint(int32_t index, float point, int32_t blockID) override;
    void ShowSkillBlockPoint(int32_t index, float point, int32_t blockID) override;
    void ShowAtkBlockPoint(int32_t index, float point, int32_t attackBlockID, int32_t moveBlockID,
                           int32_t targetBlockID) override;
    void ShowFinBlockPoint(const BattleCommon::AICommand* command) override;

    // The label of a block, or null.
    engine::ui::UILabel* Label(int32_t blockID) const;

private:
    void Set(int32_t blockID, const std::string& text, int which);

    engine::GameObject* gCommandPointLabel = nullptr;
    std::map<int32_t, engine::ui::UILabel*> CommandLabelList;
};
