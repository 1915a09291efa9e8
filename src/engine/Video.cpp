/*
 * Moves a player through Stopped, Waiting, Playing and Paused. Prepare and Play resolve the clip
 * or address into active_, and the next Update marks the player prepared and starts it if Play is
 * waiting. time_ holds the position; frame_ is derived from it when a picture is drawn. Handlers
 * run in the middle of these steps and may stop or destroy the player, so the code after them
 * checks a Ref and the state again.
 */
#include "engine/Video.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Built on first use, so a resolver can be set even during static initialisation; all players
// share it.
VideoPlayer::UrlResolver& Resolver() {
    static VideoPlayer::UrlResolver resolver;
    return resolver;
}
}  // namespace

int64_t VideoClip::frameCount() const {
    if (length <= 0.0 || frameRate <= 0.0) return 0;
    // The small addend saves a product that lands just under a whole number: 0.29 s at 100 fps
    // computes as 28.999999999999996 and still gives 29. A 0.01 s clip at 30 fps floors to 0 and
    // is raised to 1.
    return std::max<int64_t>(1, static_cast<int64_t>(std::floor(length * frameRate + 1e-9)));
}

VideoClipPtr MakeVideoClip(std::string name, double length, double frameRate) {
    return std::make_shared<const VideoClip>(VideoClip{std::move(name), length, frameRate});
}

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Behaviour(other),
      source(other.source),
      renderMode(other.renderMode),
      targetTexture(other.targetTexture),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      playbackSpeed(other.playbackSpeed),
      clip_(other.clip_),
      url_(other.url_) {}

Component* VideoPlayer::CloneTo(GameObject& target) const {
    return target.AddComponent<VideoPlayer>(*this);
}

void VideoPlayer::SetUrlResolver(UrlResolver resolver) {
    Resolver() = std::move(resolver);
}

void VideoPlayer::set_clip(VideoClipPtr value) {
    Stop();
    clip_ = std::move(value);
    active_.reset();
}

void VideoPlayer::set_url(std::string value) {
    Stop();
    url_ = std::move(value);
    active_.reset();
}

bool VideoPlayer::Resolve() {
    std::string message;
    if (source == VideoSource::VideoClip) {
        active_ = clip_;
        if (!active_) message = "VideoPlayer has no clip to play";
    } else {
        const UrlResolver& resolve = Resolver();
        active_ = resolve ? resolve(url_) : nullptr;
        if (!active_) message = "VideoPlayer cannot open the video " + url_;
    }
    if (!active_) {
        EngineLog::Write(LogType::Error, message, name());
        Ref<VideoPlayer> self(this);
        // Copied, because a handler may change errorReceived or destroy the player while the loop
        // runs.
        auto handlers = errorReceived;
        for (const auto& h : handlers) {
            if (!self) break;
            if (h) h(this, message);
        }
        return false;
    }
    return true;
}

void VideoPlayer::Prepare() {
    if (prepared_ || preparing_) return;
    if (Resolve()) preparing_ = true;
}

void VideoPlayer::Play() {
    if (state_ == State::Playing || state_ == State::Waiting) return;
    if (state_ == State::Paused && prepared_) {
        state_ = State::Playing;
        return;
    }
    if (!prepared_) {
        Ref<VideoPlayer> self(this);
        Prepare();
        // preparing_ is false here when Resolve failed, and an error handler may have destroyed
        // the player. An earlier Prepare leaves it true, so Play just joins that wait.
        if (!self || !preparing_) return;
        state_ = State::Waiting;
        return;
    }
    if (time_ >= length()) time_ = 0.0;  // played to its end before: from the start again
    state_ = State::Playing;
    Ref<VideoPlayer> self(this);
    Fire(started);
    if (self && state_ == State::Playing) DrawFrame();
}

void VideoPlayer::Pause() {
    if (state_ == State::Playing) state_ = State::Paused;
}

// active_ is kept, so length and frameCount still answer for the last resolved clip; the next Play
// resolves again.
void VideoPlayer::Stop() {
    state_ = State::Stopped;
    preparing_ = false;
    prepared_ = false;
    time_ = 0.0;
    frame_ = -1;
}

void VideoPlayer::set_time(double value) {
    time_ = std::clamp(value, 0.0, std::max(0.0, length()));
}

void VideoPlayer::set_frame(int64_t value) {
    const VideoClipPtr& c = active_ ? active_ : clip_;
    if (!c || c->frameRate <= 0.0) return;
    // At 30 fps frame 45 becomes 1.5 s; set_time limits a frame past the end to the clip's length.
    set_time(static_cast<double>(std::max<int64_t>(0, value)) / c->frameRate);
}

int64_t VideoPlayer::frameCount() const {
    const VideoClipPtr& c = active_ ? active_ : clip_;
    return c ? c->frameCount() : 0;
}

double VideoPlayer::length() const {
    const VideoClipPtr& c = active_ ? active_ : clip_;
    return c ? c->length : 0.0;
}

void VideoPlayer::Fire(std::vector<Handler>& handlers) {
    Ref<VideoPlayer> self(this);
    auto snapshot = handlers;
    for (const auto& h : snapshot) {
        if (!self) return;
        if (h) h(this);
    }
}

void VideoPlayer::DrawFrame() {
    if (!active_) return;
    const int64_t count = active_->frameCount();
    auto f = static_cast<int64_t>(std::floor(time_ * active_->frameRate + 1e-9));
    // At the very end time_ equals the length: 2 s at 30 fps gives f = 60, clamped to 59, the last
    // picture.
    frame_ = count > 0 ? std::clamp<int64_t>(f, 0, count - 1) : 0;
    if (renderMode == VideoRenderMode::RenderTexture && targetTexture)
        targetTexture->Draw(active_->name, frame_, time_, active_->length);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake && (clip_ || !url_.empty())) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

void VideoPlayer::Update() {
    Ref<VideoPlayer> self(this);
    if (preparing_) {
        preparing_ = false;
        prepared_ = true;
        Fire(prepareCompleted);
        if (!self) return;
        // A handler that called Stop and then Play leaves the state Waiting with prepared_ false;
        // that new preparation completes in the next Update.
        if (state_ == State::Waiting && prepared_) {
            state_ = State::Playing;
            Fire(started);
            if (self && state_ == State::Playing) DrawFrame();
        }
        return;
    }
    if (state_ != State::Playing || !active_) return;
    if (playbackSpeed > 0.0f) time_ += static_cast<double>(Time::unscaledDeltaTime()) * playbackSpeed;
    const double len = active_->length;
    if (len > 0.0 && time_ >= len) {
        Fire(loopPointReached);
        if (!self || state_ != State::Playing) return;
        if (isLooping) {
            // Keeps the overshoot: 2.05 s in a 2 s clip goes on at 0.05 s. A step spanning several
            // lengths fires loopPointReached once.
            time_ = std::fmod(time_, len);
        } else {
            time_ = len;
            // prepared_ stays true here, unlike after Stop, so Play can restart at once from 0.
            state_ = State::Stopped;
            DrawFrame();
            return;
        }
    }
    DrawFrame();
}

}  // namespace engine
