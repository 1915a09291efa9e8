// The battle entries against the computer: the battle descriptor (BattleBeginInfo with its
// GameStartInfo), the own side's unit and spell start records from the saved deck, the
// "battle:preview" of the deck and the change to the battle scene.
//
// Every table row the entry reads (the AI team, its expand rule, the daily dungeon's row, an
// own-side AI team) is looked up before anything is sent: the game used to announce the deck
// first and then stop on a missing row, telling the server of a battle that never started.
#include <algorithm>
#include <cctype>
#include <string>

#include "base/CSharpMath.h"
#include "battle/rules/GameStartInfo.h"
#include "core/CFunc.h"
#include "flow/Managers.h"
#include "sound/SoundManager.h"
#include "flow/StageManager.h"
#include "core/TovGameOption.h"
#include "enums/UiEnums.h"
#include "data/CostumeDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/qoLocalization.h"
#include "diagnostics/Debug.h"
#include "net/BattleContentRequests.h"
#include "net/GuildWarRequests.h"
#include "net/SocketHooks.h"
#include "net/SocketManager.h"
#include "net/SocketRequests.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/DungeonRecords.h"
#include "state/GuildRecords.h"
#include "state/LoginRecords.h"
#include "state/EnemyTeam.h"
#include "state/EquipmentItem.h"
#include "state/RPro.h"
#include "state/RaidRankingRecords.h"
#include "state/RealTimeBattleRecords.h"
#include "state/Skill.h"
#include "state/UnitStat.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserDeckSlot.h"
#include "state/qoTables.h"
#include "tutorial/TutorialController.h"
#include "ui/framework/SceneUI.h"

