#include "data/TemplateDepth.h"

namespace TemplateDepth {

namespace {

// Whether list holds an entry at level `level` or deeper, level 1 being list's own entries.
bool Reaches(const SocketJSONObject::Ptr& list, std::string_view childrenKey, int level) {
    if (!list || !list->IsArray()) return false;
    for (const auto& entry : list->list()) {
        if (!entry || !entry->IsObject()) continue;
        if (level <= 1 || Reaches(entry->GetField(childrenKey), childrenKey, level - 1)) return true;
    }
    return false;
}

}  // namespace

bool TooDeep(const SocketJSONObject::Ptr& list, std::string_view childrenKey) {
    return Reaches(list, childrenKey, kMaxTemplateDepth + 1);
}

}  // namespace TemplateDepth
