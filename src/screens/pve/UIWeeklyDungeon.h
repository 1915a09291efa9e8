// The weekly dungeon (UIWeeklydungeon): one set of stages per weekday, three difficulties of five
// stages each. Only today's stages are played or swept; other days can be looked at. A higher
// difficulty opens once the five stages below are cleared for the day; the stars of a day and
// difficulty add up to star rewards at 5, 10 and 15. Entry tickets are bought with gems over the
// ticket ladder (PveTickets). Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/DungeonDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "state/DungeonRecords.h"
#include "ui/framework/UIPopupBase.h"

class DungeonProgressComponent;
class UIGoodsComponent;
using WeeklyGo = engine::Ref<engine::GameObject>;

class UIListItem_Weeklydungeon : public engine::MonoBehaviour {
public:
    WeeklyGo obj_Active, obj_ActiveDisable, obj_Stamp, obj_StampStatic, obj_Star;
    engine::Ref<engine::ui::UILabel> label_Stage;
    engine::Ref<engine::ui::UITexture> tex_Bg;  // the stage's picture
    std::vector<WeeklyGo> gStars;
    std::optional<WeeklyDungeonData> _data;
    WeeklyGo _objActive;
    bool grey = false;  // the picture's shader: grey when not playable

    void Initialize(const WeeklyDungeonData& data, int32_t currentIndex, int32_t nStar, int32_t currentStage,
                    bool enableEnter, bool isFirstInit);
    void SetStar(int32_t nCnt);
    void OnClick_Select();
    void OnSelectStage();
    void OnDeselectStage();
};

class UIWeeklydungeon : public UIPopupBase<UIWeeklydungeon> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIWeeklydungeon"};
    static constexpr int32_t kTicket = 8000101;        // WeeklyDungeonEnter
    static constexpr int32_t kChargeTicket = 8000001;  // WeeklyDungeonCharge
    using Difficulty = EUtil::WeeklyDungeonDifficulty;

    enum class EnterCondition { Enable = 0, NotToday = 1, TodayButNotPlayableDungeon = 2, NotDifficulty = 3 };

    std::vector<WeeklyGo> btns_Days, toggles_Days, obj_DaysCalendar;
    std::vector<engine::Ref<UIListItem_Weeklydungeon>> listitems_Dungeons;
    engine::Ref<engine::ui::UILabel> label_LeftTime, label_LeftTimeDis, label_Difficulty, label_Symbol, label_EnterCount, label_Coin;
    engine::Ref<engine::ui::UITexture> tex_Symbol;
    WeeklyGo grid_Items, obj_fxActive, btn_BattleStart, btn_BattleStartDis, obj_BtnSweep, obj_BtnDisSweep,
        obj_DifficultySelector, obj_HotTime, obj_HotTimeDis;
    engine::Ref<DungeonProgressComponent> com_DungeonProgress;
    engine::Ref<UIGoodsComponent> com_UIGoods;  // the entry-ticket counter with its charge ticket

    int32_t _currentWeekIndex = 0;
    int32_t _selectDayIndex = 0;
    std::shared_ptr<qoDB::WeeklyDungeonTotalInfo> _info;
    EnterCondition _enterCondition = EnterCondition::NotToday;
    std::optional<WeeklyDungeonData> _selectDungeonData;
    std::vector<WeeklyDungeonData> _selectDungeonDatas;
    Difficulty _difficulty = Difficulty::None;
    bool isSweepBtn = false;

    static int32_t playCount();
    bool _enablePlay() const { return _enterCondition == EnterCondition::Enable; }

    void Initialize(std::shared_ptr<qoDB::WeeklyDungeonTotalInfo> info, bool isUiInit);
    void UpdateCharge();
    void SelectData(const WeeklyDungeonData& data, bool isEnter);
    // Today's list: today (the info's week day) at its default difficulty.
    void SetListUI(bool isFirstInit);
    // That difficulty on today, or on the given day.
    void SetListUI_(Difficulty diff, bool isFirstInit);
    void SetListUI_(Difficulty diff, int32_t dayIndex, bool isFirstInit);
    void SetDifficulty(Difficulty difficulty);
    void SetDay(int32_t dayIndex, bool isFirstInit);
    void SelectDungeon(const WeeklyDungeonData& selectData);
    void SetDungeonInfo(const WeeklyDungeonData& selectData);
    void SetSweepBtn();
    void SetStarRewards(int32_t nDay);
    void OnDifficultyToggle(bool on);
    void EnterDungeon();
    // Buys entry tickets with gems for the ladder window of that many purchases.
    void BuyPlayCount(int32_t buyCount);

    void OnClick_Day(engine::GameObject* pressed);
    void OnClick_Difficulty();
    void OnClick_ExitDifficulty();
    void OnClick_DifficultyEasy();
    void OnClick_DifficultyNormal();
    void OnClick_DifficultyHard();
    void OnClick_DifficultyVeryHard();
    void OnClick_EnterDungeon();
    void OnClick_EnterDungeon_Dis();
    void OnClick_Sweep();
    void OnClick_DisSweep();
    void OnClick_PlayCnt();
    void OnClick_GetReward(int32_t step);
    void OnClick_Shop();
    void OnClick_After();
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void EnterToast() const;
};
