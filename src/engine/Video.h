// Video playback as a model: clips with a length and a frame rate, and a player that
// prepares a clip, plays it with the engine clock in real time (the game's time scale does
// not slow it, as with audio), draws each frame into its target render texture and reports
// its steps through events. Nothing is decoded or shown.
//
// Steps of a player, each reported once per occurrence, from its Update:
// - Prepare (or Play of an unprepared player): the clip is ready on the next frame;
//   prepareCompleted runs then. A player with no clip, or whose address names no known
//   clip, reports errorReceived (logged) and stays unprepared.
// - Play: playing starts on the frame the clip is ready (at once when prepared); started
//   runs on that frame, which draws the first picture.
// - Each frame while playing: time advances by the unscaled frame time × playbackSpeed and
//   the frame at that time is drawn. On reaching the clip's end, loopPointReached runs;
//   a looping player starts over, any other stops on its last frame.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/RenderTexture.h"

namespace engine {

struct VideoClip {
    std::string name;
    double length = 0.0;      // seconds
    double frameRate = 30.0;  // frames per second
    // Frames in the clip (at least 1 for a clip with a length).
    int64_t frameCount() const;
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

VideoClipPtr MakeVideoClip(std::string name, double length, double frameRate = 30.0);

enum class VideoSource : int32_t { VideoClip = 0, Url = 1 };
enum class VideoRenderMode : int32_t {
    CameraFarPlane = 0,
    CameraNearPlane = 1,
    RenderTexture = 2,
    MaterialOverride = 3,
    APIOnly = 4
};

class VideoPlayer final : public Behaviour {
public:
    using Handler = std::function<void(VideoPlayer* source)>;
    using ErrorHandler = std::function<void(VideoPlayer* source, const std::string& message)>;

    VideoPlayer() = default;
    // A copy keeps the settings and the clip, not the play state or the handlers.
    VideoPlayer(const VideoPlayer& other);
    Component* CloneTo(GameObject& target) const override;

    VideoSource source = VideoSource::VideoClip;
    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
    RenderTexturePtr targetTexture;
    bool playOnAwake = true;
    bool isLooping = false;
    // 0 or less holds the picture.
    float playbackSpeed = 1.0f;

    // Setting the clip or the address stops the player and forgets its preparation.
    const VideoClipPtr& clip() const { return clip_; }
    void set_clip(VideoClipPtr value);
    const std::string& url() const { return url_; }
    void set_url(std::string value);

    // How an address becomes a clip (set by the data pipeline); unset, no address resolves.
    using UrlResolver = std::function<VideoClipPtr(std::string_view url)>;
    static void SetUrlResolver(UrlResolver resolver);

    void Prepare();
    void Play();
    // Keeps the place; Play goes on from it.
    void Pause();
    // Stops, rewinds to frame 0 and forgets the preparation.
    void Stop();

    bool isPrepared() const { return prepared_; }
    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }

    double time() const { return time_; }
    // Moves the place (clamped to the clip); drawn on the next frame.
    void set_time(double value);
    // The frame at the place; −1 before the first picture.
    int64_t frame() const { return frame_; }
    void set_frame(int64_t value);
    int64_t frameCount() const;
    double length() const;
    // The clip that plays (the clip, or the one the address names once prepared).
    const VideoClipPtr& playingClip() const { return active_; }

    std::vector<Handler> prepareCompleted;
    std::vector<Handler> started;
    std::vector<Handler> loopPointReached;
    std::vector<ErrorHandler> errorReceived;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    enum class State { Stopped, Waiting, Playing, Paused };

    bool Resolve();
    void Fire(std::vector<Handler>& handlers);
    void DrawFrame();

    VideoClipPtr clip_;
    std::string url_;
    VideoClipPtr active_;
    State state_ = State::Stopped;
    bool preparing_ = false;
    bool prepared_ = false;
    double time_ = 0.0;
    int64_t frame_ = -1;
};

}  // namespace engine
