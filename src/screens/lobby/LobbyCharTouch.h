// The lobby character: one unit of the main-story deck shown at the lower left of the HUD,
// chosen from a row of portrait buttons (UILobbyChSelect, the choice kept on the device under
// "LobbyChSelect"). Touching it (CharClick) plays the unit's voice line with the HUD's speech
// balloon over its 3D skirmish character, changes its pose, and the 3D character answers with
// its victory pose.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIWidget.h"

class qoVoiceSound;

class CharClick : public engine::MonoBehaviour {
public:
    int32_t UnitID = 0;
    engine::Ref<engine::GameObject> objSpine;
    engine::Ref<qoVoiceSound> tVoice;
    std::string currentPose;  // the pose last set on the skeletons

    void OnCharClick();
    void OnSpineClilck();
    void OnCharClickVoice(int32_t unitId, bool balloon);
    void nonBallonClick();
    void ChangeChEmotion(std::string_view animationName);

    // Answers the voices' balloon in the lobby: the HUD balloon over the unit's 3D character
    // and the line's pose on the HUD character.
    static void WireHooks();

private:
    void Touch(const char* who);
};

class UILobbyChSelect : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kKey = "LobbyChSelect";

    engine::Ref<engine::Transform> tr_Character;
    std::vector<engine::Ref<engine::ui::UIButton>> btn_Character;
    std::vector<engine::Ref<engine::GameObject>> obj_Select;
    int32_t showUnitId = 0;
    engine::Ref<engine::GameObject> objCurrentUnit;

    const std::vector<int32_t>& SelectUnits() const { return selectUnits_; }

    void SetCh();
    void ClickUnit(int32_t index, bool isFirst);
    void OnClick_Character();
    void ShowUnit(int32_t unitId, bool isFirst);
    void RecvChangeCostume(int32_t unitId);
    // The shown model's standard tint again (a screen that tinted lobby models is closing).
    void SetHaveColor();
    // The zoom view of the shown unit, with the costume and kind of the player's record of it.
    void ZoomCharaceter();
    // ShowUnit when the unit is not the one shown.
    void ShowUnitCheck(int32_t unitId, bool isFirst);
    // Whether an offered unit's model name contains the text.
    bool IsCheckUnit(std::string_view text) const;

    void Start() override { SetCh(); }

private:
    std::vector<int32_t> selectUnits_;
};
