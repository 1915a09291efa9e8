/*
 * Lets the player choose one reward from a box's reward group and how many of the boxes to open
 * for it. Open passes the box and the one-time limit to Initialize, which builds the icons, sets
 * up the count slider and starts with nothing chosen. A tap sets selectIndex, a held press shows
 * an info panel until release, and OnClick_Use sends the choice and the count. itemList and rows
 * run in parallel, so one index serves for both.
 */
#include "screens/shop/summon/UISelectBoxPopup.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "enums/SystemEnums.h"
#include "data/BoxDispatchTables.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "data/qoLocalization.h"
#include "ui/framework/UILayout.h"
#include "engine/ui/UIDriver.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/shop/ShopUi.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "engine/Physics.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "state/EquipmentItem.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "ui/widgets/InfoPressPanels.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// The scroll view is a panel of its own and stands one above this, at 661, so the rewards draw
// over the window.
constexpr int32_t kDepth = 660;

// Builds the fixed parts of the popup as a template. The main item, the reward icons and the
// slider's range depend on the box and are left to Initialize.
void BuildSelectBox(GameObject& root) {
    root.set_layer(Build::kUILayer);
    // Opened over the inventory (as its plain-box sibling is): the inventory dims under its window.
    Build::Panel(root, kDepth);
    auto* p = root.AddComponent<UISelectBoxPopup>();
    UILayout::Dim(root);
    Build::Collider(UILayout::PopupFrame(root, "BG", "popup_bg", 900, 640, 0).background);
    Build::At(Build::Label(root, "label_Title", qoLocalization::Get("Txt_Confirm_Box_Title"), 26, 600), {-120, 285, 0});
    p->tr_MainItem = Build::At(Build::Child(root, "tr_MainItem"), {0, 210, 0});
    p->sv_Scroll = Build::At(Build::ScrollView(root, "sv_Scroll", 680, 200, engine::ui::UIScrollView::Movement::Vertical, kDepth + 1),
                             {0, 40, 0});
    // Five columns of 130 take 650, which fits the scroll view's width of 680; further rewards
    // wrap into new lines and scroll vertically.
    p->sv_Items = Build::At(Build::Grid(p->sv_Scroll->gameObject(), "sv_Items", 130, 130, 5), {-260, 30, 0});
    // The four panels share one node in the middle of the popup, so they overlap. The press
    // handler and HideInfoPanels keep to one at a time.
    GameObject* panels = Build::At(Build::Child(root, "InfoPanels"), {0, 40, 0});
    p->unitinfoCom = UnitInfoPressCom::Build(panels, "unitinfoCom");
    p->skilInfoCom = SkillInfoPressCom::Build(panels, "skilInfoCom");
    p->equipmentInfoCom = EquipmentInfoPressCom::Build(panels, "equipmentInfoCom");
    p->itemInfoCom = ItemInfoPressCom::Build(panels, "itemInfoCom");
    engine::ui::EventDelegate::Add(p->sv_Scroll->onDragStarted, engine::ui::EventDelegate::Callback([p] { p->OnDragStart(); }));
    engine::ui::EventDelegate::Add(p->sv_Scroll->onDragFinished, engine::ui::EventDelegate::Callback([p] { p->OnDragEnd(); }));
    GameObject* sliderNode = Build::At(Build::Child(root, "slider"), {0, -150, 0});
    p->slider = sliderNode->AddComponent<SliderBtnComponent>();
    p->slider->minCount = 1;  // the template's own minimum
    p->slider->Slider = Build::Slider(sliderNode, "Slider", 360, 30, 2);
    p->slider->addButton = Build::At(Build::Button(sliderNode, "btn_Plus", "+", 60, 60, 3), {230, 0, 0});
    p->slider->minusButton = Build::At(Build::Button(sliderNode, "btn_Minus", "-", 60, 60, 3), {-230, 0, 0});
    // The screen is a copy of this template: the copy's Awake binds the bar and the buttons once
    // (bound here too, each press moved the count by two).
    Build::At(Build::Label(sliderNode, "label_SliderCaption", qoLocalization::Get("Txt_Confirm_Box_Count"), 20, 220), {-80, -50, 0});
    p->label_SliderCount = Build::At(Build::Label(sliderNode, "label_SliderCount", "", 22), {80, -50, 0});
    p->obj_UseBtn = Build::At(Build::Button(root, "obj_UseBtn", "Use", p, &UISelectBoxPopup::OnClick_Use, 220, 70, 4), {0, -260, 0})
                        ->gameObject();
    // Stands on the same spot as obj_UseBtn; SetButtonState shows one and hides the other.
    p->obj_UseBtn_Dis =
        Build::At(Build::Button(root, "obj_UseBtn_Dis", "Use", p, &UISelectBoxPopup::OnClick_Use_Dis, 220, 70, 4), {0, -260, 0})
            ->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISelectBoxPopup::OnClick_Exit, 60, 60, 4), {420, 290, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISelectBoxPopup, BuildSelectBox);

