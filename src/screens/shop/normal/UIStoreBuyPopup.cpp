/*
 * Builds the buy popup's widgets in code, fills them for one shop slot, and turns a tap on the buy
 * button into one of three purchase roads. Initialize must run after the popup is activated: it
 * stores the slot and the acquisition target, which OnBuy and OnClick_Info read later. It shows
 * one of three info blocks and leaves the picture to DrawIcon and a time box's contents to
 * DrawTimeBox. OnBuy repeats the affordability test behind the price colour, then goes by price
 * type to the in-app purchase, the rewarded ad or a direct socket request. The ad road finishes in
 * a static callback, since the popup closes before the reward arrives.
 */
#include "screens/shop/normal/UIStoreBuyPopup.h"
#include "screens/shop/ShopOpeners.h"

#include <algorithm>
#include <cmath>

#include "core/CFunc.h"
#include "flow/Managers.h"
#include "base/CsFormat.h"
#include "data/AutoBattleDataBase.h"
#include "data/BoxDispatchTables.h"
#include "data/EquipmentDataBase.h"
#include "data/SkillDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "ui/widgets/UIGet.h"
#include "engine/Physics.h"
#include "state/UnitFormulas.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIListItem_Item.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "net/EconomyRequests.h"
#include "platform/SDKManager.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "screens/spells/UISpellInfoShowPopup.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/units/UICostumePopup.h"
#include "state/RPro.h"
#include "state/ShopRecords.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/EscapeSender.h"
#include "ui/framework/UICommon2Popup.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Creates the widget tree and stores the parts that change in the component's fields. Texts and
// sprites left empty here are filled by Initialize for each slot, so a new changing widget needs
// both a field and a line there.
void BuildStoreBuy(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 100);
    auto* p = root.AddComponent<UIStoreBuyPopup>();
    root.AddComponent<EscapeReceiver>()->nDepth = 10;
    // This collider is far wider than the 720 by 560 window and has no handler attached here, so a
    // tap beside the window does not run OnClick_Exit.
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 720, 560, 0));  // under the popup's texts
    p->label_ItemName = Build::At(Build::Label(root, "label_ItemName", "", 30, 640), {0, 230, 0});
    p->tr_ListItem = Build::At(Build::Child(root, "tr_ListItem"), {0, 110, 0});
    // info1, info2 and info4 sit at the same position, so only one of them may be visible at a
    // time; Initialize keeps that rule.
    p->info1 = Build::At(Build::Child(root, "info1"), {0, -20, 0});
    p->label_ItemContent = Build::Label(p->info1.get(), "label_ItemContent", "", 22, 620);
    p->info2 = Build::At(Build::Child(root, "info2"), {0, -20, 0});
    p->gAP = Build::At(Build::Child(p->info2.get(), "gAP"), {-140, 0, 0});
    Build::At(Build::Label(p->gAP.get(), "title", qoLocalization::Get("Txt_Stat_AP"), 20, 120), {-50, 0, 0});
    p->label_ap = Build::At(Build::Label(p->gAP.get(), "label_ap", "", 22, 120), {60, 0, 0});
    p->gHP = Build::At(Build::Child(p->info2.get(), "gHP"), {140, 0, 0});
    Build::At(Build::Label(p->gHP.get(), "title", qoLocalization::Get("Txt_Stat_HP"), 20, 120), {-50, 0, 0});
    p->label_hp = Build::At(Build::Label(p->gHP.get(), "label_hp", "", 22, 120), {60, 0, 0});
    p->info4 = Build::At(Build::Child(root, "info4"), {0, -20, 0});
    p->label_ItemContent2 = Build::At(Build::Label(p->info4.get(), "label_ItemContent2", "", 20, 620), {0, 20, 0});
    p->uTable = Build::At(Build::Grid(p->info4.get(), "uTable", 110, 60, 5), {-220, -40, 0});
    p->info4->SetActive(false);
    p->gCount = Build::At(Build::Child(root, "gCount"), {0, -90, 0});
    p->uCntLabel = Build::Label(p->gCount.get(), "uCntLabel", "", 20, 300);
    p->gInfoBtn =
        Build::At(Build::Button(root, "gInfoBtn", "i", p, &UIStoreBuyPopup::OnClick_Info, 50, 50, 3), {300, 110, 0})->gameObject();
    // One button serves every price type; OnBuy picks the road from the slot's priceType.
    GameObject* buy = Build::At(Build::Button(root, "btn_Buy", "", p, &UIStoreBuyPopup::OnBuy, 260, 80, 3), {0, -200, 0})
                          ->gameObject();
    p->buy_Icon = Build::At(Build::Sprite(buy, "buy_Icon", "", 36, 36, 4), {-70, 0, 0});
    p->label_cost = Build::At(Build::Label(buy, "label_cost", "", 26, 160), {20, 0, 0});
    p->label_cost->set_depth(4);  // over the button's face (3)
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIStoreBuyPopup::OnClick_Exit, 60, 60, 3), {330, 250, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIStoreBuyPopup, BuildStoreBuy);

