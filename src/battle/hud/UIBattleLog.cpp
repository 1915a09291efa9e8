/*
 * Builds the scrolling battle log: a record becomes a row chosen by its message type, the row is
 * filled with detail lines, and holding its background opens a unit or skill card until release.
 * Opening the log registers it with the board's log controller and rebuilds the rows from the
 * stored records; AddData appends a single row, and SetAddAdditionalLog refills the row of a
 * record that has gained details. Rows know their record by its address, so a record must stay in
 * place while its row exists. Filling clears earlier details first and can therefore be repeated.
 */
#include "battle/hud/UIBattleLog.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameLogic_Common.h"
#include "battle/rules/SkillModels.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/hud/UIUnit_Info.h"
#include "data/DT.h"
#include "data/MonsterDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "ui/framework/UI.h"
#include "ui/framework/UILayout.h"

using engine::GameObject;
using engine::Ref;
using engine::ui::Build;

namespace BattleClient {

namespace {

// The log stands over the board's HUD and under the unit and skill cards its rows open (800).
constexpr int32_t kPanelDepth = 400;
// A row's picture and text across the log's window.
constexpr float kRowIconX = -290.0f;
constexpr float kRowTextX = 20.0f;
// Centred on 20, a text of 540 runs from -250 to 290. The 64 wide icon centred on -290 ends at
// -258, which leaves a gap of 8 between them.
constexpr int32_t kRowTextWidth = 540;
constexpr int32_t kRowWidth = 720;

// A row as wide as the log's view: the table lays rows out from their left edge, so each row
// spans the view and its parts stand where the row places them.
GameObject* MakeRow(GameObject* table, const std::string& name) {
    GameObject* row = Build::Child(table, name);
    Build::Widget(row, "Bounds", kRowWidth, 56, 0);
    return row;
}

// Only the first "{0}" is replaced, and the inserted value is not searched again. A text without
// the placeholder comes back unchanged and the value is dropped.
std::string Formatted(std::string text, std::string_view value) {
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// The localized name of a unit the record names (empty once gone).
std::string UnitName(const LogUnitInfo& unit) {
    const auto asset = BattleClient::GetLogChAsset(unit.IsMonster, unit.originID, unit.UnitID, true);
    return asset && !asset->nameKey.empty() ? qoLocalization::Get(asset->nameKey) : std::string();
}

// Tolerates a missing skill or a skill without its data row and gives an empty name, so a caller
// can pass what a failed cast left behind.
std::string SkillName(const BattleCommon::SkillCommonData* skill) {
    return skill && skill->skillData ? OneLineName(qoLocalization::Get(skill->skillData->NameID)) : std::string();
}

// The icon's name of a skill in the client's skill table (empty without a row).
std::string SkillIcon(int32_t skillID) {
    // Id 0 stands for no skill and skips the table lookup.
    const std::optional<::SkillData> row = skillID ? SkillDataBase::I().GetSkillData(skillID) : std::nullopt;
    return row ? row->IconName : std::string();
}

// A row with the player's half "gMy" and the enemy's "gEnemy", the record's side shown; each
// half has its text, its picture's name and a grid of detail lines.
GameObject* MakeSidedRow(GameObject* table, const std::string& name, const LogInfo& info, const std::string& text,
                         const std::string& picture) {
    GameObject* row = MakeRow(table, name);
    // Both halves are built, whichever side acted, and the other one stays empty and inactive.
    // Later code finds the parts by path, such as "gMy/grid", so these names must match those in
    // FillDetails and PressableBackground.
    for (const bool mine : {true, false}) {
        GameObject* half = Build::Child(row, mine ? "gMy" : "gEnemy");
        // The picture on the left, the text beside it and the detail lines under the text.
        Build::At(Build::Label(half, "label_Text", mine == info.MyTeam ? text : std::string(), 22, kRowTextWidth),
                  {kRowTextX, 0.0f, 0.0f});
        Build::At(Build::Sprite(half, "Icon", mine == info.MyTeam ? picture : std::string(), 64, 64, 1),
                  {kRowIconX, 0.0f, 0.0f});
        Build::At(Build::Child(half, "grid"), {kRowTextX, -32.0f, 0.0f});
        half->SetActive(mine == info.MyTeam);
    }
    return row;
}

// A skill row: each half ("gMy", "gEnemy") with its text, its picture, its background and
// selection background and its table of detail lines; the record's side shown.
GameObject* MakeSkillRow(GameObject* table, const std::string& name, const LogInfo& info, const std::string& text,
                         const std::string& picture) {
    // The row's component keeps direct references to the parts of both halves. FillDetails
    // recognises a skill row by this component, and SetShootDetailInfo picks the side from it.
    GameObject* row = MakeRow(table, name);
    auto* parts = row->AddComponent<UIListItem_Log_Type02>();
    for (const bool mine : {true, false}) {
        const std::string side = mine ? "My" : "Enemy";
        GameObject* half = Build::Child(row, mine ? "gMy" : "gEnemy");
        engine::ui::UILabel* label = Build::At(
            Build::Label(half, "label_Text", mine == info.MyTeam ? text : std::string(), 22, kRowTextWidth),
            {kRowTextX, 0.0f, 0.0f});
        Build::At(Build::Sprite(half, "Icon", mine == info.MyTeam ? picture : std::string(), 64, 64, 1),
                  {kRowIconX, 0.0f, 0.0f});
        engine::ui::UISprite* bg = Build::Sprite(half, side + "bg", {}, 600, 170, 0);
        engine::ui::UISprite* selected = Build::Sprite(half, side + "selectbg", {}, 600, 170, 0);
        engine::ui::UITable* lines = Build::At(Build::Table(half, side + "Table", 1), {kRowTextX, -32.0f, 0.0f});
        half->SetActive(mine == info.MyTeam);
        (mine ? parts->gMy : parts->gEnemy) = half;
        (mine ? parts->uMyText : parts->uEnemyText) = label;
        (mine ? parts->Mybg : parts->Enemybg) = bg;
        (mine ? parts->Myselectbg : parts->Enemyselectbg) = selected;
        (mine ? parts->MyTable : parts->EnemyTable) = lines;
    }
    // At most one of the two casts fits the record's type. For a magnetic field both are expected
    // to be null, and SetShootDetailInfo then leaves the background without a press.
    parts->LogInfo = dynamic_cast<const LogSkillActionInfo*>(&info);
    parts->LogBuffBlock = dynamic_cast<const LogBuffBlockActionInfo*>(&info);
    return row;
}

// A trap row: a table of detail lines over one background.
GameObject* MakeTrapRow(GameObject* table, const std::string& name) {
    GameObject* row = MakeRow(table, name);
    // A trap row has no "gMy" or "gEnemy" half, so BindRowPress finds nothing to bind and the row
    // takes no presses.
    auto* parts = row->AddComponent<UIListItem_Log_Type03>();
    parts->uBG = Build::Sprite(row, "uBG", {}, 600, 170, 0);
    parts->uTable = Build::Table(row, "uTable", 1);
    return row;
}

// Removes from the last child back. The loop relies on DestroyImmediate taking the child out at
// once; with a deferred destroy childCount would not fall and the loop would not end.
void DestroyChildren(engine::Transform* t) {
    while (t && t->childCount() > 0) engine::Object::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
}

// The add-options whose details are told by their stat type and drawn with an amount.
bool IsStatOption(int32_t option) {
    using O = BattleCommon::Skill::AddOption;
    // The option None counts as a stat option too: a plain hit or heal is drawn with its amount.
    return option == static_cast<int32_t>(O::None) || option == static_cast<int32_t>(O::StatPermanent) ||
           option == static_cast<int32_t>(O::StatTemporary) || option == static_cast<int32_t>(O::LeaderSpDebuff);
}

bool Is(int32_t option, BattleCommon::Skill::AddOption which) { return option == static_cast<int32_t>(which); }

// A skill row shows every detail but the group hand-overs and the empty plain ones.
bool ShownInSkillRow(const AddLogGroupActionInfo& d) {
    using O = BattleCommon::Skill::AddOption;
    // For example, an entry with option None and amount 0 is left out, while None with amount 120
    // gets a line, and so does a temporary stat change of 0.
    return !Is(d.AddOption, O::TargetUseAbStateGroup) && !(Is(d.AddOption, O::None) && d.Amount == 0);
}

// Keeps the record's order and skips entries of other kinds as well as null ones. The pointers
// belong to the record's AddLogs, so they are for use at once and not for keeping.
std::vector<const AddLogGroupActionInfo*> GroupDetails(const LogInfo& info) {
    std::vector<const AddLogGroupActionInfo*> out;
    for (const auto& entry : info.AddLogs)
        if (const auto* d = dynamic_cast<const AddLogGroupActionInfo*>(entry.get())) out.push_back(d);
    return out;
}

std::string StatTypeText(const AddLogGroupActionInfo& d) {
    return qoLocalization::Get("SkillStatType_" + std::to_string(d.SkillType));
}

// The text of a skill row's detail line.
std::string SkillLineText(const LogInfo& info, const AddLogGroupActionInfo& d) {
    using O = BattleCommon::Skill::AddOption;
    // These two kinds are explained by the row's own text. Their detail lines stay blank but still
    // exist, because the icons hang under them.
    if (info.mType == MessageType::MagneticField || info.mType == MessageType::BuffBlock) return {};
    if (IsStatOption(d.AddOption)) {
        // Among the stat options only a temporary change swaps its number for the immune text; the
        // others show their amount even when the entry is marked immune.
        if (d.Immune && Is(d.AddOption, O::StatTemporary))
            return Formatted(StatTypeText(d), qoLocalization::Get("Txt_SkillApplyDesc_AP_Down_Immune"));
        return Formatted(StatTypeText(d), std::to_string(d.Amount));
    }
    const std::string text = qoLocalization::Get("SkillAddOption_" + std::to_string(d.AddOption));
    // The texts of these two options take a value in their placeholder, so immunity replaces the
    // number. For the remaining options below there is no number to replace, and the immune text
    // is appended after a space.
    if (Is(d.AddOption, O::CureDecrease) || Is(d.AddOption, O::AddUnitSkillCount))
        return Formatted(text, d.Immune ? qoLocalization::Get("Txt_SkillApplyDesc_Immune") : std::to_string(d.Amount));
    return d.Immune ? text + " " + qoLocalization::Get("Txt_SkillApplyDesc_Immune") : text;
}

// The portrait of a unit a detail names; empty without.
std::string PortraitOf(const LogUnitInfo& unit) {
    // Asks for the attack variant, though only the portrait is used here; the choice affects just
    // the skill in the asset.
    const auto asset = BattleClient::GetLogChAsset(unit.IsMonster, unit.originID, unit.UnitID, true);
    return asset ? asset->texture : std::string();
}

void SetIcon(const Ref<engine::ui::UITexture>& texture, const std::string& name) {
    // An empty name clears the picture instead of asking for a texture without a name, so a unit
    // without art shows no portrait.
    if (auto* t = texture.get()) t->mainTexture = name.empty() ? nullptr : UI::LoadTexture("icon", name);
}

// A detail line under a table.
UIListItem_LogCh_Type02* MakeDetailLine(engine::ui::UITable& table, const std::string& name, int32_t originID,
                                        const std::string& text) {
    GameObject* go = Build::Child(table.gameObject(), name);
    auto* line = go->AddComponent<UIListItem_LogCh_Type02>();
    line->uText = Build::Label(go, "uText", text, 20, 560);
    // uGrid3 holds the plain icons and uGrid1 those with an amount. Their last arguments, 5 and 3,
    // are also the divisors in SkillRowHeight and TrapRowHeight, so a change here has to be made
    // there as well.
    line->uGrid3 = Build::Grid(go, "uGrid3", 100, 100, 5);
    line->uGrid1 = Build::Grid(go, "uGrid1", 100, 114, 3);
    // The id ties the line to its log entries: the icon passes look up their line by it.
    line->OriginID = originID;
    return line;
}

UIListItem_LogCh_Type01* MakeAmountIcon(engine::ui::UIGrid& grid) {
    // The current child count numbers the icon, so names within one grid run 0, 1, 2 in the order
    // of the entries.
    GameObject* go = Build::Child(grid.gameObject(), "ListItem_LogCh_Type01_" + std::to_string(grid.transform()->childCount()));
    auto* icon = go->AddComponent<UIListItem_LogCh_Type01>();
    icon->Chtex = Build::Texture(go, "Chtex", 80, 80, 1);
    icon->Icon_log = Build::Texture(go, "Icon_log", 40, 40, 2);
    GameObject* stat = Build::Child(go, "Stat");
    icon->Stat = stat;
    icon->Icon_stat = Build::Sprite(stat, "Icon_stat", {}, 30, 30, 2);
    GameObject* number = Build::Child(stat, "Label_stat");
    auto* font = number->AddComponent<UIImageNumberFont>();
    // Eight sprites give room for the seven digits of the largest number, 9999999, and one sign.
    for (int32_t i = 0; i < 8; ++i) font->spr_Number.emplace_back(Build::Sprite(number, "num_" + std::to_string(i), {}, 16, 20, 3));
    font->MaxNumber = 9999999;
    font->SpriteKey = "Log_Num_";
    icon->Label_stat = font;
    return icon;
}

UIListItem_LogCh_Type03* MakePlainIcon(engine::ui::UIGrid& grid) {
    GameObject* go = Build::Child(grid.gameObject(), "ListItem_LogCh_Type03_" + std::to_string(grid.transform()->childCount()));
    auto* icon = go->AddComponent<UIListItem_LogCh_Type03>();
    icon->uTex = Build::Texture(go, "uTex", 80, 80, 1);
    icon->uLogIcon = Build::Texture(go, "uLogIcon", 40, 40, 2);
    return icon;
}

// The amount with its sign: a heal plus, a hit minus, a stat change by its sign, others none.
void SetLabelDetailAmount(UIListItem_LogCh_Type01& icon, const AddLogGroupActionInfo& d, AttackAddEffect effect) {
    // The effect is asked first and the option only after it. An absorb of 50 is plus and a damage
    // of 50 is minus whatever the option is. With neither effect, a stat change of 5 is plus,
    // while 0 and -5 are minus. For any other option both flags stay false and no sign is asked
    // for.
    bool plus = false, minus = false;
    if (effect == AttackAddEffect::Absorb) {
        plus = true;
    } else if (effect == AttackAddEffect::Damage) {
        minus = true;
    } else if (IsStatOption(d.AddOption)) {
        minus = d.Amount < 1;
        plus = !minus;
    }
    if (UIImageNumberFont* font = icon.Label_stat.get())
        font->SetNumber(d.Amount, plus, minus, true, UIImageNumberFont::Sort::Center);
}

void DetailSkillInfo(UIListItem_LogCh_Type01& icon, const AddLogGroupActionInfo& d) {
    SetIcon(icon.Chtex, PortraitOf(d.Target));
    // Death comes first: a target that died shows the death icon even when the entry is a skill
    // effect. Otherwise the default effect gives the damage icon and any other effect the skill
    // icon.
    const char* what = d.Target.IsDIe                            ? "Icon_Death_Log"
                       : d.AddEffect == AttackAddEffect::Default ? "Icon_Damage_Log"
                                                                 : "Icon_Skill_Log";
    SetLabelDetailAmount(icon, d, d.AddEffect);
    if (auto* stat = icon.Icon_stat.get())
        stat->set_spriteName(GetIconType(d.SkillType));
    SetIcon(icon.Icon_log, what);
}

void DetailSkillInfo2(UIListItem_LogCh_Type03& icon, const AddLogGroupActionInfo& d) {
    SetIcon(icon.uTex, PortraitOf(d.Target));
    SetIcon(icon.uLogIcon, "Icon_Skill_Log");
}

// The turn row: "Group" with the player's half "Type02" and the enemy's "Type01".
GameObject* MakeTurnRow(GameObject* table, const LogTurnEndInfo& info, std::size_t index) {
    GameObject* row = MakeRow(table, "ListItem_Log_Type04_" + std::to_string(index));
    GameObject* group = Build::Child(row, "Group");
    GameObject* enemy = Build::Child(group, "Type01");
    GameObject* mine = Build::Child(group, "Type02");
    auto* myLabel = Build::Label(mine, "Label_Turn_My", "", 22);
    auto* enemyLabel = Build::Label(enemy, "Label_Turn_Enemy", "", 22);
    // Only the half of the side whose turn it is becomes visible, and only its label receives
    // text. Unlike the other rows, the halves sit under "Group", where the press and detail code
    // does not look.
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
    // Steps by groups of three details: 3 give {170, 188}, 4 give {270, 278} and 9 give {370,
    // 368}. From 10 on the heights no longer grow.
    if (details < 4) return {170, 188};
    if (details < 7) return {270, 278};
    if (details < 10) return {370, 368};
    return {470, 458};
}

int32_t SkillRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount) {
    // Each division drops its remainder on its own before the two are added. With 2 lines, 4
    // amount icons and 6 plain ones it is (1 + 1) * 100 + 2 * 162 + 70 = 594; with 1 line and 2
    // amount icons it is 0 + 162 + 70 = 232.
    return (withAmount / 3 + withoutAmount / 5) * 100 + lines * 162 + 70;
}

int32_t TrapRowHeight(int32_t lines, int32_t withAmount, int32_t withoutAmount) {
    // The same sum as for a skill row with larger steps: 1 line with 4 amount icons gives 1 * 114
    // + 176 + 84 = 374.
    return (withAmount / 3 + withoutAmount / 5) * 114 + lines * 176 + 84;
}

std::optional<LogChAsset> GetLogChAsset(bool isMonster, int32_t unitGameID, int32_t unitID, bool isAttack) {
    // The small portrait is the icon's name with "_S" added. An empty icon stays empty, so that
    // SetIcon clears the picture rather than loading a texture called "_S".
    auto portrait = [](const std::string& icon) { return icon.empty() ? std::string() : icon + "_S"; };
    try {
        // A monster is described by its table row alone, found by unitID; unitGameID matters only
        // for the other units, which are looked up in the running battle.
        if (isMonster) {
            const auto monster = MonsterDataBase::I().GetAIUnitStatData(unitID);
            if (!monster) return std::nullopt;
            const int32_t skill = isAttack ? monster->UnitData.nNormalSkill : monster->UnitData.nSkill;
            return LogChAsset{portrait(monster->UnitData.Icon), skill ? SkillDataBase::I().GetSkillData(skill) : std::nullopt,
                              monster->UnitData.NameID};
        }
        // Without a running battle, or once the client no longer knows the unit, there is no
        // asset. The callers then show an empty name and no portrait.
        GameLogic_Total* total = GameLogic_Total::Current();
        GameLogic_Client* c = total ? total->Client() : nullptr;
        const BattleCommon::BattleUnitInfo* info = c ? c->GetUnitInfo(unitGameID) : nullptr;
        if (!info || !info->CurrentInfo) return std::nullopt;
        const auto& current = *info->CurrentInfo;
        // The unitID passed in chooses the portrait, and 0 falls back to the unit's current id.
        // The name comes from the current unit data in either case.
        const auto& skillInfo = isAttack ? current.Attack : current.UnitSkill;
        // The icon is the client table's (the battle's own unit rows carry none).
        const auto row = UnitDataBase::GetUnitMetaData(unitID ? unitID : current.UnitData.ID);
        LogChAsset asset{portrait(row ? row->Icon : std::string()), std::nullopt, current.UnitData.NameID};
        // The skill is optional. A unit without one still returns its portrait and name, with the
        // skill left unset.
        if (skillInfo && skillInfo->Skill && skillInfo->Skill->skillData)
            asset.skill = SkillDataBase::I().GetSkillData(skillInfo->Skill->skillData->ID);
        return asset;
    } catch (const std::exception& e) {
        // An exception from the lookups is logged and ends as no asset, so one unreadable unit
        // costs its art and not the whole log.
        Debug::LogError(std::string("[UIBattleLog] no unit art: ") + e.what());
        return std::nullopt;
    }
}

std::string GetIconType(int32_t skillType) {
    // The skill type is first reduced to the stat it changes, and the icon follows that stat.
    // Stats without a case give an empty name, so the icon sprite is set to no picture.
    switch (static_cast<int32_t>(DT::Skill::GetSkillTypeStat(skillType))) {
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
        // Looks for the two characters backslash and n as they are written in the table texts, not
        // for a real line break. Both are dropped with nothing in their place: "Fire\nBall"
        // becomes "FireBall". A lone backslash at the end is kept.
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
    // The root stays inactive while the parts are created and is switched on at the end, so the
    // log becomes active with its references set. The window inside stays hidden until
    // SetBattleLogActive shows it.
    root->SetActive(false);
    auto* log = root->AddComponent<UIBattleLog>();
    GameObject* shown = Build::Child(root, "BattleLog");
    log->BattleLog = shown;
    // A window over the dimmed battle, above the board's HUD; the rows scroll inside it.
    Build::Panel(shown, kPanelDepth);
    UILayout::DimmedWindow(shown, 780, 640);
    // The scroll view has its own panel one above the window, 401 over 400, so that the rows are
    // drawn on top of the window's background.
    log->pView = Build::ScrollView(shown, "pView", 740, 520, engine::ui::UIScrollView::Movement::Vertical, kPanelDepth + 1);
    Build::At(log->pView.get(), {0.0f, -30.0f, 0.0f});
    // Rows are laid out from their left edge, so the table starts at -720 / 2 = -360, which
    // centres the 720 wide rows in the 740 wide view.
    log->pTable = Build::At(Build::Table(log->pView.get(), "pTable", 1), {-kRowWidth / 2.0f, 250.0f, 0.0f});
    Build::At(Build::Button(shown, "btn_Close", "X", log, &UIBattleLog::OnBtnClose, 64, 64, 3), {340.0f, 270.0f, 0.0f});
    // The held row's card stands over the window's middle.
    log->tSkillCardPoint = Build::Child(shown, "tSkillCardPoint");
    log->tUnitCardPoint = Build::Child(shown, "tUnitCardPoint");
    // Off: the view follows the newest row; on: it holds still.
    engine::ui::UIToggle* stick = Build::Toggle(shown, "tg_Stick", log, &UIBattleLog::SetStick, 0, false, 48, 48);
    Build::At(stick, {-350.0f, 270.0f, 0.0f});
    Build::At(Build::Label(stick->gameObject(), "label_Stick", "Hold", 18), {60.0f, 0.0f, 0.0f});
    shown->SetActive(false);
    root->SetActive(true);
    return log;
}

// Null when no board is present. The callers check for this, and the log then simply has no
// records to show.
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
    // Gives the log controller a raw pointer to this panel. OnPanelDisable takes it back, so the
    // controller is not left holding a panel that has been disabled.
    if (LogController* source = Source()) source->panel = this;
}

void UIBattleLog::OnPanelDisable() {
    // Clears the pointer only if it is still this panel's own; if another log has attached since,
    // its registration stays.
    if (LogController* source = Source(); source && source->panel == this) source->panel = nullptr;
}

void UIBattleLog::SetBattleLogActive(bool active) {
    UIBattleLog* log = GetInst();
    if (!log) return;
    if (active) {
        // The window is shown first, then attached and filled. SetPos has to come last, because
        // Setting ends by resetting the view's position and would undo a scroll to the newest row.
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
    // The toggle reports its change through current(), which is valid during the callback. isStick
    // is the inverse of the tick: ticked gives false and AfterRowsChanged leaves the view where it
    // is, unticked gives true and it scrolls to the end.
    const auto* toggle = engine::ui::UIToggle::current();
    isStick = !(toggle && toggle->value());
}

void UIBattleLog::Setting() {
    // The list is emptied before the rows are destroyed, so no entry refers to a destroyed row. It
    // also restarts the numbering, because AddData names a row by the list's size.
    LogListItemObjects.clear();
    if (auto* table = pTable.get()) {
        engine::Transform* t = table->gameObject()->transform();
        while (t->childCount() > 0) engine::Object::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    }
    // Records are passed by reference from where the controller holds them, which lets
    // SetAddAdditionalLog find a row again by the record's address.
    if (LogController* source = Source())
        for (const auto& record : source->Logs)
            if (record) AddData(*record);
    if (auto* table = pTable.get()) table->Reposition();
    if (auto* view = pView.get()) view->ResetPosition();
}

void UIBattleLog::SetPos() {
    // A vertical amount of 1 is the bottom end of the content, where the newest row stands.
    if (auto* view = pView.get()) view->SetDragAmount(0, 1, false);
}

void UIBattleLog::AfterRowsChanged() {
    // The table must be laid out before scrolling: the bottom is known only once the new or grown
    // row has its place.
    if (auto* table = pTable.get()) table->Reposition();
    if (isStick) SetPos();
}

namespace {
// The shown half's background takes presses (the row's own record decides what they open).
UIPressTrigger* PressableBackground(GameObject* row, const LogInfo& info) {
    // Rows without halves, such as trap and turn rows, give null here, and the caller binds
    // nothing.
    engine::Transform* half = row->transform()->Find(info.MyTeam ? "gMy" : "gEnemy");
    if (!half) return nullptr;
    // The name "BG" also serves as the mark that the row is already bound: BindRowPress looks for
    // it before adding another background.
    auto* bg = Build::Widget(half->gameObject(), "BG", 600, 170, 0);
    Build::Collider(bg->gameObject());
    return bg->gameObject()->AddComponent<UIPressTrigger>();
}
}  // namespace

void UIBattleLog::BindRowPress(GameObject* row, const LogInfo& info) {
    // Once per row; an attack row takes presses from its first detail on (a skill row's
    // background takes them as its details are built).
    engine::Transform* half = row->transform()->Find(info.MyTeam ? "gMy" : "gEnemy");
    if (!half || half->Find("BG")) return;
    // An attack record that has no details yet is passed over without leaving a mark, so the call
    // from SetAddAdditionalLog can still bind it later.
    if (const auto* attack = dynamic_cast<const LogAttackActionInfo*>(&info); attack && !info.AddLogs.empty()) {
        if (UIPressTrigger* t = PressableBackground(row, info)) {
            // The unit's id is copied into both callbacks, so a press does not need to read the
            // record again.
            const int32_t who = attack->Attack.originID;
            t->onPress.push_back({this, [this, who] { OnUnitInfo(true, who); }});
            t->onRelease.push_back({this, [this, who] { OnUnitInfo(false, who); }});
        }
    }
}

void UIBattleLog::AddData(const LogInfo& info) {
    GameObject* table = pTable ? pTable->gameObject() : nullptr;
    // Without a table the record is skipped and no entry is kept for it. The next opening goes
    // through the stored records again.
    if (!table) return;
    const std::string index = std::to_string(LogListItemObjects.size());
    GameObject* row = nullptr;
    switch (info.mType) {
        case MessageType::Attack:
        case MessageType::ReAttack: {
            const auto* attack = dynamic_cast<const LogAttackActionInfo*>(&info);
            // The name is looked up when the row is built and stays in the row as text. If the
            // unit is gone by then, the placeholder is filled with nothing.
            const std::string who = attack ? UnitName(attack->Attack) : std::string();
            const char* key = info.mType == MessageType::ReAttack ? "Dat_Battle_Log_Counter" : "Dat_Battle_Log_Attack";
            row = MakeSidedRow(table, "ListItem_Log_Type01_" + index, info, Formatted(qoLocalization::Get(key), who), {});
            row->AddComponent<UIListItem_Log_Type01>()->LogInfo = attack;
            break;
        }
        case MessageType::LeaderSkill:
        case MessageType::UnitSkill: {
            const auto* skill = dynamic_cast<const LogSkillActionInfo*>(&info);
            // A failed cast or an absent skill leaves this null, and the row is still made, with
            // an empty name and no icon.
            const BattleCommon::SkillCommonData* used = skill ? skill->UseSkill.Skill.get() : nullptr;
            const bool leader = info.mType == MessageType::LeaderSkill;
            const std::string text = Formatted(
                qoLocalization::Get(leader ? "Dat_Battle_Log_Leader_Skill" : "Dat_Battle_Log_Unit_Skill"), SkillName(used));
            row = MakeSkillRow(table, "ListItem_Log_Type02_" + index, info, text,
                               SkillIcon(used && used->skillData ? used->skillData->ID : 0));
            break;
        }
        case MessageType::BuffBlock:
            row = MakeSkillRow(table, "ListItem_Log_Type02_" + index, info,
                               qoLocalization::Get("Dat_Battle_Log_Buff_Block_Get"), {});
            break;
        case MessageType::MagneticField: {
            // The field's text and icon come from the client's skill table under one fixed skill
            // id, not from the record. Without that table row both stay empty.
            const std::optional<::SkillData> field = SkillDataBase::I().GetSkillData(BattleCommon::GameLogic_Common::MagneticFieldSkillID);
            row = MakeSkillRow(table, "ListItem_Log_Type02_" + index, info,
                               field ? qoLocalization::Get(field->DescID) : std::string(),
                               field ? field->IconName : std::string());
            break;
        }
        case MessageType::Trap:
            row = MakeTrapRow(table, "ListItem_Log_Type03_" + index);
            break;
        case MessageType::TurnChange:
            // The turn row is made only if the record really is of the turn type; otherwise row
            // stays null and nothing is added.
            if (const auto* turn = dynamic_cast<const LogTurnEndInfo*>(&info)) row = MakeTurnRow(table, *turn, LogListItemObjects.size());
            break;
        default:
            break;
    }
    // Message types without a row end here, before the list grows, so the numbering has no gaps.
    if (!row) return;
    FillDetails(row, info);
    BindRowPress(row, info);
    // Keeps the record's address, not a copy. The entry goes in last, when the row is complete.
    LogListItemObjects.push_back({&info, row});
    // A hidden log skips layout and scrolling, as opening it rebuilds and places the rows anyway.
    if (IsOpen()) AfterRowsChanged();
}


void UIBattleLog::OnUnitInfo(bool pressed, int32_t originID) {
    // Follows the touch and not the card: it turns true even if the unit is no longer found and no
    // card opens, and the release turns it false again.
    isPress = pressed;
    if (!pressed) {
        UIUnit_Info::SetActive(false, nullptr, true);
        return;
    }
    // The card shows the unit as the client holds it at the moment of the press, not as it was
    // when the record was written.
    GameLogic_Total* total = GameLogic_Total::Current();
    GameLogic_Client* c = total ? total->Client() : nullptr;
    const BattleCommon::BattleUnitInfo* unit = c ? c->GetUnitInfo(originID) : nullptr;
    if (!unit) return;
    // The card is opened first and then moved, since its instance is fetched only after the call
    // that shows it.
    UIUnit_Info::SetActive(true, unit, true);
    if (UIUnit_Info* panel = UIUnit_Info::GetInst(); panel && tUnitCardPoint)
        panel->transform()->set_position(tUnitCardPoint->transform()->position());
}

void UIBattleLog::OnSkillInfo(bool pressed, std::shared_ptr<const BattleCommon::SkillCommonData> skill,
                              int32_t originID) {
    // A release closes both cards, because it does not depend on which of the two the press
    // opened.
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
    // The kind of row is told by its component, not by the record's type. Attack rows carry
    // neither of these two and go on to the plain grid below.
    if (auto* skillRow = row->GetComponent<UIListItem_Log_Type02>()) {
        SetShootDetailInfo(*skillRow, info);
        return;
    }
    if (auto* trapRow = row->GetComponent<UIListItem_Log_Type03>()) {
        SetTrapDetailInfo(*trapRow, info);
        return;
    }
    // The path must match the names given in MakeSidedRow. A turn row has no such grid, so it
    // leaves here without details.
    engine::Transform* grid = row->transform()->Find(info.MyTeam ? "gMy/grid" : "gEnemy/grid");
    GameObject* half = grid ? grid->gameObject() : nullptr;
    if (!half) return;
    // Old lines go first, so a second call for the same record replaces the details instead of
    // doubling them.
    DestroyChildren(half->transform());
    int32_t n = 0;
    for (const AddLogGroupActionInfo* d : GroupDetails(info)) {
        // One line per target: its name, and the amount after it.
        GameObject* line = Build::At(Build::Child(half, "ListItem_LogCh_Type01_" + std::to_string(n)),
                                     {0.0f, -28.0f * static_cast<float>(n), 0.0f});
        ++n;
        engine::ui::UILabel* name = Build::At(Build::Label(line, "label_Name", UnitName(d->Target), 18), {-60.0f, 0.0f, 0.0f});
        engine::ui::UILabel* value =
            Build::Label(line, "label_Value", d->Immune ? std::string() : std::to_string(d->Amount), 18);
        // The amount right after the name it belongs to.
        const float after = -60.0f + static_cast<float>(name->width()) / 2.0f + 12.0f + static_cast<float>(value->width()) / 2.0f;
        Build::At(value, {after, 0.0f, 0.0f});
    }
}

void UIBattleLog::SetShootDetailInfo(UIListItem_Log_Type02& row, const LogInfo& info) {
    engine::ui::UITable* table = (info.MyTeam ? row.MyTable : row.EnemyTable).get();
    if (!table) return;
    DestroyChildren(table->transform());
    std::vector<const AddLogGroupActionInfo*> shown;
    for (const AddLogGroupActionInfo* d : GroupDetails(info))
        if (ShownInSkillRow(*d)) shown.push_back(d);
    // All lines are made before any icon, so that an icon can be placed under a line that an
    // earlier entry of the same id created.
    std::vector<UIListItem_LogCh_Type02*> lines;
    for (const AddLogGroupActionInfo* d : shown)
        lines.push_back(MakeDetailLine(*table, "ListItem_LogCh_Type02_" + std::to_string(lines.size()), d->ID,
                                       SkillLineText(info, *d)));
    // Each entry's icon goes under the first line of its id.
    int32_t withAmount = 0, withoutAmount = 0;
    // If two entries share id 7, there are two lines, and both icons go to the first of them.
    for (const AddLogGroupActionInfo* d : shown) {
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [d](const UIListItem_LogCh_Type02* l) { return l->OriginID == d->ID; });
        if (line == lines.end()) continue;
        if (IsStatOption(d->AddOption)) {
            DetailSkillInfo(*MakeAmountIcon(*(*line)->uGrid1), *d);
            ++withAmount;
        } else {
            DetailSkillInfo2(*MakePlainIcon(*(*line)->uGrid3), *d);
            ++withoutAmount;
        }
    }
    // The counts include only icons that were really placed, so the background grows with what the
    // row shows. With 1 line and 3 amount icons it is 100 + 162 + 70 = 332.
    const int32_t height = SkillRowHeight(static_cast<int32_t>(lines.size()), withAmount, withoutAmount);
    engine::ui::UISprite* bg = (info.MyTeam ? row.Mybg : row.Enemybg).get();
    // The selection background gets the same height as the normal one, so that both cover the same
    // area.
    if (engine::ui::UISprite* selected = (info.MyTeam ? row.Myselectbg : row.Enemyselectbg).get())
        selected->set_height(height);
    if (bg) {
        bg->set_height(height);
        // Holding the background opens the skill (or its unit); a magnetic field has neither.
        if ((row.LogInfo || row.LogBuffBlock) && !bg->gameObject()->GetComponent<UIPressTrigger>()) {
            // The check for an existing trigger matters because this method runs again whenever
            // the record gains details; without it each refill would add another pair of
            // callbacks.
            Build::Collider(bg->gameObject());
            auto* press = bg->gameObject()->AddComponent<UIPressTrigger>();
            // The callbacks hold the skill by shared pointer and the unit by id. The skill
            // therefore stays alive as long as the row can be pressed.
            std::shared_ptr<const BattleCommon::SkillCommonData> used;
            int32_t who = 0;
            if (row.LogInfo) {
                used = row.LogInfo->UseSkill.Skill;
                // The skill's selected unit is optional; without one the id is 0.
                who = row.LogInfo->UseSkill.Select ? row.LogInfo->UseSkill.Select->originID : 0;
            } else {
                who = row.LogBuffBlock->Select.originID;
            }
            press->onPress.push_back({this, [this, used, who] { OnSkillInfo(true, used, who); }});
            press->onRelease.push_back({this, [this, used, who] { OnSkillInfo(false, used, who); }});
        }
    }
    // The grids are arranged before the table, since the table stacks the lines by their size and
    // that depends on where the icons stand.
    for (UIListItem_LogCh_Type02* line : lines) {
        if (auto* g = line->uGrid1.get()) g->Reposition();
        if (auto* g = line->uGrid3.get()) g->Reposition();
    }
    table->Reposition();
}

void UIBattleLog::SetTrapDetailInfo(UIListItem_Log_Type03& row, const LogInfo& info) {
    engine::ui::UITable* table = row.uTable.get();
    if (!table) return;
    DestroyChildren(table->transform());
    const std::vector<const AddLogGroupActionInfo*> details = GroupDetails(info);
    // A trap record can arrive before its details. The row then keeps its initial background
    // height of 170 until SetAddAdditionalLog fills it.
    if (details.empty()) return;
    // One line per trap: a run of entries with the same id is one trap going off.
    std::vector<UIListItem_LogCh_Type02*> lines;
    int32_t previous = 9999;
    // Entries with the ids 5, 5, 8, 5 make three lines, for 5, 8 and 5 again. The amount in a
    // line's text is that of the first entry of its run.
    for (const AddLogGroupActionInfo* d : details) {
        if (d->ID != previous)
            lines.push_back(MakeDetailLine(*table, std::to_string(d->ID), d->ID,
                                           qoLocalization::Get("Dat_Battle_Log_Active_Trap") + " " +
                                               Formatted(StatTypeText(*d), std::to_string(d->Amount))));
        previous = d->ID;
    }
    int32_t withAmount = 0, withoutAmount = 0;
    for (const AddLogGroupActionInfo* d : details) {
        const auto option = static_cast<BattleCommon::Skill::AddOption>(d->AddOption);
        // The trap's own state is told by its line; the units it struck get icons.
        if (BattleCommon::GameLogic_Common::IsTrapState(option)) continue;
        const auto line = std::find_if(lines.rbegin(), lines.rend(),
                                       [d](const UIListItem_LogCh_Type02* l) { return l->OriginID == d->ID; });
        if (line == lines.rend()) continue;
        // Damage that continues over turns is drawn with its amount here, in addition to the stat
        // options; in a skill row only the stat options are.
        if (IsStatOption(d->AddOption) || BattleCommon::GameLogic_Common::IsContinueDamageState(option)) {
            DetailSkillInfo(*MakeAmountIcon(*(*line)->uGrid1), *d);
            ++withAmount;
        } else {
            DetailSkillInfo2(*MakePlainIcon(*(*line)->uGrid3), *d);
            ++withoutAmount;
        }
    }
    // Set after the icon pass, because the height needs the final counts of both kinds of icon.
    if (auto* bg = row.uBG.get())
        bg->set_height(TrapRowHeight(static_cast<int32_t>(lines.size()), withAmount, withoutAmount));
    for (UIListItem_LogCh_Type02* line : lines) {
        if (auto* g = line->uGrid1.get()) g->Reposition();
        if (auto* g = line->uGrid3.get()) g->Reposition();
    }
    table->Reposition();
}

void UIBattleLog::SetAddAdditionalLog(const LogInfo& info) {
    for (const LogListItemObject& entry : LogListItemObjects) {
        // Matches by address, so the caller has to pass the very record the row was made from; an
        // equal copy is not found. An entry whose row object is gone is skipped.
        if (entry.Info != &info || !entry.g) continue;
        FillDetails(entry.g.get(), info);
        // Called again because an attack row that was built without details has not been given its
        // press yet. For a row already bound it does nothing.
        BindRowPress(entry.g.get(), info);
        if (IsOpen()) AfterRowsChanged();
        // A record has one row, so the search stops here. For a record without a row the loop ends
        // with nothing changed.
        return;
    }
}

}  // namespace BattleClient
