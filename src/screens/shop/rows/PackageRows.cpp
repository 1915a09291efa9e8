/*
 * Builds the shop's package rows in code and fills them from product records. Each row's Make
 * creates the widgets and binds the tap callback through an engine::Ref. Initalize then stores the
 * shared records, and ItemSetting redraws from those stored members, so it can be called again by
 * itself after the records change. The rows take no purchase or claim action of their own: a tap
 * hands the row to the callback. Pass and stage progress is read from the shared tables of
 * RPro::LT() at draw time, so a redraw shows whatever they hold then.
 */
#include "screens/shop/rows/PackageRows.h"

#include <string>
#include <utility>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "state/CFunc_Items.h"
#include "enums/ItemEnums.h"
#include "data/ItemTables.h"
#include "diagnostics/Debug.h"
#include "data/ReplayDownload.h"
#include "data/SeasonPassDataBase.h"
#include "data/ShopDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "core/NetUtil.h"
#include "state/PassAttendanceRecords.h"
#include "ui/framework/UI.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/ShopRecords.h"
#include "state/User.h"
#include "state/qoTables.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// "a|b|c|d" into its parts; missing parts are empty.
std::vector<std::string> TagParts(const std::string& tag, size_t count) {
    // Splits at the first count - 1 bars and leaves the rest in the last part. With count 4, "a|b"
    // gives "a", "b", "", "", while "a|b|c|d|e" gives "a", "b", "c", "d|e".
    std::vector<std::string> out;
    size_t from = 0;
    while (out.size() + 1 < count) {
        const size_t bar = tag.find('|', from);
        if (bar == std::string::npos) break;
        out.push_back(tag.substr(from, bar - from));
        from = bar + 1;
    }
    // After a bar at the very end, from equals the size, for which substr returns an empty string
    // instead of throwing.
    out.push_back(from <= tag.size() ? tag.substr(from) : std::string());
    // The result has exactly count entries, which lets callers index parts[0] to parts[3] without
    // checking the size.
    out.resize(count);
    return out;
}

}  // namespace

// ---- banner package ----

UIListItem_StorePackage* UIListItem_StorePackage::Make(GameObject* parent,
                                                       std::function<void(UIListItem_StorePackage*)> onClick) {
    // The visible widgets hang under gVisible and not directly on the root. Initalize can
    // therefore hide the row's content while the root object and its component stay active.
    GameObject* root = Build::Child(parent, "ListItem_StorePackage");
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_StorePackage>();
    row->gVisible = Build::Child(root, "gVisible");
    GameObject* v = row->gVisible.get();
    auto* button = Build::Button(v, "btn_Package", "", 560, 160, 5);
    row->button = button;
    // The button's own object is the parent of the widgets below, so their positions count from
    // the button's centre.
    GameObject* b = button->gameObject();
    Build::Sprite(b, "Frame", "store_package_frame", 566, 166, 6);
    // The picture fills the row; the texts sit on bars over its edges.
    row->uBanner = Build::Texture(b, "uBanner", 556, 156, 6);
    Build::At(Build::Sprite(b, "PriceBg", "store_price_bar", 200, 44, 7), {170, -52, 0});
    row->uPriceIcon = Build::At(Build::Sprite(b, "uPriceIcon", "", 30, 30, 8), {100, -52, 0});
    row->uPrice = Build::At(Build::Label(b, "uPrice", "", 22, 150), {180, -52, 0});
    // Red when short: a dark outline keeps it readable on the dark slate behind.
    row->uPrice->effectStyle = engine::ui::UILabel::Effect::Outline;
    row->uPrice->effectColor = engine::Color::black();
    row->TimeBg = Build::At(Build::Sprite(b, "TimeBg", "store_time_bar", 220, 32, 7), {-160, 58, 0})->gameObject();
    row->uRemainTime = Build::Label(row->TimeBg.get(), "uRemainTime", "", 16, 210);
    // The purchases left sit on a dark band: white text on the bright banner alone cannot be read.
    row->BuylNumBg = Build::At(Build::Sprite(b, "BuylNumBg", "store_time_bar", 150, 28, 7), {-160, -58, 0})->gameObject();
    row->uBuylNum = Build::At(Build::Label(b, "uBuylNum", "", 16, 140), {-160, -58, 0});
    // gNew and gLast share this holder and the same spot. MarksOf never sets isNew and last
    // together, so they do not cover each other.
    row->gLabelTL = Build::At(Build::Child(b, "gLabelTL"), {230, 58, 0});
    row->gNew = Build::Sprite(row->gLabelTL.get(), "gNew", "tag_new", 80, 30, 8)->gameObject();
    row->gLast = Build::Sprite(row->gLabelTL.get(), "gLast", "tag_last", 80, 30, 8)->gameObject();
    row->gLastChance = Build::At(Build::Sprite(b, "gLastChance", "tag_last_chance", 140, 30, 8), {60, 58, 0})->gameObject();
    row->gSoldOut = Build::Sprite(b, "gSoldOut", "sold_out", 560, 160, 9)->gameObject();
    // Depth 10 lifts the three texts over their bars at 7 and over the sold-out picture at 9, so
    // the price stays readable on a sold-out row.
    for (auto* l : {row->uPrice.get(), row->uRemainTime.get(), row->uBuylNum.get()}) l->set_depth(10);
    row->gBtn = Build::At(Build::Button(b, "gBtn", "G", row, &UIListItem_StorePackage::OnClick_GuildGetInfo, 36, 36, 10),
                          {255, -10, 0})->gameObject();
    row->gWordBalloon = ShopUi::WordBalloon(b, 100);
    // The handler holds a Ref and tests it before use, so a tap that finds the row gone does
    // nothing. It also needs tStoreData, so the callback can rely on a product being set.
    engine::Ref<UIListItem_StorePackage> self(row);
    button->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                   if (UIListItem_StorePackage* r = self.get(); r && r->tStoreData && onClick) onClick(r);
                               }});
    return row;
}

