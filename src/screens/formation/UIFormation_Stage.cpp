// What the formation shows around the two teams: the mode's picture, the hot-time marks, the
// star conditions, the boss name panels, other players' units as enemy cards, the card stats for
// the stage's difficulty (the relief of an unbeaten story stage and the power adjustment), the
// stage's gimmick icons, the three switches kept on the device and the hand guide.
#include <memory>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "data/CData.h"
#include "data/ConfigDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIToggle.h"
#include "engine/ui/UIWidget.h"
#include "screens/adventure/AdventureUi.h"
#include "screens/formation/FormationInfoRows.h"
#include "screens/formation/UIFormation.h"
#include "ui/widgets/ContentLocks.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/ArenaOpponents.h"
#include "state/DungeonRecords.h"
#include "state/GuildRecords.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/StageClearRecords.h"
#include "state/UnitFormulas.h"
#include "state/User.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/UI.h"

using engine::GameObject;
using AdventureUi::SetText;

namespace {

// Turns the battle description in info, its optional Extra record, the user's records and the data
// tables into shown or hidden widgets, texts and card stats. Extra may be absent, so methods fetch
// it as a borrowed pointer and test it for null before use. EnemySetting builds the enemy cards
// and appends them to enemyFieldDeck, which SetChListStat later walks, so the cards have to exist
// before their stats are set. SetStoryRelief leaves its result in Extra, where SetChListStat looks
// for it, so the relief has to be settled first. The switch handlers write the same device keys
// that the setup methods read back.
const qoDB::ExtraBattleInfo* Extras(const std::shared_ptr<qoDB::FormationInfo>& info) {
    return info && info->Extra ? info->Extra.get() : nullptr;
}

// True only when the extra record exists, so a caller that gets true may dereference x without
// testing it again.
bool HardStory(::GameMode mode, const qoDB::ExtraBattleInfo* x) {
    return mode == ::GameMode::StoryPvE && x && !x->IsStoryPvENormalMode;
}

// Gives null both for an empty reference and for an object that carries no card component; the
// stat loops skip either.
UIListItem_Ch_S* SmallCard(const engine::Ref<GameObject>& ref) {
    return ref.get() ? ref->GetComponent<UIListItem_Ch_S>() : nullptr;
}

}  // namespace

// ---- mode picture and hot time ---------------------------------------------------------------------

std::string UIFormation::GameModeTextureName(::GameMode mode) {
    // The result is a picture name for the "image" folder. An empty string means the mode has no
    // picture, and InitGameModeTexture then hides the widget. Normal and hard story share one
    // name, since only the mode is looked at.
    switch (mode) {
        case ::GameMode::RealTimePvP:
        case ::GameMode::FairArena:
        case ::GameMode::AsyncPvpAttack:
        case ::GameMode::AsyncPvpDefence:
            return "Arena";
        case ::GameMode::StoryPvE:
            return "Normal";
        case ::GameMode::DailyDungeon:
            return "DailyDungeon";
        case ::GameMode::WeeklyDungeon:
            return "WeeklyDungeon";
        case ::GameMode::CharacterPve:
            return "Storymode";
        case ::GameMode::InfinityTower:
            return "TowerDungeon";
        case ::GameMode::GuildRaid:
            return "GuildRaid";
        case ::GameMode::SymbolDungeon:
            return "SymbolTowerDungeon";
        default:
            return {};
    }
}

void UIFormation::InitGameModeTexture(::GameMode mode) {
    engine::ui::UITexture* tex = tex_GameMode.get();
    if (!tex) return;
    const std::string name = GameModeTextureName(mode);
    // A picture that fails to load leaves the texture as it was. Visibility depends on the name
    // alone, so the widget is shown in that case too.
    if (!name.empty())
        if (engine::TexturePtr picture = UI::LoadTexture("image", name)) tex->mainTexture = picture;
    tex->gameObject()->SetActive(!name.empty());
}

