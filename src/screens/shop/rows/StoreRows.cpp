/*
 * Builds the shop's tabs and product rows and lays the products out in a grid. A tab takes its
 * lock, recommended look and time left from its store. A product row is built once with its
 * possible parts, then ItemSetting decides what shows, so it can be redrawn in place. LookOf turns
 * the product record into a plain description, DrawLook applies it to the widgets, and DrawPrice
 * handles money, currency, free and ad prices, the last with a countdown that OnDestroy stops.
 * StoreLayout clears grids, fills them from a store's list and marks tabs holding free goods.
 */
#include "screens/shop/rows/StoreRows.h"

#include <algorithm>
#include <utility>

#include "enums/ItemEnums.h"
#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "platform/SDKManager.h"
#include "screens/missions/UIMailBox_Popup.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/normal/UIBMBonusPopup.h"
#include "screens/shop/normal/UIStore.h"
#include "screens/units/UICostumePopup.h"
#include "state/ShopRecords.h"
#include "state/UnitFormulas.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "base/CsFormat.h"
#include "ui/framework/UI.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UnitIconWidgets.h"
#include "ui/widgets/ContentLocks.h"

using engine::GameObject;
using engine::ui::Build;

// Shares MakeRow with Make_Cash; the two differ only in the base sprite they pass for the plain
// tab.
UIListItem_StoreList* UIListItem_StoreList::Make(GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                                 bool locked, std::function<void(UIListItem_StoreList*)> onClick) {
    return MakeRow(parent, store, locked, std::move(onClick), "tab_base");
}

UIListItem_StoreList* UIListItem_StoreList::Make_Cash(GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                                      bool locked, std::function<void(UIListItem_StoreList*)> onClick) {
    return MakeRow(parent, store, locked, std::move(onClick), "store_title_bar");
}

UIListItem_StoreList* UIListItem_StoreList::MakeRow(GameObject* parent, const std::shared_ptr<qoDB::Store>& store, bool locked,
                                                    std::function<void(UIListItem_StoreList*)> onClick, const char* baseSprite) {
    constexpr int32_t w = 220, h = 80;
    // A null store is accepted: it gives a tab called Tab_0 with an empty name and no countdown.
    GameObject* root = Build::Child(parent, "Tab_" + std::to_string(store ? store->groupId : 0));
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_StoreList>();
    row->storeData = store;
    row->locked = locked;
    if (store) {
        row->ShopTargetValue = store->targetValue;
        row->ShopID = store->id;
    }
    auto* button = Build::Button(root, "btn_Tab", "", w, h, 5);
    row->button = button;
    const std::string name = store ? qoLocalization::Get(store->name) : std::string();
    // Over the button and its looks.
    row->uName1 = Build::Label(button->gameObject(), "uName1", name, 22, w - 20);
    row->uName1->set_depth(8);
    // Both names carry the same text in the same place, one plain and one gold. SetSelected shows
    // one and hides the other.
    row->uName2 = Build::Label(button->gameObject(), "uName2", name, 22, w - 20);
    row->uName2->set_depth(8);
    row->uName2->set_color(engine::Color(1.0f, 0.85f, 0.3f, 1.0f));
    // The chosen tab's gold name stands on the selection's picture: edged dark, it reads there.
    Build::OverPicture(row->uName2.get());
    row->gSelect = Build::Sprite(button->gameObject(), "gSelect", "tab_select", w, h, 6)->gameObject();
    // Half the width is 110, so the dot sits at 95 and the lock at -90. The lock text is a child
    // of the lock, and its offset of 90 brings it back to the tab's centre.
    const float half = static_cast<float>(w) / 2.0f;
    row->gNotice = Build::At(Build::Sprite(button->gameObject(), "gNotice", "reddot", 20, 20, 7), {half - 15, 30, 0})->gameObject();
    row->gLock = Build::At(Build::Sprite(button->gameObject(), "gLock", "icon_lock", 30, 30, 7), {20 - half, 0, 0})->gameObject();
    row->uLockInfo = Build::At(Build::Label(row->gLock.get(), "uLockInfo", "", 14, w - 20), {half - 20, -28, 0});
    row->uLockInfo->set_depth(8);
    // The recommended tab's look over the plain one.
    row->gBase = Build::Sprite(button->gameObject(), "gBase", baseSprite, w, h, 5)->gameObject();
    row->gRecomend = Build::Sprite(button->gameObject(), "gRecomend", "tab_recommend", w, h, 5)->gameObject();
    // One flag drives both pictures, so exactly one of gRecomend and gBase is active.
    const bool recommend = store && store->targetValue == EUtil::ItemAcquisitionTargetValue::Recommend;
    row->gRecomend->SetActive(recommend);
    row->gBase->SetActive(!recommend);
    row->gNotice->SetActive(false);
    if (store) row->uCnt = CFunc::StoreUserContents(store->targetValue);
    if (row->uCnt != EUtil::UserContents::NoContents) {
        // For a tab tied to some content, the content's own state replaces the locked argument;
        // the caller's value holds only for NoContents.
        row->locked = !ContentLocks::IsContentOpen(row->uCnt);
        if (row->locked)
            ShopUi::SetLabel(row->uLockInfo, qoLocalization::Format("Txt_Edit_Spell_NotEnough",
                                                                    ContentLocks::GetContentsLockStage(row->uCnt)));
    }
    row->gLock->SetActive(row->locked);
    // Needs gSelect and both names to exist already. Without this call the two names would be
    // drawn over each other until the first selection.
    row->SetSelected(false);
    row->gTime = Build::At(Build::Child(button->gameObject(), "gTime"), {0, -28, 0});
    row->gTimeLabel = Build::Label(row->gTime.get(), "gTimeLabel", "", 14, w - 20);
    row->gTimeLabel->set_depth(8);
    // Hidden before SetRemainTime, which returns without touching gTime when there is no store or
    // RemainSeconds gives -2.
    row->gTime->SetActive(false);
    row->SetRemainTime();
    engine::Ref<UIListItem_StoreList> self(row);
    // The row is looked up again at press time, so a press after the row is gone does nothing. A
    // locked tab still reaches onClick, and the receiver can read the row's locked flag.
    button->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                   if (UIListItem_StoreList* r = self.get(); r && onClick) onClick(r);
                               }});
    return row;
}

