/*
 * Supplies the parts of CData that are built or computed at run time. The level map and both id
 * lists are function-local statics: each is built at its first use, then handed out by const
 * reference, so callers need no set-up step. The random ids are drawn from those lists through one
 * shared generator, while the text helpers keep no state.
 */
#include "data/CData.h"

#include <random>

#include "enums/BattleClientEnums.h"
#include "enums/UiEnums.h"

namespace {

std::vector<int32_t> Ascending(int32_t first, int32_t count) {
    std::vector<int32_t> ids;
    for (int32_t k = 0; k < count; ++k) ids.push_back(first + k);
    return ids;
}

// ids must not be empty, since size() - 1 would wrap round. For 20 ids the index runs from 0 to
// 19, both ends included.
int32_t PickUniform(const std::vector<int32_t>& ids) {
    static std::mt19937 rng{std::random_device{}()};
    std::uniform_int_distribution<size_t> pick(0, ids.size() - 1);
    return ids[pick(rng)];
}

// Each search restarts at the front, so a match formed by an erase goes too: "_D_Disis" becomes
// "_Dis", then "". An empty part would loop forever.
void RemoveAll(std::string& text, std::string_view part) {
    for (size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
}

}  // namespace

base::DateTime CData::UtcUnixTime() {
    return base::DateTime::UnixEpoch();
}

const base::DotNetDictionary<EUtil::TutorialType, int32_t>& CData::ActTutorialLevel() {
    static const base::DotNetDictionary<EUtil::TutorialType, int32_t> levels = [] {
        using T = EUtil::TutorialType;
        base::DotNetDictionary<EUtil::TutorialType, int32_t> m;
        m.Add(T::PROFILE, 2);
        m.Add(T::EQUIP, 3);
        m.Add(T::CHLVUP, 4);
        m.Add(T::CH_STORY, 5);
        m.Add(T::DAILYDUNGEON, 7);
        m.Add(T::WEEKLYDUNGEON, 8);
        m.Add(T::COLLECTION, 9);
        m.Add(T::ARENA, 13);
        return m;
    }();
    return levels;
}

const std::vector<int32_t>& CData::AsyncIDs() {
    static const std::vector<int32_t> ids = Ascending(8000001, 20);
    return ids;
}

const std::vector<int32_t>& CData::FairAsyncIDs() {
    static const std::vector<int32_t> ids = Ascending(8100001, 20);
    return ids;
}

std::string CData::AmountString(int32_t amount) {
    return "X" + std::to_string(amount);
}

std::string CData::AttackArrow(std::string_view str, bool dis, bool myTeam) {
    std::string name(str);
    // Old suffixes go first, so a marked name can be passed again: "Arrow_Enemy" with dis gives
    // "Arrow_Dis", whatever the team.
    RemoveAll(name, "_Enemy");
    RemoveAll(name, "_Dis");
    if (dis) return name + "_Dis";
    if (!myTeam) return name + "_Enemy";
    return name;
}

std::string_view CData::GetBlockMoveAnimationName(EUtil::BlockShakeStrong strength) {
    switch (strength) {
        case EUtil::BlockShakeStrong::Soft:
            return BlockShakeAnimationName;
        case EUtil::BlockShakeStrong::Mid:
            return BlockShake2AnimationName;
        case EUtil::BlockShakeStrong::Hard:
            return BlockShake3AnimationName;
        default:
            return {};
    }
}

int32_t CData::GetActTutorialLevel(EUtil::TutorialType type) {
    // Find answers null for a kind without an entry; ARENA gives 13.
    const int32_t* level = ActTutorialLevel().Find(type);
    return level ? *level : 0;
}

int32_t CData::GetRandomAsyncID() {
    return PickUniform(AsyncIDs());
}

int32_t CData::GetRandomFairAsyncID() {
    return PickUniform(FairAsyncIDs());
}
