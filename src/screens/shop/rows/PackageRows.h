// The package rows of the shops: a package shown as its downloaded banner picture (both shops'
// package tabs), the season's pass product, and the cash shop's flat-rate (monthly) and growth
// packages. They only display: the shops bind their buttons (buy, or claim the day's or the
// reached steps' rewards) and redraw them after a purchase or a claim.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

class ReplayDownload;

namespace qoDB {
class Store;
class StoreItem;
class ShopMonthlyPackage;
class ShopGrowthPackage;
}

class UIListItem_StorePackage : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::Store> tStore;
    std::shared_ptr<qoDB::StoreItem> tStoreData;
    int32_t nIndex = 0;  // the row's place on its tab, read by the shops' paging
    engine::Ref<engine::GameObject> gVisible, TimeBg, BuylNumBg, gSoldOut, gBtn, gWordBalloon, gLabelTL, gNew, gLast, gLastChance;
    engine::Ref<engine::ui::UITexture> uBanner;
    engine::Ref<engine::ui::UISprite> uPriceIcon;
    engine::Ref<engine::ui::UILabel> uPrice, uRemainTime, uBuylNum;
    engine::Ref<engine::ui::UIButton> button;
    std::string bannerAddress;  // the picture asked for last

    // A banner row under parent named "Package_{slotId}" once initialised; onClick is told the row.
    static UIListItem_StorePackage* Make(engine::GameObject* parent, std::function<void(UIListItem_StorePackage*)> onClick);
    // Shows the product (hidden and left as it is when not visible) and fetches its picture, after
    // stopping the picture asked for before.
    void Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s, int32_t index, bool isVisible);
    void ItemSetting();
    void ItemPriceColor();
    void OnClick_GuildGetInfo();
    const std::shared_ptr<qoDB::Store>& StData() const { return tStore; }
    const std::shared_ptr<qoDB::StoreItem>& SData() const { return tStoreData; }
    // The content server's address of a banner picture, in the game language's folder.
    static std::string BannerAddress(const std::string& banner);
    // The limited offer's marks of a label: 1 new, 2 last chance; others none.
    struct OfferMarks {
        bool group = false, isNew = false, last = false;
    };
    static OfferMarks MarksOf(int32_t label);

protected:
    void OnDestroy() override;

private:
    void StopDownload();
    engine::Coroutine downProc;
    engine::Ref<ReplayDownload> downloader;  // whose routine downProc is
};

// The season's battle pass (slot 1) or royal pass (slot 2) product of a season-pass tab.
class UIListItem_StoreSeasonPass : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::Store> tStore;
    std::shared_ptr<qoDB::StoreItem> tStoreData;
    engine::Ref<engine::GameObject> gVisible, gActive;
    engine::Ref<engine::ui::UITexture> bgTex;
    engine::Ref<engine::ui::UILabel> uTitle, uDesc, uBuyCost;
    engine::Ref<engine::ui::UIButton> button;

    static UIListItem_StoreSeasonPass* Make(engine::GameObject* parent, std::function<void(UIListItem_StoreSeasonPass*)> onClick);
    void Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s, bool isVisible);
    void ItemSetting();
    // The player holds this pass already (its season record's paid flag).
    bool Bought() const;
    // A pass is bought with money, whose price has no colour.
    void ItemPriceColor() {}
    const std::shared_ptr<qoDB::Store>& StData() const { return tStore; }
    const std::shared_ptr<qoDB::StoreItem>& SData() const { return tStoreData; }
};

class UIListItem_StoreFlatRatePackage : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::Store> tStore;
    std::shared_ptr<qoDB::StoreItem> tStoreData;
    std::shared_ptr<qoDB::ShopMonthlyPackage> m_package;
    engine::Ref<engine::ui::UILabel> uTitle, GetValue, Plus, Plus2, limitCnt, uBuyCost, uRewardDayAfter, uRewardDisDayAfter;
    engine::Ref<engine::GameObject> gBuyBtn, gRewardBtn, gRewardDisBtn, gBtn, gWordBalloon;
    engine::Ref<engine::ui::UITexture> Icon;  // the monthly package's picture

    static UIListItem_StoreFlatRatePackage* Make(engine::GameObject* parent, const std::string& name,
                                                 std::function<void(UIListItem_StoreFlatRatePackage*)> onClick);
    void Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s,
                   std::shared_ptr<qoDB::ShopMonthlyPackage> package);
    void ItemSetting();
    void OnClick_GuildGetInfo();
    // A day's reward waits: bought and fewer days claimed than passed.
    bool RewardWaiting() const;

protected:
    void OnDestroy() override;
};

// The holder of the two flat-rate packages (slot 1 left, slot 2 right).
class UIListItem_StoreFlatRatePackage_Main : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> goods_Left, goods_Right;
    engine::Ref<engine::ui::UILabel> uDesc;
    static UIListItem_StoreFlatRatePackage_Main* Make(engine::GameObject* parent);
};

// One reward step of a growth package: its title, reward picture and amount, the line to the
// next step, and its state (claimable, locked, claimed). The growth row fills it.
class UIListItem_StoreGrowthPackage_Detail : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> title, Cnt;
    engine::Ref<engine::ui::UITexture> itemTex;
    engine::Ref<engine::GameObject> gCompleteLine, gReceive, gLock, gComplete;

    static UIListItem_StoreGrowthPackage_Detail* Make(engine::GameObject* parent, int32_t index);
    void Init() {}

protected:
    void OnDestroy() override;
};

class UIListItem_StoreGrowthPackage : public engine::MonoBehaviour {
public:
    static constexpr int32_t kSteps = 6;

    std::shared_ptr<qoDB::Store> tStore;
    std::shared_ptr<qoDB::StoreItem> tStoreData;
    std::shared_ptr<qoDB::ShopGrowthPackage> gPackage;
    engine::Ref<engine::ui::UILabel> uTitle, uDesc, uBuyCnt, uCost, uImmediatePaymentTopLabel, uImmediatePaymentCnt;
    engine::Ref<engine::GameObject> gBtn_Buy, gBtn_Reward, gBtn_Reward_Dis, gBtn, gWordBalloon;
    // The payment given at once on purchase: its caption, amount and picture.
    engine::Ref<engine::GameObject> gImmediatePayment;
    engine::Ref<engine::ui::UITexture> uImmediatePaymentTex;
    std::vector<engine::Ref<UIListItem_StoreGrowthPackage_Detail>> FlowList;
    bool isReceive = false;

    static UIListItem_StoreGrowthPackage* Make(engine::GameObject* parent,
                                               std::function<void(UIListItem_StoreGrowthPackage*)> onClick);
    void Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s,
                   std::shared_ptr<qoDB::ShopGrowthPackage> package);
    void ItemSetting();
    void OnClick_GuildGetInfo();
};