// Only the slash after "event" is added here. Any other separator has to come from the server
// address or the country path themselves.
std::string UIListItem_StorePackage::BannerAddress(const std::string& banner) {
    return NetUtil::szCDNUrl + "event/" + NetUtil::GetCountryPath() + banner;
}

// group switches on the corner holder, without which neither corner tag can be seen. Label 1
// lights the holder and gNew. Label 2 lights the holder and gLast, and also the separate
// gLastChance tag. Any other label, such as 0, gives all false.
UIListItem_StorePackage::OfferMarks UIListItem_StorePackage::MarksOf(int32_t label) {
    if (label == 1) return {true, true, false};
    if (label == 2) return {true, false, true};
    return {};
}

// Fills the row in a fixed order: records first, then the picture, then the texts, because
// ItemSetting reads the members set here. A call with isVisible false returns before touching
// them, so the earlier product and a download still running are kept.
void UIListItem_StorePackage::Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s, int32_t index,
                                        bool isVisible) {
    engine::Show(gVisible, isVisible);
    if (!isVisible) return;
    tStore = std::move(st);
    tStoreData = std::move(s);
    nIndex = index;
    // Without a product nothing further is drawn, and the tap handler ignores the button because
    // it tests tStoreData.
    if (!tStoreData) return;
    gameObject()->set_name("Package_" + std::to_string(tStoreData->slotId));
    // A row shows one picture: the one asked for before is dropped before the new one is fetched.
    StopDownload();
    // Clearing the texture keeps the previous product's banner from showing while the new one
    // loads, or for good when the new product names no banner.
    if (engine::ui::UITexture* tex = uBanner.get()) tex->mainTexture = nullptr;
    bannerAddress = BannerAddress(tStoreData->banner);
    if (!tStoreData->banner.empty()) {
        if (ReplayDownload* download = engine::Object::FindObjectOfType<ReplayDownload>()) {
            downloader = download;
            downProc = download->DownLoadPng(bannerAddress, true, uBanner);
        }
        else
            Debug::LogError("UIListItem_StorePackage: no downloader for " + bannerAddress);
    }
    ItemSetting();
}

