// The PvE content screens' fixture: the adventure fixture (UI root, managers, a socket manager
// that keeps its requests, units 1001-1004, the story table) with the dungeon tables of the local
// test servers (daily run 1 of three stages, a box group of two treasures, weekly days 1 and 2,
// symbol towers 0 and 1 of three and two floors) and the reward preview table.
#pragma once

#include <string>

#include "../adventure/AdventureTestSupport.h"
#include "data/DungeonDataBase.h"
#include "data/ItemTables.h"

class PveScreenTest : public AdventureTest {
protected:
    void SetUp() override {
        AdventureTest::SetUp();
        BattleDataBase::I().InitDataTable(PeerTable("dungeon.json"));
        ItemDataBase::I().InitDataTable(PeerTable("rewardPreview.json"));
    }
    void TearDown() override {
        BattleDataBase::ResetInstanceForTests();
        ItemDataBase::ResetInstanceForTests();
        AdventureTest::TearDown();
    }

    // A daily run of dungeon `id` whose stages have these statuses (box on stage 2).
    static SocketJSONObject::Ptr Run(int id, int s1, int s2, int s3, bool sweep = false,
                                     const std::string& treasures = "[]") {
        const std::string text = R"({"id":)" + std::to_string(id) + R"(,"stage":[)" +
                                 R"({"seq":1,"type":1,"boxValue":0,"unitValue":9101,"status":)" + std::to_string(s1) +
                                 R"(},{"seq":2,"type":2,"boxValue":500,"unitValue":9102,"status":)" +
                                 std::to_string(s2) +
                                 R"(},{"seq":3,"type":1,"boxValue":0,"unitValue":9103,"status":)" +
                                 std::to_string(s3) + R"(}],"progressReward":[],"treasures":)" + treasures +
                                 R"(,"endDt":"2099-12-31 23:59:59","sweep":)" + (sweep ? "true" : "false") + "}";
        return SocketJSONObject::Create(text);
    }
};
