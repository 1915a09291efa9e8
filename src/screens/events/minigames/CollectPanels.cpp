// The collect event panels (100, 105), the exchange shop panel (101) with its count popup, and
// what the coin panels share.
#include <algorithm>
#include <limits>
#include <optional>
#include <random>
#include <type_traits>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/CFunc_LinkFlags.h"
#include "data/CollectExchangeDataBase.h"
#include "data/qoLocalization.h"
#include "state/CFunc_Items.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITweener.h"
#include "net/ExchangeEventRequests.h"
#include "net/SocketRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/events/EventPanelFrame.h"
#include "screens/events/EventPanels.h"
#include "screens/events/minigames/MiniGamePanels.h"
#include "screens/guild/GuildUi.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/UIGetPlaceInfoPopup.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/lobby/LobbyEffects.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/lobby/UIHud_Lobby.h"
#include "screens/pve/UIDispatch.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "state/RPro.h"
#include "state/qoTables.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"
#include "ui/widgets/SliderBtnComponent.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;

// ---- shared -----------------------------------------------------------------------------------------

namespace {

// The replaceable source of random numbers, empty until SetRandomForTests fills it. Being a local
// static, it is built on first use, so callers need not care about start-up order.
std::function<double()>& RandomUnit() {
    static std::function<double()> f;
    return f;
}

// Gives one draw that RandomInt and RandomFloat scale to their range. A source set through
// SetRandomForTests wins; otherwise a generator seeded once, at the first such draw, gives an even
// spread from 0.0 up to but not including 1.0. What a replaced source returns is not checked here.
double Unit() {
    if (RandomUnit()) return RandomUnit()();
    static std::mt19937 gen{std::random_device{}()};
    return std::uniform_real_distribution<double>(0.0, 1.0)(gen);
}

// Declared ahead of its body because FillList below needs it, while the body sits with the panels'
// own helpers further down.
void ClearCollectGrid(GameObject* parent);

}  // namespace

namespace MiniGameKit {

// Builds the scrolling list with rows rowHeight apart, and passes grid on so that the caller's
// reference can be filled. The result may be null, which FillList accepts.
UIScrollView3* ExchangeList(GameObject& root, int32_t rowHeight, engine::Ref<GameObject>* grid) {
    // Above the events screen's own panel, as the road map's view.
    UIScrollView3* list = GuildUi::RecyclingList(&root, "uView", "uGrid", {0, -45, 0}, 820, 380, static_cast<float>(rowHeight), 721, grid);
    if (list) list->Springer = list->gameObject()->AddComponent<engine::ui::SpringPanel>();
    return list;
}

// Replaces the list's contents: old rows go first, then the list is set up for count rows, and
// last it is moved to row first. The move has to follow Initialize, since it refers to the new
// rows. The index is passed on unchecked, and onUpdate is moved away, so it must not be used after
// that line.
void FillList(UIScrollView3* list, int32_t count, int32_t first, UIScrollView3::ItemUpdateHandler onUpdate) {
    if (!list) return;
    // The rows of the last fill stay drawn until the new ones replace them.
    if (engine::ui::UIGrid* g = list->grid.get()) ClearCollectGrid(g->gameObject());
    list->Initialize(count, std::move(onUpdate));
    list->FirstOnChild(first);
}

// Asks whether the events screen is active before fetching its instance, so callers get null while
// it is closed and have to test for it.
UIEvent* OpenEvents() {
    return UIEvent::GetActive() ? UIEvent::GetInst() : nullptr;
}

SocketManager* Socket() {
    return LobbyNavigation::Socket();
}

// The player's holding of one currency, free and paid together: 30 free and 20 paid give 50. The
// free part is widened to 64 bits before the addition, so the sum is made in 64 bits. Null entries
// are skipped, the first entry of the currency decides, and a currency not in the list counts as
// 0.
int64_t Coin(const qoDB::EventCoinList& coins, int32_t currencyId) {
    for (const auto& c : coins)
        if (c && static_cast<int32_t>(c->cType) == currencyId) return static_cast<int64_t>(c->freeAmount) + c->paidAmount;
    return 0;
}

// Writes the amount and colours it red when nothing is held. White is set explicitly as well, so a
// label that was red turns back once coins arrive.
void SetCoinLabel(engine::ui::UILabel* label, int64_t amount) {
    if (!label) return;
    label->set_text(CFunc::T(amount, true));
    label->set_color(amount < 1 ? engine::Color::red() : engine::Color::white());
}

// The popup is switched on before its instance is asked for, and the instance is still tested for
// null before it is filled.
void ShowCurrencyPlaces(int32_t currencyId) {
    UIGetPlaceInfoPopup::SetActive(true);
    if (UIGetPlaceInfoPopup* p = UIGetPlaceInfoPopup::GetInst())
        p->Initialize(static_cast<int32_t>(EUtil::ItemType::Currency), currencyId);
}

// The popup takes an item, so a temporary one is made with its type and ID alone; its other fields
// keep their defaults.
void ShowCurrencyInfo(int32_t currencyId) {
    auto item = std::make_shared<qoDB::ItemInfo>();
    item->ItemType = EUtil::ItemType::Currency;
    item->ItemID = currencyId;
    UIGoodsInfoPopup::Open(item);
}

// A list that cannot be read is treated like an empty one: nothing opens. The rewards go to the
// hook set in SocketRequestHooks, and without a hook the call ends quietly.
void ShowRewards(const SocketJSONObject::Ptr& list) {
    const auto rewards = qoDB::InGameReward::GetInGameRewards(list).value_or(std::vector<std::shared_ptr<qoDB::InGameReward>>{});
    if (rewards.empty()) return;
    if (const auto& h = SocketRequestHooks::Get().openStoreResultRewards) h(rewards);
}

// Draws a whole number with both ends included. For 0 to 2 the span is 3, so a draw of 0.5 gives
// 1.5, cut to 1, and 0.99 gives 2.97, cut to 2. An empty or reversed range returns lo without
// using up a draw. The span is worked out in 32 bits, so hi - lo + 1 has to fit there.
int32_t RandomInt(int32_t lo, int32_t hi) {
    if (hi <= lo) return lo;
    const double u = Unit();
    const int32_t span = hi - lo + 1;
    // The cap matters for a draw of exactly 1.0, which a replaced source may return: with a span
    // of 3 it would give 3, one past the end, and is held at 2.
    return lo + std::min(span - 1, static_cast<int32_t>(u * span));
}

// Scales one draw linearly over the range: from 2 to 4, a draw of 0.25 gives 2.5.
float RandomFloat(float lo, float hi) {
    return lo + static_cast<float>(Unit()) * (hi - lo);
}

// The source stays in force for both random functions until it is set again. Passing an empty
// function brings back the built-in generator, because Unit tests for emptiness at each draw.
void SetRandomForTests(std::function<double()> unit) {
    RandomUnit() = std::move(unit);
}

}  // namespace MiniGameKit

namespace {

// Takes a localization key, not finished text; the lookup happens here.
void CollectToast(const char* key) {
    SocketRequestsDetail::Toast(qoLocalization::Get(key));
}

// Removes the children at once instead of later, so a rebuild right after starts from an empty
// parent. It walks from the last child to the first, so that the indexes still to be visited stay
// valid as children drop out.
void ClearCollectGrid(GameObject* parent) {
    if (!parent) return;
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
}

// The first reward of a group in its icon, without a name; the icon hides without a reward.
void ShowFirstReward(UIListItem_Item* icon, int32_t rewardGroupId) {
    if (!icon) return;
    // The reward is looked up first because its presence decides both whether the icon shows and
    // whether there is anything to fill it with.
    const auto reward = EventFirstReward(rewardGroupId);
    Show(icon->gameObject(), reward != nullptr);
    if (reward) icon->InitInfo(reward, false);
}

// A reward icon sized for a row or a gauge.
UIListItem_Item* SmallRewardIcon(GameObject* parent, const char* name, engine::Vector3 at, float scale) {
    UIListItem_Item* icon = UIListItem_Item::Build(parent->transform(), name);
    icon->transform()->set_localPosition(at);
    icon->transform()->set_localScale({scale, scale, 1});
    return icon;
}

// The stack reward can be claimed: the season collects a stack currency and the player holds
// enough of it. A season without a stack never offers the claim (the server has nothing to give).
bool StackClaimable(const std::optional<ExchangeEventTypeData>& type, const qoDB::EventCoinList& coins) {
    // The test for a positive need is required: with a need of 0, a player holding nothing would
    // pass the last comparison. With a need of 100, a holding of 100 qualifies and 99 does not.
    // The season data is tested first, since the other terms read it.
    return type && type->stackId >= 1 && type->needPointAmount > 0 && MiniGameKit::Coin(coins, type->stackId) >= type->needPointAmount;
}

void SetCurrencySprite(engine::ui::UISprite* sprite, int32_t currencyId) {
    if (sprite) sprite->set_spriteName(UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, currencyId));
}

