/*
 * Builds the widgets of an item icon in code and refills them for each item the icon is given. The
 * InitInfo overloads do the filling: a record that carries equipment is passed on to the equipment
 * overload, others are drawn from their item reference. Icons are reused, so a fill also clears
 * marks of the previous item, and the order of its steps matters. An ordinary and a skill look
 * share the icon, with isSkillCh choosing the count label and picture in use. Taps leave through
 * two routes shared by all icons, one for entering and one for selecting.
 */
#include "ui/widgets/UIListItem_Item.h"

#include <utility>

#include "base/CsFormat.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "data/BoxDispatchTables.h"
#include "data/CData.h"
#include "data/EquipmentDataBase.h"
#include "data/ItemTables.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/NamedCalls.h"
#include "engine/Physics.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "net/ContentRequests.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"
#include "state/OtherUsers.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIPopupBase.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "ui/widgets/UIButtonMessage4.h"
#include "ui/widgets/UnitIconWidgets.h"

// The button messages reach these two methods by name, so the names must match the strings set in
// AddButtonMessage_PressRelease.
TOV_REGISTER_CALL(UIListItem_Item, PressCheck);
TOV_REGISTER_CALL(UIListItem_Item, ReleaseCheck);

using engine::GameObject;
using engine::ui::Build;
using EUtil::ItemType;