// Maps a battle mode to the event kind used for the hot-time query. Both colosseum sides, attack
// and defence, count as one kind; a mode without an entry gives None, which SetHottime treats as
// no hot time.
EUtil::EventDropBattleType UIFormation::HotTimeKind(::GameMode mode) {
    switch (mode) {
        case ::GameMode::RealTimePvP:
            return EUtil::EventDropBattleType::AdvanceArena;
        case ::GameMode::DailyDungeon:
            return EUtil::EventDropBattleType::DailyDungeon;
        case ::GameMode::WeeklyDungeon:
            return EUtil::EventDropBattleType::WeeklyDungeon;
        case ::GameMode::AsyncPvpAttack:
        case ::GameMode::AsyncPvpDefence:
            return EUtil::EventDropBattleType::Collosseum;
        default:
            return EUtil::EventDropBattleType::None;
    }
}

void UIFormation::SetHottime() {
    const auto kind = HotTimeKind(Mode());
    const qoTables* t = RPro::LT();
    // None is ruled out before the table is asked, and a missing table counts as no hot time. Both
    // marks always get the same state.
    const bool on = kind != EUtil::EventDropBattleType::None && t && t->IsHotTimeActive(kind);
    SetShown(obj_HotTime.get(), on);
    SetShown(obj_HotTime2.get(), on);
}

// ---- star conditions ------------------------------------------------------------------------------

void UIFormation::SetStarConditions() {
    const qoDB::ExtraBattleInfo* x = Extras(info);
    // The negative start value separates "no stars here" from "no stars earned yet". A hard stage
    // without a record scores 0 and still shows the button with its marks off, while -1 hides the
    // button altogether.
    int32_t score = -1;  // no stars in this mode
    if (HardStory(Mode(), x)) {
        score = 0;
        if (x->StoryHardInfoStageData)
            for (const auto& stage : *x->StoryHardInfoStageData)
                if (stage && stage->id == x->StroyPvEId) score = stage->score;
    } else if (Mode() == ::GameMode::WeeklyDungeon && x) {
        score = x->StarCount;
    }
    if (score < 0) {
        SetShown(btnCondition.get(), false);
        // Among the modes without a star score, only the symbol dungeon shows the description
        // button instead.
        SetShown(btnConditionDesc.get(), Mode() == ::GameMode::SymbolDungeon);
        return;
    }
    SetShown(btnCondition.get(), true);
    SetShown(btnConditionDesc.get(), false);
    // Marks light up from the left. With a score of 2, indexes 0 and 1 are on and index 2 is off;
    // a score above the number of marks simply lights them all.
    for (size_t i = 0; i < starCondition.size(); ++i) SetShown(starCondition[i].get(), static_cast<int32_t>(i) < score);
}

// Finds the star condition id in the weekly dungeon's record or in the hard stage's table row,
// then fills the panel from the rows of that id. An id of 0 stands for no conditions.
void UIFormation::OnClick_ConditonBtn() {
    const qoDB::ExtraBattleInfo* x = Extras(info);
    int32_t conditionId = 0;
    if (Mode() == ::GameMode::WeeklyDungeon && x && x->WeeklyDungeonInfo) {
        conditionId = x->WeeklyDungeonInfo->getStarConditionId;
    } else if (HardStory(Mode(), x)) {
        if (auto row = StoryDataBase::GetStoryPvEHardData(x->StroyPvEId)) conditionId = row->getStarConditionId;
    }
    const auto rows = conditionId != 0 ? BattleDataBase::I().GetStarConditionData(conditionId)
                                       : std::vector<StarConditionData>{};
    GameObject* panel = gWeeklyCondition.get();
    if (!panel) return;
    // With no rows the panel is switched off, so a click in a mode without conditions leaves
    // nothing open.
    panel->SetActive(!rows.empty());
    for (size_t i = 0; i < rows.size(); ++i) {
        // Line objects are numbered from one: row 0 goes to "Condition_01". A row whose line or
        // "Txt_" child is absent from the panel is passed over.
        engine::Transform* line = panel->transform()->Find(base::CsFormat::Format("Condition_0{0}", i + 1));
        engine::Transform* text = line ? line->Find("Txt_") : nullptr;
        // The localized description is itself a format string, and the row's value fills its
        // placeholder.
        if (text)
            SetText(text->gameObject(), base::CsFormat::Format(qoLocalization::Get(rows[i].desc), rows[i].value));
    }
}