// Redraws the popup for a slot. It can run again on the same instance, so whatever an earlier slot
// may have shown has to be hidden or overwritten here.
void UIStoreBuyPopup::Initialize(const std::shared_ptr<qoDB::StoreItem>& item,
                                 EUtil::ItemAcquisitionTargetValue targetValue) {
    // Stored before the null check on purpose of order: a null item replaces the earlier slot, and
    // OnBuy and OnClick_Info then return at once instead of acting on the old one.
    m_tStoreData = item;
    tValue = targetValue;
    // Both start hidden because only the growth item and piece branch below shows them again.
    engine::Show(gCount, false);
    engine::Show(gInfoBtn, false);
    if (!item) return;
    const qoDB::StoreItem& s = *item;
    ShopUi::SetLabel(label_ItemName, qoLocalization::Get(s.name));
    ShopUi::SetLabel(label_ItemContent,
                     qoLocalization::GetItemDesc(static_cast<EUtil::ItemType>(s.itemType), s.itemId));
    const qoTables* t = RPro::LT();
    using EUtil::ItemType;
    const auto type = static_cast<ItemType>(s.itemType);
    std::string ap, hp;
    // EquipStatTexts runs only for equipment. Equipment without a table row makes this false, so
    // the slot falls back to the plain description in info1.
    const bool equip = type == ItemType::EquipItem && EquipStatTexts(s.itemId, ap, hp);
    const bool timeBox = type == ItemType::TimeBox;
    engine::Show(info2, equip);
    engine::Show(info4, timeBox);
    engine::Show(info1, !equip && !timeBox);
    if (timeBox) DrawTimeBox(s);
    // An equipment kind without stat texts leaves the labels as they are.
    if (equip && !ap.empty()) {
        ShopUi::SetLabel(label_ap, ap);
        ShopUi::SetLabel(label_hp, hp);
    }
    // What the player holds of a growth item or a piece.
    if (t && (type == ItemType::UpgradeItem || type == ItemType::SkillPiece || type == ItemType::UnitPiece)) {
        // Stays 0 when the player has no entry for the spell or unit, so the count line then reads
        // zero rather than being hidden.
        int64_t held = 0;
        if (type == ItemType::UpgradeItem) {
            held = UnitFormulas::GetUpgradeItemCount(s.itemId);
        } else if (type == ItemType::SkillPiece) {
            // Pieces are kept on the player's own spell entries, so the list is searched by
            // SkillID; null entries are skipped.
            for (const auto& k : t->HeroSkills)
                if (k && k->SkillID == s.itemId) held = k->Piece;
        } else if (const auto unit = t->GetUnit(s.itemId)) {
            held = unit->piece;
        }
        engine::Show(gCount, true);
        ShopUi::SetLabel(uCntLabel, CFunc::T(held, true));
        // A growth item gets no detail button, as OnClick_Info handles spell and unit pieces only.
        engine::Show(gInfoBtn, type != ItemType::UpgradeItem);
    }
    DrawIcon(s);
    // Price: money shows the store price; a free ad slot the watch text; a free slot "Txt_Free".
    const bool icon = s.priceType != ShopUi::kPriceIap && (s.price >= 1 || s.priceType == ShopUi::kPriceAd);
    // With price 0 an ad slot still shows its icon, while a currency slot hides it; a money slot
    // hides it at any price.
    if (auto* spr = buy_Icon.get()) {
        spr->set_spriteName(icon ? ShopUi::CurrencySprite(s.priceType) : std::string());
        spr->gameObject()->SetActive(icon);
    }
    ShopUi::SetLabel(label_cost, ShopUi::PriceText(s));
    // The colour uses the same CanPay test that OnBuy makes, but is set only here, so it does not
    // follow a balance that changes while the popup is open.
    ShopUi::SetPriceColour(label_cost, ShopUi::CanPay(s.priceType, s.price));
}

