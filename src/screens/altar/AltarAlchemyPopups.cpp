/*
 * Builds the node trees of two altar popups and fills them for each opening. Control runs from the
 * builder, which stores the references, to Initialize, which reads them, so the nodes have to
 * exist first. Neither popup works out an alchemy result: the chooser hands its unit and count to
 * the open UIAltarPopup, and the confirmation shows the figures it was given, then tells that
 * altar to go on. Both reach the altar only while it is active.
 */
#include "screens/altar/AltarAlchemyPopups.h"

#include <string>
#include <utility>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "enums/ItemEnums.h"
#include "data/ItemTables.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/altar/UIAltarPopup.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/units/UIListItem_Ch_S_Middle.h"
#include "state/ItemInfo.h"
#include "state/Unitinfo.h"
#include "ui/widgets/SliderBtnComponent.h"
#include "ui/widgets/UIListItem_Item.h"

using engine::GameObject;
using engine::ui::Build;
using LobbyUi::Hidden;

namespace {

constexpr int32_t kAlchemyPopupDepth = 700;

// Creates the fixed nodes and leaves their texts empty for Initialize. tr_Card is only an anchor
// here, because the unit card can be made only once a unit is known.
void BuildPieceSelect(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UIAlmightPieceSelectPopup>(root, kAlchemyPopupDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 600, 420, 0));
    p->tr_Card = Build::At(Build::Child(root, "tr_Card")->transform(), {0, 100, 0})->gameObject();
    p->label_PieceCount = Build::At(Build::Label(root, "label_PieceCount", "", 18), {0, 30, 0});
    GameObject* slider = Build::At(Build::Child(root, "sliderBtnCom")->transform(), {0, -40, 0})->gameObject();
    auto* com = slider->AddComponent<SliderBtnComponent>();
    p->sliderBtnCom = com;
    // The component's Slider and both buttons are assigned by hand, and this has to happen before
    // Initialize calls InitSlider on it.
    com->Slider = Build::Slider(slider, "Slider", 300, 30, 2);
    com->addButton = Build::At(Build::Button(slider, "btn_Plus", "+", 50, 50, 3), {200, 0, 0});
    com->minusButton = Build::At(Build::Button(slider, "btn_Minus", "-", 50, 50, 3), {-200, 0, 0});
    // The plus and minus buttons call the component, not the popup. The popup learns of a new
    // count through the callback it gives to InitSlider.
    com->addButton->onClick.push_back({com, &SliderBtnComponent::OnClick_AddButton});
    com->minusButton->onClick.push_back({com, &SliderBtnComponent::onClick_MinusButton});
    p->label_SliderCount = Build::At(Build::Label(root, "label_SliderCount", "", 18), {0, -90, 0});
    // The chosen count is a count of pieces: their mark stands beside it.
    Build::At(Build::Sprite(root, "spr_SliderPiece", "Icon_Piece_Mark", 24, 24, 2), {-40, -90, 0});
    Build::At(Build::Button(root, "btn_Ok", "OK", p, &UIAlmightPieceSelectPopup::OnClick_Ok, 160, 50, 3), {-100, -160, 0});
    Build::At(Build::Button(root, "btn_Exit", "Cancel", p, &UIAlmightPieceSelectPopup::OnClick_Exit, 160, 50, 3),
              {100, -160, 0});
}

void BuildAlchemyConfirm(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICommonAlchemyPopup>(root, kAlchemyPopupDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 600, 420, 0));
    // Both groups start hidden; Initialize then shows exactly one of them, depending on whether it
    // gets a unit.
    p->obj_Type1 = Hidden(Build::Child(root, "obj_Type1"));
    p->tr_type1Allmight = Build::At(Build::Child(p->obj_Type1.get(), "tr_type1Allmight")->transform(), {0, 60, 0})
                              ->gameObject();
    p->obj_Type2 = Hidden(Build::Child(root, "obj_Type2"));
    p->tr_type2Allmight = Build::At(Build::Child(p->obj_Type2.get(), "tr_type2Allmight")->transform(), {-80, 60, 0})
                              ->gameObject();
    p->tr_type2Unit =
        Build::At(Build::Child(p->obj_Type2.get(), "tr_type2Unit")->transform(), {80, 60, 0})->gameObject();
    p->label_Desc = Build::At(Build::Label(root, "label_Desc", "", 18, 520), {0, -50, 0});
    Build::At(Build::Button(root, "btn_Ok", "OK", p, &UICommonAlchemyPopup::OnClick_Ok, 160, 50, 3), {-100, -160, 0});
    Build::At(Build::Button(root, "btn_Exit", "Cancel", p, &UICommonAlchemyPopup::OnClick_Exit, 160, 50, 3),
              {100, -160, 0});
}

