/*
 * Lets the player choose how often to sweep a stage, pays with ordinary and charge tickets, and
 * shows the rewards multiplied by that count. Initialize loads the ticket amounts and the price
 * into counts, derives the largest count and sets up the slider; a change of the ticket boxes
 * derives the limit again. Changes of the count go through ChangeSlider, which updates the texts,
 * the rewards and the choice between the two confirm buttons. The confirmation splits the price
 * between the two tickets, sends one request for the mode and closes the popup. Rewards arrive
 * separately through SetRewards, whose icon building reads the mode, so Initialize has to run
 * first for a hard stage.
 */
#include "screens/adventure/UISweepPopup.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "data/ItemTables.h"
#include "data/StoryDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "screens/adventure/AdventureUi.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "ui/widgets/UICommon.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;

// ---- the ticket sums --------------------------------------------------------------------------------

int32_t SweepTickets::Div(int64_t amount, int32_t perSweep) {
    // A price of 0 means no sweep can be bought, not a free one; Initialize sets it when a hard
    // stage has no data row.
    if (perSweep == 0) return 0;
    // Whole sweeps only: 7 tickets at 2 each give 3, and one ticket is left over. The quotient is
    // clamped while still 64 bits wide, so the cast below cannot wrap.
    const int64_t q = amount / perSweep;
    return static_cast<int32_t>(std::clamp<int64_t>(q, INT32_MIN, INT32_MAX));
}

// Besides returning the limit this chooses the boxes, taking the first source that can pay for one
// sweep alone. With 2 tickets, 5 charge tickets and a price of 3, the ordinary ones give 0 and the
// charge ones 1, so only the charge box goes on, though both together would reach 2.
int32_t SweepTickets::InitialMaximum() {
    int32_t max = 0;
    if (Div(tickets, perSweep) >= 1) {
        max = Div(tickets, perSweep);
        ticketOn = true;
        chargeOn = false;
    } else if (Div(chargeTickets, perSweep) >= 1) {
        max = Div(chargeTickets, perSweep);
        ticketOn = false;
        chargeOn = true;
    } else if (Div(int64_t{tickets} + chargeTickets, perSweep) >= 1) {
        // Reached when neither kind is enough alone: 2 and 2 at a price of 3 make 4 / 3 = 1 sweep.
        // The sum is widened first so that it cannot overflow.
        max = Div(int64_t{tickets} + chargeTickets, perSweep);
        ticketOn = chargeOn = true;
    } else {
        ticketOn = chargeOn = false;
    }
    // The cap applies to hard mode only and leaves the boxes as chosen, so with no hard sweeps
    // remaining the limit is 0 while a box may still be marked.
    return hard ? std::min(max, hardRemain) : max;
}

// Unlike InitialMaximum this takes the boxes as they stand and changes nothing; with both off the
// limit is 0.
int32_t SweepTickets::Maximum() const {
    int32_t max = 0;
    if (ticketOn && chargeOn)
        max = Div(int64_t{tickets} + chargeTickets, perSweep);
    else if (ticketOn)
        max = Div(tickets, perSweep);
    else if (chargeOn)
        max = Div(chargeTickets, perSweep);
    return hard ? std::min(max, hardRemain) : max;
}

// Ordinary tickets are spent before charge tickets. With both boxes on, 4 tickets and a price of
// 2, three sweeps cost 6: 4 ordinary here and the other 2 from ChargeUsed.
int32_t SweepTickets::TicketsUsed(int32_t n) const {
    return ticketOn ? static_cast<int32_t>(std::min<int64_t>(tickets, int64_t{n} * perSweep)) : 0;
}

int32_t SweepTickets::ChargeUsed(int32_t n) const {
    // Whatever the ordinary tickets do not cover. This does not check the amount held; a count
    // within Maximum() keeps it in range. With the ordinary box off TicketsUsed is 0, so the whole
    // price falls here.
    return chargeOn ? static_cast<int32_t>(int64_t{n} * perSweep - TicketsUsed(n)) : 0;
}

