// The entry-ticket counter of a content (story stages and others): the owned amount over the
// refill maximum, the charge-ticket amount, the recharge countdown and the information panel of
// the ticket, and the button that buys extra charges with gems. A screen sets it up with Init and
// redraws it with UpdateCharge after ticket replies. Main thread only.
#pragma once

#include <cstdint>

#include "base/CsDateTime.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}

enum class TicketItem : int32_t { AsyncPvp = 0, WeeklyDungeon = 1, Dispatch = 2, CharacterStory = 3, StoryPVE = 4, Mayhem = 5 };

class UIGoodsComponent : public engine::MonoBehaviour {
public:
    using GoRef = engine::Ref<engine::GameObject>;
    GoRef label_Ticket, label_ChargeTicket, obj_TicketChargeTime, label_TicketChargeTime, obj_TicketInfo,
        label_TicketInfoTitle, label_TicketInfoDesc, obj_TicketChargeInfo, label_TicketChargeInfoTitle,
        label_TicketChargeInfoDesc;
    // The ticket's and the charge ticket's pictures, on the counter and in the information panels.
    engine::Ref<engine::ui::UISprite> icon_Ticket, icon_ChargeTicket, icon_TicketInfo, icon_TicketChargeInfo;
    // The player's gems, on the screens whose template puts them by the counter.
    engine::Ref<engine::ui::UILabel> label_Gem;
    // The button that buys charges; a screen with its own purchase binds it to that instead.
    engine::Ref<engine::ui::UIButton> btn_PlayCnt;

    int32_t TicketID = 0;
    int32_t ChargeTicketID = 0;
    TicketItem ticketItem = TicketItem::StoryPVE;
    bool ShowChargeTime = true;
    bool IsZeroTicket = false;

    // A counter with its labels under parent (a stand-in of the authored widget).
    static UIGoodsComponent* Make(engine::GameObject* parent);

    void Init(int32_t ticketID, int32_t chargeTicketID, TicketItem item, bool showChargeTime);
    void UpdateCharge();
    // label_Gem = the player's free and paid gems, with separators.
    void SetGem();
    void SetTicketChargeTime();
    void SetChargeTimeClose();
    void OnClick_ChargeTime();
    void OnClick_PlayCnt();
    void BuyPlayCount(int32_t count);
    void OnClick_TicketInfo();
    void OnClose_TicketInfo();
    void OnClick_TicketChargeInfo();
    void OnClose_TicketChargeInfo();

    void OnDisable() override;

private:
    engine::Routine ChargeCountdown();
    int32_t Limit() const;
    engine::Coroutine currentProc;
    // While the record's refill moment lies in the past, the ticket list is asked for again
    // after 2, 4 ... 60 s instead of every second; a fresh record starts the spacing over.
    int32_t staleWaitSeconds_ = 0;
    base::DateTime staleNextAsk_;
};
