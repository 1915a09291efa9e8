/*
 * Builds and runs the team screen for the Mayhem arena: a filtered list of the player's units, a
 * board of numbered positions, and the buffs, rewards, tickets and start button around them. The
 * deck record handed out by Deck() is the shared state. List cards and board models are dragged
 * onto targets recognised by object name, the drop edits the deck through AddFormation,
 * ChangeFormation or RemoveFormation, and the affected views are then redrawn from it. The arena
 * record must be given through Initialize(data) first, since buffs, tier rewards and the battle
 * request read it. Pressing start checks the tickets and saves the deck, while MayhemBattleStart
 * sends the battle request as a separate call.
 */
#include "screens/formation/UIFormationMayhem.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/CFunc.h"
#include "core/CFunc_SceneAnchors.h"
#include "flow/Managers.h"
#include "enums/UiEnums.h"
#include "data/ArenaDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/ItemTables.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "state/UnitFormulas.h"
#include "state/ItemInfo.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/formation/FormationLinks.h"
#include "screens/formation/FormationSort.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "screens/adventure/UIGoodsComponent.h"
#include "screens/lobby/LobbyRewardFlyIn.h"
#include "screens/shop/UISliderBuyPopup.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/SceneUI.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"

using engine::GameObject;
using engine::Vector3;
using engine::ui::Build;
using EUtil::BattleSlotMode;

namespace {

// A position number from an object's name; none when the name is not a whole number 1-10.
std::optional<int32_t> PositionOf(const GameObject* go) {
    if (!go) return std::nullopt;
    const std::string& name = go->name();
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), v);
    // The number must use up the entire name: "7" gives 7, while "7b" stops early, an empty name
    // fails to parse and "11" is out of range, so those three yield none.
    if (ec != std::errc() || end != name.data() + name.size() || v < 1 || v > 10) return std::nullopt;
    return v;
}

// Climbs the given number of parents and returns that object's name. Running past the top, or
// starting from null, gives an empty string, which matches none of the name checks made by the
// drag code.
std::string MayhemParentName(const GameObject* go, int32_t levels = 1) {
    const engine::Transform* t = go ? go->transform() : nullptr;
    for (int32_t i = 0; i < levels && t; ++i) t = t->parent();
    return t ? t->gameObject()->name() : std::string();
}

// A case-sensitive substring test, not an equality test: the board's name "Slot_Board" satisfies a
// check for "Slot".
bool Contains(const std::string& s, std::string_view part) {
    return s.find(part) != std::string::npos;
}