engine::ui::UISlider* GaugeSlider(GameObject* parent, engine::Vector3 at) {
    return Build::At(UILayout::Gauge(parent, "uSliderGage", 260, 20, 2), at);
}

// A currency's icon that is also its information button.
template <class T, class C>
engine::ui::UISprite* CurrencyButton(GameObject* parent, const char* name, T* owner, void (C::*click)(), engine::Vector3 at,
                                     int32_t size) {
    // The button has no caption, and the sprite returned is the one on the button's own object.
    // Setting a currency's picture later therefore changes the very thing the player taps. The
    // handler's class C is separate from the owner's type T, so a derived row or panel can be
    // bound to a method of its base.
    auto* button = Build::At(Build::Button(parent, name, "", owner, click, size, size, 3), at);
    return button->gameObject()->template GetComponent<engine::ui::UISprite>();
}

// A claim's effect: a glow that fades out once and then goes out by itself.
GameObject* ClaimEffect(GameObject* parent, engine::Vector3 at) {
    // The glow starts hidden and is shown through PlayClaimEffect.
    GameObject* fx = Hidden(Build::At(Build::Sprite(parent, "gVFX_GetStackPoint", "fx_Glow", 360, 80, 6), at)->gameObject());
    auto* fade = fx->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 1.0f;
    fade->to = 0.0f;
    fade->duration = 0.8f;
    // Kept off while the template is built, so the fade does not run before a claim asks for it.
    fade->set_enabled(false);
    engine::ui::EventDelegate::Add(fade->onFinished, engine::ui::EventDelegate(fx, [fx] { fx->SetActive(false); }));
    return fx;
}

// Plays a claim's effect from its start, also when the last play has not ended yet.
void PlayClaimEffect(GameObject* fx) {
    // The type 105 template builds no claim effect, so its panel arrives here with null and plays
    // nothing.
    if (!fx) return;
    fx->SetActive(false);
    fx->SetActive(true);
    if (auto* fade = fx->GetComponent<engine::ui::TweenAlpha>()) {
        // The rewind has to come before playing: a fade that has already ended stands at alpha 0,
        // and playing it forward from there would show nothing.
        fade->ResetToBeginning();
        fade->PlayForward();
    }
}

// Keeps the order of the season's currency data. That order is what the panels rely on: entry 0
// feeds the first icon, count and information button, entry 1 the second.
std::vector<int32_t> CurrencyIds(int32_t seasonId) {
    std::vector<int32_t> out;
    for (const auto& c : CollectExchangeDataBase::I().GetEventCurrency(seasonId)) out.push_back(c.value);
    return out;
}

// The panels' information buttons: where the season's n-th currency, or its stack point, is obtained.
void ShowSeasonCurrencyPlaces(int32_t seasonId, size_t n) {
    // The index is tested because a season may have fewer currencies than the panel has buttons;
    // such a tap does nothing.
    const std::vector<int32_t> currencies = CurrencyIds(seasonId);
    if (n < currencies.size()) MiniGameKit::ShowCurrencyPlaces(currencies[n]);
}

// A stackId below 1 stands for a season without a stack currency, in which case there is no place
// to show.
void ShowStackPointPlaces(int32_t seasonId) {
    if (const auto type = CollectExchangeDataBase::I().GetExchangeEventTypeData(seasonId); type && type->stackId >= 1)
        MiniGameKit::ShowCurrencyPlaces(type->stackId);
}

// The grid's cell height. The row's background is drawn 6 lower than this, 64 of 70, which leaves
// a gap between neighbouring rows.
constexpr int32_t kCollectRowHeight = 70;

// One builder serves both collect row types. The click handlers are those of
// UIListItem_CollectionEvent_01, so R has to be that class or derive from it.
template <class R>
void BuildCollectRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<R>(root);
    Build::Sprite(root, "BG", "list_bg", 820, kCollectRowHeight - 6, 0);  // under the row's own texts
    // The number label is built for UIListItem_CollectionEvent_01 itself and left out for the
    // other row type.
    if constexpr (std::is_same_v<R, UIListItem_CollectionEvent_01>) row->uNum = Build::At(Build::Label(root, "uNum", "", 14), {-370, 0, 0});
    row->uTitle = UILayout::FitLabel(Build::At(Build::Label(root, "uTitle", "", 16), {-130, 10, 0}), 380, 22);
    row->uCnt = UILayout::FitLabel(Build::At(Build::Label(root, "uCnt", "", 14), {-130, -16, 0}), 380, 18);
    row->uPoint = UILayout::FitLabel(Build::At(Build::Label(root, "uPoint", "", 16), {160, 0, 0}), 120, 22);
    row->uIcon = CurrencyButton(&root, "btn_ExchangeIcon", row, &UIListItem_CollectionEvent_01::OnClick_ExchangeIcon, {110, 0, 0}, 36);
    // Receive, go, go without a place, and received all sit on the same spot and start hidden.
    // UpdateData has to show no more than one of them, or they would overlap.
    row->ReceiveBtn = Hidden(Build::At(Build::Button(root, "ReceiveBtn", qoLocalization::Get("Txt_Receive"), row,
                                                     &UIListItem_CollectionEvent_01::OnClick_Receive, 130, 46, 3),
                                       {320, 0, 0})
                                 ->gameObject());
    row->MoveBtn = Hidden(Build::At(Build::Button(root, "MoveBtn", qoLocalization::Get("Txt_Go"), row,
                                                  &UIListItem_CollectionEvent_01::OnClick_Move, 130, 46, 3),
                                    {320, 0, 0})
                              ->gameObject());
    // A label in place of a button, so a step that leads nowhere shows the same word but takes no
    // tap.
    row->MoveDisBtn = Hidden(Build::At(Build::Label(root, "MoveDisBtn", qoLocalization::Get("Txt_Go"), 14), {320, 0, 0})
                                 ->gameObject());
    row->CompleteBtn = Hidden(Build::At(Build::Label(root, "CompleteBtn", qoLocalization::Get("Txt_Reward_Received"), 14),
                                        {320, 0, 0})
                                  ->gameObject());
}