// Gives the seconds a tab should count down. Two negative results have a meaning for
// SetRemainTime: -1 hides the time, and -2 leaves the display as it is.
int32_t UIListItem_StoreList::RemainSeconds(const qoDB::Store& store) {
    using TV = EUtil::ItemAcquisitionTargetValue;
    switch (store.targetValue) {
        case TV::DailyShop:
        case TV::WeeklyShop:
        case TV::MonthlyShop:
            // These shops show no countdown on their tab, whatever their remainSec holds.
            return -1;
        case TV::SeasonShop:
        case TV::LimitShop:
        case TV::EventPackage: {
            // With no item list there is nothing to take a time from, which is kept apart from -1,
            // where items exist but none is running out.
            if (!store.storeItems || store.storeItems->empty()) return -2;
            int32_t soonest = -1;
            // The tab shows the product that ends first. Items at 0 or below are passed over: 0,
            // 7200, -1 and 3600 give 3600, and a list with no positive time keeps -1.
            for (const auto& i : *store.storeItems)
                if (i && i->remainSec >= 1 && (soonest < 0 || i->remainSec < soonest)) soonest = i->remainSec;
            return soonest;
        }
        default:
            return store.remainSec == -1 ? -1 : store.remainSec;
    }
}

void UIListItem_StoreList::SetRemainTime() {
    if (!storeData) return;
    const int32_t seconds = RemainSeconds(*storeData);
    // Returns before engine::Show, so an earlier countdown is neither hidden nor rewritten.
    if (seconds == -2) return;
    engine::Show(gTime, seconds != -1);
    if (seconds != -1) ShopUi::SetLabel(gTimeLabel, CFunc::TimeString_TotalSecond2(seconds));
}

void UIListItem_StoreList::OnClick_Lock() {
    ContentLocks::ShowContentsLock(uCnt);
}

void UIListItem_StoreList::SetSelected(bool on) {
    selected = on;
    // The three parts are switched together, so the gold name appears only along with the
    // selection picture it stands on.
    engine::Show(gSelect, on);
    if (uName1) engine::Show(uName1->gameObject(), !on);
    if (uName2) engine::Show(uName2->gameObject(), on);
}

UIListItem_StoreGoods* UIListItem_StoreGoods::Make(GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                                   const std::shared_ptr<qoDB::StoreItem>& item,
                                                   std::function<void(UIListItem_StoreGoods*)> onClick) {
    return MakeRow(parent, store, item, false, std::move(onClick));
}

UIListItem_StoreGoods* UIListItem_StoreGoods::Make_L(GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                                     const std::shared_ptr<qoDB::StoreItem>& item,
                                                     std::function<void(UIListItem_StoreGoods*)> onClick) {
    return MakeRow(parent, store, item, true, std::move(onClick));
}

