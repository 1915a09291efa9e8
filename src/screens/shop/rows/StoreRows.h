// The shop rows: a tab row of the shop's left column (UIListItem_StoreList) and a goods row
// (UIListItem_StoreGoods: icon, name, remaining purchases, price) that the normal and cash shops
// lay out as large rows, as pairs in a column, or as package rows. Rows are built in code under
// the screen's grids; the screen binds each row's button to its own handler.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"

namespace qoDB {
class Store;
class StoreItem;
}

class UIListItem_StoreList : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::Store> storeData;
    EUtil::ItemAcquisitionTargetValue ShopTargetValue{};
    int32_t ShopID = 0, SlotID = 0;
    bool locked = false;
    bool selected = false;
    // The tab's name for each look of the tab: uName1 on the plain look, uName2 on the chosen one.
    engine::Ref<engine::ui::UILabel> uName1, uName2;
    engine::Ref<engine::GameObject> gNotice, gLock, gSelect, gTime, gRecomend, gBase;
    engine::Ref<engine::ui::UILabel> gTimeLabel, uLockInfo;
    // The content that opens this shop; NoContents leaves the lock to the screen.
    EUtil::UserContents uCnt = EUtil::UserContents::NoContents;
    engine::Ref<engine::ui::UIButton> button;

    // A tab row under parent named "Tab_{groupId}"; onClick is told the row. A shop gated by a
    // content is locked while the content is closed, with the stage that opens it; any other
    // takes locked from the screen.
    static UIListItem_StoreList* Make(engine::GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                      bool locked, std::function<void(UIListItem_StoreList*)> onClick);
    // The cash shop's tab: the same row on the cash shop's plate.
    static UIListItem_StoreList* Make_Cash(engine::GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                           bool locked, std::function<void(UIListItem_StoreList*)> onClick);
    void SetSelected(bool on);
    // The tab's time left: none for the daily, weekly and monthly shops; the soonest of its
    // products' (1 s or more) for the season, limited and event-package shops; else the tab's own.
    void SetRemainTime();
    // The seconds SetRemainTime shows: -1 for none, -2 when the tab is left as it is.
    static int32_t RemainSeconds(const qoDB::Store& store);
    // A locked tab tapped: what opens the content that gates it.
    void OnClick_Lock();

private:
    static UIListItem_StoreList* MakeRow(engine::GameObject* parent, const std::shared_ptr<qoDB::Store>& store, bool locked,
                                         std::function<void(UIListItem_StoreList*)> onClick, const char* baseSprite);
};

class UIListItem_StoreGoods : public engine::MonoBehaviour {
public:
    std::shared_ptr<qoDB::Store> storeData;
    std::shared_ptr<qoDB::StoreItem> item;
    int32_t nIndex = 0;
    // The price: the currency icon and the amount, or the money price / the "free" text.
    engine::Ref<engine::ui::UILabel> uName, uBuyCount, uPrice, uInApp;
    engine::Ref<engine::ui::UISprite> uPriceType;
    engine::Ref<engine::GameObject> gSoldOut;
    // A costume's preview and price buttons, and its time-limit label's object.
    engine::Ref<engine::GameObject> CostumePreview, Btn_CostumeCost, CostumeTimeLimit;
    engine::Ref<engine::ui::UIButton> button;
    // The remaining time, the purchase counter with its caption, and the discount or bonus tag.
    engine::Ref<engine::GameObject> gTime, gEveryBuy, gSale;
    engine::Ref<engine::ui::UILabel> uTime, uText, uSaleValue0, uSaleValue1, uItemBonus;
    engine::Ref<engine::GameObject> uSaleType0, uSaleType1;
    // The ad shop's phase marks: the arrow to the next phase, the phase and the current phase.
    engine::Ref<engine::GameObject> gBM_Arrow, gBM_CurrentStep, gBM_Button;
    engine::Ref<engine::ui::UILabel> uBM_Label;
    // What the product is: the goods, unit and spell frames (each with its "Icon" texture; the unit
    // and spell frames with their "Rarity" frames), the spell's type and symbol, the equipment's
    // class, the amount or the piece mark with its amount, and the large row's portrait, equipment
    // and spell card.
    engine::Ref<engine::GameObject> gIconGoods, gIconUnit, gIconSkill;
    engine::Ref<engine::ui::UITexture> tSkillType, tSkillSymbol, tClassType;
    engine::Ref<engine::ui::UILabel> uItemName, uItemCount, gPieceCount;
    engine::Ref<engine::ui::UISprite> gPieceIcon;
    engine::Ref<engine::GameObject> gChar, gCostume, gEquip, gSpell, SpellRarity;
    engine::Ref<engine::ui::UITexture> uCharIcon, uCostumeIcon, uEquipBg, uSpellIcon, uSpellBg, uSpellType, uSpellSymbol;
    engine::Ref<engine::ui::UISprite> uEquipIcon;
    // The guild reward tip's button (shown for a slot that gives its buyer's guild a reward) and
    // the balloon it fades its text in on.
    engine::Ref<engine::GameObject> gBtn, gWordBalloon;