// ---- the template -----------------------------------------------------------------------------------

namespace {

// Builds one ticket's group, so both kinds share a layout and differ in name, position and the
// handler of their box.
UISweepPopup::TicketIconUI TicketIcon(GameObject& parent, const char* name, UISweepPopup* p,
                                      void (UISweepPopup::*onClick)(), float x) {
    UISweepPopup::TicketIconUI ui;
    ui.objTicket = Build::Child(parent, name);
    ui.objTicket->transform()->set_localPosition(Vector3(x, 120, 0));
    ui.label_TicketCount = Build::Label(ui.objTicket.get(), "label_TicketCount", "", 22);
    ui.spr_Ticket = Build::At(Build::Sprite(ui.objTicket.get(), "spr_Ticket", "", 40, 40, 4), {0, 40, 0});
    auto* box = Build::Button(ui.objTicket.get(), "toggleCheckBox", "", p, onClick, 50, 50, 3);
    box->transform()->set_localPosition(Vector3(-80, 0, 0));
    ui.toggleCheckBox = box->gameObject();
    // The box and its mark, drawn so the player sees which tickets a sweep takes.
    Build::Sprite(box->gameObject(), "Background", "check_bg", 40, 40, 3);
    ui.checkMark = Build::Sprite(box->gameObject(), "Checkmark", "check", 34, 34, 4)->gameObject();
    // The mark stays hidden until SetBoxes draws the state that Initialize has worked out.
    ui.checkMark->SetActive(false);
    return ui;
}

void BuildSweepPopup(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 300);
    // The popup stands on its own window over the map.
    Build::Sprite(root, "Window", "popup_bg", 720, 600, 0);
    // The component is added before the controls because their handlers are bound to it.
    auto* p = root.AddComponent<UISweepPopup>();
    p->ticketUI = TicketIcon(root, "ticketUI", p, &UISweepPopup::OnClick_TicketToggle, -200);
    p->chargeTicketUI = TicketIcon(root, "chargeTicketUI", p, &UISweepPopup::OnClick_ChargeTicketToggle, 200);
    GameObject* slider = Build::Child(root, "sliderBtnCom");
    p->sliderBtnCom = slider->AddComponent<SliderBtnComponent>();
    p->sliderBtnCom->addButton = Build::At(Build::Button(slider, "btn_Plus", "+", 60, 60, 3), {200, 0, 0});
    p->sliderBtnCom->minusButton = Build::At(Build::Button(slider, "btn_Minus", "-", 60, 60, 3), {-200, 0, 0});
    // The plus and minus buttons move the count (the component's Awake ran before they existed);
    // the popup follows every move.
    p->sliderBtnCom->addButton->onClick.push_back({p->sliderBtnCom.get(), &SliderBtnComponent::OnClick_AddButton});
    p->sliderBtnCom->minusButton->onClick.push_back(
        {p->sliderBtnCom.get(), &SliderBtnComponent::onClick_MinusButton});
    // Initialize clears both lists and fills them again, so a handler added only here would not
    // outlast the set-up.
    p->sliderBtnCom->addButton->onClick.push_back({p, &UISweepPopup::ChangeSlider});
    p->sliderBtnCom->minusButton->onClick.push_back({p, &UISweepPopup::ChangeSlider});
    p->label_SliderCount = Build::Label(slider, "label_SliderCount", "", 22);
    p->grid_Rewards = Build::Grid(root, "grid_Rewards", 110, 110, 5)->gameObject();
    p->grid_Rewards->transform()->set_localPosition(Vector3(-220, -130, 0));
    p->btn_OK = Build::At(Build::Button(root, "btn_OK", "Sweep", p, &UISweepPopup::OnClick_Confirm, 180, 60, 3),
                          {150, -250, 0})
                    ->gameObject();
    // The tickets a confirmation uses, beside their icon and clear of the caption.
    p->label_UseTicketCount = Build::At(Build::Label(p->btn_OK.get(), "label_UseTicketCount", "", 20), {-45, 0, 0});
    p->spr_UseTicketIcon = Build::At(Build::Sprite(p->btn_OK.get(), "spr_UseTicketIcon", "", 28, 28, 5), {-70, 0, 0});
    // Stands exactly where btn_OK does; ChangeSlider shows one of the two depending on the count.
    p->btn_OK_Dis =
        Build::At(Build::Button(root, "btn_OK_Dis", "Sweep", p, &UISweepPopup::OnClick_ConfimDis, 180, 60, 3),
                  {150, -250, 0})
            ->gameObject();
    p->label_UseTicketCountDis = Build::At(Build::Label(p->btn_OK_Dis.get(), "label_UseTicketCountDis", "", 20), {-45, 0, 0});
    p->spr_UseTicketIconDis =
        Build::At(Build::Sprite(p->btn_OK_Dis.get(), "spr_UseTicketIconDis", "", 28, 28, 5), {-70, 0, 0});
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISweepPopup::OnClick_Exit, 60, 60, 3), {300, 250, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISweepPopup, BuildSweepPopup);