// Makes the widgets for both row sizes, then lets ItemSetting fill them. Nearly everything is a
// child of the button rather than of root, so LayCommon can shift a whole large row by moving the
// button alone.
UIListItem_StoreGoods* UIListItem_StoreGoods::MakeRow(GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                                      const std::shared_ptr<qoDB::StoreItem>& item, bool large,
                                                      std::function<void(UIListItem_StoreGoods*)> onClick) {
    // The slot id makes the row findable by name; rows without an item all share Goods_Empty.
    GameObject* root = Build::Child(parent, item ? "Goods_" + std::to_string(item->slotId) : std::string("Goods_Empty"));
    root->set_layer(Build::kUILayer);
    auto* row = root->AddComponent<UIListItem_StoreGoods>();
    row->storeData = store;
    row->item = item;
    const int32_t w = large ? 560 : 270, h = 150;
    auto* button = Build::Button(root, "btn_Goods", "", w, h, 5);
    row->button = button;
    GameObject* b = button->gameObject();
    // A button this wide gets no drawn face of its own: the large row's face is its background.
    if (large) Build::Sprite(b, "Bg", "list_bg", w, h, 3);
    // The product's picture on the left, its texts and price to the right of it.
    // A large row keeps its right side for the portrait or the spell card.
    const float iconX = static_cast<float>(-w / 2 + 60), textX = large ? -30.0f : 45.0f;
    // A small row leaves 140 for text. A large row stops at 260, which at centre -30 ends at 100,
    // short of the portrait on the right.
    const int32_t textW = large ? 260 : w - 130;
    row->uName = Build::At(Build::Label(b, "uName", "", 22, textW), {textX, 50, 0});
    // The name keeps to one line, shrinking to fit.
    row->uName->set_overflowMethod(engine::ui::UILabel::Overflow::ShrinkContent);
    row->uName->set_height(30);
    row->uBuyCount = Build::At(Build::Label(b, "uBuyCount", "", 18, textW), {textX, 20, 0});
    row->uPriceType = Build::At(Build::Sprite(b, "uPriceType", "", 30, 30, 6), {textX - 60, -48, 0});
    row->uPrice = Build::At(Build::Label(b, "uPrice", "", 22, textW - 40), {textX + 20, -48, 0});
    // Red when short: a dark outline keeps it readable on the dark slate behind.
    row->uPrice->effectStyle = engine::ui::UILabel::Effect::Outline;
    row->uPrice->effectColor = engine::Color::black();
    // A money price or the free text takes the whole line: it has no currency icon.
    row->uInApp = Build::At(Build::Label(b, "uInApp", "", 22, textW), {textX, -48, 0});
    row->uInApp->set_depth(9);
    // Starts hidden because it shares its place with the currency price; DrawPrice shows one or
    // the other.
    engine::Show(row->uInApp->gameObject(), false);
    row->gSoldOut = Build::Sprite(b, "gSoldOut", "sold_out", w, h, 8)->gameObject();
    // A sold-out row still reads what it was and what it cost, over its cover.
    for (auto* l : {row->uName.get(), row->uBuyCount.get(), row->uPrice.get()}) l->set_depth(9);
    row->gTime = Build::At(Build::Child(b, "gTime"), {textX, -68, 0});
    row->uTime = Build::Label(row->gTime.get(), "uTime", "", 16, textW);
    row->gEveryBuy = Build::At(Build::Child(b, "gEveryBuy"), {textX, 20, 0});
    row->uText = Build::At(Build::Label(row->gEveryBuy.get(), "uText", "", 14, textW), {0, -22, 0});
    row->gSale = Build::At(Build::Child(b, "gSale"), {static_cast<float>(-w / 2 + 40), 45, 0});
    Build::Sprite(row->gSale.get(), "spr_Sale", "tag_sale", 70, 30, 6);
    row->uSaleType0 = Build::Sprite(row->gSale.get(), "uSaleType0", "tag_discount", 20, 20, 7)->gameObject();
    row->uSaleType1 = Build::Sprite(row->gSale.get(), "uSaleType1", "tag_bonus", 20, 20, 7)->gameObject();
    row->uSaleValue0 = Build::Label(row->gSale.get(), "uSaleValue0", "", 14, 70);
    row->uSaleValue1 = Build::Label(row->gSale.get(), "uSaleValue1", "", 14, 70);
    row->uItemBonus = Build::At(Build::Label(b, "uItemBonus", "", 16, textW), {textX, -24, 0});
    for (auto* l : {row->uTime.get(), row->uText.get(), row->uSaleValue0.get(), row->uSaleValue1.get(), row->uItemBonus.get()})
        l->set_depth(8);
    // The three icon frames share the picture's place; unit and spell frames carry grade frames.
    auto frame = [&](const char* name, const char* rarityPrefix) {
        // DrawLook finds the parts of a frame by the names Icon and Rarity, so renaming either
        // here means changing it there as well.
        GameObject* f = Build::At(Build::Child(b, name), {iconX, 8, 0});
        Build::Texture(f, "Icon", 84, 84, 6);
        if (rarityPrefix) {
            GameObject* rarity = Build::Child(f, "Rarity");
            // One sprite is made for each of the four grades, named from the prefix and the
            // grade's enum text. SetRarity is later handed the whole set together with the grade
            // to show.
            for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend})
                Build::Sprite(rarity, "Rarity_" + base::EnumToString(r), rarityPrefix + base::EnumToString(r), 92, 92, 7);
        }
        return f;
    };
    row->gIconGoods = frame("gIconGoods", nullptr);
    row->gIconUnit = frame("gIconUnit", "Frame_Ch_S_");
    row->gIconSkill = frame("gIconSkill", "Frame_Spell_");
    row->tSkillType = Build::At(Build::Texture(b, "tSkillType", 26, 26, 8), {iconX - 32, 40, 0});
    row->tSkillSymbol = Build::At(Build::Texture(b, "tSkillSymbol", 26, 26, 8), {iconX + 32, 40, 0});
    // Takes the same corner as tSkillType. The two do not meet, because DrawLook shows one for
    // spells and the other for equipment.
    row->tClassType = Build::At(Build::Texture(b, "tClassType", 26, 26, 8), {iconX - 32, 40, 0});
    row->uItemCount = Build::At(Build::Label(b, "uItemCount", "", 18, 90), {iconX, -52, 0});
    row->gPieceIcon = Build::At(Build::Sprite(b, "gPieceIcon", "", 22, 22, 8), {iconX - 30, -52, 0});
    row->gPieceCount = Build::At(Build::Label(b, "gPieceCount", "", 18, 60), {iconX + 10, -52, 0});
    row->uItemName = Build::At(Build::Label(b, "uItemName", "", 14, 90), {iconX, -34, 0});
    for (auto* l : {row->uItemCount.get(), row->gPieceCount.get(), row->uItemName.get()}) l->set_depth(9);
    engine::Show(row->uItemName->gameObject(), false);  // the product name says what it is
    // Only a large row has the portrait and the spell card on its right, and the equipment frame
    // in place of the goods frame.
    if (large) {
        // On the 560 wide row this is 200, so a 130 wide portrait runs from 135 to 265 and stays
        // inside the right edge at 280.
        const float bigX = static_cast<float>(w / 2 - 80);
        row->gChar = Build::At(Build::Child(b, "gChar"), {bigX, 0, 0});
        row->uCharIcon = Build::Texture(row->gChar.get(), "uCharIcon", 130, 140, 4);
        row->gCostume = Build::At(Build::Child(b, "gCostume"), {bigX, 0, 0});
        row->uCostumeIcon = Build::Texture(row->gCostume.get(), "uCostumeIcon", 130, 140, 4);
        // Stands exactly where the goods frame is, which is why LookOf gives large equipment no
        // frame of its own.
        row->gEquip = Build::At(Build::Child(b, "gEquip"), {iconX, 8, 0});
        row->uEquipBg = Build::Texture(row->gEquip.get(), "uEquipBg", 90, 90, 5);
        row->uEquipIcon = Build::Sprite(row->gEquip.get(), "uEquipIcon", "", 80, 80, 6);
        row->gSpell = Build::At(Build::Child(b, "gSpell"), {bigX, 0, 0});
        row->uSpellBg = Build::Texture(row->gSpell.get(), "uSpellBg", 110, 140, 4);
        row->uSpellIcon = Build::Texture(row->gSpell.get(), "uSpellIcon", 96, 96, 5);
        row->uSpellType = Build::At(Build::Texture(row->gSpell.get(), "uSpellType", 26, 26, 7), {-40, 55, 0});
        row->uSpellSymbol = Build::At(Build::Texture(row->gSpell.get(), "uSpellSymbol", 26, 26, 7), {40, 55, 0});
        row->SpellRarity = Build::Child(row->gSpell.get(), "SpellRarity");
        for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend})
            Build::Sprite(row->SpellRarity.get(), "Rarity_" + base::EnumToString(r), "Frame_Spell_" + base::EnumToString(r), 104, 104, 6);
    }
    row->gSale->SetActive(false);
    row->gBM_Arrow = Build::At(Build::Sprite(b, "gBM_Arrow", "icon_arrow_r", 24, 30, 7), {static_cast<float>(w / 2 - 10), 0, 0})->gameObject();
    // The phase mark opens the step's bonus offer.
    row->gBM_Button = Build::At(Build::Button(b, "btn_BM", "", row, &UIListItem_StoreGoods::OnClick_BonusStep, 100, 30, 7),
                                {static_cast<float>(-w / 2 + 55), 60, 0})->gameObject();
    row->uBM_Label = Build::Label(row->gBM_Button.get(), "uBM_Label", "", 16, 100);
    row->uBM_Label->set_depth(8);
    // Created visible like most parts here; ItemSetting hides it again and only AdsPrice can bring
    // it back.
    row->gBM_CurrentStep = Build::Sprite(b, "gBM_CurrentStep", "select_frame", w, h, 7)->gameObject();
    engine::Ref<UIListItem_StoreGoods> self(row);
    // Besides the row, the handler needs an item: an empty slot has none, and OnDestroy drops it.
    button->onClick.push_back({row, [self, onClick = std::move(onClick)] {
                                   if (UIListItem_StoreGoods* r = self.get(); r && r->item && onClick) onClick(r);
                               }});
    // Costume goods carry a preview button, their price on a plate of its own, and their time limit.
    auto* preview = Build::At(Build::Button(b, "btn_Preview", "Preview", 90, 40, 7),
                              {static_cast<float>(w / 2 - 55), 45, 0});
    preview->onClick.push_back({row, [self] {
                                    if (UIListItem_StoreGoods* r = self.get()) r->OnClick_Preview();
                                }});
    row->CostumePreview = preview->gameObject();
    row->Btn_CostumeCost = Build::At(Build::Sprite(b, "Btn_CostumeCost", "store_price_bar", textW, 36, 5), {textX, -48, 0})->gameObject();
    row->CostumeTimeLimit = Build::At(Build::Label(b, "CostumeTimeLimit", "", 14, textW), {textX, 20, 0})->gameObject();
    row->gBtn = Build::At(Build::Button(b, "gBtn", "G", row, &UIListItem_StoreGoods::OnClick_GuildGetInfo, 36, 36, 7),
                          {static_cast<float>(w / 2 - 25), -45, 0})->gameObject();
    row->gWordBalloon = ShopUi::WordBalloon(b, 100);
    // An empty slot (the bottom of an odd column) stays hidden and undrawn.
    root->SetActive(item != nullptr);
    // Has to be the last step, since drawing touches the widgets made above. An empty slot skips
    // it, as ItemSetting would only log an error.
    if (item) row->ItemSetting();
    return row;
}

