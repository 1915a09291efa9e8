// The fair arena (a time-limited event of real-time battles fought with the arena's own units):
// the event's title, description and time, the daily track of rewards for numbers of wins, the
// win count, win rate and dodge count, the battle history, and the start into the formation of
// the fair arena's deck. Opened by the "fairArena:info" reply. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ArenaDataBase.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/arena/ArenaHub.h"
#include "screens/events/EventRewardPanels.h"

namespace qoDB {
class FairArenaEventData;
class EventInfo;
class UserArenaRecordData;
}  // namespace qoDB
class UIScrollView3;
class UIScrollView3Item;

// One slot of the daily reward track.
class UIFairArenaPopup : public UIPopupBase<UIFairArenaPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIFairArenaPopup"};
    static constexpr int32_t kRewardSlots = 5;

    std::shared_ptr<qoDB::FairArenaEventData> _fairArenaEventData;
    std::shared_ptr<qoDB::EventInfo> _eventData;
    std::vector<FairArenaDailyRewardData> rewardDatas;
    // The track's reward icons; each Index is its row's position in the sorted rows.
    std::vector<engine::Ref<EventRewardCom>> RewardComs;
    int32_t maxCondition = 0;
    float progress = 0;  // wins over the largest condition

    ArenaLabel label_Title, label_Desc, label_Time, label_WinCount, label_WinRate, label_Dodge;
    engine::Ref<engine::ui::UIProgressBar> progressBar;
    ArenaGo btn_BattleReady, btn_BattleReadyDis, btn_BattleEnd;

    // The running fair arena event of the cached events; none when no such event runs.
    static std::shared_ptr<qoDB::EventInfo> RunningEvent();
    // The "fairArena:info" reply: opens the screen with the arena's data.
    static void Open(std::shared_ptr<qoDB::FairArenaEventData> data);
    void Initialize(std::shared_ptr<qoDB::FairArenaEventData> data, std::shared_ptr<qoDB::EventInfo> ev);
    void ReInitialize(std::shared_ptr<qoDB::FairArenaEventData> data);
    void SetEventInfo();
    void SetFairArenaInfo();
    // The win rate in percent, 0 without battles.
    static float WinRate(int32_t win, int32_t lose);

    void OnClick_Reward(int32_t index);
    void OnClick_History();
    void OnClick_DetailInfo();
    void OnClick_BattleReady();
    void OnClick_BattleReadyDis() {}
    void OnClick_BattleEnd() {}
    void OnClick_Exit();
    void OnStartAfter() override;
    void OnDisableAfter() override;
};

class UIFairArenaHistoryPopup : public UIPopupBase<UIFairArenaHistoryPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIFairArenaHistoryPopup"};
    std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> recordDatas;
    engine::Ref<UIScrollView3> svView;
    ArenaGo obj_EmptyMessage;

    void Initialize(std::vector<std::shared_ptr<qoDB::UserArenaRecordData>> records);
    void OnItemUpdate(UIScrollView3Item* item);
    void OnClick_Exit();
};

namespace ArenaRows {
// An event arena's texts: the event's title and description, and the time left until its end
// ("Txt_Ui_Event_End_Until"), or after the end until its close ("Txt_Ui_Reward_Achieve").
void EventTexts(const qoDB::EventInfo& ev, engine::ui::UILabel* title, engine::ui::UILabel* desc,
                engine::ui::UILabel* time);
// What a reward step that cannot be claimed shows when pressed: the item information of its slot's
// item (its group's first item).
void RewardInfo(const EventRewardCom* slot);
// The track's slot of a reward row's 1-based step; none past the track's end.
inline EventRewardCom* SlotOf(const std::vector<engine::Ref<EventRewardCom>>& slots, int32_t seq) {
    return seq >= 1 && seq <= static_cast<int32_t>(slots.size()) ? slots[static_cast<size_t>(seq - 1)].get() : nullptr;
}
// The arena record row (one recorded battle: both players' panels, the result, the trophies,
// when it was played and its play buttons) on a recycled row of the template
// "listitem/ListItem_ArenaRecord".
void FillRecordRow(engine::GameObject* row, const std::shared_ptr<qoDB::UserArenaRecordData>& record);
inline constexpr std::string_view kRecordRowTemplate = "ListItem_ArenaRecord";
}  // namespace ArenaRows
