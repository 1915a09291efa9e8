/*
 * Builds and drives the season pass screen, with its level rows for two tracks, its header, its
 * claim and buy buttons and the notice shown before a purchase. InitData finds the season and
 * InitRewardData builds the list: it drops the old rows, has SetType redraw the header and load
 * the track's levels, then creates one row per level and scrolls to the level reached. Taps only
 * send requests, and the pass record is read here but not written. The new state is drawn when
 * selectItemChange, ReFreshItem or InitData is called by name. The shared state is bType (the
 * track shown), PassData (the season) and selectItem, which a row sets to itself before it sends a
 * claim so that selectItemChange can redraw that row alone.
 */
#include "screens/pass/UISeasonPassPopup.h"
#include "screens/pass/PassOpeners.h"

#include <algorithm>
#include <memory>

#include "core/CFunc.h"
#include "core/CFunc_SettingMirrors.h"
#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "net/ContentRequests.h"
#include "net/PassRequests.h"
#include "screens/inventory/InventoryChecks.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/pass/PassScreen.h"
#include "screens/pve/UIDispatch.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/purchase/ConditionOffers.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "state/PassAttendanceRecords.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIBase.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UICommon2Popup.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;
using LobbyUi::SetText;
using LobbyUi::Show;
using SPT = EUtil::SeasonPassType;
using RS = PassRewardState;

namespace {

// The grid cell, the row positions in InitRewardData and the scroll step in FocusOn all use this
// height, so rows and scrolling stay in step when it changes.
constexpr int32_t kPassRowHeight = 90;
constexpr int32_t kPassRowWidth = 860;
constexpr int32_t kBattlePassSlot = 1, kRoyalPassSlot = 2;
constexpr int32_t kPassShopGroup = 9;
constexpr int32_t kSeasonPassTarget = 18;  // the acquisition target of the season pass
constexpr int32_t kGemCurrency = 2;

// A borrowed pointer into the player's tables, null while there are no tables or no pass record.
// Callers fetch it again for each use instead of keeping it.
qoDB::SeasonPass* SeasonPassRecord() {
    qoTables* t = RPro::LT();
    return t ? t->seasonPass.get() : nullptr;
}
// Type 0 is the battle track and any other value reads as the royal one, so a caller that may hold
// something else has to check the range first, as TrackLevel does.
int32_t SeasonTrackPoints(const qoDB::SeasonPass& s, int32_t type) {
    return type == 0 ? s.battlePoint : s.royalPoint;
}
bool SeasonTrackBought(const qoDB::SeasonPass& s, int32_t type) {
    return (type == 0 ? s.battlePaid : s.royalPaid) != 0;
}
// Null until the tables have an instance. Asking HasInstance first keeps the screen working
// without them.
const SeasonPassDataBase* SeasonPassTables() {
    return SeasonPassDataBase::HasInstance() ? &SeasonPassDataBase::I() : nullptr;
}
// The level of a track's points, -1 without a season or a record.
int32_t TrackLevel(EUtil::SeasonPassType type) {
    const SeasonPassDataBase* db = SeasonPassTables();
    const qoDB::SeasonPass* s = SeasonPassRecord();
    const int32_t t = static_cast<int32_t>(type);
    // -1 also covers a type other than 0 or 1. Callers test for it before they scroll, so a
    // missing record leaves the list where it is.
    if (!db || !s || (t != 0 && t != 1)) return -1;
    return db->GetSeasonLevel(t, SeasonTrackPoints(*s, t));
}

// Lays out an empty row and hands its widgets to the component's fields. Marks that depend on the
// player's progress start hidden, and Initialize shows the ones that apply.
void BuildSeasonPassRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_PassItem_001>(root);
    Build::Sprite(root, "BG", "listitem_bg", kPassRowWidth, kPassRowHeight - 6, 0);  // under the row's own texts
    row->uLevel = Build::At(Build::Label(root, "uLevel", "", 20), {-380, 0, 0});
    row->gProgress = Hidden(Build::At(Build::Sprite(root, "gProgress", "Icon_Progress", 20, 20, 2), {-380, -28, 0})->gameObject());
    // Builds one reward cell and fills the references passed in, so the free and the paid cell
    // share one layout. It returns the button because the paid cell gets more marks hung on it
    // below.
    auto cell = [&](const char* name, float x, void (UIListItem_PassItem_001::*fn)(), engine::Ref<engine::ui::UILabel>& label,
                    engine::Ref<GameObject>& notice, engine::Ref<GameObject>& already, engine::Ref<UIListItem_PassItem>& item) {
        GameObject* b = Build::At(Build::Button(root, name, "", row, fn, 260, 70, 3), {x, 0, 0})->gameObject();
        // A drag that starts on a reward moves the list: it opens on the track's level.
        b->AddComponent<engine::ui::UIDragScrollView>();
        item = UIListItem_PassItem::Make(*b);
        item->transform()->set_localPosition({-90, 0, 0});
        label = Build::At(Build::Label(b, "uItemName", "", 14), {30, 0, 0});
        label->set_depth(4);  // over the cell's face (3)
        notice = Hidden(Build::At(Build::Sprite(b, "gNotice", "Icon_Reddot", 16, 16, 5), {120, 28, 0})->gameObject());
        already = Hidden(Build::At(Build::Sprite(b, "gAlreadyGive", "Icon_Complete", 40, 40, 5), {90, 0, 0})->gameObject());
        return b;
    };
    cell("topItem", -160, &UIListItem_PassItem_001::SelectItem_OnClick_Top, row->topLabel, row->topNotice, row->topAlready,
         row->topItem);
    GameObject* down = cell("downItem", 140, &UIListItem_PassItem_001::SelectItem_OnClick_Down, row->downLabel, row->downNotice,
                            row->downAlready, row->downItem);
    // Hung on the paid cell only, at depth 6, so it is drawn over that cell's notice and claimed
    // marks at 5.
    row->gLock_Cash = Hidden(Build::At(Build::Sprite(down, "gLock_Cash", "Icon_Lock", 30, 30, 6), {-110, 0, 0})->gameObject());
    row->downItem->gLastReward = Hidden(PassOverlay(down, "gLastReward", "fx_Glow", 84, 5));  // over the icon, see-through
    row->downItem->gLastReward->transform()->set_localPosition({-90, 0, 0});
    row->LevelupEffect = Hidden(PassOverlay(&root, "LevelupEffect", "fx_Glow", kPassRowHeight, 1));
    row->LevelupEffect->transform()->set_localPosition({-380, 0, 0});
    // The level price: a tap names the gems it costs.
    row->gMiddleItem = Hidden(Build::At(Build::Button(root, "gMiddleItem", "", row, &UIListItem_PassItem_001::OnClick_NextGem, 90, 40, 3),
                                        {360, 0, 0})
                                  ->gameObject());
    row->middleItemIcon = Build::At(Build::Sprite(row->gMiddleItem.get(), "middleItemIcon",
                                                  UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, kGemCurrency), 24, 24, 4),
                                    {-22, 0, 0});
    row->middleCount = Build::At(Build::Label(row->gMiddleItem.get(), "middleCount", "", 14), {14, 0, 0});
    // Every row owns a box button, but Initialize shows it only on the row of the last regular
    // level.
    row->btn_Box = Hidden(Build::At(Build::Button(root, "btn_Box", "", row, &UIListItem_PassItem_001::SelectItem_OnClickBox, 44, 44, 3),
                                    {-310, 0, 0})
                              ->gameObject());
    Build::Sprite(row->btn_Box.get(), "uBoxIcon", "Icon_PassBox", 36, 36, 4);
}

