/*
 * Creates the player's state, replaces it as a whole on InitMyData, and answers lookups by
 * scanning its lists. Results are mostly shared pointers to the stored records, so a change made
 * through one changes the state itself. An equipment reply passes through two steps: ReadEquipList
 * parses it without touching the state, then ApplyEquipList files the entries, asking IsUnitEquip
 * which equipment is worn. UnitEquipItems therefore has to be current before the second step.
 * Decks are kept per mode in Decks, and the deck questions all walk that store.
 */
#include "state/qoTables.h"

#include <algorithm>

#include "base/CSharpMath.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "enums/UnitEnums.h"
#include "data/SkillCommonData.h"
#include "diagnostics/Debug.h"
#include "state/BattleBeginInfo.h"
#include "state/BattleStartRecords.h"
#include "state/EquipmentItem.h"
#include "state/GuildRecords.h"
#include "state/ItemInfo.h"
#include "state/RaidRankingRecords.h"
#include "state/RPro.h"
#include "state/Skill.h"
#include "state/Unitinfo.h"
#include "state/User.h"
#include "state/UserContractAttendanceInfo.h"
#include "state/UserDeckSlot.h"

using namespace qoDB;
using namespace qoDB::RecordFields;

// Pointers neither made here nor given a value in the header, such as GuildBattle and
// BattleBeginInfo, start null, so their readers must test them.
qoTables::qoTables()
    : Userinfo(std::make_shared<User>()),
      Temp_CollectionSlots(std::make_shared<UserUnitDeckSlotInfo>()),
      BattleGameInfo(std::make_shared<StartStageInfo>()),
      MyGuild(std::make_shared<Guild>()),
      HistoryYesterdayGuild(std::make_shared<GuildAttendanceHistory>()),
      HistoryTodayGuild(std::make_shared<GuildAttendanceHistory>()),
      TempGuild(std::make_shared<Guild>()),
      // A raid record without data from the start: the lobby reply's raid state has a home before
      // the first world-raid info reply (the lobby's raid button and its timer read it).
      WorldRaid(std::make_shared<WorldRaidInfo>(nullptr)) {}

// ---- MyData and the owner -----------------------------------------------------------------------------

void MyData::NewData() {
    LT = std::make_shared<qoTables>();
}

namespace {
// A function-local static exists from the first call, whatever order other statics start in.
// Returning the pointer by reference lets ins fill it and ResetForTests empty it.
std::unique_ptr<qoDB::mgr>& Owner() {
    static std::unique_ptr<qoDB::mgr> owner;
    return owner;
}
}  // namespace

qoDB::mgr& qoDB::mgr::ins() {
    auto& owner = Owner();
    if (!owner) owner = std::make_unique<mgr>();
    return *owner;
}

// Earlier state is dropped by replacing the holder, not by clearing fields. NewData must run
// before m_Init is set, so that the flag never comes on ahead of the tables.
bool qoDB::mgr::InitMyData() {
    Debug::Log("Init MyData Setting", DLogType::Log);
    m_MyData = std::make_shared<MyData>();
    m_MyData->NewData();
    m_Init = true;
    return true;
}

// References obtained from ins before this call must not be used afterwards; the next ins builds a
// new owner.
void qoDB::mgr::ResetForTests() {
    Owner().reset();
}

// ---- contract attendance -------------------------------------------------------------------------------

EUtil::ProcessState qoTables::ContractState() const {
    if (!userContractAttendanceInfos || userContractAttendanceInfos->empty())
        return EUtil::ProcessState::None;
    // The whole list is read before choosing, so Processing followed by Stop still answers Stop.
    bool stopped = false;
    bool running = false;
    for (const auto& info : *userContractAttendanceInfos) {
        if (!info) continue;
        if (info->ProcessState == EUtil::ProcessState::Stop) stopped = true;
        if (info->ProcessState == EUtil::ProcessState::Processing) running = true;
    }
    if (stopped) return EUtil::ProcessState::Stop;
    if (running) return EUtil::ProcessState::Processing;
    return EUtil::ProcessState::None;
}

// ---- owned units, skills and costumes ---------------------------------------------------------------------

qoTables::Ptr<Unitinfo> qoTables::GetUnit(int32_t unitID) const {
    // A record found here is not proof of ownership: ApplyEquipList also adds records that hold
    // only pieces, with IsHave false.
    for (const auto& unit : Units)
        if (unit && unit->UnitID == unitID) return unit;
    return nullptr;
}

