/*
 * Builds and drives two full-screen popups for a costume on sale: a preview with a flat figure, a
 * turnable 3D model and a price button, and a confirmation that lists the contents and starts the
 * purchase. InitSetting fills the preview from a store row. The preview's buy button then passes
 * that row either to the store's own costume purchase or to the confirmation's Initialize. Both
 * popups keep the row, and their buy buttons do nothing until one is set. Once the purchase call
 * is made, the confirmation closes the preview and then itself.
 */
#include "screens/units/UICostumePopup.h"

#include <algorithm>
#include <string>

#include "core/CFunc.h"
#include "data/ItemTables.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/Material.h"
#include "engine/ui/UIBuild.h"
#include "net/EconomyRequests.h"
#include "screens/lobby/LobbyUi.h"
#include "screens/shop/ShopUi.h"
#include "screens/shop/ShopOpeners.h"
#include "screens/shop/purchase/InappPurchase.h"
#include "state/ShopRecords.h"
#include "ui/framework/InitSetting.h"
#include "ui/framework/InputBase.h"
#include "ui/framework/SceneUI.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UIFigureView.h"
#include "ui/widgets/UnitModels.h"

using engine::GameObject;
using engine::ui::Build;

namespace {

// Switches the whole object that carries the widget, and skips a reference that is not set.
template <class W>
void ShowWidget(const engine::Ref<W>& w, bool on) {
    if (W* p = w.get()) p->gameObject()->SetActive(on);
}

constexpr int32_t kCostumePreviewDepth = 640;
// The confirmation opens while the preview is still up, so its depth has to stay the higher of the
// two.
constexpr int32_t kCostumeBuyDepth = 660;
constexpr float kCostumeModelScale = 0.65f;

void BuildCostumePreview(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICostumePopup>(root, kCostumePreviewDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    p->uName1 = Build::At(Build::Label(root, "uName1", "", 22), {-360, 260, 0});
    p->uName2 = Build::At(Build::Label(root, "uName2", "", 30), {-360, 220, 0});
    // The figure stands on this point and rises about 310 points: low enough to clear the names.
    p->AttchSpine = Build::At(Build::Child(root, "AttchSpine")->transform(), {-300, -150, 0})->gameObject();
    // The 3D model turns by horizontal drags over its area.
    GameObject* spinArea = Build::At(Build::Sprite(root, "SpinMouse", "", 420, 520, 1), {260, 0, 0})->gameObject();
    // The drag area's sprite has no image of its own; the collider is what lets it receive the
    // drags that turn the model.
    Build::Collider(spinArea);
    p->SpinMouse = spinArea->AddComponent<UISpinMouse>();
    p->Attch3D = Build::Child(spinArea, "Attch3D");
    p->WordBalloon = LobbyUi::Hidden(Build::At(Build::Sprite(root, "WordBalloon", "balloon", 300, 90, 4), {-300, 200, 0})
                                         ->gameObject());
    GameObject* buy = Build::At(Build::Button(root, "btn_Buy", "", p, &UICostumePopup::OnClick_Buy, 260, 80, 3),
                                {260, -290, 0})
                          ->gameObject();
    // The button carries two alternative price displays: icon plus Goods_Price for in-game
    // currency, and the centred Goods_InApp for real money. They overlap, so SetPrice must show
    // one and hide the other.
    p->Icon_Goods = Build::At(Build::Sprite(buy, "Icon_Goods", "", 36, 36, 4), {-70, 0, 0});
    p->Goods_Price = Build::At(Build::Label(buy, "Goods_Price", "", 26, 160), {20, 0, 0});
    p->Goods_InApp = Build::Label(buy, "Goods_InApp", "", 26, 220);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UICostumePopup::OnClick_Exit, 60, 60, 3), {600, 320, 0});
}

void BuildCostumeBuy(GameObject& root) {
    auto* p = LobbyUi::PopupRoot<UICostumebuyPopup>(root, kCostumeBuyDepth);
    Build::Collider(Build::Sprite(root, "BG", "popup_bg", 1280, 720, 0));
    p->uCostName = Build::At(Build::Label(root, "uCostName", "", 28), {0, 230, 0});
    p->uCostumeTex = Build::At(Build::Texture(root, "uCostumeTex", 200, 200, 3), {-200, 40, 0});
    p->uCostDesc = Build::At(Build::Label(root, "uCostDesc", "", 20, 420), {150, 60, 0});
    p->uGemCnt = Build::At(Build::Label(root, "uGemCnt", "0", 24), {150, -60, 0});
    GameObject* buy = Build::At(Build::Button(root, "btn_Buy", "", p, &UICostumebuyPopup::OnClick_Buy, 260, 80, 3),
                                {0, -230, 0})
                          ->gameObject();
    p->uPrice = Build::Label(buy, "uPrice", "", 26, 220);
    Build::At(Build::Button(root, "btn_Exit", "X", p, &UICostumebuyPopup::OnClick_Exit, 60, 60, 3), {440, 270, 0});
}