// Creates the whole screen with empty texts. Values come later from SetType and UpdateCurrency,
// and the pairs of live and disabled buttons are switched there and in IsCheckAllReceiveBtn.
void BuildSeasonPass(GameObject& root) {
    // Below the message boxes (950) and the purchase notice.
    auto* p = LobbyUi::PopupRoot<UISeasonPassPopup>(root, 700);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 1160, 680, 0);
    p->uBG = Build::At(Build::Texture(root, "uBG", 760, 60, 1), frame.title);
    p->uPassLabel = Build::Label(root, "uPassLabel", "", 28);
    p->uPassLabel->set_depth(3);
    UILayout::Place(p->uPassLabel.get(), frame.title);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISeasonPassPopup::OnClick_Exit, 50, 50, 3),
              {frame.title.x + 530, frame.title.y, 0});
    const float top = frame.bodyTop.y;
    Build::At(Build::Button(root, "Toggle_Battle", qoLocalization::Get("Txt_Battle_Pass"), p, &UISeasonPassPopup::OnClick_Toggle,
                            150, 56, 3),
              {-500, top - 40, 0});
    // OnClick_Toggle tells the two tabs apart by this object name, so renaming the object would
    // make this tab select the battle track.
    Build::At(Build::Button(root, "Toggle_Royal", qoLocalization::Get("Txt_Royal_Pass"), p, &UISeasonPassPopup::OnClick_Toggle,
                            150, 56, 3),
              {-500, top - 110, 0});
    p->gBattlePassNotice = Hidden(Build::At(Build::Sprite(root, "gBattlePassNotice", "Icon_Reddot", 16, 16, 5), {-430, top - 16, 0})->gameObject());
    p->gRoyalPassNotice = Hidden(Build::At(Build::Sprite(root, "gRoyalPassNotice", "Icon_Reddot", 16, 16, 5), {-430, top - 86, 0})->gameObject());
    p->uKeySprite = Build::At(Build::Sprite(root, "uKeySprite", "Icon_Key", 34, 34, 2), {-360, top - 20, 0});
    p->uLevel = Build::At(Build::Label(root, "uLevel", "", 22), {-300, top - 20, 0});
    p->uExp = Build::At(Build::Label(root, "uExp", "", 16), {-160, top - 20, 0});
    auto* bar = Build::At(Build::ProgressBar(root, "slider_Exp", 200, 12, 2), {-160, top - 44, 0});
    // The rolling component sits on the bar's own object and has to be given the bar, because
    // SetType sets the fill through slider_Exp->UISlider and skips it when that is empty.
    p->slider_Exp = bar->gameObject()->AddComponent<RollingSliders>();
    p->slider_Exp->UISlider = bar;
    p->uRemainTime = Build::At(Build::Label(root, "uRemainTime", "", 14), {300, frame.title.y - 36, 0});
    // The gem total and a level's price each beside the gem's icon: bare numbers say nothing.
    Build::At(Build::Sprite(root, "Icon_Gem", "Icon_Gem", 28, 28, 2), {380, top - 20, 0});
    p->uGemCnt = Build::At(Build::Label(root, "uGemCnt", "", 16), {420, top - 20, 0});
    // The level purchase stands right of the experience gauge (it ends at -60), clear of it.
    p->ubtnLevelUp = Build::At(Build::Button(root, "ubtnLevelUp", qoLocalization::Get("Txt_Seasonpass_LevelUp_Title"), p,
                                             &UISeasonPassPopup::OnClick_OneLevelup, 170, 50, 3),
                               {35, top - 20, 0})->gameObject();
    Build::At(Build::Sprite(p->ubtnLevelUp.get(), "spr_PriceGem", "Icon_Gem", 18, 18, 4), {-24, -34, 0});
    p->uGem = Build::At(Build::Label(p->ubtnLevelUp.get(), "uGem", "", 14), {8, -34, 0});
    // The disabled twin takes the very place of the live button. SetType shows one and hides the
    // other, depending on whether the track is past its last regular level.
    p->ubtnLevelUpDis = Hidden(Build::At(Build::Button(root, "ubtnLevelUpDis", qoLocalization::Get("Txt_Seasonpass_LevelUp_Title"),
                                                       p, &UISeasonPassPopup::OnClick_DisOneLevelup, 170, 50, 3),
                                         {35, top - 20, 0})->gameObject());
    GameObject* box = Build::At(Build::Button(root, "btn_BoxGet", "", p, &UISeasonPassPopup::OnClick_BoxGet, 70, 50, 3),
                                {200, top - 20, 0})->gameObject();
    p->uBoxCnt = Build::Label(box, "uBoxCnt", "", 14);
    p->gBoxNotice = Hidden(Build::At(Build::Sprite(box, "gBoxNotice", "Icon_Reddot", 16, 16, 5), {30, 20, 0})->gameObject());
    Build::At(Build::Button(root, "btn_BoxInfo", "?", p, &UISeasonPassPopup::OnClick_BoxInfo, 36, 36, 3), {250, top - 58, 0});
    // The highlighted rewards: a column of slots under the tabs, each with its glow.
    for (int32_t i = 0; i < UISeasonPassPopup::kRewardSlots; ++i) {
        // Slots go down in steps of 90: slot 0 stands at top - 200, slot 3 at top - 470. The glow
        // and the slot share the point, and the glow's lower depth keeps it behind.
        const engine::Vector3 at{-500, top - 200 - 90.0f * static_cast<float>(i), 0};
        p->tEffect[i] = Hidden(PassOverlay(&root, "tEffect_" + std::to_string(i), "fx_Glow", 84, 2));
        p->tEffect[i]->transform()->set_localPosition(at);
        p->tReward[i] = Hidden(Build::At(Build::Child(root, "tReward_" + std::to_string(i))->transform(), at)->gameObject());
        // UIChildInfo holds the level a slot stands for. OnClick_RewardPosition reads it on a tap.
        p->tReward[i]->AddComponent<UIChildInfo>();
        p->tReward[i]->transform()->set_localScale({0.7f, 0.7f, 1});
    }
    // The list's panel is 701, one above the popup's 700, so the rows are drawn over the window's
    // background.
    auto* sv = Build::ScrollView(root, "sv_Rewards", kPassRowWidth, 440, engine::ui::UIScrollView::Movement::Vertical, 701);
    Build::At(sv, {80, top - 300, 0});
    // Half the view height less half a row, 220 - 45 = 175, puts the first row's upper edge at the
    // top of the view. FocusOn passes the same origin, so a new view height has to be changed in
    // both places.
    p->sg_grid = Build::At(Build::Grid(sv->gameObject(), "sg_grid", kPassRowWidth, kPassRowHeight, 1),
                           {0, 220 - kPassRowHeight / 2.0f, 0})->gameObject();
    p->ubtnReceiveAll = Build::Button(root, "ubtnReceiveAll", qoLocalization::Get("Txt_All_Receive"), p,
                                      &UISeasonPassPopup::OnClick_AllGet, 190, 56, 3)->gameObject();
    p->ubtnReceiveAll_Dis = Hidden(Build::Button(root, "ubtnReceiveAll_Dis", qoLocalization::Get("Txt_All_Receive"), p,
                                                 &UISeasonPassPopup::OnClick_AllGetDis, 190, 56, 3)->gameObject());
    p->ubtnPassBuy = Build::Button(root, "ubtnPassBuy", qoLocalization::Get("Txt_Buy"), p, &UISeasonPassPopup::OnClick_Buy, 190, 56, 3)
                         ->gameObject();
    p->uPassPriceLabel = Build::At(Build::Label(p->ubtnPassBuy.get(), "uPassPriceLabel", "", 14), {0, -36, 0});
    p->ubtnPassBuy_Dis = Hidden(Build::Button(root, "ubtnPassBuy_Dis", qoLocalization::Get("Txt_Buy"), p,
                                              &UISeasonPassPopup::OnClick_BuyDis, 190, 56, 3)->gameObject());
    // Row sets the final places of the two live buttons. The twins and the guild button copy those
    // places, so they have to be positioned after this call.
    UILayout::Row({p->ubtnPassBuy.get(), p->ubtnReceiveAll.get()}, {300, frame.buttons.y, 0}, 210);
    UILayout::Place(p->ubtnReceiveAll_Dis.get(), p->ubtnReceiveAll->transform()->localPosition());
    UILayout::Place(p->ubtnPassBuy_Dis.get(), p->ubtnPassBuy->transform()->localPosition());
    const engine::Vector3 buy = p->ubtnPassBuy->transform()->localPosition();
    // Stands 125 left of the buy button and stays hidden until SetType finds a product that
    // carries a guild reward.
    p->gBtn = Hidden(Build::At(Build::Button(root, "gBtn", "G", p, &UISeasonPassPopup::OnClick_GuildGetInfo, 40, 40, 4),
                               {buy.x - 125, buy.y, 0})->gameObject());
    p->gWordBalloon = ShopUi::WordBalloon(&root, 0);
    p->gWordBalloon->transform()->set_localPosition({buy.x - 125, buy.y + 70, 0});
}

