// The step kinds that present something and hand the tutorial on: the start banner, the simple
// dialogue box, the animated notice, videos (a step's own video and the return to the intro video
// that ends the introduction), the screen fade and story conversations. Also the two small
// screens they open: the start banner `UITutorialStart` and the simple dialogue box
// `UITutorial_DialoguePopup`. Main thread only.
#pragma once

#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Math.h"
#include "tutorial/TutorialGroup.h"
#include "ui/framework/UIPopupBase.h"

namespace engine::ui {
class UILabel;
class UISprite;
}  // namespace engine::ui

namespace Tutorial {

// The start banner: its button reports the wait action UITutorialStart and closes it.
class UITutorialStart : public UIPopupBase<UITutorialStart> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UITutorialStart"};
    void OnClick_Next();
};

// The simple dialogue box: a titled message or a portrait with a line.
class UITutorial_DialoguePopup : public UIPopupBase<UITutorial_DialoguePopup> {
public:
    static constexpr UIPopupAttribute Attribute{"ui", "UITutorial_Dialogue"};
    enum class DialogeType : int32_t { typeOnlyMessage = 1, typeCharacter = 2 };
    enum class TypeB_CharPosition : int32_t { Left = 1, Right = 2 };
    struct TutorialDialogeData {
        DialogeType type = DialogeType::typeOnlyMessage;
        TypeB_CharPosition charPosition = TypeB_CharPosition::Left;
        std::string charIconName, titleStr, descStr;
    };

    engine::Ref<engine::GameObject> obj_TypeA, obj_TypeB, obj_CharLeft, obj_CharRight, tex_CharLeft, tex_CharRight, BG;
    engine::Ref<engine::ui::UILabel> label_Title, label_TypeADesc, label_TypeBDesc;

    void SetUI(const TutorialDialogeData& data);
    void OnClick_Next();
};

class UITutorialStartSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "UITutorialStartSequence"; }
    void RunSequence() override;
};

// Opens the animated notice; its animation's end ends the step. With no text the notice is not
// bound to the step, which then ends by the watchdog rather than holding the tutorial.
class UIDialogePopupSequence : public TutorialSequence {
public:
    static constexpr float kUnboundLimit = 10.0f;
    std::string descKey;
    std::string_view Kind() const override { return "UIDialogePopupSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    // The bound notice's animation has played: the step ends.
    void PopupAnimationEnd();
};

class SimpleDialogeSequence : public TutorialSequence {
public:
    UITutorial_DialoguePopup::TutorialDialogeData infos;
    engine::Vector3 CustomPosition{};
    bool directNextSeq = false;
    bool bgColorEnable = true;
    engine::Color enableColor{0, 0, 0, 0.5f};
    engine::Color disableColor{0, 0, 0, 0.02f};
    std::string_view Kind() const override { return "SimpleDialogeSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void OnClickNext() override { EndSequence(); }
};

class DisableSimpleDialogSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "DisableSimpleDialogSequence"; }
    void RunSequence() override;
};

class HelpCloseSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "HelpCloseSequence"; }
    void RunSequence() override;
};

