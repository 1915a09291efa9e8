// The extra inputs of one unit's battle power: its state in a running daily dungeon or guild war
// and the multipliers of its own attack and health power. The dungeon and guild-war records
// carry their parsers with the dungeon and guild replies; here they are the data the power reads.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "enums/ContentEnums.h"

class SocketJSONObject;

namespace qoDB {

class EquipmentItem;

class DailyUserBuff {
public:
    EUtil::DailyDungeonRewardType Type = EUtil::DailyDungeonRewardType::None;
    float Value = 0;
};

// A unit's state in the running daily dungeon.
class DailyUnitInfo {
public:
    float Hp = 0;  // health ratio, 1 = full
    float Sp = 0;  // skill-count ratio
    int32_t Pos = 0;
    int32_t UnitID = 0;
    int32_t Grade = 0;
    int32_t Level = 0;
    int32_t Costume = 0;
    std::vector<DailyUserBuff> Buffs;
    std::vector<std::shared_ptr<EquipmentItem>> EquipItems;
};

// A unit's state in the guild war. One definition for the power and the guild-war replies.
class GuildBattleUnitInfo {
public:
    GuildBattleUnitInfo() = default;
    GuildBattleUnitInfo(int32_t unitId, double hp) : unitId(unitId), hp(hp) {}
    // From a guild-war reply's unit (GuildRecords.cpp).
    explicit GuildBattleUnitInfo(const SocketJSONObject& data);
    int32_t unitId = 0;
    double hp = 0;
};

class BattlePowerExtraInfo {
public:
    std::shared_ptr<qoDB::DailyUnitInfo> DailyUnitInfo;
    std::shared_ptr<GuildBattleUnitInfo> GuildUnitInfo;
    float ModAP = 1.0f;
    float ModHP = 1.0f;
};

}  // namespace qoDB