namespace {

// Tolerates null because some parts are optional: Build, for one, creates neither itemSlot nor
// itemEmptySlot.
void ShowObj(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

template <class W>
void ShowWidget(W* widget, bool on) {
    if (widget) widget->gameObject()->SetActive(on);
}

// Creates a group switched off, so a fresh icon shows nothing of it until a fill or a setter turns
// it on.
GameObject* Hidden(GameObject* parent, const std::string& name) {
    GameObject* obj = Build::Child(parent, name);
    obj->SetActive(false);
    return obj;
}

// The icon's texts lie over its pictures and marks (depths 0-3) and apart from each other on
// the 100 x 100 square: the count along its foot, the equipment level in the top-left corner,
// the time-box time along its top and the stage lock across its middle; the name, when asked
// for, under the square.
constexpr int32_t kTextDepth = 4;
const engine::Vector3 kCountAt{0, -34, 0};
const engine::Vector3 kReinforceAt{-22, 34, 0};
const engine::Vector3 kTimeAt{0, 34, 0};
const engine::Vector3 kStageLockAt{0, 0, 0};
const engine::Vector3 kNameAt{0, -66, 0};
// The badges above the count: a spell's level in the top-left corner, its cost or an upgrade
// row's level in the top-right one.
const engine::Vector3 kLevelBadgeAt{-26, 34, 0};
const engine::Vector3 kCornerBadgeAt{30, 34, 0};
const engine::Vector3 kSelectTickAt{36, -36, 0};
const engine::Vector3 kGradeAt{0, -34, 0};

// Gives a text the shared depth above the pictures and returns it, so that Build can create, place
// and store it in one expression.
engine::ui::UILabel* OverIcon(engine::ui::UILabel* label, engine::Vector3 at) {
    label->set_depth(kTextDepth);
    return Build::At(Build::OverPicture(label), at);
}

// The legacy inventory's rows show their slot backdrops; other screens' icons have none.
bool LegacyInventoryOpen() {
    return BattleContentHooks::IsOpen("UIInventory");
}

// The stage number of a story stage id: its digits from the sixth on (0 for a shorter id).
int32_t StageNumberOf(int32_t stageId) {
    const std::string id = std::to_string(stageId);
    // For 1010007 the part from the sixth digit on is "07", which gives 7; five digits or fewer
    // leave nothing to read.
    if (id.size() <= 5) return 0;
    return base::CsFormat::ParseInt32(std::string_view(id).substr(5)).value_or(0);
}

// The confirm mark: a tick over the icon's middle, above its pictures and below its texts.
void BuildConfirmMark(GameObject& root) {
    Build::Sprite(&root, "spr_Confirm", "Icon_Check", 56, 56, kTextDepth - 1);
}

}  // namespace

// Makes the mark available under the name that SetConfirmMark instantiates.
TOV_UI_BUILTIN_TEMPLATE(ListItem_Confirm, UIListItem_Item::kConfirmTemplate, BuildConfirmMark);

engine::Component* UIListItem_Item::CloneTo(engine::GameObject& target) const {
    return target.AddComponent<UIListItem_Item>(*this);
}

// Only creates the widgets and stores their handles; the icon has no item until an InitInfo
// overload fills it, as both Make overloads do. With a null parent the root is created on its own.
UIListItem_Item* UIListItem_Item::Build(engine::Transform* parent, const std::string& objectName) {
    GameObject* root = parent ? Build::Child(parent->gameObject(), objectName) : GameObject::Create(objectName);
    auto* icon = root->AddComponent<UIListItem_Item>();
    icon->enterBtn = Build::Button(root, "enterBtn", "", icon, &UIListItem_Item::OnClick_Enter, 100, 100, 0);
    // Kept so that SetSelect can switch off the button's hit area during a selection.
    icon->EnterBox = icon->enterBtn->gameObject()->GetComponent<engine::BoxCollider>();
    icon->obj_Rairty = Build::Child(root, "obj_Rairty");
    for (EUtil::Rarity r : {EUtil::Rarity::Normal, EUtil::Rarity::Rare, EUtil::Rarity::Hero, EUtil::Rarity::Legend,
                            EUtil::Rarity::Event}) {
        // Each rarity has a normal frame and a "Dis" frame, the second for the greyed icon. The
        // names come from the enum, such as "Rarity_Hero" and "Rarity_Dis_Hero".
        Hidden(icon->obj_Rairty, "Rarity_" + base::EnumToString(r));
        Hidden(icon->obj_Rairty, "Rarity_Dis_" + base::EnumToString(r));
    }
    icon->itemObj = Build::Child(root, "itemObj");
    icon->spr_Icon = Build::Sprite(icon->itemObj, "spr_Icon", {}, 100, 100, 1);
    icon->texture_Icon = Build::Texture(icon->itemObj, "texture_Icon", 90, 90, 2);
    icon->label_ItemNumber = OverIcon(Build::Label(icon->itemObj, "label_ItemNumber", "", 16, 90), kCountAt);
    // Above the main button, so that it takes the taps while its look shows.
    icon->skillCh = Build::Button(root, "skillCh", "", icon, &UIListItem_Item::OnClick_Enter, 100, 100, 1)->gameObject();
    icon->skillCh->SetActive(false);
    icon->EnterBoxSkillCh = icon->skillCh->GetComponent<engine::BoxCollider>();
    icon->tex_IconSkillCh = Build::Texture(icon->skillCh, "tex_IconSkillCh", 90, 90, 2);
    icon->label_ItemNumSkillCh = OverIcon(Build::Label(icon->skillCh, "label_ItemNumSkillCh", "", 16, 90), kCountAt);
    icon->obj_SkillSymbol = Hidden(icon->skillCh, "obj_SkillSymbol");
    icon->tex_SkillSymbol = Build::Texture(icon->obj_SkillSymbol, "tex_SkillSymbol", 30, 30, 3);
    icon->label_ItemName = OverIcon(Build::Label(root, "label_ItemName", "", 16, 120), kNameAt);
    icon->label_ItemName->gameObject()->SetActive(false);
    icon->newNotice = Hidden(root, "newNotice");
    icon->impossibleMark = Hidden(root, "impossibleMark");
    icon->selectMark = Hidden(root, "selectMark");
    icon->toggle_Sell = Build::Sprite(root, "toggle_Sell", "Icon_Check", 50, 50, 3)->gameObject();
    icon->toggle_Sell->SetActive(false);
    // Over the texts, so that a selection mode takes every tap on the icon.
    auto* select = Build::Button(root, "obj_Select", "", icon, &UIListItem_Item::SellSelect_OnClick, 100, 100, kTextDepth + 2);
    select->gameObject()->GetComponent<engine::ui::UISprite>()->set_spriteName("select_frame");
    icon->obj_Select = select->gameObject();
    icon->obj_Select->SetActive(false);
    // The tick in the bottom-right corner, clear of the job class picture in the middle.
    icon->obj_SelectMark =
        Build::At(Build::Sprite(icon->obj_Select, "obj_SelectMark", "Icon_Check", 26, 26, kTextDepth + 3), kSelectTickAt)
            ->gameObject();
    icon->obj_SelectMark->SetActive(false);
    icon->obj_EquipReinforce = Hidden(root, "obj_EquipReinforce");
    icon->label_EquipReinforce =
        OverIcon(Build::Label(icon->obj_EquipReinforce, "label_EquipReinforce", "", 16, 60), kReinforceAt);
    icon->sprite_Grade = Build::Sprite(root, "sprite_Grade", {}, 100, 100, 1);
    icon->obj_EquipClass = Hidden(root, "obj_EquipClass");
    icon->tex_EquipClass = Build::Texture(icon->obj_EquipClass, "tex_EquipClass", 30, 30, 3);
    icon->EventInfo = Hidden(root, "EventInfo");
    // Lies under EventInfo, so it is visible only while that parent is active as well;
    // ShowEventCheck turns on both.
    icon->EventCheck = Hidden(icon->EventInfo, "EventCheck");
    icon->obj_HotTime = Hidden(root, "obj_HotTime");
    icon->uI_iconInfo = Build::Sprite(root, "uI_iconInfo", {}, 30, 30, 3);
    icon->uI_iconInfo->gameObject()->SetActive(false);
    // The elevation gauge along the foot of the picture, not over the item drawn in its middle.
    icon->obj_Grade = Build::At(Hidden(root, "obj_Grade"), kGradeAt);
    icon->spr_Grade = Build::Sprite(icon->obj_Grade, "spr_Grade", {}, 80, 16, 3);
    icon->obj_isEquip = Hidden(root, "obj_isEquip");
    icon->obj_TimeBoxLabel = Hidden(root, "obj_TimeBoxLabel");
    icon->label_TimeBoxTime = OverIcon(Build::Label(icon->obj_TimeBoxLabel, "label_TimeBoxTime", "", 16, 90), kTimeAt);
    icon->obj_StageLimit = Hidden(root, "obj_StageLimit");
    icon->label_StageLimit = OverIcon(Build::Label(icon->obj_StageLimit, "label_StageLimit", "", 16, 90), kStageLockAt);
    icon->obj_Special2 = Hidden(root, "obj_Special2");
    icon->obj_SelectBoxMark = Hidden(root, "obj_SelectBoxMark");
    icon->obj_Info = Hidden(root, "obj_Info");
    // Active but empty: the mark counts as shown once SetConfirmMark has put a child in here.
    icon->obj_Confirm = Build::Child(root, "obj_Confirm");
    icon->obj_SkillNumBack = Hidden(root, "obj_SkillNumBack");
    icon->spr_IconSkill = Build::Sprite(root, "spr_IconSkill", "Icon_Card_Normal", 24, 24, 3);
    icon->spr_IconSkill->gameObject()->SetActive(false);
    icon->obj_EquipLv = Hidden(root, "obj_EquipLv");
    icon->label_EquipLv = OverIcon(Build::Label(icon->obj_EquipLv.get(), "label_EquipLv", "", 16, 40), kCornerBadgeAt);
    icon->obj_SkillLv = Hidden(root, "obj_SkillLv");
    icon->label_SkillLv = OverIcon(Build::Label(icon->obj_SkillLv.get(), "label_SkillLv", "", 16, 50), kLevelBadgeAt);
    icon->obj_SkillAp = Hidden(root, "obj_SkillAp");
    icon->label_SkillAp = OverIcon(Build::Label(icon->obj_SkillAp.get(), "label_SkillAp", "", 18, 30), kCornerBadgeAt);
    // Made without a handler; SetRemoveBtnEvent supplies one and SetRemoveBtnActive shows the
    // button.
    icon->btn_Remove = Build::At(Build::Button(root, "btn_Remove", "x", 24, 24, kTextDepth + 1), {40, 40, 0});
    icon->btn_Remove->gameObject()->SetActive(false);
    return icon;
}

UIListItem_Item* UIListItem_Item::Make(engine::Transform* parent, std::shared_ptr<qoDB::ItemInfo> item, bool isName,
                                       const std::string& objectName) {
    UIListItem_Item* icon = Build(parent, objectName);
    icon->InitInfo(std::move(item), isName);
    return icon;
}

UIListItem_Item* UIListItem_Item::Make(engine::Transform* parent, std::shared_ptr<qoDB::EquipmentItem> item,
                                       bool isName, const std::string& objectName) {
    UIListItem_Item* icon = Build(parent, objectName);
    // The flag is the sell-mode flag here; the name stays hidden.
    icon->InitInfo(std::move(item), isName, nullptr, false, false);
    return icon;
}

// Replaces whatever the parent holds with a single equipment cell. The old children go before the
// row is looked up, so an id without a row leaves the parent empty and answers null. A null item
// is looked up as id 0.
UIListItem_Item* SetEquipItemObj(const std::shared_ptr<qoDB::EquipmentItem>& equipItem, engine::GameObject* parent,
                                 bool itemName) {
    if (!parent) return nullptr;
    // Runs backwards because each removal takes effect at once and would shift the children after
    // it.
    for (int32_t i = parent->transform()->childCount() - 1; i >= 0; --i)
        engine::Object::DestroyImmediate(parent->transform()->GetChild(i)->gameObject());
    const int32_t id = equipItem ? equipItem->EquipmentID : 0;
    const auto row = EquipmentDataBase::I().GetEquipmentData(id);
    if (!row) {
        Debug::Log("<color=orange>equipData null equipmentId : " + std::to_string(id) + "</color>", DLogType::UI);
        return nullptr;
    }
    UIListItem_Item* cell = UIListItem_Item::Build(parent->transform(), std::to_string(row->ID));
    cell->InitInfo(equipItem, false, nullptr, itemName, false);
    return cell;
}

// ---- filling -----------------------------------------------------------------------------------------------

void UIListItem_Item::ChooseLook(bool skillLook) {
    // CountLabel and the picture choice in InitInfo read this flag, so the look has to be chosen
    // before a count or picture is set.
    isSkillCh = skillLook;
    ShowObj(itemObj, !skillLook);
    ShowObj(skillCh, skillLook);
}

engine::ui::UILabel* UIListItem_Item::CountLabel() const {
    return isSkillCh ? label_ItemNumSkillCh : label_ItemNumber;
}

// Fills the icon from an item record; a null record changes nothing. The name label is shown and
// filled only when itemName is set.
void UIListItem_Item::InitInfo(std::shared_ptr<qoDB::ItemInfo> item, bool itemName) {
    if (!item) return;
    const ItemType type = item->ItemType;
    const bool skillLook = type == ItemType::UnitPiece || type == ItemType::SkillPiece;
    isSkillCh = skillLook;
    if (enterBtn) enterBtn->set_isEnabled(true);
    // Ends a selection mode left from the previous item and gives both buttons their hit areas
    // back.
    SetSelect(SelectMode::None);
    // Has to be stored before SetRewardCount and InitSkillSymbol run, since both read the item
    // type from it.
    itemInfoData = item;
    isImpossibleEquip = false;  // a recycled icon does not keep the last item's marks
    ShowObj(impossibleMark, false);
    // Removes a mark added by SetConfirmMark; a reused icon would otherwise still count as
    // confirmed.
    if (obj_Confirm) Util::UI::DestoryChildren(obj_Confirm->transform());

    if (item->EquipmentItem) {
        InitInfo(item->EquipmentItem, false, nullptr, itemName, false);
        itemInfoData = item;
        // The equipment overload does not touch these parts, so they are hidden here or they would
        // stay from an earlier item.
        ShowWidget(uI_iconInfo, false);
        ShowObj(obj_Special2, false);
        ShowObj(obj_TimeBoxLabel, false);
        ShowObj(obj_SelectBoxMark, false);
        ShowObj(obj_StageLimit, false);
        ShowObj(obj_SkillSymbol, false);
        return;
    }
    ShowWidget(uI_iconInfo, false);
    ShowObj(obj_EquipReinforce, false);
    ShowObj(obj_EquipClass, false);
    ShowObj(obj_TimeBoxLabel, false);
    ShowObj(obj_StageLimit, false);
    ShowObj(obj_Special2, false);
    ShowObj(obj_isEquip, false);
    ShowObj(obj_SelectBoxMark, false);
    ShowObj(obj_Info, false);
    ShowObj(obj_SkillSymbol, false);
    // Drops the previous equipment, so that GetIsEquip and SetEquipPossibility no longer judge by
    // it.
    equipItem = nullptr;
    ShowObj(itemSlot.get(), false);
    if (sprite_Grade) sprite_Grade->set_spriteName({});

    ChooseLook(skillLook);
    SetRewardCount(item->Count());
    if (skillLook) InitSkillSymbol();

    UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(type, item->ItemID);
    // The rarity name becomes part of a sprite name below, so an item without one is drawn as
    // Normal.
    if (ref.rarity == EUtil::Rarity::None) ref.rarity = EUtil::Rarity::Normal;
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(obj_Rairty), ref.rarity);
    isItemName = itemName;
    if (label_ItemName) {
        label_ItemName->gameObject()->SetActive(itemName);
        if (itemName) label_ItemName->set_text(qoLocalization::Get(ref.name));
    }
    if (spr_Icon) {
        // The item type picks the prefix and the rarity completes it: a Hero skill piece gets
        // "Icon_Card_Hero", a Hero box "Icon_Piece_Hero".
        const char* backdrop = type == ItemType::UnitPiece    ? "Img_Piece_"
                               : type == ItemType::SkillPiece ? "Icon_Card_"
                                                              : "Icon_Piece_";
        spr_Icon->set_spriteName(backdrop + base::EnumToString(ref.rarity));
    }
    // rootstr is a format pattern that takes the icon name. Without an icon the path stays empty
    // and the texture is set to null, which removes the previous item's picture.
    const std::string picture = ref.icon.empty() ? std::string() : base::CsFormat::Format(ref.rootstr, ref.icon);
    if (engine::ui::UITexture* tex = isSkillCh ? tex_IconSkillCh : texture_Icon)
        tex->mainTexture = picture.empty() ? nullptr : UI::LoadTexture("icon", picture);
    ShowObj(obj_HotTime, item->IsHotTime);
    // The icon may have shown equipment before, so its worn mark and grade gauge are switched off.
    SetEquip(false);
    SetGrade(0);

