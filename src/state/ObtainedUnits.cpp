/*
 * Finds the units and skills that a batch of rewards has just made obtainable, and keeps the
 * album's record of items with their grade and level. The obtain check flags what it finds so that
 * it is not reported twice, raises the new-item badges and queues one event for the batch. Results
 * then go out at once through the hooks, or gather in two lists until a later send. Album updates
 * compare the incoming grade and level with the stored ones, and a rise can leave a condition that
 * is consumed by the first query matching it. Hooks are optional and are tested before use, and
 * album updates are ignored until the history list exists.
 */
#include "state/ObtainedUnits.h"

#include <algorithm>

#include "enums/ItemEnums.h"
#include "enums/UiEnums.h"
#include "enums/UnitEnums.h"
#include "data/DungeonDataBase.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "state/ContentTables.h"
#include "state/DungeonRecords.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/NotifyManager.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"

using namespace qoDB;
using IT = EUtil::ItemType;

namespace {

constexpr int64_t kObtainPieces = 20;

// The reward holds an entry of that kind and id bringing 20 pieces or more at once.
bool BringsWhole(const qoTables::List<ItemInfo>& rewards, IT type, int32_t id) {
    // Amounts are not added up across entries: two entries of 10 pieces for the same id fail, one
    // entry of 20 passes. Null entries are skipped.
    return std::any_of(rewards.begin(), rewards.end(), [&](const auto& r) {
        return r && r->ItemType == type && r->ItemID == id && r->Count() >= kObtainPieces;
    });
}

}  // namespace

// ---- the obtain check -----------------------------------------------------------------------------------

SendUnitInfos qoTables::GetObtainUnitInfo(int32_t addSortValue, std::shared_ptr<CheckGetUnitAndSkillEvent> ev,
                                          bool showEvent, const List<ItemInfo>& rewards) {
    // Walks the units still at level 0 and turns those completed by this batch into upgrade
    // requests. Piece totals are not compared here; IsCompleteGet stands for that, unlike in the
    // skill check.
    SendUnitInfos out;
    for (const auto& unit : Units) {
        if (!unit || unit->Level != 0 || unit->IsGetCheck || !unit->IsCompleteGet) continue;
        if (!BringsWhole(rewards, IT::UnitPiece, unit->UnitID)) continue;
        auto row = UnitDataBase::GetUnitMetaData(unit->UnitID);
        // A missing table row skips the unit before its flags change, so a later batch can still
        // report it.
        if (!row) continue;
        auto upgrade = UnitDataBase::GetUpGradeData(row->nGradeAbilityID, unit->Level);
        if (!upgrade) continue;
        auto info = std::make_shared<SendUnitInfo>(unit->UnitID, unit->Level, 0, 0, upgrade->PieceNum, 0);
        info->AddEventSort = addSortValue;
        info->Ev = ev;
        info->ShowEvent = showEvent;
        out.push_back(std::move(info));
        // Both flags flip only once the request is built. Either one alone keeps the unit out of
        // the next pass, so it is reported once.
        unit->IsGetCheck = true;
        unit->IsCompleteGet = false;
        // The unit id is the delete value, so the badge stays pending until a delete event names
        // this unit or clears all values with -1.
        StateLinks::Notify().AddNotiShowCondition(Notify::NotiShowCondition::GetNew_Unit, 0, unit->UnitID);
    }
    return out;
}

