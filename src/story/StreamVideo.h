// The intro video of the start-up road: the player on the UI root's video object
// ("VideoObj/Texture") with its skip button ("VideoObj/SkipBtn"). The story engine's other
// videos come with the story work; this is what the start-loading road, the title and the
// first-tutorial start ask of it.
//
// - Prepared on a clip by name (the meta server's reply prepares "Title.mp4"); the first time
//   it is ready it opens the start-loading screen.
// - Skipped during the start-loading road: closes the start-loading screen and changes to the
//   scene "Title", unless the first tutorial follows.
// - At its end: the end callback runs, the title screen opens, the UI touch camera is enabled
//   and the video object is hidden.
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
class GameObject;
class VideoPlayer;
struct VideoClip;
}  // namespace engine

class StreamVideo : public engine::MonoBehaviour {
public:
    // How long the built-in clips run; the device plays the real files.
    static constexpr double kIntroSeconds = 60.0;

    engine::Ref<engine::VideoPlayer> videoPlayer;
    engine::Ref<engine::GameObject> skipButton;
    std::function<void()> endCallBack;  // run once at the end
    bool reachEnd = false;
    // Played again outside the start-up road (the options screen): its end or the skip button
    // runs the end callback and closes the player, opening nothing else.
    bool replay = false;
    // The frame the next play starts from.
    int32_t StartFrame = 0;
    // Set by the first close or skip of a playback (cleared when a video is prepared): a later
    // press of the same playback does nothing.
    bool isClick = false;

    // The player on the UI root's video object; nullptr without a UI root or video object.
    static StreamVideo* Get();

    // The start-up screens the video opens and closes, which the start-up road sets.
    struct Screens {
        std::function<bool()> loadActive;           // UILoad.GetActive
        std::function<void(bool on)> setLoadActive;  // UILoad.SetActive
        std::function<void()> openTitle;            // UITitle.SetActive(true)
    };
    static Screens& screens();

    void SetReady(std::string_view fileName);
    bool IsReady() const;
    bool IsPlay() const;
    // Shows the video object and plays the prepared clip.
    void Play();
    // Plays the prepared clip.
    void LoadingVideo_AfterReady();
    // The intro's start on the title step: Play, said in the log.
    void DirectPlay_AfterReady();
    void SkipBtn(bool on);
    void OnClick_Skip();
    // Clears the clip and hides the video object (CFunc.VideoPlayCloseV).
    void SetVideoOff();
    // The callback run once at the video's end (or skip).
    void SetEndCallBack(std::function<void()> callback) { endCallBack = std::move(callback); }

    void Awake() override;

private:
    void OnPrepared();
    void OnEnd();
    bool openedLoad_ = false;
};

// A video box inside a popup: a looping, silent clip that starts from its start time once the
// player has prepared it.
class StreamVideoBox : public engine::MonoBehaviour {
public:
    engine::Ref<engine::VideoPlayer> videoPlayer;
    int32_t StartFrame = 0;
    bool playing = false;

    // Plays the clip on the player (the box's own player when none is given).
    void SetStart(std::shared_ptr<const engine::VideoClip> clip, engine::VideoPlayer* player = nullptr);
    void PrepareStop();

private:
    engine::Routine PlayVideo(std::shared_ptr<const engine::VideoClip> clip);
    engine::Coroutine playback_;
};

namespace CFunc {
// Shows the main video object and plays the clip from the start frame, without the skip button;
// its end runs the video's end action and closes it. false without the main video.
bool SetVideoOpen(std::string_view fileName, int32_t startTime);
}  // namespace CFunc

// Sets the hooks of the start-loading road, the title and the first-tutorial start that reach
// the video, and the resolver of the built-in clips.
void RegisterIntroVideo();
