/*
 * Logs file lists and orders scene objects by name, either as text or as numbers. Both sorts work
 * in place and are stable, so objects that compare equal keep their order. The numeric compare and
 * the numeric sort share NameNumber, so they agree on which names count as numbers.
 */
#include "devtools/CustomUtil.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "diagnostics/Debug.h"
#include "engine/DataPaths.h"
#include "engine/GameObject.h"

namespace {

// The whole name must be the number: "007" gives 7, while "12a", an empty name, a null object and
// a value beyond 32 bits give none.
std::optional<int32_t> NameNumber(const engine::GameObject* o) {
    if (!o) return std::nullopt;
    std::string_view s = o->name();
    // from_chars takes a minus sign but no plus sign, so a leading plus is cut off first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    int32_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty()) return std::nullopt;
    return v;
}

}  // namespace

void CustomUtil::PrintFileList(std::string_view path, const std::vector<std::string>& fileNames) {
    Debug::Log("Path: " + engine::DataPaths::dataPath().string() + "/" + std::string(path), DLogType::Log);
    for (const auto& name : fileNames) Debug::Log(name, DLogType::Log);
}

// A null object compares as empty text, so it sorts before any named one.
int CustomUtil::CompareName(const engine::GameObject* a, const engine::GameObject* b) {
    std::string_view x = a ? std::string_view(a->name()) : std::string_view();
    std::string_view y = b ? std::string_view(b->name()) : std::string_view();
    int c = x.compare(y);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int CustomUtil::CompareNameIndex(const engine::GameObject* a, const engine::GameObject* b) {
    auto x = NameNumber(a);
    auto y = NameNumber(b);
    if (!x || !y) return 0;
    return *x < *y ? -1 : *x > *y ? 1 : 0;
}

std::vector<engine::GameObject*>& CustomUtil::SortByName(std::vector<engine::GameObject*>& objects) {
    std::stable_sort(objects.begin(), objects.end(),
                     [](auto* a, auto* b) { return CompareName(a, b) < 0; });
    return objects;
}

std::vector<engine::GameObject*>& CustomUtil::SortByNameIndex(std::vector<engine::GameObject*>& objects) {
    // "Not a number" answers equal to everything, which is no strict weak order; sort
    // the numbered names among themselves and keep the others where they stand.
    std::vector<size_t> slots;
    std::vector<engine::GameObject*> numbered;
    for (size_t i = 0; i < objects.size(); ++i)
        if (NameNumber(objects[i])) {
            slots.push_back(i);
            numbered.push_back(objects[i]);
        }
    std::stable_sort(numbered.begin(), numbered.end(),
                     [](auto* a, auto* b) { return CompareNameIndex(a, b) < 0; });
    // The sorted numbers go back into the places numbers came from: "10", "a", "2" has slots 0 and
    // 2 and becomes "2", "a", "10".
    for (size_t k = 0; k < slots.size(); ++k) objects[slots[k]] = numbered[k];
    return objects;
}
