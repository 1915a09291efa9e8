/*
 * Plays named animations on numbered tracks and reports their start, completion and end to
 * handlers. The component builds a SkeletonAnimationState from its skeleton data and passes it
 * scaled frame time; the state advances the entry on each track and fires the events. Handlers may
 * call back into the state, so tracks are changed before events go out and loops run over copies.
 */
#include "engine/SkeletonAnimation.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

SkeletonDataPtr MakeSkeletonData(std::string name, std::vector<SkeletonData::Animation> animations) {
    return std::make_shared<const SkeletonData>(SkeletonData{std::move(name), std::move(animations)});
}

// With length 2 and trackTime 5, a loop gives 1 and a non-looping entry gives 2. The zero-length
// check comes first because fmod by zero yields NaN.
float TrackEntry::animationTime() const {
    if (animationEnd <= 0.0f) return 0.0f;
    if (loop) return std::fmod(trackTime, animationEnd);
    return trackTime < animationEnd ? trackTime : animationEnd;
}

void SkeletonAnimationState::SetMix(std::string_view fromName, std::string_view toName, float duration) {
    mixes_[{std::string(fromName), std::string(toName)}] = duration;
}

// The pair is ordered: a mix set from walk to run does not apply from run to walk, which falls
// back to defaultMix.
float SkeletonAnimationState::GetMix(std::string_view fromName, std::string_view toName) const {
    auto it = mixes_.find({std::string(fromName), std::string(toName)});
    return it == mixes_.end() ? defaultMix : it->second;
}

TrackEntryPtr SkeletonAnimationState::SetAnimation(int32_t trackIndex, std::string_view animationName, bool loop) {
    // Looked up before anything changes, so a failed call leaves the track playing what it had.
    const SkeletonData::Animation* animation = data_ ? data_->FindAnimation(animationName) : nullptr;
    if (!animation || trackIndex < 0) {
        EngineLog::Write(LogType::Error, "Animation not found: " + std::string(animationName),
                         data_ ? data_->name : std::string());
        return nullptr;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->trackIndex = trackIndex;
    entry->animationName = animation->name;
    entry->animationEnd = animation->duration;
    entry->loop = loop;
    if (static_cast<size_t>(trackIndex) >= tracks_.size())
        tracks_.resize(static_cast<size_t>(trackIndex) + 1);
    TrackEntryPtr previous = tracks_[static_cast<size_t>(trackIndex)];
    // Stored before the old entry's End is fired, so a handler calling GetCurrent already sees the
    // new entry. End of the old entry comes before Start of the new one.
    tracks_[static_cast<size_t>(trackIndex)] = entry;
    if (previous) {
        entry->mixDuration = GetMix(previous->animationName, entry->animationName);
        if (entry->mixDuration > 0.0f) entry->mixingFrom = previous;
        EndEntry(previous);
    }
    // Entries have no Start list of their own, so Fire gets an empty one.
    std::vector<TrackEntry::Handler> none;
    Fire(Start, none, entry.get());
    return entry;
}

TrackEntryPtr SkeletonAnimationState::GetCurrent(int32_t trackIndex) const {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(trackIndex)];
}

void SkeletonAnimationState::ClearTrack(int32_t trackIndex) {
    if (trackIndex < 0 || static_cast<size_t>(trackIndex) >= tracks_.size()) return;
    // The slot is emptied before End fires, so handlers find the track clear. The slot itself
    // stays, and tracks_ does not shrink.
    TrackEntryPtr entry = std::move(tracks_[static_cast<size_t>(trackIndex)]);
    tracks_[static_cast<size_t>(trackIndex)].reset();
    if (entry) EndEntry(entry);
}

void SkeletonAnimationState::ClearTracks() {
    for (size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int32_t>(i));
}

void SkeletonAnimationState::EndEntry(const TrackEntryPtr& entry) {
    // Keeps End to a single report per entry.
    if (entry->ended) return;
    entry->ended = true;
    Fire(End, entry->End, entry.get());
}

void SkeletonAnimationState::Fire(std::vector<TrackEntry::Handler>& stateHandlers,
                          std::vector<TrackEntry::Handler>& entryHandlers, TrackEntry* entry) {
    // Snapshots: a handler may add handlers or set another animation.
    auto own = entryHandlers;
    for (const auto& h : own)
        if (h) h(entry);
    // Copied after the entry's own handlers have run, so a state handler that one of them adds
    // still hears this event.
    auto all = stateHandlers;
    for (const auto& h : all)
        if (h) h(entry);
}

void SkeletonAnimationState::Update(float delta) {
    const float d = delta * timeScale;
    // An entry that a handler sets during this pass is not in the copy and first advances on the
    // next Update. One that was replaced or cleared is still in it, and the ended check skips it.
    const auto snapshot = tracks_;
    for (const TrackEntryPtr& entry : snapshot) {
        if (!entry || entry->ended) continue;
        if (entry->mixingFrom) {
            // Mix time follows the state's timeScale but not the entry's, so slowing an entry
            // doesn't lengthen its fade.
            entry->mixTime += d;
            if (entry->mixTime >= entry->mixDuration) entry->mixingFrom.reset();
        }
        const float before = entry->trackTime;
        entry->trackTime += d * entry->timeScale;
        const float end = entry->animationEnd;
        bool complete;
        // Zero length is handled first to avoid dividing by zero: a loop then completes on every
        // update, otherwise once. For a loop of length 2, going from 1.9 to 2.1 raises the floor
        // from 0 to 1 and completes; going from 1.9 to 6.1 still reports once. A non-looping entry
        // completes only on the step that crosses the end, though its trackTime keeps growing.
        if (end <= 0.0f)
            complete = entry->loop || entry->completeCount == 0;
        else if (entry->loop)
            complete = std::floor(entry->trackTime / end) > std::floor(before / end);
        else
            complete = before < end && entry->trackTime >= end;
        if (complete) {
            ++entry->completeCount;
            Fire(Complete, entry->Complete, entry.get());
        }
    }
}

// state_ is left out, so the copy has no tracks, mixes or handlers until Initialize makes its own
// state.
SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : Behaviour(other),
      AnimationName(other.AnimationName),
      loop(other.loop),
      timeScale(other.timeScale),
      data_(other.data_) {}

Component* SkeletonAnimation::CloneTo(GameObject& target) const {
    return target.AddComponent<SkeletonAnimation>(*this);
}

void SkeletonAnimation::set_skeletonData(SkeletonDataPtr data) {
    data_ = std::move(data);
    Initialize();
}

// Discards the old state with its handlers and mixes, so pointers taken from state() earlier must
// not be used afterwards. Without data the state stays null.
void SkeletonAnimation::Initialize() {
    state_.reset();
    if (!data_) return;
    state_ = std::make_unique<SkeletonAnimationState>(data_);
    if (!AnimationName.empty()) state_->SetAnimation(0, AnimationName, loop);
}

void SkeletonAnimation::Awake() {
    // Data set before Awake has already built the state; building it again would lose handlers
    // added since.
    if (!state_) Initialize();
}

void SkeletonAnimation::Update() {
    // The scales multiply: a 0.02 second frame with component scale 2 and state scale 0.5 advances
    // an entry of scale 1 by 0.02.
    if (state_) state_->Update(Time::deltaTime() * timeScale);
}

}  // namespace engine
