#include "battle/hud/UIBattleLog.h"

#include <string>

#include <optional>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/hud/UIUnit_Info.h"
#include "data/SkillDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;

namespace BattleClient {

namespace {

std::string Formatted(std::string text, std::string_view value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The localized name of a unit the record names (the battle's unit rows; empty once gone).
std::string UnitName(const LogUnitInfo& unit) {
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    BattleClient::GameLogic_Client* c = total ? total->Client() : nullptr;
    const BattleCommon::BattleUnitInfo* info = c ? c->GetUnitInfo(unit.originID) : nullptr;
    return info && info->CurrentInfo ? qoLocalization::Get(info->CurrentInfo->UnitData.NameID) : std::string();
}

std::string SkillName(const BattleCommon::SkillCommonData* skill) {
    return skill && skill->skillData ? OneLineName(qoLocalization::Get(skill->skillData->NameID)) : std::string();
}

// The icon's name of a skill in the client's skill table (empty without a row).
std::string SkillIcon(int32_t skillID) {
    const std::optional<::SkillData> row = skillID ? SkillDataBase::I().GetSkillData(skillID) : std::nullopt;
    return row ? row->IconName : std::string();
}

// A row with the player's half "gMy" and the enemy's "gEnemy", the record's side shown; each
// half has its text, its picture's name and a grid of detail lines.
GameObject* MakeSidedRow(GameObject* table, const std::string& name, const LogInfo& info, const std::string& text,
                         const std::string& picture) {
    GameObject* row = Build::Child(table, name);
    for (const bool mine : {true, false}) {
        GameObject* half = Build::Child(row, mine ? "gMy" : "gEnemy");
        Build::Label(half, "label_Text", mine == info.MyTeam ? text : std::string(), 22);
        Build::Sprite(half, "Icon", mine == info.MyTeam ? picture : std::string(), 80, 80, 1);
        Build::Child(half, "grid");
        half->SetActive(mine == info.MyTeam);
    }
    return row;
}

// The turn row: "Group" with the player's half "Type02" and the enemy's "Type01".
GameObject* MakeTurnRow(GameObject* table, const LogTurnEndInfo& info, std::size_t index) {
    GameObject* row = Build::Child(table, "ListItem_Log_Type04_" + std::to_string(index));
    GameObject* group = Build::Child(row, "Group");
    GameObject* enemy = Build::Child(group, "Type01");
    GameObject* mine = Build::Child(group, "Type02");
    auto* myLabel = Build::Label(mine, "Label_Turn_My", "", 22);
    auto* enemyLabel = Build::Label(enemy, "Label_Turn_Enemy", "", 22);
    mine->SetActive(info.MyTeam);
    enemy->SetActive(!info.MyTeam);
    if (info.MyTeam)
        myLabel->set_text(Formatted(qoLocalization::Get("Dat_Battle_Log_Your_Turn"), info.szTurnCount));
    else
        enemyLabel->set_text(Formatted(qoLocalization::Get("Dat_Battle_Log_Enemy_Turn"), info.szTurnCount));
    return row;
}

}  // namespace

engine::Vector2 AttackRowHeights(int32_t details) {
    if (details < 4) return {170, 188};
    if (details < 7) return {270, 278};
    if (details < 10) return {370, 368};
    return {470, 458};
}

int32_t SkillRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount) {
    return (withAmount / 3 + withoutAmount / 5) * 100 + lines * 162 + 70;
}

int32_t TrapRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount) {
    return (withAmount / 3 + withoutAmount / 5) * 114 + lines * 176 + 84;
}

std::string StatIconOf(int32_t statClass) {
    switch (statClass) {
        case 1:
        case 2:
            return "Icon_Stat_HP";
        case 3:
            return "Icon_Stat_AP";
        case 5:
            return "Icon_Stat_RP";
        case 7:
            return "Icon_Stat_MP";
        case 8:
            return "Icon_Stat_SkillCard";
        default:
            return {};
    }
}

std::string OneLineName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\\' && i + 1 < name.size() && name[i + 1] == 'n') {
            ++i;
            continue;
        }
        out.push_back(name[i]);
    }
    return out;
}

UIBattleLog* UIBattleLog::Build(GameObject& parent) {
    GameObject* root = Build::Child(parent, "UIBattleLog");
    root->SetActive(false);
    auto* log = root->AddComponent<UIBattleLog>();
    GameObject* shown = Build::Child(root, "BattleLog");
    log->BattleLog = shown;
    log->pView = Build::ScrollView(shown, "pView", 700, 900);
    log->pTable = Build::Table(log->pView.get(), "pTable", 1);
    Build::Button(shown, "btn_Close", "", log, &UIBattleLog::OnBtnClose, 80, 80, 3);
    log->tSkillCardPoint = Build::Child(shown, "tSkillCardPoint");
    log->tUnitCardPoint = Build::Child(shown, "tUnitCardPoint");
    Build::Toggle(shown, "tg_Stick", log, &UIBattleLog::SetStick);
    shown->SetActive(false);
    root->SetActive(true);
    return log;
}

