#include "screens/arena/ArenaRecordRow.h"

#include <cstdio>

#include "battle/rules/BattleEnums.h"
#include "core/enums/BattleClientEnums.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "screens/formation/FormationEntry.h"
#include "state/ArenaOpponents.h"
#include "ui/framework/UINotice_Popup.h"

namespace {

// The configured replay version as the number prints ("3", "1.5"); empty when it is absent.
std::string ConfiguredReplayVersion() {
    const float v = ConfigDataBase::I().GetConfigData("REPLAY_VERSION");
    if (v < 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

void ShowOutOfDate() {
    UINotice_Popup::SetActive(true, qoLocalization::Get(UIListItem_ArenaRecord::kOutOfDateKey));
}

void ShowButton(engine::GameObject* row, const char* name, bool on) {
    if (engine::Transform* t = row ? row->transform()->Find(name) : nullptr) t->gameObject()->SetActive(on);
}

}  // namespace

bool UIListItem_ArenaRecord::IsPlayable(const qoDB::UserArenaRecordData& record, const std::string& configuredVersion) {
    return !configuredVersion.empty() && configuredVersion == record.Version && !record.ReplayName.empty();
}

GameMode UIListItem_ArenaRecord::ReplayMode(const qoDB::UserArenaRecordData& record) {
    const bool fair = record.Left && record.Left->mode == EUtil::BattleSlotMode::FairArena;
    return fair ? GameMode::FairArena : GameMode::RealTimePvP;
}

void UIListItem_ArenaRecord::Initialize(std::shared_ptr<qoDB::UserArenaRecordData> replayData) {
    _data = std::move(replayData);
    const bool playable = _data && IsPlayable(*_data, ConfiguredReplayVersion());
    ShowButton(gameObject(), "btn_Play", playable);
    ShowButton(gameObject(), "btn_Play_Dis", !playable);
}

void UIListItem_ArenaRecord::OnClick_Play() {
    if (!_data || _data->ReplayName.empty()) return ShowOutOfDate();
    FormationEntry::PlayReplay(ReplayMode(*_data), _data);
}

void UIListItem_ArenaRecord::OnClick_Play_Dis() {
    if (!_data || _data->ReplayName.empty()) ShowOutOfDate();
}