SendSkillInfos qoTables::GetObtainSkillInfo(int32_t addSortValue,
                                            std::shared_ptr<CheckGetUnitAndSkillEvent> ev, bool showEvent,
                                            const List<ItemInfo>& rewards) {
    SendSkillInfos out;
    for (const auto& skill : HeroSkills) {
        // There is no completeness flag for skills, so the piece count is compared further down,
        // once the upgrade row is known.
        if (!skill || skill->Level != 0 || skill->IsGetCheck) continue;
        if (!BringsWhole(rewards, IT::SkillPiece, skill->SkillID)) continue;
        auto row = SkillDataBase::I().GetSkillData(skill->SkillID);
        if (!row) continue;
        auto upgrade = SkillDataBase::I().GetSkillUpGradeData(1, row->UpgradeId, skill->Level);
        if (!upgrade) continue;
        // The skill's whole stock is compared, not just the reward: with a cost of 30, a reward of
        // 20 passes the filter above but needs at least 30 in stock to produce a request.
        if (skill->Piece >= upgrade->PieceCount) {
            auto info = std::make_shared<SendSkillInfo>();
            info->SkillID = skill->SkillID;
            info->Level = skill->Level;
            info->UsePiece = upgrade->PieceCount;
            info->AddEventSort = addSortValue;
            info->Ev = ev;
            info->ShowEvent = showEvent;
            out.push_back(std::move(info));
            StateLinks::Notify().AddNotiShowCondition(Notify::NotiShowCondition::GetNew_Spell, 0,
                                                      skill->SkillID);
        }
        // A skill with too few pieces is not tested again either.
        skill->IsGetCheck = true;
    }
    return out;
}

void qoTables::CheckGetUnitsAndSkills(int32_t addSortValue, const List<ItemInfo>& rewards,
                                      std::shared_ptr<CheckGetUnitAndSkillEvent> ev, bool isSend,
                                      bool showEvent) {
    // Both gathers run before anything is queued, because the event's flags depend on which of the
    // two results is empty. They also change the unit and skill flags, so calling this again with
    // the same rewards does not repeat a find.
    SendUnitInfos units = GetObtainUnitInfo(addSortValue, ev, showEvent, rewards);
    SendSkillInfos skills = GetObtainSkillInfo(addSortValue, ev, showEvent, rewards);
    auto& links = StateLinks::hooks();
    if (!units.empty() || !skills.empty()) {
        if (ev) {
            // A flag is true when there is nothing of that kind to handle: one new unit and no
            // skill gives CheckSkill true and CheckUnit false.
            ev->CheckSkill = skills.empty();
            ev->CheckUnit = units.empty();
        } else {
            // The pointer was passed by value, so the caller does not see the event made here.
            ev = std::make_shared<CheckGetUnitAndSkillEvent>(units.empty(), skills.empty());
        }
        if (EventManager* events = StateLinks::Events()) events->AddEvent(ev);
    } else if (links.worldMapNextStagePending && links.worldMapNextStagePending()) {
        // Reached only when the batch brought nothing new; otherwise the queued event takes
        // precedence over the pending world map change.
        if (links.checkWorldMapChange) links.checkWorldMapChange();
    }
    // A direct send returns before the gathering lists are touched, so a request is never both
    // sent here and gathered.
    if (isSend) {
        if (!units.empty() && links.sendUnitUpgrade) links.sendUnitUpgrade(units, ev);
        if (!skills.empty() && links.sendSkillUpGrade) links.sendSkillUpGrade(skills, ev);
        return;
    }
    sendUnitInfos.insert(sendUnitInfos.end(), units.begin(), units.end());
    sendSkillInfos.insert(sendSkillInfos.end(), skills.begin(), skills.end());
}

void qoTables::CheckGetUnitsAndSkillsCustom(const List<ItemInfo>& rewards, int32_t addSortValue, bool isSend,
                                            bool showEvent, EUtil::SendGetUnitSkill_Source source) {
    // Both flags start false and are overwritten only if something was obtained; with an empty
    // result this event is never queued. The event is queued but not started here.
    auto ev = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
    ev->ActiveSceneType = CustomEventActiveSceneType::Custom;
    ev->AddSortValue = addSortValue;
    ev->Source = source;
    CheckGetUnitsAndSkills(addSortValue, rewards, ev, isSend, showEvent);
}

void qoTables::CheckGetUnitsAndSkillsDirectShow(const List<ItemInfo>& rewards, int32_t addSortValue,
                                                bool isSend) {
    auto ev = std::make_shared<CheckGetUnitAndSkillEvent>(false, false);
    ev->ActiveSceneType = CustomEventActiveSceneType::Custom;
    ev->AddSortValue = addSortValue;
    CheckGetUnitsAndSkills(addSortValue, rewards, ev, isSend, true);
    // Starting must follow the check, which is what queues the event. It is called even when the
    // batch brought nothing.
    if (EventManager* events = StateLinks::Events())
        events->StartEvent(false, CustomEventActiveSceneType::Custom);
}

