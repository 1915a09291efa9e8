// The two small popups of the unit altar's alchemy tab: the count chooser for one unit's pieces
// (UIAlmightPieceSelectPopup) and the confirmation that shows what the alchemy gives
// (UICommonAlchemyPopup). Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
}
namespace qoDB {
class Unitinfo;
}
class SliderBtnComponent;
class UIListItem_Ch_S_Middle;

class UIAlmightPieceSelectPopup : public UIPopupBase<UIAlmightPieceSelectPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAlmightPieceSelectPopup"};

    engine::Ref<engine::GameObject> tr_Card;
    engine::Ref<UIListItem_Ch_S_Middle> listItem_Middle;
    engine::Ref<engine::ui::UILabel> label_PieceCount, label_SliderCount;
    engine::Ref<SliderBtnComponent> sliderBtnCom;
    std::shared_ptr<qoDB::Unitinfo> unitInfo;

    // The slider runs from 1 to maxCount and starts at the maximum (minCount is not used).
    void Initialize(std::shared_ptr<qoDB::Unitinfo> unit, int32_t minCount, int32_t maxCount);
    void SliderChangeValue();
    int32_t SelectCount() const;
    void OnClick_Ok();
    void OnClick_Exit();
};

class UICommonAlchemyPopup : public UIPopupBase<UICommonAlchemyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICommonAlchemyPopup"};

    engine::Ref<engine::GameObject> obj_Type1, obj_Type2, tr_type1Allmight, tr_type2Allmight, tr_type2Unit;
    engine::Ref<engine::ui::UILabel> label_Desc;

    // With a return unit: the almighty pieces and the pieces given back; without: the almighty
    // pieces alone.
    void Initialize(int32_t allmightPieceCount, std::shared_ptr<qoDB::Unitinfo> unit, int32_t returnCount);
    void OnClick_Ok();
    void OnClick_Exit();
};
