/*
 * Turns players' JSON and equipment table rows into the start records of a battle, and answers
 * simple questions about a finished descriptor. JSON goes first into plain deck records through
 * the FromJson helpers, then SetAiMonsterSet and SetAiSkillSet turn those into unit and card start
 * infos. The helpers throw BattleDecodeError, and the public readers catch it at the outermost
 * call, so one bad element fails the whole record being read. Synced levels have to be put on the
 * deck records before the conversion, because that is when the shown level is read. SetUnitOrigin
 * works on a descriptor whose users already have their TeamIndex.
 */
#include "battle/rules/GameStartInfo.h"

#include <string>

#include "base/BaseLog.h"
#include "base/CSharpMath.h"
#include "battle/rules/BattleJson.h"

namespace BattleCommon {

using namespace BattleJson;

// An item without a table row counts as not exclusive. A nonzero UnitCondition in the row is what
// ties the item to a unit.
bool EquipmentInfo::IsExclusiveItem(const IBattleTables& tables) const {
    const auto row = tables.GetEquipmentData(EquipmentID);
    return row && row->UnitCondition != 0;
}

int64_t BattleUnitStartExtraInfo::GetHp(int64_t maxHP) const {
    return base::CastToInt64(base::RoundHalfEven(HpRatio * static_cast<double>(maxHP)));
}

int32_t BattleUnitStartExtraInfo::GetSkillCount(int32_t maxCount) const {
    return base::CastToInt32(base::RoundHalfEven(SkillCountRatio * static_cast<double>(maxCount)));
}

std::shared_ptr<UnitConversationData> UnitConversationData::Clone() const {
    auto copy = std::make_shared<UnitConversationData>();
    copy->ConversationType = ConversationType;
    // Copies the pointer, so a line added through the clone also shows up in the source object.
    copy->Conversations = Conversations;
    return copy;
}

bool GameStartInfo::ServerOn() const {
    // Tested before the mode, so a replay gives false whatever mode it was recorded in.
    if (IsReplay()) return false;
    return !(GameMode == GameMode::RealTimePvP || GameMode == GameMode::FairArena ||
             GameMode == GameMode::NoSpellArena || GameMode == GameMode::RelationArena);
}

// Returns the first match in UserInfo order, skipping null entries. The pointer is borrowed from
// the shared_ptr in UserInfo, so it must not be kept beyond that record's life. BattleArea
// defaults to My, so a user whose area was not set is found here too.
BattleUserStartInfo* GameStartInfo::My() const {
    for (const auto& user : UserInfo)
        if (user && user->BattleArea == BattleArea::My) return user.get();
    return nullptr;
}

BattleUserStartInfo* GameStartInfo::Enemy() const {
    for (const auto& user : UserInfo)
        if (user && user->BattleArea == BattleArea::Enemy) return user.get();
    return nullptr;
}

// Looks at the first user of each side only, and a missing side counts as not a dummy.
bool GameStartInfo::IsDummyMatch() const {
    const BattleUserStartInfo* my = My();
    const BattleUserStartInfo* enemy = Enemy();
    return (my && my->IsDummy) || (enemy && enemy->IsDummy);
}

// The counter runs on from one user to the next and is handed back to the caller. Starting at 10
// with decks of two and one units, the ids are 10, 11 and 12 and the counter ends at 13. Null
// users and null units use up no number, so the ids stay without gaps.
void GameStartInfo::SetUnitOrigin(int32_t& counter) {
    for (const auto& user : UserInfo) {
        if (!user) continue;
        for (const auto& unit : user->UnitDeck) {
            if (!unit) continue;
            // Copied from the user at this moment, so the user's TeamIndex must be set before the
            // call; a later change does not reach the units.
            unit->TeamIndex = user->TeamIndex;
            unit->OriginID = counter;
            counter = base::WrapAdd(counter, 1);
        }
    }
}

// With two items of the same type the first one wins. The pointer goes into equipItems and becomes
// invalid when that vector grows or is destroyed.
const EquipmentItem* BattleUserUnit::GetEquipmentItemFromType(EquipmentSlotType type) const {
    for (const auto& item : equipItems)
        if (item.EquipmentType == type) return &item;
    return nullptr;
}

// ---- small id records ----

namespace {

// Shared frame of the four small record readers: it makes the record, lets fill read the keys, and
// drops the half-filled record when a key cannot be decoded. Null input gives null without a log
// line, while a decode error gives null and logs the record name. Other exceptions pass through.
template <class T, class Fill>
std::shared_ptr<T> ReadIdRecord(const SocketJSONObject* data, const char* what, Fill fill) {
    if (!data) return nullptr;
    try {
        auto record = std::make_shared<T>();
        fill(*data, *record);
        return record;
    } catch (const BattleDecodeError& e) {
        base::WriteLog(base::LogLevel::Error, std::string(what) + ": " + e.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<GameUnitInfo> GameUnitInfo::GetUnitInfo(const SocketJSONObject* data) {
    return ReadIdRecord<GameUnitInfo>(data, "GameUnitInfo", [](const SocketJSONObject& d, GameUnitInfo& r) {
        r.Level = ReadInt(d, "level");
        r.Grade = ReadInt(d, "grade");
        r.UnitID = ReadInt(d, "unitId");
        r.costumeID = ReadInt(d, "costumeId");
        r.IsLeader = false;
    });
}

std::shared_ptr<GameSkillInfo> GameSkillInfo::GetSkill(const SocketJSONObject* data) {
    return ReadIdRecord<GameSkillInfo>(data, "GameSkillInfo",
                                       [](const SocketJSONObject& d, GameSkillInfo& r) {
                                           r.SkillID = ReadInt(d, "skillId");
                                           r.Grade = ReadInt(d, "grade");
                                           // The key "id" is the object's own id and goes to
                                           // ObjectID, while "skillId" above goes to SkillID.
                                           // Level is not read and stays 0.
                                           r.ObjectID = ReadLong(d, "id");
                                           r.Piece = ReadInt(d, "piece");
                                       });
}

std::shared_ptr<GameSlot> GameSlot::GetSlot(const SocketJSONObject* data) {
    return ReadIdRecord<GameSlot>(data, "GameSlot", [](const SocketJSONObject& d, GameSlot& r) {
        r.DeckIndex = ReadInt(d, "slot");
        r.Pos = ReadInt(d, "pos");
        r.ItemID = ReadLong(d, "itemId");
    });
}

std::shared_ptr<GameCostumeInfo> GameCostumeInfo::GetCostumeInfo(const SocketJSONObject* data) {
    return ReadIdRecord<GameCostumeInfo>(data, "GameCostumeInfo",
                                         [](const SocketJSONObject& d, GameCostumeInfo& r) {
                                             r.Id = ReadInt(d, "id");
                                             r.UserId = ReadLong(d, "userId");
                                             r.CostumeId = ReadInt(d, "costumeId");
                                         });
}

// ---- deck records ----

namespace {

// Each key is optional here, so an empty object gives an item with default values instead of an
// error.
EquipmentItem EquipmentItemFromJson(const SocketJSONObject& data, const IBattleTables& tables) {
    EquipmentItem item;
    if (Optional(data, "id")) item.ID = ReadLong(data, "id");
    if (Optional(data, "itemId")) item.EquipmentID = ReadInt(data, "itemId");
    // The slot type comes from the equipment table and not from the JSON, so EquipmentID has to be
    // read first. Without a row the type keeps its default.
    if (const auto row = tables.GetEquipmentData(item.EquipmentID)) item.EquipmentType = row->Type;
    if (const auto options = Optional(data, "options")) {
        for (const auto& element : options->list()) {
            // Null entries are dropped and leave no gap: 3, null, 5 becomes the two options 3 and
            // 5, so an index in option need not match the index in the JSON.
            if (!element || element->ToString() == "null") continue;
            item.option.push_back(ToInt(*element, "options"));
        }
    }
    return item;
}

BattleUserUnit BattleUserUnitFromJson(const SocketJSONObject& data, const IBattleTables& tables) {
    BattleUserUnit unit;
    unit.unitSlots.Pos = ReadInt(data, "pos");
    unit.unitSlots.ID = ReadInt(data, "unit");
    unit.unitSlots.Grade = ReadInt(data, "grade");
    unit.unitSlots.Level = ReadInt(data, "level");
    for (const auto& element : RequiredArray(data, "equip").list()) {
        // An empty equipment slot arrives as null and is left out, so the place in equipItems does
        // not tell the slot. Use GetEquipmentItemFromType for that.
        if (!element || element->IsNull()) continue;
        unit.equipItems.push_back(EquipmentItemFromJson(*element, tables));
    }
    if (Optional(data, "costume")) unit.Costume = ReadInt(data, "costume");
    return unit;
}

BattleUserSkill BattleUserSkillFromJson(const SocketJSONObject& data) {
    BattleUserSkill skill;
    // Two spellings of the key are accepted, and "skill" wins when both are present. With neither,
    // skillId stays 0 and no error is raised.
    if (Optional(data, "skill"))
        skill.skillId = ReadInt(data, "skill");
    else if (Optional(data, "skillId"))
        skill.skillId = ReadInt(data, "skillId");
    skill.pos = ReadInt(data, "pos");
    skill.grade = ReadInt(data, "grade");
    skill.level = ReadInt(data, "level");
    if (Optional(data, "engrave")) skill.engrave = ReadInt(data, "engrave");
    return skill;
}

UserUnitLinkSlotData LinkSlotFromJson(const SocketJSONObject& data) {
    UserUnitLinkSlotData slot;
    slot.Slot = ReadInt(data, "slot");
    slot.UnitID = ReadInt(data, "unitId");
    slot.Level = ReadInt(data, "level");
    slot.Status = ReadInt(data, "status");
    // The value is dropped, as the slot record has no field for a cool time.
    Required(data, "coolTime");
    return slot;
}

KnightsBondData KnightsBondFromJson(const SocketJSONObject& data) {
    KnightsBondData bond;
    bond.IsSync = ReadBool(data, "syncProc");
    bond.SyncLevel = ReadInt(data, "syncLevel");
    bond.OrderSlotCount = ReadInt(data, "orderSlot");
    bond.SyncSlotCount = ReadInt(data, "syncSlot");
    bond.MaxSlotCount = ReadInt(data, "maxSlot");
    if (Optional(data, "orderUnits"))
        for (const auto& e : RequiredArray(data, "orderUnits").list())
            if (e) bond.OrderUnits.push_back(LinkSlotFromJson(*e));
    if (Optional(data, "syncUnits"))
        for (const auto& e : RequiredArray(data, "syncUnits").list())
            if (e) bond.SyncUnits.push_back(LinkSlotFromJson(*e));
    // Both numbers are read and dropped, yet a message with undecodable values still fails the
    // whole bond record.
    if (const auto msg = Optional(data, "syncMsg")) {
        ReadInt(*msg, "type");
        ReadInt(*msg, "target");
    }
    return bond;
}

// Runs a throwing reader and turns BattleDecodeError into the Error text, leaving Value null.
// Other exceptions go on to the caller. The helpers above call each other directly, without this
// wrapper, so an error deep in a deck reaches the outermost reader instead of being lost halfway.
template <class T, class Read>
ReadResult<T> Guarded(Read read) {
    ReadResult<T> result;
    try {
        result.Value = std::make_shared<T>(read());
    } catch (const BattleDecodeError& e) {
        result.Error = e.what();
    }
    return result;
}

std::shared_ptr<EquipmentInfo> MakeEquipmentInfo(const EquipmentItem& item) {
    auto info = std::make_shared<EquipmentInfo>();
    info->EquipmentID = item.EquipmentID;
    info->OriginID = item.ID;
    return info;
}

// The accessory rates of the item's row in ten-thousandths of the previous stats, floored.
StatInfo EquipItemStatAcceRate(const EquipmentItem& item, bool realTime, float prevAP, float prevHP,
                               const IBattleTables& tables) {
    StatInfo stat;
    const auto row = tables.GetEquipmentData(item.EquipmentID);
    if (!row) return stat;
    const float apRate = realTime ? row->apRateRT : row->apRate;
    const float hpRate = realTime ? row->hpRateRT : row->hpRate;
    // For example, a rate of 250 on 1999 AP is 0.025 x 1999 = 49.975, which gives 49. Without a
    // row the function has already returned the default stats.
    stat.ap = static_cast<float>(base::FloorToInt(apRate / 10000.0f * prevAP));
    stat.hp = static_cast<float>(base::FloorToInt(hpRate / 10000.0f * prevHP));
    return stat;
}

// Adds to what is there, so it must run once per item or the bonuses double. The option's ap and
// hp are not handled here; SetAiMonsterSet adds them itself as integers.
void AddRealTimeBonuses(EquipmentInfo& info, const StatInfoRT& s) {
    info.PlusAtkSpd += s.atkSpd;
    info.PlusCriRate += s.criRate;
    info.PlusCriDam += s.criDam;
    info.PlusEvasion += s.evasion;
    info.PlusPenetration += s.penetration;
    info.PlusCriticalRateUp += s.criticalRateUp;
    info.PlusCriticalDamageUp += s.criticalDamageUp;
    info.PlusEvasionUp += s.evasionUp;
    info.PlusPenetrationUp += s.penetrationUp;
    info.PlusHitDamageDown += s.hitDamageDown;
    info.PlusCriDamageDown += s.criDamageDown;
    info.PlusBuffEffectUp += s.buffEffectUp;
    info.PlusDebuffEffectDown += s.debuffEffectDown;
    info.PlusMoveSpeedUp += s.moveSpeedUp;
    info.PlusRecoveryUp += s.recoveryUp;
}

}  // namespace

ReadResult<BattleUserUnit> ReadBattleUserUnit(const SocketJSONObject& data, const IBattleTables& tables) {
    return Guarded<BattleUserUnit>([&] { return BattleUserUnitFromJson(data, tables); });
}

ReadResult<BattleUserSkill> ReadBattleUserSkill(const SocketJSONObject& data) {
    return Guarded<BattleUserSkill>([&] { return BattleUserSkillFromJson(data); });
}

ReadResult<EquipmentItem> ReadEquipmentItem(const SocketJSONObject& data, const IBattleTables& tables) {
    return Guarded<EquipmentItem>([&] { return EquipmentItemFromJson(data, tables); });
}

ReadResult<KnightsBondData> ReadKnightsBondData(const SocketJSONObject& data) {
    return Guarded<KnightsBondData>([&] { return KnightsBondFromJson(data); });
}

// Works in a fixed order for each unit: attack and defence items, base stat, accessories, item
// options, exclusive set. Accessory rates and options are computed from the sum of the first two
// steps, so these steps cannot be swapped. The mode chooses between the turn and the real-time
// columns throughout.
void SetAiMonsterSet(std::vector<std::shared_ptr<BattleUnitStartInfo>>& list,
                     const std::vector<BattleUserUnit>& units, GameMode mode, int32_t aiId, bool isMonster,
                     float apMultiplier, float hpMultiplier, const IBattleTables& tables) {
    const bool realTime = IsBMode(mode);
    for (const BattleUserUnit& unit : units) {
        auto info = std::make_shared<BattleUnitStartInfo>();
        // ShowLevel gives the sync level for a synced unit, and this level also selects the base
        // stat row below.
        info->Level = unit.unitSlots.ShowLevel();
        info->Grade = unit.unitSlots.Grade;
        info->Pos = unit.unitSlots.Pos;
        info->UnitID = unit.unitSlots.ID;
        info->CostumeID = unit.Costume;
        info->modAp = apMultiplier;
        info->modHp = hpMultiplier;
        info->IsMonster = isMonster;

        const EquipmentItem* attack = unit.GetEquipmentItemFromType(EquipmentSlotType::Attack);
        const EquipmentItem* defence = unit.GetEquipmentItemFromType(EquipmentSlotType::Defense);
        const EquipmentItem* acce1 = unit.GetEquipmentItemFromType(EquipmentSlotType::Accessory1);
        const EquipmentItem* acce2 = unit.GetEquipmentItemFromType(EquipmentSlotType::Accessory2);

        // The lambda below captures these by reference and adds to them, so both main items must
        // be built before the sums are used.
        int32_t totalAP = 0;
        int32_t totalHP = 0;
        auto mainItem = [&](const EquipmentItem* item) -> std::shared_ptr<EquipmentInfo> {
            if (!item) return nullptr;
            auto equip = MakeEquipmentInfo(*item);
            float ap = 0;
            float hp = 0;
            if (const auto row = tables.GetEquipmentData(item->EquipmentID)) {
                ap = realTime ? row->apRT : row->AP;
                hp = realTime ? row->hpRT : row->HP;
            }
            // Table values are in hundredths and each item is floored by itself: 12345 gives 123.
            // Two items of 150 add 1 + 1 = 2 to the total, not 3. An item without a row still gets
            // its record, with zero bonuses.
            equip->PlusAP = base::FloorToInt(ap * 0.01f);
            equip->PlusHP = base::FloorToInt(hp * 0.01f);
            totalAP = base::WrapAdd(totalAP, equip->PlusAP);
            totalHP = base::WrapAdd(totalHP, equip->PlusHP);
            return equip;
        };
        info->AttackEquip = mainItem(attack);
        info->DefenceEquip = mainItem(defence);

        // The AP and HP multipliers enter only the turn-battle lookup. The real-time lookup does
        // not take them, though they are still stored in modAp and modHp.
        const std::optional<StatInfo> baseStat =
            realTime ? tables.GetStatValueRT(info->UnitID, isMonster, info->Level, info->Grade, aiId)
                     : tables.GetStatValue(info->UnitID, isMonster, info->Level, info->Grade, aiId,
                                           info->modAp, info->modHp);
        if (!baseStat) {
            base::WriteLog(base::LogLevel::Error, "SetAiMonsterSet: no stat row for unit " +
                                                      std::to_string(info->UnitID) + ", unit left out");
            // The unit is appended at the end of the loop body, so leaving here drops it together
            // with its equipment and the next unit goes on as usual.
            continue;
        }
        // One common basis for both accessories and the options, so they do not compound. With 150
        // from the main items and 1850 base AP it is 2000, and two accessories at rate 500 give
        // 100 each; building the second on the first would give 105.
        const float prevAP = static_cast<float>(totalAP) + baseStat->ap;
        const float prevHP = static_cast<float>(totalHP) + baseStat->hp;

        auto accessory = [&](const EquipmentItem* item) -> std::shared_ptr<EquipmentInfo> {
            if (!item) return nullptr;
            auto equip = MakeEquipmentInfo(*item);
            const StatInfo rate = EquipItemStatAcceRate(*item, realTime, prevAP, prevHP, tables);
            equip->PlusAP = base::WrapAdd(equip->PlusAP, base::CastToInt32(rate.ap));
            equip->PlusHP = base::WrapAdd(equip->PlusHP, base::CastToInt32(rate.hp));
            return equip;
        };
        info->Acce1Equip = accessory(acce1);
        info->Acce2Equip = accessory(acce2);

        // The raw pointers borrow from the deck unit and from info, which both outlive the loop.
        // An empty slot is a null pair and is skipped.
        const std::pair<const EquipmentItem*, EquipmentInfo*> present[] = {
            {attack, info->AttackEquip.get()},
            {defence, info->DefenceEquip.get()},
            {acce1, info->Acce1Equip.get()},
            {acce2, info->Acce2Equip.get()},
        };
        for (const auto& [item, equip] : present) {
            if (!item || !equip) continue;
            if (realTime) {
                const StatInfoRT option = tables.GetEquipAddOptionStatRT(*item, prevAP, prevHP);
                equip->PlusAP = base::WrapAdd(equip->PlusAP, base::CastToInt32(option.ap));
                equip->PlusHP = base::WrapAdd(equip->PlusHP, base::CastToInt32(option.hp));
                AddRealTimeBonuses(*equip, option);
            } else {
                const StatInfo option = tables.GetEquipAddOptionStat(*item, prevAP, prevHP);
                equip->PlusAP = base::WrapAdd(equip->PlusAP, base::CastToInt32(option.ap));
                equip->PlusHP = base::WrapAdd(equip->PlusHP, base::CastToInt32(option.hp));
            }
        }

        // The exclusive set is made of the two accessories in real-time battles and of the attack
        // and defence items in turn battles. Both must be present and exclusive, otherwise
        // ExclusiveEquipStat stays null.
        const EquipmentInfo* setFirst = realTime ? info->Acce1Equip.get() : info->AttackEquip.get();
        const EquipmentInfo* setSecond = realTime ? info->Acce2Equip.get() : info->DefenceEquip.get();
        if (setFirst && setSecond && setFirst->IsExclusiveItem(tables) &&
            setSecond->IsExclusiveItem(tables)) {
            // The first item's row names the set. If the set row is missing, the error is logged
            // and the unit still joins the list, without a set bonus.
            const auto row = tables.GetEquipmentData(setFirst->EquipmentID);
            const auto setRow = row ? tables.GetEquipmentSetSkillData(row->SetSkillInfoID) : nullptr;
            if (setRow)
                info->ExclusiveEquipStat =
                    std::make_shared<ExclusiveEquipStatInfo>(setRow->AP, setRow->HP, setRow->SetSkillID);
            else
                base::WriteLog(base::LogLevel::Error,
                               "SetAiMonsterSet: exclusive set row missing for equipment " +
                                   std::to_string(setFirst->EquipmentID));
        }
        list.push_back(std::move(info));
    }
}

void SetAiSkillSet(const std::vector<BattleUserSkill>& skills,
                   std::vector<std::shared_ptr<BattleSkillCardStartInfo>>& list) {
    for (const BattleUserSkill& skill : skills) {
        auto card = std::make_shared<BattleSkillCardStartInfo>();
        card->SkillID = skill.skillId;
        card->Level = skill.level;
        card->Grade = skill.grade;
        // The card's index is the stored deck position, not its place in the list, so it stays
        // right when the JSON lists the skills in another order.
        card->Index = skill.pos;
        list.push_back(std::move(card));
    }
}

namespace GameLogic_Common {

void GetUnitSkillDeck(const SocketJSONObject* deck, const SocketJSONObject* unitLink,
                      std::vector<std::shared_ptr<BattleUnitStartInfo>>& units,
                      std::vector<std::shared_ptr<BattleSkillCardStartInfo>>& cards,
                      const IBattleTables& tables) {
    // Without a deck both lists stay untouched, and the unit link is not read either.
    if (!deck) return;
    // Units, link and skills are all decoded into local lists before anything is appended, so a
    // decode error leaves the caller's units and cards as they were.
    std::vector<BattleUserUnit> battleUnits;
    if (Optional(*deck, "units"))
        for (const auto& e : RequiredArray(*deck, "units").list())
            if (e) battleUnits.push_back(BattleUserUnitFromJson(*e, tables));
    if (unitLink) {
        // Decoded before IsSync is tested, so a malformed link throws even when syncing is off.
        const KnightsBondData bond = KnightsBondFromJson(*unitLink);
        if (bond.IsSync) {
            // Raises the shown level of linked units: a unit of level 80 whose sync slot says 120
            // is built at 120, while its own Level stays 80. The level comes from the slot, not
            // from the bond's SyncLevel. Sync slots without a matching unit have no effect.
            for (const auto& syncUnit : bond.SyncUnits) {
                for (auto& unit : battleUnits) {
                    if (unit.unitSlots.ID != syncUnit.UnitID) continue;
                    unit.unitSlots.IsSync = true;
                    unit.unitSlots.syncLevel = syncUnit.Level;
                    // Only the first unit with this id is synced.
                    break;
                }
            }
        }
    }
    std::vector<BattleUserSkill> battleSkills;
    if (Optional(*deck, "skills"))
        for (const auto& e : RequiredArray(*deck, "skills").list())
            if (e) battleSkills.push_back(BattleUserSkillFromJson(*e));
    // Must follow the sync step, since it reads ShowLevel. The mode is fixed here, so the mode
    // given to GetGameStartInfo does not affect how the units are built.
    SetAiMonsterSet(units, battleUnits, GameMode::RealTimePvP, 0, false, 1, 1, tables);
    SetAiSkillSet(battleSkills, cards);
}

namespace {

// The side is decided by the caller and not read from the JSON. TeamIndex is not set here and
// stays NoUse.
BattleUserStartInfo UserStartInfoFromJson(const SocketJSONObject& player, BattleArea area,
                                          const IBattleTables& tables) {
    BattleUserStartInfo user;
    user.UserID = ReadLong(player, "userId");
    user.CommonInfo.NickName = ReadString(player, "name");
    user.CommonInfo.ArenaPoint = ReadInt(player, "point");
    user.CommonInfo.Exp = ReadInt(player, "exp");
    user.CommonInfo.Level = ReadInt(player, "level");
    user.IsDummy = ReadInt(player, "userType") == 1;
    user.BattleArea = area;
    // Both results are kept in locals so that the raw pointers passed to GetUnitSkillDeck stay
    // valid during the call. A player without a deck is still returned, with empty unit and card
    // lists.
    const auto deck = Optional(player, "userDeck");
    const auto link = Optional(player, "unitLink");
    if (deck && Optional(*deck, "skillSymbolId")) user.SkillSymbolID = ReadInt(*deck, "skillSymbolId");
    if (Optional(player, "wIcon")) user.wIcon = ReadString(player, "wIcon");
    GetUnitSkillDeck(deck.get(), link.get(), user.UnitDeck, user.SkillDeck, tables);
    return user;
}

}  // namespace

ReadResult<GameStartInfo> GetGameStartInfo(const SocketJSONObject& players, int64_t ownUserId, GameMode mode,
                                           const IBattleTables& tables) {
    return Guarded<GameStartInfo>([&] {
        // Thrown inside the guard, so the caller gets it as an error result like a malformed
        // player.
        if (!players.IsArray()) throw BattleDecodeError("players: not an array");
        GameStartInfo info;
        info.GameMode = mode;
        info.AiID = 0;
        for (const auto& element : players.list()) {
            if (!element) continue;
            const int64_t userId = ReadLong(*element, "userId");
            // With own id 7, players 7 and 9 become My and Enemy. If the own id is not in the
            // array, each player is an Enemy and My() later returns null.
            const BattleArea area = userId != ownUserId ? BattleArea::Enemy : BattleArea::My;
            info.UserInfo.push_back(
                std::make_shared<BattleUserStartInfo>(UserStartInfoFromJson(*element, area, tables)));
        }
        return info;
    });
}

// Takes ready-made users as they are. Being left or right does not set the side: My() and Enemy()
// go by each record's BattleArea, so the caller must have set it. A null user is stored too, and
// the lookups skip it.
std::shared_ptr<GameStartInfo> GetGameStartInfo(GameMode mode, std::shared_ptr<BattleUserStartInfo> left,
                                                std::shared_ptr<BattleUserStartInfo> right) {
    auto info = std::make_shared<GameStartInfo>();
    info->GameMode = mode;
    info->UserInfo.push_back(std::move(left));
    info->UserInfo.push_back(std::move(right));
    return info;
}

ReadResult<BattleUserStartInfo> GetBattleUserStartInfo(const SocketJSONObject& player, BattleArea area,
                                                       const IBattleTables& tables) {
    return Guarded<BattleUserStartInfo>([&] { return UserStartInfoFromJson(player, area, tables); });
}

}  // namespace GameLogic_Common
}  // namespace BattleCommon
