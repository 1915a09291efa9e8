// The small readers and builders both ranking screens (the rankings and the hall of fame) use.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flow/Managers.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "base/SocketJSONObject.h"
#include "screens/ranking/RankingRows.h"

namespace RankingKit {

using JsonPtr = SocketJSONObject::Ptr;

inline SocketManager* Socket() {
    return Managers::IsInstance() ? Managers::I()->SocketMgr() : nullptr;
}

inline int32_t Int(const JsonPtr& o, std::string_view key, int32_t def = 0) {
    return o && o->IsObject() ? o->GetFieldInt(key, def) : def;
}

// The field, or none when absent or null.
inline JsonPtr Field(const JsonPtr& o, std::string_view key) {
    if (!o || !o->IsObject()) return nullptr;
    JsonPtr v = o->GetField(key);
    return v && !v->IsNull() ? v : nullptr;
}

// The objects of an array field (other entries skipped).
inline std::vector<JsonPtr> List(const JsonPtr& o, std::string_view key) {
    std::vector<JsonPtr> out;
    JsonPtr v = Field(o, key);
    if (!v || !v->IsArray()) return out;
    for (const auto& e : v->list())
        if (e && e->IsObject()) out.push_back(e);
    return out;
}

inline std::string Key(std::string_view key) {
    return qoLocalization::Get(std::string(key));
}

inline RankLabel Text(engine::GameObject* parent, const char* name, engine::Vector3 at, int32_t size = 18) {
    return RankLabel(engine::ui::Build::At(engine::ui::Build::Label(parent, name, "", size), at));
}

inline RankGo Obj(engine::GameObject* parent, const char* name, bool on = true) {
    engine::GameObject* g = engine::ui::Build::Child(parent, name);
    g->SetActive(on);
    return RankGo(g);
}

}  // namespace RankingKit
