/*
 * Fills, places and opens the card that describes one unit: head, stats, skill, state rows and
 * tooltips. Two SetActive overloads lead in, one for a unit of the running battle and one for a
 * FreeBattle_UnitInfo; both place the panel, fill it, then reach WaitAndOpen at once or after
 * kWaitTime. The battle path depends on its order: SetPosition reads the old frame size, InitInfo
 * compares against the old _unit and clears the state rows, and SetBuffInfo adds new rows and
 * shifts the panel. WaitAndOpen reads _active and _unit, shows the body and starts the coroutine
 * that makes the tooltips two frames later.
 */
#include "battle/hud/UIUnit_Info.h"

#include <algorithm>

#include "battle/board/BoardPresenter.h"
#include "battle/client/GameLogic_Client.h"
#include "battle/client/GameLogic_Total.h"
#include "battle/hud/HudSkillFace.h"
#include "battle/hud/Item_RestMark.h"
#include "battle/hud/UIBlock_Info.h"
#include "battle/hud/UIBattleUnitStat.h"
#include "battle/hud/UISkill_Info.h"
#include "battle/hud/UI_Icon_Char.h"
#include "battle/rules/BattleInfo.h"
#include "battle/rules/BattleTables.h"
#include "battle/rules/BattleUnitInfo.h"
#include "battle/rules/GameStartInfo.h"
#include "battle/rules/AbStateInfo.h"
#include "battle/rules/SkillModels.h"
#include "battle/rules/GameLogic_Common.h"
#include "base/EnumNames.h"
#include "core/CFunc.h"
#include "data/MonsterDataBase.h"
#include "data/SkillCommonData.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "diagnostics/Debug.h"
#include "engine/Camera.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "state/RealTimeBattleRecords.h"
#include "state/SkillDescText.h"
#include "state/UnitFormulas.h"
#include "data/qoLocalization.h"
#include "engine/NamedCalls.h"
#include "engine/ui/UIBuild.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UITools.h"
#include "ui/framework/UI.h"
#include "ui/widgets/UITooltips.h"

using engine::GameObject;
using engine::ui::Build;
using engine::ui::UITools;

// Invoke and CancelInvoke reach WaitAndOpen by its name as a string, so a rename has to change
// this line and those strings together.
TOV_REGISTER_CALL(UIUnit_Info, WaitAndOpen);

