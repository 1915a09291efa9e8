// The two videos beside the intro: the sub video on the UI root (the summon's "Gacha.mp4") and
// the battle background's video, which a card skill plays when the tutorial asks for it.
//
// - The sub video waits prepared on its first frame below the popups (sorting layer "Default",
//   depth 0) and plays above them (sorting layer "UIPopupUpUP", depth 9000); its end runs the
//   delegate the opener gave, at every end.
// - The battle video plays its authored clip once from the start time; while it plays the
//   scene music stays paused and CFunc::ScreenState.IsBattleVideoPlay is set. Its end or its
//   skip button hides it and clears the flag.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
class VideoPlayer;
struct VideoClip;
namespace ui {
class UIPanel;
}
}  // namespace engine

class StreamBattleVideo : public engine::MonoBehaviour {
public:
    // The authored clip's name and length (the device ships the real clip).
    static constexpr std::string_view kClipName = "BattleSkillVideo";
    static constexpr double kClipSeconds = 4.0;

    int32_t StartFrame = 0;
    std::shared_ptr<const engine::VideoClip> videoToPlay;
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::AudioSource> audioSource;

    void SetStart();
    // The skip button.
    void OnClickBtn();
    bool Playing() const;

    void Awake() override;

private:
    engine::Routine PlayVideo();
    void EndReached();
    void CheckOver();
    engine::Coroutine playback_;
    bool running_ = false;
};

// The sub video's player, on the UI root's object "SubVideo" (made when first asked for).
class StreamSubVideo : public engine::MonoBehaviour {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::ui::UIPanel> panel;
    std::function<void()> OnReachEnd;  // run at every end of the video
    bool isReady = false;

    // Prepares the url, looping, and holds it on its first frame (isReady once there).
    void SetReady(const std::string& url);
    // Plays the prepared video.
    void DirectPlay_AfterReady();
    // Plays the url once, as soon as it is prepared.
    void SetStart(const std::string& url);
    // Clears the clip and hides the sub video.
    void OnCloseV();
    // Puts the sub video below (false) or above (true) the popups.
    void SetAbovePopups(bool above);

    void Awake() override;

private:
    engine::Routine ReadyVideo();
    engine::Routine PlayWhenPrepared();
    void StopRoutine();
    engine::Coroutine routine_;
};

namespace StoryVideo {

// The sub video; nullptr without a UI root.
StreamSubVideo* SubVideo();
// Prepares the file (under the streaming assets) looped and held on its first frame, below popups.
void SetSubVideoReady(std::string_view fileName);
bool IsSubVideoReady();
// Plays what SetSubVideoReady prepared, above popups; onEnd runs at its end.
void SetSubVideoOpen(std::string_view fileName, std::function<void()> onEnd);
// Points the player at the file and plays it once, above popups, as soon as it is prepared.
void SetSubVidoReadyAndOpen(std::string_view fileName, std::function<void()> onEnd);
// Clears the clip and hides the sub video.
void SetSubVideoStop();

// The battle background's video (its object is made under the battle background when first
// asked for); nullptr outside a battle scene.
StreamBattleVideo* BattleVideo();
// Shows the battle background's video and plays it from the start time. Outside a battle
// scene nothing plays and IsBattleVideoPlay is cleared, so a card skill waiting on it goes on.
void SetBattleVideoOpen(int32_t startFrame);

}  // namespace StoryVideo
