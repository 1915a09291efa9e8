// Small pieces of the lobby and the social screens: the timed speech balloon, the pose choice of
// the featured character's touch, a server notice in the player's language and the season
// record block of the profiles.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/ui/UILabel.h"

namespace qoDB {
class UserProfileRankInfo;
}

// A speech balloon shown for a while after its last line.
class UIBalloon : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> Label_Word;
    float xPlusPos = 2.7f, yPlusPos = 2.6f;
    int32_t showTime = 4;  // whole seconds; grows to a longer voice line, never shrinks
    int32_t remainTime = 0;
    engine::Ref<engine::Transform> target;

    // A line of a unit (unit 0: nothing); shown showTime seconds when the balloon is active.
    void SetBalLoonActive(int32_t unitId, const std::string& text, float soundLength, engine::Transform* follow);
    void StartLifeTime(int32_t seconds);
    void LifeTick();
    // With a target, stands over it (its point plus the offsets, through the world camera onto the
    // interface's), kept whole inside the screen; without one, at its own place.
    void LateUpdate() override;
    // Its box's half size, for keeping it inside the screen.
    float halfWidth = 90.0f, halfHeight = 32.0f;
};

// The featured character's pose for a voice line's animation name.
std::string_view LobbyPoseFor(std::string_view animationName);

// The season record block of the profile popups.
class Profile_SeasonInfo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::ui::UILabel> label_PrevBestRanking, label_PrevBestScore, label_CurrentBestRanking,
        label_CurrentBestScore, label_WinTotal, label_WinContinue, label_ScoreTatal, label_WinRate;
    void SetInfo(const qoDB::UserProfileRankInfo& info);
};
