// The relay package of the cash shop: one row for a shop of the relay layout, holding its title,
// description, background picture, time left and a strip of step rows. Steps are sold in order:
// the current step is the first not sold out, later steps are locked, and after a purchase the
// strip is redrawn from the new counts.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"

namespace qoDB {
class Store;
class StoreItem;
}
struct ShopRelayData;
class ReplayDownload;

class UIListItem_CashShopRelay_01 : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::Store> tStore;
    std::shared_ptr<qoDB::StoreItem> tStoreData;
    bool isArrow = true;
    int32_t CurrencySeq = -1;
    engine::Ref<engine::ui::UILabel> uSeq, uName, uCnt;
    engine::Ref<engine::ui::UISprite> uIcon;
    engine::Ref<engine::GameObject> gArrow, gLock, gSoldOut, gSelectEffect, gBtn, gWordBalloon;

    static UIListItem_CashShopRelay_01* Make(engine::GameObject* parent, std::function<void(UIListItem_CashShopRelay_01*)> onClick);
    void Initalize(std::shared_ptr<qoDB::Store> st, std::shared_ptr<qoDB::StoreItem> s, int32_t a, bool arrow);
    void ItemSetting(int32_t value);
    void SelectItem_Info_OnClick();
    void OnClick_GuildGetInfo();
    const std::shared_ptr<qoDB::Store>& StData() const { return tStore; }
    const std::shared_ptr<qoDB::StoreItem>& SData() const { return tStoreData; }
};

class UIListItem_RelayPackage_01 : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::Store> tStore;
    std::shared_ptr<ShopRelayData> sRelayData;
    int32_t SeqCount = 0;
    int32_t CurrencySeq = -1;
    std::shared_ptr<qoDB::StoreItem> selectItemInfo;
    engine::Ref<UIListItem_CashShopRelay_01> uSelectItem;
    std::vector<engine::Ref<UIListItem_CashShopRelay_01>> rsitems;
    engine::Ref<engine::ui::UILabel> uTite, uDesc, uRemainTime;
    engine::Ref<engine::ui::UITexture> uBG;
    engine::Ref<engine::GameObject> TimeBg;
    engine::Ref<engine::ui::UIGrid> uGrid;

    // The row under parent; the cash shop's target value goes to the buy popups.
    static UIListItem_RelayPackage_01* Make(engine::GameObject* parent);
    void Initalize(std::shared_ptr<qoDB::Store> st);
    // The current step: the first (in list order) not sold out; all sold out: the last, or the
    // step already current.
    void CheckSeq();
    void SelectItem_OnClick(UIListItem_CashShopRelay_01* step);
    // After a purchase in the relay tab: the pressed step takes the new count, the current step
    // moves on and the strip is redrawn.
    void ResetData(int32_t shopSlotItemId, int32_t nBuyCount);
    void SetBuyCntCheck(int32_t slotId, int32_t nBuyCnt);
    const std::shared_ptr<qoDB::Store>& StData() const { return tStore; }

protected:
    void OnDestroy() override;

private:
    void StopDownload();
    engine::Coroutine downProc;
    engine::Ref<ReplayDownload> downloader;  // whose routine downProc is
};
