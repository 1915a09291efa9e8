// The attendance slot machine: three reels the player starts one at a time or together, one
// play a ticket, decided by one server request. A reel spins its strip of five symbols (the
// server's first) through timed phases and comes to rest with an overshoot and a settle; when
// all three rest the rewards are applied a second later. The close button and the back key do
// nothing while a play runs; closing the screen ends that lock. And the pay table.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sound/SoundManager.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class SocketJSONObject;

class SlotMachineItem : public engine::MonoBehaviour {
public:
    int32_t ItemOriginalArrayIndex = 0, ItemId = 0, ItemType = 0;
    engine::Ref<engine::ui::UISprite> ItemImage;
};

class SlotMachine : public engine::MonoBehaviour {
public:
    enum class Status : int32_t { Ready = 0, Running = 1, Skip = 2, Finish = 3 };
    struct SlotMachineTime {
        int32_t count = 1;  // items to travel
        float time = 1.0f;  // seconds; the travel takes a quarter of it
    };
    struct SlotMachineTikTokAni {
        float overMultiple = 1.2f, tik_time = 2.6f, tok_time = 0.35f, tok_delay = 0.0f;
    };

    std::vector<std::function<void(Status)>> onStatusChange;
    bool isSkipped = false;
    std::string itemTemplate;
    engine::Ref<engine::GameObject> skipEffect;
    std::vector<SlotMachineTime> smTimes;
    std::vector<engine::Ref<engine::GameObject>> slotItemList;
    std::vector<int32_t> items;
    float itemHeightUnit = 100.0f;
    SlotMachineTikTokAni tiktokAni;

    Status SlotStatus() const { return slotStatus_; }
    // Listeners hear a change before it is stored; the value is stored in every case.
    void SetSlotStatus(Status s);
    bool IsRunning() const { return slotStatus_ == Status::Running; }
    bool IsReady() const { return slotStatus_ == Status::Ready; }
    bool IsFinish() const { return slotStatus_ == Status::Finish; }
    // Stopped by its end or by a skip.
    bool IsStopped() const { return slotStatus_ == Status::Skip || slotStatus_ == Status::Finish; }

    // Starts a spin of the strip; a turning reel is skipped instead.
    void StartSlotMachine(const std::vector<int32_t>& strip);
    void SkipSlotMachine();
    void Intialize();
    void Clear();
    void AddItems(const std::vector<int32_t>& ids);
    // A reel at rest: its strip cleared and one symbol standing in its window.
    void ShowRest(int32_t itemId);
    void Swap();
    bool IsLastFaze(size_t phase) const { return phase + 1 == smTimes.size(); }
    void SkipFade();
    // The item id in the window: the strip item nearest the reel's starting height.
    int32_t ShownItemId() const;
    // One frame of the spin.
    void Step(float dt);

    void Awake() override;
    void Update() override;

private:
    void OnSkip(Status s);
    void BeginStop();
    // The skip and end listeners, first of all.
    void Wire();
    bool wired_ = false;
    Status slotStatus_ = Status::Ready;
    bool routine_ = false;
    size_t phase_ = 0;
    float stackY_ = 0, progress_ = 0, movedY_ = 0;
    int32_t rotated_ = 0;
    bool stopBegun_ = false, phaseStarted_ = false;
    // The stop animation: 0 none, 1 overshoot, 2 settle delay and settle.
    int32_t stopStage_ = 0;
    float stopTime_ = 0, stopFrom_ = 0;
};

class UISlotMPopup : public UIPopupBase<UISlotMPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISlotMPopup"};
    static constexpr int32_t kTicketId = 8000106;
    static constexpr int32_t kAllReels = 999;
    static constexpr float kReplyWait = 30.0f;

    struct tempData {
        int32_t Index = 0, ItemType = 0, ItemId = 0;
    };

    std::vector<engine::Ref<SlotMachine>> slotMachines;
    engine::Ref<engine::GameObject> gHand1, gHand2, gHand3;
    engine::Ref<engine::ui::UILabel> uTicketCnt;
    CM_SOUND cmSOUND = CM_SOUND::Bgm_Guild_Slot;
    bool isServerResv = false, IsAllEnd = false;
    std::vector<int32_t> nPickSlot;
    std::shared_ptr<SocketJSONObject> _Data;
    std::vector<tempData> tempDataList;
    // Where the reels of the last play came to rest, taken before they are cleared for the next.
    std::vector<int32_t> lastRest;
    // The symbol a reel shows at rest: where the last play left it, else a symbol of the pay table.
    int32_t RestSymbol(size_t reel) const;
    void ShowRests();

    void OnClick1() { Tap(0); }
    void OnClick2() { Tap(1); }
    void OnClick3() { Tap(2); }
    void OnClick_All();
    void OnClick_RewardInfo();
    void OnClick_TicketInfo() {}
    void OnClick_Exit();

    void SlotStart(int32_t n, const SocketJSONObject& slotResult, std::shared_ptr<SocketJSONObject> data);
    // The start was refused or could not be read: no results are held, a new tap asks again.
    void StartRefused();
    void SlotStartDetail(int32_t reel, int32_t itemId);
    void SlotStartAllDetail();
    void StartSlotMachine(int32_t reel, SlotMachine& machine);
    bool IsAllEndCheck() const;
    void Reset();
    void UpdateTicket();
    int32_t Tickets() const;
    // The symbol pool: the slot item table's rows in table order.
    void SetSlotData();
    std::vector<int32_t> GetTestRandomElement(int32_t itemId) const;
    engine::GameObject* Hand(int32_t reel) const;

    void Update() override;

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void Tap(int32_t reel);
    void Send(int32_t n);
    float endWait_ = -1.0f;
    float replyWait_ = -1.0f;
};

class UIListItem_SlotReward : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_SlotReward";
    engine::Ref<engine::ui::UISprite> uSpriteMain, uSpriteT1, uSpriteT2, uSpriteB1, uSpriteB2, uSpriteB3;
    engine::Ref<engine::ui::UILabel> uText1, uText2;
};

class UISlotRewardPopup : public UIPopupBase<UISlotRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISlotRewardPopup"};
    engine::Ref<engine::GameObject> grid;
    int32_t RowCount() const;
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};
