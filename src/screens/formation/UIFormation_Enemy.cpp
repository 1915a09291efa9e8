// The enemy side of the formation (the AI team's cards, or the placeholder where the enemy is a
// player) and the stage title.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "base/CsFormat.h"
#include "core/CFunc.h"
#include "ui/framework/UI.h"
#include "engine/ui/UIWidget.h"
#include "data/ArenaDataBase.h"
#include "data/CollectionDataBase.h"
#include "data/GuildDataBase.h"
#include "data/ItemTables.h"
#include "data/WorldRaidDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/StoryDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "engine/GameObject.h"
#include "engine/ui/UILabel.h"
#include "screens/formation/FormationPower.h"
#include "screens/formation/StorymodeFormationComponent.h"
#include "screens/formation/UIFormation.h"
#include "state/EquipmentItem.h"
#include "screens/units/UIChInfoShowPopup.h"
#include "screens/formation/FormationLinks.h"
#include "screens/formation/UIListItem_Ch_S.h"
#include "state/ArenaOpponents.h"
#include "state/ArenaRecords.h"
#include "state/ItemInfo.h"
#include "state/StageClearRecords.h"
#include "state/DungeonRecords.h"
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "state/RPro.h"
#include "state/RealTimeBattleRecords.h"
#include "state/Skill.h"
#include "state/UnitFormulas.h"
#include "state/UnitStat.h"
#include "state/User.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

using engine::GameObject;

// Shows whom the player is about to fight and what the stage is. SetEnemy picks the source of the
// enemy: a deck when there is no AI team, otherwise a raid or boss panel or one card per monster.
// For a monster team it fills mobUnitInfos and enemyFieldDeck, which GetEnemyBattlePower later
// sums and LMobSlot_OnClick searches for the tapped card. It appends to both, so ClearEnemy has to
// run before the side is built again. The title and the story panel are filled separately, from
// the mode and the extra battle data.
void UIFormation::ClearEnemy() {
    if (obj_GuildRaidMonster.get()) obj_GuildRaidMonster->SetActive(false);
    // The cards go at once and not at the end of the frame, so a rebuild in the same frame does
    // not stand beside the old ones. A reference whose card is already gone is skipped.
    for (auto& ref : enemyFieldDeck)
        if (GameObject* go = ref.get()) engine::Object::DestroyImmediate(go);
    enemyFieldDeck.clear();
    mobUnitInfos.clear();
}

namespace {
// The daily run's own enemy deck, when it carries one: the battle fights it.
const qoDB::DailyEnemyInfo* DailyEnemyDeck(const qoDB::FormationInfo* info) {
    // The pointer is borrowed from the record inside Extra and is valid only as long as that
    // record holds the deck. A deck without units counts as no deck.
    if (!info || info->Mode != ::GameMode::DailyDungeon || !info->Extra || !info->Extra->DailyDungeonInfo) return nullptr;
    const auto& deck = info->Extra->DailyDungeonInfo->EnemyDeck;
    return deck && !deck->Units.empty() ? deck.get() : nullptr;
}
// The collection step the battle is fought for, as the collection screen handed it over.
const CollectionGroupData* CollectionStep(const qoDB::ExtraBattleInfo& x) {
    // The pointer form of any_cast yields null on another type and does not throw. CollectionData
    // is tried first, then CollectionInfo; null means that neither holds a step.
    if (const auto* row = std::any_cast<CollectionGroupData>(&x.CollectionData)) return row;
    return std::any_cast<CollectionGroupData>(&x.CollectionInfo);
}
}  // namespace

// Dresses a monster from the team's equipment set. The set is looked up by the team's set id
// together with the monster's job, so members of one team can wear different items. Without a
// model or a set the unit stays bare, and a type the set lacks is skipped.
void UIFormation::MonsterEquipment(const AIMonsterData& lineUp, qoDB::Unitinfo& unit) {
    const auto model = MonsterDataBase::I().GetAIUnitStatData(unit.UnitID);
    if (!model) return;
    const auto set = MonsterDataBase::I().GetMonsterEquipmentSetData(
        lineUp.MonsterEquipmentSetId, static_cast<EUtil::UnitJobType>(model->UnitData.JobType));
    if (!set) return;
    for (EUtil::EquipmentType type : {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense,
                                      EUtil::EquipmentType::Accessory1, EUtil::EquipmentType::Accessory2})
        if (auto item = set->GetEquipmentItemFromType(type)) unit.SetOtherUnitEquipmentItem(type, std::move(item));
}

