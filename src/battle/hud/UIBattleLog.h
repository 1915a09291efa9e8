// The battle HUD's scrolling log: one row per record of the board's battle log (the one list of
// records, written by the commands), newest at the bottom, the player's rows on one side and the
// enemy's on the other. Opened from the option bar; while it is open new records and their
// details appear as they are written and the view follows the newest row unless the stick
// toggle says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/board/BattleLog.h"
#include "battle/hud/BattlePanel.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"

namespace BattleClient {

// Row sizes: the attack row's background and selection heights by its number of details, and
// the heights of a skill row and a trap row by lines and icons with and without an amount.
engine::Vector2 AttackRowHeights(int32_t details);
int32_t SkillRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount);
int32_t TrapRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount);
// The stat icon of a skill type's stat class (HPDown 1, HPUp 2, AP 3, RP 5, SP 7, SkillCard 8).
std::string StatIconOf(int32_t statClass);
// A skill name on one line: every two-character "\n" sequence removed.
std::string OneLineName(std::string_view name);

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
    // Holding a row opens what it tells of (the unit or the skill).
    void BindRowPress(engine::GameObject* row, const LogInfo& info);
    void AfterRowsChanged();
};

}  // namespace BattleClient