// No callbacks are passed, so closing the notice continues nothing; the caller has to return by
// itself after showing it.
void Notice(const std::string& text, EUtil::COMMONPOPUP_TYPE type = EUtil::COMMONPOPUP_TYPE::NOTICE) {
    SocketHooks::CommonPopup(true, nullptr, nullptr, type, text, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// The loop takes child 0 each time and relies on DestroyImmediate detaching it at once. A deferred
// destroy would leave the count unchanged and the loop would never end. Callers also refill the
// same parent straight afterwards, so the old children must already be gone.
void MayhemClearChildren(GameObject* go) {
    if (!go) return;
    while (go->transform()->childCount() > 0)
        engine::Object::DestroyImmediate(go->transform()->GetChild(0)->gameObject());
}

// Builds the list card behind the template name. The texts start blank and the marks hidden;
// SetUnitSlot instantiates one card per listed unit and Init fills it in.
void BuildCard(GameObject& root) {
    root.set_layer(Build::kUILayer);
    auto* face = root.AddComponent<engine::ui::UISprite>();
    face->set_spriteName("listitem_bg");
    face->set_width(110);
    face->set_height(110);
    face->set_depth(2);
    Build::Collider(&root);
    auto* card = root.AddComponent<UIListItem_Ch_Mayhem>();
    // The list scrolls vertically, so the card's drag is restricted to horizontal to keep the two
    // gestures apart.
    card->restriction = engine::ui::UIDragDropItem::Restriction::Horizontal;
    // The placed mark: a check in the corner clear of the portrait (the face dims with it, SetEquip).
    card->equip = Build::At(Build::Sprite(root, "equip", "Icon_Check", 20, 20, 5), Vector3(-43, 42, 0))->gameObject();
    card->equip->SetActive(false);
    card->texture_Ch = Build::At(Build::Texture(root, "texture_Ch", 64, 64, 3), Vector3(0, 16, 0));
    // The rarity frame around the portrait: one variant per rarity, the unit's shown.
    card->rarity = Build::At(Build::Child(root, "rarity")->transform(), Vector3(0, 16, 0))->gameObject();
    // r + 7 skips the seven characters of "Rarity_", so "Rarity_Hero" gets the sprite
    // "Frame_Ch_S_Hero". All the frames start hidden, and Init has the one for the unit's rarity
    // shown.
    for (const char* r : {"Rarity_Normal", "Rarity_Rare", "Rarity_Hero", "Rarity_Legend", "Rarity_Monster"})
        Build::Sprite(card->rarity.get(), r, std::string("Frame_Ch_S_") + (r + 7), 68, 68, 4)->gameObject()->SetActive(false);
    // The portrait on top, the name under it, the level and grade at the bottom, the skill counter in the corner.
    card->label_Name = Build::At(Build::Label(root, "label_Name", "", 14, 100), Vector3(0, -24, 0))->gameObject();
    card->label_Level = Build::At(Build::Label(root, "label_Level", "", 16), Vector3(-30, -43, 0))->gameObject();
    card->obj_Grade = Build::At(Build::Label(root, "obj_Grade", "", 16), Vector3(30, -43, 0))->gameObject();
    // The growth marks down the left edge, clear of the portrait.
    card->obj_LevelUp = Build::At(Build::Sprite(root, "obj_LevelUp", "Icon_LvUp", 16, 16, 5), Vector3(-45, 24, 0))->gameObject();
    card->obj_UpGrade = Build::At(Build::Sprite(root, "obj_UpGrade", "Icon_Elevate", 16, 16, 5), Vector3(-45, 7, 0))->gameObject();
    card->obj_LevelUp->SetActive(false);
    card->obj_UpGrade->SetActive(false);
    card->label_Stat_SC = Build::At(Build::Label(root, "label_Stat_SC", "", 18), Vector3(38, 36, 0))->gameObject();
    // Attack and health either side of the framed portrait.
    card->label_Stat_Attack = Build::At(Build::Label(root, "label_Stat_Attack", "", 12), Vector3(-45, -8, 0))->gameObject();
    card->label_Stat_Hp = Build::At(Build::Label(root, "label_Stat_Hp", "", 12), Vector3(45, -8, 0))->gameObject();
    // The texts draw over the card's face.
    for (GameObject* l : {card->label_Name.get(), card->label_Level.get(), card->obj_Grade.get(), card->label_Stat_SC.get(),
                          card->label_Stat_Attack.get(), card->label_Stat_Hp.get()})
        l->GetComponent<engine::ui::UILabel>()->set_depth(5);
    // Plain holders for the drag: ShowPanels switches the first two off and on, and StartDragging
    // hangs the unit's model under the third.
    card->obj_MainPanel = Build::Child(root, "obj_MainPanel");
    card->obj_DepthHigh = Build::Child(root, "obj_DepthHigh");
    card->obj_MeshChar = Build::Child(root, "obj_MeshChar");
}

// The toggle group of the unit filter: one choice at a time.
constexpr int32_t kFilterGroup = 18;

// Creates the widget tree and stores the references that the screen's methods use later. Several
// object names are part of the logic, because the drop code finds its targets by them; renaming
// the board, its positions, their holders or the list grid breaks dragging.
void BuildMayhem(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* f = root.AddComponent<UIFormationMayhem>();
    f->IsFullScreenPopup = true;
    // The list scrolls under a clip from the filter row down to the start button's row.
    engine::ui::UIScrollView* scroll =
        Build::ScrollView(root, "scroll_Ch", 500, 440, engine::ui::UIScrollView::Movement::Vertical, 101);
    scroll->contentPivot = engine::ui::Pivot::Top;
    // The region is a centre and a size: x runs from 130 to 630 and y from -190 to 250. A 120-high
    // cell centred at the grid's origin, y 190, therefore just touches the upper edge.
    if (auto* panel = scroll->GetComponent<engine::ui::UIPanel>()) panel->baseClipRegion = {380, 30, 500, 440};
    f->scroll_Ch = scroll;
    f->grid_Ch = Build::Grid(scroll, "Grid_Ch", 120, 120, 4)->gameObject();
    f->grid_Ch->transform()->set_localPosition(Vector3(200, 190, 0));
    // The word "Slot" in this name is what the drop code looks for in a target's parent before it
    // reads the target's own name as a position.
    f->board = Build::Child(root, "Slot_Board");
    f->board->transform()->set_localPosition(Vector3(-500, 190, 0));
    for (int32_t i = 1; i <= UIFormationMayhem::kMaxUnitCount; ++i) {
        // Each position is named by its number, which PositionOf reads back when something is
        // dragged over it or dropped on it.
        auto* pos = Build::Widget(f->board.get(), std::to_string(i), 120, 120, 1);
        GameObject* go = pos->gameObject();
        Build::Sprite(go, "Frame", "Frame_Empty", 116, 116, 0);
        // Five columns, 130 apart, filled row by row using integer division. Position 7 has i - 1
        // = 6, so column 1 and row 1, which puts it at (130, -130).
        go->transform()->set_localPosition(
            Vector3(static_cast<float>(((i - 1) % 5) * 130), static_cast<float>(-((i - 1) / 5) * 130), 0));
        Build::Collider(go);
        go->AddComponent<UnitDragDropMayhem>()->slotIndex = i;
        // Refresh finds this child by the name "Holder" and takes its first child as the model to
        // drag. Keeping models in a holder of their own lets SetFormationSlot clear them without
        // touching the frame or the marker.
        f->pos_Units[static_cast<size_t>(i - 1)] = Build::Child(go, "Holder");
        GameObject* marker = Build::Child(go, "Moveable");
        marker->SetActive(false);
        f->obj_Moveable[static_cast<size_t>(i - 1)] = marker;
    }
    f->label_PowerPoint = Build::At(Build::Label(root, "label_PowerPoint", "0", 22), Vector3(-590, 340, 0))->gameObject();
    // The team's power after the power icon, growing right from beside it.
    UILayout::Anchor(f->label_PowerPoint->GetComponent<engine::ui::UILabel>(), engine::ui::Pivot::Left, {-610, 340}, {}, {0, 0});
    Build::At(Build::Sprite(root, "spr_PowerPointIcon", "Icon_Power", 26, 26, 3), Vector3(-626, 340, 0));
    f->grid_Items = Build::Grid(root, "grid_Items", 90, 0)->gameObject();
    f->grid_Items->transform()->set_localPosition(Vector3(200, -250, 0));
    // Under the board, the buff panel: one row per buff, tall enough for a three-line description.
    f->tr_BuffList = Build::At(Build::Child(root, "tr_BuffList"), Vector3(-420, -60, 0));
    f->grid_Buff = Build::Grid(f->tr_BuffList.get(), "grid_Buff", 400, 90, 1)->gameObject();
    // The filter along the top: one choice at a time among all, the five jobs and the four
    // rarities, each captioned with its count; the filter button shows and hides the row.
    GameObject* filter = Build::Child(root, "totalToggle_Unit");
    filter->transform()->set_localPosition(Vector3(-480, 270, 0));
    float x = 0;
    using Key = UIOneTotalToggle::TotalToggleKey;
    // The order in which toggles enter a group matters: a toggle's index plus one is later used as
    // the job or rarity number when the list is filtered.
    UITotalToggle::TotalToggle all{Key::All, {}}, jobs{Key::Job, {}}, rarities{Key::Rarity, {}};
    // Builds one toggle with separate On and Off parts and returns only the label of the On part.
    // The text also goes to the bar through SetCaption, so both routes are needed when a caption
    // changes.
    const auto filterToggle = [&](UITotalToggle::TotalToggle& group, const std::string& name, bool on) {
        auto* t = Build::Toggle(filter, name, kFilterGroup, on, 100, 46, 2);
        t->transform()->set_localPosition(Vector3(x, 0, 0));
        // A step of 104 is the toggle's width of 100 plus a gap of 4. After one, five and four
        // toggles x stands at 1040, which puts the close button at 1060.
        x += 104;
        auto* objects = t->gameObject()->AddComponent<engine::ui::UIToggledObjects>();
        GameObject* onPart = Build::Child(t, "On");
        GameObject* offPart = Build::Child(t, "Off");
        GameObject* caption = Build::Label(onPart, name, "", 14)->gameObject();
        Build::Label(offPart, "label", "", 14);
        objects->activate = {onPart};
        objects->deactivate = {offPart};
        // The two parts are set by hand so that they match the starting state before any toggle
        // event has arrived.
        onPart->SetActive(on);
        offPart->SetActive(!on);
        group.value.emplace_back(t);
        return caption;
    };
    f->label_All = filterToggle(all, "label_All", true);
    for (size_t i = 0; i < f->label_Jobs.size(); ++i)
        f->label_Jobs[i] = filterToggle(jobs, "label_Job_" + std::to_string(i), false);
    for (size_t i = 0; i < f->label_Rarities.size(); ++i)
        f->label_Rarities[i] = filterToggle(rarities, "label_Rarity_" + std::to_string(i), false);
    // The row's own close button folds it away.
    Build::At(Build::Button(filter, "btn_SortClose", "v", f, &UIFormationMayhem::OnClick_SortClose, 40, 40, 3),
              Vector3(x + 20, 0, 0));
    // The row is off while the bar receives its toggles and its delegate, so the bar does not go
    // live half filled. It is switched on again further down, once the filter switch is wired up.
    filter->SetActive(false);
    auto* bar = filter->AddComponent<UIOneTotalToggle>();
    bar->toggles = {all, jobs, rarities};
    bar->ToggleEventDelegate_ = f;
    f->totalToggle_Unit = bar;
    // Open at first: the switch is on and the row shown.
    f->popupList = Build::Toggle(root, "popupList", 0, true, 90, 40, 2);
    // Group 0 leaves this switch outside the filter's group, so it can be turned off on its own,
    // as OnClick_SortClose does.
    f->popupList->transform()->set_localPosition(Vector3(-590, 270, 0));
    Build::Label(f->popupList->gameObject(), "label", "Filter", 14)->set_depth(4);
    f->popupList->gameObject()->AddComponent<engine::ui::UIToggledObjects>()->activate = {filter};
    filter->SetActive(true);
    // The ticket counter at the top right, left of the exit.
    GameObject* goods = Build::At(Build::Child(root, "obj_Goods"), Vector3(330, 340, 0));
    f->com_Goods = engine::Ref<UIGoodsComponent>(UIGoodsComponent::Make(goods));
    // Its ticket notes open left of it on the top row: below it lies the filter row they would cover.
    for (GameObject* note : {f->com_Goods->obj_TicketInfo.get(), f->com_Goods->obj_TicketChargeInfo.get()})
        if (note) note->transform()->set_localPosition(Vector3(-420, -14, 0));
    // Its buy button goes through the screen, which knows the mayhem's tickets.
    if (engine::ui::UIButton* buy = f->com_Goods->btn_PlayCnt.get()) {
        // The button already has a handler from the component. Without the clear, Add would append
        // to it and one press would run both.
        buy->onClick.clear();
        engine::ui::EventDelegate::Add(buy->onClick, engine::ui::EventDelegate(f, [f] { f->OnClick_PlayCnt(); }));
    }
    // The charge ticket just used, shown by the start button.
    f->obj_ChargeTicketUse = Build::At(Build::Child(root, "obj_ChargeTicketUse"), Vector3(520, -270, 0));
    f->spr_ChargeTicketUse = Build::Sprite(f->obj_ChargeTicketUse.get(), "spr_ChargeTicketUse", "", 40, 40, 5);
    f->obj_ChargeTicketUse->SetActive(false);
    Build::Button(root, "btn_Auto", "Auto", f, &UIFormationMayhem::OnClick_AutoDeck)
        ->transform()
        ->set_localPosition(Vector3(300, -330, 0));
    Build::Button(root, "btn_Start", "Start", f, &UIFormationMayhem::OnClick_BattleStart)
        ->transform()
        ->set_localPosition(Vector3(520, -330, 0));
    // A small close in the corner, inside the screen as the other formations' is.
    Build::Button(root, "btn_Exit", "X", f, &UIFormationMayhem::OnClick_Exit, 56, 56)
        ->transform()
        ->set_localPosition(Vector3(605, 325, 0));
}

// The variable exists only for its initialiser, which registers the card's builder during static
// initialisation, so the template name is known before a screen asks for a card.
[[maybe_unused]] const bool kCardTemplate = [] {
    engine::Templates::Register(std::string(UIListItem_Ch_Mayhem::kTemplate), BuildCard);
    return true;
}();

// The Ref is taken by value so that it lives in the coroutine's own frame during the one-second
// wait. It is checked afterwards because the screen may have been closed in the meantime.
engine::Routine ContinueStart(engine::Ref<UIFormationMayhem> screen) {
    co_await engine::WaitForSeconds{1.0f};
    // The whole start again: the unit count check and the deck save come before the battle.
    if (UIFormationMayhem* s = screen.get()) s->OnClick_BattleStart();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIFormationMayhem, BuildMayhem);
TOV_CONTENT_SCREEN("UIFormationMayhem", [] { return UIFormationMayhem::GetActive(); });
// Named entry points to the screen. They ignore their JSON argument and do nothing while there is
// no instance.
TOV_CONTENT_CALL("UIFormationMayhem.SetGoods", [](const SocketJSONObject::Ptr&) {
    if (UIFormationMayhem* s = UIFormationMayhem::GetInst()) s->SetGoods();
});
TOV_CONTENT_CALL("UIFormationMayhem.AfterChargeTicketStart", [](const SocketJSONObject::Ptr&) {
    if (UIFormationMayhem* s = UIFormationMayhem::GetInst()) s->AfterChargeTicketStart();
});

// ---- the screen -----------------------------------------------------------------------------------

void UIFormationMayhem::OnStartAfter() {
    IsFullScreenPopup = true;
    // The board's models stand in front of the lobby's scene, which stops behind the popup.
    SceneUI::SetLobbyBattlePause(true);
}

void UIFormationMayhem::OnDisableAfter() {
    // lastdrag is static and outlives the screen, so it is cleared here to keep a later cancel
    // from acting on a board that has gone.
    UnitDragDropMayhem::lastdrag = nullptr;
    // Left without a battle: back to the screen it was opened from (a battle start clears it).
    RegisterBeforeUIContentsGo();
    // A card still dragged hangs under the lobby's drag root: it goes with the popup.
    GameObject* node = CFunc::Scene.UIHUDLobby.get();
    // The lobby node, its UILobby component and the drag root can each be missing, so the lookup
    // passes null along and cleans up only when all three are there.
    UILobby* lobby = node ? node->GetComponent<UILobby>() : nullptr;
    if (engine::Transform* root = lobby ? lobby->dragDropRoot.get() : nullptr)
        Util::UI::DestoryChildren(root);
    CFunc::UnLoadBundle("lobby_uiformationmayhem");
}

// Returns the Mayhem deck in slot 0 and, when there is none, creates an empty one and adds it to
// the tables, although the method is const. A null result therefore means that the tables
// themselves are missing. Callers edit the returned record in place and then redraw, and the
// redraw fetches it through Deck() again.
std::shared_ptr<qoDB::UserDeckSlot> UIFormationMayhem::Deck() const {
    qoTables* t = RPro::LT();
    if (!t) return nullptr;
    auto deck = t->GetDeckSlot(BattleSlotMode::MayhemArena, 0);
    if (!deck) {
        deck = std::make_shared<qoDB::UserDeckSlot>();
        deck->Mode = BattleSlotMode::MayhemArena;
        deck->Slot = 0;
        t->AddSlot(deck);
    }
    return deck;
}

// The record has to be stored before the other overload runs, because SetBuffSlot and SetRewards
// read it there. The tutorial is told last, when the screen is filled, and only on this path, so
// the redraws after a deck change do not signal it again.
void UIFormationMayhem::Initialize(std::shared_ptr<qoDB::MayhemArenaData> data) {
    arenaData = std::move(data);
    Initialize();
    Tutorial::TutorialController::NextWaitSequence(Tutorial::WaitAction::MayhemArenaFormationEnter);
}

// The full redraw, also used after each deck change that alters which units are placed. It passes
// all = true, so the list goes back to showing all owned units whichever filter was chosen before.
void UIFormationMayhem::Initialize() {
    if (UIOneTotalToggle* bar = totalToggle_Unit.get()) bar->SetActiveToggleLabelInit();
    SetGoods();
    SetUnitSlot(0, 0, true);
    SetFormationSlot(true);
    SetBuffSlot();
    SetRewards();
}

void UIFormationMayhem::SetGoods() {
    if (UIGoodsComponent* g = com_Goods.get()) g->Init(kEnterTicket, kChargeTicket, TicketItem::Mayhem, true);
}

// Offers only what is left of the purchase limit: with a limit of 5 and 3 already bought, the
// slider gets 2 as its maximum. Without the item database the limit counts as 0, so the limit
// notice appears instead of the slider.
void UIFormationMayhem::OnClick_PlayCnt() {
    const qoTables* t = RPro::LT();
    const int32_t bought = t ? t->GetUserTicketBuyCount(kEnterTicket) : 0;
    const int32_t limit = ItemListDatabase::HasInstance() ? ItemListDatabase::I().TicketBuyLimit(kEnterTicket) : 0;
    if (bought >= limit) {
        Notice(qoLocalization::Get("Lab_Buy_Limit"), EUtil::COMMONPOPUP_TYPE::NONE);
        return;
    }
    // The popup keeps this callback while it is open, so it holds a Ref and checks it instead of
    // capturing the raw pointer.
    engine::Ref<UIFormationMayhem> self(this);
    UISliderBuyPopup::InitUI(
        [self](int32_t count) {
            if (UIFormationMayhem* s = self.get()) s->BuyPlayCount(count);
        },
        qoLocalization::Get("Txt_Ticket_Recharge"), qoLocalization::Get("Txt_Ticket_Recharge_Jam_Question"),
        EUtil::CurrencyType::Gem, limit - bought, bought, SliderBuyType::Ticket, {kEnterTicket});
}

// Only sends the request. The ticket counter is not changed here, and without a socket nothing
// happens.
void UIFormationMayhem::BuyPlayCount(int32_t count) {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, kEnterTicket, 2, count, false);
}

void UIFormationMayhem::OnClick_SortClose() {
    // Turning the switch off hides the row through its toggled objects. Hiding the row directly
    // would leave the switch on, and the next press would then only turn it off with nothing to
    // see.
    if (engine::ui::UIToggle* t = popupList.get()) t->set_value(false);
}

// The old rows go before the season is looked up, so a missing arena record, database or season
// leaves the panel empty instead of showing the previous buffs.
void UIFormationMayhem::SetBuffSlot() {
    GameObject* grid = grid_Buff.get();
    if (!grid) return;
    Util::UI::DestoryChildren(grid->transform());
    const auto season = arenaData && ArenaDataBase::HasInstance()
                            ? ArenaDataBase::I().GetMayhemSeasonData(arenaData->season, arenaData->seasonSeq)
                            : std::nullopt;
    if (season && SkillDataBase::HasInstance())
        for (const auto& buff : SkillDataBase::I().GetSkillBuffData(season->myahamArenaBuffGroupId))
            if (auto* row = UIListItem_WeeklyBuff_Formation::Make(grid)) row->Initialize(buff, false);
    if (auto* g = grid->GetComponent<engine::ui::UIGrid>()) g->Reposition();
}

void UIFormationMayhem::SetRewards() {
    auto* grid = grid_Items.get() ? grid_Items->GetComponent<engine::ui::UIGrid>() : nullptr;
    if (!grid) return;
    // The win rewards of the player's tier, then the hot-time and collection-event extras.
    const auto tier = arenaData && ArenaDataBase::HasInstance() ? ArenaDataBase::I().GetMayhemTierData(arenaData->tier)
                                                                 : std::nullopt;
    // The extras below are added to whatever the grid holds. Without a tier the grid is therefore
    // emptied by hand, or extras from an earlier refresh would pile up.
    if (tier)
        UICommon::SetReward(grid, tier->WinRewardGroupID, false, false, false);
    else
        Util::UI::DestoryChildren(grid->transform());
    UICommon::AddHotTimeRewards(grid, EUtil::EventDropBattleType::MayhemArena, false, false);
    UICommon::AddCollectionRewards(grid, EUtil::EventDropBattleType::MayhemArena, false, false);
    grid->Reposition();
}

// Rebuilds the card list from the units the player has. job and rarity count from 1, with 0 for no
// choice, and all overrides both. The deck is read once at the start, for sorting as well as for
// marking the placed units.
void UIFormationMayhem::SetUnitSlot(int32_t job, int32_t rarity, bool all) {
    GameObject* grid = grid_Ch.get();
    const qoTables* t = RPro::LT();
    if (!grid || !t) return;
    MayhemClearChildren(grid);
    const auto deck = Deck();
    auto placed = [&](int32_t id) {
        return deck && std::any_of(deck->Units.begin(), deck->Units.end(),
                                   [&](const auto& u) { return u && u->UnitID == id; });
    };
    std::vector<std::shared_ptr<qoDB::Unitinfo>> shown;
    for (const auto& u : t->Units) {
        if (!u || !u->IsHave) continue;
        auto row = UnitDataBase::GetUnitMetaData(u->UnitID);
        // A unit passes on its job or on its rarity; the two are not combined. A call with (3, 0,
        // false) lists job 3 only. Units without a metadata row appear only when all is set.
        const bool match = all || (row && row->JobType == job) ||
                           (row && rarity != 0 && static_cast<int32_t>(row->Rarity) == rarity);
        if (match) shown.push_back(u);
    }
    // The sort is stable, so units that the comparison treats as equal stay in the order of the
    // player's table.
    std::stable_sort(shown.begin(), shown.end(), [&](const auto& a, const auto& b) {
        return FormationSort::MayhemListBefore(a, b, placed);
    });
    for (const auto& u : shown) {
        GameObject* go = engine::Object::Instantiate(UIListItem_Ch_Mayhem::kTemplate, grid->transform());
        if (!go) continue;
        // The card is named by its unit id, which may look like a position number. The check on
        // the parent's name keeps it from being taken for one, since this parent is the list grid
        // and not the board.
        go->set_name(std::to_string(u->UnitID));
        auto* card = go->GetComponent<UIListItem_Ch_Mayhem>();
        // SetEquip has to follow Init, because Init clears the placed mark.
        card->Init(u, u->costumeID);
        card->SetEquip(placed(u->UnitID));
    }
    // The cards are laid out before the scroll view is reset, so the reset works with their final
    // places.
    SortGrid();
    if (engine::ui::UIScrollView* sv = scroll_Ch.get()) sv->ResetPosition();
    SetJobCount();
    SetRarityCount();
}

namespace {

// One count fills both places: a name of "All" with 12 gives "All", a line break and "(12/12)".
std::string CountLabel(const std::string& name, int32_t n) {
    return name + "\n(" + std::to_string(n) + "/" + std::to_string(n) + ")";
}

void SetLabel(GameObject* go, const std::string& text) {
    if (auto* l = go ? go->GetComponent<engine::ui::UILabel>() : nullptr) l->set_text(text);
}

// A filter toggle's caption, on and off alike.
void SetCaption(UIOneTotalToggle* bar, UIOneTotalToggle::TotalToggleKey key, size_t index, GameObject* label,
                const std::string& text) {
    SetLabel(label, text);
    if (bar) bar->SetTotalToggleLabelText(key, static_cast<int32_t>(index), text);
}

}  // namespace

// Counts the unit records in the table without the IsHave test that the list applies, and
// regardless of the current filter.
void UIFormationMayhem::SetJobCount() {
    const qoTables* t = RPro::LT();
    if (!t) return;
    int32_t total = 0;
    std::array<int32_t, 5> jobs{};
    for (const auto& u : t->Units) {
        if (!u) continue;
        ++total;
        const int32_t j = FormationSort::UnitJob(u->UnitID);
        // Job numbers start at 1 and the array at 0, so job 3 raises jobs[2]. A number outside 1
        // to 5 counts towards the total only.
        if (j >= 1 && j <= 5) ++jobs[static_cast<size_t>(j - 1)];
    }
    using Key = UIOneTotalToggle::TotalToggleKey;
    SetCaption(totalToggle_Unit.get(), Key::All, 0, label_All.get(), CountLabel(qoLocalization::Get("Txt_All"), total));
    // k serves as array index, label index and toggle index within the job group, so those three
    // must keep the same order; k + 1 turns it back into the job number.
    for (size_t k = 0; k < jobs.size(); ++k)
        SetCaption(totalToggle_Unit.get(), Key::Job, k, label_Jobs[k].get(),
                   CountLabel(qoLocalization::Get(CFunc::GetJobString(static_cast<EUtil::UnitJobType>(k + 1))), jobs[k]));
}

void UIFormationMayhem::SetRarityCount() {
    const qoTables* t = RPro::LT();
    if (!t) return;
    // The order follows rarity numbers 1 to 4 and must match the order of the rarity toggles,
    // since one index is used for both.
    static constexpr const char* kNames[] = {"Txt_Chat_normal", "Txt_Chat_rare", "Txt_Chat_Hero", "Txt_Chat_Legend"};
    std::array<int32_t, 4> counts{};
    for (const auto& u : t->Units) {
        // A null entry gets rarity 0, which the range check below drops along with any number
        // above 4.
        const int32_t r = u ? FormationSort::UnitRarity(u->UnitID) : 0;
        if (r >= 1 && r <= 4) ++counts[static_cast<size_t>(r - 1)];
    }
    for (size_t k = 0; k < counts.size(); ++k)
        SetCaption(totalToggle_Unit.get(), UIOneTotalToggle::TotalToggleKey::Rarity, k, label_Rarities[k].get(),
                   CountLabel(qoLocalization::Get(kNames[k]), counts[k]));
}

// Turns toggle indices into the numbers SetUnitSlot expects: index 2 becomes 3, and a negative
// index, meaning nothing is chosen in that group, becomes 0.
void UIFormationMayhem::OnValueChangeTotalToggle(int32_t jobIndex, int32_t rarityIndex, bool all) {
    SetUnitSlot(jobIndex >= 0 ? jobIndex + 1 : 0, rarityIndex >= 0 ? rarityIndex + 1 : 0, all);
}

// Reads the present state of all three groups from the bar and ignores which key reported the
// change, so the result does not depend on the event's argument.
void UIFormationMayhem::OnValueChangeTotalToggle(UIOneTotalToggle::TotalToggleKey, UIOneTotalToggle* bar) {
    if (!bar) return;
    using Key = UIOneTotalToggle::TotalToggleKey;
    OnValueChangeTotalToggle(bar->GetTotalToggleIndex(Key::Job), bar->GetTotalToggleIndex(Key::Rarity),
                             bar->GetTotalToggleIndex(Key::All) >= 0);
}

// Updates the existing cards in place, which keeps their order and the scroll position. The record
// is fetched again by id rather than reusing the one the card holds; a card whose unit is no
// longer in the table stays as it is.
void UIFormationMayhem::RefreshUnitSlot() {
    GameObject* grid = grid_Ch.get();
    const qoTables* t = RPro::LT();
    if (!grid || !t) return;
    for (int32_t i = 0; i < grid->transform()->childCount(); ++i) {
        auto* card = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Ch_Mayhem>();
        if (!card || !card->chInfo) continue;
        if (auto now = t->GetUnit(card->chInfo->UnitID)) card->Init(now, now->costumeID);
    }
}

std::string UIFormationMayhem::ModelPath(const qoDB::Unitinfo& record, int32_t unitId) {
    // A worn costume names the model; otherwise the unit's own mesh.
    std::string mesh;
    if (CostumeDataBase::HasInstance())
        if (auto costume = CostumeDataBase::I().GetCostumeData(record.costumeID)) mesh = costume->MeshName;
    if (mesh.empty())
        if (auto row = UnitDataBase::GetUnitMetaData(unitId)) mesh = row->MeshName;
    // Removes each "Sp_" wherever it stands, so "Sp_Knight" becomes "Knight". The search restarts
    // at the front every time and so also catches a "Sp_" that an erasure has just joined
    // together: "SpSp__X" becomes "Sp_X" and then "X". Each pass shortens the text by three, so
    // the loop ends.
    for (size_t at = mesh.find("Sp_"); at != std::string::npos; at = mesh.find("Sp_")) mesh.erase(at, 3);
    return mesh;
}

// The unit id in the name is data: when a board model is dropped, OnDragDropRelease parses the
// name to learn which unit was carried. An empty path gives a model without a figure child.
GameObject* UIFormationMayhem::MakeModel(GameObject* parent, int32_t unitId, const std::string& path) {
    // The model stand-in: named by the unit id, its figure a child named by the model path, all
    // on the board's layer at scale 0.8.
    GameObject* model = Build::Child(parent, std::to_string(unitId));
    model->transform()->set_localPosition(Vector3(0, 0, 0));
    model->transform()->set_localScale(Vector3(0.8f, 0.8f, 0.8f));
    if (!path.empty()) Build::Child(model, path);
    // Set after the figure has been added, because SetLayer walks the children that exist at that
    // moment. Anything hung on the model later, such as the board's portrait, is not reached by
    // it.
    SetLayer(model, kModelLayer);
    return model;
}

void UIFormationMayhem::SetLayer(GameObject* go, int32_t layer) {
    if (!go) return;
    go->set_layer(layer);
    for (int32_t i = 0; i < go->transform()->childCount(); ++i) SetLayer(go->transform()->GetChild(i)->gameObject(), layer);
}

// Redraws the board from the deck. power is false when units only change places, since the team
// and therefore its total stay the same.
void UIFormationMayhem::SetFormationSlot(bool power) {
    const auto deck = Deck();
    const qoTables* t = RPro::LT();
    if (power) SetUnitPower();
    // The board is cleared before the deck is checked, so a missing deck shows an empty board and
    // not the old models.
    for (auto& holder : pos_Units) MayhemClearChildren(holder.get());
    if (!deck) return;
    for (const auto& u : deck->Units) {
        // Pos is used as an index below, less one, so entries outside the board are skipped here.
        if (!u || u->Pos < 1 || u->Pos > kMaxUnitCount) continue;
        GameObject* holder = pos_Units[static_cast<size_t>(u->Pos - 1)].get();
        if (!holder) continue;
        // A unit in the deck without a record in the table is still drawn: a default record stands
        // in for the model path and costume id 0 for the icon.
        const auto record = t ? t->GetUnit(u->UnitID) : nullptr;
        const std::string path = ModelPath(record ? *record : qoDB::Unitinfo(), u->UnitID);
        GameObject* model = MakeModel(holder, u->UnitID, path);
        // The model stands for the unit on its own layer; the board draws the unit's portrait with it
        // so the player sees who stands where (under the model, so a drag carries it; the model's
        // scale of 0.8 is made up by the size).
        const std::string icon = UnitFormulas::GetUnitIconString(u->UnitID, EUtil::CostumeCheck::IdCheck,
                                                                 record ? record->costumeID : 0, false, "") + "_S";
        // The texture's 125 times the model's scale of 0.8 comes to 100 on the board, which fits
        // within the 116-wide frame.
        auto* portrait = Build::Texture(model, "tex_Unit", 125, 125, 2);
        portrait->mainTexture = UI::LoadTexture("icon", icon);
        if (!portrait->mainTexture) Debug::Log("textureName = >" + icon, DLogType::Log);
        GameObject* slot = holder->transform()->parent()->gameObject();
        auto* drag = slot->GetComponent<UnitDragDropMayhem>();
        if (!drag) drag = slot->AddComponent<UnitDragDropMayhem>();
        drag->szPath = path;
        drag->slotIndex = u->Pos;
    }
    // A second pass over all positions, including those now empty. Each drag component keeps a
    // pointer to its model, and the models were just destroyed and remade, so each one must look
    // its model up again.
    for (auto& holder : pos_Units) {
        GameObject* slot = holder.get() ? holder->transform()->parent()->gameObject() : nullptr;
        if (!slot) continue;
        auto* drag = slot->GetComponent<UnitDragDropMayhem>();
        if (!drag) drag = slot->AddComponent<UnitDragDropMayhem>();
        drag->Refresh();
    }
}

// The sum is kept in 64 bits. Deck entries without a unit record add nothing, and without a deck
// or tables the label shows a total of zero.
void UIFormationMayhem::SetUnitPower() {
    const auto deck = Deck();
    const qoTables* t = RPro::LT();
    int64_t sum = 0;
    if (deck && t)
        for (const auto& u : deck->Units)
            if (auto info = u ? t->GetUnit(u->UnitID) : nullptr) sum += info->PowerPoint(true, true, 0, nullptr);
    if (auto* l = label_PowerPoint.get() ? label_PowerPoint->GetComponent<engine::ui::UILabel>() : nullptr)
        l->set_text(CFunc::T(sum, false));
}

std::string UIFormationMayhem::PowerText() const {
    auto* l = label_PowerPoint.get() ? label_PowerPoint->GetComponent<engine::ui::UILabel>() : nullptr;
    return l ? l->text() : std::string();
}

void UIFormationMayhem::SortGrid() {
    if (auto* g = grid_Ch.get() ? grid_Ch->GetComponent<engine::ui::UIGrid>() : nullptr) g->Reposition();
}

// Called on every drag movement, so it returns early while the pointer stays over the same
// position. Otherwise the reset comes first, because it also sets currentIndex to 0; run after the
// assignment, it would wipe out the new value.
void UIFormationMayhem::CheckSlotMoveable(int32_t pos) {
    if (pos == currentIndex) return;
    ResetSlotMovealbe();
    if (pos >= 1 && pos <= kMaxUnitCount) {
        if (GameObject* m = obj_Moveable[static_cast<size_t>(pos - 1)].get()) m->SetActive(true);
        currentIndex = pos;
    }
}

void UIFormationMayhem::ResetSlotMovealbe() {
    for (auto& m : obj_Moveable)
        if (m) m->SetActive(false);
    currentIndex = 0;
}

// Puts a unit on a position and pushes out whoever stood there. With A on 1 and B on 2,
// AddFormation(2, A) erases A's entry on 1 and then writes A into the entry on 2: position 1 is
// free and B has left the deck.
void UIFormationMayhem::AddFormation(int32_t pos, int32_t unitId) {
    const auto deck = Deck();
    if (!deck || pos < 1 || pos > kMaxUnitCount) return;
    // A unit stands once: placing it again moves it (its old entry goes).
    std::erase_if(deck->Units, [&](const auto& u) { return u && u->UnitID == unitId && u->Pos != pos; });
    // The search has to come after the erase, which invalidates iterators into the vector.
    auto at = std::find_if(deck->Units.begin(), deck->Units.end(), [&](const auto& u) { return u && u->Pos == pos; });
    if (at != deck->Units.end()) {
        (*at)->UnitID = unitId;
    } else {
        auto e = std::make_shared<qoDB::UnitPosSlot>();
        e->Pos = pos;
        e->UnitID = unitId;
        deck->Units.push_back(std::move(e));
    }
    Initialize();
}

// Takes the entry at this position out of the deck. An empty position changes nothing but still
// causes the full redraw.
void UIFormationMayhem::RemoveFormation(int32_t pos) {
    const auto deck = Deck();
    if (!deck) return;
    auto at = std::find_if(deck->Units.begin(), deck->Units.end(), [&](const auto& u) { return u && u->Pos == pos; });
    if (at != deck->Units.end()) deck->Units.erase(at);
    Initialize();
}

// Passes on the units as the list shows them now, in its filter and sort order, leaving out those
// without a metadata row.
void UIFormationMayhem::OnClick_UnitSlot(int32_t unitId) {
    FormationLinks::UnitDetail d;
    d.unitId = unitId;
    d.bMode = true;
    if (GameObject* grid = grid_Ch.get())
        for (int32_t i = 0; i < grid->transform()->childCount(); ++i)
            if (auto* card = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Ch_Mayhem>();
                card && card->chInfo && UnitDataBase::GetUnitMetaData(card->chInfo->UnitID))
                d.units.push_back(card->chInfo->UnitID);
    FormationLinks::ShowUnitDetail(d);
}

// The same detail view for the board, with the placed units in order of position. The sort works
// on a separate vector of pointers, so the order of the deck's own entries is left alone.
void UIFormationMayhem::OnClick_FormationSlot(int32_t pos) {
    const auto deck = Deck();
    if (!deck) return;
    std::vector<std::shared_ptr<qoDB::UnitPosSlot>> placed;
    for (const auto& u : deck->Units)
        if (u) placed.push_back(u);
    std::stable_sort(placed.begin(), placed.end(), [](const auto& a, const auto& b) { return a->Pos < b->Pos; });
    FormationLinks::UnitDetail d;
    d.bMode = true;
    for (const auto& u : placed) {
        if (u->Pos == pos) d.unitId = u->UnitID;
        if (UnitDataBase::GetUnitMetaData(u->UnitID)) d.units.push_back(u->UnitID);
    }
    FormationLinks::ShowUnitDetail(d);
}

// Moves a placed unit, trading places if the target is taken. With A on 1 and B on 3,
// ChangeFormation(3, A) swaps the ids, giving B on 1 and A on 3; onto a free position 5, A's entry
// simply gets Pos 5. Dropping a unit on its own position swaps an entry with itself and changes
// nothing. A unit that is not in the deck is ignored, so nobody enters or leaves, and neither the
// list nor the power needs a refresh.
void UIFormationMayhem::ChangeFormation(int32_t pos, int32_t unitId) {
    const auto deck = Deck();
    if (!deck || pos < 1 || pos > kMaxUnitCount) return;
    std::shared_ptr<qoDB::UnitPosSlot> unitEntry, posEntry;
    for (const auto& u : deck->Units) {
        if (!u) continue;
        if (u->UnitID == unitId) unitEntry = u;
        if (u->Pos == pos) posEntry = u;
    }
    if (!unitEntry) return;
    if (!posEntry) {
        unitEntry->Pos = pos;
    } else {
        std::swap(unitEntry->UnitID, posEntry->UnitID);
    }
    SetFormationSlot(false);
}

// The present deck is replaced only after a yes. The callback checks a Ref, as the screen may have
// closed while the question was open.
void UIFormationMayhem::OnClick_AutoDeck() {
    engine::Ref<UIFormationMayhem> self(this);
    SocketHooks::CommonPopup(
        true, [self] { if (auto* s = self.get()) s->Auto_OK(); }, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO,
        qoLocalization::Get("Txt_Auto_Form"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// Replaces the whole deck, so the earlier layout is dropped. The units with a level above 0 are
// ordered by FormationSort::ComparePower and take positions 1, 2, 3 and so on until the board is
// full. With too few units the deck ends up short, and OnClick_BattleStart will then refuse to
// start.
void UIFormationMayhem::Auto_OK() {
    const qoTables* t = RPro::LT();
    const auto deck = Deck();
    if (!t || !deck) return;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> units;
    for (const auto& u : t->Units)
        if (u && u->SyncLevel() > 0) units.push_back(u);
    std::stable_sort(units.begin(), units.end(), FormationSort::ComparePower);
    std::vector<std::shared_ptr<qoDB::UnitPosSlot>> placed;
    for (size_t i = 0; i < units.size() && i < static_cast<size_t>(kMaxUnitCount); ++i) {
        auto e = std::make_shared<qoDB::UnitPosSlot>();
        e->Pos = static_cast<int32_t>(i) + 1;
        e->UnitID = units[i]->UnitID;
        placed.push_back(std::move(e));
    }
    deck->Units = std::move(placed);
    Initialize();
}

// Tries the ways to enter in a fixed order and stops at the first that applies: an entry ticket,
// then a charge ticket, then a gem purchase while the limit allows it. Only the first goes on to
// save the deck; the others must first bring a ticket, after which this method runs again from the
// top.
void UIFormationMayhem::OnClick_BattleStart() {
    ticketId = kEnterTicket;
    chargeTicketId = kChargeTicket;
    const qoTables* t = RPro::LT();
    const auto deck = Deck();
    if (!t || !deck) return;
    if (t->GetUserTicketAmount(ticketId) >= 1) {
        // The deck must be exactly full. This is checked only once an entry ticket is there, so a
        // player without one is dealt with over tickets first.
        if (static_cast<int32_t>(deck->Units.size()) != kMaxUnitCount) {
            Notice(qoLocalization::Get("Txt_Super_Mayhem_FormationPopup_Start_Error"));
            return;
        }
        // Entries stand in the order they were placed, so they are put in order of position before
        // the deck is saved.
        std::stable_sort(deck->Units.begin(), deck->Units.end(),
                         [](const auto& a, const auto& b) { return a->Pos < b->Pos; });
        if (SocketManager* s = Managers::CurrentSocket()) s->SendDeckSave(*deck, EUtil::SaveDeckAfterAction::None);
        return;
    }
    if (t->GetUserTicketAmount(chargeTicketId) >= 1) {
        UseChargeTicket();
        return;
    }
    const int32_t bought = t->GetUserTicketBuyCount(ticketId);
    if (bought >= ItemListDatabase::I().TicketBuyLimit(ticketId)) {
        Notice(qoLocalization::Get("Txt_MayhemArena_Ticket_Not_Enough"), EUtil::COMMONPOPUP_TYPE::NONE);
        return;
    }
    // One entry ticket for gems, priced as the next purchase; the player presses start again after.
    engine::Ref<UIFormationMayhem> self(this);
    UICommon2Popup::InitUI([self] { if (auto* s = self.get()) s->UseGemChargePlayCount(); },
                           qoLocalization::Get("Txt_Mayhem_Entrance"),
                           qoLocalization::FormatOrText(qoLocalization::Get("Txt_Ticket_Purchase_Question"), 1),
                           EUtil::CurrencyType::Gem, ItemListDatabase::I().TicketBuyValue(ticketId, bought), nullptr);
}

// Sends 1 and true along with the charge ticket, where the gem purchases of entry tickets send 2
// and false.
void UIFormationMayhem::UseChargeTicket() {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, kChargeTicket, 1, 1, true);
}

void UIFormationMayhem::UseGemChargePlayCount() {
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendTicketCharge(*s, kEnterTicket, 2, 1, false);
}

// The icon is optional: without an item row the start still goes on. After the wait
// OnClick_BattleStart reads the ticket amounts afresh, so it reaches the deck save only if an
// entry ticket is there by then.
void UIFormationMayhem::AfterChargeTicketStart() {
    if (const auto row = ExtraItemDataBase::HasInstance()
                             ? ExtraItemDataBase::I().GetData(EUtil::ItemType::ChargeTicket, kChargeTicket)
                             : std::nullopt) {
        if (auto* sprite = spr_ChargeTicketUse.get()) sprite->set_spriteName(row->spriteName);
        if (GameObject* m = obj_ChargeTicketUse.get()) m->SetActive(true);
    }
    StartCoroutine(ContinueStart(engine::Ref<UIFormationMayhem>(this)));
}

// Needs the record that Initialize(data) stored, because season, sequence and points come from it.
// Without it, or without a connection, the method logs an error and sends nothing.
void UIFormationMayhem::MayhemBattleStart() {
    SocketManager* s = Managers::CurrentSocket();
    if (!s || !arenaData) {
        Debug::LogError("UIFormationMayhem: no connection or no arena record; the battle does not start");
        return;
    }
    BattleContent::SendMayhemBattleStart(*s, arenaData->season, arenaData->seasonSeq, arenaData->point);
}

// ---- the list card --------------------------------------------------------------------------------

engine::Component* UIListItem_Ch_Mayhem::CloneTo(GameObject& target) const {
    // Clones through the copy constructor, so field values set on the template are carried into
    // each card. Anything that belongs to one unit has to be set again by Init.
    return target.AddComponent<UIListItem_Ch_Mayhem>(*this);
}

// The unit and costume are stored first because the setters below read them from the card. A unit
// without a metadata row stops here, and the card's texts and marks stay as they were.
void UIListItem_Ch_Mayhem::Init(std::shared_ptr<qoDB::Unitinfo> info, int32_t costume) {
    chInfo = std::move(info);
    costumeId = costume;
    restriction = Restriction::Horizontal;
    const auto row = chInfo ? UnitDataBase::GetUnitMetaData(chInfo->UnitID) : std::nullopt;
    if (!row) return;
    if (auto* l = label_Name.get() ? label_Name->GetComponent<engine::ui::UILabel>() : nullptr)
        l->set_text(qoLocalization::Get(row->NameID));
    // The level is wrapped in the label's colour codes: a synced unit at level 12 gives
    // "[00FF00]12[-]" and is drawn green, an unsynced one white.
    if (auto* l = label_Level.get() ? label_Level->GetComponent<engine::ui::UILabel>() : nullptr)
        l->set_text((chInfo->IsSync ? "[00FF00]" : "[FFFFFF]") + std::to_string(chInfo->SyncLevel()) + "[-]");
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity.get()), row->Rarity);
    SetEquip(false);
    SetChIcon();
    SetChGrade();
    SetStat();
}

// The outputs are left untouched when the unit or its base stats are missing, so the caller has to
// set them beforehand, as SetStat does with zeros.
void UIListItem_Ch_Mayhem::GetMaxStatValue(int32_t& maxHp, int32_t& maxAp) const {
    if (!chInfo) return;
    const auto base = UnitStat::GetStatValue(chInfo->UnitID, chInfo->IsMonster, chInfo->SyncLevel(), chInfo->Grade, 0,
                                             1.0f, 1.0f);
    if (!base) return;
    const qoDB::StatInfo equipment = UnitStat::GetEquipItemStat(chInfo->UnitID);
    // Base and equipment values are each cut to whole numbers before they are added, so 10.6 and
    // 5.7 would make 15 and not 16.
    maxAp = static_cast<int32_t>(base->ap) + static_cast<int32_t>(equipment.ap);
    maxHp = static_cast<int32_t>(base->hp) + static_cast<int32_t>(equipment.hp);
}

void UIListItem_Ch_Mayhem::SetStat() {
    int32_t hp = 0, ap = 0;
    GetMaxStatValue(hp, ap);
    if (auto* l = label_Stat_Attack.get() ? label_Stat_Attack->GetComponent<engine::ui::UILabel>() : nullptr)
        l->set_text(std::to_string(ap));
    if (auto* l = label_Stat_Hp.get() ? label_Stat_Hp->GetComponent<engine::ui::UILabel>() : nullptr) {
        l->set_text(std::to_string(hp));
        l->set_color(engine::Color::white());
    }
    SetSkillStat();
}

void UIListItem_Ch_Mayhem::SetChIcon() {
    engine::ui::UITexture* tex = texture_Ch.get();
    if (!tex || !chInfo) return;
    const std::string name =
        UnitFormulas::GetUnitIconString(chInfo->UnitID, EUtil::CostumeCheck::IdCheck, costumeId, chInfo->IsMonster, "") + "_S";
    // Uses the costume given to Init. A failed load leaves the portrait without a texture and logs
    // the name that was tried.
    tex->mainTexture = UI::LoadTexture("icon", name);
    if (!tex->mainTexture) Debug::Log("<color=red>textureName = >" + name + "</color>", DLogType::Log);
}

void UIListItem_Ch_Mayhem::SetChGrade() {
    if (!chInfo) return;
    if (GameObject* g = obj_Grade.get()) {
        g->SetActive(chInfo->Grade >= 1);
        if (auto* l = g->GetComponent<engine::ui::UILabel>()) l->set_text(std::to_string(chInfo->Grade));
    }
    auto row = UnitDataBase::GetUnitMetaData(chInfo->UnitID);
    auto elevate = row ? UnitDataBase::GetUnitElevateData(row->ElevateId, chInfo->Grade) : std::nullopt;
    // Both marks go off before the elevation row is checked, so a card without that row does not
    // keep marks from an earlier state.
    if (obj_LevelUp) obj_LevelUp->SetActive(false);
    if (obj_UpGrade) obj_UpGrade->SetActive(false);
    if (!elevate) return;
    // The level-up mark asks for room below the grade's level cap and an unsynced unit; the
    // grade-up mark for a grade below the top, the pieces and the gold of the step.
    // The level-up form at the unit's level: what the next level would need of the player.
    const qoDB::LevelupCheckForm form = UnitFormulas::GetUnitLevelUpData(chInfo->UnitID, chInfo->SyncLevel(), true);
    if (obj_LevelUp)
        obj_LevelUp->SetActive(chInfo->SyncLevel() < elevate->limitLevel &&
                               form.ImpossiblePopupType() == EUtil::UpgradeImpossibleType::None && !chInfo->IsSync);
    const int64_t gold = form.CurGold();
    constexpr int32_t kUnitMaxGrade = 5;
    // All three conditions must hold: with a step that costs 20 pieces and 1000 gold, 20 pieces
    // and 999 gold leave the mark off. Unlike the level-up mark, this one does not look at IsSync.
    if (obj_UpGrade)
        obj_UpGrade->SetActive(chInfo->Grade < kUnitMaxGrade && chInfo->Piece() >= elevate->pieceNum &&
                               gold >= elevate->gold);
}

// The values are zeroed first, so a unit without a skill ends with zeros; the label is not touched
// in that case.
void UIListItem_Ch_Mayhem::SetSkillStat() {
    actionTypeRT = 0;
    actionValueRT = 0;
    auto row = chInfo ? UnitDataBase::GetUnitMetaData(chInfo->UnitID) : std::nullopt;
    auto skill = row ? SkillDataBase::I().GetSkillData(row->nSkill) : std::nullopt;
    if (!skill) return;
    actionTypeRT = skill->ActionTypeRT;
    actionValueRT = skill->ActionValueRT;
    constexpr int32_t kSkillCardUse = 20;
    // For this type both the type and the value are replaced from the configuration. It has to
    // happen before the label is handled, since the visibility test below looks at the replaced
    // type.
    if (actionTypeRT == kSkillCardUse) {
        actionTypeRT = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("NOSPELL_CARDUSE_ACTIONTYPE_RT"));
        actionValueRT = static_cast<int32_t>(ConfigDataBase::I().GetConfigData("NOSPELL_CARDUSE_ACTIONVALUE_RT"));
    }
    if (GameObject* v = label_Stat_SC.get()) {
        // Types 100 and 101 hide the counter. The text is written either way, so it is already
        // right if the label is shown later.
        const bool shown = actionTypeRT != 100 && actionTypeRT != 101;
        v->SetActive(shown);
        if (auto* l = v->GetComponent<engine::ui::UILabel>()) l->set_text(std::to_string(actionValueRT));
    }
}