// Builds both collect panels. The handlers bound here are written once, on
// UIListItem_EventPackage_Type100, so P has to be that class or derive from it.
template <class P>
void BuildCollectPanel(GameObject& root) {
    auto* p = EventPanelFrame<P>(root);
    p->uGoodsCnt1 = Build::At(Build::Label(root, "uGoodsCnt1", "0", 18), {-300, 170, 0});
    // The second currency's icon and count hang under this object, so SetData can hide both with
    // one call. Gage below does the same for the gauge's slider, text, icon, reward and claim
    // button.
    p->Goods2 = Build::Child(root, "Goods2");
    p->uGoodsCnt2 = Build::At(Build::Label(p->Goods2.get(), "uGoodsCnt2", "0", 18), {-150, 170, 0});
    p->Gage = Build::Child(root, "Gage");
    p->uGoodsIcon1 = CurrencyButton(&root, "btn_Info1", p, &UIListItem_EventPackage_Type100::OnClick_Info1, {-350, 170, 0}, 36);
    p->uGoodsIcon2 = CurrencyButton(p->Goods2.get(), "btn_Info2", p, &UIListItem_EventPackage_Type100::OnClick_Info2, {-200, 170, 0}, 36);
    p->uGageIcon = CurrencyButton(p->Gage.get(), "btn_Info3", p, &UIListItem_EventPackage_Type100::OnClick_Info3, {-35, 170, 0}, 36);
    p->uSliderGage = GaugeSlider(p->Gage.get(), {120, 170, 0});
    p->uStackGageNum = Build::At(Build::Label(p->Gage.get(), "uStackGageNum", "", 14), {120, 146, 0});
    p->uGageItem = SmallRewardIcon(p->Gage.get(), "uGageItem", {290, 170, 0}, 0.55f);
    p->gGageNotice = Hidden(Build::At(Build::Button(p->Gage.get(), "gGageNotice", qoLocalization::Get("Txt_Receive"), p,
                                                    &UIListItem_EventPackage_Type100::OnClick_StackPoint_Reward, 110, 40, 3),
                                      {330, 170, 0})
                                ->gameObject());
    if constexpr (!std::is_same_v<P, UIListItem_EventPackage_Type105>) p->gVFX_GetStackPoint = ClaimEffect(&root, {120, 170, 0});
    // This button and its greyed twin share one position. SetData shows exactly one of them,
    // depending on whether IsCheckAll finds something to claim.
    p->AllReveiveBtn = Build::At(Build::Button(root, "AllReveiveBtn", qoLocalization::Get("Txt_All_Receive"), p,
                                               &UIListItem_EventPackage_Type100::ReceiveAll_OnClick, 170, 50, 3),
                                 {330, -270, 0})
                           ->gameObject();
    // Still a real button though it claims nothing, because a tap on it explains that there is
    // nothing to receive.
    p->AllReveiveDisBtn = Hidden(Build::At(Build::Button(root, "AllReveiveDisBtn", qoLocalization::Get("Txt_All_Receive"), p,
                                                         &UIListItem_EventPackage_Type100::ReceiveAll_Dis_OnClick, 170, 50, 3),
                                           {330, -270, 0})
                                     ->gameObject());
    auto* grid = Build::Grid(root, "uGrid", 820, kCollectRowHeight, 1);
    Build::At(grid, {0, 110, 0});
    // The panel keeps the grid's object, not the component: SettingScrollView needs it as the
    // rows' parent and fetches the component again to lay them out.
    p->uGrid = grid->gameObject();
}

// Used for the row's background and again for the list's row distance in BuildShopPanel, so the
// two stay in step when it changes.
constexpr int32_t kShopRowHeight = 70;

void BuildShopRow(GameObject& root) {
    root.set_layer(engine::ui::Build::kUILayer);
    auto* row = LobbyUi::RowRoot<UIListItem_CollectionEvent_02>(root);
    root.AddComponent<UIScrollView3Item>();  // a row of the panel's recycling list
    Build::Sprite(root, "BG", "list_bg", 820, kShopRowHeight - 6, 0);  // under the row's own texts
    row->uReward = SmallRewardIcon(&root, "uReward", {-340, 0, 0}, 0.6f);
    row->uChangeCnt = UILayout::FitLabel(Build::At(Build::Label(root, "uChangeCnt", "", 14), {-170, 0, 0}), 180, 20);
    // Each cost: its currency's icon (a tap tells about it) and owned / needed.
    row->Goods1 = Build::Child(root, "Goods1");
    row->uGoodsIcon1 = CurrencyButton(row->Goods1.get(), "btn_ExchangeIcon1", row, &UIListItem_CollectionEvent_02::OnClick_ExchangeIcon1,
                                      {-20, 0, 0}, 32);
    row->uGoodsCnt1 = Build::At(Build::Label(row->Goods1.get(), "uGoodsCnt1", "", 14), {40, 0, 0});
    // The plus sign and the second cost start hidden, while the first cost starts visible.
    // UpdateData turns both on for an exchange with two costs and off for one with a single cost.
    row->gPlus = Hidden(Build::At(Build::Label(root, "gPlus", "+", 16), {95, 0, 0})->gameObject());
    row->Goods2 = Hidden(Build::Child(root, "Goods2"));
    row->uGoodsIcon2 = CurrencyButton(row->Goods2.get(), "btn_ExchangeIcon2", row, &UIListItem_CollectionEvent_02::OnClick_ExchangeIcon2,
                                      {130, 0, 0}, 32);
    row->uGoodsCnt2 = Build::At(Build::Label(row->Goods2.get(), "uGoodsCnt2", "", 14), {190, 0, 0});
    // Builds the two tappable states of the exchange button on one spot, both hidden. The sold-out
    // label further down shares that spot, and UpdateData decides between the three.
    auto button = [&](const char* name, const char* key, void (UIListItem_CollectionEvent_02::*click)()) {
        return Hidden(Build::At(Build::Button(root, name, qoLocalization::Get(key), row, click, 130, 46, 3), {320, 0, 0})
                          ->gameObject());
    };
    row->Btn_Change = button("Btn_Change", "Txt_Exchange", &UIListItem_CollectionEvent_02::OnClick_Change);
    row->Btn_Change_Dis = button("Btn_Change_Dis", "Txt_Exchange", &UIListItem_CollectionEvent_02::OnClick_ChangeDis);
    row->Btn_Change_Complete = Hidden(
        Build::At(Build::Label(root, "Btn_Change_Complete", qoLocalization::Get("Txt_Exchange_Complete"), 14), {320, 0, 0})
            ->gameObject());
}

// Unlike the collect panels, the gauge parts hang directly on the panel and not under one
// container, so they cannot be hidden together. SetData handles the stack icon, the reward icon
// and the claim button one by one.
void BuildShopPanel(GameObject& root) {
    auto* p = EventPanelFrame<UIListItem_EventPackage_Type101>(root);
    p->uBG = Build::Texture(root, "uBG", 900, 540, 0);
    p->uGoodsCnt1 = Build::At(Build::Label(root, "uGoodsCnt1", "0", 18), {-300, 170, 0});
    p->Goods2 = Build::Child(root, "Goods2");
    p->uGoodsCnt2 = Build::At(Build::Label(p->Goods2.get(), "uGoodsCnt2", "0", 18), {-150, 170, 0});
    p->uSliderGage = GaugeSlider(&root, {120, 170, 0});
    p->uGoodsIcon1 = CurrencyButton(&root, "btn_Info1", p, &UIListItem_EventPackage_Type101::OnClick_Info1, {-350, 170, 0}, 36);
    p->uGoodsIcon2 = CurrencyButton(p->Goods2.get(), "btn_Info2", p, &UIListItem_EventPackage_Type101::OnClick_Info2, {-200, 170, 0}, 36);
    p->uGageIcon = CurrencyButton(&root, "btn_Info3", p, &UIListItem_EventPackage_Type101::OnClick_Info3, {-35, 170, 0}, 36);
    p->uStackGageNum = Build::At(Build::Label(root, "uStackGageNum", "", 14), {120, 146, 0});
    p->uGageItem = SmallRewardIcon(&root, "uGageItem", {290, 170, 0}, 0.55f);
    p->gGageNotice = Hidden(Build::At(Build::Button(root, "gGageNotice", qoLocalization::Get("Txt_Receive"), p,
                                                    &UIListItem_EventPackage_Type101::OnClick_StackPoint_Reward, 110, 40, 3),
                                      {330, 170, 0})
                                ->gameObject());
    // A glow that stays on for as long as the gauge can be claimed, switched by SetData. The claim
    // effect on the next line is the separate one that fades out.
    p->gVFX = Hidden(Build::At(Build::Sprite(root, "gVFX", "fx_Glow", 280, 40, 2), {120, 170, 0})->gameObject());
    p->gVFX_GetStackPoint = ClaimEffect(&root, {120, 170, 0});
    GameObject* balloon = Build::At(Build::Child(root, "uBalloon")->transform(), {-250, -270, 0})->gameObject();
    p->uBalloon = balloon->AddComponent<UIBalloon>();
    p->uBalloon->Label_Word = UILayout::FitLabel(Build::Label(balloon, "Label_Word", "", 14), 360, 20);
    // The list writes its grid into the panel's own reference, which is why the address is passed.
    p->uView = MiniGameKit::ExchangeList(root, kShopRowHeight, &p->uGrid);
}