LogController* UIBattleLog::Source() {
    BoardPresenter* board = BoardPresenter::Current();
    return board ? &board->Log : nullptr;
}

bool UIBattleLog::GetActive() {
    UIBattleLog* log = GetInst();
    return log && log->IsOpen();
}

bool UIBattleLog::IsOpen() const { return BattleLog && BattleLog->activeSelf(); }

void UIBattleLog::Attach() {
    if (LogController* source = Source()) source->panel = this;
}

void UIBattleLog::OnPanelDisable() {
    if (LogController* source = Source(); source && source->panel == this) source->panel = nullptr;
}

void UIBattleLog::SetBattleLogActive(bool active) {
    UIBattleLog* log = GetInst();
    if (!log) return;
    if (active) {
        if (GameObject* shown = log->BattleLog.get()) shown->SetActive(true);
        log->Attach();
        log->Setting();
        log->SetPos();
        return;
    }
    log->isPress = false;
    if (GameObject* shown = log->BattleLog.get()) shown->SetActive(false);
}

void UIBattleLog::OnBtnClose() {
    if (GameObject* shown = BattleLog.get()) shown->SetActive(false);
}

void UIBattleLog::SetStick() {
    const auto* toggle = engine::ui::UIToggle::current();
    isStick = !(toggle && toggle->value());
}

void UIBattleLog::Setting() {
    LogListItemObjects.clear();
    if (auto* table = pTable.get()) {
        engine::Transform* t = table->gameObject()->transform();
        while (t->childCount() > 0) engine::Object::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    }
    if (LogController* source = Source())
        for (const auto& record : source->Logs)
            if (record) AddData(*record);
    if (auto* table = pTable.get()) table->Reposition();
    if (auto* view = pView.get()) view->ResetPosition();
}

void UIBattleLog::SetPos() {
    if (auto* view = pView.get()) view->SetDragAmount(0, 1, false);
}

void UIBattleLog::AfterRowsChanged() {
    if (auto* table = pTable.get()) table->Reposition();
    if (isStick) SetPos();
}

namespace {
// The shown half's background takes presses (the row's own record decides what they open).
UIPressTrigger* PressableBackground(GameObject* row, const LogInfo& info) {
    engine::Transform* half = row->transform()->Find(info.MyTeam ? "gMy" : "gEnemy");
    if (!half) return nullptr;
    auto* bg = Build::Widget(half->gameObject(), "BG", 600, 170, 0);
    Build::Collider(bg->gameObject());
    return bg->gameObject()->AddComponent<UIPressTrigger>();
}
}  // namespace

void UIBattleLog::BindRowPress(GameObject* row, const LogInfo& info) {
    // Once per row; an attack row takes presses from its first detail on.
    engine::Transform* half = row->transform()->Find(info.MyTeam ? "gMy" : "gEnemy");
    if (!half || half->Find("BG")) return;
    if (const auto* attack = dynamic_cast<const LogAttackActionInfo*>(&info); attack && !info.AddLogs.empty()) {
        if (UIPressTrigger* t = PressableBackground(row, info)) {
            const int32_t who = attack->Attack.originID;
            t->onPress.push_back({this, [this, who] { OnUnitInfo(true, who); }});
            t->onRelease.push_back({this, [this, who] { OnUnitInfo(false, who); }});
        }
    } else if (const auto* skill = dynamic_cast<const LogSkillActionInfo*>(&info)) {
        if (UIPressTrigger* t = PressableBackground(row, info)) {
            const std::shared_ptr<const BattleCommon::SkillCommonData> used = skill->UseSkill.Skill;
            const int32_t who = skill->UseSkill.Select ? skill->UseSkill.Select->originID : 0;
            t->onPress.push_back({this, [this, used, who] { OnSkillInfo(true, used, who); }});
            t->onRelease.push_back({this, [this, used, who] { OnSkillInfo(false, used, who); }});
        }
    } else if (const auto* buff = dynamic_cast<const LogBuffBlockActionInfo*>(&info)) {
        if (UIPressTrigger* t = PressableBackground(row, info)) {
            const int32_t who = buff->Select.originID;
            t->onPress.push_back({this, [this, who] { OnSkillInfo(true, nullptr, who); }});
            t->onRelease.push_back({this, [this, who] { OnSkillInfo(false, nullptr, who); }});
        }
    }
}