void qoTables::ResetUnitAutoEquipSaveBattlePower(int32_t unitId) {
    // There is no early exit, so every record with this id is reset, while GetUnit stops at the
    // first.
    for (const auto& unit : Units)
        if (unit && unit->UnitID == unitId) unit->ResetBattlePower();
}

int32_t qoTables::EquipCostume(int32_t unitID) const {
    auto unit = GetUnit(unitID);
    if (!unit || unit->costumeID == 0) return -1;
    return unit->costumeID;
}

int32_t qoTables::EquipCostumeID(int32_t unitID) const {
    const int32_t costume = EquipCostume(unitID);
    return costume == -1 ? 0 : costume;
}

qoTables::Ptr<CostumeInfo> qoTables::GetCostume(int32_t costumeId) const {
    for (const auto& costume : Costumes)
        if (costume && costume->CostumeId == costumeId) return costume;
    return nullptr;
}

qoTables::Ptr<Skill> qoTables::GetMySkill(int32_t id) const {
    for (const auto& skill : HeroSkills)
        if (skill && skill->SkillID == id) return skill;
    return nullptr;
}

namespace {

// The symbol a skill belongs to: its skill row's UseUnitID (0 when the skill has no model).
int32_t SymbolOf(const Skill& skill) {
    return skill.Data ? skill.Data->Data().UseUnitID : 0;
}

int32_t RarityOf(const Skill& skill) {
    return skill.Data ? static_cast<int32_t>(skill.Data->Data().Rarity) : 0;
}

}  // namespace

qoTables::List<Skill> qoTables::GetMySkills(EUtil::SkillDeckType type) const {
    List<Skill> out;
    for (const auto& skill : HeroSkills)
        if (skill && SymbolOf(*skill) == static_cast<int32_t>(type)) out.push_back(skill);
    return out;
}

qoTables::List<Skill> qoTables::GetMyHaveSkills(EUtil::SkillDeckType type, int32_t count) const {
    List<Skill> out;
    // A level above 0 is what counts as owned here.
    for (const auto& skill : HeroSkills)
        if (skill && skill->Level > 0 && SymbolOf(*skill) == static_cast<int32_t>(type)) out.push_back(skill);
    // The formation's spell order: higher level, higher rarity, lower symbol, lower skill id.
    std::stable_sort(out.begin(), out.end(), [](const Ptr<Skill>& a, const Ptr<Skill>& b) {
        // Each key decides only when the earlier ones tie: level 5 with rarity 1 comes before
        // level 4 with rarity 3. The comparisons must stay strict, as the sort needs two equal
        // skills to order neither way.
        if (a->Level != b->Level) return a->Level > b->Level;
        if (RarityOf(*a) != RarityOf(*b)) return RarityOf(*a) > RarityOf(*b);
        if (SymbolOf(*a) != SymbolOf(*b)) return SymbolOf(*a) < SymbolOf(*b);
        return a->SkillID < b->SkillID;
    });
    // A zero or negative count keeps nothing. The sign is tested before the cast because -1 as
    // size_t would be a huge number and keep everything. Cutting after the sort means that a count
    // of 3 on five skills drops the two lowest.
    const size_t keep = count > 0 ? static_cast<size_t>(count) : 0;
    if (out.size() > keep) out.resize(keep);
    return out;
}

// ---- equipment
// -------------------------------------------------------------------------------------------------

qoTables::Ptr<EquipmentItem> qoTables::GetEquipmentItemFromUniqId(int64_t id) const {
    for (const auto* list : {&InventoryItems, &EquipItems}) {
        // Either list can still be none, before the first equipment update.
        if (!*list) continue;
        for (const auto& item : **list)
            if (item && item->ID == id) return item;
    }
    return nullptr;
}

bool qoTables::IsUnitEquip(int64_t id) const {
    return UnitEquipItems &&
           std::find(UnitEquipItems->begin(), UnitEquipItems->end(), id) != UnitEquipItems->end();
}

