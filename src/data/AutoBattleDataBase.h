// AutoBattleDataBase (table file "autoBattle"): the lobby battle reward box: the time steps at
// which the lobby shows more goods, the rewards of each reward group and the conditions of each
// box level. AutoFormationDataBase (table file "autoFormation"): patterns that place a deck's
// units on the formation grid by how many short-range and long-range units it holds.
//
// Rows are plain values; lookups scan in table order and return new lists of copies. A required
// cell that cannot be read fails the whole load (TableLoadError) and the database keeps what it
// held. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/DotNetDictionary.h"
#include "enums/BattleClientEnums.h"
#include "enums/ItemEnums.h"
#include "enums/UnitEnums.h"
#include "data/SSDataBase.h"

namespace qoDB {
class Unitinfo;
}

struct AutoBattleData {
    static constexpr std::string_view TypeName = "AutoBattleData";
    int32_t ID = 0;
    int32_t Time = 0;  // minutes of lobby time
    std::string Res;
};

struct AutoBattleRewardData {
    static constexpr std::string_view TypeName = "AutoBattleRewardData";
    int32_t groupID = 0;
    EUtil::ItemType itemType = EUtil::ItemType::None;
    int32_t itemId = 0;
    float freeAmount = 0;
    int32_t maxCount = 0;
};

struct AutoBattleLvData {
    static constexpr std::string_view TypeName = "AutoBattleLvData";
    int32_t groupID = 0;
    int32_t seq = 0;
    EUtil::AutoBattleLvCon condition = EUtil::AutoBattleLvCon::None;
    int32_t value = 0;
    int32_t count = 0;
};

struct AutoFormationData {
    static constexpr std::string_view TypeName = "AutoFormationData";
    int32_t groupId = 0;
    int32_t seq = 0;
    int32_t classShort = 0;
    int32_t classLong = 0;
    // Grid position 1..10 -> the kinds of unit placed there; a position without kinds has no entry.
    base::DotNetDictionary<int32_t, std::vector<EUtil::AutoFormaionClass>> posEnum;
};

class AutoBattleDataBase : public SSDataBase<AutoBattleDataBase> {
public:
    AutoBattleDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    List<AutoBattleData> AutoBattleDatas() const { return GetDataList<AutoBattleData>(); }
    std::vector<AutoBattleRewardData> GetAutoBattleRewardData(int32_t autoRewardID) const;
    std::vector<AutoBattleRewardData> GetAutoBattleRewardDatasFromItemType(int32_t autoRewardID,
                                                                           EUtil::ItemType type,
                                                                           int32_t itemID) const;
    std::vector<AutoBattleLvData> GetAutoBattleLvData(int32_t autoRewardID) const;

    static void Register();
};

class AutoFormationDataBase : public SSDataBase<AutoFormationDataBase> {
public:
    AutoFormationDataBase() = default;

    void InitDataTable(const SocketJSONObject::Ptr& jData) override;

    // Counts the units by their unit rows' job (1-3 short, 4-5 long) and picks a pattern; a unit
    // without a unit row is left out of the count with a log line. Defined with the units it reads
    // (state/TableUnits.cpp).
    std::optional<AutoFormationData> GetAutoFormationData(
        const std::vector<std::shared_ptr<qoDB::Unitinfo>>& slotUnits) const;
    // A random pattern of exactly these counts, else of at least these counts (each miss logged);
    // no value when neither exists or the table has no patterns.
    std::optional<AutoFormationData> GetAutoFormationData(int32_t classShort, int32_t classLong) const;

    static void Register();
};
