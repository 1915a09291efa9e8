// The coin events' panels of the events screen: the collect event (100, 105), the exchange shop
// (101) with its count popup, the roulette (103), the treasure hunt (106), the slime tower (108)
// with its block game, the board game (110) and the bingo (112). Each derives from
// UIListItem_EventPackage and is found by the events screen through its class; the replies of
// their requests (net/ExchangeEventRequests.h) have already written the player state when they
// reach a panel, so a panel only redraws and animates. Main thread only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/SocketJSONObject.h"
#include "data/BoardEventTables.h"
#include "data/ItemTables.h"
#include "data/MiniGameTables.h"
#include "data/RoadMapDataBase.h"
#include "sound/SoundManager.h"
#include "sound/qoPlaySound.h"
#include "engine/LegacyAnimation.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UITweener.h"
#include "engine/ui/UIWidget.h"
#include "screens/events/EventRewardPanels.h"
#include "screens/events/UIEvent.h"
#include "state/EventRecords.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/RewardCellViews.h"
#include "ui/widgets/UIListItem_Item.h"

struct ExchangeData;
class SliderBtnComponent;
class SocketManager;
class UIBalloon;
class UICenterOnChild;
class UIListItem_CollectionEvent_08;

namespace MiniGameKit {
// The events screen when it is open.
UIEvent* OpenEvents();
SocketManager* Socket();
// free + paid of the first coin of that currency id in the list; 0 without one.
int64_t Coin(const qoDB::EventCoinList& coins, int32_t currencyId);
// The amount label of an event currency: short form, red below 1.
void SetCoinLabel(engine::ui::UILabel* label, int64_t amount);
// The information buttons of an event currency: where it is obtained, and what it is.
void ShowCurrencyPlaces(int32_t currencyId);
void ShowCurrencyInfo(int32_t currencyId);
// The rewards of a reply's list in the reward result popup (the rewards are already the player's).
void ShowRewards(const SocketJSONObject::Ptr& list);
// The random source of the mini-games: a uniform integer in [lo, hi]; tests fix it.
int32_t RandomInt(int32_t lo, int32_t hi);
float RandomFloat(float lo, float hi);
void SetRandomForTests(std::function<double()> unit);
// The back key's answer for the slime tower game.
void WireHooks();
// The recycling list of an exchange panel under its header, one row rowHeight high; its grid
// goes to *grid.
UIScrollView3* ExchangeList(engine::GameObject& root, int32_t rowHeight, engine::Ref<engine::GameObject>* grid);
// The list's rows replaced by count rows filled through onUpdate, then scrolled so that row first comes first
// (as far as the list allows).
void FillList(UIScrollView3* list, int32_t count, int32_t first, UIScrollView3::ItemUpdateHandler onUpdate);
// The list's rows that show an entry, by the entry's index.
template <class Row>
std::vector<Row*> ListRows(const UIScrollView3* list) {
    std::vector<std::pair<int32_t, Row*>> shown;
    if (list)
        for (const auto& item : list->Items())
            if (UIScrollView3Item* i = item.get(); i && i->gameObject()->activeSelf())
                if (auto* r = i->GetComponent<Row>()) shown.emplace_back(i->Index, r);
    std::sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Row*> out;
    for (const auto& s : shown) out.push_back(s.second);
    return out;
}
}  // namespace MiniGameKit

// ---- collect events ------------------------------------------------------------------------------

// One mission group's shown step.
class UIListItem_CollectionEvent_01 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CollectionEvent_01";
    engine::Ref<engine::ui::UILabel> uNum, uTitle, uCnt, uPoint;
    engine::Ref<engine::ui::UISprite> uIcon;  // the point currency's icon; a tap tells about it
    // The claim button, the go button to where the step is played (its disabled twin for a step
    // with no destination), the completed mark.
    engine::Ref<engine::GameObject> ReceiveBtn, MoveBtn, MoveDisBtn, CompleteBtn;
    std::shared_ptr<qoDB::UserCollectExchangeInfo> uInfo;
    std::function<void(UIListItem_CollectionEvent_01*)> onReceive, onMove;
    int32_t ItemID1 = -1;  // the step's point currency

    void Initialize(int32_t index, const std::shared_ptr<qoDB::UserCollectExchangeInfo>& info);
    void UpdateData();
    void OnClick_Receive();
    void OnClick_Move();
    void OnClick_ExchangeIcon();
};

// Panel 105's row: the same step, without the row number.
class UIListItem_CollectionEvent_04 : public UIListItem_CollectionEvent_01 {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CollectionEvent_04";
};

class UIListItem_EventPackage_Type100 : public UIListItem_EventPackage {
public:
    engine::Ref<engine::ui::UILabel> uGoodsCnt1, uGoodsCnt2, uStackGageNum;
    engine::Ref<engine::GameObject> Goods2, Gage, gGageNotice, AllReveiveBtn, AllReveiveDisBtn, uGrid;
    engine::Ref<engine::ui::UISlider> uSliderGage;
    // The two currencies' and the stack point's icons (each a tap to where it is obtained) and
    // the full gauge's reward.
    engine::Ref<engine::ui::UISprite> uGoodsIcon1, uGoodsIcon2, uGageIcon;
    engine::Ref<UIListItem_Item> uGageItem;
    // The claim's effect; it plays once and goes out by itself. Panel 105 has none.
    engine::Ref<engine::GameObject> gVFX_GetStackPoint;
    int32_t seasonId = 0;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void RefreshData();
    // Plays the claim's effect, when the template has one.
    void VFX_GetEFfectOn();
    void ReceiveAll_OnClick();
    void ReceiveAll_Dis_OnClick();
    void OnClick_StackPoint_Reward();
    // Where the first and second currency and the stack point are obtained.
    void OnClick_Info1();
    void OnClick_Info2();
    void OnClick_Info3();
    void SelectReceive_OnClick(UIListItem_CollectionEvent_01* row);
    // The held amount of a currency of the record (the stack gauge's).
    int64_t GetStackPoint(int32_t id) const;
    // The go button: where the row's step is played (the spell summon only once it is open).
    void SelectMove(UIListItem_CollectionEvent_01* row);

    // The step a group shows (and its isGet): its first claimable step, else its first unfinished
    // one, else its last step completed; none when nothing fits.
    static std::shared_ptr<qoDB::UserCollectExchangeInfo> CurrentGroupData(
        const std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>>& all, int32_t groupId);
    // One entry per group in first-seen order, then stably by isGet (claimable, in progress, done).
    static std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>> CheckList(
        const std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>>& all);
    const std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>>& Shown() const { return mCurrentInfoList; }
    const std::vector<engine::Ref<UIListItem_CollectionEvent_01>>& Rows() const { return rows_; }
    bool IsCheckAll() const;

protected:
    virtual bool HasGauge() const { return true; }
    virtual const char* RowTemplate() const { return UIListItem_CollectionEvent_01::kTemplate; }
    void OnDestroy() override;
    std::shared_ptr<qoDB::CollectEventInfo> eInfo;
    std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>> mCurrentInfoList;
    std::vector<engine::Ref<UIListItem_CollectionEvent_01>> rows_;

private:
    void FindEvent();
    void SetData();
    void SettingScrollView();
};

