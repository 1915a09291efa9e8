// The equipment popups: the stat texts, the equip popup's put-on and swap
// requests, the detail popup's remove, the read-only popup's browsing, and auto-equip's entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "../formation/FormationTestSupport.h"
#include "data/EquipmentDataBase.h"
#include "data/qoLocalization.h"
#include "engine/ui/UIWidget.h"
#include "screens/equipment/EquipmentRows.h"
#include "screens/equipment/ItemUIComponent.h"
#include "screens/shop/normal/UIGoodsInfoPopup.h"
#include "ui/framework/UINotice_Popup.h"
#include "screens/shop/summon/UIProbabilityInfoPopup.h"
#include "state/ItemInfo.h"
#include "state/UnitFormulas.h"
#include "ui/framework/UI.h"
#include "ui/framework/UIScrollView3.h"
#include "ui/widgets/UIListItem_Item.h"
#include "ui/widgets/UIListItem_ItemComponent.h"
#include "net/EconomyRequests.h"
#include "screens/equipment/UIItemPopups.h"
#include "screens/equipment/UIListItem_InventoryEquip.h"
#include "screens/equipment/UIListItem_Inventory_Stat.h"
#include "screens/lobby/LobbyNavigationCalls.h"
#include "screens/units/UIUnitList.h"
#include "engine/ui/UIDriver.h"
#include "state/EquipmentItem.h"
#include "state/EquipmentTexts.h"
#include "ui/widgets/InfoPressPanels.h"
#include "state/Unitinfo.h"
#include "support/SourcePath.h"

namespace equipment_popups_test {

using ET = EUtil::EquipmentType;
using engine::GameObject;

// Rows: 9001 weapon for any job, 9002 a better weapon for any job, 9003
// a weapon of job 1, 9004 a weapon bound to unit 1001, 9005 an accessory, 9006 an armour, 9007 a
// named Legend warrior's weapon at reinforcement +2, 9008 a weapon bound to a unit the tables lack.
constexpr const char* kRows = R"({"equipment": [
  {"id": 9001, "type": 1, "level": 1, "jobCondition": 0, "unitCondition": 0, "ap": 1234, "hp": 560, "apRate": 0, "hpRate": 0, "maxUpgrade": 16},
  {"id": 9002, "type": 1, "level": 1, "jobCondition": 0, "unitCondition": 0, "ap": 1250, "hp": 0, "apRate": 0, "hpRate": 0, "maxUpgrade": 16},
  {"id": 9003, "type": 1, "level": 1, "jobCondition": 1, "unitCondition": 0, "ap": 1, "hp": 1, "apRate": 0, "hpRate": 0, "maxUpgrade": 1},
  {"id": 9004, "type": 1, "level": 1, "jobCondition": 0, "unitCondition": 1001, "ap": 1, "hp": 1, "apRate": 0, "hpRate": 0, "maxUpgrade": 1},
  {"id": 9005, "type": 3, "level": 1, "jobCondition": 0, "unitCondition": 0, "ap": 0, "hp": 0, "apRate": 1250, "hpRate": 250, "maxUpgrade": 1},
  {"id": 9006, "type": 2, "level": 1, "jobCondition": 0, "unitCondition": 0, "ap": 0, "hp": 900, "apRate": 0, "hpRate": 0, "maxUpgrade": 1},
  {"id": 9007, "type": 1, "rarity": 4, "level": 3, "jobCondition": 1, "unitCondition": 0, "ap": 1250, "hp": 560, "apRate": 0, "hpRate": 0, "maxUpgrade": 16, "nameId": "Txt_Sword", "icon": "Icon_Sword"},
  {"id": 9008, "type": 1, "level": 1, "jobCondition": 1, "unitCondition": 4242, "ap": 1, "hp": 1, "apRate": 0, "hpRate": 0, "maxUpgrade": 1},
  {"id": 9009, "type": 1, "level": 1, "jobCondition": 0, "unitCondition": 1001, "ap": 1, "hp": 1, "apRate": 0, "hpRate": 0, "maxUpgrade": 1, "setSkillInfoId": 5, "ratioInfo": 77},
  {"id": 9010, "type": 2, "level": 1, "jobCondition": 0, "unitCondition": 1001, "ap": 1, "hp": 1, "apRate": 0, "hpRate": 0, "maxUpgrade": 1, "setSkillInfoId": 5}
],
"equipmentSetSkillInfo": [
  {"setSkillId": 301, "id": 5, "ap": 100, "hp": 100, "attackNameId": "Txt_SetSword", "defenseNameId": "Txt_SetMail", "descId": "Txt_SetTitle"}
]})";

