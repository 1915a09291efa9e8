// UILoad: the start-loading screen. It leads the application from its first frame to the title
// scene: it asks for the server information, then, as the stage manager's step flags come up,
// runs the terms check once, hides its progress bars when the bundles are loaded and offers
// the intro video's skip button. The work of each step belongs to the web client, the table
// and bundle pipeline and the terms popups; this screen only starts each step once per screen
// instance, so flags set twice open nothing twice and a restart begins again from the
// server-information step.
//
// A hand-made screen over the built-in template "Resource/UI/UILoad"; one instance, kept in
// s_inst while it is enabled. Main thread only.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "screens/startup/startload/StartLoading.h"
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

class UILoad : public UIPopupBase<UILoad> {
public:
    // The built-in text told when the settings store cannot keep changes.
    static constexpr std::string_view kSettingsNotSavedKey = "Txt_Settings_NotSaved";
    static constexpr bool kStartUpScreen = true;
    static constexpr std::string_view kBuiltInPath = "Resource/UI/UILoad";

    engine::Ref<engine::GameObject> progressBar;
    engine::Ref<engine::ui::UISlider> progressFore;
    engine::Ref<engine::ui::UILabel> progressCount;
    engine::Ref<engine::ui::UILabel> progressCountDetail;
    engine::Ref<engine::ui::UISlider> progressFore_Total;
    engine::Ref<engine::ui::UILabel> label_Ver;  // may be absent: the version stays unshown
    std::vector<BuiltInText> randomMsgs;         // at least seven entries
    BuiltInText videoMsg;
    engine::Ref<engine::ui::UILabel> uVer;

    bool IsServerInfoCheck = false;
    bool IsClauseCheck = false;
    bool IsBundleCheck = false;
    bool IsStartTutoCheck = true;
    bool IsStartTutoSkilCheck = false;
    bool IsBundleAndSkipOn = false;
    engine::SystemLanguage language = engine::SystemLanguage::Unknown;

    // true creates the screen when it is not open; false deactivates and destroys it.
    static void SetEnable(bool bEnable);
    // Clears the four step flags and the server-information, terms and bundle checks.
    static void tLoadFlagReset();
    // The terms step, once when the stage reaches it.
    void InitClause();

    // Progress display for loaders that report here.
    void SetProgressValue(float current);
    void SetProgressValue_Total(float current, float max);
    // loadingType 0 shows the first message, any other a random one of the second to seventh.
    void SetProgressTextValue(int32_t loadingType, float current, float max);
    void SetVideoMessage();

    void OnDisableAfter() override;
    void OnStartAfter() override;
    // The step machine, after every frame's updates.
    void LateUpdate() override;

private:
    friend UIPopupBase<UILoad>;
    static void Create();
    const BuiltInText* Message(size_t index) const;
};
