// The roulette (103), treasure hunt (106) and bingo (112) panels.
#include <algorithm>
#include <cmath>
#include <limits>

#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "core/CFunc_ScreenFlags.h"
#include "data/BoardEventTables.h"
#include "data/CollectExchangeDataBase.h"
#include "data/MiniGameTables.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/Time.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "net/ContentRequests.h"
#include "net/ExchangeEventRequests.h"
#include "net/SocketRequests.h"
#include "screens/inventory/InventoryScreens.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/EventPanels.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/events/minigames/UIListItem_CollectionEvent_08.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIDispatch.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/EquipmentItem.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "state/UnitFormulas.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/UICenterOnChildEx.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UICommon.h"
#include "ui/widgets/RewardCellViews.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "screens/equipment/UIItemPopups.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

namespace {

// Takes a localization key, not a finished text: the lookup happens here, so callers pass names
// such as "Txt_Auto_Open_Error".
void WheelToast(const char* key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}

// A reward icon's reward not to be claimed now: its information popup.
void ShowRewardInfo(const EventRewardCom& com) {
    UIGoodsInfoPopup::Open(com.ItemInfo());
}

// Builds the slot with three alternative pictures under one root: obj_Item is visible, obj_Ch and
// obj_Skill start hidden. The slot's Views() hands all of them to the code that shows a reward.
void BuildRouletteSlot(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* w = root.AddComponent<UIListItem_Roulette>();
    // InitInfo finds this button again by the name "btn_Enter" to attach the click, so the two
    // names must change together.
    Build::Button(&root, "btn_Enter", "", 170, 170, 1);
    w->obj_Item = Build::Child(&root, "obj_Item");
    w->sp_IconItem = Build::Sprite(w->obj_Item.get(), "sp_IconItem", "", 160, 160, 3);
    w->obj_Ch = Hidden(Build::Child(&root, "obj_Ch"));
    w->ch_Rairty = EventRewardCom::BuildGradeFrames(w->obj_Ch.get(), "ch_Rairty");
    w->ch_Rairty->transform()->set_localScale({1.8f, 1.8f, 1});
    w->tex_IconCh = Build::Texture(w->obj_Ch.get(), "tex_IconCh", 150, 150, 3);
    w->obj_Skill = Hidden(Build::Child(&root, "obj_Skill"));
    w->skill_Rairty = EventRewardCom::BuildGradeFrames(w->obj_Skill.get(), "skill_Rairty");
    w->skill_Rairty->transform()->set_localScale({1.8f, 1.8f, 1});
    w->tex_IconSkill = Build::Texture(w->obj_Skill.get(), "tex_IconSkill", 150, 150, 3);
    w->tex_SkillType = Build::At(Build::Texture(w->obj_Skill.get(), "tex_SkillType", 44, 44, 4), {-60, 60, 0});
    w->tex_SkillSymbol = Build::At(Build::Texture(w->obj_Skill.get(), "tex_SkillSymbol", 44, 44, 4), {60, 60, 0});
    w->label_ItemNumber = Build::At(Build::Label(&root, "label_ItemNumber", "", 30), {0, -90, 0});
    // The amount is read on the icon's foot.
    w->label_ItemNumber->set_depth(5);
}

void BuildRoulettePanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type103>(root);
    p->uBG = Build::Texture(root, "uBG", 900, 540, 0);
    p->tWheel = Build::At(Build::Child(root, "tWheel")->transform(), {-150, -20, 0})->gameObject();
    for (int32_t i = 0; i < 8; ++i) {
        // Slot j sits where a wheel turn of j slot angles brings it under the pointer.
        const float a = static_cast<float>(i) * 45.0f * 3.14159265f / 180.0f;
        GameObject* slot = engine::Templates::Instantiate(UIListItem_Roulette::kTemplate, p->tWheel->transform());
        slot->set_name("gItems_" + std::to_string(i));
        // With 45 degrees between slots, slot 0 stands at (0, 150) and slot 2 at (-150, 0). The
        // position in gItems is the slot number, and SetData puts the reward row of the same
        // position there.
        slot->transform()->set_localPosition({-150.0f * std::sin(a), 150.0f * std::cos(a), 0});
        slot->transform()->set_localScale({0.45f, 0.45f, 1});
        p->gItems.emplace_back(slot->GetComponent<UIListItem_Roulette>());
    }
    p->gHand = Hidden(Build::At(Build::Label(root, "gHand", "v", 20), {-150, 170, 0})->gameObject());
    p->gJackpot = Hidden(Build::At(Build::Label(root, "gJackpot", "JACKPOT", 22), {-150, -20, 0})->gameObject());
    p->gGo = Hidden(Build::At(Build::Label(root, "gGo", "", 14), {-150, -200, 0})->gameObject());
    // The coin count, price, icons and points are built with blank or zero values here; SetData
    // and SetEventRewardCom fill them once the season is known.
    p->EventCurrencyCnt = Build::At(Build::Label(root, "EventCurrencyCnt", "0", 18), {200, 170, 0});
    Build::At(Build::Button(root, "btn_Play", qoLocalization::Get("Txt_Roulette_Play"), p,
                            &UIListItem_EventPackage_Type103::OnClick_PlayBtn, 170, 56, 3),
              {200, -60, 0});
    p->uBtnCurrencyCnt = Build::At(Build::Label(root, "uBtnCurrencyCnt", "", 14), {210, -100, 0});
    p->uBtnCurrencySprite = Build::At(Build::Sprite(root, "uBtnCurrencySprite", "", 24, 24, 4), {175, -100, 0});
    auto* coin = Build::At(Build::Button(root, "uCurrencySprite", "", p, &UIListItem_EventPackage_Type103::OnClick_CurrencyInfo, 34, 34, 3),
                           {150, 170, 0});
    // The coin icon is the button's own sprite, so the picture SetData changes and the place the
    // player taps are one object.
    p->uCurrencySprite = coin->gameObject()->GetComponent<engine::ui::UISprite>();
    // The points gathered, captioned: they are what the rewards under the bar count.
    Build::At(Build::Label(root, "label_MissionCountCaption", qoLocalization::Get("Txt_Roulette_Caption_Points"), 14),
              {155, 100, 0});
    p->label_MissionCount = Build::At(Build::Label(root, "label_MissionCount", "0", 14), {200, 100, 0});
    p->progressBar = Build::At(UILayout::Gauge(root, "progressBar", 260, 18, 2), {200, 70, 0});
    for (int32_t i = 0; i < 3; ++i) {
        EventRewardCom* com = EventRewardCom::MakeIn(&root, "RewardComs_" + std::to_string(i));
        com->transform()->set_localPosition({120.0f + 80.0f * static_cast<float>(i), 30, 0});
        // The label scale below divides by this same 0.4, so the two cancel out and 12/14 of the
        // text's own size remains. Changing the icon's scale alone would change the text size too.
        com->transform()->set_localScale({0.4f, 0.4f, 1});
        // Its amount and the spins it needs keep a size that reads (12 px on the screen).
        for (engine::ui::UILabel* count : {com->label_itemCount.get(), com->label_MissionCount.get()})
            if (count) count->transform()->set_localScale({12.0f / 14.0f / 0.4f, 12.0f / 14.0f / 0.4f, 1});
        p->RewardComs.emplace_back(com);
    }
    Build::At(Build::Button(root, "btn_Percent", qoLocalization::Get("Txt_Store_Percentage"), p,
                            &UIListItem_EventPackage_Type103::OnClick_PercentBtn, 140, 40, 3),
              {-150, -252, 0});  // below the lowest slot's count in any turn of the wheel
    p->label_Result = Build::At(Build::Label(root, "label_Result", "", 14), {200, -150, 0});
    // Over the whole panel while the wheel turns: nothing under it takes a touch.
    p->gFront_Collider = Hidden(Build::Widget(root, "gFront_Collider", 900, 600, 50)->gameObject());
    // The collider is what catches touches while the blocker is shown. Its widget depth of 50 puts
    // it above the panel's own buttons, which are built at depth 3. CollOpen shows it and
    // CollClose hides it.
    Build::Collider(p->gFront_Collider.get());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type103, "listitem/ListItem_EventPackage_Type103", BuildRoulettePanel);
TOV_UI_BUILTIN_TEMPLATE(UIListItem_Roulette, UIListItem_Roulette::kTemplate, BuildRouletteSlot);

// ---- roulette slot ----------------------------------------------------------------------------------

UIListItem_Roulette* UIListItem_Roulette::Make(GameObject& parent, const std::shared_ptr<qoDB::ItemInfo>& item, bool) {
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent.transform());
    auto* w = go ? go->GetComponent<UIListItem_Roulette>() : nullptr;
    // A template that fails to load, or one without the slot component, gives null, so a caller
    // has to check the result before using the slot.
    if (!w) return nullptr;
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localScale({1, 1, 1});
    w->InitInfo(item, false);
    return w;
}

// Fills the slot for one reward and can be called again on the same slot, as SetData does at each
// refresh. A null item leaves the amount text empty, and a click on such a slot does nothing. The
// unnamed bool has no effect.
void UIListItem_Roulette::InitInfo(const std::shared_ptr<qoDB::ItemInfo>& item, bool) {
    item_ = item;
    if (engine::Transform* b = transform()->Find("btn_Enter"))
        if (auto* button = b->gameObject()->GetComponent<engine::ui::UIButton>()) {
            // Without the clear, each refresh would add one more handler and a single tap would
            // open several popups. The lambda keeps its own shared pointer, so the click speaks of
            // the reward that was shown when it was attached.
            button->onClick.clear();
            button->onClick.push_back({this, [this, item] { OnClick_Enter(item); }});
        }
    Views().Show(item);
    SetText(label_ItemNumber,
            item ? qoLocalization::Format("Txt_Count", CFunc::T(static_cast<int64_t>(item->FreeAmount), true)) : std::string());
}

void UIListItem_Roulette::OnClick_Enter(const std::shared_ptr<qoDB::ItemInfo>& item) {
    if (!item) return;
    switch (item->ItemType) {
        case EUtil::ItemType::Box:
            // A box opens from the inventory; elsewhere the slot shows what it holds.
            if (!UIInventory_Popup_Pax::GetActive() || UIItemUsePopup::GetActive()) {
                UIGoodsInfoPopup::Open(item);
                return;
            }
            // A box gets here only while the inventory is open and no use popup is up yet; it is
            // then opened the same way as a TimeBox.
            [[fallthrough]];
        case EUtil::ItemType::TimeBox: UIItemUsePopup::Open(item); return;
        // Equipment has a popup of its own, which takes an equipment record rather than a plain
        // item. SetData fills EquipmentItem on the reward before the slot receives it.
        case EUtil::ItemType::EquipItem: UIItemInfoPopup_Simple::Open(RewardCellViews::EquipmentOf(item), false); return;
        default: UIGoodsInfoPopup::Open(item); return;
    }
}

void UIListItem_Roulette::OnDestroy() {
    Views().ClearTextures();
}

RewardCellViews UIListItem_Roulette::Views() const {
    // The widgets are passed by position, so this order has to match the one RewardCellViews
    // expects. The view is put together anew at each call and follows whatever the slot's
    // references hold at that moment.
    return {obj_Item, obj_Ch, ch_Rairty, obj_Skill, skill_Rairty, sp_IconItem, tex_IconCh, tex_IconSkill, tex_SkillType, tex_SkillSymbol};
}

// ---- roulette ---------------------------------------------------------------------------------------

float UIListItem_EventPackage_Type103::PieceAngle(int32_t slots) {
    // The division is in whole degrees: 8 slots give 45, while 7 give 51 and not 51.43. Without
    // slots the angle is 0, which avoids dividing by zero.
    return slots > 0 ? static_cast<float>(360 / slots) : 0.0f;
}

// Gives the lowest and highest angle at which the wheel may stop for a slot. A quarter of the half
// slot is kept free at either edge, so the stop never looks undecided between two neighbours. For
// 8 slots the half is 22.5 and the padded half 16.875; index 2 has its centre at 90 and a range of
// 73.125 to 106.875.
std::pair<float, float> UIListItem_EventPackage_Type103::StopRange(int32_t slots, int32_t index) {
    const float piece = PieceAngle(slots);
    const float half = piece * 0.5f;
    const float padded = half - half * 0.25f;
    const float centre = piece * static_cast<float>(index);
    // std::fmod keeps the sign of its first argument, so index 0 yields -16.875 to 16.875 and the
    // lower bound stays below the upper one. Wrapping -16.875 to 343.125 would turn the range
    // round and let the random angle fall on other slots.
    return {std::fmod(centre - padded, 360.0f), std::fmod(centre + padded, 360.0f)};
}

float UIListItem_EventPackage_Type103::EndAngle(float target, int32_t duration) {
    // Adds two full turns for each second: a duration of 3 puts 2160 degrees, six whole turns, on
    // top of the target. Since whole turns are added, the slot at the stop is still the one the
    // target names.
    return target + static_cast<float>(duration * 720);
}

float UIListItem_EventPackage_Type103::SpinAngle(float end, float t) {
    // Fast at first, settling on the slot.
    const float c = std::clamp(t, 0.0f, 1.0f);
    // The remaining part is squared, which gives the slowdown. At t = 0.5 the wheel has covered 1
    // - 0.25 = 0.75 of its way, and at t = 1 exactly the end angle. The clamp above keeps a late
    // frame with t over 1 from turning the wheel back.
    return end * (1.0f - (1.0f - c) * (1.0f - c));
}

// Returns the position of the last flag equal to 1, or -1 when there is none: {0, 1, 0, 1} gives
// 3.
int32_t UIListItem_EventPackage_Type103::JackpotIndex(const std::vector<int32_t>& flags) {
    int32_t out = -1;
    for (size_t j = 0; j < flags.size(); ++j)
        if (flags[j] == 1) out = static_cast<int32_t>(j);
    return out;
}

