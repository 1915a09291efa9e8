// The automatic formation of the formation screen: after a confirmation the unit half of the
// working copy is rebuilt from the player's strongest units (FormationAutoPlan), placed by the
// table's patterns and then by range. Spells and symbol stay. Nothing is saved here.
#include <algorithm>
#include <iterator>
#include <random>
#include <utility>

#include "enums/UiEnums.h"
#include "data/AutoBattleDataBase.h"
#include "data/ConfigDataBase.h"
#include "data/qoLocalization.h"
#include "data/ArenaDataBase.h"
#include "engine/GameObject.h"
#include "net/SocketHooks.h"
#include "screens/formation/FormationAuto.h"
#include "screens/formation/FormationSort.h"
#include "screens/formation/UIFormation.h"
#include "state/BattlePowerExtraInfo.h"
#include "state/DungeonRecords.h"
#include "state/GuildRecords.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/qoTables.h"

namespace {

// Rebuilds the units of currentSlot from those the player can field. A confirmed popup leads to
// AutoOk, which lets SetUnitSort rewrite the deck and then refreshes the screen from the result.
// SetUnitSort gathers and sorts candidates, has the plan choose and place them, and tops up any
// gap from the rest. longPos and nearPos carry the free positions between these steps: they are
// refilled before the plan's placement, and SetSlot strikes out each position it fills.
std::mt19937& Rng() {
    static std::mt19937 rng{std::random_device{}()};
    return rng;
}

// Picks an index from 0 to n - 1, so n = 5 gives 0 to 4. The early return covers n of 0 or 1,
// since the distribution requires its upper bound not to lie below its lower one.
int32_t RandomBelow(int32_t n) {
    if (n <= 1) return 0;
    return std::uniform_int_distribution<int32_t>(0, n - 1)(Rng());
}

}  // namespace