void qoTables::StartAddcheckGetUnitsAndSkills() {
    // Call this before a run of checks made with isSend false; the send below does not empty the
    // lists, so requests from an earlier run would go out again.
    sendUnitInfos.clear();
    sendSkillInfos.clear();
}

void qoTables::SendCheckGetUnitsAndSkills() {
    auto& links = StateLinks::hooks();
    // Gathered requests go out without a common event, since they may come from several checks
    // that each queued their own.
    if (!sendUnitInfos.empty() && links.sendUnitUpgrade) links.sendUnitUpgrade(sendUnitInfos, nullptr);
    if (!sendSkillInfos.empty() && links.sendSkillUpGrade) links.sendSkillUpGrade(sendSkillInfos, nullptr);
}

bool qoTables::IsGetUnitsAndSkills() const {
    // A looser test than the gathering one: it looks at neither rewards nor piece counts. A level
    // 0 skill not yet checked makes it true even with too few pieces, so true does not promise
    // that a check will find something.
    const bool unit = std::any_of(Units.begin(), Units.end(), [](const auto& u) {
        return u && u->Level == 0 && !u->IsGetCheck && u->IsCompleteGet;
    });
    if (unit) return true;
    return std::any_of(HeroSkills.begin(), HeroSkills.end(),
                       [](const auto& s) { return s && s->Level == 0 && !s->IsGetCheck; });
}

// ---- the album
// -------------------------------------------------------------------------------------------------

void qoTables::ClearAlbumHistory() {
    if (!AlbumHistoryList) AlbumHistoryList.emplace();
    AlbumHistoryList->Clear();
    // Updates look up the list by type and drop entries without one, so after a clear only these
    // three types are recorded.
    for (IT type : {IT::UnitPiece, IT::SkillPiece, IT::EquipItem}) AlbumHistoryList->Add(type, {});
    // Conditions already waiting survive a clear; only a missing list is created.
    if (!HistoryConditions) HistoryConditions.emplace();
}

void qoTables::AddAlbumHistoryData(const Ptr<AlbumHistoryInfo>& ahInfo, bool newStoryCheck) {
    if (!ahInfo || !AlbumHistoryList) return;
    List<AlbumHistoryInfo>* list = AlbumHistoryList->Find(ahInfo->type);
    if (!list) return;
    const bool unit = ahInfo->type == IT::UnitPiece;
    auto prev = std::find_if(list->begin(), list->end(),
                             [&](const auto& e) { return e && e->itemId == ahInfo->itemId; });
    // A first entry is stored as the caller's own object and raises no grade or level condition,
    // as there is nothing to compare with. Later updates must come in a separate object, or old
    // and new values would be the same.
    if (prev == list->end()) {
        list->push_back(ahInfo);
        if (newStoryCheck && unit) AddNewChStory(*ahInfo, -1);
        return;
    }
    const Ptr<AlbumHistoryInfo> stored = *prev;
    if (newStoryCheck && unit) AddNewChStory(*ahInfo, stored->grade);
    // Both comparisons need the old values, so they must run before the two assignments below.
    // Those overwrite even when the new grade or level is lower.
    ConditionPackageSubCheckFromHistory(*stored, *ahInfo);
    stored->grade = ahInfo->grade;
    stored->level = ahInfo->level;
}

void qoTables::AddNewChStory(const AlbumHistoryInfo& ahInfo, int32_t prevGrade) {
    auto story = BattleDataBase::I().GetCharacterStoryDataByUnitID(ahInfo.itemId);
    if (!story) return;
    // True only when the grade crosses the story's threshold. With a threshold of 3, going from 2
    // to 3 passes and from 3 to 4 does not. The -1 given for a first entry lets even a threshold
    // of 0 count as crossed.
    if (!(prevGrade < story->UnitElevate && story->UnitElevate <= ahInfo.grade)) return;
    if (!NewCharacterStoryInfos) NewCharacterStoryInfos = std::make_shared<UserNewCharacterStoryInfos>();
    NewCharacterStoryInfos->AddNew(ahInfo.itemId);
    if (auto& refresh = StateLinks::hooks().setChNewNotice) refresh();
}