namespace {

using BattleCommon::BattleSkillCardStartInfo;
using BattleCommon::BattleUnitStartInfo;
using BattleCommon::BattleUserCommonInfo;
using BattleCommon::BattleUserStartInfo;
using BattleCommon::EquipmentInfo;
using BattleCommon::TeamIndex;
using ST = EUtil::SceneType;

// Widening a float to double is exact, so the rounding and the handling of out-of-range values are
// left entirely to CastToInt32.
int32_t Trunc(float value) {
    return base::CastToInt32(static_cast<double>(value));
}

std::string Lower(std::string s) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

bool TutorialRuns() {
    const auto& h = StageManager::hooks().isTutorial;
    return h && h();
}

// A tutorial's per-turn action points serve the next battle only: taken over and cleared.
void TakeTutorialTurnPoints(std::optional<std::vector<int32_t>>& tutorialList, BattleUserStartInfo& side) {
    // Outside a tutorial the list is neither used nor cleared.
    if (!TutorialRuns() || !tutorialList) return;
    side.TurnActionPoint = *tutorialList;
    tutorialList.reset();
}

CM_SOUND BgmIndex(const std::string& name) {
    if (Managers::IsInstance())
        if (SoundManager* sound = Managers::I()->Sound()) return sound->GetBGMIndex(name);
    // The fallback when there is no manager or no sound manager to ask.
    return CM_SOUND::SOUND_MAX;
}

// The data error of an entry: logged and shown; the entry stops before anything is sent.
bool EntryError(const std::string& what) {
    Debug::LogError("GameStartPvEInfo: " + what + "; the battle is not entered");
    SocketHooks::CommonPopup(true, nullptr, nullptr, EUtil::COMMONPOPUP_TYPE::YES,
                             qoLocalization::Get("Txt_Error_Table_Data") + "\n(" + what + ")",
                             EUtil::COMMONPOPUP_NOTI_TYPE::NONE);
    // Fixed at false so that GameStartPvEInfo can log, show the popup and leave in a single return
    // statement.
    return false;
}

// The scene type and content id of the battle scene of a mode.
std::pair<ST, int32_t> SceneOf(GameMode mode) {
    // The pair goes to Next as it stands. A mode without a case of its own, such as TutorialPvE,
    // enters a BattleZone with content id 0.
    switch (mode) {
        case GameMode::DailyDungeon:
            return {ST::BattleZone, 7};
        case GameMode::WeeklyDungeon:
            return {ST::BattleZone, 8};
        case GameMode::InfinityTower:
            return {ST::FreeBattleZone, 11};
        case GameMode::GuildRaid:
            return {ST::FreeBattleZone, 23};
        case GameMode::GuildBattle:
            return {ST::BattleZone, 105};
        case GameMode::MayHemArena:
            return {ST::FreeBattleZone, 84};
        case GameMode::WorldRaid:
            return {ST::FreeBattleZone, 96};
        default:
            return {ST::BattleZone, 0};
    }
}

// Carried-over unit states: a unit at HP ratio 0 stays out, the others start from their ratios.
void ApplyCarriedOver(std::vector<std::shared_ptr<BattleUnitStartInfo>>& deck,
                      const std::vector<qoDB::BattleUnitStartInfo>& entries, bool enemy) {
    // The index moves on only when a unit stays. With A, B, C and B at ratio 0, B is erased at
    // index 1, C slides into index 1 and is looked at next; a plain ++i would pass over C.
    for (size_t i = 0; i < deck.size();) {
        const auto& unit = deck[i];
        // Matching goes by side and UnitID, and the first fitting entry wins. A null unit matches
        // nothing and stays in the deck.
        auto it = std::find_if(entries.begin(), entries.end(), [&](const qoDB::BattleUnitStartInfo& e) {
            return e.IsEnemy == enemy && unit && e.UnitID == unit->UnitID;
        });
        // A unit the list does not name is kept without extra data.
        if (it == entries.end()) {
            ++i;
            continue;
        }
        // Erasing invalidates the reference held in unit, so the loop continues at once without
        // touching it.
        if (it->HpRatio == 0) {
            deck.erase(deck.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        auto extra = std::make_shared<BattleCommon::BattleUnitStartExtraInfo>();
        extra->HpRatio = it->HpRatio;
        extra->SkillCountRatio = it->SkillCountRatio;
        unit->Extra = std::move(extra);
        ++i;
    }
}

// An item is exclusive when its table row has a unit condition other than 0; a missing item or row
// counts as not exclusive.
bool IsExclusive(const EquipmentInfo* info) {
    if (!info) return false;
    auto row = EquipmentDataBase::I().GetEquipmentData(info->EquipmentID);
    return row && row->UnitCondition != 0;
}

// The four items a unit wears.
struct Worn {
    // Attack, defence and the two accessories, in that order. A null pointer means the place is
    // empty, and EquipRecord then leaves that equipment record null.
    std::shared_ptr<qoDB::EquipmentItem> a, d, c1, c2;
};

// A unit's start record (its identity already filled) with its equipment reduced to flat bonuses.
std::shared_ptr<BattleUnitStartInfo> EquipRecord(std::shared_ptr<BattleUnitStartInfo> u, const Worn& worn,
                                                 GameMode mode, int32_t aiId) {
    // The work runs in a fixed order: attack and defence items give flat values, these are added
    // to the unit's base stat, and the accessories and option stats are then worked out from that
    // sum.
    const bool rt = qoDB::GameModeRules::IsBMode(mode);
    const auto& a = worn.a;
    const auto& d = worn.d;
    const auto& c1 = worn.c1;
    const auto& c2 = worn.c2;
    auto newEquip = [](const qoDB::EquipmentItem& item) {
        auto e = std::make_shared<EquipmentInfo>();
        e->EquipmentID = item.EquipmentID;
        e->OriginID = item.ID;
        return e;
    };

    // Filled by the body lambda through its captures, so both body calls have to run before prevAP
    // and prevHP are computed.
    int32_t totalAp = 0;
    int32_t totalHp = 0;
    auto body = [&](const std::shared_ptr<qoDB::EquipmentItem>& item,
                    BattleCommon::EquipmentType type) -> std::shared_ptr<EquipmentInfo> {
        if (!item) return nullptr;
        auto e = newEquip(*item);
        // Modes that IsBMode accepts also carry attack speed, critical and evasion values; in the
        // other modes the record gets its equipment type instead.
        if (rt) {
            const qoDB::StatInfoRT st = qoDB::EquipStatRT::GetEquipItemStatFromEquipItemRT(item.get());
            // The item's stat is scaled by 0.01 and rounded down before it is summed: 12345 gives
            // 123.45 and so adds 123.
            e->PlusAP = UnitStat::FloorToInt(st.ap * 0.01f);
            e->PlusHP = UnitStat::FloorToInt(st.hp * 0.01f);
            e->PlusAtkSpd = st.atkSpd;
            e->PlusCriRate = st.criRate;
            e->PlusCriDam = st.criDam;
            e->PlusEvasion = st.evasion;
        } else {
            e->EquipmentType = type;
            const qoDB::StatInfo st = UnitStat::GetEquipItemStatFromEquipItem(item.get());
            e->PlusAP = UnitStat::FloorToInt(st.ap * 0.01f);
            e->PlusHP = UnitStat::FloorToInt(st.hp * 0.01f);
        }
        // Adds the rounded values, so the totals match exactly what the two equipment records
        // carry.
        totalAp = base::WrapAdd(totalAp, e->PlusAP);
        totalHp = base::WrapAdd(totalHp, e->PlusHP);
        return e;
    };
    u->AttackEquip = body(a, BattleCommon::EquipmentType::Attack);
    u->DefenceEquip = body(d, BattleCommon::EquipmentType::Defence);

    // Looked up by the unit's id, monster flag, level and grade, which the caller must have filled
    // in. The turn battle's lookup gets multipliers of 1, so modAp and modHp are not part of this
    // stat.
    const std::optional<qoDB::StatInfo> baseStat =
        rt ? UnitStat::GetStatValueRT(u->UnitID, u->IsMonster, u->Level, u->Grade, aiId)
           : UnitStat::GetStatValue(u->UnitID, u->IsMonster, u->Level, u->Grade, aiId, 1.0f, 1.0f);
    // With 120 from the attack item, 30 from the defence item and a base of 1000, prevAP is 1150.
    // When no base stat is found, only the equipment's 150 remains.
    const float prevAP = static_cast<float>(totalAp) + (baseStat ? baseStat->ap : 0.0f);
    const float prevHP = static_cast<float>(totalHp) + (baseStat ? baseStat->hp : 0.0f);

    auto accessory = [&](const std::shared_ptr<qoDB::EquipmentItem>& item) -> std::shared_ptr<EquipmentInfo> {
        if (!item) return nullptr;
        auto e = newEquip(*item);
        // Both accessories are computed from the same prevAP and prevHP. Their own bonuses are not
        // added to it, so the first does not raise the second.
        const qoDB::StatInfo r = UnitStat::GetEquipItemStatAcceRate(item.get(), rt, prevAP, prevHP);
        e->PlusAP = Trunc(r.ap);
        e->PlusHP = Trunc(r.hp);
        return e;
    };
    u->Acce1Equip = accessory(c1);
    u->Acce2Equip = accessory(c2);

    // Pairs each worn item with the record made from it, for the option stats below; an empty
    // place gives two null pointers and is passed over.
    const std::pair<const qoDB::EquipmentItem*, EquipmentInfo*> items[] = {
        {a.get(), u->AttackEquip.get()},
        {d.get(), u->DefenceEquip.get()},
        {c1.get(), u->Acce1Equip.get()},
        {c2.get(), u->Acce2Equip.get()},
    };
    for (const auto& [item, e] : items) {
        if (!item || !e) continue;
        // Options come last because they need the finished prevAP and prevHP. The four items share
        // these values, so one item's options do not feed into another's.
        qoDB::EquipStatRT::AddOptionStats(*item, rt, prevAP, prevHP, *e);
    }

    // The exclusive pair: weapon and armour in the turn battle, the two accessories otherwise.
    const EquipmentInfo* first = rt ? u->Acce1Equip.get() : u->AttackEquip.get();
    const EquipmentInfo* second = rt ? u->Acce2Equip.get() : u->DefenceEquip.get();
    // Both places must be filled and both items exclusive; a single exclusive item gives no set
    // bonus.
    if (first && second && IsExclusive(first) && IsExclusive(second)) {
        auto row = EquipmentDataBase::I().GetEquipmentData(first->EquipmentID);
        // The set is found through the first item's row. If that row or the set row is missing,
        // the gap is logged and the unit enters the battle without the bonus.
        auto set = row ? EquipmentDataBase::I().GetEquipmentSetSkillData(row->SetSkillInfoID) : std::nullopt;
        if (set)
            u->ExclusiveEquipStat =
                std::make_shared<BattleCommon::ExclusiveEquipStatInfo>(set->AP, set->HP, set->SetSkillID);
        else
            Debug::LogError("AddBattleUnits: no set skill row for equipment " + std::to_string(first->EquipmentID));
    }
    return u;
}

// One owned unit's start record.
std::shared_ptr<BattleUnitStartInfo> UnitRecord(const qoDB::UnitPosSlot& slot, const qoDB::Unitinfo& unit,
                                                bool isFair, GameMode mode, int32_t aiId) {
    using ET = EUtil::EquipmentType;
    // Position comes from the deck slot and everything else from the owned unit, so a unit moved
    // in the deck needs no change to its own record.
    auto u = std::make_shared<BattleUnitStartInfo>();
    u->IsFair = isFair;
    u->Pos = slot.Pos;
    u->UnitID = unit.UnitID;
    u->CostumeID = unit.costumeID;
    u->Grade = unit.Grade;
    u->Level = unit.SyncLevel();
    u->IsMonster = false;
    u->modAp = 1;
    u->modHp = 1;
    // Called last because EquipRecord reads the id, level, grade and monster flag set above to
    // find the base stat.
    return EquipRecord(std::move(u),
                       {unit.GetMyEquipmentItem(ET::Attack), unit.GetMyEquipmentItem(ET::Defense),
                        unit.GetMyEquipmentItem(ET::Accessory1), unit.GetMyEquipmentItem(ET::Accessory2)},
                       mode, aiId);
}

// The enemy camp a guild war attack goes to, when the field holds it with its defence deck.
std::shared_ptr<qoDB::TC_GuildBattleCampBase> WarAttackCamp() {
    // A defender id below 1 means that no attack target is set, and the search is not started.
    const int64_t defender = GuildWarRequests::State().AttackUserID;
    const auto& camps = qoDB::GuildBattleFieldInfos::enemyGuildCamps();
    if (defender < 1 || !camps) return nullptr;
    for (const auto& [id, entry] : *camps) {
        // A returned entry is sure to have a user, a camp and a deck with units, which lets the
        // battle entry dereference them without testing again. A camp with an empty deck is passed
        // over and the search goes on.
        if (!entry || !entry->user || entry->user->userId != defender || !entry->camp) continue;
        const auto& deck = entry->camp->campDeck;
        if (deck && deck->deck && !deck->deck->Units.empty()) return entry;
    }
    // Null is an ordinary result: the battle entry then goes on to its other sources for the enemy
    // side.
    return nullptr;
}

}  // namespace

// Copies the saved spells into plain records and lets SetAiSkillSet build the cards, the same way
// for arena opponents, daily decks and guild war camps.
void StageManager::SetEnemyBattleUserSkills(
    const std::vector<std::shared_ptr<qoDB::BattleUserSkill>>& userSkills,
    std::vector<std::shared_ptr<BattleCommon::BattleSkillCardStartInfo>>& skillDecks) {
    std::vector<BattleCommon::BattleUserSkill> skills;
    // The braces fill the record by position, so this order must follow the order in which
    // BattleCommon::BattleUserSkill declares its fields. Null spells are dropped.
    for (const auto& sk : userSkills)
        if (sk) skills.push_back({sk->skillId, sk->pos, sk->grade, sk->level, sk->engrave});
    BattleCommon::SetAiSkillSet(skills, skillDecks);
}

// Builds the enemy's start records through the same EquipRecord as the player's units, so
// equipment counts alike on both sides. Records are appended to unitDecks; what it already holds
// stays.
void StageManager::SetEnemyBattleUserUnits(const qoDB::BattleUnitList& userUnits,
                                           std::vector<std::shared_ptr<BattleUnitStartInfo>>& unitDecks,
                                           GameMode mode, int32_t aiId, bool isMonster, float modAp, float modHp) {
    using ET = EUtil::EquipmentType;
    for (const auto& uu : userUnits) {
        if (!uu) continue;
        auto u = std::make_shared<BattleUnitStartInfo>();
        const auto& s = uu->unitSlots;
        u->Pos = s.Pos;
        u->UnitID = s.ID;
        u->CostumeID = uu->Costume;
        u->Grade = s.Grade;
        u->Level = s.ShowLevel();
        u->IsMonster = isMonster;
        // The multipliers are only stored on the record. EquipRecord does not use them when it
        // works out the equipment bonuses.
        u->modAp = modAp;
        u->modHp = modHp;
        Worn worn;
        // The items come as a loose list and are sorted into places by type. If two share a type
        // the later one wins, and other types are ignored.
        for (const auto& item : uu->equipItems) {
            if (!item) continue;
            switch (item->EquipmentType()) {
                case ET::Attack: worn.a = item; break;
                case ET::Defense: worn.d = item; break;
                case ET::Accessory1: worn.c1 = item; break;
                case ET::Accessory2: worn.c2 = item; break;
                default: break;
            }
        }
        unitDecks.push_back(EquipRecord(std::move(u), worn, mode, aiId));
    }
}

// Announces a saved deck. OtherStory decks are not announced, and without a manager or a socket
// the call quietly does nothing.
void StageManager::SendBattlePreview(const qoDB::UserDeckSlot& mySlot) {
    if (mySlot.Mode == EUtil::BattleSlotMode::OtherStory) return;
    if (!Managers::IsInstance()) return;
    if (SocketManager* socket = Managers::I()->SocketMgr()) BattleContent::SendBattlePreview(*socket, mySlot);
}

// For battles that hold only start records: a deck slot is rebuilt from them and sent through the
// overload above. Only the three modes in the switch are announced.
void StageManager::SendBattlePreview(GameMode mode, const std::vector<std::shared_ptr<BattleUnitStartInfo>>& unitDeck,
                                     const std::vector<std::shared_ptr<BattleSkillCardStartInfo>>& skillDeck) {
    if (CFunc::IsRealTimePvp(mode)) return;
    EUtil::BattleSlotMode slotMode;
    switch (mode) {
        case GameMode::RealTimeAsyncPvP:
            slotMode = EUtil::BattleSlotMode::AdvanceArena;
            break;
        case GameMode::FairArenaAsync:
            slotMode = EUtil::BattleSlotMode::FairArena;
            break;
        case GameMode::NoSpellArnea_AI:
            slotMode = EUtil::BattleSlotMode::NoSpellArena;
            break;
        default:
            // Leaving here for other modes also guarantees that slotMode has a value when it is
            // read below.
            return;
    }
    qoDB::UserDeckSlot slot;
    slot.Mode = slotMode;
    for (const auto& u : unitDeck) {
        if (!u) continue;
        auto p = std::make_shared<qoDB::UnitPosSlot>();
        p->UnitID = u->UnitID;
        p->Pos = u->Pos;
        slot.Units.push_back(std::move(p));
    }
    for (const auto& c : skillDeck) {
        if (!c) continue;
        auto p = std::make_shared<qoDB::SkillPosSlot>();
        p->SkillID = c->SkillID;
        // The card's running index stands in for the slot position, since the start record is the
        // only source here.
        p->Pos = c->Index;
        slot.Skills.push_back(std::move(p));
    }
    SendBattlePreview(slot);
}

// Deck order follows the slots, not the owned list. Null entries and slots without a matching
// owned unit are skipped, so the result can be shorter than the deck.
void StageManager::AddBattleUnits(const std::vector<std::shared_ptr<qoDB::UnitPosSlot>>& slots,
                                  const std::vector<std::shared_ptr<qoDB::Unitinfo>>& owned,
                                  std::vector<std::shared_ptr<BattleUnitStartInfo>>& out, bool isFair,
                                  GameMode mode, int32_t aiId) {
    for (const auto& slot : slots) {
        if (!slot) continue;
        for (const auto& unit : owned)
            if (unit && unit->UnitID == slot->UnitID) out.push_back(UnitRecord(*slot, *unit, isFair, mode, aiId));
    }
}

void StageManager::AddBattleSkills(const std::vector<std::shared_ptr<qoDB::SkillPosSlot>>& slots,
                                   const std::vector<std::shared_ptr<qoDB::Skill>>& owned,
                                   std::vector<std::shared_ptr<BattleSkillCardStartInfo>>& out, bool isFair) {
    // Counts the cards made, not the slots read. Of three slots whose second spell is not owned,
    // the first and third get index 1 and 2, with no gap.
    int32_t index = 1;
    for (const auto& slot : slots) {
        if (!slot) continue;
        for (const auto& spell : owned) {
            if (!spell || spell->SkillID != slot->SkillID) continue;
            auto card = std::make_shared<BattleSkillCardStartInfo>();
            card->SkillID = spell->SkillID;
            card->Level = spell->Level;
            card->Grade = spell->Grade;
            card->Index = index++;
            card->IsFair = isFair;
            out.push_back(std::move(card));
        }
    }
}

namespace {
// The two fair arenas of the stored battle record take the fair copies.
bool FairBattleStored() {
    // This reads the stored descriptor, not an argument, so the two overloads below see a fair
    // battle only once its descriptor is in the player state. Without one the mode counts as None.
    const qoTables* t = RPro::LT();
    const GameMode mode = t && t->BattleBeginInfo ? t->BattleBeginInfo->GameMode : GameMode::None;
    return mode == GameMode::FairArena || mode == GameMode::FairArenaAsync;
}
}  // namespace

// The counterpart for BattleUnit records: it makes battle copies of the owned units, while the
// overload above reduces each unit to a start record.
void StageManager::AddBattleUnits(const std::vector<std::shared_ptr<qoDB::UnitPosSlot>>& slots,
                                  const std::vector<std::shared_ptr<qoDB::Unitinfo>>& owned, int32_t team,
                                  std::vector<std::shared_ptr<qoDB::BattleUnit>>& out) {
    const bool fair = FairBattleStored();
    for (const auto& slot : slots) {
        if (!slot) continue;
        for (const auto& unit : owned) {
            if (!unit || unit->UnitID != slot->UnitID) continue;
            // The battle's object id goes on a copy: the owned record's ObjectID is the server's
            // id of the unit, which every later request about it names.
            auto info = std::make_shared<qoDB::Unitinfo>(*unit);
            // Applied to the copy, so the fair values never reach the player's owned unit.
            if (fair) info->SetFairInfo();
            // Each copy takes the next number from the shared seed, so no two units of a battle
            // get the same object id through this counter, even when both teams hold the same
            // UnitID.
            info->ObjectID = UnitObjectSeed++;
            info->pOwnerID = info->OwnerID;
            info->pUnitID = info->UnitID;
            auto entry = std::make_shared<qoDB::BattleUnit>();
            entry->TeamIndex = team;
            entry->Pos = slot->Pos;
            entry->info = std::move(info);
            out.push_back(std::move(entry));
        }
    }
}

void StageManager::AddBattleSkills(const std::vector<std::shared_ptr<qoDB::Slot>>& slots,
                                   const std::vector<std::shared_ptr<qoDB::Skill>>& owned, int32_t team,
                                   std::vector<std::shared_ptr<qoDB::BattleSkill>>& out) {
    // Read once before the loop, so the spells of one call are either all fair copies or all
    // shared records.
    const bool fair = FairBattleStored();
    for (const auto& slot : slots) {
        if (!slot) continue;
        for (const auto& spell : owned) {
            if (!spell || spell->SkillID != slot->ItemID) continue;
            auto entry = std::make_shared<qoDB::BattleSkill>();
            entry->TeamIndex = team;
            entry->Pos = slot->Pos;
            if (fair) {
                // SetFair changes the spell, so it needs a copy of its own. Outside the fair
                // arenas the entry shares the owned record, and a change made through it would
                // reach the player's spell.
                entry->info = std::make_shared<qoDB::Skill>(*spell);
                entry->info->SetFair();
            } else {
                entry->info = spell;
            }
            out.push_back(std::move(entry));
        }
    }
}

void StageManager::AddBattleLeader(const qoDB::Slot& slot, const std::vector<std::shared_ptr<qoDB::Leader>>& owned,
                                   std::vector<std::shared_ptr<qoDB::BattleLeader>>& out, int32_t team) {
    for (const auto& leader : owned) {
        // The slot names the leader by object id, not by LeaderID. The first match is added and
        // the search ends, so a call adds one leader at most; without a match the list stays as it
        // was.
        if (!leader || leader->ObjectID != slot.ItemID) continue;
        auto entry = std::make_shared<qoDB::BattleLeader>();
        entry->TeamIndex = team;
        entry->info = leader;
        out.push_back(std::move(entry));
        return;
    }
}

void StageManager::SetUserModeLeader(qoDB::Leader& leader) {
    const TovGameOption* opt = SceneUI::GetGameOpt();
    const qoTables* t = RPro::LT();
    if (!opt || !t) return;
    // The passed leader is changed only when the player owns the one chosen in the game options;
    // otherwise it keeps its values.
    for (const auto& own : t->Leaders) {
        if (!own || own->LeaderID != opt->LeaderID) continue;
        leader.DeckIndex = 201;
        leader.LeaderID = own->LeaderID;
        leader.Grade = own->Grade;
        leader.ObjectID = opt->LeaderID;
    }
}

// The shortest entry: own AI id 0 means that the player's saved deck is used, and the player id
// and both sides' common info are filled in here.
bool StageManager::GameStartPvEInfo(GameMode mode, int32_t pveAiId, int32_t MyTeamIndex,
                                    const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                                    const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo) {
    return GameStartPvEInfo(mode, 0, pveAiId, MyTeamIndex, mySlot, extraBattleInfo, CFunc::PlayerObjectID(),
                            GetMyBattleUserCommon(), GetEnemyBattleUserCommon(pveAiId));
}

// For battles where the own side may be an AI team: a myPveID of 1 or more takes the place of the
// saved deck.
bool StageManager::GameStartPvEInfo(GameMode mode, int32_t myPveID, int32_t enemyPveAiId, int32_t MyTeamIndex,
                                    const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                                    const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo) {
    return GameStartPvEInfo(mode, myPveID, enemyPveAiId, MyTeamIndex, mySlot, extraBattleInfo,
                            CFunc::PlayerObjectID(), GetMyBattleUserCommon(), GetEnemyBattleUserCommon(enemyPveAiId));
}

// Starts what the formation screen has put together, with the player as the first team and no AI
// team on the own side.
bool StageManager::GameStartPvEInfo(const qoDB::FormationInfo& formationInfo) {
    return GameStartPvEInfo(formationInfo.Mode, 0, formationInfo.EnemyAiId, 1, formationInfo.Slot,
                            formationInfo.Extra);
}

// The other overloads end here. It first reads the table rows and may refuse, then announces the
// deck, builds both sides, stores the descriptor and changes the scene. True means that the scene
// change was requested.
bool StageManager::GameStartPvEInfo(GameMode mode, int32_t myPveID, int32_t enemyPveAiId, int32_t MyTeamIndex,
                                    const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                                    const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo,
                                    int64_t myUserID, const BattleUserCommonInfo& my,
                                    const BattleUserCommonInfo& enemy) {
    qoTables* tables = RPro::LT();
    if (!tables) return EntryError("no player state");
    // The deck may be missing only when an AI team plays the own side; mySlot is dereferenced
    // below just in the other case.
    if (!mySlot && myPveID < 1) return EntryError("no deck");

    // ---- every row first ----
    int32_t aiRowId = enemyPveAiId;
    // A daily run finds its enemy through the dungeon's id and current stage. The row's AI id
    // replaces only aiRowId; enemyPveAiId keeps the caller's value, and both are used further
    // down.
    if (mode == GameMode::DailyDungeon) {
        const auto& daily = extraBattleInfo ? extraBattleInfo->DailyDungeonInfo : nullptr;
        if (!daily) return EntryError("the daily dungeon has no dungeon information");
        const int32_t seq = daily->GetCurrentSeq();
        auto row = BattleDataBase::I().GetDailyDungeonData(daily->ID, seq);
        if (!row)
            return EntryError("no daily dungeon row " + std::to_string(daily->ID) + "/" + std::to_string(seq));
        aiRowId = row->AiMonsterID;
    }
    const std::optional<AIMonsterData> aiRow = MonsterDataBase::I().GetAIUnitData(aiRowId);
    // A missing row is an error only when the caller named an AI team. With an id below 1 the
    // entry goes on without a row and takes the default scene; the world raid is refused below.
    if (!aiRow && enemyPveAiId >= 1) return EntryError("no AI team row " + std::to_string(aiRowId));
    std::optional<AiExpandRuleData> expand;
    // A rule id of 0 or less means that the team has no expand rule, and the default battle rules
    // stay in force.
    if (aiRow && aiRow->ExpandRuleID > 0) {
        expand = MonsterDataBase::I().GetAIExpandRuleData(aiRow->ExpandRuleID);
        if (!expand) return EntryError("no expand rule row " + std::to_string(aiRow->ExpandRuleID));
    }
    // Only the row's existence matters here. The team itself is built later from the id, when the
    // preview may already be out.
    if (myPveID >= 1 && !MonsterDataBase::I().GetAIUnitData(myPveID))
        return EntryError("no AI team row " + std::to_string(myPveID) + " for the own side");
    // This check lets the field choice below read WorldRaidData without testing it again.
    if (mode == GameMode::WorldRaid && !(extraBattleInfo && extraBattleInfo->WorldRaidData))
        return EntryError("the world raid has no season record");
    if (mode == GameMode::WorldRaid && !aiRow) return EntryError("no AI team row " + std::to_string(aiRowId));
    // The world raid fights on its phase's field whatever its row names.
    if (aiRow && mode != GameMode::WorldRaid && GetBattleMap(aiRow->sceneName).empty())
        return EntryError("the AI team row " + std::to_string(aiRowId) + " names no battle scene (\"" +
                          aiRow->sceneName + "\")");

    // ---- the preview, then the descriptor ----
    if (mode != GameMode::TutorialPvE && mySlot) SendBattlePreview(*mySlot);

    auto begin = std::make_shared<qoDB::BattleBeginInfo>();
    begin->GameMode = mode;
    auto start = std::make_shared<BattleCommon::GameStartInfo>();
    // Takes the caller's id, not aiRowId: a daily run started with id 0 keeps 0 here although its
    // enemy row was found.
    start->AiID = enemyPveAiId;
    start->GameMode = mode;
    // Defaults for a battle without an expand rule. The rule's row below replaces the phase count,
    // the buff block and the action limit, but not the sudden death flag.
    start->RuleInfo.EndPhase = 3;
    start->RuleInfo.SuddenDeathRule = true;
    start->RuleInfo.BuffBlockIndex = BattleCommon::BuffBlockIndex::Use_Random;
    start->RuleInfo.MaxActionCount = 0;

    auto scene = std::make_shared<qoDB::SceneLoadingInfo>();
    if (aiRow) {
        if (expand) {
            // A 0 in the table is turned into NoUse, and other values are cast as they are. A rule
            // with 0 therefore switches the buff block off, while a team without a rule keeps
            // Use_Random.
            start->RuleInfo.BuffBlockIndex = expand->BuffBlockIndex == 0
                                                 ? BattleCommon::BuffBlockIndex::NoUse
                                                 : static_cast<BattleCommon::BuffBlockIndex>(expand->BuffBlockIndex);
            start->RuleInfo.EndPhase = expand->EndPhaseRule;
            start->RuleInfo.MaxActionCount = expand->MaxActionCount;
        }
        scene->sceneName = aiRow->sceneName;
        // Only the map name is put into lower case; the scene key goes on exactly as the row has
        // it, since GetBattleMap was already asked with that spelling.
        scene->mapName = Lower(aiRow->mapName);
        scene->cameraOption = aiRow->cameraOption;
        scene->Bgm = BgmIndex(aiRow->soundResource);
    } else {
        // Without an AI row the forest field is the starting point, and the switch then picks a
        // scene key by mode. The guild battle also replaces the map and the music.
        scene->mapName = "forest";
        scene->Bgm = CM_SOUND::BGM_Ingame_Forest;
        scene->cameraOption = 0;
        switch (mode) {
            case GameMode::AsyncPvpAttack:
            case GameMode::InfinityTower:
            case GameMode::MayHemArena:
            case GameMode::AsyncPvpDefence:
                scene->sceneName = "b";
                break;
            case GameMode::GuildRaid:
                scene->sceneName = "raid";
                break;
            case GameMode::GuildBattle:
                scene->sceneName = "a";
                scene->mapName = "guildwar";
                scene->Bgm = CM_SOUND::Bgm_VFXR_GuildWar_Field;
                break;
            case GameMode::WorldRaid:
                scene->sceneName = "c";
                break;
            default:
                scene->sceneName = "a";
                break;
        }
    }

    // Runs after the row's values are in, so that it overrides the scene and the map. The camera
    // option and the music still come from the row.
    if (mode == GameMode::WorldRaid) {
        // The boss fights on the field of its phase: stage 1 is the day.
        scene->sceneName = "c";
        scene->mapName = extraBattleInfo->WorldRaidData->stageId == 1 ? "worldboss_dovodi" : "worldboss_night";
    }

    auto own = std::make_shared<BattleUserStartInfo>();
    own->UserID = myUserID;
    // Index 1 makes the player the first team and any other value the second. The enemy takes the
    // opposite below, so with 2 the player is second and the enemy first.
    own->TeamIndex = MyTeamIndex == 1 ? TeamIndex::First : TeamIndex::Second;
    own->BattleArea = BattleCommon::BattleArea::My;
    own->CommonInfo = my;
    TakeTutorialTurnPoints(Tutorial::CFuncTutorial::MyTurnSp, *own);
    // One of two sources fills the own deck: the saved slots matched against the owned units and
    // spells, or the AI team of myPveID.
    if (myPveID < 1) {
        const bool isFair = mode == GameMode::FairArena || mode == GameMode::FairArenaAsync;
        AddBattleUnits(mySlot->Units, tables->Units, own->UnitDeck, isFair, mode, myPveID);
        AddBattleSkills(mySlot->Skills, tables->HeroSkills, own->SkillDeck, isFair);
    } else {
        qoDB::EnemyTeam::StageInfoConvertAiUserSlot(myPveID, &own->UnitDeck, &own->SkillDeck, true, mode);
    }

    auto foe = std::make_shared<BattleUserStartInfo>();
    // The computer has no account of its own, so its id is derived from the player's to keep the
    // two sides apart: 500 gives 501.
    foe->UserID = myUserID + 1;
    foe->TeamIndex = own->TeamIndex == TeamIndex::First ? TeamIndex::Second : TeamIndex::First;
    foe->BattleArea = BattleCommon::BattleArea::Enemy;
    foe->CommonInfo = enemy;
    // Without an AI row the flag keeps its default.
    if (aiRow) foe->IsBoss = aiRow->IsBoss;
    TakeTutorialTurnPoints(Tutorial::CFuncTutorial::EnemyTurnSp, *foe);
    // A daily run that carries its enemy deck fights that deck, at its multipliers and under the
    // stage's title: the team whose power the formation showed.
    const auto& dailyRun = mode == GameMode::DailyDungeon && extraBattleInfo ? extraBattleInfo->DailyDungeonInfo : nullptr;
    // A deck without units counts as no deck, so the run falls back to the AI team below instead
    // of facing an empty side.
    const auto dailyDeck = dailyRun && dailyRun->EnemyDeck && !dailyRun->EnemyDeck->Units.empty() ? dailyRun->EnemyDeck
                                                                                                    : nullptr;
    // The first source that fits fills the enemy side: the daily deck, the guild war camp, the
    // caller's AI team, then the daily row's team. The order matters, because a daily run with its
    // own deck may also come with an AI id.
    if (dailyDeck) {
        qoDB::BattleUnitList units;
        for (const auto& u : dailyDeck->Units) {
            if (!u) continue;
            auto unit = std::make_shared<qoDB::BattleUserUnit>();
            unit->SetUnitInfo(*u);
            units.push_back(std::move(unit));
        }
        // Daily enemies count as monsters and use the deck's own multipliers; the guild war
        // defenders below are neither.
        SetEnemyBattleUserUnits(units, foe->UnitDeck, mode, 0, true, dailyDeck->ModAp, dailyDeck->ModHp);
        std::vector<std::shared_ptr<qoDB::BattleUserSkill>> skills;
        for (const auto& sk : dailyDeck->Skills) skills.push_back(std::make_shared<qoDB::BattleUserSkill>(sk));
        SetEnemyBattleUserSkills(skills, foe->SkillDeck);
        // Replaces the name that came with the enemy's common info, so it must follow that
        // assignment.
        foe->CommonInfo.NickName = qoLocalization::Format("Txt_Daily_Dungeon_Stage_Title", dailyRun->GetCurrentSeq());
    } else if (const auto warCamp = mode == GameMode::GuildBattle ? WarAttackCamp() : nullptr) {
        // A guild war attack fights the camp's defence deck, its units at the hit points the camp
        // reports left.
        // The defenders are another player's units, not monsters, at their plain strength.
        const auto& deck = *warCamp->camp->campDeck->deck;
        SetEnemyBattleUserUnits(deck.Units, foe->UnitDeck, mode, 0, false, 1, 1);
        if (warCamp->user) foe->CommonInfo.NickName = warCamp->user->name;
        SetEnemyBattleUserSkills(deck.Skills, foe->SkillDeck);
        // Needs the finished unit deck, since it matches by UnitID and takes out the defenders
        // whose ratio is 0.
        ApplyCarriedOver(foe->UnitDeck, warCamp->camp->GetBattleUnitStartInfos(), true);
    } else if (enemyPveAiId >= 1) {
        qoDB::EnemyTeam::StageInfoConvertSlot(enemyPveAiId, &foe->UnitDeck, &foe->SkillDeck, true, mode);
    } else if (mode == GameMode::DailyDungeon && aiRow) {
        // The daily stage's row names its enemy team; the run's carried-over states apply below.
        qoDB::EnemyTeam::StageInfoConvertSlot(aiRowId, &foe->UnitDeck, &foe->SkillDeck, true, mode);
    } else if (mode == GameMode::DailyDungeon || mode == GameMode::GuildBattle) {
        // The enemy decks of these modes come with their extra parameters (the dungeon's and the
        // guild camp's replies), read by their own entries; without them the side stays empty.
        Debug::Log("GameStartPvEInfo: the enemy of mode " + std::to_string(static_cast<int32_t>(mode)) +
                       " comes from the battle's own start data",
                   DLogType::Log);
    }

    // Applied after both decks are complete, as fallen units are removed from them. It also
    // follows the camp's states, so for a unit named in both lists this ratio is the one that
    // stays.
    if (extraBattleInfo && extraBattleInfo->UnitStartInfos && mode != GameMode::WorldRaid) {
        ApplyCarriedOver(own->UnitDeck, *extraBattleInfo->UnitStartInfos, false);
        ApplyCarriedOver(foe->UnitDeck, *extraBattleInfo->UnitStartInfos, true);
    }

    // The player's side comes first even when it plays as the second team; the side's own
    // TeamIndex tells the teams apart, not the place in this list.
    start->UserInfo = {own, foe};
    begin->GameStartInfo = start;
    begin->ExtraBattleInfo = extraBattleInfo;
    begin->MyTeamIndex = own->TeamIndex;
    begin->IsTutorial = TutorialRuns();

    // Relics exist only in the world raid and only once their table is loaded; otherwise the list
    // stays empty.
    const auto relics = mode == GameMode::WorldRaid && RelicDataBase::HasInstance()
                            ? RelicDataBase::I().RelicInfoDatas()
                            : nullptr;
    if (relics)
        for (const auto& row : *relics) {
            // Each row of the relic table goes to the player's side at the same fixed level and
            // grade, whatever the player owns. The enemy gets none.
            BattleCommon::BattleRelicStartInfo relic;
            relic.Level = 1;
            relic.Grade = 1;
            relic.Engrave = 0;
            relic.Data = row;
            own->RelicList.push_back(std::move(relic));
        }

    tables->BattleBeginInfo = nullptr;
    // Stored before the scene change, with both sides filled in; the fair test and the battle end
    // code read the battle's mode from here.
    tables->BattleBeginInfo = begin;
    sceneInfo = scene;

    if (mode == GameMode::InfinityTower)
        if (const auto& h = SocketRequestHooks::Get().analytics) h("af_OrdealsTower", {});
    const auto [type, contentId] = SceneOf(mode);
    // The row's scene key was tested before the preview, but the keys set by mode were not, so the
    // final one is looked up again. A failure here changes no scene, though the descriptor and the
    // loading info are already stored.
    const std::string_view sceneName = GetBattleMap(scene->sceneName);
    if (sceneName.empty()) {
        Debug::LogError("GameStartPvEInfo: the scene key \"" + scene->sceneName + "\" names no battle scene");
        return false;
    }
    Next(type, sceneName, contentId);
    return true;
}

bool StageManager::GameStartWorldRaidBattleInfo(int32_t enemyPveAiId, const std::shared_ptr<qoDB::UserDeckSlot>& mySlot,
                                               const std::shared_ptr<qoDB::ExtraBattleInfo>& extraBattleInfo) {
    // The raid is fought as the first team with the player's own deck. The season record must be
    // in extraBattleInfo, or the entry is refused.
    return GameStartPvEInfo(GameMode::WorldRaid, 0, enemyPveAiId, 1, mySlot, extraBattleInfo);
}