// Ties the panel to one event. The season id is taken first because the record, the reward tables
// and the background are looked up with it. Later changes go through RefreshData, which repeats
// these steps without reading the ids or the background again.
void UIListItem_EventPackage_Type103::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    seasonId = info && info->Data ? info->Data->Target : 0;
    eventId = info ? info->EventID : 0;
    Debug::Log("Roulette EventID : " + std::to_string(eventId) + " || seasonId : " + std::to_string(seasonId), DLogType::Log);
    FindEvent();
    SetData();
    if (const auto r = RouletteDataBase::I().GetRouletteData(seasonId); r && uBG)
        uBG->mainTexture = UI::LoadTexture("event", r->backgroundImage);
    SetEventRewardCom();
}

void UIListItem_EventPackage_Type103::RefreshData() {
    FindEvent();
    SetData();
    SetEventRewardCom();
}

// Looks up the player's record for the season in the local tables. eInfo points at the table's own
// record, so what is written through it is seen there too. If no record matches, eInfo keeps its
// former value.
void UIListItem_EventPackage_Type103::FindEvent() {
    const qoTables* t = RPro::LT();
    if (!t || !t->EventRouletteInfos) return;
    for (const auto& r : *t->EventRouletteInfos)
        if (r && r->rouletteId == seasonId) {
            eInfo = r;
            return;
        }
}

// Redraws the coins, the price and the wheel's rewards from eInfo and the season's tables. It may
// run while the wheel turns, so the hand and the touch blocker are left alone as long as
// isRollling is set.
void UIListItem_EventPackage_Type103::SetData() {
    // The coin total is the free and the paid amount together, taken from the record's first
    // currency entry. The free part is widened to 64 bits before the addition, so two large
    // amounts cannot overflow. A missing record counts as 0.
    const int64_t amount = eInfo && !eInfo->ecInfoList.empty() && eInfo->ecInfoList.front()
                               ? static_cast<int64_t>(eInfo->ecInfoList.front()->freeAmount) + eInfo->ecInfoList.front()->paidAmount
                               : 0;
    MiniGameKit::SetCoinLabel(EventCurrencyCnt.get(), amount);
    if (!isRollling) Show(gHand, amount > 0);
    const auto& db = RouletteDataBase::I();
    if (const auto r = db.GetRouletteData(seasonId)) {
        SetText(uBtnCurrencyCnt, base::CsFormat::Format("X {0}", r->costAmount));
        const std::string sprite = UnitFormulas::GetItemSprite(static_cast<EUtil::ItemType>(r->costType), r->costId);
        for (const auto& icon : {uCurrencySprite, uBtnCurrencySprite})
            if (icon) icon->set_spriteName(sprite);
    }
    auto rows = db.GetRouletteRewardDatas(seasonId);
    // Table order is not relied on: a row's place on the wheel is its rank by seq. The stable sort
    // keeps rows of equal seq in their table order, so two refreshes place them alike.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    std::vector<int32_t> flags;
    for (size_t j = 0; j < rows.size(); ++j) {
        flags.push_back(rows[j].isJackpotEffect);
        auto reward = EventFirstReward(rows[j].reward);
        if (reward && reward->ItemType == EUtil::ItemType::EquipItem) {
            // For equipment the reward gets an equipment record carrying its id, which the slot's
            // popup for equipment works from.
            reward->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
            reward->EquipmentItem->EquipmentID = reward->ItemID;
        }
        // A row past the last slot is not drawn, yet its jackpot flag was already recorded, so
        // flags keeps one entry for each row.
        if (j < gItems.size() && gItems[j]) gItems[j]->InitInfo(reward, false);
    }
    // This is a position among the sorted rows, while SpinEnd compares it with selectedIndex,
    // which is seq - 1. The two agree as long as the season's seq values run 1, 2, 3 and so on
    // without a gap.
    jackpotIndex = JackpotIndex(flags);
    ResetRolling();
    // A refresh during a spin keeps the lock: it is the spin's to release.
    if (!isRollling) CollClose();
}

void UIListItem_EventPackage_Type103::SetEventRewardCom() {
    auto rows = RouletteDataBase::I().GetRoulettePushRewardDatas(seasonId);
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    // The sorted rows are kept because OnClick_Reward looks up com->Index in them. They must come
    // from the same pass that fills the icons, or a tap would be judged by another step's count.
    progressRows_ = rows;
    // point is what the player has gathered and progress is compared with step positions, so it
    // acts as the number of steps already taken. Without progress info both count as 0.
    const int32_t point = eInfo && eInfo->roulleteProgresInfo ? eInfo->roulleteProgresInfo->point : 0;
    const int32_t progress = eInfo && eInfo->roulleteProgresInfo ? eInfo->roulleteProgresInfo->progress : 0;
    int32_t most = std::numeric_limits<int32_t>::min();
    // Only the season's steps show their icons.
    for (const auto& com : RewardComs)
        if (com) com->gameObject()->SetActive(false);
    for (size_t i = 0; i < rows.size(); ++i) {
        // The icon is picked by seq and the row by its position, and these can differ: rows with
        // seq 1 and 3 use icons 0 and 2 but carry the indexes 0 and 1.
        const int32_t idx = rows[i].seq - 1;
        // A step without its icon is left out, of the bar's scale too.
        if (idx < 0 || idx >= static_cast<int32_t>(RewardComs.size()) || !RewardComs[static_cast<size_t>(idx)]) continue;
        EventRewardCom* com = RewardComs[static_cast<size_t>(idx)].get();
        com->gameObject()->SetActive(true);
        com->SetReward(EventFirstReward(rows[i].reward), static_cast<int32_t>(i));
        SetText(com->label_MissionCount, std::to_string(rows[i].count));
        com->onClick = [this](EventRewardCom* c) { OnClick_Reward(c); };
        // With counts of 10, 20 and 50, a point of 30 and a progress of 1, the first step is
        // marked complete, the second can be claimed and the third shows neither mark.
        Show(com->obj_RewardNow, point >= rows[i].count && idx >= progress);
        Show(com->obj_Complete, idx < progress);
        most = std::max(most, rows[i].count);
    }
    SetText(label_MissionCount, std::to_string(point));
    // most still holds the smallest int when no step had an icon; the bar is then set to 0 rather
    // than scaled by that number. Otherwise the full bar stands for the largest count shown.
    if (progressBar)
        progressBar->set_value(most == std::numeric_limits<int32_t>::min() ? 0.0f
                                                                           : EventProgress(point, static_cast<double>(most)));
}

// A tap on a step's icon claims it when it is reached and not yet taken, and otherwise opens the
// reward's information. The index is checked against progressRows_ first, since the rows may be
// fewer than the icons.
void UIListItem_EventPackage_Type103::OnClick_Reward(EventRewardCom* com) {
    if (!com || com->Index < 0 || static_cast<size_t>(com->Index) >= progressRows_.size()) return;
    const int32_t point = eInfo && eInfo->roulleteProgresInfo ? eInfo->roulleteProgresInfo->point : 0;
    const int32_t progress = eInfo && eInfo->roulleteProgresInfo ? eInfo->roulleteProgresInfo->progress : 0;
    const auto& row = progressRows_[static_cast<size_t>(com->Index)];
    if (row.seq - 1 < progress || point < row.count) {
        return ShowRewardInfo(*com);
    }
    // The request names the season but no step: which reward is given is not chosen here, even
    // though the player tapped one icon.
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendRouletteProgressReward(*m, seasonId);
}

void UIListItem_EventPackage_Type103::OnClick_CurrencyInfo() {
    const auto r = RouletteDataBase::I().GetRouletteData(seasonId);
    if (!r) return;
    // The popup is made active before its instance is fetched, and the fetch is still checked
    // before the currency is handed over.
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* popup = UIGetPlaceInfoPopup::GetInst()) popup->Initialize(r->costType, r->costId);
}

void UIListItem_EventPackage_Type103::OnClick_PercentBtn() {
    if (const auto r = RouletteDataBase::I().GetRouletteData(seasonId))
        UIProbabilityInfoPopup::Open(r->ratioInfo, UIProbabilityInfoPopup::ProbabilityInfoType::Default);
}

// Only asks for a spin. The wheel stays still until StartGame receives the result, so isRollling
// is not set yet when the request goes out. A tap during a spin or outside the event's dates is
// dropped.
void UIListItem_EventPackage_Type103::OnClick_PlayBtn() {
    if (isRollling || !CheckDate()) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendRouletteReward(*m, seasonId);
}

// Starts the wheel towards a result that is already decided. seq counts from 1 and selectedIndex
// from 0, so a seq of 3 stops at slot 2. The reply is held in rewardData until SpinEnd, which
// keeps the rewards hidden while the wheel turns.
void UIListItem_EventPackage_Type103::StartGame(int32_t, int32_t seq, const SocketJSONObject::Ptr& data) {
    selectedIndex = seq - 1;
    Debug::Log("StartGame SelectIndex: " + std::to_string(seq), DLogType::Log);
    rewardData = data;
    Spin();
}

void UIListItem_EventPackage_Type103::RouletteProgressInfo(const std::shared_ptr<qoDB::RoulleteProgressInfo>& info) {
    if (!eInfo) return;
    // Replaces the progress inside the shared record, then redraws just the steps; the wheel and
    // the coins are left as they are.
    eInfo->roulleteProgresInfo = info;
    SetEventRewardCom();
}

void UIListItem_EventPackage_Type103::ResetRolling() {
    // The slot count is the number of reward rows, not the number of slot widgets. The eight
    // widgets are built 45 degrees apart, so the stop angles fit them when the season has eight
    // rows.
    const int32_t n = static_cast<int32_t>(RouletteDataBase::I().GetRouletteRewardDatas(seasonId).size());
    pieceAngle = PieceAngle(n);
    halfPieceAngle = pieceAngle * 0.5f;
    halfPieceAngleWithPaddings = halfPieceAngle - halfPieceAngle * 0.25f;
}

// Sets up one turn of the wheel for selectedIndex, which has to be set beforehand. The end angle
// is fixed here, before the first frame, so the animation only plays towards a known stop.
void UIListItem_EventPackage_Type103::Spin() {
    ResetRolling();
    const int32_t n = static_cast<int32_t>(RouletteDataBase::I().GetRouletteRewardDatas(seasonId).size());
    const auto range = StopRange(n, selectedIndex);
    end_ = EndAngle(MiniGameKit::RandomFloat(range.first, range.second), spinDuration);
    // OnSpin adds to this same counter, so a value left from the last spin would make the new one
    // end at once.
    elapsed_ = 0;
    isRollling = true;
    Show(gGo, true);
    Show(gHand, false);
    SetText(label_Result, std::string());
    // A close timer left from an earlier spin would take the blocker away in the middle of this
    // one, so it is stopped before a new timer is started.
    if (!collCloseRoutine_.done()) StopCoroutine(collCloseRoutine_);
    collCloseRoutine_ = StartCoroutine(DelayedCollClose());
    CollOpen();
    // Two spin coroutines would both add to elapsed_ and both set the wheel's angle, so a running
    // one is stopped first.
    if (!spinRoutine_.done()) StopCoroutine(spinRoutine_);
    spinRoutine_ = StartCoroutine(OnSpin(end_));
}

// A second way to release the blocker: it goes after kBlockerSeconds even if SpinEnd has not run
// by then. SpinEnd normally stops this timer and closes the blocker itself.
engine::Routine UIListItem_EventPackage_Type103::DelayedCollClose() {
    co_await engine::WaitForSeconds{kBlockerSeconds};
    CollClose();
}

engine::Routine UIListItem_EventPackage_Type103::OnSpin(float end) {
    // One step a frame, from the frame after the spin starts; the last one shows the end angle.
    while (true) {
        co_await engine::NextFrame{};
        elapsed_ += engine::Time::deltaTime();
        // With a duration of 3 seconds, 1.5 seconds give t = 0.5. A duration of 0 or less counts
        // as finished, so the loop ends after a single frame.
        const float t = spinDuration > 0 ? elapsed_ / static_cast<float>(spinDuration) : 1.0f;
        angle_ = SpinAngle(end, t);
        if (tWheel) tWheel->transform()->set_localEulerAngles({0, 0, angle_});
        if (t >= 1.0f) break;
    }
    SpinEnd();
}

// Finishes the spin in a fixed order: locks off first, then the stored reply is shown. It runs
// once the wheel has been drawn at its end angle.
void UIListItem_EventPackage_Type103::SpinEnd() {
    Show(gGo, false);
    if (selectedIndex == jackpotIndex) Show(gJackpot, true);
    if (!collCloseRoutine_.done()) StopCoroutine(collCloseRoutine_);
    CollClose();
    // Has to be cleared before the refresh below, because SetData leaves the hand and the blocker
    // alone while it is set.
    isRollling = false;
    ++spinsEnded_;
    if (rewardData) {
        // The coins, rewards and progress were the player's when the reply came; the stopped
        // wheel shows them and the panels redraw.
        if (eInfo)
            if (SocketJSONObject::Ptr info = ContentRequests::Opt(rewardData, "info"))
                eInfo->roulleteProgresInfo = std::make_shared<qoDB::RoulleteProgressInfo>(info);
        // The player reads slots counted from 1, so the index is raised by one again: index 2 is
        // reported as slot 3.
        SetText(label_Result, qoLocalization::Format("Txt_Roulette_Result", selectedIndex + 1));
        MiniGameKit::ShowRewards(ContentRequests::Opt(rewardData, "reward"));
        auto arg = SocketJSONObject::obj();
        arg->AddField("stack", true);
        BattleContentHooks::Screen("UIEvent.ExChangeRefresh", arg);
    }
    // Reads the coins after the refresh request, so the hand follows whatever amount the record
    // holds by now.
    if (eInfo && !eInfo->ecInfoList.empty() && eInfo->ecInfoList.front())
        Show(gHand, static_cast<int64_t>(eInfo->ecInfoList.front()->freeAmount) + eInfo->ecInfoList.front()->paidAmount > 0);
    // The reply is let go once it has been shown, so its rewards cannot appear a second time.
    rewardData.reset();
}