// Rows are reused for other products, so each optional part is switched off as well as on here.
// Anything added later needs both cases too, or it will linger from the product shown before.
void UIListItem_StorePackage::ItemSetting() {
    if (!tStoreData) return;
    const qoDB::StoreItem& s = *tStoreData;
    engine::Show(gBtn, s.guildRewardGroupId > 0);
    engine::Show(gWordBalloon, false);
    // Without a purchase limit a row shows no count (nor one left from the product it showed before).
    engine::Show(BuylNumBg, s.buycount >= 1);
    if (s.buycount < 1) {
        engine::Show(gSoldOut, false);
        ShopUi::SetLabel(uBuylNum, std::string());
    } else {
        // With a limit of 3 and 1 bought, the count text receives 2 and 3 and the row stays open.
        // At 3 bought, 3 >= 3 shows the sold-out picture.
        engine::Show(gSoldOut, s.buy >= s.buycount);
        ShopUi::SetLabel(uBuylNum, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Shop_Buy_Count"), s.buycount - s.buy,
                                                                s.buycount));
    }
    // The icon is switched on again first, because a real-money product shown earlier in this row
    // has hidden it.
    if (engine::ui::UISprite* icon = uPriceIcon.get()) icon->gameObject()->SetActive(true);
    if (s.priceType == ShopUi::kPriceIap) {
        if (engine::ui::UISprite* icon = uPriceIcon.get()) icon->gameObject()->SetActive(false);
        if (engine::ui::UILabel* l = uPrice.get()) InappPurchase::SetInappPrice(l, s.price, s.slotId);
    } else {
        // A package priced in a game currency reads its price in that currency.
        if (engine::ui::UISprite* icon = uPriceIcon.get()) icon->set_spriteName(ShopUi::CurrencySprite(s.priceType));
        ShopUi::SetLabel(uPrice, ShopUi::PriceText(s));
        ItemPriceColor();
    }
    if (TimeBg) {
        // -1 stands for no time limit. The product's own time wins, and the store's time is used
        // only for a custom shop with resetType 2. For example, a product at -1 in such a store
        // with 3600 left shows 3600 seconds. A value of 0 still shows the bar, since only -1 hides
        // it.
        int64_t seconds = -1;
        if (s.remainSec != -1)
            seconds = s.remainSec;
        else if (tStore && tStore->targetValue == EUtil::ItemAcquisitionTargetValue::CustomShop && tStore->resetType == 2)
            seconds = tStore->remainSec;
        ShopUi::SetLabel(uRemainTime, seconds != -1 ? CFunc::TimeString_TotalSecond(seconds) : std::string());
        engine::Show(TimeBg, seconds != -1);
    }
    // Both marks go off before the two early returns below, so a row outside a limited shop, or
    // one whose offer is not found, keeps none from an earlier product.
    engine::Show(gLabelTL, false);
    engine::Show(gLastChance, false);
    if (!tStore || tStore->targetValue != EUtil::ItemAcquisitionTargetValue::LimitShop) return;
    // The offer is looked up by product id and condition sequence together, and its label alone
    // decides the marks.
    const auto offer = ShopDataBase::I().GetConditionPopupDataFromProductIdAndSeq(s.shopProductId, s.conditonSeq);
    if (!offer) return;
    const OfferMarks marks = MarksOf(offer->label);
    engine::Show(gLabelTL, marks.group);
    engine::Show(gLastChance, marks.last);
    // The two tags are children of gLabelTL, so their own state matters only while that holder is
    // shown.
    if (marks.group) {
        engine::Show(gNew, marks.isNew);
        engine::Show(gLast, marks.last);
    }
}

// Kept apart from ItemSetting so that the colour alone can be refreshed when the player's balance
// changes, without redrawing the row. Real-money prices are left out, as there is no in-game
// balance to compare them with.
void UIListItem_StorePackage::ItemPriceColor() {
    if (tStoreData && tStoreData->priceType != ShopUi::kPriceIap)
        ShopUi::SetPriceColour(uPrice, ShopUi::CanPay(tStoreData->priceType, tStoreData->price));
}

// Reached through gBtn, which ItemSetting shows only for a reward group above 0. The balloon it
// passes on is hidden again by the next ItemSetting.
void UIListItem_StorePackage::OnClick_GuildGetInfo() {
    if (tStoreData) ShopUi::GuildRewardTip(tStoreData->guildRewardGroupId, gWordBalloon.get());
}

// A routine has to be stopped on the component that runs it, hence the stored downloader. It may
// have been destroyed in the meantime, so the Ref is tested, and a finished routine is left alone.
// Dropping the handle afterwards keeps a later call from stopping the same routine twice.
void UIListItem_StorePackage::StopDownload() {
    if (ReplayDownload* d = downloader.get(); d && !downProc.done()) d->StopCoroutine(downProc);
    downProc = {};
}

void UIListItem_StorePackage::OnDestroy() {
    // The download was given uBanner as its target, so it is stopped before the texture is
    // cleared. In the other order it could still set a picture on a row that is going away.
    StopDownload();
    if (engine::ui::UITexture* tex = uBanner.get()) tex->mainTexture = nullptr;
    tStore = nullptr;
    tStoreData = nullptr;
}

// ---- season pass ----