// ---- set-up -------------------------------------------------------------------------------------------

void UISweepPopup::InitTicketIDFromUserContents(EUtil::UserContents content, int32_t& ticketID,
                                                int32_t& chargeTicketID) {
    // Other contents leave both ids as the caller set them, and Initialize passes in -1, which
    // stands for no ticket.
    if (content != EUtil::UserContents::StoryPveSweep) return;
    ticketID = kTicket;
    chargeTicketID = kChargeTicket;
}

void UISweepPopup::Initialize(EUtil::UserContents content, int32_t stageId, bool normalMode,
                              int32_t hardRemainCount) {
    isNormalMode = normalMode;
    contents = content;
    pveID = stageId;
    counts.hard = !normalMode;
    counts.hardRemain = hardRemainCount;

    int32_t ticketId = -1;
    int32_t chargeId = -1;
    InitTicketIDFromUserContents(content, ticketId, chargeId);
    const qoTables* t = RPro::LT();
    // Without an id or without the tables the amount is 0, so that kind cannot pay for a sweep.
    counts.tickets = ticketId != -1 && t ? t->GetUserTicketAmount(ticketId) : 0;
    counts.chargeTickets = chargeId != -1 && t ? t->GetUserTicketAmount(chargeId) : 0;
    SetTicketUI(ticketUI, ticketId, counts.tickets);
    SetTicketUI(chargeTicketUI, chargeId, counts.chargeTickets);
    // The buttons show the ticket a sweep takes.
    const std::string ticketSprite = ticketUI.spr_Ticket ? ticketUI.spr_Ticket->spriteName() : std::string();
    for (engine::ui::UISprite* icon : {spr_UseTicketIcon.get(), spr_UseTicketIconDis.get()})
        if (icon) icon->set_spriteName(ticketSprite);

    // A normal stage costs one ticket per sweep; a hard stage takes its price from its own row,
    // and a missing row gives 0, which makes the limit 0.
    counts.perSweep = 1;
    if (!normalMode) {
        const auto hard = StoryDataBase::GetHardStoryPvE(stageId);
        counts.perSweep = hard ? hard->sweepTicketCount : 0;
    }
    // Needs the amounts, the price and the hard-mode fields of counts, so it comes after all of
    // them. It also sets the box flags, which SetBoxes then draws.
    const int32_t max = counts.InitialMaximum();
    SetBoxes(counts.ticketOn, counts.chargeOn);
    if (sliderBtnCom) {
        // Each of plus and minus moves the count once, then the popup follows: the component's
        // own start may have bound its step a second time, which moved the count past what the
        // popup showed and sent.
        for (auto [button, step] : {std::pair{sliderBtnCom->addButton.get(), &SliderBtnComponent::OnClick_AddButton},
                                    std::pair{sliderBtnCom->minusButton.get(), &SliderBtnComponent::onClick_MinusButton}}) {
            if (!button) continue;
            button->onClick.clear();
            button->onClick.push_back({sliderBtnCom.get(), step});
            // Has to follow the step in the list, because ChangeSlider reads the count that the
            // step has moved.
            button->onClick.push_back({this, &UISweepPopup::ChangeSlider});
        }
        sliderBtnCom->InitSlider([this] { ChangeSlider(); }, max, 0, true, true);
    }
    // Called directly so that the texts and buttons are set even without a slider component; if
    // the slider has already reported the same count, it returns early.
    ChangeSlider();
    // Its tutorial finds the popup set up.
    Tutorial::TutorialController::ContentEntered(EUtil::UserContents::StoryPveSweep);
}

