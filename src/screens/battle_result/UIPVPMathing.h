// The matching screen of the real-time arenas: asks the server for an opponent ("dual:join"),
// counts the waited seconds, lets the player cancel, cancels by itself once the server's waiting
// limit has passed by five seconds, and opens the door before the battle entry when the match
// is found. Reached by the match replies by name ("UIPVPMathing.*"). Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "sound/SoundManager.h"
#include "ui/framework/UIPopupBase.h"

namespace qoDB {
class RealTimePvpSetting;
class UserDeckSlot;
}
class qoPlaySound;

class UIPVPMathing : public UIPopupBase<UIPVPMathing> {
public:
    static constexpr UIPopupAttribute Attribute{"popup", "UIPVPMathing"};
    enum class DualJoinClientType : int32_t { None = 0, Join = 1, RecvJoin = 2, Match = 3 };
    static constexpr int32_t kDefaultMaxTime = 60;

    // Opens the screen for the request (the formation's start of a real-time arena).
    void Initialize(std::shared_ptr<qoDB::RealTimePvpSetting> setting);
    // The matching limit of the player's tier row in the request's arena; 60 without one.
    static int32_t TierMaxWaitTime(const qoDB::RealTimePvpSetting* setting);
    // The deck's units as models (named stand-ins) under the position anchors, playing "_go".
    void SetSDaracter(const qoDB::UserDeckSlot* slotUnit);
    // Shows or hides the cancel button.
    void SetCancelBtn(bool enable);
    // The lobby camera has reached the arena corner: the units idle and the wait starts.
    void CameraMoveEnd();
    // Every shown unit plays its model's clip of that name ("<model><aniName>").
    void CharAni(std::string_view aniName);
    void StartWait();
    void SetMaxWaitTime(int32_t waitTime);
    void OnPvpMathingTimer();
    void OnClick_Cancel();
    bool EscapeCloseEvent() override;
    void AutoCancel();
    void ClosePVP(bool autoCancel);
    // The match is found: the door opens, then callback enters the battle.
    void DualMatch_Start(std::function<void()> callback);
    bool IsMatching() const { return isMatching; }
    void OnDisableAfter() override;

    std::shared_ptr<qoDB::RealTimePvpSetting> setting;
    int32_t nWaitTime = 0;
    int32_t maxWaitTime = -1;
    int32_t defaultMaxTime = kDefaultMaxTime;
    DualJoinClientType dualJoinType = DualJoinClientType::None;
    bool autoCancel = false;
    bool isMatching = false;
    float doorOpenEffectWait = 1.0f;
    // The music that played before the screen opened; it plays again when the screen closes.
    CM_SOUND bgmName = CM_SOUND::BGM_Ingame_Forest;
    // One anchor per deck position; the shown unit models, their model names and the animation
    // each plays now (the models are named stand-ins).
    std::vector<engine::Ref<engine::GameObject>> charPos;
    std::vector<engine::Ref<engine::GameObject>> unitList;
    std::vector<std::string> szPathList;
    std::vector<std::string> unitAnimations;
    // The door animation (a stand-in object) and how many times it has been played.
    engine::Ref<engine::GameObject> doorOpen;
    int32_t doorOpenPlays = 0;
    // The screen's ambient sound: a looping player, enabled (and so playing) while the screen
    // waits and disabled when it hides.
    engine::Ref<qoPlaySound> sound_efxTargetSound;
    // Set by the lobby's camera move when it exists: the wait then starts when the camera arrives.
    bool waitsForCamera = false;

private:
    void ShowWaitLabel();
    engine::Routine DoorOpen(std::function<void()> callback);
};