// Destroys the icons under an anchor, and does nothing when the anchor is gone. It walks from the
// last child to the first, so the indexes still to visit stay valid even if a destroyed child
// leaves the list at once.
void AlchemyClear(const engine::Ref<GameObject>& anchor) {
    if (GameObject* a = anchor.get())
        for (int32_t i = a->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::Destroy(a->transform()->GetChild(i)->gameObject());
}

// A reward icon of an item with its name under the anchor.
void AlchemyIcon(const engine::Ref<GameObject>& anchor, EUtil::ItemType type, int32_t id, int32_t amount) {
    GameObject* a = anchor.get();
    if (!a) return;
    // This record is made up for display and is not taken from the player's items, so both amounts
    // simply carry the number to show.
    auto item = std::make_shared<qoDB::ItemInfo>();
    item->ItemType = type;
    item->ItemID = id;
    item->FreeAmount = item->ShowAmount = amount;
    UIListItem_Item::Make(a->transform(), item, true);
}

// The almighty piece of piece type 1 in a rarity: its item id, 0 (logged) without a row.
int32_t AlmightyPieceId(int32_t rarity) {
    // The callers do not test for 0; it goes on into the icon as its item id.
    const auto row = ItemListDatabase::I().GetGlobalPieceData(1, rarity);
    if (!row) Debug::LogError("UICommonAlchemyPopup: no almighty piece of rarity " + std::to_string(rarity));
    return row ? row->itemId : 0;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIAlmightPieceSelectPopup, BuildPieceSelect);
TOV_UI_POPUP_TEMPLATE(UICommonAlchemyPopup, BuildAlchemyConfirm);

// Can run again on the same popup: a card that is still alive is refilled, otherwise a new one is
// made under tr_Card. With a null unit it stops early and unitInfo stays null, so OK then only
// closes the popup.
void UIAlmightPieceSelectPopup::Initialize(std::shared_ptr<qoDB::Unitinfo> unit, int32_t /*minCount*/,
                                           int32_t maxCount) {
    unitInfo = std::move(unit);
    if (!unitInfo) return;
    if (UIListItem_Ch_S_Middle* card = listItem_Middle.get())
        card->InitInfo_(unitInfo);
    else if (tr_Card.get())
        listItem_Middle = UIListItem_Ch_S_Middle::Make_(tr_Card.get(), unitInfo);
    engine::ui::SetText(label_PieceCount,
                        base::CsFormat::Format(qoLocalization::Get("Txt_Piece_Have"), CFunc::T(unitInfo->Piece(), false)));
    if (SliderBtnComponent* s = sliderBtnCom.get()) s->InitSlider([this] { SliderChangeValue(); }, maxCount, 1, true, true);
    // Called directly so that the count label is filled without relying on InitSlider to run the
    // callback. Without a slider the label shows the count 0.
    SliderChangeValue();
}

// The text is compared first, so the label is set only when the shown number really changes,
// however often the slider reports.
void UIAlmightPieceSelectPopup::SliderChangeValue() {
    const std::string text = CFunc::T(SelectCount(), false);
    if (engine::ui::UILabel* l = label_SliderCount.get(); l && l->text() != text) l->set_text(text);
}

int32_t UIAlmightPieceSelectPopup::SelectCount() const {
    return sliderBtnCom.get() ? sliderBtnCom->SelectCount() : 0;
}

// Unit and count are read into locals before anything else runs, as the altar's update and Close
// may both change this popup. The count is passed on as it is, including 0 when the slider is
// gone.
void UIAlmightPieceSelectPopup::OnClick_Ok() {
    const auto unit = unitInfo;
    const int32_t count = SelectCount();
    if (UIAltarPopup::GetActive() && unit) UIAltarPopup::GetInst()->UpdateAlchemyPieceSelect(unit, count);
    Close();
}

void UIAlmightPieceSelectPopup::OnClick_Exit() {
    Close();
}

// The unit alone picks the layout; returnCount is ignored when the unit is null. For 8 pieces at a
// quantity of 3, a caller would pass 2 almighty pieces, the unit that keeps the leftover, and 2 as
// the returned count.
void UICommonAlchemyPopup::Initialize(int32_t allmightPieceCount, std::shared_ptr<qoDB::Unitinfo> unit,
                                      int32_t returnCount) {
    std::string text;
    if (unit) {
        engine::Show(obj_Type2, true);
        engine::Show(obj_Type1, false);
        text = base::CsFormat::Format(qoLocalization::Get("Txt_Knight_Alchemy_Result"), allmightPieceCount, returnCount);
        // Old icons go first, since a second Initialize on the same popup would otherwise add new
        // icons beside them.
        AlchemyClear(tr_type2Allmight);
        AlchemyClear(tr_type2Unit);
        const auto row = UnitDataBase::GetUnitMetaData(unit->UnitID);
        // The almighty icon follows the rarity of the returned unit. Legend stands in when the
        // unit has no table row, the same rarity the layout without a unit uses.
        const int32_t rarity = row ? static_cast<int32_t>(row->Rarity) : static_cast<int32_t>(EUtil::Rarity::Legend);
        AlchemyIcon(tr_type2Allmight, EUtil::ItemType::GlobalPiece, AlmightyPieceId(rarity), allmightPieceCount);
        AlchemyIcon(tr_type2Unit, EUtil::ItemType::UnitPiece, unit->UnitID, returnCount);
    } else {
        engine::Show(obj_Type1, true);
        engine::Show(obj_Type2, false);
        text = base::CsFormat::Format(qoLocalization::Get("Txt_Knight_Alchemy_Result_2"), allmightPieceCount);
        AlchemyClear(tr_type1Allmight);
        AlchemyIcon(tr_type1Allmight, EUtil::ItemType::GlobalPiece,
                    AlmightyPieceId(static_cast<int32_t>(EUtil::Rarity::Legend)), allmightPieceCount);
    }
    engine::ui::SetText(label_Desc, text);
}

// Closes before the altar acts, the reverse of the chooser's OK. Nothing after Close touches a
// member of this popup, and that should stay so.
void UICommonAlchemyPopup::OnClick_Ok() {
    Close();
    if (UIAltarPopup::GetActive()) UIAltarPopup::GetInst()->AlchemyOk();
}

// Leaves without calling AlchemyOk, so the altar is not told anything.
void UICommonAlchemyPopup::OnClick_Exit() {
    Close();
}