UIListItem_StoreSeasonPass* UIListItem_StoreSeasonPass::Make(GameObject* parent,
                                                             std::function<void(UIListItem_StoreSeasonPass*)> onClick) {
    GameObject* root = Build::Child(parent, "ListItem_StoreSeasonPass");
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_StoreSeasonPass>();
    row->gVisible = Build::Child(root, "gVisible");
    GameObject* v = row->gVisible.get();
    Build::Sprite(v, "Frame", "store_package_frame", 566, 206, 3);
    row->bgTex = Build::Texture(v, "bgTex", 556, 196, 4);
    Build::At(Build::Sprite(v, "TitleBar", "store_title_bar", 400, 44, 5), {-70, 66, 0});
    row->uTitle = Build::At(Build::Label(v, "uTitle", "", 26, 380), {-70, 66, 0});
    row->uDesc = Build::At(Build::Label(v, "uDesc", "", 16, 380), {-70, 30, 0});
    auto* buy = Build::At(Build::Button(v, "btn_Buy", "", 200, 64, 6), {160, -56, 0});
    row->button = buy;
    // The highlight frame is a child of the button, so it moves and hides with it. Depth 7 puts it
    // over the button at 6, and the price text goes to 8 to stay above both.
    row->gActive = Build::Sprite(buy->gameObject(), "gActive", "select_frame", 208, 72, 7)->gameObject();
    row->uBuyCost = Build::Label(buy->gameObject(), "uBuyCost", "", 22, 180);
    row->uBuyCost->set_depth(8);
    // Title and description need a depth above the title bar at 5, or the bar would cover the
    // title.
    row->uTitle->set_depth(6);
    row->uDesc->set_depth(6);
    // As in the banner row, a tap reaches the callback only while the row exists and has a
    // product.
    engine::Ref<UIListItem_StoreSeasonPass> self(row);
    buy->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                if (UIListItem_StoreSeasonPass* r = self.get(); r && r->tStoreData && onClick) onClick(r);
                            }});
    return row;
}

// A hidden row keeps its earlier records. A null product is accepted: the name stays as it was and
// ItemSetting returns at once.
void UIListItem_StoreSeasonPass::Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s, bool isVisible) {
    engine::Show(gVisible, isVisible);
    if (!isVisible) return;
    tStore = std::move(st);
    tStoreData = std::move(s);
    if (tStoreData) gameObject()->set_name("SeasonPass_" + std::to_string(tStoreData->slotId));
    ItemSetting();
}

// Season number 0 counts as no season, so nothing is bought then. Slot 1 reads battlePaid and slot
// 2 royalPaid. Any other slot falls to 0 and so gives false, as do missing tables or a missing
// product.
bool UIListItem_StoreSeasonPass::Bought() const {
    const qoTables* t = RPro::LT();
    const qoDB::SeasonPass* pass = t && t->seasonPass && t->seasonPass->season != 0 ? t->seasonPass.get() : nullptr;
    if (!pass || !tStoreData) return false;
    return (tStoreData->slot == 1 ? pass->battlePaid : tStoreData->slot == 2 ? pass->royalPaid : 0) != 0;
}

void UIListItem_StoreSeasonPass::ItemSetting() {
    if (!tStoreData) return;
    const qoDB::StoreItem& s = *tStoreData;
    ShopUi::SetLabel(uTitle, qoLocalization::Get(s.name));
    // The description stays empty, and so clears an older text, when there is no running season,
    // when the season's data is not found, or when the season is endless.
    std::string desc;
    const qoTables* t = RPro::LT();
    if (t && t->seasonPass && t->seasonPass->season != 0) {
        // A season ending in the year 2900 or later is endless: it has no dates to show.
        const auto season = SeasonPassDataBase::I().GetSeasonPassData(t->seasonPass->season);
        // The comparison is strict: an end at exactly the start of 2900 already counts as endless.
        if (season && season->endDtm < base::DateTime(2900, 1, 1, 0, 0, 0))
            desc = qoLocalization::FormatOrText(qoLocalization::Get("Txt_SeasonPass_Info"), season->startDtm, season->endDtm);
    }
    ShopUi::SetLabel(uDesc, desc);
    const char* bg = s.slot == 1 ? "Bg_BattlePass" : s.slot == 2 ? "Bg_RoyalPass" : nullptr;
    // For a slot other than 1 or 2 only the title and description are written. The background,
    // highlight and button text below are chosen by slot and are left untouched.
    if (!bg) return;
    if (engine::ui::UITexture* tex = bgTex.get()) tex->mainTexture = UI::LoadTexture("image", bg);
    const bool bought = Bought();
    // The highlight marks a pass that can still be bought. Once it is held, the same button
    // carries a "go" text in place of the price. It still calls the same callback, which can tell
    // the two cases apart with Bought().
    engine::Show(gActive, !bought);
    if (bought)
        ShopUi::SetLabel(uBuyCost, qoLocalization::Get(s.slot == 1 ? "Txt_BattlePass_Go" : "Txt_RoyalPass_Go"));
    else if (engine::ui::UILabel* l = uBuyCost.get())
        InappPurchase::SetInappPrice(l, s.price, s.slotId);
}

// ---- flat-rate ----