// The one-currency collect panel without the stack gauge.
class UIListItem_EventPackage_Type105 : public UIListItem_EventPackage_Type100 {
protected:
    bool HasGauge() const override { return false; }
    const char* RowTemplate() const override { return UIListItem_CollectionEvent_04::kTemplate; }
};

// ---- the exchange shop -------------------------------------------------------------------------

class UIListItem_CollectionEvent_02 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CollectionEvent_02";
    engine::Ref<engine::ui::UILabel> uChangeCnt, uGoodsCnt1, uGoodsCnt2;
    engine::Ref<engine::GameObject> Goods1, Goods2, gPlus, Btn_Change, Btn_Change_Dis, Btn_Change_Complete;
    engine::Ref<engine::ui::UISprite> uGoodsIcon1, uGoodsIcon2;  // the costs' currencies; a tap tells about one
    engine::Ref<UIListItem_Item> uReward;
    std::shared_ptr<qoDB::UserCollectExchangeShopInfo> uInfo;
    std::function<void(UIListItem_CollectionEvent_02*)> onExchange;
    int32_t ItemID1 = -1, ItemID2 = -1;  // the currencies the exchange costs

    void Initialize(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop,
                    const std::shared_ptr<qoDB::UserCollectExchangeShopInfo>& info);
    void UpdateData();
    void OnClick_Change();
    void OnClick_ChangeDis();
    void OnClick_ExchangeIcon1();
    void OnClick_ExchangeIcon2();

private:
    std::shared_ptr<qoDB::CollectEventShopInfo> shop_;
};

class UIListItem_EventPackage_Type101 : public UIListItem_EventPackage {
public:
    engine::Ref<engine::ui::UILabel> uGoodsCnt1, uGoodsCnt2, uStackGageNum;
    engine::Ref<UIBalloon> uBalloon;  // the character's comment; it goes out by itself
    engine::Ref<engine::GameObject> Goods2, gGageNotice, uGrid;  // Goods2: hidden for a season of one currency
    engine::Ref<engine::GameObject> gVFX;  // the full gauge's glow, shown with its claim
    engine::Ref<engine::ui::UITexture> uBG;  // the season's own background, when it has one
    engine::Ref<UIScrollView3> uView;                             // the exchanges; its rows live under uGrid
    engine::Ref<engine::ui::UISlider> uSliderGage;
    engine::Ref<engine::ui::UISprite> uGoodsIcon1, uGoodsIcon2, uGageIcon;
    engine::Ref<UIListItem_Item> uGageItem;
    // The claim's effect, played only by the template's own call by name.
    engine::Ref<engine::GameObject> gVFX_GetStackPoint;
    int32_t seasonId = 0;
    int32_t SelectIndex = 0;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void RefreshData();
    void SetBalloon(bool exchanged);
    void VFX_GetEFfectOn();
    void OnClick_StackPoint_Reward();
    void OnClick_Info1();
    void OnClick_Info2();
    void OnClick_Info3();
    void SelectReceive_OnClick(UIListItem_CollectionEvent_02* row);
    int64_t GetStackPoint(int32_t id) const;

    // Affordable: every cost reached.
    static bool Affordable(const ExchangeData& ex, const qoDB::EventCoinList& coins);
    // Sort keys: 1 limited and affordable, 2 limited and short, 3 unlimited, 4 sold out.
    static int32_t SortKey(const ExchangeData& ex, int32_t buyCount, const qoDB::EventCoinList& coins);
    const std::vector<std::shared_ptr<qoDB::UserCollectExchangeShopInfo>>& Shown() const { return mCurrentInfoList; }
    // The list's rows that show an exchange, by the exchange's place in Shown().
    std::vector<UIListItem_CollectionEvent_02*> Rows() const;
    std::string BalloonText() const;
    std::string Pose() const { return pose_; }

protected:
    void OnDestroy() override;

private:
    void FindShopEvent(int32_t season);
    // Writes each exchange's sort key.
    void GetShopEventGetCheck();
    void SetData();
    void SettingScrollView();
    // At the end of the frame: the list filled and scrolled to SelectIndex.
    engine::Routine SettingScrollViewDetail();
    void OnItemUpdate(UIScrollView3Item* item);
    std::shared_ptr<qoDB::CollectEventShopInfo> eShopInfo;
    std::vector<std::shared_ptr<qoDB::UserCollectExchangeShopInfo>> mCurrentInfoList;
    engine::Coroutine detail_;  // the fill still waiting for the frame's end
    std::string pose_ = "Pose_idle";
};

// How many of an unlimited exchange to take.
class UIItemExchangePopup : public UIPopupBase<UIItemExchangePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIItemExchangePopup"};
    engine::Ref<engine::ui::UILabel> CollectItemCnt, uChangeCnt;
    engine::Ref<engine::ui::UISprite> CollectSprite;  // the cost's currency
    engine::Ref<UIListItem_Item> ChageItem;           // the reward
    engine::Ref<engine::GameObject> gChangeBtn, gChangeDisBtn;
    // The count chooser: dragging the slider, plus and minus move its count by whole steps.
    engine::Ref<engine::ui::UISlider> uSlider;
    engine::Ref<SliderBtnComponent> uProgressCom;
    int32_t shopId = 0, slotMin = 1, slotMax = 0, selected = 1;

    void Init(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop, const ExchangeData& data, int32_t shopId);
    // The most exchanges every cost can pay: the smallest over the costs (0 with a zero cost).
    static int32_t MaxCount(const ExchangeData& data, const qoDB::EventCoinList& coins);
    void OnClick_Plus();
    void OnClick_Minus();
    void OnClick_Max();
    void OnClick_Change();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;

private:
    void ChangeSlider();
    std::shared_ptr<qoDB::CollectEventShopInfo> eShopInfo;
};

// ---- roulette -------------------------------------------------------------------------------------

// One wheel slot: the reward's count and its look by item type (the item sprite, a unit piece's
// portrait in its grade frame, a spell piece's card with its type and deck marks). A tap shows
// what the reward is.
class UIListItem_Roulette : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/UIListItem_Roulette";
    engine::Ref<engine::ui::UILabel> label_ItemNumber;
    engine::Ref<engine::GameObject> obj_Item, obj_Ch, ch_Rairty, obj_Skill, skill_Rairty;
    engine::Ref<engine::ui::UISprite> sp_IconItem;
    engine::Ref<engine::ui::UITexture> tex_IconCh, tex_IconSkill, tex_SkillType, tex_SkillSymbol;

    // A slot from the template under the parent, filled with the item (the name flag is unused).
    static UIListItem_Roulette* Make(engine::GameObject& parent, const std::shared_ptr<qoDB::ItemInfo>& item, bool name);
    void InitInfo(const std::shared_ptr<qoDB::ItemInfo>& item, bool itemName);
    void OnClick_Enter(const std::shared_ptr<qoDB::ItemInfo>& item);
    const std::shared_ptr<qoDB::ItemInfo>& Item() const { return item_; }