void UIFormation::OnClick_ConditonClose() {
    SetShown(gWeeklyCondition.get(), false);
}

// ---- boss panels and other players' units ------------------------------------------------------------

void UIFormation::ShowBossIconAndName(int32_t monsterId) {
    // The panel is shown before the monster is looked up. If there is no model, the icon keeps its
    // earlier texture and the name is set to empty, so no previous boss's name stays.
    SetShown(obj_GuildRaidMonster.get(), true);
    // A boss is a monster: its model and icon are the monster table's, not the unit table's.
    const auto model = UnitFormulas::GetMonsterUnitModel(monsterId);
    if (tex_GuildRaidIcon.get() && model)
        if (engine::TexturePtr icon = UI::LoadTexture(
                "icon", UnitFormulas::GetUnitIconString(monsterId, EUtil::CostumeCheck::IdCheck, -1, true, "_S")))
            tex_GuildRaidIcon->mainTexture = icon;
    if (label_GuildRaidName.get()) label_GuildRaidName->set_text(model ? qoLocalization::Get(model->NameID) : "");
}

// The boss is the first monster of the AI row. If the row is missing, the panel is left untouched.
void UIFormation::GuildRaidBossSetting(int32_t aiID) {
    if (auto row = MonsterDataBase::I().GetAIUnitData(aiID)) ShowBossIconAndName(row->Monster1);
}

void UIFormation::SetWorldRaid(int32_t aiID) {
    // The unit limit is raised before the lookup, so it applies even when the AI row is missing.
    MaxUnitCount = 8;
    if (auto row = MonsterDataBase::I().GetAIUnitData(aiID)) ShowBossIconAndName(row->Monster1);
}

// Converts each battle unit to the record form that the cards use and passes the list to
// EnemySetting. Null entries are dropped. isMonster is applied to the whole list, so monsters and
// players' units can't be mixed in one call.
void UIFormation::SetEnemyBattleUserForm(const qoDB::BattleUnitList& userUnits, float modAp, float modHp,
                                         bool isMonster) {
    std::vector<std::shared_ptr<qoDB::Unitinfo>> units;
    for (const auto& u : userUnits) {
        if (!u) continue;
        auto record = u->CardUnitInfo();
        record->IsMonster = isMonster;
        // Drawn as a unit its owner has, not as one the player lacks.
        record->IsHave = true;
        units.push_back(std::move(record));
    }
    EnemySetting(units, modAp, modHp);
}

// Places one card per record on the anchors under EnemyPoints. Results are appended to
// mobUnitInfos and enemyFieldDeck, and nothing here empties those lists. Without EnemyPoints it
// does nothing.
void UIFormation::EnemySetting(const std::vector<std::shared_ptr<qoDB::Unitinfo>>& units, float modAp, float modHp) {
    GameObject* points = EnemyPoints.get();
    if (!points) return;
    // Every anchor is hidden first, so a position with no unit in the new list doesn't stay
    // visible from an earlier one.
    for (int32_t i = 0; i < points->transform()->childCount(); ++i)
        points->transform()->GetChild(i)->gameObject()->SetActive(false);
    for (const auto& record : units) {
        // Pos counts from one while children count from zero: Pos 3 uses child 2. A Pos of 0, or
        // one beyond the last anchor, has no place and the record is skipped.
        if (!record || record->Pos < 1 || record->Pos > points->transform()->childCount()) continue;
        GameObject* anchor = points->transform()->GetChild(record->Pos - 1)->gameObject();
        anchor->SetActive(true);
        UIListItem_Ch_S* card = MakeUnitCard(anchor, record->UnitID, true, record, false, true, modAp, modHp);
        if (!card) continue;
        mobUnitInfos.push_back(record);
        // Enemy cards are for looking at only: they can't be dragged, hold no equip slot and show
        // no lock.
        card->SetDragEnabled(false);
        card->equipSlot = 0;
        card->SetUnitLock(false);
        enemyFieldDeck.emplace_back(card->gameObject());
    }
}