    // Stays empty for types without a corner picture. BoxIconInfo is called for them as well, and
    // the empty name hides what the last item showed.
    std::string info;
    switch (type) {
        case ItemType::PreviewItem:
            // The preview row of the record's own id, not of its item id.
            if (const auto row = ItemDataBase::I().GetPreviewItemData(static_cast<int32_t>(item->ID))) info = row->IconInfo;
            break;
        case ItemType::TimeBox: SetTimeBox(item->ItemID); break;
        case ItemType::Box:
            if (const auto row = BoxDataBase::I().GetBoxData(item->ItemID)) info = row->iconInfo;
            break;
        default: break;
    }
    BoxIconInfo(info);
}

void UIListItem_Item::SetTimeBox(int32_t timeBoxId) {
    const auto row = BoxDataBase::I().GetTimeBoxData(timeBoxId);
    if (!row) return;
    ShowObj(obj_TimeBoxLabel, true);
    // The division is in whole numbers: a rewardItemTime of 180 shows as 3, one of 90 as 1.
    if (label_TimeBoxTime)
        label_TimeBoxTime->set_text(base::CsFormat::Format(qoLocalization::Get("Dat_Time_Hour"), row->rewardItemTime / 60));
    qoTables* lt = RPro::LT();
    const int32_t next = lt && lt->Userinfo ? lt->Userinfo->nextNormalStoryPvEId : 0;
    // The lock shows while the box's stage is the player's next one or lies beyond it. Without
    // user info next is 0, so a stage id of 0 or more counts as locked.
    ShowObj(obj_StageLimit, row->stageId >= next);
    // Kingdom 2 with an id whose digits from the sixth on are "07" reads "2-7". Without a stage
    // row the label keeps its text.
    if (row->stageId >= 1 && label_StageLimit)
        if (const auto stage = StoryDataBase::GetNormalStoryPvE(row->stageId))
            label_StageLimit->set_text(base::CsFormat::Format("{0}-{1}", stage->kingdom, StageNumberOf(row->stageId)));
}

