// UIBundlePopup: the download overlay shown over the first tutorial while the asset bundles
// download: the bundle count and percentage, the current load's bar, an input blocker, and a
// button that skips the first tutorial and goes to the title scene. When the bundles are loaded
// it hides its parts and offers the video's skip button.
//
// A hand-made screen over the built-in template "Tutorial/UIBundlePopup", attached under the
// tutorial node; one instance, kept in s_inst while it is enabled. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Component.h"
#include "engine/Device.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine {
class GameObject;
namespace ui {
class UILabel;
class UISlider;
}  // namespace ui
}  // namespace engine

class UIBundlePopup : public UIPopupBase<UIBundlePopup> {
public:
    static constexpr bool kStartUpScreen = true;
    static constexpr std::string_view kBuiltInPath = "Tutorial/UIBundlePopup";

    engine::Ref<engine::GameObject> downLoad;
    engine::Ref<engine::GameObject> skipBtn;
    engine::Ref<engine::ui::UILabel> progressCount;
    engine::Ref<engine::ui::UILabel> progressPercent;
    engine::Ref<engine::ui::UISlider> progressFore_Total;
    engine::Ref<engine::GameObject> coliderObj;
    bool IsBundleCheck = false;
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;

    static void SetEnable(bool bEnable);

    // current is the bundle in progress (done + 1), max the bundle count.
    static void SetProgressTextValue(int32_t current, int32_t max);
    static void SetProgressValue_Total(float fraction);
    void SetColiderEnable(bool bEnable);
    // Hides the skip button and the download display.
    void SetUIClose();
    void tLoadFlagReset();
    void OnClick_SkipBtn();

    void OnDisableAfter() override;
    void OnStartAfter() override;
    void LateUpdate() override;

private:
    friend UIPopupBase<UIBundlePopup>;
    static void Create();
};
