/*
 * Shows where one item can be obtained, with a row for each route the acquisition-route table
 * gives. Initialize keeps the item, draws its detail block, empties the grid and asks Make for the
 * rows; each row then weighs the player's level against its route and shows one of two buttons.
 * The live button hands the route's target to LobbyNavigation, the other one raises a notice. A
 * second Initialize on the same popup starts from a cleared grid, so rows of an earlier item do
 * not mix with the new ones.
 */
#include "screens/lobby/UIGetPlaceInfoPopup.h"

#include "base/EnumNames.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "engine/ui/UIBuild.h"
#include "screens/equipment/EquipmentOpeners.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/lobby/LobbyUi.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"
#include "ui/framework/UILayout.h"
#include "ui/framework/UINotice_Popup.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

using LobbyUi::Show;


void BuildPlaceRow(GameObject& root) {
    auto* row = LobbyUi::RowRoot<UIListItem_GetPlaceList>(root);
    row->label_Place = Build::At(Build::Label(root, "label_Place"), {-100, 0, 0});
    // Both buttons sit on the same spot, so Initialize has to leave exactly one of them showing.
    row->obj_BtnMove = Build::At(Build::Button(root, "obj_BtnMove", "Go", row, &UIListItem_GetPlaceList::OnClick_Move, 100, 50),
                                 {200, 0, 0})->gameObject();
    row->obj_BtnMoveDis =
        Build::At(Build::Button(root, "obj_BtnMoveDis", "Go", row, &UIListItem_GetPlaceList::OnClick_MoveDis, 100, 50),
                  {200, 0, 0})->gameObject();
}

void BuildPopup(GameObject& root) {
    // Above the unit detail popup (650) and its growth panes, whose source buttons open it.
    auto* p = LobbyUi::PopupRoot<UIGetPlaceInfoPopup>(root, 660);
    UILayout::DimmedWindow(root, 720, 620);
    BuildItemDetailBlock(p->itemUI, root, "ItemUIComponent")->set_localPosition({-50, 240, 0});
    p->grid_GoPlace = Build::Child(root, "grid_GoPlace");
    p->grid_GoPlace->transform()->set_localPosition({0, 150, 0});
    p->obj_NoPlace = Build::Child(root, "obj_NoPlace");
    // Said in words: a bare mark under the item told the player nothing.
    Build::Label(p->obj_NoPlace.get(), "label_NoPlace", "No place offers this item now.");
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UIGetPlaceInfoPopup::OnClick_Exit, 50, 50), {300, 250, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIGetPlaceInfoPopup, BuildPopup);
TOV_UI_BUILTIN_TEMPLATE(ListItem_GetPlaceList, UIListItem_GetPlaceList::kTemplate, BuildPlaceRow);

// Returns null without a parent or when the template cannot be instantiated, so the caller must
// test the result. A returned row is already filled from its route.
UIListItem_GetPlaceList* UIListItem_GetPlaceList::Make(GameObject* parent, const AcquisitionRouteInfo& route) {
    if (!parent) return nullptr;
    GameObject* go = engine::Templates::Instantiate(kTemplate, parent->transform());
    if (!go) {
        Debug::LogError(std::string("UIListItem_GetPlaceList: no row template ") + kTemplate);
        return nullptr;
    }
    go->transform()->set_localPosition({0, 0, 0});
    go->set_name("ListItem_GetPlaceList");
    auto* row = go->GetComponent<UIListItem_GetPlaceList>();
    row->Initialize(route);
    return row;
}

void UIListItem_GetPlaceList::Initialize(const AcquisitionRouteInfo& route) {
    data = route;
    if (auto* l = label_Place.get()) l->set_text(qoLocalization::Get(route.valueName));
    qoTables* t = RPro::LT();
    const int32_t level = t && t->Userinfo ? t->Userinfo->Level : 0;
    // A shortcut needs both the level and a target. At level 12 a route with limit 10 is open,
    // while one with limit 15, or one whose target is None, gets the disabled button. Without a
    // user record the level counts as 0.
    const bool shortcut = level >= route.limitLevel && route.targetValue != EUtil::ItemAcquisitionTargetValue::None;
    Show(obj_BtnMove, shortcut);
    Show(obj_BtnMoveDis, !shortcut);
}

void UIListItem_GetPlaceList::OnClick_Move() {
    Debug::Log("OnClick_Move || targetUi : " + std::string(base::EnumName(data.targetUi)) +
                   " | targetValue : " + std::string(base::EnumName(data.targetValue)),
               DLogType::Log);
    LobbyNavigation::GoToItemAcquisition(data.targetUi, data.targetValue);
}

void UIListItem_GetPlaceList::OnClick_MoveDis() {
    UINotice_Popup::SetActive(true, qoLocalization::Get("Txt_Notice_No_Shortcut"));
}

void UIGetPlaceInfoPopup::Initialize(int32_t itemType, int32_t itemId) {
    auto info = std::make_shared<qoDB::ItemInfo>();
    info->ItemType = static_cast<EUtil::ItemType>(itemType);
    info->ItemID = itemId;
    info->FreeAmount = 0;
    Initialize(std::move(info));
}

void UIGetPlaceInfoPopup::Initialize(std::shared_ptr<qoDB::ItemInfo> info) {
    item = std::move(info);
    if (!item) return;
    InitItemDetailBlock(itemUI, item);
    const std::vector<AcquisitionRouteInfo> routes =
        AcquisitionRouteDataBase::I().GetItemAcquisitionRouteDatas(item->ItemType, item->ItemID);
    listItems.clear();
    // The old rows go from the last to the first, because removing a child moves the ones after it
    // to lower indices.
    if (GameObject* g = grid_GoPlace.get())
        for (int32_t i = g->transform()->childCount() - 1; i >= 0; --i)
            engine::Object::DestroyImmediate(g->transform()->GetChild(i)->gameObject());
    if (routes.empty()) return Show(obj_NoPlace, true);
    Show(obj_NoPlace, false);
    for (const auto& route : routes) {
        UIListItem_GetPlaceList* row = UIListItem_GetPlaceList::Make(grid_GoPlace.get(), route);
        // The template is the same for the next routes, so one failure ends the loop.
        if (!row) break;
        // The size is read before the row is added: the first row lands at 0, the second at -60,
        // the third at -120.
        row->transform()->set_localPosition({0, -60.0f * static_cast<float>(listItems.size()), 0});
        listItems.emplace_back(row);
    }
}

void UIGetPlaceInfoPopup::OnClick_Exit() {
    SetActive(false);
}
