// The controls around the board that are not unit editing: the enemy-spell switch, the symbol
// choice, the automatic-play mark and the coming-soon button, and the tutorial's slot lookup.
#include <algorithm>
#include <any>
#include <string>

#include "battle/client/BattleModeRules.h"
#include "enums/UiEnums.h"
#include "data/StoryDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/GuildDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/WorldRaidDataBase.h"
#include "engine/ui/UIGrid.h"
#include "ui/framework/UICommonPopup.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "net/SocketHooks.h"
#include "net/SocketRequests.h"
#include "diagnostics/Debug.h"
#include "screens/formation/FormationEntry.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/formation/UIFormation.h"
#include "ui/widgets/ContentLocks.h"
#include "state/UserDeckSlot.h"
#include "state/DungeonRecords.h"
#include "state/ArenaOpponents.h"
#include "state/BattleStartRecords.h"
#include "state/RaidRankingRecords.h"
#include "screens/adventure/AdventureUi.h"
#include "ui/widgets/SkillPanelWidgets.h"
#include "engine/Physics.h"
#include "engine/ui/UIWidget.h"

namespace {
// Symbol ids run on from this one, so a toggle's zero-based index plus this gives the id: toggle 2
// stands for symbol 1000003.
constexpr int32_t kFirstSymbol = 1000001;
using AdventureUi::SetText;
using engine::GameObject;
}  // namespace

// Flips the eight slots between the player's spells and the enemy's. It does nothing while no
// spell slot is unlocked, the same condition under which SetEnemySkillButton shows the lock and
// disables the button's collider.
void UIFormation::OnClick_EnemySkillShow() {
    if (_skillMaxCount == 0 || !currentSlot) return;
    enemySkillShow = !enemySkillShow;
    // The first activate object is shown with the player's side and the first deactivate object
    // with the enemy's, so exactly one of the pair is lit after each flip.
    if (engine::ui::UIToggledObjects* faces = toggled_EnemySkillShow.get()) {
        if (!faces->activate.empty() && faces->activate.front()) faces->activate.front()->SetActive(!enemySkillShow);
        if (!faces->deactivate.empty() && faces->deactivate.front())
            faces->deactivate.front()->SetActive(enemySkillShow);
    }
    for (const auto& mine : obj_MySymbolAndSpell) SetShown(mine.get(), !enemySkillShow);
    // In a character story this object is left as it stands. Elsewhere it appears when the own
    // side is shown, no team is being edited and the mode does not let the player choose spells.
    if (!IsSetCharacterStoryAiUnits() && obj_SymbolDungeon)
        obj_SymbolDungeon->SetActive(!enemySkillShow && !isMakeTeamClick && !EnableSkillSelect());
    // The entries are copied one by one, not shared, so whatever the display does with them cannot
    // reach the deck or the kept enemy lists.
    std::vector<std::shared_ptr<qoDB::SkillPosSlot>> shown;
    if (enemySkillShow) {
        // The enemy lists are built at the first switch and kept for later ones. An enemy without
        // spells leaves them empty, so the next switch asks again.
        if (EnemySkillList.empty()) BuildEnemySkillList();
        for (const auto& s : EnemySkillSlots) shown.push_back(std::make_shared<qoDB::SkillPosSlot>(*s));
    } else {
        // The own side: the spells the character story provides, else the deck's.
        if (IsSetCharacterStoryAiUnits()) {
            for (const auto& s : CharStoryAiUserSkillSlot)
                if (s) shown.push_back(std::make_shared<qoDB::SkillPosSlot>(*s));
        } else {
            for (const auto& s : currentSlot->Skills)
                if (s) shown.push_back(std::make_shared<qoDB::SkillPosSlot>(*s));
        }
    }
    // The loading popup goes up before the slots are refilled, and FillSkillSlots takes it down as
    // its last step.
    SocketHooks::LoadingPopup(true, 30.0f);
    SetCurrentDeck_Skill(std::move(shown), !enemySkillShow);
}