namespace {


// Coordinates are relative to body, whose origin is the middle of the card at its built size, with
// y growing upwards.
void BuildUnitInfo(GameObject& root) {
    root.set_layer(Build::kUILayer);
    Build::Panel(root, 800);
    auto* p = root.AddComponent<UIUnit_Info>();
    p->body = UITools::AddChild(&root, "body");
    // The card's back, frame and the inner frame behind the description: hung by their tops so
    // that a longer description lengthens them downwards.
    const auto top = [](engine::ui::UISprite* s, float y) {
        s->set_pivot(engine::ui::Pivot::Top);
        return Build::At(s, {0, y, 0});
    };
    // With a top pivot, y is the upper edge: the back runs from 150 to -150, the frame from 146 to
    // -146 and the inner frame from -46 to -106.
    p->sprite_BG = top(Build::Sprite(*p->body, "sprite_BG", "popup_bg", 400, 300, -3), 150);
    p->sprite_Frame = top(Build::Sprite(*p->body, "sprite_Frame", "popup_window", 392, 292, -2), 146);
    p->sprite_InFrame = top(Build::Sprite(*p->body, "sprite_InFrame", "list_bg", 384, 60, -1), -46);
    // The card's head: rarity frame and job mark on the left, name, grade stars and the maximum HP
    // and AP beside them.
    p->sprite_Rarity = Build::At(Build::Sprite(*p->body, "sprite_Rarity", "", 60, 60, 2), {-160, 112, 0});
    p->texure_JobMark = Build::At(Build::Texture(*p->body, "texure_JobMark", 48, 48, 3), {-160, 112, 0});
    p->label_UnitName = Build::At(Build::Label(*p->body, "label_UnitName", "", 24, 260), {20, 128, 0});
    p->sprite_Grade = Build::At(Build::Sprite(*p->body, "sprite_Grade", "", 120, 20, 2), {-40, 102, 0});
    // A stat item that Make does not deliver stays null; SetStat checks both pointers again for
    // that reason.
    p->HpStat = UIListItem_Stat::Make(EUtil::StatType::HP, p->body);
    if (p->HpStat) p->HpStat->transform()->set_localPosition({-10, 74, 0});
    p->ApStat = UIListItem_Stat::Make(EUtil::StatType::AP, p->body);
    if (p->ApStat) p->ApStat->transform()->set_localPosition({120, 74, 0});
    // The skill: icon with its grade gauge, name, trigger and rest mark, then the description.
    p->texture_SkillIcon = Build::At(Build::Texture(*p->body, "texture_SkillIcon", 64, 64, 2), {-150, 10, 0});
    p->gGrade = Build::At(Build::Sprite(*p->body, "gGrade", "", 64, 10, 3), {-150, -30, 0});
    p->label_SkillName = Build::At(Build::Label(*p->body, "label_SkillName", "", 22, 260), {20, 28, 0});
    p->label_SkillTurnDesc = Build::At(Build::Label(*p->body, "label_SkillTurnDesc", "", 18, 200), {0, 2, 0});
    p->item_RestMark = Item_RestMark::Make(*p->body);
    p->item_RestMark->transform()->set_localPosition({150, 2, 0});
    // Starts 2 below the inner frame's upper edge and is 12 narrower than it. The top pivot makes
    // extra lines run downwards, the direction in which FitFrame lengthens the frames.
    p->label_UnitDesc = Build::At(Build::Label(*p->body, "label_UnitDesc", "", 18, 372), {0, -48, 0});
    p->label_UnitDesc->set_pivot(engine::ui::Pivot::Top);
    p->grid_ListItemBuff = UITools::AddChild(p->body, "grid_ListItemBuff");
    // The state rows under the card.
    p->grid_ListItemBuff->transform()->set_localPosition({-170, -175, 0});
    // Parents for the tooltips on either side, level with the card's upper edge. ClearTooltips
    // destroys whatever hangs under them, so nothing lasting belongs there.
    p->tr_Tooltip_Left = UITools::AddChild(p->body, "tr_Tooltip_Left");
    p->tr_Tooltip_Left->transform()->set_localPosition({-420.0f, 150.0f, 0.0f});
    p->tr_Tooltip_Right = UITools::AddChild(p->body, "tr_Tooltip_Right");
    p->tr_Tooltip_Right->transform()->set_localPosition({420.0f, 150.0f, 0.0f});
    // The sizes as built are the base of each FitFrame calculation. They have to be read before
    // the first fill, or an already lengthened frame would count as the normal one.
    p->sprite_frameHeight = p->sprite_Frame->height();
    p->sprite_BGHeight = p->sprite_BG->height();
    p->sprite_inframeHeight = p->sprite_InFrame->height();
    p->gridPosY = p->grid_ListItemBuff->transform()->localPosition().y;
    // The body alone is hidden; the root, which carries the component, is left as it is.
    // WaitAndOpen shows the body later.
    p->body->SetActive(false);
}

TOV_BATTLE_PANEL_TEMPLATE(UIUnit_Info, BuildUnitInfo);

// Null when there is no current GameLogic_Total or it has no client, so callers need a fallback.
BattleClient::GameLogic_Client* Client() {
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    return total ? total->Client() : nullptr;
}

}  // namespace