void UIListItem_StoreGoods::OnClick_Preview() {
    // The button is built on every row but shown for costumes only, and the handler checks the
    // type again by itself.
    if (!item || item->itemType != static_cast<int32_t>(EUtil::ItemType::CostumeItem)) return;
    // The popup is opened first and its instance asked for afterwards; InitSetting needs that
    // instance.
    UICostumePopup::SetActive(true);
    UICostumePopup* popup = UICostumePopup::GetInst();
    if (!popup || !storeData) return;
    // The costume tabs of the shop table: 29 the costume packages, 19 the costume cash shop.
    if (storeData->id == 29) popup->InitSetting(item, EUtil::ItemAcquisitionTargetValue::CostumePakege);
    if (storeData->id == 19) popup->InitSetting(item, EUtil::ItemAcquisitionTargetValue::CostumeCash);
}

void UIListItem_StoreGoods::OnClick_BonusStep() {
    if (item && storeData) UIBMBonusPopup::Open(item, storeData->targetValue);
}

void UIListItem_StoreGoods::OnClick_GuildGetInfo() {
    if (item) ShopUi::GuildRewardTip(item->guildRewardGroupId, gWordBalloon.get());
}

// Shows what is left, not what was bought: a limit of 5 with 2 bought reads "3/5". More purchases
// than the limit count as 0 left, and a product without a limit gives an empty text.
std::string UIListItem_StoreGoods::BuyCountText(const qoDB::StoreItem& item) {
    if (item.buycount <= 0) return {};
    const int32_t left = item.buycount > item.buy ? item.buycount - item.buy : 0;
    return std::to_string(left) + "/" + std::to_string(item.buycount);
}

int32_t UIListItem_StoreGoods::AdsCurrentSlotNumber(int32_t slot) {
    static constexpr int32_t kPhase[] = {1, 1, 5, 2, 6, 3, 7, 4, 8};
    // The range test guards the table; a slot outside 1 to 8 is shown as phase 1.
    return slot >= 1 && slot <= 8 ? kPhase[slot] : 1;
}