void UIFormation::AutoFormation_OnClick() {
    SocketHooks::CommonPopup(true, [this] { AutoOk(); }, nullptr, EUtil::COMMONPOPUP_TYPE::YESNO,
                             qoLocalization::Get("Txt_Auto_Form"), EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
}

// _isEdit stays set for the whole rebuild. The deck has to be rewritten first, because the empty
// markers are worked out from currentSlot->Units. Without a working copy nothing is touched, the
// flags included.
void UIFormation::AutoOk() {
    if (!currentSlot) return;
    _isEdit = true;
    SetUnitSort();
    SetCurrentDeck();
    _slotChange = true;
    SetOnMyTeamEmptyZone(true);
    SocketHooks::LoadingPopup(false);
    SetBattlePower();
    _isEdit = false;
}

// Finds the player's own record of the unit the running tutorial asks for. Null means that no
// tutorial asks or that the unit is not held, and SetUnitSort passes that null on to the plan.
std::shared_ptr<qoDB::Unitinfo> UIFormation::ConfirmGachaTutoAutoChangeDeckCheck() const {
    const auto param = FormationLinks::TutorialSubCustomParam(EUtil::TutorialSubCustomCheck::ConfirmGachaCharSave);
    const qoTables* t = RPro::LT();
    if (!param || !t) return nullptr;
    for (const auto& u : t->Units)
        if (u && u->UnitID == *param) return u;
    return nullptr;
}

// Tells whether another deck of the same event has already taken the unit. Three modes have such a
// rule; in the others, or when the event's record is absent, the unit counts as free.
bool UIFormation::UsedElsewhere(int32_t unitId) const {
    const qoTables* t = RPro::LT();
    if (!t) return false;
    switch (Mode()) {
        case ::GameMode::GuildRaid:
            return t->GuildRaidData && t->GuildRaidData->UseUnitCheck(unitId);
        case ::GameMode::WorldRaid:
            return t->WorldRaid && info && t->WorldRaid->UseUnitCheck(unitId, info->SlotNumber);
        case ::GameMode::GuildBattle: {
            const auto& used = qoDB::GuildBattleFieldInfos::useMyDeck();
            return used && used->UseUnitCheck(unitId);
        }
        default:
            return false;
    }
}

std::vector<std::shared_ptr<qoDB::Unitinfo>> UIFormation::AutoCandidates() const {
    std::vector<std::shared_ptr<qoDB::Unitinfo>> out;
    if (IsSetCharacterStoryAiUnits()) return out;
    // The fair arena supplies its own set of units, so the level and daily health checks below do
    // not apply to it.
    if (IsFair()) return ArenaDataBase::I().GetAllFairArenaUnitInfo();
    const qoTables* t = RPro::LT();
    if (!t) return out;
    const auto daily = info && info->Extra ? info->Extra->DailyDungeonInfo : nullptr;
    for (const auto& u : t->Units) {
        if (!u || u->SyncLevel() < 1) continue;
        if (daily) {
            // A unit with no entry in the daily record passes; one with an entry of zero health or
            // less is left out.
            auto d = daily->GetDailyUnit(u->UnitID);
            if (d && d->Hp <= 0) continue;  // fallen in this dungeon
        }
        out.push_back(u);
    }
    return out;
}

void UIFormation::SetUnitSort() {
    const qoTables* t = RPro::LT();
    if (!currentSlot || !t) return;
    // The first story stages use the fixed tutorial deck, made of the units the tutorial gives.
    // A player who does not hold all of them gets the ordinary choice from the units held: a deck
    // of units not held draws cards with no picture and is refused when saved.
    constexpr std::pair<int32_t, int32_t> kTutorialDeck[] = {{2, 1050009}, {8, 1040009}, {7, 1020003}, {9, 1010002}};
    const bool holdsTutorialDeck = std::all_of(std::begin(kTutorialDeck), std::end(kTutorialDeck), [t](const auto& e) {
        return std::any_of(t->Units.begin(), t->Units.end(), [&e](const auto& u) { return u && u->UnitID == e.second; });
    });
    if (t->Userinfo && t->Userinfo->nextNormalStoryPvEId < kMemberCautionAiId && holdsTutorialDeck) {
        currentSlot->Units.clear();
        for (auto [pos, id] : kTutorialDeck) {
            auto e = std::make_shared<qoDB::UnitPosSlot>();
            e->Pos = pos;
            e->UnitID = id;
            currentSlot->Units.push_back(std::move(e));
        }
        return;
    }
    // Both lists start full on every ordinary run, because an earlier run has struck positions
    // from them. Long-range jobs draw from 1 to 5, the others from 6 to 10.
    longPos = {1, 2, 3, 4, 5};
    nearPos = {6, 7, 8, 9, 10};
    if (IsSetCharacterStoryAiUnits()) return;  // the story's own units: nothing changes

    const bool bMode = qoDB::GameModeRules::IsBMode(Mode());
    const int32_t aiId = info ? info->EnemyAiId : 0;
    std::vector<std::shared_ptr<qoDB::Unitinfo>> candidates = AutoCandidates();
    // The sort is stable, so units the comparer rates equal keep their roster order. The top-up
    // loop at the end walks this same order.
    std::stable_sort(candidates.begin(), candidates.end(), FormationSort::UnitSortComparer{bMode, aiId});

    FormationAutoPlan plan;
    plan.power = [bMode](const auto& u) { return u->PowerPoint(bMode, true, 0, nullptr); };
    plan.job = [](const auto& u) { return FormationSort::UnitJob(u->UnitID); };
    plan.random = RandomBelow;
    plan.maxUnitCount = MaxUnitCount;
    plan.factor = ConfigDataBase::I().GetConfigData("AUTOFORMATION_VALUE");

    // _needUnitCondition is set by InitStageLabel for normal story stages. The tutorial's unit
    // goes in before the pattern lookup, so the pattern is chosen for the final set of units.
    const auto collected = plan.Collect(candidates, _needUnitCondition);
    std::vector<std::shared_ptr<qoDB::Unitinfo>> chosen = plan.ChangeCorrectBattlePowerDeck(collected);
    const std::shared_ptr<qoDB::Unitinfo> tutorial = ConfirmGachaTutoAutoChangeDeckCheck();
    plan.PutTutorialUnit(chosen, tutorial);
    const std::optional<AutoFormationData> pattern = AutoFormationDataBase::I().GetAutoFormationData(chosen);
    const auto placement = plan.GetPosAndUnitList(chosen, tutorial, pattern);

    currentSlot->Units.clear();
    // A unit used elsewhere is dropped only here, which leaves its position free in longPos or
    // nearPos. With eight placed and two refused, the deck holds six and the loop below may add
    // two.
    for (const auto& [pos, unit] : placement)
        if (!UsedElsewhere(unit->UnitID)) SetSlot(pos, unit->UnitID);
    if (static_cast<int32_t>(currentSlot->Units.size()) >= MaxUnitCount) return;
    // Records are compared by pointer. This also removes the units just refused, as they are still
    // part of the placement.
    std::erase_if(candidates, [&](const auto& u) {
        return std::any_of(placement.begin(), placement.end(), [&](const auto& p) { return p.second == u; });
    });
    for (const auto& u : candidates) {
        if (static_cast<int32_t>(currentSlot->Units.size()) >= MaxUnitCount) break;
        if (IsEquip(u->UnitID) || UsedElsewhere(u->UnitID)) continue;
        // This can place nothing when the unit's range is full, so the loop tests the deck's real
        // size on each pass instead of counting tries.
        SetSlot_Remainder(u->UnitID, FormationSort::UnitJob(u->UnitID));
    }
}

// Adds the entry and strikes its position from the list that holds it: 7 is not in longPos, so
// nearPos goes from 6, 7, 8, 9, 10 to 6, 8, 9, 10. Needs currentSlot, and does not check whether
// the position is taken.
void UIFormation::SetSlot(int32_t pos, int32_t unitId) {
    auto e = std::make_shared<qoDB::UnitPosSlot>();
    e->Pos = pos;
    e->UnitID = unitId;
    currentSlot->Units.push_back(std::move(e));
    if (auto it = std::find(longPos.begin(), longPos.end(), pos); it != longPos.end()) {
        longPos.erase(it);
    } else if (auto nt = std::find(nearPos.begin(), nearPos.end(), pos); nt != nearPos.end()) {
        nearPos.erase(nt);
    }
}

// Chooses at random among the free positions of the unit's own range. When that range is full the
// unit is left out; it does not move to the other range.
void UIFormation::SetSlot_Remainder(int32_t unitId, int32_t job) {
    std::vector<int32_t>& free = FormationAutoPlan::IsLong(job) ? longPos : nearPos;
    if (free.empty()) return;
    const int32_t pos = free[static_cast<size_t>(RandomBelow(static_cast<int32_t>(free.size())))];
    SetSlot(pos, unitId);
}

void UIFormation::SetOnMyTeamEmptyZone(bool show) {
    for (size_t i = 0; i < MySlots_EmptyAble.size(); ++i) {
        engine::GameObject* marker = MySlots_EmptyAble[i].get();
        if (!marker) continue;
        // Positions count from 1, so marker 0 stands for position 1. With show false every marker
        // goes off.
        const int32_t pos = static_cast<int32_t>(i) + 1;
        const bool empty = show && currentSlot &&
                           std::none_of(currentSlot->Units.begin(), currentSlot->Units.end(),
                                        [&](const auto& u) { return u && u->Pos == pos; });
        marker->SetActive(empty);
    }
}