// A null box returns before anything is shown, and Initialize relies on that because it reads the
// box without a check.
void UISelectBoxPopup::Open(const std::shared_ptr<qoDB::ItemInfo>& box) {
    if (!box) return;
    SetActive(true);
    // The most boxes one request may open; Initialize treats a negative value as no limit.
    const auto limit = static_cast<int32_t>(ConfigDataBase::I().GetConfigData(EUtil::ConfigData::ONETIME_BOX_OPEN_MAX));
    if (UISelectBoxPopup* p = GetInst()) p->Initialize(box, limit);
}

// Rebuilds everything that depends on the box, so the popup can be opened again for another one.
// The reward list must be complete before the icons are made from it, and the slider needs the
// held count.
void UISelectBoxPopup::Initialize(const std::shared_ptr<qoDB::ItemInfo>& box, int32_t maxCount) {
    boxItemInfo = box;
    // No choice carries over from the last box, so SetButtonState at the end brings up the
    // disabled button.
    selectIndex = -1;
    itemList.clear();
    if (tr_MainItem.get()) {
        // Clears the icon of the box shown before, which would otherwise stay under the new one.
        for (const auto& c : tr_MainItem->children()) engine::Object::Destroy(c.get());
        // The box's own record, its name and the boxes held shown. Display only: no tap
        // collider, and the button's disabled look is white.
        if (UIListItem_Item* main = UIListItem_Item::Make(tr_MainItem->transform(), box, true, "MainItem"))
            if (main->enterBtn) {
                if (auto* c = main->enterBtn->gameObject()->GetComponent<engine::BoxCollider>()) c->set_enabled(false);
                main->enterBtn->disabledColor = engine::Color::white();
            }
    }
    HideInfoPanels();
    // The box's reward group; a box without its row or group lists nothing.
    const int32_t group = BoxDataBase::HasInstance() ? BoxDataBase::I().GetConfirmBoxData(box->ItemID).rewardGroupId : 0;
    if (group != 0 && ItemDataBase::HasInstance()) {
        // Each reward becomes an ItemInfo, the record the icon widget and the info panels take.
        // These records are for display and are not items the player holds.
        for (const auto& e : ItemDataBase::I().GetItemData(group)) {
            auto info = std::make_shared<qoDB::ItemInfo>();
            info->ItemType = e.ItemType;
            info->ItemID = e.ItemID;
            info->FreeAmount = e.Amount;
            // The equipment panel reads EquipmentItem rather than ItemID, so equipment needs this
            // extra record. Only its id is filled in.
            if (e.ItemType == EUtil::ItemType::EquipItem) {
                info->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
                info->EquipmentItem->EquipmentID = e.ItemID;
            }
            itemList.push_back(info);
        }
    }
    // Destroys the old icons before forgetting them; clearing rows alone would leave them in the
    // grid.
    for (auto& r : rows)
        if (r.get()) engine::Object::Destroy(r.get());
    rows.clear();
    if (sv_Items.get()) {
        for (size_t i = 0; i < itemList.size(); ++i) {
            const auto& it = itemList[i];
            UIListItem_Item* icon = UIListItem_Item::Make(sv_Items->transform(), it, false, "Row_" + std::to_string(i));
            engine::Show(icon->obj_Info, true);
            // The chosen reward wears a check over its icon.
            if (GameObject* mark = icon->obj_SelectBoxMark)
                Build::At(Build::Sprite(mark, "Check", "Icon_Complete", 56, 56, 20), {30, 30, 0});
            // The callbacks hold a Ref instead of a bare pointer and test it on each call, so a
            // press that arrives after the popup is destroyed does nothing.
            engine::Ref<UISelectBoxPopup> self(this);
            // Copied into the tap callback, so each icon reports its own place in itemList.
            const auto index = static_cast<int32_t>(i);
            icon->AddButtonMessage_PressRelease(
                [self](UIListItem_Item* held) {
                    if (self.get()) self->ListItem_PressCallBack(held);
                },
                [self] {
                    if (self.get()) self->ListItem_ReleaseCallBack();
                });
            // Either look's button: a unit piece or a spell shows the unit-and-spell look.
            const auto onTap = [self, index] {
                if (self.get()) self->ListItemClick(index);
            };
            icon->SetEnterBtnEvent(onTap);
            icon->SetSkillChEnterBtnEvent(onTap);
            rows.emplace_back(icon->gameObject());
        }
        sv_Items->Reposition();
    }
    const int64_t held = box->Count();
    // A missing one-time limit (-1) leaves the boxes held as the cap.
    const auto max = static_cast<int32_t>(maxCount < 0 ? held : std::min<int64_t>(held, maxCount));
    if (SliderBtnComponent* s = slider.get()) {
        engine::Ref<UISelectBoxPopup> self(this);
        s->InitSlider(
            [self] {
                if (self.get()) self->ChangeSlider();
            },
            max, -1, false, true);
        // Each opening starts from the smallest count instead of the one picked for the previous
        // box.
        s->SetSelectCount(s->MinCount());
    }
    // Writes the count text directly, so the label is right even if setting the slider did not
    // call back.
    ChangeSlider();
    SetButtonState();
}

