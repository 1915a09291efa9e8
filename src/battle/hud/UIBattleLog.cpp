#include "battle/hud/UIBattleLog.h"

#include <string>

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

// The turn row: "Group" with the player's half "Type02" and the enemy's "Type01".
GameObject* MakeTurnRow(GameObject* table, const LogInfo& info, std::size_t index) {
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
    Build::Toggle(shown, "tg_Stick", log, &UIBattleLog::SetStick);
    shown->SetActive(false);
    root->SetActive(true);
    return log;
}

bool UIBattleLog::GetActive() {
    UIBattleLog* log = GetInst();
    return log && log->BattleLog && log->BattleLog->activeSelf();
}

void UIBattleLog::SetBattleLogActive(bool active) {
    UIBattleLog* log = GetInst();
    if (!log) return;
    if (active) {
        if (GameObject* shown = log->BattleLog.get()) shown->SetActive(true);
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
    for (const LogInfo& info : Records) AddData(info);
    if (auto* table = pTable.get()) table->Reposition();
    if (auto* view = pView.get()) view->ResetPosition();
}

void UIBattleLog::SetPos() {
    if (auto* view = pView.get()) view->SetDragAmount(0, 1, false);
}

void UIBattleLog::AddLog(const LogInfo& info) {
    Records.push_back(info);
    if (!GetActive()) return;
    AddData(info);
    if (auto* table = pTable.get()) table->Reposition();
    if (isStick) SetPos();
}

void UIBattleLog::AddTurnLog(bool myTurn, std::string_view turnText) {
    LogInfo info;
    info.mType = LogType::TurnChange;
    info.MyTeam = myTurn;
    info.szTurnCount = std::string(turnText);
    AddLog(info);
}

void UIBattleLog::AddData(const LogInfo& info) {
    GameObject* table = pTable ? pTable->gameObject() : nullptr;
    if (!table) return;
    GameObject* row = nullptr;
    if (info.mType == LogType::TurnChange) row = MakeTurnRow(table, info, LogListItemObjects.size());
    // Attack, skill and trap rows come with the battle log records of the commands.
    if (row) LogListItemObjects.push_back({info, row});
}

}  // namespace BattleClient