protected:
    void OnDestroy() override;

private:
    RewardCellViews Views() const;
    std::shared_ptr<qoDB::ItemInfo> item_;
};

class UIListItem_EventPackage_Type103 : public UIListItem_EventPackage {
public:
    engine::Ref<engine::GameObject> tWheel, gHand, gJackpot, gGo, gFront_Collider;
    engine::Ref<engine::ui::UILabel> EventCurrencyCnt, uBtnCurrencyCnt, label_MissionCount, label_Result;
    // The spin's cost item beside the held amount (a tap tells about it) and on the play button.
    engine::Ref<engine::ui::UISprite> uCurrencySprite, uBtnCurrencySprite;
    engine::Ref<engine::ui::UITexture> uBG;  // the season's own background, when it has one
    engine::Ref<engine::ui::UISlider> progressBar;
    std::vector<engine::Ref<UIListItem_Roulette>> gItems;
    // The progress steps' reward icons, by seq - 1.
    std::vector<engine::Ref<EventRewardCom>> RewardComs;
    int32_t spinDuration = 3;  // seconds
    // The blocker and the back key's lock lift this long after a spin starts, should the spin
    // not have ended by then.
    static constexpr float kBlockerSeconds = 3.0f;
    int32_t seasonId = 0, eventId = 0;
    int32_t selectedIndex = 0, jackpotIndex = -1;
    float pieceAngle = 0, halfPieceAngle = 0, halfPieceAngleWithPaddings = 0;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void RefreshData();
    void StartGame(int32_t sID, int32_t seq, const SocketJSONObject::Ptr& data);
    void RouletteProgressInfo(const std::shared_ptr<qoDB::RoulleteProgressInfo>& info);
    void OnClick_PlayBtn();
    void OnClick_Reward(EventRewardCom* com);
    // The season's probabilities.
    void OnClick_PercentBtn();
    // Where the spin's cost item is obtained.
    void OnClick_CurrencyInfo();
    bool IsRolling() const { return isRollling; }
    float WheelAngle() const { return angle_; }
    float SpinEndAngle() const { return end_; }
    int32_t SpinsEnded() const { return spinsEnded_; }

    // The slot angle of n slots (integer division), its half and its padded half.
    static float PieceAngle(int32_t slots);
    // The stop angle's range of a slot, both ends included.
    static std::pair<float, float> StopRange(int32_t slots, int32_t index);
    // The wheel's end angle: the stop angle after two turns a second.
    static float EndAngle(float target, int32_t spinDuration);
    // The wheel's angle at spin time t (0..1 of the spin): an ease-out towards end.
    static float SpinAngle(float end, float t);
    // The jackpot slot: the last one marked, -1 without.
    static int32_t JackpotIndex(const std::vector<int32_t>& jackpotFlagsBySeq);

protected:
    void OnDestroy() override;

private:
    void FindEvent();
    void SetData();
    void SetEventRewardCom();
    void ResetRolling();
    void Spin();
    // Turns the wheel a step a frame to the end angle, then ends the spin.
    engine::Routine OnSpin(float end);
    engine::Coroutine spinRoutine_;
    engine::Routine DelayedCollClose();
    engine::Coroutine collCloseRoutine_;  // the pending lift of the blocker
    void SpinEnd();
    void CollOpen();
    void CollClose();
    std::shared_ptr<qoDB::EventRouletteInfo> eInfo;
    std::vector<RoulettePushRewardData> progressRows_;  // the progress steps by seq
    SocketJSONObject::Ptr rewardData;
    std::vector<engine::Ref<engine::GameObject>> rewardIcons_;
    bool isRollling = false;
    float elapsed_ = 0, end_ = 0, angle_ = 0;
    int32_t spinsEnded_ = 0;
};

// ---- treasure hunt -------------------------------------------------------------------------------

// One slot of the board: its cover while closed, its reward once open, and the best treasure's
// glow and the got reward's effect.
class UIListItem_CollectionEvent_05 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CollectionEvent_05";
    engine::Ref<engine::GameObject> gCover, gReward, gVFX_FinalTreasure, gVFX_FinalTreasure_Select;
    int32_t nNum = 0;
    std::shared_ptr<qoDB::TreasureHuntInfo> th;
    std::shared_ptr<qoDB::UserTreasureHuntSlot> uSlot;
    engine::Ref<EventRewardCom> RewardComs;
    engine::Ref<engine::GameObject> GetEffect;
    engine::Ref<EventRewardCom> RewardComEffect;
    bool isBest = false;

    void Initialize(int32_t nIndex, const std::shared_ptr<qoDB::TreasureHuntInfo>& record);
    void UpdateData();
    void SetRewardData();
    // The best treasure's slot lights up when it is found.
    void SetSelectEffect();
    // The got effect with the slot's reward.
    void SetGetEffect();
    // Shows the slot open before the record's own refresh.
    void OpenShowRewardData();
};

class UIListItem_EventPackage_Type106 : public UIListItem_EventPackage {
public:
    // The break over an opened slot: a single opening's, and each of an automatic opening's.
    static constexpr const char* kBreakEffect = "direction/Direction_Broken";
    static constexpr const char* kBreakEffectAuto = "direction/Direction_Broken2";
    engine::Ref<engine::ui::UILabel> uGoodsCnt, uStage, uBalloon;
    engine::Ref<engine::ui::UISprite> uGoodsIcon1;  // the hunt's coin, also its acquisition-route button
    engine::Ref<engine::GameObject> uGrid;  // the slot rows, one per slot of the stage's record
    engine::Ref<engine::GameObject> btn_AutoOpen, btn_AutoOpenDis, btn_NextStage, btn_NextStageDis, btn_StageReset,
        btn_StageReset_Dis, gStageComplete;
    engine::Ref<engine::GameObject> btn_SelectReward, btn_SelectReward_Dis, btn_SelectReward_Complete;
    // The chosen best treasure's icon sits here.
    engine::Ref<engine::GameObject> TreasureItem;
    std::vector<engine::Ref<UIListItem_CollectionEvent_05>> Slots;
    int32_t seasonId = 0;
    int32_t nStage = 1;
    bool autoOpenPlaying = false;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void RefreshData();
    // The board drawn again from the record: one row per slot, the closed ones opening.
    void SettingGrid();
    // What an open slot holds: the chosen best treasure in its slot, else its reward list's first.
    static std::shared_ptr<qoDB::ItemInfo> SlotReward(const qoDB::TreasureHuntInfo& info,
                                                       const qoDB::UserTreasureHuntSlot& slot);
    void OpenSlotAfter(int32_t slot, const SocketJSONObject::Ptr& rewards);
    void OpenSlotsAutoAfter(const std::vector<int32_t>& slots, const SocketJSONObject::Ptr& rewards);
    void SelectOpen_OnClick(int32_t slot);
    void OnClick_AutoOpen();
    void OnClick_AutoOpenDis();
    void OnClick_NextStage();
    void OnClick_NextStageDis();
    // From the bonus stage on the board is reset instead of moving on.
    void OnClick_StageReset();
    // The season's first bonus stage reached: no best treasure, slots open directly.
    bool IsBonusPage() const;
    // The season's last regular stage.
    bool IsLastPage() const;
    // The best treasure's slot is open.
    bool IsBestOpen() const;
    // The best treasure of the stage, chosen before any slot opens; the season's stage list.
    void OnClick_SelectTreasure();
    void OnClick_Stage();
    // Where the hunt's coin is obtained.
    void OnClick_Info1();
    // The coin the board counts: the record's own, else the season's first currency.
    int32_t CurrencyId() const;
    // The slots an auto opening sends: the first closed ones in stage order, one a point.
    static std::vector<int32_t> AutoOpenSlots(const qoDB::TreasureHuntInfo& info, int64_t points);
    const std::shared_ptr<qoDB::TreasureHuntInfo>& Record() const { return eInfo; }
    // Openings whose presentation has ended.
    int32_t Openings() const { return openings_; }

