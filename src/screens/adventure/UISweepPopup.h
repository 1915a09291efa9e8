// The sweep popup: clears an already cleared story stage several times at once without a battle.
// The player picks the count with a slider; each sweep uses a fixed number of story entry
// tickets, taken from the tickets owned first and, when ticked, from charge tickets for the rest.
// Confirming sends "game:battleEndSweep" (normal) or "hard:battleEndSweep" (hard) and closes.
// Main thread only.
#pragma once

#include "ui/widgets/UIListItem_Item.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "enums/UiEnums.h"
#include "data/ItemTables.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/SliderBtnComponent.h"

namespace qoDB {
class InGameReward;
}

// The ticket sums of a sweep, apart from the widgets: T tickets and C charge tickets owned, s
// tickets per sweep, the boxes ticked and, in hard mode, the sweeps left today.
struct SweepTickets {
    int32_t tickets = 0;        // T
    int32_t chargeTickets = 0;  // C
    int32_t perSweep = 1;       // s
    bool hard = false;
    int32_t hardRemain = 0;
    bool ticketOn = false;
    bool chargeOn = false;

    // Truncating division; a per-sweep count of 0 gives 0.
    static int32_t Div(int64_t amount, int32_t perSweep);
    // The boxes and the maximum when the popup opens (tickets first, then charge, then both).
    int32_t InitialMaximum();
    // The maximum the ticked boxes allow (capped by the sweeps left in hard mode).
    int32_t Maximum() const;
    // The tickets and charge tickets that n sweeps use.
    int32_t TicketsUsed(int32_t n) const;
    int32_t ChargeUsed(int32_t n) const;
};

class UISweepPopup : public UIPopupBase<UISweepPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UISweepPopup"};
    static constexpr int32_t kTicket = 8000105;        // StoryPVEEnter
    static constexpr int32_t kChargeTicket = 8000005;  // StoryPVECharge

    // A check box: the object, its mark and the owned count.
    struct TicketIconUI {
        engine::Ref<engine::GameObject> objTicket;
        engine::Ref<engine::GameObject> toggleCheckBox;  // the button
        engine::Ref<engine::GameObject> checkMark;       // shown while ticked
        engine::Ref<engine::ui::UILabel> label_TicketCount;
        engine::Ref<engine::ui::UISprite> spr_Ticket;  // the ticket's picture
    };
    // The box of one ticket: hidden for ticket id -1, else the ticket's picture and the count owned.
    static void SetTicketUI(TicketIconUI& ticketIconUI, int32_t ticketID, int32_t ticketCount);

    engine::Ref<SliderBtnComponent> sliderBtnCom;
    engine::Ref<engine::ui::UILabel> label_SliderCount;
    engine::Ref<engine::GameObject> grid_Rewards;
    TicketIconUI ticketUI;
    TicketIconUI chargeTicketUI;
    engine::Ref<engine::GameObject> btn_OK;
    engine::Ref<engine::GameObject> btn_OK_Dis;
    engine::Ref<engine::ui::UILabel> label_UseTicketCount;
    engine::Ref<engine::ui::UILabel> label_UseTicketCountDis;
    // The picture of the ticket a sweep uses, on the confirm button and on its disabled form.
    engine::Ref<engine::ui::UISprite> spr_UseTicketIcon, spr_UseTicketIconDis;

    SweepTickets counts;
    int32_t pveID = 0;
    bool isNormalMode = true;
    EUtil::UserContents contents = EUtil::UserContents::NoContents;

    // One reward of one sweep and the icon that shows it times the count.
    struct RewardLine {
        EUtil::ItemType type{};
        int32_t itemId = 0;
        int32_t amount = 0;  // for one sweep
        bool special = false;
        bool confirmed = false;  // greyed with the confirm mark (hard: nothing more to win)
        std::shared_ptr<qoDB::EquipmentItem> equipment;  // an equipment reward is drawn as that equipment
        engine::Ref<UIListItem_Item> icon;
    };
    std::vector<RewardLine> rewards;
    // The hot time's and the collect events' icons of a hard stage, counted like the rewards.
    std::vector<RewardLine> extras;

    static void InitTicketIDFromUserContents(EUtil::UserContents content, int32_t& ticketID,
                                             int32_t& chargeTicketID);
    void Initialize(EUtil::UserContents content, int32_t stageId, bool normalMode, int32_t hardRemainCount);
    void SetRewards(const std::vector<ItemData>& items);
    void SetRewards(const std::vector<std::shared_ptr<qoDB::InGameReward>>& items);
    void ChangeSlider();
    void OnClick_TicketToggle();
    void OnClick_ChargeTicketToggle();
    void OnClick_Confirm();
    void OnClick_ConfimDis();
    void OnClick_Exit();

    int32_t SelectCount() const { return sliderBtnCom ? sliderBtnCom->SelectCount() : 0; }
    int32_t MaxCount() const { return sliderBtnCom ? sliderBtnCom->MaxCount() : 0; }

private:
    void SetBoxes(bool ticket, bool charge);
    void SelectCheckBox();
    void RefreshRewards();
    // Builds the icons: the rewards', then in hard mode the hot time's and the events' in front.
    void BuildRewardIcons();
};