// Built at 900, above the pass screen's 700, so the notice covers the screen that opened it.
void BuildSeasonPassBuy(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIBattlePassBuyPopup>(root, 900);
    const UILayout::Frame frame = UILayout::PopupFrame(root, "BG", "popup_bg", 620, 360, 0);
    p->uDesc = UILayout::FitLabel(Build::At(Build::Label(root, "uDesc", "", 18), {0, 30, 0}), 540, 160);
    // Both buttons share OnBtnClick, which takes the name "btn_Ok" as consent and any other name
    // as a refusal.
    GameObject* ok = Build::Button(root, "btn_Ok", qoLocalization::Get("Txt_Button_Ok"), p, &UIBattlePassBuyPopup::OnBtnClick, 170, 56, 3)
                         ->gameObject();
    GameObject* no = Build::Button(root, "btn_Cancel", qoLocalization::Get("Txt_Button_Cancel"), p,
                                   &UIBattlePassBuyPopup::OnBtnClick, 170, 56, 3)->gameObject();
    UILayout::Row({no, ok}, {0, frame.buttons.y, 0}, 200);
    Build::At(Build::Button(root, "btn_Warning", qoLocalization::Get("Txt_Refund_Terms"), p,
                            &UIBattlePassBuyPopup::OnClick_Warning, 170, 40, 3),
              {frame.title.x + 190, frame.title.y, 0});  // in the notice's empty title band
}

// The pass product of a slot: 1 the battle pass, 2 the royal pass.
std::optional<PassProduct> SeasonPassProductOf(int32_t slot) {
    return PassProductOf(kPassShopGroup, slot);
}

}  // namespace

// Ties each template to its builder. The row is registered under the same kTemplate constant that
// InitRewardData instantiates, so the two cannot drift apart.
TOV_UI_POPUP_TEMPLATE(UISeasonPassPopup, BuildSeasonPass);
TOV_UI_POPUP_TEMPLATE(UIBattlePassBuyPopup, BuildSeasonPassBuy);
TOV_UI_BUILTIN_TEMPLATE(ListItem_PassItem_001, UIListItem_PassItem_001::kTemplate, BuildSeasonPassRow);

TOV_CONTENT_SCREEN("UISeasonPassPopup", [] { return UISeasonPassPopup::GetActive(); });
// The track passed here has no effect, since SetActive does not read it when closing.
TOV_CONTENT_CALL("UISeasonPassPopup.Close", [](const SocketJSONObject::Ptr&) { UISeasonPassPopup::SetActive(false, SPT::battlePass); });
// The redraw calls ask GetActive before they fetch the instance, so one that comes in while the
// screen is not active does nothing.
TOV_CONTENT_CALL("UISeasonPassPopup.ReFreshItem", [](const SocketJSONObject::Ptr&) {
    if (UISeasonPassPopup::GetActive())
        if (UISeasonPassPopup* p = UISeasonPassPopup::GetInst()) p->ReFreshItem();
});
TOV_CONTENT_CALL("UISeasonPassPopup.selectItemChange", [](const SocketJSONObject::Ptr&) {
    if (UISeasonPassPopup::GetActive())
        if (UISeasonPassPopup* p = UISeasonPassPopup::GetInst()) p->selectItemChange();
});
TOV_CONTENT_CALL("UISeasonPassPopup.InitData", [](const SocketJSONObject::Ptr&) {
    if (UISeasonPassPopup::GetActive())
        if (UISeasonPassPopup* p = UISeasonPassPopup::GetInst()) p->InitData();
});

// ---- the pure rules -------------------------------------------------------------------------------------

