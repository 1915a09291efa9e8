// Legacy animation clips played by name: a clip has a length, a wrap mode and named events at
// clip times; an Animation component plays one clip at a time with a speed (−1 plays it
// backwards from its end). Each frame the clip time advances by the scaled frame time times
// the speed, and every event whose time the clip passed in that step (in the direction of
// play, the end point included) is sent by name to the object's behaviours (SendMessage,
// no receiver needed), with its text, float or int argument when it has one. Once stops at
// the end and rewinds; ClampForever holds the end; Loop starts over and fires the events of
// the new pass too; PingPong turns round at each end.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/NamedCalls.h"

namespace engine {

enum class WrapMode : int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    CallArg argument;
};

struct AnimationClip {
    std::string name;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<AnimationEvent> events;
};

using AnimationClipPtr = std::shared_ptr<AnimationClip>;

struct AnimationState {
    AnimationClipPtr clip;
    float time = 0.0f;
    float speed = 1.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;
    float length() const { return clip ? clip->length : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
};

class Animation final : public Behaviour {
public:
    Animation() = default;
    Animation(const Animation& other);
    Component* CloneTo(GameObject& target) const override;

    WrapMode wrapMode = WrapMode::Default;
    bool playAutomatically = false;
    std::string defaultClip;

    void AddClip(AnimationClipPtr clip);
    AnimationClipPtr GetClip(std::string_view name) const;
    // The names of the clips, in name order.
    std::vector<std::string> ClipNames() const;
    // The state of a clip (nullptr for an unknown name).
    AnimationState* operator[](std::string_view name);
    // Starts the clip from its start (from its end when its speed is negative); false when unknown.
    bool Play(std::string_view name);
    bool Play();
    void Stop();
    bool isPlaying() const { return current_ != nullptr; }
    bool IsPlaying(std::string_view name) const;
    const std::string& currentClip() const;

    void Start() override;
    void Update() override;
    void Step(float dt);

private:
    void Fire(float from, float to, bool forward);

    std::map<std::string, AnimationState, std::less<>> states_;
    AnimationState* current_ = nullptr;
    std::string currentName_;
};

// The animation of go (added when it has none) given clips that play once, each of its length in
// seconds: how a scene object here carries the named clips its asset would hold.
Animation* OnceClips(GameObject& go, std::initializer_list<std::pair<const char*, float>> clips);

}  // namespace engine