void UIFormation::SetEnemy() {
    GameObject* points = EnemyPoints.get();
    const ::GameMode m = Mode();
    const int32_t aiId = info ? info->EnemyAiId : 0;
    const qoDB::ExtraBattleInfo* x = info && info->Extra ? info->Extra.get() : nullptr;
    // The automatic formation reads this limit when it fills the deck, so SetEnemy has to run
    // before it for the world raid's eight units to apply.
    if (m == ::GameMode::WorldRaid) MaxUnitCount = 8;
    // The placeholder is hidden up front and comes back only when no deck is found below.
    if (obj_Pvp.get()) obj_Pvp->SetActive(false);
    if (aiId == 0) {
        // Without an AI team the enemy is a deck of the run, of a camp or of an opponent.
        if (const qoDB::DailyEnemyInfo* deck = DailyEnemyDeck(info.get())) {
            // The daily deck's units are wrapped one by one as battle units, the form
            // SetEnemyBattleUserForm takes. The deck's own attack and health modifiers go along;
            // the camp and the opponent below are shown with 1.
            qoDB::BattleUnitList units;
            for (const auto& u : deck->Units) {
                if (!u) continue;
                auto unit = std::make_shared<qoDB::BattleUserUnit>();
                unit->SetUnitInfo(*u);
                units.push_back(std::move(unit));
            }
            return SetEnemyBattleUserForm(units, deck->ModAp, deck->ModHp, true);
        }
        // A non-null x already implies info. Slot number 0, or a camp without a deck, falls
        // through to the placeholder.
        if (m == ::GameMode::GuildBattle && x && x->GuildBattleEnemyCampData && info->Slot && info->Slot->Slot != 0) {
            const auto& camp = x->GuildBattleEnemyCampData->camp;
            if (camp && camp->campDeck && camp->campDeck->deck)
                return SetEnemyBattleUserForm(camp->campDeck->deck->Units, 1.0f, 1.0f, false);
        }
        if (m == ::GameMode::AsyncPvpAttack && x && x->AsyncEnemyUserSimpleData)
            return SetEnemyBattleUserForm(x->AsyncEnemyUserSimpleData->userUnits, 1.0f, 1.0f, false);
        if (obj_Pvp.get()) obj_Pvp->SetActive(true);
        return;
    }
    // Both raids leave before the check on the enemy points, so they do not depend on those
    // anchors.
    if (m == ::GameMode::GuildRaid) return GuildRaidBossSetting(aiId);
    if (m == ::GameMode::WorldRaid) return SetWorldRaid(aiId);
    if (!points || !MonsterDataBase::HasInstance()) return;
    auto row = MonsterDataBase::I().GetAIUnitData(aiId);
    // A boss row gets the single boss panel only in the story and the tower. In the other modes
    // that reach this line its team is shown as ordinary cards.
    if (row && row->IsBoss && (m == ::GameMode::StoryPvE || m == ::GameMode::InfinityTower))
        return BossSetting(*row, m);
    // Only the positions of this team's members show.
    for (int32_t i = 0; i < points->transform()->childCount(); ++i)
        points->transform()->GetChild(i)->gameObject()->SetActive(false);
    auto members = MonsterDataBase::I().GetAiMonsterUnitSlotInfos(aiId);
    if (!members) return;
    for (const auto& member : *members) {
        // Positions 1 to 5 map to the children 0 to 4 of the points object, so position 3 uses
        // child 2. Members outside that range are ignored and get neither a card nor a record.
        if (!member || member->Pos < 1 || member->Pos > 5) continue;
        GameObject* anchor = points->transform()->GetChild(member->Pos - 1)->gameObject();
        anchor->SetActive(true);
        auto unit = std::make_shared<qoDB::Unitinfo>();
        // Both ids take the monster's id. LMobSlot_OnClick compares ObjectID first when it is not
        // 0, so this is the value a card's name is matched against.
        unit->ObjectID = member->ID;
        unit->UnitID = member->ID;
        unit->Level = member->ShowLevel();
        unit->Grade = member->Grade;
        unit->IsSync = member->IsSync;
        unit->syncLevel = member->syncLevel;
        unit->IsMonster = true;
        unit->Pos = member->Pos;
        unit->IsHave = true;
        if (row) MonsterEquipment(*row, *unit);
        // The record is kept before the card is made, so a member whose card cannot be built still
        // counts towards the enemy's power.
        mobUnitInfos.push_back(unit);
        UIListItem_Ch_S* card = MakeUnitCard(anchor, member->ID, true, unit, false, true);
        if (!card) continue;
        // An enemy card is for looking at only: it does not drag, belongs to no slot of the player
        // and shows no lock.
        card->SetDragEnabled(false);
        card->equipSlot = 0;
        card->SetUnitLock(false);
        enemyFieldDeck.emplace_back(card->gameObject());
    }
}