// Raises two locks together: a global flag, which other screens can read, and this panel's own
// touch blocker. CollClose lowers both, and the two must stay a pair.
void UIListItem_EventPackage_Type103::CollOpen() {
    CFunc::ScreenState.IsSlotPlay = true;
    Show(gFront_Collider, true);
}

void UIListItem_EventPackage_Type103::CollClose() {
    Show(gFront_Collider, false);
    CFunc::ScreenState.IsSlotPlay = false;
}

void UIListItem_EventPackage_Type103::OnDestroy() {
    // A panel gone mid-spin must not leave the back key locked.
    if (isRollling) CFunc::ScreenState.IsSlotPlay = false;
    isRollling = false;
    rewardData.reset();
}

// ---- treasure hunt ----------------------------------------------------------------------------------

namespace {

// One slot of the board: a covered button; once open, its reward and the best treasure's glow.
void BuildTreasureSlot(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* b = Build::Button(root, "btn_Slot", "?", 90, 90, 3);
    auto* row = root.AddComponent<UIListItem_CollectionEvent_05>();
    // The cover is the button's "?" label and not the button's face. Hiding gCover on an opened
    // slot therefore leaves the square visible under the reward.
    if (engine::Transform* cover = b->transform()->Find("Label")) row->gCover = cover->gameObject();
    row->gReward = Hidden(Build::Child(b->gameObject(), "gReward"));
    EventRewardCom* reward = EventRewardCom::MakeIn(row->gReward.get(), "RewardComs");
    reward->transform()->set_localScale({0.8f, 0.8f, 1});
    row->RewardComs = reward;
    // The depths order the slot from back to front: glow 2, button 3, selection frame 6, then the
    // dug-up marker at 7 and 8. The break burst, at 9, covers them all for its moment.
    row->gVFX_FinalTreasure = Hidden(Build::Sprite(b->gameObject(), "gVFX_FinalTreasure", "fx_Glow", 96, 96, 2)->gameObject());
    row->gVFX_FinalTreasure_Select = Hidden(Build::Sprite(b->gameObject(), "gVFX_FinalTreasure_Select", "fx_select", 96, 96, 6)->gameObject());
    row->GetEffect = Hidden(Build::At(Build::Child(b->gameObject(), "GetEffect")->transform(), {0, 40, 0})->gameObject());
    EventRewardCom* got = EventRewardCom::MakeIn(row->GetEffect.get(), "RewardComEffect");
    got->transform()->set_localScale({0.5f, 0.5f, 1});
    // The marker of what was just dug up rises over the slot: it draws above the slot's reward.
    if (got->spr_Icon) got->spr_Icon->set_depth(7);
    if (got->label_itemCount) got->label_itemCount->set_depth(8);
    row->RewardComEffect = got;
}

// An opened slot's break: a burst over the slot's reward.
void BuildTreasureBreak(GameObject& root, int32_t size) {
    root.set_layer(engine::ui::Build::kUILayer);
    Build::Sprite(&root, "fx_Broken", "fx_Glow", size, size, 9);
}

// Builds the treasure board with its state buttons. Several of them come in pairs at the same
// spot, one for the allowed and one for the refused state; SetStageSetting and SetNextBtn decide
// which of them is visible.
void BuildTreasurePanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type106>(root);
    auto* coin = Build::At(Build::Button(root, "btn_Info1", "", p, &UIListItem_EventPackage_Type106::OnClick_Info1, 34, 34, 3),
                           {-345, 170, 0});
    p->uGoodsIcon1 = coin->gameObject()->GetComponent<engine::ui::UISprite>();
    p->uGoodsCnt = Build::At(Build::Label(root, "uGoodsCnt", "0", 18), {-300, 170, 0});
    p->uStage = Build::At(Build::Label(root, "uStage", "", 18), {0, 170, 0});
    p->uBalloon = UILayout::FitLabel(Build::At(Build::Label(root, "uBalloon", "", 14), {250, 170, 0}), 300, 20);
    // Three slots to a line, filled by the stage's record.
    p->uGrid = Build::At(Build::Grid(root, "uGrid", 100, 100, 3), {-250, 100, 0})->gameObject();
    auto button = [&](const char* name, const char* key, void (UIListItem_EventPackage_Type106::*click)(), float y) {
        return Build::At(Build::Button(root, name, qoLocalization::Get(key), p, click, 170, 50, 3), {280, y, 0})->gameObject();
    };
    p->btn_AutoOpen = button("btn_AutoOpen", "Txt_Auto_Open", &UIListItem_EventPackage_Type106::OnClick_AutoOpen, 0);
    // Shares its place with btn_AutoOpen. It stays tappable although it looks refused, since its
    // click tells the player the reason.
    p->btn_AutoOpenDis = Hidden(button("btn_AutoOpenDis", "Txt_Auto_Open", &UIListItem_EventPackage_Type106::OnClick_AutoOpenDis, 0));
    p->btn_NextStage = Hidden(button("btn_NextStage", "Txt_Next_Stage", &UIListItem_EventPackage_Type106::OnClick_NextStage, -70));
    p->btn_NextStageDis = button("btn_NextStageDis", "Txt_Next_Stage", &UIListItem_EventPackage_Type106::OnClick_NextStageDis, -70);
    p->btn_StageReset = Hidden(button("btn_StageReset", "Txt_Stage_Reset", &UIListItem_EventPackage_Type106::OnClick_StageReset, -70));
    // The refused reset, next-stage and select buttons share one handler, which picks its message
    // by whether the stage is a bonus stage.
    p->btn_StageReset_Dis = Hidden(button("btn_StageReset_Dis", "Txt_Stage_Reset", &UIListItem_EventPackage_Type106::OnClick_NextStageDis, -70));
    p->gStageComplete = Hidden(Build::At(Build::Label(root, "gStageComplete", qoLocalization::Get("Txt_Complete"), 20), {-150, 0, 0})->gameObject());
    p->btn_SelectReward = Hidden(button("btn_SelectReward", "Txt_Select_Treasure", &UIListItem_EventPackage_Type106::OnClick_SelectTreasure, 70));
    p->btn_SelectReward_Dis = button("btn_SelectReward_Dis", "Txt_Select_Treasure", &UIListItem_EventPackage_Type106::OnClick_NextStageDis, 70);
    p->btn_SelectReward_Complete = Hidden(Build::At(Build::Label(root, "btn_SelectReward_Complete", qoLocalization::Get("Txt_Select_Treasure_Complete"), 14),
                                                    {280, 70, 0})->gameObject());
    button("btn_Stage", "Txt_Treasure_Stage_List", &UIListItem_EventPackage_Type106::OnClick_Stage, -140);
    p->TreasureItem = Hidden(Build::At(Build::Child(root, "TreasureItem")->transform(), {280, 125, 0})->gameObject());
    p->TreasureItem->transform()->set_localScale({0.4f, 0.4f, 1});
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type106, "listitem/ListItem_EventPackage_Type106", BuildTreasurePanel);
TOV_UI_BUILTIN_TEMPLATE(ListItem_CollectionEvent_05, UIListItem_CollectionEvent_05::kTemplate, BuildTreasureSlot);
// The same burst is registered in two sizes: 120 for a single opening and 100 for the automatic
// one, where several play shortly after one another.
TOV_UI_BUILTIN_TEMPLATE(Direction_Broken, UIListItem_EventPackage_Type106::kBreakEffect,
                        [](GameObject& root) { BuildTreasureBreak(root, 120); });
TOV_UI_BUILTIN_TEMPLATE(Direction_Broken2, UIListItem_EventPackage_Type106::kBreakEffectAuto,
                        [](GameObject& root) { BuildTreasureBreak(root, 100); });

// ---- a slot ----------------------------------------------------------------------------------------

void UIListItem_CollectionEvent_05::Initialize(int32_t nIndex, const std::shared_ptr<qoDB::TreasureHuntInfo>& record) {
    // A slot row is filled by its position in the stage list, while the game speaks of slots by
    // their slot number. uSlot links the two.
    nNum = nIndex;
    th = record;
    uSlot.reset();
    // A position outside the list, or an empty entry in it, leaves uSlot null, and UpdateData then
    // draws the place as unused. Clearing uSlot beforehand keeps an old slot from surviving in
    // that case.
    if (th && th->stage && nIndex >= 0 && nIndex < static_cast<int32_t>(th->stage->size())) uSlot = (*th->stage)[static_cast<size_t>(nIndex)];
    // Compared by slot number, not by position, because treasureSlot holds the slot's number.
    isBest = th && uSlot && th->treasureSlot == uSlot->slot;
    UpdateData();
}

// Draws the slot from its record, starting from everything hidden. It also hides the selection
// frame and the dug-up marker, so those two have to be shown after this call and not before it.
void UIListItem_CollectionEvent_05::UpdateData() {
    Show(gVFX_FinalTreasure.get(), false);
    Show(gVFX_FinalTreasure_Select.get(), false);
    Show(GetEffect.get(), false);
    if (!uSlot) {
        // A place on the board the stage does not use.
        Show(gCover.get(), false);
        Show(gReward.get(), false);
        return;
    }
    // Open and closed are told apart by zero alone; a closed slot shows its cover and returns
    // before any reward is looked up, so nothing hints at what lies under it.
    const bool open = uSlot->open != 0;
    Show(gCover.get(), !open);
    Show(gReward.get(), false);
    if (!open) return;
    SetRewardData();
    if (isBest) Show(gVFX_FinalTreasure.get(), true);
}

void UIListItem_CollectionEvent_05::SetRewardData() {
    if (!th || !uSlot || !RewardComs) return;
    // Asks the board's rule for the reward, so the best treasure's slot can show the prize the
    // player selected instead of the slot's own. Without a reward the holder stays hidden.
    const std::shared_ptr<qoDB::ItemInfo> item = UIListItem_EventPackage_Type106::SlotReward(*th, *uSlot);
    Show(gReward.get(), item != nullptr);
    if (item) RewardComs->SetReward(item, 0);
}

void UIListItem_CollectionEvent_05::SetSelectEffect() {
    if (isBest) Show(gVFX_FinalTreasure_Select.get(), true);
}

void UIListItem_CollectionEvent_05::SetGetEffect() {
    if (!uSlot || !RewardComEffect) return;
    // The marker shows the first reward in the slot's own list. If that list has none the marker
    // is not shown at all.
    const std::shared_ptr<qoDB::ItemInfo> first = EventFirstReward(uSlot->rewardId);
    if (!first) return;
    Show(GetEffect.get(), true);
    RewardComEffect->SetReward(first, 0);
}

void UIListItem_CollectionEvent_05::OpenShowRewardData() {
    if (!uSlot) return;
    // Writes into the slot record shared with eInfo, so ClosedSlots and AutoOpenSlots count the
    // slot as open from here on, before a refresh brings the same state.
    uSlot->open = 1;
    UpdateData();
}

// ---- the board -------------------------------------------------------------------------------------

std::vector<int32_t> UIListItem_EventPackage_Type106::AutoOpenSlots(const qoDB::TreasureHuntInfo& info, int64_t points) {
    // One point pays for one slot, so the list stops growing at the number of points. With slots
    // 2, 5, 7 and 9 closed and 3 points it holds 2, 5 and 7; with 0 points it is empty.
    std::vector<int32_t> out;
    if (!info.stage) return out;
    for (const auto& s : *info.stage)
        if (s && !s->open && static_cast<int64_t>(out.size()) < points) out.push_back(s->slot);
    return out;
}

void UIListItem_EventPackage_Type106::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    seasonId = info && info->Data ? info->Data->Target : 0;
    Debug::Log("Collect EventID : " + std::to_string(info ? info->EventID : 0) + " || seasonId : " + std::to_string(seasonId), DLogType::Log);
    RefreshData();
    // Lifts the lock on automatic opening, so a panel set up anew does not inherit one from an
    // opening that was cut short.
    autoOpenPlaying = false;
}

// As with the roulette, eInfo points at the table's own record and keeps its former value when the
// season has none. The slot rows share the same record, so a change in one place shows in the
// others.
void UIListItem_EventPackage_Type106::FindEvent() {
    const qoTables* t = RPro::LT();
    if (!t || !t->TreasureHuntInfos) return;
    for (const auto& r : *t->TreasureHuntInfos)
        if (r && r->seasonId == seasonId) {
            eInfo = r;
            return;
        }
}

int64_t UIListItem_EventPackage_Type106::Points() const {
    // The hunt's own coin is the one its record carries.
    if (!eInfo || eInfo->ecInfoList.empty() || !eInfo->ecInfoList.front()) return 0;
    // The free and the paid coins count alike, and the sum is formed in 64 bits.
    return static_cast<int64_t>(eInfo->ecInfoList.front()->freeAmount) + eInfo->ecInfoList.front()->paidAmount;
}

int32_t UIListItem_EventPackage_Type106::ClosedSlots() const {
    // No record gives 0, the same as a board that is fully open. Callers for whom the difference
    // matters test eInfo or the stage themselves, as SetNextBtn and SetStageSetting do.
    if (!eInfo || !eInfo->stage) return 0;
    return static_cast<int32_t>(std::count_if(eInfo->stage->begin(), eInfo->stage->end(), [](const auto& s) { return s && !s->open; }));
}

// Finds the row by the slot's number, since requests and replies use that and not the position on
// the board. Rows for unused places have no uSlot and are passed over.
UIListItem_CollectionEvent_05* UIListItem_EventPackage_Type106::SlotRow(int32_t slot) const {
    for (const auto& row : Slots)
        if (row && row->uSlot && row->uSlot->slot == slot) return row.get();
    return nullptr;
}