// ---- card stats and the stage's difficulty ------------------------------------------------------------

void UIFormation::SetChListStat() {
    // Runs in two stages: first the power comparison decides whether the player's units are
    // lowered, then every card gets its plain stats and at most one override on top.
    const ::GameMode m = Mode();
    qoDB::ExtraBattleInfo* x = info && info->Extra ? info->Extra.get() : nullptr;
    bool adjusted = false;
    int32_t apDec = 0, hpDec = 0;
    // If this condition fails, adjusted stays false and both decreases stay 0, so the card loops
    // below go on without an adjustment.
    if (curseOfCainSetting && x && (m == ::GameMode::SymbolDungeon || m == ::GameMode::StoryPvE)) {
        const int32_t enemy = GetEnemyBattlePower();
        const int32_t mine = GetMyBattlePower();
        if (m == ::GameMode::SymbolDungeon) {
            BattleDataBase::I().GetCurseOfCainData(EUtil::UserContents::SymbolTower, enemy, mine, adjusted, apDec, hpDec);
        } else {
            // The chapter comes from the normal or the hard story table, depending on the stage's
            // kind. It stays 0 when the stage has no row, and the lookup below is still made with
            // that 0.
            int32_t chapter = 0;
            if (x->IsStoryPvENormalMode) {
                if (auto row = StoryDataBase::GetNormalStoryPvE(x->StroyPvEId)) chapter = row->kingdom;
            } else if (auto row = StoryDataBase::GetHardStoryPvE(x->StroyPvEId)) {
                chapter = row->kingdom;
            }
            StoryDataBase::I().GetIncreaseLvData(chapter, enemy, mine, adjusted, apDec, hpDec);
        }
        if (adjusted) {
            // The decreases are also kept in the extra record, beyond the cards. The other branch
            // clears them, so a team change that ends the adjustment leaves no old values behind.
            x->StoryPveIncreaseLevelData = StoryPveIncreaceLevelData{apDec, hpDec};
            SetText(label_CurseOfEveDesc.get(), base::CsFormat::Format(qoLocalization::Get("Txt_IncreaseLevel_Desc"), 1));
        } else {
            x->StoryPveIncreaseLevelData.reset();
        }
        SetShown(obj_CurseOfCain.get(), adjusted);
    }
    const auto daily = x ? x->DailyDungeonInfo : nullptr;
    for (const auto& ref : myFieldDeck) {
        UIListItem_Ch_S* card = SmallCard(ref);
        if (!card) continue;
        // The plain stats for the mode come first because the overrides below don't always apply.
        // A daily dungeon unit without a saved state, for example, keeps these. Daily state takes
        // precedence over the power adjustment, and that over the PvP figures.
        card->SetStat(m);
        if (daily) {
            if (auto state = daily->GetDailyUnit(card->id)) card->SetStat(*state);
        } else if (adjusted) {
            card->SetStatDecreaseLevel(apDec, hpDec);
        } else if (CFunc::IsPvp(m)) {
            // A PvP battle fights with the level's PvP revision: the card shows the figures it fights with.
            card->SetStatPvPRev();
        }
    }
    // Cards in the slot list follow the same order but without the power adjustment, which is
    // given to the field cards only.
    for (const auto& ref : mySlotDeck) {
        UIListItem_Ch_S* card = SmallCard(ref);
        if (!card) continue;
        card->SetStat(m);
        if (daily) {
            if (auto state = daily->GetDailyUnit(card->id)) card->SetStat(*state);
        } else if (CFunc::IsPvp(m)) {
            card->SetStatPvPRev();
        }
    }
    // The conditional yields a temporary, and binding it to a const reference keeps it alive until
    // the end of the method.
    const auto& camp = x ? x->GuildBattleEnemyCampData : nullptr;
    for (const auto& ref : enemyFieldDeck) {
        UIListItem_Ch_S* card = SmallCard(ref);
        if (!card) continue;
        card->SetStat(m);
        // Enemy overrides are exclusive too: daily state first, then story relief, then guild
        // battle health. A daily dungeon without an enemy deck leaves the plain stats.
        if (daily) {
            if (daily->EnemyDeck)
                if (auto state = daily->EnemyDeck->GetDailyUnit(card->id)) card->SetStat(*state);
        } else if (x && x->StoryPveReduceLevelData) {
            // The relief weakens the enemy by the row of the time the stage has stood open unbeaten.
            card->SetStatBlessOfEve();
        } else if (m == ::GameMode::GuildBattle && camp && camp->camp) {
            // A defender the camp reports no health of is at full health.
            double hp = 1;
            // Health starts at 1, which is full, and is replaced by the first report whose unit id
            // matches the card. A camp without a unit list therefore shows every defender at full
            // health.
            if (camp->camp->unitInfo)
                for (const auto& u : *camp->camp->unitInfo)
                    if (u && u->unitId == card->id) {
                        hp = u->hp;
                        break;
                    }
            card->SetStat_GuildBattle(hp);
        }
    }
}

