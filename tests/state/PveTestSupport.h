// The PvE tables' test world: the player-state world of StateTest with every PvE table empty,
// the PvE tables registered with the pipeline and the state's hooks, and the fixture files of
// tests/state/fixtures/pve at hand.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

#include "base/SocketJSONObject.h"
#include "data/AutoBattleDataBase.h"
#include "data/DungeonDataBase.h"
#include "data/EmoticonDataBase.h"
#include "data/EquipmentDataBase.h"
#include "data/MonsterDataBase.h"
#include "data/PveTables.h"
#include "data/StageDataBase.h"
#include "data/StoryDataBase.h"
#include "state/StateTestSupport.h"
#include "support/SourcePath.h"

inline SocketJSONObject::Ptr PveFixture(std::string_view name) {
    std::ifstream in(SourcePath(__FILE__).parent_path() / "fixtures" / "pve" / std::string(name),
                     std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return SocketJSONObject::Create(text.str());
}

class PveTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        ResetPveTablesForTests();
        RegisterPveTables();
    }
    void TearDown() override {
        StateTest::TearDown();
        ResetPveTablesForTests();
    }

    static void LoadMonsterAndEquipment() {
        MonsterDataBase::I().InitDataTable(PveFixture("monster.json"));
        EquipmentDataBase::I().InitDataTable(PveFixture("equipment.json"));
    }

    // The document with one sheet's rows replaced, for bad-input cases.
    static SocketJSONObject::Ptr WithSheet(std::string_view file, std::string_view sheet,
                                           std::string_view rowsJson) {
        auto doc = PveFixture(file);
        auto copy = SocketJSONObject::Create(doc->ToString());
        auto fresh = SocketJSONObject::Create("{}");
        for (size_t i = 0; i < copy->keys().size(); ++i) {
            if (copy->keys()[i] == sheet)
                fresh->AddField(copy->keys()[i], SocketJSONObject::Create(rowsJson));
            else
                fresh->AddField(copy->keys()[i], copy->list()[i]);
        }
        return fresh;
    }
};