std::optional<UISeasonPassPopup::Header> UISeasonPassPopup::HeaderOf(int32_t passType) {
    // Works out the header from the record and the tables without touching a widget, so the taps
    // can ask it again for fresh numbers. It returns nothing when the tables, the record or the
    // season row is missing.
    const SeasonPassDataBase* db = SeasonPassTables();
    const qoDB::SeasonPass* s = SeasonPassRecord();
    if (!db || !s) return std::nullopt;
    const auto season = db->GetSeasonPassData(s->season);
    if (!season) return std::nullopt;
    const int32_t points = SeasonTrackPoints(*s, passType);
    const int32_t level = db->GetSeasonLevel(passType, points);
    const int32_t lastMin = db->GetSeasonLastMinPoint(passType);
    Header h;
    // Below the last level's first point the track is still climbing its regular levels. From that
    // point on, the points count towards boxes.
    if (points < lastMin) {
        const auto row = db->GetSeasonPassLevel(passType, points);
        if (!row) return std::nullopt;  // a table that leaves points uncovered
        h.level = CFunc::T(level, true);
        // The points shown are the track's total, not those gained within the level: with a level
        // from 100 to 199 and 150 points the label reads 150/199.
        h.progress = points;
        h.need = row->maxExp;
        h.nextGem = row->nextLevel;
        // Both ends belong to the level, hence the + 1. For 100 to 199 the span is 100, so 150
        // points fill 0.5 and 199 points fill 0.99. The zero check guards the division against a
        // row whose bounds are reversed.
        const int64_t span = static_cast<int64_t>(row->maxExp) - row->minExp + 1;
        h.fill = span > 0 ? static_cast<float>(points - row->minExp) / static_cast<float>(span) : 0.0f;
        return h;
    }
    // Past the last level each further `a` points are worth one box, and levels go on counting
    // above maxLv.
    h.max = true;
    h.level = "Max";
    const int64_t a = db->GetSeasonLastGoldPoint(passType);
    const int64_t k = s->GetRewardLastLevel(passType);
    // Takes off the points spent on the levels up to k. With maxLv 30, lastMin 3000, a = 500 and
    // 3700 points, k = 30 gives 700 of 500, and k = 31 gives 200 of 500.
    h.progress = points - lastMin - a * (k - season->maxLv);
    h.need = a;
    // Levels gained beyond k are boxes still waiting: level 31 with k = 30 gives one, and level 31
    // with k = 31 gives none.
    h.boxes = k < level ? static_cast<int32_t>(level - k) : 0;
    // This can exceed 1 while a box waits, as with 700 of 500 = 1.4. SetType clamps it before it
    // reaches the bar.
    h.fill = a > 0 ? static_cast<float>(h.progress) / static_cast<float>(a) : 0.0f;
    return h;
}

RS UISeasonPassPopup::CellState(int32_t level, int32_t reached, bool received) {
    // The level is tested before the received flag, so an unreached level is disabled whatever the
    // record says. Whether the track is bought is not considered here: callers check that
    // themselves for the paid cell.
    if (reached < level) return RS::Disable;
    return received ? RS::AlreadyReward : RS::Enable;
}

std::string UISeasonPassPopup::BuyTextKey(SPT type, double minutesLeft, int32_t limitMinutes) {
    const bool battle = type == SPT::battlePass;
    // The limit itself already counts as a warning: with a limit of 60, exactly 60 minutes gives
    // the warning text and 60.5 the plain one. OnClick_Buy repeats this comparison to decide
    // whether the text takes the remaining time, so both have to change together.
    if (minutesLeft <= limitMinutes) return battle ? "Txt_Buy_BattlePass_WarningPop" : "Txt_Buy_RoyalPass_WarningPop";
    return battle ? "Txt_Buy_BattlePass_Pop" : "Txt_Buy_RoyalPass_Pop";
}

// ---- the screen -----------------------------------------------------------------------------------------

void UISeasonPassPopup::SetActive(bool active, SPT type) {
    if (!active) {
        // Asks GetActive first so that closing a screen that is not open does nothing. An open one
        // is deactivated and its object destroyed, not kept for the next opening.
        if (GetActive())
            if (UISeasonPassPopup* p = GetInst()) {
                UIPopupBase<UISeasonPassPopup>::SetActive(false);
                engine::Object::Destroy(p->gameObject());
            }
        return;
    }
    if (UISeasonPassPopup* p = Inst()) {
        p->bType = type;
        // A tab index is set once InitRewardData has run, so only a list that was already built is
        // rebuilt here. Before that, storing bType is enough, because OnStartAfter builds the list
        // from it through InitData.
        if (p->_curTabIndex >= 0) p->InitRewardData(type);  // already open: switch the track
    }
}

void UISeasonPassPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
    InitData();
}

void UISeasonPassPopup::OnDestroyAfter() {
    // The rows and the selected row are let go with the screen, so no reference to a destroyed row
    // stays behind.
    _rows.clear();
    selectItem = {};
}

void UISeasonPassPopup::InitData() {
    // The season is looked up only while none is held, so a later InitData redraws with the same
    // season. If the tables or the record were missing the first time, the next call tries again.
    if (!PassData) {
        const qoDB::SeasonPass* s = SeasonPassRecord();
        if (const SeasonPassDataBase* db = SeasonPassTables(); db && s) PassData = db->GetSeasonPassData(s->season);
    }
    UpdateCurrency();
    InitRewardData(bType);
}

void UISeasonPassPopup::UpdateCurrency() {
    const qoTables* t = RPro::LT();
    // Shows "0" when the player's information is absent, so the label is not left blank.
    SetText(uGemCnt.get(), t && t->Userinfo ? CFunc::T(t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem), true) : "0");
}

