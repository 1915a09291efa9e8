// UIAssetPopup: the question asked before the asset bundles download, with the size to fetch.
// Yes closes it and starts the download; the other button quits the application, so there is
// no way past it without downloading. While it is open the title screen's effects are off.
//
// A hand-made screen over the built-in template "Resource/UI/UIAssetPopup"; one instance, kept
// in s_inst while it is enabled. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "screens/startup/startload/StartLoading.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
}

class UIAssetPopup : public UIPopupBase<UIAssetPopup> {
public:
    static constexpr bool kStartUpScreen = true;
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UIAssetPopup";

    float downloadMb = 0.0f;  // the size to download in bytes, as the caller passes it
    engine::Ref<engine::ui::UILabel> label_Mb;
    engine::Ref<engine::ui::UILabel> TextTitle;
    engine::Ref<engine::ui::UILabel> Desc1;
    engine::Ref<engine::ui::UILabel> Desc2;
    engine::Ref<engine::ui::UILabel> Desc3;
    engine::Ref<engine::ui::UILabel> TextYes;
    std::function<void()> callback_Yes;
    std::string popupDesc;
    // The title's format per language ({0} the size text); absent leaves the title as authored.
    bool hasDirectLocalize = true;
    BuiltInText directLocalize;

    // true opens the popup and stores the callback and the size; false closes it.
    static void SetActive(bool bActive, std::function<void()> callback = {}, float size = 0.0f);

    // The size text: megabytes above 1 MB, kilobytes otherwise, rounded to two decimals.
    static std::string SizeText(float bytes);

    void OnBtnClick();
    void OnClick_GameExit();
    // Fills the size and title texts from downloadMb.
    void ApplyTexts();

    void OnDisableAfter() override;
    void OnStartAfter() override;

private:
    friend UIPopupBase<UIAssetPopup>;
    static void Create();
    bool started_ = false;
};