// The given corner picture is set after the normal fill, which ends by setting its own and would
// overwrite it. An empty iconInfo hides the picture.
void UIListItem_Item::InitInfo(std::shared_ptr<qoDB::ItemInfo> item, bool itemName, const std::string& iconInfo) {
    InitInfo(std::move(item), itemName);
    BoxIconInfo(iconInfo);
}

void UIListItem_Item::InitInfo_IngameReward(const qoDB::InGameReward& reward, bool itemName) {
    InitInfo(reward.Info, itemName);
    // Only the skill look takes the reward's ShowAmount; other items keep the count of their
    // record.
    if (isSkillCh) SetRewardCount(reward.ShowAmount);
}

// Fills the icon from a piece of equipment. The unit is the one it is to be checked against and
// may be null; isSellMode shows selectMark, and isEquip permits the worn mark. A null item stops
// the fill once the look and the basic marks are reset.
void UIListItem_Item::InitInfo(std::shared_ptr<qoDB::EquipmentItem> item, bool isSellMode,
                               std::shared_ptr<qoDB::Unitinfo> unit, bool itemName, bool isEquip) {
    ChooseLook(false);
    isImpossibleEquip = false;
    if (!item) {
        Init(false);
        return;
    }
    // New while made after the player last looked at the equipment.
    qoTables* lt = RPro::LT();
    Init(lt && item->CreateDtm > lt->LastViewedEquipmentDtm);
    equipItem = item;
    unitInfo = std::move(unit);
    // Set before SetItemInfo, which reads it to decide whether the name label is shown and filled.
    isItemName = itemName;
    const auto row = EquipmentDataBase::I().GetEquipmentData(item->EquipmentID);
    if (row) {
        SetItemInfo(item->EquipmentID);
        // The worn mark needs both the caller's consent and a unit that wears the piece.
        SetEquip(isEquip && item->GetUnitID() != 0);
        SetGrade(item->grade);
    } else {
        Debug::Log("<color=orange>EquipmentData is Null : " + std::to_string(item->EquipmentID) + "</color>",
                   DLogType::Log);
    }
    // Has to follow Init, which hides selectMark; in the reverse order sell mode would not show
    // it.
    ShowObj(selectMark, isSellMode);
    // Reads equipItem, so it can run only after the new piece has been stored.
    SetEquipPossibility(unitInfo.get());
    // Init shows the slot backdrop while the legacy inventory is open; a cell with known equipment
    // hides it again.
    if (row && itemSlot && LegacyInventoryOpen()) itemSlot->SetActive(false);
    // A single piece of equipment has no count, and the label may still show that of an earlier
    // item.
    ShowWidget(label_ItemNumber, false);
}

