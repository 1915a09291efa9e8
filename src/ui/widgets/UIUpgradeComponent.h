// The piece gauge of a unit piece: the pieces held after a gain against the pieces the unit's next
// step needs (obtaining it, its next level or its next grade), as a short gauge, a full one or the
// obtainable mark. Summon and shop result rows carry one (UIListItem_Piece). Main thread only.
#pragma once

#include <cstdint>
#include <string>

#include "enums/UnitEnums.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class UILabel;
class UIProgressBar;
}  // namespace engine::ui

class UIUpgradeComponent : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;

    engine::GameObject* obj_Lack = nullptr;
    engine::ui::UIProgressBar* slider_Lack = nullptr;
    engine::ui::UILabel* label_Lack = nullptr;
    engine::GameObject* obj_Full = nullptr;
    engine::ui::UIProgressBar* slider_Full = nullptr;
    engine::ui::UILabel* label_Full = nullptr;
    engine::GameObject* obj_EnableGet = nullptr;

    // A gauge under parent named "com_Slider", all blocks hidden.
    static UIUpgradeComponent* Make(engine::GameObject& parent);

    // The unit's pieces before plus the pieces gained, against the need of its next step: an owned
    // unit of level 1 or more climbs by grades, any other by levels (obtaining at level 0).
    void Set(int32_t unitID, int32_t beforeCount, int32_t addCount);
    // The same for a spell piece: the owned spell's level (0 when not owned) decides the need.
    void SetSpell(int32_t skillID, int32_t beforeCount, int32_t addCount);
    // The full gauge alone, reading "Max".
    void SetMax();
    // Draws a kind: the short gauge for Piece_Lack, the full one for Piece_Full and Level_Max,
    // the obtainable mark alone for Piece_Full_EnableGet, nothing for the others.
    void Set(EUtil::UpGradeSimpleType type, int32_t curPiece, int32_t needPiece);

    // "{pieces}/{need}", or "{pieces}/Max" with no need; and the fill, at most 1.
    static std::string CountText(int32_t curPiece, int32_t needPiece);
    static float Fill(int32_t curPiece, int32_t needPiece);
};