void UIBattleLog::AddData(const LogInfo& info) {
    GameObject* table = pTable ? pTable->gameObject() : nullptr;
    if (!table) return;
    const std::string index = std::to_string(LogListItemObjects.size());
    GameObject* row = nullptr;
    switch (info.mType) {
        case MessageType::Attack:
        case MessageType::ReAttack: {
            const auto* attack = dynamic_cast<const LogAttackActionInfo*>(&info);
            const std::string who = attack ? UnitName(attack->Attack) : std::string();
            const char* key = info.mType == MessageType::ReAttack ? "Dat_Battle_Log_Counter" : "Dat_Battle_Log_Attack";
            row = MakeSidedRow(table, "ListItem_Log_Type01_" + index, info, Formatted(qoLocalization::Get(key), who), {});
            break;
        }
        case MessageType::LeaderSkill:
        case MessageType::UnitSkill: {
            const auto* skill = dynamic_cast<const LogSkillActionInfo*>(&info);
            const BattleCommon::SkillCommonData* used = skill ? skill->UseSkill.Skill.get() : nullptr;
            const bool leader = info.mType == MessageType::LeaderSkill;
            const std::string text = Formatted(
                qoLocalization::Get(leader ? "Dat_Battle_Log_Leader_Skill" : "Dat_Battle_Log_Unit_Skill"), SkillName(used));
            row = MakeSidedRow(table, "ListItem_Log_Type02_" + index, info, text,
                               SkillIcon(used && used->skillData ? used->skillData->ID : 0));
            break;
        }
        case MessageType::BuffBlock:
            row = MakeSidedRow(table, "ListItem_Log_Type02_" + index, info,
                               qoLocalization::Get("Dat_Battle_Log_Buff_Block_Get"), {});
            break;
        case MessageType::MagneticField: {
            const std::optional<::SkillData> field = SkillDataBase::I().GetSkillData(BattleCommon::GameLogic_Common::MagneticFieldSkillID);
            row = MakeSidedRow(table, "ListItem_Log_Type02_" + index, info,
                               field ? qoLocalization::Get(field->DescID) : std::string(),
                               field ? field->IconName : std::string());
            break;
        }
        case MessageType::Trap:
            row = MakeSidedRow(table, "ListItem_Log_Type03_" + index, info, {}, {});
            break;
        case MessageType::TurnChange:
            if (const auto* turn = dynamic_cast<const LogTurnEndInfo*>(&info)) row = MakeTurnRow(table, *turn, LogListItemObjects.size());
            break;
        default:
            break;
    }
    if (!row) return;
    FillDetails(row, info);
    BindRowPress(row, info);
    LogListItemObjects.push_back({&info, row});
    if (IsOpen()) AfterRowsChanged();
}


void UIBattleLog::OnUnitInfo(bool pressed, int32_t originID) {
    isPress = pressed;
    if (!pressed) {
        UIUnit_Info::SetActive(false, nullptr, true);
        return;
    }
    GameLogic_Total* total = GameLogic_Total::Current();
    GameLogic_Client* c = total ? total->Client() : nullptr;
    const BattleCommon::BattleUnitInfo* unit = c ? c->GetUnitInfo(originID) : nullptr;
    if (!unit) return;
    UIUnit_Info::SetActive(true, unit, true);
    if (UIUnit_Info* panel = UIUnit_Info::GetInst(); panel && tUnitCardPoint)
        panel->transform()->set_position(tUnitCardPoint->transform()->position());
}

void UIBattleLog::OnSkillInfo(bool pressed, std::shared_ptr<const BattleCommon::SkillCommonData> skill,
                              int32_t originID) {
    if (!pressed) {
        isPress = false;
        if (UISkill_Info* info = UISkill_Info::GetInst()) info->SetActiveFalse();
        UIUnit_Info::SetActive(false, nullptr, true);
        return;
    }
    // A skill run by the player's choice shows the skill; any other (and a buff block) its unit.
    if (skill && skill->skillData && skill->skillData->ActionType == BattleCommon::Skill::ActionType::Always) {
        isPress = true;
        UISkill_Info::SetActive(true, skill.get(), true, true);
        if (UISkill_Info* info = UISkill_Info::GetInst(); info && tSkillCardPoint)
            info->transform()->set_position(tSkillCardPoint->transform()->position());
        return;
    }
    OnUnitInfo(true, originID);
}

void UIBattleLog::FillDetails(GameObject* row, const LogInfo& info) {
    engine::Transform* grid = row->transform()->Find(info.MyTeam ? "gMy/grid" : "gEnemy/grid");
    GameObject* half = grid ? grid->gameObject() : nullptr;
    if (!half) return;
    engine::Transform* t = half->transform();
    while (t->childCount() > 0) engine::Object::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    int32_t n = 0;
    for (const auto& detail : info.AddLogs) {
        const auto* d = dynamic_cast<const AddLogGroupActionInfo*>(detail.get());
        if (!d) continue;
        GameObject* line = Build::Child(half, "ListItem_LogCh_Type01_" + std::to_string(n++));
        Build::Label(line, "label_Name", UnitName(d->Target), 18);
        Build::Label(line, "label_Value", d->Immune ? std::string() : std::to_string(d->Amount), 18);
    }
}

void UIBattleLog::SetAddAdditionalLog(const LogInfo& info) {
    for (const LogListItemObject& entry : LogListItemObjects) {
        if (entry.Info != &info || !entry.g) continue;
        FillDetails(entry.g.get(), info);
        BindRowPress(entry.g.get(), info);
        if (IsOpen()) AfterRowsChanged();
        return;
    }
}

}  // namespace BattleClient