// Derives the 3D model's name from the flat figure's mesh name. It removes "Sp_" wherever it
// occurs, not just at the front: "Sp_Knight_Sp_A" loses the match at 0 to become "Knight_Sp_A",
// then the match at 7 to become "Knight_A". The search resumes at the erased position because the
// text after it has moved there.
std::string WithoutSpinePrefix(std::string mesh) {
    for (size_t at = mesh.find("Sp_"); at != std::string::npos; at = mesh.find("Sp_", at)) mesh.erase(at, 3);
    return mesh;
}

}  // namespace

TOV_UI_POPUP_TEMPLATE(UICostumePopup, BuildCostumePreview);
TOV_UI_POPUP_TEMPLATE(UICostumebuyPopup, BuildCostumeBuy);

// ---- the preview ------------------------------------------------------------------------------

void UICostumePopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// Destroys both models and clears the references, so nothing here keeps pointing at a destroyed
// object.
void UICostumePopup::OnDestroyAfter() {
    for (auto* model : {obj_MeshSpine.get(), obj_Mesh3d.get()})
        if (model) engine::Object::Destroy(model);
    obj_MeshSpine.reset();
    obj_Mesh3d.reset();
    cosData.reset();
}

// A null row leaves the popup as it was. Otherwise the row and cosData must be set before the
// three Set calls, which read them. When the costume row is missing, the error is logged, the
// names are blanked and the 3D model is removed, but the price is still shown because it comes
// from the store row.
void UICostumePopup::InitSetting(const std::shared_ptr<qoDB::StoreItem>& tStoreData,
                                 EUtil::ItemAcquisitionTargetValue sType) {
    if (!tStoreData) return;
    m_tStoreData = tStoreData;
    m_priceType = tStoreData->priceType;
    SelectShopTargetValue = sType;
    cosData = CostumeDataBase::I().GetCostumeData(tStoreData->itemId);
    if (!cosData) Debug::LogError("UICostumePopup: no costume row " + std::to_string(tStoreData->itemId));
    engine::ui::SetText(uName1, cosData ? qoLocalization::Get(cosData->Desc) : std::string());
    engine::ui::SetText(uName2, cosData ? qoLocalization::Get(cosData->NameID) : std::string());
    SetSpine();
    SetCostume();
    SetPrice();
}

// Returning early skips the whole setup below, so anything that must change between two openings
// of the same costume cannot be placed after that check.
void UICostumePopup::SetSpine() {
    const std::string mesh = cosData ? cosData->MeshName : std::string();
    // The same costume look opened again keeps its model.
    if (GameObject* shown = obj_MeshSpine.get(); shown && shown->name() == mesh) return;
    if (GameObject* old = obj_MeshSpine.get()) engine::Object::Destroy(old);
    obj_MeshSpine = UnitModels::GetSkeletonMesh(mesh, AttchSpine.get());
    UIFigureView::Show(obj_MeshSpine.get(), 300.0f);
    if (GameObject* model = obj_MeshSpine.get()) {
        UnitModels::SetSkeletonOrderlayer(model, 2, "UIUp");
        if (::InitSetting* setting = model->GetComponentInChildren<::InitSetting>(true))
            setting->SetUI(EUtil::RTexturePosType::UIBase);
        UnitModels::SetCharHaveColor(model);
    }
}

// Unlike SetSpine, this rebuilds the model on every call. The old model and anything else under
// the holder go first, before the cosData check, so a missing costume shows an empty stage instead
// of the previous model.
void UICostumePopup::SetCostume() {
    if (GameObject* old = obj_Mesh3d.get()) engine::Object::Destroy(old);
    obj_Mesh3d.reset();
    if (GameObject* holder = Attch3D.get()) Util::UI::DestoryChildren(holder->transform());
    if (!cosData) return;
    const std::string name = WithoutSpinePrefix(cosData->MeshName);
    GameObject* model = UnitModels::GetUnitMesh_(name, Attch3D.get());
    if (!model) return;
    model->transform()->set_localScale({kCostumeModelScale, kCostumeModelScale, kCostumeModelScale});
    model->transform()->set_localRotation(engine::Quaternion::identity());
    model->set_name(name);
    obj_Mesh3d = model;
    // The drag handler must be pointed at the new model, since the one it turned before has been
    // destroyed.
    if (UISpinMouse* spin = SpinMouse.get()) spin->target = model;
    // Passing true includes renderers on inactive children, so parts switched on later already
    // have the right layer.
    for (engine::Renderer* r : model->GetComponentsInChildren<engine::Renderer>(true)) {
        if (!r) continue;
        r->gameObject()->set_layer(3);
        if (r->skinned) r->lightProbeUsage = engine::LightProbeUsage::Off;
    }
}