std::string RowsText() {
    // Every column the sheet asks for: a row gets the default of each column it does not name
    // (a key given twice would leave the reader the first, the default).
    static const std::pair<const char*, const char*> defaults[] = {
        {"originalId", "0"}, {"rarity", "1"}, {"dp", "0"}, {"rp", "0"}, {"apRT", "0"}, {"hpRT", "0"},
        {"apRateRT", "0"}, {"hpRateRT", "0"}, {"apSpd", "0"}, {"criticalRate", "0"}, {"criticalDamage", "0"},
        {"evasion", "0"}, {"breakCount", "0"}, {"upgradeEquipmentId", "0"}, {"setSkillInfoId", "0"},
        {"optionGroupId", "\"7\""}, {"alert", "0"}, {"ratioInfo", "0"}};
    std::string s = kRows;
    for (size_t at = s.find("{\"id\""); at != std::string::npos; at = s.find("{\"id\"", at + 1)) {
        const std::string row = s.substr(at, s.find('}', at) - at);
        std::string missing;
        for (const auto& [key, value] : defaults)
            if (row.find("\"" + std::string(key) + "\":") == std::string::npos)
                missing += "\"" + std::string(key) + "\": " + value + ", ";
        s.insert(at + 1, missing);
    }
    return s;
}

class EquipmentPopupsTest : public FormationTest {
protected:
    void SetUp() override {
        FormationTest::SetUp();
        EconomyRequests::ResetForTests();
        EquipmentDataBase::I().InitDataTable(std::make_shared<SocketJSONObject>(RowsText()));
        EquipmentDataBase::Register();  // the state reads its rows through the table
        t->InventoryItems.emplace();
        t->EquipItems.emplace();
        t->ItemInfos.emplace();
    }
    void TearDown() override {
        UIItemEquipPopup::SetActive(false);
        UIItemInfoPopup::SetActive(false);
        UIItemInfoPopup_Simple::SetActive(false);
        Frame();
        FormationTest::TearDown();
    }
    std::shared_ptr<qoDB::EquipmentItem> Item(int64_t id, int32_t row, int32_t wearer = 0) {
        auto i = std::make_shared<qoDB::EquipmentItem>();
        i->ID = id;
        i->EquipmentID = row;
        if (wearer == 0) {
            t->InventoryItems->push_back(i);
            return i;
        }
        t->EquipItems->push_back(i);
        auto unit = t->GetUnit(wearer);
        const int32_t slot = static_cast<int32_t>(EquipmentDataBase::I().GetEquipmentData(row)->Type);
        // The unit wears only this item.
        std::string slots = R"({"unitId": )" + std::to_string(wearer);
        for (int32_t s = 1; s <= 4; ++s)
            slots += ", \"slot" + std::to_string(s) + "\": " + std::to_string(s == slot ? id : 0);
        unit->userEquipSlotID.Clear();
        unit->SetEquipSlot(SocketJSONObject(slots + "}"), nullptr);
        return i;
    }
    std::vector<std::string> EmitsOf(std::string_view ev) const {
        std::vector<std::string> out;
        for (const auto& e : Emits())
            if (e.rfind(std::string(ev) + " ", 0) == 0) out.push_back(e.substr(ev.size() + 1));
        return out;
    }
};

TEST_F(EquipmentPopupsTest, StatTextsOfTurnItemsAccessoriesAndTheReinforcementLevel) {
    struct Case {
        int32_t row;
        const char *ap, *hp;
    };
    for (const Case& c : {Case{9001, "12", "5"}, Case{9002, "12", "0"}, Case{9005, "12.5%", "2.5%"}}) {
        qoDB::EquipmentItem item;
        item.EquipmentID = c.row;
        EXPECT_EQ(EquipStatTexts::Detail(item), std::make_pair(std::string(c.ap), std::string(c.hp))) << c.row;
        EXPECT_EQ(EquipStatTexts::Row(item).first, c.ap) << c.row;
    }
    EXPECT_EQ(EquipStatTexts::Reinforce(*EquipmentDataBase::I().GetEquipmentData(9001)), "0/15");
    qoDB::EquipmentItem unknown;
    unknown.EquipmentID = 1;
    EXPECT_EQ(EquipStatTexts::Detail(unknown), std::make_pair(std::string(), std::string()));
}

