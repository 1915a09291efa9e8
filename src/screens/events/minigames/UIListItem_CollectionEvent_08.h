// One cell of the bingo board: a ball with its number and reward, or a line's reward (no
// number). An open cell shows its clear marks on an opaque background; a closed one pulses.
// A draw that opens the cell (or completes the line) plays its effects.
#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/ui/UITweener.h"

class EventRewardCom;

class UIListItem_CollectionEvent_08 : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/ListItem_CollectionEvent_08";
    engine::Ref<engine::ui::UILabel> label_BingoNum;
    engine::Ref<EventRewardCom> rewardCom;
    engine::Ref<engine::GameObject> gFx_Clear;
    engine::Ref<engine::ui::TweenAlpha> tweenAlpha;  // the closed cell's pulse, on its background
    engine::Ref<engine::ui::UISprite> spr_BG;
    engine::Ref<engine::GameObject> gFx_Fin, gFx_FinSelect, gGetEffect;
    engine::Ref<EventRewardCom> rewardComEffect;  // the reward again, inside the get effect

    // A ball: its number, its reward list's first item, open or closed.
    void InitializeDefault(int32_t number, int32_t rewardId, bool open);
    // A line's reward, complete or not.
    void InitializeFin(int32_t rewardId, bool open);
    void SetReward(int32_t rewardId);
    void PlayEffect();

private:
    void Initialize(int32_t rewardId, bool open);
};