    void SetStageSetting();
    void SetBestTreasure();
    void SetNextBtn();
    void SetBalloon();

private:
    void FindEvent();
    void SetData();
    int64_t Points() const;
    int32_t ClosedSlots() const;
    engine::Routine OpenSlotAfter_Detail(int32_t nSlot, SocketJSONObject::Ptr rewards);
    engine::Routine OpenSlotsAutoAfter_(std::vector<int32_t> nSlots, SocketJSONObject::Ptr rewards);
    UIListItem_CollectionEvent_05* SlotRow(int32_t slot) const;
    // The break effect on the slot's row; it goes with the row when the board is drawn again.
    void BreakEffect(int32_t slot, const char* effect) const;
    std::shared_ptr<qoDB::TreasureHuntInfo> eInfo;
    engine::Ref<UIListItem_Item> treasureIcon_;
    int32_t openings_ = 0;
};

// The stage's treasure list, one to choose as the best treasure the server hides in a slot.
class UISelectTreasurePopup : public UIPopupBase<UISelectTreasurePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISelectTreasurePopup"};
    engine::Ref<engine::GameObject> uGrid, btn_Select, btn_Select_Dis;
    std::vector<engine::Ref<engine::GameObject>> uItems;
    std::vector<ItemData> items;
    int32_t selectIndex = -1;
    int32_t seasonId = 0;
    std::shared_ptr<qoDB::ItemInfo> SelectItem;

    void Initialize(int32_t season, int32_t nStage);
    void OnClick_SelectItem(engine::GameObject* pressed);
    // Keeps a row once: a row of the same index is tracked already.
    void CheckAdd(engine::GameObject* row);
    // Marks the rows of the chosen index and takes its item.
    void SelectTrueFalse(engine::GameObject* row);
    void OnClick_Select();
    void UpdateButton();
    void SelectBestItemAfter();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};

// One stage of the season's stage list: its number and its treasures' icons, highlighted for a
// stage of a best colour (and always as the list's header).
class UIListItem_TreasureList : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_TreasureList";
    engine::Ref<engine::ui::UILabel> uTitle;
    engine::Ref<engine::GameObject> gNormal, gBest;
    engine::Ref<engine::ui::UIGrid> gGrid;
    int32_t nStage = 0;
    std::optional<TreasureHuntStageType> tData;

    void Init(int32_t nIndex, const TreasureHuntStageType& row);
    // The header's look; its icons are laid out at the end of the frame.
    void BestInit(const TreasureHuntStageType& row);

private:
    void SetTitle(const TreasureHuntStageType& row);
    void SetRewards();
    engine::Routine BestInitDetail();
};

// Every stage of the season with its treasures; the last regular stage as the fixed best row.
class UITreasureListPopup : public UIPopupBase<UITreasureListPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UITreasureListPopup"};
    engine::Ref<engine::GameObject> uGrid, gBestStage;
    engine::Ref<UICenterOnChild> uCenter;  // on the list's grid
    engine::Ref<UIListItem_TreasureList> ut;  // the header's row, found on first use
    std::vector<engine::Ref<UIListItem_TreasureList>> rows;
    int32_t nFirstBestStage = 10;
    int32_t seasonId = 0;

    void Initialize(int32_t season);
    // The header row shows the stage of that number.
    void SetBestStage(int32_t stage);
    // The row a drag left in the middle of the list: the header follows its block of stages.
    void OnCenterEvent(engine::GameObject* centeredObject);
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};

// ---- bingo ----------------------------------------------------------------------------------------

class UIListItem_EventPackage_Type112 : public UIListItem_EventPackage {
public:
    static constexpr int32_t kCells = 25;
    static constexpr int32_t kLines = 12;       // five rows, five columns and two diagonals
    static constexpr int32_t kGaugeSteps = 5;
    engine::Ref<engine::ui::UILabel> uGoodsCnt, uLines, uGauge, uStage;
    // The two draws (one ball, several balls), each with a disabled twin shown while it cannot be
    // sent; every form carries the draw's price, its "X" cost and the currency's icon.
    engine::Ref<engine::GameObject> btn_Seq1, btn_Seq1Dis, btn_Seq2, btn_Seq2Dis, btn_NextStage, btn_NextStageDis, btn_Gauge;
    engine::Ref<engine::ui::UILabel> label_Seq1CurrencyCount, label_Seq1CurrencyCountDis, label_Seq2CurrencyCount,
        label_Seq2CurrencyCountDis, label_Seq1ExpenceCount, label_Seq1ExpenceCountDis, label_Seq2ExpenceCount,
        label_Seq2ExpenceCountDis;
    engine::Ref<engine::ui::UISprite> spr_Seq1CurrencyGoodsIcon, spr_Seq1CurrencyDisGoodsIcon, spr_Seq2CurrencyGoodsIcon,
        spr_Seq2CurrencyDisGoodsIcon;
    // The coin the player holds, before its count; and the same coin by the gauge.
    engine::Ref<engine::ui::UISprite> spr_CurrentGoodsIcon, gauge_EventCurrencyIcon;
    engine::Ref<engine::GameObject> obj_CompleteBingo;  // over the board once no cell is closed
    engine::Ref<engine::ui::UISlider> gaugeBar;
    // One cell anchor per board position and one per line reward; the cells are laid under them
    // from "ListItem_CollectionEvent_08" with each card.
    std::vector<engine::Ref<engine::GameObject>> tr_BingoPanel, tr_FinalBingoPanel;
    // One icon per gauge step (by step number - 1).
    std::vector<engine::Ref<EventRewardCom>> RewardComs;
    std::vector<engine::Ref<engine::GameObject>> obj_CompleteLine, obj_CompleteLineEffect;
    // The board's cells by ball number, the line rewards' by line number.
    std::map<int32_t, engine::Ref<UIListItem_CollectionEvent_08>> defaultBingoDict, competeBingoDict;
    // The pause between a draw's effects and its follow-up (the next-stage button, the red dot).
    float waitEffectTime = 0.7f;
    int32_t seasonId = 0;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void InitBingoEvents(const SocketJSONObject::Ptr& card);
    void UpdateBingoEventInfo(const SocketJSONObject::Ptr& arg);
    void OnClick_Seq1();
    void OnClick_Seq1Dis();
    void OnClick_Seq2();
    void OnClick_Seq2Dis();
    void OnClick_NextStage();
    void OnClick_NextStageDis();
    void OnClick_Gauge();
    // A gauge step's icon: a reached step not received claims, any other names its reward.
    void OnClick_Reward(EventRewardCom* com);
    // The season's stages with their line rewards.
    void OnClick_BingoRewardInfo();
    // Where the season's coin is obtained.
    void OnClick_CurrencyInfo();
    // The toast that refuses draw seq (1 or 2) on a card with closed cells and coins, the draws
    // priced price1 and price2; empty when the draw can be sent. The multi-ball draw also needs
    // as many closed cells as its price.
    static std::string DrawRefusal(int32_t seq, int32_t closedCells, int64_t coins, int32_t price1, int32_t price2);
    // The gauge step the next claim takes (1-based), 0 when none is reached.
    static int32_t ClaimableGaugeStep(const std::vector<int32_t>& quantities, int32_t gauge, int32_t received);
    int32_t OpenCells() const;
    int32_t Draws() const { return draws_; }
    int32_t Lines() const { return static_cast<int32_t>(lines_.size()); }

private:
    void Draw(int32_t seq);
    void DrawDis(int32_t seq);
    void SetCurrencyAndSeqBtnState();
    void InitEventCurrencyInfoSetting();
    // Brings the lobby's copy of the card into step with the panel and redraws the red dot.
    void SetLocalNotiUpdate();
    void SetNextButtonState();
    engine::Routine EffectNextResult(SocketJSONObject::Ptr rewards);
    // After a draw's effects (withEffect) or at once after a gauge claim: the claim's rewards,
    // the next-stage button and the events red dot.
    void NextWaitFunc(const SocketJSONObject::Ptr& rewards, bool withEffect);
    void InitBingoPanel();
    void SetBingoGauge();
    std::vector<BingoGaugeData> gaugeSteps_;
    int32_t stageId_ = 0, gauge_ = 0, reward_ = 0, draws_ = 0;
    std::vector<int32_t> open_;  // by position 1..25
    std::vector<int32_t> ballSeq_;  // the ball number at each position
    std::vector<int32_t> lines_;
    int64_t coins_ = 0;
    bool loaded_ = false;
};