// Decides whether the stage gets relief, keeps the relief row in the extra record and shows its
// level. The enemy cards aren't touched here; they change when SetChListStat next runs and finds
// the row.
void UIFormation::SetStoryRelief() {
    qoDB::ExtraBattleInfo* x = info && info->Extra ? info->Extra.get() : nullptr;
    // Hidden before the checks, so every early return below leaves the mark off.
    SetShown(obj_BlessOfEve.get(), false);
    // A non-null x already implies that info is set, which is why info->Slot can be read without
    // another test.
    if (!x || !info->Slot || info->Slot->Mode != EUtil::BattleSlotMode::MainStory || Mode() != ::GameMode::StoryPvE ||
        IsSetCharacterStoryAiUnits())
        return;
    const auto relief = StoryRelief(x->StroyPvEId);
    if (!relief) return;
    x->StoryPveReduceLevelData = relief;
    SetShown(obj_BlessOfEve.get(), true);
    SetText(label_BlessOfEveLevel.get(), std::to_string(relief->level));
    SetText(label_BlessOfEveDesc.get(), base::CsFormat::Format(qoLocalization::Get("Txt_ReduceLevel_Desc"), relief->level));
}

// Gives the relief row for a stage only if it is the last stage on the user's record and is still
// not cleared; any other stage gets null. The row is chosen by how long the stage has been open.
std::shared_ptr<const StoryPveReduceLevelData> UIFormation::StoryRelief(int32_t stageId) {
    const qoTables* t = RPro::LT();
    const auto& last = t && t->Userinfo ? t->Userinfo->LastStageInfo : nullptr;
    if (!last || last->StageID != stageId || last->IsClear) return nullptr;
    const double open = (CFunc::UtcNow() - last->OpenedTime).TotalSeconds();
    // The cast drops the fraction, so 90.7 seconds become 90. The limits come first: a clock
    // behind the opening time gives 0 instead of a negative time, and converting a double too
    // large for int32_t would be undefined.
    const int32_t seconds = open <= 0 ? 0 : open >= INT32_MAX ? INT32_MAX : static_cast<int32_t>(open);
    return StoryDataBase::GetReduceLevelStoryPvETime(seconds);
}

// This and the three handlers below only open or close the explanation panels; the relief and the
// adjustment themselves don't change.
void UIFormation::OnClick_BlessOfEve() {
    SetShown(obj_BlessOfEveInfo.get(), true);
}

void UIFormation::OnClick_BlessOfEveClose() {
    SetShown(obj_BlessOfEveInfo.get(), false);
}

void UIFormation::OnClick_CurseOfCain() {
    SetShown(obj_CurseOfCainInfo.get(), true);
}

void UIFormation::OnClick_CurseOfCainClose() {
    SetShown(obj_CurseOfCainInfo.get(), false);
}