// Decides whether the stored equipment can be given to the unit, and shows the mark if not.
// Without a unit or an equipment row the two unit checks are skipped, but the inventory check
// still runs.
void UIListItem_Item::SetEquipPossibility(const qoDB::Unitinfo* unit) {
    const auto row = equipItem ? EquipmentDataBase::I().GetEquipmentData(equipItem->EquipmentID) : std::nullopt;
    bool impossible = false;
    if (unit && row) {
        // A UnitCondition other than 0 ties the piece to that one unit. Even when the unit
        // matches, its job class is checked next.
        if (row->UnitCondition != 0) impossible = unit->UnitID != row->UnitCondition;
        if (!impossible) {
            const auto unitRow = UnitDataBase::GetUnitMetaData(unit->UnitID);
            // A unit without a metadata row passes the job check.
            impossible = unitRow && static_cast<int32_t>(row->JobType) != unitRow->JobType;
        }
    }
    qoTables* lt = RPro::LT();
    // A piece that is already worn counts as impossible too. Whether it is worn is read from the
    // inventory entry with the same ID, not from equipItem, which may be a separate object.
    if (!impossible && equipItem && lt && lt->InventoryItems)
        for (const auto& other : *lt->InventoryItems)
            if (other && other->ID == equipItem->ID && other->GetUnitID() != 0) impossible = true;
    isImpossibleEquip = impossible;
    ShowObj(impossibleMark, impossible);
}

// ---- marks and looks ---------------------------------------------------------------------------------------

void UIListItem_Item::Init(bool isNotice) {
    // Puts the selection, sell and new marks into their starting state. Fills call this first and
    // then turn on what applies to the item.
    isSelect = false;
    // The backdrops belong to the legacy inventory; an icon without slot nodes does not even ask
    // whether that screen is open.
    const bool legacy = (itemSlot || itemEmptySlot) && LegacyInventoryOpen();
    ShowObj(itemSlot.get(), legacy);
    ShowObj(itemEmptySlot.get(), legacy);
    ShowObj(toggle_Sell, false);
    ShowObj(selectMark, false);
    ShowObj(newNotice, isNotice);
}

void UIListItem_Item::SetItemInfo(int32_t equipmentId) {
    ShowObj(obj_EquipClass, true);
    ShowWidget(label_ItemName, isItemName);
    UnitIconWidgets::EquipPanel panel;
    panel.icon = texture_Icon;
    panel.level = label_EquipReinforce;
    panel.gradeFrame = sprite_Grade;
    panel.rarity = obj_Rairty;
    // A null entry leaves the name out of the shared fill while its label is hidden.
    panel.name = isItemName ? label_ItemName : nullptr;
    panel.job = tex_EquipClass;
    UnitIconWidgets::SetEquipItemInfo(panel, equipmentId);
}