// Redraws the whole row from its item and can be run again after the item's counts change. Parts
// that depend on the product are set either way, so nothing of the previous state lingers.
void UIListItem_StoreGoods::ItemSetting() {
    if (!item) {
        Debug::LogError("tStoreData == null");
        return;
    }
    DrawLook();
    engine::Show(gBtn, item->guildRewardGroupId > 0);
    engine::Show(gWordBalloon, false);
    ShopUi::SetLabel(uName, CFunc::OneLineText(qoLocalization::Get(item->name)));
    ShopUi::SetLabel(uBuyCount, BuyCountText(*item));
    // The three phase marks are hidden before DrawPrice, because AdsPrice, called from there,
    // shows them for ad products. Hiding them afterwards would wipe them out.
    engine::Show(gBM_Arrow, false);
    engine::Show(gBM_CurrentStep, false);
    engine::Show(gBM_Button, false);
    DrawPrice();
    engine::Show(gSoldOut, ShopUi::LimitReached(*item));
    // The time left: none for a slot without one.
    engine::Show(gTime, item->remainSec != -1);
    if (item->remainSec != -1) ShopUi::SetLabel(uTime, CFunc::TimeString_TotalSecond2(item->remainSec));
    // A limit of 0 means the product may be bought freely, so the line about the purchase limit is
    // hidden.
    engine::Show(gEveryBuy, item->buycount != 0);
    ShopUi::SetLabel(uText, qoLocalization::Get(item->soldOutType != 0 ? "Txt_Account_Purchase_Available" : "Txt_Daily_Purchase_Available"));
    if (item->tagType == 0) {
        engine::Show(gSale, false);
        ShopUi::SetLabel(uItemBonus, std::string());
    } else if (item->tagType == 1 || item->tagType == 2) {
        const bool discount = item->tagType == 1;
        // The tag text holds two parts split by '|'. The first is a text key for the badge, the
        // second goes to TagBonusText. Without a bar the whole text is the key.
        const std::string first = item->tagTxt.substr(0, item->tagTxt.find('|'));
        ShopUi::SetLabel(discount ? uSaleValue0 : uSaleValue1, qoLocalization::Get(first));
        // Both badge types share one place, so each branch shows its own label and mark and hides
        // the other's.
        if (uSaleValue0) engine::Show(uSaleValue0->gameObject(), discount);
        if (uSaleValue1) engine::Show(uSaleValue1->gameObject(), !discount);
        engine::Show(uSaleType0, discount);
        engine::Show(uSaleType1, !discount);
        engine::Show(gSale, true);
        ShopUi::SetLabel(uItemBonus, TagBonusText(item->tagType, item->tagTxt));
    }
}

// Works out what a row should look like without touching a widget, so it depends on nothing but
// the record and the data tables. Fields it leaves alone keep the defaults of Look.
UIListItem_StoreGoods::Look UIListItem_StoreGoods::LookOf(const qoDB::StoreItem& item) {
    using EUtil::ItemType;
    Look look;
    const auto type = static_cast<ItemType>(item.itemType);
    const UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(type, item.itemId);
    look.large = item.slotType == 1;
    look.icon = ref.icon;
    // An icon named in the shop record wins over the item's own. Large rows use the part before
    // '|': "hero_S|banner" gives "hero_S".
    if (!item.icon.empty()) look.icon = look.large ? item.icon.substr(0, item.icon.find('|')) : item.icon;
    // An item without a grade leaves the default in place, so the frame is never asked to show
    // None from here.
    if (ref.rarity != EUtil::Rarity::None) look.rarity = ref.rarity;
    look.nameKey = ref.name;
    // Free and paid amounts are shown as one number, 10 and 50 as 60. The sum is made in 64 bits,
    // so two large 32-bit amounts cannot overflow.
    const std::string amount = base::CsFormat::Format("X {0}", CFunc::T(int64_t{item.freeAmount} + item.paidAmount, true));
    // The small icons end in "_S"; the portrait is the same picture's "_L".
    const std::string portrait = look.icon.size() >= 2 ? look.icon.substr(0, look.icon.size() - 2) + "_L" : std::string();
    // A package keeps its icon, grade and name but gets no amount, portrait or typed frame,
    // because its itemType is not looked at any further.
    if (item.isPackage == 1) return look;
    switch (type) {
        case ItemType::UnitPiece:
            // Pieces put their amount in pieceCount, next to a grade sprite, and other goods in
            // itemCount. Only one of the two is filled, and DrawLook hides the empty one.
            look.frame = Frame::Unit;
            look.portrait = portrait;
            look.pieceCount = amount;
            look.pieceSprite = UnitFormulas::GetRarityUnitSprite(look.rarity);
            break;
        case ItemType::SkillPiece:
            look.frame = Frame::Spell;
            look.pieceCount = amount;
            look.pieceSprite = UnitFormulas::GetRaritySkillSprite(look.rarity);
            break;
        case ItemType::EquipItem:
            // A large row draws equipment in gEquip with its own background, so the common frame
            // is left out; a small row has no gEquip and uses the goods frame.
            look.frame = look.large ? Frame::None : Frame::Goods;
            look.itemCount = amount;
            break;
        case ItemType::CostumeItem:
            look.frame = Frame::Unit;
            look.portrait = portrait;
            look.itemCount = amount;
            break;
        default: look.itemCount = amount; break;
    }
    return look;
}

