#include "state/ArenaOpponents.h"

#include "state/Unitinfo.h"

namespace qoDB {

using namespace RecordFields;

ArenaDeckPower::Fn& ArenaDeckPower::hook() {
    static Fn fn;
    return fn;
}

int32_t ArenaDeckPower::Of(const BattleUnitList& units, const BattleSkillList& skills, bool bMode) {
    return hook() ? hook()(units, skills, bMode) : 0;
}

void ReadBattleDeck(const SocketJSONObject& deck, BattleUnitList& units, BattleSkillList& skills,
                    int32_t& skillSymbolId) {
    skillSymbolId = Int(deck, "skillSymbolId");
    units.clear();
    for (const auto& entry : Member(deck, "units").list()) {
        if (IsAbsent(entry)) throw RecordParseError("key \"units\" holds no unit");
        auto unit = std::make_shared<BattleUserUnit>();
        unit->SetUnitInfo(*entry);
        units.push_back(std::move(unit));
    }
    skills.clear();
    for (const auto& entry : Member(deck, "skills").list()) {
        if (IsAbsent(entry)) throw RecordParseError("key \"skills\" holds no skill");
        auto skill = std::make_shared<BattleUserSkill>();
        skill->SetInfo(*entry);
        skills.push_back(std::move(skill));
    }
}

void ApplyUnitLinkSync(const SocketJSONObject& owner, BattleUnitList& units) {
    if (!owner.HasField("unitLink")) return;
    KnightsBondData bond(owner.GetField("unitLink"));
    if (!bond.IsSync) return;
    for (const auto& entry : bond.SyncUnits) {
        if (!entry) continue;
        for (const auto& unit : units) {
            if (unit && unit->unitSlots.ID == entry->UnitID) {
                unit->unitSlots.IsSync = true;
                unit->unitSlots.syncLevel = entry->Level;
                break;
            }
        }
    }
}

namespace {

template <class R>
void ReadGuild(const SocketJSONObject& d, R& r) {
    ReadFields(d, r, Lenient("guildId", &R::guildId), Lenient("guildmarkIcon", &R::guildIcon),
               Lenient("guildmarkBackground", &R::guildBG));
    if (d.HasField("guildName")) r.guildName = TextOf(Member(d, "guildName"));
}

}  // namespace

std::shared_ptr<AsyncEnemyUserSimpleData> AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(
    const JsonPtr& data, int32_t enemyType) {
    if (IsAbsent(data)) return nullptr;
    using R = AsyncEnemyUserSimpleData;
    auto r = std::make_shared<R>();
    const auto& d = *data;
    ReadFields(d, *r, Req("name", &R::Name), Opt("id", &R::id), Req("userId", &R::UserId),
               Req("pvpPoint", &R::PvpPoint));
    ReadBattleDeck(Member(d, "deck"), r->userUnits, r->userSkills, r->skillSymbolId);
    ApplyUnitLinkSync(d, r->userUnits);
    // The colosseum is fought as a B-mode battle.
    r->DeckAttackCount = ArenaDeckPower::Of(r->userUnits, r->userSkills, true);
    ReadFields(d, *r, Opt("ranking", &R::Async_Rank), Opt("state", &R::state));
    ReadGuild(d, *r);
    r->enemyType = enemyType;
    return r;
}

std::shared_ptr<AsyncBattleData> AsyncBattleData::GetAsyncBattleData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    auto r = std::make_shared<AsyncBattleData>();
    r->MyColosseumData = ColosseumDataRe::GetColosseumDataRe(data->GetField("colosseumRe"));
    const SocketJSONObject& refresh = Member(*data, "refresh");
    r->refreshCost = Int(refresh, "cost");
    r->refreshCoolTime = Int(refresh, "coolTime");
    for (const auto& entry : Member(*data, "battledata").list()) {
        if (r->EnemyDatas.size() >= kMaxOffers) break;
        auto enemy = AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(entry, 1);
        if (enemy) r->EnemyDatas.push_back(std::move(enemy));
    }
    return r;
}

MayhemEnemyUserSimpleData::MayhemEnemyUserSimpleData(const SocketJSONObject& d) {
    using R = MayhemEnemyUserSimpleData;
    ReadFields(d, *this, Req("userId", &R::UserId), Req("name", &R::Name), Req("pvpPoint", &R::PvpPoint));
    ReadGuild(d, *this);
    ReadBattleDeck(Member(d, "deck"), userUnits, userSkills, skillSymbolId);
    ApplyUnitLinkSync(d, userUnits);
}

std::shared_ptr<ColosseumRecorData> ColosseumRecorData::GetColosseumRecordData(const JsonPtr& data) {
    if (IsAbsent(data)) return nullptr;
    using R = ColosseumRecorData;
    auto r = std::make_shared<R>();
    const auto& d = *data;
    ReadFields(d, *r, Req("id", &R::id));
    r->point = ArrayInt(d, "point", 0);
    r->revengePoint = ArrayInt(d, "point", 1);
    ReadFields(d, *r, Req("state", &R::state), Req("winType", &R::winType));
    r->player = AsyncEnemyUserSimpleData::GetAsyncEnemyUserSimpleData(d.GetField("player"), 2);
    if (!r->player) throw RecordParseError("missing key \"player\"");
    // A revenge battle start sends the record's id as the opponent's.
    r->player->id = r->id;
    ReadFields(d, *r, Req("updateTime", &R::updateTime), Req("remainTime", &R::revengeRemainTime));
    return r;
}

CustomArenaBlockUserData::CustomArenaBlockUserData(const JsonPtr& data) {
    if (IsAbsent(data)) return;
    using R = CustomArenaBlockUserData;
    CustomArenaBlockUserData read = *this;
    ReadFields(*data, read, Opt("userId", &R::userId), Opt("endTime", &R::endTime));
    *this = read;
}

}  // namespace qoDB