void BuildExchangePopup(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIItemExchangePopup>(root, 740);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 560, 380, 0);
    UILayout::Place(Build::Label(root, "label_Header", qoLocalization::Get("Txt_Exchange"), 26), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIItemExchangePopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 250, frame.title.y, 0});
    p->ChageItem = SmallRewardIcon(&root, "ChageItem", {0, 90, 0}, 0.8f);
    p->CollectSprite = Build::At(Build::Sprite(root, "CollectSprite", "", 32, 32, 3), {-50, 30, 0});
    p->CollectItemCnt = Build::At(Build::Label(root, "CollectItemCnt", "", 16), {20, 30, 0});
    Build::At(Build::Button(root, "btn_Minus", "-", p, &UIItemExchangePopup::OnClick_Minus, 50, 50, 3), {-150, -20, 0});
    p->uChangeCnt = Build::At(Build::Label(root, "uChangeCnt", "", 18), {0, -20, 0});
    Build::At(Build::Button(root, "btn_Plus", "+", p, &UIItemExchangePopup::OnClick_Plus, 50, 50, 3), {150, -20, 0});
    Build::At(Build::Button(root, "btn_Max", "Max", p, &UIItemExchangePopup::OnClick_Max, 70, 50, 3), {230, -20, 0});
    // The slider gets no handler here; Init connects it to the chooser each time the popup is
    // filled.
    p->uSlider = Build::At(Build::Slider(root, "uSlider", 300, 24, 3), {0, -70, 0});
    // The popup's plus and minus step the chooser themselves, so a copy's start binds no second step.
    p->uProgressCom = root.AddComponent<SliderBtnComponent>();
    p->uProgressCom->Slider = p->uSlider;
    p->gChangeBtn = Build::At(Build::Button(root, "gChangeBtn", qoLocalization::Get("Txt_Exchange"), p,
                                            &UIItemExchangePopup::OnClick_Change, 170, 54, 3),
                              {0, frame.buttons.y, 0})
                        ->gameObject();
    // Takes the place of the exchange button while the count is below 1. It is a label, so no tap
    // can send an empty exchange.
    p->gChangeDisBtn = Hidden(Build::At(Build::Label(root, "gChangeDisBtn", qoLocalization::Get("Txt_Exchange"), 16),
                                        {0, frame.buttons.y, 0})
                                  ->gameObject());
}

}  // namespace

TOV_UI_BUILTIN_TEMPLATE(ListItem_CollectionEvent_01, UIListItem_CollectionEvent_01::kTemplate, BuildCollectRow<UIListItem_CollectionEvent_01>);
TOV_UI_BUILTIN_TEMPLATE(ListItem_CollectionEvent_04, UIListItem_CollectionEvent_04::kTemplate, BuildCollectRow<UIListItem_CollectionEvent_04>);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type100, "listitem/ListItem_EventPackage_Type100",
                        BuildCollectPanel<UIListItem_EventPackage_Type100>);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type105, "listitem/ListItem_EventPackage_Type105",
                        BuildCollectPanel<UIListItem_EventPackage_Type105>);
TOV_UI_BUILTIN_TEMPLATE(ListItem_CollectionEvent_02, UIListItem_CollectionEvent_02::kTemplate, BuildShopRow);
TOV_UI_BUILTIN_TEMPLATE(ListItem_EventPackage_Type101, "listitem/ListItem_EventPackage_Type101", BuildShopPanel);
// The claim effects are also the templates' to play, by name.
TOV_REGISTER_CALL(UIListItem_EventPackage_Type100, VFX_GetEFfectOn);
TOV_REGISTER_CALL(UIListItem_EventPackage_Type101, VFX_GetEFfectOn);
TOV_UI_POPUP_TEMPLATE(UIItemExchangePopup, BuildExchangePopup);

// ---- the collect rows ---------------------------------------------------------------------------------

void UIListItem_CollectionEvent_01::Initialize(int32_t index, const std::shared_ptr<qoDB::UserCollectExchangeInfo>& info) {
    // Numbering starts at 1 for the player: index 0 shows as "No.1".
    SetText(uNum, base::CsFormat::Format("No.{0}", index + 1));
    // The entry is shared with the panel's list, not copied. Its isGet must already be set, which
    // CurrentGroupData does, because UpdateData picks the button from it.
    uInfo = info;
    UpdateData();
}

// Redraws the row from its entry and the matching table row. Without an entry the row is left as
// it is.
void UIListItem_CollectionEvent_01::UpdateData() {
    if (!uInfo) return;
    const auto row = CollectExchangeDataBase::I().GetSeasonMissionGroupData(uInfo->seasonId, uInfo->groupId, uInfo->seq);
    if (!row) {
        Debug::Log("GetSeasonMissionGroupData  Null~~!!!", DLogType::Log);
        // Without a table row the title is emptied and all four actions are hidden, so the player
        // can neither claim nor move from this row.
        SetText(uTitle, std::string());
        for (const auto& b : {ReceiveBtn, MoveBtn, MoveDisBtn, CompleteBtn}) Show(b, false);
        return;
    }
    // The step's title names its own count and parameter, as a mission's does.
    SetText(uTitle, CFunc::GetMEnumString(static_cast<EUtil::MissionCategory>(row->category), row->titleId, row->param,
                                          row->count));
    // Progress is capped at the goal for display: 12 of 10 reads as (10/10). The entry itself
    // keeps the true count.
    SetText(uCnt, base::CsFormat::Format("({0}/{1})", CFunc::T(std::min(uInfo->missionCount, row->count), true),
                                         CFunc::T(row->count, true)));
    SetText(uPoint, "x" + CFunc::T(row->pointAmount, true));
    // Remembered for the tap on the icon, which asks for this currency's information.
    ItemID1 = row->pointId;
    SetCurrencySprite(uIcon.get(), row->pointId);
    // A step in progress leads to where it is played; None (999) names no such place.
    const bool inProgress = uInfo->isGet == 2;
    const bool nowhere = row->targetValue == EUtil::ItemAcquisitionTargetValue::None;
    Show(ReceiveBtn, uInfo->isGet == 1);
    Show(MoveBtn, inProgress && !nowhere);
    Show(MoveDisBtn, inProgress && nowhere);
    Show(CompleteBtn, uInfo->isGet == 3);
}

// The row does not claim by itself. It hands itself to the callback that the panel sets in
// SettingScrollView, where the date and inventory checks are made; without a callback the tap does
// nothing.
void UIListItem_CollectionEvent_01::OnClick_Receive() {
    if (onReceive) onReceive(this);
}

void UIListItem_CollectionEvent_01::OnClick_Move() {
    if (onMove) onMove(this);
}

void UIListItem_CollectionEvent_01::OnClick_ExchangeIcon() {
    if (ItemID1 > 0) MiniGameKit::ShowCurrencyInfo(ItemID1);
}

// ---- the collect panels ---------------------------------------------------------------------------------

std::shared_ptr<qoDB::UserCollectExchangeInfo> UIListItem_EventPackage_Type100::CurrentGroupData(
    const std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>>& all, int32_t groupId) {
    // Picks the one step that stands for its group and marks its state in isGet. With goals 10, 20
    // and 30, a progress of 20 and the first step received, step two is returned as claimable.
    // Once that is received, step three is returned as in progress, and after the last claim it is
    // returned as finished. Entries are taken in list order without sorting, and isGet is written
    // into the shared entries themselves.
    std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>> group;
    for (const auto& e : all)
        if (e && e->groupId == groupId) group.push_back(e);
    // Needed before the next lines, which read the season from the group's first entry.
    if (group.empty()) return nullptr;
    const auto& db = CollectExchangeDataBase::I();
    const int32_t lastSeq = db.GetLastSeasonMissionGroupData(group.front()->seasonId, groupId);
    std::shared_ptr<qoDB::UserCollectExchangeInfo> completed;
    for (const auto& e : group) {
        const auto row = db.GetSeasonMissionGroupData(e->seasonId, e->groupId, e->seq);
        // A step without its table row can be neither reached nor shown.
        if (!row) continue;
        const bool reached = e->missionCount >= row->count;
        // A reached step whose reward has not been received ends the search at once, so within the
        // group the first such step is the one shown.
        if (reached && e->receiveReward != 1) {
            e->isGet = 1;
            return e;
        }
        // Past the test above, a reached step has been received. It counts as the finished group
        // when it is the last in sequence; earlier received steps are passed over.
        if (reached && e->seq == lastSeq) {
            e->isGet = 3;
            // Kept instead of returned, so that an open step later in the list still takes
            // precedence.
            completed = e;
        } else if (!reached && e->receiveReward == 0) {
            e->isGet = 2;
            return e;
        }
    }
    // Null when no step was claimable, open or the received last one; CheckList then leaves the
    // group out.
    return completed;
}

