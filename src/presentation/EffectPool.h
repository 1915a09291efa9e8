// A scene-wide store of effect objects by action name, for reuse: a record handed out is in
// use until it is given back (Release), and the next request for the same action takes a free
// record before it makes a new object (from the category "action"). With each action's first
// pooled object the pool keeps a snapshot of its direct children (active flag, local position,
// local rotation), and a record given back has its children put back to that snapshot.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "presentation/Singleton.h"

class qoPlaySound;

class EffectPool : public engine::MonoBehaviour {
public:
    static constexpr std::string_view kSingletonName = "EffectPool";
    static EffectPool* I() { return Singleton<EffectPool>::Instance(); }

    struct IngameEffect {
        bool Use = false;
        engine::Ref<engine::GameObject> EffectObject;
        std::vector<engine::Ref<qoPlaySound>> Sounds;
        void SetSounds(bool active);
    };
    using IngameEffectPtr = std::shared_ptr<IngameEffect>;

    struct CheckEffect {
        int32_t ChildCount = 0;
        std::vector<bool> activeCheck;
        std::vector<engine::Vector3> localPosCheck;
        std::vector<engine::Quaternion> localRotCheck;
        CheckEffect() = default;
        explicit CheckEffect(const IngameEffect& record);
    };

    std::map<std::string, std::vector<IngameEffectPtr>, std::less<>> Pool;
    std::map<std::string, CheckEffect, std::less<>> CheckAction;

    // A new record with the action's object, hidden under the pool (none for an empty name or
    // a missing template).
    IngameEffectPtr AddEffect(std::string_view name);
    // addCount new records; pooled under the name (and the first one snapshotted) with isReuse.
    IngameEffectPtr AddEffectList(std::string_view name, int32_t addCount, bool isReuse);
    // A free pooled record of the action, or a new pooled one; marked in use and shown.
    IngameEffectPtr GetIngameEffect(std::string_view name, bool soundPlay);
    engine::GameObject* GetEffectObject(std::string_view name, bool soundPlay);
    // Hides the record's object, restores its children to the action's snapshot and frees it.
    void Release(const IngameEffectPtr& record, std::string_view name);
    // Empties the pool (the counts are not read).
    void AddEffect(const std::map<std::string, int32_t>& counts) { (void)counts, Clear(); }
    void Clear();
};