// Opens or closes the card for a unit of the running battle. Opening the same unit again moves on
// to its next skill where InitInfo has several to show.
void UIUnit_Info::SetActive(bool active, const BattleCommon::BattleUnitInfo* unit, bool isDelay) {
    UIUnit_Info* p = active ? Inst() : GetInst();
    if (!p) return;
    p->_active = active;
    if (active) {
        if (!unit) return;
        p->SetPosition(unit);
        p->InitInfo(unit);
        // The turns left are counted at the turn the board shows.
        BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
        BattleClient::GameLogic_Client* c = total ? total->Client() : nullptr;
        const BattleCommon::BattleInfo* shown = c ? c->BattleInfoClient.get() : nullptr;
        // Without a shown battle state the turn counts as 0.
        const int32_t turn = shown && shown->Data ? shown->Data->CurrentTurn : 0;
        p->SetBuffInfo(BuffRowsOf(*unit, turn, total ? total->Mode() : ::GameMode::None));
        // Stored only after InitInfo, which resets showIndex when the unit differs from _unit; set
        // earlier, a new unit would start at the index the last one left. WaitAndOpen reads it, so
        // it has to be set before either way of opening.
        p->_unit = unit;
        if (!isDelay) {
            p->WaitAndOpen();
        } else {
            // A waiting call is dropped first, so the delay counts from the latest request and the
            // card does not open on an older one.
            p->CancelInvoke("WaitAndOpen");
            p->Invoke("WaitAndOpen", kWaitTime);
        }
        return;
    }
    // With OnPopup set the body stays visible. A delayed opening still waiting is not cancelled
    // here: it finds _active false and does nothing.
    if (!p->OnPopup) Show(p->body, false);
}

// The same for a FreeBattle_UnitInfo, which gets neither state rows nor tooltips. Closing hides
// the body whatever OnPopup says.
void UIUnit_Info::SetActive(bool active, const qoDB::FreeBattle_UnitInfo& unit, bool isDelay) {
    UIUnit_Info* p = active ? Inst() : GetInst();
    if (!p) return;
    p->_active = active;
    if (!active) {
        Show(p->body, false);
        return;
    }
    // Null makes WaitAndOpen stop once the body is shown, and makes the next battle unit count as
    // a new one, so its skills start from the first.
    p->_unit = nullptr;
    p->SetPositionMayhem();
    p->InitInfo(unit);
    if (!isDelay) {
        p->WaitAndOpen();
    } else {
        p->CancelInvoke("WaitAndOpen");
        p->Invoke("WaitAndOpen", kWaitTime);
    }
}

// Places the panel by the side of the screen being touched. Without a current touch or a camera
// for its layer it stays where it is; while UIBlock_Info is active it goes to the world origin.
void UIUnit_Info::SetPositionMayhem() {
    const engine::ui::MouseOrTouch* touch = engine::ui::UICamera::currentTouch;
    engine::Camera* cam = UITools::FindCameraForLayer(gameObject()->layer());
    if (!touch || !cam) return;
    if (UIBlock_Info::GetActive()) {
        transform()->set_position({0, 0, 0});
        return;
    }
    // Only the sign of x matters: negative picks mayhemMyAnchor and a shift to the right, zero or
    // more picks mayhemEnemyAnchor and a shift to the left.
    const float x = cam->ScreenToWorldPoint({touch->pos.x, touch->pos.y, 0}).x;
    const engine::GameObject* sides = mayhemSides.get();
    const bool shown = sides && sides->activeInHierarchy();
    engine::GameObject* anchor = shown ? (x < 0 ? mayhemMyAnchor.get() : mayhemEnemyAnchor.get()) : nullptr;
    if (anchor) transform()->set_position(anchor->transform()->position());
    const engine::Vector3 p = transform()->localPosition();
    // An anchor at local x -300 puts the panel at 150, one at 300 puts it at -175. Only the
    // anchor's x counts, since y and z are set to 0.
    transform()->set_localPosition({p.x + (x < 0 ? 450.0f : -475.0f), 0, 0});
}

// Job type 0 skips the table, and GetJobIconName then chooses the name from an empty row. The log
// line tells which picture is missing.
void UIUnit_Info::SetChType(int32_t jobType) {
    const std::optional<UnitAttackTypeMetaData> row =
        jobType ? UnitDataBase::GetUnitAttackTypeMetaData(jobType) : std::nullopt;
    jobMarkName = UnitDataBase::GetJobIconName(row, false, false);
    battle_hud::ShowPicture(texure_JobMark, "icon", jobMarkName);
    if (texure_JobMark && !texure_JobMark->mainTexture)
        Debug::Log("<color=red>textureName = >" + jobMarkName + "</color>", DLogType::Log);
}

