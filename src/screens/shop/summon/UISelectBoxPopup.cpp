#include "screens/shop/summon/UISelectBoxPopup.h"

#include <algorithm>
#include <string>

#include "base/CsFormat.h"
#include "core/enums/SystemEnums.h"
#include "data/BoxDispatchTables.h"
#include "data/ConfigDataBase.h"
#include "data/ItemTables.h"
#include "engine/ui/EventDelegate.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIDriver.h"
#include "net/ContentRequests.h"
#include "net/EconomyRequests.h"
#include "screens/shop/ShopUi.h"
#include "screens/units/UnitInfoPanels.h"
#include "state/Unitinfo.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildSelectBox(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 110);
    auto* p = root.AddComponent<UISelectBoxPopup>();
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 900, 640, 0));
    p->tr_MainItem = Build::At(Build::Child(root, "tr_MainItem"), {0, 230, 0});
    p->sv_Items = Build::At(Build::Grid(root, "sv_Items", 130, 130, 5), {-260, 90, 0});
    GameObject* sliderNode = Build::At(Build::Child(root, "slider"), {0, -150, 0});
    p->slider = sliderNode->AddComponent<SliderBtnComponent>();
    p->slider->minCount = 1;  // the template's own minimum
    p->slider->Slider = Build::Slider(sliderNode, "Slider", 360, 30, 2);
    p->slider->addButton = Build::At(Build::Button(sliderNode, "btn_Plus", "+", 60, 60, 3), {230, 0, 0});
    p->slider->minusButton = Build::At(Build::Button(sliderNode, "btn_Minus", "-", 60, 60, 3), {-230, 0, 0});
    // The component's Awake ran before its parts existed: its own moves are bound here.
    p->slider->Slider->onChange.push_back({p->slider.get(), &SliderBtnComponent::OnValueChange});
    p->slider->addButton->onClick.push_back({p->slider.get(), &SliderBtnComponent::OnClick_AddButton});
    p->slider->minusButton->onClick.push_back({p->slider.get(), &SliderBtnComponent::onClick_MinusButton});
    p->label_SliderCount = Build::At(Build::Label(sliderNode, "label_SliderCount", "", 22), {0, -50, 0});
    p->obj_UseBtn = Build::At(Build::Button(root, "obj_UseBtn", "Use", p, &UISelectBoxPopup::OnClick_Use, 220, 70, 4), {0, -260, 0})
                        ->gameObject();
    p->obj_UseBtn_Dis =
        Build::At(Build::Button(root, "obj_UseBtn_Dis", "Use", p, &UISelectBoxPopup::OnClick_Use_Dis, 220, 70, 4), {0, -260, 0})
            ->gameObject();
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UISelectBoxPopup::OnClick_Exit, 60, 60, 4), {420, 290, 0});
    p->unitinfoCom = UnitInfoPanelsBuild::PressCard(&root, "unitinfoCom");
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UISelectBoxPopup, BuildSelectBox);

void UISelectBoxPopup::Open(const std::shared_ptr<qoDB::ItemInfo>& box) {
    if (!box) return;
    SetActive(true);
    const auto limit = static_cast<int32_t>(ConfigDataBase::I().GetConfigData(EUtil::ConfigData::ONETIME_BOX_OPEN_MAX));
    if (UISelectBoxPopup* p = GetInst()) p->Initialize(box, limit);
}