// Makes the tapped reward the choice and redraws the marks. An index outside the list is ignored.
void UISelectBoxPopup::ListItemClick(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(itemList.size())) return;
    // Two entries of one item choose the first of them.
    const int32_t id = itemList[static_cast<size_t>(index)]->ItemID;
    // With item ids 7, 9 and 7, a tap on the last icon selects index 0. The request carries only
    // the item id, so the two could not be told apart there.
    for (size_t i = 0; i < itemList.size(); ++i)
        if (itemList[i]->ItemID == id) {
            selectIndex = static_cast<int32_t>(i);
            break;
        }
    if (isInfoComOpen) HideInfoPanels();
    // Goes over all the icons, which also takes the check off the one chosen before.
    for (size_t i = 0; i < rows.size(); ++i)
        if (GameObject* row = rows[i].get())
            if (auto* icon = row->GetComponent<UIListItem_Item>())
                engine::Show(icon->obj_SelectBoxMark, static_cast<int32_t>(i) == selectIndex);
    SetButtonState();
}

// Opens the info panel that fits the held reward. A press is ignored while the list is being
// dragged or while a panel is already open.
void UISelectBoxPopup::ListItem_PressCallBack(UIListItem_Item* icon) {
    if (isDragging || isInfoComOpen || !icon || !icon->Data()) return;
    const std::shared_ptr<qoDB::ItemInfo>& item = icon->Data();
    engine::GameObject* shown = nullptr;
    switch (item->ItemType) {
        case EUtil::ItemType::UnitPiece:
            if (UnitInfoPressCom* p = unitinfoCom.get()) {
                // The reward is only a piece, so the panel gets a stand-alone unit at grade 0 and
                // level 1 instead of one from the player's collection.
                qoDB::Unitinfo unit;
                unit.UnitID = item->ItemID;
                unit.Grade = 0;
                unit.Level = 1;
                p->SetInfo(unit);
                shown = p->gameObject();
            }
            break;
        case EUtil::ItemType::EquipItem:
            if (EquipmentInfoPressCom* p = equipmentInfoCom.get()) {
                p->SetInfo(item->EquipmentItem);
                shown = p->gameObject();
            }
            break;
        case EUtil::ItemType::SkillPiece:
            // Needs both the skill's table row and its common data. If either is missing, shown
            // stays null and no panel opens.
            if (SkillInfoPressCom* p = skilInfoCom.get())
                if (const auto row = SkillDataBase::I().GetSkillData(item->ItemID))
                    if (auto common = CommonModel::SkillCommonData::Create(item->ItemID, 1, 0, 0, qoDB::BattleMode::Turn)) {
                        p->SetSkillInfo(*common, *row);
                        shown = p->gameObject();
                    }
            break;
        default:
            if (ItemInfoPressCom* p = itemInfoCom.get()) {
                p->SetInfo(item);
                shown = p->gameObject();
            }
            break;
    }
    // Returning here leaves isInfoComOpen false, so the next press is not blocked.
    if (!shown) return;
    // The panel is switched on only after SetInfo has filled it.
    shown->SetActive(true);
    isInfoComOpen = true;
}

