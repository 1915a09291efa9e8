// Two small popups of the mission family: one count shown full-screen, and an item together with
// the icon-and-text entries of its achieve row. Nothing in the client opens either yet; they are
// kept whole so that a caller can.
// Main thread only.
#pragma once

#include <cstdint>

#include "enums/ItemEnums.h"
#include "engine/Ref.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

struct AchieveData;

class UIMissionRewardPopup : public UIPopupBase<UIMissionRewardPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIMissionRewardPopup"};
    engine::Ref<engine::ui::UILabel> cnt;

    using UIPopupBase<UIMissionRewardPopup>::SetActive;
    // Opens the popup (when not open) showing the count shortened; false closes an open one.
    static void SetActive(bool active, int64_t count);
    void OnClick_Exit();

protected:
    void OnStartAfter() override;
};

// One entry of the achieve row: an icon and its text.
class UIListitem_AchieveInfo : public engine::MonoBehaviour {
public:
    static constexpr const char* kTemplate = "listitem/Listitem_AchieveInfo";
    engine::Ref<engine::ui::UITexture> tex_Icon;
    engine::Ref<engine::ui::UILabel> label_Name;

    engine::ui::UITexture* IconTexture() const { return tex_Icon.get(); }
    engine::ui::UILabel* LabelName() const { return label_Name.get(); }

    void OnDisable() override { tex_Icon.reset(); }
};

class UIAchieveInfoPopup : public UIPopupBase<UIAchieveInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIAchieveInfoPopup"};
    engine::Ref<engine::Transform> tr_Item;
    engine::Ref<engine::ui::UILabel> label_ItemName, label_ItemDesc;
    engine::Ref<engine::ui::UIGrid> grid_ListItem;

    void Initialize(const AchieveData& row);
    void OnClick_Exit();
};

namespace CFunc {
// The achieve popup of an item; nothing when the achieve table has no row for it.
void OnAchievePopup(EUtil::ItemType type, int32_t itemId);
}  // namespace CFunc
