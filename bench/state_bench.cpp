// The player state at login: parsing a login reply of 500 units, 300 skills and 2,000 items into
// qoTables (text to state, as the reply handler does), and recomputing the battle power of every
// unit, as the unit list does after an equipment change. Tables and reply are generated here from
// a fixed seed, so every run measures the same data.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>

#include "base/SocketJSONObject.h"
#include "enums/UnitEnums.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "state/LoginSnapshot.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "state/Unitinfo.h"

namespace {

// Shared by the table builders and the reply, so both sides name the same ids: units 1000 to 1499
// and skills 3000 to 3299. A count changed here moves both together; the literals 1500
// (equipment), 50 (stat rows) and 20 (skill groups) below do not follow.
constexpr int kUnits = 500;
constexpr int kSkills = 300;
constexpr int kItems = 2000;

// Builds the unit table as JSON text whose rows refer to each other by number. Row i = 53 becomes
// unit 1053 with statId 3, jobType 4 and rarity 2; each of these must stay within the rows
// appended further down.
std::string UnitTable() {
    std::string t = "{\"unit\":[";
    for (int i = 0; i < kUnits; ++i) {
        // The comma goes before every row but the first, as JSON allows none after the last.
        if (i) t += ',';
        const std::string id = std::to_string(1000 + i);
        t += "{\"id\":" + id + ",\"nameId\":\"Dat_Unit_" + id +
             "\",\"type\":1,\"statId\":" + std::to_string(i % 50) +
             ",\"statRTId\":1,\"jobType\":" + std::to_string(1 + i % 5) +
             ",\"movePattern\":\"m\",\"movePatternP2\":\"\",\"moveJump\":false,\"attackJump\":false,"
             "\"normalSkill\":1,\"skill\":2,\"allAttack\":0,\"upgradeId\":1,\"meshName\":\"Ch\",\"icon\":"
             "\"Icon\","
             "\"storyId\":0,\"userTalkLink\":\"\",\"desc\":\"\",\"rarity\":" +
             std::to_string(1 + i % 4) +
             ",\"elevateId\":1,\"combineOn\":0,\"obtainBg\":\"\",\"maxUpgrade\":60}";
    }
    t += "],\"unitStat\":[";
    // Exactly the ids 0 to 49 that i % 50 gives above, so ten units share each stat row.
    for (int i = 0; i < 50; ++i) {
        if (i) t += ',';
        t += "{\"id\":" + std::to_string(i) +
             ",\"keyId\":1,\"apBase\":1250,\"hpBase\":15000,\"apUp\":35.5,\"hpUp\":420}";
    }
    t += "],\"unitUpgrade\":[{\"id\":1,\"keyId\":1,\"type\":1,\"grade\":0,\"nextGrade\":1,\"pieceNum\":30,"
         "\"upItemId\":0,\"upItemNum\":0,\"upItemId2\":0,\"upItemNum2\":0,\"gold\":0,\"bonusBox\":0,"
         "\"rewardExp\":0}],"
         "\"unitPower\":[";
    // Three nested loops have no single index that marks the first row, so a flag decides about
    // the comma.
    bool first = true;
    // One row for each combination a unit of the login reply can have: 4 rarities, 6 grades and 60
    // levels make 1,440 rows. The values depend on the level alone; level 60 gives 600 and 1200 at
    // any rarity and grade.
    for (int rarity = 1; rarity <= 4; ++rarity)
        for (int grade = 0; grade <= 5; ++grade)
            for (int level = 1; level <= 60; level += 1) {
                if (!first) t += ',';
                first = false;
                t += "{\"rarity\":" + std::to_string(rarity) + ",\"grade\":" + std::to_string(grade) +
                     ",\"level\":" + std::to_string(level) + ",\"apPower\":" + std::to_string(level * 10) +
                     ",\"hpPower\":" + std::to_string(level * 20) + "}";
            }
    t += "]}";
    return t;
}

// Builds the skill table in the same way. Skills point to groups 1 to 20 in turn, so 3000 and 3020
// share group 1 and each group serves 15 skills.
std::string SkillTable() {
    std::string t = "{\"skill\":[";
    for (int i = 0; i < kSkills; ++i) {
        if (i) t += ',';
        t += "{\"id\":" + std::to_string(3000 + i) +
             ",\"nameId\":\"Dat_Skill\",\"category\":3,\"actionType\":0,\"actionValue\":0,\"selectType\":1,"
             "\"checkAddOption\":0,\"skillAbStateGroupId\":" +
             std::to_string(1 + i % 20) +
             ",\"skillAp\":2,\"aiSkillType\":0,\"aiSkillTimingCon\":0,\"aiSkillTimingConValue\":0,"
             "\"upgradeId\":1,"
             "\"symbolId\":" +
             std::to_string(1000001 + i % 5) + ",\"rarity\":" + std::to_string(1 + i % 4) +
             ",\"descIdRT\":\"\",\"skillUseTimeRT\":0,\"actionTypeRT\":0,\"actionValueRT\":0,"
             "\"skillAbStateGroupIdRT\":0,\"engraveOn\":0,\"combineOn\":0}";
    }
    t += "],\"skillStat\":[{\"id\":1,\"type\":1,\"value\":10,\"descType\":1,\"descId\":\"d\",\"descOrder\":1}"
         "],"
         "\"skillAbState\":[{\"id\":1,\"statId\":1,\"startTurn\":0,\"duration\":0,\"durationCount\":1,"
         "\"durationCycle\":0,\"group\":0,\"skillToolTip\":0,\"buffType\":0,\"addOptionAbStateGroup\":0,"
         "\"skillInfo\":0}],\"skillAbStateGroup\":[";
    // Counts from 1 because the skills name their group as 1 + i % 20; the groups differ in
    // nothing but this id.
    for (int g = 1; g <= 20; ++g) {
        if (g > 1) t += ',';
        t += "{\"groupId\":" + std::to_string(g) +
             ",\"seq\":1,\"range\":1,\"attackDirection\":0,\"targetType\":1,\"targetAi\":0,\"targatAiValue\":"
             "0,"
             "\"targetAiCon\":0,\"damageType\":1,\"damageCount\":1,\"addAbState\":1,\"addAbStateCon\":0,"
             "\"addAbStateConValue\":0,\"addAbStateConType\":0,\"aiGroupRate\":0,\"userActionNameNum\":0,"
             "\"gradeCondition\":\"\",\"upgradeOption\":\"1|2.5\",\"skillUpgradeTxtKey\":\"\"}";
    }
    t += "],\"skillPower\":[{\"id\":1,\"rarity\":1,\"level\":1,\"power\":100}]}";
    return t;
}

// Builds the reply against the ids of the two tables. Units, skills, equipment and deck all sit
// inside "user", beside "userdata", and the last line closes both "user" and the root object.
std::string LoginReply() {
    // A generator local to the call starts from the same seed each time, so both benchmarks get
    // the same text. The loops below share its sequence: one more draw for a unit changes the
    // values of all later units, skills and amounts.
    std::mt19937 rng(20240305);
    std::string t =
        "{\"sessionId\":\"s\",\"user\":{\"towerBattleFloor\":3,\"userdata\":{\"userId\":9007199254740993,"
        "\"userToken\":\"t\",\"name\":\"Aria\",\"lastSlotIndex\":1,\"clearStoryPveId\":1,\"lastSkillSymbol\":"
        "1000001,"
        "\"portrait\":1,\"autoBattleLevel\":1,\"inventoryExtend\":0,\"exp\":500,\"lastStoryPveId\":2,"
        "\"gold\":{\"freeAmount\":100,\"paidAmount\":0},\"gem\":{},\"dcoin\":{},\"wcoin\":{},\"pcoin\":{},"
        "\"gcoin\":{},\"fcoin\":{},\"acoin\":{},\"wrcoin\":{},\"arenaPoint\":0},\"userUnits\":[";
    for (int i = 0; i < kUnits; ++i) {
        if (i) t += ',';
        // Three consecutive item ids per unit in steps of four, so no two units hold the same
        // item: unit 0 has offsets 0 to 2, unit 1 has 4 to 6, and offset 3 stays unequipped. The
        // ids exceed 32 bits and need int64_t.
        const int64_t base = 90000000000 + int64_t{4} * i;
        t += "{\"id\":" + std::to_string(70000000000 + i) + ",\"unitId\":" + std::to_string(1000 + i) +
             ",\"grade\":" + std::to_string(rng() % 6) + ",\"level\":" + std::to_string(1 + rng() % 60) +
             ",\"costumeId\":0,\"pos\":0,\"slot1\":" + std::to_string(base) +
             ",\"slot2\":" + std::to_string(base + 1) + ",\"slot3\":" + std::to_string(base + 2) +
             ",\"slot4\":0}";
    }
    t += "],\"userSkills\":[";
    for (int i = 0; i < kSkills; ++i) {
        if (i) t += ',';
        t += "{\"id\":" + std::to_string(80000000000 + i) + ",\"skillId\":" + std::to_string(3000 + i) +
             ",\"level\":" + std::to_string(1 + rng() % 10) + ",\"grade\":0,\"engrave\":0,\"piece\":0}";
    }
    t += "],\"userEquipments\":[";
    for (int i = 0; i < kItems; ++i) {
        if (i) t += ',';
        // The first 1,500 entries are single items with their own id, the one the unit slots refer
        // to. The other 500 carry only an itemId (7500 to 7999) and amounts, and no slot names
        // them.
        if (i < 1500) {
            t += "{\"type\":6,\"id\":" + std::to_string(90000000000 + i) +
                 ",\"itemId\":" + std::to_string(7001 + i % 3) + ",\"grade\":1,\"options\":[3,null,7]}";
        } else {
            t += "{\"type\":5,\"itemId\":" + std::to_string(6000 + i) +
                 ",\"freeAmount\":" + std::to_string(rng() % 99) + ",\"paidAmount\":0}";
        }
    }
    // The deck names its unit and skill by table id (1000 and 3000), not by the ids of the
    // player's own copies. Symbol 1000001 is the one skill 3000 has in the skill table.
    t += "],\"userDeck\":[{\"id\":1,\"mode\":10,\"slot\":0,\"name\":\"Main\",\"skillSymbolId\":1000001,"
         "\"units\":[{\"pos\":1,\"unit\":1000}],\"skills\":[{\"pos\":1,\"skill\":3000}]}],"
         "\"tutorial\":{\"completelist\":[1,2,3]}}}";
    return t;
}

// Fills the two databases and sets the hooks that answer for equipment, for which no table is
// generated. Both benchmarks call it before applying a reply.
void InstallWorld() {
    // The library may call a benchmark function several times while it settles the iteration
    // count; the flag keeps the tables from being loaded again.
    static bool done = false;
    if (done) return;
    done = true;
    UnitDataBase::I().InitDataTable(SocketJSONObject::Create(UnitTable()));
    SkillDataBase::I().InitDataTable(SocketJSONObject::Create(SkillTable()));
    using Row = qoDB::StateServices::EquipmentRow;
    // A reference to the shared hooks, so the assignments below outlast this call.
    auto& h = qoDB::StateServices::hooks();
    h.equipmentData = [](int32_t id) -> std::optional<Row> {
        Row r;
        r.ID = id;
        r.Level = 1;
        r.Rarity = EUtil::Rarity::Rare;
        // Fits the item ids of the reply: 7001, 7002 and 7003 give types 1, 2 and 3. Since these
        // ids rotate with i % 3, the three items in a unit's slots have three different types.
        r.Type = static_cast<EUtil::EquipmentType>(id - 7000);
        r.AP = 1000;
        r.HP = 2000;
        r.apRate = 500;
        return r;
    };
    // Of the options [3,null,7] in the reply, 3 raises AP and 7, like any other number, HP, both
    // by 0.1. The row and the last argument play no part.
    h.equipmentOption = [](const Row&, int32_t option, int32_t) {
        return std::optional<qoDB::StateServices::EquipmentOptionRow>(
            {option == 3 ? EUtil::EquipAddStatType::AP_PER : EUtil::EquipAddStatType::HP_PER, 0.1f});
    };
    h.equipmentPower = [](EUtil::EquipmentType, EUtil::Rarity, int32_t) {
        return qoDB::StateServices::PowerRow{100, 200};
    };
}

// Times parsing and applying together; the text is built once before the loop. Nothing resets the
// player state between iterations, so from the second on the reply is applied over what the one
// before left.
void BM_LoginReplyToState(benchmark::State& state) {
    InstallWorld();
    const std::string text = LoginReply();
    for (auto _ : state) {
        auto data = SocketJSONObject::Create(text);
        const bool ok = qoDB::LoginSnapshot::ApplyLoginReply(data, false);
        benchmark::DoNotOptimize(ok);
        if (!ok) state.SkipWithError("the login reply did not read");
    }
    // Throughput is counted in bytes of reply text.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["units"] = kUnits;
    state.counters["items"] = kItems;
}
BENCHMARK(BM_LoginReplyToState)->Unit(benchmark::kMillisecond);

// The reply is applied once, outside the timed loop, and a failure returns before there is any
// state to measure.
void BM_RecomputeBattlePower(benchmark::State& state) {
    InstallWorld();
    if (!qoDB::LoginSnapshot::ApplyLoginReply(SocketJSONObject::Create(LoginReply()), false)) {
        state.SkipWithError("the login reply did not read");
        return;
    }
    qoTables& lt = *RPro::LT();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const auto& unit : lt.Units) {
            // Reset first, so that each pass asks for the power anew and not for a result of the
            // pass before.
            unit->ResetBattlePower();
            sum += unit->PowerPoint(false, true, 0, nullptr);
        }
        // The sum uses every unit's result, and this keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(sum);
    }
    // Counts the units really present in the state, not kUnits, so the rate is units recomputed
    // per second.
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(lt.Units.size()));
}
BENCHMARK(BM_RecomputeBattlePower)->Unit(benchmark::kMillisecond);

}  // namespace
