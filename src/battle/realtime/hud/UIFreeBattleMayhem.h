// The mayhem arena's side panels of the unit list: each side's compact icon list (fallen units
// greyed), the reinforcement wave markers with their timers, the season and weekly team buffs with
// their timers, and the buff description box. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/UnitEnums.h"
#include "data/SkillDataBase.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"

class CoolTimeComponent;
namespace qoDB {
class FreeBattle_UnitInfo;
}
class Rarity;
namespace engine::ui {
class UIToggle;
}

namespace FreeBattle {

class FreeBattleManager;

// The seconds a wave marker shows: the whole seconds left above 1, else "1".
std::string RtWaveSecondsText(float secondsLeft);

class UIListItem_Mayhem_Simple : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UITexture> tex_icon;
    engine::Ref<Rarity> rarity;
    EUtil::Rarity unitRarity{};
    int32_t originId = 0;
    bool isDie = false;
    std::string iconName;

    // The battle's record of the unit, which a press opens the unit card for.
    std::shared_ptr<const qoDB::FreeBattle_UnitInfo> record;

    int32_t OriginID() const { return originId; }
    // The unit card opens at once while the finger is down and stays against other hides.
    void OnPressIcon();
    void OnReleaseIcon();
    // rowRarity: the grade the battle's record carries from the unit row (None: read the row).
    void Init(int32_t unitId, int32_t costumeId, int32_t origin, EUtil::Rarity rowRarity = EUtil::Rarity::None);
    void SetUnitShader(bool die);
};

class UIListItem_WeeklyBuff_Ingame : public engine::MonoBehaviour {
public:
    static constexpr int32_t kTime = 3;  // the buff's timing: every so many seconds
    engine::Ref<engine::ui::UITexture> buffIcon;
    engine::Ref<engine::GameObject> fxAlways, faActive;
    engine::Ref<CoolTimeComponent> coolTime;
    SkillBuffData buffData;
    int32_t fxPlays = 0;  // how often the fired effect replayed

    void Initialize(const SkillBuffData& data);
    void UpdateState(float dt);
    void SetBuffCoolTime(int32_t groupId, int32_t seq, float time);
    void OnClick_Info();
    static UIListItem_WeeklyBuff_Ingame* Make(engine::GameObject* parent, int32_t index);
};

// The panels, built under the unit list and shown in the mayhem arena only.
class UIMayhemSides_RT : public engine::MonoBehaviour {
public:
    static constexpr int32_t kIconsPerSide = 10;
    static constexpr int32_t kWaveMarkers = 4;
    static constexpr const char* kMyFlag = "MayhemMyInfo";
    static constexpr const char* kEnemyFlag = "MayhemEnemyInfo";

    engine::Ref<engine::ui::UIToggle> toggle_MayhemMy, toggle_MayhemEnemy;
    std::vector<engine::Ref<engine::GameObject>> obj_ProgressMy, obj_ProgressEnemy;
    std::vector<engine::Ref<engine::ui::UIProgressBar>> obj_ProgressBarMy, obj_ProgressBarEnemy;
    std::vector<engine::Ref<engine::ui::UILabel>> obj_ProgressLabelMy, obj_ProgressLabelEnemy;
    std::vector<engine::Ref<UIListItem_Mayhem_Simple>> mayhem_MyUnits, mayhem_EnemyUnits;
    engine::Ref<engine::GameObject> go_BuffList, grid_Buff, go_BuffInfo;
    engine::Ref<engine::ui::UILabel> label_BuffTitle, label_BuffDesc;
    std::vector<engine::Ref<UIListItem_WeeklyBuff_Ingame>> mayhem_BuffList;
    int32_t pIndexMy = 0, pIndexEnemy = 0;
    SkillBuffData currentBuffInfo;

    static UIMayhemSides_RT* BuildInto(engine::GameObject* parent);
    static UIMayhemSides_RT* Live();
    void Initialize(const FreeBattleManager& battle);
    void SetMayhemSpwanProgress(bool isMy, float value, float time);
    // The side's next wave marker shows and the bar after it (past the last wave the side's
    // markers go).
    void SetMayhemSpwanFocusMy() { SpwanFocus(true); }
    void SetMayhemSpwanFocusEnemy() { SpwanFocus(false); }
    void SetUnitDie(int32_t origin);
    void UpdateBuffs(float dt);
    void SetMayhemBuffs(int32_t groupId, int32_t seq, float time);
    void OnClick_MayhemMyInfo();
    void OnClick_MayhemEnemyInfo();
    void OnClick_BuffInfo(const SkillBuffData& data);

    void OnEnable() override;
    void OnDestroy() override;

private:
    void SpwanFocus(bool isMy);
};

}  // namespace FreeBattle
