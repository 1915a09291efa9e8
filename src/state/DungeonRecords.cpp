/*
 * Turns server replies about daily dungeons, weekly dungeons and character stories into records,
 * then answers questions about progress, stars and pending stories from those records. Readers go
 * through the reply top down: optional arrays are skipped when absent, their elements are checked
 * and converted, and a malformed required value throws before the record reaches the caller.
 * Weekly stages and pending stories are also joined with their table rows, which are copied into
 * the records so that later queries need no lookup. The weekly maps and the pending story list are
 * built in locals and moved into place last, so a failed refresh leaves the earlier state
 * standing.
 */
#include "state/DungeonRecords.h"

#include <string>
#include <utility>

#include "core/CFunc.h"
#include "enums/ContentEnums.h"
#include "enums/ItemEnums.h"
#include "data/CostumeDataBase.h"
#include "diagnostics/Debug.h"
#include "state/EquipmentItem.h"
#include "state/ItemInfo.h"

namespace qoDB {

using namespace RecordFields;

namespace {

// The member as an array when the object has it; none when absent. A present member that is not
// an array fails, since the reply cannot be read.
JsonPtr OptionalArray(const SocketJSONObject& data, std::string_view key) {
    // The null result lets callers put the call in an if condition and skip the loop, leaving the
    // target list empty. A wrong type throws instead, so it cannot pass for an empty list.
    JsonPtr value = data.GetField(key);
    if (!value) return nullptr;
    if (!value->IsArray()) throw RecordParseError("key \"" + std::string(key) + "\" is not an array");
    return value;
}

// Returns a reference into the element without copying it, so the result must not outlive the
// array that holds it. The key serves the error text alone.
const SocketJSONObject& Element(const JsonPtr& e, std::string_view key) {
    if (!e || !e->IsObject())
        throw RecordParseError("an element of \"" + std::string(key) + "\" is not an object");
    return *e;
}

// Reads a flag sent as a number: 1 is true and any other number is false. The key goes through
// Int, so it is required.
bool IsOne(const SocketJSONObject& data, std::string_view key) {
    return Int(data, key) == 1;
}

}  // namespace

// ---- daily dungeon ----------------------------------------------------------------------------------

DailyStageInfo DailyStageInfo::Read(const JsonPtr& data) {
    DailyStageInfo s;
    if (IsAbsent(data)) return s;
    const SocketJSONObject& d = *data;
    s.Seq = d.GetFieldInt("seq", 0);
    // The cast does no range check: a number without an enumerator is stored as it came. An absent
    // key gives 0, which is None.
    s.Type = static_cast<DailyDungeonType>(d.GetFieldInt("type", 0));
    s.BoxValue = d.GetFieldInt("boxValue", 0);
    s.UnitValue = d.GetFieldInt("unitValue", 0);
    s.Status = static_cast<DailyDungeonStatus>(d.GetFieldInt("status", 0));
    return s;
}

DailyReward DailyReward::Read(const SocketJSONObject& data) {
    DailyReward r;
    ReadFields(data, r, Req("id", &DailyReward::RewardID), Req("seq", &DailyReward::RewardSeq));
    return r;
}

std::shared_ptr<DailyUnitInfo> DailyUnitRecords::ReadUnit(const SocketJSONObject& data) {
    auto u = std::make_shared<DailyUnitInfo>();
    // Both values are ratios, with 1.0 as full health in the checks below, and they are passed on
    // unchanged as HpRatio and SkillCountRatio when a battle starts.
    u->Hp = Float(data, "hp");
    u->Sp = Float(data, "sp");
    u->Pos = data.GetFieldInt("pos", 0);
    u->Grade = data.GetFieldInt("grade", 0);
    u->Level = data.GetFieldInt("level", 0);
    u->Costume = data.GetFieldInt("costume", 0);
    // The two keys are tried in this order so that the second assignment overrides the first. With
    // neither present, UnitID keeps the record's default.
    if (data.HasField("unit")) u->UnitID = Int(data, "unit");
    if (data.HasField("unitId")) u->UnitID = Int(data, "unitId");
    if (JsonPtr buffs = OptionalArray(data, "buff"))
        for (const auto& e : buffs->list()) u->Buffs.push_back(ReadBuff(Element(e, "buff")));
    // Equipment that GetEquipmentItem yields nothing for is left out, so EquipItems can be shorter
    // than the array and its indexes need not match. A buff that is not an object throws instead.
    if (JsonPtr equips = OptionalArray(data, "equip"))
        for (const auto& e : equips->list())
            if (auto item = EquipmentItem::GetEquipmentItem(e)) u->EquipItems.push_back(std::move(item));
    return u;
}

DailyUserBuff DailyUnitRecords::ReadBuff(const SocketJSONObject& data) {
    DailyUserBuff b;
    b.Type = static_cast<EUtil::DailyDungeonRewardType>(data.GetFieldInt("type", 0));
    b.Value = Float(data, "val");
    return b;
}

std::shared_ptr<DailyEnemyInfo> DailyEnemyInfo::Read(const SocketJSONObject& data) {
    auto e = std::make_shared<DailyEnemyInfo>();
    e->ModAp = Float(data, "modAp");
    e->ModHp = Float(data, "modHp");
    e->SkillSymbolID = data.GetFieldInt("skillSymbolId", 0);
    if (JsonPtr units = OptionalArray(data, "units"))
        for (const auto& u : units->list())
            e->Units.push_back(DailyUnitRecords::ReadUnit(Element(u, "units")));
    if (JsonPtr skills = OptionalArray(data, "skills"))
        for (const auto& s : skills->list()) {
            // Declared inside the loop so that each skill starts from a fresh object and takes
            // over nothing from the one before.
            BattleUserSkill skill;
            skill.SetInfo(Element(s, "skills"));
            e->Skills.push_back(skill);
        }
    return e;
}

std::shared_ptr<DailyUnitInfo> DailyEnemyInfo::GetDailyUnit(int32_t unitID) const {
    for (const auto& u : Units)
        if (u && u->UnitID == unitID) return u;
    return nullptr;
}

std::shared_ptr<DailyDungeonInfo> DailyDungeonInfo::Read(const JsonPtr& data) {
    auto info = std::make_shared<DailyDungeonInfo>();
    // Absent data still gives a non-null record, with ID 0, empty lists and no enemy deck, so
    // callers can use the result without a null test.
    if (IsAbsent(data)) return info;
    const SocketJSONObject& d = *data;
    info->ID = d.GetFieldInt("id", 0);
    // Stage elements go straight to DailyStageInfo::Read, so an absent one becomes an empty stage
    // and keeps its place in the list, where the other object arrays here would throw.
    if (JsonPtr stages = OptionalArray(d, "stage"))
        for (const auto& s : stages->list()) info->Stage.push_back(DailyStageInfo::Read(s));
    if (JsonPtr rewards = OptionalArray(d, "progressReward"))
        for (const auto& r : rewards->list()) {
            // These elements are plain numbers, so Element, which demands an object, does not fit.
            // The null test has to come before the dereference below.
            if (!r) throw RecordParseError("an element of \"progressReward\" is missing");
            info->ProgressReward.push_back(IntOf(*r, "progressReward"));
        }
    if (JsonPtr units = OptionalArray(d, "userUnit"))
        for (const auto& u : units->list())
            info->UserUnits.push_back(DailyUnitRecords::ReadUnit(Element(u, "userUnit")));
    // A deck that is absent or not an object leaves EnemyDeck null without an error. Code that
    // uses the deck must test for that, as GetBattleUnitStartInfos does.
    if (JsonPtr enemy = d.GetField("enemyDeck"))
        if (enemy->IsObject()) info->EnemyDeck = DailyEnemyInfo::Read(*enemy);
    if (JsonPtr treasures = OptionalArray(d, "treasures"))
        for (const auto& t : treasures->list())
            info->GetRewardList.push_back(DailyReward::Read(Element(t, "treasures")));
    info->EndTime = DateTime(d, "endDt");
    if (d.HasField("sweep")) info->sweepPossible = Bool(d, "sweep");
    return info;
}

std::shared_ptr<DailyUnitInfo> DailyDungeonInfo::GetDailyUnit(int32_t unitID) const {
    // With duplicate ids the first unit in list order wins. The record is shared, so a change made
    // through the result shows in UserUnits too.
    for (const auto& u : UserUnits)
        if (u && u->UnitID == unitID) return u;
    return nullptr;
}

std::vector<qoDB::BattleUnitStartInfo> DailyDungeonInfo::GetBattleUnitStartInfos() const {
    std::vector<qoDB::BattleUnitStartInfo> out;
    // Both sides take the same path and differ in the enemy flag alone, which is what tells them
    // apart when one unit id appears on both. Null entries are dropped.
    auto add = [&](const std::vector<std::shared_ptr<DailyUnitInfo>>& units, bool enemy) {
        for (const auto& u : units) {
            if (!u) continue;
            qoDB::BattleUnitStartInfo s;
            s.IsEnemy = enemy;
            s.UnitID = u->UnitID;
            s.HpRatio = u->Hp;
            s.SkillCountRatio = u->Sp;
            out.push_back(s);
        }
    };
    add(UserUnits, false);
    if (EnemyDeck) add(EnemyDeck->Units, true);
    return out;
}

int32_t DailyDungeonInfo::GetCurrentSeq() const {
    if (Stage.empty()) {
        Debug::LogError("[DailyDungeonInfo.GetCurrentSeq] the run " + std::to_string(ID) + " has no stages");
        return 0;
    }
    // Starts from the last stage and moves down to any lower unfinished one. With stages 1
    // finished, 2 and 3 unfinished, it goes from 3 to 2; with all three finished it stays at 3.
    // This relies on the list ending with the highest Seq, since an unfinished stage above the
    // starting value is not considered.
    int32_t seq = Stage.back().Seq;
    for (const DailyStageInfo& s : Stage)
        if (s.Status == DailyDungeonStatus::None && s.Seq < seq) seq = s.Seq;
    // Keeps a negative sequence from the reply from reaching callers.
    return seq < 0 ? 0 : seq;
}

// An empty unit list counts as full health, and null entries are ignored. MyHpDecreaseUnits uses
// the same 1.0 limit, so this is true exactly when that list is empty.
bool DailyDungeonInfo::MyAllUnitFullHP() const {
    for (const auto& u : UserUnits)
        if (u && u->Hp < 1.0f) return false;
    return true;
}

std::vector<std::shared_ptr<DailyUnitInfo>> DailyDungeonInfo::MyHpDecreaseUnits() const {
    std::vector<std::shared_ptr<DailyUnitInfo>> out;
    for (const auto& u : UserUnits)
        if (u && u->Hp < 1.0f) out.push_back(u);
    return out;
}

// ---- weekly dungeon -----------------------------------------------------------------------------------

std::shared_ptr<WeeklyDungeonTotalInfo> WeeklyDungeonTotalInfo::Read(const JsonPtr& data) {
    auto info = std::make_shared<WeeklyDungeonTotalInfo>();
    // Both maps stay unset here, which the queries below treat like a day without an entry: no
    // stars, no rewards received and Easy as the default difficulty.
    if (IsAbsent(data)) return info;
    const SocketJSONObject& d = *data;
    info->WeekDay = Int(d, "weekDay");
    info->endTime = DateTime(d, "endDt");
    info->UpdateInfos(d);
    return info;
}

void WeeklyDungeonTotalInfo::UpdateInfos(const SocketJSONObject& data) {
    // Filled locally and installed at the end. If "infos" is absent, the stored map is replaced by
    // an empty one rather than kept, and the same holds for "rewards".
    DayMap<WeeklyDungeonInfo> infos;
    if (JsonPtr byDay = data.GetField("infos")) {
        for (int32_t day = 1; day <= 7; ++day) {
            const std::string key = std::to_string(day);
            // A day missing from the reply gets no entry, while a day with an empty array gets an
            // empty list. The difference matters to callers that test for the day itself, such as
            // EnableGetReward.
            if (!byDay->HasField(key)) continue;
            JsonPtr list = OptionalArray(*byDay, key);
            std::vector<WeeklyDungeonInfo> cleared;
            for (const auto& e : list->list()) {
                const SocketJSONObject& entry = Element(e, "infos");
                WeeklyDungeonInfo w;
                w.ID = Int(entry, "id");
                w.Star = Int(entry, "star");
                // The reply carries just the id and stars. Difficulty, stage number and stage
                // count come from this row, and the counting queries depend on them, so an entry
                // without a row cannot be kept.
                auto row = BattleDataBase::I().GetWeeklyDungeonData(w.ID);
                if (!row)
                    throw RecordParseError("weekly stage " + std::to_string(w.ID) + " has no table row");
                w.Data = *row;
                cleared.push_back(std::move(w));
            }
            infos.Set(day, std::move(cleared));
        }
    }
    DayMap<WeeklyDungeonRewardInfo> rewards;
    if (JsonPtr byDay = data.GetField("rewards")) {
        for (int32_t day = 1; day <= 7; ++day) {
            const std::string key = std::to_string(day);
            if (!byDay->HasField(key)) continue;
            JsonPtr list = OptionalArray(*byDay, key);
            std::vector<WeeklyDungeonRewardInfo>& received = rewards[day];
            for (const auto& e : list->list()) {
                const SocketJSONObject& entry = Element(e, "rewards");
                WeeklyDungeonRewardInfo r;
                r.Difficulty = static_cast<Difficulty>(Int(entry, "difficult"));
                r.Reward = Int(entry, "reward");
                received.push_back(r);
            }
        }
    }
    // Both moves wait until the two arrays have been read in full, so an exception in the rewards
    // cannot leave new stages beside old rewards.
    WeekDayInfos = std::move(infos);
    WeekDayRewards = std::move(rewards);
}

// The result is compared with the reward number from the reply in IsGetReward, so changing the
// numbering here would break that match. For example, 12 stars give step 1.
int32_t WeeklyDungeonTotalInfo::RewardStep(int32_t stars) {
    if (stars < 5) return -1;
    if (stars < 10) return 0;
    if (stars < 15) return 1;
    return 2;
}

// Picks the first difficulty that still has stages to clear, by counting cleared entries. With a
// StageCount of 5, three Easy clears give Easy, five Easy and two Normal give Normal, and five of
// both give Hard.
WeeklyDungeonTotalInfo::Difficulty WeeklyDungeonTotalInfo::GetDefaultDifficulty(int32_t day) const {
    const std::vector<WeeklyDungeonInfo>* list = WeekDayInfos ? WeekDayInfos->Find(day) : nullptr;
    if (!list) return Difficulty::Easy;
    int32_t easy = 0;
    int32_t normal = 0;
    for (const auto& w : *list) {
        if (w.Data.Difficulty == Difficulty::Easy) ++easy;
        if (w.Data.Difficulty == Difficulty::Normal) ++normal;
    }
    // The count is taken from the last cleared stage's row, so it is assumed to hold for the whole
    // day. The empty test protects the call to back().
    const int32_t stageCount = list->empty() ? 0 : list->back().Data.StageCount;
    if (easy < stageCount) return Difficulty::Easy;
    if (normal >= stageCount) return Difficulty::Hard;
    return Difficulty::Normal;
}

// Gives the cleared stages of the difficulty plus one, hence the start at 1: two clears return 3,
// and a day without an entry returns 1.
int32_t WeeklyDungeonTotalInfo::GetStageCount(int32_t day, Difficulty diff) const {
    const std::vector<WeeklyDungeonInfo>* list = WeekDayInfos ? WeekDayInfos->Find(day) : nullptr;
    if (!list) return 1;
    int32_t count = 1;
    for (const auto& w : *list)
        if (w.Data.Difficulty == diff) ++count;
    return count;
}

bool WeeklyDungeonTotalInfo::EnableDifficulty(int32_t day, Difficulty diff) const {
    if (diff == Difficulty::Easy) return true;
    const auto below = static_cast<Difficulty>(static_cast<int32_t>(diff) - 1);
    // GetStageCount is one above the number cleared, so 6 means exactly five cleared stages on the
    // difficulty below. Five is fixed here, whereas GetDefaultDifficulty goes by the row's
    // StageCount. The subtraction needs the difficulties to be numbered consecutively.
    return GetStageCount(day, below) == 6;
}

// Sums the stars of the day's cleared stages on one difficulty: clears with 3, 2 and 3 stars give
// 8, which RewardStep turns into step 0.
int32_t WeeklyDungeonTotalInfo::GetWeekStar(int32_t day, Difficulty diff) const {
    const std::vector<WeeklyDungeonInfo>* list = WeekDayInfos ? WeekDayInfos->Find(day) : nullptr;
    if (!list) return 0;
    int32_t stars = 0;
    for (const auto& w : *list)
        if (w.Data.Difficulty == diff) stars += w.Star;
    return stars;
}

int32_t WeeklyDungeonTotalInfo::GetStageStar(int32_t day, Difficulty, int32_t stage) const {
    const std::vector<WeeklyDungeonInfo>* list = WeekDayInfos ? WeekDayInfos->Find(day) : nullptr;
    if (!list) return 0;
    for (const auto& w : *list)
        if (w.Data.Stage == stage) return w.Star;
    return 0;
}

// True when the reply listed this step as received for the day and difficulty. It says nothing
// about whether the stars for the step have been earned.
bool WeeklyDungeonTotalInfo::IsGetReward(int32_t day, Difficulty diff, int32_t step) const {
    const std::vector<WeeklyDungeonRewardInfo>* list = WeekDayRewards ? WeekDayRewards->Find(day) : nullptr;
    if (!list) return false;
    for (const auto& r : *list)
        if (r.Difficulty == diff && r.Reward == step) return true;
    return false;
}

bool WeeklyDungeonTotalInfo::IsGetReward_Star(int32_t day, Difficulty diff, int32_t weekStar) const {
    return IsGetReward(day, diff, RewardStep(weekStar));
}

bool WeeklyDungeonTotalInfo::EnableGetReward(int32_t day) const {
    const bool hasInfos = WeekDayInfos && WeekDayInfos->ContainsKey(day);
    const std::vector<WeeklyDungeonRewardInfo>* rewards =
        WeekDayRewards ? WeekDayRewards->Find(day) : nullptr;
    if (!hasInfos || !rewards) return false;
    // The star sums are worked out once before the loop, in the order Easy, Normal, Hard, because
    // the lookup below indexes by the enum value.
    const int32_t steps[] = {RewardStep(GetWeekStar(day, Difficulty::Easy)),
                             RewardStep(GetWeekStar(day, Difficulty::Normal)),
                             RewardStep(GetWeekStar(day, Difficulty::Hard))};
    bool any = false;
    for (const auto& r : *rewards) {
        if (r.Difficulty == Difficulty::Easy || r.Difficulty == Difficulty::Normal ||
            r.Difficulty == Difficulty::Hard) {
            // Easy must be 1, Normal 2 and Hard 3 for this index to hit the matching step. The
            // test above keeps other values, such as None, from indexing outside the array.
            const int32_t step = steps[static_cast<int32_t>(r.Difficulty) - 1];
            if (IsGetReward(day, r.Difficulty, step)) any = true;
        }
    }
    return any;
}

// ---- character stories ------------------------------------------------------------------------------

std::shared_ptr<CharacterStoryInfo> CharacterStoryInfo::GetCharacterStoryInfo(const JsonPtr& data) {
    // Absent data gives a null pointer here, unlike the dungeon readers, so callers must test the
    // result.
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto s = std::make_shared<CharacterStoryInfo>();
    ReadFields(d, *s, Req("id", &CharacterStoryInfo::Id), Req("type", &CharacterStoryInfo::Type),
               Req("normalGroupId", &CharacterStoryInfo::NormalGroupId),
               Req("challengeGroupId", &CharacterStoryInfo::ChallengeGroupId),
               Req("unitCondition", &CharacterStoryInfo::UnitCondition),
               Req("normalSeq", &CharacterStoryInfo::NormalSeq),
               Req("challengeSeq", &CharacterStoryInfo::ChallengeSeq),
               Req("normalRewardGroupId", &CharacterStoryInfo::NormalRewardGroupId),
               Req("challengeRewardGroupId", &CharacterStoryInfo::ChallengeRewardGroupId));
    s->IsEnd = IsOne(d, "isEnd");
    s->NewMark = IsOne(d, "newMark");
    // The two times are required for an event and not read for other types, whose StartDtm and
    // EndDtm keep their defaults. IsProgress returns before looking at them in that case.
    if (s->Type == 1) {
        s->StartDtm = DateTime(d, "startTime");
        s->EndDtm = DateTime(d, "endTime");
    }
    return s;
}

bool CharacterStoryInfo::IsProgress() const {
    if (!IsEvent()) return true;
    // The clock is read once so that both bounds are tested against the same moment.
    const base::DateTime now = CFunc::Now();
    return StartDtm <= now && EndDtm > now;
}

std::shared_ptr<CharStoryRewardRes> CharStoryRewardRes::GetCharStoryRewardRes(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    const SocketJSONObject& d = *data;
    auto r = std::make_shared<CharStoryRewardRes>();
    ReadFields(d, *r, Req("id", &CharStoryRewardRes::Id), Req("mode", &CharStoryRewardRes::Mode),
               Req("seq", &CharStoryRewardRes::Seq), Req("rewardExp", &CharStoryRewardRes::RewardExp),
               Req("afterExp", &CharStoryRewardRes::AfterExp));
    // The results are discarded: these calls serve as the check that both keys are present, since
    // GetField alone would pass an absent one on as none.
    Member(d, "levelUpItems");
    Member(d, "reward");
    r->LevelUpItems = ItemInfo::GetItemInfosReward(d.GetField("levelUpItems"));
    r->RewardGoodsData = ItemInfo::GetItemInfosReward(d.GetField("reward"));
    return r;
}

// ---- pending character stories ------------------------------------------------------------------------

std::function<bool(EUtil::ItemType, int32_t, int32_t, int32_t)>&
UserNewCharacterStoryInfos::AlbumCondition() {
    // One hook shared by all instances, created empty on the first call. The caller installs the
    // condition by assigning through the returned reference.
    static std::function<bool(EUtil::ItemType, int32_t, int32_t, int32_t)> hook;
    return hook;
}

void UserNewCharacterStoryInfos::SetUserNewCharacterStoryInfos(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    if (!data->IsArray()) throw RecordParseError("the new character stories are not an array");
    // Collected apart from Infos so that a malformed entry throws with the old list intact. An
    // empty array is valid and clears the list.
    base::DotNetDictionary<int32_t, std::shared_ptr<UserNewCharacterStoryInfo>> infos;
    for (const auto& e : data->list()) {
        const SocketJSONObject& entry = Element(e, "newCharacterStory");
        // Both numbers are read before the row lookup, so a malformed entry fails even when its id
        // would have been skipped.
        const int32_t id = Int(entry, "id");
        const int32_t targetUnit = Int(entry, "targetUnit");
        auto row = BattleDataBase::I().GetCharacterStoryData(id);
        if (!row) continue;
        // The first entry for a story wins, and a repeated id does not change its target unit.
        if (!infos.ContainsKey(row->ID))
            infos.Set(row->ID, std::make_shared<UserNewCharacterStoryInfo>(*row, targetUnit));
    }
    Infos = std::move(infos);
}

void UserNewCharacterStoryInfos::AddNew(int32_t id, int32_t targetUnit) {
    // A story already pending keeps its entry and target unit, so adding it again has no effect.
    if (Infos.ContainsKey(id)) return;
    auto row = BattleDataBase::I().GetCharacterStoryData(id);
    if (!row) return;
    Infos.Set(row->ID, std::make_shared<UserNewCharacterStoryInfo>(*row, targetUnit));
}

// Finds the story that belongs to the unit and hands over to the two-argument overload, which does
// the duplicate check. A unit without a story adds nothing.
void UserNewCharacterStoryInfos::AddNew(int32_t unitId) {
    auto row = BattleDataBase::I().GetCharacterStoryDataByUnitID(unitId);
    if (row) AddNew(row->ID, unitId);
}

// Adds a costume's story once the player's album meets the condition for the unit wearing it. The
// path runs from costume to unit to that unit's own story, whose UnitElevate is the grade to
// reach; a gap anywhere along it ends the call with nothing added.
void UserNewCharacterStoryInfos::AddNewCosutume(int32_t costumeId) {
    auto story = BattleDataBase::I().GetCharacterStoryDataByCostumeId(costumeId);
    if (!story) return;
    auto costume = CostumeDataBase::I().GetCostumeData(costumeId);
    if (!costume) return;
    auto unitStory = BattleDataBase::I().GetCharacterStoryDataByUnitID(costume->UnitID);
    if (!unitStory) return;
    const auto& album = AlbumCondition();
    // The empty test comes first because calling an unset std::function throws. The level is
    // passed as 0, so the grade is what varies between stories.
    if (!album || !album(EUtil::ItemType::UnitPiece, costume->UnitID, 0, unitStory->UnitElevate)) return;
    // Stored under the costume story's id but with the unit as target, so a unit can have its own
    // story and a costume story pending together.
    AddNew(story->ID, costume->UnitID);
}

std::shared_ptr<UserNewCharacterStoryInfo> UserNewCharacterStoryInfos::GetInfo(int32_t unitId) const {
    // Several pending stories can share a target unit, so the type test is needed to pass over
    // those that are not normal ones.
    for (const auto& [id, info] : Infos)
        if (info && info->Data.Type == EUtil::CharStoryDungeonType::Normal && info->TargetUnit == unitId)
            return info;
    return nullptr;
}

std::shared_ptr<UserNewCharacterStoryInfo> UserNewCharacterStoryInfos::GetInfo() const {
    // Whether a story is in progress is asked at the time of the call, so the same list can give
    // another answer later.
    for (const auto& [id, info] : Infos)
        if (info && info->Data.IsProgress()) return info;
    return nullptr;
}

}  // namespace qoDB
