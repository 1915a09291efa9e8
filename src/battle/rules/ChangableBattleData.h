// The change tracking of every battle record whose changes must reach the other copies of the
// battle state: which values changed since the last delta, whether the record is deleted (it
// stays in its container until the next change of side), and the category flag it raises on the
// battle state that owns it.
#pragma once

#include <bitset>
#include <cstdint>

#include "battle/rules/BattleEnums.h"

namespace BattleCommon {

class GameData;

class ChangableBattleData {
public:
    // With checkChange the record gets its change set; then the whole record is marked changed.
    void Init(bool checkChange);
    void OnChange(ChangeValue value);
    static GameDataChangeValue GetGameDataChangeValue(ChangeValue value);
    bool IsChange() const;
    bool ContainChange(ChangeValue value) const;
    void ClearChange();
    // A record built without change checking never records anything.
    bool HasChangeSet() const { return hasChangeSet_; }

    bool IsDelete() const { return isDelete; }
    void SetIsDelete(bool value) { isDelete = value; }

    // The owning battle state (a back reference), or null.
    GameData* gameData = nullptr;

protected:
    ChangableBattleData() = default;
    ~ChangableBattleData() = default;
    ChangableBattleData(const ChangableBattleData&) = default;
    ChangableBattleData& operator=(const ChangableBattleData&) = default;

    bool isDelete = false;

private:
    static constexpr std::size_t kValueCount = 32;
    bool hasChangeSet_ = false;
    std::bitset<kValueCount> changeValues_;
};

}  // namespace BattleCommon