void UISweepPopup::SetTicketUI(TicketIconUI& ticketIconUI, int32_t ticketID, int32_t ticketCount) {
    AdventureUi::Show(ticketIconUI.objTicket.get(), ticketID != -1);
    if (ticketID == -1) return;
    // The charge ticket's picture is kept under its id; the story entry ticket's under its ticket
    // kind, as the ticket counter shows it.
    if (engine::ui::UISprite* icon = ticketIconUI.spr_Ticket.get())
        if (ExtraItemDataBase::HasInstance()) {
            // The keys are tried in order and the first row found gives the picture. If none
            // matches, the icon keeps the sprite it had, and the amount below is still written.
            std::vector<std::pair<EUtil::ItemType, int32_t>> keys{{EUtil::ItemType::ChargeTicket, ticketID},
                                                                  {EUtil::ItemType::Ticket, ticketID}};
            if (ticketID == kTicket)
                keys.emplace_back(EUtil::ItemType::Ticket, static_cast<int32_t>(EUtil::TicketItem::StoryPVE));
            for (const auto& [kind, id] : keys)
                if (const auto row = ExtraItemDataBase::I().GetData(kind, id)) {
                    icon->set_spriteName(row->spriteName);
                    break;
                }
        }
    AdventureUi::SetText(ticketIconUI.label_TicketCount.get(), CFunc::T(ticketCount));
}

// Keeps the flags and the visible marks in step. InitialMaximum changes the flags alone, which is
// why Initialize passes them through here afterwards.
void UISweepPopup::SetBoxes(bool ticket, bool charge) {
    counts.ticketOn = ticket;
    counts.chargeOn = charge;
    AdventureUi::Show(ticketUI.checkMark.get(), ticket);
    AdventureUi::Show(chargeTicketUI.checkMark.get(), charge);
}

// ---- the boxes, the slider and confirm ----------------------------------------------------------------

void UISweepPopup::OnClick_TicketToggle() {
    // A box of owned tickets cannot be switched off.
    SetBoxes(counts.tickets >= 1, counts.chargeOn);
    // Switching the box on can raise the limit: with 2 tickets, 5 charge tickets and a price of 3
    // it goes from 5 / 3 = 1 to 7 / 3 = 2. With no tickets owned the box stays off and the slider
    // keeps its range.
    if (counts.tickets >= 1) SelectCheckBox();
}

void UISweepPopup::OnClick_ChargeTicketToggle() {
    // With no charge tickets the box cannot be switched on, and the limit does not need working
    // out again.
    if (counts.chargeTickets < 1) {
        SetBoxes(counts.ticketOn, false);
    } else if (counts.tickets >= 1) {
        // The charge box can be switched freely only while ordinary tickets are owned.
        SetBoxes(counts.ticketOn, !counts.chargeOn);
        SelectCheckBox();
    } else {
        // Charge tickets are then the only source.
        SetBoxes(counts.ticketOn, true);
    }
}

void UISweepPopup::SelectCheckBox() {
    // Maximum and not InitialMaximum, which would choose the boxes itself and overwrite the
    // player's press.
    const int32_t max = counts.Maximum();
    if (!sliderBtnCom) return;
    sliderBtnCom->ChangeMaxMinCount(max, 0);
    sliderBtnCom->InitSlider([this] { ChangeSlider(); }, max, 0, true, true);
    ChangeSlider();
}

