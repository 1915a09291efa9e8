/*
 * Reads the player's arena standings, the season and tier change notices and the results of
 * finished matches from JSON. Named values go through ReadFields, while values packed into number
 * arrays are picked by fixed position with ArrayInt, which throws if an element is missing. A
 * match result starts at DualUserResult, which hands each mode's block to its own reader; these
 * share helpers for rewards and scores. The static factories return null for absent data, whereas
 * the constructors take a reference and need an object that exists.
 */
#include "state/ArenaRecords.h"

#include <algorithm>

#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"

namespace qoDB {

using namespace RecordFields;

// The tests run in this order because the size may only be looked at once the value is known to be
// an array, and the element only once the index is in range. For "score" of [40, 55], index 1
// gives 55 and index 2 throws with the text: key "score" has no element 2. Extra elements are
// ignored.
int32_t ArrayInt(const SocketJSONObject& data, std::string_view key, size_t index) {
    const SocketJSONObject& array = Member(data, key);
    if (!array.IsArray() || array.list().size() <= index || !array.list()[index])
        throw RecordParseError("key \"" + std::string(key) + "\" has no element " + std::to_string(index));
    return IntOf(*array.list()[index], key);
}

namespace {

// "rewards"-form list: none when the key is absent.
std::optional<RewardList> Rewards(const SocketJSONObject& data, std::string_view key) {
    return InGameReward::GetInGameRewards(data.GetField(key));
}

// Each reward element in order, appended; the list stays empty without the key.
void AppendRewards(const SocketJSONObject& data, RewardList& out) {
    JsonPtr list = data.GetField("rewards");
    if (!list) return;
    // Whatever the reward reader returns is appended untested, so out grows by one element for
    // each JSON entry and positions match.
    for (const auto& entry : list->list()) out.push_back(InGameReward::GetInGameReward(entry));
}

void AppendTierRewards(const SocketJSONObject& data, std::vector<int32_t>& out) {
    JsonPtr list = data.GetField("tierRewards");
    if (!list) return;
    for (const auto& entry : list->list()) {
        // A null entry has to be caught before IntOf dereferences it. Numbers read before the bad
        // entry are already in out, but the result that owns the list is dropped with the
        // exception.
        if (!entry) throw RecordParseError("key \"tierRewards\" holds no number");
        out.push_back(IntOf(*entry, "tierRewards"));
    }
}

// Serves the result types that share these five field names without needing a common base. With
// "score" [40, 55] and "point" [1200, 1225, 10], the score goes from 40 to 55, the points from
// 1200 to 1225, and winStackpoint is 10. All five elements are required, so a "point" array of two
// throws.
template <class R>
void ReadScores(const SocketJSONObject& data, R& r) {
    r.beforeScore = ArrayInt(data, "score", 0);
    r.afterScore = ArrayInt(data, "score", 1);
    r.beforePoint = ArrayInt(data, "point", 0);
    r.afterPoint = ArrayInt(data, "point", 1);
    r.winStackpoint = ArrayInt(data, "point", 2);
}

// Event currencies are ids 100 to 140 of the currency kind.
bool IsEventCurrency(int32_t id) {
    // Both ends belong to the range: 100 and 140 pass, 99 and 141 do not. The id alone proves
    // nothing for other item kinds, so the caller has to check the kind as well.
    return id >= 100 && id <= 140;
}

}  // namespace

// The part common to the fair and no-spell arenas; their constructors call it first and then add
// what is their own.
void ArenaEventData::ReadBase(const SocketJSONObject& d) {
    using R = ArenaEventData;
    ReadFields(d, *this, Req("season", &R::season), Req("point", &R::point), Req("win", &R::win),
               Req("lose", &R::lose), Req("totalWin", &R::totalWin), Req("totalLose", &R::totalLose),
               Req("dailyScore", &R::dailyScore), Req("dailyReward", &R::dailyReward),
               Req("ranking", &R::ranking), Req("tier", &R::tier), Req("bestTier", &R::bestTier),
               Req("rate", &R::rate), Req("winSuccessive", &R::winSuccessive), Req("winStack", &R::winStack));
    // The total comes first and the remainder second: "remainTime" of [900, 300] gives
    // totalSeasonTime 900 and remainTime 300. "remainReward" is the other way round, with the
    // remaining count at 0 and the total at 1.
    totalSeasonTime = ArrayInt(d, "remainTime", 0);
    remainTime = ArrayInt(d, "remainTime", 1);
    remainReward = ArrayInt(d, "remainReward", 0);
    reaminTotalReward = ArrayInt(d, "remainReward", 1);
    ReadFields(d, *this, Req("activeRemainTime", &R::activeRemainTime),
               Req("activeStart", &R::activeStartTime), Req("activeEnd", &R::activeEndTime),
               Req("eventRemainTime", &R::eventRemainTime), Req("rewardSeq", &R::rewardSeq));
    // May stay without a value, as the key is optional here. The list is kept whole, while
    // MyPremiumArenaData takes event currencies out of its own.
    battleRewards = Rewards(d, "battleRewards");
}

// dodgeCount is the one value read here beyond the common part, and like the others it is
// required.
FairArenaEventData::FairArenaEventData(const SocketJSONObject& data) {
    ReadBase(data);
    ReadFields(data, *this, Req("dodgeCount", &FairArenaEventData::dodgeCount));
}

NoSpellArenaData::NoSpellArenaData(const SocketJSONObject& data) {
    ReadBase(data);
}

// AsyncBattleData stores this result as its colosseum part, including the null returned for absent
// data.
std::shared_ptr<ColosseumDataRe> ColosseumDataRe::GetColosseumDataRe(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = ColosseumDataRe;
    auto r = std::make_shared<R>();
    const auto& d = *data;
    ReadFields(d, *r, Req("point", &R::point), Req("win", &R::win), Req("lose", &R::lose),
               Req("totalWin", &R::totalWin), Req("totalLose", &R::totalLose), Req("ranking", &R::ranking),
               Req("tier", &R::tier), Req("rate", &R::rate), Req("bestTier", &R::bestTier),
               Req("season", &R::season));
    r->totalSeasonTime = ArrayInt(d, "remainTime", 0);
    r->remainTime = ArrayInt(d, "remainTime", 1);
    ReadFields(d, *r, Req("attackWinRate", &R::attackWinRate), Req("defenceWinRate", &R::defenceWinRate));
    return r;
}

std::shared_ptr<MyPremiumArenaData> MyPremiumArenaData::GetMyPremiumArenaData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = MyPremiumArenaData;
    auto r = std::make_shared<R>();
    const auto& d = *data;
    ReadFields(d, *r, Req("point", &R::Point), Req("win", &R::Win), Req("lose", &R::Lose),
               Req("totalWin", &R::TotalWin), Req("totalLose", &R::TotalLose),
               Req("dailyScore", &R::DailyScore), Req("dailyReward", &R::DailyReward),
               Req("ranking", &R::Ranking), Req("tier", &R::Tier), Req("bestTier", &R::BestTier),
               Req("winStack", &R::WinStack), Req("season", &R::Season));
    r->totalSeasonTime = ArrayInt(d, "remainTime", 0);
    r->remainTime = ArrayInt(d, "remainTime", 1);
    ReadFields(d, *r, Req("rate", &R::rate));
    r->remainReward = ArrayInt(d, "remainReward", 0);
    r->reaminTotalReward = ArrayInt(d, "remainReward", 1);
    // The returned reference is dropped, so the call counts only for the demand Member itself
    // makes on the key. Rewards alone would accept a missing key and return no list.
    Member(d, "battleRewards");
    r->battleRewards = Rewards(d, "battleRewards");
    if (r->battleRewards) {
        auto& list = *r->battleRewards;
        // remove_if moves the kept rewards forward in their order and erase cuts off the rest. A
        // reward goes only if it is of the currency kind and its id is in the event range:
        // currency 120 is removed, while currency 5 and an item of another kind with id 120 stay.
        // Null rewards also stay, and the lambda tests for them before reading the kind.
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [](const std::shared_ptr<InGameReward>& reward) {
                                      return reward && reward->ItemType == EUtil::ItemType::Currency &&
                                             IsEventCurrency(reward->ItemId);
                                  }),
                   list.end());
    }
    return r;
}