// Rebuilds the list from nothing for a track. This is the costly path: selectItemChange and
// ReFreshItem redraw the rows that exist instead.
void UISeasonPassPopup::InitRewardData(SPT type) {
    bType = type;
    _curTabIndex = static_cast<int32_t>(type);
    // Counts redraws, not only rebuilds: selectItemChange and ReFreshItem raise it too.
    ++_builds;
    DropPassRows(_rows, "ListItem_PassItem_gone");
    // The selected row is one of those just dropped, so it must not be redrawn by a later
    // selectItemChange.
    selectItem = {};
    // The old rows are already gone at this point, so without a season the list stays empty.
    if (!PassData) {
        Debug::LogWarning("UISeasonPassPopup: no running season");
        return;
    }
    // Has to run before the loop, because it sets nLastIndex and loads the level data that the
    // loop reads.
    SetType();
    // The maximum with 0 matters because a negative count cast to size_t would become a huge one.
    // Ids count from 1 and i from 0, so i = 4 looks for id 5 and stands at y = -360. An id the
    // table lacks is skipped.
    for (size_t i = 0; i < static_cast<size_t>(std::max(nLastIndex, 0)); ++i) {
        const auto it = std::find_if(SeansonPassLevelDatas.begin(), SeansonPassLevelDatas.end(),
                                     [&](const SeasonPassLevelGroupData& r) { return r.id == static_cast<int32_t>(i) + 1; });
        if (it == SeansonPassLevelDatas.end()) continue;
        GameObject* go = engine::Templates::Instantiate(UIListItem_PassItem_001::kTemplate, sg_grid->transform());
        // Each row uses the same template, so the loop stops at the first failure and logs it
        // once.
        if (!go) {
            Debug::LogError(std::string("UISeasonPassPopup: no row template ") + UIListItem_PassItem_001::kTemplate);
            break;
        }
        go->set_name("ListItem_PassItem_" + std::to_string(i));
        go->transform()->set_localPosition({0, -static_cast<float>(kPassRowHeight) * static_cast<float>(i), 0});
        auto* row = go->GetComponent<UIListItem_PassItem_001>();
        row->Initialize(*it, static_cast<int32_t>(i), nLastIndex);
        _rows.emplace_back(row);
    }
    // Done after the loop because FocusOn clamps to the number of rows. A level of -1 means there
    // is nothing to aim at.
    if (const int32_t level = TrackLevel(type); level != -1) FocusOn(level);
    IsCheckAllReceiveBtn();
}

void UISeasonPassPopup::SetTitleReward() {
    // The season row holds one highlight text per track. Without a season an empty one is passed
    // on.
    const std::string text = !PassData                              ? std::string()
                             : bType == SPT::battlePass ? PassData->battlePassRewardImage
                                                        : PassData->royalPassRewardImage;
    // The first callback finds the paid reward of a level in the data SetType has just loaded, and
    // answers -1 for a level the track lacks. The second receives the taps on the slots.
    ShowPassHighlights(
        tReward, tEffect, kRewardSlots, text,
        [this](int32_t level) {
            for (const auto& r : SeansonPassLevelDatas)
                if (r.id == level) return r.paidRewardId;
            return -1;
        },
        this, [this](UIChildInfo* info) { OnClick_RewardPosition(info); });
}

int32_t UISeasonPassPopup::HighlightedLevel(int32_t slot) const {
    // A slot outside the range answers -1, which matches no level, so a row that compares its own
    // level with it simply finds no highlight.
    return slot < 0 || slot >= kRewardSlots ? -1 : PassHighlightLevel(tReward[slot]);
}

void UISeasonPassPopup::OnClick_RewardPosition(UIChildInfo* slot) {
    if (slot && slot->nLevel >= 0) FocusOn(slot->nLevel);
}

void UISeasonPassPopup::FocusOn(int32_t index) {
    if (!sg_grid) return;
    // The row of the index stands second, under the row before it: focused on the track's level
    // (the index of the level after it) the list shows the level reached on top, and a
    // highlighted level's row comes first.
    const int32_t last = std::max(0, static_cast<int32_t>(_rows.size()) - 1);
    // With 30 rows and level 30 reached, index 30 is clamped to 29 and row 28 is asked for as the
    // first one. An empty list clamps to 0, which is why the upper bound is kept from going below
    // zero.
    const int32_t focused = std::clamp(index, 0, last);
    // focused_ changes only when the grid accepts the move, so a refused one leaves the last
    // position on record.
    if (FocusPassGrid(sg_grid.get(), _rows.size(), focused - 1, 220 - kPassRowHeight / 2.0f, static_cast<float>(kPassRowHeight),
                      false) >= 0)
        focused_ = focused;
}

// Redraws everything outside the rows for the current track and reloads its level data. It also
// runs at the end of ReFreshItem, when points or purchases may have changed.
void UISeasonPassPopup::SetType() {
    if (!PassData) return;
    const int32_t type = static_cast<int32_t>(bType);
    nLastIndex = PassData->maxLv;
    const bool battle = bType == SPT::battlePass;
    SetText(uPassLabel.get(), qoLocalization::Get(battle ? "Txt_Battle_Pass" : "Txt_Royal_Pass"));
    if (engine::ui::UITexture* banner = uBG.get()) banner->mainTexture = UI::LoadTexture("image", battle ? "PassBanner_Battle" : "PassBanner_Royal");
    if (engine::ui::UISprite* key = uKeySprite.get()) key->set_spriteName(battle ? "Icon_Key" : "Icon_RoyalKey");
    // When no header can be worked out, the level, points, price and box widgets keep what they
    // showed before, and the rest of the screen is still updated.
    const auto h = HeaderOf(type);
    if (h) {
        Show(ubtnLevelUp.get(), !h->max);
        Show(ubtnLevelUpDis.get(), h->max);
        SetText(uLevel.get(), h->level);
        SetText(uGem.get(), h->max ? std::string("0") : CFunc::T(h->nextGem, true));
        SetText(uExp.get(), CFunc::T(h->progress, true) + "/" + (h->max ? std::to_string(h->need) : CFunc::T(h->need, true)));
        SetText(uBoxCnt.get(), h->boxes > 0 ? "x" + std::to_string(h->boxes) : std::string());
        Show(gBoxNotice.get(), h->boxes > 0);
        if (slider_Exp && slider_Exp->UISlider) slider_Exp->UISlider->set_value(std::clamp(h->fill, 0.0f, 1.0f));
    }
    const qoDB::SeasonPass* s = SeasonPassRecord();
    const bool bought = s && SeasonTrackBought(*s, type);
    Show(ubtnPassBuy.get(), !bought);
    Show(ubtnPassBuy_Dis.get(), bought);
    // A bought track needs no product, so none is looked up. That leaves the price label alone and
    // also hides the guild button below.
    const auto product = bought ? std::nullopt : SeasonPassProductOf(battle ? kBattlePassSlot : kRoyalPassSlot);
    if (product) InappPurchase::SetInappPrice(uPassPriceLabel.get(), product->price, product->slotId);
    Show(gBtn.get(), product && product->guildRewardGroupId > 0);
    // OnClick_GuildGetInfo ignores taps while the balloon is shown, so hiding it on each redraw
    // lets the tip be opened again.
    Show(gWordBalloon.get(), false);
    SetText(uRemainTime.get(), CFunc::TimeString_RemainTime(PassData->endDtm));
    // Must come before SetTitleReward, which searches these levels for the rewards to highlight.
    // In the other order the slots would look in the previous track's data.
    if (const SeasonPassDataBase* db = SeasonPassTables()) SeansonPassLevelDatas = db->GetSeasonLevelData(PassData->passLevelGroup, type);
    SetTitleReward();
    const SeasonPassDataBase* db = SeasonPassTables();
    // Both tabs' marks are set whichever track is shown, so the tab in the background can still
    // announce a reward.
    Show(gBattlePassNotice.get(), db && db->IsReceive(SPT::battlePass));
    Show(gRoyalPassNotice.get(), db && db->IsReceive(SPT::royalPass));
}