// Applies LookOf to the widgets. Item must be set, which ItemSetting checks before calling.
void UIListItem_StoreGoods::DrawLook() {
    using EUtil::ItemType;
    const Look look = LookOf(*item);
    const auto type = static_cast<ItemType>(item->itemType);
    const bool package = item->isPackage == 1;
    // Everything tied to one product type is hidden first, and the branches below bring back what
    // fits. A redraw therefore cannot keep the parts of another type.
    for (const auto* g : {&gChar, &gCostume, &gEquip, &gSpell, &CostumePreview, &Btn_CostumeCost, &CostumeTimeLimit})
        engine::Show(*g, false);
    if (tClassType) engine::Show(tClassType->gameObject(), false);
    engine::Show(gIconGoods, look.frame == Frame::Goods);
    engine::Show(gIconUnit, look.frame == Frame::Unit);
    engine::Show(gIconSkill, look.frame == Frame::Spell);
    // For Frame::None this falls back to gIconGoods, which was just hidden, so its texture is
    // filled without being seen.
    const engine::Ref<engine::GameObject>& shown = look.frame == Frame::Unit    ? gIconUnit
                                                   : look.frame == Frame::Spell ? gIconSkill
                                                                                : gIconGoods;
    if (GameObject* f = shown.get()) {
        if (engine::Transform* icon = f->transform()->Find("Icon"))
            if (auto* tex = icon->gameObject()->GetComponent<engine::ui::UITexture>())
                tex->mainTexture = look.icon.empty() ? nullptr : UI::LoadTexture("icon", look.icon);
        // The goods frame was built without a Rarity child, so for it the lookup finds nothing and
        // no grade is set.
        if (engine::Transform* rarity = f->transform()->Find("Rarity"))
            UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(rarity->gameObject()), look.rarity);
    }
    const bool spell = !package && type == ItemType::SkillPiece;
    // The table is asked only for a spell that is not in a package. When the id has no row, the
    // marks and the card both stay hidden.
    const auto spellRow = spell ? SkillDataBase::I().GetSkillData(item->itemId) : std::nullopt;
    for (const auto* t : {&tSkillType, &tSkillSymbol})
        if (t->get()) engine::Show(t->get()->gameObject(), spellRow.has_value());
    if (spellRow) {
        // The same two marks are drawn twice: here on the icon, and below on the card, which only
        // a large row has. That is why each widget is tested before use.
        if (tSkillType) tSkillType->mainTexture = SkillPanelWidgets::GetTextureSkillType(*spellRow, true);
        if (tSkillSymbol) tSkillSymbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(spellRow->UseUnitID, false);
        engine::Show(gSpell, true);
        if (uSpellIcon) uSpellIcon->mainTexture = UI::LoadTexture("icon", look.icon);
        if (uSpellBg) uSpellBg->mainTexture = UI::LoadTexture("event", "Icon_Store_SpellBack");
        if (uSpellType) uSpellType->mainTexture = SkillPanelWidgets::GetTextureSkillType(*spellRow, true);
        if (uSpellSymbol) uSpellSymbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(spellRow->UseUnitID, false);
        if (SpellRarity) UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(SpellRarity.get()), look.rarity);
    }
    if (!package && type == ItemType::EquipItem) {
        // The class mark needs a table row for its job type; the equipment picture below is drawn
        // from the item id even when that row is not found.
        if (const auto row = EquipmentDataBase::I().GetEquipmentData(item->itemId); row && tClassType) {
            tClassType->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(row->JobType, false));
            engine::Show(tClassType->gameObject(), true);
        }
        engine::Show(gEquip, true);
        if (uEquipIcon) uEquipIcon->set_spriteName(UnitFormulas::GetItemSprite(ItemType::EquipItem, item->itemId));
        if (uEquipBg) uEquipBg->mainTexture = UI::LoadTexture("event", "Icon_Store_ItemBack");
    }
    const bool costume = !package && type == ItemType::CostumeItem;
    if (costume) {
        // A costume: its portrait, both buttons and its time limit (none for a costume kept for good).
        if (uCostumeIcon && !look.portrait.empty()) uCostumeIcon->mainTexture = UI::LoadTexture("icon", look.portrait);
        engine::Show(gCostume, true);
        engine::Show(CostumePreview, true);
        engine::Show(Btn_CostumeCost, true);
        if (GameObject* limit = CostumeTimeLimit.get()) {
            auto* label = limit->GetComponent<engine::ui::UILabel>();
            // Zero still counts as a limit here and is shown; only a negative time hides the
            // label.
            const bool timed = item->remainSec >= 0;
            if (label) label->set_text(timed ? CFunc::TimeString_TotalSecond(item->remainSec) : std::string());
            limit->SetActive(timed);
        }
    } else if (!look.portrait.empty() && uCharIcon) {
        // Only unit pieces get here with a portrait, since costumes took the branch above and
        // LookOf gives the rest none. uCharIcon keeps it to large rows.
        uCharIcon->mainTexture = UI::LoadTexture("icon", look.portrait);
        engine::Show(gChar, true);
    }
    // The text is kept up to date although MakeRow hid this label; nothing here shows it.
    if (uItemName && !look.nameKey.empty()) ShopUi::SetLabel(uItemName, qoLocalization::Get(look.nameKey));
    ShopUi::SetLabel(uItemCount, look.itemCount);
    if (uItemCount) engine::Show(uItemCount->gameObject(), !look.itemCount.empty());
    ShopUi::SetLabel(gPieceCount, look.pieceCount);
    if (gPieceCount) engine::Show(gPieceCount->gameObject(), !look.pieceCount.empty());
    if (engine::ui::UISprite* s = gPieceIcon.get()) {
        s->set_spriteName(look.pieceSprite);
        // The sprite follows the amount, not its own name, so the grade mark never stands without
        // a number beside it.
        engine::Show(s->gameObject(), !look.pieceCount.empty());
    }
}