void UIUnit_Info::ShowSkillIcon() {
    battle_hud::ShowPicture(texture_SkillIcon, "icon", skillIconName);
    if (texture_SkillIcon && !texture_SkillIcon->mainTexture)
        Debug::Log("<color=red>textureName = >" + skillIconName + "</color>", DLogType::Log);
}

void UIUnit_Info::SetChInfo(const std::string& nameId, int32_t grade) {
    if (label_UnitName) label_UnitName->set_text(qoLocalization::Get(nameId));
    if (sprite_Grade) sprite_Grade->set_spriteName(UnitFormulas::GetChGradeName(grade, false));
}

void UIUnit_Info::SetRarity(int32_t rarity) {
    if (sprite_Rarity)
        sprite_Rarity->set_spriteName("Grade_Frame_" + base::EnumToString(static_cast<EUtil::Rarity>(rarity)));
}

// Fills the trigger text, rest mark and grade gauge. realTime selects the text's battle mode and
// the RT columns of the skill row in place of the turn-battle ones.
void UIUnit_Info::SetSkillTurn(int32_t skillId, bool realTime, int32_t grade) {
    const qoDB::BattleMode mode = realTime ? qoDB::BattleMode::Real : qoDB::BattleMode::Turn;
    if (label_SkillTurnDesc) label_SkillTurnDesc->set_text(SkillDescText::GetUnitSkillTurnDesc(skillId, mode));
    const std::optional<SkillData> row = skillId ? SkillDataBase::I().GetSkillData(skillId) : std::nullopt;
    if (item_RestMark) {
        // Skill id 0, or an id without a row, hides the rest mark instead of leaving the previous
        // skill's mark in view.
        Show(item_RestMark->gameObject(), row.has_value());
        if (row) {
            const int32_t type = realTime ? row->ActionTypeRT : row->ActionType;
            const int32_t value = realTime ? row->ActionValueRT : row->ActionValue;
            item_RestMark->Init(BattleCommon::GameLogic_Common::GetActionTypeComponent(
                                    static_cast<BattleCommon::Skill::ActionType>(type)),
                                value, true, value);
        }
    }
    if (gGrade) {
        // A turn-battle unit below grade 1 has no gauge; a real-time card always shows it.
        const bool shown = realTime || grade >= 1;
        Show(gGrade->gameObject(), shown);
        if (shown) CFunc::SetStarGradeGauge(gGrade, grade);
    }
}

// The shift is relative, so calls add up: two calls with 20 raise the panel by 40, and -40 takes
// that back.
void UIUnit_Info::TutorialAddPosY(float addPosY) {
    const engine::Vector3 p = transform()->localPosition();
    transform()->set_localPosition({p.x, p.y + addPosY, p.z});
}

void UIUnit_Info::ClassDepthChange(bool isChange) {
    auto* panel = gameObject()->GetComponent<engine::ui::UIPanel>();
    if (!panel) panel = gameObject()->AddComponent<engine::ui::UIPanel>();
    panel->sortingLayerName = isChange ? "UIPopupUpUP" : "UIPopupBase";
    // The tooltip can have a panel of its own, which does not follow this one's sorting layer. Its
    // normal layer is UIUp, not the card's UIPopupBase, so the two are put back to different
    // names.
    if (tooltip)
        if (auto* tip = tooltip->gameObject()->GetComponent<engine::ui::UIPanel>())
            tip->sortingLayerName = isChange ? "UIPopupUpUP" : "UIUp";
    changeTutoLayer = isChange;
}

// Runs directly or as the delayed call. The _active check lets a close during the delay win over
// the opening.
void UIUnit_Info::WaitAndOpen() {
    if (!_active) return;
    Show(body, true);
    const BattleCommon::UnitCommonInfo* info = _unit ? _unit->CurrentInfo.get() : nullptr;
    if (!info) return;
    // Position 10 still puts the tooltip on the right, 11 puts it on the left.
    SetTooltip(info->UnitSkill ? info->UnitSkill->Skill : nullptr, info->AbStates, info->Pos() > 10);
}