// The press-and-hold panel: stars for an elevated item, its attack with the fixed bonus, one option
// line per grade; a grade whose option is missing is logged and left out.
TEST_F(EquipmentPopupsTest, ThePressPanelShowsStarsStatsAndOneOptionLinePerGrade) {
    // 9001 of this table: a weapon of AP 1234 whose places hold two EQUIP_AP_PER options and a
    // critical rate (codes 21, 22 and 23).
    const auto path = SourcePath(__FILE__).parent_path() / ".." / ".." / "state" / "fixtures" /
                      "equipment_texts.json";
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EquipmentDataBase::I().InitDataTable(SocketJSONObject::Create(text.str()));
    engine::GameObject* holder = engine::GameObject::Create("holder");
    EquipmentInfoPressCom* panel = EquipmentInfoPressCom::Build(holder, "panel");
    ASSERT_TRUE(panel);
    struct Case {
        const char* name;
        int32_t grade;
        std::vector<int32_t> options;
        bool stars;
        const char* ap;
        size_t lines;
        bool warned;
    };
    const Case cases[] = {
        {"three grades, three options", 3, {21, 22, 23}, true, "12(+3)", 3, false},
        {"not elevated", 0, {}, false, "12", 0, false},
        {"three grades, one option", 3, {21}, true, "12(+1)", 1, true},
        // Refilled: the lines of the fill before are gone.
        {"one grade", 1, {21}, true, "12(+1)", 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogs();
        auto item = std::make_shared<qoDB::EquipmentItem>();
        item->EquipmentID = 9001;
        item->grade = c.grade;
        item->option = c.options;
        panel->SetInfo(item);
        EXPECT_EQ(panel->spr_Grade->gameObject()->activeSelf(), c.stars);
        EXPECT_EQ(panel->label_AP->text(), c.ap);
        const auto lines = panel->AbilityLines();
        EXPECT_EQ(lines.size(), c.lines);
        for (auto* line : lines) EXPECT_FALSE(line->label_AddOptionStat->text().empty());
        EXPECT_EQ(panel->obj_AddAbility->activeSelf(), c.lines > 0);
        EXPECT_EQ(Logged(engine::LogType::Warning, "has no option"), c.warned);
    }
    engine::Object::Destroy(holder);
}

TEST_F(EquipmentPopupsTest, PuttingOnSendsTheRemovalFirstAndASwapNamesBothUnits) {
    auto free = Item(1, 9001);
    auto other = Item(4, 9002, 1001);
    UIItemEquipPopup* p = UIItemEquipPopup::Open(nullptr, 1002, ET::Attack);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->obj_NoEquip->activeSelf());
    p->OnClick_EquipItem(free);
    auto sent = EmitsOf("unit:setequip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("equips":[{"unitId":1002,"slot":1,"equipId":1}])"), std::string::npos) << sent[0];

    auto worn = Item(7, 9001, 1002);
    p->Initialize(worn, 1002, ET::Attack);
    EXPECT_FALSE(p->obj_NoEquip->activeSelf());
    p->OnClick_EquipItem(free);
    sent = EmitsOf("unit:setequip");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_NE(sent[1].find(R"("equips":[{"unitId":1002,"slot":1,"equipId":0},{"unitId":1002,"slot":1,"equipId":1}])"),
              std::string::npos)
        << sent[1];

    p->OnClick_EquipSwapChange(free);  // nobody wears it: nothing to swap with
    EXPECT_TRUE(EmitsOf("unit:swapequip").empty());
    p->OnClick_EquipSwapChange(other);
    const auto swaps = EmitsOf("unit:swapequip");
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_NE(swaps[0].find(R"("swap":{"slot":1,"units":[1002,1001]})"), std::string::npos) << swaps[0];
}

