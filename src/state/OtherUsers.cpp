/*
 * Answers questions about a unit or skill from its id and turns server JSON into the records of
 * other users. In the references, -1 marks a number not yet resolved and an empty pointer or
 * optional marks a row not yet looked up. Accessors fill these on demand and call one another, so
 * a setter has to drop what was built from the old value. A profile is filled per mode: stats or
 * rank first, then the deck, then the bond that changes that deck's units.
 */
#include "state/OtherUsers.h"

#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/CostumeDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/SSDataBase.h"
#include "data/SkillCommonData.h"
#include "state/ContentTables.h"
#include "state/EquipmentItem.h"
#include "state/UnitAndSkillDeckData.h"
#include "state/PassAttendanceRecords.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "data/StateServices.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/qoTables.h"

namespace qoDB {

using namespace RecordFields;

namespace {

[[noreturn]] void MissingRow(std::string_view what, int32_t id) {
    throw KeyNotFoundError("no " + std::string(what) + " row for " + std::to_string(id));
}

std::optional<AIMonsterStatData> MonsterRow(int32_t monsterId) {
    return MonsterDataBase::I().GetAIUnitStatData(monsterId);
}

}  // namespace

// ---- SimpleUnitData ----------------------------------------------------------------------------------

SimpleUnitData::SimpleUnitData(int32_t unitId, int32_t level_, int32_t grade_, bool isMonster,
                               std::shared_ptr<EquipmentItem> attack, std::shared_ptr<EquipmentItem> defence,
                               int32_t costumeId)
    : grade(grade_),
      level(level_),
      UnitID(unitId),
      IsMonster(isMonster),
      costumeID(costumeId),
      attackEquip(std::move(attack)),
      defenceEquip(std::move(defence)) {}

// Items of types other than these four are ignored. A slot left null is later filled from the
// player's equipment by SlotItem when my is true, and stays empty when it is false.
SimpleUnitData::SimpleUnitData(int32_t unitId, int32_t level_, int32_t grade_, bool isMonster,
                               const Equips& equips, int32_t costumeId, bool my)
    : grade(grade_), level(level_), UnitID(unitId), IsMonster(isMonster), isMy(my), costumeID(costumeId) {
    for (const auto& [type, item] : equips) {
        switch (type) {
            case EUtil::EquipmentType::Attack:
                attackEquip = item;
                break;
            case EUtil::EquipmentType::Defense:
                defenceEquip = item;
                break;
            case EUtil::EquipmentType::Accessory1:
                acce1Equip = item;
                break;
            case EUtil::EquipmentType::Accessory2:
                acce2Equip = item;
                break;
            default:
                break;
        }
    }
}

SimpleUnitData::SimpleUnitData(int32_t unitId, bool isMonster) : UnitID(unitId), IsMonster(isMonster) {}

std::shared_ptr<Unitinfo> SimpleUnitData::MyUnit() {
    // For a unit that is not the player's, the own records are not searched, so another user's
    // unit does not take on the player's grade or items.
    if (!isMy) return myUnit;
    if (myUnit) return myUnit;
    if (IsMonster) return nullptr;
    // A null result is not remembered, so a unit gained later is found on the next call.
    myUnit = UnitStat::GetUnitInfo_(UnitID);
    return myUnit;
}

int32_t SimpleUnitData::Grade() {
    if (grade == -1) {
        auto mine = IsMonster ? nullptr : MyUnit();
        // The fallback is stored too: a unit without a record becomes grade 0 and stays so, even
        // if the player gains it, until ResetMyInfo or SetGrade.
        grade = IsMonster ? 0 : (mine ? mine->Grade : 0);
    }
    return grade;
}

int32_t SimpleUnitData::Level() {
    if (level == -1) {
        auto mine = IsMonster ? nullptr : MyUnit();
        // Uses SyncLevel() and not the record's Level field. Without a given level a monster
        // counts as 1 and a unit without a record as 0.
        level = IsMonster ? 1 : (mine ? mine->SyncLevel() : 0);
    }
    return level;
}

// The row depends on UnitID and IsMonster alone, so resets keep it. The returned reference points
// into this object's cache.
const UnitMetaData& SimpleUnitData::UnitData() {
    if (!unitData) {
        if (IsMonster) {
            if (auto row = MonsterRow(UnitID)) unitData = row->UnitData;
        } else {
            unitData = UnitDataBase::GetUnitMetaData(UnitID);
        }
        if (!unitData) MissingRow(IsMonster ? "monster" : "unit", UnitID);
    }
    return *unitData;
}

std::shared_ptr<Unitinfo> SimpleUnitData::UnitInfo() {
    // The player's record wins even over a level or grade set on this reference; the stand-alone
    // record is built once, from the resolved values.
    if (auto mine = MyUnit()) return mine;
    if (!unitInfo) {
        unitInfo = std::make_shared<Unitinfo>();
        unitInfo->UnitID = UnitID;
        unitInfo->Level = Level();
        unitInfo->Grade = Grade();
    }
    return unitInfo;
}

int32_t SimpleUnitData::CostumeID() {
    if (costumeID != -1) return costumeID;
    if (auto mine = MyUnit()) {
        costumeID = mine->costumeID;
        return costumeID;
    }
    // Unlike grade and level, a missing costume is not settled here: the field stays at -1, so a
    // record that appears later still supplies it.
    return -1;
}

const UnitStatData& SimpleUnitData::StatData() {
    if (!statData) {
        if (IsMonster) {
            if (auto row = MonsterRow(UnitID)) statData = row->UnitStatData;
        } else {
            statData = UnitDataBase::GetUnitStatData(UnitData().StatID);
        }
        if (!statData) MissingRow("stat", UnitID);
    }
    return *statData;
}

std::optional<UnitStatRTData> SimpleUnitData::StatRTData() {
    if (!statRTData) statRTData = UnitDataBase::GetUnitStatRTDataByUnitID(UnitID, IsMonster);
    return statRTData;
}

bool SimpleUnitData::IsHave() {
    if (IsMonster) {
        auto row = MonsterRow(UnitID);
        if (!row) MissingRow("monster", UnitID);
        // A monster row with OriginAiID 0 names no player unit and counts as owned. Otherwise
        // ownership is that of the named unit: with OriginAiID 1201, unit 1201 must have a record
        // with IsHave set.
        if (row->OriginAiID == 0) return true;
        auto origin = UnitStat::GetUnitInfo_(row->OriginAiID);
        return origin && origin->IsHave;
    }
    auto mine = MyUnit();
    return mine && mine->IsHave;
}

std::shared_ptr<CommonModel::SkillCommonData> SimpleUnitData::SkillData() {
    // The unit's grade goes into the argument where SimpleSkillData::CommonData passes the level,
    // so the model follows the grade and not the unit's level. SetGrade drops it for that reason.
    if (!skillData)
        skillData = CommonModel::SkillCommonData::Create(UnitData().nSkill, Grade(), 0, 0, BattleMode::Turn);
    return skillData;
}

const std::optional<UnitStoryMetaData>& SimpleUnitData::StoryData() {
    if (!storyData) {
        // The story of the monster's model, of the given costume, or of the unit.
        int32_t storyId = 0;
        const int32_t costume = CostumeID();
        if (IsMonster) {
            storyId = UnitData().StoryID;
        } else if (costume > 0) {
            // For a unit, a costume id above 0 selects the costume's story; 0 and -1 fall through
            // to the unit's own. A costume without a table row throws.
            auto row = CostumeDataBase::I().GetCostumeData(costume);
            if (!row) MissingRow("costume", costume);
            storyId = row->StoryID;
        } else {
            storyId = UnitData().StoryID;
        }
        // Engages the outer optional even when no story row exists, so the absence is remembered
        // and not searched for again.
        storyData = UnitDataBase::GetUnitStoryData(storyId);
    }
    return *storyData;
}

std::shared_ptr<EquipmentItem> SimpleUnitData::SlotItem(EUtil::EquipmentType type,
                                                        std::shared_ptr<EquipmentItem>& slot) {
    // slot refers to the member itself, so a fetched item is kept there. An item already in the
    // slot wins, and the MyUnit() test keeps monsters and units without a record out of the
    // equipment lookup.
    if (isMy && !slot && MyUnit()) slot = UnitStat::GetUnitEquipment(type, UnitID);
    return slot;
}

void SimpleUnitData::SetGrade(int32_t value) {
    grade = value;
    skillData.reset();
}

// With isMy false the given level, grade, costume and items are lost, and there is no record to
// resolve them from: a unit then reads as level 0 and grade 0 with empty slots.
void SimpleUnitData::ResetMyInfo() {
    myUnit.reset();
    statData.reset();
    skillData.reset();
    storyData.reset();
    attackEquip.reset();
    defenceEquip.reset();
    acce1Equip.reset();
    acce2Equip.reset();
    grade = -1;
    level = -1;
    costumeID = -1;
}

// ---- SimpleSkillData ----------------------------------------------------------------------------------

SimpleSkillData::SimpleSkillData(int32_t skillId, int32_t level_, int32_t grade_, int32_t engrave_)
    : SkillID(skillId), grade(grade_), level(level_), engrave(engrave_) {}

// engrave starts at 0, which counts as known, so Engrave() does not ask the player's record; grade
// and level start at -1 and do.
SimpleSkillData::SimpleSkillData(int32_t skillId) : SkillID(skillId), engrave(0) {}

std::shared_ptr<Skill> SimpleSkillData::MySkill() {
    if (!skill)
        if (const qoTables* lt = RPro::LT()) skill = lt->GetMySkill(SkillID);
    return skill;
}

int32_t SimpleSkillData::Grade() {
    if (grade == -1) {
        auto mine = MySkill();
        grade = mine ? mine->Grade : 0;
    }
    return grade;
}

int32_t SimpleSkillData::Level() {
    if (level == -1) {
        auto mine = MySkill();
        level = mine ? mine->Level : 0;
    }
    return level;
}

int32_t SimpleSkillData::Engrave() {
    if (engrave == -1) {
        auto mine = MySkill();
        engrave = mine ? mine->Engrave : 0;
    }
    return engrave;
}

const ::SkillData& SimpleSkillData::SkillData() {
    if (!skillData) {
        skillData = SkillDataBase::I().GetSkillData(SkillID);
        if (!skillData) MissingRow("skill", SkillID);
    }
    return *skillData;
}

std::shared_ptr<CommonModel::SkillCommonData> SimpleSkillData::CommonData() {
    if (!commonData) {
        // Level 0 is replaced by 1 for the model alone: an unowned skill with engrave 0 gives
        // Create(SkillID, 1, 0, 0, Turn), while Level() still answers 0.
        const int32_t atLevel = Level() == 0 ? 1 : Level();
        commonData =
            CommonModel::SkillCommonData::Create(SkillID, atLevel, Grade(), Engrave(), BattleMode::Turn);
    }
    return commonData;
}

void SimpleSkillData::SetLevel(int32_t value) {
    level = value;
    // The model was created from level, grade and engrave, so each setter has to drop it; the
    // table row depends on the id and stays.
    commonData.reset();
}

void SimpleSkillData::SetLevelEngrave(int32_t value, int32_t engraveValue) {
    level = value;
    engrave = engraveValue;
    commonData.reset();
}

void SimpleSkillData::SetEngrave(int32_t value) {
    engrave = value;
    commonData.reset();
}

void SimpleSkillData::ResetMyInfo() {
    engrave = 0;
    grade = -1;
    level = -1;
    commonData.reset();
    skill.reset();
}

// ---- other users ---------------------------------------------------------------------------------------

void UserShortData::SetUserShortInfo(const SocketJSONObject& data) {
    ReadFields(data, *this, Req("userId", &UserShortData::userId), Req("name", &UserShortData::name),
               Req("exp", &UserShortData::exp));
    // The level is derived from exp, which must be read before this. A hook that is not set is
    // treated like a missing level row and throws.
    const auto& levels = StateServices::hooks().userLevel;
    auto found = levels ? levels(exp) : std::nullopt;
    if (!found) throw RecordParseError("no user level row for experience " + std::to_string(exp));
    lv = *found;
    ReadFields(data, *this, Req("portrait", &UserShortData::portrait));
}

std::shared_ptr<UserSearchData> UserSearchData::GetUserSearchData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using U = UserSearchData;
    auto u = std::make_shared<U>();
    ReadFields(*data, *u, Req("userId", &U::userId), Req("name", &U::name), Req("exp", &U::exp),
               Req("online", &U::online), Req("guildName", &U::guildName),
               Req("guildmarkIcon", &U::guildmarkIcon), Req("guildmarkBackground", &U::guildmarkBackground));
    return u;
}