void UIListItem_EventPackage_Type106::BreakEffect(int32_t slot, const char* effect) const {
    UIListItem_CollectionEvent_05* row = SlotRow(slot);
    // The burst hangs under the row, so it moves with it and goes when the board is rebuilt. A
    // slot without a row simply plays nothing.
    GameObject* fx = row ? engine::Templates::Instantiate(effect, row->transform()) : nullptr;
    if (!fx) return;
    fx->transform()->set_localPosition(engine::Vector3::zero());
    fx->transform()->set_localScale(engine::Vector3::one());
}

// Prefers the currency in the player's record and falls back on the season's exchange table. 0
// means that neither is known, and OnClick_Info1 then opens nothing.
int32_t UIListItem_EventPackage_Type106::CurrencyId() const {
    if (eInfo && !eInfo->ecInfoList.empty() && eInfo->ecInfoList.front()) return static_cast<int32_t>(eInfo->ecInfoList.front()->cType);
    if (!CollectExchangeDataBase::HasInstance()) return 0;
    const auto currencies = CollectExchangeDataBase::I().GetEventCurrency(seasonId);
    return currencies.empty() ? 0 : currencies.front().value;
}

void UIListItem_EventPackage_Type106::OnClick_Info1() {
    if (const int32_t currency = CurrencyId()) MiniGameKit::ShowCurrencyPlaces(currency);
}

std::shared_ptr<qoDB::ItemInfo> UIListItem_EventPackage_Type106::SlotReward(const qoDB::TreasureHuntInfo& info,
                                                                         const qoDB::UserTreasureHuntSlot& slot) {
    // The chosen treasure replaces the slot's own reward, but only once a type has been set in the
    // record. With the type None the slot falls back on its own list, even if its number matches.
    if (info.treasureSlot == slot.slot && info.rewardType != EUtil::ItemType::None) {
        auto best = std::make_shared<qoDB::ItemInfo>();
        best->ItemType = info.rewardType;
        best->ItemID = info.rewardId;
        best->FreeAmount = info.rewardAmount;
        return best;
    }
    std::shared_ptr<qoDB::ItemInfo> first = EventFirstReward(slot.rewardId);
    if (!first) Debug::Log("SetRewardData is Null " + std::to_string(slot.rewardId), DLogType::Log);
    return first;
}

// The order matters: the record is found first, the slot rows are built from it, and the buttons
// and texts follow. It rebuilds the whole board, so row pointers taken before this call must not
// be used after it.
void UIListItem_EventPackage_Type106::RefreshData() {
    FindEvent();
    SettingGrid();
    SetData();
}

