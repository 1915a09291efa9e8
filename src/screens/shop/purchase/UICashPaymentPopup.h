// UICashPaymentPopup: the purchase-complete notice (the product's name and, for mailed goods,
// the note that they wait in the mail box), and a titled form for the rewarded-ad notices whose
// callback runs when it closes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UIPopupBase.h"

class UICashPaymentPopup : public UIPopupBase<UICashPaymentPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICashPaymentPopup"};

    engine::Ref<engine::ui::UILabel> uTitle, uProductName;
    engine::Ref<engine::GameObject> gBallon, gBallonText, gMailBoxNoti;
    std::function<void()> CallBack;

    using UIPopupBase<UICashPaymentPopup>::SetActive;
    static void SetActive(bool bActive, std::string_view szName, bool isSeasonPass);
    static void SetActive(bool bActive, std::string_view title, std::string_view desc, bool isBalloon,
                          std::function<void()> obj);

    void OnClick_Exit();
    void OnDisableAfter() override;
};
