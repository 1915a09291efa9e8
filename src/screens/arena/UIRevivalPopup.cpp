/*
 * Offers to restore the wounded units of a daily dungeon run for gems. BuildRevival creates the
 * widgets and keeps the changeable ones in the component's fields. Open activates the popup and
 * hands the wounded list to Initialize, which stores the price and the gem balance, fills the
 * labels and has SetScrollView make the unit cards. OnClick_Confirm compares those stored figures
 * and either leads to the shop or sends the request. Confirming does not close the popup; the
 * registered Close call and the exit button do.
 */
#include "screens/arena/UIRevivalPopup.h"

#include <cmath>
#include <memory>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "enums/ItemEnums.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "net/BattleContentRequests.h"
#include "net/ContentRequests.h"
#include "net/SocketManager.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/shop/normal/UIStoreGoPopup.h"
#include "screens/units/ListItem_Ch_S_SS_Nopanel.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/RPro.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::ui::Build;

namespace {

void BuildRevival(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 110);  // over the formation that opens it
    auto* w = root.AddComponent<UIRevivalPopup>();
    // The window under everything, the formation dimmed behind it and out of reach.
    Build::Collider(Build::Sprite(root, "BG", "blank", 4000, 4000, 0));
    Build::Collider(Build::Sprite(root, "Window", "popup_window", 820, 540, 0));
    // One sprite name serves both the balance at the title and the price on the confirm button.
    const std::string gem = UnitFormulas::GetItemSprite(EUtil::ItemType::Currency, static_cast<int32_t>(EUtil::CurrencyType::Gem));
    Build::At(Build::Label(&root, "label_Title", qoLocalization::Get("Txt_Ressurrection"), 24, 520), {-80, 220, 0});
    // The gems held, after their icon, at the title's right.
    Build::At(Build::Sprite(&root, "icon_CurrentGem", gem, 32, 32, 3), {250, 220, 0});
    w->label_CurrentGem = ArenaLabel(Build::At(Build::Label(&root, "label_CurrentGem", "", 20), {320, 220, 0}));
    // The wounded units over the run's own, after their caption.
    Build::At(Build::Label(&root, "Caption_UnitCount", qoLocalization::Get("Txt_Revival_Wounded"), 18), {-60, 170, 0})
        ->set_color(engine::Color(0.75f, 0.8f, 0.9f, 1.0f));
    w->label_UnitCount = ArenaLabel(Build::At(Build::Label(&root, "label_UnitCount", "", 18), {60, 170, 0}));
    w->sv_Unit = ArenaGo(Build::At(Build::Grid(&root, "sv_Unit", 130, 150, 5), {-260, 60, 0})->gameObject());
    // A child of the root rather than of the grid, so that ClearChildren on the grid leaves it
    // alone. Initialize shows it when the wounded list is empty.
    w->obj_EmptyUnit = ArenaGo(Build::Child(root, "obj_EmptyUnit"));
    Build::Label(w->obj_EmptyUnit.get(), "label_Empty", "-", 18);
    w->obj_EmptyUnit->SetActive(false);
    // The confirm says what it does and, after the gem icon, what it costs.
    auto* confirm = Build::At(Build::Button(root, "btn_Confirm", "", w, &UIRevivalPopup::OnClick_Confirm, 240, 70, 3),
                              {0, -190, 0});
    Build::At(Build::Label(confirm->gameObject(), "label_Revive", qoLocalization::Get("Txt_Ressurrection_Btn"), 20), {-50, 0, 0})
        ->set_depth(5);
    Build::At(Build::Sprite(confirm->gameObject(), "icon_Price", gem, 28, 28, 5), {25, 0, 0});
    w->label_Price = ArenaLabel(Build::At(Build::Label(confirm->gameObject(), "label_Price", "", 20), {70, 0, 0}));
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIRevivalPopup::OnClick_Exit, 50, 50, 3), {370, 230, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIRevivalPopup, BuildRevival);
TOV_CONTENT_CALL("UIDailyDungeonRevivalPopup.Close", [](const SocketJSONObject::Ptr&) {
    // The request is ignored unless the popup is open.
    if (UIRevivalPopup::GetActive()) UIRevivalPopup::SetActive(false);
});

