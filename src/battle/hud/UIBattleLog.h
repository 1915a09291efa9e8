// The battle HUD's scrolling log: one row per record of the board's battle log (the one list of
// records, written by the commands), newest at the bottom, the player's rows on one side and the
// enemy's on the other. Opened from the option bar; while it is open new records and their
// details appear as they are written and the view follows the newest row unless the stick
// toggle says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BattleLog.h"
#include "battle/hud/BattlePanel.h"
#include "data/SkillDataBase.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "ui/widgets/UIImageNumberFont.h"

namespace BattleClient {

// Row sizes: the attack row's background and selection heights by its number of details, and
// the heights of a skill row and a trap row by lines and icons with and without an amount.
engine::Vector2 AttackRowHeights(int32_t details);
int32_t SkillRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount);
int32_t TrapRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount);
// The stat icon of a skill type, by its stat class (HPDown 1, HPUp 2, AP 3, RP 5, SP 7,
// SkillCard 8; any other none).
std::string GetIconType(int32_t skillType);
// The art, skill and name of a unit a log record names: its portrait's icon name ("_S" added;
// empty without an icon), the skill row of its attack (isAttack) or of its unit skill, and its
// name key. A monster by its monster row (unitID); a player's unit by its battle state
// (unitGameID, the origin id), none once the battle has no such unit.
struct LogChAsset {
    std::string texture;
    std::optional<::SkillData> skill;
    std::string nameKey;
};
std::optional<LogChAsset> GetLogChAsset(bool isMonster, int32_t unitGameID, int32_t unitID, bool isAttack);
// A skill name on one line: every two-character "\n" sequence removed.
std::string OneLineName(std::string_view name);

// An attack or counter-attack row: the record it shows (its halves, texts and details are built
// by the log as for every sided row).
class UIListItem_Log_Type01 : public engine::MonoBehaviour {
public:
    const LogAttackActionInfo* LogInfo = nullptr;
};

// The parts of a skill row (leader skill, unit skill, buff block, magnetic field): each half has
// its text, its background and selection background, and a table of detail lines.
class UIListItem_Log_Type02 : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> gEnemy, gMy;
    engine::Ref<engine::ui::UILabel> uEnemyText, uMyText;
    engine::Ref<engine::ui::UISprite> Enemybg, Enemyselectbg, Mybg, Myselectbg;
    engine::Ref<engine::ui::UITable> EnemyTable, MyTable;
    const LogSkillActionInfo* LogInfo = nullptr;
    const LogBuffBlockActionInfo* LogBuffBlock = nullptr;
};

// A trap row: one detail line per trap that went off, over one background.
class UIListItem_Log_Type03 : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITable> uTable;
    engine::Ref<engine::ui::UISprite> uBG;
};

// A unit icon with an amount under a detail line.
class UIListItem_LogCh_Type01 : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> Chtex, Icon_log;
    engine::Ref<engine::GameObject> Stat;
    engine::Ref<engine::ui::UISprite> Icon_stat;
    engine::Ref<UIImageNumberFont> Label_stat;
};

// A detail line: its text and its unit icons, without amount (uGrid3) and with one (uGrid1).
class UIListItem_LogCh_Type02 : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> uText;
    engine::Ref<engine::ui::UIGrid> uGrid3, uGrid1;
    int32_t OriginID = 0;  // the id of the detail entry the line belongs to
};

// A unit icon without an amount under a detail line.
class UIListItem_LogCh_Type03 : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> uTex, uLogIcon;
};

class UIBattleLog : public BattlePanel<UIBattleLog>, public IBattleLogPanel {
public:
    static constexpr bool kKeepWhenHidden = true;

    struct LogListItemObject {
        const LogInfo* Info = nullptr;
        engine::Ref<engine::GameObject> g;
    };

    engine::Ref<engine::GameObject> BattleLog;
    engine::Ref<engine::ui::UIScrollView> pView;
    engine::Ref<engine::ui::UITable> pTable;
    engine::Vector3 vPos;
    // Where the unit and skill information panels open for a held row.
    engine::Ref<engine::GameObject> tSkillCardPoint, tUnitCardPoint;
    bool isPress = false;
    bool isStick = true;
    std::vector<LogListItemObject> LogListItemObjects;

    static UIBattleLog* Build(engine::GameObject& parent);
    // Shows or hides the log's visible root (rebuilding the rows when shown).
    static void SetBattleLogActive(bool active);
    static bool GetActive();

    void OnBtnClose();
    void SetStick();
    void Setting();
    void SetPos();
    // The running battle's log (the board's); null outside a battle.
    static LogController* Source();

    // The log's records reach the panel while it is open.
    bool IsOpen() const override;
    void AddData(const LogInfo& info) override;
    // A held row: the unit it names (by its battle id) or the skill it used, released: closed.
    void OnUnitInfo(bool pressed, int32_t originID);
    void OnSkillInfo(bool pressed, std::shared_ptr<const BattleCommon::SkillCommonData> skill, int32_t originID);
    void SetAddAdditionalLog(const LogInfo& info) override;

protected:
    void OnPanelDisable() override;

private:
    void Attach();
    // The row's detail lines under its shown half.
    void FillDetails(engine::GameObject* row, const LogInfo& info);
    // A skill row's lines, one per detail entry shown, with their unit icons and the half's heights.
    void SetShootDetailInfo(UIListItem_Log_Type02& row, const LogInfo& info);
    // A trap row's lines, one per trap, with their unit icons and the background's height.
    void SetTrapDetailInfo(UIListItem_Log_Type03& row, const LogInfo& info);
    // Holding a row opens what it tells of (the unit or the skill).
    void BindRowPress(engine::GameObject* row, const LogInfo& info);
    void AfterRowsChanged();
};

}  // namespace BattleClient
