// The list rows every arena screen shares.
#include <string>

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/Templates.h"
#include "ui/framework/UIScrollView3.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "screens/arena/ArenaRecordRow.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "state/ArenaOpponents.h"
#include "state/StateServices.h"

using engine::ui::Build;

namespace ArenaRows {

namespace {

struct RecordTexts {
    std::string name, result, point, ago;
};

RecordTexts TextsOf(const qoDB::UserArenaRecordData& record) {
    RecordTexts t;
    const bool won = record.WinType == EUtil::MultiPlayWinType::Win;
    const auto* other = record.Right.get();
    // Other players' names are shown as typed, never as mark-up.
    t.name = other ? engine::ui::UILabel::EscapeSymbols(other->Name()) : std::string();
    t.result = qoLocalization::Get(won ? "Txt_Win" : "Txt_Lose");
    t.point = (record.AddPoint > 0 ? "+" : "") + std::to_string(record.AddPoint);
    t.ago = record.PlayTime == base::DateTime::MinValue()
                ? std::string()
                : CFunc::TimeString_BeforeTimeFromTimeSpan(qoDB::StateServices::LocalNow() - record.PlayTime);
    return t;
}

// The record row's component and its two play buttons, both at the play button's place (inside the
// 800-wide record list, so the list's clip leaves them touchable).
void AddRecordPlayButtons(engine::GameObject& row) {
    auto* item = row.AddComponent<UIListItem_ArenaRecord>();
    Build::At(Build::Button(&row, "btn_Play", "Play", item, &UIListItem_ArenaRecord::OnClick_Play, 100, 50, 3),
              {330, 0, 0});
    Build::At(Build::Button(&row, "btn_Play_Dis", "Play", item, &UIListItem_ArenaRecord::OnClick_Play_Dis, 100, 50, 3),
              {330, 0, 0});
}

void BuildRecordTemplate(engine::GameObject& root) {
    root.set_layer(Build::kUILayer);
    root.AddComponent<UIScrollView3Item>();
    Build::At(Build::Label(&root, "label_UserName", "", 18), {-300, 0, 0});
    Build::At(Build::Label(&root, "label_Result", "", 18), {-100, 0, 0});
    Build::At(Build::Label(&root, "label_Point", "", 18), {40, 0, 0});
    Build::At(Build::Label(&root, "label_Time", "", 16), {180, 0, 0});
    AddRecordPlayButtons(root);
}

[[maybe_unused]] const bool kRecordTemplate = [] {
    engine::Templates::Register("listitem/" + std::string(kRecordRowTemplate), BuildRecordTemplate);
    return true;
}();

void SetRecordLabel(engine::GameObject* row, const char* name, const std::string& text) {
    engine::Transform* t = row ? row->transform()->Find(name) : nullptr;
    if (auto* label = t ? t->gameObject()->GetComponent<engine::ui::UILabel>() : nullptr) label->set_text(text);
}

}  // namespace

void FillRecordRow(engine::GameObject* row, const std::shared_ptr<qoDB::UserArenaRecordData>& record) {
    if (!row || !record) return;
    FillRecordRow(row, *record);
    if (auto* item = row->GetComponent<UIListItem_ArenaRecord>()) item->Initialize(record);
}

void FillRecordRow(engine::GameObject* row, const qoDB::UserArenaRecordData& record) {
    const RecordTexts t = TextsOf(record);
    SetRecordLabel(row, "label_UserName", t.name);
    SetRecordLabel(row, "label_Result", t.result);
    SetRecordLabel(row, "label_Point", t.point);
    SetRecordLabel(row, "label_Time", t.ago);
}

void RecordRow(engine::GameObject* parent, int32_t index, const std::shared_ptr<qoDB::UserArenaRecordData>& shared) {
    if (!parent || !shared) return;
    const qoDB::UserArenaRecordData& record = *shared;
    engine::GameObject* row = Build::Child(parent, "ListItem_ArenaRecord_" + std::to_string(index));
    const RecordTexts t = TextsOf(record);
    Build::At(Build::Label(row, "label_UserName", t.name, 18), {-300, 0, 0});
    Build::At(Build::Label(row, "label_Result", t.result, 18), {-80, 0, 0});
    Build::At(Build::Label(row, "label_Point", t.point, 18), {80, 0, 0});
    Build::At(Build::Label(row, "label_Time", t.ago, 16), {300, 0, 0});
    AddRecordPlayButtons(*row);
    row->GetComponent<UIListItem_ArenaRecord>()->Initialize(shared);
}

}  // namespace ArenaRows
