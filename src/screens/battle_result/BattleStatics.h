// The battle statistics panel of a real-time battle (BattleStaticsComponent): one row per unit of
// each team in four tabs (damage dealt, damage taken, healing taken, skills used), each row's bar
// relative to the best value of the battle, and an MVP mark per team. The units come from the
// real-time battle's character lists (the fighting units and the reserves of both teams), read
// through `BattleStaticsSource::Get().lists`, which the real-time battle sets; unset (no battle)
// the panel shows no rows. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/realtime/frame/BattleStaticsSource.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"

class UIListItem_BattleStatics : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_Damage, label_ChLevel;
    engine::Ref<engine::ui::UITexture> tex_Ch;
    engine::Ref<engine::ui::UISprite> spr_Grade;
    engine::Ref<engine::ui::UIProgressBar> rolling_Percent;
    engine::Ref<engine::GameObject> rarity, obj_Mvp;
    std::string unitName;

    // bossLevel: the level a world raid boss shows (the season's boss level).
    void Init(const StaticsUnit& unit, bool isMvp, int32_t bossLevel);
    void SetData(int64_t current, int64_t total);
};

class BattleStaticsComponent : public engine::MonoBehaviour {
public:
    enum class StaticsType : int32_t { TakenDamage = 0, GivenDamage = 1, Heal = 2, SkillNum = 3 };
    std::vector<engine::Ref<UIListItem_BattleStatics>> MyBattleStatics, EnemyBattleStatics;
    engine::Ref<engine::GameObject> grid_MyStatics, grid_EnemyStatics;
    engine::Ref<engine::ui::UILabel> label_Tab;
    int32_t shownTab = 0;

    // The tab's caption ("Damage dealt" … "Skills used"); empty for an unknown index.
    static std::string TabCaption(int32_t type);
    // What the open panel reads: the tab and each shown row as "unit Lv figure", per team.
    std::string Report() const;

    // Builds the panel under parent (hidden) with rowCount rows per team.
    static BattleStaticsComponent* Build(engine::GameObject* parent, int32_t rowCount);
    static int64_t ValueOf(const StaticsUnit& unit, int32_t type);
    void Init();
    void OnClick_Toggle(int32_t index);
    void SetData(int32_t type);
    void OnClick_Exit();

private:
    void OnTab0() { OnClick_Toggle(0); }
    void OnTab1() { OnClick_Toggle(1); }
    void OnTab2() { OnClick_Toggle(2); }
    void OnTab3() { OnClick_Toggle(3); }
};