namespace {
int32_t Element(const SocketJSONObject& array, int index, std::string_view key) {
    JsonPtr e = array[index];
    if (!e) throw RecordParseError("key \"" + std::string(key) + "\": no element " + std::to_string(index));
    return IntOf(*e, key);
}
}  // namespace

void UserProfileStatInfo::SetInfo(const SocketJSONObject& stat) {
    using S = UserProfileStatInfo;
    ReadFields(stat, *this, Req("stage", &S::stage), Req("unit", &S::unit), Req("skill", &S::skill),
               Req("symbol", &S::symbol));
    const SocketJSONObject& counts = Member(stat, "counts");
    // The array is positional: [40, 25, 7] gives 40 units, 25 spells and 7 exclusive equipments.
    unitCount = Element(counts, 0, "counts");
    spellCount = Element(counts, 1, "counts");
    exclusiveEquipmentCount = Element(counts, 2, "counts");
}

void UserProfileRankInfo::SetInfo(const JsonPtr& rank) {
    if (IsAbsent(rank)) return;
    const SocketJSONObject& infos = Member(*rank, "infos");
    // Four numbers, the previous pair first: [3, 120, 2, 80] gives prevRank {3, 120} and
    // currentRank {2, 80}.
    prevRank = {Element(infos, 0, "infos"), Element(infos, 1, "infos")};
    currentRank = {Element(infos, 2, "infos"), Element(infos, 3, "infos")};
    using R = UserProfileRankInfo;
    ReadFields(*rank, *this, Req("winTotal", &R::winTotal), Req("winContinue", &R::winContinue),
               Req("winRate", &R::winRate), Req("scoreTotal", &R::socreTotal));
}

