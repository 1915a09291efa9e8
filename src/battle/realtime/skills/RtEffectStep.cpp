/*
 * Lands one step of a fired skill plan on units while an effect player plays it. Resolving an
 * authored entry fills the target list of each row tied to it; a started instance then hits one of
 * those targets by its index, while a touching volume hits the units it caught or saves them for
 * the end of its instance. The end of the play starts every target that was never started, applies
 * rows tied to no entry, and asks the skill manager for the next group. Target lists must
 * therefore be resolved before instances start, and once the play has ended, further starts, hits
 * and instance ends do nothing.
 */
#include "battle/realtime/skills/RtEffectStep.h"

#include <algorithm>
#include <utility>

#include "battle/realtime/frame/RtBattle.h"
#include "battle/realtime/skills/FreeBattleSkillManager.h"
#include "battle/realtime/unit/CBodyObject.h"

namespace FreeBattle {

namespace {
constexpr int32_t kColliderTarget = 16;
constexpr int32_t kPreSetTarget = 2;
constexpr int32_t kTargetAwayScope = 1001;
}  // namespace

RtEffectStep::RtEffectStep(FreeBattleManager& mgr, RtPlan plan) : mgr_(mgr), plan_(std::move(plan)) {
    // Taken once: a later move of the plan's CurIndex does not shift this object to another step.
    if (plan_) stepIndex_ = plan_->CurIndex;
}

// Looked up anew on each call, because the pointer leads into the plan's Datas vector. Null
// without a plan or with an index outside the list, such as the -1 of a plan not yet begun.
GroupEffectDataRT_2* RtEffectStep::Step() const {
    if (!plan_ || stepIndex_ < 0 || stepIndex_ >= static_cast<int32_t>(plan_->Datas.size())) return nullptr;
    return &plan_->Datas[static_cast<size_t>(stepIndex_)];
}

GroupEffectTargetDetailRT_3* RtEffectStep::Detail(int32_t id) const {
    if (GroupEffectDataRT_2* step = Step())
        for (const auto& d : step->Details)
            if (d && d->ID == id) return d.get();
    return nullptr;
}

// Targets come out in row order, then unit order. UnitCountID is the index into the row's
// targetUnits that StartRT takes back: rows 10 with two units and 11 with one give (10,0), (10,1),
// (11,0).
std::vector<EffectTarget> RtEffectStep::EntryTargets(int32_t entry, const EffectComSub& authored) {
    std::vector<EffectTarget> out;
    GroupEffectDataRT_2* step = Step();
    if (!step) return out;
    const bool volume = authored.eUserColType != EUtil::UseColliderType::None;
    bool scopeLeft = false;
    for (const auto& d : step->Details) {
        if (!d || d->Data.UseActionNameNum != entry || !d->GroupData) continue;
        const RtRequest& req = d->GroupData;
        // This kind takes the request's own target as it stands, without a search; a null target
        // leaves the row with an empty list.
        if (d->Data.TargetAI == kColliderTarget)
            d->targetUnits = req->TargetUnit ? std::vector<CBody*>{req->TargetUnit} : std::vector<CBody*>{};
        else
            d->targetUnits = mgr_.FSkillMgr.GetSkillTargetUnits(d->Data, req->UseUnit, req->TargetUnit, nullptr,
                                                                plan_.get());
        if (d->Data.TargetAICon == kPreSetTarget) d->FinalTargetUnits = d->targetUnits;
        // The first matching row of the entry owns the volume. A later entry with a volume
        // replaces the owner, since scopeLeft is local to the call.
        if (volume && !scopeLeft) {
            volumeOwner_ = d;
            // The entry's volume: its scope and duration go to the request for the rows that read
            // them (the previous scope's targets, the rush's charge time).
            scopeLeft = true;
            // Add hangs on the request, which the rows of the plan share, so scope and time
            // written here reach the others too.
            if (!req->Add) req->Add = std::make_shared<UseSkillRTGroupTargetAdditionalData_4>();
            req->Add->ScopeUnit = d->targetUnits;
            req->Add->EffectTime = authored.DurationTime;
        }
        for (size_t k = 0; k < d->targetUnits.size(); ++k) {
            EffectTarget t;
            t.Target = NodeOf(d->targetUnits[k]);
            t.DataID = d->ID;
            t.UnitCountID = static_cast<int32_t>(k);
            out.push_back(std::move(t));
        }
    }
    return out;
}

// An empty list is passed on as null, not as a pointer to an empty vector. Working on a copy keeps
// the list steady if applying the row changes targetUnits.
void RtEffectStep::ApplyOwn(GroupEffectTargetDetailRT_3& d) {
    // A row no entry resolved finds its targets itself.
    const std::vector<CBody*> targets = d.targetUnits;
    mgr_.FSkillMgr.SkillGroupActive(d.GroupData, d.Data.Seq, targets.empty() ? nullptr : &targets, plan_.get());
}

// Hits one target of a row and marks it as started, so that PlayEnd leaves it out. The start that
// completes the row also applies the later rows with entry number 0: for row 10 with two targets
// and row 11 with entry 0, the second start of 10 brings 11 along.
void RtEffectStep::StartRT(int32_t id, int32_t unitIndex, bool /*hitFlag*/) {
    GroupEffectDataRT_2* step = Step();
    if (!step || ended_) return;
    const auto it = std::find_if(step->Details.begin(), step->Details.end(),
                                 [id](const auto& d) { return d && d->ID == id; });
    if (it == step->Details.end()) return;
    // The step's list may grow while rows apply: keep what this start works on.
    const std::shared_ptr<GroupEffectTargetDetailRT_3> d = *it;
    const std::vector<std::shared_ptr<GroupEffectTargetDetailRT_3>> details = step->Details;
    if (unitIndex < 0 || unitIndex >= static_cast<int32_t>(d->targetUnits.size())) return;
    std::vector<bool>& hit = started_[id];
    // Growing the list keeps the marks already set.
    hit.resize(d->targetUnits.size(), false);
    hit[static_cast<size_t>(unitIndex)] = true;
    d->targetUnitActive += 1;
    const std::vector<CBody*> one{d->targetUnits[static_cast<size_t>(unitIndex)]};
    mgr_.FSkillMgr.SkillGroupActive(d->GroupData, d->Data.Seq, &one, plan_.get());
    if (d->targetUnitActive != static_cast<int32_t>(d->targetUnits.size())) return;
    // The rows riding on this one (no entry of their own) follow its last target.
    const auto pos = std::find(details.begin(), details.end(), d);
    for (auto later = pos + 1; later != details.end(); ++later)
        if (*later && (*later)->Data.UseActionNameNum == 0) ApplyOwn(**later);
}

// Nodes that lead to no unit are dropped, and without a unit nothing happens. A row for units
// outside the volume only collects here; others are filtered by target type and applied at once.
void RtEffectStep::Hit(const std::vector<engine::Transform*>& nodes, int32_t detailId, size_t instance) {
    if (ended_) return;
    std::vector<CBody*> units;
    for (engine::Transform* n : nodes)
        if (CBody* u = UnitOf(n)) units.push_back(u);
    GroupEffectTargetDetailRT_3* d = Detail(detailId);
    if (!d || !d->GroupData || units.empty()) return;
    if (static_cast<int32_t>(d->Data.AddAbStateCon) == kTargetAwayScope) {
        // The row lands on those the volume missed, once the instance has ended.
        auto rec = std::find_if(endTargets.begin(), endTargets.end(),
                                [d](const EndTargets& e) { return e.TargetGroup.get() == d; });
        // One record serves the row for the whole play. It keeps the instance of the first touch,
        // and hits from other instances are appended to it.
        if (rec == endTargets.end()) {
            GroupEffectDataRT_2* step = Step();
            std::shared_ptr<GroupEffectTargetDetailRT_3> owner;
            // Detail gives a bare pointer, so the shared owner is searched for to keep the row
            // alive in the record.
            for (const auto& x : step->Details)
                if (x.get() == d) owner = x;
            rec = endTargets.insert(endTargets.end(), EndTargets{owner, instance, {}});
        }
        rec->hitTargets.insert(rec->hitTargets.end(), units.begin(), units.end());
        return;
    }
    std::vector<CBody*> kept;
    for (CBody* u : units)
        if (mgr_.FSkillMgr.IsTargetBlock(d->Data.TargetType, u, d->GroupData->TargetUnit)) kept.push_back(u);
    if (d->Data.TargetAICon == kPreSetTarget) d->FinalTargetUnits = kept;
    // An empty list goes out as an empty list here, unlike in ApplyOwn, where it turns into null.
    mgr_.FSkillMgr.SkillGroupActive(d->GroupData, d->Data.Seq, &kept, plan_.get());
}

// Closes the record this instance opened at its first touch, if there is one; the rows without an
// entry get their turn either way.
void RtEffectStep::InstanceEnd(size_t instance) {
    if (ended_) return;
    const auto rec = std::find_if(endTargets.begin(), endTargets.end(),
                                  [instance](const EndTargets& e) { return e.sub == instance; });
    if (rec != endTargets.end() && rec->TargetGroup) {
        // Copies: applying the row may reach this step again.
        const std::shared_ptr<GroupEffectTargetDetailRT_3> d = rec->TargetGroup;
        const std::vector<CBody*> hit = rec->hitTargets;
        mgr_.FSkillMgr.SkillGroupActiveUnScope(d->GroupData, d->Data.Seq, hit, plan_.get());
    }
    ApplyUntied();
}

void RtEffectStep::ApplyUntied() {
    GroupEffectDataRT_2* step = Step();
    if (!step || ownApplied_) return;
    const std::vector<std::shared_ptr<GroupEffectTargetDetailRT_3>> details = step->Details;
    // One row with an entry, or a null row, stops this path, so each pointer in the loop below can
    // be followed.
    const bool noEntries = std::all_of(details.begin(), details.end(),
                                       [](const auto& d) { return d && d->Data.UseActionNameNum == 0; });
    if (!noEntries) return;
    // Rows tied to no entry apply once per play, however many instances the effect ends.
    ownApplied_ = true;
    // The flag is already set, so an application that leads back here returns at the top.
    for (const auto& d : details) ApplyOwn(*d);
}

// The order matters: missing starts come first because StartRT refuses once ended_ is set, and
// ended_ is set before the next group so that a late call from this play has no effect.
void RtEffectStep::PlayEnd() {
    if (ended_ || !plan_) return;
    // A play that showed nothing for some targets (no instance for them, or no object for an
    // instance) still lands the step on them before the skill moves on.
    if (GroupEffectDataRT_2* step = Step()) {
        const std::vector<std::shared_ptr<GroupEffectTargetDetailRT_3>> details = step->Details;
        for (const auto& d : details) {
            if (!d || d->Data.UseActionNameNum == 0) continue;
            const size_t n = d->targetUnits.size();
            for (size_t k = 0; k < n; ++k) {
                // Looked up in each round, since StartRT adds to the map. With three targets of
                // which only index 0 was started, 1 and 2 are started here, and the last one
                // brings the riding rows.
                const auto it = started_.find(d->ID);
                if (it == started_.end() || k >= it->second.size() || !it->second[k])
                    StartRT(d->ID, static_cast<int32_t>(k), false);
            }
        }
    }
    ApplyUntied();
    ended_ = true;
    mgr_.FSkillMgr.NextUseSkillGroup(plan_);
}

// Nothing until EntryTargets has resolved an entry with a volume.
std::optional<RtEffectLink::VolumeRow> RtEffectStep::VolumeOwner() const {
    if (!volumeOwner_) return std::nullopt;
    const SkillAbStateGroupData& row = volumeOwner_->Data;
    return VolumeRow{volumeOwner_->ID, row.ColliderType, {row.RangeRT_X, row.RangeRT_Y, row.RangeRT_Z},
                     row.UseActionScaleRT};
}

// A loop time exists only for a world boss whose pattern plays animation type 2: the time of the
// first phase of that type. Otherwise the caller gets no value.
std::optional<float> RtEffectStep::LoopDuration() const {
    GroupEffectDataRT_2* step = Step();
    const CBody* user = step && step->GroupData ? step->GroupData->UseUnit : nullptr;
    if (!user || !user->info || !user->info->IsWorldBoss || user->pattern.RaidPatternAniType != 2)
        return std::nullopt;
    for (const RtBossPhase& phase : user->pattern.phases)
        if (phase.AniType == 2) return phase.AniTime;
    return std::nullopt;
}

// Zero or a negative setting counts as normal speed.
float RtEffectStep::ParticleSpeed() const {
    return mgr_.ParticleSpeed > 0 ? mgr_.ParticleSpeed : 1.0f;
}

std::string RtEffectStep::ActionName() const {
    GroupEffectDataRT_2* step = Step();
    return step ? step->ActionName : std::string();
}

}  // namespace FreeBattle
