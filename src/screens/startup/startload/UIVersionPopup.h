// UIVersionPopup: the store-update notice over the built-in template "UI/UIVersionPopup"; its
// button opens the application's page in the platform's store.
#pragma once

#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
}

class UIVersionPopup : public UIPopupBase<UIVersionPopup> {
public:
    static constexpr std::string_view kBuiltInPath = "UI/UIVersionPopup";

    engine::Ref<engine::ui::UILabel> desc;
    std::string popupDesc;

    using UIPopupBase<UIVersionPopup>::SetActive;
    // true opens the popup (when absent) and shows desc; false closes it.
    static void SetActive(bool bActive, std::string_view desc);
    static void Create();

    void OnBtnClick();
};