// The enemy's spells by the battle: the daily enemy deck's, the attacked player's, else the enemy
// AI's spell set (its rows carry level and engrave, no grade).
void UIFormation::BuildEnemySkillList() {
    EnemySkillList.clear();
    EnemySkillSlots.clear();
    // Keeps the two enemy lists in step: one holds the bare position and spell, the other adds the
    // grade, level and engraving that ShownSkillGrade looks up. The last push moves the pointer
    // away, so it has to come second.
    auto add = [this](int32_t pos, int32_t skillId, int32_t grade, int32_t level, int32_t engrave) {
        auto slot = std::make_shared<qoDB::SkillPosSlot>();
        slot->Pos = pos;
        slot->SkillID = skillId;
        EnemySkillList.push_back(std::make_shared<qoDB::SkillPosSlot_AddGradeInfo>(slot, grade, level, engrave));
        EnemySkillSlots.push_back(std::move(slot));
    };
    const auto& extra = info ? info->Extra : nullptr;
    if (Mode() == ::GameMode::DailyDungeon) {
        const auto& daily = extra ? extra->DailyDungeonInfo : nullptr;
        if (daily && daily->EnemyDeck) {
            int32_t pos = 0;
            // The daily deck carries no positions, so its order gives them: the first spell takes
            // slot 1, the second slot 2.
            for (const auto& s : daily->EnemyDeck->Skills) add(++pos, s.skillId, s.grade, s.level, s.engrave);
        }
        return;
    }
    if (Mode() == ::GameMode::AsyncPvpAttack) {
        const auto& enemy = extra ? extra->AsyncEnemyUserSimpleData : nullptr;
        if (enemy) {
            int32_t pos = 0;
            for (const auto& s : enemy->userSkills) {
                // The position advances before the null check, so a gap keeps its place: a spell,
                // a null and a spell land in slots 1 and 3, not 1 and 2.
                ++pos;
                if (s) add(pos, s->skillId, s->grade, s->level, s->engrave);
            }
        }
        return;
    }
    const int32_t aiId = info ? info->EnemyAiId : 0;
    if (!MonsterDataBase::HasInstance()) return;
    if (auto row = MonsterDataBase::I().GetAIUnitData(aiId); row && MonsterDataBase::I().GetAISkillSetData(row->SkillSetId)) {
        for (int32_t seq = 1; seq <= kSkillSlots; ++seq) {
            auto s = MonsterDataBase::I().GetAISkillSetDataSeq(row->SkillSetId, seq);
            // The row's SkillGrade is passed on as the engraving, while the grade stays 0. A row
            // without a spell is skipped and leaves its slot empty.
            if (s && s->Skill > 0) add(seq, s->Skill, 0, s->SkillLevel, s->SkillGrade);
        }
    }
}

std::shared_ptr<qoDB::SkillPosSlot_AddGradeInfo> UIFormation::ShownSkillGrade(int32_t pos, bool mine) const {
    const auto& list = !mine ? EnemySkillList : CharStoryAiUserSkillList;
    // The player's own deck has no list here. FillSkillSlots takes those spells from
    // FindSkillRecord, and just the story's provided spells come from the list for this side.
    if (mine && !IsSetCharacterStoryAiUnits()) return nullptr;
    for (const auto& e : list)
        if (e && e->Slot && e->Slot->Pos == pos) return e;
    return nullptr;
}

// Takes the toggle's zero-based index. When OnDeckClick refuses the symbol, the icons are drawn
// again from the deck, so the mark returns to the symbol still in use.
void UIFormation::OnClick_Toggle(int32_t index) {
    if (!currentSlot) return;
    if (!OnDeckClick(index + kFirstSymbol)) {
        InitSymbolIcon(currentSlot->Symbol, EnableSkillSelect() && isMakeTeamClick);
        return;
    }
    _slotChange = true;
    SetOnMyTeamEmptyZone(true);
    SocketHooks::LoadingPopup(false);
}

// Gives the deck another symbol and answers true if it really changed. Symbol 0, a symbol above
// _symbolMaxId and the deck's present one all answer false and leave the deck untouched; the
// locked one also shows its lock notice.
bool UIFormation::OnDeckClick(int32_t symbolId) {
    if (symbolId == 0 || !currentSlot) return false;
    if (symbolId > _symbolMaxId) {
        ContentLocks::ShowContentsLock(EUtil::UserContents::Symbol, symbolId);
        return false;
    }
    const auto symbol = static_cast<EUtil::SkillDeckType>(symbolId);
    if (symbol == currentSlot->Symbol) return false;
    SocketHooks::LoadingPopup(true, 30.0f);
    OnResetItemBtnSkill();
    isEquip = false;
    isEquipSkill = false;
    // The old spells go with the old symbol, and the new symbol's default list replaces them. Both
    // fields are set before the redraw because SetSkillList reads them to choose and group the
    // spells.
    currentSlot->Skills = FormationEntry::GetMyDefaultSymbolList(symbol);
    currentSlot->Symbol = symbol;
    InitSymbolIcon(symbol, EnableSkillSelect() && isMakeTeamClick);
    SetCurrentDeckSkill(true);
    _slotChange = true;
    SetOnMyTeamEmptyZone(true);
    SocketHooks::LoadingPopup(false);
    SetBattlePower();
    return true;
}