// One stage of the bingo's stage list: its title, its line rewards, the normal or highlighted look.
class UIListItem_BingoRewardList : public engine::MonoBehaviour {
public:
    static constexpr int32_t kIcons = 12;
    engine::Ref<engine::ui::UILabel> label_Title;
    engine::Ref<engine::GameObject> grid_Reward, obj_Normal, obj_Best;
    std::vector<engine::Ref<EventRewardCom>> listItems;
    static UIListItem_BingoRewardList* Make(engine::GameObject& parent, const BingoStageTypeData& row);
    void SetInfo(const BingoStageTypeData& row);
    // "Txt_Popup_Bingo_Title_Bonus" for a bonus stage, else the stage number's text.
    static std::string TitleOf(const BingoStageTypeData& row);
};

// The bingo's stages: the last normal stage on top, the others and then the bonus stages below.
class UIBingoRewardListPopup : public UIPopupBase<UIBingoRewardListPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIBingoRewardListPopup"};
    engine::Ref<engine::GameObject> uGrid, tr_Best;
    std::vector<BingoStageTypeData> stageDatas;
    std::optional<BingoStageTypeData> lastStageData;
    std::vector<engine::Ref<UIListItem_BingoRewardList>> rows;
    engine::Ref<UIListItem_BingoRewardList> bestRow;

    // The rows listed and the header of a season's stage table.
    static void Order(const std::vector<BingoStageTypeData>& normal, std::vector<BingoStageTypeData> bonus,
                      std::vector<BingoStageTypeData>& listed, std::optional<BingoStageTypeData>& last);
    void Initialize(int32_t seasonId);
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;
};

// ---- slime tower ----------------------------------------------------------------------------------

namespace PangMiniGame {
class PangBlockPool;
}

// The slime tower's timing game apart from its screen: the clock, the two sides' cool-downs, the
// misses and the score. The blocks and their stages are the pool's (PangMiniGame::PangBlockPool):
// a tap that matches the pool's lowest block knocks it out and scores the pool's points.
class SlimeBlockGame {
public:
    struct Config {
        int32_t limitSecond = 60;
        float shootTime = 0.1f, missTime = 0.5f;
        int32_t limitMissCount = 5;
        float startDelay = 1.0f;  // the start effect's time: the clock waits and taps are refused
    };
    enum class TapResult { Refused, Hit, Miss };

    SlimeBlockGame(Config config, PangMiniGame::PangBlockPool* pool);
    // Fills the pool again (six blocks of stage 1) and starts the clock after the start effect.
    void Start();
    // The frame clock.
    void Tick(float seconds);
    // A tap of a side (0 left, 1 right).
    TapResult Tap(int32_t side);
    // Whether a tap of that side now would be taken.
    bool Ready(int32_t side) const;
    void Pause();
    void Resume();
    // Gives up from the pause overlay.
    void GiveUp();

    bool Playing() const { return playEnable_; }
    bool Over() const { return over_; }
    bool Paused() const { return paused_; }
    bool Starting() const { return startLeft_ > 0; }
    int32_t Score() const { return score_; }
    const std::vector<int32_t>& Hits() const { return hits_; }
    int32_t Misses() const { return misses_; }
    // The pool's current stage.
    int32_t StageSeq() const;
    // The kind of the pool's lowest block; -1 without one.
    int32_t CurrentBlock() const;
    // The kinds of the pool's queue, lowest first.
    std::vector<int32_t> Queue() const;
    float LeftSecond() const { return leftSecond_; }
    // "mm:ss" of whole seconds.
    static std::string ClockText(int32_t seconds);
    std::string Clock() const;
    // Set once the game has ended (time, misses or give-up); the screen sends the score then.
    std::function<void()> onOver;

private:
    // The miss cool-down: both sides wait missTime seconds.
    void SetMissTime();
    void End();

    Config config_;
    PangMiniGame::PangBlockPool* pool_;
    std::vector<int32_t> hits_;
    int32_t score_ = 0, misses_ = 0;
    float leftSecond_ = 0, startLeft_ = 0, leftCool_ = 0, rightCool_ = 0, missCool_ = 0;
    bool playEnable_ = false, paused_ = false, over_ = false;
};

namespace PangMiniGame {

// The block kinds: Total is a count, never a block's kind.
enum BlockType : int32_t { Left = 0, Right = 1, Free = 2, Total = 3 };

// One slime of the tower: its Left, Right or Free look (exactly one shown) at its place in the
// column. Even places lean left, odd places right, each 150 above the one below; lower blocks
// draw in front. A knocked-out slime's place is taken by the one above in a short drop.
class PangBlock : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "gameprefab/SlimeNpc";
    static constexpr float kMixTime = 0.4f;
    engine::Ref<engine::GameObject> Left, Right, Free;
    // The shown look's animation and picture (the picture carries the draw order).
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::ui::UISprite> mesh;
    engine::Ref<engine::ui::TweenPosition> tween;
    float rangeXLeftMin = 10, rangeXLeftMax = 70, rangeXRightMin = 10, rangeXRightMax = 70, rangeYMin = 150;
    std::string currentAnimation;

