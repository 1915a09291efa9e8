// UIStorePackageBuyPopup: a package slot before it is bought: name, picture, description, the
// rewards of its product group and the price; its buy button sends "shop:buy" or starts the
// in-app purchase road.
#pragma once

#include <memory>

#include "enums/ItemEnums.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class StoreItem;
}

class UIStorePackageBuyPopup : public UIPopupBase<UIStorePackageBuyPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStorePackageBuyPopup"};

    std::shared_ptr<qoDB::StoreItem> sItem;
    EUtil::ItemAcquisitionTargetValue tValue{};
    engine::Ref<engine::ui::UILabel> uGoodsName, uGoodsDesc, uCost;
    engine::Ref<engine::ui::UITexture> uGoodsTex;
    std::string picture;  // the icon asset the picture shows; empty: none
    engine::Ref<engine::ui::UISprite> uCostSprite;
    engine::Ref<engine::ui::UIGrid> uGrid;
    bool built = false;

    using UIPopupBase<UIStorePackageBuyPopup>::SetActive;
    static void SetActive(bool bActive, const std::shared_ptr<qoDB::StoreItem>& item,
                          EUtil::ItemAcquisitionTargetValue targetValue);

    // The picture's name: a large slot's icon holds two names ("a|b") and takes the second.
    static std::string PictureName(const qoDB::StoreItem& item);

    // The description both package popups show: name, picture, description, rewards; false
    // (logged) when the slot's product is not in the table.
    // The picture is hidden when the slot names none or its asset is missing.
    static bool Describe(const qoDB::StoreItem& s, const engine::Ref<engine::ui::UILabel>& name,
                         const engine::Ref<engine::ui::UITexture>& tex, std::string& picture,
                         const engine::Ref<engine::ui::UILabel>& desc, const engine::Ref<engine::ui::UIGrid>& grid);

    void OnStartAfter() override;
    void InitData();
    void OnClick_Buy();
    void OnClick_Exit();

private:
    // The in-app switch's message, once the touch's frame has ended (the popup stays).
    engine::Routine InappOffNoticeProc();
};

// UIStorePackageInfoPopup: the same description of a package without a price or a buy button
// (the relay package's step information).
class UIStorePackageInfoPopup : public UIPopupBase<UIStorePackageInfoPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIStorePackageInfoPopup"};

    std::shared_ptr<qoDB::StoreItem> sItem;
    engine::Ref<engine::ui::UILabel> uGoodsName, uGoodsDesc;
    engine::Ref<engine::ui::UITexture> uGoodsTex;
    std::string picture;
    engine::Ref<engine::ui::UIGrid> uGrid;
    bool built = false;

    using UIPopupBase<UIStorePackageInfoPopup>::SetActive;
    static void SetActive(bool bActive, const std::shared_ptr<qoDB::StoreItem>& item);

    void OnStartAfter() override;
    void InitData();
    void OnClick_Exit();
};
