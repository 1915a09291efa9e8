// The deck records: the player's saved decks (UserDeckSlot with its unit and skill placements),
// the server's deck copy for slot mode 50 and the guild raid (UserUnitDeckSlotInfo), units of a
// shown deck (UnitSlotInfo), what the formation screen is opened for (FormationInfo), the leader
// slots and the remembered slot indexes. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/rules/BattleEnums.h"
#include "enums/BattleClientEnums.h"
#include "enums/UnitEnums.h"
#include "data/BattleMode.h"
#include "data/RecordFields.h"

namespace qoDB {

class UnitPosSlot {
public:
    // "pos" and "unit", both required; none for absent data.
    static std::shared_ptr<UnitPosSlot> GetUnitPosSlot(const JsonPtr& data);
    int32_t Pos = 0;
    int32_t UnitID = 0;
};

class SkillPosSlot {
public:
    // "pos" and "skill", both required; none for absent data.
    static std::shared_ptr<SkillPosSlot> GetSkillPosSlot(const JsonPtr& data);
    int32_t Pos = 0;  // card slot, 1 to CData::SkillMaxCount
    int32_t SkillID = 0;
};

class SkillPosSlot_AddGradeInfo {
public:
    SkillPosSlot_AddGradeInfo(std::shared_ptr<SkillPosSlot> slot, int32_t grade, int32_t level,
                              int32_t engrave)
        : Slot(std::move(slot)), Grade(grade), Level(level), Engrave(engrave) {}
    std::shared_ptr<SkillPosSlot> Slot;
    int32_t Grade = 0;
    int32_t Level = 0;
    int32_t Engrave = 0;
};

class UserUnitDeckSlotInfo;
class ExtraBattleInfo;

// One saved deck of the player.
class UserDeckSlot {
public:
    // A deck object of a reply; none for absent data.
    static std::shared_ptr<UserDeckSlot> GetUserDeckSlot(const JsonPtr& data);

    void ResetPowerPoint() { powerPoint = 0; }
    // A new deck with the same ids, name, symbol and copies of the entries; power 0.
    std::shared_ptr<UserDeckSlot> Copy() const;
    // before's ids and name with this deck's symbol and entries.
    std::shared_ptr<UserDeckSlot> Copy(const UserDeckSlot& before) const;
    // slotInfo's ids, symbol and entries with this deck's name.
    std::shared_ptr<UserDeckSlot> Copy(const UserUnitDeckSlotInfo& slotInfo) const;
    // The cached power, computed while it is 0 (a power of 0 is computed on every call).
    int32_t GetPowerPoint(BattleMode battleMode);
    bool ContainSkillPos(int32_t pos) const;
    // The lowest free card slot from 1 to CData::SkillMaxCount, or -1.
    int32_t GetEmptySkillSlotPos() const;
    bool IsSameData(const UserDeckSlot& other) const { return ID == other.ID; }

    int32_t ID = 0;
    EUtil::BattleSlotMode Mode = EUtil::BattleSlotMode::Common;
    int32_t Slot = 0;
    std::string Name;
    EUtil::SkillDeckType Symbol = EUtil::SkillDeckType::None;
    std::vector<std::shared_ptr<UnitPosSlot>> Units;
    std::vector<std::shared_ptr<SkillPosSlot>> Skills;
    int32_t powerPoint = 0;
};

// A deck as the server keeps it for the guild raid and for slot mode 50.
class UserUnitDeckSlotInfo {
public:
    // Reads the deck into this record; "units" and "skills" required. A "skillSymbolId" that is
    // absent or 0 takes the user's last used symbol.
    void SetUserUnitDeck(const SocketJSONObject& data);

    int32_t id = 0;
    int32_t mode = 0;
    int32_t slot = 0;
    int32_t lastUse = 0;
    int32_t skillSymbolId = 0;
    std::vector<std::shared_ptr<UnitPosSlot>> slots;
    std::vector<std::shared_ptr<SkillPosSlot>> skills;
};

// A unit of a shown or AI deck.
class UnitSlotInfo {
public:
    int32_t SyncLevel() const { return IsSync ? syncLevel : Level; }
    void SyncLevel(int32_t value) { syncLevel = value; }
    int32_t ShowLevel() const { return SyncLevel(); }

    int32_t ID = 0;
    int32_t Grade = 0;
    int32_t Pos = 0;
    int32_t Level = 0;
    int32_t syncLevel = 0;
    bool IsSync = false;
};

// What the formation screen is opened for. The content's extra battle data (ExtraBattleInfo) is
// in the battle-start records; the formation entry fills the enemy and cut-scene fields from it.
class FormationInfo {
public:
    EUtil::BattleSlotMode SlotMode = EUtil::BattleSlotMode::Common;
    ::GameMode Mode = ::GameMode::None;
    std::shared_ptr<ExtraBattleInfo> Extra;  // never none once the formation entry made it
    std::shared_ptr<UserDeckSlot> Slot;
    int32_t EnemyAiId = 0;
    int32_t TowerFloor = 0;
    int32_t SlotNumber = 0;
};

// A leader slot.
class Slot {
public:
    Slot() = default;
    Slot(int32_t deckIndex, int32_t pos, int64_t itemId) : DeckIndex(deckIndex), Pos(pos), ItemID(itemId) {}
    int32_t DeckIndex = 0;
    int32_t Pos = 0;
    int64_t ItemID = 0;  // the unit placed; 0 = empty
};

class Leader {
public:
    int64_t OwnerID = 0;
    int64_t ObjectID = 0;
    int32_t DeckIndex = 0;
    int32_t Grade = 0;
    int32_t LeaderID = 0;
    bool IsHave = false;
};

// A remembered skill-deck index per slot-change mode.
class PvpSlotInfo {
public:
    EUtil::SlotChangeMode slotChangeMode = EUtil::SlotChangeMode::Normal;
    int32_t UnitSlotIndex = 0;
    int32_t SkillSlotIndex = 0;
};

}  // namespace qoDB
