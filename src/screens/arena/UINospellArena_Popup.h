// The no-spell arena (an event arena of real-time battles with the spell cards locked, open
// during its event's daily hours): the event's title, description and time, the open hours, the
// battle button, the win count with its bar, and the ladder of daily rewards for numbers of wins.
// Opened by the "nospellArena:info" reply; a claim ("nospellArena:reward") fills it again. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "data/ArenaDataBase.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/arena/ArenaHub.h"

namespace qoDB {
class NoSpellArenaData;
class EventInfo;
}  // namespace qoDB
class EventRewardCom;

class UINospellArena_Popup : public UIPopupBase<UINospellArena_Popup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UINospellArena_Popup"};
    static constexpr int32_t kRewardSlots = 5;

    std::shared_ptr<qoDB::NoSpellArenaData> _data;
    std::shared_ptr<qoDB::EventInfo> _eventData;
    std::vector<NoSpellArenaDailyRewardData> rewardDatas;  // by seq
    std::vector<engine::Ref<EventRewardCom>> RewardComs;
    int32_t maxCondition = 0;
    float progress = 0;  // wins over the largest condition

    ArenaLabel label_Title, label_Desc, label_Time, label_MissionText, label_MissionCount, label_AlertTime,
        label_AlertTimeDis;
    engine::Ref<engine::ui::UIProgressBar> progressBar;
    ArenaGo btn_BattleReady, btn_BattleReadyDis, btn_BattleEnd;

    // The reply's arena data: opens the screen with the running no-spell event, or says "3120".
    static void Open(std::shared_ptr<qoDB::NoSpellArenaData> data);
    void Initialize(std::shared_ptr<qoDB::NoSpellArenaData> data, std::shared_ptr<qoDB::EventInfo> eventData);
    void ReInitialize(std::shared_ptr<qoDB::NoSpellArenaData> data);
    void SetEventInfo();
    void SetNoSpellArenaInfo();
    // The event runs (start <= now < end) and the arena is within today's open hours.
    bool EventRuns() const;
    bool ArenaOpen() const;

    void OnClick_Reward(int32_t index);
    void OnClick_DetailInfo();
    void OnClick_BattleReady();
    void OnClick_BattleReadyDis() {}
    void OnClick_BattleEnd() {}
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDisableAfter() override;
    void OnDestroyAfter() override;
};