void TotalUserProfile::SetStatsData(const JsonPtr& data, EUtil::BattleSlotMode mode) {
    if (mode != EUtil::BattleSlotMode::MainStory) return;
    if (!data) throw RecordParseError("missing key \"stats\"");
    // Collected in a local list and moved in at the end, so an element that throws leaves the
    // stats of an earlier call intact.
    std::vector<std::shared_ptr<UserProfileStatInfo>> stats;
    for (const auto& e : data->list()) {
        if (!e) continue;
        auto s = std::make_shared<UserProfileStatInfo>();
        s->SetInfo(*e);
        stats.push_back(std::move(s));
    }
    userProfileStat = std::move(stats);
}

void TotalUserProfile::SetRankData(const JsonPtr& data, EUtil::BattleSlotMode mode) {
    if (mode == EUtil::BattleSlotMode::MainStory) return;
    // Stored even when data is absent, so a mode without a rank still gets an entry, with zeros,
    // in place of any earlier one.
    auto r = std::make_shared<UserProfileRankInfo>();
    r->SetInfo(data);
    rankInfo.Set(mode, std::move(r));
}

void TotalUserProfile::SetDeckData(const SocketJSONObject& data, EUtil::BattleSlotMode mode) {
    auto deck = UnitAndSkillDeckData::GetUnitAndSkillDeckData(data.GetField("deck"));
    if (!deck) return;
    decks.Set(mode, std::move(deck));
}