// Each candidate lists its non-zero stats, attack first, with the difference to the worn item's
// same stat: "(+d)" from 0 up, "(d)" below; the worn item shows its own stats plainly.
TEST_F(EquipmentPopupsTest, CandidatesShowTheirStatsAgainstTheWornItem) {
    Item(1, 9001);                    // attack 12.34, health 5.6
    Item(2, 9002);                    // attack 12.5, no health
    auto worn = Item(7, 9002, 1002);  // the same row as a candidate: no difference
    UIItemEquipPopup* p = UIItemEquipPopup::Open(worn, 1002, ET::Attack);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->spr_WeaponIcon->spriteName(), "Icon_C_Weapon");
    auto stats = [](engine::GameObject* grid) {
        std::vector<std::string> out;
        for (int32_t i = 0; grid && i < grid->transform()->childCount(); ++i) {
            auto* row = grid->transform()->GetChild(i)->gameObject()->GetComponent<UIListItem_Inventory_Stat>();
            if (!row) continue;
            const bool compare = row->obj_Compare->activeSelf();
            std::string diff;
            for (auto* l : {row->label_Plus.get(), row->label_Minus.get()})
                if (l->gameObject()->activeSelf()) diff += l->text();
            int32_t icon = 0;
            for (size_t k = 0; k < row->statIcons.size(); ++k)
                if (row->statIcons[k]->gameObject()->activeSelf()) icon = static_cast<int32_t>(k) + 1;
            out.push_back(std::to_string(icon) + " " + row->label_Value->text() + (compare ? " " + diff : ""));
        }
        return out;
    };
    EXPECT_EQ(stats(p->grid_CurrentStat.get()), (std::vector<std::string>{"1 12.5"}));
    ASSERT_EQ(p->rows.size(), 2u);
    for (UIListItem_EquipItem* row : p->rows) {
        if (row->_data->ID == 1)
            EXPECT_EQ(stats(row->grid_Stat.get()), (std::vector<std::string>{"1 12.34 (-0.16)", "2 5.6 (+5.6)"}));
        else
            EXPECT_EQ(stats(row->grid_Stat.get()), (std::vector<std::string>{"1 12.5 (+0)"}));
    }
    p->Initialize(nullptr, 1002, ET::Attack);  // an empty slot: plain stats, nothing to compare with
    EXPECT_TRUE(stats(p->grid_CurrentStat.get()).empty());
    EXPECT_EQ(stats(p->rows.front()->grid_Stat.get()).front().find('('), std::string::npos);
}

TEST_F(EquipmentPopupsTest, ThePopupShowsTheUnitWithTheItemsItWears) {
    Item(7, 9002, 1002);
    UIItemEquipPopup* p = UIItemEquipPopup::Open(nullptr, 1002, ET::Defense);
    ASSERT_TRUE(p && p->unitRow);
    UIListItem_InventoryEquip* unit = p->unitRow.get();
    const auto row = UnitDataBase::GetUnitMetaData(1002);
    ASSERT_TRUE(row);
    EXPECT_EQ(unit->label_Name->text(), qoLocalization::Get(row->NameID));
    EXPECT_EQ(unit->obj_Unit->activeSelf(), !t->GetUnit(1002)->IsLeader);
    EXPECT_EQ(unit->equipmentItemAttack, 9002);
    EXPECT_TRUE(unit->equipAttack.root->activeSelf());
    EXPECT_EQ(unit->equipmentItemDefense, 0);  // the slot being filled is empty
    EXPECT_FALSE(unit->equipDefense.root->activeSelf());
    unit->EquipItemDefense_OnClick();  // an empty slot's tap is only logged
    p->Initialize(nullptr, 0, ET::Defense);  // no such unit: no worn items
    EXPECT_FALSE(unit->equipAttack.root->activeSelf());
}

// Many candidates scroll through a pool of fewer rows: each row shown is named after and filled
// with the candidate at its place, the rows follow the list's order, and a drag brings the last
// candidate into a row; opened again the list starts at its first candidate.
TEST_F(EquipmentPopupsTest, TheCandidateListRecyclesItsRowsInListOrder) {
    for (int64_t id = 100; id < 130; ++id) Item(id, id % 2 ? 9001 : 9002);
    UIItemEquipPopup* p = UIItemEquipPopup::Open(nullptr, 1002, ET::Attack);
    ASSERT_TRUE(p && p->sv_EquipList);
    Frame();
    ASSERT_EQ(p->items.size(), 30u);
    UIScrollView3* list = p->sv_EquipList.get();
    ASSERT_LT(list->items.size(), p->items.size());
    const auto check = [p] {
        ASSERT_FALSE(p->rows.empty());
        for (UIListItem_EquipItem* row : p->rows) {
            const auto* cell = row->GetComponent<UIScrollView3Item>();
            ASSERT_TRUE(cell && cell->Index >= 0);
            const auto& item = p->items[static_cast<size_t>(cell->Index)];
            EXPECT_EQ(row->_data, item);
            EXPECT_EQ(row->gameObject()->name(), "ListItem_ItemEquip_" + std::to_string(item->ID));
        }
    };
    check();
    EXPECT_EQ(p->rows.front()->_data, p->items.front());
    EXPECT_EQ(p->rows.front()->_data->EquipmentID, 9002);  // the larger row id first
    for (int i = 0; i < 6; ++i) {
        engine::ui::UIDriver::Drag(p->rows[2]->transform()->Find("obj_Drag")->gameObject(), engine::Vector2(0.0f, 400.0f));
        Frame();
    }
    check();
    EXPECT_EQ(p->rows.back()->GetComponent<UIScrollView3Item>()->Index, 29);
    p->Initialize(nullptr, 1002, ET::Attack);
    Frame();
    EXPECT_EQ(p->rows.front()->_data, p->items.front());
}