// Besides standing alone, this reads the "info" block of the premium, no-spell and custom match
// results. A key added as required here becomes required in all of those too.
std::shared_ptr<UserPremiumArenaData> UserPremiumArenaData::GetUserPremiumArenaData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = UserPremiumArenaData;
    auto r = std::make_shared<R>();
    ReadFields(*data, *r, Req("point", &R::Point), Req("win", &R::Win), Req("lose", &R::Lose),
               Req("dailyWin", &R::DailyWin), Req("dailyScore", &R::DailyScore),
               Req("dailyReward", &R::DailyReward), Req("ranking", &R::Ranking),
               Req("rankRate", &R::RankingRate), Req("tier", &R::Tier));
    // A value that is no string reads the earliest date.
    const SocketJSONObject& updated = Member(*data, "updateTime");
    r->UpdateTime = updated.IsString() ? DateTimeOf(updated, "updateTime") : base::DateTime::MinValue();
    return r;
}

// The date is read through Req along with the numbers, so it has no fallback here such as
// UserPremiumArenaData has for a value that is no string.
std::shared_ptr<UserFairArenaData> UserFairArenaData::GetUserFairArenaData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = UserFairArenaData;
    auto r = std::make_shared<R>();
    ReadFields(*data, *r, Req("point", &R::Point), Req("todayCoin", &R::TodayCoin), Req("win", &R::Win),
               Req("lose", &R::Lose), Req("gradeReward", &R::GradeReward),
               Req("pointUpdateDatetime", &R::PointUpdateDateTime));
    return r;
}