// Collects the explanations in display order: the skill's own states, each followed by its added
// option states, then the states now on the unit. Either argument may be null.
std::vector<SkillToolTipData> UIUnit_Info::GetSkillToolTipDatas_T(const BattleCommon::SkillCommonData* skill,
                                                       const AbStates* current) {
    std::vector<SkillToolTipData> rows;
    const auto add = [&rows](const BattleCommon::AbStateCommonData* state) {
        if (!state) return;
        // The explanation's id is the client table's, by the state's id.
        const std::optional<SkillAbStateData> row = SkillDataBase::I().GetSkillAbStateData(state->ID());
        const std::optional<SkillToolTipData> tip =
            row && row->SkillToolTip ? SkillDataBase::I().GetSkillToolTipData(row->SkillToolTip) : std::nullopt;
        if (!tip) return;
        // Several states can lead to the same explanation; it is listed once, at its first place.
        // Rows count as equal only if ID, name, text and icon all match.
        for (const SkillToolTipData& r : rows)
            if (r.ID == tip->ID && r.Name == tip->Name && r.Desc == tip->Desc && r.Icon == tip->Icon) return;
        rows.push_back(*tip);
    };
    if (skill && skill->groupCommonData) {
        for (const auto& state : skill->groupCommonData->abStateData) {
            if (!state) continue;
            add(state.get());
            if (state->addOptionAbStateGroup)
                for (const auto& extra : state->addOptionAbStateGroup->abStateData) add(extra.get());
        }
    }
    if (current)
        for (const auto& state : *current)
            if (state) add(state->Data.get());
    return rows;
}

// Children are destroyed immediately, from the last one back, because the loop relies on
// childCount falling with each pass; a deferred destroy would keep it running.
void UIUnit_Info::ClearTooltips() {
    for (GameObject* side : {tr_Tooltip_Left, tr_Tooltip_Right}) {
        if (!side) continue;
        engine::Transform* t = side->transform();
        while (t->childCount() > 0) engine::Object::DestroyImmediate(t->GetChild(t->childCount() - 1)->gameObject());
    }
    // The tooltip was among the destroyed children, and ClassDepthChange would otherwise follow a
    // dangling pointer.
    tooltip = nullptr;
}

void UIUnit_Info::SetTooltip(std::shared_ptr<const BattleCommon::SkillCommonData> skill, AbStates current, bool left) {
    ClearTooltips();
    // Stops a fill still waiting for its frames, or the former unit's tooltip would appear beside
    // the new one's.
    if (tooltipRoutine) StopCoroutine(tooltipRoutine);
    tooltipRoutine = StartCoroutine(TooltipProc(std::move(skill), std::move(current), left));
}

// Both the skill and the state list are taken by value: they live in the coroutine's frame and
// outlast the caller's arguments across the waits.
engine::Routine UIUnit_Info::TooltipProc(std::shared_ptr<const BattleCommon::SkillCommonData> skill, AbStates current,
                                         bool left) {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    // From here on there is nothing left to stop. The waits above also ensure that SetTooltip has
    // stored the handle before it is cleared.
    tooltipRoutine = {};
    const std::vector<SkillToolTipData> rows = GetSkillToolTipDatas_T(skill.get(), &current);
    if (rows.empty()) co_return;
    GameObject* side = left ? tr_Tooltip_Left : tr_Tooltip_Right;
    if (!side) co_return;
    tooltip = UITooltips::Make(side->transform(), rows, engine::ui::Pivot::Top, engine::ui::Pivot::Bottom,
                               engine::ui::UITable::Direction::Down, false);
    CFunc::ChangeLayerAllChild(side, 22, false, true);
}

bool UIUnit_Info::Shown() const {
    return body && body->activeSelf();
}

// Offset of the card's centre from the unit. Edge columns place the card above the unit and inner
// ones below; positions beyond 3 * w mirror it to the left. With w 5, a 392 by 292 frame and no
// additions, position 7 (column 2) gives {196, -146} and position 20 (column 0) gives {-196, 146}.
engine::Vector2 UIUnit_Info::Offset(int32_t pos, int32_t w, float frameWidth, float frameHeight, float addPosX,
                                    float addDownY, float addUpY) {
    // A width of 0 would divide by zero; every position then counts as column 0.
    const int32_t c = w > 0 ? pos % w : 0;
    const float dy = (c == 0 || c == w - 1) ? frameHeight / 2 + addDownY : -frameHeight / 2 + addUpY;
    float dx = addPosX + frameWidth / 2;
    // The whole shift is mirrored, addPosX included.
    if (pos > 3 * w) dx = -dx;
    return {dx, dy};
}