void UISelectBoxPopup::Initialize(const std::shared_ptr<qoDB::ItemInfo>& box, int32_t maxCount) {
    boxItemInfo = box;
    selectIndex = -1;
    itemList.clear();
    if (tr_MainItem.get()) {
        for (const auto& c : tr_MainItem->children()) engine::Object::Destroy(c.get());
        ShopUi::ItemCell(tr_MainItem.get(), "MainItem", static_cast<int32_t>(box->ItemType), box->ItemID, 1);
    }
    // The box's reward group; a box without its row or group lists nothing.
    const int32_t group = BoxDataBase::HasInstance() ? BoxDataBase::I().GetConfirmBoxData(box->ItemID).rewardGroupId : 0;
    if (group != 0 && ItemDataBase::HasInstance()) {
        for (const auto& e : ItemDataBase::I().GetItemData(group)) {
            auto info = std::make_shared<qoDB::ItemInfo>();
            info->ItemType = e.ItemType;
            info->ItemID = e.ItemID;
            info->FreeAmount = e.Amount;
            itemList.push_back(info);
        }
    }
    for (auto& r : rows)
        if (r.get()) engine::Object::Destroy(r.get());
    rows.clear();
    if (sv_Items.get()) {
        for (size_t i = 0; i < itemList.size(); ++i) {
            const auto& it = itemList[i];
            GameObject* row = ShopUi::ItemCell(sv_Items->gameObject(), "Row_" + std::to_string(i), static_cast<int32_t>(it->ItemType),
                                               it->ItemID, it->FreeAmount);
            if (!row) continue;
            Build::Sprite(*row, "selectMark", "select_mark", 120, 120, 6)->gameObject()->SetActive(false);
            engine::Ref<UISelectBoxPopup> self(this);
            const auto index = static_cast<int32_t>(i);
            auto* select = Build::Button(*row, "btn_Select", "", 120, 120, 7);
            engine::ui::EventDelegate::Add(select->onClick, engine::ui::EventDelegate::Callback([self, index] {
                                               if (self.get()) self->ListItemClick(index);
                                           }));
            if (it->ItemType == EUtil::ItemType::UnitPiece) {
                auto* hold = select->gameObject()->AddComponent<UnitInfoPressTrigger>();
                hold->onPress.push_back({hold, [self, index] {
                                             if (self.get()) self->UnitEntryPress(index, true);
                                         }});
                hold->onRelease.push_back({hold, [self, index] {
                                               if (self.get()) self->UnitEntryPress(index, false);
                                           }});
            }
            rows.emplace_back(row);
        }
        sv_Items->Reposition();
    }
    const int64_t held = box->Count();
    const auto max = static_cast<int32_t>(std::min<int64_t>(held, maxCount));
    if (SliderBtnComponent* s = slider.get()) {
        engine::Ref<UISelectBoxPopup> self(this);
        s->InitSlider(
            [self] {
                if (self.get()) self->ChangeSlider();
            },
            max, -1, false, true);
        s->SetSelectCount(s->MinCount());
    }
    ChangeSlider();
    SetButtonState();
}

void UISelectBoxPopup::ListItemClick(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(itemList.size())) return;
    // Two entries of one item choose the first of them.
    const int32_t id = itemList[static_cast<size_t>(index)]->ItemID;
    for (size_t i = 0; i < itemList.size(); ++i)
        if (itemList[i]->ItemID == id) {
            selectIndex = static_cast<int32_t>(i);
            break;
        }
    for (size_t i = 0; i < rows.size(); ++i)
        if (GameObject* row = rows[i].get())
            if (GameObject* mark = engine::ui::UIDriver::Find(row, "selectMark")) mark->SetActive(static_cast<int32_t>(i) == selectIndex);
    SetButtonState();
}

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

void UISelectBoxPopup::OnClick_Use() {
    if (selectIndex < 0) return ShopUi::Toast("Txt_Confirm_Box_Select");
    if (selectIndex >= static_cast<int32_t>(itemList.size()) || !boxItemInfo) return;
    const int32_t count = slider.get() ? slider->SelectCount() : 0;
    if (count <= 0) return;
    if (SocketManager* m = ShopUi::Socket())
        EconomyRequests::SendConfirmBoxOpen(*m, boxItemInfo->ID, itemList[static_cast<size_t>(selectIndex)]->ItemID, count);
}

void UISelectBoxPopup::OnClick_Use_Dis() {
    if (selectIndex < 0) ShopUi::Toast("Txt_Confirm_Box_Select");
}

void UISelectBoxPopup::OnClick_Exit() {
    Close();
}

void UISelectBoxPopup::UnitEntryPress(int32_t index, bool pressed) {
    UnitInfoPressCom* card = unitinfoCom.get();
    if (!card) return;
    if (!pressed || index < 0 || index >= static_cast<int32_t>(itemList.size())) {
        engine::Show(card->gameObject(), false);
        return;
    }
    qoDB::Unitinfo unit;
    unit.UnitID = itemList[static_cast<size_t>(index)]->ItemID;
    unit.Level = 1;
    unit.Grade = 0;
    card->SetInfo(unit);
    engine::Show(card->gameObject(), true);
}

void UISelectBoxPopup::OnDisableAfter() {
    if (UnitInfoPressCom* card = unitinfoCom.get()) {
        card->DisableClear();
        engine::Show(card->gameObject(), false);
    }
}

void UISelectBoxPopup::OnDestroyAfter() {
    itemList.clear();
    rows.clear();
}

TOV_CONTENT_SCREEN("UISelectBoxPopup", [] { return UISelectBoxPopup::GetActive(); });
TOV_CONTENT_CALL("UISelectBoxPopup.Close", [](const SocketJSONObject::Ptr&) {
    if (UISelectBoxPopup::IsInst()) UISelectBoxPopup::SetActive(false);
});
