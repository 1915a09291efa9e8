// A fixture for the unit screens: the formation's fixture (UI root, popups, the unit table of
// tests/state/fixtures and a player owning units 1001-1004) with the equipment table of the
// pve fixtures, an inventory and a snapshot of the player's unit records to prove the screens
// leave them alone.
#pragma once

#include <string>
#include <vector>

#include "../formation/FormationTestSupport.h"
#include "data/EquipmentDataBase.h"
#include "data/PveTables.h"
#include "state/EquipmentItem.h"
#include "ui/framework/UINotice_Popup.h"
#include "support/SourcePath.h"

class UnitScreensTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        ResetPveTablesForTests();
        RegisterPveTables();
        EquipmentDataBase::I().InitDataTable(StateFixture("pve/equipment.json"));
        t->InventoryItems.emplace();
    }
    void TearDown() override {
        UINotice_Popup::SetActive(false);
        ResetPveTablesForTests();
        FormationTest::TearDown();
    }

    static SocketJSONObject::Ptr StateFixture(const std::string& name) {
        const auto path =
            SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / name;
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return SocketJSONObject::Create(text.str());
    }

    // The unit table of the fixture with extra rows put first ("{...},{...}," JSON objects).
    static SocketJSONObject::Ptr UnitTableWith(const std::string& rows) {
        const auto path =
            SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" / "unit.json";
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string doc = text.str();
        const std::string key = "\"unit\": [";
        const size_t at = doc.find(key);
        EXPECT_NE(at, std::string::npos);
        doc.insert(at + key.size(), rows);
        return SocketJSONObject::Create(doc);
    }
    // A unit row like 1001's with its own id, job and rarity.
    static std::string UnitRow(int32_t id, int32_t job, int32_t rarity) {
        return "{\"id\": " + std::to_string(id) + ", \"nameId\": \"Dat_Unit_" + std::to_string(id) +
               "\", \"type\": 1, \"statId\": 1, \"statRTId\": 5, \"jobType\": " + std::to_string(job) +
               ", \"movePattern\": \"m\", \"movePatternP2\": \"\", \"moveJump\": true, \"attackJump\": 1,"
               " \"normalSkill\": 501, \"skill\": 502, \"allAttack\": 0, \"upgradeId\": 100,"
               " \"meshName\": \"Ch_1001\", \"icon\": \"Icon_1001\", \"storyId\": 7, \"userTalkLink\": \"\","
               " \"desc\": \"\", \"rarity\": " +
               std::to_string(rarity) +
               ", \"elevateId\": 10, \"combineOn\": 1, \"obtainBg\": \"\", \"maxUpgrade\": 60},";
    }

    std::shared_ptr<qoDB::Unitinfo> Record(int32_t id) const { return t->GetUnit(id); }

    // An item of the bag, or worn by unitId when it is not 0.
    std::shared_ptr<qoDB::EquipmentItem> GiveItem(int64_t uniq, int32_t equipmentId, int32_t unitId = 0) {
        auto item = std::make_shared<qoDB::EquipmentItem>();
        item->ID = uniq;
        item->EquipmentID = equipmentId;
        if (unitId == 0) {
            t->InventoryItems->push_back(item);
        } else {
            if (!t->EquipItems) t->EquipItems.emplace();
            t->EquipItems->push_back(item);
            if (auto u = Record(unitId)) u->userEquipSlotID.Set(item->EquipmentType(), uniq);
        }
        return item;
    }

    // Everything of the player's unit records a screen could write.
    std::string RecordsSnapshot() const {
        std::string s;
        for (const auto& u : t->Units) {
            s += std::to_string(u->UnitID) + " lv" + std::to_string(u->Level) + " g" + std::to_string(u->Grade) +
                 " have" + std::to_string(u->IsHave) + " p" + std::to_string(u->Piece()) + " c" +
                 std::to_string(u->costumeID) + " e";
            for (int32_t slot = 1; slot <= 4; ++slot) {
                const int64_t* id = u->userEquipSlotID.Find(static_cast<EUtil::EquipmentType>(slot));
                s += std::to_string(id ? *id : 0) + ",";
            }
            s += "; ";
        }
        s += "items " + std::to_string(t->InventoryItems ? t->InventoryItems->size() : 0) + "/" +
             std::to_string(t->EquipItems ? t->EquipItems->size() : 0);
        return s;
    }

    static std::string ToastText() {
        if (!UINotice_Popup::GetActive()) return {};
        auto* label = UINotice_Popup::GetInst()->tObjLabel->GetComponent<engine::ui::UILabel>();
        return label ? label->text() : std::string{};
    }
};
