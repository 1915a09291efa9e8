// UIStoreBuyPopup: one goods slot before it is bought: what it gives, what the player owns of
// it, and the price. Its buy button sends "shop:buy", asks for a rewarded ad first for an ad
// slot, or starts the in-app purchase road for a money slot.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UIListItem_UseReward;

namespace qoDB {
class StoreItem;
}

class UIStoreBuyPopup : public UIPopupBase<UIStoreBuyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStoreBuyPopup"};

    std::shared_ptr<qoDB::StoreItem> m_tStoreData;
    EUtil::ItemAcquisitionTargetValue tValue{};
    engine::Ref<engine::ui::UILabel> label_ItemName, label_ItemContent, uCntLabel, label_cost;
    engine::Ref<engine::ui::UISprite> buy_Icon;
    engine::Ref<engine::GameObject> info1, gCount, gInfoBtn;
    // The slot's item icon row, and the equipment's stat block (attack and health).
    engine::Ref<engine::GameObject> tr_ListItem, info2, gAP, gHP;
    engine::Ref<engine::ui::UILabel> label_ap, label_hp;
    // A time box's contents: its description and one reward row per item it gives.
    engine::Ref<engine::GameObject> info4;
    engine::Ref<engine::ui::UILabel> label_ItemContent2;
    engine::Ref<engine::ui::UIGrid> uTable;
    std::vector<engine::Ref<UIListItem_UseReward>> useRewardList;

    struct BoxReward {
        EUtil::ItemType type{};
        int32_t id = 0;
        int64_t amount = 0;
    };
    // What a time box gives now: per item of the box, the auto-battle reward of the player's next
    // normal story stage for that item times the box's hours, rounded down; items under 1 left out.
    static std::vector<BoxReward> TimeBoxRewards(int32_t timeBoxId);

    // The equipment's two stat texts: a weapon's or an armour's attack and health (hundredths,
    // rounded down), an accessory's attack and health rates ("{0}%"); false for other kinds.
    static bool EquipStatTexts(int32_t equipmentId, std::string& ap, std::string& hp);

    void Initialize(const std::shared_ptr<qoDB::StoreItem>& item, EUtil::ItemAcquisitionTargetValue targetValue);
    void OnBuy();
    // A piece slot's detail: the spell's or the unit's table row, seen from the shop.
    void OnClick_Info();
    // The rewarded video's reward: the ad slot's purchase (the popup has closed by then).
    static void ShowRewardAdsCallBack(int32_t slotId, int32_t productId, int32_t target);
    void OnClick_Exit();

protected:
    void OnDisableAfter() override;

private:
    // The in-app switch's message, once the touch's frame has ended (the popup stays).
    engine::Routine InappOffNoticeProc();
    void DrawIcon(const qoDB::StoreItem& s);
    void DrawTimeBox(const qoDB::StoreItem& s);
};
