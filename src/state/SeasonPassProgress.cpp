// The season and level pass questions asked of the player's pass state: levels of a point
// total, the bonus step past the last level, unreceived rewards, and the lobby reply's
// completion of the received-reward list.
// The season pass table declares them (data/SeasonPassDataBase.h); they are defined here, with
// the player state they read, so the tables stay below the state.
#include <cstdint>
#include <memory>
#include <optional>

#include "data/ConfigDataBase.h"
#include "data/SeasonPassDataBase.h"
#include "data/TableRows.h"
#include "data/UserDataBase.h"
#include "diagnostics/Debug.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/User.h"

using namespace table_rows;

namespace {

using LG = SeasonPassLevelGroupData;

const qoDB::SeasonPass* PlayerPass() {
    const qoTables* t = RPro::LT();
    return t ? t->seasonPass.get() : nullptr;
}

// The current season's row; logs "Not Season" without one.
std::optional<SeasonPassData> CurrentSeason(const SeasonPassDataBase& db) {
    const qoDB::SeasonPass* pass = PlayerPass();
    auto row = pass ? db.GetSeasonPassData(pass->season) : std::nullopt;
    if (!row) Debug::Log("Not Season", DLogType::Log);
    return row;
}

template <class Pred>
std::optional<LG> TrackRow(const SeasonPassDataBase& db, const SeasonPassData& season, int32_t passType,
                           Pred pred) {
    return FirstRow<LG>(db, [&](const LG& r) {
        return r.passLevelGroup == season.passLevelGroup && r.passType == passType && pred(r);
    });
}

std::optional<LG> LevelOfPoints(const SeasonPassDataBase& db, const SeasonPassData& season, int32_t passType,
                                int32_t exp) {
    return TrackRow(db, season, passType, [&](const LG& r) { return r.minExp <= exp && exp <= r.maxExp; });
}

int32_t MinExpOfLevel(const SeasonPassDataBase& db, const SeasonPassData& season, int32_t passType,
                      int64_t level) {
    auto row = TrackRow(db, season, passType, [&](const LG& r) { return r.id == level; });
    return row ? row->minExp : -1;
}

// One track: a level from 1 to the reached one lacks its free reward, or its paid one on a
// bought track (levels past the last regular one have a free reward only).
bool TrackHasReward(const SeasonPassDataBase& db, const SeasonPassData& season, const qoDB::SeasonPass& pass,
                    bool battle) {
    const int32_t reached = db.GetSeasonLevel(battle ? 0 : 1, battle ? pass.battlePoint : pass.royalPoint);
    const bool bought = (battle ? pass.battlePaid : pass.royalPaid) != 0;
    for (int32_t level = 1; level <= reached; ++level) {
        auto entry = pass.isRewardAddCheck(level);
        if (!entry) return true;
        if ((battle ? entry->battleFree : entry->royalFree) == 0) return true;
        if (bought && level <= season.maxLv && (battle ? entry->battlePaid : entry->royalPaid) == 0)
            return true;
    }
    return false;
}

}  // namespace

int32_t SeasonPassDataBase::GetSeasonLevel(int32_t passType, int32_t exp) const {
    auto season = CurrentSeason(*this);
    if (!season) return -1;
    if (auto row = LevelOfPoints(*this, *season, passType, exp)) return row->id;
    const int32_t lastMin = MinExpOfLevel(*this, *season, passType, season->maxLv);
    // Without the last regular level's row the table ends nowhere: the points reach no level.
    if (lastMin < 0 || exp < lastMin) return -1;
    const int32_t step = MinExpOfLevel(*this, *season, passType, static_cast<int64_t>(season->maxLv) + 1);
    // Without a bonus step (no row past the last level, or 0) no bonus level is counted.
    if (step <= 0) return season->maxLv;
    const int64_t level = season->maxLv + (static_cast<int64_t>(exp) - lastMin) / step;
    return static_cast<int32_t>(level);
}

std::optional<SeasonPassLevelGroupData> SeasonPassDataBase::GetSeasonPassLevel(int32_t passType,
                                                                               int32_t exp) const {
    auto season = CurrentSeason(*this);
    if (!season) return std::nullopt;
    return LevelOfPoints(*this, *season, passType, exp);
}

int32_t SeasonPassDataBase::GetSeasonLastMinPoint(int32_t passType) const {
    auto season = CurrentSeason(*this);
    return season ? MinExpOfLevel(*this, *season, passType, season->maxLv) : -1;
}