// Formats the second part of the tag for the line above the price. With "SALE|1000", type 1 gives
// 1000 in grey inside [s] tags and type 2 gives it in the colour ffd300.
std::string UIListItem_StoreGoods::TagBonusText(int32_t tagType, const std::string& tagTxt) {
    const size_t bar = tagTxt.find('|');
    // Without a bar the second part is empty; types 1 and 2 then return markup with no text in it.
    const std::string second = bar == std::string::npos ? std::string() : tagTxt.substr(bar + 1);
    if (tagType == 1) return "[808080][s]" + second + "[/s][-]";
    if (tagType == 2) return "[ffd300]" + second + "[-]";
    return {};
}

// A money price (or free) in uInApp alone; a currency price as its icon and amount, the amount red
// while the player cannot pay it; a free currency product as the free text alone.
void UIListItem_StoreGoods::DrawPrice() {
    const auto showPrice = [this](bool shown) {
        if (uPriceType) engine::Show(uPriceType->gameObject(), shown);
        if (uPrice) engine::Show(uPrice->gameObject(), shown);
    };
    // The pointer serves as the switch: a text shows the label with it, null hides the label and
    // leaves its old text. It is read only during the call, so passing a local string is fine.
    const auto showInApp = [this](const std::string* text) {
        if (!uInApp) return;
        if (text) ShopUi::SetLabel(uInApp, *text);
        engine::Show(uInApp->gameObject(), text != nullptr);
    };
    // Money prices leave here early, before the currency icon and the colour check, as neither
    // applies to them. A price of 0 reads as free.
    if (item->priceType == ShopUi::kPriceIap) {
        showPrice(false);
        const std::string text = item->price != 0 ? InappPurchase::InappPriceText(item->price, item->slotId)
                                                  : qoLocalization::Get("Txt_Free");
        return showInApp(&text);
    }
    if (engine::ui::UISprite* s = uPriceType.get()) s->set_spriteName(ShopUi::CurrencySprite(item->priceType));
    showPrice(true);
    showInApp(nullptr);
    // Colours the amount by what the player can pay now, so a redraw after spending also refreshes
    // the colour.
    ItemPriceColor();
    // Must come before the test for 0: in the ad shop a price of 0 means an ad to watch or wait
    // for, not a free product.
    if (item->priceType == ShopUi::kPriceAd) return AdsPrice();
    if (item->price != 0) return ShopUi::SetLabel(uPrice, CFunc::T(item->price, true));
    // Undoes the showPrice above, so the free text stands alone without a currency icon.
    showPrice(false);
    const std::string text = qoLocalization::Get("Txt_Free");
    showInApp(&text);
}

// The ad shop's row: its phase, and while its turn has come the free watch or the wait's countdown.
void UIListItem_StoreGoods::AdsPrice() {
    // GetActive is tested first, so the instance is used only while the shop is open. With the
    // shop closed the result is false and a row priced 0 reads as standing by.
    const bool beforeBought = UIStore::GetActive() && UIStore::GetInst()->IsBeforeBuyCheck(item->slot);
    // The arrow leads to the next step; slot 8 ends the chain and has none.
    engine::Show(gBM_Arrow, item->slot != 8);
    if (uBM_Label) {
        ShopUi::SetLabel(uBM_Label, qoLocalization::Format("Txt_Ad_Shop_Phase", AdsCurrentSlotNumber(item->slot)));
        engine::Show(gBM_Button, true);
    }
    // The frame marks the one to act on: its turn has come and it still has purchases left.
    engine::Show(gBM_CurrentStep, beforeBought && item->buy < item->buycount);
    // An ad row with an amount shows it as it is; the standby, countdown and free texts below are
    // for rows priced 0.
    if (item->price != 0) return ShopUi::SetLabel(uPrice, CFunc::T(item->price, true));
    if (!beforeBought) return ShopUi::SetLabel(uPrice, qoLocalization::Get("Txt_Ad_Shop_Standby"));
    SDKManager* sdk = ShopUi::Sdk();
    // The countdown runs only while the next ad lies in the future and there is a purchase left to
    // wait for. Otherwise the row goes straight to the free text.
    if (sdk && sdk->NextAdsTime() > CFunc::Now() && item->buy < item->buycount) {
        // A redraw during the wait would leave two routines writing to uPrice, so the old one is
        // stopped before its handle is overwritten.
        if (!AdsPriceProc.done()) StopCoroutine(AdsPriceProc);
        AdsPriceProc = StartCoroutine(AdsTextProc());
        return;
    }
    ShopUi::SetLabel(uPrice, qoLocalization::Get("Txt_AD_Shop_Free"));
}

engine::Routine UIListItem_StoreGoods::AdsTextProc() {
    // Marks the countdown as running. A normal end clears it below, and OnDestroy clears it when
    // the routine is cut short.
    adsTimer = true;
    SDKManager* sdk = ShopUi::Sdk();
    // The end time is read once, so a later change to it is picked up only when AdsPrice starts
    // the routine anew. Without an SDK the end is now, and the loop is left at once.
    const base::DateTime next = sdk ? sdk->NextAdsTime() : CFunc::Now();
    // The remaining time is taken from the clock on every pass instead of being counted down, so
    // late wake-ups add no drift. With 2.5 seconds left it writes about 2.5, 1.5 and 0.5, then
    // moves on to the free text.
    while (next > CFunc::Now()) {
        ShopUi::SetLabel(uPrice, UIMailBox_Popup::StandbyText((next - CFunc::Now()).TotalSeconds()));
        co_await engine::WaitForSeconds{1.0};
    }
    ShopUi::SetLabel(uPrice, qoLocalization::Get("Txt_AD_Shop_Free"));
    adsTimer = false;
}

void UIListItem_StoreGoods::OnDestroy() {
    // The routine writes to this row's label, so it is stopped before the row's data is let go.
    if (!AdsPriceProc.done()) StopCoroutine(AdsPriceProc);
    adsTimer = false;
    storeData.reset();
    item.reset();
}

