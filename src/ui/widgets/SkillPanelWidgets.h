// The skill panels of the unit, spell and battle views: a skill's icon, name, frame, type mark,
// description and cost into the widgets a panel has (any may be absent), the small trigger
// widget of a unit skill (UISkillIcon), and the icon textures these draw. Descriptions come from
// state/SkillDescText, so a skill reads the same in every panel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/SkillCommonData.h"
#include "engine/Component.h"
#include "engine/Texture.h"
#include "data/BattleMode.h"

struct SkillData;
struct SkillToolTipData;
class UIImageNumberFont;

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UITexture;
}  // namespace ui
}  // namespace engine

namespace SkillPanelWidgets {

// ---- icon textures (none, logged, for a skill without a row or a missing asset) ----
engine::TexturePtr GetTextureLeaderSkill(int32_t skillId, const SkillData* row = nullptr);
engine::TexturePtr GetTextureUnitSkill(int32_t skillId, const SkillData* row = nullptr);
// "Frame_Card_Red" (enemy), "Frame_Card_Blue" (own team), "Frame_Card" (block), else "".
std::string GetSkillFrameName(const SkillData& row);
engine::TexturePtr GetTextureSkillFrame(const SkillData& row);
// The row's type mark; a skill not held shows its dimmed form ("Type" becomes "Dis").
std::string GetSkillTypeIconName(const SkillData& row, bool isHave);
engine::TexturePtr GetTextureSkillType(const SkillData& row, bool isHave);
engine::TexturePtr GetTurnActionTypeTexture(int32_t actionType);
// The deck symbol's icon (dimmed with "_Dis"); none for ids 0 and 1 and a symbol without a row.
engine::TexturePtr GetSymbolIconTexture(int32_t id, bool dis);
void SetSymbol(engine::ui::UITexture* tex, int32_t id, bool isHave);
// The spell's own icon (the "icon" asset of its IconName), none when nothing loads. The kind of
// view asking does not change the picture.
engine::TexturePtr GetSkillIconTexture(const SkillData& row, int32_t type);

// ---- tooltip rows ----
// The explanations of the ability states the skill applies, add-option states right after their
// owner, in order and without repeats; a state whose explanation has no row adds nothing.
std::vector<SkillToolTipData> GetSkillToolTipDatas(const CommonModel::SkillCommonData* skill);

// ---- panels ----
void SetSkillInfoCommon(EUtil::SkillType type, const SkillData& data, engine::ui::UITexture* icon,
                        engine::ui::UILabel* name, engine::ui::UITexture* frame, engine::ui::UITexture* typeIcon);
// The full description, outside a battle unless isInGame.
void SetSkillDesc(engine::ui::UILabel* desc, const CommonModel::SkillCommonData& skill, bool isInGame);
void SetSkillInfo(EUtil::SkillType type, const CommonModel::SkillCommonData& skill, engine::ui::UITexture* icon,
                  engine::ui::UILabel* name, engine::ui::UILabel* desc, engine::ui::UILabel* ap,
                  engine::ui::UITexture* frame, engine::ui::UITexture* typeIcon, bool isInGame);
// The same with the cost on a sprite-digit widget, centred, without sign marks.
void SetSkillInfoImgaeFont(EUtil::SkillType type, const CommonModel::SkillCommonData& skill,
                           engine::ui::UITexture* icon, engine::ui::UILabel* name, engine::ui::UILabel* desc,
                           UIImageNumberFont* ap, engine::ui::UITexture* frame, engine::ui::UITexture* typeIcon,
                           bool isInGame);

}  // namespace SkillPanelWidgets

// A unit skill's trigger: its icon, its sentence and, unless the skill is passive or a stat
// skill, its turn or second count.
class UISkillIcon : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;

    UIImageNumberFont* uiNumber = nullptr;
    engine::ui::UITexture* tex_actionType = nullptr;
    engine::ui::UILabel* label_actionDesc = nullptr;

    // The widget with its parts, under the parent.
    static UISkillIcon* Make(engine::GameObject& parent);
    void Set(const SkillData& data, qoDB::BattleMode battleMode);
};
