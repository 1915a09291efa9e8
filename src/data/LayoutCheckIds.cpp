/*
 * Collects the row ids of eleven tables in one process-wide set and gives the layout check a
 * lookup into it. Each table's receiver is wrapped, so an arriving document passes through NoteIds
 * first and then goes on to the receiver that was registered before. Ids are only ever added: a
 * reloaded table keeps its old ones, and equal ids of different tables share one entry.
 */
#include "data/LayoutCheckIds.h"

#include <memory>
#include <unordered_set>

#include "data/ReadDataManager.h"
#include "engine/render/LayoutCheck.h"

namespace {

std::unordered_set<int64_t>& Ids() {
    static std::unordered_set<int64_t> ids;
    return ids;
}

// Every sheet of a table document is an array of rows; each row's "id" is noted.
void NoteIds(const SocketJSONObject::Ptr& doc) {
    if (!doc || !doc->IsObject()) return;
    for (const auto& key : doc->keys()) {
        const SocketJSONObject::Ptr sheet = doc->GetField(key);
        if (!sheet || !sheet->IsArray()) continue;
        for (int i = 0; i < sheet->Count(); ++i) {
            const SocketJSONObject::Ptr row = (*sheet)[i];
            if (!row || !row->IsObject()) continue;
            const SocketJSONObject::Ptr id = row->GetField("id");
            if (id && id->IsNumber())
                if (auto exact = id->ExactInteger()) Ids().insert(*exact);
        }
    }
}

}  // namespace

void InstallLayoutCheckIds() {
    static bool installed = false;
    // A second run would wrap the wrappers and note each document twice.
    if (installed) return;
    installed = true;
    for (const char* table : {"unit", "monster", "skill", "item", "equipment", "costume", "symbol", "event",
                              "storyPve", "dungeon", "roadMap"}) {
        const ReadDataManager::TableReceiver* original = ReadDataManager::TableReceiverOf(table);
        // The wrapper keeps its own copy of the receiver; a table without one gets an empty
        // function, which the wrapper skips.
        ReadDataManager::TableReceiver next = original ? *original : ReadDataManager::TableReceiver{};
        ReadDataManager::RegisterTableReceiver(table, [next](const SocketJSONObject::Ptr& doc) {
            NoteIds(doc);
            if (next) next(doc);
        });
    }
    engine::render::LayoutCheck::SetTableId([](int64_t id) { return Ids().count(id) > 0; });
}