// Moves the panel to the unit's icon in world space, then adds Offset in local space. Old tooltips
// go first, even if the unit has no CurrentInfo and the panel does not move.
void UIUnit_Info::SetPosition(const BattleCommon::BattleUnitInfo* unit) {
    ClearTooltips();
    if (!unit || !unit->CurrentInfo) return;
    // From the unit's floating icon, so that each open is placed afresh.
    BattleClient::BoardPresenter* board = BattleClient::BoardPresenter::Current();
    const BattleClient::Board::Model_Unit* model =
        board && board->Registry() ? board->Registry()->GetUnit(unit->OriginID) : nullptr;
    if (const UI_Icon_Char* icon = model ? UI_Icon_Char::Of(model) : nullptr)
        transform()->set_position(icon->transform()->position());
    BattleClient::GameLogic_Client* c = Client();
    // Five columns are assumed when no map is at hand.
    const int32_t w = c && c->BattleInfoDirect ? c->BattleInfoDirect->MapData.BlockCountX : 5;
    // Measured on the frame as the previous fill left it.
    const float fw = sprite_Frame ? static_cast<float>(sprite_Frame->width()) : 0.0f;
    const float fh = sprite_Frame ? static_cast<float>(sprite_Frame->height()) : 0.0f;
    const engine::Vector2 d = Offset(unit->CurrentInfo->Pos(), w, fw, fh, addPosX, addDownY, addUpY);
    const engine::Vector3 p = transform()->localPosition();
    transform()->set_localPosition({p.x + d.x, p.y + d.y, 0.0f});
}

void UIUnit_Info::Init() {
    Clear();
}

// Emptying the list along with the rows keeps a later Clear from destroying the same objects
// again.
void UIUnit_Info::Clear() {
    for (GameObject* row : _listBuffInfo)
        if (row) engine::Object::Destroy(row);
    _listBuffInfo.clear();
}

// Fills everything but the state rows, which Init removes here and SetBuffInfo adds afterwards.
void UIUnit_Info::InitInfo(const BattleCommon::BattleUnitInfo* unit) {
    Init();
    // _unit still holds the unit of the previous opening at this point, so a repeat keeps its
    // place in the skill list.
    if (unit != _unit) showIndex = 0;
    const BattleCommon::UnitCommonInfo* info = unit ? unit->CurrentInfo.get() : nullptr;
    if (!info) return;
    std::vector<const BattleCommon::SkillCommonData*> skills;
    if (info->UnitSkill) skills.push_back(info->UnitSkill->Skill.get());
    // A boss's units show their additional skills in turn.
    BattleClient::GameLogic_Total* total = BattleClient::GameLogic_Total::Current();
    BattleClient::GameLogic_Client* c = total ? total->Client() : nullptr;
    const BattleCommon::BattleUserStartInfo* enemy = total && total->StartInfo() ? total->StartInfo()->Enemy() : nullptr;
    // Additional skills are listed only for units of the other team and only against a boss; for
    // others the list holds at most the unit's own skill.
    if (enemy && enemy->IsBoss && c && info->TeamIndex != c->MyTeamIndex())
        for (const auto& add : info->AddUnitSkills)
            if (add) skills.push_back(add->Skill.get());
    SetChType(static_cast<int32_t>(info->UnitData.JobType));
    SetChInfo(info->UnitData.NameID, info->Grade);
    SetRarity(static_cast<int32_t>(battle_hud::UnitRarity(*info)));
    // Wraps around: with three skills, successive openings show 0, 1, 2 and then 0 again. The
    // check also covers a list that has become shorter, and an empty one.
    if (showIndex >= static_cast<int32_t>(skills.size())) showIndex = 0;
    const BattleCommon::SkillCommonData* skill = skills.empty() ? nullptr : skills[showIndex];
    ++showIndex;
    // Id 0 stands for no skill, and SetSkillTurn hides the rest mark for it.
    shownSkillID = skill && skill->skillData ? skill->skillData->ID : 0;
    skillIconName = battle_hud::SkillPicturesOf(shownSkillID).icon;
    ShowSkillIcon();
    if (skill && skill->skillData) {
        if (label_SkillName) label_SkillName->set_text(qoLocalization::Get(skill->skillData->NameID));
        if (label_UnitDesc) label_UnitDesc->set_text(battle_hud::SkillDescOf(*skill, unit));
    } else {
        if (label_SkillName) label_SkillName->set_text({});
        if (label_UnitDesc) label_UnitDesc->set_text({});
    }
    // Has to follow the description text, since the label's height decides the frame's.
    FitFrame();
    SetSkillTurn(shownSkillID, false, info->Grade);
    // HP and AP come from StartAfterRevInfo, unlike the rest of the card, which uses CurrentInfo.
    // Without it both are 0.
    const BattleCommon::UnitCommonInfo* rev = unit->StartAfterRevInfo.get();
    const BattleCommon::SkillCommonData* attack = info->Attack ? info->Attack->Skill.get() : nullptr;
    const BattleCommon::SkillAbStateGroupData* row =
        attack && attack->groupCommonData ? attack->groupCommonData->GetData(0) : nullptr;
    // The direction is that of the normal attack's first state row; without such a row it is 0,
    // which hides the AP.
    SetStat(rev ? rev->Stat().MaxHP() : 0, rev ? rev->Stat().AP() : 0, row ? row->AttackDirection : 0);
}