// Results gather in a local vector, so an exception midway loses only that vector. A null array
// gives none, which ApplyEquipList ignores, but an empty array gives an empty vector, which makes
// it clear the lists.
std::optional<std::vector<qoTables::EquipListEntry>> qoTables::ReadEquipList(const JsonPtr& items) {
    if (IsAbsent(items)) return std::nullopt;
    std::vector<EquipListEntry> out;
    for (const auto& e : items->list()) {
        if (IsAbsent(e)) continue;
        EquipListEntry entry;
        entry.type = static_cast<EUtil::ItemType>(Int(*e, "type"));
        switch (entry.type) {
            case EUtil::ItemType::EquipItem:
                entry.equipment = EquipmentItem::GetEquipmentItem(e);
                break;
            case EUtil::ItemType::UnitPiece:
            case EUtil::ItemType::SkillPiece: {
                entry.pieceId = Int(*e, "itemId");
                // The cast makes the addition 64-bit: 2,000,000,000 free plus 1,000,000,000 paid
                // is 3,000,000,000, above the int32 maximum of 2,147,483,647, and must be held in
                // full until ClampToInt32 narrows it.
                const int64_t sum = static_cast<int64_t>(Int(*e, "freeAmount")) + Int(*e, "paidAmount");
                entry.pieces = base::ClampToInt32(sum);
                break;
            }
            default:
                entry.item = ItemInfo::GetItemInfo(e);
                break;
        }
        out.push_back(std::move(entry));
    }
    return out;
}

// Equipment and item lists are rebuilt from nothing, but Units and HeroSkills are only updated or
// extended. A unit or skill that the entries do not mention keeps the piece count it had.
void qoTables::ApplyEquipList(const std::optional<std::vector<EquipListEntry>>& entries) {
    if (!entries) return;
    // A list that is still none becomes an empty one, which the dereferences below rely on.
    // TempInventorytItems is emptied too and receives nothing from the entries.
    for (auto* list : {&EquipItems, &InventoryItems, &TempInventorytItems}) {
        if (!*list) list->emplace();
        (*list)->clear();
    }
    if (!ItemInfos) ItemInfos.emplace();
    ItemInfos->clear();
    const int64_t userId = Userinfo ? Userinfo->ObjectID : 0;
    for (const EquipListEntry& entry : *entries) {
        switch (entry.type) {
            case EUtil::ItemType::EquipItem:
                if (!entry.equipment) break;
                (IsUnitEquip(entry.equipment->ID) ? *EquipItems : *InventoryItems).push_back(entry.equipment);
                break;
            case EUtil::ItemType::UnitPiece: {
                if (auto unit = GetUnit(entry.pieceId)) {
                    unit->Piece(entry.pieces);
                    break;
                }
                // Pieces can arrive for a unit without a record. The new record holds them, with
                // the unit id doubling as object id and IsHave false. A later entry for the same
                // id finds it through GetUnit, so no second record is made.
                auto unit = std::make_shared<Unitinfo>();
                unit->UnitID = entry.pieceId;
                unit->ObjectID = entry.pieceId;
                unit->OwnerID = userId;
                unit->IsHave = false;
                unit->Piece(entry.pieces);
                Units.push_back(std::move(unit));
                break;
            }
            case EUtil::ItemType::SkillPiece: {
                if (auto skill = GetMySkill(entry.pieceId)) {
                    // The amount is assigned, not added: entries of 5 and then 3 for one skill
                    // leave 3.
                    skill->Piece = entry.pieces;
                    break;
                }
                auto skill = std::make_shared<Skill>();
                skill->SkillID = entry.pieceId;
                skill->ObjectID = entry.pieceId;
                skill->UserID = userId;
                skill->Piece = entry.pieces;
                HeroSkills.push_back(std::move(skill));
                break;
            }
            default:
                if (entry.item) ItemInfos->push_back(entry.item);
                break;
        }
    }
}

// ---- decks
// -------------------------------------------------------------------------------------------------------

qoTables::Ptr<UserDeckSlot> qoTables::GetDeckSlot(EUtil::BattleSlotMode mode, int32_t slot) const {
    const DeckList* decks = Decks.Find(mode);
    // Two cases end here: the mode was never stored, or AddSlots stored a null list for it.
    if (!decks || !*decks) return nullptr;
    for (const auto& deck : **decks)
        if (deck && deck->Slot == slot) return deck;
    return nullptr;
}

// Adding to a stored list obtained here changes Decks; adding to the empty fallback is lost to the
// state.
qoTables::DeckList qoTables::GetDeckSlots(EUtil::BattleSlotMode mode) const {
    const DeckList* decks = Decks.Find(mode);
    if (decks && *decks) return *decks;
    return std::make_shared<List<UserDeckSlot>>();
}