void TotalUserProfile::SetKnightsBondData(const SocketJSONObject& data, EUtil::BattleSlotMode mode) {
    // Changes the units of the stored deck in place, so SetDeckData has to run first; a mode
    // without a deck is left alone.
    if (auto* deck = decks.Find(mode); deck && *deck) ApplyUnitLinkSync(data, (*deck)->Units);
}

void TotalUserProfile::SetTotalUserProfile(const SocketJSONObject& data, EUtil::BattleSlotMode mode) {
    if (!user) {
        std::string error;
        // Once stored, the user is kept by later calls; in the list form it comes from the first
        // element that yields one.
        user = UserSimpleData::GetUserSimpleData(data.GetField("user"), &error, true);
        if (!error.empty()) throw RecordParseError("key \"user\": " + error);
    }
    nickNameChangePrice = Int(data, "changePrice");
    // Stats and rank exclude each other by mode: MainStory fills the stats and ignores the rank,
    // other modes do the reverse. A missing "stats" key therefore fails in MainStory alone.
    SetStatsData(data.GetField("stats"), mode);
    SetRankData(data.GetField("rank"), mode);
    SetDeckData(data, mode);
    if (data.HasField("unitLink")) SetKnightsBondData(data, mode);
}

void TotalUserProfile::SetTotalUserProfile(const JsonPtr& list) {
    if (!list) return;
    for (const auto& e : list->list()) {
        if (!e) continue;
        SetTotalUserProfile(*e, static_cast<EUtil::BattleSlotMode>(Int(*e, "mode")));
    }
}