// The amounts depend on the player's progress, not on the box alone: the next normal story stage
// picks the reward table. Without the box, the user data or that stage the list is empty.
std::vector<UIStoreBuyPopup::BoxReward> UIStoreBuyPopup::TimeBoxRewards(int32_t timeBoxId) {
    std::vector<BoxReward> out;
    const auto box = BoxDataBase::I().GetTimeBoxData(timeBoxId);
    const qoTables* t = RPro::LT();
    if (!box || !t || !t->Userinfo) return out;
    const auto stage = StoryDataBase::GetNormalStoryPvE(t->Userinfo->nextNormalStoryPvEId);
    if (!stage) return out;
    // Types and ids are parallel lists paired by index. The shorter one sets the count, so 3 types
    // with 2 ids give 2 pairs and no read past the end.
    const size_t n = std::min(box->rewardItemTypes.size(), box->rewardItemIds.size());
    for (size_t i = 0; i < n; ++i) {
        double sum = 0;
        for (const auto& r : AutoBattleDataBase::I().GetAutoBattleRewardDatasFromItemType(
                 stage->autoBattleRewardId, box->rewardItemTypes[i], box->rewardItemIds[i]))
            sum += r.freeAmount;
        // Rounding comes after the sum and the multiplication, so fractions add up first: rewards
        // of 0.5 and 0.25 with a box time of 2 make 1.5, which gives 1. With a time of 1 they make
        // 0.75, which gives 0 and drops the item.
        const auto amount = static_cast<int64_t>(std::floor(sum * box->rewardItemTime));
        if (amount > 0) out.push_back({box->rewardItemTypes[i], box->rewardItemIds[i], amount});
    }
    return out;
}

void UIStoreBuyPopup::DrawTimeBox(const qoDB::StoreItem& s) {
    engine::ui::UIGrid* grid = uTable.get();
    // Every row under the table goes, also those of a list the popup dropped when it was disabled.
    if (grid)
        for (int32_t i = grid->transform()->childCount() - 1; i >= 0; --i) {
            GameObject* old = grid->transform()->GetChild(i)->gameObject();
            // Detaching shortens the child list at once, which is why the loop counts down: the
            // indexes still to visit do not shift.
            old->transform()->SetParent(nullptr);
            engine::Object::Destroy(old);
        }
    // The old refs point at the rows just removed, so they go before new ones are added.
    useRewardList.clear();
    // Set ahead of the grid check, so the description appears even when there is no table to fill.
    ShopUi::SetLabel(label_ItemContent2, qoLocalization::GetItemDesc(EUtil::ItemType::TimeBox, s.itemId));
    if (!grid) return;
    for (const BoxReward& r : TimeBoxRewards(s.itemId)) {
        GameObject* cell = Build::Child(grid->gameObject(), "ListItem_UseReward");
        auto* row = cell->AddComponent<UIListItem_UseReward>();
        row->uIcon = Build::At(Build::Sprite(cell, "uIcon", UnitFormulas::GetItemSprite(r.type, r.id), 44, 44, 4), {-26, 0, 0});
        row->uCnt = Build::At(Build::Label(cell, "uCnt", std::to_string(r.amount), 20, 60), {28, 0, 0});
        row->totalCnt = static_cast<int32_t>(r.amount);
        useRewardList.emplace_back(row);
    }
    // The rows are laid out once, after the last one has been added.
    grid->Reposition();
}

