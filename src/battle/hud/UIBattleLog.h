// The battle HUD's scrolling log: one row per record of the battle, newest at the bottom, the
// player's rows on one side and the enemy's on the other. Opened from the option bar; while it
// is open new records appear as they are written and the view follows the newest row unless
// the stick toggle says otherwise.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "battle/hud/HudPanel.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"

namespace BattleClient {

// The kinds of log records.
enum class LogType : int32_t {
    Attack = 0,
    ReAttack = 1,
    LeaderSkill = 2,
    UnitSkill = 3,
    BuffBlock = 7,
    TurnChange = 9,
    Trap = 10,
    MagneticField = 11,
};

// One record of the battle log as the panel shows it.
struct LogInfo {
    LogType mType = LogType::TurnChange;
    bool MyTeam = false;
    // Turn records: the turn text ("3/10", with the sudden-death text in front).
    std::string szTurnCount;
    // The number of detail entries (attack rows size their background by it).
    int32_t DetailCount = 0;
};

// Row sizes: the attack row's background and selection heights by its number of details, and
// the heights of a skill row and a trap row by lines and icons with and without an amount.
engine::Vector2 AttackRowHeights(int32_t details);
int32_t SkillRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount);
int32_t TrapRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount);
// The stat icon of a skill type's stat class (HPDown 1, HPUp 2, AP 3, RP 5, SP 7, SkillCard 8).
std::string StatIconOf(int32_t statClass);
// A skill name on one line: every two-character "\n" sequence removed.
std::string OneLineName(std::string_view name);

class UIBattleLog : public HudPanel<UIBattleLog> {
public:
    static constexpr bool kKeepWhenHidden = true;

    struct LogListItemObject {
        LogInfo Info;
        engine::Ref<engine::GameObject> g;
    };

    engine::Ref<engine::GameObject> BattleLog;
    engine::Ref<engine::ui::UIScrollView> pView;
    engine::Ref<engine::ui::UITable> pTable;
    engine::Vector3 vPos;
    bool isPress = false;
    bool isStick = true;
    std::vector<LogListItemObject> LogListItemObjects;
    // The records of this battle, in the order they were written.
    std::vector<LogInfo> Records;

    static UIBattleLog* Build(engine::GameObject& parent);
    // Shows or hides the log's visible root (rebuilding the rows when shown).
    static void SetBattleLogActive(bool active);
    static bool GetActive();

    void OnBtnClose();
    void SetStick();
    void Setting();
    void SetPos();
    // A record is written: kept, and shown at once while the panel is open.
    void AddLog(const LogInfo& info);
    void AddTurnLog(bool myTurn, std::string_view turnText);
    void AddData(const LogInfo& info);
};

}  // namespace BattleClient