TEST_F(EquipmentPopupsTest, NoCandidateShowsItsMarker) {
    UIItemEquipPopup* p = UIItemEquipPopup::Open(nullptr, 1002, ET::Accessory1);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->obj_NoEquipList->activeSelf());
    EXPECT_TRUE(p->rows.empty());
    EXPECT_STREQ(UIItemEquipPopup::SlotIcon(ET::Accessory2), "Icon_Necklace");
    EXPECT_STREQ(UIItemEquipPopup::SlotIcon(ET::None), "Icon_C_Weapon");
}

TEST_F(EquipmentPopupsTest, RemovingAnUnwornItemRefusesAndAWornOneSendsOneEntry) {
    UIItemInfoPopup* p = UIItemInfoPopup::Open(Item(1, 9001), false, false);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->w.label_Ap->text(), "12");
    EXPECT_EQ(p->w.label_reinforce->text(), "0/15");
    EXPECT_FALSE(p->obj_UsingChar->activeSelf());
    // The item's icon wears the worn mark exactly when somebody wears the item.
    const auto wornMark = [p] {
        auto* icon = p->w.tr_ListItem->GetComponentInChildren<UIListItem_Item>(true);
        return icon && icon->obj_isEquip && icon->obj_isEquip->activeSelf();
    };
    EXPECT_FALSE(wornMark());
    p->OnClick_Disarm();
    ASSERT_FALSE(toasts.empty());
    EXPECT_EQ(toasts.back(), qoLocalization::Get("Txt_Alarm_NoEquip"));
    EXPECT_TRUE(EmitsOf("unit:setequip").empty());

    p->Initialize(Item(2, 9006, 1002), false, false);
    EXPECT_TRUE(p->obj_UsingChar->activeSelf());
    EXPECT_TRUE(wornMark());
    p->OnClick_Disarm();
    const auto sent = EmitsOf("unit:setequip");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].find(R"("equips":[{"unitId":1002,"slot":2,"equipId":0}])"), std::string::npos) << sent[0];
}

TEST_F(EquipmentPopupsTest, TheReadOnlyListWrapsBothWaysAndShowsABareItem) {
    std::vector<EquipmentData> rows;
    for (int32_t id : {9001, 9002, 9006}) rows.push_back(*EquipmentDataBase::I().GetEquipmentData(id));
    struct Case {
        int32_t id;
        int step;
        size_t at;
    };
    for (const Case& c : {Case{9006, 1, 0}, Case{9001, -1, 2}, Case{9002, 1, 2}, Case{1234, 1, 1}})
        EXPECT_EQ(UIItemInfoPopup_Simple::BrowseIndex(rows, c.id, c.step), c.at) << c.id << " " << c.step;

    UIItemInfoPopup_Simple* p = UIItemInfoPopup_Simple::OpenRow(rows.back(), rows, true);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->w.obj_BtnArrow->activeSelf());
    EXPECT_TRUE(p->w.btn_share->activeSelf());
    p->OnClick_Right();
    EXPECT_EQ(p->_equipID, 9001);
    EXPECT_EQ(p->data->grade, 0);
    EXPECT_TRUE(p->data->option.empty());
    EXPECT_FALSE(p->w.btn_share->activeSelf()) << "browsing hides the share button";
}

TEST_F(EquipmentPopupsTest, AutoEquipTakesOffOnlyWhatItReplaces) {
    std::shared_ptr<qoDB::EquipmentItem> current[4] = {Item(1, 9001, 1002), nullptr, nullptr, nullptr};
    const auto better = Item(2, 9002);
    auto infos = UIUnitListPopup::AutoEquipInfos(current, {better, nullptr, nullptr, nullptr}, 1002);
    ASSERT_EQ(infos.size(), 8u);
    ASSERT_TRUE(infos[0] && infos[4]);
    EXPECT_EQ(infos[0]->ID, 1);
    EXPECT_FALSE(infos[0]->IsEquipMount);
    EXPECT_EQ(infos[4]->ID, 2);
    EXPECT_TRUE(infos[4]->IsEquipMount);
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(), [](const auto& i) { return i.has_value(); }), 2);

    std::shared_ptr<qoDB::EquipmentItem> empty[4];
    infos = UIUnitListPopup::AutoEquipInfos(empty, {better, nullptr, nullptr, nullptr}, 1002);
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(), [](const auto& i) { return i.has_value(); }), 1);
    EXPECT_TRUE(infos[4].has_value());
}

