// The relation arena's result panel (both players, the score, the winner) and one player's side
// of it: the win mark, the nickname, the deck symbol and the deck's unit icons (spare slots
// hidden).
#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"

namespace BattleCommon {
struct BattleUserStartInfo;
}
namespace qoDB {
class StageCompleteInfo;
}
namespace engine::ui {
class UILabel;
class UITexture;
}  // namespace engine::ui

class UIBattleResult_RelationArenaUserCom : public engine::MonoBehaviour {
public:
    static constexpr int kCharSlots = 5;

    engine::Ref<engine::GameObject> obj_Win;
    engine::Ref<engine::ui::UILabel> label_UserName;
    engine::Ref<engine::ui::UITexture> tex_Symbol;
    std::vector<engine::Ref<engine::GameObject>> obj_CharIcon;
    std::vector<engine::Ref<engine::ui::UITexture>> tex_CharIcon;
    // The icon names the slots show (empty where a slot kept its texture).
    std::vector<std::string> charIconNames;

    // Built under panel as "<side>" with the flat names "<side>_Win" and "<side>_Name" beside it;
    // x is the side's centre.
    static UIBattleResult_RelationArenaUserCom* Build(engine::GameObject* panel, const std::string& side, float x);
    void SetData(const BattleCommon::BattleUserStartInfo& startInfo);
    // The large icon of a deck unit: its costume's when it wears one, else its own, with "_L";
    // empty when neither row names one.
    static std::string CharIconName(int32_t unitId, int32_t costumeId);
};

class UIBattleResult_RelationArenaCom : public engine::MonoBehaviour {
public:
    engine::Ref<UIBattleResult_RelationArenaUserCom> myData;
    engine::Ref<UIBattleResult_RelationArenaUserCom> enemyData;
    engine::Ref<engine::ui::UILabel> label_Score;
    engine::Ref<engine::GameObject> obj_Draw;

    // Built on panel: the player's side on the left, the score between, the other's on the right.
    static UIBattleResult_RelationArenaCom* Build(engine::GameObject* panel);
    // The winner's mark (a draw's otherwise), "my:enemy" scores and both sides' players; nothing
    // without the battle's descriptor.
    void SetInfo(const qoDB::StageCompleteInfo& info);
};
