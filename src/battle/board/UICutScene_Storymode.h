// The in-battle dialogue overlay: a short conversation over the board, one line at a time,
// each typed out word by word with its formatting tags ("[b]", "[i]", "[color=..]",
// "[size=..]") kept balanced while a run is half typed, a next button, and in full auto an
// advance after each line's wait.
//
// Every line starts with an empty tag stack, and a closing tag with nothing open (or a "["
// without its "]") is typed as plain text: a tag left open by a skipped line must not close
// runs of the next, and a stray closing tag must not end the typing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rules/GameStartInfo.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace engine {
class SkeletonAnimation;
}
namespace engine::ui {
class UILabel;
}

namespace BattleClient::Board {

class UICutScene_Storymode : public engine::Behaviour {
public:
    // The texts the label shows while a line is typed, one per step (a letter or a tag): the
    // typed part followed by the closing tags still open, innermost first.
    static std::vector<std::string> TypeSteps(std::string_view text);

    static UICutScene_Storymode* s_inst;
    // The live overlay; made on first use (an object "UICutScene_Storymode" under parent).
    static UICutScene_Storymode* Inst(engine::Transform* parent = nullptr);
    static bool GetActive();

    ~UICutScene_Storymode() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StartConversation(std::shared_ptr<BattleCommon::UnitConversationData> data);
    void StartConversation(const BattleCommon::UnitConversation& line);
    void NextConversation();
    // Full auto: the next line follows by itself after the seconds (a press cancels the wait).
    void WaitText(double seconds) { autoWait_ = seconds; }
    void EndConversation();
    void OnClickNext();
    bool IsProcessing() const { return isProcessing; }

    // The overlay's widgets (made with it): the dialogue box, whose taps advance like the next
    // button, its label, the two portrait slots (a portrait is a child named after its asset) and
    // the next button, shown once the line is fully typed.
    engine::ui::UILabel* lbl_Dialogue = nullptr;
    engine::GameObject* DialogueBox = nullptr;
    engine::GameObject* charPositionLeft = nullptr;
    engine::GameObject* charPositionRight = nullptr;
    engine::GameObject* BtnNext = nullptr;
    // Plays each line's voice, in the player's voice pack.
    engine::Ref<engine::AudioSource> AudioSource;

    // Full auto: each line goes on by itself after its wait.
    bool fullAuto = false;
    // The label's text, the next button and the portraits' names.
    std::string label;
    bool btnNextShown = false;
    std::string guideCh_left, guideCh_right;
    // Letters a second (the overlay's typing speed); at 5 and above one step a frame.
    int32_t dialogue_speed = 5;
    bool donePrinting = true;
    std::string strAll;
    int32_t curIndex = 0;

    // The portraits' tint: the speaking side lit, the other one greyed, each change a 0.5 s fade.
    static constexpr float kColorFade = 0.5f;
    static constexpr float kGrey = 0.5f;
    void Darken(bool isLeft);
    void Lighten(bool isLeft);
    // The tint the side's portrait shows now (1 lit, kGrey dimmed).
    float Shade(bool isLeft) const { return (isLeft ? colorFadeLeft : colorFadeRight).shade; }

    // The animation a line's emotion plays ("none", "idle", "Angry", "Happy", "Sad", "Surprised").
    static std::string_view EmotionName(BattleCommon::CharEmotion emotion);
    // Where the two portrait slots stand until a line's x offset moves them.
    static constexpr engine::Vector3 kSlotLeft{-420.0f, 20.0f, 0.0f};
    static constexpr engine::Vector3 kSlotRight{420.0f, 20.0f, 0.0f};
    static constexpr float kPortraitHeight = 340.0f;
    void DestroyChar(bool isLeft);
    // Mirrors the portrait (y turned to 180) or turns it back; a portrait already so stays.
    static void Flip(bool bFlip, engine::GameObject* portrait);
    // Blends from "idle" into the named animation over 0.4 s; nothing when the skeleton lacks it.
    static void SetChSpineAni(engine::SkeletonAnimation* skeleton, std::string_view name);

private:
    struct ColorFade {
        float from = 1.0f, to = 1.0f, shade = 1.0f, t = 0.0f;
        bool running = false;
    };
    void StartFade(bool isLeft, float from, float to);
    void StepFade(bool isLeft, float dt);
    engine::GameObject* Portrait(bool isLeft) const;
    ColorFade colorFadeLeft, colorFadeRight;

    void SetChar(const BattleCommon::UnitConversation& line);
    void PlayVoice(const std::string& voiceKey);
    void BuildWidgets();
    // The label and the next button follow the typed text.
    void ShowText();

    std::shared_ptr<BattleCommon::UnitConversationData> _data;
    bool isProcessing = false;
    std::vector<std::string> steps_;
    size_t step_ = 0;
    double stepWait_ = 0;
    double autoWait_ = -1;
};

}  // namespace BattleClient::Board
