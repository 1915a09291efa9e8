// The pop-up card that describes one unit while the player holds a finger on it: name, one of its
// skills (cycling through its skills on every new open of the same unit), maximum HP and AP, and
// its current buffs and debuffs with the turns they have left. Opened 0.3 s after the press, so
// a quick release opens nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/hud/BattlePanel.h"
#include "data/SkillDataBase.h"
#include "engine/Routine.h"

namespace BattleCommon {
class BattleUnitInfo;
class SkillCommonData;
class UnitAbStateInfo;
}  // namespace BattleCommon
namespace engine::ui {
class UILabel;
class UISprite;
class UITexture;
}  // namespace engine::ui
namespace qoDB {
class FreeBattle_UnitInfo;
}
class Item_RestMark;
class UIListItem_Stat;
class UIListItem_BuffInfo;
class UITooltips;

class UIUnit_Info : public BattlePanel<UIUnit_Info> {
public:
    static constexpr BattlePanelTemplate Template{"battle", "UIUnit_Info", BattlePanelParent::BattleCamera};
    static constexpr float kWaitTime = 0.3f;

    // One ability state as the unit model's tables name it.
    struct BuffRow {
        std::string iconName;
        int32_t buffType = 0;  // BattleCommon::Skill::BuffType
        int32_t leftDuration = 0;
        std::string detail;
    };

    engine::GameObject* body = nullptr;
    engine::ui::UILabel* label_UnitName = nullptr;
    engine::ui::UILabel* label_SkillName = nullptr;
    engine::ui::UILabel* label_UnitDesc = nullptr;
    // The shown skill's trigger: its counter kind and value.
    engine::ui::UILabel* label_SkillTurnDesc = nullptr;
    // The card's back, frame and the inner frame around the description, lengthened with it.
    engine::ui::UISprite* sprite_BG = nullptr;
    engine::ui::UISprite* sprite_Frame = nullptr;
    engine::ui::UISprite* sprite_InFrame = nullptr;
    // Their heights and the state rows' y as the template has them.
    int32_t sprite_frameHeight = 0, sprite_BGHeight = 0, sprite_inframeHeight = 0;
    float gridPosY = 0;
    engine::ui::UITexture* texure_JobMark = nullptr;
    std::string jobMarkName;
    engine::ui::UISprite* sprite_Grade = nullptr;
    engine::ui::UISprite* sprite_Rarity = nullptr;
    // The skill's grade gauge.
    engine::ui::UISprite* gGrade = nullptr;
    Item_RestMark* item_RestMark = nullptr;
    // The shown skill's icon and its name.
    engine::ui::UITexture* texture_SkillIcon = nullptr;
    std::string skillIconName;
    engine::GameObject* grid_ListItemBuff = nullptr;
    // The parents of the skill's tooltip on either side of the card, and the tooltip itself.
    engine::GameObject* tr_Tooltip_Left = nullptr;
    engine::GameObject* tr_Tooltip_Right = nullptr;
    UITooltips* tooltip = nullptr;
    std::vector<engine::GameObject*> _listBuffInfo;
    UIListItem_Stat* HpStat = nullptr;
    UIListItem_Stat* ApStat = nullptr;
    float addPosX = 20, addDownY = 10, addUpY = -10, addBuffY = 30, maxY = 200;
    bool _active = false;
    bool OnPopup = false;
    int32_t showIndex = 0;
    int32_t shownSkillID = 0;

    // isDelay: open after kWaitTime (every turn-battle caller); a hide before then opens nothing.
    // The card lists the unit's current ability states (BuffRowsOf).
    static void SetActive(bool active, const BattleCommon::BattleUnitInfo* unit, bool isDelay);
    // The real-time battle's variant (the mayhem arena's unit list): placed by the touch, no buffs.
    static void SetActive(bool active, const qoDB::FreeBattle_UnitInfo& unit, bool isDelay);
    void WaitAndOpen();
    // The tutorial lifts the open panel above its overlay's dialogue.
    void TutorialAddPosY(float addPosY);
    // The tutorial's highlight: true puts the panel (and its tooltip) on the sorting layer
    // "UIPopupUpUP" above the tutorial's overlay and sets changeTutoLayer; false puts the panel on
    // "UIPopupBase", the tooltip on "UIUp", and clears it.
    void ClassDepthChange(bool isChange);
    bool changeTutoLayer = false;
    bool Shown() const;
    // The panel's offset from the unit's icon by the unit's block (1-based) on a board W wide.
    static engine::Vector2 Offset(int32_t pos, int32_t blocksPerLine, float frameWidth, float frameHeight,
                                  float addPosX, float addDownY, float addUpY);
    void SetPosition(const BattleCommon::BattleUnitInfo* unit);
    void InitInfo(const BattleCommon::BattleUnitInfo* unit);
    void InitInfo(const qoDB::FreeBattle_UnitInfo& unit);
    // Beside the side list the touch is on: right of the own side's, left of the enemy's; at the
    // centre while the block panel is open.
    void SetPositionMayhem();
    // The mayhem arena's side lists, beside which the panel stands (recorded as they are built):
    // their root and each side's toggle.
    static inline engine::Ref<engine::GameObject> mayhemSides, mayhemMyAnchor, mayhemEnemyAnchor;
    // The job mark of an attack-type row id ("Icon_Job_Leader" for none).
    void SetChType(int32_t jobType);
    // The unit's name (by its row's name id) and grade stars.
    void SetChInfo(const std::string& nameId, int32_t grade);
    // The shown skill's icon (skillIconName); a missing one is logged.
    void ShowSkillIcon();
    void SetRarity(int32_t rarity);
    // The trigger text, the rest mark and the grade gauge of the shown skill (by the client's row).
    void SetSkillTurn(int32_t skillId, bool realTime, int32_t grade);
    // Lengthens the back, frame and inner frame to a description taller than the inner frame (the
    // state rows move down with the frame's foot); a short one gets the template's sizes back.
    void FitFrame();
    void SetStat(int64_t maxHP, int32_t maxAP, int32_t attackDirection);
    void SetBuffInfo(const std::vector<BuffRow>& buffs);
    // The rows of the unit's current ability states, in its order: the client's row icon, the
    // turns left at the given battle turn and the value's text (revised in the PvP modes whose
    // stats are revised); none for an Etc state or one without an icon.
    static std::vector<BuffRow> BuffRowsOf(const BattleCommon::BattleUnitInfo& unit, int32_t currentTurn,
                                           ::GameMode mode);
    void Init();
    void Clear();

    using AbStates = std::vector<std::shared_ptr<BattleCommon::UnitAbStateInfo>>;
    // The tooltip rows of a skill's ability states (with their add-option groups' states right
    // after each), then of the given current states, each row once; empty when there is nothing.
    static std::vector<SkillToolTipData> GetSkillToolTipDatas_T(const BattleCommon::SkillCommonData* skill,
                                                     const AbStates* current);
    // Clears both sides and builds the tooltip two frames later on the chosen side.
    void SetTooltip(std::shared_ptr<const BattleCommon::SkillCommonData> skill, AbStates current, bool left);
    engine::Routine TooltipProc(std::shared_ptr<const BattleCommon::SkillCommonData> skill, AbStates current, bool left);

private:
    void ClearTooltips();
    const BattleCommon::BattleUnitInfo* _unit = nullptr;
    engine::Coroutine tooltipRoutine;
};