void UIListItem_EventPackage_Type106::SettingGrid() {
    Slots.clear();
    if (!uGrid) return;
    // Children are removed from the last to the first because each removal shifts the ones behind
    // it. They go at once and not at the frame's end, so the grid does not lay out old rows next
    // to the new ones.
    for (int32_t i = uGrid->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(uGrid->transform()->GetChild(i)->gameObject());
    const size_t count = eInfo && eInfo->stage ? eInfo->stage->size() : 0;
    Debug::Log("Best : " + std::to_string(count) + " || " + std::to_string(eInfo ? eInfo->treasureSlot : -1), DLogType::Log);
    for (size_t i = 0; i < count; ++i) {
        GameObject* go = engine::Templates::Instantiate(UIListItem_CollectionEvent_05::kTemplate, uGrid->transform());
        auto* row = go ? go->GetComponent<UIListItem_CollectionEvent_05>() : nullptr;
        // Stopping here, rather than skipping a row, keeps the position in Slots equal to the
        // position in the stage list.
        if (!row) break;
        go->set_name(std::to_string(i));
        row->Initialize(static_cast<int32_t>(i), eInfo);
        // An open slot keeps no action; a closed one opens through the panel.
        if (row->uSlot && !row->uSlot->open)
            if (auto* button = go->GetComponentInChildren<engine::ui::UIButton>()) {
                // The click keeps the slot's number, not its record. SelectOpen_OnClick looks the
                // slot up again, so it judges the state at the time of the tap.
                const int32_t slot = row->uSlot->slot;
                button->onClick.clear();
                button->onClick.push_back({this, [this, slot] { SelectOpen_OnClick(slot); }});
            }
        Slots.emplace_back(row);
    }
    // The grid places its children only when told to, so this comes after the last row has been
    // added.
    if (auto* grid = uGrid->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}

// Refreshes what surrounds the slots. SetStageSetting stores nStage, which OnClick_NextStage sends
// later.
void UIListItem_EventPackage_Type106::SetData() {
    if (uGoodsIcon1) uGoodsIcon1->set_spriteName(UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, CurrencyId()));
    MiniGameKit::SetCoinLabel(uGoodsCnt.get(), Points());
    SetStageSetting();
    SetBestTreasure();
    SetNextBtn();
    SetBalloon();
}

void UIListItem_EventPackage_Type106::SetStageSetting() {
    if (eInfo) nStage = eInfo->stageId;
    SetText(uStage, eInfo ? qoLocalization::Format("Txt_Ui_Stage_Number", nStage) : std::string());
    const bool bonus = IsBonusPage(), last = IsLastPage();
    const bool anyOpen = eInfo && eInfo->stage &&
                         std::any_of(eInfo->stage->begin(), eInfo->stage->end(), [](const auto& s) { return s && s->open; });
    const bool canNext = eInfo && eInfo->canNextStage == 1;
    // Before any opening the best treasure is chosen; once it is found (or the server lets the
    // stage move on) the rest may open automatically. The bonus stages have no best treasure.
    const bool complete = bonus || (anyOpen && canNext);
    // Exactly one of the three is shown. On a normal stage nothing open gives the select button,
    // something open without permission to move on gives the greyed one, and both together give
    // the complete label. A bonus stage shows the complete label straight away.
    Show(btn_SelectReward, !bonus && !anyOpen);
    Show(btn_SelectReward_Dis, !bonus && anyOpen && !canNext);
    Show(btn_SelectReward_Complete, complete);
    const std::string selectText = qoLocalization::Get(last ? "Txt_Btn_Select_FinalTreasure" : "Txt_Ui_Select_Treasure");
    for (const auto& b : {btn_SelectReward, btn_SelectReward_Dis})
        if (b.get())
            if (engine::Transform* label = b->transform()->Find("Label"))
                if (auto* l = label->gameObject()->GetComponent<engine::ui::UILabel>()) l->set_text(selectText);
    // This one is a label itself, while the two buttons above carry theirs in a child named
    // "Label", hence the different lookup.
    if (auto* l = btn_SelectReward_Complete.get() ? btn_SelectReward_Complete->GetComponent<engine::ui::UILabel>() : nullptr)
        l->set_text(selectText);
    const int32_t closed = ClosedSlots();
    // Automatic opening needs the treasure step settled, at least one coin and at least one closed
    // slot. With 0 coins or a fully open board the refused button takes its place.
    const bool canAuto = complete && Points() >= 1 && closed > 0;
    Show(btn_AutoOpen, canAuto);
    Show(btn_AutoOpenDis, !canAuto);
    // ClosedSlots also gives 0 when there is no stage, so the stage must exist and have slots
    // before the board is called complete.
    Show(gStageComplete, eInfo && closed == 0 && eInfo->stage && !eInfo->stage->empty());
}

void UIListItem_EventPackage_Type106::SetBestTreasure() {
    // The old icon goes at the frame's end: hidden now, so the new one is never drawn over it.
    if (treasureIcon_) {
        // Destroy acts later than this call, so hiding the icon is what takes it off the screen
        // now.
        treasureIcon_->gameObject()->SetActive(false);
        engine::Object::Destroy(treasureIcon_->gameObject());
    }
    treasureIcon_ = nullptr;
    // There is something to show only on a normal stage whose treasure has been chosen; a type of
    // None stands for no choice yet.
    const bool shown = eInfo && !IsBonusPage() && eInfo->rewardType != EUtil::ItemType::None;
    Show(TreasureItem.get(), shown);
    if (!shown || !TreasureItem) return;
    auto item = std::make_shared<qoDB::ItemInfo>();
    item->ItemType = eInfo->rewardType;
    item->ItemID = eInfo->rewardId;
    item->FreeAmount = eInfo->rewardAmount;
    if (item->ItemType == EUtil::ItemType::EquipItem) {
        item->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
        // The icon gets the reward in the form used for owned equipment, with the id repeated in
        // the equipment record.
        item->EquipmentItem->EquipmentID = eInfo->rewardId;
    }
    treasureIcon_ = UIListItem_Item::Make(TreasureItem->transform(), item, true);
}

// Hides all four buttons, then shows one. A bonus stage offers the reset, allowed when no slot is
// closed or the server permits it; a normal stage offers the next stage, allowed when the best
// treasure is open or the server permits it.
void UIListItem_EventPackage_Type106::SetNextBtn() {
    Show(btn_NextStage, false);
    Show(btn_NextStageDis, false);
    Show(btn_StageReset, false);
    Show(btn_StageReset_Dis, false);
    const bool canNext = eInfo && eInfo->canNextStage == 1;
    if (IsBonusPage()) {
        // The test of eInfo keeps a missing record, whose closed count is 0 as well, from looking
        // like a finished board.
        const bool reset = eInfo && (ClosedSlots() == 0 || canNext);
        Show(btn_StageReset, reset);
        Show(btn_StageReset_Dis, !reset);
    } else {
        const bool next = IsBestOpen() || canNext;
        Show(btn_NextStage, next);
        Show(btn_NextStageDis, !next);
    }
}

void UIListItem_EventPackage_Type106::SetBalloon() {
    std::string balloon = "Txt_Treasure_Hunt_Bubble_Default";
    // A treasureSlot of -1 means no treasure has been chosen. The default text stays until the
    // chosen one has been dug up; the last normal stage then has its own text.
    if (eInfo && eInfo->treasureSlot != -1 && IsBestOpen())
        balloon = IsLastPage() ? "Txt_Treasure_Hunt_Bubble_Come_Again" : "Txt_Treasure_Hunt_Bubble_Find_Tresure";
    SetText(uBalloon, qoLocalization::Get(balloon));
}

bool UIListItem_EventPackage_Type106::IsBonusPage() const {
    if (!eInfo) return false;
    const auto row = TreasureHuntDataBase::I().GetLastTreasureHuntStageData(2, seasonId);
    // Stages from the bonus row's number upwards count as bonus stages, so the comparison is >=
    // here and == in IsLastPage. A season without such a row has no bonus stage.
    return row && eInfo->stageId >= row->stageId;
}

bool UIListItem_EventPackage_Type106::IsLastPage() const {
    if (!eInfo) return false;
    const auto row = TreasureHuntDataBase::I().GetLastTreasureHuntStageData(1, seasonId);
    if (row) Debug::Log("Last Stage : " + std::to_string(row->stageId), DLogType::Log);
    return row && eInfo->stageId == row->stageId;
}

// False covers three cases: no treasure chosen, its slot still closed, and its slot not found on
// this stage. Callers cannot tell them apart.
bool UIListItem_EventPackage_Type106::IsBestOpen() const {
    if (!eInfo || eInfo->treasureSlot == -1 || !eInfo->stage) return false;
    for (const auto& s : *eInfo->stage)
        if (s && s->slot == eInfo->treasureSlot) return s->open != 0;
    return false;
}

// Checks a tap on a closed slot in order: the event's dates, a chosen treasure on normal stages,
// the slot still closed, and a coin to pay with. The board itself does not change here; it waits
// for the reply.
void UIListItem_EventPackage_Type106::SelectOpen_OnClick(int32_t slot) {
    if (!eInfo || !eInfo->stage || !CheckDate()) return;
    if (!IsBonusPage() && eInfo->treasureSlot == -1) {
        WheelToast("Txt_Notice_Select_Treasure");
        return;
    }
    for (const auto& s : *eInfo->stage)
        if (s && s->slot == slot) {
            // The click was attached when the row was built. The slot may have been opened since,
            // and then the tap sends nothing.
            if (s->open) return;
            if (Points() > 0) {
                if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendOpenSlot(*m, seasonId, slot);
            } else {
                WheelToast("Err_Popup_Lack_Currency");
            }
            return;
        }
}

// Plays the burst on the present row right away and leaves the rest to a coroutine, so the reward
// appears after the burst.
void UIListItem_EventPackage_Type106::OpenSlotAfter(int32_t slot, const SocketJSONObject::Ptr& rewards) {
    BreakEffect(slot, kBreakEffect);
    StartCoroutine(OpenSlotAfter_Detail(slot, rewards));
}

// The reply is taken by value. The coroutine goes on after its caller has returned, and a
// reference to the caller's pointer could be gone by then.
engine::Routine UIListItem_EventPackage_Type106::OpenSlotAfter_Detail(int32_t nSlot, SocketJSONObject::Ptr rewards) {
    co_await engine::WaitForSeconds{1.0f};
    // The reply has put the rewards into the account already; the screen redraws from it.
    auto arg = SocketJSONObject::obj();
    arg->AddField("stack", false);
    BattleContentHooks::Screen("UIEvent.ExChangeRefresh", arg);
    CFunc::IngameVibrate(true);
    // The row is looked up after the refresh and not before the wait, because RefreshData replaces
    // the rows. Effects put on earlier would vanish with the old ones.
    if (UIListItem_CollectionEvent_05* row = SlotRow(nSlot)) {
        row->SetSelectEffect();
        row->SetGetEffect();
    }
    co_await engine::WaitForSeconds{1.0f};
    // Only the best treasure's slot brings the result popup; the others show on the slot.
    if (eInfo && nSlot == eInfo->treasureSlot) MiniGameKit::ShowRewards(rewards);
    SetBalloon();
    // Counts finished openings, single and automatic alike; it is raised at the very end, after
    // the last popup and text.
    ++openings_;
}

void UIListItem_EventPackage_Type106::OpenSlotsAutoAfter(const std::vector<int32_t>& slots, const SocketJSONObject::Ptr& rewards) {
    // Set before the coroutine starts, so a second tap on the automatic button is refused from
    // this moment. The coroutine clears it after its last step.
    autoOpenPlaying = true;
    StartCoroutine(OpenSlotsAutoAfter_(slots, rewards));
}

// Both arguments are copies for the coroutine's own use, as it outlives the call that started it.
// Slots are handled one by one, and the screen is refreshed once at the end and not for each slot.
engine::Routine UIListItem_EventPackage_Type106::OpenSlotsAutoAfter_(std::vector<int32_t> nSlots, SocketJSONObject::Ptr rewards) {
    for (int32_t s : nSlots) {
        BreakEffect(s, kBreakEffectAuto);
        if (UIListItem_CollectionEvent_05* row = SlotRow(s)) {
            row->SetSelectEffect();
            row->SetGetEffect();
            row->OpenShowRewardData();
        }
        // Spaces the openings a tenth of a second apart, so a board of 12 slots takes 1.2 seconds.
        co_await engine::WaitForSeconds{0.1f};
    }
    auto arg = SocketJSONObject::obj();
    arg->AddField("stack", false);
    BattleContentHooks::Screen("UIEvent.ExChangeRefresh", arg);
    CFunc::IngameVibrate(true);
    MiniGameKit::ShowRewards(rewards);
    SetBalloon();
    autoOpenPlaying = false;
    ++openings_;
}

void UIListItem_EventPackage_Type106::OnClick_AutoOpen() {
    if (autoOpenPlaying || !eInfo || !CheckDate()) return;
    // The list is made from the coins held at the time of the tap, so the request never names more
    // slots than the player can pay for.
    const auto slots = AutoOpenSlots(*eInfo, Points());
    if (slots.empty()) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendOpenSlotsAuto(*m, seasonId, slots);
}

void UIListItem_EventPackage_Type106::OnClick_AutoOpenDis() {
    // The kind of stage decides first. On a bonus stage the message then depends on the coins:
    // fewer than 1 means they are lacking, otherwise there is no slot left to open.
    if (!IsBonusPage())
        WheelToast("Txt_Auto_Open_Error");
    else
        WheelToast(Points() < 1 ? "Txt_Auto_Open_Error_after_lack" : "Txt_Auto_Open_Error_after_no_open");
}

void UIListItem_EventPackage_Type106::OnClick_NextStage() {
    if (!eInfo || !CheckDate()) return;
    // Sends the stage number last drawn by SetStageSetting, the one the player has in view.
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendNextStage(*m, seasonId, nStage);
}

void UIListItem_EventPackage_Type106::OnClick_NextStageDis() {
    // Serves the three greyed buttons for next stage, reset and treasure choice, so the text is
    // chosen by the stage and not by the button.
    WheelToast(IsBonusPage() ? "Txt_Next_Stage_Open_Error_after" : "Txt_Next_Stage_Open_Error");
}

void UIListItem_EventPackage_Type106::OnClick_StageReset() {
    if (!eInfo || !CheckDate()) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendTreasureReset(*m, seasonId);
}

// ---- bingo ------------------------------------------------------------------------------------------

namespace {

// Builds the bingo card with empty anchors for the cells and lines; the cells themselves are made
// later by InitBingoPanel under these anchors. The marks and the greyed buttons start hidden and
// are driven by the card's state.
void BuildBingoPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type112>(root);
    p->uGoodsCnt = Build::At(Build::Label(root, "uGoodsCnt", "0", 18), {-300, 170, 0});
    // The coin held: a tap tells where it is obtained.
    auto* coin = Build::At(Build::Button(root, "spr_CurrentGoodsIcon", "", p, &UIListItem_EventPackage_Type112::OnClick_CurrencyInfo,
                                         28, 28, 3),
                           {-345, 170, 0});
    p->spr_CurrentGoodsIcon = coin->gameObject()->GetComponent<engine::ui::UISprite>();
    if (p->spr_CurrentGoodsIcon) p->spr_CurrentGoodsIcon->set_spriteName("Icon_EventCoin");
    p->uStage = Build::At(Build::Label(root, "uStage", "", 18), {0, 170, 0});
    p->uLines = Build::At(Build::Label(root, "uLines", "", 14), {250, 120, 0});
    p->uGauge = Build::At(Build::Label(root, "uGauge", "", 14), {250, 90, 0});
    p->gaugeBar = Build::At(Build::Slider(root, "gaugeBar", 220, 16, 2), {250, 66, 0});
    p->gauge_EventCurrencyIcon =
        Build::At(Build::Sprite(root, "gauge_EventCurrencyIcon", "Icon_EventCoin", 20, 20, 3), {205, 90, 0});
    GameObject* board = Build::At(Build::Child(root, "tr_BingoPanel")->transform(), {-150, -20, 0})->gameObject();
    // The gauge steps' icons, drawn small.
    auto smallIcon = [](GameObject* parent, const std::string& name, engine::Vector3 at) {
        EventRewardCom* com = EventRewardCom::MakeIn(parent, name);
        com->transform()->set_localPosition(at);
        com->transform()->set_localScale({0.4f, 0.4f, 1});
        // The amount under the small icon and the gauge count the step needs, above it, keep a
        // size that reads (12 px on the screen).
        for (engine::ui::UILabel* count : {com->label_itemCount.get(), com->label_MissionCount.get()})
            if (count) count->transform()->set_localScale({12.0f / 14.0f / 0.4f, 12.0f / 14.0f / 0.4f, 1});
        // The step's count stands on the gauge's track: drawn over it, not under it.
        if (auto* count = com->label_MissionCount.get()) Build::OverPicture(count)->set_depth(6);
        return engine::Ref<EventRewardCom>(com);
    };
    for (int32_t i = 0; i < UIListItem_EventPackage_Type112::kCells; ++i) {
        // Five cells to a row, 60 apart, centred on the board: index 0 is at (-120, 120), index 7
        // in the third column of the second row at (0, 60), and index 24 at (120, -120).
        const engine::Vector3 at{static_cast<float>(i % 5) * 60.0f - 120.0f, 120.0f - static_cast<float>(i / 5) * 60.0f, 0};
        p->tr_BingoPanel.emplace_back(Build::At(Build::Child(board, "cell_" + std::to_string(i + 1))->transform(), at)->gameObject());
    }
    GameObject* lines = Build::At(Build::Child(root, "tr_FinalBingoPanel")->transform(), {60, -20, 0})->gameObject();
    for (int32_t i = 0; i < UIListItem_EventPackage_Type112::kLines; ++i) {
        // The line rewards fill columns of six from the top down: index 0 is at (0, 125), index 7
        // at (60, 75). The names count from 1, as the line numbers do.
        const engine::Vector3 at{static_cast<float>(i / 6) * 60.0f, 125.0f - static_cast<float>(i % 6) * 50.0f, 0};
        p->tr_FinalBingoPanel.emplace_back(Build::At(Build::Child(lines, "line_" + std::to_string(i + 1))->transform(), at)->gameObject());
        p->obj_CompleteLine.emplace_back(
            Hidden(Build::At(Build::Sprite(lines, "obj_CompleteLine_" + std::to_string(i + 1), "Icon_Check", 20, 20, 10),
                             {at.x + 18, at.y + 16, 0})->gameObject()));
        p->obj_CompleteLineEffect.emplace_back(
            Hidden(Build::At(Build::Sprite(lines, "obj_CompleteLineEffect_" + std::to_string(i + 1), "fx_line", 48, 48, 11), at)->gameObject()));
    }
    // The steps stand clear of the line rewards' last column, at their height: side by side, two
    // equal amounts would read as one reward drawn twice.
    for (int32_t i = 0; i < UIListItem_EventPackage_Type112::kGaugeSteps; ++i)
        p->RewardComs.push_back(smallIcon(&root, "gaugeReward_" + std::to_string(i + 1),
                                          {190.0f + 45.0f * static_cast<float>(i), 40, 0}));
    // The buttons stand below the gauge steps' icons and counts, which must stay in view and tappable.
    auto button = [&](const char* name, const char* key, void (UIListItem_EventPackage_Type112::*click)(), float y) {
        return Build::At(Build::Button(root, name, qoLocalization::Get(key), p, click, 170, 50, 3), {250, y, 0})->gameObject();
    };
    // A draw's price row at the button's right: the currency's icon, its price and the "X" cost.
    using Label = engine::Ref<engine::ui::UILabel>;
    using Icon = engine::Ref<engine::ui::UISprite>;
    auto draw = [&](const char* name, const char* key, void (UIListItem_EventPackage_Type112::*click)(), float y, Icon& icon,
                    Label& price, Label& expense) {
        // Returns the button and fills the three label and icon fields through its reference
        // arguments. The normal and the greyed button of a draw each get their own set, which is
        // why prices are later written to both.
        GameObject* b = button(name, key, click, y);
        icon = Build::At(Build::Sprite(b, "spr_CurrencyGoodsIcon", "Icon_EventCoin", 22, 22, 5), {108, 8, 0});
        price = Build::At(Build::Label(b, "label_CurrencyCount", "", 14), {140, 8, 0});
        // The expense label carries the same price again ("X5" beside "5"): it is kept, filled,
        // but not drawn, so the price reads once after its currency's icon.
        expense = Build::At(Build::Label(b, "label_ExpenceCount", "", 14), {124, -13, 0});
        expense->gameObject()->SetActive(false);
        return b;
    };
    using P = UIListItem_EventPackage_Type112;
    p->btn_Seq1 = draw("btn_Seq1", "Txt_Bingo_Draw_1", &P::OnClick_Seq1, -10, p->spr_Seq1CurrencyGoodsIcon, p->label_Seq1CurrencyCount,
                       p->label_Seq1ExpenceCount);
    p->btn_Seq1Dis = Hidden(draw("btn_Seq1Dis", "Txt_Bingo_Draw_1", &P::OnClick_Seq1Dis, -10, p->spr_Seq1CurrencyDisGoodsIcon,
                                 p->label_Seq1CurrencyCountDis, p->label_Seq1ExpenceCountDis));
    p->btn_Seq2 = draw("btn_Seq2", "Txt_Bingo_Draw_2", &P::OnClick_Seq2, -70, p->spr_Seq2CurrencyGoodsIcon, p->label_Seq2CurrencyCount,
                       p->label_Seq2ExpenceCount);
    p->btn_Seq2Dis = Hidden(draw("btn_Seq2Dis", "Txt_Bingo_Draw_2", &P::OnClick_Seq2Dis, -70, p->spr_Seq2CurrencyDisGoodsIcon,
                                 p->label_Seq2CurrencyCountDis, p->label_Seq2ExpenceCountDis));
    // Only the button's background is darkened to half; the texts and the currency icon on it keep
    // their colours.
    for (GameObject* dis : {p->btn_Seq1Dis.get(), p->btn_Seq2Dis.get()})
        if (auto* bg = dis->GetComponent<engine::ui::UISprite>()) bg->set_color(engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
    // The board-complete mark over the card.
    p->obj_CompleteBingo = Hidden(Build::At(Build::Sprite(board, "obj_CompleteBingo", "Img_Bingo_Complete", 240, 60, 12), {0, 0, 0})
                                      ->gameObject());
    Build::Label(p->obj_CompleteBingo.get(), "label_Complete", qoLocalization::Get("Txt_Completed_Bingo"), 22);
    p->btn_Gauge = button("btn_Gauge", "Txt_Receive", &UIListItem_EventPackage_Type112::OnClick_Gauge, -130);
    p->btn_NextStage = Hidden(button("btn_NextStage", "Txt_Next_Stage", &UIListItem_EventPackage_Type112::OnClick_NextStage, -190));
    p->btn_NextStageDis = button("btn_NextStageDis", "Txt_Next_Stage", &UIListItem_EventPackage_Type112::OnClick_NextStageDis, -190);
    Build::At(Build::Button(root, "btn_BingoRewardInfo", qoLocalization::Get("Txt_Bingo_Reward_List"), p,
                            &UIListItem_EventPackage_Type112::OnClick_BingoRewardInfo, 120, 40, 3),
              {-150, 170, 0});  // above the board, clear of its first row
}

// A fresh cell under its anchor, the anchor's former cell removed.
UIListItem_CollectionEvent_08* NewBingoCell(GameObject* anchor) {
    if (!anchor) return nullptr;
    // The old cell is removed at once and not at the frame's end, so the anchor never holds two
    // cells drawn over each other. Counting down keeps the remaining child positions valid.
    for (int32_t i = anchor->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(anchor->transform()->GetChild(i)->gameObject());
    GameObject* go = engine::Templates::Instantiate(UIListItem_CollectionEvent_08::kTemplate, anchor->transform());
    return go ? go->GetComponent<UIListItem_CollectionEvent_08>() : nullptr;
}

int32_t BingoInt(const SocketJSONObject::Ptr& o, const char* key, int32_t def) {
    // A value that cannot be read as a number gives the default. One bad field in a reply then
    // costs that field alone and not the rest of the update.
    try {
        return ContentRequests::Int(o, key, def);
    } catch (const std::exception&) {
        return def;
    }
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type112, "listitem/ListItem_EventPackage_Type112", BuildBingoPanel);

// Returns the message key for why a draw is refused, or an empty string when it is allowed. For
// the second draw the price is also the number of cells that must still be closed. With a price2
// of 5, 3 closed cells are refused for want of cells, and 10 closed cells with 4 coins for want of
// coins.
std::string UIListItem_EventPackage_Type112::DrawRefusal(int32_t seq, int32_t closedCells, int64_t coins, int32_t price1,
                                                         int32_t price2) {
    // A full card is tested first, so a finished board is named as such even when the player also
    // lacks coins.
    if (closedCells == 0) return "Txt_Completed_Bingo";
    if (seq == 2 && closedCells < price2) return "Txt_Sys_Bingo_Four_Error";
    if (coins < (seq == 2 ? price2 : price1)) return "Txt_Sys_Bingo_Ball_Error";
    return {};
}

// Finds the first step that is reached and not yet received, counted from 1; 0 means none.
// received is a gauge quantity, not a number of steps. With steps of 10, 20 and 30, a gauge of 25
// and 10 received, the answer is 2.
int32_t UIListItem_EventPackage_Type112::ClaimableGaugeStep(const std::vector<int32_t>& quantities, int32_t gauge,
                                                              int32_t received) {
    for (size_t i = 0; i < quantities.size(); ++i)
        if (received < quantities[i] && gauge >= quantities[i]) return static_cast<int32_t>(i) + 1;
    return 0;
}

int32_t UIListItem_EventPackage_Type112::OpenCells() const {
    return static_cast<int32_t>(std::count(open_.begin(), open_.end(), 1));
}

// Clears the open marks and asks for the card; nothing is drawn yet. The reply arrives in
// InitBingoEvents, which fills the board and sets loaded_, the flag Draw insists on.
void UIListItem_EventPackage_Type112::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    seasonId = info && info->Data ? info->Data->Target : 0;
    open_.assign(kCells, 0);
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBingoInfo(*m, seasonId);
}

void UIListItem_EventPackage_Type112::InitBingoEvents(const SocketJSONObject::Ptr& data) {
    const qoDB::UserBingoEventInfo card(data);
    // A card for another season is dropped, so a late reply cannot overwrite this panel's board.
    if (card.seasonId != seasonId) return;
    loaded_ = true;
    stageId_ = card.stageId;
    gauge_ = card.gauge;
    reward_ = card.reward;
    lines_ = card.lines.value_or(std::vector<int32_t>{});
    // Both lists are reset to full size first. Cells the card does not mention then stay closed
    // with ball number 0, and InitBingoPanel falls back on the position for them.
    open_.assign(kCells, 0);
    ballSeq_.assign(kCells, 0);
    if (card.slots)
        for (const auto& s : *card.slots)
            if (s && s->pos >= 1 && s->pos <= kCells) {
                // Positions count from 1 in the card and from 0 in the lists. Position 1 to kCells
                // has been checked above, which keeps the index inside.
                open_[static_cast<size_t>(s->pos - 1)] = static_cast<int32_t>(s->open) == 1;
                ballSeq_[static_cast<size_t>(s->pos - 1)] = s->seq;
            }
    coins_ = card.ecInfoList.empty() || !card.ecInfoList.front()
                 ? 0
                 : static_cast<int64_t>(card.ecInfoList.front()->freeAmount) + card.ecInfoList.front()->paidAmount;
    // From here on the stored state is complete and the screen is drawn from it. The panel is
    // built after the lines and open cells are in place, since it reads both.
    SetLocalNotiUpdate();
    const auto stage = BingoDatabase::I().GetBingoStageTypeData(seasonId, stageId_);
    SetText(uStage, stage && stage->stageType == 1
                        ? qoLocalization::Get("Txt_Popup_Bingo_Title_Bonus")
                        : qoLocalization::FormatOrText(qoLocalization::Get("Txt_Ui_Bingo_Stage_Number"), stageId_));
    InitEventCurrencyInfoSetting();
    SetCurrencyAndSeqBtnState();
    InitBingoPanel();
    for (const auto& fx : obj_CompleteLineEffect) Show(fx, false);
    SetNextButtonState();
    SetBingoGauge();
}

// Applies a reply to the card on screen without rebuilding it, so the effects play on the cells
// that are already there. The stored state changes first; the counters, buttons and gauge are then
// redrawn from it.
void UIListItem_EventPackage_Type112::UpdateBingoEventInfo(const SocketJSONObject::Ptr& arg) {
    ++draws_;
    bool given = false;  // cells or lines: a draw; neither: a gauge claim
    if (SocketJSONObject::Ptr cellsArg = ContentRequests::Opt(arg, "cells"); cellsArg && cellsArg->IsArray())
        for (const auto& c : cellsArg->list()) {
            given = true;
            const int32_t pos = BingoInt(c, "pos", 0);
            if (pos < 1 || pos > kCells) continue;
            open_[static_cast<size_t>(pos - 1)] = BingoInt(c, "open", 0) == 1;
            // The open mark is stored by position but the cell is found by its ball number,
            // because defaultBingoDict is keyed by ball. A ball without a cell just plays no
            // effect.
            const auto cell = defaultBingoDict.find(BingoInt(c, "seq", 0));
            if (cell != defaultBingoDict.end() && cell->second) cell->second->PlayEffect();
        }
    if (SocketJSONObject::Ptr linesArg = ContentRequests::Opt(arg, "lines"); linesArg && linesArg->IsArray())
        for (const auto& l : linesArg->list()) {
            given = true;
            // The list holds bare numbers, while BingoInt reads a named field. Wrapping the number
            // in an object lets it use the same guarded reading.
            auto holder = SocketJSONObject::obj();
            holder->AddField("line", l);
            const int32_t n = BingoInt(holder, "line", 0);
            // A line already known is skipped, so a repeated one is not counted twice towards the
            // next stage and does not play its effect again.
            if (std::find(lines_.begin(), lines_.end(), n) != lines_.end()) continue;
            lines_.push_back(n);
            // A line past the marks is kept without one.
            if (n < 1) continue;
            const size_t at = static_cast<size_t>(n - 1);
            if (at < obj_CompleteLine.size()) Show(obj_CompleteLine[at], true);
            if (at < obj_CompleteLineEffect.size()) Show(obj_CompleteLineEffect[at], true);
            const auto cell = competeBingoDict.find(n);
            if (cell != competeBingoDict.end() && cell->second) cell->second->PlayEffect();
        }
    const int32_t gauge = BingoInt(arg, "gauge", -1);
    const int32_t reward = BingoInt(arg, "reward", -1);
    // The default of -1 marks a missing value. The two are taken over together or not at all, so
    // the gauge is never compared with a received amount from a different reply.
    if (gauge >= 0 && reward >= 0) {
        gauge_ = gauge;
        reward_ = reward;
    }
    if (SocketJSONObject::Ptr data = ContentRequests::Opt(arg, "data"))
        if (SocketJSONObject::Ptr coin = ContentRequests::Opt(data, "coin"); coin && coin->IsObject())
            coins_ = static_cast<int64_t>(BingoInt(coin, "freeAmount", 0)) + BingoInt(coin, "paidAmount", 0);
    SetLocalNotiUpdate();
    SetCurrencyAndSeqBtnState();
    SetBingoGauge();
    // A draw's effects play out before its follow-up; a gauge claim brings its result popup at once.
    SocketJSONObject::Ptr data = ContentRequests::Opt(arg, "data");
    SocketJSONObject::Ptr rewards = data ? ContentRequests::Opt(data, "rewards") : nullptr;
    if (given) {
        // The next-stage button is settled after the wait, when the line effects have been seen. A
        // claim has no board effects and skips the wait.
        StartCoroutine(EffectNextResult(rewards));
        return;
    }
    NextWaitFunc(rewards, false);
}

// Holds its own copy of the rewards pointer, because UpdateBingoEventInfo has returned long before
// the wait ends.
engine::Routine UIListItem_EventPackage_Type112::EffectNextResult(SocketJSONObject::Ptr rewards) {
    co_await engine::WaitForSeconds{waitEffectTime};
    NextWaitFunc(rewards, true);
}

void UIListItem_EventPackage_Type112::NextWaitFunc(const SocketJSONObject::Ptr& rewards, bool withEffect) {
    // A draw's rewards were shown on the board itself; a gauge claim's come in the result popup.
    if (!withEffect && rewards) MiniGameKit::ShowRewards(rewards);
    // The last step for draws and claims alike: a draw may have completed the line that opens the
    // next stage, and either may change the events button's red dot.
    SetNextButtonState();
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetEventReddot();
}

void UIListItem_EventPackage_Type112::SetNextButtonState() {
    const auto stage = BingoDatabase::I().GetBingoStageTypeData(seasonId, stageId_);
    // Counts completed lines against the stage's own condition: with a condition of 3, 2 lines
    // keep the greyed button. A stage missing from the table cannot be left.
    const bool next = stage && static_cast<int32_t>(lines_.size()) >= stage->nextCondition;
    Show(btn_NextStage, next);
    Show(btn_NextStageDis, !next);
}

void UIListItem_EventPackage_Type112::SetLocalNotiUpdate() {
    // The lobby's copy of the card, which the events button's red dot reads.
    if (qoTables* t = RPro::LT(); t && t->UserBingoGameClientRightInfos)
        for (const auto& r : *t->UserBingoGameClientRightInfos)
            if (r && r->seasonId == seasonId) {
                // Lines, gauge and received amount are copied into the lobby's record before the
                // dot is refreshed; the other way round the dot would be worked out from the old
                // card.
                r->lines = lines_;
                r->gauge = gauge_;
                r->reward = reward_;
                break;
            }
    if (UIHud_Lobby* hud = UIHud_Lobby::Get()) hud->SetEventReddot();
}

void UIListItem_EventPackage_Type112::InitEventCurrencyInfoSetting() {
    const auto currencies = CollectExchangeDataBase::HasInstance() ? CollectExchangeDataBase::I().GetEventCurrency(seasonId)
                                                                   : std::vector<EventCurrencyData>{};
    if (currencies.empty()) return;  // the template's icon stays
    const std::string sprite = UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, currencies.front().value);
    for (const auto& icon : {spr_Seq1CurrencyGoodsIcon, spr_Seq1CurrencyDisGoodsIcon, spr_Seq2CurrencyGoodsIcon,
                             spr_Seq2CurrencyDisGoodsIcon, spr_CurrentGoodsIcon, gauge_EventCurrencyIcon})
        if (icon) icon->set_spriteName(sprite);
}

void UIListItem_EventPackage_Type112::SetCurrencyAndSeqBtnState() {
    MiniGameKit::SetCoinLabel(uGoodsCnt.get(), coins_);
    SetText(uLines, qoLocalization::Format("Txt_Bingo_Lines", static_cast<int32_t>(lines_.size())));
    // Closed cells are derived from the open ones, so before a card has arrived the whole board
    // counts as closed.
    const int32_t closed = kCells - OpenCells();
    const int32_t price1 = BingoDatabase::I().GetBingoCostData(seasonId, 1).costExpense;
    const int32_t price2 = BingoDatabase::I().GetBingoCostData(seasonId, 2).costExpense;
    for (const auto& l : {label_Seq1CurrencyCount, label_Seq1CurrencyCountDis}) SetText(l, CFunc::T(price1, true));
    for (const auto& l : {label_Seq1ExpenceCount, label_Seq1ExpenceCountDis}) SetText(l, "X" + CFunc::T(price1, true));
    for (const auto& l : {label_Seq2CurrencyCount, label_Seq2CurrencyCountDis}) SetText(l, CFunc::T(price2, true));
    for (const auto& l : {label_Seq2ExpenceCount, label_Seq2ExpenceCountDis}) SetText(l, "X" + CFunc::T(price2, true));
    // Uses the same rule as Draw and DrawDis, so the visible button agrees with what a tap would
    // be told. An empty answer means allowed.
    const bool seq1 = DrawRefusal(1, closed, coins_, price1, price2).empty();
    const bool seq2 = DrawRefusal(2, closed, coins_, price1, price2).empty();
    Show(btn_Seq1, seq1);
    Show(btn_Seq1Dis, !seq1);
    Show(btn_Seq2, seq2);
    Show(btn_Seq2Dis, !seq2);
    Show(obj_CompleteBingo, closed == 0);
}

// Redraws the gauge, its steps and the claim button from gauge_ and reward_. The steps are fetched
// again at each call through the first draw's cost row; a gauge id of 0 or less leaves the list
// empty.
void UIListItem_EventPackage_Type112::SetBingoGauge() {
    gaugeSteps_.clear();
    if (const BingoCostData cost = BingoDatabase::I().GetBingoCostData(seasonId, 1); cost.bingoGaugeId > 0) {
        gaugeSteps_ = BingoDatabase::I().GetBingoGaugeDatas(cost.bingoGaugeId);
        std::stable_sort(gaugeSteps_.begin(), gaugeSteps_.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    }
    std::vector<int32_t> quantities;
    for (const auto& com : RewardComs)
        if (com) com->gameObject()->SetActive(false);
    int32_t most = std::numeric_limits<int32_t>::min();
    for (size_t i = 0; i < gaugeSteps_.size(); ++i) {
        const BingoGaugeData& step = gaugeSteps_[i];
        // Recorded before the icon check, so a step without an icon can still be claimed with the
        // button although it is missing from the row of icons.
        quantities.push_back(step.gaugeQuantity);
        const int32_t idx = step.seq - 1;
        // A step without its icon is left out, of the bar's scale too.
        if (idx < 0 || idx >= static_cast<int32_t>(RewardComs.size()) || !RewardComs[static_cast<size_t>(idx)]) continue;
        EventRewardCom* com = RewardComs[static_cast<size_t>(idx)].get();
        com->gameObject()->SetActive(true);
        // The step's position in gaugeSteps_ goes with the reward, and OnClick_Reward looks
        // com->Index up in that list. The icon is chosen by seq - 1, which can be a different
        // number.
        com->SetReward(EventFirstReward(step.rewardId), static_cast<int32_t>(i));
        SetText(com->label_MissionCount, std::to_string(step.gaugeQuantity));
        com->onClick = [this](EventRewardCom* c) { OnClick_Reward(c); };
        // With steps of 10, 20 and 30, a gauge of 25 and 10 received, the first is complete, the
        // second can be claimed and the third shows no mark. The text then reads 25/30.
        Show(com->obj_RewardNow, gauge_ >= step.gaugeQuantity && reward_ < step.gaugeQuantity);
        Show(com->obj_Complete, reward_ >= step.gaugeQuantity);
        most = std::max(most, step.gaugeQuantity);
    }
    // Without a step the bar stays empty.
    const bool steps = most != std::numeric_limits<int32_t>::min();
    SetText(uGauge, base::CsFormat::Format("{0}/{1}", gauge_, steps ? most : 0));
    if (gaugeBar) gaugeBar->set_value(steps ? EventProgress(gauge_, most) : 0.0f);
    Show(btn_Gauge, ClaimableGaugeStep(quantities, gauge_, reward_) > 0);
}

// Rebuilds the cells and line rewards from the stage's tables and the stored card. Both
// dictionaries are refilled along the way, since the cells they pointed to are removed.
void UIListItem_EventPackage_Type112::InitBingoPanel() {
    const auto stage = BingoDatabase::I().GetBingoStageTypeData(seasonId, stageId_);
    std::vector<DefaultStageData> balls;
    std::vector<BingoLineListData> lineRows;
    if (stage) {
        balls = BingoDatabase::I().GetBingoDefaultStageData(stage->defaultStageId);
        lineRows = BingoDatabase::I().GetBingoLineListData(stage->bingoListId);
    }
    std::stable_sort(balls.begin(), balls.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    std::stable_sort(lineRows.begin(), lineRows.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    // A ball shows the reward of its number; without the player's card the number is the position.
    defaultBingoDict.clear();
    for (size_t i = 0; i < tr_BingoPanel.size(); ++i) {
        // The card may place balls in any order: if position 1 holds ball 17, the cell shows 17
        // and its reward. Without a number from the card, position 1 shows ball 1.
        const int32_t ball = i < ballSeq_.size() && ballSeq_[i] > 0 ? ballSeq_[i] : static_cast<int32_t>(i) + 1;
        int32_t rewardId = 0;
        // The reward belongs to the ball and is searched by seq, not by the cell's position. A
        // ball without a row keeps reward id 0.
        for (const auto& b : balls)
            if (b.seq == ball) {
                rewardId = b.rewardId;
                break;
            }
        if (UIListItem_CollectionEvent_08* cell = NewBingoCell(tr_BingoPanel[i].get())) {
            cell->InitializeDefault(ball, rewardId, i < open_.size() && open_[i]);
            // Keyed by ball number, which is what the draw reply names in its "seq" field.
            defaultBingoDict[ball] = cell;
        }
    }
    competeBingoDict.clear();
    for (size_t i = 0; i < tr_FinalBingoPanel.size(); ++i) {
        const int32_t line = static_cast<int32_t>(i) + 1;
        const bool complete = std::find(lines_.begin(), lines_.end(), line) != lines_.end();
        // A line the stage gives no reward for draws no cell: an empty frame would read as a
        // reward missing.
        if (i >= lineRows.size()) {
            if (GameObject* anchor = tr_FinalBingoPanel[i].get())
                for (int32_t c = anchor->transform()->childCount() - 1; c >= 0; --c)
                    engine::Object::DestroyImmediate(anchor->transform()->GetChild(c)->gameObject());
        } else if (UIListItem_CollectionEvent_08* cell = NewBingoCell(tr_FinalBingoPanel[i].get())) {
            cell->InitializeFin(lineRows[i].rewardId, complete);
            competeBingoDict[line] = cell;
        }
        if (i < obj_CompleteLine.size()) Show(obj_CompleteLine[i], complete);
    }
}

void UIListItem_EventPackage_Type112::OnClick_Reward(EventRewardCom* com) {
    if (!com || com->Index < 0 || com->Index >= static_cast<int32_t>(gaugeSteps_.size())) return;
    const int32_t q = gaugeSteps_[static_cast<size_t>(com->Index)].gaugeQuantity;
    // The same test as the one for the "now" mark. The request carries only the season, so the
    // tapped step is not passed on; in any other state the tap shows the reward's information.
    if (reward_ < q && gauge_ >= q) {
        if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBingoGaugeReward(*m, seasonId);
        return;
    }
    ShowRewardInfo(*com);
}

void UIListItem_EventPackage_Type112::OnClick_CurrencyInfo() {
    const auto currencies = CollectExchangeDataBase::HasInstance() ? CollectExchangeDataBase::I().GetEventCurrency(seasonId)
                                                                   : std::vector<EventCurrencyData>{};
    if (!currencies.empty()) MiniGameKit::ShowCurrencyPlaces(currencies.front().value);
}

void UIListItem_EventPackage_Type112::OnClick_BingoRewardInfo() {
    if (UIBingoRewardListPopup* p = UIBingoRewardListPopup::Inst()) p->Initialize(seasonId);
}

// Sends a draw after four checks: the card has arrived, the event is running, DrawRefusal has no
// objection, and the inventory check lets it through. Cells open only when the reply comes.
void UIListItem_EventPackage_Type112::Draw(int32_t seq) {
    if (!loaded_ || !CheckDate()) return;
    const std::string refusal = DrawRefusal(seq, kCells - OpenCells(), coins_, BingoDatabase::I().GetBingoCostData(seasonId, 1).costExpense,
                                            BingoDatabase::I().GetBingoCostData(seasonId, 2).costExpense);
    if (!refusal.empty()) return WheelToast(refusal.c_str());
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBingoOpenAuto(*m, seasonId, seq);
}

// A disabled draw says why; should the card allow it after all, it is still not sent from here.
void UIListItem_EventPackage_Type112::DrawDis(int32_t seq) {
    const std::string refusal = DrawRefusal(seq, kCells - OpenCells(), coins_, BingoDatabase::I().GetBingoCostData(seasonId, 1).costExpense,
                                            BingoDatabase::I().GetBingoCostData(seasonId, 2).costExpense);
    // The button may be out of date if the state changed after it was drawn. The coin message then
    // stands in, so a tap always gets an answer.
    WheelToast(refusal.empty() ? "Txt_Sys_Bingo_Ball_Error" : refusal.c_str());
}

void UIListItem_EventPackage_Type112::OnClick_Seq1() {
    Draw(1);
}
void UIListItem_EventPackage_Type112::OnClick_Seq1Dis() {
    DrawDis(1);
}
void UIListItem_EventPackage_Type112::OnClick_Seq2() {
    Draw(2);
}
void UIListItem_EventPackage_Type112::OnClick_Seq2Dis() {
    DrawDis(2);
}

void UIListItem_EventPackage_Type112::OnClick_NextStage() {
    const auto stage = BingoDatabase::I().GetBingoStageTypeData(seasonId, stageId_);
    // Checks the lines again at the time of the tap, since the button's state is only as fresh as
    // its last redraw.
    if (!stage || static_cast<int32_t>(lines_.size()) < stage->nextCondition) return WheelToast("Txt_Btn_Next_Bingo_Error");
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBingoNextStage(*m, seasonId);
}

void UIListItem_EventPackage_Type112::OnClick_NextStageDis() {
    WheelToast("Txt_Btn_Next_Bingo_Error");
}

void UIListItem_EventPackage_Type112::OnClick_Gauge() {
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendBingoGaugeReward(*m, seasonId);
}

// ---- the bingo's stage list ------------------------------------------------------------------------------

namespace {

void BuildBingoRewardListPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIBingoRewardListPopup>(root, 760);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 860, 620, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Bingo_Reward_List"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIBingoRewardListPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 400, frame.title.y, 0});
    p->tr_Best = Build::At(Build::Child(root, "tr_Best")->transform(), {0, frame.bodyTop.y - 40, 0})->gameObject();
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {0, frame.bodyTop.y - 120, 0})->gameObject();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIBingoRewardListPopup, BuildBingoRewardListPopup);

// Builds one row of the stage list directly under the parent and fills it. It always returns a
// row, so Initialize uses the result without a check.
UIListItem_BingoRewardList* UIListItem_BingoRewardList::Make(GameObject& parent, const BingoStageTypeData& row) {
    GameObject* go = Build::Child(&parent, "ListItem_BingoRewardList");
    auto* r = LobbyUi::RowRoot<UIListItem_BingoRewardList>(*go);
    r->obj_Normal = Build::Sprite(go, "obj_Normal", "listitem_bg", 800, 64, 0)->gameObject();  // under the row's own texts
    r->obj_Best = Hidden(Build::Sprite(go, "obj_Best", "listitem_best", 800, 64, 0)->gameObject());
    r->label_Title = Build::At(Build::Label(go, "label_Title", "", 16), {-320, 0, 0});
    r->grid_Reward = Build::At(Build::Child(go, "grid_Reward")->transform(), {-200, 0, 0})->gameObject();
    // A fixed set of icons is made once and kept hidden. SetInfo turns on as many as the stage
    // needs, and rewards beyond kIcons are not shown.
    for (int32_t i = 0; i < kIcons; ++i) {
        EventRewardCom* com = EventRewardCom::MakeIn(r->grid_Reward.get(), "Reward_" + std::to_string(i));
        com->transform()->set_localPosition({45.0f * static_cast<float>(i), 0, 0});
        com->transform()->set_localScale({0.45f, 0.45f, 1});
        com->gameObject()->SetActive(false);
        r->listItems.emplace_back(com);
    }
    // Comes last, because SetInfo writes into the title, the backgrounds and the icons made above.
    r->SetInfo(row);
    return r;
}

std::string UIListItem_BingoRewardList::TitleOf(const BingoStageTypeData& row) {
    return row.stageType == 1 ? qoLocalization::Get("Txt_Popup_Bingo_Title_Bonus")
                              : qoLocalization::FormatOrText(qoLocalization::Get("Txt_Ui_Bingo_Stage_Number"), row.stageId);
}

void UIListItem_BingoRewardList::SetInfo(const BingoStageTypeData& row) {
    // The two backgrounds answer to the colours 0 and 1; a row of any other colour shows neither.
    Show(obj_Normal, row.stageColor == 0);
    Show(obj_Best, row.stageColor == 1);
    SetText(label_Title, TitleOf(row));
    auto lineRows = BingoDatabase::I().GetBingoLineListData(row.bingoListId);
    std::stable_sort(lineRows.begin(), lineRows.end(), [](const auto& a, const auto& b) { return a.seq < b.seq; });
    for (const auto& com : listItems)
        if (com) com->gameObject()->SetActive(false);
    size_t slot = 0;
    for (const auto& line : lineRows) {
        if (slot >= listItems.size()) break;
        auto item = EventFirstReward(line.rewardId);
        // A line without a reward uses up no icon. If the second of three lines has none, the
        // first and third take icons 0 and 1 and leave no hole in the row.
        if (!item) continue;
        if (listItems[slot]) {
            listItems[slot]->gameObject()->SetActive(true);
            listItems[slot]->SetReward(item, static_cast<int32_t>(slot));
        }
        ++slot;
    }
}

// Splits the stages into the one for the top of the popup and the list under it. The normal stage
// with the highest id becomes last; the other normal stages and the bonus stages are listed by id.
// Normal stages 1, 2, 3 and a bonus stage 4 give 3 on top and 1, 2, 4 below. Without normal stages
// last stays empty.
void UIBingoRewardListPopup::Order(const std::vector<BingoStageTypeData>& normal, std::vector<BingoStageTypeData> bonus,
                                   std::vector<BingoStageTypeData>& listed, std::optional<BingoStageTypeData>& last) {
    listed.clear();
    last.reset();
    for (const auto& r : normal)
        if (!last || r.stageId > last->stageId) last = r;
    for (const auto& r : normal)
        if (!last || r.stageId != last->stageId) listed.push_back(r);
    listed.insert(listed.end(), bonus.begin(), bonus.end());
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.stageId < b.stageId; });
}

void UIBingoRewardListPopup::Initialize(int32_t seasonId) {
    for (const auto& row : rows)
        if (row) engine::Object::Destroy(row->gameObject());
    // The references are dropped at once although the objects go at the frame's end, so the new
    // rows are not mixed with the old in the list.
    rows.clear();
    if (bestRow) engine::Object::Destroy(bestRow->gameObject());
    bestRow = nullptr;
    // Types 0 and 1 are the normal and the bonus stages, the same 1 that TitleOf gives the bonus
    // title.
    Order(BingoDatabase::I().GetBingoStageTypeDatas(seasonId, 0), BingoDatabase::I().GetBingoStageTypeDatas(seasonId, 1), stageDatas,
          lastStageData);
    for (size_t i = 0; i < stageDatas.size(); ++i) {
        UIListItem_BingoRewardList* row = UIListItem_BingoRewardList::Make(*uGrid, stageDatas[i]);
        // Rows are 64 high and placed 70 apart downwards, which leaves a gap of 6.
        row->transform()->set_localPosition({0, -70.0f * static_cast<float>(i), 0});
        rows.emplace_back(row);
    }
    if (lastStageData && tr_Best) bestRow = UIListItem_BingoRewardList::Make(*tr_Best, *lastStageData);
}

void UIBingoRewardListPopup::OnStartAfter() {
    IsFullScreenPopup = true;
}

void UIBingoRewardListPopup::OnDestroyAfter() {
    stageDatas.clear();
    lastStageData.reset();
}

void UIBingoRewardListPopup::OnClick_Exit() {
    // Marks the popup as closed right away; the object itself is removed only at the end of the
    // frame.
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

// ---- the best treasure and the stage list --------------------------------------------------------------

namespace {

std::string TreasureItemText(const ItemData& r) {
    return qoLocalization::GetItemName(r.ItemType, r.ItemID) + " x" + CFunc::T(r.Amount, true);
}

void BuildSelectTreasurePopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UISelectTreasurePopup>(root, 760);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 760, 520, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Select_Treasure"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISelectTreasurePopup::OnClick_Exit, 50, 50, 3), {frame.title.x + 350, frame.title.y, 0});
    p->uGrid = Build::At(Build::Child(root, "uGrid")->transform(), {-270, frame.bodyTop.y - 70, 0})->gameObject();
    p->btn_Select = Hidden(Build::At(Build::Button(root, "btn_Select", qoLocalization::Get("Txt_Select"), p, &UISelectTreasurePopup::OnClick_Select,
                                                   180, 56, 3),
                                     {0, frame.buttons.y, 0})->gameObject());
    // Just a picture with no click handler, so a tap before a treasure is picked sends nothing.
    // UpdateButton swaps it with the real button at the same place.
    p->btn_Select_Dis = Build::At(Build::Sprite(root, "btn_Select_Dis", "btn_disabled", 180, 56, 3), {0, frame.buttons.y, 0})->gameObject();
    // The closed button says what it would do once a treasure is picked.
    Build::Label(p->btn_Select_Dis.get(), "Label", qoLocalization::Get("Txt_Select"), 20)->set_depth(4);
}

void BuildTreasureListRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_TreasureList>(root);
    row->gNormal = Build::Sprite(root, "gNormal", "listitem_bg", 700, 64, 0)->gameObject();
    row->gBest = Hidden(Build::Sprite(root, "gBest", "listitem_best", 700, 64, 0)->gameObject());
    row->uTitle = Build::At(Build::Label(root, "uTitle", "", 16), {-250, 0, 0});
    // The treasures' icons, small, in one line.
    row->gGrid = Build::At(Build::Grid(root, "gGrid", 110, 110), {-100, 0, 0});
    row->gGrid->transform()->set_localScale({0.5f, 0.5f, 1});
}

void BuildTreasureListPopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UITreasureListPopup>(root, 760);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 800, 600, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Treasure_Stage_List"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UITreasureListPopup::OnClick_Exit, 50, 50, 3), {frame.title.x + 370, frame.title.y, 0});
    // The header is one more row of the list's own template, so SetBestStage can fill it through
    // the same component as the rows below.
    GameObject* best = engine::Templates::Instantiate(UIListItem_TreasureList::kTemplate, root.transform());
    if (best) {
        best->set_name("gBestStage");
        best->transform()->set_localPosition({0, frame.bodyTop.y - 40, 0});
        p->gBestStage = best;
    }
    // The stages scroll under the header (their panel just above the popup's 760, on its window);
    // the one a drag leaves in the middle picks the header's stage.
    auto* view = Build::At(Build::ScrollView(root, "uView", 720, 350, engine::ui::UIScrollView::Movement::Vertical, 761),
                           {0, frame.bodyTop.y - 280, 0});
    engine::ui::UIGrid* grid = Build::Grid(view, "uGrid", 700, 70, 1);
    p->uGrid = grid->gameObject();
    // Placed on the grid object itself, whose children are the stage rows; Initialize attaches the
    // handler that is told which row is centred.
    p->uCenter = grid->gameObject()->AddComponent<UICenterOnChild>();
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISelectTreasurePopup, BuildSelectTreasurePopup);
TOV_UI_POPUP_TEMPLATE(UITreasureListPopup, BuildTreasureListPopup);
TOV_UI_BUILTIN_TEMPLATE(ListItem_TreasureList, UIListItem_TreasureList::kTemplate, BuildTreasureListRow);
TOV_CONTENT_SCREEN("UISelectTreasurePopup", [] { return UISelectTreasurePopup::GetActive(); });
// The popup closes on this reply. If the player has closed it in the meantime nothing is done, and
// no new popup is made just to be closed.
TOV_CONTENT_CALL("UISelectTreasurePopup.SelectBestItemAfter", [](const SocketJSONObject::Ptr&) {
    if (UISelectTreasurePopup::GetActive())
        if (UISelectTreasurePopup* p = UISelectTreasurePopup::GetInst()) p->SelectBestItemAfter();
});