void UIListItem_Item::SetEquip(bool on) {
    ShowObj(obj_isEquip, on);
}

// Answers from the equipment itself, not from the worn mark, which a fill may have left hidden on
// request.
bool UIListItem_Item::GetIsEquip() const {
    return equipItem && equipItem->GetUnitID() != 0;
}

void UIListItem_Item::SetGrade(int32_t grade) {
    if (!obj_Grade) return;
    // Grade 0 or less hides the gauge and leaves its sprite name alone.
    obj_Grade->SetActive(grade > 0);
    // The zero is part of the pattern: grade 3 gives "Icon_GradeGage_03".
    if (spr_Grade && grade > 0) spr_Grade->set_spriteName(base::CsFormat::Format("Icon_GradeGage_0{0}", grade));
}

void UIListItem_Item::BoxIconInfo(const std::string& iconInfo) {
    if (!uI_iconInfo) return;
    uI_iconInfo->gameObject()->SetActive(!iconInfo.empty());
    uI_iconInfo->set_spriteName(iconInfo);
}

// None ends the selection mode. ToggleOnSelect shows the selection frame with its tick, and the
// remaining mode shows the frame without it.
void UIListItem_Item::SetSelect(SelectMode mode) {
    const bool selecting = mode != SelectMode::None;
    isSelect = mode == SelectMode::ToggleOnSelect;
    ShowObj(obj_Select, selecting);
    ShowObj(obj_SelectMark, isSelect);
    // With both hit areas off, taps go to the selection button and not to the icon's own buttons.
    for (engine::BoxCollider* box : {EnterBox, EnterBoxSkillCh})
        if (box) box->set_enabled(!selecting);
    // White keeps the picture at full colour if the button draws its disabled state during a
    // selection; outside one, disabled means gray.
    if (enterBtn) enterBtn->disabledColor = selecting ? engine::Color::white() : engine::Color::gray();
}

void UIListItem_Item::SetNotice(bool on) {
    // EventInfo is turned on but not off again, because another mark such as EventCheck may still
    // need it.
    if (on) ShowObj(EventInfo, true);
    ShowObj(newNotice, on);
}

bool UIListItem_Item::ShowEventCheck() {
    // The answer tells the caller whether this icon has the mark at all.
    if (!EventCheck) return false;
    ShowObj(EventInfo, true);
    ShowObj(EventCheck, true);
    return true;
}

void UIListItem_Item::SetSpecialReward2(bool on) {
    if (on) ShowObj(EventInfo, true);
    ShowObj(obj_Special2, on);
}

void UIListItem_Item::SetRewardCount(int64_t count) {
    engine::ui::UILabel* label = CountLabel();
    if (!label) return;
    // A count shows only for a stored record that is not equipment, so itemInfoData has to be set
    // before this call.
    const bool shown = count != 0 && itemInfoData && itemInfoData->ItemType != ItemType::EquipItem;
    label->gameObject()->SetActive(shown);
    // A negative count leaves the label active with an empty text.
    if (shown) label->set_text(count >= 1 ? CFunc::T(count, true) : std::string());
}

void UIListItem_Item::SetSimpleIcon(int32_t level) {
    ShowObj(obj_SkillNumBack.get(), false);
    ShowWidget(spr_IconSkill.get(), false);
    ShowObj(obj_SkillLv.get(), true);
    if (label_SkillLv) label_SkillLv->set_text(std::to_string(level));
}

void UIListItem_Item::InitSkillSymbol() {
    // Hidden first, so that each early return below leaves no symbol from an earlier item.
    ShowObj(obj_SkillSymbol, false);
    if (!itemInfoData || itemInfoData->ItemType != ItemType::SkillPiece || !tex_SkillSymbol) return;
    const auto row = SkillDataBase::I().GetSkillData(itemInfoData->ItemID);
    if (!row) return;
    // The symbol is that of the unit that uses the skill; when there is none the group stays
    // hidden.
    auto symbol = SkillPanelWidgets::GetSymbolIconTexture(row->UseUnitID, false);
    ShowObj(obj_SkillSymbol, symbol != nullptr);
    tex_SkillSymbol->mainTexture = symbol;
}

void UIListItem_Item::SetActiveFalseSkillNum() {
    ShowWidget(spr_IconSkill.get(), false);
    ShowObj(obj_SkillNumBack.get(), false);
    ShowWidget(label_ItemNumSkillCh, false);
}

// Shows a spell's level and cost badges and hides the count's backing and card picture. The grade
// has no effect.
void UIListItem_Item::SetSkillIcon(int32_t ap, int32_t level, int32_t grade) {
    (void)grade;
    ShowObj(obj_SkillLv.get(), true);
    if (label_SkillLv) label_SkillLv->set_text(std::to_string(level));
    ShowObj(obj_SkillAp.get(), true);
    if (label_SkillAp) {
        label_SkillAp->alignment = engine::ui::UILabel::Alignment::Center;
        // The cost is drawn without its sign: -3 and 3 both show as "3".
        label_SkillAp->set_text(std::to_string(ap < 0 ? -ap : ap));
    }
    ShowObj(obj_SkillNumBack.get(), false);
    ShowWidget(spr_IconSkill.get(), false);
}