// Drops only the refs; the row objects stay under the table until the next DrawTimeBox clears
// them.
void UIStoreBuyPopup::OnDisableAfter() {
    useRewardList.clear();
}

// False means that no table row was found. For a type outside the two branches both strings stay
// as they were passed in, which is why Initialize also tests ap for being empty.
bool UIStoreBuyPopup::EquipStatTexts(int32_t equipmentId, std::string& ap, std::string& hp) {
    const auto row = EquipmentDataBase::I().GetEquipmentData(equipmentId);
    if (!row) return false;
    using T = EUtil::EquipmentType;
    if (row->Type == T::Attack || row->Type == T::Defense) {
        // Table values are in hundredths: an AP of 1250 gives 12.5 and is shown as 12.
        ap = std::to_string(static_cast<int64_t>(std::floor(row->AP * 0.01)));
        hp = std::to_string(static_cast<int64_t>(std::floor(row->HP * 0.01)));
    } else if (row->Type == T::Accessory1 || row->Type == T::Accessory2) {
        ap = base::CsFormat::Format("{0}%", row->apRate / 100);
        hp = base::CsFormat::Format("{0}%", row->hpRate / 100);
    }
    return true;
}

// The item's icon row with its name: an equipment shows its class, gold and gems the slot's own
// picture; the icon takes no taps here.
void UIStoreBuyPopup::DrawIcon(const qoDB::StoreItem& s) {
    GameObject* holder = tr_ListItem.get();
    if (!holder) return;
    for (int32_t i = holder->transform()->childCount() - 1; i >= 0; --i) {
        GameObject* old = holder->transform()->GetChild(i)->gameObject();
        old->transform()->SetParent(nullptr);  // gone from the row at once, destroyed at the frame's end
        engine::Object::Destroy(old);
    }
    // The free amount is widened to 64 bits before the addition, so 2,000,000,000 free plus
    // 500,000,000 paid does not overflow a 32-bit sum.
    UIListItem_Item* icon = ShopUi::ItemIcon(holder, "ListItem_Item", s.itemType, s.itemId,
                                             int64_t{s.freeAmount} + s.paidAmount, true);
    if (!icon) return;
    using EUtil::ItemType;
    // The class picture is set only if the icon has that texture slot and the equipment has a
    // table row; otherwise the icon stays as ItemIcon made it.
    if (s.itemType == static_cast<int32_t>(ItemType::EquipItem) && icon->tex_EquipClass) {
        if (const auto row = EquipmentDataBase::I().GetEquipmentData(s.itemId)) {
            icon->tex_EquipClass->mainTexture = UI::LoadTexture("icon", UnitFormulas::GetJobTypeTextureName(row->JobType, false));
            if (icon->obj_EquipClass) icon->obj_EquipClass->SetActive(true);
        }
    }
    // Only currency ids 1 and 2 with a picture name of their own replace the texture; other slots
    // keep the one from ItemIcon.
    if (s.itemType == static_cast<int32_t>(ItemType::Currency) && (s.itemId == 1 || s.itemId == 2) && !s.icon.empty() &&
        icon->texture_Icon)
        icon->texture_Icon->mainTexture = UI::LoadTexture("icon", s.icon);
    // Both tap areas: the plain look's and the unit-and-spell look's button over it.
    for (engine::BoxCollider* box : {icon->EnterBox, icon->EnterBoxSkillCh})
        if (box) box->size = {0, 0, 0};
}