void UIListItem_StoreGoods::ItemPriceColor() {
    // Money prices are skipped: they are shown in uInApp, and there is no balance in the game to
    // compare them with.
    if (item && item->priceType != ShopUi::kPriceIap) ShopUi::SetPriceColour(uPrice, ShopUi::CanPay(item->priceType, item->price));
}

UIListItem_StoreGoods_Main* UIListItem_StoreGoods_Main::Make(GameObject* parent, int32_t index,
                                                             const std::shared_ptr<qoDB::Store>& store,
                                                             const std::shared_ptr<qoDB::StoreItem>& first,
                                                             const std::shared_ptr<qoDB::StoreItem>& second,
                                                             const std::function<void(UIListItem_StoreGoods*)>& onClick) {
    GameObject* column = Build::Child(parent, "ListItem_StoreGoods_Main_" + std::to_string(index));
    column->set_layer(Build::kUILayer);
    auto* main = column->AddComponent<UIListItem_StoreGoods_Main>();
    // The halves are 160 apart and a row is 150 high, which leaves a gap of 10 between them.
    main->goods_top = Build::At(Build::Child(column, "goods_top"), {0, 80, 0});
    main->goods_down = Build::At(Build::Child(column, "goods_down"), {0, -80, 0});
    main->top = UIListItem_StoreGoods::Make(main->goods_top.get(), first ? store : nullptr, first, onClick);
    // An odd last product leaves second null. A hidden row is still built for it, without a store,
    // so the column has both halves but down carries no item.
    main->down = UIListItem_StoreGoods::Make(main->goods_down.get(), second ? store : nullptr, second, onClick);
    return main;
}

namespace StoreLayout {

// Empties a grid before it is filled again; a null grid is left alone.
void ClearGrid(const engine::Ref<engine::ui::UIGrid>& grid) {
    engine::ui::UIGrid* g = grid.get();
    if (!g) return;
    auto* t = g->gameObject()->transform();
    // Counts down because detaching a child shortens the list: going up from 0 would skip the
    // neighbour that moves into its place.
    for (int32_t i = t->childCount() - 1; i >= 0; --i) {
        GameObject* child = t->GetChild(i)->gameObject();
        child->SetActive(false);
        // Detached before Destroy, so the grid has no old children left when the caller adds new
        // ones and lays them out, whenever the objects themselves are freed.
        child->transform()->SetParent(nullptr);
        engine::Object::Destroy(child);
    }
}

// Free goods count only while untouched: price 0 with buy 0 qualifies, while price 0 with one
// purchase out of three no longer does. A store without a list has none.
bool HasFreeGoods(const qoDB::Store& s) {
    return s.storeItems && std::any_of(s.storeItems->begin(), s.storeItems->end(),
                                       [](const auto& i) { return i && i->price == 0 && i->buy == 0; });
}

bool AnyFreeGoods(const std::vector<std::shared_ptr<qoDB::Store>>& stores) {
    return std::any_of(stores.begin(), stores.end(), [](const auto& s) { return s && HasFreeGoods(*s); });
}

void MarkFreeTabs(const std::vector<engine::Ref<UIListItem_StoreList>>& tabs) {
    // Sets the dot both ways, so calling it again after a free product is taken clears the mark.
    // Tabs that are gone are skipped.
    for (const auto& row : tabs)
        if (UIListItem_StoreList* r = row.get()) engine::Show(r->gNotice, r->storeData && HasFreeGoods(*r->storeData));
}

// Adds to what is there: it neither clears the grid or the two row lists nor calls Reposition. A
// caller that refills a grid does that around it.
void LayCommon(engine::ui::UIGrid* grid, const std::shared_ptr<qoDB::Store>& store, const OnGoods& onGoods,
               GoodsRows& large, GoodsRows& small) {
    if (!grid || !store || !store->storeItems) return;
    // Small products wait here while large ones are built at once, so large rows come first. A
    // list of small A, large B, small C gives B, its kept cell, then one column holding A over C.
    std::vector<std::shared_ptr<qoDB::StoreItem>> pairs;
    for (const auto& item : *store->storeItems) {
        if (!item) continue;
        if (item->slotType == 1) {
            // A large row is two columns wide: it stands over its own cell and the one after it,
            // which is kept empty, so that it neither reaches back over the tabs nor under the
            // next column.
            UIListItem_StoreGoods* row = UIListItem_StoreGoods::Make_L(grid->gameObject(), store, item, onGoods);
            // Half a cell to the right centres the 560 wide face over two cells: with a cell width
            // of 280 it moves by 140 and covers both exactly. Only the button moves, since the
            // grid places the row itself.
            if (engine::ui::UIButton* b = row->button.get()) b->transform()->set_localPosition({grid->cellWidth * 0.5f, 0, 0});
            // The kept cell: an inactive child, which the grid still lays out (it hides none).
            GameObject* kept = Build::Child(grid->gameObject(), "Goods_" + std::to_string(item->slotId) + "_Wide");
            kept->set_layer(Build::kUILayer);
            kept->SetActive(false);
            large.emplace_back(row);
        } else
            pairs.push_back(item);
    }
    // Two products per column, in list order: five make three columns, the last with an empty
    // lower half.
    for (size_t i = 0; i < pairs.size(); i += 2) {
        auto bottom = i + 1 < pairs.size() ? pairs[i + 1] : nullptr;
        auto* column = UIListItem_StoreGoods_Main::Make(grid->gameObject(), static_cast<int32_t>(i / 2), store, pairs[i], bottom, onGoods);
        small.emplace_back(column->top);
        // The hidden lower half of an odd column is left out, so every row this adds to small has
        // an item.
        if (bottom) small.emplace_back(column->down);
    }
}

}  // namespace StoreLayout