void UIFormation::OnClick_AutoAlarm() {
    // The rules ask for a story row through the callback. An empty answer means that no normal
    // story battle uses this AI, which is different from a row that says false.
    const bool autoOk = BattleClient::BattleModeRules::IsAutoMode(
        Mode(), info ? info->EnemyAiId : 0, [](int32_t aiId) -> std::optional<bool> {
            if (auto row = StoryDataBase::GetNormalStoryPvEByAiId(aiId)) return row->isAutoMode;
            return std::nullopt;
        });
    SocketRequestsDetail::Toast(qoLocalization::Get(autoOk ? "Txt_Alarm_Auto_Able" : "Txt_Alarm_Auto_Disable"));
}

// The info row is made at the first showing and reused afterwards, so hiding it before it was ever
// shown does nothing. The symbol is set again at each showing, since the deck's may have changed
// in between.
void UIFormation::OnClick_MySymbolInfo(bool show) {
    if (!listItem_MySymbolInfo && show)
        if (auto* row = UIListItem_SymbolInfo::Make(obj_MySymbolInfoPos.get())) listItem_MySymbolInfo = row->gameObject();
    engine::GameObject* row = listItem_MySymbolInfo.get();
    if (!row) return;
    if (show) {
        const int32_t symbol = currentSlot ? static_cast<int32_t>(currentSlot->Symbol) : 0;
        Debug::Log("OnClick_MySymbolInfo : " + std::to_string(symbol), DLogType::Log);
        row->GetComponent<UIListItem_SymbolInfo>()->SetSymbolInfo(symbol);
    }
    row->SetActive(show);
}

void UIFormation::OnClick_EnemySpellInfo() {
    // A content message without text is the coming-soon toast, not an empty box.
    SocketRequestsDetail::Toast("");
}

// The argument is a unit id, not a position: the first slot holding that unit answers, or null if
// none does.
engine::GameObject* UIFormation::GetChSlotsFromIndex(int32_t unitId) const {
    for (UIListItem_Slot* s : chSlots)
        if (s && s->equipID == unitId) return s->gameObject();
    return nullptr;
}

// Which data fills the panel depends on the mode. The tower looks up its boss by floor, the story
// and the world raid use the battle's enemy AI, and the remaining modes take the guild raid's boss
// and stage.
void UIFormation::OnClick_RaidInfo() {
    engine::GameObject* panel = com_RaidMonster.get();
    if (!panel || !info) return;
    panel->SetActive(true);
    auto* raid = panel->GetComponent<RaidMonsterInfoPopupComponent>();
    if (!raid) return;
    int32_t aiId = info->EnemyAiId;
    if (Mode() == ::GameMode::InfinityTower) {
        // The floor's tower row names the boss's AI team.
        const auto& tower = info->Extra ? info->Extra->TowerDungeonData : std::nullopt;
        const auto row = tower ? BattleDataBase::I().GetTowerDungeonData(tower->Floor) : std::nullopt;
        aiId = row ? row->MonsterId : 0;
    } else if (Mode() != ::GameMode::StoryPvE && Mode() != ::GameMode::WorldRaid) {
        // The guild raid: the boss and stage its screen brought, at the health the boss has left.
        const qoDB::ExtraBattleInfo* x = info->Extra.get();
        // The pointer form of any_cast gives null when the value is empty or of another type,
        // where the reference form would throw.
        const auto* stage = x ? std::any_cast<GuildRaidStageData>(&x->GuildRaidStageData) : nullptr;
        if (!stage || !x->GuildRaidBoss) return;
        // The first start entry carries the boss's remaining share of health. Without such entries
        // the ratio is 1.0, a full bar.
        const double ratio = x->UnitStartInfos && !x->UnitStartInfos->empty() ? x->UnitStartInfos->front().HpRatio : 1.0;
        raid->Initialize(*x->GuildRaidBoss, ratio, *stage);
        return;
    }
    // A boss without a skill list still shows its attack and health.
    if (auto row = MonsterDataBase::I().GetAIUnitData(aiId))
        raid->Initialize(row->SkillInfos.value_or(std::vector<std::string>{}), Mode(), aiId);
}

void UIFormation::OnClick_WorldRaidRelic(engine::GameObject* pressed) {
    Debug::Log("OnClick_WorldRaidRelic : " + (pressed ? pressed->name() : std::string()), DLogType::Log);
    SetWorldRaidRelic();
}

void UIFormation::OnClick_WorldRaidGimmick(engine::GameObject* pressed) {
    Debug::Log("OnClick_WorldRaidGimmick : " + (pressed ? pressed->name() : std::string()), DLogType::Log);
    SetWorldRaidGimmick();
}

namespace {
// Empties a grid before it is filled again. The loop ends because DestroyImmediate lowers
// childCount at once; a destroy put off to the end of the frame would leave the count unchanged
// and loop forever.
void ClearGrid(engine::GameObject* grid) {
    if (!grid) return;
    while (grid->transform()->childCount() > 0)
        engine::Object::DestroyImmediate(grid->transform()->GetChild(0)->gameObject());
}
void Reposition(engine::GameObject* grid) {
    if (auto* g = grid ? grid->GetComponent<engine::ui::UIGrid>() : nullptr) g->Reposition();
}
}  // namespace