    void InitType(int32_t type);
    void InitPos(int32_t index, engine::Transform* before);
    void SetIndex(int32_t index);
    void DestroyBlock();
    // Drops the block to a local position, taking that place once there.
    void Drop(float x, float y, float z, int32_t index);
    // The drop's end (bound to the tween's end in the template).
    void OnTweenPositionEnd();
    // Finishes a drop at once.
    void OnPosEnd();
    void ChangeAnimation(const std::string& state, bool loop);
    void Pang() {}
    void Miss() {}
    void TimeOut() {}
    int32_t BlockType() const { return blockType; }
    int32_t Index() const { return _index; }
    // Whether a drop is still under way.
    bool Dropping() const;

private:
    int32_t blockType = PangMiniGame::Left, _index = 0;
};

// The tower's queue of slimes, lowest first, and the stages they come from: each stage of the
// "slimeTowerGame" rows adds its number of blocks (Left or Right at random, or all Free) worth its
// points a hit; after the last stage ("EVENT_INFINITE_TOWER_GAME_MAX_ID") the last one repeats.
// A knocked-out block drops out of the queue, the others drop a place, and it comes back on top.
class PangBlockPool : public engine::MonoBehaviour {
public:
    static constexpr int32_t kInitialStageCap = 26;
    int32_t TotalCnt = 0, CurrentSeq = 1, OneBlockScore = 0, SlimeType = 0;
    engine::Ref<engine::GameObject> tr;
    std::vector<engine::Ref<PangBlock>> PangBlocks;
    int32_t slime_Max = 0;
    static constexpr float WaitPangAfter = 0.01f;

    void Init(engine::GameObject* parent, int32_t initCount);
    void SetSlimeSeq(int32_t seq);
    void ResetGame();
    void AddBlock();
    void AddBlock(int32_t type);
    int32_t GetRandomBlockType() const;
    int32_t GetFreeBlockType() const { return Free; }
    engine::Transform* GetBlockTRBefore(int32_t index) const;
    PangBlock* GetCurrentBlock() const;
    void Pang(PangBlock* block);
    void DropBlocks();
    void ResetBlockPos();
    void Miss();
    void TimeOut();
    void ReturnBlock(PangBlock*) {}

protected:
    void Start() override;

private:
    engine::Routine PangProc(engine::Ref<PangBlock> block);
    engine::Routine PangAfter(engine::Ref<PangBlock> block);
};
}  // namespace PangMiniGame

// An animation event's relay: the clip an event names is played on Anim (the characters go back
// to their idle clip when their hit clip ends).
class MiniGameAnimEvent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Animation> Anim;
    void OnAniEnd(const std::string& clip);
};

class UISlimeTowerPopup : public UIPopupBase<UISlimeTowerPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISlimeTowerPopup"};
    engine::Ref<engine::ui::UILabel> uTime, uScore, uResultScore, uResultTicketCnt, uPlayTicketCnt;
    engine::Ref<engine::GameObject> gResult, gPause, tr, gHitEffect, gHitEffect_Fail;
    std::vector<engine::Ref<engine::GameObject>> gCount;  // the miss markers, left to right
    // The start, end and hit effects go under directionTr; the two characters play their hit
    // clips on a tap; pSound counts the last seconds down.
    engine::Ref<engine::GameObject> directionTr, StartObj, EndObj;
    engine::Ref<engine::Animation> AnimLeft, AnimRight;
    engine::Ref<qoPlaySound> pSound;
    // The tower's blocks (added to the screen when the template has none).
    engine::Ref<PangMiniGame::PangBlockPool> Pool;
    int32_t seasonId = 0, ticketId = 0;
    static constexpr const char* kStartEffect = "gameprefab/MiniGame_Start";
    static constexpr const char* kEndEffect = "gameprefab/MiniGame_End";
    static constexpr const char* kHitEffects[3] = {"gameprefab/MiniGameHit_01", "gameprefab/MiniGameHit_02",
                                                   "gameprefab/MiniGameHit_03"};
    static constexpr const char* kLeftHitClip = "Tesla_Slime_hit";
    static constexpr const char* kRightHitClip = "Bunnyalonso_Slime_hit";

    void OnClick_Left();
    void OnClick_Right();
    void OnClick_Pause();
    void OnClick_PauseUp();
    void OnClick_PauseDown();
    void OnClick_Retry();
    void OnClick_Ticket();
    void OnClick_Exit();
    void GameOverAfter();
    void ResetTickData();
    SlimeBlockGame* Game() { return game_.get(); }
    bool ResultShown() const;
    // Whether taps count (the clock runs).
    bool IsTriggerBlock() const { return game_ && game_->Playing(); }

protected:
    void OnStartAfter() override;
    void Update() override;

private:
    void InitSetting();
    void Redraw();
    void TicketTexts();
    void DrawEffects();
    // A tap of a side the game took: the knocked-out block's effects or the miss's.
    void OnClickBtn(int32_t type);
    void EndEffect();
    // A copy of the hit effect of the knocked-out block's kind.
    void SetHitEffectAni(int32_t blockType);
    void OnDisableAfter() override;
    CM_SOUND cmSOUND = CM_SOUND::Bgm_VFXR_Event_SlimeTower_Ingame;  // the music to give back on close
    bool musicTaken_ = false;
    // The hit and miss flashes play once: they go out this long after a tap.
    static constexpr float kFlashSeconds = 0.25f;
    float flashLeft_ = 0.0f;
    std::unique_ptr<SlimeBlockGame> game_;
};

// One row of the slime tower's ranking: rank and medal, portrait, name, guild and score.
class UIListItem_CollectionEvent_06 : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> uRank, uName, uGuildName, uPoint;
    engine::Ref<engine::ui::UISprite> uRankSprite;
    engine::Ref<engine::ui::UITexture> uPortraitTex, uPersonalGuildIcon, uPersonalGuildBg;
    static UIListItem_CollectionEvent_06* Make(engine::GameObject& parent, const std::string& name);
    void InitSetting(const qoDB::SlimeTowerRankingClient& r);
    // The player's own row from the player's record.
    void MySetting(int32_t nRank, int32_t score);
};