// Dereferences the store row unchecked, so it may run only after InitSetting has stored one.
void UICostumePopup::SetPrice() {
    const qoDB::StoreItem& s = *m_tStoreData;
    const bool inApp = m_priceType == ShopUi::kPriceIap;
    ShowWidget(Goods_InApp, inApp);
    ShowWidget(Goods_Price, !inApp);
    if (inApp) {
        ShowWidget(Icon_Goods, false);
        InappPurchase::SetInappPrice(Goods_InApp.get(), s.price, s.slotId);
        return;
    }
    // A price of 0 or less counts as free: the currency icon is hidden and the "Txt_Free" text
    // replaces the number. A price of 1 already shows both icon and amount. Real-money rows have
    // returned above and never reach this test.
    const bool free = s.price < 1;
    ShowWidget(Icon_Goods, !free);
    if (auto* icon = Icon_Goods.get(); icon && !free) icon->set_spriteName(ShopUi::CurrencySprite(m_priceType));
    engine::ui::SetText(Goods_Price, free ? qoLocalization::Get("Txt_Free") : CFunc::T(s.price, true));
}

void UICostumePopup::OnClick_Buy() {
    // Only money costumes are bought from here; the others are bought from their shop row.
    if (!m_tStoreData || m_priceType != ShopUi::kPriceIap) return;
    using V = EUtil::ItemAcquisitionTargetValue;
    if (SelectShopTargetValue == V::CostumeCash) {
        OpenStoreBuyCostume(m_tStoreData);
        return;
    }
    // The popup is activated first so that there is an instance to fill. It is given CostumePakege
    // whatever other target value the preview was opened with.
    UICostumebuyPopup::SetActive(true);
    if (UICostumebuyPopup* p = UICostumebuyPopup::GetInst()) p->Initialize(m_tStoreData, V::CostumePakege);
}

void UICostumePopup::StopVoice() {
    engine::Show(WordBalloon, false);
}

// The confirmation also calls this after a purchase, so any cleanup needed when the preview closes
// belongs here.
void UICostumePopup::OnClick_Exit() {
    StopVoice();
    Close();
}

// ---- the package confirmation -------------------------------------------------------------------

void UICostumebuyPopup::OnStartAfter() {
    IsFullScreenPopup = true;
    SceneUI::SetLobbyBattlePause(true);
}

// The row and target are stored before the null check, so a null row also replaces an earlier one
// and OnClick_Buy then does nothing.
void UICostumebuyPopup::Initialize(const std::shared_ptr<qoDB::StoreItem>& tStoreData,
                                   EUtil::ItemAcquisitionTargetValue targetValue) {
    m_tStoreData = tStoreData;
    tValue = targetValue;
    if (!tStoreData) return;
    const qoDB::StoreItem& s = *tStoreData;
    std::string name = qoLocalization::Get(s.name);
    // Line breaks in the localized name become spaces to keep the title on one line.
    std::replace(name.begin(), name.end(), '\n', ' ');
    engine::ui::SetText(uCostName, name);
    engine::ui::SetText(uCostDesc, qoLocalization::Get(s.desc));
    InappPurchase::SetInappPrice(uPrice.get(), s.price, s.slotId);
    if (!ItemDataBase::HasInstance()) return;
    // Expects at most one currency and one costume in the reward group: a later row of the same
    // type replaces what an earlier one displayed. Other item types are not shown.
    for (const ItemData& item : ItemDataBase::I().GetItemData(s.rewardGroupId)) {
        if (item.ItemType == EUtil::ItemType::Currency) {
            engine::ui::SetText(uGemCnt, CFunc::T(item.Amount, true));
        } else if (item.ItemType == EUtil::ItemType::CostumeItem) {
            const auto costume = CostumeDataBase::I().GetCostumeData(item.ItemID);
            // The picture is the costume's icon name plus "_S", so an Icon of "hat" loads "hat_S".
            // If the costume row or the texture is missing, the current picture stays.
            if (costume && uCostumeTex)
                if (auto texture = UI::LoadTexture("icon", costume->Icon + "_S")) uCostumeTex->mainTexture = texture;
        }
    }
}

// The checks run before any request: a reached purchase limit shows a toast, and a real-money row
// with in-app purchases switched off shows a notice. Both leave the popup open. Past them, the
// popups close without waiting for the purchase's outcome.
void UICostumebuyPopup::OnClick_Buy() {
    if (!m_tStoreData) return;
    const qoDB::StoreItem& s = *m_tStoreData;
    if (ShopUi::LimitReached(s)) return ShopUi::Toast("Txt_Shop_Buy_Error_Buy_Count");
    if (!ShopUi::InappSwitchOn() && s.priceType == ShopUi::kPriceIap) {
        // The notice waits for the frame's end, after the tap that asked for it.
        StartCoroutine(ShopUi::NotInappLogicFunc());
        return;
    }
    // Both purchase routes take the target as a plain number and receive the same one.
    const int32_t target = static_cast<int32_t>(tValue);
    if (s.priceType != ShopUi::kPriceIap) {
        if (SocketManager* m = ShopUi::Socket()) EconomyRequests::SendShopBuy(*m, s.slotId, s.shopProductId, target);
    } else if (!InappPurchase::CheckInappPayload(s.slotId, s.shopProductId, target)) {
        Debug::Log("Not Inapp Id", DLogType::Log);
    }
    // The preview is closed through its own exit handler, so its balloon is hidden as well.
    if (UICostumePopup::GetActive())
        if (UICostumePopup* preview = UICostumePopup::GetInst()) preview->OnClick_Exit();
    Close();
}

void UICostumebuyPopup::OnClick_Exit() {
    Close();
}