// Fills the boss panel from the first monster of the row alone. It borrows the guild raid's panel
// and labels, and does nothing when that panel is absent.
void UIFormation::BossSetting(const AIMonsterData& boss, ::GameMode mode) {
    if (!obj_GuildRaidMonster.get()) return;
    ShowBossIconAndName(boss.Monster1);
    // The tower reads real-time stats, which take no modifiers here; a story boss takes the row's
    // attack and health modifiers with its stats.
    const auto stat = mode == ::GameMode::InfinityTower
                          ? UnitStat::GetStatValueRT(boss.Monster1, true, boss.Level1, boss.Grade1, boss.ID)
                          : UnitStat::GetStatValue(boss.Monster1, true, boss.Level1, boss.Grade1, boss.ID, boss.modAp,
                                                   boss.modHp);
    // Health is held in 64 bits and attack in 32, both cut to whole numbers. The zeros only stand
    // in for a missing stat row, and the labels below then show blank text in place of 0.
    int64_t hp = stat ? static_cast<int64_t>(stat->HP()) : 0;
    int32_t ap = stat ? static_cast<int32_t>(stat->AP()) : 0;
    // The tower fights its monsters with the tower's real-time revision for their job.
    if (stat && mode == ::GameMode::InfinityTower)
        if (const auto model = UnitFormulas::GetMonsterUnitModel(boss.Monster1))
            qoDB::EquipStatRT::SetRTStatRevision(mode, false, static_cast<EUtil::UnitJobType>(model->JobType), true, hp, ap);
    if (label_GuildRaidLevel.get()) label_GuildRaidLevel->set_text("Lv." + CFunc::T(boss.AILevel, true));
    if (label_GuildRaidHp.get()) label_GuildRaidHp->set_text(stat ? CFunc::T(hp, true) : "");
    if (label_GuildRaidAp.get()) label_GuildRaidAp->set_text(stat ? CFunc::T(static_cast<int64_t>(ap), true) : "");
}