// Shows one of the two claim-all buttons and refreshes the tab marks. Each redraw of the list ends
// up here, after the rows.
void UISeasonPassPopup::IsCheckAllReceiveBtn() {
    const SeasonPassDataBase* db = SeasonPassTables();
    const bool any = db && db->IsReceive(bType);
    Show(ubtnReceiveAll.get(), any);
    Show(ubtnReceiveAll_Dis.get(), !any);
    Show(gBattlePassNotice.get(), db && db->IsReceive(SPT::battlePass));
    Show(gRoyalPassNotice.get(), db && db->IsReceive(SPT::royalPass));
    // Also calls the lobby HUD's handler by name, so a rebuild, a single claim and a full refresh
    // all reach it.
    BattleContentHooks::Screen("UIHud_Lobby.HUDSeasonUpdateNoti");
}

// The light redraw after a claim on one row: the gem total, that row and the notices. The points
// and boxes in the header are left alone, and ReFreshItem is the call that updates them.
void UISeasonPassPopup::selectItemChange() {
    ++_builds;
    UpdateCurrency();
    if (selectItem) selectItem->ResetData();
    IsCheckAllReceiveBtn();
}

// Redraws each existing row without creating new ones, for changes that can touch many levels at
// once. The list moves to the level reached when that level is above 0.
void UISeasonPassPopup::ReFreshItem() {
    ++_builds;
    UpdateCurrency();
    if (const int32_t level = TrackLevel(bType); level > 0) FocusOn(level);
    for (const auto& row : _rows)
        if (row) row->Refresh();
    IsCheckAllReceiveBtn();
    SetType();
}

void UISeasonPassPopup::OnClick_Exit() {
    SetActive(false, bType);
}

void UISeasonPassPopup::OnClick_Toggle(GameObject* toggle) {
    const std::string name = toggle ? toggle->name() : std::string();
    // Any name but "Toggle_Royal" means the battle track, and so does a missing tab object.
    const SPT type = name == "Toggle_Royal" ? SPT::royalPass : SPT::battlePass;
    // Tapping the tab already shown is ignored, so it does not rebuild the rows or lose the scroll
    // position.
    if (static_cast<int32_t>(type) != _curTabIndex) InitRewardData(type);
}

void UISeasonPassPopup::OnClick_AllGet() {
    // With nothing to receive the disabled twin is the one shown: nothing is asked for.
    const SeasonPassDataBase* db = SeasonPassTables();
    if (!db || !db->IsReceive(bType)) return;
    // A true answer ends the tap here, before any claim goes out. The other claim handlers ask the
    // same question.
    if (CFunc::GoTo_InventoryCheck()) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    if (bType == SPT::battlePass)
        PassRequests::SendBattleRewardAll(*socket);
    else
        PassRequests::SendRoyalRewardAll(*socket);
}

void UISeasonPassPopup::OnClick_BoxGet() {
    if (CFunc::GoTo_InventoryCheck()) return;
    // The number of boxes is worked out again from the record at the tap, not taken from the
    // label.
    const auto h = HeaderOf(static_cast<int32_t>(bType));
    if (!h) return;
    // No box waiting: the button says what one holds.
    if (h->boxes <= 0) return OnClick_BoxInfo();
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    if (bType == SPT::battlePass)
        PassRequests::SendBattleBoxAll(*socket);
    else
        PassRequests::SendRoyalBoxAll(*socket);
}

