#include "screens/shop/rows/PackageRows.h"

#include <string>
#include <utility>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/enums/ItemEnums.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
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
    std::vector<std::string> out;
    size_t from = 0;
    while (out.size() + 1 < count) {
        const size_t bar = tag.find('|', from);
        if (bar == std::string::npos) break;
        out.push_back(tag.substr(from, bar - from));
        from = bar + 1;
    }
    out.push_back(from <= tag.size() ? tag.substr(from) : std::string());
    out.resize(count);
    return out;
}

}  // namespace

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
    engine::Ref<UIListItem_StoreFlatRatePackage> self(row);
    auto press = [self, onClick] {
        if (UIListItem_StoreFlatRatePackage* r = self.get(); r && onClick) onClick(r);
    };
    auto* buy = Build::At(Build::Button(root, "gBuyBtn", "", 240, 70, 5), {0, -120, 0});
    buy->onClick.push_back({row, press});
    row->gBuyBtn = buy->gameObject();
    row->uBuyCost = Build::Label(buy->gameObject(), "uBuyCost", "", 22, 200);
    auto* reward = Build::At(Build::Button(root, "gRewardBtn", "", 240, 70, 5), {0, -120, 0});
    reward->onClick.push_back({row, press});
    row->gRewardBtn = reward->gameObject();
    row->uRewardDayAfter = Build::Label(reward->gameObject(), "uRewardDayAfter", "", 20, 220);
    auto* dis = Build::At(Build::Button(root, "gRewardDisBtn", "", 240, 70, 5), {0, -120, 0});
    row->gRewardDisBtn = dis->gameObject();
    row->uRewardDisDayAfter = Build::Label(dis->gameObject(), "uRewardDisDayAfter", "", 20, 220);
    row->gBtn = Build::At(Build::Button(root, "gBtn", "", row, &UIListItem_StoreFlatRatePackage::OnClick_GuildGetInfo, 40, 40, 6),
                          {170, 150, 0})->gameObject();
    row->gWordBalloon = ShopUi::WordBalloon(root, 200);
    return row;
}

void UIListItem_StoreFlatRatePackage::Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s,
                                                std::shared_ptr<qoDB::ShopMonthlyPackage> package) {
    tStore = std::move(st);
    tStoreData = std::move(s);
    m_package = std::move(package);
    ItemSetting();
}

bool UIListItem_StoreFlatRatePackage::RewardWaiting() const {
    return tStoreData && tStoreData->buy != 0 && m_package && m_package->receiveDay < m_package->passedDay;
}