// More than a look: isEquip also makes StartDragging refuse the card and the move and release
// handlers ignore it, so a placed unit cannot be dragged in from the list a second time.
void UIListItem_Ch_Mayhem::SetEquip(bool e) {
    isEquip = e;
    if (GameObject* m = equip.get()) m->SetActive(e);
    if (auto* face = gameObject()->GetComponent<engine::ui::UISprite>())
        face->set_color(e ? engine::Color(0.55f, 0.55f, 0.55f, 1.0f) : engine::Color::white());
}

engine::ui::UIDragDropItem* UIListItem_Ch_Mayhem::StartDragging() {
    if (isEquip) return nullptr;
    // Starts a fresh drag: a flag left over from an earlier ResetItem would make OnDragDropRelease
    // ignore this drop.
    isReset = false;
    // While dragged the card shows the unit's model instead of its face.
    DestroyModel();
    if (chInfo && obj_MeshChar) {
        szPath = UIFormationMayhem::ModelPath(*chInfo, chInfo->UnitID);
        obj_Mesh3d = UIFormationMayhem::MakeModel(obj_MeshChar.get(), chInfo->UnitID, szPath);
        ShowPanels(false);
        obj_MeshChar->SetActive(true);
    }
    return UIDragDropItem::StartDragging();
}