// Plays a video of the application's folder and ends; the next step waits for the video's end
// (the wait action ViedeoEnd). A video watched to its end on this device is not shown again
// where the step allows that.
class PlayVideoSequence : public TutorialSequence {
public:
    std::string videoFileName;
    bool isShowSkip = false;
    bool isSkipBtnOn = false;
    std::string_view Kind() const override { return "PlayVideoSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void VideoEndCallBack();
};

// The end of the introduction: back to the intro video, whose end (or skip) leads to the title.
class ReVideoSequnece : public TutorialSequence {
public:
    std::string_view Kind() const override { return "ReVideoSequnece"; }
    void RunSequence() override;

private:
    engine::Routine SetVideoReadyOpen();
};

class FadeInSequence : public TutorialSequence {
public:
    float time = 0.5f;
    std::string_view Kind() const override { return "FadeInSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;

private:
    engine::Routine Fade();
};

// Plays a story conversation (a "storyprefab" template; the first tutorial's are built in) on the
// cut-scene screen and ends when the conversation has finished and closed the screen.
class StartConversationSequence : public TutorialSequence {
public:
    std::string ConversationKey;
    int32_t endAction = 100;  // 100: the conversation's own
    std::string_view Kind() const override { return "StartConversationSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;

protected:
    void Play();

private:
    engine::Routine WaitFinish();
};

// Opens a lobby popup (the review question) or marks one; a later wait step waits for its close.
class PopupOnSeqeuce : public TutorialSequence {
public:
    enum class OffPopup : int32_t { GuideQuest = 1, Review = 2, Review_ContractAtfer = 3 };
    OffPopup onPopup = OffPopup::GuideQuest;
    std::string_view Kind() const override { return "PopupOnSeqeuce"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// Closes a lobby popup that a tutorial opened over the lobby (the seven-day guide) and ends.
class PopupOffSeqeuce : public TutorialSequence {
public:
    enum class OffPopup : int32_t { GuideQuest = 0 };
    OffPopup offPopup = OffPopup::GuideQuest;
    std::string_view Kind() const override { return "PopupOffSeqeuce"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// Stops or resumes the battle's idle guide marker.
class UIGuideOnSequence : public TutorialSequence {
public:
    bool isStop = false;
    std::string_view Kind() const override { return "UIGuideOnSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// On the open profile: the nickname change, then its dice at the end of the frame.
class DirectNickNamePopupSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "DirectNickNamePopupSequence"; }
    void RunSequence() override;

private:
    engine::Routine WaitClickDice();
};

// Moves the overlay's contents (not the overlay itself, nor portraits) to another render layer.
class UITutorialChangeLayer : public TutorialSequence {
public:
    int32_t layer = 0;
    std::string_view Kind() const override { return "UITutorialChangeLayer"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// The banner popup over the cut-scenes: a title and a picture.
class UICutScene_Summonpopup : public UIPopupBase<UICutScene_Summonpopup> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UICutScene_Summonpopup"};
    engine::Ref<engine::ui::UILabel> label_Title;
    engine::Ref<engine::GameObject> tex_Content;
    void Init(const std::string& titleKey, const std::string& image);
};

class BannerActiveSequence : public TutorialSequence {
public:
    bool Active = false;
    std::string Title, Image;
    std::string_view Kind() const override { return "BannerActiveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// A story conversation on the story engine's cut-scene screen, over the battle: the skip
// controls are put away while it plays; the step ends with the conversation.
class StoryCutSceneSequence : public StartConversationSequence {
public:
    std::string_view Kind() const override { return "StoryCutSceneSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// Switches the overlay between blocking every touch but the click window and letting touches
// reach the screens (free mode).
// The spell-symbol presentation over a freed overlay; its close brings the overlay back and goes on.
class ShowGetSymbolSequence : public TutorialSequence {
public:
    bool DirectTouchEnable = false;
    std::vector<int32_t> SkillID;
    int32_t SymbolID = 0;
    std::string_view Kind() const override { return "ShowGetSymbolSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void OnPresentationClosed() override { Next(); }
    void Next();
};

class UICutSceneBoxColliderActiveSequence : public TutorialSequence {
public:
    bool bActive = true;
    std::string_view Kind() const override { return "UICutSceneBoxColliderActiveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class UICutCameraSequence : public TutorialSequence {
public:
    bool bgCameraActive = false;
    std::string_view Kind() const override { return "UICutCameraSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

// Waits for outside code to move the tutorial on; nothing does today, so the watchdog ends it.
class UICutSceneActiveSequence : public TutorialSequence {
public:
    static constexpr float kLimit = 10.0f;
    bool bActive = false;
    std::string_view Kind() const override { return "UICutSceneActiveSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    // One frame later the group moves on; no step starts it.
    engine::Routine Nextsequence();
};

TutorialSequence* AddPresentationStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