void UISweepPopup::ChangeSlider() {
    const int32_t n = SelectCount();
    const std::string text = std::to_string(n) + " / " + std::to_string(MaxCount());
    // The shown text serves as the record of the last state. One move can be reported by both the
    // slider's callback and the button's handler, and the second report stops here.
    if (label_SliderCount && label_SliderCount->text() == text) return;
    AdventureUi::SetText(label_SliderCount.get(), text);
    // The price of the whole selection, for example 3 sweeps at 2 tickets show 6; multiplied in 64
    // bits so that a large count cannot overflow.
    const std::string used = std::to_string(static_cast<int64_t>(n) * counts.perSweep);
    AdventureUi::SetText(label_UseTicketCount.get(), used);
    AdventureUi::SetText(label_UseTicketCountDis.get(), used);
    RefreshRewards();
    // The two conditions are opposites, so exactly one confirm button is shown for any count.
    AdventureUi::Show(btn_OK.get(), n > 0);
    AdventureUi::Show(btn_OK_Dis.get(), n < 1);
}

void UISweepPopup::OnClick_Confirm() {
    const int32_t n = SelectCount();
    // The limit is tested first: when it is 0 the count cannot be raised, so asking for a higher
    // count would mislead. Both messages leave the popup open.
    if (MaxCount() < 1) return AdventureUi::Toast("Txt_Sweep_Ticket_Not_Enough");
    if (n < 1) return AdventureUi::Toast("Txt_Sweep_Count_Not_Enough");
    if (contents == EUtil::UserContents::StoryPveSweep) {
        // The split follows the boxes as they are now, and the two parts together equal the count
        // times the price.
        const int32_t ticket = counts.TicketsUsed(n);
        const int32_t charge = counts.ChargeUsed(n);
        SocketManager* socket = Managers::CurrentSocket();
        // Without a socket the sweep is only logged as an error, and the popup still closes below.
        if (!socket) {
            Debug::LogError("UISweepPopup: no socket manager; the sweep is not sent");
        } else if (isNormalMode) {
            BattleContent::SendBattleEndSweep(*socket, pveID, ticket, charge);
        } else {
            BattleContent::SendHardBattleEndSweep(*socket, pveID, ticket, charge);
        }
    }
    Close();
}

// The greyed button still takes presses in order to say why no sweep is possible: no affordable
// sweep at all, or a count left at 0.
void UISweepPopup::OnClick_ConfimDis() {
    if (MaxCount() < 1) return AdventureUi::Toast("Txt_Sweep_Ticket_Not_Enough");
    if (SelectCount() > 0) return;
    AdventureUi::Toast("Txt_Sweep_Count_Not_Enough");
}

void UISweepPopup::OnClick_Exit() {
    Close();
}

// ---- rewards ------------------------------------------------------------------------------------------

void UISweepPopup::SetRewards(const std::vector<ItemData>& items) {
    // Each call replaces the earlier rewards; they do not add up.
    rewards.clear();
    for (const ItemData& item : items) {
        RewardLine line;
        line.type = item.ItemType;
        line.itemId = item.ItemID;
        line.amount = item.Amount;
        // ItemData is read for one id only, so the equipment entry takes it both as its kind and
        // as its own ID. The other overload can tell the two apart.
        if (item.ItemType == EUtil::ItemType::EquipItem) {
            line.equipment = std::make_shared<qoDB::EquipmentItem>();
            line.equipment->EquipmentID = item.ItemID;
            line.equipment->ID = item.ItemID;
        }
        rewards.push_back(std::move(line));
    }
    BuildRewardIcons();
}

void UISweepPopup::SetRewards(const std::vector<std::shared_ptr<qoDB::InGameReward>>& items) {
    rewards.clear();
    for (const auto& item : items) {
        if (!item) continue;
        RewardLine line;
        line.type = item->ItemType;
        line.itemId = item->ItemId;
        // The amount in Info takes precedence over the reward's own, which is used only when there
        // is no Info.
        line.amount = item->Info ? item->Info->FreeAmount : item->FreeAmount;
        line.special = item->IsSpecial;
        // A ShowAmount below 1 marks the reward as confirmed, which greys its icon and adds a
        // mark; reward points are exempt.
        line.confirmed = item->ShowAmount < 1 && item->ItemType != EUtil::ItemType::RewardPoint;
        if (item->ItemType == EUtil::ItemType::EquipItem) {
            // The equipment of the reward's own entry.
            line.equipment = std::make_shared<qoDB::EquipmentItem>();
            line.equipment->EquipmentID = item->Info ? item->Info->ItemID : item->ItemId;
            line.equipment->ID = item->Info ? item->Info->ID : item->Id;
        }
        rewards.push_back(std::move(line));
    }
    BuildRewardIcons();
}

