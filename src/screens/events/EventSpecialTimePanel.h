// The special-time mission panel (62): rewards that become claimable a fixed number of minutes
// after the player's starting time, as slots along a track with their countdowns, the next
// reward's countdown, a progress bar, the player's portrait character walking to the next reward,
// and the special summon the event's tickets pay for. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/CsDateTime.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIWidget.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/events/UIEvent.h"

struct EventTimeMissionData;
namespace qoDB {
class SpecialTimeMissionEventInfo;
}

class UIListItem_EventPackage_Type62 : public UIListItem_EventPackage {
public:
    static constexpr int32_t kSlots = 5;
    // The special summon's ticket and the summon tab it pays for.
    static constexpr int32_t kTicketItemId = 8100301;

    struct SpecialRewardInfo {
        engine::Ref<engine::ui::UILabel> label_RewardTime;
        engine::Ref<EventRewardCom> rewardCom;
        engine::Ref<engine::GameObject> btn_Receive, btn_ReceveDis, obj_ReachPoint, tr_CharacterPosition;
        float sliderVal = 0;
        base::DateTime endTime = base::DateTime::MinValue();
    };

    engine::Ref<engine::ui::UITexture> tex_BG;
    engine::Ref<engine::ui::UILabel> label_RewardRemainTime;
    engine::Ref<engine::GameObject> obj_RemainTimeObj, obj_CompleteLabel, btn_Summon, btn_SummonDis;
    engine::Ref<engine::ui::UIProgressBar> slider_Progress;
    engine::Ref<engine::GameObject> obj_Character, obj_CharPos, obj_Dust;
    std::vector<SpecialRewardInfo> SpecialRewardInfos;
    engine::Ref<engine::GameObject> tr_RewardTutoPos;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    // After a claim's reply: the panel built again from the stored event.
    void ReInit();
    // Sends the claim of mission seq (the receive buttons; the tutorial).
    void GetRewardReceive(int32_t seq);

    void OnClick_RewardReceive();
    void OnClick_RewardReceiveDis() {}
    // A reward icon's goods information.
    void OnClick_RewardIcon(EventRewardCom* com);
    void OnClick_Summon();
    void OnClick_SummonDis();

    // Anchors the tutorial points at: the reward pointer, the next reward's countdown, a slot's
    // receive button (none past the slots).
    engine::GameObject* Tr_RewardTutoPos() const { return tr_RewardTutoPos.get(); }
    engine::GameObject* Tr_RewardRemainTimePos() const { return label_RewardRemainTime.get() ? label_RewardRemainTime->gameObject() : nullptr; }
    engine::GameObject* GetSpecialRewardReciveBtnTr(int32_t slot) const;

    // What the panel worked out last, for the road's log and the tests.
    const base::DateTime& NextRewardTime() const { return nextRewardTime; }
    const base::DateTime& MaxRewardTime() const { return maxRewardTime; }
    bool TimerRunning() const { return !timerProc.done(); }
    int32_t LatestSlot() const { return latestSlot; }
    const std::string& ModelPath() const { return modelPath; }

    // The walking character's model path for a portrait id: a costume portrait shows that
    // costume, a unit portrait the costume the player's copy wears; "Sp_" taken out.
    static std::string PortraitModelPath(int32_t portrait);

    // One step of the timer: the slot countdowns, then the next reward's; true when a reward time
    // has passed (or all have), and the slots were evaluated again.
    bool TimerStep();

protected:
    void OnDestroy() override;

private:
    void SetEventInfo();
    void SetRewardTimerText();
    bool SetTimerText();
    void SetButtonState();
    void SetSDChar(bool allReceived);
    engine::Routine TimerRoutine();
    void StopTimer();

    std::shared_ptr<qoDB::SpecialTimeMissionEventInfo> userSpMission;
    std::vector<EventTimeMissionData> eventMissionList;
    base::DateTime nextRewardTime = base::DateTime::MinValue();
    base::DateTime maxRewardTime = base::DateTime::MinValue();
    engine::Ref<engine::GameObject> objMesh;
    engine::Coroutine timerProc;
    bool timerFinished = false;  // the last step found every reward time passed
    int32_t latestSlot = 0;
    std::string modelPath;
};