// Explains the boxes in a message: first the points one box takes, then the amount of the first
// item in its reward group.
void UISeasonPassPopup::OnClick_BoxInfo() {
    const SeasonPassDataBase* db = SeasonPassTables();
    if (!db || (bType != SPT::battlePass && bType != SPT::royalPass) || !ItemDataBase::HasInstance()) return;
    const int32_t type = static_cast<int32_t>(bType);
    const int32_t group = db->GetSeasonBoxRewardID(type, 0);
    // A group id of 0 or less gives an empty list, so no message opens when the track has no box
    // reward.
    const auto rows = group > 0 ? ItemDataBase::I().GetItemData(group) : std::vector<ItemData>{};
    if (rows.empty()) return;
    const std::string text = qoLocalization::FormatOrText(
        qoLocalization::Get(bType == SPT::battlePass ? "Txt_battlePassBounus_Desc" : "Txt_royalPassBounus_Desc"),
        CFunc::T(db->GetSeasonLastGoldPoint(type), true), CFunc::T(rows.front().freeAmount, true));
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, text, EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UISeasonPassPopup::OnClick_OneLevelup() {
    const auto h = HeaderOf(static_cast<int32_t>(bType));
    if (!h || h->max) return;
    // The price belongs to the level row that covers the current points, the same figure the
    // button shows.
    const int32_t price = h->nextGem;
    // Without enough gems the player gets the way to the shop and the gem offer check, and the
    // confirmation is not opened.
    if (!UnitFormulas::GetCurrencyAmountCheck(static_cast<int32_t>(EUtil::CurrencyType::Gem), price)) {
        UIStoreGoPopup::SetActive(true, EUtil::ItemAcquisitionTargetUI::Shop, EUtil::ItemAcquisitionTargetValue::Gem);
        ConditionOffers::SetCurrencyConditionPopup(1, static_cast<int32_t>(EUtil::CurrencyType::Gem));
        return;
    }
    const bool battle = bType == SPT::battlePass;
    // The track is captured by value, so the confirmation buys on the track that was shown at the
    // tap. The callback does not use the screen object, which may be gone by the time the player
    // answers.
    UICommon2Popup::InitUI(
        [battle] {
            if (battle)
                OnClick_BattleYes();
            else
                OnClick_RoyalYes();
        },
        qoLocalization::Get("Txt_Seasonpass_LevelUp_Title"), qoLocalization::Get("Txt_Seasonpass_LevelUp_Desc"),
        EUtil::CurrencyType::Gem, price, nullptr);
}

// The request carries neither a level nor a price, so the amount shown in the confirmation is not
// sent along.
void UISeasonPassPopup::OnClick_BattleYes() {
    if (SocketManager* socket = LobbyNavigation::Socket()) PassRequests::SendBuyBattlePoint(*socket);
}

void UISeasonPassPopup::OnClick_RoyalYes() {
    if (SocketManager* socket = LobbyNavigation::Socket()) PassRequests::SendBuyRoyalPoint(*socket);
}

// The disabled button still answers a tap with a message, and sends nothing.
void UISeasonPassPopup::OnClick_DisOneLevelup() {
    UICommonPopup::SetActive(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES, qoLocalization::Get("2504"),
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

void UISeasonPassPopup::OnClick_Buy() {
    if (!PassData) return;
    // Goes negative once the season's end has passed, which falls under the warning text too.
    const double minutes = (PassData->endDtm - qoDB::StateServices::LocalNow()).TotalMinutes();
    // Without the configuration the limit is 0, so the warning text appears only when no time is
    // left.
    const int32_t limit = ConfigDataBase::HasInstance()
                              ? static_cast<int32_t>(ConfigDataBase::I().GetConfigData("PASS_WARNINGPOP_TIME"))
                              : 0;
    Debug::Log("Buy SeasonPass Minutes : " + std::to_string(minutes) + " | Limit Min :" + std::to_string(limit), DLogType::Log);
    const std::string key = BuyTextKey(bType, minutes, limit);
    // Only the warning text is formatted with the remaining time; the plain one is used as it
    // stands.
    const std::string text = minutes <= limit
                                 ? qoLocalization::FormatOrText(qoLocalization::Get(key), CFunc::TimeString_RemainTime(PassData->endDtm))
                                 : qoLocalization::Get(key);
    // The callback captures nothing and looks the screen up again when confirmed, because it may
    // have been closed while the notice was open.
    UIBattlePassBuyPopup::SetActive(true, text, [] {
        if (UISeasonPassPopup::GetActive())
            if (UISeasonPassPopup* p = UISeasonPassPopup::GetInst()) p->OnBuyPass();
    });
}

void UISeasonPassPopup::OnBuyPass() {
    // The slot is chosen from bType when the confirmation arrives, not when the notice was opened.
    BuyPassProduct(SeasonPassProductOf(bType == SPT::battlePass ? kBattlePassSlot : kRoyalPassSlot), kSeasonPassTarget);
}

void UISeasonPassPopup::OnClick_GuildGetInfo() {
    const qoDB::SeasonPass* s = SeasonPassRecord();
    // While the balloon is up, a second tap does nothing.
    if (!s || !gWordBalloon || gWordBalloon->activeSelf()) return;
    // The tip speaks of the pass still to buy, whichever track is shown.
    int32_t slot = 0;
    if (s->battlePaid == 0)
        slot = kBattlePassSlot;
    else if (s->royalPaid == 0)
        slot = kRoyalPassSlot;
    // Slot 0 means both passes are bought, so there is no guild reward left to speak of. With only
    // the battle pass bought, the tip is about the royal one.
    if (slot == 0 || !ItemDataBase::HasInstance()) return;
    if (const auto product = SeasonPassProductOf(slot)) ShopUi::GuildRewardTip(product->guildRewardGroupId, gWordBalloon.get());
}

// ---- a level row --------------------------------------------------------------------------------------------

void UIListItem_PassItem_001::Initialize(const SeasonPassLevelGroupData& row, int32_t index, int32_t lastLevel,
                                         bool levelUpRefresh) {
    // The effect is switched off first and comes back further down only when the caller asks for
    // it with levelUpRefresh, so an ordinary redraw does not play it.
    Show(LevelupEffect.get(), false);
    nUIIndex = index;
    nLevel = row.id;
    // Despite its name this holds the number of the last level, not a row index, which is why it
    // can be compared with nLevel.
    LastIndex = lastLevel;
    PassLevelData = row;
    SetText(uLevel.get(), std::to_string(nLevel));
    SetText(middleCount.get(), CFunc::T(row.nextLevel, true));
    Show(btn_Box.get(), nLevel == LastIndex);
    // The paid reward of a level the screen highlights on top glows here too.
    if (topItem.get()) Show(topItem->gLastReward.get(), false);
    if (downItem.get()) {
        bool highlighted = false;
        if (UISeasonPassPopup* p = UISeasonPassPopup::GetActive() ? UISeasonPassPopup::GetInst() : nullptr)
            for (int32_t i = 0; i < UISeasonPassPopup::kRewardSlots; ++i) highlighted = highlighted || p->HighlightedLevel(i) == nLevel;
        Show(downItem->gLastReward.get(), highlighted);
    }
    // The price of one level from this one; the reached rows keep it on the current level only.
    Show(gMiddleItem.get(), row.nextLevel >= 1);
    SetText(topLabel.get(), UIListItem_PassItem::RewardText(row.freeRewardId));
    SetText(downLabel.get(), UIListItem_PassItem::RewardText(row.paidRewardId));
    if (topItem.get()) topItem->InitGroup(row.freeRewardId);
    if (downItem.get()) downItem->InitGroup(row.paidRewardId);
    const qoDB::SeasonPass* s = SeasonPassRecord();
    const SeasonPassDataBase* db = SeasonPassTables();
    const int32_t type = row.passType;
    const bool bought = s && SeasonTrackBought(*s, type);
    // The lock depends on the purchase alone, so it covers reached and unreached levels alike.
    Show(gLock_Cash.get(), !bought);
    // Rewards, texts and the lock are drawn by now. Without a record or tables only the progress
    // marks and cell states are left as they were.
    if (!s || !db || (type != 0 && type != 1)) return;
    const int32_t reached = db->GetSeasonLevel(type, SeasonTrackPoints(*s, type));
    if (reached == -1) {
        Debug::Log(type == 0 ? "nBattlePassLevel == -1" : "nRoyalPassLevel == -1", DLogType::Log);
        return;
    }
    // A level without a record counts as not received, so both flags are false and a reached level
    // can be claimed.
    const auto record = s->isRewardAddCheck(nLevel);
    const bool freeFlag = record && (type == 0 ? record->battleFree : record->royalFree) != 0;
    const bool paidFlag = record && (type == 0 ? record->battlePaid : record->royalPaid) != 0;
    topState = UISeasonPassPopup::CellState(nLevel, reached, freeFlag);
    downState = UISeasonPassPopup::CellState(nLevel, reached, paidFlag);
    Show(LevelupEffect.get(), levelUpRefresh && reached == nUIIndex);
    Show(gProgress.get(), reached >= nLevel);
    // With level 5 of 30 reached and prices set on the rows, row 3 hides its price, row 5 keeps
    // it, and row 8 is not reached and keeps the one set above.
    if (reached >= nLevel) Show(gMiddleItem.get(), row.nextLevel >= 1 && reached == nLevel && reached < LastIndex);
    Show(topNotice.get(), topState == RS::Enable);
    Show(topAlready.get(), topState == RS::AlreadyReward);
    // A paid reward is claimable only on a bought track; the mark says so.
    Show(downNotice.get(), downState == RS::Enable && bought);
    Show(downAlready.get(), downState == RS::AlreadyReward);
    // Grey follows the level only. The paid cell of a reached level on an unbought track stays in
    // full colour, with the lock as its mark.
    if (topItem.get()) topItem->SetGrayScrollView(topState == RS::Disable);
    if (downItem.get()) downItem->SetGrayScrollView(downState == RS::Disable);
}

void UIListItem_PassItem_001::SelectItem_OnClick_Top() {
    // Only a claimable reward sends a request. In any other state the tap is handed to the item
    // itself.
    if (topState != RS::Enable) {
        if (topItem.get()) topItem->OnClick_Enter();
        return;
    }
    if (CFunc::GoTo_InventoryCheck()) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    // The row registers itself before sending, because selectItemChange redraws whichever row is
    // stored here. The cell's state is not changed by the tap and waits for that redraw.
    if (UISeasonPassPopup::GetActive())
        if (UISeasonPassPopup* p = UISeasonPassPopup::GetInst()) p->selectItem = engine::Ref<UIListItem_PassItem_001>(this);
    // The last argument picks the cell: 0 claims the free reward, and 1, sent from the lower cell,
    // the paid one.
    if (PassLevelData.passType == 0)
        PassRequests::SendBattleReward(*socket, nLevel, 0);
    else
        PassRequests::SendRoyalReward(*socket, nLevel, 0);
}

void UIListItem_PassItem_001::SelectItem_OnClick_Down() {
    const qoDB::SeasonPass* s = SeasonPassRecord();
    // The purchase has to be checked here as well, because downState is Enable for any reached,
    // unclaimed level even when the track is not bought. Without it, a tap on a locked cell would
    // send a claim.
    if (!s || !SeasonTrackBought(*s, PassLevelData.passType) || downState != RS::Enable) {
        if (downItem.get()) downItem->OnClick_Enter();
        return;
    }
    if (CFunc::GoTo_InventoryCheck()) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    if (UISeasonPassPopup::GetActive())
        if (UISeasonPassPopup* p = UISeasonPassPopup::GetInst()) p->selectItem = engine::Ref<UIListItem_PassItem_001>(this);
    if (PassLevelData.passType == 0)
        PassRequests::SendBattleReward(*socket, nLevel, 1);
    else
        PassRequests::SendRoyalReward(*socket, nLevel, 1);
}

int32_t UIListItem_PassItem_001::NextBoxLevel(const qoDB::SeasonPass& pass, int32_t passType, int32_t maxLv, int32_t reached) {
    // Box levels start right after maxLv, and a box counts as taken when the track's free flag is
    // set. With maxLv 30, 33 reached and only 31 taken the answer is 32. When nothing above maxLv
    // is reached the loop does not run and the answer is -1.
    for (int32_t level = maxLv + 1; level <= reached; ++level) {
        const auto record = pass.isRewardAddCheck(level);
        if (!record || (passType == 0 ? record->battleFree : record->royalFree) == 0) return level;
    }
    return -1;
}

void UIListItem_PassItem_001::SelectItem_OnClickBox() {
    const qoDB::SeasonPass* s = SeasonPassRecord();
    const SeasonPassDataBase* db = SeasonPassTables();
    const int32_t type = PassLevelData.passType;
    if (!s || !db || (type != 0 && type != 1)) return;
    const auto season = db->GetSeasonPassData(s->season);
    if (!season) return;
    if (UISeasonPassPopup::GetActive())
        if (UISeasonPassPopup* p = UISeasonPassPopup::GetInst()) p->selectItem = engine::Ref<UIListItem_PassItem_001>(this);
    // The first box from the one right after the last regular level: the header's box button
    // offers that one already, so the row claims it too.
    const int32_t level = NextBoxLevel(*s, type, season->maxLv, db->GetSeasonLevel(type, SeasonTrackPoints(*s, type)));
    Debug::Log(std::string(type == 0 ? "SelectItem_OnClickBox BattlePass Box level : " : "SelectItem_OnClickBox RoyalPass Box level : ") +
                   std::to_string(level),
               DLogType::Log);
    // -1 means no box is waiting, so nothing is sent.
    if (level < 0 || CFunc::GoTo_InventoryCheck()) return;
    SocketManager* socket = LobbyNavigation::Socket();
    if (!socket) return;
    // A box is claimed as the free reward of a level above maxLv, so it needs no request of its
    // own.
    if (type == 0)
        PassRequests::SendBattleReward(*socket, level, 0);
    else
        PassRequests::SendRoyalReward(*socket, level, 0);
}

void UIListItem_PassItem_001::OnClick_NextGem() {
    // A temporary item made up for the goods window: gems, in the amount this row's next level
    // costs.
    auto gem = std::make_shared<qoDB::ItemInfo>();
    gem->ItemType = EUtil::ItemType::Currency;
    gem->ItemID = kGemCurrency;
    gem->FreeAmount = PassLevelData.nextLevel;
    UIGoodsInfoPopup::Open(gem);
}

// ---- the purchase notice ------------------------------------------------------------------------------------

void UIBattlePassBuyPopup::SetActive(bool active, const std::string& text, std::function<void()> confirm) {
    // Closing destroys the notice, and the stored callback goes with it unless it was copied
    // first, as OnBtnClick does.
    if (!active) {
        if (GetActive())
            if (UIBattlePassBuyPopup* p = GetInst()) {
                UIPopupBase<UIBattlePassBuyPopup>::SetActive(false);
                engine::Object::Destroy(p->gameObject());
            }
        return;
    }
    if (UIBattlePassBuyPopup* p = Inst()) {
        // The text is stored as well as shown, so OnStartAfter can write it into the label again
        // when the notice starts.
        p->szRemainNoti = text;
        p->callback_Yes = std::move(confirm);
        SetText(p->uDesc.get(), text);
    }
}

void UIBattlePassBuyPopup::OnStartAfter() {
    SetText(uDesc.get(), szRemainNoti);
}

void UIBattlePassBuyPopup::OnBtnClick(GameObject* pressed) {
    // Copied before closing, since SetActive(false) destroys the object that owns callback_Yes.
    // The copy runs after the notice has closed, so whatever it opens does not meet the notice
    // still standing.
    auto callback = callback_Yes;
    const bool ok = pressed && pressed->name() == "btn_Ok";
    SetActive(false, {}, nullptr);
    if (ok && callback) callback();
}

void UIBattlePassBuyPopup::OnClick_Exit() {
    // Leaving this way drops the callback without calling it, so nothing is bought.
    SetActive(false, {}, nullptr);
}

void UIBattlePassBuyPopup::OnClick_Warning() {
    // The terms page opens only when the game language is Korean. In other languages the button
    // does nothing.
    if (CFunc::Mirror.Selectlanguage != engine::SystemLanguage::Korean) return;
    LobbyNavigation::OpenLink(ShopUi::TermsPageAddress());
}

// If the screen is already open this switches it to the given track instead of opening a second
// one.
void OpenSeasonPass(EUtil::SeasonPassType type) { UISeasonPassPopup::SetActive(true, type); }