void UIListItem_Ch_Mayhem::DestroyModel() {
    if (GameObject* m = obj_Mesh3d.get()) engine::Object::DestroyImmediate(m);
    obj_Mesh3d = nullptr;
}

void UIListItem_Ch_Mayhem::ShowPanels(bool shown) {
    if (obj_MainPanel) obj_MainPanel->SetActive(shown);
    if (obj_DepthHigh) obj_DepthHigh->SetActive(shown);
}

void UIListItem_Ch_Mayhem::OnDragDropMove(Vector3 delta) {
    if (isEquip) return;
    UIDragDropItem::OnDragDropMove(delta);
    UIFormationMayhem* f = UIFormationMayhem::GetInst();
    if (!f) return;
    GameObject* hovered = engine::ui::UICamera::hoveredObject();
    // Both tests are needed: the parent must be a slot container and the object's own name a
    // position number. Over anything else the markers are cleared.
    const auto pos = Contains(MayhemParentName(hovered), "Slot") ? PositionOf(hovered) : std::nullopt;
    if (pos) {
        f->CheckSlotMoveable(*pos);
    } else {
        f->ResetSlotMovealbe();
    }
}

void UIListItem_Ch_Mayhem::OnDragDropRelease(GameObject* surface) {
    // After ResetItem the drag has already been undone, so a release that still arrives must not
    // place the unit.
    if (isEquip || isReset) return;
    UIDragDropItem::OnDragDropRelease(surface);
    DestroyModel();
    ShowPanels(true);
    UIFormationMayhem* f = UIFormationMayhem::GetInst();
    // Read now because the card may be destroyed below, and its members must not be touched after
    // that.
    const int32_t unitId = chInfo ? chInfo->UnitID : 0;
    const std::string parent = MayhemParentName(surface);
    // Dropped on nothing, or on an object without a parent: the dragged card is destroyed and the
    // deck stays as it was.
    if (!surface || parent.empty()) {
        engine::Object::DestroyImmediate(gameObject());
        if (f) f->ResetSlotMovealbe();
        return;
    }
    const auto pos = Contains(parent, "Slot") ? PositionOf(surface) : std::nullopt;
    if (pos && f && unitId != 0) {
        // The card goes before AddFormation, which clears and rebuilds the list. From here on only
        // the local variables are used, as this object no longer exists.
        engine::Object::DestroyImmediate(gameObject());
        f->AddFormation(*pos, unitId);
    } else if (f) {
        // Any other target is not a placement, so the grid is laid out again to settle the cards.
        f->SortGrid();
    }
    if (f) f->ResetSlotMovealbe();
}

