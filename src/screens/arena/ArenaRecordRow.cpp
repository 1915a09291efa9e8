#include "screens/arena/ArenaRecordRow.h"

#include <cstdio>

#include "battle/rules/BattleEnums.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "core/enums/BattleClientEnums.h"
#include "data/ArenaDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/GameObject.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIWidget.h"
#include "screens/formation/FormationEntry.h"
#include "screens/units/UIListItem_Ch_S_Simple.h"
#include "state/ArenaOpponents.h"
#include "state/BattleStartRecords.h"
#include "state/Unitinfo.h"
#include "ui/framework/UI.h"
#include "ui/framework/UINotice_Popup.h"
#include "ui/widgets/SkillPanelWidgets.h"

using engine::ui::Build;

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

void CFunc::SetTierUI(EUtil::BattleSlotMode mode, int32_t tier, int32_t /*point*/, engine::ui::UITexture* tex,
                      engine::ui::UILabel* label) {
    if (!ArenaDataBase::HasInstance()) return;
    std::string icon, number;
    if (mode == EUtil::BattleSlotMode::AdvanceArena) {
        const auto row = ArenaDataBase::I().GetArena(tier);
        if (!row) return;
        icon = row->TierIcon;
        number = row->NumberIcon;
    } else if (mode == EUtil::BattleSlotMode::FairArena) {
        const auto row = ArenaDataBase::I().GetArenaPvpFair(tier);
        if (!row) return;
        icon = row->TierIcon;
        number = row->NumberIcon;
    } else {
        return;
    }
    if (tex) tex->mainTexture = UI::LoadTexture("icon", icon);
    if (label) label->set_text(number);
}

void CFunc::SetGridChSimple(engine::ui::UIGrid* grid, const std::vector<std::shared_ptr<qoDB::BattleUserUnit>>& units) {
    if (!grid) return;
    engine::Transform* at = grid->transform();
    for (int32_t i = at->childCount() - 1; i >= 0; --i) engine::Object::DestroyImmediate(at->GetChild(i)->gameObject());
    for (const auto& unit : units) {
        if (!unit) continue;
        UIListItem_Ch_S_Simple* card = UIListItem_Ch_S_Simple::Make(grid->gameObject());
        if (!card) break;
        auto info = std::make_shared<qoDB::Unitinfo>();
        info->UnitID = unit->unitSlots.ID;
        info->Level = unit->unitSlots.Level;
        info->Grade = unit->unitSlots.Grade;
        info->Pos = unit->unitSlots.Pos;
        info->IsSync = unit->unitSlots.IsSync;
        info->syncLevel = unit->unitSlots.syncLevel;
        info->costumeID = unit->Costume;
        card->Init(info, false, unit->Costume, UIListItem_Ch_S_Simple::kNoRemove);
    }
    grid->Reposition();
}

ReplayUserInfoComponent* ReplayUserInfoComponent::Make(engine::GameObject* parent, std::string name) {
    engine::GameObject* go = Build::Child(parent, std::move(name));
    auto* p = go->AddComponent<ReplayUserInfoComponent>();
    p->label_NickName = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_NickName", "", 22), {0, 120, 0}));
    p->label_GuildName = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_GuildName", "", 18), {0, 90, 0}));
    p->label_Trophy = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_Trophy", "", 18), {-80, 60, 0}));
    p->label_PowerPoint = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_PowerPoint", "", 18), {80, 60, 0}));
    p->tex_Tier = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Tier", 60, 60, 2), {-80, 10, 0}));
    p->label_Tier = engine::Ref<engine::ui::UILabel>(Build::At(Build::Label(go, "label_Tier", "", 18), {-80, -30, 0}));
    p->tex_Symbol = engine::Ref<engine::ui::UITexture>(Build::At(Build::Texture(go, "tex_Symbol", 60, 60, 2), {80, 10, 0}));
    engine::GameObject* channel = Build::Child(go, "obj_Channelcon");
    channel->transform()->set_localPosition({0, -30, 0});
    p->obj_Channelcon = engine::Ref<engine::GameObject>(channel);
    p->tex_ChannelIcon = engine::Ref<engine::ui::UITexture>(Build::Texture(p->obj_Channelcon.get(), "tex_ChannelIcon", 40, 40, 2));
    p->grid_Chs = engine::Ref<engine::ui::UIGrid>(Build::At(Build::Grid(go, "grid_Chs", 70, 70, 5), {-140, -90, 0}));
    return p;
}

void ReplayUserInfoComponent::Initialize(EUtil::BattleSlotMode mode, std::shared_ptr<qoDB::ArenaRecordPlayerInfo> data) {
    _data = std::move(data);
    if (!_data) return;
    const qoDB::ArenaRecordPlayerInfo& d = *_data;
    // Other players' names are shown as typed, never as mark-up.
    if (label_NickName) label_NickName->set_text(engine::ui::UILabel::EscapeSymbols(d.Name()));
    if (label_GuildName) label_GuildName->set_text(engine::ui::UILabel::EscapeSymbols(d.GuildName));
    if (label_Trophy) label_Trophy->set_text(std::to_string(d.ArenaPoint));
    if (label_PowerPoint) label_PowerPoint->set_text(CFunc::T(d.PowerPoint, true));
    if (tex_Symbol) tex_Symbol->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(d.StartInfo ? d.StartInfo->SkillSymbolID : 0, false);
    const bool fair = mode == EUtil::BattleSlotMode::FairArena;
    if (obj_Channelcon && obj_Channelcon->activeSelf() != fair) obj_Channelcon->SetActive(fair);
    if (fair && tex_ChannelIcon && d.StartInfo && !d.StartInfo->wIcon.empty())
        if (engine::TexturePtr icon = UI::LoadTexture("icon", d.StartInfo->wIcon)) tex_ChannelIcon->mainTexture = icon;
    CFunc::SetTierUI(mode, d.Tier, d.ArenaPoint, tex_Tier.get(), label_Tier.get());
    CFunc::SetGridChSimple(grid_Chs.get(), d.battleUserUnits);
}