// ---- gimmicks ------------------------------------------------------------------------------------------

void UIFormation::SetGimmickUI() {
    // Old icons are removed before anything can return, so a stage without gimmicks ends with
    // empty anchors. The loop depends on immediate destruction: it takes child 0 until the count
    // is zero, and with deferred removal the count would not fall.
    for (auto& anchor : tr_GimmickPos)
        if (GameObject* a = anchor.get())
            while (a->transform()->childCount() > 0)
                engine::Object::DestroyImmediate(a->transform()->GetChild(0)->gameObject());
    const int32_t aiId = info ? info->EnemyAiId : 0;
    if (aiId < 1 || !MonsterDataBase::HasInstance()) return;
    const auto row = MonsterDataBase::I().GetAIUnitData(aiId);
    if (!row) return;
    // One AI row can bring several gimmicks. An entry with no skill id, no skill row or no icon
    // name is skipped without stopping the rest.
    for (const auto& gimmick : MonsterDataBase::I().GetStageGimmickDatas(row->AiGimmickID)) {
        if (gimmick.SkillGimmickID <= 0) continue;
        const auto skill = MonsterDataBase::I().GetGimmickSkillData(gimmick.SkillGimmickID);
        if (!skill || skill->Formation_IconName.empty()) continue;
        // The skill's target value picks the anchor and counts from one, so 4 means
        // tr_GimmickPos[3]. Values outside the list, or pointing to an empty anchor, draw nothing.
        // Two gimmicks with the same value share an anchor.
        const int32_t index = skill->SelectTargetType_Value1 - 1;
        if (index < 0 || index >= static_cast<int32_t>(tr_GimmickPos.size()) || !tr_GimmickPos[index].get()) continue;
        UIListItem_Gimmick::Make(tr_GimmickPos[index].get(), *skill);
    }
}

// ---- switches kept on the device -------------------------------------------------------------------------

void UIFormation::SetStorySkipUI() {
    // The switch belongs to normal story stages only. Later lines read info without a test because
    // normalStory can be true only when info is set.
    const bool normalStory = Mode() == ::GameMode::StoryPvE && info && info->Extra && info->Extra->IsStoryPvENormalMode;
    SetShown(obj_StorySkip.get(), normalStory);
    engine::ui::UIToggle* toggle = toggle_StorySkip.get();
    if (!normalStory || !toggle) return;
    // While the content is locked the switch shows off under the lock, but the stored choice isn't
    // overwritten.
    if (!ContentLocks::IsContentOpen(EUtil::UserContents::ScenarioSkip)) {
        ShowStorySkip(false);
        SetShown(gStoryLock.get(), true);
        return;
    }
    SetShown(gStoryLock.get(), false);
    const std::string_view key = CData::StoryPveCutSceneShowKey;
    // The one stage the configuration names skips by default, until the player chooses.
    const bool neverStored = CFunc::GetLocalMemoryInt(key, -1) == -1;
    // Reading with -1 as the fallback tells a key that was never written from one stored as off.
    // The configured number is compared with the enemy AI id, not with the story stage id.
    if (neverStored && static_cast<int32_t>(ConfigDataBase::I().GetConfigData("FORMATION_STORY_SKIP_CHECK_DEFAULT")) ==
                           info->EnemyAiId) {
        // The default is stored as well as shown. From then on the key exists, so this branch
        // isn't taken again and other normal stages read the same value.
        CFunc::SetLocalMemoryBool(key, true);
        ShowStorySkip(true);
        return;
    }
    ShowStorySkip(CFunc::GetLocalMemoryBool(key));
}

// storySkipShown is updated before the toggle, so if setting the toggle calls OnClickChangeSkip,
// the handler finds equal values and returns.
void UIFormation::ShowStorySkip(bool on) {
    storySkipShown = on;
    if (toggle_StorySkip.get()) toggle_StorySkip->Set(on, false);
}