void UIFormation::InitStageLabel(int32_t aiID) {
    auto* label = uTitle.get() ? uTitle->GetComponent<engine::ui::UILabel>() : nullptr;
    if (!label || !info) return;
    const auto& x = *info->Extra;
    // Adds the label's colour codes: "Stage 3" becomes "[7EC3A4]Stage 3[-] [AFD2D2][-]", where [-]
    // ends a colour.
    const auto wrap = [](const std::string& t) { return "[7EC3A4]" + t + "[-] [AFD2D2][-]"; };
    switch (Mode()) {
        case ::GameMode::DailyDungeon:
            // The sequence number is put into the text before the colour codes go around it.
            // Without a daily record the title shows 0.
            label->set_text(wrap(base::CsFormat::Format(qoLocalization::Get("Txt_Daily_Dungeon_Stage_Title"),
                                                        x.DailyDungeonInfo ? x.DailyDungeonInfo->GetCurrentSeq() : 0)));
            return;
        case ::GameMode::WeeklyDungeon:
            // The weekday in colour, then the stage's number.
            if (x.WeeklyDungeonInfo)
                label->set_text(base::CsFormat::Format(qoLocalization::Get("Txt_Weekly_Dungeon_Title"),
                                                       wrap(CFunc::LocalizeFunc::GetDayString(x.WeeklyDungeonInfo->DayWeek)),
                                                       x.WeeklyDungeonInfo->Stage));
            return;
        case ::GameMode::CharacterPve:
            if (x.CharacterStageData)
                label->set_text(wrap(qoLocalization::Get(x.CharacterStageData->ChapterTitle)));
            return;
        case ::GameMode::CollectionPvE:
            if (const CollectionGroupData* step = CollectionStep(x)) label->set_text(wrap(qoLocalization::Get(step->Title)));
            return;
        case ::GameMode::InfinityTower:
            if (x.TowerDungeonData)
                label->set_text(wrap(base::CsFormat::Format(qoLocalization::Get("Txt_TowerDungeon_StageNum"),
                                                            x.TowerDungeonData->Floor)));
            return;
        case ::GameMode::GuildRaid:
            // The raid's title is the enemy's name from the AI row, without the colour codes. An
            // id with no row leaves the label as it was.
            if (auto row = MonsterDataBase::I().GetAIUnitData(aiID)) label->set_text(qoLocalization::Get(row->EnemyName));
            return;
        case ::GameMode::SymbolDungeon:
            if (x.SymbolDungeonData)
                label->set_text(wrap(
                    UnitFormulas::GetSymbolDungeonTypeName(
                        static_cast<EUtil::SymbolDungeonType>(x.SymbolDungeonData->TowerType)) +
                    " " +
                    base::CsFormat::Format(qoLocalization::Get("Txt_Symbol_Tower_Current_Floor"),
                                           x.SymbolDungeonData->Floor)));
            return;
        case ::GameMode::WorldRaid:
            label->set_text("");
            obj_Chapter->SetActive(false);
            return;
        default:
            break;
    }
    // Only modes without a title of their own get this far. With no AI team there is no chapter to
    // name, so the whole chapter object is hidden.
    if (aiID < 1) {
        if (obj_Chapter.get()) obj_Chapter->SetActive(false);
        return;
    }
    // Cleared first, so that a stage without a row shows an empty title and not the text of an
    // earlier one.
    label->set_text("");
    if (Mode() == ::GameMode::StoryPvE) {
        if (x.IsStoryPvENormalMode) {
            if (auto row = StoryDataBase::GetNormalStoryPvE(x.StroyPvEId)) {
                // More than a title is set here: the automatic formation passes this condition to
                // the plan when it collects units. InitStageLabel therefore has to run before it.
                // A hard stage does not set the condition.
                _needUnitCondition = row->unitCondition;
                label->set_text(qoLocalization::Get(row->titleId));
            }
        } else if (auto row = StoryDataBase::GetHardStoryPvE(x.StroyPvEId)) {
            label->set_text(qoLocalization::Get(row->titleId));
        }
    }
}

