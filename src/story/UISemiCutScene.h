// UISemiCutScene: a battle overlay that plays a short conversation of units: for each line
// the speaking unit's figure, the line typed out character by character while the voice plays,
// and a tap (or, in full-auto battles, the line's waiting time) before the next line. The
// toolkit's inline mark-up (bold, italic, colour, size) stays balanced while a line is only
// partly typed. Nothing in the game opens it; it is kept with the development screens.
//
// A line that starts while the previous one is still typing (full-auto advances on time) stops
// the earlier typing first, so two lines never type into the label at once.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stack>
#include <string>
#include <string_view>

#include "battle/rules/GameStartInfo.h"
#include "engine/Audio.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/SkeletonAnimation.h"
#include "engine/ui/UILabel.h"

class UISemiCutScene : public engine::MonoBehaviour {
public:
    using UnitConversation = BattleCommon::UnitConversation;
    using UnitConversationData = BattleCommon::UnitConversationData;

    struct Hooks {
        // The battle client plays in full-auto mode.
        std::function<bool()> isFullAuto;
    };
    static Hooks& hooks();

    engine::Ref<engine::ui::UILabel> lbl_Dialogue;
    engine::Ref<engine::Transform> charPosition;
    engine::Ref<engine::GameObject> BtnNext;
    engine::Ref<engine::AudioSource> AudioSource;
    engine::Ref<engine::GameObject> MoveObj;
    int32_t defaultFontSize = 32;

    // The instance; made from the "battle" template "UISemiCutScene" under the battle UI.
    static UISemiCutScene* Inst();
    static bool GetActive();
    void SetActive(bool show);

    void StartConversation(std::shared_ptr<UnitConversationData> data);
    void StartConversation(const UnitConversation& line);
    void NextConversation();
    void EndConversation();

    void SetChar(std::string_view name, bool flip, float xPos);
    void DestroyChar();
    static void Flip(bool flip, engine::GameObject* figure);
    void FlipGuildeChar(bool flip);
    void SetCharAnimation(std::string_view name);

    void SetDialogue(std::string_view text);
    void SetDialogueTextSize(int32_t size, bool useDefault);
    void OnClickNext();
    // The closing tags on the stack, the most recently opened first.
    std::string Get_All_Current_Formatting_Tags() const;

    engine::GameObject* Actor() const { return actor.get(); }
    bool IsProcessing() const { return isProcessing; }
    int32_t dialogueSpeed() const { return dialogue_speed; }
    bool DonePrinting() const { return donePrinting; }
    const std::string& guide() const { return guideCh; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void ShowLine(const UnitConversation& line);
    engine::Routine AnimateText(std::string text, std::string voiceKey);
    engine::Routine AutoNext(float seconds);
    std::string FigureOf(const UnitConversation& line) const;

    engine::Ref<engine::GameObject> actor;
    engine::Ref<engine::SkeletonAnimation> skeleton;
    std::string _aniName;
    std::string guideCh;
    bool isProcessing = false;
    int32_t curIndex = 0;
    std::shared_ptr<UnitConversationData> _data;
    int32_t dialogue_speed = 5;
    bool donePrinting = true;
    std::stack<std::string> formatting_tag_stack;
    std::string strAll;
    engine::Coroutine typing_;
};