UIListItem_StoreFlatRatePackage* UIListItem_StoreFlatRatePackage::Make(
    GameObject* parent, const std::string& name, std::function<void(UIListItem_StoreFlatRatePackage*)> onClick) {
    GameObject* root = Build::Child(parent, name);
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_StoreFlatRatePackage>();
    row->uTitle = Build::At(Build::Label(root, "uTitle", "", 24, 380), {0, 150, 0});
    row->GetValue = Build::At(Build::Label(root, "GetValue", "", 20, 380), {0, 90, 0});
    row->Plus = Build::At(Build::Label(root, "Plus", "", 18, 380), {0, 50, 0});
    row->Plus2 = Build::At(Build::Label(root, "Plus2", "", 18, 380), {0, 15, 0});
    row->limitCnt = Build::At(Build::Label(root, "limitCnt", "", 18, 200), {0, -40, 0});
    row->Icon = Build::At(Build::Texture(root, "Icon", 64, 64, 3), {-150, 90, 0});
    engine::Ref<UIListItem_StoreFlatRatePackage> self(row);
    // Buy and claim share this handler, and the callback receives only the row. It has to read the
    // row's state, such as RewardWaiting(), to know which was meant. Unlike the banner row's
    // handler, this one does not test tStoreData, so the callback must allow for a null product.
    auto press = [self, onClick] {
        if (UIListItem_StoreFlatRatePackage* r = self.get(); r && onClick) onClick(r);
    };
    auto* buy = Build::At(Build::Button(root, "gBuyBtn", "", 240, 70, 5), {0, -120, 0});
    buy->onClick.push_back({row, press});
    row->gBuyBtn = buy->gameObject();
    row->uBuyCost = Build::Label(buy->gameObject(), "uBuyCost", "", 22, 200);
    // The buy, reward and disabled reward buttons lie on the same spot. ItemSetting shows exactly
    // one of them, and that choice is what keeps them from overlapping.
    auto* reward = Build::At(Build::Button(root, "gRewardBtn", "", 240, 70, 5), {0, -120, 0});
    reward->onClick.push_back({row, press});
    row->gRewardBtn = reward->gameObject();
    row->uRewardDayAfter = Build::Label(reward->gameObject(), "uRewardDayAfter", "", 20, 220);
    // This button gets no click handler, so tapping it while no reward waits does not reach the
    // callback.
    auto* dis = Build::At(Build::Button(root, "gRewardDisBtn", "", 240, 70, 5), {0, -120, 0});
    row->gRewardDisBtn = dis->gameObject();
    row->uRewardDisDayAfter = Build::Label(dis->gameObject(), "uRewardDisDayAfter", "", 20, 220);
    row->gBtn = Build::At(Build::Button(root, "gBtn", "", row, &UIListItem_StoreFlatRatePackage::OnClick_GuildGetInfo, 40, 40, 6),
                          {170, 150, 0})->gameObject();
    row->gWordBalloon = ShopUi::WordBalloon(root, 200);
    return row;
}

// The package may be null: the icon is then cleared, the day reads 0 and no reward waits. The
// product must be set for anything to be drawn.
void UIListItem_StoreFlatRatePackage::Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s,
                                                std::shared_ptr<qoDB::ShopMonthlyPackage> package) {
    tStore = std::move(st);
    tStoreData = std::move(s);
    m_package = std::move(package);
    ItemSetting();
}

// With 3 days passed and 2 claimed, 2 < 3 means a reward waits; after the claim, 3 < 3 is false.
// The product and package are tested first, so this can be called before Initalize.
bool UIListItem_StoreFlatRatePackage::RewardWaiting() const {
    return tStoreData && tStoreData->buy != 0 && m_package && m_package->receiveDay < m_package->passedDay;
}

void UIListItem_StoreFlatRatePackage::ItemSetting() {
    if (!tStoreData) return;
    const qoDB::StoreItem& s = *tStoreData;
    // The tag holds localization keys. Part 1 names what the package gives, and parts 2 and 3 are
    // the two extra lines. Part 0 is not used by this row. A shorter tag yields empty parts, never
    // an index out of range.
    const auto parts = TagParts(s.tagTxt, 4);
    ShopUi::SetLabel(uTitle, qoLocalization::Get(s.name));
    ShopUi::SetLabel(GetValue, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Package_Count"),
                                                            qoLocalization::Get(parts[1]),
                                                            CFunc::T(static_cast<int64_t>(s.freeAmount) + s.paidAmount)));
    ShopUi::SetLabel(Plus, qoLocalization::Get(parts[2]));
    ShopUi::SetLabel(Plus2, qoLocalization::Get(parts[3]));
    if (engine::ui::UITexture* tex = Icon.get())
        tex->mainTexture = m_package && !m_package->icon.empty() ? UI::LoadTexture("icon", m_package->icon) : nullptr;
    engine::Show(gBtn, s.guildRewardGroupId > 0);
    engine::Show(gWordBalloon, false);
    if (s.buy != 0) {
        engine::Show(gBuyBtn, false);
        const std::string day = qoLocalization::FormatOrText(qoLocalization::Get("Txt_Package_Day"),
                                                             m_package ? m_package->passedDay : 0);
        const bool waiting = RewardWaiting();
        // Each reward button has its own day label, and only the one about to be shown is written.
        // With day 5 passed and 4 claimed, the day goes to uRewardDayAfter and gRewardBtn appears.
        // With 5 claimed it goes to the disabled button's label.
        ShopUi::SetLabel(waiting ? uRewardDayAfter : uRewardDisDayAfter, day);
        engine::Show(gRewardBtn, waiting);
        engine::Show(gRewardDisBtn, !waiting);
    } else {
        engine::Show(gBuyBtn, true);
        engine::Show(gRewardBtn, false);
        engine::Show(gRewardDisBtn, false);
    }
    // Shows what is left over the limit: a limit of 1 reads "1/1" before the purchase and "0/1"
    // after it.
    if (s.buycount > 0) ShopUi::SetLabel(limitCnt, std::to_string(s.buycount - s.buy) + "/" + std::to_string(s.buycount));
    if (engine::ui::UILabel* l = uBuyCost.get()) InappPurchase::SetInappPrice(l, s.price, s.slotId);
}

