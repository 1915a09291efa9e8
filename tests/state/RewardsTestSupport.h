// The world of the reward, mission and record tests: the player-state fixture plus a lobby
// event queue the state reaches, a fresh red-dot model, no content-table rows, a fixed local
// clock and recorded alarms and upgrade reports.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "StateTestSupport.h"
#include "base/CsDateTime.h"
#include "enums/ItemEnums.h"
#include "enums/SystemEnums.h"
#include "data/DungeonDataBase.h"
#include "state/ContentTables.h"
#include "state/CustomEvents.h"
#include "state/EquipmentItem.h"
#include "state/EventManager.h"
#include "state/ItemInfo.h"
#include "state/LocalRewards.h"
#include "state/NotifyManager.h"
#include "state/StateLinks.h"
#include "state/User.h"
#include "state/qoTables.h"

// Extends the StateTest world with hooks that write into this fixture's own members, so a test
// runs state code and then reads the event queue, the alarms and the upgrade reports. The base
// SetUp has to come first, because it resets the player state that LT() then builds anew. The hook
// lambdas capture this, so they may run only while the fixture object lives.
class RewardsTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        NotifyManager::InitailizeNotify();
        BattleDataBase::ResetInstanceForTests();
        events = engine::GameObject::Create("Managers")->AddComponent<EventManager>();
        auto& links = qoDB::StateLinks::hooks();
        links.eventManager = [this] { return events; };
        // Pushes and cancels share one list, so a test can check their relative order as well as
        // their contents.
        links.setLocalPush = [this](EUtil::Push_Type kind, int32_t id, int64_t delay) {
            alarms.push_back({"push", static_cast<int32_t>(kind), id, delay});
        };
        // A cancel carries no kind or delay, so both are stored as 0: cancelling id 5 records
        // {"cancel", 0, 5, 0}.
        links.setLocalPushCancel = [this](int32_t id) { alarms.push_back({"cancel", 0, id, 0}); };
        // Reports are appended across calls and the second argument is ignored: a batch of two
        // units and then one of one leaves three entries, with no mark between the batches.
        links.sendUnitUpgrade = [this](const qoDB::SendUnitInfos& units, auto) {
            unitReports.insert(unitReports.end(), units.begin(), units.end());
        };
        links.sendSkillUpGrade = [this](const qoDB::SendSkillInfos& skills, auto) {
            skillReports.insert(skillReports.end(), skills.begin(), skills.end());
        };
        now = *base::DateTime::TryCreate(2024, 5, 10, 12, 0, 0);
        // The hook reads the member at each call, so a test moves the clock by assigning a new
        // value to now.
        qoDB::StateServices::hooks().localNow = [this] { return now; };
        LT().Userinfo->ObjectID = 777;
    }
    void TearDown() override {
        NotifyManager::InitailizeNotify();
        BattleDataBase::ResetInstanceForTests();
        StateTest::TearDown();
    }

    // The rewards fixture tables: unit 1001 needs 20 pieces for its first step, skill 301 (of
    // upgrade group 1) needs 40.
    static void LoadRewardTables() {
        UnitDataBase::I().InitDataTable(StateFixture("rewards/unit.json"));
        SkillDataBase::I().InitDataTable(StateFixture("rewards/skill.json"));
        CostumeDataBase::I().InitDataTable(StateFixture("costume.json"));
    }

    // The item is only built, not added to the player state; a test that needs it owned has to
    // insert it.
    static std::shared_ptr<qoDB::ItemInfo> Item(EUtil::ItemType type, int32_t itemId, int32_t free,
                                                int32_t paid = 0, int64_t id = 0) {
        auto item = std::make_shared<qoDB::ItemInfo>();
        item->ItemType = type;
        item->ItemID = itemId;
        item->FreeAmount = free;
        item->PaidAmount = paid;
        item->ID = id;
        return item;
    }
    static std::shared_ptr<qoDB::EquipmentItem> Equipment(int64_t id, int32_t equipmentId,
                                                          int32_t grade = 0) {
        auto e = std::make_shared<qoDB::EquipmentItem>();
        e->ID = id;
        e->EquipmentID = equipmentId;
        e->grade = grade;
        e->equipUnitId = 0;  // not worn
        return e;
    }

    // The queued add-resource steps, in queue order.
    std::vector<std::shared_ptr<AddResourceEvent>> ResourceEvents() const {
        std::vector<std::shared_ptr<AddResourceEvent>> out;
        // The cast gives null for other kinds of step, which are skipped. The returned pointers
        // share the queued objects, so changing one changes the queue's step.
        for (const auto& e : events->totalEventList)
            if (auto add = std::dynamic_pointer_cast<AddResourceEvent>(e)) out.push_back(add);
        return out;
    }

    struct Alarm {
        std::string what;
        int32_t kind;
        int32_t id;
        int64_t delay;
        // Compares all four fields, so a test can match whole entries.
        bool operator==(const Alarm&) const = default;
    };

    EventManager* events = nullptr;
    base::DateTime now;
    std::vector<Alarm> alarms;
    qoDB::SendUnitInfos unitReports;
    qoDB::SendSkillInfos skillReports;
};