int32_t SeasonPassDataBase::GetSeasonLastGoldPoint(int32_t passType) const {
    auto season = CurrentSeason(*this);
    return season ? MinExpOfLevel(*this, *season, passType, static_cast<int64_t>(season->maxLv) + 1) : -1;
}

int32_t SeasonPassDataBase::GetSeasonBoxRewardID(int32_t passType, int32_t exp) const {
    (void)exp;  // the bonus box depends on the track alone
    auto season = CurrentSeason(*this);
    if (!season) return -1;
    const float configured = ConfigDataBase::I().GetConfigData(passType != 0 ? "ROYAL_PASS_BOUNUS_MIN_EXP"
                                                                             : "BATTLE_PASS_BOUNUS_MIN_EXP");
    const auto bonus = static_cast<int32_t>(configured);
    auto row = TrackRow(*this, *season, passType, [&](const LG& r) { return r.minExp == bonus; });
    return row ? row->freeRewardId : -1;
}

bool SeasonPassDataBase::IsReceive(EUtil::SeasonPassType bType) const {
    auto season = CurrentSeason(*this);
    const qoDB::SeasonPass* pass = PlayerPass();
    if (!season || !pass) return false;
    switch (bType) {
        case EUtil::SeasonPassType::battlePass:
            return TrackHasReward(*this, *season, *pass, true);
        case EUtil::SeasonPassType::royalPass:
            return TrackHasReward(*this, *season, *pass, false);
        case EUtil::SeasonPassType::all:
            return TrackHasReward(*this, *season, *pass, true) ||
                   TrackHasReward(*this, *season, *pass, false);
    }
    return false;
}

void SeasonPassDataBase::LoadCreateData() const {
    qoTables* t = RPro::LT();
    if (!t || !t->seasonPass) return;
    qoDB::SeasonPass& pass = *t->seasonPass;
    // The battle track's level sets the range for both tracks; the current level is left out.
    const int32_t level = GetSeasonLevel(0, pass.battlePoint);
    for (int32_t l = 1; l < level; ++l) {
        if (pass.isRewardAddCheck(l)) continue;
        if (!pass.receiveRewards) pass.receiveRewards.emplace();
        auto entry = std::make_shared<qoDB::UserSeasonPassRewards>();
        entry->level = l;
        pass.receiveRewards->push_back(std::move(entry));
    }
}

bool SeasonPassDataBase::IsLevelPassReceive(int32_t bType, int32_t id) const {
    if (!GetLevelPass(bType)) {
        Debug::Log("Not AccountPassData", DLogType::Log);
        return false;
    }
    const qoTables* t = RPro::LT();
    if (!t) return false;
    auto levelPass = t->GetLevelPass(bType);
    const bool bought = levelPass && levelPass->buy != 0;
    for (int32_t step = 1; step <= id; ++step) {
        auto entry = t->IsLevelPassRewardAddCheck(bType, step);
        if (!entry || entry->free == 0) return true;
        if (bought && entry->paid == 0) return true;
    }
    return false;
}

bool SeasonPassDataBase::IsRewrdCheck(int32_t bType, int32_t CurrentLevel) const {
    auto pass = GetAccountPassData(bType);
    if (!pass) return IsLevelPassReceive(bType, 0);  // logs the missing pass
    auto first = GetLevelPassFirstData(pass->passLevelGroup);
    auto last = GetLevelPassLastData(pass->passLevelGroup);
    // A pass without its first or last step opens no step.
    if (!first || !last) return false;
    int32_t step = 0;
    if (first->displayLevel <= CurrentLevel && CurrentLevel <= last->displayLevel) {
        auto current = GetLevelPassCurrentData(pass->passLevelGroup, CurrentLevel);
        step = current ? current->id : 0;
    } else if (CurrentLevel > last->displayLevel) {
        step = last->id;
    }
    return IsLevelPassReceive(bType, step);
}

bool SeasonPassDataBase::IsAllLevelPassReward() const {
    const qoTables* t = RPro::LT();
    if (!t || !t->Userinfo) return false;
    auto level = UserDataBase::GetInitUserLevelData(t->Userinfo->Exp());
    if (!level) return false;
    // All three are asked, as each logs its own misses.
    const bool first = IsRewrdCheck(0, level->Level);
    const bool second = IsRewrdCheck(1, level->Level);
    const bool third = IsRewrdCheck(2, level->Level);
    return first || second || third;
}