// Takes the picture off the texture widget and gives up this row's share of the three records.
// Other holders of the shared pointers keep theirs.
void UIListItem_StoreFlatRatePackage::OnDestroy() {
    if (engine::ui::UITexture* tex = Icon.get()) tex->mainTexture = nullptr;
    tStore = nullptr;
    tStoreData = nullptr;
    m_package = nullptr;
}

void UIListItem_StoreFlatRatePackage::OnClick_GuildGetInfo() {
    if (tStoreData) ShopUi::GuildRewardTip(tStoreData->guildRewardGroupId, gWordBalloon.get());
}

UIListItem_StoreFlatRatePackage_Main* UIListItem_StoreFlatRatePackage_Main::Make(GameObject* parent) {
    GameObject* root = Build::Child(parent, "ListItem_StoreFlatRatePackage_Main");
    root->set_layer(Build::kUILayer);
    auto* main = root->AddComponent<UIListItem_StoreFlatRatePackage_Main>();
    Build::Sprite(root, "uBgTex", "Img_Cash_Bg_001", 860, 420, 0);  // under the package's own texts
    main->uDesc = Build::At(Build::Label(root, "uDesc", "", 20, 800), {0, 200, 0});
    // The holders are empty anchors for one flat-rate row each. At 215 to either side, a row's
    // 380-wide texts span 25 to 405 from the middle. That leaves a gap of 50 between the two rows
    // and stays inside the 860-wide background, whose edge is at 430.
    main->goods_Left = Build::At(Build::Child(root, "goods_Left"), {-215, 0, 0});
    main->goods_Right = Build::At(Build::Child(root, "goods_Right"), {215, 0, 0});
    return main;
}

// ---- growth ----