std::shared_ptr<UserProfile> UserProfile::GetUserProfile(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using P = UserProfile;
    auto p = std::make_shared<P>();
    ReadFields(*data, *p, Req("wincnt", &P::WinCount), Req("medalcnt", &P::MedalCount),
               Req("fivemedalwin", &P::FiveMedalWin), Req("highwin", &P::HighWin));
    return p;
}

std::shared_ptr<UserContentsInfo> UserContentsInfo::GetUserContentsInfo(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using U = UserContentsInfo;
    auto c = std::make_shared<U>();
    const SocketJSONObject& d = *data;
    if (JsonPtr g = d.GetField("dailyDungeon")) ReadFields(*g, *c, Req("seq", &U::DailyDungeonSeq));
    if (JsonPtr g = d.GetField("weeklyDungeon"))
        ReadFields(*g, *c, Req("weekDay", &U::WeeklyDungeonDay), Req("ticket", &U::WeeklyDungeonTicket));
    if (JsonPtr g = d.GetField("colosseum"))
        ReadFields(*g, *c, Req("tier", &U::CollosseumTier), Req("season", &U::CollosseumSeason),
                   Req("ticket", &U::CollosseumTicket));
    if (JsonPtr g = d.GetField("fairArena"))
        ReadFields(*g, *c, Req("tier", &U::FairArenaTier), Req("season", &U::FairArenaSeason),
                   Req("coin", &U::FairArenaCoin));
    if (JsonPtr g = d.GetField("premiumArena"))
        ReadFields(*g, *c, Req("tier", &U::PremiumArenaTier), Req("season", &U::PremiumArenaSeason),
                   Req("score", &U::PremiumArenaScore));
    if (JsonPtr g = d.GetField("tower")) ReadFields(*g, *c, Req("floor", &U::TowerFloor));
    if (JsonPtr g = d.GetField("charStory"))
        ReadFields(*g, *c, Req("normal", &U::CharStoryNormal), Req("challenge", &U::CharStoryChallenge));
    if (JsonPtr collection = d.GetField("collection")) {
        // GetUserCollection returns null for an absent element, which is dropped, so the list
        // holds no nulls. The clearable count follows the loop because it needs the whole list.
        for (const auto& e : collection->list())
            if (auto cleared = UserCollection::GetUserCollection(e))
                c->Collection.push_back(std::move(cleared));
        c->CollectionClearCount = ContentTables::CollectionClearableCount(c->Collection);
    }
    return c;
}

}  // namespace qoDB