void UISweepPopup::BuildRewardIcons() {
    // The extras point at icons in the grid, so they are dropped together with the grid's
    // children.
    extras.clear();
    AdventureUi::ClearChildren(grid_Rewards.get());
    // Without a grid the lines stay in rewards with no icon, and RefreshRewards passes over them.
    if (!grid_Rewards) return;
    int index = 0;
    for (RewardLine& line : rewards) {
        auto info = std::make_shared<qoDB::ItemInfo>();
        info->ItemType = line.type;
        info->ItemID = line.itemId;
        info->ID = line.itemId;
        info->FreeAmount = line.amount;
        info->IsSpecial = line.special;
        info->EquipmentItem = line.equipment;
        UIListItem_Item* icon =
            UIListItem_Item::Make(grid_Rewards->transform(), std::move(info), false, "Reward_" + std::to_string(index++));
        if (line.confirmed) {
            icon->SetGray();
            icon->SetConfirmMark();
        }
        icon->SetSpecialReward2(line.special);
        // The line keeps its icon beside the amount for one sweep, so a new count only rewrites
        // the number and does not rebuild the grid.
        line.icon = icon;
    }
    auto* grid = grid_Rewards->GetComponent<engine::ui::UIGrid>();
    if (!isNormalMode && grid) {
        // The hard stage's running hot time and collect events add theirs in front; they scale
        // with the count like the stage's own.
        const std::vector<engine::GameObject*> own = [this] {
            std::vector<engine::GameObject*> v;
            for (const RewardLine& l : rewards)
                if (l.icon) v.push_back(l.icon->gameObject());
            return v;
        }();
        UICommon::AddHotTimeRewards(grid, EUtil::EventDropBattleType::StoryHard, false, false);
        UICommon::AddCollectionRewards(grid, EUtil::EventDropBattleType::StoryHard, false, false);
        // The list of own icons was taken before the two calls above, so a child missing from it
        // that carries item data is treated as an addition.
        engine::Transform* t = grid_Rewards->transform();
        for (int32_t i = 0; i < t->childCount(); ++i) {
            engine::GameObject* go = t->GetChild(i)->gameObject();
            if (std::find(own.begin(), own.end(), go) != own.end()) continue;
            auto* icon = go->GetComponent<UIListItem_Item>();
            if (!icon || !icon->Data()) continue;
            RewardLine extra;
            extra.type = icon->Data()->ItemType;
            extra.itemId = icon->Data()->ItemID;
            // Read before any count is applied, so this is the amount for one sweep: 5 here shows
            // as 15 at a count of 3.
            extra.amount = icon->Data()->FreeAmount;
            extra.icon = icon;
            extras.push_back(std::move(extra));
        }
    }
    // New icons need their counts now, since ChangeSlider returns early while the count and the
    // limit are unchanged.
    RefreshRewards();
}

void UISweepPopup::RefreshRewards() {
    // Held in 64 bits so that amount times count is worked out at that width.
    const int64_t n = SelectCount();
    for (std::vector<RewardLine>* lines : {&rewards, &extras})
        for (RewardLine& line : *lines) {
            if (!line.icon) continue;
            // A special reward shows no count, whatever the selection.
            line.icon->SetRewardCount(line.special ? 0 : line.amount * n);
        }
    // The layout is renewed here as well because BuildRewardIcons ends in this method and relies
    // on it to place the new icons.
    if (grid_Rewards)
        if (auto* grid = grid_Rewards->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}