std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>> UIListItem_EventPackage_Type100::CheckList(
    const std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>>& all) {
    // Collects each group once, in the order of first appearance. The later stable sort keeps that
    // order among rows of equal state.
    std::vector<int32_t> groups;
    for (const auto& e : all)
        if (e && std::find(groups.begin(), groups.end(), e->groupId) == groups.end()) groups.push_back(e->groupId);
    std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>> out;
    for (int32_t g : groups)
        // A group with nothing to show gets no row at all.
        if (auto e = CurrentGroupData(all, g)) out.push_back(e);
    // Relies on the states CurrentGroupData has just written: claimable rows come first, then
    // those in progress, then finished ones. Groups A, B, C and D with states 3, 1, 2 and 1 end up
    // as B, D, C, A.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->isGet < b->isGet; });
    return out;
}

void UIListItem_EventPackage_Type100::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    // The season comes from the event's Target and must be set before RefreshData, which looks up
    // everything by it. Without event data it is 0.
    seasonId = info && info->Data ? info->Data->Target : 0;
    Debug::Log("Collect EventID : " + std::to_string(info ? info->EventID : 0) + " || seasonId : " + std::to_string(seasonId), DLogType::Log);
    RefreshData();
}

// The order matters: FindEvent finds the season's player data, SetData builds mCurrentInfoList
// from it, and SettingScrollView draws the rows from that list.
void UIListItem_EventPackage_Type100::RefreshData() {
    FindEvent();
    SetData();
    SettingScrollView();
}

// Takes the first entry of the season. When the tables are not there or hold no such entry, eInfo
// keeps the value it had.
void UIListItem_EventPackage_Type100::FindEvent() {
    const qoTables* t = RPro::LT();
    if (!t || !t->CollectEventInfos) return;
    for (const auto& r : *t->CollectEventInfos)
        if (r && r->seasonId == seasonId) {
            eInfo = r;
            return;
        }
}

// Fills the currency counts, the gauge and the claim-all button, and also builds the list that the
// rows are drawn from. Without player data the coins count as none and the list is empty.
void UIListItem_EventPackage_Type100::SetData() {
    const qoDB::EventCoinList coins = eInfo ? eInfo->ecInfoList : qoDB::EventCoinList{};
    const std::vector<int32_t> currencies = CurrencyIds(seasonId);
    if (!currencies.empty()) {
        SetCurrencySprite(uGoodsIcon1.get(), currencies[0]);
        MiniGameKit::SetCoinLabel(uGoodsCnt1.get(), MiniGameKit::Coin(coins, currencies[0]));
    }
    // The second currency needs exactly two in the season as well as a panel with a gauge; with
    // any other number just the first is shown.
    const bool second = HasGauge() && currencies.size() == 2;
    Show(Goods2, second);
    if (second) {
        SetCurrencySprite(uGoodsIcon2.get(), currencies[1]);
        MiniGameKit::SetCoinLabel(uGoodsCnt2.get(), MiniGameKit::Coin(coins, currencies[1]));
    }
    const auto type = CollectExchangeDataBase::I().GetExchangeEventTypeData(seasonId);
    // The whole gauge is hidden for a panel without one or a season without a stack currency. This
    // also guards the reads of the season data below.
    const bool gauge = HasGauge() && type && type->stackId >= 1;
    Show(Gage, gauge);
    if (gauge) {
        const int64_t s = GetStackPoint(type->stackId);
        const int64_t n = type->needPointAmount;
        if (uSliderGage) uSliderGage->set_value(EventProgress(static_cast<double>(s), static_cast<double>(n)));
        SetText(uStackGageNum, base::CsFormat::Format("({0}/{1})", CFunc::T(s, true), CFunc::T(n, true)));
        SetCurrencySprite(uGageIcon.get(), type->stackId);
        ShowFirstReward(uGageItem.get(), type->rewardGroupId);
        Show(gGageNotice, StackClaimable(type, coins));
    }
    // Has to come before IsCheckAll, which reads this list to choose between the two claim-all
    // buttons.
    mCurrentInfoList = eInfo ? CheckList(eInfo->mInfoList) : std::vector<std::shared_ptr<qoDB::UserCollectExchangeInfo>>{};
    const bool all = IsCheckAll();
    Show(AllReveiveBtn, all);
    Show(AllReveiveDisBtn, !all);
}

// Tells whether claim-all has anything to send. The condition is the same one ReceiveAll_OnClick
// collects by, and the two must be changed together, or the button would appear with nothing
// behind it. The entries need no null test, since CheckList adds none that are null.
bool UIListItem_EventPackage_Type100::IsCheckAll() const {
    for (const auto& e : mCurrentInfoList) {
        const auto row = CollectExchangeDataBase::I().GetSeasonMissionGroupData(e->seasonId, e->groupId, e->seq);
        if (e->receiveReward == 0 && row && e->missionCount >= row->count) return true;
    }
    return false;
}

int64_t UIListItem_EventPackage_Type100::GetStackPoint(int32_t id) const {
    return eInfo ? MiniGameKit::Coin(eInfo->ecInfoList, id) : 0;
}

void UIListItem_EventPackage_Type100::SettingScrollView() {
    // Rows are kept while their number holds, so a redraw refills them in place.
    if (rows_.size() != mCurrentInfoList.size()) {
        // On a changed count all rows are dropped and built anew. The references in rows_ are
        // cleared along with the objects, so none of them points to a destroyed row.
        ClearCollectGrid(uGrid.get());
        rows_.clear();
        for (size_t i = 0; i < mCurrentInfoList.size() && uGrid; ++i) {
            const std::string_view rowTemplate = RowTemplate();
            GameObject* go = engine::Templates::Instantiate(rowTemplate, uGrid->transform());
            auto* row = go ? go->GetComponent<UIListItem_CollectionEvent_01>() : nullptr;
            // Building stops at the first row that cannot be made. rows_ is then shorter than the
            // list, and the loop below runs over rows_, so its index stays within both.
            if (!row) break;
            // The row is named after its template: "ListItem_CollectionEvent_0N_<index>".
            go->set_name(std::string(rowTemplate.substr(rowTemplate.find('/') + 1)) + "_" + std::to_string(i));
            rows_.emplace_back(row);
        }
        // New rows need a layout. Rows that are merely refilled keep their places, so this runs
        // after a rebuild alone.
        if (auto* grid = uGrid ? uGrid->GetComponent<engine::ui::UIGrid>() : nullptr) grid->Reposition();
    }
    for (size_t i = 0; i < rows_.size(); ++i) {
        // The callbacks hold the panel by pointer, so they are valid as long as the panel exists;
        // the rows live under its grid.
        rows_[i]->onReceive = [this](UIListItem_CollectionEvent_01* r) { SelectReceive_OnClick(r); };
        rows_[i]->onMove = [this](UIListItem_CollectionEvent_01* r) { SelectMove(r); };
        rows_[i]->Initialize(static_cast<int32_t>(i), mCurrentInfoList[i]);
    }
}

// Claims the step shown in one row. Nothing is sent when the row has no entry, the date check
// fails or the inventory check asks to stop.
void UIListItem_EventPackage_Type100::SelectReceive_OnClick(UIListItem_CollectionEvent_01* row) {
    if (!row || !row->uInfo || !CheckDate()) return;
    if (CFunc::GoTo_InventoryCheck()) return;
    if (SocketManager* m = MiniGameKit::Socket())
        ExchangeEventRequests::SendExchangeReward(*m, row->uInfo->seasonId, row->uInfo->groupId, row->uInfo->seq);
    // Plays at once, without waiting for the server's answer.
    VFX_GetEFfectOn();
}

void UIListItem_EventPackage_Type100::VFX_GetEFfectOn() {
    PlayClaimEffect(gVFX_GetStackPoint.get());
}