void UIListItem_Item::SetEquipUpgrade(const std::optional<EquipmentUpgradePriceData>& data) {
    // Level 1 is the starting row and gets no badge; level 4 shows "+3".
    const bool shown = data && data->Level > 1;
    ShowObj(obj_EquipLv.get(), shown);
    if (shown && label_EquipLv) label_EquipLv->set_text(base::CsFormat::Format("+{0}", data->Level - 1));
}

// Borrows the unit's piece reference for frame and picture but stores no item record, so
// itemInfoData still holds whatever the last fill left.
void UIListItem_Item::InitProfileInfo_Unit(const UnitMetaData& unit) {
    UnitFormulas::ItemRef ref = UnitFormulas::GetItemRef(ItemType::UnitPiece, unit.ID);
    if (ref.rarity == EUtil::Rarity::None) ref.rarity = EUtil::Rarity::Normal;
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(obj_Rairty), ref.rarity);
    if (texture_Icon)
        texture_Icon->mainTexture =
            ref.icon.empty() ? nullptr : UI::LoadTexture("icon", base::CsFormat::Format(ref.rootstr, ref.icon));
}

void UIListItem_Item::InitProfileInfo_Symbol(int32_t symbolId) {
    // An id below 1 stands for no particular unit and gets the common symbol.
    if (texture_Icon)
        texture_Icon->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(symbolId < 1 ? CData::CommonSymbol : symbolId, false);
    UnitIconWidgets::SetRarity(UnitIconWidgets::RarityObjsOf(obj_Rairty), EUtil::Rarity::Legend);
}

void UIListItem_Item::InitProfileInfo_Spell(int32_t skillId) {
    (void)skillId;
}

std::string UIListItem_Item::CountText() const {
    const engine::ui::UILabel* label = CountLabel();
    // A hidden label can still hold an old text, since SetRewardCount hides it without clearing
    // it; such a text is not reported.
    return label && label->gameObject()->activeSelf() ? label->text() : std::string();
}

void UIListItem_Item::GreyPictures(bool byColour) {
    UnitIconWidgets::SetRarityDis(UnitIconWidgets::RarityObjsOf(obj_Rairty));
    // The stand-in renderer has no grey shaders: every grey form tints the pictures.
    (void)byColour;
    const engine::Color grey(0.5f, 0.5f, 0.5f, 1.0f);
    // The pictures of both looks are tinted, so the result does not depend on which one is
    // showing.
    if (texture_Icon) texture_Icon->set_color(grey);
    if (tex_IconSkillCh) tex_IconSkillCh->set_color(grey);
}

void UIListItem_Item::SetGray() {
    GreyPictures(false);
}

void UIListItem_Item::SetGrayScrollView() {
    GreyPictures(false);
}

void UIListItem_Item::SetGrayColor() {
    GreyPictures(true);
}

void UIListItem_Item::SetConfirmMark() {
    if (!obj_Confirm) return;
    // The mark becomes a child of obj_Confirm, where ConfirmMarkShown looks for it and the next
    // fill from an item record removes it.
    GameObject* mark = engine::Templates::Instantiate(kConfirmTemplate, obj_Confirm->transform());
    if (!mark) {
        Debug::LogError(std::string("UIListItem_Item: no template ") + kConfirmTemplate);
        return;
    }
    mark->transform()->set_localPosition(engine::Vector3(0, 0, 0));
    mark->transform()->set_localScale(engine::Vector3(1, 1, 1));
    // The holder may have been switched off in the meantime, and a mark under an inactive parent
    // would not be seen.
    obj_Confirm->SetActive(true);
}

bool UIListItem_Item::ConfirmMarkShown() const {
    // Also answers false while the icon or one of its parents is hidden, because the whole chain
    // has to be active.
    return obj_Confirm && obj_Confirm->activeInHierarchy() && obj_Confirm->transform()->childCount() > 0;
}

// Sets the picture's depth and keeps the rarity frames 5 above it: depth 10 puts the frames at 15.
// Inactive frames are included, so the order holds when another rarity is shown later.
void UIListItem_Item::SetTextureDepth(int32_t depth) {
    if (!texture_Icon || !obj_Rairty) return;
    texture_Icon->set_depth(depth);
    engine::Transform* frames = obj_Rairty->transform();
    for (int32_t i = 0; i < frames->childCount(); ++i)
        if (engine::Transform* child = frames->GetChild(i))
            if (auto* sprite = child->gameObject()->GetComponentInChildren<engine::ui::UISprite>(true))
                sprite->set_depth(depth + 5);
}

// ---- buttons -----------------------------------------------------------------------------------------------

void UIListItem_Item::SetEnterBtnEvent(std::function<void()> callback) {
    if (!enterBtn) return;
    // Drops the handler set by Build as well, so this button no longer reaches OnClick_Enter and
    // the tap route. The skill look's button keeps its own handler until SetSkillChEnterBtnEvent
    // replaces it.
    enterBtn->onClick.clear();
    enterBtn->onClick.push_back(engine::ui::EventDelegate(std::move(callback)));
}

