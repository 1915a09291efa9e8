// UIListItem_Item: the one square icon of a thing the player owns, gets or pays (a currency, a
// unit piece, a spell, an equipment item, a box, a ticket, a costume). Reward lists, shops, mail
// and the item screens make it: it draws the thing by its item type (picture, count, grade
// frame, name) with its marks (new, worn, cannot-equip, hot time, special reward, time-box time
// and stage lock), greys itself on request, offers press-and-hold callbacks and opens the detail
// popup of the item's type when tapped.
//
// The icon owns no data: the item record and the equipment record are the caller's. A recycled
// icon is filled afresh by each InitInfo (its cannot-equip mark included).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "enums/ItemEnums.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class BoxCollider;
class GameObject;
class Transform;
namespace ui {
class UIButton;
class UILabel;
class UISprite;
class UITexture;
}  // namespace ui
}  // namespace engine

namespace qoDB {
class EquipmentItem;
class InGameReward;
class ItemInfo;
class Unitinfo;
}  // namespace qoDB
struct EquipmentUpgradePriceData;
struct UnitMetaData;

class UIListItem_Item : public engine::MonoBehaviour {
public:
    engine::Component* CloneTo(engine::GameObject& target) const override;

    enum class SelectMode : int32_t { None = 0, ToggleOnDeselct = 1, ToggleOnSelect = 2 };

    // ---- the template's parts ----
    engine::ui::UIButton* enterBtn = nullptr;
    engine::GameObject* itemObj = nullptr;   // the plain look
    // The unit-and-spell look: a button of its own over the main one while it shows.
    engine::GameObject* skillCh = nullptr;
    // The touch areas of the main button and of the unit-and-spell look's button.
    engine::BoxCollider* EnterBox = nullptr;
    engine::BoxCollider* EnterBoxSkillCh = nullptr;
    // The legacy inventory's slot backdrop and empty-slot backdrop (only its rows have them).
    engine::Ref<engine::GameObject> itemSlot;
    engine::Ref<engine::GameObject> itemEmptySlot;
    engine::ui::UITexture* texture_Icon = nullptr;
    engine::ui::UILabel* label_ItemNumber = nullptr;
    engine::ui::UITexture* tex_IconSkillCh = nullptr;
    engine::ui::UILabel* label_ItemNumSkillCh = nullptr;
    engine::ui::UILabel* label_ItemName = nullptr;
    engine::ui::UISprite* spr_Icon = nullptr;
    engine::GameObject* obj_Rairty = nullptr;  // grade variants "Rarity_<grade>", disabled ones "Rarity_Dis_<grade>"
    engine::GameObject* newNotice = nullptr;
    engine::GameObject* impossibleMark = nullptr;
    engine::GameObject* selectMark = nullptr;
    engine::GameObject* toggle_Sell = nullptr;  // the older inventory's sell tick
    // The selection overlay of a selection mode: a button over the icon (SellSelect_OnClick) with its tick.
    engine::GameObject* obj_Select = nullptr;
    engine::GameObject* obj_SelectMark = nullptr;
    engine::GameObject* obj_EquipReinforce = nullptr;
    engine::ui::UILabel* label_EquipReinforce = nullptr;
    engine::ui::UISprite* sprite_Grade = nullptr;
    engine::GameObject* obj_EquipClass = nullptr;
    engine::ui::UITexture* tex_EquipClass = nullptr;
    engine::GameObject* EventInfo = nullptr;
    engine::GameObject* EventCheck = nullptr;  // the received mark of an event reward
    engine::GameObject* obj_HotTime = nullptr;
    engine::ui::UISprite* uI_iconInfo = nullptr;
    engine::GameObject* obj_Grade = nullptr;
    engine::ui::UISprite* spr_Grade = nullptr;
    engine::GameObject* obj_isEquip = nullptr;
    engine::GameObject* obj_TimeBoxLabel = nullptr;
    engine::ui::UILabel* label_TimeBoxTime = nullptr;
    engine::GameObject* obj_StageLimit = nullptr;
    engine::ui::UILabel* label_StageLimit = nullptr;
    engine::GameObject* obj_Special2 = nullptr;
    engine::GameObject* obj_SelectBoxMark = nullptr;
    engine::GameObject* obj_Info = nullptr;
    engine::GameObject* obj_Confirm = nullptr;  // holds the confirm mark of a reward already received
    engine::GameObject* obj_SkillSymbol = nullptr;
    engine::ui::UITexture* tex_SkillSymbol = nullptr;
    // Level and cost badges: the equipment level "+n", a spell's level and its cost in sprite digits.
    engine::Ref<engine::GameObject> obj_EquipLv;
    engine::Ref<engine::ui::UILabel> label_EquipLv;
    engine::Ref<engine::GameObject> obj_SkillLv;
    engine::Ref<engine::ui::UILabel> label_SkillLv;
    engine::Ref<engine::GameObject> obj_SkillAp;
    engine::Ref<engine::ui::UILabel> label_SkillAp;
    engine::Ref<engine::GameObject> obj_SkillNumBack;
    engine::Ref<engine::ui::UISprite> spr_IconSkill;
    // The material slots' remove button (hidden until a screen asks for it).
    engine::Ref<engine::ui::UIButton> btn_Remove;

    // ---- state ----
    bool isSelect = false;
    bool isImpossibleEquip = false;
    bool isItemName = false;
    bool isSkillCh = false;
    bool isPress = false;
    std::shared_ptr<qoDB::EquipmentItem> equipItem;
    std::shared_ptr<qoDB::ItemInfo> itemInfoData;
    std::shared_ptr<qoDB::Unitinfo> unitInfo;
    std::function<void(UIListItem_Item*)> pressCallback;
    std::function<void()> releaseCallback;