class UIListItem_EventPackage_Type108 : public UIListItem_EventPackage {
public:
    static constexpr int32_t nMaxPage = 5;
    engine::Ref<engine::ui::UILabel> uBestScore, uTotalScore, uRank, uRankers, uPageLabel, label_T;
    // The ticket's box, picture and count; the game button's cost ("x1", red while short).
    engine::Ref<engine::GameObject> Goods1;
    engine::Ref<engine::ui::UISprite> uGoodsIcon1;
    engine::Ref<engine::ui::UILabel> uGoodsCnt1, Btn_GameStartLabel;
    // The next mission: the total against its need (bar and text), its reward, the claim in its
    // enabled and disabled looks, and the mark once every mission is claimed.
    engine::Ref<engine::ui::UISlider> uSlider;
    engine::Ref<engine::ui::UILabel> uPer;
    engine::Ref<UIListItem_Item> uReward;
    engine::Ref<engine::GameObject> gAllClear, Btn_Receive, Btn_Receive_Dis;
    engine::Ref<engine::GameObject> btn_GameGo, gLeftBtn, gRightBtn, gNotNotice, uGrid, uBtn_Refresh;
    engine::Ref<engine::GameObject> obj_TicketChargeTime;
    engine::Ref<engine::ui::UILabel> label_TicketChargeTime;
    engine::Ref<UIListItem_CollectionEvent_06> uMy;
    std::vector<engine::Ref<UIListItem_CollectionEvent_06>> rankRows;
    int32_t seasonId = 0, ticketId = 0;
    int32_t nPage = 1, nWaitTime = 4;
    bool AllClear = false;
    std::string szRefreshTime;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void SetSlimeTowerEvent(int32_t page, const SocketJSONObject::Ptr& record);
    void SetSlimeTowerEventRefresh();
    void SetSlimeTowerEventUpdate(const SocketJSONObject::Ptr& scores);
    void SetSlimeTowerRankUpdate(const SocketJSONObject::Ptr& scores);
    void SetSlimeTowerEventRewardUpdate(const SocketJSONObject::Ptr& step);
    void OnClick_GameGo();
    void OnClick_Reward();
    void OnClick_RewardDis();
    // The eight mission rewards, the next one to claim marked.
    void OnClick_Reward_Info();
    // The event's tickets: their purchase, and where they are got.
    void OnClick_Ticket();
    void OnClick_Info1();
    // The help button: the slime tower's own description.
    void OnClick_EventInfo() override;
    // The ranking's pages (1 to 5), each asked of the server; the refresh asks for page 1 and
    // then waits three seconds before it can be asked again.
    void OnClick_LeftBtn();
    void OnClick_RightBtn();
    void OnClick_RankRefresh();
    void OnRankPageSet(int32_t page);
    void OnTimerCheck();
    // The ticket count against its limit and, while short, the next recharge's time.
    void InitTicket();
    int32_t BestScore() const { return best_; }
    int32_t TotalScore() const { return total_; }
    bool RefreshCounting() const { return timerLeft_ >= 0; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Redraw();
    void DrawScores();
    void DrawRankers(const std::vector<std::shared_ptr<qoDB::SlimeTowerRankingClient>>& rankers);
    int32_t best_ = 0, total_ = 0, rank_ = 0, rewardStep_ = 0;
    int32_t shownStep_ = 0;  // the mission step the progress shows
    float timerLeft_ = -1;  // seconds to the refresh timer's next tick; below 0 when idle
};

// The slime tower's mission rewards: one slot per step 1 to 8, the slot of the reward group asked
// for marked. A step without a row or a reward stays empty.
class UISlimeRewardPopup : public UIPopupBase<UISlimeRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISlimeRewardPopup"};
    static constexpr int32_t kSlots = 8;
    struct Slot {
        engine::Ref<engine::GameObject> root, select03;
        engine::Ref<UIListItem_Item> item;
    };
    std::vector<Slot> gRewardList;

    // The rewards of the season's missions, with the slot of RewardId marked.
    void Init(int32_t seasonId, int32_t RewardId);
    void OnClick_Exit();
};

// ---- board game -----------------------------------------------------------------------------------

// One block of the board: its picture, the object standing on it, its reward hint and, on a
// ship block, the teleport effect.
class UIListItem_CollectionEvent_07 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CollectionEvent_07";
    engine::Ref<engine::ui::UITexture> blockTexure, blockObjectTexture;
    engine::Ref<engine::GameObject> tooltipPos, rewardBlock;
    engine::Ref<engine::ui::UILabel> rewardCount;
    engine::Ref<engine::ui::UISprite> rewardIcon;
    engine::Ref<engine::GameObject> fxTeleport;  // optional

    void Initialize(const BlueMarbleBlockGroup& row);
};

// The board game: a ring of blocks around the character and the die. The server decides every
// roll; the panel plays the die, walks the character block by block, shows the rewards and then
// offers what the new status allows (roll, bonus roll, or the ship question).
class UIListItem_EventPackage_Type110 : public UIListItem_EventPackage {
public:
    static constexpr int32_t kBlocks = 20;
    using BlockStatus = qoDB::BlueMarbleEventInfo::BlockStatus;
    engine::Ref<engine::ui::UILabel> diceCount, finishCount, finishRewardCount;
    engine::Ref<engine::GameObject> finishRewardPos;
    engine::Ref<engine::Animation> finishRewardAnim;
    engine::Ref<engine::GameObject> btnRollDice, btnRollDiceDis, btnRollDiceBonus;
    engine::Ref<engine::GameObject> directGet;
    engine::Ref<EventRewardCom> directGetReward;
    engine::Ref<engine::GameObject> directStartGet;
    engine::Ref<EventRewardCom> directStartGetReward;
    engine::Ref<engine::GameObject> directFinishGet;
    engine::Ref<EventRewardCom> directFinishGetReward;
    engine::Ref<engine::Transform> tr_DicePos;
    engine::Ref<engine::GameObject> diceBGNormal, diceBGBonus, diceResult;
    engine::Ref<engine::ui::UILabel> diceResultNum;
    engine::Ref<engine::GameObject> fxShip, bonusTooltip;
    engine::Ref<engine::ui::UISprite> bonusRewardIcon;
    engine::Ref<engine::ui::UILabel> bonusRewardAmount;
    engine::Ref<engine::GameObject> bonusTooltipMagnification, bonusTooltipGet;
    engine::Ref<EventRewardCom> bonusTooltipGetReward;
    std::vector<engine::Ref<engine::Animation>> ani_Block;  // one per board position
    std::vector<engine::Ref<engine::Transform>> tr_BlockPos;  // their number is the board size
    std::vector<engine::Ref<engine::Transform>> tr_CharPos;
    engine::Ref<engine::ui::UITexture> tBg;
    engine::Ref<engine::Animation> diceAnim, characterAnim;  // made on first use
    int32_t boardId = 0, seasonId = 0, fCount = 0, currentBlockSeq = 0;
    std::vector<BlueMarbleBlockGroup> blockGroup;  // the rows of the current board