void UIListItem_Ch_Mayhem::OnClick_Slot() {
    if (UIFormationMayhem* f = UIFormationMayhem::GetInst(); f && chInfo) f->OnClick_UnitSlot(chInfo->UnitID);
}

// Ends a drag without a drop, for instance when the application is paused. The flag stays set
// until the next StartDragging, so the late release of the same touch has no effect.
void UIListItem_Ch_Mayhem::ResetItem() {
    isReset = true;
    DestroyModel();
    ShowPanels(true);
    if (UIFormationMayhem* f = UIFormationMayhem::GetInst()) {
        f->SortGrid();
        f->ResetSlotMovealbe();
    }
}

void UIListItem_Ch_Mayhem::OnApplicationPause(bool paused) {
    if (paused) ResetItem();
}

// ---- the board drag -------------------------------------------------------------------------------

void UnitDragDropMayhem::Refresh() {
    // A null mTrans marks an empty position, and both dragging and clicking check for it. It must
    // be refreshed whenever the holder's contents are replaced.
    mTrans = nullptr;
    engine::Transform* holder = transform()->Find("Holder");
    if (holder && holder->childCount() > 0) mTrans = holder->GetChild(0);
}

void UnitDragDropMayhem::Start() {
    Refresh();
    mCollider = GetComponent<engine::Collider>();
}