    // A new icon under the parent (named objectName), filled from the record.
    static UIListItem_Item* Make(engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> item, bool isName,
                                 const std::string& objectName = "UIListItem_Item");
    static UIListItem_Item* Make(engine::Transform* parent, std::shared_ptr<qoDB::EquipmentItem> item, bool isName,
                                 const std::string& objectName = "UIListItem_Item");
    // The empty icon with its parts.
    static UIListItem_Item* Build(engine::Transform* parent, const std::string& objectName);

    void InitInfo(std::shared_ptr<qoDB::ItemInfo> item, bool itemName);
    void InitInfo(std::shared_ptr<qoDB::ItemInfo> item, bool itemName, const std::string& iconInfo);
    void InitInfo(std::shared_ptr<qoDB::EquipmentItem> item, bool isSellMode, std::shared_ptr<qoDB::Unitinfo> unit,
                  bool itemName, bool isEquip);
    // A reward's record; the unit-and-spell look counts what the reward shows.
    void InitInfo_IngameReward(const qoDB::InGameReward& reward, bool itemName);
    const std::shared_ptr<qoDB::ItemInfo>& Data() const { return itemInfoData; }

    void Init(bool isNotice);
    void SetItemInfo(int32_t equipmentId);
    void SetEquip(bool on);
    bool GetIsEquip() const;
    void SetGrade(int32_t grade);
    void BoxIconInfo(const std::string& iconInfo);
    void SetSelect(SelectMode mode);
    void SetNotice(bool on);
    void SetSpecialReward2(bool on);
    // Shows the event information and the received mark; false when the icon has no mark.
    bool ShowEventCheck();
    // The count label of the look in use: the short count from 1 on, empty for a negative one,
    // hidden for 0 and for equipment.
    void SetRewardCount(int64_t count);
    // The level badge with the level's digits, beside the count (the number backdrop and the
    // spell-icon sprite hidden).
    void SetSimpleIcon(int32_t level);
    // A spell's symbol badge on the unit-and-spell look (hidden for other items or no symbol).
    void InitSkillSymbol();
    // Hides the spell-icon sprite, the number backdrop and the unit-and-spell count: the caller
    // shows the amount itself.
    void SetActiveFalseSkillNum();
    // A spell's level badge and its cost badge in place of the count (grade is not shown).
    void SetSkillIcon(int32_t ap, int32_t level, int32_t grade);
    // The equipment level badge "+n" of an upgrade row above level 1; hidden otherwise.
    void SetEquipUpgrade(const std::optional<EquipmentUpgradePriceData>& data);
    // The profile forms: a unit as its piece, a symbol (the common one below 1) in a legend
    // frame; the spell form draws nothing.
    void InitProfileInfo_Unit(const UnitMetaData& unit);
    void InitProfileInfo_Symbol(int32_t symbolId);
    void InitProfileInfo_Spell(int32_t skillId);
    void SetGray();
    void SetGrayScrollView();
    void SetGrayColor();
    // A reward already received: the confirm mark ("listitem/ListItem_Confirm") under obj_Confirm.
    void SetConfirmMark();
    bool ConfirmMarkShown() const;
    static constexpr const char* kConfirmTemplate = "listitem/ListItem_Confirm";
    // The picture at that drawing depth and each rarity frame's first sprite just above it.
    void SetTextureDepth(int32_t depth);

    // The text the count label of the look in use shows ("" when hidden).
    std::string CountText() const;

    void SetEnterBtnEvent(std::function<void()> callback);
    void SetSkillChEnterBtnEvent(std::function<void()> callback);
    void SetRemoveBtnActive(bool on);
    void SetRemoveBtnEvent(std::function<void()> callback);
    // Press-and-hold: pressCb from the second repeat of a held press (the first only arms it),
    // releaseCb on its release; a short tap calls neither. A second call keeps the first callbacks.
    void AddButtonMessage_PressRelease(std::function<void(UIListItem_Item*)> pressCb, std::function<void()> releaseCb);
    void PressCheck();
    void ReleaseCheck();
    // The older inventory's sell toggle: on, off (the inventory recounts its total after).
    void SellOk_OnClick();
    void SellNo_OnClick();
    void SetSellMark(bool on);
    // The selection overlay's tap: selects or deselects the icon and tells the break list it
    // belongs to (the route the screens set at start).
    void SellSelect_OnClick();
    using SelectRoute = void (*)(UIListItem_Item& icon, bool selected);
    // Answers the route set before.
    static SelectRoute SetSelectRoute(SelectRoute route);
    // The legacy inventory's new slot: its empty-slot backdrop shows 1.2 s later.
    void OnAddSlot_Fx();
    // The tap: the detail popup of the item's type. Which popup depends on the screens that are
    // open, so the screens set the route (once, at start).
    void OnClick_Enter();
    using TapRoute = void (*)(UIListItem_Item& icon);
    static void SetTapRoute(TapRoute route);

private:
    void ChooseLook(bool skillLook);
    void SetEquipPossibility(const qoDB::Unitinfo* unit);
    void SetTimeBox(int32_t timeBoxId);
    engine::ui::UILabel* CountLabel() const;
    void GreyPictures(bool byColour);
    engine::Routine ShowEmptySlotLater();
};

// The equipment item's cell alone under parent (the parent's children removed first), named after
// the item's equipment row id; none (logged) when the item has no equipment row.
UIListItem_Item* SetEquipItemObj(const std::shared_ptr<qoDB::EquipmentItem>& equipItem, engine::GameObject* parent,
                                 bool itemName);