void UIListItem_StoreFlatRatePackage::ItemSetting() {
    if (!tStoreData) return;
    const qoDB::StoreItem& s = *tStoreData;
    const auto parts = TagParts(s.tagTxt, 4);
    ShopUi::SetLabel(uTitle, qoLocalization::Get(s.name));
    ShopUi::SetLabel(GetValue, qoLocalization::FormatOrText(qoLocalization::Get("Txt_Package_Count"),
                                                            qoLocalization::Get(parts[1]),
                                                            CFunc::T(static_cast<int64_t>(s.freeAmount) + s.paidAmount)));
    ShopUi::SetLabel(Plus, qoLocalization::Get(parts[2]));
    ShopUi::SetLabel(Plus2, qoLocalization::Get(parts[3]));
    engine::Show(gBtn, s.guildRewardGroupId > 0);
    engine::Show(gWordBalloon, false);
    if (s.buy != 0) {
        engine::Show(gBuyBtn, false);
        const std::string day = qoLocalization::FormatOrText(qoLocalization::Get("Txt_Package_Day"),
                                                             m_package ? m_package->passedDay : 0);
        const bool waiting = RewardWaiting();
        ShopUi::SetLabel(waiting ? uRewardDayAfter : uRewardDisDayAfter, day);
        engine::Show(gRewardBtn, waiting);
        engine::Show(gRewardDisBtn, !waiting);
    } else {
        engine::Show(gBuyBtn, true);
        engine::Show(gRewardBtn, false);
        engine::Show(gRewardDisBtn, false);
    }
    if (s.buycount > 0) ShopUi::SetLabel(limitCnt, std::to_string(s.buycount - s.buy) + "/" + std::to_string(s.buycount));
    if (engine::ui::UILabel* l = uBuyCost.get()) InappPurchase::SetInappPrice(l, s.price, s.slotId);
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
    row->uImmediatePaymentTopLabel = Build::At(Build::Label(root, "uImmediatePaymentTopLabel", "", 18, 200), {-330, 80, 0});
    row->uImmediatePaymentCnt = Build::At(Build::Label(root, "uImmediatePaymentCnt", "", 18, 200), {-330, 40, 0});
    for (int32_t i = 0; i < kSteps; ++i) {
        Step st;
        st.root = Build::At(Build::Child(root, "Flow_" + std::to_string(i)), {-200.0f + 100.0f * i, 0, 0});
        st.title = Build::At(Build::Label(st.root.get(), "title", "", 16, 100), {0, 40, 0});
        st.Cnt = Build::At(Build::Label(st.root.get(), "Cnt", "", 16, 100), {0, -40, 0});
        st.gReceive = Build::Sprite(st.root.get(), "gReceive", "reddot", 20, 20, 4)->gameObject();
        st.gLock = Build::Sprite(st.root.get(), "gLock", "icon_lock", 30, 30, 4)->gameObject();
        st.gComplete = Build::Sprite(st.root.get(), "gComplete", "check", 30, 30, 4)->gameObject();
        row->FlowList.push_back(st);
    }
    engine::Ref<UIListItem_StoreGrowthPackage> self(row);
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
    row->gBtn_Reward_Dis = Build::At(Build::Button(root, "gBtn_Reward_Dis", "Reward", 240, 70, 5), {250, -170, 0})->gameObject();
    row->gBtn = Build::At(Build::Button(root, "gBtn", "", row, &UIListItem_StoreGrowthPackage::OnClick_GuildGetInfo, 40, 40, 6),
                          {400, 180, 0})->gameObject();
    row->gWordBalloon = ShopUi::WordBalloon(root, 230);
    return row;
}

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
    const auto parts = TagParts(s.tagTxt, 4);
    ShopUi::SetLabel(uDesc, qoLocalization::Get(parts[0]));
    ShopUi::SetLabel(uImmediatePaymentTopLabel, qoLocalization::Get(parts[1]));
    const auto amount = base::CsFormat::ParseInt32(qoLocalization::Get(parts[2]));
    ShopUi::SetLabel(uImmediatePaymentCnt, amount ? CFunc::T(*amount) : std::string());
    engine::Show(gBtn, s.guildRewardGroupId > 0);
    engine::Show(gWordBalloon, false);
    using G = EUtil::ShopGrowType;
    const G kind = gPackage ? gPackage->sType : G{};
    const char* format = kind == G::Tower ? "Txt_TowerDungeon_StageNum" : kind == G::Pve ? "Txt_MainStageNum"
                         : kind == G::Gacha ? "Txt_Summon" : "";
    const qoTables* t = RPro::LT();
    const int32_t nextStage = t && t->Userinfo ? t->Userinfo->nextNormalStoryPvEId : 0;
    const int32_t towerFloor = t && t->Userinfo ? t->Userinfo->LastTowerFloor : 0;
    isReceive = false;
    const auto* steps = gPackage && gPackage->rItems ? &*gPackage->rItems : nullptr;
    for (size_t i = 0; i < FlowList.size(); ++i) {
        Step& w = FlowList[i];
        const auto step = steps && i < steps->size() ? (*steps)[i] : nullptr;
        engine::Show(w.root, step != nullptr);
        if (!step) continue;
        ShopUi::SetLabel(w.title, *format ? qoLocalization::FormatOrText(qoLocalization::Get(format), step->param) : std::string());
        const bool reached = s.buy > 0 && ((kind == G::Pve && nextStage > step->param) ||
                                           (kind == G::Tower && towerFloor > step->param));
        engine::Show(w.gLock, !reached);
        engine::Show(w.gComplete, reached && step->received != 0);
        engine::Show(w.gReceive, reached && step->received == 0);
        if (reached && step->received == 0) isReceive = true;
        const auto rewards = ItemDataBase::I().GetItemData(step->rewardGroupId);
        ShopUi::SetLabel(w.Cnt, rewards.empty() ? std::string() : CFunc::T(rewards.front().Amount));
    }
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

void UIListItem_StoreGrowthPackage::OnClick_GuildGetInfo() {
    if (tStoreData) ShopUi::GuildRewardTip(tStoreData->guildRewardGroupId, gWordBalloon.get());
}