// The rows are built afresh at each opening, and clearing the grid first keeps a second opening
// from listing them twice. Reposition comes last, when all rows are in place.
void UIFormation::SetWorldRaidRelic() {
    if (PopupWorldRaid_Relic) PopupWorldRaid_Relic->SetActive(true);
    ClearGrid(uGridRelic.get());
    if (auto rows = RelicDataBase::I().RelicInfoDatas())
        for (const auto& r : *rows) UIListItem_WorldRaid_Relic::Make(uGridRelic.get(), r.skillId, r.descKey, 1);
    Reposition(uGridRelic.get());
}

void UIFormation::SetWorldRaidGimmick() {
    if (PopupWorldRaid_Gimmick) PopupWorldRaid_Gimmick->SetActive(true);
    ClearGrid(uGridGimmick.get());
    if (auto rows = WorldRaidDataBase::I().WorldRaidEnvGimmickDataBase())
        for (const auto& g : *rows) UIListItem_WorldRaid_Gimmick::Make(uGridGimmick.get(), g);
    Reposition(uGridGimmick.get());
}

// Closing just hides the popup. Its rows stay in the grid until the next opening clears them.
void UIFormation::OnClick_Close_WorldRaidRelic() {
    if (PopupWorldRaid_Relic) PopupWorldRaid_Relic->SetActive(false);
}

void UIFormation::OnClick_Close_WorldRaidGimmick() {
    if (PopupWorldRaid_Gimmick) PopupWorldRaid_Gimmick->SetActive(false);
}

void UIFormation::OnClick_GuildBattleDefenseTooltip() {
    UICommon_TitleDescPopup::InitUI(qoLocalization::Get("Txt_GuildBattle_Guard_Registration"),
                                    qoLocalization::Get("Txt_GuildBattle_Guard_Desc") + "\n\n" +
                                        qoLocalization::Get("Txt_GuildBattle_Guard_Desc_Detail"));
}

// Decides whether the enemy-spell button is offered and which symbol it bears. Without battle info
// it changes nothing.
void UIFormation::SetEnemySkillButton() {
    GameObject* button = btn_EnemySkillShow.get();
    if (!button || !info) return;
    if (GameObject* col = col_EnemySkillShowBtn.get())
        if (auto* box = col->GetComponent<engine::BoxCollider>()) box->set_enabled(_skillMaxCount > 0);
    SetShown(obj_LockShowEnemySkill.get(), _skillMaxCount == 0);
    // A symbol missing from the table blanks the label, so the name of an earlier symbol cannot
    // remain.
    const auto showSymbol = [this](int32_t symbol) {
        if (engine::ui::UITexture* icon = tex_EnemySymbol.get())
            icon->mainTexture = SkillPanelWidgets::GetSymbolIconTexture(symbol, false);
        const auto row = SymbolDataBase::I().GetSkillSymbolData(symbol);
        SetText(label_EnemySymbol.get(), row ? qoLocalization::Get(row->name) : std::string());
    };
    // The icon and label are cleared first, because several branches below set neither and would
    // otherwise keep the previous battle's symbol.
    SetShown(tex_EnemySymbol.get() ? tex_EnemySymbol->gameObject() : nullptr, false);
    SetText(label_EnemySymbol.get(), "");
    if (info->EnemyAiId > 0) {
        button->SetActive(true);
        const auto row = MonsterDataBase::I().GetAIUnitData(info->EnemyAiId);
        if (row && row->SkillSetId != 0) {
            SetShown(tex_EnemySymbol->gameObject(), true);
            showSymbol(row->SymbolId);
        } else {
            // An enemy AI without a spell set has nothing to show, so the button goes away again.
            button->SetActive(false);
        }
    } else if (Mode() == ::GameMode::DailyDungeon) {
        button->SetActive(true);
        const auto& daily = info->Extra ? info->Extra->DailyDungeonInfo : nullptr;
        // The comparison admits ids from 1000001 up, so a deck with symbol 0 keeps the button but
        // shows no symbol.
        if (daily && daily->EnemyDeck && daily->EnemyDeck->SkillSymbolID > kFirstSymbol - 1) {
            SetShown(tex_EnemySymbol->gameObject(), true);
            showSymbol(daily->EnemyDeck->SkillSymbolID);
        }
    } else {
        // What is left is a battle without an enemy AI. An attack on another player has spells to
        // show but gets no symbol here; in the other modes the button is hidden.
        button->SetActive(Mode() == ::GameMode::AsyncPvpAttack);
    }
}