void UIListItem_EventPackage_Type106::OnClick_SelectTreasure() {
    if (!eInfo) return;
    // Hands over the record's stage, so the popup lists the treasures of the stage being played.
    if (UISelectTreasurePopup* p = UISelectTreasurePopup::Inst()) p->Initialize(seasonId, eInfo->stageId);
}

void UIListItem_EventPackage_Type106::OnClick_Stage() {
    if (UITreasureListPopup* p = UITreasureListPopup::Inst()) p->Initialize(seasonId);
}

void UISelectTreasurePopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// Fills the popup for a stage and can be called again. The choice is dropped first, so the select
// button is closed before any early return below.
void UISelectTreasurePopup::Initialize(int32_t season, int32_t nStage) {
    selectIndex = -1;
    UpdateButton();
    seasonId = season;
    items.clear();
    for (const auto& row : uItems)
        if (row) engine::Object::Destroy(row.get());
    uItems.clear();
    // Without the tables the popup stays open but empty, with the select button closed.
    if (!TreasureHuntDataBase::HasInstance() || !ItemDataBase::HasInstance()) return;
    const auto stage = TreasureHuntDataBase::I().GetTreasureHuntStageData(nStage);
    const auto list = stage ? TreasureHuntDataBase::I().GetTreasureData(stage->treasureListId) : std::nullopt;
    if (list) items = ItemDataBase::I().GetItemData(list->rewardId);
    for (size_t i = 0; i < items.size(); ++i) {
        // The number at the end of the name is the row's index into items. TreasureRowIndex reads
        // it back at a tap, so the name's form must be kept.
        auto* b = Build::Button(uGrid.get(), "Item_" + std::to_string(i), TreasureItemText(items[i]), this,
                                &UISelectTreasurePopup::OnClick_SelectItem, 170, 90, 3);
        // Three to a line: item 4 is the second in the second line, at (180, -100).
        b->transform()->set_localPosition({180.0f * static_cast<float>(i % 3), -100.0f * static_cast<float>(i / 3), 0});
        Hidden(Build::Sprite(b->gameObject(), "obj_SelectBoxMark", "select_frame", 170, 90, 4)->gameObject());
        CheckAdd(b->gameObject());
    }
}