// The collection's worn item: a tap where its icon shows reaches the slot, which opens the item's
// detail popup with its actions, not the icon's own read-only view.
TEST_F(EquipmentPopupsTest, ATapOnTheCollectionsWornIconOpensTheItemsDetailPopup) {
    Item(1, 9001, 1002);
    LobbyNavigation::GoContents(EUtil::UserContents::ChLvUp);
    Settle();
    UIUnitListPopup* p = UIUnitListPopup::GetInst();
    ASSERT_TRUE(p);
    p->OnClick_Unit_(1002);
    engine::Transform* holder = p->equipHolder[0] ? p->equipHolder[0]->transform() : nullptr;
    ASSERT_TRUE(holder && holder->childCount() == 1);
    auto* cell = holder->GetChild(0)->gameObject()->GetComponent<UIListItem_Item>();
    ASSERT_TRUE(cell && cell->enterBtn);
    engine::ui::UIDriver::ClickAt(engine::ui::UIDriver::ScreenPointOf(cell->enterBtn->gameObject()));
    EXPECT_TRUE(UIItemInfoPopup::GetActive());
    EXPECT_FALSE(UIItemInfoPopup_Simple::GetActive());
    UIItemInfoPopup::SetActive(false);
    UIUnitListPopup::SetActive(false);
    Frame();
}

// The name rows: the name without its line marks, the grade frame and word, who may wear it (the
// bound unit's name, else the job's word; a bound unit the tables lack is logged), the new mark.
TEST_F(EquipmentPopupsTest, NameRowsShowNameGradeAndWhoMayWearIt) {
    TextStore::EnsureLoaded();  // the languages the installed texts are indexed by
    const auto n = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_Sword", std::vector<std::string>(n, "Great\\nSword\\n")},
                        {"Dat_Unit_1001", std::vector<std::string>(n, "Aria")},
                        {"WARRIOR", std::vector<std::string>(n, "Warrior")},
                        {"LEGEND", std::vector<std::string>(n, "Legendary")}});
    struct Case {
        int32_t row;
        const char* onlyUse;
    } cases[] = {{9007, "Warrior"}, {9004, "Aria"}, {9008, "Warrior"}};
    for (const Case& c : cases)
        EXPECT_EQ(EquipmentRowTexts::OnlyUse(*EquipmentDataBase::I().GetEquipmentData(c.row)), c.onlyUse) << c.row;
    bool logged = false;
    for (const auto& m : logs())
        if (m.condition.find("UnitMetaData null UnitCondition ID : 4242") != std::string::npos) logged = true;
    EXPECT_TRUE(logged);

    GameObject* list = GameObject::Create("list");
    UIListItem_Equipment* row = UIListItem_Equipment::Make(list, 9007);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->_itemID, 9007);
    EXPECT_EQ(row->label_EquipName->text(), "GreatSword");
    EXPECT_EQ(row->label_OnlyUse->text(), "Warrior");
    EXPECT_TRUE(row->Rarity->transform()->Find("Rarity_Legend")->gameObject()->activeSelf());
    EXPECT_FALSE(row->Rarity->transform()->Find("Rarity_Normal")->gameObject()->activeSelf());

    qoDB::ItemInfo got;
    got.ItemType = EUtil::ItemType::EquipItem;
    got.ItemID = 9004;
    got.IsNewItem = true;
    UIListItem_Direction_Equip* shown = UIListItem_Direction_Equip::Make(list, got);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->label_OnlyUse->text(), "Aria");
    EXPECT_EQ(shown->label_Rarity->text(), qoLocalization::Get("NORMAL"));
    EXPECT_TRUE(shown->newEquip->activeSelf());
    got.ItemID = 9007;
    got.IsNewItem = false;
    shown->SetItem(got);
    EXPECT_EQ(shown->label_Rarity->text(), "Legendary");
    EXPECT_FALSE(shown->newEquip->activeSelf());

    UIListItem_ItemUpgrade* option = UIListItem_ItemUpgrade::Make(list);
    ASSERT_TRUE(option);
    EquipmentOptionGroupData percent;
    percent.optionType = EUtil::EquipAddStatType::EQUIP_AP_PER;
    percent.optionValue = 0.125f;
    percent.isPercent = true;
    option->SetInfo(percent);
    std::string desc, value;
    EquipmentTexts::GetEquipmentOptionText(percent, false, desc, value);
    EXPECT_EQ(option->label_Name->text(), desc);
    EXPECT_EQ(option->label_Num->text(), value);
    option->SetInfo("Attack", "+5");
    EXPECT_EQ(option->label_Num->text(), "+5");
    TextStore::ResetForTests();
}

