// UIPremiumRewardlPopup: a banner's premium points towards their reward, and the exchange of
// one reward ("gacha:exchangeSummonPoint"). Opened from the summon screen's premium gauge; the
// exchange reply closes it by name ("UIPremiumRewardlPopup.OnClick_Exit").
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enums/ItemEnums.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "screens/shop/rows/GoodsWidgets.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class Gacha;
}

class UIPremiumRewardlPopup : public UIPopupBase<UIPremiumRewardlPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIPremiumRewardlPopup"};
    static constexpr int32_t kSegments = 5;

    struct TextInfo {
        EUtil::GACHA_PRODUCT_TYPE type;
        const char* titleKey;
        const char* descKey;
    };
    static constexpr TextInfo textInfos[] = {
        {EUtil::GACHA_PRODUCT_TYPE::KNIGHT, "Txt_Gacha_Premium_Popup_Title_Knight", "Txt_Gacha_Premium_Popup_Desc_Knight"},
        {EUtil::GACHA_PRODUCT_TYPE::SPELL, "Txt_Gacha_Premium_Popup_Title_Spell", "Txt_Gacha_Premium_Popup_Desc_Spell"},
    };

    engine::Ref<engine::ui::UILabel> label_Title, label_Desc, label_CurPoint, starPoint, label_Name;
    std::vector<engine::Ref<engine::ui::UISlider>> progressCom;
    engine::Ref<engine::GameObject> starIcon, btn_GetReward, btn_GetReward_Dis;
    engine::Ref<UIListItem_Goods> goods_Reward;  // the reward: its icon, name and amount
    std::shared_ptr<qoDB::Gacha> gachaInfo;

    void Initialize(std::shared_ptr<qoDB::Gacha> info);
    // The title and description of the banner type.
    void SetTextInfo(EUtil::GACHA_PRODUCT_TYPE type);
    void SetProgressInfo();
    void SetButtonInfo(bool possible);
    void OnClick_GetReward();
    void OnClick_GetRewardDis();
    void OnClick_Exit();
};
