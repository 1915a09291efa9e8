// The costume screens of the cash shop: the preview of a costume on sale (its names, the unit
// dressed in it as a skeletal model and as a turnable 3D model, its price) and the confirmation
// of an in-app costume package (name, description, costume icon, gems included, store price),
// whose buy button starts the purchase. Both pause the lobby's 3D scene while open.
//
// Opened by the cash shop's costume rows and a goods row's preview button; the purchase result
// comes back through the shop's replies. Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "enums/ItemEnums.h"
#include "data/CostumeDataBase.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

class UISpinMouse;
namespace qoDB {
class StoreItem;
}

class UICostumePopup : public UIPopupBase<UICostumePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICostumePopup"};

    engine::Ref<engine::ui::UILabel> uName1, uName2, Goods_Price, Goods_InApp;
    engine::Ref<engine::ui::UISprite> Icon_Goods;
    engine::Ref<engine::GameObject> AttchSpine, Attch3D, WordBalloon;
    engine::Ref<UISpinMouse> SpinMouse;
    engine::Ref<engine::GameObject> obj_MeshSpine, obj_Mesh3d;
    std::optional<CostumeData> cosData;
    std::shared_ptr<qoDB::StoreItem> m_tStoreData;
    int32_t m_priceType = 0;
    EUtil::ItemAcquisitionTargetValue SelectShopTargetValue = EUtil::ItemAcquisitionTargetValue::CostumeCash;

    void InitSetting(const std::shared_ptr<qoDB::StoreItem>& tStoreData, EUtil::ItemAcquisitionTargetValue sType);
    void OnClick_Buy();
    void OnClick_Exit();
    void StopVoice();

protected:
    void OnStartAfter() override;
    void OnDestroyAfter() override;

private:
    void SetSpine();
    void SetCostume();
    void SetPrice();
};

class UICostumebuyPopup : public UIPopupBase<UICostumebuyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICostumebuyPopup"};

    std::shared_ptr<qoDB::StoreItem> m_tStoreData;
    engine::Ref<engine::ui::UITexture> uCostumeTex;
    engine::Ref<engine::ui::UILabel> uCostName, uCostDesc, uGemCnt, uPrice;
    EUtil::ItemAcquisitionTargetValue tValue = EUtil::ItemAcquisitionTargetValue::CostumePakege;

    void Initialize(const std::shared_ptr<qoDB::StoreItem>& tStoreData, EUtil::ItemAcquisitionTargetValue targetValue);
    void OnClick_Buy();
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};
