// The tutorial overlay: one screen-wide layer above every screen while a tutorial runs. Its
// blocker stops every touch but those inside the click window a step places over its target,
// which go to the controller; it carries the pointer (a hand with a balloon), the emphasis
// shapes, the skip button with its confirmation and the second skip widget. Main thread only.
#pragma once

#include <functional>
#include <string>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "ui/framework/UIPopupBase.h"

namespace engine {
class AudioSource;
}

namespace Tutorial {

struct TutorialSkipPopupInfo;
class UICutScene_Ingame;

enum class Alarm : int32_t { Hand = 0, Hole = 1, Square = 2, Rectangle = 3, SmallRectangle = 4 };

class UITutorial : public UIPopupBase<UITutorial> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UITutorial"};
    static constexpr bool kStartUpScreen = true;  // above the popups, outside their list

    engine::Ref<engine::GameObject> BGCollider, clickPosSprite, clickPosButton, UITutorialSkipButton;
    engine::Ref<engine::GameObject> handAlarm, balloon, emphasis;
    engine::Ref<engine::GameObject> shapes[4];
    engine::Ref<engine::GameObject> skipWidget, skipPopup;
    int32_t alarmPosition = -1;
    bool clickBound = false;

    static void Create();
    bool EscapeCloseEvent() override { return false; }
    void OnStartAfter() override;

    void SetActiveTutorialAlarm(bool bActive, Alarm alarm, engine::Vector3 movePos, engine::Vector3 rotation,
                                engine::Vector3 scale, const std::string& plusStr, engine::Vector3 plusStrPos,
                                int32_t alarmPos, engine::Vector3 addPos, float bgAlpha);
    // The pointer's balloon: the text of the key at pos, turned by rotation.
    void OnText(const std::string& text, engine::Vector3 pos, int32_t alarmPos, engine::Vector3 rotation);
    // The pointer (Hand) or the emphasis (any other value).
    engine::GameObject* GetTutorialAlarm(Alarm alarm) const;
    bool IsActiveTutorialAlarm(Alarm alarm) const;
    void SetEnableSkipBtn(bool on);
    void OnClick_TutorialSkipBtn();
    void TutorialSkipOk();
    void SetActiveSkip(bool bActive, const std::string& detail);
    // Binds (or clears) the click window's forwarding to the controller.
    void SetClickPressEvent(bool on);
    // Opens the skip notice (the tutorial popups) with its OK; false when it cannot open.
    static bool OpenSkipNotice(const TutorialSkipPopupInfo& info, std::function<void()> ok);
    // Places the click window over a target: its world position and size.
    void SetClickWindow(engine::Vector3 worldPos, engine::Vector2 size);

    // Hides the pointer, the emphasis and the guide dialogue box (a step's stop).
    void HideAlarms();

    // The guide dialogue box, made when first asked for.
    engine::Ref<UICutScene_Ingame> uiTutorialDialogue;
    // The voice lines' source (a child "TalkingAudio", made on first use).
    engine::AudioSource* TalkingAudio();
    engine::Ref<engine::AudioSource> talkingAudio;
    UICutScene_Ingame* UITutorialDialogue();
    // Hides the box (a step's stop).
    void HideTutorialDialogue();
    // Destroys the box and forgets it (a scene change: the next scene makes a fresh one).
    void DestroyDialogue();

    // The click window's handlers.
    void OnClick_Window();
    // The skip widget's buttons.
    void OnClickSkipDialogue();
    void OnClickSkip();
    void OnClickContinue();
};

}  // namespace Tutorial
