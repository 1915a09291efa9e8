#include "screens/arena/UIRevivalPopup.h"

#include <cmath>
#include <string>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "core/Managers.h"
#include "core/enums/ItemEnums.h"
#include "data/ConfigDataBase.h"
#include "data/UnitDataBase.h"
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
#include "state/BattlePowerExtraInfo.h"
#include "state/RPro.h"
#include "state/User.h"
#include "state/qoTables.h"

using AdventureUi::SetText;
using AdventureUi::Show;
using engine::GameObject;
using engine::ui::Build;

namespace {

std::string UnitName(int32_t unitId) {
    const UnitMetaData* meta = UnitDataBase::FindUnitMetaData(unitId);
    return meta ? qoLocalization::Get(meta->NameID) : std::to_string(unitId);
}

void BuildRevival(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 85);
    auto* w = root.AddComponent<UIRevivalPopup>();
    Build::At(Build::Label(&root, "label_Title", qoLocalization::Get("Txt_Ressurrection"), 24), {0, 220, 0});
    w->label_CurrentGem = ArenaLabel(Build::At(Build::Label(&root, "label_CurrentGem", "", 18), {250, 220, 0}));
    w->label_UnitCount = ArenaLabel(Build::At(Build::Label(&root, "label_UnitCount", "", 18), {0, 180, 0}));
    w->sv_Unit = ArenaGo(Build::At(Build::Grid(&root, "sv_Unit", 140, 60, 5), {-280, 120, 0})->gameObject());
    w->obj_EmptyUnit = ArenaGo(Build::Child(root, "obj_EmptyUnit"));
    Build::Label(w->obj_EmptyUnit.get(), "label_Empty", "-", 18);
    w->obj_EmptyUnit->SetActive(false);
    auto* confirm = Build::At(Build::Button(root, "btn_Confirm", "", w, &UIRevivalPopup::OnClick_Confirm, 200, 60, 3),
                              {0, -180, 0});
    w->label_Price = ArenaLabel(Build::Label(confirm->gameObject(), "label_Price", "", 20));
    Build::At(Build::Button(root, "btn_Exit", "X", w, &UIRevivalPopup::OnClick_Exit, 50, 50, 3), {360, 230, 0});
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UIRevivalPopup, BuildRevival);
TOV_CONTENT_CALL("UIDailyDungeonRevivalPopup.Close", [](const SocketJSONObject::Ptr&) {
    if (UIRevivalPopup::GetActive()) UIRevivalPopup::SetActive(false);
});

int32_t UIRevivalPopup::Price() {
    if (!ConfigDataBase::HasInstance()) return -1;
    return static_cast<int32_t>(std::trunc(ConfigDataBase::I().GetConfigData("dailyDungeonResurrectionCost")));
}

void UIRevivalPopup::Open(std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> wounded, int32_t myUnitCount) {
    SetActive(true);
    if (UIRevivalPopup* w = GetInst()) w->Initialize(std::move(wounded), myUnitCount);
}

void UIRevivalPopup::Initialize(std::vector<std::shared_ptr<qoDB::DailyUnitInfo>> wounded, int32_t myUnitCount) {
    dailyUnitList = std::move(wounded);
    price = Price();
    const qoTables* t = RPro::LT();
    gems = t && t->Userinfo ? t->Userinfo->GetCurrencyTotalCount(EUtil::CurrencyType::Gem) : 0;
    SetText(label_Price.get(), CFunc::T(price, true));
    if (label_Price) label_Price->set_color(gems < price ? engine::Color::red() : engine::Color::white());
    SetText(label_CurrentGem.get(), CFunc::T(gems, true));
    Show(obj_EmptyUnit.get(), dailyUnitList.empty());
    SetText(label_UnitCount.get(),
            base::CsFormat::Format("{0}/{1}", static_cast<int32_t>(dailyUnitList.size()), myUnitCount));
    SetScrollView();
}

void UIRevivalPopup::SetScrollView() {
    AdventureUi::ClearChildren(sv_Unit.get());
    for (size_t i = 0; i < dailyUnitList.size(); ++i) {
        const auto& u = dailyUnitList[i];
        if (!u) continue;
        GameObject* row = Build::Child(sv_Unit.get(), "ListItem_Ch_S_SS_NoPanel_" + std::to_string(i));
        Build::At(Build::Label(row, "label_Name", UnitName(u->UnitID), 14), {0, 12, 0});
        Build::At(Build::Label(row, "label_Hp", base::CsFormat::Format("{0:0}%", u->Hp * 100.0f), 14), {-30, -12, 0});
        Build::At(Build::Label(row, "label_Sp", base::CsFormat::Format("{0:0}%", u->Sp * 100.0f), 14), {30, -12, 0});
    }
    if (sv_Unit)
        if (auto* grid = sv_Unit->GetComponent<engine::ui::UIGrid>()) grid->Reposition();
}

void UIRevivalPopup::OnClick_Confirm() {
    if (gems < price) {
        UIStoreGoPopup::SetActive(true, EUtil::ItemAcquisitionTargetUI::Shop, EUtil::ItemAcquisitionTargetValue::Gem);
        return;
    }
    if (SocketManager* s = Managers::CurrentSocket()) BattleContent::SendDailyBattleResurrection(*s);
}

void UIRevivalPopup::OnClick_Exit() {
    Close();
}

void UIRevivalPopup::OnDisableAfter() {
    UIPopupBase_::OnDisableAfter();
    dailyUnitList.clear();
}