// Fills the card from table data with the real-time values. Init still matters here, because it
// removes state rows left by a battle unit.
void UIUnit_Info::InitInfo(const qoDB::FreeBattle_UnitInfo& unit) {
    Init();
    SetChType(unit.MetaData.JobType);
    SetChInfo(unit.MetaData.NameID, unit.Grade);
    SetRarity(static_cast<int32_t>(unit.MetaData.Rarity));
    shownSkillID = unit.MetaData.nSkill;
    skillIconName = battle_hud::SkillPicturesOf(shownSkillID).icon;
    ShowSkillIcon();
    const std::optional<SkillData> row = shownSkillID ? SkillDataBase::I().GetSkillData(shownSkillID) : std::nullopt;
    if (label_SkillName) label_SkillName->set_text(row ? qoLocalization::Get(row->NameID) : std::string());
    if (label_UnitDesc) {
        // The description model is built only for a skill with a table row; otherwise the text is
        // emptied, so the last unit's description does not remain.
        const auto model = row ? CommonModel::SkillCommonData::Create(shownSkillID, unit.Grade, 0, 0, ::GameMode::MayHemArena)
                               : nullptr;
        label_UnitDesc->set_text(model ? SkillDescText::GetSkillDesc(*model, true, false, unit.UnitID, {}, ::GameMode::MayHemArena)
                                       : std::string());
    }
    FitFrame();
    SetSkillTurn(shownSkillID, true, unit.Grade);
    // The fixed direction 1 keeps the AP visible, as SetStat hides it only for 0.
    SetStat(unit.Stat.MaxHP, unit.Stat.AP, 1);
}

// Sizes the frames to the description and moves the state rows down with them. It starts from the
// built sizes each time, so a short text after a long one shrinks the card again.
void UIUnit_Info::FitFrame() {
    if (!label_UnitDesc || !sprite_BG || !sprite_Frame || !sprite_InFrame || !grid_ListItemBuff) return;
    const int32_t h = label_UnitDesc->height();
    int32_t frame = sprite_frameHeight, bg = sprite_BGHeight, inner = sprite_inframeHeight;
    float gridY = gridPosY;
    if (h > sprite_inframeHeight) {
        // With built heights 292, 300 and 60, a text 100 high gives a frame of 344, a back of 352
        // and an inner frame of 100. Frame and back both grow by 40 plus 12, and the rows move
        // from -175 to -227.
        frame = h + sprite_frameHeight - sprite_inframeHeight + 12;
        bg = sprite_BGHeight + h - sprite_inframeHeight + 12;
        inner = h;
        gridY = gridPosY + static_cast<float>(sprite_frameHeight - frame);
    }
    sprite_Frame->set_height(frame);
    sprite_BG->set_height(bg);
    sprite_InFrame->set_height(inner);
    const engine::Vector3 g = grid_ListItemBuff->transform()->localPosition();
    grid_ListItemBuff->transform()->set_localPosition({g.x, gridY, 0.0f});
}