void UIListItem_Item::SetSkillChEnterBtnEvent(std::function<void()> callback) {
    // Only the object of this button is stored, so the button component is looked up on each call.
    auto* button = skillCh ? skillCh->GetComponent<engine::ui::UIButton>() : nullptr;
    if (!button) return;
    button->onClick.clear();
    button->onClick.push_back(engine::ui::EventDelegate(std::move(callback)));
}

void UIListItem_Item::SetRemoveBtnActive(bool on) {
    ShowWidget(btn_Remove.get(), on);
}

void UIListItem_Item::SetRemoveBtnEvent(std::function<void()> callback) {
    if (!btn_Remove) return;
    // Clearing first means a reused icon runs only the newest callback, not those of earlier items
    // as well.
    btn_Remove->onClick.clear();
    btn_Remove->onClick.push_back(engine::ui::EventDelegate(std::move(callback)));
}

void UIListItem_Item::AddButtonMessage_PressRelease(std::function<void(UIListItem_Item*)> pressCb,
                                                    std::function<void()> releaseCb) {
    // Each of the two buttons once; a button that repeats its press already keeps its callbacks.
    bool added = false;
    for (GameObject* button : {enterBtn ? enterBtn->gameObject() : nullptr, skillCh}) {
        if (!button || button->GetComponent<UIButtonMessage4>()) continue;
        auto* repeat = button->AddComponent<UIButtonMessage4>();
        // Messages go to the icon's own object, not the button's, because PressCheck and
        // ReleaseCheck live on the icon.
        repeat->target1 = gameObject();
        repeat->functionName1 = "PressCheck";
        repeat->trigger = engine::ui::UIButtonMessage::Trigger::OnPress;
        repeat->_Starttime = 0.5f;
        repeat->_Updatatime = 0.05f;
        auto* release = button->AddComponent<engine::ui::UIButtonMessage>();
        release->target = gameObject();
        release->functionName = "ReleaseCheck";
        release->trigger = engine::ui::UIButtonMessage::Trigger::OnRelease;
        added = true;
    }
    // When both buttons were already wired, the callbacks of the earlier call stay in force and
    // the new ones are dropped.
    if (!added) return;
    pressCallback = std::move(pressCb);
    releaseCallback = std::move(releaseCb);
}

void UIListItem_Item::PressCheck() {
    // The first call of a press only records that it began; the callback runs from the second call
    // on, so a press too short to repeat does not trigger it.
    if (!isPress) {
        isPress = true;
        return;
    }
    if (pressCallback) pressCallback(this);
}

void UIListItem_Item::ReleaseCheck() {
    // A release counts only after PressCheck has recorded a press. The flag is cleared before the
    // callback, so the next press starts afresh.
    if (!isPress) return;
    isPress = false;
    if (releaseCallback) releaseCallback();
}

namespace {
// One route serves all icons. Being a static inside a function, it exists on first use, whatever
// the start-up order of other files.
UIListItem_Item::TapRoute& tapRoute() {
    static UIListItem_Item::TapRoute route = nullptr;
    return route;
}
}  // namespace

void UIListItem_Item::SetTapRoute(TapRoute route) { tapRoute() = route; }

namespace {
UIListItem_Item::SelectRoute& selectRoute() {
    static UIListItem_Item::SelectRoute route = nullptr;
    return route;
}
}  // namespace

UIListItem_Item::SelectRoute UIListItem_Item::SetSelectRoute(SelectRoute route) {
    // Hands back the route it replaces, so that a screen can restore it when its selection ends.
    return std::exchange(selectRoute(), route);
}

void UIListItem_Item::SellSelect_OnClick() {
    const bool select = !isSelect;
    // The icon changes before the route is called, so the receiver sees the new state and can
    // still overrule it with another SetSelect.
    SetSelect(select ? SelectMode::ToggleOnSelect : SelectMode::ToggleOnDeselct);
    if (selectRoute()) selectRoute()(*this, select);
}

void UIListItem_Item::OnAddSlot_Fx() {
    StartCoroutine(ShowEmptySlotLater());
}

engine::Routine UIListItem_Item::ShowEmptySlotLater() {
    // The wait runs as a coroutine, so the frame goes on; the empty slot appears 1.2 seconds
    // later.
    co_await engine::WaitForSeconds{1.2f};
    ShowObj(itemEmptySlot.get(), true);
}

void UIListItem_Item::SetSellMark(bool on) {
    ShowObj(toggle_Sell, on);
}

void UIListItem_Item::SellOk_OnClick() {
    // Flag and mark change before the inventory is told to work out its sell price, so whatever it
    // reads from this icon is current.
    isSelect = true;
    SetSellMark(true);
    if (LegacyInventoryOpen()) BattleContentHooks::Screen("UIInventory.SetSellPrice");
}

void UIListItem_Item::SellNo_OnClick() {
    isSelect = false;
    SetSellMark(false);
    if (LegacyInventoryOpen()) BattleContentHooks::Screen("UIInventory.SetSellPrice");
}

void UIListItem_Item::OnClick_Enter() {
    if (obj_Select && obj_Select->activeSelf()) return;  // a selection mode takes the taps
    // The buttons of both looks arrive here unless their handler was replaced. The route receives
    // the icon itself and can read the item from it.
    if (tapRoute()) tapRoute()(*this);
    else Debug::LogError("UIListItem_Item: no tap route is set");
}