UIListItem_StoreGrowthPackage* UIListItem_StoreGrowthPackage::Make(
    GameObject* parent, std::function<void(UIListItem_StoreGrowthPackage*)> onClick) {
    GameObject* root = Build::Child(parent, "ListItem_StoreGrowthPackage");
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_StoreGrowthPackage>();
    Build::Sprite(root, "uBgTex", "Img_Cash_Bg_002", 860, 420, 0);  // under the package's own texts
    row->uTitle = Build::At(Build::Label(root, "uTitle", "", 24, 500), {-150, 180, 0});
    row->uDesc = Build::At(Build::Label(root, "uDesc", "", 18, 500), {-150, 140, 0});
    row->uBuyCnt = Build::At(Build::Label(root, "uBuyCnt", "", 18, 200), {300, 180, 0});
    row->gImmediatePayment = Build::At(Build::Child(root, "gImmediatePayment"), {-330, 40, 0});
    row->uImmediatePaymentTopLabel = Build::At(Build::Label(row->gImmediatePayment.get(), "uImmediatePaymentTopLabel", "", 18, 200),
                                               {0, 60, 0});
    row->uImmediatePaymentTex = Build::Texture(row->gImmediatePayment.get(), "uImmediatePaymentTex", 60, 60, 3);
    row->uImmediatePaymentCnt = Build::At(Build::Label(row->gImmediatePayment.get(), "uImmediatePaymentCnt", "", 18, 200),
                                          {0, -45, 0});
    // All the step widgets are made once, and ItemSetting hides those a package does not use. They
    // run from x = -200 for step 0 to x = 300 for step 5. The spacing of 100 matches the width of
    // the connecting line in the step's Make, so changing one means changing the other.
    for (int32_t i = 0; i < kSteps; ++i) {
        auto* step = UIListItem_StoreGrowthPackage_Detail::Make(root, i);
        step->transform()->set_localPosition({-200.0f + 100.0f * i, 0, 0});
        // The position in FlowList is the step's index: ItemSetting pairs entry i with the
        // package's step i.
        row->FlowList.emplace_back(step);
    }
    engine::Ref<UIListItem_StoreGrowthPackage> self(row);
    // Shared by the buy and reward buttons. The callback tells them apart from the row, by the
    // product's buy count and isReceive, and it must allow for a null product.
    auto press = [self, onClick] {
        if (UIListItem_StoreGrowthPackage* r = self.get(); r && onClick) onClick(r);
    };
    auto* buy = Build::At(Build::Button(root, "gBtn_Buy", "", 240, 70, 5), {250, -170, 0});
    buy->onClick.push_back({row, press});
    row->gBtn_Buy = buy->gameObject();
    row->uCost = Build::Label(buy->gameObject(), "uCost", "", 22, 200);
    auto* reward = Build::At(Build::Button(root, "gBtn_Reward", "Reward", 240, 70, 5), {250, -170, 0});
    reward->onClick.push_back({row, press});
    row->gBtn_Reward = reward->gameObject();
    // Shares its place with the buy and reward buttons but has no handler, so a tap on it claims
    // nothing.
    row->gBtn_Reward_Dis = Build::At(Build::Button(root, "gBtn_Reward_Dis", "Reward", 240, 70, 5), {250, -170, 0})->gameObject();
    row->gBtn = Build::At(Build::Button(root, "gBtn", "", row, &UIListItem_StoreGrowthPackage::OnClick_GuildGetInfo, 40, 40, 6),
                          {400, 180, 0})->gameObject();
    row->gWordBalloon = ShopUi::WordBalloon(root, 230);
    return row;
}

// Replaces all three records before drawing, so that step states are never computed from one
// product's purchase count and another's package. A null package hides all the steps.
void UIListItem_StoreGrowthPackage::Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s,
                                              std::shared_ptr<qoDB::ShopGrowthPackage> package) {
    tStore = std::move(st);
    tStoreData = std::move(s);
    gPackage = std::move(package);
    ItemSetting();
}