// The checks run in order and the first that fails ends the tap: affordability, the buy limit,
// then the in-app switch for money slots. In these three cases Close is not reached, so the popup
// stays open.
void UIStoreBuyPopup::OnBuy() {
    if (!m_tStoreData) return;
    const qoDB::StoreItem& s = *m_tStoreData;
    const int32_t target = static_cast<int32_t>(tValue);
    if (!ShopUi::CanPay(s.priceType, s.price)) return ShopUi::PriceLacking(s.priceType);
    if (ShopUi::LimitReached(s)) return ShopUi::Toast("Txt_Shop_Buy_Error_Buy_Count");
    if (!ShopUi::InappSwitchOn() && s.priceType == ShopUi::kPriceIap) {
        StartCoroutine(InappOffNoticeProc());
        return;
    }
    if (s.priceType == ShopUi::kPriceIap) {
        // A false result is only logged; the steps after the branches still run and close the
        // popup.
        if (!InappPurchase::CheckInappPayload(s.slotId, s.shopProductId, target)) Debug::Log("Not Inapp Id", DLogType::Log);
    } else if (s.priceType == ShopUi::kPriceAd) {
        // The popup closes at once: the reward callback keeps what it sends.
        const int32_t slotId = s.slotId, productId = s.shopProductId;
        // The lambda copies three integers and does not capture this, so it can run after the
        // popup has closed.
        auto send = [slotId, productId, target] { ShowRewardAdsCallBack(slotId, productId, target); };
        if (SDKManager* sdk = ShopUi::Sdk())
            sdk->ShowRewardedAd(send);
        else
            Debug::LogError("UIStoreBuyPopup: no ads manager; the ad slot is not bought");
        Close();
        return;
    } else if (SocketManager* m = ShopUi::Socket()) {
        EconomyRequests::SendShopBuy(*m, s.slotId, s.shopProductId, target);
    }
    // A costume preview still open is left together with this popup. The ad road returns earlier
    // and does not reach this step.
    if (UICostumePopup::GetActive())
        if (UICostumePopup* preview = UICostumePopup::GetInst()) preview->OnClick_Exit();
    Close();
}

// A coroutine, so that the notice is raised after the current frame instead of inside the tap's
// own handling.
engine::Routine UIStoreBuyPopup::InappOffNoticeProc() {
    co_await engine::WaitForEndOfFrame{};
    ShopUi::InappOffNotice();
}

// Slots other than spell and unit pieces do nothing here, and a piece without a table row opens no
// detail popup.
void UIStoreBuyPopup::OnClick_Info() {
    if (!m_tStoreData) return;
    const qoDB::StoreItem& s = *m_tStoreData;
    using EUtil::ItemType;
    if (s.itemType == static_cast<int32_t>(ItemType::SkillPiece)) {
        // The goods' spell from its row: at level 1 with the level slider, no currency bar.
        if (const auto row = SkillDataBase::I().GetSkillData(s.itemId))
            UISpellInfoShowPopup::Open(*row, UISpellInfoShowPopup::InfoPopupType::Store);
    } else if (s.itemType == static_cast<int32_t>(ItemType::UnitPiece)) {
        if (const auto row = UnitDataBase::GetUnitMetaData(s.itemId)) {
            // The detail popup is activated first, then fetched and filled, the same order
            // OpenStoreBuyCostume uses for this one.
            UIChInfoShowPopup::SetActive(true);
            if (UIChInfoShowPopup* p = UIChInfoShowPopup::GetInst())
                p->Initialize(*row, false, EUtil::InfoPopupType::Store, false, 0);
        }
    }
}

// Sends the same request as a currency purchase, from the captured ids alone. Without a socket
// manager nothing is sent.
void UIStoreBuyPopup::ShowRewardAdsCallBack(int32_t slotId, int32_t productId, int32_t target) {
    if (SocketManager* m = ShopUi::Socket()) EconomyRequests::SendShopBuy(*m, slotId, productId, target);
}

void UIStoreBuyPopup::OnClick_Exit() {
    Close();
}

// Opens the popup for a costume slot with the target fixed to CostumeCash, the value OnBuy later
// sends along with the purchase.
void OpenStoreBuyCostume(const std::shared_ptr<qoDB::StoreItem>& item) {
    UIStoreBuyPopup::SetActive(true);
    if (UIStoreBuyPopup* p = UIStoreBuyPopup::GetInst())
        p->Initialize(item, EUtil::ItemAcquisitionTargetValue::CostumeCash);
}