// Leads from a step in progress to the place where it is played. The table row is looked up again,
// since the entry holds the step's keys and not its target.
void UIListItem_EventPackage_Type100::SelectMove(UIListItem_CollectionEvent_01* row) {
    if (!row || !row->uInfo) return;
    const auto step = CollectExchangeDataBase::I().GetSeasonMissionGroupData(row->uInfo->seasonId, row->uInfo->groupId,
                                                                             row->uInfo->seq);
    if (!step) {
        Debug::Log("SelectMove_OnClick SeasonMissionGroupData  Null~~!!!", DLogType::Log);
        return;
    }
    // Spell summoning may still be locked for the player. The lock notice is shown then, and the
    // player stays on this panel.
    if (step->targetUi == EUtil::ItemAcquisitionTargetUI::Summon && step->targetValue == EUtil::ItemAcquisitionTargetValue::Spell &&
        !ContentLocks::IsContentOpen(EUtil::UserContents::SpellGacha)) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::SpellGacha);
        return;
    }
    LobbyNavigation::GoToItemAcquisition(step->targetUi, step->targetValue);
}

// Gathers every claimable row into one request. The list holds one step per group, so each group
// adds at most one claim per tap, even when several of its steps have been reached.
void UIListItem_EventPackage_Type100::ReceiveAll_OnClick() {
    if (!CheckDate() || CFunc::GoTo_InventoryCheck()) return;
    std::vector<qoDB::CollectExchangeTempInfo> claims;
    for (const auto& e : mCurrentInfoList) {
        const auto row = CollectExchangeDataBase::I().GetSeasonMissionGroupData(e->seasonId, e->groupId, e->seq);
        if (e->receiveReward == 0 && row && e->missionCount >= row->count) {
            qoDB::CollectExchangeTempInfo c;
            c.seasonId = e->seasonId;
            c.groupId = e->groupId;
            c.seq = e->seq;
            claims.push_back(c);
        }
    }
    // An empty claim list ends here, so neither the effect nor a request is set off.
    if (claims.empty()) return;
    VFX_GetEFfectOn();
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendExchangeRewardAll(*m, claims);
}

void UIListItem_EventPackage_Type100::ReceiveAll_Dis_OnClick() {
    CollectToast("Txt_Reward_None_GetAble");
}

// Checks the holding again at the tap, not trusting that the button is visible, because the coins
// may have changed since it was drawn. The player data is tested first, as the check reads its
// coins.
void UIListItem_EventPackage_Type100::OnClick_StackPoint_Reward() {
    const auto type = CollectExchangeDataBase::I().GetExchangeEventTypeData(seasonId);
    if (!eInfo || !StackClaimable(type, eInfo->ecInfoList)) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendExchangeStackReward(*m, seasonId);
}

void UIListItem_EventPackage_Type100::OnClick_Info1() {
    ShowSeasonCurrencyPlaces(seasonId, 0);
}

void UIListItem_EventPackage_Type100::OnClick_Info2() {
    ShowSeasonCurrencyPlaces(seasonId, 1);
}

void UIListItem_EventPackage_Type100::OnClick_Info3() {
    ShowStackPointPlaces(seasonId);
}

// Lets go of the shared player data and the row references. The row objects are not destroyed
// here.
void UIListItem_EventPackage_Type100::OnDestroy() {
    mCurrentInfoList.clear();
    rows_.clear();
    eInfo.reset();
}

// ---- the exchange shop --------------------------------------------------------------------------------

bool UIListItem_EventPackage_Type101::Affordable(const ExchangeData& ex, const qoDB::EventCoinList& coins) {
    // Every cost has to be covered on its own. Needing 10 of one currency and 5 of another, a
    // player with 12 and 4 fails on the second. An exchange without costs passes.
    for (const auto& need : ex.needs)
        if (MiniGameKit::Coin(coins, need.needPointId) < need.needPointAmount) return false;
    return true;
}

// The order of the shop's rows: 1 can be exchanged, 2 cannot be paid for, 3 has no limit, 4 is
// used up. A negative limit is tested first, so an unlimited exchange gets 3 whether or not it can
// be paid. With a limit of 5, a count of 5 gives 4, and a count of 2 gives 1 or 2 depending on the
// coins.
int32_t UIListItem_EventPackage_Type101::SortKey(const ExchangeData& ex, int32_t buyCount, const qoDB::EventCoinList& coins) {
    if (ex.exchangeLimit < 0) return 3;
    if (buyCount >= ex.exchangeLimit) return 4;
    return Affordable(ex, coins) ? 1 : 2;
}

void UIListItem_CollectionEvent_02::Initialize(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop,
                                               const std::shared_ptr<qoDB::UserCollectExchangeShopInfo>& info) {
    // Both are stored before UpdateData, which takes the coins from the shop and the exchange from
    // the entry.
    shop_ = shop;
    uInfo = info;
    UpdateData();
}

void UIListItem_CollectionEvent_02::UpdateData() {
    if (!uInfo) return;
    // A recycled row tells about the currencies of the exchange it shows now, or none.
    ItemID1 = ItemID2 = -1;
    const auto ex = CollectExchangeDataBase::I().GetExchangeData(uInfo->seasonId, uInfo->shopId);
    if (!ex) {
        Debug::Log("GetSeasonMissionGroupData  Null~~!!!" + std::to_string(uInfo->seasonId) + " | " + std::to_string(uInfo->shopId), DLogType::Log);
        // Without exchange data the row shows the disabled button, so no exchange can be started
        // from it.
        Show(Btn_Change, false);
        Show(Btn_Change_Complete, false);
        Show(Btn_Change_Dis, true);
        return;
    }
    ShowFirstReward(uReward.get(), ex->rewardGroupId);
    // A negative limit means unlimited and gets its own text; otherwise the count used and the
    // limit are shown.
    SetText(uChangeCnt, ex->exchangeLimit < 0 ? qoLocalization::Get("Txt_Exchange_Unlimited")
                                              : qoLocalization::Format("Txt_Exchange_Limit", uInfo->buyCount, ex->exchangeLimit));
    const qoDB::EventCoinList coins = shop_ ? shop_->ecInfoList : qoDB::EventCoinList{};
    // Writes owned and needed, as in "12/10". Unlike mission progress, the owned part is not
    // capped.
    auto cost = [&](const needChangeData& need) {
        return base::CsFormat::Format("{0}/{1}", CFunc::T(MiniGameKit::Coin(coins, need.needPointId), true),
                                      CFunc::T(need.needPointAmount, true));
    };
    // The row has room for two costs at most. The test also protects the reads of the first and
    // second cost below.
    if (ex->needs.size() != 1 && ex->needs.size() != 2) return;
    SetText(uGoodsCnt1, cost(ex->needs[0]));
    SetCurrencySprite(uGoodsIcon1.get(), ex->needs[0].needPointId);
    Show(Goods1, true);
    const bool two = ex->needs.size() == 2;
    ItemID1 = ex->needs[0].needPointId;
    // With one cost the second ID stays at -1, which OnClick_ExchangeIcon2 ignores.
    ItemID2 = two ? ex->needs[1].needPointId : -1;
    Show(Goods2, two);
    Show(gPlus, two);
    if (two) {
        SetText(uGoodsCnt2, cost(ex->needs[1]));
        SetCurrencySprite(uGoodsIcon2.get(), ex->needs[1].needPointId);
    }
    // A limit of 0 counts as sold out from the start, while a negative one never sells out. Sold
    // out takes precedence over the coins, so exactly one of the three states below is shown.
    const bool soldOut = ex->exchangeLimit >= 0 && uInfo->buyCount >= ex->exchangeLimit;
    const bool affordable = UIListItem_EventPackage_Type101::Affordable(*ex, coins);
    Show(Btn_Change_Complete, soldOut);
    Show(Btn_Change, !soldOut && affordable);
    Show(Btn_Change_Dis, !soldOut && !affordable);
}

void UIListItem_CollectionEvent_02::OnClick_Change() {
    if (onExchange) onExchange(this);
}

void UIListItem_CollectionEvent_02::OnClick_ChangeDis() {
    CollectToast("Txt_Not_Enough_Exchange_Point");
}

void UIListItem_CollectionEvent_02::OnClick_ExchangeIcon1() {
    if (ItemID1 > 0) MiniGameKit::ShowCurrencyInfo(ItemID1);
}

void UIListItem_CollectionEvent_02::OnClick_ExchangeIcon2() {
    if (ItemID2 > 0) MiniGameKit::ShowCurrencyInfo(ItemID2);
}