    int32_t SeasonID() const { return seasonId; }
    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void SetBlueMarbleEvent(const SocketJSONObject::Ptr& record, bool isRefresh);
    void SetBlueMarbleMove(const SocketJSONObject::Ptr& move);
    void SetBlueMarbleBonus(const SocketJSONObject::Ptr& bonus);
    // The ship question's answer; with a confirmed move the ship's effect plays again.
    void SetBlueMarbleRefresh(const SocketJSONObject::Ptr& record, bool isRefresh);
    void OnClick_RollDice();
    void OnClick_RollDiceDis();
    void OnClick_RollBonus();
    // Where the season's dice are got.
    void OnClick_DiceInfo();
    void OnClick_BlockInfo();
    // Buying dice: the event currency shop's state first ("eventCurrency:list"), then the
    // purchase slider for what the limit leaves, or the limit's message.
    void OnClick_BuyTicket();
    void OnAfter_BuyTicket(const SocketJSONObject::Ptr& shopDatas);
    // The course rewards in the reward list popup, the best row the next best course.
    void OnClick_Reward();
    // The ship question's answers.
    void Confirm_Refresh();
    void Cancel_Refresh();
    void SetBlockStatus(int32_t status, int32_t dice, int32_t blockSeq);
    // The shop entry of this season (the last one when several), none without one.
    static SocketJSONObject::Ptr TicketEntry(const SocketJSONObject::Ptr& shopDatas, int32_t seasonId);
    bool Walking() const { return !moveRoutine_.done() || !bonusRoutine_.done(); }
    int32_t Block() const { return currentBlockSeq; }
    int32_t Moves() const { return moves_; }
    engine::GameObject* Character() const { return character_.get(); }
    // The block item under a board position (0-based), none without one.
    UIListItem_CollectionEvent_07* BlockAt(size_t position) const;

protected:
    void OnDisable() override;

private:
    void SetDiceCount(int32_t n);
    void SetFinishCount(int32_t n);
    void SetNextCourseReward(int32_t finished);
    void MakeCharacter(int32_t blockSeq);
    void MakeDice();
    void PlayDice(int32_t number, float& time);
    engine::Routine DiceWait(float time);
    void PlayBlock(size_t position, const char* clip);
    engine::Routine SetMove(qoDB::BlueMarbleMoveResult result, float time);
    engine::Routine SetBonusReward(qoDB::BlueMarbleBonusResult result, float time);
    engine::Routine MoveChar(engine::Vector3 goal);
    engine::Ref<engine::GameObject> character_;
    engine::Coroutine moveRoutine_, bonusRoutine_;
    std::string diceIdle_;  // the die's idle clip, queued after its move clip
    float diceMoveTime_ = 0;
    int32_t moves_ = 0;
};

// The ship question: take the ship to another board, or stay. Each answer is given once.
class UIBlueMarbleShipPopup : public UIPopupBase<UIBlueMarbleShipPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIBlueMarbleShipPopup"};
    std::function<void()> callback_Move, callback_Stay;

    void Initialize(std::function<void()> onMove, std::function<void()> onStay);
    void OnClick_Move();
    void OnClick_Stay();
};

// What the board's blocks do.
class UIBlueMarbleBlockInfoPopup : public UIPopupBase<UIBlueMarbleBlockInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIBlueMarbleBlockInfoPopup"};
    void OnClick_Exit();
};

// ---- road map --------------------------------------------------------------------------------------

// One stage of the road map: its reward (icon, amount, grade), its cost in the season's coin, the
// open mark, and the can-open effect once a stage before it is open. A tap on a stage that can be
// paid and reached opens it; any other closed stage shows its reward.
class UIListItem_Roadmap_Event : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_Roadmap_Event";
    engine::Ref<engine::ui::UITexture> tex_ItemIcon;
    engine::Ref<engine::ui::UILabel> label_ItemNum, label_Point;
    engine::Ref<engine::ui::UISprite> spr_PointIcon, spr_PointIconDis;
    engine::Ref<engine::GameObject> rarityObj, tr_Vfx, obj_Complete, vfx_Now;
    std::shared_ptr<qoDB::ItemInfo> itemInfo;
    MapStageData stageData;
    std::shared_ptr<qoDB::UserRoadMapEventClientInfo> uRoadmapInfo;

    static UIListItem_Roadmap_Event* Make(engine::GameObject& anchor, const MapStageData& row,
                                          const std::shared_ptr<qoDB::UserRoadMapEventClientInfo>& info);
    void SetInfo(const MapStageData& row, const std::shared_ptr<qoDB::UserRoadMapEventClientInfo>& info);
    void SetComplete();
    void SetColor();
    void OnClick_ListItem();
    engine::GameObject* TrVfxNode() const { return tr_Vfx.get(); }
    bool IsOpened() const;
    // free + paid of the record's first coin; 0 without one.
    static int64_t Coins(const std::shared_ptr<qoDB::UserRoadMapEventClientInfo>& info);
    // The record's opened stages; empty without a record.
    static std::vector<int32_t> Opens(const std::shared_ptr<qoDB::UserRoadMapEventClientInfo>& info);
    // The season's coin sprite (its first event currency of type 0); "" without one.
    static std::string CoinSprite(int32_t seasonId);
};

class UIListItem_EventPackage_Type115 : public UIListItem_EventPackage {
public:
    static constexpr int32_t kStages = 8;
    struct SelectLineObj {
        int32_t prevId = 0;
        engine::Ref<engine::GameObject> objLine;
    };
    engine::Ref<engine::ui::UISprite> spr_PointIcon;
    engine::Ref<engine::ui::UILabel> label_Point;
    std::vector<engine::Ref<engine::GameObject>> roadMapEventItems;  // one stage anchor a place
    engine::Ref<engine::GameObject> SelectObjs, obj_LeftArrow, obj_RightArrow;
    engine::Ref<engine::ui::UIScrollView> sv_View;
    float scrollSpeed = 40, scrollCount = 6;
    float leftMaxPos = 0, rightMaxPos = -520;
    std::map<int32_t, engine::Ref<UIListItem_Roadmap_Event>> eventItemDict;
    std::map<int32_t, std::vector<SelectLineObj>> selectLineDict;
    int32_t seasonId = 0;

    void Initialize(const std::shared_ptr<qoDB::EventInfo>& info) override;
    using UIListItem_EventPackage::Initialize;
    void UpdateRoadMapEventInfo(int32_t mapId, const SocketJSONObject::Ptr& rewards);
    void UpdateUI();
    void OnClick_SvViewLeft();
    void OnClick_SvViewRight();
    void OnDragSvViewFinish();
    void OnClick_CurrencyInfo();
    // One opened prerequisite (or a 0 among them) is enough; none listed is not.
    static bool OpenConditionCheck(const std::vector<int32_t>& conditions, const std::vector<int32_t>& opens);
    bool Opened(int32_t mapId) const;
    int32_t Openings() const { return openings_; }
    bool Scrolling() const { return moveSteps_ > 0 || moveWait_; }
    float ViewPos() const;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void InitCompleteCheck(int32_t mapId);
    void UpdateCompleteCheck(int32_t mapId);
    void StartMove(int32_t dir);
    // Moves the view by a step: its clip offset grows by it and its position falls by it.
    void SetScrollViewNextMove(float step);
    void SetView(float pos, float clipOffset);
    void SetArrowBtnEnable();
    void SetPointLabel();
    std::shared_ptr<qoDB::UserRoadMapEventClientInfo> uRoadMapInfo;
    int32_t openings_ = 0;
    int32_t moveDir_ = 0, moveSteps_ = 0;
    bool moveWait_ = false;
};
