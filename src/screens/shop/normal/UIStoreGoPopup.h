// UIStoreGoPopup: the notice that gems or gold are lacking, with a button that goes to the shop
// that sells them (the cash shop for gems, the normal shop for gold).
#pragma once

#include "enums/ItemEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

class UIStoreGoPopup : public UIPopupBase<UIStoreGoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStoreGoPopup"};

    engine::Ref<engine::ui::UILabel> desc;
    EUtil::ItemAcquisitionTargetUI targetUI{};
    EUtil::ItemAcquisitionTargetValue targetValue = EUtil::ItemAcquisitionTargetValue::None;

    using UIPopupBase<UIStoreGoPopup>::SetActive;
    static void SetActive(bool bActive, EUtil::ItemAcquisitionTargetUI ui, EUtil::ItemAcquisitionTargetValue value);

    void OnBtnClick_Yes();
    void OnBtn_No();
};
