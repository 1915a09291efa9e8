// Skeletal 2D animation as a model. Skeleton data lists the named animations of a figure
// with their lengths; a SkeletonAnimation component plays them through its SkeletonAnimationState,
// which keeps one entry per track and advances with the scaled frame time.
//
// SetAnimation puts an animation on a track at once, looping or not; the entry it replaces
// fades out over the mix duration (SetMix for the pair, else defaultMix). Completion: a
// looping entry reports Complete each frame its time passes a multiple of the animation's
// length, a non-looping one once, on the frame it reaches the end (it then holds its last
// pose). An entry reports End when it is replaced or its track is cleared. Handlers of the
// state hear every entry; handlers of an entry only that entry.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"

namespace engine {

struct SkeletonData {
    struct Animation {
        std::string name;
        float duration = 0.0f;  // seconds
    };
    std::string name;
    std::vector<Animation> animations;

    const Animation* FindAnimation(std::string_view animationName) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

SkeletonDataPtr MakeSkeletonData(std::string name, std::vector<SkeletonData::Animation> animations);

class TrackEntry {
public:
    using Handler = std::function<void(TrackEntry* entry)>;

    int32_t trackIndex = 0;
    std::string animationName;
    float animationEnd = 0.0f;  // the animation's length
    bool loop = false;
    float timeScale = 1.0f;
    float mixDuration = 0.0f;
    float mixTime = 0.0f;
    // Seconds the entry has played.
    float trackTime = 0.0f;
    // The entry it fades out, while the mix runs.
    std::shared_ptr<TrackEntry> mixingFrom;

    // Times Complete was reported.
    int32_t completeCount = 0;
    bool ended = false;

    // The place in the animation (wrapping for a loop, held at the end otherwise).
    float animationTime() const;
    bool IsComplete() const { return trackTime >= animationEnd; }

    std::vector<Handler> Complete;
    std::vector<Handler> End;
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(SkeletonDataPtr data) : data_(std::move(data)) {}

    const SkeletonDataPtr& Data() const { return data_; }
    float timeScale = 1.0f;
    float defaultMix = 0.0f;

    // The mix duration from one animation to another.
    void SetMix(std::string_view fromName, std::string_view toName, float duration);
    float GetMix(std::string_view fromName, std::string_view toName) const;

    // The new entry, or nullptr (and an error line) for a name the skeleton lacks or a
    // negative track.
    TrackEntryPtr SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop);
    // The entry playing on the track, or nullptr.
    TrackEntryPtr GetCurrent(int32_t trackIndex) const;
    void ClearTrack(int32_t trackIndex);
    void ClearTracks();

    // Advances every track by delta seconds (times timeScale) and reports completions.
    void Update(float delta);

    std::vector<TrackEntry::Handler> Start;
    std::vector<TrackEntry::Handler> Complete;
    std::vector<TrackEntry::Handler> End;

private:
    void Fire(std::vector<TrackEntry::Handler>& stateHandlers,
              std::vector<TrackEntry::Handler>& entryHandlers, TrackEntry* entry);
    void EndEntry(const TrackEntryPtr& entry);

    SkeletonDataPtr data_;
    std::vector<TrackEntryPtr> tracks_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
};

class SkeletonAnimation : public Behaviour {
public:
    SkeletonAnimation() = default;
    // A copy plays the same figure from the start.
    SkeletonAnimation(const SkeletonAnimation& other);
    Component* CloneTo(GameObject& target) const override;

    // The figure; setting it makes a fresh state.
    const SkeletonDataPtr& skeletonData() const { return data_; }
    void set_skeletonData(SkeletonDataPtr data);
    // The animation set on track 0 when the state is made, and whether it loops.
    std::string AnimationName;
    bool loop = false;
    float timeScale = 1.0f;

    // nullptr while there is no skeleton data.
    SkeletonAnimationState* state() const { return state_.get(); }

    void Awake() override;
    void Update() override;

private:
    void Initialize();

    SkeletonDataPtr data_;
    std::unique_ptr<SkeletonAnimationState> state_;
};

}  // namespace engine
