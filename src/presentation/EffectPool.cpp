/*
 * Hands out effect objects and takes them back by flipping a record's Use flag; the record stays
 * in its Pool list meanwhile, so a request is a scan for a free one. When none is free,
 * GetIngameEffect goes through AddEffectList to AddEffect, which loads the object and hides it.
 * Release relies on the CheckAction snapshot that AddEffectList stored by action name, so it must
 * be given the name the record was requested with.
 */
#include "presentation/EffectPool.h"

#include "sound/qoPlaySound.h"
#include "data/ResourceLoader.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"

void EffectPool::IngameEffect::SetSounds(bool active) {
    for (auto& s : Sounds)
        if (qoPlaySound* p = s.get()) p->set_enabled(active);
}

// The three vectors run parallel to the child index, with ChildCount entries each; a record
// without an object leaves them empty. activeSelf is the child's own flag, so the root being
// hidden already does not affect it.
EffectPool::CheckEffect::CheckEffect(const IngameEffect& record) {
    engine::GameObject* obj = record.EffectObject.get();
    if (!obj) return;
    engine::Transform* t = obj->transform();
    ChildCount = t->childCount();
    for (int32_t i = 0; i < ChildCount; ++i) {
        engine::Transform* c = t->GetChild(i);
        activeCheck.push_back(c->gameObject()->activeSelf());
        localPosCheck.push_back(c->localPosition());
        localRotCheck.push_back(c->localRotation());
    }
}

EffectPool::IngameEffectPtr EffectPool::AddEffect(std::string_view name) {
    if (name.empty()) {
        Debug::LogError("[AddEffect] action name is null actionName : " + std::string(name));
        return nullptr;
    }
    engine::GameObject* obj = ResourceLoader::LoadInst("action", name);
    if (!obj) return nullptr;
    obj->transform()->SetParent(transform(), false);
    obj->SetActive(false);
    auto record = std::make_shared<IngameEffect>();
    record->EffectObject = obj;
    for (qoPlaySound* s : obj->GetComponentsInChildren<qoPlaySound>(true)) record->Sounds.emplace_back(s);
    return record;
}

// Without isReuse one record is made whatever addCount says, and it stays outside Pool. With
// isReuse the result is that of the last attempt: addCount 3 returns the third record, and the
// first two are reached only through Pool.
EffectPool::IngameEffectPtr EffectPool::AddEffectList(std::string_view name, int32_t addCount, bool isReuse) {
    if (addCount < 1) return nullptr;
    if (!isReuse) return AddEffect(name);
    auto& list = Pool[std::string(name)];
    IngameEffectPtr last;
    for (int32_t i = 0; i < addCount; ++i) {
        last = AddEffect(name);
        if (!last) continue;
        // Taken before GetIngameEffect shows the object, so no play has moved or toggled the
        // children yet.
        if (CheckAction.find(name) == CheckAction.end())
            CheckAction.emplace(std::string(name), CheckEffect(*last));
        list.push_back(last);
    }
    return last;
}

EffectPool::IngameEffectPtr EffectPool::GetIngameEffect(std::string_view name, bool soundPlay) {
    IngameEffectPtr record;
    if (auto it = Pool.find(name); it != Pool.end()) {
        for (const IngameEffectPtr& r : it->second)
            if (!r->Use && r->EffectObject) {
                record = r;
                break;
            }
    }
    if (!record) record = AddEffectList(name, 1, true);
    if (!record) return nullptr;
    record->Use = true;
    // Set before the object is shown, so that with soundPlay false the sound components are
    // already disabled when it becomes active.
    record->SetSounds(soundPlay);
    if (engine::GameObject* obj = record->EffectObject.get()) obj->SetActive(true);
    return record;
}

engine::GameObject* EffectPool::GetEffectObject(std::string_view name, bool soundPlay) {
    IngameEffectPtr r = GetIngameEffect(name, soundPlay);
    return r ? r->EffectObject.get() : nullptr;
}

void EffectPool::Release(const IngameEffectPtr& record, std::string_view name) {
    if (!record) return;
    record->Use = false;
    engine::GameObject* obj = record->EffectObject.get();
    if (!obj) return;
    obj->SetActive(false);
    obj->transform()->SetParent(transform(), false);
    auto it = CheckAction.find(name);
    if (it == CheckAction.end()) return;
    const CheckEffect& snap = it->second;
    engine::Transform* t = obj->transform();
    // Children are matched by index, so their order must not change during a play. With 3 in the
    // snapshot and 5 now, children 0 to 2 are restored and the two added ones are left alone.
    for (int32_t i = 0; i < snap.ChildCount && i < t->childCount(); ++i) {
        engine::Transform* c = t->GetChild(i);
        const auto k = static_cast<size_t>(i);
        c->gameObject()->SetActive(snap.activeCheck[k]);
        c->set_localPosition(snap.localPosCheck[k]);
        c->set_localRotation(snap.localRotCheck[k]);
    }
}

// Destroys objects still in use as well; a record held by a caller outlives its object. Dropping
// the snapshots makes the next pooled object of each name supply a new one.
void EffectPool::Clear() {
    for (auto& [name, list] : Pool) {
        for (const IngameEffectPtr& r : list)
            if (engine::GameObject* obj = r->EffectObject.get()) engine::Object::Destroy(obj);
        list.clear();
    }
    Pool.clear();
    CheckAction.clear();
}
