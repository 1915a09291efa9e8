// The list rows every arena screen shares.
#include <string>

#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/framework/UIScrollView3.h"
#include "engine/ui/UIBuild.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "state/ArenaOpponents.h"

using engine::ui::Build;

namespace ArenaRows {

namespace {

void BuildRecordTemplate(engine::GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    UIListItem_ArenaRecord::Build(root);
}

[[maybe_unused]] const bool kRecordTemplate = [] {
    engine::Templates::Register("listitem/" + std::string(kRecordRowTemplate), BuildRecordTemplate);
    return true;
}();

}  // namespace

void FillRecordRow(engine::GameObject* row, const std::shared_ptr<qoDB::UserArenaRecordData>& record) {
    if (!row || !record) return;
    if (auto* item = row->GetComponent<UIListItem_ArenaRecord>()) item->Initialize(record);
}

void RecordRow(engine::GameObject* parent, int32_t index, const std::shared_ptr<qoDB::UserArenaRecordData>& record) {
    if (!parent || !record) return;
    engine::GameObject* row = Build::Child(parent, "ListItem_ArenaRecord_" + std::to_string(index));
    UIListItem_ArenaRecord::Build(*row)->Initialize(record);
}

}  // namespace ArenaRows
