// The symbol tower: five towers, one per spell symbol type, climbed floor by floor. The list
// (UISymbolTowerEnter) shows each tower's next floor; the tower screen (UISymbolTower) shows a
// column of floor rows around the selected floor, its enemies or boss, its challenge conditions
// and rewards, and hands the floor that can be fought to the formation. The client keeps no
// tower state: the last cleared floors come with the user record. Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "enums/ContentEnums.h"
#include "data/DungeonDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

using SymbolGo = engine::Ref<engine::GameObject>;

namespace SymbolTowerProgress {
// The last cleared floor of a tower; 0 when the user record has no entry for it.
int32_t LastFloor(EUtil::SymbolDungeonType type);
// The tower's own top floor: the highest floor of its rows (0 for a tower without rows).
int32_t TopFloor(EUtil::SymbolDungeonType type);
}  // namespace SymbolTowerProgress

class UIListItem_SymbolDungeon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Floor;
    EUtil::SymbolDungeonType symbol = EUtil::SymbolDungeonType::Destory;

    EUtil::SymbolDungeonType SymbolDungeonType() const { return symbol; }
    void Initialize(EUtil::SymbolDungeonType symbolType);
    void OnClick_Symbol();
};

class UISymbolTowerEnter : public UIPopupBase<UISymbolTowerEnter> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UISymbolTowerEnter"};
    std::vector<engine::Ref<UIListItem_SymbolDungeon>> symbols;

    void Initialize();
    UIListItem_SymbolDungeon* GetSymbolDungeon(EUtil::SymbolDungeonType type) const;
    void OnClick_Close();
    void OnStartAfter() override;
};

// One floor row of the tower column.
class UISymbolTowerFloor : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Floor;
    SymbolGo obj_Boss, obj_Select, obj_Clear, obj_Lock, obj_StoryLock, button;
    int32_t floorCnt = 0;

    // Lays out the row for floor i while floor nFloor is selected.
    void OnSelectSymbolFloor(int32_t i, int32_t nFloor, EUtil::SymbolDungeonType towerType, bool isEnd,
                             int32_t currentFloor);
    void OnSelectFloor(int32_t nFloor);
};

class UISymbolTower : public UIPopupBase<UISymbolTower> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UISymbolTower"};

    EUtil::SymbolDungeonType symbol = EUtil::SymbolDungeonType::Destory;
    int32_t currentFloor = -1;
    int32_t selectFloor = -1;
    int32_t topFloor = 0;
    bool isEnd = false;
    std::optional<SymbolDungeonData> tData;

    engine::Ref<engine::ui::UILabel> uTitle, uFloor, uBossName, uBossSubName, uBossPower, uBossConditionDescs, gNormalInfoDesc;
    SymbolGo rewardGrid, battlebtnEffect, btnOK, btnDisable, btnDisable_Complete, Lock_Story, stageNormal, stageBoss,
        tr_BossPos, objMesh;
    std::vector<engine::Ref<UISymbolTowerFloor>> gTower;
    std::vector<engine::Ref<engine::ui::UILabel>> gEnemyName, gNormalConditionDescs;
    // One portrait slot per enemy of a normal floor, each with its "Icon_Ch_L" texture.
    std::vector<SymbolGo> gEnemy;
    // The floor's symbol: its icon and its tower's name, on the normal and the boss stage.
    engine::Ref<engine::ui::UITexture> texNormalSymbol, texBossSymbol;
    engine::Ref<engine::ui::UILabel> uNormalSymbol, uBossSymbol;
    // The hand pointing at the battle button of the current floor while the player is new.
    SymbolGo tutorialAlarm;

    void Init(EUtil::SymbolDungeonType type);
    void InitData(int32_t nFloor);
    void SetEnemy(const SymbolDungeonData& data);
    void SetGuide(int32_t nFloor);
    static std::string GetValueByType(const ChallengeConditionData& data);
    void OnClick_Floor(engine::GameObject* obj);
    void OnClick_Battle();
    void OnClick_BattleDis();
    void OnClose_Click();
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void ShowRewards(const SymbolDungeonData& row, bool received);
};