// Tries three sources in turn: the enemy's deck, the power written in the AI row, and last a sum
// over the monsters and their spells. The sum reads mobUnitInfos, so SetEnemy must have filled it
// first.
int32_t UIFormation::GetEnemyBattlePower() const {
    const int32_t aiId = info ? info->EnemyAiId : 0;
    // A daily run's own deck is rated even when an AI id is set as well.
    if (aiId == 0 || DailyEnemyDeck(info.get())) return EnemyDeckPower();
    auto row = MonsterDataBase::I().GetAIUnitData(aiId);
    if (!row) return 0;
    // A positive power in the table wins over anything computed; 0 or less means that it has to be
    // summed.
    if (row->Power > 0) return row->Power;
    const bool bMode = qoDB::GameModeRules::IsBMode(Mode());
    // Summed in 64 bits so that adding up large units cannot overflow, then capped on return:
    // 3,000,000,000 comes back as 2,147,483,647.
    int64_t sum = 0;
    for (const auto& u : mobUnitInfos)
        if (u) sum += u->PowerPoint(bMode, false, aiId, nullptr);
    if (row->SkillSetId >= 1 && MonsterDataBase::I().GetAISkillSetData(row->SkillSetId)) {
        std::vector<std::shared_ptr<qoDB::Skill>> spells;
        // Sequence numbers start at 1. A number with no row, or with a skill id below 1, adds no
        // spell, so the list can be shorter than kSkillSlots.
        for (int32_t seq = 1; seq <= kSkillSlots; ++seq) {
            auto e = MonsterDataBase::I().GetAISkillSetDataSeq(row->SkillSetId, seq);
            if (e && e->Skill >= 1) spells.push_back(std::make_shared<qoDB::Skill>(e->Skill, e->SkillLevel, 0, e->SkillGrade));
        }
        // The spells are rated together as one list, not one at a time.
        sum += UnitStat::GetBattlePowerPointSkills(spells);
    }
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

// Rates a deck that does not come from the AI tables. Any missing link on the way to the deck
// gives 0, and so does a mode that is not listed.
int32_t UIFormation::EnemyDeckPower() const {
    if (!info || !info->Extra) return 0;
    const auto& x = *info->Extra;
    switch (Mode()) {
        case ::GameMode::DailyDungeon: {
            const auto& daily = x.DailyDungeonInfo;
            if (!daily || !daily->EnemyDeck) return 0;
            return FormationPower::DailyEnemy(*daily->EnemyDeck, qoDB::GameModeRules::IsBMode(Mode()));
        }
        case ::GameMode::GuildBattle: {
            const auto& camp = x.GuildBattleEnemyCampData;
            // The camp, its deck holder and the deck itself may each be absent, so every step is
            // tested before the next one is read.
            const auto* deck = camp && camp->camp && camp->camp->campDeck ? camp->camp->campDeck->deck.get() : nullptr;
            return deck ? FormationPower::OtherDeck(deck->Units, deck->Skills, false) : 0;
        }
        case ::GameMode::AsyncPvpAttack: {
            const auto& enemy = x.AsyncEnemyUserSimpleData;
            return enemy ? FormationPower::OtherDeck(enemy->userUnits, enemy->userSkills, true) : 0;
        }
        default:
            return 0;
    }
}

namespace {

// The model name of a unit for the panel's portrait: its worn costume's mesh (a portrait id may
// name a costume), else its unit row's.
std::string PortraitMesh(int32_t portraitId) {
    // The id is tried as a costume first and as a unit second. For a unit the player holds, the
    // worn costume's mesh takes precedence over the unit's own. An id below 1, or one that neither
    // table knows, gives an empty name.
    if (portraitId < 1) return {};
    if (CostumeDataBase::HasInstance())
        if (auto costume = CostumeDataBase::I().GetCostumeData(portraitId)) return costume->MeshName;
    if (auto row = UnitDataBase::GetUnitMetaData(portraitId)) {
        const qoTables* t = RPro::LT();
        const auto unit = t ? t->GetUnit(portraitId) : nullptr;
        if (unit && CostumeDataBase::HasInstance())
            if (auto costume = CostumeDataBase::I().GetCostumeData(unit->costumeID)) return costume->MeshName;
        return row->MeshName;
    }
    return {};
}

// Falls back to the configured first portrait when the player's own leads to no mesh. The result
// can still be empty, which the default case in SetStoryModeUI checks for.
std::string PlayerPortraitMesh() {
    const qoTables* t = RPro::LT();
    std::string mesh = PortraitMesh(t && t->Userinfo ? t->Userinfo->Portrait : 0);
    if (mesh.empty()) mesh = PortraitMesh(static_cast<int32_t>(ConfigDataBase::I().GetConfigData("INITIAL_PORTRAIT")));
    return mesh;
}

}  // namespace

// Collects portrait, story, symbol, rewards, buffs and guild mark into locals by mode, then hands
// them to the panel in one go. With no AI team the data comes from the opponent or the event,
// otherwise from the stage.
void UIFormation::SetStoryModeUI() {
    auto* panel = com_StoryMode.get() ? com_StoryMode->GetComponent<StorymodeFormationComponent>() : nullptr;
    if (!panel || !info || !info->Extra || OnlyEditMode()) return;
    const auto& x = *info->Extra;
    const ::GameMode m = Mode();
    SetShown(com_StoryMode.get(), true);
    SetShown(obj_WorldRaid.get(), m == ::GameMode::WorldRaid);
    SetShown(obj_RelationArena.get(), m == ::GameMode::RelationArena);
    // Shown for now; it is hidden again further down if the mode turns out to have no story text.
    SetShown(btn_Story.get(), true);
    std::string portrait, story;
    int32_t symbol = 0, rewardGroup = 0;
    std::vector<int32_t> buffs;
    int64_t guildId = 0;
    int32_t guildIcon = 0, guildBackground = 0;
    // Rewards beyond the group's: an arena event's battle rewards with their limit, a hard
    // stage's preview.
    std::vector<std::shared_ptr<qoDB::ItemInfo>> items;
    const std::vector<std::shared_ptr<qoDB::InGameReward>>* inGame = nullptr;
    bool limit = false, finished = false;
    int32_t remaining = 0, total = 0;
    // Takes over an arena event's rewards and counters. limit is set even when the list is absent,
    // so the panel still receives the two counts.
    const auto arenaRewards = [&](const std::optional<qoDB::RewardList>& rewards, int32_t left, int32_t all) {
        limit = true;
        remaining = left;
        total = all;
        if (rewards)
            for (const auto& r : *rewards)
                if (r && r->Info) {
                    // The item is copied because its shown amount is overwritten on the next line,
                    // and the event's own record must keep its value.
                    auto item = std::make_shared<qoDB::ItemInfo>(*r->Info);
                    item->ShowAmount = r->ShowAmount;
                    items.push_back(std::move(item));
                }
    };
    if (info->EnemyAiId < 1) {
        portrait = PlayerPortraitMesh();
        if (m == ::GameMode::RealTimePvP && x.AdvanceArenaData)
            arenaRewards(x.AdvanceArenaData->battleRewards, x.AdvanceArenaData->remainReward,
                         x.AdvanceArenaData->reaminTotalReward);
        else if (m == ::GameMode::FairArena && x.FairArenaEventData)
            arenaRewards(x.FairArenaEventData->battleRewards, x.FairArenaEventData->remainReward,
                         x.FairArenaEventData->reaminTotalReward);
        else if (m == ::GameMode::NoSpellArena && x.NoSpellArenaData)
            arenaRewards(x.NoSpellArenaData->battleRewards, x.NoSpellArenaData->remainReward,
                         x.NoSpellArenaData->reaminTotalReward);
        // Starts a second chain, apart from the arena one above: these modes supply the enemy's
        // symbol and a reward group, not a list of items.
        if (m == ::GameMode::DailyDungeon && x.DailyDungeonInfo) {
            if (x.DailyDungeonInfo->EnemyDeck) symbol = x.DailyDungeonInfo->EnemyDeck->SkillSymbolID;
            if (auto row = BattleDataBase::I().GetDailyDungeonData(x.DailyDungeonInfo->ID, x.DailyDungeonInfo->GetCurrentSeq()))
                rewardGroup = row->RewardGroupID;
        } else if (m == ::GameMode::AsyncPvpAttack) {
            if (x.AsyncEnemyUserSimpleData) symbol = x.AsyncEnemyUserSimpleData->skillSymbolId;
            if (x.AsyncPvpMyUserData)
                if (auto tier = ArenaDataBase::I().GetColosseumTierData(x.AsyncPvpMyUserData->tier))
                    rewardGroup = tier->WinRewardGroupID;
        } else if (m == ::GameMode::GuildBattle && x.GuildBattleEnemyCampData) {
            const auto& camp = *x.GuildBattleEnemyCampData;
            if (camp.camp && camp.camp->campDeck && camp.camp->campDeck->deck)
                symbol = camp.camp->campDeck->deck->SkillSymbolID;
            // The camp's buffs are taken even when it has no deck; the guild mark needs the camp's
            // user, and an absent guild id becomes 0.
            buffs = camp.buffs;
            if (camp.user) {
                guildId = camp.user->guildId.value_or(0);
                guildIcon = camp.user->guildmarkIcon;
                guildBackground = camp.user->guildmarkBackground;
            }
        }
    } else {
        auto row = MonsterDataBase::I().GetAIUnitData(info->EnemyAiId);
        // The AI row gives the starting symbol and reward group. Modes below may replace the
        // group, and those that do not keep the row's.
        if (row) {
            symbol = row->SymbolId;
            rewardGroup = row->Reward;
        }
        // The portrait for modes that set none of their own, such as the world raid, or whose
        // stage data is absent.
        portrait = "Sp_Bellatrix";
        switch (m) {
            case ::GameMode::StoryPvE:
                if (x.IsStoryPvENormalMode) {
                    if (auto stage = StoryDataBase::GetNormalStoryPvE(x.StroyPvEId)) {
                        // A stage row without a portrait replaces the default with an empty name.
                        portrait = stage->storySpine.value_or(std::string());
                        story = stage->storySummary.value_or(std::string());
                        // A repeated stage gives its repeat group, a first run the full one.
                        rewardGroup = x.IsRepeatPvE ? stage->rewardRepeatGroupId : stage->rewardGroupId;
                    }
                } else {
                    // A finished hard stage shows its preview as received.
                    limit = true;
                    if (x.StoryHardInfoStageData)
                        for (const auto& stage : *x.StoryHardInfoStageData)
                            if (stage && stage->id == x.StroyPvEId) {
                                // This points into the stage list inside Extra and copies nothing.
                                // It is used further down in this same call and not kept by this
                                // method.
                                inGame = &stage->rewardPreview;
                                finished = stage->status == EUtil::HardModeStageStatus::Finish;
                                break;
                            }
                }
                break;
            case ::GameMode::WeeklyDungeon:
                if (x.WeeklyDungeonInfo) {
                    portrait = x.WeeklyDungeonInfo->StorySpine;
                    story = x.WeeklyDungeonInfo->StorySummary;
                    rewardGroup = x.WeeklyDungeonInfo->RewardGroupId;
                }
                break;
            case ::GameMode::CharacterPve:
                if (x.CharacterStageData) {
                    portrait = x.CharacterStageData->StorySpine.value_or(std::string());
                    story = x.CharacterStageData->StorySummary.value_or(std::string());
                    rewardGroup = x.CharacterStageData->RewardGroupId;
                }
                break;
            case ::GameMode::CollectionPvE:
                if (const CollectionGroupData* step = CollectionStep(x)) {
                    portrait = step->StorySpine;
                    story = step->StorySummary;
                    rewardGroup = step->RewardGroupID;
                }
                break;
            case ::GameMode::GuildRaid:
                // The raid stage's portrait, and what its instant reward groups may give (no amounts).
                if (const auto* stage = std::any_cast<GuildRaidStageData>(&x.GuildRaidStageData)) {
                    portrait = stage->storySpine;
                    if (GuildDataBase::HasInstance() && ItemDataBase::HasInstance())
                        for (int32_t group : GuildDataBase::I().GetInstantRewardGroupIdList(stage->instantRewardGroupId))
                            for (const ItemData& row : ItemDataBase::I().GetItemData(group)) {
                                auto item = std::make_shared<qoDB::ItemInfo>();
                                item->ItemType = row.ItemType;
                                item->ItemID = row.ItemID;
                                // A piece of equipment needs a nested record as well: the row's
                                // own id goes into ID and the item id into EquipmentID.
                                if (row.ItemType == EUtil::ItemType::EquipItem) {
                                    item->EquipmentItem = std::make_shared<qoDB::EquipmentItem>();
                                    item->EquipmentItem->ID = row.ID;
                                    item->EquipmentItem->EquipmentID = row.ItemID;
                                }
                                items.push_back(std::move(item));
                            }
                }
                break;
            case ::GameMode::WorldRaid:
                // Every try gives the entry reward of the boss's level.
                if (x.WorldRaidData && WorldRaidDataBase::HasInstance() && ItemDataBase::HasInstance())
                    if (const auto base = WorldRaidDataBase::I().GetWorldRaidBaseInfoData(x.WorldRaidData->bossLevel))
                        for (const ItemData& row : ItemDataBase::I().GetItemData(base->enterReward)) {
                            auto item = std::make_shared<qoDB::ItemInfo>();
                            item->ItemType = row.ItemType;
                            item->ItemID = row.ItemID;
                            // Unlike the guild raid's items, these carry a fixed amount, set both
                            // as the free amount and as the one shown.
                            item->FreeAmount = row.Amount;
                            item->ShowAmount = row.Amount;
                            items.push_back(std::move(item));
                        }
                break;
            case ::GameMode::InfinityTower:
                if (x.TowerDungeonData) {
                    portrait = x.TowerDungeonData->StorySpine.value_or(std::string());
                    story = x.TowerDungeonData->StorySummary.value_or(std::string());
                    rewardGroup = x.TowerDungeonData->RewardGroupId;
                }
                break;
            case ::GameMode::SymbolDungeon:
                if (x.SymbolDungeonData) {
                    portrait = x.SymbolDungeonData->StorySpine;
                    rewardGroup = x.SymbolDungeonData->RewardGroupId;
                }
                break;
            // These modes keep the default portrait and the reward group of the AI row.
            case ::GameMode::DailyDungeon:
            case ::GameMode::AsyncPvpAttack:
            case ::GameMode::AsyncPvpDefence:
                break;
            default:
                // The player's portrait replaces the default only when a mesh was found, so the
                // panel is not left without one.
                if (const std::string mesh = PlayerPortraitMesh(); !mesh.empty()) portrait = mesh;
                break;
        }
    }
    // The panel is set up first and the rewards are added to it afterwards.
    panel->Initialize(m, portrait, story, symbol, rewardGroup, buffs, guildId, guildIcon, guildBackground);
    // A stage without a summary has no story to show.
    if (story.empty()) SetShown(btn_Story.get(), false);
    panel->AddRewardItems(items, limit);
    if (info->EnemyAiId < 1) {
        panel->SetRewardType(limit, remaining, total);
        // The second argument is true only for a limited event whose two counts leave less than 1
        // between them: total 10 with remaining 10 gives true, with remaining 9 false. Outside the
        // arena events limit is false, and so is the argument.
        panel->AddCollectionRewardItem(m, limit && total - remaining < 1, x.IsStoryPvENormalMode);
        panel->ShowRewardCaption();
        return;
    }
    // Set only when the hard stage was found in the list, so the other modes skip this.
    if (inGame) panel->AddInagemRewardItems(*inGame, limit, finished);
    panel->AddCollectionRewardItem(m, false, x.IsStoryPvENormalMode);
    // Comes last, once every kind of reward has been added.
    panel->ShowRewardCaption();
}

void UIFormation::LMobSlot_OnClick(GameObject* card) {
    FormationLog("LMobSlot_OnClick !!!");
    if (!card) return;
    // The card object is named with its unit id. A name that does not start with a number reads as
    // 0.
    const int32_t unitId = std::atoi(card->name().c_str());
    std::shared_ptr<qoDB::Unitinfo> record;
    // A record with an object id is matched by that alone, and by its unit id only when the object
    // id is 0. A record with object id 77 and unit id 5001 answers to "77" and not to "5001".
    for (const auto& u : mobUnitInfos)
        if (u && (u->ObjectID != 0 ? u->ObjectID == unitId : u->UnitID == unitId)) {
            record = u;
            break;
        }
    if (!record) return;
    // Only the types that hold an item are listed. The list serves the deck enemies at the end;
    // the AI branch returns without using it.
    std::vector<std::shared_ptr<qoDB::EquipmentItem>> items;
    for (EUtil::EquipmentType type : {EUtil::EquipmentType::Attack, EUtil::EquipmentType::Defense,
                                      EUtil::EquipmentType::Accessory1, EUtil::EquipmentType::Accessory2})
        if (auto item = record->GetOtherUnitEquipmentItem(type)) items.push_back(item);
    const bool bMode = qoDB::GameModeRules::IsBMode(Mode());
    const int32_t aiId = info ? info->EnemyAiId : 0;
    // The popup is opened before its instance is fetched, and the fetch may still give null.
    UIChInfoShowPopup::SetActive(true);
    UIChInfoShowPopup* popup = UIChInfoShowPopup::GetInst();
    if (!popup) return;
    // For an AI team the popup gets the team's id and neutral modifiers.
    if (aiId != 0) {
        popup->Initialize(record, mobUnitInfos, EUtil::InfoPopupType::Other, bMode, aiId, 1.0f, 1.0f);
        return;
    }
    const qoDB::DailyEnemyInfo* daily = DailyEnemyDeck(info.get());
    // The team id is 0 here, so the mode is passed along. A daily deck brings the same modifiers
    // that SetEnemy used for its cards; any other deck gets 1.
    popup->Initialize(record, mobUnitInfos, items, EUtil::InfoPopupType::Other, bMode, 0, Mode(),
                      daily ? daily->ModAp : 1.0f, daily ? daily->ModHp : 1.0f);
}
