// Named tutorial targets: a step names a control of another screen by an AlarmPosition value and
// an integer that picks among like controls (a row, a card, a block). Each screen registers the
// targets it shows, in its own file; TutorialFunc resolves a pair to the control's object and
// its position, and keeps the last target of each pointer shape. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "core/enums/UiEnums.h"
#include "engine/Math.h"
#include "tutorial/UITutorial.h"

namespace engine {
class GameObject;
}

namespace Tutorial {

// The targets the registered screens resolve (the value is the template's number).
enum class AlarmPosition : int32_t {
    None = -1,
    Custom = 0,
    Block = 10,
    MyUnit = 15,
    TurnEndButton = 30,
    SkillCard = 40,
    SelectedChar_Class = 66,
    SelectedChar_Skill = 67,
    FormationButton = 220,
    GachaButton = 230,
    StoryModeButton = 310,
    MakeButton = 610,
    AdventureModeBtn = 2000,
    UIFormation_Start = 2110,
    UIReinforceUpgradePopup_ReinforceButton = 2380,
    UIDailyDungeon_BattleStart = 2582,
    UISummon_ConfirmedGacha = 3320,
    UISummon_Exit = 3330,
    UIGuild_ListCenter = 3620,
    UIGuild_Update = 3630,
    UIGuild_MakeGuild = 3640,
    UIInventory_InventoryItem2 = 3910,
    UIInveotory_InventoryItem = 3920,
    UIReinforceUpgrade_CurrencyItem = 4010,
    UIReinforceUpgrade_UpgradeBtn = 4020,
    UIReinforceUpgrade_EquipBonus = 4030,
    UIMakingPopup_ItemEquip = 4110,
    UIMakingPopup_Currency = 4120,
    UIMakingPopup_MakingBtn = 4130,
    UIMakingPopup_OtherTab = 4140,
    UIAltar_Open = 4500,
    UIAltar_Open_2 = 4501,
    UIAltar_Change = 4510,
    UIAltar_Synthetic = 4520,
    UIAltar_Synthetic_MainUnit = 4521,
    UIAltar_Synthetic_ResultUnit = 4522,
    UIAltar_Synthetic_Free = 4523,
    UIAltar_Extraction = 4530,
    UIAltarEquip_ReinforceAttackItem = 4900,
    UIAltarEquip_ToggleBtnFromValue = 4910,
    UIAltarEquip_ComposeMainItem = 4950,
    UIAltarEquip_ComposeStonePos = 4951,
    UIAltarEquip_ComposeMaterials = 4952,
    UIAltar_Alchemy = 5300,
    UIAltar_Alchemy_Btn = 5301,
};

using EUtil::Tutorial_SetUIType;
using EUtil::Tutorial_TargetUI;

// A step's pending list arrangement; the screen that applies it clears it.
struct TutorialUISetInfo {
    Tutorial_TargetUI TargetUI = Tutorial_TargetUI::UIUnitList;
    int32_t TargetValue = 0, SubValue1 = 0, SubValue2 = 0;
    Tutorial_SetUIType SetUIType = Tutorial_SetUIType::Sort;
};

class TutorialFunc {
public:
    // The control of the target for `value`, or nullptr when the screen does not show it.
    using Resolver = std::function<engine::GameObject*(int32_t value)>;

    static bool posCheck;
    static std::map<Alarm, AlarmPosition>& LatestAlarm();

    // A screen's target; a later registration of the same value replaces the earlier one.
    static void RegisterTarget(AlarmPosition pos, Resolver resolver);
    static bool HasTarget(AlarmPosition pos);
    // A target that is not a control of the interface (a block of the board): where it shows in
    // the interface's world, or nothing when it does not show. Asked before the object's position.
    using PointResolver = std::function<std::optional<engine::Vector3>(int32_t value)>;
    static void RegisterTargetPoint(AlarmPosition pos, PointResolver resolver);

    // The target's object, or nullptr (an unregistered target is logged once).
    static engine::GameObject* GetAlarmTransform(AlarmPosition pos, int32_t value);
    // The target's world position; posCheck tells whether it was found (zero when not).
    static engine::Vector3 GetAlarmPosition(AlarmPosition pos, int32_t value);

    // Performs the target's own action: presses its button (on it, else the first among its
    // children); a target without a button is logged.
    static void AlarmClickNext(AlarmPosition pos, int32_t value);

    // The pending arrangement; read only while a tutorial runs.
    static std::optional<TutorialUISetInfo> SetInfo;
    static bool IsTutoUISetInfo(Tutorial_TargetUI ui, Tutorial_SetUIType setUIType);

    static bool IsLatestAlarmPos(Alarm alarm, AlarmPosition pos);
    static void AddLatestAlarmPos(Alarm alarm, AlarmPosition pos);
};

}  // namespace Tutorial