// One touch at a time, and only ids 0 and -1, may carry a model. The id is stored only after the
// start has succeeded, so a press on an empty position does not block the next one.
void UnitDragDropMayhem::OnDragStart() {
    const int32_t touch = engine::ui::UICamera::currentTouchID;
    if (!enabled() || mTouchID != kNoTouch || (touch != 0 && touch != -1)) return;
    if (!OnDragDropStart()) return;
    mTouchID = touch;
}

void UnitDragDropMayhem::OnDrag(engine::Vector2 delta) {
    (void)delta;
    // Movements of any touch other than the one that began the drag are ignored.
    if (!dragging || engine::ui::UICamera::currentTouchID != mTouchID || !mTrans) return;
    if (engine::Camera* cam = engine::ui::UICamera::currentCamera) {
        const engine::Vector2 p = engine::ui::UICamera::currentTouch ? engine::ui::UICamera::currentTouch->pos
                                                             : engine::ui::UICamera::lastEventPosition;
        // The pointer gives x and y only. The depth kept in NowPos.z from the start of the drag
        // keeps the model at the same distance from the camera.
        mTrans->set_position(cam->ScreenToWorldPoint({p.x, p.y, NowPos.z}));
    }
    OnDrag(engine::ui::UICamera::hoveredObject());
}