// An exclusive item's set block: both set names, its title and the unit it belongs to; the
// read-only popup writes the set skill at its first level, the owned item's popup at the wearer's
// grade and lights the names of the exclusive items the wearer has on (an item nobody wears
// leaves the text as it was). The option mark opens the row's option chances, the exclusive mark
// the coming-soon notice.
TEST_F(EquipmentPopupsTest, AnExclusiveItemShowsItsSetAtTheWearersGradeAndItsMarksOpenTheirTooltips) {
    TextStore::EnsureLoaded();
    const auto n = TextStore::TableLanguages().size();
    TextStore::Install({{"Txt_SetSword", std::vector<std::string>(n, "Twin Sword")},
                        {"Txt_SetMail", std::vector<std::string>(n, "Twin Mail")},
                        {"Txt_SetTitle", std::vector<std::string>(n, "Twins")},
                        {"Dat_Skill_301_Desc_Lv00", std::vector<std::string>(n, "first step")},
                        {"Dat_Skill_301_Desc_Lv02", std::vector<std::string>(n, "second grade")}});
    auto sword = Item(40, 9009, 1001);
    UIItemInfoPopup_Simple* simple = UIItemInfoPopup_Simple::Open(sword, false);
    ASSERT_TRUE(simple);
    EXPECT_TRUE(simple->w.obj_ExclusiveAddAbility->activeSelf());
    EXPECT_FALSE(simple->w.obj_AddAbility->activeSelf());
    EXPECT_EQ(simple->w.label_SetItemName0->text(), "Twin Sword");
    EXPECT_EQ(simple->w.label_SetItemName1->text(), "Twin Mail");
    EXPECT_EQ(simple->w.label_ExclusiveName->text(), "Twins");
    EXPECT_NE(simple->w.label_SetItemDesc->text().find("first step"), std::string::npos);
    EXPECT_TRUE(simple->w.toggle_SetEffect->value());
    simple->OnClick_Tooltip();
    ASSERT_TRUE(UIProbabilityInfoPopup::GetActive());
    EXPECT_EQ(UIProbabilityInfoPopup::GetInst()->ratioInfo, 77);
    EXPECT_EQ(UIProbabilityInfoPopup::GetInst()->pInfoType, UIProbabilityInfoPopup::ProbabilityInfoType::EquipOption);
    UIProbabilityInfoPopup::SetActive(false);
    simple->OnClick_ExclusiveTootlip();
    ASSERT_TRUE(UINotice_Popup::GetActive());
    UINotice_Popup::SetActive(false);
    UIItemInfoPopup_Simple::SetActive(false);

    // Worn by unit 1001 at grade 2 with only the sword on: the sword's name lights, the mail's stays grey.
    t->GetUnit(1001)->Grade = 2;
    UIItemInfoPopup* own = UIItemInfoPopup::Open(sword, false, false);
    ASSERT_TRUE(own);
    EXPECT_NE(own->w.label_SetItemDesc->text().find("second grade"), std::string::npos);
    EXPECT_EQ(own->w.label_SetItemName0->color(), engine::Color::white());
    EXPECT_EQ(own->w.label_SetItemName1->color(), engine::Color::gray());
    // The same popup on an exclusive item nobody wears keeps the text it had.
    own->Initialize(Item(41, 9010), false, false);
    EXPECT_NE(own->w.label_SetItemDesc->text().find("second grade"), std::string::npos);
    EXPECT_EQ(own->w.label_SetItemName0->color(), engine::Color::gray());
    TextStore::ResetForTests();
}

// The equipment cell: the row's picture and "+level", the badge shown only above level 1.
TEST_F(EquipmentPopupsTest, AnEquipmentCellShowsItsLevelBadgeAboveLevelOne) {
    GameObject* list = GameObject::Create("list");
    auto* cell = UIListItem_ItemComponent_Equip::Make(*list, "cell");
    GameObject* badge = cell->label_ItemLevel->transform()->parent()->gameObject();
    cell->SetEquip(9007);
    EXPECT_EQ(cell->label_ItemLevel->text(), "+2");
    EXPECT_TRUE(badge->activeSelf());
    cell->SetEquip(9001);
    EXPECT_EQ(cell->label_ItemLevel->text(), "+0");
    EXPECT_FALSE(badge->activeSelf());
}