namespace {
// A treasure row's index is the number its name ends with.
int32_t TreasureRowIndex(const GameObject* row) {
    if (!row) return -1;
    const std::string& name = row->name();
    // Reads the digits after the last underscore: "Item_12" gives 12. A name without an underscore
    // or without a number there gives -1, which the popup also uses for no choice.
    const size_t at = name.rfind('_');
    if (at == std::string::npos) return -1;
    try {
        return std::stoi(name.substr(at + 1));
    } catch (const std::exception&) {
        return -1;
    }
}
}  // namespace

void UISelectTreasurePopup::CheckAdd(GameObject* row) {
    const int32_t index = TreasureRowIndex(row);
    // An index that is already listed is not added again, so one number stands for one row when
    // the marks are set.
    for (const auto& r : uItems)
        if (r && TreasureRowIndex(r.get()) == index) return;
    uItems.emplace_back(row);
}

void UISelectTreasurePopup::OnClick_SelectItem(GameObject* pressed) {
    // Has to be set before the next two calls: both read selectIndex, and SelectTrueFalse ignores
    // the row it is given.
    selectIndex = TreasureRowIndex(pressed);
    SelectTrueFalse(pressed);
    UpdateButton();
}

// Moves the mark to the chosen row and rebuilds SelectItem from it. Starting from an empty
// SelectItem means that an index outside items leaves nothing selected, and OnClick_Select then
// sends nothing.
void UISelectTreasurePopup::SelectTrueFalse(GameObject*) {
    SelectItem.reset();
    for (const auto& row : uItems) {
        if (!row) continue;
        const int32_t index = TreasureRowIndex(row.get());
        const bool marked = index == selectIndex;
        if (engine::Transform* mark = row->transform()->Find("obj_SelectBoxMark")) mark->gameObject()->SetActive(marked);
        if (marked && index >= 0 && index < static_cast<int32_t>(items.size())) {
            const ItemData& d = items[static_cast<size_t>(index)];
            SelectItem = std::make_shared<qoDB::ItemInfo>();
            SelectItem->ItemType = d.ItemType;
            SelectItem->ItemID = d.ItemID;
            SelectItem->FreeAmount = d.Amount;
            // Equipment also needs its own record, with the table row's ID beside the equipment
            // id.
            if (d.ItemType == EUtil::ItemType::EquipItem) {
                SelectItem->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
                SelectItem->EquipmentItem->EquipmentID = d.ItemID;
                SelectItem->EquipmentItem->ID = d.ID;
            }
        }
    }
}