void UIListItem_EventPackage_Type101::Initialize(const std::shared_ptr<qoDB::EventInfo>& info) {
    UIListItem_EventPackage::Initialize(info);
    seasonId = info && info->Data ? info->Data->Target : 0;
    Debug::Log("ExChange EventID : " + std::to_string(info ? info->EventID : 0) + " || seasonId : " + std::to_string(seasonId), DLogType::Log);
    RefreshData();
    // Comes after RefreshData on purpose: the balloon chooses its text by the slider's value,
    // which SetData has just set.
    SetBalloon(false);
    if (const auto image = CollectExchangeDataBase::I().GetExchangeEventImageData(seasonId); image && uBG)
        uBG->mainTexture = UI::LoadTexture("event", image->backgroundImage);
}

// The shop entry is found first, then the counts and gauge are drawn from it, and last the list is
// sorted and filled.
void UIListItem_EventPackage_Type101::RefreshData() {
    FindShopEvent(seasonId);
    SetData();
    SettingScrollView();
}

// Takes the season's first shop entry that is not a word collection. If none is found, eShopInfo
// keeps the value it had.
void UIListItem_EventPackage_Type101::FindShopEvent(int32_t season) {
    const qoTables* t = RPro::LT();
    if (!t || !t->CollectEventShopInfos) return;
    for (const auto& r : *t->CollectEventShopInfos)
        if (r && r->seasonId == season && !r->isWordCollect) {
            eShopInfo = r;
            return;
        }
}

int64_t UIListItem_EventPackage_Type101::GetStackPoint(int32_t id) const {
    return eShopInfo ? MiniGameKit::Coin(eShopInfo->ecInfoList, id) : 0;
}

// Writes the sort key of each exchange into its isGet. In the shop that field therefore holds the
// order from SortKey, not the claim state the collect rows read from theirs.
void UIListItem_EventPackage_Type101::GetShopEventGetCheck() {
    if (!eShopInfo) return;
    const auto& db = CollectExchangeDataBase::I();
    for (const auto& e : eShopInfo->mInfoList) {
        if (!e) continue;
        // Other cost counts keep the key they had.
        if (const auto ex = db.GetExchangeData(e->seasonId, e->shopId); ex && (ex->needs.size() == 1 || ex->needs.size() == 2))
            e->isGet = SortKey(*ex, e->buyCount, eShopInfo->ecInfoList);
    }
}

void UIListItem_EventPackage_Type101::SetData() {
    const qoDB::EventCoinList coins = eShopInfo ? eShopInfo->ecInfoList : qoDB::EventCoinList{};
    const std::vector<int32_t> currencies = CurrencyIds(seasonId);
    if (!currencies.empty()) {
        SetCurrencySprite(uGoodsIcon1.get(), currencies[0]);
        MiniGameKit::SetCoinLabel(uGoodsCnt1.get(), MiniGameKit::Coin(coins, currencies[0]));
    }
    // The second currency appears for two or more; any beyond the second are not shown. The
    // collect panels ask for exactly two here.
    Show(Goods2, currencies.size() > 1);
    if (currencies.size() > 1) {
        SetCurrencySprite(uGoodsIcon2.get(), currencies[1]);
        MiniGameKit::SetCoinLabel(uGoodsCnt2.get(), MiniGameKit::Coin(coins, currencies[1]));
    }
    const auto type = CollectExchangeDataBase::I().GetExchangeEventTypeData(seasonId);
    // A season without type data still draws its gauge, with 0 for both numbers.
    const int64_t s = type ? GetStackPoint(type->stackId) : 0;
    const int64_t n = type ? type->needPointAmount : 0;
    if (uSliderGage) uSliderGage->set_value(EventProgress(static_cast<double>(s), static_cast<double>(n)));
    SetText(uStackGageNum, base::CsFormat::Format("({0}/{1})", CFunc::T(s, true), CFunc::T(n, true)));
    // A season without a stack currency has no stack icon to show.
    const bool stack = type && type->stackId >= 1;
    if (uGageIcon) Show(uGageIcon->gameObject(), stack);
    if (stack) SetCurrencySprite(uGageIcon.get(), type->stackId);
    ShowFirstReward(uGageItem.get(), type ? type->rewardGroupId : 0);
    // One result switches both the claim button and the lasting glow, so they appear and vanish
    // together.
    const bool full = StackClaimable(type, coins);
    Show(gGageNotice, full);
    Show(gVFX, full);
}

std::vector<UIListItem_CollectionEvent_02*> UIListItem_EventPackage_Type101::Rows() const {
    return MiniGameKit::ListRows<UIListItem_CollectionEvent_02>(uView.get());
}

// Sorts the exchanges, chooses the row to start at and schedules the filling. The keys are renewed
// before the sort, since coins and counts may have changed since the last one.
void UIListItem_EventPackage_Type101::SettingScrollView() {
    const qoDB::EventCoinList coins = eShopInfo ? eShopInfo->ecInfoList : qoDB::EventCoinList{};
    const auto& db = CollectExchangeDataBase::I();
    mCurrentInfoList.clear();
    GetShopEventGetCheck();
    if (eShopInfo)
        for (const auto& e : eShopInfo->mInfoList)
            if (e) mCurrentInfoList.push_back(e);
    std::stable_sort(mCurrentInfoList.begin(), mCurrentInfoList.end(),
                     [](const auto& a, const auto& b) { return a->isGet < b->isGet; });
    // Finds the first exchange in sorted order that can be made now. With keys 2, 2 and 3, where
    // the unlimited third one can be paid for, the list starts at index 2 and not at the top. When
    // none qualifies, SelectIndex keeps its earlier value.
    for (size_t i = 0; i < mCurrentInfoList.size(); ++i) {
        const auto& e = mCurrentInfoList[i];
        const auto ex = db.GetExchangeData(e->seasonId, e->shopId);
        if (ex && (ex->needs.size() == 1 || ex->needs.size() == 2) && Affordable(*ex, coins) &&
            (ex->exchangeLimit < 0 || e->buyCount < ex->exchangeLimit)) {
            SelectIndex = static_cast<int32_t>(i);
            break;
        }
    }
    if (UIScrollView3* list = uView.get()) {
        // Names the row template before the delayed fill, which creates the rows from it.
        list->SetPrefab("listitem", "ListItem_CollectionEvent_02");
    }
    // A refresh within the frame replaces the fill still waiting, so the list is filled once.
    if (detail_) StopCoroutine(detail_);
    detail_ = StartCoroutine(SettingScrollViewDetail());
}

// Fills the list at the end of the frame. The entries and the start index are read after the wait,
// so the fill uses their values at that moment.
engine::Routine UIListItem_EventPackage_Type101::SettingScrollViewDetail() {
    co_await engine::WaitForEndOfFrame{};
    MiniGameKit::FillList(uView.get(), static_cast<int32_t>(mCurrentInfoList.size()), SelectIndex,
                          [this](UIScrollView3Item* item) { OnItemUpdate(item); });
}

void UIListItem_EventPackage_Type101::OnItemUpdate(UIScrollView3Item* item) {
    auto* row = item ? item->GetComponent<UIListItem_CollectionEvent_02>() : nullptr;
    // The index comes from the list, so it is checked against the current entries before it is
    // used.
    if (!row || item->Index < 0 || item->Index >= static_cast<int32_t>(mCurrentInfoList.size())) return;
    // A recycled row takes the name of the exchange it shows now.
    item->gameObject()->set_name("ListItem_CollectionEvent_02_" + std::to_string(item->Index));
    // Set on each update, because the same row object is reused for different exchanges.
    row->onExchange = [this](UIListItem_CollectionEvent_02* r) { SelectReceive_OnClick(r); };
    row->Initialize(eShopInfo, mCurrentInfoList[static_cast<size_t>(item->Index)]);
}

// An unlimited exchange opens the popup, where the player chooses a count; any other is requested
// directly.
void UIListItem_EventPackage_Type101::SelectReceive_OnClick(UIListItem_CollectionEvent_02* row) {
    if (!row || !row->uInfo || !CheckDate()) return;
    const auto ex = CollectExchangeDataBase::I().GetExchangeData(seasonId, row->uInfo->shopId);
    if (ex && ex->exchangeLimit < 0) {
        if (UIItemExchangePopup* p = UIItemExchangePopup::Inst()) p->Init(eShopInfo, *ex, row->uInfo->shopId);
        // Returns even when the popup could not be had, so an unlimited exchange never falls
        // through to the direct request.
        return;
    }
    // The last argument is 0 here, in the place where the popup passes the chosen count.
    if (SocketManager* m = MiniGameKit::Socket())
        ExchangeEventRequests::SendExchangeShopBuy(*m, row->uInfo->seasonId, row->uInfo->shopId, 0);
}