// An item's cell stands alone in its holder, named after its equipment row; an item without a row
// leaves the holder empty.
TEST_F(EquipmentPopupsTest, AnEquipmentItemsCellReplacesTheHoldersChildrenAndIsNamedAfterItsRow) {
    GameObject* holder = GameObject::Create("holder");
    GameObject::Create("old")->transform()->SetParent(holder->transform());
    UIListItem_Item* cell = SetEquipItemObj(Item(21, 9007), holder, false);
    ASSERT_TRUE(cell);
    ASSERT_EQ(holder->transform()->childCount(), 1);
    EXPECT_EQ(cell->gameObject()->name(), "9007");
    EXPECT_EQ(cell->equipItem->ID, 21);
    EXPECT_EQ(SetEquipItemObj(Item(22, 424242), holder, false), nullptr);
    EXPECT_EQ(holder->transform()->childCount(), 0);
    engine::Object::Destroy(holder);
}

// The detail block: weapon whole numbers, accessory rates, the reinforcement badge from +1, the
// count of held goods in plain digits, and a tap that opens the popup of the record's kind.
TEST_F(EquipmentPopupsTest, TheItemBlockShowsEachKindsFiguresAndOpensItsPopup) {
    GameObject* parent = GameObject::Create("holder");
    ItemUIComponent* block = ItemUIComponent::Build(*parent, "block");
    auto record = [](EUtil::ItemType type, int32_t id, int32_t amount) {
        auto i = std::make_shared<qoDB::ItemInfo>();
        i->ItemType = type;
        i->ItemID = id;
        i->FreeAmount = amount;
        return i;
    };
    struct Case {
        int32_t row;
        const char *ap, *hp;
        bool upgrade;
    } cases[] = {{9001, "12", "5", false}, {9005, "12.5%", "2.5%", false}, {9007, "12", "5", true}};
    for (const Case& c : cases) {
        block->Initialize(record(EUtil::ItemType::EquipItem, c.row, 1));
        EXPECT_TRUE(block->obj_Ap->activeSelf()) << c.row;
        EXPECT_EQ(block->label_Ap->text(), c.ap) << c.row;
        EXPECT_EQ(block->label_Hp->text(), c.hp) << c.row;
        EXPECT_EQ(block->obj_ItemUpgrade->activeSelf(), c.upgrade) << c.row;
        EXPECT_TRUE(block->obj_Job->activeSelf()) << c.row;
        EXPECT_TRUE(block->label_ItemName->gameObject()->activeSelf()) << c.row;
        EXPECT_FALSE(block->label_ItemNameNormal->gameObject()->activeSelf()) << c.row;
    }
    EXPECT_EQ(block->label_ItemUpgrade->text(), "+2");
    EXPECT_TRUE(block->rarity_ItemLabel->transform()->Find("Rarity_Legend")->gameObject()->activeSelf());
    EXPECT_EQ(block->spr_ItemGradeFrame->spriteName(), UnitFormulas::GetRaritySpriteName(EUtil::Rarity::Legend));

    // Goods: the plain-name line, the count without grouping, no equipment figures.
    block->Initialize(record(EUtil::ItemType::Currency, 1, 1234567));
    EXPECT_TRUE(block->obj_Count->activeSelf());
    EXPECT_EQ(block->label_Count->text(), "1234567");
    EXPECT_FALSE(block->obj_Ap->activeSelf());
    EXPECT_FALSE(block->obj_Hp->activeSelf());
    EXPECT_FALSE(block->obj_ItemUpgrade->activeSelf());
    EXPECT_FALSE(block->obj_Job->activeSelf());
    EXPECT_TRUE(block->label_ItemNameNormal->gameObject()->activeSelf());
    EXPECT_FALSE(block->label_ItemName->gameObject()->activeSelf());
    block->Initialize(record(EUtil::ItemType::Currency, 1, 0));
    EXPECT_FALSE(block->obj_Count->activeSelf());

    block->OnClick_Item();
    EXPECT_TRUE(UIGoodsInfoPopup::GetActive());
    UIGoodsInfoPopup::SetActive(false);
    auto owned = record(EUtil::ItemType::EquipItem, 9001, 1);
    owned->EquipmentItem = Item(5, 9001);
    block->Initialize(owned);
    block->OnClick_Item();
    ASSERT_TRUE(UIItemInfoPopup_Simple::GetActive());
    EXPECT_EQ(UIItemInfoPopup_Simple::GetInst()->data->ID, 5);
    EXPECT_FALSE(UIItemInfoPopup_Simple::GetInst()->w.btn_share->activeSelf());
}

}  // namespace equipment_popups_test
