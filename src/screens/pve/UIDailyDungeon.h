// The daily dungeon (UIDailyDungeon): a chain of battle stages cleared one after the other during
// one reset period, some carrying a treasure box. The server sends the whole run in every daily
// reply; the screen shows it (one stage component per stage, the player's character at the last
// cleared stage, box markers, treasure buffs, rewards, the progress gauge), starts the current
// stage's battle through the formation, opens boxes, sweeps and goes to the coin shop. After a
// won battle a short clear animation walks the character to the stage just cleared.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/ContentEnums.h"
#include "data/DungeonDataBase.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "state/DungeonRecords.h"
#include "ui/framework/UIPopupBase.h"

class DungeonProgressComponent;
class DungeonProgressRewardComponent;
using PveGo = engine::Ref<engine::GameObject>;

// One stage of the chain: its number, cleared mark, the model of its enemy and the point where
// the player's character stands at it. Models are stand-in objects named by their mesh path.
class DailyDungeonComponent : public engine::MonoBehaviour {
public:
    static constexpr const char* kQuestionModel = "ETC_Question";

    engine::Ref<engine::ui::UILabel> label_StageNum;
    PveGo obj_Clear, fx_Dust, tr_CharPos, tr_CharRT, btn_Select, obj_Mesh3d;
    std::string szPath;
    bool isOpen = false;  // the model's look: open (reached) or closed

    void Set(bool isClear);
    // unitId < 1 shows the placeholder figure; with isProgress the enemy dies after 1 s.
    void SetUnit(int32_t unitId, bool isProgress, bool isOpen);
    void SetRenderer(bool open);
    void SetEnableSDObj(bool enable);
    void DestoryUnit();
    void OnDust();

protected:
    void OnDestroy() override;

private:
    engine::Routine Die(engine::Ref<engine::GameObject> model);
};

class UIDailyDungeon : public UIPopupBase<UIDailyDungeon> {
public:
    static constexpr UIPopupAttribute Attribute{"lobby", "UIDailyDungeon"};
    // The walk to the stage just cleared lasts this long whatever the frame rate.
    static constexpr float kWalkSeconds = 2.0f;

    // One treasure buff row: stat-ups of one kind and job add up into one row.
    struct BuffList {
        PveGo gBuff;
        // The job the treasure applies to (the leader's for all jobs) and the treasure's own icon.
        engine::Ref<engine::ui::UITexture> uClassIcon, uSkillIcon;
        engine::Ref<engine::ui::UILabel> uTitle;
        std::string titleKey;
        float value = 0;
        int32_t buffTypeID = 0;
        EUtil::DailyDungeonRewardType buffType = EUtil::DailyDungeonRewardType::None;

        void Initialize(const DailyDungeonRewardGroupData& data);
        void AddValue(float addValue);
        bool IsContain(EUtil::DailyDungeonRewardType type, int32_t typeID) const;
        void SetActive(bool on);

    private:
        void WriteTitle();
    };

    std::vector<engine::Ref<DailyDungeonComponent>> com_Dungeons;
    std::vector<engine::Ref<DungeonProgressRewardComponent>> com_DungeonReward;
    std::vector<BuffList> com_BuffList;
    engine::Ref<DungeonProgressComponent> com_DungeonProgress;
    PveGo grid_Rewards;
    engine::Ref<engine::ui::UILabel> label_LeftTime, label_Coin;
    // The dungeon's backdrop picture, loaded when the screen starts.
    engine::Ref<engine::ui::UITexture> tex_Bg;
    PveGo obj_CurrentDungeon, obj_SelectDungeon, obj_DungeonStart, obj_DungeonComplete, obj_DungeonEnd,
        obj_EnemyDie, obj_EnemySpawn, obj_Buff, obj_HotTime, tr_CharPos, tr_CharRT, fx_Dust;
    std::vector<PveGo> obj_BuffTypes;
    std::vector<engine::Ref<engine::ui::UILabel>> label_BuffTypes;
    PveGo btn_BattleStart, btn_BattleStartDis, btn_Sweep, btn_SweepDis, trReward, tr_TutoStage;

    std::shared_ptr<qoDB::DailyDungeonInfo> dailyDungeonInfo;
    int32_t currentIndex = -1;
    int32_t selectIndex = -1;
    bool isAllClear = true;
    bool isEnd = true;
    bool isStart = true;
    bool isAnimation = false;
    std::string szPath;
    PveGo obj_Mesh3d;

    // Entry of every reply; isBeforeClear plays the clear animation first.
    void Initialize(std::shared_ptr<qoDB::DailyDungeonInfo> info, bool isBeforeClear);
    void Initialize(const std::shared_ptr<qoDB::DailyDungeonInfo>& info);
    void SetBoxReward(const qoDB::DailyDungeonInfo& info);
    // The claimed-treasure line of the box just opened.
    void SetBoxReward(const DailyDungeonRewardGroupData& rewardGroupData);
    void SetReward(int32_t index);
    void SetUnit(bool isProgress);
    void SetEnableDailyComObj(bool enable);
    void ClearAnimaionAfter();
    void RecvSweep(std::shared_ptr<qoDB::DailyDungeonInfo> info);
    // The daily reward has no badge of its own to check.
    void CheckDailyReward_Reddot() {}

    void OnClick_Exit();
    void OnClick_Shop();
    void OnClick_BattleStart();
    void OnClick_BattleStartDis();
    void OnClick_Sweep();
    void OnClick_SweepDis();
    void OnClick_Stage(int32_t index);
    void OnClick_AdditionalReward(int32_t seq);

    // The stage's table row (run id, stage seq), none without one.
    std::optional<DailyDungeonData> StageRow(int32_t index) const;
    bool AllDone() const;
    // Sweep reminder: whether it is due on the given day (UTC+9) and the next reset day.
    static bool SweepReminderDue(int32_t cycle, int32_t y, int32_t m, int32_t d);

    void OnStartAfter() override;
    void OnDestroyAfter() override;
    void OnDisableAfter() override;

private:
    engine::Routine ClearAnimation(std::shared_ptr<qoDB::DailyDungeonInfo> info);
    void StopClearAnimation();
    int32_t FirstBoxToOpen() const;  // the Seq of the first box stage in StageFinish, -1 when none
    void PlaceAt(engine::GameObject* marker, int32_t stage) const;
    void ShowSweepReminder(bool condition);
    std::string CharacterPath() const;
    // The remaining time, the coins and the hot-time mark of the run.
    void ShowTimeAndCoins(const qoDB::DailyDungeonInfo& info);

    engine::Coroutine clearAnim;
};