void UIFormation::OnClickChangeSkip() {
    engine::ui::UIToggle* toggle = toggle_StorySkip.get();
    // The toggle also reports the value the screen gave it (at its start): only the player's
    // change is stored or refused.
    if (!toggle || toggle->value() == storySkipShown) return;
    // When open, the new value becomes both the shown and the stored one. For example, with
    // storySkipShown false and the toggle now on, true is written.
    if (ContentLocks::IsContentOpen(EUtil::UserContents::ScenarioSkip)) {
        storySkipShown = toggle->value();
        CFunc::SetLocalMemoryBool(CData::StoryPveCutSceneShowKey, storySkipShown);
        return;
    }
    // When locked, the player sees the lock notice and the toggle goes back to off; nothing is
    // stored.
    ContentLocks::ShowContentsLock(EUtil::UserContents::ScenarioSkip);
    ShowStorySkip(false);
}

void UIFormation::OnClick_StoryLock() {
    ContentLocks::ShowContentsLock(EUtil::UserContents::ScenarioSkip);
}

// Shown in world raids only, with its own key, so this choice and the story's don't affect each
// other.
void UIFormation::SetWorldRaidSkipUI() {
    const bool worldRaid = Mode() == ::GameMode::WorldRaid;
    SetShown(obj_WorldRaidSkip.get(), worldRaid);
    if (worldRaid && toggle_WorldRaidSkip.get())
        toggle_WorldRaidSkip->Set(CFunc::GetLocalMemoryBool(CData::WorldRaidCutSceneShowKey), false);
}

// Stores whatever the toggle holds at the time. Unlike the story switch, there is no comparison
// with a shown value, so a repeated report just writes the same value again.
void UIFormation::OnClick_ChangeWorldRaidSkip() {
    if (toggle_WorldRaidSkip.get())
        CFunc::SetLocalMemoryBool(CData::WorldRaidCutSceneShowKey, toggle_WorldRaidSkip->value());
}

// Restores the matching switch from the device, in fair mode only. OnClickArenaMatchingToggle
// writes the same key.
void UIFormation::SetArenaMathingToggle() {
    const bool fair = IsFair();
    SetShown(obj_ArenaMatchingToggle.get(), fair);
    if (fair && tg_ArenaMatchingToggle.get())
        tg_ArenaMatchingToggle->Set(CFunc::GetLocalMemoryBool(CData::ArenaMathingToggleKey), true);
}

void UIFormation::OnClickArenaMatchingToggle() {
    if (tg_ArenaMatchingToggle.get())
        CFunc::SetLocalMemoryBool(CData::ArenaMathingToggleKey, tg_ArenaMatchingToggle->value());
}

// ---- hand guide and the symbol's press ---------------------------------------------------------------------

void UIFormation::SetGuide() {
    GameObject* hand = obj_AlarmHand.get();
    if (!hand) return;
    // A running tutorial takes precedence over the stage check, so the hand stays hidden whatever
    // the progress.
    if (Tutorial::TutorialController::IsTutorial() || Tutorial::TutorialController::IsActTutorial()) {
        hand->SetActive(false);
        return;
    }
    const qoTables* t = RPro::LT();
    // Without user data the progress counts as 0, so the hand is shown for any configured stage
    // above 0.
    const int32_t cleared = t && t->Userinfo ? t->Userinfo->clearNormalStoryPvEId : 0;
    // The comparison is strict: with a configured end stage of 10, the hand shows at 9 cleared and
    // is gone at 10.
    hand->SetActive(ConfigDataBase::I().GetConfigData("HANDGUIDE_ENDSTAGE") > static_cast<float>(cleared));
}

// Connects the press area to OnClick_MySymbolInfo, passing on the pressed flag. The callback holds
// a plain pointer to this screen, so the trigger must not call it after the screen is destroyed.
void UIFormation::InitSymbolInfoTrigger() {
    auto* trigger = trigger_MySymbolInfo.get() ? trigger_MySymbolInfo->GetComponent<FormationPressTrigger>() : nullptr;
    // Replaces any earlier binding.
    if (trigger) trigger->onPress = [this](bool pressed) { OnClick_MySymbolInfo(pressed); };
}