MayhemArenaTimeRewardData::MayhemArenaTimeRewardData(const SocketJSONObject& data) {
    using R = MayhemArenaTimeRewardData;
    ReadFields(data, *this, Req("amount", &R::amount), Req("limit", &R::limit),
               Req("updateTime", &R::updateTime));
}

MayhemArenaData::MayhemArenaData(const SocketJSONObject& d) {
    using R = MayhemArenaData;
    ReadFields(d, *this, Req("season", &R::season), Req("seasonSeq", &R::seasonSeq), Req("point", &R::point),
               Req("win", &R::win), Req("lose", &R::lose), Req("totalWin", &R::totalWin),
               Req("totalLose", &R::totalLose), Req("winStack", &R::winStack), Req("ranking", &R::ranking),
               Req("tier", &R::tier), Req("bestTier", &R::bestTier), Req("rate", &R::rate));
    totalSeasonTime = ArrayInt(d, "remainTime", 0);
    remainTime = ArrayInt(d, "remainTime", 1);
    // Once construction succeeds timeReward is never null: either the nested object was read or an
    // exception ended the constructor.
    timeReward = std::make_shared<MayhemArenaTimeRewardData>(Member(d, "timeReward"));
}

std::shared_ptr<FairArenaTier> FairArenaTier::GetFairArenaTier(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = FairArenaTier;
    auto r = std::make_shared<R>();
    ReadFields(*data, *r, Req("id", &R::ID), Req("minPoint", &R::MinPoint), Req("maxPoint", &R::MaxPoint),
               Req("rewardArenaCoin", &R::RewardArenaCoin), Req("rewardWinPoint", &R::RewardWinPoint),
               Req("rewardLosePoint", &R::RewardLosePoint),
               Req("seasonRewardGroupId", &R::SeasonRewardGroupID),
               Req("tierPromotionRewardGroupId", &R::TierPromitionRewardGroupID));
    return r;
}

// The strings are taken by value and moved, which saves a copy for callers passing temporaries.
// Four int32_t parameters stand side by side, so swapping two of them, such as minPoint_ and
// maxPoint_, still compiles; check the order at each call.
ArenaRewardInfo::ArenaRewardInfo(std::string tierIcon_, std::string numberIcon_, std::string tierTitle_,
                                 int32_t minPoint_, int32_t maxPoint_, int32_t rewardGroupId_,
                                 int32_t seasonRewardGroupId_, bool topRank_, int32_t isTop_, int32_t topMin_)
    : tierIcon(std::move(tierIcon_)),
      numberIcon(std::move(numberIcon_)),
      tierTitle(std::move(tierTitle_)),
      minPoint(minPoint_),
      maxPoint(maxPoint_),
      rewardGroupId(rewardGroupId_),
      seasonRewardGroupId(seasonRewardGroupId_),
      topRank(topRank_),
      isTop(isTop_),
      topMin(topMin_) {}

std::shared_ptr<UserArenaSeasonConfirm> UserArenaSeasonConfirm::GetUserArenaSeasonConfirm(
    const JsonPtr& data, EUtil::ArenaSesonType uiType) {
    // An object without "season" is treated like absent data, so null tells the caller there is no
    // season change to show. Once the key is there, the remaining values are required, apart from
    // the rewards.
    if (IsAbsent(data) || !data->HasField("season")) return nullptr;
    using R = UserArenaSeasonConfirm;
    auto r = std::make_shared<R>();
    r->uiType = uiType;
    const auto& d = *data;
    ReadFields(d, *r, Req("season", &R::season), Req("ranking", &R::ranking));
    // Old value first, new value second: "tier" of [3, 4] gives prevTier 3 and changeTier 4, and
    // "point" follows the same pattern.
    r->prevTier = ArrayInt(d, "tier", 0);
    r->changeTier = ArrayInt(d, "tier", 1);
    r->prevPoint = ArrayInt(d, "point", 0);
    r->changePoint = ArrayInt(d, "point", 1);
    r->rewards = Rewards(d, "rewards");
    return r;
}

