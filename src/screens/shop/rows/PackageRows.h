// The cash shop's flat-rate (monthly) and growth package rows. They only display: the cash shop
// binds their buttons (buy, or claim the day's or the reached steps' rewards) and redraws them
// after a purchase or a claim.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"

namespace qoDB {
class Store;
class StoreItem;
class ShopMonthlyPackage;
class ShopGrowthPackage;
}

class UIListItem_StoreFlatRatePackage : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::Store> tStore;
    std::shared_ptr<qoDB::StoreItem> tStoreData;
    std::shared_ptr<qoDB::ShopMonthlyPackage> m_package;
    engine::Ref<engine::ui::UILabel> uTitle, GetValue, Plus, Plus2, limitCnt, uBuyCost, uRewardDayAfter, uRewardDisDayAfter;
    engine::Ref<engine::GameObject> gBuyBtn, gRewardBtn, gRewardDisBtn, gBtn, gWordBalloon;

    static UIListItem_StoreFlatRatePackage* Make(engine::GameObject* parent, const std::string& name,
                                                 std::function<void(UIListItem_StoreFlatRatePackage*)> onClick);
    void Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s,
                   std::shared_ptr<qoDB::ShopMonthlyPackage> package);
    void ItemSetting();
    void OnClick_GuildGetInfo();
    // A day's reward waits: bought and fewer days claimed than passed.
    bool RewardWaiting() const;
};

// The holder of the two flat-rate packages (slot 1 left, slot 2 right).
class UIListItem_StoreFlatRatePackage_Main : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> goods_Left, goods_Right;
    engine::Ref<engine::ui::UILabel> uDesc;
    static UIListItem_StoreFlatRatePackage_Main* Make(engine::GameObject* parent);
};

class UIListItem_StoreGrowthPackage : public engine::MonoBehaviour {
public:
    struct Step {
        engine::Ref<engine::GameObject> root, gReceive, gLock, gComplete;
        engine::Ref<engine::ui::UILabel> title, Cnt;
    };
    static constexpr int32_t kSteps = 6;

    std::shared_ptr<qoDB::Store> tStore;
    std::shared_ptr<qoDB::StoreItem> tStoreData;
    std::shared_ptr<qoDB::ShopGrowthPackage> gPackage;
    engine::Ref<engine::ui::UILabel> uTitle, uDesc, uBuyCnt, uCost, uImmediatePaymentTopLabel, uImmediatePaymentCnt;
    engine::Ref<engine::GameObject> gBtn_Buy, gBtn_Reward, gBtn_Reward_Dis, gBtn, gWordBalloon;
    std::vector<Step> FlowList;
    bool isReceive = false;

    static UIListItem_StoreGrowthPackage* Make(engine::GameObject* parent,
                                               std::function<void(UIListItem_StoreGrowthPackage*)> onClick);
    void Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s,
                   std::shared_ptr<qoDB::ShopGrowthPackage> package);
    void ItemSetting();
    void OnClick_GuildGetInfo();
};