    // How a product is drawn: its frame, picture, grade, name and amount marks.
    enum class Frame { Goods, Unit, Spell, None };
    struct Look {
        Frame frame = Frame::Goods;
        std::string icon;      // the "icon" texture of the frame
        std::string portrait;  // the large portrait (the icon's "_S" made "_L"); empty when none
        EUtil::Rarity rarity = EUtil::Rarity::Normal;
        std::string nameKey;
        std::string itemCount;    // "X {n}", empty when hidden
        std::string pieceCount;   // "X {n}" of a unit or spell piece, empty when hidden
        std::string pieceSprite;  // the piece mark of the grade
        bool large = false;
    };
    static Look LookOf(const qoDB::StoreItem& item);

    // A small goods row under parent named "Goods_{slotId}" ("Goods_Empty" without an item, hidden).
    static UIListItem_StoreGoods* Make(engine::GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                       const std::shared_ptr<qoDB::StoreItem>& item,
                                       std::function<void(UIListItem_StoreGoods*)> onClick);
    // The large row (slot type 1): room on its right for the portrait, the costume or the spell card.
    static UIListItem_StoreGoods* Make_L(engine::GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                         const std::shared_ptr<qoDB::StoreItem>& item,
                                         std::function<void(UIListItem_StoreGoods*)> onClick);
    // A costume's preview: set up with the row for the two costume tabs, empty for any other.
    void OnClick_Preview();
    // The ad step's bonus offer (UIBMBonusPopup) of this row's product.
    void OnClick_BonusStep();
    // The guild reward's first item and amount in the balloon.
    void OnClick_GuildGetInfo();
    // Redraws the name, the purchases left, the sold-out mark and the price.
    void ItemSetting();
    // The price is white when the player can pay it, red otherwise.
    void ItemPriceColor();
    // "{left}/{limit}" for a limited slot, empty otherwise.
    static std::string BuyCountText(const qoDB::StoreItem& item);
    // The tag's former value ("[808080][s]{0}[/s][-]", a discount) or bonus ("[ffd300]{0}[-]") of
    // the tag text's second part; empty for any other tag.
    static std::string TagBonusText(int32_t tagType, const std::string& tagTxt);
    // The phase of an ad slot: the eight slots lie in two lines, numbered top line first.
    static int32_t AdsCurrentSlotNumber(int32_t slot);
    const std::shared_ptr<qoDB::StoreItem>& SData() const { return item; }
    // True while the ad wait counts down on this row (the shop refuses the row then).
    bool AdsTimer() const { return adsTimer; }

protected:
    void OnDestroy() override;

private:
    static UIListItem_StoreGoods* MakeRow(engine::GameObject* parent, const std::shared_ptr<qoDB::Store>& store,
                                          const std::shared_ptr<qoDB::StoreItem>& item, bool large,
                                          std::function<void(UIListItem_StoreGoods*)> onClick);
    void DrawPrice();
    void AdsPrice();
    void DrawLook();
    engine::Routine AdsTextProc();
    engine::Coroutine AdsPriceProc;
    bool adsTimer = false;
};

// Two small goods rows in one column, top and bottom: both shops lay their small rows out so.
class UIListItem_StoreGoods_Main : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> goods_top, goods_down;  // where the two rows go
    engine::Ref<UIListItem_StoreGoods> top, down;

    // The column under parent named "ListItem_StoreGoods_Main_{index}", its two rows made from the
    // products (an absent bottom product leaves a hidden empty row).
    static UIListItem_StoreGoods_Main* Make(engine::GameObject* parent, int32_t index, const std::shared_ptr<qoDB::Store>& store,
                                            const std::shared_ptr<qoDB::StoreItem>& first,
                                            const std::shared_ptr<qoDB::StoreItem>& second,
                                            const std::function<void(UIListItem_StoreGoods*)>& onClick);
};

// What both shops do with their rows: clearing a grid, the common layout (large rows, then the
// small rows two to a column), the free-goods marks of the tabs and the redraw after a purchase.
namespace StoreLayout {

using GoodsRows = std::vector<engine::Ref<UIListItem_StoreGoods>>;
using OnGoods = std::function<void(UIListItem_StoreGoods*)>;

void ClearGrid(const engine::Ref<engine::ui::UIGrid>& grid);
// A slot at price 0 not bought yet.
bool HasFreeGoods(const qoDB::Store& s);
bool AnyFreeGoods(const std::vector<std::shared_ptr<qoDB::Store>>& stores);
// The red dot of every tab with free goods.
void MarkFreeTabs(const std::vector<engine::Ref<UIListItem_StoreList>>& tabs);
// Large rows (slot type 1) into large, the others two to a column into small, under the grid.
void LayCommon(engine::ui::UIGrid* grid, const std::shared_ptr<qoDB::Store>& store, const OnGoods& onGoods,
               GoodsRows& large, GoodsRows& small);
// The rows of the bought slot take the new count (only limited slots when limitedOnly) and are
// redrawn; onBought runs once per such row; every row's price colour is redrawn. For any row kind
// with SData, ItemSetting and ItemPriceColor.
template <class Row>
void RedrawBought(std::vector<engine::Ref<Row>>& rows, int32_t slotId, int32_t buy, bool limitedOnly,
                  const std::function<void(Row&)>& onBought = nullptr) {
    for (const auto& ref : rows) {
        Row* r = ref.get();
        if (!r || !r->SData()) continue;
        if (r->SData()->slotId == slotId && (!limitedOnly || r->SData()->buycount > 0)) {
            r->SData()->buy = buy;
            r->ItemSetting();
            if (onBought) onBought(*r);
        }
        r->ItemPriceColor();
    }
}

}  // namespace StoreLayout