void UISelectTreasurePopup::UpdateButton() {
    Show(btn_Select.get(), selectIndex != -1);
    Show(btn_Select_Dis.get(), selectIndex == -1);
}

void UISelectTreasurePopup::OnClick_Select() {
    if (!SelectItem || selectIndex < 0 || selectIndex >= static_cast<int32_t>(items.size())) return;
    // The position of the chosen treasure in the stage's list.
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendSetReward(*m, seasonId, selectIndex);
}

void UISelectTreasurePopup::SelectBestItemAfter() {
    // The popup is closed by the reply and not by the tap, so it stays in view while the request
    // is under way.
    OnClick_Exit();
}

void UISelectTreasurePopup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

void UITreasureListPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// Fills the list for a season. The header starts with the season's last normal stage and later
// follows the row the player scrolls to the middle.
void UITreasureListPopup::Initialize(int32_t season) {
    for (const auto& row : rows)
        if (row) engine::Object::Destroy(row->gameObject());
    rows.clear();
    if (!TreasureHuntDataBase::HasInstance()) return;
    const TreasureHuntDataBase& db = TreasureHuntDataBase::I();
    // Set before SetBestStage is called, because that searches the stages by this season id.
    seasonId = season;
    if (const auto last = db.GetLastTreasureHuntStageData(1, season)) {
        nFirstBestStage = last->stageId;
        SetBestStage(last->stageId);
    }
    // The season's stages but its last row (the bonus stage).
    const int32_t count = db.GetTreasureHuntStageCnt(season);
    int32_t shown = 0;
    // The table is held for the walk: the list it hands out may be its only owner.
    const auto heldTreasureHuntStageTypeDatabase = db.TreasureHuntStageTypeDatabase();
    for (const auto& stage : *heldTreasureHuntStageTypeDatabase) {
        // The table holds the stages of other seasons too, and these are passed over. Once count
        // rows are shown the rest of the season is left out as well.
        if (stage.id != season || shown >= count || !uGrid) continue;
        GameObject* go = engine::Templates::Instantiate(UIListItem_TreasureList::kTemplate, uGrid->transform());
        auto* row = go ? go->GetComponent<UIListItem_TreasureList>() : nullptr;
        if (!row) break;
        go->set_name("ListItem_TreasureList_" + std::to_string(shown));
        row->Init(shown, stage);
        rows.emplace_back(row);
        ++shown;
    }
    if (auto* grid = uGrid ? uGrid->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
    // The handler may be called after the popup has gone. It therefore holds a Ref and asks it for
    // the popup at each call, instead of capturing this.
    engine::Ref<UITreasureListPopup> self(this);
    if (UICenterOnChild* center = uCenter.get())
        center->onCenter = [self](GameObject* row) {
            if (UITreasureListPopup* p = self.get()) p->OnCenterEvent(row);
        };
}

void UITreasureListPopup::OnCenterEvent(GameObject* centeredObject) {
    auto* row = centeredObject ? centeredObject->GetComponent<UIListItem_TreasureList>() : nullptr;
    if (!row) return;
    // Each block of ten stages is headed by its last one: 1-8 by 10, 9-18 by 20 ... 89-98 by 100.
    const int32_t n = row->nStage;
    if (n >= 1 && n <= 8) SetBestStage(10);
    else if (n >= 9 && n <= 98) SetBestStage(((n - 9) / 10 + 2) * 10);
}

// Shows a stage in the header row, whose component is fetched once and then kept. A stage number
// the season does not have leaves the header unchanged.
void UITreasureListPopup::SetBestStage(int32_t stage) {
    if (!ut && gBestStage) ut = gBestStage->GetComponent<UIListItem_TreasureList>();
    if (!ut || !TreasureHuntDataBase::HasInstance()) return;
    const auto held = TreasureHuntDataBase::I().TreasureHuntStageTypeDatabase();
    if (!held) return;
    for (const auto& row : *held)
        if (row.id == seasonId && row.stageId == stage) {
            ut->BestInit(row);
            return;
        }
}

// ---- a stage of the list ----------------------------------------------------------------------------

void UIListItem_TreasureList::SetTitle(const TreasureHuntStageType& row) {
    // Keeps the row's data for SetRewards, which reads the treasure list from it. SetTitle
    // therefore has to come first, in Init as in BestInit.
    tData = row;
    nStage = row.stageId;
    SetText(uTitle.get(), qoLocalization::FormatOrText(qoLocalization::Get("Txt_Popup_Stage_Number"), row.stageId));
}

void UIListItem_TreasureList::SetRewards() {
    // Without stored data or the table the icons are left as they are, not cleared.
    if (!tData || !TreasureHuntDataBase::HasInstance()) return;
    if (const auto list = TreasureHuntDataBase::I().GetTreasureData(tData->treasureListId))
        UICommon::SetReward(gGrid.get(), list->rewardId, false, false, false);
}

void UIListItem_TreasureList::Init(int32_t, const TreasureHuntStageType& row) {
    SetTitle(row);
    SetRewards();
    // Any colour other than 0 takes the best background, so exactly one of the two is shown.
    Show(gBest.get(), row.stageColor != 0);
    Show(gNormal.get(), row.stageColor == 0);
}

// Puts the stage into the header row, with the best background whatever its colour. The title
// changes at once and the icons at the end of the frame.
void UIListItem_TreasureList::BestInit(const TreasureHuntStageType& row) {
    SetTitle(row);
    Show(gBest.get(), true);
    Show(gNormal.get(), false);
    StartCoroutine(BestInitDetail());
}

engine::Routine UIListItem_TreasureList::BestInitDetail() {
    co_await engine::WaitForEndOfFrame{};
    // Reads the stored stage after the wait, so if BestInit was called twice in one frame both
    // runs fill in the later stage.
    SetRewards();
}

void UITreasureListPopup::OnClick_Exit() {
    SetActive(false);
    engine::Object::Destroy(gameObject());
}