std::shared_ptr<UserArenaTierConfirm> UserArenaTierConfirm::GetuserArenaTierConfirm(
    const JsonPtr& data, EUtil::ArenaSesonType uiType) {
    // "season" only serves as the sign that there is something to confirm; its value is not kept,
    // as opposed to UserArenaSeasonConfirm.
    if (IsAbsent(data) || !data->HasField("season")) return nullptr;
    auto r = std::make_shared<UserArenaTierConfirm>();
    r->uiType = uiType;
    r->prevTier = ArrayInt(*data, "tier", 0);
    r->changeTier = ArrayInt(*data, "tier", 1);
    r->rewards = Rewards(*data, "rewards");
    return r;
}

std::shared_ptr<FairDualResult> FairDualResult::GetFairDualResult(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto r = std::make_shared<FairDualResult>();
    AppendRewards(*data, r->Rewards);
    AppendTierRewards(*data, r->TierRewards);
    ReadScores(*data, *r);
    // The four standings are copied straight into the result, while the premium and no-spell
    // results keep the whole block as a UserPremiumArenaData.
    const SocketJSONObject& info = Member(*data, "info");
    r->winStack = Int(info, "winStack");
    r->Ranking = Int(info, "ranking");
    r->RankingRate = Int(info, "rankRate");
    r->Tier = Int(info, "tier");
    return r;
}

std::shared_ptr<PremiumDualResult> PremiumDualResult::GetPremiumDualResult(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto r = std::make_shared<PremiumDualResult>();
    r->Data = UserPremiumArenaData::GetUserPremiumArenaData(data->GetField("info"));
    AppendRewards(*data, r->Rewards);
    AppendTierRewards(*data, r->TierRewards);
    ReadScores(*data, *r);
    // Read from "info" a second time because UserPremiumArenaData does not keep winStack.
    r->winStack = Int(Member(*data, "info"), "winStack");
    return r;
}

// Follows the premium result but reads no "tierRewards", so that key has no effect here if it is
// sent.
std::shared_ptr<NoSpellDualResult> NoSpellDualResult::GetNoSpellDualResult(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto r = std::make_shared<NoSpellDualResult>();
    r->Data = UserPremiumArenaData::GetUserPremiumArenaData(data->GetField("info"));
    AppendRewards(*data, r->Rewards);
    ReadScores(*data, *r);
    r->winStack = Int(Member(*data, "info"), "winStack");
    return r;
}

std::shared_ptr<CustomArenaDualResult> CustomArenaDualResult::GetCustomArenaDualResult(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto r = std::make_shared<CustomArenaDualResult>();
    // Data is null if "info" is absent, and nothing further down reads that block, so users of the
    // result have to test Data.
    r->Data = UserPremiumArenaData::GetUserPremiumArenaData(data->GetField("info"));
    AppendRewards(*data, r->Rewards);
    // The player's own score comes first: "battleScore" of [2, 1] gives myBattleScore 2 and
    // enemyBattleScore 1. The arrays "score" and "point" are not read in this mode.
    r->myBattleScore = ArrayInt(*data, "battleScore", 0);
    r->enemyBattleScore = ArrayInt(*data, "battleScore", 1);
    return r;
}

std::shared_ptr<DualUserResult> DualUserResult::GetDualUserResult(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = DualUserResult;
    auto r = std::make_shared<R>();
    ReadFields(*data, *r, Req("userId", &R::UserID), Req("userType", &R::UserType),
               Req("winType", &R::WinType));
    // The four mode blocks are tested independently, not as alternatives, so a result may carry
    // several of them or none. Users should go by which pointer is set.
    if (data->HasField("fair")) r->Fair = FairDualResult::GetFairDualResult(data->GetField("fair"));
    if (data->HasField("premium"))
        r->Premium = PremiumDualResult::GetPremiumDualResult(data->GetField("premium"));
    if (data->HasField("nospell"))
        r->NoSpell = NoSpellDualResult::GetNoSpellDualResult(data->GetField("nospell"));
    if (data->HasField("custom"))
        r->CustomArena = CustomArenaDualResult::GetCustomArenaDualResult(data->GetField("custom"));
    return r;
}

bool RealTimePvpSetting::IsFair() const {
    // The asynchronous variant counts as fair too; each other mode gives false.
    return Mode == ::GameMode::FairArena || Mode == ::GameMode::FairArenaAsync;
}

}  // namespace qoDB