void UIListItem_StoreGrowthPackage::ItemSetting() {
    if (!tStoreData) return;
    const qoDB::StoreItem& s = *tStoreData;
    ShopUi::SetLabel(uTitle, qoLocalization::Get(s.name));
    ShopUi::SetLabel(uBuyCnt, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Shop_Buy_Count"), s.buycount - s.buy,
                                                           s.buycount));
    if (engine::ui::UILabel* l = uCost.get()) InappPurchase::SetInappPrice(l, s.price, s.slotId);
    // Part 0 is the description, part 1 the caption of the immediate payment, part 2 the key of
    // its amount and part 3 the name of its icon. The first three go through localization, while
    // the icon name is used as it stands.
    const auto parts = TagParts(s.tagTxt, 4);
    ShopUi::SetLabel(uDesc, qoLocalization::Get(parts[0]));
    ShopUi::SetLabel(uImmediatePaymentTopLabel, qoLocalization::Get(parts[1]));
    // The amount comes as text from localization and has to be parsed before it can be formatted.
    // Text that is not a number leaves the label blank instead of showing a wrong amount.
    const auto amount = base::CsFormat::ParseInt32(qoLocalization::Get(parts[2]));
    ShopUi::SetLabel(uImmediatePaymentCnt, amount ? CFunc::T(*amount) : std::string());
    if (uImmediatePaymentTex && !parts[3].empty()) uImmediatePaymentTex->mainTexture = UI::LoadTexture("icon", parts[3]);
    engine::Show(gBtn, s.guildRewardGroupId > 0);
    engine::Show(gWordBalloon, false);
    using G = EUtil::ShopGrowType;
    const G kind = gPackage ? gPackage->sType : G{};
    // A kind outside these three gives an empty format, which the loop below turns into an empty
    // step title.
    const char* format = kind == G::Tower ? "Txt_TowerDungeon_StageNum" : kind == G::Pve ? "Txt_MainStageNum"
                         : kind == G::Gacha ? "Txt_Summon" : "";
    const qoTables* t = RPro::LT();
    // Without user data both values fall back to 0, so steps with a parameter of 0 or more count
    // as not reached.
    const int32_t nextStage = t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
    const int32_t towerFloor = t && t->Userinfo ? t->Userinfo->LastTowerFloor : 0;
    // Recomputed on each draw: it starts false and a single claimable step turns it on. It is
    // current only as of the last ItemSetting, so a claim needs a redraw before it is read again.
    isReceive = false;
    // Null when there is no package or no step list, in which case the loop below switches every
    // step widget off.
    const auto* steps = gPackage && gPackage->rItems ? &*gPackage->rItems : nullptr;
    for (size_t i = 0; i < FlowList.size(); ++i) {
        UIListItem_StoreGrowthPackage_Detail* w = FlowList[i].get();
        if (!w) continue;
        const auto step = steps && i < steps->size() ? (*steps)[i] : nullptr;
        // A widget beyond the package's steps is hidden, and one hidden for a shorter package
        // comes back. Steps past the last widget are not shown.
        w->gameObject()->SetActive(step != nullptr);
        if (!step) continue;
        if (w->itemTex) w->itemTex->mainTexture = step->icon.empty() ? nullptr : UI::LoadTexture("icon", step->icon);
        // A story step names its stage as chapter and stage, the others their number.
        const std::string value = kind == G::Pve ? CFunc::GetMainStoryIndex(step->param) : std::to_string(step->param);
        ShopUi::SetLabel(w->title, *format ? qoLocalization::FormatOrText(qoLocalization::Get(format), value) : std::string());
        // A step counts only after the purchase, and the comparison is strict. For a parameter of
        // 10, a next stage or tower floor of 10 is not enough, while 11 reaches it.
        const bool reached = s.buy > 0 && ((kind == G::Pve && nextStage > step->param) ||
                                           (kind == G::Tower && towerFloor > step->param));
        // Exactly one of lock, check and red dot shows. Not reached gives the lock, reached but
        // unclaimed the dot, and reached and claimed the check. The line follows reached alone, so
        // it stays lit after the claim.
        engine::Show(w->gLock, !reached);
        engine::Show(w->gComplete, reached && step->received != 0);
        engine::Show(w->gReceive, reached && step->received == 0);
        engine::Show(w->gCompleteLine, reached);
        if (reached && step->received == 0) isReceive = true;
        const auto rewards = ItemDataBase::I().GetItemData(step->rewardGroupId);
        // Only the first reward of the group is shown, even if the group holds several. An empty
        // group blanks the amount.
        ShopUi::SetLabel(w->Cnt, rewards.empty() ? std::string() : CFunc::T(rewards.front().Amount));
    }
    // One of the three buttons shows: buy before the purchase, then reward while at least one step
    // can be claimed, otherwise the disabled one.
    if (s.buy != 0) {
        engine::Show(gBtn_Buy, false);
        engine::Show(gBtn_Reward, isReceive);
        engine::Show(gBtn_Reward_Dis, !isReceive);
    } else {
        engine::Show(gBtn_Buy, true);
        engine::Show(gBtn_Reward, false);
        engine::Show(gBtn_Reward_Dis, false);
    }
}

// Builds an empty step named by its index, for example "Flow_0". The lock, check and dot are all
// created here and only the growth row's ItemSetting picks between them, so a step means nothing
// until that has run. The marks sit at depth 4, above the reward picture at 2.
UIListItem_StoreGrowthPackage_Detail* UIListItem_StoreGrowthPackage_Detail::Make(GameObject* parent, int32_t index) {
    GameObject* root = Build::Child(parent, "Flow_" + std::to_string(index));
    root->set_layer(Build::kUILayer);
    auto* st = root->AddComponent<UIListItem_StoreGrowthPackage_Detail>();
    // The line on to the next step, lit once this step is reached.
    st->gCompleteLine = Build::At(Build::Sprite(root, "gCompleteLine", "gauge_fill", 100, 6, 1), {50, 0, 0})->gameObject();
    st->itemTex = Build::Texture(root, "itemTex", 56, 56, 2);
    st->title = Build::At(Build::Label(root, "title", "", 16, 100), {0, 45, 0});
    st->Cnt = Build::At(Build::Label(root, "Cnt", "", 16, 100), {0, -45, 0});
    st->gReceive = Build::At(Build::Sprite(root, "gReceive", "reddot", 20, 20, 4), {24, 24, 0})->gameObject();
    st->gLock = Build::Sprite(root, "gLock", "icon_lock", 30, 30, 4)->gameObject();
    st->gComplete = Build::Sprite(root, "gComplete", "check", 30, 30, 4)->gameObject();
    return st;
}

// Clears only this step's own picture; the step holds no product records to give up.
void UIListItem_StoreGrowthPackage_Detail::OnDestroy() {
    if (itemTex) itemTex->mainTexture = nullptr;
}

// Works like the banner row's handler: the button leading here shows only for a reward group above
// 0, and a row without a product ignores the tap.
void UIListItem_StoreGrowthPackage::OnClick_GuildGetInfo() {
    if (tStoreData) ShopUi::GuildRewardTip(tStoreData->guildRewardGroupId, gWordBalloon.get());
}