void UnitDragDropMayhem::OnDragEnd() {
    if (!dragging || engine::ui::UICamera::currentTouchID != mTouchID) return;
    OnDragDropRelease(engine::ui::UICamera::hoveredObject());
}

// Refuses an empty position or a drag already under way. The component also records itself in the
// static lastdrag, through which LastDragCancel can find it.
bool UnitDragDropMayhem::OnDragDropStart() {
    if (!mTrans || dragging) return false;
    dragging = true;
    lastdrag = this;
    // The position's own collider lets the finger see what lies under the carried model.
    if (mCollider) mCollider->set_enabled(false);
    if (engine::Camera* cam = engine::ui::UICamera::currentCamera)
        NowPos = cam->WorldToScreenPoint(mTrans->position() + Vector3{0, 1, 0});
    return true;
}

void UnitDragDropMayhem::OnDrag(GameObject* hovered) {
    UIFormationMayhem* f = UIFormationMayhem::GetInst();
    if (!f || !dragging) return;
    const auto pos = Contains(MayhemParentName(hovered), "Slot") ? PositionOf(hovered) : std::nullopt;
    if (pos) {
        f->CheckSlotMoveable(*pos);
    } else {
        f->ResetSlotMovealbe();
    }
}

// Drag state, collider and model position are restored before the target is looked at. A drop on
// nothing useful therefore leaves the model back at its place and the component ready for the next
// drag.
void UnitDragDropMayhem::OnDragDropRelease(GameObject* surface) {
    if (!dragging) return;
    dragging = false;
    mTouchID = kNoTouch;
    if (mCollider) mCollider->set_enabled(true);
    if (lastdrag.get() == this) lastdrag = nullptr;
    // The calls below redraw the board, so the component checks through a Ref that it still exists
    // before it touches its members again.
    engine::Ref<UnitDragDropMayhem> self(this);
    if (mTrans) mTrans->set_localPosition(Vector3(0, 0, 0));
    UIFormationMayhem* f = UIFormationMayhem::GetInst();
    // The unit comes from the model's name, read here because the redraw destroys the model. A
    // name that does not start with a number leaves 0.
    int32_t unitId = 0;
    if (mTrans) {
        const std::string& n = mTrans->gameObject()->name();
        std::from_chars(n.data(), n.data() + n.size(), unitId);
    }
    if (f && surface) {
        const std::string parent = MayhemParentName(surface);
        // The list is tested first. Dropping on the grid itself or on one of its cards takes the
        // unit off the board, by this component's own position and not by the model's name.
        if (Contains(surface->name(), "Grid_Ch") || Contains(parent, "Grid_Ch")) {
            f->RemoveFormation(slotIndex);
        } else if (auto pos = PositionOf(surface);
                   pos && (Contains(parent, "Slot") || Contains(MayhemParentName(surface, 2), "Slot_Ch"))) {
            f->ChangeFormation(*pos, unitId);
        }
    }
    if (f) f->ResetSlotMovealbe();
    // The model found before the drop may have been replaced by the redraw, so it is looked up
    // again.
    if (self) Refresh();
}

// Undoes the current drag without a drop: the model returns to its place, the collider works again
// and the deck is not changed. lastdrag is cleared first, so a second call finds nothing to do.
void UnitDragDropMayhem::LastDragCancel() {
    UnitDragDropMayhem* d = lastdrag.get();
    lastdrag = nullptr;
    if (!d) return;
    d->dragging = false;
    d->mTouchID = kNoTouch;
    if (d->mCollider) d->mCollider->set_enabled(true);
    if (d->mTrans) d->mTrans->set_localPosition(Vector3(0, 0, 0));
    if (UIFormationMayhem* f = UIFormationMayhem::GetInst()) f->ResetSlotMovealbe();
}

void UnitDragDropMayhem::OnClick() {
    // An empty position has no unit to show, so clicks on it are ignored.
    if (!mTrans) return;
    if (UIFormationMayhem* f = UIFormationMayhem::GetInst()) f->OnClick_FormationSlot(slotIndex);
}

void UnitDragDropMayhem::OnApplicationPause(bool paused) {
    // The check on lastdrag means that only the position whose model is being carried cancels the
    // drag.
    if (paused && lastdrag.get() == this) LastDragCancel();
}
