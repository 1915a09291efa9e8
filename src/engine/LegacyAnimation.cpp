/*
 * Plays one named clip at a time and sends the events its time passes. Play picks a state from the
 * map and makes it current; Update then drives Step, which moves the time, applies the wrap mode
 * at either end and has Fire send the events in between. Event handlers run inside Step and may
 * stop or switch the clip, so Step checks the current state again before it changes anything after
 * a boundary.
 */
#include "engine/LegacyAnimation.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace engine {

// Clips are added afresh, not copied as states: the copy starts stopped, with each clip at time 0
// and speed 1. The current pointer is left out because it points into the other object's map.
Animation::Animation(const Animation& other)
    : Behaviour(other),
      wrapMode(other.wrapMode),
      playAutomatically(other.playAutomatically),
      defaultClip(other.defaultClip) {
    for (const auto& [name, state] : other.states_) AddClip(state.clip);
}

Component* Animation::CloneTo(GameObject& target) const {
    return target.AddComponent<Animation>(*this);
}

std::vector<std::string> Animation::ClipNames() const {
    std::vector<std::string> out;
    for (const auto& [name, state] : states_) out.push_back(name);
    return out;
}

void Animation::AddClip(AnimationClipPtr clip) {
    if (!clip) return;
    AnimationState state;
    state.clip = clip;
    state.wrapMode = clip->wrapMode;
    // The pointer is looked up again by name after the map changes, so adding another clip doesn't
    // interrupt the one playing.
    current_ = nullptr;
    states_[clip->name] = state;
    if (!currentName_.empty()) current_ = &states_[currentName_];
}

AnimationClipPtr Animation::GetClip(std::string_view name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : it->second.clip;
}

AnimationState* Animation::operator[](std::string_view name) {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : &it->second;
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = (*this)[name];
    if (!s) return false;
    // The clip left behind keeps its time; Play sets the time anew whenever a clip starts.
    if (current_ && current_ != s) current_->enabled = false;
    // With speed -1 a 2-second clip starts at time 2 and runs down to 0.
    s->time = s->speed < 0.0f ? s->length() : 0.0f;
    s->enabled = true;
    current_ = s;
    currentName_ = std::string(name);
    // An event at the very start of a forward play fires on its first step.
    return true;
}

bool Animation::Play() {
    return !defaultClip.empty() && Play(defaultClip);
}

void Animation::Stop() {
    if (current_) {
        current_->enabled = false;
        current_->time = 0.0f;
    }
    current_ = nullptr;
    currentName_.clear();
}

bool Animation::IsPlaying(std::string_view name) const {
    return current_ && currentName_ == name;
}

const std::string& Animation::currentClip() const {
    return currentName_;
}

void Animation::Start() {
    if (playAutomatically) Play();
}

void Animation::Update() {
    Step(Time::deltaTime());
}

void Animation::Fire(float from, float to, bool forward) {
    if (!current_ || !current_->clip) return;
    const AnimationClipPtr clip = current_->clip;  // a handler may replace the clip
    for (const AnimationEvent& e : clip->events) {
        // The start of the range is excluded and its end included, so steps 0.4 to 0.5 and 0.5 to
        // 0.6 send an event at 0.5 once. The extra test lets in an event lying exactly where a
        // pass begins.
        bool hit = forward
                       ? (e.time > from || (from == 0.0f && e.time == 0.0f)) && e.time <= to
                       : (e.time < from || (from == clip->length && e.time == clip->length)) && e.time >= to;
        if (!hit) continue;
        // Checked before each event, because an earlier handler may have deactivated the object;
        // the remaining events are then dropped.
        if (!gameObject() || !gameObject()->activeInHierarchy()) return;
        gameObject()->SendMessage(e.functionName, e.argument, SendMessageOptions::DontRequireReceiver);
    }
}

void Animation::Step(float dt) {
    if (!current_) return;
    AnimationState* s = current_;
    const float len = s->length();
    const float speed = s->speed;
    // A clip's own mode wins; the component's mode applies only where the clip has Default.
    WrapMode mode = s->wrapMode == WrapMode::Default ? wrapMode : s->wrapMode;
    float from = s->time;
    float to = from + dt * speed;
    bool forward = speed >= 0.0f;
    // Handled apart because the fmod calls below need a length above zero.
    if (len <= 0.0f) {
        Fire(from, to, forward);
        if (mode != WrapMode::Loop && mode != WrapMode::ClampForever) Stop();
        return;
    }
    if (forward && to >= len) {
        Fire(from, len, true);
        // A handler stopped this clip or started another, so the old step must not rewind or stop
        // what is current now.
        if (current_ != s) return;
        if (mode == WrapMode::Loop) {
            // With length 2 and a step from 1.9 to 2.3, the first call covers 1.9 to 2 and this
            // one 0 to 0.3.
            float rest = std::fmod(to - len, len);
            s->time = rest;
            Fire(0.0f, rest, true);
        } else if (mode == WrapMode::PingPong) {
            // The overshoot is folded back from the end: reaching 2.3 of 2 gives time 1.7, now
            // running backwards.
            s->time = len - std::fmod(to - len, len);
            s->speed = -speed;
        } else if (mode == WrapMode::ClampForever) {
            // The clip stays current, and later steps send nothing because their range is empty.
            s->time = len;
        } else {
            Stop();
        }
        return;
    }
    if (!forward && to <= 0.0f) {
        Fire(from, 0.0f, false);
        if (current_ != s) return;
        if (mode == WrapMode::Loop) {
            float rest = len - std::fmod(-to, len);
            s->time = rest;
            Fire(len, rest, false);
        } else if (mode == WrapMode::PingPong) {
            s->time = std::fmod(-to, len);
            s->speed = -speed;
        } else if (mode == WrapMode::ClampForever) {
            s->time = 0.0f;
        } else {
            Stop();
        }
        return;
    }
    s->time = to;
    Fire(from, to, forward);
}

Animation* OnceClips(GameObject& go, std::initializer_list<std::pair<const char*, float>> clips) {
    auto* anim = go.GetComponent<Animation>();
    if (!anim) anim = go.AddComponent<Animation>();
    for (const auto& [name, length] : clips) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = length;
        // Must be set before AddClip, which copies the mode into the state.
        clip->wrapMode = WrapMode::Once;
        anim->AddClip(clip);
    }
    return anim;
}

}  // namespace engine