int32_t UIRevivalPopup::Price() {
    if (!ConfigDataBase::HasInstance()) return -1;
    // The configured figure is cut toward zero, so 99.9 would cost 99 gems.
    return static_cast<int32_t>(std::trunc(ConfigDataBase::I().GetConfigData("dailyDungeonResurrectionCost")));
}

void UIRevivalPopup::Open(std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> wounded, int32_t myUnitCount) {
    // Activation comes before GetInst, and without an instance there is nothing to fill.
    SetActive(true);
    if (UIRevivalPopup* w = GetInst()) w->Initialize(std::move(wounded), myUnitCount);
}

void UIRevivalPopup::Initialize(std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> wounded, int32_t myUnitCount) {
    dailyUnitList = std::move(wounded);
    // Price and balance are read once here and reused by the confirm. A balance that changes while
    // the popup is open counts only after another Initialize.
    price = Price();
    const qoTables* t = RPro::LT();
    // Without the tables or the user record the player counts as having no gems.
    gems = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
    SetText(label_Price.get(), CFunc::T(price, true));
    // Uses the same comparison as OnClick_Confirm, so a red price means the confirm leads to the
    // shop. With a price of 300, a balance of 300 stays white and 299 turns red.
    if (label_Price) label_Price->set_color(gems < price ? engine::Color::red() : engine::Color::white());
    SetText(label_CurrentGem.get(), CFunc::T(gems, true));
    Show(obj_EmptyUnit.get(), dailyUnitList.empty());
    SetText(label_UnitCount.get(),
            base::CsFormat::Format("{0}/{1}", static_cast<int32_t>(dailyUnitList.size()), myUnitCount));
    SetScrollView();
}

void UIRevivalPopup::SetScrollView() {
    // Cards from an earlier fill go first, otherwise a second Initialize would add to them.
    AdventureUi::ClearChildren(sv_Unit.get());
    for (size_t i = 0; i < dailyUnitList.size(); ++i) {
        const auto& u = dailyUnitList[i];
        if (!u) continue;
        ListItem_Ch_S_SS_Nopanel* card = ListItem_Ch_S_SS_Nopanel::Make(sv_Unit.get());
        if (!card) continue;
        // The number is the position in dailyUnitList, so a skipped entry leaves a gap in the
        // names.
        card->gameObject()->set_name("ListItem_Ch_S_SS_NoPanel_" + std::to_string(i));
        // The player's own record of the unit (a blank one when it is gone), drawn with the run's
        // state; the card never writes it.
        const auto own = UnitStat::GetUnitInfo_(u->UnitID);
        auto record = own ? own : std::make_shared<qoDB::Unitinfo>();
        // The blank record still needs the id, as it is all that tells the card which unit to
        // draw.
        if (!own) record->UnitID = u->UnitID;
        card->InitInfo(record, false, true, false, true, EUtil::CostumeCheck::MyCheck, 0, true, 0);
        card->SetInfoVisible(true, true);
        if (card->AttackInfo) card->AttackInfo->transform()->set_localEulerAngles(engine::Vector3(0, 0, -90));
        card->SetStatVisible(true);
        card->SetStat(*u);
    }
    // The grid is laid out once, after the last card has been added.
    if (sv_Unit)
        if (auto* grid = sv_Unit->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}

void UIRevivalPopup::OnClick_Confirm() {
    if (gems < price) {
        UIStoreGoPopup::SetActive(true, EUtil::ItemAcquisitionTargetUI::Shop, EUtil::ItemAcquisitionTargetValue::Gem);
        return;
    }
    // The request carries no unit list and no price. Without a current socket nothing is sent and
    // the popup stays as it is.
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendDailyBattleResurrection(*s);
}

void UIRevivalPopup::OnClick_Exit() {
    Close();
}

void UIRevivalPopup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    // Releases the popup's hold on the run's unit entries, so each opening has to bring its own
    // list through Open. Price and gems keep their last values until the next Initialize.
    dailyUnitList.clear();
}
