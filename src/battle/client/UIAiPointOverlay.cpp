/*
 * Draws the battle AI's scores over the board, one text label for each of 25 blocks.
 * TestCommandPointOn builds the labels and files them by block id; until then the Show methods
 * find no label and change nothing. Each Show method composes a text and passes it through Set,
 * which picks the colour by kind: green for moves, yellow for skills, blue for attacks and red for
 * the final choice.
 */
#include "battle/client/UIAiPointOverlay.h"

#include <string>

#include "battle/rules/BattleBlockInfo.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/BattleUserInfo.h"
#include "battle/client/TestMode.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"

using engine::Color;
using engine::GameObject;
using engine::ui::UILabel;
using engine::ui::UITools;

namespace {

enum Tint { White, Green, Yellow, Blue, Red };

Color TintColor(int which) {
    switch (which) {
        case Green:
            return Color::green();
        case Yellow:
            return Color::yellow();
        case Blue:
            return Color::blue();
        case Red:
            return Color::red();
        default:
            return Color::white();
    }
}

// std::to_string gives six decimals, so 12.500000 becomes "12.5" and 3.000000 becomes "3".
// Stripping ends at the point, which keeps the zeros of a whole number: 100.000000 becomes "100".
std::string Decimal(float point) {
    std::string text = std::to_string(point);
    // Trailing zeros of the fixed form say nothing.
    while (text.find('.') != std::string::npos && (text.back() == '0' || text.back() == '.')) {
        const bool dot = text.back() == '.';
        text.pop_back();
        if (dot) break;
    }
    return text;
}

// Only the first "{0}" is replaced: "[{0}]:atk" with index 3 gives "[3]:atk". A format without it
// comes back unchanged.
std::string Indexed(const char* format, int32_t index) {
    std::string text = format;
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(index));
    return text;
}

// Yields 0 when there is no unit or no current info. Labels are numbered from 1, so Set ignores
// that id.
int32_t BlockOf(const BattleCommon::BattleUnitInfo* unit) {
    return unit && unit->CurrentInfo ? unit->CurrentInfo->Pos() : 0;
}

// The score label of a block, of the "listitem" group.
constexpr const char* kPointLabel = "listitem/ListItem_AIPointLabel";

// Registers the label template during static initialisation, through the initialiser's side
// effect; the constant itself is never read.
[[maybe_unused]] const bool kPointLabelTemplate = [] {
    engine::Templates::Register(kPointLabel, [](GameObject& root) { root.AddComponent<UILabel>(); });
    return true;
}();

}  // namespace

void UIAiPointOverlay::Start() {
    if (TestMode::AiCommandLog) TestCommandPointOn();
}

// Without the parent object nothing happens, and the trace switch stays as it was. Otherwise
// showing the labels also turns the written AI trace on.
void UIAiPointOverlay::TestCommandPointOn() {
    if (!gCommandPointLabel) return;
    TestMode::AiCommandLog = true;
    CommandLabelList.clear();
    static constexpr float kX[] = {-50, 200, 400, 600, 850};
    static constexpr float kY[] = {260, 955, 810, 645, 455};  // by block id mod 5
    for (int32_t k = 1; k <= 25; ++k) {
        GameObject* go = UITools::AddChildFromTemplate(gCommandPointLabel, kPointLabel);
        // When the template yields no object, a bare child with a label takes its place, so every
        // block id still gets an entry.
        if (!go) {
            go = UITools::AddChild(gCommandPointLabel, "ListItem_AIPointLabel");
            go->AddComponent<UILabel>();
        }
        go->set_name("UCommand : " + std::to_string(k));
        // Ids run down columns of five. Block 7 takes column (7 - 1) / 5 = 1, x 200, and row 7 % 5
        // = 2, y 810; block 5 takes column 0 and row 0, the lowest y of 260.
        go->transform()->set_localPosition({kX[(k - 1) / 5], kY[k % 5], 0});
        UILabel* label = go->GetComponent<UILabel>();
        if (!label) label = go->AddComponent<UILabel>();
        label->set_text("0");
        CommandLabelList[k] = label;
    }
}

UILabel* UIAiPointOverlay::Label(int32_t blockID) const {
    const auto it = CommandLabelList.find(blockID);
    return it == CommandLabelList.end() ? nullptr : it->second;
}

void UIAiPointOverlay::Set(int32_t blockID, const std::string& text, int which) {
    if (UILabel* label = Label(blockID)) {
        label->set_text(text);
        label->set_color(TintColor(which));
    }
}

// Set changes only the label objects, not the list, so calling it while iterating is fine.
void UIAiPointOverlay::ResetBlockPoint() {
    for (const auto& [id, label] : CommandLabelList) Set(id, "0", White);
}

void UIAiPointOverlay::ShowCommandUnit(int32_t blockID) {
    Set(blockID, "check Unit", White);
}

void UIAiPointOverlay::ShowMoveBlockPoint(int32_t index, float point, int32_t blockID) {
    Set(blockID, Indexed("[{0}]:mv\n", index) + Decimal(point), Green);
}

void UIAiPointOverlay::ShowSkillBlockPoint(int32_t index, float point, int32_t blockID) {
    Set(blockID, Indexed("[{0}]:skill\n", index) + Decimal(point), Yellow);
}

// The writes run in order, so where ids coincide the later text wins: with attack block 4, move
// block 4 and target block 9, block 4 ends up showing "amv". Only the target carries the score.
void UIAiPointOverlay::ShowAtkBlockPoint(int32_t index, float point, int32_t attackBlockID,
                                         int32_t moveBlockID, int32_t targetBlockID) {
    Set(attackBlockID, Indexed("[{0}]:atk", index), Blue);
    Set(moveBlockID, Indexed("[{0}]:amv", index), Blue);
    Set(targetBlockID, Indexed("[{0}]:atarget\n", index) + Decimal(point), Blue);
}

// The command's dynamic type selects the text; null or another kind of command draws nothing. An
// attack without a move block still marks its target.
void UIAiPointOverlay::ShowFinBlockPoint(const BattleCommon::AICommand* command) {
    using namespace BattleCommon;
    if (!command) return;
    const std::string point = Decimal(command->PriorityPoint());
    if (const auto* move = dynamic_cast<const AIMoveCommand*>(command)) {
        if (move->moveBlock) Set(move->moveBlock->ID, "[bestCom]\nmv\n" + point, Red);
    } else if (const auto* card = dynamic_cast<const AIUserSkillCommand*>(command)) {
        if (card->targetBlock) Set(card->targetBlock->ID, "[bestCom]\nskill\n" + point, Red);
    } else if (const auto* attack = dynamic_cast<const AIAttackCommand*>(command)) {
        if (attack->moveBlock) Set(attack->moveBlock->ID, "[bestCom]\namv", Red);
        Set(BlockOf(attack->attackedUnit), "[bestCom]\nat\n" + point, Red);
    }
}