void UISelectBoxPopup::ListItem_ReleaseCallBack() {
    isInfoComOpen = false;
    HideInfoPanels();
}

// Switches off whichever panels exist and clears the flag with them. If the flag stayed set, later
// presses would be refused.
void UISelectBoxPopup::HideInfoPanels() {
    isInfoComOpen = false;
    for (engine::Component* c : {static_cast<engine::Component*>(unitinfoCom.get()), static_cast<engine::Component*>(skilInfoCom.get()),
                                 static_cast<engine::Component*>(equipmentInfoCom.get()), static_cast<engine::Component*>(itemInfoCom.get())})
        if (c) c->gameObject()->SetActive(false);
}

// While this is set a press opens no panel, so scrolling the rewards does not bring one up.
void UISelectBoxPopup::OnDragStart() {
    isDragging = true;
}

void UISelectBoxPopup::OnDragEnd() {
    isDragging = false;
}

// Writes the chosen and the largest count, such as "3 / 10". The label is touched only when the
// text differs.
void UISelectBoxPopup::ChangeSlider() {
    SliderBtnComponent* s = slider.get();
    if (!s || !label_SliderCount.get()) return;
    const std::string text = base::CsFormat::Format("{0} / {1}", s->SelectCount(), s->MaxCount());
    if (label_SliderCount->text() != text) label_SliderCount->set_text(text);
}

void UISelectBoxPopup::SetButtonState() {
    engine::Show(obj_UseBtn, selectIndex >= 0);
    engine::Show(obj_UseBtn_Dis, selectIndex < 0);
}

// Sends the request only with a valid choice, a box and a count above zero. It does not close the
// popup itself; that is left to the exit button or the "UISelectBoxPopup.Close" call registered
// below.
void UISelectBoxPopup::OnClick_Use() {
    if (selectIndex < 0) return ShopUi::Toast("Txt_Confirm_Box_Select");
    if (selectIndex >= static_cast<int32_t>(itemList.size()) || !boxItemInfo) return;
    // A missing slider counts as zero, so nothing is sent.
    const int32_t count = slider.get() ? slider->SelectCount() : 0;
    if (count <= 0) return;
    // The box goes by its own record ID, the reward by its ItemID. Without a socket the tap has no
    // effect.
    if (SocketManager* m = ShopUi::Socket())
        EconomyRequests::SendConfirmBoxOpen(*m, boxItemInfo->ID, itemList[static_cast<size_t>(selectIndex)]->ItemID, count);
}

// The disabled button still takes taps, so it can tell the player to choose a reward first.
void UISelectBoxPopup::OnClick_Use_Dis() {
    if (selectIndex < 0) ShopUi::Toast("Txt_Confirm_Box_Select");
}

void UISelectBoxPopup::OnClick_Exit() {
    Close();
}

// Drops the lists and has each panel clear itself. The panels are tested one by one because some
// may already be gone by now.
void UISelectBoxPopup::OnDestroyAfter() {
    itemList.clear();
    rows.clear();
    if (UnitInfoPressCom* p = unitinfoCom.get()) p->DisableClear();
    if (SkillInfoPressCom* p = skilInfoCom.get()) p->DisableClear();
    if (EquipmentInfoPressCom* p = equipmentInfoCom.get()) p->DisableClear();
    if (ItemInfoPressCom* p = itemInfoCom.get()) p->DisableClear();
}

TOV_CONTENT_SCREEN("UISelectBoxPopup", [] { return UISelectBoxPopup::GetActive(); });
// Closes the popup by name and ignores the payload. The instance check makes the call do nothing
// when the popup does not exist.
TOV_CONTENT_CALL("UISelectBoxPopup.Close", [](const SocketJSONObject::Ptr&) {
    if (UISelectBoxPopup::IsInst()) UISelectBoxPopup::SetActive(false);
});