void qoTables::ConditionPackageSubCheckFromHistory(const AlbumHistoryInfo& prevHistory,
                                                   const AlbumHistoryInfo& nextInfo) {
    // Grade wins over level: if grade goes from 2 to 3 and level from 10 to 20 in one update, only
    // the upgrade with value 3 is considered.
    const bool gradeUp = prevHistory.grade < nextInfo.grade;
    if (!gradeUp && !(prevHistory.level < nextInfo.level)) return;
    const int32_t value = gradeUp ? nextInfo.grade : nextInfo.level;
    CustomEventType evType{};
    int32_t contentId = 0;
    switch (nextInfo.type) {
        case IT::UnitPiece:
            evType = gradeUp ? CustomEventType::UpgradeUnit : CustomEventType::LevelUpUnit;
            contentId = 2;
            break;
        case IT::SkillPiece:
            evType = gradeUp ? CustomEventType::UpgradeSkill : CustomEventType::LevelUpSkill;
            contentId = 3;
            break;
        case IT::EquipItem:
            evType = gradeUp ? CustomEventType::UpgradeEquipment : CustomEventType::LevelUpEquipment;
            contentId = 6;
            break;
        default:
            return;
    }
    // Only the value reached is looked up, not those passed on the way: a jump from grade 2 to 4
    // asks about 4 alone.
    if (ContentTables::GetOnConditionPopup(
            EUtil::ConditionPopupCondition::Item,
            gradeUp ? EUtil::ConditionPopupValue::Upgrade : EUtil::ConditionPopupValue::Level, contentId,
            value, nextInfo.itemId))
        AddHistoryConditon(evType, nextInfo.itemId, value);
}

void qoTables::AddHistoryConditon(CustomEventType evType, int32_t id, int32_t value) {
    if (!HistoryConditions) HistoryConditions.emplace();
    const HistoryCondition triple{evType, id, value};
    // The same triple is kept once, so a single query or removal is enough to clear it.
    if (std::find(HistoryConditions->begin(), HistoryConditions->end(), triple) == HistoryConditions->end())
        HistoryConditions->push_back(triple);
}

bool qoTables::GetHistoryCondition(CustomEventType evType, int32_t id, int32_t value) {
    if (!HistoryConditions) return false;
    auto it =
        std::find(HistoryConditions->begin(), HistoryConditions->end(), HistoryCondition{evType, id, value});
    if (it == HistoryConditions->end()) return false;
    // Asking consumes the condition: a second identical query returns false until it is recorded
    // again.
    HistoryConditions->erase(it);
    return true;
}

void qoTables::RemoveHistoryCondition(const HistoryCondition& removeCondition) {
    // Same removal as the query above, but without telling whether the condition was there.
    if (!HistoryConditions) return;
    auto it = std::find(HistoryConditions->begin(), HistoryConditions->end(), removeCondition);
    if (it != HistoryConditions->end()) HistoryConditions->erase(it);
}

bool qoTables::IsAlbumHistory(EUtil::ItemType type, int32_t id) const {
    // False covers three cases: no history yet, a type without a list, or an id not recorded.
    if (!AlbumHistoryList) return false;
    const List<AlbumHistoryInfo>* list = AlbumHistoryList->Find(type);
    return list &&
           std::any_of(list->begin(), list->end(), [&](const auto& e) { return e && e->itemId == id; });
}

bool qoTables::IsAlbumHistory_ConditionCheck(EUtil::ItemType type, int32_t id, int32_t level,
                                             int32_t grade) const {
    if (!AlbumHistoryList) return false;
    const List<AlbumHistoryInfo>* list = AlbumHistoryList->Find(type);
    return list && std::any_of(list->begin(), list->end(), [&](const auto& e) {
               // Both minimums must hold for the stored entry: level 12 at grade 1 fails a request
               // for level 10 at grade 2. The values are those of the last update, not the highest
               // ever reached.
               return e && e->itemId == id && e->level >= level && e->grade >= grade;
           });
}
