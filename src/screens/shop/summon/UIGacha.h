// UIGacha: the unit summon presentation. Its driver UIGachaPlay plays an intro, then reveals the
// draw card by card (the first card waits in its box for a tap; a rarity flash before each card;
// a Legend plays its video, its effect and its dialogue; a Hero its dialogue; then the character
// or the piece card), and ends on the result screen UIGachaResult with receive, or for a confirmed
// summon keep and, five seconds after the start, redraw. Skip plays only the new Legends not yet
// shown, a second skip goes to the result. The got-unit step plays a short form (effect only).
// A presentation started by a lobby step ends that step when it ends.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "base/SocketJSONObject.h"
#include "enums/ItemEnums.h"
#include "sound/qoPlaySound.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Video.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "screens/lobby/UILobbyEventPopupBase.h"
#include "screens/shop/summon/GachaPlayComponent.h"
#include "screens/shop/summon/SummonSounds.h"
#include "state/SummonRecords.h"


using GachaEntry = std::shared_ptr<qoDB::GachaItemInfo>;

class UIGachaResult : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UIGrid> grid_Item;
    engine::Ref<engine::ui::UILabel> label_Reset;
    engine::Ref<engine::GameObject> type_Reset, type_Complete, type_Receive, obj_suggestionBtn;
    std::vector<engine::Ref<engine::GameObject>> obj_Items;
    engine::Ref<qoPlaySound> resultSound;  // played when the rows are built
    // Where the mileage the pull earned shows, and its cell (none for a draw without mileage).
    engine::Ref<engine::GameObject> tr_Mileage, obj_Mileage;
    SocketJSONObject::Ptr CommendList;  // the product's comment lines; may be none
    int32_t time = 10;

    void Initialize(const std::vector<GachaEntry>& rewards, bool isResetable);
    // The mileage cell of a result: the mileage the summon screen's last pull added, under tr
    // (an earlier cell goes; none without mileage).
    static void ShowPullMileage(engine::GameObject* tr, engine::Ref<engine::GameObject>& cell, bool isResetable);
    void SetResultButtonType(bool isResetable);
    void SetResetLabe(int32_t seconds);
    bool enableReset() const { return time < 1; }
    void OnClick_Reset();
    void OnClick_Complete();
    void OnClick_Suggestion();
    void OnClick_ListItem(const GachaEntry& entry);
};

class UIGachaPlay : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<GachaPlayComponent>> FirstCom;   // the intro, three steps
    std::vector<engine::Ref<GachaPlayComponent>> SecondCom;  // [0] first card's box, [1] flash, [2] Legend effect
    engine::Ref<engine::GameObject> obj_Skip;
    engine::Ref<UIGachaResult> UIResult;
    engine::Ref<engine::VideoPlayer> subVideo;  // the secondary video player ("Gacha.mp4")
    engine::Ref<engine::GameObject> fxCamera;   // the effect camera; it carries a ShakeTool
    // The effect camera's shakes, for the road's log: amount and seconds of each, in order.
    std::vector<std::pair<float, float>> shakes;
    // The intro sound, the flash of a card below Legend, the flash of a Legend card.
    engine::Ref<qoPlaySound> Sound1, Sound2, Sound3;
    SummonSounds::Music music;

    std::vector<GachaEntry> GachaRewards;
    EUtil::Rarity targetRarity = EUtil::Rarity::Normal;
    int32_t targetCount_normal = 0, targetCount_hero = 0;
    int32_t productID = 0;
    // The lobby step that opened the presentation, or the one a condition offer raised by this
    // summon joins; ended when the presentation ends.
    std::shared_ptr<CustomEvent> ev;
    std::shared_ptr<CustomEvent> NextEvent;
    EUtil::GachaPlayType gachaPlayType = EUtil::GachaPlayType::Normal;
    int32_t CurrentGachaIndex = 0;
    bool isResetable = false;
    GachaEntry currentTarget;
    float currentTIme = 0.0f;
    float showLimitTime = 5.0f;
    engine::Ref<GachaPlayComponent> CurrentComponent;
    std::optional<std::vector<GachaEntry>> SkipGachaReward;
    bool subVideoFailed = false;
    bool waitingBox = false;  // the first card's box waits for its tap
    bool ended = false;

    void PlayStart(std::vector<GachaEntry> rewards, bool resetable, int32_t product, std::shared_ptr<CustomEvent> event,
                   EUtil::GachaPlayType playType, SocketJSONObject::Ptr commendList);
    void NextGacha();
    void Result();
    void End();
    void EndEvent();
    void OnClick_Skip();
    void OnClick_Next();
    void OnClick_EnterBox();
    void OnClickReset();
    bool IsSkipGachaReward() const { return SkipGachaReward.has_value(); }
    void SetNextEvent(std::shared_ptr<CustomEvent> e) { NextEvent = std::move(e); }
    bool ResultShown() const;

    // The secondary video player: readied with "Gacha.mp4", ready once prepared (or once it
    // failed: a missing file must not hold the reveal), started, stopped.
    // The effect camera back at rest, then (amount above 0) shaken for the seconds.
    void FxCameraShake(float amount, float seconds);
    void SetSubVideoReady();
    bool IsSubVideoReady() const;
    void SetSubVideoStop();
    // Whether the sub video is the UI root's (its layering and end go through the story videos).
    bool UsesRootSubVideo() const;

    void Update() override;
    // Shown again over its result (a unit's detail hid it): the summon music comes back.
    void OnEnable() override;
    void OnDisable() override;
    // Lets go of the draw and the step (the step must not outlive the queue that holds it).
    void OnDestroy() override;

private:
    engine::Routine GachaPlayRoutine();
    engine::Routine NextGachaProc();
    // Ends on the first frame on which the step is gone or has ended.
    engine::Routine WaitGacha(GachaPlayComponent* step);
    // Ends on the first frame on which the sub video is prepared.
    engine::Routine WaitSubVideoReady();
    void StopProc();
    void HideSteps();
    void StopSounds();
    engine::Coroutine currentProc;
};

class UIGacha : public UILobbyEventPopupBase<UIGacha> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGacha"};

    engine::Ref<UIGachaPlay> play;

    // The socket layer's summon-offer hooks (the pending step of the play view).
    static void WireHooks();
    // The lobby HUD's black backdrop behind a presentation (nothing outside the lobby).
    static void SetLobbyBack(bool on);

    // The draw of a summon reply as presentation entries (each measured against the player's
    // own units); none when a card's table rows are missing.
    static std::optional<std::vector<GachaEntry>> ReadEntries(const SocketJSONObject::Ptr& list);
    // Opens the presentation on the draw (the summon screen waits hidden).
    static void Play(std::vector<GachaEntry> entries, EUtil::GachaPlayType type, bool resetable, int32_t product,
                     std::weak_ptr<CustomEvent> step, SocketJSONObject::Ptr comments = nullptr);

    bool EscapeCloseEvent() override;
    void OnDestroyAfter() override;
};
