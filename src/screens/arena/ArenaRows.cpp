// The list rows every arena screen shares.
#include <string>

#include "core/CFunc.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "screens/arena/UIFairArenaPopup.h"
#include "state/ArenaOpponents.h"
#include "state/StateServices.h"

using engine::ui::Build;

namespace ArenaRows {

void RecordRow(engine::GameObject* parent, int32_t index, const qoDB::UserArenaRecordData& record) {
    if (!parent) return;
    engine::GameObject* row = Build::Child(parent, "ListItem_ArenaRecord_" + std::to_string(index));
    const bool won = record.WinType == EUtil::MultiPlayWinType::Win;
    const auto* other = record.Right.get();
    // Other players' names are shown as typed, never as mark-up.
    const std::string name = other ? engine::ui::UILabel::EscapeSymbols(other->Name()) : std::string();
    Build::At(Build::Label(row, "label_UserName", name, 18), {-300, 0, 0});
    Build::At(Build::Label(row, "label_Result", qoLocalization::Get(won ? "Txt_Win" : "Txt_Lose"), 18), {-80, 0, 0});
    Build::At(Build::Label(row, "label_Point", (record.AddPoint > 0 ? "+" : "") + std::to_string(record.AddPoint), 18),
              {80, 0, 0});
    const std::string ago = record.PlayTime == base::DateTime::MinValue()
                                ? std::string()
                                : CFunc::TimeString_BeforeTimeFromTimeSpan(qoDB::StateServices::LocalNow() - record.PlayTime);
    Build::At(Build::Label(row, "label_Time", ago, 16), {300, 0, 0});
}

}  // namespace ArenaRows
