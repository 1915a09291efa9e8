// UIGoodsInfoPopup: the information popup of one item, opened by tapping a reward icon: its
// picture, name, description and grade frame, a box's mark, and an optional comment line. The
// count label stays hidden. A second form shows a named picture with two text keys.
#pragma once

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class ItemInfo;
}

class UIGoodsInfoPopup : public UIPopupBase<UIGoodsInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGoodsInfoPopup"};

    engine::Ref<engine::ui::UILabel> label_ItemName, label_ItemCount, label_ItemContent, label_Special;
    engine::Ref<engine::ui::UISprite> spr_Frame, spr_BoxIcon;
    engine::Ref<engine::ui::UITexture> tex_Icon;
    engine::Ref<engine::GameObject> obj_Special;
    // The picture asked for (the "icon" category's asset name), kept for what shows it.
    std::string iconName;

    // Opens the popup and fills it with the item; nothing opens without an item.
    static UIGoodsInfoPopup* Open(const std::shared_ptr<qoDB::ItemInfo>& item);

    void Initialize(const std::shared_ptr<qoDB::ItemInfo>& item);
    void Initialize(const std::string& tex, const std::string& nameKey, const std::string& textKey);
    void SetItemComment(bool isActive, const std::string& text);
    void OnClick_BtnProbability() {}
    void OnClick_Exit();

private:
    void SetIcon(const std::string& name);
};
