// UIGameEndAskPopup: the question whether to leave the game, asked by the back key in the title
// and lobby scenes. A character of the template's list speaks one of its lines (a text key whose
// text is "voice clip|line") over a background picture.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "ui/framework/UICommonPopup.h"
#include "ui/framework/UIPopupBase.h"

class qoVoiceSound;

class UIGameEndAskPopup : public UIPopupBase<UIGameEndAskPopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIGameEndAskPopup"};

    struct AskInfo {
        std::string charFileName;            // the character's skeletal model
        std::string aniKey;                  // the emotion animation
        std::string bgFileName;              // the background image
        std::vector<std::string> descInfos;  // text keys
    };

    // The character's model and voice belong to the unit and sound subsystems.
    struct Neighbours {
        // The unit-model creation by path under parent; null when it cannot be made. The hook also
        // puts its renderer on sorting order 21 of the layer "UIPopupUpUP".
        std::function<engine::GameObject*(std::string_view path, engine::GameObject* parent)> createCharacter;
        // AnimationUtil.ChangeChEmotion: the emotion as animation and mixed animation, looping.
        std::function<void(engine::GameObject* model, std::string_view aniKey)> playEmotion;
        // The voice clip's playing; unset: CFunc.SetEventVoice on voiceSound.
        std::function<void(std::string_view clip)> playVoice;
        // Uniform choice in [0, count); unset: the popup's own generator.
        std::function<int32_t(int32_t count)> random;
    };
    static Neighbours& neighbours();

    engine::Ref<engine::GameObject> tr_CharPos;
    engine::Ref<engine::ui::UILabel> label_Desc;
    engine::Ref<engine::ui::UITexture> tex_BG;
    std::vector<AskInfo> AskInfos;
    engine::Ref<qoVoiceSound> voiceSound;
    PopupCallback callback_Yes;
    PopupCallback callback_No;
    engine::Ref<engine::GameObject> charObj;

    using UIPopupBase<UIGameEndAskPopup>::SetActive;
    static void SetActive(bool bActive, PopupCallback callback_Ok, PopupCallback callback_No);

    void Initialize();
    void OnClick_Confirm();
    void OnClick_Exit();

    void OnDestroyAfter() override;
};