void UIListItem_EventPackage_Type101::OnClick_StackPoint_Reward() {
    const auto type = CollectExchangeDataBase::I().GetExchangeEventTypeData(seasonId);
    if (!eShopInfo || !StackClaimable(type, eShopInfo->ecInfoList)) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendExchangeStackReward(*m, eShopInfo->seasonId);
}

void UIListItem_EventPackage_Type101::VFX_GetEFfectOn() {
    PlayClaimEffect(gVFX_GetStackPoint.get());
}

// Chooses text and pose together: a finished exchange comes first, then a gauge that is not full,
// then a full one. A missing slider counts as not full. Full means a slider value of exactly 1.
void UIListItem_EventPackage_Type101::SetBalloon(bool exchanged) {
    // The panel's three balloon texts, one chosen at random while the gauge is not full.
    static const char* const kIdle[] = {"Txt_ExchangeBubble_Default1", "Txt_ExchangeBubble_Default2",
                                        "Txt_ExchangeBubble_Default3"};
    std::string key;
    if (exchanged) {
        key = "Txt_ExchangeBubble_Exchange";
        pose_ = "Pose_exchangeEnd";
    } else if (!uSliderGage || uSliderGage->value() != 1.0f) {
        // The range includes both ends and so matches the three texts above; adding a text means
        // raising the upper bound too.
        key = kIdle[MiniGameKit::RandomInt(0, 2)];
        pose_ = UIHud_Lobby::IsCollectShopReddot() ? "Pose_exchangeIdle" : "Pose_idle";
    } else {
        key = "Txt_ExchangeBubble_Full_Stack";
        pose_ = "Pose_fullStack";
    }
    if (UIBalloon* b = uBalloon.get()) {
        // The object is switched on before the balloon is given its text.
        b->gameObject()->SetActive(true);
        b->SetBalLoonActive(1, qoLocalization::Get(key), 0, nullptr);
    }
}

// Gives an empty string while the balloon or its label does not exist.
std::string UIListItem_EventPackage_Type101::BalloonText() const {
    const UIBalloon* b = uBalloon.get();
    return b && b->Label_Word ? b->Label_Word->text() : std::string();
}

void UIListItem_EventPackage_Type101::OnClick_Info1() {
    ShowSeasonCurrencyPlaces(seasonId, 0);
}

void UIListItem_EventPackage_Type101::OnClick_Info2() {
    ShowSeasonCurrencyPlaces(seasonId, 1);
}

void UIListItem_EventPackage_Type101::OnClick_Info3() {
    ShowStackPointPlaces(seasonId);
}

void UIListItem_EventPackage_Type101::OnDestroy() {
    mCurrentInfoList.clear();
    eShopInfo.reset();
}

// ---- the count popup --------------------------------------------------------------------------------

int32_t UIItemExchangePopup::MaxCount(const ExchangeData& data, const qoDB::EventCoinList& coins) {
    // Without costs nothing would lower the starting maximum, so the answer is set to 0 instead of
    // the largest number.
    if (data.needs.empty()) return 0;
    // Starting from the largest 32-bit number keeps the result in range, so the cast at the end
    // loses nothing however large the holding is.
    int64_t most = std::numeric_limits<int32_t>::max();
    for (const auto& need : data.needs) {
        // A cost of zero or less would make the division fail or mean nothing, so such an exchange
        // cannot be made at all.
        if (need.needPointAmount <= 0) return 0;
        // Whole exchanges each currency pays for, with the scarcest deciding. Holding 25 at a cost
        // of 10 gives 2, holding 9 at a cost of 3 gives 3, so the count is 2.
        most = std::min<int64_t>(most, MiniGameKit::Coin(coins, need.needPointId) / need.needPointAmount);
    }
    return static_cast<int32_t>(most);
}

// Fills the popup for one exchange and sets the count to its lowest value. The coins are those the
// shop holds at this moment; the maximum is not worked out again while the popup is open.
void UIItemExchangePopup::Init(const std::shared_ptr<qoDB::CollectEventShopInfo>& shop, const ExchangeData& data,
                               int32_t id) {
    eShopInfo = shop;
    shopId = id;
    const qoDB::EventCoinList coins = shop ? shop->ecInfoList : qoDB::EventCoinList{};
    // The popup shows owned and needed for the first cost alone, though the maximum below takes
    // all costs into account.
    if (!data.needs.empty())
        SetText(CollectItemCnt, base::CsFormat::Format("{0}/{1}", CFunc::T(MiniGameKit::Coin(coins, data.needs[0].needPointId), true),
                                                       CFunc::T(data.needs[0].needPointAmount, true)));
    if (!data.needs.empty()) SetCurrencySprite(CollectSprite.get(), data.needs[0].needPointId);
    ShowFirstReward(ChageItem.get(), data.rewardGroupId);
    // Every cost must pay for the count offered, not the first alone.
    slotMax = MaxCount(data, coins);
    // The smaller of the two, so the starting count never lies above what the player can pay for.
    selected = std::min(slotMin, slotMax);
    if (uProgressCom) {
        // The slider follows the chooser's count; a player who can afford none gets 0, never 1.
        if (uSlider) {
            // Cleared first, so that calling Init again does not leave the slider reporting each
            // change twice.
            uSlider->onChange.clear();
            uSlider->onChange.push_back({uProgressCom.get(), &SliderBtnComponent::OnValueChange});
        }
        uProgressCom->InitSlider([this] { ChangeSlider(); }, slotMax, selected, false, true);
    }
    // Called once directly as well, so the count and the buttons are right from the start even
    // without a chooser.
    ChangeSlider();
}

// Brings the popup in line with the chooser, which owns the count when there is one; selected is
// then a copy that is read back. The text shows count and maximum, such as "3/7", and exactly one
// of the two exchange buttons is visible.
void UIItemExchangePopup::ChangeSlider() {
    if (uProgressCom) selected = uProgressCom->SelectCount();
    SetText(uChangeCnt, base::CsFormat::Format("{0}/{1}", CFunc::T(selected, true), CFunc::T(slotMax, true)));
    Show(gChangeBtn, selected >= 1);
    Show(gChangeDisBtn, selected < 1);
}

// The chooser steps its own count, and ChangeSlider reads it back. Without a chooser the popup
// steps by itself and stops at slotMax.
void UIItemExchangePopup::OnClick_Plus() {
    if (uProgressCom)
        uProgressCom->OnClick_AddButton();
    else
        selected = std::min(slotMax, selected + 1);
    ChangeSlider();
}

// Mirrors the plus button. Without a chooser the lower bound is the same one Init starts from, so
// the count cannot fall below it.
void UIItemExchangePopup::OnClick_Minus() {
    if (uProgressCom)
        uProgressCom->onClick_MinusButton();
    else
        selected = std::max(std::min(slotMin, slotMax), selected - 1);
    ChangeSlider();
}

// Jumps to the maximum Init worked out; ChangeSlider then brings the text and buttons up to date.
void UIItemExchangePopup::OnClick_Max() {
    if (uProgressCom)
        uProgressCom->SetSelectCount(slotMax);
    else
        selected = slotMax;
    ChangeSlider();
}

// Reads the count once more before sending, so the request carries the number the player sees. A
// count below 1 or a missing shop sends nothing and leaves the popup open.
void UIItemExchangePopup::OnClick_Change() {
    ChangeSlider();
    if (selected < 1 || !eShopInfo) return;
    if (SocketManager* m = MiniGameKit::Socket()) ExchangeEventRequests::SendExchangeShopBuy(*m, eShopInfo->seasonId, shopId, selected);
    // The popup closes right after the request, without waiting for the answer, so one opening
    // sends at most one exchange.
    OnClick_Exit();
}

void UIItemExchangePopup::OnClick_Exit() {
    // Hidden before it is destroyed, because Destroy, unlike DestroyImmediate, does not promise
    // that the object is gone at once.
    SetActive(false);
    engine::Object::Destroy(gameObject());
}

void UIItemExchangePopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}
