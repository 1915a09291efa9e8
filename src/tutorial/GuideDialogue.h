// The tutorial's guide dialogue: the box of the overlay (a guide character at one of three
// places, its name plate, the typed line, a dimmed background and a "next" button), the steps
// that type a guide's line into it (from their own data, or from the unit the tutorial's
// confirmed summon granted) and the step that closes it and gives the music its volume back.
// Main thread only.
#pragma once

#include <string>
#include <vector>

#include "core/CFunc.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "tutorial/TutorialGroup.h"

namespace engine::ui {
class UILabel;
}

namespace Tutorial {

enum class GuidePosition : int32_t { Left = 0, Center = 1, Right = 2 };

class UICutScene_Ingame : public engine::MonoBehaviour {
public:
    engine::ui::UILabel* lbl_Dialogue = nullptr;
    engine::Ref<engine::GameObject> charPositionLeft, charPositionRight, charPositionCenter;
    engine::Ref<engine::GameObject> BtnNext, BG;
    engine::Ref<engine::GameObject> obj_SpeakerLeft, obj_SpeakerRight, obj_SpeakerCenter;
    engine::ui::UILabel* label_SpeakerLeft = nullptr;
    engine::ui::UILabel* label_SpeakerRight = nullptr;
    engine::ui::UILabel* label_SpeakerCenter = nullptr;
    engine::Ref<engine::GameObject> actor;
    std::string guideCh;
    GuidePosition _guidePosition = GuidePosition::Left;
    bool typing = false;
    std::string shownText;

    // Builds the box under the overlay, named "UICutScene_Ingame".
    static UICutScene_Ingame* Make(engine::Transform* parent);
    void Set(bool bgActive, const std::string& ch, float posY, bool flip, GuidePosition pos, const std::string& speakerKey);
    void SetChar(const std::string& ch, GuidePosition pos, const std::string& speakerKey);
    void FlipGuildeChar(bool flip);
    // The guide character changes to that animation (mixed over 0.4 s from the one before); a
    // name its skeleton lacks changes nothing.
    std::string _aniName = "idle";
    void SetChSkeletonAni(const std::string& aniName);
    void SetDialogue(const std::string& text);
    // The line's font size: the given one, or the box's own (useDefault).
    int32_t defaultFontSize = 32;
    void SetDialogueTextSize(int32_t size, bool useDefault);
    // The typing sound ("Typing" of the sounds, looped quietly) while a line is typed.
    engine::Ref<engine::AudioSource> typingAudio;
    void PlayTyping();
    void StopTyping();
    // The "next" button: hands the touch to the current dialogue step.
    void OnClickNext();
};

// Plays a voice line once on the overlay's talking source (the one before is cut off), from the
// selected voice pack; a pack "none" or a missing clip logs "[AnimateText] audio is null : NAME"
// (as an error when asked) and plays nothing. Answers whether it plays.
bool PlayTalkingVoice(const std::string& clipName, bool missingIsError);

class GuideDialogueSequence : public TutorialSequence {
public:
    bool isGuildFlip = false;
    float posY = 0.0f;
    std::string guideCharacter;
    bool BG = false;
    float bgAlpha_ = 0.6f;
    std::string text;
    int32_t dialogue_speed = 2;
    bool donePrinting = false;
    std::vector<DialogueAddProperty> addDialouges;
    std::string CharEmotion;
    std::string talkingVoiceStr;
    bool FadeOutBgm = false;
    std::string GuideName;
    GuidePosition guidePosition = GuidePosition::Left;

    std::string_view Kind() const override { return "GuideDialogueSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
    void OnStopSequence() override;
    void OnClickNext() override;

protected:
    UICutScene_Ingame* Box();
    // Steps 4 to 8 of a run: fills the box, finishes the line and starts the typing.
    void ShowLine();
    engine::Routine AnimateText(std::string line);
};

class ConfirmGachaGuideDialogueSequence : public GuideDialogueSequence {
public:
    enum class ConfirmGuideDialogueType : int32_t { Lobby = 0, Formation = 1 };
    ConfirmGuideDialogueType confirmDialogueType = ConfirmGuideDialogueType::Lobby;
    std::string_view Kind() const override { return "ConfirmGachaGuideDialogueSequence"; }
    void Read(const SocketJSONObject& fields) override;
    void RunSequence() override;
};

class DisableDialogueSequence : public TutorialSequence {
public:
    std::string_view Kind() const override { return "DisableDialogueSequence"; }
    void RunSequence() override;
};

TutorialSequence* AddGuideDialogueStepOfKind(engine::GameObject& go, std::string_view kind);

}  // namespace Tutorial