// A direction of 0 hides the AP item; its value is set all the same.
void UIUnit_Info::SetStat(int64_t maxHP, int32_t maxAP, int32_t attackDirection) {
    if (HpStat) HpStat->set_value(maxHP);
    if (ApStat) {
        ApStat->set_value(maxAP);
        Show(ApStat->gameObject(), attackDirection != 0);
    }
}

// Turns the unit's live states into display rows without touching the panel. Deleted states and
// those without data or a table row are left out, and the result is empty when the skill tables
// are not loaded.
std::vector<UIUnit_Info::BuffRow> UIUnit_Info::BuffRowsOf(const BattleCommon::BattleUnitInfo& unit,
                                                        int32_t currentTurn, ::GameMode mode) {
    std::vector<BuffRow> rows;
    if (!unit.CurrentInfo || !SkillDataBase::HasInstance()) return rows;
    for (const auto& ab : unit.CurrentInfo->AbStates) {
        if (!ab || ab->IsDelete() || !ab->Data) continue;
        const BattleCommon::AbStateCommonData& data = *ab->Data;
        const std::optional<SkillAbStateData> look = SkillDataBase::I().GetSkillAbStateData(data.ID());
        // No row for a state of the Etc kind or without an icon.
        if (!look || look->Icon.empty() || data.BuffType() == BattleCommon::Skill::BuffType::Etc) continue;
        // Held as a float for the PvP revision; the cast further down cuts off the fraction, so
        // 12.8 is shown as 12.
        float value = static_cast<float>(ab->Value);
        if (SkillDescText::IsStatRevisionPvpMode(mode)) SkillDescText::SetPvpSkillRevision(data.statType, value);
        const CommonModel::AbStateCommonData model(data.ID(), data.level, data.grade, ::SkillOptionSet{});
        rows.push_back({look->Icon, static_cast<int32_t>(data.BuffType()), ab->GetLeftDuration(currentTurn),
                        SkillDescText::GetDetailStr(static_cast<int32_t>(value), model)});
    }
    return rows;
}

// Adds to _listBuffInfo without clearing it, so InitInfo has to run first or the former unit's
// rows stay.
void UIUnit_Info::SetBuffInfo(const std::vector<BuffRow>& buffs) {
    float sum = 0;
    for (const BuffRow& b : buffs) {
        const auto type = static_cast<BattleCommon::Skill::BuffType>(b.buffType);
        const std::string path = UIListItem_BuffInfo::IconPath(b.iconName, type);
        // Checked before Make, so that a state without a picture leaves no empty row and does not
        // count in the shift.
        if (path.empty()) continue;
        // A state whose icon is missing gets no row.
        if (!UI::LoadTexture("icon", path)) {
            Debug::LogWarning("[SetBuffInfo] load texture is null    iconName : " + path);
            continue;
        }
        UIListItem_BuffInfo* item = UIListItem_BuffInfo::Make(*grid_ListItemBuff);
        item->UiInit(b.iconName, type, b.leftDuration, b.detail, true);
        _listBuffInfo.push_back(item->gameObject());
        // Only rows really made move the panel.
        sum += addBuffY;
    }
    const engine::Vector3 p = transform()->localPosition();
    // Adding the rows' shift to the place SetPosition chose needs SetPosition to have run before.
    // maxY is a ceiling: with maxY 250, a sum of 90 takes y 200 to 250, not 290. It also applies
    // with no rows, pulling a higher panel down to maxY.
    transform()->set_localPosition({p.x, std::min(maxY, p.y + sum), 0.0f});
}