// The stored list is edited in place, so lists handed out earlier by GetDeckSlots show the change.
// Replacing slot 1 in a list of slots 0, 1, 2 leaves the order 0, 2, 1, so a position in the list
// is not a slot number.
void qoTables::AddSlot(Ptr<UserDeckSlot> deck) {
    if (!deck) return;
    DeckList* decks = Decks.Find(deck->Mode);
    if (!decks || !*decks) {
        Decks.Set(deck->Mode, std::make_shared<List<UserDeckSlot>>(List<UserDeckSlot>{deck}));
        return;
    }
    auto& list = **decks;
    auto same =
        std::find_if(list.begin(), list.end(), [&](const auto& d) { return d && d->Slot == deck->Slot; });
    // Erasing comes first because push_back may reallocate the list and invalidate the iterator.
    if (same != list.end()) list.erase(same);
    list.push_back(std::move(deck));
}

// The mode's previous list is replaced, not merged, and the given one is shared rather than
// copied, so the caller's later edits to it reach the state.
void qoTables::AddSlots(EUtil::BattleSlotMode mode, DeckList decks) {
    Decks.Set(mode, std::move(decks));
}

bool qoTables::ContainSlotUnit(int32_t unitID) const {
    for (const auto& [mode, decks] : Decks) {
        if (!decks) continue;
        for (const auto& deck : *decks) {
            if (!deck) continue;
            for (const auto& u : deck->Units)
                if (u && u->UnitID == unitID) return true;
        }
    }
    return false;
}

bool qoTables::ContainSlotSkill(int32_t skillId) const {
    for (const auto& [mode, decks] : Decks) {
        if (!decks) continue;
        for (const auto& deck : *decks) {
            if (!deck) continue;
            for (const auto& s : deck->Skills)
                if (s && s->SkillID == skillId) return true;
        }
    }
    return false;
}

qoTables::List<UserDeckSlot> qoTables::GetSlotsFromUnit(int32_t unitID) const {
    List<UserDeckSlot> out;
    for (const auto& [mode, decks] : Decks) {
        if (!decks) continue;
        for (const auto& deck : *decks) {
            if (!deck) continue;
            for (const auto& u : deck->Units)
                if (u && u->UnitID == unitID) out.push_back(deck);
        }
    }
    return out;
}

qoTables::List<Unitinfo> qoTables::GetSlotUnit(const UserDeckSlot& deck) const {
    List<Unitinfo> out;
    for (const auto& entry : deck.Units) {
        if (!entry) continue;
        // Skipped entries close the gap: units 10, 20, 30 with no record for 20 give two results,
        // so result indexes need not match the deck's entries.
        if (auto unit = GetUnit(entry->UnitID)) out.push_back(std::move(unit));
    }
    return out;
}

qoTables::List<Unitinfo> qoTables::GetLastSlotUnit() const {
    auto deck = GetDeckSlot(EUtil::BattleSlotMode::MainStory, 0);
    if (!deck) return {};
    return GetSlotUnit(*deck);
}

// A slot names the unit, but the unit's record must also have IsLeader set. If a slot yields no
// such unit, the search goes on to the next slot with the same deck index.
qoTables::Ptr<Unitinfo> qoTables::GetLeader(int32_t index) const {
    for (const auto& slot : Slots) {
        if (!slot || slot->DeckIndex != index || slot->ItemID == 0) continue;
        for (const auto& unit : Units)
            if (unit && unit->IsLeader && unit->UnitID == slot->ItemID) return unit;
    }
    return nullptr;
}

qoTables::Ptr<PvpSlotInfo> qoTables::GetAnotherSlot(EUtil::SlotChangeMode mode) const {
    for (const auto& info : AnotherSlotInfos)
        if (info && info->slotChangeMode == mode) return info;
    return nullptr;
}

// For a known mode only the skill index changes. The unit index is taken from the user's
// LastSlotIndex once, when the record is made, and later calls here do not refresh it.
void qoTables::SetAnotherSlot(EUtil::SlotChangeMode mode, int32_t skill) {
    if (auto info = GetAnotherSlot(mode)) {
        info->SkillSlotIndex = skill;
        return;
    }
    auto info = std::make_shared<PvpSlotInfo>();
    info->slotChangeMode = mode;
    info->SkillSlotIndex = skill;
    info->UnitSlotIndex = Userinfo ? Userinfo->LastSlotIndex() : 0;
    AnotherSlotInfos.push_back(std::move(info));
}
