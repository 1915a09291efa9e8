// A clean player-state world for each test: CFunc's global state and the engine fixture (log
// captured, debug log on), no player state, empty unit/skill/costume tables, no table hooks.
// Helpers load the fixture tables and give a small equipment and monster table through the
// state's hooks.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"
#include "enums/UnitEnums.h"
#include "data/ConfigDataBase.h"
#include "data/CostumeDataBase.h"
#include "data/ReadDataManager.h"
#include "data/SkillDataBase.h"
#include "data/UnitDataBase.h"
#include "data/qoLocalization.h"
#include "core/TovGameOption.h"
#include "engine/GameObject.h"
#include "state/ItemInfo.h"
#include "state/RPro.h"
#include "data/StateServices.h"
#include "support/CFuncStateFixture.h"
#include "support/SourcePath.h"

// Reads fixture JSON from the folder beside this header and wraps each test in a reset of the
// table singletons and the player state. The reset runs in SetUp after the engine fixture is up,
// and again in TearDown after it is down. Tables stay empty until a test calls one of the load or
// install helpers, which therefore belong after SetUp. The player state is likewise absent until
// LT() is first called. A file that can't be opened yields an empty string here, not an error.
inline std::string ReadStateFixture(std::string_view name) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / "fixtures" / std::string(name),
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The name may include a subfolder, as in "rewards/unit.json", since it is appended to the
// fixtures path.
inline SocketJSONObject::Ptr StateFixture(std::string_view name) {
    return SocketJSONObject::Create(ReadStateFixture(name));
}

inline SocketJSONObject::Ptr Json(std::string_view text) {
    return SocketJSONObject::Create(text);
}

class StateTest : public CFuncStateFixture {
protected:
    void SetUp() override {
        CFuncStateFixture::SetUp();
        ResetWorld();
        TovGameOption::BuildValues values;
        values.debugLog = true;
        values.TutorialStartIndex = tutorialStartIndex;
        engine::GameObject::Create("GameOption")->AddComponent<TovGameOption>(values);
    }
    void TearDown() override {
        // The base goes down before the reset, so the tables and player state still exist while it
        // cleans up.
        CFuncStateFixture::TearDown();
        ResetWorld();
    }
    // These singletons outlive a single test, so rows loaded by one would show up in the next
    // without this. A fixture that fills another table has to reset it itself, as RewardsTest does
    // with BattleDataBase.
    static void ResetWorld() {
        UnitDataBase::ResetInstanceForTests();
        SkillDataBase::ResetInstanceForTests();
        CostumeDataBase::ResetInstanceForTests();
        KnightsBondDataBase::ResetInstanceForTests();
        RelicDataBase::ResetInstanceForTests();
        SymbolDataBase::ResetInstanceForTests();
        ConfigDataBase::ResetInstanceForTests();
        ReadDataManager::ResetRegistrationsForTests();
        TextStore::ResetForTests();
        qoDB::mgr::ResetForTests();
    }

    static void LoadUnitAndSkillTables() {
        UnitDataBase::I().InitDataTable(StateFixture("unit.json"));
        SkillDataBase::I().InitDataTable(StateFixture("skill.json"));
        CostumeDataBase::I().InitDataTable(StateFixture("costume.json"));
    }

    // Equipment 7001 (weapon, Hero), 7002 (armour), 7003 and 7004 (accessories); option values are
    // "group id + sequence": 3 is an AP_PER of 0.1 in slot 0, 7 an HP_PER of 0.2 in slot 2.
    static void InstallEquipmentTable() {
        using Row = qoDB::StateServices::EquipmentRow;
        // Assigning replaces whatever functions the hooks held. The lambdas capture nothing, so
        // they don't depend on the fixture's lifetime.
        auto& h = qoDB::StateServices::hooks();
        h.equipmentData = [](int32_t id) -> std::optional<Row> {
            // ID and level are filled for every known id; fields a case doesn't set keep the
            // defaults of Row.
            Row r;
            r.ID = id;
            r.Level = 1;
            switch (id) {
                case 7001:
                    r.Type = EUtil::EquipmentType::Attack;
                    r.Rarity = EUtil::Rarity::Hero;
                    r.AP = 1000;
                    r.HP = 0;
                    return r;
                case 7002:
                    r.Type = EUtil::EquipmentType::Defense;
                    r.Rarity = EUtil::Rarity::Rare;
                    r.AP = 0;
                    r.HP = 5000;
                    return r;
                case 7003:
                    r.Type = EUtil::EquipmentType::Accessory1;
                    r.Rarity = EUtil::Rarity::Rare;
                    r.apRate = 500;
                    r.hpRate = 1000;
                    r.apRateRT = 250;
                    r.hpRateRT = 250;
                    r.apRT = 300;
                    r.hpRT = 400;
                    return r;
                case 7004:
                    r.Type = EUtil::EquipmentType::Accessory2;
                    r.Rarity = EUtil::Rarity::Normal;
                    r.apRate = 500;
                    return r;
                default:
                    // An unknown id gives no row at all, even though r already holds that id.
                    return std::nullopt;
            }
        };
        h.equipmentOption = [](const Row&, int32_t option,
                               int32_t index) -> std::optional<qoDB::StateServices::EquipmentOptionRow> {
            // Options 3 and 7 count only in their own slot: option 3 at index 0 gives AP_PER 0.1,
            // at index 1 nothing. The item's row is ignored, so the same options apply to any
            // equipment.
            if (option == 3 && index == 0)
                return qoDB::StateServices::EquipmentOptionRow{EUtil::EquipAddStatType::AP_PER, 0.1f};
            if (option == 7 && index == 2)
                return qoDB::StateServices::EquipmentOptionRow{EUtil::EquipAddStatType::HP_PER, 0.2f};
            // Options 8 and 9 don't look at the index, so they resolve in whichever slot they are
            // placed.
            if (option == 8)
                return qoDB::StateServices::EquipmentOptionRow{EUtil::EquipAddStatType::EQUIP_AP_PER, 0.5f};
            if (option == 9)
                return qoDB::StateServices::EquipmentOptionRow{EUtil::EquipAddStatType::AP_PER, 0.05f};
            return std::nullopt;
        };
        // Only the type matters; rarity and the last argument are ignored. Accessories fall
        // through to a default PowerRow.
        h.equipmentPower = [](EUtil::EquipmentType type, EUtil::Rarity, int32_t) {
            if (type == EUtil::EquipmentType::Attack) return qoDB::StateServices::PowerRow{100, 0};
            if (type == EUtil::EquipmentType::Defense) return qoDB::StateServices::PowerRow{0, 300};
            return qoDB::StateServices::PowerRow{};
        };
        // Grows by 10 per grade whatever the type or rarity: grade 0 gives 0, grade 3 gives 30.
        h.equipmentElevatePower = [](EUtil::EquipmentType, EUtil::Rarity, int32_t grade) {
            return 10 * grade;
        };
    }

    // The current player state, made on first use.
    static qoTables& LT() {
        // InitMyData runs only when no state exists, so later calls return the same tables with
        // the test's earlier changes intact.
        if (!RPro::LT()) qoDB::mgr::ins().InitMyData();
        return *RPro::LT();
    }

    // SetUp copies this into the build values, so a derived fixture has to set it before calling
    // StateTest::SetUp; a change in the test body comes too late for them.
    int32_t tutorialStartIndex = -1;
};
