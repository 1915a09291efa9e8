// The event reward icon and the panels of this build that show rewards or lead elsewhere: the
// repeat-mission panel (104), the first-payment panel (22) and the pick-up unit panel (50).
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"
#include "screens/events/UIEvent.h"

struct RepeatMissionData;
struct RepeatMissionBaseInfoData;
namespace qoDB {
class ItemInfo;
}

// One reward with its count, in the look of its item type: the item sprite (with the class mark
// of equipment), a unit piece's portrait in its grade frame with its class, a spell piece's card
// with its type and deck marks, or a costume's picture beside the item look. Parts a template
// lacks are left alone.
class EventRewardCom : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/EventRewardCom";
    // The icon built under the parent as a child of that name (a panel template's reward slot).
    static EventRewardCom* MakeIn(engine::GameObject* parent, const std::string& name);
    // The grade frames under the owner: one hidden frame per grade, named "Rarity_" and the grade.
    static engine::GameObject* BuildGradeFrames(engine::GameObject* owner, const std::string& name);

    struct PieceLook {
        engine::Ref<engine::GameObject> ItemObj, rarity;
        engine::Ref<engine::ui::UITexture> tex_Icon;
    };
    struct SpellLook {
        engine::Ref<engine::GameObject> ItemObj, rarity;
        engine::Ref<engine::ui::UITexture> tex_Icon, tex_SkillType, tex_SymbolType;
    };
    engine::Ref<engine::GameObject> itemObj, obj_Complete, obj_RewardNow;
    engine::Ref<engine::ui::UISprite> spr_Icon;
    engine::Ref<engine::ui::UILabel> label_itemCount, label_MissionCount;
    PieceLook pieceIcon;
    SpellLook skillicon;
    // The costume look: its child "Icon" carries the costume's picture.
    engine::Ref<engine::GameObject> charIcon, rarityLine, obj_Class;
    engine::Ref<engine::ui::UITexture> tex_Job;
    int32_t Index = 0;

    void SetReward(const std::shared_ptr<qoDB::ItemInfo>& info, int32_t index);
    void SetReward(const RepeatMissionData& row, int32_t index);
    const std::shared_ptr<qoDB::ItemInfo>& ItemInfo() const { return itemInfo; }
    // "x{0}" of the free amount with the thousands suffix; empty below 1.
    static std::string CountText(int64_t freeAmount);
    std::function<void(EventRewardCom*)> onClick;
    void OnClick();

private:
    void SetRewardCommon(const std::shared_ptr<qoDB::ItemInfo>& info);
    std::shared_ptr<qoDB::ItemInfo> itemInfo;
};

class UIListItem_EventPackage_Type104 : public UIListItem_EventPackage {
public:
    static constexpr int32_t kSlots = 5;
    engine::Ref<engine::ui::UITexture> tex_EventBG;  // the season's picture
    engine::Ref<engine::ui::UILabel> label_MissionText, label_MissionCount;
    engine::Ref<engine::ui::UIProgressBar> progressBar;
    engine::Ref<engine::GameObject> btn_Challenge, btn_Challenge_Dis;
    std::vector<engine::Ref<EventRewardCom>> RewardComs;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void ReInit();
    void OnClick_Challenge();
    void OnClick_ChallengeDis();
    bool IsEventProgress() const { return isEventProgress; }
    bool IsAllClear() const { return isAllClear; }
    float Progress() const { return progress_; }

private:
    void Init(const std::shared_ptr<qoDB::EventInfo>& info);
    void OnClick_Reward(EventRewardCom* com);
    std::vector<RepeatMissionData> repeatmissionDatas;
    int32_t count_ = 0, received_ = 0;
    bool isEventProgress = false, isAllClear = false;
    float progress_ = 0;
};

class UIListItem_EventPackage_Type22 : public UIListItem_EventPackage {
public:
    static constexpr int32_t kDays = 7;
    static constexpr int32_t kRewardsPerDay = 3;
    struct FirstAttendanceRewards {
        engine::Ref<engine::GameObject> root, obj_Complete, obj_fxRewardLoop;
        std::vector<engine::Ref<engine::GameObject>> tr_Reward;
    };
    std::vector<FirstAttendanceRewards> RewardDatas;
    engine::Ref<engine::GameObject> btn_Receive, btn_Receive_Dis;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void SetUI();
    void OnClick_GetReward();
    void OnClick_GetRewardDis();

private:
    std::shared_ptr<qoDB::UserEventFirstPaymentForClientInfo> ufpInfo;
};

class UIListItem_EventPackage_Type50 : public UIListItem_EventPackage {
public:
    engine::Ref<engine::ui::UITexture> uTexBg, uTexChar;
    engine::Ref<engine::GameObject> btn_Story;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void OnClick_GoStory();
    void OnClick_Summon();
    // The banner and background names the event's info gives ("|"-separated), with defaults.
    static std::string BannerName(const std::string& info);
    static std::string BackgroundName(const std::string& info);
};

// ---- the reward list popup ---------------------------------------------------------------------

// One titled reward group of the list.
struct EventRewardList {
    std::string Title;  // shown as it is
    int32_t RewardId = 0;
    int32_t StageColor = 0;  // 1: the best look
};

class UIListItem_EventRewardList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_EventRewardList";
    engine::Ref<engine::ui::UILabel> uTitle;
    engine::Ref<engine::ui::UIGrid> gGrid;  // the reward group's icons
    engine::Ref<engine::GameObject> gNormal, gBest;

    void Init(const std::string& title, int32_t rewardId, int32_t stageColor);
    void BestInit(const std::string& title, int32_t rewardId, int32_t stageColor);

private:
    void SetRewards(int32_t rewardId);
    engine::Routine BestRewardsAtFrameEnd(int32_t rewardId);
};

// Reward groups under titles, with one fixed best row outside the list (the board game's courses).
class UIEventRewardListPopup : public UIPopupBase<UIEventRewardListPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIEventRewardListPopup"};
    engine::Ref<engine::ui::UILabel> uTitle;
    engine::Ref<engine::ui::UIScrollView> uView;  // the entries' list; uGrid is its grid
    engine::Ref<engine::GameObject> uGrid, gBestStage;
    engine::Ref<UIListItem_EventRewardList> ut;
    std::vector<EventRewardList> eventRewardList;
    std::vector<engine::Ref<UIListItem_EventRewardList>> rows;

    void Initialize(std::vector<EventRewardList> entries, const std::string& title);
    void InitializeBest(const std::string& title, int32_t rewardId, int32_t stageColor);
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};
